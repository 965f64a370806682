#pragma once
// The messages the styles palettes and the objects choosers of both engines
// handle alike, each engine's own work handed in as actions: the palette's
// painting, clicks, three buttons ("R", "?", "X"), the chooser's answer and
// its close box; the chooser's Ok, cancel and help buttons, double click,
// Esc and F4 wherever the focus is, its list resized with it and its close
// box. A close box does nothing of its own while the engine closes its
// annex windows (the shared record's flag): the close goes on.
#include <windows.h>

#include <functional>

#include "commun/CellulesPalette.h"

namespace vcl {

// The palette's buttons and the chooser's controls.
inline constexpr int idPaletteRappel = 1, idPaletteAide = 2, idPaletteFermer = 3;
inline constexpr int idChoixOk = 1, idChoixAnnuler = 2, idChoixAide = 3, idChoixListe = 4;

struct TactionsPalette {
    std::function<void(HDC)> dessine;
    std::function<void(int x, int y)> clic;
    std::function<void()> rappel, aide, ferme;
    // The chooser's answer (commun::messageReponseChoix) other than a double click.
    std::function<void()> choixTermine;
    bool tousBoutons = false;  // a click of any button picks a cell, not only the left one
};
bool traiteMessagePalette(HWND fenetre, UINT message, WPARAM w, LPARAM l, const TactionsPalette& actions,
                          LRESULT& resultat);

// The bar and the preview box painted again as a click on the palette asks.
void invalideApresClic(HWND fenetre, const commun::TeffetClicPalette& effet, const commun::TrectangleStyle& barre,
                       const commun::TrectangleStyle& apercu);

struct TactionsChoix {
    std::function<void(bool doubleClic)> accepte;
    std::function<void()> annule, aide;
};
// `liste` stands from `hautListe` down to the bottom of the client area,
// 2 pixels short of its right and bottom edges.
bool traiteMessageChoix(UINT message, WPARAM w, LPARAM l, HWND liste, int hautListe, const TactionsChoix& actions,
                        LRESULT& resultat);

}  // namespace vcl
