/*
 * Turns formula text into machine code by rewriting one string in stages, each relying on the form
 * the previous one left. The TcontexteFormule passed along carries the text, the tables giving
 * each letter its object, kind and register, the constants and the final bytes. compileAvecCopie
 * runs the stages and tests the shared error word between them. Names first become capital
 * letters, so every operand is one character; analyseNoeud then cuts a piece at its main operator
 * and Compilateur recurses on the parts, emitting instructions. The sequence and type-check
 * settings are globals, to be set before the call.
 */
#include "volfig/langage/VXcompilateurFormules.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <numbers>

#include "commun/AnalyseFormule.h"
#include "commun/CodesCalcul.h"
#include "commun/EnteteProgramme.h"
#include "commun/ListeInstructions.h"
#include "commun/Machine.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

bool controleTypeFormule = true;
bool controleLinearite = false;
TnumeroConstruction suiteEnDefinition = 0;
char nomSuiteEnDefinition = 0;

namespace {

namespace codes = commun::codes;
using G = TgenreObjet;
using u8 = std::uint8_t;

constexpr TnumeroPhrase erreurAntecedentNonValide = 421;
constexpr TnumeroPhrase erreurNomInconnu = 521;
constexpr TnumeroPhrase erreurTropDeVariables = 545;
constexpr TnumeroPhrase erreurSyntaxe = 547;
constexpr TnumeroPhrase erreurOubliMajusculeY = 552;
constexpr TnumeroPhrase erreurPasVectorielle = 554;
constexpr TnumeroPhrase erreurPasNumerique = 555;
constexpr TnumeroPhrase erreurArgumentSansParentheses = 564;
constexpr TnumeroPhrase erreurSuiteNMoins1 = 566;
constexpr TnumeroPhrase erreurSuiteNMoins2 = 567;
constexpr TnumeroPhrase erreurEcrireVec = 568;
constexpr TnumeroPhrase erreurTypes = 570;
constexpr TnumeroPhrase erreurVecteurMalEcrit = 576;
constexpr TnumeroPhrase erreurVirgule = 578;
constexpr TnumeroPhrase erreurAccesInterdit = 584;
constexpr TnumeroPhrase erreurPasRelation = 606;
constexpr TnumeroPhrase erreurOubliMajusculeX = 615;
constexpr TnumeroPhrase erreurParentheses = 646;
constexpr TnumeroPhrase erreurEquationPlan = 669;
constexpr TnumeroPhrase erreurOubliMajusculeZ = 675;

constexpr u8 paragraphe = codes::paragraphe;  // the cross product

bool bloquant(TnumeroPhrase e) { return erreurBloquante(e); }
bool estMajuscule(u8 c) { return c >= 'A' && c <= 'Z'; }
u8 octet(char c) { return static_cast<u8>(c); }

// The space layout: points and vectors take three registers, up to 179.
constexpr commun::TformatCompilation formatEspace =
    commun::formatCompilation(3, 1, dernierRegistreEspace, commun::dernierRegistreConstante);

// Kinds a name may denote, in the order of preference.
constexpr G ordreGenres[] = {G::reel, G::complexe, G::vecteur, G::fonction,
                             G::point, G::suite, G::fonction2Variables, G::fonction3Variables};

// The position in the table doubles as the preference, a smaller rank winning. The -1 lets the
// index skip objects of a kind that no formula reads.
int rangGenre(G g) {
    for (std::size_t i = 0; i < std::size(ordreGenres); ++i)
        if (ordreGenres[i] == g) return static_cast<int>(i);
    return -1;
}

// The objects whose name has 1 to 4 characters, of the kinds a formula reads:
// only names that short can match a word. The name is the slice's first
// word: a point shown by a text of its own keeps its name. Built once per
// formula.
class IndexNoms {
public:
    // Object numbers start at 1, which leaves 0 free to mean "not found" in cherche. Entries are
    // added in rising object number, and cherche depends on that order to settle ties.
    explicit IndexNoms(const TfigureVolfig& f) {
        for (int a = 1; a <= f.nombreObjets; ++a) {
            const TobjetVolfig& o = f.objets[static_cast<std::size_t>(a)];
            const int rang = rangGenre(o.genre);
            if (rang < 0 || o.longueurNom == 0) continue;
            const commun::Chaine80 nom = nomObjet(f, static_cast<u8>(a));
            // The entry's own string holds four characters, so a longer name must be dropped here
            // and not stored cut, where it could match another word.
            if (nom.empty() || nom.size() > 4) continue;
            entrees_[static_cast<std::size_t>(nombre_++)] = {static_cast<u8>(a), static_cast<u8>(rang), nom.vue()};
        }
    }
    // The lowest-numbered object of the first kind in order named so; 0 when none.
    u8 cherche(std::string_view mot) const {
        u8 trouve = 0;
        // Starts above every rank (0 to 7), so the first match is taken. The strict comparison
        // below then keeps the earlier entry between two objects of the same kind, and gives way
        // only to a preferred kind: a point met first yields to a real of the same name.
        int rangTrouve = 99;
        for (int i = 0; i < nombre_; ++i) {
            const Entree& e = entrees_[static_cast<std::size_t>(i)];
            if (e.rang < rangTrouve && e.nom.vue() == mot) {
                trouve = e.numero;
                rangTrouve = e.rang;
            }
        }
        return trouve;
    }

private:
    struct Entree {
        u8 numero = 0;
        u8 rang = 0;
        commun::ChaineCourte<4> nom;
    };
    std::array<Entree, nombreMaxObjets> entrees_{};
    int nombre_ = 0;
};

// The message depends on which recurrent construction is open: 102 gives 566, any other value 567.
// Callers test first that a sequence is being defined.
TnumeroPhrase erreurSuite() { return suiteEnDefinition == 102 ? erreurSuiteNMoins1 : erreurSuiteNMoins2; }

// Letters are shared out with the free variables first and the objects after them. With 2
// variables and 3 objects, A and B are variables, C to E objects, and F gives -1.
int indexLettre(const TcontexteFormule& c, u8 l) {
    if (!estMajuscule(l)) return -1;
    const int i = l - 'A';
    return i < c.nombreVariables + c.nombreObjets ? i : -1;
}

// Also takes bytes that are no letter at all, such as '(' or a function code, and gives G::aucun
// for them. Scans can therefore test any character of the text without a check of their own.
G genreLettre(const TcontexteFormule& c, u8 l) {
    const int i = indexLettre(c, l);
    return i < 0 ? G::aucun : c.genreLettre[static_cast<std::size_t>(i)];
}

// The kinds whose letter must be followed by a call in parentheses; a letter of another kind
// stands alone as an operand.
bool estAppelable(G g) {
    return g == G::fonction || g == G::suite || g == G::fonction2Variables || g == G::fonction3Variables;
}

// The name of letter l for a message: a variable as written, an object by its name.
commun::Chaine80 nomDeLettre(const TfigureVolfig& f, const TcontexteFormule& c, u8 l) {
    // The letter must be one in use: the index is not checked here, and a byte outside the range
    // would read beside the tables.
    const int i = l - 'A';
    if (i < c.nombreVariables) return std::string_view(&c.lettresVariables[static_cast<std::size_t>(i)], 1);
    return nomObjet(f, c.objets[static_cast<std::size_t>(i - c.nombreVariables)]);
}

// ------------------------------------------------------------ names to letters

void remplaceNomsParLettres(const TfigureVolfig& f, TcontexteFormule& c, TnumeroPhrase& erreur) {
    c.nombreObjets = 0;
    // Holds the last register taken, not the next free one, so the first object begins exactly at
    // premierRegistreObjet.
    c.registreObjetLibre = premierRegistreObjet - 1;
    if (c.nombreVariables > nombreMaxVariablesFormule) {
        erreur = erreurSyntaxe;
        return;
    }
    // Free variables take consecutive registers in their written order, each as wide as its kind,
    // so a point variable moves the next one three registers on.
    int registre = commun::registrePremierArgument;
    for (int v = 0; v < c.nombreVariables; ++v) {
        c.registreLettre[static_cast<std::size_t>(v)] = static_cast<u8>(registre);
        c.genreLettre[static_cast<std::size_t>(v)] = c.genresVariables[static_cast<std::size_t>(v)];
        registre += tailleValeur(c.genresVariables[static_cast<std::size_t>(v)]);
    }
    const IndexNoms index(f);
    Chaine255& t = c.texte;
    std::size_t p = 0;
    while (commun::avanceAuMotSuivant(t.vue(), p)) {
        u8 objet = 0;
        std::size_t longueur = 0;
        // Longer names are tried first, so an object named "AB" is found before the points A and
        // B. Names of one character wait until the variables and i have been tried.
        for (std::size_t l = 4; l >= 2 && objet == 0; --l) {
            if (p + l > t.size()) continue;
            objet = index.cherche(t.vue().substr(p, l));
            if (objet != 0) longueur = l;
        }
        if (objet == 0) {
            bool variable = false;
            // A free variable hides an object with the same one-letter name, because the objects
            // are searched for that letter only further down.
            for (int v = 0; v < c.nombreVariables && !variable; ++v) {
                if (t[p] != c.lettresVariables[static_cast<std::size_t>(v)]) continue;
                t[p] = static_cast<char>('A' + v);
                ++p;
                variable = true;
            }
            if (variable) continue;
            // i is the imaginary unit, except in vec(i), the vector i.
            if (t[p] == 'i' && !(p >= 2 && octet(t[p - 2]) == codes::vec && t[p - 1] == '(')) {
                t[p] = static_cast<char>(codes::uniteImaginaire);
                ++p;
                continue;
            }
            objet = index.cherche(t.vue().substr(p, 1));
            longueur = 1;
        }
        if (objet == 0) {
            // The word is quoted in the message. A lone x, y or z gets a more precise error when
            // the formula has the matching capital as its first, second or third variable.
            const std::string_view mot = commun::motInconnu(t.vue(), p);
            argumentMessage1 = mot;
            erreur = erreurNomInconnu;
            if (mot == "x" && c.nombreVariables >= 1 && c.lettresVariables[0] == 'X')
                erreur = erreurOubliMajusculeX;
            else if (mot == "y" && c.nombreVariables >= 2 && c.lettresVariables[1] == 'Y')
                erreur = erreurOubliMajusculeY;
            else if (mot == "z" && c.nombreVariables >= 3 && c.lettresVariables[2] == 'Z')
                erreur = erreurOubliMajusculeZ;
            else if (suiteEnDefinition != 0 && mot.size() == 1 && mot[0] == nomSuiteEnDefinition)
                erreur = erreurSuite();
            return;
        }
        const TobjetVolfig& o = f.objets[objet];
        // The mode decides how strict the reading is: below 2, objects with this state bit are
        // accepted, and undefined objects raise no warning either.
        if (c.mode >= 2 && etatBit2(o)) {
            argumentMessage1 = nomObjet(f, objet).vue();
            erreur = erreurAccesInterdit;
            return;
        }
        // The sequence being defined may not be read under its bare name when that name finds a
        // sequence; the message then depends on the construction in progress.
        const bool nomDeLaSuite = suiteEnDefinition != 0 && longueur == 1 && t[p] == nomSuiteEnDefinition;
        if (nomDeLaSuite && o.genre == G::suite) {
            argumentMessage1 = std::string_view(&nomSuiteEnDefinition, 1);
            erreur = erreurSuite();
            return;
        }
        // Only a warning, so the compile goes on with the object. The test keeps it from replacing
        // a blocking error already in the word.
        if (c.mode >= 2 && o.indefini != 0 && !bloquant(erreur)) erreur = erreurAntecedentNonValide;
        // An object met again keeps its first letter and register: without variables, 'a*b+a'
        // becomes A*B+A, with two objects listed and not three.
        int k = 0;
        while (k < c.nombreObjets && c.objets[static_cast<std::size_t>(k)] != objet) ++k;
        if (k == c.nombreObjets) {
            const int largeur = tailleValeur(o.genre);
            // Checked before any table is written. With 3 variables and 23 objects already listed,
            // one more would need a 27th letter, past 'Z', and is refused.
            if (c.nombreVariables + c.nombreObjets + 1 > nombreMaxLettresFormule ||
                c.registreObjetLibre + largeur > dernierRegistreObjet) {
                erreur = erreurTropDeVariables;
                return;
            }
            const auto lettre = static_cast<std::size_t>(c.nombreVariables + k);
            c.objets[static_cast<std::size_t>(k)] = objet;
            // With 40 as the last register taken, a point gets 41 as its first register and the
            // last one becomes 43.
            c.registreLettre[lettre] = static_cast<u8>(c.registreObjetLibre + 1);
            c.genreLettre[lettre] = o.genre;
            c.registreObjetLibre = static_cast<u8>(c.registreObjetLibre + largeur);
            ++c.nombreObjets;
        }
        if (nomDeLaSuite) {
            // Another object bearing the sequence's name: only its call may
            // follow, and the name left in the text fails the compile later.
            const std::size_t ouvrante = p + 1;
            if (ouvrante >= t.size() || t[ouvrante] != '(') {
                erreur = erreurArgumentSansParentheses;
                return;
            }
            int profondeur = 0;
            std::size_t q = ouvrante;
            for (; q < t.size(); ++q) {
                if (t[q] == '(') ++profondeur;
                if (t[q] == ')' && --profondeur == 0) break;
            }
            if (q >= t.size()) erreur = erreurSyntaxe;
            return;
        }
        // The word gives way to a single letter, so the text never grows here. Moving past the
        // letter keeps it from being read again as a name.
        t.efface(p, longueur);
        const char lettre[1] = {static_cast<char>('A' + c.nombreVariables + k)};
        t.insere(p, {lettre, 1});
        ++p;
    }
}

// Two letters side by side that both stand for points become the vector from
// the first to the second, vec(X,Y).
void pointsEnVecteurs(const TcontexteFormule& c, Chaine255& t, TnumeroPhrase& erreur) {
    // Works on adjacent characters only, so it has to run while the spaces are still in the text:
    // 'A B' stays two points.
    for (std::size_t p = 0; p + 1 < t.size(); ++p) {
        if (genreLettre(c, octet(t[p])) != G::point || genreLettre(c, octet(t[p + 1])) != G::point) continue;
        // Two characters become six, hence the four extra that must fit before the text is
        // touched.
        if (t.size() + 4 > Chaine255::capacite) {
            erreur = erreurSyntaxe;
            return;
        }
        const char forme[6] = {static_cast<char>(codes::vec), '(', t[p], ',', t[p + 1], ')'};
        t.efface(p, 2);
        t.insere(p, {forme, 6});
        // Together with the loop's own step this passes the six characters just written. In 'ABC'
        // the first two letters form the vector and C is left alone.
        p += 5;
    }
}

// Whether the letter at i stands inside the parentheses of a vec(...).
bool dansVec(std::string_view t, std::size_t i) {
    // Walks back from i, skipping groups already closed, to the first parenthesis still open. Only
    // that innermost one counts: in vec((u)) the letter is not directly inside vec, and the result
    // is false.
    int profondeur = 0;
    for (std::size_t j = i; j-- > 0;) {
        if (t[j] == ')') ++profondeur;
        if (t[j] == '(') {
            if (profondeur == 0) return j >= 1 && octet(t[j - 1]) == codes::vec;
            --profondeur;
        }
    }
    return false;
}

// The order matters: the balance is checked first because the later scans count depth, and vector
// names are checked before the two-point form gets its own code, which dansVec would not
// recognise.
void pretraiteFormule(const TfigureVolfig& f, TcontexteFormule& c, TnumeroPhrase& erreur) {
    Chaine255& t = c.texte;
    if (!commun::parenthesesEquilibrees(t.vue())) {
        erreur = erreurParentheses;
        return;
    }
    // A product follows only a real or complex letter: not a point, a vector
    // or a function, whose name is followed by its own things.
    std::array<bool, 26> facteurs{};
    for (u8 l = 'A'; l <= 'Z'; ++l) {
        const G g = genreLettre(c, l);
        facteurs[static_cast<std::size_t>(l - 'A')] = g == G::reel || g == G::complexe;
    }
    commun::insereProduitsImplicites(t, facteurs, erreur);
    if (bloquant(erreur)) return;
    // A vector's letter may appear only inside vec(...). The message quotes the object's real
    // name, since the letter means nothing to the user.
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (genreLettre(c, octet(t[i])) != G::vecteur || dansVec(t.vue(), i)) continue;
        argumentMessage1 = nomDeLettre(f, c, octet(t[i])).vue();
        erreur = erreurEcrireVec;
        return;
    }
    // The shortest two-point form, the vec code then (A,B), has 6 characters with its comma at
    // offset 3. The separate code lets analyseNoeud expect two arguments there and a single one in
    // vec(u).
    if (t.size() >= 6) {
        for (std::size_t i = 0; i + 4 < t.size(); ++i)
            if (octet(t[i]) == codes::vec && t[i + 3] == ',') t[i] = static_cast<char>(codes::vecDeuxPoints);
    }
}

