#pragma once
// Agitation of the free objects of a plane figure for random trials: which
// objects are free, which of their values move, and one draw of new values
// from the process-wide random source (baseProc.h), written into the value
// pool. Nothing is recomputed here: the caller evaluates the dependants and
// later restores the figure.
#include <array>
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

// At most this many free objects are listed and moved by one test.
inline constexpr int nombreMaxObjetsAgites = 20;

// How one moved value is drawn, r being uniform in [0, 1).
enum class TcodeTirage : std::uint8_t {
    aucun = 0,
    reelCentre = 1,   // 100 r - 50: reals in [-50, 50)
    fraction = 2,     // r: [0, 1)
    angle = 3,        // 6.2831854 r - 3.1415927
    entierCentre = 4, // an integer 0..99, minus 50: -50..49
    reelPositif = 5,  // 50 r: [0, 50)
};

struct TagitationObjet {
    std::uint8_t numero = 0;
    std::uint8_t nombreValeurs = 0;  // 1 or 2
    // Positions in the object's own list of values, counted from 0.
    std::array<std::uint8_t, 2> positions{};
    std::array<TcodeTirage, 2> codesTirage{};
};

using TtableAgitation = std::array<TagitationObjet, nombreMaxObjetsAgites>;
using TlisteNomsLibres = std::array<Chaine80, nombreMaxObjetsAgites>;

// The names of the free objects from number 8 (the time variable) up, in
// increasing number, the first 20 only; `exclus` is a text of names separated
// by ";" that are left out (names of no object are skipped).
void listeObjetsLibres(const TfigureFlatfig& f, std::string_view exclus, TlisteNomsLibres& noms, int& nombre);
// One record for every free object from number 8 up whose name is one of the
// first `nombreNoms` names, in increasing number.
void preparerAgitation(const TfigureFlatfig& f, const TlisteNomsLibres& noms, int nombreNoms,
                       TtableAgitation& agitations, int& nombreAgitations);
// Gives every moved value of the record that draw code.
void fixeCodesTirage(TagitationObjet& agitation, TcodeTirage code);
// One new value for every moved value of the first `nombre` records, in order.
void tireValeursAleatoires(TfigureFlatfig& f, const TtableAgitation& agitations, int nombre);
// The same draw, for the records of the variable test.
void tireValeursVariable(TfigureFlatfig& f, const TtableAgitation& agitations, int nombre);

}  // namespace flatfig
