/*
 * Sends keys, characters, menu commands, timers and mouse messages to one figure and checks what
 * the dispatcher asks of the rest of the program. The fixture fills the global table renvoisFigure
 * with recording functions that append to the global journal, so a test compares the exact calls
 * in their order. The helper apres empties the journal, runs an action and returns what it left.
 * Many paths first look at the set commandesAutorisees, so a test allows a command number there
 * before expecting an effect. Hooks, journal and modifier flags are global and outlive a test,
 * which is why the fixture resets them.
 */
#include "flatfig/window/FXposte.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/model/FXstyleObjet.h"
#include "flatfig/model/FXtype.h"
#include "flatfig/window/FXtraces.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

// What the dispatcher asked of the later units, in order.
std::vector<std::string> journal;

void note(std::string quoi) { journal.push_back(std::move(quoi)); }

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        // Emptying the whole table drops hooks that only one test installs, such as the step box
        // ones, before the common set goes in.
        renvoisFigure = {};
        toucheMajuscule = toucheControle = toucheAlt = false;
        ignoreRetourChariot = false;
        f_ = std::make_unique<TfigureFlatfig>();
        f_->numeroFigure = 7;
        f_->fenetre.fenetreDessin = reinterpret_cast<HWND>(0x1234);  // never reached: every effect below is a renvoi
        renvoisFigure.deplaceMobileClavier = [](TfigureFlatfig&, std::uint8_t c) -> std::uint8_t {
            note("pas " + std::to_string(c));
            return 1;
        };
        renvoisFigure.decaleVue = [](TfigureFlatfig&, double dx, double dy) -> std::uint8_t {
            note("decale " + std::to_string(int(dx)) + " " + std::to_string(int(dy)));
            return 1;
        };
        renvoisFigure.zoomeVue = [](TfigureFlatfig&, double z) -> std::uint8_t {
            // The shrinking factor is compared exactly with the double 1 / 1.05, so an
            // approximation such as 0.95 is noted as "zoom ?". A factor above 1 is noted as "zoom
            // 1.05" whatever its exact value.
            note(z > 1 ? "zoom 1.05" : (z == 1 / 1.05 ? "zoom 1/1.05" : "zoom ?"));
            return 1;
        };
        renvoisFigure.executeCommandesTouche = [](TfigureFlatfig&, std::uint8_t c) {
            note("touche " + std::to_string(c));
            return true;
        };
        // This hook receives the figure's number, not the figure, so the 7 given to numeroFigure
        // shows up as "rappels 7".
        renvoisFigure.afficheRappels = [](std::int32_t n) { note("rappels " + std::to_string(n)); };
        renvoisFigure.afficheCommentaire = [](std::int32_t n) { note("commentaire " + std::to_string(n)); };
        renvoisFigure.ouvreDialogueCommande = [](TfigureFlatfig&, std::int32_t c) -> std::uint8_t {
            note("dialogue " + std::to_string(c));
            return 1;
        };
        renvoisFigure.ouvreFenetreRappels = [](TfigureFlatfig&, std::int32_t c) { note("choix " + std::to_string(c)); };
        renvoisFigure.ouvreFiltreMenus = [](TfigureFlatfig&) { note("filtre"); };
        renvoisFigure.ouvreFenetreStyle = [](TfigureFlatfig&) { note("style"); };
        renvoisFigure.miseAJourMenuFigure = [](TfigureFlatfig&) { note("menu"); };
        renvoisFigure.executeTimerObjet = [](TfigureFlatfig&, std::uint32_t id) {
            note("timer objet " + std::to_string(id));
            return true;
        };
        // The cause is noted through avisMouvement, so the tests compare the number of the notice,
        // as in "mouvement 1037".
        renvoisFigure.signaleMouvementMobile = [](TfigureFlatfig&, TcauseMouvement cause) {
            note("mouvement " + std::to_string(avisMouvement(cause)));
        };
        renvoisFigure.sourisGaucheEnfoncee = [](TfigureFlatfig&, const TMessageFigure& m) -> std::uint8_t {
            note("gauche " + std::to_string(m.x) + "," + std::to_string(m.y));
            return 1;
        };
    }
    void TearDown() override {
        // The tests that run without this fixture must not find its hooks or a pressed modifier.
        renvoisFigure = {};
        toucheMajuscule = toucheControle = toucheAlt = false;
    }
    // The journal is returned by value: the next call empties the global one without touching a
    // result already taken. Actions may hold their own EXPECT, which checks the answer and the
    // calls in one statement.
    std::vector<std::string> apres(auto&& action) {
        journal.clear();
        action();
        return journal;
    }
    using Notes = std::vector<std::string>;
    std::unique_ptr<TfigureFlatfig> f_;
    tests::InterfaceEnregistreuse ui_;
};

