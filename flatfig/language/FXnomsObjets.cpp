/*
 * Decides whether a text may name a figure object, and reads two other short texts: a vector
 * written vec(AB) and the name of a key. The checks report through an erreur parameter holding a
 * phrase number, and leave the words to quote in argumentMessage1 and argumentMessage2. A check
 * that receives a stopping error changes nothing, so several can follow one another and the first
 * failure is kept.
 */
#include "flatfig/language/FXnomsObjets.h"

#include <array>
#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/model/FXconstructions.h"
#include "commun/Plateforme.h"
#include "commun/baseProc.h"

namespace flatfig {

namespace {

constexpr TnumeroPhrase erreurLongueurNom = 621;
constexpr TnumeroPhrase erreurPremierCaractere = 622;
constexpr TnumeroPhrase erreurNomXY = 623;
constexpr TnumeroPhrase erreurDeuxiemeCaractere = 624;
constexpr TnumeroPhrase erreurTroisiemeCaractere = 625;
constexpr TnumeroPhrase erreurQuatriemeCaractere = 626;
constexpr TnumeroPhrase erreurMotReserve = 628;
constexpr TnumeroPhrase erreurNomVecteur = 568;
constexpr TnumeroPhrase erreurNomTouche = 581;
constexpr TnumeroPhrase phraseEspace = 2378;
constexpr TnumeroPhrase phraseAucune = 10089;

// Tried in this order: the first one a name holds is the one quoted.
constexpr std::array<std::string_view, 26> motsReserves = {
    "MIN", "MAX", "NORM", "DIST", "ANP", "CNP", "ABS", "COS", "SIN", "TAN", "EXP", "INT", "LN",
    "PI",  "SQRT", "VEC", "ET",  "OU",  "NON", "RAC", "ARC", "HAT", "PROD", "LIM", "BAR", "ROOT",
};

// These tests cover plain ASCII whatever the locale, so an accented letter counts as neither
// letter nor digit and is refused in a name.
bool estLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool estChiffre(char c) { return c >= '0' && c <= '9'; }
bool estApostrophe(char c) { return c == '\'' || c == '"'; }
char enMajuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string majusculesDe(std::string_view texte) {
    std::string m(texte);
    for (char& c : m) c = enMajuscule(c);
    return m;
}

bool parmi(TgenreObjet genre, std::initializer_list<TgenreObjet> genres) {
    for (TgenreObjet g : genres)
        if (g == genre) return true;
    return false;
}

using G = TgenreObjet;

// Points, lines, rays and vectors are written side by side (AB, vec(AB)): a
// quote mark may follow the letter, digits after it, never a second letter.
bool estPointDroiteOuVecteur(G g) { return parmi(g, {G::point, G::droite, G::demiDroite, G::vecteur}); }
bool estFonction(G g) { return parmi(g, {G::fonction, G::fonction2Variables, G::fonction3Variables, G::fonctionComplexe}); }
// Names that appear in formulas, where a reserved word inside a name would be
// read as the function.
bool nomDansFormules(G g) {
    return parmi(g, {G::point, G::reel, G::fonction, G::vecteur, G::suite, G::fonction2Variables,
                     G::fonction3Variables, G::complexe, G::fonctionComplexe, G::suiteComplexe});
}

void erreurAvecNom(TnumeroPhrase numero, std::string_view nom, TnumeroPhrase& erreur) {
    argumentMessage1 = nom;
    erreur = numero;
}

}  // namespace

// Stops at the first broken rule, so one number comes back per call. The order matters: the length
// test makes nom[0] readable, and the return for one-letter names makes nom[1] readable.
void verifieNomObjet(TgenreObjet genre, std::string_view nomDonne, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    const std::string_view nom = nomDonne.substr(0, longueurLueNomObjet);
    if (nom.empty() || nom.size() > longueurMaxNomObjet) {
        erreur = erreurLongueurNom;
        return;
    }
    if (!estLettre(nom[0])) {
        erreur = erreurPremierCaractere;
        return;
    }
    // Case counts here: a point may be called X, but not x.
    if ((genre == G::point || genre == G::droite) && (nom == "x" || nom == "y")) {
        erreur = erreurNomXY;
        return;
    }
    if ((genre == G::suite || genre == G::suiteComplexe) && (nom.size() != 1 || nom == "n")) {
        erreur = erreurNomSuite;
        return;
    }
    if (nom.size() == 1) return;

    const char second = nom[1];
    const bool secondCorrect = estPointDroiteOuVecteur(genre) ? estChiffre(second) || estApostrophe(second)
                               : estFonction(genre)           ? estChiffre(second) || estLettre(second)
                                                              : estChiffre(second) || estLettre(second) || estApostrophe(second);
    if (!secondCorrect) {
        erreurAvecNom(erreurDeuxiemeCaractere, nom, erreur);
        return;
    }
    // A segment may have a letter or a quote mark second, unlike a point, yet takes digits alone
    // after that: AB1 passes for a segment, ABC fails at index 2 with phrase 625.
    const bool chiffresSeuls = estPointDroiteOuVecteur(genre) || genre == G::segment;
    for (std::size_t i = 2; i < nom.size(); ++i) {
        const char c = nom[i];
        if (estChiffre(c) || (!chiffresSeuls && estLettre(c))) continue;
        erreurAvecNom(i == 2 ? erreurTroisiemeCaractere : erreurQuatriemeCaractere, nom, erreur);
        return;
    }
    // motReserveDansNom fills argumentMessage2 and erreurAvecNom then fills argumentMessage1, so a
    // function called tan2 is refused with both the name and TAN ready for the message.
    if (nomDansFormules(genre) && motReserveDansNom(nom)) erreurAvecNom(erreurMotReserve, nom, erreur);
}

// The number is dropped, but a refusal can still overwrite the shared message arguments.
bool nomObjetValide(TgenreObjet genre, std::string_view nom) {
    TnumeroPhrase erreur = 0;
    verifieNomObjet(genre, nom, erreur);
    return erreur == 0;
}

// Finds a reserved word anywhere in the name, in any letter case. Arctan yields TAN, not ARC,
// because TAN stands earlier in the list.
bool motReserveDansNom(std::string_view nom) {
    const std::string m = majusculesDe(nom);
    for (std::string_view mot : motsReserves) {
        if (m.find(mot) == std::string::npos) continue;
        argumentMessage2 = mot;
        return true;
    }
    return false;
}

void extraitNomVecteur(Chaine80& texte, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    const std::string_view t = texte.vue();
    if (t.size() >= 5 && majusculesDe(t.substr(0, 3)) == "VEC" && t[3] == '(' && t.back() == ')') {
        // The minimum of five characters keeps t.size() - 5 from wrapping; vec(AB) has 7, so 2 are
        // taken from index 4. The copy is needed because t looks into texte, which the next line
        // overwrites.
        const std::string nom(t.substr(4, t.size() - 5));
        texte = nom;
        return;
    }
    erreurAvecNom(erreurNomVecteur, t, erreur);
}

std::uint8_t codeTouche(std::string_view nomTouche) {
    // Both sides of the comparisons are put in ASCII capitals, so a and A give the same code, 65.
    const std::string nom = majusculesDe(nomTouche.substr(0, longueurLueNomObjet));
    if (nom == majusculesDe(textePhraseDeNumero(phraseEspace))) return toucheEspace;
    if (nom == majusculesDe(textePhraseDeNumero(phraseAucune))) return toucheAucune;
    auto majuscule = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (nom.size() == 1 && (estChiffre(nom[0]) || majuscule(nom[0]))) return static_cast<std::uint8_t>(nom[0]);
    // Ctrl-B and Ctrl-M are the keys the dialogs and the figure keep for themselves.
    if (nom.size() == 6 && nom.starts_with("CTRL-") && majuscule(nom[5]) && nom[5] != 'B' && nom[5] != 'M')
        return static_cast<std::uint8_t>(nom[5] + decalageToucheCtrl);
    return toucheInvalide;
}

std::uint8_t lisNomTouche(std::string_view nomTouche, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return toucheInvalide;
    const std::uint8_t code = codeTouche(nomTouche);
    if (code == toucheInvalide) erreurAvecNom(erreurNomTouche, nomTouche, erreur);
    return code;
}

void nomAvecGenre(Chaine255& texte, std::size_t longueurMax, TgenreObjet genre) {
    texte += " (";
    texte += textePhraseDeNumero(phraseDeTypeObjet(genre));
    texte += ")";
    // The cut comes last, so a long name can cost part of the kind or its closing parenthesis.
    texte.tronque(longueurMax);
}

bool questionOuiNon(std::string_view texte) {
    // An answer other than IDYES counts as no.
    return questionAvecStyle(Chaine255(texte.substr(0, 80)), Chaine255(), MB_YESNO) == IDYES;
}

}  // namespace flatfig
