#pragma once
// What the core asked of the window a figure draws into: the window actions
// that the sentences of the figure text and the property tests recorded in
// the figure's window state (TactionFenetreFigure, FXtype.h), applied here in
// the order they were asked, and cleared. The core stands below and only
// records them; every call of this layer into the core that can run a
// sentence or a test is followed by appliqueActionsFenetre: the dispatcher,
// the loader, the host's texts and lines, the deferred lines, the property
// test export.
namespace flatfig {

struct TfigureFlatfig;

// Applies and clears the figure's pending window actions: the trace block
// follows the trace modes, the clock (timer 271) runs on the window the
// figure's timers run on, the drawing records are built again after a test's
// trials, the menus and the comment window go to their units.
void appliqueActionsFenetre(TfigureFlatfig& f);

}  // namespace flatfig
