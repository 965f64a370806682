#pragma once
// The platform's list view in report mode as a grid of texts: column
// headings with their widths, rows of cells replaced as a whole, the focused
// row and the selected rows. Like every control of vcl/Controles.h it may
// hand its keys to its parent first (transmetTouches): the parent then sees
// a key while the focused row is still the one the key was pressed on.
#include <windows.h>

#include <string>
#include <vector>

#include "vcl/Controles.h"

namespace vcl {

class GrilleRapport : public Controle {
public:
    // Whole-row selection with grid lines; `choixMultiple` allows a range of
    // rows, and only one: Ctrl neither adds a row nor a second range to it.
    bool cree(HWND parent, int id, RECT r, bool choixMultiple);
    // Replaces the columns: each heading with its width in pixels.
    void fixeColonnes(const std::vector<std::string>& titres, const std::vector<int>& largeurs) const;
    void fixeTitre(int colonne, const std::string& titre) const;
    // Replaces every row (missing cells are blank), drawn once at the end.
    void remplit(const std::vector<std::vector<std::string>>& lignes) const;
    int nombreLignes() const;
    std::string texte(int ligne, int colonne) const;
    // The focused row (0-based), -1 for none.
    int ligneFocalisee() const;
    void focaliseLigne(int ligne) const;
    // The selected rows, in order.
    std::vector<int> selection() const;
    // Selects rows debut..fin (0-based, inclusive), every other row unselected.
    void selectionne(int debut, int fin) const;
    // The pixel height of a row with the current font.
    int hauteurLigne() const;
    // Rows of that many pixels (never lower than the font's): set after the font.
    void fixeHauteurLigne(int hauteur) const;
    // The row under a point of the grid's client area, -1 for none.
    int ligneEn(POINT p) const;
    // The cells of row `de` go to row `vers`, the rows between moving up or
    // down by one; the moved row is selected at its new place.
    void deplaceLigne(int de, int vers) const;
};

}  // namespace vcl
