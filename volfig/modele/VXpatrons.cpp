/*
 * Unfolds a convex polyhedron into a net and works out what that net hides in the current view.
 * construitPatron copies the polyhedron when k is 0; otherwise it first stores one transform per
 * face, composed from parent to child, and then lets Construction place vertices and edges face by
 * face. calculePatron does this for an object of the figure. prepareFacesPatron must run after the
 * net is built and again whenever the view changes, since pointCacheParPatron and
 * cacheSegmentParPatron rely on the planes and flags it leaves in the record.
 */
#include "volfig/modele/VXpatrons.h"

#include <algorithm>
#include <cmath>

#include "commun/FXBasCal.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr TnumeroPhrase antecedentNonValide = 421;

using Tmatrice = std::array<std::array<double, 3>, 3>;

// A face's transform P -> L P + T, kept row by row as (T, L row).
struct Tmouvement {
    // Starts as the zero matrix, not the identity, so it must be filled before use;
    // construitPatron writes out the identity for face 1.
    Tmatrice l{};
    Tvecteur t;
};

Tvecteur applique(const Tmatrice& l, const Tvecteur& p) {
    return {l[0][0] * p.x + l[0][1] * p.y + l[0][2] * p.z, l[1][0] * p.x + l[1][1] * p.y + l[1][2] * p.z,
            l[2][0] * p.x + l[2][1] * p.y + l[2][2] * p.z};
}

Tmatrice produit(const Tmatrice& a, const Tmatrice& b) {
    Tmatrice c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return c;
}

// The inverse of range: column 0 of a stored row is the translation and columns 1 to 3 are the
// matrix row, hence the j + 1.
Tmouvement lit(const TfacePatron& face) {
    Tmouvement m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.l[i][j] = face.transformation[i][j + 1];
    m.t = {face.transformation[0][0], face.transformation[1][0], face.transformation[2][0]};
    return m;
}

void range(const Tmouvement& m, TfacePatron& face) {
    const double t[] = {m.t.x, m.t.y, m.t.z};
    for (int i = 0; i < 3; ++i) face.transformation[i] = {t[i], m.l[i][0], m.l[i][1], m.l[i][2]};
}

// The rotation by the angle about the line through a directed by the unit u.
Tmouvement rotation(const Tvecteur& a, const Tvecteur& u, double angle, std::array<double, 13>& travail) {
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    Tmouvement m;
    m.l = {{{t * u.x * u.x + c, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y},
            {t * u.x * u.y + s * u.z, t * u.y * u.y + c, t * u.y * u.z - s * u.x},
            {t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c}}};
    // This is a - L a, written out, so that the points of the axis stay where they are. For a =
    // (1, 0, 0), u = (0, 0, 1) and a quarter turn, t is (1, -1, 0) and L a is (0, 1, 0), whose sum
    // is a again.
    m.t = t * a + s * produitVectoriel(a, u) - t * produitScalaire(u, a) * u;
    travail = {c, s, t, a.x, a.y, a.z, u.x, u.y, u.z, angle, 0, 0, 0};
    return m;
}

bool sommetValide(const TsolidePolyedre& p, int v) { return v >= 1 && v <= p.nombreSommets; }

// The polyhedron's lists hold together: every face of 3..40 valid vertices,
// hung on an earlier face at a position of its list.
bool arbreValide(const TsolidePolyedre& p) {
    // The counts are checked first because they bound the array reads of the loops below.
    if (p.polygone != 0 || p.nombreFaces < 1 || p.nombreFaces > nombreMaxFacesSolide
        || p.nombreSommets > nombreMaxSommetsSolide || p.nombreAretes > nombreMaxAretesSolide)
        return false;
    for (int j = 1; j <= p.nombreFaces; ++j) {
        const TfacePolyedre& face = p.faces[j];
        if (face.nombreSommets < 3 || face.nombreSommets > nombreMaxSommetsFace) return false;
        for (int k = 0; k < face.nombreSommets; ++k)
            if (!sommetValide(p, face.sommets[k])) return false;
        if (j == 1) continue;
        // A parent numbered below its child rules out cycles and lets construitPatron finish the
        // whole tree in one increasing pass.
        if (face.faceParente < 1 || face.faceParente >= j) return false;
        const int q = face.positionDansParente;
        if (q < 1 || q > p.faces[face.faceParente].nombreSommets) return false;
    }
    for (int a = 1; a <= p.nombreAretes; ++a)
        if (!sommetValide(p, p.aretes[a].grand) || !sommetValide(p, p.aretes[a].petit)) return false;
    return true;
}

