// The menus of a space figure as a host sees them: the option lines of the
// figure text kept and written back, the pop-up menu's tree, its greyed and
// checked items, the menu and button state records, the notice a figure
// without host window posts after each refresh, and a host's own queued
// command left alone by the menu.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/MenuEssai.h"
#include "test/support/RepondeurBoites.h"

namespace {

using tests::dansEnsemble;

// One entry of a menu read back: its path from its position (top menus
// from 2, separators not counted), id, caption, state flags, and whether
// it is a separator or a submenu.
struct Entree {
    std::string chemin;
    UINT id = 0;
    std::string legende;
    UINT etat = 0;
    bool separateur = false;
    HMENU sousMenu = nullptr;
    int niveau = 0;
};
void litMenu(HMENU menu, const std::string& parent, int niveau, std::vector<Entree>& r) {
    int rang = niveau == 0 ? 1 : 0;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char texte[100] = {};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = texte;
        info.cch = sizeof texte - 1;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info)) break;
        Entree e;
        e.id = info.wID;
        e.legende = texte;
        e.etat = info.fState;
        e.separateur = (info.fType & MFT_SEPARATOR) != 0;
        e.sousMenu = info.hSubMenu;
        e.niveau = niveau;
        if (!e.separateur && e.id != 119) e.chemin = (parent.empty() ? "" : parent + "-") + std::to_string(++rang);
        r.push_back(e);
        if (e.sousMenu != nullptr) litMenu(e.sousMenu, e.id == 119 ? "?" : e.chemin, niveau + 1, r);
    }
}
std::vector<Entree> litMenu(HMENU menu) {
    std::vector<Entree> r;
    if (menu != nullptr) litMenu(menu, "", 0, r);
    return r;
}

const char* const texteReel = "Figure Volfig\r\nr r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 3\r\n";
const std::string texteOptions = std::string(texteReel) + "\r\nOptions interdites: 2-9\r\n";

class MenusVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && detruit && texteFigure && lignesRedessine && lignes && traite && afficheMenu &&
                    menuDeLaFigure && etatMenus && etatBoutons);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    // The menu shown; `pendant` runs inside its loop (by default it closes it).
    std::int32_t montreMenu(std::int32_t n, std::function<void()> pendant = [] { EndMenu(); }) {
        return boucle.montre([&] { return afficheMenu(n); }, std::move(pendant));
    }
    std::vector<std::uint8_t> menus(std::int32_t n) {
        std::vector<std::uint8_t> r(896, 0xEE);
        etatMenus(n, r.data());
        return r;
    }
    std::vector<std::uint8_t> boutons(std::int32_t n) {
        std::vector<std::uint8_t> r(65, 0xEE);
        etatBoutons(n, r.data());
        return r;
    }
    std::int32_t commande(std::int32_t n, std::uint32_t c) {
        FXMessageFigure m{};
        m.message = WM_COMMAND;
        m.wParam = c;
        return traite(n, &m);
    }
    std::int16_t nouvelle(const char* texte) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::int16_t n = cree(hote.hwnd(), nullptr, texte, "Nom=Essai");
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
        if (n != 0) vivantes.push_back(n);
        return n;
    }
    // A figure drawn into that outside window; 0 when refused.
    std::int32_t figureDehors(const tests::FenetreHote& dehors) {
        return creeExterne != nullptr ? creeExterne(dehors.hwnd(), nullptr, 0) : 0;
    }
    // The 0x7EE notices the outside window received or holds in its queue
    // since the last call, taken out.
    static std::size_t avisMenu(tests::FenetreHote& dehors) {
        MSG m{};
        std::size_t nombre = dehors.nombre(VOLFIG_MENU_CHANGE);
        while (PeekMessageA(&m, dehors.hwnd(), VOLFIG_MENU_CHANGE, VOLFIG_MENU_CHANGE, PM_REMOVE)) ++nombre;
        dehors.recus.clear();
        return nombre;
    }
    std::string texteDe(std::int16_t n) {
        const std::int32_t longueur = texteFigure(n, nullptr);
        if (longueur <= 0) return {};
        std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
        EXPECT_EQ(texteFigure(n, t.data()), longueur);
        t.resize(static_cast<std::size_t>(longueur));
        return t;
    }

    tests::BoucleMenu boucle;
    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    decltype(&VXDetruitFigure) detruit = EXPORT_DE(dll, VXDetruitFigure);
    decltype(&VXTexteFigure) texteFigure = EXPORT_DE(dll, VXTexteFigure);
    decltype(&VXExecuteLigneFigEtRedessine) lignesRedessine = EXPORT_DE(dll, VXExecuteLigneFigEtRedessine);
    decltype(&VXExecuteLigneFig) lignes = EXPORT_DE(dll, VXExecuteLigneFig);
    decltype(&traiteMessageVXParNumero) traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    decltype(&VXAfficheMenu) afficheMenu = EXPORT_DE(dll, VXAfficheMenu);
    decltype(&VXMenuDeLaFigure) menuDeLaFigure = EXPORT_DE(dll, VXMenuDeLaFigure);
    decltype(&VXmiseAjourMenus) etatMenus = EXPORT_DE(dll, VXmiseAjourMenus);
    decltype(&VXmiseAjourBoutons) etatBoutons = EXPORT_DE(dll, VXmiseAjourBoutons);
    decltype(&creeFigureVXPourFenetreExterne) creeExterne = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    decltype(&VXdetruitFigureMeme) detruitMeme = EXPORT_DE(dll, VXdetruitFigureMeme);
};

