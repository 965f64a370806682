#pragma once
// The command dialog of a space figure applied: its fields become the
// definition text of the current command, and the command creates or
// redefines an object, renames objects, limits drawings to a convex solid,
// places a free object, sets the front or the isolated plane, or changes a
// setting (clock period, picture and print sizes, oblique projection). The
// action runs under a temporary copy of the figure (VXcopiesFigure.h): a
// refused action leaves the figure exactly as it was, a successful one
// leaves an undo snapshot of the state before it. Every refusal is reported
// at once and the dialog's field at fault is marked. What the window does
// afterwards (recompute and repaint, the turn of the view, the clock's
// timer, the print bitmap, the host's notice, menus, shared variables) is
// recorded in the figure's window requests.
//
// Also the renaming under a copy that the renaming sentence uses, and the
// turn of the view towards the front plane.
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace volfig {

using commun::TnumeroPhrase;
struct TfigureVolfig;
struct TdialogueCommande;

// Commands with an action of their own; any other creates or redefines.
inline constexpr std::uint16_t commandeAffecteVariable = 68;
inline constexpr std::uint16_t commandeAffectePointSurPoint = 69;
inline constexpr std::uint16_t commandeAffectePointDansRepere = 70;
inline constexpr std::uint16_t commandeDessinsLimites = 89;
inline constexpr std::uint16_t commandeRenommer = 90;
inline constexpr std::uint16_t commandeModifierObjet = 91;
inline constexpr std::uint16_t commandePrototype = 95;
inline constexpr std::uint16_t commandePeriodeTemps = 100;
inline constexpr std::uint16_t commandeReglagesImage = 124;
inline constexpr std::uint16_t commandeProjectionOblique = 194;
inline constexpr std::uint16_t commandeVueDeFace = 198;
inline constexpr std::uint16_t commandeIsolePlan = 199;
inline constexpr std::uint16_t commandeEchelleImpression = 301;

inline constexpr TnumeroPhrase erreurPlanNonValide = 478;       // "Le plan est non valide (points alignés)."
inline constexpr TnumeroPhrase erreurNombresDifferents = 586;
inline constexpr TnumeroPhrase erreurValeurIncorrecteVX = 608;  // "Valeur incorrecte: #1"
inline constexpr TnumeroPhrase erreurAffichageLimite = 641;     // "Les dessins des affichages ne peuvent être limités"
inline constexpr TnumeroPhrase erreurRappelLimite = 645;
inline constexpr TnumeroPhrase erreurPasConvexe = 672;
inline constexpr TnumeroPhrase erreurProjectionOrthogonale = 676;
inline constexpr TnumeroPhrase phraseImpressionImpossible = 632;
inline constexpr TnumeroPhrase erreurLargeurImpression = 633;
inline constexpr TnumeroPhrase erreurHauteurImpression = 634;

// The definition text of the dialog's fields (';'-separated, as the
// arguments of a sentence); the dialog's current field and field at fault
// are reset first.
std::string texteDefinitionDialogue(TdialogueCommande& dialogue);

// Applies the figure's open dialog (f.dialogue) for its current command.
// True when the action took effect. False too, the figure untouched and its
// copy dropped, when the host took the figure away from a box of the action.
bool appliqueDialogue(TfigureVolfig& f);

// A convex solid ";" a list of drawn objects: each object's drawing is
// limited to the solid. 672 for a solid that is not convex, 641 for a
// display in the list; reported.
bool limiteDessinsAuConvexe(TfigureVolfig& f, std::string_view texte);

// Objects ";" new names separated by blanks: each object takes its new
// name (a point or display keeps its label), then every name of the figure
// is checked. 0 or the error, reported; the figure is not put back.
TnumeroPhrase renommeObjets(TfigureVolfig& f, std::uint8_t mode, std::string_view texte);
// The same under a temporary copy, restored on error; on success the
// figure is marked modified.
TnumeroPhrase renommeObjetsSecurise(TfigureVolfig& f, std::uint8_t mode, std::string_view texte);

// A plane ";" a number of steps 1..50: the front plane. Outside the
// dialog's mode the view then turns towards it. Reported; `champErreur`
// the field at fault.
bool vueDeFaceSurPlan(TfigureVolfig& f, std::uint8_t mode, std::string_view texte, std::uint8_t& champErreur);
// Turns the view towards the stored front plane, in its number of steps,
// and records the view in the history (nothing when the plane is not
// defined).
void metPlanDeFace(TfigureVolfig& f);

// ["0;" or "1;"] a plane: the isolated plane; with "1;" the front plane is
// kept facing and the view turns at once to face the plane.
bool isolePlan(TfigureVolfig& f, std::uint8_t mode, std::string_view texte, std::uint8_t& champErreur);

// The figure's current command 68, 69 or 70: a free real its value, a free
// point the place of a point, a free point coordinates in a frame. Reported;
// the dialog's field at fault marked. On success the host is told of the
// move.
bool affecteDepuisDialogue(TfigureVolfig& f, std::string_view texte, std::uint8_t mode);

// The printed picture of the figure, in pixels of its window: inside the
// double frame when it is shown, else the whole window.
struct TrectangleImpression {
    std::int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};
TrectangleImpression rectangleImpression(const TfigureVolfig& f);
// True when the picture at the figure's print scale fits the printable area
// of the shared record, which then receives the width in millimetres, the
// rectangle and the resolution; otherwise 633 or 634 is shown under 632.
bool verifieTailleImpression(const TfigureVolfig& f);

}  // namespace volfig
