/*
 * Hands callers the version text and its length.
 */
#include "volfig/window/VXinterf.h"

#include <cstring>

#include "commun/GardeExport.h"

namespace {

constexpr char numeroVersion[] = "1.6.0.0";

}  // namespace

std::int32_t FX_STDCALL VXNumeroVersion(char* tampon) {
    return flatfig::appelGarde(0, [&] {
        // Writes 8 bytes, final zero included; with a null tampon only the length, 7, is answered.
        if (tampon != nullptr) std::memcpy(tampon, numeroVersion, sizeof numeroVersion);
        return static_cast<std::int32_t>(sizeof numeroVersion - 1);
    });
}
