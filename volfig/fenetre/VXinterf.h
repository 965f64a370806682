#pragma once
// The space library's host interface: the exports hosts call.
#include <cstdint>

#include "commun/ConventionAppel.h"

namespace volfig {

inline constexpr char numeroVersion[] = "1.6.0.0";

}  // namespace volfig

extern "C" {
// Copies "1.6.0.0" with its terminating zero into the buffer (nothing for a
// null buffer) and answers its length, 7.
std::int32_t FX_STDCALL VXNumeroVersion(char* tampon);
// The library's own arrow ("VX" of its resources) becomes the cursor, unless
// the command dialog, the styles palette or the function-by-values window
// of a space figure is open: the cursor is theirs then.
void FX_STDCALL CurseurVX();
}
