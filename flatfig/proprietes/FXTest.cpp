/*
 * Runs a property test on a plane figure and turns its verdict into an answer code. An entry
 * builds a request, the argument text is split at semicolons and resolved into object slots and
 * constants as the table row of the test code says, and the predicate of that row then judges the
 * block. With trials, the figure is copied first, the predicate runs again after each random move
 * of the free objects, and the copy is put back at the end. The variable tests take another path:
 * they watch the values of one object while the figure moves, or walk up its antecedents. The
 * comparison precision is shared by the whole process and must be set before a predicate runs,
 * which preparation does.
 */
#include "flatfig/proprietes/FXTest.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "flatfig/langage/FXreferencesObjets.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXdetruitObjets.h"
#include "flatfig/modele/FXsauvegardeFigure.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "flatfig/proprietes/FXAnim.h"
#include "flatfig/proprietes/FXDeTest.h"
#include "flatfig/proprietes/FXExist.h"

namespace flatfig {

using namespace commun;

// Keeps the tolerance of the last run: preparation overwrites it at the start of a test and
// nothing here puts the former value back.
double precisionTest = 0;

void fixePrecisionTest(int precision) { precisionTest = precision; }

namespace {

namespace c = codesTest;

// A text of more items is refused before any is read.
constexpr std::size_t nombreMaxElementsTest = 10;
// The variable test: a value that moves by less is taken as not moving.
constexpr double ecartVariable = 0.1;

// What each code reads, in the order of its items.
enum class Lecture : std::uint8_t {
    // The order of these values carries no meaning; lisElements switches on them by name, so a new
    // one needs its own case there or its texts are refused.
    aucune,
    pointsPuisDroite,
    pointsPuisSegment,
    pointsPuisDemiDroite,
    pointsPuisObjet,  // one slot for the closing circle or arc
    points,
    droites,
    demiDroites,
    segments,
    objets,        // one slot each, any number
    deuxObjets,    // exactly two
    deuxNombres,
    fonctions,     // two functions, the bounds and the sample count
    suites,        // two sequences and two indices
};

// One row ties a code to the way its text is read and to the predicate that judges it, so the
// block a predicate receives always has the layout chosen on the same row.
struct TlectureCode {
    std::uint8_t code;
    Lecture lecture;
    // Read only by the layouts that look objects up by kind; for points and for point pairs the
    // kind is fixed by the reading itself.
    TgenreObjet genre;  // of the objects of an `objets` or `deuxObjets` list, or of the closing object
    TpredicatTest predicat;
};

// Searched from the top by lectureDuCode, so a code must have a single row: a second one would
// never be reached.
constexpr TlectureCode lecturesCodes[] = {
    {c::pointsSurDroite, Lecture::pointsPuisDroite, TgenreObjet::droite, testePointsSurDroite},
    {c::pointsSurSegment, Lecture::pointsPuisSegment, TgenreObjet::segment, testePointsSurSegment},
    {c::pointsSurDemiDroite, Lecture::pointsPuisDemiDroite, TgenreObjet::demiDroite, testePointsSurDemiDroite},
    {c::pointsSurCercle, Lecture::pointsPuisObjet, TgenreObjet::cercle, testePointsSurCercle},
    {c::pointsSurArc, Lecture::pointsPuisObjet, TgenreObjet::arc, testePointsSurArc},
    {c::pointsConfondus, Lecture::points, TgenreObjet::point, testePointsConfondus},
    {c::droitesParalleles, Lecture::droites, TgenreObjet::droite, testeDroitesParalleles},
    {c::droitesOrthogonales, Lecture::droites, TgenreObjet::droite, testeDroitesOrthogonales},
    {c::droitesEgales, Lecture::droites, TgenreObjet::droite, testeDroitesEgales},
    {c::demiDroitesEgales, Lecture::demiDroites, TgenreObjet::demiDroite, testeDemiDroitesEgales},
    {c::segmentsEgaux, Lecture::segments, TgenreObjet::segment, testeSegmentsEgaux},
    {c::cerclesEgaux, Lecture::objets, TgenreObjet::cercle, testeCerclesEgaux},
    {c::arcsEgaux, Lecture::objets, TgenreObjet::arc, testeArcsEgaux},
    {c::vecteursEgaux, Lecture::deuxObjets, TgenreObjet::vecteur, testeVecteursEgaux},
    {c::polygonesEgaux, Lecture::deuxObjets, TgenreObjet::polygone, testePolygonesEgaux},
    {c::rectanglesEgaux, Lecture::deuxObjets, TgenreObjet::rectangle, testeRectanglesEgaux},
    {c::demiPlansEgaux, Lecture::deuxObjets, TgenreObjet::demiPlan, testeDemiPlansEgaux},
    {c::transformationsEgales, Lecture::objets, TgenreObjet::transformation, testeTransformationsEgales},
    {c::reelsEgaux, Lecture::deuxNombres, TgenreObjet::reel, testeReelsEgaux},
    {c::ordre, Lecture::deuxNombres, TgenreObjet::reel, testeOrdre},
    {c::fonctionsEgales, Lecture::fonctions, TgenreObjet::fonction, testeFonctionsEgales},
    {c::suitesEgales, Lecture::suites, TgenreObjet::suite, testeSuitesEgales},
    {c::unitesEgales, Lecture::deuxObjets, TgenreObjet::uniteLongueur, testeUnitesEgales},
    {c::reperesEgaux, Lecture::objets, TgenreObjet::repere, testeReperesEgaux},
};

// The null answer for an unknown code makes lisArgumentsTest refuse the text, and the entries then
// answer testeNonVerifie.
const TlectureCode* lectureDuCode(std::uint8_t code) {
    for (const TlectureCode& l : lecturesCodes)
        if (l.code == code) return &l;
    return nullptr;
}

// The equality test of each kind.
struct TegaliteGenre {
    TgenreObjet genre;
    std::uint8_t code;
};
constexpr TegaliteGenre egalitesParGenre[] = {
    {TgenreObjet::point, c::pointsConfondus},        {TgenreObjet::segment, c::segmentsEgaux},
    {TgenreObjet::droite, c::droitesEgales},         {TgenreObjet::demiDroite, c::demiDroitesEgales},
    {TgenreObjet::cercle, c::cerclesEgaux},          {TgenreObjet::arc, c::arcsEgaux},
    {TgenreObjet::repere, c::reperesEgaux},          {TgenreObjet::reel, c::reelsEgaux},
    {TgenreObjet::fonction, c::fonctionsEgales},     {TgenreObjet::uniteLongueur, c::unitesEgales},
    {TgenreObjet::rectangle, c::rectanglesEgaux},    {TgenreObjet::polygone, c::polygonesEgaux},
    {TgenreObjet::vecteur, c::vecteursEgaux},        {TgenreObjet::transformation, c::transformationsEgales},
    {TgenreObjet::demiPlan, c::demiPlansEgaux},      {TgenreObjet::suite, c::suitesEgales},
};

// The point-on-object test of each kind of closing object.
constexpr TegaliteGenre pointsSurParGenre[] = {
    {TgenreObjet::segment, c::pointsSurSegment}, {TgenreObjet::droite, c::pointsSurDroite},
    {TgenreObjet::demiDroite, c::pointsSurDemiDroite}, {TgenreObjet::cercle, c::pointsSurCercle},
    {TgenreObjet::arc, c::pointsSurArc},
};

// 0 can stand for "no test for this kind" because no test code has that value; the callers stop on
// it before building a request.
std::uint8_t codeDuGenre(std::span<const TegaliteGenre> table, TgenreObjet genre) {
    for (const TegaliteGenre& e : table)
        if (e.genre == genre) return e.code;
    return 0;
}

// Brackets are dropped from an item, one of each kind, so that (AB), [AB]
// and [AB) read as the two points; a vector's written form keeps its own.
void oteCrochets(Chaine255& element) {
    if (element.vue().find("vec") != std::string_view::npos) return;
    for (const char crochet : {'[', ']', '(', ')'}) {
        // Looks for the first occurrence only, once per character: [AB) loses its [ and its ) and
        // gives AB, while ((AB)) still reads (AB).
        const std::size_t p = element.vue().find(crochet);
        if (p != std::string_view::npos) element.efface(p, 1);
    }
}

// An undefined object (421) is left to the predicate; any other error refuses the arguments.
constexpr TnumeroPhrase objetIndefini = 421;
bool refuse(TnumeroPhrase erreur) { return erreur != 0 && erreur != objetIndefini; }

// Writes resolved arguments into the block it was given. Each method answers false as soon as an
// argument is refused, and slots filled before that stay written, so the block is meaningful only
// when the whole reading succeeds.
class LecteurArguments {
public:
    LecteurArguments(const TfigureFlatfig& f, TargumentsTest& a) : f_(f), a_(a) {}

