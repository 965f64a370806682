#pragma once
// Pictures of a figure leaving the library: the picture slot of the shared
// record (filled with a bitmap of the copy area, then consumed by one export
// that saves, copies or prints it and empties it), the copy modes, metafile
// pictures painted at paper scale, and saving by extension. The arithmetic
// of the copy area and of picture sizes is the model's (FXecran.h).
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "commun/ConventionAppel.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

// The copy modes of copieImageFigure.
enum TmodeCopie : std::int32_t {
    copieAjustee = 1,       // a bitmap scaled to the copy width in millimetres
    copieMetaCouleur = 2,   // an enhanced metafile in colour
    copieMetaNoirBlanc = 3, // an enhanced metafile, every object in colour 1
    copieEcran = 4,         // a bitmap at screen size
};

// The copy area of the figure into the shared record; the one-shot copy-zone
// object is cleared. False when the area is empty.
bool calculeCadreCopie(TfigureFlatfig& f);
// The figure's back buffer, painted first when the figure has none yet (a
// figure never painted by its host) and selected into no context, so that a
// copy can select it; null without a drawing block.
HBITMAP tamponPret(TfigureFlatfig& f);
// The copy command: the figure's picture on the clipboard in that mode; false
// when nothing was put there.
bool copieImageFigure(TfigureFlatfig& f, std::int32_t mode);
// The print command's picture: the copy area and its width in millimetres
// into the shared record, the slot filled from the back buffer; the host,
// told by its notice, then prints it.
void remplitImageImpression(TfigureFlatfig& f);
// Saves a picture of the copy area by the name's extension: ".JPG" (quality
// 100) or ".EMF" in any case; false for another extension (nothing written)
// and when the file could not be written.
bool enregistreImageFigure(TfigureFlatfig& f, std::string_view nomFichier);

// Stop step: the picture waiting in the shared record's slot and the kept
// printer choice freed.
void arreteFXimages();

}  // namespace flatfig

extern "C" {
// Register convention, for the space library and same-tool hosts; the slot
// is the shared record's picture. Each consuming export empties the slot.
// The waiting picture saved as a JPEG file at quality 100; false for an empty
// slot or when the file was not written.
bool FX_REGISTRE enregistreImageJpegFigureFlatvol(const char* nomFichier);
// The slot refilled: with a copy-size bitmap of the graphic's copy area when
// one is given, else emptied.
void FX_REGISTRE remplitBitmapImpressionCopie(HBITMAP graphique);
// The waiting picture on the clipboard: stretched to the copy width in
// millimetres at 96 dots per inch, or unchanged.
void FX_REGISTRE copieAjusteeBitmapFigureFlatvol();
void FX_REGISTRE copieBitmapFigureFlatvol();
// The waiting picture printed on one page of the current printer.
void FX_REGISTRE imprimeFigureFlatvol();
// The current printer's printable page size in millimetres into the shared record.
void FX_REGISTRE FXmetAjourPrinter();
// Whether a printer can be had.
bool FX_REGISTRE impressionPossible();
// Saves a picture of the figure by the name's extension; false for a number
// of no figure, another extension, or a file not written.
bool FX_REGISTRE FXenregistreImageFigure(std::int16_t numeroFigure, const char* nomFichier);
}
