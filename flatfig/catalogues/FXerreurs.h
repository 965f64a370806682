#pragma once
// Error reporting of the plane engine and its one yes/no question. An error is
// a phrase number; the code that finds it leaves the names to quote in the two
// argument strings, then reports it here or hands the number back.
#include <cstdint>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/Plateforme.h"

namespace flatfig {

using namespace commun;

// The three bands of a problem number: 1..516 warnings (the work goes on),
// 517 and above errors that stop it, 518 a question the user refused (shown
// by nobody). Readers and checkers do nothing once an error is set, so the
// first error is the one reported.
inline constexpr TnumeroPhrase dernierAvertissement = 516;
inline constexpr TnumeroPhrase erreurRefusee = 518;
constexpr bool erreurArret(TnumeroPhrase erreur) { return erreur > dernierAvertissement; }

// Caption of every error box.
inline constexpr TnumeroPhrase phraseTitreErreur = 601;

// Error and warning phrases that several units of the figure language report.
inline constexpr TnumeroPhrase avertissementConfondus = 418;
inline constexpr TnumeroPhrase erreurDonneeIncorrecte = 517;
inline constexpr TnumeroPhrase erreurStructureSaturee = 519;
inline constexpr TnumeroPhrase erreurNomInconnu = 521;
inline constexpr TnumeroPhrase erreurDonneeManquante = 523;
inline constexpr TnumeroPhrase erreurPointsEgaux = 525;
inline constexpr TnumeroPhrase erreurCreeDeuxFois = 543;
inline constexpr TnumeroPhrase erreurSyntaxe = 547;
inline constexpr TnumeroPhrase erreurCalculImpossible = 550;
inline constexpr TnumeroPhrase erreurPasNumerique = 555;
inline constexpr TnumeroPhrase erreurNomSuite = 579;
inline constexpr TnumeroPhrase erreurAccesInterdit = 584;
inline constexpr TnumeroPhrase erreurListesInegales = 586;
inline constexpr TnumeroPhrase erreurNonLibre = 588;
inline constexpr TnumeroPhrase erreurEquationDroite = 594;
inline constexpr TnumeroPhrase erreurPasRelation = 606;
inline constexpr TnumeroPhrase erreurTropDExpressions = 619;

// Texts that replace "#" or "#1" (argument 1) and "#2" (argument 2) in a
// reported phrase. The reporter never clears them.
extern Chaine255 argumentMessage1;
extern Chaine255 argumentMessage2;
// 1: the next report is shown. 0: the next report is swallowed and the flag
// goes back to 1. The figure-file loader clears it so that a file that fails
// to install shows nothing.
extern std::uint8_t prochainMessageAffiche;

// Phrase text with its placeholders filled: "#2" gives argument 2; "#1", a
// "#" followed by any other character (which is dropped) and a final "#" give
// argument 1. Cut to 255 characters.
void remplitArgumentsMessage(const Chaine255& modele, Chaine255& message);

// Shows phrase n of the current language, filled, in an information box
// under phrase 601, or swallows it (prochainMessageAffiche). Nothing while
// messagesSupprimes is set, though the one-shot silence is still consumed.
void afficheErreurParNumero(TnumeroPhrase numero);
// The same for a caller that holds the figure's window: the window is not
// used, the box has no owner.
void afficheErreurParNumero(HWND fenetre, TnumeroPhrase numero);

// Asks whether a command may share its key with another command (phrase
// 11021, Yes/No). Always asked, even while messages are switched off.
bool confirmeGroupementCommandes();

// Load-time values: empty arguments, the first report swallowed.
void demarreFXerreurs();

}  // namespace flatfig
