#include "commun/Machine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "commun/FXBasCal.h"
#include "commun/EnteteProgramme.h"
#include "commun/FonctionsElementaires.h"
#include "commun/GardeFlottant.h"

namespace commun {
namespace {

// Runs nest through call instructions. A chain deeper than a figure has
// objects can only be a cycle of functions; it fails here instead of
// overflowing the stack. The machine runs on the user-interface thread only.
constexpr int profondeurMaxExecutions = 256;
int profondeurExecutions = 0;

class GardeProfondeur {
public:
    GardeProfondeur() { ++profondeurExecutions; }
    ~GardeProfondeur() { --profondeurExecutions; }
    GardeProfondeur(const GardeProfondeur&) = delete;
    GardeProfondeur& operator=(const GardeProfondeur&) = delete;
    bool admise() const { return profondeurExecutions <= profondeurMaxExecutions; }
};

// |x| to a natural power m >= 1, with the sign of x^m.
double puissanceNaturelle(double x, std::uint64_t m) {
    double r;
    if (x == 0) {
        r = 0;  // through ln 0 below, 0^30 would be a fault instead of 0
    } else if (m > 29) {
        r = exponentielle(static_cast<double>(m) * logarithme(std::fabs(x)));
    } else {
        r = 1;
        for (std::uint64_t k = 0; k < m; ++k) r *= std::fabs(x);
    }
    return (x < 0 && m % 2 == 1) ? -r : r;
}

bool puissanceReelle(double a, double b, double& r) {
    const double n = std::round(b);
    if (std::fabs(b) < 3000 && std::fabs(b - n) < 1e-9) {
        std::uint8_t erreur = 0;
        r = puissanceEntiere(erreur, a, static_cast<std::int64_t>(n));
        return erreur == 0;
    }
    if (a == 0 && b > 0) {
        r = 0;
        return true;
    }
    if (a <= 0) return false;  // ln of a negative number or of 0
    const double exposant = b * logarithme(a);
    if (!std::isfinite(exposant)) return false;  // its overflow would give exp(-inf) = 0
    r = exponentielle(exposant);
    return true;
}

// Common checks of A(a, b) and C(a, b); n and p are the rounded arguments.
bool entiersCombinatoires(double a, double b, double& n, double& p) {
    if (!(std::fabs(a) <= 1000 && std::fabs(b) <= 1000)) return false;
    n = std::round(a);
    p = std::round(b);
    if (std::fabs(a - n) > 1e-6 || std::fabs(b - p) > 1e-6) return false;
    // b above a fails even where both round to the same integer.
    return n >= 0 && p >= 0 && !(b > a);
}

// ---- Operation table ----

// Registers an operand or a result takes.
enum Forme : std::uint8_t { rien = 0, reel = 1, paire = 2 };
enum Famille : std::uint8_t { inconnue, reelle, complexe, vectorielle };

struct Operandes {
    double a[2];
    double b[2];
    double unite;  // register 0
};
using Entrees = const Operandes&;
using Sorties = double (&)[2];
// Answers false on a guarded error; faults are read from the flags afterwards.
using Calcul = bool (*)(Entrees, Sorties);

struct Toperation {
    std::uint8_t code = 0;
    Famille famille = inconnue;
    Forme a = rien, b = rien, resultat = rien;
    Calcul calcul = nullptr;
};

// Complex operands: A = a + ib, B = c + id.
constexpr Toperation operations[] = {
    // Real operations of one operand.
    {1, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = -o.a[0]; return true; }},
    {2, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (std::fabs(o.a[0]) < 1e-100) return false;
         r[0] = 1 / o.a[0];
         return true;
     }},
    {3, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (std::fabs(o.a[0]) > 1e150) return false;
         r[0] = o.a[0] * o.a[0];
         return true;
     }},
    {4, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (std::fabs(o.a[0]) > 1e100) return false;
         r[0] = o.a[0] * o.a[0] * o.a[0];
         return true;
     }},
    {5, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         std::uint8_t erreur = 0;
         r[0] = factorielle(erreur, o.a[0]);
         return erreur == 0;
     }},
    {6, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = 1 - o.a[0]; return true; }},
    // 7 is a unary plus, whose instruction the compiler drops; 8..10 are never typed.
    {7, reelle, reel, rien, rien, [](Entrees, Sorties) { return true; }},
    {8, reelle, reel, rien, rien, [](Entrees, Sorties) { return true; }},
    {9, reelle, reel, rien, rien, [](Entrees, Sorties) { return true; }},
    {10, reelle, reel, rien, rien, [](Entrees, Sorties) { return true; }},
    {11, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (o.a[0] < 0) return false;
         r[0] = std::sqrt(o.a[0]);
         return true;
     }},
    {12, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = cosinus(o.a[0]); return true; }},
    {13, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = sinus(o.a[0]); return true; }},
    {14, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = std::tan(o.a[0]); return true; }},
    {15, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (std::fabs(o.a[0]) > 1) return false;
         r[0] = arcCosinus(o.a[0]);
         return true;
     }},
    {16, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (std::fabs(o.a[0]) > 1) return false;
         r[0] = arcTangente2(o.a[0], std::sqrt(1 - o.a[0] * o.a[0]));
         return true;
     }},
    {17, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = arcTangente(o.a[0]); return true; }},
    {18, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (o.a[0] > 100) return false;
         r[0] = o.a[0] <= -20 ? 0.0 : exponentielle(o.a[0]);
         return true;
     }},
    {19, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (o.a[0] < 1e-100) return false;
         r[0] = logarithme(o.a[0]);
         return true;
     }},
    // A value a hair below an integer counts as that integer.
    {20, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         double e = std::floor(o.a[0]);
         if (o.a[0] - e > 0.999999999) e += 1;
         r[0] = e;
         return true;
     }},
    {21, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = std::fabs(o.a[0]); return true; }},
    {22, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = sinusHyperbolique(o.a[0]); return true; }},
    {23, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = cosinusHyperbolique(o.a[0]); return true; }},
    {24, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = tangenteHyperbolique(o.a[0]); return true; }},
    {25, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (o.a[0] < 1) return false;
         r[0] = std::acosh(o.a[0]);
         return true;
     }},
    {26, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         r[0] = argumentSinusHyperbolique(o.a[0]);
         return true;
     }},
    {27, reelle, reel, rien, reel, [](Entrees o, Sorties r) {
         if (std::fabs(o.a[0]) > 1) return false;
         r[0] = std::atanh(o.a[0]);
         return true;
     }},
    {80, reelle, reel, rien, reel, [](Entrees o, Sorties r) { r[0] = o.a[0]; return true; }},
    {81, reelle, reel, rien, reel, [](Entrees, Sorties r) { r[0] = 0; return true; }},

    // Real operations of two operands; booleans are 1.0 and 0.0.
    {31, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] + o.b[0]; return true; }},
    {32, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] - o.b[0]; return true; }},
    {33, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] * o.b[0]; return true; }},
    {34, reelle, reel, reel, reel, [](Entrees o, Sorties r) {
         if (o.b[0] == 0) return false;
         r[0] = o.a[0] / o.b[0];
         return true;
     }},
    {35, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] == o.b[0]; return true; }},
    {36, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] != o.b[0]; return true; }},
    {37, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] > o.b[0]; return true; }},
    {38, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] < o.b[0]; return true; }},
    {39, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] >= o.b[0]; return true; }},
    {40, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] <= o.b[0]; return true; }},
    {41, reelle, reel, reel, reel, [](Entrees o, Sorties r) {
         std::uint8_t erreur = 0;
         r[0] = puissanceEntiere(erreur, o.a[0], arrondiEntierLong(o.b[0]));
         return erreur == 0;
     }},
    {42, reelle, reel, reel, reel, [](Entrees o, Sorties r) { return puissanceReelle(o.a[0], o.b[0], r[0]); }},
    {43, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] < o.b[0] ? o.a[0] : o.b[0]; return true; }},
    {44, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] > o.b[0] ? o.a[0] : o.b[0]; return true; }},
    {45, reelle, reel, reel, reel, [](Entrees o, Sorties r) {
         std::uint8_t erreur = 0;
         r[0] = arrangements(erreur, o.a[0], o.b[0]);
         return erreur == 0;
     }},
    {46, reelle, reel, reel, reel, [](Entrees o, Sorties r) {
         std::uint8_t erreur = 0;
         r[0] = combinaisons(erreur, o.a[0], o.b[0]);
         return erreur == 0;
     }},
    {47, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] == 1.0 && o.b[0] == 1.0; return true; }},
    {48, reelle, reel, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] == 1.0 || o.b[0] == 1.0; return true; }},

    // Complex operations; a real operand counts as imaginary part 0.
    {51, complexe, reel, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] + o.b[0];
         r[1] = o.b[1];
         return true;
     }},
    {52, complexe, paire, reel, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] + o.b[0];
         r[1] = o.a[1];
         return true;
     }},
    {53, complexe, paire, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] + o.b[0];
         r[1] = o.a[1] + o.b[1];
         return true;
     }},
    {54, complexe, reel, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] - o.b[0];
         r[1] = -o.b[1];
         return true;
     }},
    {55, complexe, paire, reel, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] - o.b[0];
         r[1] = o.a[1];
         return true;
     }},
    {56, complexe, paire, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] - o.b[0];
         r[1] = o.a[1] - o.b[1];
         return true;
     }},
    {57, complexe, reel, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] * o.b[0];
         r[1] = o.a[0] * o.b[1];
         return true;
     }},
    {58, complexe, paire, reel, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] * o.b[0];
         r[1] = o.a[1] * o.b[0];
         return true;
     }},
    {59, complexe, paire, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] * o.b[0] - o.a[1] * o.b[1];
         r[1] = o.a[0] * o.b[1] + o.a[1] * o.b[0];
         return true;
     }},
    {60, complexe, reel, paire, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] == o.b[0] && o.b[1] == 0; return true; }},
    {61, complexe, paire, reel, reel, [](Entrees o, Sorties r) { r[0] = o.a[0] == o.b[0] && o.a[1] == 0; return true; }},
    {62, complexe, paire, paire, reel, [](Entrees o, Sorties r) {
         r[0] = o.a[0] == o.b[0] && o.a[1] == o.b[1];
         return true;
     }},
    {63, complexe, reel, paire, reel, [](Entrees o, Sorties r) { r[0] = !(o.a[0] == o.b[0] && o.b[1] == 0); return true; }},
    {64, complexe, paire, reel, reel, [](Entrees o, Sorties r) { r[0] = !(o.a[0] == o.b[0] && o.a[1] == 0); return true; }},
    {65, complexe, paire, paire, reel, [](Entrees o, Sorties r) {
         r[0] = !(o.a[0] == o.b[0] && o.a[1] == o.b[1]);
         return true;
     }},
    {66, complexe, reel, paire, paire, [](Entrees o, Sorties r) {
         const double m2 = o.b[0] * o.b[0] + o.b[1] * o.b[1];
         if (m2 == 0 || !std::isfinite(m2)) return false;  // an overflowing modulus would give 0
         r[0] = o.a[0] * o.b[0] / m2;
         r[1] = -o.a[0] * o.b[1] / m2;
         return true;
     }},
    {67, complexe, paire, reel, paire, [](Entrees o, Sorties r) {
         if (o.b[0] == 0) return false;
         r[0] = o.a[0] / o.b[0];
         r[1] = o.a[1] / o.b[0];
         return true;
     }},
    {68, complexe, paire, paire, paire, [](Entrees o, Sorties r) {
         const double m2 = o.b[0] * o.b[0] + o.b[1] * o.b[1];
         if (m2 == 0 || !std::isfinite(m2)) return false;
         r[0] = (o.a[0] * o.b[0] + o.a[1] * o.b[1]) / m2;
         r[1] = (o.a[1] * o.b[0] - o.a[0] * o.b[1]) / m2;
         return true;
     }},
    {69, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] * o.a[0] - o.a[1] * o.a[1];
         r[1] = 2 * o.a[0] * o.a[1];
         return true;
     }},
    {70, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         r[0] = -o.a[0];
         r[1] = -o.a[1];
         return true;
     }},
    {71, complexe, paire, reel, paire, [](Entrees o, Sorties r) {
         std::uint8_t erreur = 0;
         puissanceComplexe(erreur, o.a[0], o.a[1], o.b[0], r[0], r[1]);
         return erreur == 0;
     }},
    {72, complexe, paire, rien, reel, [](Entrees o, Sorties r) { r[0] = o.a[0]; return true; }},
    {73, complexe, paire, rien, reel, [](Entrees o, Sorties r) { r[0] = o.a[1]; return true; }},
    {74, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0];
         r[1] = -o.a[1];
         return true;
     }},
    {75, complexe, paire, rien, reel, [](Entrees o, Sorties r) { r[0] = std::hypot(o.a[0], o.a[1]); return true; }},
    {76, complexe, paire, rien, reel, [](Entrees o, Sorties r) {
         const double m = std::hypot(o.a[0], o.a[1]);
         if (m == 0 || !std::isfinite(m)) return false;
         const double t = arcCosinus(o.a[0] / m);
         r[0] = o.a[1] < 0 ? -t : t;
         return true;
     }},
    {77, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         const double e = exponentielle(o.a[0]);
         double s, c;
         sinusCosinus(o.a[1], s, c);
         r[0] = e * c;
         r[1] = e * s;
         return true;
     }},
    {78, complexe, reel, rien, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0];
         r[1] = 0;
         return true;
     }},
    {79, complexe, reel, rien, reel, [](Entrees o, Sorties r) {
         if (o.a[0] == 0) return false;
         r[0] = o.a[0] > 0 ? 0.0 : std::numbers::pi;
         return true;
     }},
    {82, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         double sn, cs;
         sinusCosinus(o.a[0], sn, cs);
         r[0] = cs * cosinusHyperbolique(o.a[1]);
         r[1] = -sn * sinusHyperbolique(o.a[1]);
         return true;
     }},
    {83, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         double sn, cs;
         sinusCosinus(o.a[0], sn, cs);
         r[0] = sn * cosinusHyperbolique(o.a[1]);
         r[1] = cs * sinusHyperbolique(o.a[1]);
         return true;
     }},
    {84, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         double sn, c;
         sinusCosinus(o.a[0], sn, c);
         const double s = sinusHyperbolique(o.a[1]);
         const double d = c * c + s * s;
         if (d == 0 || !std::isfinite(d)) return false;
         r[0] = sn * c / d;
         r[1] = s * cosinusHyperbolique(o.a[1]) / d;
         return true;
     }},
    {88, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         double sn, cs;
         sinusCosinus(o.a[1], sn, cs);
         r[0] = cosinusHyperbolique(o.a[0]) * cs;
         r[1] = sinusHyperbolique(o.a[0]) * sn;
         return true;
     }},
    {89, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         double sn, cs;
         sinusCosinus(o.a[1], sn, cs);
         r[0] = sinusHyperbolique(o.a[0]) * cs;
         r[1] = cosinusHyperbolique(o.a[0]) * sn;
         return true;
     }},
    {90, complexe, paire, rien, paire, [](Entrees o, Sorties r) {
         double sn, c;
         sinusCosinus(o.a[1], sn, c);
         const double s = sinusHyperbolique(o.a[0]);
         const double d = s * s + c * c;
         if (d == 0 || !std::isfinite(d)) return false;
         r[0] = s * cosinusHyperbolique(o.a[0]) / d;
         r[1] = sn * c / d;
         return true;
     }},
    {94, complexe, reel, rien, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0];
         r[1] = 0;
         return true;
     }},

    // Vector operations; norms, distances and products are in the length unit.
    {111, vectorielle, paire, rien, reel, [](Entrees o, Sorties r) {
         r[0] = std::hypot(o.a[0], o.a[1]) / o.unite;
         return true;
     }},
    {112, vectorielle, paire, rien, reel, [](Entrees o, Sorties r) {
         const double u2 = o.unite * o.unite;
         if (!std::isfinite(u2)) return false;  // would give 0
         r[0] = (o.a[0] * o.a[0] + o.a[1] * o.a[1]) / u2;
         return true;
     }},
    {113, vectorielle, paire, paire, reel, [](Entrees o, Sorties r) {
         const double u2 = o.unite * o.unite;
         if (!std::isfinite(u2)) return false;
         r[0] = (o.a[0] * o.b[0] + o.a[1] * o.b[1]) / u2;
         return true;
     }},
    {114, vectorielle, paire, paire, reel, [](Entrees o, Sorties r) {
         r[0] = o.a[0] == o.b[0] && o.a[1] == o.b[1];
         return true;
     }},
    {115, vectorielle, paire, paire, reel, [](Entrees o, Sorties r) {
         r[0] = !(o.a[0] == o.b[0] && o.a[1] == o.b[1]);
         return true;
     }},
    {116, vectorielle, paire, paire, reel, [](Entrees o, Sorties r) {
         r[0] = std::hypot(o.b[0] - o.a[0], o.b[1] - o.a[1]) / o.unite;
         return true;
     }},
    {117, vectorielle, paire, rien, paire, [](Entrees o, Sorties r) {
         r[0] = -o.a[0];
         r[1] = -o.a[1];
         return true;
     }},
    {118, vectorielle, reel, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] * o.b[0];
         r[1] = o.a[0] * o.b[1];
         return true;
     }},
    {119, vectorielle, paire, reel, paire, [](Entrees o, Sorties r) {
         if (std::fabs(o.b[0]) < 1e-10) return false;
         r[0] = o.a[0] / o.b[0];
         r[1] = o.a[1] / o.b[0];
         return true;
     }},
    {120, vectorielle, paire, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] + o.b[0];
         r[1] = o.a[1] + o.b[1];
         return true;
     }},
    {121, vectorielle, paire, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.a[0] - o.b[0];
         r[1] = o.a[1] - o.b[1];
         return true;
     }},
    {122, vectorielle, paire, paire, paire, [](Entrees o, Sorties r) {
         r[0] = o.b[0] - o.a[0];
         r[1] = o.b[1] - o.a[1];
         return true;
     }},
    // The "§" product is typed but has no meaning of its own: it always fails.
    {134, vectorielle, paire, paire, paire, [](Entrees, Sorties) { return false; }},
};

