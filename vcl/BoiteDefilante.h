#pragma once
// A child window that shows a painted area larger than itself, with scroll
// bars for the part that does not fit: the caller gives the area's size and
// paints it in the area's own coordinates.
#include <windows.h>

#include <functional>

#include "vcl/FenetrePeinte.h"

namespace vcl {

class BoiteDefilante : public FenetrePeinte {
public:
    bool cree(HWND parent, RECT r, COLORREF fond, std::function<void(HDC)> peint);
    // The painted area's size; the view stays where it was, inside the area.
    void fixeZone(int largeur, int hauteur);
    void montre(bool visible);
    // The area's row at the top of the view, and the view moved to show a
    // row there (kept inside the area).
    int positionVerticale() const { return y_; }
    void defileVerticalementA(int y);

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    void defile(int barre, int code);
    void metAJourBarres();
    std::function<void(HDC)> peint_;
    int largeur_ = 0, hauteur_ = 0;
    int x_ = 0, y_ = 0;
};

}  // namespace vcl
