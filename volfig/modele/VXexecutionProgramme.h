#pragma once
// The run of a space program: the instruction loop over a calculation record
// of the common machine (commun/Machine.h), with the space engine's
// operations on three-component points and vectors (norms, squares, dot and
// cross products, distances, sums, differences, real times vector, vector
// over real, vector between two points, equality), every other operation
// going to the machine's step. Register 0 holds the length unit by which
// norms, distances and products are divided. Calls of user functions run
// the function records of the figure (VXfonctions.h).
#include <cstdint>

#include "commun/Machine.h"

namespace volfig {

struct TfigureVolfig;
struct TfonctionNumerique;

// A calculation record as the one-shot evaluation of a text and the formulas
// of objects run it: the figure whose objects it reads, and the mark that
// one of them was not computable when their values were copied in.
struct TprogrammeEspace {
    commun::TprogrammeCalcul calcul;
    const TfigureVolfig* figure = nullptr;
    std::uint8_t entreeNonCalculable = 0;
};

// Loads program bytes with the space layout (a vector takes three registers,
// a call writes one): false, nothing loaded, for a program the machine's
// check refuses.
bool chargeProgrammeEspace(commun::TprogrammeCalcul& calcul, const std::uint8_t* octets, std::size_t longueur);

// Runs the loaded program from its start to its end; stops at the first
// instruction that sets the error flag, and does nothing when it is set on
// entry. A call of a user function (opcodes 201..226) runs the function
// record of the object at that place of the program's head in the figure's
// table (appelleFonctionUtilisateur, VXfonctions.h) on the registers of its
// operands (missing arguments 0) and writes the real result into its
// destination; a call that fails, or a program without a figure, is not
// computable.
void executeProgramme(TprogrammeEspace& programme, std::uint8_t& erreur);

// The same loop over a function record's program; a call runs the record
// linked at that call slot (evalueFonction).
void executeProgrammeFonction(TfonctionNumerique& fonction, std::uint8_t& erreur);

// The current instruction alone: its opcode in codeOperation, the position on
// its destination byte (the position is not moved). Every register is
// checked; a space operation runs here, any other goes to the machine.
void operationEspace(commun::TprogrammeCalcul& calcul, std::uint8_t& erreur);

}  // namespace volfig
