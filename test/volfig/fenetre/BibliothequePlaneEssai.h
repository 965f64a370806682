#pragma once
// The plane library loaded in the test's process and its shared record read
// as the space library's start-up reads it, French current, message boxes
// switched off; all put back afterwards.
#include <gtest/gtest.h>

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "test/support/HoteDll.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/fenetre/VXlangueFenetre.h"

namespace tests {

class AvecBibliothequePlaneVX : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(plane_.chargee());
        partage_ = commun::depuisHote(EXPORT_DE(plane_, FXTableDesVariablesPartagees)());
        ASSERT_NE(partage_, nullptr);
        commun::fixeTablePartagee(partage_);
        commun::messagesSupprimes = true;
        volfig::appliqueLangueVX(1);
    }
    void TearDown() override {
        volfig::appliqueLangueVX(1);
        volfig::arreteVXlangue();
        commun::messagesSupprimes = false;
        commun::fixeTablePartagee(nullptr);
    }
    tests::BibliothequeChargee plane_{"flatfig.dll"};
    commun::TtableDesVariablesPartagees* partage_ = nullptr;
};

}  // namespace tests
