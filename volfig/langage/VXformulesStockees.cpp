/*
 * Rebuilds readable formulas from stored texts in which objects and variables are single capital
 * letters. litEntree fetches the text and the object list of its program, reecrit replaces each
 * letter by a variable or an object name, and enFormule wraps the result with its lists of scalars
 * and functions when the math notation is wanted. The three public readers for functions,
 * sequences and equations differ in which words they supply for the reserved letters. Nothing here
 * changes the figure.
 */
#include "volfig/langage/VXformulesStockees.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "commun/ChaineCourte.h"
#include "commun/CodesCalcul.h"
#include "commun/CodesFigure.h"
#include "commun/EnteteProgramme.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;

constexpr char pointVirguleProtege = '\xFF';  // ";" inside an item of an argument text

// Directory entry e as read back: its text and the objects its program's
// head lists (none for an entry without instruction bytes).
struct EntreeLue {
    std::string texte;
    // Borrowed bytes, not a copy: an entry that was read must not be kept across a change of the
    // figure's instruction pool.
    std::span<const std::uint8_t> objets;
    bool avecInstructions = false;
};

// Text starts are one-based and instruction starts zero-based: debutTexte 5 with length 3 reads
// substr(4, 3) and needs at least 7 stored characters. A range that does not fit its pool counts
// as absent, leaving the text empty or avecInstructions false.
EntreeLue litEntree(const TfigureVolfig& f, int e) {
    EntreeLue r;
    if (e < 1 || e > capaciteCodes) return r;
    const auto& entree = f.codes[static_cast<std::size_t>(e)];
    if (entree.longueurTexte > 0 && entree.debutTexte >= 1 &&
        entree.debutTexte - 1u + entree.longueurTexte <= f.texteCodes.size())
        r.texte = f.texteCodes.substr(entree.debutTexte - 1u, entree.longueurTexte);
    if (commun::codes_figure::trancheUtilisee(entree.debutInstructions, entree.nombreInstructions,
                                               f.instructionsUtilisees)) {
        r.avecInstructions = true;
        r.objets = commun::objetsLus(std::span<const std::uint8_t>(f.instructions)
                                          .subspan(entree.debutInstructions, entree.nombreInstructions));
    }
    return r;
}

std::string nomCourt(const TfigureVolfig& f, std::uint8_t a) {
    std::string nom(nomObjet(f, a).vue());
    if (nom.size() > 10) nom.resize(10);
    return nom;
}

// The comma goes between items, so "x,y" and "k" give "x,y,k". The item may itself be a list, as
// in enFormule.
void ajouteALaListe(std::string& liste, std::string_view nom) {
    if (!liste.empty()) liste += ',';
    liste += nom;
}

// One stored text rewritten with names. `variables` holds the texts that
// stand for the reserved letters "A", "B", "C" (as many as are reserved);
// the next letters are the objects of the program's head in order.
struct Reecriture {
    std::string expression, scalaires, fonctions;
};

Reecriture reecrit(const TfigureVolfig& f, const EntreeLue& e, std::string_view texte,
                   std::span<const std::string> variables, bool formeMath) {
    Reecriture r;
    // Without a program there is no object list to give the letters a meaning, so the text passes
    // as it stands.
    if (!e.avecInstructions) {
        r.expression = texte;
        return r;
    }
    const std::size_t reservees = variables.size();
    // Gives the object a letter stands for, or 0 for a reserved letter, a letter beyond the list
    // or a number outside the figure. With two reserved letters, "D" has k = 3 and designates
    // objets[1].
    const auto objetDeLettre = [&](char c) -> std::uint8_t {
        if (c < 'A' || c > 'Z') return 0;
        const std::size_t k = static_cast<std::size_t>(c - 'A');
        if (k < reservees || k - reservees >= e.objets.size()) return 0;
        const std::uint8_t o = e.objets[k - reservees];
        return o <= f.nombreObjets ? o : 0;
    };
    const auto genreDe = [&](std::uint8_t o) { return f.objets[o].genre; };
    const auto estPoint = [&](char c) {
        const std::uint8_t o = objetDeLettre(c);
        return o != 0 && genreDe(o) == G::point;
    };
    std::string source(texte);
    if (formeMath) {
        // Two points written side by side multiply to their distance.
        std::string avecDistances;
        // A pair is consumed whole, so three points ABC give dist(A,B)C. The letters are kept for
        // the naming loop below, which leaves the lower-case word "dist" alone.
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (i + 1 < source.size() && estPoint(source[i]) && estPoint(source[i + 1])) {
                avecDistances += std::string("dist(") + source[i] + "," + source[i + 1] + ")";
                ++i;
            } else {
                avecDistances += source[i];
            }
        }
        source = std::move(avecDistances);
        // The lists follow the program's head and not the letters met in the text; points and
        // other kinds enter neither list.
        for (const std::uint8_t o : e.objets) {
            if (o == 0 || o > f.nombreObjets) continue;
            const G g = genreDe(o);
            if (g == G::reel || g == G::suite) ajouteALaListe(r.scalaires, nomCourt(f, o));
            if (g == G::fonction || g == G::fonction2Variables || g == G::fonction3Variables)
                ajouteALaListe(r.fonctions, nomCourt(f, o));
        }
    }
    // Names go into a separate result that is not scanned again, so a capital letter inside an
    // object's name is not mistaken for a reference.
    for (const char c : source) {
        if (c >= 'A' && c < static_cast<char>('A' + reservees)) {
            r.expression += variables[static_cast<std::size_t>(c - 'A')];
        } else if (const std::uint8_t o = objetDeLettre(c)) {
            r.expression += nomCourt(f, o);
            if (formeMath && genreDe(o) == G::suite) r.expression += '_';
        } else {
            r.expression += c;
        }
    }
    return r;
}

