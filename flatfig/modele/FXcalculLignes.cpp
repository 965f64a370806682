#include "flatfig/modele/FXcalculLignes.h"

#include <algorithm>
#include <cmath>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstr.h"

namespace flatfig {

using namespace commun;
namespace {

double x(const TfigureFlatfig& f, int a) { return valeur1(f, a); }
double y(const TfigureFlatfig& f, int a) { return valeur2(f, a); }
int p(const TfigureFlatfig& f, int n, int k) { return parentNumero(f, n, k); }

// The pair held by parents k, k + 1: its point and unit direction;
// undefined for the reason given when the direction is null.
bool paire(TfigureFlatfig& f, int n, int k, TnumeroPhrase raison, double& ax, double& ay, double& ux, double& uy) {
    bool nul;
    vecteurUnitaire(f, p(f, n, k), p(f, n, k + 1), ux, uy, nul);
    if (nul) {
        rendIndefini(f, n, raison);
        return false;
    }
    ax = x(f, p(f, n, k));
    ay = y(f, p(f, n, k));
    return true;
}

// ---------------------------------------------- lines, rays and segments

void droitePaire(TfigureFlatfig& f, int n, TnumeroPhrase raison) {
    double ax, ay, ux, uy;
    if (paire(f, n, 1, raison, ax, ay, ux, uy)) ecritValeursObjet(f, n, 1, {ax, ay, ux, uy});
}
void droiteDeuxPoints(TfigureFlatfig& f, int n) { droitePaire(f, n, raisons::droitePointsConfondus); }
void demiDroiteDeuxPoints(TfigureFlatfig& f, int n) { droitePaire(f, n, raisons::demiDroitePointsConfondus); }

// The two ends may coincide.
void segment(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1), b = p(f, n, 2);
    ecritValeursObjet(f, n, 1, {x(f, a), y(f, a), x(f, b), y(f, b)});
}

void bissectrice(TfigureFlatfig& f, int n) {
    const int sommet = p(f, n, 2);
    double u1x, u1y, u2x, u2y;
    bool nul1, nul2;
    vecteurUnitaire(f, sommet, p(f, n, 1), u1x, u1y, nul1);
    vecteurUnitaire(f, sommet, p(f, n, 3), u2x, u2y, nul2);
    if (nul1 || nul2) {
        rendIndefini(f, n, raisons::angleNonDefini);
        return;
    }
    double dx = u1x + u2x, dy = u1y + u2y;
    // A flat angle: the sum vanishes, the bisector is the perpendicular at the vertex.
    if (!normaliseVecteurSur(dx, dy)) {
        dx = u1y;
        dy = -u1x;
    }
    ecritValeursObjet(f, n, 1, {x(f, sommet), y(f, sommet), dx, dy});
}

void imageDroite(TfigureFlatfig& f, int n) {
    double ax, ay, ux, uy;
    if (!paire(f, n, 1, raisons::droitePointsConfondus, ax, ay, ux, uy)) return;
    const int t = p(f, n, 3);
    double dx = valeur1(f, t) * ux + valeur2(f, t) * uy, dy = valeur4(f, t) * ux + valeur5(f, t) * uy;
    if (!normaliseVecteurSur(dx, dy)) {
        // A map that flattens the line: undefined, with whatever reason it had.
        f.objets[n].indefini = true;
        return;
    }
    ecritValeursObjet(f, n, 1,
                      {valeur1(f, t) * ax + valeur2(f, t) * ay + valeur3(f, t),
                       valeur4(f, t) * ax + valeur5(f, t) * ay + valeur6(f, t), dx, dy});
}

void parallele(TfigureFlatfig& f, int n) {
    double ax, ay, ux, uy;
    const int point = p(f, n, 3);
    if (paire(f, n, 1, raisons::droitePointsConfondus, ax, ay, ux, uy))
        ecritValeursObjet(f, n, 1, {x(f, point), y(f, point), ux, uy});
}

void perpendiculaire(TfigureFlatfig& f, int n) {
    double ax, ay, ux, uy;
    const int point = p(f, n, 3);
    if (paire(f, n, 1, raisons::droitePointsConfondus, ax, ay, ux, uy))
        ecritValeursObjet(f, n, 1, {x(f, point), y(f, point), -uy, ux});
}

void mediatrice(TfigureFlatfig& f, int n) {
    double ax, ay, ux, uy;
    if (!paire(f, n, 1, raisons::pointsConfondus, ax, ay, ux, uy)) return;
    const int b = p(f, n, 2);
    ecritValeursObjet(f, n, 1, {(ax + x(f, b)) / 2, (ay + y(f, b)) / 2, -uy, ux});
}

void droiteCoefficientDirecteur(TfigureFlatfig& f, int n) {
    double m;
    if (!evalueExpression(f, n, 1, 5, m)) return;
    const int repere = p(f, n, 1), point = p(f, n, 2);
    double dx = 1, dy = m;
    if (repere != objetRepere) {
        dx = valeur3(f, repere) + m * valeur5(f, repere);
        dy = valeur4(f, repere) + m * valeur6(f, repere);
    }
    // Never null for a frame whose axes are not collinear; otherwise the
    // fault of the division leaves the line undefined.
    normaliseVecteur(dx, dy);
    ecritValeursObjet(f, n, 1, {x(f, point), y(f, point), dx, dy});
}

// The line a X + b Y + e = 0 in frame F, from expressions 2, 3, 4 (values 5,
// 6, 7 = f(1, 0), f(0, 1), f(0, 0) of its left member minus its right one):
// a point of it and the direction b i - a j.
bool droiteEquation(TfigureFlatfig& f, int n, double& px, double& py, double& dx, double& dy) {
    double f10, f01, f00;
    if (!evalueExpression(f, n, 2, 5, f10) || !evalueExpression(f, n, 3, 6, f01) ||
        !evalueExpression(f, n, 4, 7, f00))
        return false;
    const double a = f10 - f00, b = f01 - f00, e = f00;
    if (std::fabs(a) < toleranceVecteurNul && std::fabs(b) < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::coefficientsNuls);
        return false;
    }
    const int r = p(f, n, 1);
    const double ox = valeur1(f, r), oy = valeur2(f, r);
    const double ix = valeur3(f, r), iy = valeur4(f, r), jx = valeur5(f, r), jy = valeur6(f, r);
    if (std::fabs(a) > std::fabs(b)) {
        px = ox - e / a * ix;
        py = oy - e / a * iy;
    } else {
        px = ox - e / b * jx;
        py = oy - e / b * jy;
    }
    dx = b * ix - a * jx;
    dy = b * iy - a * jy;
    normaliseVecteur(dx, dy);
    return true;
}

