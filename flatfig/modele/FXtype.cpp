/*
 * Reads objects out of the figure's shared pools and derives from them names, directions, screen
 * positions and dependency sets. An object entry holds only 1-based positions into the pools, so
 * nearly everything here goes through the value and parent accessors. Screen conversions use the
 * scale and origin stored by calculeTransformationEcran, which must run again after a change of
 * drawing size, zoom or offset. Work on windows is not done here: actions are queued in the
 * figure's window state, and only the host is messaged directly.
 */
#include "flatfig/modele/FXtype.h"

#include <algorithm>
#include <cmath>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXtableFigures.h"
#include "commun/EnteteProgramme.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

using namespace commun;

std::int32_t figureEnCreation = 0;

namespace {

using constructions::demiDroiteDeuxPoints;
using constructions::droiteDeuxPoints;
using constructions::segmentDeuxPoints;

// Constructions whose name is made from their two parents' names.
bool estDeuxPoints(TnumeroConstruction c) {
    return c == droiteDeuxPoints || c == demiDroiteDeuxPoints || c == segmentDeuxPoints;
}

// Gives the object's own stretch of the name text as a view, valid only until texteNoms changes.
// Positions count from 1: position 5 with length 3 covers bytes 4 to 6. Zero means no name, and a
// length running past the end is cut by substr.
std::string_view tranche(const TfigureFlatfig& f, const TobjetFlatfig& o) {
    if (o.longueurNom == 0 || o.positionNom == 0 || o.positionNom > f.texteNoms.size()) return {};
    const std::size_t debut = o.positionNom - 1u;
    return std::string_view(f.texteNoms).substr(debut, o.longueurNom);
}

bool objetExiste(const TfigureFlatfig& f, int a) { return a >= 1 && a <= f.nombreObjets; }

// Builds the name with the parents swapped, BA for a line AB, so that searches can accept either
// order. Meant for two-point objects only, as the parents are not checked here.
void nomInverse(const TfigureFlatfig& f, int a, ChaineCourte<80>& nom) {
    ChaineCourte<80> second;
    nomObjet(f, parent2(f, a), nom);
    nomObjet(f, parent1(f, a), second);
    nom += second.vue();
}

// Code byte of a curve cell: the break flag, then the eighths of the x and y
// fractions in three bits each.
constexpr std::uint8_t codeRupture = 1u << 0;
constexpr int decalageHuitiemesX = 2;
constexpr int decalageHuitiemesY = 5;
constexpr std::uint8_t masqueHuitiemes = 7;

// Searches compare at most ten bytes of the name asked for.
std::string_view dixPremiers(std::string_view texte) { return texte.substr(0, std::min<std::size_t>(texte.size(), 10)); }

}  // namespace

// Keeps a position to about a sixteenth of a pixel: a whole pixel in the cell, and in the code
// byte the eighth of the interval from -0.5 to +0.5 around it. For 12.3 the pixel is 12 and the
// eighth is trunc((0.3 + 0.5) * 8) = 6.
void stockePointCourbe(TpointCourbe& cellule, double x, double y, bool rupture) {
    auto huitiemes = [](double v) -> std::uint8_t {
        // Written as a negation so that NaN also ends here, before a conversion to an integer that
        // would be undefined.
        if (!(std::fabs(v) < 30000.0)) return 0;
        const double f = std::trunc((v - std::nearbyint(v) + 0.5) * 8.0);
        if (f < 1.0) return 0;
        // A half rounded down to an even pixel reaches 8, as 12.5 does; it is held at 7 to fit
        // three bits and not spill into the neighbouring field.
        if (f > 7.0) return 7;
        return static_cast<std::uint8_t>(f);
    };
    cellule.x = arrondiPixel(x);
    cellule.y = arrondiPixel(y);
    cellule.code = static_cast<std::uint8_t>((huitiemes(x) << decalageHuitiemesX) |
                                             (huitiemes(y) << decalageHuitiemesY) | (rupture ? codeRupture : 0));
}

// Returns the middle of the stored eighth: -0.4375 is the -0.5 start of the interval plus a
// sixteenth. Pixel 12 with eighth 6 gives 12 + 0.75 - 0.4375 = 12.3125 for an original 12.3.
double positionX(const TpointCourbe& c) { return c.x + ((c.code >> decalageHuitiemesX) & masqueHuitiemes) / 8.0 - 0.4375; }
double positionY(const TpointCourbe& c) { return c.y + ((c.code >> decalageHuitiemesY) & masqueHuitiemes) / 8.0 - 0.4375; }
bool styleBit0(const TpointCourbe& c) { return (c.code & codeRupture) != 0; }

