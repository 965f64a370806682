/*
 * The tests send real Win32 messages to the form of one figure inside a host window and watch what
 * comes out. Results are read in three places: the messages handed to the mouse unit, the WM_KEYUP
 * notices received by the host, and the last message recorded in the figure's window state. The
 * recorders write to globals because a window procedure and a timer callback carry no pointer to
 * the test, so the fixture clears those globals before each test. Activation must come before the
 * mouse tests, since the form starts hidden and outside its host.
 */
#include "flatfig/window/FXFenFig.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/model/FXtype.h"
#include "commun/baseProc.h"
#include "flatfig/window/FXfenMer.h"
#include "flatfig/window/FXinterf.h"
#include "flatfig/window/FXposte.h"
#include "flatfig/model/Crochets.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace flatfig {
namespace {

std::vector<std::uint32_t> souris;  // messages the mouse unit received
int menusAffiches = 0;              // pop-up menus asked for

// Each handler goes through note, which keeps only the message number and answers 1. Click
// positions are therefore checked in the figure's messageFigure record, not here.
struct SourisEnregistreuse final : TcoutureSouris {
    std::uint8_t note(const TMessageFigure& m) {
        souris.push_back(m.message);
        return 1;
    }
    std::uint8_t sourisDeplacee(TfigureFlatfig&, const TMessageFigure& m) override { return note(m); }
    std::uint8_t sourisGaucheEnfoncee(TfigureFlatfig&, const TMessageFigure& m) override { return note(m); }
    std::uint8_t sourisGaucheRelachee(TfigureFlatfig&, const TMessageFigure& m) override { return note(m); }
    std::uint8_t sourisDroiteEnfoncee(TfigureFlatfig&, const TMessageFigure& m) override { return note(m); }
    std::uint8_t sourisDroiteRelachee(TfigureFlatfig&, const TMessageFigure& m) override { return note(m); }
};
SourisEnregistreuse sourisEnregistreuse;

// While it lives, a pop-up menu shown is counted and closed at once, from a
// thread timer that only the menu's own loop dispatches.
class MenuFermeAussitot {
public:
    // With no window given, SetTimer ignores the requested id 0 and returns a new one, which
    // KillTimer needs later. The object must be created on the thread that shows the menu.
    MenuFermeAussitot() : minuterie_(SetTimer(nullptr, 0, 50, &ferme)) {}
    ~MenuFermeAussitot() { KillTimer(nullptr, minuterie_); }
    MenuFermeAussitot(const MenuFermeAussitot&) = delete;
    MenuFermeAussitot& operator=(const MenuFermeAussitot&) = delete;

private:
    static void CALLBACK ferme(HWND, UINT, UINT_PTR, DWORD) {
        // This counts timer ticks, not menus: a tick with no menu open would add one too. Keep the
        // object's lifetime tight around the call that opens the menu, or an expected count of 1
        // no longer means one menu.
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
    // The message still reaches the test host's own procedure. CallWindowProcA is required because
    // the value returned by SetWindowLongPtrA may be a handle rather than a callable address.
    return CallWindowProcA(procedureHote, h, m, w, l);
}

// Keys held as the keyboard state of the thread, for the object's lifetime.
class TouchesTenues {
public:
    // The whole 256-key table is replaced, so keys not listed read as up; 0x80 is the bit for a
    // key held down. The old table is saved first for the destructor to put back.
    explicit TouchesTenues(std::initializer_list<int> touches) {
        GetKeyboardState(avant_);
        BYTE etat[256] = {};
        for (int t : touches) etat[t] = 0x80;
        SetKeyboardState(etat);
    }
    ~TouchesTenues() { SetKeyboardState(avant_); }
    TouchesTenues(const TouchesTenues&) = delete;
    TouchesTenues& operator=(const TouchesTenues&) = delete;

private:
    BYTE avant_[256] = {};
};

// A figure of slot 4 in a host window, with its form.
class FormeFigure : public ::testing::Test {
protected:
    void SetUp() override {
        souris.clear();
        avisHote.clear();
        // The host window is new for each test, so the procedure saved here is the host's own and
        // not enregistreAvis, which would otherwise call itself without end.
        procedureHote = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hote_.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&enregistreAvis)));
        menusAffiches = 0;
        installeCouture<TcoutureSouris>(&sourisEnregistreuse);
        f_ = std::make_unique<TfigureFlatfig>();
        f_->numeroFigure = 4;
        // Both handles start on the host. Activation moves fenetreDessin to the form, and
        // deactivation moves it back to the host.
        f_->fenetre.fenetreHote = f_->fenetre.fenetreDessin = hote_.hwnd();
        tests::pretePlace(4, f_.get());
        forme_ = creeFormeFigure(4, hote_.hwnd(), "Nom=Essai");
        ASSERT_NE(forme_, nullptr);
        f_->fenetre.fenetreFiche = forme_->handle();
    }
    // The form goes first, while slot 4 still leads to its figure. The host window goes last,
    // since hote_ is declared before f_ and members are destroyed in reverse order.
    void TearDown() override {
        libereFormeFigure(4);
        tests::reprendPlace(4);
        installeCouture<TcoutureSouris>(nullptr);
    }
    tests::FenetreHote hote_{300, 200};
    std::unique_ptr<TfigureFlatfig> f_;
    // Not owned here: libereFormeFigure(4) ends the form's life, so the pointer must not be used
    // after that.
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
    EXPECT_EQ(f_->fenetre.fenetreHoteRacine, hote_.hwnd());
    EXPECT_FALSE(forme_->changementEnCours);
    RECT hote{}, forme{};
    GetWindowRect(hote_.hwnd(), &hote);
    GetWindowRect(forme_->handle(), &forme);
    // The form's corner is turned from screen to host client coordinates, so (0, 0) means it
    // starts at the client origin. Its size is compared with the host's whole window rectangle.
    POINT coin{forme.left, forme.top};
    ScreenToClient(hote_.hwnd(), &coin);
    EXPECT_EQ(coin.x, 0);
    EXPECT_EQ(coin.y, 0);
    EXPECT_EQ(forme.right - forme.left, hote.right - hote.left);
    EXPECT_EQ(forme.bottom - forme.top, hote.bottom - hote.top);

    // Losing the focus: the form posts itself its deactivation and hides.
    f_->figureModifiee = true;
    // The focus change itself is immediate, but the hiding waits for a posted message, so nothing
    // shows until the loop is pumped, here for at most 2000 ms.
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
    // The condition is never true, so the loop runs its full 300 ms and gives a wrongly posted
    // deactivation time to arrive.
    tests::pompeMessagesJusqua([] { return false; }, 300);
    EXPECT_TRUE(forme_->visible()) << "a box of the engine took the focus";
    boiteMessageOuverte = false;
    // The host already has the focus from the step above. Without giving it back to the form
    // first, the next SetFocus would change nothing and the form would lose no focus.
    SetFocus(forme_->handle());
    SetFocus(hote_.hwnd());
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !forme_->visible(); }, 2000));
    EXPECT_EQ(avisHote.size(), 1u);

    // Hiding it again by program does not post anything.
    masqueFormeFigure(4);
    EXPECT_FALSE(forme_->visible());
}

