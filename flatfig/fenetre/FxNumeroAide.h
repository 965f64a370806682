#pragma once
// The help calls of the plane engine: the window-layer half of FxNumero
// (flatfig/catalogues/FxNumero.h chooses the file of a language).
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"

namespace flatfig {

// Math-writing help of the current language at a context (WinHelp).
BOOL appelAideEcritureMath(HWND fenetre, std::uint16_t contexte);

}  // namespace flatfig

// Export: help of the current language; answers what the system's help call answers.
extern "C" std::intptr_t FX_REGISTRE AppelAideFX32(HWND fenetre, std::uint16_t commande, std::uint16_t donnee);
