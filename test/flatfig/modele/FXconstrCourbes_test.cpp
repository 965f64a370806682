// Sampled curves and graphs: the points stored in the work cells, where the
// curve breaks, and the reasons a curve is undefined. The view maps the world
// point (x, y) to the pixel (100 + 10 x, 100 - 10 y) and Vovi's visible window
// is [-10, 10] in both directions unless a row says otherwise, so every
// expected pixel below is worked out by hand from that rule.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXfonction.h"
#include "test/support/FigureALaMain.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
constexpr double pi = std::numbers::pi;
// A stored pixel keeps eighths: positionX/Y are within 1/16 of the exact value.
constexpr double precisionPixel = 1.0 / 16 + 1e-9;

// Programs by hand: head (result kind, objects, variables, their kinds), then
// instructions (opcode, destination, operands). The parameter is register 4.
const std::vector<std::uint8_t> parametreSeul = {8, 0, 1, 1};                   // t: no instruction
const std::vector<std::uint8_t> carre = {8, 0, 1, 8, 33, 1, 4, 4};              // t * t
const std::vector<std::uint8_t> valeurAbsolue = {8, 0, 1, 8, 21, 1, 4};         // |t|
const std::vector<std::uint8_t> inverse = {8, 0, 1, 8, 34, 1, 13, 4};           // 1 / t, constant 1
const std::vector<std::uint8_t> jamais = {8, 0, 1, 8, 32, 83, 4, 4, 34, 1, 13, 83};  // 1 / (t - t)

class Courbes : public FigureALaMain {
public:
    Courbes() {
        f->tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
        f->origineX = 100;
        f->origineY = 100;
        f->echelle = 10;
        fenetre(-10, 10);
        nouvelleListeFonctions(f->tableFonctions);
    }
    void fenetre(double xmin, double xmax) { place(objetRepere, {0, 0, 1, 0, 0, 1, xmin, xmax, -10, 10}); }
    // A curve of construction c in Vovi: values N, count, range, constants of
    // entries 4 and 5; entries 1..3 (range and N) are constants, entry 4 is x
    // (empty: constant, value 5) and entry 5 is y.
    int courbe(TnumeroConstruction c, double nombre, double bas, double haut, std::vector<std::uint8_t> x,
               std::vector<std::uint8_t> y = {}, std::vector<double> constantes = {}, int parent2 = 0) {
        std::vector<int> parents = {objetRepere};
        if (parent2 != 0) parents.push_back(parent2);
        const int n = ajoute(G::courbe, {nombre, -1, bas, haut, 1, 0}, parents, c);
        for (int e = 1; e <= 3; ++e) ajouteCode(n, {8, 0, 0, 0}, {}, true);
        ajouteCode(n, x.empty() ? std::vector<std::uint8_t>{8, 0, 0, 0} : x, constantes, x.empty());
        if (!y.empty()) ajouteCode(n, y, constantes);
        TobjetFlatfig& o = f->objets[n];
        o.premiereCellule = static_cast<std::uint16_t>(f->cellulesUtilisees + 1);
        o.nombreCellules = 1500;
        f->cellulesUtilisees += 1500;
        return n;
    }
    // A function or sequence object with its record prepared.
    int fonction(G genre, TnumeroConstruction c, std::vector<double> valeurs, std::vector<std::uint8_t> programme) {
        const int n = ajoute(genre, std::move(valeurs), {}, c);
        if (genre != G::fonction) ajouteCode(n, {8, 0, 0, 0}, {}, true);  // n0
        ajouteCode(n, programme, {1});
        f->objets[n].fonction = static_cast<std::uint8_t>(creeFonctionPourObjet(*f, c));
        if (c == 54) prepareFonctionFormule(*f, n);
        if (c == 101) prepareSuiteExplicite(*f, n);
        if (c == 189) prepareSuiteComplexe(*f, n);
        return n;
    }
    int nombre(int n) const { return static_cast<int>(v(n, 2)); }
    const TpointCourbe& cellule(int n, int i) const { return f->tamponTravail[f->objets[n].premiereCellule + i - 1]; }
    // The breaks of the stored points, in order.
    std::vector<bool> ruptures(int n) const {
        std::vector<bool> r;
        for (int i = 1; i <= nombre(n); ++i) r.push_back(styleBit0(cellule(n, i)));
        return r;
    }
    void pixelAttendu(int n, int i, double x, double y) const {
        EXPECT_NEAR(positionX(cellule(n, i)), 100 + 10 * x, precisionPixel) << "point " << i;
        EXPECT_NEAR(positionY(cellule(n, i)), 100 - 10 * y, precisionPixel) << "point " << i;
    }
};

