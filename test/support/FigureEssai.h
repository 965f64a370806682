#pragma once
// Hand-made objects for unit tests of the language layer: an entry of the
// kind and construction given, its name appended to the names text and its
// values to the value pool, without evaluation.
#include <initializer_list>
#include <string>

#include "flatfig/modele/FXtype.h"

namespace tests {

inline int ajouteObjet(flatfig::TfigureFlatfig& f, commun::TgenreObjet genre, const std::string& nom,
                       std::initializer_list<double> valeurs, flatfig::TnumeroConstruction construction = 0) {
    const int n = ++f.nombreObjets;
    flatfig::TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
    o.genre = genre;
    o.construction = construction;
    o.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
    o.longueurNom = static_cast<std::uint8_t>(nom.size());
    f.texteNoms += nom;
    o.premiereValeur = static_cast<std::uint16_t>(f.valeursUtilisees + 1);
    for (double v : valeurs) f.valeurs[++f.valeursUtilisees] = v;
    o.nombreValeurs = static_cast<std::uint8_t>(valeurs.size());
    return n;
}

}  // namespace tests