// With premiereValeur 40, value 3 is at index 42. The pool's end is checked but not the object's
// own count, so a j too large reads a value of another object; past the pool the result is 0.
double valeurN(const TfigureFlatfig& f, int a, int j) {
    const std::size_t i = static_cast<std::size_t>(f.objets[a].premiereValeur) + j - 1;
    return i < f.valeurs.size() ? f.valeurs[i] : 0.0;
}
double valeur1(const TfigureFlatfig& f, int a) { return valeurN(f, a, 1); }
double valeur2(const TfigureFlatfig& f, int a) { return valeurN(f, a, 2); }
double valeur3(const TfigureFlatfig& f, int a) { return valeurN(f, a, 3); }
double valeur4(const TfigureFlatfig& f, int a) { return valeurN(f, a, 4); }
double valeur5(const TfigureFlatfig& f, int a) { return valeurN(f, a, 5); }
double valeur6(const TfigureFlatfig& f, int a) { return valeurN(f, a, 6); }
double valeur7(const TfigureFlatfig& f, int a) { return valeurN(f, a, 7); }
double valeur8(const TfigureFlatfig& f, int a) { return valeurN(f, a, 8); }

// Same indexing as valeurN. The 0 given past the pool is no object, and callers that use it as one
// must test for it.
static std::uint8_t parentN(const TfigureFlatfig& f, int a, int j) {
    const std::size_t i = static_cast<std::size_t>(f.objets[a].premierParent) + j - 1;
    return i < f.listeParents.size() ? f.listeParents[i] : 0;
}
std::uint8_t parent1(const TfigureFlatfig& f, int a) { return parentN(f, a, 1); }
std::uint8_t parent2(const TfigureFlatfig& f, int a) { return parentN(f, a, 2); }
std::uint8_t parent3(const TfigureFlatfig& f, int a) { return parentN(f, a, 3); }

// These give entry numbers in repertoireCodes, the formulas of an object lying one after another
// from premierCode. Whether the object has that many formulas is left to the caller.
std::uint16_t indexArguments(const TfigureFlatfig& f, int a) { return f.objets[a].premierCode; }
std::uint16_t indexArgumentsPlus1(const TfigureFlatfig& f, int a) { return f.objets[a].premierCode + 1; }
std::uint16_t indexArgumentsPlus2(const TfigureFlatfig& f, int a) { return f.objets[a].premierCode + 2; }
std::uint16_t indexArgumentsPlus3(const TfigureFlatfig& f, int a) { return f.objets[a].premierCode + 3; }

double valeurUniteLongueur(const TfigureFlatfig& f, int a) {
    const int u = f.objets[a].uniteLongueur;
    // Object 0 stands for no unit, and the factor 1 then leaves lengths unchanged.
    return u == 0 ? 1.0 : valeur1(f, u);
}

// A two-point object stores no name that is used here: its name is the parents' names joined, A
// and B giving AB, and follows them when they are renamed. Other objects take the first word of
// their stored text. An invalid number gives an empty name.
void nomObjet(const TfigureFlatfig& f, int a, ChaineCourte<80>& nom) {
    nom.clear();
    if (!objetExiste(f, a)) return;
    const TobjetFlatfig& o = f.objets[a];
    if (estDeuxPoints(o.construction)) {
        ChaineCourte<80> second;
        const int p1 = parent1(f, a), p2 = parent2(f, a);
        // Parents come first in dependency order; anything else is a broken entry.
        if (p1 < a) nomObjet(f, p1, nom);
        if (p2 < a) nomObjet(f, p2, second);
        nom += second.vue();
        return;
    }
    const std::string_view t = tranche(f, o);
    // Without a blank, find gives npos and substr keeps the whole text.
    nom = t.substr(0, t.find(' '));
}