    // Slot `rang` gets a point.
    bool point(const Chaine255& nom, int rang) { return objet(nom, TgenreObjet::point, rang); }
    // The search error goes to place with the number found, which lets an undefined object of the
    // right kind take its slot while other errors refuse it.
    bool objet(const Chaine255& nom, TgenreObjet genre, int rang) {
        TnumeroPhrase erreur = 0;
        const int n = chercheObjetArgument(f_, genre, nom.vue(), erreur, modeTexte);
        return place(rang, n, erreur);
    }
    // Two slots from `rang`: a line, ray or segment.
    bool paire(const Chaine255& texte, Lecture lecture, int rang) {
        // Both numbers come from a single search with a single error. The error is checked with
        // the first slot, so the second call to place passes 0 and checks only the rank.
        TnumeroPhrase erreur = 0;
        int premier = 0, second = 0;
        switch (lecture) {
            case Lecture::droites: chercheDroite(f_, texte.vue(), modeTexte, erreur, premier, second); break;
            case Lecture::demiDroites: chercheDemiDroite(f_, texte.vue(), modeTexte, erreur, premier, second); break;
            default: lisDeuxPointsDistincts(f_, texte.vue(), modeTexte, erreur, premier, second); break;
        }
        return place(rang, premier, erreur) && place(rang + 1, second, 0);
    }
    // A number written as such becomes constant `constante`; otherwise a real object.
    bool nombre(const Chaine255& texte, int rang, int constante) {
        // The stripped text serves both the number conversion and the name search, so blanks
        // around either form do not matter.
        Chaine255 sansBlancs;
        supprimeEspaces(texte, sansBlancs);
        bool lu = false;
        const double v = texteEnReelControle(sansBlancs, lu);
        // The slot is left untouched here and keeps the 255 preset by lisArgumentsTest, which is
        // how a predicate can tell a written number from a real object.
        if (lu) {
            a_.constantes[static_cast<std::size_t>(constante)] = v;
            return true;
        }
        return objet(sansBlancs, TgenreObjet::reel, rang);
    }

private:
    // Slot 0 is never used, ranks running from 1 to 20. Nothing is written when the rank or the
    // error is refused.
    bool place(int rang, int objet, TnumeroPhrase erreur) {
        if (refuse(erreur) || rang < 1 || rang > capaciteObjetsTest) return false;
        a_.objets[static_cast<std::size_t>(rang)] = static_cast<std::uint8_t>(objet);
        return true;
    }

