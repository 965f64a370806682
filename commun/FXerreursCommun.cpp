/*
 * Builds an error message in one pass over its template, so a "#" inside an argument is copied as
 * it stands.
 */
#include "commun/FXerreursCommun.h"

namespace flatfig {

void remplitArgumentsMessage(std::string_view modele, std::string_view argument1, std::string_view argument2,
                             Chaine255& message) {
    message.clear();
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] != '#') {
            message.ajoute(modele[i]);
            continue;
        }
        // The character after "#" is always consumed, so "#3" also quotes argument 1.
        const bool second = i + 1 < modele.size() && modele[i + 1] == '2';
        // The bound check lets a final "#" still quote argument 1 without reading past the end.
        if (i + 1 < modele.size()) ++i;
        message.ajoute(second ? argument2 : argument1);
    }
}

}  // namespace flatfig
