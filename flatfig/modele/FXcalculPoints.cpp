#include "flatfig/modele/FXcalculPoints.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXcalculTransformations.h"
#include "flatfig/modele/FXconstr.h"
#include "commun/FonctionsElementaires.h"

namespace flatfig {

using namespace commun;
namespace {

double x(const TfigureFlatfig& f, int a) { return valeur1(f, a); }
double y(const TfigureFlatfig& f, int a) { return valeur2(f, a); }
int p(const TfigureFlatfig& f, int n, int k) { return parentNumero(f, n, k); }
double t(const TfigureFlatfig& f, int n) { return valeur3(f, n); }

bool ecritPoint(TfigureFlatfig& f, int n, double px, double py) { return ecritValeursObjet(f, n, 1, {px, py}); }

// The unit direction of the pair held by parents k, k + 1; undefined for the
// reason given when it is null.
bool directionPaire(TfigureFlatfig& f, int n, int k, TnumeroPhrase raison, double& ux, double& uy) {
    bool nul;
    vecteurUnitaire(f, p(f, n, k), p(f, n, k + 1), ux, uy, nul);
    if (nul) rendIndefini(f, n, raison);
    return !nul;
}

// Point of frame F at coordinates (a, b): world coordinates for Vovi.
void pointDansRepere(TfigureFlatfig& f, int n, int repere, double a, double b) {
    if (repere == objetRepere) {
        ecritPoint(f, n, a, b);
        return;
    }
    ecritPoint(f, n, valeur1(f, repere) + a * valeur3(f, repere) + b * valeur5(f, repere),
               valeur2(f, repere) + a * valeur4(f, repere) + b * valeur6(f, repere));
}

void pointSurCercleAngle(TfigureFlatfig& f, int n, int cercle, double angle) {
    const double r = valeur3(f, cercle);
    double s, c;
    sinusCosinus(angle, s, c);
    ecritPoint(f, n, valeur1(f, cercle) + r * c, valeur2(f, cercle) + r * s);
}

// P' = C + (a, b) (P - C) as a complex product: a = k cos t, b = k sin t (t the angle).
void similitudePoint(TfigureFlatfig& f, int n, int point, int centre, double a, double b) {
    const double dx = x(f, point) - x(f, centre), dy = y(f, point) - y(f, centre);
    ecritPoint(f, n, x(f, centre) + a * dx - b * dy, y(f, centre) + b * dx + a * dy);
}

// Line and circle: the foot F of the perpendicular from the centre and the
// half chord h; r² - d² in (-1e-6, 0) is a contact (h = 0).
bool intersectionDroiteCercle(TfigureFlatfig& f, int n, int cercle, double ax, double ay, double ux, double uy,
                              double& fx, double& fy, double& h) {
    const double cx = valeur1(f, cercle), cy = valeur2(f, cercle), r = valeur3(f, cercle);
    const double s = (cx - ax) * ux + (cy - ay) * uy;
    fx = ax + s * ux;
    fy = ay + s * uy;
    const double d = (cx - ax) * uy - (cy - ay) * ux;
    const double w = r * r - d * d;
    if (!(w > -toleranceTangence)) {
        rendIndefini(f, n, raisons::droiteCercleNonSecants);
        return false;
    }
    h = w > 0 ? std::sqrt(w) : 0;
    return true;
}

// ---------------------------------------------- free points and parameters

// 1, 5 (and 4): A + t w, w the pair's vector as it stands.
void surDroite(TfigureFlatfig& f, int n, TnumeroPhrase raisonNulle) {
    double wx, wy;
    vecteurEntreObjets(f, p(f, n, 1), p(f, n, 2), wx, wy);
    if (std::hypot(wx, wy) < toleranceVecteurNul) {
        rendIndefini(f, n, raisonNulle);
        return;
    }
    const int a = p(f, n, 1);
    ecritPoint(f, n, x(f, a) + t(f, n) * wx, y(f, a) + t(f, n) * wy);
}
void pointLibreSurDroite(TfigureFlatfig& f, int n) { surDroite(f, n, raisons::droitePointsConfondus); }
void pointLibreSurDemiDroite(TfigureFlatfig& f, int n) { surDroite(f, n, raisons::demiDroitePointsConfondus); }

void pointLibreSurSegment(TfigureFlatfig& f, int n) {
    double ax, ay, bx, by;
    coordonneesDeuxObjets(f, p(f, n, 1), p(f, n, 2), ax, ay, bx, by);
    ecritPoint(f, n, ax + t(f, n) * (bx - ax), ay + t(f, n) * (by - ay));
}

void pointCoordonneesEntieres(TfigureFlatfig& f, int n) { pointDansRepere(f, n, p(f, n, 1), t(f, n), valeur4(f, n)); }

void pointCoordonnees(TfigureFlatfig& f, int n) {
    double a, b;
    if (!evalueExpression(f, n, 1, 3, a) || !evalueExpression(f, n, 2, 4, b)) return;
    pointDansRepere(f, n, p(f, n, 1), a, b);
}

void pointLibreDansCadre(TfigureFlatfig& f, int n) {
    const int w = p(f, n, 1);
    ecritPoint(f, n, valeur1(f, w) + t(f, n) * (valeur3(f, w) - valeur1(f, w)),
               valeur2(f, w) + valeur4(f, n) * (valeur4(f, w) - valeur2(f, w)));
}

void pointLibreSurCercle(TfigureFlatfig& f, int n) { pointSurCercleAngle(f, n, p(f, n, 1), t(f, n)); }

void pointLibreSurArc(TfigureFlatfig& f, int n) {
    const int arc = p(f, n, 1);
    const double a1 = valeur4(f, arc);
    double a2 = valeur5(f, arc);
    // The arc runs counter-clockwise from its start: through 0° when it ends below it.
    if (a2 < a1) a2 += 360;
    pointSurCercleAngle(f, n, arc, (a1 + t(f, n) * (a2 - a1)) * (std::numbers::pi / 180));
}

void pointSurCercleAUnAngle(TfigureFlatfig& f, int n) {
    double angle;
    if (!evalueExpression(f, n, 1, 3, angle)) return;
    pointSurCercleAngle(f, n, p(f, n, 1), angleEnRadians(f, n, angle));
}

void pointAbscisse(TfigureFlatfig& f, int n) {
    double abscisse;
    if (!evalueExpression(f, n, 1, 3, abscisse)) return;
    double wx, wy;
    vecteurEntreObjets(f, p(f, n, 1), p(f, n, 2), wx, wy);
    if (std::hypot(wx, wy) < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::droitePointsConfondus);
        return;
    }
    const int a = p(f, n, 1);
    ecritPoint(f, n, x(f, a) + abscisse * wx, y(f, a) + abscisse * wy);
}

void pointDistanceOrigine(TfigureFlatfig& f, int n) {
    double d;
    if (!evalueExpression(f, n, 1, 3, d)) return;
    if (d < 0) {
        rendIndefini(f, n, raisons::distanceNegative);
        return;
    }
    double ux, uy;
    if (!directionPaire(f, n, 1, raisons::demiDroitePointsConfondus, ux, uy)) return;
    const int a = p(f, n, 1);
    const double l = valeurUniteLongueur(f, n) * d;
    ecritPoint(f, n, x(f, a) + l * ux, y(f, a) + l * uy);
}

// 132: x and y are the free values themselves.
void pointLibre(TfigureFlatfig&, int) {}

// ------------------------------------------------------------ intersections

// Where the line through point a along u meets the line through point b along v.
void ecritIntersection(TfigureFlatfig& f, int n, int a, double ux, double uy, int b, double vx, double vy) {
    double px, py;
    bool paralleles;
    intersectionDroites(px, py, paralleles, x(f, a), y(f, a), ux, uy, x(f, b), y(f, b), vx, vy);
    if (paralleles)
        rendIndefini(f, n, raisons::droitesNonSecantes);
    else
        ecritPoint(f, n, px, py);
}

void intersectionDeuxDroites(TfigureFlatfig& f, int n) {
    double u1x, u1y, u2x, u2y;
    if (directionPaire(f, n, 1, raisons::droitePointsConfondus, u1x, u1y) &&
        directionPaire(f, n, 3, raisons::droitePointsConfondus, u2x, u2y))
        ecritIntersection(f, n, p(f, n, 1), u1x, u1y, p(f, n, 3), u2x, u2y);
}

// 176: the line through P along the direction pair (4, 5) meets the line (2, 3).
void projectionParallele(TfigureFlatfig& f, int n) {
    double ux, uy, dx, dy;
    if (directionPaire(f, n, 2, raisons::droitePointsConfondus, ux, uy) &&
        directionPaire(f, n, 4, raisons::droitePointsConfondus, dx, dy))
        ecritIntersection(f, n, p(f, n, 1), dx, dy, p(f, n, 2), ux, uy);
}

// 11: F - h u with status bit 4 clear (the point met first along u), F + h u set.
void intersectionDroiteCercleIndice(TfigureFlatfig& f, int n) {
    double ux, uy, fx, fy, h;
    if (!directionPaire(f, n, 1, raisons::droitePointsConfondus, ux, uy)) return;
    const int a = p(f, n, 1);
    if (!intersectionDroiteCercle(f, n, p(f, n, 3), x(f, a), y(f, a), ux, uy, fx, fy, h)) return;
    const double s = secondePointIntersection(f.objets[n]) ? h : -h;
    ecritPoint(f, n, fx + s * ux, fy + s * uy);
}

// 12: the meeting point other than K, which must lie on both.
void intersectionDroiteCercleAutre(TfigureFlatfig& f, int n) {
    double ux, uy, fx, fy, h;
    if (!directionPaire(f, n, 1, raisons::droitePointsConfondus, ux, uy)) return;
    const int a = p(f, n, 1), cercle = p(f, n, 3), k = p(f, n, 4);
    if (!pointSurDroite(f, k, a, p(f, n, 2)) || !pointSurCercleObjet(f, k, cercle)) {
        rendIndefini(f, n, raisons::premierPointHorsIntersection);
        return;
    }
    if (!intersectionDroiteCercle(f, n, cercle, x(f, a), y(f, a), ux, uy, fx, fy, h)) return;
    const double sigma = (x(f, k) - valeur1(f, cercle)) * ux + (y(f, k) - valeur2(f, cercle)) * uy;
    const double s = sigma >= 0 ? -h : h;
    ecritPoint(f, n, fx + s * ux, fy + s * uy);
}

void intersectionDeuxCercles(TfigureFlatfig& f, int n) { intersectionCercles(f, p(f, n, 1), p(f, n, 2), n); }

// ---------------------------------------------- centres and barycentres

void milieu(TfigureFlatfig& f, int n) {
    double mx, my;
    milieuSegment(f, p(f, n, 1), p(f, n, 2), mx, my);
    ecritPoint(f, n, mx, my);
}

bool triangleNonAplati(TfigureFlatfig& f, int n) {
    if (!troisPointsAlignes(f, p(f, n, 1), p(f, n, 2), p(f, n, 3))) return true;
    rendIndefini(f, n, raisons::pointsAlignes);
    return false;
}

void centreGravite(TfigureFlatfig& f, int n) {
    if (!triangleNonAplati(f, n)) return;
    const int a = p(f, n, 1), b = p(f, n, 2), c = p(f, n, 3);
    ecritPoint(f, n, (x(f, a) + x(f, b) + x(f, c)) / 3, (y(f, a) + y(f, b) + y(f, c)) / 3);
}

void centreCercleInscrit(TfigureFlatfig& f, int n) {
    if (!triangleNonAplati(f, n)) return;
    const int a = p(f, n, 1), b = p(f, n, 2), c = p(f, n, 3);
    const double la = distanceObjets(f, b, c), lb = distanceObjets(f, a, c), lc = distanceObjets(f, a, b);
    const double s = la + lb + lc;
    ecritPoint(f, n, (la * x(f, a) + lb * x(f, b) + lc * x(f, c)) / s,
               (la * y(f, a) + lb * y(f, b) + lc * y(f, c)) / s);
}

void centreCercleCirconscritTriangle(TfigureFlatfig& f, int n) {
    double cx, cy;
    bool echec;
    centreCercleCirconscrit(f, p(f, n, 1), p(f, n, 2), p(f, n, 3), cx, cy, echec);
    if (echec)
        rendIndefini(f, n, raisons::pointsAlignes);
    else
        ecritPoint(f, n, cx, cy);
}

void orthocentre(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1), b = p(f, n, 2), c = p(f, n, 3);
    double bcx, bcy, acx, acy, hx, hy;
    bool nulBC, nulAC, paralleles;
    vecteurUnitaire(f, b, c, bcx, bcy, nulBC);
    vecteurUnitaire(f, a, c, acx, acy, nulAC);
    if (nulBC || nulAC) {
        rendIndefini(f, n, raisons::pointsAlignes);
        return;
    }
    intersectionDroites(hx, hy, paralleles, x(f, a), y(f, a), -bcy, bcx, x(f, b), y(f, b), -acy, acx);
    if (paralleles)
        rendIndefini(f, n, raisons::pointsAlignes);
    else
        ecritPoint(f, n, hx, hy);
}

