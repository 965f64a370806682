#pragma once
// The expression compiler: a formula of the figure language becomes a register
// program of the calculation machine (FXmachine). The front half codes the
// function names, replaces the names of objects and variables by capital
// letters and makes implicit products explicit; the back half splits the
// letter text at its operator of lowest precedence, types every operation,
// emits one instruction per operation, merges repeated instructions, folds
// constant parts and writes the program bytes (head as FXenteteProgramme).
//
// Limits of one expression, each refused instead of cut: a sub-expression of
// at most 80 characters (547), 40 instructions, registers up to 180 and a
// program within the machine's 200-byte code area (545).
#include <array>
#include <cstdint>
#include <string_view>

#include "flatfig/model/BaseType.h"
#include "flatfig/model/ChaineCourte.h"
#include "flatfig/model/FXobjet.h"
#include "flatfig/model/FXtype.h"

namespace flatfig {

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

// Process-wide settings of the compiler.
extern bool typageStrict;                               // a result kind other than expected is an error
extern bool modeEquationDroite;                         // first degree in the variables only (594)
extern TnumeroConstruction constructionSuiteEnCours;    // 102, 103, 189, 190 while a sequence compiles
extern char nomSuiteEnCours;                            // that sequence's one-letter name

// Registers a value of the kind takes: 2 for point, vector and complex, 1 for
// real and relation, 0 for the callable kinds.
int tailleGenre(TgenreObjet genre);

// Compiles `texteExpression` of a record whose variables, expected kind, text
// and checking mode are set. `erreur` (0 on entry) gets warnings up to 516 and
// goes on; above 516 it stops and the record is not usable. With
// formeAffichage the letter form left in the text is meant for display.
void compileExpressionObjet(const TfigureFlatfig& f, TexpressionCompilee& e, bool formeAffichage,
                            TnumeroPhrase& erreur);

// Front half, exposed for the services that prepare a text again.
void remplaceNomsParLettres(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur);
// Two letters side by side that both name points become dist(A,B).
void pointsEnDistance(const TexpressionCompilee& e, Chaine255& texte);
// Parentheses (646), implicit products, vectors written vec(U) (568) and
// two-point vectors (code 31).
void prepareTexteExpression(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur);

// Back half: compiles the prepared letter text of the record.
void compileTexteLettres(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur);

// Forms of a piece of letter text, by the first test that applies.
enum class TformeExpression : std::uint8_t {
    malformee,
    virgule,
    operation,
    unaire,
    fonction,           // one argument: function code, function or sequence letter
    deuxArguments,      // min, max, Anp, Cnp, dist, vec of two points, function of 2 variables
    troisArguments,     // function of 3 variables
    appelComplexe,      // function of C into C
    suiteComplexe,      // complex sequence
    parenthese,
    nom,
    nombre,
};

inline constexpr std::uint8_t symboleMalforme = '#';

struct TclasseExpression {
    TformeExpression forme = TformeExpression::malformee;
    std::uint8_t symbole = symboleMalforme;
    std::size_t position = 0;  // of the operator, 0-based
    double valeur = 0;         // of a number
};
TclasseExpression classeExpression(const TexpressionCompilee& e, std::string_view texte);

}  // namespace flatfig
