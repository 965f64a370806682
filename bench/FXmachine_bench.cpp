// Time of one run of a typical compiled formula: 30 instructions mixing real,
// complex and vector operations, as a curve sample or a drag step runs them.
// Not a test: prints nanoseconds per run.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "flatfig/model/FXenteteProgramme.h"
#include "flatfig/model/FXmachine.h"

using namespace flatfig;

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
    TenteteProgramme entete;
    entete.nombreObjets = 3;
    entete.objets[0] = 9;
    entete.objets[1] = 10;
    entete.objets[2] = 11;
    entete.nombreVariables = 1;
    entete.genresVariables[0] = TgenreObjet::reel;
    std::array<std::uint8_t, tailleZoneCode> octets{};
    const std::size_t longueurTete = ecritEnteteProgramme(entete, octets);
    std::copy(std::begin(instructions), std::end(instructions), octets.begin() + longueurTete);
    const std::size_t longueur = longueurTete + sizeof instructions;

    TprogrammeCalcul programme;
    initialiseRegistres(programme);
    programme.registres[registreUnite] = 1.0;
    const double constantes[] = {1.0, 2.0, 0.5, 3.0};
    if (longueurTete == 0 || !chargeProgramme(programme, octets.data(), longueur) ||
        !chargeConstantes(programme, constantes, 4)) {
        std::printf("program refused\n");
        return 1;
    }
    std::uint8_t registre = premierRegistreParent;
    for (double v : {0.0, 1.0, 3.0, 5.0, 0.7}) chargeValeurParent(programme, registre, v);

    const TresolveurAppels sansAppel;
    constexpr int nombreExecutions = 1000000;
    int echecs = 0;
    double somme = 0;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < nombreExecutions; ++i) {
        programme.registres[registrePremierArgument] = (i % 1000) * 0.001;
        std::uint8_t erreur = 0;
        executeProgramme(programme, erreur, sansAppel);
        echecs += erreur;
        somme += programme.registres[registreResultat];
    }
    const auto duree = std::chrono::steady_clock::now() - debut;
    const double ns = std::chrono::duration<double, std::nano>(duree).count() / nombreExecutions;
    std::printf("%.1f ns per run of 30 instructions (%d failed runs, checksum %.6g)\n", ns, echecs, somme);
    return echecs == 0 ? 0 : 1;
}
