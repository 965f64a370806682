// The command dialog as a person uses it from a host: a menu command of the
// figure opens the window once the message loop runs; texts are typed into
// its edits and "Ok", "Annuler" or Enter pressed; message boxes are answered.
// What the figure became is read back from its text, its undo steps counted
// through the figure's own undo command, and the host's notices from the
// messages its window received. The library unloads with the dialog open.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "commun/FXmessages.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const char* const figureABC =
    "Figure Flatfig\r\n"
    "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
    "B point de coordonn\xE9" "es (5,2) dans le rep\xE8re Vovi\r\n"
    "C point de coordonn\xE9" "es (1,6) dans le rep\xE8re Vovi\r\n";
const std::string milieuAB = "I milieu du segment [AB]";
constexpr const char* classeDialogue = "TFenDialog";
constexpr std::uint32_t commandeMilieu = 15, commandeRedefinir = 91, commandeAnnuler = 93;
constexpr int idRappels = 12, idAnnuler = 14, idOk = 15;
constexpr const char* classeChoix = "FXChoixRappels";
constexpr int idChoixOk = 1, idListeChoix = 4;

HWND fenetreDialogue(HWND hote) { return tests::fenetreDeClasse(hote, classeDialogue); }
std::string texteDe(HWND h) { return tests::texteFenetre(h); }

bool ouverte(HWND h) { return IsWindow(h) && IsWindowVisible(h); }

class DialogueCommandeHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        texteFigure = EXPORT_DE(dll, FXTexteFigure);
        traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
        ASSERT_TRUE(cree && detruit && texteFigure && traiteMessage);
        n = cree(hote.hwnd(), nullptr, figureABC, "");
        ASSERT_GT(n, 0);
        tests::pompeMessages();
    }
    void TearDown() override {
        detruit(n);
        tests::pompeMessages();
    }
    std::uint8_t commande(std::uint32_t c) {
        flatfig::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = c;
        return traiteMessage(n, flatfig::versHote(&m));
    }
    std::string texte(std::int16_t numero = 0) {
        if (numero == 0) numero = n;
        std::string t(static_cast<std::size_t>(texteFigure(numero, nullptr)) + 1, '\0');
        texteFigure(numero, t.data());
        t.resize(t.size() - 1);
        return t;
    }
    // The command as the figure's menu gives it; the window comes once the loop has run.
    HWND ouvre(std::uint32_t c) {
        EXPECT_EQ(commande(c), 1);
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = fenetreDialogue(hote.hwnd())) != nullptr && IsWindowVisible(h); },
                                   3000);
        return h;
    }
    static void tape(HWND dialogue, int champ, const std::string& t) {
        HWND edit = GetDlgItem(dialogue, champ);
        ASSERT_NE(edit, nullptr) << champ;
        ASSERT_TRUE(IsWindowVisible(edit)) << champ;
        SetWindowTextA(edit, t.c_str());
    }
    static void presse(HWND dialogue, int id) {
        SendMessageA(GetDlgItem(dialogue, id), BM_CLICK, 0, 0);
        tests::pompeMessages();
    }
    bool ferme(HWND dialogue) {
        return tests::pompeMessagesJusqua([&] { return !ouverte(dialogue); }, 2000);
    }
    // The dialog's undo steps (the figure's history is undone whole): those
    // a load leaves are counted on a copy of the figure.
    int pasAnnulation() {
        const std::int16_t copie = cree(autreHote.hwnd(), nullptr, figureABC, "");
        EXPECT_GT(copie, 0);
        flatfig::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = commandeAnnuler;
        int etapesChargement = 0;
        while (etapesChargement < 50 && traiteMessage(copie, flatfig::versHote(&m)) == 1) ++etapesChargement;
        detruit(copie);
        int pas = 0;
        while (pas < 60 && commande(commandeAnnuler) == 1) ++pas;
        return pas - etapesChargement;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote, autreHote;
    std::int16_t n = 0;
    decltype(EXPORT_DE(dll, FXCreeFigEtRenvoieNumero)) cree = nullptr;
    decltype(EXPORT_DE(dll, FXDetruitFigure)) detruit = nullptr;
    decltype(EXPORT_DE(dll, FXTexteFigure)) texteFigure = nullptr;
    decltype(EXPORT_DE(dll, traiteMessageFXParNumero)) traiteMessage = nullptr;
};

