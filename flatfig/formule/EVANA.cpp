/*
 * Turns a parsed formula tree into a double. evalueAnalyse resets the shared error and node
 * budget, gives pi its value, chooses the variable to derive by, then walks the tree with
 * valeurNoeud and veriteNoeud, which call each other. Arithmetic passes through guards that record
 * a failure in erreurCalcul, after which the rest of the walk yields zeros. A prime makes
 * deriveNoeud build a second tree, partly sharing nodes with the first, and the same walk
 * evaluates it. Since this state is global, one evaluation must end before another begins.
 */
#include "flatfig/formule/EVANA.h"

#include <cmath>
#include <numbers>

#include "commun/GardeFlottant.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

std::int32_t erreurCalcul = 0;
// Read by deriveNoeud at each variable node, so it must be set before a tree holding a prime is
// walked.
std::uint8_t variableDerivation = 0;

namespace {

// Natural logarithms of the two bounds, about 85.2 and -85.2. They let an exponent be tested
// before the exponential or the power is computed.
const double lnPlusGrand = std::log(plusGrandResultat);
const double lnPlusPetit = std::log(plusPetitArgument);
// Counted over the whole evaluation and not per ArbreDerive: nested primes each have their own
// owner but draw on this one count.
std::size_t noeudsDerivesRestants = budgetNoeudsDerives;

// The first error wins; later ones in the same evaluation leave the code alone.
void signale(std::int32_t code) {
    if (erreurCalcul == 0) erreurCalcul = code;
}

// Any error the work sets becomes the code of the operation that called it.
template <typename F>
double sousCode(std::int32_t code, F&& travail) {
    // The caller must have checked that erreurCalcul is 0, or an older error would be given this
    // code. The code is assigned directly because signale would keep the inner one: a quotient
    // error 3 inside a tangent leaves here as 14.
    const double r = travail();
    if (erreurCalcul != 0) {
        erreurCalcul = code;
        return 0;
    }
    return r;
}

// Infinity equals its own truncation, so without the isfinite test it would count as an integer.
bool estEntier(double x) { return std::isfinite(x) && x == std::trunc(x); }

// Only these five operators form chains. "<>" is left out, so a "<>" on the left of another
// relation enters it as its value 1 or 0.
bool estRelationComparaison(const TnoeudFormule* n) {
    return n != nullptr && n->genre == genreOperation &&
           (n->code == '<' || n->code == '=' || n->code == '>' || n->code == codeSuperieurOuEgal ||
            n->code == codeInferieurOuEgal);
}
bool estRelation(const TnoeudFormule* n) {
    return estRelationComparaison(n) || (n != nullptr && n->genre == genreOperation && n->code == codeDifferent);
}

}  // namespace

// ------------------------------------------------------------------ guards

double sommeGardee(double a, double b) {
    // Only one bound can be passed for a given sign of b. With a = 9e36 and b = 2e36, a is
    // compared with 8e36 and the sum is refused.
    if (erreurCalcul != 0) return 0;
    // Compared before adding, so the test itself cannot overflow.
    if (b >= 0 ? a > plusGrandResultat - b : a < -plusGrandResultat - b) {
        signale(erreurSomme);
        return 0;
    }
    return a + b;
}

// Changing a sign is exact and the bounds are symmetric, so the sum's test serves as is; an
// overflow here carries erreurSomme too.
double differenceGardee(double a, double b) { return sommeGardee(a, -b); }

double produitGarde(double a, double b) {
    if (erreurCalcul != 0) return 0;
    const double fa = std::fabs(a), fb = std::fabs(b);
    // When either factor is at most 1 in size the product is no larger than the other factor, and
    // skipping the division avoids dividing by a zero or tiny fb. For 1e20 times 1e18 the limit is
    // 1e19, so the product is refused.
    if (fa > 1 && fb > 1 && fa >= plusGrandResultat / fb) {
        signale(erreurProduit);
        return 0;
    }
    return a * b;
}

