/*
 * Rewrites formulas as math text, where backslashes enclose the formula and a suffix such as s:
 * names what is shown subscripted. One group of functions replaces an entered field in place: the
 * couple and list templates cut it into pieces, each piece is resolved to an object or converted
 * as a formula, and the result is gathered in a separate string. The field is overwritten only
 * once the whole of it has converted, so an error past a warning leaves it as it was. The last
 * function works from a stored definition instead, turning the capital letters of its source back
 * into object names through the objects its program reads.
 */
#include "flatfig/langage/FXformesMath.h"

#include <string>
#include <string_view>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXnomsObjets.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "commun/CodesCalcul.h"
#include "flatfig/modele/FXcreObj.h"
#include "commun/EnteteProgramme.h"

namespace flatfig {

using namespace commun;
namespace {

using G = TgenreObjet;

// Separates the s: and f: lists from the formula in a definition's math form, where nomIndice
// writes a plain semicolon.
constexpr char pointVirguleProtege = static_cast<char>(255);

// Past a warning: the rewriting stops there.
bool arret(TnumeroPhrase erreur) { return erreur > 515; }

std::string nomDe(const TfigureFlatfig& f, int objet) {
    ChaineCourte<80> nom;
    nomObjet(f, objet, nom);
    return std::string(nom.vue());
}

// "\NAME;s:NAME\": an object name shown subscripted.
std::string nomIndice(const std::string& nom) { return "\\" + nom + ";s:" + nom + "\\"; }

// The formula's math text, or false with the error word set.
bool formeMathFormule(const TfigureFlatfig& f, std::string_view formule, std::string& sortie, TnumeroPhrase& erreur) {
    // The conversion works in place on a copy, so formule is untouched and sortie is written only
    // on success. True can come back with a warning still in erreur.
    Chaine255 partie(formule);
    texteMathDefinition(f, partie, Chaine255::capacite, erreur);
    if (arret(erreur)) return false;
    sortie = partie.vue();
    return true;
}

// A result longer than longueurMax is cut there, and no error is raised for it.
void remplaceChamp(Chaine255& texte, std::string_view resultat, std::size_t longueurMax) {
    texte = resultat;
    texte.tronque(longueurMax);
}

// Groups "(first, formula)", the first resolved by `resout` into an object.
template <class Resout>
void texteMathCouples(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax, TnumeroPhrase& erreur,
                      Resout resout) {
    erreur = 0;
    // reste looks into the characters of texte itself, so texte must not be written before the
    // loop is over.
    std::string_view reste = texte.vue();
    if (reste.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    std::string resultat;
    while (!arret(erreur)) {
        while (!reste.empty() && (reste.front() == ' ' || reste.front() == ',')) reste.remove_prefix(1);
        if (reste.empty()) break;
        int profondeur = 0;
        // Finds the bracket that closes the group. In "(A,(1+2)*3)" the depth goes 1, 2, 1, 0, so
        // fin is 10, the last character, and not the inner bracket at 7. Text standing before the
        // opening bracket is refused just below.
        std::size_t fin = std::string_view::npos;
        for (std::size_t i = 0; i < reste.size() && fin == std::string_view::npos; ++i) {
            if (reste[i] == '(') ++profondeur;
            else if (reste[i] == ')' && --profondeur == 0) fin = i;
        }
        if (fin == std::string_view::npos || reste.front() != '(') {
            erreur = erreurSyntaxe;
            break;
        }
        const std::string_view groupe = reste.substr(1, fin - 1);
        reste.remove_prefix(fin + 1);
        if (groupe.empty()) {
            erreur = erreurDonneeManquante;
            break;
        }
        // The first comma outside brackets separates the object from its formula. Later commas
        // belong to the formula: "A,f(1,2)" splits into "A" and "f(1,2)", while "f(1,2)" alone has
        // no separator and is a syntax error.
        std::size_t virgule = std::string_view::npos;
        profondeur = 0;
        for (std::size_t i = 0; i < groupe.size() && virgule == std::string_view::npos; ++i) {
            if (groupe[i] == '(') ++profondeur;
            else if (groupe[i] == ')') --profondeur;
            else if (groupe[i] == ',' && profondeur == 0) virgule = i;
        }
        if (virgule == std::string_view::npos) {
            erreur = erreurSyntaxe;
            break;
        }
        const int objet = resout(sansBlancsBords(groupe.substr(0, virgule)), erreur);
        if (arret(erreur)) break;
        std::string formule;
        if (!formeMathFormule(f, groupe.substr(virgule + 1), formule, erreur)) break;
        // For a point A with formula text F, this adds " (\A;s:A\,F)", with a blank before each
        // group.
        resultat += " (" + nomIndice(nomDe(f, objet)) + "," + formule + ")";
    }
    if (!arret(erreur)) remplaceChamp(texte, resultat, longueurMax);
}

// Commas outside brackets and runs of blanks become single blanks; the items between them.
std::vector<std::string> itemsDeListe(std::string_view texte) {
    std::string t;
    int profondeur = 0;
    for (char c : texte) {
        if (c == '(') ++profondeur;
        else if (c == ')') --profondeur;
        // "A,f(1,2) B" becomes "A f(1,2) B" and gives three items. Brackets protect commas but not
        // blanks, so "f(1, 2)" would be split in two: a formula in a list is written without
        // blanks.
        t += c == ',' && profondeur == 0 ? ' ' : c;
    }
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && t[i] == ' ') ++i;
        const std::size_t debut = i;
        while (i < t.size() && t[i] != ' ') ++i;
        if (i > debut) items.emplace_back(t.substr(debut, i - debut));
    }
    return items;
}

// formeItem converts one item into forme. When it returns false the whole list is given up, with
// texte unchanged and erreur as formeItem left it.
template <class FormeItem>
void texteMathListe(Chaine255& texte, std::size_t longueurMax, TnumeroPhrase& erreur, FormeItem formeItem) {
    erreur = 0;
    const std::vector<std::string> items = itemsDeListe(texte.vue());
    if (items.empty()) {
        erreur = erreurDonneeManquante;
        return;
    }
    std::string resultat;
    for (const std::string& item : items) {
        std::string forme;
        if (!formeItem(item, forme, erreur)) return;
        resultat += " " + forme;
    }
    remplaceChamp(texte, resultat, longueurMax);
}

bool estMajuscule(char c) { return c >= 'A' && c <= 'Z'; }

// The written names Anp and Cnp begin with a capital that stands for no object.
bool debutAnpCnp(std::string_view t, std::size_t i) {
    // The opening bracket is part of the test, so a capital followed by anything but "np(" is
    // still read as an object letter. With i inside t, substr may start at the very end and then
    // gives an empty view.
    return (t[i] == 'A' || t[i] == 'C') && t.substr(i + 1, 3) == "np(";
}

// Objects of these kinds go into the s: list of a definition's math form, those of listeFonctions
// into its f: list.
bool listeIndices(G g) { return g == G::reel || g == G::suite || g == G::complexe || g == G::suiteComplexe; }
bool listeFonctions(G g) {
    return g == G::fonction || g == G::fonction2Variables || g == G::fonction3Variables || g == G::fonctionComplexe;
}

}  // namespace