TEST_F(FormeFigure, BoutonDuMilieuIgnore) {
    activeFigure(4);
    // The right click leaves a known record at x = 10. The middle click uses x = 11, so it would
    // show up if it overwrote the record.
    SendMessageA(forme_->handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 20));
    SendMessageA(forme_->handle(), WM_RBUTTONUP, 0, MAKELPARAM(10, 20));
    ASSERT_EQ(souris, (std::vector<std::uint32_t>{WM_RBUTTONDOWN, WM_RBUTTONUP}));
    // A middle press and release replay nothing.
    SendMessageA(forme_->handle(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(11, 21));
    SendMessageA(forme_->handle(), WM_MBUTTONUP, 0, MAKELPARAM(11, 21));
    EXPECT_EQ(souris.size(), 2u);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_RBUTTONUP));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.x, 10);

    // A double click shows the menu and swallows its press.
    f_->commandesAutorisees.set();
    {
        // SendMessageA returns only once the menu's own loop ends, so without this timer the test
        // would block on the open menu.
        const MenuFermeAussitot fermeture;
        SendMessageA(forme_->handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(1, 1));
    }
    EXPECT_EQ(menusAffiches, 1);
    SendMessageA(forme_->handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    // The single WM_LBUTTONDOWN comes from the later press; the double click itself never reaches
    // the mouse unit.
    EXPECT_EQ(souris, (std::vector<std::uint32_t>{WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDOWN}));
}

// With a command dialog of the figure open, a host's click picks for it;
// a button other than left or right replays nothing.
TEST_F(FormeFigure, ClicDeLHotePourLeDialogueOuvert) {
    TtableDesVariablesPartagees partage{};
    TtableDesVariablesPartagees* precedent = tablePartagee();
    fixeTablePartagee(&partage);
    activeFigure(4);
    // The two fields together mark a dialog as open and as belonging to this form. The host's
    // clicks below are replayed under that state.
    partage.genreAnnexe = annexeDialogue;
    partage.proprietaireAnnexe = forme_->handle();
    FXMouseDown(4, 2, 0, 12.0f, 34.0f);
    ASSERT_EQ(souris, std::vector<std::uint32_t>{WM_RBUTTONDOWN});
    EXPECT_EQ(f_->fenetre.etat.messageFigure.x, 12);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.y, 34);
    // Buttons 3 and 0 come with x = 50, so the x of 12 still found below shows that the record was
    // not touched either.
    FXMouseDown(4, 3, 0, 50.0f, 60.0f);
    FXMouseDown(4, 0, 0, 50.0f, 60.0f);
    EXPECT_EQ(souris.size(), 1u) << "a middle button replays nothing";
    EXPECT_EQ(f_->fenetre.etat.messageFigure.x, 12);
    FXMouseDown(4, 1, 0, 5.0f, 6.0f);
    EXPECT_EQ(souris, (std::vector<std::uint32_t>{WM_RBUTTONDOWN, WM_LBUTTONDOWN}));
    fixeTablePartagee(precedent);
}

TEST_F(FormeFigure, ClicsAvecModificateurs) {
    activeFigure(4);
    {
        // Alt has no MK_ flag in a mouse message, so it can only be seen through the keyboard
        // state. The block ends the hold before the next combination.
        const TouchesTenues tenues{VK_SHIFT, VK_MENU};
        SendMessageA(forme_->handle(), WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(5, 5));
    }
    EXPECT_EQ(avisHote, std::vector<WPARAM>{avisClicMajAlt});
    {
        // Shift+Ctrl opens the direct-execution box.
        const TouchesTenues tenues{VK_SHIFT, VK_CONTROL};
        // The responder must exist before the click, because the box keeps SendMessageA from
        // returning until it is answered.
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
    EXPECT_TRUE(souris.empty()) << "none of these is a click for the figure";
    // Still the one notice of the Shift+Alt click: neither the box nor the menu adds another.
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
    // The high word of wParam is 1 and the low word 4321. Comparing the full value shows that the
    // high word is not stripped on the way.
    SendMessageA(forme_->handle(), WM_COMMAND, 0x10000 + 4321, 0);
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_COMMAND));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.wParam, 0x10000u + 4321u) << "the record goes on unchanged";
}

}  // namespace
}  // namespace flatfig