void centreCercle(TfigureFlatfig& f, int n) { ecritPoint(f, n, valeur1(f, p(f, n, 1)), valeur2(f, p(f, n, 1))); }

// 21: point i weighs expression i, kept in value i + 2.
void barycentre(TfigureFlatfig& f, int n) {
    const int k = std::min<int>(f.objets[n].nombreParents, f.objets[n].nombreCodes);
    double somme = 0, sx = 0, sy = 0;
    for (int i = 1; i <= k; ++i) {
        double poids;
        if (!evalueExpression(f, n, i, i + 2, poids)) return;
        const int point = p(f, n, i);
        somme += poids;
        sx += poids * x(f, point);
        sy += poids * y(f, point);
    }
    if (std::fabs(somme) < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::sommeCoefficientsNulle);
        return;
    }
    ecritPoint(f, n, sx / somme, sy / somme);
}

// ------------------------------------------------------- images of a point

void imageTranslationVecteur(TfigureFlatfig& f, int n) {
    double a;
    if (!evalueExpression(f, n, 1, 3, a)) return;
    const int point = p(f, n, 1);
    ecritPoint(f, n, x(f, point) + a, y(f, point) + valeur4(f, n));
}

// The image of point 1 by a map tied to the line held by the pair (2, 3)
// (a primitive of FXBasCal over its point and unit direction).
using ImageParDroite = void (*)(double& x, double& y, double x0, double y0, double dx, double dy, double px,
                                double py);
