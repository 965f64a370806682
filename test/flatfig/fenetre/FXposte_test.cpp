#include "flatfig/fenetre/FXposte.h"

#include "flatfig/fenetre/FXmenuFigure.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXobjet.h"
#include "test/support/FigureParLignes.h"
#include "test/support/HoteDll.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

// What the dispatcher asked of the units not in the library, and what it
// did to the view, in order.
std::vector<std::string> journal;

void note(std::string quoi) { journal.push_back(std::move(quoi)); }

// The requests the dispatcher recorded for the dialogs layer, as notes.
void noteDemandes() {
    for (const TdemandeAnnexe& d : prendDemandesAnnexes()) {
        const std::string n = std::to_string(d.figure.numero), c = std::to_string(d.argument);
        switch (d.genre) {
            case TgenreDemandeAnnexe::rappels: note("rappels " + n); break;
            case TgenreDemandeAnnexe::commentaire: note("commentaire " + n); break;
            case TgenreDemandeAnnexe::editeurFigure: note("editeur " + n); break;
            case TgenreDemandeAnnexe::dialogueCommande: note("dialogue " + c); break;
            case TgenreDemandeAnnexe::choixRappels: note("choix " + c); break;
            case TgenreDemandeAnnexe::filtreMenus: note("filtre " + n); break;
            case TgenreDemandeAnnexe::paletteStyles: note("style " + n); break;
            default: note("autre " + n + " " + c); break;
        }
    }
}

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        toucheMajuscule = toucheControle = toucheAlt = false;
        ignoreRetourChariot = false;
        f_ = std::make_unique<TfigureFlatfig>();
        f_->numeroFigure = 7;
        f_->zoom = 20;
        // A handle of no window: the view commands' repaints reach nothing.
        f_->fenetre.fenetreDessin = reinterpret_cast<HWND>(0x1234);
        prendDemandesAnnexes();
    }
    void TearDown() override {
        prendDemandesAnnexes();
        toucheMajuscule = toucheControle = toucheAlt = false;
        if (f_->fenetre.blocDessin != nullptr) libereBlocDessin(f_->fenetre.blocDessin);
    }
    // One command object per key, each making its own point the mobile
    // (construction 73): which key's commands ran shows in the mobile.
    void commandesDeTouches(std::initializer_list<std::uint8_t> touches) {
        f_->nombreObjets = std::max<std::uint8_t>(f_->nombreObjets, nombreObjetsPredefinis);
        for (std::uint8_t touche : touches) {
            const int point = ++f_->nombreObjets;
            f_->objets[point].genre = TgenreObjet::point;
            const int c = ++f_->nombreObjets;
            TobjetFlatfig& commande = f_->objets[c];
            commande.genre = TgenreObjet::commande;
            commande.construction = 73;
            fixeToucheObjet(commande, touche);
            commande.nombreParents = 1;
            commande.premierParent = ++f_->parentsUtilises;
            f_->listeParents[commande.premierParent] = static_cast<std::uint8_t>(point);
            toucheDuPoint_[point] = touche;
        }
    }
    // The notes of the action, with the view's pan and zoom as it changed
    // them, and the key whose command objects ran.
    std::vector<std::string> apres(auto&& action) {
        journal.clear();
        const double dx = f_->decalageX, dy = f_->decalageY, zoom = f_->zoom;
        const std::uint8_t mobile = f_->objetPiloteClavier;
        action();
        noteDemandes();
        if (const int touche = toucheDuPoint_[f_->objetPiloteClavier]; f_->objetPiloteClavier != mobile && touche != 0) {
            note("touche " + std::to_string(touche));
            f_->objetPiloteClavier = mobile;
        }
        if (f_->zoom != zoom) {
            const double r = f_->zoom / zoom;
            note(std::abs(r - 1.05) < 1e-12 ? "zoom 1.05" : std::abs(r - 1 / 1.05) < 1e-12 ? "zoom 1/1.05" : "zoom ?");
        } else if (f_->decalageX != dx || f_->decalageY != dy) {
            note("decale " + std::to_string(int(f_->decalageX - dx)) + " " + std::to_string(int(f_->decalageY - dy)));
        }
        return journal;
    }
    using Notes = std::vector<std::string>;
    std::array<int, nombreEntreesObjets> toucheDuPoint_{};
    // The figure's pop-up menu, every command allowed, built for the checks below.
    void menuConstruit() {
        f_->commandesAutorisees.set();
        ASSERT_TRUE(construitMenuFigure(*f_));
        miseAJourMenuFigure(*f_);
    }
    bool coche(int commande) const {
        return (GetMenuState(f_->fenetre.menuFigure.get(), static_cast<UINT>(commande), MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    std::unique_ptr<TfigureFlatfig> f_;
    tests::InterfaceEnregistreuse ui_;
};

TEST_F(Dispatcher, ToucheVersCode) {
    struct Cas {
        UINT touche;
        bool majuscule;
        Notes attendu;
        std::uint8_t reponse;
    };
    f_->commandesAutorisees.set(78);
    commandesDeTouches({219, 226});
    const Cas cas[] = {
        {VK_LEFT, false, {}, 0},  // no mobile: the arrows move nothing
        {VK_UP, false, {}, 0},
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
    for (const Cas& c : cas) {
        toucheMajuscule = c.majuscule;
        std::uint8_t r = 9;
        EXPECT_EQ(apres([&] { r = traiteToucheEnfoncee(*f_, c.touche); }), c.attendu) << c.touche;
        EXPECT_EQ(r, c.reponse) << c.touche;
    }
    EXPECT_TRUE(toucheMajuscule) << "Shift pressed";

    // Esc leaves the trace mode and refreshes the menu.
    toucheMajuscule = false;
    f_->modeTrace = true;
    menuConstruit();
    EXPECT_TRUE(coche(82));
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteToucheEnfoncee(*f_, VK_ESCAPE), 1); }), Notes{});
    EXPECT_FALSE(f_->modeTrace);
    EXPECT_FALSE(coche(82)) << "the menu refreshed";
    EXPECT_EQ(traiteToucheEnfoncee(*f_, VK_ESCAPE), 0) << "nothing left to stop";
}

