// The texts a space figure writes, as a host sees them painted: each
// display's text and each name of a point compared pixel for pixel with the
// same text written by the plane library's math writing where it belongs,
// in the font it belongs in (the figure's font, cells of 8 x 15; with large
// characters the large fonts: 14 x 18 for names, 26 x 45 for displays and
// large names). A display's place is its text's top-left corner: its box
// (place, width, total height) holds its ink, a tall formula's too; a name
// asked right of its point starts 4 pixels right of it, centred on it.
// With large characters the lines under the displays area and the double
// frame stay one pixel wide.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHebergeeVX.h"

namespace {

using tests::ImageLue;

constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF noirStocke = 1;  // the black of a figure's objects
constexpr int W = 700, H = 500;
constexpr int bande = 120;  // the displays area
const std::string grandsCaracteres = "D\xE9marrer avec l'affichage en gros caract\xE8res\r\n";

struct Police {
    std::uint8_t taille, type;
};
constexpr Police policeFigure{0, 0}, policeNoms{3, 2}, policeGrande{4, 2};

class AffichagesEtNomsVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(plan.chargee());
        ASSERT_TRUE(externe && detruitMeme && repeint && executeTexte && police && larg && haut && couleur &&
                    emessG && expForm && vxExpform && encombrement);
    }
    void TearDown() override {
        for (std::int32_t n : externes) detruitMeme(n);
        tests::pompeMessages();
    }
    // The figure of that text in a window of its own, painted as a host copies it.
    void peint(const std::string& texte, const ImageLue& image) {
        const std::int32_t n = externe(fenetre.hwnd(), nullptr, blanc);
        ASSERT_NE(n, 0);
        externes.push_back(n);
        tests::RepondeurBoites r(IDOK, 3);
        executeTexte(static_cast<std::int16_t>(n), ("Figure Volfig\r\n" + texte).c_str());
        for (const std::string& t : r.textes()) ADD_FAILURE() << t;
        repeint(n, image.dc());
    }
    // A white picture the plane library writes into, as a figure's paint does.
    static void blanchit(const ImageLue& image) {
        const RECT r{0, 0, W, H};
        FillRect(image.dc(), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(image.dc(), TRANSPARENT);
    }
    // The cells of a font.
    std::pair<double, double> cellule(Police p) {
        police(p.taille, p.type);
        return {larg(), haut()};
    }
    // A display's box: its text's width and total height measured in the
    // figure's font, times 26 / 8 and 45 / 15 with large characters, and
    // its top (0, or above the first row for a tall formula) likewise.
    struct Boite {
        int largeur, hauteur, dessus;
    };
    Boite boite(const std::string& texte, bool grands) {
        const FXChaine255 t = tests::chaineHote(texte);
        std::int32_t dessus = 0, dessous = 0, largeur = 0;
        std::uint8_t resultat = 0;
        police(0, 0);
        encombrement(&t, &dessus, &dessous, FX_PILE(&largeur, &resultat));
        if (grands) return {largeur * 26 / 8, (dessous - dessus) * 45 / 15, dessus * 45 / 15};
        return {largeur, dessous - dessus, dessus};
    }
    // A display's text with its top-left corner at (x, y): its first row
    // lower by its top, as the plane library writes a display.
    void ecritAffichage(const ImageLue& image, const std::string& texte, int x, int y, Police p) {
        const int dessus = boite(texte, p.taille == policeGrande.taille).dessus;
        const auto [l, h] = cellule(p);
        couleur(image.dc(), noirStocke);
        const FXChaine255 t = tests::chaineHote(texte);
        COLORREF formule = noirStocke, txt = noirStocke;
        std::uint8_t styleFormule = 2, styleTexte = 0;
        expForm(image.dc(), &t, &formule, FX_PILE(x / l, (y - dessus) / h, &txt, &styleFormule, &styleTexte, p.taille));
    }
    // Pixels of the rectangle (inclusive) inked in one picture and not in the
    // other, whatever the ink's colour.
    static int encresDifferentes(const ImageLue& a, const ImageLue& b, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += (a.pixel(x, y) != blanc) != (b.pixel(x, y) != blanc);
        return n;
    }
    // Pixels of the rectangle (inclusive) not white outside the box (x, y, b).
    static int encreHorsBoite(const ImageLue& image, int x, int y, const Boite& b, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int py = y1; py <= y2; ++py)
            for (int px = x1; px <= x2; ++px)
                n += (px < x || px > x + b.largeur || py < y || py > y + b.hauteur) && image.pixel(px, py) != blanc;
        return n;
    }
    // A name right of the point (px, py): a plain name by its cells, a
    // math-text name by its measure in the figure's font, times the large
    // font's cells over the figure's with large characters.
    void ecritNomADroite(const ImageLue& image, const std::string& nom, bool math, int px, int py, Police p) {
        const FXChaine255 t = tests::chaineHote(nom);
        couleur(image.dc(), noirStocke);
        if (!math) {
            const auto [l, h] = cellule(p);
            emessG(image.dc(), &t, FX_PILE(px + 4.0, static_cast<double>(py - static_cast<int>(h) / 2)));
            return;
        }
        std::int32_t dessus = 0, dessous = 0, largeur = 0;
        std::uint8_t resultat = 0;
        police(0, 0);
        encombrement(&t, &dessus, &dessous, FX_PILE(&largeur, &resultat));
        int hauteur = dessous - dessus;
        if (p.taille == 3) hauteur = hauteur * 18 / 15;
        if (p.taille == 4) hauteur = hauteur * 45 / 15;
        const auto [l, h] = cellule(p);
        vxExpform(image.dc(), &t, p.taille, FX_PILE((px + 4) / l, (py - hauteur / 2) / h, p.type, noirStocke));
    }
    // Pixels of the rectangle (inclusive) that differ between two pictures.
    static int differences(const ImageLue& a, const ImageLue& b, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::BibliothequeChargee plan{"flatfig.dll"};
    tests::FenetreExacte fenetre{W, H};
    std::vector<std::int32_t> externes;
    decltype(&creeFigureVXPourFenetreExterne) externe = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    decltype(&VXdetruitFigureMeme) detruitMeme = EXPORT_DE(dll, VXdetruitFigureMeme);
    decltype(&repeintFigureVXparNumero) repeint = EXPORT_DE(dll, repeintFigureVXparNumero);
    decltype(&VXExecuterTexte) executeTexte = EXPORT_DE(dll, VXExecuterTexte);
    decltype(&SetFontTailleEtType) police = EXPORT_DE(plan, SetFontTailleEtType);
    decltype(&larg) larg = EXPORT_DE(plan, larg);
    decltype(&haut) haut = EXPORT_DE(plan, haut);
    decltype(&SetTexteCoul) couleur = EXPORT_DE(plan, SetTexteCoul);
    decltype(&EmessG) emessG = EXPORT_DE(plan, EmessG);
    decltype(&ExpFormColExpColTxtTypExpTypTxtTaille) expForm = EXPORT_DE(plan, ExpFormColExpColTxtTypExpTypTxtTaille);
    decltype(&VXexpformTailleTypCol) vxExpform = EXPORT_DE(plan, VXexpformTailleTypCol);
    decltype(&EncombrementExpG) encombrement = EXPORT_DE(plan, EncombrementExpG);
};

