// Parameters that bring a free object to a wanted place or value, on a figure
// built by hand. Every expected parameter is worked out by hand in the row's
// comment from the fixture's values.
#include "flatfig/langage/FXparametresObjetLibre.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/modele/FXconstructions.h"
#include "test/support/FigureALaMain.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
namespace k = constructions;
constexpr double pi = std::numbers::pi;
constexpr double precision = 1e-12;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr TnumeroPhrase nonLibre = erreurObjetNonLibre;
constexpr TnumeroPhrase impossible = erreurAffectationImpossible;

struct Cas {
    int* objet;  // member of the fixture, read once it exists
    double x, y;
    TnumeroPhrase erreur;
    double p1, p2;
};

// A parameter that the row does not write.
constexpr double sans = -99;

class ParametresTest : public ::testing::Test {
protected:
    // Each row's error and parameters, to the precision given.
    void verifie(const std::vector<Cas>& cas, double precisionParametres) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(::testing::Message() << "object " << *c.objet << " at (" << c.x << ", " << c.y << ")");
            double p1 = sans, p2 = sans;
            TnumeroPhrase erreur = 0;
            calculeParametresObjetLibre(*m.f, *c.objet, p1, erreur, p2, c.y, c.x);
            EXPECT_EQ(erreur, c.erreur);
            EXPECT_NEAR(p1, c.p1, precisionParametres);
            EXPECT_NEAR(p2, c.p2, precisionParametres);
        }
    }
    // Object a gets a name, so that "#1" can be checked.
    int nomme(int a, const std::string& nom) {
        TobjetFlatfig& o = m.f->objets[a];
        o.positionNom = static_cast<std::uint16_t>(m.f->texteNoms.size() + 1);
        o.longueurNom = static_cast<std::uint8_t>(nom.size());
        m.f->texteNoms += nom;
        return a;
    }
    int libre(G genre, TnumeroConstruction c, std::vector<int> parents, std::vector<double> valeurs, const std::string& nom,
              bool cyclique = false) {
        const int a = nomme(m.ajoute(genre, std::move(valeurs), std::move(parents), c), nom);
        if (cyclique) m.f->objets[a].etat |= etatModeAlternatif;
        return a;
    }

    FigureALaMain m;
    // Two points on the x axis, a point off it, and the same place twice.
    int A = nomme(m.point(0, 0), "A");
    int B = nomme(m.point(1, 0), "B");
    int E = nomme(m.point(2, 1), "E");
    int V = nomme(m.point(0, 2), "V");
    int A2 = nomme(m.point(0, 0), "A2");
    // Frame rectangle from (1, 2) to (5, 4): width 4, height 2.
    int cadre = nomme(m.ajoute(G::aucun, {1, 2, 5, 4}), "cad");
    int cadrePlat = nomme(m.ajoute(G::aucun, {1, 2, 1, 4}), "cp");
    // A system of origin (1, 1) with axes (2, 0) and (0, 1).
    int repere = nomme(m.ajoute(G::repere, {1, 1, 2, 0, 0, 1, 0, 0, 0, 0}), "R");
    int cercle = nomme(m.cercle(1, 1, 2), "c");
    int cercleNul = nomme(m.cercle(0, 0, 0), "c0");
    // Arcs of the unit circle: 30 to 120 degrees, 300 through 0 to 60, and one of no length.
    int arc = nomme(m.ajoute(G::arc, {0, 0, 1, 30, 120}), "ar");
    int arcTour = nomme(m.ajoute(G::arc, {0, 0, 1, 300, 60}), "at");
    int arcNul = nomme(m.ajoute(G::arc, {0, 0, 1, 45, 45}), "an");
};

