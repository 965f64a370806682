#pragma once
// An object's status bits and display style: the readers and setters of
// both, the colour codes, the keyboard key of a command object, the style
// commands 0..46 and the colour an object's three numeric objects drive.
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// ------------------------------------------------------------ status word

// Bits: 0 angles in degrees, 1 protected, 2 access forbidden, 3 locked,
// 4 construction option (second intersection point, parameter reference,
// driving in a loop), 5 not modifiable, 6 protected except against
// redefinition, 7 protected with a limited reminder, 9 to recompute when
// the mobile moves.
inline constexpr std::uint16_t etatProtegeMasque = 1u << 1;

bool etatBit0(const TobjetVolfig& o);
bool etatBit1(const TobjetVolfig& o);
bool etatBit2(const TobjetVolfig& o);
bool etatBit3(const TobjetVolfig& o);
bool etatBit4(const TobjetVolfig& o);
bool etatBit4Bis(const TobjetVolfig& o);
bool secondePointIntersection(const TobjetVolfig& o);
bool etatBit5(const TobjetVolfig& o);
bool etatBit6(const TobjetVolfig& o);
bool etatBit7(const TobjetVolfig& o);
// Marked for recomputation: a dependant of the mobile, rebuilt when it moves.
bool etatBit9(const TobjetVolfig& o);
// Sets or clears the bits of the mask. Protecting or unprotecting (mask 2)
// also ends the protection except against redefinition (bit 6).
void fixeBitsEtat(TobjetVolfig& o, std::uint16_t masque, bool mettre);

// A free object that the user may move: a free construction not made by a
// prototype.
bool objetLibre(const TobjetVolfig& o);
bool objetDeplacableBloque(const TobjetVolfig& o);
// A free integer or real (constructions 44, 45) not made by a prototype.
bool objetGenre44ou45(const TobjetVolfig& o);
// The construction is one of those the painter draws.
bool genreObjetDansTable(TnumeroConstruction c);

// --------------------------------------------------- command-object keys

void fixeToucheObjet(TobjetVolfig& o, std::uint8_t touche);
std::uint8_t toucheObjet(const TobjetVolfig& o);
// The key as shown, at most 10 characters: "CTRL-A".."CTRL-Z" for 129..154,
// the texts of phrases 2447 (blank) and 10089 in upper case (255, no key),
// else the character itself. The two phrases come from the catalogue seam.
commun::Chaine10 nomToucheObjet(const TobjetVolfig& o);

// ------------------------------------------------------------------ style

bool styleTraitDefini(const TstyleObjet& s);
bool styleTraitSpecial(const TstyleObjet& s);  // solids then also filled
// Style command that gives the current line style field; 0 for none.
int commandeDuStyleTrait(const TstyleObjet& s);
bool styleBit4(const TstyleObjet& s);
bool styleBit5(const TstyleObjet& s);
bool styleOctetBit0(const TstyleObjet& s);
bool styleOctetBit4(const TstyleObjet& s);
bool styleOctetBit5(const TstyleObjet& s);
bool styleOctetBit6(const TstyleObjet& s);
bool styleOctetBit7(const TstyleObjet& s);
bool styleBit11(const TstyleObjet& s);
bool styleBit12(const TstyleObjet& s);
bool styleBit13(const TstyleObjet& s);
// Bit 12 marks a traced object.
void fixeStyleBit12(TstyleObjet& s, bool mettre);
bool styleSansBit10(const TstyleObjet& s);
bool styleSansBit11(const TstyleObjet& s);
bool styleSansBit11Bis(const TstyleObjet& s);
bool objetVisible(const TstyleObjet& s);
// Point shape field (bits 9-10) as 0..3.
int champPointStyle(const TstyleObjet& s);
bool champPointStyleNonNul(const TstyleObjet& s);
bool champPointStyleUn(const TstyleObjet& s);
bool champPointStyleTrois(const TstyleObjet& s);
bool traitEpaisSimple(const TstyleObjet& s);
int epaisseurDuTrait(const TstyleObjet& s);
void fixeStyleBit0(TstyleObjet& s, bool mettre);

COLORREF couleurRGB(const TstyleObjet& s);
// No driving object and a colour of the code table or the palette.
bool couleurStandard(const TstyleObjet& s);
// Codes 0..15 and 101..120 set the colour and free it from driving objects
// (0, black, is stored as red 1); bit 0 is cleared whatever the code.
void fixeCouleurCode(TstyleObjet& s, commun::TcodeCouleur code);
void fixeCouleurEtObjets(TstyleObjet& s, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                         std::uint8_t objetRouge, std::uint8_t objetVert, std::uint8_t objetBleu);
// Style command 0..46 (and the palette codes 101..120); any other changes nothing.
void appliqueCommandeStyle(TstyleObjet& s, int commande);

// The colour of object n from its driving objects: bit 0 of its style set
// when one is undefined or outside -0.1..255.1, else each driven component
// the driver's first value to the nearest integer (halves to even).
void calculeCouleurVariable(TfigureVolfig& f, std::uint8_t n);

}  // namespace volfig
