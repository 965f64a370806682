#pragma once
// The table of values of a table command, as both engines show it, without
// its window: one column per listed object (the variable first), one row per
// value of the variable. The engine reads its command object, sweeps the
// variable and writes each cell; here the cells are aligned on their decimal
// point for a fixed-pitch font, the headers centred, the decimal comma
// switched, and the text of a copy made, so that the window only shows them.
// Also which objects a sweep recomputes, from the objects' dependencies.
#include <cstdint>
#include <string>
#include <vector>

#include "commun/baseProc.h"

namespace commun {

// The rows shown are the command's count, rounded. Only a count no one could
// read is cut, so that the user interface does not stall on it.
inline constexpr int lignesMaxTableauValeurs = 10000;
inline constexpr int decimalesMaxTableau = 11;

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
    int largeurCaractere = 10;
    int largeurTotale = 0;      // in pixels
    bool virgule = true;
    // Row 0 the headers, rows 1..n the values, as shown.
    std::vector<std::vector<std::string>> cellules;
};

// A count of rows or decimals read from a value: rounded, kept in bas..haut
// (bas for what is no number).
int arrondiBorneTableau(double x, int bas, int haut);

// The objects that both depend on the variable and lead to a shown object,
// in increasing number: only they change with the variable. `dependances[o]`
// is the set of objects o depends on, for o from the variable up to the
// highest shown object.
std::vector<int> listeRecalculTableau(int variable, const std::vector<TcolonneTableau>& colonnes,
                                      const std::vector<TensembleObjets>& dependances);

// Cell (b, c) for a value: "*" when not computable, else written with the
// column's decimals.
void ecritCelluleTableau(TtableauValeurs& t, int b, std::size_t c, bool calculable, double valeur,
                         int exposantFormeLongue = exposantFormeLonguePlan);

// Once rows 1..n are written: every column aligned on its decimal point (a
// blank before each cell not beginning with "-", then blanks up to the
// column's widest whole part), the point made a comma when the comma is on,
// each column's width set, the headers centred and the total width set.
void termineTableauValeurs(TtableauValeurs& t);

// Turns the flag over and every cell's first separator with it.
void basculeVirguleTableau(TtableauValeurs& t);

// Every row as shown, cells joined by tabs, each row ended by CR LF.
std::string texteCopieTableau(const TtableauValeurs& t);

}  // namespace commun
