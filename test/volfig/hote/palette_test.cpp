// The space styles palette and reminders chooser as a host sees them: menu
// commands 88 and 77, 110 open them over the host window; a click in the
// palette and then on an object repaints that object in the chosen colour;
// the chooser lists the objects that answer the command and applies it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHebergeeVX.h"

namespace {

using tests::ImageLue;

constexpr std::uint32_t commandeStyles = 88, commandePilote = 77, commandeMontrer = 110;
constexpr int idOk = 1, idListe = 4;
constexpr COLORREF marine = RGB(0, 0, 128), blanc = RGB(255, 255, 255), rouge = RGB(255, 0, 0);

class PaletteVX : public tests::FigureHebergeeVX {
protected:
    void commande(std::int16_t n, std::uint32_t c) {
        FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
        EXPECT_EQ(traite(n, &m), 1);
        tests::pompeMessages();
    }
    void presse(std::int16_t n, POINT p) {
        FXMessageFigure m{WM_LBUTTONDOWN, 0, static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
        EXPECT_EQ(traite(n, &m), 1);
        FXMessageFigure l{WM_LBUTTONUP, 0, static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
        traite(n, &l);
        tests::pompeMessages();
    }
    std::string texte(std::int16_t n) {
        std::string t(70000, '\0');
        t.resize(static_cast<std::size_t>(EXPORT_DE(dll, VXTexteFigure)(n, t.data())));
        return t;
    }
    // The red pixels of the figure's picture in the band around screen row y.
    int rougesAutourDe(std::int16_t n, int y) {
        ImageLue image(largeur, hauteur);
        EXPORT_DE(dll, repeintFigureVXparNumero)(n, image.dc());
        int compte = 0;
        for (int yy = y - 4; yy <= y + 4; ++yy)
            for (int x = 0; x < largeur; ++x) compte += image.pixel(x, yy) == rouge;
        return compte;
    }
    HWND palette() { return tests::fenetreDeClasse(hote.hwnd(), "VXStyles"); }
    HWND choix() { return tests::fenetreDeClasse(hote.hwnd(), "VXChoixRappels"); }
    void clicPalette(int x, int y) {
        SendMessageA(palette(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        tests::pompeMessages();
    }
    void ok(HWND fenetre) {
        SendMessageA(fenetre, WM_COMMAND, MAKEWPARAM(idOk, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(fenetre, idOk)));
        tests::pompeMessages();
    }
};

std::string pointLibre(const std::string& nom, int x, int y, int z) {
    return nom + " point libre dans l'espace\r\n   Objet libre " + nom + ", param\xE8tres: " + std::to_string(x) +
           ", " + std::to_string(y) + ", " + std::to_string(z) + "\r\n";
}

// The palette opens with the solid 2-pixel line current: its cell and the
// preview box show a navy line on white.
TEST_F(PaletteVX, SOuvreSurLaLigneDeDeuxPixels) {
    const std::int16_t n = figure(pointLibre("A", 0, 0, 0));
    ASSERT_NE(n, 0);
    commande(n, commandeStyles);
    const HWND p = palette();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(IsWindowVisible(p));
    RECT client{};
    GetClientRect(p, &client);
    EXPECT_EQ(client.right, 128 - (GetSystemMetrics(SM_CXDLGFRAME) * 2)) << "128 wide with its frame";
    ImageLue image(128, 461);
    SendMessageA(p, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.dc()), PRF_CLIENT);
    // Cell 43 (1, 182)-(31, 200) and the preview box (34, 398)-(94, 423).
    EXPECT_EQ(image.pixel(16, 191), marine);
    EXPECT_EQ(image.pixel(16, 185), blanc);
    EXPECT_EQ(image.pixel(64, 410), marine);
    EXPECT_EQ(image.pixel(64, 402), blanc);
    // Another cell chosen (46, the dotted 4-row line) shows in the preview.
    clicPalette(100, 190);
    SendMessageA(p, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.dc()), PRF_CLIENT);
    EXPECT_EQ(image.pixel(38, 409), marine);
    EXPECT_EQ(image.pixel(42, 409), blanc) << "dots 4 pixels apart";
    // The menu command again leaves the one palette.
    commande(n, commandeStyles);
    EXPECT_EQ(palette(), p);
    // "dessiné" with no hidden object: the user is told, no chooser opens.
    {
        tests::RepondeurBoites boites(IDOK, 2);
        clicPalette(100, 360);
        EXPECT_EQ(boites.nombreReponses(), 1);
    }
    EXPECT_EQ(choix(), nullptr);
    // "X": the host told once (no second notice), the palette gone. What the
    // earlier clicks posted to the host is taken out first.
    tests::pompeMessages();
    hote.recus.clear();
    SendMessageA(p, WM_COMMAND, MAKEWPARAM(3, BN_CLICKED), 0);
    tests::pompeMessages();
    EXPECT_EQ(palette(), nullptr);
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1025), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1088), 0u);
}

