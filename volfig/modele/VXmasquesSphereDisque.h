#pragma once
// What a sphere or a filled disc hides in the current view, in the integer
// coordinates of the drawing (space coordinates times the figure's integer
// scale). The preparation keeps in the record what every test of the view
// needs; a point is hidden or not; a segment, given by its origin O and its
// direction D, gets the interval [tmin, tmax] of O + t D that the solid
// hides, which the caller removes from the pieces it draws.
#include "volfig/modele/VXsolides.h"

namespace volfig {

// The direction the picture is drawn along (normaleEcran, towards the
// viewer) and the integer scale of the figure.
void prepareSphereVue(TsolideSphere& s, const TfigureVolfig& f);
// Hidden when behind the plane across the view through the centre and
// within the sphere's outline, or inside the ball (one unit of margin).
bool pointCacheParSphere(const TsolideSphere& s, const TpointEntier& p);
// The part within the shadow cylinder of the outline, its ends in front of
// the centre plane brought back to where the segment enters the ball;
// false when nothing is hidden.
bool cacheSegmentParSphere(const TsolideSphere& s, const Tvecteur& origine, const Tvecteur& direction, double& tmin,
                           double& tmax);

// A disc seen edge-on (within 1e-4) hides nothing.
void prepareDisqueVue(TsolideDisque& s, const TfigureVolfig& f);
bool pointCacheParDisque(const TsolideDisque& s, const TpointEntier& p);
bool cacheSegmentParDisque(const TsolideDisque& s, const Tvecteur& origine, const Tvecteur& direction, double& tmin,
                           double& tmax);

}  // namespace volfig
