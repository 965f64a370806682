#pragma once
// One compiled formula as the figure keeps it: its program bytes, the kinds
// and registers of its variables and letters, its constants and its text.
// The expression compiler (flatfig/langage/FXctExpr.h) fills it; creation
// requests and the figure's code store hold it.
#include <array>
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "flatfig/modele/FXobjet.h"

namespace flatfig {

using namespace commun;

inline constexpr int capaciteProgrammeCompile = 255;
inline constexpr int nombreMaxInstructions = 40;
inline constexpr int longueurMaxSousExpression = 80;
inline constexpr int nombreMaxLettres = 26;
inline constexpr std::uint8_t premierRegistreTemporaire = 83;

struct TexpressionCompilee {
    std::array<std::uint8_t, capaciteProgrammeCompile> programme{};  // byte 1 at index 0
    std::uint8_t nombreVariables = 0;                                 // 0..3
    std::array<TgenreObjet, 3> genresVariables{};                     // reel, complexe or suite
    std::array<char, 3> lettresVariables{};                           // as the user writes them
    TgenreObjet genreAttendu = TgenreObjet::reel;  // expected on entry; the result kind after compiling
    std::uint8_t longueurProgramme = 0;
    std::uint8_t nombreObjets = 0;
    std::array<std::uint8_t, nombreMaxLettres> objetsReferences{};  // in order of first appearance
    std::array<std::uint8_t, nombreMaxLettres> registreLettre{};    // register of the value of A..Z
    std::array<TgenreObjet, nombreMaxLettres> genreLettre{};        // kind of the value of A..Z
    std::uint8_t registreObjetLibre = 40;  // last register given to a referenced object
    Chaine255 texteExpression;             // the text; after compiling, its readable letter form
    std::uint8_t dernierRegistreConstant = 12;  // 12: no constant; else 13..40
    std::array<double, 28> constantes{};        // registers 13..40
    bool estConstante = false;                  // the value is constantes[0], no program
    bool uniteLongueurRequise = false;          // the expression measures a length
    std::uint8_t modeControle = 0;  // above 1: forbidden objects refused, undefined ones reported (421)
    std::uint8_t operateurPrincipal = 0;  // last-applied operator, function code, letter or "("
};

}  // namespace flatfig
