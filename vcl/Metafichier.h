#pragma once
// Enhanced metafiles the painters record a figure into: a metafile being
// recorded on a frame in hundredths of a millimetre, the window context a
// file's metafile takes as reference device, the scale of the device a
// metafile without reference is made for, and the metafile saved to a file.
#include <windows.h>

#include <string>
#include <utility>

namespace vcl {

// Recorded on the reference device (the screen when null), deleted with the
// owner unless closed.
class Metafichier {
public:
    Metafichier(HDC reference, const RECT& cadre) : dc_(CreateEnhMetaFileA(reference, nullptr, &cadre, nullptr)) {}
    ~Metafichier() {
        if (dc_ != nullptr) DeleteEnhMetaFile(CloseEnhMetaFile(dc_));
    }
    Metafichier(const Metafichier&) = delete;
    Metafichier& operator=(const Metafichier&) = delete;
    HDC dc() const { return dc_; }
    // The recorded metafile, the caller's to delete; null when none was made.
    HENHMETAFILE ferme() { return dc_ != nullptr ? CloseEnhMetaFile(std::exchange(dc_, nullptr)) : nullptr; }

private:
    HDC dc_;
};

// A window's context, released with the owner.
class ContexteFenetre {
public:
    explicit ContexteFenetre(HWND fenetre) : fenetre_(fenetre), dc_(GetDC(fenetre)) {}
    ~ContexteFenetre() {
        if (dc_ != nullptr) ReleaseDC(fenetre_, dc_);
    }
    ContexteFenetre(const ContexteFenetre&) = delete;
    ContexteFenetre& operator=(const ContexteFenetre&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND fenetre_;
    HDC dc_;
};

// The horizontal pixels per millimetre of the device a metafile of that
// frame made without reference device is recorded for (read from its
// header); 0 when none can be made.
double pixelsParMillimetreSansReference(const RECT& cadre);
// The frame, in hundredths of a millimetre, of a picture of that many
// pixels of the device (the screen when null).
RECT cadreEnCentiemes(HDC reference, int largeur, int hauteur);
// The metafile written to the named file (created or replaced); false when
// it was not written. The handle stays the caller's.
bool enregistreMetafichierSous(HENHMETAFILE metafichier, const std::string& nomFichier);

}  // namespace vcl
