#pragma once
// The layout of a figure's drawing block: its rectangles (drawing area, band,
// figure area) and the clip zones of frame objects, from the drawing size, the
// band height and, while a picture is painted, the page frame; the full
// rebuild of the records over that layout; and the separation of point labels
// that overlap. Pixels only: the window layer reads its sizes from windows,
// paints, and hands in what a rebuild needs of it.
#include <cstdint>

#include "flatfig/modele/FXtype.h"
#include "flatfig/ecran/FXdessinTypes.h"

namespace flatfig {

class Testampeur;

// The drawing rectangle while a picture is painted: inside the double line of
// the page frame when the picture is limited to it, else cut to the page-zone
// object's rectangle; unchanged without either.
void limiteAuCadrePage(const TfigureFlatfig& f, TrectangleEcran& r);
// The intersection, empty (left >= right or top >= bottom) when they do not meet.
TrectangleEcran intersection(const TrectangleEcran& a, const TrectangleEcran& b);
// The two rectangles share a pixel.
bool seRencontrent(const TrectangleEcran& a, const TrectangleEcran& b);

// The rectangles of the block and the zones of frame objects. echelleImage is
// the factor of a picture painted at another width (1 on screen): every
// rectangle follows it but the band's height and the figure area's top under
// the band, which stay in screen pixels.
void miseEnPageBloc(TfigureFlatfig& f, double echelleImage);
// Layout, then the record of object 4 and of every object 9..count.
void construitDessinsFigure(TfigureFlatfig& f, double echelleImage, Testampeur& estampeur);
// Takes every record of the block off its object (kept for reuse).
void libereDessins(TblocDessin& b);
bool figureADesDessins(const TfigureFlatfig& f);

// Moves the labels of the point records off each other and off the origin's
// "o": each keeps its place, else takes the first free of the place flipped
// above or below its point and the place flipped to its other side, else the
// place flipped both ways. Answers whether some label was considered (it
// marks the figure modified then).
bool separeEtiquettes(TfigureFlatfig& f);

// Moves one side (1 top, 2 left, 3 bottom, 4 right; other: none) of the page
// frame to x or y, in pixels of the drawing, kept 2 pixels inside the drawing
// and at least 10 pixels wide and high; the frame is stored in thousandths of
// the drawing size, within the fractions the text reader takes back. True
// when the frame changed (the figure is then modified).
bool placeBordCadrePage(TfigureFlatfig& f, std::int32_t x, std::int32_t y, std::uint8_t cote);
// The displays band dragged to height h, bounded as the text reader bounds
// it. True when the band changed (the figure is then modified); false too
// when the drawing is too low for a band.
bool placeHauteurBandeau(TfigureFlatfig& f, std::int32_t h);
// Moves the box of display `objet` to (x, y) within the band and stores the
// place in the display's first two values, which its next rebuild reads. True
// when the box moved (the figure is then modified).
bool placeBoiteAffichage(TfigureFlatfig& f, std::uint8_t objet, std::int32_t x, std::int32_t y);

}  // namespace flatfig
