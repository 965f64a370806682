#include "test/support/CreationsHote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "commun/Messages.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"

namespace tests {

namespace {

// The figure text as a host reads it: length first, then the text.
std::string texteDe(const ExportsCreation& x, std::int16_t n) {
    const std::int32_t longueur = x.texte(n, nullptr);
    if (longueur <= 0) return {};
    std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
    EXPECT_EQ(x.texte(n, t.data()), longueur);
    t.resize(static_cast<std::size_t>(longueur));
    return t;
}

SIZE tailleClient(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return {r.right, r.bottom};
}

// How many pixels of the rectangle (inclusive) differ between two pictures.
int pixelsDifferents(const ImageLue& a, const ImageLue& b, int largeur, int hauteur) {
    int n = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace

void verifieCreationsDansFenetres(const ExportsCreation& x, const char* entete) {
    const struct {
        int largeur, hauteur, bandeau, xAffichage;
    } cas[] = {
        {1, 1, 200, 400},      {10, 10, 200, 400},    {300, 150, 200, 400},
        {1000, 700, 200, 400}, {1000, 700, 442, 800},
    };
    constexpr int yAffichage = 180;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + " x " + std::to_string(c.hauteur) + ", band " +
                     std::to_string(c.bandeau) + ", display at x = " + std::to_string(c.xAffichage));
        const std::string bandeau = "Hauteur de la zone des affichages: " + std::to_string(c.bandeau);
        const std::string place =
            "Position de l'affichage t: (" + std::to_string(c.xAffichage) + "," + std::to_string(yAffichage) + ")";
        const std::string figure = std::string(entete) + "\r\nt affichage du texte: bonjour\r\n" + bandeau + "\r\n" +
                                   place + "\r\n";
        const std::string fichier = fichierTemporaire((std::string("creation") + x.extension).c_str(), figure);
        const FenetreExacte fenetre(c.largeur, c.hauteur);
        RepondeurBoites boites(IDOK, 3);
        const struct {
            const char* comment;
            bool externe;
            std::int32_t figure;
        } creees[] = {
            {"over a host window, from the text", false, x.cree(fenetre.hwnd(), nullptr, figure.c_str())},
            {"over a host window, from a file", false, x.cree(fenetre.hwnd(), fichier.c_str(), nullptr)},
            {"in the caller's own window, from a file", true, x.creeExterne(fenetre.hwnd(), fichier.c_str())},
        };
        std::string premier;
        for (const auto& f : creees) {
            SCOPED_TRACE(f.comment);
            ASSERT_NE(f.figure, 0);
            const auto n = static_cast<std::int16_t>(f.figure);
            const std::string texte = texteDe(x, n);
            EXPECT_NE(texte.find(bandeau), std::string::npos) << texte;
            EXPECT_NE(texte.find(place), std::string::npos) << texte;
            if (premier.empty()) premier = texte;
            EXPECT_EQ(texte, premier);
            if (c.largeur >= 300 && c.hauteur < c.bandeau) {
                // A window lower than the band, wide enough for some of the
                // display's text: that text within the window, its frame
                // left out (the figure holds nothing else there).
                const ImageLue image(c.largeur, c.hauteur);
                x.peint(n, image.dc());
                EXPECT_GT(image.autresQue(RGB(255, 255, 255), 2, 2, c.largeur - 4, c.hauteur - 4), 0)
                    << "the display is not inside the window";
            }
            if (f.externe)
                x.detruitExterne(f.figure);
            else
                x.detruit(n);
        }
        EXPECT_EQ(boites.nombreReponses(), 0) << boites.texteStatique();
        pompeMessages();
        std::remove(fichier.c_str());
    }
}

void verifieAutreFigurePendantCreation(const ExportsCreation& x, const char* entete) {
    const std::string avant = std::string(entete) + "\r\nt affichage du texte: avant\r\n";
    const std::string apres =
        std::string(entete) + "\r\nt affichage du texte: apres\r\nHauteur de la zone des affichages: 60\r\n";
    const std::string fautive = std::string(entete) + "\r\nce n'est pas une phrase\r\n";

    FenetreHote hoteAutre(320, 220);
    const std::int16_t autre = x.cree(hoteAutre.hwnd(), nullptr, avant.c_str());
    ASSERT_NE(autre, 0);
    {
        // Painted once: a back buffer that only a new paint makes new.
        const SIZE t = tailleClient(hoteAutre.hwnd());
        const ImageLue image(t.cx, t.cy);
        x.peint(autre, image.dc());
    }
    // Larger, the library not told: the next fit of the figure follows.
    // The figure's own follow of its host would fit it too, on a timer: its
    // picture is read at once after the change, before any timer runs.
    SetWindowPos(hoteAutre.hwnd(), nullptr, 0, 0, 440, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    hoteAutre.recus.clear();
    const SIZE t = tailleClient(hoteAutre.hwnd());
    const ImageLue image(t.cx, t.cy);

    FenetreHote hoteCree;
    bool remplacee = false;
    std::int16_t creee = 0;
    {
        RepondeurBoites boites(IDOK, 5);
        boites.avantReponse([&](HWND) {
            if (remplacee || boites.texteStatique().find("non appliqu") == std::string::npos) return;
            remplacee = true;
            x.remplace(autre, apres.c_str());
            x.peint(autre, image.dc());
        });
        creee = x.cree(hoteCree.hwnd(), nullptr, fautive.c_str());
    }
    ASSERT_TRUE(remplacee) << "no box said the text was not applied";
    EXPECT_GE(hoteAutre.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u) << "the host was not told";

    FenetreHote hoteTemoin(440, 300);
    const std::int16_t temoin = x.cree(hoteTemoin.hwnd(), nullptr, apres.c_str());
    ASSERT_NE(temoin, 0);
    ASSERT_EQ(t.cx, tailleClient(hoteTemoin.hwnd()).cx);
    ASSERT_EQ(t.cy, tailleClient(hoteTemoin.hwnd()).cy);
    const ImageLue attendue(t.cx, t.cy);
    x.peint(temoin, attendue.dc());
    // The hosted drawing is a pixel less each way than the client.
    EXPECT_EQ(pixelsDifferents(image, attendue, t.cx - 1, t.cy - 1), 0)
        << "the figure changed meanwhile is not fitted and painted anew";

    x.detruit(temoin);
    if (creee != 0) x.detruit(creee);
    x.detruit(autre);
    pompeMessages();
}

}  // namespace tests
