#pragma once
// How the one annex window of all figures is freed, for either engine: its
// owner taken out of the unit's global first (the window's own messages
// while it goes find no instance), the window hidden and detached from the
// host, then destroyed while the shared record says the engine closes it
// (its close box then asks nothing); how an opened one is published; and
// how its close box hands the close to the mother window.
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

// The close box of an annex window that the mother window closes: true
// (the close stops there) once the mother window is asked to close it;
// false while the engine itself closes it, so that the close goes on.
inline bool fermetureParLaMere(HWND fenetre) {
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
    if (partage != nullptr) commun::demandeFermetureAnnexe(*partage, fenetre);
    return true;
}

}  // namespace vcl
