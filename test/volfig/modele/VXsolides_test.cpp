// The solid store: slots by object kind, the full table, freed slots taken
// again, copies that keep slot numbers and records, and the collinearity of
// three objects.
#include "volfig/modele/VXsolides.h"

#include <gtest/gtest.h>

#include "test/volfig/modele/FigureVolfigEssai.h"

namespace {

using commun::TgenreObjet;
using volfig::TgenreSolide;

struct TableSolides : ::testing::Test {
    std::unique_ptr<volfig::TfigureVolfig> f = tests::figureVideVolfig();
    void SetUp() override { volfig::creeTableSolides(*f); }
    void TearDown() override { volfig::libereTableSolides(*f); }
};

TEST_F(TableSolides, GenreDuRecordParGenreDObjet) {
    struct Cas {
        TgenreObjet objet;
        TgenreSolide solide;
    };
    const Cas cas[] = {
        {TgenreObjet::cercle, TgenreSolide::disque},     {TgenreObjet::polyedreConvexe, TgenreSolide::polyedre},
        {TgenreObjet::polygoneConvexe, TgenreSolide::polyedre}, {TgenreObjet::sphere, TgenreSolide::sphere},
        {TgenreObjet::cylindre, TgenreSolide::rond},      {TgenreObjet::cone, TgenreSolide::rond},
        {TgenreObjet::troncCone, TgenreSolide::rond},     {TgenreObjet::patronPolyedre, TgenreSolide::patron},
        {TgenreObjet::calotteSpherique, TgenreSolide::calotte},
    };
    for (const Cas& c : cas) {
        const std::uint16_t place = volfig::creeSolidePourObjet(*f, c.objet);
        ASSERT_NE(place, 0);
        const volfig::Tsolide* s = volfig::solideDePlace(*f, place);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(volfig::genreSolide(*s), c.solide) << int(c.objet);
    }
    // The polygon flag tells a polygon from a polyhedron in the same kind of record.
    EXPECT_EQ(volfig::polyedreDePlace(*f, 2)->polygone, 0);
    EXPECT_EQ(volfig::polyedreDePlace(*f, 3)->polygone, 1);
    EXPECT_EQ(volfig::polyedreDePlace(*f, 1), nullptr);  // a disc
    // Kinds that own no solid get no slot; kinds 0, 2 and 7 make no record.
    EXPECT_EQ(volfig::creeSolidePourObjet(*f, TgenreObjet::point), 0);
    EXPECT_EQ(volfig::creeSolidePourObjet(*f, TgenreObjet::plan), 0);
    std::unique_ptr<volfig::Tsolide> r;
    for (int g : {0, 2, 7, 9, 255}) {
        EXPECT_FALSE(volfig::alloueSolide(static_cast<TgenreSolide>(g), r)) << g;
        EXPECT_EQ(r, nullptr);
    }
}

TEST_F(TableSolides, CentPlacesPuisSaturation) {
    for (int k = 1; k <= volfig::nombreMaxSolides; ++k)
        ASSERT_EQ(volfig::creeSolidePourObjet(*f, TgenreObjet::sphere), k);
    const auto& table = *volfig::tableSolides(*f);
    EXPECT_EQ(volfig::nombrePlacesSolidesLibres(table), 0);
    EXPECT_EQ(volfig::premierePlaceSolideLibre(table), 0);
    EXPECT_EQ(volfig::creeSolidePourObjet(*f, TgenreObjet::sphere), 0);
    // Any freed slot is the next one taken.
    volfig::liberePlaceSolide(*f, 57);
    EXPECT_EQ(volfig::nombrePlacesSolidesLibres(table), 1);
    EXPECT_EQ(volfig::solideDePlace(*f, 57), nullptr);
    EXPECT_EQ(volfig::creeSolidePourObjet(*f, TgenreObjet::cone), 57);
    // Slot 0 and slots past 100 are nobody's.
    volfig::liberePlaceSolide(*f, 0);
    volfig::liberePlaceSolide(*f, 101);
    volfig::liberePlaceSolide(*f, 65535);
    EXPECT_EQ(volfig::solideDePlace(*f, 0), nullptr);
    EXPECT_EQ(volfig::solideDePlace(*f, 101), nullptr);
    EXPECT_EQ(volfig::nombrePlacesSolidesLibres(table), 0);
}

TEST_F(TableSolides, CopieGardeLesNumerosDePlace) {
    for (int k = 0; k < 5; ++k) volfig::creeSolidePourObjet(*f, TgenreObjet::polyedreConvexe);
    volfig::liberePlaceSolide(*f, 2);
    volfig::liberePlaceSolide(*f, 4);
    volfig::polyedreDePlace(*f, 3)->nombreSommets = 7;
    volfig::polyedreDePlace(*f, 3)->sommets[7] = {1, 2, 3};

    auto copie = tests::figureVideVolfig();
    volfig::creeTableSolides(*copie);
    volfig::creeSolidePourObjet(*copie, TgenreObjet::sphere);  // replaced by the copy
    volfig::copieTableSolides(*f, *copie);
    for (int place : {1, 3, 5}) EXPECT_NE(volfig::polyedreDePlace(*copie, place), nullptr) << place;
    for (int place : {2, 4, 6}) EXPECT_EQ(volfig::solideDePlace(*copie, place), nullptr) << place;
    auto* p = volfig::polyedreDePlace(*copie, 3);
    EXPECT_EQ(p->nombreSommets, 7);
    EXPECT_EQ(p->sommets[7].z, 3);
    // A record of its own, not shared with the source.
    EXPECT_NE(p, volfig::polyedreDePlace(*f, 3));
    EXPECT_EQ(volfig::creeSolidePourObjet(*copie, TgenreObjet::cone), 2);
    volfig::libereTableSolides(*copie);
    EXPECT_EQ(copie->tableSolides, nullptr);
    volfig::libereTableSolides(*copie);  // twice: nothing

    // No table in the source: the target is left as it is.
    auto sansTable = tests::figureVideVolfig();
    volfig::copieTableSolides(*sansTable, *f);
    EXPECT_NE(volfig::solideDePlace(*f, 1), nullptr);
    // A table made again starts empty.
    volfig::creeTableSolides(*f);
    EXPECT_EQ(volfig::nombrePlacesSolidesLibres(*volfig::tableSolides(*f)), 100);
}

TEST_F(TableSolides, CopieDeRecordDeMemeGenreSeulement) {
    volfig::Tsolide sphere{std::in_place_type<volfig::TsolideSphere>};
    std::get<volfig::TsolideSphere>(sphere).rayon = 4;
    volfig::Tsolide autre{std::in_place_type<volfig::TsolideSphere>};
    volfig::Tsolide disque{std::in_place_type<volfig::TsolideDisque>};
    EXPECT_TRUE(volfig::copieSolide(sphere, autre));
    EXPECT_EQ(std::get<volfig::TsolideSphere>(autre).rayon, 4);
    EXPECT_FALSE(volfig::copieSolide(sphere, disque));
    EXPECT_EQ(volfig::genreSolide(disque), TgenreSolide::disque);
}

TEST_F(TableSolides, SansTable) {
    volfig::libereTableSolides(*f);
    EXPECT_EQ(volfig::creeSolidePourObjet(*f, TgenreObjet::sphere), 0);
    EXPECT_EQ(volfig::solideDePlace(*f, 1), nullptr);
    volfig::liberePlaceSolide(*f, 1);
}

TEST(Solides, AlignesTroisObjets) {
    auto f = tests::figureVideVolfig();
    const auto a = tests::ajoutePoint(*f, "A", 1, 1, 1);
    const auto b = tests::ajoutePoint(*f, "B", 2, 3, 4);
    const auto c = tests::ajoutePoint(*f, "C", 3, 5, 7);
    const auto d = tests::ajoutePoint(*f, "D", 3, 5, 7.001);
    EXPECT_TRUE(volfig::alignesTroisObjets(*f, a, b, c));
    EXPECT_FALSE(volfig::alignesTroisObjets(*f, a, b, d));
    EXPECT_TRUE(volfig::alignesTroisObjets(*f, a, a, d));  // a zero vector
}

}  // namespace
