/*
 * Lays out a parsed formula tree in character cells and computes the size of text that mixes plain
 * words with formulas written between backslashes. marqueFacteurs, choisitParentheses and
 * mesureNoeud must run in that order, because each relies on what the one before left in the
 * nodes. disposeArbre then goes on to placeLignes and placeColonnes, which hand positions down
 * from the root, while mesureFormule stops at the root's size and turns it into pixels. A node's
 * dessus and dessous are offsets from its own ligne and grow downwards, so a plain symbol runs
 * from 0 to 1. Line sizes are stacked into a text size, which the exported functions at the end
 * write through the host's pointers.
 */
#include "flatfig/formule/ArbanaMesure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "flatfig/formule/Partiesr.h"
#include "flatfig/formule/desText.h"
#include "commun/FXBasCal.h"
#include "commun/GardeExport.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

namespace {

using N = TnoeudFormule;

// The cast gives the mark the same type as the characters of a name; a code above 127 would
// otherwise never compare equal where char is signed.
constexpr char marqueZone = static_cast<char>(codeOuvreZone);

// Tolerates a null node, unlike the tests on genre below, and relies on code holding the
// operator's own character. Operators known by a named code, such as codeCroix, therefore do not
// match '*'.
bool estOperation(const N* n, char op) { return n != nullptr && n->genre == genreOperation && n->code == static_cast<std::uint8_t>(op); }
bool estSomme(const N* n) { return estOperation(n, '+') || estOperation(n, '-'); }
bool estNombreOuPaire(const N* n) { return n->genre == genreNombre || n->genre == genreArgumentDist; }
// Parentheses written by the user around something the test accepts.
template <typename Test>
bool parenthesesAutour(const N* n, Test test) {
    return n->genre == genreParentheses && n->fils[0] != nullptr && test(n->fils[0]);
}
bool estArgumentVide(const N* n) { return n->genre == genreVariable && n->code == codeArgumentVide; }

// Follows the right edge of the drawing: in a*2 the last thing drawn is 2, so a further factor 3
// would read as 23. A quotient, a power or a function answers false. Unary and parenthesis nodes
// must have their first child, which is read without a test.
bool finitParNombre(const N* n) {
    if (estNombreOuPaire(n)) return true;
    if (n->genre == genreUnaire || n->genre == genreParentheses) return finitParNombre(n->fils[0]);
    if (estOperation(n, '*')) return finitParNombre(n->fils[1]);
    return false;
}

// Mirror of finitParNombre for the left edge. A power is judged by its base, so 2^n starts with a
// number, whereas a unary node answers false even when its operand is a number.
bool commenceParNombre(const N* n) {
    if (estNombreOuPaire(n)) return true;
    if (n->genre == genreParentheses) return commenceParNombre(n->fils[0]);
    if (estOperation(n, '*')) return commenceParNombre(n->fils[0]);
    if (estOperation(n, '^')) return estNombreOuPaire(n->fils[0]);
    return false;
}

// Functions that draw their own enclosure around their argument.
bool dessineSonEnceinte(std::uint8_t f) {
    switch (f) {
        case fonctionAbs:
        case fonctionSqrt:
        case fonctionNorm:
        case fonctionBar:
        case fonctionFleche:
        case fonctionHat:
        case fonctionArcor:
        case fonctionArc: return true;
        default: return false;
    }
}

// Functions whose simple argument (a fraction, a variable, a number, a pair,
// a vector) is still put between parentheses.
bool entoureArgumentSimple(std::uint8_t f) {
    // The literals are function codes, so renumbering the functions means revising these ranges
    // too. The range of user functions excludes its upper bound.
    return f <= 5 || (f >= 9 && f <= 15) || f == 17 || f == 18 || (f >= 35 && f <= 37) ||
           (f >= premiereFonctionUtilisateur && f < premiereFonctionUtilisateur + nombreFonctionsUtilisateur);
}

bool estFonctionUtilisateur(std::uint8_t f) { return f >= premiereFonctionUtilisateur; }

// Removes only tildes; a '$' still counts here, whereas texteSansMarques also drops it together
// with the character after it.
std::size_t longueurSansTildes(std::string_view s) {
    return s.size() - static_cast<std::size_t>(std::count(s.begin(), s.end(), '~'));
}

bool secondEstPrime(std::string_view s) { return s.size() >= 2 && (s[1] == '\'' || s[1] == '"'); }

// Width n of a function's name and, for a user function, the bottom b of its
// indexed tail (0 when none applies).
struct NomFonction {
    double n = 0;
    double b = 0;
};

// For the root sign the result depends on the argument's height, so the argument must be measured
// first. An argument one cell high gives a sign 0.5 cell wide.
NomFonction largeurNomFonction(const TanalyseFormule& analyse, const N& noeud) {
    const std::uint8_t f = noeud.code;
    if (!estFonctionUtilisateur(f)) {
        switch (f) {
            case fonctionAbs:
            case fonctionNorm: return {2, 0};
            case fonctionSqrt: return {(noeud.fils[0]->dessous - noeud.fils[0]->dessus) * 0.5, 0};
            case fonctionBar:
            case fonctionFleche:
            case fonctionHat:
            case fonctionArcor:
            case fonctionArc: return {0, 0};
            default: return {static_cast<double>(nomDeFonction(analyse, f).size()), 0};
        }
    }
    const std::string nom = texteSansMarques(nomDeFonction(analyse, f));
    const double l = static_cast<double>(nom.size());
    // An empty name still takes one cell.
    if (nom.size() <= 1) return {1, 1};
    // A name of two characters whose second is a quote mark, such as f', stays on the line: width
    // 2, bottom 1. With a tail, as in f'1, one cell less than the length is counted, so 3
    // characters give width 2 and bottom 1.5.
    if (secondEstPrime(nom)) return nom.size() == 2 ? NomFonction{2, 1} : NomFonction{l - 1, 1.5};
    return {l, 1.5};
}

void mesureVariable(const TanalyseFormule& analyse, N& n) {
    // An empty argument must measure exactly zero, since mesureNoeud recognises a sign without
    // arguments by a total width of 0.
    if (n.code == codeArgumentVide) {
        n.largeur = n.dessus = n.dessous = 0;
        return;
    }
    n.dessus = 0;
    n.dessous = 1;
    // The order of the tests below matters: PI and marked zones are longer than one character and
    // would otherwise be measured as a letter with an indexed tail.
    const std::string& nom = nomDeVariable(analyse, n.code);
    const double l = static_cast<double>(nom.size());
    if (nom == "PI") {
        n.largeur = 1;
    } else if (!nom.empty() && nom[0] == marqueZone) {
        // The first and last characters delimit the zone and take no width. A name of one
        // character has no content to cut out, hence the empty view, which avoids a wrapped
        // length.
        n.largeur = static_cast<double>(texteSansMarques(nom.size() >= 2 ? std::string_view(nom).substr(1, nom.size() - 2)
                                                                         : std::string_view{})
                                            .size());
    } else if (nom.size() <= 1 || (nom.size() == 2 && nom[0] == '~')) {
        n.largeur = 1;
    } else if (secondEstPrime(nom)) {
        n.largeur = nom.size() == 2 ? 2 : l - 1;
        if (nom.size() > 2) n.dessous = 1.5;
    } else {
        // A longer name such as x12 has its tail lowered by half a cell: width 3, bottom 1.5.
        n.largeur = static_cast<double>(longueurSansTildes(nom));
        n.dessous = 1.5;
    }
}

void mesureTexteDist(N& n) {
    const std::string_view s = n.texte.vue();
    n.dessus = 0;
    n.dessous = 1;
    // The comma is not drawn as a cell of its own, so "A,B" is 2 wide and "A1,B" is 3.
    n.largeur = static_cast<double>(s.size()) - 1;
    if (s.size() == 3 && s[1] == ',') return;
    const std::size_t virgule = s.find(',');
    // A point name stays within the line when it is one letter, with or without a quote mark.
    // "A',B" therefore keeps the bottom at 1, while "A1,B" goes down to 1.5 for the index.
    const auto simple = [](std::string_view p) { return p.size() == 1 || (p.size() == 2 && secondEstPrime(p)); };
    const std::string_view avant = s.substr(0, virgule);
    const std::string_view apres = virgule == std::string_view::npos ? std::string_view{} : s.substr(virgule + 1);
    if (!(simple(avant) && simple(apres))) n.dessous = 1.5;
}

void mesureVecteurNomme(N& n) {
    const std::string_view s = n.texte.vue();
    // The negative top reserves 0.2 cell above the letters. As for a pair of points, a comma is
    // not counted in the width, and names other than a single letter or two letters split by a
    // comma go down to 1.5.
    n.dessus = -0.2;
    n.largeur = static_cast<double>(s.size()) - (s.find(',') != std::string_view::npos ? 1 : 0);
    n.dessous = (s.size() == 1 || (s.size() == 3 && s[1] == ',')) ? 1 : 1.5;
}

// Half the width of the wider bound, but at least 1. mesureNoeud and placeColonnes both use it as
// the axis on which the bounds are centred, so the two must keep sharing it.
double largeurSigmaDemi(const N& n) { return std::max(1.0, std::max(n.fils[0]->largeur, n.fils[1]->largeur) / 2); }

void choisitParenthesesEnfants(TnoeudFormule& noeud) {
    for (TnoeudFormule* f : noeud.fils)
        if (f != nullptr) choisitParentheses(*f);
}

// Needs n.ligne already set and the whole subtree measured. Children start on their parent's line,
// and only those drawn higher or lower are then moved; the recursion comes last because it spreads
// the final ligne of each child.
void placeLignes(N& n) {
    const double Y = n.ligne;
    // Unused children are null.
    for (N* f : n.fils)
        if (f != nullptr) f->ligne = Y;
    N* const L = n.fils[0];
    N* const R = n.fils[1];
    switch (n.genre) {
        case genreOperation:
            if (n.code == '/') {
                // The top of the numerator meets the top of the fraction and the bottom of the
                // denominator meets its bottom. With operands one cell high the fraction runs from
                // -0.6 to 1.65, so they occupy -0.6 to 0.4 and 0.65 to 1.65, with 0.25 left
                // between them.
                L->ligne = Y + n.dessus - L->dessus;
                R->ligne = Y + n.dessous - R->dessous;
            } else if (n.code == '^') {
                // Only the exponent moves; the base keeps the line of the power. For x^2 the
                // exponent sits at -0.5, so its lower half overlaps the height of x.
                R->ligne = Y + n.dessus - R->dessus;
            } else if (n.code == '_') {
                R->ligne = Y + n.dessous - R->dessous;
            }
            break;
        case genreFonction2:
            if (n.code == fonctionAnp || n.code == fonctionCnp) {
                // The second argument goes above the first. One cell high each, they occupy -0.5
                // to 0.5 and 0.5 to 1.5.
                L->ligne = Y + n.dessous - L->dessous;
                R->ligne = Y + n.dessus - R->dessus;
            } else if (n.code == fonctionRoot) {
                L->ligne = Y + n.dessus - L->dessus;
            }
            break;
        case genreFonction3:
            if (n.code == fonctionSigma || n.code == fonctionProd) {
                R->ligne = Y + n.dessus - R->dessus;
                L->ligne = Y + n.dessous - L->dessous;
            } else if (n.code == fonctionLim) {
                // Both bounds share one line, chosen so that the higher of their tops lies 0.75
                // below Y. Simple bounds run from 0.75 to 1.75, inside the bottom of at least 2
                // that mesureNoeud reserves.
                L->ligne = R->ligne = Y - std::min(L->dessus, R->dessus) + 0.75;
            }
            break;
        case genreFonction4:
            R->ligne = Y + n.dessus - R->dessus;
            L->ligne = Y + n.dessous - L->dessous;
            break;
        case genreVecteurSurNombre:
            // Placed from its own bottom, which ends at 0.4 below the line as in an ordinary
            // fraction, and not from n.dessus, because the measured top leaves 0.4 more room
            // above.
            L->ligne = Y - L->dessous + 0.4;
            R->ligne = Y + n.dessous - R->dessous;
            break;
        default: break;
    }
    for (N* f : n.fils)
        if (f != nullptr) placeLignes(*f);
}

// Distance from the left edge of an operation to its right operand. The gaps added to
// largeurGauche must equal those mesureNoeud passes to cote, or the right operand would overrun
// the measured width or leave a hole.
double ecartOperateur(std::uint8_t code, double largeurGauche) {
    switch (code) {
        case '+':
        case '-':
        case codeProduitScalaire:
        case codeCroix: return largeurGauche + 1.2;
        case '*': return largeurGauche + 0.1;
        // Numerator and denominator start at the same column; no centring is done here.
        case '/': return 0;
        case '^':
        case '_': return largeurGauche;
        case codeEt:
        case codeOu: return largeurGauche + 2.4;
        default: return largeurGauche + 1.4;  // the relations
    }
}

// Needs n.colonne set and widths measured. p is 1 when the node draws parentheses, which shifts
// the content past the opening one; mesureNoeud counts 2 for the pair.
void placeColonnes(const TanalyseFormule& analyse, N& n) {
    const double X = n.colonne;
    const double p = n.parentheses;
    N* const C1 = n.fils[0];
    N* const C2 = n.fils[1];
    N* const C3 = n.fils[2];
    N* const C4 = n.fils[3];
    switch (n.genre) {
        case genreOperation:
            C1->colonne = X + p;
            C2->colonne = X + p + ecartOperateur(n.code, C1->largeur);
            break;
        case genreFonction1: {
            double decalage = 0;
            switch (n.code) {
                case fonctionAbs:
                // One of the 2 cells counted by largeurNomFonction stands before the argument, the
                // other after it.
                case fonctionNorm: decalage = 1; break;
                case fonctionSqrt: decalage = (n.dessous - n.dessus) * 0.5 + 0.1; break;
                case fonctionBar:
                case fonctionFleche:
                case fonctionHat:
                case fonctionArcor:
                case fonctionArc: decalage = 0; break;
                default: decalage = largeurNomFonction(analyse, n).n + 0.1; break;
            }
            C1->colonne = X + p + decalage;
            break;
        }
        case genreUnaire:
            // The not sign takes 3.5 cells and a leading + or - takes 1. With other codes the
            // operand stays at X, and the extra cell of the measured width falls after it.
            C1->colonne = n.code == codeNon ? X + 3.5 : (n.code == '+' || n.code == '-') ? X + 1 : X;
            break;
        case genreParentheses:
        // No shift for p is needed: choisitParentheses has moved this node's parentheses to the
        // child and cleared them here.
        case genreParenthesesVecteur: C1->colonne = X; break;
        case genreFonction2:
            if (n.code == fonctionAnp || n.code == fonctionCnp) {
                C1->colonne = C2->colonne = X + p + 1;
            } else if (n.code == fonctionAngle) {
                C1->colonne = X + p;
                C2->colonne = C1->colonne + C1->largeur + 1;
            } else if (n.code == fonctionRoot) {
                C1->colonne = X + p + 0.5;
                C2->colonne = X + p + C1->largeur + 1;
            } else {
                // One cell for the opening parenthesis, then one for the separator between the
                // arguments; the last of the 3 cells added in mesureNoeud is the closing
                // parenthesis. f(a,b) thus takes 1 + 3 + 1 + 1 = 6.
                C1->colonne = X + p + largeurNomFonction(analyse, n).n + 1;
                C2->colonne = C1->colonne + C1->largeur + 1;
            }
            break;
        case genreFonction3:
            if (n.code == fonctionSigma || n.code == fonctionProd) {
                const double m = largeurSigmaDemi(n);
                // With bounds 4 and 1 wide, m is 2: the lower bound starts at 0, the upper one at
                // 1.5, and the summed expression at 4.
                C1->colonne = X + p + m - C1->largeur / 2;
                C2->colonne = X + p + m - C2->largeur / 2;
                C3->colonne = X + p + m + 2;
            } else if (n.code == fonctionLim) {
                C1->colonne = X + p;
                C2->colonne = X + p + C1->largeur + 1.5;
                C3->colonne = X + p + C1->largeur + C2->largeur + 2;
            } else {
                C1->colonne = X + p + largeurNomFonction(analyse, n).n + 1;
                C2->colonne = C1->colonne + C1->largeur + 1;
                C3->colonne = C2->colonne + C2->largeur + 1;
            }
            break;
        case genreFonction4:
            C1->colonne = X + p + 1;
            C2->colonne = X + p + 1.5;
            C3->colonne = X + p + 1.5;
            // Starts 1.5 in, and the last argument follows after a gap of 1; together these are
            // the 2.5 that mesureNoeud adds to the two widths.
            C4->colonne = C3->colonne + C3->largeur + 1;
            break;
        case genreSigneVecteur: C1->colonne = X + 1; break;
        case genreOperationVecteurs:
            C1->colonne = X + p;
            C2->colonne = X + p + C1->largeur + 1.2 + (n.code == codeProduitVectoriel ? 0.2 : 0);
            break;
        case genreNombreFoisVecteur:
            C1->colonne = X + p;
            C2->colonne = X + p + C1->largeur + 0.1;
            break;
        case genreVecteurSurNombre: C1->colonne = C2->colonne = X + p; break;
        default: break;
    }
    for (N* f : n.fils)
        if (f != nullptr) placeColonnes(analyse, *f);
}

}  // namespace

