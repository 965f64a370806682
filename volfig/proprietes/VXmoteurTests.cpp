/*
 * Turns an argument text into object entries and numbers, runs the elementary test of a kind on
 * them and reduces the outcome to a small answer code. The public runners build a request in
 * lance, which hands it to testeImmediat for a single run or to testeAvecEssais for a run followed
 * by random placements. Trials, like valeurVariable, overwrite the figure's own values, so they
 * depend on a push before the first draw and a restore after the last. A refused text leaves
 * verifie at 0, and the runners then answer testeFaux just as for a property that does not hold.
 */
#include "volfig/proprietes/VXmoteurTests.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "commun/baseProc.h"
#include "volfig/langage/VXreferencesObjets.h"
#include "volfig/langage/VXreglagesCommuns.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/proprietes/VXobjetsLibres.h"
#include "volfig/proprietes/VXpredicatsTest.h"
#include "volfig/proprietes/VXtestsElementaires.h"

namespace volfig {

namespace {

using G = commun::TgenreObjet;

// decoupe lets one item more than this through, so that lisArgumentsTest can tell ten items from a
// longer text and refuse it instead of cutting it.
inline constexpr int maxElements = 10;

// What an item of an argument text denotes.
enum class Element : std::uint8_t { aucun, point, droite, demiDroite, segment, plan, nombre, genre };

// The shape an argument text must have for one test kind; the item counts are checked before any
// name is looked up. genreTete and genreQueue matter only where the element is Element::genre.
// With a queue, the last item alone follows it and at least two items are needed: in "A;B;d" under
// points then a line, A and B must be points and d the line.
struct Forme {
    Element tete = Element::aucun;      // the leading items
    G genreTete = G::aucun;
    Element queue = Element::aucun;     // the last item, when it differs
    G genreQueue = G::aucun;
    int exact = 0;                      // exact item count (0: any, at least one)
    int maximum = maxElements;
    bool pair = false, impairAuMoinsTrois = false;
    bool libre = false;                 // no form required
};

Forme formeDuGenre(std::uint8_t genre) {
    Forme f;
    auto pointsPuis = [&](Element e, G g = G::aucun) {
        f.tete = Element::point;
        f.queue = e;
        f.genreQueue = g;
    };
    auto liste = [&](Element e, G g = G::aucun) {
        f.tete = e;
        f.genreTete = g;
    };
    switch (genre) {
        case 1: case 13: pointsPuis(Element::droite); break;
        case 2: case 14: pointsPuis(Element::segment); break;
        case 3: case 15: pointsPuis(Element::demiDroite); break;
        case 4: case 16: pointsPuis(Element::genre, G::cercle); break;
        case 5: case 17: pointsPuis(Element::genre, G::arc); break;
        case 12: pointsPuis(Element::genre, G::sphere); break;
        case 11: case 21: pointsPuis(Element::plan); break;
        case 6: case 7: case 18: case 19: case 20: liste(Element::point); break;
        case 8: liste(Element::point); f.pair = true; break;
        case 9: liste(Element::point); f.exact = 3; break;
        // The points come in pairs before the transformation, so the total is odd and at least 3:
        // "A;B;t" passes, while the four items of "A;B;C;t" are refused.
        case 10: pointsPuis(Element::genre, G::transformation); f.impairAuMoinsTrois = true; break;
        case 22: case 23: case 24: case 31: case 32: case 33: liste(Element::droite); break;
        case 30: liste(Element::droite); f.maximum = 2; break;
        case 25: liste(Element::demiDroite); break;
        case 26: liste(Element::segment); break;
        case 27: case 28: case 29: f.tete = Element::droite; f.queue = Element::plan; break;
        case 34: liste(Element::genre, G::vecteur); f.exact = 2; break;
        case 41: case 42: liste(Element::plan); break;
        case 46: liste(Element::genre, G::cercle); break;
        case 47: liste(Element::genre, G::cercle); f.queue = Element::plan; break;
        case 48: liste(Element::genre, G::cercle); f.queue = Element::genre; f.genreQueue = G::sphere; break;
        case 49: liste(Element::genre, G::arc); break;
        case 51: liste(Element::genre, G::sphere); break;
        case 52: liste(Element::genre, G::troncCone); break;
        case 53: liste(Element::genre, G::polyedreConvexe); f.exact = 2; break;
        case 55: case 56: liste(Element::genre, G::polygoneConvexe); f.exact = 2; break;
        case 59: liste(Element::genre, G::transformation); break;
        case 61: case 62: case 63: liste(Element::nombre); f.exact = 2; break;
        case 64: liste(Element::nombre); f.exact = 3; break;
        case 65: liste(Element::genre, G::fonction); f.exact = 5; break;
        case 66: liste(Element::genre, G::suite); f.exact = 4; break;
        case 67: liste(Element::genre, G::uniteLongueur); f.exact = 2; break;
        case 71: liste(Element::genre, G::repere); break;
        // A kind not listed above, such as 35 or 60, needs no form: lisArgumentsTest then succeeds
        // with an empty argument list, whatever the text says, as long as it has no more than ten
        // items.
        default: f.libre = true; break;
    }
    return f;
}

// The whole item has to be one number: "12a" stops the reading before fin and is refused, as is
// "1,5", because from_chars ignores the locale and expects a point. It does accept "inf" and
// "nan", which isfinite turns away. valeur can have been overwritten even when the answer is
// false.
bool litLitteral(std::string_view item, double& valeur) {
    commun::Chaine255 sans;
    commun::supprimeEspaces(commun::Chaine255(item), sans);
    const std::string_view t = sans.vue();
    if (t.empty()) return false;
    const char* fin = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data(), fin, valeur);
    return ec == std::errc() && p == fin && std::isfinite(valeur);
}

// Incrementing first leaves slot 0 unused and keeps the entries in 1..nombre. The limit counts
// entries, not items: ten lines of two entries each fill the 20 exactly, while six planes take 18
// and a seventh is refused at its third entry.
bool ajoute(TargumentsTest& a, int objet) {
    if (a.nombre >= capaciteEntreesTest) return false;
    a.objets[static_cast<std::size_t>(++a.nombre)] = static_cast<std::uint8_t>(objet);
    return true;
}

// The warning about an invalid antecedent is let through so that an undefined object still enters
// the list; it is then for the elementary test to report it through the result.
bool erreurAcceptee(TnumeroPhrase e) { return e == 0 || e == avertissementAntecedentNonValide; }

// Resolves one item into entries; false when it is refused.
bool resoutElement(const TfigureVolfig& f, Element e, G genre, std::string_view item, TargumentsTest& a) {
    TnumeroPhrase erreur = 0;
    int p = 0, q = 0, r = 0;
    switch (e) {
        case Element::point:
            p = chercheObjetPoint(f, item, 1, erreur);
            return erreurAcceptee(erreur) && ajoute(a, p);
        case Element::droite:
            droiteDeTexte(f, item, 1, erreur, p, q);
            return erreurAcceptee(erreur) && ajoute(a, p) && ajoute(a, q);
        case Element::demiDroite:
            demiDroiteDeTexte(f, item, 1, erreur, p, q);
            return erreurAcceptee(erreur) && ajoute(a, p) && ajoute(a, q);
        case Element::segment:
            deuxPointsDistinctsDeTexte(f, item, 1, erreur, p, q);
            return erreurAcceptee(erreur) && ajoute(a, p) && ajoute(a, q);
        case Element::plan:
            planDeTexte(f, item, 1, erreur, p, q, r);
            return erreurAcceptee(erreur) && ajoute(a, p) && ajoute(a, q) && ajoute(a, r);
        case Element::genre:
            p = chercheObjetArgument(f, genre, item, erreur, 1);
            return erreurAcceptee(erreur) && p >= 1 && p <= f.nombreObjets && ajoute(a, p);
        default: return false;
    }
}

// A number item of kinds 61..66: a literal into its number slot, else a real-number object.
bool resoutNombre(const TfigureVolfig& f, std::string_view item, int slot, TargumentsTest& a) {
    double v = 0;
    if (litLitteral(item, v)) {
        if (slot >= 1 && slot <= nombreNombresTest) {
            a.nombres[static_cast<std::size_t>(slot)] = v;
            a.nombresLus[static_cast<std::size_t>(slot)] = true;
        }
        // A literal still takes an entry, marked empty, so that entry k keeps matching item k in
        // the number kinds: "3;x" gives entry 1 empty with nombres[1] = 3, and entry 2 the number
        // of x. The sample count check of kind 65 relies on this alignment.
        return ajoute(a, entreeVide);
    }
    return resoutElement(f, Element::genre, G::reel, item, a);
}

// Blanks are trimmed at both ends of an item and kept inside it. A blank item becomes an empty
// string instead of vanishing, so it still counts towards the number of items the form requires.
std::vector<std::string> decoupe(std::string_view texte) {
    std::vector<std::string> items;
    commun::Chaine255 reste(texte);
    while (!reste.vue().empty() && items.size() <= maxElements) {
        commun::Chaine255 item;
        commun::lisJusquaPointVirgule(reste, item);
        std::string s(item.vue());
        const auto debut = s.find_first_not_of(' ');
        const auto fin = s.find_last_not_of(' ');
        items.push_back(debut == std::string::npos ? std::string() : s.substr(debut, fin - debut + 1));
    }
    return items;
}

// Takes away the first occurrence of each bracket, so "(AB)", "[AB]" and "[AB)" all become "AB":
// the test kind, not the writing, decides whether a line, a segment or a half-line is meant. Items
// containing "vec" are left alone because their parentheses belong to the name.
void oteCrochets(std::string& item) {
    if (item.find("vec") != std::string::npos) return;
    for (const char c : {'[', ']', '(', ')'}) {
        const auto p = item.find(c);
        if (p != std::string::npos) item.erase(p, 1);
    }
}

}  // namespace

