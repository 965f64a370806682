// Phrases and languages as a host reaches them through flatfig.dll.
#include <gtest/gtest.h>

#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "test/support/HoteDll.h"

namespace {

class LangueHote : public testing::Test {
protected:
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can call these
    // pointers without checking them again.
    void SetUp() override {
        ASSERT_TRUE(flatfig.chargee());
        partage = commun::depuisHote(EXPORT_DE(flatfig, FXTableDesVariablesPartagees)());
        change = EXPORT_DE(flatfig, FXVXChangeLangue);
        provisoire = EXPORT_DE(flatfig, installeLangueProvisoire);
        retour = EXPORT_DE(flatfig, desinstalleLangueProvisoire);
        ASSERT_TRUE(partage && change && provisoire && retour);
    }

    // Declared before the pointers so that it outlives them: they all lead into the loaded
    // library.
    tests::BibliothequeChargee flatfig{"flatfig.dll"};
    commun::TtableDesVariablesPartagees* partage = nullptr;
    decltype(&FXVXChangeLangue) change = nullptr;
    decltype(&installeLangueProvisoire) provisoire = nullptr;
    decltype(&desinstalleLangueProvisoire) retour = nullptr;
};

TEST_F(LangueHote, PhrasesEtChangementsDeLangue) {
    auto phrase = EXPORT_DE(flatfig, FXphraseSansEtCommercial);
    ASSERT_TRUE(phrase);

    commun::Chaine255 texte;
    phrase(1, commun::versHote(&texte));
    EXPECT_EQ(texte.texte(), "A abscisse enti\xE8re");
    phrase(600, nullptr);  // ignored, no crash

    change("en");
    EXPECT_EQ(partage->langue, 2);
    EXPECT_EQ(partage->langueSauvegardee, 2);
    phrase(2232, commun::versHote(&texte));
    EXPECT_EQ(texte.texte(), "Figure Flatfig") << "header names are the same in every catalogue";
    phrase(65535, commun::versHote(&texte));
    EXPECT_EQ(texte.texte(), "phrase number not in the list");

    // The temporary switch starts from 2, so the 2 read after retour is the language active before
    // it, not the startup value 1.
    provisoire(3);
    EXPECT_EQ(partage->langue, 3);
    phrase(0, commun::versHote(&texte));
    EXPECT_EQ(texte.texte(), "Satznummer nicht in der Liste");
    retour();
    EXPECT_EQ(partage->langue, 2);

    // The language stays 2. A match on the first two letters alone would take "FRA" for "FR" and
    // give 1.
    change("FRA");  // not a language code: nothing changes
    change(nullptr);
    EXPECT_EQ(partage->langue, 2);
    change("FR");
    EXPECT_EQ(partage->langue, 1);
}

// The annex window speaks the old language: the change closes it first. A
// temporary switch, while a text is read, leaves it open.
TEST_F(LangueHote, ChangementFermeLAnnexe) {
    auto applique = EXPORT_DE(flatfig, FXappliqueLangue);
    ASSERT_TRUE(applique);
    constexpr commun::TgenreAnnexe annexeStyle = 4;

    // Written straight into the record, with no window opened: a nonzero kind stands for an open
    // annex, 0 for none.
    partage->genreAnnexe = annexeStyle;
    provisoire(2);
    retour();
    EXPECT_EQ(partage->genreAnnexe, annexeStyle);
    change("EN");
    EXPECT_EQ(partage->langue, 2);
    EXPECT_EQ(partage->genreAnnexe, 0);

    // Set again because the change to "EN" has just cleared it. The language is 2 here, so
    // applique(1) is a real change too.
    partage->genreAnnexe = annexeStyle;
    applique(1);
    EXPECT_EQ(partage->langue, 1);
    EXPECT_EQ(partage->genreAnnexe, 0);
}

}  // namespace
