// The painter's pure arithmetic: the size and corner of a point's name, an
// axis letter kept inside its area, a graduation's tick across its line, the
// dashes of a hidden piece, the clipping of a segment to the object's zone,
// the black and white exchange, the zones of the window and the export frame.
#include "volfig/modele/VXdessinEcran.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

using volfig::TrectangleEcran;
using volfig::TstyleObjet;

TEST(DessinEcranVolfig, MesureDesNoms) {
    // Cells of 8 × 16 pixels.
    const struct {
        const char* nom;
        int largeur, hauteur;
    } cas[] = {
        {"A", 8, 16},    // one letter: one cell
        {"A'", 16, 16},  // a prime: two cells, one height
        {"A'1", 16, 24}, // prime and index: the prime takes no width; one and a half heights
        {"A12", 24, 24}, // two digits of index
        {"AB", 16, 24},  // a second letter is an index
        {"", 0, 16},
        {"ABCDEFGHIJKLMN", 80, 24},  // the first 10 characters
    };
    for (const auto& c : cas) {
        commun::Chaine80 nom;
        nom = c.nom;
        std::int32_t w = -1, h = -1;
        volfig::mesureNomPoint(nom, 8, 16, w, h);
        EXPECT_EQ(w, c.largeur) << c.nom;
        EXPECT_EQ(h, c.hauteur) << c.nom;
    }
}

TEST(DessinEcranVolfig, CoinDuNomParLesBitsDePlacement) {
    // Bits 4 above, 5 below, 6 left, 7 right of the style word.
    const struct {
        std::uint16_t bits;
        int px, py, x, y;
    } cas[] = {
        {(1 << 4) | (1 << 6), 100, 100, 100 - 20 - 2, 100 - 10 - 2},
        {(1 << 4) | (1 << 7), 100, 100, 102, 88},
        {1 << 4, 100, 100, 90, 86},
        {(1 << 5) | (1 << 6), 100, 100, 78, 102},
        {(1 << 5) | (1 << 7), 100, 100, 102, 102},
        {1 << 5, 100, 100, 90, 104},
        {1 << 6, 100, 100, 76, 95},
        {1 << 7, 100, 100, 104, 95},
        // No placement: outwards from the middle of a 400 × 300 window.
        {0, 300, 200, 302, 202},
        {0, 100, 100, 78, 88},
        {0, 200, 150, 178, 138},  // the middle itself counts as the upper left
        {1 << 4, 101, 100, 91, 86},  // halves rounded towards zero
    };
    for (const auto& c : cas) {
        TstyleObjet s;
        s.motStyle = c.bits;
        std::int32_t x = 0, y = 0;
        volfig::coinNomPoint(s, c.px, c.py, 20, 10, 400, 300, x, y);
        EXPECT_EQ(x, c.x) << c.bits << " at " << c.px;
        EXPECT_EQ(y, c.y) << c.bits << " at " << c.px;
    }
    TstyleObjet s;
    std::int32_t x = 0, y = 0;
    volfig::coinNomPoint(s, 0, 0, 21, 11, 400, 300, x, y);
    EXPECT_EQ(x, -23);
    EXPECT_EQ(y, -13);
}

