#include "vcl/PressePapiers.h"

namespace vcl {

namespace {

// Opens the clipboard, empties it and gives it the handle in that format.
bool donne(UINT format, HANDLE donnee) {
    if (donnee == nullptr || !OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const bool pris = SetClipboardData(format, donnee) != nullptr;
    CloseClipboard();
    return pris;
}

}  // namespace

bool bitmapAuPressePapiers(Bitmap& bitmap) {
    if (!donne(CF_BITMAP, bitmap.get())) return false;
    bitmap.detache();
    return true;
}

bool metafichierAuPressePapiers(HENHMETAFILE& metafichier) {
    if (!donne(CF_ENHMETAFILE, metafichier)) return false;
    metafichier = nullptr;
    return true;
}

}  // namespace vcl
