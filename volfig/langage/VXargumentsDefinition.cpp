/*
 * Turns the written arguments of a definition sentence into a creation request: parent objects in
 * d.liste, compiled formulas, their constant values, and settings of the model object. lisArgument
 * reads one argument according to its kind number, through name, object, formula or table readers;
 * three other entry points take a whole argument of groups or items from d.definition themselves.
 * All of them share d.erreur: once it holds a blocking error the later readers return without
 * doing anything, so the first blocking error is the one kept. Some kinds also change defaults or
 * direction flags in the figure itself, and the group readers move the open dialog's current line.
 */
#include "volfig/langage/VXargumentsDefinition.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/langage/VXetapesDefinition.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXnomsObjets.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/modele/VXconstructions.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

namespace {

using G = TgenreObjet;

constexpr TnumeroPhrase phraseDegre = 2482;
constexpr TnumeroPhrase phraseRadian = 2483;
constexpr TnumeroPhrase phraseAvec = 2523;
constexpr TnumeroPhrase phraseSans = 2524;
constexpr int dernierGenreNomme = 50;
// The table's first variable has its formula and its value in slot 4, the next one in slot 5, and
// so on; slots 1 to 3 are not written by that reader.
constexpr int premiereFormuleTableau = 4;
// The constant weight of formula n goes into value slot n + 3, so the first weight is in value 4.
constexpr int decalageValeursPonderees = 3;
constexpr int valeurMaxTableau = 6;
constexpr TnumeroConstruction constructionNombre = 53;
constexpr TnumeroConstruction constructionVecteur = 57;
constexpr TnumeroConstruction constructionCourbeYX = 131;
constexpr TnumeroConstruction planAvecRepere = 166;
constexpr TnumeroConstruction planDonne = 250;

// Kinds that read one existing object of an object kind into parent slot x.
struct TgenreLu {
    int argument;
    G genre;
};
// An argument number found here needs no reader of its own: lisArgument looks the object up by the
// kind given and stores it as parent x. A number must not appear both here and in lecteurs, which
// lecteursBienFormes checks.
constexpr TgenreLu objetsParGenre[] = {
    {51, G::point},    {60, G::cercle},  {61, G::arc},  {62, G::repere},
    {64, G::fonction}, {68, G::transformation}, {70, G::polyedreConvexe}, {71, G::reel},
    {96, G::suite},    {97, G::sphere},  {98, G::polygoneConvexe}, {102, G::fonction2Variables},
    {103, G::fonction3Variables}, {104, G::cone}, {105, G::cylindre}, {106, G::troncCone},
};

// Sets of constructions, as ranges.
// Drivers: a free point on a segment, circle or arc, a free integer or real in an interval.
constexpr TplageConstructions constructionsPilotes[] = {{3, 3}, {6, 7}, {44, 45}};
constexpr TplageConstructions constructionsSolides[] = {{150, 150}, {172, 172}, {174, 176}, {181, 181}, {188, 188},
                                          {197, 197}, {201, 201}, {207, 207}, {211, 213}, {244, 248}};
constexpr TplageConstructions constructionsConvexes[] = {{35, 36},   {135, 135}, {138, 138}, {146, 147}, {150, 151},
                                           {155, 156}, {172, 174}, {176, 176}, {181, 181}, {188, 188},
                                           {197, 197}, {201, 201}, {207, 207}, {209, 213}, {227, 227}, {244, 249}};
// Probes the ranges at their edges: 175 lies inside 174 to 176, while 173 falls in the gap after
// 172.
static_assert(dansPlages(constructionsSolides, 175) && !dansPlages(constructionsSolides, 173));
// The same probe for convex objects: 173 is inside 172 to 174, and 250 is just past the last
// range.
static_assert(dansPlages(constructionsConvexes, 173) && !dansPlages(constructionsConvexes, 249 + 1));

// Just blocking errors stop the reading; a lesser one stays in d.erreur while the work goes on.
bool refuse(const TdemandeCreation& d) { return erreurBloquante(d.erreur); }

void erreurCitant(TnumeroPhrase numero, std::string_view cite, TnumeroPhrase& erreur) {
    argumentMessage1 = cite;
    erreur = numero;
}

void refusCitant(TdemandeCreation& d, TnumeroPhrase numero, std::string_view cite) {
    argumentMessage1 = cite;
    d.erreur = numero;
}


// Parent and formula slots count from 1. Value slots may also be 0, which tells formule to keep no
// constant.
bool parentValide(int x) { return x >= 1 && x <= nombreListeDemande; }
bool formuleValide(int n) { return n >= 1 && n <= nombreFormulesDemande; }
bool valeurValide(int n) { return n >= 0 && n <= nombreValeursDemande; }

// Writes parent slot x; the list counts up to its highest slot written.
void metParent(TdemandeCreation& d, int x, int n) {
    // Writing a slot below the current count leaves the count alone, so slots can be filled in any
    // order. Writing slot 3 when the count is 1 makes it 3, and slot 2 then counts as well,
    // whatever it holds.
    d.liste[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(n);
    d.nombreListe = std::max<std::uint8_t>(d.nombreListe, static_cast<std::uint8_t>(x));
}

void remplaceListe(TdemandeCreation& d, const TlisteObjets& liste, bool ajoute) {
    std::size_t debut = ajoute ? d.nombreListe : 0;
    // Takes no more than the room left, so the copy stays inside the list. With two parents
    // present and ajoute set, three objects go to slots 3 to 5 and the count becomes 5; without
    // ajoute they go to slots 1 to 3 and the count is 3.
    const std::size_t n = std::min<std::size_t>(liste.size(), nombreListeDemande - debut);
    std::copy_n(liste.begin(), n, d.liste.begin() + static_cast<std::ptrdiff_t>(debut + 1));
    d.nombreListe = static_cast<std::uint8_t>(debut + n);
}

std::string phrase(TnumeroPhrase numero) {
    Chaine255 t;
    phraseDeNumero(numero, t);
    return t.texte();
}

bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The value of a constant formula.
double valeurConstante(const TcontexteFormule& c) { return c.constantes.valeur(commun::premierRegistreConstante); }

// Prepares formula n from `texte`; its constant, when it is one, into value slot v (0: none kept).
void formule(const TfigureVolfig& f, TdemandeCreation& d, int genreFormule, int n, std::string_view texte, int v) {
    // The text must be in the context before preparerFormule, which compiles from it. The constant
    // is copied after the error test, so a refused formula leaves its value slot unchanged.
    TcontexteFormule& c = d.formules[static_cast<std::size_t>(n)];
    c.texte = texte;
    preparerFormule(f, d, genreFormule, n);
    if (!refuse(d) && c.constante && v > 0) d.valeurs[static_cast<std::size_t>(v)] = valeurConstante(c);
}


std::string sansBlancs(std::string_view t) {
    std::string r;
    for (char c : t)
        if (c != ' ') r += c;
    return r;
}

}  // namespace

// Keeps the most serious error, and the earliest among equals: a blocking error already present
// stays, a blocking one replaces a lesser one, and a lesser one is taken just when there was none.
void fusionneErreur(TdemandeCreation& d, TnumeroPhrase e) {
    if (e == 0 || erreurBloquante(d.erreur)) return;
    if (erreurBloquante(e) || d.erreur == 0) d.erreur = e;
}

// The semicolons inside the argument are restored after the cut; put back earlier, they would be
// taken for its end.
Chaine255 prendArgumentSuivant(TdemandeCreation& d) {
    Chaine255 argument;
    commun::lisJusquaPointVirgule(d.definition, argument);
    commun::restaurePointsVirgules(argument);
    return argument;
}

// The figure keeps ownership of the dialog; the pointer is null when none is open.
TdialogueCommande* dialogueOuvert(const TfigureVolfig& f) { return f.dialogue.get(); }

void compteArgumentDialogue(const TfigureVolfig& f, TnumeroPhrase erreur) {
    TdialogueCommande* dialogue = dialogueOuvert(f);
    if (dialogue == nullptr) return;
    if (erreurBloquante(erreur))
        dialogue->ligneEnFaute = dialogue->ligneArgumentCourante;
    else
        ++dialogue->ligneArgumentCourante;
}

// Splits text such as "(A,2) (B,f(1,3))" into the pairs A and 2, then B and f(1,3). Blanks and
// commas between groups are skipped. Empty text succeeds with no group, so callers must test for
// that themselves. Pairs are appended to groupes, and those read before an error remain in it.
bool lisGroupesArgument(std::string_view texte, TnumeroPhrase& erreur, std::vector<TgroupeArgument>& groupes) {
    if (erreurBloquante(erreur)) return false;
    std::size_t i = 0;
    while (true) {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == ',')) ++i;
        if (i == texte.size()) return true;
        if (texte[i] != '(') {
            erreurCitant(erreurSyntaxe, texte.substr(i), erreur);
            return false;
        }
        int profondeur = 0;
        std::size_t fin = i;
        // Starts on the opening parenthesis, so the depth is 1 after the first turn and returns to
        // 0 at the parenthesis that closes this group, not at an inner one.
        for (; fin < texte.size(); ++fin) {
            if (texte[fin] == '(') ++profondeur;
            if (texte[fin] == ')' && --profondeur == 0) break;
        }
        // The group is not closed; the message cites everything from its opening parenthesis.
        if (fin == texte.size()) {
            erreurCitant(erreurSyntaxe, texte.substr(i), erreur);
            return false;
        }
        const std::string_view contenu = texte.substr(i + 1, fin - i - 1);
        if (contenu.find_first_not_of(' ') == std::string_view::npos) {
            erreur = erreurDonneeManquante;
            return false;
        }
        std::size_t virgule = std::string_view::npos;
        profondeur = 0;
        // Looks for the first comma outside inner parentheses: "f(1,2),3" is cut after the closing
        // parenthesis, giving "f(1,2)" and "3".
        for (std::size_t k = 0; k < contenu.size() && virgule == std::string_view::npos; ++k) {
            if (contenu[k] == '(') ++profondeur;
            if (contenu[k] == ')') --profondeur;
            if (contenu[k] == ',' && profondeur == 0) virgule = k;
        }
        if (virgule == std::string_view::npos) {
            erreurCitant(erreurSyntaxe, texte.substr(i, fin - i + 1), erreur);
            return false;
        }
        // Further commas stay in the second part: "A,2,3" gives "A" and "2,3", and it is left to
        // the reader of that part to accept or refuse it.
        groupes.push_back({std::string(contenu.substr(0, virgule)), std::string(contenu.substr(virgule + 1))});
        i = fin + 1;
    }
}

