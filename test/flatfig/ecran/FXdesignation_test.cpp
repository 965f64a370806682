// The hit test on hand-made objects of a 400 x 400 drawing (zoom 20: 40
// pixels per unit, world origin at pixel (200, 200)), with the tolerance of a
// 1280-pixel desktop (38 pixels): the distance of each family, with its
// degenerate rows, then the choice between families.
#include "flatfig/ecran/FXdesignation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "flatfig/ecran/FXdessinTypes.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "test/support/FigureEvaluee.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr std::int32_t T = 38;
constexpr double unite = 40;  // pixels per world unit
constexpr double precision = 1e-9;

class Scene {
public:
    Scene() {
        calculeTransformationEcran(*t.f);
        nouveauBlocDessin(t.f->fenetre.blocDessin);
    }
    ~Scene() { libereBlocDessin(t.f->fenetre.blocDessin); }

    TfigureFlatfig& f() { return *t.f; }
    TblocDessin& bloc() { return *f().fenetre.blocDessin; }
    // A drawn hand-made object (construction 0, never computed); the record's
    // type matters only to polygons, curves and displays.
    int objet(TgenreObjet genre, std::vector<double> valeurs, TtypeDessin type = TtypeDessin::point) {
        const int a = t.donne(genre, valeurs);
        bloc().dessins[static_cast<std::size_t>(a)] = nouveauDessin(type);
        return a;
    }
    // Shapes at a distance in pixels from the pixel (200, 200).
    int pointA(double d) { return objet(TgenreObjet::point, {d / unite, 0}); }
    int segmentA(double d) { return objet(TgenreObjet::segment, {-1, d / unite, 1, d / unite}); }
    int cercleA(double d) { return objet(TgenreObjet::cercle, {0, 0, d / unite}); }
    // The object picked at pixel (x, y) among every object.
    int pique(std::int16_t x = 200, std::int16_t y = 200) {
        TensembleObjets tous;
        tous.set();
        return objetSousCurseurParmi(f(), x, y, tous, T);
    }

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    tests::FigureEvaluee t;
};

TEST(Designation, Tolerance) {
    EXPECT_EQ(toleranceDeLargeurBureau(1280), 38);  // 38.4
    EXPECT_EQ(toleranceDeLargeurBureau(1024), 31);  // 30.72
    EXPECT_EQ(toleranceDeLargeurBureau(50), 2);     // 1.5, halves to even
    EXPECT_EQ(toleranceDeLargeurBureau(0), 0);
    EXPECT_EQ(toleranceDeLargeurBureau(-5), 0);
}

