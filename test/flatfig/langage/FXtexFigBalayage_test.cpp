// Round trips of the writer over many figures: every fixture figure of the
// repository, and seeded random figures (free points and reals, formulas,
// midpoints, segments and points on them) whose free values are drawn over
// the whole range a figure text keeps, extreme magnitudes included. Each is
// written, read, written again: the two texts are byte-identical, every value
// read back is exactly the one written, and what follows from them is
// computed to the same values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

class BalayageEcriture : public ::testing::Test {
protected:
    std::unique_ptr<TfigureFlatfig> lue(const std::string& texte) {
        auto g = tests::figureTexte();
        EXPECT_EQ(tests::installeTexte(*g, texte), 0) << (ui.boites.empty() ? "" : ui.boites.front().texte);
        return g;
    }
    static std::string ecrit(const TfigureFlatfig& g) {
        std::string t;
        EXPECT_TRUE(ecritTexteFigure(g, t));
        return t;
    }
    // Written, read back and written again: the same text, the same values.
    void allerRetour(const TfigureFlatfig& f, const std::string& contexte) {
        SCOPED_TRACE(contexte);
        const std::string premier = ecrit(f);
        ASSERT_FALSE(premier.empty());
        const auto relue = lue(premier);
        EXPECT_EQ(ecrit(*relue), premier);
        ASSERT_EQ(relue->nombreObjets, f.nombreObjets);
        for (int n = objetRepere; n <= f.nombreObjets; ++n) {
            const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
            ASSERT_EQ(relue->objets[static_cast<std::size_t>(n)].construction, o.construction) << "object " << n;
            EXPECT_EQ(relue->objets[static_cast<std::size_t>(n)].indefini, o.indefini) << "object " << n;
            if (o.indefini) continue;
            for (int j = 1; j <= o.nombreValeurs; ++j) {
                const double a = valeurN(f, n, j), b = valeurN(*relue, n, j);
                if (std::isnan(a) && std::isnan(b)) continue;
                EXPECT_EQ(b, a) << "object " << n << ", value " << j;
            }
        }
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
};

TEST_F(BalayageEcriture, FiguresDesFixtures) {
    for (const char* nom : {"familles-fr.txt", "familles-en.txt", "familles-de.txt", "familles-it.txt",
                            "options-fr.txt", "petite-fr.txt", "proprietes-fr.txt", "proprietes-en.txt"}) {
        const std::string texte = tests::litFixture(nom);
        ASSERT_FALSE(texte.empty()) << nom;
        // Once written, displays and commands come after the other objects:
        // the figure compared is the fixture written once and read back.
        const auto figure = lue(ecrit(*lue(texte)));
        allerRetour(*figure, nom);
    }
}

// A value the figure text keeps exactly: an integer of any magnitude it
// writes (its plain digits are exact), or a binary fraction of at most 11
// decimals (m / 2^11 has them all).
double valeurAuHasard(std::mt19937_64& hasard) {
    std::uniform_int_distribution<int> genre(0, 5);
    std::uniform_int_distribution<std::int64_t> entier(-(std::int64_t{1} << 40), std::int64_t{1} << 40);
    switch (genre(hasard)) {
        case 0: return static_cast<double>(entier(hasard)) / 2048;
        case 1: return static_cast<double>(entier(hasard));
        case 2: {
            // An integer of 13 digits scaled up to 1e15 .. 1e79: every double
            // there is an integer, written as its plain digits.
            std::uniform_int_distribution<int> exposant(3, 67);
            const double v = static_cast<double>(entier(hasard)) * std::pow(10.0, exposant(hasard));
            return valeurEcrivable(v) ? v : 0;
        }
        case 3: return std::nextafter(valeurMaxEcrite, 0.0);
        case 4: return std::nextafter(valeurMinEcrite, 0.0);
        default: return 0;
    }
}

// A random figure's text: points named by one capital, so that a pair of
// them reads as a segment's brackets ([AB]), reals and formulas named by a
// small letter and their rank.
std::string texteAuHasard(std::mt19937_64& hasard, int nombre) {
    static constexpr char lettres[] = "ABCDEFGHJKLNPQRSTUVWXYZ";
    std::string t = "Figure Flatfig\r\n";
    std::vector<std::string> points, reels;
    std::uniform_int_distribution<int> genre(0, 5);
    const auto un = [&](const std::vector<std::string>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(hasard)];
    };
    // Two distinct points between brackets.
    const auto paire = [&]() {
        const std::size_t a = std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(hasard);
        const std::size_t b = (a + std::uniform_int_distribution<std::size_t>(1, points.size() - 1)(hasard)) % points.size();
        return "[" + points[a] + points[b] + "]";
    };
    for (int i = 0; i < nombre; ++i) {
        const std::string rang = std::to_string(i);
        const std::string point(1, lettres[points.size() % (sizeof lettres - 1)]);
        const int g = genre(hasard);
        if (g == 1) {
            t += "r" + rang + " r\xE9" "el libre\r\n";
            reels.push_back("r" + rang);
        } else if (g == 2 && !reels.empty()) {
            t += "u" + rang + " = " + un(reels) + "/2+" + un(reels) + "\r\n";
            reels.push_back("u" + rang);
        } else if (points.size() + 1 >= sizeof lettres) {
            continue;
        } else if (g == 3 && points.size() >= 2) {
            t += point + " milieu du segment " + paire() + "\r\n";
            points.push_back(point);
        } else if (g == 4 && points.size() >= 2) {
            t += "s" + rang + " segment " + paire() + "\r\n";
        } else if (g == 5 && points.size() >= 2) {
            t += point + " point libre sur le segment " + paire() + "\r\n";
            points.push_back(point);
        } else {
            t += point + " point libre\r\n";
            points.push_back(point);
        }
    }
    return t;
}

TEST_F(BalayageEcriture, FiguresAuHasard) {
    std::mt19937_64 hasard(20261214);
    for (int essai = 0; essai < 60; ++essai) {
        const std::string texte = texteAuHasard(hasard, 4 + essai % 12);
        auto f = lue(texte);
        ASSERT_NE(f, nullptr);
        for (int n = nombreObjetsPredefinis + 1; n <= f->nombreObjets; ++n) {
            TobjetFlatfig& o = f->objets[static_cast<std::size_t>(n)];
            const std::size_t v = o.premiereValeur;
            if (o.construction == constructions::reelLibre) {
                f->valeurs[v] = valeurAuHasard(hasard);
            } else if (o.construction == constructions::pointLibre) {
                f->valeurs[v] = valeurAuHasard(hasard);
                f->valeurs[v + 1] = valeurAuHasard(hasard);
            } else if (o.construction == constructions::pointLibreSurSegment) {
                f->valeurs[v + 2] = std::uniform_int_distribution<int>(0, 2048)(hasard) / 2048.0;
            }
            calculeObjet(*f, n);
        }
        allerRetour(*f, "seed 20261214, figure " + std::to_string(essai) + ":\n" + texte);
    }
}

}  // namespace
}  // namespace flatfig
