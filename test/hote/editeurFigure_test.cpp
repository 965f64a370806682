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
#include <optional>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "test/support/ActionAuPremierAvis.h"
#include "test/support/ArbreEditeurHote.h"
#include "test/support/ControlesHote.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const std::string figureA = "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";
const std::string figureB = "Figure Flatfig\r\nB point de coordonn\xE9" "es (3,4) dans le rep\xE8re Vovi\r\n";
constexpr const char* classeEditeur = "FXEditeurFigure";
constexpr int idTexte = 1, idAutreTexte = 2, idArbre = 3, idNomAutreTexte = 4;
constexpr int idCharger = 101, idEnregistrer = 102, idImprimer = 104, idOuvrirAutreTexte = 105,
              idEnregistrerAutreTexte = 106, idImprimerAutreTexte = 108, idFermerAutreTexte = 109,
              idAnnulerEdition = 111, idCopier = 113, idSelectionnerTout = 116, idAppliquer = 117,
              idListeDesPhrases = 119;
constexpr std::uint32_t commandeEditeur = 118;

class EditeurFigureHote : public tests::FigureHote {
protected:
    EditeurFigureHote() : FigureHote(figureA) {}
    void SetUp() override {
        FigureHote::SetUp();
        if (HasFatalFailure()) return;
        affiche = EXPORT_DE(dll, FXAfficheEditeurFigure);
        ASSERT_TRUE(affiche);
    }
    // The fixture's figure replaced by one created from that file.
    void recreeDepuis(const std::string& fichier) {
        detruit(n);
        n = cree(hote.hwnd(), fichier.c_str(), nullptr, "");
        tests::pompeMessages();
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
    static void choisit(HWND fenetre, int id) { SendMessageA(fenetre, WM_COMMAND, static_cast<WPARAM>(id), 0); }
    // The editor opened on the figure, its text changed to figure B; null when it did not open.
    HWND ouvreSurFigureB() {
        affiche(n);
        const HWND h = editeur();
        if (h != nullptr) SetWindowTextA(GetDlgItem(h, idTexte), figureB.c_str());
        return h;
    }
    // The figure destroyed by the host from inside a handler of editor h:
    // the shared record knows no annex at once, and the window stays until
    // the handler has returned.
    void detruitSousLEditeur(HWND h) {
        const auto table = EXPORT_DE(dll, FXTableDesVariablesPartagees);
        ASSERT_TRUE(table);
        detruit(n);
        n = 0;
        EXPECT_EQ(commun::depuisHote(table())->genreAnnexe, 0);
        EXPECT_TRUE(IsWindow(h)) << "freed under its own handler";
    }

    decltype(EXPORT_DE(dll, FXAfficheEditeurFigure)) affiche = nullptr;
};

// A figure whose file failed to install: the editor opens on the refused
// text, applies it at once (the error told), selects the faulty line and
// stays open; the figure, restored, is still the empty one.
TEST_F(EditeurFigureHote, TexteRefuseLigneFautiveSelectionnee) {
    const std::string refuse = figureA + "C cercle de centre Z et de rayon 2\r\n" + "A milieu de B et D\r\n";
    const std::string fichier = tests::fichierTemporaire("editeur-refuse.k2f", refuse);
    recreeDepuis(fichier);
    ASSERT_GT(n, 0);
    HWND h = nullptr;
    {
        tests::RepondeurBoites r(IDOK, 2);
        affiche(n);
        h = editeur();
        EXPECT_TRUE(r.aRepondu()) << "the error was told";
    }
    ASSERT_NE(h, nullptr) << "the editor stays open";
    const HWND memo = GetDlgItem(h, idTexte);
    EXPECT_EQ(tests::texteFenetre(memo), refuse);
    EXPECT_EQ(tests::texteSelectionne(memo), "C cercle de centre Z et de rayon 2");
    EXPECT_EQ(GetFocus(), memo);
    EXPECT_EQ(texte().find("cercle"), std::string::npos);
    // The refused text was the editor's once: closed and opened again, the
    // editor shows the figure's own text.
    SendMessageA(h, WM_CLOSE, 0, 0);
    ASSERT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000));
    affiche(n);
    const HWND encore = editeur();
    ASSERT_NE(encore, nullptr);
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(encore, idTexte)), texte());
}