// Arrows become the step codes 2 to 5, or a shift of the view by 5 when Shift is down. Function
// keys reach command objects as the virtual key code plus 103: F5 is 116 and gives 219, F12 is 123
// and gives 226.
TEST_F(Dispatcher, ToucheVersCode) {
    struct Cas {
        UINT touche;
        bool majuscule;
        Notes attendu;
        std::uint8_t reponse;
    };
    // Command 78 is the reminders, allowed here so that F2 can show them.
    f_->commandesAutorisees.set(78);
    const Cas cas[] = {
        {VK_LEFT, false, {"pas 5"}, 1},
        {VK_UP, false, {"pas 2"}, 1},
        {VK_RIGHT, false, {"pas 4"}, 1},
        {VK_DOWN, false, {"pas 3"}, 1},
        {VK_LEFT, true, {"decale -5 0"}, 1},
        {VK_UP, true, {"decale 0 -5"}, 1},
        {VK_RIGHT, true, {"decale 5 0"}, 1},
        {VK_DOWN, true, {"decale 0 5"}, 1},
        {VK_F2, false, {"rappels 7"}, 0},
        {VK_F3, false, {}, 0},  // no comment
        {VK_F5, false, {"touche 219"}, 1},
        {VK_F12, false, {"touche 226"}, 1},
        {'A', false, {}, 0},  // letters come as characters
        {VK_SHIFT, false, {}, 0},
    };
    // The answer starts at 9, which no case expects, so a missing assignment would show. VK_SHIFT
    // has to stay the last case: each round sets toucheMajuscule from the table, and the check
    // after the loop wants the true that the key itself left behind.
    for (const Cas& c : cas) {
        toucheMajuscule = c.majuscule;
        std::uint8_t r = 9;
        EXPECT_EQ(apres([&] { r = traiteToucheEnfoncee(*f_, c.touche); }), c.attendu) << c.touche;
        EXPECT_EQ(r, c.reponse) << c.touche;
    }
    EXPECT_TRUE(toucheMajuscule) << "Shift pressed";

    // Esc leaves the trace mode and refreshes the menu.
    toucheMajuscule = false;
    // The first Esc answers 1 because it had a mode to stop; the second finds modeTrace already
    // false and answers 0.
    f_->modeTrace = true;
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteToucheEnfoncee(*f_, VK_ESCAPE), 1); }), (Notes{"menu"}));
    EXPECT_FALSE(f_->modeTrace);
    EXPECT_EQ(traiteToucheEnfoncee(*f_, VK_ESCAPE), 0) << "nothing left to stop";
}

