// The figure-text editor of a space figure as a host and a person use it:
// opened by VXAfficheEditeurFigure or the figure's menu command 118 on the
// figure's text; a faulty text applied leaves the figure as it was and
// selects its faulty line; a correct one, confirmed, replaces the figure with
// one undo step and the host's notices, and No keeps the figure; a figure
// whose file failed to load opens on that file's text at its faulty line;
// the tree of sentences inserts without touching the clipboard; in the
// host's read-only mode nothing is selected, saved, copied or printed.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/ValeurProvisoire.h"
#include "test/support/ActionAuPremierAvis.h"
#include "test/support/ArbreEditeurHote.h"
#include "test/support/ControlesHote.h"
#include "test/support/HoteDll.h"
#include "test/support/ImagePE.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr const char* classeEditeur = "VXEditeurFigure";
constexpr const char* classeForme = "FXFormeSansBord";
constexpr int idTexte = 1, idArbre = 3;
constexpr int idCharger = 101, idEnregistrer = 102, idEnregistrerSous = 103, idImprimer = 104, idOuvrirAutreTexte = 105,
              idEnregistrerAutreTexte = 106, idEnregistrerSousAutreTexte = 107, idCouper = 112, idCopier = 113,
              idColler = 114, idSelectionnerTout = 116, idAppliquer = 117, idListeDesPhrases = 119;
constexpr std::uint32_t commandeEditeur = 118, commandeAnnuler = 93;

const std::string figureAB = "A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                             "Objet libre A, param\xE8tres: 0, 0, 0\r\nObjet libre B, param\xE8tres: 1, 2, 0\r\n"
                             "d droite (AB)\r\n";
// Line 5 names a point the figure does not have.
const std::string texteFaux = "Figure Volfig\r\nA point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                              "d droite (AB)\r\ns segment [AZ]\r\nC point libre dans l'espace\r\n";
const std::string texteNouveau = "Figure Volfig\r\nC point libre dans l'espace\r\n"
                                 "Objet libre C, param\xE8tres: 3, 4, 5\r\n";

bool active(HWND fenetre, int id) { return (GetMenuState(GetMenu(fenetre), id, MF_BYCOMMAND) & MF_GRAYED) == 0; }

class EditeurFigureVX : public tests::FigureUniqueVX {
protected:
    EditeurFigureVX() : FigureUniqueVX(figureAB) {}
    int commande(std::int16_t figure, std::uint32_t c) { return tests::commandeMenuVX(dll, figure, c); }
    HWND ouvre(std::int16_t figure) {
        EXPORT_DE(dll, VXAfficheEditeurFigure)(static_cast<std::uint32_t>(figure));
        return editeur();
    }
    HWND editeur() const { return tests::fenetreDeClasse(hote.hwnd(), classeEditeur); }
    static void choisit(HWND fenetre, int id) {
        SendMessageA(fenetre, WM_COMMAND, static_cast<WPARAM>(id), 0);
        tests::pompeMessages();
    }
    static bool ferme(HWND h) { return tests::pompeMessagesJusqua([&] { return !IsWindow(h); }, 3000); }
    static commun::TtableDesVariablesPartagees* partage() { return tests::partageVX(); }
};

// The export and menu command 118 open the same editor on the figure's
// text as VXTexteFigure writes it, under the figure's name and "Edition du texte".
TEST_F(EditeurFigureVX, OuvertSurLeTexteDeLaFigure) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(h, idTexte)), texte(n));
    EXPECT_NE(tests::texteFenetre(h).find("Edition du texte"), std::string::npos) << tests::texteFenetre(h);
    ASSERT_NE(partage(), nullptr);
    EXPECT_EQ(partage()->genreAnnexe, commun::annexeEspace + 6);
    EXPECT_EQ(partage()->fenetreAnnexe, h);
    // Closed unchanged, it asks nothing; the menu command opens it again.
    {
        tests::RepondeurBoites r(IDNO);
        SendMessageA(h, WM_CLOSE, 0, 0);
        EXPECT_TRUE(ferme(h));
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
    }
    commande(n, commandeEditeur);
    HWND encore = nullptr;
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return (encore = editeur()) != nullptr; }, 3000));
    ASSERT_NE(encore, nullptr);
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(encore, idTexte)), texte(n));
}

