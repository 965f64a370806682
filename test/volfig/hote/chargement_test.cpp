// The space library as a host loads it: it brings the plane library with it
// (linked by name), reads the plane library's shared record, and answers its
// own exports and the plane ones it hands on.
#include <gtest/gtest.h>

#include <cstring>

#include "test/support/HoteDll.h"

namespace {

TEST(ChargementVolfig, ChargeLaBibliothequePlaneParSonNom) {
    ASSERT_EQ(GetModuleHandleA("flatfig.dll"), nullptr) << "nothing of this program loads the plane library itself";
    {
        tests::BibliothequeChargee volfig("volfig.dll");
        ASSERT_TRUE(volfig.chargee());
        const HMODULE plan = GetModuleHandleA("flatfig.dll");
        ASSERT_NE(plan, nullptr);
        auto table = reinterpret_cast<decltype(&FXTableDesVariablesPartagees)>(
            reinterpret_cast<void*>(GetProcAddress(plan, "FXTableDesVariablesPartagees")));
        ASSERT_NE(table, nullptr);
        EXPECT_NE(table(), nullptr);

        // Its own version, with and without a buffer.
        auto version = EXPORT_DE(volfig, VXNumeroVersion);
        ASSERT_NE(version, nullptr);
        char tampon[16];
        std::memset(tampon, 'x', sizeof tampon);
        EXPECT_EQ(version(tampon), 7);
        EXPECT_STREQ(tampon, "1.6.0.0");
        EXPECT_EQ(version(nullptr), 7);

        // A plane export handed on under its own name is the plane library's.
        auto versionPlane = EXPORT_DE(volfig, FXNumeroVersion);
        ASSERT_NE(versionPlane, nullptr);
        EXPECT_EQ(reinterpret_cast<void*>(versionPlane), reinterpret_cast<void*>(GetProcAddress(plan, "FXNumeroVersion")));
        std::memset(tampon, 'x', sizeof tampon);
        EXPECT_EQ(versionPlane(tampon), 7);
        EXPECT_STREQ(tampon, "1.6.0.0");
    }
    // Unloading the space library lets the plane one go too.
    EXPECT_EQ(GetModuleHandleA("volfig.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA("flatfig.dll"), nullptr);
}

// What a host author takes: both DLLs' folders, the space one with its import
// library and its header, which declares every export and nothing else.
TEST(ChargementVolfig, DossierDuHote) {
    const std::string dossier = tests::dossierLivraison("volfig");
    for (const char* fichier : {"volfig.dll", "libvolfig.dll.a", "volfig.h"})
        EXPECT_NE(GetFileAttributesA((dossier + fichier).c_str()), INVALID_FILE_ATTRIBUTES) << dossier << fichier;
    EXPECT_EQ(tests::nomsEntete(dossier + "volfig.h"), tests::nomsDeclares(tests::cheminWindows(FIGURES_DEF_VOLFIG)));
}

}  // namespace
