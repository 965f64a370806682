#pragma once
// The pieces of a formula's analysis both compilers specify alike, on the
// coded letter text (FXcodesCalcul): the balance of parentheses, the implicit
// products, the numbers of the text, the commas of a call, the comparison
// chains, the ambiguous chains A/B*C, A/B/C, A^B^C, the opcode of a constant
// power, the first-degree rule of an equation and the word an unknown name
// quotes. What a letter stands for is the engine's: it passes it in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"

namespace flatfig {

// Whether every ')' closes an earlier '(' and every '(' is closed.
bool parenthesesEquilibrees(std::string_view texte);

// Inserts '*' between two characters c1 c2 where a product is written
// without its sign: c1 one of '!' ')' '²' a digit pi i or a letter whose
// facteur flag is set (real and complex values: not a point, vector or
// callable), c2 one of '(' a letter pi i or a function code; and between
// ')' '!' '²' and a digit. 547 when the text would pass 255 characters.
void insereProduitsImplicites(Chaine255& texte, const std::array<bool, 26>& lettresFacteurs, TnumeroPhrase& erreur);

// A number of the text: digits with at most one '.', which is neither first
// nor last ('3.', '.5', '1.2.3' and '1e5' are not numbers).
bool lisNombreFormule(std::string_view texte, double& valeur);

// Position of the comma at parenthesis depth 0 furthest right, or npos.
std::size_t derniereVirgule(std::string_view texte);

// a < b <= c is a < b et b <= c: whether the operator continues a chain
// whose left part's class is `classeGauche`.
bool continueChaineComparaison(std::uint8_t operateur, std::uint8_t classeGauche);

// 571 for A/B*C, 572 for A/B/C, 573 for A^B^C, else 0.
TnumeroPhrase erreurAmbiguite(std::uint8_t operateur, std::uint8_t classeGauche);

// The opcode of a real or vector base to the constant exponent e: integral
// within 1e-10 and below 10 in magnitude, 2 is the one-operand square (3, or
// 112 for a vector), 3 the cube (4), -1 the inverse (2) where the engine
// has it, any other the integral power (41); else the general power (42).
struct TpuissanceConstante {
    std::uint8_t opcode = 42;
    bool unOperande = false;
};
TpuissanceConstante puissanceConstante(double exposant, bool vecteur, bool inverseAdmis);

// Equations of the first degree: whether an operation of `opcode` on
// operands of which the left, the right or both vary with the unknowns keeps
// the first degree (sums and differences; a product by a constant; a
// quotient by a constant).
bool operationLineaire(std::uint8_t opcode, bool gaucheVarie, bool droiteVarie);

// The word an unknown name quotes: from `position`, its first character and
// the letters, digits and quotes that follow it.
std::string_view motInconnu(std::string_view texte, std::size_t position);

}  // namespace flatfig
