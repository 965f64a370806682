/*
 * Connects the shared menu filter code to this program's menu tree: options are built from it,
 * split against a working set, and chosen codes turned back into commands.
 */
#include "flatfig/modele/FXlistesFiltre.h"

#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXarbreMenus.h"

namespace flatfig {

using namespace commun;

std::vector<ToptionFiltre> optionsFiltreMenus() {
    std::vector<ToptionFiltre> options;
    for (int code : commandesEnOrdreDeMenu()) {
        Chaine255 legende;
        phraseDeNumero(static_cast<TnumeroPhrase>(code), legende);
        options.push_back(optionFiltre(code, cheminMenuDeCommande(code), legende.vue()));
    }
    return options;
}

TlistesFiltre listesFiltreMenus(const std::vector<ToptionFiltre>& options, const TensembleCommandes& travail) {
    return commun::listesFiltreMenus(options, travail, ensembleDuSousMenu, estSousMenu);
}

TensembleCommandes commandesDesChoix(const std::vector<int>& codes) {
    TensembleCommandes s;
    // Submenus and single commands take the same path; a union lets a repeated code or overlapping
    // choices add nothing new.
    for (int c : codes) s |= ensembleDuSousMenu(c);
    return s;
}

}  // namespace flatfig
