// What a host sees of a figure: the figure painted through the exports into a
// memory context and its pixels read back, and the graphics objects of the
// process after many repaints and resizes.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "commun/Messages.h"
#include "test/support/Encre.h"
#include "test/support/FixturesFigures.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageBmp.h"
#include "test/support/ObjetsInterface.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/Sondes.h"
#include "vcl/Gdi.h"

namespace {

constexpr int W = 300, H = 200;
constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF noir = RGB(1, 0, 0);  // colour 1, the black of figures, as a pixel reads it

// A figure in a 300 x 200 outside window, its objects given as host lines,
// painted by repeintFigureFXparNumero into a memory context.
class DessinHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        creeExterne = EXPORT_DE(dll, creeFigureFXPourFenetreExterne);
        detruitMeme = EXPORT_DE(dll, FXdetruitFigureMeme);
        repeintParNumero = EXPORT_DE(dll, repeintFigureFXparNumero);
        executeTexte = EXPORT_DE(dll, FXExecuterTexte);
        ASSERT_TRUE(creeExterne && detruitMeme && repeintParNumero && executeTexte);
        tests::RepondeurBoites r(IDOK, 5);
        numero = creeExterne(fenetre.hwnd(), nullptr, RGB(255, 255, 255));
        ASSERT_NE(numero, 0);
        EXPECT_EQ(r.nombreReponses(), 0);
    }
    void TearDown() override {
        if (numero != 0) detruitMeme(numero);
        tests::pompeMessages();
    }
    void lignes(const char* texte) {
        tests::RepondeurBoites r(IDOK, 5);
        executeTexte(static_cast<std::int16_t>(numero), texte);
        tests::pompeMessages();
        EXPECT_EQ(r.nombreReponses(), 0) << (r.aRepondu() ? r.titres()[0] + ": " + r.textes()[0] : "");
    }
    void peint() {
        image.efface();
        repeintParNumero(numero, image.dc());
    }
    COLORREF px(int x, int y) const { return image.pixel(x, y); }
    int compte(int gauche, int haut, int droite, int bas, COLORREF pixel) const {
        int n = 0;
        for (int y = haut; y < bas; ++y)
            for (int x = gauche; x < droite; ++x) n += px(x, y) == pixel;
        return n;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreExacte fenetre{W, H};
    vcl::ContexteMemoire image{W, H};
    decltype(&creeFigureFXPourFenetreExterne) creeExterne = nullptr;
    decltype(&FXdetruitFigureMeme) detruitMeme = nullptr;
    decltype(&repeintFigureFXparNumero) repeintParNumero = nullptr;
    decltype(&FXExecuterTexte) executeTexte = nullptr;
    std::int32_t numero = 0;
};

// Zoom 20 in 300 x 200: the world origin at (150, 100), 20 pixels a unit, y up.
TEST_F(DessinHote, TransformationDeLaFenetre) {
    lignes("A point de coordonn\xE9" "es (-5,0) dans le rep\xE8" "re Vovi\r\n"
           "B point de coordonn\xE9" "es (5,0) dans le rep\xE8" "re Vovi\r\n"
           "s segment [AB]\r\n"
           "P point de coordonn\xE9" "es (2.5,1) dans le rep\xE8" "re Vovi\r\n"
           "Dessin de A: marque non dessin\xE9" "e, nom non dessin\xE9\r\n"
           "Dessin de B: marque non dessin\xE9" "e, nom non dessin\xE9\r\n"
           "Dessin de P: nom non dessin\xE9\r\n");
    peint();
    EXPECT_EQ(px(49, 100), blanc);
    EXPECT_EQ(px(50, 100), noir);
    EXPECT_EQ(px(150, 100), noir);
    EXPECT_EQ(px(249, 100), noir);
    EXPECT_EQ(px(251, 100), blanc);
    EXPECT_EQ(px(150, 99), blanc);
    EXPECT_EQ(px(150, 101), blanc);
    EXPECT_EQ(px(200, 80), noir);  // P's mark
    EXPECT_EQ(compte(0, 0, W, 75, noir), 0);
}

// A point of Vovi given by its coordinates, drawn without mark nor name.
std::string pointCache(const char* nom, const char* x, const char* y) {
    const std::string n(nom);
    return n + " point de coordonn\xE9" "es (" + x + "," + y + ") dans le rep\xE8" "re Vovi\r\n" + "Dessin de " + n +
           ": marque non dessin\xE9" "e, nom non dessin\xE9\r\n";
}

// Shapes at their pixels (column 150 + 20 x, row 100 - 20 y): a filled
// triangle, a circle hatched with crossed lines, a quarter arc and the same
// quarter as a sector, and a dashed segment 20 pixels long dotted by hand.
TEST_F(DessinHote, FormesALeursPixels) {
    const std::string texte = pointCache("A", "-7", "4") + pointCache("B", "-3", "4") + pointCache("C", "-7", "0") +
                              "pol polygone ABC\r\nDessin de pol: rempli avec la couleur du bord\r\n" +
                              pointCache("D", "3", "3") + pointCache("E", "5", "3") +
                              "c cercle de centre D passant par E\r\nDessin de c: hachures crois\xE9" "es\r\n" +
                              pointCache("H", "-4", "-2") + pointCache("F", "-2", "-2") + pointCache("G", "-4", "0") +
                              "ar arc d'origine F et d'extr\xE9mit\xE9 G sur un cercle de centre H\r\n" +
                              pointCache("J", "4", "-2") + pointCache("K", "6", "-2") + pointCache("L", "4", "0") +
                              "ar2 arc d'origine K et d'extr\xE9mit\xE9 L sur un cercle de centre J\r\n"
                              "Dessin de ar2: rempli avec la couleur du bord\r\n" +
                              pointCache("M", "-7", "-4") + pointCache("N", "-6", "-4") +
                              "s segment [MN]\r\nDessin de s: tiret\xE9\r\n";
    lignes(texte.c_str());
    peint();
    // The triangle (10, 20), (90, 20), (10, 100): filled inside, nothing beyond its long side.
    EXPECT_EQ(compte(15, 25, 45, 55, noir), 30 * 30);
    EXPECT_EQ(px(80, 80), blanc);
    // The circle of centre (210, 40), radius 40: its outline, and hatching inside.
    EXPECT_EQ(px(170, 40), noir);
    const int hachures = compte(200, 30, 220, 50, noir);
    EXPECT_GT(hachures, 20);
    EXPECT_LT(hachures, 20 * 20 - 20);
    // The quarter arc of centre (70, 140), radius 40, from east to north.
    EXPECT_GT(compte(96, 110, 101, 115, noir), 0);  // at 45 degrees
    EXPECT_EQ(compte(38, 165, 46, 173, noir), 0);  // the opposite quarter
    EXPECT_EQ(px(85, 128), blanc);                 // an arc is not filled
    // The sector of centre (230, 140): filled inside its quarter only.
    EXPECT_EQ(compte(238, 120, 250, 132, noir), 12 * 12);
    EXPECT_EQ(compte(210, 145, 225, 160, noir), 0);
    // The dashed segment from (10, 180) to (30, 180): dashes at 10, 19 and 28.
    for (int x : {10, 11, 12, 19, 20, 21, 28, 29}) EXPECT_EQ(px(x, 180), noir) << x;
    for (int x : {13, 15, 18, 22, 27}) EXPECT_EQ(px(x, 180), blanc) << x;
}