// Sets suiteProduit on whatever has a factor drawn right after it. In a*f(x)*b, read as
// (a*f(x))*b, the outer product marks the inner one, which passes the mark to f(x), so that b
// cannot be taken for part of its argument. It must run before choisitParentheses, which may turn
// '*' into codeCroix and so hide the product from this pass.
void marqueFacteurs(TnoeudFormule& n) {
    switch (n.genre) {
        case genreOperation:
            if (n.code == '*') {
                n.fils[0]->suiteProduit = 1;
                // The right factor is followed by another only if the whole product is, so it
                // inherits the mark instead of receiving one.
                n.fils[1]->suiteProduit = n.suiteProduit;
            }
            marqueFacteurs(*n.fils[0]);
            marqueFacteurs(*n.fils[1]);
            break;
        case genreUnaire:
        case genreParentheses:
            n.fils[0]->suiteProduit = n.suiteProduit;
            marqueFacteurs(*n.fils[0]);
            break;
        case genreFonction1:
        case genreFonction3:
        case genreFonction4:
            for (TnoeudFormule* f : n.fils)
                if (f != nullptr) marqueFacteurs(*f);
            break;
        default: break;
    }
}

// Decides from the parent down. A node sets parentheses on its children first, and the recursion
// at the end lets a child that is itself a written pair pass the decision on to its content.
// Reversing that order would lose the parent's choice.
void choisitParentheses(TnoeudFormule& n) {
    N* const L = n.fils[0];
    N* const R = n.fils[1];
    const auto sommeOuUnaire = [](const N* e) { return estSomme(e) || e->genre == genreUnaire; };
    switch (n.genre) {
        case genreOperation:
            switch (n.code) {
                case '*':
                    if (parenthesesAutour(L, sommeOuUnaire)) L->parentheses = 1;
                    if (parenthesesAutour(R, sommeOuUnaire)) R->parentheses = 1;
                    // Two numbers are never simply juxtaposed.
                    if (finitParNombre(L) && commenceParNombre(R)) n.code = codeCroix;
                    break;
                // The two operands are separated by their heights, so written parentheses add
                // nothing: (a+b)/c draws a+b bare on top.
                case '/': L->parentheses = R->parentheses = 0; break;
                case '+':
                case '-':
                    // Only the right operand matters: a-(b+c) changes its value without
                    // parentheses, while (a+b)-c does not.
                    if (parenthesesAutour(R, sommeOuUnaire)) R->parentheses = 1;
                    break;
                case '^':
                case '_': {
                    const bool simple = L->genre == genreVariable || estNombreOuPaire(L) ||
                                        L->genre == genreVecteurNomme ||
                                        (L->genre == genreFonction1 && (L->code == fonctionAbs || L->code == fonctionNorm));
                    // A base of several parts needs parentheses or the exponent would seem to
                    // belong to its last part. A base the user put in parentheses is not simple
                    // either, so (a+b)^2 keeps them.
                    if (!simple) L->parentheses = 1;
                    // Being raised or lowered already groups the right side, so x^(n+1) loses its
                    // parentheses. They stay around another power or index, as in x^(a^b), to
                    // separate the two levels.
                    R->parentheses = parenthesesAutour(R, [](const N* e) { return estOperation(e, '^') || estOperation(e, '_'); }) ? 1 : 0;
                    break;
                }
                case codeProduitScalaire:
                    if (L->genre == genreParenthesesVecteur) L->parentheses = 1;
                    if (R->genre == genreParenthesesVecteur) R->parentheses = 1;
                    break;
                default: break;
            }
            break;
        case genreFonction1:
            if (dessineSonEnceinte(n.code)) {
                L->parentheses = 0;
                break;
            }
            if (n.suiteProduit) n.parentheses = 1;
            if ((L->genre == genreOperation && L->code != '/') || L->genre == genreFonction1 ||
                (L->genre >= genreUnaire && L->genre <= genreFonction4)) {
                L->parentheses = 1;
            } else {
                // A quotient reaches this branch, since its height already holds it together;
                // whether it gets parentheses then depends on the function.
                L->parentheses = entoureArgumentSimple(n.code) ? 1 : 0;
            }
            break;
        case genreUnaire:
            if (L->genre == genreParentheses) L->parentheses = 1;
            break;
        case genreParentheses:
            // The parentheses the user wrote are drawn, when at all, around their content.
            L->parentheses = n.parentheses;
            n.parentheses = 0;
            // A doubled pair always shows: in ((a)) the outer node sets the flag on the inner one,
            // which hands it to a, giving a single pair. Logical content likewise keeps its
            // parentheses whatever the parent decided.
            if (L->genre == genreParentheses || L->logique) L->parentheses = 1;
            break;
        case genreFonction2:
        case genreFonction3:
            if (n.suiteProduit) n.parentheses = 1;
            break;
        case genreFonction4:
            if (estArgumentVide(n.fils[0]) && estArgumentVide(n.fils[1]) && estArgumentVide(n.fils[2]) &&
                estArgumentVide(n.fils[3])) {
                n.parentheses = 0;
                // Returning before the recursion leaves the four empty children alone, and with
                // parentheses cleared the sign keeps its bare size even when a factor follows.
                return;
            }
            if (n.suiteProduit) n.parentheses = 1;
            break;
        case genreNombreFoisVecteur:
            // Unlike in an ordinary product, only a sum keeps its parentheses here; a unary number
            // such as (-2) gets none from this rule.
            if (parenthesesAutour(L, [](const N* e) { return estSomme(e); })) L->parentheses = 1;
            if (R->genre == genreParenthesesVecteur) R->parentheses = 1;
            break;
        case genreParenthesesVecteur:
            L->parentheses = n.parentheses;
            n.parentheses = 0;
            if (L->genre == genreParenthesesVecteur) L->parentheses = 1;
            break;
        case genreVecteurSurNombre: L->parentheses = R->parentheses = 0; break;
        default: break;
    }
    choisitParenthesesEnfants(n);
}

