// Fuzz target of the readers of space definition arguments: any bytes, the
// first choosing the argument kind (0..111), the next three the slots x, y,
// z and the mode, the rest the argument text, read into a fresh request on a
// small figure with objects of the kinds the arguments name. Each read must
// end in an error number or a request whose parent list holds only objects
// of the figure, with the figure's object table unchanged; the group readers
// (barycentre, table of values, assigned values) run on the same text, and
// so does the compilation of a whole definition of construction x.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "commun/baseProc.h"
#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXcompilationDefinition.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXtype.h"

namespace {

using G = commun::TgenreObjet;

void ajoute(volfig::TfigureVolfig& f, G genre, volfig::TnumeroConstruction c, std::string_view nom,
            std::vector<double> valeurs, std::vector<std::uint8_t> parents = {}) {
    commun::TnumeroPhrase erreur = 0;
    if (volfig::ajouteObjet(f, {genre, c, nom, std::move(valeurs), std::move(parents)}, erreur) == 0)
        __builtin_trap();
}

std::unique_ptr<volfig::TfigureVolfig> figure() {
    auto f = std::make_unique<volfig::TfigureVolfig>();
    volfig::placeObjetsDeBase(*f);
    ajoute(*f, G::point, 132, "A", {0, 0, 0});
    ajoute(*f, G::point, 132, "B", {1, 0, 0});
    ajoute(*f, G::point, 132, "C", {2, 0, 0});
    ajoute(*f, G::point, 132, "D", {0, 1, 0});
    ajoute(*f, G::reel, 74, "k", {2});
    ajoute(*f, G::reel, 44, "n", {3, 0, 10});
    ajoute(*f, G::cercle, 0, "c", {});
    ajoute(*f, G::plan, 250, "P", {0, 0, 1, 0});
    ajoute(*f, G::droite, 141, "d", {0, 0, 0, 1, 0, 0});
    ajoute(*f, G::segment, 34, "", {0, 0, 0, 1, 0, 0}, {14, 15});
    ajoute(*f, G::vecteur, 0, "u", {1, 2, 3});
    ajoute(*f, G::commande, 0, "K", {});
    ajoute(*f, G::uniteLongueur, 0, "cm", {1});
    return f;
}

void verifie(const volfig::TfigureVolfig& f, const volfig::TdemandeCreation& d) {
    if (volfig::erreurBloquante(d.erreur)) return;
    for (int i = 1; i <= d.nombreListe; ++i)
        if (d.liste[static_cast<std::size_t>(i)] > f.nombreObjets) __builtin_trap();
    if (d.cible < 0 || d.cible > f.nombreObjets + 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const bool prepare = [] {
        commun::messagesSupprimes = true;
        return true;
    }();
    (void)prepare;
    if (taille < 5) return 0;
    const auto f = figure();
    const std::uint8_t objetsAvant = f->nombreObjets;
    const std::string_view texte(reinterpret_cast<const char*>(donnees + 5), taille - 5);

    volfig::TdemandeCreation d;
    d.mode = static_cast<std::uint8_t>(donnees[4] % 3);  // the dialog's mode asks questions
    d.definition = texte;
    volfig::lisArgument(*f, d, donnees[0] % 112, donnees[1], donnees[2], donnees[3], texte);
    verifie(*f, d);

    for (int lecteur = 0; lecteur < 3; ++lecteur) {
        volfig::TdemandeCreation g;
        g.mode = d.mode;
        g.definition = texte;
        g.nombreListe = 2;
        g.liste[1] = 14;
        g.liste[2] = 18;
        if (lecteur == 0) volfig::lisPointsPonderes(*f, g);
        if (lecteur == 1) volfig::lisVariablesTableau(*f, g);
        if (lecteur == 2) volfig::lisValeursAffectees(*f, g);
        verifie(*f, g);
    }

    volfig::TdemandeCreation c;
    c.mode = d.mode;
    c.construction = donnees[1];
    c.definition = texte;
    commun::TnumeroPhrase phrase = 0;
    volfig::descripteurConstruction(donnees[1], phrase, c.modele.nombreValeurs, c.modele.nombreParents,
                                    c.modele.genre, c.modele.nombreCodes);
    c.modele.construction = donnees[1];
    volfig::compileDefinitionObjet(*f, c);
    verifie(*f, c);

    if (f->nombreObjets != objetsAvant) __builtin_trap();
    return 0;
}
