/*
 * Turns a figure's selectable objects into text lines tagged with their object numbers, for a
 * chooser and for a grouped list. objetsSelectionnables decides which objects are admissible, and
 * ligneObjet supplies the text in both cases. The figure is read and not changed, so the lines are
 * a snapshot to be asked for again after an edit.
 */
#include "flatfig/ecran/FXlignesRappels.h"

#include <algorithm>

#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXdemandesSelection.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseAucun = 4459;
// Headings of the reminders window's groups, in their order.
constexpr TnumeroPhrase phrasesTitres[4] = {11322, 11323, 11324, 11325};
constexpr int groupeCrees = 1;
// Objects 1..8 are the figure's own: the view's coordinate system and its parts.
constexpr int premierObjetCree = 9;
// Objects the reminders window lists: every one not access-forbidden.
constexpr TgenreDemande demandeNonInterdits = 81;

// A phrase of the current language.
std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

// The number is narrowed to eight bits, so a has to fit in 0..255.
TligneRappel ligneObjet(const TfigureFlatfig& f, int a) {
    TligneRappel l;
    texteDescriptionMarque(f, a, l.texte);
    l.objet = static_cast<std::uint8_t>(a);
    return l;
}

// The kind is tested before the number: a display or a command goes to group 2 or 3 whatever its
// number. The rest splits at 9, so a point numbered 12 falls in group 1.
int groupe(const TfigureFlatfig& f, int a) {
    const TgenreObjet g = f.objets[a].genre;
    if (g == TgenreObjet::affichage) return 2;
    if (g == TgenreObjet::commande) return 3;
    return a < premierObjetCree ? 0 : groupeCrees;
}

}  // namespace

std::vector<TligneRappel> lignesDemandeRappels(const TfigureFlatfig& f, TgenreDemande demande) {
    return lignesObjets(objetsSelectionnables(f, demande, false), f.nombreObjets,
                        [&f](int a) { return ligneObjet(f, a).texte; });
}

TlignesChoix lignesChoixRappels(const TfigureFlatfig& f, std::int32_t commande, TgenreDemande demande) {
    const std::string aucun = phrase(phraseAucun);
    return lignesChoix(lignesDemandeRappels(f, demande), commande == commandePiloterClavier ? &aucun : nullptr,
                       f.objetPiloteClavier, commande == commandeSelectionTrace ? &f.selectionTrace : nullptr);
}

TlignesFigure lignesRappelsFigure(const TfigureFlatfig& f) {
    TlignesFigure r;
    const TensembleObjets listes = objetsSelectionnables(f, demandeNonInterdits, false);
    std::vector<int> groupes[4];
    for (int a = 1; a <= f.nombreObjets; ++a) {
        if (!listes.test(static_cast<std::size_t>(a))) continue;
        const TobjetFlatfig& o = f.objets[a];
        groupes[groupe(f, a)].push_back(a);
        // Both flags gather over the listed objects: an undefined object that is forbidden does
        // not set nonValide.
        r.nonValide = r.nonValide || o.indefini;
        r.indisponible = r.indisponible || objetDeplacableBloque(o);
    }
    for (int g = 0; g < 4; ++g) {
        if (groupes[g].empty()) continue;
        if (g == groupeCrees) r.ligneObjetsCrees = static_cast<int>(r.lignes.size());
        // "$r": the heading in the notation's red.
        r.lignes.push_back({"$r" + phrase(phrasesTitres[g]), 0});
        for (int a : groupes[g]) r.lignes.push_back(ligneObjet(f, a));
    }
    return r;
}

}  // namespace flatfig