// The black-and-white exchange byte of the shared record, at the offset the
// public header gives, is 0 at load; set by the host to any value but 0, the
// figure in its own window is painted at its next paint with colour 1 and
// white exchanged (a background of colour 1, a black segment white, a white
// one colour 1, a red one red), and the byte is left as the host set it.
// Cleared, the next paint is as before.
TEST_F(DessinHote, EchangeNoirBlanc) {
    const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
    const auto metAJour = EXPORT_DE(dll, FXmetAjourFenetre);
    ASSERT_TRUE(table && metAJour);
    auto* octet = reinterpret_cast<unsigned char*>(table()) + FLATFIG_ECHANGE_NOIR_BLANC;
    EXPECT_EQ(*octet, 0);
    lignes((pointCache("A", "-5", "2") + pointCache("B", "5", "2") + "s1 segment [AB]\r\n" +
            pointCache("C", "-5", "0") + pointCache("D", "5", "0") +
            "s2 segment [CD]\r\nDessin de s2: couleur RVB(255, 255, 255)\r\n" + pointCache("E", "-5", "-2") +
            pointCache("F", "5", "-2") + "s3 segment [EF]\r\nDessin de s3: couleur RVB(255, 0, 0)\r\n")
               .c_str());
    constexpr COLORREF rouge = RGB(255, 0, 0);
    const struct {
        unsigned char octet;
        COLORREF fond, noirPeint, blancPeint;
    } cas[] = {{1, noir, blanc, noir},    {0, blanc, noir, blanc},    {2, noir, blanc, noir},
                 {0x80, noir, blanc, noir}, {0xFF, noir, blanc, noir}, {0, blanc, noir, blanc}};
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.octet));
        *octet = c.octet;
        metAJour(numero);
        peint();
        EXPECT_EQ(px(5, 5), c.fond);
        EXPECT_EQ(px(150, 60), c.noirPeint);
        EXPECT_EQ(px(150, 100), c.blancPeint);
        EXPECT_EQ(px(150, 140), rouge);
        EXPECT_EQ(*octet, c.octet);
    }
}

// A style "rempli avec la couleur du fond" fills with the background the
// paint shows: white, colour 1 once black and white are exchanged, the
// figure's own colour whatever the exchange, in the band of displays and
// below it alike. The triangle (70, 40), (230, 40), (150, 180) hides the
// segment drawn before it along row 80 (which shows outside it) and keeps its
// outline in the figure's black, exchanged too.
TEST_F(DessinHote, RempliAvecLaCouleurDuFond) {
    const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
    const auto metAJour = EXPORT_DE(dll, FXmetAjourFenetre);
    ASSERT_TRUE(table && metAJour);
    auto* octet = reinterpret_cast<unsigned char*>(table()) + FLATFIG_ECHANGE_NOIR_BLANC;
    const std::string figure = pointCache("M", "-6", "1") + pointCache("N", "6", "1") + "s segment [MN]\r\n" +
                               pointCache("A", "-4", "3") + pointCache("B", "4", "3") + pointCache("C", "0", "-4") +
                               "pol polygone ABC\r\nDessin de pol: rempli avec la couleur du fond\r\n"
                               "x r\xE9" "el libre\r\naf affichage du scalaire x (2 d\xE9" "cimales)\r\n";
    constexpr COLORREF creme = RGB(250, 240, 200);
    const struct {
        bool couleurPropre;
        unsigned char echange;
        COLORREF fond, trait;
    } cas[] = {{false, 0, blanc, noir}, {false, 1, noir, blanc}, {true, 1, creme, blanc}, {true, 0, creme, noir}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << (c.couleurPropre ? "own background" : "no own background")
                                        << ", exchange " << static_cast<int>(c.echange));
        lignes((figure + (c.couleurPropre ? "Couleur du fond: couleur RVB(250,240,200)\r\n" : "")).c_str());
        *octet = c.echange;
        metAJour(numero);
        peint();
        *octet = 0;
        EXPECT_TRUE(tests::sondesVerifiees(image, {{"band, right of the display", W - 5, 5, c.fond},
                                                   {"below the band", 5, H - 5, c.fond},
                                                   {"segment, left of the triangle", 40, 80, c.trait},
                                                   {"segment, under the fill", 150, 80, c.fond},
                                                   {"inside the triangle", 150, 120, c.fond},
                                                   {"triangle's upper side", 150, 40, c.trait}}));
        EXPECT_EQ(compte(110, 60, 190, 100, c.fond), 80 * 40) << "the fill, over the segment too";
    }
}

// A background picture of the window's size fills it whole, also below the
// displays band, whether the figure has a band, a band without display or a
// display; the band's two lines are drawn over it. So does the picture in
// an EMF file of the figure, played back at its device size.
TEST_F(DessinHote, ImageDeFondSousLeBandeau) {
    const auto ajouteLignes = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    const auto enregistre = EXPORT_DE(dll, FXenregistreImageFigure);
    ASSERT_TRUE(ajouteLignes && enregistre);
    constexpr COLORREF vert = RGB(40, 160, 90);
    const std::string fichierImage =
        tests::fichierTemporaire("flatfig_fond_bandeau.bmp", tests::imageBmpUnie(W, H, vert));
    const std::string emf = tests::fichierTemporaire("flatfig_fond_bandeau.emf", "");
    constexpr int B = 30;
    const std::string bande = "Hauteur de la zone des affichages: " + std::to_string(B) + "\r\n";
    const std::string affichage = "x r\xE9" "el libre\r\naf affichage du scalaire x (2 d\xE9" "cimales)\r\n"
                                  "Position de l'affichage af: (100,3)\r\n";
    const struct {
        const char* quoi;
        std::string lignes;
        int bandeau;
    } cas[] = {{"no band", "", 0}, {"a band, no display", bande, B}, {"a band and a display", bande + affichage, B}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        lignes(("Figure Flatfig\r\n" + c.lignes + "Fin de la figure\r\n").c_str());
        ajouteLignes(static_cast<std::int16_t>(numero), ("BitMap=" + fichierImage).c_str());
        tests::pompeMessages();
        std::vector<tests::Sonde> sondes = {{"below the band, left", 5, 100, vert},
                                            {"below the band, middle", 150, 150, vert},
                                            {"bottom right", W - 3, H - 3, vert},
                                            {"band, left", 5, 5, vert},
                                            {"band, right", W - 5, 5, vert}};
        if (c.bandeau > 0) {
            sondes.push_back({"band's upper line", 150, B - 1, noir});
            sondes.push_back({"between the band's lines", 150, B, vert});
            sondes.push_back({"band's lower line", 150, B + 1, noir});
            sondes.push_back({"just below the band", 150, B + 2, vert});
        }
        peint();
        EXPECT_TRUE(tests::sondesVerifiees(image, sondes)) << "on the host's copy";

        std::remove(emf.c_str());
        ASSERT_TRUE(enregistre(static_cast<std::int16_t>(numero), emf.c_str()));
        const HENHMETAFILE meta = GetEnhMetaFileA(emf.c_str());
        ASSERT_NE(meta, nullptr);
        vcl::ContexteMemoire jouee(W + 1, H + 1);
        const RECT cadre{0, 0, W + 1, H + 1};
        EXPECT_TRUE(PlayEnhMetaFile(jouee.dc(), meta, &cadre));
        DeleteEnhMetaFile(meta);
        GdiFlush();
        EXPECT_TRUE(tests::sondesVerifiees(jouee, sondes)) << "in the EMF file";
    }
    std::remove(emf.c_str());
    std::remove(fichierImage.c_str());
}

