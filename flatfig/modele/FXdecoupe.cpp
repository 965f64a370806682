#include "flatfig/modele/FXdecoupe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "commun/FXBasCal.h"

namespace flatfig {

using namespace commun;

namespace {

enum class Cote { gauche, bas, droite, haut };
// In the order of the corner flags of TdecoupeCercle.
enum class Coin { hautDroit, hautGauche, basGauche, basDroit };

double coinX(Coin c, const TrectanglePixels& r) {
    return (c == Coin::hautDroit || c == Coin::basDroit) ? r.Right : r.Left;
}

double coinY(Coin c, const TrectanglePixels& r) {
    return (c == Coin::hautDroit || c == Coin::hautGauche) ? r.Top : r.Bottom;
}

TpointPixel pointCoin(Coin c, const TrectanglePixels& r) {
    return {static_cast<std::int32_t>(coinX(c, r)), static_cast<std::int32_t>(coinY(c, r))};
}

// Which side of the line through (x0, y0) with direction (dx, dy) a corner is on.
double coteDuCoin(Coin c, double x0, double y0, double dx, double dy, const TrectanglePixels& r) {
    return (coinX(c, r) - x0) * dy - (coinY(c, r) - y0) * dx;
}

std::int32_t versEntier32(double v) {
    constexpr double bas = std::numeric_limits<std::int32_t>::min();
    constexpr double haut = std::numeric_limits<std::int32_t>::max();
    if (!(v >= bas)) return std::numeric_limits<std::int32_t>::min();
    if (v > haut) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// Point of the line from (x0, y0) along (dx, dy) on the line of a side, the
// offset along the side rounded to the nearest pixel. False when the line runs
// parallel to that side.
bool pointSurCote(Cote cote, double x0, double y0, double dx, double dy, const TrectanglePixels& r,
                  std::int32_t& x, std::int32_t& y) {
    if (cote == Cote::haut || cote == Cote::bas) {
        if (dy == 0) return false;
        const double ligne = cote == Cote::haut ? r.Top : r.Bottom;
        x = versEntier32(x0 + std::nearbyint(dx / dy * (ligne - y0)));
        y = static_cast<std::int32_t>(ligne);
    } else {
        if (dx == 0) return false;
        const double colonne = cote == Cote::gauche ? r.Left : r.Right;
        x = static_cast<std::int32_t>(colonne);
        y = versEntier32(y0 + std::nearbyint(dy / dx * (colonne - x0)));
    }
    return true;
}

// How a segment with both endpoints outside crosses the rectangle, by the
// signs of its direction (y grows downward). The line meets the rectangle when
// the first rejection corner is strictly on the positive side and the second
// strictly on the negative side; the entry and the exit side are each decided
// by the side of one corner.
struct RegleTraversee {
    int signeX, signeY;
    Coin rejetPositif, rejetNegatif;
    Coin coinEntree;
    Cote entreeSiNegatif, entreeSinon;
    Coin coinSortie;
    Cote sortieSiNegatif, sortieSinon;
};

constexpr RegleTraversee reglesTraversee[] = {
    {+1, -1, Coin::hautGauche, Coin::basDroit, Coin::basGauche, Cote::gauche, Cote::bas, Coin::hautDroit,
     Cote::haut, Cote::droite},
    {-1, -1, Coin::basGauche, Coin::hautDroit, Coin::basDroit, Cote::bas, Cote::droite, Coin::hautGauche,
     Cote::gauche, Cote::haut},
    {-1, +1, Coin::basDroit, Coin::hautGauche, Coin::hautDroit, Cote::droite, Cote::haut, Coin::basGauche,
     Cote::bas, Cote::gauche},
    {+1, +1, Coin::hautDroit, Coin::basGauche, Coin::hautGauche, Cote::haut, Cote::gauche, Coin::basDroit,
     Cote::droite, Cote::bas},
};

// The corner a border code stands for; odd codes are sides and give none.
bool coinDuCode(int code, const TrectanglePixels& r, TpointPixel& coin) {
    if (code < 1 || code % 2 != 0) return false;
    switch (code % 8) {
        case 2: coin = pointCoin(Coin::basGauche, r); return true;
        case 4: coin = pointCoin(Coin::basDroit, r); return true;
        case 6: coin = pointCoin(Coin::hautDroit, r); return true;
        default: coin = pointCoin(Coin::hautGauche, r); return true;  // 8, 16
    }
}

// Even-odd rule, as the polygon is filled.
bool pointDansPolygone(double x, double y, int n, const TpointPixel* points) {
    bool dedans = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const double xi = points[i].x, yi = points[i].y;
        const double xj = points[j].x, yj = points[j].y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dedans = !dedans;
    }
    return dedans;
}

}  // namespace

std::uint8_t codeBord(TpointPixel p, const TrectanglePixels& r) {
    if (p.x < r.Left || p.x > r.Right || p.y < r.Top || p.y > r.Bottom) return codeExterieur;
    const bool gauche = p.x == r.Left, droite = p.x == r.Right;
    const bool haut = p.y == r.Top, bas = p.y == r.Bottom;
    if (gauche && bas) return 2;
    if (droite && bas) return 4;
    if (droite && haut) return 6;
    if (gauche && haut) return 8;
    if (gauche) return 1;
    if (bas) return 3;
    if (droite) return 5;
    if (haut) return 7;
    return codeInterieur;
}

bool decoupeSegment(double& x1, double& y1, double& x2, double xmin, double xmax, double ymin,
                    double ymax, double& y2) {
    // A not-a-number coordinate compares false everywhere and would slip
    // through the "otherwise" branches below.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    auto dedans = [&](double x, double y) { return xmin <= x && x <= xmax && ymin <= y && y <= ymax; };
    if (x1 == x2 && y1 == y2) return dedans(x1, y1);
    const bool dedans1 = dedans(x1, y1), dedans2 = dedans(x2, y2);
    if (dedans1 && dedans2) return true;

    double ax = x1, ay = y1, bx = x2, by = y2;
    if (ax == bx) {
        if (ax < xmin || ax > xmax) return false;
        ay = std::clamp(ay, ymin, ymax);
        by = std::clamp(by, ymin, ymax);
        if (ay == by) return false;
    } else if (ay == by) {
        if (ay < ymin || ay > ymax) return false;
        ax = std::clamp(ax, xmin, xmax);
        bx = std::clamp(bx, xmin, xmax);
        if (ax == bx) return false;
    } else if (dedans1 != dedans2) {
        // Work from the inside endpoint; swapped back below.
        const bool echange = dedans2;
        if (echange) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
        const double dx = bx - ax, dy = by - ay;
        if (xmin <= bx && bx <= xmax) {
            const double ligne = by > ymax ? ymax : ymin;
            bx = ax + dx / dy * (ligne - ay);
            by = ligne;
        } else {
            const double colonne = bx < xmin ? xmin : xmax;
            if (ax == colonne) return false;
            const double yColonne = ay + dy / dx * (colonne - ax);
            if (yColonne < ymin) {
                bx = ax + dx / dy * (ymin - ay);
                by = ymin;
            } else if (yColonne > ymax) {
                bx = ax + dx / dy * (ymax - ay);
                by = ymax;
            } else {
                bx = colonne;
                by = yColonne;
            }
        }
        if (echange) {
            std::swap(ax, bx);
            std::swap(ay, by);
        }
    } else {
        if ((ax < xmin && bx < xmin) || (ax > xmax && bx > xmax) || (ay < ymin && by < ymin) ||
            (ay > ymax && by > ymax))
            return false;
        const double dx = bx - ax, dy = by - ay;
        double trouvesX[2], trouvesY[2];
        int trouves = 0;
        auto garde = [&](double x, double y) {
            if (trouves < 2) {
                trouvesX[trouves] = x;
                trouvesY[trouves] = y;
                ++trouves;
            }
        };
        // Corners are taken on the horizontal sides only, so none is found twice.
        const double xBas = ax + dx / dy * (ymin - ay);
        if (xmin <= xBas && xBas <= xmax) garde(xBas, ymin);
        const double xHaut = ax + dx / dy * (ymax - ay);
        if (xmin <= xHaut && xHaut <= xmax) garde(xHaut, ymax);
        const double yGauche = ay + dy / dx * (xmin - ax);
        if (ymin < yGauche && yGauche < ymax) garde(xmin, yGauche);
        const double yDroite = ay + dy / dx * (xmax - ax);
        if (ymin < yDroite && yDroite < ymax) garde(xmax, yDroite);
        if (trouves < 2) return false;
        ax = trouvesX[0];
        ay = trouvesY[0];
        bx = trouvesX[1];
        by = trouvesY[1];
    }
    // Infinite input can still make an endpoint undefined: nothing to draw then.
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by))
        return false;
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    return true;
}

