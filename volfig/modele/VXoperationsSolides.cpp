/*
 * Answers geometric questions about solids (is a point inside, which part of a segment lies
 * inside, area and volume) and fills the records of spheres, discs and spherical caps from a
 * figure's values. The calcule functions write a record, and the tests, cuts and measures then
 * read it, so it must be filled first. Entry points taking an object number find its record
 * through the side-table slot and hand it to overloads that pick the routine for its kind. Cuts
 * treat a segment as p + t d with t in [0, 1] and narrow that interval, by planes for polyhedra
 * and by a quadratic for balls.
 */
#include "volfig/modele/VXoperationsSolides.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commun/Surcharges.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXsecondDegre.h"
#include "volfig/modele/VXsolidesRonds.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

// Lengths and plane values are compared with this absolute margin, whatever the size of the solid.
constexpr double pi = std::numbers::pi;
constexpr double tolerance = 1e-6;

// The planes that bound a polyhedron (its faces) or a polygon (its two
// faces and one side plane per edge, kept in face slots 3..), cut to the
// record's capacity.
int nombrePlansFrontiere(const TsolidePolyedre& s) {
    // Faces are numbered from 1, so the result is both a count and the last slot to read. A
    // polygon with 5 vertices gives 2 + 5 = 7 planes.
    if (s.polygone == 0) return std::min<int>(s.nombreFaces, nombreMaxFacesSolide);
    const int cotes = std::min<int>(s.faces[1].nombreSommets, nombreMaxSommetsFace);
    return std::min(2 + cotes, nombreMaxFacesSolide);
}

// The fan area of the n vertex numbers of a list from entry debut (0 for a
// polyhedron's faces, 1 for a net's); 0 when a number names no vertex.
template <class Sommets, class Liste>
double aireEventail(const Sommets& sommets, int nombreSommets, const Liste& liste, int debut, int n) {
    // The count is first cut to the entries left after debut, so a list of 8 entries read from
    // entry 1 gives at most 7 vertices.
    n = std::min<int>(n, static_cast<int>(liste.size()) - debut);
    if (n < 3) return 0;
    auto valide = [&](int k) { return liste[k] >= 1 && liste[k] <= nombreSommets; };
    // The whole list is checked before any vertex is read: one bad number makes the area 0, not a
    // partial sum.
    for (int k = debut; k < debut + n; ++k)
        if (!valide(k)) return 0;
    const Tvecteur& a = sommets[liste[debut]];
    double aire = 0;
    // Each triangle (first vertex, k, k + 1) adds the length of a cross product, twice its area,
    // hence the final halving. For a unit square the two triangles add 1 + 1, giving 1. Lengths
    // have no sign, so the fan suits convex faces.
    for (int k = debut + 1; k + 1 < debut + n; ++k)
        aire += norme(produitVectoriel(sommets[liste[k]] - a, sommets[liste[k + 1]] - a));
    return aire / 2;
}

double aireTotalePatron(const TsolidePatron& s) {
    const int sommets = std::min<int>(s.nombreSommets, nombreMaxSommetsSolide);
    double aire = 0;
    for (int k = 1; k <= std::min<int>(s.nombreFaces, nombreMaxFacesSolide); ++k)
        aire += aireEventail(s.sommets, sommets, s.faces[k].sommets, 1, s.faces[k].nombreSommets);
    return aire;
}

// The parameters [t1, t2] of the segment p + t d inside the sphere (c, r):
// false when the reduced discriminant is below 1e-4 or the chord misses [0, 1].
bool cordeSphere(const Tvecteur& c, double r, const Tvecteur& p, const Tvecteur& d, double& t1, double& t2) {
    // Putting p + t d into the sphere's equation gives dd t² + 2 fd t + (f·f - r²) = 0; fd is
    // passed without its factor 2. With r = 1 at the origin, p = (-2, 0, 0) and d = (4, 0, 0): dd
    // = 16, fd = -8, constant 3, so t = 0.25 and 0.75.
    const Tvecteur f = p - c;
    const double dd = produitScalaire(d, d), fd = produitScalaire(f, d);
    if (!deuxRacines(dd, fd, produitScalaire(f, f) - r * r, 1e-4, t1, t2)) return false;
    // Relies on t1 being the smaller root. The parameters are returned unclamped and may lie
    // outside [0, 1].
    return t2 > 0 && t1 < 1;
}

