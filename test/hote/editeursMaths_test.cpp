// The math editors as a host uses them: opened on a text, driven with the
// keys, the palette and the menu a person would use, the notice 1025 awaited
// and the text collected. The palette inserts at the caret and leaves the
// user's clipboard alone; the library unloads with an editor open.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "commun/Messages.h"
#include "test/support/Encre.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

constexpr const char* classeEditeurExpression = "FXEditeurExpression";
constexpr const char* classeEditeurTexte = "FXEditeurTexteMaths";
constexpr const char* classeApercu = "FXBoiteDefilante";
constexpr int idZone = 10, idCopierDessin = 103, idAppliquer = 106;
// The palette row of the expression editor and the centre of its first cell ("PI").
constexpr int hautPalette = 61, xPI = 20, yPalette = hautPalette + 11;

struct Recherche {
    const char* classe;
    HWND trouvee;
};

BOOL CALLBACK retient(HWND h, LPARAM l) {
    auto* r = reinterpret_cast<Recherche*>(l);
    char classe[64] = {};
    GetClassNameA(h, classe, sizeof classe);
    if (std::string(classe) != r->classe) return TRUE;
    r->trouvee = h;
    return FALSE;
}

// The editor window of this test program (not FindWindow: another test
// program may have one open at the same time).
HWND fenetreDeClasse(const char* classe) {
    Recherche r{classe, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &retient, reinterpret_cast<LPARAM>(&r));
    return r.trouvee;
}

std::string texteDe(HWND h) {
    char t[6000] = {};
    GetWindowTextA(h, t, sizeof t);
    return t;
}

// The whole text replaced as a paste would, which the control reports as a change.
void remplaceTout(HWND zone, const char* texte) {
    SendMessageA(zone, EM_SETSEL, 0, -1);
    SendMessageA(zone, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(texte));
}

void clic(HWND fenetre, int x, int y) {
    SendMessageA(fenetre, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(fenetre, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void texteAuPressePapiers(HWND proprietaire, const std::string& texte) {
    ASSERT_TRUE(OpenClipboard(proprietaire));
    EmptyClipboard();
    HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, texte.size() + 1);
    std::memcpy(GlobalLock(bloc), texte.c_str(), texte.size() + 1);
    GlobalUnlock(bloc);
    SetClipboardData(CF_TEXT, bloc);
    CloseClipboard();
}

std::string texteDuPressePapiers(HWND proprietaire) {
    std::string t;
    if (!OpenClipboard(proprietaire)) return "(clipboard not opened)";
    if (HANDLE bloc = GetClipboardData(CF_TEXT)) {
        t = static_cast<const char*>(GlobalLock(bloc));
        GlobalUnlock(bloc);
    }
    CloseClipboard();
    return t;
}

class EditeurExpressionHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        affiche = EXPORT_DE(dll, AfficheEditeurExpression);
        termine = EXPORT_DE(dll, TermineEditeurExpression);
        ASSERT_TRUE(affiche && termine);
    }
    void TearDown() override {
        char tampon[256];
        termine(tampon);
    }
    // Opens the editor on the text; its window and line.
    void ouvre(const char* texte) {
        ASSERT_EQ(affiche(hote.hwnd(), texte), 0);
        editeur = fenetreDeClasse(classeEditeurExpression);
        ASSERT_NE(editeur, nullptr);
        ligne = GetDlgItem(editeur, idZone);
        ASSERT_NE(ligne, nullptr);
    }
    // The notice comes posted; the text then collected.
    std::string attendsEtCollecte(std::int32_t& longueur) {
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return hote.nombre(WM_KEYUP, commun::avisFigureModifiee) > 0; },
                                               3000));
        EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);
        char tampon[256];
        std::memset(tampon, 'z', sizeof tampon);
        longueur = termine(tampon);
        return std::string(tampon, std::strlen(tampon));
    }
    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    decltype(&::AfficheEditeurExpression) affiche = nullptr;
    decltype(&::TermineEditeurExpression) termine = nullptr;
    HWND editeur = nullptr, ligne = nullptr;
};