// Operand counts as the compiler counts them, including for opcodes the
// machine does not run.
struct TplageOperandes {
    std::uint8_t premier, dernier, operandes;
};
constexpr TplageOperandes plagesOperandes[] = {
    {1, 27, 1},    {31, 68, 2},   {69, 70, 1},   {71, 71, 2},   {72, 84, 1},   {88, 90, 1},
    {94, 94, 1},   {111, 112, 1}, {113, 116, 2}, {117, 117, 1}, {118, 122, 2}, {134, 134, 2},
};

constexpr int operandesDe(std::uint8_t code) {
    for (const TplageOperandes& plage : plagesOperandes)
        if (code >= plage.premier && code <= plage.dernier) return plage.operandes;
    return 0;
}

constexpr std::array<Toperation, 256> indexeOperations() {
    std::array<Toperation, 256> parCode{};
    for (const Toperation& op : operations) parCode[op.code] = op;
    return parCode;
}
constexpr std::array<Toperation, 256> operationsParCode = indexeOperations();

constexpr bool tableCoherente() {
    int connues = 0;
    for (const Toperation& op : operationsParCode) {
        if (op.famille == inconnue) continue;
        ++connues;
        if ((op.a != rien) + (op.b != rien) != operandesDe(op.code)) return false;
    }
    return connues == static_cast<int>(std::size(operations));  // no opcode twice
}
static_assert(tableCoherente(), "every operation reads as many operands as the compiler emits");