// A refused text longer than what a user may write in the editor (65,000
// characters) is shown whole, so that applying or saving it loses nothing.
TEST_F(EditeurFigureHote, TexteLongGardeEntier) {
    std::string refuse = figureA;
    while (refuse.size() < 65100) refuse += "%" + std::string(248, 'c') + "\r\n";
    refuse += "C cercle de centre Z et de rayon 2\r\n";
    ASSERT_LT(refuse.size(), 65536u);
    const std::string fichier = tests::fichierTemporaire("editeur-long.k2f", refuse);
    recreeDepuis(fichier);
    ASSERT_GT(n, 0);
    tests::RepondeurBoites r(IDOK, 2);
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    EXPECT_EQ(tests::texteFenetre(memo).size(), refuse.size());
    EXPECT_EQ(tests::texteSelectionne(memo), "C cercle de centre Z et de rayon 2");
}

// A correct text applied, confirmed: the figure is rebuilt from it, the
// editor closes without a question although its text changed, and the
// host's background colour stays.
TEST_F(EditeurFigureHote, TexteCorrectApplique) {
    constexpr COLORREF fond = RGB(255, 255, 0);
    EXPECT_GT(ajusteFond(fond), 0);
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    EXPECT_NE(tests::texteFenetre(memo).find("A point de coordonn"), std::string::npos) << tests::texteFenetre(memo);
    SetWindowTextA(memo, figureB.c_str());
    {
        // Refused at the question: the figure as it was, the editor open, nothing selected.
        tests::RepondeurBoites r(IDNO);
        choisit(h, idAppliquer);
        EXPECT_TRUE(r.aRepondu());
    }
    tests::pompeMessages();
    ASSERT_TRUE(IsWindow(h));
    EXPECT_NE(texte().find("A point de coordonn"), std::string::npos) << texte();
    EXPECT_EQ(tests::texteSelectionne(memo), "");
    {
        tests::RepondeurBoites r(IDYES);
        choisit(h, idAppliquer);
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
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    tests::verifieInsertionsArbre(h, " ?  complexe \xE9gal \xE0  ? ", " ?  complexe \xE9gal \xE0  ? ", "...blanc...",
                                  "blanc");
    const HWND memo = GetDlgItem(h, idTexte), arbre = GetDlgItem(h, idArbre);
    SetWindowTextA(memo, "A point de couleur blanc");
    // A group node inserts nothing.
    ASSERT_TRUE(tests::presseNoeudArbre(arbre, "Point"));
    EXPECT_EQ(tests::texteFenetre(memo), "A point de couleur blanc");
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

BOOL CALLBACK retientBulle(HWND h, LPARAM l) {
    auto* trouvees = reinterpret_cast<std::vector<HWND>*>(l);
    char classe[64] = {};
    GetClassNameA(h, classe, sizeof classe);
    if (lstrcmpiA(classe, TOOLTIPS_CLASSA) == 0) trouvees->push_back(h);
    return TRUE;
}

// The hint a control of a window shows: the text of the hint windows of this
// thread that know the control as a tool of that window.
std::string bulle(HWND fenetre, HWND controle) {
    std::vector<HWND> bulles;
    EnumThreadWindows(GetCurrentThreadId(), retientBulle, reinterpret_cast<LPARAM>(&bulles));
    for (HWND b : bulles) {
        char t[512] = {};
        TOOLINFOA outil{};
        outil.cbSize = TTTOOLINFOA_V2_SIZE;
        outil.hwnd = fenetre;
        outil.uId = reinterpret_cast<UINT_PTR>(controle);
        outil.lpszText = t;
        if (SendMessageA(b, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&outil)) == 0) continue;
        outil.lpszText = t;
        SendMessageA(b, TTM_GETTEXTA, sizeof t, reinterpret_cast<LPARAM>(&outil));
        return t;
    }
    return "(no hint)";
}

// The panes beside the text: the tree widens a narrow editor to a client
// 600 wide, the text 350 of it; an auxiliary text then takes the tree's
// place and half the width, its long file name shown by its end.
TEST_F(EditeurFigureHote, Volets) {
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte), arbre = GetDlgItem(h, idArbre), autre = GetDlgItem(h, idAutreTexte);
    SetWindowPos(h, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOMOVE);
    choisit(h, idListeDesPhrases);
    EXPECT_EQ(largeurClient(h), 600);
    EXPECT_EQ(largeur(memo), 350);
    EXPECT_TRUE(IsWindowVisible(arbre));
    EXPECT_EQ(GetMenuState(GetMenu(h), idListeDesPhrases, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));

    const std::string nomCourt = std::string(56, 'n') + ".k2f";  // 60 characters
    const std::string fichier = tests::fichierTemporaire(nomCourt.c_str(), figureB);
    ASSERT_GT(fichier.size(), 50u);
    {
        tests::RepondeurBoites r(IDOK, fichier);
        choisit(h, idOuvrirAutreTexte);
        EXPECT_TRUE(r.aRepondu()) << "the open dialog was answered";
    }
    EXPECT_FALSE(IsWindowVisible(arbre)) << "the tree makes way";
    EXPECT_TRUE(IsWindowVisible(autre));
    EXPECT_EQ(largeur(memo), 300);
    EXPECT_EQ(tests::texteFenetre(autre), figureB);
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(h, idNomAutreTexte)), "..." + fichier.substr(fichier.size() - 48));
    EXPECT_EQ(bulle(h, GetDlgItem(h, idNomAutreTexte)), fichier) << "the hint gives the full name";
    EXPECT_EQ(GetMenuState(GetMenu(h), idListeDesPhrases, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

// A host that destroys the figure while the editor's own handler runs (from
// the box its close asks, whose loop runs the host's code) does not have the
// window freed under that handler: the shared record knows no annex at once,
// and the window goes once the handler has returned.
TEST_F(EditeurFigureHote, FigureDetruitePendantLaFermeture) {
    const HWND h = ouvreSurFigureB();
    ASSERT_NE(h, nullptr);
    {
        tests::RepondeurBoites r(IDYES);
        r.avantReponse([&](HWND) { detruitSousLEditeur(h); });
        SendMessageA(h, WM_CLOSE, 0, 0);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_EQ(n, 0) << "destroyed from the box";
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000));
}

// A host that destroys the figure when told it changed (1025), inside
// Apply: nothing touches the freed record, the host is told nothing more of
// a figure it no longer has, the shared record knows no annex at once and
// the editor goes once its handler has returned.
TEST_F(EditeurFigureHote, FigureDetruiteAuPremierAvisDeLApplication) {
    const HWND h = ouvreSurFigureB();
    ASSERT_NE(h, nullptr);
    const std::int16_t detruite = n;
    tests::ActionAuPremierAvis avis(hote.hwnd(), commun::avisFigureModifiee, [&] { detruitSousLEditeur(h); });
    hote.recus.clear();
    {
        tests::RepondeurBoites r(IDYES);
        choisit(h, idAppliquer);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_TRUE(avis.aAgi());
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisSecondAvis), 0u) << "a notice of a destroyed figure";
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000));
    EXPECT_EQ(texte(detruite), "");
    // The library still serves: a new figure and its editor.
    n = cree(hote.hwnd(), nullptr, figureA.c_str(), "");
    ASSERT_GT(n, 0);
    affiche(n);
    EXPECT_NE(editeur(), nullptr);
}

