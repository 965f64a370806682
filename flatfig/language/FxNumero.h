#pragma once
// Phrases of the plane engine in the current language, the language itself
// (permanent change for both engines, temporary switch while a text of another
// language is read, language of a figure text) and the help files by language.
#include <cstdint>

#include <windows.h>

#include "flatfig/model/BaseType.h"
#include "flatfig/model/ChaineCourte.h"
#include "flatfig/model/ConventionAppel.h"

namespace flatfig {

// Header phrases that open a figure text, one per language.
inline constexpr TnumeroPhrase phraseEnTeteFrancais = 2232;
inline constexpr TnumeroPhrase phraseEnTeteAnglais = 2233;
inline constexpr TnumeroPhrase phraseEnTeteAllemand = 2234;
inline constexpr TnumeroPhrase phraseEnTeteItalien = 2235;
inline constexpr TnumeroPhrase phraseEnTeteEspagnol = 2236;
// "couleur RVB(" and its translations.
inline constexpr TnumeroPhrase phraseCouleurRVBDebut = 11162;

// Text of phrase n in the current language of the shared record (French for
// any code outside 2..5, and before the record exists).
void phraseDeNumero(TnumeroPhrase numero, ChaineCourte<255>& texte);
// The same as a constant zero-ended text of the catalogue.
const char* textePhraseDeNumero(TnumeroPhrase numero);
// Text of phrase n in the catalogue of that language, whatever is current.
const char* textePhraseDeLangue(TcodeLangue langue, TnumeroPhrase numero);

// Phrase n with every "&" deleted.
void phraseSansEtCommercial(TnumeroPhrase numero, Chaine255& texte);
// Phrase n as a zero-ended text; the buffer holds at least 256 bytes. A null
// buffer is left alone.
void phraseDeNumeroPChar(TnumeroPhrase numero, char* tampon);
// "couleur RVB(r,g,b)" in the current language, as figure texts write it.
void phraseCouleurRVB(COLORREF couleur, Chaine80& texte);
// Message box of phrase `texte` under phrase `titre`, task-modal; nothing
// while messagesSupprimes is set.
void messagePhrases(TnumeroPhrase texte, TnumeroPhrase titre, UINT style);

// Phrase n with "#1", "#2"... filled in turn by the ";"-separated parts of
// `arguments` (the byte 255 inside a part stands for ";"); the part that fills
// the last remaining "#" takes all the rest. Placeholders beyond the parts stay.
void phraseAvecArguments(TnumeroPhrase numero, const Chaine255& arguments, Chaine255& resultat);
// CR LF, `retrait` blanks, then phraseAvecArguments: one line of a figure text.
void nouvelleLigneAvecArguments(TnumeroPhrase numero, const Chaine255& arguments, std::uint8_t retrait,
                                Chaine255& resultat);

// 1..5 for "FR", "EN", "DE", "IT", "ES" in any letter case; 0 otherwise (and for null).
TcodeLangue codeDeLangue(const char* texte);
// Permanent change asked by a host: through the space engine when it is
// loaded (it applies the language in both engines), else here. 0 or the
// current language change nothing.
void changeLangueDemandee(TcodeLangue langue);
// Language 1..5 whose header phrase (current catalogue) stands in the first
// line of the text; 0 when none or a null text.
TcodeLangue langueDuTexte(const char* texte);

// What the help call of a language opens: WinHelp with the caller's command
// and data for English, German and Italian, HTML Help at its default topic
// for any other language.
struct ChoixAide {
    const char* fichier;
    bool aideHtml;
    UINT commande;
    ULONG_PTR donnee;
};
ChoixAide choixAide(TcodeLangue langue, UINT commande, ULONG_PTR donnee);
// "Notaform", "EN"/"DE"/"IT" for languages 2..4, ".HLP".
void nomAideEcritureMath(TcodeLangue langue, Chaine255& nom);
// Math-writing help of the current language at a context (WinHelp).
BOOL appelAideEcritureMath(HWND fenetre, std::uint16_t contexte);

// Filled by the window subsystem when it starts: the permanent language change
// destroys every figure's pop-up menus and closes the open annex window
// through them. Null does nothing (no menu and no annex window exist then).
extern void (*appelDetruitTousLesMenus)();
extern void (*appelFermeFenetreAnnexe)();

// Start-up at load, after the shared record: keyword atoms of the current
// language and the phrase source of the styles unit.
void demarreFxNumero();
// Start-up at the first export call, after the plane mother window: template
// cache of the current language and the template self-check, whose boxes
// must not show under the loader lock.
void demarreFxNumeroDiffere();
// Frees the template caches and the keyword atoms.
void arreteFxNumero();

}  // namespace flatfig

// Exports. FXVXChangeLangue is for any host (stdcall, zero-ended text); the
// others serve the space library and hosts built with the same tools
// (register convention, short strings).
extern "C" {
// Phrase n of the current language with every "&" removed; null is ignored.
void FX_REGISTRE FXphraseSansEtCommercial(std::uint16_t numero, flatfig::Chaine255* texte);
// Temporary switch while a text of another language is read: the current
// language, keyword atoms and template cache change; the saved one stays.
void FX_REGISTRE installeLangueProvisoire(flatfig::TcodeLangue langue);
// Back to the language of the last permanent change.
void FX_REGISTRE desinstalleLangueProvisoire();
// Permanent change in this engine (also when the code is already current).
void FX_REGISTRE FXappliqueLangue(flatfig::TcodeLangue langue);
// "FR", "EN", "DE", "IT" or "ES": permanent change for both engines.
void FX_STDCALL FXVXChangeLangue(const char* codeTexte);
// Help of the current language; answers what the system's help call answers
// (0 when it fails, also the answer when the engine fails).
std::intptr_t FX_REGISTRE AppelAideFX32(HWND fenetre, std::uint16_t commande, std::uint16_t donnee);
}