// ---- What a run checks around each operation ----

// Besides its guarded errors. With round-to-nearest, one IEEE operation on
// finite operands faults only by giving an infinite or not-a-number result,
// and the operations that could hide a fault inside a finite result (an
// overflowing modulus or length unit, exp of an overflowing exponent) test
// that value themselves; so the run reads no status flag per instruction.
// The flags are read once at the end of the run, for what these checks
// cannot see (an overflow rounded to a finite value under a host's directed
// rounding); such a run fails after the faulting instruction has written.
enum Controle : std::uint8_t {
    // A fault or a non-finite operand always gives a non-finite result: the
    // result alone is checked.
    resultatSeul,
    // A non-finite operand may give a finite result (a comparison, 1/inf, a
    // real part, exp(-inf)): the operands and the result are checked.
    operandesEtResultat,
};

constexpr std::uint8_t codesResultatSeul[] = {1,  3,  4,  6,  11, 20, 21, 31, 32,  33,  51,  52,  53,  54,  55,
                                              56, 57, 58, 59, 69, 70, 74, 78, 94, 117, 118, 120, 121, 122};

constexpr Controle controleDe(std::uint8_t code) {
    for (std::uint8_t c : codesResultatSeul)
        if (c == code) return resultatSeul;
    return operandesEtResultat;
}

