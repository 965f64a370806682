#include "flatfig/dialogues/FXfiltreMenus.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXlistesFiltre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseTitreFiltre = 11172, phraseAutorises = 11170, phraseInterdits = 11171,
                        phraseAnnuler = 11252, phraseAide = 11251;
constexpr std::uint16_t contexteAideFiltre = 114;
constexpr int largeurFiltre = 672;
constexpr int hauteurParDefaut = 480;  // a figure without host window has no host rectangle
// Posted to itself by a closing button: the window is freed after the handler.
constexpr UINT messageLibereFiltre = WM_APP + 0x32;

constexpr COLORREF couleurAutorises = RGB(0, 0, 128), couleurInterdits = RGB(128, 0, 0);

vcl::Police police(int hauteur, int poids) {
    return vcl::Police(CreateFontA(hauteur, 0, 0, 0, poids, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

std::string phrase(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return std::string(t.vue());
}

class TBoiteFiltreMenu final : public vcl::Fenetre {
public:
    explicit TBoiteFiltreMenu(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(const TfigureFlatfig& f);
    std::int32_t numeroFigure() const { return numeroFigure_; }
    void montre() const { ShowWindow(handle(), SW_SHOW); }

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void remplitListes();
    // The commands of the entries chosen in a list.
    TensembleCommandes choix(const vcl::ListeChoix& liste, const std::vector<int>& codes) const;
    void interdit();  // ">>"
    void permet();    // "<<"
    void termine(bool valide);
    void appliqueFiltreMenus();

    std::int32_t numeroFigure_;
    TensembleCommandes travail_;
    std::vector<ToptionFiltre> options_;
    TlistesFiltre listes_;
    bool annule_ = true;
    // The fonts outlive the controls that show them.
    vcl::Police policeListes_, policeBoutons_, policeTitres_;
    vcl::Etiquette titreAutorises_, titreInterdits_;
    vcl::ListeChoix boiteListeAutorises_, boiteListeInterdits_;
    vcl::BoutonPoussoir boutonOk_, boutonAnnuler_, boutonAide_, boutonInterdit_, boutonPermis_;
};

std::unique_ptr<TBoiteFiltreMenu>& instance() {
    static std::unique_ptr<TBoiteFiltreMenu> boite;
    return boite;
}

bool TBoiteFiltreMenu::initialise(const TfigureFlatfig& f) {
    const std::string titre = std::string(f.titre.vue()) + phrase(phraseTitreFiltre);
    if (!creeFenetre("FXFiltreMenus", titre.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                     WS_EX_DLGMODALFRAME, nullptr))
        return false;
    RECT hote{0, 0, 0, hauteurParDefaut + 1};
    rectangleFenetreHote(numeroFigure_, hote);
    SetWindowPos(handle(), nullptr, 0, 0, largeurFiltre, hote.bottom - 1, SWP_NOZORDER | SWP_NOACTIVATE);

    const HWND h = handle();
    boutonOk_.cree(h, idFiltreOk, "Ok", {64, 4, 160, 28});
    boutonAnnuler_.cree(h, idFiltreAnnuler, phrase(phraseAnnuler).c_str(), {286, 4, 382, 28});
    boutonAide_.cree(h, idFiltreAide, phrase(phraseAide).c_str(), {498, 4, 594, 28});
    boutonInterdit_.cree(h, idFiltreInterdit, ">>", {313, 96, 354, 192});
    boutonPermis_.cree(h, idFiltrePermis, "<<", {313, 256, 354, 352});
    titreAutorises_.cree(h, phrase(phraseAutorises).c_str(), {4, 32, 308, 56});
    titreInterdits_.cree(h, phrase(phraseInterdits).c_str(), {355, 32, 659, 56});
    RECT client{};
    GetClientRect(h, &client);
    const int basListes = std::max<int>(client.bottom - 4, 58 + 40);
    boiteListeAutorises_.cree(h, idListeAutorises, {4, 58, 308, basListes});
    boiteListeInterdits_.cree(h, idListeInterdits, {355, 58, 659, basListes});
    policeListes_ = police(8, FW_NORMAL);
    policeBoutons_ = police(-11, FW_NORMAL);
    policeTitres_ = police(-16, FW_BOLD);  // 12 points
    boiteListeAutorises_.fixePolice(policeListes_.get());
    boiteListeInterdits_.fixePolice(policeListes_.get());
    for (const vcl::BoutonPoussoir* b : {&boutonOk_, &boutonAnnuler_, &boutonAide_, &boutonInterdit_, &boutonPermis_})
        b->fixePolice(policeBoutons_.get());
    titreAutorises_.fixePolice(policeTitres_.get());
    titreInterdits_.fixePolice(policeTitres_.get());

    options_ = optionsFiltreMenus();
    travail_ = f.commandesAutorisees;
    attacheAFenetreHote(numeroFigure_, h);
    remplitListes();
    annule_ = true;
    return true;
}

void TBoiteFiltreMenu::remplitListes() {
    listes_ = listesFiltreMenus(options_, travail_);
    boiteListeAutorises_.remplit(listes_.autorises.textes);
    boiteListeInterdits_.remplit(listes_.interdits.textes);
    montre();
}

TensembleCommandes TBoiteFiltreMenu::choix(const vcl::ListeChoix& liste, const std::vector<int>& codes) const {
    std::vector<int> choisis;
    for (int i : liste.selection())
        if (i >= 0 && static_cast<std::size_t>(i) < codes.size()) choisis.push_back(codes[static_cast<std::size_t>(i)]);
    return commandesDesChoix(choisis);
}

void TBoiteFiltreMenu::interdit() {
    const TensembleCommandes s = choix(boiteListeAutorises_, listes_.autorises.codes);
    if (s.none()) return;
    travail_ &= ~s;
    remplitListes();
}

void TBoiteFiltreMenu::permet() {
    const TensembleCommandes s = choix(boiteListeInterdits_, listes_.interdits.codes);
    if (s.none()) return;
    travail_ |= s;
    remplitListes();
}

void TBoiteFiltreMenu::appliqueFiltreMenus() {
    if (annule_) return;
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    detruitMenuFigure(*f);
    memoriseEtatFigure(*f, *f);
    f->commandesAutorisees = travail_;
    f->figureModifiee = true;
    miseAJourMenuFigure(*f);
}

void TBoiteFiltreMenu::termine(bool valide) {
    annule_ = !valide;
    appliqueFiltreMenus();
    if (TtableDesVariablesPartagees* partage = tablePartagee(); partage != nullptr)
        demandeFermetureAnnexe(*partage, handle());
    PostMessageA(handle(), messageLibereFiltre, 0, 0);
}

bool TBoiteFiltreMenu::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(w) != BN_CLICKED) return false;
            switch (LOWORD(w)) {
                case idFiltreOk: termine(true); break;
                case idFiltreAnnuler: termine(false); break;
                case idFiltreAide: AppelAideFX32(handle(), HELP_CONTEXT, contexteAideFiltre); break;
                case idFiltreInterdit: interdit(); break;
                case idFiltrePermis: permet(); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case vcl::messageDepotListe: {
            // A drop counts only on the other list.
            const HWND source = reinterpret_cast<HWND>(w), cible = reinterpret_cast<HWND>(l);
            if (source == boiteListeAutorises_.handle() && cible == boiteListeInterdits_.handle()) interdit();
            if (source == boiteListeInterdits_.handle() && cible == boiteListeAutorises_.handle()) permet();
            resultat = 0;
            return true;
        }
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSTATIC: {
            // The allowed list and its title in navy, the forbidden ones in maroon.
            const HWND controle = reinterpret_cast<HWND>(l);
            const HDC dc = reinterpret_cast<HDC>(w);
            if (controle == boiteListeAutorises_.handle() || controle == titreAutorises_.handle())
                SetTextColor(dc, couleurAutorises);
            else if (controle == boiteListeInterdits_.handle() || controle == titreInterdits_.handle())
                SetTextColor(dc, couleurInterdits);
            else
                return false;
            const int fond = message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE;
            SetBkColor(dc, GetSysColor(fond));
            resultat = reinterpret_cast<LRESULT>(GetSysColorBrush(fond));
            return true;
        }
        case WM_CLOSE:
            termine(false);
            resultat = 0;
            return true;
        case messageLibereFiltre:
            fermeFiltreMenus();
            resultat = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace

void ouvreFiltreMenus(std::int32_t numeroFigure) {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    std::unique_ptr<TBoiteFiltreMenu>& boite = instance();
    if (boite != nullptr && boite->numeroFigure() == numeroFigure) {
        boite->montre();
        return;
    }
    fermeFiltreMenus();
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    auto nouvelle = std::make_unique<TBoiteFiltreMenu>(numeroFigure);
    if (!nouvelle->initialise(*f)) return;
    if (partage != nullptr) {
        partage->genreAnnexe = annexeFiltreMenus;
        partage->fenetreAnnexe = nouvelle->handle();
    }
    boite = std::move(nouvelle);
}

void fermeFiltreMenus() {
    std::unique_ptr<TBoiteFiltreMenu>& boite = instance();
    if (boite == nullptr) return;
    // Taken out first: the window's own messages while it goes find no instance.
    std::unique_ptr<TBoiteFiltreMenu> partante = std::move(boite);
    ShowWindow(partante->handle(), SW_HIDE);
    SetParent(partante->handle(), nullptr);
}

void remontreFiltreMenus() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreFiltreMenus() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
