#pragma once
// The pieces of the argument text of a space object, by construction: which
// parents, stored formulas and settings make the items of the sentence that
// states the object, in the order of the template's placeholders, before
// the object's own name. Constant data, checked when the library is
// compiled; VXphrasesObjets writes the pieces.
#include <array>
#include <cstdint>
#include <span>

#include "commun/BaseType.h"

namespace volfig {

using TnumeroConstruction = std::uint8_t;

// One kind of piece; `a` says which parent or stored
// argument it starts at. Each piece ends its text with ";".
enum class TmorceauPhrase : std::uint8_t {
    fin,                  // no more pieces
    reference,            // parent a
    deuxPoints,           // parents a, a+1 side by side
    troisPoints,          // parents a, a+1, a+2 side by side
    segment,              // "[" parents a, a+1 "]"; parent a alone when a+1 is none
    droite,               // "(" ... ")"
    demiDroite,           // "[" ... ")"
    plan,                 // parents a, a+1, a+2 side by side when a+1 is set; else parent a
    unite,                // the object's unit of length
    formule,              // stored argument a
    intervalle,           // stored arguments a, a+1 as "a,b"
    fonction1, fonction2, fonction3,  // stored argument a: a function of 1..3 variables
    variable1, variable2, variable3,  // first, second, third character of stored argument a
    uniteAngle,           // "degre" or "radian" (phrases 2482, 2483) by status bit 0
    chiffreIntersection,  // "1" or "2" by status bit 4
    touche,               // the object's key
    liste,                // parents a..last, lines through two points in brackets, separated by ", "
    nomsColles,           // the names of parents a..last side by side
    listeGroupee,         // runs of points side by side, other parents alone, separated by ", "
    suite,                // the recurrence of a sequence
    equation,             // the plane equation of stored argument 1
    couples,              // "(parent i,stored argument i+a)" for every parent, separated by blanks
    troisListes,          // three lists split at the work-cell-start field
    listeMixte,           // a list, then for each point a parent and for any other a formula
    texteAffichage,       // the text of a display
    interpolation,        // "avec" or "sans" by the function record
    crochets,             // the line, half-line or segment through two points: the whole argument
};

struct TpieceArgument {
    TmorceauPhrase genre = TmorceauPhrase::fin;
    std::uint8_t a = 0;
};

inline constexpr std::size_t nombreMaxPieces = 7;

struct TlignePhraseObjet {
    TnumeroConstruction construction;
    commun::TnumeroPhrase phrase;  // the template, as the construction catalogue gives it
    std::array<TpieceArgument, nombreMaxPieces> pieces;
};

constexpr bool tablePhrasesTriee(std::span<const TlignePhraseObjet> table) {
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i - 1].construction >= table[i].construction) return false;
    return true;
}

// The row of a construction; nullptr for a construction that takes no piece
// (its argument text is the own name alone).
const TlignePhraseObjet* lignePhraseObjet(TnumeroConstruction construction);
// Every row, in increasing construction number.
std::span<const TlignePhraseObjet> lignesPhrasesObjets();

}  // namespace volfig
