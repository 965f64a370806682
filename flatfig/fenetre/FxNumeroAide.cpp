/*
 * Opens the help of the current language: the math-writing help through WinHelp, the exported call
 * through HtmlHelp or WinHelp as choixAide decides.
 */
#include "flatfig/fenetre/FxNumeroAide.h"

#include <htmlhelp.h>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/GardeExport.h"

namespace flatfig {

using namespace commun;

// A mismatch with the SDK's value stops the build instead of sending a wrong command at run time.
static_assert(commandeAideHtmlSujet == HH_DISPLAY_TOPIC);

BOOL appelAideEcritureMath(HWND fenetre, std::uint16_t contexte) {
    Chaine255 nom;
    nomAideEcritureMath(langueCourante(), nom);
    return WinHelpA(fenetre, nom.texte().c_str(), HELP_CONTEXT, contexte);
}

}  // namespace flatfig

extern "C" std::intptr_t FX_REGISTRE AppelAideFX32(HWND fenetre, std::uint16_t commande, std::uint16_t donnee) {
    // 0 is what both help systems answer when they fail.
    return commun::appelGarde(0, [&]() -> std::intptr_t {
        const flatfig::ChoixAide choix = flatfig::choixAide(flatfig::langueCourante(), commande, donnee);
        if (choix.aideHtml)
            return reinterpret_cast<std::intptr_t>(HtmlHelpA(fenetre, choix.fichier, choix.commande, choix.donnee));
        // WinHelpA answers a BOOL where HtmlHelpA answers a window handle, so only zero or nonzero
        // means the same on both paths.
        return WinHelpA(fenetre, choix.fichier, choix.commande, choix.donnee);
    });
}
