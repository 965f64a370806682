#pragma once
// The language the space engine speaks: the language word of the shared
// record, changed for good at the host's request or for the reading of one
// figure text, with the keyword atoms and the template block of the
// recognizer following it; and the language a figure text was written in,
// read from its header line.
#include "commun/BaseType.h"

namespace volfig {

// At load: the keyword atoms and the template block of the current
// language, then the self-check of the template order. At unload, freed.
void demarreVXlangue();
void arreteVXlangue();

// The atoms and the template block of the shared record's current language
// again, and the template order checked: the plane library may have changed
// the language while the space engine could not hear of it.
void suitLangueCouranteEspace();

// The core of a change the host asks for (0 does nothing): the code becomes
// the current and the saved language word, the atoms and the template block
// follow, and the template order is checked again.
void appliqueLangueEspace(commun::TcodeLangue langue);
// For the reading of one text: the code becomes current (not saved) with its
// atoms and templates; nothing for 0 or the current code.
void installeLangueEspace(commun::TcodeLangue langue);
// Back to the saved language word.
void desinstalleLangueEspace();

// 2, 3, 4 or 1 when the first line of the text (before its first CR or LF)
// holds the current language's header phrase 2258, 2259, 2260 or 2257,
// tried in that order; 0 when it holds none or the text is null.
commun::TcodeLangue langueDeEnteteFigure(const char* texte);

}  // namespace volfig
