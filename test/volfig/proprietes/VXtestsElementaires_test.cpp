// The elementary property tests of space figures, run once on the figure
// as it stands from an argument text: each kind on a case where it holds,
// one where it fails, and the undefined and degenerate cases that decide
// its answer.
#include "volfig/proprietes/VXtestsElementaires.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "test/volfig/langage/FiguresLuesEssai.h"
#include "volfig/proprietes/VXmoteurTests.h"
#include "volfig/proprietes/VXpredicatsTest.h"

namespace {

class TestsElementairesVX : public tests::FiguresTestsVX {
protected:
    void TearDown() override {
        volfig::fixeTolerance(0);
        FiguresTestsVX::TearDown();
    }
    static volfig::TresultatTest teste(volfig::TfigureVolfig& f, std::uint8_t genre, std::string_view texte,
                                       std::uint8_t tolerance = 0) {
        volfig::TdemandeTest d;
        d.figure = &f;
        d.genreTest = genre;
        d.tolerancePourcent = tolerance;
        d.texte = texte;
        volfig::TresultatTest r;
        volfig::testeImmediat(d, r);
        return r;
    }
    // Points on the x axis, one off it, a vertical pair, an undefined
    // point (the square root of -1), and lines, circle, arc, planes.
    volfig::TfigureVolfig& figure() {
        return lis(point("A", 0, 0, 0) + point("B", 1, 0, 0) + point("C", 2, 0, 0) + point("D", 3, 0, 0) +
                   point("E", 1, 1, 0) + point("F", 0, 0, 2) + point("G", 0, 1, 0) + point("H", 1, 0, 1) +
                   point("N", 0, 0, 0) + "q réel libre\r\nObjet libre q, paramètre: -1\r\n"
                   "U point de coordonnées (sqrt(q),0,0) dans le repère Rxyz\r\n"
                   "d droite (AB)\r\ne droite (EB)\r\nv droite (AF)\r\n"
                   "P plan (ABG)\r\nQ plan (ABF)\r\n"
                   "c cercle d'axe v passant par B\r\n"
                   "s sphère de centre A et de rayon 1 (unité de longueur Uxyz)\r\n"
                   "x réel libre\r\ny réel libre\r\nObjet libre x, paramètre: 2\r\nObjet libre y, paramètre: 2\r\n"
                   "z = sqrt(q)\r\n");
    }
};

TEST_F(TestsElementairesVX, PointsSurUneLigne) {
    volfig::TfigureVolfig& f = figure();
    struct Cas {
        std::uint8_t genre;
        const char* texte;
        std::uint8_t verifie, indetermine;
    };
    const Cas cas[] = {
        {1, "C;D;d", 1, 0},
        {13, "C;D;d", 0, 0},
        {1, "C;E;d", 0, 0},
        // Beyond B: on the line and the half-line, not on the segment.
        {1, "D;(AB)", 1, 0},
        {3, "D;[AB)", 1, 0},
        {2, "D;[AB]", 0, 0},
        {14, "D;[AB]", 1, 0},
        // The second of three points undefined: the answer on the others, undetermined.
        {1, "C;U;D;d", 1, 1},
        {6, "A;U;C;D", 1, 1},
        // A degenerate line is undetermined; all arguments undefined too.
        {1, "C;(AN)", 1, 1},
        {1, "U;d", 1, 1},
        // Points in a plane, on a circle, on a sphere.
        {11, "A;B;C;P", 1, 0},
        {11, "A;F;P", 0, 0},
        {21, "F;P", 1, 0},
        {4, "B;G;c", 1, 0},
        {4, "B;G;E;c", 0, 0},
        {16, "B;G;E;c", 1, 0},
        {12, "B;G;F;s", 0, 0},
        {12, "B;G;s", 1, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.genre) + " " + c.texte);
        const volfig::TresultatTest r = teste(f, c.genre, c.texte);
        EXPECT_EQ(r.argumentsLus, 1);
        EXPECT_EQ(r.verifie, c.verifie);
        EXPECT_EQ(r.indetermine, c.indetermine);
    }
}

