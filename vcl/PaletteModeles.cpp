/*
 * Draws the template cells' frames and inserts a chosen template into a text box, both counting
 * templates from 1.
 */
#include "vcl/PaletteModeles.h"

#include <string>
#include <string_view>

#include "commun/ModelesEditeur.h"
#include "vcl/Gdi.h"

namespace vcl {

void dessineCadresModeles(HDC dc, std::int32_t hautPalette) {
    // Declared before the selections, so the pen is destroyed after them.
    const Stylo stylo(CreatePen(PS_SOLID, 1, RGB(0, 0, 255)));
    const Selection choisi(dc, stylo.get());
    const Selection remplissage(dc, GetStockObject(WHITE_BRUSH));
    for (std::size_t i = 1; i <= commun::nombreModelesEditeur; ++i) {
        const commun::TcelluleModele c = commun::celluleModele(hautPalette, i);
        Rectangle(dc, c.gauche, c.haut, c.droite, c.bas);
    }
}

void insereModeleDansZone(const ZoneTexte& zone, std::size_t i, std::size_t longueurMax) {
    if (i < 1 || i > commun::nombreModelesEditeur) return;
    const std::string_view modele = commun::modelesEditeur[i - 1].texte;
    std::size_t debut = 0, fin = 0;
    zone.selection(debut, fin);
    // The selected characters are passed too, since the template replaces them. When it does not
    // fit, text and focus stay unchanged.
    if (!commun::modeleTientDansLigne(zone.longueur(), fin - debut, modele.size(), longueurMax)) return;
    zone.remplaceSelection(std::string(modele));
    zone.focus();
}

}  // namespace vcl