// Shortens p -> q to the parameters [t1, t2]. An end already inside is not rewritten, so it keeps
// its exact coordinates.
void garde(Tvecteur& p, Tvecteur& q, double t1, double t2) {
    const Tvecteur d = q - p;
    t1 = std::max(t1, 0.0);
    t2 = std::min(t2, 1.0);
    // q goes first because it is computed from the old p; moving p before it would shift the
    // result.
    if (t2 < 1) q = p + t2 * d;
    if (t1 > 0) p = p + t1 * d;
}

Tvecteur valeursEnVecteur(const TfigureVolfig& f, std::uint8_t objet, int premiere) {
    return {valeur(f, objet, premiere), valeur(f, objet, premiere + 1), valeur(f, objet, premiere + 2)};
}

namespace erreurCalotte {
constexpr TnumeroPhrase planNonValide = 478;        // "Le plan est non valide (points alignés)."
constexpr TnumeroPhrase nonSecants = 490;           // "Le plan et la sphère ne sont pas sécants."
constexpr TnumeroPhrase demiEspaceNonDefini = 506;  // "Le demi-espace n'est pas défini."
}  // namespace erreurCalotte

// Only the flag and the phrase change; the object's values stay as they were.
void sansRecord(TfigureVolfig& f, std::uint8_t objet) {
    f.objets[objet].indefini = 1;
    f.objets[objet].phraseErreur = 519;  // the object was made without its record
}

}  // namespace

// ------------------------------------------- polyhedra and polygons

bool pointDansPolyedre(const TsolidePolyedre& s, const Tvecteur& p) {
    const int n = nombrePlansFrontiere(s);
    // Written as a negated <= so that a plane value that is not a number counts as outside. With
    // no planes at all the loop is empty and the point is inside.
    for (int k = 1; k <= n; ++k)
        if (!(valeurPlan(s.faces[k].plan, p) <= tolerance)) return false;
    return true;
}

// Clips the segment against one plane after another, keeping [tmin, tmax] as the part still
// inside. Normals point outwards. For faces x = -1 and x = 1 and a segment from x = -2 to x = 2,
// the first raises tmin to 0.25 and the second lowers tmax to 0.75, leaving -1 to 1. The early
// returns leave p and q untouched with rienNeReste true.
void decoupeSegmentParPolyedre(const TsolidePolyedre& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    rienNeReste = true;
    const Tvecteur d = q - p;
    double tmin = 0, tmax = 1;
    const int n = nombrePlansFrontiere(s);
    for (int k = 1; k <= n; ++k) {
        const Tplan& plan = s.faces[k].plan;
        const double den = produitScalaire(normaleDePlan(plan), d);
        const double num = valeurPlan(plan, p);
        // Nearly parallel to the plane: dividing by den would be meaningless, so the start point
        // decides alone. The looser 1e-4 keeps a segment lying in a face despite rounding.
        if (std::abs(den) < tolerance) {
            if (num >= 1e-4) return;
            continue;
        }
        // The plane value along the segment is num + t den, zero at this t. A positive den means
        // the segment leaves through this plane, a negative one that it enters.
        const double t = -num / den;
        if (den > 0) {
            if (t < tmin) return;
            if (t <= tmax) tmax = t;
        } else if (t >= tmin) {
            if (t > tmax) return;
            tmin = t;
        }
    }
    rienNeReste = false;
    // Both ends are measured from the old p, so q has to be written before p.
    q = p + tmax * d;
    p = p + tmin * d;
}

// A face number outside 1..nombreMaxFacesSolide gives 0 before the array is touched. Vertex lists
// here start at entry 0, unlike a net's.
double aireFace(const TsolidePolyedre& s, int k) {
    if (k < 1 || k > nombreMaxFacesSolide) return 0;
    return aireEventail(s.sommets, std::min<int>(s.nombreSommets, nombreMaxSommetsSolide), s.faces[k].sommets, 0,
                        s.faces[k].nombreSommets);
}

double aireTotalePolyedre(const TsolidePolyedre& s) {
    if (s.polygone != 0) return aireFace(s, 1);
    double aire = 0;
    for (int k = 1; k <= std::min<int>(s.nombreFaces, nombreMaxFacesSolide); ++k) aire += aireFace(s, k);
    return aire;
}

// Each plane value at the centre serves as a pyramid's height, which needs unit normals and a
// centre inside the solid, since the absolute value hides the side. A cube of edge 2 gives six
// times 1 * 4 / 3, that is 8.
double volumePolyedre(const TsolidePolyedre& s) {
    double volume = 0;
    for (int k = 1; k <= std::min<int>(s.nombreFaces, nombreMaxFacesSolide); ++k)
        volume += std::abs(valeurPlan(s.faces[k].plan, s.centre)) * aireFace(s, k) / 3;
    return volume;
}

