#pragma once
// The filling of a reported error phrase both engines specify alike: each "#"
// takes one of the two texts the code that found the error left, "#2" the
// second and any other "#" the first. Which texts, when a report is shown and
// the one-shot silence after load stay each engine's own.
#include <string_view>

#include "commun/ChaineCourte.h"

namespace flatfig {

// Phrase text with its placeholders filled: "#2" gives argument 2; "#1", a
// "#" followed by any other character (which is dropped) and a final "#" give
// argument 1. Cut to 255 characters.
void remplitArgumentsMessage(std::string_view modele, std::string_view argument1, std::string_view argument2,
                             Chaine255& message);

}  // namespace flatfig
