// Loci and objects made by prototypes, on figures built from definition
// texts: sampled points checked against coordinates worked out by hand, the
// strokes of the continuity analysis, the reasons of an undefined locus, the
// state the pilot is left in, and prototypes whose record and private figure
// are built here as the block reader would build them.
#include "flatfig/modele/FXcalculLieux.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "flatfig/langage/FXmodele.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "test/support/FigureParLignes.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

constexpr double precision = 1e-12;

struct PointLu {
    double x, y;
    bool rupture;
};

// A figure of text lines, and the points its loci stored.
class FigureAvecLieux : public ::testing::Test {
protected:
    // The points a locus stored, back in figure coordinates.
    std::vector<PointLu> points(const std::string& lieu) {
        const TobjetFlatfig& o = t.objet(lieu);
        std::vector<PointLu> lus;
        const int nombre = static_cast<int>(t.v(lieu, 2));
        for (int i = 0; i < nombre; ++i) {
            const TpointCourbe& c = t.f->tamponTravail[o.premiereCellule + static_cast<std::size_t>(i)];
            lus.push_back({(positionX(c) - t.f->origineX) / t.f->echelle, (t.f->origineY - positionY(c)) / t.f->echelle,
                           styleBit0(c)});
        }
        return lus;
    }
    // Where the strokes start.
    std::vector<int> ruptures(const std::string& lieu) {
        std::vector<int> debuts;
        const std::vector<PointLu> lus = points(lieu);
        for (std::size_t i = 0; i < lus.size(); ++i)
            if (lus[i].rupture) debuts.push_back(static_cast<int>(i));
        return debuts;
    }
    void joint(const std::string& lieu) { t.objet(lieu).style.motStyle |= stylePointsLies; }
    // The n points of a circle of radius 1 and centre (cx, 0), sampled from
    // angle 0 to 2 pi.
    void surLeCercle(const std::vector<PointLu>& lus, double cx, int n) {
        ASSERT_EQ(lus.size(), static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const double angle = k * 2 * std::numbers::pi / (n - 1);
            EXPECT_NEAR(lus[k].x, cx + std::cos(angle), tolerance()) << k;
            EXPECT_NEAR(lus[k].y, std::sin(angle), tolerance()) << k;
        }
    }
    // A stored point is within an eighth of a pixel.
    double tolerance() const { return 0.13 / t.f->echelle; }

    tests::AvecTablePartagee partage;
    tests::FigureParLignes t;
};

using LieuTest = FigureAvecLieux;

// The midpoint of a fixed point A and a point M on a circle of centre O and
// radius 2 runs on the circle of centre (A + O) / 2 and radius 1; the samples
// follow the pilot's angle from 0 to 2 pi. Afterwards the pilot and the
// midpoint are as they were.
TEST_F(LieuTest, MilieuSurUnCercle) {
    ASSERT_TRUE(t.cree(132, "A O B"));
    t.place("A", {4, 0});
    t.place("O", {0, 0});
    t.place("B", {2, 0});
    ASSERT_TRUE(t.cree(147, "O;B;c"));
    ASSERT_TRUE(t.cree(6, "c;M"));
    ASSERT_TRUE(t.cree(15, "[AM];I"));
    t.place("M", {0, 0, 0.3});
    const double mx = t.v("M", 1), my = t.v("M", 2), ix = t.v("I", 1), iy = t.v("I", 2);
    ASSERT_TRUE(t.cree(37, "M;I;50;L"));
    ASSERT_EQ(t.etat("L"), 0);
    EXPECT_EQ(t.v("L", 1), 50);

    for (const bool analyse : {false, true}) {
        SCOPED_TRACE(analyse);
        if (analyse) joint("L");
        t.recalcule();
        surLeCercle(points("L"), 2, 50);
        // One stroke: the circle turns by 7.3 degrees a step.
        EXPECT_EQ(ruptures("L"), std::vector<int>{0});
        EXPECT_EQ(t.v("M", 3), 0.3);
        EXPECT_NEAR(t.v("M", 1), mx, precision);
        EXPECT_NEAR(t.v("M", 2), my, precision);
        EXPECT_NEAR(t.v("I", 1), ix, precision);
        EXPECT_NEAR(t.v("I", 2), iy, precision);
        EXPECT_EQ(t.etat("I"), 0);
    }
}