double quotientGarde(double a, double b) {
    if (erreurCalcul != 0) return 0;
    const double fb = std::fabs(b);
    // Only a divisor below 1 can enlarge a, and for such a divisor the product with 1e37 cannot
    // overflow. A zero divisor makes the right side 0, so every number over zero fails here, 0/0
    // included.
    if (fb < 1 && std::fabs(a) >= fb * plusGrandResultat) {
        signale(erreurQuotient);
        return 0;
    }
    return a / b;
}

double racineGardee(double x) {
    if (erreurCalcul != 0) return 0;
    // Zero is accepted; only values strictly below it fail.
    if (x < 0) {
        signale(erreurRacine);
        return 0;
    }
    return std::sqrt(x);
}

double lnGarde(double x) {
    if (erreurCalcul != 0) return 0;
    // The bound itself is refused, along with zero and all negative numbers.
    if (x <= plusPetitArgument) {
        signale(erreurLogarithme);
        return 0;
    }
    return std::log(x);
}

double expGardee(double x) {
    if (erreurCalcul != 0) return 0;
    // The argument is tested, not the result, so std::exp never runs on a value that would pass
    // 1e37. At the other end exp(-100) gives exactly 0 rather than about 3.7e-44.
    if (x >= lnPlusGrand) {
        signale(erreurExponentielle);
        return 0;
    }
    return x < lnPlusPetit ? 0 : std::exp(x);
}

double tanGardee(double x) {
    if (erreurCalcul != 0) return 0;
    // Written as sine over cosine so that a vanishing cosine is caught by the quotient's guard.
    return sousCode(erreurTangente, [&] { return quotientGarde(std::sin(x), std::cos(x)); });
}

// Defined for every real number, so there is no domain to guard.
double arctanSimple(double x) { return std::atan(x); }

// Both through the arc tangent, each side of 0.7 on the formula that keeps
// its argument away from the singular point.
double arccosGarde(double x) {
    if (erreurCalcul != 0) return 0;
    return sousCode(erreurArccos, [&]() -> double {
        if (std::fabs(x) < 0.7) return std::numbers::pi / 2 - arcsinGarde(x);
        if (x >= 0.7) {
            // Above 1 the operand of the root below would be negative. At exactly 1 it is 0 and
            // the result is 0.
            if (x > 1) {
                signale(erreurArccos);
                return 0;
            }
            // The tangent of the angle is sqrt(1 - x²)/x, rewritten as one root. For x = 0.8 it is
            // sqrt(1.5625 - 1) = 0.75, whose arc tangent is about 0.6435.
            return std::atan(std::sqrt(1 / x / x - 1));
        }
        // Uses arccos(x) = pi - arccos(-x) for x at or below -0.7. A value under -1 is refused by
        // the inner call, where it appears as more than 1.
        return std::numbers::pi - arccosGarde(-x);
    });
}

double arcsinGarde(double x) {
    if (erreurCalcul != 0) return 0;
    return sousCode(erreurArcsin, [&]() -> double {
        // Within this range 1 - x² is at least about 0.51, so the divisor stays well away from
        // zero.
        if (std::fabs(x) <= 0.7) return std::atan(x / std::sqrt(1 - x * x));
        // The domain test is left to arccosGarde: arcsin(2) fails there with code 9, which
        // sousCode turns into 10.
        return std::numbers::pi / 2 - arccosGarde(x);
    });
}

