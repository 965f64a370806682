#pragma once
// The math-writing measures hosts ask for: a math text's width, height and
// parts above and below its base line in pixels, in one of the host size
// classes, with the two layouts of their own, a system of lines after "{"
// and a matrix or determinant after "[" or "|". Every measure works on a
// copy of the caller's text, normalised there (LF removed, 0xB6 a CR). The
// painting half is flatfig/fenetre/FXpeintureHote.h.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "flatfig/formule/ArbanaMesure.h"

namespace flatfig {

// A host size class (the low three bits of the argument): the cell in pixels
// and the size code of the text cells.
struct TclasseTaille {
    std::uint8_t classe;
    std::uint8_t largeurCellule, hauteurCellule;
    std::uint8_t codeTaille;
};
inline constexpr std::array<TclasseTaille, 8> classesTaille{{
    {0, 10, 15, 5},
    {1, 7, 10, 1},
    {2, 8, 15, 0},
    {3, 10, 15, 5},
    {4, 14, 18, 3},
    {5, 10, 15, 5},
    {6, 10, 15, 5},
    {7, 10, 15, 5},
}};
const TclasseTaille& classeTaille(std::uint32_t argument);
// The cell of the class set in the text cells' state (the font is left).
void celluleDeClasse(std::uint32_t argument);
// The formula style of a painting export's style argument (bits 3 and up):
// 0 bold, 1 italic, 2 bold italic, 3 plain; higher values, which name no
// style, draw bold like 0.
std::uint8_t styleFormuleDeStyle(std::uint32_t style);

// A matrix or determinant text: "[" or "|", columns separated by 0x87, cells
// by 0x86, the closing delimiter, and an optional exponent.
inline constexpr std::size_t maxColonnesMatrice = 10, maxCellulesColonne = 10;
inline constexpr char separateurColonnes = '\x87', separateurCellules = '\x86';
struct TmatriceTexte {
    char ouvrant = '[';
    std::vector<std::vector<std::string>> colonnes;
    bool avecSuffixe = false;
    std::string suffixe;  // without its leading "^"
};
char delimiteurFermant(char ouvrant);
bool estMatrice(std::string_view texte);
// False for more than 10 columns or more than 10 cells in a column; only the
// first 255 characters are read.
bool lisMatrice(std::string_view texte, TmatriceTexte& matrice);

// The cells measured in the current cell (each as a math text): column
// widths; row heights and tops over the rows of the last column; the suffix.
struct TmesureMatrice {
    std::vector<std::int32_t> largeursColonnes;
    std::vector<std::int32_t> hauteursLignes, dessusLignes;
    Encombrement suffixe;
    std::int32_t largeur = 0;  // columns and suffix
    std::int32_t hauteur = 0;  // rows, and the suffix's part above
};
TmesureMatrice mesureMatrice(const TmatriceTexte& matrice);

// The exports' measures of a host text in a size class: 0 for an empty text
// or an invalid matrix, never negative (above the line: never positive).
std::int32_t largeurExpression(std::string texte, std::uint32_t classe);
std::int32_t hauteurExpression(std::string texte, std::uint32_t classe);
std::int32_t audessusExpression(std::string texte, std::uint32_t classe);
// `alerte` is raised for a text of several lines that is neither a system nor
// a matrix: the host's part below the line is then doubtful and the export
// sounds the error beep.
std::int32_t audessousExpression(std::string texte, std::uint32_t classe, bool& alerte);

}  // namespace flatfig
