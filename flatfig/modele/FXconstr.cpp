/*
 * Computes the values of figure objects from the values of their parents: points, transformations,
 * line equations, arcs, measures, and the pixels of polygons and curves. Numeric results pass
 * through ecritValeurs, which writes a whole group or marks the target undefined; polygons and
 * curves fill the object's cells in the shared work buffer. Stored formulas are loaded into a
 * TprogrammeFigure, with the values of the objects they name copied into registers, and then run.
 * Parents must be up to date first, and since nothing here lowers the undefined flag, a target
 * must arrive with it cleared for a success to show.
 */
#include "flatfig/modele/FXconstr.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXprogrammeFigure.h"
#include "commun/EnteteProgramme.h"
#include "flatfig/modele/FXfonction.h"
#include "commun/FonctionsElementaires.h"

namespace flatfig {

using namespace commun;
namespace {

using G = TgenreObjet;

constexpr double pi = std::numbers::pi;
constexpr double radiansParDegre = pi / 180;
constexpr double degresParRadian = 180 / pi;
// Upper limit checked before arguments are copied into the registers that start at
// registrePremierArgument; a longer list would run over the registers after them.
constexpr int nombreMaxArguments = 9;

constexpr TnumeroConstruction intersectionCerclesIndice = 13;
// A target of this construction names one known intersection point as its third parent and
// receives the other one.
constexpr TnumeroConstruction intersectionCerclesAutre = 14;
constexpr TnumeroConstruction arcCercleDonne = 152;
constexpr TnumeroConstruction arcCentreDonne = 153;
// The one display whose normal may be replaced by whole-number coefficients in equationDroite.
constexpr TnumeroConstruction affichageEquationDroite = 170;

// Number 0 stands for no object and counts as defined; it is tested first so that its entry is not
// consulted.
bool indefini(const TfigureFlatfig& f, int a) { return a != 0 && f.objets[a].indefini; }

double x(const TfigureFlatfig& f, int a) { return valeur1(f, a); }
double y(const TfigureFlatfig& f, int a) { return valeur2(f, a); }

// Writes values premier.. of the target inside its slice. A value that is not
// finite, or a slice too short, leaves the target undefined and writes nothing.
bool ecritValeurs(TfigureFlatfig& f, int cible, int premier, std::initializer_list<double> valeurs) {
    const TobjetFlatfig& o = f.objets[cible];
    // premiereValeur is the index of value 1, hence the minus 1: with a slice starting at 40,
    // value 4 sits at index 43.
    const std::size_t debut = static_cast<std::size_t>(o.premiereValeur) + premier - 1;
    // The group must fit both the object's own slice and the pool. With six values, writing three
    // from value 4 passes (3 + 3 = 6) and writing four is refused, since it would spill into the
    // next object's values.
    const bool dansTranche = premier >= 1 && premier - 1 + static_cast<int>(valeurs.size()) <= o.nombreValeurs &&
                             debut + valeurs.size() <= f.valeurs.size();
    const bool finies = std::all_of(valeurs.begin(), valeurs.end(), [](double v) { return std::isfinite(v); });
    // Both tests come before the copy, so a group is written whole or not at all and the earlier
    // values survive a refusal.
    if (!dansTranche || !finies) {
        rendIndefini(f, cible, raisons::calculImpossible);
        return false;
    }
    std::copy(valeurs.begin(), valeurs.end(), f.valeurs.begin() + static_cast<std::ptrdiff_t>(debut));
    return true;
}

// Vector and complex results take two consecutive values; any other result kind is treated as one.
bool resultatDouble(std::uint8_t genreResultat) {
    return genreResultat == static_cast<std::uint8_t>(G::vecteur) || genreResultat == static_cast<std::uint8_t>(G::complexe);
}

std::span<const double> constantesEntree(const TfigureFlatfig& f, int d) {
    const TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];
    const std::size_t debut = e.premiereConstante;
    // Index 0 is not a usable start, and a slice passing the end of the pool is dropped whole. The
    // caller sees the same empty span as for an entry without constants.
    if (e.nombreConstantes == 0 || debut == 0 || debut + e.nombreConstantes > f.constantes.size()) return {};
    return std::span(f.constantes).subspan(debut, e.nombreConstantes);
}

// Loads code, constants, the values of the objects named, the unit and the
// imaginary unit; false when the program or its objects do not fit.
bool chargeEntree(const TfigureFlatfig& f, int n, int d, TprogrammeFigure& p) {
    const std::span<const std::uint8_t> octets = octetsEntreeCode(f, d);
    if (!chargeProgramme(p.calcul, octets.data(), octets.size())) return false;
    const std::span<const double> constantes = constantesEntree(f, d);
    if (!chargeConstantes(p.calcul, constantes.data(), constantes.size())) return false;
    std::uint8_t registre = premierRegistreParent;
    // Values go in following the program's own list of objects, because its instructions refer to
    // registers and not to objects. A kind with two registers supplies values 1 and 2, and a kind
    // with none supplies nothing.
    for (const std::uint8_t objet : objetsLus(octets)) {
        const int largeur = registresDuGenre(f.objets[objet].genre);
        if (largeur >= 1 && !chargeValeurParent(p.calcul, registre, valeur1(f, objet))) return false;
        if (largeur == 2 && !chargeValeurParent(p.calcul, registre, valeur2(f, objet))) return false;
    }
    // The unit is that of n, the owner of the formula, not that of the objects it reads.
    p.calcul.registres[registreUnite] = valeurUniteLongueur(f, n);
    initialiseRegistres(p.calcul);
    // The program keeps a pointer, so the figure must outlive it.
    p.figure = &f;
    return true;
}

// 2-D cross product of (B - A) and (C - A).
double produitVectoriel(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

}  // namespace

// The object's values are left as they were, so readers must test the flag before using them. A
// later call replaces the reason of an earlier one.
void rendIndefini(TfigureFlatfig& f, int n, TnumeroPhrase raison) {
    f.objets[n].indefini = true;
    f.objets[n].erreur = raison;
}

void milieuSegment(const TfigureFlatfig& f, int a, int b, double& xm, double& ym) {
    double xa, ya, xb, yb;
    coordonneesDeuxObjets(f, a, b, xa, ya, xb, yb);
    xm = (xa + xb) / 2;
    ym = (ya + yb) / 2;
}

// Weights need not add up to 1: with weights 1 and 3 and abscissas 0 and 8 the result is 24 / 4 =
// 6. Opposite weights divide by zero, and ecritValeurs turns the non-finite result into an
// undefined target.
void barycentreDeux(TfigureFlatfig& f, int a, int b, double alpha, double beta, int cible) {
    const double s = alpha + beta;
    ecritValeurs(f, cible, 1, {(alpha * x(f, a) + beta * x(f, b)) / s, (alpha * y(f, a) + beta * y(f, b)) / s});
}

void barycentreTrois(TfigureFlatfig& f, int a, int b, int c, double alpha, double beta, double gamma, int cible) {
    const double s = alpha + beta + gamma;
    ecritValeurs(f, cible, 1,
                 {(alpha * x(f, a) + beta * x(f, b) + gamma * x(f, c)) / s,
                  (alpha * y(f, a) + beta * y(f, b) + gamma * y(f, c)) / s});
}

bool troisPointsAlignes(const TfigureFlatfig& f, int a, int b, int c) {
    return sontColineaires(x(f, b) - x(f, a), y(f, b) - y(f, a), x(f, c) - x(f, a), y(f, c) - y(f, a));
}

bool pointsConfondus(const TfigureFlatfig& f, int a, int b) { return distanceObjets(f, a, b) < tolerancePointsConfondus; }

// Segments have no direction here: the ends may match in the same order or crossed, but both pairs
// must be closer than delta within one of the two orders.
bool segmentsProches(const TfigureFlatfig& f, int a1, int b1, int a2, int b2, double delta) {
    double p[4], q[4];
    coordonneesDeuxObjets(f, a1, b1, p[0], p[1], p[2], p[3]);
    coordonneesDeuxObjets(f, a2, b2, q[0], q[1], q[2], q[3]);
    auto proches = [delta](double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1) < delta; };
    const bool memeOrdre = proches(p[0], p[1], q[0], q[1]) && proches(p[2], p[3], q[2], q[3]);
    const bool ordreInverse = proches(p[0], p[1], q[2], q[3]) && proches(p[2], p[3], q[0], q[1]);
    return memeOrdre || ordreInverse;
}

