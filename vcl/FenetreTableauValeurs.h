#pragma once
// The table of values window of both engines: the grid of a table command
// object's values (commun/TableauValeurs.h) in a fixed-pitch font, a menu
// that copies the whole table as tab-separated text and turns the decimal
// comma on and off (checked at first). Its close box hands the close to the
// mother window. The engine fills the table; a key on the grid goes to
// `touche` first, which an engine that pages the table overrides.
#include <windows.h>

#include <string>
#include <vector>

#include "commun/TableauValeurs.h"
#include "vcl/Fenetre.h"
#include "vcl/Gdi.h"
#include "vcl/GrilleRapport.h"

namespace vcl {

// The menu commands and the grid's id, for a test that drives the window.
inline constexpr int idCopierLeTableau = 1, idUtiliserLaVirgule = 2, idGrilleTableauDeValeurs = 3;

struct TtextesTableau {
    std::string titre, copier, option, virgule;
};

class FenetreTableauValeurs : public Fenetre {
public:
    // Made hidden with its menu and its grid in "Courier New" of that height
    // (negative: the characters' height), bold or not, rows `hauteurLigne` high.
    bool creeTableau(const char* classe, const TtextesTableau& textes, int hauteurPolice, bool gras,
                     int hauteurLigne);
    // The table's headers and cells into the grid.
    void affiche() const;
    // At (0, 0), the client as wide as the table (and its caption) and
    // `hauteurClient` high whatever rows the menu bar takes, the whole window
    // kept inside `limite` (when it has a size).
    void dimensionne(int hauteurClient, const RECT& limite) const;
    void montre() const { ShowWindow(handle(), SW_SHOWNORMAL); }
    const commun::TtableauValeurs& tableau() const { return tableau_; }

protected:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;
    // A key of the grid (a virtual-key code) before the grid has it.
    virtual void touche(WPARAM) {}
    int ligneFocalisee() const { return grille_.ligneFocalisee(); }

    commun::TtableauValeurs tableau_;

private:
    void basculeVirgule();
    // Each column's width in pixels: the table's, or its heading's where
    // that is wider.
    std::vector<int> largeursColonnes() const;

    Police police_;
    GrilleRapport grille_;
};

}  // namespace vcl
