#pragma once
// Space geometry for the tests of the construction formulas: lengths and
// unit vectors over the engine's vector arithmetic, seeded random
// vectors, and a figure whose supports (lines, circles, arcs, spheres,
// planes, frames) are objects with the value layouts of the record.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace tests {

using commun::TgenreObjet;
using volfig::Tvecteur;

using volfig::produitScalaire;
using volfig::produitVectoriel;

inline double longueur(const Tvecteur& a) { return std::sqrt(produitScalaire(a, a)); }
inline Tvecteur unitaire(const Tvecteur& a) { return (1 / longueur(a)) * a; }

#define EXPECT_VECTEUR_NEAR(a, b, precision)         \
    do {                                             \
        const ::volfig::Tvecteur va_ = (a);          \
        const ::volfig::Tvecteur vb_ = (b);          \
        EXPECT_NEAR(va_.x, vb_.x, precision);        \
        EXPECT_NEAR(va_.y, vb_.y, precision);        \
        EXPECT_NEAR(va_.z, vb_.z, precision);        \
    } while (0)

struct Hasard {
    std::mt19937 generateur;
    explicit Hasard(unsigned graine) : generateur(graine) {}
    double entre(double a, double b) { return std::uniform_real_distribution<double>(a, b)(generateur); }
    Tvecteur vecteur(double r) { return {entre(-r, r), entre(-r, r), entre(-r, r)}; }
    Tvecteur unitaire() {
        for (;;) {
            const Tvecteur v = vecteur(1);
            const double l = longueur(v);
            if (l > 0.2 && l < 1) return (1 / l) * v;
        }
    }
    // A unit vector across the unit n.
    Tvecteur travers(const Tvecteur& n) { return tests::unitaire(produitVectoriel(n, unitaire())); }
};

// The empty figure and objects with the record's value layouts. Values can
// be changed in place (the loops of the property tests reuse the objects).
struct FigureGeometrie {
    std::unique_ptr<volfig::TfigureVolfig> f = figureVideVolfig();

    std::uint8_t point(const Tvecteur& p, const char* nom = "P") { return ajoutePoint(*f, nom, p.x, p.y, p.z); }
    // Origin, unit direction.
    std::uint8_t droite(const Tvecteur& a, const Tvecteur& u) {
        const Tvecteur d = unitaire(u);
        return ajoute(*f, TgenreObjet::droite, 144, "d", {a.x, a.y, a.z, d.x, d.y, d.z});
    }
    // Centre, unit normal, radius, a point of it.
    std::uint8_t cercle(const Tvecteur& c, const Tvecteur& n, double r) {
        const std::uint8_t o = ajoute(*f, TgenreObjet::cercle, 146, "c", std::vector<double>(10, 0.0));
        fixeCercle(o, c, n, r);
        return o;
    }
    void fixeCercle(std::uint8_t o, const Tvecteur& c, const Tvecteur& n, double r) {
        const Tvecteur nu = unitaire(n);
        const Tvecteur p = c + r * volfig::vecteurOrthogonal(nu);
        ecrit(o, 1, c);
        ecrit(o, 4, nu);
        volfig::ecritValeur(*f, o, 7, r);
        ecrit(o, 8, p);
    }
    std::uint8_t sphere(const Tvecteur& c, double r) {
        return ajoute(*f, TgenreObjet::sphere, 172, "s", {c.x, c.y, c.z, r, r});
    }
    // Normal (unit), d, first and second directions, a point.
    std::uint8_t plan(const Tvecteur& n, const Tvecteur& point, volfig::TnumeroConstruction c = 157) {
        const Tvecteur nu = unitaire(n);
        Tvecteur e1, e2;
        volfig::completeBase(nu, e1, e2);
        return ajoute(*f, TgenreObjet::plan, c, "p",
                      {nu.x, nu.y, nu.z, -produitScalaire(nu, point), e1.x, e1.y, e1.z, e2.x, e2.y, e2.z, point.x,
                       point.y, point.z});
    }
    std::uint8_t repere(const Tvecteur& o, const Tvecteur& i, const Tvecteur& j, const Tvecteur& k) {
        return ajoute(*f, TgenreObjet::repere, 55, "R", {o.x, o.y, o.z, i.x, i.y, i.z, j.x, j.y, j.z, k.x, k.y, k.z});
    }
    // An object computed from its parents, with room for its values.
    std::uint8_t calcule(TgenreObjet genre, volfig::TnumeroConstruction c, int valeurs,
                         std::vector<std::uint8_t> parents) {
        return ajoute(*f, genre, c, "x", std::vector<double>(static_cast<std::size_t>(valeurs), 0.0),
                      std::move(parents));
    }
    void fixeParent(std::uint8_t o, int k, std::uint8_t p) {
        f->parents[static_cast<std::size_t>(f->objets[o].debutParents + k - 1)] = p;
    }
    void ecrit(std::uint8_t o, int k, const Tvecteur& v) { volfig::ecritVecteur(*f, o, k, v); }
    Tvecteur lit(std::uint8_t o, int k = 1) const { return volfig::vecteurValeurs(*f, o, k); }
    double v(std::uint8_t o, int k) const { return volfig::valeur(*f, o, k); }
    // Runs a computation from a clean state; answers the error phrase, 0 when defined.
    template <typename Calcul>
    commun::TnumeroPhrase lance(std::uint8_t o, Calcul calcul) {
        f->objets[o].indefini = 0;
        f->objets[o].phraseErreur = 0;
        calcul(*f, o);
        if (f->objets[o].indefini == 0) return 0;
        return f->objets[o].phraseErreur != 0 ? f->objets[o].phraseErreur : 1;
    }
    void second(std::uint8_t o, bool oui) { volfig::fixeBitsEtat(f->objets[o], 1u << 4, oui); }
};

}  // namespace tests