// When the name extracted is u, the field becomes "\vec(u);s:u\" in full.
void texteMathVecteur(Chaine255& texte, std::size_t longueurMax, TnumeroPhrase& erreur) {
    erreur = 0;
    Chaine80 nom(texte.vue());
    extraitNomVecteur(nom, erreur);
    verifieNomObjet(G::vecteur, nom.vue(), erreur);
    if (arret(erreur)) return;
    const std::string n(nom.vue());
    remplaceChamp(texte, "\\vec(" + n + ");s:" + n + "\\", longueurMax);
}

void texteMathPointsPonderes(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                             TnumeroPhrase& erreur) {
    texteMathCouples(f, texte, longueurMax, erreur, [&f](std::string_view nom, TnumeroPhrase& e) {
        return chercheObjetPoint(f, nom, modeTexte, e);
    });
}

void texteMathCouplesVariables(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                               TnumeroPhrase& erreur) {
    texteMathCouples(f, texte, longueurMax, erreur, [&f](std::string_view nom, TnumeroPhrase& e) {
        return chercheObjetArgument(f, G::reel, nom, e, modeTexte);
    });
}

void texteMathListePointsEtExpressions(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                                       TnumeroPhrase& erreur) {
    texteMathListe(texte, longueurMax, erreur, [&f](const std::string& item, std::string& forme, TnumeroPhrase& e) {
        // The point lookup has its own error word because failing it is normal: the item is then
        // tried as a formula, and only that attempt reports through e. An item that names a point
        // is therefore never read as a formula.
        TnumeroPhrase erreurPoint = 0;
        const int point = chercheObjetPoint(f, item, modeDialogue, erreurPoint);
        if (!arret(erreurPoint) && point >= 1 && point <= f.nombreObjets) {
            forme = nomIndice(nomDe(f, point));
            return true;
        }
        return formeMathFormule(f, item, forme, e);
    });
}

void texteMathListeExpressions(const TfigureFlatfig& f, Chaine255& texte, std::size_t longueurMax,
                               TnumeroPhrase& erreur) {
    texteMathListe(texte, longueurMax, erreur, [&f](const std::string& item, std::string& forme, TnumeroPhrase& e) {
        return formeMathFormule(f, item, forme, e);
    });
}

