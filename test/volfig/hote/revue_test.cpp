// The step-by-step review of a space figure as a host sees it: the
// picture copied by repeintFigureVXparNumero shows only the objects up to
// the step's object, with the band describing it at the bottom; "+", "-",
// the menu commands and Escape walk and leave it. The keyboard notice of
// the mobile's step is drawn at the top left, and Escape leaves an
// isolated plane.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHebergeeVX.h"

namespace {

using tests::ImageLue;

constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr COLORREF jauneBande = RGB(255, 255, 192);
constexpr COLORREF jaune = RGB(255, 255, 0);

bool presqueNoir(COLORREF c) { return GetRValue(c) < 8 && GetGValue(c) < 8 && GetBValue(c) < 8; }
bool bleute(COLORREF c) { return GetBValue(c) > 128 && GetBValue(c) > GetRValue(c) + 60 && GetBValue(c) > GetGValue(c) + 60; }
bool jaunatre(COLORREF c) { return GetRValue(c) > 128 && GetGValue(c) > 128 && GetBValue(c) + 60 < GetRValue(c); }

std::string pointLibre(const char* nom, double x, double y, double z) {
    char t[200];
    std::snprintf(t, sizeof t, "%s point libre dans l'espace\r\n   Objet libre %s, param\xE8tres: %g, %g, %g\r\n", nom, nom,
                  x, y, z);
    return t;
}

class RevueVX : public tests::FigureHebergeeVX {
protected:
    void SetUp() override {
        FigureHebergeeVX::SetUp();
        ASSERT_TRUE(caractere && repeint);
    }
    // The figure, its points' names hidden.
    std::int16_t figureSansNoms(const std::string& texte) {
        return figure(texte + "Noms des points non affich\xE9s\r\n");
    }
    void commande(std::int16_t n, WPARAM c) {
        FXMessageFigure m{WM_COMMAND, static_cast<std::uint32_t>(c), 0, 0, 0};
        EXPECT_EQ(traite(n, &m), 1);
    }
    // Whether the mark of the point at that pixel is painted.
    static bool marque(const ImageLue& image, POINT p) { return image.autresQue(blanc, p.x - 3, p.y - 3, p.x + 3, p.y + 3) > 0; }
    std::vector<bool> marques(std::int16_t n, const std::vector<POINT>& points) {
        ImageLue image(largeur, hauteur);
        repeint(n, image.dc());
        std::vector<bool> m;
        for (const POINT p : points) m.push_back(marque(image, p));
        return m;
    }