// Two of Ctrl, Alt and Shift held with E open the editor whatever message
// the figure gets, and nothing else is done with that message.
TEST_F(EditeurFigureVX, CtrlAltEOuvre) {
    const std::string avant = texte(n);
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event(VK_MENU, 0, 0, 0);
    keybd_event('E', 0, 0, 0);
    FXMessageFigure m{WM_KEYDOWN, VK_DELETE, 0, 0, 0};
    EXPORT_DE(dll, traiteMessageVXParNumero)(n, &m);
    keybd_event('E', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    HWND h = nullptr;
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return (h = editeur()) != nullptr; }, 3000));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(h, idTexte)), avant);
    EXPECT_EQ(texte(n), avant);
}

// A text whose line 5 fails: the error is told, the figure stays as it was
// (its text and its undo steps), the editor stays open with line 5 selected.
TEST_F(EditeurFigureVX, ErreurEnLigneCinqSelectionnee) {
    const std::string avant = texte(n);
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    SetWindowTextA(memo, texteFaux.c_str());
    {
        tests::RepondeurBoites r(IDOK, 3);
        choisit(h, idAppliquer);
        EXPECT_TRUE(r.aRepondu()) << "the error was told";
    }
    ASSERT_TRUE(IsWindow(h));
    EXPECT_EQ(tests::texteSelectionne(memo), "s segment [AZ]");
    EXPECT_EQ(GetFocus(), memo);
    EXPECT_EQ(texte(n), avant);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 0u);
    const std::int16_t temoin = tests::figureHoteVX(dll, hote.hwnd(), figureAB, figures);
    ASSERT_NE(temoin, 0);
    // Undone once, both go back to the figure as it was made: the try left no step.
    EXPECT_EQ(commande(n, commandeAnnuler), commande(temoin, commandeAnnuler));
    EXPECT_EQ(texte(n), texte(temoin));
    EXPECT_NE(texte(n), avant);
}

// A correct text: the question "Remplacer la figure actuelle?" under
// "Attention !"; No keeps the figure and the editor; Yes replaces the figure,
// closes the editor, tells the host 1025 then 1088, and one undo step gives
// the former figure back, the next one the figure as it was made.
TEST_F(EditeurFigureVX, TexteCorrectRemplaceApresLaQuestion) {
    const std::string avant = texte(n);
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    SetWindowTextA(memo, texteNouveau.c_str());
    hote.recus.clear();
    {
        tests::RepondeurBoites r(IDNO);
        choisit(h, idAppliquer);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Attention !");
        EXPECT_NE(r.texteStatique().find("Remplacer la figure actuelle?"), std::string::npos) << r.texteStatique();
    }
    ASSERT_TRUE(IsWindow(h)) << "No keeps the editor";
    EXPECT_EQ(texte(n), avant);
    EXPECT_EQ(tests::texteSelectionne(memo), "");
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 0u);
    {
        tests::RepondeurBoites r(IDYES);
        choisit(h, idAppliquer);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_TRUE(ferme(h)) << "closed after applying";
    const std::string apres = texte(n);
    EXPECT_NE(apres.find("C point libre dans l'espace"), std::string::npos) << apres;
    EXPECT_EQ(apres.find("A point libre"), std::string::npos) << apres;
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisSecondAvis), 1u);
    ASSERT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(texte(n), avant);
    // The step before is the one the figure's making left, as a twin's.
    const std::int16_t temoin = tests::figureHoteVX(dll, hote.hwnd(), figureAB, figures);
    ASSERT_NE(temoin, 0);
    EXPECT_EQ(commande(n, commandeAnnuler), commande(temoin, commandeAnnuler));
    EXPECT_EQ(texte(n), texte(temoin)) << "one step only";
}