// Returns everything after the first blank, further blanks included: a stored "A bc d" gives "bc
// d". Kinds other than points and displays give an empty text.
void secondMotNomObjet(const TfigureFlatfig& f, int a, ChaineCourte<80>& texte) {
    texte.clear();
    if (!objetExiste(f, a)) return;
    const TobjetFlatfig& o = f.objets[a];
    if (o.genre != TgenreObjet::point && o.genre != TgenreObjet::affichage) return;
    const std::string_view t = tranche(f, o);
    const std::size_t blanc = t.find(' ');
    if (blanc != std::string_view::npos) texte = t.substr(blanc + 1);
}

// Vectors are written vec(u), the form that chercheObjetParNomEcrit also expects for them.
void nomEcritObjet(const TfigureFlatfig& f, int a, ChaineCourte<80>& nom) {
    ChaineCourte<80> simple;
    nomObjet(f, a, simple);
    nom.clear();
    if (objetExiste(f, a) && f.objets[a].genre == TgenreObjet::vecteur) {
        nom = "vec(";
        nom += simple.vue();
        nom += ")";
    } else {
        nom = simple;
    }
}

void nomAvecCrochets(const TfigureFlatfig& f, int a, ChaineCourte<80>& nom) {
    const TnumeroConstruction c = objetExiste(f, a) ? f.objets[a].construction : 0;
    if (!estDeuxPoints(c)) {
        nomEcritObjet(f, a, nom);
        return;
    }
    ChaineCourte<80> simple;
    nomObjet(f, a, simple);
    // The opening sign is round only for a full line and the closing one square only for a
    // segment, giving (AB), [AB] and, for a half-line, [AB).
    nom = c == droiteDeuxPoints ? "(" : "[";
    nom += simple.vue();
    nom += c == segmentDeuxPoints ? "]" : ")";
}

int chercheObjetParNom(const TfigureFlatfig& f, std::string_view nom, TgenreObjet genre) {
    const std::string_view cherche = dixPremiers(nom);
    ChaineCourte<80> n;
    // Runs downwards so that among objects of the same name and kind the highest number is found.
    // An empty request matches an object without a name.
    for (int a = f.nombreObjets; a >= 1; --a) {
        if (f.objets[a].genre != genre) continue;
        nomObjet(f, a, n);
        if (dixPremiers(n.vue()) == cherche) return a;
    }
    return 0;
}

namespace {

// Whether the written name of object a, which has one of its own (it is no
// two-point object), is nom: asked of its first word without writing it out,
// but for a vector's.
bool nomEcritPropreEst(const TfigureFlatfig& f, int a, std::string_view nom, ChaineCourte<80>& ecrit) {
    // Only a vector needs its name built, in the buffer lent by the caller, since vec( ) is not
    // part of the stored text.
    if (f.objets[a].genre == TgenreObjet::vecteur) {
        nomEcritObjet(f, a, ecrit);
        return ecrit.vue() == nom;
    }
    const std::string_view t = tranche(f, f.objets[a]);
    // When there is no blank, find gives npos and the minimum then limits the word to what a
    // ChaineCourte<80> can hold.
    return t.substr(0, std::min(t.find(' '), ChaineCourte<80>::capacite)) == nom;
}

}  // namespace

// Finds an object from its name as written in a text. Bracketed names are matched against
// two-point objects alone, lowest number first. Plain names go first to objects with a name of
// their own, then to two-point objects, both from the highest number down. Returns 0 when nothing
// matches.
int chercheObjetParNomEcrit(const TfigureFlatfig& f, std::string_view nomEcrit) {
    const std::string_view nom = dixPremiers(nomEcrit);
    ChaineCourte<80> n, inverse;
    if (nom.size() >= 3 && (nom.front() == '(' || nom.front() == '[') && (nom.back() == ')' || nom.back() == ']')) {
        const std::string_view interieur = nom.substr(1, nom.size() - 2);
        const char o = nom.front(), c = nom.back();
        for (int a = 1; a <= f.nombreObjets; ++a) {
            const TnumeroConstruction k = f.objets[a].construction;
            if (!estDeuxPoints(k)) continue;
            nomObjet(f, a, n);
            nomInverse(f, a, inverse);
            const bool direct = n.vue() == interieur, renverse = inverse.vue() == interieur;
            // The brackets must agree with the construction. Lines and segments read the same both
            // ways, but a half-line has an origin: [AB) and (BA] name the same one, whereas [BA)
            // does not.
            if ((o == '(' && c == ')' && k == droiteDeuxPoints && (direct || renverse)) ||
                (o == '[' && c == ']' && k == segmentDeuxPoints && (direct || renverse)) ||
                (o == '[' && c == ')' && k == demiDroiteDeuxPoints && direct) ||
                (o == '(' && c == ']' && k == demiDroiteDeuxPoints && renverse))
                return a;
        }
        // A bracketed name never falls through to the plain searches below.
        return 0;
    }
    for (int a = f.nombreObjets; a >= 1; --a) {
        if (estDeuxPoints(f.objets[a].construction)) continue;
        if (nomEcritPropreEst(f, a, nom, n)) return a;
    }
    // Comes second so that an object itself called AB wins over a line through A and B.
    for (int a = f.nombreObjets; a >= 1; --a) {
        const TnumeroConstruction k = f.objets[a].construction;
        if (!estDeuxPoints(k)) continue;
        nomEcritObjet(f, a, n);
        if (n.vue() == nom) return a;
        // Swapping the letters of a half-line would name another one, so only lines and segments
        // are tried reversed.
        if (k != demiDroiteDeuxPoints) {
            nomInverse(f, a, inverse);
            if (inverse.vue() == nom) return a;
        }
    }
    return 0;
}

