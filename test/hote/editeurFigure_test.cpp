// The figure-text editor as a person uses it from a host: opened by the
// export or the figure's command 118, its text applied (a refused text with
// its faulty line selected, a correct one closing the editor), the tree of
// sentences inserting above the caret's line or at the caret without the
// clipboard, the text saved; the library unloads with the editor open.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "commun/FXmessages.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const std::string figureA = "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";
const std::string figureB = "Figure Flatfig\r\nB point de coordonn\xE9" "es (3,4) dans le rep\xE8re Vovi\r\n";
constexpr const char* classeEditeur = "FXEditeurFigure";
constexpr int idTexte = 1, idAutreTexte = 2, idArbre = 3, idNomAutreTexte = 4;
constexpr int idEnregistrer = 102, idOuvrirAutreTexte = 105, idAppliquer = 117, idListeDesPhrases = 119;
constexpr std::uint32_t commandeEditeur = 118;

std::string texteControle(HWND h) {
    std::string t(static_cast<std::size_t>(GetWindowTextLengthA(h)) + 1, '\0');
    t.resize(static_cast<std::size_t>(GetWindowTextA(h, t.data(), static_cast<int>(t.size()))));
    return t;
}

std::string selectionControle(HWND texte) {
    CHARRANGE s{};
    SendMessageA(texte, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&s));
    std::string t(static_cast<std::size_t>(s.cpMax - s.cpMin) + 1, '\0');
    const LRESULT n = SendMessageA(texte, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(t.data()));
    t.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return t;
}

std::string pressePapiers() {
    std::string t;
    if (!OpenClipboard(nullptr)) return t;
    if (HANDLE h = GetClipboardData(CF_TEXT); h != nullptr) {
        if (const char* p = static_cast<const char*>(GlobalLock(h)); p != nullptr) t = p;
        GlobalUnlock(h);
    }
    CloseClipboard();
    return t;
}

void metPressePapiers(const std::string& t) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, t.size() + 1);
    std::memcpy(GlobalLock(bloc), t.c_str(), t.size() + 1);
    GlobalUnlock(bloc);
    SetClipboardData(CF_TEXT, bloc);
    CloseClipboard();
}

// The first node of the tree whose text is `texte`, searched depth first.
HTREEITEM noeudDeTexte(HWND arbre, HTREEITEM depuis, const std::string& texte) {
    for (HTREEITEM n = depuis; n != nullptr; n = TreeView_GetNextSibling(arbre, n)) {
        char t[256] = {};
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = n;
        item.pszText = t;
        item.cchTextMax = sizeof t;
        SendMessageA(arbre, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        if (texte == t) return n;
        if (HTREEITEM trouve = noeudDeTexte(arbre, TreeView_GetChild(arbre, n), texte)) return trouve;
    }
    return nullptr;
}

class EditeurFigureHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        texteFigure = EXPORT_DE(dll, FXTexteFigure);
        affiche = EXPORT_DE(dll, FXAfficheEditeurFigure);
        ASSERT_TRUE(cree && detruit && texteFigure && affiche);
    }
    void TearDown() override {
        if (n > 0) detruit(n);
        tests::pompeMessages();
    }
    std::string texte() {
        std::string t(static_cast<std::size_t>(texteFigure(n, nullptr)) + 1, '\0');
        texteFigure(n, t.data());
        t.resize(t.size() - 1);
        return t;
    }
    HWND editeur() { return tests::fenetreDeClasse(hote.hwnd(), classeEditeur); }
    int ajusteFond(COLORREF couleur) {
        const auto change = EXPORT_DE(dll, FXChangeCouleurFondFigure);
        if (change == nullptr) return 0;
        change(n, couleur);
        return 1;
    }
    // A corner pixel of the figure's picture, as the host's paint handler copies it.
    COLORREF pixelFond() {
        const auto repeint = EXPORT_DE(dll, FXRepeintFigure);
        const auto brutal = EXPORT_DE(dll, FXRedessineBrutal);
        if (repeint == nullptr || brutal == nullptr) return CLR_INVALID;
        brutal(n);
        const HDC ecran = GetDC(nullptr);
        const HDC memoire = CreateCompatibleDC(ecran);
        const HBITMAP image = CreateCompatibleBitmap(ecran, 640, 480);
        ReleaseDC(nullptr, ecran);
        const HGDIOBJ ancienne = SelectObject(memoire, image);
        repeint(n, memoire);
        const COLORREF pixel = GetPixel(memoire, 4, 4);
        SelectObject(memoire, ancienne);
        DeleteObject(image);
        DeleteDC(memoire);
        return pixel;
    }
    static void commande(HWND fenetre, int id) { SendMessageA(fenetre, WM_COMMAND, static_cast<WPARAM>(id), 0); }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::int16_t n = 0;
    decltype(EXPORT_DE(dll, FXCreeFigEtRenvoieNumero)) cree = nullptr;
    decltype(EXPORT_DE(dll, FXDetruitFigure)) detruit = nullptr;
    decltype(EXPORT_DE(dll, FXTexteFigure)) texteFigure = nullptr;
    decltype(EXPORT_DE(dll, FXAfficheEditeurFigure)) affiche = nullptr;
};

