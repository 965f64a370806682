#pragma once
// Changing the language of the plane engine: the permanent change in this
// engine, the temporary switch while a text of another language is read, and
// the start-up of the language layer. The top of the language layer: it sets
// the language of the shared record, then makes the recognizer
// (FXreconnaissance.h) reload its keyword atoms and templates. Phrase lookup
// below it is FxNumero.h. The exports of a permanent change, and the host's
// change for both engines, are the window layer's (FXlangueFenetre.h): it
// frees what speaks the old language before it calls appliqueLangue.
#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// Permanent change in this engine (also when the code is already current);
// 0 changes nothing. The caller has freed the menus and the annex window.
void appliqueLangue(TcodeLangue langue);

// Start-up at load, after the shared record and the user interface: the
// keyword atoms of the current language, the template caches emptied.
void demarreFXlangue();
// Start-up at the first export call, outside the loader lock: the template
// cache of the current language and the template self-check, whose boxes
// must never show under that lock.
void demarreFXlangueDiffere();
// Frees the template caches and the keyword atoms.
void arreteFXlangue();

}  // namespace flatfig

// Exports for the space library and hosts built with the same tools
// (register convention).
extern "C" {
// Temporary switch while a text of another language is read: the current
// language, keyword atoms and template cache change; the saved one stays.
void FX_REGISTRE installeLangueProvisoire(commun::TcodeLangue langue);
// Back to the language of the last permanent change.
void FX_REGISTRE desinstalleLangueProvisoire();
}
