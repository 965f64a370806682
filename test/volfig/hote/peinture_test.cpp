// Space figures as a host sees them painted: the figure's picture copied by
// repeintFigureVXparNumero into a DIB section the test reads pixel by pixel.
// A point of the default view lands on the pixel the camera's formulas give
// (computed here from the formulas themselves), a point at the view bound
// is drawn and one beyond it is not, a circle too fine to draw is left out,
// a display is cut at its area, a hosted figure carries its inactive and
// active frames, a figure in its own window its background. Checks read
// regions and colours, never the whole picture (fonts differ).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"

namespace {

using tests::ImageLue;

constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF cyan = RGB(0, 255, 255);
constexpr COLORREF bleu = RGB(0, 0, 255);
constexpr int largeur = 400, hauteur = 300;

// The window pixel of the world point (x, y, z) by the camera of a figure
// of that size at the default zoom, origin and rotations (-20°, 25°, 0°),
// written here from the camera's formulas: three rotations about z, y, x
// give the matrix M whose rows are the images of e1, e2, e3; the screen
// axes are M's second and third columns, scaled by pixels per integer unit.
std::array<std::array<double, 3>, 3> matriceVue();

std::array<long, 2> pixelAttendu(double x, double y, double z, int W, int H) {
    const auto m = matriceVue();
    const double h = 10.0 / 2 / 0.1, echelle = 512000 / h;
    const double pixelsParUnite = std::min(W, H) * 0.1, k = pixelsParUnite / echelle;
    const std::array<double, 3> p{std::nearbyint(echelle * x), std::nearbyint(echelle * y), std::nearbyint(echelle * z)};
    double sx = W * 0.5, sy = H * 0.5;
    for (int i = 0; i < 3; ++i) {
        sx += k * m[i][1] * p[i];
        sy -= k * m[i][2] * p[i];
    }
    return {std::lrint(sx), std::lrint(sy)};
}

class PeintureVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(externe && detruitMeme && repeint && cree && detruit && executeTexte && lignesRedessine);
    }
    void TearDown() override {
        for (std::int32_t n : externes) detruitMeme(n);
        for (std::int16_t n : hebergees) detruit(n);
        tests::pompeMessages();
    }
    // A figure of that text in a window of its own of the test's size.
    std::int32_t autonome(const std::string& texte, COLORREF fond = blanc) {
        const std::int32_t n = externe(fenetre.hwnd(), nullptr, fond);
        if (n == 0) return 0;
        externes.push_back(n);
        tests::RepondeurBoites r(IDOK, 3);
        if (!texte.empty()) executeTexte(static_cast<std::int16_t>(n), ("Figure Volfig\r\n" + texte).c_str());
        return n;
    }
    void copie(std::int32_t n, const ImageLue& image) { repeint(n, image.dc()); }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreExacte fenetre{largeur, hauteur};
    tests::FenetreHote hote;
    std::vector<std::int32_t> externes;
    std::vector<std::int16_t> hebergees;
    decltype(&creeFigureVXPourFenetreExterne) externe = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    decltype(&VXdetruitFigureMeme) detruitMeme = EXPORT_DE(dll, VXdetruitFigureMeme);
    decltype(&repeintFigureVXparNumero) repeint = EXPORT_DE(dll, repeintFigureVXparNumero);
    decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    decltype(&VXDetruitFigure) detruit = EXPORT_DE(dll, VXDetruitFigure);
    decltype(&VXExecuterTexte) executeTexte = EXPORT_DE(dll, VXExecuterTexte);
    decltype(&VXAffecteScalaire) affecte = EXPORT_DE(dll, VXAffecteScalaire);
    decltype(&VXExecuteLigneFigEtRedessine) lignesRedessine = EXPORT_DE(dll, VXExecuteLigneFigEtRedessine);
};

// The default view's matrix M of the camera's formulas (rows: the images
// of e1, e2, e3 under the rotations about z, y, x).
std::array<std::array<double, 3>, 3> matriceVue() {
    using V = std::array<double, 3>;
    const auto tourne = [](const V& v, const V& a, double t) {
        const V c{a[1] * v[2] - a[2] * v[1], a[2] * v[0] - a[0] * v[2], a[0] * v[1] - a[1] * v[0]};
        const double d = a[0] * v[0] + a[1] * v[1] + a[2] * v[2];
        V r;
        for (int i = 0; i < 3; ++i) r[i] = v[i] * std::cos(t) + c[i] * std::sin(t) + a[i] * d * (1 - std::cos(t));
        return r;
    };
    const double degre = std::numbers::pi / 180;
    std::array<V, 3> m{V{1, 0, 0}, V{0, 1, 0}, V{0, 0, 1}};
    for (V& ligne : m) ligne = tourne(tourne(tourne(ligne, {0, 0, 1}, -20 * degre), {0, 1, 0}, 25 * degre), {1, 0, 0}, 0);
    return m;
}

