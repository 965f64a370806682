/*
 * Compiles the text of a formula over a figure's objects into a register program held in a
 * TexpressionCompilee. compileExpressionObjet drives the passes in order: names become letters,
 * the text is normalised, then a Compilateur splits it recursively where classeExpression points,
 * emits instructions, folds them and writes the program. The record is the state the passes share:
 * each letter indexes its kind and register, the variables first and the objects after. Errors
 * travel in one TnumeroPhrase reference; a number up to 516 is a warning and compilation goes on,
 * so test it with bloquant and not against 0.
 */
#include "flatfig/langage/FXctExpr.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <initializer_list>
#include <span>
#include <charconv>
#include <cmath>
#include <numbers>

#include "flatfig/catalogues/FXerreurs.h"
#include "commun/CodesCalcul.h"
#include "commun/EnteteProgramme.h"
#include "commun/ListeInstructions.h"
#include "commun/AnalyseFormule.h"
#include "commun/Machine.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

// When false, compileTexteLettres accepts a formula of another kind than the one expected and
// simply records the kind found.
bool typageStrict = true;
// Handed to the node builder when a Compilateur is constructed, so it must be set before
// compileTexteLettres runs.
bool modeEquationDroite = false;
// Nonzero while a sequence is being defined: the letter in nomSuiteEnCours is then refused as a
// plain name. It must be back to 0 before an unrelated formula is compiled, or that letter would
// be refused there too.
TnumeroConstruction constructionSuiteEnCours = 0;
char nomSuiteEnCours = 0;

namespace {

using G = TgenreObjet;
using u8 = std::uint8_t;

// The highest warning number: 516 lets the compilation continue, 517 stops it.
constexpr TnumeroPhrase erreurAvertissementMax = 516;
// Below 516, hence a warning: a formula that reads an undefined object is still compiled.
constexpr TnumeroPhrase erreurAntecedentNonValide = 421;
constexpr TnumeroPhrase erreurTropDeVariables = 545;
constexpr TnumeroPhrase erreurOubliMajusculeY = 552;
constexpr TnumeroPhrase erreurPasVectorielle = 554;
constexpr TnumeroPhrase erreurArgumentSansParentheses = 564;
constexpr TnumeroPhrase erreurSuiteNMoins1 = 566;
constexpr TnumeroPhrase erreurSuiteNMoins2 = 567;
constexpr TnumeroPhrase erreurEcrireVec = 568;
constexpr TnumeroPhrase erreurTypes = 570;
constexpr TnumeroPhrase erreurVirgule = 578;
constexpr TnumeroPhrase erreurOubliMajusculeX = 615;
constexpr TnumeroPhrase erreurParentheses = 646;

bool bloquant(TnumeroPhrase erreur) { return erreur > erreurAvertissementMax; }
bool estMajuscule(u8 c) { return c >= 'A' && c <= 'Z'; }
u8 octet(char c) { return static_cast<u8>(c); }

// Kinds a name may denote, in the order a name is looked for.
constexpr std::array<G, 10> ordreGenres{G::reel,     G::complexe, G::vecteur, G::fonction, G::point, G::suite,
                                        G::fonction2Variables, G::fonction3Variables, G::suiteComplexe,
                                        G::fonctionComplexe};

// The rank decides between objects of one name, the lowest winning; -1 marks a kind that a formula
// cannot name.
int rangGenre(G g) {
    for (std::size_t i = 0; i < ordreGenres.size(); ++i)
        if (ordreGenres[i] == g) return static_cast<int>(i);
    return -1;
}

// Letters of these kinds are read as calls with arguments and have no value of their own;
// classeExpression picks the argument layout from the kind.
bool estAppelable(G g) {
    return g == G::fonction || g == G::suite || g == G::fonction2Variables || g == G::fonction3Variables ||
           g == G::fonctionComplexe || g == G::suiteComplexe;
}

// Objects of the figure that a word of 1 to 4 characters can name: only
// names that short can match, so only they are kept. Built once per text.
class IndexNoms {
public:
    // Keeps a reference to the figure and a snapshot of its names, so the figure must outlive the
    // index, and its objects must not change while the index is in use.
    explicit IndexNoms(const TfigureFlatfig& f) : f_(f) {}

