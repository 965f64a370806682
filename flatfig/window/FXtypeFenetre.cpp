/*
 * Ties windows to the host's root window of a figure found by number. An invalid number does
 * nothing, and a figure without a host root window leaves the calls that need one without effect.
 */
#include "flatfig/window/FXtypeFenetre.h"

#include "flatfig/model/FXtype.h"

namespace flatfig {

void attacheAFenetreHote(std::int32_t numero, HWND fenetre) {
    if (!numeroFigureValide(numero) || fenetre == nullptr) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    // A null parent makes the window a child of the desktop.
    if (figureAutonome(f))
        SetParent(fenetre, nullptr);
    else if (f.fenetre.fenetreHoteRacine != nullptr)
        SetParent(fenetre, f.fenetre.fenetreHoteRacine);
}

void activeFenetreHote(std::int32_t numero) {
    if (!numeroFigureValide(numero)) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    if (!figureAutonome(f) && f.fenetre.fenetreHoteRacine != nullptr) SetActiveWindow(f.fenetre.fenetreHoteRacine);
}

void rectangleFenetreHote(std::int32_t numero, RECT& rectangle) {
    if (!numeroFigureValide(numero)) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    // Otherwise the rectangle keeps the caller's values, so it must be set beforehand.
    if (f.fenetre.fenetreHoteRacine != nullptr) GetClientRect(f.fenetre.fenetreHoteRacine, &rectangle);
}

}  // namespace flatfig