// With b given, takes the difference of the two objects' first two values; with b = 0, the
// direction of a itself, whose place among the values depends on its kind. For a kind without
// direction dx and dy are left untouched, so the caller should set them beforehand.
void vecteurEntreObjets(const TfigureFlatfig& f, int a, int b, double& dx, double& dy) {
    if (b != 0) {
        dx = valeur1(f, b) - valeur1(f, a);
        dy = valeur2(f, b) - valeur2(f, a);
        return;
    }
    const TobjetFlatfig& o = f.objets[a];
    switch (o.genre) {
        case TgenreObjet::segment:
            // A segment's values 1 to 4 are its two ends, so its direction is a difference rather
            // than a stored pair.
            dx = valeur3(f, a) - valeur1(f, a);
            dy = valeur4(f, a) - valeur2(f, a);
            break;
        case TgenreObjet::droite:
            // These lines carry their direction in values 5 and 6 instead of 3 and 4; a given line
            // does so only when its bit is set in droitesDonneesDirigees. The number test keeps
            // built-in axes on the usual pair whatever their construction.
            if (a > nombreObjetsPredefinis - 1 &&
                (o.construction == constructions::droiteMunieDuRepere ||
                 (o.construction == constructions::droiteDonnee && f.droitesDonneesDirigees.test(static_cast<std::size_t>(a))))) {
                dx = valeur5(f, a);
                dy = valeur6(f, a);
            } else {
                dx = valeur3(f, a);
                dy = valeur4(f, a);
            }
            break;
        case TgenreObjet::demiDroite:
            dx = valeur3(f, a);
            dy = valeur4(f, a);
            break;
        case TgenreObjet::vecteur:
            dx = valeur1(f, a);
            dy = valeur2(f, a);
            break;
        default:
            break;
    }
}

// Takes the ends from two points or, with b = 0, from the four values of a single object such as a
// segment. The kind of a is not checked.
void coordonneesDeuxObjets(const TfigureFlatfig& f, int a, int b, double& xa, double& ya, double& xb, double& yb) {
    xa = valeur1(f, a);
    ya = valeur2(f, a);
    xb = b != 0 ? valeur1(f, b) : valeur3(f, a);
    yb = b != 0 ? valeur2(f, b) : valeur4(f, a);
}

double distanceObjets(const TfigureFlatfig& f, int a, int b) {
    // Zeroed because vecteurEntreObjets may write nothing; the distance is then 0.
    double dx = 0, dy = 0;
    vecteurEntreObjets(f, a, b, dx, dy);
    return std::sqrt(dx * dx + dy * dy);
}

void vecteurUnitaire(const TfigureFlatfig& f, int a, int b, double& dx, double& dy, bool& degenere) {
    vecteurEntreObjets(f, a, b, dx, dy);
    const double longueur = std::sqrt(dx * dx + dy * dy);
    // The negated test also reports a NaN length as degenerate. In that case dx and dy stay
    // undivided, so degenere must be read before they are used as a unit vector.
    degenere = !(longueur >= 1e-10);
    if (!degenere) {
        dx /= longueur;
        dy /= longueur;
    }
}