    // Highest-numbered object of the first kind in order whose name is the word; 0 when none.
    int cherche(std::string_view mot) {
        if (!construit_) construit();
        int trouve = 0, rangTrouve = 99;
        for (int i = 0; i < nombre_; ++i) {
            const Entree& en = entrees_[static_cast<std::size_t>(i)];
            // The strict comparison keeps the first entry met among equal ranks, and entries are
            // stored from the highest number down. With reals 3 and 7 both named "a", 7 is kept; a
            // complex number 9 of that name loses to either, its rank being 1 against 0.
            if (en.nom.vue() == mot && en.rang < rangTrouve) {
                trouve = en.numero;
                rangTrouve = en.rang;
            }
        }
        return trouve;
    }

private:
    struct Entree {
        u8 numero;
        u8 rang;
        ChaineCourte<4> nom;
    };
    void construit() {
        construit_ = true;
        ChaineCourte<80> nom;
        // From the highest number, so the first of a kind met is the one taken.
        for (int a = f_.nombreObjets; a >= 1; --a) {
            const int rang = rangGenre(f_.objets[static_cast<std::size_t>(a)].genre);
            if (rang < 0) continue;
            nomObjet(f_, a, nom);
            // Lookups ask for four characters at most, and the entry's name field holds no more,
            // so longer names are left out.
            if (nom.empty() || nom.size() > 4) continue;
            entrees_[static_cast<std::size_t>(nombre_++)] = {static_cast<u8>(a), static_cast<u8>(rang), nom.vue()};
        }
    }
    const TfigureFlatfig& f_;
    bool construit_ = false;
    int nombre_ = 0;
    std::array<Entree, nombreEntreesObjets> entrees_{};
};

// Constructions 102 and 189 answer 566 and any other 567. Meant to be called while
// constructionSuiteEnCours is nonzero.
TnumeroPhrase erreurSuiteEnCours() {
    return (constructionSuiteEnCours == 102 || constructionSuiteEnCours == 189) ? erreurSuiteNMoins1
                                                                                : erreurSuiteNMoins2;
}

// Index of a letter in genreLettre and registreLettre, or -1 when it stands for nothing. With 2
// variables and 3 objects, A and B are the variables, C to E the objects, and F gives -1.
int indexLettre(const TexpressionCompilee& e, u8 c) {
    if (!estMajuscule(c)) return -1;
    const int i = c - 'A';
    return i < e.nombreVariables + e.nombreObjets ? i : -1;
}

bool lettreDeGenre(const TexpressionCompilee& e, u8 c, G genre) {
    const int i = indexLettre(e, c);
    return i >= 0 && e.genreLettre[static_cast<std::size_t>(i)] == genre;
}

// ------------------------------------------------------------ the back half

using TsousExpression = TnoeudFormule;

// The plane's nodes: the inverse of a real is written 1/x, and a call of a
// user function of two variables takes the kind of its first argument. "§"
// is no operator of the plane: the classifier leaves it inside a name, a
// number or a call, which refuse it.
constexpr TdescriptionNoeuds noeudsPlan = {erreurEquationDroite, false, false};

// The plane layout: points, vectors and complex numbers take two registers;
// literal numbers take 13..28, and 29..40 are left for folded results; a
// call writes a pair whatever its kind, so two registers are kept free after
// every destination.
constexpr TformatCompilation formatPlan = formatCompilation(2, 2, dernierRegistre, 28);

// Serves one formula: compile, then optimise, then ecritProgramme. It writes through references to
// the caller's record and error, which must both outlive it.
class Compilateur {
public:
    Compilateur(TexpressionCompilee& e, TnumeroPhrase& erreur) : e_(e), erreur_(erreur), liste_(formatPlan, constantes_) {}

    // The whole text, of at most `limite` characters; false on an error.
    bool compile(std::string_view texte, std::size_t limite, TsousExpression& r) {
        e_.uniteLongueurRequise = false;
        // One below 13, the first register for literals, so that the record shows no constant
        // until one is added.
        e_.dernierRegistreConstant = 12;
        e_.longueurProgramme = 0;
        noeuds_.commenceFormule({4, 5}, e_.nombreVariables);
        sous(texte, r, limite);
        rendConstantes();
        return !bloquant(erreur_);
    }

    // Folding may add constants and move the root, so the constants are copied to the record
    // again, and the caller must take racine.registre after this call and not before.
    void optimise(TsousExpression& racine) {
        liste_.optimise(racine.registre, erreur_);
        rendConstantes();
    }
    bool ecritProgramme(u8 registreRacine);
    int nombreInstructions() const { return liste_.nombre(); }

private:
    void sous(std::string_view t, TsousExpression& r,
              std::size_t limite = static_cast<std::size_t>(longueurMaxSousExpression));
    void operation(std::string_view t, std::size_t p, u8 op, TsousExpression& r);
    void fonctionUnArgument(std::string_view t, u8 code, TsousExpression& r);
    void deuxArguments(std::string_view t, u8 code, TsousExpression& r);
    void troisArguments(std::string_view t, u8 lettre, TsousExpression& r);
    void appelComplexe(std::string_view t, u8 lettre, TsousExpression& r);
    void suiteComplexe(std::string_view t, u8 lettre, TsousExpression& r);

