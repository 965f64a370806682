#pragma once
// Drawing of formulas: a parsed and laid-out tree (flatfig/formule/
// ArbanaMesure.h) becomes characters on the cell grid of the text cells and
// thin lines at fixed fractions of a cell: fraction bars, radicals, bars,
// arrows, hats and arcs, tall parentheses, the integral, summation and
// product signs and the tall letters of arrangements and combinations.
// Around that, lines and texts of lines in which formulas stand between
// backslashes. Everything goes through a Traceur; the device-context half
// and the exports are flatfig/fenetre/DesExpFenetre.h.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "flatfig/formule/Arbana.h"
#include "flatfig/formule/desText.h"

namespace flatfig {

// Draws the tree of a parsed, laid-out formula at the row (cells) with the
// horizontal offset (cells) added to every column.
void dessineExpression(Traceur& t, const TanalyseFormule& analyse, double ligne, double decalage);

// One line of text with formulas between backslashes, from the current
// colour. The formula style carries in and out; the colour in force at the
// end comes back in couleur.
void dessineLigneFormules(Traceur& t, std::string_view texte, std::uint8_t tailleFormules, double colonne,
                          double ligne, std::uint8_t& styleFormules, COLORREF& couleur);
// The same for a text of lines separated by CR (LF deleted, 0xB6 a CR), each
// line placed under the one before by its measure.
void dessineTexteFormules(Traceur& t, std::string texte, std::uint8_t tailleFormules, double colonne, double ligne,
                          std::uint8_t& styleFormules, COLORREF& couleur);

// Whether the drawing routines may save and restore the context's state
// around their drawing (true at load).
bool autoriseSaveDC();
void fixeAutoriseSaveDC(bool autorise);
void demarreDesExp();

// The glyphs, as polylines in pixels: left x0, top y0, height h (or width w).
std::array<POINT, 6> pointsParentheseHaute(bool ouvrante, double x0, double y0, double h);
std::array<POINT, 8> pointsSigneIntegrale(double x0, double y0, double h);
std::array<POINT, 7> pointsSigneSomme(double x0, double y0, double h);

}  // namespace flatfig