// A host that destroys the figure from the loop of Apply's question: the
// answer applies nothing to the freed record and the editor goes once its
// handler has returned.
TEST_F(EditeurFigureHote, FigureDetruitePendantLaQuestionDeLApplication) {
    const HWND h = ouvreSurFigureB();
    ASSERT_NE(h, nullptr);
    hote.recus.clear();
    {
        tests::RepondeurBoites r(IDYES);
        r.avantReponse([&](HWND) { detruitSousLEditeur(h); });
        choisit(h, idAppliquer);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 0u) << "a notice of a destroyed figure";
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000));
    n = cree(hote.hwnd(), nullptr, figureA.c_str(), "");
    ASSERT_GT(n, 0);
    EXPECT_NE(texte().find("A point de coordonn"), std::string::npos) << texte();
}

// Saving the text to the figure's file leaves it a change to the figure,
// which only applying it makes: closing still asks.
TEST_F(EditeurFigureHote, EnregistrerGardeModification) {
    const std::string fichier = tests::fichierTemporaire("editeur-enregistre.k2f", figureA);
    recreeDepuis(fichier);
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
    choisit(h, idEnregistrer);
    std::string ecrit(4096, '\0');
    if (std::FILE* f = std::fopen(fichier.c_str(), "rb")) {
        ecrit.resize(std::fread(ecrit.data(), 1, ecrit.size(), f));
        std::fclose(f);
    }
    EXPECT_EQ(ecrit, figureB);
    {
        tests::RepondeurBoites r(IDYES);
        SendMessageA(h, WM_CLOSE, 0, 0);
        EXPECT_TRUE(r.aRepondu()) << "saved, still not applied";
        EXPECT_NE(r.texteStatique().find("Le texte de l'\xE9" "diteur a \xE9t\xE9 modifi\xE9"), std::string::npos)
            << r.texteStatique();
    }
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000)) << "Yes closes";
}

