#pragma once
// The trace bitmap of a figure's trace block (FXempreintes): made at the
// drawing size in a memory context of its own, and given back with it. The
// painter copies it and the trace unit stamps into it; neither makes it.
#include <windows.h>

#include <cstdint>

#include "flatfig/modele/FXtype.h"
#include "flatfig/ecran/FXempreintes.h"

namespace flatfig {

// The trace bitmap of a trace block: selected into its memory context for
// its lifetime, both given back when it is destroyed.
struct TbitmapTraces {
    HBITMAP bitmap = nullptr;          // the stamped traces over the background
    HGDIOBJ ancienObjet = nullptr;     // what the context held before the bitmap
    HDC dc = nullptr;                  // memory context holding the bitmap
    std::int32_t largeur = 0, hauteur = 0;  // the size the bitmap was made for

    TbitmapTraces() = default;
    ~TbitmapTraces();
    TbitmapTraces(const TbitmapTraces&) = delete;
    TbitmapTraces& operator=(const TbitmapTraces&) = delete;
};
// The context of the figure's trace bitmap; null without one.
HDC contexteTraces(const TfigureFlatfig& f);
// A new screen-compatible bitmap of the figure's drawing size in the block,
// in place of the old one (not painted).
void refaitBitmap(TblocTraces& bloc, const TfigureFlatfig& f);

}  // namespace flatfig
