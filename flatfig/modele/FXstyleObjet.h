#pragma once
// Display styles of objects: the bits of the style word for each family of
// objects, the style codes that the palette, the menus and the figure text
// apply, the readings of the painter, and the name of a command object's key.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

using namespace commun;

// Bits of the style word `motStyle` that mean the same for every family of objects.
inline constexpr std::uint16_t styleCouleurIndefinie = 1u << 0;  // a driving object is undefined or out of range
inline constexpr std::uint16_t styleCouleurStandard = 1u << 1;   // counts as standard whatever the colour
inline constexpr std::uint16_t styleTrace = 1u << 12;            // the object leaves a trace
inline constexpr std::uint16_t styleCache = 1u << 14;            // not drawn

// The other bits mean something else in each family of objects; the style
// keyword that sets each is given beside it.
// Points (and, for styleGrosNom, displays).
inline constexpr std::uint16_t styleNomDessus = 1u << 4;        // "nom au-dessus"
inline constexpr std::uint16_t styleNomDessous = 1u << 5;       // "nom au-dessous"
inline constexpr std::uint16_t styleNomGauche = 1u << 6;        // "nom à gauche"
inline constexpr std::uint16_t styleNomDroite = 1u << 7;        // "nom à droite"
inline constexpr std::uint16_t styleChampMarque = 3u << 9;      // mark of the point, below
inline constexpr int decalageMarque = 9;
inline constexpr std::uint16_t styleNomNonDessine = 1u << 11;   // "nom non dessiné"
inline constexpr std::uint16_t styleGrosNom = 1u << 13;         // name or text in big characters
// Marks of a point, as values of styleChampMarque.
inline constexpr int marqueNonDessinee = 0, marqueFine = 1, marqueNormale = 2, marqueEpaisse = 3;
// Lines, segments, rays, circles and arcs; filled surfaces keep them too.
inline constexpr std::uint16_t styleTirete = 1u << 8;           // "tireté"
inline constexpr std::uint16_t styleTraitEpais = 1u << 9;       // "trait épais"
// Curves.
inline constexpr std::uint16_t stylePointsEpais = 1u << 9;      // cleared by "points fins"
inline constexpr std::uint16_t stylePointsLies = 1u << 11;      // "points liés"
// Filled surfaces (polygons, half-planes, rectangles, boxes).
inline constexpr std::uint16_t styleChampMotif = 15u << 4;      // fill pattern 0..7
inline constexpr int decalageMotif = 4;
inline constexpr std::uint16_t styleRempli = 1u << 13;          // filled with the pattern
// Frames.
inline constexpr std::uint16_t styleNonGradue = 1u << 10;       // "non gradué"
inline constexpr std::uint16_t styleQuadrillage = 1u << 11;     // with styleNonGradue: "avec quadrillage"
inline constexpr std::uint16_t styleMarquesNumeriques = 1u << 13;  // "avec marques numériques"

// Applies a style code: 0..15 and 101..120 colours, 16..21 point marks, 22 the
// next name position, 23..26 line looks, 27..31 frame looks, 32..39 fill
// patterns, 40 hide, 41 show. Any other code changes nothing.
void appliqueCommandeStyle(TstyleObjet& style, int code);

// Colours. A colour code 0..15 or 101..120 sets the colour and drops the
// driving objects; styleCouleurIndefinie and styleCouleurStandard are cleared
// whatever the code.
void fixeCouleurCode(TstyleObjet& style, int code);
void fixeCouleurEtPilotes(TstyleObjet& style, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                          std::uint8_t piloteRouge, std::uint8_t piloteVert, std::uint8_t piloteBleu);
COLORREF couleurRGB(const TstyleObjet& style);
// Black as stored (1, 0, 0), a standard or palette colour, no driving object;
// or styleCouleurStandard set.
bool couleurStandard(const TstyleObjet& style);

// Readings of the painter.
int rangStyleTrait(const TstyleObjet& style);  // hatch index of the fill pattern, 0..5
bool styleTraitSept(const TstyleObjet& style);    // filled with the background colour
bool styleTraitDefini(const TstyleObjet& style);  // hatched (pattern 1..6)
int traitEpaisSimple(const TstyleObjet& style);   // 2 dashed, 0 solid
int epaisseurDuTrait(const TstyleObjet& style);   // pen width 1 or 2
int champPointStyle(const TstyleObjet& style);    // point mark 0..3
bool champPointStyleNonNul(const TstyleObjet& style);
bool champPointStyleUn(const TstyleObjet& style);
bool champPointStyleTrois(const TstyleObjet& style);
// The bit of that number, whatever the family (one of the named bits above).
bool styleSansBit9(const TstyleObjet& style);
bool styleSansBit10(const TstyleObjet& style);
bool styleSansBit11(const TstyleObjet& style);
bool styleSansBit11Bis(const TstyleObjet& style);
bool styleBit11(const TstyleObjet& style);
bool styleBit12(const TstyleObjet& style);
bool styleBit13(const TstyleObjet& style);
bool styleBit13Bis(const TstyleObjet& style);
bool objetVisible(const TstyleObjet& style);
bool styleOctetBit4(const TstyleObjet& style);
bool styleOctetBit5(const TstyleObjet& style);
bool styleOctetBit6(const TstyleObjet& style);
bool styleOctetBit7(const TstyleObjet& style);
bool styleOctetBit0(const TstyleObjet& style);
bool styleBit1(const TstyleObjet& style);
void fixeStyleBit0(TstyleObjet& style, bool actif);
void fixeStyleBit1(TstyleObjet& style, bool actif);

// Name of a command object's key: the keyword "ESPACE" for 32, "CTRL-A" ..
// "CTRL-Z" for 129..154, "AUCUNE" (no key) for 255, else the character itself;
// the keywords in the current language.
void nomDeTouche(const TobjetFlatfig& objet, ChaineCourte<10>& nom);

}  // namespace flatfig
