// The palette of templates: its cells, the fit of a template in the line, the texts drawn.
#include "commun/ModelesEditeur.h"

#include <gtest/gtest.h>

namespace commun {
namespace {

TEST(ModelesEditeur, CelluleSousUnPointStrictementDedans) {
    constexpr std::int32_t haut = 61;
    const struct {
        std::int32_t x, y;
        std::size_t modele;
    } cas[] = {
        {6, 62, 1},    {34, 82, 1},  {20, 72, 1},     // inside the first cell, corners included
        {5, 72, 0},    {35, 72, 0},  {20, 61, 0},     // its edges
        {20, 83, 0},   {36, 72, 0},  {37, 72, 0},     // bottom edge, the gap
        {39, 72, 2},   {5 + 330 + 15, 72, 11},        // next cell, last cell
        {5 + 363 + 15, 72, 0}, {-1, -1, 0},           // past the last cell, outside
    };
    for (const auto& c : cas) EXPECT_EQ(modeleSousPoint(haut, c.x, c.y), c.modele) << c.x << ", " << c.y;
}

TEST(ModelesEditeur, ModeleTientDansLaLigne) {
    EXPECT_TRUE(modeleTientDansLigne(78, 0, 2, 80));
    EXPECT_FALSE(modeleTientDansLigne(80, 0, 2, 80));
    EXPECT_TRUE(modeleTientDansLigne(80, 2, 2, 80)) << "the selection is replaced";
    EXPECT_FALSE(modeleTientDansLigne(79, 0, 12, 80));
    EXPECT_TRUE(modeleTientDansLigne(4888, 0, 12, 4900));
}

TEST(ModelesEditeur, TexteDessine) {
    EXPECT_EQ(texteDessineModele(modelesEditeur[0]), "\\PI\\");
    EXPECT_EQ(texteDessineModele(modelesEditeur[10]), "\xAB \xBB") << "the protected zone is plain text";
    EXPECT_EQ(modelesEditeur[3].texte, "\xB5()");
}

}  // namespace
}  // namespace commun