// The number of samples must be a whole number from 2 to 1500.
TEST_F(LieuTest, NombreDePoints) {
    ASSERT_TRUE(t.cree(132, "A"));
    ASSERT_TRUE(t.cree(45, "0 1;x"));
    ASSERT_TRUE(t.cree(134, "Vovi;x;1;P"));
    ASSERT_TRUE(t.cree(74, "n"));
    ASSERT_TRUE(t.cree(37, "x;P;n;L"));
    struct Cas {
        double nombre;
        TnumeroPhrase raison;
    };
    const Cas cas[] = {{1, 435}, {1501, 435}, {2.5, 435}, {-3, 435}, {2, 0}, {1500, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nombre);
        t.place("n", {c.nombre});
        EXPECT_EQ(t.etat("L"), c.raison);
        if (c.raison != 0) continue;
        const std::vector<PointLu> lus = points("L");
        ASSERT_EQ(lus.size(), static_cast<std::size_t>(c.nombre));
        EXPECT_NEAR(lus.front().x, 0, tolerance());
        EXPECT_NEAR(lus.back().x, 1, tolerance());
    }
}

// A point that does not depend on the pilot gives 455; a pilot undefined
// (its interval needs 1/z with z = 0) gives 456, though the traced point is
// undefined with it, which alone would not stop a locus.
TEST_F(LieuTest, PiloteNonValideOuPointIndependant) {
    ASSERT_TRUE(t.cree(132, "A"));
    ASSERT_TRUE(t.cree(74, "z"));
    t.place("z", {1});
    ASSERT_TRUE(t.cree(45, "0 1/z;x"));
    ASSERT_TRUE(t.cree(134, "Vovi;x;x;P"));
    ASSERT_TRUE(t.cree(37, "x;P;20;L"));
    ASSERT_TRUE(t.cree(37, "x;A;20;K"));
    EXPECT_EQ(t.etat("L"), 0);
    EXPECT_EQ(t.etat("K"), 455);
    t.place("z", {0});
    EXPECT_NE(t.etat("x"), 0);
    EXPECT_EQ(t.etat("P"), 421);
    EXPECT_EQ(t.etat("L"), 456);
    // Back once the pilot is.
    t.place("z", {2});
    EXPECT_EQ(t.etat("L"), 0);
    EXPECT_NEAR(points("L").back().x, 0.5, tolerance());
}

// The traced point is undefined for |x| < 1 (x from -2 to 2 in 40 steps of
// 0.1): two strokes of 11 points, none across the gap when the points are
// joined. A free integer as pilot joins every defined sample, whatever the
// turn, and breaks only at an undefined one.
TEST_F(LieuTest, TraitsSepares) {
    ASSERT_TRUE(t.cree(45, "-2 2;x"));
    ASSERT_TRUE(t.cree(134, "Vovi;x;x+0*sqrt(x*x-1);P"));
    ASSERT_TRUE(t.cree(37, "x;P;41;L"));
    joint("L");
    t.recalcule();
    ASSERT_EQ(t.etat("L"), 0);
    const std::vector<PointLu> lus = points("L");
    ASSERT_EQ(lus.size(), 22u);
    for (int i = 0; i < 22; ++i) {
        const double x = i < 11 ? -2 + 0.1 * i : 1 + 0.1 * (i - 11);
        EXPECT_NEAR(lus[i].x, x, tolerance()) << i;
        EXPECT_NEAR(lus[i].y, x, tolerance()) << i;
    }
    EXPECT_EQ(ruptures("L"), (std::vector<int>{0, 11}));
    // Not joined: the analysis is off and only the first point starts a stroke.
    t.objet("L").style.motStyle &= static_cast<std::uint16_t>(~stylePointsLies);
    t.recalcule();
    EXPECT_EQ(ruptures("L"), std::vector<int>{0});

    // k = 0..10, the point (k, 1/(k-5)) undefined at 5: the hyperbola turns
    // sharply, yet the strokes break at k = 6 only.
    // A text asks at least 20 points of a constant number: 11 from a variable.
    ASSERT_TRUE(t.cree(74, "m"));
    t.place("m", {11});
    ASSERT_TRUE(t.cree(44, "0 10;k"));
    ASSERT_TRUE(t.cree(134, "Vovi;k;1/(k-5);Q"));
    ASSERT_TRUE(t.cree(37, "k;Q;m;H"));
    joint("H");
    t.recalcule();
    const std::vector<PointLu> h = points("H");
    ASSERT_EQ(h.size(), 10u);
    EXPECT_NEAR(h[5].x, 6, tolerance());
    EXPECT_NEAR(h[5].y, 1, tolerance());
    EXPECT_EQ(ruptures("H"), (std::vector<int>{0, 5}));
    // The same points from a real pilot: the turns break strokes too.
    ASSERT_TRUE(t.cree(45, "0 10;r"));
    ASSERT_TRUE(t.cree(134, "Vovi;int(r+0.5);1/(int(r+0.5)-5);R"));
    ASSERT_TRUE(t.cree(37, "r;R;m;G"));
    joint("G");
    t.recalcule();
    ASSERT_EQ(points("G").size(), 10u);
    EXPECT_GT(ruptures("G").size(), 2u);
}

