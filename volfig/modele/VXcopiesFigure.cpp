#include "volfig/modele/VXcopiesFigure.h"

#include <utility>
#include <vector>

#include "volfig/modele/VXsolides.h"

namespace volfig {

namespace {

std::vector<std::unique_ptr<TfigureVolfig>>& pile() {
    static std::vector<std::unique_ptr<TfigureVolfig>> copies;
    return copies;
}

void demande(TfigureVolfig& f, TactionFenetreVolfig action) {
    if (f.variablesPartagees == nullptr) return;
    TdemandeFenetreVolfig d;
    d.action = action;
    f.fenetre.etat.demandesFenetre.push_back(std::move(d));
}

}  // namespace

std::unique_ptr<TfigureVolfig> copieCompleteFigure(const TfigureVolfig& f) { return std::make_unique<TfigureVolfig>(f); }

void restaureDepuisCopie(TfigureVolfig& f, const TfigureVolfig& copie) { f = copie; }

void copieFigureDans(TfigureVolfig& f, TfigureVolfig& copie) {
    // The record is assigned with f's solid table set aside (the assignment
    // would duplicate it, every record allocated anew), then the table is
    // copied into the one the copy keeps. The guard gives f its table back
    // however the assignment ends.
    struct Garde {
        TfigureVolfig& f;
        PtableSolides solides;
        ~Garde() { f.tableSolides = std::move(solides); }
    } garde{f, std::move(f.tableSolides)};
    PtableSolides gardee = std::move(copie.tableSolides);
    copie = f;
    if (garde.solides == nullptr) return;
    if (gardee == nullptr) gardee.reset(new TtableSolides());
    copieTableSolidesDans(*garde.solides, *gardee);
    copie.tableSolides = std::move(gardee);
}

bool sauvegardeFigure(TfigureVolfig& f) {
    if (static_cast<int>(pile().size()) >= nombreMaxCopies) return false;
    pile().push_back(copieCompleteFigure(f));
    demande(f, TactionFenetreVolfig::desinscritVariables);
    return true;
}

void restaureFigure(TfigureVolfig& f) {
    if (pile().empty()) return;
    // The window part, its requests included, stays the figure's.
    restaureDepuisCopie(f, *pile().back());
    demande(f, TactionFenetreVolfig::inscritVariables);
    libereSauvegardeFigure();
}

void libereSauvegardeFigure() {
    if (pile().empty()) return;
    pile().pop_back();
}

int nombreCopiesFigure() { return static_cast<int>(pile().size()); }

const TfigureVolfig* derniereCopieFigure() { return pile().empty() ? nullptr : pile().back().get(); }

void copieTemporaireFigure(const TfigureVolfig& f, std::unique_ptr<TfigureVolfig>& copie) {
    copie = copieCompleteFigure(f);
}

}  // namespace volfig
