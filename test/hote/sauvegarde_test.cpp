// Saving figures as a host does it: the text written to a figure file that
// reads back as the same figure, the figure named after the file (its title
// shows in the caption of the box that refuses a wrong text), the modified
// flag, the save dialog, and every failure answered with 1 and no file.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flatfig/model/BaseType.h"
#include "flatfig/model/ConventionAppel.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

using FnCree = std::int16_t(FX_STDCALL*)(HWND, const char*, const char*, const char*);
using FnNumero = void(FX_STDCALL*)(std::int16_t);
using FnNumeroTexte = void(FX_STDCALL*)(std::int16_t, const char*);
using FnValeur = double(FX_STDCALL*)(std::int16_t, const char*);
using FnSauve = std::uint8_t(FX_REGISTRE*)(std::int16_t, const char*);
using FnSauveSous = const char*(FX_REGISTRE*)(std::int16_t, const flatfig::Chaine255*);
using FnModifiee = bool(FX_REGISTRE*)(std::int16_t);

// k is the ordinate of A, so the text read back depends on a named value. The literal is split
// after \xE9 because the "e" that follows would be taken as another hex digit.
const char* const texteK = "Figure Flatfig\r\nk = 2\r\nA point de coordonn\xE9" "es (1,k) dans le rep\xE8re Vovi\r\n";

// Read in binary so that each "\r\n" reaches the comparison as written. A file that cannot be
// opened gives an empty string.
std::string contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool existe(const std::string& chemin) { return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Members are destroyed in reverse order, so the host window goes before the library is unloaded;
// TearDown has by then destroyed the figure, with both still there.
class Sauvegarde : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = dll.fonction<FnCree>("FXCreeFigEtRenvoieNumero");
        detruit = dll.fonction<FnNumero>("FXDetruitFigure");
        executeTexte = dll.fonction<FnNumeroTexte>("FXExecuterTexte");
        valeur = dll.fonction<FnValeur>("FXValeurScalaireDouble");
        sauve = dll.fonction<FnSauve>("FXsauveFigure");
        sauveSous = dll.fonction<FnSauveSous>("FXsauveFigureSous");
        modifiee = dll.fonction<FnModifiee>("FXfigureModifiee");
        ASSERT_TRUE(cree && detruit && executeTexte && valeur && sauve && sauveSous && modifiee);
        char tmp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, tmp);
        // Dots in a folder name do not start the extension.
        dossier = std::string(tmp) + "flatfig.sauvegarde." + std::to_string(GetCurrentProcessId());
        // The process id in the name keeps two runs at the same time out of each other's folder.
        CreateDirectoryA(dossier.c_str(), nullptr);
        n = cree(hote.hwnd(), nullptr, texteK, "");
        ASSERT_NE(n, 0);
    }
    void TearDown() override {
        detruit(n);
        // The files go first, since RemoveDirectoryA removes only an empty folder. A listed file
        // that was never written just makes DeleteFileA fail, which is ignored.
        for (const std::string& f : fichiers) DeleteFileA(f.c_str());
        RemoveDirectoryA(dossier.c_str());
        tests::pompeMessages();
    }
    // Creates nothing: it builds the path and lists it for TearDown to delete, so a test registers
    // each name before saving to it.
    std::string fichier(const std::string& nom) {
        fichiers.push_back(dossier + "\\" + nom);
        return fichiers.back();
    }
    // The figure's title, as the caption of the box that refuses a wrong text.
    std::string titre() {
        // The wrong text brings up two boxes, and the title is in the second one's caption. Any
        // other count gives "". As this runs a text on the figure, tests read the modified flag
        // before calling it.
        tests::RepondeurBoites r(IDOK, 2);
        executeTexte(n, "Figure Flatfig\r\nligne fausse\r\n");
        return r.nombreReponses() == 2 ? r.titres()[1] : "";
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::string dossier;
    std::vector<std::string> fichiers;
    std::int16_t n = 0;
    FnCree cree = nullptr;
    FnNumero detruit = nullptr;
    FnNumeroTexte executeTexte = nullptr;
    FnValeur valeur = nullptr;
    FnSauve sauve = nullptr;
    FnSauveSous sauveSous = nullptr;
    FnModifiee modifiee = nullptr;
};

