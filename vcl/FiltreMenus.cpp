/*
 * Runs a window in which menu commands are moved between two lists, on a working copy of the
 * command set, travail_. The set is the state and the lists are only a view of it: a move edits
 * the set, then remplit rebuilds both lists. Buttons, drops, keys and the close box all arrive in
 * traite, which routes them to a move or to termine. Only the Ok path hands the set to valide;
 * termine then posts the message that leads to libere. initialise must succeed before remplit is
 * called, which does the first fill and shows the window.
 */
#include "vcl/FiltreMenus.h"

#include <algorithm>
#include <utility>

#include "commun/BaseType.h"

namespace vcl {

namespace {

constexpr int largeurFiltre = 672;
// Posted to itself by a way out: the window is freed after the handler.
constexpr UINT messageLibereFiltre = WM_APP + 0x32;

constexpr COLORREF couleurAutorises = RGB(0, 0, 128), couleurInterdits = RGB(128, 0, 0);

Police police(int hauteur, int poids) {
    return Police(CreateFontA(hauteur, 0, 0, 0, poids, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Sans Serif"));
}

constexpr commun::TnumeroPhrase phraseTitreFiltre = 11172, phraseAutorises = 11170, phraseInterdits = 11171,
                                phraseAnnuler = 11252, phraseAide = 11251;

}  // namespace

// Fills the class, the captions and the height only. The options, the permitted set and the two
// function pointers keep their defaults, so the caller has to set them before the lists are
// filled.
DescriptionFiltreMenus descriptionFiltreMenus(const char* classe, std::string_view titreFigure,
                                              void (*phrase)(commun::TnumeroPhrase, commun::ChaineCourte<255>&),
                                              int hauteurHote) {
    const auto texte = [&](commun::TnumeroPhrase n) {
        commun::ChaineCourte<255> t;
        phrase(n, t);
        return std::string(t.vue());
    };
    DescriptionFiltreMenus d;
    d.classe = classe;
    // The two parts are joined with nothing between them, so a separating space has to come from
    // one of them.
    d.titre = std::string(titreFigure) + texte(phraseTitreFiltre);
    d.annuler = texte(phraseAnnuler);
    d.aide = texte(phraseAide);
    d.autorises = texte(phraseAutorises);
    d.interdits = texte(phraseInterdits);
    d.hauteur = hauteurHote - 1;
    return d;
}

// Returns false when the window cannot be created; no control exists then and travail_ has not
// been set.
bool FenetreFiltreMenus::initialise(DescriptionFiltreMenus description) {
    // Moved into the member first, because the window, the controls and travail_ below all read
    // from it.
    description_ = std::move(description);
    if (!creeFenetre(description_.classe, description_.titre.c_str(),
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME,
                     nullptr))
        return false;
    SetWindowPos(handle(), nullptr, 0, 0, largeurFiltre, description_.hauteur, SWP_NOZORDER | SWP_NOACTIVATE);

    const HWND h = handle();
    boutonOk_.cree(h, idFiltreOk, "Ok", {64, 4, 160, 28});
    boutonAnnuler_.cree(h, idFiltreAnnuler, description_.annuler.c_str(), {286, 4, 382, 28});
    boutonAide_.cree(h, idFiltreAide, description_.aide.c_str(), {498, 4, 594, 28});
    boutonInterdit_.cree(h, idFiltreInterdit, ">>", {313, 96, 354, 192});
    boutonPermis_.cree(h, idFiltrePermis, "<<", {313, 256, 354, 352});
    titreAutorises_.cree(h, description_.autorises.c_str(), {4, 32, 308, 56});
    titreInterdits_.cree(h, description_.interdits.c_str(), {355, 32, 659, 56});
    // Measured after the resize, since the caption and frame take their share of the window's
    // height. The lists stop 4 pixels above the bottom but stay at least 40 high: a client height
    // of 450 gives a bottom of 446, one of 60 gives 98 and not 56.
    RECT client{};
    GetClientRect(h, &client);
    const int basListes = std::max<int>(client.bottom - 4, 58 + 40);
    boiteListeAutorises_.cree(h, idListeAutorises, {4, 58, 308, basListes});
    boiteListeInterdits_.cree(h, idListeInterdits, {355, 58, 659, basListes});
    // CreateFontA reads a positive height as that of the cell and a negative one as that of the
    // characters, so 8 and -11 are not on the same scale.
    policeListes_ = police(8, FW_NORMAL);
    policeBoutons_ = police(-11, FW_NORMAL);
    policeTitres_ = police(-16, FW_BOLD);  // 12 points
    boiteListeAutorises_.fixePolice(policeListes_.get());
    boiteListeInterdits_.fixePolice(policeListes_.get());
    for (BoutonPoussoir* b : {&boutonOk_, &boutonAnnuler_, &boutonAide_, &boutonInterdit_, &boutonPermis_}) {
        b->fixePolice(policeBoutons_.get());
        b->transmetTouches();
    }
    boiteListeAutorises_.transmetTouches();
    boiteListeInterdits_.transmetTouches();
    titreAutorises_.fixePolice(policeTitres_.get());
    titreInterdits_.fixePolice(policeTitres_.get());
    travail_ = description_.permises;
    return true;
}

void FenetreFiltreMenus::remplit() {
    // The result is kept after the fill because choix needs its codes to turn a selected row
    // number into commands.
    listes_ = commun::listesFiltreMenus(description_.options, travail_, description_.membres, description_.estSousMenu);
    boiteListeAutorises_.remplit(listes_.autorises.textes);
    boiteListeInterdits_.remplit(listes_.interdits.textes);
    montre();
}

// Joins the command sets of the selected rows: with codes {10, 20, 30} and rows 0 and 2 selected,
// the result is membres(10) | membres(30). A row number outside the codes is skipped. membres is
// called without a null test, so the description must supply it.
commun::TensembleCommandes FenetreFiltreMenus::choix(const ListeChoix& liste, const std::vector<int>& codes) const {
    commun::TensembleCommandes s;
    for (int i : liste.selection())
        if (i >= 0 && static_cast<std::size_t>(i) < codes.size()) s |= description_.membres(codes[static_cast<std::size_t>(i)]);
    return s;
}

void FenetreFiltreMenus::interdit() {
    const commun::TensembleCommandes s = choix(boiteListeAutorises_, listes_.autorises.codes);
    // With no command selected the lists are not rebuilt, which leaves their display as it is.
    if (s.none()) return;
    travail_ &= ~s;
    remplit();
}

void FenetreFiltreMenus::permet() {
    const commun::TensembleCommandes s = choix(boiteListeInterdits_, listes_.interdits.codes);
    if (s.none()) return;
    travail_ |= s;
    remplit();
}

void FenetreFiltreMenus::termine(bool valideChoix) {
    // Done before the closing is asked for, so that the derived form receives the set while its
    // window still exists.
    if (valideChoix) valide(travail_);
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
        commun::demandeFermetureAnnexe(*partage, handle());
    PostMessageA(handle(), messageLibereFiltre, 0, 0);
}

// True means the message was handled and resultat holds the answer; on false, resultat has not
// been touched.
bool FenetreFiltreMenus::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(w) != BN_CLICKED) return false;
            switch (LOWORD(w)) {
                case idFiltreOk: termine(true); break;
                case idFiltreAnnuler: termine(false); break;
                case idFiltreAide: aide(); break;
                case idFiltreInterdit: interdit(); break;
                case idFiltrePermis: permet(); break;
                default: return false;
            }
            resultat = 0;
            return true;
        case messageToucheControle:
        case WM_KEYDOWN:
            // Esc and F4 leave as Annuler does, from any control.
            if (w != VK_ESCAPE && w != VK_F4) return false;
            termine(false);
            resultat = 1;
            return true;
        case messageDepotListe: {
            // A drop counts only on the other list.
            const HWND source = reinterpret_cast<HWND>(w), cible = reinterpret_cast<HWND>(l);
            // The message carries only the two windows, so a drop moves the whole selection of the
            // source list, just as the buttons do.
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
            // The colour behind the letters must match the brush that fills the rest of the
            // control, or the text would stand in a differently coloured box. The brush belongs to
            // the system and must not be deleted.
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
            libere();
            resultat = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace vcl
