#pragma once
// The windows of a space figure: whether it stands alone or sits in a host,
// which window owns its dialogs, the parent and client rectangle they take,
// the host's activation and notices, and the device-context wrappers of the
// painter. Figures are found by number in the table of figures.
#include <windows.h>

#include <cstdint>

#include "vcl/FormeFigure.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// No host window: the figure has its own window.
bool figureAutonome(const TfigureVolfig& f);
// The owner of the figure's dialogs: its drawing window when it stands
// alone, else its form's window.
HWND fenetreFigure(const TfigureVolfig& f);
// Makes the window a child of the standalone application's window (kept in
// the shared record) or of the host's top-level window once it is known;
// nothing for an unknown figure.
void fixeParentFenetre(int numeroFigure, HWND fenetre);
// The top-level window that holds the window (the figure form's, vcl/FormeFigure.h).
using vcl::fenetreRacine;
// Activates the host's top-level window of a hosted figure.
void activeFenetreHote(int numeroFigure);
// The client rectangle of the standalone application's window or of the
// host's top-level window; false, rectangle emptied, when there is none.
bool rectangleClientFigure(int numeroFigure, RECT& rectangle);
// The number of the figure a creating export is making, for its whole call
// (0 when none): that figure tells its host nothing meanwhile, and is fitted
// and painted by its creator. Any other figure, changed meanwhile (by a host
// timer while a box of the creation is up), behaves as at any other time.
extern std::int32_t figureEnCreation;
// Whether the figure is the one a creating export is making.
bool enCreation(const TfigureVolfig& f);
// Tells the host window that the figure changed (WM_KEYUP 1025, then 1088
// when the second notice is asked), sent so that the host has handled it
// when this returns; nothing for a standalone or unknown figure, nor for the
// figure being created.
void previentHote(int numeroFigure, bool secondAvis);

// The window extent as height × 65536 + width.
std::int32_t etendueFenetre(HDC dc);
void fixeEtendueVue(HDC dc, int x, int y);
void decaleOrigineVue(HDC dc, int dx, int dy);

}  // namespace volfig