class Construction {
public:
    Construction(const TsolidePolyedre& p, TsolidePatron& n) : p_(p), n_(n) {}

    // Numbers start at 1, so slot 0 stays unused. A full record is refused before anything is
    // written, and the count then stays valid.
    TnumeroPhrase ajouteSommet(const Tvecteur& point, std::uint8_t& numero) {
        if (n_.nombreSommets >= nombreMaxSommetsSolide) return erreurPatron::tropDeSommets;
        n_.sommets[++n_.nombreSommets] = point;
        numero = n_.nombreSommets;
        return 0;
    }
    // Both face fields receive the same face: an edge is a free border until a child is hung on
    // it, when face() replaces the second one.
    TnumeroPhrase ajouteArete(int a, int b, int face) {
        if (n_.nombreAretes >= nombreMaxAretesSolide) return erreurPatron::tropDAretes;
        n_.aretes[++n_.nombreAretes] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                        static_cast<std::uint8_t>(face), static_cast<std::uint8_t>(face), 1};
        return 0;
    }
    // Face 1, unmoved: a net vertex per entry of its list, and its edges.
    TnumeroPhrase premiereFace() {
        const TfacePolyedre& source = p_.faces[1];
        TfacePatron& face = n_.faces[1];
        const int n = source.nombreSommets;
        for (int i = 0; i < n; ++i)
            if (const TnumeroPhrase e = ajouteSommet(p_.sommets[source.sommets[i]], face.sommets[i + 1])) return e;
        // The list is closed by repeating its first vertex. Loops can then read entry i + 1
        // without wrapping, and a child hung on the last edge finds its far end there.
        face.sommets[n + 1] = face.sommets[1];
        for (int i = 1; i <= n; ++i)
            if (const TnumeroPhrase e = ajouteArete(face.sommets[i], face.sommets[i + 1], 1)) return e;
        return 0;
    }
    // Face j, hung on its parent's net vertices at the hinge.
    TnumeroPhrase face(int j) {
        const TfacePolyedre& source = p_.faces[j];
        TfacePatron& face = n_.faces[j];
        const TfacePatron& parente = n_.faces[source.faceParente];
        const int q = source.positionDansParente;
        const int n = source.nombreSommets;
        // The hinge is run in the opposite direction by the child, as for two neighbouring faces
        // of a solid. With parent vertices 1, 2, 3, 4 and q = 4, the child's list starts with 1,
        // 4. Both numbers are reused, so the faces stay joined along this edge only.
        face.sommets[1] = parente.sommets[q + 1];
        face.sommets[2] = parente.sommets[q];
        // construitPatron has already turned the normal; the plane only needs to pass through a
        // vertex of the face, and the hinge vertex is already placed.
        face.plan.d = -produitScalaire(normaleDePlan(face.plan), n_.sommets[face.sommets[1]]);
        // Finds the hinge among the edges the parent added, in the parent's direction. Requiring
        // both faces to be the parent picks an edge that no other child has taken.
        for (int a = 1; a <= n_.nombreAretes; ++a) {
            TareteSolide& arete = n_.aretes[a];
            if (arete.grand == face.sommets[2] && arete.petit == face.sommets[1]
                && arete.premiereFace == source.faceParente && arete.secondeFace == source.faceParente) {
                arete.secondeFace = static_cast<std::uint8_t>(j);
                break;
            }
        }
        const Tmouvement m = lit(face);
        // The two hinge vertices exist already, so a face of n vertices adds n - 2 vertices and n
        // - 1 edges. A cube's net thus has 4 + 5 × 2 = 14 vertices and 4 + 5 × 3 = 19 edges.
        for (int i = 3; i <= n; ++i) {
            const Tvecteur& sommet = p_.sommets[source.sommets[i - 1]];
            if (const TnumeroPhrase e = ajouteSommet(applique(m.l, sommet) + m.t, face.sommets[i])) return e;
            if (const TnumeroPhrase e = ajouteArete(face.sommets[i - 1], face.sommets[i], j)) return e;
        }
        face.sommets[n + 1] = face.sommets[1];
        return ajouteArete(face.sommets[n], face.sommets[1], j);
    }

