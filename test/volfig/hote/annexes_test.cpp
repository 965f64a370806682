// The annex windows of a space figure as a host sees them: the comment
// window sized to the comment (VXAfficheCommentaire); the reminders window's
// groups under their headings, opened on the created objects, every line of
// a full figure listed (VXAfficheRappels); the table of values a table
// command opens, aligned on the decimal separator and copied as
// tab-separated text; the function-by-values window (menu command 128): its
// pairs, the 501st refused, ten steps of undo, Ok making the function.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "test/support/CaptureEcran.h"
#include "test/support/ControlesHote.h"
#include "test/support/Encre.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/HoteDll.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr const char* classeCommentaire = "VXFenCommentaire";
constexpr const char* classeBoite = "FXBoiteDefilante";
constexpr const char* classeRappels = "VXrappels";
constexpr int idListeRappels = 1;
constexpr const char* classeTableau = "VXTableauDeValeurs";
constexpr int idCopier = 1, idVirgule = 2;
constexpr const char* classeValFon = "VXFenetreValFon";
constexpr int idNom = 101, idCouple = 102, idAjouter = 104, idOk = 105, idAnnuler = 106, idGrille = 108, idDefaire = 111,
              idColler = 115;

const std::string predefinis = "$r----- OBJETS PR\xC9" "D\xC9" "FINIS -----";
const std::string crees = "$r----- OBJETS CR\xC9\xC9S -----";
const std::string affichages = "$r----- AFFICHAGES -----";
const std::string commandes = "$r----- COMMANDES -----";

std::vector<std::string> lignesListe(HWND liste) {
    std::vector<std::string> lignes;
    const int n = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        std::string t(static_cast<std::size_t>(SendMessageA(liste, LB_GETTEXTLEN, i, 0)) + 1, '\0');
        t.resize(static_cast<std::size_t>(SendMessageA(liste, LB_GETTEXT, i, reinterpret_cast<LPARAM>(t.data()))));
        lignes.push_back(t);
    }
    return lignes;
}

SIZE client(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return {r.right, r.bottom};
}

class AnnexesVX : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dll.chargee()); }
    void TearDown() override {
        for (std::int16_t n : figures) EXPORT_DE(dll, VXDetruitFigure)(n);
        tests::pompeMessages();
    }
    std::int16_t figure(const std::string& texte) {
        const std::int16_t n = tests::figureHoteVX(dll, hote.hwnd(), texte, figures);
        tests::pompeMessages();
        return n;
    }
    HWND attendFenetre(const char* classe) {
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classe)) != nullptr; }, 3000);
        return h;
    }
    // The function-by-values window of figure n (menu command 128); null when it did not open.
    HWND ouvreValFon(std::int16_t n) {
        FXMessageFigure m{WM_COMMAND, 128, 0, 0, 0};
        EXPECT_EQ(EXPORT_DE(dll, traiteMessageVXParNumero)(n, &m), 1);
        return attendFenetre(classeValFon);
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> figures;
};

// The measures of a math text by the plane library's writing, in the font
// the comment window draws in: above the base line (0 or less), below, width.
struct Mesure {
    int dessus = 0, dessous = 0, largeur = 0;
};
Mesure mesure(const tests::BibliothequeChargee& dll, const std::string& texte) {
    Mesure m;
    const HGLOBAL bloc = EXPORT_DE(dll, ParamEncombr)(texte.c_str());
    if (bloc == nullptr) return m;
    const std::string t(static_cast<const char*>(GlobalLock(bloc)));
    GlobalUnlock(bloc);
    GlobalFree(bloc);
    char* fin = nullptr;
    m.dessus = static_cast<int>(std::strtol(t.c_str(), &fin, 10));
    m.dessous = static_cast<int>(std::strtol(fin + 1, &fin, 10));
    m.largeur = static_cast<int>(std::strtol(fin + 1, &fin, 10));
    return m;
}

