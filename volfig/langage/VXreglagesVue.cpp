// The sentences of the view and of the figure's options: the camera's
// ratio, rotations, origin position and oblique projection, the drawing
// modes, the front and isolated planes, keyboard rotation, the default
// frame and unit, the permissions of the figure, and the menu and window
// options (recorded for the window layer).
#include <algorithm>
#include <cmath>

#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesGestionnaires.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig::reglages {

namespace {

// pi to the precision of the extended type, as the angles of a figure text
// have always been converted.
constexpr long double piEtendu = 3.1415926535897932385L;

// Style commands handed to appliqueCommandeStyle: montreRepere picks 46 to show the frame and 45
// to hide it.
constexpr int commandeMontre = 46;
constexpr int commandeCache = 45;
constexpr std::uint8_t objetRxyz = 1;

// Evaluates argument k into `champ`: a code above 516 stops the sentence.
// True when the value is usable for a range check (the evaluation gave 0).
bool evalueDansChamp(const TfigureVolfig& f, TphraseAnalysee& ligne, int k, double& champ, bool& sansErreur) {
    TnumeroPhrase code = 0;
    double v = 0;
    const bool suite = evalue(f, ligne, k, false, v, code);
    // A nonzero code that does not stop the sentence still stores the value; sansErreur is then
    // false and the caller skips its range check.
    if (suite) champ = v;
    sansErreur = code == 0;
    return suite;
}

// Argument k in 0..1 (position) or |x| <= 2 (oblique), checked after it was
// stored: 608 quoting it.
template <class Dans>
void deuxParametresVue(TfigureVolfig& f, TphraseAnalysee& ligne, double& premier, double& second, Dans dans) {
    // The pointers let the loop write straight into the caller's two fields, in argument order, so
    // the first is already stored when the second stops the sentence.
    for (auto [k, champ] : {std::pair{1, &premier}, std::pair{2, &second}}) {
        bool sansErreur = false;
        if (!evalueDansChamp(f, ligne, k, *champ, sansErreur)) return;
        // Testing the negated predicate also refuses a NaN, since both ranges in use are written
        // with comparisons that a NaN fails.
        if (sansErreur && !dans(*champ)) {
            echecCite(ligne, erreurValeurIncorrecte, argument(ligne, k));
            return;
        }
    }
    // Reached only when neither argument stopped the sentence or failed its range; the early
    // returns above skip this recomputation.
    calculeParametresPerspective(f);
}

// Reads argument 1 as a plane given by three objects. `plan` is written only at the end, so on a
// blocking error the caller's array is unchanged, even when it is a field of the figure. Nothing
// is returned: a caller with more to do must test ligne.erreur.
void planArgument(TfigureVolfig& f, TphraseAnalysee& ligne, std::array<std::uint8_t, 3>& plan) {
    TnumeroPhrase erreur = 0;
    int a = 0, b = 0, c = 0;
    planDeTexte(f, argument(ligne, 1), ligne.modeControle, erreur, a, b, c);
    // A code that is not blocking goes no further than this test: the three objects are taken and
    // the line is not told of it.
    if (erreurBloquante(erreur)) {
        echecCite(ligne, erreur, argument(ligne, 1));
        return;
    }
    plan = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c)};
}

// The frame's visibility is kept in the style of object objetRxyz, not in a flag of the figure as
// the other display modes are.
void montreRepere(TfigureVolfig& f, bool montre) {
    appliqueCommandeStyle(f.objets[objetRxyz].style, montre ? commandeMontre : commandeCache);
    metAJourMenus(f);
}

// The menus are updated from the figure alone, so the field has to hold its new value before the
// call.
void fixeAvecMenus(TfigureVolfig& f, std::uint8_t& champ, std::uint8_t valeur) {
    champ = valeur;
    metAJourMenus(f);
}

}  // namespace

// ------------------------------------------------------------ the camera

void uniteRelative(TfigureVolfig& f, TphraseAnalysee& ligne) {
    bool sansErreur = false;
    // Works on a copy that starts from the current ratio; when evaluation stops the sentence, the
    // figure keeps its ratio and nothing is recomputed. No range is imposed on the value here.
    double rapport = f.rapportUnite;
    if (!evalueDansChamp(f, ligne, 1, rapport, sansErreur)) return;
    f.rapportUnite = rapport;
    // The new ratio must be in the figure first, then the perspective is computed, and only then
    // the objects that depend on the view.
    calculeParametresPerspective(f);
    recalculeObjetsLiesALaVue(f);
}