// Characters are turned into key codes for the command objects: 'c' (99) is raised to 67, Ctrl+Z
// arrives as 26 and leaves as 154, which is 26 + 128, and 300 is capped at 255. Characters tied to
// a command do nothing while that command is not allowed.
TEST_F(Dispatcher, CaractereVersCode) {
    struct Cas {
        std::uint32_t caractere;
        bool majuscule;
        Notes attendu;
    };
    f_->texteCommentaire = "commentaire";
    const Cas cas[] = {
        {'c', false, {"touche 67"}},      // upper-cased; a key of command objects
        {'C', false, {"touche 67"}},
        {'C', true, {}},                  // Shift+C: reminders, command 78 not allowed
        {'<', false, {}},                 // command 87 not allowed
        {'z' - 'a' + 1, false, {"touche 154"}},  // Ctrl+Z
        {2, false, {}},                   // Ctrl+B: command 81 not allowed
        {13, false, {"dialogue 91"}} ,    // Ctrl+M (a CR not following Enter)
        {300, false, {"touche 255"}},     // codes of 256 and more count as 255
        {'6', false, {"touche 54"}},
    };
    // Only 91 is allowed for the table, so character 13 opens its dialogue while the cases that
    // need 78, 87 or 81 stay silent.
    f_->commandesAutorisees.set(91);
    for (const Cas& c : cas) {
        toucheMajuscule = c.majuscule;
        EXPECT_EQ(apres([&] { traiteCaractere(*f_, c.caractere); }), c.attendu) << c.caractere;
    }
    toucheMajuscule = false;
    // With 87 now allowed, the same '<' that did nothing in the table zooms out; 86 is set for
    // '>'.
    f_->commandesAutorisees.set(87);
    f_->commandesAutorisees.set(86);
    EXPECT_EQ(apres([&] { traiteCaractere(*f_, '<'); }), Notes{"zoom 1/1.05"});
    EXPECT_EQ(apres([&] { traiteCaractere(*f_, '>'); }), Notes{"zoom 1.05"});

    // Enter in trace-on-demand mode leaves one trace; its CR is then dropped,
    // and only that one.
    f_->modeTraceALaDemande = true;
    f_->nombreObjets = 9;
    // Object 9 is the last object of the figure and the only one chosen for trace, so it is the
    // one the stamp must mark.
    f_->selectionTrace.set(9);
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteToucheEnfoncee(*f_, VK_RETURN), 1); }), Notes{});
    EXPECT_TRUE(f_->objets[9].style.motStyle & styleTrace) << "the selected object is marked for one stamp";
    // One press of Enter produces a key message and then the character 13, which is also Ctrl+M.
    // If it were not dropped here, dialogue 91, still allowed from above, would open after each
    // stamp.
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, '\r'), 0); }), Notes{});
    f_->modeTraceALaDemande = false;
    EXPECT_EQ(apres([&] { traiteCaractere(*f_, '\r'); }), Notes{"dialogue 91"});

    // Keys do nothing while the mouse drags.
    f_->fenetre.etat.saisieEnCours = true;
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, 'c'), 0); }), Notes{});
}

// Ctrl+B arrives as character 2 and repeats the last command through command 81. With
// derniereCommande at 77, the repeat ends in the same hook as choosing 77 from the menu. The
// permission is checked on the character path only, and a running animation blocks the repeat even
// when 81 is allowed.
TEST_F(Dispatcher, RepetitionCtrlB) {
    f_->fenetre.etat.derniereCommande = 77;
    EXPECT_EQ(traiteCaractere(*f_, 2), 0) << "command 81 not allowed";
    // The menu's command 81 itself is not checked against the allowed commands.
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 81); }), Notes{"choix 77"});
    // The repeat is kept as a message of its own, a WM_COMMAND carrying 77, as though the menu had
    // sent the repeated command instead of 81.
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_COMMAND));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.wParam, 77u);
    f_->commandesAutorisees.set(81);
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, 2), 1); }), Notes{"choix 77"});
    f_->fenetre.etat.animationEnCours = true;
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, 2), 0); }), Notes{});
}

// Each command number leads to one entry: a dialogue, a choice window, the menu filter or the
// style window. Numbers with no entry, including zero, negative and very large ones, are ignored
// but still answer 1. Several cases sit on both sides of a limit, such as 190 and 191 or 1050 and
// 1051.
TEST_F(Dispatcher, CommandeMenuVersEntree) {
    struct Cas {
        std::int32_t commande;
        Notes attendu;
    };
    const Cas cas[] = {
        {1, {"dialogue 1"}},     {76, {"dialogue 76"}},   {77, {"choix 77"}},     {88, {"style"}},
        {91, {"dialogue 91"}},   {92, {"choix 92"}},      {114, {"filtre"}},      {116, {"choix 116"}},
        {177, {"dialogue 177"}}, {190, {"dialogue 190"}}, {191, {}},              {217, {"dialogue 217"}},
        {255, {}},               {301, {"dialogue 301"}}, {1001, {"dialogue 1001"}}, {1050, {"dialogue 1050"}},
        {1051, {}},              {0, {}},                 {-3, {}},               {70000, {}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(apres([&] { EXPECT_EQ(executeCommandeMenu(*f_, c.commande), 1); }), c.attendu) << c.commande;
    }
    // The same through the dispatcher: WM_COMMAND's low 16 bits.
    TMessageFigure m;
    m.message = WM_COMMAND;
    // Windows uses the high word of wParam for the origin of the command. Here 65536 + 88 must be
    // cut down to 88, the style window; taken whole, the number would match no entry.
    m.wParam = 0x10000 + 88;
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, m); }), Notes{"style"});
}

