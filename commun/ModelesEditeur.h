#pragma once
// The palette of formula templates the math editors offer above their
// drawing (and the command dialog, its first eight): the eleven templates in
// palette order, the cells' geometry in pixels of the editor's client area,
// the cell under a press and whether a template still fits in the line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace commun {

struct TmodeleEditeur {
    std::string_view texte;
    bool formule;  // drawn as a formula (between backslashes), else as plain text
};

inline constexpr std::size_t nombreModelesEditeur = 11;
// Cell 11 is the protected zone, kept as written inside a formula.
inline constexpr std::array<TmodeleEditeur, nombreModelesEditeur> modelesEditeur = {{
    {"PI", true},
    {"rac(a)", true},
    {"abs(a)", true},
    {"\xB5()", true},
    {"vec(u)", true},
    {"vec(A,B)", true},
    {"norm(vec(u))", true},
    {"vec(u)&vec(v)", true},
    {"vec(u)\xA7vec(v)", true},
    {"hat(ABC)", true},
    {"\xAB \xBB", false},
}};

inline constexpr std::int32_t largeurCelluleModele = 30, hauteurCelluleModele = 22;
inline constexpr std::int32_t margePalette = 5, pasCellulesModeles = 33;

struct TcelluleModele {
    std::int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
};

// Cell i (1 to 11) of a row whose top is `hautRangee`.
constexpr TcelluleModele celluleModele(std::int32_t hautRangee, std::size_t i) {
    const std::int32_t gauche = margePalette + pasCellulesModeles * static_cast<std::int32_t>(i - 1);
    return {gauche, hautRangee, gauche + largeurCelluleModele, hautRangee + hauteurCelluleModele};
}

// The template (1 to 11) whose cell holds the point strictly inside; 0 for
// a point on an edge, in a gap or outside the row.
std::size_t modeleSousPoint(std::int32_t hautRangee, std::int32_t x, std::int32_t y);

// The text a cell draws: a formula template between backslashes.
std::string texteDessineModele(const TmodeleEditeur& modele);

// Where the cell's text is drawn: centred across (truncated toward zero), a
// size-1 half cell plus 2 below the row's top.
std::int32_t gaucheTexteModele(const TcelluleModele& cellule, std::int32_t largeurTexte);
std::int32_t hautTexteModele(const TcelluleModele& cellule, std::int32_t hauteurCelluleTaille1);

// Whether the template replacing the selection leaves the line within its maximum.
constexpr bool modeleTientDansLigne(std::size_t longueurLigne, std::size_t longueurSelection,
                                    std::size_t longueurModele, std::size_t maximum) {
    return longueurLigne + longueurModele <= maximum + longueurSelection;
}

}  // namespace commun
