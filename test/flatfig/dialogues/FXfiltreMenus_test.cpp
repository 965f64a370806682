// The menu filter driven as its user drives it: entries chosen in the lists,
// the buttons clicked, a drop between the lists; then what the figure keeps.
#include "flatfig/dialogues/FXfiltreMenus.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXlistesFiltre.h"
#include "test/support/HoteDll.h"
#include "test/support/PlaceFigure.h"
#include "test/support/TestFigureTexte.h"
#include "vcl/Controles.h"

namespace flatfig {
namespace {

// The same number goes into the figure, lends it a slot, and opens the filter, so the three must
// agree.
constexpr std::size_t numeroEssai = 5;

// Each test works on a one-point figure lent to a slot. The helpers find the window through
// fenetreFiltreMenus() on every call, so they follow a window that closes or reopens, and they
// need one open.
class FiltreMenus : public tests::TestFigureTexte {
protected:
    void SetUp() override {
        // The literal is cut after \xE9 because a hex escape takes every hex digit that follows,
        // and the "e" of "es" is one.
        installe("Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n");
        f->numeroFigure = numeroEssai;
        f->fenetre.fenetreHote = f->fenetre.fenetreDessin = f->fenetre.fenetreHoteRacine = hote.hwnd();
        tests::pretePlace(numeroEssai, f.get());
    }
    // The window goes first, and its pending messages are handled, while the slot still holds the
    // figure. Tests that have already closed the window pass here too.
    void TearDown() override {
        fermeFiltreMenus();
        tests::pompeMessages();
        tests::reprendPlace(numeroEssai);
    }
    HWND controle(int id) const { return GetDlgItem(fenetreFiltreMenus(), id); }
    // The click is sent and so handled at once; pumping then lets posted work finish, such as the
    // window going away after its own button.
    void clique(int id) {
        SendMessageA(controle(id), BM_CLICK, 0, 0);
        tests::pompeMessages();
    }
    std::vector<std::string> textes(int idListe) const {
        std::vector<std::string> t;
        const HWND liste = controle(idListe);
        const int n = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char tampon[128] = {};
            // LB_GETTEXT takes no buffer size, so an entry must fit in 127 characters and its
            // final zero.
            SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(tampon));
            t.emplace_back(tampon);
        }
        return t;
    }
    // Chooses (adds to the selection) the entry of the list that shows that path.
    void choisit(int idListe, const std::string& chemin) {
        const std::vector<std::string> t = textes(idListe);
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Skips the indent and the parenthesis of an enclosed submenu: in "       ( 2-1-2
            // Point", the path starts at index 9.
            const std::size_t debut = t[i].find_first_not_of(" (");
            // The space after the path is compared too, so that "6-8" cannot match an entry
            // "6-80".
            if (t[i].compare(debut, chemin.size() + 1, chemin + " ") == 0) {
                SendMessageA(controle(idListe), LB_SETSEL, TRUE, static_cast<LPARAM>(i));
                return;
            }
        }
        // Records a failure without stopping the test, so the steps after it still run with
        // nothing added to the selection.
        ADD_FAILURE() << chemin << " not in list " << idListe;
    }
    static TensembleCommandes tout() { return TensembleCommandes().set(); }

    // Built before SetUp and destroyed after TearDown, so the host window outlives the filter
    // opened over it.
    tests::FenetreHote hote;
};

TEST_F(FiltreMenus, ToutPermisPuisAnnuler) {
    f->commandesAutorisees.set();
    ouvreFiltreMenus(numeroEssai);
    ASSERT_NE(fenetreFiltreMenus(), nullptr);
    EXPECT_TRUE(textes(idListeInterdits).empty());
    const std::vector<std::string> autorises = textes(idListeAutorises);
    EXPECT_EQ(autorises.size(), optionsFiltreMenus().size());
    EXPECT_EQ(autorises.front(), "       2 Cr\xE9" "er") << "a submenu indented, alone";
    clique(idFiltrePermis);
    EXPECT_TRUE(textes(idListeInterdits).empty()) << "nothing chosen on the right: nothing moves";

    // Moves, then Cancel: the figure, its menu and its undo history stay.
    const int etats = nombreEtatsFigure(*f);
    choisit(idListeAutorises, "2-1-2");
    choisit(idListeAutorises, "6-8");
    clique(idFiltreInterdit);
    const std::vector<std::string> interdits = textes(idListeInterdits);
    // Must hold before the rows are indexed: 2 enclosed submenus, 2-1-2 with its 4 commands, 1
    // more enclosed submenu and 6-8 make 9.
    ASSERT_EQ(interdits.size(), 9u) << "232, 236 enclosed, 241 and its 4 commands, 231 enclosed, 121";
    EXPECT_EQ(interdits[2], "       2-1-2 Point rep\xE9r\xE9") << "wholly forbidden: not enclosed";
    EXPECT_EQ(interdits[0], "       ( 2 Cr\xE9" "er )");
    clique(idFiltreAnnuler);
    EXPECT_EQ(fenetreFiltreMenus(), nullptr) << "the window goes after its button";
    EXPECT_EQ(f->commandesAutorisees, tout());
    EXPECT_EQ(nombreEtatsFigure(*f), etats);
}

