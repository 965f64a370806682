/*
 * Drives a point dragged with the mouse: finding what lies under the cursor, turning the cursor
 * into the parameters of the point's construction, and applying them to the figure.
 * preparationGlissement gathers the geometry of the carrier, so that parametresSelonCurseur needs
 * only that record and the cursor's world position. pasGlissement then writes the parameters into
 * the point held in objetPiloteClavier, recomputes what follows, and tells the caller what
 * changed. The hit tests work in pixels, the parameters in world units.
 */
#include "flatfig/ecran/FXglissement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdessinTypes.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr double pi = std::numbers::pi;

// Below this radius the cursor's angle around a centre means nothing.
constexpr double rayonMinimal = 1e-10;

// A press grabs a point less than this many pixels away.
constexpr double rayonSaisie = 5;
// Two candidates closer than this on screen are not told apart by distance.
constexpr double ecartCandidats = 4;
// A segment or arc shorter than this on screen cannot carry a drag.
constexpr double longueurPorteuseMinimale = 10;

bool pointLibreDansRepere(TnumeroConstruction c) { return c == 2; }
// These four constructions share one computation along the carrier and differ only in how the
// result is limited or rounded.
bool surDroitePortee(TnumeroConstruction c) { return c == 1 || c == 3 || c == 4 || c == 5; }

// The cursor's angle around the centre in -pi..pi; false on the centre.
bool angleAutour(const TpreparationGlissement& g, double X, double Y, double& angle) {
    const double dx = X - g.centreX, dy = Y - g.centreY;
    const double r = std::hypot(dx, dy);
    // Written as a negation so that a radius that is not a number is refused as well.
    if (!(r >= rayonMinimal)) return false;
    // Rounding can push the quotient slightly past 1, where acos has no value. acos covers only
    // the upper half turn; the sign of dy gives the lower one.
    angle = std::acos(std::clamp(dx / r, -1.0, 1.0));
    if (dy < 0) angle = -angle;
    return true;
}

double pixelDistance(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

// The carrier of a point on a segment or an arc is long enough on screen.
bool porteuseSaisissable(const TfigureFlatfig& f, int a) {
    // Only constructions 3 and 7 are tested; any other point passes.
    const TnumeroConstruction c = f.objets[a].construction;
    if (c == 3) {
        double ax, ay, bx, by;
        coordonneesDeuxObjets(f, parentNumero(f, a, 1), parentNumero(f, a, 2), ax, ay, bx, by);
        return pixelDistance(colonneEcran(f, ax), ligneEcran(f, ay), colonneEcran(f, bx), ligneEcran(f, by)) >=
               longueurPorteuseMinimale;
    }
    if (c == 7) {
        const int arc = parentNumero(f, a, 1);
        // The carrier's values are centre, radius and the two end angles in degrees. The distance
        // compared is the chord between its ends.
        const double cx = valeur1(f, arc), cy = valeur2(f, arc), r = valeur3(f, arc);
        const double a1 = valeur4(f, arc) * pi / 180, a2 = valeur5(f, arc) * pi / 180;
        const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
        const double x2 = cx + r * std::cos(a2), y2 = cy + r * std::sin(a2);
        return pixelDistance(colonneEcran(f, x1), ligneEcran(f, y1), colonneEcran(f, x2), ligneEcran(f, y2)) >=
               longueurPorteuseMinimale;
    }
    return true;
}

bool pointSaisissable(const TfigureFlatfig& f, int a) {
    const TobjetFlatfig& o = f.objets[a];
    return o.genre == TgenreObjet::point && !o.indefini && objetLibre(o) && !etatContient(o, etatPilotageInterdit) &&
           objetVisible(o.style);
}

}  // namespace

