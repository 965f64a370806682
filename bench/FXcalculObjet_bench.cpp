// Time of the recompute after a drag step: a 250-object figure whose points
// and lines are built from one another in a chain (each step a line through
// the last two points, its perpendicular, the next point by a turn of 60
// degrees given by three points, and a projection), so moving the first free
// point recomputes nearly every object. Not a test: prints nanoseconds per
// recomputed object.
#include <chrono>
#include <cstdio>

#include "test/support/FigureEvaluee.h"

using namespace flatfig;
using namespace commun;

int main() {
    tests::FigureEvaluee t;
    const int a = t.point(0, 0);
    int p = a, q = t.point(1, 0);
    // The angle of the turns: (1,0) to (cos 60°, sin 60°) about the origin.
    const int sommet = t.point(0, 0), cote1 = t.point(1, 0), cote2 = t.point(0.5, 0.8660254037844386);
    while (t.f->nombreObjets + 4 <= 249) {
        const int ligne = t.objet(30, {p, q});
        const int perpendiculaire = t.objet(142, {ligne, 0, q});
        const int r = t.objet(138, {p, q, sommet, cote1, cote2});
        t.objet(136, {r, perpendiculaire, 0});
        p = q;
        q = r;
    }
    t.objet(15, {p, q});
    t.calculeTout();
    int indefinis = 0;
    for (int n = nombreObjetsPredefinis + 1; n <= t.f->nombreObjets; ++n) indefinis += t.indefini(n);

    constexpr int pas = 20000;
    TensembleObjets recalcules;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < pas; ++i) {
        t.place(a, {1e-3 * (i % 100), 0});
        recalculeDependants(*t.f, a, recalcules);
    }
    const auto fin = std::chrono::steady_clock::now();
    const double ns = std::chrono::duration<double, std::nano>(fin - debut).count();
    const std::size_t parPas = recalcules.count();
    std::printf("figure of %d objects (%d undefined), %zu recomputed per step\n", static_cast<int>(t.f->nombreObjets),
                indefinis, parPas);
    std::printf("%.0f ns per step, %.1f ns per recomputed object\n", ns / pas, ns / pas / static_cast<double>(parPas));
    return 0;
}
