#pragma once
// The space dialogs layer's side of the requests the space window layer
// records (VXdemandesAnnexes.h): from its start-up it watches the space
// mother window, and when the message arrives it takes the queue and serves
// each request in order. A request for a window this library does not have
// writes a line naming the entry to the debugger's output and does nothing
// else.
#include "volfig/fenetre/VXdemandesAnnexes.h"

namespace volfig {

void sertDemandeAnnexeVX(const TdemandeAnnexeVX& demande);

// Start-up steps: the watch is set once the mother window exists (deferred
// phase); the stop frees the annex windows of this layer and drops the
// requests left.
void demarreVXserviceAnnexesDiffere();
void arreteVXserviceAnnexes();

}  // namespace volfig
