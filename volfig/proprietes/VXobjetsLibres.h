#pragma once
// The free objects of a space figure that the random trials of the property
// tests move: which constructions are free, which of their values are their
// parameters and in which range each parameter is drawn. This unit only
// lists, records and draws; the engine recomputes and restores the figure.
#include <array>
#include <cstdint>
#include <vector>

#include "commun/BaseType.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Most free objects one trial set moves (the first in object order).
inline constexpr std::size_t nombreMaxObjetsLibres = 20;

// Whether the construction makes a free object.
bool constructionLibre(TnumeroConstruction construction);

// One free object's trial record: its parameters (value numbers from 1) and
// the range code of each.
struct TparametresLibres {
    std::uint8_t objet = 0;
    std::uint8_t nombre = 0;
    std::array<std::uint8_t, 3> valeurs{};
    std::array<std::uint8_t, 3> intervalles{};
};

// The free objects among objects 13 to the last, in number order; the
// first 20 only.
std::vector<std::uint8_t> listeObjetsLibres(const TfigureVolfig& f);
// The trial record of each listed object.
std::vector<TparametresLibres> collecteParametresLibres(const TfigureVolfig& f, const std::vector<std::uint8_t>& objets);
// The set of the records' objects.
TensembleObjets ensembleObjetsLibres(const std::vector<TparametresLibres>& parametres);

// A value drawn in the range of the code: 1 [-50, 50), 2 [0, 1), 3 one turn
// in radians, 4 an integer -50..49, 5 [0, 50), 6 [-180, 180), 7 [-90, 90).
double valeurAleatoire(std::uint8_t code);
// Draws every parameter of every record afresh into the figure's values.
void tireValeursAleatoires(TfigureVolfig& f, const std::vector<TparametresLibres>& parametres);

// The trials' generator, seeded from the clock at first use; a test fixes
// its seed to replay the same draws.
void fixeGraineEssais(std::uint32_t graine);

}  // namespace volfig