std::string nombre(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.6f", v);
    return t;
}

std::string pointLibre(const char* nom, double x, double y, double z) {
    return std::string(nom) + " point libre dans l'espace\r\n   Objet libre " + nom + ", param\xE8tres: " + nombre(x) +
           ", " + nombre(y) + ", " + nombre(z) + "\r\n";
}

// A figure in its own window: its background everywhere, no frame.
TEST_F(PeintureVX, FigureAutonomeSurSonFond) {
    const COLORREF fond = RGB(200, 220, 240);
    const std::int32_t n = autonome("", fond);
    ASSERT_NE(n, 0);
    ImageLue image(largeur, hauteur);
    copie(n, image);
    EXPECT_EQ(image.autresQue(fond, 0, 0, largeur - 1, hauteur - 1), 0);
}

// A figure in a host window is framed in cyan while it draws there; once
// activated it draws into its form, framed in blue.
TEST_F(PeintureVX, CadresInactifEtActif) {
    tests::RepondeurBoites r(IDOK, 3);
    const std::int16_t n = cree(hote.hwnd(), nullptr, "Figure Volfig\r\n", "Nom=Cadre");
    ASSERT_NE(n, 0);
    hebergees.push_back(n);
    RECT client{};
    GetClientRect(hote.hwnd(), &client);
    const int W = client.right, H = client.bottom;
    {
        ImageLue image(W, H);
        copie(n, image);
        EXPECT_EQ(image.pixel(0, 0), cyan);
        EXPECT_EQ(image.pixel(W / 2, 0), cyan);
        EXPECT_EQ(image.pixel(0, H / 2), cyan);
        EXPECT_EQ(image.pixel(W / 2, H / 2), blanc);
    }
    lignesRedessine(n, "Activer la figure");
    tests::pompeMessages();
    {
        ImageLue image(W, H);
        copie(n, image);
        EXPECT_EQ(image.pixel(0, 0), bleu);
        EXPECT_EQ(image.pixel(W / 2, 0), bleu);
        EXPECT_EQ(image.pixel(0, H / 2), bleu);
    }
}

// A point of the default view lands on the pixel the camera gives: its mark
// covers that pixel, and the window elsewhere keeps its background.
TEST_F(PeintureVX, PointAuPixelDeLaProjection) {
    for (const auto& [x, y, z] : {std::array<double, 3>{1, 2, 3}, {-2.5, 0.75, -1}, {0, 0, 0}}) {
        const std::int32_t n = autonome(pointLibre("A", x, y, z));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        const auto [px, py] = pixelAttendu(x, y, z, largeur, hauteur);
        SCOPED_TRACE(std::to_string(px) + "," + std::to_string(py));
        EXPECT_NE(image.pixel(px, py), blanc);
        // A dot of a 4-pixel pen: its exact shape is the platform's.
        EXPECT_GE(image.autresQue(blanc, px - 1, py - 1, px + 1, py + 1), 5) << "the mark is round the pixel";
        EXPECT_EQ(image.autresQue(blanc, px + 40, py - 40, px + 60, py - 20), 0);
        EXPECT_EQ(image.autresQue(blanc, 0, 0, 20, 20), 0);
    }
}

// A point's name is written beside its mark: everything the figure draws
// lies within a few characters of the point, and the name adds to the mark.
TEST_F(PeintureVX, NomPresDuPoint) {
    const std::int32_t n = autonome(pointLibre("A", 1, 2, 3));
    ASSERT_NE(n, 0);
    ImageLue image(largeur, hauteur);
    copie(n, image);
    const auto [px, py] = pixelAttendu(1, 2, 3, largeur, hauteur);
    const int tout = image.autresQue(blanc, 0, 0, largeur - 1, hauteur - 1);
    const int pres = image.autresQue(blanc, px - 40, py - 40, px + 40, py + 40);
    const int marque = image.autresQue(blanc, px - 3, py - 3, px + 3, py + 3);
    EXPECT_EQ(tout, pres) << "something drawn far from the point";
    EXPECT_GT(pres, marque + 5) << "no name beside the mark";
}

// The view cube of the default view reaches 50 on each axis: a point with
// x = 50 on the line of sight through the origin is drawn at the window's
// middle; the same line at x = 51 leaves the cube and nothing is drawn.
TEST_F(PeintureVX, PointALaBorneDeLaVue) {
    const auto m = matriceVue();
    const std::array<double, 3> visee{m[0][0], m[1][0], m[2][0]};  // M's first column: projected to the origin
    ASSERT_GE(std::fabs(visee[0]), std::max(std::fabs(visee[1]), std::fabs(visee[2])));
    for (const double borne : {50.0, 51.0}) {
        const double t = borne / visee[0];
        // Names hidden: only the mark is looked at.
        const std::int32_t n = autonome(pointLibre("A", borne, t * visee[1], t * visee[2]) +
                                        "Noms des points non affich\xE9s\r\n");
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        const auto [px, py] = pixelAttendu(borne, t * visee[1], t * visee[2], largeur, hauteur);
        EXPECT_LE(std::abs(px - largeur / 2) + std::abs(py - hauteur / 2), 1);
        if (borne == 50) EXPECT_GT(image.autresQue(blanc, px - 1, py - 1, px + 1, py + 1), 0) << "drawn at 50";
        else EXPECT_EQ(image.autresQue(blanc, 0, 0, largeur - 1, hauteur - 1), 0) << "nothing at 51";
    }
}

