// The computation rows of the transformations, numbers, measures, frames, planes, spheres, solids, functions, sequences and command objects of a space figure.
#include "volfig/modele/VXcalculAutres.h"

#include "volfig/modele/VXcalculNombres.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculPlans.h"
#include "volfig/modele/VXcalculTransformations.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXpatrons.h"
#include "volfig/modele/VXpolyedres.h"
#include "volfig/modele/VXsolidesRonds.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using u8 = std::uint8_t;

// Lower bound on a sphere's radius as its formula gives it, tested before the conversion by the
// unit; the bound itself is accepted.
constexpr double rayonMin = 1e-10;
// Much larger than the radius bound: 1e-8 passes as a sphere's radius but is refused as the height
// of a prism or pyramid.
constexpr double hauteurMin = 1e-6;

// A polyhedron or polygon; an imposed vertex it refuses names the culprit
// in the message's texts.
void calculePolyedre(TfigureVolfig& f, u8 n) {
    TargumentsSolide arguments;
    calculeSolide(f, n, arguments);
    // The message texts are shared globals, so they change only for an undefined object with a
    // named culprit; after a success, or a failure that names none, they keep what they held.
    if (f.objets[n].indefini != 0 && !arguments.premier.empty()) {
        argumentMessage1 = arguments.premier;
        argumentMessage2 = arguments.second;
    }
}

// Formula 1 goes into value 5 as given, the centre is copied from parent 1 into values 1 to 3, and
// value 4 gets the converted radius: a radius of 2 with a unit of 1.5 leaves 2 in value 5 and 3 in
// value 4.
void calculeSphereCentreRayon(TfigureVolfig& f, u8 n) {
    double rayon = 0;
    if (!formuleEnValeur(f, n, 1, 5, rayon)) return;
    // Written as a negated >= so that a NaN radius, for which the comparison is false, is refused
    // too.
    if (!(rayon >= rayonMin)) return rendIndefini(f, n, erreurSolideRond::rayonNonPositif);
    ecritVecteur(f, n, 1, vecteurValeurs(f, parent1(f, n), 1));
    ecritValeur(f, n, 4, rayon * valeurUnite(f, n));
    calculeSphere(f, n);
}

void calculeObjetPatron(TfigureVolfig& f, u8 n) {
    double ouverture = 0;
    if (!formuleEnValeur(f, n, 1, 1, ouverture)) return;
    // Both ends are accepted, so 0 and 1 pass while 1.2 or a NaN marks the object undefined before
    // calculatePatron is reached.
    if (!(ouverture >= 0 && ouverture <= 1)) return rendIndefini(f, n, erreurPatron::horsLimites);
    calculePatron(f, n);
}

// Radius (value 1), and for a frustum the second radius (value 2).
void calculeObjetRond(TfigureVolfig& f, u8 n) {
    // A scratch variable that both formulas overwrite; calculeSolideRond receives just the figure
    // and the object, so the numbers reach it through values 1 and 2.
    double r = 0;
    if (!formuleEnValeur(f, n, 1, 1, r)) return;
    // The construction test comes first, so formula 2 is not run for the other round solids that
    // share this row.
    if (f.objets[n].construction == constructionSolideRond::troncCone && !formuleEnValeur(f, n, 2, 2, r)) return;
    calculeSolideRond(f, n);
}

// Height (value 1) and side count (value 2); the height in space units as value 3.
void calculePrismeOuPyramide(TfigureVolfig& f, u8 n) {
    double hauteur = 0, cotes = 0;
    if (!formuleEnValeur(f, n, 1, 1, hauteur) || !formuleEnValeur(f, n, 2, 2, cotes)) return;
    if (!(hauteur >= hauteurMin)) return rendIndefini(f, n, erreurSolideRond::hauteurNonPositive);
    // Stored before the polyhedron is computed, with value 1 left as the formula gave it: a height
    // of 2 with a unit of 1.5 gives 3 here.
    ecritValeur(f, n, 3, hauteur * valeurUnite(f, n));
    calculePolyedre(f, n);
}

// A routine of another unit called through a function of this one: the
// table's check that no row is empty is then a constant expression for
// every compiler, which it is not for the address of a function defined
// elsewhere under the undefined-behaviour sanitizer of g++.
template <RoutineCalcul routine>
constexpr RoutineCalcul ici = [](TfigureVolfig& f, u8 n) { routine(f, n); };