void droiteDEquation(TfigureFlatfig& f, int n) {
    double px, py, dx, dy;
    if (droiteEquation(f, n, px, py, dx, dy)) ecritValeursObjet(f, n, 1, {px, py, dx, dy});
}

// 71: values 5-6 keep the graduation vector, which other constructions take
// as this line's vector.
void droiteMunieDuRepere(TfigureFlatfig& f, int n) {
    double gx, graduation;
    if (!evalueExpression(f, n, 1, 5, gx)) return;
    const double gy = valeur6(f, n);
    if (!evalueExpression(f, n, 2, 7, graduation)) return;
    const double l = std::hypot(gx, gy);
    if (l < toleranceVecteurNul) {
        rendIndefini(f, n, raisons::vecteurRepereNul);
        return;
    }
    const int point = p(f, n, 1);
    ecritValeursObjet(f, n, 1, {x(f, point), y(f, point), gx / l, gy / l});
}

// ------------------------------------------------------- circles and arcs

void cercleCentreRayon(TfigureFlatfig& f, int n) {
    double r;
    if (!evalueExpression(f, n, 1, 4, r)) return;
    if (r < 0) {
        rendIndefini(f, n, raisons::rayonNegatif);
        return;
    }
    const int c = p(f, n, 1);
    ecritValeursObjet(f, n, 1, {x(f, c), y(f, c), valeurUniteLongueur(f, n) * r});
}

void cercleCentrePoint(TfigureFlatfig& f, int n) {
    const int c = p(f, n, 1);
    ecritValeursObjet(f, n, 1, {x(f, c), y(f, c), distanceObjets(f, c, p(f, n, 2))});
}

void cercleTangent(TfigureFlatfig& f, int n) {
    const int c = p(f, n, 1);
    bool nulle;
    const double d = distancePointDroiteObjets(f, c, p(f, n, 2), p(f, n, 3), nulle);
    if (nulle)
        rendIndefini(f, n, raisons::droitePointsConfondus);
    else
        ecritValeursObjet(f, n, 1, {x(f, c), y(f, c), d});
}

void cercleDiametre(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1), b = p(f, n, 2);
    ecritValeursObjet(f, n, 1, {(x(f, a) + x(f, b)) / 2, (y(f, a) + y(f, b)) / 2, distanceObjets(f, a, b) / 2});
}

