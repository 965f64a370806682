/*
 * Redraws what a change touched, choosing between rebuilding single drawing records and rebuilding
 * the whole view. The changed objects come either from a flag on each object or from a set given
 * by the caller. An object is rebuilt when it changed, when its frame or a colour-driving object
 * did, or when its text shows values. The partial paths lay the block out after the records are
 * built, and the screen refresh comes last.
 */
#include "flatfig/fenetre/FXapresChangement.h"

#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/fenetre/FXpreDes.h"

namespace flatfig {

using namespace commun;

namespace {

TobjetFlatfig& objet(TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
const TobjetFlatfig& objet(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

// A text with val(...) parts shows values of other objects: it is rebuilt with any change.
bool texteAvecValeurs(const TfigureFlatfig& f, int a) {
    // A hidden object is ruled out before its text is fetched, and the search covers only what
    // fits in 80 characters.
    if (!objetVisible(objet(f, a).style)) return false;
    ChaineCourte<80> texte;
    secondMotNomObjet(f, a, texte);
    return texte.vue().find("val(") != std::string_view::npos;
}

// The object's frame object or one of its colour-driving objects passes the test.
template <class Test>
bool lieA(const TfigureFlatfig& f, int a, Test test) {
    const TobjetFlatfig& o = objet(f, a);
    for (const int b : {int{o.objetDessinLie}, int{o.style.piloteRouge}, int{o.style.piloteVert}, int{o.style.piloteBleu}})
        if (b != 0 && test(b)) return true;
    // A link of 0 means none and is never tested. Only direct links count: an object tied to
    // another that is itself merely tied to a changed one does not pass.
    return false;
}

bool contientCadre(const TfigureFlatfig& f, const TensembleObjets& e) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (dansEnsemble(e, a) && objet(f, a).genre == TgenreObjet::cadre) return true;
    return false;
}

// Every visible drawable object from `premier` on is in the set, and no
// trace mode keeps the old records: the whole view is cheaper.
bool vueEntiereARefaire(const TfigureFlatfig& f, const TensembleObjets& e, int premier) {
    // A frame in the set asks for the whole view even in a trace mode, so this test has to come
    // before the next one.
    if (contientCadre(f, e)) return true;
    if (enModeTrace(f)) return false;
    for (int a = premier; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = objet(f, a);
        // If objects 12 and 13 are the only visible drawable ones from the start, the set {12, 13}
        // gives true and {12} gives false.
        if (objetDessinable(o) && objetVisible(o.style) && !dansEnsemble(e, a)) return false;
    }
    return true;
}

}  // namespace

// Builds the records without refreshing the screen, which is left to the caller. The text test
// stands last because it copies the text, and is skipped once a cheaper test has passed.
void redessineObjetsVariables(TfigureFlatfig& f) {
    const auto bouge = [&f](int b) { return etatBit9(objet(f, b)); };
    for (int a = objetRepere; a <= f.nombreObjets; ++a)
        if (bouge(a) || lieA(f, a, bouge) || texteAvecValeurs(f, a)) construitDessinObjet(f, a);
    miseEnPageBloc(f);
}

void redessineVariables(TfigureFlatfig& f) {
    redessineObjetsVariables(f);
    rafraichitFigure(f);
}

void redessineEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    if (ensemble.none()) return;
    if (vueEntiereARefaire(f, ensemble, premierObjetUtilisateur)) {
        recalculeVue(f);
        return;
    }
    const auto change = [&ensemble](int b) { return dansEnsemble(ensemble, b); };
    miseEnPageBloc(f);
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (change(a) || lieA(f, a, change) || texteAvecValeurs(f, a)) construitDessinObjet(f, a);
    miseEnPageBloc(f);
    rafraichitFigure(f);
    f.figureModifiee = true;
}

std::uint8_t metAjourDependants(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    if (ensemble.none()) return 1;
    // What is redrawn is the set that the recalculation returns, not the one received. The answer
    // is 1 on both paths, an empty set included.
    redessineDependants(f, recalculeEnsemble(f, ensemble));
    return 1;
}

void redessineDependants(TfigureFlatfig& f, TensembleObjets e) {
    if (e.none()) return;
    // A changed coordinate system rebuilds the whole view, so below this point it can only be
    // rebuilt through its links.
    if (dansEnsemble(e, objetRepere) || vueEntiereARefaire(f, e, objetRepere)) {
        recalculeVue(f);
        return;
    }
    miseEnPageBloc(f);
    // Points and displays whose text shows values join the set before any record is built, so
    // objects linked to them are rebuilt too. The set is a copy, and the caller's stays as it was.
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        const TgenreObjet g = objet(f, a).genre;
        if ((g == TgenreObjet::point || g == TgenreObjet::affichage) && !dansEnsemble(e, a) && texteAvecValeurs(f, a))
            e.set(static_cast<std::size_t>(a));
    }
    const auto change = [&e](int b) { return dansEnsemble(e, b); };
    for (int a = objetRepere; a <= f.nombreObjets; ++a)
        if (change(a) || lieA(f, a, change)) construitDessinObjet(f, a);
    miseEnPageBloc(f);
    rafraichitFigure(f);
    // A hosted figure that draws into its host's window (not active) is not marked modified.
    if (figureAutonome(f) || fenetreFigure(f) == f.fenetre.fenetreDessin) f.figureModifiee = true;
}

void affecteValeursEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble, const TlisteParametres& liste,
                            bool redessine) {
    // When the values cannot be written, nothing is recalculated or redrawn. Without redessine the
    // objects are recalculated but no redraw is asked for here.
    if (!ecritParametresEnsemble(f, ensemble, liste)) return;
    if (redessine) {
        metAjourDependants(f, ensemble);
    } else {
        recalculeAvecDependants(f, ensemble);
    }
}

}  // namespace flatfig
