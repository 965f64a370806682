// Screen records built from hand-made objects on a 400 x 400 drawing (zoom
// 20: 40 pixels per unit, origin at (200, 200)): what is recorded, where,
// what is left out, and the bounds of every list.
#include "flatfig/ecran/FXdessinsObjets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "flatfig/formule/desText.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXempreintes.h"
#include "test/support/EstampeurEnregistreur.h"
#include "test/support/FigureEvaluee.h"

namespace flatfig {
namespace {

class Dessins : public ::testing::Test {
protected:
    Dessins() {
        calculeTransformationEcran(*t.f);
        nouveauBlocDessin(t.f->fenetre.blocDessin);
        appliqueTailleEtType(0, 0);
    }
    ~Dessins() override { libereBlocDessin(t.f->fenetre.blocDessin); }

    TfigureFlatfig& f() { return *t.f; }
    // Gives object a the name (and text, after a blank) given.
    void nomme(int a, const std::string& nom) {
        TobjetFlatfig& o = f().objets[static_cast<std::size_t>(a)];
        o.positionNom = static_cast<std::uint16_t>(f().texteNoms.size() + 1);
        o.longueurNom = static_cast<std::uint8_t>(nom.size());
        f().texteNoms += nom;
    }
    TdessinObjet* dessin(int a) {
        construitDessinObjet(f(), a, estampeur);
        return f().fenetre.blocDessin->dessins[static_cast<std::size_t>(a)].get();
    }
    // A hand-made object of a drawable construction whose builder reads only
    // its own values.
    int dessinable(TgenreObjet genre, std::vector<double> valeurs) { return t.objet(130, {}, valeurs, 0, genre); }
    template <class T>
    T* dessinDe(int a) {
        return dessinDeType<T>(dessin(a));
    }

