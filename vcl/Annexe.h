#pragma once
// How an engine's annex window is opened as the one annex window of all
// figures of both libraries, and how it is freed: its owner taken out of the
// unit's global first (the window's own messages while it goes find no
// instance), the window hidden and detached from the host, then kept until
// the outermost call into the library returns (commun::libereApresAppels):
// any message loop may serve its close, a box's opened from the window's
// own handler among them, and that handler goes on with the window once
// the box returns. It is destroyed while the shared record says the engine
// closes it (its close box then asks nothing). Also: how an opened one is
// published, and how its close box hands the close to the mother window.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "commun/ValeurProvisoire.h"

namespace vcl {

// An annex window on its way out, hidden and detached; its window and
// object go with it.
template <typename Fenetre>
class AnnexePartante {
public:
    explicit AnnexePartante(std::unique_ptr<Fenetre> fenetre) : fenetre_(std::move(fenetre)) {}
    ~AnnexePartante() {
        commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        bool sansPartage = false;
        const ValeurProvisoire fermeture(partage != nullptr ? partage->fermetureAnnexeEnCours : sansPartage, true);
        fenetre_.reset();
    }
    AnnexePartante(const AnnexePartante&) = delete;
    AnnexePartante& operator=(const AnnexePartante&) = delete;

private:
    std::unique_ptr<Fenetre> fenetre_;
};

template <typename Fenetre>
void libereFenetreAnnexe(std::unique_ptr<Fenetre>& instance) {
    if (instance == nullptr) return;
    std::unique_ptr<Fenetre> partante = std::move(instance);
    // A window the host already destroyed with its own (the annex's parent)
    // has no handle left.
    if (const HWND fenetre = partante->handle(); fenetre != nullptr) {
        ShowWindow(fenetre, SW_HIDE);
        SetParent(fenetre, nullptr);
    }
    commun::libereApresAppels(std::make_unique<AnnexePartante<Fenetre>>(std::move(partante)));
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
