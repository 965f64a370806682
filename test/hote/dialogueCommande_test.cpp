// The command dialog as a person uses it from a host: a menu command of the
// figure opens the window once the message loop runs; texts are typed into
// its edits and "Ok", "Annuler" or Enter pressed; message boxes are answered.
// What the figure became is read back from its text, its undo steps counted
// through the figure's own undo command, and the host's notices from the
// messages its window received. The library unloads with the dialog open.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commun/Messages.h"
#include "test/support/ControlesHote.h"
#include "test/support/Encre.h"
#include "test/support/FigureHote.h"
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
constexpr std::uint32_t commandeMilieu = 15, commandeRedefinir = 91, commandeAnnuler = 93, commandeDessinEnBloc = 62,
                        commandeCopie = 124, commandeTexte = 126, commandeGraphe = 154, commandePrototype1 = 1001,
                        commandeCourbeParametree = 23, commandeCourbePolaire = 175;
constexpr int idExpression = 11, idRappels = 12, idAide = 13, idAnnuler = 14, idOk = 15, idPremiereListe = 16,
              idSecondeListe = 17, idNote = 18;
constexpr const char* classeChoix = "FXChoixRappels";
constexpr int idChoixOk = 1, idListeChoix = 4;

std::string texteDe(HWND h) { return tests::texteFenetre(h); }

bool ouverte(HWND h) { return IsWindow(h) && IsWindowVisible(h); }

