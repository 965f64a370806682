#include "commun/IdentiteFigure.h"

#include "commun/AppelsBibliotheque.h"

#include <gtest/gtest.h>

#include <memory>

namespace commun {
namespace {

TEST(SeriesFigures, ChaqueFigurePlaceeAUneSerieQuAucuneNEutAvantElle) {
    SeriesFigures<3> series;
    for (int n : {-1, 0, 1, 3, 4}) EXPECT_EQ(series.serie(n), 0u) << n;
    series.nouvelle(2);
    series.nouvelle(1);
    const std::uint64_t premiere = series.serie(2);
    EXPECT_NE(premiere, 0u);
    EXPECT_NE(series.serie(1), premiere);
    // The same slot filled again: a serial no slot gave before.
    series.nouvelle(2);
    EXPECT_NE(series.serie(2), premiere);
    EXPECT_NE(series.serie(2), series.serie(1));
    // Numbers outside the slots change nothing.
    series.nouvelle(0);
    series.nouvelle(4);
    EXPECT_EQ(series.serie(0), 0u);
    EXPECT_EQ(series.serie(4), 0u);
}

struct Figure {
    std::int32_t numeroFigure = 0;
    Figure* proprietaire = nullptr;
};

using Table = TableFigures<Figure, 4, &Figure::proprietaire>;

std::unique_ptr<Figure> figure(std::int32_t n) { return std::make_unique<Figure>(Figure{n}); }

TEST(TableFigures, UneFigurePerdueLEstPourDeBonMemeSiSonEmplacementEstRempliDeNouveau) {
    Table table;
    Figure& a = *table.place(2, figure(2));
    EXPECT_TRUE(table.valide(2));
    EXPECT_EQ(table.figure(2), &a);
    for (int n : {-1, 0, 1, 3, 5}) EXPECT_EQ(table.figure(n), nullptr) << n;
    const IdentiteFigure ia = table.identite(a);
    EXPECT_EQ(ia.numero, 2);
    EXPECT_EQ(table.figureDIdentite(ia), &a);
    EXPECT_FALSE(table.perdue(ia));

    // Destroyed: lost, the slot free.
    std::unique_ptr<Figure> detruite = std::move(table[2]);
    EXPECT_TRUE(table.perdue(ia));
    EXPECT_EQ(table.figureDIdentite(ia), nullptr);
    EXPECT_FALSE(table.valide(2));

    // Another figure in the same slot, even at the same address: still lost.
    *detruite = Figure{2};
    Figure& b = *table.place(2, std::move(detruite));
    EXPECT_EQ(&b, &a);
    EXPECT_TRUE(table.perdue(ia));
    EXPECT_EQ(table.figureDIdentite(ia), nullptr);
    const IdentiteFigure ib = table.identite(b);
    EXPECT_FALSE(table.perdue(ib));
    EXPECT_NE(ib.serie, ia.serie);

    // A record outside the table (a copy, a trial) has serial 0: never lost,
    // never found by identity.
    const Figure copie{2};
    const IdentiteFigure ic = table.identite(copie);
    EXPECT_EQ(ic.serie, 0u);
    EXPECT_FALSE(table.perdue(ic));
    EXPECT_EQ(table.figureDIdentite(ic), nullptr);
    EXPECT_FALSE(table.perdue(IdentiteFigure{}));

    const auto liste = table.figures();
    EXPECT_EQ(liste[1], &b);
    EXPECT_EQ(liste[0], nullptr);
    EXPECT_EQ(liste[3], nullptr);
}

TEST(TableFigures, UnEmplacementOccupeHorsDesEmplacementsOuUneFigureNulleSontRefuses) {
    Table table;
    Figure* const a = table.place(1, figure(1));
    ASSERT_NE(a, nullptr);
    const IdentiteFigure ia = table.identite(*a);
    struct Cas {
        const char* quoi;
        std::int32_t numero;
        bool figure;
    };
    for (const Cas& c : {Cas{"an occupied slot", 1, true}, Cas{"slot 0", 0, true}, Cas{"below", -1, true},
                         Cas{"past the last", 5, true}, Cas{"no figure", 2, false}}) {
        EXPECT_EQ(table.place(c.numero, c.figure ? figure(c.numero) : nullptr), nullptr) << c.quoi;
        // The figure in place, its serial and the slots around stay as they were.
        EXPECT_EQ(table.figure(1), a) << c.quoi;
        EXPECT_EQ(table.figureDIdentite(ia), a) << c.quoi;
        EXPECT_FALSE(table.valide(2)) << c.quoi;
    }
    // Freed, the slot takes a figure again, under a new serial.
    table[1].reset();
    Figure* const b = table.place(1, figure(1));
    ASSERT_NE(b, nullptr);
    EXPECT_NE(table.identite(*b).serie, ia.serie);
}

TEST(TableFigures, LaFigureInterieureDUnPrototypeALIdentiteDeSonProprietaire) {
    Table table;
    Figure& proprietaire = *table.place(3, figure(3));
    Figure interieure{0, &proprietaire};
    Figure soiMeme{3};
    soiMeme.proprietaire = &soiMeme;  // a whole figure is its own owner
    EXPECT_EQ(table.identite(interieure).serie, table.identite(proprietaire).serie);
    EXPECT_EQ(table.identite(soiMeme).serie, 0u) << "not the record the slot holds";

    const SuiviFigure<Table> suivie(table, interieure);
    EXPECT_FALSE(suivie.perdue());
    EXPECT_EQ(suivie.figure(), &proprietaire);
    table[3].reset();
    EXPECT_TRUE(suivie.perdue());
    EXPECT_EQ(suivie.figure(), nullptr);
}

// A change in place made from inside a call (the host's code the work called
// applies a text, undoes...) ends the identities of the calls further up,
// and only those; the same change made with no other call under way keeps
// the figure's identity.
TEST(TableFigures, UnChangementEnPlaceDepuisUnAppelFinitLeTravailDesAppelsDuDessus) {
    Table table;
    Figure& f = *table.place(1, figure(1));
    Figure& autre = *table.place(2, figure(2));

    // No other call under way: the work that made the change is the only one.
    {
        const AppelBibliotheque exportSeul;
        const SuiviFigure<Table> suivie(table, f);
        table.changeEnPlace(f);
        EXPECT_FALSE(suivie.perdue());
    }

    const AppelBibliotheque fenetre;  // depth 1: the library's work on f
    const SuiviFigure<Table> travail(table, f), travailAutre(table, autre);
    std::uint64_t serieAvant = travail.identite().serie;
    {
        const AppelBibliotheque exportDeLHote;  // depth 2: the host's export, from a notice
        const SuiviFigure<Table> application(table, f);
        table.changeEnPlace(f);
        EXPECT_TRUE(travail.perdue());
        EXPECT_EQ(travail.figure(), nullptr);
        EXPECT_FALSE(application.perdue()) << "the call that changes the figure goes on";
        EXPECT_EQ(application.figure(), &f);
        EXPECT_FALSE(travailAutre.perdue()) << "another slot";
        const SuiviFigure<Table> apres(table, f);
        EXPECT_NE(apres.identite().serie, serieAvant);
        EXPECT_FALSE(apres.perdue());
        {
            // From a box that application showed, the host changes f again:
            // both the application and what it took after its change go.
            const AppelBibliotheque encoreDessous;
            const SuiviFigure<Table> troisieme(table, f);
            table.changeEnPlace(f);
            EXPECT_TRUE(application.perdue());
            EXPECT_TRUE(apres.perdue());
            EXPECT_FALSE(troisieme.perdue());
        }
    }
    EXPECT_TRUE(travail.perdue()) << "for good once the host's call returned";
    const SuiviFigure<Table> ensuite(table, f);
    EXPECT_FALSE(ensuite.perdue());

    // A figure outside the table keeps serial 0 and is never lost.
    Figure copie{1};
    const SuiviFigure<Table> suivieCopie(table, copie);
    {
        const AppelBibliotheque dessous;
        table.changeEnPlace(copie);
    }
    EXPECT_FALSE(suivieCopie.perdue());
    EXPECT_FALSE(ensuite.perdue()) << "the copy's change is not the slot's";
}

}  // namespace
}  // namespace commun