    bool echec(TnumeroPhrase n) {
        erreur_ = n;
        return false;
    }
    u8 ajouteConstante(double v) { return liste_.ajouteConstante(v, erreur_); }
    // A new instruction; 0 when the work form or the registers are full.
    u8 nouvelle(u8 opcode, G genre, std::initializer_list<u8> arguments) {
        return liste_.ajoute(opcode, genre, arguments, erreur_);
    }
    // The recursion passes through noeuds_ here: each argument's text comes back to sous with the
    // default length limit. Callers use the nodes only when the answer is true.
    bool arguments(std::string_view t, std::size_t nombre, std::array<TsousExpression, 3>& a) {
        return noeuds_.compileArguments(t, nombre, a,
                                        [this](std::string_view texte, TsousExpression& n) { sous(texte, n); });
    }
    // The record holds the constants as the figure's code store reads them.
    void rendConstantes() {
        e_.constantes = constantes_.valeurs;
        e_.dernierRegistreConstant = constantes_.dernierRegistre;
    }
    // A callable variable is a sequence named in a math text only.
    u8 opcodeAppel(u8 lettre) const { return commun::opcodeAppel(lettre, e_.nombreVariables); }

    // A dot product, a norm, a distance or a vector's square reads lengths.
    void noteUnite() {
        // The flag is raised and not lowered here, so one length read anywhere marks the whole
        // formula; compile resets it at the start.
        if (noeuds_.uniteLongueurRequise()) e_.uniteLongueurRequise = true;
    }

    TexpressionCompilee& e_;
    TnumeroPhrase& erreur_;
    // Declared before liste_, which is constructed from it, and both before noeuds_, which takes
    // the two of them. Members are initialised in declaration order, so this order must be kept.
    TconstantesFormule constantes_;
    TlisteInstructions liste_;
    TconstructeurNoeuds noeuds_{noeudsPlan, liste_, constantes_, modeEquationDroite, erreur_};
};

// genreAttendu must already hold the kind found, since it goes into the header as the result kind.
// When nothing could be written, longueurProgramme keeps the 0 given by compile.
bool Compilateur::ecritProgramme(u8 registreRacine) {
    TenteteProgramme entete;
    entete.genreResultat = e_.genreAttendu;
    entete.nombreObjets = e_.nombreObjets;
    entete.nombreVariables = e_.nombreVariables;
    for (int k = 0; k < e_.nombreObjets; ++k) entete.objets[static_cast<std::size_t>(k)] = e_.objetsReferences[static_cast<std::size_t>(k)];
    for (int v = 0; v < e_.nombreVariables; ++v) entete.genresVariables[static_cast<std::size_t>(v)] = e_.genresVariables[static_cast<std::size_t>(v)];
    const std::size_t n = liste_.ecrit(entete, registreRacine, e_.programme, erreur_);
    if (n == 0) return false;
    e_.longueurProgramme = static_cast<u8>(n);
    return true;
}

// Compiles one piece and answers its register, kind and class in r. It trims the piece, classifies
// it, and calls itself on the parts; for "A+B*C" it splits at "+", then compiles "A" and "B*C".
// After a blocking error r is not meaningful, so callers test erreur_ before using it.
void Compilateur::sous(std::string_view t, TsousExpression& r, std::size_t limite) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // A longer piece would be compiled from its first 80 characters, a
    // different formula: it is refused.
    if (t.size() > limite) {
        echec(erreurSyntaxe);
        return;
    }
    const TclasseExpression c = classeExpression(e_, t);
    // The form was recognised but its writing is incomplete. A function without its parentheses
    // gets the specific message 564, anything else the general syntax error.
    if (c.symbole == symboleMalforme) {
        const bool appel = c.forme == TformeExpression::fonction || c.forme == TformeExpression::deuxArguments ||
                           c.forme == TformeExpression::troisArguments ||
                           c.forme == TformeExpression::appelComplexe || c.forme == TformeExpression::suiteComplexe;
        echec(appel ? erreurArgumentSansParentheses : erreurSyntaxe);
        return;
    }
    r.classe = c.symbole;
    r.registreDroit = 0;
    switch (c.forme) {
        case TformeExpression::malformee: echec(erreurSyntaxe); return;
        case TformeExpression::virgule: echec(erreurVirgule); return;
        case TformeExpression::nom: {
            const u8 l = octet(t[0]);
            // The imaginary unit sits in a fixed register, so reading it emits no instruction.
            if (l == codes::uniteImaginaire) {
                r.registre = registreUniteImaginaire;
                r.genre = G::complexe;
                return;
            }
            const int i = indexLettre(e_, l);
            if (i < 0) {
                echec(erreurSyntaxe);
                return;
            }
            // A name emits no instruction either: the value is already in the register given to
            // its letter by remplaceNomsParLettres.
            r.registre = e_.registreLettre[static_cast<std::size_t>(i)];
            r.genre = e_.genreLettre[static_cast<std::size_t>(i)];
            return;
        }
        case TformeExpression::nombre:
            r.registre = ajouteConstante(c.valeur);
            r.genre = G::reel;
            r.classe = 0;
            return;
        case TformeExpression::parenthese:
            sous(t.substr(1, t.size() - 2), r);
            // The register and kind of the inner piece are kept, but its class is hidden: the main
            // operator of "(A+B)" is "(" and not "+".
            r.classe = '(';
            return;
        case TformeExpression::operation: operation(t, c.position, c.symbole, r); return;
        case TformeExpression::unaire: {
            // Factorial and square follow their operand, the other unary operators precede it;
            // this decides which end of the text is cut off.
            const bool postfixe = c.symbole == codes::factorielle || c.symbole == codes::carre;
            TsousExpression a;
            sous(postfixe ? t.substr(0, t.size() - 1) : t.substr(1), a);
            if (bloquant(erreur_)) return;
            noeuds_.unaire(a, c.symbole, r);
            noteUnite();
            return;
        }
        case TformeExpression::fonction: fonctionUnArgument(t, c.symbole, r); return;
        case TformeExpression::deuxArguments: deuxArguments(t, c.symbole, r); return;
        case TformeExpression::troisArguments: troisArguments(t, c.symbole, r); return;
        case TformeExpression::appelComplexe: appelComplexe(t, c.symbole, r); return;
        case TformeExpression::suiteComplexe: suiteComplexe(t, c.symbole, r); return;
    }
}

