#pragma once
// The setting and command sentences of a space figure text: the figure's
// options and view, how objects are drawn, the values of free objects,
// protections and locks, and the commands a user or a host may send. The
// line executor hands every such sentence, once recognised, to this unit.
#include <array>

#include "volfig/catalogues/VXreconnaissance.h"

namespace volfig {

struct TfigureVolfig;

// The phrases the line executor hands to this unit, by ranges.
struct TplageReglages {
    TnumeroPhrase premiere, derniere;
};
inline constexpr std::array phrasesReglages = {
    TplageReglages{2001, 2002}, TplageReglages{2202, 2206}, TplageReglages{2209, 2218},
    TplageReglages{2220, 2223}, TplageReglages{2225, 2235}, TplageReglages{2237, 2244},
    TplageReglages{2246, 2249}, TplageReglages{2255, 2256}, TplageReglages{2261, 2275},
    TplageReglages{2277, 2296}, TplageReglages{2299, 2302}, TplageReglages{2304, 2316},
    TplageReglages{2421, 2421},
};

// Carries out the setting or command sentence `ligne` holds (one of
// phrasesReglages): its result (`ligne.erreur`) is 0, or the error
// met, already reported; 98 for a start-up command refused while a text is
// being installed. What the sentence changed before an error stays.
void executePhraseReglage(TfigureVolfig& f, TphraseAnalysee& ligne);

// Set when a drawing sentence styles the figure's last object, cleared by
// every creation sentence: a prototype reads from it whether its block gave
// its result a style of its own.
extern bool styleDernierObjetDonne;

// "Paramètres pour #1: #2" fills a command object's values over consecutive
// lines; the whole-text reader calls this at the start of each run so that a
// new text starts afresh.
void recommenceParametresCommande(TfigureVolfig& f);

}  // namespace volfig
