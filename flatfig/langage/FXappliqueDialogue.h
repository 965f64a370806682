#pragma once
// A command dialog applied to its figure: the dialog's fields become the
// definition text of the command, and the command creates or redefines an
// object or changes a setting of the figure (clock period, copy and print
// sizes, names, frames that limit drawings, the place of a free object).
// Every change but the choice of an object to redefine and the copy and
// print settings runs between a backup of the figure and either a rollback
// (the figure as it was, shared-variable registration included) or an undo
// snapshot of the state before it.
//
// Also the live sentences that rename objects and give a free object a new
// value or place, whose handlers the interpreter finds in the phrase-handler
// table (FXexePhrases.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;
struct TphraseAnalysee;

// Commands with a handling of their own; any other makes an object.
inline constexpr std::uint16_t commandeAffecteVariable = 68;
inline constexpr std::uint16_t commandeAffectePointSurPoint = 69;
inline constexpr std::uint16_t commandeAffectePointCoordonnees = 70;
inline constexpr std::uint16_t commandeDessinsLimites = 89;
inline constexpr std::uint16_t commandeRenommer = 90;
inline constexpr std::uint16_t commandeModifierObjet = 91;
inline constexpr std::uint16_t commandePrototype = 95;
inline constexpr std::uint16_t commandePeriodeHorloge = 100;
inline constexpr std::uint16_t commandeCopieAjustee = 124;
inline constexpr std::uint16_t commandeImprimer = 301;

// Clock period of a figure, in milliseconds.
inline constexpr int periodeHorlogeMin = 50;
inline constexpr int periodeHorlogeMax = 60000;

// Applies the figure's open dialog (dialogueCommande) for its current command
// (commandeCourante). Command 91 chooses the object to redefine and turns the
// dialog into that object's own, filled with its parameters (the current
// command becomes the object's construction). True when the command took effect; otherwise the error
// was shown, the figure rolled back and the dialog's champEnErreur names the
// field to blame (0 for none). What the window does afterwards (repaint, the
// clock's timer, the print picture, the focus) is the window layer's
// (FXappliqueDialogueFenetre.h). False too, the figure untouched and its
// backup popped, when the host took the figure away from a box of the command.
bool appliqueDialogue(TfigureFlatfig& f);

// The definition text of the open dialog's fields, its field marks reset.
std::string definitionDuDialogue(TfigureFlatfig& f);

// Old names ";" new names (separated by blanks): each listed object takes the
// new name, keeping what follows a point's or display's name. Answers 0 or
// the error already shown (the first name check of the whole figure
// included). Does not roll back.
TnumeroPhrase renommeObjets(TfigureFlatfig& f, std::uint8_t mode, std::string_view definition);
// The same between a backup and a rollback on failure; on success the figure
// is marked modified.
TnumeroPhrase renommeObjetsSecurise(TfigureFlatfig& f, std::uint8_t mode, std::string_view definition);

// A frame ";" a list of drawable objects: each object's drawing is limited to
// the frame. False after showing the error (the dialog's field to blame set).
bool limiteDessinsAuCadre(TfigureFlatfig& f, std::string_view definition);

// Checks that the print size fits the printable page of the shared record,
// for the area given in pixels of the drawing: when it does, the shared
// record receives the printed width, the area and the resolution; otherwise
// 633 or 634 is shown under 632 and the answer is false.
bool verifieTailleCopie(const TfigureFlatfig& f, int gauche, int haut, int largeur, int hauteur);

// Live sentences: the free real `nom` takes the value of the expression; the
// free point takes the place of another point, or the coordinates (x, y) in a
// frame, and its dependants are recomputed. The error is handed back, not
// shown.
void affecteVariableLibre(TfigureFlatfig& f, std::string_view nom, std::string_view expression,
                          TnumeroPhrase& erreur, std::uint8_t mode);
void affectePointLibreSurPoint(TfigureFlatfig& f, std::string_view nomPoint, std::string_view nomAutre,
                               TnumeroPhrase& erreur, std::uint8_t mode);
void affectePointLibreCoordonnees(TfigureFlatfig& f, std::string_view nomPoint, std::string_view nomRepere,
                                  TnumeroPhrase& erreur, std::uint8_t mode, std::string_view abscisse,
                                  std::string_view ordonnee);

// The interpreter's handlers of the renaming and assignment sentences
// (2256..2259), in the phrase-handler table (FXexePhrases.h).
void gereRenommer(TfigureFlatfig& f, TphraseAnalysee& ligne);
void gereAffecteVariable(TfigureFlatfig& f, TphraseAnalysee& ligne);
void gereAffectePointSurPoint(TfigureFlatfig& f, TphraseAnalysee& ligne);
void gereAffectePointCoordonnees(TfigureFlatfig& f, TphraseAnalysee& ligne);

}  // namespace flatfig
