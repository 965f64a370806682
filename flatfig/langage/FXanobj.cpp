/*
 * Turns the arguments of a definition text into fields of a creation request, one step at a time.
 * A step cuts an argument off the text, looks its kind up in a constant table sorted by code, and
 * branches on how that kind is read. Results land in parent positions, expression records, value
 * slots or the entry template, numbered from 1, with slot 0 meaning unused. The request's error
 * word runs through the steps: once it holds a blocking error, later steps return early. The steps
 * must follow the order of the arguments in the text, because the text is consumed as it is read.
 */
#include "flatfig/langage/FXanobj.h"

#include <algorithm>
#include <utility>
#include <array>
#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase erreurBorneManquante = 556;
constexpr TnumeroPhrase erreurMemesVariablesMuettes = 654;
constexpr TnumeroPhrase phraseDegre = 2413, phraseRadian = 2414;
// phraseFerme and phraseSans are the words that set etatPilotageInterdit; phraseOuvert and
// phraseAvec clear it. The table rows therefore name these pairs in the opposite order to this
// line.
constexpr TnumeroPhrase phraseOuvert = 2425, phraseFerme = 2426;
constexpr TnumeroPhrase phraseAvec = 2458, phraseSans = 2459;
constexpr TnumeroPhrase erreurDistanceNegative = 533;
constexpr TnumeroPhrase erreurDroiteSansRepere = 607;

constexpr TnumeroConstruction reelDefini = 53;
constexpr TnumeroConstruction courbeCartesienne = 131;
// An argument read as a point under 167 or 168 can turn out to be a vector coordinate; the request
// then moves to 51 or 52 respectively.
constexpr TnumeroConstruction pointParCoordonnees = 167, pointParAffixe = 168;
constexpr TnumeroConstruction pointParVecteur = 51, pointParVecteurAffixe = 52;
constexpr int recordVariableX = 4;  // the curve y = f(X) reads its formula in record 4

using A = TgenreArgument;
using L = TlectureArgument;
using G = TgenreObjet;

constexpr TligneArgument objet(A code, G genre) { return {code, L::objet, genre}; }
// The braces fill TligneArgument by position, so the zeros and G::reel stand for fields this kind
// does not use. Reordering the struct's fields would put values in the wrong place here and in the
// helpers below.
constexpr TligneArgument lecture(A code, L l, G genre = G::aucun, TnumeroPhrase erreur = 0) {
    return {code, l, genre, 0, G::reel, 0, 0, 0, erreur};
}
constexpr TligneArgument formule(A code, G resultat, std::uint8_t variables = 0, G genreVariables = G::reel,
                                 TnumeroPhrase erreur = 0) {
    return {code, L::expression, resultat, variables, genreVariables, 0, 0, 0, erreur};
}
// A dummy letter has no variables of its own, so its rank travels in nombreVariables.
constexpr TligneArgument lettre(A code, std::uint8_t rang) { return {code, L::lettreMuette, G::aucun, rang}; }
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

// Runs at compile time through the static_assert below, so a badly placed or half-filled row stops
// the build.
constexpr bool tableEnOrdre() {
    for (std::size_t i = 0; i < tableArguments.size(); ++i) {
        // analyseArgument takes codes 1 to 50 as names before it consults the table, so a row down
        // there would never be reached. The lowest code in use, '3', is 51.
        if (static_cast<std::uint8_t>(tableArguments[i].code) <= dernierArgNomObjet) return false;
        // The binary search in ligneArgument needs this order; >= also refuses two rows with the
        // same code.
        if (i > 0 && tableArguments[i - 1].code >= tableArguments[i].code) return false;
        const TligneArgument& l = tableArguments[i];
        // The rank minus 1 becomes an index into a record's letters, so 0 would wrap around and 4
        // would go past the third letter.
        if (l.lecture == L::lettreMuette && (l.nombreVariables < 1 || l.nombreVariables > 3)) return false;
        // A zero bit would make the keyword do nothing, and a zero error would let a wrong word
        // pass as no error.
        if (l.lecture == L::motCle && (l.motActif == 0 || l.motInactif == 0 || l.bitEtat == 0 || l.erreur == 0)) return false;
    }
    return true;
}
static_assert(tableEnOrdre(), "argument kinds: one row per code, in increasing code, above the name codes");

bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Overwrites whatever the error word held, so callers test it first. The quoted text goes into the
// shared argumentMessage1, which a later argument replaces.
void erreurCitant(TnumeroPhrase numero, std::string_view argument, TnumeroPhrase& erreur) {
    argumentMessage1 = argument;
    erreur = numero;
}

}  // namespace

const TligneArgument* ligneArgument(TgenreArgument code) {
    // The search stops at the first row whose code is not below the one asked for, which may be
    // another kind: code 'B' lands on the row of 'D'. The equality test then turns that into null.
    // A returned pointer refers to the constant table, so it stays valid and the caller does not
    // own it.
    const auto ligne = std::lower_bound(tableArguments.begin(), tableArguments.end(), code,
                                        [](const TligneArgument& l, TgenreArgument c) { return l.code < c; });
    return ligne != tableArguments.end() && ligne->code == code ? &*ligne : nullptr;
}

std::span<const TligneArgument> lignesArguments() { return tableArguments; }

void prendArgument(Chaine255& definition, Chaine255& argument, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    // The cut comes before the bytes 255 are restored; done the other way round, a semicolon
    // belonging to the argument would end it too early.
    lisJusquaPointVirgule(definition, argument);
    restaurePointsVirgules(argument);
    if (argument.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    // Set before the argument is read, so that an error raised later without its own quotation,
    // such as erreurMemesVariablesMuettes, still has this argument to show.
    argumentMessage1 = argument;
}

void debutChampsDialogue(TdialogueCommande* dialogue) {
    if (dialogue != nullptr) dialogue->champLu = dialogue->premierChampArgument;
}

// On a blocking error champLu stays where it is, so champEnErreur names the field of the argument
// that failed and not the next one.
void finArgumentDialogue(TdialogueCommande* dialogue, TnumeroPhrase erreur) {
    if (dialogue == nullptr) return;
    if (erreurArret(erreur))
        dialogue->champEnErreur = dialogue->champLu;
    else
        ++dialogue->champLu;
}

void oublieChampDialogue(TdialogueCommande* dialogue) {
    // Makes up for the step finArgumentDialogue takes for an inserted default: from 3 the mark
    // goes to 2, and the two moves together leave it at 3. The test keeps the mark from dropping
    // below 0.
    if (dialogue != nullptr && dialogue->champLu > 0) --dialogue->champLu;
}

void signaleErreurArgument(TnumeroPhrase& erreur, TnumeroPhrase phrase, TdialogueCommande* dialogue,
                           std::uint8_t champ) {
    // An error numbered dernierAvertissement or higher stays, and its field mark with it; a lower
    // number, 0 included, is replaced.
    if (erreur > dernierAvertissement - 1) return;
    erreur = phrase;
    if (dialogue != nullptr) dialogue->champEnErreur = champ;
}

void lisMotCleArgument(TfigureFlatfig& f, TobjetFlatfig& modele, const TligneArgument& ligne,
                       std::string_view argument, TnumeroPhrase& erreur) {
    if (erreurArret(erreur) || ligne.lecture != L::motCle) return;
    const bool actif = argument == textePhraseDeNumero(ligne.motActif);
    // Both words are tested before anything is written, so a wrong word leaves the template and
    // the figure's angle unit as they were.
    if (!actif && argument != textePhraseDeNumero(ligne.motInactif)) {
        erreurCitant(ligne.erreur, argument, erreur);
        return;
    }
    fixeBitsEtat(modele, ligne.bitEtat, actif);
    if (ligne.code == A::argUniteAngle) f.anglesEnDegres = actif;
}

char lisLettreMuette(std::string_view argument, std::string_view lettresPrecedentes, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return 0;
    if (argument.size() != 1 || !estLettre(argument[0])) {
        erreurCitant(erreurDonneeIncorrecte, argument, erreur);
        return 0;
    }
    // The comparison is exact, so x and X count as two different letters.
    if (lettresPrecedentes.find(argument[0]) != std::string_view::npos) {
        erreur = erreurMemesVariablesMuettes;
        return 0;
    }
    return argument[0];
}

void lisToucheArgument(TobjetFlatfig& modele, std::string_view argument, TnumeroPhrase& erreur) {
    const std::uint8_t touche = lisNomTouche(argument, erreur);
    // An invalid name leaves the template's key unchanged.
    if (touche != toucheInvalide) fixeToucheObjet(modele, touche);
}

void lisNomObjetDefini(TgenreObjet genre, std::string_view argument, Chaine80& nom, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    // Works on a copy because extraitNomVecteur edits its text; nom keeps its old value if that
    // fails.
    Chaine80 texte(argument);
    if (genre == G::vecteur) extraitNomVecteur(texte, erreur);
    if (!erreurArret(erreur)) nom = texte;
}

// Works in two passes: the first rewrites the text as words parted by single blanks, the second
// cuts off two words. "1,max(2,3)" becomes "1 max(2,3)", since the second comma is met at depth 1,
// and gives the bounds "1" and "max(2,3)".
void decoupeIntervalle(std::string_view texte, Chaine255& borne1, Chaine255& borne2, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    // Commas inside brackets belong to the bound (a function of two arguments).
    std::string mots;
    int profondeur = 0;
    for (char c : texte) {
        if (c == '(' || c == '[') ++profondeur;
        // A closing bracket without an opening one leaves the depth at 0. A depth of -1 would keep
        // the commas after it from separating the bounds.
        if ((c == ')' || c == ']') && profondeur > 0) --profondeur;
        if (c == ',' && profondeur == 0) c = ' ';
        // Drops leading blanks and repeated separators: " 1 , 5" becomes "1 5".
        if (c == ' ' && (mots.empty() || mots.back() == ' ')) continue;
        mots += c;
    }
    if (mots.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    // With a blank after the last word, find always meets one and blanc + 1 never exceeds the
    // length. For "5" the text is "5 ", nothing remains after the first bound, and the second turn
    // reports the missing bound.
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

namespace {

// The result is a view into the caller's characters, so it lives no longer than they do. Text made
// only of blanks gives an empty view.
std::string_view sansBlancsAuxBords(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// Records count from 1. Unlike placeParent, which ignores a position out of range, this refuses 0
// with an error, so it must come before a record is indexed.
bool recordValide(int k, TnumeroPhrase& erreur) {
    if (k >= 1 && k <= nombreMaxExpressions) return true;
    erreur = erreurTropDExpressions;
    return false;
}

// Position p of the parent list takes object n; the list counts up to it.
void placeParent(TdemandeCreation& d, int p, int n) {
    // Position 0 means the step has no such parent, which lets analyseArgument place three results
    // without asking how many the kind gives.
    if (p < 1 || p > nombreMaxParentsDemande) return;
    d.parents[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(n);
    // The count is the highest position filled, not the number of calls: filling 3 and then 1
    // leaves it at 3.
    d.nombreParents = std::max<std::uint8_t>(d.nombreParents, static_cast<std::uint8_t>(p));
}

// A list read replaces the parent list, or follows it.
void placeListe(TdemandeCreation& d, const TlisteObjets& liste, bool ajout, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    const std::size_t debut = ajout ? d.nombreParents : 0;
    // Checked before the copy, so a list that is too long leaves the parents and their count
    // untouched.
    if (debut + liste.size() > static_cast<std::size_t>(nombreMaxParentsDemande)) {
        erreur = erreurStructureSaturee;
        return;
    }
    // Index 0 of parents is not used, hence the + 1. With 2 parents present, an appended list of 3
    // goes into positions 3 to 5 and the count becomes 5.
    std::copy(liste.begin(), liste.end(), d.parents.begin() + static_cast<std::ptrdiff_t>(debut + 1));
    d.nombreParents = static_cast<std::uint8_t>(debut + liste.size());
}

// An appended list is read exactly like a replacing one; the difference lies only in the flag
// given to placeListe, which does nothing if the reading failed.
void lisListeArgument(TfigureFlatfig& f, TdemandeCreation& d, TlectureArgument lecture, std::string_view argument) {
    TlisteObjets liste;
    switch (lecture) {
        case L::liste:
        case L::listeSuite: lisListeObjets(f, argument, d.mode, d.erreur, liste); break;
        case L::listeLibres: lisListeObjetsLibres(f, argument, d.mode, d.erreur, liste); break;
        case L::listeTracables: lisListeObjetsTracables(f, argument, d.mode, d.erreur, liste); break;
        case L::listeDessinables: lisListeObjetsDessinables(f, argument, d.mode, d.erreur, liste); break;
        case L::listeCommandes: lisListeCommandes(f, argument, d.mode, d.erreur, liste); break;
        default: return;
    }
    placeListe(d, liste, lecture == L::listeSuite, d.erreur);
}

// A line that carries a frame: two points, or a line whose direction is known
// (made with a frame, built in, or a given line of a prototype, then directed).
void regleRepereDroite(TfigureFlatfig& f, TdemandeCreation& d, int ligne, int second, std::string_view argument) {
    // A second object means the line was given by two points, which need no further check.
    // Built-in objects have the lowest numbers, so they leave here too, as does a number of 0.
    if (d.erreur > dernierAvertissement - 1 || second != 0 || ligne <= nombreObjetsPredefinis) return;
    const TnumeroConstruction c = f.objets[ligne].construction;
    if (c == constructions::droiteMunieDuRepere) return;
    argumentMessage1 = argument;
    // A given line is accepted by marking it as directed in the figure itself, so this check
    // changes f and not only the request.
    if (c == constructions::droiteDonnee)
        f.droitesDonneesDirigees.set(static_cast<std::size_t>(ligne));
    else
        d.erreur = erreurDroiteSansRepere;
}

// An object looked up by name that must also pass a family test.
template <typename Test>
void objetVerifie(TfigureFlatfig& f, TdemandeCreation& d, const TligneArgument& ligne, int a,
                  std::string_view argument, Test test) {
    const int n = chercheObjetNomVerifie(f, argument, d.mode, d.erreur);
    // The object is examined only after a search without error, since n may otherwise name nothing
    // useful. A failed test writes the row's error before the next line decides whether to place
    // the parent.
    if (d.erreur <= dernierAvertissement - 1 && !test(f.objets[n])) erreurCitant(ligne.erreur, argument, d.erreur);
    if (!erreurArret(d.erreur)) placeParent(d, a, n);
}

// The written form of an abscissa or ordinate with a longer text than a point
// name: a coordinate of a vector given by an expression.
bool passeACoordonneeDeVecteur(TdemandeCreation& d, std::string_view argument) {
    // Text of up to 4 characters is still read as a point name; "vec(AB)", with 7, passes this
    // length test.
    constexpr std::size_t longueurNomPoint = 4;
    const TnumeroConstruction c = d.construction;
    if (d.depuisTexte != 1 || argument.size() <= longueurNomPoint || (c != pointParCoordonnees && c != pointParAffixe))
        return false;
    // Answering true is not a mere test: the request has then already changed construction. The
    // template repeats the construction, its object kind and its counts, so they are rewritten
    // together.
    d.construction = c == pointParCoordonnees ? pointParVecteur : pointParVecteurAffixe;
    d.modele.construction = d.construction;
    d.modele.genre = genreObjetDeConstruction(d.construction);
    d.modele.nombreValeurs = 3;
    d.modele.nombreParents = 1;
    d.modele.nombreCodes = 1;
    return true;
}

}  // namespace

void compileExpressionArgument(const TfigureFlatfig& f, TdemandeCreation& d, TgenreArgument code, int k) {
    if (erreurArret(d.erreur) || !recordValide(k, d.erreur)) return;
    // "v = expression" with the name written vec(v) defines a vector.
    if (code == A::argExpression && d.construction == reelDefini && d.depuisTexte == 1) {
        // When the step comes from analyseArgumentSuivant, the formula has already been cut off
        // and the definition now starts with what follows it, the name. Only three characters are
        // compared, in capitals, so "vec(u)" and "Vec(u)" both match; a shorter remainder simply
        // fails to match.
        Chaine255 nom;
        majuscules(Chaine255(d.definition.vue().substr(0, 3)), nom);
        if (nom == "VEC") {
            // The switch must precede the table look-up below: changing code as well makes the
            // formula compile with a vector as its expected result.
            d.construction = constructions::vecteurDefini;
            d.modele.construction = d.construction;
            d.modele.nombreValeurs = 2;
            d.modele.genre = genreObjetDeConstruction(d.construction);
            code = A::argExpressionVecteur;
        }
    }
    const TligneArgument* ligne = ligneArgument(code);
    // A kind that is not a formula compiles nothing and sets no error.
    if (ligne == nullptr || ligne->lecture != L::expression) return;
    TexpressionCompilee& e = d.codes[static_cast<std::size_t>(k)];
    e.modeControle = d.mode;
    e.nombreVariables = ligne->nombreVariables;
    // The three kinds are reset first so that none survives from earlier use of the record.
    // argFonctionComplexe, with one complex variable, ends as complex, real, real. The letters are
    // not reset: dummy-letter steps put them there, so those steps come before the formula.
    e.genresVariables = {G::reel, G::reel, G::reel};
    for (int i = 0; i < ligne->nombreVariables; ++i) e.genresVariables[static_cast<std::size_t>(i)] = ligne->genreVariables;
    e.genreAttendu = ligne->genre;
    if (d.construction == courbeCartesienne && k == recordVariableX) e.lettresVariables[0] = 'X';
    // The compiler gets its own error word so that an earlier warning is not lost: a new warning
    // does not replace it, a blocking error does.
    TnumeroPhrase erreur = 0;
    compileExpressionObjet(f, e, false, erreur);
    if (erreur != 0 && (d.erreur == 0 || erreurArret(erreur))) d.erreur = erreur;
    if (e.uniteLongueurRequise) d.utiliseLongueur = 1;
    // Must stay after the line above: a complex result clears the flag even when the formula
    // itself has just asked for a length unit.
    if (e.genreAttendu == G::complexe) d.utiliseLongueur = 0;
}

void lisIntervalle(const TfigureFlatfig& f, TdemandeCreation& d, std::string_view texte, int a, int b) {
    Chaine255 bornes[2];
    decoupeIntervalle(texte, bornes[0], bornes[1], d.erreur);
    // Both records are checked before either is written, because the interval also takes a + 1.
    if (erreurArret(d.erreur) || !recordValide(a, d.erreur) || !recordValide(a + 1, d.erreur)) return;
    for (int i = 0; i < 2; ++i) {
        d.codes[static_cast<std::size_t>(a + i)].texteExpression = bornes[i];
        compileExpressionArgument(f, d, A::argExpression, a + i);
        if (erreurArret(d.erreur)) return;
        // A bound that is not constant leaves its value slot untouched, and b = 0 means the
        // construction keeps no values for the interval.
        if (d.codes[static_cast<std::size_t>(a + i)].estConstante && b != 0)
            d.valeurs[static_cast<std::size_t>(b + i)] = d.codes[static_cast<std::size_t>(a + i)].constantes[0];
    }
    TexpressionCompilee& e1 = d.codes[static_cast<std::size_t>(a)];
    TexpressionCompilee& e2 = d.codes[static_cast<std::size_t>(a + 1)];
    // "5,2" gives records and values 5 and 2, exchanged here to 2 and 5. Both move together, or a
    // slot would no longer match its formula. With a variable bound the order is unknown at this
    // point and nothing is exchanged.
    if (e1.estConstante && e2.estConstante && e1.constantes[0] > e2.constantes[0]) {
        std::swap(e1, e2);
        if (b != 0) std::swap(d.valeurs[static_cast<std::size_t>(b)], d.valeurs[static_cast<std::size_t>(b + 1)]);
    }
}

void compileEquationDroite(const TfigureFlatfig& f, TdemandeCreation& d) {
    if (erreurArret(d.erreur)) return;
    // The spans start at element 1, so index 0 inside the called function is record 1 or value
    // slot 1 of the request.
    compileEquationDroite(f, d.construction, d.definition.vue(), d.mode,
                          std::span<TexpressionCompilee, 4>(&d.codes[1], 4),
                          std::span<double>(&d.valeurs[1], nombreMaxValeursDemande), d.modele.etat, d.erreur);
    Chaine255 argument;
    // The call above reads the equation from the definition without removing it. Taking it off
    // here makes the next step start at the following argument.
    lisJusquaPointVirgule(d.definition, argument);
}

void analyseArgument(TfigureFlatfig& f, TdemandeCreation& d, TgenreArgument code, int a, int b, int c,
                     std::string_view argument) {
    if (erreurArret(d.erreur)) return;
    argument = sansBlancsAuxBords(argument);
    // For a name the code is itself the object kind, so no table row is needed. The name is read
    // first because the number is looked up from it.
    if (estArgNomObjet(code)) {
        const auto genre = static_cast<G>(code);
        lisNomObjetDefini(genre, argument, d.nom, d.erreur);
        if (!erreurArret(d.erreur))
            d.numeroObjet = static_cast<std::uint8_t>(numeroObjetADefinir(f, genre, d.nom.vue(), d.erreur, d.mode));
        return;
    }
    const TligneArgument* ligne = ligneArgument(code);
    if (ligne == nullptr) return;
    // With a command dialog open, the frame or length unit chosen also becomes the figure's
    // default; without one, the defaults stay as they are.
    const bool dialogue = f.dialogueCommande != nullptr;
    int p1 = 0, p2 = 0, p3 = 0;
    switch (ligne->lecture) {
        case L::objet: {
            // The a, b and c of the point step no longer apply once the construction has changed:
            // the text is compiled as a vector formula into record 1.
            if (code == A::argPoint && passeACoordonneeDeVecteur(d, argument)) {
                analyseArgument(f, d, A::argExpressionVecteur, 1, 0, 0, argument);
                return;
            }
            const int n = chercheObjetArgument(f, ligne->genre, argument, d.erreur, d.mode);
            if (erreurArret(d.erreur)) return;
            placeParent(d, a, n);
            if (code == A::argRepere && dialogue) f.repereParDefaut = static_cast<std::uint8_t>(n);
            return;
        }
        case L::uniteLongueur: {
            const int n = chercheObjetArgument(f, ligne->genre, argument, d.erreur, d.mode);
            if (erreurArret(d.erreur)) return;
            d.modele.uniteLongueur = static_cast<std::uint8_t>(n);
            if (dialogue) f.uniteLongueurParDefaut = static_cast<std::uint8_t>(n);
            return;
        }
        case L::deuxPoints: lisDeuxPoints(f, argument, d.mode, d.erreur, p1, p2); break;
        case L::droite: chercheDroite(f, argument, d.mode, d.erreur, p1, p2); break;
        case L::droiteRepere:
            chercheDroite(f, argument, d.mode, d.erreur, p1, p2);
            regleRepereDroite(f, d, p1, p2, argument);
            break;
        case L::angle: lisAngleTroisPoints(f, argument, d.mode, d.erreur, p1, p2, p3); break;
        case L::triangle: lisTroisPointsNonAlignes(f, argument, d.mode, d.erreur, p1, p2, p3); break;
        case L::demiDroite: chercheDemiDroite(f, argument, d.mode, d.erreur, p1, p2); break;
        case L::segment: chercheSegment(f, argument, d.mode, d.erreur, false, p1, p2); break;
        case L::segmentDistinct: chercheSegment(f, argument, d.mode, d.erreur, true, p1, p2); break;
        case L::variable: p1 = chercheVariableNumerique(f, argument, d.mode, d.erreur); break;
        case L::suite: p1 = chercheSuite(f, argument, d.mode, d.erreur); break;
        case L::pilote:
            objetVerifie(f, d, *ligne, a, argument, [](const TobjetFlatfig& o) { return objetPeutEtrePilote(o); });
            return;
        case L::libre:
            objetVerifie(f, d, *ligne, a, argument, [](const TobjetFlatfig& o) { return objetLibre(o); });
            return;
        case L::expression:
            // Tested before the text is stored, since a is used as an index straight away.
            if (!recordValide(a, d.erreur)) return;
            d.codes[static_cast<std::size_t>(a)].texteExpression = argument;
            compileExpressionArgument(f, d, code, a);
            if (erreurArret(d.erreur)) return;
            if (const TexpressionCompilee& e = d.codes[static_cast<std::size_t>(a)]; e.estConstante) {
                if (b != 0) d.valeurs[static_cast<std::size_t>(b)] = e.constantes[0];
                // Only a constant can be judged now; a distance that varies with the figure is not
                // tested here.
                if (code == A::argDistance && e.constantes[0] < 0) erreurCitant(erreurDistanceNegative, argument, d.erreur);
            }
            return;
        case L::intervalle: lisIntervalle(f, d, argument, a, b); return;
        case L::lettreMuette: {
            if (!recordValide(a, d.erreur)) return;
            const std::size_t rang = ligne->nombreVariables - 1u;
            TexpressionCompilee& e = d.codes[static_cast<std::size_t>(a)];
            // Holds the letters of lower rank: none for the first, two for the third. The letter
            // steps of a record must therefore run in order of rank for duplicates to be found.
            const std::string_view precedentes(e.lettresVariables.data(), rang);
            const char lettre = lisLettreMuette(argument, precedentes, d.erreur);
            if (erreurArret(d.erreur)) return;
            e.lettresVariables[rang] = lettre;
            // Here b is a second expression record, not a value slot: two formulas can share the
            // first letter, while letters of rank 2 and 3 stay in record a.
            if (rang == 0 && b != 0 && recordValide(b, d.erreur)) d.codes[static_cast<std::size_t>(b)].lettresVariables[0] = lettre;
            return;
        }
        case L::motCle: lisMotCleArgument(f, d.modele, *ligne, argument, d.erreur); return;
        case L::liste:
        case L::listeSuite:
        case L::listeLibres:
        case L::listeTracables:
        case L::listeDessinables:
        case L::listeCommandes: lisListeArgument(f, d, ligne->lecture, argument); return;
        case L::touche: lisToucheArgument(d.modele, argument, d.erreur); return;
        case L::texte: d.texte = argument; return;
    }
    if (erreurArret(d.erreur)) return;
    // A line named as a whole leaves its second position 0.
    placeParent(d, a, p1);
    placeParent(d, b, p2);
    placeParent(d, c, p3);
}

void analyseArgumentSuivant(TfigureFlatfig& f, TdemandeCreation& d, TgenreArgument code, int a, int b, int c) {
    if (erreurArret(d.erreur)) return;
    Chaine255 argument;
    prendArgument(d.definition, argument, d.erreur);
    // Set up before the argument is read, so that it can tell afterwards whether the figure is
    // still there.
    const FigureSuivie suivie(f);
    analyseArgument(f, d, code, a, b, c, argument.vue());
    // f is reached again only if the figure was not lost during the reading. The call is made
    // after a failure too, since that is when the field to blame is recorded.
    if (!suivie.perdue()) finArgumentDialogue(f.dialogueCommande.get(), d.erreur);
}

}  // namespace flatfig