// d counts from 1 in repertoireCodes. A d out of range, or a source that does not fit inside
// texteCodes, gives an empty result.
void texteDefinitionMathObjet(const TfigureFlatfig& f, int d, bool formeMath, Chaine255& resultat) {
    resultat.clear();
    if (d < 1 || d > capaciteCodes) return;
    const TentreeCode& entree = f.repertoireCodes[static_cast<std::size_t>(d)];
    const std::size_t debut = entree.debutSource;
    if (debut < 1 || debut - 1 + entree.longueurSource > f.texteCodes.size()) return;
    // debutSource counts from 1: a start of 5 and a length of 3 read offsets 4 to 6.
    // debutProgramme, below, is used as an offset from 0.
    Chaine255 source(std::string_view(f.texteCodes).substr(debut - 1, entree.longueurSource));

    std::string indices, fonctions;
    // The imaginary unit must be looked for before uniteImaginaireEnI replaces its code, after
    // which this test could no longer find it.
    if (source.vue().find(static_cast<char>(codes::uniteImaginaire)) != std::string_view::npos) indices = "i,";
    uniteImaginaireEnI(source);
    if (formeMath) {
        conjEnBarre(source);
        carreEnPuissance(source);
    }
    // Without a usable program there is no object list to resolve the letters, so the source is
    // returned with its letters as they stand and without the enclosing backslashes, even for the
    // math form.
    if (entree.longueurProgramme == 0 ||
        static_cast<std::size_t>(entree.debutProgramme) + entree.longueurProgramme > f.octetsCode.size()) {
        resultat = source;
        return;
    }
    // The order of this list gives the letters their meaning: if it holds 7 then 3, A is object 7,
    // B is object 3, and C stands for none.
    const std::span<const std::uint8_t> objets =
        objetsLus(std::span<const std::uint8_t>(f.octetsCode).subspan(entree.debutProgramme, entree.longueurProgramme));
    // The object a capital letter stands for; 0 for a letter past the program's list.
    auto objetDeLettre = [&](char c) -> int {
        const std::size_t k = static_cast<std::size_t>(c - 'A');
        return k < objets.size() ? objets[k] : 0;
    };
    auto estPoint = [&](char c) {
        const int o = objetDeLettre(c);
        return o != 0 && f.objets[static_cast<std::size_t>(o)].genre == G::point;
    };

    std::string t(source.vue());
    if (formeMath) {
        // Two point names written together multiply to their distance.
        std::string avecDistances;
        // With A and B both points, "AB+1" becomes "dist(A,B)+1". This has to come before the
        // names are put in, while each object is still a single letter; the letters inside dist()
        // are replaced by the next pass.
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i + 1 < t.size() && estMajuscule(t[i]) && estMajuscule(t[i + 1]) && !debutAnpCnp(t, i) &&
                estPoint(t[i]) && estPoint(t[i + 1])) {
                avecDistances += std::string("dist(") + t[i] + "," + t[i + 1] + ")";
                ++i;
            } else {
                avecDistances += t[i];
            }
        }
        t = std::move(avecDistances);
        for (const std::uint8_t o : objets) {
            const G g = f.objets[o].genre;
            if (listeIndices(g)) indices += nomDe(f, o) + ",";
            if (listeFonctions(g)) fonctions += nomDe(f, o) + ",";
        }
    }
    std::string avecNoms;
    // The names go into a new string, so capitals within a name already inserted are not taken for
    // object letters.
    for (std::size_t i = 0; i < t.size(); ++i) {
        const int o = estMajuscule(t[i]) && !debutAnpCnp(t, i) ? objetDeLettre(t[i]) : 0;
        if (o == 0) {
            avecNoms += t[i];
            continue;
        }
        avecNoms += nomDe(f, o);
        // A sequence named u is written u_ here, so that its argument follows as an index.
        if (formeMath && f.objets[static_cast<std::size_t>(o)].genre == G::suite) avecNoms += '_';
    }
    resultat = avecNoms;
    if (!formeMath) return;

    parentheseBaseIndicee(resultat);
    std::string math = "\\" + std::string(resultat.vue());
    // Each list was built with a comma after every name, and the last one is dropped: "i,a," is
    // written as "i,a". An empty list leaves out its separator and prefix too.
    if (!indices.empty()) math += pointVirguleProtege + std::string("s:") + indices.substr(0, indices.size() - 1);
    if (!fonctions.empty()) math += pointVirguleProtege + std::string("f:") + fonctions.substr(0, fonctions.size() - 1);
    math += '\\';
    resultat = math;
}

}  // namespace flatfig
