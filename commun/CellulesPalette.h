#pragma once
// What the styles palettes of both engines do alike, as data: cells placed
// in a client area (the first 47 alike in both), the current-colour bar hit
// before them, and what a click changes (the selected cell, the current
// colour). Each engine keeps its other cells, codes and titles.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace commun {

inline constexpr int aucuneCellulePalette = -1;

// A client rectangle, right and bottom excluded (as the platform's).
struct TrectangleStyle {
    int gauche = 0, haut = 0, droite = 0, bas = 0;
    bool contient(int x, int y) const { return gauche <= x && x < droite && haut <= y && y < bas; }
    friend bool operator==(const TrectangleStyle&, const TrectangleStyle&) = default;
};

// A section title: its text centred over a separator line.
struct TtitreStyle {
    int x = 0, y = 0;   // the separator line runs across the window at y - 2
    std::string texte;  // empty for a separator without title
};

// A palette of `Cellules` cells and `Titres` section titles in a window
// `largeur` wide: its cells (the last entry the bar) with their codes, the
// preview box, the titles and the top of the button row.
template <int Cellules, int Titres>
struct TdispositionCellules {
    int largeur = 0;
    int ligneBoutons = 0;
    std::array<TrectangleStyle, Cellules + 1> cellules{};
    std::array<std::uint8_t, Cellules> codes{};
    TrectangleStyle apercu;
    std::array<TtitreStyle, Titres> titres{};
};

// The title `texte` (cut to `longueurMax` characters) at row y, centred in a
// window `largeur` wide at 8 pixels a character, moved by `decalage`.
TtitreStyle titreCentre(int largeur, int y, std::string texte, std::size_t longueurMax, int decalage);

// Cells 0..46, which both palettes place alike, with their codes: 0..35 the
// colour grid (six columns of 20 x 18 from (2, 2); white, black, silver,
// grey, magenta, purple, red, maroon, cyan, teal, blue, navy, yellow, olive,
// lime, green, then the palette colours 101..120), 36..41 the point marks
// (16..21), 42 the name's turn (22), 43..46 the line looks (23..26).
inline constexpr int cellulesCommunesPalette = 47;
void placeCellulesCommunes(std::span<TrectangleStyle> cellules, std::span<std::uint8_t> codes);

// The cell at (x, y) among `cellules`, whose last entry is the bar: the bar
// first (its index, cellules.size() - 1), then the cells in order; none
// outside. An empty rectangle is never hit.
int celluleSousPoint(std::span<const TrectangleStyle> cellules, int x, int y);

// What the palette has chosen: the selected cell and the current colour code.
struct TchoixPalette {
    int cellule = 0;
    std::uint8_t couleurCourante = 0;
};
// What a click changed.
struct TeffetClicPalette {
    bool celluleChangee = false;  // the preview box must be painted again
    bool couleurChangee = false;  // the bar must be painted again, the figure's colour set
    bool stylePris = false;       // the selected cell's code is the style code now
};
// A click on cell `cellule` of a palette whose cells offer `codes` (the
// first `cellulesCouleurs` of them colours) and whose bar is cell
// codes.size(): on the bar the selected colour cell's code becomes the
// current colour (nothing when the selected cell is not a colour); on a
// cell it is selected. Either way the selected cell's code becomes the style
// code; outside every cell nothing happens.
TeffetClicPalette clicPalette(std::span<const std::uint8_t> codes, int cellulesCouleurs, TchoixPalette& choix,
                              int cellule);

}  // namespace commun
