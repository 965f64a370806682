/*
 * Computes the vertices, edges and faces of a convex polyhedron or polygon object in its own
 * record. calculeSolide clears the object's error state, lets one gathering function fill the
 * record's vertex list, then takes the centre and runs the hull on that list. The gatherings read
 * the parents' values or records, and those that cut need the parents' edges and face planes as an
 * earlier hull left them. A failure is passed on through the object's indefini and phraseErreur
 * fields, which calculeSolide tests between the two stages.
 */
#include "volfig/modele/VXpolyedres.h"

#include <array>
#include <cmath>
#include <memory>

#include "volfig/modele/VXenveloppe.h"
#include "volfig/modele/VXsolidesReguliers.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

// Half-width of the band around a plane in which a vertex counts as lying on it, measured in plane
// values. The cutting functions must share it: with different bands, a vertex could be kept as on
// the plane and also give a crossing point.
constexpr double tolerance = 1e-6;

// Leaves the record as it is, so a vertex list may be half filled after a failure; indefini is
// what tells callers not to use it.
void echoue(TfigureVolfig& f, std::uint8_t objet, TnumeroPhrase erreur) {
    f.objets[objet].indefini = 1;
    f.objets[objet].phraseErreur = erreur;
}

// Null when the object has no record, so callers test the result before use.
TsolidePolyedre* recordDe(TfigureVolfig& f, std::uint8_t objet) {
    return polyedreDePlace(f, f.objets[objet].emplacementAnnexe);
}

// Appends a point; false when the record is full.
bool ajouteSommet(TsolidePolyedre& s, const Tvecteur& p) {
    // Vertices are numbered from 1: the count is raised first and entry 0 is never written.
    if (s.nombreSommets >= nombreMaxSommetsSolide) return false;
    s.sommets[++s.nombreSommets] = p;
    return true;
}

// The point of the edge (p1, p2) where the plane values m at p1 and o at p2
// (of opposite signs) cross zero.
Tvecteur pointDeCoupe(const Tvecteur& p1, double m, const Tvecteur& p2, double o) {
    // Each end is weighted by the other end's distance from the plane. With m = -1 and o = 3 the
    // point is (3 p1 + 1 p2) / 4, a quarter of the way from p1. The two values must not both be
    // zero, or the sum divides by zero.
    const double am = std::abs(m), ao = std::abs(o), somme = am + ao;
    return {(ao * p1.x + am * p2.x) / somme, (ao * p1.y + am * p2.y) / somme, (ao * p1.z + am * p2.z) / somme};
}

// A half-space cut of a hulled source: its vertices on the plane or inside
// (negative values) copied in order into the target, whose list it starts.
struct Tclasses {
    // Set only by vertices clearly off the plane; a vertex within the tolerance band sets neither
    // flag.
    bool dedans = false, dehors = false;
};
Tclasses gardeCote(const TsolidePolyedre& source, const Tplan& plan, TsolidePolyedre& cible) {
    Tclasses c;
    // Emptying the target first means that source and target must be two different records,
    // otherwise the loop would find no vertex to read.
    cible.nombreSommets = 0;
    for (int k = 1; k <= source.nombreSommets; ++k) {
        const double v = valeurPlan(plan, source.sommets[k]);
        if (v >= tolerance) {
            c.dehors = true;
            continue;
        }
        if (v <= -tolerance) c.dedans = true;
        ajouteSommet(cible, source.sommets[k]);  // at most as many as the source holds
    }
    return c;
}

// Appends the crossing point of every edge with one end inside and the other outside.
TnumeroPhrase ajouteCoupes(const TsolidePolyedre& source, const Tplan& plan, TsolidePolyedre& cible) {
    // Relies on the source's edge list matching its vertices, so the source must have been through
    // the hull since its vertices last changed.
    for (int a = 1; a <= source.nombreAretes; ++a) {
        const Tvecteur& p1 = source.sommets[source.aretes[a].grand];
        const Tvecteur& p2 = source.sommets[source.aretes[a].petit];
        const double m = valeurPlan(plan, p1), o = valeurPlan(plan, p2);
        // Both ends must be outside the tolerance band. An edge that ends on the plane gives no
        // point here, because gardeCote has already kept that end and it would appear twice.
        const bool traverse = (m <= -tolerance && o >= tolerance) || (m >= tolerance && o <= -tolerance);
        if (traverse && !ajouteSommet(cible, pointDeCoupe(p1, m, p2, o))) return erreurPolyedre::tropDeSommets;
    }
    return 0;
}

// The vertex number serves as the parent's rank, which holds only for imposed vertices. Names are
// joined without a separator: A, B and C give ABC.
void ajouteNoms(const TfigureVolfig& f, std::uint8_t objet, commun::Chaine255& texte, std::uint8_t sommet) {
    texte += nomObjet(f, parent(f, objet, sommet)).vue();
}