// Measures the children first, as each formula below combines their finished boxes, parentheses
// included. Positions play no part, so a subtree has the same size wherever it is placed.
void mesureNoeud(const TanalyseFormule& analyse, TnoeudFormule& n) {
    for (N* f : n.fils)
        if (f != nullptr) mesureNoeud(analyse, *f);
    N* const L = n.fils[0];
    N* const R = n.fils[1];
    N* const C3 = n.fils[2];
    N* const C4 = n.fils[3];
    double& W = n.largeur;
    double& T = n.dessus;
    double& B = n.dessous;
    // Box of two operands set side by side on one line: widths add up with the gap, and the height
    // covers the taller extent on each side.
    const auto cote = [&](double ecart) {
        W = L->largeur + R->largeur + ecart;
        T = std::min(L->dessus, R->dessus);
        B = std::max(L->dessous, R->dessous);
    };
    switch (n.genre) {
        case genreOperation:
            switch (n.code) {
                case '/':
                    W = std::max(L->largeur, R->largeur) + 1;
                    // Places the numerator's bottom at 0.4 and the denominator's top at 0.65. The
                    // operands' own heights are added, so nested fractions grow outwards from the
                    // line instead of overlapping it.
                    T = L->dessus - L->dessous + 0.4;
                    B = R->dessous - R->dessus + 0.65;
                    break;
                case '^':
                    W = L->largeur + R->largeur;
                    // The exponent's bottom ends half a cell under the top of the base, whatever
                    // its height: a fraction as exponent, 2.25 high, gives a top of -1.75.
                    T = L->dessus + R->dessus - R->dessous + 0.5;
                    B = L->dessous;
                    break;
                case '_':
                    W = L->largeur + R->largeur;
                    T = L->dessus;
                    // The index starts half a cell above the bottom of the base, so a one-cell
                    // index on a letter brings the bottom to 1.5.
                    B = L->dessous - R->dessus + R->dessous - 0.5;
                    break;
                case '*': cote(0.1); break;
                case '+':
                case '-':
                case codeProduitScalaire:
                case codeCroix: cote(1.2); break;
                case codeEt:
                case codeOu: cote(2.4); break;
                default: cote(1.4); break;  // the relations
            }
            break;
        case genreFonction1:
            switch (n.code) {
                case fonctionAbs:
                    W = largeurNomFonction(analyse, n).n + L->largeur + 0.1;
                    T = L->dessus - 0.125;
                    B = L->dessous + 0.125;
                    break;
                case fonctionSqrt:
                    W = largeurNomFonction(analyse, n).n + L->largeur + 0.1;
                    T = L->dessus - 0.25;
                    B = L->dessous;
                    break;
                case fonctionBar:
                case fonctionFleche:
                    W = L->largeur;
                    T = L->dessus - 0.125;
                    B = L->dessous;
                    break;
                case fonctionHat:
                case fonctionArcor:
                case fonctionArc:
                    W = L->largeur;
                    T = L->dessus - 1;
                    B = L->dessous;
                    break;
                default: {
                    const NomFonction nom = largeurNomFonction(analyse, n);
                    W = nom.n + L->largeur + 0.1;
                    T = L->dessus;
                    // A user function's lowered name can reach below its argument: f1 has bottom
                    // 1.5 even when the argument ends at 1.
                    B = estFonctionUtilisateur(n.code) ? std::max(nom.b, L->dessous) : L->dessous;
                    break;
                }
            }
            break;
        case genreVariable: mesureVariable(analyse, n); break;
        case genreNombre:
            W = static_cast<double>(n.texte.size());
            T = 0;
            B = 1;
            break;
        case genreUnaire:
            W = L->largeur + (n.code == codeNon ? 3.5 : 1);
            T = L->dessus;
            B = L->dessous;
            break;
        case genreParentheses:
        case genreParenthesesVecteur:
            W = L->largeur;
            T = L->dessus;
            B = L->dessous;
            break;
        case genreFonction2:
            if (n.code == fonctionAnp || n.code == fonctionCnp) {
                W = std::max(L->largeur, R->largeur) + 1;
                T = R->dessus - R->dessous + 0.5;
                B = L->dessous - L->dessus + 0.5;
            } else if (n.code == fonctionAngle) {
                W = L->largeur + R->largeur + 1;
                // Keeps 1.2 cells free above the taller side.
                T = std::min(L->dessus, R->dessus) - 1.2;
                B = std::max(L->dessous, R->dessous);
            } else if (n.code == fonctionRoot) {
                W = L->largeur + R->largeur + 1.5;
                // The index of the root ends half a cell below the top of the radicand, so a tall
                // index raises the whole box. Of the 1.5 cells added to the width, 0.5 comes
                // before the index, 0.5 between the two and 0.5 after.
                T = R->dessus + L->dessus - L->dessous + 0.5;
                B = R->dessous;
            } else {
                const NomFonction nom = largeurNomFonction(analyse, n);
                W = nom.n + 3 + L->largeur + R->largeur;
                T = std::min(L->dessus, R->dessus);
                B = std::max({L->dessous, R->dessous, nom.b});
            }
            break;
        case genreFonction3:
            if (n.code == fonctionSigma || n.code == fonctionProd) {
                const double m = largeurSigmaDemi(n);
                W = std::max({L->largeur, R->largeur, m + 2 + C3->largeur});
                // The bounds stack outside the expression with 0.25 of space on each side. With
                // everything one cell high the box runs from -1.25 to 2.25.
                T = R->dessus - R->dessous + C3->dessus - 0.25;
                B = L->dessous - L->dessus + C3->dessous + 0.25;
            } else if (n.code == fonctionLim) {
                W = L->largeur + R->largeur + 2 + C3->largeur;
                T = C3->dessus;
                B = std::max(std::max(L->dessous - L->dessus, R->dessous - R->dessus) + 1, C3->dessous);
            } else {
                const NomFonction nom = largeurNomFonction(analyse, n);
                W = nom.n + 4 + L->largeur + R->largeur + C3->largeur;
                T = std::min({L->dessus, R->dessus, C3->dessus});
                B = std::max({L->dessous, R->dessous, C3->dessous, nom.b});
            }
            break;
        case genreFonction4:
            // The exact comparison with 0 holds because empty arguments are assigned a width of 0
            // and receive no parentheses from choisitParentheses.
            if (L->largeur + R->largeur + C3->largeur + C4->largeur == 0) {
                // Four empty arguments: the sign alone.
                W = 1;
                T = -1;
                B = 1.5;
            } else {
                W = std::max({L->largeur + 1, R->largeur + 1.5, C3->largeur + 2.5 + C4->largeur});
                // The upper bound is stacked above the taller of the last two arguments, half a
                // cell away, and the lower one likewise below. One-cell arguments give -1.5 to
                // 2.5.
                T = std::min(C3->dessus, C4->dessus) + R->dessus - R->dessous - 0.5;
                B = std::max(C3->dessous, C4->dessous) + L->dessous - L->dessus + 0.5;
            }
            break;
        case genreArgumentDist: mesureTexteDist(n); break;
        case genreSigneVecteur:
            W = L->largeur + 1;
            T = L->dessus;
            B = L->dessous;
            break;
        case genreOperationVecteurs: cote(n.code == codeProduitVectoriel ? 1.4 : 1.2); break;
        case genreVecteurNomme: mesureVecteurNomme(n); break;
        case genreNombreFoisVecteur: cote(0.1); break;
        case genreVecteurSurNombre:
            W = std::max(L->largeur, R->largeur) + 1;
            T = L->dessus - L->dessous;
            B = R->dessous - R->dessus + 0.65;
            break;
        default: break;
    }
    // Added last, so the genre formulas describe the bare content. One cell goes on each side, and
    // the slight extra height adds up when pairs are nested.
    if (n.parentheses) {
        W += 2;
        T -= 0.05;
        B += 0.05;
    }
}