std::int64_t ecranX(const TfigureFlatfig& f, double x) { return arrondiEntierLong(x * f.echelle + f.origineX); }
// Pixel rows grow downwards, hence the subtraction: with scale 2 and origin row 100, y = 10 falls
// on row 80.
std::int64_t ecranY(const TfigureFlatfig& f, double y) { return arrondiEntierLong(f.origineY - y * f.echelle); }
// The inverse conversions divide by the scale, so they need a figure whose drawing rectangle has
// been set.
double abscisseEcran(const TfigureFlatfig& f, double colonne) { return (colonne - f.origineX) / f.echelle; }
double ordonneeEcran(const TfigureFlatfig& f, double ligne) { return (f.origineY - ligne) / f.echelle; }

void calculeTransformationEcran(TfigureFlatfig& f) {
    // At zoom 1 the smaller side of the drawing spans 200 units, which keeps the figure's
    // proportions when the window is resized.
    f.uniteBase = std::min(f.largeurDessin, f.hauteurDessin) / 200.0;
    f.echelle = f.zoom * f.uniteBase;
    // The offsets are scaled by the base unit and not by the zoom, so the origin stays on the same
    // pixel while zooming.
    f.origineX = f.uniteBase * f.decalageX + f.largeurDessin / 2.0;
    f.origineY = f.uniteBase * f.decalageY + f.hauteurDessin / 2.0;
    // Points at value 7 of the built-in frame, the first of the four slots written below.
    double* fenetre = &f.valeurs[static_cast<std::size_t>(f.objets[objetRepere].premiereValeur) + 6];
    // Before the record has a drawing rectangle (a prototype's private figure,
    // a record not yet sized) there is no visible window: an empty one rather
    // than infinities and NaNs that evaluations would read.
    if (!(f.echelle > 0)) {
        std::fill(fenetre, fenetre + 4, 0.0);
        return;
    }
    // Order is left, right, bottom, top. A 400 by 200 drawing at zoom 1 without offset has scale 1
    // and origin (200, 100), giving -200, 200, -100, 100.
    fenetre[0] = -f.origineX / f.echelle;
    fenetre[1] = (f.largeurDessin - f.origineX) / f.echelle;
    fenetre[2] = (f.origineY - f.hauteurDessin) / f.echelle;
    fenetre[3] = f.origineY / f.echelle;
}

bool sansObjetCategorie7(const TfigureFlatfig& f) {
    // Starts after the built-in objects, whose own frame would otherwise make the answer false
    // every time.
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a)
        if (f.objets[a].genre == TgenreObjet::repere) return false;
    return true;
}

bool aucuneUniteLongueurAccessible(const TfigureFlatfig& f) {
    // The built-in unit is passed over; a user unit counts only when its access is not forbidden.
    for (int a = nombreObjetsPredefinis + 1; a <= f.nombreObjets; ++a)
        if (f.objets[a].genre == TgenreObjet::uniteLongueur && !etatContient(f.objets[a], etatAccesInterdit))
            return false;
    return true;
}

std::size_t longueurNoms(const TfigureFlatfig& f) { return f.texteNoms.size(); }
std::size_t longueurTexteFigure(const TfigureFlatfig& f) { return f.texteCodes.size(); }

// Collects what a reads directly: its length unit, its parents and the objects its compiled
// formulas load. Dependencies of those objects are not followed, so a caller that wants the whole
// chain must walk it.
void ensembleDependances(const TfigureFlatfig& f, int a, TensembleObjets& ensemble) {
    ensemble.reset();
    const TobjetFlatfig& o = f.objets[a];
    if (o.uniteLongueur != 0) ensemble.set(o.uniteLongueur);
    for (int j = 1; j <= o.nombreParents; ++j) ensemble.set(parentN(f, a, j));
    // A free object's last formula may read the object itself: no dependency.
    const bool libre = objetLibre(o);
    for (int k = 0; k < o.nombreCodes; ++k) {
        const std::size_t d = static_cast<std::size_t>(o.premierCode) + k;
        // Directory entry 0 is unused, and since d only grows, nothing further can be valid once
        // it passes the end.
        if (d == 0 || d >= f.repertoireCodes.size()) break;
        const TentreeCode& e = f.repertoireCodes[d];
        if (e.longueurProgramme == 0) continue;
        const std::size_t debut = e.debutProgramme;
        // The program must lie wholly inside the byte pool, or the subspan below would reach
        // beyond it.
        if (debut == 0 || debut + e.longueurProgramme > f.octetsCode.size()) continue;
        const bool derniere = k == o.nombreCodes - 1;
        for (const std::uint8_t objet : objetsLus(std::span(f.octetsCode).subspan(debut, e.longueurProgramme))) {
            // Only the last formula gets this exemption; a self-reference in any other formula
            // stays in the set.
            if (libre && derniere && objet == a) continue;
            ensemble.set(objet);
        }
    }
    // Drops the zeros that parentN returned for places outside the pool, as 0 is never an object.
    ensemble.reset(0);
}

