/*
 * Draws palette cells with GDI. Filling, framing and line helpers each make their own brush or
 * pen, and the shared-cell function picks a picture by index and builds it mostly from them. The
 * text colour set here stays set in the context, and text takes the font the caller selected.
 */
#include "vcl/DessinCellules.h"

#include "commun/baseProc.h"

namespace vcl {

void remplitCellule(HDC dc, const RECT& r, COLORREF couleur) {
    const Brosse b(CreateSolidBrush(couleur));
    FillRect(dc, &r, b.get());
}

void encadreCellule(HDC dc, const RECT& r, COLORREF couleur) {
    const Brosse b(CreateSolidBrush(couleur));
    FrameRect(dc, &r, b.get());
}

void boiteBlanche(HDC dc, const RECT& r, COLORREF contour) {
    remplitCellule(dc, r, blancCellule);
    encadreCellule(dc, r, contour);
}

void traitCellule(HDC dc, int x1, int y1, int x2, int y2, COLORREF couleur, int epaisseur, int style) {
    const Stylo s(CreatePen(style, epaisseur, couleur));
    // Declared after the pen so that it is destroyed first: GDI does not delete a pen still
    // selected.
    const Selection choix(dc, s.get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void texteCellule(HDC dc, int x, int y, std::string_view texte, COLORREF couleur) {
    SetTextColor(dc, couleur);
    TextOutA(dc, x, y, texte.data(), static_cast<int>(texte.size()));
}

void pointillesCellule(HDC dc, int x1, int x2, int y, int epaisseur, COLORREF couleur) {
    // A dot is drawn only if it fits whole before x2: from 0 to 10, size 2 gives dots at 0, 4 and
    // 8, size 4 only one at 0. `epaisseur` must be at least 1, or x would not advance.
    for (int x = x1; x + epaisseur <= x2; x += 2 * epaisseur) remplitCellule(dc, {x, y, x + epaisseur, y + epaisseur}, couleur);
}

namespace {

constexpr COLORREF marine = RGB(0, 0, 128), gris = RGB(128, 128, 128);

void marquePoint(HDC dc, int x, int y, int epaisseur) {
    // LineTo leaves out its end point, hence the 4 for a cross reaching 3 each way.
    traitCellule(dc, x - 3, y - 3, x + 4, y + 4, marine, epaisseur);
    traitCellule(dc, x - 3, y + 3, x + 4, y - 4, marine, epaisseur);
}

}  // namespace

bool dessineCelluleCommune(HDC dc, int i, const RECT& r, std::uint8_t code, COLORREF fleche) {
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    if (i < 0 || i > 46) return false;
    if (i < 36) {
        const COLORREF couleur = commun::couleurDeNumero(code);
        remplitCellule(dc, r, couleur);
        encadreCellule(dc, r, code == 6 ? gris : couleur);
        return true;
    }
    boiteBlanche(dc, r);
    if (i <= 41) {
        if (i <= 38) texteCellule(dc, r.left + 3, r.top + 1, "A", marine);
        // 36 is the "A" alone; 37 and 38 add a mark of width 2 or 4 beside it; 39 to 41 are a
        // centred mark of width 1, 2 or 4.
        static constexpr int epaisseurs[6] = {0, 2, 4, 1, 2, 4};
        if (const int e = epaisseurs[i - 36]; e != 0) marquePoint(dc, i <= 38 ? cx + 6 : cx, cy, e);
        return true;
    }
    if (i == 42) {
        texteCellule(dc, cx - 4, cy - 8, "A", marine);
        const Stylo s(CreatePen(PS_SOLID, 1, fleche));
        const Selection choixStylo(dc, s.get());
        // Arcs run counterclockwise by default: here a quarter turn from the circle's right to its
        // top, where the next two strokes make the arrowhead.
        Arc(dc, cx - 8, cy - 8, cx + 8, cy + 8, cx + 8, cy, cx, cy - 8);
        MoveToEx(dc, cx, cy - 8, nullptr);
        LineTo(dc, cx + 4, cy - 11);
        MoveToEx(dc, cx, cy - 8, nullptr);
        LineTo(dc, cx + 4, cy - 4);
        return true;
    }
    switch (i) {
        case 43: traitCellule(dc, r.left + 3, cy, r.right - 3, cy, marine, 2); break;
        case 44: traitCellule(dc, r.left + 3, cy, r.right - 3, cy, marine, 4); break;
        case 45: pointillesCellule(dc, r.left + 3, r.right - 3, cy - 1, 2, marine); break;
        default: pointillesCellule(dc, r.left + 3, r.right - 3, cy - 2, 4, marine); break;
    }
    return true;
}

Police policeFixe(const char* face, int hauteur, int largeur, int graisse) {
    return Police(CreateFontA(hauteur, largeur, 0, 0, graisse, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, face));
}

}  // namespace vcl