TEST_F(TestsElementairesVX, AlignesAvecExtremitesConfondues) {
    // First and last points at one place: the base pair is formed again
    // from the next point, and the point between is tested against it.
    volfig::TfigureVolfig& f = lis(point("A", 0, 0, 0) + point("B", 1, 1, 1) + point("C", 2, 2, 2) +
                                   point("D", 0, 0, 0) + point("E", 1, 1, 0));
    EXPECT_EQ(teste(f, 6, "A;B;C;D").verifie, 1);
    EXPECT_EQ(teste(f, 6, "A;B;E;D").verifie, 0);
    EXPECT_EQ(teste(f, 18, "A;B;C;D").verifie, 0);
}

TEST_F(TestsElementairesVX, ArcParAngle) {
    // An arc of 1.5 rad about z from (1, 0, 0): points of its circle at 1
    // and 2 rad from its first end.
    const double a = 1.0, b = 2.0;
    volfig::TfigureVolfig& f = lis(point("O", 0, 0, 0) + point("Z", 0, 0, 1) + point("S", 1, 0, 0) +
                                   point("T", std::cos(1.5), std::sin(1.5), 0) +
                                   point("M", std::cos(a), std::sin(a), 0) + point("N", std::cos(b), std::sin(b), 0) +
                                   "r arc de cercle d'axe (OZ), d'origine S et d'extrémité T\r\n");
    ASSERT_NEAR(volfig::valeur11(f, numero(f, "r")), 1.5, 1e-6);
    EXPECT_EQ(teste(f, 5, "M;r").verifie, 1);
    EXPECT_EQ(teste(f, 5, "N;r").verifie, 0);
    EXPECT_EQ(teste(f, 17, "N;r").verifie, 1);
}

TEST_F(TestsElementairesVX, DroitesEtPlans) {
    volfig::TfigureVolfig& f = figure();
    struct Cas {
        std::uint8_t genre;
        const char* texte;
        std::uint8_t verifie;
    };
    const Cas cas[] = {
        // A single line: parallel to itself, not orthogonal to itself.
        {22, "d", 1},
        {23, "d", 0},
        {22, "d;(DC)", 1},
        {22, "d;e", 0},
        {32, "d;e", 1},
        {22, "d;(EG)", 1},
        {23, "d;v", 1},
        {23, "d;e", 1},
        {23, "d;(CE)", 0},
        {24, "d;(CD)", 1},
        {24, "d;e", 0},
        {25, "[AB);[AC)", 1},
        {25, "[AB);[CD)", 0},
        {25, "[CD);[DC)", 0},
        // The same ends in the opposite order.
        {26, "AB;BA", 1},
        {26, "AB;AC", 0},
        {27, "d;e;P", 1},
        {27, "v;P", 0},
        {28, "e;P", 1},
        {28, "(FH);P", 0},
        {29, "v;P", 1},
        {29, "d;P", 0},
        {31, "d;e", 1},
        {31, "v;(EH)", 0},
        {30, "d;v", 1},
        {30, "d;(CD)", 0},
        {42, "P;(BDE)", 1},
        {42, "P;Q", 0},
        {41, "P;(BAE)", 1},
        {41, "P;(ABF)", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.genre) + " " + c.texte);
        const volfig::TresultatTest r = teste(f, c.genre, c.texte);
        EXPECT_EQ(r.argumentsLus, 1);
        EXPECT_EQ(r.verifie, c.verifie);
    }
    // Two planes given by opposite equations: identical and parallel.
    volfig::TfigureVolfig& g = lis("R plan d'équation X+Y-1=0 dans le repère Rxyz\r\n"
                                   "S plan d'équation -X-Y+1=0 dans le repère Rxyz\r\n");
    EXPECT_EQ(teste(g, 41, "R;S").verifie, 1);
    EXPECT_EQ(teste(g, 42, "R;S").verifie, 1);
    // Kinds 24 and 41 name their first undefined line or plane; 42 does not.
    for (const auto& [genre, texte, numero] :
         {std::tuple{24, "d;(AU)", 2}, std::tuple{41, "(AUB);P", 1}, std::tuple{42, "(AUB);P", 0}}) {
        SCOPED_TRACE(texte);
        const volfig::TresultatTest r = teste(f, static_cast<std::uint8_t>(genre), texte);
        EXPECT_EQ(r.indetermine, 1);
        EXPECT_EQ(r.argumentSignale, numero != 0 ? 1 : 0);
        EXPECT_EQ(r.numeroArgument, numero);
    }
    // Kind 30 refuses more than two lines.
    EXPECT_EQ(teste(f, 30, "d;e;v").argumentsLus, 0);
}

