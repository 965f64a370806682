/*
 * Shows the values of a table command in a grid and pages through them with the keys. initialise
 * prepares tableau_ from the figure and the command, creates the window, then computes the cells
 * and displays them; later touche shifts the table and remplit computes the cells again. The
 * figure is looked up by number at each refill, so the values follow its present state.
 * ouvreTableauDeValeurs takes the annex slot before building the window and gives it back if the
 * building fails.
 */
#include "flatfig/dialogues/FXtableauDeValeurs.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/modele/FXtableauValeurs.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/FenetreTableauValeurs.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTableau = 11166, phraseCopier = 11167, phraseOption = 11168, phraseVirgule = 11169;
// The second value of each pair serves figures with traitsEpais set: a client 500 high with lines
// of 64, against 300 and 24.
constexpr int hauteurNormale = 300, hauteurEpaisse = 500, hauteurLigneNormale = 24, hauteurLigneEpaisse = 64;

std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

class TFenetreDuTableauDeValeurs final : public vcl::FenetreTableauValeurs {
public:
    explicit TFenetreDuTableauDeValeurs(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(TfigureFlatfig& f, int commande);

private:
    void touche(WPARAM touche) override;
    void remplit();

    std::int32_t numeroFigure_;
};

std::unique_ptr<TFenetreDuTableauDeValeurs>& instance() {
    static std::unique_ptr<TFenetreDuTableauDeValeurs> fenetre;
    return fenetre;
}

bool TFenetreDuTableauDeValeurs::initialise(TfigureFlatfig& f, int commande) {
    // An object that is no table command stops here, before a window exists.
    if (!initialiseTableauValeurs(f, commande, tableau_)) return false;
    const bool epais = f.traitsEpais;
    const vcl::TtextesTableau textes{std::string(f.titre.vue()) + phrase(phraseTableau), phrase(phraseCopier),
                                     phrase(phraseOption), phrase(phraseVirgule)};
    if (!creeTableau("FXTableauDeValeurs", textes, epais ? 48 : 16, epais,
                     epais ? hauteurLigneEpaisse : hauteurLigneNormale))
        return false;
    // The cells must be computed before affiche, which puts the content of tableau_ into the grid.
    remplitTableauValeurs(f, tableau_);
    affiche();
    attacheAFenetreHote(numeroFigure_, handle());
    // At (0, 0), the client as wide as the table and 300 (500) high, the
    // whole form kept inside the host's client area.
    RECT hote{0, 0, 0, 0};
    rectangleFenetreHote(numeroFigure_, hote);
    dimensionne(epais ? hauteurEpaisse : hauteurNormale, hote);
    montre();
    return true;
}

// Computes the cells again after a shift; if the figure has gone meanwhile, the grid keeps what it
// shows.
void TFenetreDuTableauDeValeurs::remplit() {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    remplitTableauValeurs(*f, tableau_);
    affiche();
}

// Past the first or last row the keys page the table; the grid then moves
// its focus as usual (it has nowhere to go).
void TFenetreDuTableauDeValeurs::touche(WPARAM vk) {
    // Needs no starting value: each key handled sets it, and the others return from the default
    // case.
    TtoucheTableau t;
    switch (vk) {
        case VK_PRIOR: t = TtoucheTableau::pageHaut; break;
        case VK_NEXT: t = TtoucheTableau::pageBas; break;
        case VK_UP: t = TtoucheTableau::haut; break;
        case VK_DOWN: t = TtoucheTableau::bas; break;
        default: return;
    }
    // The focused row is passed plus one, so row 0 goes in as row 1. The shift changes tableau_
    // alone; when it answers false there is nothing to compute again.
    if (decaleTableauValeurs(tableau_, t, ligneFocalisee() + 1)) remplit();
}

}  // namespace

void ouvreTableauDeValeurs(std::int32_t numeroFigure, std::int32_t commande) {
    if (!numeroFigureValide(numeroFigure)) return;
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    // A table already open is replaced even for the same figure, since the command may be another
    // one. The close goes through the mother window first; the second call frees the instance if
    // it is still there and does nothing otherwise.
    if (instance() != nullptr) {
        fermeFenetreAnnexe();
        fermeTableauDeValeurs();
    }
    TtableDesVariablesPartagees* partage = tablePartagee();
    // When the slot is refused, no window is built.
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    auto fenetre = std::make_unique<TFenetreDuTableauDeValeurs>(numeroFigure);
    if (!fenetre->initialise(*f, commande)) {
        // Nothing shown: the slot taken for it is given back.
        if (partage != nullptr) partage->genreAnnexe = annexeAucune;
        return;
    }
    // The kind and handle are published after initialise succeeds, so the shared table does not
    // name a window that failed to open.
    if (partage != nullptr) {
        partage->genreAnnexe = annexeTableauValeurs;
        partage->fenetreAnnexe = fenetre->handle();
    }
    // Stored last: until then fenetreTableauDeValeurs answers null, even while the new window is
    // being built.
    instance() = std::move(fenetre);
}

void fermeTableauDeValeurs() { libereFenetreAnnexe(instance()); }

void montreTableauDeValeurs() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreTableauDeValeurs() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig

void FX_STDCALL DemandeFermetureFenetreDuTableauDeValeurs() {
    commun::appelGarde([] {
        // fermeFenetreAnnexe takes no kind, so this test ties the request to the table: with no
        // table open, another annex window is left alone.
        if (flatfig::fenetreTableauDeValeurs() != nullptr) flatfig::fermeFenetreAnnexe();
    });
}