double puissanceEntiere(double n, double x) {
    if (erreurCalcul != 0) return 0;
    // A zero exponent gives 1 whatever x is, even 0; puissanceGardee refuses 0^0 before it gets
    // here.
    if (n == 0 || x == 1) return 1;
    // The parity test also holds for negative exponents: fmod(-3, 2) is -1, not 0, so the result
    // is -1.
    if (x == -1) return std::fmod(n, 2) == 0 ? 1 : -1;
    return sousCode(erreurPuissance, [&]() -> double {
        // The positive power is computed first and then inverted, so 0^-1 reaches the quotient's
        // guard as 1/0 and leaves with error 15.
        if (n < 0) return quotientGarde(1, puissanceEntiere(-n, x));
        // Factor by factor, stopping at the first overflow. Past 64 factors
        // the overflow is decided from the logarithm (the products overflow
        // exactly when |x|^n reaches 1e37), so a large exponent costs no loop.
        if (n > 64) {
            // For x = 2, an exponent of 122 gives about 84.56 and passes, with a result near
            // 5.3e36; 123 gives about 85.26 and is refused.
            if (std::fabs(x) > 1 && n * std::log(std::fabs(x)) >= lnPlusGrand) {
                signale(erreurPuissance);
                return 0;
            }
            return std::pow(x, n);
        }
        // Starts from x itself, so an exponent n takes n - 1 products and an exponent of 1 returns
        // x unchanged.
        double r = x;
        for (int i = 1; i < static_cast<int>(n) && erreurCalcul == 0; ++i) r = produitGarde(r, x);
        return r;
    });
}

double puissanceGardee(double base, double exposant) {
    if (erreurCalcul != 0) return 0;
    return sousCode(erreurPuissance, [&]() -> double {
        // Must come before the integer case, which would answer 1 for a zero exponent.
        if (std::fabs(base) < plusPetitArgument && std::fabs(exposant) < plusPetitArgument) {
            signale(erreurPuissance);
            return 0;
        }
        // Whole exponents avoid the logarithm, which is what lets a negative base work: (-2)^3
        // gives -8.
        if (estEntier(exposant)) return puissanceEntiere(std::trunc(exposant), base);
        // The logarithm would refuse a base this small, so a positive fractional exponent is
        // answered here: 0^0.5 is 0. With a negative exponent it goes on to the logarithm and
        // fails.
        if (exposant > 0 && std::fabs(base) < plusPetitArgument) return 0;
        // A negative base fails in the logarithm.
        return expGardee(exposant * lnGarde(base));
    });
}

double racineNieme(double indice, double x) {
    if (erreurCalcul != 0) return 0;
    if (!estEntier(indice) || indice <= 0) return 0;
    if (x >= 0) return puissanceGardee(x, 1 / indice);
    // An odd root of a negative number is taken on its opposite and the sign put back: root(3, -8)
    // is -(8^(1/3)), about -2. Even indices fall through to error 16.
    if (std::fmod(indice, 2) != 0) return -puissanceGardee(-x, 1 / indice);
    signale(erreurRacinePaire);
    return 0;
}

double partieEntiere(double x) { return std::floor(x); }

double factorielle(double n) {
    if (erreurCalcul != 0) return 0;
    if (n < 0) {
        signale(erreurFactorielle);
        return 0;
    }
    // Iterated, not recursive: 34! already passes 1e37 (error 2), so the
    // loop stops there whatever the operand.
    double r = 1;
    // For 0 and 1 the loop does not run and the result stays 1.
    for (double i = 2; i <= n && erreurCalcul == 0; ++i) r = produitGarde(r, i);
    return erreurCalcul == 0 ? r : 0;
}

// ------------------------------------------------------------------ derivative

TnoeudFormule* ArbreDerive::nouveau(TgenreNoeud genre, std::uint8_t code) {
    // The null travels up through Constructeur and deriveNoeud, and valeurNoeud reports it as
    // erreurSansValeur, so runaway nested primes end in an error instead of growing without limit.
    if (noeudsDerivesRestants == 0) return nullptr;
    --noeudsDerivesRestants;
    // Each node is allocated separately, so the pointers handed out stay valid when the vector
    // grows.
    noeuds_.push_back(std::make_unique<TnoeudFormule>());
    TnoeudFormule* n = noeuds_.back().get();
    n->genre = genre;
    n->code = code;
    return n;
}

namespace {

// Builders of derivative nodes: a null operand (no derivative, or the
// budget spent) makes the whole result null.
class Constructeur {
public:
    explicit Constructeur(ArbreDerive& arbre) : arbre_(arbre) {}