// A text forbidding menu options loads, and its figure writes the line
// back as it was read; loading what it wrote gives the same text.
TEST_F(MenusVX, OptionsInterditesGardeesDansLeTexte) {
    const std::int16_t n = nouvelle(texteOptions.c_str());
    ASSERT_NE(n, 0);
    const std::string ecrit = texteDe(n);
    EXPECT_NE(ecrit.find("\r\n\r\nOptions interdites: 2-9\r\n"), std::string::npos) << ecrit;
    const std::int16_t m = nouvelle(ecrit.c_str());
    ASSERT_NE(m, 0);
    EXPECT_EQ(texteDe(m), ecrit);
    // Allowing the submenu again takes the line away.
    lignesRedessine(n, "Autoriser les options : 2-9");
    EXPECT_EQ(texteDe(n).find("Options interdites"), std::string::npos);
}

// With every command allowed the menu is the whole tree: its top menus,
// its separators, its captions; and the path each item's position gives
// names that item: forbidding the path takes that command alone away.
TEST_F(MenusVX, ArbreCompletEtCheminsDesArticles) {
    const std::int16_t n = nouvelle(texteReel);
    ASSERT_NE(n, 0);
    EXPECT_EQ(menuDeLaFigure(n), nullptr) << "not built before it is first shown";
    EXPECT_EQ(montreMenu(n), 0) << "closed without a choice";
    EXPECT_EQ(boucle.ouverts, 1);
    const std::vector<Entree> arbre = litMenu(menuDeLaFigure(n));
    std::vector<UINT> racine;
    int separateurs = 0, articles = 0;
    std::map<UINT, const Entree*> parId;
    for (const Entree& e : arbre) {
        if (e.niveau == 0) racine.push_back(e.id);
        separateurs += e.separateur;
        if (!e.separateur) {
            ++articles;
            parId[e.id] = &e;
        }
    }
    EXPECT_EQ(racine, (std::vector<UINT>{232, 233, 234, 235, 231, 262, 302}));
    EXPECT_EQ(separateurs, 40);
    EXPECT_EQ(articles, 252) << "every code with a path, and Aide";
    EXPECT_EQ(parId.count(119), 0u) << "no prototype, no prototypes submenu";
    // Captions of both catalogues, the accelerator marks kept.
    const std::map<UINT, std::string> legendes = {
        {232, "&Cr\xE9" "er"}, {233, "&Piloter"}, {231, "&Editer"}, {262, "&Vues"}, {302, "Aide"},
        {1, "A a&bscisse enti\xE8re"}, {206, "Sur une sp&h\xE8re"}, {11, "&2 points"}, {16, "Centre de &gravit\xE9"},
        {145, "Par rotation &absolue"}, {194, "Pa&ram\xE8tres de projection"}, {112, "&Importer"},
    };
    for (const auto& [id, legende] : legendes) {
        ASSERT_EQ(parId.count(id), 1u) << id;
        EXPECT_EQ(parId[id]->legende, legende) << id;
    }
    const std::map<UINT, std::string> chemins = {
        {232, "2"}, {1, "2-1-1-9"}, {192, "2-1-11-12"}, {145, "2-11-10-4"}, {196, "2-11-14"},
        {112, "3-10"}, {109, "5-9-4"}, {121, "6-8"}, {194, "7-10"}, {302, "8"},
    };
    for (const auto& [id, chemin] : chemins) EXPECT_EQ(parId[id]->chemin, chemin) << id;

    // Each command's path forbids that command alone, and allowing it
    // brings it back.
    const std::vector<std::uint8_t> tout = boutons(n);
    for (const Entree& e : arbre) {
        if (e.separateur || e.sousMenu != nullptr || e.id >= 256) continue;
        SCOPED_TRACE(e.chemin);
        lignes(n, ("Options interdites: " + e.chemin).c_str());
        std::vector<std::uint8_t> attendu = tout;
        attendu[1 + e.id / 8] = static_cast<std::uint8_t>(attendu[1 + e.id / 8] & ~(1u << (e.id % 8)));
        EXPECT_EQ(boutons(n), attendu) << e.id;
        lignes(n, ("Autoriser les options : " + e.chemin).c_str());
        EXPECT_EQ(boutons(n), tout) << e.id;
    }
}

