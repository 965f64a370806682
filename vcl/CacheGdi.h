#pragma once
// Pens and brushes kept while one paint lasts: a figure of a few hundred
// objects asks for the same two or three pens hundreds of times, and making
// and deleting a GDI object per primitive costs more than the drawing. The
// cache owns what it made; emptying it (at the end of every paint) deletes
// all of it, after putting the stock pen and brush back into the context, so
// no object it made is ever deleted while selected.
#include <array>
#include <cstddef>

#include <windows.h>

#include "vcl/Gdi.h"

namespace vcl {

// Selects a pen, brush or font (genre OBJ_PEN...) unless it is the context's
// current one: the platform realizes an object again at every selection, and
// asking which one is current costs far less.
void selectionne(HDC dc, HGDIOBJ objet, DWORD genre);

class CacheGdi {
public:
    // Fixed capacity: past it the cache is emptied and starts again (a paint
    // that uses more distinct pens than this only loses the reuse).
    static constexpr std::size_t capacite = 24;

    CacheGdi() = default;
    ~CacheGdi() { vide(nullptr); }
    CacheGdi(const CacheGdi&) = delete;
    CacheGdi& operator=(const CacheGdi&) = delete;

    // A pen of that platform style (PS_SOLID, PS_DOT, PS_NULL...), width and
    // colour, selected into the context; the cache keeps it.
    void selectionneStylo(HDC dc, int style, int largeur, COLORREF couleur);
    // A brush selected into the context: hachure -1 solid, else the platform's
    // hatch style (HS_HORIZONTAL...).
    void selectionneBrosse(HDC dc, int hachure, COLORREF couleur);
    // The stock pen and brush back into the context (when given), then every
    // object of the cache deleted.
    void vide(HDC dc);
    std::size_t nombreObjets() const { return nombreStylos_ + nombreBrosses_; }

private:
    struct EntreeStylo {
        int style = 0;
        int largeur = 0;
        COLORREF couleur = 0;
        Stylo stylo;
    };
    struct EntreeBrosse {
        int hachure = 0;
        COLORREF couleur = 0;
        Brosse brosse;
    };
    std::array<EntreeStylo, capacite> stylos_{};
    std::size_t nombreStylos_ = 0;
    std::array<EntreeBrosse, capacite> brosses_{};
    std::size_t nombreBrosses_ = 0;
};

}  // namespace vcl
