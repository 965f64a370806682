#pragma once
// How an annex window of this layer is opened as the one annex window of
// all figures; how it is freed and how its close box hands the close to the
// mother window are the forms layer's (vcl/Annexe.h).
#include <windows.h>

#include <memory>

#include "commun/BaseType.h"
#include "vcl/Annexe.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;

using vcl::fermetureParLaMere;
using vcl::libereFenetreAnnexe;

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
    vcl::publieAnnexe(genre, fenetre->handle());
    instance = std::move(fenetre);
}

}  // namespace flatfig
