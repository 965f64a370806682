/*
 * Keeps a free point inside a convex polygon. Each point owns a frame, held in the figure's table,
 * that expresses positions as u and v along the two polygon edges leaving vertex 1.
 * placePointPolygone either draws a random position or recomputes the point from its stored u and
 * v, so the point follows its polygon when that moves. Both ways go through cadrePret, which
 * rebuilds the frame from the polygon each time; only the tables used for random draws are kept
 * between calls, under the construit flag.
 */
#include "volfig/modele/VXpointsPolygone.h"

#include <cmath>

#include "commun/baseProc.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr TnumeroPhrase antecedentNonValide = 421;

// Places are numbered from 1; 0 means no place, as returned by creePolygonePourObjet on failure.
bool placeValide(int place) { return place >= 1 && place <= nombreMaxPolygones; }

// The polygon of a point: its parent's record, when it is a polygon whose
// face 1 has 3 to 40 vertices, each a vertex of the record.
const TsolidePolyedre* polygoneDe(const TfigureVolfig& f, std::uint8_t objet) {
    const TsolidePolyedre* s = polyedreDePlace(f, f.objets[parent1(f, objet)].emplacementAnnexe);
    if (s == nullptr) return nullptr;
    const int n = s->faces[1].nombreSommets;
    if (n < 3 || n > nombreMaxSommetsFace) return nullptr;
    const int sommets = std::min<int>(s->nombreSommets, nombreMaxSommetsSolide);
    for (int k = 0; k < n; ++k)
        if (s->faces[1].sommets[k] < 1 || s->faces[1].sommets[k] > sommets) return nullptr;
    return s;
}

// Vertex i (1-based, in boundary order) of the polygon.
const Tvecteur& sommet(const TsolidePolyedre& s, int i) { return s.sommets[s.faces[1].sommets[i - 1]]; }

Tvecteur pointDuCadre(const TcadrePolygone& c, double u, double v) {
    return c.origine + (u * c.premiereArete + v * c.derniereArete);
}

double ligne(const std::array<double, 4>& m, const Tvecteur& p) { return m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]; }

// The frame's origin, edges and the mapping back to (u, v), solved in the
// two coordinates the plane's normal leaves most room to; false when the
// edges do not span the plane.
bool construitRepere(TcadrePolygone& c, const TsolidePolyedre& s) {
    // With origin vertex 1, vertex 2 has (u, v) = (1, 0) and the last vertex (0, 1).
    const int n = s.faces[1].nombreSommets;
    c.nombreSommets = static_cast<std::uint8_t>(n);
    c.plan = s.faces[1].plan;
    c.origine = sommet(s, 1);
    c.premiereArete = sommet(s, 2) - c.origine;
    c.derniereArete = sommet(s, n) - c.origine;
    const double a = std::abs(c.plan.a), b = std::abs(c.plan.b), cz = std::abs(c.plan.c);
    // Kept coordinates i and j (0 x, 1 y, 2 z).
    int i = 1, j = 2;
    // Drops the coordinate in which the normal is largest, since the polygon seen along that axis
    // is the least flattened. A normal of (0, 0, 1) keeps x and y; (0.2, 0.9, 0.3) keeps x and z.
    if (cz > a && cz > b) i = 0, j = 1;
    else if (a < b) i = 0, j = 2;
    auto composante = [](const Tvecteur& w, int k) { return k == 0 ? w.x : (k == 1 ? w.y : w.z); };
    const double ui = composante(c.premiereArete, i), uj = composante(c.premiereArete, j);
    const double vi = composante(c.derniereArete, i), vj = composante(c.derniereArete, j);
    const double det = ui * vj - vi * uj;
    // The negated form also refuses a NaN determinant.
    if (!(std::abs(det) >= toleranceNulle)) return false;
    const double oi = composante(c.origine, i), oj = composante(c.origine, j);
    // The dropped coordinate must weigh 0 in both rows, and it may not be the same one as at the
    // previous call.
    c.correspondance = {};
    // Cramer's rule on P - origin = u × first edge + v × last edge. In the kept coordinates,
    // origin (1, 1) with edges (2, 0) and (0, 4) gives det = 8, and the point (2, 3) gives u = 4 /
    // 8 = 0.5 and v = 4 / 8 = 0.5.
    c.correspondance[0][i] = vj / det;
    c.correspondance[0][j] = -vi / det;
    c.correspondance[0][3] = -(vj * oi - vi * oj) / det;
    c.correspondance[1][i] = -uj / det;
    c.correspondance[1][j] = ui / det;
    c.correspondance[1][3] = -(ui * oj - uj * oi) / det;
    return true;
}

