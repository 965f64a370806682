/*
 * Works out which parts of lines and which points of a space figure are hidden by its opaque
 * solids, and turns them into window positions for drawing. prepareSolidesMasquants must run
 * first: it fills the list of hiding solids and computes, for the current view, the data that the
 * point and segment tests read. A line then becomes a TsegmentMasque, loses one hidden interval
 * after another, and is projected to a TsegmentEcran. Positions in the list start at 1, and 0
 * stands both for "not listed" and for "skip no solid", so the result of positionOpaque can be
 * passed straight on as the solid to leave out.
 */
#include "volfig/modele/VXpartiesCachees.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "commun/FXBasCal.h"
#include "commun/Surcharges.h"

#include "volfig/modele/VXetapesRevue.h"
#include "volfig/modele/VXmasquesCalotte.h"
#include "volfig/modele/VXmasquesSphereDisque.h"
#include "volfig/modele/VXpatrons.h"
#include "volfig/modele/VXsolidesRonds.h"
#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

namespace {

using u8 = std::uint8_t;

// A face is seen when its normal and the view make more than this.
constexpr double faceVue = 1e-4;
// Hiding thresholds in integer units: a point is hidden well inside every
// plane; a segment running along a plane (slope below pentePlate) is
// decided at its origin.
constexpr double seuilPointPolyedre = -4;
// Compared with planes whose constant prepareFacesPolyedre has raised by 1, so a threshold of 1
// puts the limit on the polygon's outline itself.
constexpr double seuilPointPolygone = 1;
constexpr double seuilSegmentPolyedre = -5;
constexpr double pentePlate = 10;
// A fraction of the segment's length, not a distance: each hidden interval grows by this much at
// both ends, so that intervals which just meet leave no sliver of visible line between them.
constexpr double elargissement = 0.001;

Tvecteur enVecteur(const TpointEntier& p) { return {double(p.x), double(p.y), double(p.z)}; }
TpointEntier arrondi(const Tvecteur& v) {
    // The nearest integer as nearbyint gives it, clamped, without its
    // library call's floating-point environment round trip.
    auto r = [](double x) {
        if (std::isnan(x)) return static_cast<std::int32_t>(std::clamp(std::nearbyint(x), -2.0e9, 2.0e9));
        // The bounds are applied to the 64-bit value, and both fit in 32 bits, so the cast that
        // follows cannot change the number.
        return static_cast<std::int32_t>(
            std::clamp<std::int64_t>(commun::arrondiEntierLong(x), -2000000000, 2000000000));
    };
    return {r(v.x), r(v.y), r(v.z)};
}
// The same plane with its two sides exchanged.
Tplan oppose(const Tplan& p) { return {-p.a, -p.b, -p.c, -p.d}; }

const TtableSolides* table(const TfigureVolfig& f) { return tableSolides(f); }

// The opaque candidates' test: a record to hide with, and a style that
// shows it as a surface.
bool opaque(const TfigureVolfig& f, int n, u8 dernier) {
    // The entry is taken before n is compared with dernier, so n must already be a valid object
    // number.
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (n > dernier || o.indefini != 0 || !objetVisible(o.style) || !styleTraitDefini(o.style)) return false;
    const Tsolide* s = solideDePlace(f, o.emplacementAnnexe);
    if (s == nullptr) return false;
    const TgenreSolide genre = genreSolide(*s);
    if (genre == TgenreSolide::aucun) return false;
    // A circle hides only through its filled disc.
    if (genre == TgenreSolide::disque && !styleTraitSpecial(o.style)) return false;
    // An object cut by a defined limiting object is refused, because the hiding tests receive the
    // solid alone and would hide with the part cut away too. A limit that is 0, beyond the count
    // or undefined changes nothing.
    const u8 l = o.convexeLimitant;
    return !(l != 0 && l <= f.nombreObjets && f.objets[l].indefini == 0);
}


// Margin of the shadow balls, in integer units: well past the hiding
// thresholds (a few units) and the round solids' own tolerances.
constexpr double margeBoule = 16;

// The line through p along the unit vector v passes farther than rayon
// from centre (the distance as |w x v|, which keeps its precision far off).
bool loinDeBoule(const Tvecteur& p, const Tvecteur& centre, const Tvecteur& v, double rayon) {
    // For v of length 1 the length of the product is the distance to the line. With p - centre =
    // (3, 4, 0) and v = (0, 0, 1) it is (4, -3, 0), whose square is 25: farther than a radius of
    // 4, but not than a radius of 5.
    const Tvecteur travers = produitVectoriel(p - centre, v);
    return produitScalaire(travers, travers) > rayon * rayon;
}

// ------------------------------------------------------------ the listing

int nombreListe(const TtableSolides& t) {
    // The list is filled from its start without gaps, so the first 0 ends it; a full list has no 0
    // and stops at the size limit.
    int n = 0;
    while (n < nombreMaxSolidesOpaques && t.listeOpaques[static_cast<std::size_t>(n)] != 0) ++n;
    return n;
}

// i counts from 1. The result may be null, and callers test it before use.
const Tsolide* solideListe(const TfigureVolfig& f, int i) {
    const TtableSolides* t = table(f);
    if (t == nullptr || i < 1 || i > nombreMaxSolidesOpaques) return nullptr;
    return solideDePlace(f, t->listeOpaques[static_cast<std::size_t>(i - 1)]);
}

// Each kind of solid reads the view data stored in its own record, so the answer holds only for
// the view last prepared. A kind added to Tsolide needs a case here, in coupeParSolide and in
// prepareSolidesMasquants, or std::visit does not compile.
bool pointCacheParSolide(const Tsolide& s, const TpointEntier& p) {
    return std::visit(surcharges{
                          [&](const TsolidePolyedre& r) { return pointCacheParPolyedre(r, p); },
                          [&](const TsolideSphere& r) { return pointCacheParSphere(r, p); },
                          [&](const TsolideCalotte& r) { return pointCacheParCalotte(r, p); },
                          [&](const TsolideDisque& r) { return pointCacheParDisque(r, p); },
                          [&](const TsolidePatron& r) { return pointCacheParPatron(r, p); },
                          [&](const TsolideRond& r) { return pointCacheParSolideRond(r, p); },
                      },
                      s);
}

// The tests that return true have left the hidden interval in w.tmin and w.tmax, as fractions of
// the segment, and it is removed once at the end.
void coupeParSolide(const Tsolide& s, TsegmentMasque& w) {
    // A net removes its intervals itself (one per face of an open net).
    const bool cache = std::visit(
        surcharges{
            [&](const TsolidePolyedre& r) { return cacheSegmentParPolyedre(r, w.origine, w.direction, w.tmin, w.tmax); },
            [&](const TsolideSphere& r) { return cacheSegmentParSphere(r, w.origine, w.direction, w.tmin, w.tmax); },
            [&](const TsolideCalotte& r) { return cacheSegmentParCalotte(r, w.origine, w.direction, w.tmin, w.tmax); },
            [&](const TsolideDisque& r) { return cacheSegmentParDisque(r, w.origine, w.direction, w.tmin, w.tmax); },
            [&](const TsolidePatron& r) {
                TintervallesPatron intervalles{};
                const int n = cacheSegmentParPatron(r, w.origine, w.direction, intervalles);
                // A net can hide several separate stretches, so each is copied to w.tmin and
                // w.tmax and removed in turn; the loop stops as soon as nothing visible is left.
                for (int k = 0; k < n && !w.toutCache(); ++k) {
                    w.tmin = intervalles[static_cast<std::size_t>(k)][0];
                    w.tmax = intervalles[static_cast<std::size_t>(k)][1];
                    retireIntervalleCache(w);
                }
                // Returning true here would remove the last interval a second time, and widen it
                // from whatever w.tmin and w.tmax then hold.
                return false;
            },
            [&](const TsolideRond& r) { return cacheSegmentParSolideRond(r, w.origine, w.direction, w.tmin, w.tmax); },
        },
        s);
    if (cache) retireIntervalleCache(w);
}

// Window x of a point in integer units, unrounded.
double ecranX(const TfigureVolfig& f, const Tvecteur& p) {
    const auto& l = f.premiereLigneProjection;
    return l[0] * p.x + l[1] * p.y + l[2] * p.z + f.centreEcranX;
}
double ecranY(const TfigureVolfig& f, const Tvecteur& p) {
    const auto& l = f.secondeLigneProjection;
    return l[0] * p.x + l[1] * p.y + l[2] * p.z + f.centreEcranY;
}

// One line, its work record started, cut as asked and projected.
enum class Coupe { parTous, saufUn, toutCache };
// `sauf` counts only with Coupe::saufUn. With Coupe::toutCache no solid is consulted: the line is
// still trimmed to the window, then its first piece is marked hidden.
void ligneMasquee(const TfigureVolfig& f, const TpointEntier& a, const TpointEntier& b, Coupe coupe, int sauf,
                  TsegmentEcran& ecran) {
    TsegmentMasque w;
    initSegmentMasque(w, f, a, b);
    if (coupe == Coupe::toutCache) w.premierCache = 1;
    else coupeParSolides(f, w, coupe == Coupe::saufUn ? sauf : 0);
    projetteSegmentMasque(w, f, ecran);
}

// Appends to the block without emptying it; the caller clears it when needed.
void blocMasque(const TfigureVolfig& f, const TlisteHachures& liste, int sauf, TblocSegmentsEcran& bloc) {
    for (const auto& s : liste.segments) {
        TsegmentEcran e;
        ligneMasquee(f, s.premier, s.second, sauf != 0 ? Coupe::saufUn : Coupe::parTous, sauf, e);
        bloc.segments.ajoute(e);
    }
}

}  // namespace

