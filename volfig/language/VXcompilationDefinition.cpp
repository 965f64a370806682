/*
 * Turns a sequence's request into a compiled formula: the name is checked first, then the
 * expression is taken off the list, rewritten and compiled, and its outcome goes back into the
 * request. Earlier terms of the sequence become single bytes that the compiler receives as extra
 * variables beside n. The sequence's construction and name pass through shared globals, set only
 * around the compile.
 */
#include "volfig/language/VXcompilationDefinition.h"

#include <string>
#include <string_view>

#include "commun/baseProc.h"
#include "volfig/language/VXcompilateurFormules.h"
#include "volfig/model/VXerreurs.h"

namespace volfig {

namespace {

constexpr TnumeroConstruction suiteRecurrente = 102;
constexpr TnumeroConstruction suiteRecurrenteDouble = 103;
constexpr int formuleSuite = 2;
constexpr int valeurSuite = 2;

bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Every `motif` in the text becomes the byte.
void remplaceTout(std::string& texte, const std::string& motif, char octet) {
    // The search resumes just after the inserted byte, since the text shrinks at each replacement.
    for (std::size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1))
        texte.replace(p, motif.size(), 1, octet);
}

// While a recurrent sequence's formula compiles, the compiler knows its
// construction and name; put back however the compile ends.
class SuiteEnDefinition {
public:
    SuiteEnDefinition(TnumeroConstruction c, char nom) {
        suiteEnDefinition = c;
        nomSuiteEnDefinition = nom;
    }
    // Resets to 0 rather than to the earlier values, so two of these must not be nested.
    ~SuiteEnDefinition() {
        suiteEnDefinition = 0;
        nomSuiteEnDefinition = 0;
    }
    SuiteEnDefinition(const SuiteEnDefinition&) = delete;
    SuiteEnDefinition& operator=(const SuiteEnDefinition&) = delete;
};

}  // namespace

void compileSuite(const TfigureVolfig& f, TdemandeCreation& d) {
    if (erreurBloquante(d.erreur)) return;
    const std::string_view reste = d.definition.vue();
    // The name is only read here, after the last semicolon; a refused name leaves the list whole.
    const std::size_t dernier = reste.rfind(';');
    std::string nomEcrit(dernier == std::string_view::npos ? std::string_view{} : reste.substr(dernier + 1));
    Chaine255 nomTrim(nomEcrit);
    flatfig::supprimeEspacesBords(nomTrim);
    // The letter n is refused because it is the formula's variable.
    if (nomTrim.size() != 1 || !estLettre(nomTrim[0]) || nomTrim[0] == 'n') {
        argumentMessage1 = nomTrim;
        d.erreur = erreurNomSuite;
        return;
    }
    const char nom = nomTrim[0];

    Chaine255 argument;
    flatfig::lisJusquaPointVirgule(d.definition, argument);
    flatfig::restaurePointsVirgules(argument);
    std::string expression = argument.texte();
    const std::string tete = std::string(1, nom) + "(n)=";
    // Only origin 1 carries the head: for u, "u(n)=u(n-1)+2" loses five characters and leaves
    // "u(n-1)+2".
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
    if (recurrente) {
        c.lettresVariables[1] = variableTermePrecedent;
        c.nombreVariables = 2;
        // Only this exact spelling matches: "u(n-1)+2" becomes three bytes, the first being the
        // variable.
        remplaceTout(expression, std::string(1, nom) + "(n-1)", variableTermePrecedent);
    }
    // Construction 103 also counts as recurrent, so slot 1 is already filled.
    if (d.construction == suiteRecurrenteDouble) {
        c.lettresVariables[2] = variableTermeAvantPrecedent;
        c.nombreVariables = 3;
        remplaceTout(expression, std::string(1, nom) + "(n-2)", variableTermeAvantPrecedent);
    }
    c.texte = expression;
    TnumeroPhrase e = 0;
    {
        // The inner block ends the globals' setting before the error is examined.
        const SuiteEnDefinition enCours(recurrente ? static_cast<TnumeroConstruction>(d.construction) : 0,
                                        recurrente ? nom : 0);
        compileExpressionObjet(f, c, false, e);
    }
    if (erreurBloquante(e)) {
        d.erreur = e;
        return;
    }
    // A non-blocking error never replaces an earlier one.
    if (e != 0 && d.erreur == 0) d.erreur = e;
    c.texte.efface(0, c.nombreVariables);
    if (c.constante) d.valeurs[valeurSuite] = c.constantes.valeur(flatfig::premierRegistreConstante);
}

}  // namespace volfig
