#pragma once
// The few vector expressions the solids write again and again, as plain
// inline functions over Tvecteur.
#include "volfig/model/VXcalculVectoriel.h"

namespace volfig {

inline Tvecteur somme(const Tvecteur& a, const Tvecteur& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Tvecteur difference(const Tvecteur& a, const Tvecteur& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Tvecteur multiple(double k, const Tvecteur& a) { return {k * a.x, k * a.y, k * a.z}; }
// a + t b
inline Tvecteur pointSurSegment(const Tvecteur& a, double t, const Tvecteur& b) {
    return {a.x + t * b.x, a.y + t * b.y, a.z + t * b.z};
}
inline double valeurPlan(const Tplan& p, const Tvecteur& v) { return p.a * v.x + p.b * v.y + p.c * v.z + p.d; }
inline Tvecteur normaleDePlan(const Tplan& p) { return {p.a, p.b, p.c}; }

}  // namespace volfig