// A host that destroys the figure when told it changed (1025), inside
// Apply: nothing touches the freed record, the host is told nothing more of
// a figure it no longer has, the shared record knows no annex at once and
// the editor goes once its handler has returned.
TEST_F(EditeurFigureVX, FigureDetruiteAuPremierAvisDeLApplication) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(partage(), nullptr);
    SetWindowTextA(GetDlgItem(h, idTexte), texteNouveau.c_str());
    tests::ActionAuPremierAvis avis(hote.hwnd(), commun::avisFigureModifiee, [&] {
        EXPORT_DE(dll, VXDetruitFigure)(n);
        std::erase(figures, n);
        EXPECT_EQ(partage()->genreAnnexe, 0);
        EXPECT_TRUE(IsWindow(h)) << "freed under its own handler";
    });
    hote.recus.clear();
    {
        tests::RepondeurBoites r(IDYES);
        SendMessageA(h, WM_COMMAND, static_cast<WPARAM>(idAppliquer), 0);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_TRUE(avis.aAgi());
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisSecondAvis), 0u) << "a notice of a destroyed figure";
    EXPECT_TRUE(ferme(h));
    EXPECT_EQ(texte(n), "");
    // The library still serves: a new figure and its editor.
    const std::int16_t autre = tests::figureHoteVX(dll, hote.hwnd(), figureAB, figures);
    ASSERT_NE(autre, 0);
    EXPECT_NE(ouvre(autre), nullptr);
}

// A host that destroys the figure from the loop of Apply's question: the
// answer applies nothing to the freed record and the editor goes once its
// handler has returned.
TEST_F(EditeurFigureVX, FigureDetruitePendantLaQuestionDeLApplication) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    SetWindowTextA(GetDlgItem(h, idTexte), texteNouveau.c_str());
    hote.recus.clear();
    {
        tests::RepondeurBoites r(IDYES);
        r.avantReponse([&](HWND) {
            EXPORT_DE(dll, VXDetruitFigure)(n);
            std::erase(figures, n);
            EXPECT_TRUE(IsWindow(h)) << "freed under its own handler";
        });
        SendMessageA(h, WM_COMMAND, static_cast<WPARAM>(idAppliquer), 0);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 0u) << "a notice of a destroyed figure";
    EXPECT_TRUE(ferme(h));
    EXPECT_NE(tests::figureHoteVX(dll, hote.hwnd(), figureAB, figures), 0);
}

// A figure whose file failed to load: the editor opens on the file's text,
// applies it at once (the error told) and selects the faulty line; the
// figure is still the empty one. Opened again, it shows the figure's own text.
TEST_F(EditeurFigureVX, FichierEchoueOuvertSurSonTexte) {
    const std::string fichier = tests::fichierTemporaire("volfig-editeur-echec.k3f", texteFaux);
    std::int16_t echec = 0;
    {
        tests::RepondeurBoites r(IDOK, 3);
        echec = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero)(hote.hwnd(), fichier.c_str(), nullptr, "");
    }
    ASSERT_NE(echec, 0);
    figures.push_back(echec);
    tests::pompeMessages();
    const std::string vide = texte(echec);
    EXPECT_EQ(vide.find("segment"), std::string::npos) << vide;
    HWND h = nullptr;
    {
        tests::RepondeurBoites r(IDOK, 3);
        h = ouvre(echec);
        EXPECT_TRUE(r.aRepondu()) << "the error was told";
    }
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    EXPECT_EQ(tests::texteFenetre(memo), texteFaux);
    EXPECT_EQ(tests::texteSelectionne(memo), "s segment [AZ]");
    EXPECT_EQ(texte(echec), vide);
    SendMessageA(h, WM_CLOSE, 0, 0);
    ASSERT_TRUE(ferme(h));
    const HWND encore = ouvre(echec);
    ASSERT_NE(encore, nullptr);
    EXPECT_EQ(tests::texteFenetre(GetDlgItem(encore, idTexte)), vide);
}

// In the host's read-only mode the items that save, copy, cut, select all
// or print are disabled, and a selection made in the text collapses.
TEST_F(EditeurFigureVX, LectureSeule) {
    ASSERT_NE(partage(), nullptr);
    const ValeurProvisoire lectureSeule(partage()->copieInterdite, true);
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    for (const int id : {idEnregistrer, idEnregistrerSous, idImprimer, idCouper, idCopier, idSelectionnerTout,
                         idEnregistrerAutreTexte, idEnregistrerSousAutreTexte})
        EXPECT_FALSE(active(h, id)) << id;
    for (const int id : {idOuvrirAutreTexte, idColler, idAppliquer, idListeDesPhrases}) EXPECT_TRUE(active(h, id)) << id;
    const HWND memo = GetDlgItem(h, idTexte);
    CHARRANGE s{2, 9};
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&s));
    tests::pompeMessages();
    CHARRANGE lue{};
    SendMessageA(memo, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&lue));
    EXPECT_EQ(lue.cpMax - lue.cpMin, 0);
    SendMessageA(memo, EM_SETSEL, 0, -1);
    SendMessageA(memo, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&lue));
    EXPECT_EQ(lue.cpMax - lue.cpMin, 0);
}

