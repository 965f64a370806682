// Undo and redo as a host reaches them: figures changed through the text
// exports, the undo and redo menu commands sent to the figure's dispatcher,
// values read back. The store is shared by the figures of the library; a
// destroyed figure takes its snapshots with it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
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
using FnTraiteMessage = std::uint8_t(FX_REGISTRE*)(std::int16_t, flatfig::TMessageFigure*);

constexpr std::uint32_t commandeAnnuler = 93, commandeRefaire = 122;
constexpr WPARAM avisModifiee = 1025, avisSecond = 1088;
constexpr double valeurAbsente = 2.430733063294;

std::string figureK(double k) { return "Figure Flatfig\r\nk = " + std::to_string(static_cast<int>(k)) + "\r\n"; }

class AnnulationHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = dll.fonction<FnCree>("FXCreeFigEtRenvoieNumero");
        detruit = dll.fonction<FnNumero>("FXDetruitFigure");
        executeTexte = dll.fonction<FnNumeroTexte>("FXExecuterTexte");
        valeur = dll.fonction<FnValeur>("FXValeurScalaireDouble");
        traiteMessage = dll.fonction<FnTraiteMessage>("traiteMessageFXParNumero");
        ASSERT_TRUE(cree && detruit && executeTexte && valeur && traiteMessage);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    // An empty figure: a figure made from a text can already undo back to empty.
    std::int16_t nouvelle() {
        const std::int16_t n = cree(hote.hwnd(), nullptr, nullptr, "");
        vivantes.push_back(n);
        return n;
    }
    // A change as a host makes it: the whole text replaced.
    void change(std::int16_t n, double k) { executeTexte(n, figureK(k).c_str()); }
    std::uint8_t commande(std::int16_t n, std::uint32_t c) {
        flatfig::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = c;
        return traiteMessage(n, &m);
    }
    void oublie(std::int16_t n) { std::erase(vivantes, n); }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    FnCree cree = nullptr;
    FnNumero detruit = nullptr;
    FnNumeroTexte executeTexte = nullptr;
    FnValeur valeur = nullptr;
    FnTraiteMessage traiteMessage = nullptr;
};

TEST_F(AnnulationHote, CommandesDuMenuAnnulerEtRefaire) {
    const std::int16_t n = nouvelle();
    ASSERT_NE(n, 0);
    EXPECT_EQ(commande(n, commandeAnnuler), 0) << "nothing to undo yet";
    change(n, 2);
    change(n, 3);
    change(n, 4);
    const std::size_t avis = hote.nombre(WM_KEYUP, avisModifiee);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 3.0);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisModifiee), avis + 1);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSecond), avis + 1);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 2.0);
    EXPECT_EQ(commande(n, commandeRefaire), 1);
    EXPECT_EQ(valeur(n, "k"), 3.0);
    EXPECT_EQ(commande(n, commandeRefaire), 0) << "one level of redo";
    EXPECT_EQ(valeur(n, "k"), 3.0);
}

// Two figures share the store; destroying one removes its snapshots, the
// other undoes its own in order, and a new figure in the freed slot finds
// nothing to undo.
TEST_F(AnnulationHote, FigureDetruiteLesAutresGardentLeursEtats) {
    const std::int16_t a = nouvelle(), b = nouvelle();
    ASSERT_TRUE(a != 0 && b != 0);
    change(a, 1);
    change(b, 10);
    change(a, 2);
    change(b, 11);
    change(a, 3);
    change(b, 12);
    detruit(a);
    oublie(a);
    EXPECT_EQ(commande(b, commandeAnnuler), 1);
    EXPECT_EQ(valeur(b, "k"), 11.0);
    EXPECT_EQ(commande(b, commandeAnnuler), 1);
    EXPECT_EQ(valeur(b, "k"), 10.0);
    const std::int16_t c = nouvelle();
    ASSERT_EQ(c, a);
    EXPECT_EQ(commande(c, commandeAnnuler), 0);
    EXPECT_EQ(valeur(c, "k"), valeurAbsente);
}

// A text with a prototype replaced by one without: the undo brings back the
// object the prototype made.
TEST_F(AnnulationHote, PrototypesRevenusApresAnnulation) {
    using FnValide = std::uint8_t(FX_STDCALL*)(std::int16_t, const char*);
    const auto valide = dll.fonction<FnValide>("FXObjetValide");
    ASSERT_NE(valide, nullptr);
    const std::int16_t n = nouvelle();
    ASSERT_NE(n, 0);
    executeTexte(n,
                 "Figure Flatfig\r\n"
                 "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
                 "M point de coordonn\xE9" "es (3,2) dans le rep\xE8re Vovi\r\n"
                 "D\xE9" "but de [Sym]\r\nP point donn\xE9\r\nO point donn\xE9\r\n"
                 "S image de P par la sym\xE9trie de centre O\r\nDescription de l'interface\r\n"
                 "S sym de P par rapport \xE0 O\r\nPoint:\r\nCentre:\r\nImage:\r\nLe sym\xE9trique.\r\n"
                 "Fin de [Sym]\r\nJ sym de M par rapport \xE0 A\r\n");
    ASSERT_EQ(valide(n, "J"), 1);
    change(n, 1);
    ASSERT_EQ(valide(n, "J"), 0);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valide(n, "J"), 1);
    EXPECT_EQ(valeur(n, "k"), valeurAbsente);
}

// A figure whose text passes what a snapshot holds: the change goes on
// without an undo point, nothing is cut, and the snapshot taken before it
// stays usable.
TEST_F(AnnulationHote, TexteTropLongPourUnInstantane) {
    const std::int16_t n = nouvelle();
    ASSERT_NE(n, 0);
    change(n, 1);
    std::string commentaire;
    while (commentaire.size() < 65400) commentaire += std::string(98, 'c') + "\r\n";
    const std::string longue = figureK(2) + "Commentaire\r\n" + commentaire;
    change(n, 2);            // snapshot of k = 1
    executeTexte(n, longue.c_str());  // snapshot of k = 2, short
    EXPECT_EQ(valeur(n, "k"), 2.0);
    change(n, 3);            // the long text cannot be kept: no undo point
    EXPECT_EQ(valeur(n, "k"), 3.0);
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 2.0) << "the undo goes to the short text before the long one";
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(valeur(n, "k"), 1.0);
}

}  // namespace
