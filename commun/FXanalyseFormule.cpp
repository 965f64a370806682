/*
 * Checks and rewrites a formula's letter text and answers the questions its compilation asks:
 * where to split, which opcode fits, whether a chain is ambiguous. The functions keep no state
 * between calls; results come back by value or through reference parameters. Only
 * insereProduitsImplicites changes the text, so positions found earlier may no longer hold after
 * it. derniereVirgule counts depth without checking it, and so relies on text that
 * parenthesesEquilibrees accepts.
 */
#include "commun/FXanalyseFormule.h"

#include <charconv>
#include <cmath>

#include "commun/FXcodesCalcul.h"

namespace flatfig {

namespace {
bool estChiffre(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool estMajuscule(std::uint8_t c) { return c >= 'A' && c <= 'Z'; }
// Plain char may be signed: without the cast a byte above 127 could turn negative and match no
// code.
std::uint8_t octet(char c) { return static_cast<std::uint8_t>(c); }
}  // namespace

bool parenthesesEquilibrees(std::string_view t) {
    int profondeur = 0;
    for (const char c : t) {
        if (c == '(') ++profondeur;
        // Stopping at a negative depth rejects ")(", whose final depth is 0.
        if (c == ')' && --profondeur < 0) return false;
    }
    return profondeur == 0;
}

void insereProduitsImplicites(Chaine255& t, const std::array<bool, 26>& lettresFacteurs, TnumeroPhrase& erreur) {
    const auto commence = [&](std::uint8_t c) {
        if (estMajuscule(c)) return lettresFacteurs[static_cast<std::size_t>(c - 'A')];
        return c == '!' || c == ')' || estChiffre(c) || c == codes::carre || c == codes::pi ||
               c == codes::uniteImaginaire;
    };
    const auto finit = [](std::uint8_t d) {
        return estCodeFonction(d) || d == '(' || estMajuscule(d) || d == codes::pi || d == codes::uniteImaginaire;
    };
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const std::uint8_t c = octet(t[i]), d = octet(t[i + 1]);
        if ((commence(c) && finit(d)) || ((c == '!' || c == ')' || c == codes::carre) && estChiffre(d))) {
            if (t.size() >= Chaine255::capacite) {
                // The products inserted so far stay in the text; on success erreur is left
                // untouched.
                erreur = 547;
                return;
            }
            t.insere(i + 1, "*");
            // Steps onto the new '*', so the loop resumes at d, which may itself begin a product:
            // "2AB" with A flagged becomes "2*A*B".
            ++i;
        }
    }
}

bool lisNombreFormule(std::string_view t, double& valeur) {
    if (t.empty() || t.front() == '.' || t.back() == '.') return false;
    const std::size_t point = t.find('.');
    if (point != std::string_view::npos && t.find('.', point + 1) != std::string_view::npos) return false;
    // from_chars alone would also take a minus sign, an exponent, "inf" or "nan". valeur is
    // written only on success.
    for (const char c : t)
        if (!estChiffre(octet(c)) && c != '.') return false;
    double v = 0;
    const auto fin = std::from_chars(t.data(), t.data() + t.size(), v);
    if (fin.ec != std::errc() || fin.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    valeur = v;
    return true;
}

std::size_t derniereVirgule(std::string_view t) {
    int profondeur = 0;
    std::size_t p = std::string_view::npos;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // In "A,(B,C),D" the comma at 4 is at depth 1 and the result is 7, leaving "A,(B,C)" on
        // the left.
        if (t[i] == '(') ++profondeur;
        else if (t[i] == ')') --profondeur;
        else if (t[i] == ',' && profondeur == 0) p = i;
    }
    return p;
}

bool continueChaineComparaison(std::uint8_t op, std::uint8_t g) {
    const bool inferieur = op == codes::inferieur || op == codes::inferieurOuEgal;
    const bool superieur = op == codes::superieur || op == codes::superieurOuEgal;
    // Both operators must point the same way: A<B>C is no chain.
    return (inferieur && (g == codes::inferieur || g == codes::inferieurOuEgal)) ||
           (superieur && (g == codes::superieur || g == codes::superieurOuEgal));
}

TnumeroPhrase erreurAmbiguite(std::uint8_t op, std::uint8_t g) {
    if (op == codes::fois && g == codes::divise) return 571;
    if (op == codes::divise && g == codes::divise) return 572;
    if (op == codes::puissance && g == codes::puissance) return 573;
    return 0;
}

TpuissanceConstante puissanceConstante(double e, bool vecteur, bool inverseAdmis) {
    TpuissanceConstante p;
    const double n = std::round(e);
    // Written as a negation so that a not-a-number exponent also keeps the default, 42.
    if (!(std::fabs(e - n) < 1e-10 && std::fabs(e) < 10)) return p;
    if (n == 2) return {static_cast<std::uint8_t>(vecteur ? 112 : 3), true};
    if (n == 3) return {4, true};
    if (n == -1 && inverseAdmis) return {2, true};
    return {41, false};
}

bool operationLineaire(std::uint8_t opcode, bool gauche, bool droite) {
    // Two constant operands give a constant, whatever the opcode.
    if (!gauche && !droite) return true;
    switch (opcode) {
        case 31:
        case 32: return true;
        case 33: return !(gauche && droite);
        case 34: return !droite;
        default: return false;
    }
}

std::string_view motInconnu(std::string_view t, std::size_t p) {
    std::size_t fin = p + 1;
    const auto suite = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '"' || c == '\'';
    };
    while (fin < t.size() && suite(t[fin])) ++fin;
    // The first character is taken untested, so the word has at least one unless p is the text's
    // end; p must not exceed the size.
    return t.substr(p, std::min(fin, t.size()) - p);
}

}  // namespace flatfig
