#include "flatfig/modele/FXlistesFiltre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flatfig/modele/FXarbreMenus.h"

namespace flatfig {
namespace {

bool contient(const TlisteFiltre& l, int code) { return std::find(l.codes.begin(), l.codes.end(), code) != l.codes.end(); }

std::string texteDe(const TlisteFiltre& l, int code) {
    const auto i = std::find(l.codes.begin(), l.codes.end(), code);
    return i == l.codes.end() ? std::string() : l.textes[static_cast<std::size_t>(i - l.codes.begin())];
}

TEST(ListesFiltre, TextesDesOptions) {
    const std::vector<ToptionFiltre> options = optionsFiltreMenus();
    ASSERT_EQ(options.size(), commandesEnOrdreDeMenu().size());
    EXPECT_EQ(options[0].code, 232);
    EXPECT_EQ(options[0].texte, "2 Cr\xE9" "er");
    for (const ToptionFiltre& o : options) {
        EXPECT_EQ(o.texte.find('&'), std::string::npos) << o.texte;
        EXPECT_LE(o.texte.size(), 80u);
        EXPECT_EQ(o.texte.rfind(cheminMenuDeCommande(o.code) + " ", 0), 0u) << o.texte;
    }
}

TEST(ListesFiltre, ListesSelonLEnsembleDeTravail) {
    const std::vector<ToptionFiltre> options = optionsFiltreMenus();
    TensembleCommandes travail;
    travail.set();
    // Everything allowed: every option on the left, submenus indented alone.
    TlistesFiltre l = listesFiltreMenus(options, travail);
    EXPECT_TRUE(l.interdits.codes.empty());
    EXPECT_EQ(l.autorises.codes.size(), options.size());
    EXPECT_EQ(texteDe(l.autorises, 241), "       2-1-2 P" "oint rep\xE9" "r\xE9");
    EXPECT_EQ(l.autorises.codes.size(), l.autorises.textes.size());

    // One command of a submenu forbidden: its submenus stand in both lists,
    // enclosed; the command on the right only.
    travail.reset(8);
    l = listesFiltreMenus(options, travail);
    EXPECT_EQ(l.interdits.codes, (std::vector<int>{232, 236, 241, 8}));
    EXPECT_TRUE(contient(l.autorises, 241) && !contient(l.autorises, 8));
    EXPECT_EQ(texteDe(l.interdits, 241), "       ( 2-1-2 P" "oint rep\xE9" "r\xE9" " )");
    EXPECT_EQ(texteDe(l.autorises, 241), texteDe(l.interdits, 241));

    // A submenu chosen on the right and allowed ("<<") allows all its commands.
    travail &= ~ensembleDuSousMenu(241);
    travail |= commandesDesChoix({241});
    EXPECT_TRUE(travail.all());
    // Chosen on the left and forbidden (">>").
    travail &= ~commandesDesChoix({10, 254});
    l = listesFiltreMenus(options, travail);
    EXPECT_EQ(l.interdits.codes, (std::vector<int>{232, 236, 10, 235, 254, 107, 108, 110, 109}));
    EXPECT_FALSE(contient(l.autorises, 254));
}

}  // namespace
}  // namespace flatfig
