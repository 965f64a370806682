#include "flatfig/fenetre/FXtypeFenetre.h"

#include "flatfig/modele/FXtype.h"
#include "flatfig/fenetre/baseProcFenetre.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

namespace {

// The host's top-level window: known once the host has painted the figure,
// found from the host window before that (an annex window may open first).
HWND racineHote(const TfigureFlatfig& f) {
    return f.fenetre.fenetreHoteRacine != nullptr ? f.fenetre.fenetreHoteRacine : fenetreRacine(f.fenetre.fenetreHote);
}

}  // namespace

void attacheAFenetreHote(std::int32_t numero, HWND fenetre) {
    if (!numeroFigureValide(numero) || fenetre == nullptr) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    if (figureAutonome(f))
        SetParent(fenetre, nullptr);
    else if (const HWND racine = racineHote(f); racine != nullptr)
        SetParent(fenetre, racine);
}

void activeFenetreHote(std::int32_t numero) {
    if (!numeroFigureValide(numero)) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    if (const HWND racine = racineHote(f); !figureAutonome(f) && racine != nullptr) SetActiveWindow(racine);
}

void rectangleFenetreHote(std::int32_t numero, RECT& rectangle) {
    if (!numeroFigureValide(numero)) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    if (const HWND racine = racineHote(f); racine != nullptr) GetClientRect(racine, &rectangle);
}

}  // namespace flatfig
