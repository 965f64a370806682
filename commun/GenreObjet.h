#pragma once
// The kinds of objects, numbered alike in both engines, which are also the
// value kinds of a compiled formula (1 point, 8 real, 14 vector, 18 relation,
// 35 complex). Each engine makes objects of its own subset of them.
#include <cstdint>

namespace commun {

// Kind of an object, and value kind of a formula (1, 8, 14, 18, 35). The
// plane engine makes no object of 13, 18, 25..34 and above 37; the space
// engine none of 11..13, 18, 19, 21 and above 34.
enum class TgenreObjet : std::uint8_t {
    aucun = 0,  // what a construction number without a row produces
    point = 1,
    segment = 2,
    droite = 3,
    demiDroite = 4,
    cercle = 5,
    arc = 6,
    repere = 7,
    reel = 8,
    fonction = 9,
    uniteLongueur = 10,
    rectangle = 11,
    polygone = 12,
    vecteur = 14,
    transformation = 15,
    courbe = 16,
    affichage = 17,
    relation = 18,  // value kind of a formula that is true or false (1.0 or 0.0); no object has it
    cadre = 19,
    commande = 20,
    demiPlan = 21,
    suite = 22,
    fonction2Variables = 23,
    fonction3Variables = 24,
    polyedreConvexe = 25,  // 25..34: solids, planes and meshes of the space engine
    polygoneConvexe = 26,
    sphere = 27,
    plan = 28,
    cylindre = 29,
    cone = 30,
    patronPolyedre = 31,
    troncCone = 32,
    calotteSpherique = 33,
    maillage = 34,
    complexe = 35,
    fonctionComplexe = 36,  // function of C into C
    suiteComplexe = 37,
};

}  // namespace commun
