#pragma once
// What the mouse does on a space figure: a left press grabs the free point
// nearest the cursor (or a side of the printing frame, the edge of the text
// band, a display) and each move drags it along its own constraint, turned
// back from the cursor through the camera; a right press turns the view or
// pans it. The drag state lives in the figure's window part while a button
// operation runs.
#include "commun/Messages.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

void enfonceBoutonGauche(TfigureVolfig& f, const commun::TMessageFigure& m);
void relacheBoutonGauche(TfigureVolfig& f, const commun::TMessageFigure& m);
void enfonceBoutonDroit(TfigureVolfig& f, const commun::TMessageFigure& m);
void deplaceSouris(TfigureVolfig& f, const commun::TMessageFigure& m);
// The end of every operation (and the right button's release): the mobile
// of before the press back, the capture released, the state freed.
void termineGlissement(TfigureVolfig& f);
// A button operation runs.
bool glissementEnCours(const TfigureVolfig& f);

}  // namespace volfig