TEST_F(Dispatcher, CaractereVersCode) {
    struct Cas {
        std::uint32_t caractere;
        bool majuscule;
        Notes attendu;
    };
    f_->texteCommentaire = "commentaire";
    commandesDeTouches({67, 154, 255, 54});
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
    f_->commandesAutorisees.set(91);
    for (const Cas& c : cas) {
        toucheMajuscule = c.majuscule;
        EXPECT_EQ(apres([&] { traiteCaractere(*f_, c.caractere); }), c.attendu) << c.caractere;
    }
    toucheMajuscule = false;
    f_->commandesAutorisees.set(87);
    f_->commandesAutorisees.set(86);
    EXPECT_EQ(apres([&] { traiteCaractere(*f_, '<'); }), Notes{"zoom 1/1.05"});
    EXPECT_EQ(apres([&] { traiteCaractere(*f_, '>'); }), Notes{"zoom 1.05"});

    // Enter in trace-on-demand mode leaves one trace; its CR is then dropped,
    // and only that one.
    f_->modeTraceALaDemande = true;
    f_->nombreObjets = 9;
    f_->selectionTrace.set(9);
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteToucheEnfoncee(*f_, VK_RETURN), 1); }), Notes{});
    EXPECT_TRUE(f_->objets[9].style.motStyle & styleTrace) << "the selected object is marked for one stamp";
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, '\r'), 0); }), Notes{});
    f_->modeTraceALaDemande = false;
    EXPECT_EQ(apres([&] { traiteCaractere(*f_, '\r'); }), Notes{"dialogue 91"});

    // Keys do nothing while the mouse drags.
    f_->fenetre.etat.saisieEnCours = true;
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, 'c'), 0); }), Notes{});
}

