// Where the math windows put things: the expression window's sizes, the info
// tip kept inside the desktop, the alert box's buttons, message and place.
#include "flatfig/formule/FXdispositionMaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace flatfig {
namespace {

TEST(DispositionExpression, LargeurMinimaleEtCentrage) {
    // 40 pixels wide: the minimum 150, the formula at 55; 200 wide: 220 and 10.
    const TdispositionExpression etroite = dispositionExpression({-15, 5, 40}, 75, 25);
    EXPECT_EQ(etroite.largeurClient, 150);
    EXPECT_EQ(etroite.xFormule, 55);
    EXPECT_EQ(etroite.yFormule, 15);
    EXPECT_EQ(etroite.hauteurClient, 20 + 25 + 6);
    EXPECT_EQ(etroite.xBouton, 38);  // 75 - 37.5, halves to even
    EXPECT_EQ(etroite.yBouton, 51 - 3 - 25);
    const TdispositionExpression large = dispositionExpression({0, 15, 200}, 75, 25);
    EXPECT_EQ(large.largeurClient, 220);
    EXPECT_EQ(large.xFormule, 10);
}

TEST(PlaceInfo, DansLeBureau) {
    const TrectangleBureau bureau{0, 0, 1280, 1024};
    struct Cas {
        std::int32_t x, y;
        TrectangleBureau bureau;
        std::int32_t attenduX, attenduY;
    };
    const Cas cas[] = {
        {100, 100, bureau, 108, 116},        // right of and below the point
        {1270, 1010, bureau, 1270 - 104, 1010 - 44},  // near the bottom-right corner: left of and above
        {1270, 100, bureau, 1166, 116},
        {100, 1010, bureau, 108, 966},
        // Fits neither left nor right: centred across; still below.
        {60, 100, {0, 0, 150, 1024}, 25, 116},
        // A desktop too small in every direction: at (20, 20).
        {30, 20, {0, 0, 110, 50}, 20, 20},
    };
    for (const Cas& c : cas) {
        const TpositionFenetre p = placeInfo(c.x, c.y, 100, 40, c.bureau);
        EXPECT_EQ(p.x, c.attenduX) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.attenduY) << c.x << "," << c.y;
    }
    const TpositionFenetre client = tailleClientInfo({-12, 6, 50});
    EXPECT_EQ(client.x, 58);
    EXPECT_EQ(client.y, 26);
}

TEST(BoutonsAlerte, LectureDeLaListe) {
    struct Cas {
        const char* liste;
        std::vector<std::string> legendes;
        bool haut, bas, gauche, droite, trop;
    };
    const Cas cas[] = {
        {"Oui,Non", {"Oui", "Non"}, false, false, false, false, false},
        {"en haut,Oui,Non", {"en haut", "Oui", "Non"}, false, false, false, false, false},
        {"Oui,Non,en haut", {"Oui", "Non"}, true, false, false, false, false},
        {"Oui,en bas,Non,\xE0 gauche", {"Oui", "Non"}, false, true, true, false, false},
        {"Ok,\xE0 droite,en haut", {"Ok"}, true, false, false, true, false},
        {"", {""}, false, false, false, false, false},
        {"a,,b", {"a", "", "b"}, false, false, false, false, false},
        {"1,2,3,4,5", {"1", "2", "3", "4", "5"}, false, false, false, false, false},
        {"1,2,3,4,5,6", {}, false, false, false, false, true},
        {"1,2,3,4,5,", {}, false, false, false, false, true},
    };
    for (const Cas& c : cas) {
        const TboutonsAlerte b = lisBoutonsAlerte(c.liste);
        EXPECT_EQ(b.legendes, c.legendes) << c.liste;
        EXPECT_EQ(b.versHaut, c.haut) << c.liste;
        EXPECT_EQ(b.versBas, c.bas) << c.liste;
        EXPECT_EQ(b.versGauche, c.gauche) << c.liste;
        EXPECT_EQ(b.versDroite, c.droite) << c.liste;
        EXPECT_EQ(b.tropDeBoutons, c.trop) << c.liste;
    }
}

TEST(DispositionAlerte, BoutonsEtMessage) {
    const TboutonsAlerte longs = lisBoutonsAlerte("Enregistrer tout,Abandonner tout,Revenir au texte");
    // A short message above three long buttons: as wide as the buttons plus
    // 4, the message centred over them.
    const TdispositionAlerte a = dispositionAlerte(longs, {-15, 5, 40}, 0, 8, 8, 15);
    ASSERT_EQ(a.boutons.size(), 3u);
    const std::int32_t c = 4 + (18 * 8 + 4) + (17 * 8 + 4) + (18 * 8 + 4);
    EXPECT_EQ(a.largeurClient, c + 4);
    EXPECT_EQ(a.boutons[0].x, 4);
    EXPECT_EQ(a.boutons[1].x, 4 + 18 * 8 + 4);
    EXPECT_EQ(a.boutons[2].largeur, 18 * 8);
    EXPECT_EQ(a.boutons[0].y, 28);
    EXPECT_EQ(a.hauteurClient, 28 + 25);
    EXPECT_DOUBLE_EQ(a.colonneMessage, (c - 48) / 2 / 8.0);
    EXPECT_DOUBLE_EQ(a.ligneMessage, 1.0);
    // A long message: the buttons centred below it.
    const TboutonsAlerte ok = lisBoutonsAlerte("Ok");
    const TdispositionAlerte b = dispositionAlerte(ok, {0, 15, 400}, 0, 8, 8, 15);
    EXPECT_EQ(b.largeurClient, 408);
    EXPECT_EQ(b.boutons[0].x, (408 - (4 + 32 + 4)) / 2);
    EXPECT_DOUBLE_EQ(b.colonneMessage, 0.5);
    // A caption of 50 characters: at least 320 + 8 wide.
    EXPECT_GE(dispositionAlerte(ok, {0, 15, 10}, 50, 8, 8, 15).largeurClient, 328);
}

TEST(PlaceAlerte, VersLesBords) {
    TboutonsAlerte b;
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 768}).x, 412);
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 768}).y, 334);
    b.versHaut = true;
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 768}).y, 104);
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 200}).y, 40);
    b = {};
    b.versBas = true;
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 768}).y, 564);
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 200}).y, 80);
    b = {};
    b.versGauche = true;
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 768}).x, 105);
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 300, 768}).x, 20);
    b = {};
    b.versDroite = true;
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 1024, 768}).x, 719);
    EXPECT_EQ(placeAlerte(b, 200, 100, {0, 0, 300, 768}).x, 80);
}

}  // namespace
}  // namespace flatfig
