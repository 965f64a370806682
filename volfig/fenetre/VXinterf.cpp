#include "volfig/fenetre/VXinterf.h"

#include <cstring>

#include "commun/GardeExport.h"

std::int32_t FX_STDCALL VXNumeroVersion(char* tampon) {
    return commun::appelGarde(0, [&] {
        if (tampon != nullptr) std::memcpy(tampon, volfig::numeroVersion, sizeof volfig::numeroVersion);
        return static_cast<std::int32_t>(sizeof volfig::numeroVersion - 1);
    });
}
