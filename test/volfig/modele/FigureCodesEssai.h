#pragma once
// Space figures with compiled formulas for the code store and order tests:
// user objects appended through the pool writes, each formula a program
// whose head lists the objects it reads, and the reading of every reference
// an object holds by the names of the objects referred to, so that a test
// can compare a figure before and after objects move.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commun/EnteteProgramme.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace tests {

// A program reading the given objects: its head and one instruction byte.
inline std::vector<std::uint8_t> programmeLisant(const std::vector<int>& lus) {
    commun::TenteteProgramme entete;
    for (int b : lus) entete.objets[entete.nombreObjets++] = static_cast<std::uint8_t>(b);
    std::vector<std::uint8_t> programme(commun::longueurEntete(entete) + 1, 7);
    commun::ecritEnteteProgramme(entete, programme);
    return programme;
}

// Gives object n a run of new directory entries at the end of the
// directory, one per list of objects read; each stores the source
// "<name>=f<k>" and two constants made from n's number.
inline void ajouteFormules(volfig::TfigureVolfig& f, int n, const std::vector<std::vector<int>>& formules) {
    volfig::TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    o.debutCodes = static_cast<std::uint16_t>(f.codesUtilises + 1);
    o.nombreCodes = 0;
    for (const std::vector<int>& lus : formules) {
        std::uint16_t d = 0;
        ASSERT_EQ(volfig::reserveCodes(f, 1, d), 0);
        const std::vector<std::uint8_t> programme = programmeLisant(lus);
        const std::vector<double> constantes = {n * 10.0, n * 10.0 + 1};
        const std::string source = std::string(volfig::nomObjet(f, static_cast<std::uint8_t>(n)).vue()) + "=f" +
                                   std::to_string(o.nombreCodes);
        commun::TnumeroPhrase erreur = 0;
        volfig::rangeCodeObjet(f, d, {source, programme, false, constantes}, erreur);
        ASSERT_EQ(erreur, 0);
        ++o.nombreCodes;
    }
}

inline std::string nomDe(const volfig::TfigureVolfig& f, int a) {
    if (a == 0) return "-";
    return std::string(volfig::nomObjet(f, static_cast<std::uint8_t>(a)).vue());
}

// Everything an object refers to or owns, by names and values.
struct References {
    std::vector<std::string> parents, lus, sources;
    std::vector<double> valeurs, constantes;
    std::string unite, convexe, pilotes, colle;
    bool operator==(const References&) const = default;
};

inline References references(const volfig::TfigureVolfig& f, int a) {
    const volfig::TobjetVolfig& o = f.objets[static_cast<std::size_t>(a)];
    References r;
    for (int p = 0; p < o.nombreParents; ++p) r.parents.push_back(nomDe(f, f.parents[o.debutParents + p]));
    for (int k = 0; k < o.nombreCodes; ++k) {
        const auto& e = f.codes[o.debutCodes + k];
        r.sources.push_back(f.texteCodes.substr(e.debutTexte - 1u, e.longueurTexte));
        if (e.nombreInstructions > 0)
            for (std::uint8_t b : commun::objetsLus(std::span(f.instructions).subspan(e.debutInstructions, e.nombreInstructions)))
                r.lus.push_back(nomDe(f, b));
        for (int c = 0; c < e.nombreConstantes; ++c) r.constantes.push_back(f.constantes[e.debutConstantes + c]);
    }
    for (int v = 1; v <= o.nombreValeurs; ++v) r.valeurs.push_back(volfig::valeur(f, static_cast<std::uint8_t>(a), v));
    r.unite = nomDe(f, o.uniteLongueur);
    r.convexe = nomDe(f, o.convexeLimitant);
    r.pilotes = nomDe(f, o.style.objetRouge) + "," + nomDe(f, o.style.objetVert) + "," + nomDe(f, o.style.objetBleu);
    r.colle = nomDe(f, o.pointColle);
    return r;
}

// Every user object's references, by its name.
inline std::map<std::string, References> toutesReferences(const volfig::TfigureVolfig& f) {
    std::map<std::string, References> m;
    for (int a = volfig::premierObjetUtilisateur; a <= f.nombreObjets; ++a) m[nomDe(f, a)] = references(f, a);
    return m;
}

// The names in a set of objects.
inline std::vector<std::string> nomsEnsemble(const volfig::TfigureVolfig& f, const commun::TensembleObjets& e) {
    std::vector<std::string> noms;
    for (int k = 1; k < 256; ++k)
        if (e.test(static_cast<std::size_t>(k))) noms.push_back(nomDe(f, k));
    std::sort(noms.begin(), noms.end());
    return noms;
}

// The user objects' names, place by place.
inline std::vector<std::string> nomsEnOrdre(const volfig::TfigureVolfig& f) {
    std::vector<std::string> noms;
    for (int a = volfig::premierObjetUtilisateur; a <= f.nombreObjets; ++a) noms.push_back(nomDe(f, a));
    return noms;
}

// True when every object comes after every object it depends on.
inline bool enOrdre(const volfig::TfigureVolfig& f) {
    for (int a = 1; a <= f.nombreObjets; ++a) {
        const commun::TensembleObjets d = volfig::ensembleDependances(f, static_cast<std::uint8_t>(a));
        for (int k = a; k < 256; ++k)
            if (d.test(static_cast<std::size_t>(k))) return false;
    }
    return true;
}

}  // namespace tests
