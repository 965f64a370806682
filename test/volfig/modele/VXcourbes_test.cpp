#include "volfig/modele/VXcourbes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "commun/GardeFlottant.h"
#include "test/volfig/modele/FigureCalculEssai.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXechantillons.h"

namespace {

using commun::TgenreObjet;
using tests::ajoute;
using tests::ajouteFormuleTexte;
using tests::valeurDe;
using namespace volfig;

constexpr TnumeroConstruction courbeParametree = 23;
constexpr TnumeroConstruction courbeFonction = 131;
constexpr TnumeroConstruction repereLibre = 54;
constexpr std::uint16_t masqueCache = 1u << 14;

// The stored point expected for (x, y, z) at the figure's integer scale,
// rounded here without the unit's helpers.
TpointEchantillon attendu(const TfigureVolfig& f, std::uint8_t debut, double x, double y, double z) {
    const auto e = [&](double c) { return static_cast<std::int32_t>(std::llround(c * f.echelleEntiere)); };
    return {debut, e(x), e(y), e(z)};
}

struct Courbes : ::testing::Test {
    std::unique_ptr<TfigureVolfig> figure = tests::figureVideVolfig();
    TfigureVolfig& f = *figure;

    // A curve with its formulas: t0, t1, N, then the expressions of t.
    std::uint8_t courbe(TnumeroConstruction c, std::vector<std::uint8_t> parents, const char* t0, const char* t1,
                        const char* nombre, std::vector<const char*> expressions, int cellules = 1000) {
        TnumeroPhrase erreur = 0;
        const std::uint8_t n = ajouteObjet(
            f, {TgenreObjet::courbe, c, "c", std::vector<double>(c == courbeParametree ? 7 : 5, 0.0), parents,
                static_cast<std::uint16_t>(cellules)},
            erreur);
        EXPECT_EQ(erreur, 0);
        const std::vector<const char*> bornes{t0, t1, nombre};
        int k = 1;
        for (const char* texte : bornes) {
            // A constant formula is never run: its value is stored at creation.
            if (ajouteFormuleTexte(f, n, texte)) ecritValeurs(f, n, k == 3 ? 1 : k + 2, {std::stod(texte)});
            ++k;
        }
        int v = 5;
        for (const char* texte : expressions) {
            const std::string avecVariable = std::string("t;") + texte;
            if (ajouteFormuleTexte(f, n, avecVariable)) ecritValeurs(f, n, v, {std::stod(texte)});
            ++v;
        }
        return n;
    }

    // The curve computed as the evaluation entry computes it: its row once
    // the lines family holds it, else the row under the same guard.
    void calcule(std::uint8_t n) {
        if (ligneCalcul(calculsLignesEtCourbes(), f.objets[n].construction) != nullptr) {
            calculeObjet(f, n);
            return;
        }
        const commun::GardeEvaluation garde;
        commun::SuiviFautes suivi;
        controleAntecedents(f, n);
        if (f.objets[n].indefini == 0) calculeCourbe(f, n);
        EXPECT_FALSE(suivi.fautesFinales()) << "a fault of one sample leaked out of the curve";
    }

