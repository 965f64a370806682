// Copies and printing: the size and frame of a picture copy, its
// colours and the double frame.
#include <algorithm>
#include <array>
#include <cmath>

#include "commun/BornesReglages.h"
#include "flatfig/langage/FXlectureTexte.h"
#include "flatfig/langage/FXreglagesGestionnaires.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"

namespace flatfig::reglages {

namespace {

// Any other word in this keyword's place turns tailleEstLargeur off without an error: the three
// handlers that read it compare and do not validate.
constexpr TnumeroPhrase motLargeurImage = 2436;
constexpr TnumeroPhrase motLaFenetre = 2440;
constexpr TnumeroPhrase motCopieCouleur = 2467;
constexpr TnumeroPhrase motCopieNoirEtBlanc = 2468;

}  // namespace

// ------------------------------------------------------ copies and printing

namespace {

// The value goes through a local, so f.tailleCopie keeps its earlier size when the argument is
// refused. On false the error is already in the line, quoting the argument, and the caller has to
// stop.
bool tailleCopie(TfigureFlatfig& f, TphraseAnalysee& ligne, int k, double max) {
    double taille = 0;
    if (!entierEntre(f, argument(ligne, k), ligne.valeurAppelant, commun::tailleCopieMinMm, max, taille)) {
        echecCite(ligne, erreurValeurIncorrecte, argument(ligne, k));
        return false;
    }
    f.tailleCopie = taille;
    return true;
}

}  // namespace

void copieAjustee(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    int cadre = 0;
    // The window keyword leaves cadre at 0. Other text is looked up as a frame object, and a
    // failed lookup ends the line.
    if (motCleDe(argument(ligne, 4)) != motLaFenetre) {
        TnumeroPhrase erreur = 0;
        cadre = chercheObjetArgument(f, TgenreObjet::cadre, argument(ligne, 4), erreur, ligne.valeurAppelant);
        if (echec(ligne, erreur)) return;
    }
    // The size is read before the frame number and the width flag are stored, so a refused size
    // leaves all three settings as they were.
    if (!tailleCopie(f, ligne, 3, commun::tailleCopieMaxMm)) return;
    f.objetCadreImage = static_cast<std::uint8_t>(cadre);
    f.tailleEstLargeur = motCleDe(argument(ligne, 2)) == motLargeurImage;
}

void parametresDoubleCadre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    if (!tailleCopie(f, ligne, 3, commun::tailleCopieMaxMm)) return;
    f.tailleEstLargeur = motCleDe(argument(ligne, 2)) == motLargeurImage;
}

void uniteReference(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    if (!tailleCopie(f, ligne, 2, commun::tailleReferenceMaxMm)) return;
    f.tailleEstLargeur = motCleDe(argument(ligne, 1)) == motLargeurImage;
}

void typeCopie(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    const TnumeroPhrase mot = motCleDe(argument(ligne, 1));
    // A word that is neither of the two keywords gives type 1, with no error.
    f.typeCopie = mot == motCopieCouleur ? 2 : mot == motCopieNoirEtBlanc ? 3 : 1;
}

void doubleCadre(TfigureFlatfig& f, TphraseAnalysee& ligne) {
    // Entry 0 stays unused, so that c[k] is the value of argument k.
    std::array<double, 5> c{};
    for (int k = 1; k <= 4; ++k) {
        TnumeroPhrase erreur = 0;
        valeurExpressionTexte(f, argument(ligne, k), ligne.valeurAppelant, erreur, c[k]);
        if (erreur != 0 || !std::isfinite(c[k])) {
            echecCite(ligne, erreurValeurIncorrecte, argument(ligne, k));
            return;
        }
        // The bounded coordinate is snapped to the nearest multiple of 1 /
        // divisionsDoubleCadrePlan. The tests below see the snapped values, so two sides written
        // slightly apart may fall on the same step and be refused.
        c[k] = std::round(commun::borneCoteDoubleCadre(c[k]) * commun::divisionsDoubleCadrePlan) /
               commun::divisionsDoubleCadrePlan;
    }
    // A whole text keeps the frame its author saved, perhaps in a larger
    // window: refused there, a figure saved by the library could not be
    // opened in a small window. A line on its own is held to this window.
    const bool refuse = lectureTexteEntier
                            ? c[3] == c[1] || c[4] == c[2]
                            : std::fabs(c[3] - c[1]) * f.largeurDessin < commun::tailleMinDoubleCadreLuPlan ||
                                  std::fabs(c[4] - c[2]) * f.hauteurDessin < commun::tailleMinDoubleCadreLuPlan;
    if (refuse) {
        echecCite(ligne, erreurValeurIncorrecte, ligne.argumentsJoints.vue());
        return;
    }
    // The two corners may be given in either order: after snapping, 0.8, 0.1, 0.2, 0.9 is stored
    // as 0.2, 0.1, 0.8, 0.9.
    f.cadreCopie = {std::min(c[1], c[3]), std::min(c[2], c[4]), std::max(c[1], c[3]), std::max(c[2], c[4])};
    metAJourMenus(f);
}

}  // namespace flatfig::reglages