bool sortieSegment(std::int32_t xin, std::int32_t yin, std::int32_t xout, std::int32_t yout,
                   std::int32_t& x, std::int32_t& y, const TrectanglePixels& r) {
    if (codeBord({xin, yin}, r) == codeExterieur || codeBord({xout, yout}, r) != codeExterieur)
        return false;
    if ((xin == r.Left && xout <= r.Left) || (xin == r.Right && xout >= r.Right) ||
        (yin == r.Top && yout <= r.Top) || (yin == r.Bottom && yout >= r.Bottom))
        return false;
    const double dx = static_cast<double>(xout) - xin, dy = static_cast<double>(yout) - yin;
    auto cote = [&](Coin c) { return coteDuCoin(c, xin, yin, dx, dy, r); };
    Cote sortie;
    if (yout < r.Top && xout < r.Left)
        sortie = cote(Coin::hautGauche) < 0 ? Cote::gauche : Cote::haut;
    else if (yout < r.Top && xout > r.Right)
        sortie = cote(Coin::hautDroit) >= 0 ? Cote::droite : Cote::haut;
    else if (yout < r.Top)
        sortie = Cote::haut;
    else if (yout > r.Bottom && xout < r.Left)
        sortie = cote(Coin::basGauche) >= 0 ? Cote::gauche : Cote::bas;
    else if (yout > r.Bottom && xout > r.Right)
        sortie = cote(Coin::basDroit) < 0 ? Cote::droite : Cote::bas;
    else if (yout > r.Bottom)
        sortie = Cote::bas;
    else
        sortie = xout < r.Left ? Cote::gauche : Cote::droite;
    std::int32_t px, py;
    if (!pointSurCote(sortie, xin, yin, dx, dy, r, px, py)) return false;
    x = px;
    y = py;
    return true;
}

bool traverseeSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t& entreeX, std::int32_t& entreeY, std::int32_t& sortieX,
                      std::int32_t& sortieY, const TrectanglePixels& r) {
    if (codeBord({x1, y1}, r) != codeExterieur || codeBord({x2, y2}, r) != codeExterieur) return false;
    // On or beyond the same side: a segment along a side is not drawn here.
    if ((x1 <= r.Left && x2 <= r.Left) || (x1 >= r.Right && x2 >= r.Right) ||
        (y1 <= r.Top && y2 <= r.Top) || (y1 >= r.Bottom && y2 >= r.Bottom))
        return false;
    if (y1 == y2) {
        const bool versDroite = x2 > x1;
        entreeX = versDroite ? r.Left : r.Right;
        sortieX = versDroite ? r.Right : r.Left;
        entreeY = sortieY = y1;
        return true;
    }
    if (x1 == x2) {
        const bool versBas = y2 > y1;
        entreeY = versBas ? r.Top : r.Bottom;
        sortieY = versBas ? r.Bottom : r.Top;
        entreeX = sortieX = x1;
        return true;
    }
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const int signeX = dx > 0 ? 1 : -1, signeY = dy > 0 ? 1 : -1;
    for (const RegleTraversee& regle : reglesTraversee) {
        if (regle.signeX != signeX || regle.signeY != signeY) continue;
        auto cote = [&](Coin c) { return coteDuCoin(c, x1, y1, dx, dy, r); };
        if (!(cote(regle.rejetPositif) > 0 && cote(regle.rejetNegatif) < 0)) return false;
        const Cote entree = cote(regle.coinEntree) < 0 ? regle.entreeSiNegatif : regle.entreeSinon;
        const Cote sortie = cote(regle.coinSortie) < 0 ? regle.sortieSiNegatif : regle.sortieSinon;
        std::int32_t ex, ey, sx, sy;
        if (!pointSurCote(entree, x1, y1, dx, dy, r, ex, ey) ||
            !pointSurCote(sortie, x1, y1, dx, dy, r, sx, sy))
            return false;
        entreeX = ex;
        entreeY = ey;
        sortieX = sx;
        sortieY = sy;
        return true;
    }
    return false;
}

