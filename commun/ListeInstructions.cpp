/*
 * Keeps a formula's instructions in order, each writing a block of registers from 83 up, next to
 * the constants held from 13 up. Constants and instructions are appended first, then optimise
 * shrinks both, then ecrit turns the list into bytes. Both kinds of register stay packed: each
 * removal renumbers the operands that point above the gap, and optimise moves the root register
 * along with them. The format and the constants are references to the caller's objects, so those
 * must outlive the list, and the caller's constants are renumbered too.
 */
#include "commun/ListeInstructions.h"

#include <algorithm>

namespace commun {

using u8 = std::uint8_t;

// A kind past the table's end counts as 0 registers; callers raise a 0 to 1, so an instruction
// takes at least one register.
int TlisteInstructions::registresPris(TgenreObjet genre) const {
    const auto g = static_cast<std::size_t>(genre);
    return g < format_.registresGenre.size() ? format_.registresGenre[g] : 0;
}

// Linear search from register 13, so equal numbers share one register. A new value goes right
// after the top one: with 13 and 14 in use it lands in 15, stored at index 2.
u8 TlisteInstructions::ajouteConstante(double v, TnumeroPhrase& erreur) {
    for (int r = premierRegistreConstante; r <= constantes_.dernierRegistre; ++r)
        if (constantes_.valeur(static_cast<u8>(r)) == v) return static_cast<u8>(r);
    if (constantes_.dernierRegistre + 1 > format_.dernierRegistreLitteral) {
        erreur = erreurTropDeConstantesFormule;
        return 0;
    }
    ++constantes_.dernierRegistre;
    constantes_.valeurs[static_cast<std::size_t>(constantes_.dernierRegistre - premierRegistreConstante)] = v;
    return constantes_.dernierRegistre;
}

u8 TlisteInstructions::ajoute(u8 opcode, TgenreObjet genre, std::initializer_list<u8> operandes,
                              TnumeroPhrase& erreur) {
    // largeur is what the instruction really consumes; reserve only widens the room check. With
    // width 1 and a reserve of 2, destination 83 needs 84 to be allowed, yet the next instruction
    // still starts at 84.
    const int largeur = std::max(registresPris(genre), 1);
    const int destination = compteur_ + 1;
    const int reserve = std::max<int>(largeur, format_.registresReservesInstruction);
    if (nombre_ >= nombreMaxInstructionsFormule || destination + reserve - 1 > format_.registreMax ||
        operandes.size() > 3) {
        erreur = erreurTropDeVariablesFormule;
        return 0;
    }
    TinstructionCalcul& in = instructions_[static_cast<std::size_t>(nombre_++)];
    in.opcode = opcode;
    in.destination = static_cast<u8>(destination);
    in.genre = genre;
    in.nombreOperandes = static_cast<u8>(operandes.size());
    in.operandes = {};
    std::size_t i = 0;
    for (const u8 a : operandes) in.operandes[i++] = a;
    // The counter holds the last register taken, so a two-register result at 83 leaves it at 84.
    compteur_ = destination + largeur - 1;
    return in.destination;
}

// Looks at operands only: the formula's root is not seen here, so a caller that may hold the root
// in a constant has to compare it itself.
bool TlisteInstructions::estLu(u8 r) const {
    for (int i = 0; i < nombre_; ++i) {
        const TinstructionCalcul& in = instructions_[static_cast<std::size_t>(i)];
        for (int k = 0; k < in.nombreOperandes; ++k)
            if (in.operandes[static_cast<std::size_t>(k)] == r) return true;
    }
    return false;
}

// Removes instruction i; its readers read `remplacement` instead, and every
// intermediate register above its destination moves down by its width. A
// reader of a later register of the removed block (a call of a function of C
// into C reads both parts of its argument) reads the same place of the
// replacement.
void TlisteInstructions::supprime(int i, u8 remplacement) {
    // Copied by value, because the shift below overwrites this slot while its destination and kind
    // are still needed. The root register is not touched here; optimise corrects it before
    // calling.
    const TinstructionCalcul supprimee = instructions_[static_cast<std::size_t>(i)];
    const int largeur = std::max(registresPris(supprimee.genre), 1);
    const int finSupprimee = supprimee.destination + largeur;
    for (int j = i; j + 1 < nombre_; ++j)
        instructions_[static_cast<std::size_t>(j)] = instructions_[static_cast<std::size_t>(j + 1)];
    --nombre_;
    for (int j = 0; j < nombre_; ++j) {
        TinstructionCalcul& in = instructions_[static_cast<std::size_t>(j)];
        if (in.destination > supprimee.destination) in.destination = static_cast<u8>(in.destination - largeur);
        for (int k = 0; k < in.nombreOperandes; ++k) {
            u8& a = in.operandes[static_cast<std::size_t>(k)];
            // Example: a block 85..86 replaced by 83 turns operand 86 into 84, while operand 87,
            // above the block, becomes 85. The replacement lies below the removed block, so it
            // needs no shift itself.
            if (a >= supprimee.destination && a < finSupprimee)
                a = static_cast<u8>(remplacement + (a - supprimee.destination));
            else if (a > supprimee.destination)
                a = static_cast<u8>(a - largeur);
        }
    }
    compteur_ -= largeur;
}

// Precondition: no operand reads r, since such a reader would silently get the value that slides
// down from r + 1. The upper bound in the operand test keeps intermediate registers, numbered from
// 83, out of the shift.
void TlisteInstructions::supprimeConstante(u8 r) {
    for (int s = r; s < constantes_.dernierRegistre; ++s)
        constantes_.valeurs[static_cast<std::size_t>(s - premierRegistreConstante)] =
            constantes_.valeurs[static_cast<std::size_t>(s + 1 - premierRegistreConstante)];
    for (int j = 0; j < nombre_; ++j) {
        TinstructionCalcul& in = instructions_[static_cast<std::size_t>(j)];
        for (int k = 0; k < in.nombreOperandes; ++k) {
            u8& a = in.operandes[static_cast<std::size_t>(k)];
            if (a > r && a <= dernierRegistreConstante) --a;
        }
    }
    --constantes_.dernierRegistre;
}

void TlisteInstructions::optimise(u8& racine, TnumeroPhrase& erreur) {
    // Repeated instructions: the first one is read in place of the others.
    for (int i = 0; i < nombre_; ++i) {
        // j stays put after a removal because the next instruction has slid into its place. As
        // readers are redirected at once, duplicates cascade: once two equal sums are merged, the
        // sines taken of them have equal operands and merge too. Operands are compared in order,
        // so a+b and b+a remain distinct.
        for (int j = i + 1; j < nombre_;) {
            const TinstructionCalcul& a = instructions_[static_cast<std::size_t>(i)];
            const TinstructionCalcul& b = instructions_[static_cast<std::size_t>(j)];
            bool egales = a.opcode == b.opcode && a.genre == b.genre && a.nombreOperandes == b.nombreOperandes;
            for (int k = 0; egales && k < a.nombreOperandes; ++k)
                egales = a.operandes[static_cast<std::size_t>(k)] == b.operandes[static_cast<std::size_t>(k)];
            if (egales) {
                // Must precede supprime, which shifts the slot b refers to. A root at 86 drops to
                // 85 when a one-register block at 84 goes.
                if (racine == b.destination) racine = a.destination;
                else if (racine > b.destination && racine >= premierRegistreIntermediaire)
                    racine = static_cast<u8>(racine - std::max(registresPris(b.genre), 1));
                supprime(j, a.destination);
            } else {
                ++j;
            }
        }
    }
    // Constant instructions, in order: operands come first, so one walk folds
    // every constant subtree. Unused constants go after each fold, which
    // leaves room for the next.
    for (int i = 0; i < nombre_;) {
        // A copy, since supprime moves the next instruction into slot i; for that reason i does
        // not advance after a fold.
        const TinstructionCalcul in = instructions_[static_cast<std::size_t>(i)];
        bool constante = format_.repliable[in.opcode] && in.nombreOperandes >= 1 && in.nombreOperandes <= 2;
        for (int k = 0; constante && k < in.nombreOperandes; ++k)
            constante = estRegistreConstant(in.operandes[static_cast<std::size_t>(k)]);
        if (!constante) {
            ++i;
            continue;
        }
        double v = 0;
        u8 faute = 0;
        if (in.nombreOperandes == 1)
            opereUnaire(in.opcode, v, faute, constantes_.valeur(in.operandes[0]));
        else
            opereBinaire(in.opcode, v, faute, constantes_.valeur(in.operandes[0]), constantes_.valeur(in.operandes[1]));
        // Division by a constant zero ends here, for instance. The list is left partly reduced.
        if (faute != 0) {
            erreur = erreurCalculImpossibleFormule;
            return;
        }
        // The last instruction folds straight into register 13, without needing a free register,
        // so it succeeds even when all constants are in use.
        if (nombre_ == 1) {
            nombre_ = 0;
            compteur_ = premierRegistreIntermediaire - 1;
            constantes_.valeurs[0] = v;
            constantes_.dernierRegistre = premierRegistreConstante;
            racine = premierRegistreConstante;
            return;
        }
        // Folds may go past the literal limit of the format, up to the last constant register.
        if (constantes_.dernierRegistre + 1 > dernierRegistreConstante) {
            erreur = erreurTropDeConstantesFormule;
            return;
        }
        ++constantes_.dernierRegistre;
        constantes_.valeurs[static_cast<std::size_t>(constantes_.dernierRegistre - premierRegistreConstante)] = v;
        const u8 nouvelle = constantes_.dernierRegistre;
        if (racine == in.destination) racine = nouvelle;
        else if (racine > in.destination && racine >= premierRegistreIntermediaire)
            racine = static_cast<u8>(racine - std::max(registresPris(in.genre), 1));
        supprime(i, nouvelle);
        // For 2*3+x, with 2 and 3 in 13 and 14, the fold puts 6 in 15; removing 14 then 13 brings
        // it down to 13, and the sum reads 13.
        for (int r = constantes_.dernierRegistre - 1; r >= premierRegistreConstante; --r) {
            if (estLu(static_cast<u8>(r)) || r == racine) continue;
            supprimeConstante(static_cast<u8>(r));
            if (racine > r && estRegistreConstant(racine)) --racine;
        }
    }
    if (nombre_ == 0) {
        // No instruction: the value is a constant, a variable, an object or i.
        if (estRegistreConstant(racine)) {
            constantes_.valeurs[0] = constantes_.valeur(racine);
            constantes_.dernierRegistre = premierRegistreConstante;
            racine = premierRegistreConstante;
        } else {
            constantes_.dernierRegistre = premierRegistreConstante - 1;
        }
        return;
    }
    // Going downwards, a removal renumbers only registers already examined.
    for (int r = constantes_.dernierRegistre; r >= premierRegistreConstante; --r)
        if (!estLu(static_cast<u8>(r))) supprimeConstante(static_cast<u8>(r));
}

std::size_t TlisteInstructions::ecrit(const TenteteProgramme& entete, u8 racine, std::span<u8> sortie,
                                      TnumeroPhrase& erreur) const {
    // The program must fit both the caller's buffer and the format's limit, whichever is smaller.
    const std::span<u8> zone = sortie.first(std::min(sortie.size(), format_.longueurMaxProgramme));
    std::size_t n = 0;
    if (nombre_ == 0) {
        const u8 operande = entete.nombreObjets > 0 ? entete.objets[0] : static_cast<u8>(racine - 3);
        n = ecritProgrammeSansInstruction(entete, operande, zone);
    } else {
        // The whole size first: nothing is written for a program that does not fit.
        std::size_t total = longueurEntete(entete);
        for (int i = 0; i < nombre_; ++i) {
            const TinstructionCalcul& in = instructions_[static_cast<std::size_t>(i)];
            // Opcode, destination and operands, plus a count byte for calls (opcodes above 200):
            // an addition takes 4 bytes, a call with two arguments 5. This must match the writing
            // loop below, which has no bounds check of its own.
            total += 2u + (in.opcode > 200 ? 1u : 0u) + in.nombreOperandes;
        }
        if (total > zone.size()) {
            erreur = erreurTropDeVariablesFormule;
            return 0;
        }
        n = ecritEnteteProgramme(entete, zone);
        if (n == 0) {
            erreur = erreurTropDeVariablesFormule;
            return 0;
        }
        for (int i = 0; i < nombre_; ++i) {
            const TinstructionCalcul& in = instructions_[static_cast<std::size_t>(i)];
            zone[n++] = in.opcode;
            // The result register goes to whichever instruction is last, so the one computing the
            // formula's value has to end the list; racine is not consulted on this path.
            zone[n++] = i + 1 == nombre_ ? static_cast<u8>(registreResultat) : in.destination;
            if (in.opcode > 200) zone[n++] = in.nombreOperandes;
            for (int k = 0; k < in.nombreOperandes; ++k) zone[n++] = in.operandes[static_cast<std::size_t>(k)];
        }
    }
    // Catches the form without instruction when it could not be written.
    if (n == 0) erreur = erreurTropDeVariablesFormule;
    return n;
}

}  // namespace commun
