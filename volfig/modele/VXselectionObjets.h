#pragma once
// Which objects of a space figure may answer a selection request: the
// request kinds 0..112 of the dialogs, the reminders, the styles palette and
// the picking on the figure, turned into sets of object numbers, and the
// request kinds of the selection commands and of the style codes.
#include <cstdint>

#include "commun/baseProc.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

using TgenreDemande = std::uint16_t;

// The objects eligible for the request kind; `saisie` when the request is
// answered by a click on the figure.
void objetsSelectionnables(const TfigureVolfig& f, TgenreDemande genre, bool saisie, commun::TensembleObjets& ensemble);
// No object answers the request (kind taken modulo 256).
bool ensembleSelectionVide(const TfigureVolfig& f, TgenreDemande genre);
TgenreDemande genreDemandeSelonCommande(int commande);
TgenreDemande genreDemandeSelonStyle(int style);

}  // namespace volfig