namespace {

// The name of a vector is first reduced by extraitNomVecteur, and the reduced name is both looked
// up and stored in d.nom. The number found goes to d.cible, not to a parent slot.
void lisNomADefinir(TfigureVolfig& f, TdemandeCreation& d, int genre, std::string_view texte) {
    Chaine80 nom(texte);
    if (genre == static_cast<int>(G::vecteur)) extraitNomVecteur(nom, d.erreur);
    if (refuse(d)) return;
    d.cible = numeroObjetADefinir(f, static_cast<G>(genre), nom.vue(), d.erreur, d.mode);
    d.nom = nom;
}

// An object by written name that must meet a condition on its entry.
template <typename Condition>
void lisObjetCondition(const TfigureVolfig& f, TdemandeCreation& d, int x, std::string_view texte,
                       TnumeroPhrase refus, Condition condition) {
    const int n = chercheObjetNomVerifie(f, texte, d.mode, d.erreur);
    // Must precede the condition, which reads the entry of the object found.
    if (refuse(d)) return;
    if (!condition(f.objets[n])) {
        refusCitant(d, refus, texte);
        return;
    }
    metParent(d, x, n);
}

// The letters of one formula are read in rank order, because each is compared with those of lower
// rank already stored. The comparison is exact, so x and X count as two different variables.
void lisLettreVariable(TdemandeCreation& d, int rang, int x, int y, std::string_view texte) {
    if (texte.size() != 1 || !estLettre(texte[0])) {
        refusCitant(d, erreurDonneeIncorrecte, texte);
        return;
    }
    const char lettre = texte[0];
    TcontexteFormule& c = d.formules[static_cast<std::size_t>(x)];
    for (int k = 0; k < rang; ++k)
        if (c.lettresVariables[static_cast<std::size_t>(k)] == lettre) {
            refusCitant(d, erreurVariablesMemeNom, texte);
            return;
        }
    c.lettresVariables[static_cast<std::size_t>(rang)] = lettre;
    // The first letter is shared with two more formulas: with x = 1 and y = 2, formulas 1, 2 and 3
    // get the same letter. A y of 0 asks for no sharing.
    if (rang == 0 && y > 0 && y + 1 <= nombreFormulesDemande) {
        d.formules[static_cast<std::size_t>(y)].lettresVariables[0] = lettre;
        d.formules[static_cast<std::size_t>(y + 1)].lettresVariables[0] = lettre;
    }
}

}  // namespace

