#pragma once
// The sentence recognizer both engines specify alike, run on the tables an
// engine describes: its template and keyword ranges, the templates a scan
// skips, the test range, the templates whose arguments are free text, the
// pattern length and its language blocks. A line is matched against the
// templates of the current block, tried in increasing number, by the literal
// fragments between their placeholders; the first that matches gives the
// phrase number and the argument texts. Also the keyword atoms, the
// per-language cache of analysed templates, the self-check of the template
// order, and the coded line form ";\;2022;\;[AB];\;M" read back without
// matching.
//
// The engine owns the state (a cache object, an atom table) and passes its
// description with each call; nothing here knows either figure record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"

namespace commun {

// "Phrase incorrecte.": no template takes the line (one number in both engines).
inline constexpr TnumeroPhrase phraseIncorrecte = 600;

inline constexpr int capaciteArgumentsLigne = 12;
// A placeholder is "#" and one digit 1..9, so at most 9 of them and 10 fragments.
inline constexpr int maxArgumentsModele = 9;
inline constexpr int maxFragmentsModele = maxArgumentsModele + 1;
// Longest item separeArgument hands back.
inline constexpr std::size_t longueurMaxElement = 80;

struct PlageModeles {
    TnumeroPhrase premier;
    TnumeroPhrase dernier;
};

// An engine's recognizer tables.
struct DescriptionReconnaissance {
    PlageModeles modeles;                      // every template, one cache record each
    PlageModeles modelesTest;                  // a line holding "TESTE" or "TEST:" is tried here alone
    std::span<const TnumeroPhrase> exclus;     // templates the scan never tries (still cached and checked)
    std::span<const PlageModeles> argumentsLibres;  // templates whose arguments may hold lone brackets
    PlageModeles motsCles;
    std::size_t longueurModele;                // a template's text is cut to this before analysis
    TcodeLangue nombreLangues;                 // codes 2..n have a block of their own, any other code block 1
    std::size_t longueurMaxCle;                // a longer keyword key is no keyword
    bool cleSansCaractereApresDiese;           // the character after each "#" leaves a keyword key
    // Text of phrase n in that language's catalogue (templates and keywords).
    void (*texte)(TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte);
    // A line holding "TESTE" or "TEST:" that no test template takes is then
    // tried against every template, so that a display text or a name holding
    // the word still reads back.
    bool testeSinonGeneral = false;
};

constexpr int nombreModelesDecrits(const DescriptionReconnaissance& d) { return d.modeles.dernier - d.modeles.premier + 1; }
constexpr int nombreMotsClesDecrits(const DescriptionReconnaissance& d) { return d.motsCles.dernier - d.motsCles.premier + 1; }

// The recognizer's part of one line being analysed; an engine's line record
// adds its callers' fields. The caller sets `ligne` (and the bracket check
// when it calls apparieModele itself), then initialiseLigneAnalyse and
// reconnaitPhrase. Slots are 1-based.
struct TreconnaissanceLigne {
    Chaine255 ligne;
    Chaine255 ligneNormalisee;  // argument texts are cut from it
    Chaine255 argumentsJoints;  // slot 1 (";" as byte 255), then ";" and each further non-empty slot
    Chaine255 ligneMajuscules;  // the text matched; same positions as ligneNormalisee
    std::array<Chaine255, capaciteArgumentsLigne + 1> arguments;
    std::array<Chaine255, capaciteArgumentsLigne + 1> fragments;  // work slots
    std::uint8_t nombreArguments = 0;
    TnumeroPhrase numeroPhrase = 0;
    std::uint16_t erreur = 0;                // 0, or 600 when no template matched
    std::uint8_t controleParentheses = 0;    // 1: arguments must have balanced brackets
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

// Blanks off both ends, runs of blanks made single, no blank next to ":",
// ",", "#" or "=". Only the blank (32) counts.
void normaliseEspacesLigne(Chaine255& texte);

// erreur and nombreArguments to 0, the normalised line and its upper case,
// the argument slots emptied.
void initialiseLigneAnalyse(TreconnaissanceLigne& ligne);
// True when the line matches the template; fills the slots of its digits.
// nombreArguments becomes the template's count whatever the outcome.
bool apparieModele(TreconnaissanceLigne& ligne, const TmodelePhrase& modele);
void joindreArgumentsLigne(TreconnaissanceLigne& ligne);
// ";\;" number, then ";\;" before each slot 1..nombreArguments; cut to 255.
// ligneMajuscules is overwritten with it too.
void ecritLigneCodee(TreconnaissanceLigne& ligne, Chaine255& destination);
// Fills every field from the raw template held in texteModele, cut first to
// longueurMax characters.
void analyseModele(TmodelePhrase& modele, std::size_t longueurMax = Chaine255::capacite);

// Whether template j, tried before template i, would take i's text: j's
// fragments found in order in i's analysed text (first 120 characters).
bool modeleAvaleModele(const TmodelePhrase& j, const TmodelePhrase& i);

// The analysed templates of an engine, one block per language built on first
// use and kept until freed, so switching back and forth costs nothing; one
// block is current and the matching reads it.
class CacheModeles {
public:
    explicit CacheModeles(const DescriptionReconnaissance& description);

