/*
 * Keeps the vector histories of traced objects. estampille has the old record painted, then passes
 * it to ajouteEmpreinte, which copies its pixels into the history matching the object's kind.
 * reechelonneTraces later moves the stored pixels to a new window scale through
 * transformeHistorique. Both sides must agree on the layout of each history: entries start at 1,
 * and in the flat arrays columns and rows alternate.
 */
#include "flatfig/ecran/FXempreintes.h"

#include <algorithm>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

using namespace commun;

namespace {

// Every stored pixel coordinate of one history through the column and row maps.
template <class X, class Y>
void transformeHistorique(TtraceObjet& t, X colonne, Y ligne) {
    // The count is cut to the capacity, so the loops stay inside the arrays even if nombre goes
    // beyond it.
    const int n = std::min(t.nombre, t.capacite);
    if (auto* p = dynamic_cast<TtracePoint*>(&t)) {
        for (int s = 1; s <= n; ++s) p->x[s] = colonne(p->x[s]), p->y[s] = ligne(p->y[s]);
    } else if (auto* q = dynamic_cast<TtraceQuatre*>(&t)) {
        // Even slots hold columns and odd ones rows, in the order c1 to c4 in which they were
        // stamped.
        for (int s = 1; s <= n; ++s)
            for (int c = 0; c < 4; ++c) q->c[c][s] = c % 2 == 0 ? colonne(q->c[c][s]) : ligne(q->c[c][s]);
    } else if (auto* a = dynamic_cast<TtraceArc*>(&t)) {
        // Four column and row pairs: c1 c2, c3 c4, the start of the arc and its end.
        for (int s = 1; s <= n; ++s)
            for (int c = 0; c < 8; ++c) a->c[c][s] = c % 2 == 0 ? colonne(a->c[c][s]) : ligne(a->c[c][s]);
    } else if (auto* g = dynamic_cast<TtracePolygone*>(&t)) {
        // Only the vertices recorded for that stamp are converted; those beyond nombres[s] do not
        // belong to it.
        for (int s = 1; s <= n; ++s)
            for (int k = 1; k <= std::min<int>(g->nombres[s], capaciteSommetsPolygone); ++k)
                g->x[k][s] = colonne(g->x[k][s]), g->y[k][s] = ligne(g->y[k][s]);
    } else if (auto* c = dynamic_cast<TtraceCourbe*>(&t)) {
        for (int s = 1; s <= n; ++s) {
            // A slot may hold no curve copy.
            if (!c->copies[s]) continue;
            TcopieCourbe& copie = *c->copies[s];
            for (int i = 1; i <= std::min<int>(copie.nombre, capaciteEchantillonsCourbe); ++i) {
                TpointCourbe& e = copie.echantillons[i];
                e.x = colonne(e.x);
                e.y = ligne(e.y);
            }
        }
    }
}

}  // namespace

// Ownership moves from the unique_ptr to the returned holder: release empties the source, so the
// block is deleted once, by the deleter given here.
PossessionFenetre<TblocTraces> possedeBlocTraces(std::unique_ptr<TblocTraces> bloc) {
    return PossessionFenetre<TblocTraces>(bloc.release(), {[](TblocTraces* b) { delete b; }});
}