// Reads the current parameters back from the point's own values, as parametresSelonCurseur falls
// back on them. Construction 132 has its coordinates as parameters; the others keep theirs from
// value 3 on, two for constructions 2 and 133, one otherwise.
void derniersParametres(const TfigureFlatfig& f, TpreparationGlissement& g) {
    const int a = g.point;
    if (g.construction == 132) {
        g.dernierP = valeur1(f, a);
        g.dernierQ = valeur2(f, a);
    } else if (pointLibreDansRepere(g.construction) || g.construction == 133) {
        g.dernierP = valeur3(f, a);
        g.dernierQ = valeur4(f, a);
    } else {
        g.dernierP = valeur3(f, a);
        g.dernierQ = 0;
    }
}

TpreparationGlissement preparationGlissement(const TfigureFlatfig& f, int point) {
    TpreparationGlissement g;
    // An impossible number gives the default record, without reading the figure.
    if (point < 1 || point >= nombreEntreesObjets) return g;
    g.point = static_cast<std::uint8_t>(point);
    g.construction = f.objets[point].construction;
    const int a = f.objets[point].nombreParents >= 1 ? parentNumero(f, point, 1) : 0;
    if (surDroitePortee(g.construction)) {
        const int b = parentNumero(f, point, 2);
        double ax, ay, bx, by;
        coordonneesDeuxObjets(f, a, b, ax, ay, bx, by);
        double dx, dy;
        vecteurEntreObjets(f, a, b, dx, dy);
        // Dividing by the larger component keeps a vertical carrier usable. From (1, 1) with
        // direction (0, 4), Y is used, and a cursor at Y = 3 gives (3 - 1) / 4 = 0.5.
        g.surAxeX = std::abs(dx) > std::abs(dy);
        g.origine = g.surAxeX ? ax : ay;
        g.diviseur = g.surAxeX ? dx : dy;
    } else if (pointLibreDansRepere(g.construction)) {
        // The built-in system Vovi is the world's own: its points are placed
        // by their coordinates as they stand.
        if (a == objetRepere) {
            g.axe1X = 1;
            g.axe2Y = 1;
        } else {
            // The parent's values are the origin, then the first axis vector, then the second.
            g.origineX = valeur1(f, a);
            g.origineY = valeur2(f, a);
            g.axe1X = valeur3(f, a);
            g.axe1Y = valeur4(f, a);
            g.axe2X = valeur5(f, a);
            g.axe2Y = valeur6(f, a);
        }
    } else if (g.construction == 6 || g.construction == 7) {
        g.centreX = valeur1(f, a);
        g.centreY = valeur2(f, a);
        if (g.construction == 7) {
            g.debut = valeur4(f, a) * pi / 180;
            // The sweep is brought to a non-negative angle: from 350 to 10 degrees the difference
            // is -340, and one turn more makes it 20.
            g.balayage = valeur5(f, a) * pi / 180 - g.debut;
            // A non-finite angle would never leave this loop.
            if (std::isfinite(g.balayage))
                while (g.balayage < 0) g.balayage += 2 * pi;
            // Middle of the part of the circle the arc leaves free, counted from its start: for a
            // sweep of 90 degrees the gap runs from 90 to 360, and 45 + 180 = 225 halves it.
            g.limiteEcart = g.balayage / 2 + pi;
        }
    } else if (g.construction == 133) {
        g.x0 = valeur1(f, a);
        g.y0 = valeur2(f, a);
        // Width and height keep their sign, so the fractions run from 0 to 1 whichever corner
        // comes first.
        g.largeur = valeur3(f, a) - g.x0;
        g.hauteur = valeur4(f, a) - g.y0;
    }
    // Comes last, as it chooses the values to read from g.point and g.construction.
    derniersParametres(f, g);
    return g;
}

