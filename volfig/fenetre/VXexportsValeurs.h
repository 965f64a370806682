#pragma once
// The values of a space figure a host reads and sets by name: numeric
// objects and the three view angles, the validity of an object, and the
// names of the keyboard-driven free object and of the last free object
// moved. Every export answers a number of no living figure (0, negative,
// above 64, an empty slot) with its neutral value and does nothing else.
#include <cstdint>

#include "commun/ConventionAppel.h"
#include "commun/ReponsesHote.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The figure's drawing rebuilt and repainted, asked as its sentences ask it
// of the window and carried out at once.
void redessineParDemande(TfigureVolfig& f);

}  // namespace volfig

extern "C" {
// "rotVerticale", "rotHorizontale", "rotFrontale": the view angles in
// radians. Else the numeric object of that name (its first 10 characters):
// its value, 1.430175116073 when it is undefined, 2.430733063294 when there
// is none (also for a bad figure number or a null name).
double FX_STDCALL VXValeurScalaireDouble(std::int16_t numeroFigure, const char* nom);
// Gives a free real of that name the value and recomputes its dependants;
// the figure is marked modified. Another object, or none, is left alone, as
// is a value that is not a finite number. Always 0.
std::int16_t FX_STDCALL VXAffecteScalaire(std::int16_t numeroFigure, const char* nom, double valeur);
// 1 when the written name names an object that is defined, else 0.
std::uint8_t FX_STDCALL VXObjetValide(std::int16_t numeroFigure, const char* nom);
// The name of the keyboard-driven free object, or of the last free object
// moved, copied with its zero into the buffer (at least 81 bytes; nothing
// for a null buffer); its length, 0 when there is none.
std::int32_t FX_STDCALL VXNomLibreActif(std::int16_t numeroFigure, char* tampon);
std::int32_t FX_STDCALL VXDernierLibreBouge(std::int16_t numeroFigure, char* tampon);
}
