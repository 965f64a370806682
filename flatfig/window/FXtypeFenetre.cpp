#include "flatfig/window/FXtypeFenetre.h"

#include "flatfig/model/FXtype.h"

namespace flatfig {

void attacheAFenetreHote(std::int32_t numero, HWND fenetre) {
    if (!numeroFigureValide(numero) || fenetre == nullptr) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    if (figureAutonome(f))
        SetParent(fenetre, nullptr);
    else if (f.fenetreHoteRacine != nullptr)
        SetParent(fenetre, f.fenetreHoteRacine);
}

void activeFenetreHote(std::int32_t numero) {
    if (!numeroFigureValide(numero)) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    if (!figureAutonome(f) && f.fenetreHoteRacine != nullptr) SetActiveWindow(f.fenetreHoteRacine);
}

void rectangleFenetreHote(std::int32_t numero, RECT& rectangle) {
    if (!numeroFigureValide(numero)) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    if (f.fenetreHoteRacine != nullptr) GetClientRect(f.fenetreHoteRacine, &rectangle);
}

}  // namespace flatfig
