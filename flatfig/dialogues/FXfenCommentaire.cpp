#include "flatfig/dialogues/FXfenCommentaire.h"

#include <memory>
#include <string>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/FXdispositionCommentaire.h"
#include "flatfig/formule/desText.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/BoiteDefilante.h"
#include "vcl/FenetrePeinte.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseCommentaire = 2216;
constexpr COLORREF blanc = RGB(255, 255, 255);

class TFXFenCommentaire final : public vcl::FenetrePeinte {
public:
    TFXFenCommentaire(std::int32_t numeroFigure, std::string commentaire)
        : numeroFigure_(numeroFigure), commentaire_(std::move(commentaire)) {}

    bool initialise(const TfigureFlatfig& f);

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void peintCommentaire(HDC dc) const;

    std::int32_t numeroFigure_;
    // The window's own copy, as long as the comment.
    std::string commentaire_;
    Encombrement mesure_;
    vcl::BoiteDefilante boite_;
};

std::unique_ptr<TFXFenCommentaire>& instance() {
    static std::unique_ptr<TFXFenCommentaire> fenetre;
    return fenetre;
}

bool TFXFenCommentaire::initialise(const TfigureFlatfig& f) {
    // Measured in the size the window draws in.
    appliqueTailleEtType(0, 0);
    const std::string titre = std::string(f.titre.vue()) + textePhraseDeNumero(phraseCommentaire);
    if (!cree("FXFenCommentaire", titre.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, blanc,
              nullptr))
        return false;
    mesure_ = encombrementTexteZ(commentaire_.c_str());
    const TdispositionFenetreCommentaire d = dispositionFenetreCommentaire(mesure_);
    RECT client{0, 0, d.largeurClient, d.hauteur};
    if (d.hauteurExterieure) {
        // The outer height is fixed: the client is what the frame leaves.
        const SIZE cadre = tailleExterieure(0, 0);
        client.bottom = d.hauteur - cadre.cy;
    }
    placeClient(0, 0, client.right, client.bottom);
    if (!boite_.cree(handle(), client, blanc, [this](HDC dc) { peintCommentaire(dc); })) return false;
    boite_.fixeZone(gaucheDessinCommentaire + d.largeurDessin, hautDessinCommentaire + d.hauteurDessin);
    boite_.montre(true);
    attacheAFenetreHote(numeroFigure_, handle());
    montre(true);
    return true;
}

void TFXFenCommentaire::peintCommentaire(HDC dc) const {
    OffsetViewportOrgEx(dc, gaucheDessinCommentaire, hautDessinCommentaire, nullptr);
    // Black, whatever colour the last drawing of the math writing left.
    fixeCouleurTexteCourante(noirFormule);
    appliqueTailleEtType(0, 0);
    // The comment's drawing has no state of its own to save in this context.
    const bool sauvegarde = autoriseSaveDC();
    setSaveDCautorise(0);
    expformTexteAccolade(dc, commentaire_.c_str(), 0, static_cast<double>(5 - mesure_.dessus) / hauteurCellule());
    setSaveDCautorise(sauvegarde ? 1 : 0);
    appliqueTailleEtType(0, 0);
}

bool TFXFenCommentaire::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_SIZE:
            if (boite_.handle() != nullptr) MoveWindow(boite_.handle(), 0, 0, LOWORD(l), HIWORD(l), TRUE);
            resultat = 0;
            return true;
        case WM_CLOSE:
            // Closed through the mother window, which forgets the annex.
            if (!fermetureParLaMere(handle())) return false;
            resultat = 0;
            return true;
        default:
            return FenetrePeinte::traite(message, w, l, resultat);
    }
}

}  // namespace

void afficheCommentaire(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr || f->texteCommentaire.empty()) return;
    ouvreFenetreAnnexe(instance(), *f, annexeCommentaire, [&] {
        auto fenetre = std::make_unique<TFXFenCommentaire>(numeroFigure, f->texteCommentaire);
        return fenetre->initialise(*f) ? std::move(fenetre) : nullptr;
    });
}

void fermeFenetreCommentaire() { libereFenetreAnnexe(instance()); }

void montreFenetreCommentaire() {
    if (instance() != nullptr) instance()->montre(true);
}

HWND fenetreCommentaire() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig

void FX_STDCALL FXAfficheCommentaire(std::uint32_t numeroFigure) {
    commun::appelGarde(
        [numeroFigure] { flatfig::afficheCommentaire(static_cast<std::int32_t>(numeroFigure & 0xFFFF)); });
}
