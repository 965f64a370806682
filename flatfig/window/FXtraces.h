#pragma once
// What follows a change of objects, and the traces of moving objects.
//
// Traces: in a trace mode (permanent, or on demand) the figure has a trace
// block (FXempreintes): a bitmap of the window size, made here, into which
// each traced object's previous record is stamped when the object is rebuilt,
// and one vector history per traced object, replayed only when the bitmap
// must be re-made at another size.
//
// Changes: after objects changed, only the affected drawing records are
// rebuilt; objects are stored in dependency order (parents have lower
// numbers), so one forward pass closes a set over its dependants.
//
// Parameters: the free objects of a set give and take their parameters as a
// list of numbers (FXensembles.h); setting them here also redraws.
#include <windows.h>

#include <array>
#include <cstdint>

#include "flatfig/model/FXensembles.h"
#include "flatfig/model/FXtype.h"
#include "flatfig/screen/FXdessinTypes.h"
#include "flatfig/screen/FXempreintes.h"

namespace flatfig {

// ------------------------------------------------------------ trace block

// The trace bitmap of a trace block: selected into its memory context for
// its lifetime, both given back when it is destroyed.
struct TbitmapTraces {
    HBITMAP bitmap = nullptr;          // the stamped traces over the background
    HGDIOBJ ancienObjet = nullptr;     // what the context held before the bitmap
    HDC dc = nullptr;                  // memory context holding the bitmap
    std::int32_t largeur = 0, hauteur = 0;  // the size the bitmap was made for

    TbitmapTraces() = default;
    ~TbitmapTraces();
    TbitmapTraces(const TbitmapTraces&) = delete;
    TbitmapTraces& operator=(const TbitmapTraces&) = delete;
};
// The context of the figure's trace bitmap; null without one.
HDC contexteTraces(const TfigureFlatfig& f);
// Paints a traced object's record into the figure's trace bitmap: what the
// screen layer's rebuilds ask before they replace a traced record.
Testampeur& estampeurTraces();

// A new trace block for the figure (an older one is freed first): every
// object gets a current record to stamp later, and the bitmap of the drawing
// size starts as the figure's background.
void creeBlocTraces(TfigureFlatfig& f);
// Frees the block with its histories, bitmap and context; the owner becomes empty.
void libereBlocTraces(TfigureFlatfig& f);
// After a resize: a bitmap of the new size with the background and every
// stored trace replayed; the block stays marked as rebuilding (the resize
// path clears the mark at its end).
void refaitBitmapTraces(TfigureFlatfig& f);

// ------------------------------------------------------------ trace modes

// Permanent traces on, when off and something is selected for trace: the
// trace block is made and the selected objects marked traced.
void entreModeTrace(TfigureFlatfig& f);
// Traces on demand on, when off and something is selected for trace: the
// trace block is made; each request marks the objects to stamp once.
void entreModeTraceALaDemande(TfigureFlatfig& f);
// Both modes off, when either is on: no object stays traced, the trace block
// goes and the figure is rebuilt and repainted.
void quitteModeTrace(TfigureFlatfig& f);
// The selection for trace becomes the parents of a trace command object.
void ensembleTraceDeCommande(TfigureFlatfig& f, int objet);
// The trace part of the window actions a sentence recorded once it had
// switched a trace flag and marked or cleared the traced objects itself
// (appliqueActionsFenetre, FXactionsFenetre.h):
// true for the three trace actions, done; false for any other action.
bool actionTraceFenetre(TfigureFlatfig& f, TactionFenetreFigure action);

// -------------------------------------------------------- dependants

// Rebuilds the records of the objects that move with the mobile (status bit
// 9, or a frame or colour object with it, or a text with values), then the
// block's layout; redessineVariables also repaints.
void redessineObjetsVariables(TfigureFlatfig& f);
void redessineVariables(TfigureFlatfig& f);
// Redraws after the objects of a set changed (their values already current):
// the whole view when a frame object changed or every visible drawable object
// is in the set outside trace modes, else only the affected records.
void redessineEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble);
// Recomputes the objects of a set and their dependants (recalculeEnsemble),
// then redraws what changed; a change of the coordinate system Vovi redraws
// the whole view. Answers 1 (also at once for an empty set).
std::uint8_t metAjourDependants(TfigureFlatfig& f, const TensembleObjets& ensemble);
// The redraw part of metAjourDependants, for a set already recomputed with
// its dependants (recalculeEnsemble): nothing for an empty set.
void redessineDependants(TfigureFlatfig& f, TensembleObjets e);

// Writes the parameters of the set's free objects from the list; then, unless
// the list ran past place 39, recomputes them and their dependants and, with
// redessine, redraws them (metAjourDependants).
void affecteValeursEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble, const TlisteParametres& liste,
                            bool redessine);

}  // namespace flatfig