// In each case the types of history and record are checked before a slot is asked for, so a
// mismatch leaves the history as it was.
void ajouteEmpreinte(TtraceObjet& h, TgenreObjet genre, const TdessinObjet& d) {
    switch (genre) {
        case TgenreObjet::point: {
            auto* t = dynamic_cast<TtracePoint*>(&h);
            if (t == nullptr) return;
            const std::int32_t s = t->emplacementSuivant();
            t->x[static_cast<std::size_t>(s)] = d.c1;
            t->y[static_cast<std::size_t>(s)] = d.c2;
            return;
        }
        case TgenreObjet::arc: {
            const auto* a = dessinDeType<TdessinArc>(&d);
            auto* ta = dynamic_cast<TtraceArc*>(&h);
            if (a == nullptr || ta == nullptr) return;
            auto& t = *ta;
            const auto s = static_cast<std::size_t>(t.emplacementSuivant());
            // This order is the one transformeHistorique relies on: even indices are columns, odd
            // ones rows.
            const std::int32_t valeurs[] = {a->c1, a->c2, a->c3, a->c4, a->debut.x, a->debut.y, a->fin.x, a->fin.y};
            for (std::size_t k = 0; k < 8; ++k) t.c[k][s] = valeurs[k];
            return;
        }
        case TgenreObjet::polygone:
        case TgenreObjet::demiPlan: {
            const auto* p = dessinDeType<TdessinPolygone>(&d);
            auto* tp = dynamic_cast<TtracePolygone*>(&h);
            if (p == nullptr || tp == nullptr) return;
            auto& t = *tp;
            const auto s = static_cast<std::size_t>(t.emplacementSuivant());
            // The cut count is the one stored, so later readers find as many vertices as were
            // copied.
            const int n = std::min<int>(p->nombre, capaciteSommetsPolygone);
            t.nombres[s] = static_cast<std::uint8_t>(n);
            for (int k = 1; k <= n; ++k) {
                t.x[static_cast<std::size_t>(k)][s] = p->sommets[static_cast<std::size_t>(k)].x;
                t.y[static_cast<std::size_t>(k)][s] = p->sommets[static_cast<std::size_t>(k)].y;
            }
            return;
        }
        case TgenreObjet::courbe: {
            const auto* c = dessinDeType<TdessinCourbe>(&d);
            auto* tc = dynamic_cast<TtraceCourbe*>(&h);
            if (c == nullptr || tc == nullptr) return;
            auto& t = *tc;
            auto copie = std::make_unique<TcopieCourbe>();
            copie->nombre = c->nombre;
            // Samples are numbered from 1, so one more than the count is copied to include the
            // last; entry 0 just comes along.
            std::copy_n(c->echantillons.begin(), std::min<int>(c->nombre, capaciteEchantillonsCourbe) + 1,
                        copie->echantillons.begin());
            // The copy is complete before it goes into the slot, and the assignment lets go of the
            // curve held there before.
            t.copies[static_cast<std::size_t>(t.emplacementSuivant())] = std::move(copie);
            return;
        }
        // The remaining kinds are kept as their four coordinates, provided their history has that
        // layout.
        default: {
            auto* tq = dynamic_cast<TtraceQuatre*>(&h);
            if (tq == nullptr) return;
            auto& t = *tq;
            const auto s = static_cast<std::size_t>(t.emplacementSuivant());
            t.c[0][s] = d.c1;
            t.c[1][s] = d.c2;
            t.c[2][s] = d.c3;
            t.c[3][s] = d.c4;
            return;
        }
    }
}

// Must run while the old record is still in the drawing block, since both the painting and the
// history read it there.
void estampille(TfigureFlatfig& f, int a, Testampeur& estampeur) {
    TblocTraces* traces = f.fenetre.blocTraces.get();
    if (f.fenetre.blocDessin == nullptr || a < premierObjetDessine || a > dernierObjetDessine) return;
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    const TdessinObjet* ancien = f.fenetre.blocDessin->dessins[static_cast<std::size_t>(a)].get();
    if (traces == nullptr || traces->enReconstruction || ancien == nullptr || !styleBit12(o.style)) return;
    estampeur.estampe(f, a);
    // The counter stays at its ceiling instead of wrapping to 0 past 65535.
    if (traces->compteurEmpreintes < plafondEmpreintes) ++traces->compteurEmpreintes;
    // Predefined objects that are drawn can be painted into the bitmap, but have no history.
    if (a >= premierObjetUtilisateur) {
        Ptrace& h = traces->traces[static_cast<std::size_t>(a)];
        if (h == nullptr) h = nouvelleTrace(o.genre);
        // Kinds without a history layout are stamped into the bitmap only.
        if (h != nullptr) ajouteEmpreinte(*h, o.genre, *ancien);
    }
    // Clearing the bit after the stamp means the next rebuild adds none until the trace is
    // requested again.
    if (f.modeTraceALaDemande) o.style.motStyle = static_cast<std::uint16_t>(o.style.motStyle & ~styleTrace);
}


// Must run while the previous sizes are still those the histories were stored at. Without a
// positive previous unit there is no ratio to apply.
void reechelonneTraces(TfigureFlatfig& f) {
    if (f.fenetre.blocTraces == nullptr || f.fenetre.uniteBasePrecedente <= 0) return;
    const double k = f.uniteBase / f.fenetre.uniteBasePrecedente;
    // With units 40 then 60, k is 1.5; for widths 400 then 700, cx is 350 - 300 = 50, so the old
    // centre 200 goes to 200 x 1.5 + 50 = 350, the new one.
    const double cx = f.largeurDessin / 2.0 - f.fenetre.largeurPrecedente * k / 2;
    const double cy = f.hauteurDessin / 2.0 - f.fenetre.hauteurPrecedente * k / 2;
    const auto colonne = [=](std::int32_t p) { return arrondiPixel(p * k + cx); };
    const auto ligne = [=](std::int32_t p) { return arrondiPixel(p * k + cy); };
    for (int a = premierObjetTrace; a <= f.nombreObjets; ++a)
        if (Ptrace& t = f.fenetre.blocTraces->traces[static_cast<std::size_t>(a)]) transformeHistorique(*t, colonne, ligne);
}

}  // namespace flatfig