// A figure whose file failed to install: the editor opens on the refused
// text, applies it at once (the error told), selects the faulty line and
// stays open; the figure, restored, is still the empty one.
TEST_F(EditeurFigureHote, TexteRefuseLigneFautiveSelectionnee) {
    const std::string refuse = figureA + "C cercle de centre Z et de rayon 2\r\n" + "A milieu de B et D\r\n";
    const std::string fichier = tests::fichierTemporaire("editeur-refuse.k2f", refuse);
    n = cree(hote.hwnd(), fichier.c_str(), nullptr, "");
    ASSERT_GT(n, 0);
    tests::pompeMessages();
    HWND h = nullptr;
    {
        tests::RepondeurBoites r(IDOK, 2);
        affiche(n);
        h = editeur();
        EXPECT_TRUE(r.aRepondu()) << "the error was told";
    }
    ASSERT_NE(h, nullptr) << "the editor stays open";
    const HWND memo = GetDlgItem(h, idTexte);
    EXPECT_EQ(texteControle(memo), refuse);
    EXPECT_EQ(selectionControle(memo), "C cercle de centre Z et de rayon 2");
    EXPECT_EQ(GetFocus(), memo);
    EXPECT_EQ(texte().find("cercle"), std::string::npos);
}

// A refused text longer than what a user may write in the editor (65,000
// characters) is shown whole, so that applying or saving it loses nothing.
TEST_F(EditeurFigureHote, TexteLongGardeEntier) {
    std::string refuse = figureA;
    while (refuse.size() < 65100) refuse += "%" + std::string(248, 'c') + "\r\n";
    refuse += "C cercle de centre Z et de rayon 2\r\n";
    ASSERT_LT(refuse.size(), 65536u);
    const std::string fichier = tests::fichierTemporaire("editeur-long.k2f", refuse);
    n = cree(hote.hwnd(), fichier.c_str(), nullptr, "");
    ASSERT_GT(n, 0);
    tests::pompeMessages();
    tests::RepondeurBoites r(IDOK, 2);
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    EXPECT_EQ(texteControle(memo).size(), refuse.size());
    EXPECT_EQ(selectionControle(memo), "C cercle de centre Z et de rayon 2");
}

// A correct text applied, confirmed: the figure is rebuilt from it, the
// editor closes without a question although its text changed, and the
// host's background colour stays.
TEST_F(EditeurFigureHote, TexteCorrectApplique) {
    n = cree(hote.hwnd(), nullptr, figureA.c_str(), "");
    ASSERT_GT(n, 0);
    constexpr COLORREF fond = RGB(255, 255, 0);
    EXPECT_GT(ajusteFond(fond), 0);
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    EXPECT_NE(texteControle(memo).find("A point de coordonn"), std::string::npos) << texteControle(memo);
    SetWindowTextA(memo, figureB.c_str());
    {
        // Refused at the question: the figure as it was, the editor open, nothing selected.
        tests::RepondeurBoites r(IDNO);
        commande(h, idAppliquer);
        EXPECT_TRUE(r.aRepondu());
    }
    tests::pompeMessages();
    ASSERT_TRUE(IsWindow(h));
    EXPECT_NE(texte().find("A point de coordonn"), std::string::npos) << texte();
    EXPECT_EQ(selectionControle(memo), "");
    {
        tests::RepondeurBoites r(IDYES);
        commande(h, idAppliquer);
        EXPECT_TRUE(r.aRepondu()) << "the replacement was confirmed";
        EXPECT_NE(r.texteStatique().find("Remplacer la figure actuelle?"), std::string::npos) << r.texteStatique();
    }
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000)) << "closed after applying";
    EXPECT_NE(texte().find("B point de coordonn"), std::string::npos) << texte();
    EXPECT_EQ(texte().find("A point"), std::string::npos) << texte();
    EXPECT_EQ(pixelFond(), fond);
}

