#pragma once
// A modal box of buttons over a painted area: a caption, a client area of a
// given size in pixels at a given place, the buttons where the caller puts
// them (Arial of 11 pixels), the rest painted by the caller. It stays on top
// of other windows, has no border icons and answers the number (1..n) of the
// button pressed. Escape and closing do not answer: only a button does.
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

namespace vcl {

// The control id of button n is premierIdBouton + n - 1.
inline constexpr int premierIdBouton = 11;

struct BoutonBoite {
    std::string legende;
    int x = 0, y = 0, largeur = 0, hauteur = 0;  // in the client area
};

struct DescriptionBoite {
    std::string titre;
    int x = 0, y = 0;                          // the window's top-left corner on the screen
    int largeurClient = 0, hauteurClient = 0;
    std::vector<BoutonBoite> boutons;
    std::function<void(HDC)> peint;  // the client area, over the window colour
};

// The outer size of the box for a client area of that size.
SIZE tailleBoite(int largeurClient, int hauteurClient);
// Shows the box and runs its modal loop; the button number, 0 when the box
// could not be made.
int boiteBoutonsModale(HWND proprietaire, const DescriptionBoite& boite);

}  // namespace vcl
