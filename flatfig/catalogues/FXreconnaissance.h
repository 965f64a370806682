#pragma once
// Sentence recognizer of the plane figure language. A line is matched against
// the sentence templates 2000..2377 of the current language, tried in
// increasing number, by the literal fragments between their placeholders; the
// first that matches gives the phrase number and the argument texts. Also the
// keyword atoms (phrases 2378..2469), the per-language cache of analysed
// templates, the self-check of the template order, and the coded line form
// ";\;2022;\;[AB];\;M" that is read back without matching.
//
// All state is module-wide and used from the user-interface thread only; a
// temporary language switch changes which cache the matching reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/ChaineCourte.h"

namespace flatfig {

inline constexpr TnumeroPhrase premierModele = 2000;
inline constexpr TnumeroPhrase dernierModele = 2377;
inline constexpr int nombreModeles = dernierModele - premierModele + 1;
// A line holding "TESTE" or "TEST:" is tried against this range alone.
inline constexpr TnumeroPhrase premierModeleTest = 2290;
inline constexpr TnumeroPhrase dernierModeleTest = 2355;
inline constexpr TnumeroPhrase premierMotCle = 2378;
inline constexpr TnumeroPhrase dernierMotCle = 2469;
inline constexpr int nombreMotsCles = dernierMotCle - premierMotCle + 1;
// "Phrase incorrecte.": no template takes the line.
inline constexpr TnumeroPhrase phraseIncorrecte = 600;

inline constexpr int capaciteArgumentsLigne = 12;
// A placeholder is "#" and one digit 1..9, so at most 9 of them and 10 fragments.
inline constexpr int maxArgumentsModele = 9;
inline constexpr int maxFragmentsModele = maxArgumentsModele + 1;
// Longest item separeArgument hands back, and longest keyword key looked up.
inline constexpr std::size_t longueurMaxElement = 80;
inline constexpr std::size_t longueurMaxCle = 79;

// One line being analysed. The caller sets `ligne` and its two bytes, then
// initialiseLigneAnalyse and reconnaitPhrase. Slots are 1-based.
struct TphraseAnalysee {
    Chaine255 ligne;
    Chaine255 ligneNormalisee;  // argument texts are cut from it
    Chaine255 argumentsJoints;  // slot 1 (";" as byte 255), then ";" and each further non-empty slot
    Chaine255 ligneMajuscules;  // the text matched; same positions as ligneNormalisee
    std::array<Chaine255, capaciteArgumentsLigne + 1> arguments;
    std::array<Chaine255, capaciteArgumentsLigne + 1> fragments;  // work slots
    std::uint8_t nombreArguments = 0;
    TnumeroPhrase numeroPhrase = 0;
    std::uint16_t erreur = 0;  // 0, or 600 when no template matched
    Chaine10 nomObjetCree;
    std::array<std::uint8_t, 2> resultatsCreation{};
    std::uint16_t numeroConstructionLigne = 0;
    std::uint8_t valeurAppelant = 0;
    std::uint8_t repeindreApres = 0;
    std::uint8_t controleParentheses = 0;  // 1: arguments must have balanced brackets
};

// One analysed template. `texteModele` is normalised, upper-cased, each
// placeholder written as one backslash; the fragments are the literal runs
// between placeholders (positions 1-based). Arrays are 1-based.
struct TmodelePhrase {
    std::uint8_t nombreArgumentsModele = 0;
    std::uint8_t nombreFragments = 0;
    Chaine255 texteModele;
    std::array<std::uint8_t, maxArgumentsModele + 1> chiffresArguments{};  // digit of the k-th placeholder
    std::array<std::uint8_t, maxFragmentsModele + 1> debutsFragments{};
    std::array<std::uint8_t, maxFragmentsModele + 1> longueursFragments{};
    std::uint8_t fragmentLePlusLong = 1;  // the last one among equals
};

// Atoms (FXatomes.h) of the keywords of the current language, entry n - 2378
// for phrase n; 0 for a keyword that could not be registered. Read it, do not
// write it.
using TtableAtomesMotsCles = std::array<std::uint16_t, nombreMotsCles>;
extern TtableAtomesMotsCles tableAtomesMotsCles;

// Blanks off both ends, runs of blanks made single, no blank next to ":",
// ",", "#" or "=". Only the blank (32) counts.
void normaliseEspacesLigne(Chaine255& texte);

// erreur and nombreArguments to 0, the normalised line and its upper case,
// the argument slots emptied.
void initialiseLigneAnalyse(TphraseAnalysee& ligne);
// numeroPhrase, slots, nombreArguments and argumentsJoints of the first
// template that takes the line, or erreur = 600. A coded line is read back.
void reconnaitPhrase(TphraseAnalysee& ligne);
// True when the line matches the template; fills the slots of its digits.
// nombreArguments becomes the template's count whatever the outcome.
bool apparieModele(TphraseAnalysee& ligne, const TmodelePhrase& modele);
// apparieModele with template n (2000..2377) of the current cache, brackets
// checked except in the templates that take free text.
bool essaieModele(TphraseAnalysee& ligne, TnumeroPhrase numero);
void joindreArgumentsLigne(TphraseAnalysee& ligne);
// ";\;" number, then ";\;" before each slot 1..nombreArguments; cut to 255.
// ligneMajuscules is overwritten with it too.
void ecritLigneCodee(TphraseAnalysee& ligne, Chaine255& destination);
// Fills every field from the raw template held in texteModele.
void analyseModele(TmodelePhrase& modele);

// Key of a keyword text: a..z upper-cased, blanks and bytes above 127 deleted.
void cleDeMotCle(std::string_view texte, Chaine255& cle);
// Keyword phrase 2378..2469 of that key (the lowest of equal keys); 0 when none.
TnumeroPhrase numeroMotCle(const TtableAtomesMotsCles& table, const Chaine255& cle);
// Takes the first comma-separated item off `texte` (which keeps what followed
// the comma, or becomes empty): the item trimmed, at most 80 characters, and
// its keyword number or 0.
void separeArgument(Chaine255& texte, std::size_t longueurMax, Chaine80& element, TnumeroPhrase& motCle);

// Makes the cache of that language current (any code outside 2..5: French),
// analysing its templates on first use.
void chargeModeles(TcodeLangue langue);
// The current cache's template n; null outside 2000..2377. Builds the cache of
// the current language when none is current yet.
const TmodelePhrase* modeleCourant(TnumeroPhrase numero);
void libereModeles();

// Registers the keys of the current language's keywords (replacing the previous table).
void creeAtomesMotsCles();
void libereAtomesMotsCles();

// Whether template j, tried before template i, would take i's text: j's
// fragments found in order in i's analysed text (first 120 characters).
bool modeleAvaleModele(const TmodelePhrase& j, const TmodelePhrase& i);
// Pairs (j, i), j < i, of the current cache in which the earlier template j
// would take the text of the later one i.
std::vector<std::pair<TnumeroPhrase, TnumeroPhrase>> modelesMalOrdonnes();
// The self-check: one information box per such pair (none while messages are
// switched off); answers the number of pairs.
int verifieOrdreModeles();

}  // namespace flatfig
