#include "volfig/model/VXcopiesFigure.h"

#include <utility>
#include <vector>

#include "volfig/model/VXfonctions.h"
#include "volfig/model/VXmaillages.h"
#include "volfig/model/VXpointsPolygone.h"
#include "volfig/model/VXsolides.h"

namespace volfig {

namespace {

std::vector<std::unique_ptr<TfigureVolfig>>& pile() {
    static std::vector<std::unique_ptr<TfigureVolfig>> copies;
    return copies;
}

void oublieTables(TfigureVolfig& f) {
    f.tableFonctions = nullptr;
    f.tableSolides = nullptr;
    f.tablePolygones = nullptr;
    f.tableMaillages = nullptr;
}

void libereTables(TfigureVolfig& f) {
    libereListeFonctions(f);
    libereTableSolides(f);
    libereTablePolygones(f);
    libereTableMaillages(f);
}

// Copies the source's side tables into the target, which holds none.
void copieTables(const TfigureVolfig& source, TfigureVolfig& cible) {
    copieListeFonctions(source, cible);
    copieTableSolides(source, cible);
    copieTablePolygones(source, cible);
    copieTableMaillages(source, cible);
}

void demande(TfigureVolfig& f, TactionFenetreVolfig action) {
    if (f.variablesPartagees == nullptr) return;
    TdemandeFenetreVolfig d;
    d.action = action;
    f.demandesFenetre.push_back(std::move(d));
}

}  // namespace

std::unique_ptr<TfigureVolfig> copieCompleteFigure(const TfigureVolfig& f) {
    auto copie = std::make_unique<TfigureVolfig>(f);
    oublieTables(*copie);
    copieTables(f, *copie);
    return copie;
}

void libereCopieFigure(TfigureVolfig& copie) { libereTables(copie); }

void restaureDepuisCopie(TfigureVolfig& f, const TfigureVolfig& copie) {
    libereTables(f);
    f = copie;
    oublieTables(f);
    copieTables(copie, f);
}

bool sauvegardeFigure(TfigureVolfig& f) {
    if (static_cast<int>(pile().size()) >= nombreMaxCopies) return false;
    pile().push_back(copieCompleteFigure(f));
    demande(f, TactionFenetreVolfig::desinscritVariables);
    return true;
}

void restaureFigure(TfigureVolfig& f) {
    if (pile().empty()) return;
    std::vector<TdemandeFenetreVolfig> demandes = std::move(f.demandesFenetre);
    restaureDepuisCopie(f, *pile().back());
    f.demandesFenetre = std::move(demandes);
    demande(f, TactionFenetreVolfig::inscritVariables);
    libereSauvegardeFigure();
}

void libereSauvegardeFigure() {
    if (pile().empty()) return;
    libereCopieFigure(*pile().back());
    pile().pop_back();
}

int nombreCopiesFigure() { return static_cast<int>(pile().size()); }

const TfigureVolfig* derniereCopieFigure() { return pile().empty() ? nullptr : pile().back().get(); }

void copieTemporaireFigure(const TfigureVolfig& f, std::unique_ptr<TfigureVolfig>& copie) {
    if (copie != nullptr) libereCopieFigure(*copie);
    copie = copieCompleteFigure(f);
}

}  // namespace volfig
