#include "volfig/fenetre/VXexportsPlans.h"

namespace volfig {

namespace {

TexportsPlans installes;

// The export of that name, as the pointer type of its declaration.
template <class Pointeur>
Pointeur trouve(HMODULE module, const char* nom, std::string& manquants) {
    FARPROC p = module != nullptr ? GetProcAddress(module, nom) : nullptr;
    if (p == nullptr) {
        if (!manquants.empty()) manquants += ", ";
        manquants += nom;
        return nullptr;
    }
    return reinterpret_cast<Pointeur>(reinterpret_cast<void*>(p));
}

}  // namespace

std::string importeExportsPlans(HMODULE bibliothequePlane) {
    std::string manquants;
    TexportsPlans trouves;
    trouves.inscrit = trouve<decltype(trouves.inscrit)>(bibliothequePlane, "inscription", manquants);
    trouves.desinscrit = trouve<decltype(trouves.desinscrit)>(bibliothequePlane, "desinscription", manquants);
    trouves.enregistreTexte = trouve<TenregistreTexte>(bibliothequePlane, "FXEnregistreTexte", manquants);
    trouves.phraseSansEtCommercial =
        trouve<TphraseSansEtCommercial>(bibliothequePlane, "FXphraseSansEtCommercial", manquants);
    trouves.installeTexteFigureNouvelle = trouve<TinstalleTexteFigureNouvelle>(
        bibliothequePlane, "FXInstalleTexteFigureNouvelleEspace", manquants);
    trouves.versionParDefaut = trouve<decltype(trouves.versionParDefaut)>(
        bibliothequePlane, "setVersionCompriseFX0VX0Defaut", manquants);
    if (manquants.empty()) installes = trouves;
    return manquants;
}

const TexportsPlans& exportsPlans() { return installes; }

void oublieExportsPlans() { installes = {}; }

}  // namespace volfig
