#pragma once
// Full copies of a space figure for tentative changes: a copy owns its own
// pools, work buffer, texts and side tables (functions, solids, polygon
// frames, meshes), and shares the prototype table, so that the figure can be
// put back exactly as it was. The record's owners make the copy: a copy of
// the record is a full copy, and assigning one puts it back. The
// copy stack serves the operations that change a figure and may take the
// change back; nested operations push and pop in last-in, first-out order.
#include <memory>

#include "volfig/modele/VXtype.h"

namespace volfig {

// A copy of f that owns copies of its side tables and shares its prototype
// table; the window layer's blocks, the dialog and the shared variables stay
// the figure's (the copy holds none).
std::unique_ptr<TfigureVolfig> copieCompleteFigure(const TfigureVolfig& f);
// f becomes the copy again, side tables included; the copy keeps its own.
// A prototype table f took while the copy was held is freed (unless another
// copy holds it): f gets back the copy's. f keeps its window layer's blocks,
// its dialog and its shared variables.
void restaureDepuisCopie(TfigureVolfig& f, const TfigureVolfig& copie);
// `copie` becomes what copieCompleteFigure(f) would give, reusing what it
// already holds: its pools' storage and the solid records of the same kinds
// in the same slots are copied into, so that a copy taken again and again
// (before each line of a figure text) allocates nothing for them. f is
// unchanged on return.
void copieFigureDans(TfigureVolfig& f, TfigureVolfig& copie);

// Most copies the stack holds. A push beyond is refused, so that no copy an
// operation will restore is ever dropped.
inline constexpr int nombreMaxCopies = 64;

// Pushes a full copy of the figure; false, nothing pushed, when the stack is
// full (the caller does not start its tentative change). The window is
// asked to withdraw the figure's shared variables.
bool sauvegardeFigure(TfigureVolfig& f);
// The figure becomes the newest copy, which is dropped; nothing when the
// stack is empty. The window is asked to register the figure's shared
// variables again.
void restaureFigure(TfigureVolfig& f);
// Drops the newest copy; nothing when the stack is empty.
void libereSauvegardeFigure();
int nombreCopiesFigure();
// The newest copy (the state before the tentative change); null when none.
const TfigureVolfig* derniereCopieFigure();

// An independent copy of the figure for a caller that keeps it (a figure
// already held by `copie` is freed first). It has its own work buffer.
void copieTemporaireFigure(const TfigureVolfig& f, std::unique_ptr<TfigureVolfig>& copie);

}  // namespace volfig
