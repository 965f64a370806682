// Trace rings filled by the rebuilds in trace mode, and the isolated plane
// with its marks on records and traces.
#include "volfig/ecran/VXtraces.h"

#include <gtest/gtest.h>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXsolides.h"

namespace {

using namespace volfig;
using commun::TgenreObjet;

constexpr std::uint16_t traceBit = 1u << 12;
constexpr std::uint16_t formePoint = 1u << 9;  // point shape field 1

class Traces3D : public ::testing::Test {
protected:
    std::unique_ptr<TfigureVolfig> f = tests::figureVideVolfig();
    TfigureVolfig& fig = *f;

    void valeurs(std::uint8_t n, std::initializer_list<double> v) {
        int k = 0;
        for (double x : v) fig.valeurs[static_cast<std::size_t>(fig.objets[n].debutValeurs + k++)] = x;
    }
    std::uint8_t pointTrace(double x) {
        const auto p = tests::ajoutePoint(fig, "P", x, 0, 0);
        fig.objets[p].style.motStyle = traceBit | formePoint;
        return p;
    }
    const TtraceObjet* trace(std::uint8_t n) const {
        return fig.tableTraces != nullptr ? fig.tableTraces->trace(n) : nullptr;
    }
};

TEST_F(Traces3D, LaPosition5001DUnPointEcraseLaPremiere) {
    fig.modeTrace = 1;
    const auto p = pointTrace(0);
    preDessineObjet(fig, p);  // the first record: nothing to trace yet
    EXPECT_EQ(trace(p), nullptr);
    for (int i = 1; i <= 5001; ++i) {
        valeurs(p, {i * 0.001, 0, 0});
        preDessineObjet(fig, p);  // appends position i - 1
    }
    const TtraceObjet* t = trace(p);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nombreEntrees, 5000);
    EXPECT_EQ(t->entreeCourante, 1);
    const auto& entrees = std::get<std::vector<TpositionTracePoint>>(t->entrees);
    EXPECT_EQ(entrees[0].p.x, echelle(fig, 5.0));  // the 5001st position appended
    EXPECT_EQ(entrees[1].p.x, echelle(fig, 0.001));
    EXPECT_EQ(t->misAJour, 1);
    EXPECT_EQ(t->couleursDifferentes, 0);
}

TEST_F(Traces3D, LeCentUnUniemeInstantaneDUnCercleEcraseLePremier) {
    fig.modeTrace = 1;
    const auto c = tests::ajoute(fig, TgenreObjet::cercle, 35, "c", {0, 0, 0, 0, 0, 1, 1, 1, 0, 0});
    fig.objets[c].style.motStyle = traceBit;
    for (int i = 0; i <= 101; ++i) {
        valeurs(c, {i * 0.01, 0, 0, 0, 0, 1, 1, 1 + i * 0.01, 0, 0});
        preDessineObjet(fig, c);
    }
    const TtraceObjet* t = trace(c);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nombreEntrees, 100);
    EXPECT_EQ(t->entreeCourante, 1);
    const auto& entrees = std::get<std::vector<TinstantaneDessin>>(t->entrees);
    const auto& premier = entrees[0].dessin.part<TdessinPolyligne3D>().points[0];
    EXPECT_EQ(premier.p.x, echelle(fig, 1 + 100 * 0.01));
}

TEST_F(Traces3D, UneCouleurChangeanteLeveLeDrapeauPourDeBon) {
    fig.modeTrace = 1;
    const auto r = tests::ajoute(fig, TgenreObjet::reel, 44, "r", {10});
    const auto p = pointTrace(0);
    fig.objets[p].style.objetRouge = r;
    for (double rouge : {10.0, 10.0, 20.0, 10.0}) {
        fig.valeurs[fig.objets[r].debutValeurs] = rouge;
        preDessineObjet(fig, p);
    }
    // Appended: 10, 10, 20.
    ASSERT_NE(trace(p), nullptr);
    EXPECT_EQ(trace(p)->premiereCouleur, 10u);
    EXPECT_EQ(trace(p)->couleursDifferentes, 1);
    preDessineObjet(fig, p);  // appends 10 again
    EXPECT_EQ(trace(p)->couleursDifferentes, 1);
}

TEST_F(Traces3D, LaTraceALaDemandeNeSAjouteQuUneFois) {
    fig.traceALaDemande = 1;
    const auto p = pointTrace(0);
    preDessineObjet(fig, p);
    preDessineObjet(fig, p);
    ASSERT_NE(trace(p), nullptr);
    EXPECT_EQ(trace(p)->nombreEntrees, 1);
    EXPECT_EQ(fig.objets[p].style.motStyle & traceBit, 0);
    preDessineObjet(fig, p);
    EXPECT_EQ(trace(p)->nombreEntrees, 1);
}

