#include "volfig/ecran/VXpaletteStyle.h"

#include <cmath>

#include "commun/ChaineCourte.h"
#include "volfig/catalogues/VXphrases.h"

namespace volfig {

namespace {

// Fill cells 59..64 in the grid's order: none, full, then the hatchings.
constexpr std::uint8_t codesMotifs[6] = {39, 40, 43, 41, 42, 44};

struct TtitrePlace {
    TnumeroPhrase phrase;  // 0 for a separator alone
    int y;
};
constexpr TtitrePlace titresPlaces[8] = {{11297, 114}, {11298, 169}, {11299, 205}, {11300, 259},
                                          {11301, 300}, {0, 356},     {11302, 383}, {0, 430}};
constexpr std::size_t longueurTitre = 15;

TrectangleStyle rectangle(int gauche, int haut, int largeur, int hauteur) {
    return {gauche, haut, gauche + largeur, haut + hauteur};
}

int arrondi(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

TdispositionPaletteVX dispositionPaletteVX(int largeur, int hauteurUtile) {
    TdispositionPaletteVX d{largeur, hauteurUtile - 30};
    const int b = d.ligneBoutons;
    auto& r = d.cellules;
    commun::placeCellulesCommunes(r, d.codes);
    for (int k = 0; k < 4; ++k) {
        r[47 + k] = rectangle(1 + 31 * k, 218, 30, 18);
        r[51 + k] = rectangle(1 + 31 * k, 237, 30, 18);
        d.codes[47 + k] = static_cast<std::uint8_t>(27 + k);
        d.codes[51 + k] = static_cast<std::uint8_t>(31 + k);
    }
    // The axes begin left of the window (r is negative at the usual width).
    const int gaucheAxes = arrondi((largeur - 176) / 3.0);
    for (int k = 0; k < 2; ++k) {
        r[55 + k] = {gaucheAxes + 59 * k, 272, gaucheAxes + 59 * k + 58, 295};
        d.codes[55 + k] = static_cast<std::uint8_t>(35 + k);
    }
    // Cells 57 and 58 keep their codes but no place.
    d.codes[57] = 37;
    d.codes[58] = 38;
    for (int k = 0; k < 6; ++k) {
        r[59 + k] = {1 + 40 * (k % 3), 313 + 19 * (k / 3), 40 + 40 * (k % 3), 331 + 19 * (k / 3)};
        d.codes[59 + k] = codesMotifs[k];
    }
    const int gaucheSelection = arrondi((largeur - 120) / 2.0);
    for (int k = 0; k < 2; ++k) {
        r[65 + k] = {gaucheSelection + 60 * k, 355, gaucheSelection + 60 * k + 58, 378};
        d.codes[65 + k] = static_cast<std::uint8_t>(45 + k);
    }
    r[celluleBarreVX] = {2, b - 28, 123, b - 3};
    d.apercu = {34, b - 33, 94, b - 8};
    // Centred as round((width - 8 * length) / 2) + 1: the width less an even count is even.
    for (std::size_t t = 0; t < d.titres.size(); ++t) {
        Chaine255 texte;
        if (titresPlaces[t].phrase != 0) phraseDeNumero(titresPlaces[t].phrase, texte);
        d.titres[t] = commun::titreCentre(largeur, titresPlaces[t].y, std::string(texte.vue()), longueurTitre, 1);
    }
    return d;
}

}  // namespace volfig