// Compiles the text already held by formula n, as the kind of formula requires: 76 expects a
// vector, 84 a relation, the others a real; 80, 109 and 110 allow one, two and three variables.
// The settings of an earlier use are reset first, but the variable letters are left alone, so the
// letter arguments have to be read before the formula that uses them.
void preparerFormule(const TfigureVolfig& f, TdemandeCreation& d, int genreFormule, int n) {
    if (!formuleValide(n)) return;
    TcontexteFormule& c = d.formules[static_cast<std::size_t>(n)];
    c.mode = d.mode;
    if (refuse(d)) return;
    c.nombreVariables = 0;
    c.typeAttendu = G::reel;
    c.genresVariables = {G::reel, G::reel, G::reel};
    switch (genreFormule) {
        case 76: c.typeAttendu = G::vecteur; break;
        case 84: c.typeAttendu = G::relation; break;
        case 80: c.nombreVariables = 1; break;
        case 109: c.nombreVariables = 2; break;
        case 110: c.nombreVariables = 3; break;
        default: break;
    }
    // For this construction the letter of formula 4 is set by the code, not by an argument,
    // whichever formula is being prepared.
    if (d.construction == constructionCourbeYX) d.formules[4].lettresVariables[0] = 'X';
    // The compiler reports into a separate word, so that a lesser error cannot overwrite one
    // already in the request; fusionneErreur decides which is kept.
    TnumeroPhrase e = 0;
    compileExpressionObjet(f, c, false, e);
    fusionneErreur(d, e);
    // One formula using a length is enough: the flag is raised here and not cleared by a later
    // formula without one.
    if (!refuse(d) && c.utiliseLongueur) d.uniteNecessaire = 1;
}

// Reads two real formulas into fo and fo + 1, with their constants in v and v + 1. An empty text
// and a lone first bound give different errors, and items after the second are not looked at.
void lisBornes(const TfigureVolfig& f, TdemandeCreation& d, std::string_view texte, int v, int fo) {
    if (refuse(d)) return;
    const std::vector<std::string> items = itemsHorsParentheses(texte);
    if (items.empty()) {
        d.erreur = erreurDonneeManquante;
        return;
    }
    formule(f, d, 63, fo, items[0], v);
    if (refuse(d)) return;
    if (items.size() < 2) {
        d.erreur = erreurBorneManquante;
        return;
    }
    formule(f, d, 63, fo + 1, items[1], v + 1);
    if (refuse(d)) return;
    auto& a = d.formules[static_cast<std::size_t>(fo)];
    auto& b = d.formules[static_cast<std::size_t>(fo + 1)];
    // Constant bounds are put in increasing order: 5 then 2 become 2 then 5. Formulas and value
    // slots are swapped together, since each value must go on matching its formula. When a bound
    // is not constant its value is unknown here, and the order stays as written.
    if (a.constante && b.constante && valeurConstante(a) > valeurConstante(b)) {
        std::swap(a, b);
        std::swap(d.valeurs[static_cast<std::size_t>(v)], d.valeurs[static_cast<std::size_t>(v + 1)]);
    }
}

