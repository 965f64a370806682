/*
 * Turns the text of a formula into typed nodes held in registers, in two layers. The free
 * functions scan the text without changing it, save for the insertion of implicit products, and
 * choose opcodes and error numbers. The methods of TconstructeurNoeuds take operands already
 * parsed, check their kinds and first degree, then ask for a register for the result.
 * commenceFormule has to come before the nodes of a formula, since the record of varying
 * registers, the length-unit flag and the number of variables are shared by the later calls. A
 * failure is kept as a number, and work stops only on a blocking one.
 */
#include "commun/AnalyseFormule.h"

#include <charconv>
#include <cmath>

#include "commun/CodesCalcul.h"

namespace commun {

namespace {
// The last number that lets the work go on: 516 is still a warning and 517 already blocks, while
// 0, no error, passes as well.
constexpr TnumeroPhrase dernierAvertissement = 516;
constexpr TnumeroPhrase erreurSyntaxe = 547;
constexpr TnumeroPhrase erreurTypes = 570;
constexpr TnumeroPhrase erreurRelationArgument = 574;
constexpr TnumeroPhrase erreurMuSansRelation = 575;
constexpr TnumeroPhrase erreurVecteurMalEcrit = 576;
constexpr TnumeroPhrase erreurVirguleManquante = 577;
constexpr TnumeroPhrase erreurVirguleManquante3 = 649;
constexpr TnumeroPhrase erreurNonNumerique = 555;
bool bloquant(TnumeroPhrase e) { return e > dernierAvertissement; }
bool estChiffre(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool estMajuscule(std::uint8_t c) { return c >= 'A' && c <= 'Z'; }
// A plain char may be signed, so a code above 127 would turn negative and match none of the byte
// codes without this conversion.
std::uint8_t octet(char c) { return static_cast<std::uint8_t>(c); }
}  // namespace

// The depth may not go below zero on the way, so ")(" is refused at its first character although
// its counts agree. An empty text is balanced.
bool parenthesesEquilibrees(std::string_view t) {
    int profondeur = 0;
    for (const char c : t) {
        if (c == '(') ++profondeur;
        if (c == ')' && --profondeur < 0) return false;
    }
    return profondeur == 0;
}

// Writes the '*' left out between two neighbouring factors, in place: "2(3)4" becomes "2*(3)*4". A
// capital letter counts as a left factor only if lettresFacteurs has it, which keeps the
// parenthesis of a call such as F(2) from becoming a product.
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
        // A digit after a digit continues the same number and gets no star; after '!', ')' or the
        // square sign it starts a new factor, hence the second test.
        if ((commence(c) && finit(d)) || ((c == '!' || c == ')' || c == codes::carre) && estChiffre(d))) {
            // A full string cannot take another star: the text then keeps those already inserted
            // and the caller must look at erreur.
            if (t.size() >= Chaine255::capacite) {
                erreur = 547;
                return;
            }
            t.insere(i + 1, "*");
            // Lands on the star, so that the loop's own step reaches the right factor, which may
            // in turn open another product.
            ++i;
        }
    }
}

// Accepts digits with at most one inner point: "2.5" passes, ".5", "5." and "-3" do not. valeur is
// written on success only.
bool lisNombreFormule(std::string_view t, double& valeur) {
    if (t.empty() || t.front() == '.' || t.back() == '.') return false;
    const std::size_t point = t.find('.');
    if (point != std::string_view::npos && t.find('.', point + 1) != std::string_view::npos) return false;
    // from_chars alone would also take a sign, an exponent or "inf", so these are turned away
    // first.
    for (const char c : t)
        if (!estChiffre(octet(c)) && c != '.') return false;
    double v = 0;
    const auto fin = std::from_chars(t.data(), t.data() + t.size(), v);
    if (fin.ec != std::errc() || fin.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
    valeur = v;
    return true;
}

// Finds the last comma outside parentheses: in "a,f(b,c)" the answer is 1, since the second comma
// lies at depth 1. Without such a comma the answer is npos.
std::size_t derniereVirgule(std::string_view t) {
    int profondeur = 0;
    std::size_t p = std::string_view::npos;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        else if (t[i] == ')') --profondeur;
        else if (t[i] == ',' && profondeur == 0) p = i;
    }
    return p;
}