std::string nom(const std::string& n) { return "\\" + n + ";s:" + n + "\\"; }

// Objects the displays show: AB = BA = sqrt(3), a unit u of length 1.
const std::string objets =
    "x r\xE9" "el libre\r\n   Objet libre x, param\xE8tre: 2.5\r\n"
    "A point libre dans l'espace\r\n   Objet libre A, param\xE8tres: 1, 2, 3\r\n"
    "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 2, 3, 4\r\n"
    "u unit\xE9 de longueur (vecteur unitaire vec(i))\r\n";

// Each display construction, the only display of its figure (so the first
// one drawn), at a place of its area; then a display asked beyond the
// area's right and bottom, drawn at the lowest place the area allows and 50
// pixels from the window's right.
TEST_F(AffichagesEtNomsVX, TexteEtPlaceDesAffichages) {
    struct Cas {
        const char* quoi;
        std::string affichage, texte;
        int x, y;                  // the place asked
        int xAttendu, yAttendu;    // where the text starts
    };
    const Cas cas[] = {
        {"59", "a affichage du scalaire x (2 d\xE9" "cimales)", nom("x") + ":2.5", 400, 60, 400, 60},
        {"60", "a affichage des coordonn\xE9" "es du point A (rep\xE8re Rxyz) (1 d\xE9" "cimales)",
         nom("A") + ":(1,2,3)", 37, 11, 37, 11},
        {"113", "a affichage de la longueur du segment [AB] (unit\xE9 u) (2 d\xE9" "cimales)",
         nom("A") + nom("B") + "/" + nom("u") + ":1.73", 200, 40, 200, 40},
        {"126", "a affichage du texte: x = val(x)", "x = 3", 5, 30, 5, 30},
        {"170", "a affichage d'une \xE9quation du plan oxy (rep\xE8re Rxyz) (0 d\xE9" "cimales)",
         nom("oxy") + ": Z = 0", 300, 9, 300, 9},
        {"lowest place", "a affichage du scalaire x (2 d\xE9" "cimales)", nom("x") + ":2.5", 100, 10000, 100,
         bande - 14},
        {"rightmost place", "a affichage du texte: x = val(x)", "x = 3", 10000, 50, W - 50, 50},
        // A fraction rises above its text's first row: its numerator stays
        // in the box, under the place.
        {"126 formula", "a affichage du texte: y = \\x^2/(1+x)\\ fin", "y = \\x^2/(1+x)\\ fin", 20, 40, 20, 40},
        {"126 formula at the top", "a affichage du texte: \\x^2/(1+x)\\", "\\x^2/(1+x)\\", 300, 2, 300, 2},
    };
    for (const bool grands : {false, true}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + (grands ? ", large characters" : ""));
            ImageLue image(W, H), attendue(W, H);
            peint((grands ? grandsCaracteres : "") + "Hauteur de la zone des affichages: " + std::to_string(bande) +
                      "\r\n" + objets + c.affichage + "\r\nPosition de l'affichage a: (" + std::to_string(c.x) +
                      "," + std::to_string(c.y) + ")\r\n",
                  image);
            blanchit(attendue);
            ecritAffichage(attendue, c.texte, c.xAttendu, c.yAttendu, grands ? policeGrande : policeFigure);
            ASSERT_GT(attendue.autresQue(blanc, 0, 0, W - 1, bande - 2), 10) << "something to compare";
            // The area above its lower line: the display alone, inside its box.
            EXPECT_EQ(differences(image, attendue, 0, 0, W - 1, bande - 2), 0);
            // With large characters a name's index drops lower than 45 / 15
            // of its drop in the figure's font, under the box: there only
            // the box's top and left hold the ink.
            const Boite b = grands ? Boite{W, H, 0} : boite(c.texte, false);
            EXPECT_EQ(encreHorsBoite(image, c.xAttendu, c.yAttendu, b, 0, 0, W - 1, bande - 2), 0);
            // Written in the figure's font at the lowest place, nothing is cut.
            if (!grands) {
                EXPECT_EQ(attendue.autresQue(blanc, 0, bande - 1, W - 1, H - 1), 0) << "cut at the line";
            }
        }
    }
}

