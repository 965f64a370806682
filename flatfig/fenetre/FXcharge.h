#pragma once
// Making a figure record in a slot, loading a figure file into it (with the
// same-named ".jpg" background), figures that live in a window owned by the
// caller, the background picture of a figure, and a figure drawn from a text
// alone.
#include "commun/NomsFichiers.h"
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "commun/Messages.h"

namespace flatfig {

using namespace commun;

// Result of chargeFigure when the file cannot be read (missing, unreadable or
// longer than 65,536 characters).
inline constexpr std::uint16_t resultatFichierIllisible = 2000;



// The size given, each side at least the default one, the empty figure and a
// new empty drawing block; the record keeps its number and windows.
void prepareFigureVierge(TfigureFlatfig& f, TtailleDessin taille = {});
// Loads the file (an empty name: the template text of new figures, if any)
// into the figure, read at the drawing size given where it is larger than
// the default one (the one its window will give it, so that the settings
// bounded by the drawing read back as they were written in such a window,
// and nothing cut by a window smaller than a new figure): 0,
// resultatFichierIllisible, or the failing line of the text. A text that
// fails shows no box, leaves the figure empty at the default size with the
// text in texteRefuse, and posts messageFichierRefuse to the drawing window.
std::uint16_t chargeFigure(TfigureFlatfig& f, const Chaine255& nomFichier, TtailleDessin taille = {});
// A new figure in slot n drawing into the window (the slot filled before the
// load), loaded from the file at the drawing size the host window will give
// it, or the default one where that is larger; its deferred lines, if any,
// handed to the mother window. Null when the host destroyed the figure from
// a box of the load.
TfigureFlatfig* creeFigureDansFenetre(HWND fenetre, HWND hote, const Chaine255& nomFichier, std::int32_t n);
// Posts the figure's deferred lines to the mother window, for this figure
// alone (its serial with them).
void demandeLignesDifferees(const TfigureFlatfig& f);


// Reads f.imageFond into the figure's background bitmap, which replaces the
// old one. On failure the old one stays, the name is emptied and a box shows "Chargement impossible"
// (followed by ":" when asked), a line break and the file name, under
// "Erreur"; false then. An empty name only frees the bitmap.
bool chargeImageFond(TfigureFlatfig& f, bool deuxPoints);
void libereImageFond(TfigureFlatfig& f);
// The bitmap handed to a figure's window part with this layer's deleter.
PbitmapFenetre possedeBitmap(HBITMAP bitmap);

// Largest side of the picture drawn from a text: a printer page at 600 dots
// per inch, either way up (A4 is 4,961 x 7,016, Letter 5,100 x 6,600), and
// any screen. A larger size is cut to it, side by side: the back buffer of
// 32,767 x 32,767 pixels asked for would take 4 GB and many seconds.
inline constexpr int coteMaxImageTexte = 7200;

// Runs the text in a temporary record of that size (each side taken as an
// unsigned 16-bit value, then cut to coteMaxImageTexte) and, when it
// installs, copies its picture into the device context at x, y. No slot is used.
void dessineFigureEnTexte(HDC dc, int x, int y, const char* texte, int largeur, int hauteur);

}  // namespace flatfig

extern "C" {
// A figure in the caller's window (no form, no host notices), loaded from
// the file (may be null) on the given background colour: its number, 0 when
// all 64 slots are used. Register convention.
std::int32_t FX_REGISTRE creeFigureFXPourFenetreExterne(HWND fenetre, const char* nomFichier, COLORREF couleur);
}
