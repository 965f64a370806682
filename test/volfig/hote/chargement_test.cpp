// The space library as a host loads it: it brings the plane library with it
// (linked by name), reads the plane library's shared record, and answers its
// own exports and the plane ones it hands on.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "test/support/CheminsEssai.h"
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

// The plane library's exports the space library reaches by name: the shared
// record, the registration of shared variables, text files and phrases.
TEST(ChargementVolfig, ExportsPlanesDuPartage) {
    tests::BibliothequeChargee volfig("volfig.dll");
    ASSERT_TRUE(volfig.chargee());
    const HMODULE plan = GetModuleHandleA("flatfig.dll");
    ASSERT_NE(plan, nullptr);
    for (const char* nom : {"FXTableDesVariablesPartagees", "inscription", "desinscription", "FXEnregistreTexte",
                            "FXphraseSansEtCommercial", "FXInstalleTexteFigureNouvelleEspace",
                            "setVersionCompriseFX0VX0Defaut"})
        EXPECT_NE(GetProcAddress(plan, nom), nullptr) << nom;
}

// A folder of the temporary folder holding copies of the named DLLs of the
// test program's folder; removed with the object.
class DossierCopies {
public:
    DossierCopies(const char* nom, std::initializer_list<const char*> dlls) {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        dossier_ = std::string(temp) + nom + "\\";
        CreateDirectoryA(dossier_.c_str(), nullptr);
        // Each DLL by its path under the program's folder, copied under its own name.
        for (const std::string dll : dlls) {
            copies_.push_back(dossier_ + dll.substr(dll.find_last_of('\\') + 1));
            CopyFileA((tests::dossierProgramme() + dll).c_str(), copies_.back().c_str(), FALSE);
        }
    }
    ~DossierCopies() {
        for (const std::string& c : copies_) DeleteFileA(c.c_str());
        RemoveDirectoryA(dossier_.c_str());
    }
    // Loaded as a host that keeps its DLLs in their own folder does: their
    // dependencies are looked for there and in the system's folder only.
    HMODULE charge(const char* dll) const {
        return LoadLibraryExA((dossier_ + dll).c_str(), nullptr,
                              LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    }

private:
    std::string dossier_;
    std::vector<std::string> copies_;
};

// The space library of the folder refused with that error, and nothing of
// either library left loaded.
void verifieRefus(const DossierCopies& dossier, DWORD erreur) {
    SetLastError(0);
    const HMODULE m = dossier.charge("volfig.dll");
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(GetLastError(), erreur);
    if (m != nullptr) FreeLibrary(m);
    EXPECT_EQ(GetModuleHandleA("volfig.dll"), nullptr);
    EXPECT_EQ(GetModuleHandleA("flatfig.dll"), nullptr);
}

// Without the plane library beside it the space library does not load: the
// host gets a null module and "module not found", and nothing stays loaded.
// With it, both load from that folder.
TEST(ChargementVolfig, SansBibliothequePlaneLeChargementEchoue) {
    ASSERT_EQ(GetModuleHandleA("flatfig.dll"), nullptr);
    {
        const DossierCopies seul("volfig-seul", {"volfig.dll"});
        verifieRefus(seul, ERROR_MOD_NOT_FOUND);
    }
    {
        const DossierCopies ensemble("volfig-avec-flatfig", {"volfig.dll", "flatfig.dll"});
        const HMODULE m = ensemble.charge("volfig.dll");
        ASSERT_NE(m, nullptr);
        EXPECT_NE(GetModuleHandleA("flatfig.dll"), nullptr);
        auto version = reinterpret_cast<decltype(&VXNumeroVersion)>(
            reinterpret_cast<void*>(GetProcAddress(m, "VXNumeroVersion")));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version(nullptr), 7);
        FreeLibrary(m);
        EXPECT_EQ(GetModuleHandleA("flatfig.dll"), nullptr);
    }
}

// Beside a plane library that gives its shared record but not the exports
// registering shared variables, the space library refuses to start: its
// start-up fails (not a missing import), and nothing stays loaded.
TEST(ChargementVolfig, SansExportsDuPartageLeDemarrageEchoue) {
    ASSERT_EQ(GetModuleHandleA("flatfig.dll"), nullptr);
    const DossierCopies incomplet("volfig-flatfig-incomplet", {"volfig.dll", "flatfig-incomplet\\flatfig.dll"});
    verifieRefus(incomplet, ERROR_DLL_INIT_FAILED);
}

// What a host author takes: both DLLs' folders, the space one with its import
// library and its header, which declares every export and nothing else.
TEST(ChargementVolfig, DossierDuHote) {
    const std::string dossier = tests::dossierLivraison("volfig");
    for (const char* fichier : {"volfig.dll", "libvolfig.dll.a", "volfig.h"})
        EXPECT_NE(GetFileAttributesA((dossier + fichier).c_str()), INVALID_FILE_ATTRIBUTES) << dossier << fichier;
    EXPECT_EQ(tests::nomsEntete(dossier + "volfig.h"), tests::nomsDeclares(tests::cheminWindows(tests::definitionVolfig())));
}

}  // namespace
