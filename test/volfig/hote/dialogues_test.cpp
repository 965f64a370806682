// The command dialog of space figures as a person uses it from a host: a
// menu command of the figure opens the window once the message loop runs;
// texts are set into its edits and "Ok" or "Annuler" pressed; message boxes
// are answered and read. What the figure became is read back from its text,
// its undo steps counted through the figure's own undo command, and the
// host's notices from the messages its window received.
#include <gtest/gtest.h>

#include <windows.h>

#include <winspool.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "commun/Messages.h"
#include "test/support/ControlesHote.h"
#include "test/support/Encre.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/ImprimanteEssai.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr const char* classeDialogue = "TFenDialogVX";
constexpr const char* classeExpression = "FXFenetreExpression";
constexpr int idOk = 15, idAnnuler = 14, idAide = 13, idExpression = 11;
constexpr std::uint32_t commandeSurDroite = 5, commandeMilieu = 15, commandeRepetition = 22, commandeAnnuler = 93,
                        commandeImprimer = 301;
constexpr UINT messageImpression = 0x7F1;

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

// The window's outer size is the layout's W + 3 by H + 3, H counting the
// caption: the bottom buttons are spread over W (gap = round((W - 60 x
// count) / (count + 1)), the first at x = gap) and stand 30 pixels above
// H (62 over the template row), a heading's box ends 6 pixels short of W;
// every control lies inside the client area.
// Plain fields (15), a heading and an expression field (21), an expression
// field of a full row (126).
TEST_F(DialoguesVX, TailleExterieureSelonLaDisposition) {
    struct Cas {
        std::uint32_t commande;
        bool modeles, entete;
    };
    for (const Cas& c : {Cas{commandeMilieu, false, false}, Cas{21, true, true}, Cas{126, true, false}}) {
        SCOPED_TRACE(c.commande);
        HWND d = ouvre(c.commande);
        ASSERT_NE(d, nullptr);
        RECT cadre{};
        GetWindowRect(d, &cadre);
        const int largeur = cadre.right - cadre.left, hauteur = cadre.bottom - cadre.top;
        const auto dansClient = [&](int id) {
            RECT r{};
            GetWindowRect(GetDlgItem(d, id), &r);
            MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
            return r;
        };
        std::vector<RECT> boutons;
        for (int id : {idAide, idAnnuler, idOk})
            if (IsWindowVisible(GetDlgItem(d, id))) boutons.push_back(dansClient(id));
        ASSERT_GE(boutons.size(), 2u);
        const int nombre = static_cast<int>(boutons.size());
        const int W = largeur - 3;
        EXPECT_EQ(boutons[0].left, static_cast<int>(std::nearbyint((W - 60.0 * nombre) / (nombre + 1))));
        EXPECT_EQ(hauteur, GetSystemMetrics(SM_CYCAPTION) + boutons.back().top + (c.modeles ? 62 : 30));
        const SIZE client = tests::tailleClient(d);
        if (c.entete) {
            // The heading's box, painted from (3, 3) to (W - 6, 25).
            vcl::ContexteMemoire copie(client.cx, client.cy);
            tests::copieFenetrePeinte(d, copie);
            int droite = client.cx - 1;
            while (droite > 0 && copie.pixel(droite, 14) == copie.pixel(client.cx - 1, 14)) --droite;
            EXPECT_EQ(droite + 1, W - 6) << "the heading box's right edge";
        }
        for (HWND e = GetWindow(d, GW_CHILD); e != nullptr; e = GetWindow(e, GW_HWNDNEXT)) {
            if (!IsWindowVisible(e)) continue;
            RECT r{};
            GetWindowRect(e, &r);
            MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.cx && r.bottom <= client.cy)
                << GetDlgCtrlID(e) << " at " << r.left << "," << r.top << "," << r.right << "," << r.bottom
                << " in " << client.cx << " x " << client.cy;
        }
        presse(d, idAnnuler);
        EXPECT_TRUE(ferme(d));
    }
}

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

// A prototype's block: the midpoint of two points, with a help line or without.
std::string blocMilieu(const std::string& titre, const std::string& aide) {
    return "D\xE9" "but de [" + titre + "]\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
           "M milieu du segment [AB]\r\nDescription de l'interface\r\nM " + titre + " de AB\r\n"
           "Ant\xE9" "c\xE9" "dent 1 (point):\r\nAnt\xE9" "c\xE9" "dent 2 (point):\r\nR\xE9sultat (point):\r\n" +
           aide + "Fin de [" + titre + "]\r\n";
}

