#pragma once
// Evaluation of objects: the single recompute entry of the engine and the
// forward passes built on it. A figure keeps its objects in dependency order,
// so an object is evaluated from parents already current, and a pass runs by
// increasing object number without ever recursing into parents.
//
// Each object's evaluation runs inside the floating-point guard: a fault
// raised while it computes (invalid operation, division by zero, overflow)
// leaves that object undefined, and a value that is not finite is never left
// on an object marked defined. The passes take the guard once and read the
// fault flags per object, which is what makes a drag step cheap.
//
// Which routine computes which construction is one table, filled by the units
// of each family of constructions (FXcalculPoints, FXcalculLignes,
// FXcalculTransformations, FXcalculNombres). A construction without a row
// computes nothing beyond the propagation of undefinedness.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "commun/BaseType.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Evaluates user object n (9..count; other numbers are left alone) from the
// current values of what it depends on. Afterwards n is either defined with
// current values, or undefined with its reason in `erreur` (421 when
// something it depends on is undefined).
void calculeObjet(TfigureFlatfig& f, int n);

// The first step of every evaluation: clears n's undefined flag, then sets it
// again, with reason 421, when its length unit, a parent or an object its
// formulas read is undefined. Given objects of a prototype's figure are always
// undefined; an imported shared free real keeps the flag the import gave it.
void propageNonValidite(TfigureFlatfig& f, int n);

// Propagation, then the routine of n's construction.
void calculeObjetParConstruction(TfigureFlatfig& f, int n);

// Recomputes, in one forward pass under one guard, object n and every later
// object that depends on one recomputed before it; `recalcules` receives them.
// This is the pass of a drag step after a free object was moved.
void recalculeDependants(TfigureFlatfig& f, int n, TensembleObjets& recalcules);
// The same pass from several objects at once: the user objects of `depart`
// and every later object that depends on one recomputed before it.
void recalculeDependants(TfigureFlatfig& f, const TensembleObjets& depart, TensembleObjets& recalcules);

// Recomputes the objects that follow the view (objetLieALaVue), after the view
// transform changed. A figure with only its built-in objects is left alone.
void recalculeObjetsDependantDeLaFenetre(TfigureFlatfig& f);

// ------------------------------------------- for the construction units

// The routine of a family: computes object n, already found defined by the
// propagation, and stops at the first failing test with its reason.
using RoutineCalcul = void (*)(TfigureFlatfig& f, int n);

// One row of a family's own table.
struct TcalculConstruction {
    TnumeroConstruction construction;
    RoutineCalcul routine;
};

// Runs the row of n's construction in a family's table, sorted by
// construction; nothing when it has no row.
void calculeSelonTable(std::span<const TcalculConstruction> table, TfigureFlatfig& f, int n);

// True when the table lists exactly the family's constructions, in order: the
// family units check their table against the list the dispatch reads.
constexpr bool tableDeLaFamille(std::span<const TcalculConstruction> table,
                                std::span<const TnumeroConstruction> famille) {
    if (table.size() != famille.size()) return false;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].construction != famille[i] || table[i].routine == nullptr) return false;
    return true;
}

// Parent k (from 1) of object n; 0 outside its parents.
std::uint8_t parentNumero(const TfigureFlatfig& f, int n, int k);

// Writes values premier.. of object n; a slice too short leaves n undefined
// (425) and writes nothing. Values that are not finite are caught after the
// routine, for the whole slice.
bool ecritValeursObjet(TfigureFlatfig& f, int n, int premier, std::initializer_list<double> valeurs);

// Runs expression e of n into value k (and k + 1 for a vector); false, with
// n undefined (425), when it fails.
bool evalueExpression(TfigureFlatfig& f, int n, int e, int k, double& valeur);

// An angle of object n in radians: its value is in degrees when n's status
// bit 0 is set.
double angleEnRadians(const TfigureFlatfig& f, int n, double angle);

}  // namespace flatfig