// ---- Checked running of one instruction (executeInstruction, the compiler's folding) ----

bool litOperande(const TprogrammeCalcul& p, Forme forme, int registre, double (&valeur)[2]) {
    if (forme == rien) return true;
    if (registre + forme - 1 > dernierRegistre) return false;
    valeur[0] = p.registres[registre];
    if (forme == paire) valeur[1] = p.registres[registre + 1];
    return std::isfinite(valeur[0]) && (forme != paire || std::isfinite(valeur[1]));
}

// The operation's result, or false for a guarded error, a fault or a result
// that is not finite. The caller holds the floating-point environment.
bool appliqueOperation(const Toperation& op, const Operandes& o, double (&r)[2]) {
    if (!op.calcul(o, r) || fauteLevee()) return false;
    if (op.resultat == rien) return true;
    return std::isfinite(r[0]) && (op.resultat != paire || std::isfinite(r[1]));
}

// The operation of the current opcode, its destination byte at the position,
// which the caller chose: everything is checked here.
void executeOperation(TprogrammeCalcul& p, std::uint8_t& erreur, bool vecteursAdmis) {
    const Toperation& op = operationsParCode[p.codeOperation];
    if (op.famille == inconnue || (op.famille == vectorielle && !vecteursAdmis)) {
        erreur = 1;
        return;
    }
    const int premier = p.position;
    const int dernier = premier + operandesDe(op.code);
    if (premier < 1 || dernier > p.fin || p.fin > tailleZoneCode) {
        erreur = 1;
        return;
    }
    const int destination = p.code[premier];
    Operandes o{};
    o.unite = p.registres[registreUnite];
    double r[2] = {0, 0};
    if ((op.resultat != rien && destination + op.resultat - 1 > dernierRegistre) ||
        !litOperande(p, op.a, p.code[premier + 1], o.a) ||
        (op.b != rien && !litOperande(p, op.b, p.code[premier + 2], o.b)) || !appliqueOperation(op, o, r)) {
        erreur = 1;
        return;
    }
    if (op.resultat == rien) return;
    p.registres[destination] = r[0];
    if (op.resultat == paire) p.registres[destination + 1] = r[1];
}