constexpr TnumeroConstruction parametree = 23, fonctionY = 131, polaire = 175, graphe = 154, grapheSuite = 177;

TEST(FXconstrCourbes, ArcLisseEnUnSeulTrait) {
    // y = t^2 over [-1, 1] in 201 samples: t_k = -1 + k / 100.
    Courbes t;
    const int n = t.courbe(fonctionY, 201, 1, -1, carre);
    courbeEchantillonnee(*t.f, objetRepere, n);
    ASSERT_FALSE(t.indefini(n));
    ASSERT_EQ(t.nombre(n), 201);
    std::vector<bool> attendu(201, false);
    attendu[0] = true;
    EXPECT_EQ(t.ruptures(n), attendu);
    for (int k : {0, 37, 100, 200}) {
        const double x = -1 + k / 100.0;
        t.pixelAttendu(n, k + 1, x, x * x);
    }
    // The polar curve rho = 1 (a constant entry) over [0, 2 pi]: the unit circle, one stroke.
    const int cercle = t.courbe(polaire, 100, 0, 2 * pi, {});
    courbeEchantillonnee(*t.f, objetRepere, cercle);
    ASSERT_EQ(t.nombre(cercle), 100);
    attendu.assign(100, false);
    attendu[0] = true;
    EXPECT_EQ(t.ruptures(cercle), attendu);
    const double theta = 25 * 2 * pi / 99;  // sample 26
    t.pixelAttendu(cercle, 26, std::cos(theta), std::sin(theta));
}

TEST(FXconstrCourbes, CoinsEtEchantillonsManquants) {
    Courbes t;
    // X = t, Y = |t| at t = -1, -0.5, 0, 0.5, 1: the turn at (0, 0) is 90 degrees,
    // so the stroke breaks before (0.5, 0.5).
    const int v = t.courbe(parametree, 5, -1, 1, parametreSeul, valeurAbsolue);
    courbeEchantillonnee(*t.f, objetRepere, v);
    EXPECT_EQ(t.ruptures(v), (std::vector<bool>{true, false, false, true, false}));
    t.pixelAttendu(v, 4, 0.5, 0.5);
    // y = 1/t: t = 0 has no point; the curve starts again at t = 0.5. The
    // halfway points (t = -0.75 and 0.75) turn the pixel direction by about
    // 16 degrees (cosine 0.96 > 0.95): no break there.
    const int h = t.courbe(fonctionY, 5, -1, 1, inverse, {}, {1});
    courbeEchantillonnee(*t.f, objetRepere, h);
    EXPECT_EQ(t.ruptures(h), (std::vector<bool>{true, false, true, false}));
    t.pixelAttendu(h, 3, 0.5, 2);
    // Every sample fails.
    const int rien = t.courbe(fonctionY, 5, -1, 1, jamais, {}, {1});
    courbeEchantillonnee(*t.f, objetRepere, rien);
    EXPECT_TRUE(t.indefini(rien));
    EXPECT_EQ(t.raison(rien), raisons::courbeSansPoint);
    EXPECT_EQ(t.v(rien, 2), 0);
}

