#include "volfig/modele/VXlieux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "test/volfig/modele/FigureCalculEssai.h"
#include "volfig/modele/VXechantillons.h"

namespace {

using commun::TgenreObjet;
using tests::ajoute;
using tests::ajouteFormuleTexte;
using tests::valeurDe;
using namespace volfig;

constexpr TnumeroConstruction pointSurCercle = 6;
constexpr TnumeroConstruction lieuPoint = 37;
constexpr TnumeroConstruction entierLibre = 44;
constexpr TnumeroConstruction reelLibre = 45;
constexpr TnumeroConstruction nombreExpression = 53;
constexpr TnumeroConstruction pointDansRepere = 133;
constexpr TnumeroConstruction lieuSurface = 219;
constexpr std::uint16_t masqueTestsJonction = 1u << 11;
constexpr std::uint16_t masqueCache = 1u << 14;
const double nan = std::nan("");

// The sweeps' figures computed from first principles: a driver (no parent)
// shows its parameter (value 4) as value 1; a real follows its parent's
// value 1; the traced point is `trace` of its two parents' values 1 (the
// second 0 without one), undefined where trace is not a number. Each
// recomputation is recorded.
struct Modele {
    static inline Tvecteur (*trace)(double u, double v) = nullptr;
    static inline std::vector<std::uint8_t> recalcules;

    static void recalcule(TfigureVolfig& f, std::uint8_t a) {
        recalcules.push_back(a);
        TobjetVolfig& o = f.objets[a];
        o.indefini = 0;
        if (o.nombreParents == 0) {
            ecritValeurs(f, a, 1, {valeur(f, a, 4)});
            return;
        }
        const std::uint8_t p = parent1(f, a);
        const std::uint8_t q = o.nombreParents > 1 ? parent2(f, a) : 0;
        if (f.objets[p].indefini != 0 || (q != 0 && f.objets[q].indefini != 0)) {
            o.indefini = 1;
            return;
        }
        if (o.genre != TgenreObjet::point) {
            ecritValeurs(f, a, 1, {valeur1(f, p)});
            return;
        }
        const Tvecteur m = trace(valeur1(f, p), q != 0 ? valeur1(f, q) : 0);
        if (std::isnan(m.x + m.y + m.z)) o.indefini = 1;
        else ecritValeurs(f, a, 1, {m.x, m.y, m.z});
    }
};

TpointEchantillon attendu(const TfigureVolfig& f, std::uint8_t debut, const Tvecteur& p) {
    const auto e = [&](double c) { return static_cast<std::int32_t>(std::llround(c * f.echelleEntiere)); };
    return {debut, e(p.x), e(p.y), e(p.z)};
}

struct Lieux : ::testing::Test {
    std::unique_ptr<TfigureVolfig> figure = tests::figureVideVolfig();
    TfigureVolfig& f = *figure;

    void SetUp() override { Modele::recalcules.clear(); }