// The list is emptied first and filled item by item, so after a false answer it may hold the
// entries resolved before the refusal; callers may use it only after true.
bool lisArgumentsTest(const TfigureVolfig& f, std::uint8_t genre, std::string_view texte, TargumentsTest& a) {
    a = TargumentsTest();
    std::vector<std::string> items = decoupe(texte);
    if (static_cast<int>(items.size()) > maxElements) return false;
    for (std::string& item : items) oteCrochets(item);
    const Forme forme = formeDuGenre(genre);
    if (forme.libre) return true;
    const int n = static_cast<int>(items.size());
    if (n == 0 || n > forme.maximum) return false;
    if (forme.exact != 0 && n != forme.exact) return false;
    if (forme.pair && n % 2 != 0) return false;
    if (forme.impairAuMoinsTrois && (n < 3 || n % 2 == 0)) return false;
    const bool avecQueue = forme.queue != Element::aucun;
    if (avecQueue && n < 2) return false;
    for (int k = 1; k <= n; ++k) {
        const std::string& item = items[static_cast<std::size_t>(k - 1)];
        bool bon;
        if (avecQueue && k == n) {
            bon = resoutElement(f, forme.queue, forme.genreQueue, item, a);
        } else if (forme.tete == Element::nombre) {
            bon = resoutNombre(f, item, k, a);
        } else if ((genre == 65 || genre == 66) && k >= 3) {
            // The number slots restart at 1 after the two compared objects: items 3, 4 and 5 go to
            // slots 1, 2 and 3. Kind 66 has only four items and so leaves slot 3 unwritten.
            bon = resoutNombre(f, item, k - 2, a);
        } else {
            bon = resoutElement(f, forme.tete, forme.genreTete, item, a);
            if (!bon && genre == 49) {
                commun::messageInformation(commun::Chaine255("Il n'y a pas d'arc " + item + "."),
                                           commun::Chaine255("Test impossible"));
            }
        }
        if (!bon) return false;
    }
    // In kind 65 every item takes one entry, so entry 5 is the sample count. If it is empty the
    // count was a literal, to be checked here: 500 passes, 0 and 501 do not. A count given by an
    // object is not judged at this point.
    if (genre == 65 && a.objets[5] == entreeVide && !(a.nombres[3] > 0 && a.nombres[3] <= echantillonsMax))
        return false;
    return true;
}

