/*
 * Turns phrase numbers into text for the space engine. Each lookup goes through phraseDeLangue,
 * which picks between the plane library and the language catalogues by the size of the number. The
 * other functions read the current language again on each call, then reshape the text: they break
 * its lines, fill its arguments, indent it or show it in a box.
 */
#include "volfig/catalogues/VXphrases.h"

#include "commun/FxNumeroCommun.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXChainesAnglais.h"
#include "volfig/catalogues/VXchainesAllemand.h"
#include "volfig/catalogues/VXchainesFrancais.h"
#include "volfig/catalogues/VXchainesItalien.h"
#include "volfig/catalogues/VXtablePhrases.h"

namespace volfig {

namespace {

// The language code is dropped because the plane library answers in its own current language. A
// number the catalogue lacks therefore comes back in that language, even when another was asked
// for.
void repliPlane(TcodeLangue, TnumeroPhrase numero, Chaine255& texte) { phrasePlane(numero, texte); }

// Codes 1..4 read their own catalogue. Any other code (the plane library's
// Spanish 5 among them) reads the French one: a lookup always writes a text.
constexpr const CataloguePhrases* cataloguesLangues[] = {
    nullptr, &catalogueFrancais, &catalogueAnglais, &catalogueAllemand, &catalogueItalien,
};

// The 1 is the code that stands in for an unknown one; entry 0 is null so that codes 1..4 index
// the table directly.
constexpr commun::DescriptionPhrases descriptionPhrases = {cataloguesLangues, 1, repliPlane};

}  // namespace

TcodeLangue langueCouranteVX() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    return partage != nullptr ? partage->langue : 1;
}

void phraseDeLangue(TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte) {
    if (numero > dernierNumeroPhraseVX)
        phrasePlane(numero, texte);
    else
        commun::phraseDeLangue(descriptionPhrases, langue, numero, texte);
}

void phraseDeNumero(TnumeroPhrase numero, Chaine255& texte) { phraseDeLangue(langueCouranteVX(), numero, texte); }

void phraseDeNumeroPChar(TnumeroPhrase numero, char* tampon) {
    if (tampon == nullptr) return;
    Chaine255 phrase;
    phraseDeNumero(numero, phrase);
    // The size counts the ending zero: 255 characters and the zero make the 256 bytes the caller
    // must provide.
    phrase.copieVers(tampon, Chaine255::capacite + 1);
}

void phraseDeNumeroMultiligne(TnumeroPhrase numero, Chaine255& texte) {
    Chaine255 phrase;
    phraseDeNumero(numero, phrase);
    std::string t;
    for (char c : phrase.vue()) {
        if (c == '$')
            t += "\r\n";
        else
            t += c;
    }
    // Each "$" adds one character, so the text is built uncut and shortened here: a phrase of 255
    // characters with two "$" becomes 257 and loses its last two.
    texte = t;
}

std::string phraseAvecArguments(TnumeroPhrase numero, std::string_view arguments) {
    Chaine255 phrase;
    phraseDeNumero(numero, phrase);
    return commun::remplitMarques(phrase.vue(), arguments);
}

void ligneAvecArguments(TnumeroPhrase numero, std::string_view arguments, std::uint8_t retrait, Chaine255& ligne) {
    std::string t = "\r\n";
    t.append(retrait, ' ');
    t += phraseAvecArguments(numero, arguments);
    // The line break and the blanks count in the 255: with retrait 3 they take 5, which leaves 250
    // characters for the phrase.
    ligne = t;
}

void phraseCouleurRVB(COLORREF couleur, commun::Chaine80& texte) {
    Chaine255 debut, composantes;
    phraseDeNumero(phraseCouleurRVBDebut, debut);
    commun::texteCouleurRVB(couleur, composantes);
    texte = debut;
    texte += composantes.vue();
    texte += ')';
}

void messagePhrases(TnumeroPhrase texte, TnumeroPhrase titre, UINT style) {
    if (commun::messagesSupprimes) return;
    Chaine255 message, legende;
    phraseDeNumero(texte, message);
    phraseDeNumero(titre, legende);
    commun::messageAvecStyle(message, legende, style | MB_TASKMODAL);
}

}  // namespace volfig
