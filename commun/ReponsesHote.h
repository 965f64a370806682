#pragma once
// What both libraries answer a host alike: the two reals that stand for an
// undefined numeric object and for a name that names none, and a text copied
// into a buffer the host supplies.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace commun {

// The value read of a numeric object that is undefined, and of a name that
// names no numeric object (nor any living figure). Hosts compare them bit for
// bit, so they are written to the last digit the hosts were given.
inline constexpr double valeurReelIndefini = 1.430175116073;
inline constexpr double valeurReelAbsent = 2.430733063294;

// Copies the text and a terminating zero into the host's buffer, which must
// hold them; a null buffer only measures. Answers the text's length.
inline std::int32_t copieTexteHote(std::string_view texte, char* tampon) {
    if (tampon != nullptr) {
        if (!texte.empty()) std::memcpy(tampon, texte.data(), texte.size());
        tampon[texte.size()] = '\0';
    }
    return static_cast<std::int32_t>(texte.size());
}

}  // namespace commun