void imageCercle(TfigureFlatfig& f, int n) {
    const int k = p(f, n, 1), t = p(f, n, 2);
    const double cx = valeur1(f, k), cy = valeur2(f, k);
    ecritValeursObjet(f, n, 1,
                      {valeur1(f, t) * cx + valeur2(f, t) * cy + valeur3(f, t),
                       valeur4(f, t) * cx + valeur5(f, t) * cy + valeur6(f, t),
                       valeur3(f, k) * std::hypot(valeur1(f, t), valeur4(f, t))});
}

void cercleCirconscrit(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1);
    double cx, cy;
    bool echec;
    centreCercleCirconscrit(f, a, p(f, n, 2), p(f, n, 3), cx, cy, echec);
    if (echec)
        rendIndefini(f, n, raisons::pointsAlignes);
    else
        ecritValeursObjet(f, n, 1, {cx, cy, std::hypot(x(f, a) - cx, y(f, a) - cy)});
}

void cercleInscrit(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1), b = p(f, n, 2), c = p(f, n, 3);
    if (troisPointsAlignes(f, a, b, c)) {
        rendIndefini(f, n, raisons::pointsAlignes);
        return;
    }
    const double la = distanceObjets(f, b, c), lb = distanceObjets(f, a, c), lc = distanceObjets(f, a, b);
    const double s = la + lb + lc;
    const double cx = (la * x(f, a) + lb * x(f, b) + lc * x(f, c)) / s;
    const double cy = (la * y(f, a) + lb * y(f, b) + lc * y(f, c)) / s;
    const double ux = (x(f, c) - x(f, b)) / la, uy = (y(f, c) - y(f, b)) / la;
    ecritValeursObjet(f, n, 1, {cx, cy, distancePointDroite(cx, cy, x(f, b), y(f, b), ux, uy)});
}

void demiCercle(TfigureFlatfig& f, int n) {
    const int a = p(f, n, 1), b = p(f, n, 2);
    const double dx = x(f, a) - x(f, b), dy = y(f, a) - y(f, b);
    const double l = std::hypot(dx, dy);
    if (!ecritValeursObjet(f, n, 1, {(x(f, a) + x(f, b)) / 2, (y(f, a) + y(f, b)) / 2, l / 2})) return;
    if (l < toleranceVecteurNul) {
        ecritValeursObjet(f, n, 4, {0, 0});
        return;
    }
    const double debut = angleEnDegres(dx / l, dy / l);
    const double fin = debut + 180 >= 360 ? debut - 180 : debut + 180;
    ecritValeursObjet(f, n, 4, {debut, fin, x(f, a), y(f, a), x(f, b), y(f, b)});
}

void arc(TfigureFlatfig& f, int n) { arcSurCercle(f, n); }

// ---------------------------------------------------------- half-planes

void demiPlanContenantPoint(TfigureFlatfig& f, int n) {
    double ax, ay, ux, uy;
    if (!paire(f, n, 1, raisons::droitePointsConfondus, ax, ay, ux, uy)) return;
    const int point = p(f, n, 3);
    const double vx = x(f, point) - ax, vy = y(f, point) - ay;
    if (distancePointDroite(x(f, point), y(f, point), ax, ay, ux, uy) < tolerancePointSurDroite) {
        rendIndefini(f, n, raisons::pointSurLaDroite);
        return;
    }
    // The kept side is on the left of the stored direction.
    if (ux * vy - uy * vx < 0) {
        ux = -ux;
        uy = -uy;
    }
    ecritValeursObjet(f, n, 1, {ax, ay, ux, uy});
}

// 174: the compiler of inequations sets status bit 4 for > and >=, the sides
// where the left member is the greater; the direction turns for the others.
void demiPlanInequation(TfigureFlatfig& f, int n) {
    double px, py, dx, dy;
    if (!droiteEquation(f, n, px, py, dx, dy)) return;
    if (!etatContient(f.objets[n], etatModeAlternatif)) {
        dx = -dx;
        dy = -dy;
    }
    ecritValeursObjet(f, n, 1, {px, py, dx, dy});
}

// ------------------------------------------------ rectangles and polygons

// 157, 169: the box of the pair's two points.
void rectangleDiagonale(TfigureFlatfig& f, int n) {
    double ax, ay, bx, by;
    coordonneesDeuxObjets(f, p(f, n, 1), p(f, n, 2), ax, ay, bx, by);
    ecritValeursObjet(f, n, 1, {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)});
}

