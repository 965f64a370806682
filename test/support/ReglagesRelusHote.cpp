/*
 * Checks that a figure's text survives a round trip after a setting was changed from outside the
 * text. Both checks make a figure from a text, change it through the callback they are given (a
 * copy width, or mouse messages), read the text, make other figures from it and expect them to
 * give the same text. The figures are numbers handed out by the library's table of exports, and
 * each is destroyed through that same table.
 */
#include "test/support/ReglagesRelusHote.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "test/support/RepondeurBoites.h"

namespace tests {

namespace {

// The figures of the host window as the loss tables make them: the boxes of
// a refusal answered; from a text (an empty figure for null) or from a file
// holding a text, removed once read.
class FiguresDeLHote {
public:
    FiguresDeLHote(const ExportsFigures& x, HWND hote) : x_(x), hote_(hote) {}
    std::int16_t cree(const char* texte) const {
        // The literal 5 is an int, so this picks the constructor that takes a number of boxes: up
        // to five are answered with OK. It must be armed before the call, whose modal box would
        // otherwise wait for a person, and it disarms on return.
        const RepondeurBoites r(IDOK, 5);
        return x_.cree(hote_, nullptr, texte);
    }
    std::int16_t creeDeFichier(const std::string& texte) const {
        // The library's own extension completes the name. The file has to outlive the call that
        // reads it, so it is removed only after the figure is made.
        const std::string fichier = fichierTemporaire((std::string("tirage") + x_.extension).c_str(), texte);
        const RepondeurBoites r(IDOK, 5);
        const std::int16_t n = x_.cree(hote_, fichier.c_str(), nullptr);
        std::remove(fichier.c_str());
        return n;
    }
    std::string texte(std::int16_t n) const { return texteDe(x_, n); }
    void remplace(std::int16_t n, const char* texte) const { x_.remplace(n, texte); }
    void detruit(std::int16_t n) const { x_.detruit(n); }

private:
    const ExportsFigures& x_;
    HWND hote_;
};

}  // namespace

void verifieLargeursCopieRelues(const ExportsFigures& x, HWND hote,
                                const std::function<void(std::int16_t, std::int16_t)>& copie, const char* figure) {
    const FiguresDeLHote figures(x, hote);
    // The literal is split after the second \xE9 because a hex escape takes every hex digit that
    // follows, and the f of the next syllable is one.
    const std::string phrase = "Unit\xE9 de r\xE9" "f\xE9rence : largeur de l'image \xE9gale \xE0 ";
    const struct {
        std::int16_t largeur;
        bool gardee;
    } cas[] = {{1, true},       {450, true}, {900, true},  {901, false},
               {32767, false}, {0, false},  {-1, false}, {-32768, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.largeur);
        const std::int16_t n = figures.cree(figure);
        ASSERT_NE(n, 0);
        // Read back from the figure rather than taken from the source text, so that a refused
        // width is compared with the library's own wording: 901 must leave this string as it was,
        // while 900 must put "900 mm" after the phrase.
        const std::string avant = figures.texte(n);
        copie(n, c.largeur);
        const std::string texte = figures.texte(n);
        if (c.gardee) {
            EXPECT_NE(texte.find(phrase + std::to_string(c.largeur) + " mm"), std::string::npos) << texte;
        } else {
            EXPECT_EQ(texte, avant);
        }
        // Done for refused widths too: the text left unchanged must still make a figure that gives
        // it back.
        const std::int16_t relue = figures.cree(texte.c_str());
        ASSERT_NE(relue, 0);
        EXPECT_EQ(figures.texte(relue), texte);
        figures.detruit(relue);
        figures.detruit(n);
    }
}

void verifieTiragesRelus(const ExportsFigures& x, HWND hote,
                         const std::function<void(std::int16_t, FXMessageFigure&)>& traite, const char* entete) {
    const FiguresDeLHote figures(x, hote);
    RECT client{};
    GetClientRect(hote, &client);
    // A press within a few pixels of a line grabs it, whether the drawing
    // is the client area or a pixel less.
    const int w = client.right - 1, h = client.bottom - 1;
    const auto l = [](double v) { return static_cast<int>(std::lround(v)); };
    // The sides are expected at a tenth and nine tenths of the drawing. With a client area 400
    // pixels wide, w is 399, gauche 40 and droite 359, so the presses land at 41 and 358, one
    // pixel inside the frame.
    const int gauche = l(0.1 * w), droite = l(0.9 * w), haut = l(0.1 * h), bas = l(0.9 * h);
    const struct {
        const char* quoi;
        bool cadre;
        POINT de, a;
    } cas[] = {
        {"band to the bottom", false, {w / 2, 40}, {w / 2, h}},
        {"band past the bottom", false, {w / 2, 40}, {w / 2, h + 300}},
        {"band to the top", false, {w / 2, 40}, {w / 2, 0}},
        {"band past the top", false, {w / 2, 40}, {w / 2, -300}},
        {"left side to the edge", true, {gauche + 1, h / 2}, {0, h / 2}},
        {"left side past the edge", true, {gauche + 1, h / 2}, {-300, h / 2}},
        {"left side to 2 pixels", true, {gauche + 1, h / 2}, {2, h / 2}},
        {"right side to the edge", true, {droite - 1, h / 2}, {w, h / 2}},
        {"right side to 2 pixels", true, {droite - 1, h / 2}, {w - 2, h / 2}},
        {"right side past the edge", true, {droite - 1, h / 2}, {w + 300, h / 2}},
        {"top side to the edge", true, {w / 2, haut + 1}, {w / 2, 0}},
        {"bottom side to the edge", true, {w / 2, bas - 1}, {w / 2, h}},
        {"bottom side past the edge", true, {w / 2, bas - 1}, {w / 2, h + 300}},
    };
    const auto envoie = [&](std::int16_t n, UINT message, WPARAM parametre, POINT p) {
        // The coordinates are narrowed to signed 16 bits, which keeps the sign: a drag to -300
        // arrives as -300.
        FXMessageFigure m{static_cast<std::uint32_t>(message), static_cast<std::uint32_t>(parametre),
                          static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
        traite(n, m);
    };
    const std::string figure =
        std::string(entete) + "\r\nt affichage du texte: bonjour\r\nHauteur de la zone des affichages: 40\r\n";
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        const std::int16_t n = figures.cree(figure.c_str());
        ASSERT_NE(n, 0);
        const std::string avant = figures.texte(n);
        // Sent before the press, so that the frame is there to be grabbed; the band rows go
        // without it.
        if (c.cadre) envoie(n, WM_COMMAND, 121, {0, 0});
        envoie(n, WM_LBUTTONDOWN, MK_LBUTTON, c.de);
        envoie(n, WM_MOUSEMOVE, MK_LBUTTON, c.a);
        envoie(n, WM_LBUTTONUP, 0, c.a);
        // Messages posted during the drag are handled before the text is read.
        pompeMessages();
        const std::string texte = figures.texte(n);
        // Without this check, a drag that grabbed nothing would pass, as an untouched text reads
        // back the same.
        EXPECT_NE(texte, avant) << "the drag changed nothing";
        // Starts as an empty figure, so whatever it holds after the replacement comes from the new
        // text.
        const std::int16_t remplacee = figures.cree(nullptr);
        ASSERT_NE(remplacee, 0);
        figures.remplace(remplacee, texte.c_str());
        // The two new figures are made while this table is initialised, so all three are alive
        // before the first is compared.
        const struct {
            const char* comment;
            std::int16_t figure;
        } relues[] = {{"replacing a living figure's text", remplacee},
                      {"a new figure from the text", figures.cree(texte.c_str())},
                      {"a new figure from a file", figures.creeDeFichier(texte)}};
        for (const auto& r : relues) {
            SCOPED_TRACE(r.comment);
            ASSERT_NE(r.figure, 0);
            EXPECT_EQ(figures.texte(r.figure), texte);
            figures.detruit(r.figure);
        }
        figures.detruit(n);
    }
}

}  // namespace tests
