#pragma once
// How an annex window of this layer is freed: its owner taken out of the
// unit's global first (the window's own messages while it goes find no
// instance), the window hidden and detached from the host, then destroyed
// while the shared record says the engine closes it (its close box then
// asks nothing).
#include <windows.h>

#include <memory>
#include <utility>

#include "commun/BaseType.h"
#include "commun/ValeurProvisoire.h"

namespace flatfig {

template <typename Fenetre>
void libereFenetreAnnexe(std::unique_ptr<Fenetre>& instance) {
    if (instance == nullptr) return;
    std::unique_ptr<Fenetre> partante = std::move(instance);
    ShowWindow(partante->handle(), SW_HIDE);
    SetParent(partante->handle(), nullptr);
    TtableDesVariablesPartagees* partage = tablePartagee();
    bool sansPartage = false;
    const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage, true);
    partante.reset();
}

}  // namespace flatfig