TEST_F(ParametresTest, PointsLibres) {
    int libre132 = libre(G::point, k::pointLibre, {}, {0, 0}, "P");
    int dansCadre = libre(G::point, k::pointLibreDansCadre, {cadre}, {0, 0, 0, 0}, "Q");
    int dansCadrePlat = libre(G::point, k::pointLibreDansCadre, {cadrePlat}, {0, 0, 0, 0}, "Q2");
    int entiersVovi = libre(G::point, k::pointLibreCoordonneesEntieres, {objetRepere}, {0, 0, 0, 0}, "N");
    int entiersR = libre(G::point, k::pointLibreCoordonneesEntieres, {repere}, {0, 0, 0, 0}, "N2");
    const std::vector<Cas> cas = {
        {&libre132, 3.5, -2, 0, 3.5, -2},
        {&libre132, nan, 0, impossible, sans, sans},
        // (x - 1) / 4 and (y - 2) / 2
        {&dansCadre, 2, 3, 0, 0.25, 0.5},
        {&dansCadre, 5, 4, 0, 1, 1},
        {&dansCadre, 5 + 2e-6, 2, 0, 1, 0},        // 1.0000005 is still inside
        {&dansCadre, 6, 3, impossible, 1.25, sans},  // the refused first is left unclamped
        {&dansCadre, 3, 5, impossible, 0.5, 1.5},
        {&dansCadrePlat, 1, 3, impossible, sans, sans},
        // in Vovi: rounded, a half accepted (to even)
        {&entiersVovi, 2.4, 3.6, 0, 2, 4},
        {&entiersVovi, 2.5, 3, 0, 2, 3},
        {&entiersVovi, 3e6, 0, impossible, 1048320, sans},  // beyond the pixel clamp
        // in R: ((x - 1) / 2, y - 1)
        {&entiersR, 5, 3, 0, 2, 2},
        {&entiersR, 4, 3.2, 0, 2, 2},  // 1.5 rounds to even
    };
    verifie(cas, precision);
}

TEST_F(ParametresTest, PointsSurObjets) {
    int surDroite = libre(G::point, k::pointLibreSurDroite, {A, E}, {0, 0, 0, 0}, "M1");
    int surVerticale = libre(G::point, k::pointLibreSurDroite, {A, V}, {0, 0, 0, 0}, "M2");
    int surSegment = libre(G::point, k::pointLibreSurSegment, {A, B}, {0, 0, 0, 0}, "M3");
    int surDemiDroite = libre(G::point, k::pointLibreSurDemiDroite, {A, B}, {0, 0, 0, 0}, "M4");
    int abscisseEntiere = libre(G::point, k::pointAbscisseEntiere, {A, E}, {0, 0, 0, 0}, "M5");
    int surConfondus = libre(G::point, k::pointLibreSurDroite, {A, A2}, {0, 0, 0, 0}, "M6");
    int surCercle = libre(G::point, k::pointLibreSurCercle, {cercle}, {0, 0, 0, 0}, "M7");
    int surCercleNul = libre(G::point, k::pointLibreSurCercle, {cercleNul}, {0, 0, 0, 0}, "M8");
    int surArc = libre(G::point, k::pointLibreSurArc, {arc}, {0, 0, 0, 0}, "M9");
    int surArcTour = libre(G::point, k::pointLibreSurArc, {arcTour}, {0, 0, 0, 0}, "M10");
    int surArcNul = libre(G::point, k::pointLibreSurArc, {arcNul}, {0, 0, 0, 0}, "M11");
    auto surUnite = [](double degres, double& x, double& y) {
        x = std::cos(degres * pi / 180);
        y = std::sin(degres * pi / 180);
    };
    double x75, y75, x0, y0, x200, y200;
    surUnite(75, x75, y75);
    surUnite(0, x0, y0);
    surUnite(200, x200, y200);
    const std::vector<Cas> cas = {
        // line A + t (2, 1): t = x / 2
        {&surDroite, 4, 2, 0, 2, sans},
        {&surDroite, -1, -0.5, 0, -0.5, sans},
        {&surDroite, 1, 1, impossible, sans, sans},  // off the line
        // vertical direction (0, 2): t = y / 2
        {&surVerticale, 0, 3, 0, 1.5, sans},
        {&surConfondus, 0, 0, impossible, sans, sans},
        // segment [A B] of length 1: t = x, 1e-7 beyond accepted at 1
        {&surSegment, 0.25, 0, 0, 0.25, sans},
        {&surSegment, 1 + 1e-7, 0, 0, 1, sans},
        {&surSegment, -1e-7, 0, 0, 0, sans},
        {&surSegment, 1.01, 0, impossible, 1.01, sans},
        // ray from A: slightly behind its origin is its origin
        {&surDemiDroite, 3, 0, 0, 3, sans},
        {&surDemiDroite, -5e-7, 0, 0, 0, sans},
        {&surDemiDroite, -1e-5, 0, impossible, -1e-5, sans},
        // integer abscissa on A + t (2, 1): t rounded, halves to even
        {&abscisseEntiere, 4, 2, 0, 2, sans},
        {&abscisseEntiere, 2.2, 1.1, 0, 1, sans},
        {&abscisseEntiere, 3, 1.5, 0, 2, sans},
        // circle of centre (1, 1), radius 2: the angle in radians
        {&surCercle, 1, 3, 0, pi / 2, sans},
        {&surCercle, 1, -1, 0, -pi / 2, sans},
        {&surCercle, -1, 1, 0, pi, sans},
        {&surCercle, 3, 1, 0, 0, sans},
        {&surCercle, 3 + 1e-9, 1, impossible, sans, sans},  // absolute 1e-10 on the radius
        // radius zero: the centre has every angle and takes 0
        {&surCercleNul, 0, 0, 0, 0, sans},
        {&surCercleNul, 1e-9, 0, impossible, sans, sans},
        // arc 30..120 degrees: (theta - 30) / 90
        {&surArc, x75, y75, 0, 0.5, sans},
        {&surArc, x200, y200, impossible, 170.0 / 90, sans},
        {&surArc, 1.1 * x75, 1.1 * y75, impossible, sans, sans},
        // arc 300..420: 0 degrees counts as 360, (360 - 300) / 120
        {&surArcTour, x0, y0, 0, 0.5, sans},
        {&surArcNul, x0, y0, impossible, sans, sans},
    };
    verifie(cas, 1e-9);
}

