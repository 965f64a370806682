#pragma once
// Pictures of a space figure leaving the library: copies to the clipboard
// as a bitmap, as a bitmap scaled to a width in millimetres or as an
// enhanced metafile painted vector by vector at that width, and files
// saved as JPEG or enhanced metafile. The area is the whole drawing area,
// or the inside of the double frame when the figure shows one. Bitmaps go
// through the plane library's picture slot, shared by both engines.
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "commun/ConventionAppel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The kinds of copieImageFigure; any other kind copies a metafile.
inline constexpr int copieBitmapAjustee = 1;
inline constexpr int copieBitmapEcran = 4;

// The width in millimetres a copy of an export area that many pixels wide
// is given: the reference length when it is the picture's width, else the
// width that gives the unit Uxyz the reference length (rounded); 0 when the
// figure has no scale yet.
double largeurCopieMillimetres(const TfigureVolfig& f, std::int32_t largeurExport);
// The figure's picture on the clipboard; nothing is reported.
void copieImageFigure(TfigureVolfig& f, int genre);
// The enhanced-metafile copy at the shared copy width (its objects all
// black with copy type 3); false when nothing was put on the clipboard.
bool copieMetafile(TfigureVolfig& f);
// The export area saved as an enhanced metafile file of window pixels,
// referenced to the figure's window; false when not written.
bool enregistreEMF(TfigureVolfig& f, const std::string& nomFichier);
// Saved by the last four characters of the name in any case: ".JPG" (a
// JPEG of quality 100) or ".EMF"; false, nothing written, for another
// ending, and when the file was not written.
bool enregistreImageFigure(TfigureVolfig& f, std::string_view nomFichier);

}  // namespace volfig

extern "C" {
// Register convention: the figure number in the first register, the
// zero-ended file name in the second.
bool FX_REGISTRE VXenregistreImageFigure(std::int16_t numeroFigure, const char* nomFichier);
// The figure's picture on the clipboard as a bitmap of the export area.
void FX_STDCALL VXCopierDessin(std::int16_t numeroFigure);
// The figure's picture on the clipboard as a bitmap stretched to the
// width in millimetres, which becomes the figure's reference as the
// picture's width.
void FX_STDCALL VXCopierDessinAjuste(std::int16_t numeroFigure, std::int16_t largeur);
}
