#pragma once
// The comment window's size for a measured comment, as plain arithmetic on
// pixels: the same in both engines (vcl/FenetreCommentaire.h makes it).
#include <cstdint>

namespace commun {

// The painted comment's place inside the scroll box.
inline constexpr std::int32_t gaucheDessinCommentaire = 16, hautDessinCommentaire = 8;
// A window this high (outer) when the drawing is 280 high or more.
inline constexpr std::int32_t hauteurMaxFenetreCommentaire = 308;

struct TdispositionFenetreCommentaire {
    std::int32_t largeurDessin = 0, hauteurDessin = 0;  // the paint box
    std::int32_t largeurClient = 0;
    // The client's height, or the window's outer height when `hauteurExterieure`.
    std::int32_t hauteur = 0;
    bool hauteurExterieure = false;
};
// For a comment measured `dessus` above its base line (negative), `dessous`
// below it and `largeur` wide: the paint box is the measure plus 2 across
// and 8 down; the client 318 wide below 280, 38 wider than the box up to 748,
// 788 beyond; 28 higher than the box below 280, else an outer height of 308.
TdispositionFenetreCommentaire dispositionFenetreCommentaire(std::int32_t dessus, std::int32_t dessous,
                                                             std::int32_t largeur);

}  // namespace commun
