/*
 * Compiles formulas given as text and turns them into a math text, the compiled equation of a
 * plane, a real or complex value, or a text whose val(...) parts are replaced. To get a value, the
 * text is compiled into a TcontexteFormule, its constants and the current values of its objects
 * are loaded into registers, the program is run and the result register is read; constants and
 * lone objects take a shortcut. Some compilations change the shared switches controleTypeFormule
 * and controleLinearite, which must be put back before any return. Errors travel through `erreur`,
 * and the main entry points do nothing when it is already blocking.
 */
#include "volfig/langage/VXservicesFormules.h"

#include <algorithm>
#include <cmath>

#include "commun/CodesCalcul.h"
#include "commun/Machine.h"
#include "commun/baseProc.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

namespace codes = commun::codes;
using G = TgenreObjet;
using u8 = std::uint8_t;

// Also used for a text that would outgrow its limit, not only for one that is badly written.
constexpr TnumeroPhrase erreurSyntaxe = 547;
constexpr TnumeroPhrase erreurCalculImpossible = 550;
constexpr TnumeroPhrase erreurPasNumerique = 555;
constexpr TnumeroPhrase erreurEquationPlan = 669;

bool bloquant(TnumeroPhrase e) { return erreurBloquante(e); }
// A plain char may be signed, and byte 255 would then compare as -1; the cast makes the test
// against 255 work.
u8 octet(char c) { return static_cast<u8>(c); }

}  // namespace

// Rewrites a definition in place as a math text between two backslashes, with the scalar names
// after ";s:" and the function names after ";f:". For "xy;x+y" the head declares x and y, and the
// result ends with ";s:x,y" and a backslash. On an error `texte` keeps its content.
void texteMathDefinition(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax, TnumeroPhrase& erreur) {
    if (bloquant(erreur)) return;
    TcontexteFormule c;
    c.mode = modeDialogue;
    std::string_view formule = texte.vue();
    const std::size_t pointVirgule = formule.find(';');
    if (formule.size() >= 2 && formule[0] == ';') {
        // ";u;...": the sequence u and its index n.
        c.nombreVariables = 2;
        c.lettresVariables = {formule[1], 'n', 0};
        c.genresVariables = {G::suite, G::reel, G::aucun};
        // The search starts after the first ';', so ";u;u+n" leaves "u+n". Without a second ';'
        // the formula left is empty.
        const std::size_t fin = formule.find(';', 1);
        formule.remove_prefix(fin == std::string_view::npos ? formule.size() : fin + 1);
    } else if (pointVirgule != std::string_view::npos) {
        // Each character before the ';' is a variable of its own. Those beyond
        // nombreMaxVariablesFormule are not declared, yet the whole head is removed below.
        for (const char l : formule.substr(0, std::min<std::size_t>(pointVirgule, nombreMaxVariablesFormule))) {
            const auto v = static_cast<std::size_t>(c.nombreVariables++);
            c.lettresVariables[v] = l;
            c.genresVariables[v] = G::reel;
        }
        formule.remove_prefix(pointVirgule + 1);
    }
    c.texte = formule;
    Chaine255 copie;
    // The switch is shared, so its value is saved and put back right after the compilation, before
    // the error test can return.
    const bool controle = controleTypeFormule;
    controleTypeFormule = false;
    compileAvecCopie(f, c, true, copie, erreur);
    controleTypeFormule = controle;
    if (bloquant(erreur)) return;
    // The compiled copy uses letters; they are turned back into names first, and the two rewriting
    // steps then work in place on that result.
    Chaine255 noms = lettresEnNoms(f, c, copie.vue());
    commun::decodeNomsCalcul(noms);
    commun::parentheseBaseIndicee(noms);
    std::string scalaires, fonctions;
    const auto liste = [](std::string& l, std::string_view nom) {
        l += l.empty() ? "" : ",";
        l += nom;
    };
    for (int v = 0; v < c.nombreVariables; ++v)
        liste(scalaires, std::string_view(&c.lettresVariables[static_cast<std::size_t>(v)], 1));
    for (int k = 0; k < c.nombreObjets; ++k) {
        // Letters are numbered with the variables first and the objects after them: with 2
        // variables, the first object has index 2. prepareProgrammeTexte relies on the same
        // layout.
        const G g = c.genreLettre[static_cast<std::size_t>(c.nombreVariables + k)];
        const commun::Chaine80 nom = nomObjet(f, c.objets[static_cast<std::size_t>(k)]);
        // Objects of other genres, a point for instance, enter neither list.
        if (g == G::reel || g == G::suite) liste(scalaires, nom.vue());
        if (g == G::fonction || g == G::fonction2Variables || g == G::fonction3Variables) liste(fonctions, nom.vue());
    }
    std::string math = "\\" + noms.texte();
    if (!scalaires.empty()) math += ";s:" + scalaires;
    if (!fonctions.empty()) math += ";f:" + fonctions;
    math += "\\";
    if (math.size() > std::min(longueurMax, Chaine255::capacite)) {
        // The text is left as it was: a math text cut short would not read.
        erreur = erreurSyntaxe;
        return;
    }
    texte = math;
}

