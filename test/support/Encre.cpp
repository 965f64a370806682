/*
 * Measures the ink of a text on a private memory context, and copies a painted window through an
 * intermediate picture that is read again until it settles. Only then is the caller's context
 * written, so the repeated reads never show in it.
 */
#include "test/support/Encre.h"

#include <gtest/gtest.h>

#include "test/support/ImageLue.h"
#include "test/support/LectureStable.h"

namespace tests {

SIZE encreTexte(HFONT police, const std::string& texte) {
    // The width grows by 40 pixels a character around a margin of 20 on each side: three
    // characters give 160 x 120. Ink beyond that would be cut and the size come out too small.
    const vcl::ContexteMemoire m(40 + 40 * static_cast<int>(texte.size()), 120);
    const vcl::Selection s(m.dc(), police);
    SetTextColor(m.dc(), RGB(0, 0, 0));
    SetBkMode(m.dc(), TRANSPARENT);
    TextOutA(m.dc(), 20, 20, texte.c_str(), static_cast<int>(texte.size()));
    return taille(encre(m));
}

void copieFenetrePeinte(HWND fenetre, const vcl::ContexteMemoire& copie, PartieFenetre partie) {
    const bool entiere = partie == PartieFenetre::entiere;
    RedrawWindow(fenetre, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | (entiere ? RDW_FRAME : 0));
    ImageLue lue(copie.largeur(), copie.hauteur());
    const bool stable = litQuandStable(
        lue,
        [&](HDC cible) {
            const HDC dc = entiere ? GetWindowDC(fenetre) : GetDC(fenetre);
            BitBlt(cible, 0, 0, copie.largeur(), copie.hauteur(), dc, 0, 0, SRCCOPY);
            ReleaseDC(fenetre, dc);
        },
        {}, Boucle::peintures);
    // This failure doesn't end the function: the last picture read still goes to the caller.
    if (!stable)
        ADD_FAILURE() << "the " << nomFenetre(fenetre) << " did not hold still within " << delaiImageStableMs / 1000
                      << " s: two copies in a row differ";
    BitBlt(copie.dc(), 0, 0, copie.largeur(), copie.hauteur(), lue.dc(), 0, 0, SRCCOPY);
    // GDI may batch the copy; flushing completes it before the bits are read directly.
    GdiFlush();
}

}  // namespace tests