void imageParDroite(TfigureFlatfig& f, int n, ImageParDroite image) {
    double ux, uy, ix, iy;
    if (!directionPaire(f, n, 2, raisons::droitePointsConfondus, ux, uy)) return;
    const int point = p(f, n, 1), a = p(f, n, 2);
    image(ix, iy, x(f, a), y(f, a), ux, uy, x(f, point), y(f, point));
    ecritPoint(f, n, ix, iy);
}

void imageSymetrieAxiale(TfigureFlatfig& f, int n) { imageParDroite(f, n, symetriquePointDroite); }

void imageSymetrieCentrale(TfigureFlatfig& f, int n) {
    const int point = p(f, n, 1), c = p(f, n, 2);
    ecritPoint(f, n, 2 * x(f, c) - x(f, point), 2 * y(f, c) - y(f, point));
}

void homothetiePoint(TfigureFlatfig& f, int n, int point, int c, double k) {
    ecritPoint(f, n, k * x(f, point) + (1 - k) * x(f, c), k * y(f, point) + (1 - k) * y(f, c));
}

void imageHomothetieRapport(TfigureFlatfig& f, int n) {
    double k;
    if (!evalueExpression(f, n, 1, 3, k)) return;
    if (std::fabs(k) < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::rapportHomothetieNul);
        return;
    }
    homothetiePoint(f, n, p(f, n, 1), p(f, n, 2), k);
}