// ---- Validation at load ----

// Whether the instructions from position `debut` fill the program exactly,
// each one known and whole, with its registers inside the register file and
// its call slot among the f objects of the head. Positions are 1-based.
bool instructionsValides(std::span<const std::uint8_t> programme, std::size_t debut, int nombreObjets,
                         const TformatProgramme& format) {
    const std::size_t fin = programme.size();
    const auto octet = [&](std::size_t position) { return programme[position - 1]; };
    const auto registresPris = [&](Forme forme, Famille famille) {
        return forme == paire && famille == vectorielle ? static_cast<int>(format.registresVecteur)
                                                        : static_cast<int>(forme);
    };
    const auto registreAdmisDe = [&](int registre, Forme forme, Famille famille) {
        return forme == rien || registre + registresPris(forme, famille) - 1 <= dernierRegistre;
    };
    std::size_t position = debut;
    while (position < fin) {
        const std::uint8_t code = octet(position);
        if (code >= premierCodeAppel && code <= dernierCodeAppel) {
            if (code - 200 > nombreObjets || position + 2 > fin) return false;
            const int nombre = octet(position + 2);
            if (nombre < 1 || nombre > 3 || position + 2 + nombre > fin ||
                octet(position + 1) + format.registresResultatAppel - 1 > dernierRegistre)
                return false;
            for (int i = 1; i <= nombre; ++i)
                if (!registreAdmisDe(octet(position + 2 + i), reel, reelle)) return false;
            position += 3 + nombre;
            continue;
        }
        const Toperation& op = operationsParCode[code];
        const int operandes = operandesDe(code);
        if (op.famille == inconnue || position + 1 + operandes > fin) return false;
        if (!registreAdmisDe(octet(position + 1), op.resultat, op.famille) ||
            !registreAdmisDe(octet(position + 2), op.a, op.famille) ||
            (op.b != rien && !registreAdmisDe(octet(position + 3), op.b, op.famille)))
            return false;
        position += 2 + operandes;
    }
    // An instruction cut by the end leaves the walk short of it.
    return position == fin + 1;
}

// ---- The run loop, on validated programs ----

inline bool fini(double x) { return std::isfinite(x); }

// The last result written and its register, kept in a processor register: the
// next instruction most often reads it, and reading it back from the register
// file waits for the store to be forwarded. The register file is always
// written too; this is only a faster copy of one of its registers.
struct DernierResultat {
    int registre = -1;
    double valeur = 0;
    double lit(const double* registres, int r) const { return r == registre ? valeur : registres[r]; }
};

