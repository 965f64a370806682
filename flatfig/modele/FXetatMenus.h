#pragma once
// What a figure's modes make of its menus: the commands its pop-up menu
// greys and checks, and the two records through which a host greys and
// checks its own menus (896 bytes) and buttons (65 bytes). Pure code over the
// figure record; the window layer applies the pop-up menu's part.
#include <array>
#include <cstdint>

#include "flatfig/modele/FXtype.h"

namespace flatfig {

// The pop-up menu's state for the current modes: the allowed commands that
// are greyed, and the commands that are checked (every other one unchecked).
struct TetatMenus {
    TensembleCommandes grisees;
    TensembleCommandes cochees;
};
TetatMenus etatMenusFigure(const TfigureFlatfig& f);

inline constexpr std::size_t tailleEtatMenusHote = 896;
inline constexpr std::size_t tailleEtatBoutonsHote = 65;
inline constexpr std::size_t nombreMaxPrototypesHote = 15;
inline constexpr std::size_t longueurTitrePrototypeHote = 50;
using TetatMenusHote = std::array<std::uint8_t, tailleEtatMenusHote>;
using TetatBoutonsHote = std::array<std::uint8_t, tailleEtatBoutonsHote>;

// The host's records as the figure's modes make them. Only the bytes of the
// record's layout are written: the rest of `record` is left as it was.
void remplitEtatMenusHote(const TfigureFlatfig& f, TetatMenusHote& record);
void remplitEtatBoutonsHote(const TfigureFlatfig& f, TetatBoutonsHote& record);

// A set as 32 bytes, bit n of byte n div 8, least significant bit first.
std::array<std::uint8_t, 32> octetsEnsembleCommandes(const TensembleCommandes& s);

}  // namespace flatfig
