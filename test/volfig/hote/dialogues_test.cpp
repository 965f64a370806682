// The command dialog of space figures as a person uses it from a host: a
// menu command of the figure opens the window once the message loop runs;
// texts are set into its edits and "Ok" or "Annuler" pressed; message boxes
// are answered and read. What the figure became is read back from its text,
// its undo steps counted through the figure's own undo command, and the
// host's notices from the messages its window received.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "commun/Messages.h"
#include "test/support/ControlesHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr const char* classeDialogue = "TFenDialogVX";
constexpr const char* classeExpression = "FXFenetreExpression";
constexpr int idOk = 15, idAnnuler = 14, idAide = 13, idExpression = 11;
constexpr std::uint32_t commandeSurDroite = 5, commandeMilieu = 15, commandeRepetition = 22, commandeAnnuler = 93;

const std::string figureAB = "A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                             "Objet libre A, param\xE8tres: 0, 0, 0\r\nObjet libre B, param\xE8tres: 1, 2, 0\r\n"
                             "d droite (AB)\r\n";

bool ouverte(HWND h) { return IsWindow(h) && IsWindowVisible(h); }

class DialoguesVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        n = tests::figureHoteVX(dll, hote.hwnd(), figureAB, figures);
        ASSERT_NE(n, 0);
        tests::pompeMessages();
        hote.recus.clear();
    }
    void TearDown() override {
        if (HWND d = tests::fenetreDeClasse(hote.hwnd(), classeDialogue); d != nullptr && ouverte(d)) {
            SendMessageA(GetDlgItem(d, idAnnuler), BM_CLICK, 0, 0);
            tests::pompeMessages();
        }
        for (std::int16_t f : figures) EXPORT_DE(dll, VXDetruitFigure)(f);
        tests::pompeMessages();
    }
    int commande(std::int16_t figure, std::uint32_t c) {
        FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
        return EXPORT_DE(dll, traiteMessageVXParNumero)(figure, &m);
    }
    // The dialog of the command, once the loop has run.
    HWND ouvre(std::uint32_t c) {
        commande(n, c);
        HWND h = nullptr;
        tests::pompeMessagesJusqua(
            [&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classeDialogue)) != nullptr && ouverte(h); }, 3000);
        return h != nullptr && ouverte(h) ? h : nullptr;
    }
    static std::string texteDe(HWND h) { return tests::texteFenetre(h); }
    static void tape(HWND d, int champ, const std::string& t) {
        HWND e = GetDlgItem(d, champ);
        ASSERT_NE(e, nullptr) << champ;
        ASSERT_TRUE(IsWindowVisible(e)) << champ;
        SetWindowTextA(e, t.c_str());
    }
    static void presse(HWND d, int id) {
        SendMessageA(GetDlgItem(d, id), BM_CLICK, 0, 0);
        tests::pompeMessages();
    }
    static bool ferme(HWND d) {
        return tests::pompeMessagesJusqua([&] { return !ouverte(d); }, 2000);
    }
    std::string texte(std::int16_t figure) const { return tests::texteFigureVX(dll, figure); }
    std::string texte() const { return texte(n); }
    // The figure's texts after each of its first undos (the last thing a
    // test does): undo answers that it was handled even with nothing left
    // to undo, so the steps show in the texts they give back.
    std::vector<std::string> textesAnnulations(std::int16_t figure) {
        std::vector<std::string> textes;
        for (int k = 0; k < 4; ++k) {
            commande(figure, commandeAnnuler);
            textes.push_back(texte(figure));
        }
        return textes;
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> figures;
    std::int16_t n = 0;
};

// The point on a line through its dialog: the caption of the command, the
// same figure text as the sentence, the host told 1025 then 1088.
TEST_F(DialoguesVX, PointSurDroiteCommeLaPhrase) {
    HWND d = ouvre(commandeSurDroite);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(texteDe(d), "Point libre sur une droite");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 2)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 3))) << "two fields only";
    tape(d, 1, "d");
    tape(d, 2, "M");
    presse(d, idOk);
    EXPECT_TRUE(ferme(d)) << "ends after Ok";
    tests::pompeMessages();
    EXPECT_GE(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 1u);
    EXPECT_GE(hote.nombre(WM_KEYUP, commun::avisSecondAvis), 1u);
    const std::string t = texte();
    EXPECT_NE(t.find("\r\nM point libre sur la droite d\r\n"), std::string::npos) << t;
    // One undo step takes it away again.
    EXPECT_EQ(commande(n, commandeAnnuler), 1);
    EXPECT_EQ(texte().find("M point libre"), std::string::npos);
}

