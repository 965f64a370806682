#pragma once
// The table of values of a table command (construction 127), without its
// window: the first column runs through values of the command's first
// parent, the others show the values of the other parents for each of them.
// A filling sets the variable in the figure's value table, recomputes only
// the objects between the variable and the shown ones, writes the cells and
// puts the figure back as it was. The texts are aligned on their decimal
// point for a fixed-pitch font; the decimal comma, the paging and the text
// of a copy are worked out here too, so that the window only shows them.
#include <cstdint>
#include <string>
#include <vector>

namespace flatfig {

struct TfigureFlatfig;

// The rows shown are the command's count, rounded (a count the object's
// calculation refuses, outside 1..500, still runs). Only a count no one
// could read is cut, so that the user interface does not stall on it.
inline constexpr int lignesMaxTableauValeurs = 10000;

struct TcolonneTableau {
    int objet = 0;        // the object shown
    std::string nom;      // its name, the column's header before centring
    int decimales = 0;    // 0..11
    int largeur = 0;      // in characters
    int largeurPixels = 0;
};

struct TtableauValeurs {
    int commande = 0;   // the table command object
    int lignes = 0;     // n: rows 1..n below the headers
    double debut = 0, pas = 0;
    std::int64_t decalage = 0;  // k: row b shows the variable at (b - 1 + k) * pas + debut
    int variable = 0;
    double valeurSauvee = 0;
    bool indefiniSauve = false;
    std::vector<TcolonneTableau> colonnes;
    // The objects recomputed at each value, in increasing number.
    std::vector<int> recalcul;
    int largeurCaractere = 10;  // 30 in thick mode
    int largeurTotale = 0;      // in pixels
    bool virgule = true;
    // Row 0 the headers, rows 1..n the values, as shown.
    std::vector<std::vector<std::string>> cellules;
};

// Reads the command object's settings, the columns and the recompute list,
// and writes the headers; false when the object is no table command with at
// least one parent.
bool initialiseTableauValeurs(const TfigureFlatfig& f, int commande, TtableauValeurs& t);
// Fills rows 1..n for the current shift, aligns them and centres the
// headers; the figure's values are as before when it returns.
void remplitTableauValeurs(TfigureFlatfig& f, TtableauValeurs& t);

// What a key of the grid does on a row (1..n): true when the shift changed
// and the table must be filled again.
enum class TtoucheTableau : std::uint8_t { pageHaut, pageBas, haut, bas };
bool decaleTableauValeurs(TtableauValeurs& t, TtoucheTableau touche, int ligne);

// Turns the flag over and every cell's first separator with it.
void basculeVirguleTableau(TtableauValeurs& t);

// Every row as shown, cells joined by tabs, each row ended by CR LF.
std::string texteCopieTableau(const TtableauValeurs& t);

}  // namespace flatfig
