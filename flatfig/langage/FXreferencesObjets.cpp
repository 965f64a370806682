/*
 * Resolves the names written in a definition into object numbers of a figure, without changing the
 * figure. Single objects of a required kind go through chercheOuNommeObjet, which
 * chercheObjetArgument narrows to existing objects; the list readers and the loosely typed
 * searches go through chercheObjetNomVerifie instead. Readers of points written together peel
 * names off a shortened copy of the text, and the line, ray and segment searches try a whole name
 * before falling back on two points. Results come back with two side channels: the caller's error
 * word, which is also an input and may carry a warning onwards, and the global argumentMessage1,
 * which holds the text to quote.
 */
#include "flatfig/langage/FXreferencesObjets.h"

#include <algorithm>
#include <array>
#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

namespace {

using G = TgenreObjet;
namespace k = constructions;

// Phrase numbers for the error word. Those in the 400s are warnings below the error threshold:
// erreurArret lets them through, so a reader can report one and still deliver usable object
// numbers.
constexpr TnumeroPhrase avertissementIndefini = 421;
constexpr TnumeroPhrase avertissementAlignes = 419;
constexpr TnumeroPhrase avertissementAngleConfondus = 427;
constexpr TnumeroPhrase erreurDejaUnObjet = 522;
constexpr TnumeroPhrase erreurAngleNonDefini = 535;
constexpr TnumeroPhrase erreurNeConvientPas = 580;
constexpr TnumeroPhrase erreurNonModifiable = 590;
constexpr TnumeroPhrase erreurNonDessinable = 603;
constexpr TnumeroPhrase erreurSansTraces = 627;
constexpr TnumeroPhrase erreurDeuxFois = 639;
// The two 99xx phrases are only appended to the text of a name conflict by expliqueConflitNom;
// they are not put in the error word.
constexpr TnumeroPhrase phraseAccesInterdit = 9901;
constexpr TnumeroPhrase phraseProtege = 9903;
constexpr TnumeroPhrase questionRedefinir = 10079;

// Longest text kept by the readers of two points, and of lines, rays,
// segments and three points.
constexpr std::size_t longueurDeuxPoints = 10;
// Counted on the text as written, before blanks and brackets are removed.
constexpr std::size_t longueurTexteLigne = 80;

// Object numbers start at 1. Both special results of the searches fail this test: 0 for nothing
// found, and count + 1 for a name still free.
bool existe(const TfigureFlatfig& f, int n) { return n >= 1 && n <= f.nombreObjets; }

// Objects built this way are designated by their points, so the searches by name pass over them.
bool estDeuxPoints(TnumeroConstruction c) {
    return c == k::droiteDeuxPoints || c == k::demiDroiteDeuxPoints || c == k::segmentDeuxPoints;
}

// Builds a new string, which the caller must keep alive while views into it are used. With "
// ()[]," removed, "(A B,C)" becomes "ABC".
std::string sansCaracteres(std::string_view t, std::string_view retires) {
    std::string s;
    for (char c : t)
        if (retires.find(c) == std::string_view::npos) s += c;
    return s;
}

// Sets the quoted text alone; the error word is left to the caller, as in the two functions that
// follow.
void citeNom(const TfigureFlatfig& f, int n) {
    Chaine80 nom;
    nomEcritObjet(f, n, nom);
    argumentMessage1 = nom;
}

// The name is moved to a 255-character string first, to leave room for the kind that nomAvecGenre
// adds.
void citeNomAvecGenre(const TfigureFlatfig& f, int n) {
    Chaine80 nom;
    nomEcritObjet(f, n, nom);
    Chaine255 texte(nom);
    nomAvecGenre(texte, 255, f.objets[n].genre);
    argumentMessage1 = texte;
}

void citeNomAvecCrochets(const TfigureFlatfig& f, int n) {
    Chaine80 nom;
    nomAvecCrochets(f, n, nom);
    argumentMessage1 = nom;
}

// The names of a list: commas are blanks, runs of blanks one blank.
std::vector<std::string_view> motsDeListe(std::string_view texte, std::string& tampon) {
    // The returned words are views into tampon, so the caller's buffer must outlive them and stay
    // unmodified. Text beyond 255 characters is dropped, even in the middle of a name. "A, B  C"
    // gives A, B and C.
    tampon.assign(texte.substr(0, 255));
    std::replace(tampon.begin(), tampon.end(), ',', ' ');
    std::vector<std::string_view> mots;
    std::string_view reste(tampon);
    while (!reste.empty()) {
        const std::size_t debut = reste.find_first_not_of(' ');
        // Only blanks are left: without this exit, trailing separators would send npos to
        // remove_prefix.
        if (debut == std::string_view::npos) break;
        reste.remove_prefix(debut);
        // For the last word find returns npos, which min brings back to the remaining length.
        const std::size_t fin = std::min(reste.find(' '), reste.size());
        mots.push_back(reste.substr(0, fin));
        reste.remove_prefix(fin);
    }
    return mots;
}

// Every object of the list must pass the test; the first that does not is
// quoted with its brackets.
template <typename Test>
void verifieChaque(const TfigureFlatfig& f, const TlisteObjets& liste, TnumeroPhrase phrase, TnumeroPhrase& erreur,
                   Test test) {
    // An error from the reading of the list is kept as it is; a mere warning does not prevent the
    // check. The list itself is not shortened when an object fails.
    if (erreurArret(erreur)) return;
    for (std::uint8_t n : liste) {
        if (!test(f.objets[n])) {
            citeNomAvecCrochets(f, n);
            erreur = phrase;
            return;
        }
    }
}

// The three names of points written together, each resolved in turn.
void troisNoms(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
               std::array<int*, 3> points) {
    if (erreurArret(erreur)) return;
    // The text as written is kept for quoting, because reste is eaten name by name below.
    const std::string_view cite = texte.substr(0, longueurTexteLigne);
    Chaine255 reste(sansCaracteres(cite, " ()[],"));
    for (int* p : points) {
        const Chaine10 nom = lisNomPoint(reste, erreur);
        if (erreurArret(erreur)) {
            // Whatever lisNomPoint reported is replaced by one general error quoting the whole
            // text. An error from the object search below keeps its own number and quotation
            // instead.
            argumentMessage1 = cite;
            erreur = erreurDonneeIncorrecte;
            return;
        }
        *p = chercheObjetPoint(f, nom.vue(), mode, erreur);
        if (erreurArret(erreur)) return;
    }
    // Three names must use up the text: "ABCD" leaves "D" and is refused, although the three
    // numbers have already been written. With "AB" the third name is empty, which the object
    // search reports as missing data.
    if (!reste.empty()) {
        argumentMessage1 = cite;
        erreur = erreurDonneeIncorrecte;
    }
}

// A line, ray or segment named as a whole: the first of that kind, not made
// from two points, with that name.
int chercheParNomDeGenre(const TfigureFlatfig& f, G genre, TnumeroConstruction deuxPoints, std::string_view nom,
                         TnumeroPhrase& erreur) {
    // An empty name matches nothing here, so that objects without a name are not picked up by
    // accident.
    if (nom.empty()) return 0;
    Chaine80 n;
    for (int a = 1; a <= f.nombreObjets; ++a) {
        const TobjetFlatfig& o = f.objets[a];
        // Skipping two-point objects lets "AB" fall through to the points A and B, so the caller
        // receives the pair of points rather than the number of a line drawn through them.
        if (o.genre != genre || o.construction == deuxPoints) continue;
        nomObjet(f, a, n);
        if (n.vue() != nom) continue;
        // Being undefined is only a warning, in all modes: the number is still returned and the
        // search does not go on to another object of the same name.
        if (o.indefini) {
            argumentMessage1 = nom;
            erreur = avertissementIndefini;
        }
        return a;
    }
    return 0;
}

}  // namespace