// ------------------------------------------------------------ node analysis

enum class Tnoeud : u8 { malforme, virgule, operation, unaire, fonction1, fonction2, fonction3, parenthese, nom, nombre };

// What analyseNoeud found at the top of a piece. The defaults describe a syntax error, so each
// early return that sets nothing refuses the piece.
struct Tanalyse {
    Tnoeud noeud = Tnoeud::malforme;
    u8 symbole = 0;          // operator, function code or letter; '(' for parentheses
    std::size_t position = 0;
    double valeur = 0;
    TnumeroPhrase erreur = erreurSyntaxe;  // of a malformed node
};

// Classes of operators, lowest precedence first.
int classeOperateur(u8 ch) {
    // A piece is cut at its lowest class, so the operator that binds least is the root: 'a<b et
    // b<c' divides at "et" and then at each comparison. The postfix signs give -1, being handled
    // after all of these.
    switch (ch) {
        case ',': return 0;
        case codes::et:
        case codes::ou: return 1;
        case codes::non: return 2;
        case codes::inferieur:
        case codes::egal:
        case codes::superieur:
        case codes::different:
        case codes::superieurOuEgal:
        case codes::inferieurOuEgal: return 3;
        case codes::plus:
        case codes::moins: return 4;
        case paragraphe: return 5;
        case codes::fois:
        case codes::divise: return 6;
        case codes::produitScalaire: return 7;
        case codes::puissance: return 8;
        default: return -1;
    }
}

