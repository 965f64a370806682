#pragma once
// The run of a space program: the instruction loop over a calculation record
// of the common machine (commun/FXmachine.h), with the space engine's
// operations on three-component points and vectors (norms, squares, dot and
// cross products, distances, sums, differences, real times vector, vector
// over real, vector between two points, equality), every other operation
// going to the machine's step. Register 0 holds the length unit by which
// norms, distances and products are divided.
#include <cstdint>

#include "commun/FXmachine.h"

namespace volfig {

struct TfigureVolfig;

// A calculation record as the one-shot evaluation of a text and the formulas
// of objects run it: the figure whose objects it reads, and the mark that
// one of them was not computable when their values were copied in.
struct TprogrammeEspace {
    flatfig::TprogrammeCalcul calcul;
    const TfigureVolfig* figure = nullptr;
    std::uint8_t entreeNonCalculable = 0;
};

// Loads program bytes with the space layout (a vector takes three registers,
// a call writes one): false, nothing loaded, for a program the machine's
// check refuses.
bool chargeProgrammeEspace(flatfig::TprogrammeCalcul& calcul, const std::uint8_t* octets, std::size_t longueur);

// Runs the loaded program from its start to its end; stops at the first
// instruction that sets the error flag, and does nothing when it is set on
// entry. A call of a user function (opcodes 201..226) cannot be computed
// yet: the figure's numeric functions are not evaluated by this library,
// and the run answers not computable.
void executeProgramme(TprogrammeEspace& programme, std::uint8_t& erreur);

// The current instruction alone: its opcode in codeOperation, the position on
// its destination byte (the position is not moved). Every register is
// checked; a space operation runs here, any other goes to the machine.
void operationEspace(flatfig::TprogrammeCalcul& calcul, std::uint8_t& erreur);

}  // namespace volfig