// The result has meaning only together with the error word: a forbidden object or one of the wrong
// kind is still returned by number, so that callers such as numeroObjetADefinir can describe it.
int chercheOuNommeObjet(const TfigureFlatfig& f, G genre, std::string_view nom, TnumeroPhrase& erreur,
                        std::uint8_t mode) {
    if (erreurArret(erreur)) return 0;
    nom = sansBlancsBords(nom);
    if (nom.empty()) {
        erreur = erreurDonneeManquante;
        return 0;
    }
    int n = chercheObjetParNomEcrit(f, nom);
    // A name not found as written gets a second search among the vectors.
    if (n == 0) n = chercheObjetParNom(f, nom, G::vecteur);
    // A match built from two points counts as no match, which leaves its name free for a new
    // object.
    if (n != 0 && estDeuxPoints(f.objets[n].construction)) n = 0;
    if (n == 0) {
        // The name is judged for the required kind through erreur; count + 1 is returned even if
        // it is refused, so test erreur before using the number.
        verifieNomObjet(genre, nom, erreur);
        return f.nombreObjets + 1;
    }
    // Forbidden access is tested before the kind, so an object failing on both counts is reported
    // as forbidden and its kind is not revealed.
    if (mode > modeTexte && etatBit2(f.objets[n])) {
        citeNom(f, n);
        erreur = erreurAccesInterdit;
    } else if (f.objets[n].genre != genre) {
        citeNomAvecGenre(f, n);
        erreur = erreurNeConvientPas;
    }
    return n;
}