void imageHomothetieTransformant(TfigureFlatfig& f, int n) {
    double k;
    if (rapportHomothetieTransformant(f, n, p(f, n, 2), p(f, n, 3), p(f, n, 4), k)) homothetiePoint(f, n, p(f, n, 1), p(f, n, 2), k);
}

void imageTransformation(TfigureFlatfig& f, int n) {
    const int point = p(f, n, 1);
    imageParTransformation(f, p(f, n, 2), x(f, point), y(f, point), n);
}

void imageTranslationTransformant(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1), b = p(f, n, 2), c = p(f, n, 3);
    ecritPoint(f, n, x(f, a) - x(f, b) + x(f, c), y(f, a) - y(f, b) + y(f, c));
}

void projeteOrthogonal(TfigureFlatfig& f, int n) { imageParDroite(f, n, projetePointDroite); }

void imageRotationAngle(TfigureFlatfig& f, int n) {
    double angle;
    if (!evalueExpression(f, n, 1, 3, angle)) return;
    double s, c;
    sinusCosinus(angleEnRadians(f, n, angle), s, c);
    similitudePoint(f, n, p(f, n, 1), p(f, n, 2), c, s);
}

void imageRotationTroisPoints(TfigureFlatfig& f, int n) {
    const int sommet = p(f, n, 3);
    double ux, uy, vx, vy;
    bool nulU, nulV;
    vecteurUnitaire(f, sommet, p(f, n, 4), ux, uy, nulU);
    vecteurUnitaire(f, sommet, p(f, n, 5), vx, vy, nulV);
    if (nulU || nulV) {
        rendIndefini(f, n, raisons::angleRotationNonDefini);
        return;
    }
    similitudePoint(f, n, p(f, n, 1), p(f, n, 2), ux * vx + uy * vy, ux * vy - uy * vx);
}