    tests::FigureEvaluee t;
    tests::EstampeurEnregistreur estampeur;
};

TEST_F(Dessins, PointAuBordDeLaFenetre) {
    // Column 400 is x = 5, row 0 is y = 5; one pixel further is outside.
    const struct {
        double x, y;
        bool dessine;
    } cas[] = {{5, 0, true}, {5.025, 0, false}, {-5, -5, true}, {-5.025, 0, false}, {0, 5.025, false}, {0, -5.025, false}};
    const int a = t.point(0, 0);
    nomme(a, "A");
    appliqueCommandeStyle(f().objets[a].style, 17);  // a visible mark
    for (const auto& c : cas) {
        t.place(a, {c.x, c.y});
        const auto* p = dessinDe<TdessinPoint>(a);
        EXPECT_EQ(p != nullptr, c.dessine) << c.x << ", " << c.y;
        if (p != nullptr) {
            EXPECT_EQ(p->etiquette, std::string_view("A"));
        }
    }
    // Undefined, then back: the record goes and comes back.
    t.place(a, {1, 1});
    f().objets[a].indefini = true;
    EXPECT_EQ(dessin(a), nullptr);
    f().objets[a].indefini = false;
    EXPECT_NE(dessin(a), nullptr);
}

TEST_F(Dessins, TailleDesNoms) {
    const int c = largeurCellule(), h = hauteurCellule();
    const struct {
        const char* nom;
        int largeur, hauteur;
    } cas[] = {
        {"A", c, h},          {"A1", 2 * c, h + h / 2},         {"A'", 2 * c, h},
        {"A'1", 2 * c, h + h / 2}, {"A\"1", 2 * c, h + h / 2}, {"ABCDEFGHIJKLM", 10 * c, h + h / 2},
    };
    for (const auto& k : cas) {
        std::int32_t w = 0, hh = 0;
        tailleNom(k.nom, w, hh);
        EXPECT_EQ(w, k.largeur) << k.nom;
        EXPECT_EQ(hh, k.hauteur) << k.nom;
    }
}

TEST_F(Dessins, PlaceDeLEtiquetteSelonLesBits) {
    const std::int32_t c = largeurCellule(), h = hauteurCellule();  // "A": one cell
    const struct {
        std::uint16_t bits;
        double x, y;
        std::int32_t lx, ly;  // relative to the point's pixel
    } cas[] = {
        {styleNomDessus | styleNomGauche, 1, 1, -c - 2, -h - 2},
        {styleNomDessus | styleNomDroite, 1, 1, 2, -h - 2},
        {styleNomDessus, 1, 1, -c / 2, -h - 4},
        {styleNomDessous | styleNomGauche, 1, 1, -c - 2, 2},
        {styleNomDessous, 1, 1, -c / 2, 4},
        {styleNomDessus | styleNomDessous, 1, 1, -c / 2, -h - 4},  // above wins
        {styleNomGauche | styleNomDroite, 1, 1, -c - 4, -h / 2},   // left wins
        {styleNomDroite, 1, 1, 4, -h / 2},
        {0, -2, 2, -c - 2, -h - 2},  // top-left quarter: above and to the left
        {0, 2, -2, 2, 2},            // bottom-right quarter: below and to the right
    };
    const int a = t.point(0, 0);
    nomme(a, "A");
    f().nomsPointsAffiches = true;
    for (const auto& k : cas) {
        t.place(a, {k.x, k.y});
        f().objets[a].style.motStyle = k.bits;
        const auto* p = dessinDe<TdessinPoint>(a);
        ASSERT_NE(p, nullptr) << k.bits;
        EXPECT_EQ(p->c3 - p->c1, k.lx) << k.bits;
        EXPECT_EQ(p->c4 - p->c2, k.ly) << k.bits;
    }
}

TEST_F(Dessins, CerclesArcsEtTraits) {
    // Radius 250 is 10,000 pixels: still recorded; a little more is not.
    const int c = dessinable(TgenreObjet::cercle, {0, 0, 250});
    ASSERT_NE(dessin(c), nullptr);
    EXPECT_EQ(dessin(c)->c1, 200 - 10000);
    t.place(c, {0, 0, 250.01});
    EXPECT_EQ(dessin(c), nullptr);
    t.place(c, {1, 1, 1});
    const TdessinObjet* d = dessin(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((std::array{d->c1, d->c2, d->c3, d->c4}), (std::array{200, 120, 280, 200}));

    // An arc whose ends fall on one pixel is not drawn.
    const int arc = dessinable(TgenreObjet::arc, {0, 0, 1, 0, 0, 1, 0, 0, 1});
    const auto* da = dessinDe<TdessinArc>(arc);
    ASSERT_NE(da, nullptr);
    EXPECT_EQ(da->debut.x, 240);
    EXPECT_EQ(da->fin.y, 160);
    t.place(arc, {0, 0, 1, 0, 0, 1, 0, 1.001, 0});
    EXPECT_EQ(dessin(arc), nullptr);

    // A segment cut to the window; one outside it is not drawn.
    const int s = dessinable(TgenreObjet::segment, {-10, 0, 1, 0});
    d = dessin(s);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((std::array{d->c1, d->c2, d->c3, d->c4}), (std::array{0, 200, 240, 200}));
    t.place(s, {6, 6, 7, 7});
    EXPECT_EQ(dessin(s), nullptr);

    // A line across the window, a ray to the edge in its direction.
    const int l = dessinable(TgenreObjet::droite, {0, 1, 1, 0});
    d = dessin(l);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((std::array{d->c1, d->c2, d->c3, d->c4}), (std::array{0, 160, 400, 160}));
    const int r = dessinable(TgenreObjet::demiDroite, {0, 0, 0, -1});
    d = dessin(r);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((std::array{d->c1, d->c2, d->c3, d->c4}), (std::array{200, 200, 200, 400}));
}

// Lines and rays cut to the window [-5, 5] x [-5, 5] (pixels 0..400): on an
// edge, through corners, from outside, and the degenerate rows (no direction,
// a not-a-number value or an infinite point), which draw nothing rather than
// a wild record.
TEST_F(Dessins, DroitesEtDemiDroitesAuxBords) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        TgenreObjet genre;
        std::array<double, 4> valeurs;  // point, direction
        bool dessine;
        std::array<std::int32_t, 4> pixels;  // c1..c4 when drawn
    } cas[] = {
        {TgenreObjet::droite, {0, 5, 1, 0}, true, {0, 0, 400, 0}},        // along the top edge
        {TgenreObjet::droite, {0, 5.1, 1, 0}, false, {}},                 // just above it
        {TgenreObjet::droite, {-5, 0, 0, 1}, true, {0, 400, 0, 0}},       // along the left edge
        {TgenreObjet::droite, {0, 0, 1, 1}, true, {0, 400, 400, 0}},      // corner to corner
        {TgenreObjet::droite, {0, 0, -2, -2}, true, {0, 400, 400, 0}},    // the same line backwards
        {TgenreObjet::droite, {3, -100, 0, 7}, true, {320, 400, 320, 0}}, // point far outside
        {TgenreObjet::demiDroite, {0, 0, 1, 0}, true, {200, 200, 400, 200}},
        {TgenreObjet::demiDroite, {6, 0, 1, 0}, false, {}},               // outside, pointing away
        {TgenreObjet::demiDroite, {6, 0, -1, 0}, true, {400, 200, 0, 200}},
        {TgenreObjet::demiDroite, {0, 0, 1, -1}, true, {200, 200, 400, 400}},
        {TgenreObjet::demiDroite, {-5, -5, -1, 0}, true, {0, 400, 0, 400}},  // a corner, pointing out
        {TgenreObjet::droite, {0, 0, 0, 0}, false, {}},
        {TgenreObjet::demiDroite, {0, 0, 0, 0}, false, {}},
        {TgenreObjet::droite, {nan, 0, 1, 0}, false, {}},
        {TgenreObjet::droite, {0, 0, inf, 1}, true, {0, 200, 400, 200}},  // the limit: horizontal
        {TgenreObjet::demiDroite, {0, 0, 1, nan}, false, {}},
        {TgenreObjet::demiDroite, {inf, 0, 1, 0}, false, {}},
    };
    for (const auto& c : cas) {
        const int a = dessinable(c.genre, {c.valeurs.begin(), c.valeurs.end()});
        const TdessinObjet* d = dessin(a);
        const std::string ligne = std::to_string(static_cast<int>(c.genre)) + ": " + std::to_string(c.valeurs[0]) + ", " +
                                  std::to_string(c.valeurs[1]) + ", " + std::to_string(c.valeurs[2]) + ", " +
                                  std::to_string(c.valeurs[3]);
        ASSERT_EQ(d != nullptr, c.dessine) << ligne;
        if (d != nullptr) {
            EXPECT_EQ((std::array{d->c1, d->c2, d->c3, d->c4}), c.pixels) << ligne;
        }
    }
}

// Seeded random segments and lines against a clipping of their own (the
// parametric one): drawn exactly when a piece of positive length lies in the
// window, the recorded ends within a pixel of the cut ends, in either order.
TEST_F(Dessins, DecoupeAleatoireContreUneDecoupeIndependante) {
    std::mt19937 alea(20261214);
    std::uniform_real_distribution<double> coordonnee(-12, 12), direction(-3, 3);
    // The parameter interval [t0, t1] of p + t d inside [-5, 5]^2, or false.
    auto coupe = [](double px, double py, double dx, double dy, double& t0, double& t1) {
        const double p[] = {-dx, dx, -dy, dy}, q[] = {px + 5, 5 - px, py + 5, 5 - py};
        for (int k = 0; k < 4; ++k) {
            if (p[k] == 0) {
                if (q[k] < 0) return false;
                continue;
            }
            const double r = q[k] / p[k];
            if (p[k] < 0) t0 = std::max(t0, r);
            else t1 = std::min(t1, r);
        }
        return t0 <= t1;
    };
    auto pixel = [](double x, double y) { return std::array{200 + 40 * x, 200 - 40 * y}; };
    auto proche = [](const TdessinObjet& d, std::array<double, 2> u, std::array<double, 2> v) {
        return std::abs(d.c1 - u[0]) <= 1 && std::abs(d.c2 - u[1]) <= 1 && std::abs(d.c3 - v[0]) <= 1 && std::abs(d.c4 - v[1]) <= 1;
    };
    const int s = dessinable(TgenreObjet::segment, {0, 0, 1, 1});
    const int l = dessinable(TgenreObjet::droite, {0, 0, 1, 1});
    int dessinesSegments = 0, dessineesDroites = 0;
    for (int essai = 0; essai < 2000; ++essai) {
        const double x1 = coordonnee(alea), y1 = coordonnee(alea), x2 = coordonnee(alea), y2 = coordonnee(alea);
        double t0 = 0, t1 = 1;
        const bool visible = coupe(x1, y1, x2 - x1, y2 - y1, t0, t1);
        const double longueur = visible ? (t1 - t0) * std::hypot(x2 - x1, y2 - y1) : 0;
        t.place(s, {x1, y1, x2, y2});
        const TdessinObjet* d = dessin(s);
        // A piece shorter than a thousandth of a unit grazes a corner: either answer is right.
        if (!visible || longueur > 1e-3) {
            ASSERT_EQ(d != nullptr, visible) << essai << ": " << x1 << " " << y1 << " " << x2 << " " << y2;
        }
        if (visible && d != nullptr) {
            ++dessinesSegments;
            const auto u = pixel(x1 + t0 * (x2 - x1), y1 + t0 * (y2 - y1)), v = pixel(x1 + t1 * (x2 - x1), y1 + t1 * (y2 - y1));
            EXPECT_TRUE(proche(*d, u, v) || proche(*d, v, u)) << essai << ": " << d->c1 << " " << d->c2 << " " << d->c3 << " " << d->c4 << " for " << u[0] << " " << u[1] << " " << v[0] << " " << v[1] << " from " << x1 << " " << y1 << " " << x2 << " " << y2;
        }

        const double dx = direction(alea), dy = direction(alea);
        if (std::hypot(dx, dy) < 1e-3) continue;
        double u0 = -1e9, u1 = 1e9;
        const bool traverse = coupe(x1, y1, dx, dy, u0, u1);
        const double corde = traverse ? (u1 - u0) * std::hypot(dx, dy) : 0;
        t.place(l, {x1, y1, dx, dy});
        const TdessinObjet* e = dessin(l);
        if (!traverse || corde > 1e-3) {
            ASSERT_EQ(e != nullptr, traverse) << essai << ": " << x1 << " " << y1 << " " << dx << " " << dy;
        }
        if (traverse && e != nullptr) {
            ++dessineesDroites;
            const auto u = pixel(x1 + u0 * dx, y1 + u0 * dy), v = pixel(x1 + u1 * dx, y1 + u1 * dy);
            EXPECT_TRUE(proche(*e, u, v) || proche(*e, v, u)) << essai << ": " << e->c1 << " " << e->c2 << " " << e->c3 << " " << e->c4;
        }
    }
    // The draw covers both answers widely.
    EXPECT_GT(dessinesSegments, 200);
    EXPECT_LT(dessinesSegments, 1800);
    EXPECT_GT(dessineesDroites, 200);
    EXPECT_LT(dessineesDroites, 1800);
}

TEST_F(Dessins, DemiPlanFermeHorsDeLaFenetre) {
    // Boundary y = 0 directed along +x: the side above is kept, closed 10
    // pixels beyond the top edge.
    const int h = t.objet(173, {}, {0, 0, 1, 0}, 0, TgenreObjet::demiPlan);
    f().objets[h].genre = TgenreObjet::demiPlan;
    const auto* p = dessinDe<TdessinPolygone>(h);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->nombre, 4);
    EXPECT_EQ(p->sommets[1].x, 0);
    EXPECT_EQ(p->sommets[2].x, 400);
    EXPECT_EQ(p->sommets[3].x, 410);
    EXPECT_EQ(p->sommets[3].y, -10);
    EXPECT_EQ(p->sommets[4].x, -10);
}

