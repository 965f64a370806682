#include "volfig/modele/VXsuites.h"

#include <cmath>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXexecutionProgramme.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using K = TgenreFonction;

constexpr double toleranceIndice = 1e-6;
constexpr double toleranceTermeNul = 1e-10;
// The registers of a sequence's body: n, u(n-1), u(n-2).
constexpr int registreIndice = commun::registrePremierArgument;
constexpr int registreTermePrecedent = registreIndice + 1;
constexpr int registreTermeAvant = registreIndice + 2;

// The whole index x stands for: false when it is not within 1e-6 of an
// integer (bounded to 2e9 either way) at least the first index.
bool indiceDeSuite(const TfonctionNumerique& r, double x, std::int32_t& i) {
    i = arrondiBorne(x);
    return std::fabs(x - i) <= toleranceIndice && i >= r.premierIndice;
}

void cacheAuDebut(TfonctionNumerique& r) {
    if (r.deuxTermes) {
        r.indiceCache = r.premierIndice + 1;
        r.termeCache = r.secondTerme;
        r.termePrecedent = r.premierTerme;
    } else {
        r.indiceCache = r.premierIndice;
        r.termeCache = r.premierTerme;
        r.termePrecedent = 0;
    }
}

// The term after the cached one, the cache moved on; false with the failing
// index kept when the body fails.
bool termeSuivant(TfonctionNumerique& r) {
    const std::int32_t l = r.indiceCache + 1;
    auto& registres = r.calcul.registres;
    registres[registreIndice] = l;
    registres[registreTermePrecedent] = r.termeCache;
    registres[registreTermeAvant] = r.deuxTermes ? r.termePrecedent : 0.0;
    std::uint8_t erreur = programmePret(r) ? 0 : 1;
    executeProgrammeFonction(r, erreur);
    const double u = registres[commun::registreResultat];
    if (erreur != 0 || !std::isfinite(u)) {
        r.indiceEchec = l;
        return false;
    }
    r.termePrecedent = r.termeCache;
    r.termeCache = u;
    r.indiceCache = l;
    return true;
}

// The first index, its body and its shortcuts; false when the record is
// not of that kind.
TfonctionNumerique* debutSuite(TfigureVolfig& f, int objet, K genre) {
    TfonctionNumerique* r = fonctionDeObjet(f, objet);
    if (r == nullptr || r->genre != genre) return nullptr;
    r->premierIndice = arrondiBorne(valeur1(f, static_cast<std::uint8_t>(objet)));
    r->indiceEchec = 0;
    return r;
}

}  // namespace

void prepareSuiteExplicite(TfigureVolfig& f, int objet) {
    TfonctionNumerique* r = debutSuite(f, objet, K::suiteExplicite);
    if (r == nullptr) return;
    const auto o = static_cast<std::uint8_t>(objet);
    std::uint8_t operande = 0;
    // Without instruction and object, the body is n.
    if (chargeCorpsFonction(f, objet, indexArgumentsPlus1(f, o), valeur2(f, o), *r, operande)) r->renvoieIndice = true;
}

void prepareSuiteRecurrente(TfigureVolfig& f, int objet) {
    TfonctionNumerique* r = debutSuite(f, objet, K::suiteRecurrente);
    if (r == nullptr) return;
    const auto o = static_cast<std::uint8_t>(objet);
    r->deuxTermes = f.objets[o].construction == 103;
    r->premierTerme = valeur6(f, o);
    r->secondTerme = r->deuxTermes ? valeur7(f, o) : 0.0;
    cacheAuDebut(*r);
    std::uint8_t operande = 0;
    if (!chargeCorpsFonction(f, objet, indexArgumentsPlus1(f, o), valeur2(f, o), *r, operande)) return;
    // Without instruction and object, the fourth byte: 1 the body is n, 2 it
    // is u(n-1), 3 it is u(n-2).
    if (operande == 1) {
        r->renvoieIndice = true;
    } else if (operande == 2) {
        r->constante = true;
        r->valeurConstante = r->deuxTermes ? r->secondTerme : r->premierTerme;
    } else if (operande == 3) {
        r->alternee = true;
    }
}

