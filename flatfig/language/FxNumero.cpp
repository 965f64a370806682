/*
 * Turns a phrase number into text through the catalogue of the language in the shared record. The
 * language is read again at each call, so a change takes effect at the next lookup.
 */
#include "flatfig/language/FxNumero.h"

#include "flatfig/catalogues/FXchainesAllemand.h"
#include "flatfig/catalogues/FXchainesAnglais.h"
#include "flatfig/catalogues/FXchainesEspagnol.h"
#include "flatfig/catalogues/FXchainesFrancais.h"
#include "flatfig/catalogues/FXchainesItalien.h"
#include "flatfig/model/BaseType.h"

namespace flatfig {

const char* textePhraseDeNumero(TnumeroPhrase numero) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    // Before the record exists, code 1 stands in and falls to the default branch.
    switch (partage != nullptr ? partage->langue : 1) {
        case 2: return chaineAnglaise(numero);
        case 3: return chaineAllemande(numero);
        case 4: return chaineItalienne(numero);
        case 5: return chaineEspagnole(numero);
        default: return chaineFrancaise(numero);
    }
}

void phraseDeNumero(TnumeroPhrase numero, ChaineCourte<255>& texte) { texte = textePhraseDeNumero(numero); }

}  // namespace flatfig
