/*
 * Answers a written question about a figure with one byte. testParTexte has the phrase recognised,
 * turns two creation phrases into test phrases, and uses the phrase number to index phrasesTest,
 * whose row supplies the evaluator and its options. Evaluators read their arguments from the
 * analysed line, send the test engine a request where they need one, and translate its codes into
 * answer bytes. compareValeurs may append calculations to the figure meanwhile and deletes them
 * before answering. The last functions read figure texts and run each test line where it stands.
 */
#include "flatfig/proprietes/fxexetes.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "flatfig/formule/Partiesr.h"
#include "flatfig/langage/FXcreationObjet.h"
#include "flatfig/langage/FXctExpr.h"
#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/catalogues/FXreconnaissance.h"
#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXdetruitObjets.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "flatfig/proprietes/FXTest.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;
namespace {

struct TphraseTest;
using Tevaluateur = std::uint8_t (*)(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p);

// One test phrase: its evaluator, whether its last argument is a tolerance,
// whether it asks the figure as it stands only, and the evaluator's
// parameter (a test code, a kind or a mode).
struct TphraseTest {
    TnumeroPhrase numero;
    Tevaluateur evalue;
    bool avecTolerance = false;
    bool immediat = false;
    std::uint8_t parametre = 0;
};

constexpr TnumeroPhrase phraseCreationConstruction = 2006;  // the same texts as 2292 and 2320
constexpr TnumeroPhrase phraseCreationConstructionTeste = 2007;
constexpr TnumeroPhrase erreurMotNonReconnu = 604;  // "Mot non reconnu: #1"
constexpr const char* titrePhraseNonReconnue = "Phrase de test non reconnue";
// The construction of the temporary calculations: algebraic calculation.
constexpr std::uint16_t constructionCalcul = 53;
// Argument texts compared or turned into calculations are cut to this.
constexpr std::size_t longueurMaxTexteCompare = 80;

// ------------------------------------------------------------- arguments

const Chaine255& argument(const TphraseAnalysee& ligne, int i) { return ligne.arguments[static_cast<std::size_t>(i)]; }

// The word is rejected: "Mot non reconnu: #1" with it.
std::uint8_t rejette(TphraseAnalysee& ligne, std::string_view mot) {
    argumentMessage1 = mot;
    ligne.erreur = erreurMotNonReconnu;
    afficheErreurParNumero(erreurMotNonReconnu);
    return reponseRejetee;
}

// Object numbers start at 1, which leaves 0 free to mean that no object has the name. A name that
// raises an error gives 0 too, whatever number the search returned.
int objetNomme(const TfigureFlatfig& f, std::string_view nom) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, nom, modeTexte, erreur);
    return erreur == 0 ? n : 0;
}

// A tolerance argument: a numeric expression of the figure from 1 to 100,
// rounded half to even; nullopt once it has been rejected.
std::optional<int> tolerance(const TfigureFlatfig& f, TphraseAnalysee& ligne, int i) {
    TnumeroPhrase erreur = 0;
    double v = 0;
    valeurExpressionTexte(f, argument(ligne, i).vue(), 1, erreur, v);
    // Written as a negated range so that a NaN is rejected too, both comparisons being false for
    // it.
    if (erreur != 0 || !(v >= 1 && v <= 100)) {
        rejette(ligne, argument(ligne, i).vue());
        return std::nullopt;
    }
    // With the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. The range was checked on the unrounded value, so 0.6 is rejected although it would round
    // to 1.
    return static_cast<int>(std::nearbyint(v));
}

// The tolerance of a phrase that has one in argument i, 0 for the others.
std::optional<int> toleranceDeLaPhrase(const TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p, int i) {
    // 0 cannot be mistaken for a written tolerance, as those start at 1. An empty optional means
    // the rejection message is already out, and callers just answer reponseRejetee.
    if (!p.avecTolerance) return 0;
    return tolerance(f, ligne, i);
}

// Joins the texts with semicolons: A and B become "A;B". The separator depends on what has been
// gathered so far, so an empty first element leaves no leading semicolon.
Chaine255 requete(std::initializer_list<std::string_view> elements) {
    Chaine255 texte;
    for (std::string_view e : elements) {
        if (!texte.empty()) texte += ";";
        texte += e;
    }
    return texte;
}