// Suites of their own: each program run stays within its time limit.
class DialogueCommandeTouches : public DialogueCommandeHote {};
class DialogueCommandeErreurs : public DialogueCommandeHote {};
class DialogueCommandeNavigation : public DialogueCommandeHote {};
class DialogueCommandeRedefinition : public DialogueCommandeHote {};
class DialogueCommandeDesignations : public DialogueCommandeHote {};
class DialogueCommandeRappels : public DialogueCommandeHote {};

// The midpoint through its dialog: the same figure text as the sentence, one
// undo step that removes it, and the host told 1025 then 1088.
TEST_F(DialogueCommandeHote, CreationCommeLaPhrase) {
    const std::string avant = texte();
    HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(texteDe(d).empty()) << "the command's caption";
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 2)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 3))) << "two fields only";
    tape(d, 1, "AB");
    tape(d, 2, "I");
    const std::size_t avis = hote.nombre(WM_KEYUP, flatfig::avisFigureModifiee);
    const std::size_t second = hote.nombre(WM_KEYUP, flatfig::avisSecondAvis);
    presse(d, idOk);
    EXPECT_TRUE(ferme(d)) << "ends after Ok";
    tests::pompeMessages();
    EXPECT_GT(hote.nombre(WM_KEYUP, flatfig::avisFigureModifiee), avis);
    EXPECT_GT(hote.nombre(WM_KEYUP, flatfig::avisSecondAvis), second);

    const std::int16_t parPhrase = cree(autreHote.hwnd(), nullptr, (std::string(figureABC) + milieuAB + "\r\n").c_str(), "");
    ASSERT_GT(parPhrase, 0);
    EXPECT_EQ(texte(), texte(parPhrase));
    detruit(parPhrase);
    EXPECT_EQ(commande(commandeAnnuler), 1);
    EXPECT_EQ(texte(), avant) << "undo removes it";
    EXPECT_EQ(pasAnnulation(), 0) << "one undo step";
}

// Enter in an edit validates; Annuler leaves the figure as it was, without an undo step.
TEST_F(DialogueCommandeTouches, EntreeEtAnnuler) {
    const std::string avant = texte();
    HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    tape(d, 1, "AC");
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d)) << "ends after Annuler";
    EXPECT_EQ(texte(), avant);

    d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    tape(d, 1, "AC");
    tape(d, 2, "K");
    SendMessageA(GetDlgItem(d, 1), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(ferme(d)) << "ends after Enter";
    EXPECT_NE(texte().find("K milieu du segment [AC]"), std::string::npos) << texte();
    EXPECT_EQ(pasAnnulation(), 1) << "Enter's step only";
}

// An empty field: the incomplete-input box, that field current, nothing
// applied. A name of no object: the error phrase, the figure unchanged, the
// dialog open with the texts typed.
TEST_F(DialogueCommandeErreurs, SaisieIncompleteEtErronee) {
    const std::string avant = texte();
    HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    tape(d, 1, "");
    tape(d, 2, "J");
    SetFocus(GetDlgItem(d, 2));
    {
        tests::RepondeurBoites r(IDOK);
        presse(d, idOk);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("Saisie incompl"), std::string::npos) << r.texteStatique();
        EXPECT_NE(r.titre().find("Attention"), std::string::npos) << r.titre();
    }
    EXPECT_TRUE(ouverte(d));
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 1)) << "the empty field becomes current";
    EXPECT_EQ(texte(), avant);

    tape(d, 1, "XY");
    {
        // The library swallows the first error report after its load: the
        // second validation shows it.
        tests::RepondeurBoites r(IDOK, 2);
        presse(d, idOk);
        if (!r.aRepondu()) presse(d, idOk);
        ASSERT_TRUE(r.aRepondu()) << "the error is shown";
        EXPECT_FALSE(r.texteStatique().empty());
    }
    EXPECT_TRUE(ouverte(d)) << "stays open after a refusal";
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "XY") << "the texts typed stay";
    EXPECT_EQ(texte(), avant);
    EXPECT_EQ(pasAnnulation(), 0);
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

