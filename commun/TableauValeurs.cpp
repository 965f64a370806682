/*
 * Turns the values of a sweep into the text of an aligned table, and works out which objects the
 * sweep must recompute. ecritCelluleTableau writes the raw cells, then termineTableauValeurs pads
 * them in place, sets the widths and fills row 0. That pass runs once per filling: a second one
 * would add another blank and, with commas on, find no point to align on. The grid must already
 * have its header row, rows 1..lignes and a cell per column, since nothing here resizes it.
 */
#include "commun/TableauValeurs.h"

#include <algorithm>
#include <cmath>

#include "commun/ChaineCourte.h"

namespace commun {

namespace {

// The characters before the first point (the whole text without one).
std::size_t partieEntiere(const std::string& s) {
    const std::size_t p = s.find('.');
    return p == std::string::npos ? s.size() : p;
}

void remplaceSeparateur(std::string& s, char de, char vers) {
    if (const std::size_t p = s.find(de); p != std::string::npos) s[p] = vers;
}

// Aligns the column's cells on their decimal point and sets its width.
void aligneColonne(TtableauValeurs& t, std::size_t c) {
    // With " 3.14" and "-12.5", entiere is 3 and decimale 3 (the point counted), so the column is
    // 6 wide and " 3.14" gains one blank.
    std::size_t entiere = 1, decimale = 0;
    for (int b = 1; b <= t.lignes; ++b) {
        std::string& s = t.cellules[static_cast<std::size_t>(b)][c];
        if (s.empty() || s[0] != '-') s.insert(s.begin(), ' ');
        const std::size_t e = partieEntiere(s);
        entiere = std::max(entiere, e);
        decimale = std::max(decimale, s.size() - e);
    }
    for (int b = 1; b <= t.lignes; ++b) {
        std::string& s = t.cellules[static_cast<std::size_t>(b)][c];
        const std::size_t e = partieEntiere(s);
        if (e < entiere) s.insert(0, entiere - e, ' ');
        // Only after measuring, because partieEntiere looks for a point.
        if (t.virgule) remplaceSeparateur(s, '.', ',');
    }
    const std::size_t entete = t.colonnes[c].nom.size();
    TcolonneTableau& colonne = t.colonnes[c];
    colonne.largeur = static_cast<int>(std::max(entiere + decimale, entete));
    colonne.largeurPixels = t.largeurCaractere * colonne.largeur + 10;
}

}  // namespace

int arrondiBorneTableau(double x, int bas, int haut) {
    if (!std::isfinite(x)) return bas;
    // Clamped while still a double, so that a huge value cannot overflow the conversion to int.
    return static_cast<int>(std::clamp(std::nearbyint(x), static_cast<double>(bas), static_cast<double>(haut)));
}

std::vector<int> listeRecalculTableau(int variable, const std::vector<TcolonneTableau>& colonnes,
                                      const std::vector<TensembleObjets>& dependances) {
    const auto dependancesDe = [&](int o) {
        return o >= 0 && static_cast<std::size_t>(o) < dependances.size() ? dependances[static_cast<std::size_t>(o)]
                                                                          : TensembleObjets{};
    };
    TensembleObjets antecedents;
    int dernier = variable;
    for (std::size_t c = 1; c < colonnes.size(); ++c) {
        antecedents.set(static_cast<std::size_t>(colonnes[c].objet));
        dernier = std::max(dernier, colonnes[c].objet);
    }
    // Downwards, so that an object added by a higher one is still visited; this counts on objects
    // depending only on lower numbers.
    for (int o = dernier; o > variable; --o)
        if (antecedents.test(static_cast<std::size_t>(o))) antecedents |= dependancesDe(o);
    TensembleObjets dependants;
    dependants.set(static_cast<std::size_t>(variable));
    // Upwards, for the same reason. With variable 3, 5 depending on 3, 7 on 5, and 7 shown, the
    // list is 5, 7; a 6 that depends on 3 but leads to nothing shown stays out.
    for (int o = variable + 1; o <= dernier; ++o)
        if ((dependancesDe(o) & dependants).any()) dependants.set(static_cast<std::size_t>(o));
    std::vector<int> liste;
    for (int o = variable + 1; o <= dernier; ++o)
        if (antecedents.test(static_cast<std::size_t>(o)) && dependants.test(static_cast<std::size_t>(o)))
            liste.push_back(o);
    return liste;
}

void ecritCelluleTableau(TtableauValeurs& t, int b, std::size_t c, bool calculable, double valeur,
                         int exposantFormeLongue) {
    std::string& cellule = t.cellules[static_cast<std::size_t>(b)][c];
    if (!calculable) {
        // Having no point, the star is aligned as a whole part and ends in the units place.
        cellule = "*";
        return;
    }
    Chaine255 texte;
    reelEnTexteDecimales(t.colonnes[c].decimales, texte, valeur, exposantFormeLongue);
    cellule = texte.texte();
}

void termineTableauValeurs(TtableauValeurs& t) {
    t.largeurTotale = 16;
    for (std::size_t c = 0; c < t.colonnes.size(); ++c) {
        aligneColonne(t, c);
        t.largeurTotale += t.colonnes[c].largeurPixels + 2;
        const TcolonneTableau& colonne = t.colonnes[c];
        // An odd blank goes to the left: a one-letter name in a width of 6 gets 3 blanks.
        const int blancs = (colonne.largeur - static_cast<int>(colonne.nom.size()) + 1) / 2;
        t.cellules[0][c] = std::string(static_cast<std::size_t>(std::max(blancs, 0)), ' ') + colonne.nom;
    }
}

void basculeVirguleTableau(TtableauValeurs& t) {
    t.virgule = !t.virgule;
    // Row 0 is skipped, so a point or comma in a name stays. One character replaces another, so
    // the widths still hold.
    for (std::size_t b = 1; b < t.cellules.size(); ++b)
        for (std::string& s : t.cellules[b]) remplaceSeparateur(s, t.virgule ? '.' : ',', t.virgule ? ',' : '.');
}

std::string texteCopieTableau(const TtableauValeurs& t) {
    std::string texte;
    for (const std::vector<std::string>& ligne : t.cellules) {
        for (std::size_t c = 0; c < ligne.size(); ++c) {
            if (c > 0) texte += '\t';
            texte += ligne[c];
        }
        texte += "\r\n";
    }
    return texte;
}

}  // namespace commun
