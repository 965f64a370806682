#pragma once
// A style code of the styles palette applied to a set of objects, as one
// user action: one undo step, taken only when some object's style changes,
// and the curves whose points depend on their look computed again.
#include <cstdint>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Applies `code` to the style of each object of `objets` (1..count). Before
// the first style that changes, the figure's undo step is taken; curves are
// computed again for the codes that change how their points are made (23,
// 24: line width; 41: shown again). Answers whether some style changed; the
// caller marks the figure modified and repaints.
bool appliqueStyleEnsemble(TfigureFlatfig& f, const TensembleObjets& objets, int code);

}  // namespace flatfig