// Leaves every node ready to draw, with the root's line at 0 and its left edge at colonne. An
// unparsed formula has no root and is left as it is.
void disposeArbre(TanalyseFormule& analyse, double colonne) {
    N* racine = analyse.racine;
    if (racine == nullptr) return;
    marqueFacteurs(*racine);
    choisitParentheses(*racine);
    racine->largeur = racine->dessus = racine->dessous = 0;
    mesureNoeud(analyse, *racine);
    racine->ligne = 0;
    racine->colonne = colonne;
    placeLignes(*racine);
    placeColonnes(analyse, *racine);
}

// ------------------------------------------------------------- measuring

void normaliseFinsDeLigne(std::string& texte) {
    // Removing LF first makes a CR LF pair count as one line end. A lone LF therefore disappears
    // without starting a line, while 0xB6 acts as CR.
    std::erase(texte, '\n');
    std::replace(texte.begin(), texte.end(), '\xB6', '\r');
}

std::string texteSansMarques(std::string_view texte) {
    std::string s;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '~') continue;
        if (texte[i] == '$') {
            // Skips the character after '$' as well, so "a$1b~c" gives "abc". A '$' at the very
            // end just ends the loop.
            ++i;
            continue;
        }
        s += texte[i];
    }
    return s;
}

// Takes the formula without its backslashes and gives its size in pixels. When the analysis yields
// no tree, the size is that of the raw text on one line and the result is false, so the caller
// still has something to lay out.
bool mesureFormule(std::string_view formule, Encombrement& e) {
    const double cw = largeurCellule();
    const double ch = hauteurCellule();
    TanalyseFormule analyse(formule);
    analyseFormule(analyse);
    if (analyse.racine == nullptr) {
        e.dessus = 0;
        e.largeur = arrondiPixel(static_cast<double>(analyse.texte.size()) * cw);
        e.dessous = arrondiPixel(ch);
        return false;
    }
    marqueFacteurs(*analyse.racine);
    choisitParentheses(*analyse.racine);
    mesureNoeud(analyse, *analyse.racine);
    // The three values are rounded separately, only at the end, so that fractions of a cell are
    // not lost inside the formula.
    e.dessus = arrondiPixel(analyse.racine->dessus * ch);
    e.largeur = arrondiPixel(analyse.racine->largeur * cw);
    e.dessous = arrondiPixel(analyse.racine->dessous * ch);
    return true;
}