void Compilateur::operation(std::string_view t, std::size_t p, u8 op, TsousExpression& r) {
    TsousExpression g, d;
    sous(t.substr(0, p), g);
    // Going on to the right side could replace the first error with a second one, and the user
    // would be told of the wrong place.
    if (bloquant(erreur_)) return;
    sous(t.substr(p + 1), d);
    if (bloquant(erreur_)) return;
    noeuds_.operation(g, d, op, r);
    noteUnite();
}

void Compilateur::fonctionUnArgument(std::string_view t, u8 code, TsousExpression& r) {
    std::array<TsousExpression, 3> a;
    // The flag says that the argument is written with a single character, which the compiled node
    // no longer shows.
    if (arguments(t, 1, a)) noeuds_.fonction(a[0], code, interieurAppel(t).size() == 1, r);
    noteUnite();
}

void Compilateur::deuxArguments(std::string_view t, u8 code, TsousExpression& r) {
    std::array<TsousExpression, 3> a;
    if (arguments(t, 2, a)) noeuds_.fonction(a[0], a[1], code, r);
    noteUnite();
}

void Compilateur::troisArguments(std::string_view t, u8 lettre, TsousExpression& r) {
    std::array<TsousExpression, 3> a;
    if (arguments(t, 3, a)) noeuds_.fonction(a[0], a[1], a[2], lettre, r);
}

void Compilateur::appelComplexe(std::string_view t, u8 lettre, TsousExpression& r) {
    std::array<TsousExpression, 3> a;
    if (!arguments(t, 1, a) || !noeuds_.refuseNonLineaire({a[0].registre})) return;
    u8 argument = a[0].registre;
    // The call reads a complex argument as a pair of consecutive registers, so a real is first
    // widened into a new pair by opcode 94. An argument in 41 and 42 is passed as registers 41 and
    // 42.
    if (a[0].genre == G::reel) {
        argument = nouvelle(94, G::complexe, {a[0].registre});
        if (bloquant(erreur_)) return;
    } else if (a[0].genre != G::complexe) {
        echec(erreurSyntaxe);
        return;
    }
    r.classe = lettre;
    r.genre = G::complexe;
    r.registre = nouvelle(opcodeAppel(lettre), G::complexe, {argument, static_cast<u8>(argument + 1)});
}

void Compilateur::suiteComplexe(std::string_view t, u8 lettre, TsousExpression& r) {
    std::array<TsousExpression, 3> a;
    if (!arguments(t, 1, a) || !noeuds_.refuseNonLineaire({a[0].registre})) return;
    if (const TnumeroPhrase e = erreurArgumentRelation(lettre, a[0].genre); e != 0) {
        echec(e);
        return;
    }
    u8 opcode = 0;
    G genre = a[0].genre;
    // Called for its check of the argument kind: the opcode and kind it answers are not used,
    // since the call's opcode comes from the letter and its result is complex.
    typeFonction(a[0].genre, lettre, opcode, genre, erreur_);
    if (bloquant(erreur_)) return;
    r.classe = lettre;
    r.genre = G::complexe;
    r.registre = nouvelle(opcodeAppel(lettre), G::complexe, {a[0].registre});
}

}  // namespace

// Number of registers a value takes. Kinds without a value, such as functions, take 0.
int tailleGenre(TgenreObjet genre) {
    switch (genre) {
        case G::point:
        case G::vecteur:
        case G::complexe: return 2;
        case G::reel:
        case G::relation: return 1;
        default: return 0;
    }
}

