#pragma once
// The pieces of a formula's analysis both compilers specify alike, on the
// coded letter text (CodesCalcul): the balance of parentheses, the implicit
// products, the numbers of the text, the commas of a call, the comparison
// chains, the ambiguous chains A/B*C, A/B/C, A^B^C, the opcode of a constant
// power, the first-degree rule of an equation and the word an unknown name
// quotes; the shape of a call and the splitting of its arguments; and the
// nodes both compilers build alike from analysed operands: operations with
// their comparison chains, unary operators and calls of functions. What a
// letter stands for is the engine's: it passes it in, and a constant
// description of what differs in the nodes.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ListeInstructions.h"

namespace commun {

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

// ------------------------------------------------------------------ calls

// Whether t has a call's shape: a function code or letter, '(' second, the
// ')' that closes it last, and something between them.
bool estFormeAppel(std::string_view t);

// The text between the parentheses of a call of that shape.
std::string_view interieurAppel(std::string_view appel);

// The `nombre` (1 to 3) arguments written in `interieur`, split at the
// commas at depth 0 furthest right: a comma further left stays in the first
// argument, which then fails as a comma. 577 when a second argument, 649
// when a third one is missing its comma.
TnumeroPhrase separeArguments(std::string_view interieur, std::size_t nombre,
                              std::array<std::string_view, 3>& arguments);

// The opcode that calls letter `lettre`: the k-th object read, behind the
// formula's free variables, is 200 + k; a callable variable keeps the
// letter's own code (its code + 136).
std::uint8_t opcodeAppel(std::uint8_t lettre, int nombreVariables);

// A relation is the argument of µ alone (574 for another function) and µ
// reads nothing else (575); 0 when the argument fits.
TnumeroPhrase erreurArgumentRelation(std::uint8_t code, TgenreObjet genreArgument);

// ------------------------------------------------------------------ nodes

// A piece of formula once compiled: the register of its value, its kind, the
// operator or function that made it (its class, which the chains and the
// ambiguities look at; '(' for a bracket) and, for an operation, the
// register of its right operand (the b of a < b < c).
struct TnoeudFormule {
    std::uint8_t registre = 0;
    TgenreObjet genre = TgenreObjet::reel;
    std::uint8_t classe = 0;
    std::uint8_t registreDroit = 0;
};

// What differs between the engines' nodes.
struct TdescriptionNoeuds {
    TnumeroPhrase erreurNonLineaire = 0;  // a node that breaks an equation's first degree
    bool inverseAdmis = false;            // x^-1 is the machine's inverse (2)
    bool appelArgumentsReels = false;     // a user function of two or three variables takes reals only (555)
};

// Appends the nodes' instructions to the list. While `suiviVariation` (the
// engine's switch, read at each node) is set, it follows the registers that
// vary with the unknowns of an equation and refuses what is not of the
// first degree in them.
class TconstructeurNoeuds {
public:
    TconstructeurNoeuds(const TdescriptionNoeuds& description, TlisteInstructions& liste,
                        const TconstantesFormule& constantes, const bool& suiviVariation, TnumeroPhrase& erreur)
        : description_(description),
          liste_(liste),
          constantes_(constantes),
          suivi_(suiviVariation),
          erreur_(erreur) {}

    // A new formula: the registers of its unknowns the only ones varying, no
    // length read yet, its first `nombreVariables` letters its free
    // variables and the others the objects it reads.
    void commenceFormule(std::initializer_list<std::uint8_t> registres, int nombreVariables);
    bool varie(std::uint8_t r) const { return suivi_ && varie_.test(r); }
    void marqueVarie(std::uint8_t r) {
        if (suivi_) varie_.set(r);
    }
    // False, with the description's error, when one of them varies.
    bool refuseNonLineaire(std::initializer_list<std::uint8_t> registres);
    // False, with 555, when one of a user function's arguments is no real.
    bool argumentsReels(std::initializer_list<TnoeudFormule> arguments);
    // A dot product or a vector's square was compiled: lengths are measured.
    bool uniteLongueurRequise() const { return uniteLongueur_; }

    // g op d; a < b <= c is read a < b et b <= c, b computed once.
    void operation(const TnoeudFormule& g, TnoeudFormule d, std::uint8_t op, TnoeudFormule& r);
    // A prefix or postfix operator (+, -, '!', '²') on its operand.
    void unaire(const TnoeudFormule& a, std::uint8_t symbole, TnoeudFormule& r);

    // The arguments of a call of `nombre` (separeArguments), each compiled
    // by compile(text, node) from the left; false at the first error.
    template <class Compile>
    bool compileArguments(std::string_view appel, std::size_t nombre, std::array<TnoeudFormule, 3>& arguments,
                          Compile&& compile) {
        std::array<std::string_view, 3> textes;
        if (const TnumeroPhrase e = separeArguments(interieurAppel(appel), nombre, textes); e != 0) return echec(e);
        for (std::size_t i = 0; i < nombre; ++i) {
            compile(textes[i], arguments[i]);
            if (erreur_ > dernierAvertissement) return false;
        }
        return true;
    }
    // f(a), f a function code or a user function's letter: µ reads its
    // relation as a real and vec(u) is the vector u itself (`nomSeul`: the
    // argument is written as one name, else 576), neither with an
    // instruction; any other is one instruction typed by typeFonction.
    void fonction(const TnoeudFormule& a, std::uint8_t code, bool nomSeul, TnoeudFormule& r);
    // f(a, b): min, max, Anp, Cnp, dist, vec(A,B) or a user function of two
    // variables, typed by typeOperationBinaire.
    void fonction(const TnoeudFormule& a, const TnoeudFormule& b, std::uint8_t code, TnoeudFormule& r);
    // f(a, b, c): a user function of three variables, a real.
    void fonction(const TnoeudFormule& a, const TnoeudFormule& b, const TnoeudFormule& c, std::uint8_t lettre,
                  TnoeudFormule& r);

private:
    static constexpr TnumeroPhrase dernierAvertissement = 516;
    bool echec(TnumeroPhrase n) {
        erreur_ = n;
        return false;
    }
    std::uint8_t nouvelle(std::uint8_t opcode, TgenreObjet genre, std::initializer_list<std::uint8_t> operandes) {
        return liste_.ajoute(opcode, genre, operandes, erreur_);
    }

    const TdescriptionNoeuds& description_;
    TlisteInstructions& liste_;
    const TconstantesFormule& constantes_;
    const bool& suivi_;
    TnumeroPhrase& erreur_;
    std::bitset<256> varie_;
    bool uniteLongueur_ = false;
    int nombreVariables_ = 0;
};

}  // namespace commun