TEST_F(EditeurExpressionHote, EchapRendLeTexteDOuvertureUneSeuleFois) {
    ouvre("x+1");
    EXPECT_EQ(affiche(hote.hwnd(), "y"), 1) << "a second opening changes nothing";
    EXPECT_EQ(texteDe(ligne), "x+1");
    SetWindowTextA(ligne, "x+2");
    SendMessageA(ligne, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindowVisible(editeur));
    std::int32_t longueur = -1;
    EXPECT_EQ(attendsEtCollecte(longueur), "x+1");
    EXPECT_EQ(longueur, 3);
    EXPECT_EQ(fenetreDeClasse(classeEditeurExpression), nullptr) << "collecting frees the editor";

    char tampon[8] = "inchang";
    EXPECT_EQ(termine(tampon), 0) << "no editor any more";
    EXPECT_STREQ(tampon, "inchang");
}

TEST_F(EditeurExpressionHote, AppliquerRendLeTexteEditeSansEspacesAutour) {
    ouvre("x+1");
    SetWindowTextA(ligne, "  sin(x)/2 ");
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    std::int32_t longueur = -1;
    EXPECT_EQ(attendsEtCollecte(longueur), "sin(x)/2");
    EXPECT_EQ(longueur, 8);
}

// The host collects the text from its own code before its loop runs, and
// opens the editor again: the notice of the editor it collected never
// comes, so the new one is not taken for done.
TEST_F(EditeurExpressionHote, AucunAvisDUnEditeurDejaCollecte) {
    ouvre("x+1");
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    char tampon[256] = {};
    EXPECT_EQ(termine(tampon), 3);
    EXPECT_STREQ(tampon, "x+1");
    ouvre("y");
    tests::pompeMessages();
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 0u);
    EXPECT_TRUE(IsWindowVisible(editeur)) << "the editor opened again";
}

