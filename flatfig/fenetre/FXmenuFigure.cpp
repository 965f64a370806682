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

namespace flatfig {

using namespace commun;

namespace {

void detruitMenuWin32(HMENU menu) { DestroyMenu(menu); }

std::string libelle(const TentreePlanMenu& e) {
    if (!e.titre.empty()) return e.titre;
    Chaine255 texte;
    phraseDeNumero(static_cast<TnumeroPhrase>(e.code), texte);
    return std::string(texte.vue());
}

// Fills `menu` with the plan's entries of that level from i on; answers the
// index after them.
std::size_t remplit(const std::vector<TentreePlanMenu>& plan, std::size_t i, std::uint8_t niveau,
                    vcl::MenuSurgissant& menu) {
    while (i < plan.size() && plan[i].niveau == niveau) {
        const TentreePlanMenu& e = plan[i++];
        switch (e.genre) {
            case TgenreEntreeMenu::separateur: menu.ajouteSeparateur(); break;
            case TgenreEntreeMenu::commande: menu.ajouteCommande(static_cast<UINT>(e.code), libelle(e)); break;
            case TgenreEntreeMenu::sousMenu: {
                vcl::MenuSurgissant sousMenu;
                i = remplit(plan, i, static_cast<std::uint8_t>(niveau + 1), sousMenu);
                menu.ajouteSousMenu(std::move(sousMenu), static_cast<UINT>(e.code), libelle(e));
                break;
            }
        }
    }
    return i;
}

// Every entry of the tree, submenus included, set for the figure's modes.
void appliqueEtat(HMENU menu, const TensembleCommandes& permises, const TetatMenus& etat) {
    const int nombre = GetMenuItemCount(menu);
    for (int p = 0; p < nombre; ++p) {
        vcl::EntreeLue e;
        if (!vcl::litEntreeMenu(menu, p, e) || e.separateur) continue;
        UINT drapeaux = MFS_ENABLED | MFS_UNCHECKED;
        if (e.id < permises.size()) {
            if (permises.test(e.id) && etat.grisees.test(e.id)) drapeaux |= MFS_GRAYED;
            if (etat.cochees.test(e.id)) drapeaux |= MFS_CHECKED;
        }
        vcl::fixeEtatEntreeMenu(menu, p, drapeaux);
        if (e.sousMenu != nullptr) appliqueEtat(e.sousMenu, permises, etat);
    }
}

}  // namespace

bool construitMenuFigure(TfigureFlatfig& f) {
    if (f.fenetre.menuFigure) return true;
    const std::vector<TentreePlanMenu> plan = planMenu(f.commandesAutorisees, prototypesDuMenu(f));
    if (plan.empty()) return false;
    vcl::MenuSurgissant racine;
    if (racine.handle() == nullptr) return false;
    remplit(plan, 0, 0, racine);
    f.fenetre.menuFigure = PmenuFenetre(racine.libere(), {detruitMenuWin32});
    return true;
}

void miseAJourMenuFigure(TfigureFlatfig& f) {
    if (f.fenetre.menuFigure) appliqueEtat(f.fenetre.menuFigure.get(), f.commandesAutorisees, etatMenusFigure(f));
    if (figureAutonome(f))
        if (HWND fenetre = fenetreFigure(f); fenetre != nullptr) PostMessageA(fenetre, messageMenuFigureChange, 0, 0);
}

void detruitMenuFigure(TfigureFlatfig& f) { f.fenetre.menuFigure.reset(); }

void detruitTousLesMenus() {
    for (int n = 1; n <= nombreMaxFigures; ++n)
        if (TfigureFlatfig* f = tableDesFigures[static_cast<std::size_t>(n)].get()) detruitMenuFigure(*f);
}

}  // namespace flatfig

using namespace flatfig;

HMENU FX_REGISTRE FXMenuDeLaFigure(std::int32_t numeroFigure) {
    return appelGarde(HMENU{nullptr}, [&]() -> HMENU {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        return f != nullptr ? f->fenetre.menuFigure.get() : nullptr;
    });
}

namespace {

// The host's record read, filled for the figure and written back: only the
// bytes of its layout change.
template <class Record>
void remplitPourHote(std::int32_t numeroFigure, std::uint8_t* etat, void (*remplit)(const TfigureFlatfig&, Record&)) {
    appelGarde([&] {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || etat == nullptr) return;
        Record record;
        std::memcpy(record.data(), etat, record.size());
        remplit(*f, record);
        std::memcpy(etat, record.data(), record.size());
    });
}

}  // namespace

void FX_REGISTRE FXmiseAjourMenus(std::int32_t numeroFigure, std::uint8_t* etat) {
    remplitPourHote<TetatMenusHote>(numeroFigure, etat, remplitEtatMenusHote);
}

void FX_REGISTRE FXmiseAjourBoutons(std::int32_t numeroFigure, std::uint8_t* etat) {
    remplitPourHote<TetatBoutonsHote>(numeroFigure, etat, remplitEtatBoutonsHote);
}
