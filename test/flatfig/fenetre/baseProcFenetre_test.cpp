// The window-layer half of the base procedures, and the Win32 user interface
// the core's boxes go through. Boxes and dialogs are answered by
// RepondeurBoites; the window tests need a display (Xvfb under wine).
#include "flatfig/fenetre/baseProcFenetre.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "commun/baseProc.h"
#include "vcl/InterfaceWindows.h"
#include "test/support/RepondeurBoites.h"

namespace flatfig {

using namespace commun;
namespace {

using tests::RepondeurBoites;

// ------------------------------------------------------------------ files

// A fresh folder of the temporary folder, with helpers to write files in it.
class DossierTemporaire : public ::testing::Test {
protected:
    // The process id and the test name in the folder's name keep two runs, or two tests, from
    // sharing files. GetTempPathA returns a path that already ends in a backslash, so none is
    // added before "baseProc_".
    void SetUp() override {
        std::array<char, MAX_PATH> tmp{};
        GetTempPathA(static_cast<DWORD>(tmp.size()), tmp.data());
        dossier_ = std::string(tmp.data()) + "baseProc_" + std::to_string(GetCurrentProcessId()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(dossier_.c_str(), nullptr);
    }
    // The files go first because RemoveDirectoryA removes only an empty folder. The list holds
    // what ecrit made, so a file that a test creates in another way would keep the folder from
    // being removed.
    void TearDown() override {
        for (const std::string& f : fichiers_) DeleteFileA(f.c_str());
        RemoveDirectoryA(dossier_.c_str());
    }
    // Writes the bytes as given, with no translation of line ends, so the size of contenu is also
    // the size on disk. The full path is returned for the answerer to type, and kept for TearDown.
    std::string ecrit(const std::string& nom, const std::string& contenu) {
        const std::string chemin = dossier_ + "\\" + nom;
        HANDLE h = CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD ecrits = 0;
        WriteFile(h, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
        CloseHandle(h);
        fichiers_.push_back(chemin);
        return chemin;
    }
    std::string dossier_;
    std::vector<std::string> fichiers_;
};

using BaseProcFenetreFichiers = DossierTemporaire;

// The two exports drive the platform's open-file dialog; the answerer types
// the file's name into it and presses OK, or cancels it.
TEST_F(BaseProcFenetreFichiers, LitFichierEtRenvoieTexte) {
    const std::string contenu = "Figure\r\nligne 2\r\n";
    const std::string chemin = ecrit("texte.txt", contenu);
    // The buffer starts full of '#', so the string comparison below holds only if the call writes
    // its own terminating zero.
    std::vector<char> tampon(65535, '#');
    {
        // The answerer must exist before the call: the dialog is modal, and the call does not
        // return until something closes it.
        RepondeurBoites r(IDOK, chemin);
        // The result is the number of bytes read, without the final zero. Here it is 8 for
        // "Figure" and its CR LF plus 9 for "ligne 2" and its own, 17 in all, so line ends are
        // neither dropped nor converted.
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt|Tous|*.*", tampon.data()),
                  static_cast<int>(contenu.size()));
        EXPECT_TRUE(r.aRepondu());
        EXPECT_STREQ(tampon.data(), contenu.c_str());
    }
    {
        RepondeurBoites r(IDCANCEL);
        // The buffer still holds the text of the block above, so the zero checked below shows that
        // a cancelled dialog empties it.
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), 0);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(tampon[0], '\0');
    }
    {
        RepondeurBoites r(IDOK, dossier_ + "\\absent.txt");
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), 0);
        EXPECT_TRUE(r.aRepondu());
    }
    {
        // An answerer is armed although no dialog is expected, so that one shown by mistake would
        // be answered and noticed instead of blocking the run.
        RepondeurBoites r(IDOK);
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", nullptr), 0);
        EXPECT_FALSE(r.aRepondu()) << "no dialog for a null buffer";
    }
}

