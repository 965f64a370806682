#pragma once
// The lines of a command dialog's description, as both engines describe
// them: the first combo (line 0), up to ten edit fields (lines 1..10) and a
// trailing combo after the last field, each with its prompt, default text,
// maximum length, layout and selection request kind; and the two operations
// that append a field and mark it. Each engine's dialog record holds these
// lines (members `nombreChamps` and `champsDialogue`) among fields of its own.
#include <array>
#include <concepts>
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"

namespace commun {

// Selection request kind of a field: which objects the reminders chooser and
// clicks in the figure offer for it.
using TgenreDemande = std::uint16_t;
inline constexpr TgenreDemande demandeValeurTapee = 97;   // a typed value, no object
inline constexpr TgenreDemande demandeExpression = 98;    // an expression
inline constexpr TgenreDemande demandeObjetARedefinir = 99;
inline constexpr TgenreDemande demandeCommandeOuTouche = 100;

inline constexpr int nombreMaxChamps = 10;                            // edit fields 1..10
inline constexpr int nombreEmplacementsChamps = nombreMaxChamps + 2;  // slot 0 and slot 11 are the combos

// Prompt phrase 1: the prompt is the slot's own text (prototype commands).
inline constexpr TnumeroPhrase inviteParTexte = 1;

// One slot: the first combo (0), an edit field (1..nombreChamps) or the
// trailing combo (nombreChamps + 1).
struct TchampDialogue {
    TnumeroPhrase phraseInvite = 0;  // 0: an empty slot
    Chaine80 texteInvite;
    Chaine80 texteChamp;             // a combo's ";"-separated choices, the selected one first
    std::uint8_t longueurMax = 0;    // 0: slot not in use
    std::uint8_t inviteACote = 1;    // 1: prompt on the left of the field; 0: above it
    TgenreDemande genreDemande = 0;
    std::uint8_t expressionPermise = 0;
};

template <class Dialogue>
concept DescriptionDialogue = requires(Dialogue& d) {
    { d.nombreChamps } -> std::same_as<std::uint8_t&>;
    { d.champsDialogue } -> std::same_as<std::array<TchampDialogue, nombreEmplacementsChamps>&>;
};

// Appends a field after the last: its prompt phrase, maximum length and
// request kind; an expression request also allows expressions in it. False,
// and nothing changed, when the ten fields are taken: the slot after them
// belongs to the trailing combo, and there is no slot beyond it.
template <DescriptionDialogue Dialogue>
bool ajouteChampDialogue(Dialogue& dialogue, TnumeroPhrase invite, std::uint8_t longueur,
                         TgenreDemande genreDemande) {
    if (dialogue.nombreChamps >= nombreMaxChamps) return false;
    TchampDialogue& champ = dialogue.champsDialogue[++dialogue.nombreChamps];
    champ.phraseInvite = invite;
    champ.longueurMax = longueur;
    champ.genreDemande = genreDemande;
    if (genreDemande == demandeExpression) champ.expressionPermise = 1;
    return true;
}

// The prompt of the field appended last stands above it, on a row of its own.
template <DescriptionDialogue Dialogue>
void marqueDernierChamp(Dialogue& dialogue) {
    if (dialogue.nombreChamps == 0) return;
    dialogue.champsDialogue[dialogue.nombreChamps].inviteACote = 0;
}

}  // namespace commun