TEST_F(Dispatcher, RepetitionCtrlB) {
    f_->fenetre.etat.derniereCommande = 77;
    EXPECT_EQ(traiteCaractere(*f_, 2), 0) << "command 81 not allowed";
    // The menu's command 81 itself is not checked against the allowed commands.
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 81); }), Notes{"choix 77"});
    EXPECT_EQ(f_->fenetre.etat.messageFigure.message, static_cast<std::uint32_t>(WM_COMMAND));
    EXPECT_EQ(f_->fenetre.etat.messageFigure.wParam, 77u);
    f_->commandesAutorisees.set(81);
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, 2), 1); }), Notes{"choix 77"});
    f_->fenetre.etat.animationEnCours = true;
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteCaractere(*f_, 2), 0); }), Notes{});
}

TEST_F(Dispatcher, CommandeMenuVersEntree) {
    struct Cas {
        std::int32_t commande;
        Notes attendu;
    };
    const Cas cas[] = {
        {1, {"dialogue 1"}},     {76, {"dialogue 76"}},   {77, {"choix 77"}},     {88, {"style 7"}},
        {91, {"dialogue 91"}},   {92, {"choix 92"}},      {114, {"filtre 7"}},      {116, {"choix 116"}},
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
    m.wParam = 0x10000 + 88;
    EXPECT_EQ(apres([&] { traiteMessageFigure(*f_, m); }), Notes{"style 7"});
}

TEST_F(Dispatcher, ModeTraceSansObjet) {
    menuConstruit();
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 82); }), Notes{});
    EXPECT_FALSE(coche(82));
    ASSERT_EQ(ui_.boites.size(), 1u);
    EXPECT_EQ(ui_.boites[0].drapeaux & MB_ICONEXCLAMATION, UINT{MB_ICONEXCLAMATION});
    EXPECT_FALSE(f_->modeTrace);
    f_->selectionTrace.set(9);
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 82); }), Notes{});
    EXPECT_TRUE(f_->modeTrace);
    EXPECT_TRUE(coche(82)) << "the menu refreshed";
    EXPECT_NE(f_->fenetre.blocTraces, nullptr);
    EXPECT_EQ(ui_.boites.size(), 1u);
    EXPECT_EQ(apres([&] { executeCommandeMenu(*f_, 82); }), Notes{});
    EXPECT_FALSE(f_->modeTrace) << "the same command leaves the mode";
    EXPECT_FALSE(coche(82));
    EXPECT_EQ(f_->fenetre.blocTraces, nullptr);
}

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
    // A repetition command that does not run: its stray tick is taken, and
    // its timer killed again, not counted as a clock tick.
    EXPECT_EQ(traiteMessageFigure(*f_, m), 1);
    EXPECT_FALSE(f_->figureModifiee);
    EXPECT_EQ(f_->dernierLibreBouge, 0);
    // An id that names no repetition command is a clock tick, told to the host.
    HWND hote = reinterpret_cast<HWND>(0x5678);
    f_->fenetre.fenetreHote = hote;
    for (std::uint32_t id : {13u, timerHorloge}) {
        f_->dernierLibreBouge = 0;
        ui_.messages.clear();
        m.wParam = id;
        traiteMessageFigure(*f_, m);
        EXPECT_EQ(ui_.recusPar(hote), (std::vector<tests::MessageTransmis>{{hote, WM_KEYUP, 1037, 0, false}})) << id;
        EXPECT_EQ(f_->dernierLibreBouge, objetTemps);
        EXPECT_TRUE(f_->figureModifiee);
    }
}

