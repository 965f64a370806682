#pragma once
// One compiled formula of a space figure: its program bytes, its free
// variables, the objects it reads with the register and kind of each letter,
// its constants and its text. The formula compiler (volfig/langage/
// VXcompilateurFormules.h) fills it; the runs of programs, the creation
// requests and the figure's code store read it.
#include <array>
#include <cstdint>

#include "commun/ChaineCourte.h"
#include "commun/GenreObjet.h"
#include "commun/ListeInstructions.h"

namespace volfig {

using commun::Chaine255;
using commun::TgenreObjet;

inline constexpr int capaciteProgrammeFormule = 255;
inline constexpr int nombreMaxLettresFormule = 26;
inline constexpr int nombreMaxVariablesFormule = 3;
inline constexpr std::uint8_t premierRegistreObjet = 41;
inline constexpr std::uint8_t dernierRegistreObjet = 80;
// The last register of a space program: a vector result takes three.
inline constexpr int dernierRegistreEspace = 179;

// Who checks what while names are replaced: from 2 on, a forbidden object
// is refused (584) and an object that is not computable gives the warning 421.
inline constexpr std::uint8_t modeChargementFichier = 2;
inline constexpr std::uint8_t modeTexte = 1;
inline constexpr std::uint8_t modeDialogue = 4;

// Registers a value of the kind takes: 3 for points and vectors, 2 for
// complex numbers, 1 for reals and relations, 0 for the callable kinds.
constexpr int tailleValeur(TgenreObjet genre) {
    switch (genre) {
        case TgenreObjet::point:
        case TgenreObjet::vecteur: return 3;
        case TgenreObjet::complexe: return 2;
        case TgenreObjet::reel:
        case TgenreObjet::relation: return 1;
        default: return 0;
    }
}

struct TcontexteFormule {
    // Result kind, n, m, then objects, variable kinds and instructions.
    std::array<std::uint8_t, capaciteProgrammeFormule> programme{};
    std::uint8_t nombreVariables = 0;  // m, 0..3
    std::array<TgenreObjet, nombreMaxVariablesFormule> genresVariables{};
    std::array<char, nombreMaxVariablesFormule> lettresVariables{};  // as the user writes them
    TgenreObjet typeAttendu = TgenreObjet::reel;  // expected on entry; the result kind afterwards
    std::uint8_t longueurProgramme = 0;
    std::uint8_t nombreObjets = 0;  // n
    std::array<std::uint8_t, nombreMaxLettresFormule> objets{};  // in order of first appearance
    std::array<std::uint8_t, nombreMaxLettresFormule> registreLettre{};  // by letter 'A'..'Z'
    std::array<TgenreObjet, nombreMaxLettresFormule> genreLettre{};
    std::uint8_t registreObjetLibre = premierRegistreObjet - 1;  // last register given to an object
    Chaine255 texte;  // the formula; after a compile its letter form decoded back to words
    commun::TconstantesFormule constantes;  // registers 13..40, the top in use
    bool constante = false;                  // the value is register 13, no program
    std::uint8_t mode = modeTexte;
    std::uint8_t operateurPrincipal = 0;  // class character of the whole formula
    // The formula measures lengths (a norm, a distance, a dot or cross
    // product, a vector's square): its value depends on the unit of length.
    bool utiliseLongueur = false;
};

}  // namespace volfig
