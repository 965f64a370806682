#include "flatfig/modele/FXsauvegardeFigure.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXvariablesPartagees.h"

namespace flatfig {
namespace {

std::vector<std::unique_ptr<CopieFigure>>& pile() {
    static std::vector<std::unique_ptr<CopieFigure>> copies;
    return copies;
}

bool celluleVierge(const TpointCourbe& c) { return c.code == 0 && c.x == 0 && c.y == 0; }

// The cells of a work block up to the last one that holds anything: every
// cell above it is as a new block has it, so a copy needs none of them (a
// whole block is 216 KB, most of it never written).
std::vector<TpointCourbe> cellulesTenues(const TpointCourbe* cellules) {
    std::size_t n = capaciteCellules + 1;
    while (n > 0 && celluleVierge(cellules[n - 1])) --n;
    return {cellules, cellules + n};
}

void desinscritVariables(TfigureFlatfig& f) {
    desinscritVariablesFigure(f);
    f.listeVariablesPartagees.reset();
}

}  // namespace

CopieFigure::CopieFigure(TfigureFlatfig& f) {
    desinscritVariables(f);
    // The record's copy leaves out every owned block; the work cells and the
    // functions are then duplicated, the rest stays with the living figure.
    copie_ = std::make_unique<TfigureFlatfig>(f);
    if (f.tamponTravail) cellules_ = cellulesTenues(f.tamponTravail.get());
    copieListeFonctions(f.tableFonctions.get(), copie_->tableFonctions);
}

void CopieFigure::restaure(TfigureFlatfig& f) {
    if (!copie_) return;
    desinscritVariables(f);
    f.tableFonctions.reset();
    // The assignment keeps the figure's own blocks: its work cells, its
    // prototypes, its open dialog and its window part.
    f = *copie_;
    if (cellules_) {
        // The block as it was: the kept cells, and above them cells as new.
        if (!f.tamponTravail) f.tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
        TpointCourbe* cellules = f.tamponTravail.get();
        std::copy(cellules_->begin(), cellules_->end(), cellules);
        std::fill(cellules + cellules_->size(), cellules + capaciteCellules + 1, TpointCourbe{});
        cellules_.reset();
    }
    f.tableFonctions = std::move(copie_->tableFonctions);
    copie_.reset();
    if (f.importationActive && !f.listeVariablesPartagees) inscritVariablesFigure(f);
}

void sauvegardeFigure(TfigureFlatfig& f) { pile().push_back(std::make_unique<CopieFigure>(f)); }

void restaureFigure(TfigureFlatfig& f) {
    if (pile().empty()) return;
    pile().back()->restaure(f);
    pile().pop_back();
}

const TfigureFlatfig* figureSauvegardee() { return pile().empty() ? nullptr : pile().back()->figure(); }

void libereSauvegardeFigure() {
    if (!pile().empty()) pile().pop_back();
}

int nombreSauvegardesFigure() { return static_cast<int>(pile().size()); }

void copieFigurePourFonction(const TfigureFlatfig& f, PossessionNonCopiee<TfigureFlatfig>& porteur) {
    porteur.reset();
    auto copie = std::make_unique<TfigureFlatfig>(f);
    copie->texteCommentaire.clear();
    copie->lignesConservees.clear();
    copieListeFonctions(f.tableFonctions.get(), copie->tableFonctions);
    porteur = std::move(copie);
}

}  // namespace flatfig
