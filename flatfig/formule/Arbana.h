#pragma once
// The formula notation: the parser that turns one formula (the text written
// between two backslashes of a math text) into a node tree, the workspace
// that carries a formula through parsing, layout, drawing and evaluation,
// and the two host exports built on the parser.
//
// The parser first rewrites the text into a coded form (keywords, function
// names and variable names each become one byte), then descends over it,
// building the tree bottom-up on a stack of node pointers. It never throws:
// the first error code is kept in the workspace and no tree is left.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// ------------------------------------------------------------------ codes

// Bytes of the coded text besides the ASCII operators, digits and brackets.
inline constexpr std::uint8_t codeSuperieurOuEgal = 242;  // ">="
inline constexpr std::uint8_t codeInferieurOuEgal = 243;  // "<="
inline constexpr std::uint8_t codeEt = 244;
inline constexpr std::uint8_t codeOu = 245;
inline constexpr std::uint8_t codeNon = 246;
inline constexpr std::uint8_t codeDifferent = 247;  // "<>"
inline constexpr std::uint8_t codeVecteur = 248;    // "vec" / "vecteur"
inline constexpr std::uint8_t codeOuvreZone = 249;  // "«"
inline constexpr std::uint8_t codeFermeZone = 250;  // "»"
inline constexpr std::uint8_t codeProduitVectoriel = 251;  // "§"
// Operator of a scalar product of two vectors in a node (written "&").
inline constexpr std::uint8_t codeProduitScalaire = 149;
// Operator the layout puts in place of "*" between two numbers (the cross sign).
inline constexpr std::uint8_t codeCroix = 215;
// Variable code of an empty argument (sigma, prod, integrale).
inline constexpr std::uint8_t codeArgumentVide = 254;
// Function codes: 128 + index; built-ins 0..38, user functions 39..53.
inline constexpr std::uint8_t codePremiereFonction = 128;

// Indices of the built-in functions (code minus 128), in table order.
enum IndiceFonction : std::uint8_t {
    fonctionArccosh, fonctionArcsinh, fonctionArctanh, fonctionArccos, fonctionArcsin, fonctionArctan,
    fonctionMin, fonctionMax, fonctionAbs, fonctionCosh, fonctionSinh, fonctionTanh, fonctionCos, fonctionSin,
    fonctionTan, fonctionExp, fonctionIntegrale, fonctionInt, fonctionLn, fonctionAnp, fonctionCnp,
    fonctionSqrt, fonctionMu, fonctionNorm, fonctionAngle, fonctionRoot, fonctionDist, fonctionSigma,
    fonctionProd, fonctionLim, fonctionBar, fonctionFleche, fonctionHat, fonctionArcor, fonctionArc,
    fonctionArg, fonctionRe, fonctionIm, fonctionConj,
    nombreFonctionsPredefinies,
};
inline constexpr int premiereFonctionUtilisateur = 39;
inline constexpr int nombreFonctionsUtilisateur = 15;
inline constexpr int nombreVariables = 32;

// Names of the built-in functions (lower case; "µ" is byte 0xB5), by index.
extern const std::array<std::string_view, nombreFonctionsPredefinies> nomsFonctions;

// Node kinds. 0..9 have a scalar or truth value; the negative kinds (the
// bytes 250..255) a vector value.
using TgenreNoeud = std::int8_t;
inline constexpr TgenreNoeud genreOperation = 0;        // fils 1 left, fils 2 right
inline constexpr TgenreNoeud genreFonction1 = 1;        // fils 1
inline constexpr TgenreNoeud genreVariable = 2;         // code: slot 0..31, or codeArgumentVide
inline constexpr TgenreNoeud genreNombre = 3;           // texte: the digits
inline constexpr TgenreNoeud genreUnaire = 4;           // + - before, ! ' after, non
inline constexpr TgenreNoeud genreParentheses = 5;      // fils 1
inline constexpr TgenreNoeud genreFonction2 = 6;        // fils 1, 2
inline constexpr TgenreNoeud genreFonction3 = 7;        // fils 1..3
inline constexpr TgenreNoeud genreFonction4 = 8;        // integrale: fils 1..4
inline constexpr TgenreNoeud genreArgumentDist = 9;     // texte: the literal argument of dist
inline constexpr TgenreNoeud genreSigneVecteur = -1;    // 255: + or - before a vector
inline constexpr TgenreNoeud genreOperationVecteurs = -2;  // 254: + - or 251 between vectors
inline constexpr TgenreNoeud genreVecteurNomme = -3;    // 253: texte, the argument of vec
inline constexpr TgenreNoeud genreNombreFoisVecteur = -4;  // 252: fils 1 number, fils 2 vector
inline constexpr TgenreNoeud genreParenthesesVecteur = -5;  // 251: fils 1
inline constexpr TgenreNoeud genreVecteurSurNombre = -6;    // 250: fils 1 vector, fils 2 number

