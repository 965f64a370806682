#pragma once
// Shared variables: the free reals of all open figures, of both engines, that
// bear the same name are one variable of the shared record. Each sharing
// figure registers the list of its free reals in one of the record's 100
// slots; every registration and unregistration rebuilds the table by name. A
// figure that changes a shared value publishes it, and every other figure
// whose list holds the name is woken with 0x81A to take it over.
//
// Capacities: 50 entries per list (further free reals of a figure are not
// shared), 100 lists (a registration beyond them is refused and the figure
// shares nothing until it registers again), 250 variables (an entry whose
// name finds no room keeps index 0 and shares nothing).
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

// Drops the figure's registration, builds the list of its free reals and
// registers it; a figure without free reals, or whose registration is
// refused, keeps no list.
void inscritVariablesFigure(TfigureFlatfig& f);
// Unregisters the figure's list, frees it and clears the figure's pointer.
void desinscritVariablesFigure(TfigureFlatfig& f);

// Puts the list in the first free slot (stored in its `emplacement` and in
// `dernierInscrit`) and rebuilds the table; false, with nothing changed, for
// no list, an empty list or no free slot.
bool inscritListe(TtableDesVariablesPartagees& partage, TlisteVariablesPartagees* liste);
// Empties slot 1..100 and rebuilds the table; any other slot does nothing.
void desinscritEmplacement(TtableDesVariablesPartagees& partage, std::int32_t emplacement);

// Rebuilds the table from the registered lists, slot by slot: a name already
// met gives its entry the table's value, a new name adds a variable. When the
// table grew, the current values are gathered (actualiseVariablesPartagees).
void fusionneVariablesPartagees(TtableDesVariablesPartagees& partage);
// Gathers the values of every figure of both engines (the space engine's
// through 0x81B) and hands what changed to the registered lists.
void actualiseVariablesPartagees(TtableDesVariablesPartagees& partage);
// The plane part of the gathering: every figure of this library but the one
// registered last writes its objects that bear a shared name into the table.
void relitVariablesPartagees(TtableDesVariablesPartagees& partage);

// After the figure changed its objects (a drag, a command, the clock): when it
// exports and some list is registered, its objects that bear a shared name
// update the table, and the other figures are told of what changed.
void publieVariablesPartagees(TfigureFlatfig& f);
// What the figure does on 0x81A: the objects marked in its list take their
// entry's undefined flag, and value when defined; they and their dependants
// are recomputed (`recalcules` receives them, for the redraw) and the marks
// are cleared.
void integreValeursImportees(TfigureFlatfig& f, TensembleObjets& recalcules);

// The import switch of the figure's options: turned on, the figure's free
// reals are registered; turned off, unregistered. False when it was already
// in that state (nothing done; the menus need no update).
bool activeImportation(TfigureFlatfig& f);
bool desactiveImportation(TfigureFlatfig& f);

}  // namespace flatfig
