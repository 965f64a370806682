#include "volfig/fenetre/VXmenuFigure.h"

#include <string>
#include <vector>

#include "commun/ArbreMenus.h"
#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "commun/Messages.h"
#include "vcl/Menu.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/fenetre/VXdispatcheur.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXtableFigures.h"

namespace volfig {

namespace {

void detruitMenuWin32(HMENU menu) { DestroyMenu(menu); }

// The caption of a code: its phrase in the current language; "Aide" for 302.
std::string legende(int code) {
    Chaine255 texte;
    phraseDeNumero(static_cast<TnumeroPhrase>(code == commandeAideVX ? phraseAideMenuVX : code), texte);
    return std::string(texte.vue());
}

}  // namespace

bool construitMenuFigure(TfigureVolfig& f) {
    if (f.fenetre.menuSurgissant) return true;
    const std::vector<commun::TentreePlanMenu> plan = planMenuFigure(f);
    if (plan.empty()) return false;
    vcl::MenuSurgissant racine = vcl::menuDuPlan(plan, legende);
    if (racine.handle() == nullptr) return false;
    f.fenetre.menuSurgissant = PmenuFenetre(racine.libere(), {detruitMenuWin32});
    return true;
}

void miseAJourMenuFigure(TfigureVolfig& f) {
    if (f.fenetre.menuSurgissant) {
        const TetatMenuFigure etat = etatMenuFigure(f, lectureSeule());
        vcl::appliqueEtatMenu(f.fenetre.menuSurgissant.get(), f.commandesAutorisees, etat.grisees, etat.cochees);
    }
    if (figureAutonome(f))
        if (HWND fenetre = fenetreFigure(f); fenetre != nullptr)
            PostMessageA(fenetre, commun::messageMenuFigureChange, 0, 0);
}

void detruitMenuFigure(TfigureVolfig& f) { f.fenetre.menuSurgissant.reset(); }

void detruitMenuFigure(int numeroFigure) {
    if (TfigureVolfig* f = figureDeNumero(numeroFigure)) detruitMenuFigure(*f);
}

void detruitTousLesMenus() {
    for (int n = 1; n <= nombreMaxFigures; ++n) detruitMenuFigure(n);
}

std::int32_t afficheMenuFigure(std::int32_t numeroFigure) {
    TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return 0;
    // A menu kept from an earlier showing is already in line: each change of
    // mode refreshes it.
    if (!f->fenetre.menuSurgissant) {
        if (!construitMenuFigure(*f)) return 0;
        miseAJourMenuFigure(*f);
    }
    POINT curseur{};
    GetCursorPos(&curseur);
    // The choice is the menu's own answer: a WM_COMMAND waiting in the
    // queue of the window the figure draws into may be its program's own
    // and is left there.
    const UINT choix = vcl::choisitDansMenu(f->fenetre.menuSurgissant.get(), curseur, fenetreFigure(*f));
    // The figure may have gone while the menu was open.
    f = figureDeNumero(numeroFigure);
    if (choix == 0 || f == nullptr) return 0;
    commun::TMessageFigure m{};
    m.message = WM_COMMAND;
    m.wParam = choix;
    traiteMessageFigure(*f, m);
    return 1;
}

}  // namespace volfig

using namespace volfig;

std::int32_t FX_REGISTRE VXAfficheMenu(std::int32_t numeroFigure) {
    return commun::appelGarde(std::int32_t{0}, [&] { return afficheMenuFigure(numeroFigure); });
}

HMENU FX_REGISTRE VXMenuDeLaFigure(std::int32_t numeroFigure) {
    return commun::appelGarde(HMENU{nullptr}, [&]() -> HMENU {
        const TfigureVolfig* f = figureDeNumero(numeroFigure);
        return f != nullptr ? f->fenetre.menuSurgissant.get() : nullptr;
    });
}

void FX_REGISTRE VXmiseAjourMenus(std::int32_t numeroFigure, std::uint8_t* etat) {
    commun::appelGarde([&] { commun::remplitEnregistrementHote(figureDeNumero(numeroFigure), etat, remplitEtatMenusHote); });
}

void FX_REGISTRE VXmiseAjourBoutons(std::int32_t numeroFigure, std::uint8_t* etat) {
    commun::appelGarde(
        [&] { commun::remplitEnregistrementHote(figureDeNumero(numeroFigure), etat, remplitEtatBoutonsHote); });
}