// The tree shown from the menu; a press on the selected sentence leaf of
// "#2 complexe égal à #1" puts the sentence, each mark turned into " ? ",
// as a new line above the caret's line; a press on the selected word "blanc"
// puts the word in place of the selection. The clipboard keeps what the user
// had put there.
TEST_F(EditeurFigureHote, ArbreInsere) {
    n = cree(hote.hwnd(), nullptr, figureA.c_str(), "");
    ASSERT_GT(n, 0);
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte), arbre = GetDlgItem(h, idArbre);
    commande(h, idListeDesPhrases);
    EXPECT_TRUE(IsWindowVisible(arbre));
    metPressePapiers("le presse-papiers de l'utilisateur");

    SetWindowTextA(memo, "ligne un\r\nligne deux\r\nligne trois");
    CHARRANGE caret{13, 15};  // inside "ligne deux", a selection
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    const auto presse = [&](const std::string& texteNoeud) {
        const HTREEITEM noeud = noeudDeTexte(arbre, TreeView_GetRoot(arbre), texteNoeud);
        ASSERT_NE(noeud, nullptr) << texteNoeud;
        TreeView_EnsureVisible(arbre, noeud);
        TreeView_SelectItem(arbre, noeud);
        RECT r{};
        std::memcpy(&r, &noeud, sizeof noeud);  // the node goes in where the rectangle comes back
        ASSERT_TRUE(SendMessageA(arbre, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
        const LPARAM point = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        // The release waits in the queue: the tree's press watches it for a drag.
        PostMessageA(arbre, WM_LBUTTONUP, 0, point);
        SendMessageA(arbre, WM_LBUTTONDOWN, MK_LBUTTON, point);
        tests::pompeMessages();
    };
    presse(" ?  complexe \xE9gal \xE0  ? ");
    EXPECT_EQ(texteControle(memo), "ligne un\r\n ?  complexe \xE9gal \xE0  ? \r\nligne deux\r\nligne trois");

    SetWindowTextA(memo, "A point de couleur rouge");
    CHARRANGE rouge{19, 24};
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&rouge));
    presse("...blanc...");
    EXPECT_EQ(texteControle(memo), "A point de couleur blanc");
    EXPECT_EQ(pressePapiers(), "le presse-papiers de l'utilisateur");
    // A group node inserts nothing.
    presse("Point");
    EXPECT_EQ(texteControle(memo), "A point de couleur blanc");
}

int largeur(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return r.right - r.left;
}
int largeurClient(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return r.right;
}

// The panes beside the text: the tree widens a narrow editor to a client
// 600 wide, the text 350 of it; an auxiliary text then takes the tree's
// place and half the width, its long file name shown by its end.
TEST_F(EditeurFigureHote, Volets) {
    n = cree(hote.hwnd(), nullptr, figureA.c_str(), "");
    ASSERT_GT(n, 0);
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte), arbre = GetDlgItem(h, idArbre), autre = GetDlgItem(h, idAutreTexte);
    SetWindowPos(h, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOMOVE);
    commande(h, idListeDesPhrases);
    EXPECT_EQ(largeurClient(h), 600);
    EXPECT_EQ(largeur(memo), 350);
    EXPECT_TRUE(IsWindowVisible(arbre));
    EXPECT_EQ(GetMenuState(GetMenu(h), idListeDesPhrases, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));

    const std::string nomCourt = std::string(56, 'n') + ".k2f";  // 60 characters
    const std::string fichier = tests::fichierTemporaire(nomCourt.c_str(), figureB);
    ASSERT_GT(fichier.size(), 50u);
    {
        tests::RepondeurBoites r(IDOK, fichier);
        commande(h, idOuvrirAutreTexte);
        EXPECT_TRUE(r.aRepondu()) << "the open dialog was answered";
    }
    EXPECT_FALSE(IsWindowVisible(arbre)) << "the tree makes way";
    EXPECT_TRUE(IsWindowVisible(autre));
    EXPECT_EQ(largeur(memo), 300);
    EXPECT_EQ(texteControle(autre), figureB);
    EXPECT_EQ(texteControle(GetDlgItem(h, idNomAutreTexte)), "..." + fichier.substr(fichier.size() - 48));
    EXPECT_EQ(GetMenuState(GetMenu(h), idListeDesPhrases, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

// Saving the text to the figure's file: what is on file is no longer a
// change, and closing asks nothing.
TEST_F(EditeurFigureHote, EnregistrerEffaceModification) {
    const std::string fichier = tests::fichierTemporaire("editeur-enregistre.k2f", figureA);
    n = cree(hote.hwnd(), fichier.c_str(), nullptr, "");
    ASSERT_GT(n, 0);
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    SetWindowTextA(GetDlgItem(h, idTexte), figureB.c_str());
    {
        // Changed and not saved: closing asks, No keeps the editor.
        tests::RepondeurBoites r(IDNO);
        SendMessageA(h, WM_CLOSE, 0, 0);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("Le texte de l'\xE9" "diteur a \xE9t\xE9 modifi\xE9"), std::string::npos)
            << r.texteStatique();
    }
    tests::pompeMessages();
    ASSERT_TRUE(IsWindow(h));
    commande(h, idEnregistrer);
    std::string ecrit(4096, '\0');
    if (std::FILE* f = std::fopen(fichier.c_str(), "rb")) {
        ecrit.resize(std::fread(ecrit.data(), 1, ecrit.size(), f));
        std::fclose(f);
    }
    EXPECT_EQ(ecrit, figureB);
    tests::RepondeurBoites r(IDNO);
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000));
    EXPECT_FALSE(r.aRepondu()) << "asked " << r.texteStatique();
}

// The library unloads with its editor open, opened from the figure's menu.
TEST(EditeurFigureChargement, DechargeAvecEditeurOuvert) {
    tests::FenetreHote hote;
    for (int tour = 0; tour < 2; ++tour) {
        const HWND h = tests::fenetreOuverteAuDechargement(hote.hwnd(), figureA.c_str(), commandeEditeur,
                                                           classeEditeur, false);
        EXPECT_NE(h, nullptr) << "opened, round " << tour;
        EXPECT_FALSE(IsWindow(h)) << "the window goes with the library, round " << tour;
        tests::pompeMessages();
    }
}

}  // namespace