bool deuxArgumentsCode(u8 code) {
    return code == codes::min || code == codes::max || code == codes::anp || code == codes::cnp ||
           code == codes::dist || code == codes::vecDeuxPoints;
}

// A call without its '(' is 564; one whose parentheses are otherwise
// misplaced or empty is a syntax error.
TnumeroPhrase formeAppel(std::string_view t) {
    if (t.size() < 2 || t[1] != '(') return erreurArgumentSansParentheses;
    return commun::estFormeAppel(t) ? 0 : erreurSyntaxe;
}

// Finds the root of a piece in one pass, noting the last operator of each class outside
// parentheses, then taking the lowest class present. Only a piece without such an operator is
// tried as a postfix, a call, a parenthesis, a name and a number, in that order.
Tanalyse analyseNoeud(const TcontexteFormule& c, std::string_view t) {
    Tanalyse a;
    const std::size_t n = t.size();
    if (n == 0) return a;
    std::array<std::size_t, 9> dernier;
    dernier.fill(std::string_view::npos);
    int profondeur = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const u8 ch = octet(t[i]);
        if (ch == '(') ++profondeur;
        else if (ch == ')') --profondeur;
        else if (profondeur == 0) {
            const int k = classeOperateur(ch);
            // Keeping the last occurrence makes operators of one class group from the left: 9-4-2
            // is cut at the second minus, (9-4)-2 = 3, and 2^3^2 gives (2^3)^2 = 64.
            if (k >= 0) dernier[static_cast<std::size_t>(k)] = i;
        }
    }
    for (std::size_t k = 0; k < dernier.size(); ++k) {
        const std::size_t p = dernier[k];
        if (p == std::string_view::npos) continue;
        a.position = p;
        a.symbole = octet(t[p]);
        if (p + 1 == n) return a;  // an operator at the end
        // Commas between arguments are inside parentheses and not seen at this depth. One found
        // here stands outside any call, and sous refuses it with an error of its own.
        if (k == 0) {
            a.noeud = Tnoeud::virgule;
            a.erreur = 0;
            return a;
        }
        if (k == 2) {
            // "non" takes what follows it; anywhere but first it has no operand.
            if (p == 0) {
                a.noeud = Tnoeud::unaire;
                a.erreur = 0;
            }
            return a;
        }
        // A sign is unary only if it comes first and no other plus or minus follows at this depth:
        // '-a+b' is (-a)+b and '-a*b' is -(a*b). Another operator in first place leaves an empty
        // left piece, refused when sous reads it.
        a.noeud = (k == 4 && p == 0) ? Tnoeud::unaire : Tnoeud::operation;
        a.erreur = 0;
        return a;
    }
    const u8 premier = octet(t[0]), fin = octet(t[n - 1]);
    // Tested after the operators and before the calls: 2^3! is 2^(3!) = 64, and in sin(x)! the
    // factorial applies to the whole call.
    if (fin == codes::factorielle || fin == codes::carre) {
        if (n >= 2) {
            a.noeud = Tnoeud::unaire;
            a.symbole = fin;
            a.position = n - 1;
            a.erreur = 0;
        }
        return a;
    }
    if (commun::estCodeFonction(premier)) {
        a.noeud = deuxArgumentsCode(premier) ? Tnoeud::fonction2 : Tnoeud::fonction1;
        a.symbole = premier;
        a.erreur = formeAppel(t);
        if (a.erreur != 0) a.noeud = Tnoeud::malforme;
        return a;
    }
    if (premier == '(') {
        // The ')' at the end must close the first '(', around something.
        int profondeurP = 0;
        std::size_t ferme = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (t[i] == '(') ++profondeurP;
            if (t[i] == ')' && --profondeurP == 0) {
                ferme = i;
                break;
            }
        }
        // '()' is too short. In '(a)(b)' the first parenthesis closes at index 2 and not at 5, so
        // the piece is not one group.
        if (n >= 3 && ferme == n - 1) {
            a.noeud = Tnoeud::parenthese;
            a.symbole = '(';
            a.erreur = 0;
        }
        return a;
    }
    if (estMajuscule(premier)) {
        const G g = genreLettre(c, premier);
        a.symbole = premier;
        if (estAppelable(g)) {
            a.noeud = g == G::fonction2Variables ? Tnoeud::fonction2
                      : g == G::fonction3Variables ? Tnoeud::fonction3
                                                     : Tnoeud::fonction1;
            a.erreur = formeAppel(t);
            if (a.erreur != 0) a.noeud = Tnoeud::malforme;
            return a;
        }
        // A letter that is not callable must be the whole piece. Requiring a known kind also
        // guarantees that sous finds a valid index for it.
        if (n == 1 && g != G::aucun) {
            a.noeud = Tnoeud::nom;
            a.erreur = 0;
        }
        return a;
    }
    if (premier == codes::pi || premier == codes::uniteImaginaire) {
        if (n == 1) {
            a.noeud = premier == codes::pi ? Tnoeud::nombre : Tnoeud::nom;
            // Pi is compiled as a constant like any number, but the capital 'N' keeps it distinct
            // from a number written in digits, marked 'n'.
            a.symbole = premier == codes::pi ? 'N' : premier;
            a.valeur = std::numbers::pi;
            a.erreur = 0;
        }
        return a;
    }
    if (commun::lisNombreFormule(t, a.valeur)) {
        a.noeud = Tnoeud::nombre;
        a.symbole = 'n';
        a.erreur = 0;
    }
    return a;
}