TEST_F(Dessins, ListesCoupeesASaCapacite) {
    // A curve of 1600 samples keeps 1500; a polygon of 60 vertices keeps 40.
    f().tamponTravail = std::make_unique<TpointCourbe[]>(capaciteCellules + 1);
    const int courbe = dessinable(TgenreObjet::courbe, {0, 1600});
    f().objets[courbe].construction = 23;
    f().objets[courbe].premiereCellule = 1;
    f().objets[courbe].nombreCellules = 1600;
    for (int k = 1; k <= 1600; ++k) f().tamponTravail[static_cast<std::size_t>(k)].x = k;
    const auto* c = dessinDe<TdessinCourbe>(courbe);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->nombre, capaciteEchantillonsCourbe);
    EXPECT_EQ(c->echantillons[capaciteEchantillonsCourbe].x, capaciteEchantillonsCourbe);

    const int poly = t.objet(156, {}, {60}, 0, TgenreObjet::polygone);
    f().objets[poly].premiereCellule = 1;
    f().objets[poly].nombreCellules = 60;
    const auto* p = dessinDe<TdessinPolygone>(poly);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nombre, capaciteSommetsPolygone);

    // A graduated line with more than 50 steps in the window gets no tick;
    // with 10 steps, 11 ticks (the origin first).
    const int g = t.objet(constructions::droiteMunieDuRepere, {}, {0, 0, 0, 0, 1, 0, 0.1}, 0, TgenreObjet::droite);
    auto* dg = dessinDe<TdessinDroiteGraduee>(g);
    ASSERT_NE(dg, nullptr);
    EXPECT_EQ(dg->nombreTicks, 0);
    t.place(g, {0, 0, 0, 0, 1, 0, 1});
    dg = dessinDe<TdessinDroiteGraduee>(g);
    ASSERT_NE(dg, nullptr);
    EXPECT_EQ(dg->nombreTicks, 11);
    EXPECT_EQ(dg->ticks[1].x, 200);
    EXPECT_EQ(dg->classe, 2);
}