// The line is given by B and C. An undefined object or coincident B and C answers false, so a
// false does not prove that the point is away from the line.
bool pointSurDroite(const TfigureFlatfig& f, int a, int b, int c) {
    if (indefini(f, a) || indefini(f, b) || indefini(f, c)) return false;
    double dx, dy;
    bool degenere;
    vecteurUnitaire(f, b, c, dx, dy, degenere);
    if (degenere) return false;
    return distancePointDroite(x(f, a), y(f, a), x(f, b), y(f, b), dx, dy) < tolerancePointSurDroite;
}

// Object b must hold a centre in values 1 and 2 and a radius in value 3. The gap is compared with
// an absolute tolerance, which does not grow with the circle.
bool pointSurCercleObjet(const TfigureFlatfig& f, int a, int b) {
    if (indefini(f, a) || indefini(f, b)) return false;
    const double d = std::hypot(x(f, a) - valeur1(f, b), y(f, a) - valeur2(f, b));
    return std::fabs(valeur3(f, b) - d) < tolerancePointSurCercleObjet;
}

// Intersects the perpendicular bisectors of BC and AC. When C coincides with A or B there is no
// bisector: echec is set and xc, yc are not written, so the caller must test it first.
void centreCercleCirconscrit(const TfigureFlatfig& f, int a, int b, int c, double& xc, double& yc, bool& echec) {
    double u1x, u1y, u2x, u2y;
    bool nul1, nul2;
    vecteurUnitaire(f, b, c, u1x, u1y, nul1);
    vecteurUnitaire(f, a, c, u2x, u2y, nul2);
    echec = nul1 || nul2;
    if (echec) return;
    double m1x, m1y, m2x, m2y;
    milieuSegment(f, b, c, m1x, m1y);
    milieuSegment(f, a, c, m2x, m2y);
    // Turning a unit vector (x, y) into (-y, x) is a quarter turn, which gives the direction of
    // each bisector through its midpoint.
    intersectionDroites(xc, yc, echec, m1x, m1y, -u1y, u1x, m2x, m2y, -u2y, u2x);
}

// The 0 returned on failure is also the distance of a point lying on the line; echec alone tells
// them apart.
double distancePointDroiteObjets(const TfigureFlatfig& f, int a, int b, int c, bool& echec) {
    double dx, dy;
    vecteurUnitaire(f, b, c, dx, dy, echec);
    if (echec) return 0;
    return distancePointDroite(x(f, a), y(f, a), x(f, b), y(f, b), dx, dy);
}

// p runs along AB and q along AB turned a quarter turn, both counted in lengths of AB. With A
// (0,0), B (2,0), p = 0.5 and q = 1, the result is (1, 2).
void pointDansRepereSegment(TfigureFlatfig& f, int a, int b, double p, double q, int cible) {
    const double ux = x(f, b) - x(f, a), uy = y(f, b) - y(f, a);
    ecritValeurs(f, cible, 1, {x(f, a) + p * ux - q * uy, y(f, a) + p * uy + q * ux});
}

// Subtracting the two circle equations leaves a line through both intersections; its foot from
// centre a, plus or minus half the chord, gives the points. With centres (0,0) and (6,0) and radii
// 5: the normal is (1,0), A = -3, m = -3, w = 25 - 9 = 16, and the points are (3,-4) for sign -1
// and (3,4) for sign 1.
void intersectionCercles(TfigureFlatfig& f, int a, int b, int cible) {
    const double xa = valeur1(f, a), ya = valeur2(f, a), ra = valeur3(f, a);
    const double xb = valeur1(f, b), yb = valeur2(f, b), rb = valeur3(f, b);
    const double P = -2 * (xa - xb), Q = -2 * (ya - yb);
    const double v = std::hypot(P, Q);
    // v is twice the distance between the centres, and the divisions below need it away from zero.
    if (v < 1e-6) {
        rendIndefini(f, cible, raisons::cerclesConcentriques);
        return;
    }
    const double nx = P / v, ny = Q / v;
    const double A = (xa * xa + ya * ya - ra * ra - xb * xb - yb * yb + rb * rb) / v;
    int signe = -1;
    // The choice of side must follow the known point, whatever its own sign was, so that the two
    // points stay distinct when the figure moves.
    if (f.objets[cible].construction == intersectionCerclesAutre) {
        const int m = parent3(f, cible);
        // The test also fails when the known point or a circle is undefined. Without it, the side
        // of an unrelated point would pick an arbitrary intersection.
        if (!pointSurCercleObjet(f, m, a) || !pointSurCercleObjet(f, m, b)) {
            rendIndefini(f, cible, raisons::premierPointHorsIntersection);
            return;
        }
        const double dx = x(f, m) - xa, dy = y(f, m) - ya;
        // The cross product of the normal with the vector from the centre to the known point has
        // the sign of s for that point, so the opposite sign is taken. With the known point at
        // (3,4) in the example above, it is 4 and the answer is (3,-4).
        signe = nx * dy - ny * dx >= 0 ? -1 : 1;
    } else if (secondePointIntersection(f.objets[cible])) {
        signe = 1;
    }
    // Signed distance from centre a to the common line; it holds because (nx, ny) has length 1.
    const double m = nx * xa + ny * ya + A;
    double w = ra * ra - m * m;
    // A rounding error below zero is still a contact, whose point is the foot.
    if (w < 0 && w > -toleranceTangence) w = 0;
    // Written as a negation so that a NaN is caught too; it then gets the general calculation
    // reason instead of being reported as circles that do not meet.
    if (!(w >= 0)) {
        rendIndefini(f, cible, std::isnan(w) ? raisons::calculImpossible : raisons::cerclesNonSecants);
        return;
    }
    const double s = signe * std::sqrt(w);
    ecritValeurs(f, cible, 1, {xa - m * nx - s * ny, ya - m * ny + s * nx});
}