// The texts of an imposed vertex's refusal, from the culprits the hull left
// (vertex k is parent k: no renumbering happens after an error).
void argumentsImposes(const TfigureVolfig& f, std::uint8_t objet, const TsolidePolyedre& s, TnumeroPhrase erreur,
                      TargumentsSolide& arguments) {
    arguments = {};
    ajouteNoms(f, objet, arguments.premier, s.fautifs[0]);
    // What fautifs[1] and fautifs[2] mean depends on the error: a face number for 498 and 505,
    // vertex numbers for 510 and 511.
    switch (erreur) {
    case 496:
        // Lists each vertex whose adjacency set is not empty.
        for (int k = 1; k <= s.nombreSommets; ++k)
            if (s.adjacents[k].any()) ajouteNoms(f, objet, arguments.second, static_cast<std::uint8_t>(k));
        break;
    case 498:
    case 505: {
        const int face = s.fautifs[1];
        // The number is checked before it indexes the face table; out of range, the second text
        // stays empty.
        if (face < 1 || face > nombreMaxFacesSolide) break;
        // A face's own vertex list starts at 0, unlike the faces and vertices, which are numbered
        // from 1.
        for (int k = 0; k < s.faces[face].nombreSommets; ++k)
            ajouteNoms(f, objet, arguments.second, s.faces[face].sommets[k]);
        break;
    }
    case 510:
        ajouteNoms(f, objet, arguments.second, s.fautifs[1]);
        ajouteNoms(f, objet, arguments.second, s.fautifs[2]);
        if (arguments.second.size() > 160) arguments.second.tronque(160);
        break;
    case 511: ajouteNoms(f, objet, arguments.second, s.fautifs[1]); break;
    default: break;
    }
}

// The plane of three parents (or the first's own plane), or 478.
bool planDesParents(const TfigureVolfig& f, std::uint8_t objet, int premier, Tplan& plan) {
    // Reads three consecutive parents starting at rank premier: 2 to 4 for a section, 1 to 3 for a
    // truncation. The caller raises the error when the result is false.
    std::uint8_t indefini = 0;
    equationDuPlan(f, parent(f, objet, premier), parent(f, objet, premier + 1), parent(f, objet, premier + 2), plan,
                   indefini);
    if (indefini != 0) return false;
    // A plane object's own equation is read as it stands: refuse a zero normal.
    const double n = std::sqrt(plan.a * plan.a + plan.b * plan.b + plan.c * plan.c);
    // Written so that a normal that is not a number fails the comparison too.
    return n >= toleranceNulle && std::isfinite(n) && std::isfinite(plan.d);
}

}  // namespace

void reunitSommets(TfigureVolfig& f, std::uint8_t objet) {
    TsolidePolyedre* s = recordDe(f, objet);
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    s->nombreSommets = 0;
    // Points are appended in parent order and repeated ones are not filtered out. Parents that are
    // neither points, polyhedra nor polygons add nothing.
    for (int k = 1; k <= f.objets[objet].nombreParents; ++k) {
        const std::uint8_t p = parent(f, objet, k);
        const TgenreObjet genre = f.objets[p].genre;
        if (genre == TgenreObjet::point) {
            if (!ajouteSommet(*s, {valeur1(f, p), valeur2(f, p), valeur3(f, p)}))
                return echoue(f, objet, erreurPolyedre::tropDeSommets);
        } else if (genre == TgenreObjet::polyedreConvexe || genre == TgenreObjet::polygoneConvexe) {
            const TsolidePolyedre* source = recordDe(f, p);
            // A source equal to the object's own record is refused, since the loop below would
            // append to the list it is reading.
            if (source == nullptr || source == s) return echoue(f, objet, erreurPolyedre::antecedentNonValide);
            for (int v = 1; v <= source->nombreSommets; ++v)
                if (!ajouteSommet(*s, source->sommets[v])) return echoue(f, objet, erreurPolyedre::tropDeSommets);
        }
    }
    // This only counts points; whether three or more of them really span a figure is left to the
    // hull.
    if (s->nombreSommets < 3) echoue(f, objet, erreurPolyedre::alignes);
}

