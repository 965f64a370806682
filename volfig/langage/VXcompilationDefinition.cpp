/*
 * Fills a creation request by running the reading steps tabulated for its construction, each
 * taking arguments off the front of the request's text list. compileDefinitionObjet sets the
 * order: steps, checks that need their results, preset and starting values, the name, then the
 * closing steps; a template made by a prototype follows its own shorter path. The request's error
 * word steers everything: helpers test it through refuse and do nothing once it blocks, so the
 * first refusal stands. Slots are numbered from 1, and the open dialog's argument count must keep
 * pace with the reads.
 */
#include "volfig/langage/VXcompilationDefinition.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "commun/FXBasCal.h"
#include "commun/baseProc.h"
#include "volfig/langage/VXargumentsDefinition.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/langage/VXetapesDefinition.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXnomsObjets.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

constexpr TnumeroConstruction suiteRecurrente = 102;
constexpr TnumeroConstruction suiteRecurrenteDouble = 103;
constexpr int formuleSuite = 2;
constexpr int valeurSuite = 2;

bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Every `motif` in the text becomes the byte.
void remplaceTout(std::string& texte, const std::string& motif, char octet) {
    // The search resumes one past the replaced spot, so the byte just written is never examined
    // again and the loop ends even if the byte occurs in the motif.
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
        texte.replace(p, motif.size(), 1, octet);
}

// While a recurrent sequence's formula compiles, the compiler knows its
// construction and name; put back however the compile ends.
class SuiteEnDefinition {
public:
    // Both globals are plain writes, and the destructor sets them to 0 instead of their former
    // values: two of these must not be nested, or the end of the inner one would clear the outer
    // one's sequence.
    SuiteEnDefinition(TnumeroConstruction c, char nom) {
        suiteEnDefinition = c;
        nomSuiteEnDefinition = nom;
    }
    ~SuiteEnDefinition() {
        suiteEnDefinition = 0;
        nomSuiteEnDefinition = 0;
    }
    // A copy would clear the globals when it died, while the first object still needed them.
    SuiteEnDefinition(const SuiteEnDefinition&) = delete;
    SuiteEnDefinition& operator=(const SuiteEnDefinition&) = delete;
};

}  // namespace

void compileSuite(const TfigureVolfig& f, TdemandeCreation& d) {
    if (erreurBloquante(d.erreur)) return;
    // The defining expression, then the name, which the name step reads
    // after this one: a length unit may follow the name (a sentence's unit,
    // the dialog's unit combo), so the name is the argument after the
    // expression, not the last one.
    std::string expression = prendArgumentSuivant(d).texte();
    // With no ';' left, find gives npos and substr takes the whole rest. This only looks at the
    // name and leaves it on the list, for the name step to take later.
    const std::string_view reste = d.definition.vue();
    Chaine255 nomTrim(reste.substr(0, reste.find(';')));
    commun::supprimeEspacesBords(nomTrim);
    // The lower-case n is refused because it is the formula's variable; an upper-case N passes.
    // The name is settled before compiling, since it is needed to recognise the head and the
    // previous terms.
    if (nomTrim.size() != 1 || !estLettre(nomTrim[0]) || nomTrim[0] == 'n') {
        argumentMessage1 = nomTrim;
        d.erreur = erreurNomSuite;
        return;
    }
    const char nom = nomTrim[0];

    const std::string tete = std::string(1, nom) + "(n)=";
    // The head must match character for character, with no space inside: for the name u,
    // "u(n)=2*n+1" leaves "2*n+1", while "u (n)=2*n+1" is refused. For any other origin the
    // expression is taken as it is.
    if (d.origine == 1) {
        if (!expression.starts_with(tete)) {
            argumentMessage1 = std::string_view(&nom, 1);
            d.erreur = erreurTeteSuite;
            return;
        }
        expression.erase(0, tete.size());
    }

    TcontexteFormule& c = d.formules[formuleSuite];
    c.mode = d.mode;
    c.typeAttendu = TgenreObjet::reel;
    c.genresVariables = {TgenreObjet::reel, TgenreObjet::reel, TgenreObjet::reel};
    c.lettresVariables[0] = 'n';
    c.nombreVariables = 1;
    const bool recurrente = d.construction == suiteRecurrente || d.construction == suiteRecurrenteDouble;
    // Each previous term becomes a one-byte variable before compiling. For construction 103 and
    // the name u, "u(n-1)+u(n-2)" becomes byte 251, "+", byte 252, with three variables; for 102 a
    // u(n-2) stays in the text as written.
    if (recurrente) {
        c.lettresVariables[1] = variableTermePrecedent;
        c.nombreVariables = 2;
        remplaceTout(expression, std::string(1, nom) + "(n-1)", variableTermePrecedent);
    }
    if (d.construction == suiteRecurrenteDouble) {
        c.lettresVariables[2] = variableTermeAvantPrecedent;
        c.nombreVariables = 3;
        remplaceTout(expression, std::string(1, nom) + "(n-2)", variableTermeAvantPrecedent);
    }
    c.texte = expression;
    TnumeroPhrase e = 0;
    {
        // The inner block makes the guard die right after the compile, before the error is looked
        // at. A sequence that is not recurrent passes 0 twice, so no sequence is announced to the
        // compiler.
        const SuiteEnDefinition enCours(recurrente ? static_cast<TnumeroConstruction>(d.construction) : 0,
                                        recurrente ? nom : 0);
        compileExpressionObjet(f, c, false, e);
    }
    if (erreurBloquante(e)) {
        d.erreur = e;
        return;
    }
    // A reason that does not block is only kept when the request has none yet, so an earlier one
    // is not lost.
    if (e != 0 && d.erreur == 0) d.erreur = e;
    c.texte.efface(0, c.nombreVariables);
    if (c.constante) d.valeurs[valeurSuite] = c.constantes.valeur(commun::premierRegistreConstante);
}