// Paths that name nothing are refused with their text in the box, and the
// allowed set is left.
TEST_F(MenusVX, CheminsInconnus) {
    const std::int16_t n = nouvelle(texteReel);
    const std::vector<std::uint8_t> avant = boutons(n);
    for (const char* chemin : {"2-1-12", "8", "1", "2-1-1-9-1", "x"}) {
        tests::RepondeurBoites repondeur(IDOK, 3);
        lignes(n, (std::string("Options interdites: ") + chemin).c_str());
        ASSERT_GE(repondeur.textes().size(), 1u) << chemin;
        std::string textes;
        for (const std::string& t : repondeur.textes()) textes += t + "|";
        EXPECT_NE(textes.find(std::string(chemin) + " est un num\xE9ro d'option de menu incorrect"), std::string::npos)
            << textes;
        EXPECT_EQ(boutons(n), avant) << chemin;
    }
}

// In trace mode "Créer" and "Divers" are greyed whole, "Mode trace" is
// checked and "Mode trace à la demande" greyed.
TEST_F(MenusVX, GriseEtCocheEnModeTrace) {
    const std::int16_t n = nouvelle(
        "Figure Volfig\r\nA point libre dans l'espace\r\n"
        "S\xE9lection pour trace: A\r\n");
    ASSERT_NE(n, 0);
    lignes(n, "Mode trace");
    montreMenu(n);
    std::map<UINT, UINT> etats;
    for (const Entree& e : litMenu(menuDeLaFigure(n)))
        if (!e.separateur) etats[e.id] = e.etat;
    for (UINT id : {232u, 235u, 83u, 84u, 86u, 87u, 93u, 106u, 118u, 120u, 122u})
        EXPECT_TRUE(etats[id] & MFS_GRAYED) << id;
    EXPECT_TRUE(etats[82] & MFS_CHECKED);
    EXPECT_FALSE(etats[82] & MFS_GRAYED);
    EXPECT_FALSE(etats[83] & MFS_CHECKED);
    for (UINT id : {233u, 234u, 231u, 262u, 99u, 178u}) EXPECT_FALSE(etats[id] & MFS_GRAYED) << id;
    const std::vector<std::uint8_t> m = menus(n);
    EXPECT_EQ(m[0], 1);
    EXPECT_TRUE(dansEnsemble(&m[34], 82));
    EXPECT_FALSE(dansEnsemble(&m[2], 83) || dansEnsemble(&m[2], 1) || dansEnsemble(&m[2], 88));
    // Leaving the mode brings the items back.
    commande(n, 82);
    for (const Entree& e : litMenu(menuDeLaFigure(n)))
        if (e.id == 232 || e.id == 83 || e.id == 82) EXPECT_EQ(e.etat & (MFS_GRAYED | MFS_CHECKED), 0u) << e.id;
}

// Forbidding "2-9" takes "Solide" and its commands from the menu and from
// the button record; allowing it again brings them back.
TEST_F(MenusVX, SolideInterditPuisAutorise) {
    const std::int16_t n = nouvelle(texteOptions.c_str());
    ASSERT_NE(n, 0);
    const std::vector<int> solides = {249, 257, 181, 174, 176, 150, 211, 212, 213, 172, 188, 197, 201, 175};
    const auto present = [&](int id) {
        for (const Entree& e : litMenu(menuDeLaFigure(n)))
            if (!e.separateur && e.id == static_cast<UINT>(id)) return true;
        return false;
    };
    montreMenu(n);
    ASSERT_NE(menuDeLaFigure(n), nullptr);
    for (int id : solides) EXPECT_FALSE(present(id)) << id;
    EXPECT_TRUE(present(56)) << "2-8 stays";
    std::vector<std::uint8_t> b = boutons(n);
    for (int c : {150, 172, 174, 175, 176, 181, 188, 197, 201, 211, 212, 213, 244, 245, 246, 247, 248})
        EXPECT_FALSE(dansEnsemble(&b[1], c)) << c;
    EXPECT_TRUE(dansEnsemble(&b[1], 249) && dansEnsemble(&b[1], 1));
    lignes(n, "Autoriser les options : 2-9");
    EXPECT_EQ(menuDeLaFigure(n), nullptr) << "the option line destroys the menu";
    b = boutons(n);
    for (int c = 0; c < 256; ++c) EXPECT_TRUE(dansEnsemble(&b[1], c)) << c;
    montreMenu(n);
    for (int id : solides) EXPECT_TRUE(present(id)) << id;
}

