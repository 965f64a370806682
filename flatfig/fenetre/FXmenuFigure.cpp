/*
 * Keeps at most one Win32 pop-up menu per figure, built on demand from a plan of its allowed
 * commands and owned by f.fenetre.menuFigure. Showing one takes construitMenuFigure first, then
 * miseAJourMenuFigure to grey and check its items. Whoever changes the allowed commands or the
 * language must destroy the menu, since construitMenuFigure keeps an existing one as it is.
 */
#include "flatfig/fenetre/FXmenuFigure.h"

#include <cstring>
#include <string>
#include <vector>

#include "commun/ChaineCourte.h"
#include "commun/Messages.h"
#include "commun/GardeExport.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXetatMenus.h"
#include "vcl/Menu.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

void detruitMenuWin32(HMENU menu) { DestroyMenu(menu); }

// The caption of a code: its phrase in the current language; "Aide" for 302.
std::string legende(int code) {
    Chaine255 texte;
    phraseDeNumero(code == commandeAide ? phraseAideMenu : static_cast<TnumeroPhrase>(code), texte);
    return std::string(texte.vue());
}

}  // namespace

bool construitMenuFigure(TfigureFlatfig& f) {
    if (f.fenetre.menuFigure) return true;
    const std::vector<TentreePlanMenu> plan = planMenu(f.commandesAutorisees, prototypesDuMenu(f));
    if (plan.empty()) return false;
    vcl::MenuSurgissant racine = vcl::menuDuPlan(plan, legende);
    if (racine.handle() == nullptr) return false;
    // Ownership passes from racine to the figure's pointer, whose deleter runs DestroyMenu; that
    // call frees the submenus as well.
    f.fenetre.menuFigure = PmenuFenetre(racine.libere(), {detruitMenuWin32});
    return true;
}

void miseAJourMenuFigure(TfigureFlatfig& f) {
    if (f.fenetre.menuFigure) {
        const TetatMenus etat = etatMenusFigure(f);
        vcl::appliqueEtatMenu(f.fenetre.menuFigure.get(), f.commandesAutorisees, etat.grisees, etat.cochees);
    }
    if (figureAutonome(f))
        if (HWND fenetre = fenetreFigure(f); fenetre != nullptr) PostMessageA(fenetre, messageMenuFigureChange, 0, 0);
}

void detruitMenuFigure(TfigureFlatfig& f) { f.fenetre.menuFigure.reset(); }

void detruitTousLesMenus() {
    // Figure numbers run from 1 to nombreMaxFigures and index the table directly; empty slots hold
    // null and are passed over.
    for (int n = 1; n <= nombreMaxFigures; ++n)
        if (TfigureFlatfig* f = tableDesFigures[static_cast<std::size_t>(n)].get()) detruitMenuFigure(*f);
}

}  // namespace flatfig

using namespace flatfig;

HMENU FX_REGISTRE FXMenuDeLaFigure(std::int32_t numeroFigure) {
    return appelGarde(HMENU{nullptr}, [&]() -> HMENU {
        // The handle is only lent: the figure still owns it, and it dies with the next
        // detruitMenuFigure.
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        return f != nullptr ? f->fenetre.menuFigure.get() : nullptr;
    });
}

void FX_REGISTRE FXmiseAjourMenus(std::int32_t numeroFigure, std::uint8_t* etat) {
    appelGarde([&] { remplitEnregistrementHote(figureDeNumero(numeroFigure), etat, remplitEtatMenusHote); });
}

void FX_REGISTRE FXmiseAjourBoutons(std::int32_t numeroFigure, std::uint8_t* etat) {
    appelGarde([&] { remplitEnregistrementHote(figureDeNumero(numeroFigure), etat, remplitEtatBoutonsHote); });
}
