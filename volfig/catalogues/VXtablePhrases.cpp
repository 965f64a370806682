#include "volfig/catalogues/VXtablePhrases.h"

#include <cstring>

#include "commun/Plateforme.h"

namespace volfig {

void phrasePlane(TnumeroPhrase numero, flatfig::Chaine255& texte) {
    // The plane export writes at most 255 characters and a zero.
    char tampon[257] = {};
    flatfig::phraseBibliothequePlane(numero, tampon);
    texte = std::string_view(tampon, strnlen(tampon, sizeof tampon - 1));
}

void phraseDuCatalogue(const CataloguePhrases& catalogue, TnumeroPhrase numero, flatfig::Chaine255& texte) {
    if (const char* t = flatfig::texteDuCatalogue(catalogue, numero))
        texte = t;
    else
        phrasePlane(numero, texte);
}

}  // namespace volfig