// Reflection in the line nx x + ny y + k = 0, stored as two rows of three: x factor, y factor,
// shift. (nx, ny) must be a unit vector, since ny² - nx² replaces 1 - 2 nx². For the line x = 2
// (normal (1,0), k = -2) the first row is -1, 0, 4, that is x' = 4 - x.
void symetrieAxiale(TfigureFlatfig& f, double nx, double ny, double k, int cible) {
    ecritValeurs(f, cible, 1,
                 {ny * ny - nx * nx, -2 * nx * ny, -2 * nx * k, -2 * nx * ny, nx * nx - ny * ny, -2 * ny * k});
}

// The shifts are chosen so that the centre, parent 1, maps to itself. A quarter turn about (1,0)
// gives shifts 1 and -1, and (1,0) comes back as (1,0).
void rotationAutourCentre(TfigureFlatfig& f, int cible, double cosinus, double sinus) {
    const int c = parent1(f, cible);
    const double a = cosinus, b = -sinus, d = sinus, e = cosinus;
    ecritValeurs(f, cible, 1, {a, b, (1 - a) * x(f, c) - b * y(f, c), d, e, (1 - e) * y(f, c) - d * x(f, c)});
}

void rotationDAngle(TfigureFlatfig& f, int cible, double angle) {
    // The angle arrives in the unit of the target object, while the sine and cosine are taken in
    // radians.
    if (etatContient(f.objets[cible], etatDegres)) angle *= radiansParDegre;
    double s, c;
    sinusCosinus(angle, s, c);
    rotationAutourCentre(f, cible, c, s);
}

// Expects in object a the six-value layout that symetrieAxiale and rotationAutourCentre write:
// values 1 to 3 give the abscissa, 4 to 6 the ordinate.
void imageParTransformation(TfigureFlatfig& f, int a, double xp, double yp, int cible) {
    ecritValeurs(f, cible, 1,
                 {valeur1(f, a) * xp + valeur2(f, a) * yp + valeur3(f, a),
                  valeur4(f, a) * xp + valeur5(f, a) * yp + valeur6(f, a)});
}

// Takes a vector, not a point: callers holding a point subtract the origin (values 1 and 2) first.
// The answer solves xr (v3, v4) + yr (v5, v6) = (xv, yv), where the pairs are the two axes. With
// axes (2,0) and (0,4), the vector (6,8) becomes (3,2). For objetRepere the input comes back
// unchanged.
void coordonneesDansRepere(const TfigureFlatfig& f, int a, double xv, double yv, double& xr, double& yr) {
    if (a == objetRepere) {
        xr = xv;
        yr = yv;
        return;
    }
    const double a3 = valeur3(f, a), a4 = valeur4(f, a), a5 = valeur5(f, a), a6 = valeur6(f, a);
    if (a4 != 0 || a5 != 0) {
        bool resoluble = false;
        // Parallel axes: the answer stays 0, finite and meaningless.
        xr = yr = 0;
        resoutSysteme2(xr, yr, resoluble, a3, a4, a5, a6, xv, yv);
        return;
    }
    // Axes along the world axes; a null axis gives a non-finite answer, which
    // the writers refuse.
    xr = xv / a3;
    yr = yv / a6;
}

void coordonneesPointDansRepere(const TfigureFlatfig& f, int a, int b, double& xr, double& yr) {
    if (b == objetRepere) {
        xr = x(f, a);
        yr = y(f, a);
        return;
    }
    coordonneesDansRepere(f, b, x(f, a) - valeur1(f, b), y(f, a) - valeur2(f, b), xr, yr);
}

// Writes values 4 to 6 of the display, the equation value 4 x + value 5 y = value 6 in coordinate
// system r. With a third parent, the line passes through two points; without one, parent 2 is a
// line holding a point in values 1 and 2 and a direction in values 3 and 4.
void equationDroite(TfigureFlatfig& f, int cible) {
    const int r = parent1(f, cible), l = parent2(f, cible), q = parent3(f, cible);
    double x1 = x(f, l), y1 = y(f, l);
    double x2 = q != 0 ? x(f, q) : x1 + valeur3(f, l);
    double y2 = q != 0 ? y(f, q) : y1 + valeur4(f, l);
    if (r != objetRepere) {
        // The inputs are passed by value, so x1 and y1 can serve as source and destination of the
        // same call.
        coordonneesDansRepere(f, r, x1 - valeur1(f, r), y1 - valeur2(f, r), x1, y1);
        coordonneesDansRepere(f, r, x2 - valeur1(f, r), y2 - valeur2(f, r), x2, y2);
    }
    // The direction from the first point to the second, turned a quarter turn, is a normal. It is
    // taken after the change of coordinates, so it belongs to r and not to the world axes.
    double nx = y2 - y1, ny = x1 - x2;
    if (!normaliseVecteurSur(nx, ny)) {
        // No reason of its own: the display keeps the one it had.
        f.objets[cible].indefini = true;
        return;
    }
    // A direction within 5e-4 of an axis is that axis, so the equation of a
    // line drawn nearly level reads y = c rather than 0.0001 x + y = c.
    if (std::fabs(nx) < seuilComposanteNulle) {
        nx = 0;
        ny = 1;
    } else if (std::fabs(ny) < seuilComposanteNulle) {
        nx = 1;
        ny = 0;
    } else if (f.objets[cible].construction == affichageEquationDroite) {
        // Work on copies: the unit normal stays in nx, ny when no whole-number pair is found.
        double a = nx, b = ny;
        bool aNul, bNul, entiers = false;
        std::int32_t ka = 0, kb = 0;
        reduitDirection(a, b, aNul, bNul, entiers, ka, kb);
        if (entiers) {
            nx = ka;
            ny = kb;
        }
    }
    // The constant is computed last, from the normal finally kept, so the equation still holds at
    // the first point after snapping or scaling. With normal (1,2) and point (3,1) it reads x + 2y
    // = 5.
    ecritValeurs(f, cible, 4, {nx, ny, nx * x1 + ny * y1});
}

