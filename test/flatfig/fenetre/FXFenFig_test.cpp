#include "flatfig/fenetre/FXFenFig.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <memory>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/modele/FXtype.h"
#include "commun/baseProc.h"
#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXinterf.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/TouchesTenues.h"

namespace flatfig {

using namespace commun;
namespace {

int menusAffiches = 0;              // pop-up menus asked for

// While it lives, a pop-up menu shown is counted and closed at once, from a
// thread timer that only the menu's own loop dispatches.
class MenuFermeAussitot {
public:
    MenuFermeAussitot() : minuterie_(SetTimer(nullptr, 0, 50, &ferme)) {}
    ~MenuFermeAussitot() { KillTimer(nullptr, minuterie_); }
    MenuFermeAussitot(const MenuFermeAussitot&) = delete;
    MenuFermeAussitot& operator=(const MenuFermeAussitot&) = delete;

private:
    static void CALLBACK ferme(HWND, UINT, UINT_PTR, DWORD) {
        ++menusAffiches;
        EndMenu();
    }
    UINT_PTR minuterie_;
};

// The host's WM_KEYUP notices, recorded by a procedure laid over the test host's.
std::vector<WPARAM> avisHote;
WNDPROC procedureHote = nullptr;
LRESULT CALLBACK enregistreAvis(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_KEYUP) avisHote.push_back(w);
    return CallWindowProcA(procedureHote, h, m, w, l);
}

using tests::TouchesTenues;

// A figure of slot 4 in a host window, with its form.
class FormeFigure : public ::testing::Test {
protected:
    void SetUp() override {
        avisHote.clear();
        procedureHote = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hote_.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&enregistreAvis)));
        menusAffiches = 0;
        f_ = std::make_unique<TfigureFlatfig>();
        f_->numeroFigure = 4;
        f_->fenetre.fenetreHote = f_->fenetre.fenetreDessin = hote_.hwnd();
        tests::pretePlace(4, f_.get());
        forme_ = creeFormeFigure(4, hote_.hwnd(), "Nom=Essai");
        ASSERT_NE(forme_, nullptr);
        f_->fenetre.fenetreFiche = forme_->handle();
    }
    void TearDown() override {
        libereFormeFigure(4);
        tests::reprendPlace(4);
    }
    tests::FenetreHote hote_{300, 200};
    std::unique_ptr<TfigureFlatfig> f_;
    TFXFen* forme_ = nullptr;
};

TEST_F(FormeFigure, ActivationEtDesactivation) {
    EXPECT_EQ(creeFormeFigure(4, hote_.hwnd(), ""), nullptr) << "one form per slot";
    EXPECT_EQ(creeFormeFigure(65, hote_.hwnd(), ""), nullptr);
    EXPECT_EQ(formeFigure(4), forme_);
    EXPECT_EQ(forme_->parametresFenetre, "Nom=Essai");
    EXPECT_FALSE(forme_->visible());
    EXPECT_EQ(GetAncestor(forme_->handle(), GA_PARENT), GetDesktopWindow());

    activeFigure(4);
    EXPECT_TRUE(forme_->visible());
    EXPECT_EQ(GetAncestor(forme_->handle(), GA_PARENT), hote_.hwnd());
    EXPECT_EQ(f_->fenetre.fenetreDessin, forme_->handle());
    EXPECT_EQ(f_->fenetre.fenetreHoteRacine, nullptr) << "a top-level host has no top-level ancestor";
    EXPECT_FALSE(forme_->changementEnCours);
    RECT hote{}, forme{};
    GetWindowRect(hote_.hwnd(), &hote);
    GetWindowRect(forme_->handle(), &forme);
    POINT coin{forme.left, forme.top};
    ScreenToClient(hote_.hwnd(), &coin);
    EXPECT_EQ(coin.x, 0);
    EXPECT_EQ(coin.y, 0);
    EXPECT_EQ(forme.right - forme.left, hote.right - hote.left);
    EXPECT_EQ(forme.bottom - forme.top, hote.bottom - hote.top);

    // Losing the focus: the form posts itself its deactivation and hides.
    f_->figureModifiee = true;
    SetFocus(hote_.hwnd());
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !forme_->visible(); }, 2000));
    EXPECT_EQ(f_->fenetre.fenetreDessin, hote_.hwnd());
    EXPECT_TRUE(forme_->changementEnCours);
    EXPECT_EQ(avisHote, std::vector<WPARAM>{avisFigureModifiee}) << "modified: the host hears 1025";

    // Unmodified, or while a message box of the engine is open.
    f_->figureModifiee = false;
    activeFigure(4);
    boiteMessageOuverte = true;
    SetFocus(hote_.hwnd());
    tests::pompeMessagesJusqua([] { return false; }, 300);
    EXPECT_TRUE(forme_->visible()) << "a box of the engine took the focus";
    boiteMessageOuverte = false;
    SetFocus(forme_->handle());
    SetFocus(hote_.hwnd());
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !forme_->visible(); }, 2000));
    EXPECT_EQ(avisHote.size(), 1u);

    // Hiding it again by program does not post anything.
    masqueFormeFigure(4);
    EXPECT_FALSE(forme_->visible());
}