TEST_F(BaseProcFenetreFichiers, LitFichierEtRenvoieTexteALaLongueurMaximale) {
    // The two files lie on either side of the limit. With longueurMaxTexteHote - 1 characters the
    // text and its final zero take exactly longueurMaxTexteHote bytes; one character more is
    // refused whole, not cut short.
    const std::string presque = ecrit("presque.txt", std::string(longueurMaxTexteHote - 1, 'p'));
    const std::string trop = ecrit("trop.txt", std::string(longueurMaxTexteHote, 't'));
    std::vector<char> tampon(65535, '#');
    {
        RepondeurBoites r(IDOK, presque);
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), longueurMaxTexteHote - 1);
        EXPECT_EQ(tampon[longueurMaxTexteHote - 1], '\0');
    }
    {
        RepondeurBoites r(IDOK, trop);
        // The first block left 'p' characters in the buffer, so finding a zero at the front proves
        // that the refused read cleared it.
        EXPECT_EQ(LitFichierEtRenvoieTexte("Textes|*.txt", tampon.data()), 0);
        EXPECT_EQ(tampon[0], '\0') << "a failed read leaves an empty text";
    }
}

TEST_F(BaseProcFenetreFichiers, RenvoieNomFichier) {
    const std::string image = ecrit("image.bmp", "BM");
    // Left uninitialised here because each block that uses it fills it with '#' first; a path left
    // over from one block can then not satisfy the checks of the next.
    std::array<char, MAX_PATH> tampon;
    {
        tampon.fill('#');
        RepondeurBoites r(IDOK, image);
        const int n = RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data());
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(n, static_cast<int>(image.size()));
        // The comparison ignores case, as Windows file names do: the dialog may return the path in
        // another case than the one typed.
        EXPECT_EQ(lstrcmpiA(tampon.data(), image.c_str()), 0) << tampon.data();
    }
    {
        // A bare name is looked for in the initial folder, with the default extension.
        tampon.fill('#');
        // The typed "image" must come back as the full path of image.bmp, so the length expected
        // is that of the whole path and not the 5 characters typed.
        RepondeurBoites r(IDOK, "image");
        const int n = RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data());
        EXPECT_EQ(n, static_cast<int>(image.size()));
        EXPECT_EQ(lstrcmpiA(tampon.data(), image.c_str()), 0) << tampon.data();
    }
    {
        tampon.fill('#');
        RepondeurBoites r(IDCANCEL);
        EXPECT_EQ(RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data()), 0);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(tampon[0], '\0');
    }
    {
        tampon.fill('#');
        RepondeurBoites r(IDOK, dossier_ + "\\absente.bmp");
        // A name with no file behind it gives the same outcome as a cancel: zero, and an empty
        // text in place of the '#' characters.
        EXPECT_EQ(RenvoieNomFichier(dossier_.c_str(), "Images|*.bmp", tampon.data()), 0);
        EXPECT_EQ(tampon[0], '\0');
    }
    {
        RepondeurBoites r(IDOK);
        EXPECT_EQ(RenvoieNomFichier(nullptr, nullptr, nullptr), 0);
        EXPECT_FALSE(r.aRepondu());
    }
}


// ------------------------------------------------------------- message boxes

// The core's boxes shown by the Win32 interface. Each test leaves the two
// process-wide switches as it found them (false).
class InterfaceWindowsBoites : public ::testing::Test {
protected:
    // Installing an interface returns the one it replaces. It is kept so that TearDown can put it
    // back, because the installed interface outlives the test.
    void SetUp() override { precedente_ = installeInterfaceUtilisateur(&vcl::interfaceWindows()); }
    void TearDown() override {
        installeInterfaceUtilisateur(precedente_);
        messagesSupprimes = false;
        boiteMessageOuverte = false;
    }

private:
    InterfaceUtilisateur* precedente_ = nullptr;
};

