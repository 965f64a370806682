/*
 * Finds the windows a figure depends on and carries notices to its host. Functions given a number
 * look the figure up first and quietly do nothing when it is gone. Parenting and measuring share
 * fenetreDeReference, so a dialog is laid out in the client area of the very window it becomes a
 * child of.
 */
#include "volfig/fenetre/VXfenetresFigure.h"

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

namespace {

// The window whose client area a figure's dialogs lay themselves out in.
HWND fenetreDeReference(const TfigureVolfig& f) {
    if (figureAutonome(f)) {
        const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        return partage != nullptr ? partage->fenetreParenteAutonome : nullptr;
    }
    return f.fenetre.fenetreHoteRacine;
}

}  // namespace

std::int32_t figureEnCreation = 0;

// Zero means no creation under way and is tested first, so a figure numbered 0 would not match it.
bool enCreation(const TfigureVolfig& f) { return figureEnCreation != 0 && f.numeroFigure == figureEnCreation; }

bool figureAutonome(const TfigureVolfig& f) { return f.fenetre.fenetreHote == nullptr; }

HWND fenetreFigure(const TfigureVolfig& f) {
    return figureAutonome(f) ? f.fenetre.fenetreDessin : f.fenetre.fenetreFiche;
}

void fixeParentFenetre(int numeroFigure, HWND fenetre) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr || fenetre == nullptr) return;
    const HWND parent = fenetreDeReference(*f);
    // SetParent with a null parent would hand the window to the desktop, so without a reference
    // window it stays where it is.
    if (parent != nullptr) SetParent(fenetre, parent);
}

void activeFenetreHote(int numeroFigure) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr || figureAutonome(*f) || f->fenetre.fenetreHoteRacine == nullptr) return;
    SetActiveWindow(f->fenetre.fenetreHoteRacine);
}

bool rectangleClientFigure(int numeroFigure, RECT& rectangle) {
    // Emptied first, so that the early failures leave no stale rectangle.
    rectangle = {};
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    const HWND fenetre = f != nullptr ? fenetreDeReference(*f) : nullptr;
    return fenetre != nullptr && GetClientRect(fenetre, &rectangle) != FALSE;
}

void previentHote(int numeroFigure, bool secondAvis) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr || figureAutonome(*f) || enCreation(*f)) return;
    // Copied before sending: f may dangle once the first notice returns, and the second uses only
    // this handle and suivie.
    const HWND hote = f->fenetre.fenetreHote;
    const FigureSuivie suivie(*f);
    SendMessageA(hote, WM_KEYUP, commun::avisFigureModifiee, 0);
    // The host may have destroyed the figure on the first notice (and put
    // another in its slot): the second is for the same figure, still there.
    if (secondAvis && !suivie.perdue()) SendMessageA(hote, WM_KEYUP, commun::avisSecondAvis, 0);
}

// An extent of 800 by 600 gives 600 * 65536 + 800 = 39322400. The halves are added, not OR-ed, so
// a negative width borrows from the height. If the call fails, the zeroed extent gives 0.
std::int32_t etendueFenetre(HDC dc) {
    SIZE etendue{};
    GetWindowExtEx(dc, &etendue);
    // Packed without a signed overflow for any extent.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(etendue.cy) << 16) +
                                     static_cast<std::uint32_t>(etendue.cx));
}

void fixeEtendueVue(HDC dc, int x, int y) { SetViewportExtEx(dc, x, y, nullptr); }

void decaleOrigineVue(HDC dc, int dx, int dy) { OffsetViewportOrgEx(dc, dx, dy, nullptr); }

}  // namespace volfig
