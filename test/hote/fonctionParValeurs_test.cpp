// The function-by-values window as a host sees it: menu command 128 opens it
// once the loop runs; a pair typed with a decimal comma is refused with 608,
// a pasted line without a line end is added; ten of eleven edits can be
// undone; Ok with a new name makes the function, which the figure's undo
// takes away again; the name of a point is refused with 522. The library
// unloads with the window open.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "test/support/ControlesHote.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const char* const figureA =
    "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n";
constexpr const char* classeValFon = "FXFenetreValFon";
constexpr std::uint32_t commandeValFon = 128, commandeAnnuler = 93;
constexpr int idNom = 101, idCouple = 102, idInterpolation = 103, idAjouter = 104, idOk = 105, idGrille = 108, idDefaire = 111,
              idCopier = 114, idColler = 115;
const char* const phraseFonction = "f fonction d\xE9" "finie par valeurs";

std::string cellule(HWND grille, int ligne, int colonne) { return tests::celluleGrille(grille, ligne, colonne); }

// The first column of the grid's first rows.
std::vector<std::string> antecedents(HWND grille, int lignes) {
    std::vector<std::string> v;
    for (int i = 0; i < lignes; ++i) v.push_back(cellule(grille, i, 0));
    return v;
}

// Ctrl (and Alt) held in this thread's keyboard state for the keys sent meanwhile.
class TouchesTenues {
public:
    explicit TouchesTenues(bool alt = false) {
        GetKeyboardState(avant_);
        BYTE etat[256];
        std::memcpy(etat, avant_, sizeof etat);
        etat[VK_CONTROL] = etat[VK_LCONTROL] = 0x80;
        if (alt) etat[VK_MENU] = etat[VK_LMENU] = 0x80;
        SetKeyboardState(etat);
    }
    ~TouchesTenues() { SetKeyboardState(avant_); }
    TouchesTenues(const TouchesTenues&) = delete;
    TouchesTenues& operator=(const TouchesTenues&) = delete;

private:
    BYTE avant_[256];
};

// A key with its character, as the keyboard sends them to a box.
void frappe(HWND boite, WPARAM touche, WPARAM caractere) {
    SendMessageA(boite, WM_KEYDOWN, touche, 0);
    if (caractere != 0) SendMessageA(boite, WM_CHAR, caractere, 0);
}

