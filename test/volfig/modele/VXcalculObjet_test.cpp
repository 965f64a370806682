#include "volfig/modele/VXcalculObjet.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test/volfig/modele/FigureCalculEssai.h"

namespace {

using commun::TgenreObjet;
using tests::ajoute;
using tests::ajouteFormuleTexte;
using tests::valeurDe;
using namespace volfig;

constexpr TnumeroConstruction nombreExpression = 53;
constexpr TnumeroConstruction vecteurExpression = 57;

struct CalculObjet : ::testing::Test {
    std::unique_ptr<TfigureVolfig> figure = tests::figureVideVolfig();
    TfigureVolfig& f = *figure;
    std::uint8_t reel(std::string_view nom, double v) { return ajoute(f, TgenreObjet::reel, nombreExpression, nom, {v}); }
};

// A formula runs into the object's values: reals, vectors into three
// values, the free-variable values passed to a run, a constant formula left
// as stored; a formula reading an undefined object, or dividing by zero,
// fails with 425 and leaves the values.
TEST_F(CalculObjet, FormulesDansLesValeurs) {
    const auto a = reel("a", 3);
    const auto b = reel("b", 0);
    ajouteFormuleTexte(f, b, "2*a+1");
    EXPECT_DOUBLE_EQ(valeurFormuleObjet(f, b, 1, 1), 7);
    EXPECT_DOUBLE_EQ(valeurDe(f, b, 1), 7);
    EXPECT_EQ(f.objets[b].indefini, 0);

    ajoute(f, TgenreObjet::vecteur, vecteurExpression, "w", {1, 2, -1});
    const auto u = ajoute(f, TgenreObjet::vecteur, vecteurExpression, "u", {0, 0, 0});
    ajouteFormuleTexte(f, u, "a*vec(w)", TgenreObjet::vecteur);
    valeurFormuleObjet(f, u, 1, 1);
    EXPECT_EQ((std::array{valeurDe(f, u, 1), valeurDe(f, u, 2), valeurDe(f, u, 3)}), (std::array{3.0, 6.0, -3.0}));

    const auto c = reel("c", 5);
    EXPECT_TRUE(ajouteFormuleTexte(f, c, "2"));
    EXPECT_DOUBLE_EQ(valeurFormuleObjet(f, c, 1, 1), 5) << "a constant formula is never run again";

    const auto g = reel("g", 0);
    ajouteFormuleTexte(f, g, "x;x*a");
    std::array<double, 3> r{};
    const double x[] = {4};
    ASSERT_TRUE(evalueFormuleObjet(f, g, f.objets[g].debutCodes, x, r));
    EXPECT_DOUBLE_EQ(r[0], 12);

    const auto d = reel("d", 9);
    ajouteFormuleTexte(f, d, "1/b");
    ajouteFormuleTexte(f, d, "a*2");
    f.valeurs[f.objets[b].debutValeurs] = 0;
    valeurFormuleObjet(f, d, 1, 1);
    EXPECT_EQ(f.objets[d].indefini, 1);
    EXPECT_EQ(f.objets[d].phraseErreur, phraseCalculImpossible);
    EXPECT_DOUBLE_EQ(valeurDe(f, d, 1), 9) << "values left as they were";

    f.objets[a].indefini = 1;
    f.objets[d].indefini = 0;
    valeurFormuleObjet(f, d, 2, 1);
    EXPECT_EQ(f.objets[d].indefini, 1) << "reads an undefined object";
    EXPECT_FALSE(evalueFormuleObjet(f, d, 0, {}, r)) << "no entry 0";
}

// The dependency check: an undefined parent or formula object gives 421; a
// table command ignores its tabulated objects but not its formulas; a given
// object of a prototype is never computable and gets no phrase.
TEST_F(CalculObjet, ControleAntecedents) {
    const auto a = reel("a", 1);
    const auto p = tests::ajoutePoint(f, "P", 0, 0, 0);
    const auto b = reel("b", 0);
    ajouteFormuleTexte(f, b, "a+1");
    f.objets[a].indefini = 1;
    controleAntecedents(f, b);
    EXPECT_EQ(f.objets[b].indefini, 1);
    EXPECT_EQ(f.objets[b].phraseErreur, phraseAntecedentNonValide);

    f.objets[a].indefini = 0;
    f.objets[p].indefini = 1;
    const auto t = ajoute(f, TgenreObjet::commande, 127, "T", {0, 0, 0, 0}, {p});
    ajouteFormuleTexte(f, t, "a");
    controleAntecedents(f, t);
    EXPECT_EQ(f.objets[t].indefini, 0) << "tabulated objects are not antecedents";
    f.objets[a].indefini = 1;
    controleAntecedents(f, t);
    EXPECT_EQ(f.objets[t].indefini, 1) << "its start formula is";

    const auto donne = ajoute(f, TgenreObjet::point, 225, "D", {0, 0, 0});
    f.objets[donne].phraseErreur = 0;
    controleAntecedents(f, donne);
    EXPECT_EQ(f.objets[donne].indefini, 1);
    EXPECT_EQ(f.objets[donne].phraseErreur, 0);
}

}  // namespace
