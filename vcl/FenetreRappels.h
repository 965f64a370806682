#pragma once
// The reminders window of both engines: a figure's lines (the definitions of
// its objects as math text), read-only, in an owner-drawn list under two
// labels shown only when they say something (an object not valid, a free
// object forbidden to drive). Resizable; the list follows the window; the
// close box hands the close to the mother window. The engine measures and
// draws the lines: it answers the list's WM_MEASUREITEM and WM_DRAWITEM in
// its `traite` before this one's.
#include <windows.h>

#include <string>
#include <vector>

#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"

namespace vcl {

inline constexpr int idListeRappels = 1, idRappelsIndisponible = 2, idRappelsNonValide = 3;

class FenetreRappels : public Fenetre {
public:
    // Made hidden with that caption, its labels (each shown when its flag
    // is raised) and the lines' texts in the list.
    bool creeRappels(const char* classe, const char* titre, const std::string& texteIndisponible, bool indisponible,
                     const std::string& texteNonValide, bool nonValide, const std::vector<std::string>& lignes);
    // At `coin` of its parent, with a client `largeur` wide and the shown
    // labels plus `hauteurLignes` high, cut so that it ends inside `limite`
    // (its right edge, 25 pixels above its bottom).
    void place(const RECT& limite, POINT coin, int largeur, int hauteurLignes) const;
    // Shown, scrolled so that the line is the top one (0: the first).
    void montre(int premiereLigne = -1) const;
    // The labels' height above the list.
    int hautListe() const;

protected:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;

private:
    void disposeControles(int largeur, int hauteur) const;

    bool nonValide_ = false, indisponible_ = false;
    Police police_;
    Etiquette etiquetteIndisponible_, etiquetteNonValide_;
    ListeDessinee liste_;
};

}  // namespace vcl
