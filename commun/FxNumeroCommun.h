#pragma once
// Phrase lookup both engines specify alike, on the catalogues an engine
// describes: each language is a constant table of (number, text) rows in
// increasing number with a compile-time index that turns a number into its
// row in constant time; a code without a catalogue of its own reads the
// engine's default one (or none), and a number the catalogue lacks reads the
// engine's fallback: the catalogue's text for absent numbers, or whatever the
// engine's function answers (another library's text of the same number).
// Also the filling of "#1", "#2"... with ";"-separated arguments. Texts are
// Windows-1252 bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"

namespace commun {

struct EntreePhrase {
    std::uint16_t numero;
    const char* texte;
};

// Index of a table whose numbers go up to `Dernier`: for each number its row
// + 1, or 0 when the table lacks it.
template <std::uint16_t Dernier>
using IndexPhrasesJusqua = std::array<std::uint16_t, Dernier + 1>;

// Evaluated at compile time; a table out of order, with a repeated number or
// a number past `Dernier` does not compile.
template <std::uint16_t Dernier>
consteval IndexPhrasesJusqua<Dernier> construitIndexJusqua(const EntreePhrase* table, std::size_t N) {
    if (N >= 65535) throw "row numbers are kept in 16 bits";
    IndexPhrasesJusqua<Dernier> index{};
    std::uint16_t precedent = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint16_t n = table[i].numero;
        if (n == 0 || n > Dernier || n <= precedent) throw "phrase table out of order, repeated or out of range";
        index[n] = static_cast<std::uint16_t>(i + 1);
        precedent = n;
    }
    return index;
}
template <std::uint16_t Dernier, std::size_t N>
consteval IndexPhrasesJusqua<Dernier> construitIndexJusqua(const EntreePhrase (&table)[N]) {
    return construitIndexJusqua<Dernier>(table, N);
}
template <std::uint16_t Dernier, std::size_t N>
consteval IndexPhrasesJusqua<Dernier> construitIndexJusqua(const std::array<EntreePhrase, N>& table) {
    return construitIndexJusqua<Dernier>(table.data(), N);
}

// One language's catalogue as the lookup reads it.
struct CataloguePhrases {
    std::span<const EntreePhrase> lignes;
    std::span<const std::uint16_t> index;  // built by construitIndexJusqua from `lignes`
    const char* texteAbsent;                // text of a number it lacks; null: the engine's fallback
};

// Text of n that the catalogue holds; null when it lacks it.
const char* texteDuCatalogue(const CataloguePhrases& catalogue, TnumeroPhrase numero);

// An engine's catalogues by language code.
struct DescriptionPhrases {
    std::span<const CataloguePhrases* const> catalogues;  // entry = code; null: no catalogue of its own
    TcodeLangue langueParDefaut;                           // what any other code reads; 0: nothing
    // Text of a number the catalogue of that language lacks, when the catalogue has no text for it.
    void (*repli)(TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte);
};

// Code of the catalogue a language reads; 0 when none.
TcodeLangue langueLue(const DescriptionPhrases& d, TcodeLangue langue);
// Text of n in that language without the engine's fallback: the catalogue's
// text or its text for absent numbers; null when neither.
const char* texteDeLangue(const DescriptionPhrases& d, TcodeLangue langue, TnumeroPhrase numero);
// Text of n in that language, the fallback included. False, the text left
// unchanged, when the code reads no catalogue.
bool phraseDeLangue(const DescriptionPhrases& d, TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte);

// The phrase with "#1", "#2"... filled in turn by the ";"-separated parts of
// `arguments` (the byte 255 inside a part stands for ";"); the part that fills
// the last remaining "#" takes all the rest; a "#" inside a part stays as it
// is. Placeholders beyond the parts stay; the result is not cut.
std::string remplitMarques(std::string_view phrase, std::string_view arguments);

// The plain filling of a sentence template: "#1", "#2"... replaced in turn by
// the ";"-separated items of `arguments`, taken as they are (no byte 255
// turned back). The item that fills the last remaining "#" of the text takes
// all the rest, ";" included. An item is never searched for its own key, but
// the later keys are searched in the whole text, items already put in
// included; a key absent from the text consumes its item all the same. Not cut.
std::string remplitModeleSimple(std::string_view modele, std::string_view arguments);

// A sentence template filled with whole items, one per placeholder in turn
// (the last one left taking the rest): a ";" inside an item, such as the
// ";s:" list of a name in formula notation, is held as the byte 255 while
// the template is filled and turned back after, so that no item is cut at
// its own ";".
std::string remplitModeleItemsEntiers(std::string_view modele, std::span<const std::string_view> items);

}  // namespace commun