// Stores the visible range of coordinate system a in its values 7 to 10; the curves clip their
// abscissas to 7 and 8, so this must run before them. The axes may be oblique, so all four corners
// are converted: the extremes of a rectangle under a linear change lie at corners. Without a
// positive scale the four values are 0.
void fenetreDansRepere(TfigureFlatfig& f, int a) {
    double coins[4][2] = {};
    if (f.echelle > 0) {
        const double gauche = abscisseEcran(f, 0), droite = abscisseEcran(f, f.largeurDessin);
        const double haut = ordonneeEcran(f, 0), bas = ordonneeEcran(f, f.hauteurDessin);
        const double monde[4][2] = {{gauche, haut}, {droite, haut}, {gauche, bas}, {droite, bas}};
        for (int k = 0; k < 4; ++k)
            coordonneesDansRepere(f, a, monde[k][0] - valeur1(f, a), monde[k][1] - valeur2(f, a), coins[k][0],
                                  coins[k][1]);
    }
    double xmin = coins[0][0], xmax = xmin, ymin = coins[0][1], ymax = ymin;
    for (const auto& c : coins) {
        xmin = std::min(xmin, c[0]);
        xmax = std::max(xmax, c[0]);
        ymin = std::min(ymin, c[1]);
        ymax = std::max(ymax, c[1]);
    }
    ecritValeurs(f, a, 7, {xmin, xmax, ymin, ymax});
}

// The start point fixes the first angle and, when only the centre is given, the radius too. Values
// 1 to 5 become centre, radius, start angle and end angle in degrees, and 6 to 9 the two end
// points.
void arcSurCercle(TfigureFlatfig& f, int cible) {
    const int o = parent1(f, cible), e = parent2(f, cible), k = parent3(f, cible);
    double r, cx, cy;
    if (f.objets[cible].construction == arcCercleDonne) {
        cx = valeur1(f, k);
        cy = valeur2(f, k);
        r = valeur3(f, k);
        if (std::fabs(r) < toleranceVecteurNul) {
            rendIndefini(f, cible, raisons::arcRayonNul);
            return;
        }
        if (!pointSurCercle(x(f, o) - cx, y(f, o) - cy, r)) {
            rendIndefini(f, cible, raisons::pointHorsCercle);
            return;
        }
    } else {
        cx = x(f, k);
        cy = y(f, k);
        r = std::hypot(x(f, o) - cx, y(f, o) - cy);
        // With a given centre, a start point on it leaves the arc defined with both angles 0,
        // where a given circle of no radius makes it undefined. Returning here also avoids the
        // divisions by r below.
        if (r < toleranceVecteurNul) {
            ecritValeurs(f, cible, 4, {0, 0});
            return;
        }
    }
    const double debut = angleEnDegres((x(f, o) - cx) / r, (y(f, o) - cy) / r);
    // Written before the end point is tested, so an arc whose end lies off the circle is undefined
    // but has its centre, radius and start angle up to date.
    if (!ecritValeurs(f, cible, 1, {cx, cy, r, debut})) return;
    if (!pointSurCercle(x(f, e) - cx, y(f, e) - cy, r)) {
        rendIndefini(f, cible, raisons::pointHorsCercle);
        return;
    }
    const double fin = angleEnDegres((x(f, e) - cx) / r, (y(f, e) - cy) / r);
    ecritValeurs(f, cible, 5, {fin, x(f, o), y(f, o), x(f, e), y(f, e)});
}

// A is the centre and B the first vertex; the others come from turning AB by a full turn over n.
// With n = 4, A (0,0) and B (1,0), the vertices are (1,0), (0,1), (-1,0), (0,-1), stored as pixels
// without repeating B at the end.
void polygoneRegulier(TfigureFlatfig& f, int a, int b, int n, int cible) {
    const TobjetFlatfig& o = f.objets[cible];
    // The last cell must lie within both the object's share and the buffer. A refusal leaves the
    // cells as they were and does not mark the polygon undefined.
    if (n < 1 || n > o.nombreCellules || !f.tamponTravail ||
        static_cast<int>(o.premiereCellule) + n - 1 > capaciteCellules)
        return;
    const double angle = 2 * pi / n;
    double s, c;
    sinusCosinus(angle, s, c);
    double vx = x(f, b) - x(f, a), vy = y(f, b) - y(f, a);
    for (int i = 1; i <= n; ++i) {
        TpointCourbe& cellule = f.tamponTravail[static_cast<std::size_t>(o.premiereCellule) + i - 1];
        cellule.x = arrondiPixel(static_cast<double>(ecranX(f, x(f, a) + vx)));
        cellule.y = arrondiPixel(static_cast<double>(ecranY(f, y(f, a) + vy)));
        // Both new components need the old vx, so it is replaced last.
        const double tx = vx * c - vy * s;
        vy = vx * s + vy * c;
        vx = tx;
    }
}

// A constant entry succeeds with no program loaded: the caller then takes the value from the
// object itself, and prepareExpression does nothing for it.
bool chargeCodeObjet(const TfigureFlatfig& f, int n, int d, TprogrammeFigure& programme) {
    if (d < 1 || d > capaciteCodes) return false;
    programme.constante = f.repertoireCodes[static_cast<std::size_t>(d)].constante;
    programme.figure = &f;
    if (programme.constante) return true;
    return chargeEntree(f, n, d, programme);
}

// The error must be 0 on entry, because the short paths do not touch it when they succeed. The
// results are written only on success.
void evalueCodeObjet(const TfigureFlatfig& f, int n, int d, std::span<const double> arguments, double& resultat1,
                     double& resultat2, std::uint8_t& erreur) {
    const std::span<const std::uint8_t> octets = octetsEntreeCode(f, d);
    if (octets.size() < longueurProgrammeSansInstruction || arguments.size() > nombreMaxArguments) {
        erreur = 1;
        return;
    }
    const bool deuxValeurs = resultatDouble(octets[0]);
    const int k = octets[1], m = octets[2];
    // Up to this length the entry only names its operand, so loading and running a program is
    // skipped. With k = 1 and m = 0 the limit is 6 bytes: a shorter entry is a bare object.
    if (octets.size() < static_cast<std::size_t>(k + m + 5)) {
        // No instruction: the single object named, or one argument copied.
        const int operande = octets[3];
        if (k == 1) {
            resultat1 = valeur1(f, operande);
            resultat2 = deuxValeurs ? valeur2(f, operande) : 0.0;
            return;
        }
        const std::size_t j = static_cast<std::size_t>(operande);
        // Anything but an argument given (the imaginary unit alone reads 78)
        // has no value here: a failure rather than a made-up number.
        if (j < 1 || j + (deuxValeurs ? 1 : 0) > arguments.size()) {
            erreur = 1;
            return;
        }
        // A two-valued result takes the argument and the one after it, so operand 2 needs three
        // arguments when the result is a complex number or vector.
        resultat1 = arguments[j - 1];
        resultat2 = deuxValeurs ? arguments[j] : 0.0;
        return;
    }
    // Evaluation must allocate nothing: the program lives on the stack.
    TprogrammeFigure programme;
    if (!chargeEntree(f, n, d, programme)) {
        erreur = 1;
        return;
    }
    // Copied after loading, because chargeEntree ends by initialising the registers.
    std::copy(arguments.begin(), arguments.end(), programme.calcul.registres.begin() + registrePremierArgument);
    executeProgrammeFigure(programme, erreur);
    if (erreur != 0) return;
    resultat1 = programme.calcul.registres[registreResultat];
    // Meaningful only for a vector or complex result; for other kinds the caller ignores it, as
    // calculeExpressionObjet does.
    resultat2 = programme.calcul.registres[registreResultat + 1];
}

