// The pop-up menu and the menu options as a host reaches them: the menu a
// figure's allowed commands give, walked through its handle; the command
// chosen in it taken from the menu itself; the menu-state and button-state
// records; the 0x7EE notice of a figure drawn into an outside window; the
// forbidden options kept through the figure text, saving and undo; the
// "Dialog:" directive.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commun/Messages.h"
#include "test/support/HoteDll.h"
#include "test/support/MenuEssai.h"
#include "test/support/RepondeurBoites.h"

namespace {

const char* const figureA =
    "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";

// Everything forbidden but thick lines (117, 4-9) in "Afficher".
const char* const lignesSeul117 = "Options interdites: 2,3,5,6,4-1,4-2,4-3,4-4,4-5,4-6,4-7,4-8,4-10,4-11,4-12";

using tests::dansEnsemble;

class MenusHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        executeTexte = EXPORT_DE(dll, FXExecuterTexte);
        lignes = EXPORT_DE(dll, FXExecuteLigneFig);
        texteFigure = EXPORT_DE(dll, FXTexteFigure);
        traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
        afficheMenu = EXPORT_DE(dll, FXAfficheMenu);
        menuDeLaFigure = EXPORT_DE(dll, FXMenuDeLaFigure);
        etatMenus = EXPORT_DE(dll, FXmiseAjourMenus);
        etatBoutons = EXPORT_DE(dll, FXmiseAjourBoutons);
        ASSERT_TRUE(cree && detruit && executeTexte && lignes && texteFigure && traiteMessage && afficheMenu &&
                    menuDeLaFigure && etatMenus && etatBoutons);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    std::int16_t nouvelle(const char* texte) {
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte, "");
        vivantes.push_back(n);
        return n;
    }
    // The menu shown; `pendant` runs inside its loop (by default it closes it).
    std::int32_t montreMenu(std::int16_t n, std::function<void()> pendant = [] { EndMenu(); }) {
        return boucle.montre([&] { return afficheMenu(n); }, std::move(pendant));
    }
    std::vector<std::uint8_t> menus(std::int16_t n) {
        std::vector<std::uint8_t> r(896, 0xEE);
        etatMenus(n, r.data());
        return r;
    }
    // The allowed commands of the menu-state record.
    std::vector<std::uint8_t> permises(std::int16_t n) {
        const std::vector<std::uint8_t> m = menus(n);
        return {m.begin() + 2, m.begin() + 34};
    }
    std::vector<std::uint8_t> boutons(std::int16_t n) {
        std::vector<std::uint8_t> r(65, 0xEE);
        etatBoutons(n, r.data());
        return r;
    }
    std::string texte(std::int16_t n) {
        std::string t(static_cast<std::size_t>(texteFigure(n, nullptr)) + 1, '\0');
        texteFigure(n, t.data());
        t.resize(t.size() - 1);
        return t;
    }
    std::uint8_t commande(std::int16_t n, std::uint32_t c) {
        commun::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = c;
        return traiteMessage(n, commun::versHote(&m));
    }

    tests::BoucleMenu boucle;
    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    decltype(EXPORT_DE(dll, FXCreeFigEtRenvoieNumero)) cree = nullptr;
    decltype(EXPORT_DE(dll, FXDetruitFigure)) detruit = nullptr;
    decltype(EXPORT_DE(dll, FXExecuterTexte)) executeTexte = nullptr;
    decltype(EXPORT_DE(dll, FXExecuteLigneFig)) lignes = nullptr;
    decltype(EXPORT_DE(dll, FXTexteFigure)) texteFigure = nullptr;
    decltype(EXPORT_DE(dll, traiteMessageFXParNumero)) traiteMessage = nullptr;
    decltype(EXPORT_DE(dll, FXAfficheMenu)) afficheMenu = nullptr;
    decltype(EXPORT_DE(dll, FXMenuDeLaFigure)) menuDeLaFigure = nullptr;
    decltype(EXPORT_DE(dll, FXmiseAjourMenus)) etatMenus = nullptr;
    decltype(EXPORT_DE(dll, FXmiseAjourBoutons)) etatBoutons = nullptr;
};

// One entry of a menu: its id, and whether it is a separator or a submenu.
struct Entree {
    UINT id = 0;
    bool separateur = false;
    HMENU sousMenu = nullptr;
};
std::vector<Entree> entrees(HMENU menu) {
    std::vector<Entree> r;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info)) break;
        r.push_back({info.wID, (info.fType & MFT_SEPARATOR) != 0, info.hSubMenu});
    }
    return r;
}

