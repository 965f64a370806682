#pragma once
// The plane library owns the process's shared record: it allocates it at
// start-up with its load values, points its units at it, and hands it to the
// space library and to hosts through FXTableDesVariablesPartagees; it frees
// it at shut-down. The record's layout and protocol are the common layer's
// (commun/BaseType.h).
#include "commun/BaseType.h"

namespace flatfig {

using namespace commun;

// Start-up and shut-down of the owner, run in the library's unit order:
// allocate the record with its load values and point the units at it; at
// shut-down free its texts and the record. The window parts it holds (the
// copied picture) are the window layer's to free first.
void demarreBaseType();
void arreteBaseType();

}  // namespace flatfig
