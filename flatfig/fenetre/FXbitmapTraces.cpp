/*
 * Owns the off-screen bitmap that a figure's traces are stamped into, from the GDI calls that make
 * it to those that free it. refaitBitmap replaces the block's bitmap, and contexteTraces answers
 * null while there is no block or no bitmap.
 */
#include "flatfig/fenetre/FXbitmapTraces.h"

#include <algorithm>

namespace flatfig {

namespace {

// Gives back the bitmap and its context.
void fermeBitmap(TbitmapTraces& b) {
    if (b.dc != nullptr) {
        // GDI does not delete a bitmap still selected into a context, so the former object goes
        // back in first.
        if (b.ancienObjet != nullptr) SelectObject(b.dc, b.ancienObjet);
        DeleteDC(b.dc);
    }
    if (b.bitmap != nullptr) DeleteObject(b.bitmap);
    b.dc = nullptr;
    b.bitmap = nullptr;
    b.ancienObjet = nullptr;
}

// A screen-compatible bitmap of the figure's drawing size in a new memory context.
void ouvreBitmap(TbitmapTraces& b, const TfigureFlatfig& f) {
    b.largeur = f.largeurDessin;
    b.hauteur = f.hauteurDessin;
    HDC ecran = GetDC(nullptr);
    b.dc = CreateCompatibleDC(ecran);
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // would give another one.
    b.bitmap = CreateCompatibleBitmap(ecran, std::max(b.largeur, 1), std::max(b.hauteur, 1));
    ReleaseDC(nullptr, ecran);
    if (b.dc != nullptr && b.bitmap != nullptr) b.ancienObjet = SelectObject(b.dc, b.bitmap);
}

void libereBitmapTraces(TbitmapTraces* b) { delete b; }

}  // namespace

TbitmapTraces::~TbitmapTraces() { fermeBitmap(*this); }

HDC contexteTraces(const TfigureFlatfig& f) {
    const TblocTraces* b = f.fenetre.blocTraces.get();
    return b != nullptr && b->bitmap != nullptr ? b->bitmap->dc : nullptr;
}

void refaitBitmap(TblocTraces& bloc, const TfigureFlatfig& f) {
    bloc.bitmap = PossessionFenetre<TbitmapTraces>(new TbitmapTraces, {libereBitmapTraces});
    ouvreBitmap(*bloc.bitmap, f);
}

}  // namespace flatfig
