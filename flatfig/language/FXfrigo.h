#pragma once
// The empty figure: eight built-in objects, a fresh work buffer, no user
// object, the default view and settings. Every figure starts from it, and a
// living figure goes back to it before its whole text is executed again.
#include <cstdint>

#include "flatfig/model/FXtype.h"

namespace flatfig {

// Names text of the built-in objects: Uoxy 1-4, o 2, ox 2-3, oy 5-6, i 7, j 8,
// Vovi 9-12, time 13-16.
inline constexpr const char* texteNomsPredefinis = "UoxyoyijVovitime";
// Value-pool slots the built-in objects share.
inline constexpr int valeursPredefinies = 17;

// Built-in objects by number.
inline constexpr int objetOrigine = 1;      // o
inline constexpr int objetAxeX = 2;         // ox
inline constexpr int objetAxeY = 3;         // oy
inline constexpr int objetRepere = 4;       // Vovi
inline constexpr int objetVecteurI = 5;     // i
inline constexpr int objetVecteurJ = 6;     // j
inline constexpr int objetUnite = 7;        // Uoxy
inline constexpr int objetTemps = 8;        // time

// Empty figure of a record just allocated: its owned pointers are taken as
// empty, not freed. Prototypes are served by the figure itself.
void initialiseFigureVide(TfigureFlatfig& f);
// Empty figure of a living record: frees what the figure owns and resets it,
// keeping its number, windows, drawing block, file name, title, background
// picture and window colour. The clock's timer is left running.
void reinitialiseFigure(TfigureFlatfig& f);

// Work of other subsystems the reset calls; each is set by its owner at
// start-up, and null means nothing to do.
// Destroys the pop-up menu of figure number n (nothing for an invalid number).
extern void (*crochetDetruitMenuFigure)(std::int32_t numeroFigure);
// Unregisters the figure's shared variables, frees its list and clears the pointer.
extern void (*crochetDesinscritVariablesFigure)(TfigureFlatfig& f);
// Frees the function table and clears the reference.
extern void (*crochetLibereListeFonctions)(TtableFonctions*& table);
// Frees the table the reference holds, if any, and makes an empty one of 100 slots.
extern void (*crochetNouvelleListeFonctions)(TtableFonctions*& table);
// Frees every prototype and the table; the figure's `prototypes` becomes null.
extern void (*crochetLiberePrototypes)(TfigureFlatfig& f);
// The view from the drawing rectangle. While null the reset computes it
// itself on the record's fields, with the same rule.
extern void (*crochetCalculeTransformationEcran)(TfigureFlatfig& f);

}  // namespace flatfig
