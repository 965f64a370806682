// The numeric functions of a space figure: formula functions of one to three
// variables evaluated against the same formula computed directly, the
// shortcuts of definitions without instruction, the calls of user functions
// from one-shot programs and from other functions' bodies, the refusals
// (no record, a record that cannot be evaluated, a function reaching itself),
// the table's slots, its deep copy, and the records freed with their objects.
#include "volfig/modele/VXfonctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "test/volfig/modele/FigureFonctionsEssai.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXexecutionProgramme.h"
#include "volfig/modele/VXfigureVide.h"

namespace {

using G = commun::TgenreObjet;
using volfig::TgenreFonction;

// Reals a = 3 and b = -2, points A (1, 2, 3) and B (4, 6, 3), vector u (0, 0, 2).
struct Figure : tests::FigureFonctions {
    std::uint8_t a, b, A, B, u;
    Figure() {
        a = tests::ajoute(*f, G::reel, 1, "a", {3});
        b = tests::ajoute(*f, G::reel, 1, "b", {-2});
        A = tests::ajoutePoint(*f, "A", 1, 2, 3);
        B = tests::ajoutePoint(*f, "B", 4, 6, 3);
        u = tests::ajoute(*f, G::vecteur, 1, "u", {0, 0, 2});
    }
};

// Seeded arguments; each function checked against its own formula.
TEST(Fonctions, FormulesCommeCalculDirect) {
    struct Cas {
        const char* corps;
        G genre;
        volfig::TnumeroConstruction construction;
        std::function<double(double, double, double)> direct;
    };
    // The objects read take their registers in order of appearance, a point
    // or a vector three, a real one: the values must come out of the right ones.
    const Cas cas[] = {
        {"x;x^2-a*x+1", G::fonction, 54, [](double x, double, double) { return x * x - 3 * x + 1; }},
        {"x;dist(A,B)*x+b", G::fonction, 54, [](double x, double, double) { return 5 * x - 2; }},
        {"x;a+norm(vec(u))*sin(x)+b", G::fonction, 54, [](double x, double, double) { return 3 + 2 * std::sin(x) - 2; }},
        {"xy;x*y-b*y", G::fonction2Variables, 216, [](double x, double y, double) { return x * y + 2 * y; }},
        {"xyz;(x-z)/(1+y^2)", G::fonction3Variables, 217,
         [](double x, double y, double z) { return (x - z) / (1 + y * y); }},
    };
    std::mt19937 alea(2024);
    std::uniform_real_distribution<double> tirage(-10, 10);
    for (const Cas& c : cas) {
        Figure fig;
        const std::uint8_t n = fig.fonction("f", c.construction, c.genre, {0}, {c.corps});
        EXPECT_EQ(fig.record(n).genre, TgenreFonction::formule) << c.corps;
        for (int essai = 0; essai < 20; ++essai) {
            const double x = tirage(alea), y = tirage(alea), z = tirage(alea);
            double v = 0;
            ASSERT_TRUE(fig.appelle(n, v, x, y, z)) << c.corps;
            EXPECT_NEAR(v, c.direct(x, y, z), 1e-9 * (1 + std::fabs(v))) << c.corps << " at " << x << "," << y;
        }
    }
}

// Definitions without instruction, and constant ones, answer without a run.
TEST(Fonctions, DefinitionsSansInstruction) {
    struct Cas {
        const char* corps;
        G genre;
        volfig::TnumeroConstruction construction;
        double attendu;  // at (10, 20, 30)
    };
    const Cas cas[] = {
        {"x;x", G::fonction, 54, 10},
        {"xy;y", G::fonction2Variables, 216, 20},
        {"xyz;z", G::fonction3Variables, 217, 30},
        {"x;b", G::fonction, 54, -2},  // the single object's current value
        {"x;7", G::fonction, 54, 4.5},  // a constant entry: the object's first value
    };
    for (const Cas& c : cas) {
        Figure fig;
        const std::uint8_t n = fig.fonction("f", c.construction, c.genre, {4.5}, {c.corps});
        double v = 0;
        ASSERT_TRUE(fig.appelle(n, v, 10, 20, 30)) << c.corps;
        EXPECT_EQ(v, c.attendu) << c.corps;
    }
}

// A one-shot program calling user functions, as a formula evaluated at once;
// a function whose body calls another; the values of the objects read are
// those of the last preparation.
TEST(Fonctions, AppelsDepuisProgrammes) {
    Figure fig;
    const std::uint8_t f = fig.fonction("f", 54, G::fonction, {0}, {"x;x^2+a"});
    fig.fonction("g", 216, G::fonction2Variables, {0}, {"xy;x-y"});
    const std::uint8_t h = fig.fonction("h", 54, G::fonction, {0}, {"x;f(x)+g(x,1)*2"});
    struct Cas {
        const char* texte;
        double attendu;
    };
    const Cas cas[] = {
        {"f(2)", 7},
        {"f(2)+1", 8},
        {"g(5,f(1))", 1},
        {"h(3)", 12 + 4},
        {"f(a)*g(b,a)", 12 * -5},
        {"h(f(0))", 16},  // f(0) = 3: h(3)
    };
    for (const Cas& c : cas) {
        commun::TnumeroPhrase erreur = 0;
        const double v = volfig::valeurExpressionTexte(*fig.f, c.texte, volfig::modeTexte, erreur);
        ASSERT_EQ(erreur, 0) << c.texte;
        EXPECT_DOUBLE_EQ(v, c.attendu) << c.texte;
    }
    // a changes: f keeps the value it read until it is prepared again.
    fig.f->valeurs[fig.f->objets[fig.a].debutValeurs] = 10;
    double v = 0;
    ASSERT_TRUE(fig.appelle(f, v, 2));
    EXPECT_EQ(v, 7);
    fig.prepare(f);
    ASSERT_TRUE(fig.appelle(f, v, 2));
    EXPECT_EQ(v, 14);
    ASSERT_TRUE(fig.appelle(h, v, 2));
    EXPECT_EQ(v, 14 + 2);  // h links to f's record, not to a copy of it
}

// What a program calling a function cannot compute.
TEST(Fonctions, AppelsNonCalculables) {
    Figure fig;
    const std::uint8_t r = fig.fonction("r", 54, G::fonction, {0}, {"x;sqrt(x)"});
    fig.fonction("q", 54, G::fonction, {0}, {"x;r(x)+1"});
    const std::uint8_t sans = fig.fonction("s", 54, G::fonction, {0}, {"x;x+1"});
    const std::uint8_t autre = fig.fonction("t", 60, G::fonction, {0}, {"x;x+2"});
    fig.fonction("p", 54, G::fonction, {0}, {"x;exp(x)"});  // overflows past 709.78
    EXPECT_EQ(fig.record(autre).genre, TgenreFonction::autre);
    volfig::libereFonctionObjet(*fig.f, sans);
    EXPECT_EQ(fig.f->objets[sans].emplacementFonction, 0);
    for (const char* texte : {"r(-1)", "q(-4)", "s(1)", "t(1)", "2+r(-1)*0", "1+p(1000)", "p(700)*p(700)"}) {
        commun::TnumeroPhrase erreur = 0;
        volfig::valeurExpressionTexte(*fig.f, texte, volfig::modeTexte, erreur);
        EXPECT_EQ(erreur, 550) << texte;
    }
    double v = 0;
    EXPECT_TRUE(fig.appelle(r, v, 4));
    EXPECT_EQ(v, 2);
    // The same call slot without a figure to reach its record.
    const volfig::TcontexteFormule c = tests::compileCorps(*fig.f, "r(4)");
    std::unique_ptr<volfig::TprogrammeEspace> p = volfig::prepareProgrammeTexte(*fig.f, c);
    ASSERT_NE(p, nullptr);
    p->figure = nullptr;
    std::uint8_t erreur = 0;
    volfig::executeProgramme(*p, erreur);
    EXPECT_NE(erreur, 0);
    // Objects outside the figure have no record.
    EXPECT_EQ(volfig::fonctionDeObjet(*fig.f, 0), nullptr);
    EXPECT_EQ(volfig::fonctionDeObjet(*fig.f, fig.f->nombreObjets + 1), nullptr);
    erreur = 0;
    volfig::evalueFonction(nullptr, erreur, v, 1);
    EXPECT_NE(erreur, 0);
    EXPECT_EQ(v, 0);
}

// A function whose callee's record is freed (the callee deleted or
// redefined) fails its calls until it is prepared again; it never reads the
// freed record.
TEST(Fonctions, AppeleeLiberee) {
    Figure fig;
    const std::uint8_t f = fig.fonction("f", 54, G::fonction, {0}, {"x;x*a"});
    const std::uint8_t h = fig.fonction("h", 54, G::fonction, {0}, {"x;f(x)+1"});
    volfig::libereFonctionObjet(*fig.f, f);
    double v = 0;
    EXPECT_FALSE(fig.appelle(h, v, 2));
    fig.f->objets[f].emplacementFonction = static_cast<std::uint8_t>(volfig::creeFonctionPourObjet(*fig.f, 54));
    fig.prepare(f);
    fig.prepare(h);
    ASSERT_TRUE(fig.appelle(h, v, 2));
    EXPECT_EQ(v, 7);
}

// A record linked to itself is refused at the inner call, not followed down
// the stack.
TEST(Fonctions, FonctionQuiSeRejointRefusee) {
    Figure fig;
    fig.fonction("g", 54, G::fonction, {0}, {"x;x"});
    const std::uint8_t f = fig.fonction("f", 54, G::fonction, {0}, {"x;g(x)+1"});
    double v = 0;
    ASSERT_TRUE(fig.appelle(f, v, 1));
    EXPECT_EQ(v, 2);
    fig.record(f).appelees[0] = &fig.record(f);
    EXPECT_FALSE(fig.appelle(f, v, 1));
    EXPECT_FALSE(fig.record(f).enCours);
}

TEST(Fonctions, EmplacementsDeLaTable) {
    tests::FigureFonctions fig;
    EXPECT_EQ(volfig::tableFonctions(*fig.f), nullptr);
    for (int k = 1; k <= volfig::nombreMaxFonctions; ++k) ASSERT_EQ(volfig::creeFonctionPourObjet(*fig.f, 54), k);
    EXPECT_EQ(volfig::creeFonctionPourObjet(*fig.f, 54), 0);  // the 101st
    const std::uint8_t n = tests::ajoute(*fig.f, G::fonction, 54, "f", {0});
    fig.f->objets[n].emplacementFonction = 37;
    volfig::libereFonctionObjet(*fig.f, n);
    EXPECT_EQ(fig.f->objets[n].emplacementFonction, 0);
    EXPECT_EQ(volfig::premiereFonctionLibre(*volfig::tableFonctions(*fig.f)), 37);
    EXPECT_EQ(volfig::creeFonctionPourObjet(*fig.f, 128), 37);
    EXPECT_EQ(volfig::tableFonctions(*fig.f)->places[37]->genre, TgenreFonction::parValeurs);
    // A slot number past the table, or an object of another kind: nothing freed.
    fig.f->objets[n].emplacementFonction = 200;
    volfig::libereFonctionObjet(*fig.f, n);
    const std::uint8_t reel = tests::ajoute(*fig.f, G::reel, 1, "r", {0});
    fig.f->objets[reel].emplacementFonction = 1;
    volfig::libereFonctionObjet(*fig.f, reel);
    EXPECT_NE(volfig::tableFonctions(*fig.f)->places[1], nullptr);
    struct Cas {
        volfig::TnumeroConstruction construction;
        TgenreFonction genre;
    };
    for (const Cas c : {Cas{54, TgenreFonction::formule}, {216, TgenreFonction::formule},
                        {217, TgenreFonction::formule}, {101, TgenreFonction::suiteExplicite},
                        {102, TgenreFonction::suiteRecurrente}, {103, TgenreFonction::suiteRecurrente},
                        {128, TgenreFonction::parValeurs}, {238, TgenreFonction::prototype},
                        {240, TgenreFonction::prototype}, {1, TgenreFonction::autre}})
        EXPECT_EQ(volfig::genreFonctionDeConstruction(c.construction), c.genre) << int(c.construction);
}

// The copy owns its records and the records they call: it computes the same
// values once the source's table is gone.
TEST(Fonctions, CopieProfonde) {
    Figure fig;
    fig.fonction("f", 54, G::fonction, {0}, {"x;x*a"});
    const std::uint8_t h = fig.fonction("h", 54, G::fonction, {0}, {"x;f(x)+f(1)"});
    auto copie = tests::figureVideVolfig();
    volfig::copieListeFonctions(*fig.f, *copie);
    copie->objets = fig.f->objets;
    copie->nombreObjets = fig.f->nombreObjets;
    volfig::libereListeFonctions(*fig.f);
    double v = 0;
    std::uint8_t erreur = 0;
    volfig::appelleFonctionUtilisateur(*copie, h, erreur, v, 2);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(v, 9);
    const volfig::TfonctionNumerique& r = *volfig::fonctionDeObjet(*copie, h);
    EXPECT_EQ(r.appelees[0], r.copies.places[0].get());
    EXPECT_NE(r.appelees[0], volfig::fonctionDeObjet(*copie, h - 1));
    volfig::libereListeFonctions(*copie);
}

// Removing an object's code frees its function record and its side-table
// record; a mesh's slot is not one of the solid store's.
TEST(Fonctions, SuppressionLibereLesRecords) {
    Figure fig;
    const std::uint8_t g = fig.fonction("g", 54, G::fonction, {0}, {"x;x*a"});
    const std::uint8_t f = fig.fonction("f", 101, G::suite, {0, 0}, {"0", "n;n+1"});
    const int emplacement = fig.f->objets[f].emplacementFonction;
    const std::uint8_t p = tests::ajoute(*fig.f, G::polyedreConvexe, 200, "P", {});
    const std::uint8_t m = tests::ajoute(*fig.f, G::maillage, volfig::construction::grapheMaillage, "M", {});
    fig.f->objets[p].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*fig.f, G::polyedreConvexe));
    const std::uint8_t place = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*fig.f, G::polyedreConvexe));
    fig.f->objets[m].emplacementAnnexe = place;
    ASSERT_NE(fig.f->objets[p].emplacementAnnexe, 0);

    volfig::supprimeCodeObjet(*fig.f, f);
    EXPECT_EQ(fig.f->objets[f].emplacementFonction, 0);
    EXPECT_EQ(volfig::tableFonctions(*fig.f)->places[static_cast<std::size_t>(emplacement)], nullptr);
    EXPECT_NE(volfig::fonctionDeObjet(*fig.f, g), nullptr);
    const std::uint16_t solide = fig.f->objets[p].emplacementAnnexe;
    volfig::supprimeCodeObjet(*fig.f, p);
    EXPECT_EQ(volfig::solideDePlace(*fig.f, solide), nullptr);
    EXPECT_EQ(fig.f->objets[p].emplacementAnnexe, 0);
    volfig::supprimeCodeObjet(*fig.f, m);
    EXPECT_NE(volfig::solideDePlace(*fig.f, place), nullptr);
    // The remaining function still runs from its own entry.
    double v = 0;
    ASSERT_TRUE(fig.appelle(g, v, 2));
    EXPECT_EQ(v, 6);
}

}  // namespace

namespace {

// The reset frees the function table with its records (a leak under the
// sanitizer otherwise); the next function object makes a new one.
TEST(Fonctions, ReinitialisationLibereLaTable) {
    auto f = tests::figureVideVolfig();
    ASSERT_EQ(volfig::creeFonctionPourObjet(*f, 54), 1);
    volfig::reinitialiseFigure(*f);
    EXPECT_EQ(volfig::tableFonctions(*f), nullptr);
    EXPECT_EQ(volfig::creeFonctionPourObjet(*f, 101), 1);
    volfig::libereListeFonctions(*f);
}

}  // namespace
