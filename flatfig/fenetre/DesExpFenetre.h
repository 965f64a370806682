#pragma once
// The device-context half of the formula drawing (flatfig/formule/DesExp.h):
// texts of lines with formulas drawn into a context, the measured math-text
// line of the owner-drawn lists, and the exports of the "expform" family.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// A text of one or more lines with formulas at a column and row (cells), in a
// size, with the text colour and the formula and text styles in and out; the
// colour at the end of the last line comes back in couleurFormule.
void expFormTexte(HDC dc, std::string_view texte, COLORREF& couleurFormule, double colonne, double ligne,
                  COLORREF& couleurTexte, std::uint8_t& styleFormule, std::uint8_t& styleTexte, std::uint8_t taille);
// A zero-ended text line by line, lines stacked downward by their measures.
void expformTexteLignes(HDC dc, const char* texte, COLORREF couleurFormule, double colonne, double ligne,
                        COLORREF couleurTexte, std::uint8_t styleFormule, std::uint8_t styleTexte, std::uint8_t taille);
// The same with formulas in size 0 and style 0; a text beginning with "{"
// is drawn one column further right with a brace over all its lines.
void expformTexteAccolade(HDC dc, const char* texte, double colonne, double ligne);

// One measured line of a math text: width, top (0 or negative) and bottom in
// pixels in the size in force when it was made, and its text.
struct TItemChaineMath {
    std::int32_t largeur = 0;
    std::int32_t dessus = 0;
    std::int32_t dessous = 0;
    std::string texte;  // the text given followed by one NUL
};
TItemChaineMath nouvelItemChaineMath(std::string_view texte);
// Draws the item at a pixel position: text in size 0 style 0, formulas bold.
void dessineItemChaineMath(const TItemChaineMath& item, HDC dc, COLORREF couleurFormule, int x, int y,
                           COLORREF couleurTexte);

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools (register
// convention; column and row in cells).
extern "C" void FX_REGISTRE ExpFormColExpColTxtTypExpTypTxtTaille(
    HDC dc, const FXChaine255* texte, COLORREF* couleurFormule,
    FX_PILE(double colonne, double ligne, COLORREF* couleurTexte, std::uint8_t* styleFormule,
            std::uint8_t* styleTexte, std::uint8_t taille));
extern "C" void FX_REGISTRE expformTexteColExpColTxtTypExpTypTxtTaille(
    HDC dc, const char* texte, COLORREF couleurFormule,
    FX_PILE(double colonne, double ligne, COLORREF couleurTexte, std::uint8_t styleFormule, std::uint8_t styleTexte,
            std::uint8_t taille));
extern "C" void FX_REGISTRE expformTexte(HDC dc, const char* texte, FX_PILE(double colonne, double ligne));
extern "C" void FX_REGISTRE VXexpformTailleTypCol(HDC dc, const FXChaine255* texte, std::uint8_t taille,
                                                  FX_PILE(double colonne, double ligne, std::uint8_t style,
                                                          COLORREF couleur));
extern "C" void FX_REGISTRE setSaveDCautorise(std::uint8_t autorise);
