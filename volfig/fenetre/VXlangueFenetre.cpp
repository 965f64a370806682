/*
 * Carries a change of language through the space library and opens the help that goes with the
 * current language. A new language code goes to the plane library if that is loaded, then to the
 * space engine, and the figures' pop-up menus are destroyed so that the next showing rebuilds them
 * with new captions. The menu item functions all find their item by its caption in the current
 * language.
 */
#include "volfig/fenetre/VXlangueFenetre.h"

#include <htmlhelp.h>

#include <string>

#include "commun/GardeExport.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "vcl/Menu.h"

namespace volfig {

namespace {

struct AideLangue {
    commun::TcodeLangue langue;
    const char* fichier;
};

// A language without a line here, such as code 1, falls through to the HTML help file in
// choixAideVX.
constexpr AideLangue aidesLangues[] = {
    {2, "VolfigEN.HLP"},
    {3, "VolfigDE.HLP"},
    {4, "VolfigIT.HLP"},
};

constexpr const char* fichierAideHtml = "volfig.chm";

// The plane library's FXappliqueLangue, reached by name as a host reaches
// it; nothing when the plane library is not loaded.
void appliqueLanguePlane(commun::TcodeLangue langue) {
    // GetModuleHandleA neither loads the library nor adds a reference to it, so there is nothing
    // to release afterwards.
    const HMODULE plane = GetModuleHandleA("flatfig.dll");
    if (plane == nullptr) return;
    using AppliqueLangue = void(FX_REGISTRE*)(std::uint16_t);
    const auto applique =
        reinterpret_cast<AppliqueLangue>(reinterpret_cast<void*>(GetProcAddress(plane, "FXappliqueLangue")));
    if (applique != nullptr) applique(langue);
}

// The item is found by its text, so a menu still holding another language's captions may have no
// match. This is why a language change destroys the menus instead of relabelling them.
void changeArticle(HMENU menu, TnumeroPhrase n, vcl::ChangementArticle changement) {
    commun::Chaine255 legende;
    phraseDeNumero(n, legende);
    vcl::changeArticleParLegende(menu, std::string(legende.vue()).c_str(), changement);
}

}  // namespace

ChoixAideVX choixAideVX(commun::TcodeLangue langue, UINT commande, ULONG_PTR donnee) {
    for (const AideLangue& a : aidesLangues)
        if (a.langue == langue) return {a.fichier, false, commande, donnee};
    return {fichierAideHtml, true, HH_DISPLAY_TOPIC, 0};
}

void appliqueLangueVX(commun::TcodeLangue langue) {
    // Code 0 returns before the menus are touched, so they stay built.
    if (langue == 0) return;
    appliqueLanguePlane(langue);
    appliqueLangueEspace(langue);
    // The captions are those of the new language from the next showing on.
    detruitTousLesMenus();
}

void griseArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::grise); }
void activeArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::active); }
void cocheArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::coche); }
void decocheArticleMenu(HMENU menu, TnumeroPhrase n) { changeArticle(menu, n, vcl::ChangementArticle::decoche); }

void detruitMenuRecursif(HMENU& menu) { vcl::detruitMenuRecursif(menu); }

}  // namespace volfig

extern "C" void FX_REGISTRE VXappliqueLangue(std::uint16_t langue) {
    commun::appelGarde([&] { volfig::appliqueLangueVX(langue); });
}

extern "C" std::intptr_t FX_REGISTRE AppelAideVX32(HWND fenetre, std::uint16_t commande, std::uint16_t donnee) {
    // 0 is what both help systems answer when they fail.
    return commun::appelGarde(0, [&]() -> std::intptr_t {
        const volfig::ChoixAideVX choix = volfig::choixAideVX(volfig::langueCouranteVX(), commande, donnee);
        if (choix.aideHtml)
            return reinterpret_cast<std::intptr_t>(HtmlHelpA(fenetre, choix.fichier, choix.commande, choix.donnee));
        return WinHelpA(fenetre, choix.fichier, choix.commande, choix.donnee);
    });
}
