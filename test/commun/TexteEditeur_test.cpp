// What the figure-text editor decides without a window: the lines of its
// text whatever their breaks, the caret's line, the room left for an insert
// and what follows an apply.
#include "commun/TexteEditeur.h"

#include <gtest/gtest.h>

#include <string>

namespace commun {
namespace {

TEST(TexteEditeur, PlageLigne) {
    struct Cas {
        std::string texte;
        int k;
        bool trouvee;
        TplageTexte plage;
    };
    const Cas cas[] = {
        {"ab\r\ncde\r\nf", 1, true, {0, 2}},
        {"ab\r\ncde\r\nf", 2, true, {4, 3}},  // CR LF counts 2, as saved
        {"ab\rcde\rf", 2, true, {3, 3}},      // CR alone counts 1, as the control counts
        {"ab\ncde\nf", 3, true, {7, 1}},
        {"ab\r\n\r\nf", 2, true, {4, 0}},     // an empty line
        {"ab\r\ncde\r\n", 3, true, {9, 0}},   // after the last break
        {"ab\r\ncde", 3, false, {}},
        {"ab", 0, false, {}},
        {"ab", -4, false, {}},
        {"", 1, true, {0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte + " line " + std::to_string(c.k));
        const auto p = plageLigne(c.texte, c.k);
        ASSERT_EQ(p.has_value(), c.trouvee);
        if (c.trouvee) {
            EXPECT_EQ(*p, c.plage);
        }
    }
}

// The caret's line, and where it starts: the line whose end, its break
// included, passes the caret.
TEST(TexteEditeur, LigneDuCurseur) {
    const std::string texte = "ab\rcde\rf";
    struct Cas {
        std::size_t position;
        int ligne;
        std::size_t debut;
    };
    const Cas cas[] = {{0, 0, 0}, {2, 0, 0}, {3, 1, 3}, {6, 1, 3}, {7, 2, 7}, {8, 2, 7}, {500, 2, 7}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(ligneDuCurseur(texte, c.position), c.ligne);
        EXPECT_EQ(debutLigne(texte, c.ligne), c.debut);
    }
    EXPECT_EQ(ligneDuCurseur("", 0), 0);
    EXPECT_EQ(debutLigne("", 0), 0u);
    EXPECT_EQ(debutLigne(texte, 9), texte.size());
}

TEST(TexteEditeur, InsertionPermise) {
    EXPECT_TRUE(insertionPermise(64990, 0, 10));
    EXPECT_FALSE(insertionPermise(64990, 0, 11));
    EXPECT_TRUE(insertionPermise(64990, 5, 15)) << "the selection replaced makes room";
    EXPECT_TRUE(insertionPermise(0, 7, 80)) << "a selection past the text counts for what it is";
}

TEST(TexteEditeur, IssueApplication) {
    const std::string texte = "Figure Flatfig\rA point\rB faux\r";
    const TissueApplication succes = issueApplication(true, 0, texte);
    EXPECT_TRUE(succes.fermer);
    EXPECT_FALSE(succes.selection);
    const TissueApplication echec = issueApplication(false, 3, texte);
    EXPECT_FALSE(echec.fermer);
    ASSERT_TRUE(echec.selection);
    EXPECT_EQ(texte.substr(echec.selection->debut, echec.selection->longueur), "B faux");
    // Refused at the confirmation: the editor stays, nothing selected.
    const TissueApplication refus = issueApplication(false, 0, texte);
    EXPECT_FALSE(refus.fermer);
    EXPECT_FALSE(refus.selection);
    EXPECT_FALSE(issueApplication(false, 40, texte).selection) << "a line past the text";
}

TEST(TexteEditeur, MargeImpression) {
    const struct {
        const char* texte;
        const char* imprime;
    } cas[] = {
        {"", ""},
        {"a", "     a"},
        {"a\r\nb", "     a\r\n     b"},
        {"a\r\n\r\nb\r\n", "     a\r\n     \r\n     b\r\n"},
        {"a\rb\nc", "     a\r     b\n     c"},
    };
    for (const auto& c : cas) EXPECT_EQ(texteAvecMargeImpression(c.texte), c.imprime) << c.texte;
}

TEST(TexteEditeur, NomAutreTexte) {
    const std::string court(50, 'a');
    EXPECT_EQ(nomAutreTexteAffiche(court), court);
    const std::string long60 = std::string(12, 'x') + std::string(47, 'y') + "z";
    EXPECT_EQ(nomAutreTexteAffiche(long60), "..." + long60.substr(12));
    EXPECT_EQ(nomAutreTexteAffiche(long60).size(), 51u);
}

}  // namespace
}  // namespace commun