// The alert box as it shows, read before it is answered: caption, buttons,
// and its client area's pixels, which the math message is drawn into.
struct AlerteLue {
    std::string titre;
    std::vector<std::string> boutons;
    std::vector<COLORREF> pixels;
    SIZE taille{};
};

void lisAlerte(HWND b, AlerteLue& lue) {
    lue.titre = tests::texteFenetre(b);
    for (int id = 11; id <= 15; ++id)
        if (HWND bouton = GetDlgItem(b, id)) lue.boutons.push_back(tests::texteFenetre(bouton));
    RECT r{};
    GetClientRect(b, &r);
    lue.taille = {r.right, r.bottom};
    RedrawWindow(b, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    HDC dc = GetDC(b);
    for (int y = 0; y < r.bottom; y += 2)
        for (int x = 0; x < r.right; x += 2) lue.pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(b, dc);
}

class AidePrototypeVX : public DialoguesVX {
protected:
    // The box's buttons are sized in the math writing's cell its caller
    // left: each box opens from the default font.
    void policeParDefaut() const { EXPORT_DE(plane, SetFontTailleEtType)(0, 0); }
    // The open dialog's help, read, then closed with "Fermer".
    void aideDuDialogue(HWND d, AlerteLue& lue) {
        ASSERT_TRUE(IsWindowVisible(GetDlgItem(d, idAide)));
        tests::RepondeurBoites fermer(11);
        fermer.avantReponse([&](HWND b) { lisAlerte(b, lue); });
        policeParDefaut();
        presse(d, idAide);
        EXPECT_TRUE(fermer.aRepondu());
        EXPECT_TRUE(ouverte(d));
    }
    // The dialog of prototype command c on figure p, opened once the loop ran.
    HWND ouvrePrototype(std::int16_t p, std::uint32_t c) {
        commande(p, c);
        HWND d = nullptr;
        tests::pompeMessagesJusqua(
            [&] { return (d = tests::fenetreDeClasse(hote.hwnd(), classeDialogue)) != nullptr && ouverte(d); }, 3000);
        return d != nullptr && ouverte(d) ? d : nullptr;
    }
    // The same message in the alert shown directly.
    void alerteDirecte(const std::string& message, AlerteLue& lue) {
        tests::RepondeurBoites fermer(11);
        fermer.avantReponse([&](HWND b) { lisAlerte(b, lue); });
        policeParDefaut();
        EXPORT_DE(dll, Alerte)(message.c_str(), "Aide pour prototype", "Fermer,Aide g\xE9n\xE9rale");
        EXPECT_TRUE(fermer.aRepondu());
    }

    tests::BibliothequeChargee plane{"flatfig.dll"};
};

// The help of a prototype's dialog: the alert with the help its author
// wrote (or the phrase saying there is none), "Fermer" and "Aide générale".
TEST_F(AidePrototypeVX, AideDuPrototypeOuPhrase) {
    const std::string aide = "Le milieu de deux points";
    const std::int16_t p = tests::figureHoteVX(
        dll, hote.hwnd(), blocMilieu("milieu", aide + "\r\n") + blocMilieu("centre", "") + figureAB, figures);
    ASSERT_NE(p, 0);
    const auto aideDe = [&](std::uint32_t c, const char* titre, AlerteLue& lue) {
        HWND d = ouvrePrototype(p, c);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(texteDe(d), titre);
        aideDuDialogue(d, lue);
        presse(d, idAnnuler);
        EXPECT_TRUE(ferme(d));
    };
    AlerteLue avecAide, sansAide, attendueAvec, attendueSans;
    aideDe(1001, "milieu", avecAide);
    aideDe(1002, "centre", sansAide);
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

// A host replaces the figure while its prototype's dialog is open: the
// prototype goes with the old figure, and the dialog's help still shows the
// help it was opened with, read from nothing freed.
TEST_F(AidePrototypeVX, AideApresRemplacementDeLaFigure) {
    const std::string aide = "Le milieu de deux points", autre = "Le centre de deux points";
    const std::int16_t p =
        tests::figureHoteVX(dll, hote.hwnd(), blocMilieu("milieu", aide + "\r\n") + figureAB, figures);
    ASSERT_NE(p, 0);
    HWND d = ouvrePrototype(p, 1001);
    ASSERT_NE(d, nullptr);
    // A text of the same shape, its help line of the same length: what the
    // new prototype takes may be the very memory the old one left.
    for (int k = 0; k < 3; ++k) {
        tests::RepondeurBoites aucune(IDOK, 2);
        EXPORT_DE(dll, VXExecuterTexte)(
            p, ("Figure Volfig\r\n" + blocMilieu("milieu", autre + "\r\n") + figureAB).c_str());
        EXPECT_FALSE(aucune.aRepondu()) << aucune.texteStatique();
    }
    ASSERT_TRUE(ouverte(d));
    AlerteLue lue, attendue;
    aideDuDialogue(d, lue);
    alerteDirecte(aide, attendue);
    EXPECT_EQ(lue.titre, "Aide pour prototype");
    EXPECT_TRUE(lue.pixels == attendue.pixels) << "the help the dialog was opened with";
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
}

// Sequences through their dialogs in a figure with a length unit of its own
// (named with two letters): the trailing unit combo, hidden or shown after
// message 596, follows the sequence's name and is not taken for it.
TEST_F(DialoguesVX, SuitesAvecUniteDeLongueurPropre) {
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "Um unit\xE9 de longueur (vecteur unitaire vec(A,B))");
    ASSERT_NE(texte().find("Um unit\xE9"), std::string::npos) << texte();
    struct Cas {
        std::uint32_t commande;
        std::vector<std::string> champs;
        const char* attendu;  // in the figure text afterwards
    };
    const Cas cas[] = {
        {101, {"0", "2*n", "u"}, "u suite d\xE9" "finie \xE0 partir de 0 par u(n)=2*n"},
        {102, {"0", "1", "v(n-1)+1", "v"}, "v suite d\xE9" "finie \xE0 partir de 0 par v(n)=v(n-1)+1"},
        {103, {"0", "1", "1", "w(n-1)+w(n-2)", "w"}, "w suite d\xE9" "finie \xE0 partir de 0 par w(n)=w(n-1)+w(n-2)"},
        // A length in the formula: 596 shows the unit combo, then Ok takes its choice.
        {101, {"0", "n*norm(vec(A,B))", "s"}, "s suite d\xE9" "finie \xE0 partir de 0 par s(n)=n*norm(vec(A,B))"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        HWND d = ouvre(c.commande);
        ASSERT_NE(d, nullptr);
        for (std::size_t i = 0; i < c.champs.size(); ++i) tape(d, static_cast<int>(i + 1), c.champs[i]);
        std::vector<std::string> boites;
        for (int essai = 0; essai < 2 && ouverte(d); ++essai) {
            tests::RepondeurBoites boite(IDOK, 3);
            presse(d, idOk);
            for (const std::string& t : boite.textes()) boites.push_back(t);
        }
        for (const std::string& t : boites)
            EXPECT_NE(t.find("unit\xE9 de longueur"), std::string::npos) << "only 596 may be shown: " << t;
        EXPECT_TRUE(ferme(d));
        const std::string t = texte();
        EXPECT_NE(t.find(c.attendu), std::string::npos) << t;
    }
}

// How the dialog draws: its template row, prompts and combos as the math
// writing and the plane library's dialog draw and measure them.
class DessinDialogueVX : public DialoguesVX {
protected:
    tests::BibliothequeChargee plane{"flatfig.dll"};
};

// The cells' inks, template by template, where the white cells lie under the
// Ok button: 30 x 22 cells 3 apart from x = 5, 10 below the buttons.
std::vector<std::vector<bool>> encresModeles(HWND d, int nombre) {
    RECT ok{};
    GetWindowRect(GetDlgItem(d, idOk), &ok);
    MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&ok), 2);
    const SIZE taille = tests::tailleClient(d);
    vcl::ContexteMemoire copie(taille.cx, taille.cy);
    tests::copieFenetrePeinte(d, copie);
    std::vector<std::vector<bool>> encres;
    const int haut = ok.bottom + 10;
    for (int k = 0; k < nombre; ++k) {
        std::vector<bool> e;
        const int gauche = 5 + 33 * k;
        for (int y = haut + 1; y < haut + 21; ++y)
            for (int x = gauche + 1; x < gauche + 29; ++x) e.push_back(copie.pixel(x, y) != 0xFFFFFF);
        encres.push_back(std::move(e));
    }
    return encres;
}

