// The predicates of the space property tests: the tolerance in pixels and
// its defaults, strict comparisons at the tolerance's edge, incidence on a
// line, half-line and segment in any direction (the vertical one included),
// the analysis of undefined arguments, and the sampling of functions.
#include "volfig/proprietes/VXpredicatsTest.h"

#include <gtest/gtest.h>

#include <array>

#include "test/volfig/langage/FiguresLuesEssai.h"

namespace {

using volfig::Tvecteur;

class PredicatsVX : public tests::FiguresTestsVX {
protected:
    void TearDown() override {
        volfig::fixeTolerance(0);
        FiguresTestsVX::TearDown();
    }
};

TEST_F(PredicatsVX, ToleranceEnPixelsOuParDefaut) {
    volfig::TfigureVolfig& f = lis("");
    f.pixelsParUnite = 40;
    volfig::fixeTolerance(0);
    EXPECT_EQ(volfig::toleranceDistance(f, 1e-4), 1e-4);
    EXPECT_EQ(volfig::toleranceRelative(1e-6), 1e-6);
    volfig::fixeTolerance(5);
    EXPECT_DOUBLE_EQ(volfig::toleranceDistance(f, 1e-4), 0.125);
    EXPECT_DOUBLE_EQ(volfig::toleranceRelative(1e-6), 0.05);
    // Zooming in makes the same percentage stricter.
    f.pixelsParUnite = 80;
    EXPECT_DOUBLE_EQ(volfig::toleranceDistance(f, 1e-4), 0.0625);
    // Before any view was computed: the window's smaller side times the unit ratio.
    f.pixelsParUnite = 0;
    EXPECT_DOUBLE_EQ(volfig::pixelsParUniteFigure(f), 263 * 0.1);
}

TEST_F(PredicatsVX, IncidenceStricteEtDansToutesLesDirections) {
    // A line along x; a vertical segment; points around them.
    volfig::TfigureVolfig& f =
        lis(point("A", 0, 0, 0) + point("B", 1, 0, 0) + point("C", 5, 0.125, 0) + point("D", 5, 0.124, 0) +
            point("E", 3, 0, 0) + point("F", -1, 0, 0) + point("H", 0, 0, 2) + point("K", 0, 0, 1) +
            point("L", 0, 0, 3) + point("M", 0.5, 0, 0) + point("N", 0, 0, 0));
    f.pixelsParUnite = 40;
    auto n = [&](const char* nom) { return numero(f, nom); };
    struct Cas {
        int tolerance;
        const char *m, *a, *b;
        bool droite, demiDroite, segment;
    };
    const Cas cas[] = {
        // 0.125 is the tolerance of 5 pixels at 40 pixels a unit: equal fails.
        {5, "C", "A", "B", false, false, false},
        {5, "D", "A", "B", true, true, false},
        // Beyond B: on the line and the half-line, not the segment; behind A: on neither.
        {0, "E", "A", "B", true, true, false},
        {0, "F", "A", "B", true, false, false},
        {0, "M", "A", "B", true, true, true},
        // M at A, or at B, belongs to the segment; at A to the half-line, even when A = B.
        {0, "A", "A", "B", true, true, true},
        {0, "B", "A", "B", true, true, true},
        {0, "A", "A", "N", false, true, true},
        // A vertical segment and half-line: the sense is read along z too.
        {0, "K", "A", "H", true, true, true},
        {0, "L", "A", "H", true, true, false},
        {5, "K", "A", "H", true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.m) + " " + c.a + c.b + " tolerance " + std::to_string(c.tolerance));
        volfig::fixeTolerance(c.tolerance);
        EXPECT_EQ(volfig::surDroite(f, n(c.m), n(c.a), n(c.b)), c.droite);
        EXPECT_EQ(volfig::surDemiDroite(f, n(c.m), n(c.a), n(c.b)), c.demiDroite);
        EXPECT_EQ(volfig::surSegment(f, n(c.m), n(c.a), n(c.b)), c.segment);
    }
}

