#include "volfig/ecran/VXlignesRappels.h"

#include <array>
#include <vector>

#include "commun/ChaineCourte.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

namespace {

// Headings of the groups, in their order.
constexpr std::array<commun::TnumeroPhrase, 4> phrasesTitres = {11322, 11323, 11324, 11325};
constexpr int groupeCrees = 1;
// Objects the reminders window lists: every one not access-forbidden.
constexpr TgenreDemande demandeNonInterdits = 81;

int groupe(const TfigureVolfig& f, int a) {
    const TgenreObjet g = f.objets[static_cast<std::size_t>(a)].genre;
    if (g == TgenreObjet::affichage) return 2;
    if (g == TgenreObjet::commande) return 3;
    return a <= nombreObjetsDeBase ? 0 : groupeCrees;
}

}  // namespace

commun::TlignesFigure lignesRappelsFigureVX(const TfigureVolfig& f) {
    commun::TlignesFigure r;
    commun::TensembleObjets listes;
    objetsSelectionnables(f, demandeNonInterdits, false, listes);
    std::array<std::vector<int>, 4> groupes;
    for (int a = 1; a <= f.nombreObjets; ++a) {
        if (!listes.test(static_cast<std::size_t>(a))) continue;
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(a)];
        groupes[static_cast<std::size_t>(groupe(f, a))].push_back(a);
        r.nonValide = r.nonValide || o.indefini != 0;
        r.indisponible = r.indisponible || objetDeplacableBloque(o);
    }
    for (std::size_t g = 0; g < groupes.size(); ++g) {
        if (groupes[g].empty()) continue;
        if (g == groupeCrees) r.ligneObjetsCrees = static_cast<int>(r.lignes.size());
        commun::Chaine255 titre;
        phraseDeNumero(phrasesTitres[g], titre);
        // "$r": the heading in the notation's red.
        r.lignes.push_back({"$r" + std::string(titre.vue()), 0});
        for (int a : groupes[g]) {
            commun::TligneRappel l;
            texteDescriptionMarque(f, a, l.texte);
            l.objet = static_cast<std::uint8_t>(a);
            r.lignes.push_back(std::move(l));
        }
    }
    return r;
}

}  // namespace volfig
