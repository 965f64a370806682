/*
 * Flags the drawing records and trace entries that lie in the isolated plane, and copies records
 * into the traces of their objects. calculePlanIsole must run before any marking, because the
 * markers only read the equation and the undefined flag it leaves in the figure. Simple records
 * are then tested on their drawn coordinates and solids mostly on the planes of their model. A
 * trace entry starts with the flag its record had when copied, and marqueTracesPlanIsole later
 * recomputes it from the coordinates kept in the entry.
 */
#include "volfig/ecran/VXtraces.h"

#include <cmath>
#include <type_traits>
#include <variant>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;
using u8 = std::uint8_t;

// Two equations of the isolated plane closer than this are the same plane.
constexpr double ecartPlanIsole = 1e-10;

bool dansPlan(const TfigureVolfig& f, const TpointEntier& p) { return pointDansPlanIsole(f, p.x, p.y, p.z); }

// Testing the two ends is enough: a plane that holds both holds the whole segment.
bool ligneDansPlan(const TfigureVolfig& f, const TpointEntier& a, const TpointEntier& b) {
    return dansPlan(f, a) && dansPlan(f, b);
}

// At least one point, and all of them, in the plane.
bool polyligneDansPlan(const TfigureVolfig& f, const TlistePoints3D& points) {
    // Without this test an empty list would pass the loop and count as lying in the plane.
    if (points.empty()) return false;
    for (const auto& p : points)
        if (!dansPlan(f, p.p)) return false;
    return true;
}

// Each edge left by the clipping gets its flag; true when one is in the plane.
template <class Aretes>
bool marqueAretes(const TfigureVolfig& f, Aretes& aretes) {
    bool une = false;
    for (auto& a : aretes) {
        // An edge with nothing left keeps the flag it had and has no say in the result.
        if (a.rienNeReste != 0) continue;
        a.dansPlanIsole = ligneDansPlan(f, a.premier, a.second) ? 1 : 0;
        // The loop does not stop at the first edge found, since the later ones need their own
        // flags too.
        une = une || a.dansPlanIsole != 0;
    }
    return une;
}

Tplan planIsole(const TfigureVolfig& f) {
    const auto& e = f.equationPlanIsole;
    return {e[0], e[1], e[2], e[3]};
}

bool dessinable(const TobjetVolfig& o) { return genreObjetDansTable(o.construction) && o.genre != G::affichage; }

// Each hatch list of a polyhedron's or a net's record against the plane of
// its face (list j is face j + 1 of the solid); none without a solid.
template <class Solide>
void marqueFaces(const Solide* s, const Tplan& plan, TdessinPolyedre3D& p) {
    // The bound on j + 1 is tested before the solid's faces are indexed, so a list beyond the last
    // possible face gets 0 instead of a read outside the array.
    for (int j = 0; j < p.faces.size(); ++j)
        p.faces[j].dansPlanIsole = s != nullptr && j + 1 <= nombreMaxFacesSolide &&
                                           plansConfondus(s->faces[static_cast<std::size_t>(j + 1)].plan, plan)
                                       ? 1
                                       : 0;
}

// The flag of a record of a solid class, from its solid's planes.
void marqueSolide(TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const Tplan plan = planIsole(f);
    if (auto* p = d.partSi<TdessinPolyedre3D>()) {
        // One edge in the plane is enough to mark the whole record; the faces carry their own
        // flags and do not count here.
        d.dansPlanIsole = marqueAretes(f, p->aretes) ? 1 : 0;
        // A net keeps its faces in a record of its own kind, not a polyhedron's.
        if (const auto* patron = solideDeObjet<TsolidePatron>(f, n)) marqueFaces(patron, plan, *p);
        else marqueFaces(solideDeObjet<TsolidePolyedre>(f, n), plan, *p);
    } else if (auto* c = d.partSi<TdessinCylindre3D>()) {
        const TsolideRond* s = solideDeObjet<TsolideRond>(f, n);
        // Cleared first, so that a cylinder record whose object has no round solid ends with both
        // flags at 0.
        c->baseDansPlanIsole = 0;
        c->sommetDansPlanIsole = 0;
        if (s != nullptr) {
            const Tplan base{s->u.x, s->u.y, s->u.z, s->constanteBase};
            // Both end planes share the normal u. The top's constant makes its plane pass through
            // centre2: with u = (0, 0, 1) and centre2 = (0, 0, 3) it is -3, which is the plane z =
            // 3.
            const Tplan sommet{s->u.x, s->u.y, s->u.z, -produitScalaire(s->u, s->centre2)};
            c->baseDansPlanIsole = plansConfondus(base, plan) ? 1 : 0;
            c->sommetDansPlanIsole = plansConfondus(sommet, plan) ? 1 : 0;
        }
        d.dansPlanIsole = c->baseDansPlanIsole != 0 || c->sommetDansPlanIsole != 0 ? 1 : 0;
    } else if (d.partSi<TdessinCalotte3D>() != nullptr) {
        // A cap lies in the plane by its base circle.
        const TsolideCalotte* s = solideDeObjet<TsolideCalotte>(f, n);
        d.dansPlanIsole = s != nullptr && s->sansBase == 0 && plansConfondus(s->planBase, plan) ? 1 : 0;
    } else {
        // Spheres and meshes.
        d.dansPlanIsole = 0;
    }
}

}  // namespace

