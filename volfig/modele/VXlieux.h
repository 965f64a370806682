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

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXtype.h"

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

// Surface locus n into its mesh record m (VXmaillages.h): parents the first
// driver, the second driver and the traced point; formulas 1 and 2 the grid
// sizes nu and nv (values 1, 2). Either driver undefined: 456; a size not
// within 1e-6 of an integer in 1..10000, nu x nv above 10000 or equal to 1:
// 435; the point independent of a driver: 455. Point k of the sweep is node
// k of the record, undefined where the traced point is.
void calculeLieuSurfaceDans(TfigureVolfig& f, std::uint8_t n, TmaillageLieu& m,
                            RoutineCalcul recalcule = calculeObjet);

// Surface locus n into the record of its slot in the figure's mesh table;
// not computable (425) when the slot holds no record of kind 219.
void calculeLieuSurface(TfigureVolfig& f, std::uint8_t n);

}  // namespace volfig
