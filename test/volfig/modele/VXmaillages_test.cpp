#include "volfig/modele/VXmaillages.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "test/volfig/modele/FigureAutresEssai.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXlieux.h"

namespace {

using commun::TgenreObjet;
using tests::valeurDe;
using namespace volfig;

constexpr TnumeroConstruction graphe = 218;
constexpr TnumeroConstruction lieuSurface = 219;
constexpr TnumeroConstruction reelLibre = 45;
constexpr TnumeroConstruction pointDansRepere = 133;
constexpr TnumeroConstruction fonctionDeuxVariables = 216;

struct Maillages : tests::FigureAutres {
    void TearDown() override {
        libereTableMaillages(fig);
        FigureAutres::TearDown();
    }

    // An object with formulas; a constant one has its value stored, as its
    // creation does.
    std::uint8_t avecFormules(TnumeroConstruction c, std::vector<std::uint8_t> parents,
                              const std::vector<std::string>& formules, std::vector<double> valeurs = {}) {
        const std::uint8_t o = objet(c, std::move(parents), {}, std::move(valeurs));
        int v = 1;
        for (const std::string& texte : formules) {
            if (tests::ajouteFormuleTexte(fig, o, texte)) ecritValeur(fig, o, v, std::stod(texte));
            ++v;
        }
        return o;
    }
    std::uint8_t fonction(const std::string& corps) {
        const std::uint8_t g = objet(fonctionDeuxVariables, {}, {"xy;" + corps});
        EXPECT_EQ(calcule(g), 0) << corps;
        return g;
    }
    // A graph of g over [x1, x2] x [y1, y2] with nu x nv points, in frame r,
    // with its mesh record.
    std::uint8_t grapheDe(std::uint8_t r, std::uint8_t g, const std::vector<std::string>& formules) {
        const std::uint8_t n = avecFormules(graphe, {r, g}, formules);
        fig.objets[n].emplacementAnnexe = creeMaillagePourObjet(fig, graphe);
        EXPECT_NE(fig.objets[n].emplacementAnnexe, 0);
        return n;
    }
    const TmaillageGraphe& record(std::uint8_t n) { return *grapheDePlace(fig, fig.objets[n].emplacementAnnexe); }

    // Node k of a mesh against p, within the precision of a single.
    static void verifieNoeud(const TnoeudsMaillage& m, int k, const Tvecteur& p) {
        const auto i = static_cast<std::size_t>(k - 1);
        ASSERT_EQ(m.indefinis[i], 0) << "node " << k;
        const auto proche = [](double attendu) { return 1e-6 * std::max(1.0, std::fabs(attendu)); };
        EXPECT_NEAR(m.x[i], p.x, proche(p.x)) << "node " << k;
        EXPECT_NEAR(m.y[i], p.y, proche(p.y)) << "node " << k;
        EXPECT_NEAR(m.z[i], p.z, proche(p.z)) << "node " << k;
    }
};

// The point of frame coordinates (X, Y, Z), computed here from the frame's
// values.
Tvecteur dansRepere(const std::array<double, 12>& r, double X, double Y, double Z) {
    return {r[0] + X * r[3] + Y * r[6] + Z * r[9], r[1] + X * r[4] + Y * r[7] + Z * r[10],
            r[2] + X * r[5] + Y * r[8] + Z * r[11]};
}

// z = x y over [0, 1] x [0, 2] with 3 x 5 points, row by row, in the
// identity frame and in a moved, turned and stretched one.
TEST_F(Maillages, GrilleDUneFonctionConnue) {
    const std::array<double, 12> identite{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    const std::array<double, 12> tourne{1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 2};
    const std::uint8_t g = fonction("x*y");
    const std::uint8_t r = repere({1, 2, 3}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 2});
    for (const auto& [frame, valeurs] : {std::pair{std::uint8_t{1}, identite}, std::pair{r, tourne}}) {
        SCOPED_TRACE(int(frame));
        const std::uint8_t n = grapheDe(frame, g, {"3", "5", "0", "1", "0", "2"});
        ASSERT_EQ(calcule(n), 0);
        const TmaillageGraphe& m = record(n);
        EXPECT_EQ(m.nu, 3);
        EXPECT_EQ(m.nv, 5);
        EXPECT_EQ(m.ligne, 0);
        EXPECT_EQ(m.repere, valeurs);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 5; ++j) {
                const double x = i * 0.5, y = j * 0.5;
                verifieNoeud(m, i * 5 + j + 1, dansRepere(valeurs, x, y, x * y));
            }
        const std::array<double, 6> valeursObjet{3, 5, 0, 1, 0, 2};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(valeurDe(fig, n, k + 1), valeursObjet[static_cast<std::size_t>(k)]);
    }
}

