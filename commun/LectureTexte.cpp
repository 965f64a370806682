#include "commun/LectureTexte.h"

#include <algorithm>
#include <string>

#include "commun/Reconnaissance.h"
#include "commun/baseProc.h"

namespace commun {

namespace {

bool estGuillemet(char c) { return c == '"' || c == '\''; }
bool blancOuFinDeLigne(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Whether the line's normal form (ligneNormalisee) may be the normal form
// `cherchee`: its first character is the line's first one past the blanks
// and tabs, a..z upper-cased, so a line whose first one differs is passed
// over without being normalised (most lines of a text, each search).
bool premiereLettrePossible(std::string_view ligne, const Chaine255& cherchee) {
    const std::size_t p = ligne.find_first_not_of(" \t");
    if (p == std::string_view::npos) return false;
    const char c = ligne[p];
    return (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) == cherchee.vue().front();
}

}  // namespace

void oteGuillemets(Chaine255& ligne) {
    // A line that neither begins with a quote nor holds two single quotes in
    // a row (every sentence a host sends while dragging) stays as it is.
    const std::string_view v = ligne.vue();
    if ((v.empty() || !estGuillemet(v.front())) && v.find("''") == std::string_view::npos) return;
    std::string t(v);
    if (!t.empty() && estGuillemet(t.front())) {
        t.erase(0, 1);
        if (!t.empty() && estGuillemet(t.back())) t.pop_back();
    }
    for (std::size_t p = t.find("''"); p != std::string::npos; p = t.find("''", p + 1)) t.replace(p, 2, "\"");
    ligne = t;
}

bool ligneNormalisee(std::string_view ligne, Chaine255& resultat) {
    while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t')) ligne.remove_prefix(1);
    while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t')) ligne.remove_suffix(1);
    if (ligne.size() > Chaine255::capacite) return false;
    Chaine255 t(ligne);
    normaliseEspacesLigne(t);
    majuscules(t, resultat);
    return true;
}

std::pair<std::size_t, std::size_t> ligneDePhrase(std::string_view texte, std::string_view phrase, bool derniere) {
    Chaine255 cherchee;
    std::pair<std::size_t, std::size_t> trouvee{std::string_view::npos, 0};
    if (!ligneNormalisee(phrase, cherchee) || cherchee.empty()) return trouvee;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = texte.size();
        Chaine255 ligne;
        if (fin - debut >= cherchee.size() && premiereLettrePossible(texte.substr(debut, fin - debut), cherchee) &&
            ligneNormalisee(texte.substr(debut, fin - debut), ligne) && ligne == cherchee) {
            trouvee = {debut, fin};
            if (!derniere) return trouvee;
        }
        debut = fin + 1;
    }
    return trouvee;
}

std::size_t apresDernierSignificatif(std::string_view texte, std::size_t position) {
    while (position > 0 && blancOuFinDeLigne(texte[position - 1])) --position;
    return position;
}

std::size_t positionCoupure(std::string_view texte, std::string_view finFigure, std::string_view commentaire) {
    auto fin = ligneDePhrase(texte, finFigure);
    if (fin.first == std::string_view::npos) return texte.size();
    if (ligneDePhrase(texte.substr(0, fin.first), commentaire).first != std::string_view::npos)
        fin = ligneDePhrase(texte, finFigure, true);
    std::size_t coupure = apresDernierSignificatif(texte, fin.first);
    const auto ligneCommentaire = ligneDePhrase(texte.substr(0, coupure), commentaire);
    if (ligneCommentaire.first != std::string_view::npos &&
        apresDernierSignificatif(texte, ligneCommentaire.second) == coupure)
        coupure = apresDernierSignificatif(texte, ligneCommentaire.first);
    return coupure;
}

bool texteSansLigne(std::string_view texte) { return texte.find_first_not_of(" \t\r\n") == std::string_view::npos; }

int nombreLignes(std::string_view texte) { return 1 + static_cast<int>(std::count(texte.begin(), texte.end(), '\r')); }

}  // namespace commun
