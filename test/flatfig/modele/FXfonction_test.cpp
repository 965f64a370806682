#include "flatfig/modele/FXfonction.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "test/support/FigureALaMain.h"

namespace flatfig {
namespace {

using G = TgenreObjet;
constexpr double inf = std::numeric_limits<double>::infinity();

// A figure with a function table, whose function and sequence objects get a
// record and their definition as code entries.
class Fonctions : public FigureALaMain {
public:
    Fonctions() { nouvelleListeFonctions(f->tableFonctions); }

    // A sequence object: its values (n0 first), an entry for n0 (constant),
    // then its definition program and constants.
    int suite(TnumeroConstruction c, std::vector<double> valeurs, std::vector<std::uint8_t> programme,
              std::vector<double> constantes = {}) {
        const int n = ajoute(c == 101 || c == 102 || c == 103 ? G::suite : G::suiteComplexe, valeurs, {}, c);
        ajouteCode(n, {8, 0, 0, 0}, {}, true);
        ajouteCode(n, programme, constantes);
        f->objets[n].fonction = static_cast<std::uint8_t>(creeFonctionPourObjet(*f, c));
        return n;
    }
    int fonction(std::vector<std::uint8_t> programme, std::vector<double> constantes = {}) {
        const int n = ajoute(G::fonction, {0}, {}, 54);
        ajouteCode(n, programme, constantes);
        f->objets[n].fonction = static_cast<std::uint8_t>(creeFonctionPourObjet(*f, 54));
        return n;
    }
    // The value at x, or nothing when the evaluation fails.
    std::optional<double> valeur(int objet, double x, double y = 0) {
        std::uint8_t erreur = 0;
        double re = -1, im = -1;
        appelleFonctionUtilisateur(*f, objet, erreur, x, y, 0, re, im);
        if (erreur != 0) return std::nullopt;
        return re;
    }
    TfonctionNumerique& record(int objet) { return *fonctionDeObjet(*f, objet); }
};

// Programs by hand. The head is the result kind, f objects, g variables and
// their lists; a sequence reads n in register 4 and u(n-1), u(n-2) in 5, 6.
const std::vector<std::uint8_t> uSurNMoins5 = {8, 0, 2, 8, 8, 32, 83, 4, 13, 34, 1, 5, 83};  // u(n-1) / (n - 13th register)
const std::vector<std::uint8_t> fibonacci = {8, 0, 2, 8, 8, 31, 1, 5, 6};                  // u(n-1) + u(n-2)
const std::vector<std::uint8_t> carre = {8, 0, 1, 8, 33, 1, 4, 4};                         // n * n
const std::vector<std::uint8_t> plusUn = {8, 0, 2, 8, 8, 31, 1, 5, 13};                    // u(n-1) + 13th register

TEST(FXfonctionSuites, SuiteExplicite) {
    Fonctions t;
    const int u = t.suite(101, {2, 0}, carre);
    prepareSuiteExplicite(*t.f, u);
    EXPECT_EQ(t.valeur(u, 3), 9);
    EXPECT_EQ(t.valeur(u, 2), 4);
    EXPECT_EQ(t.valeur(u, 3.0000005), 9);  // within 1e-6 of an index
    EXPECT_EQ(t.valeur(u, 2.5), std::nullopt);
    EXPECT_EQ(t.valeur(u, 1), std::nullopt);  // below n0
    EXPECT_EQ(t.valeur(u, 3e9), std::nullopt);
    EXPECT_EQ(t.valeur(u, std::nan("")), std::nullopt);
    // u(n) = n runs nothing; u(n) = k reads k's value.
    const int k = t.ajoute(G::reel, {6.5});
    const int identite = t.suite(101, {0, 0}, {8, 0, 1, 1});
    const int constante = t.suite(101, {0, 0}, {8, 1, 0, static_cast<std::uint8_t>(k)});
    prepareSuiteExplicite(*t.f, identite);
    prepareSuiteExplicite(*t.f, constante);
    EXPECT_EQ(t.valeur(identite, 12), 12);
    EXPECT_EQ(t.valeur(constante, 12), 6.5);
}

TEST(FXfonctionSuites, RecurrenceQuiEchoueEtReprendApresPreparation) {
    // u(n) = u(n-1) / (n - 5), u(0) = 1; terms by python3:
    //   u=1.0; for n in range(1,5): u=u/(n-5) -> -0.25, 0.0833.., -0.04166.., 0.04166..
    Fonctions t;
    const int u = t.suite(102, {0, 0, 0, 0, 0, 1}, uSurNMoins5, {5});
    prepareSuiteRecurrente(*t.f, u);
    EXPECT_EQ(t.valeur(u, 0), 1);
    EXPECT_EQ(t.valeur(u, 2), 0.08333333333333333);
    EXPECT_EQ(t.valeur(u, 4), 0.041666666666666664);
    EXPECT_EQ(t.valeur(u, 1), -0.25);  // below the cache: from the start again
    EXPECT_EQ(t.valeur(u, 2.0000005), 0.08333333333333333);
    EXPECT_EQ(t.valeur(u, 2.5), std::nullopt);
    EXPECT_EQ(t.valeur(u, -1), std::nullopt);
    // u(5) divides by zero: u(7) fails at 5, and later at once.
    EXPECT_EQ(t.valeur(u, 7), std::nullopt);
    EXPECT_EQ(t.record(u).indiceEchec, 5);
    EXPECT_EQ(t.valeur(u, 6), std::nullopt);
    EXPECT_EQ(t.valeur(u, 3), -0.041666666666666664);  // below the failure
    prepareSuiteRecurrente(*t.f, u);
    EXPECT_EQ(t.record(u).indiceEchec, 0);
    EXPECT_EQ(t.valeur(u, 3), -0.041666666666666664);
}

TEST(FXfonctionSuites, RecurrenceDOrdre2EtSonCache) {
    Fonctions t;
    const int u = t.suite(103, {0, 0, 0, 0, 0, 0, 1}, fibonacci);
    prepareSuiteRecurrente(*t.f, u);
    EXPECT_EQ(t.valeur(u, 1), 1);
    EXPECT_EQ(t.valeur(u, 10), 55);
    // u(9) is the term kept before the cached one: no run, the cache stays at 10.
    EXPECT_EQ(t.valeur(u, 9), 34);
    EXPECT_EQ(t.record(u).indiceCache, 10);
    // u(8) restarts from the first terms.
    EXPECT_EQ(t.valeur(u, 8), 21);
    EXPECT_EQ(t.record(u).indiceCache, 8);
    // Terms past the double range fail (u(1500) is about 1e313).
    EXPECT_EQ(t.valeur(u, 1500), std::nullopt);
}

TEST(FXfonctionSuites, IndiceLointainRefuseVite) {
    Fonctions t;
    const int u = t.suite(102, {0, 0, 0, 0, 0, 0}, plusUn, {1});
    prepareSuiteRecurrente(*t.f, u);
    EXPECT_EQ(t.valeur(u, 1000), 1000);
    const auto debut = std::chrono::steady_clock::now();
    // More terms in one request than the bound: refused before any is run.
    EXPECT_EQ(t.valeur(u, 2000000000), std::nullopt);
    EXPECT_EQ(t.valeur(u, 1000 + nombreMaxTermesParRequete + 1), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
    // Not a failure of the program: nearer indexes still answer.
    EXPECT_EQ(t.record(u).indiceEchec, 0);
    EXPECT_EQ(t.valeur(u, 5000), 5000);
}

TEST(FXfonctionSuites, RecurrenceComplexeSansInstruction) {
    // A complex recurrence whose stored definition has no instruction, the
    // 4-byte form (result kind, f, g, operand): each step copies what the
    // operand names.
    Fonctions t;
    const int k = t.ajoute(G::complexe, {2, -1});
    const int r = t.ajoute(G::reel, {6.5});
    struct Cas {
        const char* definition;
        TnumeroConstruction c;
        std::vector<std::uint8_t> programme;
        double indice;
        std::optional<std::pair<double, double>> terme;
    };
    const std::uint8_t kc = static_cast<std::uint8_t>(k), rc = static_cast<std::uint8_t>(r);
    const Cas cas[] = {
        {"z(n) = z(n-1)", 189, {35, 0, 2, 2}, 5, std::pair{1.0, 2.0}},
        {"z(n) = n", 189, {35, 0, 2, 1}, 3, std::pair{3.0, 0.0}},
        {"z(n) = i", 189, {35, 0, 2, 78}, 1, std::pair{0.0, 1.0}},
        {"z(n) = k, complex", 189, {35, 1, 2, kc}, 4, std::pair{2.0, -1.0}},
        {"z(n) = r, real", 189, {35, 1, 2, rc}, 4, std::pair{6.5, 0.0}},
        // u(0) = (1, 2), u(1) = (3, 4): even terms are u(0), odd ones u(1)
        {"z(n) = z(n-2)", 190, {35, 0, 3, 4}, 6, std::pair{1.0, 2.0}},
        {"z(n) = z(n-2), odd", 190, {35, 0, 3, 4}, 7, std::pair{3.0, 4.0}},
        {"z(n) = z(n-1), order 2", 190, {35, 0, 3, 2}, 7, std::pair{3.0, 4.0}},
        // the imaginary part of u(n-1) alone is no value of the language
        {"operand 3", 189, {35, 0, 2, 3}, 2, std::nullopt},
    };
    for (const Cas& c : cas) {
        const int z = t.suite(c.c, {0, 1, 2, 3, 4}, c.programme);
        prepareSuiteComplexe(*t.f, z);
        std::uint8_t erreur = 0;
        double re = -9, im = -9;
        appelleFonctionUtilisateur(*t.f, z, erreur, c.indice, 0, 0, re, im);
        if (!c.terme) {
            EXPECT_NE(erreur, 0) << c.definition;
            continue;
        }
        ASSERT_EQ(erreur, 0) << c.definition;
        EXPECT_EQ(re, c.terme->first) << c.definition;
        EXPECT_EQ(im, c.terme->second) << c.definition;
    }
}

TEST(FXfonctionSuites, PremierTermeNul) {
    Fonctions t;
    std::uint8_t erreur = 0;
    std::int32_t indice = -1;
    // u(n) = n² - 9 from n0 = 0: u(3) = 0. (33 squares, 32 subtracts the 13th register.)
    const int explicite = t.suite(101, {0, 0}, {8, 0, 1, 8, 33, 83, 4, 4, 32, 1, 83, 13}, {9});
    prepareSuiteExplicite(*t.f, explicite);
    premierTermeNul(*t.f, explicite, erreur, indice);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(indice, 3);
    // u(n) = u(n-1) + (-1) from u(0) = 4: u(4) = 0.
    const int recurrente = t.suite(102, {0, 0, 0, 0, 0, 4}, plusUn, {-1});
    prepareSuiteRecurrente(*t.f, recurrente);
    premierTermeNul(*t.f, recurrente, erreur, indice);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(indice, 4);
    // Fibonacci has no null term after u(0) = 1: none until the bound... its
    // terms overflow first, which fails too.
    const int sansZero = t.suite(103, {0, 0, 0, 0, 0, 1, 1}, fibonacci);
    prepareSuiteRecurrente(*t.f, sansZero);
    premierTermeNul(*t.f, sansZero, erreur, indice);
    EXPECT_EQ(erreur, 1);
    // Not a sequence.
    erreur = 0;
    premierTermeNul(*t.f, t.fonction({8, 0, 1, 1}), erreur, indice);
    EXPECT_EQ(erreur, 1);
}

TEST(FXfonctionFonctions, FormulesRaccourcisEtFautes) {
    Fonctions t;
    const int k = t.ajoute(G::reel, {2.5});
    // f(x) = x * k (k's value in register 41).
    const int produit = t.fonction({8, 1, 1, static_cast<std::uint8_t>(k), 8, 33, 1, 4, 41});
    const int identite = t.fonction({8, 0, 1, 1});
    const int seconde = t.fonction({8, 0, 2, 2});
    const int constante = t.fonction({8, 1, 0, static_cast<std::uint8_t>(k)});
    for (int n : {produit, identite, seconde, constante}) prepareFonctionFormule(*t.f, n);
    EXPECT_EQ(t.valeur(produit, 4), 10);
    EXPECT_EQ(t.valeur(identite, 4), 4);
    EXPECT_TRUE(t.record(identite).copieArgument[0]);
    EXPECT_EQ(t.valeur(seconde, 4, 7), 7);
    EXPECT_EQ(t.valeur(constante, 4), 2.5);
    // Preparation reads the parents' current values.
    t.place(k, {-1});
    prepareFonctionFormule(*t.f, produit);
    EXPECT_EQ(t.valeur(produit, 4), -4);
    // An overflow or a non-finite argument fails; nothing infinite comes out.
    const int carreX = t.fonction({8, 0, 1, 8, 33, 1, 4, 4});
    prepareFonctionFormule(*t.f, carreX);
    EXPECT_EQ(t.valeur(carreX, 1e200), std::nullopt);
    EXPECT_EQ(t.valeur(identite, inf), std::nullopt);
    EXPECT_EQ(t.valeur(carreX, 3), 9);  // and it recovers
    // No record, a record of another kind.
    EXPECT_EQ(t.valeur(k, 1), std::nullopt);
    const int autre = t.ajoute(G::fonction, {0}, {}, 54);
    t.f->objets[autre].fonction = static_cast<std::uint8_t>(creeFonctionPourObjet(*t.f, 31));
    EXPECT_EQ(t.record(autre).genre, TgenreFonction::autre);
    EXPECT_EQ(t.valeur(autre, 1), std::nullopt);
}

TEST(FXfonctionFonctions, RecursionEntreFonctionsRefusee) {
    Fonctions t;
    // f(x) = g(x) and g(x) = f(x): each names the other, call slot 1 (opcode
    // 201: destination 1, one argument, register 4). The figure's order never
    // allows this; a record reached again while it runs is refused anyway.
    const int f = t.fonction({8, 1, 1, 0, 8, 201, 1, 1, 4});
    const int g = t.fonction({8, 1, 1, static_cast<std::uint8_t>(f), 8, 201, 1, 1, 4});
    t.f->octetsCode[t.f->repertoireCodes[t.f->objets[f].premierCode].debutProgramme + 3] = static_cast<std::uint8_t>(g);
    const int soi = t.fonction({8, 1, 1, 0, 8, 201, 1, 1, 4});
    t.f->octetsCode[t.f->repertoireCodes[t.f->objets[soi].premierCode].debutProgramme + 3] = static_cast<std::uint8_t>(soi);
    for (int n : {f, g, soi}) prepareFonctionFormule(*t.f, n);
    EXPECT_EQ(t.valeur(f, 1), std::nullopt);
    EXPECT_EQ(t.valeur(g, 1), std::nullopt);
    EXPECT_EQ(t.valeur(soi, 1), std::nullopt);
    EXPECT_FALSE(t.record(f).enCours);
    // A chain of distinct functions calls through: h(x) = f2(x) with f2(x) = 2x.
    const int f2 = t.fonction({8, 0, 1, 8, 31, 1, 4, 4});
    const int h = t.fonction({8, 1, 1, static_cast<std::uint8_t>(f2), 8, 201, 1, 1, 4});
    prepareFonctionFormule(*t.f, f2);
    prepareFonctionFormule(*t.f, h);
    EXPECT_EQ(t.valeur(h, 3), 6);
}

TEST(FXfonctionTable, TableDeFonctionsEtEmplacements) {
    Fonctions t;
    std::vector<int> emplacements;
    for (int i = 0; i < nombreMaxFonctions; ++i) emplacements.push_back(creeFonctionPourObjet(*t.f, 101));
    EXPECT_EQ(emplacements.front(), 1);
    EXPECT_EQ(emplacements.back(), nombreMaxFonctions);
    EXPECT_EQ(creeFonctionPourObjet(*t.f, 101), 0);
    const int s = t.ajoute(G::suite, {0}, {}, 101);
    t.f->objets[s].fonction = 37;
    libereFonctionObjet(*t.f, s);
    EXPECT_EQ(t.f->objets[s].fonction, 0);
    EXPECT_EQ(creeFonctionPourObjet(*t.f, 128), 37);
    EXPECT_EQ(t.f->tableFonctions->fonctions[37]->genre, TgenreFonction::parValeurs);
    EXPECT_EQ(genreFonctionDeConstruction(190), TgenreFonction::suiteComplexe);
    EXPECT_EQ(genreFonctionDeConstruction(239), TgenreFonction::prototype);
}

TEST(FXfonctionTable, FonctionDefinieParValeurs) {
    TfonctionNumerique r;
    r.genre = TgenreFonction::parValeurs;
    auto valeur = [&r](double x) -> std::optional<double> {
        std::uint8_t erreur = 0;
        double y = 0, im = 0;
        evalueFonction(&r, erreur, y, x, 0, 0, im);
        if (erreur != 0) return std::nullopt;
        return y;
    };
    EXPECT_EQ(valeur(0), std::nullopt);  // no point
    // Out of order on purpose: (3, 30), (1, 10), (2, 20).
    EXPECT_TRUE(ajoutePointFonction(r, 3, 30));
    EXPECT_TRUE(ajoutePointFonction(r, 1, 10));
    EXPECT_TRUE(ajoutePointFonction(r, 2, 20));
    EXPECT_EQ(r.nombrePoints, 3);
    EXPECT_EQ(r.premiereAbscisse, 1);
    EXPECT_EQ(r.derniereAbscisse, 3);
    EXPECT_TRUE(ajoutePointFonction(r, 2.0000005, 25));  // replaces y at 2
    EXPECT_EQ(r.nombrePoints, 3);
    EXPECT_EQ(valeur(2), 25);
    EXPECT_EQ(valeur(1.5), std::nullopt);  // isolated points only
    EXPECT_EQ(valeur(1.0000005), 10);
    EXPECT_EQ(valeur(0.9999995), 10);
    EXPECT_EQ(valeur(3.1), std::nullopt);
    r.interpolation = true;
    EXPECT_EQ(valeur(1.5), 17.5);
    EXPECT_EQ(valeur(2.5), 27.5);
    EXPECT_EQ(valeur(std::nan("")), std::nullopt);
    // Full table: a new abscissa is refused, an existing one still replaced.
    TfonctionNumerique plein;
    for (int i = 1; i <= nombreMaxPointsTable; ++i) ASSERT_TRUE(ajoutePointFonction(plein, i, i));
    EXPECT_FALSE(ajoutePointFonction(plein, 0.5, 0));
    EXPECT_FALSE(ajoutePointFonction(plein, 250.5, 0));
    EXPECT_FALSE(ajoutePointFonction(plein, 501, 0));
    EXPECT_TRUE(ajoutePointFonction(plein, 250, -1));
    EXPECT_EQ(plein.ordonnees[250], -1);
    // Deleting [-inf .. 250] within 1e-6 leaves 251..500.
    effacePointsIntervalle(plein, 250.0000005, -1e9);
    EXPECT_EQ(plein.nombrePoints, 250);
    EXPECT_EQ(plein.abscisses[1], 251);
    EXPECT_EQ(plein.premiereAbscisse, 251);
    effacePointsIntervalle(plein, 1000, 2000);  // beyond: nothing
    EXPECT_EQ(plein.nombrePoints, 250);
}

}  // namespace
}  // namespace flatfig