Encombrement mesureLigneMaths(std::string_view ligne, bool& resultat) {
    const std::int32_t cw = largeurCellule();
    Encombrement e;
    e.dessous = hauteurCellule();
    // A blank line keeps the height of one cell and a width of 1 pixel, and resultat is left
    // untouched.
    if (ligne.empty() || ligne == "\r") {
        e.largeur = 1;
        return e;
    }
    // Set notation becomes plain brackets around formulas of its bounds.
    const std::string affichee = formeAffichageEnsembles(ligne, resultat);
    std::string_view reste = affichee;
    while (!reste.empty()) {
        const std::size_t ouvre = reste.find('\\');
        // Text before the next backslash, or all the rest when there is none, since substr accepts
        // npos. In "ab\\x\\c" this adds 2 cells, then the formula is added, then 1 cell for c.
        e.largeur += static_cast<std::int32_t>(texteSansMarques(reste.substr(0, ouvre)).size()) * cw;
        if (ouvre == std::string_view::npos) break;
        reste.remove_prefix(ouvre + 1);
        const std::size_t ferme = reste.find('\\');
        if (ferme == std::string_view::npos) {
            // No closing backslash: the rest is plain text.
            e.largeur += static_cast<std::int32_t>(texteSansMarques(reste).size()) * cw;
            break;
        }
        Encombrement f;
        resultat = mesureFormule(reste.substr(0, ferme), f);
        // The line grows to fit its tallest formula on each side, while widths simply follow one
        // another.
        e.dessus = std::min(e.dessus, f.dessus);
        e.dessous = std::max(e.dessous, f.dessous);
        e.largeur += f.largeur;
        reste.remove_prefix(ferme + 1);
    }
    return e;
}

