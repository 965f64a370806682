#pragma once
// Sets of objects that change together: the closure of a set over its
// dependants, recomputed with the stick-to constraint of free points, and the
// parameters of a set's free objects read and written as one list of numbers,
// in increasing object number. Values only: what is redrawn after a change is
// the window layer's choice (metAjourDependants, FXapresChangement.h).
#include <array>
#include <cstdint>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Object a (any int) is in the set.
bool dansEnsemble(const TensembleObjets& e, int a);

// The object's values follow the visible window (sampled over it): a change
// of the view recomputes it anyway.
bool suitLaFenetre(const TobjetFlatfig& o);

// Recomputes the objects of the set and everything that depends on them, with
// the stick-to constraint of free points, and answers the closed set. When the
// coordinate system Vovi is in the set, the objects that follow the window are
// left out: a new view recomputes them.
TensembleObjets recalculeEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble);

// Every free point (132) stuck to a point g of the set, other than `exclu`,
// goes onto g when it can: the move is kept only when g, recomputed after
// it, is defined and on the point; the point and its dependants, recomputed,
// then join the set.
void colleAuxPoints(TfigureFlatfig& f, TensembleObjets& e, int exclu = 0);

// Recomputes the objects of the set and their dependants, nothing more.
void recalculeAvecDependants(TfigureFlatfig& f, const TensembleObjets& ensemble);

// Parameters of free objects, places 1..40 of a list (slot 0 unused). A list
// stops after the object that takes it past place 39.
inline constexpr int placesParametres = 40;
inline constexpr int dernierePlaceParametres = 39;
using TlisteParametres = std::array<double, placesParametres + 1>;

// Writes the parameters of the set's free objects from the list; false when
// the list ran past place 39 (the objects before that point are written).
bool ecritParametresEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble, const TlisteParametres& liste);
// Reads the same parameters into the list; the count read, 39 when the list
// ran past place 39.
void valeursEnsemble(const TfigureFlatfig& f, const TensembleObjets& ensemble, TlisteParametres& liste,
                     std::uint8_t& nombre);

}  // namespace flatfig