// Evaluates formula e of n, counted from 1, into value k, and k + 1 for a two-valued result, and
// returns the first. A failure returns 0, which is also a legitimate result, so callers test the
// undefined flag of n afterwards.
double calculeExpressionObjet(TfigureFlatfig& f, int n, int e, int k) {
    const TobjetFlatfig& o = f.objets[n];
    const int d = o.premierCode + e - 1;
    if (e < 1 || e > o.nombreCodes || d < 1 || d > capaciteCodes) {
        rendIndefini(f, n, raisons::calculImpossible);
        return 0;
    }
    // The value of a constant formula already sits in its place, so nothing is evaluated or
    // written.
    if (f.repertoireCodes[static_cast<std::size_t>(d)].constante) return valeurN(f, n, k);
    double r1 = 0, r2 = 0;
    std::uint8_t erreur = 0;
    evalueCodeObjet(f, n, d, {}, r1, r2, erreur);
    if (erreur != 0) {
        rendIndefini(f, n, raisons::calculImpossible);
        return 0;
    }
    // The result kind can be read without another length test: evalueCodeObjet reports an error
    // for a shorter entry.
    const std::span<const std::uint8_t> octets = octetsEntreeCode(f, d);
    const bool ecrit = resultatDouble(octets[0]) ? ecritValeurs(f, n, k, {r1, r2}) : ecritValeurs(f, n, k, {r1});
    return ecrit ? r1 : 0;
}

// Runs a program already loaded by chargeCodeObjet, so one load can serve many runs with different
// registers. The error is reset each time so that one failed run does not condemn the next.
void prepareExpression(TprogrammeFigure& programme) {
    if (programme.constante) return;
    programme.erreur = 0;
    executeProgrammeFigure(programme, programme.erreur);
}

// Lengths are divided by the length unit, areas and scalar products by its square; abscissas,
// ordinates and slopes are ratios and are not. A zero unit gives a non-finite result that
// ecritValeurs refuses. Other constructions leave n untouched.
void mesureNumerique(TfigureFlatfig& f, int n) {
    const int p1 = parent1(f, n), p2 = parent2(f, n), p3 = parent3(f, n);
    const double u = valeurUniteLongueur(f, n);
    const bool degres = etatContient(f.objets[n], etatDegres);
    auto angle = [degres](double radians) { return degres ? radians * degresParRadian : radians; };
    switch (f.objets[n].construction) {
        case 46:  // radius
            ecritValeurs(f, n, 1, {valeur3(f, p1) / u});
            break;
        case 47: {  // area of a triangle
            const double aire = std::fabs(produitVectoriel(x(f, p2) - x(f, p1), y(f, p2) - y(f, p1),
                                                           x(f, p3) - x(f, p1), y(f, p3) - y(f, p1)));
            // Half the cross product, in squared units: the triangle (0,0), (4,0), (0,3) with unit
            // 2 gives 12 / 2 / 4 = 1.5.
            ecritValeurs(f, n, 1, {aire / 2 / (u * u)});
            break;
        }
        case 48: {  // distance from a point to a line
            bool echec;
            const double d = distancePointDroiteObjets(f, p1, p2, p3, echec);
            if (echec)
                rendIndefini(f, n, raisons::droitePointsConfondus);
            else
                ecritValeurs(f, n, 1, {d / u});
            break;
        }
        case 49: {  // abscissa in a graduated line
            double wx, wy;
            vecteurEntreObjets(f, p2, p3, wx, wy);
            const double vx = x(f, p1) - x(f, p2), vy = y(f, p1) - y(f, p2);
            if (std::fabs(wx) <= toleranceVecteurNul && std::fabs(wy) <= toleranceVecteurNul) {
                rendIndefini(f, n, raisons::droitePointsConfondus);
            } else if (!sontColineaires(vx, vy, wx, wy)) {
                rendIndefini(f, n, raisons::pointHorsDroite);
            } else {
                // Parent 2 is the origin and parent 3 the point of abscissa 1. The ratio uses the
                // ordinates unless they are null, in which case the first test guarantees a usable
                // wx. Origin (0,0), unit point (2,0) and point (5,0) give 2.5.
                ecritValeurs(f, n, 1, {std::fabs(wy) > toleranceVecteurNul ? vy / wy : vx / wx});
            }
            break;
        }
        // Parent 2 is the vertex. Swapping the two sides changes nothing, unlike the oriented
        // angle below, which takes a sign.
        case 50: {  // geometric angle AOB
            double ax, ay, bx, by;
            bool nulA, nulB;
            vecteurUnitaire(f, p2, p1, ax, ay, nulA);
            vecteurUnitaire(f, p2, p3, bx, by, nulB);
            if (nulA || nulB)
                rendIndefini(f, n, raisons::pointsConfondus);
            else
                ecritValeurs(f, n, 1, {angle(arcCosinus(ax * bx + ay * by))});
            break;
        }
        case 51:  // abscissa, ordinate of a vector
        case 52: {
            // The vector goes into values 2 and 3, leaving value 1 for the measure.
            const double vx = calculeExpressionObjet(f, n, 1, 2);
            if (f.objets[n].indefini) break;
            double xr, yr;
            // A vector has no position, so the origin of the coordinate system is not subtracted
            // as it is for a point.
            coordonneesDansRepere(f, p1, vx, valeur3(f, n), xr, yr);
            ecritValeurs(f, n, 1, {f.objets[n].construction == 51 ? xr : yr});
            break;
        }
        case 60: {  // display of a point's coordinates
            double xr, yr;
            coordonneesPointDansRepere(f, p2, p1, xr, yr);
            ecritValeurs(f, n, 4, {xr, yr});
            break;
        }
        case 163:  // length of a segment
            ecritValeurs(f, n, 1, {distanceObjets(f, p1, p2) / u});
            break;
        case 164: {  // slope of a line
            double dx, dy, xr, yr;
            bool nul;
            vecteurUnitaire(f, p2, p3, dx, dy, nul);
            if (nul) {
                rendIndefini(f, n, raisons::droitePointsConfondus);
                break;
            }
            coordonneesDansRepere(f, p1, dx, dy, xr, yr);
            // The slope is taken in the coordinate system of parent 1, so "vertical" means
            // parallel to its second axis. The negated test also catches a NaN.
            if (!(std::fabs(xr) >= toleranceVecteurNul))
                rendIndefini(f, n, raisons::droiteParalleleOrdonnees);
            else
                ecritValeurs(f, n, 1, {yr / xr});
            break;
        }
        case 165:  // scalar product
        case 166: {  // oriented angle of two vectors
            // Value 1 is the result, values 2 and 3 hold the first vector, 4 and 5 the second. The
            // flag is tested after each formula so that a failed vector is not used. The variables
            // are not const because the angle normalises them in place.
            double x1 = calculeExpressionObjet(f, n, 1, 2);
            if (f.objets[n].indefini) break;
            double y1 = valeur3(f, n);
            double x2 = calculeExpressionObjet(f, n, 2, 4);
            if (f.objets[n].indefini) break;
            double y2 = valeur5(f, n);
            if (f.objets[n].construction == 165) {
                ecritValeurs(f, n, 1, {(x1 * x2 + y1 * y2) / (u * u)});
                break;
            }
            if (!normaliseVecteurSur(x1, y1) || !normaliseVecteurSur(x2, y2)) {
                rendIndefini(f, n, raisons::vecteursNuls);
                break;
            }
            const double t = arcCosinus(x1 * x2 + y1 * y2);
            // The arc cosine gives the size and the cross product the side, so clockwise angles
            // are negative: from (1,0) to (0,-1) the product is -1 and the angle -90 degrees.
            // Opposite vectors with a zero product keep the positive half turn.
            ecritValeurs(f, n, 1, {angle(produitVectoriel(x1, y1, x2, y2) < 0 ? -t : t)});
            break;
        }
        case 167:  // abscissa, ordinate of a point
        case 168: {
            double xr, yr;
            coordonneesPointDansRepere(f, p2, p1, xr, yr);
            ecritValeurs(f, n, 1, {f.objets[n].construction == 167 ? xr : yr});
            break;
        }
        default:
            break;
    }
}