// "\expression;s:scalars[;f:functions]\" with the ";" held as byte 255; the
// scalar list starts with the names given.
std::string enFormule(Reecriture r, std::string_view premiersScalaires) {
    commun::Chaine255 expression(r.expression);
    commun::parentheseBaseIndicee(expression);
    std::string scalaires(premiersScalaires);
    if (!r.scalaires.empty()) ajouteALaListe(scalaires, r.scalaires);
    // An empty list is left out together with its separator. The ";" that the callers add after
    // the closing backslash stays a plain one, because it ends the item.
    std::string t = "\\" + expression.texte();
    if (!scalaires.empty()) t += std::string(1, pointVirguleProtege) + "s:" + scalaires;
    if (!r.fonctions.empty()) t += std::string(1, pointVirguleProtege) + "f:" + r.fonctions;
    return t + "\\";
}

std::string texteLu(const EntreeLue& e, bool formeMath) {
    if (!formeMath) return e.texte;
    commun::Chaine255 t(e.texte);
    commun::carreEnPuissance(t);
    return t.texte();
}

}  // namespace

std::string texteStocke(const TfigureVolfig& f, int e) { return litEntree(f, e).texte; }

std::string texteFonctionStockee(const TfigureVolfig& f, int e, bool formeMath, int variables) {
    const EntreeLue lue = litEntree(f, e);
    const std::string texte = texteLu(lue, formeMath);
    // The count is also limited by the text's length, so an empty text reserves no letter. For two
    // variables, "xyA+B*C" gives the names x and y; "A" and "B" become x and y, and "C" is the
    // first object of the head, say k: the result is "x+y*k;".
    const std::size_t v = std::min<std::size_t>(static_cast<std::size_t>(std::clamp(variables, 1, 3)), texte.size());
    std::array<std::string, 3> noms;
    std::string listeVariables;
    for (std::size_t k = 0; k < v; ++k) {
        noms[k] = std::string(1, texte[k]);
        ajouteALaListe(listeVariables, noms[k]);
    }
    const Reecriture r = reecrit(f, lue, std::string_view(texte).substr(v), std::span(noms.data(), v), formeMath);
    if (!formeMath) return r.expression + ";";
    return enFormule(r, listeVariables) + ";";
}

std::string texteSuiteStockee(const TfigureVolfig& f, int n, bool formeMath, bool listeParametres) {
    if (n < 1 || n > f.nombreObjets) return ";";
    const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    // Letters reserved before the objects begin: n alone, n and the previous term for 102, n and
    // the two previous terms for 103. With 102, a sequence u and a first object r, the stored
    // "B+C" reads "u(n)=u(n-1)+r;".
    const std::size_t reservees = o.construction == 103 ? 3 : o.construction == 102 ? 2 : 1;
    const std::string nom = nomCourt(f, static_cast<std::uint8_t>(n));
    const std::string nomEcrit = formeMath ? nom + "_" : nom;
    const std::array<std::string, 3> variables = {"n", nomEcrit + "(n-1)", nomEcrit + "(n-2)"};
    // debutCodes is the object's first directory entry, so adding 1 reaches its second.
    const EntreeLue lue = litEntree(f, o.debutCodes + 1);
    Reecriture r = reecrit(f, lue, texteLu(lue, formeMath), std::span(variables.data(), reservees), formeMath);
    if (!listeParametres) r.expression = nomEcrit + "(n)=" + r.expression;
    if (!formeMath) return r.expression + ";";
    return enFormule(r, "n," + nom) + ";";
}

std::string texteEquationStockee(const TfigureVolfig& f, int e, bool formeMath) {
    const std::array<std::string, 3> variables = {"X", "Y", "Z"};
    const EntreeLue lue = litEntree(f, e);
    // The stored text begins with the letters of its variables, as a function's does.
    std::string texte = texteLu(lue, formeMath);
    // The prefix is removed when present, otherwise it would be written as part of the equation.
    // "XYZA+2*B-C" thus gives "X+2*Y-Z;", and objects start at the letter "D".
    if (texte.starts_with("XYZ")) texte.erase(0, 3);
    const Reecriture r = reecrit(f, lue, texte, variables, formeMath);
    if (!formeMath) return r.expression + ";";
    return enFormule(r, "X,Y,Z") + ";";
}

}  // namespace volfig
