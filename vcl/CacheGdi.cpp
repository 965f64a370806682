#include "vcl/CacheGdi.h"

namespace vcl {

void selectionne(HDC dc, HGDIOBJ objet, DWORD genre) {
    if (GetCurrentObject(dc, genre) != objet) SelectObject(dc, objet);
}

void CacheGdi::selectionneStylo(HDC dc, int style, int largeur, COLORREF couleur) {
    for (std::size_t i = 0; i < nombreStylos_; ++i) {
        const EntreeStylo& e = stylos_[i];
        if (e.style == style && e.largeur == largeur && e.couleur == couleur) {
            selectionne(dc, e.stylo.get(), OBJ_PEN);
            return;
        }
    }
    if (nombreStylos_ == capacite) vide(dc);
    EntreeStylo& e = stylos_[nombreStylos_];
    e.stylo = Stylo(CreatePen(style, largeur, couleur));
    if (!e.stylo) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        return;
    }
    e.style = style;
    e.largeur = largeur;
    e.couleur = couleur;
    ++nombreStylos_;
    SelectObject(dc, e.stylo.get());
}

void CacheGdi::selectionneBrosse(HDC dc, int hachure, COLORREF couleur) {
    for (std::size_t i = 0; i < nombreBrosses_; ++i) {
        const EntreeBrosse& e = brosses_[i];
        if (e.hachure == hachure && e.couleur == couleur) {
            selectionne(dc, e.brosse.get(), OBJ_BRUSH);
            return;
        }
    }
    if (nombreBrosses_ == capacite) vide(dc);
    EntreeBrosse& e = brosses_[nombreBrosses_];
    e.brosse = Brosse(hachure < 0 ? CreateSolidBrush(couleur) : CreateHatchBrush(hachure, couleur));
    if (!e.brosse) {
        SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
        return;
    }
    e.hachure = hachure;
    e.couleur = couleur;
    ++nombreBrosses_;
    SelectObject(dc, e.brosse.get());
}

void CacheGdi::vide(HDC dc) {
    if (dc != nullptr) {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    }
    for (std::size_t i = 0; i < nombreStylos_; ++i) stylos_[i].stylo.libere();
    for (std::size_t i = 0; i < nombreBrosses_; ++i) brosses_[i].brosse.libere();
    nombreStylos_ = 0;
    nombreBrosses_ = 0;
}

}  // namespace vcl
