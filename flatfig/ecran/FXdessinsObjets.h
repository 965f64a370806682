#pragma once
// The screen record of each drawn object, built from the figure's values by
// one builder per drawing type, with the placement of point labels and the
// texts of display objects; the record and history types are in
// FXdessinTypes.h. Builders never paint: they only turn world values into
// pixels and texts, cut to the capacities of the records.
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/ecran/FXdessinTypes.h"

namespace flatfig {

using namespace commun;

class Testampeur;

// Rebuilds the record of object a (4..255): stamps the old one of a traced
// object (estampille, FXempreintes.h), then builds, or frees when the object
// is not drawn. An object whose construction is not drawable keeps its record.
void construitDessinObjet(TfigureFlatfig& f, int a, Testampeur& estampeur);

// Builders: each fills the record of its type from object a and answers true
// when the object is not drawn (outside the window, too large, nothing visible).
bool dessinPoint(TfigureFlatfig& f, int a, TdessinPoint& d);
bool dessinSegment(const TfigureFlatfig& f, int a, TdessinObjet& d);
bool dessinDroite(const TfigureFlatfig& f, int a, TdessinObjet& d);
bool dessinDemiDroite(const TfigureFlatfig& f, int a, TdessinObjet& d);
bool dessinCercle(const TfigureFlatfig& f, int a, TdessinObjet& d);
bool dessinArc(const TfigureFlatfig& f, int a, TdessinArc& d);
void dessinRectangle(const TfigureFlatfig& f, int a, TdessinObjet& d);
void dessinPolygone(const TfigureFlatfig& f, int a, TdessinPolygone& d);
void dessinCourbe(const TfigureFlatfig& f, int a, TdessinCourbe& d);
void dessinRepere(const TfigureFlatfig& f, int a, TdessinRepere& d);
void dessinDroiteGraduee(const TfigureFlatfig& f, int a, TdessinDroiteGraduee& d);
bool dessinAffichage(TfigureFlatfig& f, int a, TdessinAffichage& d);

// Pixel size of a name label in the current font: a prime takes no cell, a
// subscript adds half a cell of height.
void tailleNom(std::string_view nom, std::int32_t& largeur, std::int32_t& hauteur);
// Labels in thick-lines mode are written in bold, in size 3, or in size 4
// when large (a display, a point whose label is large: style bit 13).
inline constexpr std::uint8_t styleEtiquetteEpaisse = 2;
constexpr std::uint8_t tailleEtiquetteEpaisse(bool grande) { return grande ? 4 : 3; }

// Width and height of a point's label as placed (names in the font they are
// written in, texts measured as math text and scaled in thick-lines mode);
// dessus is the text's top above its base line (0 for a name).
void tailleEtiquette(const TfigureFlatfig& f, const TdessinPoint& d, std::int32_t& largeur, std::int32_t& hauteur,
                     std::int32_t& dessus);
// The label's place (c3, c4) from the placement bits and the point's place.
void placeEtiquettePoint(const TfigureFlatfig& f, int a, TdessinPoint& d);
// The equation of a line display (construction 170 general, 171 reduced).
void texteEquationDroite(const TfigureFlatfig& f, int a, Chaine80& texte);
// 1 vertical, 2 horizontal, 3 steep rising, 4 steep falling, 5 flat rising, 6 flat falling.
std::uint8_t classeDirection(double dx, double dy);
// The object's name as a formula of the math writing.
void nomFormule(const TfigureFlatfig& f, int a, Chaine80& texte);

}  // namespace flatfig