// Starts from the last parameters, so each early return below leaves the point where it was when
// the cursor gives no usable answer.
void parametresSelonCurseur(const TpreparationGlissement& g, double X, double Y, double& p, double& q) {
    p = g.dernierP;
    q = g.dernierQ;
    switch (g.construction) {
        case 132:
            p = X;
            q = Y;
            return;
        case 1:
        case 3:
        case 4:
        case 5: {
            // The two objects that define the carrier coincide: there is no direction to follow.
            if (g.diviseur == 0) return;
            const double t = ((g.surAxeX ? X : Y) - g.origine) / g.diviseur;
            if (!std::isfinite(t)) return;
            q = 0;
            // For t = 1.3, construction 3 stops at 1, constructions 4 and 5 keep 1.3, and
            // construction 1 goes to the whole number 1. For t = -0.4, constructions 3 and 4 both
            // give 0.
            if (g.construction == 3)
                p = std::clamp(t, 0.0, 1.0);
            else if (g.construction == 4)
                p = std::max(t, 0.0);
            else if (g.construction == 1)
                p = std::nearbyint(t);
            else
                p = t;
            return;
        }
        case 2: {
            // u x axis 1 + v x axis 2 = (X, Y) - origin. Parallel axes have no
            // solution: the point keeps its node.
            const double det = g.axe1X * g.axe2Y - g.axe1Y * g.axe2X;
            if (det == 0 || !std::isfinite(det)) return;
            const double dx = X - g.origineX, dy = Y - g.origineY;
            // Solved by determinants, then rounded to the nearest node. Axes (2, 0) and (0, 3)
            // with an offset of (4.2, 5.7) give det 6, u = 12.6 / 6 = 2.1 and v = 11.4 / 6 = 1.9,
            // hence node (2, 2).
            const double u = (dx * g.axe2Y - dy * g.axe2X) / det;
            const double v = (g.axe1X * dy - g.axe1Y * dx) / det;
            if (!std::isfinite(u) || !std::isfinite(v)) return;
            p = std::nearbyint(u);
            q = std::nearbyint(v);
            return;
        }
        case 133: {
            if (g.largeur == 0 || g.hauteur == 0) return;
            const double u = (X - g.x0) / g.largeur, v = (Y - g.y0) / g.hauteur;
            if (!std::isfinite(u) || !std::isfinite(v)) return;
            // A cursor outside the frame holds the point on the nearest edge or corner.
            p = std::clamp(u, 0.0, 1.0);
            q = std::clamp(v, 0.0, 1.0);
            return;
        }
        case 6: {
            double angle;
            // On the centre itself there is no angle, and p keeps its last value.
            if (angleAutour(g, X, Y, angle)) p = angle;
            q = 0;
            return;
        }
        case 7: {
            double angle;
            q = 0;
            if (!angleAutour(g, X, Y, angle) || !std::isfinite(g.balayage)) return;
            double phi = angle - g.debut;
            // An angle of minus infinity would never leave the loop below.
            if (!std::isfinite(phi)) return;
            while (phi < 0) phi += 2 * pi;
            // Inside the arc p is the fraction of the sweep: from 350 degrees over 20, a cursor at
            // 0 is 10 past the start, so p = 0.5. Outside, the nearer end wins: with a sweep of 90
            // the limit is 225, so 200 gives the end and 300 the start.
            if (phi <= g.balayage)
                p = g.balayage > 0 ? phi / g.balayage : 0;
            else
                p = phi <= g.limiteEcart ? 1 : 0;
            return;
        }
        default:
            return;
    }
}

bool dansMargesGlissement(const TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    // Two pixels are kept clear at the edges, and at the top below the display band as well.
    return x >= 2 && y >= f.hauteurZoneAffichages + 2 && x <= f.largeurDessin - 2 && y <= f.hauteurDessin - 2;
}