    const TfigureFlatfig& f_;
    TargumentsTest& a_;
};

// Slots depend on the layout, not on the item count alone, so a.nombre, preset to the number of
// items, is replaced where an item takes two slots.
bool lisElements(const TlectureCode& l, const std::vector<Chaine255>& elements, LecteurArguments& lecteur,
                 TargumentsTest& a) {
    const int n = static_cast<int>(elements.size());
    const auto element = [&](int i) -> const Chaine255& { return elements[static_cast<std::size_t>(i - 1)]; };
    switch (l.lecture) {
        case Lecture::pointsPuisDroite:
        case Lecture::pointsPuisSegment:
        case Lecture::pointsPuisDemiDroite:
        case Lecture::pointsPuisObjet: {
            // At least one point and the closing object are needed.
            if (n < 2) return false;
            // Stops before the last item, which is the line, segment, ray, circle or arc that the
            // points are tested against.
            for (int i = 1; i < n; ++i)
                if (!lecteur.point(element(i), i)) return false;
            if (l.lecture == Lecture::pointsPuisObjet) return lecteur.objet(element(n), l.genre, n);
            const Lecture reference = l.lecture == Lecture::pointsPuisDroite      ? Lecture::droites
                                      : l.lecture == Lecture::pointsPuisDemiDroite ? Lecture::demiDroites
                                                                                   : Lecture::segments;
            // The closing pair takes slots n and n + 1. With A;B;(CD) and a line code, n is 3: A
            // and B go to slots 1 and 2, the pair to slots 3 and 4, and a.nombre is 4.
            a.nombre = static_cast<std::uint8_t>(n + 1);
            return lecteur.paire(element(n), reference, n);
        }
        case Lecture::points:
            for (int i = 1; i <= n; ++i)
                if (!lecteur.point(element(i), i)) return false;
            return n >= 1;
        case Lecture::droites:
        case Lecture::demiDroites:
        case Lecture::segments:
            // Item i fills slots 2i - 1 and 2i, so the third segment of a list goes to slots 5 and
            // 6.
            a.nombre = static_cast<std::uint8_t>(2 * n);
            for (int i = 1; i <= n; ++i)
                if (!lecteur.paire(element(i), l.lecture, 2 * i - 1)) return false;
            return n >= 1;
        case Lecture::objets:
        case Lecture::deuxObjets:
            if (n < 1 || (l.lecture == Lecture::deuxObjets && n != 2)) return false;
            for (int i = 1; i <= n; ++i)
                if (!lecteur.objet(element(i), l.genre, i)) return false;
            return true;
        case Lecture::deuxNombres:
            return n == 2 && lecteur.nombre(element(1), 1, 1) && lecteur.nombre(element(2), 2, 2);
        case Lecture::fonctions:
        case Lecture::suites: {
            // Two functions come with two bounds and a sample count, two sequences with two
            // indices only.
            const int attendus = l.lecture == Lecture::fonctions ? 5 : 4;
            if (n != attendus) return false;
            for (int i = 1; i <= 2; ++i)
                if (!lecteur.objet(element(i), l.genre, i)) return false;
            // Item i feeds slot i or constant i - 2. For f;g;0;1;100 the constants 1, 2 and 3
            // become 0, 1 and 100, and slots 3 to 5 stay at 255.
            for (int i = 3; i <= n; ++i)
                if (!lecteur.nombre(element(i), i, i - 2)) return false;
            // Only a sample count written as a number is checked here, slot 5 then being still
            // empty. The negated condition refuses a NaN as well as a value out of range.
            if (l.lecture == Lecture::fonctions && a.objets[5] == emplacementSansObjet) {
                const double echantillons = a.constantes[3];
                if (!(echantillons > 0 && echantillons <= echantillonsFonctionMax)) return false;
            }
            return true;
        }
        case Lecture::aucune: break;
    }
    return false;
}

void appliquePredicat(const TfigureFlatfig& f, std::uint8_t code, const TargumentsTest& a, TresultatTest& r) {
    // When no predicate is found the result is left as it came in, which both callers have set to
    // not verified.
    if (const TlectureCode* l = lectureDuCode(code); l != nullptr && l->predicat != nullptr) l->predicat(f, a, r);
}

// Clears the whole result, so a caller may reuse one record for several tests, and sets the
// precision the predicates will read.
void preparation(const TdemandeTest& d, TresultatTest& r) {
    r = TresultatTest{};
    fixePrecisionTest(d.tolerance);
}

// Gives the figure back as the test found it; the window layer builds its
// drawing records again from the restored values (recorded action). The test's copy is its own, so a backup its caller holds (a figure
// text applied with rollback that holds test lines) stays where it was.
void restaure(TfigureFlatfig& f, CopieFigure& sauvegarde) {
    sauvegarde.restaure(f);
    demandeActionFenetre(f, TactionFenetreFigure::construitDessins);
}

// The free objects of the figure, ready to be moved: their records and the set of them.
struct Agitation {
    // Only the first `nombre` records are filled; the set holds their object numbers and is
    // widened with the dependants at each move.
    TtableAgitation records{};
    int nombre = 0;
    TensembleObjets bouges;

