// The menu filter as a person uses it from a host: command 114 of the figure
// opens the window once the message loop runs; lines of its lists are
// chosen, ">>" and "<<" pressed, then "Annuler" or "Ok"; what the figure
// allows is read back from the menu-state record, and undone through the
// figure's own undo command. A request for a window the library does not
// have changes nothing; the library unloads with the window open and loads again.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commun/Messages.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"

namespace {

const char* const figureA =
    "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";
constexpr const char* classeFiltre = "FXFiltreMenus";
constexpr int idOk = 1, idAnnuler = 2, idInterdit = 4, idPermis = 5, idAutorises = 6, idInterdits = 7;
constexpr std::uint32_t commandeFiltre = 114, commandeAnnuler = 93, commandePalette = 88;

bool permise(const std::vector<std::uint8_t>& etat, int commande) {
    return (etat[2 + commande / 8] >> (commande % 8)) & 1;
}

// The filter window of this test, wherever the library put it.
HWND fenetreFiltre(HWND hote) { return tests::fenetreDeClasse(hote, classeFiltre); }

std::vector<std::string> lignes(HWND liste) { return tests::lignesListe(liste); }

class FiltreMenusHote : public tests::FigureHote {
protected:
    FiltreMenusHote() : FigureHote(figureA) {}
    void SetUp() override {
        FigureHote::SetUp();
        if (HasFatalFailure()) return;
        etatMenus = EXPORT_DE(dll, FXmiseAjourMenus);
        ASSERT_TRUE(etatMenus);
    }
    std::vector<std::uint8_t> menus() {
        std::vector<std::uint8_t> r(896, 0xEE);
        etatMenus(n, r.data());
        return r;
    }
    // Command 114 as the figure's menu gives it; the window comes once the
    // loop has run.
    HWND ouvreFiltre() {
        EXPECT_EQ(commande(commandeFiltre), 1);
        EXPECT_EQ(fenetreFiltre(hote.hwnd()), nullptr) << "opened inside the handler that asked";
        return attend(classeFiltre);
    }
    // Chooses the line of the list that shows that menu path, as a click would.
    static void choisit(HWND liste, const std::string& chemin) {
        EXPECT_TRUE(tests::choisitCheminMenu(liste, chemin)) << chemin << " is in no line of the list";
    }
    static void presse(HWND fenetre, int id) {
        SendMessageA(GetDlgItem(fenetre, id), BM_CLICK, 0, 0);
        tests::pompeMessages();
    }

    decltype(EXPORT_DE(dll, FXmiseAjourMenus)) etatMenus = nullptr;
};

TEST_F(FiltreMenusHote, AnnulerPuisOk) {
    // The undo history emptied first (loading a figure may leave a step):
    // every step counted below is the filter's.
    for (int i = 0; i < 50 && commande(commandeAnnuler) == 1; ++i) {
    }
    ASSERT_EQ(commande(commandeAnnuler), 0);
    const std::vector<std::uint8_t> avant = menus();
    ASSERT_TRUE(permise(avant, 121));
    HWND filtre = ouvreFiltre();
    ASSERT_NE(filtre, nullptr);
    EXPECT_NE(tests::texteFenetre(filtre).find("Filtrer les menus"), std::string::npos) << tests::texteFenetre(filtre);
    const HWND autorises = GetDlgItem(filtre, idAutorises), interdits = GetDlgItem(filtre, idInterdits);
    EXPECT_TRUE(lignes(interdits).empty()) << "everything allowed";

    // Moves, then Cancel: nothing stored, no undo step.
    choisit(autorises, "6-8");
    presse(filtre, idInterdit);
    EXPECT_EQ(lignes(interdits).size(), 2u) << "the submenu, enclosed, and its command";
    choisit(interdits, "6-8");
    presse(filtre, idPermis);
    EXPECT_TRUE(lignes(interdits).empty());
    choisit(autorises, "6-8");
    presse(filtre, idInterdit);
    presse(filtre, idAnnuler);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(filtre); }, 2000)) << "gone after Annuler";
    EXPECT_EQ(menus(), avant);
    EXPECT_EQ(commande(commandeAnnuler), 0) << "Annuler pushed an undo step";

    // The same moves, then Ok: stored, with one undo step that brings the
    // former set back.
    filtre = ouvreFiltre();
    ASSERT_NE(filtre, nullptr);
    choisit(GetDlgItem(filtre, idAutorises), "6-8");
    presse(filtre, idInterdit);
    presse(filtre, idOk);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(filtre); }, 2000)) << "gone after Ok";
    const std::vector<std::uint8_t> apres = menus();
    EXPECT_FALSE(permise(apres, 121));
    EXPECT_TRUE(permise(apres, 120)) << "only the chosen submenu is forbidden";
    EXPECT_NE(texte().find("Options interdites"), std::string::npos) << texte();
    EXPECT_EQ(commande(commandeAnnuler), 1);
    EXPECT_EQ(menus(), avant) << "undo restores the former set";
    EXPECT_EQ(commande(commandeAnnuler), 0) << "one undo step only";
}

// A request for another annex window (the styles palette) reaches the
// dialogs layer and changes neither the figure nor its menus.
TEST_F(FiltreMenusHote, AutreAnnexeSansEffet) {
    const std::string avant = texte();
    const std::vector<std::uint8_t> etat = menus();
    EXPECT_EQ(commande(commandePalette), 1);
    tests::pompeMessages();
    EXPECT_EQ(texte(), avant);
    EXPECT_EQ(menus(), etat);
    EXPECT_EQ(fenetreFiltre(hote.hwnd()), nullptr);
}

// The library unloads with its filter window open, and a second load in the
// same process serves the requests again.
TEST(FiltreMenusChargement, DechargePuisRecharge) {
    tests::FenetreHote hote;
    for (int tour = 0; tour < 2; ++tour) {
        // The figure goes first; its filter's close waits for a loop that
        // the unload comes before.
        const HWND filtre = tests::fenetreOuverteAuDechargement(hote.hwnd(), figureA, commandeFiltre, classeFiltre, true);
        EXPECT_NE(filtre, nullptr) << "opened, round " << tour;
        EXPECT_FALSE(IsWindow(filtre)) << "the window goes with the library, round " << tour;
        tests::pompeMessages();
    }
}

}  // namespace
