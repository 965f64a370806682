// Whole figure texts installed by the interpreter: the same figure written in
// French, English, German and Italian (test/fixtures/figures/familles-*.txt,
// written from each catalogue's templates by ecrit_fixtures.py), with objects
// of every family: points by coordinates, free, on a segment and on an arc,
// midpoints, centroid, intersections; segments, lines, rays, the
// perpendicular bisector, parallel and perpendicular lines; circles and an
// arc; a rotation, a point reflection, images of points and of a circle, a
// translation and an enlargement; a frame and a point in it; free reals,
// formulas, a length, an angle, an area, a distance; functions of one and two
// variables; an explicit and a recurrent sequence; displays; a graph, a
// parametric curve and a locus; a command; a prototype block and its call.
//
// Expected values are worked out by hand from the construction of the
// figure, with A(1,2), B(5,2), C(1,6), so ABC is right-angled at A:
//   I = (A+B)/2 = (3,2); G = (A+B+C)/3 = (7/3, 10/3);
//   m, the bisector of [AB], is x = 3; (BC) is x + y = 7; K = (3,4);
//   circumcircle k of ABC: centre the midpoint of the hypotenuse BC, (3,4),
//   radius |BC|/2 = sqrt(32)/2 = 2 sqrt(2); c: centre A, radius |AB| = 4;
//   r: rotation of 90 degrees about A: x' = -y + 3, y' = x + 1;
//   S: reflection in I: x' = -x + 6, y' = -y + 4, so F = S(C) = (5,-2) and
//   c2 = S(c) has centre (5,2) and radius 4;
//   T: C moved by the vector AB: (5,6); Z: B by the enlargement of centre A
//   and ratio -0.5: A - (B-A)/2 = (-1,2);
//   R: origin A, vectors AB/2 = (2,0) and i + j = (1,1); W of coordinates
//   (0.5,0.25) in R: (1,2) + 0.5 (2,0) + 0.25 (1,1) = (2.25,2.25);
//   l = |AB| = 4, angle BAC = 90 degrees, area of ABC = 4 * 4 / 2 = 8;
//   f(t) = t² - 1: f(3) = 8; g(a,b) = ab + 1: g(2,3) = 7;
//   u(n) = 2n + 1: u(4) = 9; w(n) = 2 w(n-1) + 1, w(0) = 1: 1, 3, 7, 15;
//   the prototype makes the midpoint of two points: K2 = (A+C)/2 = (1,4).
// Free objects keep the position creation gave them (the free-object
// parameter lines act through their handler, a unit above the
// interpreter), so what depends on them is checked by the relations that
// hold wherever they are: M on [AB], N on the arc of c from B to C, E = r(D),
// H the reflection of D in O = (3,4), L on the parallel x + y = 3 to (BC)
// through A and on the perpendicular to (BC) through D, y = 2x + 1,
// 0 <= n <= 10, dd = |Dx + Dy - 7| / sqrt(2), J the midpoint of C and M.
// The locus of J as M runs over [AB] from A to B is the segment from (1,4)
// to (3,4), sampled at 50 evenly spaced positions of M.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/TexteEssai.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

constexpr double precision = 1e-9;

struct CasLangue {
    const char* fichier;
    TcodeLangue langue;
    const char* commentaire;
};

const CasLangue langues[] = {
    {"familles-fr.txt", 1, "Une figure de chaque famille d'objets."},
    {"familles-en.txt", 2, "One figure of every object family."},
    {"familles-de.txt", 3, "Eine Figur jeder Objektfamilie."},
    // The Italian catalogue's own header, which no other catalogue holds.
    {"familles-it.txt", 4, "Una figura di ogni famiglia di oggetti."},
};

void PrintTo(const CasLangue& c, std::ostream* os) { *os << c.fichier; }

struct Attendu {
    const char* nom;
    TgenreObjet genre;
    std::vector<double> valeurs;  // empty: the value depends on a free object
};

