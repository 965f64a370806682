#pragma once
// A drawing copied to the clipboard as an old-style metafile picture
// (CF_METAFILEPICT): drawn into a memory metafile with anisotropic mapping
// over the logical extent given, and described to readers in hundredths of
// a millimetre, 27 to the pixel.
#include <windows.h>

#include <functional>

namespace vcl {

// False when the metafile could not be made or the clipboard refused it;
// the clipboard is left as it was then only when it could not be opened.
bool metafichierAncienAuPressePapiers(HWND proprietaire, int largeur, int hauteur,
                                      const std::function<void(HDC)>& dessine);

}  // namespace vcl