// A frame's graduation numbers are written below the displays band only,
// as the axis names are: none over the display nor on the band's lines,
// with large characters or without; the numbers below the band are
// written. Without a band, the same numbers are written near the top.
TEST_F(DessinHote, NombresDuRepereHorsDuBandeau) {
    constexpr COLORREF rouge = RGB(255, 0, 0);
    constexpr int B = 45;
    const std::string repere = pointCache("O", "0", "0") +
                               "R rep\xE8re (O,vec(i),vec(j)) (graduations: 1,1)\r\n"
                               "Objet dessinable R, particularit\xE9s: rouge, avec marques num\xE9riques\r\n";
    const std::string bande = "Hauteur de la zone des affichages: " + std::to_string(B) +
                              "\r\nx r\xE9" "el libre\r\naf affichage du scalaire x (2 d\xE9" "cimales)\r\n"
                              "Position de l'affichage af: (100,3)\r\n";
    const std::string grands = "D\xE9marrer avec l'affichage en gros caract\xE8res\r\n";
    const struct {
        const char* quoi;
        std::string lignes;
        int bandeau;
    } cas[] = {{"band", bande, B}, {"band, large characters", bande + grands, B}, {"no band", "", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        lignes(("Figure Flatfig\r\n" + repere + c.lignes + "Fin de la figure\r\n").c_str());
        peint();
        // The axes cross at (150, 100), a unit is 20 pixels; every second
        // unit is numbered, left of the y axis and under the x axis.
        EXPECT_GT(compte(0, 102, W, 125, rouge), 10) << "numbers under the x axis";
        EXPECT_GT(compte(100, 102, 148, H, rouge), 10) << "numbers of the y axis, under the x axis";
        EXPECT_GT(compte(100, 50, 148, 95, rouge), 3) << "2, just below the band";
        if (c.bandeau > 0) {
            EXPECT_EQ(compte(0, 0, W, c.bandeau + 2, rouge), 0) << "nothing red in the band nor on its lines";
            EXPECT_GT(compte(100, 0, W, c.bandeau - 1, noir), 10) << "the display";
        } else {
            EXPECT_GT(compte(100, 0, 148, 45, rouge), 3) << "4, near the top";
        }
    }
}

// Names beside their points in the nine placements, with large characters
// (thick lines) off and on, a plain name and names with one, two and three
// index figures. Each name is written in the font of its size: cells of 8 x
// 15, or 14 x 18 with large characters; a name takes one cell per character
// and half a cell more height under an index, and its box lies beside the
// point as its placement says. Glyphs need not fill their cells, and a
// machine without the fixed-pitch face draws wider ones: where a name's ink
// lies in its box is read from the placement below and to the right, whose
// box does not depend on the name's size; every other placement moves that
// ink with its box, to the pixel. The name's ink within its box shares no
// pixel with the point's mark (the name painted without the mark, the mark
// without the name).
TEST_F(DessinHote, NomsALeurPlaceHorsDesMarques) {
    // One point in each quarter of the window, so that the placement with no
    // bit takes each of its four corners.
    const struct Point {
        const char* nom;
        int x, y;  // in the window: column 150 + 20 x, row 100 - 20 y
        int caracteres;
    } points[] = {{"D", -3, 2, 1}, {"C1", 3, 2, 2}, {"E12", -3, -2, 3}, {"G123", 3, -2, 4}};
    std::string definitions;
    for (const Point& p : points)
        definitions += std::string(p.nom) + " point de coordonn\xE9" "es (" + std::to_string(p.x) + "," +
                       std::to_string(p.y) + ") dans le rep\xE8" "re Vovi\r\n";

    // The box's top-left corner from the point (x, y) and the box's size.
    using Coin = POINT (*)(int x, int y, int w, int h);
    const Coin dessousADroite = [](int x, int y, int, int) { return POINT{x + 2, y + 2}; };
    const struct {
        const char* style;
        Coin coin;
    } placements[] = {
        {"nom au-dessus, nom \xE0 gauche, ", [](int x, int y, int w, int h) { return POINT{x - w - 2, y - h - 2}; }},
        {"nom au-dessus, nom \xE0 droite, ", [](int x, int y, int, int h) { return POINT{x + 2, y - h - 2}; }},
        {"nom au-dessus, ", [](int x, int y, int w, int h) { return POINT{x - w / 2, y - h - 4}; }},
        {"nom au-dessous, nom \xE0 gauche, ", [](int x, int y, int w, int) { return POINT{x - w - 2, y + 2}; }},
        {"nom au-dessous, nom \xE0 droite, ", dessousADroite},
        {"nom au-dessous, ", [](int x, int y, int w, int) { return POINT{x - w / 2, y + 4}; }},
        {"nom \xE0 gauche, ", [](int x, int y, int w, int h) { return POINT{x - w - 4, y - h / 2}; }},
        {"nom \xE0 droite, ", [](int x, int y, int, int h) { return POINT{x + 4, y - h / 2}; }},
        {"", [](int x, int y, int w, int h) {
             return POINT{x > W / 2 ? x + 2 : x - w - 2, y > H / 2 ? y + 2 : y - h - 2};
         }},
    };
    // The inked pixels of the figure of the points, one drawing line for each.
    const auto encrePeinte = [&](bool gros, const std::string& style) {
        std::string t = (gros ? "D\xE9marrer avec l'affichage en gros caract\xE8res\r\n" : "") + definitions;
        for (const Point& p : points) t += std::string("Dessin de ") + p.nom + ": " + style + "\r\n";
        lignes(t.c_str());
        peint();
        std::vector<bool> encree(static_cast<std::size_t>(W * H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) encree[static_cast<std::size_t>(y * W + x)] = px(x, y) != blanc;
        return encree;
    };
    const auto texte = [](const RECT& r) {
        return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
               std::to_string(r.bottom) + ")";
    };
    constexpr int marge = 3;  // a glyph's side bearings and its ascent within the cell
    for (const bool gros : {false, true}) {
        SCOPED_TRACE(gros ? "large characters" : "small characters");
        const int cellule = gros ? 14 : 8, ligne = gros ? 18 : 15;
        const std::vector<bool> marques = encrePeinte(gros, "nom non dessin\xE9");
        const std::vector<bool> reference = encrePeinte(gros, "nom au-dessous, nom \xE0 droite, marque non dessin\xE9" "e");
        for (const auto& placement : placements) {
            SCOPED_TRACE(placement.style[0] != '\0' ? placement.style : "no placement");
            const std::vector<bool> noms = encrePeinte(gros, std::string(placement.style) + "marque non dessin\xE9" "e");
            for (const Point& p : points) {
                SCOPED_TRACE(p.nom);
                const int x0 = 150 + 20 * p.x, y0 = 100 - 20 * p.y;
                const int w = p.caracteres * cellule, h = p.caracteres == 1 ? ligne : ligne + ligne / 2;
                // The point's quarter of the window holds its name and mark alone.
                const RECT quart{x0 < W / 2 ? 0 : W / 2, y0 < H / 2 ? 0 : H / 2, x0 < W / 2 ? W / 2 : W,
                                 y0 < H / 2 ? H / 2 : H};
                const auto dans = [&](const std::vector<bool>& e, const RECT& zone) {
                    return tests::rectangleEncre(zone, W, H, [&](int x, int y) {
                        return e[static_cast<std::size_t>(y * W + x)];
                    });
                };
                // The ink below and to the right: it starts at its box's left
                // edge, within the box's height, and fills half its width.
                const POINT coinReference = dessousADroite(x0, y0, w, h);
                const RECT encreReference = dans(reference, quart);
                ASSERT_LT(encreReference.left, encreReference.right) << "no name";
                const RECT decalage{encreReference.left - coinReference.x, encreReference.top - coinReference.y,
                                    encreReference.right - coinReference.x, encreReference.bottom - coinReference.y};
                EXPECT_TRUE(decalage.left >= 0 && decalage.left <= marge && decalage.top >= -marge &&
                            decalage.bottom <= h + marge && decalage.right - decalage.left >= w / 2)
                    << "ink " << texte(decalage) << " in a box of " << w << " x " << h;

                const POINT coin = placement.coin(x0, y0, w, h);
                const RECT attendu{coin.x + decalage.left, coin.y + decalage.top, coin.x + decalage.right,
                                   coin.y + decalage.bottom};
                const RECT encre = dans(noms, quart);
                EXPECT_TRUE(std::abs(encre.left - attendu.left) <= 1 && std::abs(encre.top - attendu.top) <= 1 &&
                            std::abs(encre.right - attendu.right) <= 1 && std::abs(encre.bottom - attendu.bottom) <= 1)
                    << "ink " << texte(encre) << ", expected " << texte(attendu) << " (its box at (" << coin.x << ", "
                    << coin.y << "))";

                const RECT boite{coin.x, coin.y, coin.x + w, coin.y + h};
                ASSERT_LT(dans(marques, quart).left, dans(marques, quart).right) << "no mark";
                int communs = 0;
                for (int y = std::max<int>(boite.top, 0); y < std::min<int>(boite.bottom, H); ++y)
                    for (int x = std::max<int>(boite.left, 0); x < std::min<int>(boite.right, W); ++x) {
                        const auto i = static_cast<std::size_t>(y * W + x);
                        communs += noms[i] && marques[i];
                    }
                EXPECT_EQ(communs, 0) << "pixels of the name on the mark";
            }
        }
    }
}

// A point in the top-left quarter of the window with no placement asked:
// its name above it and to its left.
TEST_F(DessinHote, EtiquetteEnHautAGauche) {
    lignes("Q point de coordonn\xE9" "es (-5,3) dans le rep\xE8" "re Vovi\r\n"
           "Dessin de Q: marque non dessin\xE9" "e\r\n");
    peint();
    // Q at (50, 40).
    EXPECT_GT(26 * 26 - compte(25, 15, 51, 41, blanc), 5);
    EXPECT_EQ(compte(0, 41, W, H, blanc), W * (H - 41));
    EXPECT_EQ(compte(51, 0, W, H, blanc), (W - 51) * H);
}

// A display's text is written one character a cell, cells 8 pixels wide from
// the display's place (column 2 for the first display of a figure text), in
// the fixed-pitch font of the math text, whose
// glyphs are drawn at the middle of an advance of one cell: each glyph keeps
// inside its own cell, a narrow one at the cell's middle. A proportional
// face in its place (what the fixed-pitch face falls back to where the font
// system finds no fixed-pitch font) writes wide letters across the next
// cell and narrow ones at the left of theirs: "Bonj our", "s: 2. 236".
// A space between each two glyphs keeps every glyph's ink apart.
TEST_F(DessinHote, CaracteresDesAffichagesDansLeursCellules) {
    constexpr int cellule = 8, colonne0 = 2;
    const std::string glyphes = "WmMijl:.";
    std::string texte;
    for (char c : glyphes) texte += std::string(1, c) + " ";
    lignes(("t affichage du texte: " + texte + "\r\n").c_str());
    peint();
    constexpr int bandeau = 20;
    // The ink of the columns [gauche, droite) in the band's rows.
    const auto encreColonnes = [&](int gauche, int droite) {
        return tests::encre(image, {gauche, 1, droite, bandeau - 1});
    };
    const RECT tout = encreColonnes(0, W);
    ASSERT_LT(tout.left, tout.right) << "no display in the band";
    for (std::size_t k = 0; k < glyphes.size(); ++k) {
        const int gauche = colonne0 + static_cast<int>(2 * k) * cellule;
        SCOPED_TRACE(testing::Message() << "'" << glyphes[k] << "' in the cell at column " << gauche);
        // Its ink, looked for over its cell and half of the blank cell on
        // each side (a neighbour's anti-aliased edge may reach its own
        // blank cell's first column).
        const RECT e = encreColonnes(gauche - cellule / 2, gauche + cellule + cellule / 2);
        ASSERT_LT(e.left, e.right) << "no ink";
        // An anti-aliased edge may touch the next column; within a pixel.
        EXPECT_GE(e.left, gauche - 1);
        EXPECT_LE(e.right, gauche + cellule + 1);
        // Centred: ink columns [l, r) around the cell's middle, within 1.5 pixels.
        EXPECT_LE(std::abs((e.left + e.right) - (2 * gauche + cellule)), 3)
            << "ink columns [" << e.left << ", " << e.right << ")";
    }
}

// The pens and fonts a paint makes are kept for the next paints: a segment
// and a named point whose colours follow a number are drawn, paint after
// paint, in the colour of the moment, also when it comes back to one an
// earlier paint used; the segment goes two pixels wide and back.
TEST_F(DessinHote, StyleSuiviDePeintureEnPeinture) {
    const auto affecte = EXPORT_DE(dll, FXAffecteScalaire);
    const auto traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
    ASSERT_TRUE(affecte && traiteMessage);
    const auto n16 = static_cast<std::int16_t>(numero);
    lignes(("r r\xE9" "el libre\r\nObjet libre r, param\xE8" "tre: 200\r\n" + pointCache("A", "-5", "0") +
            pointCache("B", "5", "0") +
            "s segment [AB]\r\nDessin de s: couleur RVB(r, 0, 0)\r\n"
            "P point de coordonn\xE9" "es (-4,3) dans le rep\xE8" "re Vovi\r\n"
            "Dessin de P: couleur RVB(0, r, 0)\r\n")
               .c_str());
    const auto basculeTraitsEpais = [&] {
        commun::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = 117;
        EXPECT_EQ(traiteMessage(n16, commun::versHote(&m)), 1);
    };
    // P sits at (70, 40), its name above it to the left.
    const struct {
        int rouge;
        bool epais;
    } cas[] = {{200, false}, {100, false}, {200, false}, {200, true}, {30, true}, {200, false}};
    bool epais = false;
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "r = " << c.rouge << (c.epais ? ", thick" : ""));
        if (c.epais != epais) basculeTraitsEpais();
        epais = c.epais;
        affecte(n16, "r", c.rouge);
        tests::pompeMessages();
        peint();
        const COLORREF segment = RGB(c.rouge, 0, 0), point = RGB(0, c.rouge, 0);
        EXPECT_EQ(compte(150, 90, 151, 110, segment), c.epais ? 2 : 1);
        EXPECT_EQ(compte(0, 90, W, 110, noir), 0);
        EXPECT_GT(compte(40, 15, 71, 41, point), 5) << "the mark and the name in the point's colour";
        for (const auto& autre : cas)
            if (autre.rouge != c.rouge) {
                EXPECT_EQ(compte(0, 0, W, H, RGB(autre.rouge, 0, 0)), 0) << "an earlier pen";
                EXPECT_EQ(compte(0, 0, W, H, RGB(0, autre.rouge, 0)), 0) << "an earlier colour";
            }
    }
}

