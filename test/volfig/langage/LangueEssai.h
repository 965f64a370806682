#pragma once
// A shared record of the test's own, French current and saved, and the
// space language unit started on it as the library starts it (message boxes
// switched off); all put back afterwards.
#include <gtest/gtest.h>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "volfig/langage/VXlangue.h"

namespace tests {

class LangueFrancaiseVX : public ::testing::Test {
protected:
    void SetUp() override {
        avant_ = commun::tablePartagee();
        partage_.langue = 1;
        partage_.langueSauvegardee = 1;
        commun::fixeTablePartagee(&partage_);
        commun::messagesSupprimes = true;
        volfig::demarreVXlangue();
    }
    void TearDown() override {
        volfig::arreteVXlangue();
        commun::messagesSupprimes = false;
        commun::fixeTablePartagee(avant_);
    }
    commun::TtableDesVariablesPartagees partage_{};
    commun::TtableDesVariablesPartagees* avant_ = nullptr;
};

}  // namespace tests