void ajoutePositionTrace(TfigureVolfig& f, u8 n) {
    if (f.tableDessins == nullptr || n < premierObjetDessine || n > f.nombreObjets) return;
    const TdessinObjet3D* d = f.tableDessins->dessin(n);
    if (d == nullptr) return;
    const TobjetVolfig& o = f.objets[n];
    if (o.genre == G::point && champPointStyle(o.style) == 0) return;
    if (f.tableTraces == nullptr) creeTableTraces(f.tableTraces);
    // A reference to the table's own slot, so that nouvelleTrace fills the table directly. It is
    // tested again afterwards because a kind without a trace class leaves it null.
    PtraceObjet& reference = f.tableTraces->reference(n);
    if (reference == nullptr) nouvelleTrace(static_cast<int>(o.genre), reference);
    if (reference == nullptr) return;
    TtraceObjet& t = *reference;
    const int i = t.avanceEntree();
    const auto entree = static_cast<std::size_t>(i);
    // The buffer's type was fixed by the object's kind when the trace was made. If the record
    // holds another part than the one expected, the point and line branches write nothing and the
    // entry keeps its former content.
    std::visit(
        [&](auto& entrees) {
            using T = std::decay_t<decltype(entrees)>;
            if constexpr (std::is_same_v<T, std::vector<TpositionTracePoint>>) {
                if (const auto* p = d->partSi<TdessinPoint3D>()) entrees[entree] = {p->p, d->dansPlanIsole, d->couleur};
            } else if constexpr (std::is_same_v<T, std::vector<TpositionTraceLigne>>) {
                if (const auto* l = d->partSi<TdessinLigne3D>())
                    entrees[entree] = {l->premier, l->second, d->dansPlanIsole, d->couleur};
                else if (const auto* a = d->partSi<TdessinAxeGradue3D>())
                    entrees[entree] = {a->premier, a->second, d->dansPlanIsole, d->couleur};
            } else if constexpr (std::is_same_v<T, std::vector<TinstantaneDessin>>) {
                TinstantaneDessin& s = entrees[entree];
                s.dansPlanIsole = d->dansPlanIsole;
                s.couleur = d->couleur;
                s.dessin = *d;
                // Only the copy's hatching is dropped; its points must stay, as
                // marqueTracesPlanIsole tests them later.
                if (auto* poly = s.dessin.partSi<TdessinPolyligne3D>()) poly->hachures.libere();
            } else if constexpr (std::is_same_v<T, std::vector<TinstantanePolyedre>>) {
                TinstantanePolyedre& s = entrees[entree];
                s.dansPlanIsole = d->dansPlanIsole;
                s.couleur = d->couleur;
                if (const auto* p = d->partSi<TdessinPolyedre3D>()) {
                    s.polygoneSeul = p->polygoneSeul;
                    s.aretes = p->aretes;
                }
            }
        },
        t.entrees);
    // The first entry sets the reference colour. With colours 5, 5, 7, 5 the third entry sets
    // couleursDifferentes, and the fourth does not clear it.
    if (t.nombreEntrees == 1 && t.entreeCourante == 1) {
        t.premiereCouleur = d->couleur;
    } else if (d->couleur != t.premiereCouleur) {
        t.couleursDifferentes = 1;
    }
    t.misAJour = 1;
}

