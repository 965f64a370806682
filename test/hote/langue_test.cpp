// Phrases and languages as a host reaches them through flatfig.dll.
#include <gtest/gtest.h>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "test/support/HoteDll.h"

namespace {

TEST(LangueHote, PhrasesEtChangementsDeLangue) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto partage = flatfig::depuisHote(EXPORT_DE(flatfig, FXTableDesVariablesPartagees)());
    auto phrase = EXPORT_DE(flatfig, FXphraseSansEtCommercial);
    auto change = EXPORT_DE(flatfig, FXVXChangeLangue);
    auto provisoire = EXPORT_DE(flatfig, installeLangueProvisoire);
    auto retour = EXPORT_DE(flatfig, desinstalleLangueProvisoire);
    ASSERT_TRUE(partage && phrase && change && provisoire && retour);

    flatfig::Chaine255 texte;
    phrase(1, flatfig::versHote(&texte));
    EXPECT_EQ(texte.texte(), "A abscisse enti\xE8re");
    phrase(600, nullptr);  // ignored, no crash

    change("en");
    EXPECT_EQ(partage->langue, 2);
    EXPECT_EQ(partage->langueSauvegardee, 2);
    phrase(2232, flatfig::versHote(&texte));
    EXPECT_EQ(texte.texte(), "Figure Flatfig") << "header names are the same in every catalogue";
    phrase(65535, flatfig::versHote(&texte));
    EXPECT_EQ(texte.texte(), "phrase number not in the list");

    provisoire(3);
    EXPECT_EQ(partage->langue, 3);
    phrase(0, flatfig::versHote(&texte));
    EXPECT_EQ(texte.texte(), "Satznummer nicht in der Liste");
    retour();
    EXPECT_EQ(partage->langue, 2);

    change("FRA");  // not a language code: nothing changes
    change(nullptr);
    EXPECT_EQ(partage->langue, 2);
    change("FR");
    EXPECT_EQ(partage->langue, 1);
}

}  // namespace
