#pragma once
// The handlers of the figure language's option, command and query sentences:
// object options (substitute texts, drawing particularities, free-object
// parameters, status bits), figure options (clock, framing, copies, colours,
// menus, import and export), live commands (trace modes, clock, drawing,
// running commands, deletion) and the queries a host asks in query mode.
//
// Each handler takes the figure and the recognised line, leaves its result in
// the line's `erreur` and reports its own errors. The interpreter (FXexeTex)
// finds them in this unit's table (gestionnaireDePhrase), which also holds
// the renaming and assignment sentences of FXappliqueDialogue; the handlers
// themselves stand by theme in the FXreglages units (FXreglagesGestionnaires.h). What they ask
// of the window layer, which stands above, is recorded in the figure's window
// state (demandeActionFenetre, FXtype.h) for that layer to apply once the
// core hands back.
#include "flatfig/catalogues/FXreconnaissance.h"

namespace flatfig {

struct TfigureFlatfig;

// A phrase handler: acts on the figure, leaves its result in ligne.erreur
// (0 when all went well) and reports its own errors. Queries write their
// answer into f.fenetre.tamponReponse.
using TgestionnairePhrase = void (*)(TfigureFlatfig& f, TphraseAnalysee& ligne);

// How many values of the command being filled by consecutive "Paramètres pour"
// lines are already set; 0 when the next such line starts a command afresh.
extern int compteurParametres;

// The handler of an option, command, start-up or query phrase; null for a
// phrase that has none (a construction, a test line, a signal).
TgestionnairePhrase gestionnaireDePhrase(TnumeroPhrase phrase);

// Load-time state of the unit.
void demarreFXexePhrases();

}  // namespace flatfig