    // With no free object the count stays 0 and vide() answers true, which ends the trials after
    // the first pass.
    explicit Agitation(const TfigureFlatfig& f) {
        TlisteNomsLibres noms{};
        int nombreNoms = 0;
        listeObjetsLibres(f, "", noms, nombreNoms);
        if (nombreNoms == 0) return;
        preparerAgitation(f, noms, nombreNoms, records, nombre);
        for (int i = 0; i < nombre; ++i) bouges.set(records[static_cast<std::size_t>(i)].numero);
    }
    bool vide() const { return nombre == 0; }

    // New random values, then every dependant evaluated in one forward pass:
    // parents always bear lower numbers than what they define.
    void deplace(TfigureFlatfig& f, bool pourVariable) {
        if (pourVariable)
            tireValeursVariable(f, records, nombre);
        else
            tireValeursAleatoires(f, records, nombre);
        ajouteDependants(f, bouges);
        // Predefined objects are skipped, and increasing order is required: computing a child
        // before its parent would use the value of the former position.
        for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a)
            if (bouges.test(static_cast<std::size_t>(a))) calculeObjet(f, a);
    }
};

// Stops at the first pass that fails; otherwise it ends after the requested trials and sums up
// what the passes reported. It leaves the figure moved, so the caller must hold a copy and restore
// it.
void boucleEssais(const TdemandeTest& d, const ToptionsEssais& options, const TargumentsTest& a,
                  Agitation& agitation, TresultatTest& r) {
    TfigureFlatfig& f = *d.figure;
    r.verifie = true;
    r.indetermine = false;
    r.indefiniCompare = false;
    std::uint8_t passes = 0;
    std::array<std::uint8_t, 11> comptesRangs{};
    bool rangVu = false, indefiniVu = false;
    for (bool premiere = true;; premiere = false) {
        // The first pass judges the figure as it stands and is not counted as a trial: 50 trials
        // mean up to 51 runs of the predicate.
        if (!premiere) {
            ++passes;
            agitation.deplace(f, false);
        }
        TresultatTest passe = r;
        // Cleared before each run, so success has to be stated again by the predicate on every
        // position and cannot be carried over from the pass before.
        passe.verifie = false;
        appliquePredicat(f, d.codeTest, a, passe);
        r.indetermine = passe.indetermine;
        r.indefiniCompare = passe.indefiniCompare;
        r.rangIndefini = passe.rangIndefini;
        // The value 255 marks an unusable interval rather than a rank, so it must stay out of the
        // counts.
        if (r.rangIndefini != 0 && r.rangIndefini != rangIntervalleInutilisable) {
            // Ranks past 10 (long lists of points) are seen but not counted.
            if (r.rangIndefini < comptesRangs.size()) ++comptesRangs[r.rangIndefini];
            rangVu = true;
        }
        // Remembered apart because r.indetermine is overwritten at each pass and would otherwise
        // tell only about the last one.
        if (r.indetermine) indefiniVu = true;
        if (!passe.verifie || r.rangIndefini == rangIntervalleInutilisable) {
            r.verifie = false;
            // A position where the property fails settles the question, whatever earlier passes
            // left undetermined.
            r.indetermine = false;
            if (rangVu) r.rangIndefini = indiceDominant(comptesRangs);
            return;
        }
        // Nothing to move: the first pass was the whole test.
        if (passes >= options.nombreEssais || agitation.vide()) {
            // On success the flags cover the whole run: one undefined position among 51 is enough
            // to set them, even if the last pass was fully defined.
            r.indetermine = indefiniVu;
            r.indefiniCompare = rangVu;
            if (rangVu) r.rangIndefini = indiceDominant(comptesRangs);
            r.verifie = true;
            return;
        }
    }
}

TdemandeTest demande(TfigureFlatfig& f, std::string_view texte, std::uint8_t code, int tolerance) {
    TdemandeTest d;
    d.figure = &f;
    d.codeTest = code;
    // The clamp comes before the narrowing cast; without it a tolerance of 256 would wrap to 0 and
    // ask for the exact mode.
    d.tolerance = static_cast<std::uint8_t>(std::clamp(tolerance, 0, 100));
    d.texteArguments = texte.substr(0, longueurMaxArgumentsTest);
    return d;
}

TresultatTest execute(const TdemandeTest& d, bool immediat) {
    TresultatTest r;
    // The result starts as not verified, so a refused text needs no special handling in the
    // callers.
    if (immediat)
        testeImmediat(d, r);
    else
        testeAvecEssais(d, ToptionsEssais{}, r);
    return r;
}

// Antecedents from the object named, level after level, until a free object
// is met. A level is a set: an antecedent reached twice is looked at once,
// which keeps every level within the figure's 255 objects.
bool antecedentsVariables(const TfigureFlatfig& f, int objet) {
    // The search starts with the object itself, so a free object answers true at once.
    TensembleObjets niveau;
    niveau.set(static_cast<std::size_t>(objet));
    TensembleObjets vus = niveau;
    while (niveau.any()) {
        TensembleObjets suivant;
        for (int a = 1; a <= f.nombreObjets; ++a) {
            if (!niveau.test(static_cast<std::size_t>(a))) continue;
            if (objetLibre(f.objets[static_cast<std::size_t>(a)])) return true;
            int nombre = 0;
            std::array<std::uint8_t, 256> liste{};
            listeDependances(f, a, nombre, liste);
            // The antecedents are gathered for the next level rather than followed at once. If
            // object 9 depends on 7 and 8, the levels are {9}, then {7, 8}.
            for (int i = 0; i < nombre; ++i) suivant.set(liste[static_cast<std::size_t>(i)]);
        }
        // The seen objects must be removed before the new ones are added to `vus`; the other order
        // would empty every next level and end the search after the first.
        niveau = suivant & ~vus;
        vus |= suivant;
    }
    return false;
}

std::uint8_t testeAntecedentsVariables(TfigureFlatfig& f, std::string_view nom) {
    PdemandeRecherche cherche;
    creeRecherche(f, cherche);
    cherche->Noms = nom;
    ChercheObj(*cherche);
    const bool trouve = cherche->erreur == 0 && cherche->nombreTrouves > 0;
    // The first result is the lowest object number among those found. It is copied out because the
    // result list goes away with the request.
    const int objet = trouve ? cherche->trouves[0].numero : 0;
    libereRecherche(cherche);
    return trouve && antecedentsVariables(f, objet) ? testeVerifie : testeNonVerifie;
}

std::uint8_t testeObjetVariable(TfigureFlatfig& f, std::string_view nom) {
    // An unknown name ends here, before the figure is copied or moved.
    const int objet = chercheObjetParNomEcrit(f, nom);
    if (objet == 0) return testeNonVerifie;
    const ToptionsEssais options;
    // The copy must be taken before the first move, since it is what brings the figure back.
    CopieFigure sauvegarde(f);
    Agitation agitation(f);
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(objet)];
    // Reads the object's values afresh at each call, as a block of nombreValeurs numbers starting
    // at premiereValeur.
    const auto valeursObjet = [&] {
        std::vector<double> v(o.nombreValeurs);
        for (std::size_t j = 0; j < v.size(); ++j) v[j] = f.valeurs[o.premiereValeur + j];
        return v;
    };
    std::vector<double> copie = valeursObjet();
    bool varie = false;
    // Stops at the first change seen. The bound is inclusive, so 50 trials allow 51 moves; without
    // a free object the loop does not run and the answer is testeNonVerifie.
    for (int essai = 0; !agitation.vide() && essai <= options.nombreEssais && !varie; ++essai) {
        agitation.deplace(f, true);
        const std::vector<double> lues = valeursObjet();
        for (std::size_t j = 0; j < lues.size(); ++j)
            if (std::fabs(lues[j] - copie[j]) >= ecartVariable) varie = true;
        // Each position is compared with the one before it, not with the starting one, so a slow
        // drift below 0.1 per move does not count as a change.
        copie = lues;
    }
    restaure(f, sauvegarde);
    return varie ? testeVerifie : testeNonVerifie;
}

}  // namespace