class DialogueCommandeHote : public tests::FigureHote {
protected:
    DialogueCommandeHote() : FigureHote(figureABC) {}
    // The command as the figure's menu gives it; the window comes once the loop has run.
    HWND ouvre(std::uint32_t c) {
        EXPECT_EQ(commande(c), 1);
        return attend(classeDialogue);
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
    // "&R": the chooser beside the dialog, once the loop has run.
    HWND ouvreChoix(HWND dialogue) {
        presse(dialogue, idRappels);
        return attend(classeChoix);
    }
    bool ferme(HWND dialogue) {
        return tests::pompeMessagesJusqua([&] { return !ouverte(dialogue); }, 2000);
    }
    // The dialog's undo steps (the figure's history is undone whole): those
    // a load leaves are counted on a copy of the figure.
    int pasAnnulation() {
        const std::int16_t copie = cree(autreHote.hwnd(), nullptr, figureABC, "");
        EXPECT_GT(copie, 0);
        commun::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = commandeAnnuler;
        int etapesChargement = 0;
        while (etapesChargement < 50 && traiteMessage(copie, commun::versHote(&m)) == 1) ++etapesChargement;
        detruit(copie);
        int pas = 0;
        while (pas < 60 && commande(commandeAnnuler) == 1) ++pas;
        return pas - etapesChargement;
    }

    tests::FenetreHote autreHote;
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
    const std::size_t avis = hote.nombre(WM_KEYUP, commun::avisFigureModifiee);
    const std::size_t second = hote.nombre(WM_KEYUP, commun::avisSecondAvis);
    presse(d, idOk);
    EXPECT_TRUE(ferme(d)) << "ends after Ok";
    tests::pompeMessages();
    EXPECT_GT(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), avis);
    EXPECT_GT(hote.nombre(WM_KEYUP, commun::avisSecondAvis), second);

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

// Every dialog opens on its first field, also those whose description names
// another (the curves' first field holds their variable already): the first
// edit has the focus and Down goes to the second.
TEST_F(DialogueCommandeNavigation, OuvertSurLePremierChamp) {
    for (const std::uint32_t c : {commandeCourbeParametree, commandeCourbePolaire}) {
        HWND d = ouvre(c);
        ASSERT_NE(d, nullptr) << c;
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 1)) << c;
        SendMessageA(GetFocus(), WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_EQ(GetFocus(), GetDlgItem(d, 2)) << c;
        SendMessageA(GetDlgItem(d, 2), WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_TRUE(ferme(d)) << c;
    }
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

// After command 91 the object's own command is laid out again; a point
// given in a length unit of its own shows the second combo with that unit
// first, and validated keeps it. A point without one leaves the combo hidden.
TEST_F(DialogueCommandeRedefinition, UniteDeLongueurPropre) {
    detruit(n);
    const std::string pointM =
        "M point de coordonn\xE9" "es (AB,1) dans le rep\xE8re Vovi (unit\xE9 de longueur u)";
    const std::string longueurL = "l longueur du segment [AB] (unit\xE9 de longueur u)";
    n = cree(hote.hwnd(), nullptr,
             (std::string(figureABC) + "vec(v) = vec(A,B)\r\nu unit\xE9 de longueur (vecteur unitaire vec(v))\r\n" +
              pointM + "\r\n" + longueurL + "\r\n")
                 .c_str(),
             "");
    ASSERT_GT(n, 0);
    ASSERT_NE(texte().find(pointM), std::string::npos) << texte();
    ASSERT_NE(texte().find(longueurL), std::string::npos) << texte();
    // The object's own dialog, after its name was given to command 91.
    const auto redefinit = [&](const char* nom) {
        HWND d = ouvre(commandeRedefinir);
        if (d == nullptr) return d;
        const std::string legende91 = texteDe(d);
        tape(d, 1, nom);
        presse(d, idOk);
        tests::pompeMessagesJusqua([&] { return ouverte(d) && texteDe(d) != legende91; }, 3000);
        return ouverte(d) ? d : nullptr;
    };
    HWND d = redefinit("A");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, idSecondeListe))) << "A has no unit of its own";
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));

    d = redefinit("M");
    ASSERT_NE(d, nullptr);
    const HWND unites = GetDlgItem(d, idSecondeListe);
    ASSERT_TRUE(IsWindowVisible(unites)) << "M has a unit of its own";
    EXPECT_EQ(texteDe(unites), "u") << "its unit chosen";
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "AB");
    tape(d, 1, "AC");
    {
        tests::RepondeurBoites r(IDYES, 2);
        presse(d, idOk);
        EXPECT_EQ(r.nombreReponses(), 1) << (r.textes().empty() ? "" : r.textes().back());
    }
    EXPECT_TRUE(ferme(d));
    EXPECT_NE(texte().find("M point de coordonn\xE9" "es (AC,1) dans le rep\xE8re Vovi (unit\xE9 de longueur u)"),
              std::string::npos)
        << texte();

    // A length in a unit of its own: the unit leads the first combo.
    d = redefinit("l");
    ASSERT_NE(d, nullptr);
    const HWND premiere = GetDlgItem(d, idPremiereListe);
    ASSERT_TRUE(IsWindowVisible(premiere));
    EXPECT_EQ(texteDe(premiere), "u");
    tape(d, 1, "[AC]");
    {
        tests::RepondeurBoites r(IDYES, 2);
        presse(d, idOk);
        EXPECT_EQ(r.nombreReponses(), 1) << (r.textes().empty() ? "" : r.textes().back());
    }
    EXPECT_TRUE(ferme(d));
    EXPECT_NE(texte().find("l longueur du segment [AC] (unit\xE9 de longueur u)"), std::string::npos) << texte();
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
    tape(d, 1, "");
    SetFocus(GetDlgItem(d, 1));
    HWND choix = ouvreChoix(d);
    ASSERT_NE(choix, nullptr);
    EXPECT_EQ(tests::gaucheDansParent(choix), tests::largeurFenetre(d) + 1) << "beside the dialog";
    // A line per point the field may take, its definition as math text.
    const HWND liste = GetDlgItem(choix, idListeChoix);
    const int a = tests::ligneDeObjet(liste, "A"), b = tests::ligneDeObjet(liste, "B");
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_GE(tests::ligneDeObjet(liste, "C"), 0);
    SendMessageA(liste, LB_SETSEL, TRUE, a);
    SendMessageA(liste, LB_SETSEL, TRUE, b);
    presse(choix, idChoixOk);
    tests::pompeMessagesJusqua([&] { return !ouverte(choix); }, 2000);
    EXPECT_FALSE(ouverte(choix)) << "closed by the dialog's answer";
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "AB");
    EXPECT_TRUE(ouverte(d));

    choix = ouvreChoix(d);
    ASSERT_NE(choix, nullptr);
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
    EXPECT_FALSE(ouverte(choix)) << "closed with the dialog";
    EXPECT_EQ(texte().find(milieuAB), std::string::npos);
}

}  // namespace

