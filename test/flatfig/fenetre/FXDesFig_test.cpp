// The painter on records built by hand into a drawing block and painted into
// a 300 x 200 memory context: pixels read back.
#include "flatfig/fenetre/FXDesFig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flatfig/formule/desText.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/fenetre/FXbitmapTraces.h"
#include "test/support/ObjetsInterface.h"
#include "vcl/Gdi.h"

namespace flatfig {
namespace {

constexpr int W = 300, H = 200;
constexpr COLORREF blancPixel = RGB(255, 255, 255);

constexpr COLORREF rouge = RGB(255, 0, 0), vert = RGB(0, 160, 0), bleu = RGB(0, 0, 255);

class Peintre : public testing::Test {
protected:
    Peintre() : dc(W, H), f(std::make_unique<TfigureFlatfig>()), bloc(std::make_unique<TblocDessin>()) {
        f->nombreObjets = nombreObjetsPredefinis;
        f->largeurDessin = W;
        f->hauteurDessin = H;
        f->nomsPointsAffiches = true;
        bloc->rectangleDessin = bloc->rectangleFenetre = bloc->zoneFigure = TrectangleEcran{0, 0, W, H};
        f->fenetre.blocDessin = PossessionFenetre<TblocDessin>(bloc.get(), {});  // lent: an owner without deleter frees nothing
        f->fenetre.contexteDessin = dc.dc();
        etatPeintre() = EtatPeintre{};
        appliqueTailleEtType(0, 0);
        fixeTablePartagee(&partage);
    }
    ~Peintre() override {
        fixeTablePartagee(partagePrecedent);
        f->fenetre.blocDessin = nullptr;
        etatPeintre() = EtatPeintre{};
    }

    // A new object of that kind whose record, of type T, has that colour and
    // style word.
    template <class T>
    T& ajoute(TgenreObjet genre, COLORREF couleur, std::uint16_t motStyle = 0) {
        return static_cast<T&>(place(genre, std::make_unique<T>(), couleur, motStyle));
    }
    // The same for a record of the header alone.
    TdessinObjet& entete(TgenreObjet genre, TtypeDessin type, COLORREF couleur, std::uint16_t motStyle = 0) {
        return place(genre, std::make_unique<TdessinObjet>(type), couleur, motStyle);
    }
    TdessinObjet& place(TgenreObjet genre, Pdessin d, COLORREF couleur, std::uint16_t motStyle) {
        const int a = ++f->nombreObjets;
        f->objets[a].genre = genre;
        d->style.motStyle = motStyle;
        d->style.rouge = GetRValue(couleur);
        d->style.vert = GetGValue(couleur);
        d->style.bleu = GetBValue(couleur);
        bloc->dessins[a] = std::move(d);
        return *bloc->dessins[a];
    }
    // A line piece (segment) from (x1, y1) to (x2, y2).
    TdessinObjet& segment(int x1, int y1, int x2, int y2, COLORREF couleur, std::uint16_t motStyle = 0) {
        auto& s = entete(TgenreObjet::segment, TtypeDessin::trait, couleur, motStyle);
        s.c1 = x1, s.c2 = y1, s.c3 = x2, s.c4 = y2;
        return s;
    }
    // A green curve with its samples joined: a first piece from (20, 50) to
    // (60, 50), a lone sample at (100, 50), a last piece from (140, 50) to (180, 90).
    void courbeJointe(std::uint16_t motStyle) {
        auto& c = ajoute<TdessinCourbe>(TgenreObjet::courbe, vert, static_cast<std::uint16_t>(stylePointsLies | motStyle));
        c.style.estCourbe = true;
        const int echantillons[][3] = {{1, 20, 50}, {0, 60, 50}, {1, 100, 50}, {1, 140, 50}, {0, 180, 90}};
        for (const auto& e : echantillons) {
            ++c.nombre;
            c.echantillons[c.nombre].code = static_cast<std::uint8_t>(e[0]);
            c.echantillons[c.nombre].x = e[1];
            c.echantillons[c.nombre].y = e[2];
        }
    }
    // Vovi in black: the x axis along row 100 to column finX, the y axis
    // along column 150, two ticks of 6 pixels up from the x axis at 170 and 190.
    void repereVovi(int finX, std::uint16_t motStyle) {
        auto d = std::make_unique<TdessinRepere>();
        d->style.rouge = 1;
        d->style.motStyle = motStyle;
        d->c1 = 0, d->c2 = 100, d->c3 = finX, d->c4 = 100;
        d->debutAxeY = {150, H}, d->finAxeY = {150, 0};
        d->nombreTicksX = 2;
        d->ticksX[1] = {170, 100}, d->ticksX[2] = {190, 100};
        d->vecteurTickX = {0, -6};
        bloc->dessins[objetRepere] = std::move(d);
        f->objets[objetRepere].genre = TgenreObjet::repere;
    }
    int dernier() const { return f->nombreObjets; }
    void peint() { peintFigure(*f); }
    COLORREF px(int x, int y) const { return dc.pixel(x, y); }
    // How many pixels of the rectangle (right and bottom excluded) have that colour.
    int compte(int gauche, int haut, int droite, int bas, COLORREF c) const {
        int n = 0;
        for (int y = haut; y < bas; ++y)
            for (int x = gauche; x < droite; ++x) n += px(x, y) == c;
        return n;
    }
    // How many are not white (text is drawn with smoothed edges).
    int encre(int gauche, int haut, int droite, int bas) const {
        return (droite - gauche) * (bas - haut) - compte(gauche, haut, droite, bas, RGB(255, 255, 255));
    }