namespace {

// The order X, Y, Z matters: compileEquationEnPoint takes the letters A, B and C of the coded text
// for these three variables.
void declareXYZ(TcontexteFormule& c, std::uint8_t mode, G attendu) {
    c.mode = mode;
    c.typeAttendu = attendu;
    c.nombreVariables = 3;
    c.lettresVariables = {'X', 'Y', 'Z'};
    c.genresVariables = {G::reel, G::reel, G::reel};
}

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// The four points of the first-degree function: its letter text with X, Y,
// Z given the values of the point.
void compileEquationEnPoint(const TfigureVolfig& f, const TcontexteFormule& modele, int point,
                            TcontexteFormule& c, TnumeroPhrase& erreur) {
    // Copies the whole context, with its variables and objects, and then replaces only the text.
    // For "2*A+B-3", point 0 gives "2*(1)+(0)-3", which is -1, and point 3, which matches no
    // letter, gives the value at the origin, -3; the difference, 2, is the coefficient of X.
    c = modele;
    std::string texte;
    for (const char ch : modele.texte.vue()) {
        if (ch < 'A' || ch > 'C') {
            texte += ch;
            continue;
        }
        // The parentheses keep the digit apart from its neighbours. Each letter grows from one
        // character to three, hence the length check below.
        texte += ch - 'A' == point ? "(1)" : "(0)";
    }
    if (texte.size() > Chaine255::capacite) {
        erreur = erreurSyntaxe;
        return;
    }
    c.texte = texte;
    compileProgramme(f, c, erreur);
}

}  // namespace

