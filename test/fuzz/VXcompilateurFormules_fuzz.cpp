// Fuzz target of the space formula compiler: any bytes, read as a formula on
// a small space figure (the empty figure plus objects of every kind a
// formula can name), compiled with the free variables, expected kind and mode
// the first byte chooses. Each must end in an error number or a program that
// the machine's loader takes byte for byte with the space layout: its head
// naming the compiled objects and variables, its instructions decoding to its
// exact end, every constant it reads written. The program then runs on the
// objects' values, and val() replacement runs on the same text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>
#include <algorithm>
#include <span>

#include "commun/EnteteProgramme.h"
#include "commun/Machine.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXtype.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXexecutionProgramme.h"

namespace {

using G = commun::TgenreObjet;

std::uint8_t ajoute(volfig::TfigureVolfig& f, G genre, std::string_view nom, std::vector<double> valeurs) {
    commun::TnumeroPhrase erreur = 0;
    const std::uint8_t n = volfig::ajouteObjet(f, {genre, 1, nom, std::move(valeurs), {}}, erreur);
    if (n == 0) __builtin_trap();
    return n;
}

const volfig::TfigureVolfig& figure() {
    static const std::unique_ptr<volfig::TfigureVolfig> f = [] {
        commun::messagesSupprimes = true;
        auto nouvelle = std::make_unique<volfig::TfigureVolfig>();
        volfig::placeObjetsDeBase(*nouvelle);
        ajoute(*nouvelle, G::reel, "a", {2});
        ajoute(*nouvelle, G::reel, "b", {0});
        ajoute(*nouvelle, G::reel, "AB", {3});
        ajoute(*nouvelle, G::point, "A", {1, 2, 3});
        ajoute(*nouvelle, G::point, "B", {4, 6, 3});
        ajoute(*nouvelle, G::complexe, "z", {1, 2});
        ajoute(*nouvelle, G::vecteur, "u", {3, 4, 0});
        ajoute(*nouvelle, G::fonction, "f", {});
        ajoute(*nouvelle, G::fonction2Variables, "g", {});
        ajoute(*nouvelle, G::fonction3Variables, "h", {});
        ajoute(*nouvelle, G::suite, "s", {});
        nouvelle->objets[ajoute(*nouvelle, G::reel, "nd", {1})].indefini = 1;
        nouvelle->objets[ajoute(*nouvelle, G::reel, "cc", {1})].etat |= 1u << 2;
        return nouvelle;
    }();
    return *f;
}

[[noreturn]] void faute() { __builtin_trap(); }

void verifie(const volfig::TfigureVolfig& f, const volfig::TcontexteFormule& c) {
    if (c.constantes.dernierRegistre < 12 || c.constantes.dernierRegistre > commun::dernierRegistreConstante) faute();
    if (c.constante) {
        if (c.constantes.dernierRegistre != commun::premierRegistreConstante) faute();
        return;
    }
    const std::size_t n = c.longueurProgramme;
    if (n < commun::longueurProgrammeSansInstruction || n > static_cast<std::size_t>(commun::tailleZoneCode)) faute();
    // The loader takes it, byte for byte.
    volfig::TprogrammeEspace p;
    if (!volfig::chargeProgrammeEspace(p.calcul, c.programme.data(), n)) faute();
    if (p.calcul.fin != n) faute();
    for (std::size_t i = 0; i < n; ++i)
        if (p.calcul.code[i + 1] != c.programme[i]) faute();
    const std::span<const std::uint8_t> octets(c.programme.data(), n);
    if (n > commun::longueurProgrammeSansInstruction) {
        commun::TenteteProgramme entete;
        if (!commun::litEnteteProgramme(octets, entete)) faute();
        if (entete.genreResultat != c.typeAttendu || entete.nombreObjets != c.nombreObjets ||
            entete.nombreVariables != c.nombreVariables)
            faute();
        for (int k = 0; k < c.nombreObjets; ++k)
            if (entete.objets[static_cast<std::size_t>(k)] != c.objets[static_cast<std::size_t>(k)]) faute();
        // Every constant register an instruction reads was written, and no
        // instruction reads an intermediate register before it is written.
        std::size_t i = commun::positionPremiereInstruction(octets);
        int dernierEcrit = 82;
        while (i <= n) {
            const std::uint8_t op = octets[i - 1];
            const bool appel = op > 200;
            const int operandes = appel ? octets[i + 1] : commun::nombreOperandes(op);
            const std::size_t premierOperande = i + (appel ? 3 : 2);
            for (int k = 0; k < operandes; ++k) {
                const std::uint8_t r = octets[premierOperande + static_cast<std::size_t>(k) - 1];
                if (commun::estRegistreConstant(r) && r > c.constantes.dernierRegistre) faute();
                if (r >= commun::premierRegistreIntermediaire && r > dernierEcrit) faute();
            }
            const std::uint8_t destination = octets[i];
            if (destination != 1) dernierEcrit = std::max<int>(dernierEcrit, destination + 2);
            i = premierOperande + static_cast<std::size_t>(operandes);
        }
    }
    // And it runs.
    std::unique_ptr<volfig::TprogrammeEspace> run = volfig::prepareProgrammeTexte(f, c);
    if (run == nullptr) faute();
    std::uint8_t erreur = run->entreeNonCalculable;
    volfig::executeProgramme(*run, erreur);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille < 1) return 0;
    const volfig::TfigureVolfig& f = figure();
    const std::uint8_t choix = donnees[0];
    const std::string_view texte(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    constexpr G attendus[] = {G::reel, G::vecteur, G::relation, G::complexe};
    volfig::TcontexteFormule c;
    c.typeAttendu = attendus[choix & 3];
    c.mode = (choix & 4) != 0 ? volfig::modeChargementFichier : volfig::modeTexte;
    c.nombreVariables = static_cast<std::uint8_t>((choix >> 3) & 3);
    constexpr char lettres[] = {'x', 'y', 'z'};
    for (int v = 0; v < c.nombreVariables; ++v) {
        c.lettresVariables[static_cast<std::size_t>(v)] = (choix & 32) != 0 ? static_cast<char>(lettres[v] - 32) : lettres[v];
        c.genresVariables[static_cast<std::size_t>(v)] = G::reel;
    }
    volfig::controleLinearite = (choix & 64) != 0;
    c.texte = texte;
    commun::TnumeroPhrase erreur = 0;
    volfig::compileExpressionObjet(f, c, (choix & 128) != 0, erreur);
    volfig::controleLinearite = false;
    if (!volfig::erreurBloquante(erreur)) verifie(f, c);

    commun::Chaine255 val(texte);
    bool echec = false;
    volfig::remplaceValDansTexte(f, val, 255, echec);
    return 0;
}