// Command 82 switches the trace mode on and off. With an empty selectionTrace it warns and stays
// out of the mode; the menu is refreshed in all three runs, so its check mark can follow the real
// state.
TEST_F(Dispatcher, ModeTraceSansObjet) {
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 82); }), Notes{"menu"});
    ASSERT_EQ(ui_.boites.size(), 1u);
    // The icon is a field of several bits: exclamation is 0x30, while 0x10 and 0x20 alone are
    // other icons. Comparing the masked value with the full constant rules those out, which a
    // plain non-zero test would not.
    EXPECT_EQ(ui_.boites[0].drapeaux & MB_ICONEXCLAMATION, UINT{MB_ICONEXCLAMATION});
    EXPECT_FALSE(f_->modeTrace);
    f_->selectionTrace.set(9);
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 82); }), (Notes{"menu"}));
    EXPECT_TRUE(f_->modeTrace);
    EXPECT_NE(f_->fenetre.blocTraces, nullptr);
    EXPECT_EQ(ui_.boites.size(), 1u);
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 82); }), (Notes{"menu"}));
    EXPECT_FALSE(f_->modeTrace) << "the same command leaves the mode";
    EXPECT_EQ(f_->fenetre.blocTraces, nullptr);
}

// A timer's id is read as an object number when that object is a repetition command, and only that
// object then runs. The ids 300 and timerSuiviHote cause nothing here. The remaining ids advance
// the time object, which marks the figure as modified and reports a movement.
TEST_F(Dispatcher, Timers) {
    f_->objets[12].genre = TgenreObjet::commande;
    f_->objets[12].construction = 22;  // repetition command
    f_->objets[13].genre = TgenreObjet::point;
    TMessageFigure m;
    m.message = WM_TIMER;
    m.wParam = 300;
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, m); }), Notes{});
    m.wParam = timerSuiviHote;
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, m); }), Notes{});
    m.wParam = 12;
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, m); }), Notes{"timer objet 12"});
    EXPECT_FALSE(f_->figureModifiee);
    // An id that names no repetition command is a clock tick.
    for (std::uint32_t id : {13u, timerHorloge}) {
        // Cleared in each round, so that objetTemps found afterwards was written by this message
        // and not by the previous one.
        f_->dernierLibreBouge = 0;
        m.wParam = id;
        EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, m); }), Notes{"mouvement 1037"}) << id;
        EXPECT_EQ(f_->dernierLibreBouge, objetTemps);
        EXPECT_TRUE(f_->figureModifiee);
    }
}

TEST_F(Dispatcher, BoitePasClavier) {
    // The step box on screen is removed by the next message, except by "+"
    // and "-" and a few others.
    int rendus = 0;
    // The hook captures nothing, so it reaches the local counter through this static pointer.
    // TearDown empties the hooks, and the pointer is not followed once rendus is gone.
    static int* compteur = nullptr;
    compteur = &rendus;
    renvoisFigure.rafraichitFigure = [](TfigureFlatfig& f) {
        ++*compteur;
        f.fenetre.etat.pasAffiche = f.fenetre.etat.pasAAfficher;  // as the painter does
    };
    renvoisFigure.pasClavierMobile = [](const TfigureFlatfig&) { return 0.25; };
    renvoisFigure.multipliePasMobile = [](TfigureFlatfig&, double facteur) {
        note("multiplie " + std::to_string(facteur));
        return true;
    };
    // Object 9 is the mobile driven by the keyboard, the one whose step "+" changes.
    f_->objetPiloteClavier = 9;
    TMessageFigure plus;
    plus.message = WM_CHAR;
    plus.wParam = '+';
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteMessageFigure(*f_, plus), 1); }), Notes{}) << "the first + only shows";
    EXPECT_TRUE(f_->fenetre.etat.pasAffiche);
    EXPECT_EQ(f_->fenetre.etat.textePas.vue().substr(0, 4), "0.25");
    // The box is on screen now, so the second "+" doubles the step; std::to_string writes six
    // decimals, hence 2.000000. Each "+" redraws once, and the click below adds a third redraw to
    // remove the box.
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, plus); }), Notes{"multiplie 2.000000"});
    EXPECT_EQ(rendus, 2);
    TMessageFigure clic;
    clic.message = WM_LBUTTONDOWN;
    clic.x = -3;
    clic.y = 40;
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, clic); }), Notes{"gauche -3,40"});
    EXPECT_EQ(rendus, 3);
    EXPECT_FALSE(f_->fenetre.etat.pasAffiche);
}

