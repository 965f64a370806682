/*
 * Owns the figure's mesh records and fills the nodes of function graphs. A table holds numbered
 * slots, each empty or owning a graph or a locus record, and objects refer to a record by its slot
 * number. For a graph, the bounds, sizes, frame and function are first copied into the record; the
 * grid is then evaluated from the record alone, passing node by node through the frame into single
 * precision. A numeric fault at a node marks that node undefined and the rest of the mesh goes on.
 */
#include "volfig/modele/VXmaillages.h"

#include <cmath>
#include <limits>

#include "commun/GardeFlottant.h"
#include "commun/Surcharges.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using u8 = std::uint8_t;

constexpr double toleranceTaille = 1e-6;

// Slots are numbered from 1; 0 stands for no slot, as premierePlaceMaillage returns when the table
// is full.
bool placeValide(int place) { return place >= 1 && place <= nombreMaxMaillages; }

// The record a slot holds, whatever its kind; null for an empty slot.
TnoeudsMaillage* noeudsDe(const TplaceMaillage& place) {
    return std::visit(surcharges{
                          [](std::monostate) -> TnoeudsMaillage* { return nullptr; },
                          [](const std::unique_ptr<TmaillageGraphe>& g) -> TnoeudsMaillage* { return g.get(); },
                          [](const std::unique_ptr<TmaillageLieu>& l) -> TnoeudsMaillage* { return l.get(); },
                      },
                      place);
}

TplaceMaillage* placeDe(TfigureVolfig& f, std::uint8_t place) {
    // A figure may have no table yet, so the slot accessors built on this give null in that case
    // as well as for a number out of range.
    TtableMaillages* table = tableMaillages(f);
    return table != nullptr && placeValide(place) ? &table->places[place] : nullptr;
}

// A coordinate that a single holds (a finite one is checked before the
// conversion, which would raise an overflow for the whole object).
bool tientEnSimple(double c) { return std::fabs(c) <= std::numeric_limits<float>::max(); }

}  // namespace

// ------------------------------------------------------------ the table

void ReglesTablesFigure::libere(TtableMaillages* table) { delete table; }  // each slot frees its record

TtableMaillages* ReglesTablesFigure::duplique(const TtableMaillages& de) {
    auto vers = std::make_unique<TtableMaillages>();
    for (int place = 1; place <= nombreMaxMaillages; ++place) {
        const TplaceMaillage& origine = de.places[place];
        const TnoeudsMaillage* m = noeudsDe(origine);
        // A record of the same kind must be allocated first, because copieMaillage fills an
        // existing record and creates none. Slot numbers are kept, so objects' references stay
        // valid in the copy.
        if (m != nullptr && alloueMaillage(m->genre, vers->places[place])) copieMaillage(origine, vers->places[place]);
    }
    // Ownership passes to the caller as a raw pointer, to be freed by libere.
    return vers.release();
}

TtableMaillages* tableMaillages(TfigureVolfig& f) { return f.tableMaillages.get(); }
const TtableMaillages* tableMaillages(const TfigureVolfig& f) { return f.tableMaillages.get(); }
void creeTableMaillages(TfigureVolfig& f) { f.tableMaillages.reset(new TtableMaillages()); }
void libereTableMaillages(TfigureVolfig& f) { f.tableMaillages.reset(); }

void copieTableMaillages(const TfigureVolfig& source, TfigureVolfig& cible) {
    // A source without a table leaves the target's own table in place.
    if (source.tableMaillages != nullptr) cible.tableMaillages = source.tableMaillages;
}

std::uint8_t premierePlaceMaillage(const TtableMaillages& table) {
    for (int place = 1; place <= nombreMaxMaillages; ++place)
        if (std::holds_alternative<std::monostate>(table.places[place])) return static_cast<std::uint8_t>(place);
    return 0;
}

bool alloueMaillage(TnumeroConstruction genre, TplaceMaillage& place) {
    // The old record is freed before the kind is examined, so a refused kind still leaves the slot
    // empty.
    place = std::monostate{};
    if (genre == construction::grapheMaillage) place = std::make_unique<TmaillageGraphe>();
    else if (genre == construction::lieuMaillage) place = std::make_unique<TmaillageLieu>();
    else return false;
    return true;
}

void libereMaillage(TplaceMaillage& place) { place = std::monostate{}; }