void listeDependances(const TfigureFlatfig& f, int a, int& nombre, std::array<std::uint8_t, 256>& liste) {
    TensembleObjets ensemble;
    ensembleDependances(f, a, ensemble);
    nombre = 0;
    // Lists in ascending order only objects below a, which leaves out a itself. Entries of liste
    // from nombre on keep their former content.
    for (int b = 1; b < a && b < 256; ++b)
        if (ensemble.test(static_cast<std::size_t>(b))) liste[nombre++] = static_cast<std::uint8_t>(b);
}

// The selection test of the request that asks for an object with antecedents.
// It accepts every object: a free object at once, any other because the set it
// compares with the empty set always holds object 8 (time).
bool testeDependances(const TfigureFlatfig&, int) { return true; }

// A figure placed in a host window answers with its form window, a standalone one with its drawing
// window.
HWND fenetreFigure(const TfigureFlatfig& f) { return f.fenetre.fenetreHote != nullptr ? f.fenetre.fenetreFiche : f.fenetre.fenetreDessin; }
bool figureAutonome(const TfigureFlatfig& f) { return f.fenetre.fenetreHote == nullptr; }

void demandeActionFenetre(TfigureFlatfig& f, TactionFenetreFigure action) {
    f.fenetre.etat.actionsDemandees.push_back(action);
}

void demandeRedessinEnsemble(TfigureFlatfig& f, TactionFenetreFigure action, const TensembleObjets& ensemble) {
    if (ensemble.none()) return;
    TetatFenetreFigure& etat = f.fenetre.etat;
    TensembleObjets& cible =
        action == TactionFenetreFigure::redessineDependants ? etat.objetsRecalcules : etat.objetsARedessiner;
    // One pending action per set: the sets asked meanwhile join it.
    if (cible.none()) demandeActionFenetre(f, action);
    // Joined after the test: done earlier, the set would never be empty and no action would be
    // queued.
    cible |= ensemble;
}

void marqueObjetsTraces(TfigureFlatfig& f) {
    for (int a = 1; a <= f.nombreObjets; ++a)
        if (f.selectionTrace.test(static_cast<std::size_t>(a))) f.objets[static_cast<std::size_t>(a)].style.motStyle |= styleTrace;
}

// The test against 0 matters because a record that has not been numbered also holds 0 and would
// otherwise seem to be in creation.
bool enCreation(const TfigureFlatfig& f) { return figureEnCreation != 0 && f.numeroFigure == figureEnCreation; }

// Sends the change notice to the host, then on request a second one. Invalid numbers, figures
// without a host, the figure being created and a missing user interface all end it silently.
void previentHote(std::int32_t numero, bool secondAvis) {
    if (!numeroFigureValide(numero)) return;
    const TfigureFlatfig& f = *tableDesFigures[static_cast<std::size_t>(numero)];
    const HWND hote = f.fenetre.fenetreHote;
    if (hote == nullptr || enCreation(f)) return;
    InterfaceUtilisateur* ui = interfaceUtilisateur();
    if (ui == nullptr) return;
    // Must be set up before the first message, while the figure is known to exist; f itself may no
    // longer be valid afterwards.
    const FigureSuivie suivie(f);
    ui->envoieMessage(hote, WM_KEYUP, avisFigureModifiee, 0);
    // The host may have destroyed the figure on the first notice (and put
    // another in its slot): the second is for the same figure, still there.
    if (secondAvis && !suivie.perdue()) ui->envoieMessage(hote, WM_KEYUP, avisSecondAvis, 0);
}

void demarreFXtype() {
    figureEnCreation = 0;
    // Empties every slot of the table, destroying the figures it owns, so no reference to a figure
    // may be kept across this call.
    for (auto& figure : tableDesFigures) figure.reset();
}

}  // namespace flatfig