// The objects a locus recomputes: those after the pilot that depend on it
// and lead to the traced point, nothing else.
TEST_F(LieuTest, ObjetsEntrePiloteEtPoint) {
    ASSERT_TRUE(t.cree(132, "A B J"));
    ASSERT_TRUE(t.cree(147, "A;B;c"));
    ASSERT_TRUE(t.cree(6, "c;M"));
    ASSERT_TRUE(t.cree(15, "[BM];N"));  // on the pilot, not leading to K
    ASSERT_TRUE(t.cree(15, "[JA];X"));  // leading to K, not on the pilot
    ASSERT_TRUE(t.cree(15, "[AM];I"));
    ASSERT_TRUE(t.cree(15, "[IX];K"));
    std::array<std::uint8_t, 256> liste{};
    int nombre = -1;
    bool independant = true;
    objetsEntrePiloteEtPoint(*t.f, t.numero("M"), t.numero("K"), liste, nombre, independant);
    EXPECT_FALSE(independant);
    ASSERT_EQ(nombre, 2);
    EXPECT_EQ(liste[0], t.numero("I"));
    EXPECT_EQ(liste[1], t.numero("K"));
    objetsEntrePiloteEtPoint(*t.f, t.numero("M"), t.numero("X"), liste, nombre, independant);
    EXPECT_TRUE(independant);
    EXPECT_EQ(nombre, 0);
}

// A hidden locus is not sampled: it keeps its points and stays defined.
TEST_F(LieuTest, LieuCacheGardeSesPoints) {
    ASSERT_TRUE(t.cree(45, "0 1;x"));
    ASSERT_TRUE(t.cree(74, "a"));
    t.place("a", {1});
    ASSERT_TRUE(t.cree(134, "Vovi;x;a;P"));
    ASSERT_TRUE(t.cree(37, "x;P;20;L"));
    ASSERT_EQ(points("L").size(), 20u);
    t.objet("L").style.motStyle |= styleCache;
    t.place("a", {3});
    EXPECT_EQ(t.etat("L"), 0);
    const std::vector<PointLu> apres = points("L");
    ASSERT_EQ(apres.size(), 20u);
    EXPECT_NEAR(apres[10].y, 1, tolerance());
    t.objet("L").style.motStyle &= static_cast<std::uint16_t>(~styleCache);
    t.recalcule();
    EXPECT_NEAR(points("L")[10].y, 3, tolerance());
}

// ------------------------------------------------------------ prototypes

// Prototypes of the figure made as the block reader makes them: the private
// figure from its lines, the givens its first objects, the result its last.
class ObjetPrototypeTest : public FigureAvecLieux {
protected:
    struct Ligne {
        std::uint16_t construction;
        std::string definition;
    };