// Compiles the equation twice: as a relation into formules[0], to check that it is an equality,
// then as left side minus right side, which must be a first-degree real function. That function is
// compiled at (1,0,0), (0,1,0), (0,0,1) and the origin into formules[1] to formules[4], enough to
// recover its coefficients.
void compileEquationPlan(const TfigureVolfig& f, std::string_view definition, std::uint8_t mode,
                         TequationPlanCompilee& e, TnumeroPhrase& erreur, TdialogueCommande* dialogue) {
    if (bloquant(erreur)) return;
    // Only the part before the first ';' counts; without one, substr takes the whole definition.
    const std::string_view equation = sansBlancs(definition.substr(0, definition.find(';')));
    const bool controle = controleTypeFormule;
    controleTypeFormule = false;
    TcontexteFormule& relation = e.formules[0];
    declareXYZ(relation, mode, G::relation);
    relation.texte = equation;
    compileExpressionObjet(f, relation, false, erreur);
    controleTypeFormule = controle;
    if (bloquant(erreur)) return;
    // A text that compiles but is not an equality, such as an inequality, is refused with 617,
    // quoting the equation.
    if (relation.typeAttendu != G::relation || relation.operateurPrincipal != codes::egal) {
        argumentMessage1 = equation;
        erreur = 617;
        return;
    }
    // The top-level '=' of the text: its '<=', '>=' and '<>' are coded apart.
    int profondeur = 0;
    std::size_t egal = std::string_view::npos;
    for (std::size_t i = 0; i < equation.size(); ++i) {
        if (equation[i] == '(') ++profondeur;
        if (equation[i] == ')') --profondeur;
        const bool double_ = (i > 0 && (equation[i - 1] == '<' || equation[i - 1] == '>'));
        if (equation[i] == '=' && profondeur == 0 && !double_) egal = i;
    }
    const std::string_view gauche = sansBlancs(equation.substr(0, egal));
    const std::string_view droite = sansBlancs(equation.substr(egal + 1));
    std::string fonction(gauche);
    // "Z=X+1" becomes "Z-(X+1)": without the parentheses the 1 would be added instead of
    // subtracted. A right side written "0" is dropped.
    if (droite != "0") fonction += "-(" + std::string(droite) + ")";
    if (fonction.size() > Chaine255::capacite) {
        erreur = erreurSyntaxe;
        return;
    }
    TcontexteFormule lineaire;
    declareXYZ(lineaire, mode, G::reel);
    lineaire.texte = fonction;
    Chaine255 copie;
    controleTypeFormule = false;
    // On for this compilation only. Both switches are reset before the error is looked at, so a
    // refused function does not affect later formulas.
    controleLinearite = true;
    compileAvecCopie(f, lineaire, false, copie, erreur);
    controleTypeFormule = controle;
    controleLinearite = false;
    if (!bloquant(erreur) && lineaire.typeAttendu != G::reel) erreur = erreurEquationPlan;
    // Stops at the first blocking error, which leaves the entries for the remaining points
    // untouched.
    for (int point = 0; point < 4 && !bloquant(erreur); ++point) {
        TcontexteFormule& c = e.formules[static_cast<std::size_t>(point + 1)];
        compileEquationEnPoint(f, lineaire, point, c, erreur);
        e.valeursConstantes[static_cast<std::size_t>(point)] = c.constante;
        // valeurs is filled only for a constant formula; for the others valeursConstantes is false
        // and the formula has to be run to get its value.
        if (c.constante) e.valeurs[static_cast<std::size_t>(point)] = c.constantes.valeur(commun::premierRegistreConstante);
    }
    // A caller without a dialogue passes null, and no argument line is tracked.
    if (dialogue == nullptr) return;
    if (bloquant(erreur)) dialogue->ligneEnFaute = dialogue->ligneArgumentCourante;
    else ++dialogue->ligneArgumentCourante;
}

// Compiles a text with an optional head of one-letter real variables, as in "xy;x+y". `attendu` is
// the genre asked for; after the compilation typeAttendu holds the genre found, which callers may
// need to check.
std::unique_ptr<TcontexteFormule> compileTexteExpression(const TfigureVolfig& f, std::string_view texte,
                                                         std::uint8_t mode, TnumeroPhrase& erreur,
                                                         TgenreObjet attendu) {
    auto c = std::make_unique<TcontexteFormule>();
    c->mode = mode;
    c->typeAttendu = attendu;
    const std::size_t pointVirgule = texte.find(';');
    if (pointVirgule != std::string_view::npos) {
        const std::string_view tete = texte.substr(0, std::min<std::size_t>(pointVirgule, nombreMaxVariablesFormule));
        for (const char l : tete) {
            const auto v = static_cast<std::size_t>(c->nombreVariables++);
            c->lettresVariables[v] = l;
            c->genresVariables[v] = G::reel;
        }
        texte.remove_prefix(pointVirgule + 1);
    }
    c->texte = texte;
    if (texte.size() > Chaine255::capacite) erreur = erreurSyntaxe;
    compileExpressionObjet(f, *c, false, erreur);
    // Any nonzero code gives null here, even one that is not blocking, so a context that is
    // returned comes with no error.
    if (erreur != 0) return nullptr;
    return c;
}

