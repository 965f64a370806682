/*
 * Message boxes are built from numbered phrases, the error text also taking two shared arguments
 * that must be set before the call, since they are read here and not cleared.
 */
#include "volfig/modele/VXerreurs.h"

#include "commun/Erreurs.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"

namespace volfig {

Chaine255 argumentMessage1;
Chaine255 argumentMessage2;
bool afficherErreurs = true;

Chaine255 texteErreur(TnumeroPhrase numero) {
    Chaine255 modele, message;
    phraseDeNumeroMultiligne(numero, modele);
    commun::remplitArgumentsMessage(modele.vue(), argumentMessage1.vue(), argumentMessage2.vue(), message);
    return message;
}

void afficheErreurParNumero(TnumeroPhrase numero) {
    if (!afficherErreurs) {
        // The silence is used up by this one report, so the next error is shown.
        afficherErreurs = true;
        return;
    }
    Chaine255 titre;
    phraseDeNumero(phraseTitreErreurVX, titre);
    commun::messageInformation(texteErreur(numero), titre);
}

bool confirmeGroupementTouche() {
    Chaine255 texte, titre;
    phraseDeNumeroMultiligne(phraseGroupementTouche, texte);
    phraseDeNumero(phraseAttention, titre);
    // Any result other than IDYES counts as a refusal.
    return commun::questionAvecStyle(texte, titre, MB_YESNO | MB_TASKMODAL) == IDYES;
}

}  // namespace volfig