// A size of 1 makes a line along the other variable, at the first bound of
// the first; its node count is kept.
TEST_F(Maillages, LignesDuGraphe) {
    const std::uint8_t g = fonction("x-2*y");
    struct Cas {
        const char *nu, *nv;
        int noeuds;
        bool selonX;
    };
    for (const Cas& c : {Cas{"1", "50", 50, false}, Cas{"4", "1", 4, true}, Cas{"1", "10000", 10000, false}}) {
        SCOPED_TRACE(std::string(c.nu) + " x " + c.nv);
        const std::uint8_t n = grapheDe(1, g, {c.nu, c.nv, "-1", "2", "3", "5"});
        ASSERT_EQ(calcule(n), 0);
        const TmaillageGraphe& m = record(n);
        EXPECT_EQ(m.ligne, 1);
        EXPECT_EQ(m.nombreNoeuds, c.noeuds);
        for (int k = 1; k <= c.noeuds; ++k) {
            const double t = (k - 1.0) / (c.noeuds - 1);
            const double x = c.selonX ? -1 + 3 * t : -1, y = c.selonX ? 3 : 3 + 2 * t;
            verifieNoeud(m, k, {x, y, x - 2 * y});
        }
        liberePlaceMaillage(fig, fig.objets[n].emplacementAnnexe);
    }
}

// Bounds before sizes; sizes within 1e-6 of an integer in 1..10000, a grid
// of at most 10000 nodes and more than one; a failing formula; no record of
// the graph's kind in its slot.
TEST_F(Maillages, BornesEtTailles) {
    const std::uint8_t g = fonction("x+y");
    tests::ajoute(fig, TgenreObjet::reel, 53, "w", {-1});
    struct Cas {
        std::vector<std::string> formules;
        int phrase;
    };
    const Cas cas[] = {
        {{"100", "100", "0", "1", "0", "1"}, 0},
        {{"2", "2", "0", "1", "0", "1"}, 0},
        {{"2.0000001", "3", "0", "1", "0", "1"}, 0},
        {{"100", "101", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"1", "1", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"2.5", "3", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"0", "3", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"0.9999999", "3", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"-2", "-3", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"10001", "1", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"2", "10000", "0", "1", "0", "1"}, phraseNombrePointsMaillage},
        {{"1", "1", "1", "1", "0", "1"}, phraseBornesMaillage},
        {{"3", "3", "0", "1", "2", "2.00000000001"}, phraseBornesMaillage},
        {{"3", "3", "0", "1", "sqrt(w)", "1"}, phraseCalculImpossible},
    };
    for (const Cas& c : cas) {
        std::string nom;
        for (const std::string& t : c.formules) nom += t + " ";
        const std::uint8_t n = grapheDe(1, g, c.formules);
        EXPECT_EQ(calcule(n), c.phrase) << nom;
        liberePlaceMaillage(fig, fig.objets[n].emplacementAnnexe);
    }
    const std::uint8_t sansRecord = avecFormules(graphe, {1, g}, {"3", "3", "0", "1", "0", "1"});
    EXPECT_EQ(calcule(sansRecord), phraseCalculImpossible);
    fig.objets[sansRecord].emplacementAnnexe = creeMaillagePourObjet(fig, lieuSurface);
    EXPECT_EQ(calcule(sansRecord), phraseCalculImpossible);
}