// Builds on chercheOuNommeObjet and turns its answer "free name" into an error. In a figure of 40
// objects an unknown but valid name comes back as 41, above the count, and gives erreurNomInconnu.
int chercheObjetArgument(const TfigureFlatfig& f, G genre, std::string_view nom, TnumeroPhrase& erreur,
                         std::uint8_t mode) {
    if (erreurArret(erreur)) return 0;
    const int n = chercheOuNommeObjet(f, genre, nom, erreur, mode);
    // A name already refused by the search keeps that more precise error.
    if (erreur < dernierAvertissement && n > f.nombreObjets) {
        argumentMessage1 = sansBlancsBords(nom);
        erreur = erreurNomInconnu;
    }
    // Tested only with a clean error word, so an earlier warning is not replaced. The undefined
    // object's number is still returned.
    if (erreur == 0 && mode == modeDialogue && existe(f, n) && f.objets[n].indefini) {
        argumentMessage1 = sansBlancsBords(nom);
        erreur = avertissementIndefini;
    }
    return n;
}

int chercheObjetPoint(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur) {
    return chercheObjetArgument(f, G::point, nom, erreur, mode);
}

// Success leaves the error word as it was, so an error present on entry survives a successful
// search; callers that need a fresh verdict must pass a cleared word. An unknown name returns 0.
int chercheObjetNomVerifie(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode,
                           TnumeroPhrase& erreur) {
    const int n = chercheObjetParNomEcrit(f, nom);
    // Set even on success: the searches by kind below raise their own error without setting the
    // quotation, and rely on this one.
    argumentMessage1 = nom;
    if (n == 0)
        erreur = erreurNomInconnu;
    else if (mode > modeTexte && etatBit2(f.objets[n]))
        erreur = erreurAccesInterdit;
    return n;
}

int chercheVariableNumerique(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode,
                             TnumeroPhrase& erreur) {
    const int n = chercheObjetNomVerifie(f, nom, mode, erreur);
    // The error test must come first: after an unknown name n is 0 and designates no object.
    if (erreur <= dernierAvertissement - 1 && f.objets[n].genre != G::reel && f.objets[n].genre != G::complexe)
        erreur = erreurNeConvientPas;
    return n;
}

int chercheSuite(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur) {
    const int n = chercheObjetNomVerifie(f, nom, mode, erreur);
    // Same order as for numbers: the kind is read only once the name is known to have been found.
    if (erreur <= dernierAvertissement - 1 && f.objets[n].genre != G::suite && f.objets[n].genre != G::suiteComplexe)
        erreur = erreurNeConvientPas;
    return n;
}

int chercheObjetLibre(const TfigureFlatfig& f, std::string_view nom, std::uint8_t mode, TnumeroPhrase& erreur) {
    const int n = chercheObjetNomVerifie(f, nom, mode, erreur);
    // An object that is not free is still returned by number, with the error set.
    if (erreur <= dernierAvertissement - 1 && !objetLibre(f.objets[n])) erreur = erreurNonLibre;
    return n;
}