    TnoeudFormule* nombre(std::string_view chiffres) {
        // Number nodes carry their value as text, which valeurNoeud converts back when it
        // evaluates them.
        TnoeudFormule* n = arbre_.nouveau(genreNombre, 0);
        if (n != nullptr) n->texte = chiffres;
        return n;
    }
    TnoeudFormule* operation(std::uint8_t op, const TnoeudFormule* g, const TnoeudFormule* d) {
        return avec(genreOperation, op, {g, d});
    }
    TnoeudFormule* unaire(std::uint8_t op, const TnoeudFormule* f) { return avec(genreUnaire, op, {f}); }
    TnoeudFormule* parentheses(const TnoeudFormule* f) { return avec(genreParentheses, 0, {f}); }
    TnoeudFormule* fonction(std::uint8_t indice, const TnoeudFormule* f) { return avec(genreFonction1, indice, {f}); }

private:
    TnoeudFormule* avec(TgenreNoeud genre, std::uint8_t code, std::initializer_list<const TnoeudFormule*> fils) {
        // Tested before a node is requested, so a null operand uses none of the budget. Operands
        // already built stay with the owner and are freed with it.
        for (const TnoeudFormule* f : fils)
            if (f == nullptr) return nullptr;
        TnoeudFormule* n = arbre_.nouveau(genre, code);
        if (n == nullptr) return nullptr;
        std::size_t i = 0;
        // Shared operands are only read: the derivative never changes them.
        for (const TnoeudFormule* f : fils) n->fils[i++] = const_cast<TnoeudFormule*>(f);
        if (genre == genreOperation) n->logique = estRelation(n) ? 1 : 0;
        if (genre == genreParentheses) n->logique = fils.begin()[0]->logique;
        return n;
    }
    ArbreDerive& arbre_;
};

TnoeudFormule* deriveFonction1(const TnoeudFormule* n, Constructeur& c, ArbreDerive& arbre) {
    const TnoeudFormule* u = n->fils[0];
    TnoeudFormule* du = nullptr;
    auto un = [&] { return c.nombre("1"); };
    auto carre = [&] { return c.operation('*', u, u); };
    switch (n->code) {
    // Multiplying the node by 0, rather than returning a plain 0, keeps it evaluated: the
    // derivative of int(ln(x)) then still fails where ln(x) does.
    case fonctionInt:
    case fonctionMu: return c.operation('*', n, c.nombre("0"));
    default: break;
    }
    // All the cases below need the operand's derivative by the chain rule, so it is built once,
    // ahead of them.
    du = deriveNoeud(u, arbre);
    if (du == nullptr) return nullptr;
    switch (n->code) {
    case fonctionArccos:
        return c.unaire('-', c.parentheses(c.operation('/', du, c.fonction(fonctionSqrt, c.operation('-', un(), carre())))));
    case fonctionArcsin: return c.operation('/', du, c.fonction(fonctionSqrt, c.operation('-', un(), carre())));
    case fonctionArctan: return c.operation('/', du, c.operation('+', un(), carre()));
    // The ratio |u|/u is the sign of u; at u = 0 it becomes 0/0 and the derivative fails.
    case fonctionAbs: return c.operation('*', du, c.operation('/', n, u));
    case fonctionCos: return c.operation('*', c.unaire('-', c.fonction(fonctionSin, u)), du);
    case fonctionSin: return c.operation('*', c.fonction(fonctionCos, u), du);
    // Uses 1 + tan(u)², with the node n itself serving as tan(u).
    case fonctionTan: return c.operation('*', c.operation('+', un(), c.operation('^', n, c.nombre("2"))), du);
    case fonctionExp: return c.operation('*', n, du);
    // Divided by (u > 0)·u, so the derivative fails where u <= 0.
    case fonctionLn: return c.operation('/', du, c.operation('*', c.operation('>', u, c.nombre("0")), u));
    // The node n is the square root itself, so the divisor is 2·sqrt(u), and the derivative fails
    // at u = 0.
    case fonctionSqrt: return c.operation('/', du, c.operation('*', c.nombre("2"), n));
    default: return nullptr;
    }
}

TnoeudFormule* deriveFonction2(const TnoeudFormule* n, Constructeur& c, ArbreDerive& arbre) {
    const TnoeudFormule* u = n->fils[0];
    const TnoeudFormule* v = n->fils[1];
    // A relation evaluates to 1 or 0, so the result serves as a factor that switches a term on or
    // off.
    auto indicatrice = [&](std::uint8_t op, const TnoeudFormule* g, const TnoeudFormule* d) {
        return c.fonction(fonctionMu, c.operation(op, g, d));
    };
    switch (n->code) {
    case fonctionMin:
    case fonctionMax: {
        const bool min = n->code == fonctionMin;
        TnoeudFormule* du = deriveNoeud(u, arbre);
        TnoeudFormule* dv = deriveNoeud(v, arbre);
        // The two relations are complementary, so one term remains, and on a tie it is the first
        // operand's. For min(x, 3) at x = 2 this gives 1·1 + 0·0 = 1.
        return c.operation('+', c.operation('*', du, indicatrice(min ? codeInferieurOuEgal : codeSuperieurOuEgal, u, v)),
                           c.operation('*', dv, indicatrice(min ? '<' : '>', v, u)));
    }
    case fonctionRoot:  // (1/n)·((dx·root(n,x))/x)
        // For root(2, x) at x = 4 this gives 1/2·(1·2/4) = 0.25. Since x is also a divisor, the
        // derivative fails at x = 0.
        return c.operation('*', c.operation('/', c.nombre("1"), u),
                           c.operation('/', c.operation('*', deriveNoeud(v, arbre), n), v));
    default: return nullptr;
    }
}

}  // namespace

