// Text files written with and without the save dialog, the file chosen to
// open, menu items acted on by caption, pop-up menus destroyed, and the math
// text put on the clipboard as a metafile picture. Dialogs are answered by
// RepondeurBoites, the engine's own boxes by the recording interface.
#include "flatfig/fenetre/FXservicesTexte.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "flatfig/formule/ArbanaMesure.h"
#include "flatfig/catalogues/FxNumero.h"
#include "test/support/FigureParLignes.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/RepondeurBoites.h"

namespace flatfig {
namespace {

using tests::RepondeurBoites;

// Gives catalogue text as a std::string, so the tests compare boxes, filters and menu captions
// with the entry number instead of a copied wording.
std::string phrase(TnumeroPhrase n) {
    Chaine255 t;
    phraseDeNumero(n, t);
    return std::string(t.vue());
}

// Binary mode keeps CR LF and high bytes as they are on disk, so comparisons are byte for byte. A
// file that can't be opened reads as an empty string, just like an empty one.
std::string contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The file-name field of the file dialogs (explorer style, then old style).
HWND champNom(HWND dialogue) {
    // GetDlgItem returns null when the dialog has no such control, which is what selects the
    // second identifier.
    if (HWND h = GetDlgItem(dialogue, 0x47C)) return h;
    return GetDlgItem(dialogue, 0x480);
}

// Reads at most 1023 characters, the last byte being kept for the terminator. The zeroed buffer
// makes a null window give an empty string, so an expected empty text doesn't prove that the field
// exists.
std::string texteDe(HWND h) {
    std::array<char, 1024> t{};
    GetWindowTextA(h, t.data(), static_cast<int>(t.size()));
    return t.data();
}

// Gives each test its own folder under the temporary path and makes it the current one. Files must
// be named through chemin, or TearDown will not delete them and the folder will stay behind.
class ServicesTexteFichiers : public ::testing::Test {
protected:
    void SetUp() override {
        std::array<char, MAX_PATH> tmp{};
        GetTempPathA(static_cast<DWORD>(tmp.size()), tmp.data());
        // GetTempPathA ends its result with a backslash, hence no separator here. The process id
        // and test name keep simultaneous runs apart.
        dossier = std::string(tmp.data()) + "servicesTexte_" + std::to_string(GetCurrentProcessId()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        CreateDirectoryA(dossier.c_str(), nullptr);
        // Saved before the change below, since TearDown needs it to go back.
        GetCurrentDirectoryA(static_cast<DWORD>(dossierCourant.size()), dossierCourant.data());
        // The open dialog looks in the current folder.
        SetCurrentDirectoryA(dossier.c_str());
    }
    void TearDown() override {
        // Windows refuses to remove a folder that is a process's current one, so it is left first.
        SetCurrentDirectoryA(dossierCourant.data());
        for (const std::string& f : fichiers) {
            // DeleteFileA fails on a read-only file, and EchecsDEcriture leaves one.
            SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(f.c_str());
        }
        // Works on an empty folder, so it has to follow the deletions.
        RemoveDirectoryA(dossier.c_str());
    }
    // Registers the path for deletion without creating the file. The result is a copy, so it stays
    // valid when a later call makes the vector reallocate.
    std::string chemin(const std::string& nom) {
        fichiers.push_back(dossier + "\\" + nom);
        return fichiers.back();
    }
    // Prepares a file by way of enregistreTexte; a failed write is reported here, but the path is
    // still returned and the test goes on.
    std::string ecrit(const std::string& nom, const std::string& texte) {
        const std::string c = chemin(nom);
        EXPECT_TRUE(enregistreTexte(texte.c_str(), c));
        return c;
    }

    tests::AvecTablePartagee table;
    // Records the engine's boxes in boites and answers them from reponses; file dialogs are
    // answered separately by a RepondeurBoites.
    tests::InterfaceEnregistreuse ui;
    std::string dossier;
    std::array<char, MAX_PATH> dossierCourant{};
    std::vector<std::string> fichiers;
};

TEST_F(ServicesTexteFichiers, EcritLesOctetsTelsQuels) {
    // Bytes above 127, CR LF and a last line without end: nothing converted, nothing added.
    const std::string texte = "Figure\r\n\xE9l\xE8ve\xFF;\r\nfin";
    const std::string c = chemin("texte.k2f");
    const Chaine255 nom(c);
    EXPECT_EQ(FXEnregistreTexte(texte.c_str(), versHote(&nom)), 1);
    EXPECT_EQ(contenu(c), texte);
    // A shorter text empties the file first.
    EXPECT_EQ(FXEnregistreTexte("ab", versHote(&nom)), 1);
    // Without truncation the old text would show through, starting "abgure".
    EXPECT_EQ(contenu(c), "ab");
    EXPECT_TRUE(ui.boites.empty());
}

TEST_F(ServicesTexteFichiers, EchecsDEcriture) {
    const std::string c = ecrit("protege.txt", "avant");
    // Makes the next write fail on an existing file, whose old content must then survive.
    SetFileAttributesA(c.c_str(), FILE_ATTRIBUTE_READONLY);
    const Chaine255 nom(c);
    EXPECT_EQ(FXEnregistreTexte("apres", versHote(&nom)), 0);
    EXPECT_EQ(contenu(c), "avant");
    ASSERT_EQ(ui.boites.size(), 1u) << "a read-only file is told";
    // The message is the full path, a lone carriage return, then the catalogue phrase.
    EXPECT_EQ(ui.boites[0].texte, c + "\r" + phrase(11152));
    EXPECT_EQ(ui.boites[0].titre, phrase(11114));

    // Other failures are silent.
    const Chaine255 sansDossier(dossier + "\\absent\\x.txt");
    EXPECT_EQ(FXEnregistreTexte("x", versHote(&sansDossier)), 0);
    EXPECT_EQ(FXEnregistreTexte(nullptr, versHote(&nom)), 0);
    EXPECT_EQ(FXEnregistreTexte("x", nullptr), 0);
    // Still the one box from the read-only file: the missing folder, null text and null name added
    // none.
    EXPECT_EQ(ui.boites.size(), 1u);
}

// The page after a name is written under the name proposed; a text with
// "<HTML>" first or without it is written whole, with no name proposed.
TEST_F(ServicesTexteFichiers, EnregistreTexteSousProposeLeNomAvantLaPage) {
    struct Cas {
        std::string texte, proposeAttendu, ecritAttendu;
    };
    // The cut is made where "<HTML>" starts: at position 7 in the first text, so "figure1" is
    // proposed and the rest written; at position 0 in the second, which leaves no name; nowhere in
    // the third.
    const Cas cas[] = {
        {"figure1<HTML><BODY>x</BODY>", "figure1", "<HTML><BODY>x</BODY>"},
        {"<HTML>page", "", "<HTML>page"},
        {"sans page", "", "sans page"},
    };
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // A new name for each case, so that no target exists yet and the overwrite question
        // doesn't come up.
        const std::string cible = chemin("page" + std::to_string(i++) + ".htm");
        std::string propose, filtre;
        RepondeurBoites r(IDOK);
        // The proposed name has to be read before the target path replaces it in the same field.
        r.avantReponse([&](HWND d) {
            propose = texteDe(champNom(d));
            filtre = texteDe(GetDlgItem(d, 0x470));
            SetWindowTextA(champNom(d), cible.c_str());
        });
        std::array<char, 257> tampon;
        // Filled with a visible character so that the terminator ending the result must come from
        // the call, not from a zeroed buffer.
        tampon.fill('#');
        const int n = EnregistreTexteSous(c.texte.c_str(), "htm", tampon.data());
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(propose, c.proposeAttendu);
        EXPECT_EQ(filtre, phrase(11151) + " htm (*.htm)");
        EXPECT_EQ(n, static_cast<int>(cible.size()));
        // Compared without regard to case, so a path that comes back with other capitals still
        // passes; the file is then read through the original path.
        EXPECT_EQ(lstrcmpiA(tampon.data(), cible.c_str()), 0) << tampon.data();
        EXPECT_EQ(contenu(cible), c.ecritAttendu);
    }
}

TEST_F(ServicesTexteFichiers, EcraserDemandeConfirmation) {
    const std::string c = ecrit("existe.k2f", "ancien");
    // The proposed name, a full path, is accepted as it stands.
    for (const int reponse : {IDNO, IDCANCEL}) {
        // Answers the overwrite question, while the IDOK below answers the file dialog that
        // precedes it.
        ui.reponses = {reponse};
        RepondeurBoites r(IDOK);
        // Starts non-empty, so finding it empty proves that a refusal clears the result.
        Chaine255 resultat("x");
        const Chaine255 propose(c), extension("k2f");
        FXEnregistreTexteSous("nouveau", versHote(&propose), versHote(&extension), FX_PILE(versHote(&resultat)));
        EXPECT_TRUE(r.aRepondu());
        EXPECT_TRUE(resultat.empty());
        EXPECT_EQ(contenu(c), "ancien");
    }
    // One question for each of the two refusals.
    ASSERT_EQ(ui.boites.size(), 2u);
    // The same words whatever the language.
    EXPECT_EQ(ui.boites[0].texte, "Ce fichier existe déjà; Confirmez vous?");
    // The mask isolates the button set from the icon and other flags.
    EXPECT_EQ(ui.boites[0].drapeaux & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));