namespace {

class DialogueCommandeBoutons : public DialogueCommandeHote {};
class DialogueCommandeModeles : public DialogueCommandeHote {};
class DialogueCommandeCopie : public DialogueCommandeHote {};

// "&E" shows the current field as a formula in the expression window, at
// the dialog's top right corner; on an empty field it shows nothing.
TEST_F(DialogueCommandeBoutons, BoutonExpression) {
    const HWND d = ouvre(commandeTexte);
    ASSERT_NE(d, nullptr);
    const HWND bouton = GetDlgItem(d, idExpression);
    ASSERT_TRUE(IsWindowVisible(bouton)) << "field 1 takes formulas";
    tape(d, 1, "");
    presse(d, idExpression);
    const auto fenetreExpression = [&] {
        const HWND e = tests::fenetreDeClasse(hote.hwnd(), "FXFenetreExpression");
        return e != nullptr && IsWindowVisible(e) ? e : nullptr;
    };
    EXPECT_EQ(fenetreExpression(), nullptr) << "an empty field shows nothing";
    tape(d, 1, "x=\\1/2\\");
    presse(d, idExpression);
    const HWND e = fenetreExpression();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(tests::ecartAuCoinHautDroit(d, e), std::make_pair(0, 0));
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
    EXPECT_EQ(fenetreExpression(), nullptr) << "closed with the dialog";
}

// The template cells under the buttons insert their formula at the caret of
// a field that takes formulas, and nothing into one that does not.
TEST_F(DialogueCommandeModeles, CellulesDeModeles) {
    const HWND d = ouvre(commandeTexte);
    ASSERT_NE(d, nullptr);
    RECT client{}, ok{};
    GetClientRect(d, &client);
    GetWindowRect(GetDlgItem(d, idOk), &ok);
    MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&ok), 2);
    // Cells of 30 x 22, 3 apart from x = 5, in a row 10 below the buttons.
    ASSERT_EQ(client.bottom, ok.bottom + 10 + 22 + 10) << "the cells' row under the buttons";
    const auto cellule = [&](int k) {
        SendMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5 + 33 * k + 15, ok.bottom + 10 + 11));
        SendMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(5 + 33 * k + 15, ok.bottom + 10 + 11));
        tests::pompeMessages();
    };
    const HWND champ1 = GetDlgItem(d, 1), champ2 = GetDlgItem(d, 2);
    tape(d, 1, "2*");
    SetFocus(champ1);
    SendMessageA(champ1, EM_SETSEL, 2, 2);
    cellule(0);
    EXPECT_EQ(texteDe(champ1), "2*PI");
    SendMessageA(champ1, EM_SETSEL, 0, 0);
    cellule(5);
    EXPECT_EQ(texteDe(champ1), "vec(A,B)2*PI") << "at the caret";
    SetFocus(champ2);
    const std::string avant = texteDe(champ2);
    cellule(1);
    EXPECT_EQ(texteDe(champ2), avant) << "the name takes no formula";
    EXPECT_EQ(texteDe(champ1), "vec(A,B)2*PI");
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