// Takes three angles in degrees and stores them in radians one after the other. If the third stops
// the sentence, the first two are already replaced and the perspective is not recomputed.
void rotationsRepere(TfigureVolfig& f, TphraseAnalysee& ligne) {
    for (int k = 1; k <= 3; ++k) {
        TnumeroPhrase code = 0;
        double degres = 0;
        if (!evalue(f, ligne, k, false, degres, code)) return;
        // The product and quotient are computed in the extended type and rounded to double once:
        // 90 degrees gives 90 * pi / 180, about 1.5708.
        f.rotations[static_cast<std::size_t>(k - 1)] =
            static_cast<double>(static_cast<long double>(degres) * piEtendu / 180);
    }
    calculeParametresPerspective(f);
}

// Both ends are accepted, so 0 and 1 are valid positions while 1.2 is refused.
void positionRepere(TfigureVolfig& f, TphraseAnalysee& ligne) {
    deuxParametresVue(f, ligne, f.positionX, f.positionY, [](double v) { return v >= 0 && v <= 1; });
}

// The sign is free: -2 and 2 are both accepted, 2.1 is not.
void parametresProjection(TfigureVolfig& f, TphraseAnalysee& ligne) {
    deuxParametresVue(f, ligne, f.parametresObliques[0], f.parametresObliques[1],
                      [](double v) { return std::fabs(v) <= 2; });
}

void projectionOblique(TfigureVolfig& f, TphraseAnalysee&) {
    // The flag is set before the recomputation, which is given nothing but the figure to tell the
    // two projections apart.
    f.projectionOblique = 1;
    calculeParametresPerspective(f);
    metAJourMenus(f);
}
void projectionOrthogonale(TfigureVolfig& f, TphraseAnalysee&) {
    f.projectionOblique = 0;
    calculeParametresPerspective(f);
    metAJourMenus(f);
}

void pasRotationClavier(TfigureVolfig& f, TphraseAnalysee& ligne) {
    double pas = 0;
    if (!evalue(f, ligne, 1, pas)) return;
    // A NaN must be replaced first: std::max and std::min, with their arguments in this order,
    // would hand it through unchanged. After that, 0 becomes 0.05 and 120 becomes 90.
    if (std::isnan(pas)) pas = 0.05;
    f.pasRotationClavier = std::min(std::max(pas, 0.05), 90.0);
}

// ------------------------------------------------------- drawing modes

void filDeFer(TfigureVolfig& f, TphraseAnalysee&) { fixeAvecMenus(f, f.filDeFer, 1); }
// Changes the dotted setting alone and leaves filDeFer as it is, unlike modePointilles, which also
// clears it.
void partiesCacheesPointillees(TfigureVolfig& f, TphraseAnalysee&) {
    fixeAvecMenus(f, f.partiesCacheesPointillees, 1);
}
// Clears filDeFer directly and lets the second change update the menus, so they are updated once,
// with both flags in place.
void modeOpaque(TfigureVolfig& f, TphraseAnalysee&) {
    f.filDeFer = 0;
    fixeAvecMenus(f, f.partiesCacheesPointillees, 0);
}
void modePointilles(TfigureVolfig& f, TphraseAnalysee&) {
    f.filDeFer = 0;
    fixeAvecMenus(f, f.partiesCacheesPointillees, 1);
}
void repereAffiche(TfigureVolfig& f, TphraseAnalysee&) { montreRepere(f, true); }
void repereNonAffiche(TfigureVolfig& f, TphraseAnalysee&) { montreRepere(f, false); }

void nomsPointsNonAffiches(TfigureVolfig& f, TphraseAnalysee&) {
    // Acts only on a real change of state, which spares a menu update when the names are already
    // hidden.
    if (f.nomsPointsAffiches != 0) fixeAvecMenus(f, f.nomsPointsAffiches, 0);
}
void nomsPointsAffiches(TfigureVolfig& f, TphraseAnalysee&) {
    if (f.nomsPointsAffiches == 0) fixeAvecMenus(f, f.nomsPointsAffiches, 1);
}