TEST_F(Dispatcher, BoitePasClavier) {
    // The step box on screen is removed by the next message, except by "+"
    // and "-" and a few others. The painter shows it from a drawing block.
    f_->largeurDessin = 200;
    f_->hauteurDessin = 100;
    nouveauBlocDessin(f_->fenetre.blocDessin);
    // The mobile: a free real whose step is 0.25.
    f_->nombreObjets = 9;
    TobjetFlatfig& reel = f_->objets[9];
    reel.genre = TgenreObjet::reel;
    reel.construction = 74;
    reel.premiereValeur = 1;
    reel.nombreValeurs = 2;
    f_->valeurs[2] = 0.25;
    f_->objetPiloteClavier = 9;
    TMessageFigure plus;
    plus.message = WM_CHAR;
    plus.wParam = '+';
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteMessageFigure(*f_, plus), 1); }), Notes{}) << "the first + only shows";
    EXPECT_TRUE(f_->fenetre.etat.pasAffiche);
    EXPECT_EQ(f_->fenetre.etat.textePas.vue().substr(0, 4), "0.25");
    EXPECT_EQ(traiteMessageFigure(*f_, plus), 1);
    EXPECT_EQ(f_->valeurs[2], 0.5) << "the next + doubles";
    EXPECT_TRUE(f_->fenetre.etat.pasAffiche);
    TMessageFigure clic;
    clic.message = WM_LBUTTONDOWN;
    clic.x = -3;
    clic.y = 40;
    EXPECT_EQ(apres([&] { EXPECT_EQ(traiteMessageFigure(*f_, clic), 1); }), Notes{}) << "a press on nothing";
    EXPECT_EQ(f_->fenetre.etat.messageFigure.x, -3);
    EXPECT_FALSE(f_->fenetre.etat.pasAffiche) << "painted again without the box";

    // A step that may not change (status bit 5): "+" and "-" shown once, then answer 0.
    reel.etat = etatNonModifiable;
    TMessageFigure moins = plus;
    moins.wParam = '-';
    EXPECT_EQ(traiteMessageFigure(*f_, moins), 1) << "shows the step";
    for (const TMessageFigure& m : {plus, moins}) {
        EXPECT_EQ(traiteMessageFigure(*f_, m), 0);
        EXPECT_EQ(f_->valeurs[2], 0.5);
    }
}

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

    f_->selectionTrace.set(5);
    f_->commandeCourante = 84;
    appliqueCommandeSelection(*f_);  // nothing chosen: the trace set is emptied
    EXPECT_TRUE(f_->selectionTrace.none());
}

TEST_F(Dispatcher, DeuxModificateurs) {
    BYTE avant[256];
    GetKeyboardState(avant);
    commandesDeTouches({88});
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

// A dialog key is a request for the dialogs layer: answered as handled once
// recorded, and refused when the queue is full.
TEST_F(Dispatcher, DemandeDeDialogueEnregistree) {
    f_->commandesAutorisees.set(91);
    EXPECT_EQ(traiteCaractere(*f_, 13), 1) << "Ctrl+M";
    for (std::size_t i = 1; i < capaciteDemandesAnnexes; ++i) executeCommandeMenu(*f_, 114);
    EXPECT_EQ(traiteCaractere(*f_, 13), 0) << "the queue is full: nothing will open";
    const std::vector<TdemandeAnnexe> demandes = prendDemandesAnnexes();
    ASSERT_EQ(demandes.size(), capaciteDemandesAnnexes);
    EXPECT_EQ(demandes.front().genre, TgenreDemandeAnnexe::dialogueCommande);
    EXPECT_EQ(demandes.front().argument, 91);
    EXPECT_EQ(traiteCaractere(*f_, 13), 1) << "room again once taken";
}

// Undo and redo from the menu run the stored text again; the window then
// takes the view from its client area and runs the clock at the restored
// period.
TEST(DispatcherFigure, AnnulerRefaireReprennentVueEtHorloge) {
    tests::LangageDemarre langage;  // snapshots are figure texts read again
    tests::FigureParLignes t;
    tests::FenetreHote hote(300, 200);
    TfigureFlatfig& f = *t.f;
    f.fenetre.fenetreDessin = hote.hwnd();
    demarreAnnulation();
    f.periodeHorloge = 50;
    ASSERT_TRUE(memoriseEtatFigure(f, f));
    ASSERT_TRUE(t.cree(132, "A"));
    f.periodeHorloge = 1000;
    f.fenetre.horlogeActive = true;
    f.largeurDessin = f.hauteurDessin = 0;

    EXPECT_EQ(executeCommandeMenu(f, 93), 1);
    EXPECT_EQ(t.numero("A"), 0);
    EXPECT_EQ(f.periodeHorloge, 50);
    RECT client;
    GetClientRect(hote.hwnd(), &client);
    EXPECT_EQ(f.largeurDessin, client.right - client.left) << "the view follows the window";
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return hote.nombre(WM_TIMER, timerHorloge) >= 2; }, 2000))
        << "the timer runs at 50 ms";
    KillTimer(hote.hwnd(), timerHorloge);

    EXPECT_EQ(executeCommandeMenu(f, 122), 1);
    EXPECT_NE(t.numero("A"), 0);
    EXPECT_EQ(executeCommandeMenu(f, 122), 0) << "nothing left to redo";
    KillTimer(hote.hwnd(), timerHorloge);
    oublieEtatsFigure(f);
}

