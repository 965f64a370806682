/*
 * Builds a figure text piece by piece within a fixed size. Every write ends in
 * TredactionTexte::ajoute, which either appends a whole piece or drops it and marks the text for
 * good, so the caller can check deborde() once at the end. TlisteEnLignes feeds it full lines and
 * needs termine() to flush the last one.
 */
#include "volfig/langage/VXredactionTexte.h"

#include "commun/ChaineCourte.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"

namespace volfig {

std::string texteReel(double x) {
    commun::Chaine255 t;
    commun::reelEnTexte(t, x);
    return t.texte();
}

std::string textePhrase(TnumeroPhrase numero) {
    commun::Chaine255 t;
    phraseDeNumero(numero, t);
    return t.texte();
}

void TredactionTexte::ajoute(std::string_view morceau) {
    if (deborde_) return;
    // The subtraction cannot wrap round: texte_ never grows past longueurMax_.
    if (morceau.size() > longueurMax_ - texte_.size()) {
        deborde_ = true;
        return;
    }
    texte_ += morceau;
}

void TredactionTexte::phrase(TnumeroPhrase numero, std::string_view arguments, std::uint8_t retrait) {
    commun::Chaine255 ligne;
    ligneAvecArguments(numero, arguments, retrait, ligne);
    ajoute(ligne.vue());
}

void TredactionTexte::ligneBrute(std::string_view contenu) {
    ajoute("\r\n");
    ajoute(contenu);
}

void TlisteEnLignes::ajoute(std::string_view element) {
    if (!liste_.empty()) liste_ += separateur_;
    liste_ += element;
    vide_ = false;
    // Tested after the item is added, so a written line may pass the width by its last item.
    if (liste_.size() > largeur_) ecrit();
}

void TlisteEnLignes::termine() {
    if (!liste_.empty()) ecrit();
}

void TlisteEnLignes::ecrit() {
    redaction_.phrase(premiere_ ? phrase_ : phraseSuite_, prefixe_ + liste_, retrait_);
    premiere_ = false;
    liste_.clear();
}

}  // namespace volfig