private:
    const TsolidePolyedre& p_;
    TsolidePatron& n_;
};

// At k = 0 no edge is cut, so vertices keep their polyhedron numbers and edges keep their two
// distinct faces, which plansFermes needs to find the silhouette.
void copieFermee(const TsolidePolyedre& p, TsolidePatron& n) {
    n.nombreSommets = p.nombreSommets;
    n.nombreAretes = p.nombreAretes;
    for (int k = 1; k <= p.nombreSommets; ++k) n.sommets[k] = p.sommets[k];
    for (int a = 1; a <= p.nombreAretes; ++a) n.aretes[a] = p.aretes[a];
    for (int j = 1; j <= p.nombreFaces; ++j) {
        const TfacePolyedre& source = p.faces[j];
        TfacePatron& face = n.faces[j];
        face.nombreSommets = source.nombreSommets;
        // Runs one past the last vertex to bring over the closing entry as well, shifting from
        // lists that start at 0 to lists that start at 1.
        for (int i = 0; i <= source.nombreSommets; ++i) face.sommets[i + 1] = source.sommets[i];
        face.plan = source.plan;
    }
}

}  // namespace

TnumeroPhrase construitPatron(const TsolidePolyedre& p, double k, TsolidePatron& n) {
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(k >= 0 && k <= 1)) return erreurPatron::horsLimites;
    if (!arbreValide(p)) return antecedentNonValide;
    // Cleared only after the checks, so a refused k or tree leaves the previous net intact. A
    // later error returns with the net partly filled: it is usable only when the result is 0.
    n = {};
    n.coefficientOuverture = k;
    n.toutOuvert = k == 1 ? 1 : 0;
    n.ferme = k == 0 ? 1 : 0;
    n.nombreFaces = p.nombreFaces;
    n.centrePolyedre = p.centre;
    for (int j = 1; j <= p.nombreFaces; ++j) {
        n.faces[j].faceParente = p.faces[j].faceParente;
        n.faces[j].positionCharniere = p.faces[j].positionDansParente;
        n.faces[j].nombreSommets = p.faces[j].nombreSommets;
    }
    if (n.ferme != 0) {
        copieFermee(p, n);
        return 0;
    }
    // Each face's own turn about its hinge, composed along the tree (a
    // parent always has a smaller number than its child).
    range(Tmouvement{{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, {}}, n.faces[1]);
    n.faces[1].plan = p.faces[1].plan;
    for (int j = 2; j <= p.nombreFaces; ++j) {
        const TfacePolyedre& source = p.faces[j];
        const TfacePolyedre& parente = p.faces[source.faceParente];
        // The angle between the two normals is the turn that would lay the face flat against its
        // parent. On a cube the normals are perpendicular, giving 90 degrees, so k = 0.5 turns
        // each face by 45 degrees.
        const double angle =
            k * commun::arcCosinus(produitScalaire(normaleDePlan(source.plan), normaleDePlan(parente.plan)));
        n.faces[j].angle = angle;
        const Tvecteur& a = p.sommets[source.sommets[0]];
        Tvecteur u = p.sommets[source.sommets[1]] - a;
        // A hinge whose ends coincide gives no axis to turn about.
        if (!normaliseSiPossible(u)) return antecedentNonValide;
        Tmouvement m = rotation(a, u, angle, n.travailPliage);
        // The face's own turn comes first, in the polyhedron's original position, then everything
        // its parent underwent: P -> Lp (L P + T) + Tp. The parent's stored transform already
        // includes its ancestors. Face 1 does not move, so its children need no composition.
        if (source.faceParente != 1) {
            const Tmouvement mp = lit(n.faces[source.faceParente]);
            m.t = applique(mp.l, m.t) + mp.t;
            m.l = produit(mp.l, m.l);
        }
        range(m, n.faces[j]);
        // Only the normal is known at this stage; Construction::face sets d once the hinge
        // vertices are placed.
        n.faces[j].plan = {};
        const Tvecteur normale = applique(m.l, normaleDePlan(source.plan));
        n.faces[j].plan.a = normale.x;
        n.faces[j].plan.b = normale.y;
        n.faces[j].plan.c = normale.z;
    }
    Construction construction(p, n);
    if (const TnumeroPhrase e = construction.premiereFace()) return e;
    // Increasing order again matters: each face reads its parent's net vertices and edges, which
    // must exist by then.
    for (int j = 2; j <= p.nombreFaces; ++j)
        if (const TnumeroPhrase e = construction.face(j)) return e;
    return 0;
}