double perimetrePolygone(const TsolidePolyedre& s) {
    const auto& face = s.faces[1];
    const int n = std::min<int>(face.nombreSommets, nombreMaxSommetsFace);
    const int sommets = std::min<int>(s.nombreSommets, nombreMaxSommetsSolide);
    double longueur = 0;
    for (int k = 0; k < n; ++k) {
        // The list repeats its first vertex after the last one.
        const int a = face.sommets[k], b = face.sommets[k + 1 < n ? k + 1 : 0];
        // One invalid vertex number makes the whole perimeter 0. With fewer than two vertices the
        // sum is also 0, the only edge then joining a vertex to itself.
        if (a < 1 || a > sommets || b < 1 || b > sommets) return 0;
        longueur += norme(s.sommets[b] - s.sommets[a]);
    }
    return longueur;
}

// ------------------------------------------------------------ spheres

void calculeSphere(TfigureVolfig& f, std::uint8_t objet) {
    TsolideSphere* s = solideDeObjet<TsolideSphere>(f, objet);
    if (s == nullptr) return sansRecord(f, objet);
    s->centre = valeursEnVecteur(f, objet, 1);
    s->rayon = valeur4(f, objet);
}

bool pointDansSphere(const TsolideSphere& s, const Tvecteur& p) { return norme(p - s.centre) < s.rayon + tolerance; }

// When the chord misses the segment, p and q keep their values and only rienNeReste tells the
// caller.
void decoupeSegmentParSphere(const TsolideSphere& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    double t1 = 0, t2 = 0;
    rienNeReste = !cordeSphere(s.centre, s.rayon, p, q - p, t1, t2);
    if (!rienNeReste) garde(p, q, t1, t2);
}

double aireSphere(const TsolideSphere& s) { return 4 * pi * s.rayon * s.rayon; }
double volumeSphere(const TsolideSphere& s) { return 4 * pi * s.rayon * s.rayon * s.rayon / 3; }

// -------------------------------------------------------------- discs

void calculeDisque(TfigureVolfig& f, std::uint8_t objet) {
    TsolideDisque* s = solideDeObjet<TsolideDisque>(f, objet);
    if (s == nullptr) return sansRecord(f, objet);
    s->centre = valeursEnVecteur(f, objet, 1);
    const Tvecteur n = valeursEnVecteur(f, objet, 4);
    // d is chosen so that the plane value is 0 at the centre; with a unit normal it is then a
    // signed distance, which the 1e-6 test in pointDansDisque relies on.
    s->plan = {n.x, n.y, n.z, -produitScalaire(n, s->centre)};
    s->rayon = valeur7(f, objet);
    s->pointCercle = valeursEnVecteur(f, objet, 8);
    s->rayonVecteur = s->pointCercle - s->centre;
    // With a unit normal this vector is as long as the radius vector and perpendicular to it in
    // the disc's plane, so the two together span the circle. Normal (0, 0, 1) and radius vector
    // (2, 0, 0) give (0, 2, 0).
    s->normaleFoisRayon = produitVectoriel(n, s->rayonVecteur);
}

bool pointDansDisque(const TsolideDisque& s, const Tvecteur& p) {
    return std::abs(valeurPlan(s.plan, p)) < tolerance && norme(p - s.centre) < s.rayon + tolerance;
}

void decoupeSegmentParDisque(const TsolideDisque& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    rienNeReste = true;
    // Both ends must lie in the disc's plane. A segment that crosses the disc at a single point
    // therefore keeps nothing.
    if (!(std::abs(valeurPlan(s.plan, p)) < tolerance && std::abs(valeurPlan(s.plan, q)) < tolerance)) return;
    double t1 = 0, t2 = 0;
    if (!cordeSphere(s.centre, s.rayon, p, q - p, t1, t2)) return;
    rienNeReste = false;
    garde(p, q, t1, t2);
}

double aireDisque(const TsolideDisque& s) { return pi * s.rayon * s.rayon; }

// ------------------------------------------------------ spherical caps