// ------------------------------------------------------------ the planes

void planDeFaceParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne) {
    // The plane goes into a local array, and both figure fields are written after the two
    // arguments have been accepted, so a bad step count does not leave a new plane with the old
    // count.
    std::array<std::uint8_t, 3> plan{};
    planArgument(f, ligne, plan);
    if (ligne.erreur != 0) return;
    TnumeroPhrase code = 0;
    double etapes = 0;
    if (!evalue(f, ligne, 2, false, etapes, code)) return;
    if (std::isnan(etapes)) etapes = 1;
    // Clamped, then rounded to a whole number: 7.6 gives 8 and 80 gives 50. The bounds also
    // guarantee that the value fits the byte it is stored in.
    etapes = std::nearbyint(std::min(std::max(etapes, 1.0), 50.0));
    f.planFrontal = plan;
    f.pasPlanFrontal = static_cast<std::uint8_t>(etapes);
}

// Records the three objects only; the equation and the planIsole flag are left for isolePlan to
// set.
void planIsoleParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne) { planArgument(f, ligne, f.planIsoleObjets); }

void isolePlan(TfigureVolfig& f, TphraseAnalysee& ligne) {
    planArgument(f, ligne, f.planIsoleObjets);
    if (ligne.erreur != 0) return;
    Tplan plan;
    // Cleared before equationDuPlan receives it as its last argument, so that a mark left by an
    // earlier plane does not survive.
    f.planIsoleIndefini = 0;
    equationDuPlan(f, f.planIsoleObjets[0], f.planIsoleObjets[1], f.planIsoleObjets[2], plan, f.planIsoleIndefini);
    f.equationPlanIsole = {plan.a, plan.b, plan.c, plan.d};
    // Set whatever equationDuPlan found: a reader of planIsole must look at planIsoleIndefini as
    // well before using the equation.
    f.planIsole = 1;
    // The constant term is kept a second time, multiplied by echelleEntiere; it has to be renewed
    // whenever the equation or that scale changes.
    f.constantePlanIsoleEchelle = plan.d * f.echelleEntiere;
    metAJourMenus(f);
}

void nePlusIsolerPlan(TfigureVolfig& f, TphraseAnalysee&) {
    // Only the flag drops; the three objects and the equation stay in the figure.
    f.planIsole = 0;
    demandeFenetre(f, TactionFenetreVolfig::redessineFigure);
    metAJourMenus(f);
}

void planDeFaceMaintenu(TfigureVolfig& f, TphraseAnalysee&) { fixeAvecMenus(f, f.planFrontalFace, 1); }
void planDeFaceNonMaintenu(TfigureVolfig& f, TphraseAnalysee&) { fixeAvecMenus(f, f.planFrontalFace, 0); }

// ------------------------------------------------------------- defaults

void changementVueInterdit(TfigureVolfig& f, TphraseAnalysee&) { f.changementVuePermis = 0; }
void changementVueAutorise(TfigureVolfig& f, TphraseAnalysee&) { f.changementVuePermis = 1; }
void anglesEnDegres(TfigureVolfig& f, TphraseAnalysee&) { f.anglesEnDegresParDefaut = 1; }

namespace {

// Looks up the object named by argument 1 among those of the given genre and keeps its number in
// one byte. When the lookup fails, the previous default stays.
void objetParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne, TgenreObjet genre, std::uint8_t& champ) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, genre, argument(ligne, 1), erreur, ligne.modeControle);
    if (echec(ligne, erreur)) return;
    champ = static_cast<std::uint8_t>(n);
}

}  // namespace

void repereParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne) {
    objetParDefaut(f, ligne, TgenreObjet::repere, f.repereParDefaut);
}
void uniteParDefaut(TfigureVolfig& f, TphraseAnalysee& ligne) {
    objetParDefaut(f, ligne, TgenreObjet::uniteLongueur, f.uniteParDefaut);
}