TEST_F(TestsElementairesVX, NombresEtSuites) {
    volfig::TfigureVolfig& f = figure();
    struct Cas {
        std::uint8_t genre;
        const char* texte;
        std::uint8_t verifie, indetermine, numero;
    };
    const Cas cas[] = {
        {61, "x;2", 1, 0, 0},
        {61, "x;2.001", 0, 0, 0},
        {61, "z;x", 1, 1, 1},
        {61, "x;z", 1, 1, 2},
        {62, "x;y", 1, 0, 0},
        {63, "x;y", 1, 0, 0},
        {62, "3;x", 0, 0, 0},
        {63, "3;x", 1, 0, 0},
        // b undefined: a and c compared alone.
        {64, "1;z;3", 1, 1, 0},
        {64, "4;z;3", 0, 1, 0},
        {64, "1;x;3", 1, 0, 0},
        {64, "1;5;3", 0, 0, 0},
        // A literal is a number whatever its value: 255 is no undefined one.
        {61, "255;255", 1, 0, 0},
        {61, "x;255", 0, 0, 0},
        {62, "255;x", 0, 0, 0},
        {64, "300;255;400", 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.genre) + " " + c.texte);
        const volfig::TresultatTest r = teste(f, c.genre, c.texte);
        EXPECT_EQ(r.argumentsLus, 1);
        EXPECT_EQ(r.verifie, c.verifie);
        EXPECT_EQ(r.indetermine, c.indetermine);
        EXPECT_EQ(r.numeroArgument, c.numero);
    }
    // Eleven items are refused; a literal sample count above 500 too.
    EXPECT_EQ(teste(f, 7, "A;A;A;A;A;A;A;A;A;A;A").argumentsLus, 0);
    volfig::TfigureVolfig& g = lis("f fonction: x|->x*x\r\ng fonction: x|->x^2\r\nn réel libre\r\n"
                                   "Objet libre n, paramètre: 600\r\n");
    EXPECT_EQ(teste(g, 65, "f;g;0;1;600").argumentsLus, 0);
    EXPECT_EQ(teste(g, 65, "f;g;0;1;100").verifie, 1);
    for (const char* texte : {"f;g;0;255;100", "f;g;255;0;100", "f;g;0;1;255"}) {
        const volfig::TresultatTest r = teste(g, 65, texte);
        EXPECT_EQ(r.verifie, 1) << texte;
        EXPECT_EQ(r.numeroArgument, 0) << texte;
    }
    // From a numeric object, counts the sampling cannot use are reported as
    // an unusable parameter (255), 1 included.
    for (const char* valeur : {"600", "1"}) {
        g.valeurs[g.objets[numero(g, "n")].debutValeurs] = std::stod(valeur);
        const volfig::TresultatTest r = teste(g, 65, "f;g;0;1;n");
        EXPECT_EQ(r.numeroArgument, volfig::parametreInutilisable) << valeur;
        EXPECT_EQ(r.indetermine, 1) << valeur;
        EXPECT_EQ(r.verifie, 0) << valeur;
    }
}

TEST_F(TestsElementairesVX, SuitesSurDesIndices) {
    volfig::TfigureVolfig& f = lis("u suite définie à partir de 0 par u(n)=n*2\r\n"
                                   "v suite définie à partir de 0 par v(n)=v(n-1)+2 et le premier terme 0\r\n"
                                   "w suite définie à partir de 0 par w(n)=n*n\r\n");
    struct Cas {
        const char* texte;
        std::uint8_t verifie, indetermine, numero;
    };
    const Cas cas[] = {
        {"u;v;0;30", 1, 0, 0},
        {"u;w;0;5", 0, 0, 0},
        // Within 0.1 of an integer a bound is rounded; farther, or negative, it is refused.
        {"u;w;2.05;2", 1, 0, 0},
        {"u;w;2.2;2", 0, 1, volfig::parametreInutilisable},
        {"u;v;-1;3", 0, 1, volfig::parametreInutilisable},
        // A range of a sequence's whole reach is refused rather than walked.
        {"u;v;0;2000000", 0, 1, volfig::parametreInutilisable},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const volfig::TresultatTest r = teste(f, 66, c.texte);
        EXPECT_EQ(r.argumentsLus, 1);
        EXPECT_EQ(r.verifie, c.verifie);
        EXPECT_EQ(r.indetermine, c.indetermine);
        EXPECT_EQ(r.numeroArgument, c.numero);
    }
}