// A host's "Dialog:" line with the menu path of a command opens that
// command's dialog, as the menu item does.
TEST_F(DialoguesVX, DirectiveDialogueOuvreLeDialogue) {
    EXPORT_DE(dll, VXExecuteLigneFigEtRedessine)(n, "Dialog: 2-1-1-9");
    HWND d = nullptr;
    tests::pompeMessagesJusqua(
        [&] { return (d = tests::fenetreDeClasse(hote.hwnd(), classeDialogue)) != nullptr && ouverte(d); }, 3000);
    ASSERT_NE(d, nullptr);
    const std::string parLeChemin = texteDe(d);
    presse(d, idAnnuler);
    ASSERT_TRUE(ferme(d));
    HWND parLeMenu = ouvre(1);
    ASSERT_NE(parLeMenu, nullptr);
    EXPECT_FALSE(parLeChemin.empty());
    EXPECT_EQ(parLeChemin, texteDe(parLeMenu));
}

// Ok with a field left empty: "Saisie incomplète", the focus on that field,
// the dialog still open and the figure as it was.
TEST_F(DialoguesVX, SaisieIncomplete) {
    const std::string avant = texte();
    HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    tape(d, 2, "I");
    tests::RepondeurBoites boite(IDOK);
    presse(d, idOk);
    ASSERT_TRUE(boite.aRepondu());
    EXPECT_NE(boite.texteStatique().find("Saisie incompl\xE8te"), std::string::npos) << boite.texteStatique();
    EXPECT_TRUE(ouverte(d));
    EXPECT_EQ(GetFocus(), GetDlgItem(d, 1));
    EXPECT_EQ(texte(), avant);
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
    EXPECT_EQ(texte(), avant);
}

// Command 22's name field proposes the next free "Cm" name.
TEST_F(DialoguesVX, NomDeCommandeProposeLibre) {
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "x r\xE9" "el libre\r\nCm0 = 1\r\nCm1 = 2");
    HWND d = ouvre(commandeRepetition);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(texteDe(GetDlgItem(d, 5)), "Cm2");
}

// Command 91: the object named, Ok lays the same window out again for the
// object's own command, with its arguments as texts; Ok there redefines it.
TEST_F(DialoguesVX, RedefinitionParLeDialogue) {
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "I milieu du segment [AB]");
    HWND d = ouvre(91);
    ASSERT_NE(d, nullptr);
    tape(d, 1, "I");
    presse(d, idOk);
    ASSERT_TRUE(tests::pompeMessagesJusqua([&] { return ouverte(d) && texteDe(d) == "Milieu"; }, 3000))
        << texteDe(d);
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "AB");
    EXPECT_EQ(texteDe(GetDlgItem(d, 2)), "I");
    tape(d, 1, "BA");
    {
        // The object already exists: the figure asks before redefining it.
        tests::RepondeurBoites boite(IDYES);
        presse(d, idOk);
        EXPECT_TRUE(boite.aRepondu());
    }
    EXPECT_TRUE(ferme(d));
    const std::string t = texte();
    EXPECT_NE(t.find("\r\nI milieu du segment [BA]\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("[AB]"), std::string::npos) << "redefined, not duplicated";
}

// "&E" serves the fields that take expressions: the current field drawn in
// the expression window, beside the dialog's right edge and at its top;
// closing the dialog closes it.
TEST_F(DialoguesVX, ExpressionDuChampCourant) {
    HWND d = ouvre(8);
    ASSERT_NE(d, nullptr);
    HWND boutonE = GetDlgItem(d, idExpression);
    EXPECT_FALSE(IsWindowVisible(boutonE)) << "field 1 names a line";
    tape(d, 1, "d");
    tape(d, 2, "1/(2+3)");
    SetFocus(GetDlgItem(d, 2));
    tests::pompeMessages();
    EXPECT_TRUE(IsWindowVisible(boutonE)) << "field 2 takes an expression";
    tests::RepondeurBoites aucune(IDOK);
    presse(d, idExpression);
    EXPECT_FALSE(aucune.aRepondu()) << aucune.texteStatique();
    HWND e = tests::fenetreDeClasse(hote.hwnd(), classeExpression);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(IsWindowVisible(e));
    EXPECT_EQ(texteDe(e), "Dessin d'une expression");
    EXPECT_EQ(tests::ecartAuCoinHautDroit(d, e), std::make_pair(0, 0));
    // The dialog goes, the expression window with it.
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(e) || !IsWindowVisible(e); }, 2000));
    EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), classeExpression), nullptr);
}