    ui.reponses = {IDYES};
    RepondeurBoites r(IDOK);
    Chaine255 resultat;
    const Chaine255 propose(c), extension("k2f");
    FXEnregistreTexteSous("nouveau", versHote(&propose), versHote(&extension), FX_PILE(versHote(&resultat)));
    EXPECT_EQ(lstrcmpiA(std::string(resultat.vue()).c_str(), c.c_str()), 0) << resultat.vue();
    EXPECT_EQ(contenu(c), "nouveau");
}

TEST_F(ServicesTexteFichiers, RienNEstEcritSansNom) {
    std::array<char, 257> tampon;
    {
        // Each answerer sits in its own block so that it is gone before the next one is made.
        RepondeurBoites r(IDCANCEL);
        tampon.fill('#');
        EXPECT_EQ(EnregistreTexteSous("texte", "txt", tampon.data()), 0);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_EQ(tampon[0], '\0');
    }
    {
        // A proposed name longer than a file name may be is refused before any dialog.
        RepondeurBoites r(IDOK);
        // 300 characters before the page exceed MAX_PATH, which is 260.
        const std::string texte = std::string(300, 'n') + "<HTML>page";
        tampon.fill('#');
        EXPECT_EQ(EnregistreTexteSous(texte.c_str(), "htm", tampon.data()), 0);
        EXPECT_FALSE(r.aRepondu());
        EXPECT_EQ(tampon[0], '\0');
    }
    // (A name typed past MAX_PATH into the dialog itself is not tried: Wine's
    // dialog overruns its own buffer on it.)
    RepondeurBoites r(IDOK);
    // With nowhere to return the name, the call gives up before showing a dialog, even though an
    // IDOK is ready.
    EXPECT_EQ(EnregistreTexteSous("texte", "txt", nullptr), 0);
    EXPECT_FALSE(r.aRepondu());
}

TEST_F(ServicesTexteFichiers, NomDuFichierAcharger) {
    const std::string c = ecrit("figure.k2f", "F");
    const Chaine255 filtre("*.k2f|*.k2f"), titre("Ouvrir");
    {
        // A bare name is typed but a full path is expected back, which works because SetUp made
        // the test's folder current.
        RepondeurBoites r(IDOK, "figure.k2f");  // looked for in the current folder
        Chaine255 resultat("x");
        NomDuFichierAcharger(versHote(&filtre), versHote(&titre), versHote(&resultat));
        EXPECT_EQ(r.titre(), "Ouvrir");
        EXPECT_EQ(lstrcmpiA(std::string(resultat.vue()).c_str(), c.c_str()), 0) << resultat.vue();
    }
    {
        RepondeurBoites r(IDCANCEL);
        Chaine255 resultat("x");
        NomDuFichierAcharger(versHote(&filtre), versHote(&titre), versHote(&resultat));
        EXPECT_TRUE(r.aRepondu());
        EXPECT_TRUE(resultat.empty());
    }
    RepondeurBoites r(IDOK);
    NomDuFichierAcharger(nullptr, nullptr, nullptr);
    EXPECT_FALSE(r.aRepondu());
}

// ------------------------------------------------------------------ menus

class ServicesTexteMenus : public ::testing::Test {
protected:
    void SetUp() override {
        menu = CreatePopupMenu();
        sous = CreatePopupMenu();
        profond = CreatePopupMenu();
        // Caption 99 lies two levels below the root and caption 80 directly in it, so a search
        // that stops at the first level misses the former.
        AppendMenuA(profond, MF_STRING, 30, phrase(99).c_str());
        AppendMenuA(sous, MF_STRING, 20, "Autre");
        AppendMenuA(sous, MF_POPUP, reinterpret_cast<UINT_PTR>(profond), "Profond");
        AppendMenuA(menu, MF_STRING, 10, phrase(80).c_str());
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sous), "Sous-menu");
    }
    void TearDown() override {
        // Destroying the root also destroys its attached submenus, so they need no call of their
        // own. The check covers the test that has already destroyed it.
        if (IsMenu(menu)) DestroyMenu(menu);
    }
    tests::AvecTablePartagee table;
    HMENU menu = nullptr, sous = nullptr, profond = nullptr;
};