TEST_F(Dessins, RepereVoviGraduationsEtBordure) {
    TobjetFlatfig& vovi = f().objets[objetRepere];
    appliqueCommandeStyle(vovi.style, 41);
    TdessinRepere* r = dessinDe<TdessinRepere>(objetRepere);
    ASSERT_NE(r, nullptr);
    // Axes across the window, ticks every unit: 5 on each side of the origin.
    EXPECT_EQ((std::array{r->c1, r->c2, r->c3, r->c4}), (std::array{0, 200, 400, 200}));
    EXPECT_EQ(r->nombreTicksX, 10);
    EXPECT_EQ(r->nombreTicksY, 10);
    EXPECT_EQ(std::abs(r->vecteurTickX.y) + std::abs(r->vecteurTickX.x), 4);
    EXPECT_FALSE(r->modeBordure);
    // Zoomed out 100 times: more than 50 steps on an axis, no tick at all.
    f().zoom = 0.2;
    calculeTransformationEcran(f());
    r = dessinDe<TdessinRepere>(objetRepere);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nombreTicksX + r->nombreTicksY, 0);
    EXPECT_LE(r->nombreEtiquettes, capaciteEtiquettesRepere);

    // Grid and labels with the origin left of the window: border mode, the
    // y labels on the left edge.
    f().zoom = 20;
    f().decalageX = -150;
    calculeTransformationEcran(f());
    vovi.style.motStyle |= styleQuadrillage | styleMarquesNumeriques;
    r = dessinDe<TdessinRepere>(objetRepere);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->modeBordure);
    EXPECT_TRUE(r->etiquettesYAGauche);
    EXPECT_FALSE(r->etiquettesXEnBas);
    int aGauche = 0;
    for (int k = 1; k <= r->nombreEtiquettes; ++k)
        if (r->etiquettes[static_cast<std::size_t>(k)].classe == 1) {
            ++aGauche;
            EXPECT_EQ(r->etiquettes[static_cast<std::size_t>(k)].position.x, 20);
        }
    EXPECT_GT(aGauche, 0);
}

