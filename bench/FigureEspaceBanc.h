// The 250-object chained space figure the space timing programs share: a
// free real x driving the first point P0, the free point in space Q0, then
// groups of a midpoint, a line perpendicular to oxy, a plane perpendicular
// to it, their intersection, a point symmetric about it, a circle about the
// line, with every fourth group a sphere and its section by the plane. The
// variables VIDE (no groups), SANS_CERCLES and SANS_NOMS (point names not
// shown) vary it.
#pragma once

#include <cstdlib>
#include <string>

namespace banc {

// The figure text; objets receives the figure's object count. With
// solides, every fourth group's sphere is opaque, and the other groups hold
// alternately a tetrahedron (the group's midpoint, the previous point and
// two fixed points U0, V0 off the chain) and a cone (apex the intersection,
// base centred at the midpoint) drawn opaque.
inline std::string texteFigureEspace(int& objets, bool solides = false) {
    std::string t = "Figure Volfig\r\nx r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 1\r\n";
    t += "P0 point de coordonn\xE9" "es (x,0,1) dans le rep\xE8re Rxyz\r\n";
    t += "Q0 point libre dans l'espace\r\n   Objet libre Q0, param\xE8tres: 1, 0.5, 2\r\n";
    objets = 13 + 3;
    // The chain stays near a vertical line: a tetrahedron takes two
    // vertices off it.
    if (solides) {
        t += "U0 point libre dans l'espace\r\n   Objet libre U0, param\xE8tres: -2, 3, 0\r\n";
        t += "V0 point libre dans l'espace\r\n   Objet libre V0, param\xE8tres: 2, -3, 1\r\n";
        objets += 2;
    }
    std::string p = "P0", q = "Q0";
    const int limite = std::getenv("VIDE") ? 0 : 250;
    for (int i = 1; objets + 8 <= limite; ++i) {
        const std::string n = std::to_string(i);
        t += "M" + n + " milieu du segment [" + p + q + "]\r\n";
        t += "d" + n + " droite perpendiculaire au plan oxy passant par M" + n + "\r\n";
        t += "H" + n + " plan passant par " + q + " et perpendiculaire \xE0 la droite d" + n + "\r\n";
        t += "I" + n + " point d'intersection de la droite d" + n + " et du plan H" + n + "\r\n";
        t += "R" + n + " image de " + p + " par la sym\xE9trie de centre I" + n + "\r\n";
        if (!std::getenv("SANS_CERCLES")) t += "c" + n + " cercle d'axe d" + n + " passant par " + q + "\r\n";
        objets += 6;
        if (i % 4 == 0) {
            t += "S" + n + " sph\xE8re de centre I" + n + " et de rayon 1 (unit\xE9 de longueur Uxyz)\r\n";
            t += "k" + n + " section de la sph\xE8re S" + n + " par le plan H" + n + "\r\n";
            if (solides) t += "Dessin de S" + n + ": opaque\r\n";
            objets += 2;
        } else if (solides && i % 4 == 2) {
            t += "T" + n + " poly\xE8" "dre convexe de sommets M" + n + q + "U0V0\r\nDessin de T" + n +
                 ": opaque\r\n";
            ++objets;
        } else if (solides && i % 4 == 3) {
            t += "C" + n + " c\xF4ne de sommet I" + n + " et de base de centre M" + n +
                 " et de rayon 0.5 (unit\xE9 de longueur Uxyz)\r\nDessin de C" + n + ": opaque\r\n";
            ++objets;
        }
        p = q;
        q = "R" + n;
    }
    if (std::getenv("SANS_NOMS")) t += "Noms des points non affich\xE9s\r\n";
    return t;
}

}  // namespace banc
