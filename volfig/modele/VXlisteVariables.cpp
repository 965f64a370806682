/*
 * Collects a figure's free reals into a newly allocated list that the caller owns. One pass over
 * the user objects copies name, number and value, and stops when the list is full.
 */
#include "volfig/modele/VXlisteVariables.h"

#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

std::unique_ptr<commun::TlisteVariablesPartagees> construitListeVariables(const TfigureVolfig& f, HWND fenetre) {
    auto liste = std::make_unique<commun::TlisteVariablesPartagees>();
    *liste = {};
    liste->fenetreListe = fenetre;
    int n = 0;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets && n < commun::capaciteListePartagee; ++a) {
        const auto objet = static_cast<std::uint8_t>(a);
        if (f.objets[objet].construction != constructionReelLibre) continue;
        ++n;
        // Entries start at 1, so the last index used equals the published count.
        const auto k = static_cast<std::size_t>(n);
        liste->nomsListe[k] = nomObjet(f, objet).vue().substr(0, 4);
        liste->objetsListe[k] = objet;
        liste->valeursListe[k] = valeur1(f, objet);
    }
    if (n == 0) return nullptr;
    liste->nombreListe = static_cast<std::uint8_t>(n);
    return liste;
}

}  // namespace volfig