// ------------------------------------------------------------ recursive compilation

using TsousExpression = commun::TnoeudFormule;

// The space's nodes: "§" is the cross product, x^-1 the machine's inverse,
// and a user function's call takes reals and gives a real.
constexpr commun::TdescriptionNoeuds noeudsEspace = {erreurEquationPlan, true, true};

// Compiles one formula by recursion: sous analyses a piece and hands it to the method for its
// node, which compiles the operands through sous before asking noeuds_ to combine them. One object
// serves one formula, as the list and the registers build up from its construction on.
class Compilateur {
public:
    Compilateur(TcontexteFormule& c, TnumeroPhrase& erreur)
        : c_(c), erreur_(erreur), liste_(formatEspace, c.constantes) {
        // Drops the constants an earlier compile left in the same context, which would otherwise
        // count against the limit and upset the test for a constant formula.
        c_.constantes = {};
        noeuds_.commenceFormule({4, 5, 6}, c.nombreVariables);
    }

    void compile(std::string_view t, TsousExpression& r) { sous(t, r); }
    commun::TlisteInstructions& liste() { return liste_; }

private:
    // Overwrites whatever the word held, including the warning 421, so the blocking error is the
    // one reported.
    bool echec(TnumeroPhrase n) {
        erreur_ = n;
        return false;
    }
    void sous(std::string_view t, TsousExpression& r);
    void operation(std::string_view t, std::size_t p, u8 op, TsousExpression& r);
    void unaire(std::string_view t, u8 symbole, TsousExpression& r);
    void fonction1(std::string_view t, u8 code, TsousExpression& r);
    void fonction2(std::string_view t, u8 code, TsousExpression& r);
    void fonction3(std::string_view t, u8 lettre, TsousExpression& r);
    // Cutting the text into arguments is left to the common code, which calls back into sous so
    // that each argument follows the same grammar as a whole formula.
    bool arguments(std::string_view t, std::size_t nombre, std::array<TsousExpression, 3>& a) {
        return noeuds_.compileArguments(t, nombre, a,
                                        [this](std::string_view texte, TsousExpression& n) { sous(texte, n); });
    }