// Protection and deletion of the chosen objects, each with its undo point; a
// deletion that would take a protected object is refused and pushes nothing.
TEST(DispatcherFigure, SuppressionEtProtectionDesChoisis) {
    tests::LangageDemarre langage;  // snapshots are figure texts read again
    tests::FigureParLignes t;
    TfigureFlatfig& f = *t.f;
    demarreAnnulation();
    ASSERT_TRUE(t.cree(132, "A B"));
    ASSERT_TRUE(t.cree(15, "[AB];I"));
    const auto applique = [&](std::int32_t commande, const char* nom) {
        f.commandeCourante = commande;
        f.fenetre.etat.objetsDesignes.reset();
        f.fenetre.etat.objetsDesignes.set(static_cast<std::size_t>(t.numero(nom)));
        EXPECT_EQ(appliqueCommandeSelection(f), commande);
    };
    applique(98, "I");
    EXPECT_TRUE(f.objets[static_cast<std::size_t>(t.numero("I"))].etat & etatProtege);
    EXPECT_EQ(nombreEtatsFigure(f), 1);

    EXPECT_TRUE(f.figureModifiee);
    f.figureModifiee = false;
    applique(92, "A");
    EXPECT_NE(t.numero("A"), 0) << "I depends on A and is protected";
    EXPECT_EQ(nombreEtatsFigure(f), 1);
    EXPECT_EQ(t.ui.boites.size(), 1u);
    EXPECT_FALSE(f.figureModifiee) << "a refused deletion changes nothing";
    EXPECT_EQ(f.fenetre.etat.derniereCommande, 92);
    EXPECT_EQ(f.commandeCourante, 0);

    applique(111, "I");
    EXPECT_FALSE(f.objets[static_cast<std::size_t>(t.numero("I"))].etat & etatProtege);
    f.figureModifiee = false;
    applique(92, "A");
    EXPECT_EQ(t.numero("A"), 0);
    EXPECT_EQ(t.numero("I"), 0);
    EXPECT_TRUE(f.figureModifiee);
    EXPECT_EQ(nombreEtatsFigure(f), 3);
    ASSERT_TRUE(annuleDerniereAction(f));
    EXPECT_NE(t.numero("I"), 0);
    oublieEtatsFigure(f);
}

TEST(traiteMessageFXParNumero, NumeroInvalide) {
    TMessageFigure m;
    m.message = WM_KEYDOWN;
    for (std::int16_t n : {0, -1, 65, 32767, 5}) EXPECT_EQ(traiteMessageFXParNumero(n, versHote(&m)), 1) << n;
    EXPECT_EQ(traiteMessageFXParNumero(1, nullptr), 1);
}

}  // namespace
}  // namespace flatfig
