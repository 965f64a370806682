#pragma once
// The lines of a command dialog's description, as both engines describe
// them: the first combo (line 0), up to ten edit fields (lines 1..10) and a
// trailing combo after the last field, each with its prompt, default text,
// maximum length, layout and selection request kind; and the two operations
// that append a field and mark it. Each engine's dialog record holds these
// lines (members `nombreChamps` and `champsDialogue`) among fields of its own.
#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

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

// How the names of objects picked for a field (in the reminders chooser or
// by a click in the figure) go into it. A list field (80 long, asking for
// objects rather than a typed value or an expression) collects them after
// what it holds, separated by blanks; a field that takes one object (4 or 9
// long), or one of 8 when something else than a point was picked, is emptied
// first, and the next field becomes current; any other field takes them
// joined at the caret.
constexpr bool champListe(const TchampDialogue& c) {
    return c.longueurMax == 80 && c.genreDemande >= 2 && c.genreDemande != demandeExpression;
}
constexpr bool champRemplace(const TchampDialogue& c, bool autreQuePoint) {
    return c.longueurMax == 4 || c.longueurMax == 9 || (c.longueurMax == 8 && autreQuePoint);
}

// The prompt of the field appended last stands above it, on a row of its own.
template <DescriptionDialogue Dialogue>
void marqueDernierChamp(Dialogue& dialogue) {
    if (dialogue.nombreChamps == 0) return;
    dialogue.champsDialogue[dialogue.nombreChamps].inviteACote = 0;
}

}  // namespace commun