    TcontexteFormule& c_;
    TnumeroPhrase& erreur_;
    commun::TlisteInstructions liste_;
    // Initialised from the members above, so it must stay declared after them: C++ initialises
    // members in the order of declaration.
    commun::TconstructeurNoeuds noeuds_{noeudsEspace, liste_, c_.constantes, controleLinearite, erreur_};
};

// Gives in r the register holding the value, its kind and the symbol of its root. On failure only
// the error word is meaningful, which is why callers test it before using r.
void Compilateur::sous(std::string_view t, TsousExpression& r) {
    // A longer piece would be compiled from its first 80 characters, which is
    // another formula: it is refused.
    if (t.size() > longueurMaxMorceau) {
        echec(erreurSyntaxe);
        return;
    }
    const Tanalyse a = analyseNoeud(c_, t);
    if (a.noeud == Tnoeud::malforme) {
        echec(a.erreur);
        return;
    }
    r.classe = a.symbole;
    r.registreDroit = 0;
    switch (a.noeud) {
        case Tnoeud::malforme: return;
        case Tnoeud::virgule: echec(erreurVirgule); return;
        case Tnoeud::nom: {
            if (a.symbole == codes::uniteImaginaire) {
                r.registre = commun::registreUniteImaginaire;
                r.genre = G::complexe;
                return;
            }
            // Names cost no instruction: the register chosen when the letter was given out is
            // simply passed on.
            const int i = indexLettre(c_, a.symbole);
            r.registre = c_.registreLettre[static_cast<std::size_t>(i)];
            r.genre = c_.genreLettre[static_cast<std::size_t>(i)];
            return;
        }
        case Tnoeud::nombre:
            r.registre = liste_.ajouteConstante(a.valeur, erreur_);
            r.genre = G::reel;
            return;
        case Tnoeud::parenthese:
            sous(t.substr(1, t.size() - 2), r);
            // The group keeps the register and kind of its content but hides the operator inside:
            // '(a+b)' is reported as '(' and not as a sum.
            r.classe = '(';
            r.registreDroit = 0;
            return;
        case Tnoeud::operation: operation(t, a.position, a.symbole, r); return;
        case Tnoeud::unaire: unaire(t, a.symbole, r); return;
        case Tnoeud::fonction1: fonction1(t, a.symbole, r); return;
        case Tnoeud::fonction2: fonction2(t, a.symbole, r); return;
        case Tnoeud::fonction3: fonction3(t, a.symbole, r); return;
    }
}

