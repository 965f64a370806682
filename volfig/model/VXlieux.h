#pragma once
// Loci: the point locus (construction 37) moves its driver, a free object,
// through its whole range, recomputes the objects between the driver and
// the traced point at each sample and stores the traced point in the
// locus's work cells (VXechantillons.h), joined into runs; the surface
// locus (219) moves two drivers over a grid and stores the traced point's
// coordinates in its mesh record. Both leave the drivers and the objects
// they recompute exactly as they found them. A failure is data: the
// locus's undefined flag and error phrase.
#include <array>
#include <cstdint>
#include <vector>

#include "volfig/model/VXcalculObjet.h"
#include "volfig/model/VXtype.h"

namespace volfig {

inline constexpr TnumeroPhrase phraseCourbeSansPoint = 426;    // "La courbe n'a aucun point."
inline constexpr TnumeroPhrase phraseNombrePointsLieu = 435;   // "Nombre de points incorrect."
inline constexpr TnumeroPhrase phraseLieuIndependant = 455;    // "L'objet qui decrit le lieu est\rindependant du pilote."
inline constexpr TnumeroPhrase phrasePiloteNonValide = 456;    // "Le pilote est non valide."

// 1 while point loci of a prototype's inner figure may skip their joining
// tests; the prototype path sets it from the style of the locus it makes.
extern std::uint8_t interrupteurJonctionLieu;

// The objects to recompute when `pilote` moves so that `point` follows:
// those after the driver that both depend on it and lead to the point, in
// increasing number. `independant` is set, and the list left empty, when the
// point does not depend on the driver.
void objetsEntrePiloteEtPoint(const TfigureVolfig& f, std::uint8_t pilote, std::uint8_t point, bool& independant,
                              std::vector<std::uint8_t>& liste);

// Point locus n: its first parent the traced point M, its second the driver
// D, formula 1 its number of samples N (value 1); value 2 gets the number of
// stored points. A hidden locus keeps its points. D undefined: 456; M
// independent of D: 455; N not an integer in 2..1000 (or beyond the locus's
// work cells): 435; no point stored: 426. `recalcule` recomputes one object
// at each sample (calculeObjet; another routine stands in for it in tests).
void calculeLieuPoint(TfigureVolfig& f, std::uint8_t n, RoutineCalcul recalcule = calculeObjet);

// ------------------------------------------------------- surface locus

inline constexpr int capaciteNoeudsLieu = 10000;
inline constexpr int capaciteListeLieu = 250;

// The mesh record of a surface locus. Its first fields are those of a
// graph's mesh record, so that both are drawn alike; point k (from 1) is
// element k - 1 of the arrays.
struct TmaillageLieu {
    std::uint8_t genre = 219;
    std::int32_t nu = 0, nv = 0;
    std::uint8_t pilotesEchanges = 0;  // the first parent had the higher number
    std::uint8_t courbe = 0;           // nu or nv is 1
    std::int32_t nombreNoeudsGraphe = 0;
    std::array<float, capaciteNoeudsLieu> x{}, y{}, z{};
    std::array<std::uint8_t, capaciteNoeudsLieu> indefinis{};  // coordinates not written there
    std::uint8_t pilote1 = 0, pilote2 = 0, point = 0;          // pilote1 < pilote2
    TensembleObjets brouillon, descendants, ascendants, ensemble1, ensemble2;
    std::array<std::uint8_t, capaciteListeLieu> liste1{}, liste2{};  // S1 and S2, increasing
    std::uint8_t longueurListe2 = 0, longueurListe1 = 0;
    std::uint16_t positionParametre1 = 0, positionParametre2 = 0;
    std::uint16_t positionX = 0, positionY = 0, positionZ = 0;
    double parametreSauve1 = 0, parametreSauve2 = 0;
    double pas1 = 0, pas2 = 0;
    std::int32_t compteurPoints = 0;  // nu x nv + 1 once swept
};

// Surface locus n into its mesh record m: parents the first driver, the
// second driver and the traced point; formulas 1 and 2 the grid sizes nu
// and nv (values 1, 2). Either driver undefined: 456; a size not within
// 1e-6 of an integer in 1..10000, nu x nv above 10000 or equal to 1: 435;
// the point independent of a driver: 455.
void calculeLieuSurfaceDans(TfigureVolfig& f, std::uint8_t n, TmaillageLieu& m,
                            RoutineCalcul recalcule = calculeObjet);

// Surface locus n in its figure. Its mesh record lives in the figure's mesh
// table, which this library does not hold yet: an undefined driver gives
// 456, and otherwise the locus is not computable (425) until it does.
void calculeLieuSurface(TfigureVolfig& f, std::uint8_t n);

}  // namespace volfig