// A host line "Activer la figure" shows the hidden form over its host at
// once, before any message is pumped.
TEST_F(FormeFigure, DirectiveActiverLaFigure) {
    FXExecuteLigneFigEtRedessine(4, "Activer la figure");
    EXPECT_TRUE(forme_->visible());
    EXPECT_EQ(f_->fenetre.fenetreDessin, forme_->handle());
    masqueFormeFigure(4);
}

// Annex windows of a figure in a top-level host get no parent; in a host
// that is a child window, the host's top-level window.
TEST_F(FormeFigure, ParentDesAnnexes) {
    const HWND annexe = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    activeFigure(4);
    attacheAFenetreHote(4, annexe);
    EXPECT_EQ(GetAncestor(annexe, GA_PARENT), GetDesktopWindow());
    masqueFormeFigure(4);
    libereFormeFigure(4);

    const HWND enfant = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, hote_.hwnd(), nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    f_->fenetre.fenetreHote = f_->fenetre.fenetreDessin = enfant;
    f_->fenetre.fenetreHoteRacine = nullptr;
    forme_ = creeFormeFigure(4, enfant, "");
    ASSERT_NE(forme_, nullptr);
    activeFigure(4);
    EXPECT_EQ(f_->fenetre.fenetreHoteRacine, hote_.hwnd());
    attacheAFenetreHote(4, annexe);
    EXPECT_EQ(GetAncestor(annexe, GA_PARENT), hote_.hwnd());
    DestroyWindow(annexe);
    libereFormeFigure(4);
    DestroyWindow(enfant);
}

// Keys with Alt and F10 come as system keys: they reach the dispatcher as
// keys (F10 is key code 224, for the command objects of that key).
TEST_F(FormeFigure, TouchesSysteme) {
    // No drawing window: F1 asks for no help file.
    f_->fenetre.fenetreDessin = nullptr;
    {
        const TouchesTenues tenues{VK_MENU};
        SendMessageA(forme_->handle(), WM_SYSKEYDOWN, VK_F1, 0x20000000);
    }
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_KEYDOWN));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.wParam, static_cast<std::uint32_t>(VK_F1));
    SendMessageA(forme_->handle(), WM_SYSKEYDOWN, VK_F10, 0);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_KEYDOWN));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.wParam, static_cast<std::uint32_t>(VK_F10));
    SendMessageA(forme_->handle(), WM_SYSKEYUP, VK_F1, 0x20000000);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_KEYUP));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.wParam, static_cast<std::uint32_t>(VK_F1));
}

TEST_F(FormeFigure, BoutonDuMilieuIgnore) {
    activeFigure(4);
    const TMessageFigure& recu = f_->fenetre.etat.messageFigure;
    SendMessageA(forme_->handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 20));
    EXPECT_EQ(recu.message, static_cast<std::uint32_t>(WM_RBUTTONDOWN));
    SendMessageA(forme_->handle(), WM_RBUTTONUP, 0, MAKELPARAM(10, 20));
    EXPECT_EQ(recu.message, static_cast<std::uint32_t>(WM_RBUTTONUP));
    // A middle press and release replay nothing.
    SendMessageA(forme_->handle(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(11, 21));
    SendMessageA(forme_->handle(), WM_MBUTTONUP, 0, MAKELPARAM(11, 21));
    EXPECT_EQ(recu.message, static_cast<std::uint32_t>(WM_RBUTTONUP));
    EXPECT_EQ(recu.x, 10);

    // A double click shows the menu and swallows its press.
    f_->commandesAutorisees.set();
    {
        const MenuFermeAussitot fermeture;
        SendMessageA(forme_->handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1, 1));
    }
    EXPECT_EQ(menusAffiches, 1);
    SendMessageA(forme_->handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    EXPECT_EQ(recu.message, static_cast<std::uint32_t>(WM_LBUTTONDOWN));
    SendMessageA(forme_->handle(), WM_LBUTTONUP, 0, MAKELPARAM(1, 1));

    // A right double click as the system sends it: its second press comes as
    // WM_RBUTTONDBLCLK; the dispatcher gets two paired presses and releases.
    const int menusAvant = menusAffiches;
    {
        const MenuFermeAussitot fermeture;
        for (UINT m : {UINT{WM_RBUTTONDOWN}, UINT{WM_RBUTTONUP}, UINT{WM_RBUTTONDBLCLK}, UINT{WM_RBUTTONUP}}) {
            SendMessageA(forme_->handle(), m, 0, MAKELPARAM(7, 8));
            EXPECT_EQ(recu.message, static_cast<std::uint32_t>(m == WM_RBUTTONDBLCLK ? WM_RBUTTONDOWN : m));
        }
    }
    EXPECT_EQ(menusAffiches, menusAvant) << "a right double click shows no menu";
}