POINT milieuLigne(HWND grille, int ligne) {
    RECT r{};
    r.left = LVIR_BOUNDS;
    SendMessageA(grille, LVM_GETITEMRECT, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&r));
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class FonctionParValeursHote : public tests::FigureHote {
protected:
    FonctionParValeursHote() : FigureHote(figureA) {}
    HWND ouvre() {
        EXPECT_EQ(commande(commandeValFon), 1);
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classeValFon)) != nullptr; },
                                   3000);
        return h;
    }
    static void tape(HWND fenetre, const char* couple) {
        SetWindowTextA(GetDlgItem(fenetre, idCouple), couple);
        SendMessageA(GetDlgItem(fenetre, idAjouter), BM_CLICK, 0, 0);
    }
    static bool defaireActif(HWND fenetre) {
        return (GetMenuState(GetMenu(fenetre), idDefaire, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }
    // Three pairs pasted: rows 1, 2 and 3.
    static void colleTroisCouples(HWND fenetre) {
        ASSERT_TRUE(tests::ecritPressePapiers("1\t10\r\n2\t20\r\n3\t30\r\n"));
        SendMessageA(fenetre, WM_COMMAND, idColler, 0);
    }

};

TEST_F(FonctionParValeursHote, SaisieCollageAnnulationsEtOk) {
    // The undo history emptied first: the step counted below is the window's.
    for (int i = 0; i < 50 && commande(commandeAnnuler) == 1; ++i) {
    }
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    const HWND grille = GetDlgItem(fenetre, idGrille);
    EXPECT_FALSE(defaireActif(fenetre));
    {
        // The library's first report after its load is swallowed: a second try shows it.
        tests::RepondeurBoites r(IDOK, 2);
        tape(fenetre, "1,5 2");
        if (!r.aRepondu()) tape(fenetre, "1,5 2");
        ASSERT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("1,5"), std::string::npos) << r.texteStatique();
    }
    EXPECT_EQ(cellule(grille, 0, 0), "");

    ASSERT_TRUE(tests::ecritPressePapiers("1,5\t2"));
    SendMessageA(fenetre, WM_COMMAND, idColler, 0);
    EXPECT_EQ(cellule(grille, 0, 0), "1.5");
    EXPECT_EQ(cellule(grille, 0, 1), "2");

    // Ten more edits: the eleventh is the paste, which stays.
    for (int i = 0; i < 10; ++i) tape(fenetre, (std::to_string(10 + i) + " " + std::to_string(i)).c_str());
    EXPECT_EQ(cellule(grille, 10, 0), "19");
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(defaireActif(fenetre)) << i;
        SendMessageA(fenetre, WM_COMMAND, idDefaire, 0);
    }
    EXPECT_FALSE(defaireActif(fenetre));
    EXPECT_EQ(cellule(grille, 0, 0), "1.5");
    EXPECT_EQ(cellule(grille, 1, 0), "");

    SetWindowTextA(GetDlgItem(fenetre, idNom), "f");
    SendMessageA(GetDlgItem(fenetre, idOk), BM_CLICK, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre); }, 2000)) << "gone after Ok";
    EXPECT_NE(texte().find(phraseFonction), std::string::npos) << texte();
    EXPECT_NE(texte().find("(1.5,2)"), std::string::npos) << texte();
    EXPECT_EQ(commande(commandeAnnuler), 1);
    EXPECT_EQ(texte().find(phraseFonction), std::string::npos) << "undone: " << texte();
}

TEST_F(FonctionParValeursHote, NomDUnPointRefuse) {
    const std::string avant = texte();
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    SetWindowTextA(GetDlgItem(fenetre, idNom), "A");
    {
        tests::RepondeurBoites r(IDOK, 2);
        SendMessageA(GetDlgItem(fenetre, idOk), BM_CLICK, 0, 0);
        if (!r.aRepondu()) SendMessageA(GetDlgItem(fenetre, idOk), BM_CLICK, 0, 0);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("A"), std::string::npos) << r.texteStatique();
    }
    tests::pompeMessages();
    EXPECT_TRUE(IsWindow(fenetre)) << "stays open";
    EXPECT_EQ(texte(), avant);
    SendMessageA(fenetre, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre); }, 2000));
    EXPECT_EQ(texte(), avant);
}

// The keys of the Edit menu act on the table from the name and pair boxes
// as from the grid; the boxes themselves neither paste nor undo then.
TEST_F(FonctionParValeursHote, RaccourcisDepuisLesChamps) {
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    const HWND grille = GetDlgItem(fenetre, idGrille), nom = GetDlgItem(fenetre, idNom),
               couple = GetDlgItem(fenetre, idCouple);
    SetWindowTextA(couple, "1 2");
    ASSERT_TRUE(tests::ecritPressePapiers("1\t10\r\n2\t20\r\n3\t30\r\n"));
    {
        const TouchesTenues ctrl;
        frappe(couple, 'V', 0x16);
    }
    EXPECT_EQ(tests::texteFenetre(couple), "1 2") << "pasted into the table, not the box";
    EXPECT_EQ(antecedents(grille, 4), (std::vector<std::string>{"1", "2", "3", ""}));
    {
        const TouchesTenues ctrl;
        frappe(nom, 'A', 0x01);
        EXPECT_EQ(SendMessageA(grille, LVM_GETSELECTEDCOUNT, 0, 0), 3);
        frappe(nom, 'C', 0x03);
        EXPECT_EQ(tests::textePressePapiers(), "1\t10\r\n2\t20\r\n3\t30\r\n");
        frappe(nom, VK_DELETE, 0);
        EXPECT_EQ(cellule(grille, 0, 0), "") << "Ctrl+Suppr deletes the selected pairs";
        frappe(couple, 'Z', 0x1A);
        EXPECT_EQ(antecedents(grille, 3), (std::vector<std::string>{"1", "2", "3"})) << "Ctrl+Z undoes";
    }
    {
        const TouchesTenues ctrlAlt(true);
        frappe(nom, 'Z', 0);
        EXPECT_EQ(cellule(grille, 0, 0), "") << "Ctrl+Alt+Z redoes";
    }
    // Without Ctrl the boxes keep their keys.
    SendMessageA(couple, EM_SETSEL, 3, 3);
    frappe(couple, 'X', 'x');
    EXPECT_EQ(tests::texteFenetre(couple), "1 2x");
}

