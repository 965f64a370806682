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

namespace flatfig {

// Selection request kind of a field: which objects the reminders chooser and
// clicks in the figure offer for it.
using TgenreDemande = std::uint16_t;
inline constexpr TgenreDemande demandeValeurTapee = 97;   // a typed value, no object
inline constexpr TgenreDemande demandeExpression = 98;    // an expression
inline constexpr TgenreDemande demandeObjetARedefinir = 99;
inline constexpr TgenreDemande demandeCommandeOuTouche = 100;

inline constexpr int nombreMaxChamps = 10;                     // edit fields 1..10
inline constexpr int nombreEmplacementsChamps = nombreMaxChamps + 2;  // slot 0 and slot 11 are the combos

// A prototype's dialog has one field per antecedent and one for its result:
// a prototype with more antecedents cannot be offered.
inline constexpr int nombreMaxAntecedentsPrototype = nombreMaxChamps - 1;

// Prompt phrase 1: the prompt is the slot's own text (prototype commands).
inline constexpr TnumeroPhrase inviteParTexte = 1;

// One slot: the first combo (0), an edit field (1..nombreChamps) or the
// second combo (nombreChamps + 1).
struct TchampDialogue {
    TnumeroPhrase phraseInvite = 0;  // 0: an empty slot
    Chaine80 texteInvite;
    Chaine80 texteChamp;             // a combo's ";"-separated choices, the selected one first
    std::uint8_t longueurMax = 0;    // 0: slot not in use
    std::uint8_t inviteACote = 1;    // 1: prompt on the left of the field; 0: above it
    TgenreDemande genreDemande = 0;
    std::uint8_t expressionPermise = 0;
};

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

// Appends a field after the last: its prompt phrase, maximum length and
// request kind; an expression request also allows expressions in it. False,
// and nothing changed, when the ten fields are taken: the slot after them
// belongs to the second combo.
bool ajouteChampDialogue(TdialogueCommande& dialogue, TnumeroPhrase invite, std::uint8_t longueur,
                         TgenreDemande genreDemande);
// The prompt of the field appended last stands above it, on a row of its own.
void marqueDernierChamp(TdialogueCommande& dialogue);

}  // namespace flatfig
