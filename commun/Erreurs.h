#pragma once
// The filling of a reported error phrase both engines specify alike: each "#"
// takes one of the two texts the code that found the error left, "#2" the
// second and any other "#" the first. Which texts, when a report is shown and
// the one-shot silence after load stay each engine's own.
#include <string_view>

#include "commun/BaseType.h"

#include "commun/ChaineCourte.h"

namespace commun {

// Phrase text with its placeholders filled: "#2" gives argument 2; "#1", a
// "#" followed by any other character (which is dropped) and a final "#" give
// argument 1. Cut to 255 characters.
void remplitArgumentsMessage(std::string_view modele, std::string_view argument1, std::string_view argument2,
                             Chaine255& message);

// The answer both engines give about an object that would not be
// computable. With `demander`, a task-modal Yes/No box shows the reason, a
// blank line and the question under `titre` ("... serait non valide."): 0
// for Yes, 518 for No. Otherwise a task-modal stop box shows the title, a
// blank line and the reason under `legende`, and the answer is 518.
TnumeroPhrase reponseObjetNonValide(const Chaine255& motif, const Chaine255& titre, const Chaine255& question,
                                    const Chaine255& legende, bool demander);

}  // namespace commun