TEST_F(ServicesTexteMenus, ArticlesParLegende) {
    // One operation, the state flag it acts on, and whether that flag must be set afterwards.
    struct Cas {
        void (*operation)(HMENU, TnumeroPhrase);
        UINT drapeau;
        bool pose;
    };
    // Order matters: all rows act on the same menu, each clearing row undoes the one before it,
    // and the last loop expects every flag clear.
    const Cas cas[] = {
        {cocheArticleMenu, MF_CHECKED, true},
        {decocheArticleMenu, MF_CHECKED, false},
        {griseArticleMenu, MF_GRAYED, true},
        {activeArticleMenu, MF_GRAYED, false},
    };
    for (const Cas& c : cas) {
        // At the top and in a submenu of a submenu.
        c.operation(menu, 80);
        EXPECT_EQ((GetMenuState(menu, 0, MF_BYPOSITION) & c.drapeau) != 0, c.pose);
        c.operation(menu, 99);
        EXPECT_EQ((GetMenuState(profond, 0, MF_BYPOSITION) & c.drapeau) != 0, c.pose);
    }
    // A caption no menu holds changes nothing.
    cocheArticleMenu(menu, 85);
    griseArticleMenu(menu, 85);
    // For an item opening a submenu, GetMenuState puts the item count in the high byte; the two
    // flags are in the low byte, so the mask suits both kinds of item.
    for (HMENU m : {menu, sous, profond})
        for (int i = 0; i < GetMenuItemCount(m); ++i)
            EXPECT_EQ(GetMenuState(m, static_cast<UINT>(i), MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED), 0u);
}