// ---------------------------------------------------- existence and kinds

struct TmotGenre {
    TnumeroPhrase motCle;
    TgenreObjet genre;
};
// The keyword numbers skip 2458 and 2459, so a row is found by comparing numbers and not by its
// position.
constexpr TmotGenre motsGenres[] = {
    {2443, TgenreObjet::point},          {2444, TgenreObjet::demiDroite},     {2445, TgenreObjet::droite},
    {2446, TgenreObjet::segment},        {2447, TgenreObjet::courbe},         {2448, TgenreObjet::cercle},
    {2449, TgenreObjet::arc},            {2450, TgenreObjet::repere},         {2451, TgenreObjet::reel},
    {2452, TgenreObjet::vecteur},        {2453, TgenreObjet::fonction},       {2454, TgenreObjet::transformation},
    {2455, TgenreObjet::demiPlan},       {2456, TgenreObjet::polygone},       {2457, TgenreObjet::affichage},
    {2460, TgenreObjet::suite},          {2461, TgenreObjet::uniteLongueur},  {2462, TgenreObjet::rectangle},
    {2463, TgenreObjet::cadre},          {2464, TgenreObjet::commande},       {2465, TgenreObjet::fonction2Variables},
    {2466, TgenreObjet::fonction3Variables},
};

std::uint8_t evalueGenre(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest&) {
    Chaine255 reste = argument(ligne, 2);
    Chaine80 mot;
    TnumeroPhrase motCle = 0;
    separeArgument(reste, longueurMaxElement, mot, motCle);
    const TmotGenre* trouve = nullptr;
    for (const TmotGenre& m : motsGenres)
        if (m.motCle == motCle) trouve = &m;
    // The kind word is judged before the object is looked up, so an unknown word answers '2' even
    // when the object does not exist either.
    if (trouve == nullptr) return rejette(ligne, mot.vue());
    const int a = objetNomme(f, argument(ligne, 1).vue());
    if (a == 0) return reponseIntrouvable;
    return f.objets[static_cast<std::size_t>(a)].genre == trouve->genre ? reponseVraie : reponseAutreGenre;
}

// Both names are checked before the second argument is read as a set of objects.
std::uint8_t evalueAntecedent(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest&) {
    const int a = objetNomme(f, argument(ligne, 1).vue());
    if (a == 0 || objetNomme(f, argument(ligne, 2).vue()) == 0) return reponseIntrouvable;
    TnumeroPhrase erreur = 0;
    const TensembleObjets cherches = lisEnsembleObjetsVerifies(f, argument(ligne, 2).vue(), modeTexte, erreur);
    if (erreur != 0) return rejette(ligne, argument(ligne, 2).vue());
    TensembleObjets antecedents;
    ensembleDependances(f, a, antecedents);
    // Removing the antecedents must leave nothing: {2, 3} sought among {1, 2, 5} leaves {3}, hence
    // '7'.
    return (cherches & ~antecedents).none() ? reponseVraie : reponsePasAntecedent;
}

// Constructions whose main name (phrase 5000 + n) a test may give, and those
// that also answer to a second name (phrase 5500 + n).
constexpr std::bitset<256> ensembleConstructions(std::initializer_list<std::pair<int, int>> intervalles) {
    std::bitset<256> e;
    for (const auto& [de, a] : intervalles)
        for (int n = de; n <= a; ++n) e.set(static_cast<std::size_t>(n));
    return e;
}
const std::bitset<256> nomsPrincipaux = ensembleConstructions(
    {{1, 67}, {71, 76}, {101, 105}, {113, 113}, {125, 177}, {180, 190}, {216, 217}});
const std::bitset<256> secondsNoms = ensembleConstructions(
    {{3, 7}, {10, 11}, {13, 13}, {29, 29}, {43, 43}, {54, 54}, {59, 59}, {131, 131}, {133, 133}, {141, 142},
     {154, 154}, {167, 168}, {170, 171}});
constexpr TnumeroPhrase premierNomConstruction = 5000;
constexpr TnumeroPhrase premierSecondNom = 5500;
constexpr int derniereConstructionSecondNom = 175;

