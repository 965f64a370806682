#pragma once
// The expression window "Dessin d'une expression": a formula the user is
// typing, drawn as math writing above an Ok button, at a place the caller
// chooses. One per process, made on first show, freed by
// fermeFenetreExpression; the shared record's fenetreExpressionOuverte
// mirrors its existence. Ok asks the mother window to close it (0x820),
// so that the window is not freed inside its own click.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// Shows the formula at (gauche, haut): screen coordinates, or the caller's
// parent's when the caller has one (the window becomes that parent's child).
void montreExpression(HWND appelant, std::string_view formule, std::int32_t gauche, std::int32_t haut);
// Hides, detaches and frees the window; nothing when it does not exist.
void fermeFenetreExpression();
// The window exists and is the active one.
bool expressionSecondaireActive();
// The window, null when it does not exist.
HWND fenetreExpression();

}  // namespace flatfig

extern "C" {
// Register convention, for the space library.
void FX_REGISTRE montreExpression(HWND appelant, const FXChaine255* formule, std::int32_t gauche, FX_PILE(std::int32_t haut));
void FX_REGISTRE fermeFenetreExpression();
bool FX_REGISTRE expressionSecondaireActive();
}
