/*
 * Applies the shared naming rules to this program's object kinds and turns each refusal into an
 * error number plus the texts its message quotes. The lists of kinds are gathered in one rules
 * object that verifieNomObjet hands to the common checker, and nomObjetValide reuses that path.
 * Quoted texts travel through the shared argumentMessage1 and argumentMessage2, so they hold only
 * until the next message is prepared. Functions that take an error word return early when it
 * already holds a stopping error.
 */
#include "flatfig/langage/FXnomsObjets.h"

#include <array>
#include <string>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXconstructions.h"
#include "commun/Plateforme.h"
#include "commun/baseProc.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase erreurNomVecteur = 568;
constexpr TnumeroPhrase erreurNomTouche = 581;
constexpr TnumeroPhrase phraseEspace = 2378;
constexpr TnumeroPhrase phraseAucune = 10089;

using G = TgenreObjet;

// Points, lines, rays and vectors are written side by side (AB, vec(AB)): a
// quote mark may follow the letter, digits after it, never a second letter.
constexpr G pointsDroitesVecteurs[] = {G::point, G::droite, G::demiDroite, G::vecteur};
constexpr G fonctions[] = {G::fonction, G::fonction2Variables, G::fonction3Variables, G::fonctionComplexe};
constexpr G chiffresSeuls[] = {G::point, G::droite, G::demiDroite, G::vecteur, G::segment};
constexpr G suites[] = {G::suite, G::suiteComplexe};
// Names that appear in formulas, where a reserved word inside a name would be
// read as the function.
constexpr G nomsDansFormules[] = {G::point, G::reel, G::fonction, G::vecteur, G::suite, G::fonction2Variables,
                                  G::fonction3Variables, G::complexe, G::fonctionComplexe, G::suiteComplexe};
constexpr G pointsEtDroites[] = {G::point, G::droite};
// The initialiser is positional: each list feeds the rule at its own place, so the order here must
// follow the members of TreglesNomsObjets.
constexpr TreglesNomsObjets reglesNoms = {pointsDroitesVecteurs, fonctions, chiffresSeuls,
                                          suites, nomsDansFormules, pointsEtDroites};

std::string majusculesDe(std::string_view texte) {
    std::string m(texte);
    for (char& c : m)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return m;
}

void erreurAvecNom(TnumeroPhrase numero, std::string_view nom, TnumeroPhrase& erreur) {
    argumentMessage1 = nom;
    erreur = numero;
}

}  // namespace

void verifieNomObjet(TgenreObjet genre, std::string_view nomDonne, TnumeroPhrase& erreur) {
    // Leaving here keeps the first error and the texts already stored for its message.
    if (erreurArret(erreur)) return;
    std::string_view mot;
    const TnumeroPhrase e = erreurNomObjet(reglesNoms, genre, nomDonne, mot);
    if (e == 0) return;
    if (erreurNomCiteNom(e)) argumentMessage1 = nomDonne.substr(0, longueurLueNomObjet);
    if (e == erreurMotReserve) argumentMessage2 = mot;
    erreur = e;
}

bool nomObjetValide(TgenreObjet genre, std::string_view nom) {
    TnumeroPhrase erreur = 0;
    // A refused name still overwrites the message arguments, even though only true or false comes
    // back.
    verifieNomObjet(genre, nom, erreur);
    return erreur == 0;
}

bool motReserveDansNom(std::string_view nom) {
    const std::string_view mot = motReserveDansNomCommun(nom);
    if (mot.empty()) return false;
    argumentMessage2 = mot;
    return true;
}

void extraitNomVecteur(Chaine80& texte, TnumeroPhrase& erreur) {
    if (erreurArret(erreur)) return;
    const std::string_view t = texte.vue();
    // The length test comes first so that t[3] exists. For "Vec(AB)", 7 characters, the name is
    // the 2 characters from position 4, "AB"; "vec()" also passes and gives an empty name.
    if (t.size() >= 5 && majusculesDe(t.substr(0, 3)) == "VEC" && t[3] == '(' && t.back() == ')') {
        // Copied into its own string because t views texte, which the next line overwrites.
        const std::string nom(t.substr(4, t.size() - 5));
        texte = nom;
        return;
    }
    erreurAvecNom(erreurNomVecteur, t, erreur);
}

std::uint8_t codeTouche(std::string_view nomTouche) {
    // Both phrases are kept in named strings so that their text lives until the lookup returns.
    const std::string espace = textePhraseDeNumero(phraseEspace);
    const std::string aucune = textePhraseDeNumero(phraseAucune);
    const TmotTouche mots[] = {{espace, toucheEspace}, {aucune, toucheAucune}};
    return codeToucheCommun(nomTouche, mots);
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
    // The cut comes last and may remove part of the suffix: "ABCDE" with a maximum of 6 ends as
    // "ABCDE" and one space.
    texte.tronque(longueurMax);
}

bool questionOuiNon(std::string_view texte) {
    return questionAvecStyle(Chaine255(texte.substr(0, 80)), Chaine255(), MB_YESNO) == IDYES;
}

}  // namespace flatfig