    TprototypeFigure& prototype(int k, int donnees, const std::vector<Ligne>& lignes) {
        if (!t.f->prototypes) creeTablePrototypes(*t.f);
        auto p = std::make_unique<TprototypeFigure>();
        p->figure = std::make_unique<TfigureFlatfig>();
        TfigureFlatfig& privee = *p->figure;
        privee.largeurDessin = largeurFigureDefaut;
        privee.hauteurDessin = hauteurFigureDefaut;
        initialiseFigureVide(privee);
        privee.figureDesPrototypes = t.f.get();
        p->figureProprietaire = t.f.get();
        for (const Ligne& l : lignes) EXPECT_TRUE(tests::FigureParLignes::creeDans(privee, l.construction, l.definition)) << l.definition;
        p->nombreDonnees = static_cast<std::uint8_t>(donnees);
        for (int j = 1; j <= donnees; ++j) {
            const TobjetFlatfig& d = privee.objets[objetDonnePrototype(j)];
            p->genresDonnees[j] = d.genre;
            p->valeursDonnees[j] = d.premiereValeur;
            p->donneesEtResultat.set(objetDonnePrototype(j));
        }
        p->premierConstruit = static_cast<std::uint8_t>(donnees + 9);
        const TobjetFlatfig& r = privee.objets[privee.nombreObjets];
        p->constructionResultat = r.construction;
        p->genreResultat = r.genre;
        p->nombreValeursResultat = valeursRendues(r);
        p->valeursResultat = r.premiereValeur;
        p->donneesEtResultat.set(privee.nombreObjets);
        auto& place = t.f->prototypes->prototypes[static_cast<std::size_t>(k)];
        place = std::move(p);
        return *place;
    }
    // The values a prototype gives back, by the kind of its result.
    static std::uint8_t valeursRendues(const TobjetFlatfig& r) {
        using G = TgenreObjet;
        switch (r.genre) {
            case G::point: return r.construction == 1 || (r.construction >= 3 && r.construction <= 7) ? 4 : 2;
            case G::segment: case G::droite: case G::demiDroite: case G::rectangle: case G::cadre: case G::demiPlan: return 4;
            case G::cercle: return 3;
            case G::arc: return 9;
            case G::repere: return 12;
            case G::reel: case G::uniteLongueur: return 1;
            case G::polygone: return r.construction == 155 ? 0 : 1;
            case G::transformation: return 6;
            case G::vecteur: case G::courbe: case G::complexe: return 2;
            default: return 0;
        }
    }
    // A line calling prototype k, whose result is of construction c.
    bool appelle(int k, TnumeroConstruction c, const std::string& definition) {
        return t.cree(static_cast<std::uint16_t>(k * 256 + c), definition);
    }

};

// The intersection of (AB) and (CD) made from four points of the figure: its
// value follows them; parallel lines leave it undefined with the reason the
// private figure gave (429), and it comes back with them.
TEST_F(ObjetPrototypeTest, ObjetFaitParPrototype) {
    prototype(1, 4, {{225, "A"}, {225, "B"}, {225, "C"}, {225, "D"}, {10, "(AB);(CD);K"}});
    ASSERT_TRUE(t.cree(132, "P Q R S"));
    t.place("P", {0, 0});
    t.place("Q", {2, 2});
    t.place("R", {0, 4});
    t.place("S", {4, 0});
    ASSERT_TRUE(appelle(1, 10, "P;Q;R;S;M"));
    const int m = t.numero("M");
    ASSERT_NE(m, 0);
    EXPECT_EQ(t.f->objets[m].prototype, 1);
    EXPECT_EQ(t.etat("M"), 0);
    EXPECT_NEAR(t.v("M", 1), 2, precision);
    EXPECT_NEAR(t.v("M", 2), 2, precision);
    // y = x and y = 6 - x after R moved to (0,6), S to (6,0).
    t.place("R", {0, 6});
    t.place("S", {6, 0});
    EXPECT_NEAR(t.v("M", 1), 3, precision);
    EXPECT_NEAR(t.v("M", 2), 3, precision);
    t.place("S", {2, 8});
    EXPECT_EQ(t.etat("M"), 429);
    t.place("S", {4, 0});
    EXPECT_EQ(t.etat("M"), 0);
    EXPECT_NEAR(t.v("M", 1), 2.4, precision);  // y = x meets y = 6 - 1.5 x at 2.4
}