TEST_F(Dessins, AffichageToujoursDansLeBandeau) {
    f().hauteurZoneAffichages = 40;
    const struct {
        double x, y;
        std::int32_t colonne, ligne;
    } cas[] = {{10000, 10, 350, 10}, {-5, 100, 0, 26}, {20, -3, 20, 2}};
    const int d = t.objet(126, {}, {0, 0}, 0, TgenreObjet::affichage);
    nomme(d, "t Bonjour");
    for (const auto& c : cas) {
        t.place(d, {c.x, c.y});
        const auto* a = dessinDe<TdessinAffichage>(d);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->texte, std::string_view("Bonjour"));
        EXPECT_EQ(a->c1, c.colonne) << c.x;
        EXPECT_EQ(a->c2, c.ligne) << c.y;
        EXPECT_GT(a->c3, 0);
        EXPECT_GT(a->c4, 0);
    }
}

TEST_F(Dessins, EquationsDeDroites) {
    // Values 3..6: decimals, then a, b, c of a X + b Y = c.
    const struct {
        TnumeroConstruction c;
        double a, b, cc;
        const char* texte;
    } cas[] = {
        {171, -1, 1, 0, "Y = X"},            // slope 1, intercept 0
        {171, 1, 1, -2, "Y = -X -2"},        // slope -1, negative intercept
        {171, -2, 1, 3, "Y = 2 X +3"},
        {170, 2, -1, 3, "2 X -Y = 3"},
        {170, 1, 1, 3, "X +Y = 3"},
        {170, 0, 2, 5, "Y= 5"},
        {170, 2, 0, 5, "X= 5"},
    };
    for (const auto& k : cas) {
        const int e = t.objet(k.c, {}, {0, 0, 0, k.a, k.b, k.cc}, 0, TgenreObjet::affichage);
        Chaine80 texte;
        texteEquationDroite(f(), e, texte);
        EXPECT_EQ(texte.vue(), std::string_view(k.texte)) << k.texte;
    }
}