// Tries the construction numbers upwards and compares the name with the phrases of each, so the
// lowest number wins if two share a text. Construction 43 is tried as phrase 5043, then as 5543.
// The result 0 means no match.
int constructionNommee(std::string_view nom) {
    for (int n = 1; n <= 255; ++n) {
        if (nomsPrincipaux.test(static_cast<std::size_t>(n))) {
            Chaine255 principal;
            phraseDeNumero(static_cast<TnumeroPhrase>(premierNomConstruction + n), principal);
            normaliseEspacesLigne(principal);
            if (principal.vue() == nom) return n;
        }
        if (n <= derniereConstructionSecondNom && secondsNoms.test(static_cast<std::size_t>(n))) {
            Chaine255 second;
            phraseDeNumero(static_cast<TnumeroPhrase>(premierSecondNom + n), second);
            if (second.vue() == nom) return n;
        }
    }
    return 0;
}

// Here the object is looked up first, the reverse of evalueGenre: a missing object answers '3'
// even with an unknown construction name.
std::uint8_t evalueConstruction(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest&) {
    const int a = objetNomme(f, argument(ligne, 1).vue());
    if (a == 0) return reponseIntrouvable;
    const int n = constructionNommee(argument(ligne, 2).vue());
    if (n == 0) return rejette(ligne, argument(ligne, 2).vue());
    return f.objets[static_cast<std::size_t>(a)].construction == n ? reponseVraie : reponseAutreGenre;
}

std::uint8_t evalueExistence(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest&) {
    return objetNomme(f, argument(ligne, 1).vue()) != 0 ? reponseVraie : reponseIntrouvable;
}

// Compares whole dependency sets, so one extra antecedent on either side is enough for '4'.
std::uint8_t evalueMemesAntecedents(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest&) {
    const int a = objetNomme(f, argument(ligne, 1).vue());
    const int b = objetNomme(f, argument(ligne, 2).vue());
    if (a == 0 || b == 0) return reponseIntrouvable;
    TensembleObjets da, db;
    ensembleDependances(f, a, da);
    ensembleDependances(f, b, db);
    return da == db ? reponseVraie : reponseFausse;
}

// Another object of #1's kind with #1's value: now (parametre 0), or in
// every trial (parametre 1), where one that holds now only answers '5'.
std::uint8_t evalueExisteEgal(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p) {
    const int a = objetNomme(f, argument(ligne, 1).vue());
    if (a == 0) return reponseIntrouvable;
    const TgenreObjet genre = f.objets[static_cast<std::size_t>(a)].genre;
    TlisteCandidats candidats;
    objetsDeGenre(f, a, genre, candidats);
    if (candidats.nombre == 0) return reponseIntrouvable;
    const std::optional<int> t = toleranceDeLaPhrase(f, ligne, p, 2);
    if (!t) return reponseRejetee;
    bool vraiMaintenant = false;
    for (int i = 1; i <= candidats.nombre; ++i) {
        Chaine80 nom;
        nomEcritObjet(f, candidats.objets[static_cast<std::size_t>(i)], nom);
        nom.tronque(10);
        const Chaine255 texte = requete({argument(ligne, 1).vue(), nom.vue()});
        if (!p.immediat && testeEgaliteParGenre(f, texte.vue(), genre, *t, false) == testeVerifie) return reponseVraie;
        if (testeEgaliteParGenre(f, texte.vue(), genre, *t, true) == testeVerifie) {
            if (p.immediat) return reponseVraie;
            // Remembered and not returned at once, since a later candidate may hold in the trials
            // too. If object 4 holds only now and object 7 passes the trials, the answer is
            // reponseVraie; '5' is given only after the whole list.
            vraiMaintenant = true;
        }
    }
    return vraiMaintenant ? reponseMaintenantSeulement : reponseFausse;
}

// ------------------------------------------------- functions and sequences