// Two displays one above the other, the lower one a tall formula placed
// just under the upper one's box: each is written at its place, its ink
// in its own box, the formula's numerator under the upper text, with large
// characters off and on.
TEST_F(AffichagesEtNomsVX, DeuxAffichagesSuperposes) {
    const std::string haut = "x = 3", formule = "y = \\x^2/(1+x)\\ fin";
    constexpr int bandeHaute = 240, x = 30, yHaut = 5;
    for (const bool grands : {false, true}) {
        SCOPED_TRACE(grands ? "large characters" : "");
        const Boite boiteHaut = boite(haut, grands), boiteFormule = boite(formule, grands);
        const int yFormule = yHaut + boiteHaut.hauteur + 1;
        ASSERT_LT(yFormule + boiteFormule.hauteur, bandeHaute - 2);
        ImageLue image(W, H), attendue(W, H);
        peint((grands ? grandsCaracteres : "") + "Hauteur de la zone des affichages: " + std::to_string(bandeHaute) +
                  "\r\n" + objets + "a affichage du texte: x = val(x)\r\nPosition de l'affichage a: (" +
                  std::to_string(x) + "," + std::to_string(yHaut) + ")\r\nb affichage du texte: " + formule +
                  "\r\nPosition de l'affichage b: (" + std::to_string(x) + "," + std::to_string(yFormule) + ")\r\n",
              image);
        blanchit(attendue);
        const Police p = grands ? policeGrande : policeFigure;
        ecritAffichage(attendue, haut, x, yHaut, p);
        ecritAffichage(attendue, formule, x, yFormule, p);
        EXPECT_EQ(differences(image, attendue, 0, 0, W - 1, bandeHaute - 2), 0);
        // The upper box holds the upper text alone; below it, the formula's
        // ink lies in its own box.
        ImageLue seulHaut(W, H);
        blanchit(seulHaut);
        ecritAffichage(seulHaut, haut, x, yHaut, p);
        const int basHaut = yHaut + boiteHaut.hauteur;
        EXPECT_EQ(differences(image, seulHaut, 0, 0, W - 1, basHaut), 0) << "nothing of the formula in the upper box";
        EXPECT_EQ(encreHorsBoite(image, x, yFormule, boiteFormule, 0, basHaut + 1, W - 1, bandeHaute - 2), 0);
    }
}