// Finds where a piece must be split. One scan notes, outside parentheses, the last position of
// each family of operators; the families are then tried from the weakest binding to the strongest,
// and what remains is a postfix, a call, a parenthesis, a name or a number. An empty or unbalanced
// text gets the initial value of the answer.
TclasseExpression classeExpression(const TexpressionCompilee& e, std::string_view t) {
    TclasseExpression c;
    const std::size_t n = t.size();
    if (n == 0) return c;
    constexpr std::size_t aucune = std::string_view::npos;
    std::size_t virgule = aucune, etOu = aucune, non = aucune, comparaison = aucune, plusMoins = aucune,
                foisDivise = aucune, esperluette = aucune, puissance = aucune, fermeturePremiere = aucune;
    int profondeur = 0;
    bool desequilibre = false;
    for (std::size_t i = 0; i < n; ++i) {
        const u8 ch = octet(t[i]);
        if (ch == '(') {
            ++profondeur;
            continue;
        }
        if (ch == ')') {
            // Needed besides the final depth test: in ")A(" the depth ends at 0 although the
            // parentheses do not match.
            if (--profondeur < 0) desequilibre = true;
            // Tells "(A)" from "(A)(B)": in the second the depth is first back to 0 at position 2,
            // not at the last position 5, so the outer characters are not one pair.
            if (profondeur == 0 && fermeturePremiere == aucune) fermeturePremiere = i;
            continue;
        }
        if (profondeur != 0) continue;
        // Each later occurrence overwrites the earlier one, which makes operators of equal
        // strength group to the left: "A-B-C" is split at the second minus into "A-B" and "C".
        // Powers follow the same rule.
        switch (ch) {
            case ',': virgule = i; break;
            case codes::et:
            case codes::ou: etOu = i; break;
            case codes::non: non = i; break;
            case codes::inferieur:
            case codes::egal:
            case codes::superieur:
            case codes::different:
            case codes::superieurOuEgal:
            case codes::inferieurOuEgal: comparaison = i; break;
            case codes::plus:
            case codes::moins: plusMoins = i; break;
            case codes::fois:
            case codes::divise: foisDivise = i; break;
            case codes::produitScalaire: esperluette = i; break;
            case codes::puissance: puissance = i; break;
            default: break;
        }
    }
    if (desequilibre || profondeur != 0) return c;
    auto operateur = [&](std::size_t p, TformeExpression forme) {
        c.forme = forme;
        c.position = p;
        // An operator in last position has no right operand, as in "A+", and is marked malformed.
        c.symbole = p + 1 == n ? symboleMalforme : octet(t[p]);
        return c;
    };
    if (virgule != aucune) return operateur(virgule, TformeExpression::virgule);
    if (etOu != aucune) return operateur(etOu, TformeExpression::operation);
    // Tried after and/or but before comparisons: the negation covers the whole of a comparison
    // that follows it, yet stops at an "et" or "ou".
    if (non != aucune) {
        // "non" applies to what follows it; anywhere but first it has no operand.
        operateur(non, TformeExpression::unaire);
        if (non != 0) c.symbole = symboleMalforme;
        return c;
    }
    if (comparaison != aucune) return operateur(comparaison, TformeExpression::operation);
    // A sign at position 0 is unary and covers all that follows: a minus before "B*C" negates the
    // product. In "-A+B" the last sign is at 2, so the piece is an addition whose left part is
    // "-A".
    if (plusMoins != aucune)
        return operateur(plusMoins, plusMoins == 0 ? TformeExpression::unaire : TformeExpression::operation);
    if (foisDivise != aucune) return operateur(foisDivise, TformeExpression::operation);
    if (esperluette != aucune) return operateur(esperluette, TformeExpression::operation);
    if (puissance != aucune) return operateur(puissance, TformeExpression::operation);
    const u8 dernier = octet(t[n - 1]), premier = octet(t[0]);
    // Tried before calls and parentheses, so a square written after a call applies to the result
    // of the call and not to its argument.
    if (dernier == codes::factorielle || dernier == codes::carre) {
        c.forme = TformeExpression::unaire;
        c.symbole = n >= 2 ? dernier : symboleMalforme;
        c.position = n - 1;
        return c;
    }
    const bool formeAppel = estFormeAppel(t);
    if (estCodeFonction(premier)) {
        const bool deux = premier == codes::min || premier == codes::max || premier == codes::anp ||
                          premier == codes::cnp || premier == codes::dist || premier == codes::vecDeuxPoints;
        c.forme = deux ? TformeExpression::deuxArguments : TformeExpression::fonction;
        c.symbole = formeAppel ? premier : symboleMalforme;
        return c;
    }
    if (premier == '(') {
        c.forme = TformeExpression::parenthese;
        c.symbole = (n >= 3 && dernier == ')' && fermeturePremiere == n - 1) ? '(' : symboleMalforme;
        return c;
    }
    const int l = indexLettre(e, premier);
    // The kind of the letter fixes the number of arguments; ordinary functions and sequences fall
    // to the default, a call of one argument.
    if (l >= 0 && estAppelable(e.genreLettre[static_cast<std::size_t>(l)])) {
        switch (e.genreLettre[static_cast<std::size_t>(l)]) {
            case G::fonction2Variables: c.forme = TformeExpression::deuxArguments; break;
            case G::fonction3Variables: c.forme = TformeExpression::troisArguments; break;
            case G::fonctionComplexe: c.forme = TformeExpression::appelComplexe; break;
            case G::suiteComplexe: c.forme = TformeExpression::suiteComplexe; break;
            default: c.forme = TformeExpression::fonction; break;
        }
        c.symbole = formeAppel ? premier : symboleMalforme;
        return c;
    }
    // A capital that stands for no letter of the record also lands here; sous refuses it when
    // indexLettre answers -1.
    if (estMajuscule(premier) || premier == codes::uniteImaginaire) {
        c.forme = TformeExpression::nom;
        c.symbole = n == 1 ? premier : symboleMalforme;
        return c;
    }
    // Whatever is left must be a number. Here 0 is the symbol of a well-formed one.
    c.forme = TformeExpression::nombre;
    if (premier == codes::pi) {
        c.valeur = std::numbers::pi;
        c.symbole = n == 1 ? 0 : symboleMalforme;
        return c;
    }
    c.symbole = lisNombreFormule(t, c.valeur) ? 0 : symboleMalforme;
    return c;
}

