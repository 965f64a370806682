#pragma once
// The description of a space figure's command dialog: what the generic
// dialog shows for the current command (captions, up to ten edit fields
// between two optional combos, their default texts) and what the figure
// model reads back and marks when it applies it. A plain record without
// windows. Its lines, and the two operations that append and mark a field,
// are those of the plane engine's description (commun/ChampsDialogue.h).
#include <array>
#include <cstdint>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ChampsDialogue.h"

namespace volfig {

using commun::ajouteChampDialogue;
using commun::marqueDernierChamp;
using commun::TchampDialogue;

struct TdialogueCommande {
    commun::TnumeroPhrase phraseFenetre = 0;  // command + 4500 below 1000, else 0
    commun::TnumeroPhrase phraseEntete = 0;   // 0: no heading; may hold "#1"
    std::uint8_t selonPrototype = 0;
    std::uint8_t numeroPrototype = 0;
    const commun::Chaine80* titrePrototype = nullptr;  // owned by the prototype
    const char* aidePrototype = nullptr;               // zero-ended; null when it has none
    commun::Chaine80 texteEntete;  // replaces "#1" of the heading
    // First combo: '-' none, '.' frame, '/' length unit, '0' angle unit,
    // '1' yes/no, '3' copy type, '4' reference unit.
    char genreListe = '-';
    std::uint8_t listeFinale = 0;
    std::uint8_t listeFinaleVisible = 0;
    std::uint8_t listeFinaleSeparee = 0;
    std::uint8_t nombreChamps = 0;
    std::array<TchampDialogue, commun::nombreEmplacementsChamps> champsDialogue{};
    // Per line: the user gave it an answer.
    std::array<std::uint8_t, commun::nombreEmplacementsChamps> champsUtilises{};
    std::uint16_t commandeAide = 0;
    std::uint8_t ligneCourante = 1;
    commun::Chaine255 formule;
    std::uint8_t modelesPermis = 0;
    // The figure model's marks while it applies the description: the first
    // line an argument comes from, the line being read, the line at fault
    // (0: none), the line to put the caret in, and whether a unit of length
    // must be chosen. The prototype dialog (command 95) numbers the field
    // under test 1..4 as its checks go.
    std::uint8_t premiereLigneArguments = 0;
    std::uint8_t ligneArgumentCourante = 0;
    std::uint8_t ligneEnFaute = 0;
    std::uint8_t ligneCurseur = 0;
    std::uint8_t uniteLongueurDemandee = 0;
    std::uint8_t champEnEssai = 0;
};

}  // namespace volfig