// A given number takes the value of the calling line's formula, stored after
// the result's own values; a formula reading an undefined object leaves the
// made object undefined with 421.
TEST_F(ObjetPrototypeTest, NombreDonneEtAntecedentNonValide) {
    prototype(2, 1, {{228, "r"}, {134, "Vovi;r;r*r;P"}});
    ASSERT_TRUE(t.cree(74, "u"));
    t.place("u", {4});
    ASSERT_TRUE(t.cree(53, "sqrt(u);s"));
    ASSERT_TRUE(appelle(2, 134, "s+1;M"));
    EXPECT_EQ(t.etat("M"), 0);
    EXPECT_NEAR(t.v("M", 1), 3, precision);
    EXPECT_NEAR(t.v("M", 2), 9, precision);
    EXPECT_NEAR(t.v("M", 3), 3, precision);
    t.place("u", {-1});
    EXPECT_EQ(t.etat("s"), 425);
    EXPECT_EQ(t.etat("M"), 421);
    t.place("u", {9});
    EXPECT_NEAR(t.v("M", 2), 16, precision);
    EXPECT_NEAR(t.v("M", 3), 4, precision);
}

// A given line takes the calling pair's point and unit direction; a given
// function runs the caller's own record, whatever it is.
TEST_F(ObjetPrototypeTest, DroiteEtFonctionDonnees) {
    prototype(4, 2, {{242, "d"}, {225, "A"}, {136, "d;A;H"}});
    prototype(5, 1, {{234, "g"}, {53, "g(2)+1;y"}});
    ASSERT_TRUE(t.cree(132, "P Q R"));
    t.place("P", {0, 1});
    t.place("Q", {4, 3});
    t.place("R", {5, 0});
    // The foot of R on the line through P of direction (2, 1) / sqrt(5).
    ASSERT_TRUE(appelle(4, 136, "(PQ);R;H"));
    EXPECT_EQ(t.etat("H"), 0);
    EXPECT_NEAR(t.v("H", 1), 3.6, precision);
    EXPECT_NEAR(t.v("H", 2), 2.8, precision);
    t.place("Q", {0, 1});
    EXPECT_TRUE(t.objet("H").indefini);

    ASSERT_TRUE(t.cree(54, "t;t*t;q"));
    ASSERT_TRUE(t.cree(54, "t;3*t-1;p"));
    ASSERT_TRUE(appelle(5, 53, "q;z"));
    ASSERT_TRUE(appelle(5, 53, "p;w"));
    EXPECT_NEAR(t.v("z", 1), 5, precision);
    EXPECT_NEAR(t.v("w", 1), 6, precision);
    // The private figure does not own the record it was lent.
    const TfigureFlatfig& privee = *prototypeDeFigure(*t.f, 5)->figure;
    EXPECT_EQ(fonctionDeObjet(privee, objetDonnePrototype(1)), fonctionDeObjet(*t.f, t.numero("p")));
}

// A result that depends on a dummy variable makes a function: f(x) = a x + 1
// with a = 3 from the calling line, evaluated at other arguments through its
// own copy of the private figure, by a host call and by a formula.
TEST_F(ObjetPrototypeTest, FonctionFaiteParPrototype) {
    TprototypeFigure& p = prototype(3, 1, {{228, "a"}, {241, "x"}, {53, "a*x+1;y"}});
    const TfigureFlatfig& privee = *p.figure;
    const int x = 10, y = 11;
    p.nombreVariablesMuettes = 1;
    p.variablesMuettes[1] = x;
    p.valeursVariablesMuettes[1] = privee.objets[x].premiereValeur;
    p.constructionResultat = 240;
    p.genreResultat = TgenreObjet::fonction;
    p.nombreValeursResultat = 0;
    p.objetsARecalculer.set(y);
    p.dependantsDesMuettes.set(x);
    p.dependantsDesMuettes.set(y);
    p.premierARecalculer = y;
    ASSERT_TRUE(t.cree(74, "b"));
    t.place("b", {3});
    ASSERT_TRUE(appelle(3, 240, "b;f"));
    ASSERT_EQ(t.etat("f"), 0);
    const TfonctionNumerique* r = fonctionDeObjet(*t.f, t.numero("f"));
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->figurePrivee, nullptr);
    EXPECT_NE(r->figurePrivee.get(), p.figure.get());
    EXPECT_EQ(r->figurePrivee->tamponTravail, nullptr);
    struct Cas {
        double x, fx;
    };
    for (const Cas c : {Cas{2, 7}, Cas{-1, -2}, Cas{0.5, 2.5}}) {
        std::uint8_t erreur = 0;
        double re = 0, im = 0;
        appelleFonctionUtilisateur(*t.f, t.numero("f"), erreur, c.x, 0, 0, re, im);
        EXPECT_EQ(erreur, 0);
        EXPECT_NEAR(re, c.fx, precision) << c.x;
    }
    ASSERT_TRUE(t.cree(53, "f(2)+f(-1);w"));
    EXPECT_NEAR(t.v("w", 1), 5, precision);
    // A new value of the argument reaches the function.
    t.place("b", {10});
    EXPECT_NEAR(t.v("w", 1), 21 - 9, precision);
}