// A function of two variables both named x: "&E" on its expression shows
// the error and no formula.
TEST_F(DialoguesVX, ExpressionAvecVariablesMuettesEgales) {
    HWND d = ouvre(216);
    ASSERT_NE(d, nullptr);
    tape(d, 1, "x");
    tape(d, 2, "x");
    tape(d, 3, "x*x+1");
    SetFocus(GetDlgItem(d, 3));
    tests::pompeMessages();
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(d, idExpression)));
    tests::RepondeurBoites boite(IDOK);
    presse(d, idExpression);
    ASSERT_TRUE(boite.aRepondu());
    EXPECT_NE(boite.texteStatique().find("Des variables muettes ont le m\xEAme nom."), std::string::npos)
        << boite.texteStatique();
    tests::pompeMessages();
    EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), classeExpression), nullptr);
    EXPECT_TRUE(ouverte(d));
}

// The help of a prototype's dialog: the alert with the help its author
// wrote (or the phrase saying there is none), "Fermer" and "Aide générale".
TEST_F(DialoguesVX, AideDePrototype) {
    // The midpoint of two points, with a help line or without.
    const auto bloc = [](const std::string& titre, const std::string& aide) {
        return "D\xE9" "but de [" + titre + "]\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
               "M milieu du segment [AB]\r\nDescription de l'interface\r\nM " + titre + " de AB\r\n"
               "Ant\xE9" "c\xE9" "dent 1 (point):\r\nAnt\xE9" "c\xE9" "dent 2 (point):\r\nR\xE9sultat (point):\r\n" +
               aide + "Fin de [" + titre + "]\r\n";
    };
    const std::string aide = "Le milieu de deux points";
    const std::int16_t p =
        tests::figureHoteVX(dll, hote.hwnd(), bloc("milieu", aide + "\r\n") + bloc("centre", "") + figureAB, figures);
    ASSERT_NE(p, 0);
    // The box's buttons are sized in the math writing's cell its caller
    // left: each box opens from the default font.
    tests::BibliothequeChargee plane("flatfig.dll");
    const auto policeParDefaut = EXPORT_DE(plane, SetFontTailleEtType);
    ASSERT_NE(policeParDefaut, nullptr);
    // The box as it shows, read before it is answered: caption, buttons, and
    // its client area's pixels, which the math message is drawn into.
    struct Lue {
        std::string titre;
        std::vector<std::string> boutons;
        std::vector<COLORREF> pixels;
        SIZE taille{};
    };
    const auto lis = [](HWND b, Lue& lue) {
        lue.titre = texteDe(b);
        for (int id = 11; id <= 15; ++id)
            if (HWND bouton = GetDlgItem(b, id)) lue.boutons.push_back(texteDe(bouton));
        RECT r{};
        GetClientRect(b, &r);
        lue.taille = {r.right, r.bottom};
        RedrawWindow(b, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        HDC dc = GetDC(b);
        for (int y = 0; y < r.bottom; y += 2)
            for (int x = 0; x < r.right; x += 2) lue.pixels.push_back(GetPixel(dc, x, y));
        ReleaseDC(b, dc);
    };
    const auto aideDuDialogue = [&](std::uint32_t c, const char* titre, Lue& lue) {
        commande(p, c);
        HWND d = nullptr;
        ASSERT_TRUE(tests::pompeMessagesJusqua(
            [&] { return (d = tests::fenetreDeClasse(hote.hwnd(), classeDialogue)) != nullptr && ouverte(d); }, 3000));
        EXPECT_EQ(texteDe(d), titre);
        ASSERT_TRUE(IsWindowVisible(GetDlgItem(d, idAide)));
        tests::RepondeurBoites fermer(11);
        fermer.avantReponse([&](HWND b) { lis(b, lue); });
        policeParDefaut(0, 0);
        presse(d, idAide);
        EXPECT_TRUE(fermer.aRepondu());
        EXPECT_TRUE(ouverte(d));
        presse(d, idAnnuler);
        EXPECT_TRUE(ferme(d));
    };
    const auto alerteDirecte = [&](const std::string& message, Lue& lue) {
        tests::RepondeurBoites fermer(11);
        fermer.avantReponse([&](HWND b) { lis(b, lue); });
        policeParDefaut(0, 0);
        EXPORT_DE(dll, Alerte)(message.c_str(), "Aide pour prototype", "Fermer,Aide g\xE9n\xE9rale");
        EXPECT_TRUE(fermer.aRepondu());
    };
    Lue avecAide, sansAide, attendueAvec, attendueSans;
    aideDuDialogue(1001, "milieu", avecAide);
    aideDuDialogue(1002, "centre", sansAide);
    alerteDirecte(aide, attendueAvec);
    alerteDirecte("Aide particuli\xE8re non \xE9" "crite.", attendueSans);
    EXPECT_EQ(avecAide.titre, "Aide pour prototype");
    EXPECT_EQ(avecAide.boutons, (std::vector<std::string>{"Fermer", "Aide g\xE9n\xE9rale"}));
    EXPECT_EQ(sansAide.boutons, avecAide.boutons);
    EXPECT_EQ(avecAide.taille.cx, attendueAvec.taille.cx);
    EXPECT_EQ(avecAide.taille.cy, attendueAvec.taille.cy);
    EXPECT_EQ(sansAide.taille.cx, attendueSans.taille.cx);
    EXPECT_TRUE(avecAide.pixels == attendueAvec.pixels) << "the prototype's own help";
    EXPECT_TRUE(sansAide.pixels == attendueSans.pixels) << "phrase 9933";
    EXPECT_FALSE(avecAide.pixels == sansAide.pixels);
}

// Every command fed malformed fields answers an error and leaves the figure
// exactly as it was: its text, and its undo steps.
TEST_F(DialoguesVX, ChampsMalFormesRefuses) {
    struct Cas {
        std::uint32_t commande;
        std::vector<std::string> champs;
        const char* attendu;  // in the message shown
    };
    const std::string tropLong(81, 'A');
    const std::vector<Cas> cas = {
        {commandeSurDroite, {"d", ""}, "Saisie incompl\xE8te"},
        {commandeSurDroite, {"zz", "M"}, ""},
        {commandeSurDroite, {"d", tropLong}, "trop long"},
        {commandeMilieu, {"[AQ]", "I"}, ""},
        {3, {"[AB]", "A"}, ""},
        {2, {tropLong}, "trop long"},
        {44, {"a b", "k"}, ""},
        {44, {"1 2", ""}, "Saisie incompl\xE8te"},
        {45, {"-1 x/0", "k"}, ""},
        {100, {"abc"}, ""},
        {100, {"10"}, ""},
        {132, {"A"}, ""},
        {172, {"A", "-x", "s"}, ""},
        {22, {"zz", "3", "100", "K", "Cm9"}, ""},
        {90, {"Q", "R"}, ""},
    };
    const std::string avant = texte();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        HWND d = ouvre(c.commande);
        ASSERT_NE(d, nullptr);
        for (std::size_t i = 0; i < c.champs.size(); ++i) tape(d, static_cast<int>(i + 1), c.champs[i]);
        tests::RepondeurBoites boite(IDOK, 3);
        presse(d, idOk);
        EXPECT_TRUE(boite.aRepondu()) << "an error is shown";
        std::string textes;
        for (const std::string& t : boite.textes()) textes += t + "|";
        EXPECT_NE(textes.find(c.attendu), std::string::npos) << textes;
        EXPECT_TRUE(ouverte(d)) << "the dialog stays open on the field at fault";
        EXPECT_EQ(texte(), avant);
        presse(d, idAnnuler);
        EXPECT_TRUE(ferme(d));
        EXPECT_EQ(texte(), avant);
    }
    // As many undo steps as a figure of the same text that saw no dialog.
    std::vector<std::int16_t> autres;
    const std::int16_t temoin = tests::figureHoteVX(dll, hote.hwnd(), figureAB, autres);
    ASSERT_NE(temoin, 0);
    figures.push_back(temoin);
    EXPECT_EQ(textesAnnulations(n), textesAnnulations(temoin));
}

}  // namespace
