// The pairs of a function defined by values as a person edits them: a typed
// pair, the lines of a pasted text, the copy, the deletions and the ten
// steps of undo with their redo.
#include "commun/CouplesValeurs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace commun {
namespace {

using Couples = std::vector<std::pair<double, double>>;

// The table counts its points from 1, so index 0 is left out. The pairs come back in table order,
// which lets the tests check the sorting too.
Couples couples(const TtablePoints& t) {
    Couples c;
    for (int i = 1; i <= t.nombrePoints; ++i)
        c.emplace_back(t.abscisses[static_cast<std::size_t>(i)], t.ordonnees[static_cast<std::size_t>(i)]);
    return c;
}

TEST(CouplesValeurs, CoupleTape) {
    struct Cas {
        const char* texte;
        TnumeroPhrase erreur;
        const char* fautif;
        double x, y;
    };
    // The text is split at its first inner blank and the whole rest must be one number, so 1 2 3
    // is refused with 2 3 as the faulty part. A missing second number gives 652 with no faulty
    // part, and 1e400 is refused because it exceeds a double.
    const Cas cas[] = {
        {"1 2", 0, "", 1, 2},
        {"  -1.5    2.25  ", 0, "", -1.5, 2.25},
        {"12", 652, "", 0, 0},
        {"1,5 2", 608, "1,5", 0, 0},  // the decimal comma is the paste's only
        {"1 x", 608, "x", 0, 0},
        {"1 2 3", 608, "2 3", 0, 0},
        {"1 1e400", 608, "1e400", 0, 0},
    };
    for (const Cas& c : cas) {
        const TcoupleTape r = lisCoupleTape(c.texte);
        EXPECT_FALSE(r.vide) << c.texte;
        EXPECT_EQ(r.erreur, c.erreur) << c.texte;
        EXPECT_EQ(r.fautif, c.fautif) << c.texte;
        if (c.erreur == 0) {
            EXPECT_EQ(std::pair(r.x, r.y), std::pair(c.x, c.y)) << c.texte;
        }
    }
    EXPECT_TRUE(lisCoupleTape("   ").vide);
    EXPECT_TRUE(lisCoupleTape("").vide);
}

TEST(CouplesValeurs, LignesCollees) {
    struct Cas {
        std::string texte;
        Couples attendus;
    };
    // A line that is not two numbers around one tab is skipped without stopping the paste: the
    // third text loses its empty line, the x and the 5 6 without a tab, but keeps the line after
    // them.
    const Cas cas[] = {
        // The last line counts without its line end.
        {"1,5\t2", {{1.5, 2}}},
        {"1\t2\r\n3\t4\r\n", {{1, 2}, {3, 4}}},
        {"1\t2\n\n x \t3\r5 6\r 7 \t -8,25 ", {{1, 2}, {7, -8.25}}},
        {"1\t2\t3\r\n", {}},
        {"", {}},
        // A line is read on 80 characters: its tab lies beyond them.
        {std::string(79, ' ') + "1\t2\r\n4\t5", {{4, 5}}},
    };
    for (const Cas& c : cas) EXPECT_EQ(lisCouplesColles(c.texte), c.attendus) << c.texte;
}

// A large antecedent given again replaces its image: 1e-6 is lost beside
// 8e59, and compared by sums the same antecedent was added twice.
TEST(CouplesValeurs, GrandeAbscisseRepetee) {
    TeditionCouples e;
    // Seven lines leave four pairs in ascending order, with the last image given for a repeated
    // antecedent: 4 for 8e59 and 5 for -8e59.
    e.colle("1\t1\n8e59\t2\n8e59\t3\n2\t2\n8e59\t4\n-8e59\t0\n-8e59\t5");
    EXPECT_EQ(couples(e.table()), (Couples{{-8e59, 5}, {1, 1}, {2, 2}, {8e59, 4}}));
}

TEST(CouplesValeurs, TapeSuggereLaSuite) {
    TeditionCouples e;
    std::string fautif, suivant = "x";
    EXPECT_EQ(e.ajouteTape("1 2", fautif, suivant), 0);
    EXPECT_EQ(suivant, "") << "no pair before it";
    EXPECT_EQ(e.ajouteTape("2 5", fautif, suivant), 0);
    // The suggestion repeats the last step, 2 + (2 - 1) = 3, and its trailing space leaves just
    // the image to type.
    EXPECT_EQ(suivant, "3 ");
    EXPECT_EQ(e.ajouteTape("2.0000001 7", fautif, suivant), 0);
    // The stored antecedent stays 2 and does not become 2.0000001: the pairs are compared exactly
    // here.
    EXPECT_EQ(couples(e.table()), (Couples{{1, 2}, {2, 7}})) << "the same antecedent within 1e-6: its image replaced";
    EXPECT_EQ(e.ajouteTape("1,5 2", fautif, suivant), 608);
    EXPECT_EQ(fautif, "1,5");
    EXPECT_EQ(couples(e.table()), (Couples{{1, 2}, {2, 7}}));
}

TEST(CouplesValeurs, TablePleine) {
    TeditionCouples e;
    std::string texte;
    // Antecedents 1, 2, 3 and so on make the index of a pair equal to its antecedent, so
    // ordonnees[3] below is the image of 3.
    for (int i = 1; i <= nombreMaxPointsTable; ++i) texte += std::to_string(i) + "\t0\n";
    e.colle(texte);
    ASSERT_EQ(e.table().nombrePoints, nombreMaxPointsTable);
    std::string fautif, suivant;
    EXPECT_EQ(e.ajouteTape("0.5 1", fautif, suivant), 519);
    EXPECT_EQ(e.table().nombrePoints, nombreMaxPointsTable);
    EXPECT_EQ(e.ajouteTape("3 9", fautif, suivant), 0) << "an image replaced needs no room";
    EXPECT_EQ(e.table().ordonnees[3], 9);
}

TEST(CouplesValeurs, CopieRecollee) {
    TeditionCouples e;
    e.colle("0,1234567\t-2\r\n3\t1000.5\r\n");
    const std::string copie = texteCopieCouples(e.table());
    // The copy rounds 0,1234567 to 0.123457 and writes a decimal point, which the paste reads as
    // well as the comma. The digits rounded off do not come back when the copy is pasted.
    EXPECT_EQ(copie, "0.123457\t-2\r\n3\t1000.5\r\n");
    TeditionCouples f;
    f.colle(copie);
    EXPECT_EQ(couples(f.table()), (Couples{{0.123457, -2}, {3, 1000.5}}));
}

TEST(CouplesValeurs, AnnulerRefaire) {
    TeditionCouples e;
    std::string fautif, suivant;
    EXPECT_FALSE(e.annulable());
    for (int i = 1; i <= 11; ++i) ASSERT_EQ(e.ajouteTape(std::to_string(i) + " 0", fautif, suivant), 0);
    int annulations = 0;
    while (e.annule()) ++annulations;
    EXPECT_EQ(annulations, 10);
    EXPECT_EQ(couples(e.table()), (Couples{{1, 0}})) << "the first edit stays";
    EXPECT_TRUE(e.refait());
    EXPECT_TRUE(e.refait());
    // The one pair left plus two steps redone gives 3. Eight steps remain to redo until the next
    // edit drops them.
    EXPECT_EQ(e.table().nombrePoints, 3);
    EXPECT_TRUE(e.refaisable());
    ASSERT_EQ(e.ajouteTape("20 0", fautif, suivant), 0);
    EXPECT_FALSE(e.refaisable()) << "a new edit drops the redo";
    EXPECT_FALSE(e.refait());
    EXPECT_EQ(e.table().nombrePoints, 4);
}

TEST(CouplesValeurs, SuppressionsEnUneEtape) {
    TeditionCouples e;
    e.colle("1\t1\n2\t2\n3\t3\n4\t4\n5\t5\n6\t6");
    EXPECT_FALSE(e.supprime(7, 9)) << "below the last pair";
    EXPECT_TRUE(e.supprime(1, 1));
    // Five pairs are left after the first deletion, so 4 to 20 becomes 4 to 5 and takes away the
    // antecedents 5 and 6.
    EXPECT_TRUE(e.supprime(4, 20)) << "cut to the pair count";
    EXPECT_EQ(couples(e.table()), (Couples{{2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(e.table().premiereAbscisse, 2);
    EXPECT_EQ(e.table().derniereAbscisse, 4);
    EXPECT_TRUE(e.supprime(2, 2));
    EXPECT_TRUE(e.annule());
    EXPECT_EQ(e.table().nombrePoints, 6) << "three deletions, one step";

    // An edit between two deletions separates them.
    std::string fautif, suivant;
    EXPECT_TRUE(e.supprime(1, 1));
    ASSERT_EQ(e.ajouteTape("9 9", fautif, suivant), 0);
    EXPECT_TRUE(e.supprime(1, 1));
    // The count went 6, 5, 6, 5 through the three edits, and undoing the last deletion brings it
    // back to 6.
    EXPECT_TRUE(e.annule());
    EXPECT_EQ(e.table().nombrePoints, 6);
    EXPECT_TRUE(e.supprime(1, 6));
    EXPECT_EQ(e.table().nombrePoints, 0);
    EXPECT_FALSE(e.supprime(1, 1)) << "an empty table";
}

}  // namespace
}  // namespace commun
