#pragma once
// The annex windows of this layer: opened as the one annex window of all
// figures, freed and closed through the mother window as the forms layer
// does it (vcl/Annexe.h), the owner being the figure's window.
#include <windows.h>

#include <memory>

#include "commun/BaseType.h"
#include "flatfig/modele/FXtype.h"
#include "vcl/Annexe.h"

namespace flatfig {

using namespace commun;
using vcl::fermetureParLaMere;
using vcl::libereFenetreAnnexe;

template <typename Fenetre, typename Fabrique>
void ouvreFenetreAnnexe(std::unique_ptr<Fenetre>& instance, const TfigureFlatfig& f, TgenreAnnexe genre,
                        Fabrique fabrique) {
    vcl::ouvreFenetreAnnexe(instance, fenetreFigure(f), f.numeroFigure, genre, fabrique);
}

}  // namespace flatfig