TEST_F(ParametresTest, Variables) {
    // Values: current, lo, hi, parameter, step.
    int reel = libre(G::reel, k::reelLibre, {}, {0}, "a");
    int entier = libre(G::reel, k::entierLibre, {}, {0}, "b");
    int reel26 = libre(G::reel, k::reelLibreIntervalle, {}, {0, 2, 6, 0, 0.1}, "r");
    int reelCyclique = libre(G::reel, k::reelLibreIntervalle, {}, {0, 0, 1, 0, 0.1}, "rc", true);
    int reelNul = libre(G::reel, k::reelLibreIntervalle, {}, {0, 2, 2, 0, 0.1}, "r0");
    int entier09 = libre(G::reel, k::entierLibreIntervalle, {}, {0, 0, 9, 0, 1}, "n", true);
    int entier09Borne = libre(G::reel, k::entierLibreIntervalle, {}, {0, 0, 9, 0, 1}, "nb");
    int entierDemis = libre(G::reel, k::entierLibreIntervalle, {}, {0, 0.5, 9.5, 0, 1}, "nd", true);
    int entierVide = libre(G::reel, k::entierLibreIntervalle, {}, {0, 0.2, 0.8, 0, 1}, "nv", true);
    const std::vector<Cas> cas = {
        {&reel, -3.25, 0, 0, -3.25, sans},
        {&reel, std::numeric_limits<double>::infinity(), 0, impossible, sans, sans},
        {&reel, nan, 0, impossible, sans, sans},
        // what the figure text writes back: below 1e80, above -1e79
        {&reel, 9e79, 0, 0, 9e79, sans},
        {&reel, 1e80, 0, impossible, sans, sans},
        {&reel, -9e78, 0, 0, -9e78, sans},
        {&reel, -1e79, 0, impossible, sans, sans},
        {&entier, 2.4, 0, 0, 2, sans},
        {&entier, -7.6, 0, 0, -8, sans},
        {&entier, 1e19, 0, impossible, sans, sans},
        // (x - 2) / 4
        {&reel26, 3, 0, 0, 0.25, sans},
        {&reel26, 6.000001, 0, 0, 1, sans},
        {&reel26, 7, 0, impossible, 1.25, sans},
        // cyclic [0, 1]: the fraction of a turn
        {&reelCyclique, -0.25, 0, 0, 0.75, sans},
        {&reelCyclique, 2.5, 0, 0, 0.5, sans},
        {&reelCyclique, 3, 0, 0, 0, sans},
        // no width: only the upper bound
        {&reelNul, 2, 0, 0, 0, sans},
        {&reelNul, 2.1, 0, impossible, sans, sans},
        // cyclic integers 0..9: 12 is 2, -1 is 9, -10 is 0; k / 9
        {&entier09, 3.4, 0, 0, 3.0 / 9, sans},
        {&entier09, 12, 0, 0, 2.0 / 9, sans},
        {&entier09, -1, 0, 0, 1, sans},
        {&entier09, -10, 0, 0, 0, sans},
        {&entier09, 1e19, 0, impossible, sans, sans},
        {&entier09Borne, 12, 0, impossible, 12.0 / 9, sans},
        {&entier09Borne, 3.5, 0, 0, 4.0 / 9, sans},  // halves to even
        // [0.5, 9.5] holds 1..9: 12 is 3, (3 - 0.5) / 9
        {&entierDemis, 12, 0, 0, 2.5 / 9, sans},
        // [0.2, 0.8] holds no integer
        {&entierVide, 5, 0, impossible, (5 - 0.2) / 0.6, sans},
    };
    verifie(cas, precision);
}

