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
#include "vcl/BarreMenus.h"
#include "vcl/Fenetre.h"
#include "vcl/GrilleRapport.h"
#include "vcl/TextePressePapiers.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTableau = 11166, phraseCopier = 11167, phraseOption = 11168, phraseVirgule = 11169;
constexpr int hauteurNormale = 300, hauteurEpaisse = 500, hauteurLigneNormale = 24, hauteurLigneEpaisse = 64;
constexpr DWORD styleFenetre = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

class TFenetreDuTableauDeValeurs final : public vcl::Fenetre {
public:
    explicit TFenetreDuTableauDeValeurs(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(TfigureFlatfig& f, int commande);
    void montre() const { ShowWindow(handle(), SW_SHOWNORMAL); }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void remplit();
    void affiche() const;
    void dimensionne() const;
    void copie() const;
    void basculeVirgule();
    bool touche(WPARAM touche);

    std::int32_t numeroFigure_;
    TtableauValeurs tableau_;
    vcl::Police police_;
    vcl::GrilleRapport grille_;
};

std::unique_ptr<TFenetreDuTableauDeValeurs>& instance() {
    static std::unique_ptr<TFenetreDuTableauDeValeurs> fenetre;
    return fenetre;
}

bool TFenetreDuTableauDeValeurs::initialise(TfigureFlatfig& f, int commande) {
    if (!initialiseTableauValeurs(f, commande, tableau_)) return false;
    const std::string titre = std::string(f.titre.vue()) + phrase(phraseTableau);
    if (!creeFenetre("FXTableauDeValeurs", titre.c_str(), styleFenetre, 0, nullptr)) return false;
    const HWND h = handle();
    vcl::BarreMenus barre;
    vcl::MenuSurgissant option;
    option.ajouteCommande(idUtiliserLaVirgule, phrase(phraseVirgule));
    barre.ajouteCommande(idCopierLeTableau, phrase(phraseCopier));
    barre.ajouteSousMenu(std::move(option), phrase(phraseOption));
    barre.donneA(h);
    CheckMenuItem(GetMenu(h), idUtiliserLaVirgule, MF_BYCOMMAND | MF_CHECKED);

    const bool epais = f.traitsEpais;
    police_ = vcl::Police(CreateFontA(epais ? 48 : 16, 0, 0, 0, epais ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                      ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      FIXED_PITCH | FF_MODERN, "Courier New"));
    grille_.cree(h, idGrilleTableauDeValeurs, {0, 0, 100, 100}, false);
    grille_.fixePolice(police_.get());
    grille_.fixeHauteurLigne(epais ? hauteurLigneEpaisse : hauteurLigneNormale);
    grille_.transmetTouches();
    remplitTableauValeurs(f, tableau_);
    affiche();
    attacheAFenetreHote(numeroFigure_, h);
    dimensionne();
    montre();
    return true;
}

void TFenetreDuTableauDeValeurs::affiche() const {
    std::vector<int> largeurs;
    for (const TcolonneTableau& c : tableau_.colonnes) largeurs.push_back(c.largeurPixels);
    grille_.fixeColonnes(tableau_.cellules[0], largeurs);
    grille_.remplit({tableau_.cellules.begin() + 1, tableau_.cellules.end()});
}

void TFenetreDuTableauDeValeurs::remplit() {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    remplitTableauValeurs(*f, tableau_);
    affiche();
}

// At (0, 0), the client as wide as the table and 300 (500) high, the whole
// form kept inside the host's client area.
void TFenetreDuTableauDeValeurs::dimensionne() const {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    RECT cadre{0, 0, tableau_.largeurTotale, f != nullptr && f->traitsEpais ? hauteurEpaisse : hauteurNormale};
    AdjustWindowRectEx(&cadre, styleFenetre, TRUE, 0);
    int largeur = cadre.right - cadre.left, hauteur = cadre.bottom - cadre.top;
    RECT hote{0, 0, 0, 0};
    rectangleFenetreHote(numeroFigure_, hote);
    if (hote.bottom > 1 && hauteur >= hote.bottom) hauteur = hote.bottom - 1;
    if (hote.right > 1 && largeur >= hote.right) largeur = hote.right - 1;
    SetWindowPos(handle(), nullptr, 0, 0, largeur, hauteur, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFenetreDuTableauDeValeurs::copie() const {
    vcl::texteAuPressePapiers(handle(), texteCopieTableau(tableau_));
}

void TFenetreDuTableauDeValeurs::basculeVirgule() {
    basculeVirguleTableau(tableau_);
    CheckMenuItem(GetMenu(handle()), idUtiliserLaVirgule,
                  MF_BYCOMMAND | (tableau_.virgule ? MF_CHECKED : MF_UNCHECKED));
    affiche();
}

// Past the first or last row the keys page the table; the grid then moves
// its focus as usual (it has nowhere to go).
bool TFenetreDuTableauDeValeurs::touche(WPARAM vk) {
    TtoucheTableau t;
    switch (vk) {
        case VK_PRIOR: t = TtoucheTableau::pageHaut; break;
        case VK_NEXT: t = TtoucheTableau::pageBas; break;
        case VK_UP: t = TtoucheTableau::haut; break;
        case VK_DOWN: t = TtoucheTableau::bas; break;
        default: return false;
    }
    if (decaleTableauValeurs(tableau_, t, grille_.ligneFocalisee() + 1)) remplit();
    return false;
}

bool TFenetreDuTableauDeValeurs::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_COMMAND:
            switch (LOWORD(w)) {
                case idCopierLeTableau: copie(); break;
                case idUtiliserLaVirgule: basculeVirgule(); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case vcl::messageToucheControle:
            resultat = touche(w) ? 1 : 0;
            return true;
        case WM_SIZE:
            MoveWindow(grille_.handle(), 0, 0, LOWORD(l), HIWORD(l), TRUE);
            resultat = 0;
            return true;
        case WM_CLOSE: {
            TtableDesVariablesPartagees* partage = tablePartagee();
            if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
            // Closed through the mother window, which forgets the annex.
            if (partage != nullptr) demandeFermetureAnnexe(*partage, handle());
            resultat = 0;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

void ouvreTableauDeValeurs(std::int32_t numeroFigure, std::int32_t commande) {
    if (!numeroFigureValide(numeroFigure)) return;
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    if (instance() != nullptr) {
        fermeFenetreAnnexe();
        fermeTableauDeValeurs();
    }
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    auto fenetre = std::make_unique<TFenetreDuTableauDeValeurs>(numeroFigure);
    if (!fenetre->initialise(*f, commande)) {
        // Nothing shown: the slot taken for it is given back.
        if (partage != nullptr) partage->genreAnnexe = annexeAucune;
        return;
    }
    if (partage != nullptr) {
        partage->genreAnnexe = annexeTableauValeurs;
        partage->fenetreAnnexe = fenetre->handle();
    }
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
        if (flatfig::fenetreTableauDeValeurs() != nullptr) flatfig::fermeFenetreAnnexe();
    });
}