TEST_F(Traces3D, UnPointSansFormeNiUnGenreSansTraceNeSAjoutent) {
    fig.modeTrace = 1;
    const auto p = pointTrace(0);
    fig.objets[p].style.motStyle = traceBit;  // no shape: drawn for its name only
    preDessineObjet(fig, p);
    preDessineObjet(fig, p);
    EXPECT_EQ(trace(p), nullptr);
}

// The plane through three free points, isolated.
class PlanIsole : public Traces3D {
protected:
    std::uint8_t a = tests::ajoutePoint(fig, "A", 0, 0, 1);
    std::uint8_t b = tests::ajoutePoint(fig, "B", 1, 0, 1);
    std::uint8_t c = tests::ajoutePoint(fig, "C", 0, 1, 1);
    void SetUp() override {
        fig.planIsole = 1;
        fig.planIsoleObjets = {a, b, c};
        calculePlanIsole(fig);
    }
    // An object of that kind with its solid record and an empty drawing
    // record, both made by hand (the solids' builders are not here).
    template <class Solide>
    Solide* objetSolide(TgenreObjet genre, volfig::TnumeroConstruction construction, std::uint8_t& n) {
        if (tableSolides(fig) == nullptr) creeTableSolides(fig);
        n = tests::ajoute(fig, genre, construction, "q", {});
        fig.objets[n].emplacementAnnexe = static_cast<std::uint8_t>(creeSolidePourObjet(fig, genre));
        if (fig.tableDessins == nullptr) creeTableDessins(fig.tableDessins);
        nouveauDessin3D(static_cast<int>(genre), fig.tableDessins->reference(n));
        return solideDeObjet<Solide>(fig, n);
    }
};

TEST_F(PlanIsole, UnPlanRetourneNEstPasUnChangement) {
    EXPECT_NEAR(std::abs(fig.equationPlanIsole[2]), 1, 1e-12);
    const auto avant = fig.equationPlanIsole;
    // B and C exchanged: the same plane, its normal turned round.
    fig.planIsoleObjets = {a, c, b};
    calculePlanIsole(fig);
    EXPECT_EQ(fig.planIsoleModifie, 0);
    EXPECT_EQ(fig.equationPlanIsole, avant);
    valeurs(a, {0, 0, 2});
    calculePlanIsole(fig);
    EXPECT_EQ(fig.planIsoleModifie, 1);
    EXPECT_DOUBLE_EQ(fig.constantePlanIsoleEchelle, fig.equationPlanIsole[3] * fig.echelleEntiere);
}

TEST_F(PlanIsole, UnObjetIndefiniChangeLePlanUneSeuleFois) {
    const auto p = pointTrace(0);
    valeurs(p, {0.5, 0.5, 1});
    preDessineObjet(fig, p);
    ASSERT_NE(fig.tableDessins->dessin(p), nullptr);
    EXPECT_EQ(fig.tableDessins->dessin(p)->dansPlanIsole, 1);
    fig.objets[b].indefini = 1;
    calculePlanIsole(fig);
    EXPECT_EQ(fig.planIsoleModifie, 1);
    EXPECT_EQ(fig.planIsoleIndefini, 1);
    calculePlanIsole(fig);
    EXPECT_EQ(fig.planIsoleModifie, 0);
    prepareTraces(fig);
    EXPECT_EQ(fig.tableDessins->dessin(p)->dansPlanIsole, 0);
    fig.objets[b].indefini = 0;
    calculePlanIsole(fig);
    EXPECT_EQ(fig.planIsoleModifie, 1);
    prepareTraces(fig);
    EXPECT_EQ(fig.tableDessins->dessin(p)->dansPlanIsole, 1);
}

TEST_F(PlanIsole, LesMarquesDesDessinsEtDesTraces) {
    fig.modeTrace = 1;
    const auto p = pointTrace(0);
    const auto s = tests::ajoute(fig, TgenreObjet::segment, 34, "s", {0, 0, 0, 0, 0, 0}, {a, b});
    const auto d = tests::ajoute(fig, TgenreObjet::segment, 34, "d", {0, 0, 0, 0, 0, 0}, {a, p});
    valeurs(p, {3, 3, 1});
    preDessineTout(fig);
    EXPECT_EQ(fig.tableDessins->dessin(s)->dansPlanIsole, 1);
    EXPECT_EQ(fig.tableDessins->dessin(d)->dansPlanIsole, 1);
    valeurs(p, {3, 3, 1.01});  // 0.01 × 10240 is beyond the 10 units of the plane
    preDessineObjet(fig, p);   // the trace takes the position in the plane
    preDessineObjet(fig, d);
    EXPECT_EQ(fig.tableDessins->dessin(p)->dansPlanIsole, 0);
    EXPECT_EQ(fig.tableDessins->dessin(d)->dansPlanIsole, 0);
    const auto& entrees = std::get<std::vector<TpositionTracePoint>>(trace(p)->entrees);
    ASSERT_EQ(entrees.size(), 1u);
    EXPECT_EQ(entrees[0].dansPlanIsole, 1);
    // The plane moves to z = 1.01: the trace entry leaves it, the point joins it.
    valeurs(a, {0, 0, 1.01});
    valeurs(b, {1, 0, 1.01});
    valeurs(c, {0, 1, 1.01});
    fig.objets[p].etat |= 1u << 9;
    preDessineModifies(fig);
    EXPECT_EQ(fig.planIsoleModifie, 1);
    EXPECT_EQ(entrees[0].dansPlanIsole, 0);
    EXPECT_EQ(fig.tableDessins->dessin(p)->dansPlanIsole, 1);
}

