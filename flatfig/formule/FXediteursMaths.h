#pragma once
// What the two math editors (one formula on a line; a math text of several
// lines) decide without a window: the places of their controls, the text
// read from the line or the memo, the text handed back to the host, and
// where the drawing goes. The windows are the window layer's
// (FXediteurExpression, FXediteurTexteMaths).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/RectangleControle.h"

namespace flatfig {

using commun::TrectangleControle;

// ------------------------------------------------------ expression editor

inline constexpr std::int32_t largeurEditeurExpression = 543, hauteurEditeurExpression = 269;
inline constexpr std::int32_t gaucheEditeurs = 125;
inline constexpr TrectangleControle ligneEditeurExpression{8, 32, 513, 24};
inline constexpr TrectangleControle etiquetteEnLigneExpression{72, 8, 305, 16};
inline constexpr TrectangleControle etiquetteDessineeExpression{72, 96, 361, 16};
// The palette row starts 5 pixels below the line.
inline constexpr std::int32_t hautPaletteExpression = ligneEditeurExpression.bas() + 5;
inline constexpr std::size_t longueurMaxLigneExpression = 80;
inline constexpr std::size_t longueurMaxTexteExpression = 255;

// The line as the editor reads it: its first 255 characters without the
// spaces around them, a single space when nothing is left.
std::string lisExpressionEditee(std::string_view ligne);
// A validated expression as the host receives it: a single space becomes "?".
std::string expressionValidee(std::string lue);
// Where the drawn formula's first row goes (pixels): its top 5 pixels below the label.
constexpr std::int32_t hautFormuleEditee(std::int32_t basEtiquette, std::int32_t dessusFormule) {
    return basEtiquette - dessusFormule + 5;
}

// ------------------------------------------------------ math-text editor

inline constexpr std::int32_t largeurEditeurTexte = 538, hauteurEditeurTexte = 354;
inline constexpr TrectangleControle memoEditeurTexte{8, 32, 513, 84};
inline constexpr TrectangleControle etiquetteEnLigneTexte{72, 8, 305, 16};
inline constexpr TrectangleControle etiquetteDessineeTexte{72, 150, 361, 16};
inline constexpr std::int32_t hautPaletteTexte = memoEditeurTexte.bas() + 5;
inline constexpr std::size_t longueurMaxMemoTexte = 4900;
// What the editor takes of the host's text at opening.
inline constexpr std::size_t longueurMaxTexteMaths = 4999;

// The preview's scroll box, under its label, as wide as the memo, down to 2
// pixels above the client's bottom, or 30 high when that leaves under 32.
TrectangleControle boiteApercuTexte(std::int32_t hauteurClient);
// The painted area inside the scroll box for a text of that measure.
TrectangleControle zoneApercuTexte(std::int32_t largeur, std::int32_t dessus, std::int32_t dessous);
// Whether the preview draws the text: not empty, and not a brace system.
bool apercuMontreTexte(std::string_view texte);
// A validated math text as the host receives it: empty becomes a single space.
std::string texteMathsValide(std::string texte);

}  // namespace flatfig