// Builds a program ready to run, or returns null when the compiled code cannot be loaded. It keeps
// a pointer to the figure, which must outlive it. The object values are those of this moment: a
// later change in the figure calls for a new preparation.
std::unique_ptr<TprogrammeEspace> prepareProgrammeTexte(const TfigureVolfig& f, const TcontexteFormule& c) {
    auto p = std::make_unique<TprogrammeEspace>();
    p->figure = &f;
    if (!chargeProgrammeEspace(p->calcul, c.programme.data(), c.longueurProgramme)) return nullptr;
    auto& r = p->calcul.registres;
    for (int k = commun::premierRegistreConstante; k <= c.constantes.dernierRegistre; ++k)
        r[static_cast<std::size_t>(k)] = c.constantes.valeur(static_cast<u8>(k));
    for (int k = 0; k < c.nombreObjets; ++k) {
        const u8 a = c.objets[static_cast<std::size_t>(k)];
        const auto lettre = static_cast<std::size_t>(c.nombreVariables + k);
        // An object takes as many consecutive registers as its genre has components, starting at
        // registreLettre; valeur counts components from 1, hence j + 1.
        const int largeur = tailleValeur(c.genreLettre[lettre]);
        for (int j = 0; j < largeur; ++j)
            r[static_cast<std::size_t>(c.registreLettre[lettre] + j)] = valeur(f, a, j + 1);
        // An undefined object is only flagged and the program is still returned: callers must test
        // entreeNonCalculable before running it.
        if (f.objets[a].indefini != 0) p->entreeNonCalculable = 1;
    }
    r[commun::registreUnite] = 1.0;
    commun::initialiseRegistres(p->calcul);
    return p;
}

namespace {

// Where a run leaves the value: register 1, or for a formula without
// instruction that is a free variable or i, the register it names.
int registreValeur(const TcontexteFormule& c) {
    if (c.longueurProgramme == commun::longueurProgrammeSansInstruction && c.nombreObjets == 0)
        return std::min(c.programme[3] + 3, commun::dernierRegistre - 1);
    return commun::registreResultat;
}

}  // namespace

void valeurComplexeTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                         double& reel, double& imaginaire) {
    // Both results are cleared first, so any failure leaves 0 and a real value leaves the
    // imaginary part at 0.
    reel = 0;
    imaginaire = 0;
    if (bloquant(erreur)) return;
    // Spaces are removed in place, so the work is done on a copy and the caller's text is not
    // touched.
    Chaine255 sansEspaces(texte);
    enleveEspaces(sansEspaces);
    std::unique_ptr<TcontexteFormule> c = compileTexteExpression(f, sansEspaces.vue(), mode, erreur, G::complexe);
    if (c == nullptr) return;
    // A point or a vector has no value to show: its x alone would pass for it.
    if (tailleValeur(c->typeAttendu) == 3) {
        erreur = erreurPasNumerique;
        return;
    }
    const bool complexe = c->typeAttendu == G::complexe;
    if (c->constante) {
        reel = c->constantes.valeur(commun::premierRegistreConstante);
        return;
    }
    // The formula is just the name of one object: its value is read from the figure without
    // preparing a program.
    if (c->longueurProgramme == commun::longueurProgrammeSansInstruction && c->nombreObjets == 1) {
        const u8 a = c->objets[0];
        if (f.objets[a].indefini != 0) {
            erreur = erreurCalculImpossible;
            return;
        }
        reel = valeur(f, a, 1);
        if (complexe) imaginaire = valeur(f, a, 2);
        return;
    }
    std::unique_ptr<TprogrammeEspace> p = prepareProgrammeTexte(f, *c);
    // One variable gathers three failures: a program that did not load, an undefined object and a
    // fault during the run. The program is run only when the first two are absent.
    u8 faute = p == nullptr ? 1 : p->entreeNonCalculable;
    if (faute == 0) executeProgramme(*p, faute);
    if (faute != 0) {
        erreur = erreurCalculImpossible;
        return;
    }
    const int resultat = registreValeur(*c);
    reel = p->calcul.registres[static_cast<std::size_t>(resultat)];
    if (complexe) imaginaire = p->calcul.registres[static_cast<std::size_t>(resultat + 1)];
}

// Follows the same path as valeurComplexeTexte but asks for a real and returns register content
// directly. It returns 0 on failure, which is also a possible value, so the caller must test
// `erreur`.
double valeurExpressionTexte(const TfigureVolfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur) {
    if (bloquant(erreur)) return 0;
    Chaine255 sansEspaces(texte);
    enleveEspaces(sansEspaces);
    std::unique_ptr<TcontexteFormule> c = compileTexteExpression(f, sansEspaces.vue(), mode, erreur, G::reel);
    if (c == nullptr) return 0;
    if (c->constante) return c->constantes.valeur(commun::premierRegistreConstante);
    if (c->longueurProgramme == commun::longueurProgrammeSansInstruction && c->nombreObjets == 1) {
        const u8 a = c->objets[0];
        if (f.objets[a].indefini != 0) {
            erreur = erreurCalculImpossible;
            return 0;
        }
        return valeur(f, a, 1);
    }
    std::unique_ptr<TprogrammeEspace> p = prepareProgrammeTexte(f, *c);
    u8 faute = p == nullptr ? 1 : p->entreeNonCalculable;
    if (faute == 0) executeProgramme(*p, faute);
    if (faute != 0) {
        erreur = erreurCalculImpossible;
        return 0;
    }
    return p->calcul.registres[static_cast<std::size_t>(registreValeur(*c))];
}

