#pragma once
// What a host test reads of the library's grids, texts and trees and of
// where its windows stand, does with a tree's node as a person's press
// would, and puts on or takes from the clipboard, as a person's copy and
// paste would.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>

namespace tests {

// The text of a cell of a list view in report mode (row and column 0-based).
std::string celluleGrille(HWND grille, int ligne, int colonne);
// The selected text of a rich edit.
std::string texteSelectionne(HWND texte);
// The first node of the tree whose text is `texte`, searched depth first; null when none.
HTREEITEM noeudArbre(HWND arbre, const std::string& texte);
// The node of that text made visible and selected, then pressed with the
// left button (the release waiting in the queue, as the tree watches it for
// a drag), and the messages pumped; false when there is no such node or it
// has no place on screen.
bool presseNoeudArbre(HWND arbre, const std::string& texte);
// Ctrl+A pressed in an edit control as the keyboard sends it (the key, then
// the character 1, Ctrl held): the selection's start and end after.
std::pair<DWORD, DWORD> selectionApresCtrlA(HWND zone);
// The clipboard's text, empty when it holds none; its text replaced.
std::string textePressePapiers();
bool ecritPressePapiers(const std::string& texte);
// How far the window's top-left corner stands from the reference window's
// top-right corner, on the screen: (0, 0) when it sits against the
// reference's right edge, level with its top.
std::pair<int, int> ecartAuCoinHautDroit(HWND reference, HWND fenetre);

}  // namespace tests
