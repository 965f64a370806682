#pragma once
// Space figures with numeric functions for the tests: objects of the
// callable kinds whose definitions are compiled by the formula compiler
// from texts ("xyz;" declares the free variables: x in register 4, y in 5,
// z in 6; a sequence's body takes "nvw;" for n, u(n-1), u(n-2)), stored in
// the code store, given a record in the function table and prepared. The
// fixture frees the table and the solid store at its end, so that a record
// left behind shows as a leak under the sanitizer.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXsuites.h"

namespace tests {

// The context compiled from `texte`; the test fails on a compile error.
inline volfig::TcontexteFormule compileCorps(const volfig::TfigureVolfig& f, std::string_view texte) {
    volfig::TcontexteFormule c;
    const std::size_t pv = texte.find(';');
    if (pv != std::string_view::npos) {
        for (const char l : texte.substr(0, pv)) {
            c.lettresVariables[c.nombreVariables] = l;
            c.genresVariables[c.nombreVariables++] = commun::TgenreObjet::reel;
        }
        texte.remove_prefix(pv + 1);
    }
    c.texte = texte;
    commun::TnumeroPhrase erreur = 0;
    volfig::compileExpressionObjet(f, c, false, erreur);
    EXPECT_EQ(erreur, 0) << texte;
    return c;
}

struct FigureFonctions {
    std::unique_ptr<volfig::TfigureVolfig> f = figureVideVolfig();

    FigureFonctions() { volfig::creeTableSolides(*f); }
    ~FigureFonctions() {
        volfig::libereListeFonctions(*f);
        volfig::libereTableSolides(*f);
    }
    FigureFonctions(const FigureFonctions&) = delete;
    FigureFonctions& operator=(const FigureFonctions&) = delete;

    // A callable object with its values, one code entry per text (at the end
    // of the directory), its record, prepared.
    std::uint8_t fonction(std::string_view nom, volfig::TnumeroConstruction construction, commun::TgenreObjet genre,
                          std::vector<double> valeurs, std::initializer_list<std::string_view> corps) {
        const std::uint8_t n = ajoute(*f, genre, construction, nom, std::move(valeurs));
        volfig::TobjetVolfig& o = f->objets[n];
        o.debutCodes = static_cast<std::uint16_t>(f->codesUtilises + 1);
        for (const std::string_view texte : corps) {
            const volfig::TcontexteFormule c = compileCorps(*f, texte);
            std::uint16_t e = 0;
            EXPECT_EQ(volfig::reserveCodes(*f, 1, e), 0);
            const std::size_t nombreConstantes = c.constante ? 0 : c.constantes.dernierRegistre - 12u;
            commun::TnumeroPhrase erreur = 0;
            volfig::rangeCodeObjet(*f, e,
                                   {texte, std::span(c.programme.data(), c.constante ? 0u : c.longueurProgramme),
                                    c.constante, std::span(c.constantes.valeurs.data(), nombreConstantes)},
                                   erreur);
            EXPECT_EQ(erreur, 0) << texte;
            ++o.nombreCodes;
        }
        o.emplacementFonction = static_cast<std::uint8_t>(volfig::creeFonctionPourObjet(*f, construction));
        EXPECT_NE(o.emplacementFonction, 0);
        prepare(n);
        return n;
    }

    void prepare(std::uint8_t n) {
        switch (volfig::genreFonctionDeConstruction(f->objets[n].construction)) {
            case volfig::TgenreFonction::formule: volfig::prepareFonctionFormule(*f, n); break;
            case volfig::TgenreFonction::suiteExplicite: volfig::prepareSuiteExplicite(*f, n); break;
            case volfig::TgenreFonction::suiteRecurrente: volfig::prepareSuiteRecurrente(*f, n); break;
            default: break;
        }
    }

    // The value of object n at (x, y, z); false when not computable.
    bool appelle(std::uint8_t n, double& resultat, double x, double y = 0, double z = 0) const {
        std::uint8_t erreur = 0;
        volfig::appelleFonctionUtilisateur(*f, n, erreur, resultat, x, y, z);
        return erreur == 0;
    }

    volfig::TfonctionNumerique& record(std::uint8_t n) const { return *volfig::fonctionDeObjet(*f, n); }
};

}  // namespace tests