// A figure drawn into an outside window tells that window after every
// refresh of its menu state, and a command its program queued there before
// the menu opened is left in its queue: the choice is the menu's own answer.
TEST_F(MenusVX, FigureSansHote) {
    ASSERT_TRUE(detruitMeme);
    tests::FenetreHote dehors;
    const std::int32_t n = figureDehors(dehors);
    ASSERT_NE(n, 0);
    MSG m{};
    const auto avis = [&] { return avisMenu(dehors); };
    avis();
    commande(n, 117);
    EXPECT_EQ(avis(), 1u);
    commande(n, 117);
    commande(n, 183);
    EXPECT_EQ(avis(), 2u);

    // Nothing chosen, while the program's own command 117 waits in the
    // queue of the window the figure draws into.
    const bool epaisAvant = dansEnsemble(&boutons(n)[33], 117);
    EXPECT_EQ(montreMenu(n,
                         [&] {
                             EndMenu();
                             PostMessageA(dehors.hwnd(), WM_COMMAND, 117, 0);
                         }),
              0);
    EXPECT_EQ(boucle.ouverts, 1);
    EXPECT_EQ(dansEnsemble(&boutons(n)[33], 117), epaisAvant) << "the program's command was run for the figure";
    EXPECT_TRUE(PeekMessageA(&m, dehors.hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "the program's command was taken";
    EXPECT_EQ(m.wParam, 117u);
    EXPECT_EQ(avis(), 1u) << "showing the menu builds it and refreshes its state";

    // Chosen with the keyboard: up from the bottom to "Vues", into it,
    // Enter on "Vue initiale": the command runs, nothing is left behind.
    // The menu opens at the pointer: a pointer event the window system
    // sends while it opens (on a loaded machine) can move the selection
    // before the keys arrive, and the menu then closes on another item or
    // none; a few tries tell that from a menu that never runs the command.
    std::int32_t choisi = 0;
    for (int essai = 0; essai < 3 && choisi != 1; ++essai)
        choisi = montreMenu(n, [&] {
            for (WPARAM touche : {VK_UP, VK_UP, VK_RIGHT, VK_RETURN}) PostMessageA(dehors.hwnd(), WM_KEYDOWN, touche, 0);
        });
    EXPECT_EQ(choisi, 1);
    EXPECT_FALSE(PeekMessageA(&m, dehors.hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "a WM_COMMAND left behind";
    EXPECT_EQ(afficheMenu(0), 0);
    EXPECT_EQ(afficheMenu(65), 0);
    EXPECT_EQ(menuDeLaFigure(65), nullptr);
    detruitMeme(n);
}

// "Dialog:" runs the command of a menu path, blanks anywhere in it; a path
// that names no command does nothing.
TEST_F(MenusVX, DirectiveDialogue) {
    const std::int16_t n = nouvelle(texteReel);
    ASSERT_NE(n, 0);
    EXPECT_FALSE(dansEnsemble(&boutons(n)[33], 117));
    lignesRedessine(n, "Dialog: 4-9");
    EXPECT_TRUE(dansEnsemble(&boutons(n)[33], 117));
    lignesRedessine(n, "Dialog: 4 - 9");
    EXPECT_FALSE(dansEnsemble(&boutons(n)[33], 117));
    const std::vector<std::uint8_t> avant = boutons(n);
    for (const char* texte : {"Dialog: 9-9", "Dialog:", "Dialog: 2-1-12"}) {
        tests::RepondeurBoites r(IDOK, 2);
        lignesRedessine(n, texte);
        EXPECT_FALSE(r.aRepondu()) << texte << ": " << r.texteStatique();
        EXPECT_EQ(boutons(n), avant) << texte;
    }
}

// A prototype of the figure stands in its own submenu after "Solide", item
// 1000 + its slot captioned with its title; the menu-state record lists it.
TEST_F(MenusVX, PrototypesDansLeMenu) {
    const std::int16_t n = nouvelle(
        "Figure Volfig\r\nD\xE9" "but de [carr\xE9]\r\nx variable muette\r\ny = x^2\r\n"
        "Description de l'interface\r\ny carr\xE9\r\nR\xE9sultat:\r\nFin de [carr\xE9]\r\n");
    ASSERT_NE(n, 0);
    montreMenu(n);
    const std::vector<Entree> arbre = litMenu(menuDeLaFigure(n));
    std::vector<std::pair<int, UINT>> creer;  // level 1 under "Créer" from "Solide" on
    bool apresSolide = false;
    for (const Entree& e : arbre) {
        if (e.niveau == 0 && e.id != 232 && apresSolide) break;
        if (e.niveau == 1 && e.id == 249) apresSolide = true;
        if (apresSolide && e.niveau <= 2) creer.emplace_back(e.niveau, e.separateur ? 0u : e.id);
    }
    const auto solide = std::find(creer.begin(), creer.end(), std::pair<int, UINT>{1, 249});
    ASSERT_NE(solide, creer.end());
    std::vector<std::pair<int, UINT>> suite;
    for (auto i = solide + 1; i != creer.end(); ++i)
        if (i->first == 1) suite.push_back(*i);
    EXPECT_EQ(suite, (std::vector<std::pair<int, UINT>>{{1, 0}, {1, 119}, {1, 0}, {1, 256}, {1, 0}, {1, 255}}));
    bool vu = false;
    for (const Entree& e : arbre)
        if (e.id == 1001) {
            vu = true;
            EXPECT_EQ(e.legende, "carr\xE9");
            EXPECT_EQ(e.niveau, 2);
        }
    EXPECT_TRUE(vu) << "item 1001";
    const std::vector<std::uint8_t> m = menus(n);
    EXPECT_EQ(m[66], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&m[68]), m[67]), "carr\xE9");
    std::uint32_t c = 0;
    std::memcpy(&c, &m[832], 4);
    EXPECT_EQ(c, 1001u);
}

// The menu filter as a person uses it: command 114 opens it with every
// option allowed; a line moved to the forbidden list and "Annuler" change
// nothing; the same and "Ok" forbid it (menu-state record, figure text),
// and one undo step brings the former set back, which redo takes away again.
TEST_F(MenusVX, FiltreDesMenus) {
    constexpr int idOk = 1, idAnnuler = 2, idInterdit = 4, idPermis = 5, idAutorises = 6, idInterdits = 7;
    const std::int16_t n = nouvelle(texteReel);
    ASSERT_NE(n, 0);
    const std::string texteAvant = texteDe(n);
    const std::vector<std::uint8_t> avant = boutons(n);
    const auto ouvre = [&] {
        commande(n, 114);
        HWND filtre = nullptr;
        tests::pompeMessagesJusqua([&] { return (filtre = tests::fenetreDeClasse(hote.hwnd(), "VXFiltreMenus")) != nullptr; },
                                   2000);
        return filtre;
    };
    const auto choisit = [](HWND liste, const std::string& chemin) {
        EXPECT_TRUE(tests::choisitCheminMenu(liste, chemin)) << chemin << " is in no line of the list";
    };
    const auto presse = [](HWND fenetre, int id) {
        SendMessageA(GetDlgItem(fenetre, id), BM_CLICK, 0, 0);
        tests::pompeMessages();
    };

    HWND filtre = ouvre();
    ASSERT_NE(filtre, nullptr);
    EXPECT_NE(tests::texteFenetre(filtre).find("Filtrer les menus"), std::string::npos) << tests::texteFenetre(filtre);
    HWND autorises = GetDlgItem(filtre, idAutorises), interdits = GetDlgItem(filtre, idInterdits);
    EXPECT_TRUE(tests::lignesListe(interdits).empty()) << "everything allowed";
    EXPECT_EQ(tests::lignesListe(autorises).size(), 251u);
    choisit(autorises, "6-8");
    presse(filtre, idInterdit);
    EXPECT_EQ(tests::lignesListe(interdits),
              (std::vector<std::string>{"       ( 6 Editer )", "6-8 Limiter l'image"}));
    choisit(interdits, "6");
    presse(filtre, idPermis);
    EXPECT_TRUE(tests::lignesListe(interdits).empty()) << "a partly allowed submenu moved back allows all";
    choisit(autorises, "6-8");
    presse(filtre, idInterdit);
    presse(filtre, idAnnuler);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(filtre); }, 2000)) << "gone after Annuler";
    EXPECT_EQ(boutons(n), avant);

    filtre = ouvre();
    ASSERT_NE(filtre, nullptr);
    choisit(GetDlgItem(filtre, idAutorises), "6-8");
    presse(filtre, idInterdit);
    presse(filtre, idOk);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(filtre); }, 2000)) << "gone after Ok";
    const std::vector<std::uint8_t> apres = boutons(n);
    EXPECT_FALSE(dansEnsemble(&apres[1], 121));
    EXPECT_TRUE(dansEnsemble(&apres[1], 120)) << "only the chosen option is forbidden";
    EXPECT_NE(texteDe(n).find("Options interdites: 6-8"), std::string::npos) << texteDe(n);
    commande(n, 93);
    EXPECT_EQ(boutons(n), avant) << "undo restores the former set";
    EXPECT_EQ(texteDe(n), texteAvant);
    commande(n, 122);
    EXPECT_EQ(boutons(n), apres) << "redo forbids it again";

    // Esc in a list leaves as Annuler does.
    filtre = ouvre();
    ASSERT_NE(filtre, nullptr);
    choisit(GetDlgItem(filtre, idInterdits), "6-8");
    presse(filtre, idPermis);
    SendMessageA(GetDlgItem(filtre, idAutorises), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(filtre); }, 2000)) << "gone after Esc";
    EXPECT_EQ(boutons(n), apres);
}

