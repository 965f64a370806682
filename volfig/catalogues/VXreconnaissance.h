#pragma once
// Sentence recognizer of the space figure language. A line is matched
// against the sentence templates 2000..2446 of the current language, tried in
// increasing number, by the literal fragments between their placeholders;
// the first that matches gives the phrase number and the argument texts.
// Also the keyword atoms (phrases 2447..2540), the per-language cache of
// analysed templates, the self-check of the template order and the coded
// line form ";\;2270;\;2;\;A" read back without matching. The algorithms are
// the common recognizer's (commun/Reconnaissance.h) run on the space
// tables.
//
// All state is module-wide and used from the user-interface thread only; a
// temporary language switch changes which cache the matching reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "commun/ChaineCourte.h"
#include "commun/Reconnaissance.h"

namespace volfig {

using commun::TmodelePhrase;
using commun::TnumeroPhrase;

inline constexpr TnumeroPhrase premierModele = 2000;
inline constexpr TnumeroPhrase dernierModele = 2446;
inline constexpr int nombreModeles = dernierModele - premierModele + 1;
// A line holding "TESTE" or "TEST:" is tried against this range first.
inline constexpr TnumeroPhrase premierModeleTest = 2322;
inline constexpr TnumeroPhrase dernierModeleTest = 2420;
inline constexpr TnumeroPhrase premierMotCle = 2447;
inline constexpr TnumeroPhrase dernierMotCle = 2540;
inline constexpr int nombreMotsCles = dernierMotCle - premierMotCle + 1;
// A template's text is analysed on its first 150 characters.
inline constexpr std::size_t longueurMaxModele = 150;
// Longest word looked up as a keyword.
inline constexpr std::size_t longueurMaxMot = 80;

// The space engine's recognizer tables.
extern const commun::DescriptionReconnaissance descriptionReconnaissance;

// One line being analysed: the recognizer's fields and those of its callers.
struct TphraseAnalysee : commun::TreconnaissanceLigne {
    commun::Chaine10 nomCourt;                       // the object a handler works on
    std::array<std::uint8_t, 2> reponsesCreation{};   // filled by a creation request
    std::uint16_t construction = 0;                   // construction of a creation sentence
    std::uint8_t modeControle = 0;                    // the caller's checking mode
};

// Builds the template in place from its raw text held in texteModele (for
// the cache and for the title of a prototype).
void construitModelePhrase(TmodelePhrase& modele);
// numeroPhrase, slots, nombreArguments and argumentsJoints of the first
// template that takes the line, or erreur = 600. A coded line is read back.
void reconnaitPhrase(TphraseAnalysee& ligne);
// apparieModele with template n (2000..2446) of the current block, brackets
// checked except in the templates that take free text.
bool essaieModele(TphraseAnalysee& ligne, TnumeroPhrase numero);
// The coded form of the recognised line: ";\;" number, then ";\;" and each
// slot 1..nombreArguments.
void formeCodeeLigne(TphraseAnalysee& ligne, commun::Chaine255& destination);

// Makes the block of that language current (any code outside 2..4: French),
// analysing its templates on first use from that language's texts.
void choisitModeles(commun::TcodeLangue langue);
// The current block's template n; null outside 2000..2446. Builds the block
// of the current language when none is current yet.
const TmodelePhrase* modeleCourant(TnumeroPhrase numero);
void libereModeles();

// Atoms of the keywords of the current language, entry n - 2447 for phrase
// n; 0 for a keyword that could not be registered. Read it, do not write it.
using TtableAtomesMotsCles = std::array<std::uint16_t, nombreMotsCles>;
extern TtableAtomesMotsCles tableAtomesMotsCles;
// Registers the keywords of the current language (replacing the previous
// ones); nothing when the table already holds that language's.
void construitAtomes();
// Gives the keywords back and empties the table.
void libereAtomes();
// Keyword 2447..2540 of a word: blanks, the character after each "#" and
// accented letters dropped, a..z upper-cased; 0 when it is none.
TnumeroPhrase numeroMotCle(std::string_view mot);
// Takes the first comma-separated item off `texte` (which keeps what
// followed the comma, or becomes empty): the item trimmed, at most 80
// characters, and its keyword number or 0.
TnumeroPhrase separeArgument(commun::Chaine255& texte, commun::Chaine80& mot);

// Pairs (j, i), j < i, of the current block in which the earlier template j
// would take the text of the later one i.
std::vector<std::pair<TnumeroPhrase, TnumeroPhrase>> modelesMalOrdonnes();
// The self-check: one information box per such pair (none while messages
// are switched off); answers the number of pairs.
int verifieOrdreModeles();

}  // namespace volfig
