// Time of the space convex hull: 160 random points in a cube (a seeded set of
// clouds; the few whose hull needs more than 80 faces are refused and timed
// apart) and the 80 points of a prism over a regular 40-gon; and of the
// section of that prism by an oblique plane, computed as a figure's object
// (gathering and hull). Not a test: prints microseconds per hull or section.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include "volfig/modele/VXenveloppe.h"
#include "volfig/modele/VXpolyedres.h"

using volfig::TsolidePolyedre;
using volfig::Tvecteur;

namespace {

void remplit(TsolidePolyedre& s, const std::vector<Tvecteur>& points) {
    s.polygone = 0;
    s.sommetsImposes = 0;
    s.nombreSommets = static_cast<std::uint8_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) s.sommets[k + 1] = points[k];
}

// Microseconds per hull of the points, over `nombre` runs; the error of the last.
double microsecondes(TsolidePolyedre& s, const std::vector<Tvecteur>& points, int nombre,
                     commun::TnumeroPhrase& erreur) {
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < nombre; ++i) {
        remplit(s, points);
        std::uint8_t indefini = 0;
        erreur = 0;
        volfig::enveloppeConvexe(s, indefini, erreur);
    }
    const auto duree = std::chrono::steady_clock::now() - debut;
    return std::chrono::duration<double, std::micro>(duree).count() / nombre;
}

}  // namespace

int main() {
    auto s = std::make_unique<TsolidePolyedre>();
    std::mt19937 gen(160);
    std::uniform_real_distribution<double> u(-10, 10);
    double totalAcceptes = 0, totalRefuses = 0;
    int acceptes = 0, refuses = 0;
    for (int nuage = 0; nuage < 50; ++nuage) {
        std::vector<Tvecteur> points;
        for (int i = 0; i < 160; ++i) points.push_back({u(gen), u(gen), u(gen)});
        commun::TnumeroPhrase erreur = 0;
        const double t = microsecondes(*s, points, 20, erreur);
        if (erreur == 0) {
            totalAcceptes += t;
            ++acceptes;
        } else {
            totalRefuses += t;
            ++refuses;
        }
    }
    if (acceptes > 0)
        std::printf("hull of 160 random points: %.1f us (%d clouds, %d vertices in the last)\n",
                    totalAcceptes / acceptes, acceptes, s->nombreSommets);
    if (refuses > 0)
        std::printf("refused clouds (over 80 faces or 160 edges): %.1f us (%d clouds)\n", totalRefuses / refuses,
                    refuses);

    std::vector<Tvecteur> prisme;
    const double pi = std::numbers::pi;
    prisme.push_back({5, 0, 3});
    for (int i = 0; i < 40; ++i) prisme.push_back({5 * std::cos(2 * pi * i / 40), -5 * std::sin(2 * pi * i / 40), 0});
    for (int i = 39; i >= 1; --i) prisme.push_back({5 * std::cos(2 * pi * i / 40), -5 * std::sin(2 * pi * i / 40), 3});
    commun::TnumeroPhrase erreur = 0;
    const double t = microsecondes(*s, prisme, 200, erreur);
    std::printf("hull of a 40-gon prism (80 points): %.1f us (error %d, %d faces)\n", t, erreur, s->nombreFaces);

    // The prism as a figure's object, and its section by an oblique plane.
    auto f = std::make_unique<volfig::TfigureVolfig>();
    volfig::placeObjetsDeBase(*f);
    volfig::creeTableSolides(*f);
    auto ajoute = [&](commun::TgenreObjet genre, volfig::TnumeroConstruction c, std::vector<double> valeurs,
                      std::vector<std::uint8_t> parents) {
        commun::TnumeroPhrase e = 0;
        const std::uint8_t o = volfig::ajouteObjet(*f, {genre, c, "", std::move(valeurs), std::move(parents)}, e);
        f->objets[o].emplacementAnnexe = static_cast<std::uint8_t>(volfig::creeSolidePourObjet(*f, genre));
        return o;
    };
    auto point = [&](double x, double y, double z) { return ajoute(commun::TgenreObjet::point, 1, {x, y, z}, {}); };
    volfig::TargumentsSolide arguments;
    const auto prismeO = ajoute(commun::TgenreObjet::polyedreConvexe, volfig::constructionSolide::prismeRegulier,
                                {1, 40, 3}, {point(0, 0, 0), point(0, 0, 1), point(5, 0, 0)});
    volfig::calculeSolide(*f, prismeO, arguments);
    const auto section = ajoute(commun::TgenreObjet::polygoneConvexe, volfig::constructionSolide::section, {},
                                {prismeO, point(0, 0, 1.5), point(1, 0, 1.6), point(0, 1, 1.4)});
    constexpr int nombre = 2000;
    const auto debut = std::chrono::steady_clock::now();
    for (int i = 0; i < nombre; ++i) volfig::calculeSolide(*f, section, arguments);
    const auto duree = std::chrono::steady_clock::now() - debut;
    const auto* polygone = volfig::polyedreDePlace(*f, f->objets[section].emplacementAnnexe);
    std::printf("section of the 40-gon prism: %.1f us (error %d, %d sides)\n",
                std::chrono::duration<double, std::micro>(duree).count() / nombre, f->objets[section].phraseErreur,
                polygone->faces[1].nombreSommets);
    volfig::libereTableSolides(*f);
    return 0;
}
