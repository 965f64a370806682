#pragma once
// A small top-level window whose client area the caller paints: a caption
// or none, a background colour, at most one push button, placed by its
// client area. The math windows (the expression window, the info tip) are
// made of it.
#include <functional>
#include <string>

#include <windows.h>

#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"

namespace vcl {

class FenetrePeinte : public Fenetre {
public:
    // Hidden at creation, owned by no window. `peint` draws the client area
    // over the background colour.
    bool cree(const char* classe, const char* titre, DWORD style, DWORD styleEtendu, COLORREF fond,
              std::function<void(HDC)> peint);
    // A push button of the client area (MS Sans Serif of 11 pixels); a click
    // calls `clic`.
    bool ajouteBouton(const char* legende, std::function<void()> clic);
    void placeBouton(int x, int y, int largeur, int hauteur);
    // The outer size of the window for a client area of that size.
    SIZE tailleExterieure(int largeurClient, int hauteurClient) const;
    // Moves the window to (x, y), screen coordinates or its parent's, and
    // sizes it for that client area.
    void placeClient(int x, int y, int largeurClient, int hauteurClient);
    // Shown, activated or not.
    void montre(bool activer);
    void cache();
    bool visible() const;
    // A child of `parent` from now on (null: top-level again).
    void fixeParent(HWND parent);

protected:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;

private:
    Brosse fond_;
    std::function<void(HDC)> peint_;
    HWND bouton_ = nullptr;
    Police policeBouton_;
    std::function<void()> clic_;
};

}  // namespace vcl