// The point's frame, rebuilt from its polygon; null, the object marked
// not computable, when either is missing or the polygon is degenerate.
// Queries (marque false) leave the object alone.
TcadrePolygone* cadrePret(TfigureVolfig& f, std::uint8_t objet, const TsolidePolyedre*& polygone,
                          bool marque = true) {
    TcadrePolygone* c = cadreDePlace(f, f.objets[objet].emplacementAnnexe);
    polygone = polygoneDe(f, objet);
    // The null tests must come first, as construitRepere dereferences both. It writes straight
    // into the point's own frame, so queries refresh that frame too.
    if (c == nullptr || polygone == nullptr || !construitRepere(*c, *polygone)) {
        if (!marque) return nullptr;
        f.objets[objet].indefini = 1;
        f.objets[objet].phraseErreur = antecedentNonValide;
        return nullptr;
    }
    return c;
}

// Brings p back by moving it towards the centre, one side after another. Each move stays on the
// segment to the centre, which is inside, so a side already satisfied is not crossed again by a
// later correction.
void ramene(const TsolidePolyedre& s, TcadrePolygone& c, Tvecteur& p) {
    const int n = c.nombreSommets;
    for (int k = 1; k <= n; ++k) {
        const Tplan& cote = s.faces[k + 2].plan;  // side planes follow the two faces
        const double d = valeurPlan(cote, p);
        if (d < 1e-6) continue;
        const double g = -valeurPlan(cote, s.centre);
        if (!(g > 0)) continue;  // a damaged record: its centre is not inside
        c.distances = {d, g};
        // Weighted so that the side's plane value becomes (d × -g + g × d) / (d + g) = 0. With d =
        // 1 outside and the centre at g = 3 inside, p moves a quarter of the way to the centre and
        // lands on the side.
        p = 1 / (d + g) * (d * s.centre + g * p);
    }
}

void rangePoint(TfigureVolfig& f, std::uint8_t objet, TcadrePolygone& c, const Tvecteur& p, double u, double v) {
    c.point = p;
    c.u = u;
    c.v = v;
    // The object's values 1 to 5, in this order. recalculePointPolygone reads u and v back as
    // values 4 and 5, so the order must match there.
    const double valeurs[] = {p.x, p.y, p.z, u, v};
    const TobjetVolfig& o = f.objets[objet];
    for (int k = 0; k < 5 && k < o.nombreValeurs; ++k) {
        const int index = o.debutValeurs + k;
        if (index >= 1 && index <= capaciteValeurs) f.valeurs[static_cast<std::size_t>(index)] = valeurs[k];
    }
}

// Vertex coordinates and cumulative fan areas; the frame is built.
void construitTableaux(const TsolidePolyedre& s, TcadrePolygone& c) {
    const int n = c.nombreSommets;
    // Vertices 1, 2 and n have exact coordinates by construction of the frame; only those between
    // them need the mapping, and a triangle has none.
    c.sommetsU[1] = 0;
    c.sommetsV[1] = 0;
    c.sommetsU[2] = 1;
    c.sommetsV[2] = 0;
    for (int i = 3; i < n; ++i) {
        c.sommetsU[i] = ligne(c.correspondance[0], sommet(s, i));
        c.sommetsV[i] = ligne(c.correspondance[1], sommet(s, i));
    }
    c.sommetsU[n] = 0;
    c.sommetsV[n] = 1;
    double total = 0;
    // Triangle i of the fan joins vertices 1, i and i + 1. The norm is twice its area, a factor
    // the division by the total removes. A square has two equal triangles, so its cumulative
    // shares are 0.5 and 1.
    for (int i = 2; i <= n - 1; ++i) {
        total += norme(produitVectoriel(sommet(s, i) - c.origine, sommet(s, i + 1) - c.origine));
        c.airesCumulees[i] = total;
    }
    c.total = total;
    for (int i = 2; i <= n - 1; ++i) c.airesCumulees[i] = total > 0 ? c.airesCumulees[i] / total : 1;
    // Set exactly, so that rounding in the sums cannot leave the last share below 1.
    c.airesCumulees[n - 1] = 1;
    c.dernierTriangle = static_cast<std::uint8_t>(n - 1);
    c.construit = 1;
}

}  // namespace

