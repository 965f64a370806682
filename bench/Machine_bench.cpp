// Time of one run of a typical compiled formula: 30 instructions mixing real,
// complex and vector operations, as a curve sample or a drag step runs them,
// beside the same formula written by hand in C++ with the same runtime maths,
// and a run of simple operations alone. Not a test: prints nanoseconds per run
// and the ratio of the machine to the hand-written formula.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "commun/EnteteProgramme.h"
#include "bench/Chronometre.h"
#include "commun/Machine.h"

using namespace commun;

namespace {

struct Point {
    double x, y;
};

// The benchmark's program as one would write it by hand: same operations in
// the same order where the order changes the last digits, no fault checks.
[[gnu::noinline]] double formuleEcrite(double x, Point a, Point b, double k) {
    const double x2p1 = x * x + 1;
    const double racine = std::sqrt(x2p1);
    const double s = std::sin(x);
    const double t = racine * s + std::cos(x) * k;
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double vx = t * ux + ux, vy = t * uy + uy;
    const double scalaire = vx * ux + vy * uy;
    const double petit = std::fabs(std::pow(x2p1, 0.5) - racine) < 2 ? 1.0 : 0.0;
    const double m = std::max(std::log(std::exp(s)), s);
    const double module = std::hypot(x * x - 1, 2 * x);
    return scalaire * petit + m + module * module * module;
}

// Loads a program (head for a real function of x, then the instructions).
bool charge(TprogrammeCalcul& programme, const std::uint8_t* instructions, std::size_t nombre) {
    TenteteProgramme entete;
    entete.nombreObjets = 3;
    entete.objets[0] = 9;
    entete.objets[1] = 10;
    entete.objets[2] = 11;
    entete.nombreVariables = 1;
    entete.genresVariables[0] = TgenreObjet::reel;
    std::array<std::uint8_t, tailleZoneCode> octets{};
    const std::size_t longueurTete = ecritEnteteProgramme(entete, octets);
    if (longueurTete == 0 || longueurTete + nombre > octets.size()) return false;
    std::copy_n(instructions, nombre, octets.begin() + longueurTete);
    return chargeProgramme(programme, octets.data(), longueurTete + nombre);
}

}  // namespace

int main() {
    // x in register 4; parents: points A (41, 42) and B (43, 44), real k (45);
    // constants 1, 2, 0.5 and 3 in registers 13..16; temporaries from 83.
    const std::uint8_t instructions[] = {
        3, 83, 4,           // x²
        31, 84, 83, 13,     // x² + 1
        11, 85, 84,         // sqrt
        13, 86, 4,          // sin x
        33, 87, 85, 86,
        12, 88, 4,          // cos x
        33, 89, 88, 45,     // k cos x
        31, 90, 87, 89,
        116, 91, 41, 43,    // dist(A, B)
        122, 92, 41, 43,    // vec(A, B)
        111, 94, 92,        // norm
        34, 95, 91, 94,
        118, 96, 90, 92,    // real * vector
        120, 98, 96, 92,    // vector sum
        113, 100, 98, 92,   // scalar product
        42, 101, 84, 15,    // (x² + 1)^0.5
        32, 102, 101, 85,
        21, 103, 102,       // abs
        38, 104, 103, 14,   // < 2
        18, 105, 86,        // exp
        19, 106, 105,       // ln
        44, 107, 106, 86,   // max
        94, 108, 4,         // real to complex
        53, 110, 108, 81,   // + i
        59, 112, 110, 110,  // complex square
        75, 114, 112,       // modulus
        41, 115, 114, 16,   // integer power
        33, 116, 100, 104,
        31, 117, 116, 107,
        31, 1, 117, 115,
    };
    // A real function of x reading objects 9, 10 and 11.
    TprogrammeCalcul programme;
    initialiseRegistres(programme);
    programme.registres[registreUnite] = 1.0;
    const double constantes[] = {1.0, 2.0, 0.5, 3.0};
    if (!charge(programme, instructions, sizeof instructions) || !chargeConstantes(programme, constantes, 4)) {
        std::printf("program refused\n");
        return 1;
    }
    std::uint8_t registre = premierRegistreParent;
    for (double v : {0.0, 1.0, 3.0, 5.0, 0.7}) chargeValeurParent(programme, registre, v);

    const TresolveurAppels sansAppel;
    constexpr int nombreExecutions = 1000000;
    int echecs = 0;
    double somme = 0;
    const double ns = banc::nanosecondesParAppel(nombreExecutions, [&](int i) {
        programme.registres[registrePremierArgument] = (i % 1000) * 0.001;
        std::uint8_t erreur = 0;
        executeProgramme(programme, erreur, sansAppel);
        echecs += erreur;
        somme += programme.registres[registreResultat];
    });
    double sommeEcrite = 0;
    const double nsEcrite = banc::nanosecondesParAppel(nombreExecutions, [&](int i) {
        sommeEcrite += formuleEcrite((i % 1000) * 0.001, {0, 1}, {3, 5}, 0.7);
    });
    std::printf("%.1f ns per run of 30 instructions (%d failed runs, checksum %.9g)\n", ns, echecs, somme);
    std::printf("%.1f ns per call of the hand-written formula (checksum %.9g)\n", nsEcrite, sommeEcrite);
    std::printf("ratio machine / hand-written: %.2f\n", ns / nsEcrite);

    // Simple operations only: 30 additions, products, comparisons, complex and
    // vector sums, so that the time per instruction is the machine's own.
    const std::uint8_t simples[] = {
        31, 83, 4, 13,   33, 84, 83, 4,    32, 85, 84, 13,   34, 86, 85, 14,   1, 87, 86,
        38, 88, 87, 4,   43, 89, 86, 87,   44, 90, 89, 4,    21, 91, 90,       6, 92, 88,
        53, 93, 41, 43,  59, 95, 93, 81,   120, 97, 95, 41,  121, 99, 97, 43,  117, 101, 99,
        118, 103, 86, 101, 31, 105, 103, 104, 33, 106, 105, 4, 35, 107, 106, 4, 3, 108, 106,
        31, 109, 108, 91, 52, 110, 93, 109, 70, 112, 110,  72, 114, 112,      80, 115, 114,
        57, 116, 115, 112, 122, 118, 41, 116, 31, 120, 118, 119, 33, 121, 120, 13,
        31, 1, 121, 92,
    };
    TprogrammeCalcul simple = programme;
    if (!charge(simple, simples, sizeof simples)) {
        std::printf("simple program refused\n");
        return 1;
    }
    int echecsSimples = 0;
    const double nsSimples = banc::nanosecondesParAppel(nombreExecutions, [&](int i) {
        simple.registres[registrePremierArgument] = (i % 1000) * 0.001;
        std::uint8_t erreur = 0;
        executeProgramme(simple, erreur, sansAppel);
        echecsSimples += erreur;
    });
    std::printf("%.1f ns per run of 30 simple instructions, %.2f ns per instruction (%d failed runs)\n", nsSimples,
                nsSimples / 30, echecsSimples);
    return echecs == 0 && echecsSimples == 0 ? 0 : 1;
}
