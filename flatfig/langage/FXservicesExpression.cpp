/*
 * Turns written expressions into numbers, compiled records or text for display. A text is compiled
 * into a record of letters, constants and object references; a program is then loaded with the
 * present values of those objects and run, unless the result is constant or is a lone object's
 * value. The val(...) replacements search a text for such calls and put in a number or a
 * math-writing form. Equations of lines and half-planes are compiled as a relation first, then as
 * one linear side taken at three points. Failures come back through an error number, and several
 * also leave the text to quote in the shared argumentMessage1.
 */
#include "flatfig/langage/FXservicesExpression.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/modele/FXprogrammeFigure.h"
#include "commun/CodesCalcul.h"
#include "commun/EnteteProgramme.h"
#include "commun/baseProc.h"
#include "commun/ValeurProvisoire.h"

namespace flatfig {

using namespace commun;
namespace {

using G = TgenreObjet;
using u8 = std::uint8_t;

constexpr TnumeroPhrase erreurPasEquationDroite = 617;
constexpr TnumeroPhrase erreurPasInequation = 618;
constexpr TnumeroPhrase erreurInequation = 616;
constexpr TnumeroConstruction droiteEquation = 145;
constexpr TnumeroConstruction demiPlanInequation = 174;
// Stands in for the ";" of an inserted math form while the val(...) calls are being rewritten;
// remplaceValEtSeparateurs turns it back into ";".
constexpr char separateurInsere = static_cast<char>(255);

// Numbers up to 516 let the work go on, 516 included, but they stay in erreur for the caller to
// see.
bool bloquant(TnumeroPhrase erreur) { return erreur > 516; }

std::string_view sansBlancs(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Runs a figure program unless its value was computed at compile time.
void executeExpression(TprogrammeFigure& p) {
    // A constant program was not loaded with instructions by creeProgrammeCalcul, so there is
    // nothing to run.
    if (p.constante) return;
    p.erreur = 0;
    executeProgrammeFigure(p, p.erreur);
}

// Evaluates a text of the expected kind: value pair in (re, im).
void evalue(const TfigureFlatfig& f, std::string_view texte, u8 mode, TgenreObjet genre, TnumeroPhrase& erreur,
            double& re, double& im) {
    // Both parts are cleared first, so the paths that leave early, and the real results, have an
    // imaginary part of 0.
    re = 0;
    im = 0;
    // Checked before the copy into a Chaine255, which cannot hold more than its capacity.
    if (texte.size() > Chaine255::capacite) {
        erreur = erreurSyntaxe;
        argumentMessage1 = texte;
        return;
    }
    Chaine255 source(texte), sansEspaces;
    supprimeEspaces(source, sansEspaces);
    const auto e = compileTexteAvecVariables(f, sansEspaces.vue(), mode, erreur, genre);
    if (!e) return;
    if (e->estConstante) {
        re = e->constantes[0];
        return;
    }
    // A text that is just the name of an object compiles to a program without instructions and
    // with one reference. Its value is read straight from the figure, and no program is built.
    if (e->longueurProgramme == longueurProgrammeSansInstruction && e->nombreObjets == 1) {
        const int objet = e->objetsReferences[0];
        // The shortcut has to make this test itself; on the longer path creeProgrammeCalcul does
        // it while loading the registers.
        if (f.objets[static_cast<std::size_t>(objet)].indefini) {
            erreur = erreurCalculImpossible;
            return;
        }
        re = valeur1(f, objet);
        // An imaginary part is read when a complex value is expected and the object is complex. A
        // real object asked for as complex keeps im at 0.
        if (genre == G::complexe && f.objets[static_cast<std::size_t>(objet)].genre == G::complexe) im = valeur2(f, objet);
        return;
    }
    const auto p = creeProgrammeCalcul(f, *e);
    // Loading may already have failed, on an undefined object for instance. Running would reset
    // that error to 0, hence the test before it.
    if (p->erreur == 0) executeExpression(*p);
    if (p->erreur != 0) {
        erreur = erreurCalculImpossible;
        return;
    }
    // The program leaves its result in registers 1 and 2, real part then imaginary part.
    re = p->calcul.registres[1];
    im = p->calcul.registres[2];
}

// Finds the ")" closing the "(" of "val(" at `debut` and the last "," at its
// depth; false when there is no such ")".
bool construitVal(std::string_view t, std::size_t debut, std::size_t& fermante, std::size_t& virgule) {
    int profondeur = 1;
    virgule = std::string_view::npos;
    // The search starts after the four characters of "val(", at depth 1. In "val(f(1,2),3)" the
    // comma at 7 is at depth 2 and is skipped, the one at 10 is kept, and the closing parenthesis
    // is at 12.
    for (std::size_t i = debut + 4; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        else if (t[i] == ')' && --profondeur == 0) {
            fermante = i;
            return true;
        } else if (t[i] == ',' && profondeur == 1)
            virgule = i;
    }
    return false;
}

bool estAppelableMath(G g) {
    return g == G::fonction || g == G::fonction2Variables || g == G::fonction3Variables || g == G::fonctionComplexe;
}

// The letter form of a compiled record written with the names of its
// variables and objects; the letters of the variables before it are dropped.
void lettresEnNomsTexteMath(const TfigureFlatfig& f, const TexpressionCompilee& e, Chaine255& sortie) {
    sortie.clear();
    // The letter form begins with one letter per variable. The min keeps substr from throwing when
    // the text is shorter than that count.
    const std::string_view t = e.texteExpression.vue().substr(std::min<std::size_t>(e.nombreVariables, e.texteExpression.size()));
    ChaineCourte<80> nom;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const u8 c = static_cast<u8>(t[i]);
        // The written names Anp and Cnp begin with a capital that is no letter.
        if ((c == 'A' || c == 'C') && t.substr(i + 1, 3) == "np(") {
            sortie.ajoute(t[i]);
            continue;
        }
        // Capitals number the variables first, then the objects: with two variables, A and B are
        // the variables and C is the first object referred to.
        const int l = c - 'A';
        if (c >= 'A' && c <= 'Z' && l < e.nombreVariables) {
            sortie.ajoute(e.lettresVariables[static_cast<std::size_t>(l)]);
            const G g = e.genresVariables[static_cast<std::size_t>(l)];
            if (g == G::suite || g == G::suiteComplexe) sortie.ajoute('_');
        } else if (c >= 'A' && c <= 'Z' && l < e.nombreVariables + e.nombreObjets) {
            const int objet = e.objetsReferences[static_cast<std::size_t>(l - e.nombreVariables)];
            nomObjet(f, objet, nom);
            // Names are cut to 10 characters before they go into the formula.
            nom.tronque(10);
            sortie.ajoute(nom.vue());
            if (f.objets[static_cast<std::size_t>(objet)].genre == G::suite) sortie.ajoute('_');
        } else if (c == codes::uniteImaginaire) {
            sortie.ajoute('i');
        } else {
            sortie.ajoute(t[i]);
        }
    }
}

void ajouteListe(Chaine255& texte, std::string_view entete, const ChaineCourte<255>& liste) {
    // An empty list writes nothing, not even its heading.
    if (liste.empty()) return;
    texte.ajoute(entete);
    texte.ajoute(liste.vue());
}

}  // namespace

// Variables may be declared before a ";": "xy;x+y" gives the variables x and y, then compiles
// "x+y". The first takes the expected kind and the others are real. The result is null when erreur
// is not 0 at the end, so callers test either one.
std::unique_ptr<TexpressionCompilee> compileTexteAvecVariables(const TfigureFlatfig& f, std::string_view texte,
                                                               std::uint8_t mode, TnumeroPhrase& erreur,
                                                               TgenreObjet genreAttendu) {
    // A text past a short string's capacity would be compiled cut: refused.
    if (texte.size() > Chaine255::capacite) {
        erreur = erreurSyntaxe;
        argumentMessage1 = texte;
        return nullptr;
    }
    auto e = std::make_unique<TexpressionCompilee>();
    const std::size_t pointVirgule = texte.find(';');
    if (pointVirgule != std::string_view::npos) {
        // Only three variables have letters and registers.
        if (pointVirgule > static_cast<std::size_t>(nombreMaxVariables)) {
            erreur = erreurSyntaxe;
            argumentMessage1 = texte;
            return nullptr;
        }
        e->nombreVariables = static_cast<u8>(pointVirgule);
        for (std::size_t v = 0; v < pointVirgule; ++v) {
            e->lettresVariables[v] = texte[v];
            e->genresVariables[v] = v == 0 ? genreAttendu : G::reel;
        }
        texte.remove_prefix(pointVirgule + 1);
    }
    e->texteExpression = texte;
    e->genreAttendu = genreAttendu;
    e->modeControle = mode;
    compileExpressionObjet(f, *e, false, erreur);
    if (erreur != 0) return nullptr;
    return e;
}

// On an error the value is set to 0, so a caller that goes on does not use a half-made result.
void valeurExpressionTexte(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                           TnumeroPhrase& erreur, double& valeur) {
    double im = 0;
    evalue(f, texte, mode, G::reel, erreur, valeur, im);
    if (erreur != 0) valeur = 0;
}

// The imaginary part comes before the real part in the parameters, the reverse of evalue. Both are
// doubles, so the compiler does not notice a swap.
void valeurComplexeExpressionTexte(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                                   TnumeroPhrase& erreur, double& partieImaginaire, double& partieReelle) {
    evalue(f, texte, mode, G::complexe, erreur, partieReelle, partieImaginaire);
    if (erreur != 0) partieReelle = partieImaginaire = 0;
}

// Failures are kept in the program's own erreur and the pointer is not null, so a caller has to
// look at that field before running. Registers are filled with the values the objects have now: a
// later change in the figure needs a new program.
std::unique_ptr<TprogrammeFigure> creeProgrammeCalcul(const TfigureFlatfig& f, const TexpressionCompilee& e) {
    auto p = std::make_unique<TprogrammeFigure>();
    p->constante = e.estConstante;
    p->erreur = 0;
    if (!e.estConstante && !chargeProgramme(p->calcul, e.programme.data(), e.longueurProgramme)) p->erreur = 1;
    // The constants fill a run of registers, both ends included. A last register below the first
    // gives a count of 0 or less, and nothing is loaded.
    const int nombreConstantes = e.dernierRegistreConstant - premierRegistreConstante + 1;
    if (nombreConstantes > 0) chargeConstantes(p->calcul, e.constantes.data(), static_cast<std::size_t>(nombreConstantes));
    for (int k = 0; k < e.nombreObjets; ++k) {
        const int objet = e.objetsReferences[static_cast<std::size_t>(k)];
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(objet)];
        const int largeur = tailleGenre(o.genre);
        // Objects of a kind without a numeric width, such as those used by reference, take no
        // register.
        if (largeur == 0) continue;
        // registreLettre follows the order of the letters, variables then objects, hence the shift
        // by nombreVariables.
        const u8 registre = e.registreLettre[static_cast<std::size_t>(e.nombreVariables + k)];
        p->calcul.registres[registre] = valeur1(f, objet);
        if (o.indefini) p->erreur = 1;
        // A value of two parts takes the register after its own as well.
        if (largeur == 2) p->calcul.registres[registre + 1u] = valeur2(f, objet);
    }
    p->calcul.registres[registreUnite] = 1.0;
    // The program keeps the address of the figure, which must therefore stay in place for as long
    // as the program is used.
    p->figure = &f;
    initialiseRegistres(p->calcul);
    return p;
}

