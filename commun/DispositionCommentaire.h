#pragma once
// Where the comment window and the comment editor put things, as plain
// arithmetic on pixels and measures, the same in both engines: the window's
// size for a measured comment (vcl/FenetreCommentaire.h makes it); the
// editor's controls for a client area (text box, palette row, preview), the
// preview's scroll position that keeps the line being typed near its middle,
// and the comment an editor stores (vcl/EditeurCommentaire.h makes it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "commun/RectangleControle.h"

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

// ------------------------------------------------------ comment editor

inline constexpr std::int32_t largeurEditeurCommentaire = 500, hauteurEditeurCommentaire = 400;
// Neither side of the editor goes below this (outer pixels).
inline constexpr std::int32_t tailleMinEditeurCommentaire = 400;
// The text box's maximum; the comment itself has no other bound than the
// figure text's.
inline constexpr std::size_t longueurMaxCommentaire = 65536;
inline constexpr TrectangleControle etiquetteEnLigneCommentaire{72, 8, 300, 16};

struct TdispositionEditeurCommentaire {
    TrectangleControle memo, etiquetteDessinee, apercu;
    std::int32_t hautPalette = 0;
};
// The controls for a client area: the text box at (4, 32), 8 narrower than
// the client and half of what 90 pixels leave; the palette 5 below it; the
// preview's label 7 below the palette and the preview 28 below it down to
// 2 above the client's bottom. No size is negative.
TdispositionEditeurCommentaire dispositionEditeurCommentaire(std::int32_t largeurClient, std::int32_t hauteurClient);

// The preview's scroll position once the caret moved: the height of the
// text before the caret less half the view, at most the painted height less
// the view; the position stays as it was unless that is above 0.
std::int32_t defilementSuiviCurseur(std::int32_t hauteurAvantCurseur, std::int32_t hauteurApercu,
                                    std::int32_t hauteurVue, std::int32_t positionActuelle);

// The typed text as the comment to store: its trailing blanks and line ends
// dropped, as the figure readers drop them before the end of the figure, so
// that the comment stored is the one a saved figure loads again.
std::string commentaireAStocker(std::string_view texte);

// Whether a figure can be written with that comment, `champ` being its
// comment and `ecrit()` writing its text (true when written): false only when
// the text could be written without a comment but not with this one (too
// long for a figure text); a figure that cannot be written anyway does not
// make the comment wrong. The comment is the figure's own again after.
template <class Ecrit>
bool commentaireEcrivable(std::string& champ, const std::string& commentaire, Ecrit ecrit) {
    std::string ancien = std::move(champ);
    champ = commentaire;
    const bool avec = ecrit();
    bool sans = true;
    if (!avec) {
        champ.clear();
        sans = ecrit();
    }
    champ = std::move(ancien);
    return avec || !sans;
}

}  // namespace commun
