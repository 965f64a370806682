// Text cells: the size and style codes on the font record, the codes read
// back, the placement of styled text on the cell grid and its measure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/formule/desText.h"
#include "test/support/TraceurEnregistreur.h"

namespace {

using namespace flatfig;

// Each test starts from the state the library has after its start-up.
class TexteCellules : public testing::Test {
protected:
    // The font record and the cell size are shared by all calls, so without this restart a test
    // would begin in the size and style left by the one before.
    void SetUp() override { demarreDesText(); }
};

TEST_F(TexteCellules, CodesDeTaille) {
    struct Cas {
        int code;
        const char* face;
        int hauteur, largeur, cw, ch;
    };
    // The last two columns are the cell of the text grid, which is set apart from the font's own
    // size: code 0 asks for a font height of 16 and gives a cell of 8 by 15.
    const Cas table[] = {
        {0, "Courier New", 16, 0, 8, 15}, {1, "Courier New", 14, 7, 7, 10}, {2, "Courier New", 20, 8, 8, 18},
        {3, "Courier New", 20, 14, 14, 18}, {4, "Arial", 55, 16, 26, 45},  {5, "Courier New", 18, 0, 10, 15},
    };
    for (const Cas& c : table) {
        appliqueTaille(static_cast<std::uint8_t>(c.code));
        const TpoliceFormule& p = policeCourante();
        EXPECT_EQ(p.nom.texte(), c.face) << c.code;
        EXPECT_EQ(p.hauteur, c.hauteur) << c.code;
        EXPECT_EQ(p.largeur, c.largeur) << c.code;
        EXPECT_EQ(largeurCellule(), c.cw) << c.code;
        EXPECT_EQ(hauteurCellule(), c.ch) << c.code;
        // Codes 2 and 3 have the same face and height and differ in width alone, so the height
        // would not be enough to read the code back.
        EXPECT_EQ(tailleDePolice(), c.code) << c.code;
    }
    // Above 5 only the face comes back to Courier New: size 4's font and cell stay.
    appliqueTaille(4);
    // Size 4 goes first because its face and its height of 55 both differ from the other rows,
    // which shows what code 9 changes and what it leaves.
    appliqueTaille(9);
    EXPECT_EQ(policeCourante().nom.texte(), "Courier New");
    EXPECT_EQ(policeCourante().hauteur, 55);
    EXPECT_EQ(largeurCellule(), 26);
}

TEST_F(TexteCellules, LePasVariableResteJusquAuRetourALaBase) {
    appliqueTaille(4);
    // Setting the size alone brings the face back but leaves the variable pitch of size 4 in the
    // record. Only the call that also sets style 0 returns it to fixed pitch.
    appliqueTaille(0);
    EXPECT_EQ(policeCourante().nom.texte(), "Courier New");
    EXPECT_EQ(policeCourante().pasEtFamille, pasVariable);
    appliqueTailleEtType(0, 0);
    EXPECT_EQ(policeCourante().pasEtFamille, pasFixe);
}

TEST_F(TexteCellules, CodesDeStyleEtRelecture) {
    struct Cas {
        int style;
        int graisse, italique, souligne, barre;
        int relu;
    };
    // Codes 1 to 6 are sums of 1 for italic, 2 for bold and 4 for underline, so 5 is underlined
    // italic. Code 7 breaks the pattern and means struck out alone. 9 is treated as plain and
    // reads back as 0.
    const Cas table[] = {
        {0, 400, 0, 0, 0, 0}, {1, 400, 1, 0, 0, 1}, {2, 700, 0, 0, 0, 2}, {3, 700, 1, 0, 0, 3}, {4, 400, 0, 1, 0, 4},
        {5, 400, 1, 1, 0, 5}, {6, 700, 0, 1, 0, 6}, {7, 400, 0, 0, 1, 7}, {9, 400, 0, 0, 0, 0},
    };
    for (int taille = 0; taille <= 5; ++taille)
        for (const Cas& c : table) {
            appliqueTailleEtType(2, 3);  // leave other flags behind first
            appliqueTailleEtType(static_cast<std::uint8_t>(taille), static_cast<std::uint8_t>(c.style));
            const TpoliceFormule& p = policeCourante();
            EXPECT_EQ(p.graisse, c.graisse) << c.style;
            EXPECT_EQ(p.italique, c.italique) << c.style;
            EXPECT_EQ(p.souligne, c.souligne) << c.style;
            EXPECT_EQ(p.barre, c.barre) << c.style;
            EXPECT_EQ(styleDePolice(), c.relu) << c.style;
            // The size must still be recognised whatever weight and flags the style has put on the
            // record.
            EXPECT_EQ(tailleDePolice(), taille) << c.style;
        }
}

TEST_F(TexteCellules, StyleSymboleGardeLesDrapeauxEtLaCellule) {
    struct Cas {
        int taille, hauteur, largeur, cw;
    };
    const Cas table[] = {{0, 17, 0, 8}, {1, 15, 9, 7}, {2, 20, 12, 8}, {3, 20, 16, 14}, {4, 55, 16, 26}, {5, 17, 0, 10}};
    for (const Cas& c : table) {
        // Bold is applied before Symbol so that the record has a flag to keep. The Symbol font has
        // its own height and width, 17 against 16 at size 0, but the cell stays that of the text.
        appliqueTailleEtType(static_cast<std::uint8_t>(c.taille), 2);
        appliqueTailleEtType(static_cast<std::uint8_t>(c.taille), styleSymbole);
        const TpoliceFormule& p = policeCourante();
        EXPECT_EQ(p.nom.texte(), "Symbol") << c.taille;
        EXPECT_EQ(p.pasEtFamille, pasVariable) << c.taille;
        EXPECT_EQ(p.graisse, 700) << "bold kept, size " << c.taille;
        EXPECT_EQ(p.hauteur, c.hauteur) << c.taille;
        EXPECT_EQ(p.largeur, c.largeur) << c.taille;
        EXPECT_EQ(largeurCellule(), c.cw) << "a Greek letter takes one cell of the text, size " << c.taille;
    }
}

TEST_F(TexteCellules, DemarrageDeLaBibliotheque) {
    EXPECT_EQ(policeCourante().hauteur, 16);
    EXPECT_EQ(largeurCellule(), 8);
    EXPECT_EQ(hauteurCellule(), 15);
    EXPECT_EQ(couleurTexteCourante(), noirFormule);
    // The figures' start-up moves from size 0 to the values of size 1: a 14 by 7 font in a 7 by 10
    // cell.
    demarrePoliceFigures();
    EXPECT_EQ(policeCourante().hauteur, 14);
    EXPECT_EQ(policeCourante().largeur, 7);
    EXPECT_EQ(largeurCellule(), 7);
    EXPECT_EQ(hauteurCellule(), 10);
}

// Styled text drawn from (0, 0) in a starting size: the characters with their
// places, and the font height each is drawn in.
struct CasTexte {
    const char* texte;
    int taille;
    // Pixel positions, x then y, one pair for each character drawn.
    std::vector<std::pair<int, int>> places;
    // The characters left once the codes are taken out: "ab$$cd" draws "abcd".
    std::string traces;
    std::vector<int> hauteurs;  // empty: not checked
};

TEST_F(TexteCellules, PlacementDuTexteStyle) {
    // An unknown code is dropped together with its letter, so "a$zb" draws "ab" with no gap. A "$"
    // or "~" at the very end has nothing to act on and draws nothing.
    const CasTexte table[] = {
        // "$$" starts a new line one cell lower, in the column where the text began.
        {"ab$$cd", 1, {{0, 0}, {7, 0}, {0, 10}, {7, 10}}, "abcd", {14, 14, 14, 14}},
        // The switch to size 1 comes after the advance in size 0's 8-pixel cell.
        {"a$<bc", 0, {{0, 0}, {8, 0}, {15, 0}}, "abc", {16, 14, 14}},
        // A Greek letter: Symbol, 2 pixels up, one cell; then the font of before.
        {"~pa", 0, {{0, -2}, {8, 0}}, "pa", {17, 16}},
        {"~pa", 2, {{0, -2}, {8, 0}}, "pa", {20, 20}},
        {"a~", 0, {{0, 0}}, "a", {}},
        {"a$zb", 0, {{0, 0}, {8, 0}}, "ab", {16, 16}},
        {"ab$", 0, {{0, 0}, {8, 0}}, "ab", {}},
        {"$", 0, {}, "", {}},
        {"", 0, {}, "", {}},
    };
    for (const CasTexte& c : table) {
        appliqueTailleEtType(static_cast<std::uint8_t>(c.taille), 0);
        tests::TraceurEnregistreur t;
        // Colour and style go in and come back through these two variables, so they are set afresh
        // for each case.
        COLORREF couleur = noirFormule;
        std::uint8_t style = 0;
        ecritTexteStyle(t, c.texte, couleur, 0, 0, style);
        EXPECT_EQ(t.texte(), c.traces) << c.texte;
        // The loop below indexes the recorded characters by the expected places, so a wrong count
        // has to stop the test here.
        ASSERT_EQ(t.caracteres.size(), c.places.size()) << c.texte;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            // For "a$<bc", a is at 0, b at 8 because a advanced by the old cell, and c at 8 + 7 =
            // 15 by the new one.
            EXPECT_EQ(t.caracteres[i].x, c.places[i].first) << c.texte << " #" << i;
            EXPECT_EQ(t.caracteres[i].y, c.places[i].second) << c.texte << " #" << i;
            if (!c.hauteurs.empty()) {
                EXPECT_EQ(t.caracteres[i].hauteurPolice, c.hauteurs[i]) << c.texte << " #" << i;
            }
        }
        EXPECT_EQ(couleur, noirFormule) << c.texte;
        EXPECT_EQ(style, 0) << c.texte;
        // The size comes back even when the text itself switched it, as "a$<bc" does.
        EXPECT_EQ(tailleDePolice(), c.taille) << "size restored after " << c.texte;
    }
    // In the Greek case the Symbol face drew the letter and Courier the rest.
    tests::TraceurEnregistreur t;
    COLORREF couleur = noirFormule;
    std::uint8_t style = 0;
    appliqueTailleEtType(0, 0);
    ecritTexteStyle(t, "~pa", couleur, 0, 0, style);
    ASSERT_EQ(t.caracteres.size(), 2u);
    EXPECT_EQ(t.caracteres[0].face, "Symbol");
    EXPECT_EQ(t.caracteres[1].face, "Courier New");
}

