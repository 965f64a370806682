#pragma once
// A space figure record brought to life: its first set-up, the loading of a
// figure file (or of the template text of new space figures) into it, its
// creation in a numbered slot for a window, and the figures made for a
// window of the caller's own (no host window, no form).
#include <windows.h>

#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"
#include "volfig/fenetre/VXtailleFenetre.h"

namespace volfig {

// chargeFigure's answer for a file that cannot be read: missing, unreadable,
// or of 65,536 characters or more.
inline constexpr std::uint16_t resultatFichierIllisible = 2000;
// The longest figure file read, in characters, and the buffer it is read into.
inline constexpr int longueurMaxFichierFigure = 65535;

// First set-up of a freshly allocated record: the empty space figure at the
// default size, or at the size given where it is larger; its window handles
// and number are left alone.
void prepareFigureVierge(TfigureVolfig& f, std::optional<TtailleDessin> taille = std::nullopt);

// Loads the file into the record (an empty name: the template text of new
// space figures, for a record without host window): 0, resultatFichierIllisible,
// or the first failing line. A file whose text fails leaves the empty figure
// with its load-failed flag set and no file title or path, so that no later
// save writes over the user's file, keeps the text read for the figure-text
// editor, posts 0x7F0 to the window the figure draws into, and shows no box.
// A file not read leaves the empty figure under the file's title, posts
// nothing, and keeps the path only when no such file exists (a file too long
// or unreadable is the user's and keeps no path). The window requests of the
// text stay recorded: the creating caller carries them out once the figure's
// windows are set, so that nothing of the figure lands on a host's window.
// The text is read at the drawing size given where it is larger than the
// default one (the one the figure's window will give it, so that the settings
// bounded by the drawing read back as they were written in such a window,
// and nothing is cut by a window smaller than a new figure), else at the
// default size; a text that fails leaves the empty figure at that size.
std::uint16_t chargeFigure(TfigureVolfig& f, const commun::Chaine255& nomFichier,
                           std::optional<TtailleDessin> taille = std::nullopt);

// Files a new record in slot n drawing into the window, loads the file into
// it at the drawing size the host window will give it (at least the default
// one) and asks the mother window for its deferred lines, if any. The
// window is kept busy meanwhile. Null when the host took the figure away
// from a box of the load (its slot then holds what the host left there).
TfigureVolfig* creeFigurePourFenetre(HWND fenetre, HWND hote, const commun::Chaine255& nomFichier,
                                     std::int32_t numero);

// The first empty slot of the table of figures; 0 when all 64 are taken.
std::int32_t premiereFigureLibre();

}  // namespace volfig

extern "C" {
// A figure for a window of the caller's own (no host window, no form, no
// host notices), loaded from the zero-ended file name (null: none) on that
// background colour: its number, 0 when all 64 slots are taken (nothing
// made then). Register convention.
std::int32_t FX_REGISTRE creeFigureVXPourFenetreExterne(HWND fenetre, const char* nomFichier, COLORREF couleur);
}