// Where f is undefined, or its value or the node's position does not fit a
// single, only the node is undefined: the mesh stays defined and nothing is
// stored there.
TEST_F(Maillages, NoeudsIndefinis) {
    struct Cas {
        const char* corps;
        bool (*indefini)(double x, double y);
        double (*z)(double x, double y);
    };
    const Cas cas[] = {
        {"sqrt(x-y)", [](double x, double y) { return x < y; }, [](double x, double y) { return std::sqrt(x - y); }},
        {"1/(x-y)", [](double x, double y) { return x == y; }, [](double x, double y) { return 1 / (x - y); }},
        {"(10^39)*x", [](double x, double) { return x != 0; }, [](double, double) { return 0.0; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.corps);
        const std::uint8_t g = fonction(c.corps);
        const std::uint8_t n = grapheDe(1, g, {"3", "3", "0", "2", "0", "2"});
        ASSERT_EQ(calcule(n), 0);
        const TmaillageGraphe& m = record(n);
        int indefinis = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const double x = i, y = j;
                const int k = i * 3 + j + 1;
                if (c.indefini(x, y)) {
                    EXPECT_EQ(m.indefinis[static_cast<std::size_t>(k - 1)], 1) << k;
                    EXPECT_EQ(m.x[static_cast<std::size_t>(k - 1)], 0) << k;
                    ++indefinis;
                } else {
                    verifieNoeud(m, k, {x, y, c.z(x, y)});
                }
            }
        EXPECT_GT(indefinis, 0);
        EXPECT_LT(indefinis, 9);
    }
    // The frame carries a node beyond the singles; f itself is fine.
    const std::uint8_t loin = repere({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1e30});
    const std::uint8_t n = grapheDe(loin, fonction("x*10^9"), {"2", "2", "0", "1", "0", "1"});
    ASSERT_EQ(calcule(n), 0);
    EXPECT_EQ(record(n).indefinis[0], 0);
    EXPECT_EQ(record(n).indefinis[2], 1);
}