// The Edit menu's keys act on the table wherever the focus stands in the
// window: on the check box, on a button, on the window itself.
TEST_F(FonctionParValeursHote, RaccourcisDepuisToutLaFenetre) {
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    const HWND grille = GetDlgItem(fenetre, idGrille);
    int attendus = 0;
    for (const HWND cible : {GetDlgItem(fenetre, idInterpolation), GetDlgItem(fenetre, idOk), fenetre}) {
        ++attendus;
        ASSERT_TRUE(tests::ecritPressePapiers(std::to_string(attendus) + "\t10\r\n"));
        {
            const TouchesTenues ctrl;
            frappe(cible, 'V', 0x16);
        }
        EXPECT_EQ(cellule(grille, attendus - 1, 0), std::to_string(attendus)) << "pasted from " << attendus;
    }
}

// The grid selects one range of rows: Ctrl on a click selects only that row,
// so that Delete removes what is shown selected and nothing between.
TEST_F(FonctionParValeursHote, CtrlClicNeSelectionnePasDeuxPlages) {
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    const HWND grille = GetDlgItem(fenetre, idGrille);
    ASSERT_TRUE(tests::ecritPressePapiers("1\t10\r\n2\t20\r\n3\t30\r\n4\t40\r\n5\t50\r\n"));
    SendMessageA(fenetre, WM_COMMAND, idColler, 0);
    const auto clique = [&](int ligne, WPARAM touches) {
        const POINT p = milieuLigne(grille, ligne);
        // Should the press wait for a drag, the release already waits in the queue.
        PostMessageA(grille, WM_LBUTTONUP, touches & ~MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageA(grille, WM_LBUTTONDOWN, touches, MAKELPARAM(p.x, p.y));
        tests::pompeMessages();
    };
    clique(0, MK_LBUTTON);
    {
        const TouchesTenues ctrl;
        clique(4, MK_LBUTTON | MK_CONTROL);
    }
    std::vector<int> choisies;
    for (int i = -1; (i = static_cast<int>(SendMessageA(grille, LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))) >= 0;)
        choisies.push_back(i);
    EXPECT_EQ(choisies, std::vector<int>{4});
    frappe(grille, VK_DELETE, 0);
    EXPECT_EQ(antecedents(grille, 5), (std::vector<std::string>{"1", "2", "3", "4", ""}));
}

// Copying an empty table leaves the clipboard as it was.
TEST_F(FonctionParValeursHote, CopieDUneTableVideLaissePressePapiers) {
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    ASSERT_TRUE(tests::ecritPressePapiers("texte de l'utilisateur"));
    SendMessageA(fenetre, WM_COMMAND, idCopier, 0);
    EXPECT_EQ(tests::textePressePapiers(), "texte de l'utilisateur");
}

// The grid's rows are 22 pixels high; a row dragged to another place moves
// there in the grid only: the table, as copied, keeps its order, and shows
// it again at the next change.
TEST_F(FonctionParValeursHote, LignesGlisseesEtHauteur) {
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    const HWND grille = GetDlgItem(fenetre, idGrille);
    colleTroisCouples(fenetre);
    RECT ligne{};
    ligne.left = LVIR_BOUNDS;
    SendMessageA(grille, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&ligne));
    EXPECT_EQ(ligne.bottom - ligne.top, 22);

    const POINT depart = milieuLigne(grille, 0), arrivee = milieuLigne(grille, 2);
    // The press watches for a move beyond the drag distance, which waits in the queue.
    PostMessageA(grille, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(depart.x, depart.y + 8));
    SendMessageA(grille, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(depart.x, depart.y));
    tests::pompeMessages();
    SendMessageA(grille, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(arrivee.x, arrivee.y));
    SendMessageA(grille, WM_LBUTTONUP, 0, MAKELPARAM(arrivee.x, arrivee.y));
    tests::pompeMessages();
    EXPECT_EQ(antecedents(grille, 3), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(cellule(grille, 2, 1), "10") << "the row moves whole";
    SendMessageA(fenetre, WM_COMMAND, idCopier, 0);
    EXPECT_EQ(tests::textePressePapiers(), "1\t10\r\n2\t20\r\n3\t30\r\n");
    tape(fenetre, "4 40");
    EXPECT_EQ(antecedents(grille, 4), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// The expression window goes with the function-by-values window.
TEST_F(FonctionParValeursHote, FermeLaFenetreDExpression) {
    commun::TtableDesVariablesPartagees* partage = commun::depuisHote(EXPORT_DE(dll, FXTableDesVariablesPartagees)());
    ASSERT_NE(partage, nullptr);
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    const FXChaine255 formule = tests::chaineHote("\\x^2+1\\");
    EXPORT_DE(dll, montreExpression)(hote.hwnd(), &formule, 30, FLATFIG_PILE(40));
    tests::pompeMessages();
    ASSERT_TRUE(partage->fenetreExpressionOuverte);
    frappe(GetDlgItem(fenetre, idNom), VK_ESCAPE, 0x1B);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre); }, 2000));
    EXPECT_FALSE(partage->fenetreExpressionOuverte);
    EXPECT_EQ(tests::fenetreDuProgramme(nullptr, "Dessin d'une expression"), nullptr);
}

