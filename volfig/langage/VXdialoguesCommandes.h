#pragma once
// What the command dialog of a space figure asks for each command: the
// command table lists, row by row, the fields (prompt, length, request kind,
// defaults), the first combo, the heading and whether the figure's length
// units are offered after the fields; the builder turns the row of the
// figure's current command into the figure's description (VXdialogueCommande.h)
// and adds what depends on the figure: the frames and units with the current
// choice first, default names of displays and command objects, the settings
// the command changes, the piloting parameters of the mobile and the fields
// of a prototype. Also the description of an object being redefined, with
// its current arguments as texts.
#include <cstdint>
#include <span>
#include <string>

#include "commun/ChampsDialogue.h"
#include "volfig/modele/VXdialogueCommande.h"

namespace volfig {

struct TfigureVolfig;
using commun::TligneDialogue;

// Commands of a figure's prototypes: 1000 + prototype number.
inline constexpr std::uint16_t premiereCommandePrototypeVX = 1001;
inline constexpr std::uint16_t derniereCommandePrototypeVX = 1050;
// Help context of every prototype's dialog.
inline constexpr std::uint16_t contexteAidePrototypeVX = 119;
// Caption phrase of command c below 1000: c + 4500.
inline constexpr commun::TnumeroPhrase basePhrasesLegendeVX = 4500;
// The menu command that chooses an object to redefine.
inline constexpr std::uint16_t commandeRedefinitionVX = 91;

// The rows, in increasing command order, and the row of a command (null when
// the command has none: its dialog has no field).
std::span<const TligneDialogue> tableDialoguesCommandes();
const TligneDialogue* ligneDialogueCommande(int commande);
// The commands whose expressions may carry lengths (`constructionsAUnite`):
// their dialog offers the figure's length units after the fields.
bool commandeAUniteLongueur(int commande);

// Builds the description of the figure's commandeCourante into its dialogue.
// While a redefinition is under way (derniereCommande 91) the texts already
// placed stay, and a prototype's description is kept whole.
void construitDialogueCommande(TfigureVolfig& f);
// Replaces the description by the one of objetARedefinir, its current
// arguments as the fields' texts, and sets commandeCourante to its
// construction (1000 + its prototype for an object made by a prototype).
// False, nothing changed, when there is no such object.
bool construitDialogueRedefinition(TfigureVolfig& f);
// Frees the description; nothing when none is held.
void libereDialogueCommande(TfigureVolfig& f);
// The figure's current style code applied to every object of objetsChoisis;
// the figure marked modified, and its repaint asked of the window layer
// (a window request, carried out by appliqueDemandesFenetre).
void appliqueStyleSelection(TfigureVolfig& f);

// The text of the description's current field (ligneCourante) as math
// text, in the form its command gives that field, into `formule`, for the
// dialog to draw. False for an empty field (nothing shown), or when the text
// does not convert: the error is shown and `formule` is left as it was.
bool texteMathChampCourant(TfigureVolfig& f);

// ";"-joined names, the current choice first (at most 80 characters): the
// frames, and the length units (while an object with a unit of its own is
// redefined, that unit first). A current one that is missing or forbidden
// falls back to Rxyz or Uxyz, which becomes the figure's current one.
std::string listeReperes(TfigureVolfig& f);
std::string listeUnitesLongueur(TfigureVolfig& f);
// The figure has a frame of its own; a length unit of its own whose access
// is allowed.
bool avecRepereUtilisateur(const TfigureVolfig& f);
bool avecUniteUtilisateur(const TfigureVolfig& f);

}  // namespace volfig
