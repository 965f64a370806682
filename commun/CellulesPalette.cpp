/*
 * Lays out a palette's cells and titles, finds the cell under a point and applies a press to the
 * choice. Rectangles and codes run in parallel by index, with the bar after the last code:
 * celluleSousPoint takes it as the last rectangle, clicPalette as index codes.size(), so a palette
 * needs one rectangle more than it has codes.
 */
#include "commun/CellulesPalette.h"

#include <utility>

namespace commun {

namespace {

constexpr std::uint8_t codesCouleurs[16] = {15, 0, 6, 7, 5, 13, 4, 10, 3, 12, 1, 11, 14, 8, 2, 9};

TrectangleStyle rectangle(int gauche, int haut, int largeur, int hauteur) {
    return {gauche, haut, gauche + largeur, haut + hauteur};
}

}  // namespace

void placeCellulesCommunes(std::span<TrectangleStyle> r, std::span<std::uint8_t> codes) {
    if (r.size() < cellulesCommunesPalette || codes.size() < cellulesCommunesPalette) return;
    for (std::size_t i = 0; i < 36; ++i) {
        // Six columns by six rows: i = 7 is column 1, row 1, so its left is 22 and its top 20.
        r[i] = rectangle(2 + 20 * static_cast<int>(i % 6), 2 + 18 * static_cast<int>(i / 6), 20, 18);
        codes[i] = i < 16 ? codesCouleurs[i] : static_cast<std::uint8_t>(101 + i - 16);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        r[36 + k] = rectangle(1 + 31 * static_cast<int>(k), 128, 30, 18);
        r[39 + k] = rectangle(1 + 31 * static_cast<int>(k), 147, 30, 18);
        codes[36 + k] = static_cast<std::uint8_t>(16 + k);
        codes[39 + k] = static_cast<std::uint8_t>(19 + k);
    }
    // Corners, not a size: this cell runs from the top of the first row (128) to the bottom of the
    // second (147 + 18 = 165).
    r[42] = {94, 128, 124, 165};
    codes[42] = 22;
    for (std::size_t k = 0; k < 4; ++k) {
        r[43 + k] = rectangle(1 + 31 * static_cast<int>(k), 182, 30, 18);
        codes[43 + k] = static_cast<std::uint8_t>(23 + k);
    }
}

TtitreStyle titreCentre(int largeur, int y, std::string texte, std::size_t longueurMax, int decalage) {
    // Cut first, so that centring counts the characters kept, at 8 pixels each: 5 in a width of
    // 200 start at 80, plus decalage.
    if (texte.size() > longueurMax) texte.resize(longueurMax);
    const int x = (largeur - 8 * static_cast<int>(texte.size())) / 2 + decalage;
    return {x, y, std::move(texte)};
}

int celluleSousPoint(std::span<const TrectangleStyle> cellules, int x, int y) {
    if (cellules.empty()) return aucuneCellulePalette;
    const int barre = static_cast<int>(cellules.size()) - 1;
    if (cellules[static_cast<std::size_t>(barre)].contient(x, y)) return barre;
    for (int i = 0; i < barre; ++i)
        if (cellules[static_cast<std::size_t>(i)].contient(x, y)) return i;
    return aucuneCellulePalette;
}

TeffetClicPalette clicPalette(std::span<const std::uint8_t> codes, int cellulesCouleurs, TchoixPalette& choix,
                              int cellule) {
    TeffetClicPalette effet;
    const int barre = static_cast<int>(codes.size());
    if (cellule == barre) {
        // The current colour changes only when the chosen cell is a colour cell; stylePris is set
        // for a press on the bar either way.
        if (choix.cellule >= 0 && choix.cellule < cellulesCouleurs) {
            choix.couleurCourante = codes[static_cast<std::size_t>(choix.cellule)];
            effet.couleurChangee = true;
        }
    } else if (cellule >= 0 && cellule < barre) {
        choix.cellule = cellule;
        effet.celluleChangee = true;
    } else {
        return effet;
    }
    effet.stylePris = true;
    return effet;
}

}  // namespace commun