TEST_F(MenusHote, MenuDesCommandesPermises) {
    const std::int16_t n = nouvelle(figureA);
    EXPECT_EQ(menuDeLaFigure(n), nullptr) << "not built before it is first shown";
    lignes(n, "Options interdites: 2,3,4,5,6");
    lignes(n, "Autoriser les options : 2-1-9-1, 2-1-9-2");  // 29 and 25, in 243
    EXPECT_EQ(montreMenu(n), 0) << "closed without a choice";
    EXPECT_EQ(boucle.ouverts, 1);
    const HMENU menu = menuDeLaFigure(n);
    ASSERT_NE(menu, nullptr);
    // Créer > Point > Point image par > 29, separator, 25; then Aide.
    const std::vector<Entree> racine = entrees(menu);
    ASSERT_EQ(racine.size(), 2u);
    EXPECT_EQ(racine[0].id, 232u);
    EXPECT_EQ(racine[1].id, 302u);
    const std::vector<Entree> creer = entrees(racine[0].sousMenu);
    ASSERT_EQ(creer.size(), 1u);
    EXPECT_EQ(creer[0].id, 236u);
    const std::vector<Entree> point = entrees(creer[0].sousMenu);
    ASSERT_EQ(point.size(), 1u);
    EXPECT_EQ(point[0].id, 243u);
    const std::vector<Entree> image = entrees(point[0].sousMenu);
    ASSERT_EQ(image.size(), 3u);
    EXPECT_EQ(image[0].id, 29u);
    EXPECT_TRUE(image[1].separateur);
    EXPECT_EQ(image[2].id, 25u);

    // An unknown path: the error box, and nothing changes.
    const std::vector<std::uint8_t> avant = menus(n);
    {
        tests::RepondeurBoites repondeur(IDOK);
        lignes(n, "Options interdites: 9-9");
        EXPECT_TRUE(repondeur.aRepondu());
        ASSERT_EQ(repondeur.textes().size(), 1u);
        EXPECT_NE(repondeur.textes()[0].find("9-9"), std::string::npos) << repondeur.textes()[0];
    }
    EXPECT_EQ(menus(n), avant);
    EXPECT_EQ(menuDeLaFigure(n), nullptr) << "the sentence destroys the menu";

    // Nothing allowed: no menu, nothing shown.
    lignes(n, "Options interdites: 2");
    EXPECT_EQ(montreMenu(n), 0);
    EXPECT_EQ(boucle.ouverts, 1);
    EXPECT_EQ(menuDeLaFigure(n), nullptr);
    EXPECT_EQ(afficheMenu(0), 0);
    EXPECT_EQ(afficheMenu(65), 0);
    EXPECT_EQ(menuDeLaFigure(65), nullptr);
}

