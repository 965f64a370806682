#pragma once
// The small pictures of the styles palettes of both engines: filled and
// framed boxes, lines, dotted lines and texts drawn into a cell, each pen
// and brush made for the call and freed after it; the palettes' fixed-pitch
// font.
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "vcl/Gdi.h"

namespace vcl {

inline constexpr COLORREF blancCellule = RGB(255, 255, 255), noirCellule = RGB(0, 0, 0);

void remplitCellule(HDC dc, const RECT& r, COLORREF couleur);
void encadreCellule(HDC dc, const RECT& r, COLORREF couleur);
// White with a frame: the cells that show a look, not a colour.
void boiteBlanche(HDC dc, const RECT& r, COLORREF contour = noirCellule);
void traitCellule(HDC dc, int x1, int y1, int x2, int y2, COLORREF couleur, int epaisseur, int style = PS_SOLID);
void texteCellule(HDC dc, int x, int y, std::string_view texte, COLORREF couleur);
// A dotted line from x1 to x2 at y, `epaisseur` rows thick: square dots of
// that size, as many apart.
void pointillesCellule(HDC dc, int x1, int x2, int y, int epaisseur, COLORREF couleur);
// The cells both palettes share, 0..46, drawn in `r` (the font of the
// palette selected): 0..35 the colour of `code` (framed in grey for silver);
// 36..41 point marks with or without a navy "A"; 42 an "A" with a circular
// arrow in `fleche`; 43..46 solid and dotted navy lines. False, nothing
// drawn, for another cell.
bool dessineCelluleCommune(HDC dc, int cellule, const RECT& r, std::uint8_t code, COLORREF fleche);
// A fixed-pitch font of that face, height, width and weight.
Police policeFixe(const char* face, int hauteur, int largeur, int graisse = FW_MEDIUM);

}  // namespace vcl