// A circle in the plane oxy centred far below, its top arc inside the view:
// with a radius of 199 it is drawn (9950 steps); with 201 it would
// need 10050 steps, over the limit, and is not drawn at all.
TEST_F(PeintureVX, CercleTropFinNonDessine) {
    for (const double rayon : {199.0, 201.0}) {
        const double yc = 5 - rayon;
        const std::int32_t n = autonome(pointLibre("C", 0, yc, 0) + pointLibre("A", 0, 5, 0) +
                                        "c cercle de centre C passant par A dans le plan oxy\r\n"
                                        "Noms des points non affich\xE9s\r\n");
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        // A point of the circle 3 units away from A, well apart from its mark.
        const double theta = 3.0 / rayon;
        const auto [qx, qy] = pixelAttendu(rayon * std::sin(theta), yc + rayon * std::cos(theta), 0, largeur, hauteur);
        SCOPED_TRACE(rayon);
        if (rayon < 200) EXPECT_GT(image.autresQue(blanc, qx - 2, qy - 2, qx + 2, qy + 2), 0);
        else EXPECT_EQ(image.autresQue(blanc, qx - 2, qy - 2, qx + 2, qy + 2), 0);
    }
}

// A display taller than its area (12 pixels) is cut at the area's lower
// line: below the two separating lines the figure area keeps its background.
TEST_F(PeintureVX, AffichageCoupeALaBande) {
    constexpr int bande = 12;
    const std::int32_t n = autonome(
        "Hauteur de la zone des affichages: " + std::to_string(bande) +
        "\r\nx r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 12345.678\r\n"
        "af affichage du scalaire x (3 d\xE9" "cimales)\r\nPosition de l'affichage af: (5,40)\r\n");
    ASSERT_NE(n, 0);
    ImageLue image(largeur, hauteur);
    copie(n, image);
    EXPECT_GT(image.autresQue(blanc, 0, 0, 150, bande - 2), 10) << "the display is drawn in its area";
    // The stored black (red 1) may reach the copy as 0.
    EXPECT_EQ(image.claires(0, bande - 1, largeur - 1, bande - 1), 0) << "the line under the area";
    EXPECT_EQ(image.autresQue(blanc, 0, bande, largeur - 1, bande), 0);
    EXPECT_EQ(image.claires(0, bande + 1, largeur - 1, bande + 1), 0);
    EXPECT_EQ(image.autresQue(blanc, 0, bande + 2, 200, bande + 30), 0) << "nothing of the display below";
}

// A traced point driven by a real leaves a dot at each place it was drawn
// as the host moves it; leaving the trace mode clears them.
TEST_F(PeintureVX, TraceDUnPointDeplace) {
    const std::int32_t n = autonome(
        "x r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 0\r\n"
        "A point de coordonn\xE9" "es (0,x,0) dans le rep\xE8re Rxyz\r\nNoms des points non affich\xE9s\r\n"
        "S\xE9lection pour trace: A\r\nMode trace\r\n");
    ASSERT_NE(n, 0);
    ASSERT_TRUE(affecte);
    for (const double x : {1.0, 2.0, 3.0}) affecte(static_cast<std::int16_t>(n), "x", x);
    ImageLue image(largeur, hauteur);
    copie(n, image);
    for (const double x : {0.0, 1.0, 2.0, 3.0}) {
        const auto [px, py] = pixelAttendu(0, x, 0, largeur, hauteur);
        EXPECT_NE(image.pixel(px, py), blanc) << "at y = " << x;
    }
    const auto [mx, my] = pixelAttendu(0, 1.5, 0, largeur, hauteur);
    EXPECT_EQ(image.autresQue(blanc, mx - 1, my - 1, mx + 1, my + 1), 0) << "dots, not a line";
    lignesRedessine(static_cast<std::int16_t>(n), "Sortir du mode Trace");
    ImageLue apres(largeur, hauteur);
    copie(n, apres);
    const auto [ax, ay] = pixelAttendu(0, 1, 0, largeur, hauteur);
    EXPECT_EQ(apres.autresQue(blanc, ax - 1, ay - 1, ax + 1, ay + 1), 0) << "the trace is gone";
}

}  // namespace
