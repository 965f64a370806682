#pragma once
// Error reporting of the space engine. An error is a phrase number: 0 done,
// 1..516 a reason why an object cannot be computed (the work goes on), 517
// and above a stop, 518 a refusal the user already answered. The code that
// finds an error leaves the texts "#1" and "#2" should show in the two
// argument strings; only the top-level actions report.
#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"

namespace volfig {

using commun::Chaine255;
using commun::TnumeroPhrase;

inline constexpr TnumeroPhrase dernierAvertissementVX = 516;
constexpr bool erreurBloquante(TnumeroPhrase erreur) { return erreur > dernierAvertissementVX; }
inline constexpr TnumeroPhrase phraseTitreErreurVX = 601;  // "ERREUR"

// The texts of "#1" (and of "#3" or a final "#") and of "#2"; they keep their
// last value until someone sets them again.
extern Chaine255 argumentMessage1;
extern Chaine255 argumentMessage2;
// Cleared by the figure loader before it installs a file's text: the next
// report is then not shown, and sets it again.
extern bool afficherErreurs;

// The phrase's text with "$" as line breaks and its "#" filled from the two
// arguments.
Chaine255 texteErreur(TnumeroPhrase numero);
// Shows that text in the task-modal information box under "ERREUR"; while
// afficherErreurs is clear, shows nothing and sets it.
void afficheErreurParNumero(TnumeroPhrase numero);

inline constexpr TnumeroPhrase phraseGroupementTouche = 11021;  // the key is used by another command
inline constexpr TnumeroPhrase phraseAttention = 11308;         // "Attention !"
// Asks, in a task-modal Yes/No box with the keyboard focus given back after,
// whether a command may take a key another command already uses; true for
// Yes. Asked even while messages are silenced.
bool confirmeGroupementTouche();

}  // namespace volfig
