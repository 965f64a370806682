#include "flatfig/modele/FXsauvegardeFigure.h"

#include <algorithm>
#include <memory>

#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXvariablesPartagees.h"

namespace flatfig {
namespace {

std::unique_ptr<CopieFigure> sauvegarde;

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
    if (f.tamponTravail) {
        copie_->tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
        std::copy_n(f.tamponTravail.get(), capaciteCellules + 1, copie_->tamponTravail.get());
    }
    copieListeFonctions(f.tableFonctions.get(), copie_->tableFonctions);
}

void CopieFigure::restaure(TfigureFlatfig& f) {
    if (!copie_) return;
    desinscritVariables(f);
    f.tableFonctions.reset();
    // The assignment keeps the figure's own blocks: its work cells, its
    // prototypes, its open dialog and its window part.
    f = *copie_;
    if (f.tamponTravail && copie_->tamponTravail)
        std::copy_n(copie_->tamponTravail.get(), capaciteCellules + 1, f.tamponTravail.get());
    else if (copie_->tamponTravail)
        f.tamponTravail = std::move(copie_->tamponTravail);
    f.tableFonctions = std::move(copie_->tableFonctions);
    copie_.reset();
    if (f.importationActive && !f.listeVariablesPartagees) inscritVariablesFigure(f);
}

void sauvegardeFigure(TfigureFlatfig& f) {
    libereSauvegardeFigure();
    sauvegarde = std::make_unique<CopieFigure>(f);
}

void restaureFigure(TfigureFlatfig& f) {
    if (!sauvegarde) return;
    sauvegarde->restaure(f);
    sauvegarde.reset();
}

const TfigureFlatfig* figureSauvegardee() { return sauvegarde ? sauvegarde->figure() : nullptr; }

void libereSauvegardeFigure() { sauvegarde.reset(); }

void copieFigurePourFonction(const TfigureFlatfig& f, PossessionNonCopiee<TfigureFlatfig>& porteur) {
    porteur.reset();
    auto copie = std::make_unique<TfigureFlatfig>(f);
    copie->texteCommentaire.clear();
    copie->lignesConservees.clear();
    copieListeFonctions(f.tableFonctions.get(), copie->tableFonctions);
    porteur = std::move(copie);
}

}  // namespace flatfig