std::uint8_t evalueFonctions(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p) {
    const TgenreObjet g1 = genreObjetParNom(f, argument(ligne, 1).vue());
    if (g1 == TgenreObjet::aucun) return reponseIntrouvable;
    if (g1 != TgenreObjet::fonction && g1 != TgenreObjet::suite) return rejette(ligne, argument(ligne, 1).vue());
    const TgenreObjet g2 = genreObjetParNom(f, argument(ligne, 2).vue());
    if (g2 == TgenreObjet::aucun) return reponseIntrouvable;
    if (g2 != g1) return rejette(ligne, argument(ligne, 2).vue());
    // Arguments 3 and 4 only have to be computable here: the values are dropped and the texts
    // themselves go into the request.
    for (int i = 3; i <= 4; ++i) {
        TnumeroPhrase erreur = 0;
        double v = 0;
        valeurExpressionTexte(f, argument(ligne, i).vue(), 1, erreur, v);
        if (erreur != 0) return rejette(ligne, argument(ligne, i).vue());
    }
    const std::optional<int> t = toleranceDeLaPhrase(f, ligne, p, 5);
    if (!t) return reponseRejetee;
    const Chaine255 texte = requete({argument(ligne, 1).vue(), argument(ligne, 2).vue(), argument(ligne, 3).vue(),
                                     argument(ligne, 4).vue()});
    // Both tables are indexed by the engine's code and must keep its order. They differ at index
    // 1: a failure now answers '4', a failure in the trials '5', because the trials are reached
    // only when the immediate test did not fail.
    static constexpr std::uint8_t valeurs[] = {reponseVraie, reponseFausse, reponsePremierIndefini,
                                               reponseSecondIndefini, reponseIntervalleInutilisable};
    static constexpr std::uint8_t essais[] = {reponseVraie, reponseMaintenantSeulement, reponsePremierIndefini,
                                              reponseSecondIndefini, reponseIntervalleInutilisable};
    const std::uint8_t maintenant = testeEgaliteParGenre(f, texte.vue(), g1, *t, true);
    // Failure or an undefined side now settles the matter without trials. An unusable interval
    // does not: a phrase that allows trials goes on to them.
    if (p.immediat || maintenant == testeNonVerifie || maintenant == testePremierIndefini ||
        maintenant == testeSecondIndefini)
        return valeurs[maintenant];
    return essais[testeEgaliteParGenre(f, texte.vue(), g1, *t, false)];
}

// ---------------------------------------------- values and calculations

// Figure objects a test may append besides the user's.
bool figurePleine(const TfigureFlatfig& f) { return f.nombreObjets >= dernierObjetUtilisateur; }

// The first name "Z0", "Z1"... that names no object, neither plain nor in
// the vector form.
Chaine10 nomTemporaire(const TfigureFlatfig& f) {
    // objetOuCalcul may use the name in either form, so both must be free. With Z0 taken as a
    // plain name and vec(Z1) as a vector, the result is Z2.
    Chaine10 nom;
    for (int i = 0; i <= 255; ++i) {
        nom = "Z" + std::to_string(i);
        const std::string vecteur = "vec(" + nom.texte() + ")";
        if (chercheObjetParNomEcrit(f, nom.vue()) == 0 && chercheObjetParNomEcrit(f, vecteur) == 0) break;
    }
    return nom;
}

// The text names an object, or becomes the name of a new calculation of it;
// its kind. nullopt when the figure has no room or the calculation is refused.
std::optional<TgenreObjet> objetOuCalcul(TfigureFlatfig& f, Chaine80& texte, bool formeVecteur) {
    // An existing object is used as it is and texte keeps its name. Otherwise the name of the new
    // calculation replaces the expression in texte, ready for the caller's request.
    const TgenreObjet genre = genreObjetParNom(f, texte.vue());
    if (genre != TgenreObjet::aucun) return genre;
    if (figurePleine(f)) return std::nullopt;
    const Chaine10 simple = nomTemporaire(f);
    const Chaine80 nom = formeVecteur ? Chaine80("vec(" + simple.texte() + ")") : Chaine80(simple);
    Chaine255 definition = texte;
    definition += ";";
    definition += nom.vue();
    std::uint8_t reserve = 0, avertissement = 0;
    Chaine10 nomCree;
    // The creation's own doubts would ask the user: a test answers instead.
    const int avant = f.nombreObjets;
    bool cree = false;
    {
        const ValeurProvisoire silence(avertissementsAffiches, false);
        cree = creeObjetDepuisTexte(f, definition.vue(), modeTexte, constructionCalcul, reserve, avertissement, nomCree);
    }
    // Success needs an object actually appended. A true result with an unchanged count is treated
    // as a refusal, since the last object would then be one the figure already had.
    if (!cree || f.nombreObjets == avant) return std::nullopt;
    texte = nom;
    return f.objets[f.nombreObjets].genre;
}