void verifieNomLibre(const TfigureFlatfig& f, G genre, std::string_view nom, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    Chaine80 n;
    for (int a = 1; a <= f.nombreObjets; ++a) {
        const G g = f.objets[a].genre;
        // Lines, rays and segments may share their name with an object of another kind, and
        // objects of the required kind are left to the caller's own search. An existing line d
        // therefore does not block a real d here, while an object of a third kind named d does.
        if (g == G::segment || g == G::droite || g == G::demiDroite || g == genre) continue;
        nomObjet(f, a, n);
        if (n.vue() == nom) {
            argumentMessage1 = nom;
            erreur = erreurDejaUnObjet;
            return;
        }
    }
}

// The error word is read before it is overwritten: a conflict of kind already explains the
// refusal, so the remark on protection is added only for other causes. A forbidden object gets the
// access phrase alone, without its kind.
void expliqueConflitNom(const TfigureFlatfig& f, int n, TnumeroPhrase& erreur) {
    Chaine80 nom;
    nomEcritObjet(f, n, nom);
    Chaine255 texte(nom);
    const TobjetFlatfig& o = f.objets[n];
    if (etatBit2(o)) {
        texte += "\r\n";
        texte += textePhraseDeNumero(phraseAccesInterdit);
    } else {
        nomAvecGenre(texte, 255, o.genre);
        // An object counts as protected when bit 1 is set or when it is predefined, unless bit 6
        // lifts the protection.
        if (erreur != erreurNeConvientPas && (etatBit1(o) || n <= nombreObjetsPredefinis) && !etatBit6(o)) {
            texte += "\r\n";
            texte += textePhraseDeNumero(phraseProtege);
        }
    }
    argumentMessage1 = texte;
    erreur = erreurDejaUnObjet;
}

// Decides between creation and redefinition. Conflicts found by the search are reworded as a name
// already taken; a free name must then pass verifieNomLibre, and an existing object must be open
// to redefinition.
int numeroObjetADefinir(const TfigureFlatfig& f, G genre, std::string_view nom, TnumeroPhrase& erreur,
                        std::uint8_t mode) {
    if (erreurArret(erreur)) return 0;
    const int n = chercheOuNommeObjet(f, genre, nom, erreur, mode);
    if (erreur == erreurNeConvientPas || erreur == erreurAccesInterdit) {
        expliqueConflitNom(f, n, erreur);
        return n;
    }
    if (erreurArret(erreur)) return n;
    // Predefined objects occupy the first numbers and cannot be redefined, in any mode and even
    // when the kind matches.
    if (n <= nombreObjetsPredefinis) {
        expliqueConflitNom(f, n, erreur);
        return n;
    }
    const bool nouveau = n > f.nombreObjets;
    // The blanks at both ends are removed because verifieNomLibre compares names exactly.
    if (nouveau) verifieNomLibre(f, genre, sansBlancsBords(nom), erreur);
    // In text mode an existing object of the right kind is accepted with neither the protection
    // test nor the question.
    if (erreurArret(erreur) || mode <= modeTexte || nouveau) return n;
    const TobjetFlatfig& o = f.objets[n];
    if (etatBit1(o) && !etatBit6(o)) {
        expliqueConflitNom(f, n, erreur);
        return n;
    }
    if (mode == modeDialogue) {
        // The watch on the figure has to start before the question is shown, since the figure may
        // go away while the user is answering.
        const FigureSuivie suivie(f);
        // The name must be in argumentMessage1 before remplitArgumentsMessage inserts it in the
        // question.
        citeNom(f, n);
        Chaine255 question;
        remplitArgumentsMessage(Chaine255(textePhraseDeNumero(questionRedefinir)), question);
        // A yes counts only if the figure is not lost; otherwise the definition is treated as
        // refused. After this line nothing more is read from f.
        if (!questionOuiNon(question.vue()) || suivie.perdue()) erreur = erreurRefusee;
    }
    return n;
}

Chaine10 lisNomPoint(Chaine255& texte, TnumeroPhrase& erreur) {
    // With an error pending the text is not consumed, so a loop over it must test the error word
    // to end.
    if (erreurArret(erreur)) return {};
    return lisNomPointCommun(texte, erreur);
}

