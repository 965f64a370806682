#pragma once
// Giving a free object of a space figure a value or a place: a free real
// its value, a free point the place of another point or coordinates in a
// frame. The place wanted becomes the object's parameters (the positions of
// free objects, VXpositionsLibres.h), written into the object, which is
// recomputed with everything that depends on it. The command dialog and the
// assignment sentences of figure texts both come here; what the window does
// after (repaint, the host's notice, the shared variables) is recorded in
// the figure's window requests.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "commun/BaseType.h"

namespace volfig {

using commun::TnumeroPhrase;
struct TfigureVolfig;

inline constexpr TnumeroPhrase erreurPilotageInterdit = 605;  // "Le pilotage de l'objet libre #1 est interdit."

// The kinds of move the host is told of (WM_KEYUP 1032 + kind).
inline constexpr std::uint8_t mouvementVariableDialogue = 6;
inline constexpr std::uint8_t mouvementPointSurPoint = 7;
inline constexpr std::uint8_t mouvementPointDansRepere = 8;

// Writes the parameters t of free object n where its construction keeps
// them (one to three values), then recomputes n and its dependants in one
// forward pass. False, nothing written, for an object without parameters
// or with fewer values than its construction keeps.
bool ecritParametresLibre(TfigureVolfig& f, std::uint8_t n, const std::array<double, 3>& t);

enum class Tplacement { variable, surPoint, dansRepere };

// One placing read from fields: for dansRepere a frame first, then the
// object (a real for variable, a point otherwise), then the value, the other
// point or the three coordinates. Answers 0 with the object placed in
// `objet`, or the error with `rang` the index of the field being read and
// argumentMessage1 set. The dialog also refuses a locked object (605).
TnumeroPhrase placeObjetLibre(TfigureVolfig& f, Tplacement genre, std::span<const std::string> champs,
                              std::uint8_t mode, bool depuisDialogue, std::size_t& rang, std::uint8_t& objet);

// The sentence forms: names cut to 10 characters, expressions to 80. The
// error goes to `erreur` (nothing is reported); `affecte` tells whether the
// object took its new value. The real and the point moved onto a point
// publish the shared variables.
void affecteValeurVariable(TfigureVolfig& f, std::string_view nom, std::string_view valeur, TnumeroPhrase& erreur,
                           bool& affecte, std::uint8_t mode);
void placePointDansRepere(TfigureVolfig& f, std::string_view point, std::string_view repere, TnumeroPhrase& erreur,
                          bool& affecte, std::uint8_t mode, std::string_view x, std::string_view y,
                          std::string_view z);
void placePointSurPoint(TfigureVolfig& f, std::string_view point, std::string_view autre, TnumeroPhrase& erreur,
                        bool& affecte, std::uint8_t mode);

}  // namespace volfig
