/*
 * Turns a phrase number into an information box: the phrase is read in the current language, then
 * filled from two shared argument strings. Callers set those strings first, because they are read
 * during the report. The yes/no question uses neither them nor the one-shot flag.
 */
#include "flatfig/catalogues/FXerreurs.h"

#include <string>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/Erreurs.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

Chaine255 argumentMessage1;
Chaine255 argumentMessage2;
std::uint8_t prochainMessageAffiche = 0;

namespace {

constexpr TnumeroPhrase phraseGroupementCommandes = 11021;
constexpr TnumeroPhrase phraseAttention = 11308;

}  // namespace

void remplitArgumentsMessage(const Chaine255& modele, Chaine255& message) {
    // With arguments "A" and "B", "#1 = #2" becomes "A = B"; an argument not set again quotes the
    // earlier report's name.
    remplitArgumentsMessage(modele.vue(), argumentMessage1.vue(), argumentMessage2.vue(), message);
}

void afficheErreurParNumero(TnumeroPhrase numero) {
    Chaine255 modele, message, titre;
    phraseDeNumero(numero, modele);
    remplitArgumentsMessage(modele, message);
    // The silence is consumed before the box is asked for, so it also counts
    // while messages are switched off.
    if (prochainMessageAffiche == 0) {
        prochainMessageAffiche = 1;
        return;
    }
    phraseDeNumero(phraseTitreErreur, titre);
    messageInformation(message, titre);
}

void afficheErreurParNumero(HWND, TnumeroPhrase numero) { afficheErreurParNumero(numero); }

bool confirmeGroupementCommandes() {
    Chaine255 texte, titre;
    phraseDeNumero(phraseGroupementCommandes, texte);
    phraseDeNumero(phraseAttention, titre);
    const int reponse = questionAvecStyle(texte, titre, MB_YESNO);
    // Any result other than IDYES counts as a refusal.
    return reponse == IDYES;
}

void demarreFXerreurs() {
    argumentMessage1.clear();
    argumentMessage2.clear();
    prochainMessageAffiche = 0;
}

}  // namespace flatfig
