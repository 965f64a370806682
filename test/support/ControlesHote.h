#pragma once
// What a host test reads of the library's grids and of where its windows
// stand, and puts on or takes from the clipboard, as a person's copy and
// paste would.
#include <windows.h>

#include <string>
#include <utility>

namespace tests {

// The text of a cell of a list view in report mode (row and column 0-based).
std::string celluleGrille(HWND grille, int ligne, int colonne);
// The clipboard's text, empty when it holds none; its text replaced.
std::string textePressePapiers();
bool ecritPressePapiers(const std::string& texte);
// How far the window's top-left corner stands from the reference window's
// top-right corner, on the screen: (0, 0) when it sits against the
// reference's right edge, level with its top.
std::pair<int, int> ecartAuCoinHautDroit(HWND reference, HWND fenetre);

}  // namespace tests
