// Space figures redefined by the host lines that defined them, as a host
// sends them: each row runs again lines of a figure's own objects through
// VXExecuteLigneFig; every object keeps its sentence and its value, and the
// text the host then reads makes the same figure again, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "test/support/HoteDll.h"

namespace {

const char* const figure =
    "Figure Volfig\r\n"
    "A point libre dans l'espace\r\n"
    "x r\xE9" "el libre\r\n"
    "   Objet libre x, param\xE8tre: 1.5\r\n"
    "y = 2*x\r\n"
    "s sph\xE8re de centre A et de rayon x (unit\xE9 de longueur Uxyz)\r\n";

struct Ligne {
    const char* nom;
    const char* lignes;
};
void PrintTo(const Ligne& l, std::ostream* os) { *os << l.nom; }

class RedefinitionVolfig : public ::testing::TestWithParam<Ligne> {};

std::string texteDe(tests::BibliothequeChargee& volfig, std::int16_t n) {
    std::string t(70000, '\0');
    const std::int32_t longueur = EXPORT_DE(volfig, VXTexteFigure)(n, t.data());
    t.resize(static_cast<std::size_t>(longueur > 0 ? longueur : 0));
    return t;
}

TEST_P(RedefinitionVolfig, RienNeSePerd) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    tests::FenetreHote hote;
    const auto cree = EXPORT_DE(volfig, VXCreeFigEtRenvoieNumero);
    const auto valeur = EXPORT_DE(volfig, VXValeurScalaireDouble);
    const std::int16_t n = cree(hote.hwnd(), nullptr, figure, "");
    ASSERT_NE(n, 0);

    EXPORT_DE(volfig, VXExecuteLigneFig)(n, GetParam().lignes);
    const std::string t = texteDe(volfig, n);
    EXPECT_NE(t.find("\r\ny = 2*x\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\ns sph\xE8re de centre A et de rayon x (unit\xE9 de longueur Uxyz)\r\n"), std::string::npos)
        << t;
    // A later formula finds the store whole.
    EXPORT_DE(volfig, VXExecuteLigneFig)(n, "z = 3*x+1");
    const double x = valeur(n, "x");
    EXPECT_DOUBLE_EQ(valeur(n, "y"), 2 * x);
    EXPECT_DOUBLE_EQ(valeur(n, "z"), 3 * x + 1);

    const std::string avant = texteDe(volfig, n);
    const std::int16_t m = cree(hote.hwnd(), nullptr, avant.c_str(), "");
    ASSERT_NE(m, 0);
    EXPECT_EQ(texteDe(volfig, m), avant);
    EXPECT_DOUBLE_EQ(valeur(m, "y"), 2 * valeur(m, "x"));
    EXPORT_DE(volfig, VXDetruitFigure)(m);
    EXPORT_DE(volfig, VXDetruitFigure)(n);
}

const Ligne lignes[] = {
    {"ReelVariableEtSphere",
     "x r\xE9" "el libre\r\ny = 2*x\r\ns sph\xE8re de centre A et de rayon x (unit\xE9 de longueur Uxyz)"},
    {"PointLibre", "A point libre dans l'espace"},
    {"ReelLibre", "x r\xE9" "el libre"},
    {"Formule", "y = 2*x"},
};

INSTANTIATE_TEST_SUITE_P(S4, RedefinitionVolfig, ::testing::ValuesIn(lignes),
                         [](const ::testing::TestParamInfo<Ligne>& i) { return std::string(i.param.nom); });

}  // namespace