// The file dialogs are slow under the emulated 32-bit Wine: the tests that
// open them have a suite of their own, each well within its time limit.
class EditeurFigureFichiersHote : public EditeurFigureHote {};

BOOL CALLBACK compteEditeur(HWND h, LPARAM total) {
    char classe[64] = {};
    GetClassNameA(h, classe, sizeof classe);
    if (std::strcmp(classe, classeEditeur) == 0) ++*reinterpret_cast<int*>(total);
    return TRUE;
}

// The editors of this thread: its top-level windows and the host's children.
int nombreEditeurs(HWND hote) {
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), compteEditeur, reinterpret_cast<LPARAM>(&n));
    EnumChildWindows(hote, compteEditeur, reinterpret_cast<LPARAM>(&n));
    return n;
}

bool active(HWND fenetre, int id) { return (GetMenuState(GetMenu(fenetre), id, MF_BYCOMMAND) & MF_GRAYED) == 0; }

std::string contenuFichier(const std::string& nom) {
    std::string t(1 << 16, '\0');
    if (std::FILE* f = std::fopen(nom.c_str(), "rb")) {
        t.resize(std::fread(t.data(), 1, t.size(), f));
        std::fclose(f);
    } else {
        t.clear();
    }
    return t;
}

// A second opening for the same figure shows the open editor again,
// restored from its icon, with its text as edited, and makes no other.
TEST_F(EditeurFigureHote, SecondeOuvertureMontreLaMeme) {
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    SetWindowTextA(GetDlgItem(h, idTexte), figureB.c_str());
    ShowWindow(h, SW_MINIMIZE);
    affiche(n);
    tests::pompeMessages();
    EXPECT_EQ(editeur(), h);
    EXPECT_EQ(nombreEditeurs(hote.hwnd()), 1);
    EXPECT_FALSE(IsIconic(h));
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(h, idTexte)), figureB);
}

// The menu shows the keys of the editing commands.
TEST_F(EditeurFigureHote, RaccourcisAuMenu) {
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const auto legende = [&](int id) {
        char t[128] = {};
        GetMenuStringA(GetMenu(h), static_cast<UINT>(id), t, sizeof t, MF_BYCOMMAND);
        return std::string(t);
    };
    const struct {
        int id;
        const char* texte;
    } cas[] = {{idAnnulerEdition, "&Annuler\tCtrl+Z"}, {112, "&Couper\tCtrl+X"}, {idCopier, "C&opier\tCtrl+C"},
               {114, "Co&ller\tCtrl+V"}, {115, "&Supprimer"}, {idSelectionnerTout, "Selectionner &tout\tCtrl+A"}};
    for (const auto& c : cas) EXPECT_EQ(legende(c.id), c.texte);
}

// "Ouvrir" puts a file's text in place of the editor's: an incorrect one
// only after its question (the file's name, then why, under "Attention !"),
// where No leaves the text as it was; the text loaded is a change.
TEST_F(EditeurFigureFichiersHote, ChargerFichierIncorrect) {
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    const std::string avant = tests::texteFenetre(memo);
    const std::string incorrect = figureB + "C cercle de centre Z et de rayon 2\r\n";
    const std::string fichier = tests::fichierTemporaire("editeur-incorrect.k2f", incorrect);
    for (const int reponse : {IDNO, IDCANCEL, IDYES}) {
        std::optional<tests::RepondeurBoites> question;
        {
            tests::RepondeurBoites ouvrir(IDOK, fichier);
            ouvrir.avantReponse([&](HWND) { question.emplace(reponse); });
            choisit(h, idCharger);
            EXPECT_TRUE(ouvrir.aRepondu());
        }
        ASSERT_TRUE(question && question->aRepondu()) << reponse;
        EXPECT_EQ(question->titre(), "Attention !");
        EXPECT_NE(question->texteStatique().find(fichier), std::string::npos) << question->texteStatique();
        EXPECT_NE(question->texteStatique().find("Le texte contenu dans ce fichier"), std::string::npos)
            << question->texteStatique();
        EXPECT_EQ(tests::texteFenetre(memo), reponse == IDYES ? incorrect : avant) << reponse;
    }
    // A correct file loads without a question.
    const std::string correct = tests::fichierTemporaire("editeur-correct.k2f", figureB);
    {
        tests::RepondeurBoites ouvrir(IDOK, correct);
        std::optional<tests::RepondeurBoites> question;
        ouvrir.avantReponse([&](HWND) { question.emplace(IDNO); });
        choisit(h, idCharger);
        tests::pompeMessages();
        EXPECT_FALSE(question && question->aRepondu()) << question->texteStatique();
    }
    EXPECT_EQ(tests::texteFenetre(memo), figureB);
    EXPECT_NE(texte().find("A point"), std::string::npos) << "loaded, not applied";
    tests::RepondeurBoites fermeture(IDNO);
    SendMessageA(h, WM_CLOSE, 0, 0);
    tests::pompeMessages();
    EXPECT_TRUE(fermeture.aRepondu()) << "the loaded text is a change";
    EXPECT_TRUE(IsWindow(h));
}

