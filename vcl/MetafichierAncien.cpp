/*
 * Records a drawing into a memory metafile, wraps it in a METAFILEPICT block and offers that to
 * the clipboard. Ownership decides the clean-up: until the clipboard accepts the block, each
 * failure must free what was made so far.
 */
#include "vcl/MetafichierAncien.h"

namespace vcl {

namespace {

constexpr LONG centiemesDeMillimetreParPixel = 27;

}  // namespace

bool metafichierAncienAuPressePapiers(HWND proprietaire, int largeur, int hauteur,
                                      const std::function<void(HDC)>& dessine) {
    const HDC dc = CreateMetaFileA(nullptr);
    if (dc == nullptr) return false;
    // The mapping mode comes first, since the window extent is ignored in the fixed-scale modes.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, largeur, hauteur, nullptr);
    dessine(dc);
    const HMETAFILE metafichier = CloseMetaFile(dc);
    if (metafichier == nullptr) return false;
    const HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, sizeof(METAFILEPICT));
    if (bloc == nullptr) {
        DeleteMetaFile(metafichier);
        return false;
    }
    auto* image = static_cast<METAFILEPICT*>(GlobalLock(bloc));
    if (image == nullptr) {
        GlobalFree(bloc);
        DeleteMetaFile(metafichier);
        return false;
    }
    image->mm = MM_ANISOTROPIC;
    // 100 pixels give 2700 hundredths, or 27 mm.
    image->xExt = largeur * centiemesDeMillimetreParPixel;
    image->yExt = hauteur * centiemesDeMillimetreParPixel;
    image->hMF = metafichier;
    GlobalUnlock(bloc);
    bool pris = false;
    if (OpenClipboard(proprietaire) != FALSE) {
        EmptyClipboard();
        pris = SetClipboardData(CF_METAFILEPICT, bloc) != nullptr;
        CloseClipboard();
    }
    // Freeing the block does not delete the metafile it names, so both are released. Once
    // accepted, both belong to the system.
    if (!pris) {
        GlobalFree(bloc);
        DeleteMetaFile(metafichier);
    }
    return pris;
}

}  // namespace vcl
