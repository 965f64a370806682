#pragma once
// The entry of one object of a plane figure: its kind, its construction number,
// its status word and its display style. The figure record (FXtype) holds the
// entries; the construction catalogue (FXconstructions) and the styles
// (FXstyleObjet) read one entry without a figure, so the entry sits below all
// three and none of them needs another to know it.
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/GenreObjet.h"

namespace flatfig {

using namespace commun;

using TnumeroConstruction = std::uint16_t;

// Bits of the status word `etat`.
inline constexpr std::uint16_t etatDegres = 1u << 0;          // angles of the object in degrees (clear: radians)
inline constexpr std::uint16_t etatProtege = 1u << 1;         // the object may not be changed
inline constexpr std::uint16_t etatAccesInterdit = 1u << 2;   // the user may not select the object
// Forbidden to drive; on a half-plane by inequation, its boundary is included.
inline constexpr std::uint16_t etatPilotageInterdit = 1u << 3;
// The construction's other mode: second of two intersection points, looped
// driving of a free object, other range of a free point; on a half-plane by
// inequation, the side where the left member is the greater.
inline constexpr std::uint16_t etatModeAlternatif = 1u << 4;
inline constexpr std::uint16_t etatNonModifiable = 1u << 5;            // made by a dialog, not modifiable by the user
inline constexpr std::uint16_t etatProtegeSaufRedefinition = 1u << 6;
inline constexpr std::uint16_t etatRappelLimite = 1u << 7;             // protected, with a limited reminder text
inline constexpr std::uint16_t etatSuitDeplacement = 1u << 9;          // moves with the object being dragged

// Display style of an object; for a command object the first byte of the
// style word holds its key code. The bits of the word are named in FXstyleObjet.
struct TstyleObjet {
    std::uint16_t motStyle = 0;
    bool estCourbe = false;
    std::uint8_t rouge = 0, vert = 0, bleu = 0;
    std::uint8_t piloteRouge = 0, piloteVert = 0, piloteBleu = 0;
};

struct TobjetFlatfig {
    TgenreObjet genre = TgenreObjet::aucun;
    std::uint8_t longueurNom = 0;
    std::uint16_t positionNom = 0;  // 1-based in texteNoms
    std::uint8_t nombreValeurs = 0;
    std::uint16_t premiereValeur = 0;
    std::uint8_t nombreParents = 0;
    std::uint16_t premierParent = 0;
    std::uint8_t nombreCodes = 0;
    std::uint16_t premierCode = 0;
    std::uint16_t nombreCellules = 0;
    std::uint16_t premiereCellule = 0;
    TnumeroConstruction construction = 0;
    std::uint8_t objetDessinLie = 0;
    std::uint8_t uniteLongueur = 0;
    std::uint8_t objetAttache = 0;
    std::uint16_t etat = 0;
    TstyleObjet style;
    bool indefini = false;
    TnumeroPhrase erreur = 0;
    std::uint8_t prototype = 0;
    std::uint8_t fonction = 0;
};

// Status word. True when every bit of the mask is set.
bool etatContient(const TobjetFlatfig& o, std::uint16_t masque);
// The numbered readings the rest of the engine calls, each the named bit above.
bool etatBit0(const TobjetFlatfig& o);
bool etatBit1(const TobjetFlatfig& o);
bool etatBit2(const TobjetFlatfig& o);
bool etatBit3(const TobjetFlatfig& o);
bool etatBit4(const TobjetFlatfig& o);
bool etatBit4Bis(const TobjetFlatfig& o);
bool secondePointIntersection(const TobjetFlatfig& o);
bool etatBit5(const TobjetFlatfig& o);
bool etatBit6(const TobjetFlatfig& o);
bool etatBit7(const TobjetFlatfig& o);
bool etatBit9(const TobjetFlatfig& o);
// Sets or clears the bits of the mask; changing the protection alone
// (etatProtege) also clears etatProtegeSaufRedefinition.
void fixeBitsEtat(TobjetFlatfig& o, std::uint16_t masque, bool actif);
std::uint8_t toucheObjet(const TobjetFlatfig& o);
void fixeToucheObjet(TobjetFlatfig& o, std::uint8_t touche);

}  // namespace flatfig