// ------------------------------------------------------------ the table

void ReglesTablesFigure::libere(TtablePolygones* table) { delete table; }

// Makes a deep copy: each frame is allocated before copiePolygone fills it, and empty places stay
// empty, so place numbers held by objects remain valid in the copy. The caller owns the result,
// which libere deletes.
TtablePolygones* ReglesTablesFigure::duplique(const TtablePolygones& de) {
    auto vers = std::make_unique<TtablePolygones>();
    for (int place = 1; place <= nombreMaxPolygones; ++place)
        if (de.places[place] && allouePolygone(de.places[place]->genre, vers->places[place]))
            copiePolygone(*de.places[place], *vers->places[place]);
    return vers.release();
}

TtablePolygones* tablePolygones(TfigureVolfig& f) { return f.tablePolygones.get(); }
const TtablePolygones* tablePolygones(const TfigureVolfig& f) { return f.tablePolygones.get(); }
void creeTablePolygones(TfigureVolfig& f) { f.tablePolygones.reset(new TtablePolygones()); }
void libereTablePolygones(TfigureVolfig& f) { f.tablePolygones.reset(); }

void copieTablePolygones(const TfigureVolfig& source, TfigureVolfig& cible) {
    // A source without a table leaves the target's own table as it is.
    if (source.tablePolygones != nullptr) cible.tablePolygones = source.tablePolygones;
}

std::uint8_t premierePlacePolygone(const TtablePolygones& table) {
    for (int place = 1; place <= nombreMaxPolygones; ++place)
        if (!table.places[place]) return static_cast<std::uint8_t>(place);
    return 0;
}

bool allouePolygone(TnumeroConstruction genre, std::unique_ptr<TcadrePolygone>& place) {
    // The place is emptied first, so an unsupported genre leaves it empty, not holding its old
    // frame.
    place.reset();
    if (genre != pointLibreDansPolygone) return false;
    place = std::make_unique<TcadrePolygone>();
    return true;
}

void liberePolygone(std::unique_ptr<TcadrePolygone>& place) { place.reset(); }

void copiePolygone(const TcadrePolygone& source, TcadrePolygone& cible) {
    if (source.genre == pointLibreDansPolygone) cible = source;
}

// Returns 0 when there is no table, no free place or an unsupported genre, and takes no place in
// those cases. The frame is later found through the object's emplacementAnnexe.
std::uint8_t creePolygonePourObjet(TfigureVolfig& f, TnumeroConstruction genre) {
    TtablePolygones* table = tablePolygones(f);
    if (table == nullptr) return 0;
    const std::uint8_t place = premierePlacePolygone(*table);
    if (place == 0 || !allouePolygone(genre, table->places[place])) return 0;
    return place;
}

void liberePlacePolygone(TfigureVolfig& f, std::uint8_t place) {
    TtablePolygones* table = tablePolygones(f);
    if (table != nullptr && placeValide(place)) liberePolygone(table->places[place]);
}

// The table keeps ownership: the pointer is valid only until the place is freed or the table
// replaced.
TcadrePolygone* cadreDePlace(TfigureVolfig& f, std::uint8_t place) {
    TtablePolygones* table = tablePolygones(f);
    return table != nullptr && placeValide(place) ? table->places[place].get() : nullptr;
}