// Destroying a figure closes its annex window before the call returns, for
// every window of the dialogs layer; the shared record then knows none.
TEST_F(AnnexesVX, AnnexeFermeeAvecSaFigure) {
    struct Cas {
        const char* classe;
        void (*ouvre)(const tests::BibliothequeChargee&, std::int16_t);
    };
    const Cas cas[] = {
        {"VXEditeurFigure", [](const tests::BibliothequeChargee& d, std::int16_t n) { EXPORT_DE(d, VXAfficheEditeurFigure)(n); }},
        {classeRappels, [](const tests::BibliothequeChargee& d, std::int16_t n) { EXPORT_DE(d, VXAfficheRappels)(n); }},
        {classeCommentaire, [](const tests::BibliothequeChargee& d, std::int16_t n) { EXPORT_DE(d, VXAfficheCommentaire)(n); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.classe);
        const std::int16_t n = figure("O point libre dans l'espace\r\nCommentaire\r\nUn point");
        ASSERT_GT(n, 0);
        c.ouvre(dll, n);
        const HWND fenetre = attendFenetre(c.classe);
        ASSERT_NE(fenetre, nullptr);
        {
            const tests::RepondeurBoites r(IDNO, 2);
            EXPORT_DE(dll, VXDetruitFigure)(n);
        }
        figures.pop_back();
        EXPECT_FALSE(IsWindow(fenetre)) << "closed within the call";
        ASSERT_NE(tests::partageVX(), nullptr);
        EXPECT_EQ(tests::partageVX()->genreAnnexe, 0);
        tests::pompeMessages();
    }
}

// A host window that is itself top-level has no top-level ancestor: the
// figure's annex windows stay top-level, whether the host painted the figure
// (VXRepeintFigure) before they opened or not.
TEST_F(AnnexesVX, AnnexesDUnHoteDeHautNiveau) {
    ASSERT_EQ(GetAncestor(hote.hwnd(), GA_PARENT), GetDesktopWindow());
    for (const bool peinte : {false, true}) {
        SCOPED_TRACE(peinte ? "painted first" : "not painted");
        const std::int16_t n = figure("O point libre dans l'espace\r\n");
        ASSERT_GT(n, 0);
        if (peinte) {
            const tests::ImageLue image(50, 50);
            EXPORT_DE(dll, VXRepeintFigure)(n, image.dc());
        }
        EXPORT_DE(dll, VXAfficheRappels)(n);
        const HWND rappels = attendFenetre(classeRappels);
        ASSERT_NE(rappels, nullptr);
        EXPECT_EQ(GetAncestor(rappels, GA_PARENT), GetDesktopWindow());
        EXPORT_DE(dll, VXDetruitFigure)(n);
        figures.pop_back();
        tests::pompeMessages();
    }
}

// A short comment: a client area 318 wide, 36 higher than the comment (the
// client width decides, not a window width of 450); opened again it stays one
// window. A very wide one: 788 wide with a horizontal scroll bar.
TEST_F(AnnexesVX, CommentaireTailleSelonLeTexte) {
    const std::string court = "Un point \\rac(2)\\";
    const std::int16_t n = figure("O point libre dans l'espace\r\nCommentaire\r\n" + court);
    ASSERT_GT(n, 0);
    EXPORT_DE(dll, VXAfficheCommentaire)(static_cast<std::uint32_t>(n));
    const HWND fenetre = attendFenetre(classeCommentaire);
    ASSERT_NE(fenetre, nullptr);
    const Mesure m = mesure(dll, court);
    EXPECT_EQ(client(fenetre).cx, 318);
    EXPECT_EQ(client(fenetre).cy, m.dessous - m.dessus + 36);
    EXPECT_GT(client(fenetre).cy, 36);
    EXPORT_DE(dll, VXAfficheCommentaire)(static_cast<std::uint32_t>(n));
    tests::pompeMessages();
    EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), classeCommentaire), fenetre) << "one window, shown again";

    const std::int16_t large = figure("O point libre dans l'espace\r\nCommentaire\r\n" + std::string(300, 'm'));
    ASSERT_GT(large, 0);
    EXPORT_DE(dll, VXAfficheCommentaire)(static_cast<std::uint32_t>(large));
    HWND autre = nullptr;
    tests::pompeMessagesJusqua([&] {
        autre = tests::fenetreDeClasse(hote.hwnd(), classeCommentaire);
        return autre != nullptr && autre != fenetre;
    }, 3000);
    ASSERT_NE(autre, nullptr);
    EXPECT_FALSE(IsWindow(fenetre)) << "the other figure's window closed first";
    EXPECT_EQ(client(autre).cx, 788);
    const HWND boite = FindWindowExA(autre, nullptr, classeBoite, nullptr);
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(GetWindowLongA(boite, GWL_STYLE) & WS_HSCROLL);
}

