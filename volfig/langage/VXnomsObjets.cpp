/*
 * Checks one object name against the rules for its kind and turns key words, vector notation and
 * kind names into the form the rest of the program uses. The rule lists are constant tables handed
 * to the shared checker, which does the character tests. Each function that takes the caller's
 * error word returns at once when it already holds a blocking error, so the first stop and the
 * texts it quotes survive a chain of calls. A refusal sets the message arguments before the error
 * number.
 */
#include "volfig/langage/VXnomsObjets.h"

#include <string>

#include "commun/Plateforme.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

namespace {

using G = TgenreObjet;
using commun::TmotTouche;

constexpr TnumeroPhrase phraseEspace = 2447;
constexpr TnumeroPhrase phraseAucune = 10089;
constexpr TnumeroPhrase phraseMain = 2529;

// Points, lines, rays, vectors and convex polygons are written side by side
// (AB, ABC): after the letter a digit or a quote mark, never a letter.
constexpr G ecritsCoteACote[] = {G::point, G::droite, G::demiDroite, G::vecteur, G::polygoneConvexe};
constexpr G fonctions[] = {G::fonction, G::fonction2Variables, G::fonction3Variables};
constexpr G chiffresSeuls[] = {G::point, G::droite, G::demiDroite, G::vecteur};
constexpr G suites[] = {G::suite};
// Names read in formulas, where a reserved word inside would read as the function.
constexpr G nomsDansFormules[] = {G::point, G::reel, G::fonction, G::vecteur, G::suite, G::fonction2Variables,
                                  G::fonction3Variables};
// The lists are matched to the fields of TreglesNomsObjets by position, so their order here must
// follow that type; the last list is left empty.
constexpr commun::TreglesNomsObjets reglesNoms = {ecritsCoteACote, fonctions, chiffresSeuls, suites,
                                                   nomsDansFormules, {}};

bool solideDeRevolution(G g) { return g == G::cylindre || g == G::cone || g == G::troncCone; }

std::string texteDePhrase(TnumeroPhrase numero) {
    Chaine255 t;
    phraseDeNumero(numero, t);
    return t.texte();
}

}  // namespace

// An accepted name leaves the error word as it was, so a warning already there is kept. The quoted
// name is cut to the length the checker reads.
void verifieNomObjet(TgenreObjet genre, std::string_view nom, TnumeroPhrase& erreur) {
    if (erreurBloquante(erreur)) return;
    std::string_view mot;
    const TnumeroPhrase e = commun::erreurNomObjet(reglesNoms, genre, nom, mot);
    if (e == 0) return;
    if (commun::erreurNomCiteNom(e)) argumentMessage1 = nom.substr(0, commun::longueurLueNomObjet);
    if (e == commun::erreurMotReserve) argumentMessage2 = mot;
    erreur = e;
}

// There is no error word here: the second message argument is overwritten whenever a word is
// found, and the caller decides what to report.
bool contientMotReserve(std::string_view nom) {
    const std::string_view mot = commun::motReserveDansNomCommun(nom);
    if (mot.empty()) return false;
    argumentMessage2 = mot;
    return true;
}

bool genresCompatibles(TgenreObjet a, TgenreObjet b) {
    return a == b || (solideDeRevolution(a) && solideDeRevolution(b));
}

void extraitNomVecteur(Chaine80& texte, TnumeroPhrase& erreur) {
    if (erreurBloquante(erreur)) return;
    const std::string_view t = texte.vue();
    auto majuscule = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (t.size() >= 5 && majuscule(t[0]) == 'V' && majuscule(t[1]) == 'E' && majuscule(t[2]) == 'C' &&
        t[3] == '(' && t.back() == ')') {
        // The view t looks into texte itself, so the name is copied out before texte is
        // overwritten. For "vec(AB)", 7 characters, this takes 2 from position 4, giving "AB"; the
        // minimum of 5 tested above keeps the length from wrapping below zero.
        const std::string nom(t.substr(4, t.size() - 5));
        texte = nom;
        return;
    }
    argumentMessage1 = t;
    erreur = erreurNomVecteur;
}

// The three words are fetched from the phrase catalogue on each call, none being kept between
// calls.
std::uint8_t codeTouche(std::string_view nom) {
    const std::string espace = texteDePhrase(phraseEspace);
    const std::string aucune = texteDePhrase(phraseAucune);
    const std::string main = texteDePhrase(phraseMain);
    const TmotTouche mots[] = {{espace, commun::toucheEspace}, {aucune, commun::toucheAucune}, {main, toucheMain}};
    return commun::codeToucheCommun(nom, mots);
}

std::uint8_t lisTouche(std::string_view nom, TnumeroPhrase& erreur) {
    if (erreurBloquante(erreur)) return commun::toucheInvalide;
    const std::uint8_t code = codeTouche(nom);
    if (code == commun::toucheInvalide) {
        argumentMessage1 = nom;
        erreur = erreurNomTouche;
    }
    return code;
}

void ajouteGenreEntreParentheses(Chaine255& texte, std::size_t longueurMax, TgenreObjet genre) {
    texte += " (";
    texte += texteDePhrase(phraseDeTypeObjet(genre));
    texte += ")";
    // The cut comes last, so with a long name it is the kind or the closing parenthesis that is
    // lost, not the start of the name.
    texte.tronque(longueurMax);
}

bool questionOuiNon(std::string_view texte) {
    return commun::questionAvecStyle(Chaine255(texte.substr(0, 80)), Chaine255(), MB_YESNO | MB_TASKMODAL) ==
           IDYES;
}

}  // namespace volfig
