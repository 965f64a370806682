#pragma once
// The space reminders chooser TFenRaPour: the objects of a figure that may
// answer a selection request, one owner-drawn line each (its description as
// math text), for the user to pick one or several. Opened by a selection
// command of the menu (77, 84, 92, 96..98, 106..111, 116) as the figure's
// annex window (kind 130), "Ok" applies the command to the chosen objects
// (appliqueCommandeSelection). Beside a caller (the command dialog, the
// styles palette), it fills the figure's objetsChoisis, applies the current
// style for the palette (88), and answers the caller's window with
// messageReponseChoix: choixAccepte, choixAnnule or choixDoubleClic; the
// caller closes it. One chooser at a time; its lines are held in a vector,
// so "aucun" and 255 objects all fit.
#include <windows.h>

#include <cstdint>

#include "commun/BaseType.h"
#include "volfig/modele/VXselectionObjets.h"

namespace volfig {

inline constexpr commun::TgenreAnnexe annexeChoixRappelsVX = commun::annexeEspace + 2;

// Opens the chooser of figure n for `commande` and request `demande`;
// `gauche` 0: the annex window of the figure (`reponse` unused); otherwise
// beside the caller `reponse`, at x = gauche + 1. Nothing opens while a
// chooser is open, or when no object answers the request (the user is told).
void ouvreFenetreRappels(std::int32_t numeroFigure, HWND reponse, std::uint16_t commande, std::int32_t gauche,
                         TgenreDemande demande);
// Frees the open chooser; nothing when none.
void fermeFenetreRappels();
void remontreFenetreRappels();
// The open chooser lists the objects of another request; closed when none answers it.
void changeDemandeRappels(TgenreDemande demande);
// The open chooser, null when none.
HWND fenetreChoixRappels();

}  // namespace volfig