// ------------------------------------------------------------ opaque list

void prepareSolidesMasquants(TfigureVolfig& f, u8 dernierObjetMontre) {
    TtableSolides* t = tableSolides(f);
    if (t == nullptr) return;
    // Emptied before the early returns below, so that in wire frame or with an isolated plane the
    // list stays empty and no solid hides.
    t->listeOpaques.fill(0);
    if (f.filDeFer != 0 || f.planIsole != 0) return;
    // In the review, only the solids built by the step shown hide.
    if (f.fenetre.etat.modeHistorique != 0)
        dernierObjetMontre = std::min(dernierObjetMontre, static_cast<u8>(dernierObjetDessine(f)));
    int compte = 0;
    // Solids enter in object order; once the list is full, later objects are left out and hide
    // nothing.
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets && compte < nombreMaxSolidesOpaques; ++n) {
        if (!opaque(f, n, dernierObjetMontre)) continue;
        // The list keeps the solid's place in the table, not the object's number; objetOpaque and
        // positionOpaque translate between the two.
        t->listeOpaques[static_cast<std::size_t>(compte++)] = f.objets[static_cast<std::size_t>(n)].emplacementAnnexe;
    }
    // The view data depend on the view direction and the scale, so this whole preparation must be
    // done again when either changes.
    for (int i = 0; i < compte; ++i) {
        Tsolide* s = solideDePlace(f, t->listeOpaques[static_cast<std::size_t>(i)]);
        if (s == nullptr) continue;
        std::visit(surcharges{
                       [&](TsolidePolyedre& r) { prepareFacesPolyedre(r, f); },
                       [&](TsolideSphere& r) { prepareSphereVue(r, f); },
                       [&](TsolideCalotte& r) { prepareCalotteVue(r, f); },
                       [&](TsolideDisque& r) { prepareDisqueVue(r, f); },
                       [&](TsolidePatron& r) { prepareFacesPatron(r, f); },
                       [&](TsolideRond& r) { prepareSolideRond(r, f); },
                   },
                   *s);
    }
}

