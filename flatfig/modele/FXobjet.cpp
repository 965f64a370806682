/*
 * Reads and writes the packed status and style words of one object entry. The numbered tests share
 * one mask comparison, so several names can read the same bit.
 */
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

// A mask of several bits needs all of them set: 0x12 against a state of 0x10 gives false.
bool etatContient(const TobjetFlatfig& o, std::uint16_t masque) { return (o.etat & masque) == masque; }

bool etatBit0(const TobjetFlatfig& o) { return etatContient(o, etatDegres); }
bool etatBit1(const TobjetFlatfig& o) { return etatContient(o, etatProtege); }
bool etatBit2(const TobjetFlatfig& o) { return etatContient(o, etatAccesInterdit); }
bool etatBit3(const TobjetFlatfig& o) { return etatContient(o, etatPilotageInterdit); }
bool etatBit4(const TobjetFlatfig& o) { return etatContient(o, etatModeAlternatif); }
bool etatBit4Bis(const TobjetFlatfig& o) { return etatContient(o, etatModeAlternatif); }
bool secondePointIntersection(const TobjetFlatfig& o) { return etatContient(o, etatModeAlternatif); }
bool etatBit5(const TobjetFlatfig& o) { return etatContient(o, etatNonModifiable); }
bool etatBit6(const TobjetFlatfig& o) { return etatContient(o, etatProtegeSaufRedefinition); }
bool etatBit7(const TobjetFlatfig& o) { return etatContient(o, etatRappelLimite); }
bool etatBit9(const TobjetFlatfig& o) { return etatContient(o, etatSuitDeplacement); }

void fixeBitsEtat(TobjetFlatfig& o, std::uint16_t masque, bool actif) {
    if (actif)
        o.etat = static_cast<std::uint16_t>(o.etat | masque);
    else
        o.etat = static_cast<std::uint16_t>(o.etat & ~masque);
    // The test is equality, so a mask joining other bits to etatProtege leaves bit 6 alone. From
    // 0x40, setting 0x02 gives 0x42, then 0x02 here; clearing it ends at 0.
    if (masque == etatProtege) o.etat = static_cast<std::uint16_t>(o.etat & ~etatProtegeSaufRedefinition);
}

std::uint8_t toucheObjet(const TobjetFlatfig& o) { return static_cast<std::uint8_t>(o.style.motStyle & 0xFF); }
// Replaces the whole word, so its upper byte becomes zero.
void fixeToucheObjet(TobjetFlatfig& o, std::uint8_t touche) { o.style.motStyle = touche; }

}  // namespace flatfig
