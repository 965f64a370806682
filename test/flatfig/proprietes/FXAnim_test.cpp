// Agitation of free objects: which objects are listed and prepared, and what
// a draw writes, on a figure holding one object of each free construction.
#include "flatfig/proprietes/FXAnim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {

using namespace commun;
namespace {

// One object of each of the 13 free constructions after the points and
// carriers they need, which are not free (A and B are free points too).
const char* const figureLibres =
    "Figure Flatfig\r\n"
    "A point libre\r\n"
    "B point libre\r\n"
    "C point libre\r\n"
    "s segment [AB]\r\n"
    "d droite (AB)\r\n"
    "h demi-droite d'origine A passant par B\r\n"
    "c cercle de centre A passant par B\r\n"
    "ar arc d'origine B et d'extrémité C sur un cercle de centre A\r\n"
    "K cadre de diagonale [AB]\r\n"
    "P1 point à abscisse entière sur ox\r\n"
    "P2 point libre à coordonnées entières (repère Vovi)\r\n"
    "P3 point libre sur le segment s\r\n"
    "P4 point libre sur la demi-droite h\r\n"
    "P5 point libre sur la droite d\r\n"
    "P6 point libre sur le cercle c\r\n"
    "P7 point libre sur l'arc ar\r\n"
    "n entier libre de [0 10]\r\n"
    "x réel libre de [0 10]\r\n"
    "u réel libre\r\n"
    "k entier libre\r\n"
    "P8 point libre dans le cadre K\r\n";

// Both helpers work on the figure f that installe puts in place, so a test calls installe before
// using either of them.
class AgitationTest : public tests::TestFigureTexte {
protected:
    std::vector<std::string> listeLibres(std::string_view exclus = {}) const {
        TlisteNomsLibres noms;
        // Starting at -1 means that a count left unwritten gives an empty list, which the
        // comparisons then refuse, instead of a list of stale names.
        int nombre = -1;
        listeObjetsLibres(*f, exclus, noms, nombre);
        std::vector<std::string> v;
        for (int i = 0; i < nombre; ++i) v.push_back(noms[static_cast<std::size_t>(i)].texte());
        return v;
    }
    // The records of every free object the figure lists; answers their count.
    int prepareLibres(TtableAgitation& agitations) const {
        // Preparation goes through names: the first call fills noms and its count, the second
        // turns those names into records. The two counts stay apart because a name need not give a
        // record.
        TlisteNomsLibres noms;
        int nombreNoms = 0, nombre = 0;
        // With nothing excluded the time variable comes first in the list, so figureLibres gives
        // 16 records: time and its 15 free objects.
        listeObjetsLibres(*f, "", noms, nombreNoms);
        preparerAgitation(*f, noms, nombreNoms, agitations, nombre);
        return nombre;
    }
};

TEST_F(AgitationTest, ListsTheFreeObjectsFromTheTimeVariableInIncreasingNumber) {
    installe(figureLibres);
    // The segment, line, ray, circle, arc and frame are missing here because they depend on other
    // points. The built-in time variable comes first and P8 last, since its line closes the figure
    // text.
    const std::vector<std::string> tous{"time", "A", "B", "C", "P1", "P2", "P3", "P4", "P5",
                                        "P6", "P7", "n", "x", "u", "k", "P8"};
    EXPECT_EQ(listeLibres(), tous);
    // Excluded names are left out, names of no object skipped.
    std::vector<std::string> sans = tous;
    std::erase(sans, "time");
    std::erase(sans, "P3");
    // Names to exclude are separated by semicolons. Z9 stands before P3 so that an unknown name
    // ending the reading early would show: P3 would still be listed.
    EXPECT_EQ(listeLibres("time;Z9;P3"), sans);

    // A figure holding only its built-in objects still moves the time variable.
    auto vide = tests::figureTexte();
    TlisteNomsLibres noms;
    int nombre = 0;
    // Called directly rather than through listeLibres, which reads the fixture's f and not this
    // second figure.
    listeObjetsLibres(*vide, "", noms, nombre);
    // Fatal on purpose, since noms[0] means something only once an entry was written.
    ASSERT_EQ(nombre, 1);
    EXPECT_EQ(noms[0].texte(), "time");
}

TEST_F(AgitationTest, KeepsTheFirstTwentyOfMoreFreeObjects) {
    std::string texte = "Figure Flatfig\r\n";
    // The 25 points and the time variable make 26 candidates for 20 places: time and A1 to A19 are
    // kept, A20 to A25 dropped.
    for (int i = 1; i <= 25; ++i) texte += "A" + std::to_string(i) + " point libre\r\n";
    installe(texte);
    const std::vector<std::string> noms = listeLibres();
    // front() and back() on an empty vector are undefined, so a wrong size has to end the test
    // here.
    ASSERT_EQ(noms.size(), 20u);
    EXPECT_EQ(noms.front(), "time");
    EXPECT_EQ(noms.back(), "A19");

    TtableAgitation agitations;
    ASSERT_EQ(prepareLibres(agitations), 20);
    // Records count from 0, so index 19 is the twentieth and last one, which must be the object of
    // the last name kept.
    EXPECT_EQ(agitations[19].numero, numero("A19"));
}

// What one record must hold. A single code is enough because, in the constructions listed here,
// the two values of a record share it. When nombreValeurs is 1 the second position is a filler and
// is not compared.
struct LigneAttendue {
    const char* nom;
    std::uint8_t nombreValeurs;
    std::uint8_t positions[2];
    TcodeTirage code;
};

TEST_F(AgitationTest, PreparesOneRecordPerListedFreeObject) {
    installe(figureLibres);
    using enum TcodeTirage;
    // Rows stand in increasing object number because records are compared with them by index.
    // Positions are offsets from the object's first value: P2 moves the values at offsets 2 and 3,
    // P3 the one at offset 2.
    const LigneAttendue attendu[] = {
        {"A", 2, {0, 1}, reelCentre},   {"P1", 1, {2, 0}, entierCentre}, {"P2", 2, {2, 3}, entierCentre},
        {"P3", 1, {2, 0}, fraction},    {"P4", 1, {2, 0}, reelPositif},  {"P5", 1, {2, 0}, reelCentre},
        {"P6", 1, {2, 0}, angle},       {"P7", 1, {2, 0}, fraction},     {"n", 1, {3, 0}, fraction},
        {"x", 1, {3, 0}, fraction},     {"u", 1, {0, 0}, reelCentre},    {"k", 1, {0, 0}, entierCentre},
        {"P8", 2, {2, 3}, fraction},
    };
    // Listed out of order, with a name of an object that is not free (s) and
    // one of no object: records follow object numbers and skip both.
    TlisteNomsLibres noms;
    int nombreNoms = 0;
    noms[static_cast<std::size_t>(nombreNoms++)] = "s";
    noms[static_cast<std::size_t>(nombreNoms++)] = "Q";
    // Walking the table backwards puts P8 first and A last, so records left in the order of the
    // names would already differ at the first row.
    for (auto it = std::rbegin(attendu); it != std::rend(attendu); ++it) noms[static_cast<std::size_t>(nombreNoms++)] = it->nom;
    TtableAgitation agitations;
    int nombre = 0;
    preparerAgitation(*f, noms, nombreNoms, agitations, nombre);
    // The loop below indexes attendu by record, so a count above its 13 rows would read past the
    // end; the assertion stops the test first.
    ASSERT_EQ(nombre, static_cast<int>(std::size(attendu)));
    for (int i = 0; i < nombre; ++i) {
        const TagitationObjet& r = agitations[static_cast<std::size_t>(i)];
        const LigneAttendue& e = attendu[i];
        SCOPED_TRACE(e.nom);
        EXPECT_EQ(r.numero, numero(e.nom));
        EXPECT_EQ(r.nombreValeurs, e.nombreValeurs);
        for (int j = 0; j < e.nombreValeurs; ++j) {
            EXPECT_EQ(r.positions[static_cast<std::size_t>(j)], e.positions[j]);
            EXPECT_EQ(r.codesTirage[static_cast<std::size_t>(j)], e.code);
        }
    }
}

// 1,000 draws of every free construction stay in the ranges of their codes;
// the integer codes give whole numbers reaching both ends of -50..49, and the
// two values of a free point are drawn independently.
TEST_F(AgitationTest, DrawsStayInTheirRanges) {
    installe(figureLibres);
    TtableAgitation agitations;
    const int nombre = prepareLibres(agitations);
    ASSERT_EQ(nombre, 16);
    // A half-open range: bas may be drawn, haut may not. With entier set, -50 to 50 therefore
    // means the whole numbers -50 to 49.
    struct Bornes {
        double bas, haut;
        bool entier;
    };
    // A code not listed gets the empty range 0 to 0. No value is both at least 0 and below 0, so
    // such a record fails at its first draw.
    auto bornes = [](TcodeTirage code) -> Bornes {
        switch (code) {
            case TcodeTirage::reelCentre: return {-50, 50, false};
            case TcodeTirage::fraction: return {0, 1, false};
            // The bound is pi rounded up at the seventh decimal, so a drawn value equal to pi
            // itself would still lie below it.
            case TcodeTirage::angle: return {-3.1415927, 3.1415927, false};
            case TcodeTirage::entierCentre: return {-50, 50, true};
            case TcodeTirage::reelPositif: return {0, 50, false};
            default: return {0, 0, false};
        }
    };
    // Taken before the first draw, as the reference for the slots that must not move.
    const std::vector<double> avant(f->valeurs.begin(), f->valeurs.end());
    // Two places per record: value j of record i goes to i * 2 + j. The extremes start far outside
    // every range so that the first draw replaces them; the second place of a one-value record
    // keeps its start value and is not read later.
    std::vector<double> plusPetit(static_cast<std::size_t>(nombre) * 2, 1e9), plusGrand(plusPetit.size(), -1e9);
    int memesDeuxValeurs = 0;
    // A fixed seed makes the counts and extremes checked below come out the same at each run, so
    // these statistical limits cannot fail now and then.
    fixeGraineHasard(12345);
    for (int tour = 0; tour < 1000; ++tour) {
        tireValeursAleatoires(*f, agitations, nombre);
        for (int i = 0; i < nombre; ++i) {
            const TagitationObjet& r = agitations[static_cast<std::size_t>(i)];
            const std::size_t premiere = f->objets[r.numero].premiereValeur;
            for (int j = 0; j < r.nombreValeurs; ++j) {
                const double v = f->valeurs[premiere + r.positions[static_cast<std::size_t>(j)]];
                const Bornes b = bornes(r.codesTirage[static_cast<std::size_t>(j)]);
                ASSERT_GE(v, b.bas) << "object " << int(r.numero);
                ASSERT_LT(v, b.haut) << "object " << int(r.numero);
                if (b.entier) {
                    ASSERT_EQ(v, std::floor(v)) << "object " << int(r.numero);
                }
                const std::size_t k = static_cast<std::size_t>(i) * 2 + static_cast<std::size_t>(j);
                plusPetit[k] = std::min(plusPetit[k], v);
                plusGrand[k] = std::max(plusGrand[k], v);
            }
            // Counts the draws where both values of an object are equal, over all the records
            // holding two values.
            if (r.nombreValeurs == 2 && f->valeurs[premiere + r.positions[0]] == f->valeurs[premiere + r.positions[1]])
                ++memesDeuxValeurs;
        }
    }
    // With 100 whole numbers, P2 should draw an equal pair about 10 times in 1,000. A second value
    // copied from the first would give 1,000 for one object alone, far above the limit of 50.
    EXPECT_LT(memesDeuxValeurs, 50);  // only the integer points may draw a pair by chance
    for (int i = 0; i < nombre; ++i) {
        const TagitationObjet& r = agitations[static_cast<std::size_t>(i)];
        const Bornes b = bornes(r.codesTirage[0]);
        // Over 1,000 draws each range is nearly covered.
        const double marge = b.entier ? 0 : (b.haut - b.bas) * 0.02;
        // The extremes of the first value are checked. For -50 to 50 the margin is 2, so the
        // smallest draw must be at most -48 and the largest at least 48; for whole numbers the
        // margin is 0 and both -50 and 49 must appear.
        EXPECT_LE(plusPetit[static_cast<std::size_t>(i) * 2], b.bas + marge) << "object " << int(r.numero);
        EXPECT_GE(plusGrand[static_cast<std::size_t>(i) * 2], b.haut - (b.entier ? 1 : marge)) << "object " << int(r.numero);
    }
    // Only the moved values changed.
    std::vector<bool> bouge(f->valeurs.size());
    // Marks the value slots the records own, with the same offset from premiereValeur as in the
    // draw loop.
    for (int i = 0; i < nombre; ++i) {
        const TagitationObjet& r = agitations[static_cast<std::size_t>(i)];
        for (int j = 0; j < r.nombreValeurs; ++j)
            bouge[f->objets[r.numero].premiereValeur + r.positions[static_cast<std::size_t>(j)]] = true;
    }
    // Walks the whole value array, not just the part in use, so a write outside the records is
    // caught wherever it lands.
    for (std::size_t s = 0; s < f->valeurs.size(); ++s)
        if (!bouge[s]) {
            ASSERT_EQ(f->valeurs[s], avant[s]) << "value slot " << s;
        }
}

TEST_F(AgitationTest, AFixedSeedGivesTheSameTrials) {
    installe(figureLibres);
    TtableAgitation agitations;
    const int nombre = prepareLibres(agitations);
    // Reseeds by itself, so both calls start from the same generator state. The second one begins
    // with the values left by the first, so equal series also show that the earlier values play no
    // part.
    auto serie = [&] {
        fixeGraineHasard(2026);
        std::vector<double> v;
        for (int tour = 0; tour < 50; ++tour) {
            tireValeursVariable(*f, agitations, nombre);
            // Values in use sit in slots 1 to valeursUtilisees, hence the + 1 at both ends; slot 0
            // is left out.
            v.insert(v.end(), f->valeurs.begin() + 1, f->valeurs.begin() + f->valeursUtilisees + 1);
        }
        return v;
    };
    const std::vector<double> premiere = serie();
    EXPECT_EQ(serie(), premiere);
    fixeGraineHasard(2027);
    tireValeursAleatoires(*f, agitations, nombre);
    // One draw under the other seed is compared with the last of the 50 trials: the tail of
    // premiere, valeursUtilisees long, is exactly that trial.
    EXPECT_NE(std::vector<double>(f->valeurs.begin() + 1, f->valeurs.begin() + f->valeursUtilisees + 1),
              std::vector<double>(premiere.end() - f->valeursUtilisees, premiere.end()));
}

}  // namespace
}  // namespace flatfig