void copieMaillage(const TplaceMaillage& source, TplaceMaillage& cible) {
    std::visit(surcharges{
                   [](std::monostate) {},
                   [&cible](const std::unique_ptr<TmaillageGraphe>& g) {
                       auto* vers = std::get_if<std::unique_ptr<TmaillageGraphe>>(&cible);
                       // A target that is empty or of the other kind is left unchanged, without
                       // any report.
                       if (vers == nullptr || !g || !*vers) return;
                       **vers = *g;
                       // The function belongs to the source's figure: the copy
                       // takes its own figure's at its next evaluation.
                       (*vers)->fonction = nullptr;
                   },
                   [&cible](const std::unique_ptr<TmaillageLieu>& l) {
                       auto* vers = std::get_if<std::unique_ptr<TmaillageLieu>>(&cible);
                       if (vers != nullptr && l && *vers) **vers = *l;
                   },
               },
               source);
}

std::uint8_t creeMaillagePourObjet(TfigureVolfig& f, TnumeroConstruction genre) {
    // The kind is checked before the table is created, so an unsuitable one leaves the figure
    // untouched.
    if (genre != construction::grapheMaillage && genre != construction::lieuMaillage) return 0;
    if (tableMaillages(f) == nullptr) creeTableMaillages(f);
    TtableMaillages& table = *tableMaillages(f);
    const std::uint8_t place = premierePlaceMaillage(table);
    if (place == 0 || !alloueMaillage(genre, table.places[place])) return 0;
    return place;
}

void liberePlaceMaillage(TfigureVolfig& f, std::uint8_t place) {
    if (TplaceMaillage* p = placeDe(f, place)) libereMaillage(*p);
}

TnoeudsMaillage* maillageDePlace(TfigureVolfig& f, std::uint8_t place) {
    TplaceMaillage* p = placeDe(f, place);
    return p != nullptr ? noeudsDe(*p) : nullptr;
}

TmaillageGraphe* grapheDePlace(TfigureVolfig& f, std::uint8_t place) {
    TplaceMaillage* p = placeDe(f, place);
    // Unlike maillageDePlace, this also gives null when the slot holds a record of the other kind.
    auto* g = p != nullptr ? std::get_if<std::unique_ptr<TmaillageGraphe>>(p) : nullptr;
    return g != nullptr ? g->get() : nullptr;
}

TmaillageLieu* lieuDePlace(TfigureVolfig& f, std::uint8_t place) {
    TplaceMaillage* p = placeDe(f, place);
    auto* l = p != nullptr ? std::get_if<std::unique_ptr<TmaillageLieu>>(p) : nullptr;
    return l != nullptr ? l->get() : nullptr;
}

// ------------------------------------------------------------ grids

bool tailleGrilleMaillage(double valeur, std::int32_t& taille) {
    const double arrondi = std::nearbyint(valeur);
    // The negated comparison also refuses NaN and infinities, whose difference is NaN. 2.9999999
    // gives 3 and 2.5 is refused; the upper bound applies to the unrounded value, so a hair above
    // the capacity fails. On refusal taille is unchanged.
    if (!(std::fabs(valeur - arrondi) <= toleranceTaille) || arrondi < 1 || valeur > capaciteNoeudsMaillage)
        return false;
    taille = static_cast<std::int32_t>(arrondi);
    return true;
}

bool grilleMaillageValide(std::int32_t nu, std::int32_t nv) {
    // The product is taken in 64 bits because 50000 x 50000 would overflow 32. Zero and negative
    // sizes are not refused here: callers must exclude them beforehand.
    const std::int64_t noeuds = static_cast<std::int64_t>(nu) * nv;
    return noeuds <= capaciteNoeudsMaillage && noeuds != 1;
}

void rangeCoordonneesNoeud(TnoeudsMaillage& m, int noeud, bool indefini, const Tvecteur& p) {
    if (noeud < 1 || noeud > capaciteNoeudsMaillage) return;
    const auto k = static_cast<std::size_t>(noeud - 1);
    // NaN fails the comparison too, so it makes the node undefined, as does a finite 1e39, too
    // large for a single.
    const bool defini = !indefini && tientEnSimple(p.x) && tientEnSimple(p.y) && tientEnSimple(p.z);
    m.indefinis[k] = defini ? 0 : 1;
    // An undefined node keeps its former coordinates, so readers must look at indefinis first.
    if (!defini) return;
    m.x[k] = static_cast<float>(p.x);
    m.y[k] = static_cast<float>(p.y);
    m.z[k] = static_cast<float>(p.z);
}

// ------------------------------------------------------------ the graph