// ============================================================ definitions

std::array<double, 2> hasardsPartages{};

namespace {

using G = TgenreObjet;
using L = TlecteurEtape;
using S = TsorteControle;

constexpr TnumeroPhrase erreurSyntaxeDefinition = 547;
constexpr int styleLieuPiloteEntier = 25;
constexpr int cellulesCourbeVariable = 1000;
constexpr double noeudsMaillageMax = 10000;
constexpr double rayonDepartPoint = 0.4;
constexpr std::uint8_t uniteDeLaFigure = 2;  // Uxyz, the built-in unit of length

bool refuse(const TdemandeCreation& d) { return erreurBloquante(d.erreur); }
std::size_t k(int i) { return static_cast<std::size_t>(i); }

// An empty text also counts as blank, as there is no character other than a space to find. A tab
// does not.
bool blanc(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

// Reads one argument text (already off the list) as kind k and counts it.
void lisTexteArgument(TfigureVolfig& f, TdemandeCreation& d, int genre, int x, int y, int z, std::string_view texte) {
    if (blanc(texte)) {
        d.erreur = erreurDonneeManquante;
    } else {
        // The message argument is set before the read so that a refusal raised inside it can quote
        // the text.
        argumentMessage1 = texte;
        // Must be set up before the read, which may end with the figure gone. In that case f may
        // no longer be touched, so the function leaves without counting.
        const FigureSuivie suivie(f);
        lisArgument(f, d, genre, x, y, z, texte);
        if (suivie.perdue()) return;
    }
    // A failed or blank argument is counted too, with the error passed along.
    compteArgumentDialogue(f, d.erreur);
}

// A hidden argument: read like the list's next one, but given by the step
// and left out of the dialog's count. It is not put in front of the list,
// which is full when the sentence used its whole room: the list's last
// argument, the name, would be cut.
void lisEtapeCachee(TfigureVolfig& f, TdemandeCreation& d, std::string_view texte, int genre, int x, int y, int z) {
    if (refuse(d)) return;
    lisTexteArgument(f, d, genre, x, y, z, texte);
    // The read has just counted the argument, so one is taken back and the net change is 0. After
    // a refusal the count is left as the read made it.
    if (!refuse(d)) annuleCompteArgument(f);
}

// Only meaningful when formuleConstante holds for the same formula; the callers test that first.
double constanteFormule(const TdemandeCreation& d, int n) {
    return d.formules[k(n)].constantes.valeur(commun::premierRegistreConstante);
}
bool formuleConstante(const TdemandeCreation& d, int n) { return d.formules[k(n)].constante; }
// Exact comparison with no tolerance: 3 passes and 3.0001 does not.
bool estEntier(double v) { return v == std::round(v); }

void controle(const TfigureVolfig& f, TdemandeCreation& d, const TetapeDefinition& e) {
    const TcontroleEtape& c = e.controle;
    if (c.sorte == S::aucun || refuse(d)) return;
    if (c.sorte == S::parentsEgaux) {
        // Compares object numbers: the refusal is for the same object given twice, not for two
        // objects with equal values.
        if (d.liste[e.x] == d.liste[e.y]) signaleErreurArgument(f, d, c.phrase, c.index);
        return;
    }
    if (!formuleConstante(d, e.x)) {
        if (c.sorte == S::entierConstant) signaleErreurArgument(f, d, c.phrase, c.index);
        return;
    }
    const double v = constanteFormule(d, e.x);
    bool bon = true;
    switch (c.sorte) {
        case S::entier:
        case S::entierConstant: bon = estEntier(v) && v >= c.min && v <= c.max; break;
        case S::intervalle: bon = v >= c.min && v <= c.max; break;
        case S::nonNul: bon = v != 0; break;
        case S::positif: bon = v > 0; break;
        default: break;
    }
    if (!bon) signaleErreurArgument(f, d, c.phrase, c.index);
}

// Parents start at slot 1 and slot 0 is left alone. The list replaces the former parents instead
// of adding to them, and no more than nombreListeDemande entries are copied.
void copieListe(TdemandeCreation& d, const TlisteObjets& liste) {
    const std::size_t n = std::min<std::size_t>(liste.size(), nombreListeDemande);
    std::copy_n(liste.begin(), n, d.liste.begin() + 1);
    d.nombreListe = static_cast<std::uint8_t>(n);
}

// The next argument read by one of the list readers into the parent list.
template <typename Lecteur>
void lisListeArgument(const TfigureVolfig& f, TdemandeCreation& d, Lecteur lecteur) {
    if (refuse(d)) return;
    const Chaine255 argument = prendArgumentSuivant(d);
    argumentMessage1 = argument;
    TlisteObjets liste;
    // The reader reports through d.erreur, which the lambdas in lisEtape hold by reference. That
    // is how the test on the next line sees its refusal and leaves the former parent list in
    // place.
    lecteur(argument.vue(), liste);
    if (!refuse(d)) copieListe(d, liste);
    compteArgumentDialogue(f, d.erreur);
}

// Lines, rays or segments through point pairs: the whole list is theirs.
void lisPaires(const TfigureVolfig& f, TdemandeCreation& d) {
    Chaine255 texte = d.definition;
    commun::restaurePointsVirgules(texte);
    d.definition.clear();
    TlisteObjets liste;
    lisPairesDePoints(f, static_cast<TnumeroConstruction>(d.construction), texte.vue(), d.mode, d.erreur, liste);
    if (!refuse(d)) copieListe(d, liste);
}

void lisEquationPlan(const TfigureVolfig& f, TdemandeCreation& d) {
    if (refuse(d)) return;
    const Chaine255 argument = prendArgumentSuivant(d);
    argumentMessage1 = argument;
    TequationPlanCompilee equation;
    TnumeroPhrase e = 0;
    // The compiler counts the argument in the dialog itself.
    compileEquationPlan(f, argument.vue(), d.mode, equation, e, dialogueOuvert(f));
    fusionneErreur(d, e);
    if (refuse(d)) return;
    // Formulas go to slots from 1 and values to slots from 5. A value that is not constant leaves
    // its slot as it was, so slots 5 to 8 may be compared only once constancy is known.
    for (std::size_t i = 0; i < equation.formules.size(); ++i) d.formules[i + 1] = equation.formules[i];
    for (std::size_t i = 0; i < equation.valeurs.size(); ++i)
        if (equation.valeursConstantes[i]) d.valeurs[5 + i] = equation.valeurs[i];
    // f(1,0,0), f(0,1,0), f(0,0,1) all equal to f(0,0,0): no X, Y or Z.
    const bool constants = formuleConstante(d, 2) && formuleConstante(d, 3) && formuleConstante(d, 4);
    // The difference between a unit point's value and the origin's is that coordinate's
    // coefficient. X+1 gives 2, 1, 1 against 1 and passes; X-X+3 gives 3 four times and is
    // refused.
    if (constants && d.valeurs[5] == d.valeurs[8] && d.valeurs[6] == d.valeurs[8] && d.valeurs[7] == d.valeurs[8])
        signaleErreurArgument(f, d, erreurCoefficientsPlanNuls, 1);
}

// Both bounds are included, and a first bound above the last one gives false.
bool dansListe(const TdemandeCreation& d, std::size_t premier, std::size_t dernier, std::uint8_t n) {
    for (std::size_t i = premier; i <= dernier; ++i)
        if (d.liste[i] == n) return true;
    return false;
}

// Overwrites the error word without testing it, so callers must have ruled out an earlier refusal.
// The name is put in the message argument for the phrase to quote.
void refusCitantCrochets(const TfigureVolfig& f, TdemandeCreation& d, TnumeroPhrase phrase, std::uint8_t n) {
    argumentMessage1 = nomAvecCrochets(f, n);
    d.erreur = phrase;
}

Chaine255 nomEtGenre(const TfigureVolfig& f, std::uint8_t n) {
    Chaine255 texte(nomEcritObjet(f, n).vue());
    ajouteGenreEntreParentheses(texte, Chaine255::capacite, f.objets[n].genre);
    return texte;
}

// 61: objects to reproduce, objects to replace, their replacements, a key.
void lisIteration(TfigureVolfig& f, TdemandeCreation& d) {
    // The three reads append to one parent list, so each group's size is the growth of
    // nombreListe. With 3 objects to reproduce and 2 to replace, slots 1 to 3 hold the first
    // group, 4 and 5 the replaced objects, 6 and 7 their replacements, and slot 4 pairs with 6,
    // slot 5 with 7.
    lisEtapeArgument(f, d, 81, 0, 0, 0);
    if (refuse(d)) return;
    const std::size_t r = d.nombreListe;
    for (std::size_t i = 1; i <= r; ++i) {
        const G g = f.objets[d.liste[i]].genre;
        if (g == G::affichage || g == G::commande) {
            d.erreur = erreurNonReproductible;
            return;
        }
    }
    // The boundary between the first two groups is recorded in the template, because the list
    // itself does not mark it.
    d.modele.debutCellules = static_cast<std::uint16_t>(r);
    lisEtapeArgument(f, d, 83, 0, 0, 0);
    if (refuse(d)) return;
    const std::size_t q = d.nombreListe - r;
    for (std::size_t i = r + 1; i <= r + q; ++i)
        if (r > 0 && dansListe(d, 1, r, d.liste[i])) return refusCitantCrochets(f, d, erreurReproduitEtRemplace, d.liste[i]);
    TensembleObjets listes, dependances;
    // The two loops below check both directions. Each reproduced object must depend on something
    // listed, and each replaced object must be used by a reproduced one: when C, the midpoint of A
    // and B, is reproduced, A and B may be replaced, but an unrelated D may not.
    for (std::size_t i = 1; i <= r + q; ++i) listes.set(d.liste[i]);
    for (std::size_t i = 1; i <= r; ++i) {
        const TensembleObjets e = ensembleDependances(f, d.liste[i]);
        if ((e & listes).none()) return refusCitantCrochets(f, d, erreurSansLienIteration, d.liste[i]);
        dependances |= e;
    }
    for (std::size_t i = r + 1; i <= r + q; ++i)
        if (!dependances.test(d.liste[i])) return refusCitantCrochets(f, d, erreurRemplaceInutile, d.liste[i]);
    lisEtapeArgument(f, d, 83, 0, 0, 0);
    if (refuse(d)) return;
    const std::size_t s = d.nombreListe - r - q;
    // Two empty groups have equal sizes, so the zero case needs its own test.
    if (q == 0 || q != s) {
        d.erreur = erreurListesInegales;
        return;
    }
    for (std::size_t i = 1; i <= q; ++i) {
        const std::uint8_t remplace = d.liste[r + i], remplacant = d.liste[r + q + i];
        // The order of the arguments matters: the replacement comes first, then the object whose
        // place it takes. Both message arguments are set before the refusal is signalled.
        if (!genresCompatibles(f.objets[remplacant].genre, f.objets[remplace].genre)) {
            argumentMessage1 = nomEtGenre(f, remplacant);
            argumentMessage2 = nomEtGenre(f, remplace);
            signaleErreurArgument(f, d, erreurRemplacementGenre, 2);
            return;
        }
        if (r == 0 || !dansListe(d, 1, r, remplacant))
            return refusCitantCrochets(f, d, erreurRemplacantNonReproduit, remplacant);
    }
    lisToucheArgument(f, d);
}

// 66: the current values of each object of the parent list, in turn.
void lisPositionsMemorisees(const TfigureVolfig& f, TdemandeCreation& d) {
    // Each construction has its own first value slot and count. A parent of construction 2
    // followed by one of 74 gives four values: slots 4 to 6 of the first go to 1 to 3, slot 1 of
    // the second goes to 4. Nothing marks where one object's values end, so they can only be told
    // apart by walking the parents in the same order with the same counts.
    if (refuse(d)) return;
    int nombre = 0;
    for (std::size_t i = 1; i <= d.nombreListe; ++i) {
        const std::uint8_t n = d.liste[i];
        int premiere = 0, compte = 0;
        switch (f.objets[n].construction) {
            case 2: premiere = 4; compte = 3; break;
            case 3: case 4: case 5: case 6: case 7: case 44: case 45: premiere = 4; compte = 1; break;
            case 74: case 75: premiere = 1; compte = 1; break;
            case 132: premiere = 1; compte = 3; break;
            case 148: case 189: case 206: premiere = 4; compte = 2; break;
            default:
                argumentMessage1 = nomEcritObjet(f, n);
                signaleErreurArgument(f, d, erreurObjetNonLibre, 1);
                return;
        }
        // The request holds 255 values, the entry's count one byte.
        if (nombre + compte > nombreValeursDemande) {
            // Tested before any of the object's values is written, so the array is never overrun
            // and no object is stored in part.
            d.erreur = erreurStructureSaturee;
            return;
        }
        for (int j = 0; j < compte; ++j) d.valeurs[k(++nombre)] = valeur(f, n, premiere + j);
    }
    d.modele.nombreValeurs = static_cast<std::uint8_t>(nombre);
}

// 67: random assignment, of bounded free objects only.
void verifieAffectationAleatoire(const TfigureVolfig& f, TdemandeCreation& d) {
    if (refuse(d)) return;
    for (std::size_t i = 1; i <= d.nombreListe; ++i) {
        const TobjetVolfig& o = f.objets[d.liste[i]];
        switch (o.construction) {
            case 3: case 6: case 7: case 44: case 45: case 189: case 206:
                // The continue goes on to the next parent of the for loop; a break from the switch
                // falls into the refusal below. Constructions 4 and 5, whose values can be
                // memorised above, are refused here.
                if (objetLibre(o)) continue;
                break;
            default: break;
        }
        argumentMessage1 = nomEcritObjet(f, d.liste[i]);
        d.erreur = erreurVariableNonBornee;
        return;
    }
}

// Dispatches one step to its reader, then runs the step's check. A step without a reader returns
// before that check, and one that follows a refusal does nothing, so the caller can run through
// all steps without testing for errors.
void lisEtape(TfigureVolfig& f, TdemandeCreation& d, const TetapeDefinition& e) {
    if (refuse(d)) return;
    const std::uint8_t mode = d.mode;
    TnumeroPhrase& erreur = d.erreur;
    switch (e.lecteur) {
        case L::aucun: return;
        case L::argument:
            // A unit goes through lisUniteArgument, which also sets uniteLue; read as an ordinary
            // argument it would be asked for again by etapesFinales.
            if (e.genre == genreUniteLongueur)
                lisUniteArgument(f, d);
            else if (e.cache != nullptr)
                lisEtapeCachee(f, d, e.cache, e.genre, e.x, e.y, e.z);
            else
                lisEtapeArgument(f, d, e.genre, e.x, e.y, e.z);
            break;
        // Reads nothing: the check after the switch then applies to slots filled by earlier steps.
        case L::controle: break;
        case L::pointsPonderes: lisPointsPonderes(f, d); break;
        case L::pairesDePoints: lisPaires(f, d); break;
        case L::enveloppePolygone:
        case L::enveloppePolyedre: {
            const bool polygone = e.lecteur == L::enveloppePolygone;
            lisListeArgument(f, d, [&](std::string_view t, TlisteObjets& l) {
                lisElementsEnveloppe(f, t, mode, polygone, erreur, l);
            });
            break;
        }
        case L::sommetsPolygone:
            lisListeArgument(f, d, [&](std::string_view t, TlisteObjets& l) { lisSommetsPolygone(f, t, mode, erreur, l); });
            break;
        case L::sommetsPolyedre:
            lisListeArgument(f, d, [&](std::string_view t, TlisteObjets& l) { lisSommetsPolyedre(f, t, mode, erreur, l); });
            break;
        case L::variablesTableau: lisVariablesTableau(f, d); break;
        case L::valeursAffectees: lisValeursAffectees(f, d); break;
        case L::suite:
            compileSuite(f, d);
            // compileSuite does no counting of its own, so the expression is counted here; the
            // name is counted later, when it is read.
            compteArgumentDialogue(f, d.erreur);
            break;
        case L::equationPlan: lisEquationPlan(f, d); break;
        case L::iteration: lisIteration(f, d); break;
        case L::positionsMemorisees: lisPositionsMemorisees(f, d); break;
        case L::affectationAleatoire: verifieAffectationAleatoire(f, d); break;
    }
    controle(f, d, e);
}

// The work cells of a curve or point locus: its number of points when it
// is constant, else the most a variable count may ask.
void cellulesCourbe(TdemandeCreation& d, int formule) {
    if (refuse(d)) return;
    // The result is stored in 16 bits, so a constant count must lie between 0 and 65535. A count
    // of 200 asks for 200 cells, a variable one for 1000.
    d.modele.nombreCellules = formuleConstante(d, formule)
                                  ? static_cast<std::uint16_t>(commun::arrondiDemiPair(constanteFormule(d, formule)))
                                  : static_cast<std::uint16_t>(cellulesCourbeVariable);
}

// A mesh of 1 x 1 points is no mesh; more than 10000 nodes do not fit.
void controleProduitMaillage(const TfigureVolfig& f, TdemandeCreation& d, int index) {
    if (refuse(d) || !formuleConstante(d, 1) || !formuleConstante(d, 2)) return;
    const double produit = constanteFormule(d, 1) * constanteFormule(d, 2);
    // 100 by 100 gives exactly 10000 and passes, 101 by 100 is refused, and 1 by 5 passes since
    // only the product 1 is excluded. If either count varies, this point is not reached.
    if (produit > noeudsMaillageMax || produit == 1) signaleErreurArgument(f, d, erreurNombrePoints, index);
}

// The checks and counts that follow the steps of some constructions.
void apresEtapes(TfigureVolfig& f, TdemandeCreation& d) {
    switch (d.construction) {
        case 23:
        case 131: cellulesCourbe(d, 3); break;
        case 37:
            cellulesCourbe(d, 1);
            // The refusal test comes first because parent slot 2 is used as an index and is only
            // filled when the steps succeeded.
            if (!refuse(d) && f.objets[d.liste[2]].construction == 44)
                appliqueCommandeStyle(d.modele.style, styleLieuPiloteEntier);
            break;
        // The two mesh constructions share the check and differ only in the dialog field reported
        // at fault.
        case 218: controleProduitMaillage(f, d, 5); break;
        case 219: controleProduitMaillage(f, d, 4); break;
        case 115: {
            // An object moved by whole units takes a whole step.
            if (refuse(d) || d.cible < 1 || d.cible > f.nombreObjets || !formuleConstante(d, 1)) break;
            // The object whose construction matters here is the target, not the one being made. A
            // target outside the figure, or a step that varies, has already left the case.
            switch (f.objets[k(d.cible)].construction) {
                case 1: case 2: case 44: case 75:
                    if (!estEntier(constanteFormule(d, 1))) signaleErreurArgument(f, d, erreurPasEntier, 1);
                    break;
                default: break;
            }
            break;
        }
        default: break;
    }
}

// The values a construction presets: the fixed coefficients of the
// transformations, the cleared values of a prototype's given objects.
void valeursFixes(TdemandeCreation& d) {
    // Read slots 1 to 12 as three rows of four: 2, 7 and 12 form a diagonal, the zeroed slots lie
    // off it, and 1, 5 and 9 are never written by the transformation cases, so what the steps put
    // there survives.
    auto& v = d.valeurs;
    const auto zeros = [&v] {
        for (int i : {3, 4, 6, 8, 10, 11}) v[k(i)] = 0;
    };
    switch (d.construction) {
        case 38:
        case 104: zeros(); v[2] = v[7] = v[12] = 1; break;
        case 40: zeros(); v[2] = v[7] = v[12] = -1; break;
        // Copies slot 2 along the diagonal, so the steps must have filled it before this call.
        case 41: zeros(); v[7] = v[12] = v[2]; break;
        case 42: zeros(); break;
        default: break;
    }
    const int c = d.construction;
    if ((c >= 225 && c <= 237) || c == 241 || c == 242 || (c >= 244 && c <= 250)) {
        // The end of the range is excluded: slots 1 to 10 are cleared. The two ones for 230 must
        // come after the fill.
        std::fill(v.begin() + 1, v.begin() + 11, 0.0);
        if (c == 230) v[4] = v[8] = 1;
    }
}

// Where free objects start: a random place of their support.
void valeursDeDepart(TdemandeCreation& d) {
    // Constructions 44, 45, 74 and 75 draw only when the mode is not 0 and otherwise take the
    // shared number, so repeated compilations in mode 0 give the same start. The other cases draw
    // whatever the mode.
    auto& v = d.valeurs;
    const bool tire = d.mode != 0;
    const auto u = [] { return commun::hasard(); };
    const auto arrondi = [](double x) { return commun::arrondiDemiPair(x); };
    const auto enDegres = [&d] { fixeBitsEtat(d.modele, 1u << 0, true); };
    switch (d.construction) {
        case 1: v[4] = arrondi(3 * u() - 3); break;
        case 2:
            for (int i : {4, 5, 6}) v[k(i)] = arrondi(6 * u() - 3);
            break;
        case 3: case 4: case 5: v[4] = u(); break;
        // Spreads [0, 1) over a full turn centred on 0: a draw of 0.75 gives half of pi.
        // Construction 206 does the same with 180 and 90 as half-widths, so its two values are not
        // on this scale.
        case 6: enDegres(); v[4] = (2 * u() - 1) * std::numbers::pi; break;
        case 7: enDegres(); v[4] = u(); break;
        case 148: v[4] = u(); v[5] = u(); break;
        // Halving keeps each value below 0.5 and their sum below 1, unlike 148, where the sum can
        // approach 2.
        case 189: v[4] = u() / 2; v[5] = u() / 2; break;
        case 206: enDegres(); v[4] = (2 * u() - 1) * 180; v[5] = (2 * u() - 1) * 90; break;
        case 44: case 45: v[1] = 0; v[4] = tire ? u() : hasardsPartages[0]; break;
        case 74: v[1] = tire ? 5 * u() - 5 : hasardsPartages[0]; break;
        case 75: v[1] = tire ? arrondi(10 * u() - 5) : commun::arrondiPixel(hasardsPartages[0]); break;
        default: break;
    }
}

// The range test must come before the last one, since a number outside the figure cannot index its
// objects.
bool objetNouveauOuIndefini(const TfigureVolfig& f, int n) {
    return n < 1 || n > f.nombreObjets || f.objets[k(n)].indefini != 0;
}

// The closing steps, after the name.
void etapesFinales(TfigureVolfig& f, TdemandeCreation& d) {
    if (refuse(d)) return;
    // Comes after the steps and the name, because uniteNecessaire is only final once the formulas
    // are read, and the unit follows the name on the list. A unit already read by a step is not
    // asked for twice.
    if (d.uniteNecessaire != 0 && d.uniteLue == 0) {
        if (tousObjets10Valides(f)) {
            d.modele.uniteLongueur = uniteDeLaFigure;
        } else {
            lisUniteArgument(f, d);
            // Replaces whatever refusal the read gave, such as a missing argument, with the one
            // saying that a unit is needed.
            if (refuse(d)) d.erreur = erreurUniteNecessaire;
        }
    }
    if (refuse(d)) return;
    // A new or undefined target gets a random start within 0.4 on each axis, divided by the
    // figure's unit ratio: a draw of 0.75 with a ratio of 2 gives 0.5 * 0.4 / 2 = 0.1. Redefining
    // a defined object keeps its current three values.
    if (d.construction == 132) {
        if (objetNouveauOuIndefini(f, d.cible)) {
            for (int i : {1, 2, 3}) d.valeurs[k(i)] = (2 * commun::hasard() - 1) * rayonDepartPoint / f.rapportUnite;
        } else {
            for (int i : {1, 2, 3}) d.valeurs[k(i)] = valeur(f, static_cast<std::uint8_t>(d.cible), i);
        }
    }
    if (d.modele.genre == G::commande && d.mode == modeDialogue &&
        toucheDejaUtilisee(f, toucheObjet(d.modele), d.cible)) {
        // The question to the user may end with the figure gone, so it is followed before asking
        // and tested after the answer. Either outcome becomes a refusal and returns before f is
        // read again.
        const FigureSuivie suivie(f);
        if (!confirmeGroupementTouche() || suivie.perdue()) {
            d.erreur = erreurRefusUtilisateur;
            return;
        }
    }
    if (d.modele.genre == G::affichage) {
        // The order of the cases matters: mode 0 keeps to the shared numbers, a display area
        // without height gives the fixed place 2, 1, and only then is a new display placed at
        // random across the width or an existing one left where it is.
        if (d.mode == 0) {
            d.valeurs[1] = hasardsPartages[0];
            d.valeurs[2] = hasardsPartages[1];
        } else if (f.hauteurZoneAffichage <= 0) {
            d.valeurs[1] = 2;
            d.valeurs[2] = 1;
        } else if (d.cible < 1 || d.cible > f.nombreObjets) {
            d.valeurs[1] = 2 + commun::hasardEntier(f.fenetre.largeurFenetre - 100);
            d.valeurs[2] = 1;
        } else {
            d.valeurs[1] = valeur1(f, static_cast<std::uint8_t>(d.cible));
            d.valeurs[2] = valeur2(f, static_cast<std::uint8_t>(d.cible));
        }
    }
}

// Listing a construction here keeps compileDefinitionObjet from taking one more argument as its
// name.
bool sansNom(int construction) {
    return construction == construction::droiteDeuxPoints || construction == construction::demiDroiteDeuxPoints ||
           construction == construction::segmentDeuxPoints || construction == 115;
}

}  // namespace

void signaleErreurArgument(const TfigureVolfig& f, TdemandeCreation& d, TnumeroPhrase phrase, int index) {
    if (refuse(d)) return;
    // Reached also when the word holds a reason that does not block, which the refusal then
    // replaces. The message arguments are not touched, so callers set them beforehand.
    d.erreur = phrase;
    if (TdialogueCommande* dialogue = dialogueOuvert(f)) dialogue->ligneEnFaute = static_cast<std::uint8_t>(index);
}

void lisEtapeArgument(TfigureVolfig& f, TdemandeCreation& d, int genre, int x, int y, int z) {
    if (refuse(d)) return;
    // The argument leaves the list even if its reading fails, so a failed step cannot be tried
    // again on the same text.
    const Chaine255 argument = prendArgumentSuivant(d);
    lisTexteArgument(f, d, genre, x, y, z, argument.vue());
}

void lisUniteArgument(TfigureVolfig& f, TdemandeCreation& d) {
    if (refuse(d)) return;
    lisEtapeArgument(f, d, genreUniteLongueur, 0, 0, 0);
    // Set only after a successful read, as etapesFinales takes the flag to mean that the template
    // already has its unit.
    if (!refuse(d)) d.uniteLue = 1;
}

void lisUniteAngle(TfigureVolfig& f, TdemandeCreation& d) { lisEtapeArgument(f, d, genreUniteAngle, 0, 0, 0); }

void lisToucheArgument(TfigureVolfig& f, TdemandeCreation& d) { lisEtapeArgument(f, d, genreTouche, 0, 0, 0); }

void annuleCompteArgument(const TfigureVolfig& f) {
    TdialogueCommande* dialogue = dialogueOuvert(f);
    // The test keeps the count from going below 0 when nothing has been counted.
    if (dialogue != nullptr && dialogue->ligneArgumentCourante > 0) --dialogue->ligneArgumentCourante;
}

namespace {

// The step that reads a given object of each kind: its argument kind (the
// line's and the plane's when the prototype took their direction from their
// values), the parent slots it fills, and whether it is a formula (a real
// or a vector: one formula and as many value slots as the object has).
struct TetapeDonnee {
    TgenreObjet genre;
    std::uint8_t argument, argumentAlterne, parents, valeurs;
};
// A last column other than 0 sends the kind down the formula path, where the parents column is not
// used. Only lines and planes have two different argument kinds.
constexpr TetapeDonnee etapesDonnees[] = {
    {G::point, 51, 51, 1, 0},          {G::segment, 89, 89, 2, 0},         {G::droite, 55, 75, 2, 0},
    {G::demiDroite, 72, 72, 2, 0},     {G::cercle, 60, 60, 1, 0},          {G::arc, 61, 61, 1, 0},
    {G::repere, 62, 62, 1, 0},         {G::reel, 63, 63, 0, 1},            {G::fonction, 64, 64, 1, 0},
    {G::uniteLongueur, 65, 65, 1, 0},  {G::vecteur, 76, 76, 0, 3},         {G::transformation, 68, 68, 1, 0},
    {G::suite, 96, 96, 1, 0},          {G::fonction2Variables, 102, 102, 1, 0},
    {G::fonction3Variables, 103, 103, 1, 0}, {G::polyedreConvexe, 70, 70, 1, 0},
    {G::polygoneConvexe, 98, 98, 1, 0}, {G::sphere, 97, 97, 1, 0},         {G::plan, 66, 67, 3, 0},
    {G::cylindre, 105, 105, 1, 0},     {G::cone, 104, 104, 1, 0},          {G::troncCone, 106, 106, 1, 0},
};

// Gives null for a kind absent from the table; the caller must test it.
const TetapeDonnee* etapeDonnee(TgenreObjet g) {
    for (const TetapeDonnee& e : etapesDonnees)
        if (e.genre == g) return &e;
    return nullptr;
}

// An object made by a prototype: its given objects, read in order, fill the
// parent slots and formulas one after the other; the prototype records
// where each one's argument went, which the evaluation and the object's
// sentence read back. Then its name.
void compileSelonPrototype(TfigureVolfig& f, TdemandeCreation& d) {
    TprototypeFigure* p = prototypeDeNumero(f, d.modele.prototype);
    // A prototype still being defined is refused like an unknown one, and the internal figure must
    // exist because it is read just below.
    if (p == nullptr || p->enDefinition != 0 || p->figureInterne == nullptr) {
        d.erreur = erreurSyntaxeDefinition;
        return;
    }
    const TfigureVolfig& interne = *p->figureInterne;
    // The last object of the internal figure is the result, so it gives the number of values and
    // work cells of the object being made.
    const TobjetVolfig& dernier = interne.objets[interne.nombreObjets];
    d.modele.nombreParents = 0;
    d.modele.nombreCodes = 0;
    if (p->nombreMuettes == 0) d.modele.nombreValeurs = dernier.nombreValeurs;
    d.modele.nombreCellules = dernier.nombreCellules;
    // The values of its numeric arguments come after the result's.
    int parent = 1, formule = 1, valeur = d.modele.nombreValeurs + 1;
    // Three counters hold the next free parent, formula and value. If the result has 4 values and
    // the givens are a point, a real, a vector and a segment, the point takes parent 1, the real
    // formula 1 and value 5, the vector formula 2 and values 6 to 8, the segment parents 2 and 3:
    // in all 3 parents, 2 formulas, 8 values.
    for (int k = 1; k <= p->nombreDonnes && !refuse(d); ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const TetapeDonnee* e = etapeDonnee(static_cast<TgenreObjet>(p->genresDonnes[i]));
        // A kind without a row takes no argument off the list and moves no counter.
        if (e == nullptr) continue;
        const bool alterne = p->directionsAlternees.test(static_cast<std::size_t>(nombreObjetsDeBase + k));
        const int argument = alterne ? e->argumentAlterne : e->argument;
        if (e->valeurs != 0) {
            p->argumentsDonnes[i] = static_cast<std::uint8_t>(formule);
            lisEtapeArgument(f, d, argument, formule, valeur, 0);
            ++formule;
            valeur += e->valeurs;
            continue;
        }
        p->argumentsDonnes[i] = static_cast<std::uint8_t>(parent);
        // A slot given as 0 is one this kind does not fill: a point passes only the first, a
        // segment two, a plane all three.
        lisEtapeArgument(f, d, argument, parent, e->parents >= 2 ? parent + 1 : 0, e->parents >= 3 ? parent + 2 : 0);
        // The unit read is also the object's parent.
        if (e->genre == G::uniteLongueur && !refuse(d)) {
            // The unit's reader leaves its result in the template, so it is copied to the parent
            // slot by hand, and the list's length is raised to cover that slot without ever being
            // shortened.
            d.liste[static_cast<std::size_t>(parent)] = d.modele.uniteLongueur;
            d.nombreListe = std::max<std::uint8_t>(d.nombreListe, static_cast<std::uint8_t>(parent));
        }
        parent += e->parents;
    }
    // Each counter points one past the last slot used, hence the subtraction; with no givens,
    // parents and formulas come to 0 and values to the number kept for the result.
    d.modele.nombreParents = static_cast<std::uint8_t>(parent - 1);
    d.modele.nombreValeurs = static_cast<std::uint8_t>(valeur - 1);
    d.modele.nombreCodes = static_cast<std::uint8_t>(formule - 1);
    d.nombreFormules = static_cast<std::uint8_t>(formule - 1);
    const int genre = static_cast<int>(d.modele.genre);
    if (genre >= 1 && genre <= 50) lisEtapeArgument(f, d, genre, 0, 0, 0);
}

}  // namespace

void compileDefinitionObjet(TfigureVolfig& f, TdemandeCreation& d) {
    d.erreur = 0;
    // Drawn before any step so that every later use in this compilation, and in those of mode 0
    // that follow, sees the same pair.
    if (d.mode != 0) hasardsPartages = {commun::hasard(), commun::hasard()};
    // This path reads its own name and returns, so none of the steps, starting values or closing
    // steps below apply to it.
    if (d.modele.prototype != 0) {
        compileSelonPrototype(f, d);
        return;
    }
    // Construction numbers are bytes: a larger one has no steps of its own.
    const TligneEtapes* ligne =
        d.construction <= 255 ? etapesDeConstruction(static_cast<TnumeroConstruction>(d.construction)) : nullptr;
    // A construction without a row simply has no steps and goes on to the common part, name
    // included.
    if (ligne != nullptr)
        for (const TetapeDefinition& e : ligne->etapes) lisEtape(f, d, e);
    apresEtapes(f, d);
    if (!refuse(d)) {
        valeursFixes(d);
        valeursDeDepart(d);
    }
    const int c = d.construction;
    // This set is not the one cleared in valeursFixes: 241 is cleared there but not marked
    // undefined here, and 243 is marked here but not cleared there.
    if ((c >= 225 && c <= 237) || (c >= 242 && c <= 250)) d.modele.indefini = 1;
    if (!sansNom(c)) {
        const int genre = static_cast<int>(d.modele.genre);
        // A kind from 1 to 50 serves directly as the argument kind of a name; outside that range
        // no name is read.
        if (genre >= 1 && genre <= 50) lisEtapeArgument(f, d, genre, 0, 0, 0);
    }
    etapesFinales(f, d);
}

}  // namespace volfig