// Takes the text by value because line ends are rewritten in place and the views below point into
// that copy. The top is that of the first line; the bottom accumulates from there.
Encombrement encombrementTexteMaths(std::string texte, bool& resultat) {
    normaliseFinsDeLigne(texte);
    std::string_view reste = texte;
    std::size_t fin = reste.find('\r');
    Encombrement e = mesureLigneMaths(reste.substr(0, fin), resultat);
    while (fin != std::string_view::npos) {
        reste.remove_prefix(fin + 1);
        fin = reste.find('\r');
        // A trailing CR adds one empty line.
        const Encombrement l = mesureLigneMaths(reste.substr(0, fin), resultat);
        e.largeur = std::max(e.largeur, l.largeur);
        // A further line adds its full height, including what rises above its own line. A line
        // running from -10 to 30 therefore pushes the bottom down by 40.
        e.dessous += l.dessous - l.dessus;
    }
    return e;
}

// A host text of tens of millions of lines passes the largest 32-bit
// height: the bottom stops there rather than wrapping to a negative value.
static void ajouteHauteur(std::int32_t& dessous, std::int32_t hauteur) {
    // The sum is made in 64 bits, as a 32-bit addition would overflow before the limit could
    // apply.
    dessous = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{dessous} + hauteur, std::numeric_limits<std::int32_t>::max()));
}

