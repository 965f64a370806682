#pragma once
// The computations of the space transformations: translations, reflections
// in a line and in a plane, the central symmetry, homotheties, the
// composition of two transformations and rotations. Each writes the
// object's twelve values T1 .. T12 (x' = T1 + T2 x + T3 y + T4 z, and so on)
// whole, linear part included, or marks the object undefined with its
// phrase and leaves the values as they were.
#include <cstdint>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

namespace phraseTransformation {
inline constexpr TnumeroPhrase pointsNonAlignes = 420;     // "Les points ne sont pas alignes."
inline constexpr TnumeroPhrase rapportNul = 423;           // the ratio of a homothety is zero
inline constexpr TnumeroPhrase angleNonDefini = 454;       // "L'angle de la rotation n'est pas defini."
inline constexpr TnumeroPhrase rapportIncalculable = 457;  // centre and a point coincide
inline constexpr TnumeroPhrase rapportHorsLimites = 458;
}  // namespace phraseTransformation

// The ratio k of the homothety of centre C that takes X to Y, from
// u = X - C and v = Y - C: 0 with k, or 457 (u or v shorter than 1e-10), 420
// (not collinear), 458 (|k| above 1e10), 423 (|k| below 1e-10). k is read
// on the component of u of largest magnitude.
TnumeroPhrase rapportHomothetie(const Tvecteur& u, const Tvecteur& v, double& k);

void calculeTranslationVecteur(TfigureVolfig& f, std::uint8_t n);       // 38
void calculeSymetrieDroite(TfigureVolfig& f, std::uint8_t n);           // 39
void calculeSymetrieCentrale(TfigureVolfig& f, std::uint8_t n);         // 40
void calculeHomothetieRapport(TfigureVolfig& f, std::uint8_t n);        // 41
void calculeHomothetiePoints(TfigureVolfig& f, std::uint8_t n);         // 42
void calculeComposition(TfigureVolfig& f, std::uint8_t n);              // 43
void calculeTranslationPoints(TfigureVolfig& f, std::uint8_t n);        // 104
void calculeRotationAxeAngle(TfigureVolfig& f, std::uint8_t n);         // 159
void calculeRotationAxePoints(TfigureVolfig& f, std::uint8_t n);        // 160
void calculeSymetriePlan(TfigureVolfig& f, std::uint8_t n);             // 187

}  // namespace volfig