// Rewrites the text as a math form between backslashes, followed by the lists of its variables and
// functions. On a blocking error the text is left as it was; a milder error is reported but the
// rewriting is done.
void texteMathDefinition(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite, TnumeroPhrase& erreur,
                         TnumeroConstruction commandeEnCours) {
    auto e = std::make_unique<TexpressionCompilee>();
    erreur = 0;
    std::string_view t = texte.vue();
    // A leading ";" with a letter declares that letter as a sequence and n as its real rank. The
    // cast matters: isalpha is undefined for a negative char.
    if (t.size() >= 2 && t[0] == ';' && std::isalpha(static_cast<u8>(t[1]))) {
        e->nombreVariables = 2;
        e->lettresVariables = {t[1], 'n', 0};
        e->genresVariables = {G::suite, G::reel, G::aucun};
        t.remove_prefix(2);
    }
    // A ";" further on in what remains declares real variables, which take the place of the pair
    // set above.
    const std::size_t pointVirgule = t.find(';');
    if (pointVirgule != std::string_view::npos) {
        if (pointVirgule > static_cast<std::size_t>(nombreMaxVariables)) {
            erreur = erreurSyntaxe;
            return;
        }
        e->nombreVariables = static_cast<u8>(pointVirgule);
        for (std::size_t v = 0; v < pointVirgule; ++v) {
            e->lettresVariables[v] = t[v];
            e->genresVariables[v] = G::reel;
        }
        t.remove_prefix(pointVirgule + 1);
    }
    e->modeControle = 4;
    e->texteExpression = t;
    // For an equation or an inequation the variables are X and Y whatever heading was read, and a
    // relation is expected.
    if (commandeEnCours == droiteEquation || commandeEnCours == demiPlanInequation) {
        e->genreAttendu = G::relation;
        e->nombreVariables = 2;
        e->lettresVariables = {'X', 'Y', 0};
        e->genresVariables = {G::reel, G::reel, G::aucun};
    }
    {
        // The inner braces bound the life of this object, so that strict typing is off for this
        // compilation and not for what follows.
        const ValeurProvisoire souple(typageStrict, false);
        compileExpressionObjet(f, *e, true, erreur);
    }
    if (bloquant(erreur)) return;
    Chaine255 forme;
    lettresEnNomsTexteMath(f, *e, forme);
    forme.tronque(capacite);
    // This follows the cut and takes the capacity too, as adding parentheses may lengthen the
    // form.
    parentheseBaseIndicee(forme, capacite);
    ChaineCourte<255> variables, fonctions;
    ChaineCourte<80> nom;
    auto ajouteNom = [](ChaineCourte<255>& liste, std::string_view n) {
        if (!liste.empty()) liste.ajoute(',');
        liste.ajoute(n);
    };
    // The declared variables come first in the list, then the named objects. For "x;a*x+g(x)",
    // with a a real number and g a function, the endings are ";s:x,a" and ";f:g".
    for (int v = 0; v < e->nombreVariables; ++v) ajouteNom(variables, {&e->lettresVariables[static_cast<std::size_t>(v)], 1});
    for (int k = 0; k < e->nombreObjets; ++k) {
        const int objet = e->objetsReferences[static_cast<std::size_t>(k)];
        const G g = f.objets[static_cast<std::size_t>(objet)].genre;
        nomObjet(f, objet, nom);
        // Objects of kinds named in neither test still appear in the form, but in neither list.
        if (g == G::reel || g == G::suite || g == G::suiteComplexe) ajouteNom(variables, nom.vue());
        if (estAppelableMath(g)) ajouteNom(fonctions, nom.vue());
    }
    Chaine255 resultat("\\");
    resultat.ajoute(forme.vue());
    ajouteListe(resultat, ";s:", variables);
    ajouteListe(resultat, ";f:", fonctions);
    resultat.ajoute('\\');
    resultat.tronque(capacite);
    texte = resultat;
}