// Two arguments that are objects or expressions: the equality (parametre 0)
// or the order (parametre codesTest::ordre) of their values.
std::uint8_t compareValeurs(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p) {
    // The tolerance is settled before anything is appended to the figure, so a rejection leaves no
    // temporary object to delete.
    const bool ordre = p.parametre == codesTest::ordre;
    const std::optional<int> t = toleranceDeLaPhrase(f, ligne, p, 3);
    if (!t) return reponseRejetee;
    Chaine80 a(argument(ligne, 1).vue().substr(0, longueurMaxTexteCompare));
    Chaine80 b(argument(ligne, 2).vue().substr(0, longueurMaxTexteCompare));
    // One text containing the letters "vec" gives the vector form to the calculations of both
    // arguments. An order is taken between numbers, so it does not use that form.
    const bool formeVecteur =
        !ordre && (a.vue().find("vec") != std::string_view::npos || b.vue().find("vec") != std::string_view::npos);
    const int avant = f.nombreObjets;
    std::optional<TgenreObjet> ga = objetOuCalcul(f, a, formeVecteur);
    // Tried only if the first succeeded. For a+1 and b+1 in a figure without Z names, the first
    // becomes Z0 and the second Z1, because its name is sought once Z0 exists.
    std::optional<TgenreObjet> gb = ga ? objetOuCalcul(f, b, formeVecteur) : std::nullopt;
    std::uint8_t reponse = reponseIntrouvable;
    if (ga && gb) {
        const Chaine255 texte = requete({a.vue(), b.vue()});
        const auto teste = [&](bool immediat) {
            return ordre ? testeParCode(f, texte.vue(), codesTest::ordre, immediat)
                         : testeEgaliteParGenre(f, texte.vue(), *gb, *t, immediat);
        };
        static constexpr std::uint8_t maintenant[] = {reponseVraie, reponseFausse, reponsePremierIndefini,
                                                      reponseSecondIndefini, reponseIntervalleInutilisable};
        static constexpr std::uint8_t essais[] = {reponseVraie, reponseMaintenantSeulement, reponsePremierIndefini,
                                                  reponseSecondIndefini, reponseIntervalleInutilisable};
        // Kinds are settled without the engine: an order between anything but two numbers answers
        // '8', an equality between different kinds '4'.
        if (ordre && (*ga != TgenreObjet::reel || *gb != TgenreObjet::reel)) {
            reponse = reponseAutreGenre;
        } else if (*ga != *gb) {
            reponse = reponseFausse;
        } else {
            const std::uint8_t r = teste(true);
            reponse = maintenant[r];
            // The trials replace the first answer in two cases: a property that holds now when
            // trials are asked, and an interval unusable now, even for a now-only phrase. Code 0
            // now and code 1 in the trials give '5'.
            if ((r == testeVerifie && !p.immediat) || r == testeIntervalleInutilisable) reponse = essais[teste(false)];
        }
    }
    // Also reached when the second calculation was refused after the first had been created, so
    // that the first does not stay behind.
    supprimeObjetsTemporaires(f, avant);
    return reponse;
}

// -------------------------------------------------- points and lines

bool genreSupport(TgenreObjet g) { return g >= TgenreObjet::segment && g <= TgenreObjet::arc; }

