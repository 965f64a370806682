/*
 * Turns a figure's objects into text lines, either a flat choice list or four groups under
 * headings. Both paths first ask objetsSelectionnables for the set of admitted objects, then
 * describe each one with texteDescriptionMarque. The figure is only read, and the result is
 * returned as data.
 */
#include "volfig/ecran/VXlignesRappels.h"

#include <array>
#include <string>
#include <vector>

#include "commun/ChaineCourte.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

namespace {
constexpr TnumeroPhrase phraseAucun = 10090;

// Headings of the groups, in their order.
constexpr std::array<commun::TnumeroPhrase, 4> phrasesTitres = {11322, 11323, 11324, 11325};
constexpr int groupeCrees = 1;
// Objects the reminders window lists: every one not access-forbidden.
constexpr TgenreDemande demandeNonInterdits = 81;

// The kind is tested before the number, so a display or a command goes to its own group even when
// its number is in the predefined range.
int groupe(const TfigureVolfig& f, int a) {
    const TgenreObjet g = f.objets[static_cast<std::size_t>(a)].genre;
    if (g == TgenreObjet::affichage) return 2;
    if (g == TgenreObjet::commande) return 3;
    return a <= nombreObjetsDeBase ? 0 : groupeCrees;
}

}  // namespace

std::vector<TligneRappel> lignesDemandeRappelsVX(const TfigureVolfig& f, TgenreDemande demande) {
    commun::TensembleObjets admis;
    // Only the low byte of the request selects objects; higher bits are dropped here.
    objetsSelectionnables(f, static_cast<TgenreDemande>(demande & 0xFF), false, admis);
    return commun::lignesObjets(admis, f.nombreObjets, [&f](int a) {
        std::string texte;
        texteDescriptionMarque(f, a, texte);
        return texte;
    });
}

TlignesChoix lignesChoixRappelsVX(const TfigureVolfig& f, std::int32_t commande, TgenreDemande demande) {
    Chaine255 aucun;
    phraseDeNumero(phraseAucun, aucun);
    const std::string texteAucun(aucun.vue());
    // The null pointers tell lignesChoix that the command has no "aucun" line, or no set of chosen
    // objects.
    return commun::lignesChoix(lignesDemandeRappelsVX(f, demande),
                               commande == commandePiloterClavierVX ? &texteAucun : nullptr, f.objetClavier,
                               commande == commandeSelectionTraceVX ? &f.selectionTrace : nullptr);
}

commun::TlignesFigure lignesRappelsFigureVX(const TfigureVolfig& f) {
    commun::TlignesFigure r;
    commun::TensembleObjets listes;
    objetsSelectionnables(f, demandeNonInterdits, false, listes);
    std::array<std::vector<int>, 4> groupes;
    for (int a = 1; a <= f.nombreObjets; ++a) {
        if (!listes.test(static_cast<std::size_t>(a))) continue;
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(a)];
        groupes[static_cast<std::size_t>(groupe(f, a))].push_back(a);
        // Both flags gather over the listed objects only: one undefined object is enough to set
        // nonValide, and later valid ones do not clear it.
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
            // Object numbers start at 1 and fit a byte; 0 marks a heading line.
            l.objet = static_cast<std::uint8_t>(a);
            r.lignes.push_back(std::move(l));
        }
    }
    return r;
}

}  // namespace volfig
