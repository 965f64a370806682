#pragma once
// What the two engines' prototype readers do alike on the text of a block:
// the reading of its lines (comment lines and trailing comments dropped), the
// characters of an object name in a template sentence, the "vec(u)" groups
// of a template replaced by their object's marker, and the sets of
// construction numbers as compile-time tables. Each engine gives its own
// lookup of a name in its inner figure.
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "commun/BaseType.h"

namespace commun {

// Errors of prototype blocks and of the prototype dialog.
inline constexpr TnumeroPhrase erreurTitreBloc = 696;           // no "[title]" on the first line
inline constexpr TnumeroPhrase erreurFinBlocManquante = 697;
inline constexpr TnumeroPhrase erreurBlocTropLong = 698;
inline constexpr TnumeroPhrase erreurPrototypeSansObjet = 699;
inline constexpr TnumeroPhrase erreurDonneeApresObjets = 700;
inline constexpr TnumeroPhrase erreurResultatInterdit = 701;    // "Un prototype ne peut créer #1"
inline constexpr TnumeroPhrase erreurSansInterface = 702;
inline constexpr TnumeroPhrase erreurModeleManquant = 703;
inline constexpr TnumeroPhrase erreurVec = 704;
inline constexpr TnumeroPhrase erreurNomInconnuModele = 705;
inline constexpr TnumeroPhrase erreurModeleSansResultat = 706;
inline constexpr TnumeroPhrase erreurCodesAccoles = 707;
inline constexpr TnumeroPhrase erreurDonneeAbsenteModele = 708;
inline constexpr TnumeroPhrase erreurDonneeInterdite = 709;
inline constexpr TnumeroPhrase erreurCaracteresTitre = 710;
inline constexpr TnumeroPhrase erreurDonneeInutile = 711;
inline constexpr TnumeroPhrase erreurResultatDonne = 712;
inline constexpr TnumeroPhrase erreurVariablesMuettes = 713;
inline constexpr TnumeroPhrase erreurInviteManquante = 714;

// Longest line of a block, trailing blanks not counted.
inline constexpr std::size_t longueurMaxLigneBloc = 250;

// The next line of a block from `position`: blanks, tabs, CR and LF
// skipped (each CR counted in `retours`), up to the next zero, CR or LF;
// lines beginning with "%" passed over; a "%" further on cuts the line with
// the blanks and tabs before it; trailing blanks and tabs removed. False at
// the end of the text, or with 547 in `erreur` for a line of more than 250
// characters.
bool lisLigneBloc(std::string_view texte, std::size_t& position, int& retours, TnumeroPhrase& erreur,
                  std::string_view& ligne);

// Whether a block line holds the start of a block's end line ("Fin de [")
// in one of the languages 1..nombreLangues, `phraseFin(langue)` giving that
// language's end phrase ("Fin de #1"). A block read in one language is
// written back in the current one: a prompt or help line that holds the
// start of another language's end line would read back as that end line.
template <class PhraseFin>
bool tientDebutLigneFin(std::string_view ligne, TcodeLangue nombreLangues, PhraseFin phraseFin) {
    for (TcodeLangue langue = 1; langue <= nombreLangues; ++langue) {
        const std::string fin(phraseFin(langue));
        const std::size_t p = fin.find("#1");
        if (ligne.find((p == std::string::npos ? fin : fin.substr(0, p)) + "[") != std::string_view::npos) return true;
    }
    return false;
}

// A block line as a record's short string keeps it: cut to the string's
// capacity, then without the blanks and tabs the cut may leave at its end,
// which lisLigneBloc would drop from the line written back (so a text
// written reads back into the same text).
template <std::size_t N>
constexpr ChaineCourte<N> ligneBlocGardee(std::string_view ligne) {
    std::string_view coupee = ligne.substr(0, N);
    while (!coupee.empty() && (coupee.back() == ' ' || coupee.back() == '\t')) coupee.remove_suffix(1);
    return ChaineCourte<N>(coupee);
}

// A character that may follow the first letter of an object name in a
// template sentence: letters, digits, the quotes and the accented letters
// à è é ê ô ù.
bool caractereNomModele(unsigned char c);

// Each "vec(" (any case) of the template and the name up to the next ")"
// replaced by the marker byte `marqueur` gives for the group or, failing
// that, for the name inside it (0: none). `erreurVec` when a ")" is
// missing; `erreurNom` with the name in `nomInconnu` when no marker fits.
TnumeroPhrase remplaceVecModele(std::string& t, const std::function<int(std::string_view)>& marqueur,
                                TnumeroPhrase erreurVec, TnumeroPhrase erreurNom, std::string& nomInconnu);

// A set of construction numbers 0..N-1 from ranges, less some numbers.
template <std::size_t N>
consteval std::array<bool, N> ensembleConstructions(std::initializer_list<std::pair<int, int>> plages,
                                                     std::initializer_list<int> exclues = {}) {
    std::array<bool, N> e{};
    for (const auto& [premiere, derniere] : plages)
        for (int c = premiere; c <= derniere; ++c) e[static_cast<std::size_t>(c)] = true;
    for (int c : exclues) e[static_cast<std::size_t>(c)] = false;
    return e;
}

}  // namespace commun
