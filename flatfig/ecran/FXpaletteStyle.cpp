/*
 * Places the cells, colour bar, preview box and titles of the styles palette in window pixels, and
 * answers hits and clicks over that placement. dispositionPalette builds one value in which a
 * cell's rectangle and its style code share an index; celluleSousPoint searches the rectangles and
 * clicPalette takes the codes, so both must be given the disposition the window was drawn from.
 * Nothing is kept between calls: the current choice stays in the caller's TchoixPalette.
 */
#include "flatfig/ecran/FXpaletteStyle.h"

#include <algorithm>
#include <cmath>

#include "commun/CellulesPalette.h"
#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FxNumero.h"

namespace flatfig {

using namespace commun;

namespace {

// Fill cells 51..59, in the grid's order.
constexpr std::uint8_t codesMotifs[9] = {31, 32, 33, 34, 36, 38, 35, 37, 39};
// Colours the bar writes its text over in black.
constexpr std::uint8_t couleursClaires[] = {2, 3, 6, 14, 15};

struct TtitrePlace {
    TnumeroPhrase phrase;  // 0 for a separator alone
    int y;
};
constexpr TtitrePlace titresPlaces[7] = {{11297, 114}, {11298, 169}, {11300, 205}, {11301, 246},
                                          {0, 321},     {11302, 348}, {0, 395}};
constexpr std::size_t longueurTitre = 12;

TrectangleStyle rectangle(int gauche, int haut, int largeur, int hauteur) {
    return {gauche, haut, gauche + largeur, haut + hauteur};
}

}  // namespace

TdispositionPalette dispositionPalette(int largeur, int hauteurUtile) {
    TdispositionPalette d;
    d.largeur = largeur;
    // With the default height 454, c is 424: the bar then spans 396 to 421 and the preview 362 to
    // 387. Cells 47..61 keep fixed heights instead.
    const int c = hauteurUtile - 30;
    d.ligneBoutons = c;
    auto& r = d.cellules;
    placeCellulesCommunes(r, d.codes);
    for (int k = 0; k < 4; ++k) {
        r[47 + k] = rectangle(1 + 31 * k, 218, 30, 23);
        d.codes[47 + k] = static_cast<std::uint8_t>(27 + k);
    }
    // Three columns: i = 4 lands at (41, 278) with code 36.
    for (int i = 0; i < 9; ++i) {
        r[51 + i] = rectangle(1 + 40 * (i % 3), 259 + 19 * (i / 3), 39, 18);
        d.codes[51 + i] = codesMotifs[i];
    }
    // A width of 128 gives 4; under 120 the pair stays at the left edge.
    const int gaucheSelection = std::max((largeur - 120) / 2, 0);
    for (int k = 0; k < 2; ++k) {
        r[60 + k] = rectangle(gaucheSelection + 60 * k, 320, 58, 23);
        d.codes[60 + k] = static_cast<std::uint8_t>(40 + k);
    }
    r[celluleBarreCouleur] = {2, c - 28, largeur - 5, c - 3};
    // round((width - 60) / 2 - 2), halves to the even neighbour.
    const int gaucheApercu = static_cast<int>(std::nearbyint((largeur - 60) / 2.0 - 2));
    d.apercu = {gaucheApercu, c - 62, gaucheApercu + 60, c - 37};
    for (std::size_t t = 0; t < d.titres.size(); ++t) {
        Chaine255 texte;
        if (titresPlaces[t].phrase != 0) phraseDeNumero(titresPlaces[t].phrase, texte);
        d.titres[t] = titreCentre(largeur, titresPlaces[t].y, std::string(texte.vue()), longueurTitre, 0);
    }
    return d;
}

int celluleSousPoint(const TdispositionPalette& d, int x, int y) {
    return commun::celluleSousPoint(d.cellules, x, y);
}

bool texteNoirSurCouleur(std::uint8_t codeCouleur) {
    return std::find(std::begin(couleursClaires), std::end(couleursClaires), codeCouleur) !=
           std::end(couleursClaires);
}

TeffetClicPalette clicPalette(const TdispositionPalette& d, TchoixPalette& choix, int cellule) {
    return commun::clicPalette(d.codes, premiereCelluleNonCouleur, choix, cellule);
}

}  // namespace flatfig