void calculePatron(TfigureVolfig& f, std::uint8_t objet) {
    TobjetVolfig& o = f.objets[objet];
    TsolidePatron* patron = solideDeObjet<TsolidePatron>(f, objet);
    if (patron == nullptr) {
        o.indefini = 1;
        o.phraseErreur = 519;  // the object was made without its record
        return;
    }
    const std::uint8_t parent = parent1(f, objet);
    const TsolidePolyedre* polyedre = solideDeObjet<TsolidePolyedre>(f, parent);
    // Stands as the result when the parent has no polyhedron record or is itself not computable;
    // construitPatron is then not called.
    TnumeroPhrase erreur = antecedentNonValide;
    if (polyedre != nullptr && f.objets[parent].indefini == 0)
        erreur = construitPatron(*polyedre, valeur1(f, objet), *patron);
    if (erreur != 0) {
        o.indefini = 1;
        o.phraseErreur = erreur;
    }
}

namespace {

// The plane through the edge a -> b containing the view direction.
Tplan planParArete(const Tvecteur& a, const Tvecteur& b, const Tvecteur& vue) {
    // The cross product is perpendicular to both the edge and the view, so the plane projects onto
    // the screen as the line carrying the edge. Its sign depends on the order of a and b, and the
    // callers turn it as they need.
    Tvecteur normale = produitVectoriel(b - a, vue);
    // An edge along the view (its face nearly edge-on): a plane that bounds nothing.
    if (!normaliseSiPossible(normale)) return {0, 0, 0, -1};
    return {normale.x, normale.y, normale.z, -produitScalaire(normale, a)};
}

Tplan oppose(const Tplan& p) { return {-p.a, -p.b, -p.c, -p.d}; }

class PlansPatron {
public:
    explicit PlansPatron(TsolidePatron& n) : n_(n) {}
    bool sommetValide(int v) const { return v >= 1 && v <= std::min<int>(n_.nombreSommets, nombreMaxSommetsSolide); }
    // Must be asked before ajoute, which does not check the capacity itself.
    bool place(int nombre) const { return n_.nombrePlansMasquants + nombre <= nombreMaxPlansMasquantsPatron; }
    void ajoute(const Tplan& p) { n_.plansMasquants[++n_.nombrePlansMasquants] = p; }

