#pragma once
// The sample arguments of every plane sentence template 2000..2377
// (test/fixtures/figures/balayage.txt, on the figure of petite-fr.txt), and
// a template of a language filled with them.
#include <sstream>
#include <string>
#include <vector>

#include "flatfig/catalogues/FxNumero.h"
#include "test/support/FixturesFigures.h"

namespace tests {

struct LigneBalayage {
    commun::TnumeroPhrase phrase;
    std::vector<std::string> arguments;  // #1, #2...
};

inline std::vector<LigneBalayage> lignesBalayage() {
    std::istringstream entree(litFixture("balayage.txt"));
    std::vector<LigneBalayage> lignes;
    std::string ligne;
    while (std::getline(entree, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream champs(ligne);
        std::string champ;
        std::getline(champs, champ, '\t');
        LigneBalayage l{static_cast<commun::TnumeroPhrase>(std::stoi(champ)), {}};
        while (std::getline(champs, champ, '\t')) l.arguments.push_back(champ);
        lignes.push_back(l);
    }
    return lignes;
}

// "{n}" in an argument is keyword phrase n of that language.
inline std::string motsCles(std::string argument, commun::TcodeLangue langue) {
    for (std::size_t p; (p = argument.find('{')) != std::string::npos;) {
        const std::size_t fin = argument.find('}', p);
        const auto n = static_cast<commun::TnumeroPhrase>(std::stoi(argument.substr(p + 1, fin - p - 1)));
        argument.replace(p, fin - p + 1, flatfig::textePhraseDeLangue(langue, n));
    }
    return argument;
}

// The template of that language with "#k" replaced by argument k.
inline std::string phraseRemplie(const LigneBalayage& l, commun::TcodeLangue langue) {
    const std::string modele = flatfig::textePhraseDeLangue(langue, l.phrase);
    std::string resultat;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        const char c = modele[i];
        if (c == '#' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(modele[++i] - '1');
            resultat += k < l.arguments.size() ? motsCles(l.arguments[k], langue) : std::string("?");
        } else {
            resultat += c;
        }
    }
    return resultat;
}

}  // namespace tests