// A cap lies in the isolated plane by its base circle (its plane turned
// round counts); the whole ball, without a base, never does.
TEST_F(PlanIsole, LaBaseDUneCalotte) {
    std::uint8_t n = 0;
    TsolideCalotte* solide = objetSolide<TsolideCalotte>(TgenreObjet::calotteSpherique, 207, n);
    ASSERT_NE(solide, nullptr);
    const auto& e = fig.equationPlanIsole;
    struct Cas {
        Tplan plan;
        std::uint8_t sansBase, dans;
    };
    for (const Cas& k : {Cas{{-e[0], -e[1], -e[2], -e[3]}, 0, 1}, Cas{{e[0], e[1], e[2], e[3] + 0.5}, 0, 0},
                         Cas{{e[0], e[1], e[2], e[3]}, 1, 0}}) {
        solide->planBase = k.plan;
        solide->sansBase = k.sansBase;
        marqueDessinPlanIsole(fig, n);
        EXPECT_EQ(fig.tableDessins->dessin(n)->dansPlanIsole, k.dans) << +k.sansBase;
    }
    libereTableSolides(fig);
}

// A polygon's record and a net's (their solids' builders are not here: the
// records are made by hand): each edge left by the clipping is marked, the
// record when one edge is, and a hatched face when its plane is the
// isolated one, read from the solid's faces of its own kind.
template <class Solide>
void marqueUnPolyedre(TfigureVolfig& fig, TgenreObjet genre, TnumeroConstruction construction) {
    SCOPED_TRACE(static_cast<int>(genre));
    creeTableSolides(fig);
    const auto n = tests::ajoute(fig, genre, construction, "q", {});
    fig.objets[n].emplacementAnnexe = static_cast<std::uint8_t>(creeSolidePourObjet(fig, genre));
    Solide* solide = solideDeObjet<Solide>(fig, n);
    ASSERT_NE(solide, nullptr);
    const auto& e = fig.equationPlanIsole;
    solide->faces[1].plan = {-e[0], -e[1], -e[2], -e[3]};  // the same plane, turned round
    solide->faces[2].plan = {1, 0, 0, 0};
    if (fig.tableDessins == nullptr) creeTableDessins(fig.tableDessins);
    nouveauDessin3D(static_cast<int>(genre), fig.tableDessins->reference(n));
    auto& d = fig.tableDessins->dessin(n)->part<TdessinPolyedre3D>();
    const std::int32_t z = echelle(fig, 1);
    d.aretes.ajoute({0, 0, {0, 0, z}, {10240, 0, z}});   // in the plane
    d.aretes.ajoute({0, 0, {0, 0, z}, {0, 0, 2 * z}});   // leaves it
    d.aretes.ajoute({0, 1, {0, 0, z}, {0, 10240, z}});   // nothing left of it: not marked
    d.faces.ajoute({});
    d.faces.ajoute({});
    marqueDessinPlanIsole(fig, n);
    EXPECT_EQ(d.aretes[0].dansPlanIsole, 1);
    EXPECT_EQ(d.aretes[1].dansPlanIsole, 0);
    EXPECT_EQ(d.aretes[2].dansPlanIsole, 0);
    EXPECT_EQ(fig.tableDessins->dessin(n)->dansPlanIsole, 1);
    EXPECT_EQ(d.faces[0].dansPlanIsole, 1);
    EXPECT_EQ(d.faces[1].dansPlanIsole, 0);
    libereTableSolides(fig);
}

TEST_F(PlanIsole, LesAretesEtLesFacesDUnPolygoneEtDUnPatron) {
    marqueUnPolyedre<TsolidePolyedre>(fig, TgenreObjet::polygoneConvexe, 138);
    marqueUnPolyedre<TsolidePatron>(fig, TgenreObjet::patronPolyedre, 175);
}

}  // namespace
