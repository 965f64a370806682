/*
 * Cuts a window's wanted client size to the room left in its host: width 300 at x 500, frame 10,
 * host edge 700 gives 190.
 */
#include "commun/LignesRappels.h"

#include <algorithm>

namespace commun {

namespace {

constexpr int bordBasHote = 25;

}  // namespace

TtailleClient tailleDansHote(int x, int y, int largeur, int hauteur, int cadreX, int cadreY, int droiteHote,
                             int basHote) {
    TtailleClient t;
    t.largeur = std::max(0, std::min(largeur, droiteHote - x - cadreX));
    t.hauteur = std::max(0, std::min(hauteur, basHote - bordBasHote - y - cadreY));
    return t;
}

}  // namespace commun
