/*
 * Turns the two trace modes on and off around one trace block per figure. Entering a mode sets its
 * flag, replaces the block and, for permanent traces only, marks the selected objects at once;
 * leaving clears both flags, the marks and the block, then repaints. actionTraceFenetre does just
 * the block and repaint part, for flags already changed elsewhere.
 */
#include "flatfig/fenetre/FXmodesTrace.h"

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/fenetre/FXtraces.h"

namespace flatfig {

namespace {

TobjetFlatfig& objet(TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

}  // namespace

void creeBlocTraces(TfigureFlatfig& f) {
    libereBlocTraces(f);
    // Built before the block exists, so that these records are the first
    // stamps' sources and leave no stamp themselves.
    construitDessinsFigure(f);
    nouveauBlocTraces(f);
}

// The flag is tested first, so a second call keeps the current block instead of starting a new
// one.
void entreModeTrace(TfigureFlatfig& f) {
    if (f.modeTrace || f.selectionTrace.none()) return;
    f.modeTrace = true;
    creeBlocTraces(f);
    marqueObjetsTraces(f);
}

void entreModeTraceALaDemande(TfigureFlatfig& f) {
    if (f.modeTraceALaDemande || f.selectionTrace.none()) return;
    f.modeTraceALaDemande = true;
    creeBlocTraces(f);
}

void quitteModeTrace(TfigureFlatfig& f) {
    if (!enModeTrace(f)) return;
    f.modeTrace = f.modeTraceALaDemande = false;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        TstyleObjet& style = objet(f, a).style;
        // The bit operation is done in int, hence the cast back to the 16-bit style word; the
        // other style bits stay.
        style.motStyle = static_cast<std::uint16_t>(style.motStyle & ~styleTrace);
    }
    libereBlocTraces(f);
    repeintSelonMode(f);
}

void ensembleTraceDeCommande(TfigureFlatfig& f, int a) {
    f.selectionTrace.reset();
    for (int k = 1; k <= objet(f, a).nombreParents; ++k) f.selectionTrace.set(parentNumero(f, a, k));
}

bool actionTraceFenetre(TfigureFlatfig& f, TactionFenetreFigure action) {
    switch (action) {
        case TactionFenetreFigure::entreModeTrace:
        case TactionFenetreFigure::entreModeTraceALaDemande:
            creeBlocTraces(f);
            return true;
        case TactionFenetreFigure::quitteModeTrace:
            libereBlocTraces(f);
            repeintSelonMode(f);
            return true;
        default:
            return false;
    }
}

}  // namespace flatfig