// Splits the whole text first, then resolves the items according to the code. The block must not
// be used after a false answer, which can leave it partly filled.
bool lisArgumentsTest(const TfigureFlatfig& f, std::uint8_t code, std::string_view texte, TargumentsTest& a) {
    std::vector<Chaine255> elements;
    Chaine255 reste(texte);
    while (!reste.empty()) {
        // The limit also keeps the block large enough: ten items of two slots each fill exactly
        // its 20 object slots.
        if (elements.size() == nombreMaxElementsTest) return false;
        Chaine255 element;
        lisJusquaPointVirgule(reste, element);
        oteCrochets(element);
        elements.push_back(element);
    }
    // The presets must come before the reading, since a number leaves its slot alone and an object
    // leaves its constant alone.
    a.objets.fill(emplacementSansObjet);
    a.constantes.fill(constanteAbsente);
    a.nombre = static_cast<std::uint8_t>(elements.size());
    const TlectureCode* l = lectureDuCode(code);
    if (l == nullptr) return false;
    LecteurArguments lecteur(f, a);
    return lisElements(*l, elements, lecteur, a);
}

std::uint8_t indiceDominant(const std::array<std::uint8_t, 11>& comptes) {
    for (std::size_t a = 1; a <= 9; ++a)
        if (comptes[a + 1] <= comptes[a]) return static_cast<std::uint8_t>(a);
    return 10;
}