// Objects are scanned by increasing number, and a later candidate can replace the one already
// found.
std::uint8_t pointLibreSousCurseur(const TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    std::uint8_t trouve = 0;
    double distanceTrouve = 0, cx = 0, cy = 0;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        if (!pointSaisissable(f, a)) continue;
        const double px = colonneEcran(f, valeur1(f, a)), py = ligneEcran(f, valeur2(f, a));
        const double d = pixelDistance(px, py, x, y);
        // Also refuses a distance that is not a number.
        if (!(d < rayonSaisie)) continue;
        if (!porteuseSaisissable(f, a)) continue;
        // Candidates well apart are decided by the distance to the cursor. Those less than 4
        // pixels apart go to the higher number, even when it is the farther: at 1 and 3 pixels
        // from the cursor, the later object is taken.
        if (trouve != 0 && pixelDistance(px, py, cx, cy) >= ecartCandidats && !(d < distanceTrouve)) continue;
        trouve = static_cast<std::uint8_t>(a);
        distanceTrouve = d;
        cx = px;
        cy = py;
    }
    return trouve;
}

// Answers 1 top, 2 left, 3 bottom, 4 right, or 0. A side is caught from 2 pixels outside the frame
// to 4 inside, so a top at 100 answers for rows 98 to 104. Top and bottom are tested first and
// therefore win at the corners.
std::uint8_t coteCadreSousCurseur(const TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    if (!f.fenetre.etat.imageLimiteeDoubleCadre) return 0;
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin;
    // cadreCopie holds left, top, right and bottom as fractions of the drawing size.
    const std::int32_t gauche = arrondiPixel(w * f.cadreCopie[0]), haut = arrondiPixel(h * f.cadreCopie[1]);
    const std::int32_t droite = arrondiPixel(w * f.cadreCopie[2]), bas = arrondiPixel(h * f.cadreCopie[3]);
    const bool entreGaucheDroite = gauche - 2 < x && x < droite + 2;
    const bool entreHautBas = haut - 2 < y && y < bas + 2;
    if (haut - 2 <= y && y <= haut + 4 && entreGaucheDroite) return 1;
    if (bas - 4 <= y && y <= bas + 2 && entreGaucheDroite) return 3;
    if (gauche - 2 <= x && x <= gauche + 4 && entreHautBas) return 2;
    if (droite - 4 <= x && x <= droite + 2 && entreHautBas) return 4;
    return 0;
}

bool surLigneBandeau(const TfigureFlatfig& f, std::int32_t y) {
    const std::int32_t h = f.hauteurZoneAffichages;
    // A height of 0 means there is no band, so the top rows of the window must not answer for its
    // line.
    return h != 0 && h - 2 <= y && y <= h + 2;
}

// x and y are written only when the answer is true.
bool coinBoiteAffichage(const TfigureFlatfig& f, int objet, std::int32_t& x, std::int32_t& y) {
    const TblocDessin* bloc = f.fenetre.blocDessin.get();
    if (bloc == nullptr || objet < 1 || objet >= nombreEntreesObjets) return false;
    const auto* d = dessinDeType<TdessinAffichage>(bloc->dessins[static_cast<std::size_t>(objet)].get());
    if (d == nullptr) return false;
    x = d->c1;
    y = d->c2;
    return true;
}

std::uint8_t affichageSousCurseur(const TfigureFlatfig& f, std::int32_t x, std::int32_t y) {
    const TblocDessin* bloc = f.fenetre.blocDessin.get();
    if (bloc == nullptr) return 0;
    // Going down from the last object gives the highest number where boxes overlap.
    for (int a = f.nombreObjets; a >= premierObjetUtilisateur; --a) {
        if (f.objets[a].genre != TgenreObjet::affichage) continue;
        const auto* d = dessinDeType<TdessinAffichage>(bloc->dessins[static_cast<std::size_t>(a)].get());
        if (d == nullptr) continue;
        // c1 and c2 are the corner, c3 and c4 the width and height; the border pixels themselves
        // do not count.
        if (d->c1 < x && x < d->c1 + d->c3 && d->c2 < y && y < d->c2 + d->c4) return static_cast<std::uint8_t>(a);
    }
    return 0;
}