// The result is reset before anything can fail, so a null figure or a refused text comes back with
// argumentsLus 0 and verifie 0, never with values left from an earlier test.
void testeImmediat(const TdemandeTest& d, TresultatTest& r) {
    r = TresultatTest();
    fixeTolerance(d.tolerancePourcent);
    TargumentsTest a;
    if (d.figure == nullptr || !lisArgumentsTest(*d.figure, d.genreTest, d.texte.vue(), a)) {
        r.argumentsLus = 0;
        return;
    }
    executeTestElementaire(*d.figure, d.genreTest, a, r);
}

std::uint8_t positionArgumentIndefini(const std::array<std::uint8_t, 11>& c) {
    for (int p = 1; p <= 9; ++p)
        if (c[static_cast<std::size_t>(p + 1)] <= c[static_cast<std::size_t>(p)]) return static_cast<std::uint8_t>(p);
    return 10;
}

namespace {

// The draw overwrites only the free objects' own values. The recalculation has to follow before
// anything is tested, or the objects built on them would still describe the previous placement.
// Undoing the move is left to the caller, which holds the pushed copy.
void deplaceLibres(TfigureVolfig& f, const std::vector<TparametresLibres>& parametres, const TensembleObjets& libres) {
    tireValeursAleatoires(f, parametres);
    TensembleObjets recalcules;
    recalculeDependants(f, libres, recalcules);
}

// Pass 0 tests the figure as it stands and each later pass moves the free objects first, so a
// property that keeps holding is tested 51 times for 50 draws. Each pass overwrites the fields of
// r, which is why indefini and argument remember what earlier passes met.
void boucleEssais(TfigureVolfig& f, std::uint8_t genre, const TargumentsTest& a,
                  const std::vector<std::uint8_t>& libres, TresultatTest& r) {
    r.verifie = 1;
    r.indetermine = 0;
    r.argumentSignale = 0;
    std::array<std::uint8_t, 11> compteurs{};
    bool indefini = false, argument = false;
    // The records depend on the objects' constructions and not on their values, so one collection
    // serves all the passes.
    const std::vector<TparametresLibres> parametres = collecteParametresLibres(f, libres);
    const TensembleObjets ensemble = ensembleObjetsLibres(parametres);
    for (int essais = 0, passe = 0;; ++passe) {
        if (passe > 0) {
            ++essais;
            deplaceLibres(f, parametres, ensemble);
        }
        TresultatTest essai;
        executeTestElementaire(f, genre, a, essai);
        r.indetermine = essai.indetermine;
        r.argumentSignale = essai.argumentSignale;
        r.numeroArgument = essai.numeroArgument;
        if (r.numeroArgument != 0 && r.numeroArgument != parametreInutilisable) {
            argument = true;
            if (r.numeroArgument <= 10 && compteurs[r.numeroArgument] < 255) ++compteurs[r.numeroArgument];
        }
        if (r.indetermine != 0) indefini = true;
        // One failing pass is enough to refute the property, so the remaining draws are skipped.
        // An unusable bound or count ends the loop as well.
        if (essai.verifie == 0 || r.numeroArgument == parametreInutilisable) {
            r.verifie = 0;
            r.indetermine = 0;
            if (argument) r.numeroArgument = positionArgumentIndefini(compteurs);
            return;
        }
        if (essais >= nombreEssais) break;
    }
    r.indetermine = indefini ? 1 : 0;
    r.argumentSignale = argument ? 1 : 0;
    if (argument) r.numeroArgument = positionArgumentIndefini(compteurs);
}

// After a restore, the window layer rebuilds the drawing of every object
// (a request it carries out once the test is done).
void demandeReconstructionDessins(TfigureVolfig& f) { reglages::demandeFenetre(f, TactionFenetreVolfig::reconstruitDessins); }

}  // namespace