namespace commun {

// ------------------------------------------------ the engines' command tables
//
// Each engine lists, command by command, the fields its dialog asks for; the
// rows are built at compile time, so a row that breaks the dialog's bounds
// stops the build. The builders of the descriptions read them.

// One field of a row: prompt, maximum length, request kind, flags and the
// default text written for a new object.
inline constexpr std::uint8_t champDessus = 1;      // its prompt stands above it
inline constexpr std::uint8_t champExpression = 2;  // accepts expressions without being of kind 98
struct TchampCommande {
    TnumeroPhrase invite = 0;
    std::uint8_t longueur = 0;
    TgenreDemande genre = 0;
    std::uint8_t drapeaux = 0;
    const char* defaut = nullptr;
};

// One row: the command, what its first combo offers ('-' nothing), its
// fields in order, whether the figure's length units are offered after them,
// the heading (instruction) and note phrases, and the field current at opening.
struct TligneDialogue {
    std::uint16_t commande = 0;
    char sorte = '-';
    std::uint8_t nombreChamps = 0;
    std::array<TchampCommande, nombreMaxChamps> champs{};
    bool uniteSeconde = false;
    TnumeroPhrase consigne = 0;
    TnumeroPhrase note = 0;
    std::uint8_t champCourant = 1;
};

namespace tableDialogues {

constexpr TchampCommande C(TnumeroPhrase invite, std::uint8_t longueur, TgenreDemande genre, std::uint8_t drapeaux = 0,
                           const char* defaut = nullptr) {
    return {invite, longueur, genre, drapeaux, defaut};
}
// What follows the fields of a row.
struct Suite {
    bool u = false;  // the figure's length units after the fields
    TnumeroPhrase consigne = 0, note = 0;
    std::uint8_t courant = 1;
};
inline constexpr Suite U{.u = true};

// A row; a field list longer than the dialog's ten fields stops the build.
consteval TligneDialogue L(std::uint16_t commande, char sorte, std::initializer_list<TchampCommande> champs,
                           Suite suite = {}) {
    if (champs.size() > static_cast<std::size_t>(nombreMaxChamps)) throw "more fields than the dialog has";
    TligneDialogue l;
    l.commande = commande;
    l.sorte = sorte;
    l.nombreChamps = static_cast<std::uint8_t>(champs.size());
    std::size_t i = 0;
    for (const TchampCommande& c : champs) l.champs[i++] = c;
    l.uniteSeconde = suite.u;
    l.consigne = suite.consigne;
    l.note = suite.note;
    l.champCourant = suite.courant;
    return l;
}

template <std::size_t N>
constexpr bool dans(const std::uint16_t (&liste)[N], int commande) {
    for (std::uint16_t c : liste)
        if (c == commande) return true;
    return false;
}

constexpr std::size_t longueurTexte(const char* s) {
    std::size_t n = 0;
    while (s != nullptr && s[n] != '\0') ++n;
    return n;
}

// Every command once and in increasing order, below the prototype commands;
// every field within the dialog's bounds (a prompt, a length of 1..120, a
// request kind up to `genreMax`, a default that fits); the current field
// among the fields.
template <std::size_t N>
consteval bool lignesDansLesBornes(const TligneDialogue (&table)[N], int premiereCommandePrototype,
                                   TgenreDemande genreMax) {
    int precedente = 0;
    for (const TligneDialogue& l : table) {
        if (l.commande <= precedente || l.commande >= premiereCommandePrototype) return false;
        precedente = l.commande;
        if (l.nombreChamps > nombreMaxChamps || l.champCourant < 1 || l.champCourant > l.nombreChamps) return false;
        for (int i = 0; i < l.nombreChamps; ++i) {
            const TchampCommande& c = l.champs[static_cast<std::size_t>(i)];
            if (c.invite == 0 || c.longueur == 0 || c.longueur > 120 || c.genre > genreMax) return false;
            if (longueurTexte(c.defaut) > c.longueur) return false;
        }
    }
    return true;
}

// Every listed command has its row.
template <std::size_t N, std::size_t M>
consteval bool listeDansTable(const std::uint16_t (&liste)[N], const TligneDialogue (&table)[M]) {
    for (std::uint16_t c : liste) {
        bool trouve = false;
        for (const TligneDialogue& l : table) trouve = trouve || l.commande == c;
        if (!trouve) return false;
    }
    return true;
}

// The row of a command in a table sorted by command; null when none.
template <std::size_t N>
const TligneDialogue* ligneDe(const TligneDialogue (&table)[N], int commande) {
    const TligneDialogue* l = std::lower_bound(std::begin(table), std::end(table), commande,
                                               [](const TligneDialogue& ligne, int c) { return ligne.commande < c; });
    return l != std::end(table) && l->commande == commande ? l : nullptr;
}

// `prefixe` followed by the smallest number 0, 1, 2 ... that names no object
// (`existe` answers whether a written name names one).
template <class Existe>
std::string nomLibre(std::string_view prefixe, Existe existe) {
    for (int n = 0;; ++n) {
        std::string candidat(prefixe);
        candidat += std::to_string(n);
        if (!existe(std::string_view(candidat))) return candidat;
    }
}

// Items joined by ";" as a combo holds them, cut to the 80 characters of a
// description line.
inline void ajouteItem(std::string& liste, std::string_view item) {
    if (!liste.empty()) liste += ';';
    liste += item;
}
inline std::string coupeListe(std::string liste) {
    if (liste.size() > Chaine80::capacite) liste.resize(Chaine80::capacite);
    return liste;
}

}  // namespace tableDialogues

// ------------------------------------- the current field shown as a formula
//
// Before a field's text is turned into math text, a formula of dummy
// variables needs their names from other fields, and a recurrence needs the
// letter of the sequence it defines; both engines check them alike.

inline constexpr TnumeroPhrase erreurVariableMuetteManquante = 587;  // a dummy variable's field is empty
inline constexpr TnumeroPhrase erreurVariablesMuettesEgales = 654;   // two dummy variables share a name
inline constexpr TnumeroPhrase erreurNomSuiteManquant = 561;         // the sequence's name is empty
inline constexpr TnumeroPhrase erreurNomSuiteInvalide = 579;         // not a letter, or n

// The text of field i without blanks at its ends; empty outside the fields.
template <DescriptionDialogue Dialogue>
std::string texteChampSansBlancs(const Dialogue& dialogue, int i) {
    if (i < 1 || i > dialogue.nombreChamps) return {};
    std::string_view t = dialogue.champsDialogue[static_cast<std::size_t>(i)].texteChamp.vue();
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
}

// The names of the dummy variables written in those fields, one after the
// other; empty with the error when one is missing or two are equal.
template <DescriptionDialogue Dialogue>
std::string variablesMuettes(const Dialogue& dialogue, std::initializer_list<int> champs, TnumeroPhrase& erreur) {
    std::vector<std::string> noms;
    for (int i : champs) {
        noms.push_back(texteChampSansBlancs(dialogue, i));
        if (noms.back().empty()) {
            erreur = erreurVariableMuetteManquante;
            return {};
        }
    }
    std::string suite;
    for (std::size_t a = 0; a < noms.size(); ++a) {
        for (std::size_t b = a + 1; b < noms.size(); ++b)
            if (noms[a] == noms[b]) {
                erreur = erreurVariablesMuettesEgales;
                return {};
            }
        suite += noms[a];
    }
    return suite;
}

// The letter of the sequence named in the last field (A..Z, a..z but n,
// which is its index); 0 with the error when there is none.
template <DescriptionDialogue Dialogue>
char lettreSuite(const Dialogue& dialogue, TnumeroPhrase& erreur) {
    const std::string nom = texteChampSansBlancs(dialogue, dialogue.nombreChamps);
    if (nom.empty()) {
        erreur = erreurNomSuiteManquant;
        return 0;
    }
    const char c = nom.front();
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z' && c != 'n')) return c;
    erreur = erreurNomSuiteInvalide;
    return 0;
}

}  // namespace commun