// The four headings in their order, each over its objects. A figure of only
// its predefined objects lists one group, from the top.
TEST_F(AnnexesVX, RappelsGroupesEtLigneDuHaut) {
    const std::int16_t n = figure("x r\xE9" "el libre de [0,5]\r\naf affichage du scalaire x (3 d\xE9" "cimales)\r\n"
                                  "al (touche A) affectation al\xE9" "atoire de x\r\n");
    ASSERT_GT(n, 0);
    EXPORT_DE(dll, VXAfficheRappels)(static_cast<std::uint32_t>(n));
    const HWND fenetre = attendFenetre(classeRappels);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_NE(tests::texteFenetre(fenetre).find("Objets de la figure"), std::string::npos);
    const HWND liste = GetDlgItem(fenetre, idListeRappels);
    ASSERT_NE(liste, nullptr);
    const std::vector<std::string> lignes = lignesListe(liste);
    ASSERT_GE(lignes.size(), 7u);
    EXPECT_EQ(lignes[0], predefinis);
    const std::size_t n4 = lignes.size();
    EXPECT_EQ(lignes[n4 - 6], crees);
    EXPECT_EQ(lignes[n4 - 4], affichages);
    EXPECT_EQ(lignes[n4 - 2], commandes);
    EXPECT_NE(lignes[n4 - 5].find('x'), std::string::npos) << lignes[n4 - 5];
    EXPECT_NE(lignes[n4 - 3].find("af"), std::string::npos) << lignes[n4 - 3];
    EXPECT_NE(lignes[n4 - 1].find("al"), std::string::npos) << lignes[n4 - 1];
    // The math writing draws the lines on white: the headings in red, the
    // objects in blue.
    const SIZE taille = tests::tailleClient(liste);
    vcl::ContexteMemoire copie(taille.cx, taille.cy);
    tests::copieFenetrePeinte(liste, copie);
    int bleus = 0, rouges = 0;
    for (int y = 0; y < taille.cy; ++y)
        for (int x = 0; x < taille.cx; ++x) {
            bleus += copie.pixel(x, y) == RGB(0, 0, 255) ? 1 : 0;
            rouges += copie.pixel(x, y) == RGB(255, 0, 0) ? 1 : 0;
        }
    EXPECT_GT(bleus, 0);
    EXPECT_GT(rouges, 0);

    const std::int16_t vide = figure("");
    ASSERT_GT(vide, 0);
    EXPORT_DE(dll, VXAfficheRappels)(static_cast<std::uint32_t>(vide));
    HWND autre = nullptr;
    tests::pompeMessagesJusqua([&] {
        autre = tests::fenetreDeClasse(hote.hwnd(), classeRappels);
        return autre != nullptr && autre != fenetre;
    }, 3000);
    ASSERT_NE(autre, nullptr);
    const HWND listeVide = GetDlgItem(autre, idListeRappels);
    const std::vector<std::string> seules = lignesListe(listeVide);
    ASSERT_FALSE(seules.empty());
    EXPECT_EQ(seules[0], predefinis);
    for (std::size_t i = 1; i < seules.size(); ++i) EXPECT_NE(seules[i].rfind("$r-----", 0), 0u) << seules[i];
    EXPECT_EQ(SendMessageA(listeVide, LB_GETTOPINDEX, 0, 0), 0);
}

