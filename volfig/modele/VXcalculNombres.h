#pragma once
// The computations of numbers, vectors, measures, displays, sequences and
// command objects: their formulas run into their values, with the range
// each value must keep, then the measure or display that follows. A value
// out of its range marks the object undefined with its phrase; formulas
// that cannot be run leave it undefined with 425.
//
// Functions (constructions 54, 216, 217), the records of sequences (101-103)
// and the first zero term of a sequence (129) need the figure's table of
// function records, which this library does not hold yet: those objects
// are made undefined with 425, after the values of a sequence are checked
// and written.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

namespace phraseNombre {
inline constexpr TnumeroPhrase bornesIncorrectes = 449;  // "Bornes incorrectes."
inline constexpr TnumeroPhrase horsLimites = 452;        // "Une valeur donnee est hors limites."
inline constexpr TnumeroPhrase indicePremierTerme = 453; // the index of the first term is not in 0..30000
inline constexpr TnumeroPhrase premierTermeNulIntrouvable = 460;  // no zero term found
inline constexpr TnumeroPhrase vecteurAxialNul = 480;    // "Le vecteur axial ne doit pas etre nul."
}  // namespace phraseNombre

// A display's count of decimals from its value: 0 below 0, 6 above 6, else
// the nearest integer (halves to even).
double nombreDecimalesAffichage(double x);

void calculeRepetition(TfigureVolfig& f, std::uint8_t n);             // 22
void calculeEntierLibre(TfigureVolfig& f, std::uint8_t n);            // 44
void calculeReelLibre(TfigureVolfig& f, std::uint8_t n);              // 45
void calculeMesureObjet(TfigureVolfig& f, std::uint8_t n);            // 46-52, 163-165, 167, 168, 185, 186, 208
void calculeNombre(TfigureVolfig& f, std::uint8_t n);                 // 53
void calculeFonction(TfigureVolfig& f, std::uint8_t n);               // 54, 216, 217
void calculeVecteur(TfigureVolfig& f, std::uint8_t n);                // 57
void calculeAffichage(TfigureVolfig& f, std::uint8_t n);              // 59, 60, 113, 170
void calculeSuite(TfigureVolfig& f, std::uint8_t n);                  // 101, 102, 103
void calculeTableau(TfigureVolfig& f, std::uint8_t n);                // 127
void calculePremierTermeNul(TfigureVolfig& f, std::uint8_t n);        // 129
void calculeRotationAbsolue(TfigureVolfig& f, std::uint8_t n);        // 145
void calculeRotationRelative(TfigureVolfig& f, std::uint8_t n);       // 169
void calculeProjectionOblique(TfigureVolfig& f, std::uint8_t n);      // 196

}  // namespace volfig
