/*
 * Maps each argument kind of an object's definition to the way it is read, and turns the text of
 * simple arguments into values. Rows of a constant table, found by binary search, give the reading
 * method, the kind expected, the variables, the keywords and the error number. A definition is
 * consumed from the front, one argument at a time, while an optional dialogue keeps a field index
 * in step with it. Outcomes travel through a shared `erreur` number, which most of the readers
 * test first so that a stopping error already recorded survives, and `argumentMessage1` holds the
 * text that a message can quote.
 */
#include "flatfig/language/FXanobj.h"

#include <algorithm>
#include <array>
#include <string>

#include "flatfig/language/FXerreurs.h"
#include "flatfig/language/FXnomsObjets.h"
#include "flatfig/language/FxNumero.h"
#include "flatfig/model/FXtype.h"
#include "flatfig/model/baseProc.h"

namespace flatfig {

namespace {

constexpr TnumeroPhrase erreurDonneeIncorrecte = 517;
constexpr TnumeroPhrase erreurDonneeManquante = 523;
constexpr TnumeroPhrase erreurBorneManquante = 556;
constexpr TnumeroPhrase erreurMemesVariablesMuettes = 654;
constexpr TnumeroPhrase phraseDegre = 2413, phraseRadian = 2414;
constexpr TnumeroPhrase phraseOuvert = 2425, phraseFerme = 2426;
constexpr TnumeroPhrase phraseAvec = 2458, phraseSans = 2459;

using A = TgenreArgument;
using L = TlectureArgument;
using G = TgenreObjet;

constexpr TligneArgument objet(A code, G genre) { return {code, L::objet, genre}; }
// The zeros stand for no variables, no keyword pair and no state bit; a row passes `erreur` only
// when it has its own number, as argPilote does with 585.
constexpr TligneArgument lecture(A code, L l, G genre = G::aucun, TnumeroPhrase erreur = 0) {
    return {code, l, genre, 0, G::reel, 0, 0, 0, erreur};
}
// `variables` is the number of dummy variables the expression may use and `genreVariables` their
// kind: argExpression3 is a real expression of 3 real variables, argFonctionComplexe a complex one
// of 1 complex variable.
constexpr TligneArgument formule(A code, G resultat, std::uint8_t variables = 0, G genreVariables = G::reel,
                                 TnumeroPhrase erreur = 0) {
    return {code, L::expression, resultat, variables, genreVariables, 0, 0, 0, erreur};
}
// The rank travels in the slot other rows use for their number of variables, so argLettreMuette2
// holds 2 there.
constexpr TligneArgument lettre(A code, std::uint8_t rang) { return {code, L::lettreMuette, G::aucun, rang}; }
// `actif` is the word that sets `bit` and `inactif` the word that clears it, so their order
// matters: for argOuvertFerme, phraseFerme sets etatPilotageInterdit and phraseOuvert clears it.
constexpr TligneArgument motCle(A code, TnumeroPhrase actif, TnumeroPhrase inactif, std::uint16_t bit,
                                TnumeroPhrase erreur) {
    return {code, L::motCle, G::aucun, 0, G::reel, actif, inactif, bit, erreur};
}

// The kinds, in increasing code.
constexpr std::array tableArguments = {
    lecture(A::argPoint, L::objet, G::point),
    lecture(A::argDeuxPoints, L::deuxPoints, G::point),
    lecture(A::argDroite, L::droite, G::droite),
    lecture(A::argAngle, L::angle, G::point),
    lecture(A::argTriangle, L::triangle, G::point),
    objet(A::argCercle, G::cercle),
    objet(A::argArc, G::arc),
    objet(A::argRepere, G::repere),
    formule(A::argExpression, G::reel),
    objet(A::argFonction, G::fonction),
    lecture(A::argUniteLongueur, L::uniteLongueur, G::uniteLongueur),
    objet(A::argTransformation, G::transformation),
    objet(A::argCadre, G::cadre),
    lecture(A::argVariable, L::variable, G::reel),
    lecture(A::argDemiDroite, L::demiDroite, G::demiDroite),
    lecture(A::argPilote, L::pilote, G::aucun, 585),
    lecture(A::argDroiteRepere, L::droiteRepere, G::droite, 607),
    formule(A::argExpressionVecteur, G::vecteur),
    lettre(A::argLettreMuette, 1),
    formule(A::argDistance, G::reel, 0, G::reel, 533),
    motCle(A::argUniteAngle, phraseDegre, phraseRadian, etatDegres, 609),
    formule(A::argExpressionFonction, G::reel, 1),
    lecture(A::argListeObjets, L::liste),
    lecture(A::argListeObjetsSuite, L::listeSuite),
    lecture(A::argTouche, L::touche, G::aucun, 581),
    lecture(A::argLibre, L::libre, G::aucun, 588),
    lecture(A::argListeObjetsLibres, L::listeLibres),
    motCle(A::argOuvertFerme, phraseFerme, phraseOuvert, etatPilotageInterdit, 620),
    lecture(A::argSegment, L::segment, G::segment),
    lecture(A::argSegmentDistinct, L::segmentDistinct, G::segment),
    lecture(A::argListeTraces, L::listeTracables),
    lecture(A::argListeDessinables, L::listeDessinables),
    lecture(A::argListeCommandes, L::listeCommandes, G::commande),
    lecture(A::argIntervalle, L::intervalle, G::reel, erreurBorneManquante),
    objet(A::argSuite, G::suite),
    lecture(A::argTexte, L::texte),
    objet(A::argFonction2, G::fonction2Variables),
    objet(A::argFonction3, G::fonction3Variables),
    motCle(A::argAvecSans, phraseSans, phraseAvec, etatPilotageInterdit, 651),
    lettre(A::argLettreMuette2, 2),
    lettre(A::argLettreMuette3, 3),
    formule(A::argExpression2, G::reel, 2),
    formule(A::argExpression3, G::reel, 3),
    formule(A::argExpressionComplexe, G::complexe),
    formule(A::argFonctionComplexe, G::complexe, 1, G::complexe),
    objet(A::argFonctionCC, G::fonctionComplexe),
    objet(A::argSuiteComplexe, G::suiteComplexe),
    lecture(A::argSuiteQuelconque, L::suite, G::suite),
};

// Evaluated at compile time, so a misplaced or incomplete row stops the build. Strictly increasing
// codes are what the binary search of ligneArgument relies on; a duplicate is refused as well.
constexpr bool tableEnOrdre() {
    for (std::size_t i = 0; i < tableArguments.size(); ++i) {
        if (static_cast<std::uint8_t>(tableArguments[i].code) <= dernierArgNomObjet) return false;
        if (i > 0 && tableArguments[i - 1].code >= tableArguments[i].code) return false;
        const TligneArgument& l = tableArguments[i];
        if (l.lecture == L::lettreMuette && (l.nombreVariables < 1 || l.nombreVariables > 3)) return false;
        // A keyword row needs both words, its bit and its error number, since lisMotCleArgument
        // uses all four without testing them.
        if (l.lecture == L::motCle && (l.motActif == 0 || l.motInactif == 0 || l.bitEtat == 0 || l.erreur == 0)) return false;
    }
    return true;
}
static_assert(tableEnOrdre(), "argument kinds: one row per code, in increasing code, above the name codes");

// Unaccented letters only; digits and accented characters are refused.
bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Overwrites `erreur` unconditionally, so callers test erreurArret beforehand.
void erreurCitant(TnumeroPhrase numero, std::string_view argument, TnumeroPhrase& erreur) {
    argumentMessage1 = argument;
    erreur = numero;
}

}  // namespace

// Returns null for a code without a row. Otherwise the pointer leads into the constant table and
// stays valid for the whole run.
const TligneArgument* ligneArgument(TgenreArgument code) {
    const auto ligne = std::lower_bound(tableArguments.begin(), tableArguments.end(), code,
                                        [](const TligneArgument& l, TgenreArgument c) { return l.code < c; });
    return ligne != tableArguments.end() && ligne->code == code ? &*ligne : nullptr;
}

std::span<const TligneArgument> lignesArguments() { return tableArguments; }

// Removes the next argument from the front of `definition`, so calls must follow the order of the
// arguments. The text is also kept in argumentMessage1 on success, ready for a later error that
// sets only a number.
void prendArgument(Chaine255& definition, Chaine255& argument, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    lisJusquaPointVirgule(definition, argument);
    // Done after the cut, so that a semicolon put back into the argument is not taken for a
    // separator.
    restaurePointsVirgules(argument);
    if (argument.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    argumentMessage1 = argument;
}

// Must precede the first argument: finArgumentDialogue counts on from this field. A null dialogue
// is accepted here and in the other dialogue helpers.
void debutChampsDialogue(TdialogueCommande* dialogue) {
    if (dialogue != nullptr) dialogue->champLu = dialogue->premierChampArgument;
}

// Called once per argument read. On a stopping error the index stays put and the current field is
// marked; otherwise it moves to the next field.
void finArgumentDialogue(TdialogueCommande* dialogue, TnumeroPhrase erreur) {
    if (dialogue == nullptr) return;
    if (erreurArret(erreur))
        dialogue->champEnErreur = dialogue->champLu;
    else
        ++dialogue->champLu;
}

// Takes back one advance of finArgumentDialogue, without going below zero.
void oublieChampDialogue(TdialogueCommande* dialogue) {
    if (dialogue != nullptr && dialogue->champLu > 0) --dialogue->champLu;
}

// The field to mark comes from the caller, not from champLu, so it can differ from the one being
// read.
void signaleErreurArgument(TnumeroPhrase& erreur, TnumeroPhrase phrase, TdialogueCommande* dialogue,
                           std::uint8_t champ) {
    if (erreur > dernierAvertissement - 1) return;
    erreur = phrase;
    if (dialogue != nullptr) dialogue->champEnErreur = champ;
}

void lisMotCleArgument(TfigureFlatfig& f, TobjetFlatfig& modele, const TligneArgument& ligne,
                       std::string_view argument, TnumeroPhrase& erreur) {
    if (erreurArret(erreur) || ligne.lecture != L::motCle) return;
    // The argument must equal the whole phrase; any other word is refused before the object or the
    // figure is touched.
    const bool actif = argument == textePhraseDeNumero(ligne.motActif);
    if (!actif && argument != textePhraseDeNumero(ligne.motInactif)) {
        erreurCitant(ligne.erreur, argument, erreur);
        return;
    }
    fixeBitsEtat(modele, ligne.bitEtat, actif);
    // The angle unit is also a setting of the figure, so reading it changes `f` as well as the
    // object.
    if (ligne.code == A::argUniteAngle) f.anglesEnDegres = actif;
}

// Returns the letter, or 0 on failure. With "xy" as preceding letters, "z" is accepted, "x" gives
// error 654 and "X" passes, because case counts.
char lisLettreMuette(std::string_view argument, std::string_view lettresPrecedentes, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return 0;
    if (argument.size() != 1 || !estLettre(argument[0])) {
        erreurCitant(erreurDonneeIncorrecte, argument, erreur);
        return 0;
    }
    if (lettresPrecedentes.find(argument[0]) != std::string_view::npos) {
        erreur = erreurMemesVariablesMuettes;
        return 0;
    }
    return argument[0];
}

void lisToucheArgument(TobjetFlatfig& modele, std::string_view argument, TnumeroPhrase& erreur) {
    const std::uint8_t touche = lisNomTouche(argument, erreur);
    // An invalid key leaves the object unchanged.
    if (touche != toucheInvalide) fixeToucheObjet(modele, touche);
}

void lisNomObjetDefini(TgenreObjet genre, std::string_view argument, Chaine80& nom, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    // Works on a copy, so `nom` keeps its old value when the extraction of a vector's name fails.
    Chaine80 texte(argument);
    if (genre == G::vecteur) extraitNomVecteur(texte, erreur);
    if (!erreurArret(erreur)) nom = texte;
}

// Normalises the text to words separated by single spaces, then takes the first two as bounds:
// "f(1,2), 5" becomes "f(1,2) 5", giving "f(1,2)" and "5".
void decoupeIntervalle(std::string_view texte, Chaine255& borne1, Chaine255& borne2, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    // Commas inside brackets belong to the bound (a function of two arguments).
    std::string mots;
    int profondeur = 0;
    for (char c : texte) {
        if (c == '(' || c == '[') ++profondeur;
        // An unmatched closing bracket does not take the depth below zero, so a later comma still
        // separates: "1),2" becomes "1) 2".
        if ((c == ')' || c == ']') && profondeur > 0) --profondeur;
        if (c == ',' && profondeur == 0) c = ' ';
        // Drops leading spaces and shortens runs to one, so a comma followed by a space counts as
        // a single separator.
        if (c == ' ' && (mots.empty() || mots.back() == ' ')) continue;
        mots += c;
    }
    // Also reached when the text held only spaces and commas.
    if (mots.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    // The added space ends the last word, so the search below finds one whenever `reste` is not
    // empty, and `blanc + 1` stays within it. For "0 1 ", the first pass leaves "1 " and the
    // second leaves nothing.
    mots += ' ';
    std::string_view reste(mots);
    for (Chaine255* borne : {&borne1, &borne2}) {
        if (reste.empty()) {
            erreur = erreurBorneManquante;
            return;
        }
        const std::size_t blanc = reste.find(' ');
        *borne = reste.substr(0, blanc);
        reste.remove_prefix(blanc + 1);
    }
}

}  // namespace flatfig