namespace {

// Starts the parent list and the formulas afresh. For "(A,2)(B,3)" the parents are A and B, the
// formulas 1 and 2 hold the weights, and the constants go to value slots 4 and 5; the model then
// gets 2 codes, 5 values and 2 parents.
void lisGroupesPointsPonderes(const TfigureVolfig& f, TdemandeCreation& d) {
    const Chaine255 argument = prendArgumentSuivant(d);
    d.nombreListe = 0;
    d.nombreFormules = 0;
    std::vector<TgroupeArgument> groupes;
    if (!lisGroupesArgument(argument.vue(), d.erreur, groupes)) return;
    if (groupes.empty()) {
        d.erreur = erreurDonneeManquante;
        return;
    }
    bool constants = true;
    double somme = 0;
    for (const TgroupeArgument& g : groupes) {
        const int point = chercheObjetPoint(f, sansBlancs(g.avant), d.mode, d.erreur);
        if (refuse(d)) return;
        // Tested before the counter grows, so the formula slot used next is within range.
        if (d.nombreFormules == nombreFormulesDemande) {
            d.erreur = erreurTropExpressions;
            return;
        }
        d.liste[++d.nombreListe] = static_cast<std::uint8_t>(point);
        const int n = ++d.nombreFormules;
        formule(f, d, 63, n, g.apres, n + decalageValeursPonderees);
        if (refuse(d)) return;
        const TcontexteFormule& c = d.formules[static_cast<std::size_t>(n)];
        constants = constants && c.constante;
        if (c.constante) somme += valeurConstante(c);
    }
    d.modele.nombreCodes = d.nombreFormules;
    d.modele.nombreValeurs = static_cast<std::uint8_t>(d.nombreFormules + decalageValeursPonderees);
    d.modele.nombreParents = d.nombreListe;
    // The sum means something only if all the weights are constant; one variable weight is enough
    // to leave the test out. Weights 2 and -2 are refused.
    if (constants && somme == 0.0) d.erreur = erreurSommeCoefficientsNulle;
}

}  // namespace

// The reading proper sits in a separate function so that each of its early returns still passes
// through the dialog's line count below.
void lisPointsPonderes(const TfigureVolfig& f, TdemandeCreation& d) {
    if (refuse(d)) return;
    lisGroupesPointsPonderes(f, d);
    compteArgumentDialogue(f, d.erreur);
}

namespace {

// Group i, counted from 0, puts its variable in parent i + 1 and its formula and constant in slot
// 4 + i. Three groups thus fill parents 1 to 3 and formulas 4 to 6, and the model gets 3 + 3 = 6
// codes and as many values.
void lisGroupesVariablesTableau(const TfigureVolfig& f, TdemandeCreation& d) {
    const Chaine255 argument = prendArgumentSuivant(d);
    d.nombreListe = 0;
    std::vector<TgroupeArgument> groupes;
    if (!lisGroupesArgument(argument.vue(), d.erreur, groupes)) return;
    for (std::size_t i = 0; i < groupes.size(); ++i) {
        const TgroupeArgument& g = groupes[i];
        const std::string nom = sansBlancs(g.avant);
        const int variable = chercheObjetArgument(f, G::reel, nom, d.erreur, d.mode);
        if (refuse(d)) return;
        // Just the first variable has to be free; the following ones may be any real that the
        // search accepts.
        if (i == 0 && !objetLibre(f.objets[variable])) {
            refusCitant(d, erreurPremiereVariableLibre, nom);
            return;
        }
        const int n = premiereFormuleTableau + static_cast<int>(i);
        if (n > nombreFormulesDemande) {
            d.erreur = erreurTropExpressions;
            return;
        }
        d.liste[++d.nombreListe] = static_cast<std::uint8_t>(variable);
        formule(f, d, 63, n, g.apres, n);
        if (refuse(d)) return;
        const TcontexteFormule& c = d.formules[static_cast<std::size_t>(n)];
        if (c.constante) {
            const double v = valeurConstante(c);
            // A constant must be a whole number from 0 to 6: 2.5 and 7 are refused. A formula that
            // is not constant has no value yet and passes unchecked.
            if (v != std::round(v) || v < 0 || v > valeurMaxTableau) {
                refusCitant(d, erreurValeurIncorrecte, g.apres);
                return;
            }
        }
    }
    // Comes after the loop, so a wrong single group is reported for its own error before the lack
    // of a second one.
    if (groupes.size() < 2) {
        d.erreur = erreurDonneeManquante;
        return;
    }
    d.modele.nombreParents = d.nombreListe;
    d.modele.nombreCodes = static_cast<std::uint8_t>(d.nombreListe + 3);
    d.modele.nombreValeurs = d.modele.nombreCodes;
}

}  // namespace

