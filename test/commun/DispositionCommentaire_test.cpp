// The comment window's size by the comment's measure; where the comment
// editor puts things at its opening size and at its smallest, and the
// preview scrolled to the caret; the comment an editor stores.
#include "commun/DispositionCommentaire.h"

#include <gtest/gtest.h>

namespace commun {
namespace {

TEST(DispositionFenetreCommentaire, TailleSelonLaMesure) {
    struct Cas {
        struct { std::int32_t dessus, dessous, largeur; } mesure;
        std::int32_t largeurClient, hauteur;
        bool exterieure;
    } cas[] = {
        {{-12, 8, 100}, 318, 56, false},    // 102 x 28 drawn
        {{-12, 8, 277}, 318, 56, false},    // 279: still the narrow width
        {{-12, 8, 278}, 318, 56, false},    // 280: the drawing's width plus 38
        {{-12, 8, 500}, 540, 56, false},
        {{-12, 8, 746}, 786, 56, false},
        {{-12, 8, 747}, 788, 56, false},    // 749 and more: 788
        {{-12, 8, 2000}, 788, 56, false},
        {{0, 271, 50}, 318, 307, false},    // 279 high drawn
        {{0, 272, 50}, 318, 308, true},     // 280 high: the outer height 308
        {{-20, 2000, 50}, 318, 308, true},
    };
    for (const Cas& c : cas) {
        const TdispositionFenetreCommentaire d = dispositionFenetreCommentaire(c.mesure.dessus, c.mesure.dessous, c.mesure.largeur);
        EXPECT_EQ(d.largeurDessin, c.mesure.largeur + 2);
        EXPECT_EQ(d.hauteurDessin, c.mesure.dessous - c.mesure.dessus + 8);
        EXPECT_EQ(d.largeurClient, c.largeurClient) << c.mesure.largeur;
        EXPECT_EQ(d.hauteur, c.hauteur) << c.mesure.dessous;
        EXPECT_EQ(d.hauteurExterieure, c.exterieure) << c.mesure.dessous;
    }
}

void memeRectangle(const TrectangleControle& r, const TrectangleControle& attendu) {
    EXPECT_EQ(r.x, attendu.x);
    EXPECT_EQ(r.y, attendu.y);
    EXPECT_EQ(r.largeur, attendu.largeur);
    EXPECT_EQ(r.hauteur, attendu.hauteur);
}

TEST(DispositionEditeurCommentaire, ControlesSelonLeClient) {
    // A client of 492 x 346: the box (346 - 90) / 2 = 128 high; the palette
    // 5 below it; the label 7 below the palette; the preview 28 below it,
    // down to 2 above the bottom.
    const TdispositionEditeurCommentaire d = dispositionEditeurCommentaire(492, 346);
    memeRectangle(d.memo, {4, 32, 484, 128});
    EXPECT_EQ(d.hautPalette, 165);
    memeRectangle(d.etiquetteDessinee, {72, 194, 300, 16});
    memeRectangle(d.apercu, {4, 215, 484, 129});
    // Odd heights are halved toward zero.
    EXPECT_EQ(dispositionEditeurCommentaire(492, 347).memo.hauteur, 128);
    // A client too small for the controls gives no negative size.
    const TdispositionEditeurCommentaire petite = dispositionEditeurCommentaire(4, 60);
    EXPECT_EQ(petite.memo.largeur, 0);
    EXPECT_EQ(petite.memo.hauteur, 0);
    EXPECT_EQ(petite.apercu.hauteur, 0);
}

TEST(DispositionEditeurCommentaire, DefilementSuitLeCurseur) {
    struct Cas {
        std::int32_t avant, apercu, vue, actuelle, attendue;
    } cas[] = {
        {300, 1000, 200, 7, 200},   // the caret's line at the middle of the view
        {950, 1000, 200, 7, 800},   // no further than the end of the drawing
        {90, 1000, 200, 40, 40},    // the caret in the first half: unchanged
        {100, 1000, 200, 40, 40},   // exactly half the view: unchanged
        {500, 150, 200, 0, 0},      // a drawing smaller than the view: unchanged
    };
    for (const Cas& c : cas)
        EXPECT_EQ(defilementSuiviCurseur(c.avant, c.apercu, c.vue, c.actuelle), c.attendue)
            << c.avant << " " << c.apercu << " " << c.vue;
}

TEST(DispositionEditeurCommentaire, CommentaireStockeSansFinBlanche) {
    EXPECT_EQ(commentaireAStocker("a \\x\\ \r\n\t \r\n"), "a \\x\\");
    EXPECT_EQ(commentaireAStocker(" \r\n"), "");
    EXPECT_EQ(commentaireAStocker("  a\r\nb"), "  a\r\nb");
}

}  // namespace
}  // namespace commun
