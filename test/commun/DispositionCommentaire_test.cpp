// The comment window's size by the comment's measure.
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

}  // namespace
}  // namespace commun