namespace {

// One 'val(' of a text: its '(', the ')' that closes it and the rightmost
// comma at depth 0 inside (npos when none).
struct Tval {
    std::size_t debut = 0, ouvrante = 0, fermante = std::string_view::npos, virgule = std::string_view::npos;
    // False for an unclosed parenthesis and also for the empty "val()".
    bool ferme() const { return fermante != std::string_view::npos && fermante > ouvrante + 1; }
    // True for "val(,2)" and "val(a,)". With no comma, virgule + 1 wraps round to 0, which cannot
    // be the closing position, so the result is false.
    bool virguleMalPlacee() const { return virgule == ouvrante + 1 || virgule + 1 == fermante; }
};

Tval trouveVal(std::string_view t, std::size_t debut) {
    Tval v;
    v.debut = debut;
    v.ouvrante = debut + 3;
    int profondeur = 0;
    // Starts on the opening parenthesis itself, so depth 1 means directly inside this val.
    for (std::size_t i = v.ouvrante; i < t.size(); ++i) {
        if (t[i] == '(') {
            ++profondeur;
        } else if (t[i] == ')' && --profondeur == 0) {
            // The decrement sits in the test, so it counts each ')' met, and the scan ends at the
            // one that brings the depth to 0. In "val(f(x,y),2)" the comma at 7 has depth 2 and is
            // skipped; virgule is 10 and fermante is 12.
            v.fermante = i;
            break;
        } else if (t[i] == ',' && profondeur == 1) {
            v.virgule = i;
        }
    }
    return v;
}

// Replaces `n` bytes at `position` by `par` when the result fits.
bool remplaceSiPossible(Chaine255& t, std::size_t position, std::size_t n, std::string_view par, std::size_t max) {
    if (t.size() - n + par.size() > max) return false;
    t.efface(position, n);
    t.insere(position, par);
    return true;
}

// The math text of one part of a val(), its ';' made byte 255; false when
// the part does not compile.
bool partieEnTexteMath(const TfigureVolfig& f, std::string_view partie, Chaine255& math) {
    math = partie;
    TnumeroPhrase erreur = 0;
    texteMathDefinition(f, math, Chaine255::capacite, erreur);
    if (erreur != 0) return false;
    // The byte 255 holds the place of the separators until remplaceValEtSeparateurs turns it back
    // into ';'.
    for (std::size_t i = 0; i < math.size(); ++i)
        if (math[i] == ';') math[i] = static_cast<char>(255);
    return true;
}

}  // namespace

// Goes through the val( from left to right. One inside a formula is enclosed between the bytes
// 0xab and 0xbb; elsewhere, the expression and the digit count after the comma are each replaced
// by their math text. A part that does not compile or does not fit stays as written.
void remplaceValGuillemets(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax) {
    longueurMax = std::min(longueurMax, Chaine255::capacite);
    std::size_t depuis = 0;
    for (;;) {
        const std::size_t debut = texte.vue().find("val(", depuis);
        if (debut == std::string_view::npos) return;
        // Restarts inside the word just found, which cannot match again, while a val( nested in
        // its argument still can.
        depuis = debut + 2;
        const Tval v = trouveVal(texte.vue(), debut);
        if (!v.ferme()) return;
        // An odd number of backslashes before the val( means that a formula is open. A math text
        // inserted earlier brings one backslash at each end, so this pair does not change the
        // parity.
        const auto barres = std::count(texte.vue().begin(), texte.vue().begin() + static_cast<std::ptrdiff_t>(debut), '\\');
        if (barres % 2 == 1) {
            // Inside a formula: the whole val() is protected as it stands.
            if (texte.size() + 2 > longueurMax) return;
            // The closing mark goes in first, so that `debut` still points at the right place for
            // the opening one. After both insertions the ')' is at fermante + 1 and the mark at
            // fermante + 2, so the search resumes at fermante + 3.
            texte.insere(v.fermante + 1, "\xbb");
            texte.insere(debut, "\xab");
            depuis = v.fermante + 3;
            continue;
        }
        if (v.virguleMalPlacee()) return;
        if (v.virgule == std::string_view::npos) continue;
        Chaine255 math;
        // The part after the comma is replaced first: it lies to the right, so the positions used
        // for the expression remain valid.
        const std::string_view chiffres = texte.vue().substr(v.virgule + 1, v.fermante - v.virgule - 1);
        if (partieEnTexteMath(f, chiffres, math))
            remplaceSiPossible(texte, v.virgule + 1, chiffres.size(), math.vue(), longueurMax);
        const std::string_view expression = texte.vue().substr(v.ouvrante + 1, v.virgule - v.ouvrante - 1);
        if (partieEnTexteMath(f, expression, math))
            remplaceSiPossible(texte, v.ouvrante + 1, expression.size(), math.vue(), longueurMax);
    }
}

