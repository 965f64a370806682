#pragma once
// What a spherical cap hides in the current view, in the integer
// coordinates of the drawing (space coordinates times the figure's integer
// scale). The cap is convex, so the points it hides are those whose ray
// towards the viewer meets it, and the hidden part of a segment is a single
// interval, found exactly. The cap is shrunk by one integer unit (its
// radius and its base plane), so that what lies on its surface is hidden
// only by the part of the cap in front of it.
#include "volfig/modele/VXsolides.h"

namespace volfig {

// The direction the picture is drawn along (normaleEcran, towards the
// viewer) and the integer scale of the figure.
void prepareCalotteVue(TsolideCalotte& s, const TfigureVolfig& f);
bool pointCacheParCalotte(const TsolideCalotte& s, const TpointEntier& p);
// A point of the cap's sphere that the cap shows: on the cap's side of the
// base plane (within half a unit) and not hidden by the cap itself.
bool pointVisibleSurCalotte(const TsolideCalotte& s, const TpointEntier& p);
// The interval [tmin, tmax] of origine + t direction that the cap hides,
// within [0, 1]; false when nothing is hidden. A segment seen end-on (its
// direction within a thousandth of a unit of the view) hides nothing here.
bool cacheSegmentParCalotte(const TsolideCalotte& s, const Tvecteur& origine, const Tvecteur& direction, double& tmin,
                            double& tmax);

}  // namespace volfig
