/*
 * Edits, from text, the points of a function given by its values: lisValeursFonction adds points
 * written (x,y), and effacePointsTableFonction removes points named one by one or by intervals
 * such as 2..5. Both find their table through tableDeValeurs and return without an error when
 * there is none. They work from left to right on the table itself, so what was done before a
 * faulty element stays done.
 */
#include "flatfig/language/FXpointsFonction.h"

#include <algorithm>
#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/language/FXservicesExpression.h"
#include "flatfig/language/FXtexFig.h"
#include "flatfig/model/FXfonction.h"
#include "flatfig/model/FXtype.h"
#include "commun/baseProc.h"

namespace flatfig {
namespace {

constexpr TnumeroPhrase erreurValeurIncorrecte = 608;
// Values are read as formulas that may name objects of any access.
constexpr std::uint8_t modeLecture = 1;

// Slots count from 1. A missing table, a number out of range, an empty slot and a function of
// another kind all give null.
TfonctionNumerique* tableDeValeurs(const TfigureFlatfig& f, int emplacement) {
    if (!f.tableFonctions || emplacement < 1 || emplacement > nombreMaxFonctions) return nullptr;
    TfonctionNumerique* r = f.tableFonctions->fonctions[static_cast<std::size_t>(emplacement)].get();
    return r != nullptr && r->genre == TgenreFonction::parValeurs ? r : nullptr;
}

std::string_view sansBlancsAuxBords(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Position of the parenthesis that closes the first "(" of t, or npos.
std::size_t parentheseFermante(std::string_view t) {
    // Depth goes up at an opening parenthesis and down at a closing one, so (f(1),2) gives index 7
    // and not 4. A closing one met before any opening one is passed over.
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
    // In f(1,2),3 the comma at index 3 is at depth 1 and is skipped; index 6 is returned.
    int profondeur = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        else if (t[i] == ')') --profondeur;
        else if (t[i] == c && profondeur == 0) return i;
    }
    return std::string_view::npos;
}

// One value of a point: a formula in a living figure, a plain number while a
// figure text is installed; either way one the figure text writes back.
bool litValeur(const TfigureFlatfig& f, std::string_view texte, double& v) {
    texte = sansBlancsAuxBords(texte);
    if (f.executionTolerante) {
        TnumeroPhrase erreur = 0;
        valeurExpressionTexte(f, texte, modeLecture, erreur, v);
        return erreur == 0 && valeurEcrivable(v);
    }
    // A longer text would not fit whole in a Chaine255, so it is refused before the conversion.
    if (texte.size() > 255) return false;
    bool correct = false;
    v = texteEnReelControle(Chaine255(texte), correct);
    return correct && valeurEcrivable(v);
}

}  // namespace

void lisValeursFonction(TfigureFlatfig& f, int emplacement, std::string_view texte, TnumeroPhrase& erreur) {
    TfonctionNumerique* table = tableDeValeurs(f, emplacement);
    if (table == nullptr) return;
    // Commas between points are optional and repeated ones are skipped; the loop ends when no text
    // is left, so an empty text adds nothing.
    while (!erreurArret(erreur)) {
        while (!texte.empty() && (texte.front() == ' ' || texte.front() == ',')) texte.remove_prefix(1);
        if (texte.empty()) return;
        const std::size_t fin = parentheseFermante(texte);
        // The second test is needed because parentheseFermante also finds a pair further on, as in
        // 2(1,3).
        if (fin == std::string_view::npos || texte.front() != '(') {
            erreur = erreurSyntaxe;
            return;
        }
        const std::string_view element = texte.substr(0, fin + 1);
        texte.remove_prefix(fin + 1);
        const std::string_view interieur = element.substr(1, element.size() - 2);
        if (sansBlancsAuxBords(interieur).empty()) {
            erreur = erreurDonneeManquante;
            return;
        }
        // Splitting outside parentheses lets a coordinate be a call: in (f(1,2),3) x is f(1,2) and
        // y is 3.
        const std::size_t virgule = premierHorsParentheses(interieur, ',');
        if (virgule == std::string_view::npos) {
            erreur = erreurSyntaxe;
            return;
        }
        double x = 0, y = 0;
        if (!litValeur(f, interieur.substr(0, virgule), x) || !litValeur(f, interieur.substr(virgule + 1), y)) {
            argumentMessage1 = element;
            erreur = erreurValeurIncorrecte;
            return;
        }
        if (!ajoutePointFonction(*table, x, y)) {
            erreur = erreurStructureSaturee;
            return;
        }
    }
}

void effacePointsTableFonction(TfigureFlatfig& f, int emplacement, std::string_view texte, TnumeroPhrase& erreur) {
    TfonctionNumerique* table = tableDeValeurs(f, emplacement);
    if (table == nullptr) return;
    std::string t;
    std::copy_if(texte.begin(), texte.end(), std::back_inserter(t), [](char c) { return c != ' '; });
    if (t.empty()) return;
    t += ',';
    auto remplace = [&t](std::string_view jeton, double x) {
        Chaine255 nombre;
        reelEnTexte(nombre, x);
        for (std::size_t p = t.find(jeton); p != std::string::npos; p = t.find(jeton, p + nombre.vue().size()))
            t.replace(p, jeton.size(), nombre.vue());
    };
    // Limits are put in as numbers before any deletion, so each element sees the range the table
    // had at the start. With a first abscissa of -3, -inf..0 becomes -3..0.
    remplace("-inf", table->premiereAbscisse);
    remplace("+inf", table->derniereAbscisse);
    std::string_view reste = t;
    while (!reste.empty()) {
        const std::size_t virgule = premierHorsParentheses(reste, ',');
        std::string element(reste.substr(0, virgule));
        reste.remove_prefix(virgule == std::string_view::npos ? reste.size() : virgule + 1);
        if (element.empty()) continue;
        // One dot goes at a time until no three stand together: 1....4 ends as 1..4.
        for (std::size_t p = element.find("..."); p != std::string::npos; p = element.find("...", p))
            element.erase(p, 1);
        const std::size_t points = element.find("..");
        double a = 0, b = 0;
        TnumeroPhrase e = 0;
        // Without a double dot, points is npos, the whole element is read and b stays equal to a,
        // so 3 covers the single abscissa 3.
        valeurExpressionTexte(f, std::string_view(element).substr(0, points), modeLecture, e, a);
        b = a;
        if (e == 0 && points != std::string::npos)
            valeurExpressionTexte(f, std::string_view(element).substr(points + 2), modeLecture, e, b);
        if (e != 0) {
            erreur = e;
            return;
        }
        effacePointsIntervalle(*table, a, b);
    }
}

}  // namespace flatfig
