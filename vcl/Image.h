#pragma once
// The picture layer: a picture file read into a bitmap of its own size.
// JPEG files are decoded with libjpeg; any other file is handed to the
// system's bitmap loader (BMP).
#include <string>

#include "vcl/Gdi.h"

namespace vcl {

// The picture of the file as a 24-bit bitmap of its width and height; an
// empty owner when the file is missing or not a picture these readers know.
Bitmap chargeImage(const std::string& nomFichier);

}  // namespace vcl