void sectionPolyedre(TfigureVolfig& f, std::uint8_t objet) {
    TsolidePolyedre* s = recordDe(f, objet);
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    const TsolidePolyedre* p = recordDe(f, parent1(f, objet));
    if (p == nullptr || p == s) return echoue(f, objet, erreurPolyedre::antecedentNonValide);
    Tplan plan;
    if (!planDesParents(f, objet, 2, plan)) return echoue(f, objet, erreurPolyedre::planNonValide);
    s->nombreSommets = 0;
    // Remembers the vertices already taken as lying on the plane, so that the edge loop does not
    // produce them again.
    TensembleSommets marques;
    for (int k = 1; k <= p->nombreSommets; ++k)
        if (std::abs(valeurPlan(plan, p->sommets[k])) < tolerance) {
            marques.set(k);
            ajouteSommet(*s, p->sommets[k]);
        }
    for (int a = 1; a <= p->nombreAretes; ++a) {
        const int i1 = p->aretes[a].grand, i2 = p->aretes[a].petit;
        // An edge touching the plane at a marked end adds nothing new, and an edge lying in the
        // plane has both ends in the list already.
        if (marques.test(i1) || marques.test(i2)) continue;
        const double m = valeurPlan(plan, p->sommets[i1]), o = valeurPlan(plan, p->sommets[i2]);
        // With marked ends skipped, both values are at least the tolerance in size, so the product
        // is negative only for a real crossing and pointDeCoupe never divides by zero.
        if (m * o <= 0 && !ajouteSommet(*s, pointDeCoupe(p->sommets[i1], m, p->sommets[i2], o)))
            return echoue(f, objet, erreurPolyedre::tropDeSommets);
    }
    // A plane touching the solid at one vertex or along one edge gives one or two points, which is
    // no section.
    if (s->nombreSommets < 3) echoue(f, objet, erreurPolyedre::planNonSecant);
}

void tronquePolyedre(TfigureVolfig& f, std::uint8_t objet) {
    TsolidePolyedre* s = recordDe(f, objet);
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    // Parents 1 to 3 give the plane, parent 4 a point on the side to keep, parent 5 the solid to
    // cut.
    const TsolidePolyedre* p = recordDe(f, parent5(f, objet));
    if (p == nullptr || p == s) return echoue(f, objet, erreurPolyedre::antecedentNonValide);
    Tplan plan;
    if (!planDesParents(f, objet, 1, plan)) return echoue(f, objet, erreurPolyedre::planNonValide);
    const std::uint8_t cote = parent4(f, objet);
    const double v = valeurPlan(plan, {valeur1(f, cote), valeur2(f, cote), valeur3(f, cote)});
    // The side point must be clearly off the plane, or neither half-space is designated; the
    // negated test also refuses a value that is not a number.
    if (!(std::abs(v) >= tolerance)) return echoue(f, objet, erreurPolyedre::demiEspaceNonDefini);
    // gardeCote keeps the negative side. If the side point has value 2, reversing the four
    // coefficients gives it -2 and puts it on the kept side.
    if (v > 0) plan = {-plan.a, -plan.b, -plan.c, -plan.d};
    const Tclasses c = gardeCote(*p, plan, *s);
    // No vertex lies beyond the plane, so the list is already the whole solid.
    if (!c.dehors) return;
    // The solid has vertices beyond the plane and none clearly on the kept side: at most it
    // touches the plane.
    if (!c.dedans) return echoue(f, objet, erreurPolyedre::demiEspaceNonSecant);
    if (const TnumeroPhrase e = ajouteCoupes(*p, plan, *s)) return echoue(f, objet, e);
    if (s->nombreSommets < 3) echoue(f, objet, erreurPolyedre::demiEspaceNonSecant);
}

void intersectionPolyedres(TfigureVolfig& f, std::uint8_t objet) {
    TsolidePolyedre* s = recordDe(f, objet);
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    const TsolidePolyedre* p1 = recordDe(f, parent1(f, objet));
    const TsolidePolyedre* p2 = recordDe(f, parent2(f, objet));
    if (p1 == nullptr || p2 == nullptr || p1 == s || p2 == s)
        return echoue(f, objet, erreurPolyedre::antecedentNonValide);
    // The solid with fewer faces does the cutting, which means fewer passes and hulls; on a tie it
    // is the second. A tetrahedron and a cube take 4 cuts with 3 hulls between them.
    const bool deuxCoupe = p2->nombreFaces <= p1->nombreFaces;
    const TsolidePolyedre& coupant = deuxCoupe ? *p2 : *p1;
    // The cut so far, with its edges: each face cuts the hull of the last cut.
    auto travail = std::make_unique<TsolidePolyedre>(deuxCoupe ? *p1 : *p2);
    const int faces = coupant.nombreFaces;
    for (int i = 1; i <= faces; ++i) {
        // The cut keeps negative values, so each face plane has to be negative towards the inside
        // of its solid.
        const Tplan& plan = coupant.faces[i].plan;
        const Tclasses c = gardeCote(*travail, plan, *s);
        // Nothing is left clearly inside this face: the solids are apart or only touch.
        if (!c.dedans) return echoue(f, objet, erreurPolyedre::polyedresNonSecants);
        if (c.dehors) {
            if (const TnumeroPhrase e = ajouteCoupes(*travail, plan, *s)) return echoue(f, objet, e);
            if (s->nombreSommets < 3) return echoue(f, objet, erreurPolyedre::polyedresNonSecants);
        }
        // The last cut is left as bare points, because calculeSolide runs the hull on the object's
        // record anyway.
        if (i == faces) break;
        std::uint8_t indefini = 0;
        TnumeroPhrase erreur = 0;
        // The next pass looks for crossings along edges, and the points just cut have none until
        // the hull builds them.
        enveloppeConvexe(*s, indefini, erreur);
        if (erreur != 0) return echoue(f, objet, erreur);
        *travail = *s;
    }
}