int nombreSolidesOpaques(const TfigureVolfig& f) {
    const TtableSolides* t = table(f);
    return t != nullptr ? nombreListe(*t) : 0;
}

// The inverse of positionOpaque: from a position in the list to the object number, 0 when the
// position is out of range or no object fits.
u8 objetOpaque(const TfigureVolfig& f, int i) {
    const TtableSolides* t = table(f);
    if (t == nullptr || i < 1 || i > nombreListe(*t)) return 0;
    const u8 place = t->listeOpaques[static_cast<std::size_t>(i - 1)];
    // The place number alone is not enough: the object must also be of a kind that owns a solid,
    // as positionOpaque requires too.
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        if (f.objets[static_cast<std::size_t>(n)].emplacementAnnexe == place && solideDePlace(f, place) != nullptr &&
            genreSolideDeObjet(f.objets[static_cast<std::size_t>(n)].genre) != TgenreSolide::aucun)
            return static_cast<u8>(n);
    return 0;
}

// Gives the position from 1, or 0 when the object has no listed solid. Callers hand the 0 on as
// `sauf`, which then makes them test against the whole list.
int positionOpaque(const TfigureVolfig& f, u8 n) {
    const TtableSolides* t = table(f);
    if (t == nullptr || n == 0 || n > f.nombreObjets) return 0;
    const u8 place = f.objets[n].emplacementAnnexe;
    if (place == 0 || genreSolideDeObjet(f.objets[n].genre) == TgenreSolide::aucun) return 0;
    const int compte = nombreListe(*t);
    for (int i = 0; i < compte; ++i)
        if (t->listeOpaques[static_cast<std::size_t>(i)] == place) return i + 1;
    return 0;
}

// Leaving out the solid that carries the point keeps it from being hidden by its own surface; the
// caller settles that case itself.
bool pointCacheSaufSolide(const TfigureVolfig& f, int sauf, const TpointEntier& p) {
    const int compte = nombreSolidesOpaques(f);
    for (int i = 1; i <= compte; ++i) {
        if (i == sauf) continue;
        const Tsolide* s = solideListe(f, i);
        if (s != nullptr && pointCacheParSolide(*s, p)) return true;
    }
    return false;
}

bool pointCacheParSolides(const TfigureVolfig& f, const TpointEntier& p) { return pointCacheSaufSolide(f, 0, p); }

// ------------------------------------------------------ polyhedra, polygons