// Closing a changed auxiliary text asks whether to save it: Cancel keeps
// it, No closes it unsaved, Yes writes it to its file first; closed, its
// pane goes and its items are disabled.
TEST_F(EditeurFigureFichiersHote, FermerAutreTexteDemande) {
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND autre = GetDlgItem(h, idAutreTexte);
    const std::string fichier = tests::fichierTemporaire("editeur-auxiliaire.k2f", figureB);
    const auto ouvre = [&] {
        tests::RepondeurBoites r(IDOK, fichier);
        choisit(h, idOuvrirAutreTexte);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_TRUE(IsWindowVisible(autre));
        EXPECT_TRUE(active(h, idFermerAutreTexte));
    };
    ouvre();
    // Unchanged, it closes without a question.
    {
        tests::RepondeurBoites r(IDCANCEL);
        choisit(h, idFermerAutreTexte);
        tests::pompeMessages();
        EXPECT_FALSE(r.aRepondu());
    }
    EXPECT_FALSE(IsWindowVisible(autre));
    for (const int id : {idEnregistrerAutreTexte, idImprimerAutreTexte, idFermerAutreTexte}) EXPECT_FALSE(active(h, id));

    ouvre();
    const std::string change = figureA;
    SetWindowTextA(autre, change.c_str());
    for (const int reponse : {IDCANCEL, IDNO}) {
        tests::RepondeurBoites r(reponse);
        choisit(h, idFermerAutreTexte);
        EXPECT_TRUE(r.aRepondu()) << reponse;
        EXPECT_NE(r.texteStatique().find("Le texte auxiliaire a \xE9t\xE9 modifi\xE9"), std::string::npos)
            << r.texteStatique();
        EXPECT_EQ(IsWindowVisible(autre) != FALSE, reponse == IDCANCEL) << reponse;
    }
    EXPECT_EQ(contenuFichier(fichier), figureB) << "No saves nothing";

    ouvre();
    SetWindowTextA(autre, change.c_str());
    {
        tests::RepondeurBoites r(IDYES);
        choisit(h, idFermerAutreTexte);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_FALSE(IsWindowVisible(autre));
    EXPECT_EQ(contenuFichier(fichier), change);
    // Nothing left to ask about when the editor closes.
    tests::RepondeurBoites r(IDNO);
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000));
    EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
}

// Printing the main text (with its margin) and the auxiliary text leaves
// both as they were, changes nothing the editor would ask about, and
// whatever the machine's printers, shows no error.
TEST_F(EditeurFigureFichiersHote, ImprimerLaisseLesTextes) {
    affiche(n);
    const HWND h = editeur();
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte), autre = GetDlgItem(h, idAutreTexte);
    const std::string principal = tests::texteFenetre(memo);
    const std::string fichier = tests::fichierTemporaire("editeur-imprime.k2f", figureB);
    {
        tests::RepondeurBoites r(IDOK, fichier);
        choisit(h, idOuvrirAutreTexte);
        EXPECT_TRUE(r.aRepondu());
    }
    CHARRANGE selection{3, 9};
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    {
        tests::RepondeurBoites r(IDCANCEL, 4);
        choisit(h, idImprimer);
        choisit(h, idImprimerAutreTexte);
        tests::pompeMessages();
        EXPECT_FALSE(r.aRepondu()) << r.titre() << ": " << r.texteStatique();
    }
    EXPECT_EQ(tests::texteFenetre(memo), principal);
    EXPECT_EQ(tests::texteFenetre(autre), figureB);
    CHARRANGE apres{};
    SendMessageA(memo, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&apres));
    EXPECT_EQ(apres.cpMin, 3);
    EXPECT_EQ(apres.cpMax, 9);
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
