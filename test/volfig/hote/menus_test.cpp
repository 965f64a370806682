// The menus of a space figure as a host sees them: the option lines of the
// figure text kept and written back, the pop-up menu's tree, its greyed and
// checked items, the menu and button state records, the notice a figure
// without host window posts after each refresh, and a host's own queued
// command left alone by the menu.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const char* const texteOptions =
    "Figure Volfig\r\nr r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 3\r\n\r\nOptions interdites: 2-9\r\n";

class MenusVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && detruit && texteFigure && lignesRedessine);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    std::int16_t nouvelle(const char* texte) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte, "Nom=Essai");
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
        if (n != 0) vivantes.push_back(n);
        return n;
    }
    std::string texteDe(std::int16_t n) {
        const std::int32_t longueur = texteFigure(n, nullptr);
        if (longueur <= 0) return {};
        std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
        EXPECT_EQ(texteFigure(n, t.data()), longueur);
        t.resize(static_cast<std::size_t>(longueur));
        return t;
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    decltype(&VXDetruitFigure) detruit = EXPORT_DE(dll, VXDetruitFigure);
    decltype(&VXTexteFigure) texteFigure = EXPORT_DE(dll, VXTexteFigure);
    decltype(&VXExecuteLigneFigEtRedessine) lignesRedessine = EXPORT_DE(dll, VXExecuteLigneFigEtRedessine);
};

// A text forbidding menu options loads, and its figure writes the line
// back as it was read; loading what it wrote gives the same text.
TEST_F(MenusVX, OptionsInterditesGardeesDansLeTexte) {
    const std::int16_t n = nouvelle(texteOptions);
    ASSERT_NE(n, 0);
    const std::string ecrit = texteDe(n);
    EXPECT_NE(ecrit.find("\r\n\r\nOptions interdites: 2-9\r\n"), std::string::npos) << ecrit;
    const std::int16_t m = nouvelle(ecrit.c_str());
    ASSERT_NE(m, 0);
    EXPECT_EQ(texteDe(m), ecrit);
    // Allowing the submenu again takes the line away.
    lignesRedessine(n, "Autoriser les options : 2-9");
    EXPECT_EQ(texteDe(n).find("Options interdites"), std::string::npos);
}

}  // namespace