    std::uint8_t pilote(const char* nom, double t, TnumeroConstruction c = reelLibre) {
        return ajoute(f, TgenreObjet::reel, c, nom, {t, 0, 1, t});
    }
    std::uint8_t reel(const char* nom, std::uint8_t p) { return ajoute(f, TgenreObjet::reel, nombreExpression, nom, {0}, {p}); }
    std::uint8_t point(const char* nom, std::vector<std::uint8_t> parents) {
        return ajoute(f, TgenreObjet::point, pointDansRepere, nom, {0, 0, 0}, std::move(parents));
    }
    // A formula appended to n: a constant one has its value stored, as at creation.
    void formule(std::uint8_t n, int v, const std::string& texte) {
        if (ajouteFormuleTexte(f, n, texte)) ecritValeurs(f, n, v, {std::stod(texte)});
    }
    std::uint8_t lieu(std::uint8_t m, std::uint8_t d, const std::string& nombre, bool tests, int cellules = 200) {
        TnumeroPhrase erreur = 0;
        const std::uint8_t n = ajouteObjet(
            f, {TgenreObjet::courbe, lieuPoint, "l", {0, 0}, {m, d}, static_cast<std::uint16_t>(cellules)}, erreur);
        EXPECT_EQ(erreur, 0);
        if (tests) f.objets[n].style.motStyle |= masqueTestsJonction;
        formule(n, 1, nombre);
        return n;
    }
    void verifieRuns(std::uint8_t n, const std::vector<Tvecteur>& points, const std::vector<int>& debuts) {
        ASSERT_EQ(f.objets[n].indefini, 0) << f.objets[n].phraseErreur;
        ASSERT_EQ(valeurDe(f, n, 2), static_cast<double>(points.size()));
        for (std::size_t k = 0; k < points.size(); ++k) {
            const bool debut = std::find(debuts.begin(), debuts.end(), static_cast<int>(k)) != debuts.end();
            EXPECT_EQ(lisEchantillon(f, n, static_cast<int>(k)), attendu(f, debut ? 1 : 0, points[k])) << k;
        }
    }
};

// The objects between a driver and a traced point: those after the driver
// that depend on it and lead to the point, and none for an independent one.
TEST_F(Lieux, ObjetsEntrePiloteEtPoint) {
    const std::uint8_t d = pilote("d", 0);
    const std::uint8_t e = pilote("e", 0);
    const std::uint8_t a = reel("a", d);
    const std::uint8_t c = reel("c", d);  // follows d, leads nowhere
    const std::uint8_t m = point("M", {a, e});
    const std::uint8_t autre = point("P", {e});
    struct Cas {
        std::uint8_t pilote, point;
        bool independant;
        std::vector<std::uint8_t> liste;
    };
    const Cas cas[] = {{d, m, false, {a, m}}, {e, m, false, {m}}, {d, autre, true, {}},
                       {a, m, false, {m}},    {d, c, false, {c}}, {d, d, false, {}}};
    for (const Cas& k : cas) {
        bool independant = !k.independant;
        std::vector<std::uint8_t> liste{99};
        objetsEntrePiloteEtPoint(f, k.pilote, k.point, independant, liste);
        EXPECT_EQ(independant, k.independant) << int(k.pilote) << " " << int(k.point);
        EXPECT_EQ(liste, k.liste) << int(k.pilote) << " " << int(k.point);
    }
}

// A circle traced by a point whose driver runs over [0, 1], or over a turn
// for a point on a circle: the samples against the circle's points, all in
// one run; only the objects between the driver and the point are
// recomputed, and everything is left as before the sweep.
TEST_F(Lieux, CercleDecritParSonPilote) {
    for (const TnumeroConstruction c : {reelLibre, pointSurCercle}) {
        SCOPED_TRACE(int(c));
        Modele::trace = c == pointSurCercle ? +[](double u, double) { return Tvecteur{10 * std::cos(u), 10 * std::sin(u), 1}; }
                                            : +[](double u, double) {
                                                  const double a = 2 * std::numbers::pi * u;
                                                  return Tvecteur{10 * std::cos(a), 10 * std::sin(a), 1};
                                              };
        const std::uint8_t d = pilote("d", 0.3, c);
        const std::uint8_t e = pilote("e", 0);
        const std::uint8_t a = reel("a", d);
        reel("c", d);
        const std::uint8_t m = point("M", {a, e});
        for (const std::uint8_t o : {d, e, a, m}) Modele::recalcule(f, o);
        const std::vector<double> avant(f.valeurs.begin() + f.objets[m].debutValeurs,
                                        f.valeurs.begin() + f.objets[m].debutValeurs + 3);
        for (const bool tests : {true, false}) {
            const std::uint8_t n = lieu(m, d, "25", tests);
            Modele::recalcules.clear();
            calculeLieuPoint(f, n, Modele::recalcule);
            std::vector<Tvecteur> points;
            for (int k = 0; k < 25; ++k) {
                const double u = k / 24.0 * (c == pointSurCercle ? 2 * std::numbers::pi : 1.0);
                points.push_back(Modele::trace(u, 0));
            }
            verifieRuns(n, points, {0});
            // D, a and M at each sample and once more at the end.
            ASSERT_EQ(Modele::recalcules.size() % 3, 0u);
            for (std::size_t i = 0; i < Modele::recalcules.size(); i += 3)
                EXPECT_EQ((std::vector<std::uint8_t>(Modele::recalcules.begin() + i, Modele::recalcules.begin() + i + 3)),
                          (std::vector<std::uint8_t>{d, a, m}));
            EXPECT_EQ(valeurDe(f, d, 4), 0.3);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(valeurDe(f, m, k + 1), avant[static_cast<std::size_t>(k)]);
            EXPECT_EQ(f.balayageLieu, 0);
        }
    }
}

// A point leaving the bounds, or undefined, between samples: the locus is
// stored as separate runs, with or without joining tests.
TEST_F(Lieux, SortieDesBornesCoupeLesRuns) {
    Modele::trace = [](double u, double) {
        const double a = 2 * std::numbers::pi * u;
        return u > 0.705 && u < 0.745 ? Tvecteur{nan, 0, 0} : Tvecteur{60 * std::cos(a), 0, 0};
    };
    const std::uint8_t d = pilote("d", 0);
    const std::uint8_t m = point("M", {d});
    for (const bool tests : {true, false}) {
        const std::uint8_t n = lieu(m, d, "101", tests);
        calculeLieuPoint(f, n, Modele::recalcule);
        // Computed here: the samples within [-50, 50] and defined, a run
        // starting after each gap.
        std::vector<Tvecteur> points;
        std::vector<int> debuts;
        bool dansRun = false;
        for (int k = 0; k <= 100; ++k) {
            const Tvecteur p = Modele::trace(k / 100.0, 0);
            if (std::isnan(p.x) || std::fabs(p.x) > 50) {
                dansRun = false;
                continue;
            }
            if (!dansRun) debuts.push_back(static_cast<int>(points.size()));
            dansRun = true;
            points.push_back(p);
        }
        ASSERT_EQ(debuts.size(), 3u);
        verifieRuns(n, points, debuts);
    }
}

// With joining tests, a sample equal to the previous point is dropped and
// breaks the run (a curve keeps it); a driver that is a free integer joins
// its samples without tests, through any turn.
TEST_F(Lieux, EchantillonsEgauxEtPiloteEntier) {
    Modele::trace = [](double u, double) { return Tvecteur{10 * std::min(u, 0.5), 0, 0}; };
    const std::uint8_t d = pilote("d", 0);
    const std::uint8_t m = point("M", {d});
    const std::uint8_t n = lieu(m, d, "11", true);
    calculeLieuPoint(f, n, Modele::recalcule);
    // 0..0.5 joined; 0.6 equal to 0.5: dropped; then each equal sample,
    // with no direction known, stands alone.
    std::vector<Tvecteur> points;
    for (int k = 0; k <= 10; ++k)
        if (k != 6) points.push_back(Modele::trace(k / 10.0, 0));
    verifieRuns(n, points, {0, 6, 7, 8, 9});

    Modele::trace = [](double u, double) {
        const int k = static_cast<int>(std::lround(u * 10));
        return Tvecteur{static_cast<double>(k), k % 2 == 0 ? 0.0 : 5.0, 0};
    };
    for (const TnumeroConstruction c : {entierLibre, reelLibre}) {
        const std::uint8_t dz = pilote("z", 0, c);
        const std::uint8_t mz = point("Z", {dz});
        const std::uint8_t z = lieu(mz, dz, "11", true);
        calculeLieuPoint(f, z, Modele::recalcule);
        ASSERT_EQ(valeurDe(f, z, 2), 11);
        int debuts = 0;
        for (int k = 0; k < 11; ++k) debuts += lisEchantillon(f, z, k).debutTrait;
        if (c == entierLibre) EXPECT_EQ(debuts, 1);
        else EXPECT_GT(debuts, 1);
    }
}

// The number of points and a traced point undefined everywhere.
TEST_F(Lieux, NombreDePointsEtLieuSansPoint) {
    Modele::trace = [](double u, double) { return Tvecteur{u, 0, 0}; };
    const std::uint8_t d = pilote("d", 0);
    const std::uint8_t m = point("M", {d});
    struct Cas {
        const char* nombre;
        int cellules;
        TnumeroPhrase phrase;  // 0: accepted
    };
    const Cas cas[] = {{"1", 10, phraseNombrePointsLieu},    {"1001", 1000, phraseNombrePointsLieu},
                       {"2.5", 10, phraseNombrePointsLieu},  {"0", 10, phraseNombrePointsLieu},
                       {"20", 10, phraseNombrePointsLieu},   {"2", 10, 0},
                       {"1000", 1000, 0}};
    for (const Cas& c : cas) {
        const std::uint8_t n = lieu(m, d, c.nombre, true, c.cellules);
        calculeLieuPoint(f, n, Modele::recalcule);
        EXPECT_EQ(f.objets[n].indefini, c.phrase != 0 ? 1 : 0) << c.nombre;
        if (c.phrase != 0) {
            EXPECT_EQ(f.objets[n].phraseErreur, c.phrase) << c.nombre;
        } else {
            EXPECT_EQ(valeurDe(f, n, 2), std::stod(c.nombre)) << c.nombre;
        }
    }
    Modele::trace = [](double, double) { return Tvecteur{nan, 0, 0}; };
    const std::uint8_t n = lieu(m, d, "10", true);
    calculeLieuPoint(f, n, Modele::recalcule);
    EXPECT_EQ(f.objets[n].indefini, 1);
    EXPECT_EQ(f.objets[n].phraseErreur, phraseCourbeSansPoint);
}

// Through the evaluation entry: an undefined driver, an independent point,
// a wrong number, an undefined object of the number's formula, and a traced
// point undefined at the driver's position, which is swept all the same.
TEST_F(Lieux, PhrasesParLEntreeDuCalcul) {
    const std::uint8_t d = pilote("d", 0);
    formule(d, 2, "0");
    formule(d, 3, "1");
    const std::uint8_t m = point("M", {1});
    formule(m, 4, "1/(d-d)");
    formule(m, 5, "0");
    formule(m, 6, "0");
    const std::uint8_t libre = tests::ajoutePoint(f, "L", 1, 2, 3);
    const std::uint8_t k = ajoute(f, TgenreObjet::reel, nombreExpression, "k", {5});
    struct Cas {
        const char* nom;
        std::uint8_t trace;
        std::uint8_t piloteIndefini, pointIndefini, kIndefini;
        const char* nombre;
        TnumeroPhrase phrase;
    };
    const Cas cas[] = {
        {"driver undefined", m, 1, 1, 0, "10", phrasePiloteNonValide},
        {"independent point", libre, 0, 0, 0, "10", phraseLieuIndependant},
        {"point undefined where the driver stands", m, 0, 1, 0, "10", phraseCourbeSansPoint},
        {"number refused", m, 0, 1, 0, "1", phraseNombrePointsLieu},
        {"number of an undefined object", libre, 0, 0, 1, "k", phraseAntecedentNonValide},
    };
    for (const Cas& c : cas) {
        const std::uint8_t n = lieu(c.trace, d, c.nombre, false, 20);
        f.objets[d].indefini = c.piloteIndefini;
        f.objets[m].indefini = c.pointIndefini;
        f.objets[k].indefini = c.kIndefini;
        calculeObjet(f, n);
        EXPECT_EQ(f.objets[n].indefini, 1) << c.nom;
        EXPECT_EQ(f.objets[n].phraseErreur, c.phrase) << c.nom;
    }
    // Hidden: not swept, its points and count kept.
    f.objets[d].indefini = 0;
    const std::uint8_t n = lieu(libre, d, "10", false, 20);
    ecritValeurs(f, n, 2, {7});
    f.objets[n].style.motStyle |= masqueCache;
    calculeObjet(f, n);
    EXPECT_EQ(f.objets[n].indefini, 0);
    EXPECT_EQ(valeurDe(f, n, 2), 7);
}

// Seeded random circles of space traced by a point: every stored sample lies
// on its circle (within the integer scale's rounding), and a circle sampled
// finely enough is one run.
TEST_F(Lieux, CerclesAleatoires) {
    struct Cercle {
        Tvecteur centre, u, w, normale;
        double rayon = 0;
    };
    static Cercle cercle;
    Modele::trace = [](double t, double) {
        const double a = 2 * std::numbers::pi * t;
        const double cu = cercle.rayon * std::cos(a), cw = cercle.rayon * std::sin(a);
        return Tvecteur{cercle.centre.x + cu * cercle.u.x + cw * cercle.w.x,
                        cercle.centre.y + cu * cercle.u.y + cw * cercle.w.y,
                        cercle.centre.z + cu * cercle.u.z + cw * cercle.w.z};
    };
    std::mt19937 alea(20261215);
    std::uniform_real_distribution<double> coordonnee(-20, 20), rayon(1, 20);
    std::uniform_int_distribution<int> nombre(21, 300);
    const std::uint8_t d = pilote("d", 0);
    const std::uint8_t m = point("M", {d});
    const double tolerance = 1.0 / f.echelleEntiere;
    for (int essai = 0; essai < 20; ++essai) {
        // An orthonormal frame of the circle's plane, by Gram-Schmidt.
        Tvecteur n{coordonnee(alea), coordonnee(alea), coordonnee(alea)};
        Tvecteur e{1, 0, 0};
        const auto norme = [](const Tvecteur& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); };
        const auto scalaire = [](const Tvecteur& a, const Tvecteur& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
        const double ln = norme(n);
        n = {n.x / ln, n.y / ln, n.z / ln};
        if (std::fabs(n.x) > 0.9) e = {0, 1, 0};
        const double p = scalaire(e, n);
        Tvecteur u{e.x - p * n.x, e.y - p * n.y, e.z - p * n.z};
        const double lu = norme(u);
        u = {u.x / lu, u.y / lu, u.z / lu};
        cercle = {{coordonnee(alea), coordonnee(alea), coordonnee(alea)},
                  u,
                  volfig::produitVectoriel(n, u),
                  n,
                  rayon(alea)};
        const int echantillons = nombre(alea);
        const std::uint8_t l = lieu(m, d, std::to_string(echantillons), true, 300);
        calculeLieuPoint(f, l, Modele::recalcule);
        ASSERT_EQ(valeurDe(f, l, 2), echantillons) << essai;
        for (int k = 0; k < echantillons; ++k) {
            const TpointEchantillon e = lisEchantillon(f, l, k);
            const Tvecteur q{e.x / f.echelleEntiere - cercle.centre.x, e.y / f.echelleEntiere - cercle.centre.y,
                             e.z / f.echelleEntiere - cercle.centre.z};
            EXPECT_NEAR(norme(q), cercle.rayon, tolerance) << essai << " " << k;
            EXPECT_NEAR(scalaire(q, cercle.normale), 0, tolerance) << essai << " " << k;
            EXPECT_EQ(e.debutTrait, k == 0 ? 1 : 0) << essai << " " << k;
        }
    }
}

// ------------------------------------------------------- surface locus

struct LieuxSurface : Lieux {
    std::unique_ptr<TmaillageLieu> maillage = std::make_unique<TmaillageLieu>();
    void TearDown() override { libereTableMaillages(f); }
    std::uint8_t surface(std::uint8_t p, std::uint8_t q, std::uint8_t m, const std::string& nu, const std::string& nv) {
        const std::uint8_t n = ajoute(f, TgenreObjet::maillage, lieuSurface, "s", {0, 0}, {p, q, m});
        formule(n, 1, nu);
        formule(n, 2, nv);
        return n;
    }
};

// The grid of a point driven by two drivers, given in either order: its
// nodes against the point computed here, undefined nodes flagged; what
// follows the first driver only is recomputed once a row, what follows the
// second at each node; both drivers are left as they were.
TEST_F(LieuxSurface, GrilleDesDeuxPilotes) {
    Modele::trace = [](double u, double v) { return u + v > 1.5 ? Tvecteur{nan, 0, 0} : Tvecteur{u, v, u * v}; };
    const std::uint8_t p1 = pilote("p", 0.25);
    const std::uint8_t p2 = pilote("q", 0.5);
    const std::uint8_t a = reel("a", p1);
    const std::uint8_t b = reel("b", p2);
    const std::uint8_t m = point("M", {a, b});
    for (const bool echange : {false, true}) {
        SCOPED_TRACE(echange);
        const std::uint8_t n = echange ? surface(p2, p1, m, "3", "4") : surface(p1, p2, m, "4", "3");
        Modele::recalcules.clear();
        calculeLieuSurfaceDans(f, n, *maillage, Modele::recalcule);
        ASSERT_EQ(f.objets[n].indefini, 0) << f.objets[n].phraseErreur;
        const TmaillageLieu& g = *maillage;
        EXPECT_EQ(g.pilotesEchanges, echange ? 1 : 0);
        EXPECT_EQ(g.nu, 4);
        EXPECT_EQ(g.nv, 3);
        EXPECT_EQ(g.ligne, 0);
        EXPECT_EQ(g.pilote1, p1);
        EXPECT_EQ(g.compteurPoints, 13);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 3; ++j) {
                const std::size_t k = static_cast<std::size_t>(i * 3 + j);
                const Tvecteur p = Modele::trace(i / 3.0, j / 2.0);
                EXPECT_EQ(g.indefinis[k], std::isnan(p.x) ? 1 : 0) << k;
                if (std::isnan(p.x)) continue;
                EXPECT_FLOAT_EQ(g.x[k], static_cast<float>(p.x)) << k;
                EXPECT_FLOAT_EQ(g.y[k], static_cast<float>(p.y)) << k;
                EXPECT_FLOAT_EQ(g.z[k], static_cast<float>(p.z)) << k;
            }
        const auto fois = [&](std::uint8_t o) { return std::count(Modele::recalcules.begin(), Modele::recalcules.end(), o); };
        EXPECT_EQ(fois(p1), 5);
        EXPECT_EQ(fois(a), 5);
        EXPECT_EQ(fois(p2), 13);
        EXPECT_EQ(fois(b), 13);
        EXPECT_EQ(fois(m), 13);
        EXPECT_EQ(valeurDe(f, p1, 4), 0.25);
        EXPECT_EQ(valeurDe(f, p2, 4), 0.5);
        EXPECT_EQ(valeurDe(f, m, 3), 0.125);
        EXPECT_EQ(f.balayageLieu, 0);
    }
}

