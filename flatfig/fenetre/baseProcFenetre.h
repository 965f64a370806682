#pragma once
// The base procedures that work on windows, menus and device contexts: the
// window-layer half of baseProc (commun/baseProc.h holds the rest).
// Also the two file-dialog exports offered to hosts.
#include <windows.h>

#include "vcl/FormeFigure.h"
#include "vcl/Menu.h"

namespace flatfig {

// ------------------------------------------------------------------ menus

// Items found by caption: the stand-in's search, shared with the space library.
using vcl::chercheSousMenu;
using vcl::indexArticleMenu;
using vcl::longueurMaxLegendeMenu;

// ------------------------------------------------ window and drawing wrappers

void deplaceVers(HDC dc, int x, int y);
void fixeEtendueFenetre(HDC dc, int cx, int cy);
void fixeOrigineFenetre(HDC dc, int x, int y);
void clientVersEcran(HWND fenetre, POINT& point);
void ecranVersClient(HWND fenetre, POINT& point);
bool positionCurseur(POINT& point);
// Hides the form's window and, when it is a child, makes it top-level again.
void cacheEtDetacheFiche(HWND fiche);
// The top-level window that holds a window (the figure form's, vcl/FormeFigure.h).
using vcl::fenetreRacine;

}  // namespace flatfig

// Exports for hosts (stdcall, zero-ended texts).
// Shows the open-file dialog with the filter ("Texts|*.txt|All|*.*") and
// reads the chosen file into the buffer (at least 65535 bytes); answers the
// length read, 0 when cancelled, missing, too long, the buffer is null or the engine fails.
extern "C" int __stdcall LitFichierEtRenvoieTexte(const char* filtre, char* tampon);
// Shows the open-file dialog and copies the chosen file's full name into the
// buffer (at least MAX_PATH bytes); answers its length, 0 when nothing was
// chosen, the buffer is null or the engine fails.
extern "C" int __stdcall RenvoieNomFichier(const char* dossierInitial, const char* filtre,
                                           char* tampon);