// A full figure (the 250 objects a figure text may hold, in the four groups)
// lists 254 lines: every object under its heading, the last command last; the window, cut to the
// screen, opens with the created objects' heading as its top line.
TEST_F(AnnexesVX, RappelsDUneFigurePleine) {
    std::string texte = "r1 r\xE9" "el libre de [0,5]\r\n";
    for (int i = 2; i <= 235; ++i) texte += "r" + std::to_string(i) + " = " + std::to_string(i) + "\r\n";
    texte += "af affichage du scalaire r1 (3 d\xE9" "cimales)\r\nal (touche A) affectation al\xE9" "atoire de r1\r\n";
    const std::int16_t n = figure(texte);
    ASSERT_GT(n, 0);
    EXPORT_DE(dll, VXAfficheRappels)(static_cast<std::uint32_t>(n));
    const HWND fenetre = attendFenetre(classeRappels);
    ASSERT_NE(fenetre, nullptr);
    const std::vector<std::string> lignes = lignesListe(GetDlgItem(fenetre, idListeRappels));
    ASSERT_EQ(lignes.size(), 254u);
    EXPECT_EQ(lignes[0], predefinis);
    EXPECT_EQ(lignes[14], crees);
    EXPECT_EQ(SendMessageA(GetDlgItem(fenetre, idListeRappels), LB_GETTOPINDEX, 0, 0), 14)
        << "the created objects on top";
    EXPECT_EQ(lignes[250], affichages);
    EXPECT_EQ(lignes[252], commandes);
    EXPECT_NE(lignes[253].find("al"), std::string::npos) << lignes[253];
}

// x from 1.5 by -3.75 on two rows, with y = 2x, two decimals each: the cells
// line up on their decimal comma (" 1,5" and "-2,25"), the headers centred,
// and the copy is every row, cells joined by a TAB; the comma turned off
// gives points. The variable keeps its value.
TEST_F(AnnexesVX, TableauDeValeursAligneEtCopie) {
    const std::int16_t n = figure("x r\xE9" "el libre de [-10,10]\r\n   Objet libre x, param\xE8tre: 4\r\n"
                                  "y = 2*x\r\n"
                                  "tab (touche T) tableau de (x,2) (y,2) \xE0 partir de 1.5 (pas -3.75) (2 lignes)\r\n");
    ASSERT_GT(n, 0);
    EXPORT_DE(dll, VXExecuteCommande)(n, "tab");
    const HWND fenetre = attendFenetre(classeTableau);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_NE(tests::texteFenetre(fenetre).find("Tableau de valeurs"), std::string::npos);
    SendMessageA(fenetre, WM_COMMAND, idCopier, 0);
    EXPECT_EQ(tests::textePressePapiers(), "  x\t  y\r\n 1,5\t 3\r\n-2,25\t-4,5\r\n");
    SendMessageA(fenetre, WM_COMMAND, idVirgule, 0);
    SendMessageA(fenetre, WM_COMMAND, idCopier, 0);
    EXPECT_EQ(tests::textePressePapiers(), "  x\t  y\r\n 1.5\t 3\r\n-2.25\t-4.5\r\n");
    EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(n, "x"), 4.0);
    EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(n, "y"), 8.0);

    // Run again while it is open, the table is only shown again.
    EXPORT_DE(dll, VXExecuteCommande)(n, "tab");
    tests::pompeMessages();
    EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), classeTableau), fenetre);
}

// A table of one-digit values in two columns of 30 pixels is narrower than
// what a window shows above it. The client area is still 300 high (500 with
// large characters, the window then kept inside the host's top-level client area)
// whatever rows the menu bar takes, and at least as wide as the table; the
// caption shows in full, and so does each column's heading (" x", " y"),
// which the grid's header would otherwise cut to "..".
TEST_F(AnnexesVX, TableauDeValeursEtroitLisible) {
    const std::string texte = "x r\xE9" "el libre de [-10,10]\r\n   Objet libre x, param\xE8tre: 4\r\n"
                              "y = x+1\r\n"
                              "tab (touche T) tableau de (x,0) (y,0) \xE0 partir de 1 (pas 1) (3 lignes)\r\n";
    // The figure in a panel of the host's window, whose client area bounds the table.
    const HWND panneau = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, hote.hwnd(), nullptr,
                                         GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(panneau, nullptr);
    for (const bool grands : {false, true}) {
        SCOPED_TRACE(grands);
        const std::int16_t n = tests::figureHoteVX(
            dll, panneau, texte + (grands ? "D\xE9marrer avec l'affichage en gros caract\xE8res\r\n" : ""), figures);
        ASSERT_GT(n, 0);
        // Painted by the host: the figure then knows the host's top-level window.
        const tests::ImageLue image(50, 50);
        EXPORT_DE(dll, VXRepeintFigure)(n, image.dc());
        tests::pompeMessages();
        EXPORT_DE(dll, VXExecuteCommande)(n, "tab");
        const HWND fenetre = attendFenetre(classeTableau);
        ASSERT_NE(fenetre, nullptr);
        tests::pompeMessages();
        const SIZE taille = client(fenetre);
        // Two columns of 2 characters: (10 x 2 + 10 + 2) x 2 + 16, or (40 x 2 + 10 + 2) x 2 + 16.
        EXPECT_GE(taille.cx, grands ? 200 : 80);
        if (grands) {
            RECT cadre{}, hoteClient{};
            GetWindowRect(fenetre, &cadre);
            GetClientRect(hote.hwnd(), &hoteClient);
            EXPECT_EQ(cadre.bottom - cadre.top, hoteClient.bottom - 1) << "inside the host";
        } else {
            EXPECT_EQ(taille.cy, 300);
        }
        tests::verifieTableauLisible(fenetre, {" x", " y"});
        EXPORT_DE(dll, VXDetruitFigure)(n);
        figures.pop_back();
        tests::pompeMessages();
    }
}