// One operation of the table, its opcode known at compile time: the operands
// are read straight from the registers, and only the checks its Controle asks
// for are made. `o` points at the destination byte, then the operand bytes.
template <std::uint8_t C>
[[gnu::always_inline]] inline bool executeCode(double* registres, const std::uint8_t* o, DernierResultat& dernier) {
    constexpr Toperation op = operationsParCode[C];
    constexpr Controle controle = controleDe(C);
    static_assert(op.famille != inconnue);
    Operandes e;
    e.a[0] = dernier.lit(registres, o[1]);
    if constexpr (op.a == paire) e.a[1] = registres[o[1] + 1];
    if constexpr (op.b != rien) {
        e.b[0] = dernier.lit(registres, o[2]);
        if constexpr (op.b == paire) e.b[1] = registres[o[2] + 1];
    }
    if constexpr (op.famille == vectorielle) e.unite = registres[registreUnite];
    if constexpr (controle != resultatSeul) {
        bool finis = fini(e.a[0]);
        if constexpr (op.a == paire) finis = finis && fini(e.a[1]);
        if constexpr (op.b != rien) finis = finis && fini(e.b[0]);
        if constexpr (op.b == paire) finis = finis && fini(e.b[1]);
        if constexpr (op.famille == vectorielle) finis = finis && fini(e.unite);
        if (!finis) return false;
    }
    double r[2];
    if (!op.calcul(e, r)) return false;
    if constexpr (op.resultat == reel) {
        if (!fini(r[0])) return false;
        registres[o[0]] = r[0];
        dernier = {o[0], r[0]};
    } else if constexpr (op.resultat == paire) {
        if (!fini(r[0]) || !fini(r[1])) return false;
        registres[o[0]] = r[0];
        registres[o[0] + 1] = r[1];
        dernier = {o[0], r[0]};
    }
    return true;
}

// Every opcode of the table, for the run loop's switch.
#define FX_OPERATIONS(X)                                                                                            \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) \
    X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(31) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40) X(41)    \
    X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(58) X(59) X(60) X(61)    \
    X(62) X(63) X(64) X(65) X(66) X(67) X(68) X(69) X(70) X(71) X(72) X(73) X(74) X(75) X(76) X(77) X(78) X(79)    \
    X(80) X(81) X(82) X(83) X(84) X(88) X(89) X(90) X(94) X(111) X(112) X(113) X(114) X(115) X(116) X(117)         \
    X(118) X(119) X(120) X(121) X(122) X(134)

#define FX_CODE_LISTE(c) c,
constexpr std::uint8_t codesDuSwitch[] = {FX_OPERATIONS(FX_CODE_LISTE)};
#undef FX_CODE_LISTE
constexpr bool switchComplet() {
    for (const Toperation& op : operations) {
        bool present = false;
        for (std::uint8_t c : codesDuSwitch) present = present || c == op.code;
        if (!present) return false;
    }
    return std::size(codesDuSwitch) == std::size(operations);
}
static_assert(switchComplet(), "the run loop's switch has a case for every operation of the table");

// Call instruction at `position` (its opcode): destination, argument count c
// (1..3), c argument registers, all checked at load. Answers false when the
// run must stop.
bool executeAppel(TprogrammeCalcul& p, int position, std::uint8_t& erreur, const TresolveurAppels& resolveur) {
    const std::uint8_t* o = p.code.data() + position + 1;
    const int nombre = o[1];
    if (resolveur.appelle == nullptr) {
        erreur = 1;
        return false;
    }
    double arguments[3] = {0, 0, 0};
    for (int i = 0; i < nombre; ++i) arguments[i] = p.registres[o[2 + i]];
    p.codeOperation = p.code[position];
    p.position = static_cast<std::uint8_t>(position + 1);
    p.nombreArgumentsAppel = static_cast<std::uint8_t>(nombre);
    const std::uint32_t chargement = p.code.chargement();
    std::array<double, 2> brouillon{};
    std::array<double, 2>& resultat = resolveur.resultatAppel != nullptr ? *resolveur.resultatAppel : brouillon;
    resolveur.appelle(resolveur.hote, p, p.codeOperation - 200, erreur, arguments[0], arguments[1], arguments[2],
                      resultat[0], resultat[1]);
    // The called function answers for its own arithmetic through the flag; what
    // it left in the status flags is not a fault of this program.
    if (fauteLevee()) effaceFautes();
    // A callee that loaded another program into this very record leaves
    // nothing this run could go on reading.
    if (erreur != 0 || p.code.chargement() != chargement || !fini(resultat[0]) || !fini(resultat[1])) {
        erreur = 1;
        return false;
    }
    const int destination = o[0];
    p.registres[destination] = resultat[0];
    p.registres[destination + 1] = resultat[1];
    return true;
}

// Where a run stopped, for whoever reads the cursor afterwards.
bool arrete(TprogrammeCalcul& p, std::uint8_t code, int position) {
    p.codeOperation = code;
    p.position = static_cast<std::uint8_t>(position + 1);
    return false;
}

