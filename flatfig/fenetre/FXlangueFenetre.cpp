/*
 * Switches the language at window level: a host's text becomes a language code, which is either
 * sent to the space engine's window or applied here, and both paths leave everything alone for
 * code 0 or without a shared record.
 */
#include "flatfig/fenetre/FXlangueFenetre.h"

#include "commun/Messages.h"
#include "commun/GardeExport.h"
#include "commun/InterfaceUtilisateur.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXlangue.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXfenMer.h"

namespace flatfig {

using namespace commun;

void appliqueLangueFenetre(TcodeLangue langue) {
    if (tablePartagee() == nullptr || langue == 0) return;
    // Menu captions are fixed when a menu is built, so the old menus must go before the switch;
    // construitMenuFigure makes them anew when next needed.
    detruitTousLesMenus();
    fermeFenetreAnnexe();
    appliqueLangue(langue);
}

void changeLangueDemandee(TcodeLangue langue) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage == nullptr || langue == 0 || langue == partage->langue) return;
    // A handle left behind by a space engine that is gone would swallow the
    // change: apply it here then.
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    if (ui != nullptr && partage->fenetreMereEspace != nullptr && ui->fenetreExiste(partage->fenetreMereEspace)) {
        ui->envoieMessage(partage->fenetreMereEspace, messageAppliqueLangue, 0, langue);
        return;
    }
    appliqueLangueFenetre(langue);
}

}  // namespace flatfig

using namespace flatfig;

extern "C" void FX_REGISTRE FXappliqueLangue(TcodeLangue langue) {
    appelGarde([&] { appliqueLangueFenetre(langue); });
}

extern "C" void FX_STDCALL FXVXChangeLangue(const char* codeTexte) {
    appelGarde([&] { changeLangueDemandee(codeDeLangue(codeTexte)); });
}