// Each turn replaces the first "val(" by its written value and searches again from the start,
// until none is left or one is badly formed. echec is set to true on a failure and is not cleared
// here: the caller has to start it at false.
void remplaceValDansTexte(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite, bool& echec) {
    for (;;) {
        const std::size_t debut = texte.vue().find("val(");
        if (debut == std::string_view::npos) return;
        std::size_t fermante = 0, virgule = 0;
        // An unclosed call ends the work with the text as it stands, and is not counted as a
        // failure.
        if (!construitVal(texte.vue(), debut, fermante, virgule)) return;
        const std::size_t ouvrante = debut + 3;
        if (fermante == ouvrante + 1) return;
        const bool avecDecimales = virgule != std::string_view::npos;
        // A call with nothing before or after its comma, as "val(,2)" or "val(a,)", is left as
        // written, also without a failure.
        if (avecDecimales && (virgule + 1 == fermante || virgule == ouvrante + 1)) return;
        int decimales = 0;
        TnumeroPhrase erreur = 0;
        if (avecDecimales) {
            double d = 0;
            valeurExpressionTexte(f, texte.vue().substr(virgule + 1, fermante - virgule - 1), 1, erreur, d);
            // The number of decimals has to lie between 0 and 10, then is rounded: 2.4 gives 2.
            if (erreur != 0 || d < 0 || d > 10) {
                echec = true;
                return;
            }
            decimales = static_cast<int>(std::lround(d));
        }
        const std::size_t finExpression = avecDecimales ? virgule : fermante;
        double re = 0, im = 0;
        // The arguments are given as im, re to match the parameter order of
        // valeurComplexeExpressionTexte.
        valeurComplexeExpressionTexte(f, texte.vue().substr(ouvrante + 1, finExpression - ouvrante - 1), 1, erreur,
                                      im, re);
        // Each part smaller than 1e-10 in size is taken as 0, so a rounding residue does not show
        // up as an imaginary part.
        if (std::abs(re) < 1e-10) re = 0;
        if (std::abs(im) < 1e-10) im = 0;
        if (erreur != 0 || std::abs(re) > 9e18 || std::abs(im) > 9e18) {
            echec = true;
            return;
        }
        ChaineCourte<80> ecrit;
        complexeEnTexte(decimales, ecrit, re, im);
        // The length covers "val(" and the closing parenthesis. In "a=val(2+1) cm", debut is 2 and
        // fermante is 9, so 8 characters go, and the value is inserted at 2.
        texte.efface(debut, fermante - debut + 1);
        texte.insere(debut, ecrit.vue());
        texte.tronque(capacite);
    }
}

