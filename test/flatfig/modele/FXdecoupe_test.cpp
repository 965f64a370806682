#include "flatfig/modele/FXdecoupe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace flatfig {
namespace {

constexpr double pi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Independent references in real arithmetic.

struct Reel {
    double x, y;
};

// Parameters t0 <= t1 of the part of a -> b inside the closed rectangle.
bool partVisible(Reel a, Reel b, double xmin, double xmax, double ymin, double ymax, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - xmin, xmax - a.x, a.y - ymin, ymax - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

double aire(const std::vector<Reel>& p) {
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Reel& a = p[i];
        const Reel& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::fabs(s) / 2;
}

// Sutherland-Hodgman: right for the area of any simple polygon against a rectangle.
std::vector<Reel> coupeReference(std::vector<Reel> p, const TrectanglePixels& r) {
    auto coupe = [&](auto dedans, auto croise) {
        std::vector<Reel> sortie;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Reel a = p[i], b = p[(i + 1) % p.size()];
            if (dedans(b)) {
                if (!dedans(a)) sortie.push_back(croise(a, b));
                sortie.push_back(b);
            } else if (dedans(a)) {
                sortie.push_back(croise(a, b));
            }
        }
        p = sortie;
    };
    auto enX = [](double x) {
        return [x](Reel a, Reel b) { return Reel{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto enY = [](double y) {
        return [y](Reel a, Reel b) { return Reel{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    coupe([&](Reel a) { return a.x >= r.Left; }, enX(r.Left));
    coupe([&](Reel a) { return a.x <= r.Right; }, enX(r.Right));
    coupe([&](Reel a) { return a.y >= r.Top; }, enY(r.Top));
    coupe([&](Reel a) { return a.y <= r.Bottom; }, enY(r.Bottom));
    return p;
}

// Angle of v counterclockwise on the screen (y grows downward), in [0, 2 pi).
double angleEcran(double vx, double vy) {
    double a = std::atan2(-vy, vx);
    return a < 0 ? a + 2 * pi : a;
}

// Turn from direction a to direction b counterclockwise on the screen, in [0, 2 pi).
double ecartEcran(double ax, double ay, double bx, double by) {
    double e = angleEcran(bx, by) - angleEcran(ax, ay);
    return e < 0 ? e + 2 * pi : e;
}

// ---------------------------------------------------------------------------
// Border codes.

TEST(FXdecoupe, CodeBord) {
    const TrectanglePixels r{0, 0, 100, 50};
    struct Cas {
        TpointPixel p;
        std::uint8_t code;
    };
    const Cas cas[] = {
        {{50, 25}, 0}, {{0, 25}, 1},  {{0, 50}, 2},   {{50, 50}, 3},  {{100, 50}, 4}, {{100, 25}, 5},
        {{100, 0}, 6}, {{50, 0}, 7},  {{0, 0}, 8},    {{-1, 25}, 9},  {{50, 51}, 9},   {{101, 0}, 9},
        {{50, -1}, 9}, {{std::numeric_limits<std::int32_t>::min(), 0}, 9},
    };
    for (const Cas& c : cas) EXPECT_EQ(codeBord(c.p, r), c.code) << c.p.x << ", " << c.p.y;
}

// ---------------------------------------------------------------------------
// Segments in real coordinates, rectangle [0, 10] x [0, 10].

TEST(FXdecoupe, DecoupeSegmentReel) {
    struct Cas {
        Reel a, b;
        bool visible;
        Reel a2, b2;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Cas cas[] = {
        {{2, 3}, {7, 8}, true, {2, 3}, {7, 8}},            // inside
        {{0, 10}, {10, 10}, true, {0, 10}, {10, 10}},      // along the top border
        {{-1, 0}, {1, 0}, true, {0, 0}, {1, 0}},           // horizontal, clamped
        {{-1, -1}, {11, 11}, true, {0, 0}, {10, 10}},      // ordinate ymin found first
        {{5, -5}, {5, 15}, true, {5, 0}, {5, 10}},         // vertical through
        {{5, 11}, {5, 12}, false, {}, {}},                 // vertical, beyond the top
        {{11, 5}, {11, 12}, false, {}, {}},                // vertical, beside
        {{5, 5}, {7, 15}, true, {5, 5}, {6, 10}},          // one inside, out through the top
        {{5, 5}, {15, 7}, true, {5, 5}, {10, 6}},          // out through the right side
        {{15, 7}, {5, 5}, true, {10, 6}, {5, 5}},          // the same, endpoints given the other way
        {{5, 5}, {15, -15}, true, {5, 5}, {7.5, 0}},       // right of the rectangle, but out through the bottom
        {{5, 5}, {-5, 25}, true, {5, 5}, {2.5, 10}},       // left of it, out through the top
        {{10, 5}, {15, 6}, false, {}, {}},                 // starts on the side it leaves by
        {{-5, 5}, {15, 7}, true, {0, 5.5}, {10, 6.5}},     // both outside, through both sides
        {{5, 12}, {12, 5}, true, {7, 10}, {10, 7}},        // cuts the corner (10, 10)
        {{-1, 9.9}, {0.1, 11}, false, {}, {}},             // passes outside the corner (0, 10)
        {{-1, 9}, {1, 11}, false, {}, {}},                 // touches the corner (0, 10) only
        {{-5, 1}, {-1, 20}, false, {}, {}},                // both beyond the left side
        {{3, 3}, {3, 3}, true, {3, 3}, {3, 3}},            // a point inside
        {{3, 13}, {3, 13}, false, {}, {}},                 // a point outside
        {{nan, 3}, {5, 5}, false, {}, {}},
        // Infinite endpoints give finite ends, or nothing when no direction is left.
        {{-inf, 5}, {5, 5}, true, {0, 5}, {5, 5}},
        {{5, 5}, {5, inf}, true, {5, 5}, {5, 10}},
        {{5, 5}, {inf, 7}, true, {5, 5}, {10, 5}},         // the slope 2 / inf is 0
        {{5, 5}, {inf, inf}, false, {}, {}},               // inf / inf: no direction
    };
    for (const Cas& c : cas) {
        double x1 = c.a.x, y1 = c.a.y, x2 = c.b.x, y2 = c.b.y;
        const bool visible = decoupeSegment(x1, y1, x2, 0, 10, 0, 10, y2);
        EXPECT_EQ(visible, c.visible) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
        if (!visible || !c.visible) continue;
        EXPECT_NEAR(x1, c.a2.x, 1e-12);
        EXPECT_NEAR(y1, c.a2.y, 1e-12);
        EXPECT_NEAR(x2, c.b2.x, 1e-12);
        EXPECT_NEAR(y2, c.b2.y, 1e-12);
    }
}

// Against the reference over many segments: same visibility, and the visible
// part is the reference's within rounding.
TEST(FXdecoupe, DecoupeSegmentReelBalayage) {
    std::mt19937 alea(7);
    std::uniform_real_distribution<double> coord(-20, 30);
    for (int essai = 0; essai < 20000; ++essai) {
        const Reel a{coord(alea), coord(alea)}, b{coord(alea), coord(alea)};
        double t0, t1;
        const bool attendu = partVisible(a, b, 0, 10, 0, 10, t0, t1) && t1 - t0 > 1e-9;
        double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        const bool visible = decoupeSegment(x1, y1, x2, 0, 10, 0, 10, y2);
        ASSERT_EQ(visible, attendu) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
        if (!visible) continue;
        const Reel p0{a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)};
        const Reel p1{a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)};
        // In either order: the clipper keeps the order it finds the crossings in.
        const bool memeOrdre = std::hypot(x1 - p0.x, y1 - p0.y) < 1e-9 && std::hypot(x2 - p1.x, y2 - p1.y) < 1e-9;
        const bool ordreInverse = std::hypot(x1 - p1.x, y1 - p1.y) < 1e-9 && std::hypot(x2 - p0.x, y2 - p0.y) < 1e-9;
        ASSERT_TRUE(memeOrdre || ordreInverse) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
    }
}

// ---------------------------------------------------------------------------
// Segments in pixels, rectangle Left 0, Top 0, Right 100, Bottom 50.

TEST(FXdecoupe, DecoupeSegmentCodes) {
    const TrectanglePixels r{0, 0, 100, 50};
    struct Cas {
        TpointPixel a, b;
        int resultat;
        TpointPixel a2, b2;
    };
    const Cas cas[] = {
        {{10, 10}, {90, 40}, decoupeEntier, {10, 10}, {90, 40}},
        {{0, 0}, {100, 0}, decoupeEntier, {0, 0}, {100, 0}},          // along the top border
        {{20, 20}, {20, 20}, decoupeEntier, {20, 20}, {20, 20}},      // a point inside
        {{200, 20}, {200, 20}, decoupeRien, {}, {}},                  // a point outside
        {{90, 10}, {130, -30}, decoupeModifie, {90, 10}, {100, 0}},   // exactly through the corner
        {{90, 10}, {130, -22}, decoupeModifie, {90, 10}, {100, 2}},   // beyond the corner, right side first
        {{90, 10}, {110, -30}, decoupeModifie, {90, 10}, {95, 0}},    // beyond the corner, top side first
        {{130, -30}, {90, 10}, decoupeModifie, {100, 0}, {90, 10}},   // the inside endpoint stays put
        {{10, 40}, {-10, 80}, decoupeModifie, {10, 40}, {5, 50}},     // beyond (Left, Bottom), bottom first
        {{10, 10}, {-30, -10}, decoupeModifie, {10, 10}, {0, 5}},     // beyond (Left, Top), left first
        {{90, 40}, {130, 70}, decoupeModifie, {90, 40}, {100, 48}},   // beyond (Right, Bottom), right first
        {{0, 20}, {-10, 25}, decoupeRien, {}, {}},                    // leaves from the side it is on
        {{-10, 20}, {120, 20}, decoupeModifie, {0, 20}, {100, 20}},   // horizontal, through
        {{120, 20}, {-10, 20}, decoupeModifie, {100, 20}, {0, 20}},
        {{30, -5}, {30, 70}, decoupeModifie, {30, 0}, {30, 50}},      // vertical, through
        {{-10, 0}, {120, 0}, decoupeRien, {}, {}},                    // along the top line, from outside
        {{-10, 10}, {10, -10}, decoupeRien, {}, {}},                  // touches the corner (0, 0) only
        {{-20, 30}, {40, -30}, decoupeModifie, {0, 10}, {10, 0}},     // cuts the corner (0, 0)
        {{-10, 60}, {110, -10}, decoupeModifie, {7, 50}, {93, 0}},    // up and right, bottom to top
        {{150, 61}, {-50, -10}, decoupeModifie, {100, 43}, {0, 8}},   // up and left, right to left
        {{110, -10}, {-10, 60}, decoupeModifie, {93, 0}, {7, 50}},    // down and left, top to bottom
        {{-50, -11}, {150, 60}, decoupeModifie, {0, 7}, {100, 42}},   // down and right, left to right
        {{-10, -10}, {200, -5}, decoupeRien, {}, {}},                 // both above
        {{80, -20}, {130, 20}, decoupeRien, {}, {}},                  // passes outside (Right, Top)
    };
    for (const Cas& c : cas) {
        std::int32_t x1 = c.a.x, y1 = c.a.y, x2 = c.b.x, y2 = c.b.y;
        const int resultat = decoupeSegmentCodes(x1, y1, x2, y2, r);
        EXPECT_EQ(resultat, c.resultat) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
        if (resultat == decoupeRien || resultat != c.resultat) continue;
        EXPECT_EQ((TpointPixel{x1, y1}), c.a2) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
        EXPECT_EQ((TpointPixel{x2, y2}), c.b2) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    }
}

TEST(FXdecoupe, SortieEtTraverseeRefusentLesMauvaisesExtremites) {
    const TrectanglePixels r{0, 0, 100, 50};
    std::int32_t x = 7, y = 7, x2 = 7, y2 = 7;
    EXPECT_FALSE(sortieSegment(-5, 10, -20, 10, x, y, r));    // the "inside" point is outside
    EXPECT_FALSE(sortieSegment(10, 10, 20, 20, x, y, r));     // the "outside" point is inside
    EXPECT_FALSE(traverseeSegment(10, 10, 200, 10, x, y, x2, y2, r));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

// Against the real-valued reference: same visibility and endpoints within a
// pixel, for every direction and every pair of regions.
TEST(FXdecoupe, DecoupeSegmentCodesBalayage) {
    const TrectanglePixels r{10, 20, 110, 80};
    std::mt19937 alea(11);
    std::uniform_int_distribution<int> cx(-100, 220), cy(-100, 200);
    int coupes = 0;
    for (int essai = 0; essai < 40000; ++essai) {
        const TpointPixel a{cx(alea), cy(alea)}, b{cx(alea), cy(alea)};
        // Segments lying on a side's line follow rules of their own, tested above.
        if ((a.x == b.x && (a.x == r.Left || a.x == r.Right)) || (a.y == b.y && (a.y == r.Top || a.y == r.Bottom)))
            continue;
        double t0, t1;
        const bool vu = partVisible({double(a.x), double(a.y)}, {double(b.x), double(b.y)}, r.Left, r.Right, r.Top,
                                    r.Bottom, t0, t1);
        const double longueur = vu ? (t1 - t0) * std::hypot(b.x - a.x, b.y - a.y) : 0;
        std::int32_t x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        const int resultat = decoupeSegmentCodes(x1, y1, x2, y2, r);
        const bool aDedans = codeBord(a, r) != codeExterieur, bDedans = codeBord(b, r) != codeExterieur;
        if (aDedans && bDedans) {
            ASSERT_EQ(resultat, decoupeEntier);
            continue;
        }
        if (longueur < 2) {  // grazing a corner: either answer is right
            if (resultat != decoupeRien) {
                EXPECT_LE(std::hypot(x1 - (a.x + t0 * (b.x - a.x)), y1 - (a.y + t0 * (b.y - a.y))), 2.5);
            }
            continue;
        }
        ASSERT_EQ(resultat, decoupeModifie) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
        ++coupes;
        const Reel p0{a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)};
        const Reel p1{a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)};
        EXPECT_LE(std::hypot(x1 - p0.x, y1 - p0.y), 0.5 + 1e-9) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
        EXPECT_LE(std::hypot(x2 - p1.x, y2 - p1.y), 0.5 + 1e-9) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
        EXPECT_NE(codeBord({x1, y1}, r), codeExterieur);
        EXPECT_NE(codeBord({x2, y2}, r), codeExterieur);
        if (aDedans) {
            EXPECT_EQ((TpointPixel{x1, y1}), a);
        }
        if (bDedans) {
            EXPECT_EQ((TpointPixel{x2, y2}), b);
        }
    }
    EXPECT_GT(coupes, 5000);
}

// ---------------------------------------------------------------------------
// Polygons, rectangle Left 0, Top 0, Right 100, Bottom 100.

struct ResultatPolygone {
    int resultat;
    std::vector<TpointPixel> points;
};

ResultatPolygone coupePolygone(const std::vector<TpointPixel>& p, const TrectanglePixels& r) {
    TpolygoneDecoupe sortie{};
    int nombre = -1;
    const int resultat = decoupePolygone(static_cast<int>(p.size()), p.data(), sortie, nombre, r);
    return {resultat, std::vector<TpointPixel>(sortie.begin(), sortie.begin() + std::max(nombre, 0))};
}

TEST(FXdecoupe, DecoupePolygoneCas) {
    const TrectanglePixels r{0, 0, 100, 100};
    using P = std::vector<TpointPixel>;
    const P coins{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    struct Cas {
        const char* nom;
        P polygone;
        int resultat;
        P attendu;
    };
    const Cas cas[] = {
        {"inside", {{10, 10}, {50, 90}, {90, 10}}, decoupeEntier, {}},
        {"the window itself", {{0, 0}, {0, 100}, {100, 100}, {100, 0}}, decoupeEntier, {}},
        {"around the window", {{-100, -100}, {-100, 400}, {400, -100}}, decoupeModifie, coins},
        {"beside the window", {{200, 0}, {300, 50}, {200, 100}}, decoupeRien, {}},
        {"around a corner, outside", {{-10, 120}, {-50, 50}, {50, 150}}, decoupeRien, {}},
        // Leaves through the left side, comes back through the bottom, around (Left, Bottom).
        {"around (Left, Bottom)", {{20, 50}, {-20, 50}, {-20, 120}, {50, 120}, {50, 80}}, decoupeModifie,
         {{20, 50}, {0, 50}, {0, 100}, {50, 100}, {50, 80}}},
        // A strip across the window: two excursions, no corner.
        {"strip", {{-50, 40}, {-50, 60}, {150, 60}, {150, 40}}, decoupeModifie,
         {{0, 60}, {100, 60}, {100, 40}, {0, 40}}},
        // Out through the left side, once round the window outside (crossing
        // itself), and back through the left side: all four corners.
        {"once round", {{50, 40}, {-20, 40}, {-20, 120}, {120, 120}, {120, -20}, {-10, -20}, {-10, 60}, {50, 60}},
         decoupeModifie, {{50, 40}, {0, 40}, {0, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 60}, {50, 60}}},
        // The same strip drawn the other way round.
        {"strip reversed", {{150, 40}, {150, 60}, {-50, 60}, {-50, 40}}, decoupeModifie,
         {{100, 60}, {0, 60}, {0, 40}, {100, 40}}},
    };
    for (const Cas& c : cas) {
        const ResultatPolygone res = coupePolygone(c.polygone, r);
        EXPECT_EQ(res.resultat, c.resultat) << c.nom;
        if (c.resultat == decoupeModifie) {
            EXPECT_EQ(res.points, c.attendu) << c.nom;
        }
    }
}

TEST(FXdecoupe, DecoupePolygoneRefuseSansDeborder) {
    const TrectanglePixels r{0, 0, 100, 100};
    TpolygoneDecoupe sortie{};
    int nombre = -1;
    EXPECT_EQ(decoupePolygone(0, sortie.data(), sortie, nombre, r), decoupeRien);
    EXPECT_EQ(nombre, 0);
    EXPECT_EQ(decoupePolygone(3, nullptr, sortie, nombre, r), decoupeRien);
    // Beyond the painter's 40 vertices: refused, even though it crosses the window.
    std::vector<TpointPixel> etoile;
    for (int i = 0; i < nombreMaxSommetsPolygone + 1; ++i) {
        const double a = 2 * pi * i / (nombreMaxSommetsPolygone + 1);
        const double rayon = i % 2 ? 300 : 20;
        etoile.push_back({static_cast<std::int32_t>(50 + rayon * std::cos(a)), static_cast<std::int32_t>(50 + rayon * std::sin(a))});
    }
    EXPECT_EQ(decoupePolygone(static_cast<int>(etoile.size()), etoile.data(), sortie, nombre, r), decoupeRien);
    // At the limit the same star is cut, every spike going out and back.
    etoile.pop_back();
    EXPECT_EQ(decoupePolygone(static_cast<int>(etoile.size()), etoile.data(), sortie, nombre, r), decoupeModifie);
    EXPECT_GT(nombre, 40);
    EXPECT_LE(nombre, capaciteSortiePolygone);
}

// The area of the cut polygon is the area of the polygon within the window,
// for triangles, quadrilaterals and stars in every position.
TEST(FXdecoupe, DecoupePolygoneAire) {
    const TrectanglePixels r{0, 0, 100, 100};
    std::mt19937 alea(3);
    std::uniform_int_distribution<int> coord(-150, 250);
    std::uniform_int_distribution<int> taille(3, 8);
    int coupes = 0;
    for (int essai = 0; essai < 6000; ++essai) {
        // A star-shaped polygon around a random point is simple.
        const double cx = coord(alea), cy = coord(alea);
        const int n = taille(alea);
        std::vector<std::pair<double, TpointPixel>> parAngle;
        std::uniform_real_distribution<double> rayon(5, 300);
        std::uniform_real_distribution<double> angle(0, 2 * pi);
        for (int i = 0; i < n; ++i) {
            const double a = angle(alea), d = rayon(alea);
            parAngle.push_back({a, {static_cast<std::int32_t>(std::lround(cx + d * std::cos(a))),
                                    static_cast<std::int32_t>(std::lround(cy + d * std::sin(a)))}});
        }
        std::sort(parAngle.begin(), parAngle.end(), [](auto& u, auto& v) { return u.first < v.first; });
        std::vector<TpointPixel> p;
        std::vector<Reel> reels;
        for (auto& [a, q] : parAngle) {
            p.push_back(q);
            reels.push_back({double(q.x), double(q.y)});
        }
        const double attendue = aire(coupeReference(reels, r));
        const ResultatPolygone res = coupePolygone(p, r);
        double obtenue = 0, tolerance = 3;  // a sliver along the border may round away
        if (res.resultat == decoupeEntier) {
            obtenue = aire(reels);
        } else if (res.resultat == decoupeModifie) {
            ++coupes;
            std::vector<Reel> q;
            for (const TpointPixel& s : res.points) q.push_back({double(s.x), double(s.y)});
            obtenue = aire(q);
            for (std::size_t k = 0; k < q.size(); ++k) {
                const TpointPixel s = res.points[k];
                ASSERT_NE(codeBord(s, r), codeExterieur);
                // A crossing is rounded to the pixel along its side: moving a
                // vertex by half a pixel changes the area by at most half a
                // pixel times half the way between its neighbours.
                if (std::find(p.begin(), p.end(), s) != p.end()) continue;
                const Reel& avant = q[(k + q.size() - 1) % q.size()];
                const Reel& apres = q[(k + 1) % q.size()];
                tolerance += 0.5 * std::hypot(apres.x - avant.x, apres.y - avant.y) / 2;
            }
        }
        ASSERT_NEAR(obtenue, attendue, tolerance) << "essai " << essai;
    }
    EXPECT_GT(coupes, 1000);
}

TEST(FXdecoupe, AngleVecteurs) {
    struct Cas {
        double ux, uy, vx, vy, attendu;
    };
    const Cas cas[] = {
        {1, 0, 0, 1, pi / 2}, {1, 0, 0, -1, -pi / 2}, {1, 0, -1, 0, pi}, {2, 2, 3, 3, 0},
        {1, 0, 1, 1, pi / 4}, {0, 0, 1, 0, 0},  // a null vector adds no turn
    };
    for (const Cas& c : cas) EXPECT_NEAR(angleVecteurs(c.ux, c.uy, c.vx, c.vy), c.attendu, 1e-12);
}

// ---------------------------------------------------------------------------
// Circles and arcs.

TdecoupeCercle cercle(TrectanglePixels r, int cx, int cy, int rayon, bool rempli) {
    TdecoupeCercle d;
    d.rectangle = r;
    d.x1 = cx - rayon;
    d.y1 = cy - rayon;
    d.x2 = cx + rayon;
    d.y2 = cy + rayon;
    d.rempli = rempli;
    return d;
}

// The arc object from screen angle a to screen angle b (degrees, counterclockwise).
TdecoupeCercle arc(TrectanglePixels r, int cx, int cy, int rayon, bool rempli, double a, double b) {
    TdecoupeCercle d = cercle(r, cx, cy, rayon, rempli);
    d.estArc = true;
    auto point = [&](double degres) {
        const double t = degres * pi / 180;
        return TpointPixel{static_cast<std::int32_t>(std::lround(cx + rayon * std::cos(t))),
                           static_cast<std::int32_t>(std::lround(cy - rayon * std::sin(t)))};
    };
    d.pointDebut = point(a);
    d.pointFin = point(b);
    return d;
}

bool surLeBord(TpointPixel p, const TrectanglePixels& r) {
    const std::uint8_t c = codeBord(p, r);
    return c >= 1 && c <= 8;
}

TEST(FXdecoupe, DecoupeCercleCasSimples) {
    const TrectanglePixels r{0, 0, 400, 300};
    {
        TdecoupeCercle d = cercle(r, 600, 150, 100, false);  // beside the window
        decoupeCercle(d);
        EXPECT_TRUE(d.invisible);
    }
    {
        TdecoupeCercle d = cercle(r, 200, 150, 100, true);  // wholly inside
        decoupeCercle(d);
        EXPECT_TRUE(d.entier);
        EXPECT_FALSE(d.invisible);
    }
    {
        TdecoupeCercle d = cercle(r, 200, 150, 1000, false);  // the window inside the circle
        decoupeCercle(d);
        EXPECT_TRUE(d.invisible);
        d = cercle(r, 200, 150, 1000, true);  // ... inside the disc
        decoupeCercle(d);
        EXPECT_FALSE(d.invisible);
        EXPECT_EQ(d.nombreArcs, 0);
        ASSERT_EQ(d.nombrePointsPolygone, 4);
        // The four corners, one pixel in.
        const TpointPixel attendus[] = {{1, 1}, {1, 299}, {399, 299}, {399, 1}};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.pointsPolygone[i], attendus[i]);
    }
}

// A circle of radius a million pixels whose centre lies far above the window,
// its lower part crossing the window from the left side to the right side.
TEST(FXdecoupe, DecoupeCercleImmense) {
    const TrectanglePixels r{0, 0, 400, 300};
    const int rayon = 1000000;
    TdecoupeCercle d = cercle(r, 200, 150 - rayon, rayon, false);
    decoupeCercle(d);
    ASSERT_FALSE(d.invisible);
    ASSERT_FALSE(d.entier);
    ASSERT_EQ(d.nombreArcs, 1);
    // Counterclockwise on the screen along the bottom of the circle: left to right.
    EXPECT_EQ(d.arcs[0].debut.x, 0);
    EXPECT_EQ(d.arcs[0].fin.x, 400);
    EXPECT_NEAR(d.arcs[0].debut.y, 150.75, 0.6);  // the radius reaches 0.75 beyond the box
    EXPECT_NEAR(d.arcs[0].fin.y, 150.75, 0.6);

    d.rempli = true;
    decoupeCercle(d);
    ASSERT_EQ(d.nombreArcs, 1);
    // Crossings on the sides and the two top corners, in disc; none on the top side.
    ASSERT_EQ(d.nombrePointsPolygone, 4);
    int surHaut = 0;
    for (int i = 0; i < d.nombrePointsPolygone; ++i) {
        const TpointPixel p = d.pointsPolygone[i];
        if (p.y == 1 && p.x != 1 && p.x != 399) ++surHaut;
    }
    EXPECT_EQ(surHaut, 0);
}

// Circles crossing the border of the window in 0, 2, 4 and 8 points.
TEST(FXdecoupe, DecoupeCercleNombreDeCroisements) {
    const TrectanglePixels r{0, 0, 400, 300};
    struct Cas {
        const char* nom;
        int cx, cy, rayon;
        int arcs;
    };
    const Cas cas[] = {
        {"box over a corner, circle outside it", -90, -90, 100, 0},
        {"bulging through the left side", -50, 150, 100, 1},
        {"around the corner (Left, Top)", 0, 0, 100, 1},
        {"across the window, top to bottom", 200, 150, 160, 2},
        {"centred, between the sides and the corners", 200, 150, 200, 4},
    };
    for (const Cas& c : cas) {
        TdecoupeCercle d = cercle(r, c.cx, c.cy, c.rayon, false);
        decoupeCercle(d);
        EXPECT_FALSE(d.entier) << c.nom;
        EXPECT_EQ(d.nombreArcs, c.arcs) << c.nom;
        for (int i = 0; i < d.nombreArcs; ++i) {
            EXPECT_TRUE(surLeBord(d.arcs[i].debut, r)) << c.nom;
            EXPECT_TRUE(surLeBord(d.arcs[i].fin, r)) << c.nom;
        }
    }
}

// The visible arcs cover exactly the part of the circle (or of the object's
// arc) inside the window; a filled shape's polygon and chords cover the part
// of the disc (or sector) inside the window.
struct ControleCercle {
    TrectanglePixels r;
    std::mt19937 alea{5};

    // Whether the screen angle t (radians) is in the object's arc.
    static bool dansEtendue(const TdecoupeCercle& d, double cx, double cy, double t) {
        if (!d.estArc) return true;
        const double debut = angleEcran(d.pointDebut.x - cx, d.pointDebut.y - cy);
        const double fin = angleEcran(d.pointFin.x - cx, d.pointFin.y - cy);
        double e = fin - debut, u = t - debut;
        if (e < 0) e += 2 * pi;
        if (u < 0) u += 2 * pi;
        return u <= e;
    }

    void controleArcs(const TdecoupeCercle& d, double cx, double cy, double rr, const char* quoi) {
        for (int k = 0; k < 1440; ++k) {
            const double t = 2 * pi * k / 1440;
            const double x = cx + rr * std::cos(t), y = cy - rr * std::sin(t);
            // Well away from the border and from the object's ends only.
            const bool dedans = x > r.Left + 3 && x < r.Right - 3 && y > r.Top + 3 && y < r.Bottom - 3;
            const bool dehors = x < r.Left - 3 || x > r.Right + 3 || y < r.Top - 3 || y > r.Bottom + 3;
            const double marge = 4 / rr;
            const bool voulu = dansEtendue(d, cx, cy, t - marge) && dansEtendue(d, cx, cy, t + marge) &&
                               dansEtendue(d, cx, cy, t);
            const bool exclu = !dansEtendue(d, cx, cy, t - marge) && !dansEtendue(d, cx, cy, t + marge) &&
                               !dansEtendue(d, cx, cy, t);
            if (!(dedans && voulu) && !(dehors || exclu)) continue;
            bool couvert = false;
            for (int i = 0; i < d.nombreArcs; ++i) {
                const TarcVisible& a = d.arcs[i];
                const double etendue = ecartEcran(a.debut.x - cx, a.debut.y - cy, a.fin.x - cx, a.fin.y - cy);
                const double position = ecartEcran(a.debut.x - cx, a.debut.y - cy, x - cx, y - cy);
                if (position <= etendue) couvert = true;
            }
            if (dedans && voulu) {
                ASSERT_TRUE(couvert) << quoi << " angle " << t;
            } else {
                ASSERT_FALSE(couvert) << quoi << " angle " << t;
            }
        }
    }

    double aireVisible(const TdecoupeCercle& d) {
        std::vector<Reel> p;
        for (int i = 0; i < d.nombrePointsPolygone; ++i) p.push_back({double(d.pointsPolygone[i].x), double(d.pointsPolygone[i].y)});
        double s = p.size() > 2 ? aire(p) : 0;
        const double rr = d.rayon;
        for (int i = 0; i < d.nombreArcs; ++i) {
            const TarcVisible& a = d.arcs[i];
            const double theta = ecartEcran(a.debut.x - d.centreX, a.debut.y - d.centreY, a.fin.x - d.centreX,
                                            a.fin.y - d.centreY);
            s += rr * rr / 2 * (theta - std::sin(theta));
        }
        return s;
    }

    // Sampled over the window less its border pixels, where the fill is not
    // drawn; the extent is tested with cross products, on the screen's turn.
    double aireReference(const TdecoupeCercle& d, double cx, double cy, double rr) {
        const double sx = d.pointDebut.x - cx, sy = d.pointDebut.y - cy;
        const double fx = d.pointFin.x - cx, fy = d.pointFin.y - cy;
        auto tourne = [](double ax, double ay, double bx, double by) { return ay * bx - ax * by; };  // > 0 counterclockwise
        const bool large = d.estArc && ecartEcran(sx, sy, fx, fy) > pi;
        double s = 0;
        const double pas = 2;
        for (double x = r.Left + 1 + pas / 2; x < r.Right - 1; x += pas)
            for (double y = r.Top + 1 + pas / 2; y < r.Bottom - 1; y += pas) {
                const double vx = x - cx, vy = y - cy;
                if (vx * vx + vy * vy > rr * rr) continue;
                if (d.estArc) {
                    const bool dedans = large ? !(tourne(fx, fy, vx, vy) > 0 && tourne(vx, vy, sx, sy) > 0)
                                              : tourne(sx, sy, vx, vy) >= 0 && tourne(vx, vy, fx, fy) >= 0;
                    if (!dedans) continue;
                }
                s += pas * pas;
            }
        return s;
    }
};

TEST(FXdecoupe, DecoupeCercleBalayage) {
    ControleCercle controle{{0, 0, 400, 300}};
    std::uniform_int_distribution<int> centreX(-300, 700), centreY(-300, 600), rayon(30, 900);
    int partiels = 0;
    for (int essai = 0; essai < 400; ++essai) {
        const int cx = centreX(controle.alea), cy = centreY(controle.alea), rho = rayon(controle.alea);
        for (bool rempli : {false, true}) {
            TdecoupeCercle d = cercle(controle.r, cx, cy, rho, rempli);
            decoupeCercle(d);
            const double rr = rho + 0.75;
            const double reference = controle.aireReference(d, cx, cy, rr);
            if (d.entier) {
                EXPECT_NEAR(reference, pi * rr * rr, 2 * pi * rr);
                continue;
            }
            if (d.invisible) {
                if (!rempli) controle.controleArcs(d, cx, cy, rr, "invisible circle");
                else EXPECT_LT(reference, 1) << cx << "," << cy << " r " << rho;
                continue;
            }
            ++partiels;
            controle.controleArcs(d, cx, cy, rr, "circle");
            if (rempli) {
                // Crossings rounded to the pixel, and the sampling of the reference.
                EXPECT_NEAR(controle.aireVisible(d), reference, 1000) << "circle " << cx << "," << cy << " r " << rho;
            }
        }
    }
    EXPECT_GT(partiels, 200);
}

TEST(FXdecoupe, DecoupeArcBalayage) {
    ControleCercle controle{{0, 0, 400, 300}};
    std::uniform_int_distribution<int> centreX(-300, 700), centreY(-300, 600), rayon(30, 900);
    std::uniform_real_distribution<double> angle(0, 360);
    int partiels = 0;
    for (int essai = 0; essai < 600; ++essai) {
        const int cx = centreX(controle.alea), cy = centreY(controle.alea), rho = rayon(controle.alea);
        const double a = angle(controle.alea), b = angle(controle.alea);
        for (bool rempli : {false, true}) {
            TdecoupeCercle d = arc(controle.r, cx, cy, rho, rempli, a, b);
            decoupeCercle(d);
            const double rr = rho + 0.75;
            if (d.entier) {
                // The whole extent is in the window (for a sector, its centre too).
                for (double t = 0; t <= 1; t += 0.01) {
                    const double u = (a + t * std::fmod(b - a + 360, 360)) * pi / 180;
                    const double x = cx + rho * std::cos(u), y = cy - rho * std::sin(u);
                    EXPECT_TRUE(x >= -1 && x <= 401 && y >= -1 && y <= 301) << cx << "," << cy << " r " << rho;
                }
                continue;
            }
            const double reference = controle.aireReference(d, cx, cy, rr);
            if (d.invisible) {
                if (!rempli) controle.controleArcs(d, cx, cy, rr, "invisible arc");
                else EXPECT_LT(reference, 1) << cx << "," << cy << " r " << rho << " " << a << ".." << b;
                continue;
            }
            ++partiels;
            controle.controleArcs(d, cx, cy, rr, rempli ? "sector" : "arc");
            if (rempli) {
                EXPECT_NEAR(controle.aireVisible(d), reference, 1000)
                    << "sector " << cx << "," << cy << " r " << rho << " " << a << ".." << b;
            }
        }
    }
    EXPECT_GT(partiels, 200);
}

// Filled sectors whose outline is easy to get wrong, each against the area
// it must cover.
TEST(FXdecoupe, DecoupeSecteursDelicats) {
    ControleCercle controle{{0, 0, 400, 300}};
    struct Cas {
        const char* nom;
        int cx, cy, rayon;
        double debut, fin;
    };
    const Cas cas[] = {
        // 322 degrees: the wedge left out crosses the window and cuts it in two.
        {"wedge across the window", 583, 539, 690, 148.335, 110.391},
        {"wedge across, centre inside", 200, 150, 300, 100, 80},
        // The end radius reaches the window only at the arc's end, on the border.
        {"end on the border", 530, 599, 412, 2.276, 133.425},
        // The arc's ends lie in the window, just inside the circle's outline,
        // where the outline itself has left the window.
        {"end just inside the outline", 154, 213, 213, 36.338, 94.358},
        {"start just inside the outline", 154, 213, 213, 85.6, 130},
        {"both ends just inside the outline", 145, 106, 196, 258.514, 279.223},
        // The whole arc in the window, its centre outside.
        {"arc inside, centre outside", 514, -31, 357, 185.704, 228.039},
        {"narrow, crossing the window", 200, 400, 800, 85, 95},
    };
    for (const Cas& c : cas) {
        TdecoupeCercle d = arc(controle.r, c.cx, c.cy, c.rayon, true, c.debut, c.fin);
        decoupeCercle(d);
        ASSERT_FALSE(d.invisible) << c.nom;
        ASSERT_FALSE(d.entier) << c.nom;
        const double rr = c.rayon + 0.75;
        EXPECT_NEAR(controle.aireVisible(d), controle.aireReference(d, c.cx, c.cy, rr), 500) << c.nom;
        controle.controleArcs(d, c.cx, c.cy, rr, c.nom);
    }
}

TEST(FXdecoupe, DecoupeArcCas) {
    const TrectanglePixels r{0, 0, 400, 300};
    {
        // Its circle crosses the window, but the quarter arc lies inside it.
        TdecoupeCercle d = arc(r, 200, 150, 160, false, 10, 60);
        decoupeCercle(d);
        EXPECT_TRUE(d.entier);
    }
    {
        // A quarter arc of a circle crossing the window in four arcs keeps
        // only the parts within the quarter: the arc near (Right, Top).
        TdecoupeCercle d = arc(r, 200, 150, 200, false, 0, 90);
        decoupeCercle(d);
        ASSERT_FALSE(d.entier);
        ASSERT_EQ(d.nombreArcs, 1);
        EXPECT_EQ(d.arcs[0].debut.x, 400);
        EXPECT_EQ(d.arcs[0].fin.y, 0);
    }
    {
        // A start point at the centre gives no direction: nothing drawn, no fault.
        TdecoupeCercle d = cercle(r, 200, 150, 200, true);
        d.estArc = true;
        d.pointDebut = {200, 150};
        d.pointFin = {0, 0};
        decoupeCercle(d);
        EXPECT_TRUE(d.invisible);
    }
    {
        // A sector whose arc lies wholly in the window while its centre does
        // not: the arc itself, and the polygon through both radii's entries.
        TdecoupeCercle d = arc(r, -50, 150, 100, true, -20, 20);
        decoupeCercle(d);
        ASSERT_FALSE(d.entier);
        ASSERT_FALSE(d.invisible);
        ASSERT_EQ(d.nombreArcs, 1);
        EXPECT_EQ(d.arcs[0].debut, d.pointDebut);
        EXPECT_EQ(d.arcs[0].fin, d.pointFin);
        EXPECT_TRUE(d.rayonDebut.visible);
        EXPECT_TRUE(d.rayonFin.visible);
        EXPECT_EQ(d.rayonDebut.exterieur, d.pointDebut);
        EXPECT_EQ(d.rayonDebut.interieur.x, 0);
        EXPECT_EQ(d.nombrePointsPolygone, 4);
    }
}

}  // namespace
}  // namespace flatfig