    vcl::ContexteMemoire dc;
    std::unique_ptr<TfigureFlatfig> f;
    std::unique_ptr<TblocDessin> bloc;
    TtableDesVariablesPartagees partage{};
    TtableDesVariablesPartagees* partagePrecedent = tablePartagee();
};

TEST_F(Peintre, FondEtSegmentDecoupe) {
    f->fenetre.couleurFenetre = RGB(250, 240, 230);
    segment(-500, 100, 1000, 100, rouge);
    peint();
    EXPECT_EQ(px(5, 5), RGB(250, 240, 230));
    // Cut to the figure area, whatever its ends.
    EXPECT_EQ(px(0, 100), rouge);
    EXPECT_EQ(px(150, 100), rouge);
    EXPECT_EQ(px(298, 100), rouge);
    EXPECT_NE(px(150, 101), rouge);
}

// Dashes 3 pixels long start every 9 pixels; the last one runs to the end point.
TEST_F(Peintre, PointilleALaMain) {
    struct Cas {
        int x1, y1, x2, y2;
        std::vector<int> allumes, eteints;  // offsets along the line
    };
    const Cas cas[] = {
        {10, 50, 30, 50, {0, 1, 2, 9, 10, 11, 18, 19}, {3, 4, 8, 12, 17}},
        {30, 60, 10, 60, {0, 1, 2, 9, 10, 11, 18, 19}, {3, 8, 12, 17}},
        {100, 10, 100, 30, {0, 2, 9, 11, 18, 19}, {3, 8, 12, 17}},
        {200, 10, 201, 10, {0}, {}},  // shorter than 3 pixels: drawn plainly
    };
    for (const Cas& c : cas) {
        dc.efface();
        SelectObject(dc.dc(), GetStockObject(BLACK_PEN));
        etatPeintre().pointilleMain = true;
        trait(dc.dc(), c.x1, c.y1, c.x2, c.y2);
        const int sx = c.x2 > c.x1 ? 1 : c.x2 < c.x1 ? -1 : 0, sy = c.y2 > c.y1 ? 1 : c.y2 < c.y1 ? -1 : 0;
        for (int d : c.allumes) EXPECT_EQ(px(c.x1 + sx * d, c.y1 + sy * d), 0u) << c.x1 << "," << c.y1 << " +" << d;
        for (int d : c.eteints) EXPECT_EQ(px(c.x1 + sx * d, c.y1 + sy * d), blancPixel) << c.x1 << "," << c.y1 << " +" << d;
    }
}

// A dashed segment is dotted by hand at any pen width; a frame object whose
// zone is empty clips its objects away.
TEST_F(Peintre, StyleTireteEtCadreVide) {
    segment(40, 20, 60, 20, bleu, styleTirete | styleTraitEpais);
    auto& cache = segment(40, 80, 200, 80, rouge);
    cache.objetCadre = 20;  // zone 20 is empty
    peint();
    EXPECT_EQ(px(41, 20), bleu);
    EXPECT_EQ(px(45, 20), blancPixel);
    EXPECT_EQ(px(50, 20), bleu);
    EXPECT_EQ(compte(0, 70, W, 90, rouge), 0);

    bloc->zones[20].vide = false;
    bloc->zones[20].rectangle = TrectangleEcran{100, 0, 150, H};
    dc.efface();
    peint();
    EXPECT_EQ(px(99, 80), blancPixel);
    EXPECT_EQ(px(120, 80), rouge);
    EXPECT_EQ(px(151, 80), blancPixel);
}

// Points are painted after every other object, whatever their numbers.
TEST_F(Peintre, LesPointsDessus) {
    auto& p = ajoute<TdessinPoint>(TgenreObjet::point, rouge, marqueEpaisse << decalageMarque | styleNomNonDessine);
    p.c1 = 150, p.c2 = 100;
    segment(100, 100, 200, 100, bleu);
    peint();
    EXPECT_EQ(px(150, 100), rouge);
    EXPECT_EQ(px(152, 100), rouge);  // a mark 5 pixels wide
    EXPECT_EQ(px(120, 100), bleu);
}

TEST_F(Peintre, EtiquetteDuPoint) {
    auto& p = ajoute<TdessinPoint>(TgenreObjet::point, rouge, marqueNonDessinee << decalageMarque);
    p.c1 = 100, p.c2 = 100;
    p.c3 = 110, p.c4 = 80;
    p.etiquette = Chaine255("M");
    peint();
    const int cw = largeurCellule(), ch = hauteurCellule();
    EXPECT_GT(compte(110, 80, 110 + cw, 80 + ch, rouge), 0);
    EXPECT_GT(encre(110, 80, 110 + cw, 80 + ch), 10);
    EXPECT_EQ(encre(0, 0, W, 80), 0);
    EXPECT_EQ(encre(0, 0, 110, H), 0);

    // Names hidden; then a label whose place is not strictly inside the clip.
    f->nomsPointsAffiches = false;
    dc.efface();
    peint();
    EXPECT_EQ(encre(0, 0, W, H), 0);
    f->nomsPointsAffiches = true;
    p.c3 = 0;
    dc.efface();
    peint();
    EXPECT_EQ(encre(0, 0, W, H), 0);
}

TEST_F(Peintre, PolygoneRempliCercleHachureArcEtSecteur) {
    auto& poly = ajoute<TdessinPolygone>(TgenreObjet::polygone, vert, styleRempli);
    poly.nombre = 3;
    poly.sommets[1] = {10, 10}, poly.sommets[2] = {90, 10}, poly.sommets[3] = {10, 90};
    // Hatched by crossed lines (pattern 2): some pixels of the inside coloured, some not.
    auto& cercle = entete(TgenreObjet::cercle, TtypeDessin::ellipse, bleu, styleRempli | 2u << decalageMotif);
    cercle.c1 = 150, cercle.c2 = 10, cercle.c3 = 230, cercle.c4 = 90;
    // An arc of a quarter turn, from the east to the north of (60, 150), radius 30.
    auto& arc = ajoute<TdessinArc>(TgenreObjet::arc, rouge);
    arc.c1 = 30, arc.c2 = 120, arc.c3 = 90, arc.c4 = 180;
    arc.debut = {90, 150}, arc.fin = {60, 120};
    // The same quarter filled: a pie around (200, 150).
    auto& secteur = ajoute<TdessinArc>(TgenreObjet::arc, rouge, styleRempli);
    secteur.c1 = 170, secteur.c2 = 120, secteur.c3 = 230, secteur.c4 = 180;
    secteur.debut = {230, 150}, secteur.fin = {200, 120};
    peint();

    EXPECT_EQ(compte(15, 15, 45, 45, vert), 30 * 30);  // inside the triangle
    EXPECT_EQ(px(80, 80), blancPixel);                 // beyond its hypotenuse

    const int hachures = compte(175, 35, 205, 65, bleu);
    EXPECT_GT(hachures, 30);
    EXPECT_LT(hachures, 30 * 30 - 30);
    EXPECT_EQ(px(150, 50), bleu);  // the outline, west

    EXPECT_EQ(px(81, 129), rouge);  // on the quarter: 45 degrees
    EXPECT_EQ(px(39, 171), blancPixel);     // the opposite quarter is not drawn
    EXPECT_EQ(px(75, 140), blancPixel);     // an arc is not filled

    EXPECT_EQ(compte(205, 130, 215, 145, rouge), 10 * 15);  // inside the pie
    EXPECT_EQ(px(190, 160), blancPixel);
}

// In inverse video (the shared record's switch) black objects are white on a
// background of colour 1, unless the figure gives its own background; a
// figure with a form of its own is never painted in inverse video, and the
// switch is left as it was found.
TEST_F(Peintre, VideoInverse) {
    segment(10, 100, 200, 100, RGB(1, 0, 0));
    segment(10, 120, 200, 120, RGB(255, 255, 255));
    segment(10, 140, 200, 140, rouge);
    partage.echangeNoirBlanc = 1;
    peint();
    EXPECT_EQ(px(5, 5), 1);
    EXPECT_EQ(px(50, 100), blancPixel);
    EXPECT_EQ(px(50, 120), 1);
    EXPECT_EQ(px(50, 140), rouge);
    EXPECT_EQ(partage.echangeNoirBlanc, 1);

    f->couleurFondDonnee = true;
    f->couleurFond = RGB(0, 0, 80);
    peint();
    EXPECT_EQ(px(5, 5), RGB(0, 0, 80));

    f->couleurFondDonnee = false;
    f->fenetre.fenetreFiche = reinterpret_cast<HWND>(0x1234);
    peint();
    EXPECT_EQ(px(5, 5), blancPixel);
    EXPECT_EQ(px(50, 100), 1);
    EXPECT_EQ(partage.echangeNoirBlanc, 1);
}

// A hosted figure shows a blue frame while it draws into its own form, a cyan
// one otherwise: one pixel on the left and top, two on the right and bottom.
TEST_F(Peintre, CadreHote) {
    const HWND hote = reinterpret_cast<HWND>(0x1000), forme = reinterpret_cast<HWND>(0x2000);
    struct Cas {
        HWND hote, dessin;
        COLORREF attendu;
    };
    const Cas cas[] = {
        {hote, forme, RGB(0, 0, 255)},
        {hote, hote, RGB(0, 255, 255)},
        {nullptr, forme, blancPixel},
    };
    for (const Cas& c : cas) {
        f->fenetre.fenetreHote = c.hote;
        f->fenetre.fenetreFiche = forme;
        f->fenetre.fenetreDessin = c.dessin;
        dc.efface();
        peint();
        for (auto [x, y] : {std::pair{0, 50}, {W - 1, 50}, {W - 2, 50}, {50, 0}, {50, H - 1}, {50, H - 2}})
            EXPECT_EQ(px(x, y), c.attendu) << x << "," << y;
        EXPECT_EQ(px(1, 50), blancPixel);
        EXPECT_EQ(px(W - 3, 50), blancPixel);
    }
}

// Displays are painted only when there is a band; the band ends in a double line.
TEST_F(Peintre, Bandeau) {
    auto& a = ajoute<TdessinAffichage>(TgenreObjet::affichage, rouge);
    a.c1 = 20, a.c2 = 5, a.c3 = 60, a.c4 = 20;
    a.texte = Chaine255("WWW");
    peint();
    EXPECT_EQ(encre(0, 0, W, H), 0);

    f->hauteurZoneAffichages = 30;
    bloc->rectangleBandeau = TrectangleEcran{0, 0, W, 28};
    bloc->zoneFigure = TrectangleEcran{0, 32, W, H};
    dc.efface();
    peint();
    EXPECT_GT(compte(20, 5, 60, 28, rouge), 0);
    EXPECT_GT(encre(20, 5, 60, 28), 20);
    for (int y : {29, 31}) EXPECT_EQ(px(100, y), 1) << y;
    EXPECT_EQ(px(100, 30), blancPixel);
}

// A curve with its samples joined: pieces joined, a lone sample gets a square.
TEST_F(Peintre, Courbe) {
    courbeJointe(0);
    peint();
    EXPECT_EQ(px(40, 50), vert);    // first piece
    EXPECT_EQ(px(80, 50), blancPixel);       // a break
    EXPECT_EQ(px(101, 51), vert);   // the lone sample's square
    EXPECT_EQ(px(100, 50), vert);
    EXPECT_EQ(px(160, 70), vert);   // last piece
}

// In thick-lines mode a thin joined curve's lone sample gets one square, as
// in thin mode; a thick curve's gets the second, wider one.
TEST_F(Peintre, CourbeEnTraitsEpais) {
    f->traitsEpais = true;
    const auto peintCourbe = [&](std::uint16_t motStyle) {
        courbeJointe(motStyle);
        dc.efface();
        peint();
        bloc->dessins[dernier()] = nullptr;
        --f->nombreObjets;
        // Pixels 3 away from the lone sample, which only the wider square reaches.
        return compte(100, 47, 101, 48, vert) + compte(100, 53, 101, 54, vert) + compte(97, 50, 98, 51, vert) +
               compte(103, 50, 104, 51, vert);
    };
    EXPECT_EQ(peintCourbe(0), 0);
    EXPECT_GT(peintCourbe(styleTraitEpais), 0);
}

// Many distinct pens and brushes over many paints: the count of GDI objects
// of the process comes back to where it started.
TEST_F(Peintre, AucunObjetGdiPerdu) {
    for (int k = 0; k < 40; ++k) {
        segment(5, 5 + 4 * k, 250, 5 + 4 * k, RGB(k * 6, 255 - k * 6, 100), k % 2 == 0 ? styleTirete : 0);
        auto& r = entete(TgenreObjet::rectangle, TtypeDessin::rectangle, RGB(255 - k * 6, k, k * 5),
                         styleRempli | static_cast<std::uint16_t>((k % 7) << decalageMotif));
        r.c1 = 260, r.c2 = 4 * k, r.c3 = 290, r.c4 = 4 * k + 3;
    }
    auto& p = ajoute<TdessinPoint>(TgenreObjet::point, bleu, marqueNormale << decalageMarque);
    p.c1 = 20, p.c2 = 20, p.c3 = 25, p.c4 = 25;
    p.etiquette = Chaine255("P1");
    peint();
    const tests::ObjetsInterface avant = tests::compteObjetsInterface();
    for (int i = 0; i < 500; ++i) peint();
    EXPECT_EQ(tests::compteObjetsInterfaceAuCalme(avant), avant);
}

// A portrait picture in a landscape window: its central square as high as the
// window, centred across.
TEST_F(Peintre, ImageDeFond) {
    // 20 x 40: a blue band of 10 rows at each end, red then green between.
    vcl::ContexteMemoire image(20, 40);
    const auto bande = [&](int haut, int bas, COLORREF c) {
        const RECT r{0, haut, 20, bas};
        vcl::Brosse b(CreateSolidBrush(c));
        FillRect(image.dc(), &r, b.get());
    };
    bande(0, 10, bleu), bande(10, 20, rouge), bande(20, 30, vert), bande(30, 40, bleu);
    vcl::Bitmap bitmap(CreateCompatibleBitmap(dc.dc(), 20, 40));
    {
        const vcl::ContexteBitmap copie(dc.dc(), bitmap.get());
        BitBlt(copie.dc(), 0, 0, 20, 40, image.dc(), 0, 0, SRCCOPY);
    }
    f->fenetre.bitmapFond = PbitmapFenetre(bitmap.get(), {});  // lent
    peint();
    f->fenetre.bitmapFond = nullptr;
    // Drawn 200 x 200 from x = 50.
    EXPECT_EQ(px(48, 50), blancPixel);
    EXPECT_EQ(px(51, 50), rouge);
    EXPECT_EQ(px(248, 150), vert);
    EXPECT_EQ(px(251, 150), blancPixel);
    EXPECT_EQ(compte(50, 0, 250, H, bleu), 0);
}

// The outline of a hatched polygon: drawn for a polygon, for a half-plane only
// with its border bit (status bit 3), whether the shape lies wholly inside the
// clip or is cut by it.
TEST_F(Peintre, ContourDesPolygonesHachures) {
    struct Cas {
        TgenreObjet genre;
        bool bord;
        int gauche;  // left side of the shape; negative: cut by the clip
        bool contour;
    };
    const Cas cas[] = {
        {TgenreObjet::polygone, false, 20, true},  {TgenreObjet::polygone, false, -50, true},
        {TgenreObjet::demiPlan, false, 20, false}, {TgenreObjet::demiPlan, false, -50, false},
        {TgenreObjet::demiPlan, true, 20, true},   {TgenreObjet::demiPlan, true, -50, true},
    };
    for (const Cas& c : cas) {
        bloc->dessins[9].reset();
        f->nombreObjets = nombreObjetsPredefinis;
        // Vertical hatching (pattern 6): the top side shows whether an outline was drawn.
        auto& p = ajoute<TdessinPolygone>(c.genre, bleu, styleRempli | 6u << decalageMotif);
        f->objets[9].etat = c.bord ? 1u << 3 : 0;
        p.nombre = 4;
        p.sommets[1] = {c.gauche, 40}, p.sommets[2] = {200, 40}, p.sommets[3] = {200, 150}, p.sommets[4] = {c.gauche, 150};
        dc.efface();
        peint();
        const int bleus = compte(60, 40, 180, 41, bleu);
        if (c.contour) {
            EXPECT_EQ(bleus, 120) << static_cast<int>(c.genre) << " " << c.bord << " " << c.gauche;
        } else {
            EXPECT_LT(bleus, 60) << static_cast<int>(c.genre) << " " << c.bord << " " << c.gauche;
            EXPECT_GT(compte(60, 60, 180, 61, bleu), 0) << "hatched inside";
        }
    }
}

// The coordinate system Vovi: its two axes, ticks dotted by hand and the
// names of its axes.
TEST_F(Peintre, RepereVovi) {
    repereVovi(W, 0);
    peint();
    EXPECT_EQ(px(20, 100), 1);
    EXPECT_EQ(px(150, 20), 1);
    for (int x : {170, 190}) {
        EXPECT_EQ(px(x, 98), 1) << x;  // a dash of 3 pixels from the axis up
        EXPECT_EQ(px(x, 96), blancPixel) << x;  // and nothing of the tick's 6 beyond
    }
    const int cw = largeurCellule(), ch = hauteurCellule();
    EXPECT_GT(encre(W - cw - 3, 101, W - 3, 101 + ch), 3);  // "x" under the right end of its axis
    EXPECT_GT(encre(150 - cw - 1, 101, 149, 101 + ch), 3);   // "o" left of and under the origin
}

// The same frame painted as a picture: without grid its ticks are plain
// lines, with a grid dotted by hand; the axis names sit at the picture's
// offsets from the axes' ends ("x" 3 pixels left of the x-axis end, "o" 3
// pixels left of the origin), not a cell further left as on screen.
TEST_F(Peintre, RepereVoviDansUneImage) {
    const auto repere = [&](std::uint16_t motStyle) {
        repereVovi(250, motStyle);
        dc.efface();
        peint();
    };
    f->fenetre.peintureImage = true;
    repere(0);
    for (int x : {170, 190})
        for (int y = 95; y < 100; ++y) EXPECT_EQ(px(x, y), 1) << x << "," << y << ": a plain tick";
    const int cw = largeurCellule(), ch = hauteurCellule();
    // Ink of a cell, the y axis's column left out.
    const auto encreCellule = [&](int gauche, int haut) {
        int n = encre(gauche, haut, gauche + cw, haut + ch);
        if (gauche <= 150 && 150 < gauche + cw) n -= encre(150, haut, 151, haut + ch);
        return n;
    };
    EXPECT_GT(encreCellule(250 - 3, 101), 3) << "x";
    EXPECT_EQ(encreCellule(250 - cw - 3 - cw, 101), 0) << "nothing where the screen puts x, a cell left";
    EXPECT_GT(encreCellule(150 - 3, 101), 3) << "o";
    EXPECT_EQ(encre(150 - cw - 1 - cw, 101, 150 - 3, 101 + ch), 0) << "nothing left of o";

    repere(styleQuadrillage);
    EXPECT_EQ(px(170, 98), 1);
    EXPECT_EQ(px(170, 96), blancPixel) << "a grid stays dotted in a picture";
}

// A point stamped into the trace bitmap leaves its mark but not its label.
TEST_F(Peintre, EstampageSansEtiquette) {
    auto& p = ajoute<TdessinPoint>(TgenreObjet::point, rouge, marqueNormale << decalageMarque);
    p.c1 = 50, p.c2 = 50, p.c3 = 60, p.c4 = 60;
    p.etiquette = Chaine255("M");
    vcl::ContexteMemoire traces(W, H);
    estampeObjet(*f, 9, traces.dc());
    EXPECT_EQ(traces.pixel(50, 50), rouge);
    for (int y = 60; y < 60 + hauteurCellule(); ++y)
        for (int x = 60; x < 60 + largeurCellule(); ++x) ASSERT_EQ(traces.pixel(x, y), blancPixel) << x << "," << y;
    EXPECT_EQ(f->fenetre.contexteDessin, dc.dc());
    EXPECT_FALSE(etatPeintre().estampage);
    EXPECT_EQ(encre(0, 0, W, H), 0);  // the figure's own context untouched
}

// A trace block made by hand: its bitmap, all green, in a memory context.
class PeintreTraces : public Peintre {
protected:
    PeintreTraces() {
        HDC ecran = GetDC(nullptr);
        bitmap.dc = CreateCompatibleDC(ecran);
        bitmap.bitmap = CreateCompatibleBitmap(ecran, W, H);
        ReleaseDC(nullptr, ecran);
        bitmap.ancienObjet = SelectObject(bitmap.dc, bitmap.bitmap);
        vcl::Brosse b(CreateSolidBrush(vert));
        const RECT tout{0, 0, W, H};
        FillRect(bitmap.dc, &tout, b.get());
        traces.bitmap = PossessionFenetre<TbitmapTraces>(&bitmap, {});  // lent
        f->fenetre.blocTraces = PossessionFenetre<TblocTraces>(&traces, {});  // lent
    }
    ~PeintreTraces() override { f->fenetre.blocTraces = nullptr; }
    TbitmapTraces bitmap;
    TblocTraces traces;
};

// The trace bitmap is copied below the band; a figure without band takes it whole.
TEST_F(PeintreTraces, BitmapCopie) {
    peint();
    EXPECT_EQ(compte(0, 0, W, H, vert), W * H);
    f->hauteurZoneAffichages = 30;
    bloc->rectangleBandeau = TrectangleEcran{0, 0, W, 28};
    bloc->zoneFigure = TrectangleEcran{0, 32, W, H};
    dc.efface();
    peint();
    EXPECT_EQ(compte(0, 0, W, 31, vert), 0);
    EXPECT_EQ(compte(0, 32, W, H, vert), W * (H - 32));  // row 31 is the band's second line
}

// While the bitmap is rebuilt the histories are replayed stamp by stamp;
// after many stamps the replay gives way when no window can take input.
TEST_F(PeintreTraces, HistoriquesRejoues) {
    traces.enReconstruction = true;
    f->nombreObjets = 10;
    f->objets[9].genre = TgenreObjet::point;
    f->objets[9].style.rouge = 255;
    f->objets[9].style.motStyle = marqueEpaisse << decalageMarque;
    f->objets[10].genre = TgenreObjet::segment;
    f->objets[10].style.bleu = 255;
    auto point = std::make_unique<TtracePoint>();
    for (int s = 1; s <= 3; ++s) {
        point->x[s] = 20 * s, point->y[s] = 50;
        ++point->nombre;
    }
    auto segment = std::make_unique<TtraceQuatre>();
    segment->nombre = 2;
    for (int s = 1; s <= 2; ++s) segment->c[0][s] = 10, segment->c[1][s] = 100 + 10 * s, segment->c[2][s] = 200, segment->c[3][s] = 100 + 10 * s;
    traces.traces[9] = std::move(point);
    traces.traces[10] = std::move(segment);
    struct Cas {
        std::uint16_t compteur;
        bool dessine;
        std::uint16_t compteurApres;
    };
    const Cas cas[] = {{10, true, 10}, {550, false, 550}, {700, true, 501}};
    for (const Cas& c : cas) {
        traces.compteurEmpreintes = c.compteur;
        dc.efface();
        peint();
        EXPECT_EQ(compte(0, 0, W, H, vert), 0) << "no bitmap copy";
        for (int x : {20, 40, 60}) EXPECT_EQ(px(x, 50) == rouge, c.dessine) << c.compteur << " " << x;
        for (int y : {110, 120}) EXPECT_EQ(px(100, y) == bleu, c.dessine) << c.compteur << " " << y;
        EXPECT_EQ(traces.compteurEmpreintes, c.compteurApres);
    }
}

// Step by step the objects up to the current step's are painted, and a band
// along the bottom describes that object.
TEST_F(Peintre, PasAPas) {
    segment(10, 20, 200, 20, rouge);
    segment(10, 40, 200, 40, bleu);
    f->fenetre.etat.modeHistorique = true;
    f->fenetre.etat.nombreEtapesHistorique = 2;
    f->fenetre.etat.etapesHistorique[1] = 9, f->fenetre.etat.etapesHistorique[2] = 10;
    f->fenetre.etat.etapeHistorique = 1;
    peint();
    f->fenetre.etat.modeHistorique = false;
    EXPECT_EQ(px(100, 20), rouge);
    EXPECT_EQ(px(100, 40), blancPixel);
    EXPECT_GT(bloc->hauteurBandeEtape, 8);
    EXPECT_EQ(bloc->hautBandeEtape, H - bloc->hauteurBandeEtape);
    EXPECT_EQ(px(W - 2, H - 2), RGB(255, 255, 192));
    EXPECT_EQ(px(W - 2, bloc->hautBandeEtape), 1);
}

// Scaled mode (pictures copied at another width): every coordinate is
// multiplied by the factor, except the offset of a label from its point and
// the row of a display, which keep their screen size.
TEST_F(Peintre, ModeEchelle) {
    segment(10, 10, 60, 10, rouge);
    auto& p = ajoute<TdessinPoint>(TgenreObjet::point, bleu, marqueFine << decalageMarque);
    p.c1 = 50, p.c2 = 40, p.c3 = 55, p.c4 = 45;
    p.etiquette = Chaine255("W");
    etatPeintre().modeEchelle = true;
    etatPeintre().facteurEchelle = 2.0;
    peint();
    EXPECT_EQ(px(19, 20), blancPixel);
    EXPECT_EQ(px(20, 20), rouge);
    EXPECT_EQ(px(119, 20), rouge);
    EXPECT_EQ(px(121, 20), blancPixel);
    EXPECT_EQ(px(100, 80), bleu);
    // The name 5 pixels right of and below the point, not 10.
    const int cw = largeurCellule(), ch = hauteurCellule();
    EXPECT_GT(compte(105, 85, 105 + cw, 85 + ch, bleu), 0);
    EXPECT_EQ(encre(0, 0, W, 78), compte(0, 0, W, 78, rouge));  // above the mark only the segment
}

}  // namespace
}  // namespace flatfig