// A point on an object (parametre 0) or two lines (parametre 21 or 22).
std::uint8_t evalueIncidence(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p) {
    // A non-zero parameter means two lines and is passed to testeDroites as the test wanted; 0
    // means a point on an object.
    const bool droites = p.parametre != 0;
    const TgenreObjet g1 = genreObjetParNom(f, argument(ligne, 1).vue());
    if (g1 == TgenreObjet::aucun) return reponseIntrouvable;
    if (g1 != (droites ? TgenreObjet::droite : TgenreObjet::point)) return rejette(ligne, argument(ligne, 1).vue());
    const TgenreObjet g2 = genreObjetParNom(f, argument(ligne, 2).vue());
    if (g2 == TgenreObjet::aucun) return reponseIntrouvable;
    // genreSupport accepts the kinds from segment to arc in TgenreObjet, so the order of that
    // enumeration decides what may carry a point.
    if (droites ? g2 != TgenreObjet::droite : !genreSupport(g2)) return rejette(ligne, argument(ligne, 2).vue());
    const std::optional<int> t = toleranceDeLaPhrase(f, ligne, p, 3);
    if (!t) return reponseRejetee;
    const Chaine255 texte = requete({argument(ligne, 1).vue(), argument(ligne, 2).vue()});
    const auto teste = [&](bool immediat) {
        return droites ? testeDroites(f, texte.vue(), p.parametre, *t, immediat)
                       : testePointSurObjet(f, texte.vue(), g2, *t, immediat);
    };
    const std::uint8_t maintenant = teste(true);
    if (p.immediat) {
        if (maintenant == testeVerifie) return reponseVraie;
        return maintenant == testeIndetermine ? reponseIndefinie : reponseFausse;
    }
    if (maintenant == testeNonVerifie) return reponseFausse;
    // Trials that hold win over an undetermined present state. If they do not hold, the present
    // state chooses between '6' and '5'.
    if (teste(false) == testeVerifie) return reponseVraie;
    return maintenant == testeIndetermine ? reponseIndefinie : reponseMaintenantSeulement;
}

// ------------------------------------------------ sets and expressions

std::uint8_t evalueEnsembles(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p) {
    // The answer is the comparison's own code, passed on without translation. The figure serves
    // only to evaluate the tolerance, which is 0 to 100 by then and fits the byte.
    const std::optional<int> t = toleranceDeLaPhrase(f, ligne, p, 3);
    if (!t) return reponseRejetee;
    return compareEnsembles(argument(ligne, 1).vue(), argument(ligne, 2).vue(), static_cast<std::uint8_t>(*t));
}

// Only two codes of the check are passed on as answers; the others count as a valid set.
std::uint8_t evaluePartieDeR(TfigureFlatfig&, TphraseAnalysee& ligne, const TphraseTest&) {
    const std::uint8_t r = verifieEnsemble(argument(ligne, 1).vue());
    return r == premierInvalide || r == ensembleRedondant ? r : reponseVraie;
}

// #1 compiles as an expression of the kind given by the parameter.
std::uint8_t evalueExpression(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p) {
    auto e = std::make_unique<TexpressionCompilee>();
    e->texteExpression = argument(ligne, 1);
    e->genreAttendu = static_cast<TgenreObjet>(p.parametre);
    e->modeControle = modeTexte;
    TnumeroPhrase erreur = 0;
    compileExpressionObjet(f, *e, false, erreur);
    // Errors up to 515, 0 included, still answer reponseVraie; only a higher number counts as not
    // being the expression asked.
    return erreur > 515 ? reponseAutreGenre : reponseVraie;
}

// The name is checked first so that a missing object answers '3' and not '9'. The parameter, 2 or
// 1 in the table, goes to testeVariable unchanged.
std::uint8_t evalueVariable(TfigureFlatfig& f, TphraseAnalysee& ligne, const TphraseTest& p) {
    if (objetNomme(f, argument(ligne, 1).vue()) == 0) return reponseIntrouvable;
    return testeVariable(f, argument(ligne, 1).vue(), p.parametre) == testeVerifie ? reponseVraie
                                                                                   : reponsePasVariable;
}

// ------------------------------------------------------------ the table

constexpr std::uint8_t reel = static_cast<std::uint8_t>(TgenreObjet::reel);
constexpr std::uint8_t vecteur = static_cast<std::uint8_t>(TgenreObjet::vecteur);
constexpr std::uint8_t paralleles = codesTest::droitesParalleles;
constexpr std::uint8_t orthogonales = codesTest::droitesOrthogonales;
constexpr std::uint8_t ordre = codesTest::ordre;
constexpr bool T = true;
constexpr bool F = false;

