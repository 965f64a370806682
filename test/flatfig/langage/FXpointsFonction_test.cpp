// Points of a function defined by values read from text and deleted by text,
// on the empty figure with one real a = 2 and one record of a function
// defined by values.
#include "flatfig/langage/FXpointsFonction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXfonction.h"
#include "test/support/FigureEssai.h"

namespace flatfig {
namespace {

using Points = std::vector<std::pair<double, double>>;

class PointsFonction : public ::testing::Test {
protected:
    void SetUp() override {
        f = std::make_unique<TfigureFlatfig>();
        initialiseFigureVide(*f);
        tests::ajouteObjet(*f, TgenreObjet::reel, "a", {2}, 74);
        if (!f->tableFonctions) nouvelleListeFonctions(f->tableFonctions);
        emplacement = creeFonctionPourObjet(*f, 128);
        argumentMessage1.clear();
    }
    TfonctionNumerique& table() { return *f->tableFonctions->fonctions[static_cast<std::size_t>(emplacement)]; }
    Points points() {
        Points p;
        for (int i = 1; i <= table().nombrePoints; ++i) p.emplace_back(table().abscisses[i], table().ordonnees[i]);
        return p;
    }
    void remplit(const Points& p) {
        for (auto [x, y] : p) ajoutePointFonction(table(), x, y);
    }

    std::unique_ptr<TfigureFlatfig> f;
    int emplacement = 0;
};

TEST_F(PointsFonction, ListeDePoints) {
    struct Cas {
        std::string texte;
        bool formules;  // lines run in a living figure
        TnumeroPhrase erreur;
        Points points;  // read before the error, in abscissa order
        std::string cite;
    };
    const std::vector<Cas> cas = {
        {"(1,2) (3,4),(5,6)", false, 0, {{1, 2}, {3, 4}, {5, 6}}, ""},
        {" , (-1.5, 2e3)", false, 0, {{-1.5, 2000}}, ""},
        {"(5,6) (1,2) (5,7)", false, 0, {{1, 2}, {5, 7}}, ""},  // the same abscissa replaces
        {"(1;2)", false, 547, {}, ""},
        {"(1,2) ()", false, 523, {{1, 2}}, ""},
        {"(1,2", false, 547, {}, ""},
        {"x(1,2)", false, 547, {}, ""},
        {"(1,2) (3,a)", false, 608, {{1, 2}}, "(3,a)"},
        // in a living figure values are formulas: (a+1, max(a,5)) is (3, 5)
        {"(a+1, max(a,5)) (2*a,0)", true, 0, {{3, 5}, {4, 0}}, ""},
        {"(1/0, 1)", true, 608, {}, "(1/0, 1)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        SetUp();
        f->executionTolerante = c.formules;
        TnumeroPhrase erreur = 0;
        lisValeursFonction(*f, emplacement, c.texte, erreur);
        EXPECT_EQ(erreur, c.erreur);
        EXPECT_EQ(points(), c.points);
        if (!c.cite.empty()) EXPECT_EQ(argumentMessage1.texte(), c.cite);
    }
}

TEST_F(PointsFonction, TablePleineEtErreurDejaPresente) {
    Points p;
    for (int i = 1; i <= nombreMaxPointsTable; ++i) p.emplace_back(i, 0);
    remplit(p);
    TnumeroPhrase erreur = 0;
    // An abscissa already there is replaced; a new one is refused.
    lisValeursFonction(*f, emplacement, "(3,9) (600,1) (4,9)", erreur);
    EXPECT_EQ(erreur, 519);
    EXPECT_EQ(table().ordonnees[3], 9);
    EXPECT_EQ(table().ordonnees[4], 0);
    // An error already set: nothing is read.
    SetUp();
    erreur = 530;
    lisValeursFonction(*f, emplacement, "(1,2)", erreur);
    EXPECT_EQ(erreur, 530);
    EXPECT_TRUE(points().empty());
    // A slot without a table of values is left alone.
    erreur = 0;
    lisValeursFonction(*f, emplacement + 1, "(1,2)", erreur);
    lisValeursFonction(*f, 0, "(1,2)", erreur);
    lisValeursFonction(*f, 101, "(1,2)", erreur);
    EXPECT_EQ(erreur, 0);
}

TEST_F(PointsFonction, EffacementParIntervalles) {
    const Points depart = {{-2, 1}, {-1, 1}, {0, 1}, {1, 1}, {2.5, 1}, {4, 1}};
    struct Cas {
        std::string texte;
        TnumeroPhrase erreur;
        Points restants;
    };
    const std::vector<Cas> cas = {
        {"-inf..0", 0, {{1, 1}, {2.5, 1}, {4, 1}}},
        {"1 ... +inf", 0, {{-2, 1}, {-1, 1}, {0, 1}}},
        {"-1, 2.5", 0, {{-2, 1}, {0, 1}, {1, 1}, {4, 1}}},
        {"0.9999995..a", 0, {{-2, 1}, {-1, 1}, {0, 1}, {2.5, 1}, {4, 1}}},  // within 1e-6 of 1; a = 2
        {"max(a,3)..10", 0, {{-2, 1}, {-1, 1}, {0, 1}, {1, 1}, {2.5, 1}}},  // a comma inside a call
        {"", 0, depart},
        {"4, b, -2", 521, {{-2, 1}, {-1, 1}, {0, 1}, {1, 1}, {2.5, 1}}},  // the unknown name stops the reading
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        SetUp();
        remplit(depart);
        TnumeroPhrase erreur = 0;
        effacePointsTableFonction(*f, emplacement, c.texte, erreur);
        EXPECT_EQ(erreur, c.erreur);
        EXPECT_EQ(points(), c.restants);
    }
}

}  // namespace
}  // namespace flatfig