    decltype(&VXKeyPress) caractere = EXPORT_DE(dll, VXKeyPress);
    decltype(&repeintFigureVXparNumero) repeint = EXPORT_DE(dll, repeintFigureVXparNumero);
};

// A then B (access forbidden, so no step of its own) then C: step 1 shows A
// alone, step 2 (C's) every point; "+" at the last step and "-" at the first
// change nothing; Escape shows the whole figure again.
TEST_F(RevueVX, EtapesMontrentLesPremiersObjets) {
    const std::int16_t n = figureSansNoms(pointLibre("A", 0, -3, 0) + pointLibre("B", 0, 0, 0) + pointLibre("C", 0, 3, 0) +
                                  "Objets d'acc\xE8s interdit: B\r\n");
    ASSERT_NE(n, 0);
    const std::vector<POINT> points{pixel(0, -3, 0), pixel(0, 0, 0), pixel(0, 3, 0)};
    const std::vector<bool> tous{true, true, true}, premier{true, false, false};
    ASSERT_EQ(marques(n, points), tous);
    // The band's inside, away from its text and from the frame.
    const int xBande = largeur - 6, yBande = hauteur - 4;
    const auto bande = [&](const ImageLue& image) { return image.pixel(xBande, yBande); };

    commande(n, 94);
    EXPECT_EQ(marques(n, points), premier);
    {
        ImageLue image(largeur, hauteur);
        repeint(n, image.dc());
        EXPECT_EQ(bande(image), jauneBande);
        // The band: light yellow from its top line (black) down to the
        // bottom, with the step's description written in blue.
        int sommet = yBande;
        while (sommet > hauteur / 2 && image.pixel(xBande, sommet - 1) == jauneBande) --sommet;
        EXPECT_TRUE(presqueNoir(image.pixel(xBande, sommet - 1))) << "the band's top line";
        EXPECT_LT(hauteur - sommet, 60);
        int bleus = 0;
        for (int y = sommet; y < hauteur - 2; ++y)
            for (int x = 2; x < largeur / 2; ++x) bleus += bleute(image.pixel(x, y));
        EXPECT_GT(bleus, 20) << "the description in blue";
        EXPECT_EQ(image.autresQue(jauneBande, largeur - 60, sommet, largeur - 6, hauteur - 4), 0) << "text at the left only";
    }
    caractere(n, '+');
    EXPECT_EQ(marques(n, points), tous);
    caractere(n, '+');
    EXPECT_EQ(marques(n, points), tous) << "no step past the last";
    caractere(n, '-');
    EXPECT_EQ(marques(n, points), premier);
    caractere(n, '-');
    EXPECT_EQ(marques(n, points), premier) << "no step before the first";
    commande(n, 303);
    EXPECT_EQ(marques(n, points), tous);
    commande(n, 304);
    EXPECT_EQ(marques(n, points), premier);

    EXPECT_EQ(touche(n, VK_ESCAPE), 1);
    EXPECT_EQ(marques(n, points), tous);
    ImageLue image(largeur, hauteur);
    repeint(n, image.dc());
    EXPECT_EQ(bande(image), blanc) << "no band once the review is left";
    // The menu command turns it on and off alike; out of the review "+"
    // and the step commands change nothing.
    commande(n, 94);
    EXPECT_EQ(marques(n, points), premier);
    commande(n, 94);
    EXPECT_EQ(marques(n, points), tous);
    commande(n, 303);
    EXPECT_EQ(marques(n, points), tous);
    // The figure text's "Historique", as a host line, has the figure's
    // window run command 94.
    EXPORT_DE(dll, VXExecuteLigneFigEtRedessine)(n, "Historique");
    tests::pompeMessages();
    EXPECT_EQ(marques(n, points), premier);
}

// Without any step (every user object forbidden) the review does not start:
// the box says so and the picture stays whole.
TEST_F(RevueVX, SansEtapeLaBoiteLeDit) {
    const std::int16_t n = figureSansNoms(pointLibre("A", 0, -3, 0) + "Objets d'acc\xE8s interdit: A\r\n");
    ASSERT_NE(n, 0);
    tests::RepondeurBoites boite(IDOK);
    commande(n, 94);
    EXPECT_TRUE(boite.aRepondu());
    EXPECT_EQ(boite.titre(), "Erreur");
    EXPECT_NE(boite.texteStatique().find("Aucun objet disponible"), std::string::npos) << boite.texteStatique();
    EXPECT_EQ(marques(n, {pixel(0, -3, 0)}), std::vector<bool>{true});
    ImageLue image(largeur, hauteur);
    repeint(n, image.dc());
    EXPECT_EQ(image.pixel(largeur - 6, hauteur - 4), blanc);
}

// The mobile's step, shown at the first "+" in a box at the top left
// (yellow on black) as wide as its text: "0.5", then "1" after a second
// "+"; another message takes the box away, and the next "+" shows the
// step again unchanged.
TEST_F(RevueVX, NoticeDuPasDuMobile) {
    const std::int16_t n = figureSansNoms("r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n"
                                  "Pas de pilotage au clavier de r: 0.5 (modifiable)\r\n"
                                  "Objet libre actif au clavier: r\r\n");
    ASSERT_NE(n, 0);
    // The box's width along a row above its text, and whether it holds
    // yellow writing.
    struct Boite {
        int largeur = 0;
        bool ecrite = false;
    };
    const auto boite = [&] {
        ImageLue image(largeur, hauteur);
        repeint(n, image.dc());
        Boite b;
        while (b.largeur + 2 < largeur && presqueNoir(image.pixel(b.largeur + 2, 2))) ++b.largeur;
        for (int y = 2; y < 40 && !b.ecrite; ++y)
            for (int x = 2; x < 60; ++x) b.ecrite = b.ecrite || jaunatre(image.pixel(x, y)) || image.pixel(x, y) == jaune;
        return b;
    };
    EXPECT_EQ(boite().largeur, 0);
    caractere(n, '+');
    const Boite trois = boite();
    EXPECT_GT(trois.largeur, 10);
    EXPECT_TRUE(trois.ecrite);
    caractere(n, '+');
    const Boite un = boite();
    EXPECT_GT(un.largeur, 5);
    EXPECT_LT(un.largeur, trois.largeur) << "\"1\" is two characters shorter than \"0.5\"";
    EXPECT_TRUE(un.ecrite);
    FXMessageFigure m{WM_MOUSEMOVE, 0, 300, 200, 0};
    EXPECT_EQ(traite(n, &m), 1);
    EXPECT_EQ(boite().largeur, 0) << "another message takes the notice away";
    caractere(n, '+');
    EXPECT_EQ(boite().largeur, un.largeur) << "shown again unchanged";
}

// With a plane isolated, the objects out of it are not drawn; Escape (or
// command 199) leaves the isolated plane and draws them. In the review,
// Escape first leaves the review.
TEST_F(RevueVX, EchapQuitteLePlanIsole) {
    for (const bool parCommande : {false, true}) {
        SCOPED_TRACE(parCommande);
        const std::int16_t n = figureSansNoms(pointLibre("A", 0, -3, 0) + pointLibre("B", 0, 3, 0) + pointLibre("C", 0, 0, 3) +
                                      pointLibre("D", 2, 0, -3) + "Plan ABC isol\xE9\r\n");
        ASSERT_NE(n, 0);
        const std::vector<POINT> points{pixel(0, -3, 0), pixel(0, 0, -3)};
        ASSERT_EQ(marques(n, points), (std::vector<bool>{true, false}));
        commande(n, 94);
        EXPECT_EQ(touche(n, VK_ESCAPE), 1);
        EXPECT_EQ(marques(n, points), (std::vector<bool>{true, false})) << "the review left, the plane kept";
        if (parCommande) commande(n, 199);
        else EXPECT_EQ(touche(n, VK_ESCAPE), 1);
        EXPECT_EQ(marques(n, points), (std::vector<bool>{true, true}));
    }
}

}  // namespace
