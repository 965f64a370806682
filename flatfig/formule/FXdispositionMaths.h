#pragma once
// Where the small math windows put things, as plain arithmetic on measures
// in pixels: the expression window (a formula above an Ok button), the info
// tip next to a screen point inside the desktop, and the alert box (a math
// message above up to five buttons whose captions come in one list, placed
// in the desktop's middle or toward one of its edges). The windows are the
// window and dialogs layers' (FXfenetreExpression, FXinfoObj, FXalerte).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flatfig/formule/ArbanaMesure.h"

namespace flatfig {

struct TrectangleBureau {
    std::int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
};
struct TpositionFenetre {
    std::int32_t x = 0, y = 0;
};

// ------------------------------------------------------ expression window

struct TdispositionExpression {
    std::int32_t largeurClient = 0, hauteurClient = 0;
    std::int32_t xFormule = 0, yFormule = 0;  // the formula's top-left corner
    std::int32_t xBouton = 0, yBouton = 0;
};
// At least 150 pixels wide, 10 on each side of the formula; the button
// centred 3 pixels above the bottom edge.
TdispositionExpression dispositionExpression(const Encombrement& formule, std::int32_t largeurBouton,
                                             std::int32_t hauteurBouton);

// --------------------------------------------------------------- info tip

// The client size: 4 pixels around the text.
TpositionFenetre tailleClientInfo(const Encombrement& texte);
// Right of and below the point when it fits there, else left of or above it,
// else centred in the desktop on that axis; at (20, 20) when it fits in no
// direction. largeur and hauteur are the tip's outer size.
TpositionFenetre placeInfo(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
                           const TrectangleBureau& bureau);

// -------------------------------------------------------------- alert box

inline constexpr std::size_t maxBoutonsAlerte = 5;
inline constexpr std::int32_t hauteurBoutonAlerte = 25;

// The button list read: the placement words removed, the captions split at
// commas; more than five captions is refused.
struct TboutonsAlerte {
    bool versHaut = false, versBas = false, versGauche = false, versDroite = false;
    std::vector<std::string> legendes;
    bool tropDeBoutons = false;
};
TboutonsAlerte lisBoutonsAlerte(std::string liste);

struct TrectangleBouton {
    std::int32_t x = 0, y = 0, largeur = 0, hauteur = 0;
};
struct TdispositionAlerte {
    std::int32_t largeurClient = 0, hauteurClient = 0;
    std::vector<TrectangleBouton> boutons;
    // The message's paint position in cells of the cell given.
    double colonneMessage = 0, ligneMessage = 0;
};
// `message` measured in size 0, style 0; `cellule` that size's cell (width,
// height); `largeurCelluleBoutons` the cell width in force when the alert is
// called, which sizes the buttons.
TdispositionAlerte dispositionAlerte(const TboutonsAlerte& boutons, const Encombrement& message,
                                     std::size_t longueurTitre, std::int32_t largeurCelluleBoutons,
                                     std::int32_t largeurCellule, std::int32_t hauteurCellule);
// The box of that outer size in the middle of the desktop, then moved toward
// the edges the list asked for.
TpositionFenetre placeAlerte(const TboutonsAlerte& boutons, std::int32_t largeur, std::int32_t hauteur,
                             const TrectangleBureau& bureau);

}  // namespace flatfig