// On failure one or both numbers may already have been written; the error word decides whether
// they can be used.
void lisDeuxPoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second) {
    if (erreurArret(erreur)) return;
    // The cut comes before the removal of blanks, so blanks count towards the ten characters.
    const std::string_view cite = texte.substr(0, longueurDeuxPoints);
    // Only blanks are removed here: unlike the reader of three points, this one leaves brackets
    // and commas in place, and its callers strip the brackets themselves.
    Chaine255 reste(sansCaracteres(cite, " "));
    for (int* p : {&premier, &second}) {
        const Chaine10 nom = lisNomPoint(reste, erreur);
        if (erreurArret(erreur)) {
            argumentMessage1 = cite;
            erreur = erreurDonneeIncorrecte;
            return;
        }
        *p = chercheObjetPoint(f, nom.vue(), mode, erreur);
        if (erreurArret(erreur)) return;
    }
    // "ABC" leaves "C" after two names and is refused instead of being read as AB.
    if (!reste.empty()) {
        argumentMessage1 = cite;
        erreur = erreurDonneeIncorrecte;
    }
}

void lisDeuxPointsDistincts(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                            TnumeroPhrase& erreur, int& premier, int& second) {
    if (erreurArret(erreur)) return;
    lisDeuxPoints(f, texte, mode, erreur, premier, second);
    // Object numbers are compared, not texts, and a warning from the reading gives way to this
    // error.
    if (!erreurArret(erreur) && premier == second) {
        argumentMessage1 = texte.substr(0, longueurDeuxPoints);
        erreur = erreurPointsEgaux;
    }
}

void lisDeuxPointsSepares(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                          TnumeroPhrase& erreur, int& premier, int& second) {
    if (erreurArret(erreur)) return;
    lisDeuxPointsDistincts(f, texte, mode, erreur, premier, second);
    // Positions are compared only with a clean error word, which keeps an earlier warning such as
    // an undefined point. Coincidence is a warning, so both numbers remain usable.
    if (erreur == 0 && mode > modeTexte && pointsConfondus(f, premier, second)) {
        argumentMessage1 = texte.substr(0, longueurDeuxPoints);
        erreur = avertissementConfondus;
    }
}

void lisTroisPoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    int& premier, int& second, int& troisieme) {
    troisNoms(f, texte, mode, erreur, {&premier, &second, &troisieme});
}

void lisTroisPointsDistincts(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur, int& premier, int& second, int& troisieme) {
    if (erreurArret(erreur)) return;
    lisTroisPoints(f, texte, mode, erreur, premier, second, troisieme);
    // All three pairs have to be compared: "ABA" repeats a point without two neighbours being
    // equal.
    if (!erreurArret(erreur) && (premier == second || premier == troisieme || second == troisieme)) {
        argumentMessage1 = texte.substr(0, longueurTexteLigne);
        erreur = erreurPointsEgaux;
    }
}

void lisTroisPointsNonAlignes(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                              TnumeroPhrase& erreur, int& premier, int& second, int& troisieme) {
    if (erreurArret(erreur)) return;
    lisTroisPointsDistincts(f, texte, mode, erreur, premier, second, troisieme);
    // The alignment test relies on the three points being distinct objects, which the previous
    // call has checked.
    if (erreur == 0 && mode > modeTexte && troisPointsAlignes(f, premier, second, troisieme)) {
        argumentMessage1 = texte.substr(0, longueurTexteLigne);
        erreur = avertissementAlignes;
    }
}

void lisAngleTroisPoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                         TnumeroPhrase& erreur, int& premier, int& sommet, int& troisieme) {
    if (erreurArret(erreur)) return;
    lisTroisPoints(f, texte, mode, erreur, premier, sommet, troisieme);
    if (erreurArret(erreur)) return;
    // Only the vertex is compared with the sides, so "ABA" is accepted as an angle whose two sides
    // pass through the same point, while "AAB" is refused.
    if (sommet == premier || sommet == troisieme) {
        argumentMessage1 = texte.substr(0, longueurTexteLigne);
        erreur = erreurAngleNonDefini;
    } else if (erreur == 0 && (pointsConfondus(f, sommet, premier) || pointsConfondus(f, sommet, troisieme))) {
        argumentMessage1 = texte.substr(0, longueurTexteLigne);
        erreur = avertissementAngleConfondus;
    }
}