TEST_F(InterfaceWindowsBoites, QuestionOuiNonAnnulerBoutonParDefaut) {
    struct Cas {
        int bouton;
        int defaut;
        bool silence;
    };
    // The last case raises messagesSupprimes and still expects the box and its answer: that switch
    // does not silence this question.
    const Cas cas[] = {{IDYES, 1, false}, {IDNO, 2, false}, {IDCANCEL, 1, false}, {IDNO, 2, true}};
    for (const Cas& c : cas) {
        messagesSupprimes = c.silence;
        RepondeurBoites r(c.bouton);
        bool ouverteDurant = false;
        int defautDurant = 0;
        // The callback runs while the box is still open, the only moment when its buttons and the
        // raised flag can be observed. It captures locals by reference, which is sound because
        // they outlive the modal call.
        r.avantReponse([&](HWND boite) {
            ouverteDurant = boiteMessageOuverte;
            // The button type is one value held in the low style bits, not a flag of its own, so
            // it is compared under BS_TYPEMASK. If no button were the default, defautDurant would
            // stay 0 and the check after the call would fail.
            for (int id : {IDYES, IDNO, IDCANCEL})
                if ((GetWindowLongPtrA(GetDlgItem(boite, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    defautDurant = id;
        });
        EXPECT_EQ(questionOuiNonAnnuler(Chaine255("Enregistrer la figure ?"), Chaine255("Figure"), c.defaut),
                  c.bouton);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Figure");
        EXPECT_NE(r.texteStatique().find("Enregistrer la figure ?"), std::string::npos) << r.texteStatique();
        EXPECT_TRUE(ouverteDurant);
        EXPECT_EQ(defautDurant, c.defaut == 2 ? IDNO : IDYES);
        EXPECT_FALSE(boiteMessageOuverte);
    }
}

TEST_F(InterfaceWindowsBoites, BoitesAffichees) {
    {
        RepondeurBoites r(IDOK);
        bool ouverteDurant = false;
        r.avantReponse([&](HWND) { ouverteDurant = boiteMessageOuverte; });
        messageInformation(Chaine255("Information"), Chaine255("Titre"));
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Titre");
        EXPECT_TRUE(ouverteDurant);
        EXPECT_FALSE(boiteMessageOuverte);
    }
    {
        RepondeurBoites r(IDNO);
        // The value returned is the button pressed, so IDNO comes back as it is and is not turned
        // into a yes or no result.
        EXPECT_EQ(messageAvecStyle(Chaine255("Continuer ?"), Chaine255("Titre"), MB_YESNO | MB_ICONSTOP), IDNO);
        EXPECT_TRUE(r.aRepondu());
    }
    {
        RepondeurBoites r(IDOK);
        bool ouverteDurant = false;
        r.avantReponse([&](HWND) { ouverteDurant = boiteMessageOuverte; });
        // The first argument becomes the title and the value goes into the text. Only the digit 7
        // is looked for, which leaves the number of decimals free.
        messageValeurReelle("Erreur: figure déjà détruite", 7);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Erreur: figure déjà détruite");
        EXPECT_NE(r.texteStatique().find('7'), std::string::npos);
        EXPECT_TRUE(ouverteDurant);
    }
    {
        RepondeurBoites r(IDOK);
        // Null for both text and title is accepted: a box still appears and waits for its button.
        afficheMessage(nullptr, nullptr);
        EXPECT_TRUE(r.aRepondu());
    }
}

TEST_F(InterfaceWindowsBoites, UneBoiteDansUneAutreLaisseLeDrapeauLeve) {
    // A box must put the flag back to the value it found, not simply lower it; otherwise closing
    // the inner box would announce that no box is open while the outer one still is. The fixture's
    // TearDown lowers the flag afterwards.
    boiteMessageOuverte = true;  // as while another box of the engine is shown
    RepondeurBoites r(IDOK);
    messageInformation(Chaine255("texte"), Chaine255("titre"));
    EXPECT_TRUE(r.aRepondu());
    EXPECT_TRUE(boiteMessageOuverte);
}

// ------------------------------------------------------------------ windows

class BaseProcFenetres : public ::testing::Test {
protected:
    void SetUp() override { precedente_ = installeInterfaceUtilisateur(&vcl::interfaceWindows()); }
    // A failed creation is reported with EXPECT because ASSERT returns without a value and cannot
    // stand in a function that returns a handle. The test then goes on with a null window.
    static HWND cree(const char* classe, DWORD style, HWND parent, int x = 0, int y = 0) {
        HWND h = CreateWindowExA(0, classe, "", style, x, y, 200, 100, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(h, nullptr);
        return h;
    }
    // Windows are destroyed from last to first, so children go before their parents. Destroying a
    // parent also destroys its children and the windows it owns, hence the IsWindow test for a
    // handle that is already gone.
    void TearDown() override {
        installeInterfaceUtilisateur(precedente_);
        for (auto it = fenetres_.rbegin(); it != fenetres_.rend(); ++it)
            if (IsWindow(*it)) DestroyWindow(*it);
    }
    // Registers the window for TearDown and hands it back, so that creating and registering fit in
    // one expression.
    HWND garde(HWND h) {
        fenetres_.push_back(h);
        return h;
    }
    std::vector<HWND> fenetres_;
    InterfaceUtilisateur* precedente_ = nullptr;
};

TEST_F(BaseProcFenetres, FenetreRacine) {
    const HWND haut = garde(cree("STATIC", WS_OVERLAPPEDWINDOW, nullptr));
    const HWND enfant = garde(cree("STATIC", WS_CHILD, haut));
    const HWND petitEnfant = garde(cree("STATIC", WS_CHILD, enfant));
    const HWND possedee = garde(cree("STATIC", WS_POPUP, haut));  // owned, not a child
    // A window without a parent gives null and not itself, so a caller cannot take the result for
    // a handle without testing it. From petitEnfant the search climbs two levels, through enfant
    // to haut.
    EXPECT_EQ(fenetreRacine(haut), nullptr);
    EXPECT_EQ(fenetreRacine(enfant), haut);
    EXPECT_EQ(fenetreRacine(petitEnfant), haut);
    EXPECT_EQ(fenetreRacine(possedee), nullptr);
    EXPECT_EQ(fenetreRacine(nullptr), nullptr);
}

TEST_F(BaseProcFenetres, CacheEtDetacheFiche) {
    const HWND hote = garde(cree("STATIC", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr));
    const HWND fiche = garde(cree("STATIC", WS_CHILD | WS_VISIBLE, hote));
    // Three effects are checked separately: the window is hidden, its parent becomes the desktop,
    // and WS_CHILD leaves its style. SetParent alone would not change that style bit.
    cacheEtDetacheFiche(fiche);
    EXPECT_FALSE(IsWindowVisible(fiche));
    EXPECT_EQ(GetAncestor(fiche, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindowLongPtrA(fiche, GWL_STYLE) & WS_CHILD, 0);

    cacheEtDetacheFiche(hote);  // already top-level: only hidden
    EXPECT_FALSE(IsWindowVisible(hote));
    EXPECT_EQ(GetAncestor(hote, GA_PARENT), GetDesktopWindow());
    // A null handle is accepted; the call has only to return.
    cacheEtDetacheFiche(nullptr);
}

TEST_F(BaseProcFenetres, FocusRenduApresLaBoite) {
    const HWND hote = garde(cree("STATIC", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr));
    const HWND champ = garde(cree("EDIT", WS_CHILD | WS_VISIBLE, hote));
    SetForegroundWindow(hote);
    SetFocus(champ);
    // This precondition stops the test if the focus was not obtained, since the final check would
    // then say nothing about the box giving it back.
    ASSERT_EQ(GetFocus(), champ);
    RepondeurBoites r(IDOK);
    messageInformation(Chaine255("texte"), Chaine255("titre"));
    ASSERT_TRUE(r.aRepondu());
    EXPECT_EQ(GetFocus(), champ);
}

TEST_F(BaseProcFenetres, ConversionsDePoints) {
    // A WS_POPUP window without a border has its client area at its own corner, here 100, 50. The
    // point 3, 4 therefore becomes 103, 54 on the screen, and the reverse call must restore it
    // exactly.
    const HWND h = garde(cree("STATIC", WS_POPUP, nullptr, 100, 50));
    POINT p{3, 4};
    clientVersEcran(h, p);
    EXPECT_EQ(p.x, 103);
    EXPECT_EQ(p.y, 54);
    ecranVersClient(h, p);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 4);
}

TEST(BaseProcFenetreDessin, EnveloppesDuContexte) {
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    // This has to come before the extents are set: in the default MM_TEXT mode the window extents
    // are fixed and a request to change them is ignored.
    SetMapMode(dc, MM_ANISOTROPIC);
    POINT p{};
    deplaceVers(dc, 12, 34);
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p.x, 12);
    EXPECT_EQ(p.y, 34);
    SIZE s{};
    fixeEtendueFenetre(dc, 300, 200);
    GetWindowExtEx(dc, &s);
    EXPECT_EQ(s.cx, 300);
    EXPECT_EQ(s.cy, 200);
    fixeOrigineFenetre(dc, -5, 7);
    GetWindowOrgEx(dc, &p);
    EXPECT_EQ(p.x, -5);
    EXPECT_EQ(p.y, 7);
    DeleteDC(dc);
}

// ------------------------------------------------------------------- menus

class BaseProcMenus : public ::testing::Test {
protected:
    // The bar holds "&Fichier", "&Edition", "Double" and "Aide" at positions 0 to 3. Fichier holds
    // "&Ouvrir", a separator, "Sous-menu" and "Double", so the separator counts as a position and
    // "Sous-menu" is at 2. "Double" stands at two levels on purpose, to make the search order
    // visible.
    void SetUp() override {
        barre = CreateMenu();
        fichier = CreatePopupMenu();
        profond = CreatePopupMenu();
        edition = CreatePopupMenu();
        AppendMenuA(profond, MF_STRING, 30, "Profond");
        AppendMenuA(profond, MF_STRING, 31, legendeLongue.c_str());
        AppendMenuA(fichier, MF_STRING, 10, "&Ouvrir");
        AppendMenuA(fichier, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(fichier, MF_POPUP, reinterpret_cast<UINT_PTR>(profond), "Sous-menu");
        AppendMenuA(fichier, MF_STRING, 11, "Double");
        AppendMenuA(edition, MF_STRING, 20, "Copier");
        AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(fichier), "&Fichier");
        AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(edition), "&Edition");
        AppendMenuA(barre, MF_STRING, 2, "Double");
        AppendMenuA(barre, MF_STRING, 3, "Aide");
    }
    // Destroying the bar also destroys the popup menus attached to it, so these must not be
    // destroyed one by one.
    void TearDown() override { DestroyMenu(barre); }

    // The caption has 50 characters, 5 more than the length compared.
    const std::string legendeLongue = std::string(45, 'L') + "suite";
    HMENU barre{}, fichier{}, profond{}, edition{};
};

TEST_F(BaseProcMenus, IndexArticleMenu) {
    EXPECT_EQ(indexArticleMenu(barre, "&Fichier"), 0);
    EXPECT_EQ(indexArticleMenu(barre, "&Edition"), 1);
    EXPECT_EQ(indexArticleMenu(barre, "Aide"), 3);
    EXPECT_EQ(indexArticleMenu(barre, "Fichier"), -1);  // exact, "&" included
    EXPECT_EQ(indexArticleMenu(barre, "Copier"), -1);   // only this menu's items
    EXPECT_EQ(indexArticleMenu(fichier, "Sous-menu"), 2);
    EXPECT_EQ(indexArticleMenu(fichier, ""), -1);       // the separator has no caption
    EXPECT_EQ(indexArticleMenu(nullptr, "Aide"), -1);
    EXPECT_EQ(indexArticleMenu(barre, nullptr), -1);
    // Captions are compared on their first 45 characters.
    EXPECT_EQ(indexArticleMenu(profond, legendeLongue.c_str()), 1);
    // The first 45 characters are enough to match, as the caption itself is cut to 45. With 44 the
    // lengths differ and nothing is found: this is an equality on the cut caption, not a search
    // for a prefix.
    EXPECT_EQ(indexArticleMenu(profond, legendeLongue.substr(0, 45).c_str()), 1);
    EXPECT_EQ(indexArticleMenu(profond, legendeLongue.substr(0, 44).c_str()), -1);
}

TEST_F(BaseProcMenus, ChercheSousMenu) {
    // The result is the menu that contains the item, not the one the item opens: "&Fichier" gives
    // the bar, and "&Ouvrir" gives fichier.
    EXPECT_EQ(chercheSousMenu(barre, "&Fichier"), barre);
    EXPECT_EQ(chercheSousMenu(barre, "&Ouvrir"), fichier);
    EXPECT_EQ(chercheSousMenu(barre, "Profond"), profond);
    EXPECT_EQ(chercheSousMenu(barre, "Copier"), edition);
    // The sub-menus of the first item are searched before the next items.
    EXPECT_EQ(chercheSousMenu(barre, "Double"), fichier);
    EXPECT_EQ(chercheSousMenu(barre, "Rien"), nullptr);
    // An empty caption finds nothing, although fichier holds a separator without text.
    EXPECT_EQ(chercheSousMenu(barre, ""), nullptr);
    EXPECT_EQ(chercheSousMenu(nullptr, "Aide"), nullptr);
}

}  // namespace
}  // namespace flatfig