// Rewrites the text in place, one capital per name, and fills the tables of kinds and registers.
// With the variable x and two reals a and b, "a*x+b*a" becomes "B*A+C*B": x is A, a is B in
// register 41, b is C in register 42. On a blocking error the text is left partly rewritten.
void remplaceNomsParLettres(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur) {
    // Holds the last register taken and not the next one, so the first object starts at 41.
    e.registreObjetLibre = 40;
    e.nombreObjets = 0;
    if (e.nombreVariables > nombreMaxVariables) {
        erreur = erreurSyntaxe;
        return;
    }
    int registre = registrePremierArgument;
    for (int v = 0; v < e.nombreVariables; ++v) {
        e.registreLettre[static_cast<std::size_t>(v)] = static_cast<u8>(registre);
        e.genreLettre[static_cast<std::size_t>(v)] = e.genresVariables[static_cast<std::size_t>(v)];
        registre += tailleGenre(e.genresVariables[static_cast<std::size_t>(v)]);
    }
    IndexNoms index(f);
    Chaine255& t = e.texteExpression;
    std::size_t p = 0;
    while (avanceAuMotSuivant(t.vue(), p)) {
        int objet = 0;
        std::size_t longueur = 0;
        // The longest name wins, and names of two to four characters are tried before the
        // variables: an object "ab" is taken even when a is a variable.
        for (std::size_t l = 4; l >= 2 && objet == 0; --l) {
            if (p + l > t.size()) continue;
            objet = index.cherche(t.vue().substr(p, l));
            if (objet != 0) longueur = l;
        }
        if (objet == 0) {
            // A variable hides a one-letter object of the same name. The value -1 means that the
            // word has been dealt with and no object is referenced.
            for (int v = 0; v < e.nombreVariables; ++v) {
                if (t[p] == e.lettresVariables[static_cast<std::size_t>(v)]) {
                    t[p] = static_cast<char>('A' + v);
                    ++p;
                    objet = -1;
                    break;
                }
            }
            if (objet == -1) continue;
            // i is the imaginary unit, except in vec(i), the vector i.
            if (t[p] == 'i' && !(p >= 2 && octet(t[p - 2]) == codes::vec)) {
                t[p] = static_cast<char>(codes::uniteImaginaire);
                ++p;
                continue;
            }
            objet = index.cherche(t.vue().substr(p, 1));
            longueur = 1;
        }
        if (objet == 0) {
            const std::string_view mot = motInconnu(t.vue(), p);
            argumentMessage1 = mot;
            erreur = erreurNomInconnu;
            // The general message is refined for a lowercase x or y where the variables are X and
            // Y, and for the letter of the sequence being defined, when the figure has no object
            // of that name.
            if (mot == "x" && e.nombreVariables >= 1 && e.lettresVariables[0] == 'X')
                erreur = erreurOubliMajusculeX;
            else if (mot == "y" && e.nombreVariables >= 2 && e.lettresVariables[1] == 'Y')
                erreur = erreurOubliMajusculeY;
            else if (constructionSuiteEnCours != 0 && mot.size() == 1 && mot[0] == nomSuiteEnCours) {
                argumentMessage1 = std::string_view(&nomSuiteEnCours, 1);
                erreur = erreurSuiteEnCours();
            }
            return;
        }
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(objet)];
        ChaineCourte<80> nom;
        if (etatContient(o, etatAccesInterdit) && e.modeControle > 1) {
            nomObjet(f, objet, nom);
            argumentMessage1 = nom.vue();
            erreur = erreurAccesInterdit;
            return;
        }
        // The sequence being defined, or any object bearing its name, may
        // only be read through its previous terms.
        if (constructionSuiteEnCours != 0 && longueur == 1 && t[p] == nomSuiteEnCours) {
            argumentMessage1 = std::string_view(&nomSuiteEnCours, 1);
            erreur = erreurSuiteEnCours();
            return;
        }
        // A warning: the loop continues and the formula is compiled, unless a later error replaces
        // it.
        if (o.indefini && e.modeControle > 1) erreur = erreurAntecedentNonValide;
        int k = 0;
        while (k < e.nombreObjets && e.objetsReferences[static_cast<std::size_t>(k)] != objet) ++k;
        // An object met again keeps its first letter and register, so it is listed once in
        // objetsReferences however often it is written.
        if (k == e.nombreObjets) {
            const int largeur = tailleGenre(o.genre);
            // Object values live in registers 41 to 80. With 79 as the last one taken a real still
            // fits, but a point, which needs 80 and 81, is refused.
            if (e.nombreVariables + e.nombreObjets + 1 > nombreMaxLettres || e.registreObjetLibre + largeur > 80) {
                erreur = erreurTropDeVariables;
                return;
            }
            const std::size_t lettre = static_cast<std::size_t>(e.nombreVariables + k);
            e.objetsReferences[static_cast<std::size_t>(k)] = static_cast<u8>(objet);
            // A real in 41 followed by a point gives the point 42 and 43. A function has width 0,
            // so the next object gets the same number; this does no harm because a function is
            // called by its letter.
            e.registreLettre[lettre] = static_cast<u8>(e.registreObjetLibre + 1);
            e.genreLettre[lettre] = o.genre;
            e.registreObjetLibre = static_cast<u8>(e.registreObjetLibre + largeur);
            ++e.nombreObjets;
        }
        t.efface(p, longueur);
        const char lettre[1] = {static_cast<char>('A' + e.nombreVariables + k)};
        t.insere(p, {lettre, 1});
        // Steps over the letter just written, so that it is not read again as a name.
        ++p;
    }
}