void lisVariablesTableau(const TfigureVolfig& f, TdemandeCreation& d) {
    if (refuse(d)) return;
    lisGroupesVariablesTableau(f, d);
    compteArgumentDialogue(f, d.erreur);
}

namespace {

// Pairs the items with the objects already in the request's list, which must have been read
// before. For the targets r (a real), P (a point) and s (a real) with the items 2, A and 3, the
// list becomes r, P, s, A, and formulas 1 and 2 hold 2 and 3. Formula numbers therefore follow the
// real targets, not the ranks in the list.
void lisGroupesValeursAffectees(const TfigureVolfig& f, TdemandeCreation& d) {
    const Chaine255 argument = prendArgumentSuivant(d);
    const std::vector<std::string> items = itemsHorsParentheses(argument.vue());
    // Taken before the loop, because the points read are appended to this same list and must not
    // be treated as targets.
    const std::size_t parents = d.nombreListe;
    if (items.empty()) {
        d.erreur = erreurDonneeManquante;
        return;
    }
    d.nombreFormules = 0;
    // Item by item: a wrong item before the missing one is the error met.
    for (std::size_t i = 0; i < parents; ++i) {
        if (i >= items.size()) {
            d.erreur = erreurDonneeManquante;
            return;
        }
        const std::uint8_t cible = d.liste[i + 1];
        if (f.objets[cible].genre == G::point) {
            const int point = chercheObjetPoint(f, items[i], d.mode, d.erreur);
            if (refuse(d)) return;
            // The list is shared by targets and points, so it can fill up before the formulas do;
            // the same error serves both cases.
            if (d.nombreListe == nombreListeDemande) {
                d.erreur = erreurTropExpressions;
                return;
            }
            d.liste[++d.nombreListe] = static_cast<std::uint8_t>(point);
        } else {
            if (d.nombreFormules == nombreFormulesDemande) {
                d.erreur = erreurTropExpressions;
                return;
            }
            const int n = ++d.nombreFormules;
            formule(f, d, 63, n, items[i], n);
            if (refuse(d)) return;
        }
    }
    d.modele.nombreCodes = d.nombreFormules;
    d.modele.nombreValeurs = d.nombreFormules;
}

}  // namespace

// As for the weighted points, one call to the dialog count covers all the ways the reading can
// end.
void lisValeursAffectees(const TfigureVolfig& f, TdemandeCreation& d) {
    if (refuse(d)) return;
    lisGroupesValeursAffectees(f, d);
    compteArgumentDialogue(f, d.erreur);
}

