#pragma once
// The lines of the objects chooser both engines open beside a figure, as
// data: each object that may answer a request, one line of math text, in
// increasing number; for the keyboard-driven object's command a first line
// "aucun" and one choice only; the lines chosen beforehand. Each engine says
// which objects answer and how an object is described; the reminders window
// (commun/LignesRappels.h) keeps its lines in the same records. Also where
// such a window stands in its host: its size cut to the host's client area.
// Every line a full figure needs is kept (no fixed count of lines).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commun/baseProc.h"

namespace commun {

struct TligneRappel {
    std::string texte;       // math text
    std::uint8_t objet = 0;  // 0: the line "aucun" or a heading
};

struct TlignesChoix {
    std::vector<TligneRappel> lignes;
    std::vector<std::size_t> choisies;  // indexes of the lines selected at opening
    bool choixUnique = false;           // one line at most may be selected
};

// One line per object 1..nombreObjets of `admis`, in increasing number,
// with the text `description` gives it.
std::vector<TligneRappel> lignesObjets(const TensembleObjets& admis, int nombreObjets,
                                       const std::function<std::string(int)>& description);

// The chooser's lines around the objects' lines. With `aucun` (the keyboard
// command), the line of that text comes first, the line of `pilote` (the
// line "aucun" when 0) is chosen and one line only may be; otherwise the
// lines of `preselection`'s objects are chosen (none when null).
TlignesChoix lignesChoix(std::vector<TligneRappel> objets, const std::string* aucun, std::uint8_t pilote,
                         const TensembleObjets* preselection);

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
