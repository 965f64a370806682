#include "flatfig/model/Crochets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/model/FXtablePartagee.h"
#include "commun/InterfaceUtilisateur.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

using Noms = std::vector<std::string>;

// The library's start-up refuses to finish with any of these missing.
TEST(ControleDemarrage, NommeCeQuiManque) {
    InterfaceUtilisateur* avant = installeInterfaceUtilisateur(nullptr);
    const auto recalcule = crochetRecalculeEtRepeint;
    const auto selonMode = crochetRepeintSelonMode;
    const auto cadreCopie = crochetCalculeCadreCopie;
    crochetRecalculeEtRepeint = crochetRepeintSelonMode = nullptr;
    crochetCalculeCadreCopie = nullptr;
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur", "tablePartagee", "crochetRecalculeEtRepeint",
                                          "crochetRepeintSelonMode", "crochetCalculeCadreCopie"}));
    crochetRecalculeEtRepeint = crochetRepeintSelonMode = [](TfigureFlatfig&) {};
    crochetCalculeCadreCopie = [](const TfigureFlatfig&, int&, int&, int&, int&) {};
    demarreBaseType();
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur"}));
    {
        tests::InterfaceEnregistreuse ui;
        EXPECT_EQ(manquesAuDemarrage(), Noms{});
    }
    arreteBaseType();
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur", "tablePartagee"}));
    installeInterfaceUtilisateur(avant);
    crochetRecalculeEtRepeint = recalcule;
    crochetRepeintSelonMode = selonMode;
    crochetCalculeCadreCopie = cadreCopie;
}

}  // namespace
}  // namespace flatfig