void Compilateur::operation(std::string_view t, std::size_t p, u8 op, TsousExpression& r) {
    TsousExpression g, d;
    sous(t.substr(0, p), g);
    // Stopping here keeps the left side's error from being replaced by one from the right, and no
    // instruction is built on an operand that was never computed.
    if (bloquant(erreur_)) return;
    sous(t.substr(p + 1), d);
    if (bloquant(erreur_)) return;
    noeuds_.operation(g, d, op, r);
}

void Compilateur::unaire(std::string_view t, u8 symbole, TsousExpression& r) {
    const bool postfixe = symbole == codes::factorielle || symbole == codes::carre;
    TsousExpression a;
    // A postfix sign is dropped from the end and a prefix one from the front: "3!" and "-3" both
    // leave "3".
    sous(postfixe ? t.substr(0, t.size() - 1) : t.substr(1), a);
    if (bloquant(erreur_)) return;
    noeuds_.unaire(a, symbole, r);
}

void Compilateur::fonction1(std::string_view t, u8 code, TsousExpression& r) {
    const std::string_view argument = commun::interieurAppel(t);
    // vec(u): one vector name, refused before anything in it is read.
    if (code == codes::vec && (argument.size() != 1 || genreLettre(c_, octet(argument[0])) != G::vecteur)) {
        echec(erreurVecteurMalEcrit);
        return;
    }
    std::array<TsousExpression, 3> a;
    if (arguments(t, 1, a)) noeuds_.fonction(a[0], code, argument.size() == 1, r);
}

