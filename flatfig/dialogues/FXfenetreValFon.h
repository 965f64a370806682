#pragma once
// The function-by-values window TFenetreValFon: a name, pairs typed one by
// one or pasted, the sorted grid of the pairs with ten steps of undo, and the
// choice of interpolation; Ok stores the table as a function of construction
// 128 (FXcreationFonctionValeurs), Annuler, Esc and F4 leave the figure as it
// was. The working table is FXcouplesValeurs's. One window at a time, the
// annex window (kind 10) of its figure, opened by menu command 128 and for
// the redefinition of a function defined by values.
#include <windows.h>

#include <cstdint>

namespace flatfig {

// Opens the window for figure n; shown again when the figure already owns
// it. Nothing for a number of no figure.
void ouvreFenetreValFon(std::int32_t numeroFigure);
// Frees the open window without storing anything; nothing when none.
void fermeFenetreValFon();
void remontreFenetreValFon();
// The open window, null when none.
HWND fenetreValFon();

// The controls' and menu commands' ids, for a test that drives the window.
inline constexpr int idNomFonction = 101, idCoupleTape = 102, idInterpolation = 103, idAjouterCouple = 104,
                     idOkValFon = 105, idAnnulerValFon = 106, idAideValFon = 107, idGrilleCouples = 108;
inline constexpr int idDefaireCouples = 111, idRefaireCouples = 112, idSelectionnerCouples = 113,
                     idCopierCouples = 114, idCollerCouples = 115, idSupprimerCouples = 116;

}  // namespace flatfig