void calculeCalotte(TfigureVolfig& f, std::uint8_t objet) {
    TsolideCalotte* s = solideDeObjet<TsolideCalotte>(f, objet);
    if (s == nullptr) return sansRecord(f, objet);
    Tplan plan;
    std::uint8_t indefini = 0;
    equationDuPlan(f, parent1(f, objet), parent2(f, objet), parent3(f, objet), plan, indefini);
    Tvecteur normale = normaleDePlan(plan);
    const double longueur = norme(normale);
    // The negated comparison also rejects a length that is not a number. Nothing has been written
    // to the record yet, and it stays so until the last refusal below has passed.
    if (indefini != 0 || !(longueur >= 1e-10) || !std::isfinite(plan.d))
        return rendIndefini(f, objet, erreurCalotte::planNonValide);
    // Scaling to a unit normal turns plane values into distances, which the comparisons with the
    // radius and the tolerance need.
    plan = {plan.a / longueur, plan.b / longueur, plan.c / longueur, plan.d / longueur};
    const double cote = valeurPlan(plan, valeursEnVecteur(f, parent4(f, objet), 1));
    if (!(std::abs(cote) >= tolerance)) return rendIndefini(f, objet, erreurCalotte::demiEspaceNonDefini);
    // The cap's side gives negative values.
    if (cote > 0) plan = {-plan.a, -plan.b, -plan.c, -plan.d};
    // Read again because the plane has been scaled and perhaps turned round since the first
    // reading.
    normale = normaleDePlan(plan);
    const std::uint8_t sphere = parent5(f, objet);
    const Tvecteur centre = valeursEnVecteur(f, sphere, 1);
    const double rayon = valeur4(f, sphere);
    // h: signed distance from the plane to the centre, negative on the cap's side.
    const double h = valeurPlan(plan, centre);
    // Nothing, or a single point, on the cap's side.
    if (!(h < rayon - tolerance)) return rendIndefini(f, objet, erreurCalotte::nonSecants);
    // All refusals are behind, so the record is filled in one go.
    s->centre = centre;
    s->rayon = rayon;
    s->planBase = plan;
    // The ball wholly on the cap's side (a tangent plane included): the whole ball.
    s->sansBase = h <= tolerance - rayon ? 1 : 0;
    // A zero base radius lets the area formula serve the whole ball: the base adds nothing, and a
    // height of 2R gives 4 pi R².
    if (s->sansBase != 0) {
        s->centreBase = centre;
        s->rayonBase = 0;
        s->a = s->b = {};
        return;
    }
    // The centre is projected onto the plane. With radius 5 and h = -3 the base centre lies 3
    // along the normal and the base radius is sqrt(25 - 9) = 4. The max keeps rounding from
    // handing the square root a negative number.
    s->centreBase = centre - h * normale;
    s->rayonBase = std::sqrt(std::max(0.0, rayon * rayon - h * h));
    const Tvecteur u = vecteurOrthogonal(normale);
    s->a = s->rayonBase * u;
    s->b = s->rayonBase * produitVectoriel(normale, u);
}

// The cap's far point lies R from the centre against the normal, so the height is R - h: for R =
// 5, h = 3 gives 2 and h = -3 gives 8.
double hauteurCalotte(const TsolideCalotte& s) {
    return s.sansBase != 0 ? 2 * s.rayon : s.rayon - valeurPlan(s.planBase, s.centre);
}

bool pointDansCalotte(const TsolideCalotte& s, const Tvecteur& p) {
    return norme(p - s.centre) < s.rayon + tolerance && (s.sansBase != 0 || valeurPlan(s.planBase, p) <= tolerance);
}

void decoupeSegmentParCalotte(const TsolideCalotte& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    rienNeReste = true;
    const Tvecteur d = q - p;
    double tmin = 0, tmax = 0;
    if (!cordeSphere(s.centre, s.rayon, p, d, tmin, tmax)) return;
    // Clamped before the plane is considered, so the plane can only shorten a part already within
    // the segment.
    tmin = std::max(tmin, 0.0);
    tmax = std::min(tmax, 1.0);
    if (s.sansBase == 0) {
        // The base plane as one more face of a polyhedron.
        const double den = produitScalaire(normaleDePlan(s.planBase), d);
        const double num = valeurPlan(s.planBase, p);
        if (std::abs(den) < tolerance) {
            if (num >= 1e-4) return;
        } else if (den > 0) {
            tmax = std::min(tmax, -num / den);
        } else {
            tmin = std::max(tmin, -num / den);
        }
        // The entry and exit found by the ball and the plane may cross, which means that the
        // segment meets each but not their common part. No end has moved at this point.
        if (tmin > tmax) return;
    }
    rienNeReste = false;
    q = p + tmax * d;
    p = p + tmin * d;
}

// With R = 5 and the plane 3 from the centre on the cap's side, the height is 2 and the base
// radius 4: 20 pi + 16 pi = 36 pi.
double aireCalotte(const TsolideCalotte& s) {
    return 2 * pi * s.rayon * hauteurCalotte(s) + pi * s.rayonBase * s.rayonBase;
}

