#pragma once
// Display styles of objects: the bits of the style word for each family of
// objects, the style codes that the palette, the menus and the figure text
// apply, the readings of the painter, and the name of a command object's key.
#include <cstdint>

#include "flatfig/model/ChaineCourte.h"
#include "flatfig/model/FXtype.h"

namespace flatfig {

// Bits of the style word `motStyle` that mean the same for every family of
// objects; the others depend on the family (points, lines, curves, filled
// surfaces, frames) and are read through the functions below.
inline constexpr std::uint16_t styleCouleurIndefinie = 1u << 0;  // a driving object is undefined or out of range
inline constexpr std::uint16_t styleCouleurStandard = 1u << 1;   // counts as standard whatever the colour
inline constexpr std::uint16_t styleCache = 1u << 14;            // not drawn

// Applies a style code: 0..15 and 101..120 colours, 16..21 point marks, 22 the
// next name position, 23..26 line looks, 27..31 frame looks, 32..39 fill
// patterns, 40 hide, 41 show. Any other code changes nothing.
void appliqueCommandeStyle(TstyleObjet& style, int code);

// Colours. A colour code 0..15 or 101..120 sets the colour and drops the
// driving objects; bits 0 and 1 are cleared whatever the code.
void fixeCouleurCode(TstyleObjet& style, int code);
void fixeCouleurEtPilotes(TstyleObjet& style, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                          std::uint8_t piloteRouge, std::uint8_t piloteVert, std::uint8_t piloteBleu);
COLORREF couleurRGB(const TstyleObjet& style);
// Black as stored (1, 0, 0), a standard or palette colour, no driving object;
// or bit 1 set.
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