TEST_F(TexteCellules, CouleursEtStylesDuTexteStyle) {
    struct Cas {
        const char* texte;
        COLORREF couleurDernier;  // colour the last character is drawn in
        COLORREF couleurRendue;
        int styleRendu;
        int graisseDernier;
    };
    const Cas table[] = {
        {"a$rb", RGB(255, 0, 0), RGB(255, 0, 0), 0, 400},
        {"$Ka$nb", noirFormule, noirFormule, 0, 400},
        {"$q$Pa", RGB(128, 0, 128), RGB(128, 0, 128), 0, 400},
        {"$ga", noirFormule, noirFormule, 2, 700},
        {"$Ga$mb", noirFormule, noirFormule, 0, 400},
        // "$N" goes back to size 0 and style 0 but keeps the colour.
        {"$g$ra$Nb", RGB(255, 0, 0), RGB(255, 0, 0), 0, 400},
    };
    for (const Cas& c : table) {
        appliqueTailleEtType(0, 0);
        tests::TraceurEnregistreur t;
        COLORREF couleur = noirFormule;
        std::uint8_t style = 0;
        ecritTexteStyle(t, c.texte, couleur, 0, 0, style);
        // back() on an empty vector is undefined, so the test stops here if nothing was drawn.
        ASSERT_FALSE(t.caracteres.empty()) << c.texte;
        EXPECT_EQ(t.caracteres.back().couleur, c.couleurDernier) << c.texte;
        EXPECT_EQ(t.caracteres.back().graisse, c.graisseDernier) << c.texte;
        EXPECT_EQ(couleur, c.couleurRendue) << c.texte;
        EXPECT_EQ(style, c.styleRendu) << c.texte;
        // The style reached at the end is handed back in the variable and not left on the record:
        // after "$ga" the variable holds 2 while the record reads 0.
        EXPECT_EQ(styleDePolice(), 0) << "record back to its style after " << c.texte;
    }
}

