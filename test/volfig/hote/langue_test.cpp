// The language of both libraries changed through the space library, as a
// host does: the plane library's shared record takes the code as its current
// and saved language, and speaks it; 0 changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"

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
    const flatfig::TtableDesVariablesPartagees* partage = flatfig::depuisHote(table());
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
