#include "flatfig/model/FXsauvegardeFigure.h"

#include <algorithm>
#include <memory>

#include "flatfig/model/FXfonction.h"
#include "flatfig/model/FXvariablesPartagees.h"

namespace flatfig {
namespace {

std::unique_ptr<CopieFigure> sauvegarde;

void desinscritVariables(TfigureFlatfig& f) {
    desinscritVariablesFigure(f);
    f.listeVariablesPartagees.reset();
}

// What the window layer made for the living figure and frees itself: a
// restored record keeps the current ones, whatever the backup saw.
struct ElementsFenetre {
    TblocDessin* blocDessin;
    TblocTraces* blocTraces;
    HWND fenetreDessin, fenetreHote, fenetreFiche, fenetreHoteRacine;
    char* tamponReponse;

    explicit ElementsFenetre(const TfigureFlatfig& f)
        : blocDessin(f.blocDessin), blocTraces(f.blocTraces), fenetreDessin(f.fenetreDessin), fenetreHote(f.fenetreHote),
          fenetreFiche(f.fenetreFiche), fenetreHoteRacine(f.fenetreHoteRacine), tamponReponse(f.tamponReponse) {}
    void rends(TfigureFlatfig& f) const {
        f.blocDessin = blocDessin;
        f.blocTraces = blocTraces;
        f.fenetreDessin = fenetreDessin;
        f.fenetreHote = fenetreHote;
        f.fenetreFiche = fenetreFiche;
        f.fenetreHoteRacine = fenetreHoteRacine;
        f.tamponReponse = tamponReponse;
    }
};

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
    const ElementsFenetre fenetre(f);
    // The assignment keeps the figure's own blocks: its work cells, its
    // prototypes and its open dialog.
    f = *copie_;
    fenetre.rends(f);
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
    copie->blocDessin = nullptr;
    copie->blocTraces = nullptr;
    copie->tamponReponse = nullptr;
    copieListeFonctions(f.tableFonctions.get(), copie->tableFonctions);
    porteur = std::move(copie);
}

}  // namespace flatfig
