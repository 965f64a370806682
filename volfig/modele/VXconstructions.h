#pragma once
// The space construction catalogue: for each construction number, the
// sentence that states it, the kind of object it makes and the room a new
// entry takes (values, parents, compiled arguments); the reverse lookup from
// a recognised sentence. The catalogue is constant data, checked when the
// library is compiled. The names of the kinds (phraseDeTypeObjet) belong to
// the figure record (VXtype.h).
#include <cstdint>
#include <span>

#include "volfig/modele/VXtype.h"

namespace volfig {

// One row of the catalogue.
struct TligneConstruction {
    TnumeroConstruction construction;
    TnumeroPhrase phrase;  // sentence template, 2000..2446
    TgenreObjet genre;
    std::uint8_t nombreValeurs;
    std::uint8_t nombreParents;
    std::uint8_t nombreCodes;  // code-directory entries (compiled arguments)
};

// Sentences of constructions are numbered in this range.
inline constexpr TnumeroPhrase premierePhraseConstruction = 2000;
inline constexpr TnumeroPhrase dernierePhraseConstruction = 2446;

// The row of a construction into the five outputs; a number without a row
// leaves them as the caller set them and answers false.
bool descripteurConstruction(TnumeroConstruction construction, TnumeroPhrase& phrase, std::uint8_t& nombreValeurs,
                             std::uint8_t& nombreParents, TgenreObjet& genre, std::uint8_t& nombreCodes);
// The sentence of a construction; with the unit flag (the object's length
// unit is set), the sentence naming the unit of length, phrase - 1, when the
// construction has one. 0 for a number without a row.
TnumeroPhrase phraseDeConstruction(TnumeroConstruction construction, bool avecUnite);
// The kind a construction makes; aucun for a number without a row.
TgenreObjet genreDeConstruction(TnumeroConstruction construction);
// The construction a sentence template states (either form); 0 for a phrase
// that states none.
TnumeroConstruction constructionDePhrase(TnumeroPhrase phrase);
// The construction has a second sentence naming a unit of length.
bool aFormeUniteLongueur(TnumeroConstruction construction);

// A set of construction numbers written as ranges, as the sentences list
// them: an array of ranges and the membership test, usable at compile time.
struct TplageConstructions {
    int premier, dernier;
};
constexpr bool dansPlages(std::span<const TplageConstructions> plages, int construction) {
    for (const TplageConstructions& p : plages)
        if (construction >= p.premier && construction <= p.dernier) return true;
    return false;
}

// All rows, in increasing construction number, for checks over the whole catalogue.
std::span<const TligneConstruction> lignesCatalogue();

}  // namespace volfig
