/*
 * Text helpers that cut a block into lines free of % comments and replace each VEC(...) group of a
 * model by a one-character marker. Both work by position in the text, and report trouble through
 * phrase numbers.
 */
#include "commun/Prototypes.h"

namespace commun {

namespace {

constexpr TnumeroPhrase erreurLigneTropLongue = 547;

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool finLigne(char c) { return c == '\0' || c == '\r' || c == '\n'; }

}  // namespace

// A false return means either the end of the text or an error; erreur is written only for the
// error, so the caller must clear it beforehand to tell them apart.
bool lisLigneBloc(std::string_view texte, std::size_t& position, int& retours, TnumeroPhrase& erreur,
                  std::string_view& ligne) {
    ligne = {};
    for (;;) {
        while (position < texte.size() && blanc(texte[position])) {
            // Only '\r' counts, so a "\r\n" pair adds one. The '\r' ending a returned line is
            // counted by the next call.
            if (texte[position] == '\r') ++retours;
            ++position;
        }
        if (position >= texte.size() || texte[position] == '\0') return false;
        const std::size_t debut = position;
        while (position < texte.size() && !finLigne(texte[position])) ++position;
        std::string_view l = texte.substr(debut, position - debut);
        if (l.front() == '%') continue;
        l = l.substr(0, l.find('%'));
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
        // The length is checked after the comment and trailing blanks are gone, so they don't
        // count against the limit.
        if (l.size() > longueurMaxLigneBloc) {
            erreur = erreurLigneTropLongue;
            return false;
        }
        ligne = l;
        return true;
    }
}

bool caractereNomModele(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '"' || c == '\'' ||
           c == 0xE0 || c == 0xE8 || c == 0xE9 || c == 0xEA || c == 0xF4 || c == 0xF9;
}

TnumeroPhrase remplaceVecModele(std::string& t, const std::function<int(std::string_view)>& marqueur,
                                TnumeroPhrase erreurVec, TnumeroPhrase erreurNom, std::string& nomInconnu) {
    for (;;) {
        // Only ASCII letters change and the length stays the same, so positions found in the copy
        // hold in t.
        std::string majuscule = t;
        for (char& c : majuscule)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const std::size_t debut = majuscule.find("VEC(");
        if (debut == std::string::npos) return 0;
        const std::size_t fin = majuscule.find(')', debut);
        if (fin == std::string::npos) return erreurVec;
        const std::string groupe = t.substr(debut, fin - debut + 1);
        // Drops the 4 characters of VEC( and the closing parenthesis: "vec( AB )" has 9
        // characters, leaving the 4 of " AB ", trimmed to "AB".
        std::string_view nom = std::string_view(groupe).substr(4, groupe.size() - 5);
        while (!nom.empty() && nom.front() == ' ') nom.remove_prefix(1);
        while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
        int m = marqueur(groupe);
        if (m == 0) m = marqueur(nom);
        if (m == 0) {
            nomInconnu = groupe;
            return erreurNom;
        }
        // At least 5 characters become one, so t shrinks on each pass and the loop ends.
        // Replacements already made stay in t if a later group fails.
        t.replace(debut, groupe.size(), 1, static_cast<char>(m));
    }
}

}  // namespace commun
