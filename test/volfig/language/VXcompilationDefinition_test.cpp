// The defining formula of a space sequence: the head u(n)= a sentence must
// write, the previous terms as variables of a recurrent sequence, the name's
// rules, and the head of the compiled program.
#include "volfig/language/VXcompilationDefinition.h"

#include <gtest/gtest.h>

#include "commun/FXenteteProgramme.h"
#include "test/volfig/language/FigureNomsEssai.h"
#include "volfig/language/VXcompilateurFormules.h"

namespace {

using Suites = tests::FigureNomsVX;

std::unique_ptr<volfig::TdemandeCreation> suite(const volfig::TfigureVolfig& f, int construction,
                                                std::string_view reste, std::uint8_t origine = 1) {
    auto d = std::make_unique<volfig::TdemandeCreation>();
    d->construction = static_cast<std::uint16_t>(construction);
    d->origine = origine;
    d->definition = reste;
    volfig::compileSuite(f, *d);
    return d;
}

TEST_F(Suites, ExpressionsDeDefinition) {
    struct Cas {
        int construction;
        const char* reste;
        std::uint8_t origine;
        flatfig::TnumeroPhrase erreur;
        int variables;
    };
    const Cas cas[] = {
        {102, "u(n)=u(n-1)+1;u", 1, 0, 2},
        {102, "u(n-1)+1;u", 1, 559, 0},
        {102, "u(n-1)+1;u", 0, 0, 2},  // the dialog writes no head
        {103, "v(n)=v(n-1)+v(n-2);v", 1, 0, 3},
        {101, "u(n)=2n+m;u", 1, 0, 1},
        {101, "u(n)=3;u", 1, 0, 1},
        {101, "n(n)=3;n", 1, 579, 0},
        {101, "u(n)=3;uv", 1, 579, 0},
        {101, "u(n)=3", 1, 579, 0},
        {101, "u(n)=2*;u", 1, 547, 0},
    };
    for (const Cas& e : cas) {
        const auto d = suite(*f, e.construction, e.reste, e.origine);
        EXPECT_EQ(d->erreur, e.erreur) << e.reste;
        if (e.erreur == 0) {
            EXPECT_EQ(d->formules[2].nombreVariables, e.variables) << e.reste;
            EXPECT_EQ(d->definition.vue().back(), e.reste[std::string_view(e.reste).size() - 1]);
        }
    }
    EXPECT_EQ(volfig::suiteEnDefinition, 0);
    EXPECT_EQ(volfig::nomSuiteEnDefinition, 0);

    auto d = suite(*f, 102, "u(n)=u(n-1)+1;u");
    EXPECT_EQ(d->formules[2].lettresVariables[1], volfig::variableTermePrecedent);
    EXPECT_EQ(d->definition.vue(), "u");
    d = suite(*f, 102, "u(n-1)+1;u");
    EXPECT_EQ(volfig::argumentMessage1.vue(), "u");
    d = suite(*f, 101, "u(n)=3;u");
    EXPECT_TRUE(d->formules[2].constante);
    EXPECT_DOUBLE_EQ(d->valeurs[2], 3.0);
}

// The program of u(n) = u(n-1) + 1 reads no object and takes n and the
// previous term as its two variables.
TEST_F(Suites, EnteteDuProgrammeRecurrent) {
    const auto d = suite(*f, 102, "u(n)=u(n-1)+1;u");
    ASSERT_EQ(d->erreur, 0);
    const volfig::TcontexteFormule& c = d->formules[2];
    flatfig::TenteteProgramme entete;
    ASSERT_TRUE(flatfig::litEnteteProgramme({c.programme.data(), c.longueurProgramme}, entete));
    EXPECT_EQ(entete.nombreVariables, 2);
    EXPECT_EQ(entete.nombreObjets, 0);
}

}  // namespace
