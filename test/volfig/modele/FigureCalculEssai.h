#pragma once
// Space figures whose objects carry real compiled formulas, for the tests of
// the evaluation: a formula text compiled by the space compiler against the
// figure and stored in the code store as the object's next formula.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace tests {

// Compiles `texte` (an optional head "x;" declares free variables) and
// appends it to object n's run of formulas, which must be the last run of
// the directory. Answers the compiled context's constant flag.
inline bool ajouteFormuleTexte(volfig::TfigureVolfig& f, int n, std::string_view texte,
                               commun::TgenreObjet attendu = commun::TgenreObjet::reel) {
    volfig::TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (o.nombreCodes == 0) o.debutCodes = static_cast<std::uint16_t>(f.codesUtilises + 1);
    commun::TnumeroPhrase erreur = 0;
    auto c = volfig::compileTexteExpression(f, texte, volfig::modeTexte, erreur, attendu);
    EXPECT_EQ(erreur, 0) << texte;
    if (c == nullptr) return false;
    std::uint16_t d = 0;
    EXPECT_EQ(volfig::reserveCodes(f, 1, d), 0);
    const std::span<const double> constantes(c->constantes.valeurs.data(),
                                             c->constantes.dernierRegistre + 1u - commun::premierRegistreConstante);
    volfig::rangeCodeObjet(
        f, d, {texte, std::span(c->programme.data(), c->longueurProgramme), c->constante, constantes}, erreur);
    EXPECT_EQ(erreur, 0) << texte;
    ++o.nombreCodes;
    return c->constante;
}

inline double valeurDe(const volfig::TfigureVolfig& f, int n, int k) {
    return volfig::valeur(f, static_cast<std::uint8_t>(n), k);
}

}  // namespace tests