double volumeCalotte(const TsolideCalotte& s) {
    const double h = hauteurCalotte(s);
    return pi * h * h * (3 * s.rayon - h) / 3;
}

// ------------------------------------------------------- dispatchers

// One overload a record kind in each: a kind added to Tsolide without its
// answer here does not compile.

bool pointDansSolide(const Tsolide& s, const Tvecteur& p) {
    return std::visit(surcharges{
                          [&p](const TsolidePolyedre& r) { return pointDansPolyedre(r, p); },
                          [&p](const TsolideSphere& r) { return pointDansSphere(r, p); },
                          [&p](const TsolideCalotte& r) { return pointDansCalotte(r, p); },
                          [&p](const TsolideDisque& r) { return pointDansDisque(r, p); },
                          [&p](const TsolideRond& r) { return pointDansSolideRond(r, p); },
                          // A net bounds nothing: it limits no point.
                          [](const TsolidePatron&) { return true; },
                      },
                      s);
}

void decoupeSegmentParSolide(const Tsolide& s, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    std::visit(surcharges{
                   [&](const TsolidePolyedre& r) { decoupeSegmentParPolyedre(r, p, q, rienNeReste); },
                   [&](const TsolideSphere& r) { decoupeSegmentParSphere(r, p, q, rienNeReste); },
                   [&](const TsolideCalotte& r) { decoupeSegmentParCalotte(r, p, q, rienNeReste); },
                   [&](const TsolideDisque& r) { decoupeSegmentParDisque(r, p, q, rienNeReste); },
                   [&](const TsolideRond& r) { decoupeSegmentParSolideRond(r, p, q, rienNeReste); },
                   // A net cuts nothing: the segment stays whole.
                   [](const TsolidePatron&) {},
               },
               s);
}

double aireSolide(const Tsolide& s) {
    return std::visit(surcharges{
                          [](const TsolidePolyedre& r) { return aireTotalePolyedre(r); },
                          [](const TsolideSphere& r) { return aireSphere(r); },
                          [](const TsolideCalotte& r) { return aireCalotte(r); },
                          [](const TsolideDisque& r) { return aireDisque(r); },
                          [](const TsolideRond& r) { return aireSolideRond(r); },
                          // A net's faces are its polyhedron's, moved whole: the same area.
                          [](const TsolidePatron& r) { return aireTotalePatron(r); },
                      },
                      s);
}

double volumeSolide(const Tsolide& s) {
    return std::visit(surcharges{
                          [](const TsolidePolyedre& r) { return volumePolyedre(r); },
                          [](const TsolideSphere& r) { return volumeSphere(r); },
                          [](const TsolideCalotte& r) { return volumeCalotte(r); },
                          [](const TsolideRond& r) { return volumeSolideRond(r); },
                          // Flat records hold no volume.
                          [](const TsolideDisque&) { return 0.0; },
                          [](const TsolidePatron&) { return 0.0; },
                      },
                      s);
}

bool pointDansSolide(const TfigureVolfig& f, std::uint8_t a, double x, double y, double z) {
    const Tsolide* s = solideDePlace(f, f.objets[a].emplacementAnnexe);
    return s == nullptr || pointDansSolide(*s, {x, y, z});
}

void decoupeSegmentParSolide(const TfigureVolfig& f, std::uint8_t a, Tvecteur& p, Tvecteur& q, bool& rienNeReste) {
    // rienNeReste is not written without a record, so the caller must give it a value beforehand.
    if (const Tsolide* s = solideDePlace(f, f.objets[a].emplacementAnnexe)) decoupeSegmentParSolide(*s, p, q, rienNeReste);
}

double aireSolide(const TfigureVolfig& f, std::uint8_t a) {
    const Tsolide* s = solideDePlace(f, f.objets[a].emplacementAnnexe);
    if (s == nullptr) return 0;
    // A net object is measured on the polyhedron of its first parent and not on its own unfolded
    // faces; if that parent has no polyhedron record the area is 0.
    if (std::holds_alternative<TsolidePatron>(*s)) {
        const TsolidePolyedre* polyedre = solideDeObjet<TsolidePolyedre>(f, parent1(f, a));
        return polyedre != nullptr ? aireTotalePolyedre(*polyedre) : 0;
    }
    return aireSolide(*s);
}

double volumeSolide(const TfigureVolfig& f, std::uint8_t a) {
    const Tsolide* s = solideDePlace(f, f.objets[a].emplacementAnnexe);
    return s != nullptr ? volumeSolide(*s) : 0;
}

}  // namespace volfig
