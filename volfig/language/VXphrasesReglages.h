#pragma once
// The setting and command sentences of a space figure text: the figure's
// options and view, how objects are drawn, the values of free objects,
// protections and locks, and the commands a user or a host may send. The
// line executor hands every such sentence, once recognised, to this unit.
#include "volfig/catalogues/VXreconnaissance.h"

namespace volfig {

struct TfigureVolfig;

// Carries out the setting or command sentence `ligne` holds (phrases 2001,
// 2002, 2202..2316 and 2421): its result (`ligne.erreur`) is 0, or the error
// met, already reported; 98 for a start-up command refused while a text is
// being installed. What the sentence changed before an error stays.
void executePhraseReglage(TfigureVolfig& f, TphraseAnalysee& ligne);

// "Paramètres pour #1: #2" fills a command object's values over consecutive
// lines; the whole-text reader calls this at the start of each run so that a
// new text starts afresh.
void recommenceParametresCommande(TfigureVolfig& f);

}  // namespace volfig
