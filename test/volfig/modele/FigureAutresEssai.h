#pragma once
// A space figure for the tests of the computations of transformations,
// numbers, planes, frames and solids: objects laid out as the construction
// catalogue says (kind, room for values, a solid record for the kinds that
// have one), their formulas compiled from texts, and the computation run
// through the one evaluation entry, as every caller of the engine does.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "test/volfig/modele/FigureCalculEssai.h"
#include "test/volfig/modele/GeometrieEssai.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXsolides.h"

namespace tests {

// The outcome of a computation: 0 defined, else the error phrase, or
// sansPhrase when the object is undefined without one.
inline constexpr int sansPhrase = -1;

struct FigureAutres : ::testing::Test, FigureGeometrie {
    volfig::TfigureVolfig& fig = *f;

    void SetUp() override { volfig::creeTableSolides(fig); }
    void TearDown() override {
        volfig::libereListeFonctions(fig);
        volfig::libereTableSolides(fig);
    }

    std::uint8_t reel(const char* nom, double v) { return ajoute(fig, TgenreObjet::reel, 53, nom, {v}); }
    std::uint8_t vecteur(const char* nom, const Tvecteur& w) {
        return ajoute(fig, TgenreObjet::vecteur, 57, nom, {w.x, w.y, w.z});
    }
    void fixe(std::uint8_t o, int k, double x) { volfig::ecritValeur(fig, o, k, x); }

    // An object of construction c with its parents and its formulas (a text
    // naming a vector is compiled as a vector formula), not yet computed.
    // Its values are `valeurs` followed by zeros up to the catalogue's count.
    std::uint8_t objet(volfig::TnumeroConstruction c, std::vector<std::uint8_t> parents,
                       std::vector<std::string> formules = {}, std::vector<double> valeurs = {}) {
        commun::TnumeroPhrase phrase = 0;
        std::uint8_t nombreValeurs = 0, nombreParents = 0, nombreCodes = 0;
        TgenreObjet genre = TgenreObjet::aucun;
        EXPECT_TRUE(volfig::descripteurConstruction(c, phrase, nombreValeurs, nombreParents, genre, nombreCodes)) << +c;
        if (valeurs.size() < nombreValeurs) valeurs.resize(nombreValeurs, 0.0);
        const std::uint8_t o = ajoute(fig, genre, c, "x", std::move(valeurs), std::move(parents));
        if (avecSolide(genre))
            fig.objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(fig, genre));
        if (avecFonction && appelable(genre))
            fig.objets[o].emplacementFonction = static_cast<std::uint8_t>(volfig::creeFonctionPourObjet(fig, c));
        for (const std::string& texte : formules)
            ajouteFormuleTexte(fig, o, texte,
                               texte.find("vec(") != std::string::npos ? TgenreObjet::vecteur : TgenreObjet::reel);
        return o;
    }

    // calculeObjet from a clean state.
    int calcule(std::uint8_t o) {
        fig.objets[o].indefini = 0;
        fig.objets[o].phraseErreur = 0;
        volfig::calculeObjet(fig, o);
        if (fig.objets[o].indefini == 0) return 0;
        return fig.objets[o].phraseErreur != 0 ? fig.objets[o].phraseErreur : sansPhrase;
    }

    // Transformation o's values T1 .. T12 applied to p, read here from the
    // record, not through the engine's own routine.
    Tvecteur applique(std::uint8_t o, const Tvecteur& p) const {
        std::array<double, 3> r{};
        for (int ligne = 0; ligne < 3; ++ligne)
            r[static_cast<std::size_t>(ligne)] = v(o, 4 * ligne + 1) + v(o, 4 * ligne + 2) * p.x +
                                                 v(o, 4 * ligne + 3) * p.y + v(o, 4 * ligne + 4) * p.z;
        return {r[0], r[1], r[2]};
    }

    // The plane o (values 1-4): its unit normal and the value of its left side at p.
    Tvecteur normale(std::uint8_t o) const { return lit(o, 1); }
    double surPlan(std::uint8_t o, const Tvecteur& p) const { return produitScalaire(normale(o), p) + v(o, 4); }

    // Whether callable objects get the function record their creation gives them.
    bool avecFonction = true;
    static bool appelable(TgenreObjet g) {
        using G = TgenreObjet;
        return g == G::fonction || g == G::suite || g == G::fonction2Variables || g == G::fonction3Variables;
    }
    static bool avecSolide(TgenreObjet g) {
        using G = TgenreObjet;
        return g == G::polyedreConvexe || g == G::polygoneConvexe || g == G::sphere || g == G::cylindre ||
               g == G::cone || g == G::troncCone || g == G::patronPolyedre || g == G::calotteSpherique;
    }
};

}  // namespace tests