TEST_F(ParametresTest, ObjetsRefusesEtNomCite) {
    int milieu = libre(G::point, 15, {A, B}, {0.5, 0}, "I");
    int indefini = libre(G::point, k::pointLibre, {}, {0, 0}, "U");
    m.f->objets[indefini].indefini = true;
    struct Refus {
        int objet;
        TnumeroPhrase erreur;
        std::string cite;
    };
    for (const Refus& r : {Refus{milieu, nonLibre, "I"}, Refus{indefini, impossible, "U"}, Refus{0, nonLibre, ""},
                           Refus{m.f->nombreObjets + 1, nonLibre, ""}}) {
        argumentMessage1 = "avant";
        double p1 = 0, p2 = 0;
        TnumeroPhrase erreur = 0;
        calculeParametresObjetLibre(*m.f, r.objet, p1, erreur, p2, 0, 0);
        EXPECT_EQ(erreur, r.erreur) << r.cite;
        EXPECT_EQ(argumentMessage1.texte(), r.cite);
    }
}

TEST(RameneEntreZeroEtUn, BornesEtTolerance) {
    struct Ligne {
        double t;
        bool refuse;
        double apres;
    };
    for (const Ligne& l : {Ligne{0.5, false, 0.5}, Ligne{-1e-6, false, 0}, Ligne{-2e-6, true, -2e-6},
                           Ligne{1.000001, false, 1}, Ligne{1.000002, true, 1.000002}, Ligne{1, false, 1}}) {
        double t = l.t;
        EXPECT_EQ(rameneEntreZeroEtUn(t), l.refuse) << l.t;
        EXPECT_EQ(t, l.apres) << l.t;
    }
    double t = nan;
    EXPECT_TRUE(rameneEntreZeroEtUn(t));
}

TEST_F(ParametresTest, EntiersDUnIntervalle) {
    struct Ligne {
        double lo, hi;
        std::int64_t nombre, premier;
    };
    // Bounds in either order; a bound within 1e-10 of an integer counts it.
    for (const Ligne& l : {Ligne{0, 9, 10, 0}, Ligne{9, 0, 10, 0}, Ligne{0.5, 9.5, 9, 1}, Ligne{-2.3, 1.7, 4, -2},
                           Ligne{1 + 1e-11, 3 - 1e-11, 3, 1}, Ligne{0.2, 0.8, 0, 1}}) {
        const int n = m.ajoute(G::reel, {0, l.lo, l.hi, 0, 1}, {}, k::entierLibreIntervalle);
        std::int64_t premier = -99;
        EXPECT_EQ(nombreEntiersIntervalle(*m.f, n, premier), l.nombre) << l.lo << ".." << l.hi;
        EXPECT_EQ(premier, l.premier) << l.lo << ".." << l.hi;
    }
}

}  // namespace
}  // namespace flatfig
