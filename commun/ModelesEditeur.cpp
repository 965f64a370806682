/*
 * Finds which palette cell a press falls in and places each cell's text, both from the rectangles
 * of celluleModele.
 */
#include "commun/ModelesEditeur.h"

namespace commun {

std::size_t modeleSousPoint(std::int32_t hautRangee, std::int32_t x, std::int32_t y) {
    for (std::size_t i = 1; i <= nombreModelesEditeur; ++i) {
        const TcelluleModele c = celluleModele(hautRangee, i);
        // With hautRangee 0 and y 10, x = 35 is cell 1's right edge and gives 0; x = 39 gives 2.
        if (c.haut < y && y < c.bas && c.gauche < x && x < c.droite) return i;
    }
    return 0;
}

std::string texteDessineModele(const TmodeleEditeur& modele) {
    if (!modele.formule) return std::string(modele.texte);
    return "\\" + std::string(modele.texte) + "\\";
}

std::int32_t gaucheTexteModele(const TcelluleModele& cellule, std::int32_t largeurTexte) {
    // A text wider than the cell starts left of it: width 35 gives -5 / 2 = -2.
    return cellule.gauche + (largeurCelluleModele - largeurTexte) / 2;
}

std::int32_t hautTexteModele(const TcelluleModele& cellule, std::int32_t hauteurCelluleTaille1) {
    return cellule.haut + hauteurCelluleTaille1 / 2 + 2;
}

}  // namespace commun
