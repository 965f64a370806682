#pragma once
// The calculation machine: a register machine over doubles that runs the
// compiled byte programs of formulas, with no stack, no jump and no loop.
// A real takes one register; a complex number, a vector or a point takes two
// consecutive ones (real part then imaginary part, x then y). Booleans are
// 1.0 and 0.0. Every failure goes to the caller's error flag byte: a guarded
// error, a floating-point fault (invalid, division by zero, overflow), a
// non-finite result or a malformed program. The machine never traps, never
// stores a non-finite value and never reads outside its registers or code.
#include <array>
#include <cstddef>
#include <cstdint>

namespace commun {

inline constexpr int nombreRegistres = 181;  // registers 0..180
inline constexpr int dernierRegistre = nombreRegistres - 1;
inline constexpr int tailleZoneCode = 200;   // positions 1..200

// Fixed registers, set by whoever prepares a program.
inline constexpr int registreUnite = 0;             // length unit: norms and distances are divided by it
inline constexpr int registreResultat = 1;          // result of a function program (2 for a complex one)
inline constexpr int registrePremierArgument = 4;   // x of a function, n of a sequence
inline constexpr int premierRegistreConstante = 13;
inline constexpr int dernierRegistreConstante = 40;
inline constexpr int nombreMaxConstantes = dernierRegistreConstante - premierRegistreConstante + 1;
inline constexpr int premierRegistreParent = 41;
inline constexpr int dernierRegistreParent = 80;
inline constexpr int registreUniteImaginaire = 81;  // 81, 82 = (0, 1)

// Call instructions: opcode 200 + k calls the k-th function of the header.
inline constexpr int premierCodeAppel = 201;
inline constexpr int dernierCodeAppel = 226;

// How an engine lays its values out in registers, for the check of a program
// at load: the registers a point or a vector takes (a complex number takes
// two in both engines) and the registers a call instruction writes.
struct TformatProgramme {
    std::uint8_t registresVecteur = 2;
    std::uint8_t registresResultatAppel = 2;
};
inline constexpr TformatProgramme formatProgrammePlan{2, 2};
inline constexpr TformatProgramme formatProgrammeEspace{3, 1};

struct TprogrammeCalcul;
bool chargeProgramme(TprogrammeCalcul& programme, const std::uint8_t* octets, std::size_t longueur,
                     const TformatProgramme& format);
void dechargeProgramme(TprogrammeCalcul& programme);

// A byte of a program that everyone reads and only chargeProgramme writes:
// the run loop trusts what the load checked, so nothing else may change it.
class OctetCharge {
public:
    constexpr operator std::uint8_t() const { return valeur_; }

private:
    friend bool chargeProgramme(TprogrammeCalcul&, const std::uint8_t*, std::size_t, const TformatProgramme&);
    friend void dechargeProgramme(TprogrammeCalcul&);
    std::uint8_t valeur_ = 0;
};

// The code area (1-based; byte 0 unused), read-only outside chargeProgramme.
class ZoneCode {
public:
    constexpr std::uint8_t operator[](std::size_t position) const { return octets_[position]; }
    constexpr const std::uint8_t* data() const { return octets_.data(); }
    constexpr const std::uint8_t* begin() const { return octets_.data(); }
    constexpr const std::uint8_t* end() const { return octets_.data() + octets_.size(); }
    static constexpr std::size_t size() { return tailleZoneCode + 1; }
    // Changes at every load: a run that a call interrupted can tell whether the
    // program it was reading is still there.
    constexpr std::uint32_t chargement() const { return chargement_; }

private:
    friend bool chargeProgramme(TprogrammeCalcul&, const std::uint8_t*, std::size_t, const TformatProgramme&);
    friend void dechargeProgramme(TprogrammeCalcul&);
    std::array<std::uint8_t, tailleZoneCode + 1> octets_{};
    std::uint32_t chargement_ = 0;
};

struct TprogrammeCalcul {
    std::array<double, nombreRegistres> registres{};
    ZoneCode code;                          // written by chargeProgramme only
    std::uint8_t nombreArgumentsAppel = 0;  // scratch of the call being run
    std::uint8_t codeOperation = 0;         // opcode being run
    std::uint8_t position = 0;              // next byte to read
    OctetCharge fin;                        // program length: the run goes on while position < fin
    OctetCharge debut;                      // first instruction, after the header
};

// How a call instruction reaches the called function; the two hosts (function
// record, figure program) differ only here. `appelle` runs the function of call
// slot `emplacement` (opcode - 200, 1..26) on the three arguments and leaves
// its result pair in (partieReelle, partieImaginaire), or sets erreur to 1.
using TappelFonction = void (*)(void* hote, const TprogrammeCalcul& programme, int emplacement,
                                std::uint8_t& erreur, double x, double y, double z,
                                double& partieReelle, double& partieImaginaire);

struct TresolveurAppels {
    TappelFonction appelle = nullptr;                // none: every call fails
    void* hote = nullptr;                            // handed back to appelle
    std::array<double, 2>* resultatAppel = nullptr;  // the host's result pair; none: a scratch pair
};

// Writes the imaginary unit into registers 81 and 82.
void initialiseRegistres(TprogrammeCalcul& programme);

// Copies a compiled program (head then instructions, EnteteProgramme) into
// the code area; the start is set after the head (f + g + 4) and the end at the
// length. The only way into the code area, and the program's one check: every
// opcode known, every instruction whole inside the program, every register of
// an operand or result (pairs included) within 0..180, every call with 1 to 3
// arguments and a slot the head names. False, and nothing written, for no
// bytes, a length outside 4..200 or a program failing that check. The 4-byte
// form of a formula without instruction is taken whatever its counts say.
// Without a format, the plane engine's layout.
bool chargeProgramme(TprogrammeCalcul& programme, const std::uint8_t* octets, std::size_t longueur);
// Empties the program: nothing runs until the next chargeProgramme.
void dechargeProgramme(TprogrammeCalcul& programme);
// Writes a definition's constants into registers 13 onwards. False, and
// nothing written, for more than 28 of them.
bool chargeConstantes(TprogrammeCalcul& programme, const double* valeurs, std::size_t nombre);
// Writes one value of a parent object into `registre` (41..80) and moves it on
// by one. False, and nothing written, past register 80, so a parent never
// overwrites the imaginary unit.
bool chargeValeurParent(TprogrammeCalcul& programme, std::uint8_t& registre, double valeur);
// The object number that the header gives for call slot 1..26, or 0 when the
// header names no such parent.
std::uint8_t objetAppele(const TprogrammeCalcul& programme, int emplacement);

// Runs the program from its start to its end, or until the error flag is set.
// Does nothing when the flag is already set. The outermost run sets the
// caller's floating-point environment aside and restores it (flags and trap
// masks) on return; a run inside a GardeEvaluation (a user function called
// from a run, or an evaluation that opened one) only tells its own faults
// from the earlier ones.
void executeProgramme(TprogrammeCalcul& programme, std::uint8_t& erreur, const TresolveurAppels& resolveur);

// Runs the operation of the current opcode, its destination byte at the current
// position (the position is not moved): every operation.
void executeInstruction(TprogrammeCalcul& programme, std::uint8_t& erreur);
// The same for the real and complex operations only; any other opcode fails.
void executeInstructionScalaire(TprogrammeCalcul& programme, std::uint8_t& erreur);

// The machine's steps for an engine that runs its own loop: from the
// instruction at `position` (its opcode, 1-based) of a loaded program, the
// real and complex operations one after the other, as the run loop makes
// them, without setting the floating-point environment aside (the caller's
// run holds a SuiviFautes), up to the end of the program or the first
// instruction that is not one of them (a vector operation, a call). Answers
// the position where it stopped, or 0 when an operation failed or an
// instruction lies outside the program or the registers.
int pasMachineCalcul(TprogrammeCalcul& programme, int position);

// Number of operand registers of an operation opcode: 0, 1 or 2.
int nombreOperandes(std::uint8_t codeOperation);

// The real operations of one operand (1..27, 80, 81) and of two (31..48),
// also used to fold constants at compile time. The destination is written only
// on success; a guarded failure, a fault or another opcode sets the error flag.
void opereUnaire(std::uint8_t codeOperation, double& destination, std::uint8_t& erreur, double x);
void opereBinaire(std::uint8_t codeOperation, double& destination, std::uint8_t& erreur, double a, double b);

// The numeric operations behind opcodes 41, 42 (integral exponents), 71, 5, 45
// and 46. They set the error flag on their guarded errors and on a result out
// of the double range; on error the answer is 0.
double puissanceEntiere(std::uint8_t& erreur, double x, std::int64_t n);
void puissanceComplexe(std::uint8_t& erreur, double re, double im, double p, double& resultatRe, double& resultatIm);
double factorielle(std::uint8_t& erreur, double x);
double arrangements(std::uint8_t& erreur, double a, double b);
double combinaisons(std::uint8_t& erreur, double a, double b);

}  // namespace commun