TEST(FXconstrCourbes, NombreDePointsBornesEtFenetre) {
    struct Cas {
        const char* nom;
        TnumeroConstruction c;
        double nombre, bas, haut;
        TnumeroPhrase raison;
        int points;
        double premierX;  // abscissa of the first point
    };
    const Cas cas[] = {
        {"1 point", fonctionY, 1, -1, 1, raisons::nombrePointsIncorrect, 0, 0},
        {"1501 points", fonctionY, 1501, -1, 1, raisons::nombrePointsIncorrect, 0, 0},
        {"2.5 points", fonctionY, 2.5, -1, 1, raisons::nombrePointsIncorrect, 0, 0},
        {"1500 points", fonctionY, 1500, -1, 1, 0, 1500, -1},
        {"bornes egales", fonctionY, 10, 1, 1, raisons::bornesIncorrectes, 0, 0},
        // Only y = f(X) is clipped to the window [-10, 10]: [-20, 5] becomes [-10, 5].
        {"coupee", fonctionY, 16, -20, 5, 0, 16, -10},
        {"hors fenetre", fonctionY, 16, 20, 30, raisons::grapheHorsFenetre, 0, 0},
        {"parametree non coupee", parametree, 16, -20, 5, 0, 16, -20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Courbes t;
        const int n = c.c == parametree ? t.courbe(c.c, c.nombre, c.bas, c.haut, parametreSeul, carre)
                                        : t.courbe(c.c, c.nombre, c.bas, c.haut, parametreSeul);
        courbeEchantillonnee(*t.f, objetRepere, n);
        EXPECT_EQ(t.indefini(n), c.raison != 0);
        if (c.raison != 0) {
            EXPECT_EQ(t.raison(n), c.raison);
            continue;
        }
        ASSERT_EQ(t.nombre(n), c.points);
        EXPECT_NEAR(positionX(t.cellule(n, 1)), 100 + 10 * c.premierX, precisionPixel);
    }
}

TEST(FXconstrCourbes, GraphesDeFonctionsEtDeSuites) {
    Courbes t;
    // The graph of f(x) = x^2 is the curve y = x^2.
    const int carreF = t.fonction(G::fonction, 54, {0}, carre);
    const int g = t.courbe(graphe, 201, -1, 1, {}, {}, {}, carreF);
    grapheFonction(*t.f, objetRepere, g);
    ASSERT_EQ(t.nombre(g), 201);
    t.pixelAttendu(g, 151, 0.5, 0.25);
    EXPECT_FALSE(styleBit0(t.cellule(g, 151)));

    // u(n) = n^2 over [-3, 10.5]: the indices 0..10, each point isolated.
    const int u = t.fonction(G::suite, 101, {0, 0}, carre);
    t.fenetre(-10, 20);
    const int s = t.courbe(grapheSuite, 0, -3, 10.5, {}, {}, {}, u);
    grapheFonction(*t.f, objetRepere, s);
    ASSERT_EQ(t.nombre(s), 11);
    EXPECT_EQ(t.ruptures(s), std::vector<bool>(11, true));
    t.pixelAttendu(s, 4, 3, 9);
    // Indices below 0 only; beyond 30000; more than 1500 of them.
    const int negatifs = t.courbe(grapheSuite, 0, -5, -1, {}, {}, {}, u);
    grapheFonction(*t.f, objetRepere, negatifs);
    EXPECT_EQ(t.raison(negatifs), raisons::bornesIncorrectes);
    t.fenetre(-10, 1e6);
    const int loin = t.courbe(grapheSuite, 0, 40000, 50000, {}, {}, {}, u);
    grapheFonction(*t.f, objetRepere, loin);
    EXPECT_EQ(t.raison(loin), raisons::bornesIncorrectes);
    const int long_ = t.courbe(grapheSuite, 0, 0, 5000, {}, {}, {}, u);
    grapheFonction(*t.f, objetRepere, long_);
    EXPECT_EQ(t.nombre(long_), 1500);

    // A complex sequence u(n) = i u(n-1), u(0) = 1: (1, 0), (0, 1), (-1, 0),
    // (0, -1) joined, and not clipped to a window that shows none of them.
    const int z = t.fonction(G::suiteComplexe, 189, {0, 1, 0, 0, 0}, {35, 0, 3, 8, 35, 35, 59, 1, 5, 81});
    t.fenetre(50, 60);
    const int sz = t.courbe(grapheSuite, 0, 0, 3, {}, {}, {}, z);
    grapheFonction(*t.f, objetRepere, sz);
    ASSERT_EQ(t.nombre(sz), 4);
    EXPECT_EQ(t.ruptures(sz), (std::vector<bool>{true, false, false, false}));
    t.pixelAttendu(sz, 2, 0, 1);
    t.pixelAttendu(sz, 4, 0, -1);
}

TEST(FXconstrCourbes, GrapheDUneFonctionParValeurs) {
    struct Cas {
        const char* nom;
        bool interpolation;
        double bas, haut;
        TnumeroPhrase raison;
        std::vector<std::pair<double, double>> points;
    };
    // Table (0, 0), (1, 2), (2, 1), (4, 3); linear values between them.
    const Cas cas[] = {
        // the ends 0.5 -> 1 and 3 -> 2 added to the table points inside
        {"interpolee", true, 0.5, 3, 0, {{0.5, 1}, {1, 2}, {2, 1}, {3, 2}}},
        {"points isoles", false, 0.5, 3, 0, {{1, 2}, {2, 1}}},
        {"coupee a la table", true, -5, 10, 0, {{0, 0}, {1, 2}, {2, 1}, {4, 3}}},
        {"entre deux points", true, 2.5, 3.5, 0, {{2.5, 1.5}, {3.5, 2.5}}},
        {"entre deux points isoles", false, 2.5, 3.5, raisons::courbeSansPoint, {}},
        {"hors de la table", true, 5, 8, raisons::grapheHorsFenetre, {}},
        // A range of no length is clipped first: outside the table it leaves
        // nothing (459); inside, it is too short (449).
        {"longueur nulle hors de la table", true, 6, 6, raisons::grapheHorsFenetre, {}},
        {"longueur nulle dans la table", true, 2, 2, raisons::bornesIncorrectes, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Courbes t;
        const int table = t.ajoute(G::fonction, {}, {}, 128);
        t.f->objets[table].fonction = static_cast<std::uint8_t>(creeFonctionPourObjet(*t.f, 128));
        TfonctionNumerique& r = *fonctionDeObjet(*t.f, table);
        for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 2.0}, {2.0, 1.0}, {4.0, 3.0}}) ajoutePointFonction(r, x, y);
        r.interpolation = c.interpolation;
        const int g = t.courbe(graphe, 20, c.bas, c.haut, {}, {}, {}, table);
        grapheFonctionParValeurs(*t.f, objetRepere, g);
        EXPECT_EQ(t.indefini(g), c.raison != 0);
        if (c.raison != 0) {
            EXPECT_EQ(t.raison(g), c.raison);
            continue;
        }
        ASSERT_EQ(t.nombre(g), static_cast<int>(c.points.size()));
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            t.pixelAttendu(g, static_cast<int>(i) + 1, c.points[i].first, c.points[i].second);
            EXPECT_EQ(styleBit0(t.cellule(g, static_cast<int>(i) + 1)), i == 0 || !c.interpolation);
        }
    }
    // A table without points.
    Courbes t;
    const int vide = t.ajoute(G::fonction, {}, {}, 128);
    t.f->objets[vide].fonction = static_cast<std::uint8_t>(creeFonctionPourObjet(*t.f, 128));
    const int g = t.courbe(graphe, 20, 0, 1, {}, {}, {}, vide);
    grapheFonctionParValeurs(*t.f, objetRepere, g);
    EXPECT_EQ(t.raison(g), raisons::courbeSansPoint);
}

}  // namespace
}  // namespace flatfig