// The box of a cell's ink (28 pixels a row); empty when there is none.
RECT boiteEncre(const std::vector<bool>& e) {
    RECT r{28, 20, -1, -1};
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i]) {
            const LONG x = static_cast<LONG>(i % 28), y = static_cast<LONG>(i / 28);
            r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
        }
    return r;
}

// The templates are formulas ("norm(vec(u))" drawn as a norm, not clipped
// text): each cell holds the math writing's drawing of its template at the
// small size, centred, as the plane library draws it into a white cell (to
// a pixel: where a line falls depends on where the cell stands).
TEST_F(DessinDialogueVX, ModelesDessinesCommeFormules) {
    const char* const modeles[] = {"PI",       "rac(a)",       "abs(a)",        "\xB5()",          "vec(u)",
                                   "vec(A,B)", "norm(vec(u))", "vec(u)&vec(v)", "vec(u)\xA7vec(v)"};
    HWND d = ouvre(126);
    ASSERT_NE(d, nullptr);
    tests::pompeMessages();
    const std::vector<std::vector<bool>> cellules = encresModeles(d, 9);
    presse(d, idAnnuler);
    ASSERT_TRUE(ferme(d));
    // A cell's ink as rows of '#' (28 pixels a row), to show a difference.
    const auto dessin = [](const std::vector<bool>& e) {
        std::string t;
        for (std::size_t i = 0; i < e.size(); ++i) t += std::string(i % 28 == 0 ? "\n" : "") + (e[i] ? '#' : '.');
        return t;
    };
    const auto taille = EXPORT_DE(plane, SetFontTailleEtType);
    const auto mesure = EXPORT_DE(plane, EncomBrementTexteG);
    const auto dessine = EXPORT_DE(plane, expformTexteColExpColTxtTypExpTypTxtTaille);
    for (std::size_t k = 0; k < std::size(modeles); ++k) {
        const std::string formule = std::string("\\") + modeles[k] + "\\";
        vcl::ContexteMemoire cellule(30, 22);
        taille(1, 0);
        std::int32_t dessus = 0, dessous = 0, largeur = 0;
        mesure(formule.c_str(), &dessus, &dessous, FLATFIG_PILE(&largeur));
        const double l = EXPORT_DE(plane, larg)(), h = EXPORT_DE(plane, haut)();
        dessine(cellule.dc(), formule.c_str(), RGB(0, 0, 255),
                FLATFIG_PILE((30 - largeur) / 2 / l, (22 - (dessous - dessus)) / 2 / h, RGB(0, 0, 255), 0, 0, 1));
        taille(0, 0);
        std::vector<bool> attendue;
        for (int y = 1; y < 21; ++y)
            for (int x = 1; x < 29; ++x) attendue.push_back(cellule.pixel(x, y) != 0xFFFFFF);
        // Lines of the drawing fall on the pixel grid by where the cell
        // stands: the ink's box, to a pixel.
        const RECT a = boiteEncre(attendue), c = boiteEncre(cellules[k]);
        EXPECT_LT(a.left, a.right) << modeles[k];
        for (const auto& [cote, attendu] : {std::pair{c.left, a.left}, std::pair{c.top, a.top},
                                            std::pair{c.right, a.right}, std::pair{c.bottom, a.bottom}})
            EXPECT_NEAR(cote, attendu, 1) << modeles[k] << dessin(cellules[k]) << "\n" << dessin(attendue);
    }
}