// ------------------------------------------------------- sampled curves and graphs

namespace {

// Two samples at least, since the sampling step divides by the number minus 1.
constexpr int nombreMinPointsCourbe = 2;
constexpr int nombreMaxPointsCourbe = 1500;
constexpr double toleranceBornesCourbe = 1e-10;
// A range end this close to a table point is taken as that point, so it is not stored twice.
constexpr double toleranceAbscisseGraphe = 1e-6;
constexpr double indiceMaxGrapheSuite = 30000;
// Consecutive directions of a sampled curve: above this cosine the curve goes
// on; below cosinusCoin (a turn of more than about 84 degrees) it breaks; in
// between the point halfway between the samples decides.
constexpr double cosinusLisse = 0.95;
constexpr double cosinusCoin = 0.1;
constexpr TnumeroConstruction courbeParametree = 23;
constexpr TnumeroConstruction courbeFonction = 131;
constexpr TnumeroConstruction courbePolaire = 175;
constexpr TnumeroConstruction grapheSuite = 177;

// The pixel of the point (x, y) of coordinate system r.
void pixelDansRepere(const TfigureFlatfig& f, int r, double x, double y, double& px, double& py) {
    // Origin plus x times the first axis plus y times the second, the inverse of
    // coordonneesDansRepere.
    const double wx = valeur1(f, r) + x * valeur3(f, r) + y * valeur5(f, r);
    const double wy = valeur2(f, r) + x * valeur4(f, r) + y * valeur6(f, r);
    px = f.origineX + f.echelle * wx;
    // Pixel rows grow downwards, hence the minus: with origin 300 and scale 50, an ordinate of 2
    // lands on row 200.
    py = f.origineY - f.echelle * wy;
}

// The points of one curve, in order from its first work cell; the first point
// stored always starts a stroke.
class TraceCourbe {
public:
    // Room is the smaller of the object's own cells and what the buffer holds from its first cell
    // to capaciteCellules included. Without a buffer or a first cell it stays 0, points are
    // dropped and the curve ends undefined.
    TraceCourbe(TfigureFlatfig& f, int n) : f_(f), n_(n) {
        const TobjetFlatfig& o = f.objets[n];
        if (f.tamponTravail && o.premiereCellule >= 1)
            capacite_ = std::clamp(capaciteCellules - static_cast<int>(o.premiereCellule) + 1, 0,
                                   static_cast<int>(o.nombreCellules));
    }
    void ajoute(double px, double py, bool rupture) {
        // Surplus points are dropped silently, so the count matches what is stored.
        if (nombre_ >= capacite_) return;
        TpointCourbe& cellule = f_.tamponTravail[static_cast<std::size_t>(f_.objets[n_].premiereCellule) + nombre_];
        stockePointCourbe(cellule, px, py, rupture || nombre_ == 0);
        ++nombre_;
    }
    // Value 2 := the count; a curve without point is undefined.
    void termine() {
        // A refused write has already given its own reason, which the short-circuit keeps from
        // being replaced. Otherwise an empty curve still records 0, so an old count does not
        // survive.
        if (ecritValeurs(f_, n_, 2, {static_cast<double>(nombre_)}) && nombre_ == 0)
            rendIndefini(f_, n_, raisons::courbeSansPoint);
    }

private:
    TfigureFlatfig& f_;
    int n_;
    int capacite_ = 0;
    int nombre_ = 0;
};

bool directionUnitaire(double ax, double ay, double bx, double by, double& ux, double& uy) {
    ux = bx - ax;
    uy = by - ay;
    return normaliseVecteurSur(ux, uy);
}

// Samples point(t) at `nombre` parameters evenly spread over [bas, haut] and
// stores the points that exist, breaking the curve where a sample fails and
// at corners. point(t, px, py) answers false when the sample has no point.
template <class Point>
void echantillonne(TraceCourbe& trace, double bas, double haut, int nombre, Point point) {
    // Describes the last sample: no point, a point that began a stroke, or a point joined to the
    // one before it.
    enum Etat { aucun, debutTrait, suiteTrait };
    Etat etat = aucun;
    bool directionConnue = false;
    double dx = 0, dy = 0, precedentX = 0, precedentY = 0, tPrecedent = bas;
    // Decides whether the new point joins the previous one by computing the curve halfway between
    // them. A missing halfway point, or a marked turn there, means a gap or jump and starts a new
    // stroke; two nearly aligned halves mean an ordinary bend. The direction of the second half is
    // kept for comparison with the next sample.
    auto testMilieu = [&](double t, double qx, double qy) {
        double mx = 0, my = 0;
        if (!point((tPrecedent + t) / 2, mx, my)) {
            etat = debutTrait;
            return;
        }
        double d1x, d1y, d2x, d2y;
        const bool d1 = directionUnitaire(precedentX, precedentY, mx, my, d1x, d1y);
        const bool d2 = directionUnitaire(mx, my, qx, qy, d2x, d2y);
        if (!d1 || !d2 || d1x * d2x + d1y * d2y > cosinusLisse) {
            etat = suiteTrait;
            directionConnue = d2;
            dx = d2x;
            dy = d2y;
        } else {
            etat = debutTrait;
        }
    };
    // Five samples over 0 to 10 give a step of 2.5 and parameters 0, 2.5, 5, 7.5, 10. Each is
    // computed from bas, so rounding does not accumulate.
    const double pas = (haut - bas) / (nombre - 1);
    for (int k = 0; k < nombre; ++k) {
        const double t = bas + k * pas;
        double qx = 0, qy = 0;
        if (!point(t, qx, qy)) {
            // Forgets the previous point, so the next sample that exists opens a new stroke
            // instead of bridging the gap.
            etat = aucun;
            continue;
        }
        if (etat == aucun) {
            etat = debutTrait;
        } else if (etat == suiteTrait) {
            double ux, uy;
            // Two samples on the same spot have no direction: the point joins the stroke and the
            // earlier direction is kept.
            if (directionUnitaire(precedentX, precedentY, qx, qy, ux, uy)) {
                // Cosine of the turn since the last direction. From (1,0), a move along (0.6,0.8)
                // gives 0.6 and calls for the halfway point; a move along (0,1) gives 0 and breaks
                // at once.
                const double c = ux * dx + uy * dy;
                // Without a known direction the halfway point decides.
                if (!directionConnue || (c >= cosinusCoin && c <= cosinusLisse)) testMilieu(t, qx, qy);
                else if (c < cosinusCoin) etat = debutTrait;
                dx = ux;
                dy = uy;
                directionConnue = true;
            }
        } else {
            // After the first point of a stroke there is no incoming direction to compare with, so
            // the second point is accepted or refused by the halfway point alone.
            testMilieu(t, qx, qy);
        }
        trace.ajoute(qx, qy, etat == debutTrait);
        precedentX = qx;
        precedentY = qy;
        tPrecedent = t;
    }
}

// The range, clipped when `decoupees`: false, n undefined, when clipping left
// nothing of it or it is too short to sample.
bool bornesRetenues(TfigureFlatfig& f, int n, double bas, double haut, bool decoupees) {
    // Tested before the length, otherwise a range lying outside the window would be reported as
    // badly given bounds.
    if (decoupees && !(bas <= haut)) {
        rendIndefini(f, n, raisons::grapheHorsFenetre);
        return false;
    }
    if (!(haut - bas >= toleranceBornesCourbe)) {
        rendIndefini(f, n, raisons::bornesIncorrectes);
        return false;
    }
    return true;
}

// The number of points (value 1) and the range (values 3, 4) in increasing
// order; false, n undefined, when the number is refused.
bool nombreEtBornesDonnes(TfigureFlatfig& f, int n, int& nombre, double& bas, double& haut) {
    const double v = valeur1(f, n);
    // The range test comes first and fails on NaN, so the later conversion to int stays within
    // bounds.
    if (!(v >= nombreMinPointsCourbe && v <= nombreMaxPointsCourbe) || v != std::floor(v)) {
        rendIndefini(f, n, raisons::nombrePointsIncorrect);
        return false;
    }
    nombre = static_cast<int>(v);
    // The two bounds may be given in either order.
    bas = std::min(valeur3(f, n), valeur4(f, n));
    haut = std::max(valeur3(f, n), valeur4(f, n));
    return true;
}

// The number of points and the range, clipped to r's visible abscissas when
// asked; false, n undefined, when they are refused.
bool nombreEtBornes(TfigureFlatfig& f, int r, int n, bool decoupe, int& nombre, double& bas, double& haut) {
    if (!nombreEtBornesDonnes(f, n, nombre, bas, haut)) return false;
    if (decoupe) {
        // Clipping keeps the number of points and spreads them over the visible part: 201 points
        // over -100 to 100 in a window from -5 to 5 are 0.05 apart instead of 1.
        bas = std::max(bas, valeur7(f, r));
        haut = std::min(haut, valeur8(f, r));
    }
    return bornesRetenues(f, n, bas, haut, decoupe);
}

// One formula of a curve, prepared once and run at each sample with the
// parameter in register 4.
class FormuleCourbe {
public:
    // Code entry e of n; a constant entry takes n's value `valeurConstante`.
    bool prepare(const TfigureFlatfig& f, int n, int e, int valeurConstante) {
        const TobjetFlatfig& o = f.objets[n];
        const int d = o.premierCode + e - 1;
        if (e > o.nombreCodes || d < 1 || d > capaciteCodes) return false;
        if (f.repertoireCodes[static_cast<std::size_t>(d)].constante) {
            sorte_ = Sorte::constante;
            valeur_ = valeurN(f, n, valeurConstante);
            return true;
        }
        const std::span<const std::uint8_t> octets = octetsEntreeCode(f, d);
        if (octets.size() < longueurProgrammeSansInstruction) return false;
        if (octets.size() < static_cast<std::size_t>(octets[1] + octets[2] + 5)) {
            // No instruction: the single object named, else the bare parameter.
            sorte_ = octets[1] == 1 ? Sorte::constante : Sorte::parametre;
            // Read once here, so the curve formula is a fixed number over the whole range.
            if (octets[1] == 1) valeur_ = valeur1(f, octets[3]);
            return true;
        }
        sorte_ = Sorte::programme;
        // The program stays loaded between samples, with the objects' values as they are now;
        // prepare again after any of them changes.
        return chargeCodeObjet(f, n, d, programme_);
    }
    bool calcule(double t, double& v) {
        switch (sorte_) {
            case Sorte::constante:
                v = valeur_;
                return true;
            case Sorte::parametre:
                v = t;
                return true;
            case Sorte::programme:
                break;
        }
        programme_.calcul.registres[registrePremierArgument] = t;
        prepareExpression(programme_);
        v = programme_.calcul.registres[registreResultat];
        // An infinite or NaN value counts as no point, so the curve breaks there instead of
        // sending it to the drawing cells.
        return programme_.erreur == 0 && std::isfinite(v);
    }

private:
    enum class Sorte : std::uint8_t { constante, parametre, programme };
    Sorte sorte_ = Sorte::constante;
    double valeur_ = 0;
    TprogrammeFigure programme_;
};

}  // namespace

