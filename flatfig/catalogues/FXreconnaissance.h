#pragma once
// Sentence recognizer of the plane figure language. A line is matched against
// the sentence templates 2000..2377 of the current language, tried in
// increasing number, by the literal fragments between their placeholders; the
// first that matches gives the phrase number and the argument texts. Also the
// keyword atoms (phrases 2378..2469), the per-language cache of analysed
// templates, the self-check of the template order, and the coded line form
// ";\;2022;\;[AB];\;M" that is read back without matching. The algorithms
// are the common recognizer's (commun/Reconnaissance.h) run on the
// plane's tables; prototype titles are analysed with analyseModele there, at
// the plane's full 255 characters.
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
#include "commun/Reconnaissance.h"

namespace flatfig {

using namespace commun;

inline constexpr TnumeroPhrase premierModele = 2000;
inline constexpr TnumeroPhrase dernierModele = 2377;
inline constexpr int nombreModeles = dernierModele - premierModele + 1;
// A line holding "TESTE" or "TEST:" is tried against this range alone.
inline constexpr TnumeroPhrase premierModeleTest = 2290;
inline constexpr TnumeroPhrase dernierModeleTest = 2355;
inline constexpr TnumeroPhrase premierMotCle = 2378;
inline constexpr TnumeroPhrase dernierMotCle = 2469;
inline constexpr int nombreMotsCles = dernierMotCle - premierMotCle + 1;
// Longest keyword key looked up.
inline constexpr std::size_t longueurMaxCle = 79;

// The plane engine's recognizer tables (the common recognizer runs on them).
extern const DescriptionReconnaissance descriptionReconnaissance;

// One line being analysed: the recognizer's fields and the interpreter's.
struct TphraseAnalysee : TreconnaissanceLigne {
    Chaine10 nomObjetCree;
    std::array<std::uint8_t, 2> resultatsCreation{};
    std::uint16_t numeroConstructionLigne = 0;
    std::uint8_t valeurAppelant = 0;
    std::uint8_t repeindreApres = 0;
};

// Atoms (Atomes.h) of the keywords of the current language, entry n - 2378
// for phrase n; 0 for a keyword that could not be registered. Read it, do not
// write it.
using TtableAtomesMotsCles = std::array<std::uint16_t, nombreMotsCles>;
extern TtableAtomesMotsCles tableAtomesMotsCles;

// numeroPhrase, slots, nombreArguments and argumentsJoints of the first
// template that takes the line, or erreur = 600. A coded line is read back.
void reconnaitPhrase(TphraseAnalysee& ligne);
// apparieModele with template n (2000..2377) of the current cache, brackets
// checked except in the templates that take free text.
bool essaieModele(TphraseAnalysee& ligne, TnumeroPhrase numero);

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

// Registers the keys of the current language's keywords (replacing the
// previous table); nothing when the table already holds that language's.
void creeAtomesMotsCles();
// Gives the keys back and empties the table.
void libereAtomesMotsCles();

// Pairs (j, i), j < i, of the current cache in which the earlier template j
// would take the text of the later one i.
std::vector<std::pair<TnumeroPhrase, TnumeroPhrase>> modelesMalOrdonnes();
// The self-check: one information box per such pair (none while messages are
// switched off); answers the number of pairs.
int verifieOrdreModeles();

}  // namespace flatfig
