#include "flatfig/catalogues/FxNumero.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "flatfig/catalogues/FXchainesAllemand.h"
#include "flatfig/catalogues/FXchainesAnglais.h"
#include "flatfig/catalogues/FXchainesEspagnol.h"
#include "flatfig/catalogues/FXchainesFrancais.h"
#include "flatfig/catalogues/FXchainesItalien.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"

namespace flatfig {

namespace {

// Stands in the argument text for a "#" of an argument until every
// placeholder is filled, so that it is not taken for one.
constexpr char protectionDiese = '\xFF';


struct LangueCodee {
    const char* code;
    TcodeLangue langue;
};

constexpr LangueCodee codesLangues[] = {
    {"FR", 1}, {"EN", 2}, {"DE", 3}, {"IT", 4}, {"ES", 5},
};

struct EnTeteLangue {
    TnumeroPhrase phrase;
    TcodeLangue langue;
};

// English first: its header "Flatfig figure (English)" holds none of the
// others, while the French "Figure Flatfig" is checked after the Italian.
constexpr EnTeteLangue enTetesLangues[] = {
    {phraseEnTeteAnglais, 2}, {phraseEnTeteAllemand, 3}, {phraseEnTeteItalien, 4},
    {phraseEnTeteFrancais, 1}, {phraseEnTeteEspagnol, 5},
};

struct AideLangue {
    TcodeLangue langue;
    const char* fichier;
    const char* suffixeEcritureMath;
};

constexpr AideLangue aidesLangues[] = {
    {2, "FlatfigEN.HLP", "EN"},
    {3, "FlatfigDE.HLP", "DE"},
    {4, "FlatfigIT.HLP", "IT"},
};

constexpr const char* fichierAideHtml = "flatfig.chm";

const AideLangue* aideDeLangue(TcodeLangue langue) {
    for (const AideLangue& a : aidesLangues)
        if (a.langue == langue) return &a;
    return nullptr;
}

}  // namespace

// -------------------------------------------------------------------- lookup

TcodeLangue langueCourante() {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    return partage != nullptr ? partage->langue : 1;
}

const char* textePhraseDeLangue(TcodeLangue langue, TnumeroPhrase numero) {
    switch (langue) {
        case 2: return chaineAnglaise(numero);
        case 3: return chaineAllemande(numero);
        case 4: return chaineItalienne(numero);
        case 5: return chaineEspagnole(numero);
        default: return chaineFrancaise(numero);
    }
}

const char* textePhraseDeNumero(TnumeroPhrase numero) { return textePhraseDeLangue(langueCourante(), numero); }

void phraseDeNumero(TnumeroPhrase numero, ChaineCourte<255>& texte) { texte = textePhraseDeNumero(numero); }

void phraseSansEtCommercial(TnumeroPhrase numero, Chaine255& texte) {
    Chaine255 phrase;
    phraseDeNumero(numero, phrase);
    texte.clear();
    for (char c : phrase.vue())
        if (c != '&') texte.ajoute(c);
}

void phraseDeNumeroPChar(TnumeroPhrase numero, char* tampon) {
    if (tampon == nullptr) return;
    Chaine255 phrase;
    phraseDeNumero(numero, phrase);
    phrase.copieVers(tampon, Chaine255::capacite + 1);
}

void phraseCouleurRVB(COLORREF couleur, Chaine80& texte) {
    Chaine255 debut, composantes;
    phraseDeNumero(phraseCouleurRVBDebut, debut);
    texteCouleurRVB(couleur, composantes);
    texte = debut;
    texte += composantes.vue();
    texte += ')';
}

void messagePhrases(TnumeroPhrase texte, TnumeroPhrase titre, UINT style) {
    if (messagesSupprimes) return;
    Chaine255 message, legende;
    phraseDeNumero(texte, message);
    phraseDeNumero(titre, legende);
    messageAvecStyle(message, legende, style);
}

std::string phraseAvecArgumentsEntiere(TnumeroPhrase numero, std::string_view arguments) {
    // Worked on at full length: a short argument put in early may pull text
    // that lay past 255 characters back within a cut made at the end.
    std::string t(textePhraseDeNumero(numero));
    std::string_view reste = arguments;
    for (int k = 1; !reste.empty(); ++k) {
        const std::string jeton = "#" + std::to_string(k);
        std::string_view partie;
        if (std::count(t.begin(), t.end(), '#') == 1) {
            partie = reste;
            reste = {};
        } else {
            const std::size_t q = reste.find(';');
            partie = reste.substr(0, q);
            reste = q == std::string_view::npos ? std::string_view{} : reste.substr(q + 1);
        }
        std::string argument;
        for (char c : partie) {
            if (c == '\xFF')
                argument += ';';
            else if (c == '#')
                argument.append(2, protectionDiese);
            else
                argument += c;
        }
        for (std::size_t p = t.find(jeton); p != std::string::npos; p = t.find(jeton, p + argument.size()))
            t.replace(p, jeton.size(), argument);
    }
    const std::string paire(2, protectionDiese);
    for (std::size_t p = t.find(paire); p != std::string::npos; p = t.find(paire, p + 1)) t.replace(p, 2, "#");
    return t;
}

void phraseAvecArguments(TnumeroPhrase numero, const Chaine255& arguments, Chaine255& resultat) {
    resultat = phraseAvecArgumentsEntiere(numero, arguments.vue());
}

void nouvelleLigneAvecArguments(TnumeroPhrase numero, const Chaine255& arguments, std::uint8_t retrait,
                                Chaine255& resultat) {
    Chaine255 phrase;
    phraseAvecArguments(numero, arguments, phrase);
    std::string t = "\r\n";
    t.append(retrait, ' ');
    t += phrase.vue();
    resultat = t;
}

// ----------------------------------------------------------------- languages

TcodeLangue codeDeLangue(const char* texte) {
    if (texte == nullptr) return 0;
    // Long host texts are no language code; bounding the read keeps a text
    // without its zero from being followed far.
    const std::size_t n = strnlen(texte, 3);
    if (n != 2) return 0;
    Chaine255 code(std::string_view(texte, n)), majuscule;
    majuscules(code, majuscule);
    for (const LangueCodee& l : codesLangues)
        if (majuscule == l.code) return l.langue;
    return 0;
}

TcodeLangue langueDuTexte(const char* texte) {
    if (texte == nullptr) return 0;
    // Each catalogue writes the header of its own language in its own way
    // (the Italian one alone holds "Figura Flatfig (Italiano)"): a text is
    // recognised by every catalogue's version of every header, whatever the
    // current language.
    for (const EnTeteLangue& e : enTetesLangues) {
        for (const LangueCodee& catalogue : codesLangues) {
            const Chaine255 enTete(textePhraseDeLangue(catalogue.langue, e.phrase));
            if (motDansPremiereLigne(enTete, texte)) return e.langue;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------- help

ChoixAide choixAide(TcodeLangue langue, UINT commande, ULONG_PTR donnee) {
    if (const AideLangue* a = aideDeLangue(langue)) return {a->fichier, false, commande, donnee};
    return {fichierAideHtml, true, commandeAideHtmlSujet, 0};
}

void nomAideEcritureMath(TcodeLangue langue, Chaine255& nom) {
    nom = "Notaform";
    if (const AideLangue* a = aideDeLangue(langue)) nom += a->suffixeEcritureMath;
    nom += ".HLP";
}

}  // namespace flatfig

// ------------------------------------------------------------------- exports

using namespace flatfig;

extern "C" void FX_REGISTRE FXphraseSansEtCommercial(std::uint16_t numero, FXChaine255* texte) {
    appelGarde([&] {
        if (texte != nullptr) phraseSansEtCommercial(numero, *depuisHote(texte));
    });
}