void prepareFacesPolyedre(TsolidePolyedre& s, const TfigureVolfig& f) {
    const Tvecteur v = normaleEcran(f);
    s.nombrePlansMasquants = 0;
    const int faces = std::min<int>(s.nombreFaces, nombreMaxFacesSolide);
    const int sommets = std::min<int>(s.nombreSommets, nombreMaxSommetsSolide);
    bool complet = true;
    // Planes are stored from index 1. One plane too many does not overwrite anything: it clears
    // `complet`, which empties the list at the end.
    auto ajoute = [&](const Tplan& p) {
        if (s.nombrePlansMasquants >= nombreMaxPlansMasquantsPolyedre) complet = false;
        else s.plansMasquants[++s.nombrePlansMasquants] = p;
    };
    for (int j = 1; j <= faces; ++j) {
        TfacePolyedre& face = s.faces[static_cast<std::size_t>(j)];
        // A face almost edge-on counts as not seen, because its normal must make more than the
        // small threshold with the view.
        face.visible = produitScalaire(normaleDePlan(face.plan), v) > faceVue ? 1 : 0;
        if (face.visible != 0) ajoute(face.plan);
    }
    // A polygon seen edge-on hides nothing: its first plane must be its face.
    if (s.polygone != 0 && s.nombrePlansMasquants == 0) return;
    auto faceVisible = [&](int j) { return j >= 1 && j <= faces && s.faces[static_cast<std::size_t>(j)].visible != 0; };
    for (int a = 1; a <= std::min<int>(s.nombreAretes, nombreMaxAretesSolide); ++a) {
        TareteSolide& arete = s.aretes[static_cast<std::size_t>(a)];
        const bool vue1 = faceVisible(arete.premiereFace), vue2 = faceVisible(arete.secondeFace);
        arete.visible = vue1 || vue2 || s.polygone != 0 ? 1 : 0;
        // On a polyhedron an edge belongs to the outline when exactly one of its two faces is
        // seen; two seen or two unseen faces put it inside. On a polygon each edge bounds the
        // hidden region.
        if (s.polygone == 0 && vue1 == vue2) continue;
        if (arete.grand == 0 || arete.grand > sommets || arete.petit == 0 || arete.petit > sommets) {
            complet = false;
            continue;
        }
        const Tvecteur& pa = s.sommets[arete.grand];
        const Tvecteur& pb = s.sommets[arete.petit];
        // The plane through the edge and along the view direction: its normal is perpendicular to
        // both. It continues the outline backwards, away from the viewer.
        Tvecteur normale = produitVectoriel(pa - pb, v);
        if (!normaliseSiPossible(normale)) continue;  // an edge along the view bounds nothing
        Tplan p{normale.x, normale.y, normale.z, -produitScalaire(normale, pa)};
        // The hidden side must be the negative one, so the plane is turned when the solid's centre
        // gives a positive value.
        if (valeurPlan(p, s.centre) > 0) p = oppose(p);
        ajoute(p);
    }
    // Part of the planes would hide too much: none then.
    if (!complet) s.nombrePlansMasquants = 0;
    // Points are tested in integer units, so the constant is scaled while the normal stays as it
    // is. The added 1 draws the limit inwards: with a normal of length 1, the polyhedron threshold
    // of -4 asks for a point at least 5 units inside.
    for (int k = 1; k <= s.nombrePlansMasquants; ++k) s.plansMasquants[static_cast<std::size_t>(k)].d =
        s.plansMasquants[static_cast<std::size_t>(k)].d * f.echelleEntiere + 1;
    // The points the planes hide lie behind the outline of the vertices, in
    // the shadow of the ball round them.
    double rayon = 0;
    // The radius is the distance from the centre to the farthest vertex, so the ball holds the
    // whole solid.
    for (int k = 1; k <= sommets; ++k) {
        const Tvecteur w = s.sommets[static_cast<std::size_t>(k)] - s.centre;
        rayon = std::max(rayon, std::sqrt(produitScalaire(w, w)));
    }
    s.centreBoule = f.echelleEntiere * s.centre;
    s.vueBoule = v;
    // Slightly enlarged so that the quick test rejects no point the planes would hide. A farthest
    // vertex at 5 with a scale of 100 gives 500, then about 516.
    s.rayonBoule = rayon * f.echelleEntiere * (1 + 1e-6) + margeBoule;
}

bool pointCacheParPolyedre(const TsolidePolyedre& s, const TpointEntier& point) {
    if (s.nombrePlansMasquants == 0) return false;
    const Tvecteur p = enVecteur(point);
    // A cheap rejection before going through the planes; it may let a point pass, but the planes
    // then decide.
    if (loinDeBoule(p, s.centreBoule, s.vueBoule, s.rayonBoule)) return false;
    const Tplan* plans = s.plansMasquants.data() + 1;
    if (s.polygone == 0) return sousLesPlans(plans, s.nombrePlansMasquants, p, seuilPointPolyedre);
    // The polygon's own plane comes first and has the strict threshold, so points lying on the
    // polygon are not hidden by it; the outline planes that follow have the looser one.
    return valeurPlan(plans[0], p) <= seuilPointPolyedre &&
           sousLesPlans(plans + 1, s.nombrePlansMasquants - 1, p, seuilPointPolygone);
}

