#pragma once
// The dialogs layer's side of the requests the window layer records
// (FXdemandesAnnexes.h): from its start-up it watches the library's mother
// window, and when messageDemandesAnnexes arrives it takes the queue and
// serves each request in order. The menu filter, the command dialog (which
// also takes the focus to a field), the reminders window, the reminders
// chooser, the styles palette, the comment window and the comment editor
// open their windows; a close or a
// show-again of the open annex reaches that window when it is still the
// one named. A request for a window this library does not have writes a
// line naming the entry to the debugger's output and does nothing else.
#include "flatfig/fenetre/FXdemandesAnnexes.h"

namespace flatfig {

// Serves one request (what the message does for each in the queue); a
// request for a figure the host took away or replaced since is dropped.
void sertDemandeAnnexe(const TdemandeAnnexe& demande);

// Start-up steps: the watch is set once the mother window exists (deferred
// phase); the stop frees the annex windows of this layer, drops the requests
// left and gives the mother window its own procedure back.
void demarreFXserviceAnnexesDiffere();
void arreteFXserviceAnnexes();

}  // namespace flatfig
