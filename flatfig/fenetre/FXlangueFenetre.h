#pragma once
// The permanent language change, driven from the window layer: every pop-up
// menu destroyed and the annex window closed while they still speak the old
// language (their owners build them again in the new one), then the language
// layer switched (appliqueLangue, FXlangue.h). Also the host's change for
// both engines, which goes through the space engine when it is loaded.
#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"

namespace flatfig {

using namespace commun;

// Permanent change in this engine (also when the code is already current);
// 0, or no shared record, changes nothing.
void appliqueLangueFenetre(TcodeLangue langue);

// Permanent change asked by a host: through the space engine when it is
// loaded (it applies the language in both engines), else here. 0 or the
// current language change nothing.
void changeLangueDemandee(TcodeLangue langue);

}  // namespace flatfig

extern "C" {
// Permanent change in this engine (register convention, for the space
// library and hosts built with the same tools).
void FX_REGISTRE FXappliqueLangue(commun::TcodeLangue langue);
// "FR", "EN", "DE", "IT" or "ES": permanent change for both engines (stdcall,
// zero-ended text, for any host).
void FX_STDCALL FXVXChangeLangue(const char* codeTexte);
}