bool cacheSegmentParPolyedre(const TsolidePolyedre& s, const Tvecteur& o, const Tvecteur& d, double& tmin,
                             double& tmax) {
    return intervalleSousLesPlans(s.plansMasquants.data() + 1, s.nombrePlansMasquants, pentePlate, seuilSegmentPolyedre,
                                  o, d, tmin, tmax);
}

// ------------------------------------------------------------ the lines

void initSegmentMasque(TsegmentMasque& w, const TfigureVolfig& f, const TpointEntier& p0, const TpointEntier& p1) {
    w = TsegmentMasque{};
    w.bornes[0] = 0;
    w.bornes[1] = 1;
    w.origine = enVecteur(p0);
    // Afterwards a point of the line is origine + t * direction, with t from 0 to 1; the bounds
    // and hidden intervals are all values of t.
    w.direction = enVecteur(p1) - w.origine;
    const auto& l1 = f.premiereLigneProjection;
    const auto& l2 = f.secondeLigneProjection;
    const Tvecteur& d = w.direction;
    const double dx = l1[0] * d.x + l1[1] * d.y + l1[2] * d.z;
    const double dy = l2[0] * d.x + l2[1] * d.y + l2[2] * d.z;
    const double largeur = f.fenetre.largeurFenetre, hauteur = f.fenetre.hauteurFenetre;
    // Only a line at least as long as the window in x or y is trimmed. A shorter one is kept whole
    // even when it lies outside, and horsVue stays 0.
    if (std::abs(dx) < largeur && std::abs(dy) < hauteur) return;
    // Picks the axis where the line is longest relative to the window, comparing by products
    // instead of quotients. The chosen extent is therefore at least the window's size, which keeps
    // the divisions by delta below away from 0.
    const bool surX = std::abs(dx) * hauteur >= std::abs(dy) * largeur;
    const double delta = surX ? dx : dy, taille = surX ? largeur : hauteur;
    const double x0 = surX ? ecranX(f, w.origine) : ecranY(f, w.origine);
    if (std::max(x0, x0 + delta) < 1 || std::min(x0, x0 + delta) > taille - 1) {
        w.horsVue = 1;
        return;
    }
    double tmin = 0, tmax = 1;
    // The values of t where the line crosses the two window edges. With x0 = -1000, delta = 3000
    // and a width of 1000 they are 1/3 and 2/3, so only the middle third is kept.
    const double bordBas = -x0 / delta, bordHaut = (taille - x0) / delta;
    const double entree = delta > 0 ? bordBas : bordHaut, sortie = delta > 0 ? bordHaut : bordBas;
    if (entree > 0) tmin = entree;
    if (sortie < 1) tmax = sortie;
    if (tmin > 0 || tmax < 1) {
        // d refers to w.direction itself, so the origin must be moved before the direction is
        // shortened. From here on, 0 to 1 covers the trimmed line.
        w.origine = w.origine + tmin * d;
        w.direction = (tmax - tmin) * d;
    }
}

// Pieces lie between successive bounds and alternate between visible and hidden, starting from
// premierCache. Hiding 0.4 to 0.6 of a whole line gives the bounds 0, 0.399, 0.601, 1 with the
// middle piece hidden. Hiding 0.5 to 0.8 next gives 0, 0.399, 0.801, 1: the old bound 0.601 falls
// inside and goes.
void retireIntervalleCache(TsegmentMasque& w) {
    double tmin = w.tmin, tmax = w.tmax;
    // Widening is skipped near the ends, so that the interval does not pass 0 or 1.
    if (tmin > elargissement) tmin -= elargissement;
    if (tmax < 1 - elargissement) tmax += elargissement;
    auto& t = w.bornes;
    int& n = w.nombreMorceaux;
    if (tmin >= t[static_cast<std::size_t>(n)] || tmax <= t[0]) return;
    // Room for the two bounds the removal may insert; a full record keeps its pieces.
    if (n + 2 >= nombreMaxBornesMasque) return;
    auto insere = [&](int i, double valeur) {
        for (int k = n; k >= i; --k) t[static_cast<std::size_t>(k + 1)] = t[static_cast<std::size_t>(k)];
        t[static_cast<std::size_t>(i)] = valeur;
        ++n;
    };
    // b becomes the index of the bound where the hidden stretch ends: the line's end, a new bound
    // at tmax, or the end of an already hidden piece that contains tmax.
    int b = n;
    if (tmax < t[static_cast<std::size_t>(n)]) {
        b = 1;
        while (t[static_cast<std::size_t>(b)] <= tmax) ++b;
        // A bound is needed only where visible changes to hidden. The upper one is inserted first,
        // so the numbers of the pieces before it still hold for the search below.
        if (!w.morceauCache(b - 1)) insere(b, tmax);
    }
    int premier = 0;
    if (tmin > t[0]) {
        while (premier + 1 <= n && t[static_cast<std::size_t>(premier + 1)] < tmin) ++premier;
        if (!w.morceauCache(premier)) {
            insere(premier + 1, tmin);
            ++premier;
            // The insertion at tmin moved the upper bound one place further.
            ++b;
        }
    }
    // The bounds premier + 1 .. b − 1 fall inside the hidden interval.
    const int retires = b - 1 - premier;
    if (retires > 0) {
        for (int k = premier + 1; k + retires <= n; ++k)
            t[static_cast<std::size_t>(k)] = t[static_cast<std::size_t>(k + retires)];
        n -= retires;
    }
    // premier is still 0 when the interval covers the start of the line or when the first piece
    // was hidden already; in both cases the first piece is hidden.
    if (premier == 0) w.premierCache = 1;
}