    // Visible faces, then silhouette edges, as for the polyhedron.
    bool plansFermes(const Tvecteur& vue, int faces) {
        for (int j = 1; j <= faces; ++j) {
            if (n_.faces[j].visible == 0) continue;
            if (!place(1)) return false;
            ajoute(n_.faces[j].plan);
        }
        for (int a = 1; a <= std::min<int>(n_.nombreAretes, nombreMaxAretesSolide); ++a) {
            const TareteSolide& arete = n_.aretes[a];
            // An edge is on the silhouette when exactly one of its two faces is visible; a face
            // seen edge-on counts as not visible.
            if (visibleFace(arete.premiereFace, faces) == visibleFace(arete.secondeFace, faces)) continue;
            if (!sommetValide(arete.grand) || !sommetValide(arete.petit) || !place(1)) return false;
            Tplan p = planParArete(n_.sommets[arete.petit], n_.sommets[arete.grand], vue);
            // The centre lies inside the solid, so it must be on the negative side, where hidden
            // points are sought.
            if (valeurPlan(p, n_.centrePolyedre) > 0) p = oppose(p);
            ajoute(p);
        }
        return true;
    }

    // The face's group: its plane, then its edges, turned so that the
    // viewer's side is positive.
    void groupe(int j, const Tvecteur& vue, double echelle) {
        TfacePatron& face = n_.faces[j];
        const int n = face.nombreSommets;
        // Room for the face's plane and its n edge planes is asked at once, before the first is
        // added. Any early return leaves premierPlanMasquant at 0, which means no group. With 317
        // planes listed, a triangle needs 4 and no longer fits in 320.
        if (n < 3 || n > nombreMaxSommetsFace || !place(n + 1)) return;
        for (int i = 1; i <= n + 1; ++i)
            if (!sommetValide(face.sommets[i])) return;
        const bool visible = face.visible != 0;
        face.premierPlanMasquant = static_cast<std::uint16_t>(n_.nombrePlansMasquants + 1);
        ajoute(visible ? face.plan : oppose(face.plan));
        for (int i = 1; i <= n; ++i) {
            Tplan p = planParArete(n_.sommets[face.sommets[i]], n_.sommets[face.sommets[i + 1]], vue);
            // The vertex list of a face seen from behind turns the other way on the screen, so its
            // edge planes come out reversed, like the face's own plane above.
            if (!visible) p = oppose(p);
            // Planes are still in space units here. The final scaling by echelle makes this a
            // shift of exactly two integer units: at a scale of 1000, 0.002 becomes 2.
            p.d -= 2 / echelle;
            ajoute(p);
        }
    }

private:
    bool visibleFace(int j, int faces) const { return j >= 1 && j <= faces && n_.faces[j].visible != 0; }
    TsolidePatron& n_;
};

}  // namespace

void prepareFacesPatron(TsolidePatron& n, const TfigureVolfig& f) {
    const Tvecteur vue = normaleEcran(f);
    const double echelle = f.echelleEntiere;
    const int faces = std::min<int>(n.nombreFaces, nombreMaxFacesSolide);
    n.nombrePlansMasquants = 0;
    for (int j = 1; j <= faces; ++j) {
        TfacePatron& face = n.faces[j];
        // Positive when the face looks along the view vector: 0.5 is visible, 0 is edge-on, and
        // -0.5 is neither, a face seen from behind.
        const double d = produitScalaire(normaleDePlan(face.plan), vue);
        face.visible = d > 1e-4 ? 1 : 0;
        face.deChant = std::abs(d) <= 1e-4 ? 1 : 0;
        // Cleared on each call, so that no index from an earlier view survives for a face that
        // gets no group this time.
        face.premierPlanMasquant = 0;
    }
    for (int a = 1; a <= std::min<int>(n.nombreAretes, nombreMaxAretesSolide); ++a) {
        TareteSolide& arete = n.aretes[a];
        auto visible = [&](int j) { return j >= 1 && j <= faces && n.faces[j].visible != 0; };
        // A cut edge names the same face twice and so follows that face alone; a hinge is visible
        // as soon as one of its two faces is.
        arete.visible = visible(arete.premiereFace) || visible(arete.secondeFace) ? 1 : 0;
    }
    PlansPatron plans(n);
    if (n.ferme != 0) {
        // An incomplete set of planes would bound too little, so it is dropped and the closed net
        // hides nothing.
        if (!plans.plansFermes(vue, faces)) n.nombrePlansMasquants = 0;
    } else if (!(n.toutOuvert != 0 && n.faces[1].deChant != 0)) {
        for (int j = 1; j <= faces; ++j)
            if (n.faces[j].deChant == 0) plans.groupe(j, vue, echelle);
    }
    // With coordinates multiplied by echelle, a plane keeps its normal and only d grows: d = -0.5
    // at a scale of 1000 becomes -500. Values are then distances in integer units.
    for (int k = 1; k <= n.nombrePlansMasquants; ++k) n.plansMasquants[k].d *= echelle;
}