int decoupeSegmentCodes(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                        const TrectanglePixels& r) {
    const bool dedans1 = codeBord({x1, y1}, r) != codeExterieur;
    const bool dedans2 = codeBord({x2, y2}, r) != codeExterieur;
    if (x1 == x2 && y1 == y2) return dedans1 ? decoupeEntier : decoupeRien;
    if (dedans1 && dedans2) return decoupeEntier;
    if (dedans1) return sortieSegment(x1, y1, x2, y2, x2, y2, r) ? decoupeModifie : decoupeRien;
    if (dedans2) return sortieSegment(x2, y2, x1, y1, x1, y1, r) ? decoupeModifie : decoupeRien;
    std::int32_t ex, ey, sx, sy;
    if (!traverseeSegment(x1, y1, x2, y2, ex, ey, sx, sy, r)) return decoupeRien;
    x1 = ex;
    y1 = ey;
    x2 = sx;
    y2 = sy;
    return decoupeModifie;
}

double angleVecteurs(double ux, double uy, double vx, double vy) {
    const double produit = std::hypot(ux, uy) * std::hypot(vx, vy);
    // A null vector has no direction; it adds no turn rather than a fault.
    if (!(produit > 0)) return 0;
    const double angle = arcCosinus((ux * vx + uy * vy) / produit);
    return ux * vy - uy * vx < 0 ? -angle : angle;
}

int decoupePolygone(int n, const TpointPixel* points, TpolygoneDecoupe& sortie, int& nombreSortie,
                    const TrectanglePixels& r) {
    nombreSortie = 0;
    // Beyond the painter's limit the work list below could not hold the
    // crossings: such a polygon is refused as not visible.
    if (points == nullptr || n < 1 || n > nombreMaxSommetsPolygone) return decoupeRien;

    struct Entree {
        TpointPixel p;
        std::uint8_t code;
    };
    // The vertices, the closing vertex and up to two crossings per edge.
    constexpr int capaciteTravail = 3 * nombreMaxSommetsPolygone + 1;
    std::array<Entree, capaciteTravail + 1> liste{};  // 1-based
    int dernier = 0;
    auto insere = [&](int position, TpointPixel p) {
        if (dernier >= capaciteTravail) return false;  // cannot happen: sized for 3n + 1
        for (int i = dernier; i >= position; --i) liste[i + 1] = liste[i];
        liste[position] = {p, codeBord(p, r)};
        ++dernier;
        return true;
    };

    bool toutDedans = true;
    for (int i = 0; i < n; ++i) {
        liste[++dernier] = {points[i], codeBord(points[i], r)};
        if (liste[dernier].code == codeExterieur) toutDedans = false;
    }
    if (toutDedans) return decoupeEntier;

    liste[++dernier] = liste[1];
    bool insertion = false, interieurAtteint = false;
    // From the last edge down, so that insertions leave the edges still to visit in place.
    for (int k = n; k >= 1; --k) {
        const Entree a = liste[k], b = liste[k + 1];
        const bool dedansA = a.code != codeExterieur, dedansB = b.code != codeExterieur;
        if (dedansA && dedansB) {
            const TpointPixel milieu{
                static_cast<std::int32_t>((static_cast<std::int64_t>(a.p.x) + b.p.x) / 2),
                static_cast<std::int32_t>((static_cast<std::int64_t>(a.p.y) + b.p.y) / 2)};
            if (codeBord(milieu, r) == codeInterieur) interieurAtteint = true;
        } else if (!dedansA && !dedansB) {
            std::int32_t ex, ey, sx, sy;
            if (traverseeSegment(a.p.x, a.p.y, b.p.x, b.p.y, ex, ey, sx, sy, r)) {
                if (!insere(k + 1, {sx, sy}) || !insere(k + 1, {ex, ey})) return decoupeRien;
                insertion = true;
            }
        } else {
            const Entree& interieur = dedansA ? a : b;
            const Entree& exterieur = dedansA ? b : a;
            std::int32_t x, y;
            if (sortieSegment(interieur.p.x, interieur.p.y, exterieur.p.x, exterieur.p.y, x, y, r)) {
                if (!insere(k + 1, {x, y})) return decoupeRien;
                insertion = true;
            }
        }
    }

    const std::int64_t centreX = (static_cast<std::int64_t>(r.Left) + r.Right) / 2;
    const std::int64_t centreY = (static_cast<std::int64_t>(r.Top) + r.Bottom) / 2;
    if (!insertion && !interieurAtteint) {
        // The outline never enters the window: it surrounds it or misses it.
        if (!pointDansPolygone(static_cast<double>(centreX), static_cast<double>(centreY), n, points))
            return decoupeRien;
        sortie[0] = pointCoin(Coin::hautGauche, r);
        sortie[1] = pointCoin(Coin::basGauche, r);
        sortie[2] = pointCoin(Coin::basDroit, r);
        sortie[3] = pointCoin(Coin::hautDroit, r);
        nombreSortie = 4;
        return decoupeModifie;
    }

    --dernier;  // the closing vertex
    int premier = 1;
    while (premier <= dernier && liste[premier].code == codeExterieur) ++premier;
    if (premier > dernier) return decoupeRien;
    std::rotate(liste.begin() + 1, liste.begin() + premier, liste.begin() + dernier + 1);
    liste[++dernier] = liste[1];

    auto emet = [&](TpointPixel p) {
        if (nombreSortie < capaciteSortiePolygone) sortie[static_cast<std::size_t>(nombreSortie++)] = p;
    };
    // Outside the window the outline is replaced by the border; the turning
    // sum around the centre tells which way round, and so which corners the
    // excursion went around.
    bool enExcursion = false;
    int codeSortie = 0;
    double somme = 0, refX = 0, refY = 0;
    auto ajoutePas = [&](const Entree& e) {
        const double vx = e.p.x - static_cast<double>(centreX), vy = e.p.y - static_cast<double>(centreY);
        somme -= angleVecteurs(refX, refY, vx, vy);
        refX = vx;
        refY = vy;
    };
    for (int i = 1; i <= dernier; ++i) {
        const Entree& e = liste[i];
        const bool dehors = e.code == codeExterieur;
        const bool fermeture = i == dernier;
        if (!enExcursion && !dehors) {
            if (!fermeture) emet(e.p);
        } else if (!enExcursion) {
            enExcursion = true;
            codeSortie = liste[i - 1].code;  // i > 1: the list starts inside
            somme = 0;
            refX = liste[i - 1].p.x - static_cast<double>(centreX);
            refY = liste[i - 1].p.y - static_cast<double>(centreY);
            ajoutePas(e);
        } else if (dehors) {
            ajoutePas(e);
        } else {
            enExcursion = false;
            ajoutePas(e);
            int a = e.code, s = codeSortie;
            if (!(a == s && std::fabs(somme) < std::numbers::pi)) {
                TpointPixel coin;
                if (somme > 0) {
                    if (a <= s) a += 8;
                    for (int c = s + 1; c <= a - 1; ++c)
                        if (coinDuCode(c, r, coin)) emet(coin);
                } else {
                    if (a >= s) s += 8;
                    for (int c = s - 1; c >= a + 1; --c)
                        if (coinDuCode(c, r, coin)) emet(coin);
                }
            }
            if (!fermeture) emet(e.p);
        }
    }
    return decoupeModifie;
}

