/*
 * Computes with sets of real numbers written as text: intervals, lists in braces, R and the empty
 * set, joined by union, intersection and differences. A recursive reader cuts the text into
 * operands and merges them as lists of increasing boundaries, and the finished set goes into a
 * fixed record, from which come the normal text, a condition on a variable, a membership test or a
 * comparison code. Errors and the retouched flag travel in shared variables, not in return values,
 * so litTexte resets them before a reading and callers look at them before the next one.
 */
#include "flatfig/formule/Partiesr.h"

#include <cmath>
#include <vector>

#include "flatfig/formule/EVANA.h"
#include "commun/GardeExport.h"

namespace flatfig {

using namespace commun;

// Two boundaries closer than this count as one in merges and comparisons. compareEnsembles sets it
// from its argument and leaves 1e-6 afterwards, so later readings use that value instead of 1e-5.
double toleranceEnsembles = 1e-5;
std::int32_t erreurEnsemble = 0;
bool ensembleRetouche = false;

namespace {

constexpr char octetVide = '\xC6';
constexpr char octetInfini = '\xA5';
constexpr char octetInter = '\xC7';
constexpr char octetUnion = '\xC8';  // the union sign of the display form
constexpr char octetDifferenceSymetrique = '\x7F';
// Within one interval, bounds this close make a single point. It is much finer than the usual
// merge tolerance, so [1,1.000001] stays an interval.
constexpr double toleranceBornesEgales = 1e-10;
constexpr double toleranceApresComparaison = 1e-6;

// A set while it is computed: as many boundaries as the operations give.
// Only a finished reading must fit the record's 15.
struct Ensemble {
    // Whether the part before the first boundary belongs to the set. With no boundaries, true
    // means R and false the empty set.
    bool depuisMoinsInfini = false;
    // Kept in increasing order of value, which fusionne needs.
    std::vector<TborneEnsemble> bornes;
};

void signale(std::int32_t code) {
    // The readers may run on for a few steps after an error; keeping the first code preserves the
    // cause.
    if (erreurEnsemble == 0) erreurEnsemble = code;
}
bool echec() { return erreurEnsemble != 0; }

void remplaceTout(std::string& t, std::string_view mot, std::string_view par) {
    for (std::size_t i = t.find(mot); i != std::string::npos; i = t.find(mot, i + par.size())) t.replace(i, mot.size(), par);
}

// ------------------------------------------------------------------ operations

// Leading boundaries that change nothing from -inf, then each boundary whose
// point and following part are as the part before it, are removed.
void simplifie(Ensemble& e) {
    std::vector<TborneEnsemble> gardees;
    bool avant = e.depuisMoinsInfini;
    for (const TborneEnsemble& b : e.bornes) {
        // In [1,2]U[2,3] the merged boundary 2 has its point and its following part inside, like
        // the part before it, so it goes and [1,3] remains.
        if (b.pointInclus == avant && b.suiteIncluse == avant) continue;
        gardees.push_back(b);
        avant = b.suiteIncluse;
    }
    e.bornes = std::move(gardees);
}

Ensemble complement(const Ensemble& e) {
    // Boundaries stay where they are and each mark is flipped: [1,2[ becomes ]-inf,1[ and
    // [2,+inf[.
    Ensemble c = e;
    c.depuisMoinsInfini = !e.depuisMoinsInfini;
    for (TborneEnsemble& b : c.bornes) {
        b.pointInclus = !b.pointInclus;
        b.suiteIncluse = !b.suiteIncluse;
    }
    return c;
}

// Union and intersection merge the two boundary lists in increasing order,
// following for each operand whether the merge position lies inside it.
Ensemble fusionne(const Ensemble& a, const Ensemble& b, bool reunion) {
    auto combine = [reunion](bool x, bool y) { return reunion ? (x || y) : (x && y); };
    Ensemble r;
    r.depuisMoinsInfini = combine(a.depuisMoinsInfini, b.depuisMoinsInfini);
    // dansA and dansB tell whether the part just before the merge position lies in a and in b. The
    // flag test for equal boundaries needs their values from before the boundary, so they are
    // updated last.
    bool dansA = a.depuisMoinsInfini, dansB = b.depuisMoinsInfini;
    bool retouche = false;
    std::size_t i = 0, j = 0;
    while (i < a.bornes.size() && j < b.bornes.size()) {
        const TborneEnsemble& x = a.bornes[i];
        const TborneEnsemble& y = b.bornes[j];
        if (std::fabs(x.valeurBorne - y.valeurBorne) < toleranceEnsembles) {
            TborneEnsemble m = x;
            m.pointInclus = combine(x.pointInclus, y.pointInclus);
            m.suiteIncluse = combine(x.suiteIncluse, y.suiteIncluse);
            // In a union a shared boundary is left unflagged only where the point is missing and
            // the operands meet from opposite sides, as at 2 in [1,2[U]2,3]. An intersection flags
            // any shared boundary.
            if (!reunion || dansA == dansB || m.pointInclus || x.suiteIncluse == y.suiteIncluse) retouche = true;
            r.bornes.push_back(m);
            dansA = x.suiteIncluse;
            dansB = y.suiteIncluse;
            ++i;
            ++j;
        } else if (x.valeurBorne < y.valeurBorne) {
            TborneEnsemble m = x;
            m.pointInclus = combine(x.pointInclus, dansB);
            m.suiteIncluse = combine(x.suiteIncluse, dansB);
            r.bornes.push_back(m);
            dansA = x.suiteIncluse;
            ++i;
        } else {
            TborneEnsemble m = y;
            m.pointInclus = combine(y.pointInclus, dansA);
            m.suiteIncluse = combine(y.suiteIncluse, dansA);
            r.bornes.push_back(m);
            dansB = y.suiteIncluse;
            ++j;
        }
    }
    // The rest of one list counts where the ended operand leaves the result
    // open to it: outside for a union, inside for an intersection.
    auto reste = [&](const Ensemble& e, std::size_t k, bool finiDedans) {
        if (k >= e.bornes.size()) return;
        // For a union, [1,2]U[5,6] ends a outside and the boundaries 5 and 6 are copied; for an
        // intersection the same rest is dropped, as nothing of b can lie in a any more.
        if (finiDedans != reunion) r.bornes.insert(r.bornes.end(), e.bornes.begin() + static_cast<std::ptrdiff_t>(k), e.bornes.end());
        else if (reunion) retouche = true;  // absorbed by a part running to +inf
    };
    reste(a, i, dansB);
    reste(b, j, dansA);
    const std::size_t avant = r.bornes.size();
    simplifie(r);
    // A union counts just what simplifie removed, as shared boundaries were judged above. An
    // intersection counts each boundary lost from the two operands: [1,5] with [2,3] keeps 2 of 4
    // and is flagged.
    if (reunion ? r.bornes.size() < avant : r.bornes.size() < a.bornes.size() + b.bornes.size()) retouche = true;
    if (retouche) ensembleRetouche = true;
    return r;
}

Ensemble reunion(const Ensemble& a, const Ensemble& b) { return fusionne(a, b, true); }
Ensemble intersection(const Ensemble& a, const Ensemble& b) { return fusionne(a, b, false); }
Ensemble difference(const Ensemble& a, const Ensemble& b) { return intersection(a, complement(b)); }
Ensemble differenceSymetrique(const Ensemble& a, const Ensemble& b) {
    return difference(reunion(a, b), intersection(a, b));
}

bool estVide(const Ensemble& e) { return e.bornes.empty() && !e.depuisMoinsInfini; }
// Comparisons do not count as a rewriting of the texts compared.
bool estInclus(const Ensemble& a, const Ensemble& b) {
    const bool retouche = ensembleRetouche;
    const bool inclus = estVide(difference(a, b));
    ensembleRetouche = retouche;
    return inclus;
}

// Without pointsAussi the ends are ignored, so [1,2] and ]1,2[ have the same boundaries.
bool memesBornes(const Ensemble& a, const Ensemble& b, bool pointsAussi) {
    if (a.bornes.size() != b.bornes.size() || a.depuisMoinsInfini != b.depuisMoinsInfini) return false;
    for (std::size_t i = 0; i < a.bornes.size(); ++i) {
        const TborneEnsemble& x = a.bornes[i];
        const TborneEnsemble& y = b.bornes[i];
        if (std::fabs(x.valeurBorne - y.valeurBorne) >= toleranceEnsembles || x.suiteIncluse != y.suiteIncluse ||
            (pointsAussi && x.pointInclus != y.pointInclus))
            return false;
    }
    return true;
}

// ------------------------------------------------------------------ reading

Ensemble lisExpression(std::string_view t);

// A bound written as a formula of at most 15 characters, evaluated.
TborneEnsemble lisBorne(std::string_view texte) {
    TborneEnsemble b;
    if (texte.find('\xEC') != std::string_view::npos) signale(erreurBorneOctetEC);
    else if (texte.find(',') != std::string_view::npos) signale(erreurBorneAvecVirgule);
    else if (texte.empty()) signale(erreurBorneVide);
    else if (texte.size() > longueurMaximumBorne) signale(erreurBorneTropLongue);
    if (echec()) return b;
    double valeur = 0;
    bool analysee = false, evaluee = false;
    evalueTexte(texte, valeur, analysee, evaluee);
    if (!analysee || !evaluee) {
        signale(erreurBorneIncalculable);
        return b;
    }
    b.texteBorne = texte;
    b.valeurBorne = valeur;
    return b;
}

Ensemble lisIntervalle(std::string_view t) {
    Ensemble e;
    if (t.find('U') != std::string_view::npos) signale(erreurUnionDansIntervalle);
    else if (t.find(octetInter) != std::string_view::npos) signale(erreurInterDansIntervalle);
    else if (t.find(octetVide) != std::string_view::npos) signale(erreurVideDansIntervalle);
    if (echec()) return e;
    // finOperande hands over a text with a delimiter at each end, so it has at least two
    // characters and the size cannot wrap below zero.
    const std::string_view interieur = t.substr(1, t.size() - 2);
    if (t.front() == '{') {
        std::size_t debut = 0;
        while (!echec()) {
            std::size_t virgule = interieur.find(',', debut);
            // The last element has no comma after it. A trailing comma, as in {1,}, leads to one
            // more, empty element, and so to erreurBorneVide.
            if (virgule == std::string_view::npos) virgule = interieur.size();
            TborneEnsemble b = lisBorne(interieur.substr(debut, virgule - debut));
            if (echec()) return e;
            b.pointInclus = 1;
            // Each element joins through a union, which sorts the list and merges repeats: {3,1,3}
            // gives 1 and 3 and raises the retouched flag, while {3,1} does not raise it.
            e = reunion(e, Ensemble{false, {b}});
            if (virgule == interieur.size()) break;
            debut = virgule + 1;
        }
        return e;
    }
    const std::size_t virgule = interieur.find(',');
    if (virgule == std::string_view::npos) {
        signale(erreurVirguleIntervalle);
        return e;
    }
    const std::string_view bas = interieur.substr(0, virgule), haut = interieur.substr(virgule + 1);
    const bool ouvertureFermee = t.front() == '[', fermetureFermee = t.back() == ']';
    // Infinity is recognised with its sign and on its own side; the bracket next to it is not
    // looked at.
    const bool depuisMoinsInfini = bas == "-\xA5", versPlusInfini = haut == "+\xA5";
    if (depuisMoinsInfini && versPlusInfini) return Ensemble{true, {}};
    if (depuisMoinsInfini) {
        TborneEnsemble b = lisBorne(haut);
        b.pointInclus = fermetureFermee;
        return Ensemble{true, {b}};
    }
    TborneEnsemble premiere = lisBorne(bas);
    if (versPlusInfini) {
        premiere.pointInclus = ouvertureFermee;
        premiere.suiteIncluse = 1;
        return Ensemble{false, {premiere}};
    }
    TborneEnsemble seconde = lisBorne(haut);
    if (echec()) return e;
    premiere.pointInclus = ouvertureFermee;
    seconde.pointInclus = fermetureFermee;
    // [2,2] is the single point 2, while ]2,2] and [2,2[ are refused as erreurIntervalleDegenere.
    if (std::fabs(premiere.valeurBorne - seconde.valeurBorne) < toleranceBornesEgales) {
        if (!ouvertureFermee || !fermetureFermee) {
            signale(erreurIntervalleDegenere);
            return e;
        }
        return Ensemble{false, {premiere}};
    }
    // [3,1] is the interval from 1 to 3: each bracket stays with its bound.
    if (seconde.valeurBorne < premiere.valeurBorne) std::swap(premiere, seconde);
    // The brackets were stored before the swap to travel with their bounds; these marks depend on
    // the order and so come after it.
    premiere.suiteIncluse = 1;
    seconde.suiteIncluse = 0;
    return Ensemble{false, {premiere, seconde}};
}

// End (exclusive) of the operand that starts at i, 0 on error.
std::size_t finOperande(std::string_view t, std::size_t& i) {
    while (i < t.size() && t[i] == octetUnion) ++i;
    // i now stands on the operand's first character, past leading union signs, and the caller cuts
    // from there. A real operand ends at 1 or later, which leaves 0 free to mean an error.
    if (i >= t.size()) {
        signale(erreurDebutOperande);
        return 0;
    }
    const char c = t[i];
    std::size_t fin = std::string_view::npos;
    switch (c) {
    case '(': {
        int profondeur = 0;
        for (std::size_t k = i; k < t.size(); ++k) {
            if (t[k] == '(') ++profondeur;
            else if (t[k] == ')' && --profondeur == 0) {
                fin = k;
                break;
            }
        }
        if (fin == std::string_view::npos) signale(erreurParentheses);
        break;
    }
    case 'R':
    case octetVide: return i + 1;
    case '[':
    case ']':
        // Either bracket can open or close an interval, as in ]1,2[, so the next one of either
        // kind ends it.
        fin = t.find_first_of("[]", i + 1);
        if (fin == std::string_view::npos) signale(erreurCrochetFermant);
        break;
    case '{':
        fin = t.find('}', i + 1);
        if (fin == std::string_view::npos) signale(erreurAccoladeFermante);
        break;
    default: signale(erreurDebutOperande);
    }
    return echec() ? 0 : fin + 1;
}

Ensemble lisOperande(std::string_view t) {
    switch (t.front()) {
    // The inner text is read as a whole expression of its own; "()" leaves it empty, and
    // finOperande then reports erreurDebutOperande.
    case '(': return lisExpression(t.substr(1, t.size() - 2));
    case 'R': return Ensemble{true, {}};
    case octetVide: return Ensemble{};
    default: return lisIntervalle(t);
    }
}

bool estOperateur(char c) { return c == 'U' || c == octetInter || c == '-' || c == octetDifferenceSymetrique; }

Ensemble applique(char op, const Ensemble& a, const Ensemble& b) {
    switch (op) {
    case 'U': return reunion(a, b);
    case octetInter: return intersection(a, b);
    case '-': return difference(a, b);
    default: return differenceSymetrique(a, b);
    }
}

// The next operand and the operator after it (0 at the end of the text).
struct Operande {
    std::string_view texte;
    char operateurSuivant;
    std::size_t suite;  // where the text after that operator starts
};
Operande coupeOperande(std::string_view t) {
    std::size_t debut = 0;
    const std::size_t fin = finOperande(t, debut);
    if (echec()) return {{}, 0, 0};
    if (fin == t.size()) return {t.substr(debut, fin - debut), 0, fin};
    if (!estOperateur(t[fin])) {
        signale(erreurOperateurAttendu);
        return {{}, 0, 0};
    }
    return {t.substr(debut, fin - debut), t[fin], fin + 1};
}

// "inter" binds tighter than the others; a run of one operator among union,
// "inter" and the symmetric difference groups to the left; any other mixture
// needs parentheses.
Ensemble lisExpression(std::string_view t) {
    // Keeps the value so far in gauche and looks one operator ahead before applying op. A U B U C
    // is computed as (A U B) U C, while A-B-C is refused, since its two groupings differ.
    Operande premier = coupeOperande(t);
    if (echec()) return {};
    Ensemble gauche = lisOperande(premier.texte);
    char op = premier.operateurSuivant;
    t = t.substr(premier.suite);
    while (op != 0 && !echec()) {
        const Operande suivant = coupeOperande(t);
        if (echec()) return {};
        const char op2 = suivant.operateurSuivant;
        if (op2 == 0 || op == octetInter || (op == op2 && op != '-')) {
            gauche = applique(op, gauche, lisOperande(suivant.texte));
            op = op2;
            t = t.substr(suivant.suite);
        } else if (op2 == octetInter) {
            // t still begins at B here, so the recursive call reads the whole remaining text as
            // the right operand.
            return applique(op, gauche, lisExpression(t));  // A op (B inter ...)
        } else {
            signale(erreurOperateursMelanges);
        }
    }
    return echec() ? Ensemble{} : gauche;
}

TensembleReels enregistrement(const Ensemble& e) {
    TensembleReels r;
    if (e.bornes.size() > maximumBornes) {
        signale(erreurTropDeBornes);
        return r;
    }
    r.nombreBornes = static_cast<std::uint8_t>(e.bornes.size());
    r.depuisMoinsInfini = e.depuisMoinsInfini;
    for (std::size_t i = 0; i < e.bornes.size(); ++i) r.bornes[i] = e.bornes[i];
    return r;
}

Ensemble ensembleDe(const TensembleReels& r) {
    Ensemble e;
    e.depuisMoinsInfini = r.depuisMoinsInfini;
    e.bornes.assign(r.bornes.begin(), r.bornes.begin() + r.nombreBornes);
    return e;
}

// A set text read from the start: the error and the retouched flag reset.
TensembleReels litTexte(std::string_view texte) {
    // lisEnsemble resets neither; a code left from an earlier text would make the new reading fail
    // at once.
    erreurEnsemble = 0;
    ensembleRetouche = false;
    return lisEnsemble(prepareTexteEnsemble(texte));
}

const char* comparateur(bool inclus) { return inclus ? "<=" : "<"; }

}  // namespace

// ------------------------------------------------------------------ public

std::string prepareTexteEnsemble(std::string_view texte) {
    std::string t;
    for (char c : texte.substr(0, std::min<std::size_t>(texte.size(), 255)))
        if (c != ' ' && c != '\\') t += c;
    remplaceTout(t, "vide", std::string_view(&octetVide, 1));
    remplaceTout(t, "inter", std::string_view(&octetInter, 1));
    remplaceTout(t, "inf", std::string_view(&octetInfini, 1));
    // These two patterns contain the infinity sign and so have to follow its replacement.
    // "[-inf,2]" is read as "]-inf,2]".
    remplaceTout(t, "[-\xA5", "]-\xA5");
    remplaceTout(t, "+\xA5]", "+\xA5[");
    return t;
}

// Expects the words already turned into their single-byte signs, as prepareTexteEnsemble does, and
// erreurEnsemble at 0. A semicolon separates like a comma. On failure a default record comes back,
// so the caller has to look at erreurEnsemble to know.
TensembleReels lisEnsemble(std::string_view texte) {
    std::string t;
    for (char c : texte)
        if (c != ' ' && c != '\\') t += c == ';' ? ',' : c;
    const Ensemble e = lisExpression(t);
    if (echec()) return {};
    const TensembleReels r = enregistrement(e);
    return echec() ? TensembleReels{} : r;
}

// Walks the boundaries once; etat says what is open in s: a list in braces, an interval, or
// nothing. The point 1 with the interval from 3 to 5 gives "{1", then "}U[3,", then "5]", in all
// "{1}U[3,5]".
std::string texteEnsemble(const TensembleReels& e) {
    if (e.nombreBornes == 0) return e.depuisMoinsInfini ? "R" : "vide";
    enum class Etat { ensembleFini, intervalleOuvert, intervalleFerme } etat;
    std::string s;
    std::size_t debut = 0;
    if (e.depuisMoinsInfini) {
        s = "]-inf,";
        etat = Etat::intervalleOuvert;
    } else {
        const TborneEnsemble& b = e.bornes[0];
        if (b.suiteIncluse) {
            s = (b.pointInclus ? "[" : "]") + b.texteBorne.texte() + ",";
            etat = Etat::intervalleOuvert;
        } else {
            s = "{" + b.texteBorne.texte();
            etat = Etat::ensembleFini;
        }
        debut = 1;
    }
    for (std::size_t i = debut; i < e.nombreBornes; ++i) {
        const TborneEnsemble& b = e.bornes[i];
        const std::string texte = b.texteBorne.texte();
        switch (etat) {
        case Etat::ensembleFini:
            if (!b.suiteIncluse) {
                s += "," + texte;
            } else {
                s += (b.pointInclus ? "}U[" : "}U]") + texte + ",";
                etat = Etat::intervalleOuvert;
            }
            break;
        case Etat::intervalleOuvert:
            if (!b.suiteIncluse) {
                s += texte + (b.pointInclus ? "]" : "[");
                etat = Etat::intervalleFerme;
            } else {
                s += texte + "[U]" + texte + ",";  // a point missing from an interval
            }
            break;
        case Etat::intervalleFerme:
            if (!b.suiteIncluse) {
                s += "U{" + texte;
                etat = Etat::ensembleFini;
            } else {
                s += (b.pointInclus ? "U[" : "U]") + texte + ",";
                etat = Etat::intervalleOuvert;
            }
            break;
        }
    }
    if (etat == Etat::ensembleFini) s += "}";
    else if (etat == Etat::intervalleOuvert) s += "+inf[";
    return s;
}

// Keeps in dedans the state of the part passed last. For [1,3[, 2 passes 1 and stops before 3, so
// it is inside; 3 itself takes its point mark and is outside. Values are compared exactly, without
// toleranceEnsembles.
bool appartient(const TensembleReels& e, double x) {
    bool dedans = e.depuisMoinsInfini;
    for (std::size_t i = 0; i < e.nombreBornes; ++i) {
        const TborneEnsemble& b = e.bornes[i];
        if (x < b.valeurBorne) return dedans;
        if (x == b.valeurBorne) return b.pointInclus;
        dedans = b.suiteIncluse;
    }
    return dedans;
}

std::string normaliseEnsemble(std::string_view texte) {
    const TensembleReels e = litTexte(texte);
    return echec() ? std::string() : texteEnsemble(e);
}

std::string ensembleEnCondition(std::string_view nomVariable, std::string_view texte) {
    const std::string nom(nomVariable.substr(0, std::min<std::size_t>(nomVariable.size(), 10)));
    const TensembleReels e = litTexte(texte);
    if (echec()) return "???";
    if (e.nombreBornes == 0) return e.depuisMoinsInfini ? "1>0" : "1<0";
    const auto texteDe = [&](std::size_t i) { return e.bornes[i].texteBorne.texte(); };
    if (e.nombreBornes == 1) {
        const TborneEnsemble& b = e.bornes[0];
        // With the name x, ]-inf,2] gives x<=2, ]-inf,2[ gives x<2, and R-{2}, which goes on after
        // its boundary, gives x<>2.
        if (e.depuisMoinsInfini) return nom + (b.pointInclus ? "<=" : b.suiteIncluse ? "<>" : "<") + texteDe(0);
        return nom + (!b.suiteIncluse ? "=" : b.pointInclus ? ">=" : ">") + texteDe(0);
    }
    // One bounded interval is a chained comparison: [1,3[ gives 1<=x<3.
    if (e.nombreBornes == 2 && !e.depuisMoinsInfini && e.bornes[0].suiteIncluse && !e.bornes[1].suiteIncluse)
        return texteDe(0) + comparateur(e.bornes[0].pointInclus) + nom + comparateur(e.bornes[1].pointInclus) + texteDe(1);
    // A disjunction of pieces, read boundary by boundary.
    std::string s;
    // dedans tells whether a parenthesis is open. With x, ]-inf,0]U{2}U]3,+inf[ grows from "(x" to
    // "(x<=0)", then "ou(x=2)", then "ou(3<x" and its closing parenthesis.
    bool dedans = e.depuisMoinsInfini;
    if (dedans) s = "(" + nom;
    for (std::size_t i = 0; i < e.nombreBornes; ++i) {
        const TborneEnsemble& b = e.bornes[i];
        const std::string separateur = s.empty() ? "" : "ou";
        if (dedans && !b.suiteIncluse) {
            s += comparateur(b.pointInclus) + texteDe(i) + ")";
            dedans = false;
        } else if (dedans) {
            s += "<" + texteDe(i) + ")ou(" + texteDe(i) + "<" + nom;
        } else if (!b.suiteIncluse) {
            s += separateur + "(" + nom + "=" + texteDe(i) + ")";
        } else {
            s += separateur + "(" + texteDe(i) + comparateur(b.pointInclus) + nom;
            dedans = true;
        }
    }
    if (dedans) s += ")";
    return s;
}

std::uint8_t verifieEnsemble(std::string_view texte) {
    litTexte(texte);
    if (echec()) return premierInvalide;
    return ensembleRetouche ? ensembleRedondant : ensemblesEgaux;
}

std::uint8_t compareEnsembles(std::string_view texteA, std::string_view texteB, std::uint8_t t) {
    // t is in hundredths, so 5 gives 0.05; 0 selects 1e-5. It is set before the readings because
    // their merges use it too.
    toleranceEnsembles = t != 0 ? t / 100.0 : 1e-5;
    std::uint8_t reponse = ensemblesEgaux;
    const TensembleReels ra = litTexte(texteA);
    if (echec()) {
        reponse = premierInvalide;
    } else {
        // The second reading resets the shared error, so the first one's had to be checked before
        // it.
        const TensembleReels rb = litTexte(texteB);
        if (echec()) {
            reponse = secondInvalide;
        } else {
            const Ensemble a = ensembleDe(ra), b = ensembleDe(rb);
            // From the strictest test to the loosest. [1,2] against ]1,2[ fails the first, passes
            // the one without points and, as the second lies in the first, gives
            // memesIntervallesSecondInclus.
            if (memesBornes(a, b, true)) reponse = ensemblesEgaux;
            else if (memesBornes(a, b, false))
                reponse = estInclus(a, b) ? memesIntervallesPremierInclus
                          : estInclus(b, a) ? memesIntervallesSecondInclus
                                            : memesIntervallesSansInclusion;
            else
                reponse = estInclus(a, b) ? premierInclus : estInclus(b, a) ? secondInclus : sansInclusion;
        }
    }
    toleranceEnsembles = toleranceApresComparaison;
    return reponse;
}

namespace {

// With accoladeOuvrante false, a "{" does not make a formula a set by itself; a bracket, a "}" or
// "vide" is needed.
bool contientNotationEnsemble(std::string_view t, bool accoladeOuvrante) {
    return t.find_first_of(accoladeOuvrante ? "[]{}" : "[]}") != std::string_view::npos ||
           t.find("vide") != std::string_view::npos;
}

// One valid set formula as display text: plain brackets and signs around
// the bounds, each bound a formula of its own.
std::string ensembleAffiche(std::string_view formule) {
    std::string t;
    for (char c : formule)
        if (c != ' ' && c != '\\') t += c;
    remplaceTout(t, "inter", " ~\xC7 ");
    remplaceTout(t, "inf", "~\xA5 ");
    remplaceTout(t, "vide", "~\xC6");
    std::string s;
    // Backslashes go around each bound, so the state decides on which side of a bracket they fall:
    // "[1,2]" becomes "[\1\,\2\]". It flips at each bracket because either kind can open.
    bool entreCrochets = false;
    for (char c : t) {
        switch (c) {
        case '[':
        case ']':
            s += entreCrochets ? std::string("\\") + c : std::string(1, c) + "\\";
            entreCrochets = !entreCrochets;
            break;
        case '{':
            s += "{\\";
            entreCrochets = true;
            break;
        case '}':
            s += "\\}";
            entreCrochets = false;
            break;
        case ',': s += "\\,\\"; break;
        case ';': s += "\\;\\"; break;
        // Between brackets U and the minus belong to a bound's formula and stay as they are;
        // outside they are set operators.
        case 'U': s += entreCrochets ? "U" : " ~\xC8 "; break;
        case '-': s += entreCrochets ? "-" : " -"; break;
        default: s += c;
        }
    }
    // Infinite bounds are signs of the plain text, not formulas.
    remplaceTout(s, "\\+~\xA5 \\", "+~\xA5 ");
    remplaceTout(s, "\\-~\xA5 \\", "-~\xA5 ");
    return s;
}

}  // namespace

// Works on the formulas between pairs of backslashes and copies the rest. analyseCorrecte is read
// and lowered, not raised: once false, on entry or after a formula that fails, the following
// formulas are copied unchanged. The readings overwrite the shared error and retouched flag.
std::string formeAffichageEnsembles(std::string_view texte, bool& analyseCorrecte) {
    if (texte.find('\\') == std::string_view::npos || !contientNotationEnsemble(texte, true)) return std::string(texte);
    std::string s;
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::size_t ouvre = texte.find('\\', i);
        if (ouvre == std::string_view::npos) {
            s += texte.substr(i);
            break;
        }
        const std::size_t ferme = texte.find('\\', ouvre + 1);
        // An unpaired backslash gives back the whole text as it came, dropping what was built so
        // far.
        if (ferme == std::string_view::npos) return std::string(texte);
        s += texte.substr(i, ouvre - i);
        const std::string_view formule = texte.substr(ouvre + 1, ferme - ouvre - 1);
        if (contientNotationEnsemble(formule, false) && analyseCorrecte) {
            litTexte(formule);
            if (echec()) analyseCorrecte = false;
        }
        if (contientNotationEnsemble(formule, false) && analyseCorrecte) s += ensembleAffiche(formule);
        else s += "\\" + std::string(formule) + "\\";
        i = ferme + 1;
    }
    return s;
}

}  // namespace flatfig

// ------------------------------------------------------------------- exports

using namespace flatfig;

extern "C" std::uint8_t FX_REGISTRE testeEgaliteEnsembles(const FXChaine255* a, const FXChaine255* b, std::uint8_t t) {
    return appelGarde(std::uint8_t{premierInvalide}, [&]() -> std::uint8_t {
        // Tested in this order, so two null texts answer premierInvalide.
        if (a == nullptr) return premierInvalide;
        if (b == nullptr) return secondInvalide;
        return compareEnsembles(depuisHote(a)->vue(), depuisHote(b)->vue(), t);
    });
}