// The blue ink of a zone of a painted context, cropped to its box: rows of
// '#' and '.'.
std::vector<std::string> encreBleue(const vcl::ContexteMemoire& m, RECT zone) {
    RECT r{zone.right, zone.bottom, zone.left - 1, zone.top - 1};
    for (int y = zone.top; y < zone.bottom; ++y)
        for (int x = zone.left; x < zone.right; ++x)
            if (m.pixel(x, y) == RGB(0, 0, 255))
                r = {std::min<LONG>(r.left, x), std::min<LONG>(r.top, y), std::max<LONG>(r.right, x + 1),
                     std::max<LONG>(r.bottom, y + 1)};
    std::vector<std::string> lignes;
    for (int y = r.top; y < r.bottom; ++y) {
        std::string l;
        for (int x = r.left; x < r.right; ++x) l += m.pixel(x, y) == RGB(0, 0, 255) ? '#' : '.';
        lignes.push_back(l);
    }
    return lignes;
}

// A prompt is bold math text: its ink takes the room of the math writing's
// drawing of it at the normal size in bold.
TEST_F(DessinDialogueVX, InvitesEnTexteMathematique) {
    HWND d = ouvre(commandeMilieu);
    ASSERT_NE(d, nullptr);
    tests::pompeMessages();
    // Field 2's prompt ("Nom du milieu:"), blue, left of its edit.
    RECT edit{};
    GetWindowRect(GetDlgItem(d, 2), &edit);
    MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&edit), 2);
    const SIZE taille = tests::tailleClient(d);
    vcl::ContexteMemoire copie(taille.cx, taille.cy);
    tests::copieFenetrePeinte(d, copie);
    const std::vector<std::string> invite = encreBleue(copie, {0, edit.top - 2, edit.left - 1, edit.bottom + 2});
    ASSERT_FALSE(invite.empty()) << "a blue prompt";
    vcl::ContexteMemoire attendue(300, 40);
    EXPORT_DE(plane, SetFontTailleEtType)(0, 2);
    const double l = EXPORT_DE(plane, larg)(), h = EXPORT_DE(plane, haut)();
    EXPORT_DE(plane, expformTexteColExpColTxtTypExpTypTxtTaille)(
        attendue.dc(), "Nom du milieu:", RGB(0, 0, 255), FLATFIG_PILE(8 / l, 8 / h, RGB(0, 0, 255), 2, 2, 0));
    EXPORT_DE(plane, SetFontTailleEtType)(0, 0);
    const auto enLignes = [](const std::vector<std::string>& v) {
        std::string t;
        for (const std::string& l : v) t += "\n" + l;
        return t;
    };
    // Its box, to a pixel: the font the math writing renders into a window
    // may differ from a memory context's by the weight of a stroke.
    const std::vector<std::string> dessin = encreBleue(attendue, {0, 0, 300, 40});
    ASSERT_FALSE(dessin.empty());
    EXPECT_NEAR(invite.size(), dessin.size(), 1) << enLignes(invite) << enLignes(dessin);
    EXPECT_NEAR(invite[0].size(), dessin[0].size(), 1) << enLignes(invite) << enLignes(dessin);
}

