#pragma once
// How an engine's annex window is opened as the one annex window of all
// figures of both libraries, and how it is freed: its owner taken out of the
// unit's global first (the window's own messages while it goes find no
// instance), the window hidden and detached from the host, then destroyed
// while the shared record says the engine closes it (its close box then asks
// nothing); how an opened one is published; and how its close box hands the
// close to the mother window.
#include <windows.h>

#include <cstdint>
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

// WM_CLOSE of such a window: true, handled, when the close stops there.
inline bool fermeturePriseParLaMere(HWND fenetre, LRESULT& resultat) {
    if (!fermetureParLaMere(fenetre)) return false;
    resultat = 0;
    return true;
}

// Opens the unit's annex window of kind `genre` for the figure of that
// number whose dialogs `proprietaire` owns: when the figure's annex window
// is open already it is only shown again; otherwise the one open (of any
// figure) goes, and the window `fabrique` makes and initialises (null when it
// could not) becomes the registered annex.
template <typename Fenetre, typename Fabrique>
void ouvreFenetreAnnexe(std::unique_ptr<Fenetre>& instance, HWND proprietaire, std::int32_t numeroFigure,
                        commun::TgenreAnnexe genre, Fabrique fabrique) {
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage != nullptr && !commun::inscritAnnexe(*partage, proprietaire, numeroFigure)) return;
    libereFenetreAnnexe(instance);
    std::unique_ptr<Fenetre> fenetre = fabrique();
    if (fenetre == nullptr) return;
    publieAnnexe(genre, fenetre->handle());
    instance = std::move(fenetre);
}

}  // namespace vcl