void rangeNoeudMaillage(TmaillageGraphe& m, int noeud, bool indefini, double X, double Y, double Z) {
    if (indefini) return rangeCoordonneesNoeud(m, noeud, true, {});
    // Entries 0-2 are the origin and 3-5, 6-8 and 9-11 the three axes. With origin (1, 0, 0) and
    // the usual unit axes, (2, 3, 4) lands on (3, 3, 4).
    const auto& r = m.repere;
    Tvecteur p;
    bool faute = false;
    {
        // A position beyond the doubles is one undefined node, not a fault
        // of the whole mesh.
        commun::SuiviFautes suivi;
        p = {r[0] + X * r[3] + Y * r[6] + Z * r[9], r[1] + X * r[4] + Y * r[7] + Z * r[10],
             r[2] + X * r[5] + Y * r[8] + Z * r[11]};
        faute = suivi.fautesFinales();
    }
    // One infinite or NaN coordinate makes the sum non-finite, so a single test covers the three.
    rangeCoordonneesNoeud(m, noeud, faute || !std::isfinite(p.x + p.y + p.z), p);
}

void calculeGrilleMaillage(TmaillageGraphe& m) {
    const auto noeud = [&m](int k, double x, double y) {
        std::uint8_t erreur = 0;
        double z = 0;
        bool faute = false;
        {
            // A fault of f at one node only makes that node undefined.
            commun::SuiviFautes suivi;
            evalueFonction(m.fonction, erreur, z, x, y);
            faute = suivi.fautesFinales();
        }
        rangeNoeudMaillage(m, k, erreur != 0 || faute, x, y, z);
    };
    if (m.nv == 1 || m.nu == 1) {
        // A line along the variable whose size is not 1; the other stays at its first bound.
        const bool selonX = m.nv == 1;
        const int nombre = selonX ? m.nu : m.nv;
        // This also stops a 1 x 1 grid, whose step would divide by zero.
        if (nombre < 2 || nombre > capaciteNoeudsMaillage) return;
        // With nv = 1, nu = 5 and x from 0 to 2 the step is 0.5, giving nodes 1 to 5 at 0, 0.5, 1,
        // 1.5 and 2, with y staying at y1.
        const double pas = selonX ? (m.x2 - m.x1) / (nombre - 1) : (m.y2 - m.y1) / (nombre - 1);
        m.nombreNoeuds = nombre;
        double x = m.x1, y = m.y1;
        for (int k = 1; k <= nombre; ++k) {
            noeud(k, x, y);
            (selonX ? x : y) += pas;
        }
        return;
    }
    if (m.nu < 2 || m.nv < 2 || !grilleMaillageValide(m.nu, m.nv)) return;
    const double dx = (m.x2 - m.x1) / (m.nu - 1);
    const double dy = (m.y2 - m.y1) / (m.nv - 1);
    double x = m.x1;
    for (int i = 0; i < m.nu; ++i) {
        double y = m.y1;
        for (int j = 0; j < m.nv; ++j) {
            // y runs fastest, the same order as the surface locus: with nv = 4, i = 1 and j = 2
            // give node 7.
            noeud(i * m.nv + j + 1, x, y);
            y += dy;
        }
        x += dx;
    }
}

void calculeMaillageGraphe(TfigureVolfig& f, u8 n) {
    TmaillageGraphe* m = grapheDePlace(f, f.objets[n].emplacementAnnexe);
    if (m == nullptr) return rendIndefini(f, n, phraseCalculImpossible);
    // Cleared before any test, so a failed computation does not leave an earlier mark standing.
    m->calcule = 0;
    const double x1 = valeur(f, n, 3), x2 = valeur(f, n, 4), y1 = valeur(f, n, 5), y2 = valeur(f, n, 6);
    // The absolute difference lets bounds be given in decreasing order; the step is then negative.
    // Both intervals must have a length, even along a direction of size 1.
    if (std::fabs(x2 - x1) < toleranceNulle || std::fabs(y2 - y1) < toleranceNulle)
        return rendIndefini(f, n, phraseBornesMaillage);
    std::int32_t nu = 0, nv = 0;
    const double vu = valeur(f, n, 1), vv = valeur(f, n, 2);
    // The comparisons with 1 are stricter than tailleGrilleMaillage alone, which would round
    // 0.9999995 up to 1.
    if (!(vu >= 1) || !(vv >= 1) || !tailleGrilleMaillage(vu, nu) || !tailleGrilleMaillage(vv, nv) ||
        !grilleMaillageValide(nu, nv))
        return rendIndefini(f, n, phraseNombrePointsMaillage);
    m->nu = nu;
    m->nv = nv;
    m->x1 = x1;
    m->x2 = x2;
    m->y1 = y1;
    m->y2 = y2;
    m->ligne = nu == 1 || nv == 1 ? 1 : 0;
    const u8 repere = parent1(f, n);
    for (int k = 0; k < 12; ++k) m->repere[static_cast<std::size_t>(k)] = valeur(f, repere, k + 1);
    // Fetched again at each computation, since copieMaillage clears the pointer in a copied
    // record.
    m->fonction = fonctionDeObjet(f, parent2(f, n));
    calculeGrilleMaillage(*m);
}

}  // namespace volfig