// The step-by-step review narrows the menus as they show it: the menu-state
// record carries it (byte 1, 94 checked and kept, the creation commands
// taken), the pop-up menu already built checks 94 and greys "Créer", undo
// and zoom; leaving it brings them back.
TEST_F(MenusVX, LaRevueVueParLesMenus) {
    const std::int16_t n = nouvelle("Figure Volfig\r\nA point libre dans l'espace\r\n");
    ASSERT_NE(n, 0);
    montreMenu(n);
    const auto etats = [&] {
        std::map<UINT, UINT> e;
        for (const Entree& entree : litMenu(menuDeLaFigure(n)))
            if (!entree.separateur) e[entree.id] = entree.etat;
        return e;
    };
    commande(n, 94);
    std::vector<std::uint8_t> m = menus(n);
    EXPECT_EQ(m[1], 1) << "the review";
    EXPECT_TRUE(dansEnsemble(&m[34], 94));
    EXPECT_TRUE(dansEnsemble(&m[2], 94));
    for (int c : {1, 93, 118}) EXPECT_FALSE(dansEnsemble(&m[2], c)) << c;
    std::map<UINT, UINT> e = etats();
    EXPECT_TRUE(e[94] & MFS_CHECKED);
    EXPECT_FALSE(e[94] & MFS_GRAYED);
    for (UINT id : {232u, 93u, 118u, 86u, 87u, 82u, 83u}) EXPECT_TRUE(e[id] & MFS_GRAYED) << id;

    commande(n, 94);
    m = menus(n);
    EXPECT_EQ(m[1], 0);
    EXPECT_FALSE(dansEnsemble(&m[34], 94));
    EXPECT_TRUE(dansEnsemble(&m[2], 1));
    e = etats();
    EXPECT_FALSE(e[94] & MFS_CHECKED);
    for (UINT id : {232u, 93u, 118u, 86u}) EXPECT_FALSE(e[id] & MFS_GRAYED) << id;
}

