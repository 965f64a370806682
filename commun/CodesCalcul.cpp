/*
 * Turns the text of a formula into one-byte codes and back, and gives operators and functions
 * their opcodes and result kinds. Encoding replaces names with codes, and decoding writes the
 * names back; a few smaller rewrites then change single notations for display. These rewrites edit
 * the caller's string in place and cut it to the capacity given. The typing functions look up an
 * operator or function code, together with the kinds of its operands, in constant tables. They
 * report a refusal through an error number passed by reference, which a success leaves as it was.
 */
#include "commun/CodesCalcul.h"

#include <algorithm>
#include <array>

namespace commun {
namespace {

using G = TgenreObjet;

// One name and its code, used by both tables. Only encoding reads the flag `toujours`; decoding
// replaces a code wherever it finds it.
struct Tnom {
    std::string_view nom;
    std::uint8_t code;
    bool toujours;  // encoded wherever it stands, not only before "("
};

// Encoding order: a longer name goes before the names it contains.
constexpr std::array<Tnom, 36> nomsEncodes{{
    {"arccosh", codes::arccosh, false}, {"arcsinh", codes::arcsinh, false}, {"arctanh", codes::arctanh, false},
    {"arccos", codes::arccos, false},   {"arcsin", codes::arcsin, false},   {"arctan", codes::arctan, false},
    {"min", codes::min, false},         {"max", codes::max, false},         {"norm", codes::norm, false},
    {"dist", codes::dist, false},       {"anp", codes::anp, false},         {"cnp", codes::cnp, false},
    {"abs", codes::abs, false},         {"cosh", codes::cosh, false},       {"sinh", codes::sinh, false},
    {"tanh", codes::tanh, false},       {"cos", codes::cos, false},         {"sin", codes::sin, false},
    {"tan", codes::tan, false},         {"exp", codes::exp, false},         {"int", codes::ent, false},
    {"ln", codes::ln, false},           {"conj", codes::conj, false},       {"re", codes::re, false},
    {"im", codes::im, false},           {"arg", codes::arg, false},         {"pi", codes::pi, true},
    {"sqrt", codes::sqrt, false},       {"vec", codes::vec, false},         {"et", codes::et, true},
    {"ou", codes::ou, true},            {"non", codes::non, true},          {"<=", codes::inferieurOuEgal, true},
    {">=", codes::superieurOuEgal, true}, {"<>", codes::different, true},   {"rac", codes::rac, true},
}};

// Decoding order, with the names written back ("Anp" and "Cnp" capitalised).
constexpr std::array<Tnom, 37> nomsDecodes{{
    {"arccosh", codes::arccosh, true}, {"arcsinh", codes::arcsinh, true}, {"arctanh", codes::arctanh, true},
    {"arccos", codes::arccos, true},   {"arcsin", codes::arcsin, true},   {"arctan", codes::arctan, true},
    {"min", codes::min, true},         {"max", codes::max, true},         {"norm", codes::norm, true},
    {"dist", codes::dist, true},       {"Anp", codes::anp, true},         {"Cnp", codes::cnp, true},
    {"abs", codes::abs, true},         {"cosh", codes::cosh, true},       {"sinh", codes::sinh, true},
    {"tanh", codes::tanh, true},       {"cos", codes::cos, true},         {"sin", codes::sin, true},
    {"tan", codes::tan, true},         {"exp", codes::exp, true},         {"int", codes::ent, true},
    {"ln", codes::ln, true},           {"conj", codes::conj, true},       {"arg", codes::arg, true},
    {"re", codes::re, true},           {"im", codes::im, true},           {"pi", codes::pi, true},
    {"vec", codes::vec, true},         {"sqrt", codes::sqrt, true},       {"et", codes::et, true},
    {"ou", codes::ou, true},           {"non", codes::non, true},         {"<=", codes::inferieurOuEgal, true},
    {">=", codes::superieurOuEgal, true}, {"<>", codes::different, true}, {"vec", codes::vecDeuxPoints, true},
    {"rac", codes::rac, true},
}};

// Changes A..Z only, without consulting the locale, so code bytes and accented bytes keep their
// value and the length never changes.
char minuscule(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Replaces the `longueur` bytes at `pos` by `par`, cut to the capacity.
void remplaceA(Chaine255& t, std::size_t pos, std::size_t longueur, std::string_view par, std::size_t capacite) {
    // Erasing first makes room, so the insertion does not push the end of a nearly full text past
    // 255 bytes. The last cut applies the caller's capacity, which may be smaller, and what is
    // lost is the tail.
    t.efface(pos, longueur);
    t.insere(pos, par);
    t.tronque(capacite);
}

// Every occurrence of `motif` becomes `par`, from left to right, searching
// again after each replacement until none is left.
void remplaceTout(Chaine255& t, std::string_view motif, std::string_view par, std::size_t capacite) {
    std::size_t depuis = 0;
    for (;;) {
        const std::size_t p = t.vue().find(motif, depuis);
        if (p == std::string_view::npos) return;
        remplaceA(t, p, motif.size(), par, capacite);
        // Searching from the replacement's end keeps a replacement that holds
        // its own pattern from looping; no rewrite here produces its pattern.
        depuis = p + par.size();
        // The cut to the capacity can leave the text shorter than the point where the search would
        // go on.
        if (depuis > t.size()) return;
    }
}

// One typing rule: an operator with the exact kinds of its left and right operands, the opcode
// that computes it and the kind it yields.
struct Tbinaire {
    std::uint8_t operateur;
    G a, b;
    std::uint8_t opcode;
    G resultat;
};

// Operands are never swapped or converted, so each accepted order needs a row: real times complex
// is 57, complex times real 58. Real times vector is 118, while vector times real has no row and
// is refused. The array size must follow the number of rows, since a size too large would silently
// add zeroed rows at the end.
constexpr std::array<Tbinaire, 47> reglesBinaires{{
    {codes::min, G::reel, G::reel, 43, G::reel},
    {codes::max, G::reel, G::reel, 44, G::reel},
    {codes::anp, G::reel, G::reel, 45, G::reel},
    {codes::cnp, G::reel, G::reel, 46, G::reel},
    {codes::dist, G::point, G::point, 116, G::reel},
    {codes::vecDeuxPoints, G::point, G::point, 122, G::vecteur},
    {codes::produitScalaire, G::vecteur, G::vecteur, 113, G::reel},
    {codes::fois, G::reel, G::reel, 33, G::reel},
    {codes::fois, G::reel, G::complexe, 57, G::complexe},
    {codes::fois, G::reel, G::vecteur, 118, G::vecteur},
    {codes::fois, G::complexe, G::reel, 58, G::complexe},
    {codes::fois, G::complexe, G::complexe, 59, G::complexe},
    {codes::plus, G::reel, G::reel, 31, G::reel},
    {codes::plus, G::reel, G::complexe, 51, G::complexe},
    {codes::plus, G::complexe, G::reel, 52, G::complexe},
    {codes::plus, G::complexe, G::complexe, 53, G::complexe},
    {codes::plus, G::vecteur, G::vecteur, 120, G::vecteur},
    {codes::moins, G::reel, G::reel, 32, G::reel},
    {codes::moins, G::reel, G::complexe, 54, G::complexe},
    {codes::moins, G::complexe, G::reel, 55, G::complexe},
    {codes::moins, G::complexe, G::complexe, 56, G::complexe},
    {codes::moins, G::vecteur, G::vecteur, 121, G::vecteur},
    {codes::divise, G::reel, G::reel, 34, G::reel},
    {codes::divise, G::complexe, G::reel, 67, G::complexe},
    {codes::divise, G::vecteur, G::reel, 119, G::vecteur},
    {codes::divise, G::reel, G::complexe, 66, G::complexe},
    {codes::divise, G::complexe, G::complexe, 68, G::complexe},
    {codes::inferieur, G::reel, G::reel, 38, G::relation},
    {codes::superieur, G::reel, G::reel, 37, G::relation},
    {codes::superieurOuEgal, G::reel, G::reel, 39, G::relation},
    {codes::inferieurOuEgal, G::reel, G::reel, 40, G::relation},
    {codes::egal, G::reel, G::reel, 35, G::relation},
    {codes::egal, G::reel, G::complexe, 60, G::relation},
    {codes::egal, G::complexe, G::reel, 61, G::relation},
    {codes::egal, G::complexe, G::complexe, 62, G::relation},
    {codes::egal, G::vecteur, G::vecteur, 114, G::relation},
    {codes::different, G::reel, G::reel, 36, G::relation},
    {codes::different, G::reel, G::complexe, 63, G::relation},
    {codes::different, G::complexe, G::reel, 64, G::relation},
    {codes::different, G::complexe, G::complexe, 65, G::relation},
    {codes::different, G::vecteur, G::vecteur, 115, G::relation},
    {codes::puissance, G::reel, G::reel, 42, G::reel},
    // A vector to a real power is computed on its first component.
    {codes::puissance, G::vecteur, G::reel, 42, G::reel},
    {codes::puissance, G::complexe, G::reel, 71, G::complexe},
    {codes::paragraphe, G::vecteur, G::vecteur, 134, G::vecteur},
    {codes::et, G::relation, G::relation, 47, G::relation},
    {codes::ou, G::relation, G::relation, 48, G::relation},
}};

// Functions: opcode for a real, vector, complex and boolean argument (0: not
// allowed), and the result kind where it is not the argument's.
struct Tfonction {
    // A result kind left at `aucun` means the result has the kind of the argument. Thus `cos` of a
    // complex (82) stays complex, while `abs` of a complex (75) is real.
    std::uint8_t code;
    std::uint8_t reel, vecteur, complexe, booleen;
    G resultatVecteur = G::aucun, resultatComplexe = G::aucun;
};

// One row per code: the lookup stops at the first row with the code, even when that row refuses
// the argument, so a second row for the same code would never be read.
constexpr std::array<Tfonction, 28> reglesFonctions{{
    {codes::arccos, 15, 0, 0, 0},
    {codes::arcsin, 16, 0, 0, 0},
    {codes::arctan, 17, 0, 0, 0},
    {codes::rac, 11, 0, 0, 0},
    {codes::sqrt, 11, 0, 0, 0},
    {codes::abs, 21, 0, 75, 0, G::aucun, G::reel},
    {codes::cos, 12, 0, 82, 0},
    {codes::sin, 13, 0, 83, 0},
    {codes::tan, 14, 0, 84, 0},
    {codes::exp, 18, 0, 77, 0},
    {codes::ent, 20, 0, 0, 0},
    {codes::ln, 19, 0, 0, 0},
    {codes::norm, 0, 111, 0, 0, G::reel, G::aucun},
    {codes::factorielle, 5, 0, 0, 0},
    {codes::plus, 7, 7, 7, 0},
    {codes::moins, 1, 117, 70, 0},
    {codes::conj, 78, 0, 74, 0},
    {codes::arg, 79, 0, 76, 0, G::aucun, G::reel},
    {codes::re, 80, 0, 72, 0, G::aucun, G::reel},
    {codes::im, 81, 0, 73, 0, G::aucun, G::reel},
    {codes::cosh, 23, 0, 88, 0},
    {codes::sinh, 22, 0, 89, 0},
    {codes::tanh, 24, 0, 90, 0},
    {codes::arccosh, 25, 0, 0, 0},
    {codes::arcsinh, 26, 0, 0, 0},
    {codes::arctanh, 27, 0, 0, 0},
    {codes::carre, 3, 112, 69, 0, G::reel, G::aucun},
    {codes::non, 0, 0, 0, 6},
}};

// Capital letters can stand as operator or function codes. Their opcode is the letter plus 136, so
// 'A' (65) gives 201 and 'Z' (90) gives 226, which still fits in a byte.
bool estLettreMajuscule(std::uint8_t c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

// The second test is a range, so every code numbered from `conj` to `arctanh` counts as a
// function; keep this in mind when numbering a new code.
bool estCodeFonction(std::uint8_t c) {
    return (c >= 1 && c <= 31) || (c >= codes::conj && c <= codes::arctanh) || c == codes::mu;
}

// Besides the unaccented letters, the two codes for previous terms count as letters, so a search
// for the next word stops on them too.
bool estLettreCalcul(std::uint8_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == codes::termePrecedent ||
           c == codes::termeAvantPrecedent;
}

// Only names lying wholly within the first `longueurCodee` characters are coded; a greater length
// means the whole text. With "2cos(x)", the name found at 1 is replaced by its code and the text
// goes from 7 bytes to 5.
void codeNomsCalcul(Chaine255& texte, std::size_t capacite, std::size_t longueurCodee) {
    // The search runs in a lower-cased copy of the characters coded; every
    // edit is made in both so that positions stay aligned.
    Chaine255 copie(texte.vue().substr(0, std::min(longueurCodee, texte.size())));
    // Lower-casing the copy makes the search ignore case, so "COS(" is coded like "cos(", while
    // the other letters of the text keep their case.
    for (std::size_t i = 0; i < copie.size(); ++i) copie[i] = minuscule(copie[i]);
    // The table order matters here: were "cos" tried before "arccos", "arccos(" would become "arc"
    // followed by the code of the cosine.
    for (const Tnom& n : nomsEncodes) {
        const char code[1] = {static_cast<char>(n.code)};
        for (;;) {
            const std::size_t p = copie.vue().find(n.nom);
            if (p == std::string_view::npos) break;
            // The parenthesis is looked for in the full text, not in the copy, so a name that ends
            // exactly at the coded length is still recognised when "(" comes just after it.
            if (!n.toujours && (p + n.nom.size() >= texte.size() || texte[p + n.nom.size()] != '(')) break;
            remplaceA(texte, p, n.nom.size(), {code, 1}, capacite);
            copie.efface(p, n.nom.size());
            copie.insere(p, {code, 1});
        }
    }
}

// The text grows, from one byte to as many as seven for "arccosh", and its end is lost beyond the
// capacity. The round trip is not exact: `vec` and `vecDeuxPoints` are both written "vec", which
// encoding reads back as `vec`.
void decodeNomsCalcul(Chaine255& texte, std::size_t capacite) {
    for (const Tnom& n : nomsDecodes) {
        const char code[1] = {static_cast<char>(n.code)};
        remplaceTout(texte, {code, 1}, n.nom, capacite);
    }
}

void carreEnPuissance(Chaine255& texte, std::size_t capacite) {
    const char carre[1] = {static_cast<char>(codes::carre)};
    remplaceTout(texte, {carre, 1}, "^2", capacite);
}

void uniteImaginaireEnI(Chaine255& texte, std::size_t capacite) {
    const char i[1] = {static_cast<char>(codes::uniteImaginaire)};
    remplaceTout(texte, {i, 1}, "i", capacite);
}

// Works on the spelled-out name, so it has an effect on a coded text only after `decodeNomsCalcul`
// has written "conj" back.
void conjEnBarre(Chaine255& texte, std::size_t capacite) { remplaceTout(texte, "conj(", "bar(", capacite); }

// Puts parentheses round a one-character name with a parenthesised index when "!" or "^" follows,
// so that the operator bears on the whole term: "u_(n+1)^2" becomes "(u_(n+1))^2".
void parentheseBaseIndicee(Chaine255& texte, std::size_t capacite) {
    std::size_t i = 1;
    while (i < texte.size()) {
        const char c = texte[i];
        if ((c == '!' || c == '^') && texte[i - 1] == ')') {
            int profondeur = 0;
            std::size_t j = i - 1;
            // Walks back to the "(" that matches the ")" before the operator, counting nested
            // pairs. If there is none, the walk stops at 0 with a depth above zero and nothing is
            // rewritten.
            for (;;) {
                if (texte[j] == ')') ++profondeur;
                if (texte[j] == '(' && --profondeur == 0) break;
                if (j == 0) break;
                --j;
            }
            // `j >= 2` guarantees a character before the "_". Both parentheses must fit, otherwise
            // the text stays as it is rather than receive only one of them.
            if (profondeur == 0 && j >= 2 && texte[j - 1] == '_' && texte.size() + 2 <= capacite) {
                // The closing one goes in first: it lies further right, so `j - 2` still points at
                // the name.
                texte.insere(i, ")");
                texte.insere(j - 2, "(");
                // The operator has moved two places to the right; one more step passes it. In the
                // example `i` goes from 7 to 10, on the "2".
                i += 3;
                continue;
            }
        }
        ++i;
    }
}

// Does not move when `position` is already on a letter, so a caller must step past a word before
// asking for the next one. When no letter is left, it answers false with `position` at the end of
// the text.
bool avanceAuMotSuivant(std::string_view texte, std::size_t& position) {
    while (position < texte.size()) {
        if (estLettreCalcul(static_cast<std::uint8_t>(texte[position]))) return true;
        ++position;
    }
    return false;
}

// On refusal the error is 570, `opcode` is not written and the result takes the first operand's
// kind. The kinds come in by value, so the result may be stored in the variable that held an
// operand's kind.
void typeOperationBinaire(TgenreObjet genreA, TgenreObjet genreB, std::uint8_t operateur, std::uint8_t& opcode,
                          TgenreObjet& genreResultat, TnumeroPhrase& erreur) {
    // The failure is set in advance and the incoming value put back on success, so an error from
    // an earlier step is not erased by a later operation that succeeds.
    const TnumeroPhrase entree = erreur;
    erreur = 570;
    genreResultat = genreA;
    // A letter operator accepts operands of any kind, and its result has the kind of the first.
    if (estLettreMajuscule(operateur)) {
        opcode = static_cast<std::uint8_t>(operateur + 136);
        erreur = entree;
        return;
    }
    for (const Tbinaire& r : reglesBinaires) {
        if (r.operateur == operateur && r.a == genreA && r.b == genreB) {
            opcode = r.opcode;
            genreResultat = r.resultat;
            erreur = entree;
            return;
        }
    }
}

// Same error protocol as `typeOperationBinaire`, with 547. For example, `norm` gives opcode 111
// and a real for a vector, but is refused for a real, whose entry is 0.
void typeFonction(TgenreObjet genreArgument, std::uint8_t code, std::uint8_t& opcode, TgenreObjet& genreResultat,
                  TnumeroPhrase& erreur) {
    const TnumeroPhrase entree = erreur;
    erreur = 547;
    genreResultat = genreArgument;
    // Unlike a letter used as a binary operator, a letter function takes a real only.
    if (estLettreMajuscule(code)) {
        if (genreArgument == G::reel) {
            opcode = static_cast<std::uint8_t>(code + 136);
            erreur = entree;
        }
        return;
    }
    for (const Tfonction& r : reglesFonctions) {
        if (r.code != code) continue;
        std::uint8_t op = 0;
        G resultat = genreArgument;
        switch (genreArgument) {
            case G::reel: op = r.reel; break;
            case G::vecteur:
                op = r.vecteur;
                if (r.resultatVecteur != G::aucun) resultat = r.resultatVecteur;
                break;
            case G::complexe:
                op = r.complexe;
                if (r.resultatComplexe != G::aucun) resultat = r.resultatComplexe;
                break;
            case G::relation: op = r.booleen; break;
            // Kinds without a column, such as a point, keep opcode 0 and are refused.
            default: break;
        }
        if (op != 0) {
            opcode = op;
            genreResultat = resultat;
            erreur = entree;
        }
        return;
    }
}

// Gives the same opcodes as the rows of `reglesBinaires` for the four order relations, so the two
// must change together. Operand kinds are not checked, and 0 means no comparison; equality and
// difference also give 0.
std::uint8_t codeComparaison(std::uint8_t code) {
    switch (code) {
        case codes::inferieur: return 38;
        case codes::superieur: return 37;
        case codes::superieurOuEgal: return 39;
        case codes::inferieurOuEgal: return 40;
        default: return estLettreMajuscule(code) ? static_cast<std::uint8_t>(code + 136) : 0;
    }
}

}  // namespace commun
