// Where the comment editor puts things: its controls at its opening size
// and at its smallest, and the preview scrolled to the caret.
#include "flatfig/formule/FXdispositionCommentaire.h"

#include <gtest/gtest.h>

namespace flatfig {
namespace {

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

}  // namespace
}  // namespace flatfig
