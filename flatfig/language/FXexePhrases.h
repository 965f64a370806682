#pragma once
// The handlers of the figure language's option, command and query sentences:
// object options (substitute texts, drawing particularities, free-object
// parameters, status bits), figure options (clock, framing, copies, colours,
// menus, import and export), live commands (trace modes, clock, drawing,
// running commands, deletion) and the queries a host asks in query mode.
//
// Each handler takes the figure and the recognised line, leaves its result in
// the line's `erreur` and reports its own errors. The interpreter (FXexeTex)
// calls them through its table `gestionnairesPhrases`; what they ask of the
// windows and of the deletion of objects goes through the seams of Crochets.h.
namespace flatfig {

// How many values of the command being filled by consecutive "Paramètres pour"
// lines are already set; 0 when the next such line starts a command afresh.
extern int compteurParametres;

// Puts every handler of this unit into the interpreter's table. The entries
// of the renaming and assignment sentences (2256..2259) are not touched: their
// own unit registers them.
void enregistreGestionnairesPhrases();

// Load-time state of the unit, then the registration.
void demarreFXexePhrases();

}  // namespace flatfig
