#include "commun/NomsObjets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace commun {

namespace {

// Tried in this order: the first one a name holds is the one quoted.
constexpr std::array<std::string_view, 26> motsReserves = {
    "MIN", "MAX", "NORM", "DIST", "ANP", "CNP", "ABS", "COS", "SIN", "TAN", "EXP", "INT", "LN",
    "PI",  "SQRT", "VEC", "ET",  "OU",  "NON", "RAC", "ARC", "HAT", "PROD", "LIM", "BAR", "ROOT",
};

bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool estChiffre(char c) { return c >= '0' && c <= '9'; }
bool estApostrophe(char c) { return c == '\'' || c == '"'; }
char enMajuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string majusculesDe(std::string_view texte) {
    std::string m(texte);
    for (char& c : m) c = enMajuscule(c);
    return m;
}

bool parmi(TgenreObjet genre, std::span<const TgenreObjet> genres) {
    return std::find(genres.begin(), genres.end(), genre) != genres.end();
}

// The word (capitals) stands in the text, whatever the case of its letters.
bool contientSansCasse(std::string_view texte, std::string_view mot) {
    for (std::size_t i = 0; i + mot.size() <= texte.size(); ++i) {
        std::size_t k = 0;
        while (k < mot.size() && enMajuscule(texte[i + k]) == mot[k]) ++k;
        if (k == mot.size()) return true;
    }
    return false;
}

}  // namespace

// Compared in place: every object's name is checked after each line of a
// figure text, and a copy in capitals for each cost more than the search. A
// word whose first letter the name lacks is passed over at once.
std::string_view motReserveDansNomCommun(std::string_view nom) {
    std::uint32_t lettres = 0;
    for (const char c : nom) {
        const char m = enMajuscule(c);
        if (m >= 'A' && m <= 'Z') lettres |= 1u << (m - 'A');
    }
    for (std::string_view mot : motsReserves)
        if ((lettres & (1u << (mot[0] - 'A'))) != 0 && contientSansCasse(nom, mot)) return mot;
    return {};
}

TnumeroPhrase erreurNomObjet(const TreglesNomsObjets& regles, TgenreObjet genre, std::string_view nomDonne,
                             std::string_view& motTrouve) {
    const std::string_view nom = nomDonne.substr(0, longueurLueNomObjet);
    if (nom.empty() || nom.size() > longueurMaxNomObjet) return erreurLongueurNom;
    if (!estLettre(nom[0])) return erreurPremierCaractere;
    if (parmi(genre, regles.sansXY) && (nom == "x" || nom == "y")) return erreurNomXY;
    if (parmi(genre, regles.suites) && (nom.size() != 1 || nom == "n")) return erreurNomSuiteCommun;
    if (nom.size() == 1) return 0;

    const char second = nom[1];
    const bool secondCorrect = parmi(genre, regles.secondSansLettre)       ? estChiffre(second) || estApostrophe(second)
                               : parmi(genre, regles.secondSansApostrophe) ? estChiffre(second) || estLettre(second)
                                   : estChiffre(second) || estLettre(second) || estApostrophe(second);
    if (!secondCorrect) return erreurDeuxiemeCaractere;
    const bool chiffresSeuls = parmi(genre, regles.suiteChiffres);
    for (std::size_t i = 2; i < nom.size(); ++i) {
        const char c = nom[i];
        if (estChiffre(c) || (!chiffresSeuls && estLettre(c))) continue;
        return i == 2 ? erreurTroisiemeCaractere : erreurQuatriemeCaractere;
    }
    if (parmi(genre, regles.sansMotReserve)) {
        motTrouve = motReserveDansNomCommun(nom);
        if (!motTrouve.empty()) return erreurMotReserve;
    }
    return 0;
}

Chaine10 lisNomPointCommun(Chaine255& texte, TnumeroPhrase& erreur) {
    Chaine10 nom;
    std::size_t debut = 0;
    while (debut < texte.size() && (texte[debut] == ' ' || texte[debut] == ',')) ++debut;
    texte.efface(0, debut);
    if (texte.empty()) return nom;
    if (!estLettre(texte[0])) {
        erreur = erreurPremierCaractere;
        return nom;
    }
    std::size_t n = 1;
    while (n < texte.size() && n < longueurMaxNomObjet && (estChiffre(texte[n]) || estApostrophe(texte[n]))) ++n;
    nom = texte.vue().substr(0, n);
    texte.efface(0, n);
    return nom;
}

std::uint8_t codeToucheCommun(std::string_view nomTouche, std::span<const TmotTouche> mots) {
    const std::string nom = majusculesDe(nomTouche.substr(0, longueurLueNomObjet));
    // A word missing from the catalogue (empty) names no key.
    for (const TmotTouche& m : mots)
        if (!m.mot.empty() && nom == majusculesDe(m.mot)) return m.code;
    auto majuscule = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (nom.size() == 1 && (estChiffre(nom[0]) || majuscule(nom[0]))) return static_cast<std::uint8_t>(nom[0]);
    // Ctrl-B and Ctrl-M are the keys the dialogs and the figure keep for themselves.
    if (nom.size() == 6 && nom.starts_with("CTRL-") && majuscule(nom[5]) && nom[5] != 'B' && nom[5] != 'M')
        return static_cast<std::uint8_t>(nom[5] + decalageToucheCtrl);
    return toucheInvalide;
}

}  // namespace commun