void testeAvecEssais(const TdemandeTest& d, TresultatTest& r) {
    r = TresultatTest();
    fixeTolerance(d.tolerancePourcent);
    if (d.figure == nullptr) {
        r.argumentsLus = 0;
        return;
    }
    TfigureVolfig& f = *d.figure;
    // The arguments are read before the copy is pushed: the push withdraws
    // the figure's shared variables until the restore registers them again,
    // and refused arguments have nothing to restore.
    TargumentsTest a;
    if (!lisArgumentsTest(f, d.genreTest, d.texte.vue(), a) || !sauvegardeFigure(f)) {
        r.argumentsLus = 0;
        return;
    }
    const std::vector<std::uint8_t> libres = listeObjetsLibres(f);
    // Without a free object no draw could change the figure, so a single run gives the same answer
    // as fifty trials.
    if (libres.empty()) executeTestElementaire(f, d.genreTest, a, r);
    else boucleEssais(f, d.genreTest, a, libres, r);
    // Every path that follows a successful push has to reach this restore; leaving earlier would
    // keep the last random placement in the figure and its copy on the stack.
    restaureFigure(f);
    demandeReconstructionDessins(f);
}

std::uint8_t genreTestEgalite(G genre) {
    switch (genre) {
        case G::point: return 7;
        case G::segment: return 26;
        case G::droite: return 24;
        case G::demiDroite: return 25;
        case G::cercle: return 46;
        case G::arc: return 49;
        case G::repere: return 71;
        case G::reel: return 61;
        case G::fonction: return 65;
        case G::uniteLongueur: return 67;
        case G::vecteur: return 34;
        case G::transformation: return 59;
        case G::suite: return 66;
        case G::polyedreConvexe: return 53;
        case G::polygoneConvexe: return 55;
        case G::sphere: return 51;
        case G::plan: return 41;
        // Cylinders and cones are compared through the truncated cones' kind 52, whose form looks
        // its items up as G::troncCone.
        case G::cylindre: case G::cone: case G::troncCone: return 52;
        default: return 0;
    }
}

