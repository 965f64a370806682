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
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"
#include "test/support/ImageBmp.h"
#include "test/support/ImageLue.h"
#include "test/support/ObjetsInterface.h"
#include "test/support/RepondeurBoites.h"

namespace {

using tests::ImageLue;

constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF cyan = RGB(0, 255, 255);
constexpr COLORREF bleu = RGB(0, 0, 255);
constexpr int largeur = 400, hauteur = 300;

// The window pixel of the world point (x, y, z) by the camera of a figure
// of that size at the default zoom and origin and the view M, written here
// from the camera's formulas: three rotations about z, y, x give the matrix
// M whose rows are the images of e1, e2, e3; the screen axes are M's second
// and third columns, scaled by pixels per integer unit.
using Matrice = std::array<std::array<double, 3>, 3>;
Matrice matriceVue();

std::array<long, 2> pixelVue(const Matrice& m, double x, double y, double z, int W, int H) {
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

// The same at the default rotations (-20°, 25°, 0°).
std::array<long, 2> pixelAttendu(double x, double y, double z, int W, int H) {
    return pixelVue(matriceVue(), x, y, z, W, H);
}

class PeintureVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(externe && detruitMeme && repeint && cree && detruit && executeTexte && lignesRedessine && redessine);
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
    decltype(&VXRedessineBrutal) redessine = EXPORT_DE(dll, VXRedessineBrutal);
    decltype(&VXKeyDown) touche = EXPORT_DE(dll, VXKeyDown);
};

// The view's matrix M of the camera's formulas (rows: the images of e1,
// e2, e3 under the rotations about z, y, x by the three angles in radians).
Matrice matriceVue(double verticale, double horizontale, double frontale) {
    using V = std::array<double, 3>;
    const auto tourne = [](const V& v, const V& a, double t) {
        const V c{a[1] * v[2] - a[2] * v[1], a[2] * v[0] - a[0] * v[2], a[0] * v[1] - a[1] * v[0]};
        const double d = a[0] * v[0] + a[1] * v[1] + a[2] * v[2];
        V r;
        for (int i = 0; i < 3; ++i) r[i] = v[i] * std::cos(t) + c[i] * std::sin(t) + a[i] * d * (1 - std::cos(t));
        return r;
    };
    std::array<V, 3> m{V{1, 0, 0}, V{0, 1, 0}, V{0, 0, 1}};
    for (V& ligne : m)
        ligne = tourne(tourne(tourne(ligne, {0, 0, 1}, verticale), {0, 1, 0}, horizontale), {1, 0, 0}, frontale);
    return m;
}

// The default view: rotations -20, 25 and 0 degrees.
Matrice matriceVue() {
    const double degre = std::numbers::pi / 180;
    return matriceVue(-20 * degre, 25 * degre, 0);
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

// A hosted figure draws on its host's client area less one pixel each way,
// whichever path fitted it last: its creation, VXSize, a new background
// colour, an applied text, WM_SIZE, or the 400 ms refit. Before each path
// but the creation the host is resized, so each must follow the host. The
// copy covers the drawing area and leaves the last column and row of the
// client untouched.
TEST_F(PeintureVX, ZoneDeDessinParTousLesChemins) {
    const auto taille = EXPORT_DE(dll, VXSize);
    const auto couleur = EXPORT_DE(dll, VXChangeCouleurFondFigure);
    const auto traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    ASSERT_TRUE(taille && couleur && traite);
    tests::RepondeurBoites r(IDOK, 3);
    const std::int16_t n = cree(hote.hwnd(), nullptr, "Figure Volfig\r\n", "");
    ASSERT_NE(n, 0);
    hebergees.push_back(n);
    struct Chemin {
        const char* nom;
        std::function<void()> suit;
    };
    const Chemin chemins[] = {
        {"creation", [] {}},
        {"VXSize", [&] { taille(n, 0); }},
        {"VXChangeCouleurFondFigure", [&] { couleur(n, blanc); }},
        {"VXExecuterTexte", [&] { executeTexte(n, "Figure Volfig\r\nNoms des points non affich\xE9s\r\n"); }},
        {"WM_SIZE", [&] {
             FXMessageFigure m{WM_SIZE, 0, 0, 0, 0};
             traite(n, &m);
         }},
        {"timer 272", [] { tests::pompeMessagesJusqua([] { return false; }, 1000); }},
    };
    const COLORREF vierge = RGB(0x12, 0x34, 0x56);  // what ImageLue holds where nothing was copied
    int k = 0;
    for (const Chemin& c : chemins) {
        SCOPED_TRACE(c.nom);
        if (k > 0)
            SetWindowPos(hote.hwnd(), nullptr, 0, 0, 600 - 20 * k, 450 - 20 * k, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ++k;
        c.suit();
        RECT client{};
        GetClientRect(hote.hwnd(), &client);
        const int W = client.right, H = client.bottom;
        ImageLue image(W, H);
        copie(n, image);
        EXPECT_NE(image.pixel(W - 2, H / 2), vierge);
        EXPECT_EQ(image.pixel(W - 1, H / 2), vierge) << "the drawing area is one pixel narrower";
        EXPECT_NE(image.pixel(W / 2, H - 2), vierge);
        EXPECT_EQ(image.pixel(W / 2, H - 1), vierge) << "the drawing area is one pixel lower";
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

// The black-and-white exchange byte of the plane library's shared record, at
// the offset the public header gives, is 0 at load; set by the host to any
// value but 0, a figure in its own window is painted at its next paint on a
// background of colour 1 with its black point white, and the paint leaves the
// byte as the host set it. Cleared, the next paint is as before.
TEST_F(PeintureVX, EchangeNoirBlanc) {
    tests::BibliothequeChargee plan{"flatfig.dll"};
    const auto table = EXPORT_DE(plan, FXTableDesVariablesPartagees);
    const auto metAJour = EXPORT_DE(dll, VXmetAjourFenetre);
    ASSERT_TRUE(table && metAJour);
    auto* octet = reinterpret_cast<unsigned char*>(table()) + VOLFIG_ECHANGE_NOIR_BLANC;
    EXPECT_EQ(*octet, 0);
    const std::int32_t n = autonome(pointLibre("A", 1, 2, 3) + "Noms des points non affich\xE9s\r\n");
    ASSERT_NE(n, 0);
    const auto [px, py] = pixelAttendu(1, 2, 3, largeur, hauteur);
    constexpr COLORREF noir = RGB(1, 0, 0);  // colour 1 as the picture holds it
    const struct {
        unsigned char octet;
        COLORREF fond, point;
    } cas[] = {{1, noir, blanc}, {0, blanc, noir}, {2, noir, blanc}, {0x80, noir, blanc}, {0xFF, noir, blanc}, {0, blanc, noir}};
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.octet));
        *octet = c.octet;
        metAJour(n);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        EXPECT_EQ(image.autresQue(c.fond, 0, 0, 20, 20), 0);
        EXPECT_EQ(image.pixel(px, py), c.point);
        EXPECT_EQ(*octet, c.octet);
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

// The plane library's math font as a host reads it after a space figure's
// paint is the one the painter asked last, the figure's own font (in which
// names are written without large characters), whether the paint wrote a
// name or no text at all (the font is then set only at the paint's end),
// whatever font the host had set before.
TEST_F(PeintureVX, PeintureLaisseLaPoliceDemandee) {
    tests::BibliothequeChargee plan{"flatfig.dll"};
    const auto tailleEtType = EXPORT_DE(plan, SetFontTailleEtType);
    const auto larg = EXPORT_DE(plan, larg);
    const auto haut = EXPORT_DE(plan, haut);
    ASSERT_TRUE(tailleEtType && larg && haut);
    const auto cellule = [&] { return std::array<int, 2>{larg(), haut()}; };
    tailleEtType(0, 0);
    const std::array<int, 2> policeFigure = cellule();
    tailleEtType(3, 2);
    ASSERT_NE(cellule(), policeFigure);
    for (const std::string noms : {"", "Noms des points non affich\xE9s\r\n"}) {
        SCOPED_TRACE(noms);
        const std::int32_t n = autonome(pointLibre("A", 1, 2, 3) + noms);
        ASSERT_NE(n, 0);
        tailleEtType(3, 2);
        redessine(static_cast<std::int16_t>(n));
        tests::pompeMessages();
        EXPECT_EQ(cellule(), policeFigure);
    }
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

// A background picture of the window's size fills it whole, also below the
// displays area, with a display or without; the area's two lines are drawn
// over it. So does the picture in an EMF file of the figure, played back at
// its device size.
TEST_F(PeintureVX, ImageDeFondSousLesAffichages) {
    const auto enregistre = EXPORT_DE(dll, VXenregistreImageFigure);
    ASSERT_TRUE(enregistre);
    constexpr COLORREF vert = RGB(40, 160, 90);
    const std::string fichierImage =
        tests::fichierTemporaire("volfig_fond_bandeau.bmp", tests::imageBmpUnie(largeur, hauteur, vert));
    const std::string emf = tests::fichierTemporaire("volfig_fond_bandeau.emf", "");
    constexpr int bande = 40;
    const struct {
        const char* quoi;
        std::string lignes;
        bool affichage;
    } cas[] = {{"no display", "", false},
               {"a display", "Hauteur de la zone des affichages: 40\r\nx r\xE9" "el libre\r\n"
                             "af affichage du scalaire x (2 d\xE9" "cimales)\r\nPosition de l'affichage af: (5,5)\r\n",
                true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::int32_t n = autonome(c.lignes);
        ASSERT_NE(n, 0);
        lignesRedessine(static_cast<std::int16_t>(n), ("BitMap=" + fichierImage).c_str());
        tests::pompeMessages();
        const auto verifie = [&](const ImageLue& image) {
            for (const auto [x, y] : {std::array<int, 2>{5, bande + 5}, {largeur - 5, bande + 5}, {5, hauteur - 5},
                                      {largeur - 5, hauteur - 5}, {largeur - 5, 5}})
                EXPECT_EQ(image.pixel(x, y), vert) << x << ", " << y;
            if (!c.affichage) return;
            EXPECT_EQ(image.claires(0, bande - 1, largeur - 1, bande - 1), 0) << "the area's upper line";
            EXPECT_EQ(image.autresQue(vert, 200, bande, largeur - 1, bande), 0) << "between the lines";
            EXPECT_EQ(image.claires(0, bande + 1, largeur - 1, bande + 1), 0) << "the area's lower line";
            EXPECT_GT(image.autresQue(vert, 0, 0, 150, bande - 2), 10) << "the display";
        };
        ImageLue image(largeur, hauteur);
        copie(n, image);
        {
            SCOPED_TRACE("on the host's copy");
            verifie(image);
        }
        std::remove(emf.c_str());
        ASSERT_TRUE(enregistre(static_cast<std::int16_t>(n), emf.c_str()));
        const HENHMETAFILE meta = GetEnhMetaFileA(emf.c_str());
        ASSERT_NE(meta, nullptr);
        ImageLue jouee(largeur + 1, hauteur + 1);
        const RECT cadre{0, 0, largeur + 1, hauteur + 1};
        EXPECT_TRUE(PlayEnhMetaFile(jouee.dc(), meta, &cadre));
        DeleteEnhMetaFile(meta);
        GdiFlush();
        SCOPED_TRACE("in the EMF file");
        verifie(jouee);
    }
    std::remove(emf.c_str());
    std::remove(fichierImage.c_str());
}

// Graduation ticks run across their line as the screen shows it, 2 pixels
// each side of the graduation point (O + D u for each multiple D of the
// step): horizontal on a line steeper than 45 degrees, so that a vertical
// line shows its graduation, vertical on a flatter one. The frame's axes
// (step 1) in the default view and in the views F7, F8 and F9, and lines
// with a graduation (construction 71) along z, steep and flat.
TEST_F(PeintureVX, GraduationsEnTraversDeLaLigne) {
    const double pi = std::numbers::pi;
    const std::string repere = "Rep\xE8re Rxyz affich\xE9\r\n";
    const auto droite = [](const std::string& point, const std::string& vecteur, const std::string& pas,
                           const std::string& intervalle) {
        return "d droite munie du rep\xE8re (" + point + "," + vecteur + ") graduation " + pas + " sur [" + intervalle +
               "]\r\n";
    };
    struct Cas {
        const char* quoi;
        int touche;  // the view's key, 0 for the default view
        Matrice vue;
        std::string lignes;
        std::array<double, 3> origine, pas;  // O and the step's vector
        std::vector<int> multiples;          // of the step, drawn
        bool horizontales;
    };
    const Matrice f7 = matriceVue(0, 0, 0), f8 = matriceVue(0, pi / 2, pi / 2), f9 = matriceVue(-pi / 2, 0, 0);
    const std::vector<int> axe{-4, -3, -2, 2, 3, 4};  // the origin's crossing left out
    const Cas cas[] = {
        {"z axis, default view", 0, matriceVue(), repere, {0, 0, 0}, {0, 0, 1}, axe, true},
        {"y axis, default view", 0, matriceVue(), repere, {0, 0, 0}, {0, 1, 0}, axe, false},
        {"z axis, F7", VK_F7, f7, repere, {0, 0, 0}, {0, 0, 1}, axe, true},
        {"y axis, F7", VK_F7, f7, repere, {0, 0, 0}, {0, 1, 0}, axe, false},
        {"y axis, F8", VK_F8, f8, repere, {0, 0, 0}, {0, 1, 0}, axe, true},
        {"x axis, F8", VK_F8, f8, repere, {0, 0, 0}, {1, 0, 0}, axe, false},
        {"z axis, F9", VK_F9, f9, repere, {0, 0, 0}, {0, 0, 1}, axe, true},
        {"line along z", 0, matriceVue(), pointLibre("A", 0, 2, 0) + droite("A", "vec(k)", "1", "-3,3"), {0, 2, 0},
         {0, 0, 1}, {-3, -2, -1, 1, 2, 3}, true},
        {"steep line, F7", VK_F7, f7, pointLibre("A", 0, -2, 0) + droite("A", "vec(j)+3*vec(k)", "0.5", "-2,2"),
         {0, -2, 0}, {0, 0.5, 1.5}, {-2, -1, 1, 2}, true},
        {"flat line, F7", VK_F7, f7, pointLibre("A", 0, 0, -2) + droite("A", "3*vec(j)+vec(k)", "0.5", "-2,2"),
         {0, 0, -2}, {0, 1.5, 0.5}, {-2, -1, 1, 2}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::int32_t n = autonome(c.lignes + "Noms des points non affich\xE9s\r\n");
        ASSERT_NE(n, 0);
        if (c.touche != 0) touche(static_cast<std::int16_t>(n), c.touche);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        // The multiples whose tick lacks on either side of the line, across
        // it, where the line itself does not pass.
        std::string sansTrait;
        for (const int k : c.multiples) {
            const auto [gx, gy] = pixelVue(c.vue, c.origine[0] + k * c.pas[0], c.origine[1] + k * c.pas[1],
                                           c.origine[2] + k * c.pas[2], largeur, hauteur);
            const int x = static_cast<int>(gx), y = static_cast<int>(gy);
            const bool trait = c.horizontales ? image.pixel(x - 2, y) != blanc && image.pixel(x + 1, y) != blanc
                                              : image.pixel(x, y - 2) != blanc && image.pixel(x, y + 1) != blanc;
            if (!trait) sansTrait += " " + std::to_string(k);
        }
        EXPECT_EQ(sansTrait, "") << (c.horizontales ? "horizontal" : "vertical") << " ticks";
        detruitMeme(n);
        externes.pop_back();
    }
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

// A host resizing its window, by VXSize or under the 400 ms follow, adds
// nothing to a permanent trace. A traced triangle ABC, its vertex A at
// (0, x, 0), keeps its last 100 positions: once the ring is full with its
// oldest item alone at x = 1, that item stays through the resizes and goes
// at the next move.
TEST_F(PeintureVX, TracePermanenteGardeeAuRedimensionnement) {
    const auto taille = EXPORT_DE(dll, VXSize);
    ASSERT_TRUE(taille && affecte);
    tests::RepondeurBoites r(IDOK, 3);
    const std::int16_t n = cree(hote.hwnd(), nullptr,
                                "Figure Volfig\r\nx r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 0\r\n"
                                "A point de coordonn\xE9" "es (0,x,0) dans le rep\xE8re Rxyz\r\n"
                                "B point de coordonn\xE9" "es (0.3,x,0) dans le rep\xE8re Rxyz\r\n"
                                "C point de coordonn\xE9" "es (0,x,0.3) dans le rep\xE8re Rxyz\r\n"
                                "K polygone convexe de sommets ABC\r\nNoms des points non affich\xE9s\r\n"
                                "S\xE9lection pour trace: K\r\nMode trace\r\n",
                                "");
    ASSERT_NE(n, 0);
    hebergees.push_back(n);
    // Whether something is drawn around the place of A at x = y, on the
    // host's client area as it is now (the drawing area one pixel less
    // each way).
    const auto trace = [&](double y) {
        RECT client{};
        GetClientRect(hote.hwnd(), &client);
        ImageLue image(client.right, client.bottom);
        copie(n, image);
        const auto [px, py] = pixelAttendu(0, y, 0, client.right - 1, client.bottom - 1);
        return image.autresQue(blanc, px - 1, py - 1, px + 1, py + 1) > 0;
    };
    affecte(n, "x", 1);
    affecte(n, "x", 2);
    // Between 2 and 3 until the items at 0 (however many the creation left)
    // are pushed out.
    for (int coup = 0; coup < 200 && trace(0); ++coup) affecte(n, "x", coup % 2 == 0 ? 3.0 : 2.0);
    ASSERT_FALSE(trace(0));
    ASSERT_TRUE(trace(1));
    for (int k = 1; k <= 3; ++k) {
        SetWindowPos(hote.hwnd(), nullptr, 0, 0, 640 - 20 * k, 480 - 20 * k, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        taille(n, 0);
    }
    EXPECT_TRUE(trace(1)) << "VXSize";
    SetWindowPos(hote.hwnd(), nullptr, 30, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    tests::pompeMessagesJusqua([] { return false; }, 1000);
    EXPECT_TRUE(trace(1)) << "the 400 ms follow";
    affecte(n, "x", 2.5);
    EXPECT_FALSE(trace(1)) << "the ring was full";
}

// ------------------------------------------------------------------ solids

using Vecteur = std::array<double, 3>;

Vecteur combinaison(std::initializer_list<std::pair<double, Vecteur>> termes) {
    Vecteur r{0, 0, 0};
    for (const auto& [a, v] : termes)
        for (int i = 0; i < 3; ++i) r[i] += a * v[i];
    return r;
}

// The screen axes of the default view in world coordinates: towards the
// viewer, right and up (the columns of M: right × up is towards the viewer).
struct AxesVue {
    Vecteur versObservateur, droite, haut;
};
AxesVue axesVue() {
    const auto m = matriceVue();
    AxesVue a;
    for (int i = 0; i < 3; ++i) {
        a.versObservateur[i] = m[i][0];
        a.droite[i] = m[i][1];
        a.haut[i] = m[i][2];
    }
    return a;
}

std::array<long, 2> pixelDe(const Vecteur& p) { return pixelAttendu(p[0], p[1], p[2], largeur, hauteur); }

// The cube [-1, 1]^3 hides p when the ray from p towards the viewer meets
// it: the slab test on the three axes.
bool cacheParLeCube(const Vecteur& p) {
    const Vecteur v = axesVue().versObservateur;
    double t0 = 1e-6, t1 = 1e9;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(v[i]) < 1e-12) {
            if (std::fabs(p[i]) > 1) return false;
            continue;
        }
        double a = (-1 - p[i]) / v[i], b = (1 - p[i]) / v[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 < t1;
}

// The 8 vertices of the cube [-1, 1]^3 as free points A..H (vertex k has
// x = -1 + 2 (k & 1), y from bit 1, z from bit 2), the cube over them in
// that style, names not shown.
std::string texteCube(const std::string& style) {
    std::string t;
    for (int k = 0; k < 8; ++k) {
        const char nom[2] = {static_cast<char>('A' + k), 0};
        t += pointLibre(nom, k & 1 ? 1 : -1, k & 2 ? 1 : -1, k & 4 ? 1 : -1);
    }
    t += "K poly\xE8" "dre convexe de sommets ABCDEFGH\r\nNoms des points non affich\xE9s\r\n";
    if (!style.empty()) t += "Dessin de K: " + style + "\r\n";
    return t;
}

Vecteur sommetCube(int k) { return {k & 1 ? 1.0 : -1.0, k & 2 ? 1.0 : -1.0, k & 4 ? 1.0 : -1.0}; }

double produit(const Vecteur& a, const Vecteur& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The cube's vertices nearest to and farthest from the viewer.
int sommetExtreme(bool avant) {
    const Vecteur v = axesVue().versObservateur;
    int meilleur = 0;
    for (int k = 1; k < 8; ++k)
        if ((produit(sommetCube(k), v) > produit(sommetCube(meilleur), v)) == avant) meilleur = k;
    return meilleur;
}

// Distance of pixel (x, y) to the projection of the cube's nearest edge,
// leaving out the edges at vertex sauf (-1: none).
double distanceAuxAretes(double x, double y, int sauf = -1) {
    double d = 1e9;
    for (int a = 0; a < 8; ++a)
        for (int bit : {1, 2, 4}) {
            if ((a & bit) || a == sauf || (a | bit) == sauf) continue;
            const auto [x1, y1] = pixelDe(sommetCube(a));
            const auto [x2, y2] = pixelDe(sommetCube(a | bit));
            const double ux = x2 - x1, uy = y2 - y1, l2 = ux * ux + uy * uy;
            const double t = std::clamp(((x - x1) * ux + (y - y1) * uy) / l2, 0.0, 1.0);
            d = std::min(d, std::hypot(x - x1 - t * ux, y - y1 - t * uy));
        }
    return d;
}

// The ink along the middle part (20 % to 80 %) of the projected segment
// p -> q: the non-white pixels within 1.2 pixels of it, and the number a
// solid line of one pixel would have there (its longer extent). With a
// vertex of the cube, pixels near the projection of the cube's edges not
// at that vertex (where they cross the segment) count for neither.
std::pair<int, int> encreLeLong(const ImageLue& image, const Vecteur& p, const Vecteur& q, int sommet = -1) {
    const auto [xp, yp] = pixelDe(p);
    const auto [xq, yq] = pixelDe(q);
    const double x1 = xp + 0.2 * (xq - xp), y1 = yp + 0.2 * (yq - yp);
    const double x2 = xp + 0.8 * (xq - xp), y2 = yp + 0.8 * (yq - yp);
    const double ux = x2 - x1, uy = y2 - y1, l2 = ux * ux + uy * uy;
    int encre = 0, croisements = 0;
    for (int y = static_cast<int>(std::min(y1, y2)) - 2; y <= static_cast<int>(std::max(y1, y2)) + 2; ++y)
        for (int x = static_cast<int>(std::min(x1, x2)) - 2; x <= static_cast<int>(std::max(x1, x2)) + 2; ++x) {
            const double t = ((x - x1) * ux + (y - y1) * uy) / l2;
            if (t < 0 || t > 1 || std::hypot(x - x1 - t * ux, y - y1 - t * uy) > 1.2) continue;
            if (sommet >= 0 && distanceAuxAretes(x, y, sommet) < 3) {
                ++croisements;
                continue;
            }
            encre += image.autresQue(blanc, x, y, x, y);
        }
    // About 2.4 band pixels a pixel of length: the crossings' share of the length.
    const int longueur = static_cast<int>(std::max(std::fabs(ux), std::fabs(uy)) - croisements / 2.4);
    return {encre, longueur};
}

// How hidden parts are drawn: left out (the default), dotted, or not at all
// hidden in a wire frame.
enum class Cachees { omises, pointillees, filDeFer };
const char* nomMode(Cachees m) {
    return m == Cachees::omises ? "left out" : m == Cachees::pointillees ? "dotted" : "wire frame";
}
std::string ligneMode(Cachees m) {
    return m == Cachees::omises        ? ""
           : m == Cachees::pointillees ? "Parties cach\xE9" "es en pointill\xE9\r\n"
                                       : "Figure en fil de fer\r\n";
}

// An opaque cube: its front edges are drawn, the three edges at the vertex
// farthest from the viewer are hidden: absent by default, dotted when
// hidden parts are shown dotted (fewer pixels along them than along a
// front edge, yet some), drawn whole in a wire frame.
TEST_F(PeintureVX, CubeOpaqueAretesArriereCachees) {
    const int avant = sommetExtreme(true), arriere = sommetExtreme(false);
    for (const Cachees mode : {Cachees::omises, Cachees::pointillees, Cachees::filDeFer}) {
        SCOPED_TRACE(nomMode(mode));
        const std::int32_t n = autonome(texteCube("opaque") + ligneMode(mode));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        for (int bit : {1, 2, 4}) {
            const auto [encreAvant, longueurAvant] = encreLeLong(image, sommetCube(avant), sommetCube(avant ^ bit));
            EXPECT_GE(encreAvant, longueurAvant * 9 / 10) << "front edge " << bit;
            const auto [encre, longueur] =
                encreLeLong(image, sommetCube(arriere), sommetCube(arriere ^ bit), arriere);
            ASSERT_GT(longueur, 10);
            if (mode == Cachees::omises) {
                EXPECT_EQ(encre, 0) << "back edge " << bit;
            } else if (mode == Cachees::pointillees) {
                EXPECT_GT(encre, longueur / 5) << "back edge " << bit;
                EXPECT_LT(encre, longueur * 4 / 5) << "back edge " << bit;
            } else {
                EXPECT_GE(encre, longueur * 9 / 10) << "back edge " << bit;
            }
        }
    }
}

// Two points off the cube's edges, one behind it and one in front: the one
// behind disappears by default, stays when hidden parts are dotted or in a
// wire frame; the one in front is always drawn.
TEST_F(PeintureVX, PointDerriereUnCubeOpaque) {
    const AxesVue axes = axesVue();
    const Vecteur derriere = combinaison({{-3, axes.versObservateur}, {0.4, axes.droite}});
    const Vecteur devant = combinaison({{3, axes.versObservateur}, {-0.4, axes.droite}, {-0.2, axes.haut}});
    for (const auto& [p, cache] : {std::pair{derriere, true}, std::pair{devant, false}}) {
        const auto [x, y] = pixelDe(p);
        ASSERT_GT(distanceAuxAretes(x, y), 5) << "a point clear of the edges";
        ASSERT_EQ(cacheParLeCube(p), cache);
    }
    for (const Cachees mode : {Cachees::omises, Cachees::pointillees, Cachees::filDeFer}) {
        SCOPED_TRACE(nomMode(mode));
        const std::int32_t n = autonome(texteCube("opaque") + pointLibre("P", derriere[0], derriere[1], derriere[2]) +
                                        pointLibre("Q", devant[0], devant[1], devant[2]) + ligneMode(mode));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        const auto [px, py] = pixelDe(derriere);
        const auto [qx, qy] = pixelDe(devant);
        EXPECT_EQ(image.autresQue(blanc, px - 1, py - 1, px + 1, py + 1) > 0, mode != Cachees::omises);
        EXPECT_GT(image.autresQue(blanc, qx - 1, qy - 1, qx + 1, qy + 1), 0);
    }
}

// A hatched cube: its seen faces carry hatch lines (ink inside them, never
// all of it), a cube only opaque none; its front edges are drawn.
TEST_F(PeintureVX, CubeHachureFacesVues) {
    const AxesVue axes = axesVue();
    for (const bool hachure : {true, false}) {
        SCOPED_TRACE(hachure ? "hatched" : "opaque");
        const std::int32_t n = autonome(texteCube(hachure ? "hachures horizontales" : "opaque"));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        int facesVues = 0;
        for (int axe = 0; axe < 3; ++axe)
            for (const double signe : {-1.0, 1.0}) {
                Vecteur normale{0, 0, 0};
                normale[axe] = signe;
                if (produit(normale, axes.versObservateur) < 0.2) continue;
                ++facesVues;
                // A 13 × 13 square round the face's centre, inside its projection.
                const auto [cx, cy] = pixelDe(normale);
                const int encre = image.autresQue(blanc, cx - 6, cy - 6, cx + 6, cy + 6);
                if (hachure) {
                    EXPECT_GT(encre, 6) << "face " << axe << signe;
                    EXPECT_LT(encre, 13 * 13 / 2) << "face " << axe << signe;
                } else {
                    EXPECT_EQ(encre, 0) << "face " << axe << signe;
                }
            }
        EXPECT_GE(facesVues, 2);
        const int avant = sommetExtreme(true);
        const auto [encre, longueur] = encreLeLong(image, sommetCube(avant), sommetCube(avant ^ 1));
        EXPECT_GE(encre, longueur * 9 / 10);
    }
}

// A segment across the screen behind an opaque cube: where the cube hides
// it (computed here by the slab test of the ray towards the viewer) it is
// absent, elsewhere drawn; with hidden parts dotted, its hidden part shows
// fewer pixels than its visible parts but some; in a wire frame it is drawn
// all along. The same segment in front of the cube is drawn all along.
TEST_F(PeintureVX, SegmentDerriereUnCubeOpaque) {
    const AxesVue axes = axesVue();
    for (const double profondeur : {-4.0, 4.0})
        for (const Cachees mode : {Cachees::omises, Cachees::pointillees, Cachees::filDeFer}) {
            SCOPED_TRACE(std::to_string(profondeur) + " " + nomMode(mode));
            const Vecteur base = combinaison({{profondeur, axes.versObservateur}, {0.3, axes.haut}});
            const Vecteur p = combinaison({{1, base}, {-4.5, axes.droite}});
            const Vecteur q = combinaison({{1, base}, {4.5, axes.droite}});
            const std::int32_t n = autonome(texteCube("opaque") + pointLibre("P", p[0], p[1], p[2]) +
                                            pointLibre("Q", q[0], q[1], q[2]) + "s segment [PQ]\r\n" +
                                            ligneMode(mode));
            ASSERT_NE(n, 0);
            ImageLue image(largeur, hauteur);
            copie(n, image);
            int caches = 0, vus = 0, encreCachee = 0, encreVue = 0;
            for (int i = 10; i <= 90; ++i) {
                const Vecteur m = combinaison({{1, base}, {-4.5 + 0.09 * i, axes.droite}});
                const auto [x, y] = pixelDe(m);
                // Away from the cube's outline and edges, and from where the hiding changes.
                if (distanceAuxAretes(x, y) < 3) continue;
                const bool cache = cacheParLeCube(m);
                bool bord = false;
                for (const double e : {-0.1, 0.1})
                    bord = bord || cacheParLeCube(combinaison({{1, m}, {e, axes.droite}})) != cache;
                if (bord) continue;
                const bool encre = image.autresQue(blanc, x, y - 1, x, y + 1) > 0;
                if (cache) {
                    ++caches;
                    encreCachee += encre;
                    if (mode == Cachees::omises) {
                        EXPECT_FALSE(encre) << "hidden at " << i;
                    } else if (mode == Cachees::filDeFer) {
                        EXPECT_TRUE(encre) << "wire frame at " << i;
                    }
                } else {
                    ++vus;
                    encreVue += encre;
                    EXPECT_TRUE(encre) << "visible at " << i;
                }
            }
            if (profondeur > 0) {
                EXPECT_EQ(caches, 0) << "nothing of a segment in front is hidden";
                EXPECT_GT(vus, 60);
                continue;
            }
            ASSERT_GT(caches, 10);
            ASSERT_GT(vus, 10);
            if (mode == Cachees::pointillees) {
                EXPECT_GT(encreCachee, caches / 5);
                EXPECT_LT(encreCachee, caches * 4 / 5);
            }
        }
}

// A sphere of radius 2 at the origin: its outline is the circle of radius
// 2 units round the projected centre, drawn all round; with a hatching
// style latitude circles fill its inside, without one nothing does.
TEST_F(PeintureVX, ContourDUneSphere) {
    const double pixelsParUnite = std::min(largeur, hauteur) * 0.1, r = 2 * pixelsParUnite;
    for (const bool hachure : {false, true}) {
        SCOPED_TRACE(hachure ? "hatched" : "plain");
        const std::int32_t n =
            autonome(pointLibre("O", 0, 0, 0) + "S sph\xE8re de centre O et de rayon 2 (unit\xE9 de longueur Uxyz)\r\n"
                     "Noms des points non affich\xE9s\r\nDessin de O: marque non dessin\xE9" "e\r\n" +
                     (hachure ? "Dessin de S: hachures horizontales\r\n" : ""));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        const auto [cx, cy] = pixelDe({0, 0, 0});
        for (int k = 0; k < 24; ++k) {
            const double a = 2 * std::numbers::pi * k / 24;
            const long x = std::lrint(cx + r * std::cos(a)), y = std::lrint(cy + r * std::sin(a));
            EXPECT_GT(image.autresQue(blanc, x - 1, y - 1, x + 1, y + 1), 0) << "outline at " << k;
            const long xe = std::lrint(cx + (r + 6) * std::cos(a)), ye = std::lrint(cy + (r + 6) * std::sin(a));
            EXPECT_EQ(image.autresQue(blanc, xe - 1, ye - 1, xe + 1, ye + 1), 0) << "outside at " << k;
        }
        const int interieur = image.autresQue(blanc, cx - 30, cy - 30, cx + 30, cy + 30);
        if (hachure) {
            EXPECT_GT(interieur, 60);
        } else {
            EXPECT_EQ(interieur, 0);
        }
    }
}

// Under the oblique projection (menu command 193, its default coefficients
// -0.3 and -0.3) the screen axes are M's second and third columns each
// skewed by a coefficient times the first. A sphere then shows as an
// ellipse: in each screen direction w its outline lies where the sphere's
// projection reaches farthest, at r (P Pt w) / |Pt w| from the projected
// centre (P the 2 x 3 projection), computed here from that support
// function alone. The outline passes there, drawn all round, and nothing
// lies six pixels beyond it; a hatched sphere, which hides what lies
// behind it, does not hide its own outline.
TEST_F(PeintureVX, ContourDUneSphereEnProjectionOblique) {
    const auto m = matriceVue();
    const double pixelsParUnite = std::min(largeur, hauteur) * 0.1, rayon = 3, oblique = -0.3;
    Vecteur ecranX{}, ecranY{};
    for (int i = 0; i < 3; ++i) {
        ecranX[i] = pixelsParUnite * (m[i][1] + oblique * m[i][0]);
        ecranY[i] = -pixelsParUnite * (m[i][2] + oblique * m[i][0]);
    }
    for (const bool hachure : {false, true}) {
        SCOPED_TRACE(hachure ? "hatched" : "plain");
        const std::int32_t n = autonome(
            pointLibre("O", 0, 0, 0) + "S sph\xE8re de centre O et de rayon 3 (unit\xE9 de longueur Uxyz)\r\n"
            "Noms des points non affich\xE9s\r\nDessin de O: marque non dessin\xE9" "e\r\nProjection oblique\r\n" +
            (hachure ? "Dessin de S: hachures horizontales\r\n" : ""));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        const double cx = largeur * 0.5, cy = hauteur * 0.5;
        double plusLong = 0, plusCourt = 1e9;
        for (int k = 0; k < 36; ++k) {
            const double a = 2 * std::numbers::pi * k / 36, wx = std::cos(a), wy = std::sin(a);
            Vecteur g{};
            for (int i = 0; i < 3; ++i) g[i] = wx * ecranX[i] + wy * ecranY[i];
            const double norme = std::sqrt(produit(g, g));
            const double dx = rayon * produit(ecranX, g) / norme, dy = rayon * produit(ecranY, g) / norme;
            plusLong = std::max(plusLong, std::hypot(dx, dy));
            plusCourt = std::min(plusCourt, std::hypot(dx, dy));
            const long x = std::lrint(cx + dx), y = std::lrint(cy + dy);
            EXPECT_GT(image.autresQue(blanc, x - 1, y - 1, x + 1, y + 1), 0) << "outline at " << k;
            const double e = 6 / std::hypot(dx, dy);
            const long xe = std::lrint(cx + (1 + e) * dx), ye = std::lrint(cy + (1 + e) * dy);
            EXPECT_EQ(image.autresQue(blanc, xe - 1, ye - 1, xe + 1, ye + 1), 0) << "outside at " << k;
        }
        // The skew makes it an ellipse, not the circle of the orthographic view.
        EXPECT_GT(plusLong - plusCourt, 6);
    }
}

// Under the oblique projection (its default coefficients) the picture is
// drawn along n, the normal to the two skewed screen axes (what both send
// to the same pixel), no longer along the view. An opaque cylinder of
// radius 1.5 on the z axis from -2 to 2 hides a point when the ray from it
// along n meets the cylinder (sampled here along the ray): a segment 4
// units behind it is absent there and drawn elsewhere, away from where that
// changes and from the cylinder's own lines. Its outline generators stand
// where the lateral surface turns away from n, at 1.5 w from the axis, w
// across the axis and n; the view's own w lies well apart and is empty.
TEST_F(PeintureVX, CylindreOpaqueEnProjectionOblique) {
    const auto m = matriceVue();
    const double pixelsParUnite = std::min(largeur, hauteur) * 0.1, oblique = -0.3, rayon = 1.5;
    Vecteur ecranX{}, ecranY{};
    for (int i = 0; i < 3; ++i) {
        ecranX[i] = pixelsParUnite * (m[i][1] + oblique * m[i][0]);
        ecranY[i] = -pixelsParUnite * (m[i][2] + oblique * m[i][0]);
    }
    auto pixel = [&](const Vecteur& p) {
        return std::array<double, 2>{largeur * 0.5 + produit(ecranX, p), hauteur * 0.5 + produit(ecranY, p)};
    };
    auto unitaire = [](Vecteur v) {
        const double l = std::sqrt(produit(v, v));
        for (double& c : v) c /= l;
        return v;
    };
    auto vectoriel = [](const Vecteur& a, const Vecteur& b) {
        return Vecteur{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    const Vecteur n = unitaire(vectoriel(ecranX, {-ecranY[0], -ecranY[1], -ecranY[2]}));
    auto cache = [&](const Vecteur& p) {
        for (double t = 0.001; t < 12; t += 0.002) {
            const Vecteur q = combinaison({{1, p}, {t, n}});
            if (std::fabs(q[2]) <= 2 && q[0] * q[0] + q[1] * q[1] <= rayon * rayon) return true;
        }
        return false;
    };
    const Vecteur d = unitaire(vectoriel(n, {0, 0, 1}));
    const Vecteur base = combinaison({{-4, n}, {0.5, {0, 0, 1}}});
    const Vecteur p = combinaison({{1, base}, {-4.5, d}}), q = combinaison({{1, base}, {4.5, d}});
    // The cylinder's own lines: its two circles and its outline generators.
    const Vecteur w = unitaire(vectoriel({0, 0, 1}, n));
    std::vector<std::array<double, 2>> traits;
    for (int k = 0; k < 720; ++k) {
        const double t = 2 * std::numbers::pi * k / 720;
        for (const double z : {-2.0, 2.0}) traits.push_back(pixel({rayon * std::cos(t), rayon * std::sin(t), z}));
        for (const double signe : {-rayon, rayon})
            traits.push_back(pixel(combinaison({{signe, w}, {-2 + 4.0 * k / 720, {0, 0, 1}}})));
    }
    const std::int32_t fig = autonome(
        pointLibre("C", 0, 0, -2) + pointLibre("S", 0, 0, 2) + pointLibre("P", p[0], p[1], p[2]) +
        pointLibre("Q", q[0], q[1], q[2]) +
        "s segment [CS]\r\ncy cylindre de rayon 1.5 et d'axe le segment s (unit\xE9 de longueur Uxyz)\r\n"
        "Dessin de cy: opaque\r\nDessin de s: non dessin\xE9\r\nt segment [PQ]\r\nNoms des points non affich\xE9s\r\n"
        "Dessin de C: marque non dessin\xE9" "e\r\nDessin de S: marque non dessin\xE9" "e\r\n"
        "Dessin de P: marque non dessin\xE9" "e\r\nDessin de Q: marque non dessin\xE9" "e\r\nProjection oblique\r\n");
    ASSERT_NE(fig, 0);
    ImageLue image(largeur, hauteur);
    copie(fig, image);
    int caches = 0, vus = 0;
    for (int i = 3; i <= 97; ++i) {
        const Vecteur x = combinaison({{1, base}, {-4.5 + 0.09 * i, d}});
        const bool attendu = cache(x);
        if (cache(combinaison({{1, x}, {-0.15, d}})) != attendu || cache(combinaison({{1, x}, {0.15, d}})) != attendu)
            continue;
        const auto [px, py] = pixel(x);
        if (std::any_of(traits.begin(), traits.end(), [&](const std::array<double, 2>& t) {
                return std::fabs(t[0] - px) <= 3 && std::fabs(t[1] - py) <= 3;
            }))
            continue;
        const long xi = std::lrint(px), yi = std::lrint(py);
        const bool encre = image.autresQue(blanc, xi - 1, yi - 1, xi + 1, yi + 1) > 0;
        (attendu ? caches : vus) += 1;
        EXPECT_EQ(encre, !attendu) << (attendu ? "hidden" : "visible") << " at " << i;
    }
    EXPECT_GT(caches, 15);
    EXPECT_GT(vus, 15);
    // The outline generators, at mid-height.
    const Vecteur wVue = unitaire(vectoriel({0, 0, 1}, axesVue().versObservateur));
    for (const double signe : {-rayon, rayon}) {
        const auto [gx, gy] = pixel(combinaison({{signe, w}}));
        const long x = std::lrint(gx), y = std::lrint(gy);
        EXPECT_GT(image.autresQue(blanc, x - 1, y - 1, x + 1, y + 1), 0) << "generator " << signe;
        const auto [vx, vy] = pixel(combinaison({{signe, wVue}}));
        ASSERT_GT(std::hypot(vx - gx, vy - gy), 8) << "the view's own outline lies apart";
        const long xv = std::lrint(vx), yv = std::lrint(vy);
        EXPECT_EQ(image.autresQue(blanc, xv - 1, yv - 1, xv + 1, yv + 1), 0) << "no generator along the view " << signe;
    }
}

// An opaque cylinder of radius 2 along x, from the origin to x = 3 or to
// x = -3, in an 800 x 600 window turned by F9 to the standard view with
// ozx in front: its base at the origin is seen edge-on, the end of its
// outline. The red diameter of that base along z is drawn all along its
// picture, from (400, 420) to (400, 180) (60 pixels a unit), and the
// blue mark of the base's centre shows at (400, 300).
TEST_F(PeintureVX, DiametreDUneBaseDeProfilVueF9) {
    constexpr COLORREF rouge = RGB(255, 0, 0);
    for (const double sens : {1.0, -1.0}) {
        SCOPED_TRACE(sens);
        tests::FenetreExacte grande(800, 600);
        const std::int32_t n = externe(grande.hwnd(), nullptr, blanc);
        ASSERT_NE(n, 0);
        externes.push_back(n);
        {
            tests::RepondeurBoites r(IDOK, 3);
            executeTexte(static_cast<std::int16_t>(n),
                         ("Figure Volfig\r\n" + pointLibre("C", 0, 0, 0) + pointLibre("S", 3 * sens, 0, 0) +
                          pointLibre("A", 0, 0, -2) + pointLibre("B", 0, 0, 2) +
                          "s segment [CS]\r\ncy cylindre de rayon 2 et d'axe le segment s (unit\xE9 de longueur Uxyz)\r\n"
                          "Dessin de cy: opaque\r\nDessin de s: non dessin\xE9\r\nd segment [AB]\r\nDessin de d: rouge\r\n"
                          "Dessin de C: bleu\r\nNoms des points non affich\xE9s\r\n"
                          "Dessin de A: marque non dessin\xE9" "e\r\nDessin de B: marque non dessin\xE9" "e\r\n"
                          "Dessin de S: marque non dessin\xE9" "e\r\n")
                             .c_str());
        }
        touche(n, VK_F9);
        ImageLue image(800, 600);
        repeint(n, image.dc());
        int rouges = 0;
        for (int y = 182; y <= 418; ++y) rouges += image.pixel(400, y) == rouge ? 1 : 0;
        EXPECT_GE(rouges, 418 - 182 + 1 - 8) << "the diameter drawn from (400, 420) to (400, 180)";
        for (const int y : {176, 424}) EXPECT_NE(image.pixel(400, y), rouge) << "nothing past its end at " << y;
        int bleus = 0;
        for (int y = 296; y <= 304; ++y)
            for (int x = 395; x <= 405; ++x) bleus += image.pixel(x, y) == bleu ? 1 : 0;
        EXPECT_GT(bleus, 2) << "the centre's mark at (400, 300)";
        detruitMeme(n);
        externes.pop_back();
    }
}

// A cylinder and a cone on the z axis from -6 to 6, limited to the cube
// [-1, 1]^3 (not drawn itself): everything drawn of them lies within the
// cube's projection, their outline generators included; inside it the
// cylinder's two outline generators (at r w from the axis, w across the
// axis and the view) are drawn.
TEST_F(PeintureVX, SolideRondLimiteAUnConvexe) {
    const AxesVue axes = axesVue();
    // The cube's outline on the screen: the hull of its projected vertices.
    std::vector<std::array<double, 2>> coin;
    for (int k = 0; k < 8; ++k) {
        const auto [x, y] = pixelDe(sommetCube(k));
        coin.push_back({double(x), double(y)});
    }
    std::sort(coin.begin(), coin.end());
    std::vector<std::array<double, 2>> enveloppe;
    auto tourne = [](const std::array<double, 2>& o, const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    for (int passe = 0; passe < 2; ++passe) {
        const std::size_t debut = enveloppe.size();
        for (const auto& c : coin) {
            while (enveloppe.size() >= debut + 2 && tourne(enveloppe[enveloppe.size() - 2], enveloppe.back(), c) <= 0)
                enveloppe.pop_back();
            enveloppe.push_back(c);
        }
        enveloppe.pop_back();
        std::reverse(coin.begin(), coin.end());
    }
    // Positive inside the hull (counter-clockwise in these coordinates).
    auto dedans = [&](double x, double y) {
        double d = 1e9;
        for (std::size_t i = 0; i < enveloppe.size(); ++i) {
            const auto& a = enveloppe[i];
            const auto& b = enveloppe[(i + 1) % enveloppe.size()];
            d = std::min(d, tourne(a, b, {x, y}) / std::hypot(b[0] - a[0], b[1] - a[1]));
        }
        return d;
    };
    std::string objets;
    for (int k = 0; k < 8; ++k) objets += std::string(1, static_cast<char>('A' + k)) + " ";
    struct Cas {
        const char* nom;
        std::string texte;
    };
    const Cas cas[] = {
        {"cylinder", "s segment [PQ]\r\nR cylindre de rayon 0.8 et d'axe le segment s (unit\xE9 de longueur Uxyz)\r\n"
                     "Gommer " + objets + "K P Q s\r\n"},
        {"cone", "R c\xF4ne de sommet Q et de base de centre P et de rayon 1.6 (unit\xE9 de longueur Uxyz)\r\n"
                 "Gommer " + objets + "K P Q\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::int32_t n = autonome(texteCube("") + pointLibre("P", 0, 0, -6) + pointLibre("Q", 0, 0, 6) + c.texte +
                                        "Dessins limit\xE9s au convexe K: R\r\n");
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        int horsDuCube = 0, dansLeCube = 0;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                if (image.pixel(x, y) == blanc) continue;
                (dedans(x, y) < -3 ? horsDuCube : dansLeCube) += 1;
            }
        EXPECT_EQ(horsDuCube, 0) << "drawn outside the cube";
        EXPECT_GT(dansLeCube, 60);
        if (c.nom != std::string("cylinder")) continue;
        Vecteur w{axes.versObservateur[1], -axes.versObservateur[0], 0};  // the view x (0, 0, 1)
        const double l = std::sqrt(produit(w, w));
        for (const double signe : {-0.8, 0.8})
            for (const double z : {-0.6, 0.0, 0.6}) {
                const auto [x, y] = pixelDe({signe * w[0] / l, signe * w[1] / l, z});
                EXPECT_GT(image.autresQue(blanc, x - 1, y - 1, x + 1, y + 1), 0) << "generator " << signe << " at " << z;
            }
    }
}

// The cap of the sphere of centre (0, 0, -0.5) and radius 2 under the
// plane oxy hides p when the ray from p towards the viewer meets it:
// sampled along the ray.
bool cacheParLaCalotte(const Vecteur& p) {
    const Vecteur v = axesVue().versObservateur;
    for (double t = 0.01; t < 12; t += 0.002) {
        const Vecteur q = combinaison({{1, p}, {t, v}});
        if (q[2] <= 0 && q[0] * q[0] + q[1] * q[1] + (q[2] + 0.5) * (q[2] + 0.5) < 4) return true;
    }
    return false;
}

// A segment behind an opaque spherical cap: where the cap hides it (the ray
// towards the viewer meets the cap) it is absent, or dotted with hidden
// parts dotted; elsewhere, and all along in a wire frame, it is drawn. The
// cap's outline, the lower half of its sphere's, is drawn, and nothing of
// the sphere's upper half.
TEST_F(PeintureVX, SegmentDerriereUneCalotteOpaque) {
    const AxesVue axes = axesVue();
    const Vecteur base = combinaison({{-4, axes.versObservateur}, {0.3, axes.haut}});
    const Vecteur p = combinaison({{1, base}, {-4.5, axes.droite}});
    const Vecteur q = combinaison({{1, base}, {4.5, axes.droite}});
    const std::string calotte =
        pointLibre("O", 0, 0, -0.5) + pointLibre("H", 0, 0, -5) + pointLibre("P", p[0], p[1], p[2]) +
        pointLibre("Q", q[0], q[1], q[2]) +
        "s sph\xE8re de centre O et de rayon 2 (unit\xE9 de longueur Uxyz)\r\nDessin de s: non dessin\xE9\r\n"
        "w intersection de la sph\xE8re s et du demi-espace (oxy,H)\r\nDessin de w: opaque\r\n"
        "t segment [PQ]\r\nNoms des points non affich\xE9s\r\n"
        "Dessin de O: marque non dessin\xE9" "e\r\nDessin de H: marque non dessin\xE9" "e\r\n";
    // The pixels of the cap's base circle and of its sphere's outline.
    std::vector<std::array<long, 2>> traitsCalotte;
    const double rayonBase = std::sqrt(4 - 0.25);
    for (int k = 0; k < 720; ++k) {
        const double t = 2 * std::numbers::pi * k / 720;
        traitsCalotte.push_back(pixelDe({rayonBase * std::cos(t), rayonBase * std::sin(t), 0}));
        traitsCalotte.push_back(
            pixelDe(combinaison({{-0.5, {0, 0, 1}}, {2 * std::cos(t), axes.droite}, {2 * std::sin(t), axes.haut}})));
    }
    for (const Cachees mode : {Cachees::omises, Cachees::pointillees, Cachees::filDeFer}) {
        SCOPED_TRACE(nomMode(mode));
        const std::int32_t n = autonome(calotte + ligneMode(mode));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        int caches = 0, vus = 0, encreCachee = 0;
        for (int i = 5; i <= 95; ++i) {
            const Vecteur m = combinaison({{1, base}, {-4.5 + 0.09 * i, axes.droite}});
            const bool cache = cacheParLaCalotte(m);
            bool bord = false;
            for (const double e : {-0.15, 0.15})
                bord = bord || cacheParLaCalotte(combinaison({{1, m}, {e, axes.droite}})) != cache;
            if (bord) continue;
            const auto [x, y] = pixelDe(m);
            // Away from the cap's own lines: its base circle and outline.
            if (std::any_of(traitsCalotte.begin(), traitsCalotte.end(), [&](const std::array<long, 2>& t) {
                    return std::abs(t[0] - x) <= 3 && std::abs(t[1] - y) <= 3;
                }))
                continue;
            const bool encre = image.autresQue(blanc, x, y - 1, x, y + 1) > 0;
            if (cache) {
                ++caches;
                encreCachee += encre;
                if (mode == Cachees::omises) EXPECT_FALSE(encre) << "hidden at " << i;
                if (mode == Cachees::filDeFer) EXPECT_TRUE(encre) << "wire frame at " << i;
            } else {
                ++vus;
                EXPECT_TRUE(encre) << "visible at " << i;
            }
        }
        ASSERT_GT(caches, 10);
        ASSERT_GT(vus, 10);
        if (mode == Cachees::pointillees) {
            EXPECT_GT(encreCachee, caches / 5);
            EXPECT_LT(encreCachee, caches * 4 / 5);
        }
        // The outline: the sphere's, seen round its projected centre, on the cap's side only.
        const double rayon = 2 * std::min(largeur, hauteur) * 0.1;
        const auto [cx, cy] = pixelDe({0, 0, -0.5});
        const Vecteur bas = combinaison({{-0.5, {0, 0, 1}}, {-2, axes.haut}});
        const auto [bx, by] = pixelDe(bas);
        EXPECT_NEAR(by - cy, rayon, 1.5);
        EXPECT_GT(image.autresQue(blanc, bx - 1, by - 1, bx + 1, by + 1), 0) << "the cap's lowest outline point";
        const auto [hx, hy] = pixelDe(combinaison({{-0.5, {0, 0, 1}}, {2, axes.haut}}));
        EXPECT_EQ(image.autresQue(blanc, hx - 1, hy - 1, hx + 1, hy + 1), 0) << "no outline above the plane";
    }
}

// The pixels of a row from x1 to x2: the number of runs of pixels not of
// that colour.
int suitesEncre(const ImageLue& image, int y, int x1, int x2, COLORREF fond) {
    int suites = 0;
    bool dans = false;
    for (int x = x1; x <= x2; ++x) {
        const bool encre = image.autresQue(fond, x, y, x, y) > 0;
        suites += encre && !dans;
        dans = encre;
    }
    return suites;
}

// A rectangular face 100 hatch spacings long (35 units: a spacing is 0.035
// of the smaller side of the window, 0.35 units at the default zoom) gets
// 49 hatch lines, the spacing widened to a fiftieth of its length. As the
// spacing follows the zoom, such a face seen square on spans 3.5 times the
// window's smaller side at any zoom: its long side leans towards the viewer
// so that a quarter of it shows, and its lines, across the long side and
// upright on the screen, lie 5.25 pixels apart. The row through its middle
// crosses them and its two short edges.
TEST_F(PeintureVX, FaceDeCentEspacementsQuaranteNeufHachures) {
    const AxesVue axes = axesVue();
    const double longueur = 100 * 0.35, hauteurFace = 3;
    const Vecteur penche = combinaison({{std::sqrt(1 - 0.25 * 0.25), axes.versObservateur}, {0.25, axes.droite}});
    const Vecteur p0 = combinaison({{-longueur / 2, penche}, {-hauteurFace / 2, axes.haut}});
    const Vecteur p1 = combinaison({{1, p0}, {longueur, penche}});
    const Vecteur p2 = combinaison({{1, p1}, {hauteurFace, axes.haut}});
    const Vecteur p3 = combinaison({{1, p0}, {hauteurFace, axes.haut}});
    for (const bool hachure : {true, false}) {
        SCOPED_TRACE(hachure ? "hatched" : "plain");
        const std::int32_t n = autonome(
            pointLibre("A", p0[0], p0[1], p0[2]) + pointLibre("B", p1[0], p1[1], p1[2]) +
            pointLibre("C", p2[0], p2[1], p2[2]) + pointLibre("D", p3[0], p3[1], p3[2]) +
            "K polygone convexe de sommets ABCD\r\nNoms des points non affich\xE9s\r\n" +
            (hachure ? "Dessin de K: hachures verticales\r\n" : ""));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        const auto [xa, ya] = pixelDe(p0);
        const auto [xb, yb] = pixelDe(p1);
        ASSERT_EQ(ya, yb) << "the long side is level on the screen";
        const auto [xd, yd] = pixelDe(p3);
        const int milieu = static_cast<int>((ya + yd) / 2);
        EXPECT_EQ(suitesEncre(image, milieu, static_cast<int>(std::min(xa, xb)) - 10,
                              static_cast<int>(std::max(xa, xb)) + 10, blanc),
                  hachure ? 49 + 2 : 2);
    }
}

// A cone has no top outline; a cylinder of the same axis and radius has
// one. The axis leans 20° from the screen's up towards the viewer, so the
// circle round the top, of radius 2 units, shows as an ellipse 60 pixels
// wide each side of the top: its parts well left and right of the top lie
// clear of the cone's sides, which narrow to its apex there.
TEST_F(PeintureVX, ConeSansContourDuHaut) {
    const AxesVue axes = axesVue();
    const double degre = std::numbers::pi / 180;
    const Vecteur axe = combinaison({{std::cos(20 * degre), axes.haut}, {std::sin(20 * degre), axes.versObservateur}});
    const Vecteur autre = combinaison({{std::cos(20 * degre), axes.versObservateur}, {-std::sin(20 * degre), axes.haut}});
    const Vecteur bas = combinaison({{-1.5, axe}}), haut = combinaison({{1.5, axe}});
    const std::string points = pointLibre("C", bas[0], bas[1], bas[2]) + pointLibre("S", haut[0], haut[1], haut[2]) +
                               "Noms des points non affich\xE9s\r\n";
    for (const bool cone : {true, false}) {
        SCOPED_TRACE(cone ? "cone" : "cylinder");
        const std::int32_t n = autonome(
            points + (cone ? "co c\xF4ne de sommet S et de base de centre C et de rayon 2 (unit\xE9 de longueur Uxyz)\r\n"
                           : "s segment [CS]\r\ncy cylindre de rayon 2 et d'axe le segment s (unit\xE9 de longueur Uxyz)\r\n"));
        ASSERT_NE(n, 0);
        ImageLue image(largeur, hauteur);
        copie(n, image);
        const auto [bx, by] = pixelDe(bas);
        EXPECT_GT(image.autresQue(blanc, bx - 62, by - 22, bx + 62, by + 22), 100) << "the base outline is drawn";
        int echantillons = 0;
        for (int k = 0; k < 36; ++k) {
            const double t = 2 * std::numbers::pi * k / 36;
            if (std::fabs(std::cos(t)) < 0.6) continue;
            ++echantillons;
            const auto [x, y] = pixelDe(combinaison({{1, haut}, {2 * std::cos(t), axes.droite}, {2 * std::sin(t), autre}}));
            const int encre = image.autresQue(blanc, x - 1, y - 1, x + 1, y + 1);
            if (cone) EXPECT_EQ(encre, 0) << "top outline at " << k;
            else EXPECT_GT(encre, 0) << "top outline at " << k;
        }
        EXPECT_GE(echantillons, 20);
    }
}

// Figures of each kind of drawing (hatched and dotted solids, dashed and
// thick lines, marks, names, displays, a hosted figure's frame) painted
// again and again, the pens and brushes of the first paint kept by the
// next ones: the same pixels each time. Fonts differ from one machine to
// another, so the reference is this machine's first paint.
TEST_F(PeintureVX, PeinturesSuccessivesAuxMemesPixels) {
    const std::string solides =
        texteCube("hachures diagonales") + "Parties cach\xE9" "es en pointill\xE9\r\n" +
        pointLibre("O", 3, 0, 0) + "S sph\xE8re de centre O et de rayon 1.5 (unit\xE9 de longueur Uxyz)\r\n"
        "Dessin de S: hachures horizontales\r\n" +
        pointLibre("P", 0, -3, -1) + pointLibre("Q", 0, -3, 2) +
        "co c\xF4ne de sommet Q et de base de centre P et de rayon 1 (unit\xE9 de longueur Uxyz)\r\n"
        "Dessin de co: hachures verticales\r\n";
    const std::string traits =
        pointLibre("A", 1, 2, 3) + pointLibre("B", -2.5, 0.75, -1) + pointLibre("C", 0, 3, -2) +
        "s segment [AB]\r\nDessin de s: rouge, tiret\xE9\r\nt segment [BC]\r\nDessin de t: bleu, trait \xE9pais\r\n"
        "u segment [CA]\r\nDessin de A: vert\r\n"
        "x r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 2.5\r\n"
        "af affichage du scalaire x (3 d\xE9" "cimales)\r\nPosition de l'affichage af: (5,20)\r\n";
    std::vector<std::pair<std::int32_t, std::pair<int, int>>> figures;
    for (const std::string& texte : {solides, traits}) {
        const std::int32_t n = autonome(texte);
        ASSERT_NE(n, 0);
        figures.push_back({n, {largeur, hauteur}});
    }
    {
        tests::RepondeurBoites r(IDOK, 3);
        const std::int16_t n = cree(hote.hwnd(), nullptr, ("Figure Volfig\r\n" + traits).c_str(), "Nom=Suite");
        ASSERT_NE(n, 0);
        hebergees.push_back(n);
        RECT client{};
        GetClientRect(hote.hwnd(), &client);
        figures.push_back({n, {client.right, client.bottom}});
    }
    for (const auto& [n, taille] : figures) {
        SCOPED_TRACE(n);
        const auto [W, H] = taille;
        ImageLue premiere(W, H);
        copie(n, premiere);
        ASSERT_GT(premiere.autresQue(blanc, 0, 0, W - 1, H - 1), 100) << "something drawn";
        for (int fois = 0; fois < 3; ++fois) {
            redessine(static_cast<std::int16_t>(n));
            tests::pompeMessages();
            ImageLue suivante(W, H);
            copie(n, suivante);
            int differents = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) differents += premiere.pixel(x, y) != suivante.pixel(x, y);
            EXPECT_EQ(differents, 0) << "paint " << fois + 2;
        }
    }
}

// A window of the test's size made a host's: its WM_PAINT copies its
// figure's picture (repeintFigureVXparNumero), as a host's does.
class HoteQuiCopie {
public:
    HoteQuiCopie(decltype(&repeintFigureVXparNumero) repeint, bool visible) : repeint_(repeint) {
        if (!visible) ShowWindow(fenetre_.hwnd(), SW_HIDE);
        SetWindowLongPtrA(fenetre_.hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrA(fenetre_.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&procedure));
    }
    ~HoteQuiCopie() { SetWindowLongPtrA(fenetre_.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcA)); }
    HoteQuiCopie(const HoteQuiCopie&) = delete;
    HoteQuiCopie& operator=(const HoteQuiCopie&) = delete;
    HWND hwnd() const { return fenetre_.hwnd(); }
    std::int16_t figure = 0;

    // What the window shows.
    void lit(const ImageLue& image) const {
        const HDC dc = GetDC(hwnd());
        BitBlt(image.dc(), 0, 0, largeur, hauteur, dc, 0, 0, SRCCOPY);
        ReleaseDC(hwnd(), dc);
    }

private:
    static LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
        auto* moi = reinterpret_cast<HoteQuiCopie*>(GetWindowLongPtrA(h, GWLP_USERDATA));
        if (m != WM_PAINT || moi == nullptr) return DefWindowProcA(h, m, w, l);
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(h, &ps);
        if (moi->figure != 0) moi->repeint_(moi->figure, dc);
        EndPaint(h, &ps);
        return 0;
    }
    tests::FenetreExacte fenetre_{largeur, hauteur};
    decltype(&repeintFigureVXparNumero) repeint_;
};

// A step of a hosted figure shows on its host window: at once when the
// window is shown (the step updates it before returning), and when a
// window hidden during the step is shown afterwards.
TEST_F(PeintureVX, PasMontreParLaFenetreHote) {
    const std::string texte =
        "Figure Volfig\r\n" + pointLibre("A", 1, 2, 3) + pointLibre("B", -2, 0, -1) + "s segment [AB]\r\n";
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "shown during the step" : "hidden during the step");
        HoteQuiCopie fenetreHote(repeint, visible);
        tests::RepondeurBoites r(IDOK, 3);
        const std::int16_t n = cree(fenetreHote.hwnd(), nullptr, texte.c_str(), "");
        ASSERT_NE(n, 0);
        hebergees.push_back(n);
        fenetreHote.figure = n;
        tests::pompeMessages();
        ImageLue avant(largeur, hauteur), tampon(largeur, hauteur), ecran(largeur, hauteur);
        copie(n, avant);
        lignesRedessine(n, "Objet libre A, param\xE8tres: 0, -1, 2");
        copie(n, tampon);
        int change = 0;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) change += avant.pixel(x, y) != tampon.pixel(x, y);
        ASSERT_GT(change, 10) << "the step moved the segment";
        if (!visible) {
            ShowWindow(fenetreHote.hwnd(), SW_SHOWNOACTIVATE);
            tests::pompeMessages();
        }
        fenetreHote.lit(ecran);
        // The drawing leaves the window's last column and row to the host.
        const COLORREF horsCopie = tampon.pixel(largeur - 1, hauteur - 1);
        int differents = 0, copies = 0;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                if (tampon.pixel(x, y) == horsCopie) continue;
                ++copies;
                differents += ecran.pixel(x, y) != tampon.pixel(x, y);
            }
        ASSERT_GT(copies, largeur * hauteur / 2);
        EXPECT_EQ(differents, 0) << "the window shows the back buffer after the step";
        detruit(n);
        hebergees.pop_back();
        tests::pompeMessages();
    }
}

// A figure's paints keep pens and brushes from paint to paint: a hundred
// figures created, painted, given other colours (new pens beside the kept
// ones), painted again and destroyed leave the process's objects as they
// were.
TEST_F(PeintureVX, FiguresPeintesPuisDetruitesNeLaissentRien) {
    const std::string texte = "Figure Volfig\r\n" + texteCube("hachures diagonales") + pointLibre("P", 0, 3, 0) +
                              "s segment [AP]\r\nDessin de s: rouge, tiret\xE9\r\n"
                              "x r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 2.5\r\n"
                              "af affichage du scalaire x (3 d\xE9" "cimales)\r\n";
    ImageLue image(200, 150);
    const auto cycle = [&] {
        tests::RepondeurBoites r(IDOK, 3);
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte.c_str(), "Nom=Essai");
        if (n == 0) return false;
        for (const char* couleurs : {"Dessin de s: vert", "Dessin de K: bleu, hachures horizontales", ""}) {
            repeint(n, image.dc());
            if (*couleurs != 0) lignesRedessine(n, couleurs);
        }
        detruit(n);
        return true;
    };
    const tests::BilanCycles bilan = tests::bilanCycles(cycle, 100);
    ASSERT_EQ(bilan.echec, -1) << "a figure was refused";
    EXPECT_EQ(bilan.apres, bilan.avant) << "the pens and brushes a figure's paints kept go with the figure";
}

// ------------------------------------------------------------ point names

// The columns of the rectangle (inclusive) that hold ink: the first and the
// last (-1, -1 when none).
std::pair<int, int> colonnesEncrees(const ImageLue& image, int x1, int y1, int x2, int y2) {
    int premiere = -1, derniere = -1;
    for (int x = x1; x <= x2; ++x)
        if (image.autresQue(blanc, x, y1, x, y2) > 0) {
            if (premiere < 0) premiere = x;
            derniere = x;
        }
    return {premiere, derniere};
}

// A plain name's index stands one character right of its letter, under the
// prime of a primed name: "A'1" ends where "A1" does, right of their points.
TEST_F(PeintureVX, IndiceDUnNomPrime) {
    const AxesVue axes = axesVue();
    const Vecteur p = combinaison({{-2, axes.droite}}), q = combinaison({{2, axes.droite}, {-1, axes.haut}});
    const std::int32_t n = autonome(pointLibre("A1", p[0], p[1], p[2]) + pointLibre("A'1", q[0], q[1], q[2]) +
                                    "Dessin de A1: nom \xE0 droite\r\nDessin de A'1: nom \xE0 droite\r\n");
    ASSERT_NE(n, 0);
    ImageLue image(largeur, hauteur);
    copie(n, image);
    // Right of each mark: the name alone.
    const auto fin = [&](const Vecteur& v) {
        const auto [x, y] = pixelDe(v);
        const auto [premiere, derniere] = colonnesEncrees(image, x + 4, y - 20, x + 60, y + 20);
        EXPECT_GT(premiere, 0) << "a name right of the point";
        return derniere - x;
    };
    EXPECT_NEAR(fin(q), fin(p), 1);
}

// A math-text name above its point is measured with its height: it lies
// wholly above the point's mark, nothing of it over or below the point.
TEST_F(PeintureVX, NomMathematiqueAuDessusDuPoint) {
    const std::int32_t n = autonome(pointLibre("A", 0, 0, 0) +
                                    "A la place de A, afficher: bonjour\r\nDessin de A: nom au-dessus\r\n");
    ASSERT_NE(n, 0);
    ImageLue image(largeur, hauteur);
    copie(n, image);
    const auto [px, py] = pixelAttendu(0, 0, 0, largeur, hauteur);
    EXPECT_GT(image.autresQue(blanc, px - 50, py - 40, px + 50, py - 4), 20) << "the name above the point";
    EXPECT_EQ(image.autresQue(blanc, px - 50, py - 3, px - 4, py + 40), 0) << "nothing left of or below the mark";
    EXPECT_EQ(image.autresQue(blanc, px + 4, py - 3, px + 50, py + 40), 0) << "nothing right of or below the mark";
    EXPECT_EQ(image.autresQue(blanc, px - 3, py + 4, px + 3, py + 40), 0) << "nothing below the mark";
}

// Command 85 separates the math-text names of two points 12 pixels apart,
// both asked above them: the second one goes below its point.
TEST_F(PeintureVX, SeparerDesNomsMathematiques) {
    const AxesVue axes = axesVue();
    const Vecteur a = combinaison({{-0.2, axes.droite}}), b = combinaison({{0.2, axes.droite}});
    const std::int32_t n = autonome(pointLibre("A", a[0], a[1], a[2]) + pointLibre("B", b[0], b[1], b[2]) +
                                    "A la place de A, afficher: bonjour\r\nA la place de B, afficher: bonsoir\r\n"
                                    "Dessin de A: nom au-dessus\r\nDessin de B: nom au-dessus\r\n");
    ASSERT_NE(n, 0);
    const auto [ax, ay] = pixelDe(a);
    const auto [bx, by] = pixelDe(b);
    ASSERT_EQ(ay, by);
    const auto dessous = [&] {
        ImageLue image(largeur, hauteur);
        copie(n, image);
        return image.autresQue(blanc, ax - 60, ay + 4, bx + 60, ay + 40);
    };
    EXPECT_EQ(dessous(), 0) << "both names above";
    FXMessageFigure m{WM_COMMAND, 85, 0, 0, 0};
    EXPORT_DE(dll, traiteMessageVXParNumero)(n, &m);
    EXPECT_GT(dessous(), 20) << "a name below its point";
}

// A net laid flat (opening 1) in the plane of the cube's first face keeps
// its hatching when that plane is isolated: of the six planes of the cube's
// faces, the hatched net adds ink to the plain one in exactly one, its own.
TEST_F(PeintureVX, PatronHachureDansLePlanIsole) {
    int plansAvecHachures = 0;
    for (int bit : {1, 2, 4})
        for (int valeur : {0, 1}) {
            std::string plan;
            for (int k = 0; k < 8 && plan.size() < 3; ++k)
                if (((k & bit) != 0) == (valeur != 0)) plan += static_cast<char>('A' + k);
            SCOPED_TRACE(plan);
            int encre[2] = {0, 0};
            for (const bool hachure : {false, true}) {
                const std::int32_t n = autonome(texteCube("") +
                                                "N patron du poly\xE8" "dre K, coefficient d'ouverture 1\r\n" +
                                                (hachure ? "Dessin de N: hachures horizontales\r\n" : "") +
                                                "Plan " + plan + " isol\xE9\r\n");
                ASSERT_NE(n, 0);
                ImageLue image(largeur, hauteur);
                copie(n, image);
                encre[hachure] = image.autresQue(blanc, 0, 0, largeur - 1, hauteur - 1);
            }
            if (encre[1] > encre[0] + 100) ++plansAvecHachures;
            else EXPECT_EQ(encre[1], encre[0]);
        }
    EXPECT_EQ(plansAvecHachures, 1);
}

}  // namespace
