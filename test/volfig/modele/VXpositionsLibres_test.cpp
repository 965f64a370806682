// Free objects placed from a wanted position: the table of edge cases
// (clamped and refused parameters, looped integers, poles), the refusals,
// and seeded round trips through each free construction's own point
// formula, written out here.
#include "volfig/modele/VXpositionsLibres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "test/volfig/modele/GeometrieEssai.h"
#include "volfig/modele/VXerreurs.h"

namespace {

using commun::TgenreObjet;
using tests::Hasard;
using tests::longueur;
using tests::produitScalaire;
using tests::produitVectoriel;
using volfig::Tvecteur;

constexpr double pi = std::numbers::pi;
// The one error expected for a position the object cannot take, for undefined objects and for
// degenerate supports. A non-free object gets a different error, tested apart.
constexpr commun::TnumeroPhrase refus = volfig::erreurAffectationImpossible;

struct Positions : ::testing::Test, tests::FigureGeometrie {
    // The parameters start at -7, a value no case expects as a real result, so an output still at
    // -7 proves that the call did not write it. Refusals must leave all three alone, and objects
    // with one parameter must leave t2 and t3 alone.
    struct Resultat {
        commun::TnumeroPhrase erreur = 0;
        double t1 = -7, t2 = -7, t3 = -7;
    };
    Resultat place(std::uint8_t n, const Tvecteur& p) {
        Resultat r;
        // The error goes in as well as out. It starts at 0 here because a stopping error already
        // held, such as 547 below, makes the call do nothing.
        volfig::positionSurObjet(*f, n, p.x, p.y, p.z, r.erreur, r.t1, r.t2, r.t3);
        return r;
    }
    // The default of 5 values serves the supports with one parameter, stored in slot 4.
    // Constructions 206 and 148 ask for 6 values for their second parameter, and construction 2
    // asks for 7.
    std::uint8_t libre(volfig::TnumeroConstruction c, std::vector<std::uint8_t> parents, int valeurs = 5) {
        return calcule(TgenreObjet::point, c, valeurs, std::move(parents));
    }
    // The bounds go in slots 1 and 2, and looping is bit 4 of the object's state bits.
    // Constructions 74 and 75 are unbounded: with bounds 0 and 0, -123.5 and 7 are still accepted.
    std::uint8_t nombre(volfig::TnumeroConstruction c, double basse, double haute, bool boucle = false) {
        const std::uint8_t n = tests::ajoute(*f, TgenreObjet::reel, c, "k", {0, basse, haute, 0, 1});
        volfig::fixeBitsEtat(f->objets[n], 1u << 4, boucle);
        return n;
    }
};

// borneZeroUn returns true for a refusal and corrects t in place. An overshoot of 5e-7 is pulled
// back to the bound, while one of 2e-6 or more is refused with t left as it was.
TEST(BorneZeroUn, BordsDeLIntervalle) {
    struct Cas {
        double t;
        bool refuse;
        double apres;
    };
    const Cas cas[] = {
        {1.0000005, false, 1}, {1.00001, true, 1.00001}, {-5e-7, false, 0}, {-2e-6, true, -2e-6},
        {0.25, false, 0.25},   {std::numeric_limits<double>::quiet_NaN(), true, 0},
    };
    for (const Cas& k : cas) {
        double t = k.t;
        EXPECT_EQ(volfig::borneZeroUn(t), k.refuse) << k.t;
        // NaN compares unequal to everything, itself included, so only its refusal can be checked;
        // the 0 in its row is unused.
        if (!std::isnan(k.t)) {
            EXPECT_EQ(t, k.apres) << k.t;
        }
    }
}

TEST_F(Positions, TableDesCasLimites) {
    const std::uint8_t a = point({}), b = point({2, 0, 0});
    // The support is 2 long, so parameters are half the abscissa: x = 2.000001 gives 1.0000005,
    // clamped to 1, and x = 2.00002 gives 1.00001, refused. On the ray only the lower end is
    // limited, so x = 200 gives 100.
    const std::uint8_t segment = libre(3, {a, b});
    const std::uint8_t demiDroite = libre(4, {a, b});
    // The parameter itself is rounded, not the position: 5.2 / 2 = 2.6 gives 3, and 5 / 2 = 2.5
    // goes to the even 2.
    const std::uint8_t entierSurDroite = libre(1, {a, b});
    // The position is rounded first, then turned into a fraction of the interval: 3.6 becomes 4,
    // hence 0.4. A loop over 0 to 10 has a period of 11, the count of its integers, so 12 wraps to
    // 1 (0.1) and -3 to 8 (0.8).
    const std::uint8_t entier = nombre(44, 0, 10), entierEnBoucle = nombre(44, 0, 10, true);
    // With bounds reversed the fraction still runs from the first bound to the second. The four
    // integers 2 to 5 loop, so 7 wraps to 3, and (3 - 5) / (2 - 5) = 2/3.
    const std::uint8_t entierRenverse = nombre(44, 5, 2, true);
    // An interval of zero length accepts only its single value, with parameter 0, so nothing is
    // divided by its length. A real loop has the length as period: in [1, 3], 4 wraps to 2 (0.5)
    // and -0.5 to 1.5 (0.25).
    const std::uint8_t reel = nombre(45, 2, 2), reelEnBoucle = nombre(45, 1, 3, true);
    const std::uint8_t reelLibre = nombre(74, 0, 0), entierLibre = nombre(75, 0, 0);
    const std::uint8_t espace = libre(132, {});
    const std::uint8_t sphere = this->sphere({1, 1, 1}, 2);
    // The two parameters are longitude and latitude in degrees. At the poles every longitude gives
    // the same point, and 0 is the one expected.
    const std::uint8_t surSphere = libre(206, {sphere}, 6);
    // The frame has origin (1, 0, 0) and three vectors of length 2. The position (4.2, -3, 0.9)
    // has coordinates 1.6, -1.5 and 0.45 in it, which round to 2, -2 and 0.
    const std::uint8_t repere = this->repere({1, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    const std::uint8_t surReseau = libre(2, {repere}, 7);
    struct Cas {
        const char* nom;
        std::uint8_t objet;
        Tvecteur position;
        commun::TnumeroPhrase erreur;
        double t1, t2 = -7, t3 = -7;
    };
    const Cas cas[] = {
        {"segment, parameter 1.0000005", segment, {2.000001, 0, 0}, 0, 1},
        {"segment, parameter 1.00001", segment, {2.00002, 0, 0}, refus, -7},
        {"segment, halfway", segment, {1, 0, 0}, 0, 0.5},
        {"segment, off its line", segment, {1, 0.1, 0}, refus, -7},
        {"ray, behind", demiDroite, {-1, 0, 0}, refus, -7},
        {"ray, just behind", demiDroite, {-1e-6, 0, 0}, 0, 0},
        {"ray, far ahead", demiDroite, {200, 0, 0}, 0, 100},
        {"integer abscissa", entierSurDroite, {5.2, 0, 0}, 0, 3},
        {"integer abscissa, half to even", entierSurDroite, {5, 0, 0}, 0, 2},
        {"integer in [0, 10], 12.4", entier, {12.4, 0, 0}, refus, -7},
        {"integer in [0, 10], 3.6", entier, {3.6, 0, 0}, 0, 0.4},
        {"integer in [0, 10] in a loop, 12.4", entierEnBoucle, {12.4, 0, 0}, 0, 0.1},
        {"integer in [0, 10] in a loop, -3", entierEnBoucle, {-3, 0, 0}, 0, 0.8},
        {"integer in [5, 2] in a loop, 7", entierRenverse, {7, 0, 0}, 0, 2.0 / 3},
        {"integer beyond 1e10", entierEnBoucle, {2e10, 0, 0}, refus, -7},
        {"real in [2, 2], 2", reel, {2, 0, 0}, 0, 0},
        {"real in [2, 2], 3", reel, {3, 0, 0}, refus, -7},
        {"real in [1, 3] in a loop, 4", reelEnBoucle, {4, 0, 0}, 0, 0.5},
        {"real in [1, 3] in a loop, -0.5", reelEnBoucle, {-0.5, 0, 0}, 0, 0.25},
        {"free real", reelLibre, {-123.5, 0, 0}, 0, -123.5},
        {"free integer", entierLibre, {7.4, 0, 0}, 0, 7},
        {"free integer past 2e9", entierLibre, {3e9, 0, 0}, refus, -7},
        {"point in space", espace, {1, 2, 3}, 0, 1, 2, 3},
        {"sphere, north pole", surSphere, {1, 1, 3}, 0, 0, 90},
        {"sphere, south pole", surSphere, {1, 1, -1}, 0, 0, -90},
        {"sphere, equator at -y", surSphere, {1, -1, 1}, 0, -90, 0},
        {"sphere, inside", surSphere, {1, 1, 2}, refus, -7},
        {"integer coordinates in a frame", surReseau, {4.2, -3, 0.9}, 0, 2, -2, 0},
        {"not a number", espace, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, refus, -7},
        {"infinite", reelLibre, {std::numeric_limits<double>::infinity(), 0, 0}, refus, -7},
    };
    // All three parameters are compared even for refusals, which checks that a refused position
    // leaves them at -7.
    for (const Cas& k : cas) {
        const Resultat r = place(k.objet, k.position);
        EXPECT_EQ(r.erreur, k.erreur) << k.nom;
        EXPECT_NEAR(r.t1, k.t1, 1e-9) << k.nom;
        EXPECT_NEAR(r.t2, k.t2, 1e-9) << k.nom;
        EXPECT_NEAR(r.t3, k.t3, 1e-9) << k.nom;
    }
}

TEST_F(Positions, ObjetsNonLibresEtIndefinis) {
    const std::uint8_t a = point({}), b = point({2, 0, 0});
    const std::uint8_t milieu = tests::ajoute(*f, TgenreObjet::point, 15, "M", {0, 0, 0}, {a, b});
    // The message for a non-free object names it, so its name must also reach argumentMessage1.
    EXPECT_EQ(place(milieu, {}).erreur, volfig::erreurObjetNonLibre);
    EXPECT_EQ(volfig::argumentMessage1, "M");
    const std::uint8_t segment = libre(3, {a, b});
    // The position is the middle of the segment, which would be accepted if the object were
    // defined; the flag alone causes the refusal.
    f->objets[segment].indefini = 1;
    EXPECT_EQ(place(segment, {1, 0, 0}).erreur, refus);
    // A support reduced to a point places nothing.
    f->objets[segment].indefini = 0;
    // Moving b onto a leaves the segment no length to divide by. Even the position of that single
    // point is refused, since no parameter can be derived from it.
    ecrit(b, 1, {});
    EXPECT_EQ(place(segment, {}).erreur, refus);
    // A stopping error already held: nothing is done.
    Resultat r;
    r.erreur = 547;
    volfig::positionSurObjet(*f, segment, 0, 0, 0, r.erreur, r.t1, r.t2, r.t3);
    EXPECT_EQ(r.erreur, 547);
    EXPECT_EQ(r.t1, -7);
}

// Seeded round trips: a parameter, the point it gives by the construction's
// own formula, and back.
TEST_F(Positions, AllerRetourSurLesSupports) {
    Hasard h(61);
    const std::uint8_t c = cercle({}, {0, 0, 1}, 1);
    const std::uint8_t surCercle = libre(6, {c});
    // The arc has no parents, so its values are written directly in the loop: centre from slot 1,
    // normal from 4, radius in 7, starting point from 8 and opening angle in 11.
    const std::uint8_t arc = calcule(TgenreObjet::arc, 153, 11, {});
    const std::uint8_t surArc = libre(7, {arc});
    const std::uint8_t s = sphere({}, 1);
    const std::uint8_t surSphere = libre(206, {s}, 6);
    const std::uint8_t d = droite({}, {1, 0, 0});
    const std::uint8_t surDroite = libre(5, {d, 0});
    // The objects are created once and rewritten on each turn. Object numbers are held in 8 bits,
    // so new objects for 200 turns would not fit.
    for (int i = 0; i < 200; ++i) {
        const Tvecteur centre = h.vecteur(5), n = h.unitaire();
        const double r = h.entre(0.2, 4);
        // Circle: centre + cos a U + sin a V, V = n x U.
        fixeCercle(c, centre, n, r);
        // Slot 8 of the circle holds the point where its angle is 0. The vector u to it already
        // carries the radius, and n is a unit vector, so v has the same length and the formula
        // needs no factor r.
        const Tvecteur u = lit(c, 8) - centre, v = produitVectoriel(n, u);
        // The angle stays 1e-3 away from ±pi, where rounding could bring it back with the other
        // sign, a full turn off.
        const double a = h.entre(-pi + 1e-3, pi - 1e-3);
        Resultat res = place(surCercle, centre + std::cos(a) * u + std::sin(a) * v);
        ASSERT_EQ(res.erreur, 0) << i;
        EXPECT_NEAR(res.t1, a, 1e-6) << i;
        // Arc: centre + cos(t A) U + sin(t A) (n x U) for t in [0, 1].
        const double ouverture = h.entre(0.1, 2 * pi - 0.1), t = h.entre(0, 1);
        ecrit(arc, 1, centre);
        ecrit(arc, 4, n);
        volfig::ecritValeur(*f, arc, 7, r);
        // The arc starts at the circle's own zero point, so the same u and v describe both.
        ecrit(arc, 8, lit(c, 8));
        volfig::ecritValeur(*f, arc, 11, ouverture);
        res = place(surArc, centre + std::cos(t * ouverture) * u + std::sin(t * ouverture) * v);
        ASSERT_EQ(res.erreur, 0) << i;
        EXPECT_NEAR(res.t1, t, 1e-6) << i;
        // Sphere: centre + R (cos l cos o, cos l sin o, sin l), in degrees.
        const double longitude = h.entre(-179, 179), latitude = h.entre(-89, 89);
        // The ranges of longitude and latitude stop a degree short of their ends: at ±180 the
        // longitude could come back with the other sign, and near a pole it is poorly determined.
        const double o = longitude * pi / 180, l = latitude * pi / 180;
        ecrit(s, 1, centre);
        volfig::ecritValeur(*f, s, 4, r);
        res = place(surSphere, centre + r * Tvecteur{std::cos(l) * std::cos(o), std::cos(l) * std::sin(o), std::sin(l)});
        ASSERT_EQ(res.erreur, 0) << i;
        EXPECT_NEAR(res.t1, longitude, 1e-5) << i;
        EXPECT_NEAR(res.t2, latitude, 1e-5) << i;
        // Line: origin + t direction.
        ecrit(d, 1, centre);
        ecrit(d, 4, n);
        const double x = h.entre(-10, 10);
        res = place(surDroite, centre + x * n);
        ASSERT_EQ(res.erreur, 0) << i;
        EXPECT_NEAR(res.t1, x, 1e-9) << i;
        // Off the supports.
        EXPECT_EQ(place(surCercle, centre + 1.001 * (std::cos(a) * u + std::sin(a) * v)).erreur, refus) << i;
        // This point has the right angle and distance from the axis but lies 1e-3 off the circle's
        // plane, so checking the angle or radius within the plane would not be enough.
        EXPECT_EQ(place(surCercle, centre + std::cos(a) * u + std::sin(a) * v + 1e-3 * n).erreur, refus) << i;
        EXPECT_EQ(place(surSphere, centre + 1.01 * r * n).erreur, refus) << i;
    }
    // Past the arc's end by more than the tolerance.
    fixeCercle(c, {}, {0, 0, 1}, 1);
    // A quarter arc from (1, 0, 0) to (0, 1, 0). Its end gives 1, while (-1, 0, 0), at angle pi,
    // would need parameter 2 and (0, -1, 0) a parameter of 3.
    ecrit(arc, 1, {});
    ecrit(arc, 4, {0, 0, 1});
    volfig::ecritValeur(*f, arc, 7, 1);
    ecrit(arc, 8, {1, 0, 0});
    volfig::ecritValeur(*f, arc, 11, pi / 2);
    EXPECT_NEAR(place(surArc, {0, 1, 0}).t1, 1, 1e-12);
    EXPECT_EQ(place(surArc, {-1, 0, 0}).erreur, refus);
    EXPECT_EQ(place(surArc, {0, -1, 0}).erreur, refus);
}

// A free point of a plane placed back through the same frame of the plane
// that pointDuPlanParCoordonnees uses to compute it.
TEST_F(Positions, AllerRetourDansUnPlan) {
    Hasard h(62);
    const std::uint8_t p0 = point({}), p1 = point({1, 0, 0}), p2 = point({0, 1, 0});
    const std::uint8_t quelconque = plan({0, 0, 1}, {});
    const std::uint8_t avecRepere = plan({0, 0, 1}, {}, 166);
    // One construction takes its frame from three different kinds of parents: three points, a
    // plane alone, or a plane that carries its own frame.
    const std::uint8_t parPoints = libre(148, {p0, p1, p2}, 6);
    const std::uint8_t parPlan = libre(148, {quelconque, 0, 0}, 6);
    const std::uint8_t parRepere = libre(148, {avecRepere, 0, 0}, 6);
    for (int i = 0; i < 200; ++i) {
        const Tvecteur a = h.vecteur(5), b = h.vecteur(5), c = h.vecteur(5), n = h.unitaire(), o = h.vecteur(5);
        // Twice the triangle's area must reach 0.5. With nearly aligned points the two directions
        // almost coincide, and coordinates recovered from them would lose their precision.
        if (longueur(produitVectoriel(b - a, c - a)) < 0.5) continue;
        ecrit(p0, 1, a);
        ecrit(p1, 1, b);
        ecrit(p2, 1, c);
        ecrit(quelconque, 1, n);
        // Slot 4 is the constant d of the equation n.x + d = 0, chosen so that the plane passes
        // through o.
        volfig::ecritValeur(*f, quelconque, 4, -produitScalaire(n, o));
        // The plane with a frame: normal, d, its two directions and origin.
        const Tvecteur e1 = h.travers(n), e2 = 1.5 * tests::unitaire(e1 + produitVectoriel(n, e1));
        ecrit(avecRepere, 1, n);
        volfig::ecritValeur(*f, avecRepere, 4, -produitScalaire(n, o));
        ecrit(avecRepere, 5, e1);
        // The second direction is neither of unit length nor perpendicular to the first, so plain
        // dot products with the two directions would not give back the coordinates.
        ecrit(avecRepere, 8, e2);
        ecrit(avecRepere, 11, o);
        for (auto x : {parPoints, parPlan, parRepere}) {
            const double u = h.entre(-3, 3), w = h.entre(-3, 3);
            volfig::ecritValeur(*f, x, 4, u);
            volfig::ecritValeur(*f, x, 5, w);
            // Writing u and w does not move the point. It must be recomputed before lit(x) is
            // read, or the round trip would start from the previous position.
            volfig::pointDuPlanParCoordonnees(*f, volfig::parent1(*f, x), volfig::parent2(*f, x),
                                              volfig::parent3(*f, x), x);
            const Resultat r = place(x, lit(x));
            ASSERT_EQ(r.erreur, 0) << i;
            EXPECT_NEAR(r.t1, u, 1e-7) << i;
            EXPECT_NEAR(r.t2, w, 1e-7) << i;
        }
        EXPECT_EQ(place(parPlan, o + 1e-3 * n).erreur, refus) << i;
    }
}

TEST_F(Positions, EntiersDUnIntervalle) {
    // nombre is the count of integers between the bounds and premier the lowest of them, even with
    // reversed bounds: {5, 2} holds 2, 3, 4 and 5, so 4 and 2.
    struct Cas {
        double basse, haute, nombre, premier;
    };
    const Cas cas[] = {
        {0, 10, 11, 0}, {0.5, 3.2, 3, 1}, {5, 2, 4, 2}, {0.3, 0.4, 0, 1}, {-2.5, -0.5, 2, -2}, {1 - 1e-11, 1, 1, 1},
    };
    for (const Cas& k : cas) {
        const std::uint8_t n = nombre(44, k.basse, k.haute);
        double premier = -99;
        EXPECT_EQ(volfig::nombreEntiersIntervalle(*f, n, premier), k.nombre) << k.basse << " " << k.haute;
        // An interval without integers, such as [0.3, 0.4], has no first one, so premier is not
        // checked there.
        if (k.nombre > 0) {
            EXPECT_EQ(premier, k.premier) << k.basse << " " << k.haute;
        }
    }
}

TEST_F(Positions, ContientAffichage) {
    EXPECT_FALSE(volfig::contientAffichage(*f));
    point({});
    // A figure with objects but no display among them must still answer false, so the test cannot
    // pass on a mere count of objects.
    EXPECT_FALSE(volfig::contientAffichage(*f));
    tests::ajoute(*f, TgenreObjet::affichage, 59, "a", {0, 0, 0, 0});
    EXPECT_TRUE(volfig::contientAffichage(*f));
}

}  // namespace