TEST_F(Dessins, ClassesDeDirection) {
    const struct {
        double dx, dy;
        int classe;
    } cas[] = {{0, 1, 1}, {1, 0, 2}, {1, 2, 3}, {-1, -2, 3}, {1, -2, 4}, {2, 1, 5}, {2, -1, 6}, {0, 0, 1}};
    for (const auto& c : cas) EXPECT_EQ(classeDirection(c.dx, c.dy), c.classe) << c.dx << ", " << c.dy;
}

TEST_F(Dessins, CouleurPiloteeHorsBornes) {
    const int rouge = t.reel(300);
    const int a = dessinable(TgenreObjet::segment, {0, 0, 1, 1});
    f().objets[a].style.piloteRouge = static_cast<std::uint8_t>(rouge);
    EXPECT_EQ(dessin(a), nullptr);
    t.place(rouge, {128});
    const TdessinObjet* d = dessin(a);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->style.rouge, 128);
}

TEST_F(Dessins, EmpreintesDUnPointTrace) {
    // Each rebuild of a traced point stamps its old record; the 5001st stamp
    // takes the first one's slot.
    const int a = t.point(0, 0);
    appliqueCommandeStyle(f().objets[a].style, 17);
    f().objets[a].style.motStyle |= styleTrace;
    TblocTraces traces;
    f().fenetre.blocTraces = PossessionFenetre<TblocTraces>(&traces, {});  // lent
    construitDessinObjet(f(), a, estampeur);  // no old record yet: nothing stamped
    EXPECT_EQ(traces.traces[a], nullptr);
    for (int k = 1; k <= capaciteTracePoint + 1; ++k) {
        t.place(a, {0, -0.0009 * k});
        construitDessinObjet(f(), a, estampeur);
    }
    auto* h = static_cast<TtracePoint*>(traces.traces[a].get());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->nombre, capaciteTracePoint);
    EXPECT_EQ(h->prochain, 2);
    EXPECT_EQ(h->y[2], 200) << "the second stamp, of the first placement";
    EXPECT_EQ(h->y[1], ligneEcran(f(), -0.0009 * capaciteTracePoint)) << "the 5001st stamp";
    EXPECT_EQ(traces.compteurEmpreintes, capaciteTracePoint + 1);
    // Each stamp was painted first, from the record about to be replaced.
    ASSERT_EQ(estampeur.appels.size(), static_cast<std::size_t>(capaciteTracePoint + 1));
    EXPECT_EQ(estampeur.appels.back().objet, a);
    EXPECT_NE(estampeur.appels.back().dessin, nullptr);
    EXPECT_NE(estampeur.appels.back().dessin, f().fenetre.blocDessin->dessins[a].get());

    // On demand, a request leaves one stamp: the traced bit goes with it.
    f().modeTraceALaDemande = true;
    construitDessinObjet(f(), a, estampeur);
    construitDessinObjet(f(), a, estampeur);
    EXPECT_EQ(traces.compteurEmpreintes, capaciteTracePoint + 2);
    EXPECT_FALSE(styleBit12(f().objets[a].style));
    // No stamp while the trace bitmap is being remade.
    f().objets[a].style.motStyle |= styleTrace;
    traces.enReconstruction = true;
    construitDessinObjet(f(), a, estampeur);
    EXPECT_EQ(traces.compteurEmpreintes, capaciteTracePoint + 2);
    EXPECT_EQ(estampeur.appels.size(), static_cast<std::size_t>(capaciteTracePoint + 2)) << "nothing painted either";
    f().fenetre.blocTraces = nullptr;
}

}  // namespace
}  // namespace flatfig