TEST_F(ServicesTexteMenus, DetruitMenuEtSesSousMenus) {
    // detruitMenu resets the variable it is given, so a copy is passed and menu keeps the old
    // value for the IsMenu checks.
    HMENU h = menu;
    EXPECT_TRUE(detruitMenu(h));
    EXPECT_EQ(h, nullptr);
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_FALSE(IsMenu(sous));
    EXPECT_FALSE(IsMenu(profond));
    // A handle that is no longer a menu is left alone.
    h = menu;
    // On failure the variable keeps its stale value; it becomes null after a successful
    // destruction.
    EXPECT_FALSE(detruitMenu(h));
    EXPECT_EQ(h, menu);
    HMENU nul = nullptr;
    EXPECT_FALSE(detruitMenu(nul));
}

// ------------------------------------------------------------- clipboard

struct LectureMetafichier {
    // Extents start at -1 to tell a missing record from an extent of zero.
    int textes = 0;
    int etendueX = -1, etendueY = -1;
};

// Called by EnumMetaFile for each record, with the address of the LectureMetafichier in l.
// Returning nonzero continues the enumeration; zero would stop it.
int CALLBACK litEnregistrement(HDC, HANDLETABLE*, METARECORD* r, int, LPARAM l) {
    auto& lu = *reinterpret_cast<LectureMetafichier*>(l);
    if (r->rdFunction == META_TEXTOUT || r->rdFunction == META_EXTTEXTOUT) ++lu.textes;
    if (r->rdFunction == META_SETWINDOWEXT) {
        // Metafile records store parameters in reverse order, so height comes before width. They
        // are 16-bit words, and the cast restores the sign.
        lu.etendueY = static_cast<short>(r->rdParm[0]);
        lu.etendueX = static_cast<short>(r->rdParm[1]);
    }
    return 1;
}

