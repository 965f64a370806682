#pragma once
// Settings that a drag, a dialog or an export sets and the figure-text
// reader reads back: the reference width of adjusted copies, the size of
// copies and printing, the height of the displays band and the double
// frame. The setter and the reader of each take their bounds from here, so
// that what is set is written as the reader takes it back, in both engines.
#include <algorithm>
#include <cstdint>

namespace commun {

// Reference width of adjusted copies and printing, whole millimetres
// ("Unité de référence : largeur de l'image égale à #2 mm").
inline constexpr std::int32_t tailleReferenceMinMm = 1;
inline constexpr std::int32_t tailleReferenceMaxMm = 900;
constexpr bool tailleReferenceAdmise(std::int32_t mm) {
    return mm >= tailleReferenceMinMm && mm <= tailleReferenceMaxMm;
}

// Width or height of an adjusted copy, of the picture in the double frame
// and of printing, whole millimetres.
inline constexpr std::int32_t tailleCopieMinMm = 1;
inline constexpr std::int32_t tailleCopieMaxMm = 500;

// Height of the displays band, in pixels: at least 4, at most the drawing's
// height less 10 (that last bound wins in a window too low for both).
inline constexpr std::int32_t hauteurMinZoneAffichages = 4;
inline constexpr std::int32_t margeZoneAffichages = 10;
constexpr double borneHauteurZoneAffichages(double h, std::int32_t hauteurDessin) {
    return std::min(std::max(h, static_cast<double>(hauteurMinZoneAffichages)),
                    static_cast<double>(hauteurDessin - margeZoneAffichages));
}

// A side of the double frame, as a fraction of the drawing's width or height.
inline constexpr double coteMinDoubleCadre = 0.01;
inline constexpr double coteMaxDoubleCadre = 0.99;
constexpr double borneCoteDoubleCadre(double v) {
    return std::min(std::max(v, coteMinDoubleCadre), coteMaxDoubleCadre);
}
// Each engine rounds the sides it sets, dragged or read, to its own step:
// thousandths in the plane engine, hundredths in the space engine.
inline constexpr double divisionsDoubleCadrePlan = 1000;
inline constexpr double divisionsDoubleCadreEspace = 100;
// The narrowest frame, in pixels across and down: in the plane engine 5
// read from a text and 10 dragged, in the space engine 20 either way.
inline constexpr std::int32_t tailleMinDoubleCadreLuPlan = 5;
inline constexpr std::int32_t tailleMinDoubleCadreTirePlan = 10;
inline constexpr std::int32_t tailleMinDoubleCadreEspace = 20;

}  // namespace commun