// A command that works on chosen objects is applied to the whole of objetsDesignes at once.
// Afterwards the set and commandeCourante are cleared and the number is kept in derniereCommande,
// ready for a repeat.
TEST_F(Dispatcher, SelectionAppliquee) {
    f_->objets[9].etat = 0;
    f_->objets[3].etat = 0;
    f_->commandeCourante = 107;
    f_->objetPiloteClavier = 9;
    f_->fenetre.etat.objetsDesignes.set(3);
    f_->fenetre.etat.objetsDesignes.set(9);
    EXPECT_EQ(appliqueCommandeSelection(*f_), 107);
    EXPECT_TRUE(f_->objets[9].etat & etatPilotageInterdit);
    EXPECT_FALSE(f_->objets[3].etat & etatPilotageInterdit) << "built-in objects keep their state";
    EXPECT_EQ(f_->objetPiloteClavier, 0) << "the mobile may no longer be driven";
    EXPECT_EQ(f_->fenetre.etat.derniereCommande, 107);
    EXPECT_EQ(f_->commandeCourante, 0);
    EXPECT_TRUE(f_->fenetre.etat.objetsDesignes.none());

    // The call above left objetsDesignes empty. Command 84 replaces the trace set with that choice
    // instead of adding to it, so object 5 goes.
    f_->selectionTrace.set(5);
    f_->commandeCourante = 84;
    appliqueCommandeSelection(*f_);  // nothing chosen: the trace set is emptied
    EXPECT_TRUE(f_->selectionTrace.none());
}

// With two modifiers down, E opens the figure editor whether it comes as key down, character or
// key up. Other keys are swallowed: they answer 1 and reach no hook.
TEST_F(Dispatcher, DeuxModificateurs) {
    renvoisFigure.afficheEditeurFigure = [](std::int32_t n) { note("editeur " + std::to_string(n)); };
    // The modifiers are read from the thread's keyboard state, which the test overwrites; without
    // the saved copy, later tests would see keys held down.
    BYTE avant[256];
    GetKeyboardState(avant);
    struct Cas {
        std::initializer_list<int> touches;
        std::uint32_t message, wParam;
        Notes attendu;
    };
    const Cas cas[] = {
        {{VK_CONTROL, VK_MENU, 'E'}, WM_KEYDOWN, 'E', {"editeur 7"}},
        {{VK_CONTROL, VK_SHIFT, 'E'}, WM_CHAR, 'E', {"editeur 7"}},
        {{VK_MENU, VK_SHIFT, 'E'}, WM_KEYUP, 'E', {"editeur 7"}},
        {{VK_CONTROL, VK_MENU}, WM_CHAR, 'x', {}},     // swallowed
        {{VK_CONTROL, VK_SHIFT}, WM_KEYDOWN, VK_LEFT, {}},
    };
    for (const Cas& c : cas) {
        BYTE etat[256] = {};
        // The high bit of an entry, 0x80, means that the key is down.
        for (int t : c.touches) etat[t] = 0x80;
        SetKeyboardState(etat);
        TMessageFigure m;
        m.message = c.message;
        m.wParam = c.wParam;
        std::uint8_t r = 0;
        EXPECT_EQ(apres([&] { r = traiteMessageFigure(*f_, m); }), c.attendu) << c.wParam;
        EXPECT_EQ(r, 1);
    }
    SetKeyboardState(avant);
    // One modifier only: the key goes on.
    TMessageFigure m;
    m.message = WM_CHAR;
    m.wParam = 'x';
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, m); }), Notes{"touche 88"});
}

// No figure is created here, so each number, in or out of range, finds nothing to drive. The
// answer is still 1, as it is for a null message.
TEST(traiteMessageFXParNumero, NumeroInvalide) {
    TMessageFigure m;
    m.message = WM_KEYDOWN;
    for (std::int16_t n : {0, -1, 65, 32767, 5}) EXPECT_EQ(traiteMessageFXParNumero(n, versHote(&m)), 1) << n;
    EXPECT_EQ(traiteMessageFXParNumero(1, nullptr), 1);
}

}  // namespace
}  // namespace flatfig
