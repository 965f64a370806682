#pragma once
// The predicates of property tests, one per test code: each reads the
// figure's current values for the objects and constants of an argument block
// (FXTest) and writes its verdict into the result record, never changing,
// recomputing or reporting anything. Comparisons use fixed tolerances in the
// exact mode (precisionTest 0) and tolerances proportional to the precision
// otherwise, distances divided by the figure's scale.
//
// Undefined arguments are not errors: the verdict then holds (verifie) with
// indetermine set, and only a defined argument that fails brings verifie back
// to 0. The equality predicates also set indefiniCompare when some but not all
// of the compared objects are undefined, with rangIndefini the position of the
// first undefined one (255: the interval or index range of codes 65 and 66
// cannot be used, verifie then left as the caller preset it).
#include "flatfig/proprietes/FXTest.h"

namespace flatfig {

// Points (slots 1..n-2), then a line: its object and 0, or two points.
void testePointsSurDroite(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Points, then the two end points of a segment.
void testePointsSurSegment(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Points, then a ray: its object and 0, or its origin and a point.
void testePointsSurDemiDroite(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Points, then a circle (one slot).
void testePointsSurCercle(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Points, then an arc (one slot), which runs counterclockwise.
void testePointsSurArc(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Points, all at the place of the last defined one.
void testePointsConfondus(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Lines as slot pairs: all parallel to the last defined one.
void testeDroitesParalleles(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Lines as slot pairs: every one before the last orthogonal to the last; a
// single line is compared with itself, and is not.
void testeDroitesOrthogonales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeDroitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeDemiDroitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Segments as end-point pairs, in the same or the crossed order.
void testeSegmentsEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeCerclesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeArcsEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeVecteursEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Two polygons with the same vertices on screen, cyclically, in either direction.
void testePolygonesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeRectanglesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeDemiPlansEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeTransformationsEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Two numbers; a slot of 255 stands for the constant of its rank.
void testeReelsEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// a <= b, without tolerance.
void testeOrdre(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Two functions, then bounds a, b and a sample count N (0..500), each a
// number object or, for a slot of 255, constant 1, 2 or 3.
void testeFonctionsEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
// Two sequences, then two indices (objects, or constants 1 and 2), each
// within 0.1 of a whole number at least 0.
void testeSuitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeUnitesEgales(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);
void testeReperesEgaux(const TfigureFlatfig& f, const TargumentsTest& a, TresultatTest& r);

// Whether the angle (degrees, 0..360) lies on the arc from `debut` to `fin`
// counterclockwise, the ends taken within 1e-4 degree.
bool angleDansArc(double angle, double debut, double fin);

}  // namespace flatfig