// An empty line reads as a single space, which is no formula: validating it
// asks for confirmation, and Yes hands back "?"; any other answer keeps the
// editor open.
TEST_F(EditeurExpressionHote, LigneVideConfirmeeDevientPointDInterrogation) {
    ouvre("");
    {
        tests::RepondeurBoites r(IDNO);
        SendMessageA(ligne, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_TRUE(IsWindowVisible(editeur));
    {
        tests::RepondeurBoites r(IDYES);
        SendMessageA(ligne, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_TRUE(r.aRepondu());
    }
    std::int32_t longueur = -1;
    EXPECT_EQ(attendsEtCollecte(longueur), "?");
    EXPECT_EQ(longueur, 1);
}

// At 78 characters "PI" fits once (80, the line's maximum), in place of the
// selection at the caret; a gap between cells or a cell's edge inserts
// nothing. The clipboard holds what the user put there throughout.
TEST_F(EditeurExpressionHote, ModelesInseresAuCurseurSansToucherAuPressePapiers) {
    const std::string debut(78, 'a');
    ouvre(debut.c_str());
    texteAuPressePapiers(hote.hwnd(), "du presse-papiers");
    SendMessageA(ligne, EM_SETSEL, 78, 78);
    const struct {
        int x, y;
    } sansEffet[] = {{36, yPalette}, {35, yPalette}, {5, yPalette}, {xPI, hautPalette}, {xPI, hautPalette + 22}};
    for (const auto& p : sansEffet) {
        clic(editeur, p.x, p.y);
        EXPECT_EQ(texteDe(ligne), debut) << p.x << ", " << p.y;
    }
    clic(editeur, xPI, yPalette);
    EXPECT_EQ(texteDe(ligne), debut + "PI");
    clic(editeur, xPI, yPalette);
    EXPECT_EQ(texteDe(ligne), debut + "PI") << "a further template would pass 80 characters";
    EXPECT_EQ(texteDuPressePapiers(hote.hwnd()), "du presse-papiers");

    // In place of a selection as long as the template: the line stays at 80.
    SendMessageA(ligne, EM_SETSEL, 0, 6);
    clic(editeur, 5 + 33 + 15, yPalette);
    EXPECT_EQ(texteDe(ligne).substr(0, 8), "rac(a)aa");
    EXPECT_EQ(texteDuPressePapiers(hote.hwnd()), "du presse-papiers");
}

// The drawing copied is an old-style metafile picture sized at 27
// hundredths of a millimetre per pixel of the measured formula.
TEST_F(EditeurExpressionHote, CopieDuDessinEnMetafichier) {
    ouvre("x^2+1");
    SendMessageA(editeur, WM_COMMAND, idCopierDessin, 0);
    ASSERT_TRUE(OpenClipboard(hote.hwnd()));
    HANDLE bloc = GetClipboardData(CF_METAFILEPICT);
    ASSERT_NE(bloc, nullptr);
    const auto* image = static_cast<const METAFILEPICT*>(GlobalLock(bloc));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->mm, MM_ANISOTROPIC);
    EXPECT_GT(image->xExt, 0);
    EXPECT_EQ(image->xExt % 27, 0);
    EXPECT_GT(image->yExt, image->xExt / 20) << "a formula with an exponent is more than one thin row";
    EXPECT_NE(image->hMF, nullptr);
    GlobalUnlock(bloc);
    CloseClipboard();
}

class EditeurTexteHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        affiche = EXPORT_DE(dll, AfficheEditeurTexteMathematique);
        termine = EXPORT_DE(dll, TermineEditeurTexteMathematique);
        ASSERT_TRUE(affiche && termine);
    }
    void TearDown() override { termine(tampon.data()); }
    void ouvre(const std::string& texte) {
        ASSERT_EQ(affiche(hote.hwnd(), texte.c_str()), 0);
        editeur = fenetreDeClasse(classeEditeurTexte);
        ASSERT_NE(editeur, nullptr);
        memo = GetDlgItem(editeur, idZone);
        apercu = FindWindowExA(editeur, nullptr, classeApercu, nullptr);
        ASSERT_TRUE(memo && apercu);
    }
    std::string attendsEtCollecte(std::int32_t& longueur) {
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return hote.nombre(WM_KEYUP, commun::avisFigureModifiee) > 0; },
                                               3000));
        longueur = termine(tampon.data());
        return tampon.c_str();
    }
    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    decltype(&::AfficheEditeurTexteMathematique) affiche = nullptr;
    decltype(&::TermineEditeurTexteMathematique) termine = nullptr;
    std::string tampon = std::string(5000, 'z');
    HWND editeur = nullptr, memo = nullptr, apercu = nullptr;
};

TEST_F(EditeurTexteHote, TexteVideValideRevientEnUnEspace) {
    ouvre("a \\x^2\\");
    EXPECT_EQ(affiche(hote.hwnd(), "b"), 1);
    EXPECT_TRUE(IsWindowVisible(apercu)) << "a text shows its preview";
    remplaceTout(memo, "");
    EXPECT_FALSE(IsWindowVisible(apercu)) << "an empty text shows none";
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    std::int32_t longueur = -1;
    EXPECT_EQ(attendsEtCollecte(longueur), " ");
    EXPECT_EQ(longueur, 1);
    EXPECT_EQ(termine(tampon.data()), 0) << "collected once";
}

// Esc on the form (Enter and Esc in the memo are the memo's) and the close
// box both cancel: the text as it was given, even after edits.
TEST_F(EditeurTexteHote, AnnulerRendLeTexteDonne) {
    for (const UINT message : {static_cast<UINT>(WM_KEYDOWN), static_cast<UINT>(WM_CLOSE)}) {
        hote.recus.clear();
        ouvre("ligne 1\r\n\\x/2\\");
        remplaceTout(memo, "autre");
        SendMessageA(editeur, message, message == WM_KEYDOWN ? VK_ESCAPE : 0, 0);
        std::int32_t longueur = -1;
        EXPECT_EQ(attendsEtCollecte(longueur), "ligne 1\r\n\\x/2\\") << message;
        EXPECT_EQ(longueur, 14);
    }
}