// ------------------------------------------- the point of an object

void construitCadrePolygone(TfigureVolfig& f, std::uint8_t objet) {
    const TsolidePolyedre* s = nullptr;
    if (TcadrePolygone* c = cadrePret(f, objet, s)) construitTableaux(*s, *c);
}

void recalculePointPolygone(TfigureVolfig& f, std::uint8_t objet) {
    const TsolidePolyedre* s = nullptr;
    TcadrePolygone* c = cadrePret(f, objet, s);
    if (c == nullptr) return;
    Tvecteur p = pointDuCadre(*c, valeur4(f, objet), valeur5(f, objet));
    ramene(*s, *c, p);
    // u and v are taken again from the corrected point, so the stored values describe where it
    // really is after ramene.
    rangePoint(f, objet, *c, p, ligne(c->correspondance[0], p), ligne(c->correspondance[1], p));
}

void pointAleatoirePolygone(TfigureVolfig& f, std::uint8_t objet) {
    const TsolidePolyedre* s = nullptr;
    TcadrePolygone* c = cadrePret(f, objet, s);
    if (c == nullptr) return;
    if (c->construit == 0) construitTableaux(*s, *c);
    const int n = c->nombreSommets;
    const double x = commun::hasard();
    // Larger triangles cover a larger share of 0..1, which makes the draw uniform over the area.
    // For a square, x = 0.7 exceeds 0.5 and selects triangle 3.
    int i = 2;
    while (i < n - 1 && x > c->airesCumulees[i]) ++i;
    c->triangleChoisi = static_cast<std::uint8_t>(i);
    double a = commun::hasard(), b = commun::hasard();
    // Folds the half of the unit square beyond the diagonal back onto the triangle, keeping the
    // draw uniform: (0.8, 0.6) becomes (0.2, 0.4).
    if (a + b > 1) {
        a = 1 - a;
        b = 1 - b;
    }
    // The remaining weight 1 - a - b belongs to vertex 1, whose coordinates are (0, 0), so it
    // drops out of the sums.
    const double u = a * c->sommetsU[i] + b * c->sommetsU[i + 1];
    const double v = a * c->sommetsV[i] + b * c->sommetsV[i + 1];
    rangePoint(f, objet, *c, pointDuCadre(*c, u, v), u, v);
}

void placePointPolygone(TfigureVolfig& f, std::uint8_t objet) {
    TcadrePolygone* c = cadreDePlace(f, f.objets[objet].emplacementAnnexe);
    const TsolidePolyedre* polygone = polygoneDe(f, objet);
    // A polygon moved by a random trial has a new fan.
    if (c != nullptr && polygone != nullptr && polygone->essai != 0) c->construit = 0;
    if (f.placementAleatoire != 0 && f.placementsAleatoires.test(objet) && f.balayageLieu == 0) {
        pointAleatoirePolygone(f, objet);
        return;
    }
    // Outside a locus sweep the polygon may have changed, so the next random draw must rebuild its
    // tables; during a sweep they are kept.
    if (c != nullptr && f.balayageLieu == 0) c->construit = 0;
    recalculePointPolygone(f, objet);
}

// Leaves the point unchanged when the frame cannot be built, and does not mark the object.
void rameneDansPolygone(TfigureVolfig& f, std::uint8_t objet, Tvecteur& point) {
    const TsolidePolyedre* s = nullptr;
    if (TcadrePolygone* c = cadrePret(f, objet, s, false)) ramene(*s, *c, point);
}

bool coordonneesDansPolygone(TfigureVolfig& f, std::uint8_t objet, Tvecteur& point, double& u, double& v) {
    const TsolidePolyedre* s = nullptr;
    TcadrePolygone* c = cadrePret(f, objet, s, false);
    if (c == nullptr) return false;
    // The caller's point itself is moved, and u and v are those of the corrected position. When
    // false is returned, none of the three is touched.
    ramene(*s, *c, point);
    u = ligne(c->correspondance[0], point);
    v = ligne(c->correspondance[1], point);
    return true;
}

}  // namespace volfig