// The returned tree points into the operand's tree, so it can be used only while both that tree
// and the owner exist.
TnoeudFormule* deriveNoeud(const TnoeudFormule* n, ArbreDerive& arbre) {
    if (n == nullptr) return nullptr;
    Constructeur c(arbre);
    switch (n->genre) {
    case genreNombre: return c.nombre("0");
    // Every variable but the chosen one counts as a constant. Pi is never chosen, so it derives to
    // 0.
    case genreVariable: return c.nombre(n->code == variableDerivation ? "1" : "0");
    case genreOperation: {
        const TnoeudFormule* u = n->fils[0];
        const TnoeudFormule* v = n->fils[1];
        switch (n->code) {
        case '+':
        case '-': return c.operation(n->code, deriveNoeud(u, arbre), deriveNoeud(v, arbre));
        case '*': {
            // Only the derivatives are new trees; u and v are shared as they stand. For x·x at x =
            // 3 the result evaluates as 1·3 + 3·1 = 6.
            TnoeudFormule* du = deriveNoeud(u, arbre);
            TnoeudFormule* dv = deriveNoeud(v, arbre);
            return c.operation('+', c.operation('*', du, v), c.operation('*', u, dv));
        }
        case '/': {
            TnoeudFormule* du = deriveNoeud(u, arbre);
            TnoeudFormule* dv = deriveNoeud(v, arbre);
            return c.operation('/', c.operation('-', c.operation('*', du, v), c.operation('*', u, dv)),
                               c.operation('*', v, v));
        }
        case '^': {
            // Only an exponent written as a plain number takes this path, which needs no logarithm
            // and so works for negative u. For x^3 at x = 2 it gives 3·(2^2·1) = 12.
            if (v->genre == genreNombre) {  // n·(u^(n-1)·du)
                Chaine255 moinsUn;
                reelEnTexte(moinsUn, texteEnReel(Chaine255(v->texte.vue())) - 1);
                return c.operation('*', v, c.operation('*', c.operation('^', u, c.nombre(moinsUn.vue())),
                                                       deriveNoeud(u, arbre)));
            }
            // u^v = exp(v·ln(u))
            return deriveNoeud(c.fonction(fonctionExp, c.operation('*', v, c.fonction(fonctionLn, u))), arbre);
        }
        default: return c.nombre("0");
        }
    }
    // A sign is carried over to the derivative. For a second prime, the derivative of f' becomes a
    // prime over the derivative of f, which is derived in turn when valeurNoeud reaches it.
    case genreUnaire: return c.unaire(n->code, deriveNoeud(n->fils[0], arbre));
    case genreParentheses: return c.parentheses(deriveNoeud(n->fils[0], arbre));
    case genreFonction1: return deriveFonction1(n, c, arbre);
    case genreFonction2: return deriveFonction2(n, c, arbre);
    default: return nullptr;
    }
}