    // Checks the stored points against (x, y, z) of each sample parameter,
    // all joined after the first.
    void verifiePoints(std::uint8_t n, int nombre, double t0, double t1,
                       const std::function<Tvecteur(double)>& point) {
        ASSERT_EQ(f.objets[n].indefini, 0) << f.objets[n].phraseErreur;
        ASSERT_EQ(valeurDe(f, n, 2), nombre);
        for (int k = 0; k < nombre; ++k) {
            const Tvecteur p = point(t0 + k * (t1 - t0) / (nombre - 1));
            EXPECT_EQ(lisEchantillon(f, n, k), attendu(f, k == 0 ? 1 : 0, p.x, p.y, p.z)) << "sample " << k;
        }
    }
};

// Curves of a parameter and of a function, in the identity frame, in a
// frame of their own, in the plane of three points and in a plane object,
// against their points computed here.
TEST_F(Courbes, PointsDesCourbesDansLeurRepere) {
    const std::uint8_t helice = courbe(courbeParametree, {1}, "0", "6", "60", {"10*cos(t)", "10*sin(t)", "t"});
    calcule(helice);
    EXPECT_DOUBLE_EQ(valeurDe(f, helice, 4), 6);
    verifiePoints(helice, 60, 0, 6, [](double t) { return Tvecteur{10 * std::cos(t), 10 * std::sin(t), t}; });

    // Origin (1, 2, 3), axes (0, 1, 0), (-1, 0, 0), (0, 0, 2).
    const std::uint8_t r = ajoute(f, TgenreObjet::repere, repereLibre, "r", {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 2});
    const std::uint8_t dansR = courbe(courbeParametree, {r}, "-1", "1", "21", {"t", "t*t", "3"});
    calcule(dansR);
    verifiePoints(dansR, 21, -1, 1, [](double t) { return Tvecteur{1 - t * t, 2 + t, 3 + 6}; });

    const std::uint8_t a = tests::ajoutePoint(f, "A", 1, 0, 0);
    const std::uint8_t b = tests::ajoutePoint(f, "B", 2, 1, 0);
    const std::uint8_t c = tests::ajoutePoint(f, "C", 1, 0, 1);
    const std::uint8_t parabole = courbe(courbeFonction, {a, b, c}, "-2", "2", "41", {"t*t/2"});
    calcule(parabole);
    verifiePoints(parabole, 41, -2, 2, [](double t) { return Tvecteur{1 + t, t, t * t / 2}; });

    // A plane object: equation, then i (values 5-7), j (8-10), origin (11-13).
    const std::uint8_t plan =
        ajoute(f, TgenreObjet::plan, 158, "p", {0, 0, 1, -4, 1, 0, 0, 0, 1, 0, 0, 0, 4}, {a, b, c});
    const std::uint8_t sinus = courbe(courbeFonction, {plan, 0, 0}, "0", "3", "31", {"sin(t)"});
    calcule(sinus);
    verifiePoints(sinus, 31, 0, 3, [](double t) { return Tvecteur{t, std::sin(t), 4}; });
}

// The parameter alone and a constant: formulas that are not run.
TEST_F(Courbes, ParametreSeulEtConstante) {
    const std::uint8_t n = courbe(courbeParametree, {1}, "0", "1", "11", {"t", "2", "-t"});
    EXPECT_EQ(f.codes[f.objets[n].debutCodes + 4].formuleConstante, 1);
    calcule(n);
    verifiePoints(n, 11, 0, 1, [](double t) { return Tvecteur{t, 2, -t}; });
}

// The number of points, the bounds and the plane: each refusal with its
// phrase, through the same row.
TEST_F(Courbes, NombreBornesEtPlanRefuses) {
    struct Cas {
        const char* nombre;
        const char* t1;
        TnumeroPhrase phrase;  // 0: accepted
    };
    const Cas cas[] = {
        {"1", "1", phraseNombrePointsCourbe},    {"1001", "1", phraseNombrePointsCourbe},
        {"2.5", "1", phraseNombrePointsCourbe},  {"-3", "1", phraseNombrePointsCourbe},
        {"2", "1", 0},                           {"1000", "1", 0},
        {"10", "0", phraseBornesIncorrectes},    {"10", "0.00000000001", phraseBornesIncorrectes},
        {"0", "0", phraseNombrePointsCourbe},
    };
    for (const Cas& c : cas) {
        const int cellules = std::string_view(c.nombre) == "1000" ? 1000 : 20;
        const std::uint8_t n = courbe(courbeParametree, {1}, "0", c.t1, c.nombre, {"t", "t", "t"}, cellules);
        calcule(n);
        EXPECT_EQ(f.objets[n].indefini, c.phrase != 0 ? 1 : 0) << c.nombre << " " << c.t1;
        if (c.phrase != 0) EXPECT_EQ(f.objets[n].phraseErreur, c.phrase) << c.nombre << " " << c.t1;
        else EXPECT_EQ(valeurDe(f, n, 2), std::stod(c.nombre));
    }
    // More points than the curve's work cells hold are refused, not written
    // over the next object's cells.
    const std::uint8_t petite = courbe(courbeParametree, {1}, "0", "1", "50", {"t", "t", "t"}, 20);
    const std::uint8_t voisine = courbe(courbeParametree, {1}, "0", "1", "20", {"t", "t", "t"}, 20);
    calcule(voisine);
    const TpointEchantillon avant = lisEchantillon(f, voisine, 0);
    calcule(petite);
    EXPECT_EQ(f.objets[petite].phraseErreur, phraseNombrePointsCourbe);
    EXPECT_EQ(lisEchantillon(f, voisine, 0), avant);

    const std::uint8_t a = tests::ajoutePoint(f, "A", 0, 0, 0);
    const std::uint8_t b = tests::ajoutePoint(f, "B", 1, 1, 1);
    const std::uint8_t c = tests::ajoutePoint(f, "C", 2, 2, 2);
    const std::uint8_t alignee = courbe(courbeFonction, {a, b, c}, "0", "1", "10", {"t"});
    calcule(alignee);
    EXPECT_EQ(f.objets[alignee].phraseErreur, phrasePointsAlignes);
}

// Samples that cannot be computed or leave the bounds are dropped, and the
// curve goes on in a new run after them; a curve without any point is
// undefined, its phrase left as it was.
TEST_F(Courbes, EchantillonsHorsBornesOuIncalculables) {
    ASSERT_EQ(f.borneSuperieure, 50);
    // y = 1/t on [-1, 1] by 0.02: t = 0 fails, |y| <= 50 elsewhere.
    const std::uint8_t plan = ajoute(f, TgenreObjet::plan, 158, "p", {0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0});
    const std::uint8_t n = courbe(courbeFonction, {plan, 0, 0}, "-1", "1", "101", {"1/t"});
    calcule(n);
    ASSERT_EQ(f.objets[n].indefini, 0);
    ASSERT_EQ(valeurDe(f, n, 2), 100);
    for (int k = 0; k < 100; ++k) {
        const double t = -1 + (k < 50 ? k : k + 1) * 0.02;
        const TpointEchantillon p = lisEchantillon(f, n, k);
        EXPECT_EQ(p.debutTrait, k == 0 || k == 50 ? 1 : 0) << k;
        EXPECT_EQ(p, attendu(f, p.debutTrait, t, 1 / t, 0)) << k;
    }

    // Outside the bounds over its whole range: no point.
    f.objets[n].phraseErreur = 999;
    f.codes[f.objets[n].debutCodes].formuleConstante = 1;
    ecritValeurs(f, n, 3, {60});
    f.codes[f.objets[n].debutCodes + 1].formuleConstante = 1;
    ecritValeurs(f, n, 4, {70});
    calcule(n);
    EXPECT_EQ(f.objets[n].indefini, 1);
    EXPECT_EQ(f.objets[n].phraseErreur, 999);
    EXPECT_EQ(valeurDe(f, n, 2), 0);
}

// A curve's sample equal to the previous one is stored and joined; a sharp
// turn between two samples is joined only when the curve halfway runs
// straight.
TEST_F(Courbes, EchantillonsEgauxEtTournants) {
    const std::uint8_t fixe = courbe(courbeParametree, {1}, "0", "1", "4", {"1", "2", "3"});
    calcule(fixe);
    ASSERT_EQ(valeurDe(f, fixe, 2), 4);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(lisEchantillon(f, fixe, k), attendu(f, k == 0 ? 1 : 0, 1, 2, 3)) << k;

    // |t| sampled at -1, 0, 1: the chords turn by a right angle at 0, but
    // each runs straight through its middle, so the run goes on. Sampled at
    // -1 and 1 only, the chord's middle (0, 0) is off it: a new run.
    const std::uint8_t coude = courbe(courbeParametree, {1}, "-1", "1", "3", {"t", "abs(t)", "0"});
    calcule(coude);
    ASSERT_EQ(valeurDe(f, coude, 2), 3);
    EXPECT_EQ(lisEchantillon(f, coude, 1).debutTrait, 0);
    EXPECT_EQ(lisEchantillon(f, coude, 2).debutTrait, 0);
    const std::uint8_t corde = courbe(courbeParametree, {1}, "-1", "1", "2", {"t", "abs(t)", "0"});
    calcule(corde);
    ASSERT_EQ(valeurDe(f, corde, 2), 2);
    EXPECT_EQ(lisEchantillon(f, corde, 1), attendu(f, 1, 1, 1, 0));
}

// A hidden curve keeps its values and points.
TEST_F(Courbes, CourbeCacheeGardeSesPoints) {
    const std::uint8_t n = courbe(courbeParametree, {1}, "0", "1", "5", {"t", "0", "0"});
    calcule(n);
    const TpointEchantillon dernier = lisEchantillon(f, n, 4);
    f.objets[n].style.motStyle |= masqueCache;
    ecritValeurs(f, n, 1, {7});
    calcule(n);
    EXPECT_EQ(f.objets[n].indefini, 0);
    EXPECT_EQ(valeurDe(f, n, 1), 7);
    EXPECT_EQ(valeurDe(f, n, 2), 5);
    EXPECT_EQ(lisEchantillon(f, n, 4), dernier);
}

}  // namespace
