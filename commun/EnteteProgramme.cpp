/*
 * Writes and reads the bytes in front of a compiled program's instructions. Both writers check the
 * counts and the room before touching a byte, and share the routine that stores the three fixed
 * ones. The reader fills a local head and hands it over only on success. Indexes here start at 0,
 * whereas the instruction position answered to callers starts at 1.
 */
#include "commun/EnteteProgramme.h"

#include <algorithm>

namespace commun {

namespace {

// Offsets from 0 of the fixed bytes.
constexpr std::size_t octetGenre = 0;
constexpr std::size_t octetNombreObjets = 1;
constexpr std::size_t octetNombreVariables = 2;

// Each count is a byte and can reach 255; these bounds keep copies and loops inside the head's
// fixed arrays.
bool comptesAdmis(const TenteteProgramme& e) {
    return e.nombreObjets <= nombreMaxObjetsLus && e.nombreVariables <= nombreMaxVariables;
}

// Has no size check: the caller must have made sure that three bytes fit.
void ecritComptes(const TenteteProgramme& e, std::span<std::uint8_t> destination) {
    destination[octetGenre] = static_cast<std::uint8_t>(e.genreResultat);
    destination[octetNombreObjets] = e.nombreObjets;
    destination[octetNombreVariables] = e.nombreVariables;
}

// One template serves the constant and the modifiable view, so both cut the list at the same
// place. The size test comes first because the unsigned subtraction would wrap below 3 bytes. With
// 10 bytes and a count of 20, the list holds 7 objects.
template <typename Octet>
std::span<Octet> listeObjets(std::span<Octet> programme) {
    if (programme.size() < longueurEnteteFixe) return {};
    const std::size_t nombre = std::min<std::size_t>(programme[octetNombreObjets], programme.size() - longueurEnteteFixe);
    return programme.subspan(longueurEnteteFixe, nombre);
}

}  // namespace

std::size_t longueurEntete(const TenteteProgramme& entete) {
    return longueurEnteteFixe + entete.nombreObjets + entete.nombreVariables;
}

std::size_t ecritEnteteProgramme(const TenteteProgramme& entete, std::span<std::uint8_t> destination) {
    const std::size_t longueur = longueurEntete(entete);
    if (!comptesAdmis(entete) || destination.size() < longueur) return 0;
    ecritComptes(entete, destination);
    std::uint8_t* suite = std::copy_n(entete.objets.begin(), entete.nombreObjets, &destination[longueurEnteteFixe]);
    for (int v = 0; v < entete.nombreVariables; ++v) *suite++ = static_cast<std::uint8_t>(entete.genresVariables[v]);
    return longueur;
}

std::size_t ecritProgrammeSansInstruction(const TenteteProgramme& entete, std::uint8_t operande,
                                          std::span<std::uint8_t> destination) {
    if (!comptesAdmis(entete) || destination.size() < longueurProgrammeSansInstruction) return 0;
    ecritComptes(entete, destination);
    destination[longueurEnteteFixe] = operande;
    return longueurProgrammeSansInstruction;
}

bool litEnteteProgramme(std::span<const std::uint8_t> programme, TenteteProgramme& entete) {
    if (programme.size() < longueurProgrammeSansInstruction) return false;
    TenteteProgramme lu;
    lu.genreResultat = static_cast<TgenreObjet>(programme[octetGenre]);
    lu.nombreObjets = programme[octetNombreObjets];
    lu.nombreVariables = programme[octetNombreVariables];
    // Must come before the copy below, since a larger count could overrun the object array.
    if (!comptesAdmis(lu)) return false;
    const std::span<const std::uint8_t> objets = objetsLus(programme);
    std::copy(objets.begin(), objets.end(), lu.objets.begin());
    // In the 4-byte form the last byte is the operand; without this test, a program with no object
    // and one variable would have it read as that variable's kind.
    if (programme.size() > longueurProgrammeSansInstruction) {
        const std::size_t debut = longueurEnteteFixe + lu.nombreObjets;
        // With 2 objects, 3 variables and 7 bytes, indexes 5 and 6 are read and the third kind
        // keeps its default.
        for (std::size_t v = 0; v < lu.nombreVariables && debut + v < programme.size(); ++v)
            lu.genresVariables[v] = static_cast<TgenreObjet>(programme[debut + v]);
    }
    entete = lu;
    return true;
}

std::span<const std::uint8_t> objetsLus(std::span<const std::uint8_t> programme) { return listeObjets(programme); }
std::span<std::uint8_t> objetsLusModifiables(std::span<std::uint8_t> programme) { return listeObjets(programme); }

std::size_t positionPremiereInstruction(std::span<const std::uint8_t> programme) {
    if (programme.size() < longueurEnteteFixe) return 0;
    // With 2 objects and 1 variable this gives 7, which is index 6 in the span.
    return std::size_t{programme[octetNombreObjets]} + programme[octetNombreVariables] + longueurEnteteFixe + 1;
}

}  // namespace commun
