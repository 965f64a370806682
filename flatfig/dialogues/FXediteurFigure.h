#pragma once
// The figure-text editor TFenetreEditeur: the whole text of a figure in a
// rich edit, applied to the figure on demand (with a confirmation; a faulty
// line is selected), loaded from and saved to figure files; beside it either
// the tree of sentence templates, whose leaves insert a sentence above the
// caret's line or a word at the caret, or an auxiliary text loaded from a
// file. The annex window (kind 6) of its figure; a host opens it with
// FXAfficheEditeurFigure, the figure's menu and keys through a request.
#include <windows.h>

#include <cstdint>

#include "commun/ConventionAppel.h"

namespace flatfig {

// Opens the editor on figure n (the text it refused at load, applied at
// once, or else its text); nothing for a number of no figure.
void afficheEditeurFigure(std::int32_t numeroFigure);
// Frees the open editor without a question; nothing when none.
void fermeEditeurFigure();
// Shows the open editor again, restored when minimised.
void remontreEditeurFigure();
// The open editor, null when none.
HWND fenetreEditeurFigure();

// The controls' ids and the menu commands, for a host or a test that drives the window.
inline constexpr int idTexteEditeur = 1, idAutreTexteEditeur = 2, idArbrePhrases = 3, idNomAutreTexte = 4;
inline constexpr int idCharger = 101, idEnregistrer = 102, idEnregistrerSous = 103, idImprimer = 104,
                     idOuvrirAutreTexte = 105, idEnregistrerAutreTexte = 106, idEnregistrerSousAutreTexte = 107,
                     idImprimerAutreTexte = 108, idFermerAutreTexte = 109, idFermerEditeur = 110,
                     idAnnulerEdition = 111, idCouper = 112, idCopier = 113, idColler = 114, idSupprimer = 115,
                     idSelectionnerTout = 116, idAppliquer = 117, idAideEditeur = 118, idListeDesPhrases = 119;

}  // namespace flatfig

// The figure number in a 32-bit slot; nothing for a number of no figure.
extern "C" void FX_STDCALL FXAfficheEditeurFigure(std::int16_t numeroFigure);