// More pens in one paint than the painter keeps (30 colours): each segment is
// still drawn in its own colour, in the first paint and in the next one.
TEST_F(DessinHote, PlusDeStylosQueLePeintreNEnGarde) {
    constexpr int n = 30;
    std::string texte;
    const auto rougeDe = [](int k) { return 10 + 8 * k; };
    for (int k = 0; k < n; ++k) {
        const std::string i = std::to_string(k), y = std::to_string(-4.5 + 0.3 * k);
        texte += pointCache(("A" + i).c_str(), "-5", y.c_str()) + pointCache(("B" + i).c_str(), "5", y.c_str()) +
                 "s" + i + " segment [A" + i + "B" + i + "]\r\nDessin de s" + i + ": couleur RVB(" +
                 std::to_string(rougeDe(k)) + ", 0, 0)\r\n";
    }
    lignes(texte.c_str());
    for (int peinture = 0; peinture < 2; ++peinture) {
        const auto redessine = EXPORT_DE(dll, FXRedessineBrutal);
        ASSERT_TRUE(redessine);
        redessine(static_cast<std::int16_t>(numero));
        peint();
        for (int k = 0; k < n; ++k) {
            const int ligne = static_cast<int>(std::lround(100 - 20 * (-4.5 + 0.3 * k)));
            EXPECT_EQ(compte(51, ligne, 250, ligne + 1, RGB(rougeDe(k), 0, 0)), 199)
                << "segment " << k << ", paint " << peinture;
        }
    }
}

