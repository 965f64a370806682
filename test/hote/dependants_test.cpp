// What a host sees of a change of a free real: FXAffecteScalaire recomputes
// and redraws the objects that depend on it, and the back buffer it leaves is
// the picture a figure built with the new value from the start shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "vcl/Gdi.h"

namespace {

// x drives A, the segment [AB] and the circle through B; B, C and the line
// (BC) do not depend on it.
std::string texteAvecX(const char* x) {
    return std::string("Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8" "tre: ") + x +
           "\r\nA point de coordonn\xE9" "es (x,1) dans le rep\xE8re Vovi\r\n"
           "B point de coordonn\xE9" "es (-2,-1) dans le rep\xE8re Vovi\r\n"
           "s segment [AB]\r\nc cercle de centre A passant par B\r\n"
           "C point de coordonn\xE9" "es (3,-2) dans le rep\xE8re Vovi\r\nd droite (BC)\r\n";
}

class Dependants : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        affecte = EXPORT_DE(dll, FXAffecteScalaire);
        valeur = EXPORT_DE(dll, FXValeurScalaireDouble);
        repeint = EXPORT_DE(dll, repeintFigureFXparNumero);
        ASSERT_TRUE(cree && detruit && affecte && valeur && repeint);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    std::int16_t nouvelle(const tests::FenetreHote& hote, const std::string& texte) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte.c_str(), "");
        EXPECT_EQ(r.nombreReponses(), 0);
        if (n != 0) vivantes.push_back(n);
        return n;
    }
    // The figure's back buffer as the host's paint handler copies it.
    void copie(std::int16_t n, vcl::ContexteMemoire& dc) {
        dc.efface();
        repeint(n, dc.dc());
    }
    static int differences(const vcl::ContexteMemoire& a, const vcl::ContexteMemoire& b) {
        int d = 0;
        for (int y = 0; y < a.hauteur(); ++y)
            for (int x = 0; x < a.largeur(); ++x) d += a.pixel(x, y) != b.pixel(x, y);
        return d;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote1{420, 340}, hote2{420, 340};
    std::vector<std::int16_t> vivantes;
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&FXAffecteScalaire) affecte = nullptr;
    decltype(&FXValeurScalaireDouble) valeur = nullptr;
    decltype(&repeintFigureFXparNumero) repeint = nullptr;
};

TEST_F(Dependants, AssignedRealRedrawsAsAFullRepaint) {
    RECT client{};
    GetClientRect(hote1.hwnd(), &client);
    vcl::ContexteMemoire avant(client.right, client.bottom), apres(client.right, client.bottom),
        complete(client.right, client.bottom);
    const std::int16_t n = nouvelle(hote1, texteAvecX("1"));
    ASSERT_NE(n, 0);
    copie(n, avant);

    EXPECT_EQ(affecte(n, "x", -2.5), 0);
    EXPECT_EQ(valeur(n, "x"), -2.5);
    copie(n, apres);
    EXPECT_GT(differences(avant, apres), 50) << "A, [AB] and the circle moved";

    const std::int16_t m = nouvelle(hote2, texteAvecX("-2.5"));
    ASSERT_NE(m, 0);
    copie(m, complete);
    EXPECT_EQ(differences(apres, complete), 0);
}

// A host line that cannot place a free object tells why (A is defined by
// its coordinates, not free), and then that the line failed.
TEST_F(Dependants, FailingAssignmentLineShowsItsOwnError) {
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    ASSERT_TRUE(lignes);
    const std::int16_t n = nouvelle(hote1, texteAvecX("1"));
    ASSERT_NE(n, 0);
    {
        // The library swallows its first error report after load.
        tests::RepondeurBoites premiere(IDOK, 2);
        lignes(n, "Affecter le point libre A, valeur: B");
    }
    tests::RepondeurBoites r(IDOK, 2);
    lignes(n, "Affecter le point libre A, valeur: B");
    ASSERT_EQ(r.nombreReponses(), 2);
    EXPECT_NE(r.textes()[0].find("L'objet A n'est pas libre."), std::string::npos) << r.textes()[0];
    EXPECT_NE(r.titres()[1].find("Phrase incorrecte."), std::string::npos) << r.titres()[1];
}

}  // namespace
