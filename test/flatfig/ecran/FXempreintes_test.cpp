// The trace block's arithmetic: what a stamp keeps of each kind of record,
// the stamps that are refused, and the histories following a resize.
#include "flatfig/ecran/FXempreintes.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "flatfig/modele/FXstyleObjet.h"
#include "test/support/FigureEvaluee.h"

namespace flatfig {
namespace {

// Each kind keeps its record's coordinates as the newest stamp; a record of
// another drawing type than the history's (an object redefined as another
// kind while traced) is not kept and writes nothing.
TEST(Empreintes, ChaqueGenreGardeSesCoordonnees) {
    TdessinObjet trait(TtypeDessin::trait);
    trait.c1 = 1, trait.c2 = 2, trait.c3 = 3, trait.c4 = 4;
    TdessinArc arc;
    arc.c1 = 10, arc.c2 = 20, arc.c3 = 30, arc.c4 = 40;
    arc.debut = {50, 60};
    arc.fin = {70, 80};
    TdessinPolygone polygone;
    polygone.nombre = 3;
    polygone.sommets[1] = {1, 2};
    polygone.sommets[2] = {3, 4};
    polygone.sommets[3] = {5, 6};
    auto courbe = std::make_unique<TdessinCourbe>();
    courbe->nombre = 2;
    courbe->echantillons[2].x = 99;

    Ptrace quatre = nouvelleTrace(TgenreObjet::cercle);
    ajouteEmpreinte(*quatre, TgenreObjet::cercle, trait);
    const auto& q = static_cast<TtraceQuatre&>(*quatre);
    EXPECT_EQ((std::array{q.c[0][1], q.c[1][1], q.c[2][1], q.c[3][1]}), (std::array{1, 2, 3, 4}));

    Ptrace historiqueArc = nouvelleTrace(TgenreObjet::arc);
    ajouteEmpreinte(*historiqueArc, TgenreObjet::arc, arc);
    const auto& a = static_cast<TtraceArc&>(*historiqueArc);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(a.c[k][1], static_cast<int>(10 * (k + 1))) << k;

    Ptrace historiquePolygone = nouvelleTrace(TgenreObjet::polygone);
    ajouteEmpreinte(*historiquePolygone, TgenreObjet::polygone, polygone);
    const auto& g = static_cast<TtracePolygone&>(*historiquePolygone);
    EXPECT_EQ(g.nombres[1], 3);
    EXPECT_EQ((std::array{g.x[1][1], g.y[1][1], g.x[3][1], g.y[3][1]}), (std::array{1, 2, 5, 6}));

    Ptrace historiqueCourbe = nouvelleTrace(TgenreObjet::courbe);
    ajouteEmpreinte(*historiqueCourbe, TgenreObjet::courbe, *courbe);
    const auto& c = static_cast<TtraceCourbe&>(*historiqueCourbe);
    ASSERT_NE(c.copies[1], nullptr);
    EXPECT_EQ(c.copies[1]->nombre, 2);
    EXPECT_EQ(c.copies[1]->echantillons[2].x, 99);

    // Mismatches: nothing kept, nothing written past a history's layout.
    const struct {
        TgenreObjet historique, genre;
        const TdessinObjet* dessin;
    } refus[] = {
        {TgenreObjet::point, TgenreObjet::polygone, &polygone},  // a point's history, a polygon now
        {TgenreObjet::point, TgenreObjet::segment, &trait},
        {TgenreObjet::segment, TgenreObjet::courbe, courbe.get()},
        {TgenreObjet::arc, TgenreObjet::arc, &trait},           // not an arc record
        {TgenreObjet::polygone, TgenreObjet::point, &trait},
        {TgenreObjet::courbe, TgenreObjet::polygone, &polygone},
    };
    for (const auto& r : refus) {
        Ptrace h = nouvelleTrace(r.historique);
        ajouteEmpreinte(*h, r.genre, *r.dessin);
        EXPECT_EQ(h->nombre, 0) << static_cast<int>(r.historique) << " <- " << static_cast<int>(r.genre);
        EXPECT_EQ(h->prochain, 1);
    }
}

class Estampage : public ::testing::Test, public Testampeur {
protected:
    Estampage() {
        nouveauBlocDessin(t.f->fenetre.blocDessin);
        a = t.point(1, 1);
        t.f->objets[a].style.motStyle |= styleTrace;
        auto d = nouveauDessin(TtypeDessin::point);
        d->c1 = 11;
        d->c2 = 22;
        t.f->fenetre.blocDessin->dessins[static_cast<std::size_t>(a)] = std::move(d);
        t.f->fenetre.blocTraces = PossessionFenetre<TblocTraces>(&traces, {});  // lent
    }
    ~Estampage() override {
        t.f->fenetre.blocTraces = nullptr;
        libereBlocDessin(t.f->fenetre.blocDessin);
    }
    void estampe(TfigureFlatfig&, int objet) override { peints.push_back(objet); }