void chercheDroite(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                   int& premier, int& second) {
    // Cleared before the error test, so a caller arriving with an error gets 0, 0 rather than old
    // numbers.
    premier = second = 0;
    if (erreurArret(erreur)) return;
    std::string_view t = texte.substr(0, longueurTexteLigne);
    // Each bracket is optional and removed on its own: "(AB)", "AB)" and "AB" all give "AB".
    if (!t.empty() && t.front() == '(') t.remove_prefix(1);
    if (!t.empty() && t.back() == ')') t.remove_suffix(1);
    // The whole name has priority: a line named AB and not built from two points wins over the
    // points A and B. second then stays 0, which tells the caller that premier is a line and not a
    // point.
    premier = chercheParNomDeGenre(f, G::droite, k::droiteDeuxPoints, t, erreur);
    if (premier == 0) lisDeuxPointsSepares(f, t, mode, erreur, premier, second);
}

void chercheDemiDroite(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       int& premier, int& second) {
    premier = second = 0;
    if (erreurArret(erreur)) return;
    // Separators are removed throughout, not just at the ends, so "[A, B)" is read as "AB".
    const std::string t = sansCaracteres(texte.substr(0, longueurTexteLigne), " ()[],");
    // The two half-axes are predefined rays, returned like a named ray with second at 0. The
    // comparison is case-sensitive, and it comes before any ray or points of the figure.
    if (t == "ox" || t == "oy") {
        premier = t == "ox" ? objetAxeX : objetAxeY;
        return;
    }
    premier = chercheParNomDeGenre(f, G::demiDroite, k::demiDroiteDeuxPoints, t, erreur);
    if (premier == 0) lisDeuxPointsSepares(f, t, mode, erreur, premier, second);
}

void chercheSegment(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    bool pointsDistincts, int& premier, int& second) {
    premier = second = 0;
    if (erreurArret(erreur)) return;
    std::string_view t = texte.substr(0, longueurTexteLigne);
    if (!t.empty() && t.front() == '[') t.remove_prefix(1);
    if (!t.empty() && t.back() == ']') t.remove_suffix(1);
    premier = chercheParNomDeGenre(f, G::segment, k::segmentDeuxPoints, t, erreur);
    if (premier != 0) return;
    // With pointsDistincts false, a segment such as "AA" is accepted, and coincident points raise
    // no warning.
    if (pointsDistincts)
        lisDeuxPointsSepares(f, t, mode, erreur, premier, second);
    else
        lisDeuxPoints(f, t, mode, erreur, premier, second);
}

void lisListeObjets(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste) {
    // Emptied before the error test, so no names from an earlier call remain.
    liste.clear();
    if (erreurArret(erreur)) return;
    std::string tampon;
    for (std::string_view nom : motsDeListe(texte, tampon)) {
        const int n = chercheObjetNomVerifie(f, nom, mode, erreur);
        if (!erreurArret(erreur)) {
            // Entries are one byte wide, which supposes object numbers of at most 255.
            liste.push_back(static_cast<std::uint8_t>(n));
        } else if (f.executionTolerante) {
            // In tolerant execution the faulty name is skipped, and its error cleared so that it
            // does not condemn the names after it.
            erreur = 0;
        } else {
            return;
        }
    }
    // Repetitions are refused in tolerant execution too. For "A,B,A" the third entry is sought
    // among the two before it and found, so A is quoted; the list keeps its three entries.
    for (std::size_t i = 1; i < liste.size(); ++i) {
        if (std::find(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(i), liste[i]) !=
            liste.begin() + static_cast<std::ptrdiff_t>(i)) {
            citeNomAvecCrochets(f, liste[i]);
            erreur = erreurDeuxFois;
            return;
        }
    }
}

void lisListeObjetsLibres(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                          TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListeObjets(f, texte, mode, erreur, liste);
    // Comes after the reading, so an object that is not free is an error even in tolerant
    // execution.
    verifieChaque(f, liste, erreurNonLibre, erreur, [](const TobjetFlatfig& o) { return objetLibre(o); });
}

