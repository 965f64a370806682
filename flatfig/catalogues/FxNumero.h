#pragma once
// Phrase lookup of the plane engine: phrases in the current language of the
// shared record, language codes, the language of a figure text and the help
// file of a language. The bottom of the language layer: it calls only the
// catalogues and the model, and any unit (the styles unit too) may call it.
// Changing the language, which also reloads the recognizer, is the unit
// above the recognizer: FXlangue.h. The help calls are in the window layer:
// flatfig/fenetre/FxNumeroAide.h.
#include <cstdint>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"
#include "commun/Plateforme.h"

namespace flatfig {

using namespace commun;

// Header phrases that open a figure text, one per language.
inline constexpr TnumeroPhrase phraseEnTeteFrancais = 2232;
inline constexpr TnumeroPhrase phraseEnTeteAnglais = 2233;
inline constexpr TnumeroPhrase phraseEnTeteAllemand = 2234;
inline constexpr TnumeroPhrase phraseEnTeteItalien = 2235;
inline constexpr TnumeroPhrase phraseEnTeteEspagnol = 2236;
// "couleur RVB(" and its translations.
inline constexpr TnumeroPhrase phraseCouleurRVBDebut = 11162;

// Language of the shared record; French (1) before it exists.
TcodeLangue langueCourante();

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
// The same at whatever length the arguments give.
std::string phraseAvecArgumentsEntiere(TnumeroPhrase numero, std::string_view arguments);
// CR LF, `retrait` blanks, then phraseAvecArguments: one line of a figure text.
void nouvelleLigneAvecArguments(TnumeroPhrase numero, const Chaine255& arguments, std::uint8_t retrait,
                                Chaine255& resultat);

// 1..5 for "FR", "EN", "DE", "IT", "ES" in any letter case; 0 otherwise (and for null).
TcodeLangue codeDeLangue(const char* texte);
// Language 1..5 whose header phrase (current catalogue) stands in the first
// line of the text; 0 when none or a null text.
TcodeLangue langueDuTexte(const char* texte);

// HTML Help's command that opens the file at its default topic (HH_DISPLAY_TOPIC).
inline constexpr UINT commandeAideHtmlSujet = 0;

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

}  // namespace flatfig

// Export for the space library and hosts built with the same tools (register
// convention, short string): phrase n of the current language with every "&"
// removed; null is ignored.
extern "C" void FX_REGISTRE FXphraseSansEtCommercial(std::uint16_t numero, FXChaine255* texte);