// Phrase, evaluator, tolerance argument, now only, parameter.
constexpr TphraseTest phrasesTest[] = {
    {2290, evalueGenre},
    {2291, evalueAntecedent},
    {2292, evalueConstruction},
    {2293, evalueExistence},
    {2294, evalueFonctions, T, T},
    {2295, evalueFonctions, F, T},
    {2296, evalueFonctions, T, F},
    {2297, evalueFonctions, F, F},
    {2298, compareValeurs, T, T},
    {2299, compareValeurs, F, T},
    {2300, compareValeurs, T, F},
    {2301, compareValeurs, F, F},
    {2302, evalueIncidence, T, T},
    {2303, evalueIncidence, F, T},
    {2304, evalueIncidence, T, F},
    {2305, evalueIncidence, F, F},
    {2306, evalueIncidence, T, T, paralleles},
    {2307, evalueIncidence, F, T, paralleles},
    {2308, evalueIncidence, T, F, paralleles},
    {2309, evalueIncidence, F, F, paralleles},
    {2310, evalueIncidence, T, T, orthogonales},
    {2311, evalueIncidence, F, T, orthogonales},
    {2312, evalueIncidence, T, F, orthogonales},
    {2313, evalueIncidence, F, F, orthogonales},
    {2314, evalueExisteEgal, T, T},
    {2315, evalueExisteEgal, F, T},
    {2316, evalueExisteEgal, T, F},
    {2317, evalueExisteEgal, F, F},
    {2318, evalueGenre},
    {2319, evalueAntecedent},
    {2320, evalueConstruction},
    {2321, evalueExistence},
    {2322, evalueMemesAntecedents},
    {2323, evalueFonctions, T, T},
    {2324, evalueFonctions, F, T},
    {2325, evalueFonctions, T, F},
    {2326, evalueFonctions, F, F},
    {2327, evalueFonctions, T, T},
    {2328, evalueFonctions, F, T},
    {2329, evalueFonctions, T, F},
    {2330, evalueFonctions, F, F},
    {2331, evalueEnsembles, T},
    {2332, evalueEnsembles, F},
    {2333, compareValeurs, T, T},
    {2334, compareValeurs, F, T},
    {2335, compareValeurs, T, F},
    {2336, compareValeurs, F, F},
    {2337, evaluePartieDeR},
    {2338, evalueExpression, F, F, reel},
    {2339, evalueExpression, F, F, vecteur},
    {2340, compareValeurs, F, T, ordre},
    {2341, compareValeurs, F, F, ordre},
    {2342, evalueIncidence, T, T},
    {2343, evalueIncidence, F, T},
    {2344, evalueIncidence, T, F},
    {2345, evalueIncidence, F, F},
    {2346, evalueIncidence, T, T, paralleles},
    {2347, evalueIncidence, F, T, paralleles},
    {2348, evalueIncidence, T, F, paralleles},
    {2349, evalueIncidence, F, F, paralleles},
    {2350, evalueIncidence, T, T, orthogonales},
    {2351, evalueIncidence, F, T, orthogonales},
    {2352, evalueIncidence, T, F, orthogonales},
    {2353, evalueIncidence, F, F, orthogonales},
    {2354, evalueVariable, F, F, 2},
    {2355, evalueVariable, F, F, 1},
};

// Walks the rows with the number expected next, so a gap, a repeat or a swap fails the build.
// testParTexte depends on this: it reaches phrase 2292 as row 2 without comparing numbers. The
// final comparison catches rows missing at the end.
constexpr bool tableComplete() {
    TnumeroPhrase attendu = premierePhraseTest;
    for (const TphraseTest& p : phrasesTest)
        if (p.numero != attendu++) return false;
    return attendu == dernierePhraseTest + 1;
}
static_assert(tableComplete(), "one row per test phrase, in order");

}  // namespace

void objetsDeGenre(const TfigureFlatfig& f, int exclu, TgenreObjet genre, TlisteCandidats& liste) {
    liste = TlisteCandidats{};
    // The count is raised before the object is stored because slot 0 is not used. An exclu of 0
    // leaves nothing out, since objects are numbered from 1.
    for (int a = 1; a <= f.nombreObjets && liste.nombre < capaciteCandidats; ++a)
        if (a != exclu && f.objets[static_cast<std::size_t>(a)].genre == genre)
            liste.objets[++liste.nombre] = static_cast<std::uint8_t>(a);
}