// Here a call keeps its "val(" and its parts are rewritten, so the search cannot restart from the
// beginning as in remplaceValDansTexte: depuis moves past each call already handled.
void remplaceValDansTexteMath(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite) {
    std::size_t depuis = 0;
    for (;;) {
        const std::size_t debut = texte.vue().find("val(", depuis);
        if (debut == std::string_view::npos) return;
        std::size_t fermante = 0, virgule = 0;
        if (!construitVal(texte.vue(), debut, fermante, virgule)) return;
        const std::size_t ouvrante = debut + 3;
        if (fermante == ouvrante + 1) return;
        std::size_t barres = 0;
        for (std::size_t i = 0; i < debut; ++i)
            if (texte[i] == '\\') ++barres;
        // Backslashes go in pairs around a math part, so an odd count before the call means that
        // it stands inside one. It is then marked with a byte on each side and its content is left
        // alone.
        if (barres % 2 == 1) {
            // The closing mark goes in first, as inserting at debut would shift the place of the
            // parenthesis.
            texte.insere(fermante + 1, "\xBB");
            texte.insere(debut, "\xAB");
            texte.tronque(capacite);
            // One inserted byte plus the four characters of "val(".
            depuis = debut + 5;
            continue;
        }
        const bool avecDecimales = virgule != std::string_view::npos;
        if (avecDecimales && (virgule == ouvrante + 1 || virgule + 1 == fermante)) return;
        // Each part becomes its math-writing form when it has one; the later
        // part first, so the earlier one keeps its place.
        auto remplacePartie = [&](std::size_t de, std::size_t a) {
            // The form of the later part, cut at the capacity, may have taken
            // the earlier part with it.
            if (a > texte.size()) return;
            Chaine255 partie(texte.vue().substr(de, a - de));
            TnumeroPhrase erreur = 0;
            texteMathDefinition(f, partie, 255, erreur);
            // Stricter than bloquant, since 516 is turned away too. The part then stays as it was
            // written.
            if (erreur >= 516) return;
            // The form has its own ";" before its lists. They are hidden so that a reader of the
            // text does not take them for its separators.
            for (std::size_t i = 0; i < partie.size(); ++i)
                if (partie[i] == ';') partie[i] = separateurInsere;
            texte.efface(de, a - de);
            texte.insere(de, partie.vue());
            texte.tronque(capacite);
        };
        if (avecDecimales) remplacePartie(virgule + 1, fermante);
        remplacePartie(ouvrante + 1, avecDecimales ? virgule : fermante);
        // The search goes on inside the parentheses: this call is not found again, while one
        // nested in its argument still is.
        depuis = debut + 4;
    }
}