// With a command dialog of the figure open, a host's click picks for it;
// a button other than left or right replays nothing.
TEST_F(FormeFigure, ClicDeLHotePourLeDialogueOuvert) {
    TtableDesVariablesPartagees partage{};
    TtableDesVariablesPartagees* precedent = tablePartagee();
    fixeTablePartagee(&partage);
    activeFigure(4);
    partage.genreAnnexe = annexeDialogue;
    partage.proprietaireAnnexe = forme_->handle();
    const TMessageFigure& recu = f_->fenetre.etat.messageFigure;
    FXMouseDown(4, 2, 0, 12.0f, 34.0f);
    EXPECT_EQ(recu.message, static_cast<std::uint32_t>(WM_RBUTTONDOWN));
    EXPECT_EQ(recu.x, 12);
    EXPECT_EQ(recu.y, 34);
    FXMouseDown(4, 3, 0, 50.0f, 60.0f);
    FXMouseDown(4, 0, 0, 50.0f, 60.0f);
    EXPECT_EQ(recu.x, 12) << "a middle button replays nothing";
    FXMouseDown(4, 1, 0, 5.0f, 6.0f);
    EXPECT_EQ(recu.message, static_cast<std::uint32_t>(WM_LBUTTONDOWN));
    EXPECT_EQ(recu.x, 5);
    fixeTablePartagee(precedent);
}

TEST_F(FormeFigure, ClicsAvecModificateurs) {
    activeFigure(4);
    {
        const TouchesTenues tenues{VK_SHIFT, VK_MENU};
        SendMessageA(forme_->handle(), WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(5, 5));
    }
    EXPECT_EQ(avisHote, std::vector<WPARAM>{avisClicMajAlt});
    {
        // Shift+Ctrl opens the direct-execution box.
        const TouchesTenues tenues{VK_SHIFT, VK_CONTROL};
        tests::RepondeurBoites repondeur(IDCANCEL);
        SendMessageA(forme_->handle(), WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT | MK_CONTROL, MAKELPARAM(5, 5));
        EXPECT_TRUE(repondeur.aRepondu());
        ASSERT_EQ(repondeur.titres().size(), 1u);
        EXPECT_EQ(repondeur.titres()[0].rfind("Execution directe", 0), 0u) << repondeur.titres()[0];
    }
    {
        f_->commandesAutorisees.set();
        const TouchesTenues tenues{VK_SHIFT};
        const MenuFermeAussitot fermeture;
        SendMessageA(forme_->handle(), WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(5, 5));
    }
    EXPECT_EQ(menusAffiches, 1);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, 0u) << "none of these is a click for the figure";
    EXPECT_EQ(avisHote.size(), 1u);
}

TEST_F(FormeFigure, MessagesDeLaForme) {
    // Timer 272 is dropped; 0x823 hides, 0x821 activates.
    SendMessageA(forme_->handle(), WM_TIMER, timerSuiviHote, 0);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, 0u);
    SendMessageA(forme_->handle(), messageActiveFigure, 0, 0);
    EXPECT_TRUE(forme_->visible());
    SendMessageA(forme_->handle(), messageDesactiveFigure, 0, 0);
    EXPECT_FALSE(forme_->visible());
    SendMessageA(forme_->handle(), WM_COMMAND, 0x10000 + 4321, 0);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_COMMAND));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.wParam, 0x10000u + 4321u) << "the record goes on unchanged";
}

}  // namespace
}  // namespace flatfig
