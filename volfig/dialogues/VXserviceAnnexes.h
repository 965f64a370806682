#pragma once
// The dialogs layer's side of the requests the space window layer records
// (vcl/DemandesAnnexes.h): from its start-up it watches the library's mother
// window, and when messageDemandesAnnexes arrives it takes the queue and
// serves each request in order: the command dialog and the annex windows
// this layer has open, and a close or show-again of the open annex reaches
// that window when it is still the one named (a kind this layer has not
// built is left alone). A request of a kind this library never records
// writes a line to the debugger's output and does nothing else.
#include "vcl/DemandesAnnexes.h"

namespace volfig {

// Serves one request (what the message does for each in the queue); a
// request for a figure the host took away or replaced since is dropped.
void sertDemandeAnnexeVX(const vcl::TdemandeAnnexe& demande);

// Start-up steps: the watch is set once the mother window exists (deferred
// phase); the stop frees the annex windows of this layer, drops the requests
// left and gives the mother window its own procedure back.
void demarreVXserviceAnnexesDiffere();
void arreteVXserviceAnnexes();

}  // namespace volfig