// ------------------------------------------------------------------ values

namespace {

bool compare(std::uint8_t op, double g, double d, bool egaliteTolerante) {
    switch (op) {
    case '<': return g < d;
    case '>': return g > d;
    case codeSuperieurOuEgal: return g >= d;
    case codeInferieurOuEgal: return g <= d;
    // The order relations have no such tolerance, so 1 and 1 + 1e-11 satisfy both "=" and "<".
    case '=': return egaliteTolerante ? std::fabs(g - d) < toleranceEgalite : g == d;
    case codeDifferent: return std::fabs(g - d) > toleranceEgalite;
    default: return true;
    }
}

}  // namespace

bool veriteNoeud(const TnoeudFormule* n, const TanalyseFormule& a) {
    if (erreurCalcul != 0 || n == nullptr) return false;
    const TnoeudFormule* gauche = n->fils[0];
    const std::uint8_t op = n->code;
    if (!estRelation(n)) return true;  // "et", "ou", "_" and the scalar product count as true
    if (estRelationComparaison(gauche)) {
        // A chain a op1 m op b holds when its left link holds and m op b:
        // a<b<c and a<=x<=b hold exactly when every link does, and a mixed
        // chain such as 1<3>2 reads as 1<3 and 3>2.
        if (!veriteNoeud(gauche, a)) return false;
        // The middle operand is the right side of the left link, so it is evaluated once there and
        // again here. In 1<2<3<4 the recursion goes down to 1<2 first, then checks each further
        // link.
        const double m = valeurNoeud(gauche->fils[1], a);
        return compare(op, m, valeurNoeud(n->fils[1], a), true);
    }
    // A comparison in parentheses is not a chain link: (3>2)=1 compares the truth value 1 with 1
    // and holds.
    const double g = valeurNoeud(gauche, a);
    return compare(op, g, valeurNoeud(n->fils[1], a), true);
}