// A point (u, v, u + v) driven by two free reals swept through the
// evaluation entry, the drivers given in either order: the nodes against
// the grid computed here, and the drivers and the point left where they were.
TEST_F(Maillages, LieuDUnPointPilotePar2Reels) {
    // Free reals: bounds from formulas 1, 2 into values 2, 3, the
    // parameter t in value 4, the keyboard step from formula 3 in value 5.
    const auto reel = [&](const char* nom, double bas, double haut, double t) {
        const std::uint8_t d = tests::ajoute(fig, TgenreObjet::reel, reelLibre, nom, {0, bas, haut, t, 0.1});
        for (const double borne : {bas, haut}) tests::ajouteFormuleTexte(fig, d, std::to_string(borne));
        tests::ajouteFormuleTexte(fig, d, "0.1");
        EXPECT_EQ(calcule(d), 0) << nom;
        return d;
    };
    const std::uint8_t u = reel("u", -1, 2, 0.25);
    const std::uint8_t v = reel("v", 0, 3, 0.5);
    const std::uint8_t m = tests::ajoute(fig, TgenreObjet::point, pointDansRepere, "M", {0, 0, 0, 0, 0, 0}, {1});
    for (const char* texte : {"u", "v", "u+v"}) tests::ajouteFormuleTexte(fig, m, texte);
    ASSERT_EQ(calcule(m), 0);
    const Tvecteur avant{valeurDe(fig, m, 1), valeurDe(fig, m, 2), valeurDe(fig, m, 3)};
    EXPECT_EQ(avant.x, -1 + 0.25 * 3);
    for (const bool echange : {false, true}) {
        SCOPED_TRACE(echange);
        const std::uint8_t l = echange ? avecFormules(lieuSurface, {v, u, m}, {"3", "4"})
                                       : avecFormules(lieuSurface, {u, v, m}, {"4", "3"});
        fig.objets[l].emplacementAnnexe = creeMaillagePourObjet(fig, lieuSurface);
        ASSERT_EQ(calcule(l), 0);
        const TmaillageLieu& g = *lieuDePlace(fig, fig.objets[l].emplacementAnnexe);
        EXPECT_EQ(g.pilotesEchanges, echange ? 1 : 0);
        EXPECT_EQ(g.nu, 4);
        EXPECT_EQ(g.nv, 3);
        EXPECT_EQ(g.ligne, 0);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) {
                const double x = -1 + 3.0 * i / 3, y = 3.0 * j / 2;
                verifieNoeud(g, i * 3 + j + 1, {x, y, x + y});
            }
        EXPECT_EQ(valeurDe(fig, u, 4), 0.25);
        EXPECT_EQ(valeurDe(fig, v, 4), 0.5);
        EXPECT_EQ(valeurDe(fig, m, 1), avant.x);
        EXPECT_EQ(valeurDe(fig, m, 3), avant.z);
    }
    // A traced point beyond the singles where u > -1: those nodes only are undefined.
    const std::uint8_t loin = tests::ajoute(fig, TgenreObjet::point, pointDansRepere, "N", {0, 0, 0, 0, 0, 0}, {1});
    for (const char* texte : {"(u+1)*10^39", "v", "0"}) tests::ajouteFormuleTexte(fig, loin, texte);
    ASSERT_EQ(calcule(loin), 0);
    const std::uint8_t l = avecFormules(lieuSurface, {u, v, loin}, {"2", "2"});
    fig.objets[l].emplacementAnnexe = creeMaillagePourObjet(fig, lieuSurface);
    ASSERT_EQ(calcule(l), 0);
    const TmaillageLieu& g = *lieuDePlace(fig, fig.objets[l].emplacementAnnexe);
    EXPECT_EQ((std::vector<int>(g.indefinis.begin(), g.indefinis.begin() + 4)), (std::vector<int>{0, 0, 1, 1}));
    verifieNoeud(g, 2, {0, 3, 0});

    // Without a record of its kind the locus is not computable.
    const std::uint8_t sansRecord = avecFormules(lieuSurface, {u, v, m}, {"4", "3"});
    EXPECT_EQ(calcule(sansRecord), phraseCalculImpossible);
    fig.objets[sansRecord].emplacementAnnexe = creeMaillagePourObjet(fig, graphe);
    EXPECT_EQ(calcule(sansRecord), phraseCalculImpossible);
}

// 50 slots: a full table answers 0 (the creation refuses with 519), a freed
// slot is the next one given, other kinds and slots out of range are refused.
TEST_F(Maillages, TablePleine) {
    EXPECT_EQ(tableMaillages(fig), nullptr);
    for (int k = 1; k <= nombreMaxMaillages; ++k)
        ASSERT_EQ(creeMaillagePourObjet(fig, k % 2 == 0 ? graphe : lieuSurface), k);
    EXPECT_EQ(creeMaillagePourObjet(fig, graphe), 0);
    EXPECT_EQ(creeMaillagePourObjet(fig, lieuSurface), 0);
    liberePlaceMaillage(fig, 17);
    EXPECT_EQ(maillageDePlace(fig, 17), nullptr);
    EXPECT_EQ(creeMaillagePourObjet(fig, 189), 0);
    EXPECT_EQ(creeMaillagePourObjet(fig, graphe), 17);
    for (const std::uint8_t place : {0, 51, 255}) {
        liberePlaceMaillage(fig, place);
        EXPECT_EQ(maillageDePlace(fig, place), nullptr);
    }
    EXPECT_EQ(grapheDePlace(fig, 17)->genre, graphe);
    EXPECT_EQ(lieuDePlace(fig, 17), nullptr);
    EXPECT_EQ(lieuDePlace(fig, 3)->genre, lieuSurface);
    TplaceMaillage place;
    EXPECT_FALSE(alloueMaillage(34, place));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(place));
}

