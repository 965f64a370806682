#pragma once
// A figure for tests that build their objects as figure-text lines do: the
// empty figure on a 400 x 400 drawing, objects created from a construction
// number and its definition text (creeObjetDepuisTexte), read by name.
#include <memory>
#include <string>

#include "flatfig/langage/FXcreationObjet.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXfrigo.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace tests {

// The shared record exists for the life of a test using it.
struct AvecTablePartagee {
    AvecTablePartagee() { flatfig::demarreBaseType(); }
    ~AvecTablePartagee() { flatfig::arreteBaseType(); }
};

class FigureParLignes {
public:
    FigureParLignes() : f(std::make_unique<flatfig::TfigureFlatfig>()) {
        f->largeurDessin = 400;
        f->hauteurDessin = 400;
        flatfig::initialiseFigureVide(*f);
    }

    // A figure-text line of construction c (the prototype index in the high
    // byte): true when the object was made.
    bool cree(std::uint16_t c, const std::string& definition) { return creeDans(*f, c, definition); }
    static bool creeDans(flatfig::TfigureFlatfig& figure, std::uint16_t c, const std::string& definition) {
        std::uint8_t reserve = 0, accepte = 0;
        commun::Chaine10 nom;
        return flatfig::creeObjetDepuisTexte(figure, definition, flatfig::modeTexte, c, reserve, accepte, nom);
    }
    int numero(const std::string& nom) const { return flatfig::chercheObjetParNomEcrit(*f, nom); }
    double v(const std::string& nom, int j) const { return flatfig::valeurN(*f, numero(nom), j); }
    // Sets values 1.. of an object and recomputes the whole figure.
    void place(const std::string& nom, std::initializer_list<double> valeurs) {
        std::size_t i = f->objets[numero(nom)].premiereValeur;
        for (double x : valeurs) f->valeurs[i++] = x;
        recalcule();
    }
    void recalcule() {
        for (int a = flatfig::nombreObjetsPredefinis + 1; a <= f->nombreObjets; ++a) flatfig::calculeObjet(*f, a);
    }
    flatfig::TobjetFlatfig& objet(const std::string& nom) { return f->objets[numero(nom)]; }
    // The reason of an object, or 0 when it is defined.
    commun::TnumeroPhrase etat(const std::string& nom) const {
        const flatfig::TobjetFlatfig& o = f->objets[numero(nom)];
        return o.indefini ? o.erreur : 0;
    }

    std::unique_ptr<flatfig::TfigureFlatfig> f;
    InterfaceEnregistreuse ui;
};

}  // namespace tests