// g is the operator that made the left operand. Both must point the same way: a < b <= c is a
// chain, a < b > c is not.
bool continueChaineComparaison(std::uint8_t op, std::uint8_t g) {
    const bool inferieur = op == codes::inferieur || op == codes::inferieurOuEgal;
    const bool superieur = op == codes::superieur || op == codes::superieurOuEgal;
    return (inferieur && (g == codes::inferieur || g == codes::inferieurOuEgal)) ||
           (superieur && (g == codes::superieur || g == codes::superieurOuEgal));
}

// g is again the left operand's operator: a/b*c gives 571, a/b/c 572 and a^b^c 573, while a*b/c is
// accepted with 0.
TnumeroPhrase erreurAmbiguite(std::uint8_t op, std::uint8_t g) {
    if (op == codes::fois && g == codes::divise) return 571;
    if (op == codes::divise && g == codes::divise) return 572;
    if (op == codes::puissance && g == codes::puissance) return 573;
    return 0;
}

// Picks a shorter opcode for a constant exponent that is whole to within 1e-10 and below 10 in
// size. An exponent of 2 gives 3, or 112 for a vector, with one operand; 5 gives 41 and keeps both
// operands, as does -1 when the inverse is not admitted.
TpuissanceConstante puissanceConstante(double e, bool vecteur, bool inverseAdmis) {
    TpuissanceConstante p;
    const double n = std::round(e);
    if (!(std::fabs(e - n) < 1e-10 && std::fabs(e) < 10)) return p;
    if (n == 2) return {static_cast<std::uint8_t>(vecteur ? 112 : 3), true};
    if (n == 3) return {4, true};
    if (n == -1 && inverseAdmis) return {2, true};
    return {41, false};
}

// gauche and droite tell whether each operand varies. With no varying operand every opcode passes;
// otherwise 33 allows one varying side, 34 only the left one, and opcodes outside 31 to 34 none.
bool operationLineaire(std::uint8_t opcode, bool gauche, bool droite) {
    if (!gauche && !droite) return true;
    switch (opcode) {
        case 31:
        case 32: return true;
        case 33: return !(gauche && droite);
        case 34: return !droite;
        default: return false;
    }
}

// The character at p is taken whatever it is, then the letters, digits and quotes after it. If p
// is the end of the text the result is empty.
std::string_view motInconnu(std::string_view t, std::size_t p) {
    std::size_t fin = p + 1;
    const auto suite = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '"' || c == '\'';
    };
    while (fin < t.size() && suite(t[fin])) ++fin;
    return t.substr(p, std::min(fin, t.size()) - p);
}

// ------------------------------------------------------------------ calls

bool estFormeAppel(std::string_view t) {
    // Four characters at least, so "f()" with no argument is refused.
    if (t.size() < 4 || t[1] != '(') return false;
    int profondeur = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        // The parenthesis opened at index 1 must close on the last character: "f(a)+(b)" returns
        // to depth zero too early and is no call.
        if (t[i] == ')' && --profondeur == 0) return i + 1 == t.size();
    }
    return false;
}

// Needs a text that estFormeAppel has accepted: on fewer than three characters the length would
// wrap around. "f(a,b)" gives "a,b".
std::string_view interieurAppel(std::string_view appel) { return appel.substr(2, appel.size() - 3); }

// The results are views into the caller's text, and nombre may not exceed 3. For three arguments
// "a,f(b,c),d" gives "a", "f(b,c)" and "d"; a comma too many stays inside arguments[0].
TnumeroPhrase separeArguments(std::string_view interieur, std::size_t nombre,
                              std::array<std::string_view, 3>& arguments) {
    // From the right: the last argument, then the one before it.
    for (std::size_t k = nombre; k-- > 1;) {
        const std::size_t v = derniereVirgule(interieur);
        if (v == std::string_view::npos) return nombre == 3 ? erreurVirguleManquante3 : erreurVirguleManquante;
        arguments[k] = interieur.substr(v + 1);
        interieur = interieur.substr(0, v);
    }
    arguments[0] = interieur;
    return 0;
}

// With nombreVariables at 2, C gives k = 1 and opcode 201, D gives 202. A letter with k below 1 is
// numbered from A instead: B, 66, gives 202.
std::uint8_t opcodeAppel(std::uint8_t lettre, int nombreVariables) {
    const int k = lettre - 'A' - nombreVariables + 1;
    return k >= 1 ? static_cast<std::uint8_t>(200 + k) : static_cast<std::uint8_t>(lettre + 136);
}

