#include "commun/FxNumeroCommun.h"

#include <algorithm>

namespace commun {

namespace {

// Stands in the argument text for a "#" of an argument until every
// placeholder is filled, so that it is not taken for one.
constexpr char protectionDiese = '\xFF';

const CataloguePhrases* catalogueLu(const DescriptionPhrases& d, TcodeLangue langue) {
    const TcodeLangue lue = langueLue(d, langue);
    return lue != 0 ? d.catalogues[lue] : nullptr;
}

}  // namespace

const char* texteDuCatalogue(const CataloguePhrases& catalogue, TnumeroPhrase numero) {
    if (numero >= catalogue.index.size()) return nullptr;
    const std::uint16_t rang = catalogue.index[numero];
    if (rang == 0 || rang > catalogue.lignes.size()) return nullptr;
    return catalogue.lignes[rang - 1u].texte;
}

TcodeLangue langueLue(const DescriptionPhrases& d, TcodeLangue langue) {
    if (langue < d.catalogues.size() && d.catalogues[langue] != nullptr) return langue;
    const TcodeLangue defaut = d.langueParDefaut;
    return defaut < d.catalogues.size() && d.catalogues[defaut] != nullptr ? defaut : 0;
}

const char* texteDeLangue(const DescriptionPhrases& d, TcodeLangue langue, TnumeroPhrase numero) {
    const CataloguePhrases* catalogue = catalogueLu(d, langue);
    if (catalogue == nullptr) return nullptr;
    const char* texte = texteDuCatalogue(*catalogue, numero);
    return texte != nullptr ? texte : catalogue->texteAbsent;
}

bool phraseDeLangue(const DescriptionPhrases& d, TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte) {
    const TcodeLangue lue = langueLue(d, langue);
    if (lue == 0) return false;
    if (const char* t = texteDeLangue(d, lue, numero))
        texte = t;
    else if (d.repli != nullptr)
        d.repli(lue, numero, texte);
    else
        texte.clear();
    return true;
}

namespace {

// The filling both forms share: item after item taken off `arguments` (the
// whole rest for the last remaining "#"), put in by `ecrit` in place of
// every "#k", the search going on after the item just put in.
template <class Ecrit>
std::string remplitCles(std::string_view modele, std::string_view arguments, Ecrit ecrit) {
    std::string t(modele);
    std::string_view reste = arguments;
    for (int k = 1; !reste.empty(); ++k) {
        const std::string cle = "#" + std::to_string(k);
        std::string_view item;
        if (std::count(t.begin(), t.end(), '#') == 1) {
            item = reste;
            reste = {};
        } else {
            const std::size_t q = reste.find(';');
            item = reste.substr(0, q);
            reste = q == std::string_view::npos ? std::string_view{} : reste.substr(q + 1);
        }
        const std::string texteItem = ecrit(item);
        for (std::size_t p = t.find(cle); p != std::string::npos; p = t.find(cle, p + texteItem.size()))
            t.replace(p, cle.size(), texteItem);
    }
    return t;
}

}  // namespace

std::string remplitMarques(std::string_view phrase, std::string_view arguments) {
    // Worked on at full length: a short argument put in early may pull text
    // that lay past a caller's cut back within it.
    std::string t = remplitCles(phrase, arguments, [](std::string_view partie) {
        std::string argument;
        for (char c : partie) {
            if (c == '\xFF')
                argument += ';';
            else if (c == '#')
                argument.append(2, protectionDiese);
            else
                argument += c;
        }
        return argument;
    });
    const std::string paire(2, protectionDiese);
    for (std::size_t p = t.find(paire); p != std::string::npos; p = t.find(paire, p + 1)) t.replace(p, 2, "#");
    return t;
}

std::string remplitModeleSimple(std::string_view modele, std::string_view arguments) {
    return remplitCles(modele, arguments, [](std::string_view item) { return std::string(item); });
}

std::string remplitModeleItemsEntiers(std::string_view modele, std::span<const std::string_view> items) {
    constexpr char pointVirguleProtege = '\xFF';
    std::string arguments;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) arguments += ';';
        const std::size_t debut = arguments.size();
        arguments += items[i];
        std::replace(arguments.begin() + static_cast<std::ptrdiff_t>(debut), arguments.end(), ';', pointVirguleProtege);
    }
    std::string t = remplitModeleSimple(modele, arguments);
    std::replace(t.begin(), t.end(), pointVirguleProtege, ';');
    return t;
}

}  // namespace commun
