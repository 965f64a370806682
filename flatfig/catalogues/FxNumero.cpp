#include "flatfig/catalogues/FxNumero.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstring>
#include <string>
#include <string_view>

#include "flatfig/catalogues/FXchainesAllemand.h"
#include "flatfig/catalogues/FXchainesAnglais.h"
#include "flatfig/catalogues/FXchainesEspagnol.h"
#include "flatfig/catalogues/FXchainesFrancais.h"
#include "flatfig/catalogues/FXchainesItalien.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

namespace {

// Codes 1..5 read their own catalogue, any other code the French one; every
// catalogue has its text for absent numbers, so no fallback is needed.
constexpr const CataloguePhrases* cataloguesLangues[] = {
    nullptr, &catalogueFrancais, &catalogueAnglais, &catalogueAllemand, &catalogueItalien, &catalogueEspagnol,
};

constexpr DescriptionPhrases descriptionPhrases = {cataloguesLangues, 1, nullptr};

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
    return texteDeLangue(descriptionPhrases, langue, numero);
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
    return remplitMarques(textePhraseDeNumero(numero), arguments);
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

namespace {

// Every catalogue's version of every header, with the language it names, in
// the order they are tried; a version met again further on is left out (it
// would name the language of its first place). The catalogues are constant:
// read once.
struct EnTeteLu {
    Chaine255 texte;
    TcodeLangue langue = 0;
};
struct EnTetesLus {
    std::array<EnTeteLu, std::size(enTetesLangues) * std::size(codesLangues)> enTetes{};
    std::size_t nombre = 0;
};

const EnTetesLus& enTetesLus() {
    static const EnTetesLus lus = [] {
        EnTetesLus t;
        for (const EnTeteLangue& e : enTetesLangues)
            for (const LangueCodee& catalogue : codesLangues) {
                const Chaine255 texte(textePhraseDeLangue(catalogue.langue, e.phrase));
                const auto debut = t.enTetes.begin(), fin = debut + static_cast<std::ptrdiff_t>(t.nombre);
                if (std::none_of(debut, fin, [&](const EnTeteLu& l) { return l.texte.vue() == texte.vue(); }))
                    t.enTetes[t.nombre++] = {texte, e.langue};
            }
        return t;
    }();
    return lus;
}

}  // namespace

TcodeLangue langueDuTexte(const char* texte) {
    if (texte == nullptr) return 0;
    // Each catalogue writes the header of its own language in its own way
    // (the Italian one alone holds "Figura Flatfig (Italiano)"): a text is
    // recognised by every catalogue's version of every header, whatever the
    // current language, found anywhere in its first line.
    const std::string_view t(texte);
    const std::string_view premiereLigne = t.substr(0, std::min(t.find('\r'), t.find('\n')));
    const EnTetesLus& lus = enTetesLus();
    for (std::size_t i = 0; i < lus.nombre; ++i) {
        const EnTeteLu& e = lus.enTetes[i];
        if (!e.texte.empty() && premiereLigne.find(e.texte.vue()) != std::string_view::npos) return e.langue;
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

