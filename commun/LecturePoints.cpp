/*
 * Reads two texts and hands what they hold to the functions passed in: points one by one to
 * ajoute, intervals to efface. Both readers cut at commas outside parentheses, so a value such as
 * f(1,2) stays whole, and both stop at the first failure. No state is kept here and nothing is
 * rolled back: whatever was handed over before the failure stays with the caller.
 */
#include "commun/LecturePoints.h"

#include <algorithm>
#include <iterator>

#include "commun/baseProc.h"

namespace commun {
namespace {

constexpr TnumeroPhrase dernierAvertissementPoints = 516;
constexpr TnumeroPhrase erreurSaturee = 519;
constexpr TnumeroPhrase erreurDonneeAbsente = 523;
constexpr TnumeroPhrase erreurSyntaxeGroupe = 547;
constexpr TnumeroPhrase erreurValeurIncorrecte = 608;

std::string_view sansBlancsAuxBords(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Position of the parenthesis that closes the first "(" of t, or npos.
std::size_t parentheseFermante(std::string_view t) {
    // A ")" met before the first "(" is ignored; in "(f(1,2),3)" the depth goes 1, 2, 1, 0 and the
    // answer is 9.
    int profondeur = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') {
            ++profondeur;
        } else if (t[i] == ')' && profondeur > 0 && --profondeur == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Position of the first character c of t outside parentheses, or npos.
std::size_t premierHorsParentheses(std::string_view t, char c) {
    int profondeur = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        else if (t[i] == ')') --profondeur;
        else if (t[i] == c && profondeur == 0) return i;
    }
    return std::string_view::npos;
}

}  // namespace

void lisGroupesPoints(std::string_view texte, const TlectureValeur& lis,
                      const std::function<bool(double x, double y)>& ajoute, TnumeroPhrase& erreur,
                      std::string& groupeFautif) {
    while (erreur <= dernierAvertissementPoints) {
        while (!texte.empty() && (texte.front() == ' ' || texte.front() == ',')) texte.remove_prefix(1);
        if (texte.empty()) return;
        const std::size_t fin = parentheseFermante(texte);
        // The search passes over leading text, so "a(1,2)" also has a closing position; the test
        // of the first character refuses it.
        if (fin == std::string_view::npos || texte.front() != '(') {
            erreur = erreurSyntaxeGroupe;
            return;
        }
        const std::string_view groupe = texte.substr(0, fin + 1);
        texte.remove_prefix(fin + 1);
        const std::string_view interieur = groupe.substr(1, groupe.size() - 2);
        if (sansBlancsAuxBords(interieur).empty()) {
            erreur = erreurDonneeAbsente;
            return;
        }
        // Only the first outer comma splits: "(f(1,2), 3)" gives "f(1,2)" and "3", while "(1,2,3)"
        // gives "1" and "2,3", which lis has to accept or refuse.
        const std::size_t virgule = premierHorsParentheses(interieur, ',');
        if (virgule == std::string_view::npos) {
            erreur = erreurSyntaxeGroupe;
            return;
        }
        double x = 0, y = 0;
        if (!lis(sansBlancsAuxBords(interieur.substr(0, virgule)), x) ||
            !lis(sansBlancsAuxBords(interieur.substr(virgule + 1)), y)) {
            groupeFautif = groupe;
            erreur = erreurValeurIncorrecte;
            return;
        }
        if (!ajoute(x, y)) {
            erreur = erreurSaturee;
            return;
        }
    }
}

void lisIntervallesPoints(std::string_view texte, double premiereAbscisse, double derniereAbscisse,
                          const TevaluationBorne& evalue, const std::function<void(double a, double b)>& efface,
                          TnumeroPhrase& erreur) {
    std::string t;
    std::copy_if(texte.begin(), texte.end(), std::back_inserter(t), [](char c) { return c != ' '; });
    if (t.empty()) return;
    t += ',';
    auto remplace = [&t](std::string_view jeton, double x) {
        Chaine255 nombre;
        reelEnTexte(nombre, x);
        // The search resumes after the number just written, so text already replaced is not
        // scanned again.
        for (std::size_t p = t.find(jeton); p != std::string::npos; p = t.find(jeton, p + nombre.vue().size()))
            t.replace(p, jeton.size(), nombre.vue());
    };
    remplace("-inf", premiereAbscisse);
    remplace("+inf", derniereAbscisse);
    std::string_view reste = t;
    while (!reste.empty()) {
        const std::size_t virgule = premierHorsParentheses(reste, ',');
        std::string element(reste.substr(0, virgule));
        reste.remove_prefix(virgule == std::string_view::npos ? reste.size() : virgule + 1);
        if (element.empty()) continue;
        // Erasing one dot and searching again from the same place shortens a longer run to two:
        // "1...5" becomes "1..5".
        for (std::size_t p = element.find("..."); p != std::string::npos; p = element.find("...", p))
            element.erase(p, 1);
        // "1..5" has points = 1 and yields "1" and, from position 3, "5". Without "..", points is
        // npos, substr keeps the whole item and b stays equal to a. Bounds are not reordered:
        // "5..2" reaches efface as 5, 2.
        const std::size_t points = element.find("..");
        double a = 0, b = 0;
        TnumeroPhrase e = evalue(std::string_view(element).substr(0, points), a);
        b = a;
        if (e == 0 && points != std::string::npos) e = evalue(std::string_view(element).substr(points + 2), b);
        if (e != 0) {
            erreur = e;
            return;
        }
        efface(a, b);
    }
}

}  // namespace commun