// Up and Down move the current field, wrapping at both ends; Esc cancels.
TEST_F(DialogueCommandeNavigation, HautBas) {
    HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    SetFocus(GetDlgItem(d, 1));
    SendMessageA(GetDlgItem(d, 1), WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 2)) << "from the first to the last";
    SendMessageA(GetDlgItem(d, 2), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 1)) << "from the last to the first";
    SendMessageA(GetDlgItem(d, 1), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 2));
    // Enter on a button does not validate through the keys.
    SendMessageA(GetDlgItem(d, idAnnuler), WM_KEYDOWN, VK_RETURN, 0);
    tests::pompeMessages();
    EXPECT_TRUE(ouverte(d));
    // Esc cancels.
    const std::string avant = texte();
    tape(d, 1, "BC");
    tape(d, 2, "K");
    SendMessageA(GetDlgItem(d, 2), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(ferme(d)) << "ends after Esc";
    EXPECT_EQ(texte(), avant);
}

// Command 91: the object's name chosen, the same window laid out again for the
// object's own command filled with its parameters; validated, the object is
// redefined.
TEST_F(DialogueCommandeRedefinition, ParLaCommande91) {
    detruit(n);
    n = cree(hote.hwnd(), nullptr, (std::string(figureABC) + milieuAB + "\r\n").c_str(), "");
    ASSERT_GT(n, 0);
    HWND d = ouvre(commandeRedefinir);
    ASSERT_NE(d, nullptr);
    const std::string legende91 = texteDe(d);
    tape(d, 1, "I");
    presse(d, idOk);
    tests::pompeMessagesJusqua([&] { return ouverte(d) && texteDe(d) != legende91; }, 3000);
    ASSERT_TRUE(ouverte(d)) << "the same window, laid out again";
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "AB");
    EXPECT_EQ(texteDe(GetDlgItem(d, 2)), "I");
    tape(d, 1, "AC");
    {
        // Keeping the name answers the question whether to redefine it.
        tests::RepondeurBoites r(IDYES);
        presse(d, idOk);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("I?"), std::string::npos) << r.texteStatique();
    }
    EXPECT_TRUE(ferme(d));
    EXPECT_NE(texte().find("I milieu du segment [AC]"), std::string::npos) << texte();
    EXPECT_EQ(texte().find(milieuAB), std::string::npos) << texte();
}