// This flag states the ban, so 1 means forbidden; exportationPermise and changementVuePermis state
// the permission and read the other way round.
void cadrageInterdit(TfigureVolfig& f, TphraseAnalysee&) { f.cadrageInterdit = 1; }
void cadrageAutorise(TfigureVolfig& f, TphraseAnalysee&) { f.cadrageInterdit = 0; }
void importationRotations(TfigureVolfig& f, TphraseAnalysee&) { f.rotationsImportees = 1; }
void sansImportationRotations(TfigureVolfig& f, TphraseAnalysee&) { f.rotationsImportees = 0; }
void exportationRotations(TfigureVolfig& f, TphraseAnalysee&) { f.rotationsExportees = 1; }
void sansExportationRotations(TfigureVolfig& f, TphraseAnalysee&) { f.rotationsExportees = 0; }
void exportationInterdite(TfigureVolfig& f, TphraseAnalysee&) { f.exportationPermise = 0; }
void exportationAutorisee(TfigureVolfig& f, TphraseAnalysee&) { f.exportationPermise = 1; }
void interditNonValides(TfigureVolfig& f, TphraseAnalysee&) {
    f.creationNonValidesPermise = 0;
    // Set to 1 by both sentences, so it tells that the figure gave this setting, whichever way it
    // chose.
    f.reglageNonValidesDonne = 1;
}
void autoriseNonValides(TfigureVolfig& f, TphraseAnalysee&) {
    f.creationNonValidesPermise = 1;
    f.reglageNonValidesDonne = 1;
}
void demarreGrandsCaracteres(TfigureVolfig& f, TphraseAnalysee&) {
    f.grandsCaracteres = 1;
    // A second flag is raised along with the current state; the sentence grandsCaracteres touches
    // neither and asks the window instead.
    f.grandsCaracteresAuDebut = 1;
}
void prototypesHorsMenu(TfigureVolfig& f, TphraseAnalysee&) { f.prototypesHorsMenu = 1; }

// ------------------------------------------------- the window's part

void grandsCaracteres(TfigureVolfig& f, TphraseAnalysee&) {
    // Without a drawing window the sentence does nothing and reports no error.
    if (f.fenetre.fenetreDessin != nullptr) demandeFenetre(f, TactionFenetreVolfig::grandsCaracteres);
}
void historique(TfigureVolfig& f, TphraseAnalysee&) {
    if (f.fenetre.fenetreDessin != nullptr) demandeFenetre(f, TactionFenetreVolfig::historique);
}

namespace {

// Each comma-separated menu path of the line (blanks trimmed, at most 80
// characters) forbids or allows its command or submenu; the pop-up menu is
// built again from the new set when next shown. An unknown path is
// reported with the path; the paths before it stay applied.
void optionsMenu(TfigureVolfig& f, TphraseAnalysee& ligne, bool autorise) {
    // An empty argument leaves the built menu alone; otherwise its destruction is requested even
    // if a path then proves unknown, since the paths before it have changed the set.
    if (!argument(ligne, 1).empty()) demandeFenetre(f, TactionFenetreVolfig::detruitMenu);
    std::string_view fautif;
    const TnumeroPhrase erreur = commun::appliqueLigneOptions(argument(ligne, 1), f.commandesAutorisees, autorise,
                                                              commandeDeCheminMenu, ensembleDuSousMenu, fautif);
    if (erreur != 0) echecCite(ligne, erreur, fautif);
}

}  // namespace

void optionsInterdites(TfigureVolfig& f, TphraseAnalysee& ligne) { optionsMenu(f, ligne, false); }
void optionsAutorisees(TfigureVolfig& f, TphraseAnalysee& ligne) { optionsMenu(f, ligne, true); }

void importationActive(TfigureVolfig& f, TphraseAnalysee&) {
    // Repeating the sentence has no effect, so the variables are registered once for each passage
    // from inactive to active; importationInactive mirrors this.
    if (f.importationActive != 0) return;
    f.importationActive = 1;
    demandeFenetre(f, TactionFenetreVolfig::inscritVariables);
    metAJourMenus(f);
}
void importationInactive(TfigureVolfig& f, TphraseAnalysee&) {
    if (f.importationActive == 0) return;
    f.importationActive = 0;
    demandeFenetre(f, TactionFenetreVolfig::desinscritVariables);
    metAJourMenus(f);
}

}  // namespace volfig::reglages