// The names of points: a plain name, a math-text one and a large math-text
// one, each asked right of its point at the window's middle, with large
// characters off and on.
TEST_F(AffichagesEtNomsVX, NomsDesPoints) {
    struct Cas {
        const char* quoi;
        std::string lignes, nom;
        bool math;
        Police grands;  // the font with large characters
    };
    const Cas cas[] = {
        {"plain", "", "D", false, policeNoms},
        {"math text", "A la place de D, afficher: bonjour\r\n", "bonjour", true, policeNoms},
        {"large math text", "A la place de D, afficher en grand: bonjour\r\n", "bonjour", true, policeGrande},
    };
    const int px = W / 2, py = H / 2;  // the origin
    for (const bool grands : {false, true}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.quoi) + (grands ? ", large characters" : ""));
            ImageLue image(W, H), attendue(W, H);
            const std::string d = c.math ? "D" : c.nom;
            peint((grands ? grandsCaracteres : "") + d + " point libre dans l'espace\r\n   Objet libre " + d +
                      ", param\xE8tres: 0, 0, 0\r\nDessin de " + d + ": nom \xE0 droite\r\n" + c.lignes,
                  image);
            blanchit(attendue);
            ecritNomADroite(attendue, c.nom, c.math, px, py, grands ? c.grands : policeFigure);
            ASSERT_GT(attendue.autresQue(blanc, px + 6, py - 80, W - 1, py + 80), 5) << "something to compare";
            // Right of the point's mark: the name alone.
            EXPECT_EQ(differences(image, attendue, px + 6, py - 80, W - 1, py + 80), 0);
        }
    }
}

