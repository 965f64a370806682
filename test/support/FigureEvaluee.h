#pragma once
// A figure for evaluation tests: the empty figure (built-in objects, a
// 400 x 400 drawing, a work buffer), to which objects are appended by
// construction with their parents, status bits and starting values, and
// formulas that read one object each. Values a test does not give start at a
// marker (-777), so that a value evaluation did not write shows.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FigureALaMain.h"

namespace tests {

inline constexpr double marqueur = -777;

class FigureEvaluee {
public:
    FigureEvaluee() : f(std::make_unique<flatfig::TfigureFlatfig>()) {
        f->largeurDessin = 400;
        f->hauteurDessin = 400;
        flatfig::initialiseFigureVide(*f);
    }

    // An object of construction c (kind and value count from the catalogue,
    // at least as many values as given); `genre` replaces the catalogue's
    // kind for hand-made objects of construction 0, which compute nothing.
    int objet(flatfig::TnumeroConstruction c, std::vector<int> parents, std::vector<double> valeurs = {},
              std::uint16_t etat = 0, commun::TgenreObjet genre = commun::TgenreObjet::aucun) {
        using namespace flatfig;
        TgenreObjet g;
        std::uint8_t nv = 0, np = 0, nc = 0;
        TnumeroPhrase phrase;
        if (!catalogueConstruction(c, g, nv, np, nc, phrase)) g = genre;
        const int n = ++f->nombreObjets;
        TobjetFlatfig& o = f->objets[static_cast<std::size_t>(n)];
        o = TobjetFlatfig{};
        o.genre = genre == TgenreObjet::aucun ? g : genre;
        o.construction = c;
        o.etat = etat;
        o.premierParent = static_cast<std::uint16_t>(f->parentsUtilises + 1);
        for (int p : parents) f->listeParents[++f->parentsUtilises] = static_cast<std::uint8_t>(p);
        o.nombreParents = static_cast<std::uint8_t>(parents.size());
        const std::size_t nombre = std::max<std::size_t>(nv, valeurs.size());
        o.premiereValeur = static_cast<std::uint16_t>(f->valeursUtilisees + 1);
        for (std::size_t j = 0; j < nombre; ++j) f->valeurs[++f->valeursUtilisees] = j < valeurs.size() ? valeurs[j] : marqueur;
        o.nombreValeurs = static_cast<std::uint8_t>(nombre);
        return n;
    }
    int point(double x, double y) { return objet(flatfig::constructions::pointLibre, {}, {x, y}); }
    int reel(double v) { return objet(flatfig::constructions::reelLibre, {}, {v}); }
    // Hand-made objects with the values given (construction 0: never computed).
    int donne(commun::TgenreObjet genre, std::vector<double> valeurs) { return objet(0, {}, valeurs, 0, genre); }

    // Circle of centre (x, y) through (x + r, y).
    int cercle(double x, double y, double r) { return objet(147, {point(x, y), point(x + r, y)}); }
    // An object of construction c whose formulas read, in order, free reals
    // of the values given, made just before it.
    int avecReels(flatfig::TnumeroConstruction c, std::vector<int> parents, std::vector<double> reels,
                  std::vector<double> valeurs = {}, std::uint16_t etat = 0) {
        std::vector<int> lus;
        for (double v : reels) lus.push_back(reel(v));
        const int n = objet(c, parents, valeurs, etat);
        for (int r : lus) lit(n, r);
        return n;
    }

    // Appends to object n (the last object made) a formula without
    // instruction reading object `lu`: its value 1, or values 1 and 2 for a
    // vector result.
    void lit(int n, int lu, commun::TgenreObjet resultat = commun::TgenreObjet::reel) {
        code(n, {static_cast<std::uint8_t>(resultat), 1, 0, static_cast<std::uint8_t>(lu)});
    }
    // Appends to object n a code entry of the program bytes given (head, then
    // instructions) with its constants.
    void code(int n, const std::vector<std::uint8_t>& programme, const std::vector<double>& constantes = {}) {
        flatfig::ajouteEntreeCode(*f, n, programme, constantes);
    }

    void calculeTout() {
        for (int a = flatfig::nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) flatfig::calculeObjet(*f, a);
    }
    double v(int a, int j) const { return flatfig::valeurN(*f, a, j); }
    void place(int a, std::vector<double> valeurs) {
        for (std::size_t j = 0; j < valeurs.size(); ++j) f->valeurs[f->objets[static_cast<std::size_t>(a)].premiereValeur + j] = valeurs[j];
    }
    bool indefini(int a) const { return f->objets[static_cast<std::size_t>(a)].indefini; }
    commun::TnumeroPhrase raison(int a) const { return f->objets[static_cast<std::size_t>(a)].erreur; }
    // The reason of a, or 0 when it is defined.
    commun::TnumeroPhrase etat(int a) const { return indefini(a) ? raison(a) : 0; }

    std::unique_ptr<flatfig::TfigureFlatfig> f;
};

}  // namespace tests
