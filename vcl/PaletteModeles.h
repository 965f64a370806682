#pragma once
// The palette of formula templates (commun/ModelesEditeur.h) as the math
// editors of both engines show it: each cell framed in blue on white, and a
// template put in place of a text box's selection. Each engine draws the
// templates' texts in the cells with its own math writing.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "vcl/ZoneTexte.h"

namespace vcl {

// The 11 cells of the row whose top is `hautPalette`, framed, empty.
void dessineCadresModeles(HDC dc, std::int32_t hautPalette);
// Template i (1 to 11) in place of the zone's selection, unless the text
// would then pass `longueurMax` characters; the clipboard is not used.
void insereModeleDansZone(const ZoneTexte& zone, std::size_t i, std::size_t longueurMax);

}  // namespace vcl