// An axis letter of 8 x 15 next to its end, in the area (0, 0)-(400, 300):
// moved just inside where it would leave it, left where it is when it fits
// or when the end itself lies outside; an area narrower or lower than the
// letter keeps its left or top edge.
TEST(DessinEcranVolfig, LettreDAxeRetenueDansLaZone) {
    const TrectangleEcran r{0, 0, 400, 300};
    const struct {
        std::int32_t ex, ey, x, y;  // the end and the corner as placed
        std::int32_t rx, ry;        // the corner kept
    } cas[] = {
        {200, 9, 190, -8, 190, 0},      // a landscape window's vertical axis
        {200, 59, 190, 42, 190, 42},    // inside already
        {395, 150, 397, 133, 392, 133}, // past the right edge
        {5, 150, -5, 133, 0, 133},      // past the left edge
        {200, 295, 202, 297, 202, 285}, // past the bottom
        {200, -3, 190, -20, 190, -20},  // the end above the area
        {410, 150, 412, 133, 412, 133}, // the end right of it
    };
    for (const auto& c : cas) {
        std::int32_t x = c.x, y = c.y;
        volfig::retientLettreAxe(r, c.ex, c.ey, 8, 15, x, y);
        EXPECT_EQ(x, c.rx) << c.ex << ", " << c.ey;
        EXPECT_EQ(y, c.ry) << c.ex << ", " << c.ey;
    }
    std::int32_t x = -10, y = -17;
    volfig::retientLettreAxe(TrectangleEcran{0, 0, 6, 10}, 3, 3, 8, 15, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

// A tick's half across its line, from the line's first bound to its last:
// horizontal on a line steeper than 45 degrees, vertical otherwise, at 45
// degrees, and on a line seen end-on or with nothing drawn.
TEST(DessinEcranVolfig, GraduationEnTraversDeLaLigne) {
    const auto ligne = [](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, int morceaux) {
        volfig::TsegmentEcran s;
        s.nombreMorceaux = static_cast<std::uint8_t>(morceaux);
        s.x[0] = x1;
        s.y[0] = y1;
        s.x[static_cast<std::size_t>(morceaux)] = x2;
        s.y[static_cast<std::size_t>(morceaux)] = y2;
        return s;
    };
    using D = std::array<std::int32_t, 2>;
    const D horizontale{2, 0}, verticale{0, 2};
    const struct {
        volfig::TsegmentEcran s;
        D attendue;
    } cas[] = {
        {ligne(10, 10, 10, 200, 1), horizontale},
        {ligne(10, 200, 13, 10, 3), horizontale},  // steep, its pieces visible and hidden
        {ligne(10, 10, 200, 10, 1), verticale},
        {ligne(10, 10, 110, 110, 1), verticale},
        {ligne(10, 110, 110, 10, 2), verticale},
        {ligne(50, 50, 50, 50, 1), verticale},
        {ligne(0, 0, 0, 0, 0), verticale},
        {ligne(-1048320, -1048320, 1048320, 1048320 + 1, 15), horizontale},
    };
    for (const auto& c : cas) {
        const std::size_t n = c.s.nombreMorceaux;
        EXPECT_EQ(volfig::demiGraduation(c.s), c.attendue)
            << c.s.x[0] << ", " << c.s.y[0] << " to " << c.s.x[n] << ", " << c.s.y[n];
    }
}

TEST(DessinEcranVolfig, TiretsDesMorceauxCaches) {
    // 40 pixels: 10 parts, made odd: 9; dashes in parts 2, 4, 6, 8.
    const auto t40 = volfig::tiretsPointilles(0, 0, 40, 0);
    ASSERT_EQ(t40.size(), 4u);
    const double part = 40.0 / 9;
    EXPECT_EQ(t40[0][0], std::lrint(part * 1.1));
    EXPECT_EQ(t40[0][2], std::lrint(part * 1.8));
    EXPECT_EQ(t40[3][2], std::lrint(part * 7.8));
    for (const auto& t : t40) EXPECT_EQ(t[1], 0);
    // 8 pixels: 2 parts, at least 3: one dash.
    EXPECT_EQ(volfig::tiretsPointilles(0, 0, 8, 0).size(), 1u);
    EXPECT_EQ(volfig::tiretsPointilles(5, 5, 5, 5).size(), 1u);
    // Along a diagonal the dashes stay on it.
    for (const auto& t : volfig::tiretsPointilles(0, 0, 30, 30)) {
        EXPECT_EQ(t[0], t[1]);
        EXPECT_EQ(t[2], t[3]);
    }
}

TEST(DessinEcranVolfig, DecoupageAuRectangle) {
    const TrectangleEcran r{0, 0, 100, 50};
    const struct {
        std::int32_t x1, y1, x2, y2;
        bool reste;
        std::int32_t rx1, ry1, rx2, ry2;
    } cas[] = {
        {10, 10, 20, 20, true, 10, 10, 20, 20},      // inside: unchanged
        {-50, 25, 150, 25, true, 0, 25, 100, 25},    // across
        {50, 25, 50, 200, true, 50, 25, 50, 50},     // leaves at the bottom
        {-10, -10, -5, 60, false, 0, 0, 0, 0},       // left of it
        {150, -10, 200, 10, false, 0, 0, 0, 0},
        {-10, 40, 20, 70, true, 0, 50, 0, 50},       // cuts the corner region
        {100, 50, 100, 50, true, 100, 50, 100, 50},  // a point on the edge
    };
    for (const auto& c : cas) {
        std::int32_t x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(volfig::decoupeSegmentRectangle(x1, y1, x2, y2, r), c.reste) << c.x1 << "," << c.y1;
        if (!c.reste || (c.x1 == -10 && c.y1 == 40)) continue;
        EXPECT_EQ(x1, c.rx1);
        EXPECT_EQ(y1, c.ry1);
        EXPECT_EQ(x2, c.rx2);
        EXPECT_EQ(y2, c.ry2);
    }
    // Random segments: what is left lies in the rectangle and on the segment.
    std::mt19937 alea(52);
    std::uniform_int_distribution<int> d(-300, 300);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t a = d(alea), b = d(alea), c = d(alea), e = d(alea);
        std::int32_t x1 = a, y1 = b, x2 = c, y2 = e;
        if (!volfig::decoupeSegmentRectangle(x1, y1, x2, y2, r)) continue;
        for (auto [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            EXPECT_FALSE(volfig::horsRectangle(r, x, y));
            // Distance to the line through the original ends, within rounding.
            const double n = std::hypot(c - a, e - b);
            if (n > 0) EXPECT_LE(std::fabs((c - a) * (y - b) - (e - b) * (x - a)) / n, 1.0);
        }
    }
}

TEST(DessinEcranVolfig, EchangeNoirBlanc) {
    const COLORREF blanc = RGB(255, 255, 255);
    EXPECT_EQ(volfig::couleurEchangee(1, true), blanc);
    EXPECT_EQ(volfig::couleurEchangee(blanc, true), 1u);
    for (COLORREF c : {COLORREF{0}, COLORREF{2}, RGB(255, 0, 0), RGB(254, 255, 255)})
        EXPECT_EQ(volfig::couleurEchangee(c, true), c);
    EXPECT_EQ(volfig::couleurEchangee(1, false), 1u);
}

TEST(DessinEcranVolfig, ZonesEtCadreDeCopie) {
    volfig::TfigureVolfig f;
    f.fenetre.largeurFenetre = 491;
    f.fenetre.hauteurFenetre = 263;
    volfig::TblocDessin bloc;
    auto zone = volfig::calculeZonesDessin(f, bloc, {});
    EXPECT_EQ(bloc.rectangleDessin, (TrectangleEcran{0, 0, 491, 263}));
    EXPECT_EQ(bloc.rectFigure, bloc.rectangleDessin);
    EXPECT_EQ(zone.largeur, 492);
    // In its own form over a host, room for the activity frame; a displays
    // area of 40 above the figure area.
    f.hauteurZoneAffichage = 40;
    zone = volfig::calculeZonesDessin(f, bloc, {.dansSaFiche = true});
    EXPECT_EQ(bloc.rectangleDessin, (TrectangleEcran{0, 0, 489, 261}));
    EXPECT_EQ(bloc.rectAffichages, (TrectangleEcran{0, 0, 489, 38}));
    EXPECT_EQ(bloc.rectFigure, (TrectangleEcran{0, 42, 489, 261}));
    EXPECT_EQ(zone.hauteur, 262);
    // A metafile of the double frame.
    zone = volfig::calculeZonesDessin(f, bloc, {.metafileCadre = true});
    EXPECT_EQ(bloc.rectangleDessin, (TrectangleEcran{49, 26, 442, 237}));
    EXPECT_EQ(zone.gauche, 49);

    auto cadre = volfig::calculeCadreCopie(f);
    EXPECT_EQ(cadre.largeur, 492);
    EXPECT_EQ(cadre.gauche, 0);
    f.doubleCadreAffiche = 1;
    cadre = volfig::calculeCadreCopie(f);
    EXPECT_EQ(cadre.gauche, 53);
    EXPECT_EQ(cadre.haut, 30);
    EXPECT_EQ(cadre.largeur, 439 - 53 + 1);
    EXPECT_EQ(cadre.hauteur, 234 - 30 + 1);
}

// The displays band and the sides of the double frame dragged to the
// window's edges, or past them, stay inside what the text reader takes back
// (a band of 4 up to the height less 10; sides in 0.01..0.99), so that what
// is written reads back the same.
TEST(DessinEcranVolfig, BandeauEtDoubleCadreTiresDansCeQueLeTexteRelit) {
    volfig::TfigureVolfig f;
    f.fenetre.largeurFenetre = 400;
    f.fenetre.hauteurFenetre = 300;
    const struct {
        std::int32_t demande, obtenu;
    } bandes[] = {{1000, 290}, {291, 290}, {290, 290}, {60, 60}, {4, 4}, {3, 4}, {1, 4}, {-20, 4}};
    for (const auto& c : bandes) {
        volfig::placeHauteurZoneAffichages(f, c.demande);
        EXPECT_EQ(f.hauteurZoneAffichage, c.obtenu) << c.demande;
    }
    // A window too low for a band the text keeps: the band stays.
    f.fenetre.hauteurFenetre = 12;
    EXPECT_FALSE(volfig::placeHauteurZoneAffichages(f, 30));
    EXPECT_EQ(f.hauteurZoneAffichage, 4);
    f.fenetre.hauteurFenetre = 300;

    const struct {
        int cote;
        std::int32_t position;
        std::size_t indice;
        double attendue;
    } cotes[] = {
        {2, 0, 0, 0.01},   {2, 2, 0, 0.01},   {2, -50, 0, 0.01}, {2, 6, 0, 0.02},  {1, 0, 1, 0.01},
        {1, 2, 1, 0.01},   {4, 400, 2, 0.99}, {4, 398, 2, 0.99}, {4, 900, 2, 0.99}, {3, 300, 3, 0.99},
        {3, 298, 3, 0.99}, {3, 299, 3, 0.99}, {3, 120, 3, 0.4},
    };
    for (const auto& c : cotes) {
        f.doubleCadre = {0.1, 0.1, 0.9, 0.9};
        volfig::placeCoteDoubleCadre(f, c.position, c.position, c.cote);
        EXPECT_EQ(f.doubleCadre[c.indice], c.attendue) << "side " << c.cote << " to " << c.position;
        for (double v : f.doubleCadre) {
            EXPECT_GE(v, 0.01);
            EXPECT_LE(v, 0.99);
        }
    }
    // Narrower than 20 pixels: nothing changes.
    f.doubleCadre = {0.1, 0.1, 0.9, 0.9};
    EXPECT_FALSE(volfig::placeCoteDoubleCadre(f, 355, 0, 2));
    EXPECT_EQ(f.doubleCadre, (std::array<double, 4>{0.1, 0.1, 0.9, 0.9}));
}

}  // namespace

namespace {

// A screen record taken off its object and made again comes back as a new
// one, in the same storage, its lists emptied with their room kept.
TEST(DessinEcranVolfig, UnDessinReprisEstCommeNeuf) {
    volfig::TblocDessin bloc;
    auto& entree = bloc.dessinsObjets[9];
    entree = volfig::nouveauDessinEcran(bloc);
    volfig::TdessinEcran& d = *entree;
    d.classe = volfig::TclasseDessin::solideRond;
    d.dansPlanIsole = d.cache = d.texteMath = d.lettreVisible = true;
    d.x = d.y = d.xNom = d.yNom = d.largeur = d.hauteur = d.dessous = d.xLettre = d.yLettre = 7;
    d.texte = "AB";
    d.lettre = 'x';
    d.segment.nombreMorceaux = 3;
    d.graduations.assign(50, {1, 2});
    d.graduationsCachees.assign(50, 1);
    d.positions.resize(50);
    d.contourSommet.resize(50);
    d.face.resize(50);
    d.paralleles.resize(50);
    d.drapeauxMaillage = {1, 1, 1};
    d.valeurMaillage = 3;
    d.lignes = d.colonnes = 4;
    d.aretes.resize(50);
    d.aretesSupprimees.assign(50, 1);
    d.listesFaces.resize(50);
    const volfig::TdessinEcran* rendu = entree.get();
    volfig::rendsDessinEcran(bloc, entree);
    EXPECT_EQ(entree, nullptr);

    const auto repris = volfig::nouveauDessinEcran(bloc);
    ASSERT_EQ(repris.get(), rendu);
    const volfig::TdessinEcran neuf;
    EXPECT_EQ(repris->classe, neuf.classe);
    EXPECT_FALSE(repris->dansPlanIsole || repris->cache || repris->texteMath || repris->lettreVisible);
    EXPECT_EQ(repris->x + repris->y + repris->xNom + repris->yNom + repris->largeur + repris->hauteur +
                  repris->dessous + repris->xLettre + repris->yLettre,
              0);
    EXPECT_TRUE(repris->texte.empty());
    EXPECT_EQ(repris->lettre, neuf.lettre);
    EXPECT_EQ(repris->segment.nombreMorceaux, 0);
    EXPECT_EQ(repris->drapeauxMaillage, neuf.drapeauxMaillage);
    EXPECT_EQ(repris->valeurMaillage + repris->lignes + repris->colonnes, 0);
    EXPECT_TRUE(repris->graduations.empty() && repris->graduationsCachees.empty() && repris->positions.empty() &&
                repris->contourSommet.empty() && repris->face.empty() && repris->paralleles.empty() &&
                repris->aretes.empty() && repris->aretesSupprimees.empty() && repris->listesFaces.empty());
    EXPECT_GE(repris->positions.capacity(), 50u);
    // None left to reuse: the next one is made afresh.
    EXPECT_NE(volfig::nouveauDessinEcran(bloc), nullptr);
}

}  // namespace