using enum TgenreObjet;
const double racine2 = std::sqrt(2.0);
const Attendu attendus[] = {
    {"A", point, {1, 2}},
    {"B", point, {5, 2}},
    {"C", point, {1, 6}},
    {"D", point, {}},
    {"I", point, {3, 2}},
    {"G", point, {7.0 / 3, 10.0 / 3}},
    {"s", segment, {1, 2, 5, 2}},
    {"d", droite, {}},
    {"d2", droite, {}},
    {"m", droite, {}},
    {"K", point, {3, 4}},
    {"h", demiDroite, {}},
    {"p", droite, {}},
    {"q", droite, {}},
    {"L", point, {}},
    {"M", point, {}},
    {"c", cercle, {1, 2, 4}},
    {"k", cercle, {3, 4, 2 * racine2}},
    {"O", point, {3, 4}},
    {"ar", arc, {}},
    {"N", point, {}},
    {"r", transformation, {0, -1, 3, 1, 0, 1}},
    {"E", point, {}},
    {"S", transformation, {-1, 0, 6, 0, -1, 4}},
    {"F", point, {5, -2}},
    {"H", point, {}},
    {"c2", cercle, {5, 2, 4}},
    {"T", point, {5, 6}},
    {"Z", point, {-1, 2}},
    {"R", repere, {}},
    {"W", point, {2.25, 2.25}},
    {"x", reel, {}},
    {"n", reel, {}},
    {"y", reel, {}},
    {"l", reel, {4}},
    {"ang", reel, {90}},
    {"aire", reel, {8}},
    {"dd", reel, {}},
    {"f", fonction, {}},
    {"v", reel, {8}},
    {"g", fonction2Variables, {}},
    {"v2", reel, {7}},
    {"u", suite, {}},
    {"v3", reel, {9}},
    {"w", suite, {}},
    {"v4", reel, {15}},
    {"af", affichage, {}},
    {"tx", affichage, {}},
    {"cf", courbe, {}},
    {"cp", courbe, {}},
    {"J", point, {}},
    {"lj", courbe, {}},
    {"qt", commande, {}},
    {"K2", point, {1, 4}},
};

class FamillesTest : public ::testing::TestWithParam<CasLangue> {
protected:
    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();

    int numero(const char* nom) const { return chercheObjetParNomEcrit(*f, nom); }
    double v(const char* nom, int j) const { return valeurN(*f, numero(nom), j); }
    // Point (x, y) lies on line `nom` (a point of it and its direction).
    void surDroite(const char* nom, double x, double y) const {
        const double ux = x - v(nom, 1), uy = y - v(nom, 2);
        EXPECT_NEAR(ux * v(nom, 4) - uy * v(nom, 3), 0, precision) << "(" << x << "," << y << ") on " << nom;
    }
};

