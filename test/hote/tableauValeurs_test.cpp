// The table of values as a host sees it: the key of a table command opens
// the window once the loop runs; its grid shows the variable's values with
// the decimal comma, Page Down on the last row goes on from there, the menu
// turns the comma off and copies the table as tab-separated text; the
// figure's text is the same after each filling. The host's export closes it,
// and the library unloads with the window open.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "commun/Messages.h"
#include "test/support/CaptureEcran.h"
#include "test/support/ControlesHote.h"
#include "test/support/Encre.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

namespace {

const char* const figureTableau =
    "Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 7\r\ny = 2*x - 1\r\n"
    "t (touche T) tableau de (x, 1) (y, 2) \xE0 partir de 0 (pas 0.5) (4 lignes)\r\n";
constexpr const char* classeTableau = "FXTableauDeValeurs";
constexpr int idCopier = 1, idVirgule = 2, idGrille = 3;

std::string cellule(HWND grille, int ligne, int colonne) { return tests::celluleGrille(grille, ligne, colonne); }

// The cell's number, a decimal comma read as a point.
double nombre(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    return std::strtod(t.c_str(), nullptr);
}

// The figure's table command run by its key, as a person's key press.
std::uint8_t toucheT(decltype(&::traiteMessageFXParNumero) traite, std::int16_t n) {
    commun::TMessageFigure m;
    m.message = WM_CHAR;
    m.wParam = 'T';
    return traite(n, commun::versHote(&m));
}

class TableauValeursHote : public tests::FigureHote {
protected:
    TableauValeursHote() : FigureHote(figureTableau) {}
    void SetUp() override {
        FigureHote::SetUp();
        if (HasFatalFailure()) return;
        ferme = EXPORT_DE(dll, DemandeFermetureFenetreDuTableauDeValeurs);
        ASSERT_TRUE(ferme);
    }
    HWND ouvre() {
        EXPECT_EQ(toucheT(traiteMessage, n), 1);
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classeTableau)) != nullptr; },
                                   3000);
        return h;
    }
    std::vector<double> colonne(HWND grille, int c) {
        std::vector<double> v;
        const int lignes = static_cast<int>(SendMessageA(grille, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < lignes; ++i) v.push_back(nombre(cellule(grille, i, c)));
        return v;
    }

    decltype(EXPORT_DE(dll, DemandeFermetureFenetreDuTableauDeValeurs)) ferme = nullptr;
};

TEST_F(TableauValeursHote, ValeursPagesEtCopie) {
    ferme();  // no table yet: nothing
    const std::string avant = texte();
    const HWND tableau = ouvre();
    ASSERT_NE(tableau, nullptr);
    const HWND grille = GetDlgItem(tableau, idGrille);
    ASSERT_NE(grille, nullptr);
    EXPECT_EQ(colonne(grille, 0), (std::vector<double>{0, 0.5, 1, 1.5}));
    EXPECT_EQ(colonne(grille, 1), (std::vector<double>{-1, 0, 1, 2}));
    EXPECT_NE(cellule(grille, 1, 0).find("0,5"), std::string::npos) << cellule(grille, 1, 0);
    EXPECT_EQ(texte(), avant);

    // Page Down on the last row goes on from 2.
    LVITEMA focus{};
    focus.stateMask = focus.state = LVIS_FOCUSED | LVIS_SELECTED;
    SendMessageA(grille, LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&focus));
    SendMessageA(grille, WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(colonne(grille, 0), (std::vector<double>{2, 2.5, 3, 3.5}));
    EXPECT_EQ(texte(), avant);
    // Page Down on another row only moves in the grid.
    SendMessageA(grille, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&focus));
    SendMessageA(grille, WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(nombre(cellule(grille, 0, 0)), 2);

    SendMessageA(tableau, WM_COMMAND, idVirgule, 0);
    EXPECT_NE(cellule(grille, 1, 0).find("2.5"), std::string::npos) << cellule(grille, 1, 0);
    SendMessageA(tableau, WM_COMMAND, idCopier, 0);
    const std::string copie = tests::textePressePapiers();
    // The headers first, then each row as shown; CR LF after every row.
    ASSERT_GE(copie.size(), 2u);
    EXPECT_EQ(copie.substr(copie.size() - 2), "\r\n");
    std::vector<std::string> lignes;
    for (std::size_t debut = 0, fin; (fin = copie.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(copie.substr(debut, fin - debut));
    ASSERT_EQ(lignes.size(), 5u) << copie;
    EXPECT_NE(lignes[0].find("x\t"), std::string::npos) << lignes[0];
    EXPECT_NE(lignes[0].find('y'), std::string::npos) << lignes[0];
    EXPECT_EQ(lignes[2], cellule(grille, 1, 0) + "\t" + cellule(grille, 1, 1));
    EXPECT_EQ(texte(), avant);

    ferme();
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(tableau); }, 2000));
}

