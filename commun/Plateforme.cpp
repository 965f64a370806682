#include "commun/Plateforme.h"

#include <cstdlib>

namespace flatfig {

char* alloueTextePartage(std::size_t octets) {
#if defined(_WIN32)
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

}  // namespace flatfig