// Draws the table's own points and not evenly spaced samples: the requested number of points is
// checked but does not set how many are stored. The table is indexed from 1 and its abscissas must
// increase, as the clipping and the two searches rely on it.
void grapheFonctionParValeurs(TfigureFlatfig& f, int r, int n) {
    const TfonctionNumerique* table = fonctionDeObjet(f, parent2(f, n));
    if (table == nullptr || table->genre != TgenreFonction::parValeurs || table->nombrePoints == 0) {
        rendIndefini(f, n, raisons::courbeSansPoint);
        return;
    }
    // The range is clipped to the table and the window before its length is
    // judged: a range of no length outside them leaves nothing (459).
    int nombre = 0;
    double bas = 0, haut = 0;
    if (!nombreEtBornesDonnes(f, n, nombre, bas, haut)) return;
    const auto& xs = table->abscisses;
    const auto& ys = table->ordonnees;
    const int dernier = table->nombrePoints;
    bas = std::max({bas, xs[1], valeur7(f, r)});
    haut = std::min({haut, xs[static_cast<std::size_t>(dernier)], valeur8(f, r)});
    if (!bornesRetenues(f, n, bas, haut, true)) return;
    TraceCourbe trace(f, n);
    // Without interpolation the function has no value between its points, so each one starts its
    // own stroke and none are joined.
    const bool isoles = !table->interpolation;
    auto stocke = [&](double x, double y) {
        double px, py;
        pixelDansRepere(f, r, x, y, px, py);
        trace.ajoute(px, py, isoles);
    };
    int i = 1;
    while (i <= dernier && xs[static_cast<std::size_t>(i)] < bas) ++i;
    int j = dernier;
    while (j >= 1 && xs[static_cast<std::size_t>(j)] > haut) --j;
    auto extremite = [&](double x) {
        std::uint8_t erreur = 0;
        double y = 0;
        valeurFonctionParValeurs(*table, erreur, y, x);
        if (erreur == 0) stocke(x, y);
    };
    // A range end falling between two table points gets an interpolated point, so the line reaches
    // the edge. With abscissas 1, 2, 3, 4 and the range 1.5 to 3.5, the points are 1.5, 2, 3, 3.5.
    // If no table point lies inside, the two ends alone are drawn.
    if (!isoles && (i > dernier || bas < xs[static_cast<std::size_t>(i)] - toleranceAbscisseGraphe)) extremite(bas);
    for (int p = i; p <= j; ++p) stocke(xs[static_cast<std::size_t>(p)], ys[static_cast<std::size_t>(p)]);
    if (!isoles && (j < 1 || haut > xs[static_cast<std::size_t>(j)] + toleranceAbscisseGraphe)) extremite(haut);
    trace.termine();
}

