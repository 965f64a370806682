#pragma once
// The host's figures: made with their form in the first free slot, made
// anew behind their form, destroyed with it, fitted to the host window, and
// given a background colour; and the options text a host gives at creation
// ("Nom=" the figure's title, "BitMap=" its background picture).
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The title and the background picture file an options text names: the text
// after "Nom=" up to the first ",", "/" or ";" (empty without the clause),
// and after "BitMap=" up to the first ";".
std::string nomDesOptions(std::string_view options);
std::string imageDesOptions(std::string_view options);
// The figure's title: the name of the options (its first 80 characters), or
// "Figure-Volfig" with the number sign and the number, followed by " : ".
std::string titreFigure(std::string_view options, std::int32_t numero);

// The picture file becomes the figure's background picture and its name
// the picture's name: true. A file that cannot be loaded leaves both as they
// were and is told in a box ("Chargement impossible", a ":" when asked, then
// the name): false.
bool chargeImageFond(TfigureVolfig& f, const std::string& nom, bool deuxPoints = false);

// Applies the options kept in figure n's form: its title, its background
// picture (a picture that cannot be loaded is told in a box and leaves none),
// and the shared version marker back to its default.
void appliqueOptionsFenetre(std::int32_t numero);

}  // namespace volfig

extern "C" {
// A figure in the host window, with its hidden form, loaded from the file or
// made from the figure text (both zero-ended, null for none): its number, 0
// when no slot is free.
std::int16_t FX_STDCALL VXCreeFigEtRenvoieNumero(HWND hote, const char* nomFichier, const char* texte,
                                                 const char* options);
// Makes figure n anew behind the form VXCreeFigEtRenvoieNumero gave it; the
// former figure is destroyed first. Nothing for a slot without form.
void FX_STDCALL VXCreeFig(std::int16_t numeroFigure, const char* nomFichier, const char* texte, const char* options);
// Destroys figure n and its form. A slot of 1..64 without form shows
// the number in a box headed "figure already destroyed", and nothing else
// happens.
void FX_STDCALL VXDetruitFigure(std::int16_t numeroFigure);
// Fits figure n to its host window after a move or a resize.
void FX_STDCALL VXSize(std::int16_t numeroFigure, std::int32_t inutilise);
// The background colour of figure n, the nearest its form can show.
void FX_STDCALL VXChangeCouleurFondFigure(std::int16_t numeroFigure, COLORREF couleur);
}
