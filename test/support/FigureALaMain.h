#pragma once
// A plane figure built by hand for the model's unit tests: Vovi (object 4) is
// the identity system, the other built-in objects are empty, and user objects
// are appended with their kind, values, parents, construction and code entries.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// Appends to object a of figure f a code entry, numbered after the last one,
// with its program bytes and constants; answers the entry's number. The
// entries of one object follow each other, so a is the last object given code.
inline int ajouteEntreeCode(TfigureFlatfig& f, int a, const std::vector<std::uint8_t>& programme,
                            const std::vector<double>& constantes = {}, bool constante = false) {
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    const int d = ++f.codesUtilises;
    if (o.nombreCodes == 0) o.premierCode = static_cast<std::uint16_t>(d);
    ++o.nombreCodes;
    TentreeCode& e = f.repertoireCodes[static_cast<std::size_t>(d)];
    e.debutProgramme = static_cast<std::uint16_t>(f.octetsCodeUtilises + 1);
    e.longueurProgramme = static_cast<std::uint8_t>(programme.size());
    for (std::uint8_t b : programme) f.octetsCode[++f.octetsCodeUtilises] = b;
    e.premiereConstante = static_cast<std::uint16_t>(f.constantesUtilisees + 1);
    e.nombreConstantes = static_cast<std::uint8_t>(constantes.size());
    for (double c : constantes) f.constantes[++f.constantesUtilisees] = c;
    e.constante = constante;
    return d;
}

// A figure built by hand: built-in objects 1..8 hold nothing but Vovi's slice,
// user objects are appended with their kind, construction, parents and values.
class FigureALaMain {
public:
    FigureALaMain() : f(std::make_unique<TfigureFlatfig>()) {
        f->nombreObjets = nombreObjetsPredefinis;
        TobjetFlatfig& vovi = f->objets[objetRepere];
        vovi.genre = TgenreObjet::repere;
        vovi.premiereValeur = 1;
        vovi.nombreValeurs = 10;
        const double identite[] = {0, 0, 1, 0, 0, 1};
        std::copy(std::begin(identite), std::end(identite), f->valeurs.begin() + 1);
        f->valeursUtilisees = 10;
    }

    int ajoute(TgenreObjet genre, std::vector<double> valeurs, std::vector<int> parents = {}, TnumeroConstruction c = 0) {
        const int a = ++f->nombreObjets;
        TobjetFlatfig& o = f->objets[a];
        o.genre = genre;
        o.construction = c;
        o.premierParent = static_cast<std::uint16_t>(f->parentsUtilises + 1);
        for (int p : parents) f->listeParents[++f->parentsUtilises] = static_cast<std::uint8_t>(p);
        o.nombreParents = static_cast<std::uint8_t>(parents.size());
        o.premiereValeur = static_cast<std::uint16_t>(f->valeursUtilisees + 1);
        for (double v : valeurs) f->valeurs[++f->valeursUtilisees] = v;
        o.nombreValeurs = static_cast<std::uint8_t>(valeurs.size());
        return a;
    }
    int point(double x, double y) { return ajoute(TgenreObjet::point, {x, y}); }
    int cercle(double x, double y, double r) { return ajoute(TgenreObjet::cercle, {x, y, r}); }
    // A target of n values, set to a marker so that an unwritten value shows.
    int cible(TgenreObjet genre, int n, std::vector<int> parents = {}, TnumeroConstruction c = 0) {
        return ajoute(genre, std::vector<double>(static_cast<std::size_t>(n), -777.0), parents, c);
    }
    // Appends a code entry to object a: its program bytes and constants.
    int ajouteCode(int a, std::vector<std::uint8_t> programme, std::vector<double> constantes = {},
                   bool constante = false) {
        return ajouteEntreeCode(*f, a, programme, constantes, constante);
    }
    double v(int a, int j) const { return valeurN(*f, a, j); }
    bool indefini(int a) const { return f->objets[a].indefini; }
    TnumeroPhrase raison(int a) const { return f->objets[a].erreur; }
    void efface(int a) { f->objets[a].indefini = false, f->objets[a].erreur = 0; }
    void place(int a, std::vector<double> valeurs) {
        for (std::size_t j = 0; j < valeurs.size(); ++j)
            f->valeurs[f->objets[a].premiereValeur + j] = valeurs[j];
    }

    std::unique_ptr<TfigureFlatfig> f;
};

}  // namespace flatfig