TEST_F(TexteCellules, UnTexteSurPlusieursLignesPorteSaCouleurEtSonStyle) {
    tests::TraceurEnregistreur t;
    COLORREF couleur = noirFormule;
    std::uint8_t style = 0;
    // The two codes come after the last letter and so change nothing on this line. They reach the
    // next one only through the two variables, which is why b is drawn in blue. Positions are in
    // cells here: column 2, row 1 is x 2 * 8 = 16, y 15.
    ecritTexteStyleCellule(t, "a$k$i", couleur, 2, 1, style);
    ecritTexteStyleCellule(t, "b", couleur, 2, 2, style);
    ASSERT_EQ(t.caracteres.size(), 2u);
    EXPECT_EQ(t.caracteres[0].x, 16);
    EXPECT_EQ(t.caracteres[0].y, 15);
    EXPECT_EQ(t.caracteres[1].y, 30);
    EXPECT_EQ(t.caracteres[1].couleur, RGB(0, 0, 255));
    EXPECT_EQ(style, 1);
}

TEST_F(TexteCellules, EmessGNInterpreteQueLesLettresGrecques) {
    tests::TraceurEnregistreur t;
    appliqueTailleEtType(1, 2);
    // The position is in pixels here, and "$" is drawn like any other character. Only "~" is read
    // as a code: b moves up 2 pixels, from 4 to 2, and stands two cells of 7 after the start, at
    // 17.
    emessG(t, "$a~b", 3, 4);
    EXPECT_EQ(t.texte(), "$ab");
    ASSERT_EQ(t.caracteres.size(), 3u);
    EXPECT_EQ(t.caracteres[2].x, 3 + 2 * 7);
    EXPECT_EQ(t.caracteres[2].y, 2);
    EXPECT_EQ(t.caracteres[0].graisse, 700);
    tests::TraceurEnregistreur vide;
    emessG(vide, "", 0, 0);
    EXPECT_EQ(vide.policesCreees, 0) << "an empty text selects nothing";
}

