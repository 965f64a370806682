#include "flatfig/modele/FXlistesFiltre.h"

#include <algorithm>

#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXarbreMenus.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr std::size_t longueurCheminOption = 11, longueurTexteOption = 80;
constexpr std::string_view retraitSousMenu = "       ";

}  // namespace

std::vector<ToptionFiltre> optionsFiltreMenus() {
    std::vector<ToptionFiltre> options;
    for (int code : commandesEnOrdreDeMenu()) {
        std::string texte = (cheminMenuDeCommande(code) + " ").substr(0, longueurCheminOption);
        Chaine255 libelle;
        phraseDeNumero(static_cast<TnumeroPhrase>(code), libelle);
        texte += libelle.vue();
        texte.resize(std::min(texte.size(), longueurTexteOption));
        std::erase(texte, '&');
        options.push_back({code, std::move(texte)});
    }
    return options;
}

TlistesFiltre listesFiltreMenus(const std::vector<ToptionFiltre>& options, const TensembleCommandes& travail) {
    TlistesFiltre listes;
    for (const ToptionFiltre& o : options) {
        const TensembleCommandes s = ensembleDuSousMenu(o.code);
        const bool autorise = (s & travail).any(), interdit = (s & travail) != s;
        std::string texte = o.texte;
        if (estSousMenu(o.code)) {
            if (autorise && interdit) texte = "( " + texte + " )";
            texte = std::string(retraitSousMenu) + texte;
        }
        if (autorise) {
            listes.autorises.codes.push_back(o.code);
            listes.autorises.textes.push_back(texte);
        }
        if (interdit) {
            listes.interdits.codes.push_back(o.code);
            listes.interdits.textes.push_back(texte);
        }
    }
    return listes;
}

TensembleCommandes commandesDesChoix(const std::vector<int>& codes) {
    TensembleCommandes s;
    for (int c : codes) s |= ensembleDuSousMenu(c);
    return s;
}

}  // namespace flatfig
