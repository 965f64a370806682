#include "flatfig/catalogues/FXerreurs.h"

#include <string>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/baseProc.h"

namespace flatfig {

Chaine255 argumentMessage1;
Chaine255 argumentMessage2;
std::uint8_t prochainMessageAffiche = 0;

namespace {

constexpr TnumeroPhrase phraseGroupementCommandes = 11021;
constexpr TnumeroPhrase phraseAttention = 11308;

}  // namespace

void remplitArgumentsMessage(const Chaine255& modele, Chaine255& message) {
    message.clear();
    const std::string_view texte = modele.vue();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '#') {
            message.ajoute(texte[i]);
            continue;
        }
        // The character after "#" is always consumed, so "#3" also quotes argument 1.
        const bool second = i + 1 < texte.size() && texte[i + 1] == '2';
        if (i + 1 < texte.size()) ++i;
        message.ajoute(second ? argumentMessage2.vue() : argumentMessage1.vue());
    }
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
    return reponse == IDYES;
}

void demarreFXerreurs() {
    argumentMessage1.clear();
    argumentMessage2.clear();
    prochainMessageAffiche = 0;
}

}  // namespace flatfig