// Thick lines (menu command 117) draw a segment two pixels wide. The switch
// is not the figure text's start-with-large-display option: toggling writes
// no option line, while a text carrying the option starts thick and keeps
// writing it whatever the switch. A new text without the option starts thin.
// A figure in its own window hands its state to the next such figure.
TEST_F(DessinHote, TraitsEpaisEtOptionDuTexte) {
    const auto traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
    const auto texteFigure = EXPORT_DE(dll, FXTexteFigure);
    const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
    const auto ajouteLignes = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(traiteMessage && texteFigure && table && ajouteLignes);
    const auto n16 = [](std::int32_t n) { return static_cast<std::int16_t>(n); };
    const auto bascule = [&] {
        commun::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = 117;
        EXPECT_EQ(traiteMessage(n16(numero), commun::versHote(&m)), 1);
    };
    const auto ecrit = [&] {
        std::vector<char> t(static_cast<std::size_t>(texteFigure(n16(numero), nullptr)) + 1, '\0');
        texteFigure(n16(numero), t.data());
        return std::string(t.data());
    };
    // Rows of the segment's column at the window centre.
    const auto epaisseur = [&](std::int32_t n) {
        image.efface();
        repeintParNumero(n, image.dc());
        return compte(150, 90, 151, 110, noir);
    };
    const std::string segment = pointCache("A", "-5", "0") + pointCache("B", "5", "0") + "s segment [AB]\r\n";
    const std::string option = "D\xE9marrer avec l'affichage en gros caract\xE8res";
    const auto figure = [&](const std::string& lignesEnPlus) {
        lignes(("Figure Flatfig\r\n" + segment + lignesEnPlus + "Fin de la figure\r\n").c_str());
    };

    lignes(segment.c_str());
    EXPECT_EQ(epaisseur(numero), 1);
    bascule();
    EXPECT_EQ(epaisseur(numero), 2);
    EXPECT_EQ(ecrit().find(option), std::string::npos);
    EXPECT_TRUE(commun::depuisHote(table())->traitsEpaisNouvellesFigures);
    {
        const tests::FenetreExacte autreFenetre(W, H);
        tests::RepondeurBoites r(IDOK, 5);
        const std::int32_t autre = creeExterne(autreFenetre.hwnd(), nullptr, RGB(255, 255, 255));
        ASSERT_NE(autre, 0);
        // Lines added: a whole new text would reset the figure, thin.
        ajouteLignes(n16(autre), segment.c_str());
        EXPECT_EQ(epaisseur(autre), 2);
        detruitMeme(autre);
        EXPECT_EQ(r.nombreReponses(), 0);
    }

    figure("");
    EXPECT_EQ(epaisseur(numero), 1);
    figure(option + "\r\n");
    EXPECT_EQ(epaisseur(numero), 2);
    EXPECT_NE(ecrit().find(option), std::string::npos);
    bascule();
    EXPECT_EQ(epaisseur(numero), 1);
    EXPECT_NE(ecrit().find(option), std::string::npos);
    EXPECT_FALSE(commun::depuisHote(table())->traitsEpaisNouvellesFigures);
}

// A figure in a host window, made by FXCreeFigEtRenvoieNumero and painted by
// FXRepeintFigure as the host's paint handler does.
class FigureHebergee : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        repeint = EXPORT_DE(dll, FXRepeintFigure);
        redessine = EXPORT_DE(dll, FXRedessineBrutal);
        taille = EXPORT_DE(dll, FXSize);
        souris = EXPORT_DE(dll, FXMouseDown);
        ASSERT_TRUE(cree && detruit && repeint && redessine && taille && souris);
        tests::RepondeurBoites r(IDOK, 5);
        numero = cree(hote.hwnd(), nullptr, texteFigure, "");
        ASSERT_NE(numero, 0);
        EXPECT_EQ(r.nombreReponses(), 0);
        tests::pompeMessages();
        RECT client{};
        GetClientRect(hote.hwnd(), &client);
        largeur = client.right, hauteur = client.bottom;
    }
    void TearDown() override {
        if (numero != 0) detruit(numero);
        tests::pompeMessages();
    }

    static constexpr const char* texteFigure =
        "Figure Flatfig\r\n"
        "A point de coordonn\xE9" "es (1,2) dans le rep\xE8" "re Vovi\r\n"
        "B point de coordonn\xE9" "es (5,2) dans le rep\xE8" "re Vovi\r\n"
        "C point de coordonn\xE9" "es (1,6) dans le rep\xE8" "re Vovi\r\n"
        "s segment [AB]\r\n"
        "d droite (AC)\r\n"
        "c cercle de centre A passant par B\r\n"
        "ar arc d'origine B et d'extr\xE9mit\xE9 C sur un cercle de centre A\r\n"
        "pol polygone ABC\r\n"
        "Dessin de pol: rouge, hachures crois\xE9" "es\r\n"
        "Dessin de d: tiret\xE9\r\n"
        "x r\xE9" "el libre\r\n"
        "af affichage du scalaire x (2 d\xE9" "cimales)\r\n"
        "Fin de la figure\r\n";

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote{420, 320};
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXRepeintFigure) repeint = nullptr;
    decltype(&FXRedessineBrutal) redessine = nullptr;
    decltype(&FXSize) taille = nullptr;
    decltype(&FXMouseDown) souris = nullptr;
    std::int16_t numero = 0;
    int largeur = 0, hauteur = 0;
};

// The repository's figures painted into their back buffers with the
// figure's pens, brushes and fonts made during that paint, then again with
// them kept from the previous paints (the painter then selects only what it
// does not know to be selected, and leaves the stock objects selected at
// the end of a paint only where they are not already): the same pixels.
// Fonts differ from one machine to another, so the reference is this same
// machine's first paint rather than pinned pictures.
TEST_F(FigureHebergee, PeinturesSuccessivesAuxMemesPixels) {
    for (const char* nom : {"familles-fr.txt", "familles-en.txt", "options-fr.txt", "petite-fr.txt",
                            "proprietes-fr.txt"}) {
        SCOPED_TRACE(nom);
        const std::string texte = tests::litFixture(nom);
        ASSERT_FALSE(texte.empty());
        tests::RepondeurBoites r(IDOK, 20);
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte.c_str(), "");
        ASSERT_NE(n, 0);
        vcl::ContexteMemoire premiere(largeur, hauteur), suivante(largeur, hauteur);
        repeint(n, premiere.dc());
        tests::pompeMessages();
        for (int fois = 0; fois < 3; ++fois) {
            redessine(n);
            tests::pompeMessages();
            suivante.efface();
            repeint(n, suivante.dc());
            int differents = 0;
            for (int y = 0; y < hauteur; ++y)
                for (int x = 0; x < largeur; ++x) differents += premiere.pixel(x, y) != suivante.pixel(x, y);
            EXPECT_EQ(differents, 0) << "paint " << fois + 2;
        }
        detruit(n);
        tests::pompeMessages();
    }
}

// The frame of a hosted figure: cyan while it draws into the host window,
// blue once a click made it active; one pixel on the left and top, two on
// the right and bottom of the drawing (one pixel smaller than the client).
TEST_F(FigureHebergee, CadreActifEtInactif) {
    vcl::ContexteMemoire image(largeur, hauteur);
    const int w = largeur - 1, h = hauteur - 1;
    const auto verifieCadre = [&](COLORREF attendu) {
        image.efface();
        repeint(numero, image.dc());
        for (auto [x, y] : {std::pair{0, h / 2}, {w - 1, h / 2}, {w - 2, h / 2}, {w / 2, 0}, {w / 2, h - 1}, {w / 2, h - 2}})
            EXPECT_EQ(image.pixel(x, y), attendu) << x << "," << y;
        EXPECT_NE(image.pixel(1, h / 2), attendu);
    };
    verifieCadre(RGB(0, 255, 255));
    souris(numero, 1, 0, 200.0f, 200.0f);
    tests::pompeMessages();
    verifieCadre(RGB(0, 0, 255));
}

// An active figure's form has a one-pixel border in its colour (white): its
// client, where the picture with its blue frame starts, sits at (1,1).
TEST_F(FigureHebergee, BordDeLaFormeActive) {
    // Other test programs on the same display may take the focus, which hides
    // an active figure's form: the pixels count when the form was shown while
    // they were read.
    constexpr COLORREF blanc = RGB(255, 255, 255), bleu = RGB(0, 0, 255);
    COLORREF bordGauche = 0, bordHaut = 0, clientGauche = 0, clientHaut = 0;
    for (int essai = 0; essai < 5; ++essai) {
        souris(numero, 1, 0, 200.0f, 200.0f);
        tests::pompeMessages();
        const HWND forme = FindWindowExA(hote.hwnd(), nullptr, nullptr, nullptr);
        ASSERT_NE(forme, nullptr) << "the form is laid over the host";
        RECT fenetre{};
        GetWindowRect(forme, &fenetre);
        POINT coin{0, 0};
        ClientToScreen(forme, &coin);
        EXPECT_EQ(coin.x - fenetre.left, 1);
        EXPECT_EQ(coin.y - fenetre.top, 1);
        const vcl::ContexteMemoire copie(fenetre.right - fenetre.left, fenetre.bottom - fenetre.top);
        tests::copieFenetrePeinte(forme, copie, tests::PartieFenetre::entiere);
        const int milieuX = copie.largeur() / 2, milieuY = copie.hauteur() / 2;
        bordGauche = copie.pixel(0, milieuY);
        bordHaut = copie.pixel(milieuX, 0);
        clientGauche = copie.pixel(1, milieuY);
        clientHaut = copie.pixel(milieuX, 1);
        if (IsWindowVisible(forme) && clientGauche == bleu) break;
    }
    EXPECT_EQ(bordGauche, blanc);
    EXPECT_EQ(bordHaut, blanc);
    EXPECT_EQ(clientGauche, bleu) << "the active frame, first column of the client";
    EXPECT_EQ(clientHaut, bleu);
}

