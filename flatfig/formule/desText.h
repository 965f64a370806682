#pragma once
// Text cells, fonts and styled text of the math writing. One process-wide
// font and cell state, shared by every figure of both engines: every caller
// sets the size and style it needs before it measures or draws. Characters
// are placed one by one on a grid of fixed cells, whatever the face's own
// advance widths. "$" + letter switches line, size, style or colour; "~" +
// character is a Greek letter (the Symbol face) in one cell.
//
// This half holds the state, the codes and every placement rule; it never
// touches a device context. What a drawing needs of a device goes through
// Traceur, which the window layer implements with GDI
// (flatfig/fenetre/desTextFenetre.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "commun/Plateforme.h"

namespace flatfig {

using namespace commun;

// The fields of the platform's logical-font record that the math writing sets.
struct TpoliceFormule {
    std::int32_t hauteur = 16;
    std::int32_t largeur = 0;  // 0: the platform chooses
    std::int32_t echappement = 0;
    std::int32_t orientation = 0;
    std::int32_t graisse = 400;  // 400 normal, 700 bold
    std::uint8_t italique = 0;
    std::uint8_t souligne = 0;
    std::uint8_t barre = 0;
    std::uint8_t jeuCaracteres = 0;     // ANSI
    std::uint8_t precisionSortie = 4;   // TrueType precision
    std::uint8_t precisionDecoupe = 0;  // default
    std::uint8_t qualite = 2;           // proof quality
    std::uint8_t pasEtFamille = 1;      // 1 fixed pitch, 2 variable pitch
    ChaineCourte<31> nom{"Courier New"};
};

inline constexpr std::uint8_t pasFixe = 1;
inline constexpr std::uint8_t pasVariable = 2;
inline constexpr std::uint8_t styleSymbole = 8;
// Colour 1 (red 1, green 0, blue 0) is the black of figures and texts.
inline constexpr COLORREF noirFormule = 1;

// The process-wide state.
TpoliceFormule& policeCourante();
std::uint8_t largeurCellule();
std::uint8_t hauteurCellule();
void fixeCellule(std::uint8_t largeur, std::uint8_t hauteur);
COLORREF couleurTexteCourante();
void fixeCouleurTexteCourante(COLORREF couleur);

// Start-up: base font of height 16 (size 0), cell 8 x 15, colour 1.
void demarreDesText();
// The figure-record unit's step, late in the start-up: size code 1.
void demarrePoliceFigures();

// Size codes 0..5 (face, font size, cell); above 5 only the face becomes
// "Courier New". Touches no device context.
void appliqueTaille(std::uint8_t taille);
// Size and style codes 0..8 (above 8 as 0): every style but 8 starts from the
// base record; 8 keeps the flags and sets the Symbol face at the size's font size.
void appliqueTailleEtType(std::uint8_t taille, std::uint8_t style);
// The codes read back from the font record (style 8 is never read back).
std::uint8_t tailleDePolice();
std::uint8_t styleDePolice();

// Width in cells (longest line), number of lines ("$$" ends a line) and
// whether "$G", "$I" or "$S" underlines. "~p" counts two cells.
struct MesureTexte {
    int largeur = 0;
    int lignes = 0;
    bool souligne = false;
};
MesureTexte mesureTexteStyle(std::string_view texte);

// What drawing a cell text or a formula asks of a device.
class Traceur {
public:
    virtual ~Traceur() = default;
    // Creates the font of the record and selects it; the font created before
    // by this traceur is deleted.
    virtual void selectionnePolice(const TpoliceFormule& police) = 0;
    virtual void couleurTexte(COLORREF couleur) = 0;
    // One character with its cell's top-left corner at (x, y), in pixels.
    virtual void caractere(int x, int y, char c) = 0;
    // Characters in consecutive cells from (x, y), each `pas` pixels right of
    // the one before: the same pixels as one caractere call per character.
    virtual void cellules(int x, int y, std::string_view texte, int pas) {
        for (std::size_t i = 0; i < texte.size(); ++i) caractere(x + static_cast<int>(i) * pas, y, texte[i]);
    }
    // A polyline of the current drawing pen.
    virtual void polyligne(const POINT* points, std::size_t nombre) = 0;
    // Elliptic arc in the box, counter-clockwise from the radial through
    // (xDebut, yDebut) to the radial through (xFin, yFin).
    virtual void arc(const RECT& boite, POINT debut, POINT fin) = 0;
    // Around one formula: its drawing pen (width 1, in the colour) and a
    // hollow brush, with the device's state saved when asked; the end
    // restores what the beginning took.
    virtual void commenceFormule(COLORREF couleur, bool sauverEtat) = 0;
    virtual void termineFormule() = 0;
    // Transparent background for text drawn over something (true), and the
    // mode of before back (false).
    virtual void fondTransparent(bool transparent) = 0;
};

// Applies the codes to the record and selects the font through the traceur.
void choisitPolice(Traceur& t, std::uint8_t taille, std::uint8_t style);
void choisitTaille(Traceur& t, std::uint8_t taille);  // keeps the style read back
void choisitStyle(Traceur& t, std::uint8_t style);    // keeps the size read back

// Draws the characters of a text without "$" switches from (x, y): one per
// cell, "~" + character in the Symbol face 2 pixels higher, the font of
// before selected again after it. Answers the number of cells taken.
int ecritCellules(Traceur& t, std::string_view texte, int x, int y);

// Styled text: see the header comment. couleur and style carry in the colour
// and style to start with and carry out those in force at the end.
void ecritTexteStyle(Traceur& t, std::string_view texte, COLORREF& couleur, double x, double y,
                     std::uint8_t& style);
// The same at x = colonne times the cell width, y = ligne times the cell height.
void ecritTexteStyleCellule(Traceur& t, std::string_view texte, COLORREF& couleur, double colonne, double ligne,
                            std::uint8_t& style);
// The text without switches in the size and style read back from the record.
void emessG(Traceur& t, std::string_view texte, double x, double y);

// Where EmessStylePave places a text of that measure in the box.
POINT positionTextePave(const MesureTexte& mesure, double gauche, double haut, double droite, double bas);

// The tall glyphs at column and row (cells), height in cells.
std::array<POINT, 11> pointsAccolade(double colonne, double ligne, double hauteur);
std::array<POINT, 4> pointsCrochetGauche(double colonne, double ligne, double hauteur);
std::array<POINT, 4> pointsCrochetDroit(double colonne, double ligne, double hauteur);

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools (register convention).
extern "C" std::uint8_t FX_REGISTRE larg();
extern "C" std::uint8_t FX_REGISTRE haut();
extern "C" COLORREF FX_REGISTRE CouleurTexte();
extern "C" void FX_REGISTRE SetFontTaille(std::uint8_t taille);
extern "C" void FX_REGISTRE SetFontTailleEtType(std::uint8_t taille, std::uint8_t style);