// Counts blank lines by hand between calls to lisLigneTexte. A null text gives the default size.
// The outcome of the formulas stays in a local variable and is not reported.
Encombrement encombrementTexteZ(const char* texte) {
    Encombrement e;
    if (texte == nullptr) return e;
    const std::string copie(texte);
    const char* position = copie.c_str();
    bool resultat = true;
    Chaine255 ligne;
    lisLigneTexte(position, ligne);
    e = mesureLigneMaths(ligne.vue(), resultat);
    while (*position != '\0') {
        // The line ends: every CR or 0xB6 after the first of a run is an empty line.
        bool premiere = true;
        // The first CR or 0xB6 only closes the line just read. In "A", CR, CR, "B" the second one
        // adds the height of a blank line before B is measured; an LF is passed over without
        // counting.
        while (*position == '\r' || *position == '\n' || *position == '\xB6') {
            if (*position != '\n') {
                if (!premiere) ajouteHauteur(e.dessous, hauteurCellule());
                premiere = false;
            }
            ++position;
        }
        // Stops before reading again, so a single CR at the end adds nothing here, unlike in
        // encombrementTexteMaths.
        if (*position == '\0') break;
        lisLigneTexte(position, ligne);
        const Encombrement l = mesureLigneMaths(ligne.vue(), resultat);
        e.largeur = std::max(e.largeur, l.largeur);
        ajouteHauteur(e.dessous, l.dessous - l.dessus);
    }
    return e;
}

}  // namespace flatfig

