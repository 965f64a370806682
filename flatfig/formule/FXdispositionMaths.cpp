/*
 * Computes pixel sizes and positions for an expression window, an information window and an alert
 * box, keeping no state. For an alert, lisBoutonsAlerte first splits the button list into captions
 * and edge flags; dispositionAlerte then sizes the box from the captions, and placeAlerte uses the
 * flags to position it on the desktop.
 */
#include "flatfig/formule/FXdispositionMaths.h"

#include <algorithm>
#include <cmath>

#include "commun/FXBasCal.h"

namespace flatfig {

using namespace commun;

namespace {

std::int32_t arrondi(double v) { return static_cast<std::int32_t>(arrondiEntierLong(v)); }

constexpr std::int32_t largeurMinExpression = 150, margeExpression = 10, margeBoutonExpression = 3;
constexpr std::int32_t margeInfo = 4;
constexpr std::int32_t ecartBoutons = 4;

}  // namespace

TdispositionExpression dispositionExpression(const Encombrement& formule, std::int32_t largeurBouton,
                                             std::int32_t hauteurBouton) {
    TdispositionExpression d;
    // A formula 100 wide needs 120 with its margins, so the minimum of 150 applies and the formula
    // starts at 25.
    d.largeurClient = std::max(formule.largeur + 2 * margeExpression, largeurMinExpression);
    d.xFormule = arrondi(d.largeurClient / 2.0 - formule.largeur / 2.0);
    // Shifts the formula so that its top edge falls on the client's top.
    d.yFormule = -formule.dessus;
    d.hauteurClient = formule.dessous - formule.dessus + hauteurBouton + 2 * margeBoutonExpression;
    d.xBouton = arrondi(d.largeurClient / 2.0 - largeurBouton / 2.0);
    d.yBouton = d.hauteurClient - margeBoutonExpression - hauteurBouton;
    return d;
}

TpositionFenetre tailleClientInfo(const Encombrement& texte) {
    return {texte.largeur + 2 * margeInfo, texte.dessous - texte.dessus + 2 * margeInfo};
}

TpositionFenetre placeInfo(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur,
                           const TrectangleBureau& b) {
    // Each test uses the same offset as the placement below. With the desktop from 0 to 1000, x =
    // 900 and a width of 200, the right side fails and the window goes left, to 696.
    const bool droite = x + largeur + 8 < b.droite;
    const bool gauche = b.gauche < x - largeur - 4;
    const bool dessous = y + hauteur + 16 < b.bas;
    const bool dessus = b.haut < y - hauteur - 4;
    // Reached only when no side has room. If just one axis fails, the window is centred on that
    // axis alone.
    if (!droite && !gauche && !dessous && !dessus) return {20, 20};
    TpositionFenetre p;
    p.x = droite ? x + 8 : gauche ? x - largeur - 4 : arrondi((b.gauche + b.droite - largeur) / 2.0);
    p.y = dessous ? y + 16 : dessus ? y - hauteur - 4 : arrondi((b.haut + b.bas - hauteur) / 2.0);
    return p;
}

TboutonsAlerte lisBoutonsAlerte(std::string liste) {
    TboutonsAlerte b;
    const struct {
        const char* mot;
        bool TboutonsAlerte::*drapeau;
    } placements[] = {
        {",en haut", &TboutonsAlerte::versHaut},
        {",en bas", &TboutonsAlerte::versBas},
        {",\xE0 gauche", &TboutonsAlerte::versGauche},
        {",\xE0 droite", &TboutonsAlerte::versDroite},
    };
    // The placement words are taken out before the split, or they would become button captions.
    for (const auto& p : placements) {
        const std::size_t position = liste.find(p.mot);
        if (position == std::string::npos) continue;
        b.*p.drapeau = true;
        // The comma in front goes with the word, so "Oui,en haut,Non" becomes "Oui,Non".
        liste.erase(position, std::string_view(p.mot).size());
    }
    // A view into the local list, which must not change from here on.
    std::string_view reste = liste;
    while (true) {
        const std::size_t virgule = reste.find(',');
        // Checked before adding, so exactly the maximum is still accepted and one more empties the
        // captions. An empty list yields a single empty caption.
        if (b.legendes.size() == maxBoutonsAlerte) {
            b.tropDeBoutons = true;
            b.legendes.clear();
            return b;
        }
        b.legendes.emplace_back(reste.substr(0, virgule));
        if (virgule == std::string_view::npos) return b;
        reste.remove_prefix(virgule + 1);
    }
}

TdispositionAlerte dispositionAlerte(const TboutonsAlerte& boutons, const Encombrement& message,
                                     std::size_t longueurTitre, std::int32_t largeurCelluleBoutons,
                                     std::int32_t largeurCellule, std::int32_t hauteurCellule) {
    TdispositionAlerte d;
    std::int32_t c = ecartBoutons;  // right edge of the last button plus 4, from x = 4
    for (const std::string& legende : boutons.legendes) {
        // Two extra characters leave room around the caption.
        const std::int32_t largeur = static_cast<std::int32_t>(legende.size() + 2) * largeurCelluleBoutons;
        d.boutons.push_back({0, 0, largeur, hauteurBoutonAlerte});
        c += largeur + ecartBoutons;
    }
    // The caption must fit in the title bar too.
    std::int32_t w = std::max(message.largeur, arrondi(6.4 * static_cast<double>(longueurTitre))) + 8;
    std::int32_t debut = ecartBoutons, decalage = 4;
    // Two buttons of 50 and 60 give c = 122. With w = 100 the buttons set the width, 126, and the
    // message moves right to 11; with w = 200 the client is 200 wide and the buttons start at 39.
    if (w < c) {
        decalage = arrondi((c - w) / 2.0);
        d.largeurClient = c + 4;
    } else {
        debut = arrondi((w - c) / 2.0);
        d.largeurClient = w;
    }
    const std::int32_t y = message.dessous - message.dessus + 8;
    for (TrectangleBouton& r : d.boutons) {
        r.x = debut;
        r.y = y;
        debut += r.largeur + ecartBoutons;
    }
    d.hauteurClient = y + hauteurBoutonAlerte;
    // The message position is given in cells and may be fractional; a cell size of zero yields 0
    // instead of a division by zero.
    d.colonneMessage = largeurCellule > 0 ? static_cast<double>(decalage) / largeurCellule : 0;
    d.ligneMessage = hauteurCellule > 0 ? static_cast<double>(-message.dessus) / hauteurCellule : 0;
    return d;
}

TpositionFenetre placeAlerte(const TboutonsAlerte& boutons, std::int32_t largeur, std::int32_t hauteur,
                             const TrectangleBureau& b) {
    TpositionFenetre p{arrondi((b.gauche + b.droite - largeur) / 2.0), arrondi((b.haut + b.bas - hauteur) / 2.0)};
    // Toward an edge: the box's centre at a fifth of the desktop from it.
    if (boutons.versHaut) p.y = std::max(arrondi((1.6 * b.haut + 0.4 * b.bas - hauteur) / 2), 40);
    // On a desktop from 0 to 1000, a box 100 high lands at 750, its centre at 800. Applied after
    // the upward case, so it wins when both flags are set.
    if (boutons.versBas) p.y = std::min(arrondi((0.4 * b.haut + 1.6 * b.bas - hauteur) / 2), b.bas - hauteur - 20);
    if (boutons.versGauche) p.x = std::max(arrondi((1.6 * b.gauche + 0.4 * b.droite - largeur) / 2), 20);
    // Likewise overrides the left flag, and keeps the box at least 20 from the right edge.
    if (boutons.versDroite)
        p.x = std::min(arrondi((0.4 * b.gauche + 1.6 * b.droite - largeur) / 2), b.droite - largeur - 20);
    return p;
}

}  // namespace flatfig
