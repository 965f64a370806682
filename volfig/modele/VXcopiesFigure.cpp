#include "volfig/modele/VXcopiesFigure.h"

#include <utility>
#include <vector>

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
