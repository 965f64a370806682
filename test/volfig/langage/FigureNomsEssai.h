#pragma once
// A small space figure for the readers of names and arguments: points A, B,
// C on the x axis (aligned), D off it, E at A's place, a circle c, a free
// real m (member k; the vector k is built in) and a real x given, a plane P given by an equation, a line d
// built as a parallel, a segment [AB] and a named segment s, a protected real
// p, a real q with access forbidden, a command K on key Z, a named ray r
// and a line L given directly (construction 242). French current.
#include <memory>

#include "test/volfig/langage/LangueEssai.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"

namespace tests {

class FigureNomsVX : public LangueFrancaiseVX {
protected:
    using G = commun::TgenreObjet;
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::TfigureVolfig& g = *f;
        A = ajoute(g, G::point, 132, "A", {0, 0, 0});
        B = ajoute(g, G::point, 132, "B", {1, 0, 0});
        C = ajoute(g, G::point, 132, "C", {2, 0, 0});
        D = ajoute(g, G::point, 132, "D", {0, 1, 0});
        E = ajoute(g, G::point, 132, "E", {0, 0, 0});
        c = ajoute(g, G::cercle, 0, "c", {});
        k = ajoute(g, G::reel, 74, "m", {2});
        x = ajoute(g, G::reel, 0, "x", {3});
        P = ajoute(g, G::plan, 250, "P", {0, 0, 1, 0});
        d = ajoute(g, G::droite, 141, "d", {0, 0, 0, 1, 0, 0});
        AB = ajoute(g, G::segment, volfig::construction::segmentDeuxPoints, "", {0, 0, 0, 1, 0, 0}, {A, B});
        s = ajoute(g, G::segment, 0, "s", {0, 0, 0, 0, 1, 0});
        p = ajoute(g, G::reel, 0, "p", {1});
        volfig::fixeBitsEtat(g.objets[p], 1u << 1, true);
        q = ajoute(g, G::reel, 0, "q", {1});
        volfig::fixeBitsEtat(g.objets[q], 1u << 2, true);
        K = ajoute(g, G::commande, 0, "K", {});
        volfig::fixeToucheObjet(g.objets[K], 'Z');
        r = ajoute(g, G::demiDroite, 0, "r", {0, 0, 0, 0, 0, 1});
        L = ajoute(g, G::droite, volfig::construction::droiteDirectionAlternee, "L", {0, 0, 0, 1, 1, 0});
    }
    std::unique_ptr<volfig::TfigureVolfig> f = figureVideVolfig();
    std::uint8_t A{}, B{}, C{}, D{}, E{}, c{}, k{}, x{}, P{}, d{}, AB{}, s{}, p{}, q{}, K{}, r{}, L{};
};

}  // namespace tests
