#pragma once
// The codes of the calculation language and its typing rules. Before a formula
// is compiled every function name and keyword becomes one byte, so the
// compiler reads one character per function; a formula shown again gets its
// names back. The typing rules turn an operator or function code and the value
// kinds of its operands into a machine opcode (Machine) and a result kind:
// they are the contract between the expression compiler and the machine.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"

namespace commun {

// Text codes of a coded formula. Letters 'A'..'Z' stand for the variables and
// the objects a formula reads.
namespace codes {
inline constexpr std::uint8_t arccos = 11, arcsin = 12, arctan = 13, rac = 14, min = 15, max = 16, sqrt = 17,
                              abs = 18, cos = 19, sin = 20, tan = 21, exp = 22, ent = 23, ln = 24, anp = 25,
                              cnp = 26, vec = 27, norm = 28, dist = 29, vecDeuxPoints = 31;
inline constexpr std::uint8_t conj = 129, arg = 130, re = 131, im = 132, cosh = 133, sinh = 134, tanh = 135,
                              arccosh = 136, arcsinh = 137, arctanh = 138;
inline constexpr std::uint8_t mu = 181;  // value of a relation as 0 or 1
inline constexpr std::uint8_t different = 165, pi = 227, uniteImaginaire = 228, superieurOuEgal = 242,
                              inferieurOuEgal = 243, et = 244, ou = 245, non = 246;
inline constexpr std::uint8_t termePrecedent = 251, termeAvantPrecedent = 252;  // u(n-1), u(n-2)
// One-character operators keep their own byte.
inline constexpr std::uint8_t factorielle = '!', produitScalaire = '&', fois = '*', plus = '+', moins = '-',
                              divise = '/', inferieur = '<', egal = '=', superieur = '>', puissance = '^',
                              paragraphe = 167, carre = 178;
}  // namespace codes

// True for a function code of the coded text: 1..31, 129..138 and µ.
bool estCodeFonction(std::uint8_t c);
// True for 'A'..'Z', 'a'..'z' and the terms 251, 252 the compiler reads as letters.
bool estLettreCalcul(std::uint8_t c);

// Names to codes, in place, within the first `longueurCodee` characters
// (80 for the plane engine, whose compiler refuses anything longer); a name
// encoded only before "(" stops at its first occurrence without "(".
inline constexpr std::size_t longueurCodeePlan = 80;
void codeNomsCalcul(Chaine255& texte, std::size_t capacite = 255, std::size_t longueurCodee = longueurCodeePlan);
// Codes to names, in place; insertions are cut at the capacity.
void decodeNomsCalcul(Chaine255& texte, std::size_t capacite = 255);
// "²" to "^2".
void carreEnPuissance(Chaine255& texte, std::size_t capacite = 255);
// The imaginary unit (228) to "i".
void uniteImaginaireEnI(Chaine255& texte, std::size_t capacite = 255);
// "conj(" to "bar(", the math-writing form of the conjugate.
void conjEnBarre(Chaine255& texte, std::size_t capacite = 255);
// x_(n+1)! becomes (x_(n+1))!: a postfix "!" or "^" after an indexed name
// applies to the whole indexed name.
void parentheseBaseIndicee(Chaine255& texte, std::size_t capacite = 255);
// Moves `position` (0-based, included) to the next letter of the calculation
// language; false when the end comes first.
bool avanceAuMotSuivant(std::string_view texte, std::size_t& position);

// Typing of a binary operator: on success the opcode and result kind are set
// and `erreur` keeps its value; otherwise `erreur` = 570 and the result kind is
// the kind of A. For a letter (call of a function of 2 or 3 variables) the
// opcode is the letter's code + 136.
void typeOperationBinaire(TgenreObjet genreA, TgenreObjet genreB, std::uint8_t operateur, std::uint8_t& opcode,
                          TgenreObjet& genreResultat, TnumeroPhrase& erreur);
// Typing of a function of one argument or a unary operator: the same with 547.
void typeFonction(TgenreObjet genreArgument, std::uint8_t code, std::uint8_t& opcode, TgenreObjet& genreResultat,
                  TnumeroPhrase& erreur);
// Opcode of one comparison of a chained comparison, and of a call; 0 otherwise.
std::uint8_t codeComparaison(std::uint8_t code);

}  // namespace commun