void imageSimilitudeAngleRapport(TfigureFlatfig& f, int n) {
    double angle, k;
    if (!evalueExpression(f, n, 1, 3, angle) || !evalueExpression(f, n, 2, 4, k)) return;
    if (!(k >= toleranceVecteurNul)) {
        rendIndefini(f, n, raisons::rapportSimilitudeNul);
        return;
    }
    double s, c;
    sinusCosinus(angleEnRadians(f, n, angle), s, c);
    similitudePoint(f, n, p(f, n, 1), p(f, n, 2), k * c, k * s);
}

void imageSimilitudeTransformant(TfigureFlatfig& f, int n) {
    double a, b;
    if (similitudeTransformant(f, n, p(f, n, 2), p(f, n, 3), p(f, n, 4), a, b))
        similitudePoint(f, n, p(f, n, 1), p(f, n, 2), a, b);
}

// construction, routine; the French sentence beside each row is for the reader only.
constexpr TcalculConstruction calculs[] = {
    {1, pointLibreSurDroite},                // "point à abscisse entière sur"
    {2, pointCoordonneesEntieres},           // "point libre à coordonnées entières"
    {3, pointLibreSurSegment},               // "point libre sur le segment"
    {4, pointLibreSurDemiDroite},            // "point libre sur la demi-droite"
    {5, pointLibreSurDroite},                // "point libre sur la droite"
    {6, pointLibreSurCercle},                // "point libre sur le cercle"
    {7, pointLibreSurArc},                   // "point libre sur l'arc"
    {8, pointAbscisse},                      // "point d'abscisse #2 dans le repère #1"
    {9, pointDistanceOrigine},               // "sur demi-droite, distance à l'origine"
    {10, intersectionDeuxDroites},           // "point d'intersection des droites"
    {11, intersectionDroiteCercleIndice},    // "point d'intersection #1 de la droite et du cercle"
    {12, intersectionDroiteCercleAutre},     // "... de la droite et du cercle autre que"
    {13, intersectionDeuxCercles},           // "point d'intersection #1 des cercles"
    {14, intersectionDeuxCercles},           // "... des cercles autre que"
    {15, milieu},                            // "milieu du segment"
    {16, centreGravite},                     // "centre de gravité du triangle"
    {17, centreCercleInscrit},               // "centre du cercle inscrit"
    {18, centreCercleCirconscritTriangle},   // "centre du cercle circonscrit"
    {19, orthocentre},                       // "orthocentre du triangle"
    {20, centreCercle},                      // "centre du cercle"
    {21, barycentre},                        // "barycentre de"
    {24, imageTranslationVecteur},           // "image par la translation de vecteur"
    {25, imageSymetrieAxiale},               // "image par la symétrie d'axe"
    {26, imageSymetrieCentrale},             // "image par la symétrie de centre"
    {27, imageHomothetieRapport},            // "image par l'homothétie de centre et de rapport"
    {28, imageHomothetieTransformant},       // "image par l'homothétie de centre transformant"
    {29, imageTransformation},               // "image par la transformation"
    {105, imageTranslationTransformant},     // "image par la translation transformant"
    {132, pointLibre},                       // "point libre"
    {133, pointLibreDansCadre},              // "point libre dans le cadre"
    {134, pointCoordonnees},                 // "point de coordonnées dans le repère"
    {135, pointSurCercleAUnAngle},           // "point sur le cercle, angle /ox"
    {136, projeteOrthogonal},                // "projeté orthogonal"
    {137, imageRotationAngle},               // "image par la rotation de centre et d'angle (mesure)"
    {138, imageRotationTroisPoints},         // "image par la rotation de centre et d'angle (trois points)"
    {139, imageSimilitudeAngleRapport},      // "image dans la similitude (centre, angle, rapport)"
    {140, imageSimilitudeTransformant},      // "image dans la similitude de centre transformant"
    {176, projectionParallele},              // "projeté sur une droite parallèlement à"
};

static_assert(tableDeLaFamille(calculs, constructionsPoints), "each routine row, in the order of the family's list");

}  // namespace

void calculePoint(TfigureFlatfig& f, int n) { calculeSelonTable(calculs, f, n); }

}  // namespace flatfig