TEST_P(FamillesTest, InstalleEtDonneLesValeurs) {
    const CasLangue& cas = GetParam();
    const std::string texte = tests::litFixture(cas.fichier);
    ASSERT_FALSE(texte.empty()) << cas.fichier;

    ASSERT_EQ(tests::installeTexte(*f, texte), 0) << (ui.boites.empty() ? "" : ui.boites.front().texte);
    EXPECT_TRUE(ui.boites.empty()) << ui.boites.front().texte;
    EXPECT_EQ(langueCourante(), 1) << "the language of the text stays provisional";

    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.nom);
        const int n = numero(a.nom);
        ASSERT_GT(n, nombreObjetsPredefinis);
        const TobjetFlatfig& o = f->objets[static_cast<std::size_t>(n)];
        EXPECT_EQ(o.genre, a.genre);
        EXPECT_FALSE(o.indefini) << "reason " << o.erreur;
        for (std::size_t j = 0; j < a.valeurs.size(); ++j)
            EXPECT_NEAR(valeurN(*f, n, static_cast<int>(j + 1)), a.valeurs[j], precision) << "value " << j + 1;
    }

    // Lines through the points that define them.
    surDroite("d", 1, 2), surDroite("d", 1, 6);
    surDroite("d2", 5, 2), surDroite("d2", 1, 6);
    surDroite("m", 3, 0), surDroite("m", 3, 7);
    surDroite("h", 1, 2), surDroite("h", 5, 2);
    surDroite("p", 1, 2), surDroite("p", 3, 0);
    const double dx = v("D", 1), dy = v("D", 2);
    surDroite("q", dx, dy), surDroite("q", dx + 1, dy + 1);

    // What the free objects carry along.
    EXPECT_NEAR(v("M", 2), 2, precision);
    EXPECT_GE(v("M", 1), 1 - precision);
    EXPECT_LE(v("M", 1), 5 + precision);
    EXPECT_NEAR(std::hypot(v("N", 1) - 1, v("N", 2) - 2), 4, precision);
    EXPECT_GE(v("N", 1), 1 - precision);
    EXPECT_GE(v("N", 2), 2 - precision);
    EXPECT_NEAR(v("E", 1), 3 - dy, precision);
    EXPECT_NEAR(v("E", 2), dx + 1, precision);
    EXPECT_NEAR(v("H", 1), 6 - dx, precision);
    EXPECT_NEAR(v("H", 2), 8 - dy, precision);
    EXPECT_NEAR(v("L", 1) + v("L", 2), 3, precision);
    EXPECT_NEAR(v("L", 1) - dx, v("L", 2) - dy, precision);
    EXPECT_NEAR(v("y", 1), 2 * v("x", 1) + 1, precision);
    EXPECT_GE(v("n", 1), 0);
    EXPECT_LE(v("n", 1), 10);
    EXPECT_NEAR(v("dd", 1), std::fabs(dx + dy - 7) / racine2, precision);
    EXPECT_NEAR(v("J", 1), (1 + v("M", 1)) / 2, precision);
    EXPECT_NEAR(v("J", 2), 4, precision);

    // The locus of J while M runs over [AB]: 50 samples from (1,4) to (3,4),
    // stored in pixels to an eighth of a pixel.
    const int lieu = numero("lj");
    ASSERT_EQ(v("lj", 2), 50);
    const double tolerance = 0.13 / f->echelle;
    for (int i = 0; i < 50; ++i) {
        const TpointCourbe& p =
            f->tamponTravail[f->objets[static_cast<std::size_t>(lieu)].premiereCellule + static_cast<std::size_t>(i)];
        const double x = (positionX(p) - f->origineX) / f->echelle, y = (f->origineY - positionY(p)) / f->echelle;
        EXPECT_NEAR(x, 1 + 2.0 * i / 49, tolerance) << "sample " << i;
        EXPECT_NEAR(y, 4, tolerance) << "sample " << i;
    }

    // The prototype is kept; "%" lines are kept with the figure; the text
    // after the comment line is the comment.
    ASSERT_NE(prototypeDeFigure(*f, 1), nullptr);
    EXPECT_EQ(prototypeDeFigure(*f, 1)->titre.texte(), "Centre");
    EXPECT_EQ(prototypeDeFigure(*f, 2), nullptr);
    EXPECT_EQ(f->lignesConservees,
              "\r\n% points\r\n% lines, segments, rays\r\n% circles and arcs\r\n% transformations and images"
              "\r\n% frames\r\n% numbers\r\n% functions and sequences\r\n% displays\r\n% curves and loci"
              "\r\n% commands\r\n% prototype call");
    EXPECT_EQ(f->texteCommentaire, cas.commentaire);
}

INSTANTIATE_TEST_SUITE_P(Langues, FamillesTest, ::testing::ValuesIn(langues),
                         [](const auto& info) { return std::string(info.param.fichier).substr(9, 2); });

}  // namespace
}  // namespace flatfig