// Menu command 200 keeps the face plane facing: checked in the menus, the
// line written in the figure text; given again, it goes.
TEST_F(MenusVX, PlanDeFaceMaintenu) {
    const std::int16_t n = nouvelle(texteReel);
    ASSERT_NE(n, 0);
    montreMenu(n);
    const auto coche = [&] {
        for (const Entree& e : litMenu(menuDeLaFigure(n)))
            if (e.id == 200) return (e.etat & MFS_CHECKED) != 0;
        ADD_FAILURE() << "no item 200";
        return false;
    };
    for (const bool maintenu : {true, false}) {
        SCOPED_TRACE(maintenu);
        commande(n, 200);
        EXPECT_EQ(dansEnsemble(&menus(n)[34], 200), maintenu);
        EXPECT_EQ(dansEnsemble(&boutons(n)[33], 200), maintenu);
        EXPECT_EQ(coche(), maintenu);
        EXPECT_EQ(texteDe(n).find("\r\nPlan de face maintenu de face\r\n") != std::string::npos, maintenu) << texteDe(n);
    }
}

// Commands 82 and 83 without a trace selection say why in a box with the
// exclamation icon and leave the modes as they were.
TEST_F(MenusVX, ModeTraceSansSelection) {
    const std::int16_t n = nouvelle("Figure Volfig\r\nA point libre dans l'espace\r\n");
    ASSERT_NE(n, 0);
    for (const auto& [c, titre] : {std::pair{82u, "Mode TRACE impossible !"},
                                   std::pair{83u, "Mode TRACE A LA DEMANDE impossible !"}}) {
        SCOPED_TRACE(c);
        tests::RepondeurBoites boite(IDOK);
        bool exclamation = false;
        boite.avantReponse([&](HWND h) {
            const HICON attendue = LoadIcon(nullptr, IDI_EXCLAMATION);
            for (HWND e = GetWindow(h, GW_CHILD); e != nullptr; e = GetWindow(e, GW_HWNDNEXT))
                if ((GetWindowLongA(e, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                    exclamation = exclamation || reinterpret_cast<HICON>(SendMessageA(e, STM_GETICON, 0, 0)) == attendue;
        });
        commande(n, c);
        ASSERT_TRUE(boite.aRepondu());
        EXPECT_EQ(boite.titre(), titre);
        EXPECT_NE(boite.texteStatique().find("Aucun objet n'est s\xE9lectionn\xE9."), std::string::npos)
            << boite.texteStatique();
        EXPECT_NE(boite.texteStatique().find("(Utiliser le Menu S\xE9lection trace.)"), std::string::npos);
        EXPECT_TRUE(exclamation);
        const std::vector<std::uint8_t> m = menus(n);
        EXPECT_EQ(m[0], 0) << "no trace mode";
        EXPECT_FALSE(dansEnsemble(&m[34], 82) || dansEnsemble(&m[34], 83));
    }
}

// A figure drawn into an outside window hears 0x7EE after the refreshes
// its menu state goes through, and only then: after a command that changes
// a mode shown in the menu, Escape leaving trace mode, Shift+N and Shift+R,
// and the first showing that builds the menu; not after a view command nor
// a later showing of the menu it keeps. The menu kept is in line after each.
TEST_F(MenusVX, RafraichissementsDuMenu) {
    ASSERT_TRUE(detruitMeme);
    tests::FenetreHote dehors;
    const std::int32_t n = figureDehors(dehors);
    ASSERT_NE(n, 0);
    lignes(n, "A point libre dans l'espace");
    const auto avis = [&] { return avisMenu(dehors); };
    const auto etat = [&](UINT id) -> UINT {
        for (const Entree& e : litMenu(menuDeLaFigure(n)))
            if (e.id == id) return e.etat & (MFS_CHECKED | MFS_GRAYED);
        ADD_FAILURE() << "no item " << id;
        return 0u;
    };
    const auto caractere = [&](char c, bool maj) {
        if (maj) keybd_event(VK_SHIFT, 0, 0, 0);
        FXMessageFigure m{WM_CHAR, static_cast<std::uint32_t>(c), 0, 0, 0};
        traite(n, &m);
        if (maj) keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    };
    const auto echap = [&] {
        FXMessageFigure m{WM_KEYDOWN, VK_ESCAPE, 0, 0, 0};
        traite(n, &m);
    };
    avis();
    montreMenu(n);
    EXPECT_EQ(avis(), 1u) << "the showing that builds the menu";
    montreMenu(n);
    EXPECT_EQ(avis(), 0u) << "a later showing";
    commande(n, 179);
    EXPECT_EQ(avis(), 0u) << "a view command";
    {
        tests::RepondeurBoites boite(IDOK);
        commande(n, 82);
        EXPECT_TRUE(boite.aRepondu());
    }
    EXPECT_EQ(avis(), 1u) << "82 without a trace selection";

    lignes(n, "S\xE9lection pour trace: A");
    avis();
    commande(n, 82);
    EXPECT_EQ(avis(), 1u) << "82";
    EXPECT_EQ(etat(82), static_cast<UINT>(MFS_CHECKED));
    echap();
    EXPECT_EQ(avis(), 1u) << "Escape leaving trace mode";
    EXPECT_EQ(etat(82), 0u);
    EXPECT_EQ(etat(232), 0u);
    commande(n, 83);
    EXPECT_EQ(avis(), 1u) << "83";
    EXPECT_EQ(etat(83), static_cast<UINT>(MFS_CHECKED));
    EXPECT_EQ(etat(232), static_cast<UINT>(MFS_GRAYED));
    echap();
    EXPECT_EQ(avis(), 1u) << "Escape leaving trace-on-demand mode";
    EXPECT_EQ(etat(83), 0u);

    const UINT nomsAvant = etat(80), repereAvant = etat(178);
    caractere('N', true);
    EXPECT_EQ(avis(), 1u) << "Shift+N";
    EXPECT_NE(etat(80), nomsAvant);
    caractere('R', true);
    EXPECT_EQ(avis(), 1u) << "Shift+R";
    EXPECT_NE(etat(178), repereAvant);
    commande(n, 200);
    EXPECT_EQ(avis(), 1u) << "200";

    // The import and the clock, by the menu and by Shift+T.
    for (const UINT coche : {static_cast<UINT>(MFS_CHECKED), 0u}) {
        commande(n, 112);
        EXPECT_EQ(avis(), 1u) << "112";
        EXPECT_EQ(etat(112), coche);
        caractere('T', true);
        EXPECT_EQ(avis(), 1u) << "Shift+T";
        EXPECT_EQ(etat(99), coche);
    }
    detruitMeme(n);
}

// Thick lines chosen by command 117 of a figure drawn into an outside
// window are kept for the next such figure; a hosted figure's choice is its
// own.
TEST_F(MenusVX, TraitsEpaisPourLesFiguresSansHote) {
    ASSERT_TRUE(detruitMeme);
    tests::FenetreHote dehors;
    const auto epais = [&](std::int32_t n) { return dansEnsemble(&boutons(n)[33], 117); };
    const std::int32_t a = figureDehors(dehors);
    ASSERT_NE(a, 0);
    ASSERT_FALSE(epais(a));
    commande(a, 117);
    ASSERT_TRUE(epais(a));
    const std::int32_t b = figureDehors(dehors);
    ASSERT_NE(b, 0);
    EXPECT_TRUE(epais(b)) << "the next outside figure opens thick";

    const std::int16_t h = nouvelle(texteReel);
    ASSERT_NE(h, 0);
    EXPECT_FALSE(epais(h)) << "a hosted figure opens as its text says";
    commande(h, 117);
    commande(h, 117);
    const std::int32_t c = figureDehors(dehors);
    EXPECT_TRUE(epais(c)) << "a hosted figure's choice is not kept";

    commande(c, 117);
    const std::int32_t d = figureDehors(dehors);
    EXPECT_FALSE(epais(d)) << "thin again";
    for (std::int32_t n : {a, b, c, d}) detruitMeme(n);
}

// A prototype defined through the dialog of command 95 shows in the pop-up
// menu built before it: the next showing builds the menu again.
TEST_F(MenusVX, PrototypeDuDialogueDansLeMenu) {
    constexpr int idOk = 15;
    const std::int16_t n = nouvelle("Figure Volfig\r\nP point libre dans l'espace\r\nQ point libre dans l'espace\r\n"
                                    "M milieu du segment [PQ]\r\n");
    ASSERT_NE(n, 0);
    montreMenu(n);
    ASSERT_NE(menuDeLaFigure(n), nullptr);
    commande(n, 95);
    HWND d = nullptr;
    ASSERT_TRUE(tests::pompeMessagesJusqua(
        [&] { return (d = tests::fenetreDeClasse(hote.hwnd(), "TFenDialogVX")) != nullptr && IsWindowVisible(d); }, 3000));
    const char* const champs[] = {"mil", "P, Q", "M", "M milieu de PQ"};
    for (int k = 1; k <= 4; ++k) SetWindowTextA(GetDlgItem(d, k), champs[k - 1]);
    {
        tests::RepondeurBoites boite(IDOK, 3);
        SendMessageA(GetDlgItem(d, idOk), BM_CLICK, 0, 0);
        tests::pompeMessagesJusqua([&] { return !IsWindow(d) || !IsWindowVisible(d); }, 2000);
        EXPECT_FALSE(boite.aRepondu()) << boite.texteStatique();
    }
    ASSERT_FALSE(IsWindow(d) && IsWindowVisible(d)) << "the dialog stays open";
    montreMenu(n);
    bool vu = false;
    for (const Entree& e : litMenu(menuDeLaFigure(n))) vu = vu || (e.id == 1001 && e.legende == "mil");
    EXPECT_TRUE(vu) << "item 1001 \"mil\"";
}

// A language change destroys the menus; the next showing builds them in the
// new language, every item with a caption of its own catalogue (or of the
// plane library's for the codes the space catalogue lacks).
TEST_F(MenusVX, LegendesDansChaqueLangue) {
    const auto langue = EXPORT_DE(dll, VXappliqueLangue);
    ASSERT_TRUE(langue);
    const std::int16_t n = nouvelle(texteReel);
    ASSERT_NE(n, 0);
    std::vector<std::string> creer;
    for (std::uint16_t l : {2, 3, 4, 1}) {
        SCOPED_TRACE(l);
        montreMenu(n);
        ASSERT_NE(menuDeLaFigure(n), nullptr);
        langue(l);
        EXPECT_EQ(menuDeLaFigure(n), nullptr) << "the language change destroys the menu";
        montreMenu(n);
        int articles = 0;
        for (const Entree& e : litMenu(menuDeLaFigure(n))) {
            if (e.separateur) continue;
            ++articles;
            EXPECT_FALSE(e.legende.empty()) << e.id;
            if (e.id == 232) creer.push_back(e.legende);
        }
        EXPECT_EQ(articles, 252);
    }
    ASSERT_EQ(creer.size(), 4u);
    EXPECT_EQ(creer[3], "&Cr\xE9" "er");
    EXPECT_NE(creer[0], creer[3]) << "English";
}

}  // namespace