    // Makes the block of that language current (codes outside 2..n: block 1),
    // analysing its templates from that language's texts on first use.
    void charge(TcodeLangue langue);
    bool aUnBlocCourant() const { return courant_ != nullptr; }
    // The current block's template n; null outside the range or with no block current.
    const TmodelePhrase* modele(TnumeroPhrase numero) const;
    void libere();

    // Template n with the bracket check the description gives it.
    bool essaie(TreconnaissanceLigne& ligne, TnumeroPhrase numero) const;
    // numeroPhrase, slots, nombreArguments and argumentsJoints of the first
    // template that takes the line, or erreur = 600. A coded line is read back.
    void reconnait(TreconnaissanceLigne& ligne) const;

    using PairesModeles = std::vector<std::pair<TnumeroPhrase, TnumeroPhrase>>;
    // Pairs (j, i), j < i, of the current block in which the earlier template
    // j would take the text of the later one i. Found once per block (the
    // templates of a block never change) and kept with it.
    const PairesModeles& malOrdonnes() const;
    // The self-check: one information box per such pair (none while messages
    // are switched off), texts of the current block's language; answers the
    // number of pairs.
    int verifieOrdre() const;

    const DescriptionReconnaissance& description() const { return description_; }

private:
    using Bloc = std::vector<TmodelePhrase>;
    // The pairs of consecutive characters of a text, hashed into 256 bits:
    // a text holds a fragment only if its set holds the fragment's.
    struct Digrammes {
        std::array<std::uint64_t, 4> bits{};
        Digrammes() = default;
        explicit Digrammes(std::string_view texte);
        bool contient(const Digrammes& d) const {
            return ((d.bits[0] & ~bits[0]) | (d.bits[1] & ~bits[1]) | (d.bits[2] & ~bits[2]) | (d.bits[3] & ~bits[3])) == 0;
        }
    };
    // The first template of the range that takes the line, as reconnait.
    bool essaiePlage(TreconnaissanceLigne& ligne, PlageModeles plage) const;
    const DescriptionReconnaissance& description_;
    std::vector<std::unique_ptr<Bloc>> blocs_;  // slot 0 unused
    const Bloc* courant_ = nullptr;
    // Per block, the pairs of each template's longest fragment, which a line
    // must hold before the template is tried (none for a template without
    // fragments).
    std::vector<std::vector<Digrammes>> digrammes_;
    const std::vector<Digrammes>* digrammesCourants_ = nullptr;
    TcodeLangue langueCourante_ = 1;
    // The pairs of each block, once asked; emptied with the blocks.
    mutable std::vector<std::optional<PairesModeles>> malOrdonnes_;
};

// Keyword atoms: entry n - premier of the table for keyword phrase n, 0 for a
// keyword that could not be registered. The engine owns the table (one entry
// per keyword of its range).

// Key of a keyword text: a..z upper-cased, blanks and bytes above 127 deleted
// (and, where the description says so, the character after each "#").
void cleDeMotCle(const DescriptionReconnaissance& d, std::string_view texte, Chaine255& cle);
// Registers the keys of that language's keywords, giving back the previous ones.
void creeAtomesMotsCles(const DescriptionReconnaissance& d, TcodeLangue langue, std::span<std::uint16_t> table);
void libereAtomesMotsCles(std::span<std::uint16_t> table);
// Keyword phrase of that key (the lowest of equal keys); 0 when none.
TnumeroPhrase numeroMotCle(const DescriptionReconnaissance& d, std::span<const std::uint16_t> table,
                           const Chaine255& cle);
// Takes the first comma-separated item off `texte` (which keeps what followed
// the comma, or becomes empty): the item trimmed, at most 80 characters, and
// its keyword number or 0.
void separeArgument(const DescriptionReconnaissance& d, std::span<const std::uint16_t> table, Chaine255& texte,
                    std::size_t longueurMax, Chaine80& element, TnumeroPhrase& motCle);

}  // namespace commun
