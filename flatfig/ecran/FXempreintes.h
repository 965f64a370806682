#pragma once
// The trace block's arithmetic: in a trace mode each traced object's previous
// record is stamped when the object is rebuilt, painted into the trace bitmap
// by the layer that owns it and kept here as the newest entry of the object's
// vector history; after a resize every stored pixel follows the new scale.
// The histories are replayed only when the bitmap must be re-made at another
// size.
#include <array>
#include <cstdint>
#include <memory>

#include "flatfig/modele/FXtype.h"
#include "flatfig/ecran/FXdessinTypes.h"

namespace flatfig {

// Histories are kept for objects 9..255.
inline constexpr int premierObjetTrace = nombreObjetsPredefinis + 1;
// The stamp counter stops there; the trace painter throttles its replay on it.
inline constexpr std::uint16_t plafondEmpreintes = 60000;

// The trace bitmap and its memory context: the window layer's, which alone
// makes, sizes and frees them.
struct TbitmapTraces;

// The trace block of a figure in a trace mode: the histories and the stamp
// counter, and the window layer's bitmap handed over with its deleter.
struct TblocTraces {
    PossessionFenetre<TbitmapTraces> bitmap;
    // Set while the bitmap is re-made after a resize: no stamping then, and
    // the trace painter replays the histories instead of copying the bitmap.
    bool enReconstruction = false;
    // The history of each traced object by object number (9..255; slots
    // below 9 unused), null until its first stamp.
    std::array<Ptrace, nombreEntreesObjets> traces;
    std::uint16_t compteurEmpreintes = 0;
};

// The block handed to a figure's window part with its deleter.
PossessionFenetre<TblocTraces> possedeBlocTraces(std::unique_ptr<TblocTraces> bloc);

// What stamping asks of the layer that owns the trace bitmap: the object's
// current record painted there, just before it is replaced. That layer hands
// one to every rebuild.
class Testampeur {
public:
    virtual ~Testampeur() = default;
    virtual void estampe(TfigureFlatfig& f, int objet) = 0;
};

// Before object a's record is replaced: when the figure has a trace block not
// being rebuilt, a record for a and the traced bit, the record is painted
// (estampeur), counted, and kept in a's history (objects 9..255); on demand
// the traced bit then goes, so a request leaves one stamp.
void estampille(TfigureFlatfig& f, int a, Testampeur& estampeur);
// The record's coordinates as the newest stamp of a history of that kind; a
// record of another drawing type than the kind's is not kept.
void ajouteEmpreinte(TtraceObjet& h, TgenreObjet genre, const TdessinObjet& d);

// After a resize: every stored pixel coordinate follows the new base scale
// about the window centre, so a stamp at the old centre is at the new one.
void reechelonneTraces(TfigureFlatfig& f);

}  // namespace flatfig
