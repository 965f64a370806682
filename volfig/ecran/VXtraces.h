#pragma once
// Traces and the isolated plane, on the 3D drawing records. In trace mode
// each traced object's record, as last drawn, is appended to its trace
// before the record is rebuilt, so that the painter can show the path it
// followed. With the isolated plane on, the plane through its three objects
// is recomputed at every rebuild and every record, edge, face and trace
// entry lying in it is marked, so that the painter can set it apart.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

// Appends object n's current record to its trace (the table and the
// buffer made on first need). Nothing for an object without a record, a
// kind without a trace class, or a point shown without a shape.
void ajoutePositionTrace(TfigureVolfig& f, std::uint8_t n);
// Recomputes the isolated plane: planIsoleModifie set when it became
// undefined, defined again or moved (a turned-round equation is the same plane).
void calculePlanIsole(TfigureVolfig& f);
// Marks object n's record (and its edges, faces and bases) against the plane.
void marqueDessinPlanIsole(TfigureVolfig& f, std::uint8_t n);
// Marks every trace entry against the plane.
void marqueTracesPlanIsole(TfigureVolfig& f);
// With the isolated plane on: every drawn object's record, then the traces.
void prepareTraces(TfigureVolfig& f);

}  // namespace volfig