void Compilateur::fonction2(std::string_view t, u8 code, TsousExpression& r) {
    std::array<TsousExpression, 3> a;
    // The code is either a function byte such as min or the letter of a two-variable function;
    // both kinds take this path.
    if (arguments(t, 2, a)) noeuds_.fonction(a[0], a[1], code, r);
}

void Compilateur::fonction3(std::string_view t, u8 lettre, TsousExpression& r) {
    std::array<TsousExpression, 3> a;
    if (arguments(t, 3, a)) noeuds_.fonction(a[0], a[1], a[2], lettre, r);
}

// The operations the machine divides by the unit of length (register 0):
// norm, square of a vector, dot product, distance, cross product.
bool mesureLongueurs(const commun::TlisteInstructions& liste) {
    for (int i = 0; i < liste.nombre(); ++i) {
        switch (liste[i].opcode) {
            case 111: case 112: case 113: case 116: case 134: return true;
            default: break;
        }
    }
    return false;
}

// The copy must be a separate string, since the context's text is cleared before it is read.
void metLettresVariablesDevant(TcontexteFormule& c, Chaine255& copie) {
    c.texte.clear();
    for (int v = 0; v < c.nombreVariables; ++v) c.texte.ajoute(c.lettresVariables[static_cast<std::size_t>(v)]);
    c.texte.ajoute(copie.vue());
}

}  // namespace

void enleveEspaces(Chaine255& t) {
    // Compacts in place: j never passes i, so no character is overwritten before it has been read.
    // "2 * a" goes from 5 characters to 3.
    std::size_t j = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] != ' ') t[j++] = t[i];
    t.tronque(j);
}

