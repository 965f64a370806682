// What both figure-text readers share: the quotes around a line, and where a
// text stops being executed.
#include "commun/LectureTexte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LectureTexteCommun, Guillemets) {
    struct Cas {
        const char* ligne;
        const char* attendue;
    };
    const Cas cas[] = {
        {"'A point libre'", "A point libre"},
        {"\"A point libre\"", "A point libre"},
        {"'A point libre", "A point libre"},
        {"A point libre'", "A point libre'"},  // only a line that begins with a quote loses its last one
        {"A affichage du texte: l''angle", "A affichage du texte: l\"angle"},
        {"'l''angle''", "l\"angle'"},
        {"'", ""},
        {"", ""},
    };
    for (const Cas& c : cas) {
        commun::Chaine255 ligne(c.ligne);
        commun::oteGuillemets(ligne);
        EXPECT_EQ(ligne.vue(), c.attendue) << c.ligne;
    }
}

TEST(LectureTexteCommun, Coupure) {
    struct Cas {
        const char* texte;
        const char* lu;  // what stays before the cut
    };
    const Cas cas[] = {
        {"A\r\nB\r\nFin de la figure\r\n", "A\r\nB"},
        {"A\r\nB  \r\n\r\n  Fin de la figure", "A\r\nB"},
        {"A\r\nCommentaire\r\n\r\nFin de la figure\r\n", "A"},            // an empty comment goes
        {"A\r\nCommentaire\r\nmot\r\nFin de la figure\r\n", "A\r\nCommentaire\r\nmot"},
        // The end line counts only as a whole line...
        {"A affichage du texte: Fin de la figure\r\nB\r\nFin de la figure", "A affichage du texte: Fin de la figure\r\nB"},
        // ...and a comment may hold one: the text ends at the last end line.
        {"A\r\nCommentaire\r\nFin de la figure\r\nsuite\r\nFin de la figure\r\n",
         "A\r\nCommentaire\r\nFin de la figure\r\nsuite"},
        // The end line as the reader sees a line: blanks and tabs around it,
        // any case, blanks doubled inside; a line that only ends with it is
        // none.
        {"A\r\n\t fin  de LA figure \r\nB", "A"},
        {"A\r\nxFin de la figure\r\nB\r\n\tcommentaire\r\nfIN de la figure", "A\r\nxFin de la figure\r\nB"},
        {"A\r\nB", "A\r\nB"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        const std::string texte(c.texte);
        EXPECT_EQ(texte.substr(0, commun::positionCoupure(texte, "Fin de la figure", "Commentaire")), c.lu)
            << c.texte;
    }
}

}  // namespace
