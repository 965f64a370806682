/*
 * Measures device scales and frames for enhanced metafiles, and writes a finished metafile to
 * disk.
 */
#include "vcl/Metafichier.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

LONG arrondi(double v) { return static_cast<LONG>(std::lrint(v)); }

}  // namespace

double pixelsParMillimetreSansReference(const RECT& cadre) {
    // An empty metafile is recorded only to read its header. After ferme() the handle belongs to
    // this function, which deletes it below.
    Metafichier essai(nullptr, cadre);
    const HENHMETAFILE m = essai.ferme();
    if (m == nullptr) return 0;
    ENHMETAHEADER entete{};
    double facteur = 0;
    if (GetEnhMetaFileHeader(m, sizeof entete, &entete) != 0 && entete.szlMillimeters.cx > 0)
        facteur = static_cast<double>(entete.szlDevice.cx) / entete.szlMillimeters.cx;
    DeleteEnhMetaFile(m);
    return facteur;
}

RECT cadreEnCentiemes(HDC reference, int largeur, int hauteur) {
    HDC dc = reference != nullptr ? reference : GetDC(nullptr);
    // Millimetres per pixel: 480 mm over 1920 pixels gives 0.25, so a width of 100 pixels becomes
    // 2500 hundredths.
    const double mmX = static_cast<double>(GetDeviceCaps(dc, HORZSIZE)) / std::max(1, GetDeviceCaps(dc, HORZRES));
    const double mmY = static_cast<double>(GetDeviceCaps(dc, VERTSIZE)) / std::max(1, GetDeviceCaps(dc, VERTRES));
    if (reference == nullptr) ReleaseDC(nullptr, dc);
    return RECT{0, 0, arrondi(largeur * mmX * 100), arrondi(hauteur * mmY * 100)};
}

bool enregistreMetafichierSous(HENHMETAFILE metafichier, const std::string& nomFichier) {
    if (metafichier == nullptr) return false;
    const HENHMETAFILE fichier = CopyEnhMetaFileA(metafichier, nomFichier.c_str());
    if (fichier == nullptr) return false;
    // Deleting the handle of a disk metafile frees the handle only; the file stays.
    DeleteEnhMetaFile(fichier);
    return true;
}

}  // namespace vcl
