/*
 * Stores an edited table of points in the function object of a given name. The name is resolved
 * first; then either a function already defined by values takes the points into its own record, or
 * a new entry with a fresh record goes to a new number or over the object of that name. The
 * refusals come before the undo state is recorded, and the recomputation comes last, once entry
 * and table are both in place.
 */
#include "flatfig/langage/FXcreationFonctionValeurs.h"

#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXcodesFigure.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

namespace {

constexpr TnumeroConstruction constructionFonctionParValeurs = 128;
constexpr TnumeroPhrase erreurStructureSaturee = 519, premiereErreur = 517;
constexpr std::size_t longueurMaxNom = 10;

std::string_view sansBlancs(std::string_view s) {
    const std::size_t debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

void copieTable(const TtablePoints& de, bool interpolation, TfonctionNumerique& vers) {
    copiePointsTable(de, vers);
    vers.interpolation = interpolation;
}

}  // namespace

TresultatFonctionValeurs appliqueFonctionParValeurs(TfigureFlatfig& f, std::string_view nomDonne,
                                                    const TtablePoints& table, bool interpolation) {
    TresultatFonctionValeurs r;
    // The cut comes before the trimming, so leading blanks count among the ten characters: three
    // blanks and nine letters leave a name of seven letters.
    const std::string_view nom = sansBlancs(nomDonne.substr(0, longueurMaxNom));
    TnumeroPhrase erreur = 0;
    const int n = numeroObjetADefinir(f, TgenreObjet::fonction, nom, erreur, modeDialogue);
    // Numbers below 517 do not stop the call.
    if (erreur >= premiereErreur) {
        r.erreur = erreur;
        return r;
    }
    r.objet = n;
    const bool existant = n <= f.nombreObjets;
    if (existant && f.objets[static_cast<std::size_t>(n)].construction == constructionFonctionParValeurs) {
        TfonctionNumerique* fonction = fonctionDeObjet(f, n);
        if (fonction == nullptr) {
            r.erreur = erreurStructureSaturee;
            return r;
        }
        memoriseEtatFigure(f, f);
        copieTable(table, interpolation, *fonction);
    } else {
        // Built apart from the figure, so that a refusal below leaves the object in place as it
        // was.
        TobjetFlatfig entree;
        initialiseEntreeObjet(f, 0, constructionFonctionParValeurs, entree);
        if (n > dernierObjetUtilisateur) {
            r.erreur = erreurStructureSaturee;
            return r;
        }
        const int emplacement = creeFonctionPourObjet(f, constructionFonctionParValeurs);
        if (emplacement == 0) {
            r.erreur = erreurStructureSaturee;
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
        // Name positions count from 1: into an empty text the name goes at position 1.
        entree.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
        f.texteNoms.append(nom);
        entree.fonction = static_cast<std::uint8_t>(emplacement);
        if (!existant) f.nombreObjets = static_cast<std::uint8_t>(n);
        f.objets[static_cast<std::size_t>(n)] = entree;
        copieTable(table, interpolation, *f.tableFonctions->fonctions[static_cast<std::size_t>(emplacement)]);
    }
    // The objects after it are computed again: a function that called the
    // former record now finds the table.
    for (int a = n; a <= f.nombreObjets; ++a) calculeObjet(f, a);
    f.figureModifiee = true;
    // Tells the caller that objects after n were computed again too.
    r.suivants = n < f.nombreObjets;
    return r;
}

}  // namespace flatfig
