/*
 * Implements the shared text blocks and the phrase lookup once for Windows and once for the native
 * build, chosen at compile time.
 */
#include "commun/Plateforme.h"

#include <cstdlib>

#include "commun/ConventionAppel.h"

namespace commun {

char* alloueTextePartage(std::size_t octets) {
#if defined(_WIN32)
    // GMEM_FIXED makes the returned handle the block's address, hence the cast. A request for 0
    // bytes takes one, so null means only a failed allocation.
    return static_cast<char*>(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, octets == 0 ? 1 : octets));
#else
    return static_cast<char*>(std::calloc(octets == 0 ? 1 : octets, 1));
#endif
}

void libereTextePartage(char* texte) {
    if (texte == nullptr) return;
#if defined(_WIN32)
    GlobalFree(texte);
#else
    std::free(texte);
#endif
}

bool phraseBibliothequePlane(std::uint16_t numero, TamponPhrasePlane& tampon) {
    tampon[0] = '\0';
#if defined(_WIN32)
    // GetModuleHandleA finds a library already in the process and neither loads it nor adds a
    // reference.
    const HMODULE plane = GetModuleHandleA("flatfig.dll");
    if (plane == nullptr) return false;
    using PhraseDeNumeroEx = std::int32_t(FX_STDCALL*)(std::int16_t, char*);
    const auto phrase = reinterpret_cast<PhraseDeNumeroEx>(
        reinterpret_cast<void*>(GetProcAddress(plane, "FXphraseDeNumeroEx")));
    if (phrase == nullptr) return false;
    phrase(static_cast<std::int16_t>(numero), tampon.data());
    tampon.back() = '\0';
    return true;
#else
    (void)numero;
    return false;
#endif
}

}  // namespace commun