void lisListeCommandes(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                       TlisteObjets& liste) {
    lisListeObjets(f, texte, mode, erreur, liste);
    if (erreurArret(erreur)) return;
    for (std::uint8_t n : liste) {
        // Written out rather than passed to verifieChaque because the message quotes the kind of
        // the object instead of its bracketed name.
        if (f.objets[n].genre != G::commande) {
            citeNomAvecGenre(f, n);
            erreur = erreurNeConvientPas;
            return;
        }
    }
}

void lisListeObjetsTracables(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                             TnumeroPhrase& erreur, TlisteObjets& liste) {
    lisListeObjets(f, texte, mode, erreur, liste);
    // A coordinate system is left out of the traceable objects even though objetDessinable may
    // accept it.
    verifieChaque(f, liste, erreurSansTraces, erreur,
                  [](const TobjetFlatfig& o) { return objetDessinable(o) && o.genre != G::repere; });
}

// Has its own loop so that a protected object is treated like any other faulty name, and can be
// skipped in tolerant execution. Repeated names are not looked for, unlike in lisListeObjets.
void lisListeObjetsAccessibles(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste) {
    liste.clear();
    if (erreurArret(erreur)) return;
    std::string tampon;
    for (std::string_view nom : motsDeListe(texte, tampon)) {
        const int n = chercheObjetNomVerifie(f, nom, mode, erreur);
        // The error test guards the access to the object: an unknown name would give n = 0.
        if (!erreurArret(erreur) && mode > modeTexte && etatBit1(f.objets[n])) {
            argumentMessage1 = nom;
            erreur = erreurNonModifiable;
        }
        if (!erreurArret(erreur)) {
            liste.push_back(static_cast<std::uint8_t>(n));
        } else if (f.executionTolerante) {
            erreur = 0;
        } else {
            return;
        }
    }
}

void lisListeObjetsDessinables(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                               TnumeroPhrase& erreur, TlisteObjets& liste) {
    // Starting from the accessible objects means protected ones have already been refused or
    // skipped before drawability is tested.
    lisListeObjetsAccessibles(f, texte, mode, erreur, liste);
    verifieChaque(f, liste, erreurNonDessinable, erreur, [](const TobjetFlatfig& o) { return objetDessinable(o); });
}