// Visible parts of circles and arcs.

namespace {

struct ListePolygone {
    TdecoupeCercle& d;

    int taille() const { return d.nombrePointsPolygone; }
    TpointPixel& operator[](int i) { return d.pointsPolygone[static_cast<std::size_t>(i)]; }
    // Inserts before position i (0 .. taille); false when full, which the
    // capacity's worst case rules out.
    bool insere(int i, TpointPixel p) {
        if (d.nombrePointsPolygone >= capacitePointsPolygone) return false;
        for (int k = d.nombrePointsPolygone; k > i; --k) (*this)[k] = (*this)[k - 1];
        (*this)[i] = p;
        ++d.nombrePointsPolygone;
        return true;
    }
    void ajoute(TpointPixel p) { insere(taille(), p); }
    // The same, except a repeat of the last point (crossings rounded onto a corner).
    void ajouteNouveau(TpointPixel p) {
        if (taille() == 0 || (*this)[taille() - 1] != p) ajoute(p);
    }
    void retire(int i) {
        for (int k = i; k + 1 < d.nombrePointsPolygone; ++k) (*this)[k] = (*this)[k + 1];
        --d.nombrePointsPolygone;
    }
    int cherche(TpointPixel p) {
        for (int i = 0; i < taille(); ++i)
            if ((*this)[i] == p) return i;
        return -1;
    }
};

bool ajouteArc(TdecoupeCercle& d, TpointPixel debut, TpointPixel fin) {
    if (d.nombreArcs >= capaciteArcsVisibles) return false;  // ruled out by the worst case
    d.arcs[static_cast<std::size_t>(d.nombreArcs++)] = {debut, fin};
    return true;
}

void retireArc(TdecoupeCercle& d, int i) {
    for (int k = i; k + 1 < d.nombreArcs; ++k) d.arcs[static_cast<std::size_t>(k)] = d.arcs[static_cast<std::size_t>(k + 1)];
    --d.nombreArcs;
}

void retireArcsDegeneres(TdecoupeCercle& d) {
    for (int i = d.nombreArcs - 1; i >= 0; --i)
        if (d.arcs[static_cast<std::size_t>(i)].debut == d.arcs[static_cast<std::size_t>(i)].fin) retireArc(d, i);
}

bool surCote(TpointPixel p, Cote cote, const TrectanglePixels& r) {
    switch (cote) {
        case Cote::haut: return p.y == r.Top && r.Left <= p.x && p.x <= r.Right;
        case Cote::bas: return p.y == r.Bottom && r.Left <= p.x && p.x <= r.Right;
        case Cote::gauche: return p.x == r.Left && r.Top <= p.y && p.y <= r.Bottom;
        default: return p.x == r.Right && r.Top <= p.y && p.y <= r.Bottom;
    }
}

// Position of a border pixel counterclockwise on the screen around the border,
// from the corner (Right, Top) along the top side; -1 off the border.
double positionBord(TpointPixel p, const TrectanglePixels& r) {
    const double largeur = static_cast<double>(r.Right) - r.Left;
    const double hauteur = static_cast<double>(r.Bottom) - r.Top;
    if (surCote(p, Cote::haut, r)) return static_cast<double>(r.Right) - p.x;
    if (surCote(p, Cote::gauche, r)) return largeur + (static_cast<double>(p.y) - r.Top);
    if (surCote(p, Cote::bas, r)) return largeur + hauteur + (static_cast<double>(p.x) - r.Left);
    if (surCote(p, Cote::droite, r)) return 2 * largeur + hauteur + (static_cast<double>(r.Bottom) - p.y);
    return -1;
}

// Where the ray from a point inside the window through another leaves it;
// false when the two points are the same.
bool sortieRayon(TpointPixel depuis, TpointPixel vers, const TrectanglePixels& r, TpointPixel& sortie) {
    const double vx = static_cast<double>(vers.x) - depuis.x, vy = static_cast<double>(vers.y) - depuis.y;
    double t = std::numeric_limits<double>::infinity();
    if (vx > 0) t = std::min(t, (r.Right - static_cast<double>(depuis.x)) / vx);
    if (vx < 0) t = std::min(t, (r.Left - static_cast<double>(depuis.x)) / vx);
    if (vy > 0) t = std::min(t, (r.Bottom - static_cast<double>(depuis.y)) / vy);
    if (vy < 0) t = std::min(t, (r.Top - static_cast<double>(depuis.y)) / vy);
    if (!std::isfinite(t) || t < 0) return false;
    // The side reached is exact; only the other coordinate was rounded.
    sortie.x = std::max(r.Left, std::min(r.Right, arrondiPixel(depuis.x + t * vx)));
    sortie.y = std::max(r.Top, std::min(r.Bottom, arrondiPixel(depuis.y + t * vy)));
    return true;
}

// Index of the border point that comes next after the position cle,
// counterclockwise and round the corner (Right, Top); the polygon's length
// when it has no border point.
int premierApres(ListePolygone& polygone, double cle) {
    int suivant = -1, premier = -1;
    double positionSuivant = 0, positionPremier = 0;
    for (int k = 0; k < polygone.taille(); ++k) {
        const double t = positionBord(polygone[k], polygone.d.rectangle);
        if (t < 0) continue;
        if (t > cle && (suivant < 0 || t < positionSuivant)) {
            suivant = k;
            positionSuivant = t;
        }
        if (premier < 0 || t < positionPremier) {
            premier = k;
            positionPremier = t;
        }
    }
    if (suivant >= 0) return suivant;
    return premier >= 0 ? premier : polygone.taille();
}

// Index of the border point that comes last before the position cle, the same
// way round; the last index when the polygon has no border point.
int dernierAvant(ListePolygone& polygone, double cle) {
    int precedent = -1, dernier = -1;
    double positionPrecedent = 0, positionDernier = 0;
    for (int k = 0; k < polygone.taille(); ++k) {
        const double t = positionBord(polygone[k], polygone.d.rectangle);
        if (t < 0) continue;
        // Of equal positions the last one, so the radius goes in after them all.
        if (t < cle && (precedent < 0 || t >= positionPrecedent)) {
            precedent = k;
            positionPrecedent = t;
        }
        if (dernier < 0 || t > positionDernier) {
            dernier = k;
            positionDernier = t;
        }
    }
    if (precedent >= 0) return precedent;
    return dernier >= 0 ? dernier : polygone.taille() - 1;
}

// Crossings of the circle with the sides, visited counterclockwise on the
// screen: side i runs from corner i to corner i + 1 of the flags' order.
void parcourtCotes(TdecoupeCercle& d) {
    const TrectanglePixels& r = d.rectangle;
    ListePolygone polygone{d};
    bool arcOuvert = false, premierEnAttente = false;
    constexpr Coin coins[] = {Coin::hautDroit, Coin::hautGauche, Coin::basGauche, Coin::basDroit};
    constexpr Cote cotes[] = {Cote::haut, Cote::gauche, Cote::bas, Cote::droite};
    for (int i = 0; i < 4; ++i) {
        const Coin coinA = coins[i], coinB = coins[(i + 1) % 4];
        const bool aDedans = d.coinDansDisque[static_cast<std::size_t>(i)];
        const bool bDedans = d.coinDansDisque[static_cast<std::size_t>((i + 1) % 4)];
        if (aDedans && bDedans) continue;
        const Cote cote = cotes[i];
        const bool horizontal = cote == Cote::haut || cote == Cote::bas;
        bool atteint;
        double ligne, pied, sens, debutCote, finCote;
        switch (cote) {
            case Cote::haut: atteint = d.y1 <= r.Top; ligne = r.Top; break;
            case Cote::gauche: atteint = d.x1 <= r.Left; ligne = r.Left; break;
            case Cote::bas: atteint = d.y2 >= r.Bottom; ligne = r.Bottom; break;
            default: atteint = d.x2 >= r.Right; ligne = r.Right; break;
        }
        if (!atteint) continue;
        // Coordinates along the side, and the direction of the visit.
        pied = horizontal ? d.centreX : d.centreY;
        debutCote = horizontal ? coinX(coinA, r) : coinY(coinA, r);
        finCote = horizontal ? coinX(coinB, r) : coinY(coinB, r);
        sens = finCote > debutCote ? 1 : -1;
        const double distance = horizontal ? d.centreY - ligne : d.centreX - ligne;
        const double h2 = d.rayonCarre - distance * distance;
        // Only a box that is not a square can reach a line its circle misses.
        if (!(h2 >= 0)) continue;
        if (!aDedans && (pied - debutCote) * sens < 0) continue;  // both crossings before A
        if (!bDedans && (pied - finCote) * sens > 0) continue;    // both crossings after B
        const double h = std::sqrt(h2);
        auto croisement = [&](double position) {
            const std::int32_t p = arrondiPixel(position);
            const auto l = static_cast<std::int32_t>(ligne);
            return horizontal ? TpointPixel{p, l} : TpointPixel{l, p};
        };
        const TpointPixel premier = croisement(pied - sens * h);
        const TpointPixel second = croisement(pied + sens * h);
        if (!aDedans) {
            // The outline enters the disc: the current arc ends here.
            if (arcOuvert) {
                d.arcs[static_cast<std::size_t>(d.nombreArcs - 1)].fin = premier;
                arcOuvert = false;
            } else if (d.nombreArcs == 0) {
                ajouteArc(d, premier, premier);  // its start comes from the last arc
                premierEnAttente = true;
            }
            if (d.rempli) {
                polygone.ajouteNouveau(premier);
                for (int k = 1; k < 4 && d.coinDansDisque[static_cast<std::size_t>((i + k) % 4)]; ++k)
                    polygone.ajouteNouveau(pointCoin(coins[(i + k) % 4], r));
            }
        }
        if (!bDedans) {
            // The outline leaves the disc: an arc starts here.
            if (ajouteArc(d, second, second)) arcOuvert = true;
            if (d.rempli) polygone.ajouteNouveau(second);
        }
    }
    if (polygone.taille() > 1 && polygone[0] == polygone[polygone.taille() - 1]) polygone.retire(polygone.taille() - 1);
    if (premierEnAttente) {
        if (arcOuvert && d.nombreArcs > 1) {
            d.arcs[0].debut = d.arcs[static_cast<std::size_t>(d.nombreArcs - 1)].debut;
            --d.nombreArcs;
            arcOuvert = false;
        } else {
            retireArc(d, 0);  // no arc started after it: crossings out of step
        }
    }
    // A start never closed can only come from a box that is not a square.
    if (arcOuvert) --d.nombreArcs;
}

// A filled sector's arc wider than a half turn would have its chord fill the
// wrong side: split it at the point opposite its start.
void partageArcsLarges(TdecoupeCercle& d) {
    ListePolygone polygone{d};
    for (int i = 0; i < d.nombreArcs; ++i) {
        const TarcVisible arc = d.arcs[static_cast<std::size_t>(i)];
        const double sx = arc.debut.x - d.centreX, sy = arc.debut.y - d.centreY;
        const double fx = arc.fin.x - d.centreX, fy = arc.fin.y - d.centreY;
        if (!(sx * fy - sy * fx > 0)) continue;
        if (d.nombreArcs >= capaciteArcsVisibles) return;
        const TpointPixel oppose{arrondiPixel(2 * d.centreX - arc.debut.x),
                                 arrondiPixel(2 * d.centreY - arc.debut.y)};
        for (int k = d.nombreArcs; k > i + 1; --k)
            d.arcs[static_cast<std::size_t>(k)] = d.arcs[static_cast<std::size_t>(k - 1)];
        ++d.nombreArcs;
        d.arcs[static_cast<std::size_t>(i)].fin = oppose;
        d.arcs[static_cast<std::size_t>(i + 1)] = {oppose, arc.fin};
        const int position = polygone.cherche(arc.debut);
        polygone.insere(position < 0 ? polygone.taille() : position + 1, oppose);
        ++i;
    }
}

// Cuts the visible arcs to the object's extent; true when the whole arc is
// visible and the shape is drawn unchanged.
bool coupeALEtendue(TdecoupeCercle& d) {
    std::array<TarcVisible, capaciteArcsVisibles> gardes{};
    int nombre = 0;
    auto garde = [&](TpointPixel debut, TpointPixel fin) {
        if (nombre < capaciteArcsVisibles) gardes[static_cast<std::size_t>(nombre++)] = {debut, fin};
    };
    const double E = d.etendue;
    for (int i = 0; i < d.nombreArcs; ++i) {
        const TarcVisible arc = d.arcs[static_cast<std::size_t>(i)];
        const double a1 = angleDepuisDebut(d, arc.debut.x, arc.debut.y);
        const double a2 = angleDepuisDebut(d, arc.fin.x, arc.fin.y);
        if (a1 >= a2) {
            // This visible arc passes over the start direction.
            if (a2 > E) {
                if (!d.rempli || d.centreDansRectangle) {
                    d.entier = true;
                    d.nombreArcs = 0;
                    d.nombrePointsPolygone = 0;
                    return true;
                }
                // The arc's ends enter the polygon with the radii, each at its
                // place around the border.
                nombre = 0;
                garde(d.pointDebut, d.pointFin);
                break;
            }
            if (a1 > E) {
                garde(d.pointDebut, arc.fin);
            } else {
                garde(arc.debut, d.pointFin);
                garde(d.pointDebut, arc.fin);
            }
        } else if (a1 >= E) {
            continue;
        } else if (a2 > E) {
            garde(arc.debut, d.pointFin);
        } else {
            garde(arc.debut, arc.fin);
        }
    }
    d.arcs = gardes;
    d.nombreArcs = nombre;
    return false;
}

// The radii of a filled sector, clipped, and their ends spliced into the fill
// polygon at their place around the border.
void rayonsDuSecteur(TdecoupeCercle& d) {
    const TrectanglePixels& r = d.rectangle;
    ListePolygone polygone{d};
    auto coupeRayon = [&](TpointPixel bout, TrayonVisible& rayon) {
        std::int32_t xa = d.centreArrondi.x, ya = d.centreArrondi.y, xb = bout.x, yb = bout.y;
        rayon.visible = decoupeSegmentCodes(xa, ya, xb, yb, r) != decoupeRien;
        // The clippers keep the order of the endpoints: from the centre outward.
        rayon.interieur = {xa, ya};
        rayon.exterieur = {xb, yb};
    };
    coupeRayon(d.pointDebut, d.rayonDebut);
    coupeRayon(d.pointFin, d.rayonFin);
    // What each radius brings to the polygon: its visible part, or the arc's
    // endpoint alone when the radius only touches the window there (a radius
    // ending on the border from outside): the fill must still reach it.
    struct Apport {
        bool present = false;
        TpointPixel interieur, exterieur;
    };
    auto apport = [&](const TrayonVisible& rayon, TpointPixel bout) {
        if (rayon.visible) return Apport{true, rayon.interieur, rayon.exterieur};
        if (codeBord(bout, r) != codeExterieur) return Apport{true, bout, bout};
        return Apport{};
    };
    const Apport debut = apport(d.rayonDebut, d.pointDebut);
    const Apport fin = apport(d.rayonFin, d.pointFin);

    // The polygon's border points run counterclockwise around the border; each
    // radius goes in at the place of its end on the border. Where the arc's own
    // endpoint lies in the window off the border, the radius joins the chord of
    // the arc that ends or starts there; with no such arc (the endpoint lies
    // within the 0.75 pixel the outline is wider by, where the circle has left
    // the window), at the place where the radius, prolonged, meets the border.
    // Looking only for a polygon point on the side of the radius's end would
    // leave out every radius that ends off the border, at its arc's end in
    // the window, and the fill would miss the wedge along it.
    auto extremiteArc = [&](TpointPixel bout, bool depuisDebut) {
        for (int i = 0; i < d.nombreArcs; ++i) {
            const TarcVisible& a = d.arcs[static_cast<std::size_t>(i)];
            if ((depuisDebut ? a.debut : a.fin) == bout) return polygone.cherche(depuisDebut ? a.fin : a.debut);
        }
        return -1;
    };
    auto insereAbsent = [&](int position, TpointPixel p) {
        if (polygone.cherche(p) < 0) polygone.insere(position, p);
    };

    // Start radius: its ends just before the next border point counterclockwise.
    if (debut.present) {
        const TpointPixel o = debut.exterieur, i = debut.interieur;
        int position = polygone.cherche(o);
        if (position < 0) {
            if (codeBord(o, r) == codeInterieur) position = extremiteArc(o, true);
            if (position < 0) {
                double cle = positionBord(o, r) >= 0 ? positionBord(o, r) : positionBord(i, r);
                TpointPixel sortie;
                if (cle < 0 && sortieRayon(i, o, r, sortie)) cle = positionBord(sortie, r);
                if (cle >= 0) position = premierApres(polygone, cle);
            }
            if (position >= 0 && !polygone.insere(position, o)) position = -1;
        }
        if (position >= 0) insereAbsent(position, i);
    }
    // End radius: its ends just after the previous border point.
    if (fin.present) {
        const TpointPixel o = fin.exterieur, i = fin.interieur;
        int position = polygone.cherche(o);
        if (position < 0) {
            if (codeBord(o, r) == codeInterieur) {
                const int precedent = extremiteArc(o, false);
                if (precedent >= 0) position = precedent + 1;
            }
            if (position < 0 && positionBord(o, r) >= 0) position = dernierAvant(polygone, positionBord(o, r)) + 1;
            if (position < 0 && positionBord(i, r) >= 0) position = premierApres(polygone, positionBord(i, r));
            TpointPixel sortie;
            if (position < 0 && sortieRayon(i, o, r, sortie) && positionBord(sortie, r) >= 0)
                position = dernierAvant(polygone, positionBord(sortie, r)) + 1;
            if (position >= 0 && !polygone.insere(position, o)) position = -1;
        }
        if (position >= 0) insereAbsent(position + 1, i);
    }

    auto boutDeRayon = [&](TpointPixel p) {
        return (debut.present && (p == debut.interieur || p == debut.exterieur)) ||
               (fin.present && (p == fin.interieur || p == fin.exterieur));
    };
    for (int i = polygone.taille() - 1; i >= 0; --i)
        if (!boutDeRayon(polygone[i]) && !(angleDepuisDebut(d, polygone[i].x, polygone[i].y) <= d.etendue))
            polygone.retire(i);
    retireArcsDegeneres(d);

    if (d.nombreArcs == 0 && !d.rayonDebut.visible && !d.rayonFin.visible) {
        // Nothing of the outline crosses the window: it lies wholly in the
        // sector or wholly out of it.
        const double mx = (static_cast<double>(r.Left) + r.Right) / 2;
        const double my = (static_cast<double>(r.Top) + r.Bottom) / 2;
        if (!(angleDepuisDebut(d, mx, my) <= d.etendue)) d.invisible = true;
    }
}

bool decoupeSecteur(TdecoupeCercle& d, bool partageable);

// A filled sector wider than a half turn is not convex: the wedge it leaves
// out can cut the window in two, which one outline through both radii cannot
// follow. Each half is cut on its own and the two outlines are joined, each
// closed on its first point, so the even-odd fill keeps them apart.
void partageSecteur(TdecoupeCercle& d) {
    const double demi = d.etendue / 2 * std::numbers::pi / 180;
    // Counterclockwise on the screen, where y grows downward.
    const double ux = d.debutX * std::cos(demi) + d.debutY * std::sin(demi);
    const double uy = -d.debutX * std::sin(demi) + d.debutY * std::cos(demi);
    const TpointPixel milieu{arrondiPixel(d.centreX + d.rayon * ux), arrondiPixel(d.centreY + d.rayon * uy)};
    TdecoupeCercle moities[2] = {d, d};
    moities[0].pointFin = milieu;
    moities[1].pointDebut = milieu;
    // Rounding the middle point can leave a half just over a half turn: it is
    // not split again.
    for (TdecoupeCercle& m : moities) decoupeSecteur(m, false);
    if (moities[0].entier && moities[1].entier) {
        d.entier = true;
        d.nombreArcs = 0;
        d.nombrePointsPolygone = 0;
        return;
    }
    for (TdecoupeCercle& m : moities) {
        if (!m.entier) continue;
        // A half wholly in the window, its centre too: its arc and its triangle.
        m.entier = false;
        m.nombreArcs = 1;
        m.arcs[0] = {m.pointDebut, m.pointFin};
        m.nombrePointsPolygone = 3;
        m.pointsPolygone[0] = m.centreArrondi;
        m.pointsPolygone[1] = m.pointDebut;
        m.pointsPolygone[2] = m.pointFin;
        m.rayonDebut = {m.centreArrondi, m.pointDebut, true};
        m.rayonFin = {m.centreArrondi, m.pointFin, true};
    }

    d.nombreArcs = 0;
    d.nombrePointsPolygone = 0;
    d.rayonDebut = moities[0].rayonDebut;
    d.rayonFin = moities[1].rayonFin;
    if (moities[0].invisible && moities[1].invisible) {
        d.invisible = true;
        return;
    }
    ListePolygone polygone{d};
    for (const TdecoupeCercle& m : moities) {
        if (m.invisible) continue;
        for (int i = 0; i < m.nombreArcs; ++i) ajouteArc(d, m.arcs[static_cast<std::size_t>(i)].debut, m.arcs[static_cast<std::size_t>(i)].fin);
        if (m.nombrePointsPolygone < 3) continue;
        for (int i = 0; i < m.nombrePointsPolygone; ++i) polygone.ajoute(m.pointsPolygone[static_cast<std::size_t>(i)]);
        polygone.ajoute(m.pointsPolygone[0]);
    }
}

// Steps of an arc or sector once its visible arcs and the fill polygon of its
// circle are known; false when the work is done (whole, invisible, or an arc
// that is not filled).
bool decoupeSecteur(TdecoupeCercle& d, bool partageable) {
    const TrectanglePixels& r = d.rectangle;
    double sx = d.pointDebut.x - d.centreX, sy = d.pointDebut.y - d.centreY;
    // A start point at the centre gives no direction: nothing can be drawn of
    // such an arc (normaliseVecteur would give not-a-number here).
    if (!normaliseVecteurSur(sx, sy)) {
        d.invisible = true;
        d.nombreArcs = 0;
        d.nombrePointsPolygone = 0;
        return false;
    }
    d.debutX = sx;
    d.debutY = sy;
    d.etendue = angleDepuisDebut(d, d.pointFin.x, d.pointFin.y);
    d.centreArrondi = {arrondiPixel(d.centreX), arrondiPixel(d.centreY)};
    d.centreDansRectangle = codeBord(d.centreArrondi, r) != codeExterieur;
    if (d.rempli && d.etendue > 180 && partageable) {
        partageSecteur(d);
        return !d.invisible && !d.entier;
    }
    if (d.nombrePointsPolygone == 2) std::swap(d.pointsPolygone[0], d.pointsPolygone[1]);
    if (d.rempli) partageArcsLarges(d);
    if (coupeALEtendue(d)) return false;
    if (!d.rempli) {
        if (d.nombreArcs == 0) d.invisible = true;
        return false;
    }
    rayonsDuSecteur(d);
    return !d.invisible;
}

}  // namespace

