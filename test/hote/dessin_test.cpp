// What a host sees of a figure: the figure painted through the exports into a
// memory context and its pixels read back, and the graphics objects of the
// process after many repaints and resizes.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "commun/FXmessages.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/Gdi.h"

namespace {

constexpr int W = 300, H = 200;
constexpr DWORD blanc = 0xFFFFFF;
constexpr DWORD noir = 0x010000;  // colour 1, the black of figures, as a pixel reads it

// A borderless window whose client area is exactly w x h.
class FenetreExacte {
public:
    FenetreExacte(int largeur, int hauteur) {
        WNDCLASSA c{};
        c.lpfnWndProc = DefWindowProcA;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "FenetreExacteDesTests";
        c.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RegisterClassA(&c);
        hwnd_ = CreateWindowExA(0, c.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, largeur, hauteur, nullptr,
                                nullptr, c.hInstance, nullptr);
        tests::pompeMessages();
    }
    ~FenetreExacte() {
        DestroyWindow(hwnd_);
        tests::pompeMessages();
    }
    FenetreExacte(const FenetreExacte&) = delete;
    FenetreExacte& operator=(const FenetreExacte&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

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
    DWORD px(int x, int y) const { return image.pixel(x, y); }
    int compte(int gauche, int haut, int droite, int bas, DWORD pixel) const {
        int n = 0;
        for (int y = haut; y < bas; ++y)
            for (int x = gauche; x < droite; ++x) n += px(x, y) == pixel;
        return n;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    FenetreExacte fenetre{W, H};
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
        flatfig::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = 117;
        EXPECT_EQ(traiteMessage(n16(numero), flatfig::versHote(&m)), 1);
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
    EXPECT_TRUE(flatfig::depuisHote(table())->traitsEpaisNouvellesFigures);
    {
        const FenetreExacte autreFenetre(W, H);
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
    EXPECT_FALSE(flatfig::depuisHote(table())->traitsEpaisNouvellesFigures);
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

// The frame of a hosted figure: cyan while it draws into the host window,
// blue once a click made it active; one pixel on the left and top, two on
// the right and bottom of the drawing (one pixel smaller than the client).
TEST_F(FigureHebergee, CadreActifEtInactif) {
    vcl::ContexteMemoire image(largeur, hauteur);
    const int w = largeur - 1, h = hauteur - 1;
    const auto verifieCadre = [&](DWORD attendu) {
        image.efface();
        repeint(numero, image.dc());
        for (auto [x, y] : {std::pair{0, h / 2}, {w - 1, h / 2}, {w - 2, h / 2}, {w / 2, 0}, {w / 2, h - 1}, {w / 2, h - 2}})
            EXPECT_EQ(image.pixel(x, y), attendu) << x << "," << y;
        EXPECT_NE(image.pixel(1, h / 2), attendu);
    };
    verifieCadre(0x00FFFF);
    souris(numero, 1, 0, 200.0f, 200.0f);
    tests::pompeMessages();
    verifieCadre(0x0000FF);
}

// A figure holding the records the painter turns into pixels (named points
// with subscripts and a prime, in two colours, a dashed segment and line, a
// dotted circle, a hatched polygon, a sector, a graph and a display) painted
// into a 32-bit back buffer: the pixels hash to the value pinned when every
// label character was drawn by a call of its own and every pen selected
// anew. Any change in what lands on the screen changes the hash.
TEST_F(FigureHebergee, ImageDUneFigureVarieeInchangee) {
    const std::string texte = std::string("Figure Flatfig\r\n") +
        "x r\xE9" "el libre\r\nObjet libre x, param\xE8" "tre: 1.5\r\n"
        "A1 point de coordonn\xE9" "es (-4,1) dans le rep\xE8" "re Vovi\r\n"
        "B' point de coordonn\xE9" "es (-1,3) dans le rep\xE8" "re Vovi\r\n"
        "C12 point de coordonn\xE9" "es (-3,-2) dans le rep\xE8" "re Vovi\r\n"
        "D point de coordonn\xE9" "es (2,2) dans le rep\xE8" "re Vovi\r\n"
        "E point de coordonn\xE9" "es (4,-1) dans le rep\xE8" "re Vovi\r\n"
        "s segment [A1B']\r\nDessin de s: rouge, tiret\xE9\r\n"
        "d droite (C12D)\r\nDessin de d: tiret\xE9\r\n"
        "c cercle de centre D passant par E\r\nDessin de c: tiret\xE9\r\n"
        "c2 cercle de centre A1 passant par C12\r\n"
        "pol polygone A1B'C12\r\nDessin de pol: rouge, hachures crois\xE9" "es\r\n"
        "ar arc d'origine E et d'extr\xE9mit\xE9 B' sur un cercle de centre D\r\n"
        "Dessin de ar: rempli avec la couleur du bord\r\n"
        "M milieu du segment [DE]\r\nDessin de M: rouge\r\n"
        "f fonction: t|->sin(t)*x\r\ncf graphe de f sur [-5 5] (60 points, rep\xE8re Vovi)\r\n"
        "af affichage du scalaire x (2 d\xE9" "cimales)\r\n"
        "Fin de la figure\r\n";
    tests::RepondeurBoites r(IDOK, 5);
    const std::int16_t n = cree(hote.hwnd(), nullptr, texte.c_str(), "");
    ASSERT_NE(n, 0);
    for (std::size_t i = 0; i < r.titres().size(); ++i) ADD_FAILURE() << r.textes()[i];
    tests::pompeMessages();
    vcl::ContexteMemoire image(largeur, hauteur);
    redessine(n);
    repeint(n, image.dc());
    std::uint64_t empreinte = 0xCBF29CE484222325ull;
    int encre = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const DWORD p = image.pixel(x, y);
            encre += p != blanc;
            for (int octet = 0; octet < 3; ++octet) {
                empreinte ^= (p >> (8 * octet)) & 0xFF;
                empreinte *= 0x100000001B3ull;
            }
        }
    detruit(n);
    EXPECT_GT(encre, 2000);
    // The two Wines behind the two builds render text differently.
#ifdef _WIN64
    EXPECT_EQ(empreinte, 0x6B5FE1BD707ED64EULL) << std::hex << empreinte;
#else
    EXPECT_EQ(empreinte, 0x0C5D27FA9E54F208ULL) << std::hex << empreinte;
#endif
}

// 500 full repaints and 64 resizes leave the process's GDI and USER object
// counts where they were after the first paint.
TEST_F(FigureHebergee, AucuneRessourcePerdue) {
    vcl::ContexteMemoire image(largeur, hauteur);
    redessine(numero);
    repeint(numero, image.dc());
    const HANDLE moi = GetCurrentProcess();
    const DWORD gdi = GetGuiResources(moi, GR_GDIOBJECTS), user = GetGuiResources(moi, GR_USEROBJECTS);
    for (int i = 0; i < 500; ++i) {
        redessine(numero);
        repeint(numero, image.dc());
    }
    for (int i = 0; i < 64; ++i) {
        SetWindowPos(hote.hwnd(), nullptr, 0, 0, 300 + (i % 8) * 20, 220 + (i % 5) * 15, SWP_NOMOVE | SWP_NOZORDER);
        taille(numero, 0);
        repeint(numero, image.dc());
        tests::pompeMessages();
    }
    EXPECT_EQ(GetGuiResources(moi, GR_GDIOBJECTS), gdi);
    EXPECT_EQ(GetGuiResources(moi, GR_USEROBJECTS), user);
}

}  // namespace
