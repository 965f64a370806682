#include "flatfig/model/FXsauvegardeFigure.h"

#include <algorithm>
#include <memory>

#include "flatfig/model/Crochets.h"
#include "flatfig/model/FXfonction.h"

namespace flatfig {
namespace {

std::unique_ptr<TfigureFlatfig> sauvegarde;

void desinscritVariables(TfigureFlatfig& f) {
    if (crochetDesinscritVariablesFigure != nullptr) crochetDesinscritVariablesFigure(f);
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

void sauvegardeFigure(TfigureFlatfig& f) {
    libereSauvegardeFigure();
    desinscritVariables(f);
    // The record's copy leaves out every owned block; the work cells and the
    // functions are then duplicated, the rest stays with the living figure.
    sauvegarde = std::make_unique<TfigureFlatfig>(f);
    if (f.tamponTravail) {
        sauvegarde->tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
        std::copy_n(f.tamponTravail.get(), capaciteCellules + 1, sauvegarde->tamponTravail.get());
    }
    copieListeFonctions(f.tableFonctions.get(), sauvegarde->tableFonctions);
}

void restaureFigure(TfigureFlatfig& f) {
    if (!sauvegarde) return;
    desinscritVariables(f);
    f.tableFonctions.reset();
    const ElementsFenetre fenetre(f);
    // The assignment keeps the figure's own blocks: its work cells, its
    // prototypes and its open dialog.
    f = *sauvegarde;
    fenetre.rends(f);
    if (f.tamponTravail && sauvegarde->tamponTravail)
        std::copy_n(sauvegarde->tamponTravail.get(), capaciteCellules + 1, f.tamponTravail.get());
    else if (sauvegarde->tamponTravail)
        f.tamponTravail = std::move(sauvegarde->tamponTravail);
    f.tableFonctions = std::move(sauvegarde->tableFonctions);
    sauvegarde.reset();
    if (f.importationActive && !f.listeVariablesPartagees && crochetInscritVariablesFigure != nullptr)
        crochetInscritVariablesFigure(f);
}

const TfigureFlatfig* figureSauvegardee() { return sauvegarde.get(); }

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
