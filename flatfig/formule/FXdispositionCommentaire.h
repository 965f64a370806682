#pragma once
// Where the comment editor and the comment window put things, as plain
// arithmetic on pixels and measures: the editor's controls for a client
// area (text box, palette row, preview), the preview's scroll position that
// keeps the line being typed near its middle. The window is the dialogs
// layer's (FXediteurCommentaire).
#include <cstddef>
#include <cstdint>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/FXediteursMaths.h"

namespace flatfig {

// ------------------------------------------------------ comment editor

inline constexpr std::int32_t largeurEditeurCommentaire = 500, hauteurEditeurCommentaire = 400;
// Neither side of the editor goes below this (outer pixels).
inline constexpr std::int32_t tailleMinEditeurCommentaire = 400;
// The text box's maximum; the comment itself has no other bound than the
// figure text's.
inline constexpr std::size_t longueurMaxCommentaire = 65536;
inline constexpr TrectangleControle etiquetteEnLigneCommentaire{72, 8, 300, 16};

struct TdispositionEditeurCommentaire {
    TrectangleControle memo, etiquetteDessinee, apercu;
    std::int32_t hautPalette = 0;
};
// The controls for a client area: the text box at (4, 32), 8 narrower than
// the client and half of what 90 pixels leave; the palette 5 below it; the
// preview's label 7 below the palette and the preview 28 below it down to
// 2 above the client's bottom. No size is negative.
TdispositionEditeurCommentaire dispositionEditeurCommentaire(std::int32_t largeurClient, std::int32_t hauteurClient);

// The preview's scroll position once the caret moved: the height of the
// text before the caret less half the view, at most the painted height less
// the view; the position stays as it was unless that is above 0.
std::int32_t defilementSuiviCurseur(std::int32_t hauteurAvantCurseur, std::int32_t hauteurApercu,
                                    std::int32_t hauteurVue, std::int32_t positionActuelle);

}  // namespace flatfig