// A brace system is edited and handed back as any text, without preview.
TEST_F(EditeurTexteHote, SystemeAccoladeSansApercu) {
    ouvre("{x+y=1\r\nx-y=0");
    EXPECT_FALSE(tests::fenetreEncree(apercu));
    remplaceTout(memo, "x+y=1\r\nx-y=0");
    EXPECT_TRUE(tests::fenetreEncree(apercu)) << "the same lines without the brace are drawn";
    remplaceTout(memo, "{x+y=1\r\nx-y=0");
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    std::int32_t longueur = -1;
    EXPECT_EQ(attendsEtCollecte(longueur), "{x+y=1\r\nx-y=0");
}

// With the memo full no template goes in; the texts the host gives are
// taken up to 4999 characters.
TEST_F(EditeurTexteHote, MemoPleinSansModeleEtTexteLongCoupe) {
    constexpr int yPaletteTexte = 121 + 11;
    ouvre(std::string(4900, 'a'));
    SendMessageA(memo, EM_SETSEL, 4900, 4900);
    clic(editeur, xPI, yPaletteTexte);
    EXPECT_EQ(GetWindowTextLengthA(memo), 4900);
    SendMessageA(memo, EM_SETSEL, 0, 2);
    clic(editeur, xPI, yPaletteTexte);
    EXPECT_EQ(texteDe(memo).substr(0, 3), "PIa") << "in place of a selection as long";
    SendMessageA(editeur, WM_CLOSE, 0, 0);
    std::int32_t longueur = -1;
    attendsEtCollecte(longueur);
    EXPECT_EQ(longueur, 4900);

    hote.recus.clear();
    ouvre(std::string(6000, 'b'));
    SendMessageA(editeur, WM_COMMAND, idAppliquer, 0);
    EXPECT_EQ(attendsEtCollecte(longueur), std::string(4999, 'b'));
    EXPECT_EQ(longueur, 4999);
}

// A template cell answers a press of any button, as the form's mouse does.
TEST_F(EditeurTexteHote, ModelesAuxTroisBoutons) {
    constexpr int yPaletteTexte = 121 + 11;
    ouvre("");
    const struct {
        UINT presse, relache;
        WPARAM touches;
    } boutons[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON},
                   {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON},
                   {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON}};
    std::string attendu;
    for (const auto& b : boutons) {
        SendMessageA(editeur, b.presse, b.touches, MAKELPARAM(xPI, yPaletteTexte));
        SendMessageA(editeur, b.relache, 0, MAKELPARAM(xPI, yPaletteTexte));
        attendu += "PI";
        EXPECT_EQ(texteDe(memo), attendu) << b.presse;
    }
}

TEST(EditeursMathsDechargement, LaBibliothequeSeDechargeEditeursOuverts) {
    tests::FenetreHote hote;
    for (int fois = 0; fois < 2; ++fois) {
        tests::BibliothequeChargee dll{"flatfig.dll"};
        ASSERT_TRUE(dll.chargee());
        EXPECT_EQ(EXPORT_DE(dll, AfficheEditeurExpression)(hote.hwnd(), "x+1"), 0);
        EXPECT_EQ(EXPORT_DE(dll, AfficheEditeurTexteMathematique)(hote.hwnd(), "a \\x\\"), 0);
        tests::pompeMessages();
    }
    EXPECT_EQ(fenetreDeClasse(classeEditeurExpression), nullptr);
    EXPECT_EQ(fenetreDeClasse(classeEditeurTexte), nullptr);
}

}  // namespace