// --------------------------------------------------------- hidden parts

namespace {

// In integer units: a point is hidden a unit inside every plane of a group;
// a segment running along a plane (slope below pentePlate) is decided at
// its origin, two units in.
constexpr double seuilPointPatron = -1;
constexpr double seuilSegmentPatron = -2;
constexpr double pentePlate = 10;

// Calls groupe(first plane, count) for each group of hiding planes: all of
// them for a closed net, one per face not seen edge-on for an open one,
// until it answers true; answers whether it did.
template <class Groupe>
bool pourChaqueGroupe(const TsolidePatron& s, int plans, Groupe groupe) {
    if (s.ferme != 0) return groupe(1, plans);
    for (int j = 1; j <= std::min<int>(s.nombreFaces, nombreMaxFacesSolide); ++j) {
        const TfacePatron& face = s.faces[static_cast<std::size_t>(j)];
        const int premier = face.premierPlanMasquant, nombre = face.nombreSommets + 1;
        // The last test keeps the group inside the list: first plane 5 and a triangle's 4 planes
        // end at 8, so at least 8 must be present.
        if (premier == 0 || face.deChant != 0 || premier + nombre - 1 > plans) continue;
        if (groupe(premier, nombre)) return true;
    }
    return false;
}

}  // namespace

bool pointCacheParPatron(const TsolidePatron& s, const TpointEntier& point) {
    const int plans = std::min<int>(s.nombrePlansMasquants, nombreMaxPlansMasquantsPatron);
    // Without this return, a closed net with no planes would be tested against a group of zero
    // planes.
    if (plans == 0) return false;
    const Tvecteur p{double(point.x), double(point.y), double(point.z)};
    return pourChaqueGroupe(s, plans, [&](int premier, int nombre) {
        return sousLesPlans(s.plansMasquants.data() + premier, nombre, p, seuilPointPatron);
    });
}

int cacheSegmentParPatron(const TsolidePatron& s, const Tvecteur& o, const Tvecteur& d,
                          TintervallesPatron& intervalles) {
    const int plans = std::min<int>(s.nombrePlansMasquants, nombreMaxPlansMasquantsPatron);
    if (plans == 0) return 0;
    int n = 0;
    pourChaqueGroupe(s, plans, [&](int premier, int nombre) {
        double tmin = 0, tmax = 0;
        // Intervals are stored in face order, neither sorted nor merged, so those of different
        // faces may overlap. Entries past the returned count are left untouched.
        if (n < static_cast<int>(intervalles.size()) &&
            intervalleSousLesPlans(s.plansMasquants.data() + premier, nombre, pentePlate, seuilSegmentPatron, o, d,
                                   tmin, tmax))
            intervalles[static_cast<std::size_t>(n++)] = {tmin, tmax};
        // Answering false keeps the walk going, because every face can hide its own piece of the
        // segment.
        return false;
    });
    return n;
}

}  // namespace volfig