// A colour driven by a number out of range hides the segment; a line that
// changes its drawing to a fixed colour (keeping the rest of its style) shows
// it again.
TEST_F(FigureHebergee, CouleurFixeApresCouleurPiloteeIndefinie) {
    const auto ligne = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(ligne);
    tests::RepondeurBoites r(IDOK, 5);
    const char* texte =
        "Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8" "tre: 300\r\n"
        "A point de coordonn\xE9" "es (-4,0) dans le rep\xE8" "re Vovi\r\n"
        "B point de coordonn\xE9" "es (4,0) dans le rep\xE8" "re Vovi\r\n"
        "s segment [AB]\r\nDessin de s: couleur RVB(x, 0, 0)\r\nFin de la figure\r\n";
    const std::int16_t n = cree(hote.hwnd(), nullptr, texte, "");
    ASSERT_NE(n, 0);
    tests::pompeMessages();
    const auto bleus = [&] {
        vcl::ContexteMemoire image(largeur, hauteur);
        redessine(n);
        repeint(n, image.dc());
        int compte = 0;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) compte += image.pixel(x, y) == RGB(0, 0, 255);
        return compte;
    };
    EXPECT_EQ(bleus(), 0);
    ligne(n, "Changer le dessin de s, particularit\xE9s: couleur RVB(0, 0, 255)");
    EXPECT_GT(bleus(), 100) << "the segment is drawn in its fixed colour";
    EXPECT_EQ(r.nombreReponses(), 0);
    detruit(n);
}

