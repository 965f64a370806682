// A message to any kind of window of the libraries counts as a call into the
// library, from outside any call: seen inside the library's procedure, or
// from a window of the test that the library's procedure alone is calling.
#include "vcl/ProcedureFenetre.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "commun/AppelsBibliotheque.h"
#include "vcl/BoiteBoutons.h"
#include "vcl/Controles.h"
#include "vcl/Fenetre.h"
#include "vcl/GrilleRapport.h"
#include "vcl/ModeleDialogue.h"
#include "vcl/SousClasseFenetre.h"
#include "vcl/ZoneTexte.h"

namespace vcl {
namespace {

// Each row of a table builds one kind of window on or beside a witness window and drives it by
// messages. Wherever control comes back into the test's own code, the answer of
// commun::appelEnCours() is appended to one shared list. The first test wants that list non-empty
// and all true for each row, with no call left open between rows. The second puts a counted
// procedure over the witness's own and takes it off again, expecting true, then false. The list
// must be cleared before each measurement.
constexpr UINT messageEssai = WM_APP + 0x70;

// Whether a call was under way, at each point the test looked.
std::vector<bool> vus;

void regarde() { vus.push_back(commun::appelEnCours()); }

// A window of the test, not of the library: it looks as the controls of the
// library tell it something (keys, drops, notifications), and when the
// test's own message reaches it.
LRESULT CALLBACK procedureTemoin(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == messageToucheControle || m == messageDepotListe || m == WM_NOTIFY || m == messageEssai) regarde();
    // A key is answered here and stops; the other watched messages still go on to DefWindowProcA
    // once noted.
    if (m == messageToucheControle) return 0;
    return DefWindowProcA(h, m, w, l);
}

class Temoin {
public:
    // The class is never unregistered, so a second Temoin in the same process finds it already
    // there: RegisterClassA fails, and the window is still created. A failed creation shows only
    // as a null hwnd().
    Temoin() {
        WNDCLASSA c{};
        c.lpfnWndProc = procedureTemoin;
        c.hInstance = GetModuleHandleA(nullptr);
        c.lpszClassName = "TemoinProcedureFenetre";
        RegisterClassA(&c);
        hwnd_ = CreateWindowExA(0, c.lpszClassName, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, c.hInstance,
                                nullptr);
    }
    ~Temoin() { DestroyWindow(hwnd_); }
    // A copy would destroy the same window twice.
    Temoin(const Temoin&) = delete;
    Temoin& operator=(const Temoin&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};

class FenetreEssai final : public FenetreMessages {
    bool traite(UINT message, WPARAM, LPARAM, LRESULT&) override {
        if (message != messageEssai) return false;
        regarde();
        return true;
    }
};

class VeilleEssai final : public SousClasseFenetre {
    bool traite(UINT message, WPARAM, LPARAM, LRESULT&) override {
        if (message != messageEssai) return false;
        regarde();
        return true;
    }
};

INT_PTR CALLBACK procedureBoiteEssai(HWND boite, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    regarde();
    // Ending the box while it initialises closes it without any user input; the 1 is the result
    // its row expects.
    EndDialog(boite, 1);
    return TRUE;
}

// With its corner at 0, 0, right and bottom are also the width and height, and the controls fit
// the witness's 300 x 200.
constexpr RECT cadre{0, 0, 120, 80};

struct Cas {
    const char* fenetre;
    // A failed ASSERT leaves only this function, not the test, which goes on to check the list.
    std::function<void(HWND temoin)> envoie;
};

const Cas cas[] = {
    {"a window of a class the library registers",
     [](HWND) {
         FenetreEssai f;
         ASSERT_TRUE(f.cree("essai"));
         SendMessageA(f.handle(), messageEssai, 0, 0);
     }},
    {"a window the library watches",
     [](HWND temoin) {
         VeilleEssai v;
         ASSERT_TRUE(v.installe(temoin));
         SendMessageA(temoin, messageEssai, 0, 0);
     }},
    {"a control that hands its keys to its parent",
     [](HWND temoin) {
         BoutonPoussoir b;
         ASSERT_TRUE(b.cree(temoin, 1, "b", cadre));
         b.transmetTouches();
         // The button itself never looks: the entry comes from the witness, its parent, when the
         // key is handed up.
         SendMessageA(b.handle(), WM_KEYDOWN, 'A', 0);
     }},
    {"a list whose lines are dragged",
     [](HWND temoin) {
         ListeChoix l;
         ASSERT_TRUE(l.cree(temoin, 2, cadre));
         l.ajoute("ligne");
         // A whole drag sent by hand: press at 5, 5, move 95 right and 65 down, release at the
         // same place.
         SendMessageA(l.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
         SendMessageA(l.handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 70));
         SendMessageA(l.handle(), WM_LBUTTONUP, 0, MAKELPARAM(100, 70));
     }},
    {"an edit that watches its keys",
     [](HWND temoin) {
         ZoneTexte z;
         ASSERT_TRUE(z.cree(temoin, 3, cadre, false, 100, [](UINT) {
             regarde();
             return false;
         }));
         SendMessageA(z.handle(), WM_KEYDOWN, 'A', 0);
     }},
    {"a grid of a range of rows",
     [](HWND temoin) {
         GrilleRapport g;
         ASSERT_TRUE(g.cree(temoin, 4, cadre, true));
         g.fixeColonnes({"a"}, {50});
         // Drops what creation and the columns may have notified, so that only filling the grid
         // can satisfy the test.
         vus.clear();
         g.remplit({{"x"}});  // the grid tells its parent of the row inserted
     }},
    {"a box of buttons",
     [](HWND temoin) {
         DescriptionBoite d;
         d.titre = "essai";
         d.largeurClient = 100;
         d.hauteurClient = 60;
         d.boutons.push_back({"Ok", 10, 10, 60, 20});
         d.peint = [](HDC dc) {
             regarde();
             // Posted, not sent: the painting finishes before the box's loop takes up the button's
             // command.
             PostMessageA(WindowFromDC(dc), WM_COMMAND, premierIdBouton, 0);
         };
         EXPECT_EQ(boiteBoutonsModale(temoin, d), 1);
     }},
    {"a modal box",
     [](HWND temoin) {
         ModeleDialogue m;
         m.entete(WS_POPUP | WS_CAPTION | DS_SETFONT, 0, 0, 100, 50);
         EXPECT_EQ(boiteModale<&procedureBoiteEssai>(m.modele(), temoin, 0), 1);
     }},
};

TEST(ProcedureFenetre, UnMessageAChaqueGenreDeFenetreDeLaBibliothequeCompteUnAppel) {
    const Temoin temoin;
    ASSERT_NE(temoin.hwnd(), nullptr);
    for (const Cas& c : cas) {
        // A call left open by an earlier row would make every later look true for the wrong
        // reason.
        ASSERT_FALSE(commun::appelEnCours()) << c.fenetre;
        vus.clear();
        c.envoie(temoin.hwnd());
        // Needed beside the comparison below, which an empty list would pass.
        EXPECT_FALSE(vus.empty()) << c.fenetre << ": never reached";
        EXPECT_EQ(vus, std::vector<bool>(vus.size(), true)) << c.fenetre;
    }
    EXPECT_FALSE(commun::appelEnCours());
}

TEST(ProcedureFenetre, UneProcedureRemplaceeSeRemetEtSeSaitEnPlace) {
    const Temoin temoin;
    // The witness's class already uses procedureTemoin, so the counting around it is all that
    // changes.
    const WNDPROC ancienne = sousClasse<&procedureTemoin>(temoin.hwnd());
    ASSERT_NE(ancienne, nullptr);
    EXPECT_TRUE(sousClasseEnPlace<&procedureTemoin>(temoin.hwnd()));
    vus.clear();
    SendMessageA(temoin.hwnd(), messageEssai, 0, 0);
    EXPECT_EQ(vus, std::vector<bool>{true});
    remetProcedure(temoin.hwnd(), ancienne);
    EXPECT_FALSE(sousClasseEnPlace<&procedureTemoin>(temoin.hwnd()));
    vus.clear();
    SendMessageA(temoin.hwnd(), messageEssai, 0, 0);
    EXPECT_EQ(vus, std::vector<bool>{false}) << "the test's own procedure again";
    EXPECT_EQ(sousClasse<&procedureTemoin>(nullptr), nullptr) << "no window";
}

}  // namespace
}  // namespace vcl
