#pragma once
// The traces of moving objects: in a trace mode (permanent, or on demand)
// the figure has a trace block (FXempreintes) with its bitmap
// (FXbitmapTraces), into which each traced object's previous record is
// stamped when the object is rebuilt; the vector history of each traced
// object is replayed only when the bitmap must be re-made at another size.
// This unit makes and frees the block and stamps; the trace modes that ask
// for it are FXmodesTrace's.
#include "flatfig/modele/FXtype.h"
#include "flatfig/ecran/FXempreintes.h"

namespace flatfig {

// Paints a traced object's record into the figure's trace bitmap: what the
// screen layer's rebuilds ask before they replace a traced record.
Testampeur& estampeurTraces();

// A new trace block for the figure, in place of none: its bitmap of the
// drawing size starts as the figure's background. The records to stamp
// later are the caller's to build first.
void nouveauBlocTraces(TfigureFlatfig& f);
// Frees the block with its histories, bitmap and context; the owner becomes empty.
void libereBlocTraces(TfigureFlatfig& f);

}  // namespace flatfig