// The letter of the vertical axis of a shown frame in the views F7 (z),
// F8 (y) and F9 (z), in landscape, portrait and small windows, with large
// characters off and on: the axis ends 0.47 of the smaller side above the
// middle, the letter's corner is w + 2 left of the end and h + 2 above it
// (the letter's cells), moved down just inside the window where that would
// leave it (a landscape window's axis ends a few pixels under its top).
TEST_F(AffichagesEtNomsVX, LettreDeLAxeVertical) {
    struct Vue {
        int touche;
        const char* lettre;
    };
    const Vue vues[] = {{VK_F7, "z"}, {VK_F8, "y"}, {VK_F9, "z"}};
    struct Taille {
        int largeur, hauteur;
    };
    const Taille tailles[] = {{W, H}, {300, 400}, {160, 100}};
    const auto touche = EXPORT_DE(dll, VXKeyDown);
    ASSERT_TRUE(touche);
    for (const Taille t : tailles) {
        tests::FenetreExacte fenetreVue(t.largeur, t.hauteur);
        for (const bool grands : {false, true}) {
            for (const Vue v : vues) {
                SCOPED_TRACE(std::to_string(t.largeur) + " x " + std::to_string(t.hauteur) + ", " + v.lettre +
                             (grands ? ", large characters" : ""));
                const std::int32_t n = externe(fenetreVue.hwnd(), nullptr, blanc);
                ASSERT_NE(n, 0);
                externes.push_back(n);
                {
                    tests::RepondeurBoites r(IDOK, 3);
                    executeTexte(static_cast<std::int16_t>(n),
                                 ("Figure Volfig\r\n" + (grands ? grandsCaracteres : "") +
                                  "Rep\xE8re Rxyz affich\xE9\r\nNoms des points non affich\xE9s\r\n")
                                     .c_str());
                    for (const std::string& texte : r.textes()) ADD_FAILURE() << texte;
                }
                touche(static_cast<std::int16_t>(n), v.touche);
                ImageLue image(t.largeur, t.hauteur), attendue(t.largeur, t.hauteur);
                repeint(n, image.dc());
                // The end of the axis: 0.47 / 0.1 units of 0.1 of the smaller
                // side, through the integer space units (10240 a unit).
                const double k = std::min(t.largeur, t.hauteur) * 0.1 / 10240;
                const int ex = t.largeur / 2;
                const int ey = static_cast<int>(std::lrint(t.hauteur * 0.5 - k * std::nearbyint(10240 * 4.7)));
                const auto [l, h] = cellule(grands ? policeNoms : policeFigure);
                const int w = static_cast<int>(l), hl = static_cast<int>(h);
                const int x = std::max(0, std::min(ex - w - 2, t.largeur - w));
                const int y = std::max(0, std::min(ey - hl - 2, t.hauteur - hl));
                const RECT tout{0, 0, t.largeur, t.hauteur};
                FillRect(attendue.dc(), &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
                SetBkMode(attendue.dc(), TRANSPARENT);
                couleur(attendue.dc(), noirStocke);
                const FXChaine255 lettre = tests::chaineHote(v.lettre);
                emessG(attendue.dc(), &lettre, FX_PILE(static_cast<double>(x), static_cast<double>(y)));
                ASSERT_GT(attendue.autresQue(blanc, x, y, x + w - 1, y + hl - 1), 3) << "something to compare";
                // The letter's cells, left of the axis and its ticks (3 pixels
                // from it with thick lines).
                EXPECT_EQ(encresDifferentes(image, attendue, x, y, std::min(x + w - 1, ex - 4), y + hl - 1), 0)
                    << "the letter at (" << x << ", " << y << ")";
                detruitMeme(n);
                externes.pop_back();
            }
        }
    }
}

// The two lines under the displays area and the double frame, one pixel
// wide with or without large characters: each line's neighbours keep the
// background.
TEST_F(AffichagesEtNomsVX, LignesDUnPixel) {
    for (const bool grands : {false, true}) {
        SCOPED_TRACE(grands ? "large characters" : "");
        ImageLue image(W, H);
        const std::int32_t n = externe(fenetre.hwnd(), nullptr, blanc);
        ASSERT_NE(n, 0);
        externes.push_back(n);
        executeTexte(static_cast<std::int16_t>(n),
                     ("Figure Volfig\r\n" + (grands ? grandsCaracteres : "") +
                      "Hauteur de la zone des affichages: 40\r\n" + objets +
                      "a affichage du scalaire x (2 d\xE9" "cimales)\r\nPosition de l'affichage a: (600,5)\r\n")
                         .c_str());
        FXMessageFigure m{WM_COMMAND, 121, 0, 0, 0};  // the double frame shown
        EXPORT_DE(dll, traiteMessageVXParNumero)(n, &m);
        repeint(n, image.dc());
        // Under the area, left of the display and of the frame.
        const int x1 = 10, x2 = 60;
        EXPECT_EQ(image.autresQue(blanc, x1, 38, x2, 38), 0);
        EXPECT_EQ(image.claires(x1, 39, x2, 39), 0) << "the first line";
        EXPECT_EQ(image.autresQue(blanc, x1, 40, x2, 40), 0);
        EXPECT_EQ(image.claires(x1, 41, x2, 41), 0) << "the second line";
        EXPECT_EQ(image.autresQue(blanc, x1, 42, x2, 42), 0);
        // The frame's left sides at 10 % of the width and 2 pixels inside it,
        // looked at halfway down.
        const int gauche = W / 10, y1 = H / 2 - 20, y2 = H / 2 + 20;
        EXPECT_EQ(image.autresQue(blanc, gauche - 1, y1, gauche - 1, y2), 0);
        EXPECT_EQ(image.claires(gauche, y1, gauche, y2), 0) << "the outer side";
        EXPECT_EQ(image.autresQue(blanc, gauche + 1, y1, gauche + 1, y2), 0);
        EXPECT_EQ(image.claires(gauche + 2, y1, gauche + 2, y2), 0) << "the inner side";
        EXPECT_EQ(image.autresQue(blanc, gauche + 3, y1, gauche + 3, y2), 0);
    }
}

// A press catches a display on its text and nowhere else: its box is its
// text's measure in the font it is written in (with large characters the
// figure's font's measure times the large font's cells over the figure's).
// A press inside the text's right end drags it; one 15 pixels right of the
// text leaves it where it is.
class SaisieAffichageVX : public tests::FigureHebergeeVX {};

TEST_F(SaisieAffichageVX, PriseSurSonTexte) {
    tests::BibliothequeChargee plan{"flatfig.dll"};
    const auto police = EXPORT_DE(plan, SetFontTailleEtType);
    const auto encombrement = EXPORT_DE(plan, EncombrementExpG);
    ASSERT_TRUE(police && encombrement);
    const FXChaine255 texte = tests::chaineHote(nom("x") + ":2.5");
    std::int32_t dessus = 0, dessous = 0, largeurTexte = 0;
    std::uint8_t resultat = 0;
    police(0, 0);
    encombrement(&texte, &dessus, &dessous, FX_PILE(&largeurTexte, &resultat));
    ASSERT_GT(largeurTexte, 0);
    const std::string position = "Position de l'affichage a: ";
    for (const bool grands : {false, true}) {
        SCOPED_TRACE(grands ? "large characters" : "");
        const int w = grands ? largeurTexte * 26 / 8 : largeurTexte;
        const int h = (dessous - dessus) * (grands ? 3 : 1);
        const std::int16_t n = figure((grands ? grandsCaracteres : "") +
                                      "Hauteur de la zone des affichages: 100\r\n"
                                      "x r\xE9" "el libre\r\n   Objet libre x, param\xE8tre: 2.5\r\n"
                                      "a affichage du scalaire x (1 d\xE9" "cimales)\r\n" +
                                      position + "(5,10)\r\n");
        ASSERT_NE(n, 0);
        const auto glisse = [&](int x, int y) {
            FXMessageFigure m{WM_LBUTTONDOWN, 0, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0};
            EXPECT_EQ(traite(n, &m), 1);
            EXPORT_DE(dll, VXMouseMove)(n, 0, 0, static_cast<float>(x + 100), static_cast<float>(y));
            EXPORT_DE(dll, VXMouseUp)(n, 1, 0, static_cast<float>(x + 100), static_cast<float>(y));
        };
        const std::string ecrite = tests::texteFigureVX(dll, n);
        ASSERT_NE(ecrite.find(position + "(5,10)"), std::string::npos);
        glisse(5 + w + 15, 10 + h / 2);
        EXPECT_NE(tests::texteFigureVX(dll, n).find(position + "(5,10)"), std::string::npos) << "not caught right of the text";
        glisse(5 + w - 3, 10 + h / 2);
        EXPECT_NE(tests::texteFigureVX(dll, n).find(position + "(105,10)"), std::string::npos) << "caught on the text";
    }
}

// A press on the ink of a tall formula's numerator (a row under the
// topmost ink the host sees of the display: the box holds the press
// strictly) catches it, with large characters off and on.
TEST_F(SaisieAffichageVX, PriseSurLeNumerateur) {
    const std::string position = "Position de l'affichage a: ";
    constexpr int x = 5, y = 30, bandeHaute = 200;
    for (const bool grands : {false, true}) {
        SCOPED_TRACE(grands ? "large characters" : "");
        const std::int16_t n = figure((grands ? grandsCaracteres : "") + "Hauteur de la zone des affichages: " +
                                      std::to_string(bandeHaute) + "\r\na affichage du texte: \\x^2/(1+x)\\\r\n" +
                                      position + "(" + std::to_string(x) + "," + std::to_string(y) + ")\r\n");
        ASSERT_NE(n, 0);
        RECT client{};
        GetClientRect(hote.hwnd(), &client);
        ImageLue image(client.right, client.bottom);
        EXPORT_DE(dll, VXRepeintFigure)(n, image.dc());
        // The topmost ink of the display, inside the figure's frame and above
        // the band's line.
        POINT encre{-1, -1};
        for (int py = 2; py < bandeHaute - 3 && encre.y < 0; ++py)
            for (int px = 2; px < client.right - 3; ++px)
                if (image.pixel(px, py) != blanc) {
                    encre = {px, py + 1};
                    break;
                }
        ASSERT_GE(encre.y, 0) << "the display is drawn";
        FXMessageFigure m{WM_LBUTTONDOWN, 0, static_cast<std::int16_t>(encre.x), static_cast<std::int16_t>(encre.y), 0};
        EXPECT_EQ(traite(n, &m), 1);
        EXPORT_DE(dll, VXMouseMove)(n, 0, 0, static_cast<float>(encre.x + 100), static_cast<float>(encre.y));
        EXPORT_DE(dll, VXMouseUp)(n, 1, 0, static_cast<float>(encre.x + 100), static_cast<float>(encre.y));
        const std::string deplacee = position + "(" + std::to_string(x + 100) + "," + std::to_string(y) + ")";
        EXPECT_NE(tests::texteFigureVX(dll, n).find(deplacee), std::string::npos)
            << "caught at the numerator's top, (" << encre.x << ", " << encre.y << ")";
    }
}

}  // namespace