namespace {

// Gives write access to value j of object a, with j counted from 1. Dependent objects are out of
// date until one of the recomputing calls runs.
double& valeur(TfigureFlatfig& f, int a, int j) {
    return f.valeurs[static_cast<std::size_t>(f.objets[static_cast<std::size_t>(a)].premiereValeur) + j - 1];
}

// The point lies strictly inside the world bounds of the window (Vovi's values 7 to 10).
bool visibleDansFenetre(const TfigureFlatfig& f, int a) {
    const double x = valeur1(f, a), y = valeur2(f, a);
    return valeurN(f, objetRepere, 7) < x && x < valeurN(f, objetRepere, 8) && valeurN(f, objetRepere, 9) < y &&
           y < valeurN(f, objetRepere, 10);
}

}  // namespace

// Applies one step of the drag, with p and q meaning what parametresSelonCurseur gives for the
// same construction. On every return the figure has been recomputed for the position finally kept.
TpasGlissement pasGlissement(TfigureFlatfig& f, double p, double q) {
    TpasGlissement pas;
    const int m = f.objetPiloteClavier;
    const TnumeroConstruction c = f.objets[m].construction;
    // Only construction 132 can be attached to another object; s = 0 means free of any.
    const int s = c == 132 ? f.objets[m].objetAttache : 0;
    const double ancienX = valeur1(f, m), ancienY = valeur2(f, m);
    // Has to be decided before the new values are written, as it compares the point's old place
    // with the attached object.
    const bool colle = s != 0 && !f.objets[s].indefini && pointsConfondus(f, m, s);
    if (c == 132) {
        valeur(f, m, 1) = p;
        valeur(f, m, 2) = q;
    } else if (c == 2 || c == 133) {
        valeur(f, m, 3) = p;
        valeur(f, m, 4) = q;
    } else {
        valeur(f, m, 3) = p;
    }
    // Without attachment one recomputation is enough, and it gives the set of objects that
    // changed.
    if (s == 0) {
        TensembleObjets mobile;
        mobile.set(static_cast<std::size_t>(m));
        pas.suite = TsuiteGlissement::dependants;
        pas.ensemble = recalculeEnsemble(f, mobile);
        return pas;
    }
    // The attached object may itself depend on the moving point, so its place is read only after
    // this.
    recalculeApresMobile(f);
    // The attached object has no usable place on screen. A point that was stuck to it goes back to
    // its old place, with the figure recomputed to match; one that was not stuck keeps its move.
    if (f.objets[s].indefini ||
        !dansMargesGlissement(f, colonneEcran(f, valeur1(f, s)), ligneEcran(f, valeur2(f, s)))) {
        if (colle) {
            valeur(f, m, 1) = ancienX;
            valeur(f, m, 2) = ancienY;
            recalculeApresMobile(f);
            pas.suite = TsuiteGlissement::retenu;
            return pas;
        }
        pas.suite = TsuiteGlissement::variables;
        return pas;
    }
    // Trial: put the point on the attached object, recompute, and see whether they still coincide.
    // If s is the projection of the point on a line, it stays and the point sticks. If s is the
    // midpoint between (0, 0) and the point at (4, 0), moving the point to (2, 0) sends s to (1,
    // 0), and the trial fails.
    const double nouveauX = valeur1(f, m), nouveauY = valeur2(f, m);
    valeur(f, m, 1) = valeur1(f, s);
    valeur(f, m, 2) = valeur2(f, s);
    recalculeApresMobile(f);
    if (!f.objets[s].indefini && pointsConfondus(f, m, s)) {
        pas.suite = TsuiteGlissement::colle;
        pas.curseurSurPoint = visibleDansFenetre(f, m);
        ensembleApresMouvement(f, pas.ensemble);
        return pas;
    }
    // The trial also moved the dependent objects, so restoring the coordinates needs another
    // recomputation.
    valeur(f, m, 1) = nouveauX;
    valeur(f, m, 2) = nouveauY;
    recalculeApresMobile(f);
    pas.suite = TsuiteGlissement::variables;
    return pas;
}

}  // namespace flatfig
