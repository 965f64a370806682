#include "flatfig/model/Crochets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/model/BaseType.h"
#include "flatfig/model/InterfaceUtilisateur.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

using Noms = std::vector<std::string>;

// The library's start-up refuses to finish with any of these missing.
TEST(ControleDemarrage, NommeCeQuiManque) {
    InterfaceUtilisateur* avant = installeInterfaceUtilisateur(nullptr);
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur", "tablePartagee"}));
    demarreBaseType();
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur"}));
    {
        tests::InterfaceEnregistreuse ui;
        EXPECT_EQ(manquesAuDemarrage(), Noms{});
    }
    arreteBaseType();
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur", "tablePartagee"}));
    installeInterfaceUtilisateur(avant);
}

}  // namespace
}  // namespace flatfig