// Grid sizes: integers within 1e-6 in 1..10000, at most 10000 nodes and
// more than one; an undefined driver and an independent point.
TEST_F(LieuxSurface, TaillesEtPilotes) {
    Modele::trace = [](double u, double v) { return Tvecteur{u, v, 0}; };
    const std::uint8_t p1 = pilote("p", 0);
    const std::uint8_t p2 = pilote("q", 0);
    const std::uint8_t m = point("M", {p1, p2});
    const std::uint8_t seul = point("S", {p1});
    struct Cas {
        const char* nu;
        const char* nv;
        TnumeroPhrase phrase;
    };
    const Cas cas[] = {{"100", "100", 0},
                       {"100", "101", phraseNombrePointsLieu},
                       {"1", "1", phraseNombrePointsLieu},
                       {"2.0000001", "3", 0},
                       {"2.5", "3", phraseNombrePointsLieu},
                       {"0", "3", phraseNombrePointsLieu},
                       {"10001", "1", phraseNombrePointsLieu},
                       {"1", "50", 0}};
    for (const Cas& c : cas) {
        const std::uint8_t n = surface(p1, p2, m, c.nu, c.nv);
        calculeLieuSurfaceDans(f, n, *maillage, Modele::recalcule);
        EXPECT_EQ(f.objets[n].indefini, c.phrase != 0 ? 1 : 0) << c.nu << " x " << c.nv;
        if (c.phrase != 0) {
            EXPECT_EQ(f.objets[n].phraseErreur, c.phrase) << c.nu << " x " << c.nv;
        }
    }
    EXPECT_EQ(maillage->ligne, 1);
    EXPECT_EQ(maillage->nu, 1);
    EXPECT_EQ(maillage->nv, 50);

    const std::uint8_t independant = surface(p1, p2, seul, "3", "3");
    calculeLieuSurfaceDans(f, independant, *maillage, Modele::recalcule);
    EXPECT_EQ(f.objets[independant].phraseErreur, phraseLieuIndependant);

    // Through the evaluation entry, an undefined driver is told as such.
    const std::uint8_t n = surface(p1, p2, m, "3", "3");
    f.objets[n].emplacementAnnexe = creeMaillagePourObjet(f, lieuSurface);
    f.objets[p2].indefini = 1;
    f.objets[m].indefini = 1;
    calculeObjet(f, n);
    EXPECT_EQ(f.objets[n].phraseErreur, phrasePiloteNonValide);
    calculeLieuSurfaceDans(f, n, *maillage, Modele::recalcule);
    EXPECT_EQ(f.objets[n].phraseErreur, phrasePiloteNonValide);
}

}  // namespace
