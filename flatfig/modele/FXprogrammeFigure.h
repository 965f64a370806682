#pragma once
// The program of one expression of a plane figure, run by the calculation
// machine (commun/Machine.h) with its call instructions reaching the
// figure's user functions.
#include <array>
#include <cstdint>

#include "commun/Machine.h"

namespace flatfig {

using namespace commun;

struct TfigureFlatfig;

// A figure program: the program of one expression of a figure, whose call
// instructions reach the figure's user functions (the k-th object of the head
// is the one opcode 200 + k calls). `constante` marks an expression whose
// value was computed at compile time and is not run.
struct TprogrammeFigure {
    TprogrammeCalcul calcul;
    std::array<double, 2> resultatAppel{};  // result pair of the call being run
    const TfigureFlatfig* figure = nullptr;
    bool constante = false;
    std::uint8_t erreur = 0;
};

// Runs a figure program (executeProgramme): a call instruction runs the user
// function of the object its slot names (appelleFonctionUtilisateur, FXfonction).
// A function record runs its own program through executeProgrammeFonction.
void executeProgrammeFigure(TprogrammeFigure& programme, std::uint8_t& erreur);

}  // namespace flatfig