// Turns two point letters side by side into a distance call: "AB" becomes the distance code
// followed by "(A,B)". Points with a space between them are not joined, which is why this runs
// before the spaces are removed.
void pointsEnDistance(const TexpressionCompilee& e, Chaine255& t) {
    for (std::size_t p = 0; p + 1 < t.size(); ++p) {
        if (!lettreDeGenre(e, octet(t[p]), G::point) || !lettreDeGenre(e, octet(t[p + 1]), G::point)) continue;
        // The letters are copied before the erasure, which would otherwise overwrite them.
        const char forme[6] = {static_cast<char>(codes::dist), '(', t[p], ',', t[p + 1], ')'};
        t.efface(p, 2);
        t.insere(p, {forme, 6});
        p += 2;  // on after the first letter
    }
}

// Works on text already in letters and without spaces, as the tests below look at fixed
// neighbouring positions.
void prepareTexteExpression(const TfigureFlatfig& f, TexpressionCompilee& e, TnumeroPhrase& erreur) {
    Chaine255& t = e.texteExpression;
    if (!parenthesesEquilibrees(t.vue())) {
        erreur = erreurParentheses;
        return;
    }
    // Letters of real or complex kind can be factors of an implied product. A function letter is
    // left out, so that "(" after it still opens a call.
    std::array<bool, 26> facteurs{};
    for (u8 l = 'A'; l <= 'Z'; ++l)
        facteurs[static_cast<std::size_t>(l - 'A')] = lettreDeGenre(e, l, G::reel) || lettreDeGenre(e, l, G::complexe);
    insereProduitsImplicites(t, facteurs, erreur);
    if (bloquant(erreur)) return;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (!lettreDeGenre(e, octet(t[i]), G::vecteur)) continue;
        // A vector is accepted solely as the code vec, "(", its letter and ")", so the two
        // characters before it and the one after are checked.
        const bool bienEcrit = i >= 2 && octet(t[i - 2]) == codes::vec && t[i - 1] == '(' && i + 1 < t.size() &&
                               t[i + 1] == ')';
        if (!bienEcrit) {
            // A variable is quoted as written, an object by its name.
            const int l = t[i] - 'A';
            if (l < e.nombreVariables) {
                argumentMessage1 = std::string_view(&e.lettresVariables[static_cast<std::size_t>(l)], 1);
            } else {
                ChaineCourte<80> nom;
                nomObjet(f, e.objetsReferences[static_cast<std::size_t>(l - e.nombreVariables)], nom);
                argumentMessage1 = nom.vue();
            }
            erreur = erreurEcrireVec;
            return;
        }
    }
    // The two-point form has its comma three places after the code, as in vec(A,B). It gets its
    // own code, which classeExpression reads as a call of two arguments. Six characters is the
    // shortest such text.
    if (t.size() > 5) {
        for (std::size_t i = 0; i + 3 < t.size(); ++i)
            if (octet(t[i]) == codes::vec && t[i + 3] == ',') t[i] = static_cast<char>(codes::vecDeuxPoints);
    }
}