// No copy of the figure is needed, because the reading and the predicates take it as const.
void testeImmediat(const TdemandeTest& d, TresultatTest& r) {
    preparation(d, r);
    TargumentsTest a;
    r.argumentsAcceptes = lisArgumentsTest(*d.figure, d.codeTest, d.texteArguments.vue(), a);
    if (r.argumentsAcceptes) appliquePredicat(*d.figure, d.codeTest, a, r);
}

void testeAvecEssais(const TdemandeTest& d, const ToptionsEssais& options, TresultatTest& r) {
    preparation(d, r);
    TfigureFlatfig& f = *d.figure;
    // The arguments are read before the copy: a refused text leaves the
    // shared variables registered and draws nothing.
    TargumentsTest a;
    r.argumentsAcceptes = lisArgumentsTest(f, d.codeTest, d.texteArguments.vue(), a);
    if (!r.argumentsAcceptes) return;
    // Taken before the loop moves anything. The loop returns here on failure as on success, so the
    // restoration below covers both outcomes.
    CopieFigure sauvegarde(f);
    Agitation agitation(f);
    boucleEssais(d, options, a, agitation, r);
    restaure(f, sauvegarde);
}

std::uint8_t testeEgaliteParGenre(TfigureFlatfig& f, std::string_view texte, TgenreObjet genre, int tolerance,
                                  bool immediat) {
    // The kind is checked first, so one without an equality costs neither a copy nor a reading.
    const std::uint8_t code = codeDuGenre(egalitesParGenre, genre);
    if (code == 0) return testeNonVerifie;
    Chaine255 arguments(texte.substr(0, longueurMaxArgumentsTest));
    // The function layout wants five items while the caller gives four: f;g;0;1 becomes
    // f;g;0;1;100.
    if (code == c::fonctionsEgales) {
        arguments += ";";
        arguments += std::to_string(echantillonsFonctionParDefaut);
    }
    const TresultatTest r = execute(demande(f, arguments.vue(), code, tolerance), immediat);
    std::uint8_t reponse = r.verifie ? testeVerifie : testeNonVerifie;
    // These answers replace the plain verdict, even a positive one, because one object being
    // undefined where the other is defined says more than equal or not. A rank above 2, possible
    // in longer lists, keeps the plain verdict.
    if (r.indefiniCompare && r.rangIndefini == 1)
        reponse = testePremierIndefini;
    else if (r.indefiniCompare && r.rangIndefini == 2)
        reponse = testeSecondIndefini;
    if (r.indefiniCompare && r.rangIndefini == rangIntervalleInutilisable) reponse = testeIntervalleInutilisable;
    return reponse;
}