// A combo is as wide as its widest item measured in the dialogs' font
// (largeurCombo, in units of 7.5 pixels), plus the thumb: the copy-type and
// reference-unit combos of command 124.
TEST_F(DessinDialogueVX, LargeurDesListesMesuree) {
    HWND d = ouvre(124);
    ASSERT_NE(d, nullptr);
    for (int id : {16, 17}) {
        SCOPED_TRACE(id);
        const HWND liste = GetDlgItem(d, id);
        ASSERT_TRUE(IsWindowVisible(liste));
        std::string items;
        for (const std::string& item : tests::itemsListeDeroulante(liste)) items += (items.empty() ? "" : ";") + item;
        const FXChaine255 articles = tests::chaineHote(items);
        const std::int32_t unites = EXPORT_DE(plane, largeurCombo)(&articles);
        RECT r{};
        GetWindowRect(liste, &r);
        EXPECT_EQ(r.right - r.left,
                  GetSystemMetrics(SM_CYVTHUMB) + static_cast<int>(std::nearbyint((unites + 1) * 7.5)))
            << items;
    }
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


// The runs of rows of a picture's zone (x1..x2, y1..y2 inclusive) that hold
// a pixel of another colour than the background.
std::vector<std::pair<int, int>> rangeesEncrees(const tests::ImageLue& image, int x1, int x2, int y1, int y2,
                                                COLORREF fond) {
    std::vector<std::pair<int, int>> plages;
    for (int y = y1; y <= y2; ++y) {
        if (image.autresQue(fond, x1, y, x2, y) == 0) continue;
        if (!plages.empty() && plages.back().second == y - 1) plages.back().second = y;
        else plages.push_back({y, y});
    }
    return plages;
}

std::string enTexte(const std::vector<std::pair<int, int>>& plages) {
    std::string t;
    for (const auto& [debut, fin] : plages) t += std::to_string(debut) + "-" + std::to_string(fin) + " ";
    return t;
}

// Command 124 on a figure whose copies are vector pictures in colour 100 mm
// wide, Ok: the metafile put on the clipboard is scaled to that width, but
// its displays area keeps screen pixels, its displays as well as its lines.
// Played back at its device size, the displays' text lies on the rows it
// has in the window (a pixel either way for the playback's rounding), and
// the area's two lines on the window's rows.
class CopieVectorielleVX : public DialoguesVX {
protected:
    void SetUp() override {
        // A client area of 700 x 500.
        RECT r{0, 0, 700, 500};
        AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
        SetWindowPos(hote.hwnd(), nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
        tests::pompeMessages();
        DialoguesVX::SetUp();
    }
};

TEST_F(CopieVectorielleVX, AffichagesAuxRangeesDeLEcran) {
    constexpr int bande = 90;
    const std::string lignes =
        "Hauteur de la zone des affichages: 90\r\n"
        "t1 affichage du texte: Bonjour\r\nPosition de l'affichage t1: (10,6)\r\n"
        "t2 affichage du texte: tout le monde\r\nPosition de l'affichage t2: (10,33)\r\n"
        "t3 affichage du texte: Salut\r\nPosition de l'affichage t3: (10,59)\r\n"
        "Pr\xE9" "f\xE9rences pour l'impression ou la copie ajust\xE9" "e :\r\n"
        "  Unit\xE9 de r\xE9" "f\xE9rence : largeur de l'image \xE9gale \xE0 100 mm\r\n"
        "  Type de copie : vectoris\xE9" "e en couleur\r\n";
    {
        tests::RepondeurBoites boites(IDOK, 3);
        EXPORT_DE(dll, VXExecuteLigneFigEtRedessine)(n, lignes.c_str());
        tests::pompeMessages();
        for (const std::string& t : boites.textes()) ADD_FAILURE() << t;
    }
    RECT client{};
    GetClientRect(hote.hwnd(), &client);
    const int W = client.right, H = client.bottom;
    tests::ImageLue ecran(W, H);
    EXPORT_DE(dll, VXRepeintFigure)(n, ecran.dc());
    GdiFlush();
    // Inside the hosted figure's frame, and inside the area's lower line.
    const auto affichagesEcran = rangeesEncrees(ecran, 3, W - 4, 3, bande - 3, RGB(255, 255, 255));
    ASSERT_EQ(affichagesEcran.size(), 3u) << enTexte(affichagesEcran);

    // The copy, 100 mm wide. The clipboard is the display's: a test program
    // running beside this one may put its own picture there between the
    // copy and its reading, and the copy is then made again.
    HENHMETAFILE meta = nullptr;
    ENHMETAHEADER entete{};
    for (int essai = 0; essai < 3; ++essai) {
        if (meta != nullptr) DeleteEnhMetaFile(meta);
        meta = nullptr;
        HWND d = ouvre(124);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(OpenClipboard(hote.hwnd()));
        EmptyClipboard();
        CloseClipboard();
        presse(d, idOk);
        EXPECT_TRUE(ferme(d));
        ASSERT_TRUE(OpenClipboard(hote.hwnd()));
        const HENHMETAFILE copie = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
        meta = copie != nullptr ? CopyEnhMetaFileA(copie, nullptr) : nullptr;
        CloseClipboard();
        if (meta != nullptr && GetEnhMetaFileHeader(meta, sizeof entete, &entete) != 0 &&
            std::abs(entete.rclFrame.right - entete.rclFrame.left - 10000) <= 2)
            break;
    }
    ASSERT_NE(meta, nullptr) << "an enhanced metafile on the clipboard";
    EXPECT_NEAR(entete.rclFrame.right - entete.rclFrame.left, 10000, 2) << "100 mm wide";
    const auto pixels = [](LONG centiemes, LONG pixels, LONG mm) {
        return static_cast<int>(std::lround(centiemes * static_cast<double>(pixels) / (mm * 100.0)));
    };
    const int l = pixels(entete.rclFrame.right - entete.rclFrame.left, entete.szlDevice.cx, entete.szlMillimeters.cx);
    const int h = pixels(entete.rclFrame.bottom - entete.rclFrame.top, entete.szlDevice.cy, entete.szlMillimeters.cy);
    ASSERT_GT(l, bande);
    ASSERT_GT(h, bande + 2);
    tests::ImageLue jouee(l, h);
    const RECT cadre{0, 0, l, h};
    EXPECT_TRUE(PlayEnhMetaFile(jouee.dc(), meta, &cadre));
    DeleteEnhMetaFile(meta);
    GdiFlush();

    const auto affichagesCopie = rangeesEncrees(jouee, 3, l - 4, 3, bande - 3, RGB(255, 255, 255));
    ASSERT_EQ(affichagesCopie.size(), affichagesEcran.size())
        << "window: " << enTexte(affichagesEcran) << " copy: " << enTexte(affichagesCopie);
    for (std::size_t k = 0; k < affichagesEcran.size(); ++k) {
        EXPECT_NEAR(affichagesCopie[k].first, affichagesEcran[k].first, 1) << enTexte(affichagesCopie);
        EXPECT_NEAR(affichagesCopie[k].second, affichagesEcran[k].second, 1) << enTexte(affichagesCopie);
    }
    for (int y : {bande - 1, bande + 1}) {
        EXPECT_EQ(ecran.claires(10, y, 100, y), 0) << "the window's line at row " << y;
        EXPECT_EQ(jouee.claires(10, y, 100, y), 0) << "the copy's line at row " << y;
    }
}

// The reminders chooser serving the command dialog ("&R"), and the closing
// rules around it.
class RappelsDialogueVX : public DialoguesVX {
protected:
    static constexpr int idRappels = 12, idPremiereListe = 16, idChoixOk = 1, idChoixAnnuler = 2, idChoixAide = 3,
                         idListeChoix = 4;
    HWND choix() const {
        HWND c = tests::fenetreDeClasse(hote.hwnd(), "VXChoixRappels");
        return c != nullptr && ouverte(c) ? c : nullptr;
    }
    HWND ouvreChoix(HWND d) {
        presse(d, idRappels);
        return choix();
    }
    // The chooser's lines that show these objects (each line the object's
    // definition, its name first), selected.
    static void choisit(HWND c, std::initializer_list<const char*> noms) {
        const HWND liste = GetDlgItem(c, idListeChoix);
        const std::vector<std::string> lignes = tests::lignesListe(liste);
        for (const char* nom : noms) {
            int trouvee = -1;
            for (std::size_t i = 0; i < lignes.size(); ++i)
                if (lignes[i].rfind("\\" + std::string(nom) + ";", 0) == 0) trouvee = static_cast<int>(i);
            EXPECT_GE(trouvee, 0) << nom << " in " << testing::PrintToString(lignes);
            SendMessageA(liste, LB_SETSEL, TRUE, trouvee);
        }
    }
    static void doubleClic(HWND c) {
        SendMessageA(c, WM_COMMAND, MAKEWPARAM(idListeChoix, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(GetDlgItem(c, idListeChoix)));
        tests::pompeMessages();
    }
    bool fermeChoix(HWND c) {
        return tests::pompeMessagesJusqua([&] { return !ouverte(c); }, 2000);
    }
};

// Names picked for a field by its rules: a field of 8 given a line is
// replaced and the next field becomes current; one given two points takes
// them joined and stays; one of 4 is replaced; a list field (80, objects)
// takes them separated by blanks after a blank.
TEST_F(RappelsDialogueVX, ChoixSelonLeChamp) {
    struct Cas {
        std::uint32_t commande;
        const char* avant;
        std::initializer_list<const char*> noms;
        const char* apres;
        int courant;  // the field current afterwards
    };
    const Cas cas[] = {
        {commandeSurDroite, "zz", {"d"}, "d", 2},
        {1, "", {"A", "B"}, "AB", 1},
        {26, "Q", {"A"}, "A", 2},
        {90, "d", {"A", "B"}, "d A B", 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        HWND d = ouvre(c.commande);
        ASSERT_NE(d, nullptr);
        tape(d, 1, c.avant);
        SendMessageA(GetDlgItem(d, 1), EM_SETSEL, 0x7FFF, 0x7FFF);
        HWND r = ouvreChoix(d);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(r, idChoixAide))) << "no help beside the dialog";
        EXPECT_EQ(tests::gaucheDansParent(r), tests::largeurFenetre(d) + 1) << "right of the dialog";
        choisit(r, c.noms);
        presse(r, idChoixOk);
        EXPECT_TRUE(fermeChoix(r)) << "closed by the dialog's answer";
        EXPECT_EQ(texteDe(GetDlgItem(d, 1)), c.apres);
        EXPECT_TRUE(ouverte(d));
        if (c.courant != 1) {
            EXPECT_EQ(GetFocus(), GetDlgItem(d, c.courant));
        }
        // A cancel inserts nothing.
        const std::string courant = texteDe(GetDlgItem(d, c.courant));
        HWND encore = ouvreChoix(d);
        ASSERT_NE(encore, nullptr);
        presse(encore, idChoixAnnuler);
        EXPECT_TRUE(fermeChoix(encore));
        EXPECT_EQ(texteDe(GetDlgItem(d, c.courant)), courant);
        EXPECT_EQ(texteDe(GetDlgItem(d, 1)), c.apres);
        presse(d, idAnnuler);
        EXPECT_TRUE(ferme(d));
    }
}

// A double click inserts and leaves the chooser open for more picks; a
// current field that asks for other objects relists it; the dialog's end
// closes it.
TEST_F(RappelsDialogueVX, DoubleClicEtChampSuivant) {
    const std::string avant = texte();
    HWND d = ouvre(90);
    ASSERT_NE(d, nullptr);
    tape(d, 1, "");
    HWND r = ouvreChoix(d);
    ASSERT_NE(r, nullptr);
    const std::size_t lignesChamp1 = tests::lignesListe(GetDlgItem(r, idListeChoix)).size();
    choisit(r, {"A"});
    doubleClic(r);
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "A");
    EXPECT_EQ(choix(), r) << "still open after a double click";
    SendMessageA(GetDlgItem(r, idListeChoix), LB_SETSEL, FALSE, -1);
    choisit(r, {"B"});
    doubleClic(r);
    EXPECT_EQ(texteDe(GetDlgItem(d, 1)), "A B");
    // Field 2 takes any object.
    SetFocus(GetDlgItem(d, 2));
    tests::pompeMessages();
    EXPECT_EQ(choix(), r);
    EXPECT_NE(tests::lignesListe(GetDlgItem(r, idListeChoix)).size(), lignesChamp1)
        << "relisted for field 2's objects";
    presse(d, idAnnuler);
    EXPECT_TRUE(ferme(d));
    EXPECT_TRUE(fermeChoix(r)) << "closed with the dialog";
    EXPECT_EQ(texte(), avant);
}

// Redefining a function defined by values through command 91 ends the
// dialog and opens the values window on that function.
TEST_F(RappelsDialogueVX, FonctionParValeursRedefinieDansSaFenetre) {
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "v fonction d\xE9" "finie par valeurs (avec interpolation)\r\n"
                                         "Valeurs pour v: (0,0) (1,2.5) (3,5)");
    ASSERT_NE(texte().find("Valeurs pour v"), std::string::npos) << texte();
    HWND d = ouvre(91);
    ASSERT_NE(d, nullptr);
    tape(d, 1, "v");
    presse(d, idOk);
    EXPECT_TRUE(ferme(d)) << "the dialog ends";
    HWND valeurs = nullptr;
    tests::pompeMessagesJusqua(
        [&] {
            valeurs = tests::fenetreDeClasse(hote.hwnd(), "VXFenetreValFon");
            return valeurs != nullptr && IsWindowVisible(valeurs);
        },
        3000);
    ASSERT_NE(valeurs, nullptr);
    ASSERT_TRUE(IsWindowVisible(valeurs));
    constexpr int idNom = 101, idGrille = 108, idAnnulerValeurs = 106;
    EXPECT_EQ(texteDe(GetDlgItem(valeurs, idNom)), "v") << "on that function";
    const HWND grille = GetDlgItem(valeurs, idGrille);
    EXPECT_EQ(tests::celluleGrille(grille, 1, 1), "2.5") << "its pairs";
    EXPECT_EQ(tests::celluleGrille(grille, 2, 0), "3");
    const HWND dialogue = tests::fenetreDeClasse(hote.hwnd(), classeDialogue);
    EXPECT_TRUE(dialogue == nullptr || !ouverte(dialogue));
    SendMessageA(GetDlgItem(valeurs, idAnnulerValeurs), BM_CLICK, 0, 0);
    tests::pompeMessages();
}