void lisListePoints(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode, TnumeroPhrase& erreur,
                    TlisteObjets& liste) {
    liste.clear();
    if (erreurArret(erreur)) return;
    Chaine255 reste(sansCaracteres(texte.substr(0, 255), " ()[],"));
    // Tested after the separators are removed, so a text made only of brackets and commas also
    // counts as missing.
    if (reste.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    while (!reste.empty()) {
        // Tested before reading another name: 40 points pass, and a 41st is refused with the
        // unread remainder as quotation.
        if (liste.size() == nombreMaxPointsListe) {
            argumentMessage1 = reste;
            erreur = erreurDonneeIncorrecte;
            return;
        }
        // A copy is needed because lisNomPoint shortens reste; the message then quotes the text
        // from the faulty name onwards. "A1 B'C" is first packed into "A1B'C", then read as A1, B'
        // and C.
        const Chaine255 avant = reste;
        const Chaine10 nom = lisNomPoint(reste, erreur);
        if (erreurArret(erreur)) {
            argumentMessage1 = avant;
            erreur = erreurDonneeIncorrecte;
            return;
        }
        const int n = chercheObjetPoint(f, nom.vue(), mode, erreur);
        if (erreurArret(erreur)) return;
        liste.push_back(static_cast<std::uint8_t>(n));
    }
}

TensembleObjets lisEnsembleObjets(const TfigureFlatfig& f, std::string_view texte) {
    TensembleObjets ensemble;
    std::string tampon;
    for (std::string_view nom : motsDeListe(texte, tampon)) {
        const int n = chercheObjetParNomEcrit(f, nom);
        // One comparison drops both unknown names, which give 0, and predefined objects.
        if (n > nombreObjetsPredefinis) ensemble.set(static_cast<std::size_t>(n));
    }
    return ensemble;
}

TensembleObjets lisEnsembleObjetsVerifies(const TfigureFlatfig& f, std::string_view texte, std::uint8_t mode,
                                          TnumeroPhrase& erreur) {
    TensembleObjets ensemble;
    if (erreurArret(erreur)) return ensemble;
    std::string tampon;
    for (std::string_view nom : motsDeListe(texte, tampon)) {
        const int n = chercheObjetNomVerifie(f, nom, mode, erreur);
        if (erreurArret(erreur)) return ensemble;
        // Predefined objects are kept here, unlike in lisEnsembleObjets. The first error ends the
        // reading and returns the names gathered so far, whether or not the figure runs
        // tolerantly.
        ensemble.set(static_cast<std::size_t>(n));
    }
    return ensemble;
}

void lisListeValeurs(const TfigureFlatfig& f, std::string_view texte, G genre, TnumeroPhrase& erreur,
                     std::vector<double>& valeurs) {
    valeurs.clear();
    if (erreurArret(erreur)) return;
    std::string tampon;
    // The text is split at blanks and commas before evaluation, so an expression must contain
    // neither: "1+2,5" gives the two values 3 and 5.
    for (std::string_view mot : motsDeListe(texte, tampon)) {
        if (valeurs.size() == nombreMaxValeursListe) {
            erreur = erreurTropDExpressions;
            return;
        }
        double v = 0, imaginaire = 0;
        if (genre == G::complexe) {
            // Two numbers come back, but only v is added to the list, so each word contributes a
            // single value.
            valeurComplexeExpressionTexte(f, mot, modeTexte, erreur, imaginaire, v);
        } else {
            valeurExpressionTexte(f, mot, modeTexte, erreur, v);
        }
        // Stricter than erreurArret: a warning also ends the list. The values already read are
        // kept.
        if (erreur != 0) return;
        valeurs.push_back(v);
    }
}

int chercheCoupleExistant(const TfigureFlatfig& f, TnumeroConstruction construction, int a, int b) {
    for (int n = 1; n <= f.nombreObjets; ++n) {
        // The count of parents is checked before parent1 and parent2 are read.
        if (f.objets[n].construction != construction || f.objets[n].nombreParents < 2) continue;
        const int p1 = parent1(f, n), p2 = parent2(f, n);
        // For a segment with parents 12 and 15, the request (15, 12) finds it; for a ray it does
        // not, as the origin and the other point play different parts.
        if ((p1 == a && p2 == b) || (construction != k::demiDroiteDeuxPoints && p1 == b && p2 == a)) return n;
    }
    return f.nombreObjets + 1;
}

bool toucheDejaUtilisee(const TfigureFlatfig& f, std::uint8_t touche, int n) {
    if (touche == toucheAucune) return false;
    // Object n is left out so that a command being modified can keep its own key.
    for (int a = 1; a <= f.nombreObjets; ++a)
        if (a != n && f.objets[a].genre == G::commande && toucheObjet(f.objets[a]) == touche) return true;
    return false;
}

G genreObjetParNom(const TfigureFlatfig& f, std::string_view texte) {
    texte = texte.substr(0, longueurTexteLigne);
    // A local error word keeps these trials away from the caller, though argumentMessage1 is still
    // overwritten.
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, texte, modeTexte, erreur);
    if (!erreurArret(erreur) && existe(f, n)) return f.objets[n].genre;
    // Protects both the last character and the length size - 2, which would wrap round for a
    // shorter text.
    if (texte.size() < 2) return G::aucun;
    const char o = texte.front(), c = texte.back();
    const std::string_view interieur = texte.substr(1, texte.size() - 2);
    int p1 = 0, p2 = 0;
    // The failed search by name has left an error, which would make the searches below return at
    // once.
    erreur = 0;
    // The pair of brackets chooses the kind: "(AB)" a line, "[AB]" a segment, "[AB)" a ray. The
    // inside may also be the name of such an object, and a warning does not prevent the answer.
    if (o == '(' && c == ')') {
        chercheDroite(f, interieur, modeTexte, erreur, p1, p2);
        return erreurArret(erreur) ? G::aucun : G::droite;
    }
    if (o == '[' && c == ']') {
        chercheSegment(f, interieur, modeTexte, erreur, true, p1, p2);
        return erreurArret(erreur) ? G::aucun : G::segment;
    }
    if (o == '[' && c == ')') {
        chercheDemiDroite(f, interieur, modeTexte, erreur, p1, p2);
        return erreurArret(erreur) ? G::aucun : G::demiDroite;
    }
    return G::aucun;
}

}  // namespace flatfig