// The command comes back from the menu itself: a WM_COMMAND the host has
// waiting in its queue is never taken for the figure's choice.
TEST_F(MenusHote, CommandeChoisieDansLeMenu) {
    const std::int16_t n = nouvelle(figureA);
    lignes(n, lignesSeul117);
    // Menu: Afficher > 117, Aide. Nothing chosen, while the host's own
    // command 80 (names of points) waits in its queue.
    const bool nomsAvant = dansEnsemble(&menus(n)[34], 80);
    EXPECT_EQ(montreMenu(n,
                         [&] {
                             EndMenu();
                             PostMessageA(hote.hwnd(), WM_COMMAND, 80, 0);
                         }),
              0);
    EXPECT_EQ(dansEnsemble(&menus(n)[34], 80), nomsAvant) << "the host's command was run for the figure";
    MSG m{};
    EXPECT_TRUE(PeekMessageA(&m, hote.hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "the host's command was taken";
    EXPECT_EQ(m.wParam, 80u);

    // Chosen with the keyboard: down to Afficher, right into it, Enter on 117.
    EXPECT_FALSE(dansEnsemble(&boutons(n)[33], 117));
    EXPECT_EQ(montreMenu(n,
                         [&] {
                             for (WPARAM touche : {VK_DOWN, VK_RIGHT, VK_RETURN})
                                 PostMessageA(hote.hwnd(), WM_KEYDOWN, touche, 0);
                         }),
              1);
    EXPECT_TRUE(dansEnsemble(&boutons(n)[33], 117)) << "command 117 ran";
    EXPECT_FALSE(PeekMessageA(&m, hote.hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "a WM_COMMAND left behind";
}

TEST_F(MenusHote, EtatsPourLHoteEnModeTrace) {
    const std::int16_t n = nouvelle(
        "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\nS\xE9" "lection pour trace: A\r\n");
    std::vector<std::uint8_t> m = menus(n);
    EXPECT_EQ(m[0], 0);
    EXPECT_TRUE(dansEnsemble(&m[2], 1) && dansEnsemble(&m[2], 83));
    EXPECT_EQ(m[892], 0xE8);
    EXPECT_EQ(m[893], 0x03) << "offset 892 holds 1000";
    EXPECT_EQ(m[66], 0) << "no prototype";
    EXPECT_EQ(m[67], 0xEE) << "no prototype entry written";

    lignes(n, "Mode trace");
    m = menus(n);
    EXPECT_EQ(m[0], 1);
    EXPECT_EQ(m[1], 0);
    EXPECT_TRUE(dansEnsemble(&m[34], 82)) << "82 checked";
    EXPECT_FALSE(dansEnsemble(&m[2], 83)) << "83 not allowed";
    for (int c : {1, 10, 22, 29, 132, 190, 216}) EXPECT_FALSE(dansEnsemble(&m[2], c)) << c << " of Créer allowed";
    for (int c : {84, 93, 106, 118, 179, 81, 94}) EXPECT_FALSE(dansEnsemble(&m[2], c)) << c;
    EXPECT_TRUE(dansEnsemble(&m[2], 82) && dansEnsemble(&m[2], 99) && dansEnsemble(&m[2], 80));
    EXPECT_EQ(m[895], 0) << "the record's last byte";

    const std::vector<std::uint8_t> b = boutons(n);
    EXPECT_EQ(b[0], 1);
    EXPECT_TRUE(dansEnsemble(&b[33], 82));
    for (int c : {81, 86, 87, 88, 91, 83}) EXPECT_FALSE(dansEnsemble(&b[1], c)) << c;
    EXPECT_TRUE(dansEnsemble(&b[1], 1) && dansEnsemble(&b[1], 82));

    // An invalid number or a null record writes nothing.
    std::vector<std::uint8_t> rien(896, 0xEE);
    etatMenus(65, rien.data());
    etatBoutons(0, rien.data());
    EXPECT_EQ(rien, std::vector<std::uint8_t>(896, 0xEE));
    etatMenus(n, nullptr);
    etatBoutons(n, nullptr);
}

// A figure drawn into an outside window tells that window after every refresh.
TEST_F(MenusHote, FigureSansHotePrevientApresRafraichissement) {
    const auto creeExterne = EXPORT_DE(dll, creeFigureFXPourFenetreExterne);
    const auto detruitMeme = EXPORT_DE(dll, FXdetruitFigureMeme);
    tests::FenetreHote dehors;
    const std::int32_t n = creeExterne(dehors.hwnd(), nullptr, 0);
    ASSERT_NE(n, 0);
    MSG m{};
    while (PeekMessageA(&m, dehors.hwnd(), commun::messageMenuFigureChange, commun::messageMenuFigureChange, PM_REMOVE)) {
    }
    const auto avis = [&] {
        int nombre = 0;
        while (PeekMessageA(&m, dehors.hwnd(), commun::messageMenuFigureChange, commun::messageMenuFigureChange,
                            PM_REMOVE))
            ++nombre;
        return nombre;
    };
    // Commands that change a checked state refresh the menu, built or not.
    commande(static_cast<std::int16_t>(n), 117);
    EXPECT_EQ(avis(), 1);
    commande(static_cast<std::int16_t>(n), 80);
    commande(static_cast<std::int16_t>(n), 117);
    EXPECT_EQ(avis(), 2);
    detruitMeme(n);
}

// Forbidden options are part of the figure: its text, a saved file and the
// undo snapshots keep them.
TEST_F(MenusHote, OptionsInterditesGardees) {
    const std::string texteInterdit = std::string(figureA) + "\r\nOptions interdites: 2-1-1,2-1-2-2,6-8\r\n";
    const std::int16_t n = nouvelle(texteInterdit.c_str());
    const std::string t = texte(n);
    EXPECT_NE(t.find("Options interdites: 2-1-1,2-1-2-2,6-8"), std::string::npos) << t;
    const std::vector<std::uint8_t> interdites = permises(n);
    EXPECT_FALSE(dansEnsemble(interdites.data(), 1) || dansEnsemble(interdites.data(), 8) ||
                 dansEnsemble(interdites.data(), 121));

    // Read again from its text: the same options, the same text.
    const std::int16_t relue = nouvelle(t.c_str());
    EXPECT_EQ(texte(relue), t);
    EXPECT_EQ(permises(relue), interdites);

    // Saved to a file and loaded from it.
    const auto sauve = EXPORT_DE(dll, FXsauveFigure);
    const std::string chemin = tests::fichierTemporaire("flatfig_menus_options.txt", "");
    ASSERT_EQ(sauve(n, chemin.c_str()), 0);
    const std::int16_t chargee = cree(hote.hwnd(), chemin.c_str(), nullptr, "");
    vivantes.push_back(chargee);
    DeleteFileA(chemin.c_str());
    EXPECT_EQ(permises(chargee), interdites);

    // A change undone brings the figure back with its options.
    executeTexte(n, (std::string(figureA) + "B point de coordonn\xE9" "es (3,3) dans le rep\xE8re Vovi\r\n").c_str());
    EXPECT_TRUE(dansEnsemble(&menus(n)[2], 121)) << "the new text forbids nothing";
    EXPECT_EQ(commande(n, 93), 1);
    EXPECT_EQ(permises(n), interdites);
    EXPECT_EQ(texte(n), t);
}

// "Dialog:" runs the command of a menu path, spaces or not.
TEST_F(MenusHote, DirectiveDialogue) {
    const auto directive = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    const std::int16_t n = nouvelle(figureA);
    EXPECT_FALSE(dansEnsemble(&boutons(n)[33], 117));
    directive(n, "Dialog: 4-9");
    EXPECT_TRUE(dansEnsemble(&boutons(n)[33], 117));
    directive(n, "Dialog: 4 - 9");
    EXPECT_FALSE(dansEnsemble(&boutons(n)[33], 117));
    directive(n, "Dialog: 9-9");
    EXPECT_FALSE(dansEnsemble(&boutons(n)[33], 117));
}

}  // namespace
