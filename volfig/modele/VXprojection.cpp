/*
 * Derives a figure's camera from its size, unit ratio, rotations and window, then uses it to take
 * points from space to pixels. calculeParametresPerspective stores the scales, the two projection
 * rows and the depth direction in the figure; the scaling, projection and bound tests read those
 * fields, so it must run before them. A space coordinate goes through echelle to an integer, then
 * through the rows to a pixel. The last functions pack and unpack screen positions and do not need
 * the figure.
 */
#include "volfig/modele/VXprojection.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "commun/FXBasCal.h"
#include "volfig/modele/VXcalculVectoriel.h"

namespace volfig {

namespace {

// The view's upper bound maps to 512000 integer units, so 10 is 1/51200 of the half extent.
constexpr double toleranceSurPlanIsole = 10;  // integer units
constexpr std::int32_t huitiemesParPixel = 32;
// pixelEntier divides with a shift and a mask, which is right only for a power of two.
static_assert(std::has_single_bit(static_cast<std::uint32_t>(huitiemesParPixel)));

double ligneFoisPoint(const std::array<double, 3>& ligne, const TpointEntier& p) {
    return ligne[0] * p.x + ligne[1] * p.y + ligne[2] * p.z;
}

}  // namespace

bool calculeEchellesVue(TfigureVolfig& f) {
    constexpr double etendueEntiere = 5.12e5;
    constexpr double pasFinParRapport = 0.035;
    if (!(f.taille > 0 && f.rapportUnite > 0 && std::isfinite(f.taille) && std::isfinite(f.rapportUnite))) return false;
    const double demiEtendue = f.taille / 2 / f.rapportUnite;
    // Two usable values can still give a quotient that overflows or vanishes, as 1e300 over 1e-300
    // does; it is refused before any field is written.
    if (!(demiEtendue > 0 && std::isfinite(demiEtendue))) return false;
    f.borneSuperieure = demiEtendue;
    f.borneInferieure = -demiEtendue;
    // Size 20 with ratio 0.5 gives bounds of ±20 and a scale of 25600 integer units per unit.
    f.echelleEntiere = etendueEntiere / demiEtendue;
    f.pasFin = pasFinParRapport / f.rapportUnite;
    f.centreEcranX = f.fenetre.largeurFenetre * f.positionX;
    f.centreEcranY = f.fenetre.hauteurFenetre * f.positionY;
    f.pixelsParUnite = std::min(f.fenetre.largeurFenetre, f.fenetre.hauteurFenetre) * f.rapportUnite;
    return true;
}

void calculeParametresPerspective(TfigureVolfig& f) {
    if (!calculeEchellesVue(f)) return;
    // Rows of the rotation are the turned axes; column j holds the j-th
    // component of each. Column 1 points to the viewer, 2 right, 3 up.
    Tvecteur v1, v2, v3;
    matriceDeRotation(f.rotations[0], f.rotations[1], f.rotations[2], v1, v2, v3);
    const Tvecteur colonne1{v1.x, v2.x, v3.x};
    Tvecteur colonne2{v1.y, v2.y, v3.y};
    Tvecteur colonne3{v1.z, v2.z, v3.z};
    // Taken before the skew below, which would otherwise tilt the view direction too.
    Tvecteur vue = produitVectoriel(colonne2, colonne3);
    normalise(vue);
    f.directionVue = {vue.x, vue.y, vue.z};
    if (f.projectionOblique != 0) {
        const auto [a1, a2] = f.parametresObliques;
        // A point d further along the first column is drawn a1 d to the right and a2 d higher.
        colonne2 = colonne2 + a1 * colonne1;
        colonne3 = colonne3 + a2 * colonne1;
    }
    // The rows multiply coordinates that echelle has already enlarged, so the scale is divided
    // out: at 60 pixels per unit and scale 25600, the value 1 becomes 25600, then 60 pixels.
    const double k = f.pixelsParUnite / f.echelleEntiere;  // pixels per integer unit
    f.premiereLigneProjection = {k * colonne2.x, k * colonne2.y, k * colonne2.z};
    f.secondeLigneProjection = {-k * colonne3.x, -k * colonne3.y, -k * colonne3.z};
    // Both skewed screen axes scaled alike: their cross product has the
    // direction of the screen normal whatever k is.
    Tvecteur profondeur = produitVectoriel(colonne2, colonne3);
    normalise(profondeur);
    f.directionProfondeur = {profondeur.x, profondeur.y, profondeur.z};
    // The plane is tested on scaled x, y and z, so its constant term must carry the same scale.
    if (f.planIsole != 0) f.constantePlanIsoleEchelle = f.equationPlanIsole[3] * f.echelleEntiere;
}

Tvecteur normaleEcran(const TfigureVolfig& f) {
    return {f.directionProfondeur[0], f.directionProfondeur[1], f.directionProfondeur[2]};
}

std::int32_t echelle(const TfigureVolfig& f, double valeur) { return arrondiBorne(f.echelleEntiere * valeur); }

bool horsLimitesVue(const TfigureVolfig& f, double valeur) {
    // The negated comparison makes a NaN count as outside.
    return valeur > f.borneSuperieure || !(valeur >= f.borneInferieure);
}

std::int32_t projeteX(const TfigureVolfig& f, const TpointEntier& p) {
    return arrondiBorne(ligneFoisPoint(f.premiereLigneProjection, p) + f.centreEcranX);
}

std::int32_t projeteY(const TfigureVolfig& f, const TpointEntier& p) {
    return arrondiBorne(ligneFoisPoint(f.secondeLigneProjection, p) + f.centreEcranY);
}

bool horsFenetre(const TfigureVolfig& f, std::int32_t x, std::int32_t y) {
    return x < 0 || x > f.fenetre.largeurFenetre || y < 0 || y > f.fenetre.hauteurFenetre;
}

bool pointDansPlanIsole(const TfigureVolfig& f, std::int32_t x, std::int32_t y, std::int32_t z) {
    if (f.planIsoleIndefini != 0) return false;
    const auto& e = f.equationPlanIsole;
    return std::fabs(e[0] * x + e[1] * y + e[2] * z + f.constantePlanIsoleEchelle) < toleranceSurPlanIsole;
}

bool positionPlumeLevee(const TpositionEcran& p) { return (p.drapeaux & plumeLeveeBit) != 0; }
bool positionCachee(const TpositionEcran& p) { return (p.drapeaux & cacheeBit) != 0; }
bool positionDefinie(const TpositionEcran& p) { return (p.drapeaux & definieBit) != 0; }

void fixePositionCachee(TpositionEcran& p, bool cachee) {
    // The other flags stay: 128 becomes 130 when hidden. Storing a position rewrites the flags, so
    // this comes after it.
    p.drapeaux = static_cast<std::uint8_t>(cachee ? (p.drapeaux | cacheeBit) : (p.drapeaux & ~cacheeBit));
}

namespace {

// The nearest whole pixel of a position in 1/32 pixel, halves to even, in
// whole numbers: what arrondiBorne(v / 32.0) gives (the quotient is exact and
// far inside its bounds), with neither division nor rounding call, since
// every position of every drawing is rounded here.
std::int32_t pixelEntier(std::int32_t v) {
    constexpr int decalage = std::countr_zero(static_cast<std::uint32_t>(huitiemesParPixel));
    constexpr std::int32_t moitie = huitiemesParPixel / 2;
    const std::int32_t entier = v >> decalage;  // rounded down, negatives too
    const std::int32_t reste = v & (huitiemesParPixel - 1);
    // 48 (1.5 pixels) gives 1 remainder 16, odd, hence 2; 80 (2.5) gives 2 remainder 16, even,
    // hence 2; -16 gives -1 remainder 16, hence 0.
    return entier + ((reste > moitie || (reste == moitie && (entier & 1) != 0)) ? 1 : 0);
}

}  // namespace

std::int32_t pixelX(const TpositionEcran& p) { return pixelEntier(p.x); }
std::int32_t pixelY(const TpositionEcran& p) { return pixelEntier(p.y); }
double positionX(const TpositionEcran& p) { return p.x / static_cast<double>(huitiemesParPixel); }
double positionY(const TpositionEcran& p) { return p.y / static_cast<double>(huitiemesParPixel); }

void fixePosition(TpositionEcran& p, bool plumeLevee, double x, double y) {
    p.x = commun::arrondiPixel(x * huitiemesParPixel);
    p.y = commun::arrondiPixel(y * huitiemesParPixel);
    p.drapeaux = plumeLevee ? plumeLeveeBit : 0;
}

void fixePositionDefinie(TpositionEcran& p, bool indefinie, double x, double y) {
    p.drapeaux = 0;
    if (indefinie) return;
    fixePosition(p, false, x, y);
    // Set after fixePosition, which overwrites the flags.
    p.drapeaux = definieBit;
}

}  // namespace volfig
