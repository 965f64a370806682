#pragma once
// The computations of planes, frames, units of length and vectors given in
// a frame, and of the face view command: each writes the object's values
// (a plane: unit normal (a, b, c) as values 1-3 and d as value 4, so that
// a x + b y + c z + d = 0) or marks the object undefined with its phrase
// and leaves the values as they were.
#include <cstdint>

#include "volfig/modele/VXtype.h"

namespace volfig {

namespace phrasePlan {
inline constexpr TnumeroPhrase pointSurDroite = 436;         // "Le point est sur la droite."
inline constexpr TnumeroPhrase repereDeuxVecteurs = 448;     // the two vectors are collinear or too small
inline constexpr TnumeroPhrase vecteurNul = 451;             // "Le vecteur donne est nul."
inline constexpr TnumeroPhrase coefficientsNuls = 467;       // X, Y and Z all without coefficient
inline constexpr TnumeroPhrase droitesParalleles = 479;      // "Les deux droites sont paralleles."
inline constexpr TnumeroPhrase droitesNonCoplanaires = 481;  // "Les droites ne sont pas coplanaires."
inline constexpr TnumeroPhrase droitesConfondues = 502;      // "Les droites sont confondues."
}  // namespace phrasePlan

void calculeRepere(TfigureVolfig& f, std::uint8_t n);                  // 55 frame (O, i, j, k)
void calculeUniteVecteur(TfigureVolfig& f, std::uint8_t n);            // 56 unit of length
void calculeVecteurDansRepere(TfigureVolfig& f, std::uint8_t n);       // 58
void calculePlanMediateur(TfigureVolfig& f, std::uint8_t n);           // 143
void calculeVueDeFace(TfigureVolfig& f, std::uint8_t n);               // 154 face view command
void calculePlanParallele(TfigureVolfig& f, std::uint8_t n);           // 157, 191
void calculePlanPerpendiculaire(TfigureVolfig& f, std::uint8_t n);     // 158
void calculePlanRepere(TfigureVolfig& f, std::uint8_t n);              // 166 plane with a frame (O, i, j)
void calculePlanDeuxDirections(TfigureVolfig& f, std::uint8_t n);      // 190
void calculePlanPointDroite(TfigureVolfig& f, std::uint8_t n);         // 204
void calculePlanDeuxDroites(TfigureVolfig& f, std::uint8_t n);         // 205
void calculePlanEquation(TfigureVolfig& f, std::uint8_t n);            // 214 equation in a frame

}  // namespace volfig