// Saved, the file reads back as the same figure; the figure takes the file's
// own name and is no longer modified until its next change.
TEST_F(Sauvegarde, FichierReluNomEtDrapeauModifie) {
    // Running the text again sets the flag, so the false read after the save shows that the save
    // cleared it.
    executeTexte(n, texteK);
    EXPECT_TRUE(modifiee(n));
    const std::string nom = fichier("ma.figure.k2f");
    ASSERT_EQ(sauve(n, nom.c_str()), 0);
    EXPECT_FALSE(modifiee(n));
    // Only the last extension is dropped: "ma.figure.k2f" gives "ma.figure".
    EXPECT_EQ(titre(), "ma.figure : ");
    EXPECT_EQ(contenu(nom).rfind("Figure Flatfig\r\n", 0), 0u);

    // Here the file name is given and the text is null, the reverse of SetUp, so k can only come
    // from the saved file.
    const std::int16_t relue = cree(hote.hwnd(), nom.c_str(), nullptr, "");
    ASSERT_NE(relue, 0);
    EXPECT_EQ(valeur(relue, "k"), 2.0);
    detruit(relue);

    executeTexte(n, texteK);
    EXPECT_TRUE(modifiee(n));
    // The folder's name has dots and this file's has none: a search for the last dot over the
    // whole path would cut inside the folder.
    const std::string sansExtension = fichier("sansextension");
    ASSERT_EQ(sauve(n, sansExtension.c_str()), 0);
    EXPECT_EQ(titre(), "sansextension : ");
}

TEST_F(Sauvegarde, EchecsSansFichierNiChangement) {
    executeTexte(n, texteK);
    const std::string nom = fichier("echec.k2f");
    const std::string absent = dossier + "\\absent\\echec.k2f";
    // The name alone is 264 characters, past 255 whatever the length of the temporary folder.
    const std::string tropLong = dossier + "\\" + std::string(260, 'x') + ".k2f";
    const struct {
        const char* cas;
        std::int16_t numero;
        const char* fichier;
    } cas[] = {
        {"figure 65", 65, nom.c_str()},
        {"empty slot", static_cast<std::int16_t>(n + 1), nom.c_str()},
        {"figure 0", 0, nom.c_str()},
        {"null name", n, nullptr},
        {"empty name", n, ""},
        {"name past 255 characters", n, tropLong.c_str()},
        {"missing folder", n, absent.c_str()},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(sauve(c.numero, c.fichier), 1) << c.cas;
        // Both paths are checked after every case, so a refused call that wrote under another
        // case's name would show too.
        EXPECT_FALSE(existe(nom)) << c.cas;
        EXPECT_FALSE(existe(absent)) << c.cas;
    }
    EXPECT_TRUE(modifiee(n)) << "a failed save leaves the figure modified";
    EXPECT_NE(titre(), "echec : ");
    EXPECT_FALSE(modifiee(65));
    EXPECT_FALSE(modifiee(0));
}

// A text that passes what a figure file holds is not saved at all.
TEST_F(Sauvegarde, TexteTropLongRienNEstEcrit) {
    // Each turn adds 98 letters and a line end, 100 characters, so the loop stops after 654 lines
    // at exactly 65400, before the figure's own lines are added.
    std::string commentaire;
    while (commentaire.size() < 65400) commentaire += std::string(98, 'c') + "\r\n";
    executeTexte(n, (std::string(texteK) + "Commentaire\r\n" + commentaire).c_str());
    ASSERT_EQ(valeur(n, "k"), 2.0);
    const std::string nom = fichier("long.k2f");
    EXPECT_EQ(sauve(n, nom.c_str()), 1);
    EXPECT_FALSE(existe(nom));
    EXPECT_TRUE(modifiee(n));
}

TEST_F(Sauvegarde, DialogueEnregistrerSous) {
    const std::string nom = fichier("dialogue.k2f");
    const flatfig::Chaine255 propose(nom);
    {
        // The responder must exist before the call, which returns only once the dialog is
        // answered. Its block ends it before the next one, which answers OK, is made.
        tests::RepondeurBoites r(IDCANCEL);
        EXPECT_STREQ(sauveSous(n, &propose), "");
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_FALSE(existe(nom));
    std::string titreDialogue;
    {
        tests::RepondeurBoites r(IDOK);
        // The caption is copied while the dialog is still up, into a string that outlives the
        // block.
        r.avantReponse([&](HWND d) {
            char t[512] = {};
            GetWindowTextA(d, t, sizeof t);
            titreDialogue = t;
        });
        // The comparison ignores case, as Windows file names do, so a path returned in another
        // case still matches.
        EXPECT_EQ(lstrcmpiA(sauveSous(n, &propose), nom.c_str()), 0);
    }
    EXPECT_EQ(titreDialogue, nom + " : Enregistrer sous");
    EXPECT_TRUE(existe(nom));
    EXPECT_FALSE(modifiee(n));
    EXPECT_STREQ(sauveSous(65, &propose), "") << "no figure 65: no dialog";
}

}  // namespace
