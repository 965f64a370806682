#pragma once
// The lines of the windows that list a figure's objects by their definitions,
// as data both engines build (each with its own groups and texts): a math
// text per line, the object it stands for, and the reminders window's
// heading of the created objects and its two warnings. Also where such a
// window stands in its host: its size cut to the host's client area. Lines
// are kept in a vector: a full figure's lines all fit.
#include <cstdint>
#include <string>
#include <vector>

namespace commun {

struct TligneRappel {
    std::string texte;       // math text
    std::uint8_t objet = 0;  // 0: the line "aucun" or a heading
};

struct TlignesFigure {
    std::vector<TligneRappel> lignes;
    // Index of the heading of the created objects; -1 when there are none.
    int ligneObjetsCrees = -1;
    bool nonValide = false;      // some listed object is undefined
    bool indisponible = false;   // some listed free object is forbidden to drive
};

// A window at (x, y) in its host's client area, whose client is wanted
// `largeur` x `hauteur` and whose frame adds `cadreX` x `cadreY`: the client
// size cut so that its right edge does not pass the host's `droiteHote` and
// its bottom stays 25 pixels above `basHote`; never below 0.
struct TtailleClient {
    int largeur = 0, hauteur = 0;
};
TtailleClient tailleDansHote(int x, int y, int largeur, int hauteur, int cadreX, int cadreY, int droiteHote,
                             int basHote);

}  // namespace commun