void coupeParSolides(const TfigureVolfig& f, TsegmentMasque& w, int sauf) {
    const int compte = nombreSolidesOpaques(f);
    // Stops early when the line is out of view or wholly hidden, since further solids cannot
    // change the result.
    for (int i = 1; i <= compte && w.horsVue == 0 && !w.toutCache(); ++i) {
        if (i == sauf) continue;
        if (const Tsolide* s = solideListe(f, i)) coupeParSolide(*s, w);
    }
}

void projetteSegmentMasque(const TsegmentMasque& w, const TfigureVolfig& f, TsegmentEcran& ecran) {
    ecran = TsegmentEcran{};
    // A line out of view gives no pieces at all. When there are more pieces than the screen record
    // holds, the last ones are dropped.
    const int n = w.horsVue != 0 ? 0 : std::min(w.nombreMorceaux, nombreMaxMorceauxEcran);
    ecran.nombreMorceaux = static_cast<u8>(n);
    if (n == 0) return;
    ecran.premierCache = w.premierCache;
    // n pieces have n + 1 bounds, hence the inclusive limit.
    for (int k = 0; k <= n; ++k) {
        const TpointEntier p = arrondi(w.origine + w.bornes[static_cast<std::size_t>(k)] * w.direction);
        ecran.x[static_cast<std::size_t>(k)] = projeteX(f, p);
        ecran.y[static_cast<std::size_t>(k)] = projeteY(f, p);
    }
}

// ------------------------------------------------------- drawing routines

void prepareSegmentMasque(const TfigureVolfig& f, const TpointEntier& p0, const TpointEntier& p1,
                          TsegmentEcran& ecran) {
    ligneMasquee(f, p0, p1, Coupe::parTous, 0, ecran);
}

namespace {

// The edges and faces of a polyhedron or a net. toutesFaces: every face is
// outlined, not only the visible ones; arriereCache: a listed solid's back
// edges are wholly hidden (a closed solid); propreCoupe: the solid cuts its
// own lines that are not visible (an open net that is not flat).
template <class Solide>
void aretesMasquees(const TfigureVolfig& f, std::uint8_t n, const Solide* s, bool toutesFaces, bool arriereCache,
                    bool propreCoupe, const TdessinPolyedre3D& d, TaretesMasquees& r) {
    const int i = positionOpaque(f, n);
    const bool isole = f.planIsole != 0;
    // Edges and faces of the drawing count from 0, those of the solid from 1, so callers pass j +
    // 1. Without a solid, or beyond its count, an edge or face is taken as visible.
    auto areteVisible = [&](int j) {
        return s == nullptr || j > s->nombreAretes || s->aretes[static_cast<std::size_t>(j)].visible != 0;
    };
    auto faceVisible = [&](int j) {
        return s == nullptr || j > s->nombreFaces || s->faces[static_cast<std::size_t>(j)].visible != 0;
    };
    r.aretes.clear();
    r.faces.clear();
    for (int j = 0; j < d.aretes.size(); ++j) {
        const TareteDessin3D& a = d.aretes[j];
        TsegmentEcran e;
        if (a.rienNeReste == 0) {
            const bool visible = areteVisible(j + 1);
            // With i = 0, the object being unlisted, this cuts by the whole list.
            Coupe coupe = Coupe::saufUn;
            if (!isole && i != 0 && !visible && arriereCache) coupe = Coupe::toutCache;
            else if (!isole && !visible && propreCoupe) coupe = Coupe::parTous;
            ligneMasquee(f, a.premier, a.second, coupe, i, e);
        }
        // An edge with nothing left still adds an empty entry, so that entry j of the result stays
        // that of edge j of the drawing; the faces below follow the same rule.
        r.aretes.ajoute(e);
    }
    if (f.filDeFer != 0 || !styleTraitSpecial(f.objets[n].style)) return;
    for (int j = 0; j < d.faces.size(); ++j) {
        const TlisteHachures& face = d.faces[j];
        r.faces.ajoute({});
        const bool utilisee = toutesFaces || isole || faceVisible(j + 1);
        if (!utilisee || face.segments.empty() || (isole && face.dansPlanIsole == 0)) continue;
        // An unseen face of a net that cuts itself is also cut by that net, because another of its
        // faces may stand in front; otherwise the object's own solid is left out.
        const int sauf = propreCoupe && !faceVisible(j + 1) ? 0 : i;
        for (const auto& seg : face.segments) {
            TsegmentEcran e;
            ligneMasquee(f, seg.premier, seg.second, sauf != 0 ? Coupe::saufUn : Coupe::parTous, sauf, e);
            r.faces.back().segments.ajoute(e);
        }
    }
}

}  // namespace