// Compiles a copy, so the record's text stays as it was. On success genreAttendu holds the kind
// found, and either estConstante is set or a program is written.
void compileTexteLettres(const TfigureFlatfig&, TexpressionCompilee& e, TnumeroPhrase& erreur) {
    Chaine255 texte = e.texteExpression;
    // The written text is held to the limit; the addition that makes a real
    // text complex does not count against it.
    std::size_t limite = static_cast<std::size_t>(longueurMaxSousExpression);
    // A text without the imaginary unit, such as "A", is compiled as "A+0*i" to obtain a complex
    // pair. The sum binds more weakly than products and powers, so appending it does not regroup
    // them.
    if (e.genreAttendu == G::complexe &&
        (texte.size() == 1 || texte.vue().find(static_cast<char>(codes::uniteImaginaire)) == std::string_view::npos)) {
        const char fin[4] = {'+', '0', '*', static_cast<char>(codes::uniteImaginaire)};
        if (texte.size() + 4 > Chaine255::capacite) {
            erreur = erreurSyntaxe;
            return;
        }
        texte.ajoute({fin, 4});
        limite += 4;
    }
    Compilateur c(e, erreur);
    TsousExpression racine;
    if (!c.compile(texte.vue(), limite, racine)) return;
    e.operateurPrincipal = racine.classe;
    // Real, vector and relation have a refusal message; for another expected kind the kind found
    // is taken.
    if (typageStrict && racine.genre != e.genreAttendu) {
        if (e.genreAttendu == G::reel) erreur = erreurPasNumerique;
        else if (e.genreAttendu == G::vecteur) erreur = erreurPasVectorielle;
        else if (e.genreAttendu == G::relation) erreur = erreurPasRelation;
        if (bloquant(erreur)) return;
    }
    // Must come before ecritProgramme, which writes this field into the header.
    e.genreAttendu = racine.genre;
    c.optimise(racine);
    if (bloquant(erreur)) return;
    // A lone literal leaves no instruction and just the first constant register in use, so its
    // value in the constants is enough and no program is written. A lone name also has no
    // instruction but uses no constant, and so still gets a program.
    e.estConstante = c.nombreInstructions() == 0 && e.dernierRegistreConstant == premierRegistreConstante;
    if (e.estConstante) return;
    c.ecritProgramme(racine.registre);
}

// On entry the record holds the text, the variables, the expected kind and the control mode. On
// success the text is replaced by the variable letters followed by the formula in letters.
void compileExpressionObjet(const TfigureFlatfig& f, TexpressionCompilee& e, bool formeAffichage,
                            TnumeroPhrase& erreur) {
    // Taken before any rewriting, so an error that names no particular word quotes the formula as
    // it was written.
    argumentMessage1 = e.texteExpression;
    e.estConstante = false;
    // Function names must be coded before names are looked up, or their letters would be searched
    // as objects.
    codeNomsCalcul(e.texteExpression);
    remplaceNomsParLettres(f, e, erreur);
    if (bloquant(erreur)) return;
    // Keeps the form to be stored: before squares and distances are rewritten, or after them when
    // the display form is wanted. In both cases it is taken before spaces are removed and products
    // are inserted, which serve the compilation alone.
    Chaine255 k;
    if (!formeAffichage) k = e.texteExpression;
    carreEnPuissance(e.texteExpression);
    pointsEnDistance(e, e.texteExpression);
    if (formeAffichage) k = e.texteExpression;
    Chaine255 sansEspaces;
    supprimeEspaces(e.texteExpression, sansEspaces);
    e.texteExpression = sansEspaces;
    prepareTexteExpression(f, e, erreur);
    if (bloquant(erreur)) return;
    compileTexteLettres(f, e, erreur);
    if (bloquant(erreur)) return;
    decodeNomsCalcul(k);
    if (formeAffichage) conjEnBarre(k);
    e.texteExpression.clear();
    // The variables are put in front without a separator: with the variable x, "B*A+C" is stored
    // as "xB*A+C". A reader must skip nombreVariables characters to reach the formula.
    for (int v = 0; v < e.nombreVariables; ++v) e.texteExpression.ajoute(e.lettresVariables[static_cast<std::size_t>(v)]);
    e.texteExpression.ajoute(k.vue());
}

}  // namespace flatfig
