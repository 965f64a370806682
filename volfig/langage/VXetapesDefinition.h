#pragma once
// The argument steps of each space construction's definition sentence, as
// constant data checked when the library is compiled: in the order the
// compilation takes them, the argument kind (VXargumentsDefinition.h) with
// its slot numbers, the hidden default some steps read instead of a dialog
// field, the check a constant value or two parents must pass, and the
// readers of their own that some constructions need. Constructions without
// a row read no argument before the name.
#include <array>
#include <cstdint>
#include <span>

#include "commun/BaseType.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// What a step does.
enum class TlecteurEtape : std::uint8_t {
    aucun,                // the end of a row
    argument,             // one argument of the step's kind into slots x, y, z
    controle,             // no argument: the check alone (parent slots x and y equal)
    pointsPonderes,       // the weighted points of a barycentre
    pairesDePoints,       // the whole list: point pairs of lines, rays or segments
    enveloppePolygone,    // points and convex objects of a hull, polygon
    enveloppePolyedre,    // the same, polyhedron
    sommetsPolygone,      // 3 to 40 vertices
    sommetsPolyedre,      // 4 to 40 vertices
    variablesTableau,     // the (variable, decimals) groups of a table of values
    valeursAffectees,     // one value for each object of the parent list
    suite,                // the defining formula of a sequence
    equationPlan,         // a plane equation into formulas 1..5 and values 5..8
    iteration,            // objects to reproduce, to replace, replacements, key
    positionsMemorisees,  // the current values of the objects of the parent list
    affectationAleatoire, // every object of the parent list bounded and free
};

// The check of a step: on the constant value of its formula x, or, for a
// check alone, on its parent slots x and y. A refusal gives the phrase and
// points the dialog at argument `index`.
enum class TsorteControle : std::uint8_t {
    aucun,
    entier,          // an integer from min to max (when constant)
    entierConstant,  // a constant integer from min to max
    intervalle,      // from min to max (when constant)
    nonNul,          // not 0 (when constant)
    positif,         // above 0 (when constant)
    parentsEgaux,    // refused when parent slots x and y hold the same object
};
struct TcontroleEtape {
    TsorteControle sorte = TsorteControle::aucun;
    double min = 0, max = 0;
    TnumeroPhrase phrase = 0;
    std::uint8_t index = 0;
};

// Argument kinds the steps name apart from their readers.
inline constexpr std::uint8_t genreUniteLongueur = 65;  // U: also marks the unit as read
inline constexpr std::uint8_t genreUniteAngle = 79;     // A
inline constexpr std::uint8_t genreTouche = 85;         // K

struct TetapeDefinition {
    TlecteurEtape lecteur = TlecteurEtape::aucun;
    std::uint8_t genre = 0;  // argument kind 1..110
    std::uint8_t x = 0, y = 0, z = 0;
    // A text read by the step as a hidden argument in place of the list's
    // next one: the default keyboard step of a free object.
    const char* cache = nullptr;
    TcontroleEtape controle{};
};

inline constexpr int etapesParConstruction = 8;
struct TligneEtapes {
    TnumeroConstruction premiere, derniere;
    std::array<TetapeDefinition, etapesParConstruction> etapes;
};

// The row of a construction; null when it reads no argument before its name.
const TligneEtapes* etapesDeConstruction(TnumeroConstruction construction);
// Every row, in increasing construction number.
std::span<const TligneEtapes> lignesEtapes();

// The argument kinds that read a formula (x its number, y the value slot of
// its constant) and the one that reads two bounds (formulas x, x + 1).
constexpr bool genreFormule(int k) {
    return k == 63 || k == 74 || k == 76 || k == 78 || k == 80 || k == 84 || k == 94 || k == 109 || k == 110;
}
inline constexpr std::uint8_t genreBornes = 95;

}  // namespace volfig