// A copied table holds records of its own, equal to the source's, each slot
// of the target freed first; a graph's copy does not keep the source's
// function. Copying from a figure without a table changes nothing.
TEST_F(Maillages, CopieEtLiberation) {
    const std::uint8_t n = grapheDe(1, fonction("x*y"), {"3", "5", "0", "1", "0", "2"});
    ASSERT_EQ(calcule(n), 0);
    ASSERT_EQ(creeMaillagePourObjet(fig, lieuSurface), 2);
    lieuDePlace(fig, 2)->nu = 7;

    auto autre = tests::figureVideVolfig();
    ASSERT_EQ(creeMaillagePourObjet(*autre, lieuSurface), 1);  // replaced by the graph
    ASSERT_EQ(creeMaillagePourObjet(*autre, lieuSurface), 2);
    ASSERT_EQ(creeMaillagePourObjet(*autre, graphe), 3);        // freed: the source's slot is empty
    copieTableMaillages(fig, *autre);
    const TmaillageGraphe* copie = grapheDePlace(*autre, 1);
    ASSERT_NE(copie, nullptr);
    EXPECT_NE(copie, &record(n));
    EXPECT_EQ(copie->nu, 3);
    EXPECT_EQ(copie->x, record(n).x);
    EXPECT_EQ(copie->z, record(n).z);
    EXPECT_EQ(copie->repere, record(n).repere);
    EXPECT_NE(record(n).fonction, nullptr);
    EXPECT_EQ(copie->fonction, nullptr);
    ASSERT_NE(lieuDePlace(*autre, 2), nullptr);
    EXPECT_EQ(lieuDePlace(*autre, 2)->nu, 7);
    EXPECT_EQ(maillageDePlace(*autre, 3), nullptr);

    auto sansTable = tests::figureVideVolfig();
    copieTableMaillages(*sansTable, *autre);
    EXPECT_NE(grapheDePlace(*autre, 1), nullptr);
    EXPECT_EQ(tableMaillages(*sansTable), nullptr);
    libereTableMaillages(*autre);
    EXPECT_EQ(tableMaillages(*autre), nullptr);
    libereTableMaillages(*autre);  // twice: nothing
}

// Deleting a mesh frees its slot, not the solid of the same slot number;
// the reset frees the table with its records.
TEST_F(Maillages, SuppressionEtReinitialisation) {
    const std::uint8_t g = fonction("x+y");
    const std::uint8_t sphere = objet(172, {}, {}, {0, 0, 0, 1, 1});
    const std::uint8_t n = grapheDe(1, g, {"3", "3", "0", "1", "0", "1"});
    ASSERT_EQ(fig.objets[n].emplacementAnnexe, fig.objets[sphere].emplacementAnnexe);
    const std::uint8_t place = fig.objets[n].emplacementAnnexe;
    supprimeCodeObjet(fig, n);
    EXPECT_EQ(fig.objets[n].emplacementAnnexe, 0);
    EXPECT_EQ(maillageDePlace(fig, place), nullptr);
    EXPECT_NE(solideDePlace(fig, place), nullptr);
    EXPECT_EQ(creeMaillagePourObjet(fig, lieuSurface), place);

    liberePlaceMaillage(fig, place);
    ASSERT_EQ(creeMaillagePourObjet(fig, graphe), place);
    libereTableSolides(fig);
    reinitialiseFigure(fig);
    EXPECT_EQ(tableMaillages(fig), nullptr);
    creeTableSolides(fig);
}

}  // namespace
