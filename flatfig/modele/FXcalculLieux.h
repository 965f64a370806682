#pragma once
// Evaluation of the objects computed by running other objects again: a locus
// (construction 37), whose points come from moving its pilot through its
// range and recomputing the traced point each time, and an object made by a
// prototype, whose value comes from running the prototype's private figure
// with the object's arguments as its given objects. Both leave the figure as
// they found it, except for the object itself.
#include <array>
#include <cstdint>

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// 1 outside the recompute of a prototype's private figure. While a locus made
// by a prototype runs that figure, it is 0 when the made locus joins its
// points, and the private loci then analyse their continuity whatever their
// own style. Shared by all figures; changed only inside one evaluation.
extern std::uint8_t continuiteLieuPermise;

// Start-up of the unit, run in the library's unit order.
void demarreFXcalculLieux();

// The constructions calculeLieu computes (the dispatch runs the propagation first).
inline constexpr TnumeroConstruction constructionsLieux[] = {constructions::lieu};

// The objects a locus recomputes for each position of its pilot p: those
// after p, up to the traced point m (last), that depend on p and lead to m,
// in increasing order. `independant` is set, with an empty list, when m does
// not depend on p.
void objetsEntrePiloteEtPoint(const TfigureFlatfig& f, int p, int m, std::array<std::uint8_t, 256>& liste,
                              int& nombre, bool& independant);

// Locus n, found defined by the propagation: samples its traced point over
// the pilot's range into its work cells (value 2 the number stored), with the
// break bit on the first point of each stroke, and puts the pilot and what it
// moved back as they were. Undefined with 456 (pilot undefined), 455 (point
// independent of the pilot), 435 (number of samples not a whole 2..1500) or
// 426 (no point). Nothing is done while the locus is hidden.
void calculeLieu(TfigureFlatfig& f, int n);

// Object n made by a prototype: its arguments are copied into the given
// objects of the prototype's private figure, that figure is recomputed, and
// the produced object's values, cells, function record, colour and validity
// come back to n. A prototype whose result is a function of dummy variables
// gives n a function record that runs a copy of the private figure.
void calculeObjetPrototype(TfigureFlatfig& f, int n);

// The colour of object n from the numeric objects that drive its red, green
// and blue: each must be defined with a value in [-0.1, 255.1], taken to the
// nearest integer; otherwise the colour-undefined style bit is set and the
// bytes not reached are left. Nothing for an undriven colour, nor for an
// object made by a prototype whose objects take the produced object's colour.
void calculeCouleurVariable(TfigureFlatfig& f, int n);

}  // namespace flatfig
