#pragma once
// The description of a command's dialog (FXBase.h) built for the figure's
// current command: the command table says which fields each command asks
// for (prompt, length, request kind, defaults, instruction and note), and
// the builder adds what depends on the figure: the combos of coordinate
// systems, units and settings with the current choice first, default names
// of displays and command objects, the piloting parameters of the keyboard
// object, the copy and print sizes, and the fields of a prototype. Pure data
// and code: the dialog window lays itself out from the result.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChampsDialogue.h"
#include "flatfig/modele/FXBase.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

// Commands of a figure's prototypes: 1000 + prototype number.
inline constexpr std::uint16_t premiereCommandePrototype = 1001;
inline constexpr std::uint16_t derniereCommandePrototype = 1050;
// Help context of every prototype's dialog.
inline constexpr std::uint16_t contexteAidePrototype = 119;
// Caption phrase of command c below 1000: c + 4500.
inline constexpr TnumeroPhrase basePhrasesLegende = 4500;
// Menu command that chooses an object to redefine.
inline constexpr std::uint16_t commandeRedefinition = 91;

// The rows of the command table (commun/ChampsDialogue.h).
using commun::champDessus;
using commun::champExpression;
using commun::TchampCommande;
using commun::TligneDialogue;

// The rows, in increasing command order, and the row of a command (null when
// the command has none: its dialog has no field).
std::span<const TligneDialogue> tableDialogues();
const TligneDialogue* ligneDialogue(int commande);

// Builds the description of the figure's commandeCourante in its
// dialogueCommande. While a redefinition is under way (the last menu command
// is 91) the field texts already written stay: only prompts, lengths, kinds
// and flags are set again, and a prototype's description is kept whole.
void construitDialogueCommande(TfigureFlatfig& f);
// The fields of prototype `numero` of the figure: one per given object, with
// the prototype's prompt, then the result's name (9 characters for a complex
// result when it is created, 4 when it is redefined).
void champsPrototype(const TfigureFlatfig& f, TdialogueCommande& d, int numero, bool pourRedefinir);
// Frees the description; harmless when there is none.
void libereDialogueCommande(TfigureFlatfig& f);

// Names separated by ";" (at most 80 characters), the current choice first:
// the coordinate systems, and the length units (while an object with its own
// unit is redefined, that unit first). A current one that is missing or
// forbidden to access falls back to Vovi or Uoxy, which becomes the figure's
// current one.
std::string listeDesReperes(TfigureFlatfig& f);
std::string listeDesUnitesLongueur(TfigureFlatfig& f);
// The figure has a coordinate system of its own; a length unit of its own
// that the user may access.
bool avecRepereUtilisateur(const TfigureFlatfig& f);
bool avecUniteUtilisateur(const TfigureFlatfig& f);

// The keyboard object's step as the piloting dialog proposes it, and the
// text of the unit its step is counted in.
std::string textePasPilotage(const TfigureFlatfig& f);
std::string texteUnitePas(const TfigureFlatfig& f);

// The first-combo lists of the construction commands, tested in this order
// (coordinate systems, angle units, length units).
bool commandeAvecReperes(int commande);
bool commandeAvecUnitesAngle(int commande);
bool commandeAvecUnitesLongueur(int commande);
// The commands whose expressions may carry lengths: their dialog offers the
// figure's length units after the fields.
bool commandeAvecSecondeUnite(int commande);

}  // namespace flatfig
