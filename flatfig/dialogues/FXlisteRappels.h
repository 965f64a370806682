#pragma once
// What the two windows that list objects by their definitions share: each
// line measured as a math-text item, the owner-drawn list filled with them,
// a line drawn in blue on white (white on the selection colour when the
// list shows its selection), and the information box of a figure with
// nothing to list.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/ecran/FXlignesRappels.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "vcl/Controles.h"

namespace flatfig {

using namespace commun;

struct TlignesMesurees {
    std::vector<TItemChaineMath> items;
    int largeur = 0;  // the widest line's width, at least the minimum given
    int hauteur = 0;  // each line's height plus one, added up
};
TlignesMesurees mesureLignesRappels(const std::vector<TligneRappel>& lignes, int largeurMin);

// The height of a measured line in the list (at least 1, at most the
// platform's largest).
int hauteurLigneRappel(const TItemChaineMath& item);

// Empties the list and adds the lines' texts (each measured as it goes in).
void remplitListeRappels(const vcl::ListeDessinee& liste, const std::vector<TligneRappel>& lignes);

// WM_MEASUREITEM and WM_DRAWITEM of such a list, for its parent: true when
// the message was one of them, with its result.
bool traiteListeRappels(UINT message, LPARAM l, const std::vector<TItemChaineMath>& items, bool montreChoix,
                        LRESULT& resultat);

// Places the window at (x, y) of the figure's host and gives it the client
// size wanted, cut to the host's client area (TtailleClient).
void placeDansHote(HWND fenetre, std::int32_t numeroFigure, int x, int y, int largeurClient, int hauteurClient);

// "Aucun objet disponible" under the caption phrase given.
void signaleAucunObjet(TnumeroPhrase titre);

}  // namespace flatfig
