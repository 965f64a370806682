#pragma once
// Small services other parts of both engines and the hosts call: a text
// written to a file with or without a save dialog, a file chosen to open, a
// menu item found by its caption in the current language and greyed, enabled,
// checked or unchecked, a pop-up menu destroyed with all its submenus, and a
// math-writing text copied to the clipboard as a picture.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// The text's bytes as they are, no line end added. False on any failure; a
// read-only file is also told to the user.
bool enregistreTexte(const char* texte, std::string_view nomFichier);
// The save dialog with a filter of that extension, then an overwrite
// confirmation when the file exists; the name written to, or an empty text
// when nothing was (cancelled, refused, write failure, a name past 255 characters).
std::string enregistreTexteSous(const char* texte, std::string_view nomPropose, std::string_view extension);
// The open dialog in the process's current folder (the file must exist); the
// chosen full name, or an empty text when cancelled or past 255 characters.
std::string nomDuFichierACharger(std::string_view filtre, std::string_view titre);

// The item whose caption is phrase n (with its "&"), in the menu or the
// submenu that holds it; nothing when no menu does.
void griseArticleMenu(HMENU menu, TnumeroPhrase n);
void activeArticleMenu(HMENU menu, TnumeroPhrase n);
void cocheArticleMenu(HMENU menu, TnumeroPhrase n);
void decocheArticleMenu(HMENU menu, TnumeroPhrase n);
// Destroys the menu and every submenu, innermost first, and clears the
// handle; false, and nothing done, when the handle is no menu.
bool detruitMenu(HMENU& menu);

// Texts taller than this are not copied.
inline constexpr int hauteurMaxCopieTexte = 900;
// The metafile picture's extents are in hundredths of a millimetre: 27 per pixel.
inline constexpr int centiemesMmParPixel = 27;
// The math-writing text drawn into a metafile put on the clipboard. False for
// an empty text, a text taller than hauteurMaxCopieTexte (told to the user) or
// a clipboard that cannot be taken.
bool copieDessinTexteVersPressePapiers(const char* texte);

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools (register
// convention, short strings).
extern "C" std::uint8_t FX_REGISTRE FXEnregistreTexte(const char* texte, const FXChaine255* nomFichier);
extern "C" void FX_REGISTRE FXEnregistreTexteSous(const char* texte, const FXChaine255* nomPropose,
                                                  const FXChaine255* extension,
                                                  FX_PILE(FXChaine255* resultat));
extern "C" void FX_REGISTRE NomDuFichierAcharger(const FXChaine255* filtre, const FXChaine255* titre,
                                                 FXChaine255* resultat);
extern "C" std::uint8_t FX_REGISTRE copieDessinTexte(const char* texte);
// For any host (stdcall): when the text holds "<HTML>" after its first
// character, what comes before is the proposed name and only the page from
// "<HTML>" on is written. The buffer (at least 257 bytes) receives the chosen
// name; answers its length, 0 when nothing was written.
extern "C" int __stdcall EnregistreTexteSous(const char* texte, const char* extension, char* tampon);
