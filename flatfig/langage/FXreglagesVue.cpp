// The figure's options and its view: the simple flags (angles, framing,
// export, objects not valid, thick mode, prototypes, point names, import)
// and the view's window, the height of the displays' band and a display's place.
#include <algorithm>
#include <cmath>
#include <utility>

#include "commun/BornesReglages.h"
#include "flatfig/langage/FXreglagesGestionnaires.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXvariablesPartagees.h"

namespace flatfig::reglages {

// ------------------------------------------------------------ simple flags

void anglesEnDegres(TfigureFlatfig& f, TphraseAnalysee&) { f.anglesEnDegres = true; }
void cadrageInterdit(TfigureFlatfig& f, TphraseAnalysee&) { f.cadrageInterdit = true; }
void cadrageAutorise(TfigureFlatfig& f, TphraseAnalysee&) { f.cadrageInterdit = false; }
void exportationInterdite(TfigureFlatfig& f, TphraseAnalysee&) { f.exportationAutorisee = false; }
void exportationAutorisee(TfigureFlatfig& f, TphraseAnalysee&) { f.exportationAutorisee = true; }
void interditNonValides(TfigureFlatfig& f, TphraseAnalysee&) {
    f.creationObjetsNonValides = false;
    // This flag is set by both sentences, so that an option given can be told from one left at its
    // starting value.
    f.optionNonValidesDonnee = true;
}
void autoriseNonValides(TfigureFlatfig& f, TphraseAnalysee&) {
    f.creationObjetsNonValides = true;
    f.optionNonValidesDonnee = true;
}
// The option means the figure starts in thick mode.
void grosCaracteres(TfigureFlatfig& f, TphraseAnalysee&) {
    // The first flag holds the option, the second the present state of the strokes: both are
    // needed for the choice to act now and to be kept.
    f.demarrerGrosCaracteres = true;
    f.traitsEpais = true;
    f.optionGrosCaracteresDonnee = true;
}
void prototypesHorsMenu(TfigureFlatfig& f, TphraseAnalysee&) { f.prototypesHorsMenu = true; }

namespace {

void nomsPoints(TfigureFlatfig& f, bool affiches) {
    // A sentence that changes nothing returns early and spares the menu update.
    if (f.nomsPointsAffiches == affiches) return;
    f.nomsPointsAffiches = affiches;
    metAJourMenus(f);
}

}  // namespace
void nomsPointsNonAffiches(TfigureFlatfig& f, TphraseAnalysee&) { nomsPoints(f, false); }
void nomsPointsAffiches(TfigureFlatfig& f, TphraseAnalysee&) { nomsPoints(f, true); }

void importationActive(TfigureFlatfig& f, TphraseAnalysee&) {
    // The early return keeps a repeated sentence from registering the figure's variables twice.
    // importationInactive has the matching test, so one registration is paired with one removal.
    if (f.importationActive) return;
    f.importationActive = true;
    inscritVariablesFigure(f);
    metAJourMenus(f);
}
void importationInactive(TfigureFlatfig& f, TphraseAnalysee&) {
    if (!f.importationActive) return;
    f.importationActive = false;
    desinscritVariablesFigure(f);
    metAJourMenus(f);
}

// ------------------------------------------------------------- the view

void positionVovi(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    double xmin = 0, xmax = 0, ymax = 0;
    // Each argument is checked before the next one is evaluated: a later
    // one would clear the error, or replace the name its message quotes.
    for (auto [k, valeur] : {std::pair{1, &xmin}, std::pair{2, &xmax}, std::pair{3, &ymax}}) {
        valeurExpressionTexte(f, argument(ligne, k), ligne.valeurAppelant, erreur, *valeur);
        if (echec(ligne, erreur)) return;
    }
    // Written with a negation so that NaN is refused too, as a comparison with NaN is false. Equal
    // bounds would divide by zero below.
    if (!(xmax > xmin)) {
        echec(ligne, erreurNombreIncorrect);
        return;
    }
    // The smaller side of the drawing counts for 200 units: a drawing of 800 by 600 gives 600 /
    // 200 = 3.
    f.uniteBase = std::min(f.largeurDessin, f.hauteurDessin) / 200.0;
    // The width asked for fills the 200 units. With xmin 0, xmax 10 and ymax 10 the zoom is 20,
    // decalageX is -5 * 20 = -100 and decalageY is 20 * (20 - 10 + 0) / 2 = 100.
    f.zoom = 200 / (xmax - xmin);
    f.decalageX = -(xmin + xmax) / 2 * f.zoom;
    // No ymin is given: the view is taken as high as it is wide, so its middle is at ymax - (xmax
    // - xmin) / 2, which is multiplied by the zoom. The sign is the opposite of the one for
    // decalageX.
    f.decalageY = f.zoom * (2 * ymax - xmax + xmin) / 2;
    // The view just set also becomes the initial one, so these copies have to follow the three
    // computations above.
    f.zoomInitial = f.zoom;
    f.decalageXInitial = f.decalageX;
    f.decalageYInitial = f.decalageY;
    // The transformation is computed first, from the new zoom and shifts; the objects that depend
    // on the window are worked out after it.
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
}

void hauteurZoneAffichages(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    double h = 0;
    valeurExpressionTexte(f, argument(ligne, 1), ligne.valeurAppelant, erreur, h);
    if (echec(ligne, erreur)) return;
    // This has to come before the rounding: lround gives no defined result for NaN or an infinite
    // value.
    if (!std::isfinite(h)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, 1));
        return;
    }
    h = commun::borneHauteurZoneAffichages(h, f.hauteurDessin);
    f.hauteurZoneAffichages = static_cast<std::int32_t>(std::lround(h));
}

void positionAffichage(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetArgument(f, TgenreObjet::affichage, argument(ligne, 1), erreur, ligne.valeurAppelant);
    if (echec(ligne, erreur)) return;
    double x = 0, y = 0;
    for (int k : {2, 3}) {
        // The conditional expression names a variable, not a copy, so entierEntre writes straight
        // into x for argument 2 and into y for argument 3.
        if (!entierEntre(f, argument(ligne, k), ligne.valeurAppelant, 0, 30000, k == 2 ? x : y)) {
            echecCite(ligne, erreurValeurIncorrecte, argument(ligne, k));
            return;
        }
    }
    // The display is kept 20 short of the right and bottom edges: in a drawing 800 wide, 1000
    // becomes 780. The lower bound is applied last and wins in a tiny drawing: a width of 15 gives
    // -5, then 2.
    x = std::max(std::min(x, static_cast<double>(f.largeurDessin - 20)), 2.0);
    y = std::max(std::min(y, static_cast<double>(f.hauteurDessin - 20)), 1.0);
    const std::size_t v = objet(f, n).premiereValeur;
    // The first two values of a display are its place, x then y.
    f.valeurs[v] = x;
    f.valeurs[v + 1] = y;
}

}  // namespace flatfig::reglages