// The rectangle is drawn with its sides along the screen, so a frame whose
// axes turn away from Vovi's is refused.
void rectangleDansRepere(TfigureFlatfig& f, int n) {
    double x0, y0, largeur, hauteur;
    if (!evalueExpression(f, n, 1, 5, x0) || !evalueExpression(f, n, 2, 6, y0) ||
        !evalueExpression(f, n, 3, 7, largeur) || !evalueExpression(f, n, 4, 8, hauteur))
        return;
    const int r = p(f, n, 1);
    if (r != objetRepere && (valeur4(f, r) != 0 || valeur5(f, r) != 0)) {
        rendIndefini(f, n, raisons::axesNonParallelesAVovi);
        return;
    }
    if (largeur < 0 || hauteur < 0) {
        rendIndefini(f, n, raisons::dimensionsNegatives);
        return;
    }
    const double gauche = valeur1(f, r) + x0 * valeur3(f, r), bas = valeur2(f, r) + y0 * valeur6(f, r);
    ecritValeursObjet(f, n, 1, {gauche, bas, gauche + largeur * valeur3(f, r), bas + hauteur * valeur6(f, r)});
}

// Work cell i gets the pixel position of vertex i.
void polygone(TfigureFlatfig& f, int n) {
    const TobjetFlatfig& o = f.objets[n];
    const int sommets = std::min<int>(o.nombreParents, o.nombreCellules);
    if (!f.tamponTravail || o.premiereCellule == 0 || o.premiereCellule + sommets - 1 > capaciteCellules) return;
    for (int i = 1; i <= sommets; ++i) {
        const int s = p(f, n, i);
        TpointCourbe& cellule = f.tamponTravail[static_cast<std::size_t>(o.premiereCellule) + i - 1];
        cellule.x = arrondiPixel(static_cast<double>(ecranX(f, x(f, s))));
        cellule.y = arrondiPixel(static_cast<double>(ecranY(f, y(f, s))));
    }
}

void polygoneRegulierObjet(TfigureFlatfig& f, int n) {
    double sommets;
    if (!evalueExpression(f, n, 1, 1, sommets)) return;
    if (sommets != std::nearbyint(sommets) || sommets < 3 || sommets > f.objets[n].nombreCellules) {
        rendIndefini(f, n, raisons::nombreSommetsIncorrect);
        return;
    }
    polygoneRegulier(f, p(f, n, 1), p(f, n, 2), static_cast<int>(sommets), n);
}

// construction, routine; the French sentence beside each row is for the reader only.
constexpr TcalculConstruction calculs[] = {
    {30, droiteDeuxPoints},               // "Droite"
    {31, bissectrice},                    // "bissectrice de l'angle"
    {32, imageDroite},                    // "image de la droite par la transformation"
    {33, demiDroiteDeuxPoints},           // "Demi-droite"
    {34, segment},                        // "Segment"
    {35, cercleCirconscrit},              // "cercle circonscrit au triangle"
    {36, cercleInscrit},                  // "cercle inscrit dans le triangle"
    {71, droiteMunieDuRepere},            // "droite munie du repère"
    {125, droiteDeuxPoints},              // "droite (#1)"
    {130, demiDroiteDeuxPoints},          // "demi-droite d'origine passant par"
    {141, parallele},                     // "droite parallèle passant par"
    {142, perpendiculaire},               // "droite perpendiculaire passant par"
    {143, mediatrice},                    // "médiatrice du segment"
    {144, droiteCoefficientDirecteur},    // "droite passant par et de coefficient directeur"
    {145, droiteDEquation},               // "droite d'équation"
    {146, cercleCentreRayon},             // "cercle de centre et de rayon"
    {147, cercleCentrePoint},             // "cercle de centre passant par"
    {148, cercleTangent},                 // "cercle de centre tangent à"
    {149, cercleDiametre},                // "cercle de diamètre"
    {150, imageCercle},                   // "image du cercle par la transformation"
    {151, demiCercle},                    // "demi-cercle d'origine et d'extrémité"
    {152, arc},                           // "arc sur le cercle"
    {153, arc},                           // "arc sur un cercle de centre"
    {155, polygone},                      // "polygone"
    {156, polygoneRegulierObjet},         // "polygone régulier"
    {157, rectangleDiagonale},            // "rectangle de diagonale"
    {158, rectangleDansRepere},           // "rectangle de largeur sur hauteur en (x, y)"
    {169, rectangleDiagonale},            // "cadre de diagonale"
    {173, demiPlanContenantPoint},        // "demi-plan limité par la droite et contenant"
    {174, demiPlanInequation},            // "demi-plan d'inéquation"
    {182, segment},                       // "segment [#1]"
};

static_assert(tableDeLaFamille(calculs, constructionsLignes), "each routine row, in the order of the family's list");

}  // namespace

void calculeLigne(TfigureFlatfig& f, int n) { calculeSelonTable(calculs, f, n); }

}  // namespace flatfig