TEST(Designation, DistanceSegmentEcran) {
    const struct {
        double px, py, ax, ay, bx, by, d;
    } cas[] = {
        {0, 5, -10, 0, 10, 0, 5},      // above the middle
        {13, 4, -10, 0, 10, 0, 5},     // past B: to B
        {-13, -4, -10, 0, 10, 0, 5},   // before A: to A
        {3, 4, 0, 0, 0, 0, 5},         // A = B
        {0, 0, 0, 0, 0, 0, 0},
        {1, 1, 0, 0, 2, 2, 0},         // on the diagonal
    };
    for (const auto& c : cas) {
        EXPECT_NEAR(distanceSegmentEcran(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.d, precision) << c.px << "," << c.py;
        EXPECT_NEAR(distanceSegmentEcran(c.px, c.py, c.bx, c.by, c.ax, c.ay), c.d, precision) << "swapped";
    }
    EXPECT_TRUE(std::isnan(distanceSegmentEcran(0, 0, nan, 0, 1, 1)));
}

// Each family's distance from the cursor, one row per object; NaN: the object
// can never be near, nor at infinity. Values are world units (a quarter unit is 10 pixels).
TEST(Designation, DistancesParFamille) {
    Scene s;
    using G = TgenreObjet;
    const int p = s.t.donne(G::point, {0.25, 0}), q = s.t.donne(G::point, {1, 0});
    const struct {
        G genre;
        std::vector<double> valeurs;
        std::int16_t x, y;
        double d;
        TnumeroConstruction construction = 0;
    } cas[] = {
        {G::point, {0.25, 0}, 200, 200, 10},
        {G::point, {0, 0}, 203, 204, 5},
        {G::point, {1e6, 0}, 200, 200, 10000},       // far off-screen
        {G::point, {0, 1e6}, 200, 200, 4e7},          // only abscissas are bounded
        {G::point, {nan, 0}, 200, 200, nan},
        {G::point, {inf, 0}, 200, 200, nan},
        {G::point, {0}, 200, 200, nan},               // too few values
        {G::segment, {-1, 0.25, 1, 0.25}, 200, 200, 10},
        {G::segment, {0.25, 0, 1, 0}, 200, 200, 10},  // beyond its end
        {G::segment, {0.25, 0, 0.25, 0}, 200, 200, 10},  // zero length
        {G::segment, {-1, nan, 1, 0}, 200, 200, nan},
        {G::segment, {0, 0, 0, 0}, 200, 200, 10, 34},    // through two points: its parents' positions
        {G::demiDroite, {-1, 0.25, 1, 0}, 200, 200, 10},  // along: to the line
        {G::demiDroite, {0.25, 0, 1, 0}, 200, 200, 10},   // behind its origin: to the origin
        {G::demiDroite, {0, 0.25, 1, 0}, 200, 200, 10},   // level with the origin
        {G::demiDroite, {0, 0.25, 0, 0}, 200, 200, 10},   // no direction: the origin only
        {G::droite, {5, 0.5, 1, 0}, 200, 200, 20},
        {G::droite, {0, 0, 3, 4}, 200, 240, 24},          // direction not unit: normalised
        {G::droite, {0, 0.5, 0, 0}, 200, 200, nan},       // no direction
        {G::droite, {0, 0.5, nan, 0}, 200, 200, nan},
        {G::cercle, {0, 0, 0.25}, 200, 200, 10},          // cursor on the centre
        {G::cercle, {0.25, 0, 0}, 200, 200, 10},          // zero radius
        {G::cercle, {1e9, 0, 1e9}, 200, 200, 0},          // huge, through the cursor
        {G::cercle, {0, 0, inf}, 200, 200, inf},
        {G::arc, {0, 0, 0.5, 0, 180}, 200, 190, 10},      // on the arc, inside
        {G::arc, {0, 0, 0.5, 0, 180}, 200, 200, T},       // on the centre
        {G::arc, {0, 0, 0.5, 270, 90}, 230, 200, 10},     // passes 0 degrees
        {G::arc, {0, 0, 0.5, 90, 90}, 200, 230, 10},      // equal angles: whole circle
        {G::arc, {0, 0, 0.5, 0, 180}, 210, 210, 10},       // off the arc: its nearer end, p
        {G::arc, {0, 0, nan, 0, 180}, 200, 190, nan},
        {G::rectangle, {-1, -1, 1, 0.25}, 200, 200, 10},
        {G::cadre, {0.25, 0, 0.25, 0}, 200, 200, 10},     // one point
        {G::rectangle, {-1, -1, 1, nan}, 200, 200, 40},   // one side lost, the others measured
        {G::repere, {0.25, 0.5, 1, 0, 0, 1}, 200, 200, 10},
        {G::repere, {0.25, 0.5, 0, 0, 1, 0}, 200, 200, 20},  // one axis without direction
        {G::repere, {0.25, 0.5, 0, 0, 0, 0}, 200, 200, nan},
        {G::reel, {0}, 200, 200, nan},                    // no family
    };
    for (const auto& c : cas) {
        const int a = s.t.objet(c.construction, {}, c.valeurs, 0, c.genre);
        if (c.construction == 34 || c.genre == G::arc) {
            // Parents p (pixel (210, 200)) and q (pixel (240, 200)).
            TobjetFlatfig& o = s.f().objets[static_cast<std::size_t>(a)];
            o.premierParent = static_cast<std::uint16_t>(s.f().parentsUtilises + 1);
            s.f().listeParents[++s.f().parentsUtilises] = static_cast<std::uint8_t>(p);
            s.f().listeParents[++s.f().parentsUtilises] = static_cast<std::uint8_t>(q);
            o.nombreParents = 2;
        }
        const double d = distanceDesignation(s.f(), a, c.x, c.y, T);
        const std::string ligne = std::to_string(static_cast<int>(c.genre)) + " at " + std::to_string(c.x) + "," +
                                  std::to_string(c.y) + " first value " + std::to_string(c.valeurs[0]);
        if (std::isinf(c.d)) {
            EXPECT_EQ(d, c.d) << ligne;
        } else if (std::isnan(c.d)) {
            EXPECT_TRUE(std::isnan(d)) << ligne << " gave " << d;
        } else {
            EXPECT_NEAR(d, c.d, 1e-6) << ligne;
        }
    }
}

TEST(Designation, PolygonesEtCourbesDepuisLeursDessins) {
    Scene s;
    using G = TgenreObjet;
    const int triangle = s.objet(G::polygone, {}, TtypeDessin::polygone);
    auto* p = dessinDeType<TdessinPolygone>(s.bloc().dessins[static_cast<std::size_t>(triangle)].get());
    p->nombre = 3;
    p->sommets[1] = {210, 180};
    p->sommets[2] = {210, 220};
    p->sommets[3] = {300, 200};
    EXPECT_NEAR(distanceDesignation(s.f(), triangle, 200, 200, T), 10, precision);
    EXPECT_NEAR(distanceDesignation(s.f(), triangle, 305, 200, T), 5, precision);  // closing side counts
    p->nombre = 1;
    EXPECT_NEAR(distanceDesignation(s.f(), triangle, 200, 200, T), std::hypot(10, 20), precision);
    p->nombre = 0;
    EXPECT_TRUE(std::isnan(distanceDesignation(s.f(), triangle, 200, 200, T)));

    const int courbe = s.objet(G::courbe, {}, TtypeDessin::courbe);
    auto* c = dessinDeType<TdessinCourbe>(s.bloc().dessins[static_cast<std::size_t>(courbe)].get());
    c->nombre = 2;
    c->echantillons[1] = {0, 100, 210};
    c->echantillons[2] = {0, 300, 210};
    // Samples alone unless the style joins them.
    EXPECT_NEAR(distanceDesignation(s.f(), courbe, 200, 200, T), std::hypot(100, 10), precision);
    s.f().objets[static_cast<std::size_t>(courbe)].style.motStyle |= stylePointsLies;
    EXPECT_NEAR(distanceDesignation(s.f(), courbe, 200, 200, T), 10, precision);
    c->echantillons[2].code = 1;  // a break: the second sample starts a new piece
    EXPECT_NEAR(distanceDesignation(s.f(), courbe, 200, 200, T), std::hypot(100, 10), precision);
    c->nombre = 0;
    EXPECT_TRUE(std::isnan(distanceDesignation(s.f(), courbe, 200, 200, T)));
    // A curve whose record is of another type measures nothing.
    s.bloc().dessins[static_cast<std::size_t>(courbe)] = nouveauDessin(TtypeDessin::point);
    EXPECT_TRUE(std::isnan(distanceDesignation(s.f(), courbe, 200, 200, T)));
}

// The choice between families, objects made in the row's order; the answer
// is the index of the object in the row, -1 for none.
TEST(Designation, ChoixEntreFamilles) {
    enum Forme { point, segment, cercle };
    struct Objet {
        Forme forme;
        double d;
    };
    const struct {
        std::vector<Objet> objets;
        int attendu;
    } cas[] = {
        {{{point, 9}, {segment, 1}}, 0},      // 9 < T/4: the point at once
        {{{point, 12}, {segment, 4}}, 1},     // 4 < 0.95 x 0.4 x 12 = 4.56
        {{{point, 12}, {segment, 5}}, 0},
        {{{segment, 3}, {cercle, 2.5}}, 1},   // 3 does not end the search (T/16 = 2.375)
        {{{segment, 2}, {cercle, 1}}, 0},     // 2 ends it
        {{{segment, 10}, {cercle, 9.6}}, 0},  // not 5 % nearer
        {{{segment, 10}, {cercle, 9.4}}, 1},
        {{{cercle, 7}, {cercle, 7}}, 0},      // equal: the lower number
        {{{point, 38}}, -1},                  // the tolerance itself is too far
        {{{point, 37}}, 0},
        {{{segment, 37}}, 0},
        {{}, -1},
    };
    for (const auto& c : cas) {
        Scene s;
        std::vector<int> numeros;
        for (const Objet& o : c.objets) {
            numeros.push_back(o.forme == point ? s.pointA(o.d) : o.forme == segment ? s.segmentA(o.d) : s.cercleA(o.d));
        }
        EXPECT_EQ(s.pique(), c.attendu < 0 ? 0 : numeros[static_cast<std::size_t>(c.attendu)])
            << "row with " << c.objets.size() << " objects, first at " << (c.objets.empty() ? 0 : c.objets[0].d);
    }
}

// Only what the request admits and what is seen can be picked.
TEST(Designation, SeulementLesObjetsVisiblesEtAdmis) {
    Scene s;
    const int a = s.pointA(5);
    TensembleObjets sauf;
    sauf.set();
    sauf.reset(static_cast<std::size_t>(a));
    EXPECT_EQ(objetSousCurseurParmi(s.f(), 200, 200, sauf, T), 0);  // not admitted
    EXPECT_EQ(s.pique(), a);
    s.bloc().dessins[static_cast<std::size_t>(a)].reset();
    EXPECT_EQ(s.pique(), 0);  // not drawn

    // Limited to a frame from x = 1 to 2 (not drawn itself, so never picked):
    // picked only from inside it, strictly.
    const int cadre = s.t.donne(TgenreObjet::cadre, {1, -1, 2, 1});
    const int b = s.objet(TgenreObjet::point, {1.5, 0});
    s.f().objets[static_cast<std::size_t>(b)].objetDessinLie = static_cast<std::uint8_t>(cadre);
    EXPECT_EQ(s.pique(262, 200), b);  // x = 1.55
    EXPECT_EQ(s.pique(240, 200), 0);  // x = 1, on the frame's side
    EXPECT_EQ(s.pique(238, 200), 0);  // x = 0.95, 22 pixels from the point, outside the frame
    // A frame object that is not a frame (too few values) holds nothing.
    s.f().objets[static_cast<std::size_t>(b)].objetDessinLie = static_cast<std::uint8_t>(a);
    EXPECT_EQ(s.pique(262, 200), 0);
    TensembleObjets vide;
    EXPECT_EQ(objetSousCurseurParmi(s.f(), 262, 200, vide, T), 0);
}

TEST(Designation, OrigineEtAxesAvecLeRepere) {
    Scene s;
    EXPECT_EQ(s.pique(201, 200), 0);  // the built-in coordinate system is not drawn
    s.bloc().dessins[objetRepere] = nouveauDessin(TtypeDessin::repere);
    EXPECT_EQ(s.pique(201, 200), objetOrigine);
    EXPECT_EQ(s.pique(300, 201), objetAxeX);
    // Limited to a frame that does not hold the cursor: none of the four.
    const int cadre = s.t.donne(TgenreObjet::cadre, {1, -1, 2, 1});
    s.f().objets[objetRepere].objetDessinLie = static_cast<std::uint8_t>(cadre);
    EXPECT_EQ(s.pique(201, 200), 0);
    EXPECT_EQ(s.pique(300, 201), 0);
}

TEST(Designation, BandeauDesAffichages) {
    Scene s;
    s.f().hauteurZoneAffichages = 50;
    const int affichage = s.objet(TgenreObjet::affichage, {}, TtypeDessin::affichage);
    TdessinObjet& boite = *s.bloc().dessins[static_cast<std::size_t>(affichage)];
    boite.c1 = 10, boite.c2 = 5, boite.c3 = 100, boite.c4 = 20;  // 10..110 x 5..25
    const int point = s.objet(TgenreObjet::point, {-4.5, 4.5});  // pixel (20, 20), in the band
    const struct {
        std::int16_t x, y;
        int attendu;
    } cas[] = {
        {50, 15, affichage}, {11, 6, affichage}, {109, 24, affichage},
        {10, 15, 0}, {110, 15, 0}, {50, 5, 0}, {50, 25, 0},  // borders
        {200, 15, 0},  // in the band, away from the box
        {20, 20, affichage},  // the point in the band is not looked for
    };
    for (const auto& c : cas) EXPECT_EQ(s.pique(c.x, c.y), c.attendu) << c.x << "," << c.y;
    s.f().hauteurZoneAffichages = 0;
    EXPECT_EQ(s.pique(20, 20), point);
    EXPECT_EQ(s.pique(100, 15), 0);  // without a band, a display has no distance
}

TEST(Designation, DemiPlansQuandRienNEstPres) {
    Scene s;
    // Bounded by y = -1 and y = -2, both holding the cursor (the side above).
    const int h1 = s.objet(TgenreObjet::demiPlan, {0, -1, 1, 0}, TtypeDessin::polygone);
    const int h2 = s.objet(TgenreObjet::demiPlan, {0, -2, 1, 0}, TtypeDessin::polygone);
    s.objet(TgenreObjet::demiPlan, {0, 1, -1, 0}, TtypeDessin::polygone);  // the side below y = 1: holds it too
    const int h4 = s.objet(TgenreObjet::demiPlan, {0, 1, 1, 0}, TtypeDessin::polygone);  // above y = 1
    s.objet(TgenreObjet::demiPlan, {nan, 0, 1, 0}, TtypeDessin::polygone);
    EXPECT_EQ(s.pique(), h4 - 1);
    EXPECT_EQ(s.pique(200, 100), h4);  // y = 2.5 is above y = 1
    s.bloc().dessins[static_cast<std::size_t>(h4 - 1)].reset();
    EXPECT_EQ(s.pique(), h2);
    const int p = s.pointA(30);  // anything within the tolerance comes first
    EXPECT_EQ(s.pique(), p);
    EXPECT_NE(h1, 0);
}

// A mirrored view (negative zoom) measures the same distances.
TEST(Designation, VueMiroir) {
    Scene s;
    s.f().zoom = -20;
    calculeTransformationEcran(s.f());
    const int c = s.cercleA(10);
    const int d = s.objet(TgenreObjet::droite, {0, 0.5, 1, 0});
    EXPECT_NEAR(distanceDesignation(s.f(), c, 200, 200, T), 10, precision);
    EXPECT_NEAR(distanceDesignation(s.f(), d, 200, 200, T), 20, precision);
    EXPECT_EQ(s.pique(), c);
}

// The request of a click, and the objects it admits to the hit test; the
// annex window is the one the shared record binds to the figure's window.
TEST(Designation, DemandeDuClic) {
    tests::AvecTablePartagee partage;
    Scene s;
    fixeToleranceSelection(T);
    const int a = s.t.point(0.25, 0);
    s.bloc().dessins[static_cast<std::size_t>(a)] = nouveauDessin(TtypeDessin::point);
    const int cercle = s.cercleA(12);  // hand-made: not of a drawable construction
    EXPECT_EQ(objetSousCurseur(s.f(), 200, 200, 17), a);
    EXPECT_EQ(objetSousCurseur(s.f(), 200, 200, 1), a);
    EXPECT_EQ(objetSousCurseur(s.f(), 200, 200, 3), cercle);
    EXPECT_EQ(objetSousCurseur(s.f(), 200, 200, 97), 0);
    fixeToleranceSelection(5);
    EXPECT_EQ(objetSousCurseur(s.f(), 200, 200, 3), 0) << "the circle is 12 pixels away";
    fixeToleranceSelection(T);

    TtableDesVariablesPartagees& p = *tablePartagee();
    const auto lie = [&](TgenreAnnexe genre, HWND proprietaire) {
        p.genreAnnexe = genre;
        p.proprietaireAnnexe = proprietaire;
    };
    HWND fenetre = reinterpret_cast<HWND>(0x1000), autre = reinterpret_cast<HWND>(0x2000);
    s.f().fenetre.fenetreDessin = fenetre;
    lie(0, nullptr);
    EXPECT_EQ(annexeDeLaFigure(s.f()), 0);
    EXPECT_EQ(demandeDesignation(s.f(), 0), 17);
    lie(annexePaletteStyles, autre);
    EXPECT_EQ(demandeDesignation(s.f(), 40), 17) << "another figure's palette";
    lie(annexePaletteStyles, fenetre);
    EXPECT_EQ(annexeDeLaFigure(s.f()), annexePaletteStyles);
    EXPECT_EQ(demandeDesignation(s.f(), 40), 16);
    EXPECT_EQ(demandeDesignation(s.f(), 3), 51);
    lie(2, fenetre);
    EXPECT_EQ(demandeDesignation(s.f(), 40), 17);
    lie(annexeDialogueCommande, fenetre);
    EXPECT_EQ(demandeDesignation(s.f(), 0), 17) << "no description";
    s.f().dialogueCommande.reset(new TdialogueCommande);
    s.f().dialogueCommande->champsDialogue[2].genreDemande = 5;
    s.f().dialogueCommande->champCourant = 2;
    EXPECT_EQ(demandeDesignation(s.f(), 0), 5);
    s.f().dialogueCommande->champCourant = 200;
    EXPECT_EQ(demandeDesignation(s.f(), 0), 17);
    s.f().fenetre.fenetreDessin = nullptr;
    lie(annexeDialogueCommande, nullptr);
    EXPECT_EQ(annexeDeLaFigure(s.f()), 0) << "a figure without a window owns no annex";
    lie(0, nullptr);
}

}  // namespace
}  // namespace flatfig
