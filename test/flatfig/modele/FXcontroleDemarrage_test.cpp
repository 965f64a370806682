// The load fails while the user interface or the shared record is missing.
#include "flatfig/modele/FXcontroleDemarrage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/InterfaceUtilisateur.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

using Noms = std::vector<std::string>;

TEST(ControleDemarrage, NommeCeQuiManque) {
    // Starts with no interface installed and keeps the previous one, which the last statement puts
    // back for later tests.
    InterfaceUtilisateur* avant = installeInterfaceUtilisateur(nullptr);
    // Vector equality pins the order of the names as well as their presence.
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur", "tablePartagee"}));
    demarreBaseType();
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur"}));
    {
        // Constructing this object is enough to supply the interface; once the block ends, the
        // final check expects it missing again.
        tests::InterfaceEnregistreuse ui;
        EXPECT_EQ(manquesAuDemarrage(), Noms{});
    }
    arreteBaseType();
    EXPECT_EQ(manquesAuDemarrage(), (Noms{"interfaceUtilisateur", "tablePartagee"}));
    installeInterfaceUtilisateur(avant);
}

}  // namespace
}  // namespace flatfig