// A figure holding the records the painter turns into pixels (named points
// with subscripts and a prime, in two colours, a dashed segment and line, a
// dotted and a plain circle, a hatched polygon, a sector, a graph and a
// display), painted into its back buffer as it is and again with the point
// names hidden. Shapes are pinned at their pixels, placed by the figure's
// transform, with their colours. Text is drawn by whatever fonts the machine
// has, so it is checked by where its ink lies: each name inside the box the
// painter lays out beside its point (cells of 8 x 15 pixels, a subscript half
// a cell lower) give or take a few pixels, covering a good part of it, in its
// point's colour; the names change nothing else; the display's ink at the
// left of the band. Any change of the painter's output by speed work on pens,
// brushes or labels shows here as the shape or the name that moved.
TEST_F(FigureHebergee, ImageDUneFigureVarieeInchangee) {
    // Each shape where the others leave it visible: the dashed segment off
    // the polygon's sides (their solid border would fill its gaps), the sector
    // in a corner of its own with both ends on its circle (an arc whose end is
    // off the circle is undefined and draws nothing).
    const std::string objets = std::string("x r\xE9" "el libre\r\nObjet libre x, param\xE8" "tre: 1.5\r\n") +
        "A1 point de coordonn\xE9" "es (-4,1) dans le rep\xE8" "re Vovi\r\n"
        "B' point de coordonn\xE9" "es (-1,3) dans le rep\xE8" "re Vovi\r\n"
        "C12 point de coordonn\xE9" "es (-3,-2) dans le rep\xE8" "re Vovi\r\n"
        "D point de coordonn\xE9" "es (2,2) dans le rep\xE8" "re Vovi\r\n"
        "E point de coordonn\xE9" "es (4,-1) dans le rep\xE8" "re Vovi\r\n"
        "s segment [B'D]\r\nDessin de s: rouge, tiret\xE9\r\n"
        "d droite (C12D)\r\nDessin de d: tiret\xE9\r\n"
        "c cercle de centre D passant par E\r\nDessin de c: tiret\xE9\r\n"
        "c2 cercle de centre A1 passant par C12\r\n"
        "pol polygone A1B'C12\r\nDessin de pol: rouge, hachures crois\xE9" "es\r\n" +
        pointCache("J", "5", "-4") + pointCache("K", "6.5", "-4") + pointCache("L", "5", "-2.5") +
        "ar arc d'origine K et d'extr\xE9mit\xE9 L sur un cercle de centre J\r\n"
        "Dessin de ar: rempli avec la couleur du bord\r\n"
        "M milieu du segment [DE]\r\nDessin de M: rouge\r\n"
        "f fonction: t|->sin(t)*x\r\ncf graphe de f sur [-5 5] (60 points, rep\xE8re Vovi)\r\n"
        "af affichage du scalaire x (2 d\xE9" "cimales)\r\n";
    // A drawing line gives the whole style: M stays red.
    std::string sansNoms = "Dessin de M: rouge, nom non dessin\xE9\r\n";
    for (const char* nom : {"A1", "B'", "C12", "D", "E"})
        sansNoms += std::string("Dessin de ") + nom + ": nom non dessin\xE9\r\n";
    const auto peinte = [&](const std::string& lignesEnPlus, vcl::ContexteMemoire& image) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::string texte = "Figure Flatfig\r\n" + objets + lignesEnPlus + "Fin de la figure\r\n";
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte.c_str(), "");
        ASSERT_NE(n, 0);
        for (std::size_t i = 0; i < r.titres().size(); ++i) ADD_FAILURE() << r.textes()[i];
        tests::pompeMessages();
        redessine(n);
        repeint(n, image.dc());
        detruit(n);
    };
    vcl::ContexteMemoire image(largeur, hauteur), imageSansNoms(largeur, hauteur);
    peinte("", image);
    peinte(sansNoms, imageSansNoms);
    ASSERT_FALSE(HasFatalFailure());

    // The transform: a drawing one pixel smaller than the client each way,
    // Vovi's origin at its centre, the default zoom 20 on a base unit of
    // min(w, h) / 200 pixels. The points' coordinates round to no half pixel.
    const int w = largeur - 1, h = hauteur - 1;
    const double echelle = 20 * std::min(w, h) / 200.0;
    const auto colonne = [&](double x) { return static_cast<int>(std::lround(x * echelle + w / 2.0)); };
    const auto ligne = [&](double y) { return static_cast<int>(std::lround(h / 2.0 - y * echelle)); };
    constexpr int bandeau = 20;  // the band a figure text's first display opens
    constexpr COLORREF rouge = RGB(255, 0, 0);

    // Names: ink of the figure drawn with names that the one without lacks.
    // No placement asked: the box on the side of the point away from the
    // drawing's centre, 2 pixels off; one cell per character, a prime in its
    // letter's cell, a subscript half a cell lower.
    struct Nom {
        const char* nom;
        double x, y;
        int largeur, hauteur;
        bool rouge;
    };
    const Nom noms[] = {{"A1", -4, 1, 16, 22, false}, {"B'", -1, 3, 16, 15, false}, {"C12", -3, -2, 24, 22, false},
                        {"D", 2, 2, 8, 15, false},    {"E", 4, -1, 8, 15, false},    {"M", 3, 0.5, 8, 15, true}};
    constexpr int marge = 3;
    const auto texte = [](const RECT& r) {
        return "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") - (" + std::to_string(r.right) + ", " +
               std::to_string(r.bottom) + ")";
    };
    std::vector<RECT> zonesNoms;
    for (const Nom& n : noms) {
        const int px = colonne(n.x), py = ligne(n.y);
        const int gauche = px > w / 2 ? px + 2 : px - n.largeur - 2, haut = py > h / 2 ? py + 2 : py - n.hauteur - 2;
        const RECT zone{gauche - marge, haut - marge, gauche + n.largeur + marge, haut + n.hauteur + marge};
        zonesNoms.push_back(zone);
        // Looked for well beyond the box, so that a name moved off it is told as such.
        const RECT e = tests::encreDifferente(image, imageSansNoms,
                                              {zone.left - 12, zone.top - 12, zone.right + 12, zone.bottom + 12});
        if (e.left >= e.right) {
            ADD_FAILURE() << n.nom << ": no ink near " << texte(zone);
            continue;
        }
        EXPECT_TRUE(e.left >= zone.left && e.top >= zone.top && e.right <= zone.right && e.bottom <= zone.bottom)
            << n.nom << ": ink " << texte(e) << " out of " << texte(zone);
        // Every glyph covers half its cell's width; a subscript reaches below the first line.
        EXPECT_GE(e.right - e.left, n.largeur / 2) << n.nom;
        EXPECT_GE(e.bottom - e.top, n.hauteur - 7) << n.nom;
        // The mean colour of the ink: neutral for black, clearly red for red,
        // whatever the font's smoothing.
        double r = 0, g = 0, b = 0;
        int nombre = 0;
        for (int y = e.top; y < e.bottom; ++y)
            for (int x = e.left; x < e.right; ++x)
                if (image.pixel(x, y) != imageSansNoms.pixel(x, y)) {
                    const COLORREF p = image.pixel(x, y);
                    r += GetRValue(p), g += GetGValue(p), b += GetBValue(p);
                    ++nombre;
                }
        r /= nombre, g /= nombre, b /= nombre;
        if (n.rouge) {
            EXPECT_GT(r - (g + b) / 2, 64) << n.nom << ": mean ink " << r << ", " << g << ", " << b;
        } else {
            EXPECT_LT(std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}), 16)
                << n.nom << ": mean ink " << r << ", " << g << ", " << b;
        }
    }
    int ailleurs = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const bool dansUnNom = std::any_of(zonesNoms.begin(), zonesNoms.end(), [&](const RECT& z) {
                return x >= z.left && x < z.right && y >= z.top && y < z.bottom;
            });
            if (!dansUnNom && image.pixel(x, y) != imageSansNoms.pixel(x, y) && ailleurs++ == 0)
                ADD_FAILURE() << "the names changed (" << x << ", " << y << "), away from every name's box";
        }
    EXPECT_EQ(ailleurs, 0);

    // The display "x: 1.5" at (2, 2) in the band, five cells wide.
    const RECT affichage = tests::encre(image, {1, 1, w - 2, bandeau - 1});
    ASSERT_LT(affichage.left, affichage.right) << "no display in the band";
    EXPECT_LE(std::abs(affichage.left - 2), marge);
    EXPECT_LE(affichage.right, 2 + 5 * 8 + marge);
    EXPECT_GE(affichage.right - affichage.left, 5 * 8 / 2);
    EXPECT_GE(affichage.bottom - affichage.top, 7);

    // Shapes at their pixels.
    std::vector<tests::Sonde> sondes = {
        {"band, upper line", w / 2, bandeau - 1, noir},
        {"band, between its lines", w / 2, bandeau, blanc},
        {"band, lower line", w / 2, bandeau + 1, noir},
    };
    // Marks drawn last, over the shapes.
    for (const Nom& n : noms)
        sondes.push_back({std::string("mark of ") + n.nom, colonne(n.x), ligne(n.y), n.rouge ? rouge : noir});
    // M's round mark: four pixels across, its corners left out.
    const int mx = colonne(3), my = ligne(0.5);
    sondes.push_back({"M's mark, left", mx - 2, my, rouge});
    sondes.push_back({"M's mark, right", mx + 1, my, rouge});
    sondes.push_back({"M's mark, top", mx, my - 2, rouge});
    sondes.push_back({"M's mark, bottom", mx, my + 1, rouge});
    sondes.push_back({"M's mark, corner", mx - 2, my - 2, blanc});
    sondes.push_back({"below M's mark", mx, my + 2, blanc});
    // The red segment from B' to D, dashed by hand: 3 pixels every 9 from B'.
    {
        const int x0 = colonne(-1), y0 = ligne(3), x1 = colonne(2), y1 = ligne(2);
        const double dx = x1 - x0, dy = y1 - y0, longueur = std::hypot(dx, dy);
        const auto le = [&](double pixels) {
            return std::pair{x0 + static_cast<int>(std::lround(pixels * dx / longueur)),
                             y0 + static_cast<int>(std::lround(pixels * dy / longueur))};
        };
        for (int k = 1; 9 * k + 3 < longueur - 9; ++k) {
            const auto [xt, yt] = le(9 * k);
            const auto [xv, yv] = le(9 * k + 6);
            sondes.push_back({"segment s, dash " + std::to_string(k), xt, yt, rouge});
            sondes.push_back({"segment s, after dash " + std::to_string(k), xv, yv, blanc});
        }
    }
    // The graph of t -> 1.5 sin t through its samples -5 + 10 k / 59, drawn
    // after the polygon and before the marks.
    for (int k = 0; k < 60; k += 7) {
        const double t = -5 + 10.0 * k / 59;
        sondes.push_back({"graph, sample " + std::to_string(k), colonne(t), ligne(1.5 * std::sin(t)), noir});
    }
    // The quarter sector of centre (5, -4), radius 1.5, from east to north, filled.
    const auto secteur = [&](const char* quoi, double degres, double rayon, COLORREF pixel, int pres = 0) {
        const double a = degres * 3.14159265358979 / 180;
        sondes.push_back({std::string("sector, ") + quoi, colonne(5 + rayon * std::cos(a)),
                          ligne(-4 + rayon * std::sin(a)), pixel, pres});
    };
    secteur("inside at 45 degrees", 45, 0.75, noir);
    secteur("inside near its rim", 45, 1.3, noir);
    secteur("inside at 10 degrees", 10, 0.75, noir);
    secteur("inside at 80 degrees", 80, 0.75, noir);
    secteur("its rim", 30, 1.5, noir, 1);
    secteur("beyond its rim", 45, 1.7, blanc);
    secteur("opposite quarter", 225, 0.75, blanc);
    secteur("quarter before it", 135, 0.75, blanc);
    secteur("quarter after it", 315, 0.75, blanc);
    // The plain circle c2 of centre A1 through C12, at its lowest point.
    sondes.push_back({"circle c2, bottom", colonne(-4), ligne(1 - std::sqrt(10.0)), noir, 1});
    EXPECT_TRUE(tests::sondesVerifiees(image, sondes));

    // Dotted and dashed outlines by their density: pixels of the colour within
    // 1.5 pixels of a stretch, per pixel of its length. A solid outline gives
    // 0.7 (diagonal) to 1; the circles' dotted pen, 3 pixels on and 3 off,
    // about half that; hand dashes 3 pixels long every 9 on a slanted line,
    // 2 pixels every 9.
    const auto densite = [&](auto distance, double longueur, COLORREF pixel) {
        int n = 0;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) n += image.pixel(x, y) == pixel && distance(x, y) <= 1.5;
        return n / longueur;
    };
    // An arc between two angles (degrees, counterclockwise from east).
    const auto arc = [&](double cx, double cy, double rayon, double a0, double a1) {
        const double x0 = colonne(cx), y0 = ligne(cy), r = rayon * echelle;
        return densite(
            [&](int x, int y) {
                const double a = std::atan2(y0 - y, x - x0) * 180 / 3.14159265358979;
                return a >= a0 && a <= a1 ? std::abs(std::hypot(x - x0, y - y0) - r) : 1e9;
            },
            r * (a1 - a0) * 3.14159265358979 / 180, noir);
    };
    // The right side of the dotted circle c, clear of the other shapes.
    const double c = arc(2, 2, std::sqrt(13.0), -45, 30);
    EXPECT_GT(c, 0.2);
    EXPECT_LT(c, 0.55);
    // The lower left of the plain circle c2.
    EXPECT_GT(arc(-4, 1, std::sqrt(10.0), -150, -100), 0.65);
    // The dashed line (C12D) beyond C12, down to the window's edge.
    {
        const double x0 = colonne(-3), y0 = ligne(-2), dx = colonne(2) - x0, dy = ligne(2) - y0;
        const double longueur = std::hypot(dx, dy), debut = -(x0 - 30) / dx, fin = -0.15;
        const double d = densite(
            [&](int x, int y) {
                const double t = ((x - x0) * dx + (y - y0) * dy) / (longueur * longueur);
                return t >= debut && t <= fin ? std::abs((x - x0) * dy - (y - y0) * dx) / longueur : 1e9;
            },
            (fin - debut) * longueur, noir);
        EXPECT_GT(d, 0.15);
        EXPECT_LT(d, 0.4);
    }
    // The polygon's crossed hatching, in a box inside it above the graph: red
    // rows and columns 8 pixels apart, white between.
    {
        const int gauche = colonne(-3.3), droite = colonne(-2.35), haut = ligne(1.2), bas = ligne(0.7);
        int premiereLigne = -1, premiereColonne = -1;
        for (int y = haut; y < bas && premiereLigne < 0; ++y) {
            int n = 0;
            for (int x = gauche; x < droite; ++x) n += image.pixel(x, y) == rouge;
            if (n == droite - gauche) premiereLigne = y;
        }
        for (int x = gauche; x < droite && premiereColonne < 0; ++x) {
            int n = 0;
            for (int y = haut; y < bas; ++y) n += image.pixel(x, y) == rouge;
            if (n == bas - haut) premiereColonne = x;
        }
        ASSERT_GE(premiereLigne, 0) << "no hatching row";
        ASSERT_GE(premiereColonne, 0) << "no hatching column";
        int ecarts = 0;
        for (int y = haut; y < bas; ++y)
            for (int x = gauche; x < droite; ++x) {
                const bool trait = (y - premiereLigne) % 8 == 0 || (x - premiereColonne) % 8 == 0;
                if (image.pixel(x, y) != (trait ? rouge : blanc) && ecarts++ == 0)
                    ADD_FAILURE() << "hatching: (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y);
            }
        EXPECT_EQ(ecarts, 0);
        // The brush's pattern sits on the back buffer's own origin.
        EXPECT_EQ(premiereLigne % 8, 3);
        EXPECT_EQ(premiereColonne % 8, 4);
    }
}