// mu demands a relation, and every other code refuses one.
TnumeroPhrase erreurArgumentRelation(std::uint8_t code, TgenreObjet genre) {
    if (code == codes::mu) return genre == TgenreObjet::relation ? 0 : erreurMuSansRelation;
    return genre == TgenreObjet::relation ? erreurRelationArgument : 0;
}

// ------------------------------------------------------------------ nodes

bool TconstructeurNoeuds::argumentsReels(std::initializer_list<TnoeudFormule> arguments) {
    for (const TnoeudFormule& a : arguments)
        if (a.genre != TgenreObjet::reel) return echec(erreurNonNumerique);
    return true;
}

// The registers listed are those in which the formula must stay of first degree; with an empty
// list nothing varies and the linearity checks let everything through. erreur_ is not reset here.
void TconstructeurNoeuds::commenceFormule(std::initializer_list<std::uint8_t> registres, int nombreVariables) {
    varie_.reset();
    for (const std::uint8_t r : registres) varie_.set(r);
    uniteLongueur_ = false;
    nombreVariables_ = nombreVariables;
}

bool TconstructeurNoeuds::refuseNonLineaire(std::initializer_list<std::uint8_t> registres) {
    for (const std::uint8_t r : registres)
        if (varie(r)) return echec(description_.erreurNonLineaire);
    return true;
}

// d is a copy because a comparison chain rewrites it, and g is not read again once r is written,
// so r may be the same node as either. r is left untouched when a check fails.
void TconstructeurNoeuds::operation(const TnoeudFormule& g, TnoeudFormule d, std::uint8_t op, TnoeudFormule& r) {
    if (continueChaineComparaison(op, g.classe)) {
        // a < b <= c is a < b et b <= c, with b computed once.
        if (d.genre != TgenreObjet::reel) {
            echec(erreurTypes);
            return;
        }
        // g.registreDroit still holds b from the comparison a < b. From here on g is that
        // relation, d is b <= c, and the checks below treat the pair as an ordinary "et".
        d.registre = nouvelle(codeComparaison(op), TgenreObjet::relation, {g.registreDroit, d.registre});
        if (bloquant(erreur_)) return;
        d.genre = TgenreObjet::relation;
        op = codes::et;
    }
    std::uint8_t opcode = 0;
    TgenreObjet genre = g.genre;
    typeOperationBinaire(g.genre, d.genre, op, opcode, genre, erreur_);
    if (bloquant(erreur_)) return;
    const bool varieG = varie(g.registre), varieD = varie(d.registre);
    if (!operationLineaire(opcode, varieG, varieD)) {
        echec(description_.erreurNonLineaire);
        return;
    }
    if (const TnumeroPhrase ambigu = erreurAmbiguite(op, g.classe); ambigu != 0) {
        echec(ambigu);
        return;
    }
    bool unSeul = false;
    const bool constant = estRegistreConstant(d.registre);
    if (op == codes::produitScalaire) uniteLongueur_ = true;
    // Only a divisor known as a constant can be refused here; one that is computed goes through.
    if (op == codes::divise && constant && constantes_.valeur(d.registre) == 0.0) {
        echec(erreurCalculImpossibleFormule);
        return;
    }
    if (op == codes::puissance) {
        // A vector's only power is its square, a real.
        const bool vecteur = g.genre == TgenreObjet::vecteur;
        if (vecteur && (!constant || constantes_.valeur(d.registre) != 2.0)) {
            echec(erreurSyntaxe);
            return;
        }
        // An exponent that is not constant keeps opcode 42.
        if (opcode == 42 && constant) {
            const TpuissanceConstante p =
                puissanceConstante(constantes_.valeur(d.registre), vecteur, description_.inverseAdmis);
            opcode = p.opcode;
            unSeul = p.unOperande;
            if (opcode == 112) uniteLongueur_ = true;
        }
    }
    // With a single operand the exponent is already in the opcode, so its register is left out of
    // the node.
    r.registre = unSeul ? nouvelle(opcode, genre, {g.registre}) : nouvelle(opcode, genre, {g.registre, d.registre});
    if (bloquant(erreur_)) return;
    r.genre = genre;
    r.classe = op;
    // Kept for a comparison that may follow and needs this right operand again.
    r.registreDroit = d.registre;
    // The mark travels with the result, so that a later product or function sees the dependence.
    if (varieG || varieD) marqueVarie(r.registre);
}