// The instructions of a validated program, from its start to its end or its
// first failure (answered false, the error flag not yet set for an operation).
bool executeInstructions(TprogrammeCalcul& p, std::uint8_t& erreur, const TresolveurAppels& resolveur) {
    double* const registres = p.registres.data();
    DernierResultat dernier;
    int position = p.debut;
    const int fin = p.fin;
    while (position < fin) {
        // Read again after each instruction: a call may reload the record
        // (the run then stops at the call).
        const std::uint8_t* const instruction = p.code.data() + position;
        const std::uint8_t code = instruction[0];
        const std::uint8_t* const o = instruction + 1;
        // Each case moves the position by a constant: the next opcode's address
        // then does not wait for a load (a table of lengths cost a third of
        // the time of a simple instruction).
        switch (code) {
#define FX_CAS(c)                                                           \
    case c:                                                                 \
        if (!executeCode<c>(registres, o, dernier)) return arrete(p, code, position); \
        position += 2 + operandesDe(c);                                     \
        continue;
            FX_OPERATIONS(FX_CAS)
#undef FX_CAS
            default:  // a call: validation lets no other opcode through
                if (!executeAppel(p, position, erreur, resolveur)) return false;
                dernier = {};
                position += 3 + o[1];
                continue;
        }
    }
    p.position = static_cast<std::uint8_t>(position);
    return true;
}

// The real and complex operations of a program from `position` on, for an
// engine's own loop; it stops at a vector operation or a call, which are the
// engine's. The registers of each instruction are checked: the position comes
// from the engine's loop, not from this machine's walk.
int pasReelsOuComplexes(TprogrammeCalcul& p, int position) {
    double* const registres = p.registres.data();
    DernierResultat dernier;
    const int fin = p.fin;
    while (position < fin) {
        const std::uint8_t* const o = p.code.data() + position + 1;
        switch (p.code[static_cast<std::size_t>(position)]) {
#define FX_PAS(c)                                                                   \
    case c:                                                                         \
        if constexpr (operationsParCode[c].famille == vectorielle) {                \
            return position;                                                        \
        } else {                                                                    \
            constexpr Toperation op = operationsParCode[c];                         \
            if (position + 1 + operandesDe(c) > fin ||                              \
                o[0] + std::max<int>(op.resultat, 1) - 1 > dernierRegistre ||       \
                o[1] + op.a - 1 > dernierRegistre ||                                \
                (op.b != rien && o[2] + op.b - 1 > dernierRegistre))                \
                return 0;                                                           \
            if (!executeCode<c>(registres, o, dernier)) return 0;                   \
            position += 2 + operandesDe(c);                                         \
            continue;                                                               \
        }
            FX_OPERATIONS(FX_PAS)
#undef FX_PAS
            default: return position;
        }
    }
    return position;
}
#undef FX_OPERATIONS

}  // namespace

void initialiseRegistres(TprogrammeCalcul& programme) {
    programme.registres[registreUniteImaginaire] = 0.0;
    programme.registres[registreUniteImaginaire + 1] = 1.0;
}

bool chargeProgramme(TprogrammeCalcul& programme, const std::uint8_t* octets, std::size_t longueur) {
    return chargeProgramme(programme, octets, longueur, formatProgrammePlan);
}

bool chargeProgramme(TprogrammeCalcul& programme, const std::uint8_t* octets, std::size_t longueur,
                     const TformatProgramme& format) {
    if (octets == nullptr || longueur < 4 || longueur > static_cast<std::size_t>(tailleZoneCode)) return false;
    const std::span<const std::uint8_t> lu(octets, longueur);
    // A 4-byte program without instruction may name more parents or variables
    // than it holds; its start then lies past its end and nothing runs.
    const std::size_t debut = positionPremiereInstruction(lu);
    if (longueur > longueurProgrammeSansInstruction) {
        TenteteProgramme entete;
        if (!litEnteteProgramme(lu, entete) || !instructionsValides(lu, debut, entete.nombreObjets, format)) return false;
    }
    std::copy_n(octets, longueur, programme.code.octets_.begin() + 1);
    programme.code.chargement_++;
    programme.fin.valeur_ = static_cast<std::uint8_t>(longueur);
    programme.debut.valeur_ = static_cast<std::uint8_t>(std::min<std::size_t>(debut, 255));
    return true;
}

void dechargeProgramme(TprogrammeCalcul& programme) {
    programme.code.chargement_++;
    programme.fin.valeur_ = 0;
    programme.debut.valeur_ = 0;
}

bool chargeConstantes(TprogrammeCalcul& programme, const double* valeurs, std::size_t nombre) {
    if (nombre > static_cast<std::size_t>(nombreMaxConstantes) || (valeurs == nullptr && nombre > 0)) return false;
    std::copy_n(valeurs, nombre, programme.registres.begin() + premierRegistreConstante);
    return true;
}

bool chargeValeurParent(TprogrammeCalcul& programme, std::uint8_t& registre, double valeur) {
    if (registre < premierRegistreParent || registre > dernierRegistreParent) return false;
    programme.registres[registre] = valeur;
    ++registre;
    return true;
}

std::uint8_t objetAppele(const TprogrammeCalcul& programme, int emplacement) {
    const std::size_t fin = std::min<std::size_t>(programme.fin, tailleZoneCode);
    const std::span<const std::uint8_t> appeles = objetsLus(std::span(programme.code.data() + 1, fin));
    if (emplacement < 1 || static_cast<std::size_t>(emplacement) > appeles.size()) return 0;
    return appeles[static_cast<std::size_t>(emplacement) - 1];
}