double angleDepuisDebut(const TdecoupeCercle& d, double x, double y) {
    double ux = x - d.centreX, uy = y - d.centreY;
    // The centre itself is the apex of a sector: it lies at the start.
    if (!normaliseVecteurSur(ux, uy)) return 0;
    return angleEnDegres(ux * d.debutX + uy * d.debutY, d.debutY * ux - d.debutX * uy);
}

bool pointDansDisque(const TdecoupeCercle& d, double x, double y) {
    return std::hypot(x - d.centreX, y - d.centreY) <= d.rayon;
}

void decoupeCercle(TdecoupeCercle& d) {
    const TrectanglePixels& r = d.rectangle;
    d.invisible = false;
    d.entier = false;
    d.nombreArcs = 0;
    d.nombrePointsPolygone = 0;
    d.rayonDebut = {};
    d.rayonFin = {};
    if (!(r.Left < d.x2 && d.x1 < r.Right && r.Top < d.y2 && d.y1 < r.Bottom)) {
        d.invisible = true;
        return;
    }
    if (d.x1 >= r.Left && d.x2 <= r.Right && d.y1 >= r.Top && d.y2 <= r.Bottom) {
        d.entier = true;
        return;
    }
    d.centreX = (static_cast<double>(d.x1) + d.x2) / 2;
    d.centreY = (static_cast<double>(d.y1) + d.y2) / 2;
    // Half the box width plus 1.5 pixels: the outline drawn by the graphics
    // layer reaches that far.
    const double demiLargeur = (static_cast<double>(d.x2) - d.x1 + 1.5) / 2;
    d.rayonCarre = demiLargeur * demiLargeur;
    d.rayon = std::sqrt(d.rayonCarre);

    constexpr Coin coins[] = {Coin::hautDroit, Coin::hautGauche, Coin::basGauche, Coin::basDroit};
    bool tousDansDisque = true;
    for (int i = 0; i < 4; ++i) {
        const bool dedans = pointDansDisque(d, coinX(coins[i], r), coinY(coins[i], r));
        d.coinDansDisque[static_cast<std::size_t>(i)] = dedans;
        tousDansDisque = tousDansDisque && dedans;
    }
    if (tousDansDisque && !d.rempli) {
        d.invisible = true;  // the outline passes outside the window
        return;
    }
    if (tousDansDisque) {
        ListePolygone polygone{d};
        polygone.ajoute(pointCoin(Coin::hautGauche, r));
        polygone.ajoute(pointCoin(Coin::basGauche, r));
        polygone.ajoute(pointCoin(Coin::basDroit, r));
        polygone.ajoute(pointCoin(Coin::hautDroit, r));
    } else {
        parcourtCotes(d);
    }
    retireArcsDegeneres(d);

    if (d.estArc && !decoupeSecteur(d, true)) return;

    if (d.rempli) {
        // Points on the border move one pixel in, so the fill stays in the window.
        for (int i = 0; i < d.nombrePointsPolygone; ++i) {
            TpointPixel& p = d.pointsPolygone[static_cast<std::size_t>(i)];
            if (codeBord(p, r) == codeExterieur) continue;
            if (p.x == r.Left) p.x = r.Left + 1;
            else if (p.x == r.Right) p.x = r.Right - 1;
            if (p.y == r.Top) p.y = r.Top + 1;
            else if (p.y == r.Bottom) p.y = r.Bottom - 1;
        }
    }
}

}  // namespace flatfig
