#pragma once
// The picture layer: a picture file read into a bitmap of its own size, and a
// bitmap written to a file. JPEG files are decoded and encoded with libjpeg;
// any other file is handed to the system's bitmap loader (BMP).
#include <string>

#include "vcl/Gdi.h"

namespace vcl {

// The picture of the file as a 24-bit bitmap of its width and height; an
// empty owner when the file is missing or not a picture these readers know.
Bitmap chargeImage(const std::string& nomFichier);

// The bitmap's pixels written as a JPEG file of that quality (0..100); false
// when the bitmap cannot be read or the file not written (nothing is left
// at the name then).
bool enregistreJpeg(HBITMAP image, const std::string& nomFichier, int qualite);

// The bitmap written as a BMP file under a name the system makes unique in
// the user's temporary folder, read back from it as a device-independent
// bitmap, and the file deleted: the copy a printer driver takes whatever
// the bitmap's origin. Empty when a step fails (the file is deleted then too).
Bitmap copieIndependanteParFichier(HBITMAP image);

}  // namespace vcl