// Width is counted in characters of the longest line, not in pixels, and "$" codes add nothing to
// it. "~p" counts 2, although the letter is drawn in one cell. Each "$$" opens a line even with
// nothing after it, so "$$$$" has three lines of width 0, whereas an empty text has no line at
// all.
TEST_F(TexteCellules, MesureDuTexteStyle) {
    struct Cas {
        const char* texte;
        int largeur, lignes;
        bool souligne;
    };
    const Cas table[] = {
        {"", 0, 0, false},       {"ab", 2, 1, false},     {"ab$$cde", 3, 2, false}, {"~p", 2, 1, false},
        {"$Sab", 2, 1, true},    {"$Ia", 1, 1, true},     {"$Ga", 1, 1, true},      {"$ga$$", 1, 2, false},
        {"a$", 1, 1, false},     {"$$$$", 0, 3, false},
    };
    for (const Cas& c : table) {
        const MesureTexte m = mesureTexteStyle(c.texte);
        EXPECT_EQ(m.largeur, c.largeur) << c.texte;
        EXPECT_EQ(m.lignes, c.lignes) << c.texte;
        EXPECT_EQ(m.souligne, c.souligne) << c.texte;
    }
}

TEST_F(TexteCellules, PlaceDuTexteDansUnPave) {
    // Size 0: 100 - 15 = 85 free pixels, half 42, one more for the underline.
    const POINT p = positionTextePave(mesureTexteStyle("$Sab"), 10, 20, 110, 120);
    EXPECT_EQ(p.y, 20 + 41);
    // Two characters of 8 pixels leave 100 - 16 = 84 free, and half of that puts x at 52.
    EXPECT_EQ(p.x, 10 + (100 - 16) / 2);
    // Not lifted when y would not stay above 1.
    const POINT haut = positionTextePave(mesureTexteStyle("$Sab"), 0, 0, 16, 16);
    // A side of 16 leaves 16 - 15 = 1 free pixel, whose integer half is 0. Lifting for the
    // underline would then give -1, above the box.
    EXPECT_EQ(haut.y, 0);
}

TEST_F(TexteCellules, GlyphesHauts) {
    // Size 0, column 1, row 2, height 2 cells: X 8, Y 30, u = 30 / 16 = 1.875.
    const auto a = pointsAccolade(1, 2, 2);
    // Coordinates are rounded to the nearest pixel: 8 + u = 9.875 gives 10, where plain truncation
    // would give 9.
    EXPECT_EQ(a[0].x, 10);   // 9.875
    EXPECT_EQ(a[0].y, 30);
    EXPECT_EQ(a[5].x, 8);
    EXPECT_EQ(a[5].y, 45);   // 30 + 8u
    EXPECT_EQ(a[10].y, 60);  // 30 + 16u
    const auto g = pointsCrochetGauche(1, 2, 2);
    const auto d = pointsCrochetDroit(1, 2, 2);
    EXPECT_EQ(g[1].x, 8);
    // The foot is at 30 + 2 * 15 = 60, level with the brace's last point, so both glyphs span the
    // same cells.
    EXPECT_EQ(g[3].y, 60);
    // The right bracket faces the other way: it starts at 8 and its second point is at 10, where
    // the left one has its second point at 8.
    EXPECT_EQ(d[1].x, 10);
    EXPECT_EQ(d[0].x, 8);
}

}  // namespace