inline constexpr bool genreVectoriel(TgenreNoeud genre) { return genre < 0; }

// ------------------------------------------------------------------ records

// A node of a parsed formula. The layout values are in character cells,
// set by the layout and undefined before it.
struct TnoeudFormule {
    double largeur = 0;
    double dessus = 0;   // top relative to the node's row (0 or negative)
    double dessous = 0;  // bottom relative to the node's row
    double ligne = 0;    // row relative to the formula's row
    double colonne = 0;  // left edge in cells from the formula's origin
    std::uint8_t parentheses = 0;  // parentheses drawn around the node
    std::uint8_t suiteProduit = 0;  // a further factor of a product follows
    std::uint8_t logique = 0;      // the node has a truth value
    TgenreNoeud genre = genreOperation;
    std::uint8_t code = 0;  // operator, function index or variable code
    Chaine10 texte;         // a number's digits or a literal argument
    std::array<TnoeudFormule*, 4> fils{};
};

// The workspace of one formula: allocated by the caller, filled by
// analyseFormule, freed with libereAnalyse (or its destructor).
struct TanalyseFormule {
    Chaine255 texte;                      // the formula; parsing leaves it unchanged
    TnoeudFormule* racine = nullptr;      // owned; null until a parse succeeds
    // Sorted by decreasing length; the first empty slot ends the table.
    std::array<std::string, nombreVariables> nomsVariables;
    std::array<double, nombreVariables> valeursVariables{};
    // Slots 39..53 of the function codes, stored here from 0.
    std::array<std::string, nombreFonctionsUtilisateur> nomsFonctionsUtilisateur;
    std::int16_t erreur = 0;  // 0 when the parse succeeded

    TanalyseFormule() = default;
    explicit TanalyseFormule(std::string_view formule) : texte(formule) {}
    ~TanalyseFormule();
    TanalyseFormule(const TanalyseFormule&) = delete;
    TanalyseFormule& operator=(const TanalyseFormule&) = delete;
};

// ------------------------------------------------------------------ errors

// Parse errors of the workspace besides those the grammar names by number:
// more pending operands than the parser's stack of node pointers holds.
inline constexpr std::int16_t erreurImbricationExcessive = 50;
inline constexpr std::size_t capacitePileAnalyse = 50;

// ------------------------------------------------------------------ operations

// Parses the workspace's text: on success the root holds the tree and the
// error is 0; on failure the root is null and the error holds the first code.
void analyseFormule(TanalyseFormule& analyse);
// Frees a node and every subtree under it.
void libereArbre(TnoeudFormule* noeud);
// Frees the workspace's tree (the workspace itself is the caller's).
void libereAnalyse(TanalyseFormule& analyse);

struct VerificationFormule {
    bool correcte;       // the error is 0
    bool pasVectorielle;  // the error is not -1 (a function applied to a vector)
};
VerificationFormule verifieFormule(std::string_view formule);

// The name in a variable slot (empty for an unused slot or a code out of range).
const std::string& nomDeVariable(const TanalyseFormule& analyse, std::uint8_t code);
// The name of a function by its index 0..53 (built-in or user function).
std::string_view nomDeFonction(const TanalyseFormule& analyse, std::uint8_t indice);
// Slot of a variable by its name, -1 when none.
int indiceVariable(const TanalyseFormule& analyse, std::string_view nom);
// Lowers "A".."Z" in place.
void minusculesEnPlace(std::string& texte);

// Whether every formula between backslashes of the text parses (false for
// an empty text). The text is only read.
bool syntaxeCorrecte(std::string_view texte);
// The variable names of a formula each followed by ";" (pi excepted, in table
// order), or "Erreur" when it does not parse.
std::string listeDesVariables(std::string_view formule);

}  // namespace flatfig

// Host exports (zero-ended texts).
// -1 when every formula between backslashes parses, 0 otherwise or for an empty text.
extern "C" std::int32_t FX_STDCALL Syntax(const char* texte);
// The variable list of one formula in a global memory block the host frees (null when none can be had).
extern "C" char* FX_STDCALL ListeDesVariables(const char* formule);
