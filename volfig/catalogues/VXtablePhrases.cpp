/*
 * Reads a phrase from one catalogue and falls back on the plane library, whose zero-ended buffer
 * is turned into a counted string.
 */
#include "volfig/catalogues/VXtablePhrases.h"

#include <cstring>

#include "commun/Plateforme.h"

namespace volfig {

void phrasePlane(TnumeroPhrase numero, commun::Chaine255& texte) {
    commun::TamponPhrasePlane tampon{};
    commun::phraseBibliothequePlane(numero, tampon);
    // The search for the ending zero stops one byte before the end of the buffer, so a text
    // without a zero is still read within bounds.
    texte = std::string_view(tampon.data(), strnlen(tampon.data(), tampon.size() - 1));
}

void phraseDuCatalogue(const CataloguePhrases& catalogue, TnumeroPhrase numero, commun::Chaine255& texte) {
    if (const char* t = commun::texteDuCatalogue(catalogue, numero))
        texte = t;
    else
        phrasePlane(numero, texte);
}

}  // namespace volfig