// Each byte 255 of the text becomes ';' again, one byte for one, so the length limit needs no
// second check.
void remplaceValEtSeparateurs(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax) {
    remplaceValGuillemets(f, texte, longueurMax);
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (octet(texte[i]) == 255) texte[i] = ';';
}

// Replaces each val(expression, digits) by its value written as text. `echec` is only ever set to
// true, so the caller must clear it first; a malformed val( ends the work without setting it.
// Replacements made before a stop remain in the text.
void remplaceValDansTexte(const TfigureVolfig& f, Chaine255& texte, std::size_t longueurMax, bool& echec) {
    longueurMax = std::min(longueurMax, Chaine255::capacite);
    std::size_t depuis = 0;
    for (;;) {
        const std::size_t debut = texte.vue().find("val(", depuis);
        if (debut == std::string_view::npos) return;
        const Tval v = trouveVal(texte.vue(), debut);
        if (!v.ferme() || v.virguleMalPlacee()) return;
        const std::size_t ouvrante = v.ouvrante, fermante = v.fermante, virgule = v.virgule;
        const std::size_t finExpression = virgule == std::string_view::npos ? fermante : virgule;
        // Without a comma the value is written with 0 decimals.
        int decimales = 0;
        TnumeroPhrase erreur = 0;
        if (virgule != std::string_view::npos) {
            const double d =
                valeurExpressionTexte(f, texte.vue().substr(virgule + 1, fermante - virgule - 1), modeTexte, erreur);
            const double arrondi = std::nearbyint(d);
            // The count is rounded before the check, so 3.4 gives 3 and 10.6 is refused; the
            // negated test refuses a NaN too.
            if (erreur != 0 || !(arrondi >= 0 && arrondi <= 10)) {
                echec = true;
                return;
            }
            decimales = static_cast<int>(arrondi);
        }
        double re = 0, im = 0;
        valeurComplexeTexte(f, texte.vue().substr(ouvrante + 1, finExpression - ouvrante - 1), modeTexte, erreur, re,
                            im);
        // Parts smaller than 1e-10 in magnitude are taken as 0, so that a rounding residue does
        // not show as an imaginary part.
        if (std::fabs(re) < 1e-10) re = 0;
        if (std::fabs(im) < 1e-10) im = 0;
        if (erreur != 0 || std::fabs(re) > 1e10 || std::fabs(im) > 1e10) {
            echec = true;
            return;
        }
        commun::Chaine80 valeurTexte;
        commun::complexeEnTexte(decimales, valeurTexte, re, im);
        // Counts from the 'v' to the closing parenthesis: "val(1+1,0)" at position 0 closes at 9,
        // which makes 10 bytes.
        const std::size_t longueurVal = fermante + 1 - debut;
        if (texte.size() - longueurVal + valeurTexte.size() > longueurMax) {
            echec = true;
            return;
        }
        texte.efface(debut, longueurVal);
        texte.insere(debut, valeurTexte.vue());
        // Resumes after the inserted value, so the replacement itself is not searched.
        depuis = debut + valeurTexte.size();
    }
}

}  // namespace volfig
