#pragma once
// How the one annex window of all figures is freed, in both engines: its
// owner taken out of the unit's global first (the window's own messages
// while it goes find no instance), the window hidden and detached from the
// host, then destroyed while the shared record says the engine closes it
// (its close box then asks nothing); and how an opened one is published.
#include <windows.h>

#include <memory>
#include <utility>

#include "commun/BaseType.h"
#include "commun/ValeurProvisoire.h"

namespace vcl {

template <typename Fenetre>
void libereFenetreAnnexe(std::unique_ptr<Fenetre>& instance) {
    if (instance == nullptr) return;
    std::unique_ptr<Fenetre> partante = std::move(instance);
    ShowWindow(partante->handle(), SW_HIDE);
    SetParent(partante->handle(), nullptr);
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    bool sansPartage = false;
    const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage, true);
    partante.reset();
}

// The window published in the shared record as the open annex window of that kind.
inline void publieAnnexe(commun::TgenreAnnexe genre, HWND fenetre) {
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr) {
        partage->genreAnnexe = genre;
        partage->fenetreAnnexe = fenetre;
    }
}

}  // namespace vcl
