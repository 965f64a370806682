// Functions defined by values in a space figure: the value with and without
// interpolation, the points added and deleted from their texts with the
// error phrases of a wrong text, and the 501st point refused.
#include "volfig/langage/VXpointsFonction.h"

#include <gtest/gtest.h>

#include <string>

#include "test/volfig/modele/FigureFonctionsEssai.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfonctionsValeurs.h"

namespace {

using G = commun::TgenreObjet;

// Holds a figure with one function object defined by a list of points, which the tests fill,
// change and evaluate. The constructor creates the object, gives it a function slot, then reads
// the points from a text. The tests afterwards pass the same slot to the reading and deleting
// functions and check the phrase number in erreur, 0 meaning no error. The stored points are
// compared as one string, so order and content are checked together.
struct Table : tests::FigureFonctions {
    std::uint8_t g = 0;
    int emplacement = 0;
    explicit Table(const char* points, bool interpolation = false) {
        g = tests::ajoute(*f, G::fonction, 128, "g", {0});
        emplacement = volfig::creeFonctionPourObjet(*f, 128);
        f->objets[g].emplacementFonction = static_cast<std::uint8_t>(emplacement);
        record(g).interpolation = interpolation;
        commun::TnumeroPhrase erreur = 0;
        // The text given to the constructor must be correct, since any error fails the test here.
        // Wrong texts are therefore read later, into a table built from "".
        volfig::lisPointsTableFonction(*f, emplacement, points, erreur);
        EXPECT_EQ(erreur, 0);
    }
    std::string points() const {
        std::string t;
        const volfig::TfonctionNumerique& r = record(g);
        // Points are stored from index 1. Cutting the six-decimal text keeps 5 characters of the
        // abscissa and 4 of the ordinate: -2 gives "-2.00" and 10 gives "10.0", so a tiny shift
        // such as 1.0000001 does not show.
        for (int i = 1; i <= r.nombrePoints; ++i)
            t += "(" + std::to_string(r.abscisses[i]).substr(0, 5) + "," + std::to_string(r.ordonnees[i]).substr(0, 4) + ")";
        return t;
    }
};

struct Valeur {
    double x;
    bool calculable;
    double y;
};

void verifie(const Table& t, std::initializer_list<Valeur> valeurs, const char* nom) {
    for (const Valeur& v : valeurs) {
        double y = -1;
        EXPECT_EQ(t.appelle(t.g, y, v.x), v.calculable) << nom << " at " << v.x;
        // When no value is expected, only the returned flag is checked, not what y holds.
        if (v.calculable) {
            EXPECT_DOUBLE_EQ(y, v.y) << nom << " at " << v.x;
        }
    }
}

TEST(FonctionsValeurs, Valeurs) {
    // Given out of order: the table sorts them.
    const Table marches("(1,10) (0,0)");
    // Without interpolation a value exists only at a stored abscissa, within a small tolerance:
    // 1.0000009 still finds the point at 1, while 1.1 and 0.5 find nothing.
    verifie(marches,
            {{0.5, false, 0}, {0.0000005, true, 0}, {1, true, 10}, {-1, false, 0}, {1.0000009, true, 10},
             {0.9999995, true, 10}, {1.1, false, 0}},
            "steps");
    const Table lineaire("(0,0),(1,10) , (3,-10)", true);
    // From (1,10) to (3,-10) the slope is -10, so x = 2 gives 0. Just before the first point the
    // tolerance gives that point's own ordinate, not an extrapolated one; 3.5 is past the last
    // point and has no value.
    verifie(lineaire, {{0.5, true, 5}, {2, true, 0}, {-0.0000005, true, 0}, {3.5, false, 0}}, "interpolated");
    const Table vide("");
    verifie(vide, {{0, false, 0}}, "empty");
}

TEST(FonctionsValeurs, AjoutEtEffacement) {
    Table t("(0,0) (1,10)");
    commun::TnumeroPhrase erreur = 0;
    // This abscissa is close enough to 1 to replace the ordinate 10 by 3 instead of adding a third
    // point.
    volfig::lisPointsTableFonction(*t.f, t.emplacement, "(1.0000001, 3)", erreur);
    EXPECT_EQ(t.points(), "(0.000,0.00)(1.000,3.00)");
    volfig::lisPointsTableFonction(*t.f, t.emplacement, "(0.5,7)(-2,1)(9,9)", erreur);
    EXPECT_EQ(t.points(), "(-2.00,1.00)(0.000,0.00)(0.500,7.00)(1.000,3.00)(9.000,9.00)");
    EXPECT_EQ(t.record(t.g).premiereAbscisse, -2);
    EXPECT_EQ(t.record(t.g).derniereAbscisse, 9);
    struct Cas {
        const char* texte;
        const char* reste;
    };
    // The cases run in order on the same table, so each expected rest builds on the previous
    // deletion. Bounds are included: "-inf..0.5" removes -2, 0 and 0.5.
    const Cas cas[] = {
        {"-inf..0.5", "(1.000,3.00)(9.000,9.00)"},
        {"9", "(1.000,3.00)"},
        {"0.5 ... +inf", ""},
    };
    for (const Cas& c : cas) {
        volfig::effacePointsTableFonction(*t.f, t.emplacement, c.texte, erreur);
        EXPECT_EQ(erreur, 0) << c.texte;
        EXPECT_EQ(t.points(), c.reste) << c.texte;
    }
    Table deux("(0,0) (1,10)");
    volfig::effacePointsTableFonction(*deux.f, deux.emplacement, "-inf..0.5", erreur);
    EXPECT_EQ(deux.points(), "(1.000,10.0)");
    Table u("(0,0) (1,10) (2,20)");
    volfig::effacePointsTableFonction(*u.f, u.emplacement, "1..1, zz", erreur);
    EXPECT_NE(erreur, 0);
    EXPECT_EQ(u.points(), "(0.000,0.00)(2.000,20.0)");  // the items before the wrong one are done
}

TEST(FonctionsValeurs, TextesIncorrects) {
    struct Cas {
        const char* texte;
        commun::TnumeroPhrase erreur;
        const char* argument;  // "#1" of 608
        int points;            // the points added before the error
    };
    const Cas cas[] = {
        {"(1,2) 3,4", 547, "", 1},  {"(1,2", 547, "", 0},        {"(1 2)", 547, "", 0},
        {"()", 523, "", 0},         {"( )", 523, "", 0},         {"(1,a)", 608, "(1,a)", 0},
        {"(5,6)(1+1,2)", 608, "(1+1,2)", 1},  // a formula only while lines run directly
    };
    for (const Cas& c : cas) {
        Table t("");
        commun::TnumeroPhrase erreur = 0;
        // This argument is global and outlives a call, so it is emptied for the cases that expect
        // no argument.
        volfig::argumentMessage1.clear();
        volfig::lisPointsTableFonction(*t.f, t.emplacement, c.texte, erreur);
        EXPECT_EQ(erreur, c.erreur) << c.texte;
        EXPECT_EQ(volfig::argumentMessage1.vue(), c.argument) << c.texte;
        EXPECT_EQ(t.record(t.g).nombrePoints, c.points) << c.texte;
    }
    Table t("");
    // With direct execution on, coordinates may be formulas: 1+1 is stored as 2 and 2*3 as 6.
    t.f->executionDirecte = 1;
    commun::TnumeroPhrase erreur = 0;
    volfig::lisPointsTableFonction(*t.f, t.emplacement, "(1+1, 2*3)", erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(t.points(), "(2.000,6.00)");
    // A slot of another kind, or none: nothing read, no error.
    const std::uint8_t f = t.fonction("f", 54, G::fonction, {0}, {"x;x"});
    volfig::lisPointsTableFonction(*t.f, t.f->objets[f].emplacementFonction, "(1,1)", erreur);
    volfig::lisPointsTableFonction(*t.f, 0, "(1,1)", erreur);
    volfig::lisPointsTableFonction(*t.f, 101, "(1,1)", erreur);
    EXPECT_EQ(erreur, 0);
}

TEST(FonctionsValeurs, Saturation) {
    Table t("");
    std::string texte;
    for (int i = 1; i <= commun::nombreMaxPointsTable; ++i) texte += "(" + std::to_string(i) + ",1)";
    commun::TnumeroPhrase erreur = 0;
    volfig::lisPointsTableFonction(*t.f, t.emplacement, texte, erreur);
    EXPECT_EQ(erreur, 0);
    volfig::lisPointsTableFonction(*t.f, t.emplacement, "(250,7)", erreur);  // replaces: accepted
    EXPECT_EQ(erreur, 0);
    // The table is full and 0.5 matches no stored abscissa, so this needs a new point and is
    // refused with the count unchanged.
    volfig::lisPointsTableFonction(*t.f, t.emplacement, "(0.5,7)", erreur);
    EXPECT_EQ(erreur, 519);
    EXPECT_EQ(t.record(t.g).nombrePoints, commun::nombreMaxPointsTable);
    // The abscissa is the last argument: 600 would be a new point, while 500.0000001 falls on the
    // stored 500 and is accepted as a replacement.
    EXPECT_FALSE(volfig::ajoutePointFonction(t.record(t.g), 1, 600));
    EXPECT_TRUE(volfig::ajoutePointFonction(t.record(t.g), 1, 500.0000001));
    double y = 0;
    ASSERT_TRUE(t.appelle(t.g, y, 250));
    EXPECT_EQ(y, 7);
}

}  // namespace