namespace {

// The slots the sentence's step gives with a kind: parent, formula or value
// slots, as the kind uses them.
struct TplacesArgument {
    int x, y, z;
};

// The slots a kind writes, which must be in the request's ranges.
enum class Tplaces : std::uint8_t {
    aucune,        // none of the slots given
    parent,        // parent x
    deuxParents,   // parents x and y
    troisParents,  // parents x, y and z
    plan,          // parents x to x+2
    variable,      // formula x, and y+1 with y > 0 (the formulas y and y+1 take the letter too)
    bornes,        // formulas x and x+1, values y and y+1
    formule,       // formula x, value y
};

// Run by lisArgument before a reader starts, because the readers use the slots as array indices
// without testing them again. Where a kind writes consecutive slots, testing the first and the
// last covers those between.
bool placesValides(Tplaces places, TplacesArgument p) {
    switch (places) {
        case Tplaces::aucune: return true;
        case Tplaces::parent: return parentValide(p.x);
        case Tplaces::deuxParents: return parentValide(p.x) && parentValide(p.y);
        case Tplaces::troisParents: return parentValide(p.x) && parentValide(p.y) && parentValide(p.z);
        case Tplaces::plan: return parentValide(p.x) && parentValide(p.x + 2);
        // With y at 0 or below, no letter is shared and y needs no test; otherwise the higher of
        // the two extra formulas, y + 1, has to exist.
        case Tplaces::variable: return formuleValide(p.x) && (p.y <= 0 || formuleValide(p.y + 1));
        case Tplaces::bornes:
            return formuleValide(p.x) && formuleValide(p.x + 1) && valeurValide(p.y) && valeurValide(p.y + 1);
        case Tplaces::formule: return formuleValide(p.x) && valeurValide(p.y);
    }
    // Reached just for a value outside the enumeration, which is then refused.
    return false;
}

// The readers of the written forms, each leaving its error in the word given.
using TlectureDeuxPoints = void (*)(const TfigureVolfig&, std::string_view, std::uint8_t, TnumeroPhrase&, int&, int&);
using TlectureTroisPoints = void (*)(const TfigureVolfig&, std::string_view, std::uint8_t, TnumeroPhrase&, int&, int&,
                                     int&);
using TlectureListe = void (*)(const TfigureVolfig&, std::string_view, std::uint8_t, TnumeroPhrase&, TlisteObjets&);

// Two points in a written form into parent slots x and y.
template <TlectureDeuxPoints lecture>
void deuxPoints(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    // The reading function is a template argument, so each use is a plain function with the common
    // signature and can stand in the constant table. Both points are read before either is stored,
    // so a refusal leaves the parents untouched.
    int a = 0, b = 0;
    lecture(f, texte, d.mode, d.erreur, a, b);
    if (refuse(d)) return;
    metParent(d, p.x, a);
    metParent(d, p.y, b);
}

// Three points in a written form into parent slots x, y and z.
template <TlectureTroisPoints lecture>
void troisPoints(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    int a = 0, b = 0, c = 0;
    lecture(f, texte, d.mode, d.erreur, a, b, c);
    if (refuse(d)) return;
    metParent(d, p.x, a);
    metParent(d, p.y, b);
    metParent(d, p.z, c);
}

// A list of objects in place of the request's list, or after it.
template <TlectureListe lecture, bool ajoute = false>
void listeObjets(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument, const std::string& texte) {
    // The slots given by the sentence are ignored: the position in the list follows from the count
    // of parents alone.
    TlisteObjets objets;
    lecture(f, texte, d.mode, d.erreur, objets);
    if (refuse(d)) return;
    remplaceListe(d, objets, ajoute);
}

// A segment, "[AB]", "AB" or a segment's name; with pointsSepares (90) its
// points must not coincide.
template <bool pointsSepares>
void segment(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    int a = 0, b = 0;
    // Has its own template because segmentDeTexte takes one more parameter than the two-point
    // readers that deuxPoints accepts.
    segmentDeTexte(f, texte, d.mode, d.erreur, pointsSepares, a, b);
    if (refuse(d)) return;
    metParent(d, p.x, a);
    metParent(d, p.y, b);
}

// The letter of the first, second or third free variable (77, 107, 108).
template <int rang>
void lettreVariable(TfigureVolfig&, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    lisLettreVariable(d, rang, p.x, p.y, texte);
}

// ------------------------------------------------------------- one reader a kind

// 65: the unit of length, which a dialog keeps as its default.
void argumentUniteLongueur(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument, const std::string& texte) {
    const int n = chercheObjetArgument(f, G::uniteLongueur, texte, d.erreur, d.mode);
    if (refuse(d)) return;
    // The unit goes into the model object, not among the parents, which is why its table row
    // claims no slot.
    d.modele.uniteLongueur = static_cast<std::uint8_t>(n);
    if (f.dialogue != nullptr) f.uniteParDefaut = static_cast<std::uint8_t>(n);
}
// A plane, as a plane's name or three points, into parent slots x..x+2;
// avecRepere: a named plane must carry a frame (a plane with a frame, or a
// given plane, whose directions then alternate).
void lisPlan(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte, bool avecRepere) {
    int a = 0, b = 0, c = 0;
    planDeTexte(f, texte, d.mode, d.erreur, a, b, c);
    if (refuse(d)) return;
    // A second number of 0 means the text named a plane instead of giving three points. Objects
    // below premierObjetUtilisateur are accepted without looking at their construction.
    if (avecRepere && b == 0 && a >= premierObjetUtilisateur) {
        const TnumeroConstruction cp = f.objets[a].construction;
        if (cp != planAvecRepere && cp != planDonne) {
            refusCitant(d, erreurPlanSansRepere, texte);
            return;
        }
        // Marks the plane in the figure, not in the request.
        if (cp == planDonne) f.directionsAlternees.set(static_cast<std::size_t>(a));
    }
    // All three slots are written even for a named plane, whose second and third are then 0, so
    // the parent count reaches x + 2 in both cases.
    metParent(d, p.x, a);
    metParent(d, p.x + 1, b);
    metParent(d, p.x + 2, c);
}
// 66: a plane.
void argumentPlan(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    lisPlan(f, d, p, texte, false);
}
// 67: a plane with a frame.
void argumentPlanAvecRepere(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    lisPlan(f, d, p, texte, true);
}
// 73: a free object that drives (a free point on a segment, circle or arc,
// a free integer or real in an interval).
void argumentPilote(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    lisObjetCondition(f, d, p.x, texte, erreurPasPilote, [](const TobjetVolfig& o) {
        return objetLibre(o) && dansPlages(constructionsPilotes, o.construction);
    });
}
// 75: a line with a frame: a named line must be an axis or a line whose
// direction alternates, and then alternates.
void argumentDroiteAvecRepere(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    int a = 0, b = 0;
    droiteDeTexte(f, texte, d.mode, d.erreur, a, b);
    if (refuse(d)) return;
    // The same convention as for planes: a second number of 0 means a named line. Two points need
    // no check, and objects below premierObjetUtilisateur are accepted as they are.
    if (b == 0 && a >= premierObjetUtilisateur) {
        const TnumeroConstruction cd = f.objets[a].construction;
        if (cd != construction::axe && cd != construction::droiteDirectionAlternee) {
            refusCitant(d, erreurDroiteSansRepere, texte);
            return;
        }
        if (cd == construction::droiteDirectionAlternee) f.directionsAlternees.set(static_cast<std::size_t>(a));
    }
    metParent(d, p.x, a);
    metParent(d, p.y, b);
}
// 79: the angle unit, degrees or radians, which becomes the default.
void argumentUniteAngle(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument, const std::string& texte) {
    // The text must equal the whole phrase; a different case or an abbreviation is refused. Unlike
    // the unit of length, the default changes whether or not a dialog is open. Bit 0 of the
    // object's state is set for degrees and cleared for radians.
    if (texte == phrase(phraseDegre)) {
        f.anglesEnDegresParDefaut = 1;
        fixeBitsEtat(d.modele, 1u << 0, true);
    } else if (texte == phrase(phraseRadian)) {
        f.anglesEnDegresParDefaut = 0;
        fixeBitsEtat(d.modele, 1u << 0, false);
    } else {
        refusCitant(d, erreurUniteAngle, texte);
    }
}
// 85: the object's key.
void argumentTouche(TfigureVolfig&, TdemandeCreation& d, TplacesArgument, const std::string& texte) {
    // The key is set after the error test, so a refused text leaves the model's key as it was.
    const std::uint8_t touche = lisTouche(texte, d.erreur);
    if (!refuse(d)) fixeToucheObjet(d.modele, touche);
}
// 86: a free object.
void argumentObjetLibre(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    lisObjetCondition(f, d, p.x, texte, erreurObjetNonLibre, [](const TobjetVolfig& o) { return objetLibre(o); });
}
// 88: "with" or "without".
void argumentAvecSans(TfigureVolfig&, TdemandeCreation& d, TplacesArgument, const std::string& texte) {
    // Bit 3 has the inverse sense of the word: it is cleared for "with" and set for "without".
    if (texte == phrase(phraseAvec))
        fixeBitsEtat(d.modele, 1u << 3, false);
    else if (texte == phrase(phraseSans))
        fixeBitsEtat(d.modele, 1u << 3, true);
    else
        refusCitant(d, erreurAvecSans, texte);
}
// 95: an interval's bounds, formulas x and x+1 with their constants in value slots y and y+1.
void argumentBornes(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    // Mind the order: lisBornes takes the value slot before the formula slot, while the sentence's
    // step gives the formula slot first.
    lisBornes(f, d, texte, p.y, p.x);
}
// 99: a solid.
void argumentSolide(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    lisObjetCondition(f, d, p.x, texte, erreurSolide,
                      [](const TobjetVolfig& o) { return dansPlages(constructionsSolides, o.construction); });
}
// 100: a convex object.
void argumentObjetConvexe(TfigureVolfig& f, TdemandeCreation& d, TplacesArgument p, const std::string& texte) {
    lisObjetCondition(f, d, p.x, texte, erreurObjetConvexe,
                      [](const TobjetVolfig& o) { return dansPlages(constructionsConvexes, o.construction); });
}
// 101: the text shown, cut to 80 characters.
void argumentTexteAffiche(TfigureVolfig&, TdemandeCreation& d, TplacesArgument, const std::string& texte) {
    d.texteAffiche = std::string_view(texte).substr(0, 80);
}

// ------------------------------------------------------------- table

using TlecteurArgument = void (*)(TfigureVolfig&, TdemandeCreation&, TplacesArgument, const std::string&);
struct TligneLecteur {
    int genre;
    // The slots that lire writes. It has to agree with the reader, since lisArgument checks the
    // slots from this field alone.
    Tplaces places;
    TlecteurArgument lire;
};
using P = Tplaces;

// The kinds not read above: the names to define (1..50), one existing object
// of a kind (`objetsParGenre`) and the formulas; 0, 69 and the kinds above
// 110 read nothing.
constexpr TligneLecteur lecteurs[] = {
    {52, P::deuxParents, deuxPoints<lisDeuxPoints>},
    {53, P::deuxParents, deuxPoints<deuxPointsDistinctsDeTexte>},
    {54, P::deuxParents, deuxPoints<deuxPointsNonConfondus>},
    {55, P::deuxParents, deuxPoints<droiteDeTexte>},
    {56, P::troisParents, troisPoints<lisTroisPoints>},
    {57, P::troisParents, troisPoints<troisPointsDistincts>},
    {58, P::troisParents, troisPoints<angleDeTexte>},
    {59, P::troisParents, troisPoints<triangleDeTexte>},
    {65, P::aucune, argumentUniteLongueur},
    {66, P::plan, argumentPlan},
    {67, P::plan, argumentPlanAvecRepere},
    {72, P::deuxParents, deuxPoints<demiDroiteDeTexte>},
    {73, P::parent, argumentPilote},
    {75, P::deuxParents, argumentDroiteAvecRepere},
    {77, P::variable, lettreVariable<0>},
    {79, P::aucune, argumentUniteAngle},
    {81, P::aucune, listeObjets<lisListeObjetsSansDoublon>},
    {82, P::aucune, listeObjets<lisListeObjetsOrdonnee>},
    {83, P::aucune, listeObjets<lisListeObjetsSansDoublon, true>},
    {85, P::aucune, argumentTouche},
    {86, P::parent, argumentObjetLibre},
    {87, P::aucune, listeObjets<listeObjetsLibresDeTexte>},
    {88, P::aucune, argumentAvecSans},
    {89, P::deuxParents, segment<false>},
    {90, P::deuxParents, segment<true>},
    {91, P::aucune, listeObjets<lisListeObjetsTracables>},
    {92, P::aucune, listeObjets<lisListeObjetsDessinables>},
    {93, P::aucune, listeObjets<lisListeCommandes>},
    {95, P::bornes, argumentBornes},
    {99, P::parent, argumentSolide},
    {100, P::parent, argumentObjetConvexe},
    {101, P::aucune, argumentTexteAffiche},
    {107, P::variable, lettreVariable<1>},
    {108, P::variable, lettreVariable<2>},
};

// Sorted, each kind once, each with its reader, and none also read as a
// name, as an object of a kind or as a formula.
constexpr bool lecteursBienFormes() {
    for (std::size_t i = 0; i < std::size(lecteurs); ++i) {
        const TligneLecteur& l = lecteurs[i];
        // Kinds up to 50 and formula kinds are handled by lisArgument before or outside this
        // table, so a row for one of them would describe a second way to read it.
        if (l.lire == nullptr || l.genre <= dernierGenreNomme || genreFormule(l.genre)) return false;
        // Strict order serves the binary search in lecteurDuGenre and rules out two rows for one
        // kind.
        if (i > 0 && lecteurs[i - 1].genre >= l.genre) return false;
        for (const TgenreLu& g : objetsParGenre)
            if (g.argument == l.genre) return false;
    }
    return true;
}
static_assert(lecteursBienFormes(), "argument readers sorted by kind, each kind read one way");

const TligneLecteur* lecteurDuGenre(int k) {
    const auto* l = std::lower_bound(std::begin(lecteurs), std::end(lecteurs), k,
                                     [](const TligneLecteur& ligne, int genre) { return ligne.genre < genre; });
    // The search stops at the first row not below k, which need not be k itself: 74 has no row and
    // lands on 75, so the equality test turns it into null.
    return l != std::end(lecteurs) && l->genre == k ? l : nullptr;
}

// The slots kind k writes: its row's, one parent for an object of a kind, a
// formula and a value for a formula; none for a name or a kind that reads
// nothing.
Tplaces placesDuGenre(int k) {
    // Follows the same division of kinds as lisArgument; a kind added there needs its slots
    // described here too, or they would go unchecked.
    if (const TligneLecteur* l = lecteurDuGenre(k)) return l->places;
    for (const TgenreLu& g : objetsParGenre)
        if (g.argument == k) return Tplaces::parent;
    return genreFormule(k) ? Tplaces::formule : Tplaces::aucune;
}

}  // namespace

