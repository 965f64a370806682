#pragma once
// The alert box: the system's own message box for texts that hold formulas.
// A math message above up to five buttons whose captions come in one
// comma-separated list (with ",en haut", ",en bas", ",à gauche" or
// ",à droite" to move the box toward that edge of the desktop), shown
// modally; the answer is the number of the button pressed. The layout is
// flatfig/formule/FXdispositionMaths.h.
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// The number 1..5 of the button pressed; -1 without any box when the list
// names more than five buttons. The message is cut to 1999 characters.
std::int32_t alerte(std::string_view message, std::string_view titre, std::string_view boutons);

}  // namespace flatfig

extern "C" {
// Register convention: zero-ended message, length-prefixed caption and list.
std::int32_t FX_REGISTRE FXalerte(const char* message, const FXChaine255* titre, const FXChaine255* boutons);
// Stdcall, zero-ended texts; caption and list cut to 255 characters.
std::int32_t FX_STDCALL Alerte(const char* message, const char* titre, const char* boutons);
// Always false: no alert is ever left open between calls.
bool FX_REGISTRE FXalerteEnCours();
}