// Out of read-only mode, the same items are enabled (the auxiliary text's
// only once one is open).
TEST_F(EditeurFigureVX, HorsLectureSeule) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    for (const int id : {idEnregistrer, idEnregistrerSous, idImprimer, idCouper, idCopier, idSelectionnerTout})
        EXPECT_TRUE(active(h, id)) << id;
    for (const int id : {idEnregistrerAutreTexte, idEnregistrerSousAutreTexte}) EXPECT_FALSE(active(h, id)) << id;
    const HWND memo = GetDlgItem(h, idTexte);
    CHARRANGE s{2, 9};
    SendMessageA(memo, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&s));
    EXPECT_EQ(tests::texteSelectionne(memo).size(), 7u);
}

// The clipboard suite: the tree's background-colour sentence (2274) goes
// in as a new line above the caret's line, the word "noir" (2449) in place
// of the selection; the user's clipboard is left as it was.
class EditeurFigureVXArbre : public EditeurFigureVX {};

TEST_F(EditeurFigureVXArbre, InsereSansLePressePapiers) {
    const HWND h = ouvre(n);
    ASSERT_NE(h, nullptr);
    tests::verifieInsertionsArbre(h, "Couleur du fond: couleur RVB(", "Couleur du fond: couleur RVB(", "...noir...",
                                  "noir");
}

// The file dialogs are slow under the emulated 32-bit Wine: the tests that
// open them have a suite of their own.
class EditeurFigureVXFichiers : public EditeurFigureVX {};

std::string contenuFichier(const std::string& nom) {
    const std::vector<char> octets = tests::litFichier(nom);
    return {octets.begin(), octets.end()};
}

// "Ouvrir" puts a ".k3f" file's text in place of the editor's (a change,
// not applied); "Enregistrer" writes the editor's text to the figure's own
// file, "Enregistrer sous" to the file chosen, through the plane library's
// file services.
TEST_F(EditeurFigureVXFichiers, ChargerPuisEnregistrer) {
    const std::string fichierFigure = tests::fichierTemporaire("volfig-editeur-figure.k3f", "Figure Volfig\r\n" + figureAB);
    const std::string autre = tests::fichierTemporaire("volfig-editeur-autre.k3f", texteNouveau);
    std::int16_t m = 0;
    {
        tests::RepondeurBoites r(IDOK, 3);
        m = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero)(hote.hwnd(), fichierFigure.c_str(), nullptr, "");
        EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
    }
    ASSERT_NE(m, 0);
    figures.push_back(m);
    tests::pompeMessages();
    const std::string avant = texte(m);
    const HWND h = ouvre(m);
    ASSERT_NE(h, nullptr);
    const HWND memo = GetDlgItem(h, idTexte);
    {
        tests::RepondeurBoites r(IDOK, autre);
        choisit(h, idCharger);
        EXPECT_TRUE(r.aRepondu()) << "the open dialog was answered";
    }
    EXPECT_EQ(tests::texteFenetre(memo), texteNouveau);
    EXPECT_EQ(texte(m), avant) << "loaded, not applied";
    choisit(h, idEnregistrer);
    EXPECT_EQ(contenuFichier(fichierFigure), texteNouveau);
    // Saved as a name typed without its extension: the figure files' one.
    const std::string sous = fichierFigure.substr(0, fichierFigure.size() - 4) + "-sous";
    DeleteFileA((sous + ".k3f").c_str());
    {
        tests::RepondeurBoites r(IDOK, sous);
        choisit(h, idEnregistrerSous);
        EXPECT_TRUE(r.aRepondu()) << "the save dialog was answered";
    }
    EXPECT_EQ(contenuFichier(sous + ".k3f"), texteNouveau);
    tests::RepondeurBoites r(IDNO);
    SendMessageA(h, WM_CLOSE, 0, 0);
    tests::pompeMessages();
    EXPECT_TRUE(r.aRepondu()) << "the loaded text is a change";
    EXPECT_TRUE(IsWindow(h));
}