TEST_F(TestsElementairesVX, PointsConfondusEtListes) {
    volfig::TfigureVolfig& f = figure();
    EXPECT_EQ(teste(f, 7, "A;A").verifie, 1);
    EXPECT_EQ(teste(f, 7, "A;B").verifie, 0);
    EXPECT_EQ(teste(f, 19, "A;B").verifie, 1);
    // The last defined point alone: holds, even negated.
    EXPECT_EQ(teste(f, 19, "A;U").verifie, 1);
    const volfig::TresultatTest r = teste(f, 7, "A;U;A");
    EXPECT_EQ(r.verifie, 1);
    EXPECT_EQ(r.argumentSignale, 1);
    EXPECT_EQ(r.numeroArgument, 2);
    EXPECT_EQ(teste(f, 8, "A;B;A;B").verifie, 1);
    EXPECT_EQ(teste(f, 8, "A;B;B;A").verifie, 0);
    EXPECT_EQ(teste(f, 9, "B;A;C").verifie, 1);
    EXPECT_EQ(teste(f, 20, "A;B;C").verifie, 1);
    EXPECT_EQ(teste(f, 51, "s;s").verifie, 1);
    EXPECT_EQ(teste(f, 46, "c;c").verifie, 1);
}

TEST_F(TestsElementairesVX, Solides) {
    volfig::TfigureVolfig& f =
        lis(point("A", 0, 0, 0) + point("B", 2, 0, 0) + point("C", 0, 2, 0) + point("D", 0, 0, 2) +
            point("E", 2, 2, 0) + point("F", 0, 0, 3) +
            "T1 polyèdre convexe de sommets ABCD\r\nT2 polyèdre convexe de sommets DCBA\r\n"
            "T3 polyèdre convexe de sommets ABCF\r\n"
            "p1 polygone convexe de sommets ABC\r\np2 polygone convexe de sommets CBA\r\n"
            "p3 polygone convexe de sommets ABEC\r\np4 polygone convexe de sommets ABD\r\n"
            "c1 cylindre de rayon 1 et d'axe le segment [AD] (unité de longueur Uxyz)\r\n"
            "c2 cylindre de rayon 1 et d'axe le segment [DA] (unité de longueur Uxyz)\r\n"
            "c3 cylindre de rayon 2 et d'axe le segment [AD] (unité de longueur Uxyz)\r\n");
    struct Cas {
        std::uint8_t genre;
        const char* texte;
        std::uint8_t verifie;
    };
    const Cas cas[] = {
        {53, "T1;T2", 1}, {53, "T1;T3", 0}, {55, "p1;p2", 1}, {55, "p1;p3", 0}, {55, "p1;p4", 0},
        {56, "p1;p3", 1}, {56, "p3;p1", 0}, {56, "p4;p3", 0}, {52, "c1;c2", 1}, {52, "c1;c3", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.genre) + " " + c.texte);
        const volfig::TresultatTest r = teste(f, c.genre, c.texte);
        EXPECT_EQ(r.argumentsLus, 1);
        EXPECT_EQ(r.verifie, c.verifie);
        EXPECT_EQ(r.indetermine, 0);
    }
}

TEST_F(TestsElementairesVX, PositionDeLArgumentLePlusSignale) {
    EXPECT_EQ(volfig::positionArgumentIndefini({0, 3, 5}), 2);
    EXPECT_EQ(volfig::positionArgumentIndefini({0, 5, 3}), 1);
    EXPECT_EQ(volfig::positionArgumentIndefini({0, 4, 4}), 1);
    EXPECT_EQ(volfig::positionArgumentIndefini({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 10);
}

}  // namespace