// The annex windows carry the figure's title (the host's "Nom=" and " : "),
// before and after a host replaced the figure's text: the editor, the
// reminders, comment, comment editor and table-of-values windows, and the
// print command's message when nothing is drawn.
TEST_F(AnnexesVX, TitreDeLaFigureDansLesLegendes) {
    const std::string texte = "x r\xE9" "el libre de [-10,10]\r\n   Objet libre x, param\xE8tre: 4\r\n"
                              "y = 2*x\r\n"
                              "tab (touche T) tableau de (x,2) (y,2) \xE0 partir de 1.5 (pas -3.75) (2 lignes)\r\n"
                              "Commentaire\r\nUn commentaire\r\n";
    std::int16_t n = 0;
    {
        tests::RepondeurBoites aucune(IDOK, 3);
        n = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, ("Figure Volfig\r\n" + texte).c_str(),
                                                     "Nom=cube");
        tests::pompeMessages();
        EXPECT_FALSE(aucune.aRepondu()) << aucune.texteStatique();
    }
    ASSERT_GT(n, 0);
    figures.push_back(n);
    // Each window read, then closed as its close box does.
    const auto legende = [&](const std::function<void()>& ouvre, const char* classe) {
        ouvre();
        HWND h = nullptr;
        tests::pompeMessagesJusqua(
            [&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classe)) != nullptr && IsWindowVisible(h); }, 3000);
        if (h == nullptr) return std::string();
        const std::string t = tests::texteFenetre(h);
        const tests::RepondeurBoites non(IDNO, 2);
        SendMessageA(h, WM_CLOSE, 0, 0);
        tests::pompeMessagesJusqua([&] { return !IsWindow(h) || !IsWindowVisible(h); }, 3000);
        return t;
    };
    for (int tour = 0; tour < 2; ++tour) {
        SCOPED_TRACE(tour);
        const auto u = static_cast<std::uint32_t>(n);
        EXPECT_EQ(legende([&] { EXPORT_DE(dll, VXAfficheEditeurFigure)(u); }, "VXEditeurFigure"),
                  "cube : Edition du texte");
        EXPECT_EQ(legende([&] { EXPORT_DE(dll, VXAfficheRappels)(u); }, classeRappels), "cube : Objets de la figure");
        EXPECT_EQ(legende([&] { EXPORT_DE(dll, VXAfficheCommentaire)(u); }, classeCommentaire), "cube : Commentaire");
        EXPECT_EQ(legende([&] { tests::commandeMenuVX(dll, n, 120); }, "VXEditeurCommentaire"),
                  "cube : Edition du commentaire");
        EXPECT_EQ(legende([&] { EXPORT_DE(dll, VXExecuteCommande)(n, "tab"); }, classeTableau),
                  "cube : Tableau de valeurs");
        // The host's new text keeps the figure's title.
        {
            tests::RepondeurBoites r(IDOK, 2);
            EXPORT_DE(dll, VXExecuterTexte)(n, ("Figure Volfig\r\n" + texte).c_str());
            EXPECT_FALSE(r.aRepondu()) << r.texteStatique();
        }
    }
    // Nothing drawn: the print command's message names the figure.
    std::int16_t rien = 0;
    {
        tests::RepondeurBoites aucune(IDOK, 3);
        rien = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero)(hote.hwnd(), nullptr, "Figure Volfig\r\nc = 2\r\n", "Nom=vide");
        tests::pompeMessages();
        EXPECT_FALSE(aucune.aRepondu()) << aucune.texteStatique();
    }
    ASSERT_GT(rien, 0);
    figures.push_back(rien);
    tests::RepondeurBoites boite(IDOK);
    tests::commandeMenuVX(dll, rien, 301);
    tests::pompeMessagesJusqua([&] { return boite.aRepondu(); }, 3000);
    EXPECT_TRUE(boite.aRepondu());
    EXPECT_NE(boite.texteStatique().find("vide : "), std::string::npos) << boite.texteStatique();
}

