#pragma once
// The clipboard, opened, emptied and given one picture. The clipboard owns
// what it is given: the caller's owner is emptied once the clipboard took it,
// and keeps it when the clipboard refused it.
#include <windows.h>

#include "vcl/Gdi.h"

namespace vcl {

// Puts the bitmap on the clipboard as CF_BITMAP; false when the clipboard
// could not be opened or refused it.
bool bitmapAuPressePapiers(Bitmap& bitmap);
// Puts the enhanced metafile on the clipboard as CF_ENHMETAFILE; the handle
// is the clipboard's on success, else still the caller's.
bool metafichierAuPressePapiers(HENHMETAFILE& metafichier);

}  // namespace vcl