TEST_F(PredicatsVX, SensParProduitScalaire) {
    const Tvecteur z{0, 0, 1}, moinsZ{0, 0, -1}, x{1, 0, 0};
    EXPECT_TRUE(volfig::memeSens(z, z));
    EXPECT_FALSE(volfig::memeSens(z, moinsZ));
    EXPECT_FALSE(volfig::memeSens(z, x));
    volfig::fixeTolerance(1);
    EXPECT_TRUE(volfig::memeSensTolerance(z, {0.001, 0, 1}));
    EXPECT_FALSE(volfig::memeSensTolerance(z, {0.001, 0, -1}));
    // Orthogonality and the plane test are strict at their tolerance.
    volfig::fixeTolerance(0);
    EXPECT_FALSE(volfig::orthogonauxTolerance(x, {1e-4, 1, 0}));
    EXPECT_TRUE(volfig::orthogonauxTolerance(x, {0.99e-4, 1, 0}));
    EXPECT_TRUE(volfig::pointDansPlan(z, -1, {5, 5, 1 + 0.9e-6}));
    EXPECT_FALSE(volfig::pointDansPlan(z, -1, {5, 5, 1.5}));
}

TEST_F(PredicatsVX, AnalyseDesArguments) {
    struct Cas {
        std::vector<bool> indefinis;
        int premierDefini, dernierDefini, premierIndefini;
        bool tousIndefinis, tousDefinis;
    };
    const Cas cas[] = {
        {{false, true, false, true, false}, 1, 5, 2, false, false},
        {{true, true}, 1, 2, 1, true, false},
        {{}, 1, 0, 0, true, false},
        {{false, false}, 1, 2, 0, false, true},
        {{true, false, true}, 2, 2, 1, false, false},
    };
    for (const Cas& c : cas) {
        std::array<bool, 8> t{};
        for (std::size_t k = 0; k < c.indefinis.size(); ++k) t[k] = c.indefinis[k];
        const volfig::TanalyseArguments a = volfig::analyseArguments({t.data(), c.indefinis.size()});
        EXPECT_EQ(a.premierDefini, c.premierDefini);
        EXPECT_EQ(a.dernierDefini, c.dernierDefini);
        EXPECT_EQ(a.premierIndefini, c.premierIndefini);
        EXPECT_EQ(a.tousIndefinis, c.tousIndefinis);
        EXPECT_EQ(a.tousDefinis, c.tousDefinis);
    }
}

TEST_F(PredicatsVX, ValeursProchesEtProcheN) {
    const std::array<double, 3> a{1, 2, 3}, b{1, 2, 3.0001};
    EXPECT_FALSE(volfig::procheN(a, b, 1e-4));
    EXPECT_TRUE(volfig::procheN(a, b, 2e-4));
    volfig::TfigureVolfig& f = lis(point("A", 1, 2, 3) + point("B", 1, 5, 3));
    EXPECT_TRUE(volfig::valeursProches(f, numero(f, "A"), numero(f, "B"), 1, 1e-4));
    EXPECT_FALSE(volfig::valeursProches(f, numero(f, "A"), numero(f, "B"), 2, 1e-4));
}

TEST_F(PredicatsVX, FonctionsEchantillonneesEtSuitesBornees) {
    volfig::TfigureVolfig& f = lis(
        "f fonction: x|->x*x\r\ng fonction: x|->x^2\r\nh fonction: x|->sqrt(x)\r\np fonction: x|->2*sqrt(x)/2\r\n");
    const std::uint8_t nf = numero(f, "f"), ng = numero(f, "g"), nh = numero(f, "h"), nk = numero(f, "p");
    ASSERT_NE(nf, 0);
    ASSERT_NE(nh, 0);
    EXPECT_TRUE(volfig::fonctionsConfondues(f, nf, ng, 3, -3, 100, 1e-4));
    // Both undefined below 0: they agree there.
    EXPECT_TRUE(volfig::fonctionsConfondues(f, nh, nk, -2, 2, 50, 1e-4));
    EXPECT_FALSE(volfig::fonctionsConfondues(f, nf, nh, 0, 2, 50, 1e-4));
    // One sample, or none, cannot be spaced: refused rather than divided by.
    EXPECT_FALSE(volfig::fonctionsConfondues(f, nf, ng, 0, 1, 1, 1e-4));
    EXPECT_FALSE(volfig::fonctionsConfondues(f, nf, ng, 0, 1, 0, 1e-4));
}

}  // namespace