    tests::FigureEvaluee t;
    TblocTraces traces;
    std::vector<int> peints;
    int a = 0;
};

// A stamp is painted, counted and kept; each missing condition refuses all three.
TEST_F(Estampage, ConditionsDUneEmpreinte) {
    estampille(*t.f, a, *this);
    EXPECT_EQ(peints, std::vector<int>{a});
    EXPECT_EQ(traces.compteurEmpreintes, 1);
    ASSERT_NE(traces.traces[static_cast<std::size_t>(a)], nullptr);
    EXPECT_EQ(static_cast<TtracePoint&>(*traces.traces[static_cast<std::size_t>(a)]).x[1], 11);

    traces.enReconstruction = true;
    estampille(*t.f, a, *this);
    traces.enReconstruction = false;
    t.f->objets[a].style.motStyle = static_cast<std::uint16_t>(t.f->objets[a].style.motStyle & ~styleTrace);
    estampille(*t.f, a, *this);
    t.f->objets[a].style.motStyle |= styleTrace;
    estampille(*t.f, 200, *this);   // no record
    estampille(*t.f, 300, *this);   // no such object
    estampille(*t.f, -1, *this);
    EXPECT_EQ(peints.size(), 1u);
    EXPECT_EQ(traces.compteurEmpreintes, 1);

    // Vovi is painted and counted but keeps no history.
    t.f->objets[objetRepere].style.motStyle |= styleTrace;
    t.f->fenetre.blocDessin->dessins[objetRepere] = nouveauDessin(TtypeDessin::repere);
    estampille(*t.f, objetRepere, *this);
    EXPECT_EQ(peints.back(), objetRepere);
    EXPECT_EQ(traces.compteurEmpreintes, 2);
    EXPECT_EQ(traces.traces[objetRepere], nullptr);

    // The counter stops at its ceiling.
    traces.compteurEmpreintes = plafondEmpreintes;
    estampille(*t.f, a, *this);
    EXPECT_EQ(traces.compteurEmpreintes, plafondEmpreintes);
}

// Every layout of history follows a resize from 400 x 400 (base scale 2) to
// 600 x 300 (base scale 1.5): x -> 0.75 x + 150, y -> 0.75 y, rounded to
// even; the old centre (200, 200) lands on the new one (300, 150).
TEST(Reechelonnage, HistoriesFollowTheNewScaleAboutTheCentre) {
    tests::FigureEvaluee t;
    TblocTraces bloc;
    t.f->fenetre.blocTraces = PossessionFenetre<TblocTraces>(&bloc, {});  // lent
    auto& traces = bloc.traces;

    auto point = nouvelleTrace(TgenreObjet::point);
    auto* p = static_cast<TtracePoint*>(point.get());
    p->nombre = 2;
    p->x[1] = 200, p->y[1] = 200;
    p->x[2] = 2, p->y[2] = 2;
    auto quatre = nouvelleTrace(TgenreObjet::segment);
    auto* q = static_cast<TtraceQuatre*>(quatre.get());
    q->nombre = 1;
    for (int c = 0; c < 4; ++c) q->c[c][1] = c < 2 ? 0 : 400;
    auto arc = nouvelleTrace(TgenreObjet::arc);
    auto* r = static_cast<TtraceArc*>(arc.get());
    r->nombre = 1;
    for (int c = 0; c < 8; ++c) r->c[c][1] = 200;
    auto polygone = nouvelleTrace(TgenreObjet::polygone);
    auto* g = static_cast<TtracePolygone*>(polygone.get());
    g->nombre = 1;
    g->nombres[1] = 2;
    g->x[1][1] = 0, g->y[1][1] = 400;
    g->x[2][1] = 400, g->y[2][1] = 0;
    auto courbe = nouvelleTrace(TgenreObjet::courbe);
    auto* c = static_cast<TtraceCourbe*>(courbe.get());
    c->nombre = 1;
    c->copies[1] = std::make_unique<TcopieCourbe>();
    c->copies[1]->nombre = 1;
    c->copies[1]->echantillons[1].x = 200;
    c->copies[1]->echantillons[1].y = 200;
    t.f->nombreObjets = 13;  // the histories sit in slots 9..13
    traces[9] = std::move(point);
    traces[10] = std::move(quatre);
    traces[11] = std::move(arc);
    traces[12] = std::move(polygone);
    traces[13] = std::move(courbe);

    t.f->fenetre.largeurPrecedente = t.f->fenetre.hauteurPrecedente = 400;
    t.f->fenetre.uniteBasePrecedente = 2;
    t.f->largeurDessin = 600;
    t.f->hauteurDessin = 300;
    t.f->uniteBase = 1.5;
    reechelonneTraces(*t.f);
    EXPECT_EQ(p->x[1], 300);
    EXPECT_EQ(p->y[1], 150);
    EXPECT_EQ(p->x[2], 152) << "151.5 rounds to even";
    EXPECT_EQ(p->y[2], 2) << "1.5 rounds to even";
    EXPECT_EQ((std::array{q->c[0][1], q->c[1][1], q->c[2][1], q->c[3][1]}), (std::array{150, 0, 450, 300}));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(r->c[k][1], k % 2 == 0 ? 300 : 150) << "arc coordinate " << k;
    EXPECT_EQ((std::array{g->x[1][1], g->y[1][1], g->x[2][1], g->y[2][1]}), (std::array{150, 300, 450, 0}));
    EXPECT_EQ(c->copies[1]->echantillons[1].x, 300);
    EXPECT_EQ(c->copies[1]->echantillons[1].y, 150);

    // No earlier scale (the first resize): nothing moves.
    t.f->fenetre.uniteBasePrecedente = 0;
    reechelonneTraces(*t.f);
    EXPECT_EQ(p->x[1], 300);
    t.f->nombreObjets = nombreObjetsPredefinis;
    t.f->fenetre.blocTraces = nullptr;
}

}  // namespace
}  // namespace flatfig
