#include "volfig/modele/VXcalculTransformations.h"

#include <array>
#include <cmath>

#include "commun/FXBasCal.h"
#include "volfig/modele/VXcalculAutres.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using u8 = std::uint8_t;
namespace phrase = phraseTransformation;

// Rows of a 3 x 3 matrix and a translation, written as T1 .. T12.
struct Taffine {
    // Zero by default, so homothetie needs to fill only the diagonal.
    std::array<std::array<double, 3>, 3> lineaire{};
    Tvecteur translation;
};

// Row i starts at value 4 i + 1 with its translation first: T1, T5 and T9 are the translation, and
// the three values after each are that row of the matrix.
void ecritAffine(TfigureVolfig& f, u8 n, const Taffine& t) {
    const double v[3] = {t.translation.x, t.translation.y, t.translation.z};
    for (int ligne = 0; ligne < 3; ++ligne) {
        const auto& m = t.lineaire[static_cast<std::size_t>(ligne)];
        ecritValeurs(f, n, 4 * ligne + 1, {v[ligne], m[0], m[1], m[2]});
    }
}

// k I and the translation that keeps the centre c fixed: (1 - k) c.
Taffine homothetie(const Tvecteur& c, double k) {
    Taffine t;
    for (int i = 0; i < 3; ++i) t.lineaire[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = k;
    // With c = (2, 0, 0) and k = 3 the translation is (-4, 0, 0), and c goes to 6 - 4 = 2, itself.
    t.translation = (1 - k) * c;
    return t;
}

Taffine translation(const Tvecteur& v) {
    // Ratio 1 gives the identity matrix; its null translation is then replaced.
    Taffine t = homothetie({}, 1);
    t.translation = v;
    return t;
}

double composante(const Tvecteur& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

}  // namespace

TnumeroPhrase rapportHomothetie(const Tvecteur& u, const Tvecteur& v, double& k) {
    // Lengths come first because a null vector passes the collinearity test with anything. The
    // negated comparisons also refuse NaN.
    if (!(norme(u) >= toleranceNulle) || !(norme(v) >= toleranceNulle)) return phrase::rapportIncalculable;
    if (!colineaires(u, v)) return phrase::pointsNonAlignes;
    // Dividing by the largest component of u keeps the divisor away from zero: u = (0, 2, 0) and v
    // = (0, -6, 0) give c = 1 and k = -3.
    int c = std::fabs(u.x) > std::fabs(u.y) ? 0 : 1;
    if (!(std::fabs(u.z) < std::fabs(composante(u, c)))) c = 2;
    const double r = composante(v, c) / composante(u, c);
    if (std::fabs(r) > 1e10) return phrase::rapportHorsLimites;
    // Still possible after the length test: |v| = 1e-9 against |u| = 1000 gives 1e-12. k is
    // assigned only once both limits are passed.
    if (std::fabs(r) < toleranceNulle) return phrase::rapportNul;
    k = r;
    return 0;
}

void calculeTranslationVecteur(TfigureVolfig& f, u8 n) {
    Tvecteur v;
    if (formuleEnVecteur(f, n, 1, 1, v)) ecritAffine(f, n, translation(v));
}

// x' = 2 H - x with H the foot of x on the line (A, u).
void calculeSymetrieDroite(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (!droiteArgument(f, n, 1, d)) return;
    const Tvecteur& u = d.direction;
    Taffine t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.lineaire[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                2 * composante(u, r) * composante(u, c) - (r == c ? 1 : 0);
    t.translation = 2 * (d.origine - produitScalaire(d.origine, u) * u);
    ecritAffine(f, n, t);
}

void calculeSymetrieCentrale(TfigureVolfig& f, u8 n) {
    // Ratio -1 about the centre c gives x' = 2 c - x.
    ecritAffine(f, n, homothetie(vecteurValeurs(f, parent1(f, n), 1), -1));
}

void calculeHomothetieRapport(TfigureVolfig& f, u8 n) {
    double k = 0;
    if (!formuleEnValeur(f, n, 1, 2, k)) return;
    // Written as a negation so that a NaN ratio is refused too.
    if (!(std::fabs(k) >= toleranceEgalite)) return rendIndefini(f, n, phrase::rapportNul);
    ecritAffine(f, n, homothetie(vecteurValeurs(f, parent1(f, n), 1), k));
}

void calculeHomothetiePoints(TfigureVolfig& f, u8 n) {
    const Tvecteur c = vecteurValeurs(f, parent1(f, n), 1);
    // Both vectors start at the centre, parent 1; the ratio found takes parent 2 to parent 3.
    const Tvecteur u = vecteurValeurs(f, parent2(f, n), 1) - c;
    const Tvecteur v = vecteurValeurs(f, parent3(f, n), 1) - c;
    double k = 0;
    if (const TnumeroPhrase e = rapportHomothetie(u, v, k)) return rendIndefini(f, n, e);
    ecritAffine(f, n, homothetie(c, k));
}

// #2 applied after #1: the translation is T2 (T1 (0)), and column j of the
// linear part is L2 applied to column j of L1.
void calculeComposition(TfigureVolfig& f, u8 n) {
    const u8 premiere = parent1(f, n), seconde = parent2(f, n);
    Taffine t;
    // The order matters: a translation by (1, 0, 0) followed by the homothety of ratio 2 about the
    // origin sends 0 to (2, 0, 0), while the reverse order gives (1, 0, 0).
    const Tvecteur origine = imageParTransformation(f, premiere, 0, 0, 0);
    t.translation = imageParTransformation(f, seconde, origine.x, origine.y, origine.z);
    for (int j = 0; j < 3; ++j) {
        const Tvecteur e{j == 0 ? 1.0 : 0.0, j == 1 ? 1.0 : 0.0, j == 2 ? 1.0 : 0.0};
        const Tvecteur c1 = imageVecteurParTransformation(f, premiere, e.x, e.y, e.z);
        const Tvecteur c = imageVecteurParTransformation(f, seconde, c1.x, c1.y, c1.z);
        for (int i = 0; i < 3; ++i)
            t.lineaire[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = composante(c, i);
    }
    ecritAffine(f, n, t);
}

void calculeTranslationPoints(TfigureVolfig& f, u8 n) {
    ecritAffine(f, n, translation(vecteurValeurs(f, parent2(f, n), 1) - vecteurValeurs(f, parent1(f, n), 1)));
}

void calculeRotationAxeAngle(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (!droiteArgument(f, n, 1, d)) return;
    double angle = 0;
    if (!formuleEnValeur(f, n, 1, 13, angle)) return;
    rotationAxeAngle(f, n, angle, d.direction);
}

// The angle from P1 to P2 seen along the axis, signed by the axis. It is in
// radians whatever the object's degree flag, which only tells how a typed
// angle is read.
void calculeRotationAxePoints(TfigureVolfig& f, u8 n) {
    Tdroite d;
    if (!droiteArgument(f, n, 1, d)) return;
    const Tvecteur& u = d.direction;
    // The product with u drops the part along the axis and turns the rest by a quarter turn, the
    // same for both points, so their angle is kept. A point on the axis gives a null vector and no
    // angle.
    Tvecteur w1 = produitVectoriel(u, vecteurValeurs(f, parent3(f, n), 1) - d.origine);
    Tvecteur w2 = produitVectoriel(u, vecteurValeurs(f, parent4(f, n), 1) - d.origine);
    if (!normaliseSiPossible(w1) || !normaliseSiPossible(w2)) return rendIndefini(f, n, phrase::angleNonDefini);
    double angle = commun::arcCosinus(produitScalaire(w1, w2));
    // The arc cosine has no sign; the determinant supplies it. Around the z axis, (1, 0, 4) and
    // (0, 2, 7) give w1 = (0, 1, 0), w2 = (-1, 0, 0), a determinant of 1 and an angle of +pi/2.
    if (determinant3(u, w1, w2) < 0) angle = -angle;
    const std::array<double, 12> m = matriceRotationAxe(d.origine, u, angle);
    for (std::size_t k = 0; k < m.size(); ++k) ecritValeurs(f, n, static_cast<int>(k) + 1, {m[k]});
}

// x' = x - 2 (n . x + d) n.
void calculeSymetriePlan(TfigureVolfig& f, u8 n) {
    Tplan p;
    if (!planArgument(f, n, 1, p)) return;
    // The formulas need a unit normal. For the plane z = 3, with normal (0, 0, 1) and d = -3, they
    // give z' = 6 - z.
    const Tvecteur normale = normaleDePlan(p);
    Taffine t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.lineaire[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                (r == c ? 1 : 0) - 2 * composante(normale, r) * composante(normale, c);
    t.translation = -2 * p.d * normale;
    ecritAffine(f, n, t);
}

}  // namespace volfig
