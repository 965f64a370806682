#pragma once
// Layout and measuring of parsed formulas. For every node of a tree this
// decides whether its parentheses are shown, how much room it takes (width,
// and extent above and below its row) and where it sits (row and column),
// all in character cells of the current text size (flatfig/formule/desText.h).
// The drawing paints each node at these positions. The measures of formulas
// and of math texts (plain text with formulas between backslashes, on one or
// several lines) in pixels and cells come from the same sizes.
#include <cstdint>
#include <string>
#include <string_view>

#include "flatfig/formule/Arbana.h"
#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// Lays out the workspace's parsed tree with its root at the start column
// (row 0). "*" between two numbers becomes the cross sign, so a laid-out
// tree is for drawing and measuring only.
void disposeArbre(TanalyseFormule& analyse, double colonne);

// The passes disposeArbre runs, for the measuring that needs no positions.
void marqueFacteurs(TnoeudFormule& noeud);
void choisitParentheses(TnoeudFormule& noeud);
void mesureNoeud(const TanalyseFormule& analyse, TnoeudFormule& noeud);

// Extent of a formula or text in pixels: top (0 or negative, above the first
// row), bottom (below the top of the first row) and width.
struct Encombrement {
    std::int32_t dessus = 0;
    std::int32_t dessous = 0;
    std::int32_t largeur = 0;
};

// A formula that does not parse is measured as its plain characters, one row
// high, and answers false.
bool mesureFormule(std::string_view formule, Encombrement& e);
// One line of math text. The parse result becomes that of the last formula
// measured; a line without formula leaves it as it was.
Encombrement mesureLigneMaths(std::string_view ligne, bool& resultat);
// A math text of lines separated by CR, LF or the byte 0xB6.
Encombrement encombrementTexteMaths(std::string texte, bool& resultat);
// A zero-ended text read line by line (tabs expanded), no parse result.
Encombrement encombrementTexteZ(const char* texte);

// Deletes every LF and turns every 0xB6 (the line-break mark of stored texts) into CR.
void normaliseFinsDeLigne(std::string& texte);
// The text without its "~" markers and without each "$" with the character
// after it: its length is the width in cells of plain styled text.
std::string texteSansMarques(std::string_view texte);

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools (register convention).
// A length-prefixed math text measured in pixels; the parse result is left
// as the caller set it when the text holds no formula.
extern "C" void FX_REGISTRE EncombrementExpG(const FXChaine255* texte, std::int32_t* dessus,
                                             std::int32_t* dessous,
                                             FX_PILE(std::int32_t* largeur, std::uint8_t* resultat));
// The same in cells of the current size.
extern "C" void FX_REGISTRE EncombrementExp(const FXChaine255* texte, double* dessus, double* dessous,
                                            FX_PILE(double* largeur, std::uint8_t* resultat));
// A zero-ended math text of several lines measured in pixels.
extern "C" void FX_REGISTRE EncomBrementTexteG(const char* texte, std::int32_t* dessus, std::int32_t* dessous,
                                               FX_PILE(std::int32_t* largeur));
