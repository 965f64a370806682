/*
 * Recomputes groups of objects after a change and moves the parameters of free objects to and from
 * a numbered list. A set is first widened by ajouteDependants, then recomputed in increasing
 * object number, and free points stuck to a moved point are pulled along last. Reading and writing
 * parameters share one walk, so a value read at a place is written back to the same slot as long
 * as the set and figure are the same.
 */
#include "flatfig/modele/FXensembles.h"

#include <algorithm>

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXdetruitObjets.h"

namespace flatfig {

namespace {

TobjetFlatfig& objet(TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
const TobjetFlatfig& objet(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }

// Increasing numbers matter: an object comes after those it depends on, so its parents are already
// up to date when it is computed.
void recalculeMembres(TfigureFlatfig& f, const TensembleObjets& e) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (dansEnsemble(e, a)) calculeObjet(f, a);
}

// Constructions sampled over the visible window.
constexpr std::array<TnumeroConstruction, 9> constructionsSelonFenetre = {23, 37, 55, 131, 154, 155, 156, 175, 177};

// The value slots (0-based from the first value) that a free object's
// parameters occupy, by construction; none for any other object.
struct TplacesParametres {
    int premier = 0;
    int nombre = 0;
};

TplacesParametres placesDe(const TobjetFlatfig& o) {
    switch (o.construction) {
        case 1: case 3: case 4: case 5: case 6: case 7:
            return {2, 1};
        case 2: case 133:
            return {2, 2};
        case 44: case 45:
            return {3, 1};
        case 74: case 75:
            return {0, 1};
        case 132:
            return {0, 2};
        default:
            return {};
    }
}

// Walks the set's objects with their places in the list; stops after the
// object that takes the list past place 39 and answers false then.
template <class F, class Action>
bool parcourtParametres(F& f, const TensembleObjets& e, Action action) {
    // k is the next free place. An object is handled whole before the test: a two-parameter object
    // met at k = 39 fills places 39 and 40, which the list's 41 slots can hold, and the walk then
    // stops. Filling place 39 exactly also answers false, even for the last object.
    int k = 1;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        if (!dansEnsemble(e, a)) continue;
        const TplacesParametres p = placesDe(objet(f, a));
        for (int j = 0; j < p.nombre; ++j, ++k) action(f.valeurs[objet(f, a).premiereValeur + p.premier + j], k);
        if (k > dernierePlaceParametres) return false;
    }
    return true;
}

}  // namespace

void colleAuxPoints(TfigureFlatfig& f, TensembleObjets& e, int exclu) {
    for (int s = premierObjetUtilisateur; s <= f.nombreObjets; ++s) {
        if (s == exclu) continue;
        const TobjetFlatfig& o = objet(f, s);
        const int g = o.objetAttache;
        if (o.construction != constructions::pointLibre || g == 0 || !dansEnsemble(e, g) || objet(f, g).indefini ||
            pointsConfondus(f, s, g))
            continue;
        double* xy = &f.valeurs[o.premiereValeur];
        const double x = xy[0], y = xy[1];
        TensembleObjets d;
        // d gathers the point and its dependants, so the same objects can be recomputed for the
        // trial move and again if it is undone.
        d.set(static_cast<std::size_t>(s));
        ajouteDependants(f, d);
        xy[0] = valeur1(f, g);
        xy[1] = valeur2(f, g);
        recalculeMembres(f, d);
        // Tested again after the recompute because g may itself depend on s and have moved away or
        // become undefined.
        if (!objet(f, g).indefini && pointsConfondus(f, s, g)) {
            // Points further on in the loop that are stuck to a member of d now see it in the set
            // and are tried in turn.
            e |= d;
        } else {
            xy[0] = x;
            xy[1] = y;
            recalculeMembres(f, d);
        }
    }
}


bool dansEnsemble(const TensembleObjets& e, int a) {
    // The range is tested first, so a negative or too large number is simply not a member.
    return a >= 0 && a < static_cast<int>(e.size()) && e.test(static_cast<std::size_t>(a));
}

bool suitLaFenetre(const TobjetFlatfig& o) {
    return std::find(constructionsSelonFenetre.begin(), constructionsSelonFenetre.end(), o.construction) !=
           constructionsSelonFenetre.end();
}

TensembleObjets recalculeEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    TensembleObjets e = ensemble;
    ajouteDependants(f, e);
    if (dansEnsemble(e, objetRepere))
        for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
            if (suitLaFenetre(objet(f, a))) e.reset(static_cast<std::size_t>(a));
    recalculeMembres(f, e);
    // Comes after the recompute, since sticking compares points with the new coordinates of the
    // set's members.
    colleAuxPoints(f, e);
    return e;
}

void recalculeAvecDependants(TfigureFlatfig& f, const TensembleObjets& ensemble) {
    TensembleObjets e = ensemble;
    ajouteDependants(f, e);
    recalculeMembres(f, e);
}

bool ecritParametresEnsemble(TfigureFlatfig& f, const TensembleObjets& ensemble, const TlisteParametres& liste) {
    return parcourtParametres(f, ensemble, [&](double& v, int k) { v = liste[static_cast<std::size_t>(k)]; });
}

void valeursEnsemble(const TfigureFlatfig& f, const TensembleObjets& ensemble, TlisteParametres& liste,
                     std::uint8_t& nombre) {
    int lus = 0;
    const bool complete = parcourtParametres(f, ensemble, [&](const double& v, int k) {
        liste[static_cast<std::size_t>(k)] = v;
        lus = k;
    });
    nombre = static_cast<std::uint8_t>(complete ? lus : dernierePlaceParametres);
}

}  // namespace flatfig