// Red chosen in the palette, a click on a segment paints it red.
TEST_F(PaletteVX, ClicSurUnObjetAvecUneCouleur) {
    const std::int16_t n = figure(pointLibre("A", 0, -4, 3) + pointLibre("B", 0, 4, 3) + "s segment [AB]\r\n");
    ASSERT_NE(n, 0);
    const POINT sur = pixel(0, 2, 3);
    EXPECT_EQ(rougesAutourDe(n, sur.y), 0);
    commande(n, commandeStyles);
    ASSERT_NE(palette(), nullptr);
    // Red: cell 6, column 0 of row 1, (2, 20)-(22, 38).
    clicPalette(12, 29);
    tests::RepondeurBoites boites(IDYES, 2);
    hote.recus.clear();
    presse(n, sur);
    EXPECT_EQ(boites.nombreReponses(), 0) << "a standard colour is replaced without asking";
    EXPECT_GT(rougesAutourDe(n, sur.y), pixel(0, 4, 3).x - pixel(0, -4, 3).x - 20);
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1025), 1u) << "the host is told";
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1088), 0u) << "with no second notice";
}

// Red chosen in the palette, a click on a cone's generator paints the cone
// red: its base circle, seen edge-on at the rotations (0, 0, 0), turns red
// all along.
TEST_F(PaletteVX, ClicSurUnConeAvecUneCouleur) {
    const std::int16_t n = figure(pointLibre("S", 0, 0, 3) + pointLibre("C", 0, 0, -1) +
                                  "Noms des points non affich\xE9s\r\n"
                                  "co c\xF4ne de sommet S et de base de centre C et de rayon 2 "
                                  "(unit\xE9 de longueur Uxyz)\r\n");
    ASSERT_NE(n, 0);
    const int base = pixel(0, 0, -1).y;
    EXPECT_EQ(rougesAutourDe(n, base), 0);
    commande(n, commandeStyles);
    ASSERT_NE(palette(), nullptr);
    clicPalette(12, 29);
    presse(n, pixel(0, 1, 1));  // halfway down a generator, from (0, 3) to (2, -1)
    EXPECT_GT(rougesAutourDe(n, base), pixel(0, 2, -1).x - pixel(0, -2, -1).x - 20);
    EXPECT_NE(texte(n).find("Dessin de co: rouge"), std::string::npos);
}

// "R" opens the chooser beside the palette, without its help button; Ok
// applies the palette's colour to the chosen objects, and the palette, told
// so, closes the chooser and stays.
TEST_F(PaletteVX, RappelAppliqueLaCouleurAuxObjetsChoisis) {
    const std::int16_t n = figure(pointLibre("A", 0, -4, 3) + pointLibre("B", 0, 4, 3) + "s segment [AB]\r\n");
    ASSERT_NE(n, 0);
    const int y = pixel(0, 2, 3).y;
    commande(n, commandeStyles);
    ASSERT_NE(palette(), nullptr);
    clicPalette(12, 29);
    SendMessageA(palette(), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0);
    tests::pompeMessages();
    const HWND c = choix();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(c, 3))) << "no help beside the palette";
    RECT r{};
    GetWindowRect(c, &r);
    POINT coin{r.left, r.top};
    ScreenToClient(GetParent(c), &coin);
    EXPECT_EQ(coin.x, 129) << "right of the palette";
    const HWND liste = GetDlgItem(c, idListe);
    const int lignes = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
    ASSERT_GE(lignes, 3);
    SendMessageA(liste, LB_SETSEL, TRUE, -1);
    EXPECT_EQ(rougesAutourDe(n, y), 0);
    ok(c);
    EXPECT_EQ(choix(), nullptr);
    EXPECT_NE(palette(), nullptr);
    EXPECT_GT(rougesAutourDe(n, y), pixel(0, 4, 3).x - pixel(0, -4, 3).x - 20);
    // A double click applies and leaves the chooser open for more picks.
    SendMessageA(palette(), WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), 0);
    tests::pompeMessages();
    const HWND encore = choix();
    ASSERT_NE(encore, nullptr);
    SendMessageA(encore, WM_COMMAND, MAKEWPARAM(idListe, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(GetDlgItem(encore, idListe)));
    tests::pompeMessages();
    EXPECT_EQ(choix(), encore);
    // The figure destroyed with the palette and its chooser open: both go.
    EXPORT_DE(dll, VXDetruitFigure)(n);
    figures.clear();
    tests::pompeMessages();
    EXPECT_EQ(palette(), nullptr);
    EXPECT_EQ(choix(), nullptr);
}

