#pragma once
// The reminders chooser TFenRaPour: the objects of a figure that may answer a
// request, one line each (its definition as math text), for the user to
// choose some. As the annex window (kind 2) of its figure, opened by a menu
// command that acts on a set of objects, "Ok" applies that command to the
// chosen objects. Beside a caller (the command dialog, the styles palette),
// it fills the figure's objetsDesignes and answers the caller's window with
// messageReponseChoix: choixAccepte, choixAnnule or choixDoubleClic; the
// caller closes it. One chooser at a time.
#include <windows.h>

#include <cstdint>

#include "flatfig/modele/FXtype.h"
#include "vcl/MessagesAnnexes.h"

namespace flatfig {

// Opens the chooser of figure n for `commande` and request `demande`.
// `largeurAppelant` 0: the annex window of the figure; otherwise beside the
// caller `appelant`, at x = largeurAppelant + 1 in the host's client area.
// Nothing opens while a chooser is open, or when no object answers the
// request (the user is told so).
void ouvreFenetreRappels(std::int32_t numeroFigure, HWND appelant, std::int32_t commande,
                         std::int32_t largeurAppelant, TgenreDemande demande);
// Frees the open chooser; nothing when none.
void fermeFenetreRappels();
void remontreFenetreRappels();
// The open chooser lists the objects of another request (the caller's
// current field changed); closed when none answers it.
void changeDemandeRappels(TgenreDemande demande);
// The open chooser, null when none.
HWND fenetreChoixRappels();

// Applies the figure's current style code to each of its objetsDesignes,
// after an undo step when some style changes, and repaints.
void appliqueStyleALaSelection(TfigureFlatfig& f);

// The controls' ids, for a caller or a test that drives the window.
inline constexpr int idChoixOk = vcl::idChoixOk, idChoixAnnuler = vcl::idChoixAnnuler, idChoixAide = vcl::idChoixAide,
                     idListeChoixRappels = vcl::idChoixListe;

}  // namespace flatfig
