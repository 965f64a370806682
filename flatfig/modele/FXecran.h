#pragma once
// The screen side of the view, as plain arithmetic on the figure record:
// the pixel column and row of a world point, and the area of the drawing a
// picture of the figure copies. The painter and the copy and print settings
// both use them; neither needs a window.
#include <cstdint>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Pixel column and row of a world point, held in 32 bits: a point far outside
// the window stays outside it.
std::int32_t colonneEcran(const TfigureFlatfig& f, double x);
std::int32_t ligneEcran(const TfigureFlatfig& f, double y);

// The area a picture of the figure copies, in pixels of its drawing (left,
// top, width, height): inside the double line of the page frame when the
// picture is limited to it, else the copy-zone object's rectangle, else the
// whole drawing.
void calculeCadreCopie(const TfigureFlatfig& f, int& gauche, int& haut, int& largeur, int& hauteur);

// The width in millimetres a picture of the copy area must have: the figure's
// copy width itself when it is given in millimetres, else the area's width
// at that many millimetres per unit of the figure.
double largeurCopieMillimetres(const TfigureFlatfig& f, int largeurCopie);
// The width in millimetres a host gives an adjusted copy becomes the figure's
// reference length, as the picture's width; false, nothing changed, for a
// width the figure text could not hold.
bool prendLargeurCopieAjustee(TfigureFlatfig& f, std::int32_t largeurMm);

// A picture's size in pixels.
struct TtailleImage {
    std::int32_t largeur = 0, hauteur = 0;
};
// The size a picture of largeur x hauteur pixels takes at a width in
// millimetres and 96 dots per inch, its proportions kept; 0 x 0 for an empty
// picture or a width that is not a positive finite number.
TtailleImage tailleCopieAjustee(double largeurMm, std::int32_t largeur, std::int32_t hauteur);

// Where a printed picture stands on the page, in printer pixels: its width
// scaled from millimetres at the page's pixels per millimetre, its height
// in the picture's proportions, centred, no margin above 200 pixels. Empty
// (all 0) when a size is not positive.
struct TrectangleImpression {
    std::int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
};
TrectangleImpression rectangleImpression(std::int32_t largeurPage, std::int32_t hauteurPage, double largeurPapierMm,
                                         double largeurImageMm, std::int32_t largeurImage,
                                         std::int32_t hauteurImage);

// The object of the construction history's current step; 0 outside the
// history mode. The painter draws the objects up to it.
std::uint8_t objetEtapeHistorique(const TfigureFlatfig& f);

}  // namespace flatfig