// "* *" shows the command's note while it is held, and no longer once released.
TEST_F(DialogueCommandeBoutons, NoteTenue) {
    const HWND d = ouvre(commandeGraphe);
    ASSERT_NE(d, nullptr);
    const HWND note = GetDlgItem(d, idNote);
    ASSERT_TRUE(IsWindowVisible(note));
    const auto bulle = [&] {
        const HWND b = tests::fenetreDeClasse(hote.hwnd(), "FXInfoObj");
        return b != nullptr && IsWindowVisible(b);
    };
    EXPECT_FALSE(bulle());
    SendMessageA(note, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // Read before any message is pumped: a window of another program of the
    // run becoming active would cancel the capture, as it does on a desktop.
    EXPECT_EQ(GetCapture(), note);
    tests::pompeMessages();
    EXPECT_TRUE(bulle()) << "held";
    // The note's two lines, in blue in the tip at the normal size (cells of
    // 8 x 15) with 4 pixels around them: the window is sized to the longest
    // line, whatever size the dialog's painting left in force.
    const std::string premiereLigne = "Le nombre de points (20 \xE0 1000) ne sera pas utilis\xE9";
    const int largeurTexte = static_cast<int>(premiereLigne.size()) * 8;
    const HWND b = tests::fenetreDeClasse(hote.hwnd(), "FXInfoObj");
    ASSERT_NE(b, nullptr);
    RECT cadre{};
    GetWindowRect(b, &cadre);
    EXPECT_EQ(cadre.right - cadre.left, largeurTexte + 8);
    EXPECT_EQ(cadre.bottom - cadre.top, 2 * 15 + 8);
    const SIZE taille = tests::tailleClient(b);
    vcl::ContexteMemoire copie(taille.cx, taille.cy);
    tests::copieFenetrePeinte(b, copie);
    RECT bleu{taille.cx, taille.cy, -1, -1};
    for (int y = 0; y < taille.cy; ++y)
        for (int x = 0; x < taille.cx; ++x)
            if (copie.pixel(x, y) == RGB(0, 0, 255))
                bleu = {std::min<LONG>(bleu.left, x), std::min<LONG>(bleu.top, y), std::max<LONG>(bleu.right, x + 1),
                        std::max<LONG>(bleu.bottom, y + 1)};
    EXPECT_GE(bleu.left, 4);
    EXPECT_LE(bleu.left, 4 + 2) << "the first character's ink";
    EXPECT_GE(bleu.right, 4 + largeurTexte - 8) << "the first line's last character drawn";
    EXPECT_LE(bleu.right, 4 + largeurTexte);
    EXPECT_GE(bleu.top, 4);
    EXPECT_GT(bleu.bottom, 4 + 15 + 4) << "the second line drawn";
    EXPECT_LE(bleu.bottom, 4 + 2 * 15);
    SendMessageA(note, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    tests::pompeMessages();
    EXPECT_FALSE(bulle()) << "released";
    EXPECT_NE(GetCapture(), note);
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

// The help of a prototype's command is an alert with the prototype's help
// text, titled "Aide pour prototype", with "Fermer" and "Aide g\xE9n\xE9rale";
// from the button as from F1 in a field. The dialog stays.
TEST_F(DialogueCommandeModeles, AideDuPrototype) {
    detruit(n);
    n = cree(hote.hwnd(), nullptr,
             (std::string(figureABC) +
              "D\xE9" "but de [Sym]\r\nP point donn\xE9\r\nO point donn\xE9\r\n"
              "S image de P par la sym\xE9trie de centre O\r\nDescription de l'interface\r\n"
              "S sym de P par rapport \xE0 O\r\nPoint:\r\nCentre:\r\nImage:\r\nLe sym\xE9trique.\r\n"
              "Fin de [Sym]\r\n")
                 .c_str(),
             "");
    ASSERT_GT(n, 0);
    const HWND d = ouvre(commandePrototype1);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(d, 3))) << "three fields: point, centre, image";
    for (bool parF1 : {false, true}) {
        std::vector<std::string> boutons;
        tests::RepondeurBoites r(11);
        r.avantReponse([&](HWND boite) {
            for (int id = 11; id <= 15; ++id)
                if (HWND b = GetDlgItem(boite, id); b != nullptr) boutons.push_back(texteDe(b));
        });
        if (parF1)
            SendMessageA(GetDlgItem(d, 1), WM_KEYDOWN, VK_F1, 0);
        else
            presse(d, idAide);
        ASSERT_TRUE(r.aRepondu()) << "F1: " << parF1;
        EXPECT_EQ(r.titre(), "Aide pour prototype");
        EXPECT_EQ(boutons, (std::vector<std::string>{"Fermer", "Aide g\xE9n\xE9rale"}));
        EXPECT_TRUE(ouverte(d));
    }
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

// A host replaces the figure while its prototype's dialog is open: the
// prototype goes with the old figure, and the dialog's help still shows the
// help it was opened with, read from nothing freed.
TEST_F(DialogueCommandeModeles, AideDuPrototypeApresRemplacement) {
    const auto texteAvecAide = [](const std::string& aide) {
        std::string t = figureABC;
        t += "D\xE9" "but de [Sym]\r\nP point donn\xE9\r\nO point donn\xE9\r\n"
             "S image de P par la sym\xE9trie de centre O\r\nDescription de l'interface\r\n"
             "S sym de P par rapport \xE0 O\r\nPoint:\r\nCentre:\r\nImage:\r\n";
        t += aide;
        t += "\r\nFin de [Sym]\r\n";
        return t;
    };
    const std::string aide = "Le sym\xE9trique.", autre = "Un autre texte";
    detruit(n);
    n = cree(hote.hwnd(), nullptr, texteAvecAide(aide).c_str(), "");
    ASSERT_GT(n, 0);
    const HWND d = ouvre(commandePrototype1);
    ASSERT_NE(d, nullptr);
    // A text of the same shape, its help line of the same length: what the
    // new prototype takes may be the very memory the old one left.
    for (int k = 0; k < 3; ++k) {
        tests::RepondeurBoites aucune(IDOK, 2);
        EXPORT_DE(dll, FXExecuterTexte)(n, texteAvecAide(autre).c_str());
        EXPECT_FALSE(aucune.aRepondu()) << aucune.texteStatique();
    }
    ASSERT_TRUE(ouverte(d));
    // The alert's message as it shows, above its buttons, read before it is
    // answered (the buttons are drawn focused or not as the box is active
    // or not, which other programs on the screen decide); each box opens
    // from the math writing's default font.
    const auto lue = [&](const std::function<void()>& montre) {
        std::vector<COLORREF> pixels;
        tests::RepondeurBoites fermer(11);
        fermer.avantReponse([&](HWND b) {
            const SIZE taille = tests::tailleClient(b);
            vcl::ContexteMemoire copie(taille.cx, taille.cy);
            tests::copieFenetrePeinte(b, copie);
            RECT bouton{};
            GetWindowRect(GetDlgItem(b, 11), &bouton);
            MapWindowPoints(nullptr, b, reinterpret_cast<POINT*>(&bouton), 2);
            for (int y = 0; y < std::min<int>(bouton.top, taille.cy); ++y)
                for (int x = 0; x < taille.cx; ++x) pixels.push_back(copie.pixel(x, y));
        });
        EXPORT_DE(dll, SetFontTailleEtType)(0, 0);
        montre();
        EXPECT_TRUE(fermer.aRepondu());
        return pixels;
    };
    const std::vector<COLORREF> duDialogue = lue([&] { presse(d, idAide); });
    const std::vector<COLORREF> attendue =
        lue([&] { EXPORT_DE(dll, Alerte)(aide.c_str(), "Aide pour prototype", "Fermer,Aide g\xE9n\xE9rale"); });
    EXPECT_FALSE(attendue.empty());
    EXPECT_TRUE(duDialogue == attendue) << "the help the dialog was opened with";
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

// Command 124: the type, size and reference unit chosen, Ok puts the
// figure's picture on the clipboard in that type and size, and the host is told.
TEST_F(DialogueCommandeCopie, CopieVectoriseeALaTailleDemandee) {
    const HWND d = ouvre(commandeCopie);
    ASSERT_NE(d, nullptr);
    const HWND type = GetDlgItem(d, idPremiereListe), unite = GetDlgItem(d, idSecondeListe);
    ASSERT_TRUE(IsWindowVisible(type));
    ASSERT_TRUE(IsWindowVisible(unite));
    ASSERT_NE(SendMessageA(type, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("Vectoris\xE9" "e en couleur")),
              CB_ERR);
    ASSERT_NE(SendMessageA(unite, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("largeur de l'image")),
              CB_ERR);
    tape(d, 1, "100");
    ASSERT_TRUE(OpenClipboard(hote.hwnd()));
    EmptyClipboard();
    CloseClipboard();
    const std::size_t avis = hote.nombre(WM_KEYUP, commun::avisFigureModifiee);
    presse(d, idOk);
    EXPECT_TRUE(ferme(d));
    EXPECT_GT(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), avis);
    ASSERT_TRUE(OpenClipboard(hote.hwnd()));
    const HENHMETAFILE image = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
    ENHMETAHEADER entete{};
    const bool lu = image != nullptr && GetEnhMetaFileHeader(image, sizeof entete, &entete) != 0;
    CloseClipboard();
    ASSERT_TRUE(lu) << "an enhanced metafile on the clipboard";
    // The frame is in hundredths of a millimetre: 100 mm wide.
    EXPECT_NEAR(entete.rclFrame.right - entete.rclFrame.left, 10000, 2);
    EXPECT_GT(entete.nRecords, 10u) << "the figure drawn";
}

// Beside the dialog, the chooser fills a field of 80 that asks for objects
// of any kind: names with blanks between them, after the text typed (and a
// blank); a double click adds its objects and leaves the chooser open, its
// cancel leaves the field.
TEST_F(DialogueCommandeRappels, AjoutEtDoubleClic) {
    const HWND d = ouvre(commandeDessinEnBloc);
    ASSERT_NE(d, nullptr);
    const HWND champ1 = GetDlgItem(d, 1);
    tape(d, 1, "C");
    SetFocus(champ1);
    SendMessageA(champ1, EM_SETSEL, 1, 1);
    const auto choisit = [&](HWND choix, std::initializer_list<const char*> noms) {
        const HWND liste = GetDlgItem(choix, idListeChoix);
        for (const char* nom : noms) {
            const int i = tests::ligneDeObjet(liste, nom);
            EXPECT_GE(i, 0) << nom;
            SendMessageA(liste, LB_SETSEL, TRUE, i);
        }
    };
    HWND choix = ouvreChoix(d);
    ASSERT_NE(choix, nullptr);
    choisit(choix, {"A", "B"});
    presse(choix, idChoixOk);
    tests::pompeMessagesJusqua([&] { return !ouverte(choix); }, 2000);
    EXPECT_FALSE(ouverte(choix));
    EXPECT_EQ(texteDe(champ1), "C A B");

    choix = ouvreChoix(d);
    ASSERT_NE(choix, nullptr);
    choisit(choix, {"C"});
    SendMessageA(choix, WM_COMMAND, MAKEWPARAM(idListeChoix, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(GetDlgItem(choix, idListeChoix)));
    tests::pompeMessages();
    EXPECT_EQ(texteDe(champ1), "C A B C");
    EXPECT_TRUE(ouverte(choix)) << "a double click leaves it open";
    presse(choix, 2);  // Annuler
    tests::pompeMessagesJusqua([&] { return !ouverte(choix); }, 2000);
    EXPECT_FALSE(ouverte(choix));
    EXPECT_EQ(texteDe(champ1), "C A B C");
    EXPECT_TRUE(ouverte(d));
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

}  // namespace
