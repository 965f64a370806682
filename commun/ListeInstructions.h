#pragma once
// The back half of a formula compiler, as both engines compile: the working
// list of instructions appended in post-order, the constant registers of the
// formula, the merging of repeated instructions, the folding of constant
// instructions at compile time, the removal of unused constants, and the
// writing of the program bytes (head as EnteteProgramme). What differs
// between the engines is data, a TformatCompilation each engine passes in:
// how many registers each value kind takes, the last register, where literal
// constants stop, which opcodes fold. Every capacity is checked before the
// write it guards: an overflow answers its error and changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "commun/BaseType.h"
#include "commun/EnteteProgramme.h"
#include "commun/GenreObjet.h"
#include "commun/Machine.h"

namespace commun {

inline constexpr int nombreMaxInstructionsFormule = 40;
inline constexpr std::uint8_t premierRegistreIntermediaire = 83;
inline constexpr TnumeroPhrase erreurTropDeVariablesFormule = 545;    // "Une expression contient trop de variables."
inline constexpr TnumeroPhrase erreurTropDeConstantesFormule = 549;   // "... plus de 28 constantes."
inline constexpr TnumeroPhrase erreurCalculImpossibleFormule = 550;   // "Un calcul s'avère impossible."

struct TformatCompilation {
    std::array<std::uint8_t, 38> registresGenre{};  // registers a value of each kind takes (by TgenreObjet)
    std::uint8_t registresReservesInstruction = 1;  // at least this many registers from each destination
    int registreMax = dernierRegistre;              // the last register an instruction may write
    int dernierRegistreLitteral = dernierRegistreConstante;  // numbers of the text stop here; folds go on to 40
    std::array<bool, 256> repliable{};              // opcodes computed at compile time on constant operands
    std::size_t longueurMaxProgramme = tailleZoneCode;
};

// The operations the compilers run at compile time: the real ones of the
// machine. Conversions to complex (78, 94) and the argument of a real (79)
// stay in the program, so a constant made complex keeps its kind.
constexpr bool estOperationRepliable(std::uint8_t op) {
    return (op >= 1 && op <= 6) || (op >= 11 && op <= 27) || (op >= 31 && op <= 48) || op == 80 || op == 81;
}

// A layout of the two engines': points and vectors take `registresVecteur`
// registers, complex numbers two, reals and relations one.
constexpr TformatCompilation formatCompilation(std::uint8_t registresVecteur, std::uint8_t reserveInstruction,
                                               int registreMax, int dernierRegistreLitteral) {
    TformatCompilation f;
    f.registresGenre[static_cast<std::size_t>(TgenreObjet::point)] = registresVecteur;
    f.registresGenre[static_cast<std::size_t>(TgenreObjet::vecteur)] = registresVecteur;
    f.registresGenre[static_cast<std::size_t>(TgenreObjet::complexe)] = 2;
    f.registresGenre[static_cast<std::size_t>(TgenreObjet::reel)] = 1;
    f.registresGenre[static_cast<std::size_t>(TgenreObjet::relation)] = 1;
    f.registresReservesInstruction = reserveInstruction;
    f.registreMax = registreMax;
    f.dernierRegistreLitteral = dernierRegistreLitteral;
    for (int op = 0; op < 256; ++op)
        f.repliable[static_cast<std::size_t>(op)] = estOperationRepliable(static_cast<std::uint8_t>(op));
    f.longueurMaxProgramme = tailleZoneCode;
    return f;
}

struct TinstructionCalcul {
    std::uint8_t opcode = 0;
    std::uint8_t destination = 0;
    TgenreObjet genre = TgenreObjet::reel;
    std::uint8_t nombreOperandes = 0;  // 1..3
    std::array<std::uint8_t, 3> operandes{};
};

// The constants of a formula: registers 13..40, the top in use (12: none).
struct TconstantesFormule {
    std::array<double, nombreMaxConstantes> valeurs{};
    std::uint8_t dernierRegistre = premierRegistreConstante - 1;
    double valeur(std::uint8_t registre) const { return valeurs[registre - premierRegistreConstante]; }
};

inline bool estRegistreConstant(std::uint8_t r) {
    return r >= premierRegistreConstante && r <= dernierRegistreConstante;
}

class TlisteInstructions {
public:
    TlisteInstructions(const TformatCompilation& format, TconstantesFormule& constantes)
        : format_(format), constantes_(constantes) {}

    int nombre() const { return nombre_; }
    const TinstructionCalcul& operator[](int i) const { return instructions_[static_cast<std::size_t>(i)]; }
    int registresPris(TgenreObjet genre) const;

    // The register of the constant: the first holding an equal value, else
    // the next free one; 0 and 549 past the format's last literal register.
    std::uint8_t ajouteConstante(double valeur, TnumeroPhrase& erreur);
    // Appends an instruction writing the next free registers; 0 and 545 when
    // the list is full or the registers would pass the format's last one.
    std::uint8_t ajoute(std::uint8_t opcode, TgenreObjet genre, std::initializer_list<std::uint8_t> operandes,
                        TnumeroPhrase& erreur);

    // Merging, folding and removal of unused constants, in that order.
    // `racine` is the register of the formula's value, followed when it moves.
    // 550 for a fold that fails, 549 for a folded constant past register 40.
    void optimise(std::uint8_t& racine, TnumeroPhrase& erreur);
    // Writes the program: the head, then the instructions with the last one's
    // destination made register 1; without instruction the 4-byte form whose
    // operand is the object read or the register of `racine` minus 3. Answers
    // the length, or 0 and 545 when the head or the program does not fit.
    std::size_t ecrit(const TenteteProgramme& entete, std::uint8_t racine, std::span<std::uint8_t> sortie,
                      TnumeroPhrase& erreur) const;

private:
    bool estLu(std::uint8_t r) const;
    void supprime(int i, std::uint8_t remplacement);
    void supprimeConstante(std::uint8_t r);

    const TformatCompilation& format_;
    TconstantesFormule& constantes_;
    std::array<TinstructionCalcul, nombreMaxInstructionsFormule> instructions_{};
    int nombre_ = 0;
    int compteur_ = premierRegistreIntermediaire - 1;
};

}  // namespace commun