// 500 full repaints and 64 resizes leave the process's GDI and USER object
// counts where the same round left them. The first round is not counted:
// the window system makes, once, objects that stay with the windows, at
// times of its own (a few hundred milliseconds late under load).
TEST_F(FigureHebergee, AucuneRessourcePerdue) {
    vcl::ContexteMemoire image(largeur, hauteur);
    const auto tour = [&] {
        for (int i = 0; i < 500; ++i) {
            redessine(numero);
            repeint(numero, image.dc());
        }
        for (int i = 0; i < 64; ++i) {
            SetWindowPos(hote.hwnd(), nullptr, 0, 0, 300 + (i % 8) * 20, 220 + (i % 5) * 15,
                         SWP_NOMOVE | SWP_NOZORDER);
            taille(numero, 0);
            repeint(numero, image.dc());
            tests::pompeMessages();
        }
    };
    tour();
    const tests::ObjetsInterface avant = tests::compteObjetsInterface();
    tour();
    EXPECT_EQ(tests::compteObjetsInterfaceAuCalme(avant), avant);
}

// A host window that paints its figure in its own paint handler
// (FXRepeintFigure into the paint context), hidden when made, counting its
// paints and keeping a copy of the last one with the rectangle it covered.
class HoteQuiPeint {
public:
    HoteQuiPeint(decltype(&FXRepeintFigure) repeint, int largeur, int hauteur) : repeint_(repeint), copie(largeur, hauteur) {
        WNDCLASSA c{};
        c.lpfnWndProc = procedure;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "HoteQuiPeintDesTests";
        RegisterClassA(&c);
        hwnd = CreateWindowExA(0, c.lpszClassName, "hote", WS_POPUP, 0, 0, largeur, hauteur, nullptr, nullptr, c.hInstance,
                               nullptr);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~HoteQuiPeint() {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        DestroyWindow(hwnd);
        tests::pompeMessages();
    }
    HoteQuiPeint(const HoteQuiPeint&) = delete;
    HoteQuiPeint& operator=(const HoteQuiPeint&) = delete;

    HWND hwnd = nullptr;
    std::int16_t numero = 0;
    int peintures = 0;
    RECT peint{};
    vcl::ContexteMemoire copie;

private:
    static LRESULT CALLBACK procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
        auto* moi = reinterpret_cast<HoteQuiPeint*>(GetWindowLongPtrA(h, GWLP_USERDATA));
        if (m != WM_PAINT || moi == nullptr) return DefWindowProcA(h, m, w, l);
        PAINTSTRUCT ps{};
        const HDC dc = BeginPaint(h, &ps);
        if (moi->numero != 0) {
            moi->repeint_(moi->numero, dc);
            moi->repeint_(moi->numero, moi->copie.dc());
            moi->peint = ps.rcPaint;
            ++moi->peintures;
        }
        EndPaint(h, &ps);
        return 0;
    }
    decltype(&FXRepeintFigure) repeint_;
};

int pixelsDifferents(const vcl::ContexteMemoire& a, const vcl::ContexteMemoire& b) {
    int n = 0;
    for (int y = 0; y < a.hauteur(); ++y)
        for (int x = 0; x < a.largeur(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// A figure changed while its host window is hidden is painted whole, as it
// now stands, once the window is shown; once shown, a change paints the
// window at once, before any message is handled.
TEST(FenetreHoteCachee, FigureChangeePeinteUneFoisMontree) {
    tests::BibliothequeChargee dll{"flatfig.dll"};
    ASSERT_TRUE(dll.chargee());
    const auto cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
    const auto detruit = EXPORT_DE(dll, FXDetruitFigure);
    const auto repeint = EXPORT_DE(dll, FXRepeintFigure);
    const auto ligne = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(cree && detruit && repeint && ligne);
    constexpr int largeur = 420, hauteur = 320;
    HoteQuiPeint hote(repeint, largeur, hauteur);
    ASSERT_NE(hote.hwnd, nullptr);
    const char* texte =
        "Figure Flatfig\r\nA point libre\r\nObjet libre A, param\xE8tres: 1, 2\r\n"
        "B point de coordonn\xE9" "es (5,2) dans le rep\xE8" "re Vovi\r\ns segment [AB]\r\n"
        "c cercle de centre B passant par A\r\n";
    tests::RepondeurBoites r(IDOK, 5);
    hote.numero = cree(hote.hwnd, nullptr, texte, "");
    ASSERT_NE(hote.numero, 0);
    tests::pompeMessages();
    vcl::ContexteMemoire avant(largeur, hauteur), maintenant(largeur, hauteur);
    repeint(hote.numero, avant.dc());

    ligne(hote.numero, "Objet libre A, param\xE8tres: -4, -3");
    tests::pompeMessages();
    repeint(hote.numero, maintenant.dc());
    ASSERT_GT(pixelsDifferents(avant, maintenant), 100) << "A and what hangs on it moved";
    EXPECT_EQ(hote.peintures, 0) << "a hidden window is not painted";

    ShowWindow(hote.hwnd, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return hote.peintures > 0; }, 2000));
    RECT client{};
    GetClientRect(hote.hwnd, &client);
    EXPECT_TRUE(EqualRect(&hote.peint, &client)) << "the whole window is painted";
    EXPECT_EQ(pixelsDifferents(hote.copie, maintenant), 0) << "with the figure as it stands";

    const int peinturesAvant = hote.peintures;
    ligne(hote.numero, "Objet libre A, param\xE8tres: 2, -1");
    EXPECT_EQ(hote.peintures, peinturesAvant + 1) << "a shown window is painted at once";
    repeint(hote.numero, maintenant.dc());
    EXPECT_EQ(pixelsDifferents(hote.copie, maintenant), 0);
    EXPECT_GT(pixelsDifferents(avant, maintenant), 100);
    detruit(hote.numero);
    hote.numero = 0;
    EXPECT_EQ(r.nombreReponses(), 0);
}

}  // namespace