// The allowed list writes in navy, the forbidden one in maroon.
TEST_F(FiltreMenus, CouleursDesListes) {
    f->commandesAutorisees.set();
    ouvreFiltreMenus(numeroEssai);
    ASSERT_NE(fenetreFiltreMenus(), nullptr);
    // A memory context is enough: the test sends the colour request that a list box makes to its
    // parent before painting.
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& [id, couleur] : {std::pair{idListeAutorises, RGB(0, 0, 128)}, std::pair{idListeInterdits, RGB(128, 0, 0)}}) {
        // A colour neither list uses is set before each request, so one left by the previous turn
        // cannot pass for an answer.
        SetTextColor(dc, RGB(1, 2, 3));
        const LRESULT brosse = SendMessageA(fenetreFiltreMenus(), WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                            reinterpret_cast<LPARAM>(controle(id)));
        EXPECT_NE(brosse, 0) << id;
        EXPECT_EQ(GetTextColor(dc), couleur) << id;
    }
    DeleteDC(dc);
    clique(idFiltreAnnuler);
}

TEST_F(FiltreMenus, OkMemoriseEtSAnnule) {
    f->commandesAutorisees.set();
    f->commandesAutorisees.reset(8);
    // A copy, taken before the window opens, serves both to show that moves store nothing and to
    // check the undo.
    const TensembleCommandes avant = f->commandesAutorisees;
    ouvreFiltreMenus(numeroEssai);
    ASSERT_NE(fenetreFiltreMenus(), nullptr);
    // Command 8 forbidden: its submenus stand in both lists, enclosed.
    EXPECT_EQ(textes(idListeInterdits).size(), 4u);
    // Three enclosed submenus come before the command itself, which makes the 4 rows; 2-1-2 is the
    // innermost, at index 2.
    EXPECT_EQ(textes(idListeInterdits)[2], "       ( 2-1-2 Point rep\xE9r\xE9 )");

    // "<<" on the submenu allows all of it; ">>" on 6-8 forbids 121.
    choisit(idListeInterdits, "2-1-2");
    clique(idFiltrePermis);
    // Once command 8 is allowed again, the submenus around it hold nothing forbidden and leave
    // this list too.
    EXPECT_TRUE(textes(idListeInterdits).empty());
    choisit(idListeAutorises, "6-8");
    clique(idFiltreInterdit);
    EXPECT_EQ(f->commandesAutorisees, avant) << "nothing stored before Ok";

    // Counted just before Ok, so that the difference of one belongs to Ok alone.
    const int etats = nombreEtatsFigure(*f);
    clique(idFiltreOk);
    EXPECT_EQ(fenetreFiltreMenus(), nullptr);
    // Command 8 is back in the set, and only the commands of submenu 121 are missing.
    EXPECT_EQ(f->commandesAutorisees, tout() & ~ensembleDuSousMenu(121));
    EXPECT_EQ(nombreEtatsFigure(*f), etats + 1) << "one undo step";
    ASSERT_TRUE(annuleDerniereAction(*f));
    EXPECT_EQ(f->commandesAutorisees, avant) << "undo brings the former set back";
}

// A drop counts on the other list only; the close box cancels.
TEST_F(FiltreMenus, DepotEntreLesListesEtCaseDeFermeture) {
    f->commandesAutorisees.set();
    ouvreFiltreMenus(numeroEssai);
    ASSERT_NE(fenetreFiltreMenus(), nullptr);
    const HWND gauche = controle(idListeAutorises), droite = controle(idListeInterdits);
    choisit(idListeAutorises, "6-8");
    // The message carries the source list first, then the window under the drop. These two drops,
    // on the source itself and on the host, must move nothing yet keep the selection, since the
    // third drop moves that same choice.
    SendMessageA(fenetreFiltreMenus(), vcl::messageDepotListe, reinterpret_cast<WPARAM>(gauche),
                 reinterpret_cast<LPARAM>(gauche));
    SendMessageA(fenetreFiltreMenus(), vcl::messageDepotListe, reinterpret_cast<WPARAM>(gauche),
                 reinterpret_cast<LPARAM>(hote.hwnd()));
    EXPECT_TRUE(textes(idListeInterdits).empty()) << "dropped elsewhere than on the other list";
    SendMessageA(fenetreFiltreMenus(), vcl::messageDepotListe, reinterpret_cast<WPARAM>(gauche),
                 reinterpret_cast<LPARAM>(droite));
    EXPECT_EQ(textes(idListeInterdits).size(), 2u) << "231 enclosed, and 121";
    choisit(idListeInterdits, "6-8");
    SendMessageA(fenetreFiltreMenus(), vcl::messageDepotListe, reinterpret_cast<WPARAM>(droite),
                 reinterpret_cast<LPARAM>(gauche));
    EXPECT_TRUE(textes(idListeInterdits).empty());

    // Opened again for the same figure: the same window, with its moves.
    choisit(idListeAutorises, "6-8");
    clique(idFiltreInterdit);
    const HWND fenetre = fenetreFiltreMenus();
    ouvreFiltreMenus(numeroEssai);
    EXPECT_EQ(fenetreFiltreMenus(), fenetre);
    // The figure still permits everything, so lists refilled from it would leave this one empty;
    // the 2 rows show that the unsaved moves were kept.
    EXPECT_EQ(textes(idListeInterdits).size(), 2u);

    const int etats = nombreEtatsFigure(*f);
    SendMessageA(fenetreFiltreMenus(), WM_CLOSE, 0, 0);
    tests::pompeMessages();
    EXPECT_EQ(fenetreFiltreMenus(), nullptr);
    // The move of 6-8 was still pending when the box was closed, and it is dropped without an undo
    // step.
    EXPECT_EQ(f->commandesAutorisees, tout());
    EXPECT_EQ(nombreEtatsFigure(*f), etats);
}

}  // namespace
}  // namespace flatfig