namespace {
// An undetermined result has its own answer only in the immediate test; with trials, `verifie`
// alone decides.
std::uint8_t reponseIncidence(const TdemandeTest& d, bool immediat) {
    const TresultatTest r = execute(d, immediat);
    if (immediat && r.indetermine) return testeIndetermine;
    return r.verifie ? testeVerifie : testeNonVerifie;
}
}  // namespace

std::uint8_t testePointSurObjet(TfigureFlatfig& f, std::string_view texte, TgenreObjet genre, int tolerance,
                                bool immediat) {
    const std::uint8_t code = codeDuGenre(pointsSurParGenre, genre);
    if (code == 0) return testeNonVerifie;
    return reponseIncidence(demande(f, texte, code, tolerance), immediat);
}

std::uint8_t testeDroites(TfigureFlatfig& f, std::string_view texte, std::uint8_t code, int tolerance,
                          bool immediat) {
    // The code is passed on as given; one without a table row is refused by the reading and
    // answers testeNonVerifie.
    return reponseIncidence(demande(f, texte, code, tolerance), immediat);
}

std::uint8_t testeParCode(TfigureFlatfig& f, std::string_view texte, std::uint8_t code, bool immediat) {
    // Tolerance 0 selects the exact mode. As in the equality entry, an undefined first or second
    // object takes precedence over the verdict, but an unusable interval gets no answer of its own
    // here.
    const TresultatTest r = execute(demande(f, texte, code, 0), immediat);
    if (r.indefiniCompare && r.rangIndefini == 1) return testePremierIndefini;
    if (r.indefiniCompare && r.rangIndefini == 2) return testeSecondIndefini;
    return r.verifie ? testeVerifie : testeNonVerifie;
}

std::uint8_t testeVariable(TfigureFlatfig& f, std::string_view nom, int mode) {
    // Any mode other than 2 moves the figure and restores it; mode 2 only walks the dependencies
    // and moves nothing.
    return mode == 2 ? testeAntecedentsVariables(f, nom) : testeObjetVariable(f, nom);
}

}  // namespace flatfig