void termeSuiteExplicite(TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x) {
    std::int32_t i = 0;
    if (!indiceDeSuite(r, x, i)) {
        erreur = 1;
    } else if (r.constante) {
        resultat = r.valeurConstante;
    } else if (r.renvoieIndice) {
        resultat = x;
    } else if (!programmePret(r)) {
        erreur = 1;
    } else {
        r.calcul.registres[registreIndice] = i;
        executeProgrammeFonction(r, erreur);
        if (erreur == 0) resultat = r.calcul.registres[commun::registreResultat];
    }
}

void termeSuiteRecurrente(TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x) {
    std::int32_t i = 0;
    if (!indiceDeSuite(r, x, i)) {
        erreur = 1;
        return;
    }
    if (i == r.premierIndice) {
        resultat = r.premierTerme;
    } else if (r.deuxTermes && i == r.premierIndice + 1) {
        resultat = r.secondTerme;
    } else if (r.constante) {
        resultat = r.valeurConstante;
    } else if (r.renvoieIndice) {
        resultat = x;
    } else if (r.alternee) {
        resultat = (static_cast<std::int64_t>(i) - r.premierIndice) % 2 == 0 ? r.premierTerme : r.secondTerme;
    } else if (r.indiceEchec != 0 && i >= r.indiceEchec) {
        erreur = 1;
    } else if (i == r.indiceCache) {
        resultat = r.termeCache;
    } else if (r.deuxTermes && i == r.indiceCache - 1) {
        resultat = r.termePrecedent;
    } else {
        // The bound is on the index, not on the terms left beyond the cache:
        // the answer must not depend on the indexes asked before.
        if (static_cast<std::int64_t>(i) - r.premierIndice > limiteTermesSuite) {
            erreur = 1;
            return;
        }
        if (i < r.indiceCache) cacheAuDebut(r);
        while (r.indiceCache < i)
            if (!termeSuivant(r)) {
                erreur = 1;
                return;
            }
        resultat = r.termeCache;
    }
}

void premierTermeNul(const TfigureVolfig& f, int objet, std::uint8_t& erreur, std::int32_t& indice) {
    TfonctionNumerique* r = fonctionDeObjet(f, objet);
    if (r == nullptr || (r->genre != K::suiteExplicite && r->genre != K::suiteRecurrente)) {
        erreur = 1;
        return;
    }
    const GardeExecutionFonction execution(*r);
    if (!execution.admise()) {
        erreur = 1;
        return;
    }
    const auto nul = [](double u) { return std::fabs(u) < toleranceTermeNul; };
    if (r->genre == K::suiteExplicite) {
        if (r->constante || r->renvoieIndice) {
            // u(n) = n is zero at 0, which lies in the sequence when s <= 0.
            const bool trouve = r->constante ? r->valeurConstante == 0 : r->premierIndice <= 0;
            if (trouve) indice = r->constante ? r->premierIndice : 0;
            else erreur = 1;
            return;
        }
        if (!programmePret(*r)) {
            erreur = 1;
            return;
        }
        for (std::int32_t i = r->premierIndice; i <= limiteTermesSuite; ++i) {
            r->calcul.registres[registreIndice] = i;
            executeProgrammeFonction(*r, erreur);
            if (erreur != 0) return;
            if (nul(r->calcul.registres[commun::registreResultat])) {
                indice = i;
                return;
            }
        }
        erreur = 1;
        return;
    }
    if (nul(r->premierTerme)) {
        indice = r->premierIndice;
        return;
    }
    if (r->deuxTermes && nul(r->secondTerme)) {
        indice = r->premierIndice + 1;
        return;
    }
    if (r->constante || r->alternee || r->renvoieIndice || r->indiceEchec != 0) {
        erreur = 1;
        return;
    }
    cacheAuDebut(*r);
    while (r->indiceCache < limiteTermesSuite) {
        if (!termeSuivant(*r)) {
            erreur = 1;
            return;
        }
        if (nul(r->termeCache)) {
            indice = r->indiceCache;
            return;
        }
    }
    erreur = 1;
}

}  // namespace volfig
