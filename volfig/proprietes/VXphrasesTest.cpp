/*
 * Answers a written test phrase about a figure with a response code. testParTexte has the line
 * recognised, copies its number and arguments into a Phrase, and lanceFamille chooses the family
 * by number; the families check names, kinds and tolerance before they call the test engine. Most
 * relations are tested on the present state first and in random trials only if that does not
 * already refute them, which lets the answer tell "true" from "true only now". Equality and order
 * also accept expressions, made into objects that Temporaires removes again. The last two
 * functions read a whole text and run each test line they meet through testParTexte.
 */
#include "volfig/proprietes/VXphrasesTest.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/catalogues/VXreconnaissance.h"
#include "volfig/langage/VXcompilateurFormules.h"
#include "volfig/langage/VXcreationObjet.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlistesObjets.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/langage/VXsuppression.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/proprietes/VXmoteurTests.h"
#include "volfig/proprietes/VXtestsElementaires.h"

namespace volfig {

namespace {

using G = commun::TgenreObjet;
using commun::Chaine255;

inline constexpr TnumeroPhrase phraseMotNonReconnu = 604;  // "Mot non reconnu: #1"
inline constexpr TnumeroPhrase premierNomConstruction = 5000;
inline constexpr TnumeroPhrase premierSecondNomConstruction = 5500;
inline constexpr std::uint16_t constructionCalcul = 53;  // "#2 = #1"

// One analysed test phrase: its number and arguments #1..#5.
struct Phrase {
    // Arguments keep the numbering of the phrases, #1 to #5, so element 0 stays empty. An argument
    // that the phrase lacks is an empty string.
    TnumeroPhrase numero = 0;
    std::array<std::string, 6> arguments;
    const std::string& operator[](int k) const { return arguments[static_cast<std::size_t>(k)]; }
};

// The offending text has to be in argumentMessage1 before the message is shown, since it fills the
// #1 of phrase 604. Returning reponseRejetee lets a family report and leave in one statement.
std::uint8_t reporte(std::string_view texte) {
    argumentMessage1 = Chaine255(texte);
    afficheErreurParNumero(phraseMotNonReconnu);
    return reponseRejetee;
}

// Any nonzero erreur counts as not found, even when a number came back, which is stricter than the
// engine's own acceptance of undefined objects. n is written in both cases and is meaningful only
// after true.
bool trouve(const TfigureVolfig& f, std::string_view nom, int& n) {
    TnumeroPhrase erreur = 0;
    n = chercheObjetNomVerifie(f, nom, 1, erreur);
    return erreur == 0 && n >= 1 && n <= f.nombreObjets;
}

// A tolerance argument: a formula whose value lies in 1..100.
bool tolerance(const TfigureVolfig& f, std::string_view texte, int& pourcent) {
    TnumeroPhrase erreur = 0;
    const double v = valeurExpressionTexte(f, texte, 1, erreur);
    // The range is checked before rounding, so 0.9 is refused instead of becoming 1. The negated
    // form also refuses a NaN. With the default rounding mode halves go to the even number: 2.5
    // gives 2 and 3.5 gives 4.
    if (erreur != 0 || !(v >= 1 && v <= 100)) return false;
    pourcent = static_cast<int>(std::nearbyint(v));
    return true;
}

// --------------------------------------------------- temporary objects

// The objects a family made from expressions, deleted on every way out
// without an undo snapshot, with the modified mark and the display zone's
// height as they were (a deletion that leaves no display would close the
// zone, and no temporary object is a display), so that the figure ends as
// the test found it.
class Temporaires {
public:
    // The object count on entry is what later identifies the temporary objects, so this has to be
    // built before the first creation. Copying is forbidden because two instances would both try
    // to delete the same objects.
    explicit Temporaires(TfigureVolfig& f)
        : f_(f), avant_(f.nombreObjets), modifiee_(f.modifiee), hauteurAffichages_(f.hauteurZoneAffichage) {}
    Temporaires(const Temporaires&) = delete;
    Temporaires& operator=(const Temporaires&) = delete;
    ~Temporaires() {
        // The temporary objects are taken to be the ones numbered above the count on entry: with
        // 20 objects before, 21 and 22 are deleted. Nothing else may add an object during the
        // lifetime of this instance. A test has two compared arguments, so at most two objects are
        // expected, and any other difference deletes nothing.
        const int faits = f_.nombreObjets - avant_;
        if (faits == 1 || faits == 2) {
            TensembleObjets e;
            for (int n = avant_ + 1; n <= f_.nombreObjets; ++n) e.set(static_cast<std::size_t>(n));
            supprimeEnsembleObjetsDirect(f_, e);
        }
        // The mark and the height are put back after the deletion, since restoring them earlier
        // would let the deletion alter them again.
        f_.modifiee = modifiee_;
        f_.hauteurZoneAffichage = hauteurAffichages_;
    }
    // Makes an object of the expression; false when the figure is too full
    // or the creation fails. `argument` becomes its written name and `genre`
    // its kind.
    bool cree(std::string& argument, G& genre, bool formeVecteur) {
        if (f_.nombreObjets >= maxObjetsAvantTemporaire) return false;
        std::string nom;
        // Takes the first number for which neither Zk nor vec(Zk) is in use, whichever form is
        // wanted, so a temporary vector and a temporary number never share a letter and index with
        // an existing object. The longest candidate, "vec(Z255)", has nine characters and fits the
        // limit of ten.
        for (int k = 0; k <= 255; ++k) {
            const std::string z = "Z" + std::to_string(k);
            const std::string v = ("vec(" + z + ")").substr(0, 10);
            if (chercheObjetParNomEcrit(f_, z) == 0 && chercheObjetParNomEcrit(f_, v) == 0) {
                nom = formeVecteur ? v : z;
                break;
            }
        }
        if (nom.empty()) return false;
        const int avant = f_.nombreObjets;
        std::uint8_t creeNonValide = 0;
        commun::Chaine10 cree;
        bool fait;
        {
            // The block limits the silence to this one creation. The text follows the order of
            // phrase 53, expression first and name second, as in "a+1;Z0".
            const ValeurProvisoire silence(signalerCreations, false);
            fait = creeObjetDepuisTexte(f_, argument + ";" + nom, 1, creeNonValide, cree, constructionCalcul);
        }
        // Success also requires exactly one more object, because the line below takes the last
        // number to be the new one. On failure the destructor still removes one or two objects
        // that were added.
        if (!fait || f_.nombreObjets != avant + 1) return false;
        const auto n = static_cast<std::uint8_t>(f_.nombreObjets);
        argument = std::string(nomEcritObjet(f_, n).vue());
        genre = f_.objets[n].genre;
        return true;
    }

private:
    TfigureVolfig& f_;
    int avant_;
    std::uint8_t modifiee_;
    std::int32_t hauteurAffichages_;
};

// --------------------------------------------------- families

std::uint8_t testeExistence(const TfigureVolfig& f, const Phrase& p) {
    int n = 0;
    return trouve(f, p[1], n) ? reponseVraie : reponseIntrouvable;
}

// Maps a keyword number to an object kind. Numbers with no kind of their own, 2519 or 2523 for
// example, give G::aucun, which testeExistenceGenre reports as an unrecognised word.
G genreDuMotCle(TnumeroPhrase motCle) {
    switch (motCle) {
        case 2505: return G::point;
        case 2506: return G::demiDroite;
        case 2507: return G::droite;
        case 2508: return G::segment;
        case 2509: return G::courbe;
        case 2510: return G::cercle;
        case 2511: return G::arc;
        case 2512: return G::repere;
        case 2513: return G::reel;
        case 2514: return G::vecteur;
        case 2515: return G::fonction;
        case 2516: return G::transformation;
        case 2517: return G::plan;
        case 2518: return G::polygoneConvexe;
        case 2520: return G::affichage;
        case 2521: return G::sphere;
        case 2522: return G::cone;
        case 2525: return G::troncCone;
        case 2526: return G::cylindre;
        case 2527: return G::polyedreConvexe;
        case 2528: return G::suite;
        case 2530: return G::uniteLongueur;
        case 2531: return G::commande;
        case 2532: return G::fonction2Variables;
        case 2533: return G::fonction3Variables;
        case 2534: return G::patronPolyedre;
        default: return G::aucun;
    }
}

// The keyword is judged before the name, so an unknown kind is reported even if the object does
// not exist either.
std::uint8_t testeExistenceGenre(const TfigureVolfig& f, const Phrase& p) {
    Chaine255 reste(p[2]);
    commun::Chaine80 mot;
    const G genre = genreDuMotCle(separeArgument(reste, mot));
    if (genre == G::aucun) return reporte(mot.vue());
    int n = 0;
    if (!trouve(f, p[1], n)) return reponseIntrouvable;
    return f.objets[static_cast<std::size_t>(n)].genre == genre ? reponseVraie : reponseAutreGenre;
}

std::uint8_t testeExistenceAntecedent(const TfigureVolfig& f, const Phrase& p) {
    int n = 0, m = 0;
    if (!trouve(f, p[1], n) || !trouve(f, p[2], m)) return reponseIntrouvable;
    TnumeroPhrase erreur = 0;
    const TensembleObjets demandes = ensembleObjetsDeTexteVerifie(f, p[2], 1, erreur);
    if (erreur != 0) return reporte(p[2]);
    const TensembleObjets dependances = ensembleDependances(f, static_cast<std::uint8_t>(n));
    // Every object asked for must be among the dependencies: asking for {14} when they are {13,
    // 14, 20} leaves nothing over and is true, while asking for {15} leaves 15.
    return (demandes & ~dependances).none() ? reponseVraie : reponsePasAntecedent;
}

bool dansIntervalles(int c, std::initializer_list<std::pair<int, int>> intervalles) {
    for (const auto& [a, b] : intervalles)
        if (c >= a && c <= b) return true;
    return false;
}

// The constructions that have a name in the catalogue, at phrase 5000 plus their number. Both ends
// of an interval are included, and a construction left out here is never matched by its first
// name.
bool avecNom(int c) {
    return dansIntervalles(c, {{1, 67}, {71, 76}, {101, 105}, {113, 113}, {125, 151}, {153, 170}, {172, 176},
                               {181, 182}, {184, 192}, {196, 197}, {201, 206}, {208, 214}, {216, 219},
                               {227, 227}, {244, 249}});
}

// The constructions that can also be called by a second name, kept at phrase 5500 plus their
// number: the second name of 54 is phrase 5554.
bool avecSecondNom(int c) {
    for (const int s : {10, 11, 12, 13, 14, 29, 41, 42, 54, 59, 104, 131, 136, 140, 159, 160, 170, 202, 203})
        if (s == c) return true;
    return false;
}

std::uint8_t testeExistenceConstruction(const TfigureVolfig& f, const Phrase& p) {
    int n = 0;
    if (!trouve(f, p[1], n)) return reponseIntrouvable;
    int code = 0;
    // Finds the construction number from its name by reading the catalogue names in turn. The
    // spelling has to match exactly and the lowest number wins if a name occurs twice. avecNom and
    // avecSecondNom keep the loop from reading phrases that are not construction names.
    for (int c = 1; c <= 255 && code == 0; ++c) {
        Chaine255 nom;
        if (avecNom(c)) {
            phraseDeNumero(static_cast<TnumeroPhrase>(premierNomConstruction + c), nom);
            if (nom.vue() == p[2]) code = c;
        }
        if (code == 0 && avecSecondNom(c)) {
            phraseDeNumero(static_cast<TnumeroPhrase>(premierSecondNomConstruction + c), nom);
            if (nom.vue() == p[2]) code = c;
        }
    }
    if (code == 0) return reporte(p[2]);
    return f.objets[static_cast<std::size_t>(n)].construction == code ? reponseVraie : reponseAutreGenre;
}

std::uint8_t testeMemesAntecedents(const TfigureVolfig& f, const Phrase& p) {
    int n = 0, m = 0;
    if (!trouve(f, p[1], n) || !trouve(f, p[2], m)) return reponseIntrouvable;
    return ensembleDependances(f, static_cast<std::uint8_t>(n)) == ensembleDependances(f, static_cast<std::uint8_t>(m))
               ? reponseVraie
               : reponseFausse;
}

// Equality (comparaison false) or order (true) of #1 and #2, expressions
// made into temporary objects.
std::uint8_t testeEgalite(TfigureVolfig& f, const Phrase& p, bool immediat, int pourcent, bool comparaison) {
    // These are working copies: cree replaces an expression by the written name of the object it
    // makes, and the kind G::aucun, meaning that no object has that name, becomes the new object's
    // kind.
    std::array<std::string, 2> args{p[1], p[2]};
    std::array<G, 2> genres{genreObjetParNom(f, args[0]), genreObjetParNom(f, args[1])};
    const bool formeVecteur =
        !comparaison && (args[0].find("vec") != std::string::npos || args[1].find("vec") != std::string::npos);
    // Declared ahead of the loop so that its destructor runs at every return below, once the
    // engine has finished with the names and has restored the figure.
    Temporaires temporaires(f);
    for (std::size_t k = 0; k < 2; ++k)
        if (genres[k] == G::aucun && !temporaires.cree(args[k], genres[k], formeVecteur)) return reponseIntrouvable;
    // Must come after the loop, which may have renamed the arguments: "a" and "b+1" become "a;Z0".
    const std::string texte = args[0] + ";" + args[1];
    if (comparaison) {
        // Differing kinds make an equality simply false, whereas an order between anything but two
        // real numbers is a question of the wrong kind.
        if (genres[0] != G::reel || genres[1] != G::reel) return reponseAutreGenre;
    } else if (genres[0] != genres[1]) {
        return reponseFausse;
    }
    auto lance = [&](bool now) {
        return comparaison ? testeComparaisonNombres(f, texte, genreTest::nombresOrdonnes, now)
                           : testeEgaliteParGenre(f, texte, genres[0], pourcent, now);
    };
    // The present state goes first because a failure there already refutes the property without
    // any trial.
    switch (lance(true)) {
        case testeFaux: return reponseFausse;
        case testePremierIndefini: return reponsePremierIndefini;
        case testeSecondIndefini: return reponseSecondIndefini;
        case testeParametreInutilisable: return reponseIntervalleInutilisable;
        default: break;
    }
    if (immediat) return reponseVraie;
    // The property holds now if this point is reached, so a failure in the trials means that it
    // depends on the placement.
    switch (lance(false)) {
        case testeVrai: return reponseVraie;
        case testePremierIndefini: return reponsePremierIndefini;
        case testeSecondIndefini: return reponseSecondIndefini;
        default: return reponseMaintenantSeulement;
    }
}

// Looks for another object of the same kind equal to #1. Candidates are collected before the
// tolerance is read, so a figure without any gives reponseIntrouvable even when the tolerance is
// wrong.
std::uint8_t testeExistenceEgal(TfigureVolfig& f, const Phrase& p, bool essais, bool avecTolerance) {
    int n = 0;
    if (!trouve(f, p[1], n)) return reponseIntrouvable;
    const G genre = f.objets[static_cast<std::size_t>(n)].genre;
    std::vector<std::uint8_t> candidats;
    for (int k = 1; k <= f.nombreObjets; ++k)
        if (k != n && f.objets[static_cast<std::size_t>(k)].genre == genre) candidats.push_back(static_cast<std::uint8_t>(k));
    if (candidats.empty()) return reponseIntrouvable;
    // More candidates than the list holds are refused, not cut.
    if (static_cast<int>(candidats.size()) > capaciteCandidats) return reponseRejetee;
    int pourcent = 0;
    if (avecTolerance && !tolerance(f, p[2], pourcent)) return reporte(p[2]);
    bool maintenant = false;
    for (const std::uint8_t c : candidats) {
        const std::string texte = p[1] + ";" + std::string(nomEcritObjet(f, c).vue().substr(0, 10));
        if (!essais) {
            if (testeEgaliteParGenre(f, texte, genre, pourcent, true) == testeVrai) return reponseVraie;
            continue;
        }
        // A candidate equal in all the trials ends the search at once. One that is equal only at
        // present is merely remembered, since a later candidate may still give the stronger
        // answer.
        if (testeEgaliteParGenre(f, texte, genre, pourcent, false) == testeVrai) return reponseVraie;
        if (testeEgaliteParGenre(f, texte, genre, pourcent, true) == testeVrai) maintenant = true;
    }
    return maintenant ? reponseMaintenantSeulement : reponseFausse;
}

// Compares two functions or two sequences between the bounds #3 and #4. Both must be of the same
// kind, so a function against a sequence is reported on the second name.
std::uint8_t testeEgaliteFonctions(TfigureVolfig& f, const Phrase& p, bool immediat, bool avecTolerance) {
    const G g1 = genreObjetParNom(f, p[1]);
    if (g1 == G::aucun) return reponseIntrouvable;
    if (g1 != G::fonction && g1 != G::suite) return reporte(p[1]);
    const G g2 = genreObjetParNom(f, p[2]);
    if (g2 == G::aucun) return reponseIntrouvable;
    if (g2 != g1) return reporte(p[2]);
    for (const int k : {3, 4}) {
        TnumeroPhrase erreur = 0;
        // Evaluated only to find out whether the bound can be read. The value is dropped, and the
        // engine receives the bound as text and resolves it itself.
        valeurExpressionTexte(f, p[k], 1, erreur);
        if (erreur != 0) return reporte(p[k]);
    }
    int pourcent = 0;
    if (avecTolerance && !tolerance(f, p[5], pourcent)) return reporte(p[5]);
    const std::string texte = p[1] + ";" + p[2] + ";" + p[3] + ";" + p[4];
    // autre is the answer for testeFaux, whose meaning depends on the run: reponseFausse for the
    // present state, reponseMaintenantSeulement for trials that follow a state that passed.
    auto reponse = [](std::uint8_t r, std::uint8_t autre) {
        switch (r) {
            case testeVrai: return reponseVraie;
            case testePremierIndefini: return reponsePremierIndefini;
            case testeSecondIndefini: return reponseSecondIndefini;
            case testeParametreInutilisable: return reponseIntervalleInutilisable;
            default: return autre;
        }
    };
    const std::uint8_t r = testeEgaliteParGenre(f, texte, g1, pourcent, true);
    if (immediat) return reponse(r, reponseFausse);
    if (r == testeFaux) return reponseFausse;
    if (r == testePremierIndefini) return reponsePremierIndefini;
    if (r == testeSecondIndefini) return reponseSecondIndefini;
    return reponse(testeEgaliteParGenre(f, texte, g1, pourcent, false), reponseMaintenantSeulement);
}

// A point on an object (genreTest 0) or a relation of two objects.
std::uint8_t testeRelation(TfigureVolfig& f, const Phrase& p, bool immediat, bool avecTolerance,
                           std::uint8_t genreTestDemande, std::initializer_list<G> genres1,
                           std::initializer_list<G> genres2) {
    // Both arguments have to name existing objects here, as expressions are not made into
    // temporary ones. A missing name gives reponseIntrouvable, while an object of a kind outside
    // the accepted list is reported by name.
    auto parmi = [](G g, std::initializer_list<G> l) {
        for (const G x : l)
            if (x == g) return true;
        return false;
    };
    const G g1 = genreObjetParNom(f, p[1]);
    if (g1 == G::aucun) return reponseIntrouvable;
    if (!parmi(g1, genres1)) return reporte(p[1]);
    const G g2 = genreObjetParNom(f, p[2]);
    if (g2 == G::aucun) return reponseIntrouvable;
    if (!parmi(g2, genres2)) return reporte(p[2]);
    int pourcent = 0;
    if (avecTolerance && !tolerance(f, p[3], pourcent)) return reporte(p[3]);
    const std::string texte = p[1] + ";" + p[2];
    auto lance = [&](bool now) {
        // Kind 0 leaves the choice to testePointSurObjet, which derives the test from the kind of
        // the second object; other values go to the engine unchanged.
        return genreTestDemande == 0 ? testePointSurObjet(f, texte, g2, pourcent, now)
                                     : testeProprieteDirecte(f, texte, genreTestDemande, pourcent, now);
    };
    const std::uint8_t r = lance(true);
    if (immediat) return r == testeVrai ? reponseVraie : r == testeIndetermine ? reponseIndefinie : reponseFausse;
    // A property undefined at present still goes to the trials and is true if they all hold. If
    // they do not, the answer tells an undefined start from one that held.
    if (r == testeFaux) return reponseFausse;
    if (lance(false) == testeVrai) return reponseVraie;
    return r == testeIndetermine ? reponseIndefinie : reponseMaintenantSeulement;
}

// The text is compiled as it stands, with no free letters: a head such as
// "x;" declares nothing here, it is part of what is judged.
std::uint8_t testeNatureExpression(const TfigureVolfig& f, const Phrase& p, G attendu) {
    auto c = std::make_unique<TcontexteFormule>();
    c->mode = 1;
    c->typeAttendu = attendu;
    c->texte = Chaine255(p[1]);
    TnumeroPhrase erreur = 0;
    compileExpressionObjet(f, *c, false, erreur);
    // Codes below 516 do not count against the expression, so one that compiles with such a code
    // is still accepted as being of the expected kind.
    return erreur >= 516 ? reponseAutreGenre : reponseVraie;
}

std::uint8_t testeVariabiliteObjet(TfigureVolfig& f, const Phrase& p, int variante) {
    int n = 0;
    if (!trouve(f, p[1], n)) return reponseIntrouvable;
    return testeVariabilite(f, p[1], variante) == testeVrai ? reponseVraie : reponsePasVariable;
}

// The groups of four: values with tolerance, values, trials with tolerance, trials.
struct Variante {
    bool immediat;
    bool avecTolerance;
};
// Reduces a phrase number to its place in a group of four: places 0 and 1 test the present state,
// 2 and 3 run trials, and the even ones carry a tolerance. Several groups can share one start:
// 2360 from 2355 is 5, place 1, hence the present state without tolerance. numero must not be
// below premier.
Variante variante(TnumeroPhrase numero, TnumeroPhrase premier) {
    const int i = (numero - premier) % 4;
    return {i < 2, i % 2 == 0};
}

// Chooses the family from the phrase number. The ranges do not overlap, so the order of the tests
// is free, but a new range has to start where its group of four starts or variante would misread
// its members.
std::uint8_t lanceFamille(TfigureVolfig& f, const Phrase& p) {
    const TnumeroPhrase n = p.numero;
    auto dans = [&](TnumeroPhrase a, TnumeroPhrase b) { return n >= a && n <= b; };
    auto relation = [&](TnumeroPhrase premier, std::uint8_t genre, std::initializer_list<G> g1,
                        std::initializer_list<G> g2) {
        const Variante v = variante(n, premier);
        return testeRelation(f, p, v.immediat, v.avecTolerance, genre, g1, g2);
    };
    const std::initializer_list<G> droites{G::droite};
    if (n == 2322 || n == 2350) return testeExistenceGenre(f, p);
    if (n == 2323 || n == 2351) return testeExistenceAntecedent(f, p);
    if (n == 2324 || n == 2352) return testeExistenceConstruction(f, p);
    if (n == 2325 || n == 2353) return testeExistence(f, p);
    if (n == 2354) return testeMemesAntecedents(f, p);
    if (dans(2326, 2329) || dans(2363, 2366)) {
        // The two ranges are separate groups with their own starts: 2365 counts from 2363, place
        // 2, and so means trials with a tolerance.
        const Variante v = variante(n, n < 2363 ? 2326 : 2363);
        int pourcent = 0;
        if (v.avecTolerance && !tolerance(f, p[3], pourcent)) return reporte(p[3]);
        return testeEgalite(f, p, v.immediat, pourcent, false);
    }
    if (dans(2346, 2347)) return testeExistenceEgal(f, p, false, n == 2346);
    if (dans(2348, 2349)) return testeExistenceEgal(f, p, true, n == 2348);
    if (dans(2355, 2362)) {
        const Variante v = variante(n, 2355);
        return testeEgaliteFonctions(f, p, v.immediat, v.avecTolerance);
    }
    if (n == 2367 || n == 2368) return testeEgalite(f, p, n == 2367, 0, true);
    // The kinds that testePointSurObjet has a test for. A kind added only here would pass the
    // check in testeRelation and then be answered as false.
    const std::initializer_list<G> porteurs{G::segment, G::droite, G::demiDroite, G::cercle, G::arc, G::sphere, G::plan};
    if (dans(2330, 2333)) return relation(2330, 0, {G::point}, porteurs);
    if (dans(2369, 2372)) return relation(2369, 0, {G::point}, porteurs);
    if (dans(2334, 2337)) return relation(2334, genreTest::droitesParalleles, droites, droites);
    if (dans(2373, 2376)) return relation(2373, genreTest::droitesParalleles, droites, droites);
    if (dans(2338, 2341)) return relation(2338, genreTest::droitesOrthogonales, droites, droites);
    if (dans(2377, 2380)) return relation(2377, genreTest::droitesOrthogonales, droites, droites);
    if (dans(2342, 2345)) return relation(2342, genreTest::droitesCoplanaires, droites, droites);
    if (dans(2381, 2384)) return relation(2381, genreTest::droitesCoplanaires, droites, droites);
    if (dans(2385, 2388)) return relation(2385, genreTest::droitesSecantes, droites, droites);
    if (dans(2389, 2392)) return relation(2389, genreTest::droitesDansPlan, droites, {G::plan});
    if (dans(2393, 2396)) return relation(2393, genreTest::droitesParallelesPlan, droites, {G::plan});
    if (dans(2397, 2400)) return relation(2397, genreTest::droitesPerpendiculairesPlan, droites, {G::plan});
    if (dans(2401, 2404)) return relation(2401, genreTest::plansParalleles, {G::plan}, {G::plan});
    if (dans(2409, 2412)) return relation(2409, genreTest::cerclesDansPlan, {G::cercle}, {G::plan});
    if (dans(2413, 2416)) return relation(2413, genreTest::cerclesSurSphere, {G::cercle}, {G::sphere});
    if (dans(2417, 2420)) return relation(2417, genreTest::polygoneInclus, {G::polygoneConvexe}, {G::polygoneConvexe});
    if (n == 2405) return testeNatureExpression(f, p, G::reel);
    if (n == 2406) return testeNatureExpression(f, p, G::vecteur);
    // The numbers and variants are crossed: 2407 asks for a free ancestor, variant 2, and 2408 for
    // a value that changes, variant 1.
    if (n == 2407) return testeVariabiliteObjet(f, p, 2);
    if (n == 2408) return testeVariabiliteObjet(f, p, 1);
    return reponseRejetee;
}

}  // namespace

// Only phrases numbered as tests go further, so a recognised line of another sort, such as a
// creation, is refused with a message instead of being run. The text is cut to the 255 characters
// a line can hold.
std::uint8_t testParTexte(TfigureVolfig& f, std::string_view phrase) {
    auto ligne = std::make_unique<TphraseAnalysee>();
    ligne->ligne = Chaine255(phrase.substr(0, 255));
    commun::initialiseLigneAnalyse(*ligne);
    reconnaitPhrase(*ligne);
    if (ligne->erreur != 0 || ligne->numeroPhrase < premierePhraseTest || ligne->numeroPhrase > dernierePhraseTest) {
        commun::messageInformation(Chaine255(phrase.substr(0, 255)), Chaine255("Phrase de test non reconnue"));
        return reponseRejetee;
    }
    Phrase p;
    p.numero = ligne->numeroPhrase;
    for (int k = 1; k <= 5 && k <= commun::capaciteArgumentsLigne; ++k)
        p.arguments[static_cast<std::size_t>(k)] = std::string(ligne->arguments[static_cast<std::size_t>(k)].vue());
    // The arguments have been copied into p, so the analysed line can be released before the
    // family runs.
    ligne.reset();
    return lanceFamille(f, p);
}

// The number is validated before the figure is looked up. A null phrase is taken as an empty one,
// because building a string_view from a null pointer is undefined.
std::uint8_t testParNumero(int numeroFigure, const char* phrase) {
    TfigureVolfig* f = numeroFigureValide(numeroFigure) ? figureDeNumero(numeroFigure) : nullptr;
    if (f == nullptr) return reponseIntrouvable;
    return testParTexte(*f, phrase != nullptr ? std::string_view(phrase) : std::string_view());
}

// Reads the text through lecteur, which hands back control at each test line. The answers
// themselves are dropped: the tests are run for their effects, and the return value concerns the
// reading.
int executeTexteAvecTests(TfigureVolfig& f, std::string_view texte, std::uint8_t mode) {
    const FigureSuivie suivie(f);
    TlecteurTexteFigure lecteur(f, texte, mode);
    while (lecteur.avance()) {
        testParTexte(f, lecteur.ligneTest().vue());
        // Asked after every test and before the reader or the figure is used again; once the
        // figure is lost, the function leaves without touching either.
        if (suivie.perdue()) return lectureInterrompue;
    }
    return lecteur.resultat();
}

TresultatLignesHote executeLignesHoteAvecTests(TfigureVolfig& f, const char* texte) {
    const FigureSuivie suivie(f);
    TlecteurLignesHote lecteur(f, texte);
    while (lecteur.avance()) {
        testParTexte(f, lecteur.ligneTest().vue());
        if (suivie.perdue()) {
            // Unlike the other reader, this one is told to give up, and a fresh result with arret
            // set is returned in place of its own.
            lecteur.abandonne();
            TresultatLignesHote r;
            r.arret = true;
            return r;
        }
    }
    return lecteur.resultat();
}

}  // namespace volfig