void TconstructeurNoeuds::unaire(const TnoeudFormule& a, std::uint8_t symbole, TnoeudFormule& r) {
    std::uint8_t opcode = 0;
    TgenreObjet genre = a.genre;
    typeFonction(a.genre, symbole, opcode, genre, erreur_);
    if (bloquant(erreur_)) return;
    r.genre = genre;
    r.classe = symbole;
    // A leading '+' is no operation: its operand stays what it was, first
    // degree included.
    if (symbole == codes::plus) {
        r.registre = a.registre;
        return;
    }
    // Only a change of sign keeps the first degree.
    if (varie(a.registre) && opcode != 1) {
        echec(description_.erreurNonLineaire);
        return;
    }
    if (opcode == 112) uniteLongueur_ = true;
    r.registre = nouvelle(opcode, genre, {a.registre});
    if (!bloquant(erreur_) && varie(a.registre)) marqueVarie(r.registre);
}

void TconstructeurNoeuds::fonction(const TnoeudFormule& a, std::uint8_t code, bool nomSeul, TnoeudFormule& r) {
    r.classe = code;
    if (!refuseNonLineaire({a.registre})) return;
    if (const TnumeroPhrase e = erreurArgumentRelation(code, a.genre); e != 0) {
        echec(e);
        return;
    }
    // mu adds no operation: the relation's register is read as a real from now on. vec below
    // likewise hands back its operand's register.
    if (code == codes::mu) {
        r.registre = a.registre;
        r.genre = TgenreObjet::reel;
        return;
    }
    if (code == codes::vec) {
        if (!nomSeul || a.genre != TgenreObjet::vecteur) {
            echec(erreurVecteurMalEcrit);
            return;
        }
        r.registre = a.registre;
        r.genre = TgenreObjet::vecteur;
        return;
    }
    if (code == codes::norm) uniteLongueur_ = true;
    std::uint8_t opcode = 0;
    TgenreObjet genre = a.genre;
    typeFonction(a.genre, code, opcode, genre, erreur_);
    if (bloquant(erreur_)) return;
    // A capital letter is a call by letter: typeFonction has checked the kind of the argument, but
    // the opcode depends on the letter and the number of variables.
    if (estMajuscule(code)) opcode = opcodeAppel(code, nombreVariables_);
    r.genre = genre;
    r.registre = nouvelle(opcode, genre, {a.registre});
}

void TconstructeurNoeuds::fonction(const TnoeudFormule& a, const TnoeudFormule& b, std::uint8_t code,
                                   TnoeudFormule& r) {
    if (!refuseNonLineaire({a.registre, b.registre})) return;
    if (code == codes::dist) uniteLongueur_ = true;
    std::uint8_t opcode = 0;
    TgenreObjet genre = a.genre;
    typeOperationBinaire(a.genre, b.genre, code, opcode, genre, erreur_);
    if (bloquant(erreur_)) return;
    if (estMajuscule(code)) {
        // The body reads one register per argument: a point or a vector
        // would be read as its x alone.
        if (description_.appelArgumentsReels && !argumentsReels({a, b})) return;
        opcode = opcodeAppel(code, nombreVariables_);
    }
    r.classe = code;
    r.genre = genre;
    r.registre = nouvelle(opcode, genre, {a.registre, b.registre});
}

// No typing table is consulted for three arguments: the result is real, and the kinds of the
// arguments are checked only if the description asks for reals. lettre must be a capital for its
// opcode to make sense.
void TconstructeurNoeuds::fonction(const TnoeudFormule& a, const TnoeudFormule& b, const TnoeudFormule& c,
                                   std::uint8_t lettre, TnoeudFormule& r) {
    if (!refuseNonLineaire({a.registre, b.registre, c.registre})) return;
    if (description_.appelArgumentsReels && !argumentsReels({a, b, c})) return;
    r.classe = lettre;
    r.genre = TgenreObjet::reel;
    r.registre =
        nouvelle(opcodeAppel(lettre, nombreVariables_), TgenreObjet::reel, {a.registre, b.registre, c.registre});
}

}  // namespace commun
