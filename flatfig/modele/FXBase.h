#pragma once
// The description of a figure's command dialog: what the generic dialog shows
// for the current command (captions, up to ten edit fields between two
// optional combos, their default texts) and what the figure model reads back
// when it applies it. A plain record without windows: the definition analysis
// of the language layer keeps its field marks up to date while it reads the
// arguments, and the dialog window lays itself out from a copy.
#include <array>
#include <cstdint>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ChampsDialogue.h"

namespace flatfig {

using namespace commun;

// A prototype's dialog has one field per antecedent and one for its result:
// a prototype with more antecedents cannot be offered.
inline constexpr int nombreMaxAntecedentsPrototype = nombreMaxChamps - 1;

struct TdialogueCommande {
    TnumeroPhrase phraseLegende = 0;
    TnumeroPhrase phraseConsigne = 0;
    std::uint8_t estPrototype = 0;
    std::uint8_t numeroPrototype = 0;
    const Chaine80* titrePrototype = nullptr;  // owned by the prototype
    const std::string* aidePrototype = nullptr;
    Chaine80 nomDansConsigne;
    char sortePremiereListe = '-';
    std::uint8_t avecSecondeListe = 0;
    std::uint8_t secondeListeVisible = 0;
    std::uint8_t secondeListeAParte = 0;
    std::uint8_t nombreChamps = 0;
    std::array<TchampDialogue, nombreEmplacementsChamps> champsDialogue{};
    std::uint16_t contexteAide = 0;
    std::uint8_t champCourant = 1;
    Chaine255 texteConverti;
    std::uint8_t modelesVisibles = 0;
    // The figure model's marks while it applies the description: the first
    // field an argument comes from, the field the definition analysis is
    // reading, and the field to blame after a failure (0: none).
    std::uint8_t premierChampArgument = 0;
    std::uint8_t champLu = 0;
    std::uint8_t champEnErreur = 0;
    TnumeroPhrase phraseNote = 0;
};

}  // namespace flatfig
