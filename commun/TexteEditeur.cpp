/*
 * Finds lines and positions in a text and settles small editing questions, keeping no state
 * between calls. The three line searches share parcourtLignes, so they agree on where lines begin
 * and end: a text ending in a break has one more, empty line, and an empty text has one empty
 * line. The printing margin follows the same breaks but gives that last empty line nothing.
 */
#include "commun/TexteEditeur.h"

#include <algorithm>

namespace commun {

namespace {

constexpr std::size_t longueurMaxNomAffiche = 50, longueurFinNomAffiche = 48;

// Length of the line break at `i`, 0 when none starts there.
std::size_t finDeLigne(std::string_view texte, std::size_t i) {
    if (i >= texte.size()) return 0;
    if (texte[i] == '\r') return i + 1 < texte.size() && texte[i + 1] == '\n' ? 2 : 1;
    return texte[i] == '\n' ? 1 : 0;
}

// Calls `ligne(debut, longueur, longueurFin)` for each line in order until it answers false.
template <typename F>
void parcourtLignes(std::string_view texte, F ligne) {
    std::size_t debut = 0;
    for (;;) {
        std::size_t i = debut;
        while (i < texte.size() && finDeLigne(texte, i) == 0) ++i;
        const std::size_t fin = finDeLigne(texte, i);
        // A line without a break is the last. "a", CR LF, "b" gives (0, 1, 2) then (3, 1, 0).
        if (!ligne(debut, i - debut, fin) || fin == 0) return;
        debut = i + fin;
    }
}

}  // namespace

std::optional<TplageTexte> plageLigne(std::string_view texte, int k) {
    std::optional<TplageTexte> r;
    if (k < 1) return r;
    int numero = 0;
    parcourtLignes(texte, [&](std::size_t debut, std::size_t longueur, std::size_t) {
        if (++numero < k) return true;
        r = TplageTexte{debut, longueur};
        return false;
    });
    return r;
}

int ligneDuCurseur(std::string_view texte, std::size_t position) {
    int numero = -1;
    parcourtLignes(texte, [&](std::size_t debut, std::size_t longueur, std::size_t fin) {
        ++numero;
        return debut + longueur + fin <= position;
    });
    return numero;
}

std::size_t debutLigne(std::string_view texte, int ligne) {
    // Kept when the walk ends before reaching the line; a negative number stops at the first line
    // and gives 0.
    std::size_t r = texte.size();
    int numero = -1;
    parcourtLignes(texte, [&](std::size_t debut, std::size_t, std::size_t) {
        if (++numero < ligne) return true;
        r = debut;
        return false;
    });
    return r;
}

bool insertionPermise(std::size_t longueurTexte, std::size_t longueurSelection, std::size_t longueurInsert) {
    // The selection is capped at the text's length, as the unsigned subtraction would otherwise
    // wrap round to a huge remainder.
    const std::size_t reste = longueurTexte - std::min(longueurSelection, longueurTexte);
    return reste + longueurInsert <= longueurMaxTexteEditeur;
}

TissueApplication issueApplication(bool succes, int ligneFautive, std::string_view texte) {
    TissueApplication r;
    r.fermer = succes;
    if (!succes) r.selection = plageLigne(texte, ligneFautive);
    return r;
}

std::string nomAutreTexteAffiche(std::string_view nom) {
    if (nom.size() <= longueurMaxNomAffiche) return std::string(nom);
    // A name of 51 characters stays 51 long: three dots and its last 48.
    return "..." + std::string(nom.substr(nom.size() - longueurFinNomAffiche));
}

std::string texteAvecMargeImpression(std::string_view texte) {
    constexpr std::string_view marge = "     ";
    std::string resultat;
    resultat.reserve(texte.size() + marge.size() * 64);
    bool debutDeLigne = true;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // Added only once a character follows; a blank line gets its margin before its own break.
        if (debutDeLigne) resultat += marge;
        resultat += texte[i];
        // CR LF, CR or LF ends a line; the CR of a CR LF waits for its LF.
        debutDeLigne = texte[i] == '\n' || (texte[i] == '\r' && (i + 1 >= texte.size() || texte[i + 1] != '\n'));
    }
    return resultat;
}

}  // namespace commun