namespace {

// The tolerance is clamped before it is narrowed to a byte: -5 becomes 0, which selects the
// predicates' defaults, and 300 becomes 255 instead of wrapping round to 44.
TresultatTest lance(TfigureVolfig& f, std::string_view texte, std::uint8_t genre, int tolerance, bool immediat) {
    TdemandeTest d;
    d.figure = &f;
    d.genreTest = genre;
    d.tolerancePourcent = static_cast<std::uint8_t>(std::clamp(tolerance, 0, 255));
    d.texte = commun::ChaineCourte<longueurMaxTexteTest>(texte.substr(0, longueurMaxTexteTest));
    TresultatTest r;
    if (immediat) testeImmediat(d, r);
    else testeAvecEssais(d, r);
    return r;
}

// Only a single run can answer testeIndetermine. After trials, indetermine says merely that some
// pass met an undefined object, so the verdict alone is used.
std::uint8_t reponsePointSur(const TresultatTest& r, bool immediat) {
    if (immediat && r.indetermine != 0) return testeIndetermine;
    return r.verifie != 0 ? testeVrai : testeFaux;
}

}  // namespace

std::uint8_t testeEgaliteParGenre(TfigureVolfig& f, std::string_view texte, G genre, int tolerance, bool immediat) {
    const std::uint8_t g = genreTestEgalite(genre);
    if (g == 0) return testeFaux;
    std::string t(texte.substr(0, longueurMaxTexteTest));
    // Kind 65 wants five items, the last being the sample count, which callers do not write:
    // "f;g;0;1" becomes "f;g;0;1;100". Sequences use kind 66, which stops at the two bounds.
    if (genre == G::fonction) t += ";" + std::to_string(echantillonsEgaliteFonctions);
    const TresultatTest r = lance(f, t, g, tolerance, immediat);
    if (r.argumentSignale != 0) {
        if (r.numeroArgument == 1) return testePremierIndefini;
        if (r.numeroArgument == 2) return testeSecondIndefini;
        if (r.numeroArgument == parametreInutilisable) return testeParametreInutilisable;
    }
    return r.verifie != 0 ? testeVrai : testeFaux;
}

// The carrier's kind selects a test kind whose form puts points first and the carrier last, as in
// "A;c" with kind 4 for a circle. A carrier without such a test is answered testeFaux without
// running anything.
std::uint8_t testePointSurObjet(TfigureVolfig& f, std::string_view texte, G genre, int tolerance, bool immediat) {
    std::uint8_t g = 0;
    switch (genre) {
        case G::segment: g = 2; break;
        case G::droite: g = 1; break;
        case G::demiDroite: g = 3; break;
        case G::cercle: g = 4; break;
        case G::arc: g = 5; break;
        case G::sphere: g = 12; break;
        case G::plan: g = 11; break;
        default: return testeFaux;
    }
    return reponsePointSur(lance(f, texte, g, tolerance, immediat), immediat);
}