// Opened by menu command 128: pasted pairs come sorted; with 500 pairs a
// typed 501st is refused with 519 and nothing changes; eleven typed pairs
// give ten steps of undo, the eleventh undo doing nothing; Ok with a new name
// makes the function and closes the window.
TEST_F(AnnexesVX, FonctionParValeursCouplesAnnulationsEtOk) {
    const std::int16_t n = figure("O point libre dans l'espace\r\n");
    ASSERT_GT(n, 0);
    const HWND fenetre = ouvreValFon(n);
    ASSERT_NE(fenetre, nullptr);
    const HWND grille = GetDlgItem(fenetre, idGrille);
    const auto nombreLignes = [&] { return static_cast<int>(SendMessageA(grille, LVM_GETITEMCOUNT, 0, 0)); };
    const auto tape = [&](const std::string& couple) {
        SetWindowTextA(GetDlgItem(fenetre, idCouple), couple.c_str());
        SendMessageA(GetDlgItem(fenetre, idAjouter), BM_CLICK, 0, 0);
    };
    const auto defaire = [&] { SendMessageA(fenetre, WM_COMMAND, idDefaire, 0); };

    ASSERT_TRUE(tests::ecritPressePapiers("3\t30\r\n1\t10\r\n2,5\t20\r\n"));
    SendMessageA(fenetre, WM_COMMAND, idColler, 0);
    EXPECT_EQ(tests::celluleGrille(grille, 0, 0), "1");
    EXPECT_EQ(tests::celluleGrille(grille, 1, 0), "2.5");
    EXPECT_EQ(tests::celluleGrille(grille, 2, 1), "30");
    defaire();

    std::string cinqCents;
    for (int i = 1; i <= 500; ++i) cinqCents += std::to_string(i) + "\t" + std::to_string(2 * i) + "\r\n";
    ASSERT_TRUE(tests::ecritPressePapiers(cinqCents));
    SendMessageA(fenetre, WM_COMMAND, idColler, 0);
    ASSERT_EQ(nombreLignes(), 500);
    {
        tests::RepondeurBoites r(IDOK, 2);
        tape("1000 1");
        if (!r.aRepondu()) tape("1000 1");
        ASSERT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("Structure satur\xE9" "e"), std::string::npos) << r.texteStatique();
    }
    EXPECT_EQ(nombreLignes(), 500);
    EXPECT_EQ(tests::celluleGrille(grille, 499, 0), "500");
    defaire();
    EXPECT_EQ(tests::celluleGrille(grille, 0, 0), "") << "the paste undone";

    for (int i = 1; i <= 11; ++i) tape(std::to_string(i) + " " + std::to_string(i * i));
    EXPECT_EQ(tests::celluleGrille(grille, 10, 1), "121");
    for (int i = 1; i <= 10; ++i) defaire();
    EXPECT_EQ(tests::celluleGrille(grille, 0, 0), "1") << "the first pair is older than ten steps";
    EXPECT_EQ(tests::celluleGrille(grille, 1, 0), "");
    EXPECT_NE(GetMenuState(GetMenu(fenetre), idDefaire, MF_BYCOMMAND) & MF_GRAYED, 0u);
    defaire();
    EXPECT_EQ(tests::celluleGrille(grille, 0, 0), "1");

    SetWindowTextA(GetDlgItem(fenetre, idNom), "g");
    SendMessageA(fenetre, WM_COMMAND, idOk, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre) || !IsWindowVisible(fenetre); }, 3000));
    EXPECT_NE(tests::texteFigureVX(dll, n).find("g fonction d\xE9" "finie par valeurs"), std::string::npos)
        << tests::texteFigureVX(dll, n);
    EXPECT_NE(tests::texteFigureVX(dll, n).find("Valeurs pour g: (1,1)"), std::string::npos);

    // Ok under the name of that function replaces its table once the user
    // agreed to redefine it.
    FXMessageFigure m{WM_COMMAND, 128, 0, 0, 0};
    EXPECT_EQ(EXPORT_DE(dll, traiteMessageVXParNumero)(n, &m), 1);
    HWND encore = nullptr;
    tests::pompeMessagesJusqua([&] {
        encore = tests::fenetreDeClasse(hote.hwnd(), classeValFon);
        return encore != nullptr && IsWindowVisible(encore);
    }, 3000);
    ASSERT_NE(encore, nullptr);
    SetWindowTextA(GetDlgItem(encore, idCouple), "5 7");
    SendMessageA(GetDlgItem(encore, idAjouter), BM_CLICK, 0, 0);
    SetWindowTextA(GetDlgItem(encore, idNom), "g");
    {
        tests::RepondeurBoites r(IDYES);
        SendMessageA(encore, WM_COMMAND, idOk, 0);
        EXPECT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("red\xE9" "finir"), std::string::npos) << r.texteStatique();
    }
    const std::string texte = tests::texteFigureVX(dll, n);
    EXPECT_NE(texte.find("Valeurs pour g: (5,7)"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("fonction d\xE9" "finie"), texte.rfind("fonction d\xE9" "finie")) << "one function g";
}