void remplaceValEtSeparateurs(const TfigureFlatfig& f, Chaine255& texte, std::size_t capacite) {
    // The separators are restored once all the calls are rewritten, so the hidden ones last
    // through the whole pass.
    remplaceValDansTexteMath(f, texte, capacite);
    for (std::size_t i = 0; i < texte.size(); ++i)
        if (texte[i] == separateurInsere) texte[i] = ';';
}

// Record 0 holds the relation. Records 1 to 3 end up holding left side minus right side at (1, 0),
// (0, 1) and (0, 0), which is enough to know a linear form. For 2*X+3*Y=6 they are -4, -3 and -6:
// the constant term is -6, and the differences from it give 2 and 3.
void compileEquationDroite(const TfigureFlatfig& f, TnumeroConstruction construction, std::string_view definition,
                           std::uint8_t mode, std::span<TexpressionCompilee, 4> codes, std::span<double> valeurs,
                           std::uint16_t& etat, TnumeroPhrase& erreur) {
    const bool inequation = construction == demiPlanInequation;
    // What follows the first ";" is not part of the equation.
    const std::string_view equation = sansBlancs(definition.substr(0, definition.find(';')));
    argumentMessage1 = equation;
    auto prepare = [&](TexpressionCompilee& e, std::string_view texte, G genre) {
        // The record is emptied first, so that nothing remains from an earlier definition.
        e = TexpressionCompilee{};
        e.nombreVariables = 2;
        e.lettresVariables = {'X', 'Y', 0};
        e.genresVariables = {G::reel, G::reel, G::aucun};
        e.genreAttendu = genre;
        e.modeControle = mode;
        e.texteExpression = texte;
    };
    TexpressionCompilee& relation = codes[0];
    prepare(relation, equation, G::relation);
    compileExpressionObjet(f, relation, false, erreur);
    // The general error is replaced by the one that suits the sentence, for a line or for a
    // half-plane.
    if (erreur == erreurPasRelation) erreur = inequation ? erreurPasInequation : erreurPasEquationDroite;
    if (bloquant(erreur)) return;
    const u8 signe = relation.operateurPrincipal;
    if (!inequation) {
        if (signe != codes::egal) {
            erreur = erreurPasEquationDroite;
            return;
        }
    } else {
        bool bord = false, cote = false;
        switch (signe) {
            case codes::inferieur: break;
            case codes::superieur: cote = true; break;
            case codes::superieurOuEgal: bord = cote = true; break;
            case codes::inferieurOuEgal: bord = true; break;
            default: erreur = erreurPasInequation; return;
        }
        // For a half-plane these two bits tell the kind of inequality: the first that the edge is
        // included, the second that the sign is "greater". ">=" sets both and "<" clears both.
        // They are cleared explicitly because etat may hold an earlier definition.
        etat = static_cast<std::uint16_t>(bord ? etat | etatPilotageInterdit : etat & ~etatPilotageInterdit);
        etat = static_cast<std::uint16_t>(cote ? etat | etatModeAlternatif : etat & ~etatModeAlternatif);
    }
    Chaine255 code(equation);
    codeNomsCalcul(code);
    // The split is made on the coded text, and c.position is an index into it: it must not be used
    // on equation, whose length may differ.
    const TclasseExpression c = classeExpression(TexpressionCompilee{}, code.vue());
    if (c.forme != TformeExpression::operation) {
        erreur = inequation ? erreurPasInequation : erreurPasEquationDroite;
        return;
    }
    const std::string_view gauche = sansBlancs(code.vue().substr(0, c.position));
    const std::string_view droite = sansBlancs(code.vue().substr(c.position + 1));
    Chaine255 membre(gauche);
    // The right side is moved over in parentheses, so that the minus applies to all of it: Y=2*X+1
    // becomes Y-(2*X+1). A right side written just 0 adds nothing.
    if (droite != "0") {
        membre.ajoute("-(");
        membre.ajoute(droite);
        membre.ajoute(")");
    }
    // A side, or the left side with the right one moved over, longer than a
    // piece of formula may be would be compiled cut, a different equation:
    // refused.
    if (gauche.size() > static_cast<std::size_t>(longueurMaxSousExpression) ||
        droite.size() > static_cast<std::size_t>(longueurMaxSousExpression) ||
        membre.size() > static_cast<std::size_t>(longueurMaxSousExpression)) {
        erreur = erreurSyntaxe;
        return;
    }
    TexpressionCompilee& premier = codes[1];
    prepare(premier, membre.vue(), G::reel);
    {
        // Linear mode is on for this compilation alone, the one that refuses a side that is not
        // linear in X and Y.
        const ValeurProvisoire equation(modeEquationDroite, true);
        compileExpressionObjet(f, premier, false, erreur);
    }
    if (erreur == erreurPasNumerique) erreur = erreurEquationDroite;
    // This looks at the result of the line above: an error of a non-numeric side passes through
    // both on its way to the inequation's number.
    if (inequation && erreur == erreurEquationDroite) erreur = erreurInequation;
    if (bloquant(erreur)) return;
    // The letter text again, ready for compileTexteLettres. It is made from
    // the written side, not by coding the readable letter form once more: coded
    // again, letters side by side would read as names (P and I as pi, E and T
    // as "et").
    premier.texteExpression = membre;
    codeNomsCalcul(premier.texteExpression);
    remplaceNomsParLettres(f, premier, erreur);
    if (bloquant(erreur)) return;
    carreEnPuissance(premier.texteExpression);
    pointsEnDistance(premier, premier.texteExpression);
    Chaine255 sansEspaces;
    supprimeEspaces(premier.texteExpression, sansEspaces);
    premier.texteExpression = sansEspaces;
    premier.genreAttendu = G::reel;
    prepareTexteExpression(f, premier, erreur);
    if (bloquant(erreur)) return;
    // The copies are made once the text is fully prepared, so the three records start from the
    // same letters and references.
    codes[2] = premier;
    codes[3] = premier;
    // X and Y become digits: in a text that compiled in linear mode they stand
    // only as operands of + - * / and of a sign, where a digit reads as the
    // letter did (a digit beside a letter or a point had made record 2 fail),
    // and the text keeps its length, within the limit of a formula.
    static constexpr char valeursXY[3][2] = {{'1', '0'}, {'0', '1'}, {'0', '0'}};
    for (std::size_t r = 0; r < 3; ++r) {
        TexpressionCompilee& e = codes[r + 1];
        Chaine255 remplace;
        for (std::size_t i = 0; i < e.texteExpression.size(); ++i) {
            const char ch = e.texteExpression[i];
            // X and Y are the first two variables, so their letters are A and B. The letters of
            // the objects begin at C and pass unchanged.
            if (ch == 'A') remplace.ajoute(valeursXY[r][0]);
            else if (ch == 'B') remplace.ajoute(valeursXY[r][1]);
            else remplace.ajoute(ch);
        }
        // A text that fills the string exactly cannot be told from one that was cut, so it is
        // refused.
        if (remplace.size() == Chaine255::capacite) {
            erreur = erreurSyntaxe;
            return;
        }
        e.texteExpression = remplace;
        e.genreAttendu = G::reel;
        compileTexteLettres(f, e, erreur);
        if (bloquant(erreur)) return;
        // The compiled code is what serves from now on; the text with its digits in place of X and
        // Y is not kept.
        e.texteExpression = " ";
        // A constant result is stored at once, in entries 4, 5 and 6 for the three points, if the
        // caller's span reaches that far. A result that depends on objects is not written here.
        if (e.estConstante && valeurs.size() > r + 4) valeurs[r + 4] = e.constantes[0];
    }
}

}  // namespace flatfig
