#pragma once
// Phrase lookup of the space engine: a phrase number in the current language
// of the shared record, from the space catalogue of that language, or from
// the plane library for the numbers the catalogue lacks and for every number
// above 10000. Also the phrase with its "#1", "#2"... filled, one line of a
// figure text, the colour words of a figure text and the message box of two
// phrases. The bottom of the space engine: any unit may call it.
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Plateforme.h"

namespace volfig {

using commun::Chaine255;
using commun::TcodeLangue;
using commun::TnumeroPhrase;

// Header phrases that open a figure text, one per language.
inline constexpr TnumeroPhrase phraseEnTeteFrancais = 2257;
inline constexpr TnumeroPhrase phraseEnTeteAnglais = 2258;
inline constexpr TnumeroPhrase phraseEnTeteAllemand = 2259;
inline constexpr TnumeroPhrase phraseEnTeteItalien = 2260;
// The plane library's "couleur RVB(" and its translations.
inline constexpr TnumeroPhrase phraseCouleurRVBDebut = 11162;

// Language word of the shared record; French (1) before it exists.
TcodeLangue langueCouranteVX();

// Text of n in that language: n up to 10000 from the catalogue of the code
// (French for any code outside 1..4, so never a stale text), the plane
// library's text where it lacks n; above 10000 the plane library's.
void phraseDeLangue(TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte);
// The same in the current language.
void phraseDeNumero(TnumeroPhrase numero, Chaine255& texte);
// As a zero-ended text into a buffer of at least 256 bytes; null is left alone.
void phraseDeNumeroPChar(TnumeroPhrase numero, char* tampon);
// Every "$" made CR LF (the line breaks of a message box).
void phraseDeNumeroMultiligne(TnumeroPhrase numero, Chaine255& texte);

// Phrase n with "#1", "#2"... filled in turn by the ";"-separated parts of
// `arguments` (the byte 255 inside a part stands for ";"); the part that
// fills the last remaining "#" takes all the rest. Not cut.
std::string phraseAvecArguments(TnumeroPhrase numero, std::string_view arguments);
// CR LF, `retrait` blanks, then phraseAvecArguments, cut to 255 characters:
// one line of a written figure text.
void ligneAvecArguments(TnumeroPhrase numero, std::string_view arguments, std::uint8_t retrait, Chaine255& ligne);
// "couleur RVB(r,g,b)" in the current language, cut to 80 characters.
void phraseCouleurRVB(COLORREF couleur, commun::Chaine80& texte);
// Task-modal message box of phrase `texte` under phrase `titre`; nothing
// while messages are switched off.
void messagePhrases(TnumeroPhrase texte, TnumeroPhrase titre, UINT style);

}  // namespace volfig