// The grid's rows are 24 pixels high, 64 in the figure's thick mode.
TEST_F(TableauValeursHote, HauteurDesLignes) {
    const std::string epaisse = std::string(figureTableau) + "D\xE9marrer avec l'affichage en gros caract\xE8res\r\n";
    for (const auto& [texteFigure, hauteur] : {std::pair{std::string(figureTableau), 24}, std::pair{epaisse, 64}}) {
        detruit(n);
        n = cree(hote.hwnd(), nullptr, texteFigure.c_str(), "");
        ASSERT_GT(n, 0);
        tests::pompeMessages();
        const HWND tableau = ouvre();
        ASSERT_NE(tableau, nullptr) << hauteur;
        RECT ligne{};
        ligne.left = LVIR_BOUNDS;
        SendMessageA(GetDlgItem(tableau, idGrille), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&ligne));
        EXPECT_EQ(ligne.bottom - ligne.top, hauteur);
        ferme();
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(tableau); }, 2000));
    }
}

// A table of one-digit values in two columns of 30 pixels is narrower than
// what a window shows above it. The client area is still 300 high (500 in
// the thick mode, in a host window that holds it) whatever rows the menu bar
// takes, and at least as wide as the table; the caption shows in full, and
// so does each column's heading (" x", " y"), which the grid's header would
// otherwise cut to "..".
TEST_F(TableauValeursHote, TableauEtroitLisible) {
    const std::string etroit = "Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 7\r\n"
                               "y = x + 1\r\n"
                               "t (touche T) tableau de (x, 0) (y, 0) \xE0 partir de 1 (pas 1) (3 lignes)\r\n";
    const tests::FenetreHote grandHote(800, 700);
    for (const bool epais : {false, true}) {
        SCOPED_TRACE(epais);
        detruit(n);
        n = cree(epais ? grandHote.hwnd() : hote.hwnd(), nullptr,
                 (etroit + (epais ? "D\xE9marrer avec l'affichage en gros caract\xE8res\r\n" : "")).c_str(), "");
        ASSERT_GT(n, 0);
        tests::pompeMessages();
        const HWND tableau = ouvre();
        ASSERT_NE(tableau, nullptr);
        tests::pompeMessages();
        const SIZE taille = tests::tailleClient(tableau);
        // Two columns of 2 characters: (10 x 2 + 10 + 2) x 2 + 16, or (30 x 2 + 10 + 2) x 2 + 16.
        EXPECT_GE(taille.cx, epais ? 160 : 80);
        EXPECT_EQ(taille.cy, epais ? 500 : 300);
        tests::verifieTableauLisible(tableau, {" x", " y"});
        ferme();
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(tableau); }, 2000));
    }
}

// A table command holds any row count its expression gives (the object is
// undefined outside 1..500, and still runs): its window shows that many rows.
TEST_F(TableauValeursHote, NombreDeLignesDeLaCommande) {
    const std::string debut = "Figure Flatfig\r\nx r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 7\r\n"
                              "k r\xE9" "el libre\r\nObjet libre k, param\xE8tre: ";
    const std::string fin = "\r\ny = 2*x\r\nt (touche T) tableau de (x, 1) (y, 1) \xE0 partir de 0 (pas 1) (k lignes)\r\n";
    for (const int lignes : {0, 600}) {
        detruit(n);
        tests::RepondeurBoites r(IDOK, 5);
        n = cree(hote.hwnd(), nullptr, (debut + std::to_string(lignes) + fin).c_str(), "");
        ASSERT_GT(n, 0) << lignes;
        tests::pompeMessages();
        const HWND tableau = ouvre();
        EXPECT_EQ(r.nombreReponses(), 0) << "loaded and run without a message: " << r.texteStatique();
        ASSERT_NE(tableau, nullptr) << lignes;
        const HWND grille = GetDlgItem(tableau, idGrille);
        EXPECT_EQ(SendMessageA(grille, LVM_GETITEMCOUNT, 0, 0), lignes);
        if (lignes > 0) EXPECT_EQ(nombre(cellule(grille, lignes - 1, 0)), lignes - 1);
        ferme();
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(tableau); }, 2000)) << lignes;
    }
}

// The library unloads with the table open, and a second load in the same
// process opens it again.
TEST(TableauValeursChargement, DechargeAvecLaFenetreOuverte) {
    tests::FenetreHote hote;
    for (int tour = 0; tour < 2; ++tour) {
        HWND tableau = nullptr;
        {
            tests::BibliothequeChargee dll("flatfig.dll");
            ASSERT_TRUE(dll.chargee());
            const auto cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
            const auto traite = EXPORT_DE(dll, traiteMessageFXParNumero);
            const std::int16_t n = cree(hote.hwnd(), nullptr, figureTableau, "");
            ASSERT_GT(n, 0);
            toucheT(traite, n);
            tests::pompeMessagesJusqua(
                [&] { return (tableau = tests::fenetreDeClasse(hote.hwnd(), classeTableau)) != nullptr; }, 3000);
            EXPECT_NE(tableau, nullptr) << "opened, round " << tour;
        }
        EXPECT_FALSE(IsWindow(tableau)) << "the window goes with the library, round " << tour;
        tests::pompeMessages();
    }
}

}  // namespace