// A locus made by a prototype: the private figure samples it in the view of
// the calling figure, and the calling object takes its points. The midpoint
// of the origin and a point on the circle of centre P, radius 2, runs on the
// circle of centre P / 2, radius 1.
TEST_F(ObjetPrototypeTest, LieuFaitParPrototype) {
    prototype(6, 1, {{225, "A"}, {146, "Uoxy;A;2;c"}, {6, "c;M"}, {134, "Vovi;0;0;O"}, {15, "[MO];I"},
                     {37, "M;I;20;L"}});
    ASSERT_TRUE(t.cree(132, "P"));
    t.place("P", {4, 0});
    ASSERT_TRUE(appelle(6, 37, "P;K"));
    ASSERT_EQ(t.etat("K"), 0);
    surLeCercle(points("K"), 2, 20);
    // The calling figure's view, not the private figure's own.
    t.f->zoom *= 2;
    calculeTransformationEcran(*t.f);
    recalculeObjetsDependantDeLaFenetre(*t.f);
    surLeCercle(points("K"), 2, 20);
    EXPECT_EQ(continuiteLieuPermise, 1);
}

// The private locus does not join its points, so it analyses its strokes
// only when the object made joins its own: then the gap of |x| < 1 splits it.
TEST_F(ObjetPrototypeTest, ContinuiteDuLieuFait) {
    prototype(7, 1, {{228, "k"}, {45, "-2 2;x"}, {134, "Vovi;x;k*x+0*sqrt(x*x-1);P"}, {37, "x;P;41;L"}});
    ASSERT_TRUE(appelle(7, 37, "2;G"));
    ASSERT_EQ(t.etat("G"), 0);
    EXPECT_EQ(ruptures("G"), std::vector<int>{0});
    joint("G");
    t.recalcule();
    const std::vector<PointLu> lus = points("G");
    ASSERT_EQ(lus.size(), 22u);
    EXPECT_NEAR(lus[11].y, 2, tolerance());
    EXPECT_EQ(ruptures("G"), (std::vector<int>{0, 11}));
    EXPECT_EQ(continuiteLieuPermise, 1);
}

// A colour driven by numbers: each driving value within [-0.1, 255.1] gives
// its byte, rounded; any other value, or an undefined driver, marks the
// colour undefined and leaves the bytes not reached. An object made by a
// prototype that drives its last object's colour takes that colour.
TEST_F(ObjetPrototypeTest, CouleurPilotee) {
    ASSERT_TRUE(t.cree(74, "r"));
    ASSERT_TRUE(t.cree(74, "v"));
    ASSERT_TRUE(t.cree(132, "A"));
    TobjetFlatfig& a = t.objet("A");
    a.style.piloteRouge = static_cast<std::uint8_t>(t.numero("r"));
    a.style.piloteVert = static_cast<std::uint8_t>(t.numero("v"));
    struct Cas {
        double r, v;
        bool indefinie;
        int rouge, vert;
    };
    const Cas cas[] = {
        {12.4, 255.1, false, 12, 255}, {-0.1, 0.6, false, 0, 1}, {-0.2, 7, true, 50, 60}, {30, 255.2, true, 30, 60},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.r);
        a.style.rouge = 50;
        a.style.vert = 60;
        t.place("r", {c.r});
        t.place("v", {c.v});
        calculeCouleurVariable(*t.f, t.numero("A"));
        EXPECT_EQ((a.style.motStyle & styleCouleurIndefinie) != 0, c.indefinie);
        EXPECT_EQ(a.style.rouge, c.rouge);
        EXPECT_EQ(a.style.vert, c.vert);
    }
    // The last row left the colour undefined; a fixed colour replaces the
    // driven one: the object is drawn again in it.
    ASSERT_NE(a.style.motStyle & styleCouleurIndefinie, 0);
    a.style.piloteRouge = a.style.piloteVert = 0;
    calculeCouleurVariable(*t.f, t.numero("A"));
    EXPECT_EQ(a.style.motStyle & styleCouleurIndefinie, 0);
    EXPECT_EQ(a.style.rouge, 30);

    TprototypeFigure& p = prototype(8, 2, {{228, "k"}, {225, "B"}, {15, "[BB];I"}});
    TfigureFlatfig& privee = *p.figure;
    privee.objets[privee.nombreObjets].style.piloteBleu = objetDonnePrototype(1);
    p.couleurDernierPilotee = true;
    ASSERT_TRUE(appelle(8, 15, "200.2;A;J"));
    EXPECT_EQ(t.objet("J").style.bleu, 200);
    EXPECT_EQ(t.objet("J").style.motStyle & styleCouleurIndefinie, 0);
    ASSERT_TRUE(appelle(8, 15, "300;A;K"));
    EXPECT_NE(t.objet("K").style.motStyle & styleCouleurIndefinie, 0);
}