void supprimeObjetsTemporaires(TfigureFlatfig& f, int nombreAvant) {
    const int ajoutes = f.nombreObjets - nombreAvant;
    // compareValeurs appends at most one calculation per argument. A count that grew by more, or
    // did not grow, is not taken for temporary objects and nothing is deleted. From 12 objects to
    // 14, numbers 13 and 14 go.
    if (ajoutes != 1 && ajoutes != 2) return;
    TensembleObjets temporaires;
    for (int a = nombreAvant + 1; a <= f.nombreObjets; ++a) temporaires.set(static_cast<std::size_t>(a));
    // A deletion that leaves no display closes the zone; the temporary
    // objects were none, so the zone stays as the figure had it.
    const std::int32_t hauteurAffichages = f.hauteurZoneAffichages;
    supprimeEnsembleObjetsDirect(f, temporaires);
    f.hauteurZoneAffichages = hauteurAffichages;
}

std::uint8_t testParTexte(std::int16_t numeroFigure, const char* phrase) {
    if (!numeroFigureValide(numeroFigure)) return reponseIntrouvable;
    TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numeroFigure)];
    auto ligne = std::make_unique<TphraseAnalysee>();
    ligne->ligne = std::string_view(phrase != nullptr ? phrase : "");
    initialiseLigneAnalyse(*ligne);
    reconnaitPhrase(*ligne);
    // The two creation numbers lie outside the test range, so they are replaced before the range
    // check, which would otherwise refuse them.
    if (ligne->numeroPhrase == phraseCreationConstruction) ligne->numeroPhrase = 2292;
    if (ligne->numeroPhrase == phraseCreationConstructionTeste) ligne->numeroPhrase = 2320;
    if (ligne->erreur != 0 || ligne->numeroPhrase < premierePhraseTest || ligne->numeroPhrase > dernierePhraseTest) {
        messageInformation(ligne->ligne, Chaine255(titrePhraseNonReconnue));
        return reponseRejetee;
    }
    joindreArgumentsLigne(*ligne);
    // A test leaves the figure as it found it: its temporary objects go and
    // its trials are rolled back, so it is not marked as changed either.
    const bool modifiee = f.figureModifiee;
    const TphraseTest& p = phrasesTest[ligne->numeroPhrase - premierePhraseTest];
    const std::uint8_t reponse = p.evalue(f, *ligne, p);
    // Put back whatever the answer, so a figure already marked stays marked and another stays
    // unmarked.
    f.figureModifiee = modifiee;
    return reponse;
}

namespace {

// A test line of a figure text: its answer is the host's business, the line
// itself is done.
void testeLigneDuTexte(const TfigureFlatfig& f, const Chaine255& ligne) {
    // Copied to a string because testParTexte takes zero-ended text. The figure is passed by
    // number and found again through the table of figures.
    const std::string phrase(ligne.vue());
    testParTexte(static_cast<std::int16_t>(f.numeroFigure), phrase.c_str());
}

}  // namespace

int executeTexteAvecTests(TfigureFlatfig& f, char* texte) {
    const FigureSuivie suivie(f);
    TlecteurTexteFigure lecteur(f, texte);
    while (lecteur.avance()) {
        testeLigneDuTexte(f, lecteur.ligneTest());
        // Checked after each test and before the reader moves on, because the reader and its
        // result belong to a figure that may be gone.
        if (suivie.perdue()) return lectureInterrompue;
    }
    return lecteur.resultat();
}

std::uint16_t executePhraseAvecTest(TfigureFlatfig& f, const Chaine255& ligne) {
    // signalLigneTest means that the line is a test still to be run, whose text is then taken from
    // derniereLigneTest.
    const std::uint16_t r = executePhraseFigure(f, ligne);
    if (r != signalLigneTest) return r;
    // f is not used after the test, so its disappearance needs no check here, unlike in
    // executeTexteAvecTests.
    testeLigneDuTexte(f, derniereLigneTest);
    return 0;
}

}  // namespace flatfig