// A new row goes at its number's place, as a misplaced or repeated number stops the build at the
// assertion below. Routines defined above are named directly, those of other units through ici.
constexpr TcalculConstruction lignes[] = {
    {22, ici<calculeRepetition>},
    {38, ici<calculeTranslationVecteur>},
    {39, ici<calculeSymetrieDroite>},
    {40, ici<calculeSymetrieCentrale>},
    {41, ici<calculeHomothetieRapport>},
    {42, ici<calculeHomothetiePoints>},
    {43, ici<calculeComposition>},
    {44, ici<calculeEntierLibre>},
    {45, ici<calculeReelLibre>},
    {46, ici<calculeMesureObjet>},
    {47, ici<calculeMesureObjet>},
    {48, ici<calculeMesureObjet>},
    {49, ici<calculeMesureObjet>},
    {50, ici<calculeMesureObjet>},
    {51, ici<calculeMesureObjet>},
    {52, ici<calculeMesureObjet>},
    {53, ici<calculeNombre>},
    {54, ici<calculeFonction>},
    {55, ici<calculeRepere>},
    {56, ici<calculeUniteVecteur>},
    {57, ici<calculeVecteur>},
    {58, ici<calculeVecteurDansRepere>},
    {59, ici<calculeAffichage>},
    {60, ici<calculeAffichage>},
    {101, ici<calculeSuite>},
    {102, ici<calculeSuite>},
    {103, ici<calculeSuite>},
    {104, ici<calculeTranslationPoints>},
    {113, ici<calculeAffichage>},
    {127, ici<calculeTableau>},
    {129, ici<calculePremierTermeNul>},
    {143, ici<calculePlanMediateur>},
    {145, ici<calculeRotationAbsolue>},
    {150, calculePolyedre},
    {154, ici<calculeVueDeFace>},
    {157, ici<calculePlanParallele>},
    {158, ici<calculePlanPerpendiculaire>},
    {159, ici<calculeRotationAxeAngle>},
    {160, ici<calculeRotationAxePoints>},
    {163, ici<calculeMesureObjet>},
    {164, ici<calculeMesureObjet>},
    {165, ici<calculeMesureObjet>},
    {166, ici<calculePlanRepere>},
    {167, ici<calculeMesureObjet>},
    {168, ici<calculeMesureObjet>},
    {169, ici<calculeRotationRelative>},
    {170, ici<calculeAffichage>},
    {172, calculeSphereCentreRayon},
    {174, calculePolyedre},
    {175, calculeObjetPatron},
    {176, calculePolyedre},
    {181, calculePolyedre},
    {185, ici<calculeMesureObjet>},
    {186, ici<calculeMesureObjet>},
    {187, ici<calculeSymetriePlan>},
    {188, calculeObjetRond},
    {190, ici<calculePlanDeuxDirections>},
    {191, ici<calculePlanParallele>},
    {196, ici<calculeProjectionOblique>},
    {197, calculeObjetRond},
    {201, calculeObjetRond},
    {204, ici<calculePlanPointDroite>},
    {205, ici<calculePlanDeuxDroites>},
    {207, ici<calculeCalotte>},
    {208, ici<calculeMesureObjet>},
    {211, calculePrismeOuPyramide},
    {212, calculePrismeOuPyramide},
    {213, calculePolyedre},
    {214, ici<calculePlanEquation>},
    {216, ici<calculeFonction>},
    {217, ici<calculeFonction>},
};
static_assert(tableTriee(lignes), "one row per construction, in increasing order");

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const TcalculConstruction> calculsAutresObjets() { return lignes; }

// Success is read from the object's undefined mark and not from x, which is assigned even on
// failure and must not be used then.
bool formuleEnValeur(TfigureVolfig& f, u8 n, int k, int v, double& x) {
    x = valeurFormuleObjet(f, n, k, v);
    return f.objets[n].indefini == 0;
}

bool formuleEnVecteur(TfigureVolfig& f, u8 n, int k, int v, Tvecteur& w) {
    valeurFormuleObjet(f, n, k, v);
    // The components are read back from the object's values, so after a failed formula w holds
    // what those values were before.
    w = vecteurValeurs(f, n, v);
    return f.objets[n].indefini == 0;
}

// On false the object already carries its phrase, so callers just return. The phrase is a
// parameter so that a row can give its own, as the half-line row does with 417.
bool droiteArgument(TfigureVolfig& f, u8 n, int k, Tdroite& d, TnumeroPhrase echec) {
    if (droiteDeParents(f, parent(f, n, k), parent(f, n, k + 1), d)) return true;
    rendIndefini(f, n, echec);
    return false;
}

// Reads three consecutive parents from k: the intersection of two planes calls it with k = 1 and k
// = 4, for parents 1 to 3 and 4 to 6.
bool planArgument(TfigureVolfig& f, u8 n, int k, Tplan& p) {
    std::uint8_t aligne = 0;
    equationDuPlan(f, parent(f, n, k), parent(f, n, k + 1), parent(f, n, k + 2), p, aligne);
    if (aligne == 0) return true;
    rendIndefini(f, n, phraseFormule::planNonValide);
    return false;
}

}  // namespace volfig