extern "C" void FX_REGISTRE EncombrementExpG(const FXChaine255* texteHote, std::int32_t* dessus,
                                             std::int32_t* dessous,
                                             FX_PILE(std::int32_t* largeur, std::uint8_t* resultat)) {
    // The body runs inside appelGarde, and all pointers are checked before the first write, so a
    // null one leaves the host's variables unchanged.
    commun::appelGarde([&] {
        const commun::Chaine255* texte = commun::depuisHote(texteHote);
        if (texte == nullptr || dessus == nullptr || dessous == nullptr || largeur == nullptr || resultat == nullptr)
            return;
        // The flag goes in as well as out: a blank text returns it with its truth value unchanged,
        // as no formula is measured to replace it.
        bool ok = *resultat != 0;
        const flatfig::Encombrement e = flatfig::encombrementTexteMaths(texte->texte(), ok);
        *dessus = e.dessus;
        *dessous = e.dessous;
        *largeur = e.largeur;
        *resultat = ok ? 1 : 0;
    });
}

extern "C" void FX_REGISTRE EncombrementExp(const FXChaine255* texteHote, double* dessus, double* dessous,
                                            FX_PILE(double* largeur, std::uint8_t* resultat)) {
    commun::appelGarde([&] {
        const commun::Chaine255* texte = commun::depuisHote(texteHote);
        if (texte == nullptr || dessus == nullptr || dessous == nullptr || largeur == nullptr || resultat == nullptr)
            return;
        bool ok = *resultat != 0;
        const flatfig::Encombrement e = flatfig::encombrementTexteMaths(texte->texte(), ok);
        // Held as double so the divisions below keep their fractions. The sizes come back in cells
        // but were rounded to pixels first: 25 pixels with a cell of 20 give 1.25.
        const double cw = flatfig::largeurCellule();
        const double ch = flatfig::hauteurCellule();
        *dessus = e.dessus / ch;
        *dessous = e.dessous / ch;
        *largeur = e.largeur / cw;
        *resultat = ok ? 1 : 0;
    });
}

extern "C" void FX_REGISTRE EncomBrementTexteG(const char* texte, std::int32_t* dessus, std::int32_t* dessous,
                                               FX_PILE(std::int32_t* largeur)) {
    commun::appelGarde([&] {
        // Only the output pointers are checked, since encombrementTexteZ accepts a null text and
        // the default size is then written.
        if (dessus == nullptr || dessous == nullptr || largeur == nullptr) return;
        const flatfig::Encombrement e = flatfig::encombrementTexteZ(texte);
        *dessus = e.dessus;
        *dessous = e.dessous;
        *largeur = e.largeur;
    });
}
