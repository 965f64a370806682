/*
 * Turns sentence templates into the text a tree node shows, and a node's shown text into what a
 * press inserts. The two sides share one convention: the "..." that texteNoeudArbre puts around a
 * word is what insertionDuNoeud tests to tell a word from a line.
 */
#include "commun/ArbrePhrases.h"

#include <algorithm>

namespace commun {

namespace {

// A tree view hands back at most this much of a node's text.
constexpr std::size_t longueurMaxNoeud = 255;

}  // namespace

std::string texteNoeudArbre(std::string_view phrase, bool mot) {
    std::string texte;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (phrase[i] == '&') continue;
        if (phrase[i] == '#') {
            texte += " ? ";
            ++i;  // the parameter number
            continue;
        }
        texte += phrase[i];
    }
    return mot ? "..." + texte + "..." : texte;
}

std::string phraseCouleurFondArbre(std::string_view phrase, std::string_view debutCouleur) {
    std::string t(phrase);
    // A "#" that ends the phrase has nothing after it, so one character goes instead of two.
    if (const std::size_t diese = t.find('#'); diese != std::string::npos)
        t.erase(diese, std::min<std::size_t>(2, t.size() - diese));
    t += debutCouleur;
    return t;
}

TinsertionArbre insertionDuNoeud(std::string_view texteNoeud) {
    TinsertionArbre r;
    std::string_view t = texteNoeud.substr(0, std::min(texteNoeud.size(), longueurMaxNoeud));
    if (t.empty() || t.front() == '%') return r;
    if (const std::size_t pourcent = t.find('%'); pourcent != std::string_view::npos) t = t.substr(0, pourcent);
    if (t.substr(0, 3) == "...") {
        // The marks take six characters: "...sin..." has 9 and leaves the 3 of "sin", while
        // "......" inserts nothing.
        t = t.size() >= 6 ? t.substr(3, t.size() - 6) : std::string_view();
        if (t.empty()) return r;
        r.genre = TgenreInsertion::mot;
        r.texte = t.substr(0, std::min(t.size(), longueurMaxMotInsere));
        return r;
    }
    if (t.empty()) return r;
    r.genre = TgenreInsertion::ligne;
    r.texte = t;
    return r;
}

}  // namespace commun
