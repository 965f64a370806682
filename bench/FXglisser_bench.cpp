// One drag step of a free point as a host sees it: a 250-object figure whose
// 60 groups (a fixed point, its segment to A, their midpoint, a circle about
// it through A) all hang on the free point A, in a hidden 600 x 400 host
// window. A is grabbed with a forwarded left press, then moved by forwarded
// mouse moves (traiteMessageFXParNumero): each step recomputes A's
// dependants and redraws the back buffer; the host then copies the back
// buffer as its WM_PAINT would (repeintFigureFXparNumero) and handles what
// the step posted. The move is timed whole: it paints over the layer kept
// from the previous steps, in memory contexts the library keeps, so its
// counted platform calls mark no paint to split it at (the chain's steps
// below are split at the background's fill and the frame). The library's
// platform calls are counted per step, with the
// redundant state calls (bench/CompteurGdi.h). Then the same figure is
// created again and again from its text, as a host creates it. Not a test:
// prints the median and the 90th percentile of each part, in milliseconds
// per step, and of the creation in microseconds per line of text. Between
// the two: the back buffer repainted alone (FXmetAjourFenetre), every
// drawing record rebuilt then repainted (FXRedessineBrutal), and the same
// picture painted by hand with the platform's calls into a bitmap of the
// back buffer's kind, with the ratio of the library's paint to it. With
// BANC_BMP set to a folder, both pictures are written there as BMP files.
// Then the 242-object chain of bench/chaine-242.k2f (lines, perpendiculars,
// circles, points of intersection, midpoints, segments; no point name shown)
// in a 700 x 500 host window, hidden then shown, and the same chain with its
// point names shown: its free point A moved round the unit circle by the
// sentence "Objet libre A, paramètres: x, y" (FXExecuteLigneFigEtRedessine),
// each step against the same frame painted by hand (bench/ChaineBanc.h).
// Then the chain's step with its host window hidden and shown (the shown
// window's paint handler copying the figure into it) beside a hand-written
// twin making the same refresh, in one run: what the shown window adds to
// the step, against what the platform's refresh alone takes; and the same
// step timed as a host times it (the export's call alone), each kind in
// blocks of its own.
// Last, an empty figure and the figure from its text are created again with
// the library's window-system calls timed (bench/MinuteurPlateforme.h): the
// median time of each call in a creation, and what is left, the library's
// own work; and the same for a step of the chain, hidden and shown.
// With BANC_CHAINES set, the chain's sections alone; with BANC_HOTE set, the
// step on a host's path alone.
// The parts live in units of their own (bench/FXglisserBanc.h): the drag
// steps (FXglisserPas.cpp), the chain moved by a sentence
// (FXglisserChaine.cpp), what a shown host window adds to its step
// (FXglisserFenetreMontree.cpp) and the creations (FXglisserCreation.cpp).
#include "bench/FXglisserBanc.h"
#include "bench/CompteurGdi.h"
#include "bench/MinuteurPlateforme.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main() {
    HMODULE dll = banc::chargeFlatfig();
    if (dll == nullptr) return 1;
    const banc::glisser::Exports x(dll);
    if (!x.complets()) {
        std::printf("an export is missing\n");
        return 1;
    }
    HWND hote = banc::fenetreHote("BancGlisser", 601, 401);
    const bool compte = banc::gdi::installe(dll) > 0;
    if (!compte) std::printf("the library's platform calls could not be counted\n");
    const auto fin = [&] {
        DestroyWindow(hote);
        FreeLibrary(dll);
        return 0;
    };
    // BANC_HOTE set: the chain's step on a host's path alone.
    if (std::getenv("BANC_HOTE") != nullptr) {
        banc::glisser::compareCheminHote(x, true);
        return fin();
    }
    // BANC_CHAINES set: the chain's sections alone (each run of them is short
    // enough to be repeated for medians on a busy machine).
    const bool chainesSeules = std::getenv("BANC_CHAINES") != nullptr;
    if (!chainesSeules && !banc::glisser::mesureGlissements(x, hote, compte)) return 1;
    if (!banc::glisser::mesureChaineParPhrases(x)) return 1;
    banc::glisser::compareFenetreMontree(x);
    banc::glisser::compareCheminHote(x, false);
    if (chainesSeules) return fin();

    if (!banc::glisser::mesureCreations(x, hote)) return 1;
    if (banc::plateforme::installe(dll) > 0) {
        banc::glisser::appelsDesCreations(x, hote);
        banc::glisser::appelsDuPasDeLaChaine(x);
    }
    return fin();
}