// Command 77 lists "aucun" first, then the free objects the keyboard can
// drive (not the midpoint), with the driven one chosen; "aucun" and Ok
// leave no object driven.
TEST_F(PaletteVX, ChoixDuPiloteEtAucun) {
    const std::int16_t n = figure(pointLibre("A", 0, -4, 3) + pointLibre("B", 0, 4, 3) +
                                  "M milieu du segment [AB]\r\nr r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n"
                                  "Objet libre actif au clavier: r\r\n");
    ASSERT_NE(n, 0);
    ASSERT_NE(texte(n).find("Objet libre actif au clavier: r"), std::string::npos);
    commande(n, commandePilote);
    const HWND c = choix();
    ASSERT_NE(c, nullptr);
    const HWND liste = GetDlgItem(c, idListe);
    const std::vector<std::string> lignes = tests::lignesListe(liste);
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], "aucun");
    for (const std::string& l : lignes) EXPECT_EQ(l.find('M'), std::string::npos) << l;
    EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 3) << "the driven object's line";
    SendMessageA(liste, LB_SETCURSEL, 0, 0);
    ok(c);
    EXPECT_EQ(texte(n).find("Objet libre actif au clavier"), std::string::npos);
    EXPECT_EQ(choix(), nullptr) << "closed through the mother window";
}

// A full figure (250 objects, 237 of them free reals): the chooser of
// command 110 holds a line for every object, that of command 77 "aucun" and
// a line for every real.
TEST_F(PaletteVX, FigurePleineListeeEntiere) {
    std::string t;
    for (int i = 1; i <= 237; ++i) t += "r" + std::to_string(i) + " r\xE9" "el libre\r\n";
    const std::int16_t n = figure(t);
    ASSERT_NE(n, 0);
    ASSERT_NE(texte(n).find("r237 r\xE9" "el libre"), std::string::npos);
    commande(n, commandeMontrer);
    HWND c = choix();
    ASSERT_NE(c, nullptr);
    std::vector<std::string> lignes = tests::lignesListe(GetDlgItem(c, idListe));
    ASSERT_EQ(lignes.size(), 250u);
    EXPECT_NE(lignes.back().find("r237"), std::string::npos) << lignes.back();
    SendMessageA(c, WM_KEYDOWN, VK_ESCAPE, 0);
    tests::pompeMessages();
    ASSERT_EQ(choix(), nullptr);
    commande(n, commandePilote);
    c = choix();
    ASSERT_NE(c, nullptr);
    lignes = tests::lignesListe(GetDlgItem(c, idListe));
    ASSERT_EQ(lignes.size(), 238u);
    EXPECT_EQ(lignes[0], "aucun");
    EXPECT_NE(lignes.back().find("r237"), std::string::npos) << lignes.back();
}

// Command 106 puts the chosen objects' descriptions on the clipboard as a picture.
class CopieRappelsVX : public PaletteVX {};

TEST_F(CopieRappelsVX, DescriptionsEnImage) {
    const std::int16_t n = figure(pointLibre("A", 0, -4, 3) + pointLibre("B", 0, 4, 3));
    ASSERT_NE(n, 0);
    ASSERT_TRUE(OpenClipboard(hote.hwnd()));
    EmptyClipboard();
    CloseClipboard();
    commande(n, 106);
    const HWND c = choix();
    ASSERT_NE(c, nullptr);
    SendMessageA(GetDlgItem(c, idListe), LB_SETSEL, TRUE, -1);
    ok(c);
    EXPECT_EQ(choix(), nullptr);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT) || IsClipboardFormatAvailable(CF_ENHMETAFILE));
}

}  // namespace