// While the window is open the host's cursor requests change nothing; once
// it is closed they do again. (Reads the real cursor: a suite that runs alone.)
class FonctionParValeursCurseur : public FonctionParValeursHote {};

TEST_F(FonctionParValeursCurseur, CurseurHoteIgnoreTantQueOuverte) {
    const auto curseur = EXPORT_DE(dll, CurseurFX);
    ASSERT_NE(curseur, nullptr);
    const HCURSOR fleche = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                  attente = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    const HWND fenetre = ouvre();
    ASSERT_NE(fenetre, nullptr);
    SetCursor(fleche);
    curseur("WAIT");
    EXPECT_EQ(GetCursor(), fleche);
    SendMessageA(fenetre, WM_CLOSE, 0, 0);
    ASSERT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre); }, 2000));
    SetCursor(fleche);
    curseur("WAIT");
    EXPECT_EQ(GetCursor(), attente);
    SetCursor(fleche);
}

TEST(FonctionParValeursChargement, DechargeAvecLaFenetreOuverte) {
    tests::FenetreHote hote;
    for (int tour = 0; tour < 2; ++tour) {
        const HWND fenetre = tests::fenetreOuverteAuDechargement(hote.hwnd(), figureA, commandeValFon, classeValFon, false);
        EXPECT_NE(fenetre, nullptr) << "opened, round " << tour;
        EXPECT_FALSE(IsWindow(fenetre)) << "the window goes with the library, round " << tour;
        tests::pompeMessages();
    }
}

}  // namespace
