// The plane figure's direct-execution box as a host opens it (FXMouseDown's
// action 3): the line typed runs; cancelled, the line it offers ("Anglais")
// is not run, so the language and the figure stay as they were.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

class ExecutionDirecteHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        n = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, "Figure Flatfig\r\nk = 2\r\n", "");
        ASSERT_NE(n, 0);
        hote.recus.clear();
    }
    void TearDown() override {
        if (n != 0) EXPORT_DE(dll, FXDetruitFigure)(n);
        tests::pompeMessages();
    }
    std::string texte() const {
        std::string t(70000, '\0');
        t.resize(static_cast<std::size_t>(EXPORT_DE(dll, FXTexteFigure)(n, t.data())));
        return t;
    }
    std::string phrase600() const {
        char t[257] = {};
        EXPORT_DE(dll, FXphraseDeNumeroEx)(600, t);
        return t;
    }
    void ouvreBoite() const { EXPORT_DE(dll, FXMouseDown)(n, 1, 3, 10.0f, 10.0f); }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::int16_t n = 0;
};

TEST_F(ExecutionDirecteHote, LigneTapeeOuRienSiAnnulee) {
    const std::string avant = texte();
    {
        tests::RepondeurBoites r(IDCANCEL);
        ouvreBoite();
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Execution directe");
    }
    EXPECT_EQ(phrase600(), "Phrase incorrecte.");
    EXPECT_EQ(texte(), avant);
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u);

    tests::RepondeurBoites r(IDOK, "m = 5");
    ouvreBoite();
    ASSERT_TRUE(r.aRepondu());
    EXPECT_EQ(EXPORT_DE(dll, FXValeurScalaireDouble)(n, "m"), 5.0);
    EXPECT_EQ(hote.nombre(WM_KEYUP, 1025), 1u);
}

}  // namespace