void calculePlanIsole(TfigureVolfig& f) {
    // Cleared before any return, so the flag speaks of this call alone.
    f.planIsoleModifie = 0;
    if (f.planIsole == 0) return;
    const auto& objets = f.planIsoleObjets;
    auto calculable = [&f](u8 a) { return a != 0 && a <= f.nombreObjets && f.objets[a].indefini == 0; };
    Tplan plan;
    u8 indefini = 0;
    // With a zero second number only the first object is checked; otherwise all three must be
    // defined.
    if (!calculable(objets[0]) || (objets[1] != 0 && (!calculable(objets[1]) || !calculable(objets[2]))))
        indefini = 1;
    else
        equationDuPlan(f, objets[0], objets[1], objets[2], plan, indefini);
    if (indefini != 0) {
        // Only the passage to undefined counts as a change. The stored equation is left as it was.
        if (f.planIsoleIndefini == 0) {
            f.planIsoleModifie = 1;
            f.planIsoleIndefini = 1;
        }
        return;
    }
    if (f.planIsoleIndefini != 0) {
        f.planIsoleModifie = 1;
        f.planIsoleIndefini = 0;
    } else {
        // The same plane with its equation turned round is no change.
        const auto& e = f.equationPlanIsole;
        const double nouvelles[3] = {plan.a, plan.b, plan.c};
        for (int k = 0; k < 3; ++k) {
            // The sign is compared on the first clearly nonzero component; a unit normal has one
            // of at least 0.577. With (0, 0, 1, -2) stored and (0, 0, -1, 2) computed, the third
            // component differs in sign, the new equation is turned round and the two then match.
            if (std::abs(nouvelles[k]) <= 0.5) continue;
            if ((nouvelles[k] > 0) != (e[static_cast<std::size_t>(k)] > 0)) plan = {-plan.a, -plan.b, -plan.c, -plan.d};
            break;
        }
        // Returning without storing keeps the comparison against the last stored equation, so
        // small successive drifts add up until they pass the tolerance.
        if (std::abs(plan.a - e[0]) <= ecartPlanIsole && std::abs(plan.b - e[1]) <= ecartPlanIsole &&
            std::abs(plan.c - e[2]) <= ecartPlanIsole && std::abs(plan.d - e[3]) <= ecartPlanIsole)
            return;
        f.planIsoleModifie = 1;
    }
    f.equationPlanIsole = {plan.a, plan.b, plan.c, plan.d};
    f.constantePlanIsoleEchelle = f.echelleEntiere * plan.d;
}

void marqueDessinPlanIsole(TfigureVolfig& f, u8 n) {
    if (f.planIsole == 0 || f.tableDessins == nullptr || n < premierObjetDessine || n > f.nombreObjets) return;
    if (!dessinable(f.objets[n])) return;
    TdessinObjet3D* d = f.tableDessins->dessin(n);
    if (d == nullptr) return;
    // The stored equation is then that of the last defined plane, so the record is not tested
    // against it.
    if (f.planIsoleIndefini != 0) {
        d->dansPlanIsole = 0;
        return;
    }
    bool dans = false;
    // The last branch returns at once because marqueSolide writes the record's flag itself.
    if (const auto* p = d->partSi<TdessinPoint3D>()) dans = dansPlan(f, p->p);
    else if (const auto* l = d->partSi<TdessinLigne3D>()) dans = ligneDansPlan(f, l->premier, l->second);
    else if (const auto* a = d->partSi<TdessinAxeGradue3D>()) dans = ligneDansPlan(f, a->premier, a->second);
    else if (const auto* poly = d->partSi<TdessinPolyligne3D>()) dans = polyligneDansPlan(f, poly->points);
    else return marqueSolide(f, n, *d);
    d->dansPlanIsole = dans ? 1 : 0;
}

void marqueTracesPlanIsole(TfigureVolfig& f) {
    if (f.tableTraces == nullptr) return;
    // An int counter: an eight-bit one would wrap round and never end if the limit were 255.
    for (int n = premierObjetDessine; n <= nombreMaxObjets; ++n) {
        TtraceObjet* t = f.tableTraces->trace(n);
        if (t == nullptr || n > f.nombreObjets || !dessinable(f.objets[static_cast<std::size_t>(n)])) continue;
        std::visit(
            [&f](auto& entrees) {
                using T = std::decay_t<decltype(entrees)>;
                if constexpr (std::is_same_v<T, std::vector<TpositionTracePoint>>) {
                    for (auto& e : entrees) e.dansPlanIsole = dansPlan(f, e.p) ? 1 : 0;
                } else if constexpr (std::is_same_v<T, std::vector<TpositionTraceLigne>>) {
                    for (auto& e : entrees) e.dansPlanIsole = ligneDansPlan(f, e.premier, e.second) ? 1 : 0;
                } else if constexpr (std::is_same_v<T, std::vector<TinstantaneDessin>>) {
                    for (auto& e : entrees) {
                        // The word template is required because the entry's type depends on the
                        // lambda's parameter. A snapshot that is not a polyline gets 0.
                        const auto* poly = e.dessin.template partSi<TdessinPolyligne3D>();
                        e.dansPlanIsole = poly != nullptr && polyligneDansPlan(f, poly->points) ? 1 : 0;
                    }
                } else if constexpr (std::is_same_v<T, std::vector<TinstantanePolyedre>>) {
                    for (auto& e : entrees) e.dansPlanIsole = marqueAretes(f, e.aretes) ? 1 : 0;
                }
            },
            t->entrees);
    }
}

void prepareTraces(TfigureVolfig& f) {
    if (f.planIsole == 0) return;
    if (f.tableDessins != nullptr)
        for (int n = premierObjetDessine; n <= f.nombreObjets; ++n) {
            const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
            if (dessinable(o) && f.tableDessins->dessin(n) != nullptr) marqueDessinPlanIsole(f, static_cast<u8>(n));
        }
    // Old entries are tested again as well, since the plane may have moved after they were copied.
    if (f.tableTraces != nullptr) marqueTracesPlanIsole(f);
}

}  // namespace volfig