void prepareAretesPolyedreMasquees(const TfigureVolfig& f, u8 n, const TdessinPolyedre3D& d, TaretesMasquees& r) {
    const TsolidePolyedre* s = solideDeObjet<TsolidePolyedre>(f, n);
    aretesMasquees(f, n, s, d.polygoneSeul != 0, true, false, d, r);
}

void prepareAretesPatronMasquees(const TfigureVolfig& f, u8 n, const TdessinPolyedre3D& d, TaretesMasquees& r) {
    const TsolidePatron* s = solideDeObjet<TsolidePatron>(f, n);
    // Without a net record this is false, and the drawing is treated as that of a closed net.
    const bool ouvert = s != nullptr && s->ferme == 0;
    const bool propreCoupe = ouvert && s->toutOuvert == 0 && positionOpaque(f, n) != 0;
    // Every face of an open net is outlined, only the visible ones of a closed one.
    aretesMasquees(f, n, s, ouvert, !ouvert, propreCoupe, d, r);
}

void prepareFaceCourbeMasquee(const TfigureVolfig& f, u8 n, const TlisteHachures& hachures,
                              TblocSegmentsEcran& resultat) {
    resultat.segments.clear();
    if (f.filDeFer != 0 || hachures.segments.empty()) return;
    blocMasque(f, hachures, positionOpaque(f, n), resultat);
}

void prepareParallelesSphereMasques(const TfigureVolfig& f, u8 n, const TblocLatitudes& latitudes,
                                    std::vector<std::vector<TpositionEcran>>& resultat) {
    resultat.clear();
    const int i = positionOpaque(f, n);
    const TsolideSphere* sphere = solideDeObjet<TsolideSphere>(f, n);
    // A cap's latitudes are its sphere's: only what the cap shows is kept.
    const TsolideCalotte* calotte = solideDeObjet<TsolideCalotte>(f, n);
    const Tvecteur v = normaleEcran(f);
    const Tvecteur centre = sphere != nullptr ? f.echelleEntiere * sphere->centre : Tvecteur{};
    // The result has 2l + 1 strokes lists, parallel j at index j + l, even when a parallel has no
    // point left. With l = 3 there are 7, and parallel 0 is at index 3.
    const int l = std::clamp<int>(latitudes.nombreLatitudes, 0, nombreMaxLatitudes);
    for (int j = -l; j <= l; ++j) {
        std::vector<TpositionEcran>& ligne = resultat.emplace_back();
        bool leve = true;  // the first point of a parallel starts a stroke
        for (const TpointDessin3D& point : latitudes.liste(j)) {
            const Tvecteur p = enVecteur(point.p);
            // Only the half towards the viewer: the back half is behind the sphere.
            if ((sphere != nullptr && produitScalaire(v, p - centre) <= -1) ||
                (calotte != nullptr && !pointVisibleSurCalotte(*calotte, point.p))) {
                // The dropped point leaves a gap, so the next point kept must start a new stroke
                // instead of being joined across it.
                leve = true;
                continue;
            }
            const bool cache = pointCacheSaufSolide(f, i, point.p);
            TpositionEcran position;
            fixePosition(position, leve || cache || point.nouveauMorceau != 0, ecranX(f, p), ecranY(f, p));
            position.drapeaux = static_cast<u8>(position.drapeaux | definieBit);
            fixePositionCachee(position, cache);
            ligne.push_back(position);
            // Hidden points are kept and marked, and the point after one starts a new stroke, so
            // that no visible stroke begins at a hidden point.
            leve = cache;
        }
    }
}

