// Recomputing a space figure: a failure travels down the dependency order in
// one pass while independent objects stay defined; a change recomputes
// exactly the objects that depend on it; and on seeded random chains of
// constructions, recomputing after a move gives what a fresh evaluation of
// the whole figure gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "test/volfig/modele/FigureAutresEssai.h"
#include "volfig/modele/VXcalculObjet.h"

namespace {

using namespace tests;
using u8 = std::uint8_t;

struct Recalcul : FigureAutres {
    u8 libre(double x, double y, double z) { return objet(132, {}, {}, {x, y, z, 0.1}); }
    void calculeTout(volfig::TfigureVolfig& g) {
        for (int a = volfig::premierObjetUtilisateur; a <= g.nombreObjets; ++a)
            volfig::calculeObjet(g, static_cast<u8>(a));
    }
    commun::TensembleObjets ensemble(std::initializer_list<u8> objets) {
        commun::TensembleObjets e;
        for (u8 a : objets) e.set(a);
        return e;
    }
};

// The first user object fails (a homothety of ratio 0): its dependants,
// direct or not, report 421 in the same pass; the others stay defined.
TEST_F(Recalcul, EchecPropageEnUnePasse) {
    const u8 o = 7;  // the built-in origin
    const u8 h = objet(27, {o, o}, {"0"});
    const u8 a = libre(1, 0, 0);
    const u8 m = objet(15, {h, a});
    const u8 b = libre(0, 2, 0);
    const u8 n = objet(15, {a, b});
    const u8 s = objet(26, {m, n});
    commun::TensembleObjets recalcules;
    volfig::recalculeDependants(fig, ensemble({h, a, b}), recalcules);
    EXPECT_EQ(fig.objets[h].phraseErreur, 423);
    for (u8 d : {m, s}) {
        EXPECT_EQ(fig.objets[d].indefini, 1);
        EXPECT_EQ(fig.objets[d].phraseErreur, 421);
    }
    EXPECT_EQ(fig.objets[n].indefini, 0);
    EXPECT_EQ(v(n, 2), 1);
}

// Moving a point recomputes it and what depends on it, nothing else.
TEST_F(Recalcul, ExactementLesDependants) {
    const u8 a = libre(0, 0, 0), b = libre(2, 0, 0), c = libre(0, 4, 0);
    const u8 ab = objet(15, {a, b});
    const u8 bc = objet(15, {b, c});
    const u8 g = objet(16, {ab, bc, c});
    const u8 image = objet(26, {ab, a});
    calculeTout(fig);
    fixe(a, 1, 2);
    commun::TensembleObjets recalcules;
    volfig::recalculeDependants(fig, ensemble({a}), recalcules);
    EXPECT_EQ(recalcules, ensemble({a, ab, g, image}));
    EXPECT_EQ(v(ab, 1), 2);
    EXPECT_EQ(v(image, 1), 2) << "the symmetric of A about the midpoint of AB, A and B now equal";
    EXPECT_EQ(v(bc, 2), 2) << "left as it was";
}

// Seeded random chains of point constructions: after moving some free
// points, the recompute of their dependants equals a fresh evaluation of
// the whole figure, object by object (values and undefined flags).
TEST_F(Recalcul, ApresDeplacementCommeToutRecalculer) {
    std::mt19937 hasard(20261215);
    std::uniform_real_distribution<double> coordonnee(-5, 5);
    for (int essai = 0; essai < 20; ++essai) {
        volfig::libereTableSolides(fig);
        fig = volfig::TfigureVolfig{};
        volfig::placeObjetsDeBase(fig);
        volfig::creeTableSolides(fig);
        std::vector<u8> points, libres;
        for (int k = 0; k < 4; ++k) {
            libres.push_back(libre(coordonnee(hasard), coordonnee(hasard), coordonnee(hasard)));
            points.push_back(libres.back());
        }
        const auto unPoint = [&] { return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(hasard)]; };
        while (fig.nombreObjets < 120) {
            const u8 p = unPoint(), q = unPoint(), r = unPoint();
            switch (std::uniform_int_distribution<int>(0, 4)(hasard)) {
                case 0: points.push_back(objet(15, {p, q})); break;
                case 1: points.push_back(objet(26, {p, q})); break;
                case 2: points.push_back(objet(105, {p, q, r})); break;
                case 3: points.push_back(objet(16, {p, q, r})); break;
                default: points.push_back(objet(27, {p, q}, {"0.5"})); break;
            }
        }
        calculeTout(fig);
        commun::TensembleObjets deplaces;
        for (u8 a : libres)
            if (hasard() % 2 == 0) {
                fixe(a, 1, coordonnee(hasard));
                deplaces.set(a);
            }
        commun::TensembleObjets recalcules;
        volfig::recalculeDependants(fig, deplaces, recalcules);
        auto frais = std::make_unique<volfig::TfigureVolfig>(fig);
        calculeTout(*frais);
        for (int a = volfig::premierObjetUtilisateur; a <= fig.nombreObjets; ++a) {
            const auto n = static_cast<u8>(a);
            ASSERT_EQ(fig.objets[n].indefini, frais->objets[n].indefini) << "trial " << essai << ", object " << a;
            for (int k = 1; k <= fig.objets[n].nombreValeurs; ++k)
                ASSERT_EQ(v(n, k), volfig::valeur(*frais, n, k)) << "trial " << essai << ", object " << a;
        }
    }
}

}  // namespace