std::uint8_t testeProprieteDirecte(TfigureVolfig& f, std::string_view texte, std::uint8_t genreTest, int tolerance,
                                   bool immediat) {
    return reponsePointSur(lance(f, texte, genreTest, tolerance, immediat), immediat);
}

std::uint8_t testeComparaisonNombres(TfigureVolfig& f, std::string_view texte, std::uint8_t genreTest, bool immediat) {
    const TresultatTest r = lance(f, texte, genreTest, 0, immediat);
    if (r.argumentSignale != 0 && r.numeroArgument == 1) return testePremierIndefini;
    if (r.argumentSignale != 0 && r.numeroArgument == 2) return testeSecondIndefini;
    return r.verifie != 0 ? testeVrai : testeFaux;
}

namespace {

std::vector<double> valeursObjet(const TfigureVolfig& f, std::uint8_t n) {
    std::vector<double> v;
    for (int k = 1; k <= f.objets[n].nombreValeurs; ++k) v.push_back(valeur(f, n, k));
    return v;
}

// The object and the free objects are looked for before the copy is
// pushed, so that a figure with nothing to move is never withdrawn from the
// sharing of variables (only a restore registers them again).
bool valeurVariable(TfigureVolfig& f, std::string_view nom) {
    const std::uint8_t n = chercheObjetParNomEcrit(f, nom);
    const std::vector<TparametresLibres> parametres =
        n == 0 ? std::vector<TparametresLibres>() : collecteParametresLibres(f, listeObjetsLibres(f));
    if (parametres.empty() || !sauvegardeFigure(f)) return false;
    const TensembleObjets ensemble = ensembleObjetsLibres(parametres);
    std::vector<double> precedentes = valeursObjet(f, n);
    bool variable = false;
    // Each draw is compared with the one before it, and the loop stops at the first change; an
    // object that never changes costs 51 draws.
    for (int tirages = 0; tirages <= nombreEssais && !variable;) {
        deplaceLibres(f, parametres, ensemble);
        const std::vector<double> lues = valeursObjet(f, n);
        ++tirages;
        // A difference of 0.1 or more counts as a change: 3.00 then 3.05 does not, 3.00 then 3.20
        // does. Writing the comparison negated makes a NaN count as a change too.
        for (std::size_t k = 0; k < lues.size() && k < precedentes.size(); ++k)
            if (!(std::abs(lues[k] - precedentes[k]) < 0.1)) variable = true;
        precedentes = lues;
    }
    restaureFigure(f);
    demandeReconstructionDessins(f);
    return variable;
}

// A walk over the objects the named one depends on, each visited once.
bool antecedentLibre(const TfigureVolfig& f, std::string_view nom) {
    TnumeroPhrase erreur = 0;
    const int n = chercheObjetNomVerifie(f, nom, 1, erreur);
    if (erreur == erreurNomInconnu || n < 1 || n > f.nombreObjets) return false;
    TensembleObjets vus;
    std::vector<std::uint8_t> niveau{static_cast<std::uint8_t>(n)};
    vus.set(static_cast<std::size_t>(n));
    // The walk goes level by level. An object is marked when it is queued rather than when it is
    // examined, so one reached by several paths is queued once and the walk must end.
    while (!niveau.empty()) {
        std::vector<std::uint8_t> suivant;
        for (const std::uint8_t o : niveau) {
            if (constructionLibre(f.objets[o].construction)) return true;
            for (const std::uint8_t p : listeDependances(f, o))
                if (p != 0 && !vus.test(p)) {
                    vus.set(p);
                    suivant.push_back(p);
                }
        }
        niveau = std::move(suivant);
    }
    return false;
}

}  // namespace

// Any variante other than 1 takes the ancestor walk, which only reads the figure, whereas variant
// 1 moves the free objects and restores them.
std::uint8_t testeVariabilite(TfigureVolfig& f, std::string_view nom, int variante) {
    const std::string_view n = nom.substr(0, longueurMaxTexteTest);
    const bool tient = variante == 1 ? valeurVariable(f, n) : antecedentLibre(f, n);
    return tient ? testeVrai : testeFaux;
}

}  // namespace volfig