void prepareSolideRondMasque(const TfigureVolfig& f, u8 n, const TdessinCylindre3D& d, TsolideRondMasque& r) {
    // Without a round solid the result stays empty.
    r = TsolideRondMasque{};
    const TsolideRond* s = solideDeObjet<TsolideRond>(f, n);
    if (s == nullptr) return;
    const int i = positionOpaque(f, n);
    const bool isole = f.planIsole != 0, filDeFer = f.filDeFer != 0;
    const Tvecteur v = normaleEcran(f);
    const TvueSolideRond vueRond = vueSolideRond(*s, v);
    const double e = f.echelleEntiere;
    const bool grandeDevant = vueRond.cosinus >= 0;
    // The outline generators as the painter cut them to the view cube and
    // the limiting solid; one with nothing left stays empty.
    if (!isole && contourAGeneratrices(*s, v))
        for (std::size_t k = 0; k < d.generatriceOtee.size(); ++k) {
            TsegmentEcran g;
            if (d.generatriceOtee[k] == 0)
                ligneMasquee(f, d.premiersBouts[k], d.secondsBouts[k], Coupe::saufUn, i, g);
            // Added even when nothing is left of the generator, so its rank in the result remains
            // k.
            r.generatrices.ajoute(g);
        }
    // Value of the front/back plane in integer units (0 end-on).
    const Tvecteur& avant = vueRond.normaleAvant;
    // The plane passes through centre1, brought to integer units. With the normal (1, 0, 0),
    // centre1 at x = 2 and a scale of 100 the constant is -200: a point at x = 150 gives -50 and
    // lies behind.
    const double constanteAvant = -produitScalaire(avant, s->centre1) * e;
    auto devant = [&](const Tvecteur& p) { return produitScalaire(avant, p) + constanteAvant; };
    const bool sansStyle = !styleTraitDefini(f.objets[n].style);
    // A base circle: its own hiding applies only to a base at the back.
    auto cercle = [&](const TlistePoints3D& points, bool faceVue, bool grande, std::vector<TpositionEcran>& sortie) {
        // A base towards the viewer is not hidden by its own solid, and neither is a base drawn in
        // wire frame, without a defined line style or in an isolated plane.
        const bool propre = !(faceVue || filDeFer || sansStyle || isole);
        bool precedentCache = false;
        for (const TpointDessin3D& point : points) {
            const Tvecteur p = enVecteur(point.p);
            bool cache = pointCacheSaufSolide(f, i, point.p);
            if (!cache && propre) {
                // Both bases at the back are hidden when seen face on, or where they pass more
                // than one unit behind the plane. They differ with sommetDedans: it leaves the
                // large base unhidden by its own solid and hides the small one entirely.
                if (grande) cache = !vueRond.sommetDedans && (vueRond.deFace || devant(p) < -1);
                else cache = vueRond.sommetDedans || vueRond.deFace || devant(p) < -1;
            }
            TpositionEcran position;
            fixePosition(position, cache || precedentCache || point.nouveauMorceau != 0, ecranX(f, p),
                         ecranY(f, p));
            position.drapeaux = static_cast<u8>(position.drapeaux | definieBit);
            fixePositionCachee(position, cache);
            sortie.push_back(position);
            // As on the parallels, the point after a hidden one begins a new stroke.
            precedentCache = cache;
        }
    };
    if (!isole || d.baseDansPlanIsole != 0) cercle(d.base, grandeDevant, true, r.base);
    if (s->cone == 0 && (!isole || d.sommetDansPlanIsole != 0)) cercle(d.sommet, !grandeDevant, false, r.sommet);
    if (filDeFer || !d.hachures) return;
    const TblocHachuresCylindre& h = *d.hachures;
    // Only the disc of the base towards the viewer is filled, and not when the solid is seen from
    // the side.
    if (grandeDevant && !vueRond.deProfil && (!isole || d.baseDansPlanIsole != 0))
        blocMasque(f, h.disqueBase, i, r.disqueBase);
    if (s->cone == 0 && !grandeDevant && !vueRond.deProfil && (!isole || d.sommetDansPlanIsole != 0))
        blocMasque(f, h.disqueSommet, i, r.disqueSommet);
    // With the large base in front and sommetDedans set, the lateral surface is behind that base
    // and gets no hatching.
    if (isole || (grandeDevant && vueRond.sommetDedans)) return;
    for (const auto& seg : h.generatrices.segments) {
        // The first end decides for the whole generator: it is dropped unless that end is at least
        // one unit in front. When sommetDedans is set, the side faces the viewer all round and no
        // generator is dropped.
        if (!vueRond.sommetDedans && devant(enVecteur(seg.premier)) < 1) continue;
        TsegmentEcran g;
        ligneMasquee(f, seg.premier, seg.second, i != 0 ? Coupe::saufUn : Coupe::parTous, i, g);
        r.laterale.segments.ajoute(g);
    }
}

void prepareAretesTraceMasquees(const TfigureVolfig& f, const TinstantanePolyedre& trace,
                                ListeBornee<TsegmentEcran, nombreMaxAretesDessin>& resultat) {
    resultat.clear();
    for (const TareteDessin3D& a : trace.aretes) {
        TsegmentEcran e;
        // A trace leaves no solid out: the listed solid of the object it comes from can hide it
        // too. An edge with nothing left keeps its empty entry.
        if (a.rienNeReste == 0) prepareSegmentMasque(f, a.premier, a.second, e);
        resultat.ajoute(e);
    }
}

}  // namespace volfig