void imagePolyedre(TfigureVolfig& f, std::uint8_t objet) {
    TsolidePolyedre* s = recordDe(f, objet);
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    const TsolidePolyedre* p = recordDe(f, parent1(f, objet));
    if (p == nullptr || p == s) return echoue(f, objet, erreurPolyedre::antecedentNonValide);
    const std::uint8_t t = parent2(f, objet);
    // T1..T12: x' = T1 + T2 x + T3 y + T4 z, and so on; object 1 (the base
    // frame) is the identity.
    std::array<double, 13> m{0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    if (t != 1)
        for (int k = 1; k <= 12; ++k) m[k] = valeur(f, t, k);
    // Only vertices are transformed; edges and faces are found again by the hull that
    // calculeSolide runs afterwards.
    s->nombreSommets = p->nombreSommets;
    for (int k = 1; k <= p->nombreSommets; ++k) {
        const Tvecteur& v = p->sommets[k];
        s->sommets[k] = {m[1] + m[2] * v.x + m[3] * v.y + m[4] * v.z, m[5] + m[6] * v.x + m[7] * v.y + m[8] * v.z,
                         m[9] + m[10] * v.x + m[11] * v.y + m[12] * v.z};
    }
}

void calculeSolide(TfigureVolfig& f, std::uint8_t objet, TargumentsSolide& arguments) {
    namespace c = constructionSolide;
    TsolidePolyedre* s = recordDe(f, objet);
    const TnumeroConstruction construction = f.objets[objet].construction;
    if (s == nullptr) return echoue(f, objet, erreurStructureSaturee);
    // Cleared before the gathering, because the test after the switch takes a set flag as a
    // failure of this computation.
    f.objets[objet].indefini = 0;
    f.objets[objet].phraseErreur = 0;
    // Set to 1 only for a polygon, while random placement is on and no locus is being swept.
    s->essai = s->polygone != 0 && f.placementAleatoire != 0 && f.balayageLieu == 0 ? 1 : 0;
    s->sommetsImposes = 0;
    switch (construction) {
    case c::polygoneEnveloppe:
    case c::polyedreEnveloppe: reunitSommets(f, objet); break;
    case c::polygoneDeSommets:
    case c::polyedreDeSommets: {
        const int n = f.objets[objet].nombreParents;
        // Checked up front since the loop below writes the entries directly, without the capacity
        // test of ajouteSommet.
        if (n > nombreMaxSommetsSolide) {
            echoue(f, objet, erreurPolyedre::tropDeSommets);
            break;
        }
        // Tells the end of this function that vertex k comes from parent k, which is what lets a
        // refusal name its culprits.
        s->sommetsImposes = 1;
        s->nombreSommets = static_cast<std::uint8_t>(n);
        for (int k = 1; k <= n; ++k) {
            const std::uint8_t p = parent(f, objet, k);
            s->sommets[k] = {valeur1(f, p), valeur2(f, p), valeur3(f, p)};
        }
        break;
    }
    case c::section: sectionPolyedre(f, objet); break;
    case c::troncature: tronquePolyedre(f, objet); break;
    case c::intersection: intersectionPolyedres(f, objet); break;
    case c::imagePolyedre:
    case c::imagePolygone: imagePolyedre(f, objet); break;
    case c::polygoneRegulier: polygoneRegulier(f, objet); break;
    case c::prismeRegulier:
    case c::pyramideReguliere: prismeOuPyramideRegulier(f, objet); break;
    default: break;  // a given polyhedron or polygon: its list as it stands
    }
    // A failed gathering stops here, so neither the centre nor the hull is computed from an
    // incomplete list.
    if (f.objets[objet].indefini != 0) return;
    s->centre = centreSommets(*s);
    // References into the object: the hull writes its verdict straight into the object's flag and
    // error phrase.
    std::uint8_t& indefini = f.objets[objet].indefini;
    TnumeroPhrase& erreur = f.objets[objet].phraseErreur;
    if (f.objets[objet].genre == TgenreObjet::polygoneConvexe) enveloppePolygone(*s, indefini, erreur);
    else enveloppeConvexe(*s, indefini, erreur);
    if (indefini != 0 && s->sommetsImposes != 0) argumentsImposes(f, objet, *s, erreur, arguments);
}

}  // namespace volfig
