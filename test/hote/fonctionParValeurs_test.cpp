// The function-by-values window as a host sees it: menu command 128 opens it
// once the loop runs; a pair typed with a decimal comma is refused with 608,
// a pasted line without a line end is added; ten of eleven edits can be
// undone; Ok with a new name makes the function, which the figure's undo
// takes away again; the name of a point is refused with 522. The library
// unloads with the window open.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <string>

#include "commun/FXmessages.h"
#include "test/support/ControlesHote.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const char* const figureA =
    "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";
constexpr const char* classeValFon = "FXFenetreValFon";
constexpr std::uint32_t commandeValFon = 128, commandeAnnuler = 93;
constexpr int idNom = 101, idCouple = 102, idAjouter = 104, idOk = 105, idGrille = 108, idDefaire = 111,
              idColler = 115;
const char* const phraseFonction = "f fonction d\xE9" "finie par valeurs";

std::string cellule(HWND grille, int ligne, int colonne) { return tests::celluleGrille(grille, ligne, colonne); }

class FonctionParValeursHote : public tests::FigureHote {
protected:
    FonctionParValeursHote() : FigureHote(figureA) {}
    HWND ouvre() {
        EXPECT_EQ(commande(commandeValFon), 1);
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classeValFon)) != nullptr; },
                                   3000);
        return h;
    }
    static void tape(HWND fenetre, const char* couple) {
        SetWindowTextA(GetDlgItem(fenetre, idCouple), couple);
        SendMessageA(GetDlgItem(fenetre, idAjouter), BM_CLICK, 0, 0);
    }
    static bool defaireActif(HWND fenetre) {
        return (GetMenuState(GetMenu(fenetre), idDefaire, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }

};

TEST_F(FonctionParValeursHote, SaisieCollageAnnulationsEtOk) {
    // The undo history emptied first: the step counted below is the window's.
    for (int i = 0; i < 50 && commande(commandeAnnuler) == 1; ++i) {
    }
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    const HWND grille = GetDlgItem(fenetre, idGrille);
    EXPECT_FALSE(defaireActif(fenetre));
    {
        // The library's first report after its load is swallowed: a second try shows it.
        tests::RepondeurBoites r(IDOK, 2);
        tape(fenetre, "1,5 2");
        if (!r.aRepondu()) tape(fenetre, "1,5 2");
        ASSERT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("1,5"), std::string::npos) << r.texteStatique();
    }
    EXPECT_EQ(cellule(grille, 0, 0), "");

    ASSERT_TRUE(tests::ecritPressePapiers("1,5\t2"));
    SendMessageA(fenetre, WM_COMMAND, idColler, 0);
    EXPECT_EQ(cellule(grille, 0, 0), "1.5");
    EXPECT_EQ(cellule(grille, 0, 1), "2");

    // Ten more edits: the eleventh is the paste, which stays.
    for (int i = 0; i < 10; ++i) tape(fenetre, (std::to_string(10 + i) + " " + std::to_string(i)).c_str());
    EXPECT_EQ(cellule(grille, 10, 0), "19");
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(defaireActif(fenetre)) << i;
        SendMessageA(fenetre, WM_COMMAND, idDefaire, 0);
    }
    EXPECT_FALSE(defaireActif(fenetre));
    EXPECT_EQ(cellule(grille, 0, 0), "1.5");
    EXPECT_EQ(cellule(grille, 1, 0), "");

    SetWindowTextA(GetDlgItem(fenetre, idNom), "f");
    SendMessageA(GetDlgItem(fenetre, idOk), BM_CLICK, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre); }, 2000)) << "gone after Ok";
    EXPECT_NE(texte().find(phraseFonction), std::string::npos) << texte();
    EXPECT_NE(texte().find("(1.5,2)"), std::string::npos) << texte();
    EXPECT_EQ(commande(commandeAnnuler), 1);
    EXPECT_EQ(texte().find(phraseFonction), std::string::npos) << "undone: " << texte();
}

TEST_F(FonctionParValeursHote, NomDUnPointRefuse) {
    const std::string avant = texte();
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    SetWindowTextA(GetDlgItem(fenetre, idNom), "A");
    {
        tests::RepondeurBoites r(IDOK, 2);
        SendMessageA(GetDlgItem(fenetre, idOk), BM_CLICK, 0, 0);
        if (!r.aRepondu()) SendMessageA(GetDlgItem(fenetre, idOk), BM_CLICK, 0, 0);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("A"), std::string::npos) << r.texteStatique();
    }
    tests::pompeMessages();
    EXPECT_TRUE(IsWindow(fenetre)) << "stays open";
    EXPECT_EQ(texte(), avant);
    SendMessageA(fenetre, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre); }, 2000));
    EXPECT_EQ(texte(), avant);
}

TEST(FonctionParValeursChargement, DechargeAvecLaFenetreOuverte) {
    tests::FenetreHote hote;
    for (int tour = 0; tour < 2; ++tour) {
        const HWND fenetre = tests::fenetreOuverteAuDechargement(hote.hwnd(), figureA, commandeValFon, classeValFon, false);
        EXPECT_NE(fenetre, nullptr) << "opened, round " << tour;
        EXPECT_FALSE(IsWindow(fenetre)) << "the window goes with the library, round " << tour;
        tests::pompeMessages();
    }
}

}  // namespace
