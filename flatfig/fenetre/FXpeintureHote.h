#pragma once
// The math-writing exports of hosts: measures of a math text in a size class
// (the arithmetic is flatfig/formule/FXmesuresHote.h) and its painting into
// a window of the host, centred in the window's height or from its top, with
// systems of lines after "{" and matrices or determinants after "[" or "|".
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "commun/ConventionAppel.h"

namespace flatfig {

// The text painted in the window's height: centred (dansWord false), or from
// the top as a word processor's line places it.
void peintTexteHote(HWND fenetre, HDC dc, std::string_view texte, std::uint32_t codeCouleur, std::uint32_t style,
                    bool dansWord);

}  // namespace flatfig

extern "C" {
// Stdcall, zero-ended texts; the class and style arguments use their low
// byte. The caller's text is read, never written.
std::int32_t FX_STDCALL LargeurExpression(const char* texte, std::int32_t classe);
std::int32_t FX_STDCALL HauteurExpression(const char* texte, std::int32_t classe);
std::int32_t FX_STDCALL AudessusExpression(const char* texte, std::int32_t classe);
std::int32_t FX_STDCALL AudessousExpression(const char* texte, std::int32_t classe);
void FX_STDCALL PeindreFenNotaform(HWND fenetre, HDC dc, const char* texte, std::int32_t couleur, std::int32_t style);
void FX_STDCALL PeindreFenNotaformDansWord(HWND fenetre, HDC dc, const char* texte, std::int32_t couleur,
                                           std::int32_t style);
}
