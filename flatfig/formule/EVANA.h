#pragma once
// Numeric value of a parsed formula: guarded arithmetic that never lets a
// result overflow, divide by zero or leave its domain silently, but records
// an error code and yields 0; relations and chains of relations as truth
// values 1 and 0; and the prime, a symbolic derivative built as a new tree
// and evaluated.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "flatfig/formule/Arbana.h"

namespace flatfig {

// The error of the evaluation in progress, 0 when none. Sticky: every guarded
// operation and node returns 0 at once while it is set; evalueAnalyse clears it.
extern std::int32_t erreurCalcul;
// The variable code the prime derives by; evalueAnalyse chooses it per formula
// (codeSansVariable when the formula has no variable besides pi).
extern std::uint8_t variableDerivation;
inline constexpr std::uint8_t codeSansVariable = 255;

// Bounds of the guards.
inline constexpr double plusGrandResultat = 1e37;
inline constexpr double plusPetitArgument = 1e-37;  // of ln, and of the zero tests of powers
inline constexpr double toleranceEgalite = 1e-10;   // of "=" and "<>"

// Error codes of erreurCalcul.
enum ErreurCalcul : std::int32_t {
    erreurSomme = 1,
    erreurProduit = 2,
    erreurQuotient = 3,
    erreurRacine = 5,
    erreurLogarithme = 6,
    erreurExponentielle = 7,
    erreurArccos = 9,
    erreurArcsin = 10,
    erreurTangente = 14,
    erreurPuissance = 15,
    erreurRacinePaire = 16,
    // A floating-point fault that no guard caught (read from the status
    // flags after the evaluation), such as a not-a-number value given to a variable.
    erreurFauteFlottante = 100,
    erreurSansValeur = 101,  // a node without numeric value, or a prime without derivative
    erreurFactorielle = 102,
};

// Guarded primitives: each returns 0 at once while erreurCalcul is set.
double sommeGardee(double a, double b);
double differenceGardee(double a, double b);
double produitGarde(double a, double b);
double quotientGarde(double a, double b);
double racineGardee(double x);
double lnGarde(double x);
double expGardee(double x);  // 0 without error below ln(1e-37)
double tanGardee(double x);
double arctanSimple(double x);
double arccosGarde(double x);
double arcsinGarde(double x);
// x to the integer power n (n a whole number held in a double).
double puissanceEntiere(double n, double x);
double puissanceGardee(double base, double exposant);
// The index-th root of x; 0 without error when the index is not a positive integer.
double racineNieme(double indice, double x);
double partieEntiere(double x);  // the greatest integer not above x
double factorielle(double n);    // n a whole number

// Owner of the nodes of derivative trees. A derivative shares the subtrees
// of its operand (and those of the derivative it was built from): it owns
// only the nodes it made, so freeing it never touches a shared node.
class ArbreDerive {
public:
    ArbreDerive() = default;
    ArbreDerive(const ArbreDerive&) = delete;
    ArbreDerive& operator=(const ArbreDerive&) = delete;

    // A new node, or null when the evaluation's budget of derivative nodes
    // is spent (each prime may double the tree it derives).
    TnoeudFormule* nouveau(TgenreNoeud genre, std::uint8_t code);

private:
    std::vector<std::unique_ptr<TnoeudFormule>> noeuds_;
};
// Derivative nodes one evaluation may build.
inline constexpr std::size_t budgetNoeudsDerives = 100000;

// The derivative of a node by variableDerivation, built in the owner; null
// when the node has no derivative.
TnoeudFormule* deriveNoeud(const TnoeudFormule* noeud, ArbreDerive& arbre);
double valeurNoeud(const TnoeudFormule* noeud, const TanalyseFormule& analyse);
bool veriteNoeud(const TnoeudFormule* noeud, const TanalyseFormule& analyse);

struct ResultatEvaluation {
    double valeur;
    bool evaluee;  // erreurCalcul is 0
};
// Evaluates the workspace's tree with its variable values (pi's slot gets pi).
ResultatEvaluation evalueAnalyse(TanalyseFormule& analyse);
// Parses and evaluates a formula whose variables other than pi are 0. When it
// does not parse, `analysee` is false and the value and `evaluee` are left.
void evalueTexte(std::string_view formule, double& valeur, bool& analysee, bool& evaluee);

}  // namespace flatfig
