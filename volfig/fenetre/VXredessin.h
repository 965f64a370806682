#pragma once
// Bringing the drawing of a space figure up to date after a change: the
// full rebuild, the update after free objects moved (their dependants, the
// points stuck to other points, only what changed rebuilt), the parameters
// of a set of free objects written and read, the window and the displays
// area resized, the double frame dragged, the display toggles and the trace
// modes. Each ends with the repaint its callers rely on.
#include <cstdint>
#include <vector>

#include "commun/ConventionAppel.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// At most this many parameter values go through a set (1..39).
inline constexpr int nombreMaxValeursEnsemble = 39;

void recalculeEtRedessineFigure(TfigureVolfig& f);
// After objects were moved and recomputed by the caller (the marked
// dependants of the mobile). Every object's screen data is rebuilt when the
// isolated plane moved or an opaque surface changed.
void redessineObjetsModifies(TfigureVolfig& f);
// The same for the objects of the set, moved and recomputed by the caller.
void redessineMouvement(TfigureVolfig& f, const TensembleObjets& ensemble);
// Each free point in space (but `sauf`) stuck to a defined point of the set
// and not on it is put on it; when its own constraint lets it stay there
// it joins the set with its dependants, recomputed; otherwise it and they
// are put back.
void colleAuxPointsDeplaces(TfigureVolfig& f, TensembleObjets& ensemble, std::uint8_t sauf);
// The full update after the free objects of the set moved; 1 for an empty
// set (nothing done), else 0.
int metAjourDependants(TfigureVolfig& f, TensembleObjets ensemble);
// Writes the parameters of the free objects of the set from the values, in
// increasing object number; refused whole (false, nothing written) when
// they need more than 39 values or more than given. With the flag the full
// update follows, else the dependants are recomputed without a redraw.
bool affecteValeursEnsemble(TfigureVolfig& f, const TensembleObjets& ensemble, const std::vector<double>& valeurs,
                            bool miseAJourComplete);
// The same parameters read; at most 39.
std::vector<double> valeursEnsemble(const TfigureVolfig& f, const TensembleObjets& ensemble);

// The figure fitted to its window's size and repainted. In the permanent
// trace mode the 3D records are kept (rebuilding them would add a trace
// item per traced object): only the screen data are projected again.
void fenetreRedimensionnee(TfigureVolfig& f);
void fixeHauteurAffichages(TfigureVolfig& f, std::int32_t hauteur);
void deplaceAffichage(TfigureVolfig& f, int objet, std::int32_t x, std::int32_t y);
// Side 1 top, 2 left, 3 bottom, 4 right.
void redimensionneDoubleCadre(TfigureVolfig& f, std::int32_t x, std::int32_t y, int cote);
bool basculeNomsPoints(TfigureVolfig& f);
int basculeAffichageRepere(TfigureVolfig& f);
void basculeGrandsCaracteres(TfigureVolfig& f);
void marqueObjetsTraces(TfigureVolfig& f);
// An empty trace table (the selected objects marked traced with the
// flag), once a trace mode was set; the traces dropped, the traced marks
// cleared and the figure repainted once both were cleared.
void demarreTraces(TfigureVolfig& f, bool marquer);
void arreteTraces(TfigureVolfig& f);
void entreModeTrace(TfigureVolfig& f);
void entreModeTraceALaDemande(TfigureVolfig& f);
void quitteModeTrace(TfigureVolfig& f);

}  // namespace volfig

extern "C" {
void FX_STDCALL VXRedessineBrutal(std::int16_t numeroFigure);
}