// Clicks on the figure while the dialog is open: two points picked for a
// field of length 8 go in one after the other and the field stays current; a
// segment picked replaces the text and the next field becomes current.
TEST_F(DialogueCommandeDesignations, ClicsDansLaFigure) {
    detruit(n);
    n = cree(hote.hwnd(), nullptr, (std::string(figureABC) + "s segment [AB]\r\n").c_str(), "");
    ASSERT_GT(n, 0);
    // The pixel of a world point, from the view the figure text gives
    // ("Position de Vovi"), in the drawing (the client area less one pixel each way).
    const std::string t = texte();
    double gauche = 0, droite = 0, haut = 0;
    const std::size_t vue = t.find("Position de Vovi: Xmin: ");
    ASSERT_NE(vue, std::string::npos);
    ASSERT_EQ(std::sscanf(t.c_str() + vue + 24, "%lf, Xmax: %lf, Ymax: %lf", &gauche, &droite, &haut), 3);
    RECT client{};
    GetClientRect(hote.hwnd(), &client);
    const double w = client.right - 1, h = client.bottom - 1;
    ASSERT_GT(w, h);
    const double echelle = h / (droite - gauche), origineX = w / 2 - (gauche + droite) / 2 * echelle,
                 origineY = haut * echelle;
    const auto clic = [&](double x, double y) {
        FXMessageFigure m{};
        m.message = WM_LBUTTONDOWN;
        m.x = static_cast<std::int16_t>(std::lrint(origineX + x * echelle));
        m.y = static_cast<std::int16_t>(std::lrint(origineY - y * echelle));
        traiteMessage(n, &m);
        m.message = WM_LBUTTONUP;
        traiteMessage(n, &m);
        tests::pompeMessages();
    };

    HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    const HWND champ1 = GetDlgItem(d, 1), champ2 = GetDlgItem(d, 2);
    SetFocus(champ1);
    tape(d, 1, "");
    clic(1, 2);  // A
    clic(5, 2);  // B
    EXPECT_EQ(texteDe(champ1), "AB") << "run together";
    EXPECT_EQ(GetFocus(), champ1) << "the field stays current";
    clic(3, 2);  // the segment, away from its ends
    EXPECT_EQ(texteDe(champ1), "s") << "replaces the text";
    EXPECT_EQ(GetFocus(), champ2) << "the next field becomes current";
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

// The library unloads with the dialog open, and a second load in the same
// process opens it again.
TEST(DialogueCommandeChargement, DechargeAvecDialogueOuvert) {
    tests::FenetreHote hote;
    // Once with its figure still there, once with the figure gone first.
    for (bool detruitFigure : {false, true}) {
        const HWND dialogue =
            tests::fenetreOuverteAuDechargement(hote.hwnd(), figureABC, commandeMilieu, classeDialogue, detruitFigure);
        EXPECT_NE(dialogue, nullptr) << "opened, figure destroyed first: " << detruitFigure;
        EXPECT_FALSE(IsWindow(dialogue)) << "the window goes with the library, figure destroyed first: " << detruitFigure;
        tests::pompeMessages();
    }
}

}  // namespace

namespace {

// "&R" opens the reminders chooser beside the dialog, for what the current
// field asks; its Ok puts the chosen objects into that field and closes it;
// the dialog's end closes an open chooser too.
TEST_F(DialogueCommandeRappels, ChoixADroiteDuDialogue) {
    const HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    const auto ouvreChoix = [&] {
        presse(d, idRappels);
        HWND choix = nullptr;
        tests::pompeMessagesJusqua(
            [&] { return (choix = tests::fenetreDeClasse(hote.hwnd(), classeChoix)) != nullptr && ouverte(choix); },
            3000);
        return choix;
    };
    tape(d, 1, "");
    SetFocus(GetDlgItem(d, 1));
    HWND choix = ouvreChoix();
    ASSERT_NE(choix, nullptr);
    RECT rd{}, rc{};
    GetWindowRect(d, &rd);
    GetWindowRect(choix, &rc);
    POINT coin{rc.left, 0};
    ScreenToClient(GetAncestor(choix, GA_PARENT), &coin);
    EXPECT_EQ(coin.x, rd.right - rd.left + 1) << "beside the dialog";
    // A line per point the field may take, its definition as math text.
    const HWND liste = GetDlgItem(choix, idListeChoix);
    const auto ligneDe = [&](const char* nom) {
        const std::string debut = std::string("\\") + nom + ";";
        for (int i = 0; i < SendMessageA(liste, LB_GETCOUNT, 0, 0); ++i) {
            char t[512] = {};
            if (SendMessageA(liste, LB_GETTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof t))
                SendMessageA(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(t));
            if (std::string(t).rfind(debut, 0) == 0) return i;
        }
        return -1;
    };
    const int a = ligneDe("A"), b = ligneDe("B");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_GE(ligneDe("C"), 0);
    SendMessageA(liste, LB_SETSEL, TRUE, a);
    SendMessageA(liste, LB_SETSEL, TRUE, b);
    presse(choix, idChoixOk);
    tests::pompeMessagesJusqua([&] { return !ouverte(choix); }, 2000);
    EXPECT_FALSE(ouverte(choix)) << "closed by the dialog's answer";
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "AB");
    EXPECT_TRUE(ouverte(d));

    choix = ouvreChoix();
    ASSERT_NE(choix, nullptr);
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
    EXPECT_FALSE(ouverte(choix)) << "closed with the dialog";
    EXPECT_EQ(texte().find(milieuAB), std::string::npos);
}

}  // namespace