double valeurNoeud(const TnoeudFormule* n, const TanalyseFormule& a) {
    if (erreurCalcul != 0) return 0;
    if (n == nullptr) {
        signale(erreurSansValeur);
        return 0;
    }
    auto valeur = [&](std::size_t i) { return valeurNoeud(n->fils[i], a); };
    switch (n->genre) {
    case genreOperation: {
        switch (n->code) {
        // The left operand is read in its own statement because C++ does not fix the order in
        // which arguments are evaluated; when both sides would fail, the left one's error is the
        // one kept.
        case '+': { const double g = valeur(0); return sommeGardee(g, valeur(1)); }
        case '-': { const double g = valeur(0); return differenceGardee(g, valeur(1)); }
        case '*': { const double g = valeur(0); return produitGarde(g, valeur(1)); }
        case '/': { const double g = valeur(0); return quotientGarde(g, valeur(1)); }
        case '^': { const double g = valeur(0); return puissanceGardee(g, valeur(1)); }
        default: return veriteNoeud(n, a) ? 1 : 0;
        }
    }
    case genreFonction1: {
        switch (n->code) {
        case fonctionArccos: return arccosGarde(valeur(0));
        case fonctionArcsin: return arcsinGarde(valeur(0));
        case fonctionArctan: return arctanSimple(valeur(0));
        case fonctionAbs: return std::fabs(valeur(0));
        case fonctionCos: return std::cos(valeur(0));
        case fonctionSin: return std::sin(valeur(0));
        case fonctionTan: return tanGardee(valeur(0));
        case fonctionExp: return expGardee(valeur(0));
        case fonctionInt: return partieEntiere(valeur(0));
        case fonctionLn: return lnGarde(valeur(0));
        case fonctionSqrt: return racineGardee(valeur(0));
        // Passes its operand through, which for a relation is 1 or 0; the derivatives of min and
        // max rely on this.
        case fonctionMu: return valeur(0);
        default: return 0;
        }
    }
    case genreVariable: return n->code < a.valeursVariables.size() ? a.valeursVariables[n->code] : 0;
    case genreNombre: return texteEnReel(Chaine255(n->texte.vue()));
    case genreUnaire:
        switch (n->code) {
        // The fraction is dropped first, so the factorial of 4.7 is that of 4, 24.
        case '!': return factorielle(std::trunc(valeur(0)));
        case '\'': {
            // Local to this case: the derivative's own nodes must outlive the evaluation below and
            // are freed right after it.
            ArbreDerive arbre;
            const TnoeudFormule* derivee = deriveNoeud(n->fils[0], arbre);
            if (derivee == nullptr) {
                signale(erreurSansValeur);
                return 0;
            }
            return valeurNoeud(derivee, a);
        }
        case '+': return valeur(0);
        case '-': return -valeur(0);
        default: return 0;  // "non"
        }
    case genreParentheses: return estRelation(n->fils[0]) ? (veriteNoeud(n->fils[0], a) ? 1 : 0) : valeur(0);
    case genreFonction2:
        switch (n->code) {
        case fonctionMin: { const double g = valeur(0); return std::min(g, valeur(1)); }
        case fonctionMax: { const double g = valeur(0); return std::max(g, valeur(1)); }
        case fonctionRoot: { const double indice = valeur(0); return racineNieme(indice, valeur(1)); }
        default: return 0;
        }
    default:
        signale(erreurSansValeur);
        return 0;
    }
}

namespace {

// The first variable other than pi read from left to right, or none.
std::uint8_t premiereVariable(const TnoeudFormule* n, int indicePi) {
    if (n == nullptr) return codeSansVariable;
    if (n->genre == genreVariable)
        return n->code < nombreVariables && n->code != indicePi ? n->code : codeSansVariable;
    if (n->genre == genreNombre || n->genre == genreArgumentDist || n->genre == genreVecteurNomme) return codeSansVariable;
    // Children are searched in order and depth first, so the first hit is the leftmost variable.
    for (const TnoeudFormule* f : n->fils) {
        const std::uint8_t v = premiereVariable(f, indicePi);
        if (v != codeSansVariable) return v;
    }
    return codeSansVariable;
}

}  // namespace

ResultatEvaluation evalueAnalyse(TanalyseFormule& a) {
    // Must come first, since a leftover code would make every node return 0.
    erreurCalcul = 0;
    noeudsDerivesRestants = budgetNoeudsDerives;
    const int indicePi = indiceVariable(a, "~p");
    if (indicePi >= 0) a.valeursVariables[static_cast<std::size_t>(indicePi)] = std::numbers::pi;
    // The prime derives by the formula's only variable, else by the first one written.
    variableDerivation = premiereVariable(a.racine, indicePi);
    double valeur = 0;
    {
        SuiviFautes suivi;
        valeur = estRelation(a.racine) ? (veriteNoeud(a.racine, a) ? 1 : 0) : valeurNoeud(a.racine, a);
        // Because signale keeps an earlier code, 100 appears only when no guard has already
        // failed.
        if (suivi.fautesFinales()) signale(erreurFauteFlottante);
    }
    // Some functions still compute on the 0 of a failed operand, and cos would turn it into 1, so
    // the value is cleared here.
    if (erreurCalcul != 0) valeur = 0;
    return {valeur, erreurCalcul == 0};
}

void evalueTexte(std::string_view formule, double& valeur, bool& analysee, bool& evaluee) {
    TanalyseFormule a(formule);
    analyseFormule(a);
    analysee = a.erreur == 0;
    if (!analysee) return;
    const ResultatEvaluation r = evalueAnalyse(a);
    valeur = r.valeur;
    evaluee = r.evaluee;
}

}  // namespace flatfig
