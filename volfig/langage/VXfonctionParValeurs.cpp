/*
 * Stores an edited table of points in a figure as a function object designated by its name.
 * numeroObjetADefinir settles the object number, then one of two paths follows: a function already
 * defined by values has its table replaced, and otherwise a fresh entry is built around a newly
 * reserved function slot. On both paths the refusals come before memoriseEtatFigure, so a refused
 * call adds no undo step. The object and those after it are then computed again.
 */
#include "volfig/langage/VXfonctionParValeurs.h"

#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXinscriptionObjet.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXfonctions.h"

namespace volfig {

namespace {

constexpr TnumeroConstruction constructionFonctionParValeurs = 128;
constexpr commun::TnumeroPhrase premiereErreur = 517, erreurStructureSatureeValeurs = 519;
constexpr std::size_t longueurMaxNomFonction = 10;

// A text made of blanks gives an empty view; returning early also keeps npos out of the substr
// below.
std::string_view sansBlancs(std::string_view s) {
    const std::size_t debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

void copieTable(const commun::TtablePoints& de, bool interpolation, TfonctionNumerique& vers) {
    commun::copiePointsTable(de, vers);
    vers.interpolation = interpolation;
}

}  // namespace

commun::TresultatFonctionValeurs appliqueFonctionParValeursVX(TfigureVolfig& f, std::string_view nomDonne,
                                                              const commun::TtablePoints& table, bool interpolation) {
    commun::TresultatFonctionValeurs r;
    // The cut comes before the trim, so leading blanks count among the ten characters: two blanks
    // followed by "abcdefghij" give "abcdefgh".
    const std::string_view nom = sansBlancs(nomDonne.substr(0, longueurMaxNomFonction));
    commun::TnumeroPhrase erreur = 0;
    const int n = numeroObjetADefinir(f, TgenreObjet::fonction, nom, erreur, modeDialogue);
    // Codes below 517 do not stop the storing.
    if (erreur >= premiereErreur) {
        r.erreur = erreur;
        return r;
    }
    r.objet = n;
    const bool existant = n <= f.nombreObjets;
    if (existant && f.objets[static_cast<std::size_t>(n)].construction == constructionFonctionParValeurs) {
        TfonctionNumerique* fonction = fonctionDeObjet(f, n);
        if (fonction == nullptr) {
            r.erreur = erreurStructureSatureeValeurs;
            return r;
        }
        memoriseEtatFigure(f, f);
        copieTable(table, interpolation, *fonction);
    } else {
        TobjetVolfig entree;
        entree.construction = constructionFonctionParValeurs;
        initialiseEntreeObjet(f, 0, entree);
        if (n > nombreMaxObjetsCrees) {
            r.erreur = erreurStructureSatureeValeurs;
            return r;
        }
        // The new slot is reserved while a replaced object still holds its own, so a full table
        // refuses before the old definition is touched.
        const int emplacement = creeFonctionPourObjet(f, constructionFonctionParValeurs);
        if (emplacement == 0) {
            r.erreur = erreurStructureSatureeValeurs;
            return r;
        }
        memoriseEtatFigure(f, f);
        if (existant) {
            supprimeCodeObjet(f, n);
            // Its former function record (a function of a formula, a
            // sequence) is no one's any more: its slot is given back.
            libereFonctionObjet(f, n);
        }
        entree.longueurNom = static_cast<std::uint8_t>(nom.size());
        // One-based start, computed after the old definition was released so that it matches the
        // pool's present end: with 40 characters stored, the name starts at 41.
        entree.debutNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
        f.texteNoms.append(nom);
        entree.emplacementFonction = static_cast<std::uint8_t>(emplacement);
        if (!existant) f.nombreObjets = static_cast<std::uint8_t>(n);
        f.objets[static_cast<std::size_t>(n)] = entree;
        copieTable(table, interpolation, *tableFonctions(f)->places[static_cast<std::size_t>(emplacement)]);
    }
    // The objects after it are computed again: a function that called the
    // former record now finds the table.
    for (int a = n; a <= f.nombreObjets; ++a) calculeObjet(f, static_cast<std::uint8_t>(a));
    f.modifiee = 1;
    // Tells whether objects follow this one: number 12 of 15 gives true, a newly added object,
    // being last, gives false.
    r.suivants = n < f.nombreObjets;
    return r;
}

}  // namespace volfig
