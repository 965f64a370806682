// Fuzz target of the expression compiler and its services: any bytes, read as
// a formula on a small figure (the empty figure plus objects of every kind a
// formula can name), go through the service the first byte chooses. Each must
// end in an error number or a program the machine can run: a program within
// the code area, whose instructions decode to its exact end, with registers
// within 0..180 and constants within those written; running it never reads or
// writes out of bounds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "flatfig/langage/FXctExpr.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "commun/EnteteProgramme.h"
#include "commun/Machine.h"
#include "flatfig/modele/FXprogrammeFigure.h"
#include "commun/baseProc.h"
#include "test/support/FigureEssai.h"

namespace {

using namespace flatfig;
using namespace commun;
using G = TgenreObjet;

void ajoute(TfigureFlatfig& f, G genre, std::string_view nom, std::initializer_list<double> valeurs) {
    tests::ajouteObjet(f, genre, std::string(nom), valeurs);
}

const TfigureFlatfig& figure() {
    static const std::unique_ptr<TfigureFlatfig> f = [] {
        demarreBaseType();
        messagesSupprimes = true;
        auto nouvelle = std::make_unique<TfigureFlatfig>();
        initialiseFigureVide(*nouvelle);
        ajoute(*nouvelle, G::reel, "a", {2});
        ajoute(*nouvelle, G::reel, "b", {0});
        ajoute(*nouvelle, G::reel, "AB", {3});
        ajoute(*nouvelle, G::point, "A", {1, 2});
        ajoute(*nouvelle, G::point, "B", {4, 6});
        ajoute(*nouvelle, G::complexe, "z", {1, 2});
        ajoute(*nouvelle, G::vecteur, "u", {3, 4});
        ajoute(*nouvelle, G::fonction, "f", {});
        ajoute(*nouvelle, G::fonction2Variables, "g", {});
        ajoute(*nouvelle, G::fonction3Variables, "h", {});
        ajoute(*nouvelle, G::fonctionComplexe, "F", {});
        ajoute(*nouvelle, G::suite, "s", {});
        ajoute(*nouvelle, G::suiteComplexe, "S", {});
        ajoute(*nouvelle, G::reel, "nd", {1});
        nouvelle->objets[static_cast<std::size_t>(nouvelle->nombreObjets)].indefini = true;
        // The functions and sequences have no record: their calls compile and
        // fail at run time (550), which the run below takes like any error.
        return nouvelle;
    }();
    return *f;
}

// The program of a compiled record, checked byte by byte.
void verifieProgramme(const TexpressionCompilee& e) {
    if (e.dernierRegistreConstant < 12 || e.dernierRegistreConstant > dernierRegistreConstante) __builtin_trap();
    if (e.estConstante) {
        if (e.dernierRegistreConstant != premierRegistreConstante) __builtin_trap();
        return;
    }
    const std::size_t n = e.longueurProgramme;
    if (n < longueurProgrammeSansInstruction || n > static_cast<std::size_t>(tailleZoneCode)) __builtin_trap();
    if (n == longueurProgrammeSansInstruction) return;
    const auto& p = e.programme;
    auto registreAdmis = [&](std::uint8_t r) {
        if (r > dernierRegistre) return false;
        return r < premierRegistreConstante || r > dernierRegistreConstante || r <= e.dernierRegistreConstant;
    };
    std::size_t i = longueurEnteteFixe + p[1] + p[2];
    while (i < n) {
        const std::uint8_t op = p[i];
        std::size_t arguments = 0, taille = 0;
        if (op >= premierCodeAppel && op <= dernierCodeAppel) {
            if (i + 2 >= n) __builtin_trap();
            arguments = p[i + 2];
            if (arguments < 1 || arguments > 3) __builtin_trap();
            taille = 3 + arguments;
        } else {
            if (op == 0 || op > 150) __builtin_trap();
            arguments = static_cast<std::size_t>(nombreOperandes(op));
            taille = 2 + arguments;
        }
        if (i + taille > n) __builtin_trap();
        const std::uint8_t destination = p[i + 1];
        // Calls and conversions write a pair: the register after must exist.
        if (destination + 1 > dernierRegistre) __builtin_trap();
        if (i + taille == n ? destination != registreResultat : destination < premierRegistreTemporaire) __builtin_trap();
        for (std::size_t k = taille - arguments; k < taille; ++k)
            if (!registreAdmis(p[i + k])) __builtin_trap();
        i += taille;
    }
    if (i != n) __builtin_trap();
}

void compileEtExecute(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, G genre) {
    TnumeroPhrase erreur = 0;
    const auto e = compileTexteAvecVariables(f, texte, mode, erreur, genre);
    if (!e) {
        if (erreur == 0) __builtin_trap();
        return;
    }
    verifieProgramme(*e);
    const auto p = creeProgrammeCalcul(f, *e);
    if (!p->constante && p->erreur == 0) executeProgrammeFigure(*p, p->erreur);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const TfigureFlatfig& f = figure();
    if (taille == 0) return 0;
    const std::uint8_t choix = donnees[0];
    const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    constexpr std::array<G, 4> genres{G::reel, G::complexe, G::vecteur, G::relation};
    const G genre = genres[(choix >> 3) & 3];
    const std::uint8_t mode = (choix & 0x20) != 0 ? 4 : 1;
    TnumeroPhrase erreur = 0;
    switch (choix & 7) {
        case 0:
        case 1: compileEtExecute(f, texte, mode, genre); break;
        case 2: {
            double v = 0, im = 0;
            valeurExpressionTexte(f, texte, mode, erreur, v);
            erreur = 0;
            valeurComplexeExpressionTexte(f, texte, mode, erreur, im, v);
            break;
        }
        case 3: {
            if (texte.size() > Chaine255::capacite) break;
            Chaine255 t(texte);
            constexpr std::array<TnumeroConstruction, 4> commandes{0, 145, 174, 0};
            texteMathDefinition(f, t, 255 - (choix >> 6) * 40, erreur, commandes[(choix >> 3) & 3]);
            break;
        }
        case 4:
        case 5: {
            if (texte.size() > Chaine255::capacite) break;
            Chaine255 t(texte);
            bool echec = false;
            remplaceValDansTexte(f, t, 255, echec);
            Chaine255 m(texte);
            remplaceValEtSeparateurs(f, m, 255 - (choix >> 6) * 40);
            break;
        }
        default: {
            std::array<TexpressionCompilee, 4> codes;
            std::array<double, 8> valeurs{};
            std::uint16_t etat = 0;
            compileEquationDroite(f, (choix & 1) != 0 ? 145 : 174, texte, mode, codes, valeurs, etat, erreur);
            if (erreur == 0)
                for (std::size_t r = 1; r < 4; ++r) verifieProgramme(codes[r]);
            break;
        }
    }
    return 0;
}