// The function-by-values window has its client area of 296 x 360 and a
// maximise box in its caption.
TEST_F(AnnexesVX, FonctionParValeursMaximisable) {
    const std::int16_t n = figure("O point libre dans l'espace\r\n");
    ASSERT_GT(n, 0);
    const HWND fenetre = ouvreValFon(n);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(client(fenetre).cx, 296);
    EXPECT_EQ(client(fenetre).cy, 360);
    RECT cadre{}, c{};
    GetWindowRect(fenetre, &cadre);
    GetClientRect(fenetre, &c);
    MapWindowPoints(fenetre, nullptr, reinterpret_cast<POINT*>(&c), 2);
    // Along the middle of the caption, what the window answers the mouse.
    const int y = cadre.top + (c.left - cadre.left) + GetSystemMetrics(SM_CYCAPTION) / 2;
    POINT boutonMax{-1, -1};
    for (int x = cadre.left; x < cadre.right && boutonMax.x < 0; ++x)
        if (SendMessageA(fenetre, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTMAXBUTTON) boutonMax = {x, y};
    EXPECT_GE(boutonMax.x, 0) << "a maximise box in the caption";
    SendMessageA(fenetre, WM_COMMAND, idAnnuler, 0);
    tests::pompeMessages();
}

// The expression window the entry of pairs called up goes with the
// function-by-values window.
TEST_F(AnnexesVX, FonctionParValeursFermeLaFenetreExpression) {
    const std::int16_t n = figure("O point libre dans l'espace\r\n");
    ASSERT_GT(n, 0);
    const HWND fenetre = ouvreValFon(n);
    ASSERT_NE(fenetre, nullptr);
    tests::BibliothequeChargee plane("flatfig.dll");
    const FXChaine255 formule = tests::chaineHote("\\x^2\\");
    EXPORT_DE(plane, montreExpression)(fenetre, &formule, 10, FLATFIG_PILE(10));
    const HWND expression = tests::fenetreDeClasse(hote.hwnd(), "FXFenetreExpression");
    ASSERT_NE(expression, nullptr);
    ASSERT_TRUE(IsWindowVisible(expression));
    SendMessageA(fenetre, WM_COMMAND, idAnnuler, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre) || !IsWindowVisible(fenetre); }, 3000));
    EXPECT_FALSE(IsWindow(expression));
}

}  // namespace