void executeProgramme(TprogrammeCalcul& programme, std::uint8_t& erreur, const TresolveurAppels& resolveur) {
    if (erreur != 0) return;
    const GardeProfondeur profondeur;
    if (!profondeur.admise()) {
        erreur = 1;
        return;
    }
    // One guard for the outermost run; the status flags read once, at the end.
    SuiviFautes suivi;
    if (!executeInstructions(programme, erreur, resolveur) || suivi.fautesFinales()) erreur = 1;
}

void executeInstruction(TprogrammeCalcul& programme, std::uint8_t& erreur) {
    const SuiviFautes suivi;
    executeOperation(programme, erreur, true);
}

void executeInstructionScalaire(TprogrammeCalcul& programme, std::uint8_t& erreur) {
    const SuiviFautes suivi;
    executeOperation(programme, erreur, false);
}

int pasMachineCalcul(TprogrammeCalcul& programme, int position) {
    if (position < 1 || position > programme.fin) return 0;
    return pasReelsOuComplexes(programme, position);
}

int nombreOperandes(std::uint8_t codeOperation) { return operandesDe(codeOperation); }

void opereUnaire(std::uint8_t codeOperation, double& destination, std::uint8_t& erreur, double x) {
    const Toperation& op = operationsParCode[codeOperation];
    if (op.famille != reelle || op.b != rien || !std::isfinite(x)) {
        erreur = 1;
        return;
    }
    const SuiviFautes suivi;
    Operandes o{};
    o.a[0] = x;
    double r[2] = {0, 0};
    if (!appliqueOperation(op, o, r)) {
        erreur = 1;
        return;
    }
    if (op.resultat != rien) destination = r[0];
}

void opereBinaire(std::uint8_t codeOperation, double& destination, std::uint8_t& erreur, double a, double b) {
    const Toperation& op = operationsParCode[codeOperation];
    if (op.famille != reelle || op.b == rien || !std::isfinite(a) || !std::isfinite(b)) {
        erreur = 1;
        return;
    }
    const SuiviFautes suivi;
    Operandes o{};
    o.a[0] = a;
    o.b[0] = b;
    double r[2] = {0, 0};
    if (!appliqueOperation(op, o, r)) {
        erreur = 1;
        return;
    }
    destination = r[0];
}

double puissanceEntiere(std::uint8_t& erreur, double x, std::int64_t n) {
    if (n == 0) {
        if (x == 0) erreur = 1;  // 0^0
        return x == 0 ? 0.0 : 1.0;
    }
    if (n > 0) {
        const double r = puissanceNaturelle(x, static_cast<std::uint64_t>(n));
        if (std::isfinite(r)) return r;
        erreur = 1;
        return 0;
    }
    // Magnitude taken unsigned so that the most negative n has one too.
    const double d = puissanceNaturelle(x, 0 - static_cast<std::uint64_t>(n));
    if (d == 0 || !std::isfinite(d)) {
        erreur = 1;
        return 0;
    }
    const double r = 1 / d;
    if (std::isfinite(r)) return r;
    erreur = 1;
    return 0;
}

void puissanceComplexe(std::uint8_t& erreur, double re, double im, double p, double& resultatRe, double& resultatIm) {
    resultatRe = 0;
    resultatIm = 0;
    const double m = std::hypot(re, im);
    if (m < 1e-9) {
        if (p <= 0) erreur = 1;
        return;
    }
    double theta = arcCosinus(re / m);
    if (im < 0) theta = -theta;
    const double mp = exponentielle(p * logarithme(m));
    double s, c;
    sinusCosinus(p * theta, s, c);
    const double x = mp * c, y = mp * s;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        erreur = 1;
        return;
    }
    resultatRe = x;
    resultatIm = y;
}

double factorielle(std::uint8_t& erreur, double x) {
    const double n = std::round(x);
    if (!(n >= 0 && n <= 1000 && std::fabs(x - n) <= 1e-6)) {
        erreur = 1;
        return 0;
    }
    double r = 1;
    for (int k = 2; k <= static_cast<int>(n) && std::isfinite(r); ++k) r *= k;
    if (std::isfinite(r)) return r;
    erreur = 1;  // 171! and beyond
    return 0;
}

double arrangements(std::uint8_t& erreur, double a, double b) {
    double n = 0, p = 0;
    if (!entiersCombinatoires(a, b, n, p)) {
        erreur = 1;
        return 0;
    }
    double r = 1;
    for (double k = n - p + 1; k <= n && std::isfinite(r); k += 1) r *= k;
    if (std::isfinite(r)) return r;
    erreur = 1;
    return 0;
}

double combinaisons(std::uint8_t& erreur, double a, double b) {
    double n = 0, p = 0;
    if (!entiersCombinatoires(a, b, n, p)) {
        erreur = 1;
        return 0;
    }
    const int k = static_cast<int>(std::min(p, n - p));
    if (k == 0) return 1;
    double r = n;
    for (int j = 2; j <= k; ++j) r = r / j * (n - j + 1);
    if (std::isfinite(r)) return r;
    erreur = 1;
    return 0;
}

}  // namespace commun