void grapheFonction(TfigureFlatfig& f, int r, int n) {
    const int fonction = parent2(f, n);
    const bool suiteComplexe = f.objets[fonction].genre == G::suiteComplexe;
    auto valeur = [&](double t, double& re, double& im) {
        std::uint8_t erreur = 0;
        re = im = 0;
        appelleFonctionUtilisateur(f, fonction, erreur, t, 0, 0, re, im);
        return erreur == 0;
    };
    // Other graphs are sampled at evenly spread abscissas; a sequence graph takes one point per
    // whole index and needs no number of points.
    if (f.objets[n].construction != grapheSuite) {
        int nombre = 0;
        double bas = 0, haut = 0;
        if (!nombreEtBornes(f, r, n, !suiteComplexe, nombre, bas, haut)) return;
        TraceCourbe trace(f, n);
        echantillonne(trace, bas, haut, nombre, [&](double t, double& px, double& py) {
            double y, im;
            if (!valeur(t, y, im)) return false;
            pixelDansRepere(f, r, t, y, px, py);
            return true;
        });
        trace.termine();
        return;
    }
    double bas = std::min(valeur3(f, n), valeur4(f, n));
    double haut = std::max(valeur3(f, n), valeur4(f, n));
    // For a complex sequence the index is not an abscissa, since its terms are placed in the
    // plane, so the visible range says nothing about which indices to keep.
    if (!suiteComplexe) {
        bas = std::max(bas, valeur7(f, r));
        haut = std::min(haut, valeur8(f, r));
        if (!(bas <= haut)) {
            rendIndefini(f, n, raisons::grapheHorsFenetre);
            return;
        }
    }
    // Only whole indices from 0 up are kept: 2.3 to 7.8 becomes 3 to 7. A range with no whole
    // number, such as 2.2 to 2.8, becomes 3 to 2 and is refused below.
    bas = std::ceil(std::max(bas, 0.0));
    haut = std::floor(std::min(haut, indiceMaxGrapheSuite));
    if (!(bas <= haut)) {
        rendIndefini(f, n, raisons::bornesIncorrectes);
        return;
    }
    // At most 1500 indices are tried: starting from 0, the last is 1499.
    haut = std::min(haut, bas + nombreMaxPointsCourbe - 1);
    TraceCourbe trace(f, n);
    bool rupture = true;
    for (double indice = bas; indice <= haut; ++indice) {
        double re, im;
        if (!valeur(indice, re, im)) {
            rupture = true;
            continue;
        }
        double px, py;
        if (suiteComplexe) pixelDansRepere(f, r, re, im, px, py);
        else pixelDansRepere(f, r, indice, re, px, py);
        // Terms of a real sequence are isolated points. Those of a complex one are joined in
        // order, with a new stroke after a term that could not be computed.
        trace.ajoute(px, py, rupture || !suiteComplexe);
        rupture = false;
    }
    trace.termine();
}

void courbeEchantillonnee(TfigureFlatfig& f, int r, int n) {
    const TnumeroConstruction c = f.objets[n].construction;
    int nombre = 0;
    double bas = 0, haut = 0;
    // Only a function curve is clipped to the window, because its parameter is the abscissa; for a
    // parametric or polar curve the parameter tells nothing about visibility.
    if (!nombreEtBornes(f, r, n, c == courbeFonction, nombre, bas, haut)) return;
    FormuleCourbe premiere, seconde;
    // Formulas 4 and 5 give the curve; when constant, their values are read from values 5 and 6.
    // The second is prepared only for a parametric curve, the one kind that runs it.
    if (!premiere.prepare(f, n, 4, 5) || (c == courbeParametree && !seconde.prepare(f, n, 5, 6))) {
        rendIndefini(f, n, raisons::calculImpossible);
        return;
    }
    TraceCourbe trace(f, n);
    echantillonne(trace, bas, haut, nombre, [&](double t, double& px, double& py) {
        double u = 0, v = 0;
        if (!premiere.calcule(t, u)) return false;
        double x = t, y = u;
        // The parameter is the polar angle in radians and u the radius; a negative radius places
        // the point on the opposite side of the origin.
        if (c == courbePolaire) {
            double s, c;
            sinusCosinus(t, s, c);
            x = u * c;
            y = u * s;
        } else if (c == courbeParametree) {
            if (!seconde.calcule(t, v)) return false;
            x = u;
            y = v;
        }
        pixelDansRepere(f, r, x, y, px, py);
        // Finite coordinates can still overflow once scaled to pixels; such a sample is treated as
        // missing.
        return std::isfinite(px) && std::isfinite(py);
    });
    trace.termine();
}

}  // namespace flatfig