// ------------------------------------------------ from a whole figure text

// A figure text read by the interpreter: a prototype of the midpoint and one
// of an affine function of a dummy variable, called by sentences of their
// own, and a locus traced by the point made. The values are those worked out
// by hand above.
TEST(LieuxEtPrototypesDansUnTexte, FigureInstallee) {
    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
    const std::string texte =
        "A point de coordonnées (4,0) dans le repère Vovi\r\n"
        "O point de coordonnées (0,0) dans le repère Vovi\r\n"
        "B point de coordonnées (2,0) dans le repère Vovi\r\n"
        "c cercle de centre O passant par B\r\n"
        "M point libre sur le cercle c\r\n"
        "Début de [Milieu]\r\nP point donné\r\nQ point donné\r\nI milieu du segment [PQ]\r\n"
        "Description de l'interface\r\nI milieu de PQ\r\nPoint 1:\r\nPoint 2:\r\nMilieu:\r\nLe milieu.\r\n"
        "Fin de [Milieu]\r\n"
        "J milieu de AM\r\n"
        "L lieu du point J, pilote M (50 points)\r\n"
        "Début de [Affine]\r\na réel donné\r\nx variable muette\r\ny = a*x+1\r\n"
        "Description de l'interface\r\nf affine de pente a\r\nPente:\r\nFonction:\r\nUne fonction affine.\r\n"
        "Fin de [Affine]\r\n"
        "g affine de pente 3\r\n"
        "w = g(2)+g(-1)\r\n";
    ASSERT_EQ(tests::installeTexte(*f, texte), 0);
    auto numero = [&f](const char* nom) { return chercheObjetParNomEcrit(*f, nom); };
    const int j = numero("J"), l = numero("L"), w = numero("w");
    ASSERT_GT(j, 0);
    ASSERT_GT(l, 0);
    ASSERT_GT(w, 0);
    EXPECT_EQ(f->objets[j].prototype, 1);
    EXPECT_FALSE(f->objets[j].indefini);
    const double angle = valeur3(*f, numero("M"));
    EXPECT_NEAR(valeur1(*f, j), 2 + std::cos(angle), precision);
    EXPECT_NEAR(valeur2(*f, j), std::sin(angle), precision);
    ASSERT_FALSE(f->objets[l].indefini);
    ASSERT_EQ(valeur2(*f, l), 50);
    const TpointCourbe& dixieme = f->tamponTravail[f->objets[l].premiereCellule + 10u];
    const double a10 = 10 * 2 * std::numbers::pi / 49;
    EXPECT_NEAR((positionX(dixieme) - f->origineX) / f->echelle, 2 + std::cos(a10), 0.13 / f->echelle);
    EXPECT_NEAR((f->origineY - positionY(dixieme)) / f->echelle, std::sin(a10), 0.13 / f->echelle);
    EXPECT_EQ(valeur3(*f, numero("M")), angle);
    ASSERT_FALSE(f->objets[w].indefini);
    EXPECT_NEAR(valeur1(*f, w), 7 + -2, precision);
}

}  // namespace
}  // namespace flatfig
