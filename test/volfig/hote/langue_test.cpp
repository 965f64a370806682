// The language of both libraries changed through the space library, as a
// host does: the plane library's shared record takes the code as its current
// and saved language, and speaks it; 0 changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

TEST(LangueVolfig, VXappliqueLangueChangeLesDeuxBibliotheques) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    const HMODULE plan = GetModuleHandleA("flatfig.dll");
    ASSERT_NE(plan, nullptr);
    auto table = reinterpret_cast<decltype(&FXTableDesVariablesPartagees)>(
        reinterpret_cast<void*>(GetProcAddress(plan, "FXTableDesVariablesPartagees")));
    auto phrase = reinterpret_cast<decltype(&FXphraseDeNumeroEx)>(
        reinterpret_cast<void*>(GetProcAddress(plan, "FXphraseDeNumeroEx")));
    ASSERT_NE(table, nullptr);
    ASSERT_NE(phrase, nullptr);
    const commun::TtableDesVariablesPartagees* partage = commun::depuisHote(table());
    ASSERT_NE(partage, nullptr);
    auto applique = EXPORT_DE(volfig, VXappliqueLangue);
    ASSERT_NE(applique, nullptr);
    const auto texte600 = [&] {
        char tampon[257] = {};
        phrase(600, tampon);
        return std::string(tampon);
    };

    applique(1);
    EXPECT_EQ(texte600(), "Phrase incorrecte.");
    applique(2);
    EXPECT_EQ(partage->langue, 2);
    EXPECT_EQ(partage->langueSauvegardee, 2);
    const std::string anglais = texte600();
    EXPECT_NE(anglais, "Phrase incorrecte.");
    applique(0);
    EXPECT_EQ(partage->langue, 2);
    EXPECT_EQ(texte600(), anglais);
    applique(1);
    EXPECT_EQ(partage->langue, 1);
}

}  // namespace

namespace {

// The space mother window is made at the space library's first own call, not
// when it is loaded: a language chosen through the plane library before that
// call (the plane library then applies it alone) is the space engine's too,
// its sentences read in that language from the first space figure on.
TEST(LangueVolfig, LangueChoisieParLePlanAvantLePremierAppelEspace) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    tests::FenetreHote hote;
    // Only the plane library's exports, handed on: no space call yet.
    const std::int16_t plane =
        EXPORT_DE(volfig, FXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, "Figure Flatfig\r\nk = 2\r\n", "");
    ASSERT_NE(plane, 0);
    EXPORT_DE(volfig, FXExecuteLigneFigEtRedessine)(plane, "English");

    const std::int16_t n = EXPORT_DE(volfig, VXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, "", "");
    ASSERT_NE(n, 0);
    {
        tests::RepondeurBoites r(IDOK, 3);
        EXPORT_DE(volfig, VXExecuteLigneFig)(n, "A free point in space");
        EXPECT_FALSE(r.aRepondu()) << r.titre() << ": " << r.texteStatique();
    }
    EXPECT_EQ(EXPORT_DE(volfig, VXObjetValide)(n, "A"), 1);
    std::string texte(70000, '\0');
    EXPORT_DE(volfig, VXTexteFigure)(n, texte.data());
    EXPECT_EQ(texte.rfind("Volfig figure (English)", 0), 0u) << texte.substr(0, 40);

    EXPORT_DE(volfig, VXappliqueLangue)(1);
    EXPORT_DE(volfig, VXDetruitFigure)(n);
    EXPORT_DE(volfig, FXDetruitFigure)(plane);
}

}  // namespace
