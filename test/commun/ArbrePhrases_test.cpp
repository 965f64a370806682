// The tree of sentence templates as both editors read it: the shape checks
// of a table in tree order, the text a node shows for its phrase, the
// background-colour sentence, and what a press on a leaf inserts.
#include "commun/ArbrePhrases.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using commun::TgenreInsertion;
using commun::TnoeudArbrePhrases;

TEST(ArbrePhrases, Forme) {
    struct Cas {
        std::vector<TnoeudArbrePhrases> noeuds;
        bool bienForme;
        std::size_t racines;
    };
    const Cas cas[] = {
        {{{0, 1}, {1, 2}, {2, 3}, {2, 4}, {1, 5}, {0, 6}, {1, 7}}, true, 2},
        {{{0, 1}}, true, 1},
        {{{0, 1}, {1, 2}, {3, 3}}, false, 1},  // a level skipped
        {{{0, 1}, {2, 2}}, false, 1},
        {{{1, 1}, {1, 2}}, false, 0},  // no root first
        {{}, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.noeuds.size());
        EXPECT_EQ(commun::arbreBienForme(c.noeuds), c.bienForme);
        EXPECT_EQ(commun::nombreRacines(c.noeuds), c.racines);
    }
    constexpr std::array<TnoeudArbrePhrases, 3> table{{{0, 1}, {1, 2}, {0, 3}}};
    static_assert(commun::arbreBienForme(table) && commun::nombreRacines(table) == 2, "usable at compile time");
}

TEST(ArbrePhrases, TexteDuNoeud) {
    struct Cas {
        const char* phrase;
        bool mot;
        const char* texte;
    };
    const Cas cas[] = {
        {"#1 point libre dans l'espace", false, " ?  point libre dans l'espace"},
        {"#4 point #1 des cercles #2 et #3", false, " ?  point  ?  des cercles  ?  et  ? "},
        {"P&lan", false, "Plan"},
        {"&&a", false, "a"},
        {"noir", true, "...noir..."},
        {"Objet #1&", true, "...Objet  ? ..."},
        {"fin #", false, "fin  ? "},  // a mark at the very end has no number to skip
        {"", true, "......"},
    };
    for (const Cas& c : cas) EXPECT_EQ(commun::texteNoeudArbre(c.phrase, c.mot), c.texte) << c.phrase;
}

TEST(ArbrePhrases, PhraseCouleurFond) {
    EXPECT_EQ(commun::phraseCouleurFondArbre("Couleur du fond: #1", "couleur RVB("), "Couleur du fond: couleur RVB(");
    EXPECT_EQ(commun::phraseCouleurFondArbre("#1 fond", "RGB("), " fondRGB(") << "only the mark and its number go";
    EXPECT_EQ(commun::phraseCouleurFondArbre("Fond: #", "c("), "Fond: c(");
    EXPECT_EQ(commun::phraseCouleurFondArbre("Fond", "c("), "Fondc(");
    // What the node then shows has no mark left.
    EXPECT_EQ(commun::texteNoeudArbre(commun::phraseCouleurFondArbre("Couleur du &fond: #1", "couleur RVB("), false),
              "Couleur du fond: couleur RVB(");
}

TEST(ArbrePhrases, Insertion) {
    struct Cas {
        std::string noeud;
        TgenreInsertion genre;
        std::string texte;
    };
    const Cas cas[] = {
        {"...blanc...", TgenreInsertion::mot, "blanc"},
        {"... ? ...", TgenreInsertion::mot, " ? "},
        {"......", TgenreInsertion::aucune, ""},
        {"...x", TgenreInsertion::aucune, ""},  // too short to hold its dots
        {"A point libre % note", TgenreInsertion::ligne, "A point libre "},
        {"% a comment node", TgenreInsertion::aucune, ""},
        {"", TgenreInsertion::aucune, ""},
        {"..." + std::string(100, 'm') + "...", TgenreInsertion::mot, std::string(80, 'm')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.noeud);
        const commun::TinsertionArbre r = commun::insertionDuNoeud(c.noeud);
        EXPECT_EQ(r.genre, c.genre);
        EXPECT_EQ(r.texte, c.texte);
    }
    EXPECT_EQ(commun::insertionDuNoeud(std::string(300, 'L')).texte.size(), 255u)
        << "a node text is read to 255 characters";
}

}  // namespace