// A figure file that cannot be read, in a caller's own window: the empty
// figure under the file's title ("X : " in the editor's caption), and no
// 0x7F0. A missing file keeps its path, which "Enregistrer" proposes; an
// over-long one is the user's: "Enregistrer" asks for a name and, answered
// Cancel, leaves the user's file as it was.
TEST_F(EditeurFigureVXFichiers, FichierNonLuGardeSonTitre) {
    const std::string absent = tests::fichierTemporaire("volfig-absent.k3f", "");
    DeleteFileA(absent.c_str());
    const std::string contenuLong = "Figure Volfig\r\nA point libre dans l'espace\r\nCommentaire\r\n" +
                                    std::string(70000, 'x');
    const std::string trop = tests::fichierTemporaire("volfig-trop-long.k3f", contenuLong);
    const auto externe = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    const auto detruitMeme = EXPORT_DE(dll, VXdetruitFigureMeme);
    const struct {
        std::string chemin;
        const char* titre;
        bool cheminPropose;
    } cas[] = {{absent, "volfig-absent", true}, {trop, "volfig-trop-long", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        tests::FenetreHote fenetre;
        const std::int32_t e = externe(fenetre.hwnd(), c.chemin.c_str(), RGB(255, 255, 255));
        ASSERT_NE(e, 0);
        tests::pompeMessages();
        EXPECT_EQ(fenetre.nombre(commun::messageFichierRefuse), 0u) << "no failed text to offer";
        EXPECT_EQ(texte(static_cast<std::int16_t>(e)).find("A point"), std::string::npos);
        const HWND h = ouvre(static_cast<std::int16_t>(e));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(tests::texteFenetre(h), std::string(c.titre) + " : Edition du texte");
        std::string propose;
        {
            tests::RepondeurBoites r(IDCANCEL);
            r.avantReponse([&](HWND b) {
                for (int id : {0x47C, 0x480})
                    if (HWND champ = GetDlgItem(b, id)) propose = tests::texteFenetre(champ);
            });
            choisit(h, idEnregistrer);
            EXPECT_TRUE(r.aRepondu()) << "a name is asked";
        }
        EXPECT_EQ(propose.find(c.titre) != std::string::npos, c.cheminPropose) << propose;
        EXPECT_EQ(GetFileAttributesA(absent.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(contenuFichier(trop), contenuLong) << "the user's file as it was";
        {
            tests::RepondeurBoites r(IDYES, 2);
            SendMessageA(h, WM_CLOSE, 0, 0);
            EXPECT_TRUE(ferme(h));
        }
        detruitMeme(e);
        tests::pompeMessages();
    }
    DeleteFileA(trop.c_str());
}

// The figure forms among this thread's top-level windows (other test
// programs on the display have theirs).
BOOL CALLBACK compteForme(HWND w, LPARAM l) {
    char classe[64] = {};
    GetClassNameA(w, classe, sizeof classe);
    if (std::string_view(classe) == classeForme) ++*reinterpret_cast<int*>(l);
    return TRUE;
}
int formesDuFil() {
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), compteForme, reinterpret_cast<LPARAM>(&n));
    return n;
}

// The library unloads with its editor open (the figure not destroyed, as
// a careless host leaves it): the editor and the figure's form go with it.
TEST(EditeurFigureVXChargement, DechargeAvecEditeurOuvert) {
    tests::FenetreHote hote;
    for (int tour = 0; tour < 2; ++tour) {
        HWND h = nullptr;
        {
            tests::BibliothequeChargee dll("volfig.dll");
            ASSERT_TRUE(dll.chargee());
            std::vector<std::int16_t> figures;
            const std::int16_t n = tests::figureHoteVX(dll, hote.hwnd(), figureAB, figures);
            ASSERT_NE(n, 0);
            tests::commandeMenuVX(dll, n, commandeEditeur);
            tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classeEditeur)) != nullptr; },
                                       3000);
            EXPECT_NE(h, nullptr) << "opened, round " << tour;
        }
        EXPECT_FALSE(IsWindow(h)) << "the window goes with the library, round " << tour;
        // So does the form of the figure left: no window is left whose
        // procedure went with the library.
        EXPECT_EQ(formesDuFil(), 0) << "round " << tour;
        tests::pompeMessages();
    }
}

}  // namespace
