#pragma once
// What the handlers of the setting and command sentences share: their
// signature, the argument slots of the line, error reporting into the line,
// evaluation of numeric arguments and the window requests they record.
#include <array>
#include <cstdint>
#include <string_view>

#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/modele/VXtype.h"

namespace volfig::reglages {

// One handler: acts on the figure and leaves 0 or the error met (already
// reported) in ligne.erreur.
using Tgestionnaire = void (*)(TfigureVolfig& f, TphraseAnalysee& ligne);

// The answer of a start-up command refused while a text is being installed.
inline constexpr TnumeroPhrase reponseDemarrageDifferee = 98;

inline constexpr TnumeroPhrase erreurLigneNonExecutable = 602;  // "Ligne non exécutable"
inline constexpr TnumeroPhrase erreurMotNonReconnu = 604;       // "Mot non reconnu: #1"
inline constexpr TnumeroPhrase erreurValeurIncorrecte = 608;    // "Valeur incorrecte: #1"
inline constexpr TnumeroPhrase erreurCouleurRVB = 653;          // "Couleur RVB incorrecte."

// Argument slot k of the line (1-based); empty beyond the template's count.
std::string_view argument(const TphraseAnalysee& ligne, int k);
// The text without blanks at either end.
std::string_view sansBlancs(std::string_view texte);
// The rest of the line as handed over from two characters after its first
// ":" (so that it keeps its blanks); the last slot when it has no ":".
std::string_view texteApresDeuxPoints(const TphraseAnalysee& ligne);

// A text is being installed: start-up commands are refused with 98.
bool installationEnCours();

// Reports the error and leaves it in the line when it stops the sentence
// (above 516); true then. A refusal the user already answered (518) is not
// shown again.
bool echec(TphraseAnalysee& ligne, TnumeroPhrase erreur);
// The same for any error other than 0.
bool echecNonNul(TphraseAnalysee& ligne, TnumeroPhrase erreur);
// argumentMessage1 := cite, then the error reported into the line.
void echecCite(TphraseAnalysee& ligne, TnumeroPhrase erreur, std::string_view cite);

// The value of argument k in the line's checking mode. An evaluation code
// is reported and ends the sentence (false) when it is above 516, or when
// it is not 0 and `toutCode` is set. `code` receives the evaluation's code.
bool evalue(const TfigureVolfig& f, TphraseAnalysee& ligne, int k, bool toutCode, double& valeur,
            TnumeroPhrase& code);
bool evalue(const TfigureVolfig& f, TphraseAnalysee& ligne, int k, double& valeur);
// Argument k evaluated to a whole number within [min, max]; false, reported
// into the line, when it is not: the evaluation's own error when it fails,
// else `horsBornes` quoting the argument.
bool entierEntre(const TfigureVolfig& f, TphraseAnalysee& ligne, int k, double min, double max,
                 TnumeroPhrase horsBornes, double& valeur);
// A finite whole number within [min, max].
bool estEntierEntre(double valeur, double min, double max);

// The keyword (2447..2540 of the current language) a text is; 0 for none.
TnumeroPhrase motCle(std::string_view texte);

// Position of the current language's "couleur RVB(" in the text, any case;
// npos when absent (as where the plane library is not loaded). Its length
// in `longueur`.
std::size_t positionCouleurRVB(std::string_view texte, std::size_t& longueur);
// The three comma-separated components of "r, g, b": each an expression of
// 0..255 (to the nearest integer) or, when `pilotes` is given and it does
// not begin with a digit, the name of a real number that drives it. An
// evaluation error is reported as such (for the third component only above
// 516), a lookup error above 516 too, any other refusal as 653; false then.
bool composantesRVB(const TfigureVolfig& f, TphraseAnalysee& ligne, std::string_view texte,
                    std::array<std::uint8_t, 3>& couleur, std::array<std::uint8_t, 3>* pilotes);

// Records a request for the window layer.
void demandeFenetre(TfigureVolfig& f, TactionFenetreVolfig action);
inline void metAJourMenus(TfigureVolfig& f) { demandeFenetre(f, TactionFenetreVolfig::miseAJourMenus); }

}  // namespace volfig::reglages
