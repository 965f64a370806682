#pragma once
// How an annex window of this layer is opened as the one annex window of
// all figures, and how it is freed (vcl/AnnexeUnique.h); and how its close
// box hands the close to the mother window.
#include <windows.h>

#include <memory>
#include <utility>

#include "commun/BaseType.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtype.h"
#include "vcl/AnnexeUnique.h"

namespace flatfig {

using namespace commun;

using vcl::libereFenetreAnnexe;

// The close box of an annex window that the mother window closes: true
// (the close stops there) once the mother window is asked to close it;
// false while the engine itself closes it, so that the close goes on.
inline bool fermetureParLaMere(HWND fenetre) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
    if (partage != nullptr) demandeFermetureAnnexe(*partage, fenetre);
    return true;
}

// Opens the unit's annex window of kind `genre` for figure f: when the
// figure's annex window is open already it is only shown again; otherwise
// the one open (of any figure) goes, and the window `fabrique` makes and
// initialises (null when it could not) becomes the registered annex.
template <typename Fenetre, typename Fabrique>
void ouvreFenetreAnnexe(std::unique_ptr<Fenetre>& instance, const TfigureFlatfig& f, TgenreAnnexe genre,
                        Fabrique fabrique) {
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(f), f.numeroFigure)) return;
    libereFenetreAnnexe(instance);
    std::unique_ptr<Fenetre> fenetre = fabrique();
    if (fenetre == nullptr) return;
    if (partage != nullptr) {
        partage->genreAnnexe = genre;
        partage->fenetreAnnexe = fenetre->handle();
    }
    instance = std::move(fenetre);
}

}  // namespace flatfig