// The frame combo: command 2's dialog has none while the figure has no
// frame of its own; with one (construction 55) it lists the current frame,
// Rxyz, and that frame.
TEST_F(RappelsDialogueVX, ListeDesReperes) {
    HWND d = ouvre(2);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, idPremiereListe)));
    presse(d, idAnnuler);
    ASSERT_TRUE(ferme(d));
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "R rep\xE8re (A,vec(A,B),vec(j),vec(k))");
    ASSERT_NE(texte().find("R rep\xE8re"), std::string::npos) << texte();
    d = ouvre(2);
    ASSERT_NE(d, nullptr);
    const HWND liste = GetDlgItem(d, idPremiereListe);
    ASSERT_TRUE(IsWindowVisible(liste));
    EXPECT_EQ(tests::itemsListeDeroulante(liste), (std::vector<std::string>{"Rxyz", "R"}));
    EXPECT_EQ(SendMessageA(liste, CB_GETCURSEL, 0, 0), 0) << "the current frame chosen";
}


// The print command's dialog on a figure in a host: Ok asks the window the
// figure draws into, the host's, to print (0x7F1, wParam 0, lParam 0), and
// tells the host nothing else. The suite installs a printer for its time.
class ImpressionDialogueVX : public DialoguesVX {};

TEST_F(ImpressionDialogueVX, OkPosteLaDemandeALaFenetreHote) {
    const tests::ImprimanteEssai imprimante;
    ASSERT_TRUE(imprimante.prete());
    // The page's printable size, as a host reads it before printing.
    const tests::BibliothequeChargee plan{"flatfig.dll"};
    EXPORT_DE(plan, FXmetAjourPrinter)();
    HWND d = ouvre(commandeImprimer);
    ASSERT_NE(d, nullptr) << "printing is possible";
    tape(d, 1, "10");
    hote.recus.clear();
    tests::RepondeurBoites boites(IDOK, 2);
    presse(d, idOk);
    EXPECT_FALSE(boites.aRepondu()) << testing::PrintToString(boites.textes());
    EXPECT_TRUE(ferme(d));
    tests::pompeMessages();
    EXPECT_EQ(hote.nombre(messageImpression, 0), 1u);
    for (const tests::MessageRecu& m : hote.recus) {
        if (m.message == messageImpression) {
            EXPECT_EQ(m.lParam, 0);
        }
    }
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 0u) << "no notice";
}

}  // namespace
