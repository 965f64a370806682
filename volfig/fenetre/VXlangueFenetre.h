#pragma once
// The language switch a host asks of the space library, and its help: the
// window-layer half of the space language (volfig/langage/VXlangue.h holds
// the core's).
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "volfig/catalogues/VXphrases.h"

namespace volfig {

// What the help call of a language opens: WinHelp on the language's file
// with the caller's command and data for English, German and Italian, HTML
// Help's default topic of "volfig.chm" for any other language.
struct ChoixAideVX {
    const char* fichier;
    bool aideHtml;
    UINT commande;
    ULONG_PTR donnee;
};
ChoixAideVX choixAideVX(commun::TcodeLangue langue, UINT commande, ULONG_PTR donnee);

// The host's change of language (0 does nothing): the plane library is told
// first (it makes the code the current and the saved language word), then
// the space engine's keyword atoms and templates follow, and their order is
// checked.
void appliqueLangueVX(commun::TcodeLangue langue);

// The item whose caption is phrase n of the current language, found in the
// menu or one of its submenus, greyed, enabled, checked or unchecked by
// position; nothing when no menu holds it.
void griseArticleMenu(HMENU menu, TnumeroPhrase n);
void activeArticleMenu(HMENU menu, TnumeroPhrase n);
void cocheArticleMenu(HMENU menu, TnumeroPhrase n);
void decocheArticleMenu(HMENU menu, TnumeroPhrase n);
// Destroys the menu with every submenu under it and forgets the handle;
// nothing when the handle is not a menu.
void detruitMenuRecursif(HMENU& menu);

}  // namespace volfig

// Exports (register convention).
extern "C" void FX_REGISTRE VXappliqueLangue(std::uint16_t langue);
// Help of the current language; answers what the system's help call answers.
extern "C" std::intptr_t FX_REGISTRE AppelAideVX32(HWND fenetre, std::uint16_t commande, std::uint16_t donnee);