void compileProgramme(const TfigureVolfig&, TcontexteFormule& c, TnumeroPhrase& erreur) {
    // Reset before anything can fail, so a formula refused during compilation leaves a length of 0
    // and not the program of an earlier one.
    c.constante = false;
    c.longueurProgramme = 0;
    c.utiliseLongueur = false;
    Compilateur compilateur(c, erreur);
    TsousExpression racine;
    compilateur.compile(c.texte.vue(), racine);
    if (bloquant(erreur)) return;
    // Looked at before the folding: a length between constant points is
    // still a length, and the object's unit still scales it.
    c.utiliseLongueur = mesureLongueurs(compilateur.liste());
    c.operateurPrincipal = racine.classe;
    if (controleTypeFormule && racine.genre != c.typeAttendu) {
        // Only these three expected kinds are enforced. Any other mismatch passes, and the kind
        // found then replaces the expected one below, so a context used again must have its
        // expected kind set again.
        if (c.typeAttendu == G::reel) erreur = erreurPasNumerique;
        else if (c.typeAttendu == G::vecteur) erreur = erreurPasVectorielle;
        else if (c.typeAttendu == G::relation) erreur = erreurPasRelation;
        if (bloquant(erreur)) return;
    }
    c.typeAttendu = racine.genre;
    commun::TlisteInstructions& liste = compilateur.liste();
    liste.optimise(racine.registre, erreur);
    if (bloquant(erreur)) return;
    // Comes after the folding, which is what can empty the list: '2*3+1' shrinks to the single
    // constant 7, needing no program bytes. The second condition sets apart a lone name such as
    // 'a', which has no instructions either.
    if (liste.nombre() == 0 && c.constantes.dernierRegistre == commun::premierRegistreConstante) {
        c.constante = true;
        return;
    }
    commun::TenteteProgramme entete;
    entete.genreResultat = racine.genre;
    entete.nombreObjets = c.nombreObjets;
    entete.nombreVariables = c.nombreVariables;
    // Objects are listed in the order of their letters, which is also the order in which their
    // registers were given out.
    for (int k = 0; k < c.nombreObjets; ++k) entete.objets[static_cast<std::size_t>(k)] = c.objets[static_cast<std::size_t>(k)];
    for (int v = 0; v < c.nombreVariables; ++v)
        entete.genresVariables[static_cast<std::size_t>(v)] = c.genresVariables[static_cast<std::size_t>(v)];
    const std::size_t n = liste.ecrit(entete, racine.registre, c.programme, erreur);
    // The length fits in a byte because a program is limited to 200 bytes.
    c.longueurProgramme = static_cast<u8>(n);
}

void compileAvecCopie(const TfigureVolfig& f, TcontexteFormule& c, bool apresReecritures, Chaine255& copie,
                      TnumeroPhrase& erreur) {
    if (bloquant(erreur)) return;
    // The whole formula is the default quotation; a stage that can point at a word or an object
    // replaces it with that name.
    argumentMessage1 = c.texte;
    c.constante = false;
    c.longueurProgramme = 0;
    // The whole text is coded: the pieces compiled are then held to 80
    // characters each, and a longer one is refused instead of cut.
    commun::codeNomsCalcul(c.texte, Chaine255::capacite, Chaine255::capacite);
    // Function words must be coded by now, or the letters of "sin" would be looked up as names.
    remplaceNomsParLettres(f, c, erreur);
    if (bloquant(erreur)) return;
    // Whichever moment is chosen, the copy is taken before the spaces go and the implicit products
    // are added, so it stays close to what was typed.
    if (!apresReecritures) copie = c.texte;
    commun::carreEnPuissance(c.texte);
    pointsEnVecteurs(c, c.texte, erreur);
    if (bloquant(erreur)) return;
    if (apresReecritures) copie = c.texte;
    // Has to wait until points have been paired: removed earlier, the space in 'A B' would no
    // longer keep the two from becoming a vector.
    enleveEspaces(c.texte);
    pretraiteFormule(f, c, erreur);
    if (bloquant(erreur)) return;
    compileProgramme(f, c, erreur);
}

// Letters back to names: the free variables as written ('_' after a
// sequence), the objects by their names ('_' after a sequence), i as "i";
// cut at the capacity.
Chaine255 lettresEnNoms(const TfigureVolfig& f, const TcontexteFormule& c, std::string_view lettres) {
    // Grows freely, since one letter can turn into a long name; the cut happens once, at the end.
    std::string s;
    for (const char ch : lettres) {
        const u8 l = octet(ch);
        const int i = indexLettre(c, l);
        // Must precede the test on i: the imaginary unit is not a capital letter, so its index is
        // -1 and its raw code would be copied as it is.
        if (l == codes::uniteImaginaire) {
            s += 'i';
        } else if (i < 0) {
            s += ch;
        } else {
            s += nomDeLettre(f, c, l).vue();
            if (c.genreLettre[static_cast<std::size_t>(i)] == G::suite) s += '_';
        }
    }
    return Chaine255(s);
}

void compileExpressionObjet(const TfigureVolfig& f, TcontexteFormule& c, bool apresReecritures,
                            TnumeroPhrase& erreur) {
    Chaine255 copie;
    compileAvecCopie(f, c, apresReecritures, copie, erreur);
    // After a blocking error the context's text stays as the failing stage left it, partly coded,
    // so a caller that needs the original must keep its own.
    if (bloquant(erreur)) return;
    commun::decodeNomsCalcul(copie);
    // With the variable x and the object a, 'x+a' was lettered as A+B, and the context's text ends
    // up as 'xA+B'.
    metLettresVariablesDevant(c, copie);
}

}  // namespace volfig