class ServicesTextePressePapiers : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptied first, so that a picture found later can't be left over from earlier. If the
        // clipboard can't be opened, it stays as it is.
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    tests::AvecTablePartagee table;
    tests::InterfaceEnregistreuse ui;
};

TEST_F(ServicesTextePressePapiers, MetafichierDuTexte) {
    const char* texte = "Aire \\x^2+1\\\r\nfin";
    const Encombrement e = encombrementTexteZ(texte);
    ASSERT_EQ(copieDessinTexte(texte), 1);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard keeps ownership of the handle: it is locked and unlocked here but not freed,
    // and is read before CloseClipboard.
    const HANDLE bloc = GetClipboardData(CF_METAFILEPICT);
    ASSERT_NE(bloc, nullptr);
    const auto* image = static_cast<const METAFILEPICT*>(GlobalLock(bloc));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->mm, MM_ANISOTROPIC);
    // For MM_ANISOTROPIC these extents are in hundredths of a millimetre, so a text 100 units wide
    // gives 2700, or 27 mm.
    EXPECT_EQ(image->xExt, e.largeur * 27);
    EXPECT_EQ(image->yExt, (e.dessous - e.dessus) * 27);
    LectureMetafichier lu;
    const HDC dc = GetDC(nullptr);
    EXPECT_TRUE(EnumMetaFile(dc, image->hMF, litEnregistrement, reinterpret_cast<LPARAM>(&lu)));
    ReleaseDC(nullptr, dc);
    GlobalUnlock(bloc);
    CloseClipboard();
    // A lower bound, since a formula may take several text records.
    EXPECT_GE(lu.textes, 2) << "the plain text and the formula are drawn";
    // The window extent is the unscaled measured size, unlike the picture extents above.
    EXPECT_EQ(lu.etendueX, e.largeur);
    EXPECT_EQ(lu.etendueY, e.dessous - e.dessus);
    EXPECT_TRUE(ui.boites.empty());
}

TEST_F(ServicesTextePressePapiers, TexteVideOuTropHaut) {
    EXPECT_EQ(copieDessinTexte(""), 0);
    EXPECT_EQ(copieDessinTexte(nullptr), 0);
    EXPECT_TRUE(ui.boites.empty()) << "an empty text is refused silently";

    // The tallest text of plain lines that fits, then one line more.
    std::string texte = "l";
    std::string plusHaut;
    // Throughout the loop texte fits and plusHaut is one line longer. At exit texte is the tallest
    // that fits and plusHaut the first that doesn't; a height equal to the limit still counts as
    // fitting.
    while (true) {
        plusHaut = texte + "\r\nl";
        const Encombrement e = encombrementTexteZ(plusHaut.c_str());
        if (e.dessous - e.dessus > hauteurMaxCopieTexte) break;
        texte = plusHaut;
    }
    const Encombrement e = encombrementTexteZ(texte.c_str());
    // Guards the search itself: adding one line went past the limit, so texte must end less than a
    // line height below it, taken here as 20 at most.
    EXPECT_GE(e.dessous - e.dessus, hauteurMaxCopieTexte - 20) << "one line below the limit";
    EXPECT_EQ(copieDessinTexte(texte.c_str()), 1);
    EXPECT_TRUE(ui.boites.empty());
    EXPECT_EQ(copieDessinTexte(plusHaut.c_str()), 0);
    // The single box comes from the text that is too tall; the copy that fits showed none.
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, phrase(11445));
    EXPECT_EQ(ui.boites[0].titre, phrase(11444));
    EXPECT_EQ(ui.boites[0].drapeaux & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
}

}  // namespace
}  // namespace flatfig
