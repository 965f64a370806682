#include "flatfig/dialogues/FXrappels.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GardeExport.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/dialogues/FXlisteRappels.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/ecran/FXlignesRappels.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseObjetsFigure = 11163, phraseNonValide = 2471, phraseIndisponible = 2470,
                        phraseErreur = 11291;
constexpr TgenreDemande demandeNonInterdits = 81;
constexpr int largeurMin = 200, margeLignes = 15, hauteurEtiquette = 16;

// A phrase of the current language.
std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

class TFXrappels final : public vcl::Fenetre {
public:
    explicit TFXrappels(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(const TfigureFlatfig& f);
    void montre() const {
        ShowWindow(handle(), SW_SHOWNORMAL);
    }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void disposeControles(int largeur, int hauteur) const;
    int hautListe() const { return hauteurEtiquette * ((nonValide_ ? 1 : 0) + (indisponible_ ? 1 : 0)); }

    std::int32_t numeroFigure_;
    TlignesMesurees mesures_;
    bool nonValide_ = false, indisponible_ = false;
    vcl::Police police_;
    vcl::Etiquette etiquetteIndisponible_, etiquetteNonValide_;
    vcl::ListeDessinee liste_;
};

std::unique_ptr<TFXrappels>& instance() {
    static std::unique_ptr<TFXrappels> fenetre;
    return fenetre;
}

bool TFXrappels::initialise(const TfigureFlatfig& f) {
    const std::string titre = std::string(f.titre.vue()) + phrase(phraseObjetsFigure);
    if (!creeFenetre("FXRappels", titre.c_str(),
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, 0,
                     nullptr))
        return false;
    const HWND h = handle();
    police_ = vcl::Police(CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
    TlignesFigure lignes = lignesRappelsFigure(f);
    nonValide_ = lignes.nonValide;
    indisponible_ = lignes.indisponible;
    // Only the labels that say something stand above the list, and only they
    // add to the window's height.
    etiquetteIndisponible_.cree(h, phrase(phraseIndisponible).c_str(), {0, 0, 1, hauteurEtiquette});
    etiquetteNonValide_.cree(h, phrase(phraseNonValide).c_str(), {0, 0, 1, hauteurEtiquette});
    SetWindowLongPtrA(etiquetteIndisponible_.handle(), GWLP_ID, idRappelsIndisponible);
    SetWindowLongPtrA(etiquetteNonValide_.handle(), GWLP_ID, idRappelsNonValide);
    ShowWindow(etiquetteIndisponible_.handle(), indisponible_ ? SW_SHOW : SW_HIDE);
    ShowWindow(etiquetteNonValide_.handle(), nonValide_ ? SW_SHOW : SW_HIDE);
    etiquetteIndisponible_.fixePolice(police_.get());
    etiquetteNonValide_.fixePolice(police_.get());
    liste_.cree(h, idListeRappels, {0, hautListe(), 100, hautListe() + 100}, true);

    mesures_ = mesureLignesRappels(lignes.lignes, largeurMin);
    remplitListeRappels(liste_, lignes.lignes);
    attacheAFenetreHote(numeroFigure_, h);

    placeDansHote(h, numeroFigure_, 0, 0, mesures_.largeur + margeLignes,
                  hautListe() + margeLignes + mesures_.hauteur);
    montre();
    if (lignes.ligneObjetsCrees > 0) liste_.fixePremiereVisible(lignes.ligneObjetsCrees);
    return true;
}

void TFXrappels::disposeControles(int largeur, int hauteur) const {
    int y = 0;
    for (const vcl::Etiquette* e : {&etiquetteIndisponible_, &etiquetteNonValide_}) {
        if (!IsWindowVisible(e->handle())) continue;
        MoveWindow(e->handle(), 0, y, largeur, hauteurEtiquette, TRUE);
        y += hauteurEtiquette;
    }
    MoveWindow(liste_.handle(), 0, y, largeur, std::max(hauteur - y, 0), TRUE);
}

bool TFXrappels::traite(UINT message, WPARAM, LPARAM l, LRESULT& resultat) {
    // Read-only: the selection is not shown.
    if (traiteListeRappels(message, l, mesures_.items, false, resultat)) return true;
    switch (message) {
        case WM_SIZE:
            disposeControles(LOWORD(l), HIWORD(l));
            resultat = 0;
            return true;
        case WM_CLOSE:
            // Closed through the mother window, which forgets the annex.
            if (!fermetureParLaMere(handle())) return false;
            resultat = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace

void afficheRappels(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    if (ensembleSelectionVide(*f, demandeNonInterdits)) {
        signaleAucunObjet(phraseErreur);
        return;
    }
    ouvreFenetreAnnexe(instance(), *f, annexeRappels, [&] {
        auto fenetre = std::make_unique<TFXrappels>(numeroFigure);
        return fenetre->initialise(*f) ? std::move(fenetre) : nullptr;
    });
}

void fermeRappels() { libereFenetreAnnexe(instance()); }

void remontreRappels() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreRappels() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig

void FX_STDCALL FXAfficheRappels(std::uint32_t numeroFigure) {
    commun::appelGarde([numeroFigure] { flatfig::afficheRappels(static_cast<std::int32_t>(numeroFigure & 0xFFFF)); });
}