// Reads one argument whose text the caller has already separated; it neither takes anything from
// d.definition nor moves the dialog's line. The kind k selects the path: 1 to 50 a name to define,
// then one existing object, then a formula, then the table. A kind that none of these knows
// changes nothing and raises no error.
void lisArgument(TfigureVolfig& f, TdemandeCreation& d, int k, int x, int y, int z, std::string_view texteDonne) {
    if (refuse(d)) return;
    Chaine255 texteCourt(texteDonne);
    commun::supprimeEspacesBords(texteCourt);
    const std::string texte = texteCourt.texte();
    // Done before any path is chosen, so a slot out of range is refused with nothing written to
    // the request.
    if (!placesValides(placesDuGenre(k), {x, y, z})) {
        refusCitant(d, erreurDonneeIncorrecte, texte);
        return;
    }

    // In this range the kind number is also the object kind of the name to define, which
    // lisNomADefinir relies on when it converts it.
    if (k >= 1 && k <= dernierGenreNomme) {
        lisNomADefinir(f, d, k, texte);
        return;
    }
    for (const TgenreLu& g : objetsParGenre) {
        if (g.argument != k) continue;
        const int n = chercheObjetArgument(f, g.genre, texte, d.erreur, d.mode);
        if (refuse(d)) return;
        metParent(d, x, n);
        // A frame chosen in a dialog becomes the default one; a frame read from a sentence leaves
        // the default alone.
        if (k == 62 && f.dialogue != nullptr) f.repereParDefaut = static_cast<std::uint8_t>(n);
        return;
    }
    if (genreFormule(k)) {
        int genreFormule = k;
        // A number definition that begins with "vec" is turned into a vector definition, with
        // three values and a vector formula. The test looks at the start of d.definition, not at
        // this argument's text. Setting bit 0x20 brings an ASCII capital to lower case, 'V' (0x56)
        // becoming 'v' (0x76), so "Vec" and "VEC" match too.
        if (d.origine == 1 && d.construction == constructionNombre && d.definition.size() >= 3 &&
            (d.definition[0] | 0x20) == 'v' && (d.definition[1] | 0x20) == 'e' && (d.definition[2] | 0x20) == 'c') {
            d.construction = constructionVecteur;
            d.modele.genre = G::vecteur;
            d.modele.nombreValeurs = 3;
            // From its declaration on, this variable hides the function of the same name. The
            // change is made to it and not to k, which the tests below still need as given.
            genreFormule = 76;
        }
        formule(f, d, genreFormule, x, texte, y);
        if (refuse(d)) return;
        const TcontexteFormule& c = d.formules[static_cast<std::size_t>(x)];
        // Kind 74 is compiled like any real formula, and whether it is constant is known just
        // afterwards.
        if (k == 74 && !c.constante) refusCitant(d, erreurVariableInterdite, texte);
        // A distance that depends on variables cannot be judged here, so a negative one is refused
        // only when constant.
        if (k == 78 && c.constante && valeurConstante(c) < 0) d.erreur = erreurDistanceNegative;
        return;
    }

    if (const TligneLecteur* l = lecteurDuGenre(k)) l->lire(f, d, {x, y, z}, texte);
}

}  // namespace volfig
