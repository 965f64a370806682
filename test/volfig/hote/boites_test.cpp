// A host that steps in from the loop of a box the space library shows while
// it applies a figure text: it destroys the figure, puts another in its slot,
// or applies another figure's text there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test/support/BoitesHote.h"
#include "test/support/HoteDll.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr std::uint32_t commandeAnnuler = 93, commandeMilieu = 15, commandeDessinEnBloc = 62;

class BoitesHoteVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && creeSur && x.detruit && x.remplace && x.texte && ouvre);
    }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    const decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    const decltype(&VXCreeFig) creeSur = EXPORT_DE(dll, VXCreeFig);
    const decltype(&VXAfficheEditeurFigure) ouvre = EXPORT_DE(dll, VXAfficheEditeurFigure);
    const std::string entete = "Figure Volfig\r\n";
    // The command dialog of menu command c, its fields typed and Ok pressed.
    std::function<void(std::int16_t)> dialogue(std::uint32_t c, std::vector<std::string> champs) const {
        return [this, c, champs](std::int16_t n) {
            tests::valideDialogueCommande(hote.hwnd(), "TFenDialogVX", [&] { tests::commandeMenuVX(dll, n, c); }, champs);
        };
    }
    tests::ExportsBoites x{
        [this](HWND h, const char* texte) { return cree(h, nullptr, texte, ""); },
        [this](std::int16_t n, const char* texte) { creeSur(n, nullptr, texte, ""); },
        EXPORT_DE(dll, VXDetruitFigure),
        EXPORT_DE(dll, VXExecuterTexte),
        EXPORT_DE(dll, VXTexteFigure),
        [this](std::int16_t n) { ouvre(static_cast<std::uint32_t>(n)); },
        "VXEditeurFigure",
        [this](std::int16_t n) { return tests::commandeMenuVX(dll, n, commandeAnnuler); },
        entete + "a1 = 111\r\nT affichage du texte: ancien\r\n",
        entete + "n2 = 222\r\nv = 2*n2\r\nT affichage du texte: nouveau\r\n",
        entete + "e3 = 333\r\nT affichage du texte: edite\r\n",
        entete + "f4 = 444\r\n" + tests::marqueFautive + " n'est pas une phrase\r\n"};
};

TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisUneBoite) { tests::verifieHoteDansLesBoites(hote.hwnd(), x); }

TEST_F(BoitesHoteVX, TexteDUneAutreFigureAppliqueDepuisUneBoite) {
    tests::verifieTexteImbriqueDansUneBoite(hote.hwnd(), x);
}

// The box of a test line that names an unknown word, with lines after it,
// in a text applied and in the host's lines.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLaBoiteDUneLigneDeTest) {
    const std::string marque = "ZZT9", ligneTest = "Teste existence d'un objet A de genre " + marque;
    const std::string texte = entete + "t5 = 555\r\n" + ligneTest + "\r\nu6 = 666\r\nT affichage du texte: apres\r\n";
    {
        SCOPED_TRACE("VXExecuterTexte");
        tests::verifieHoteDansUneBoite(hote.hwnd(), x, marque, [&](std::int16_t n) { x.remplace(n, texte.c_str()); });
    }
    {
        SCOPED_TRACE("VXExecuteLigneFig");
        const auto lignes = EXPORT_DE(dll, VXExecuteLigneFig);
        ASSERT_TRUE(lignes);
        const std::string suite = ligneTest + "\r\nu6 = 666\r\nv7 = 777";
        tests::verifieHoteDansUneBoite(hote.hwnd(), x, marque, [&](std::int16_t n) { lignes(n, suite.c_str()); });
    }
}

// The box of a faulty line of the template of new figures (installed
// unchecked through the plane library), shown while a creation loads it:
// the host destroys the slot being created, or creates its own figure
// there. The creation answers 0 and leaves the slot as the host left it.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLaBoiteDuModeleDesFiguresNouvelles) {
    tests::BibliothequeChargee plane{"flatfig.dll"};
    const auto installe = EXPORT_DE(plane, FXInstalleTexteFigureNouvelleEspace);
    ASSERT_TRUE(installe);
    const std::string marque = "ZZC5";
    installe(("Figure Volfig\r\nm8 = 888\r\n" + marque + " n'est pas une phrase\r\n").c_str());
    tests::verifieHoteDansUneBoiteDeCreation(hote.hwnd(), x, marque);
    installe("");
}

// The notice of an assignment command.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLAvisDUneCommande) {
    const auto lignes = EXPORT_DE(dll, VXExecuteLigneFig);
    const auto caractere = EXPORT_DE(dll, VXKeyPress);
    ASSERT_TRUE(lignes && caractere);
    tests::verifieHoteDansLesAvisDesCommandes(hote.hwnd(), x, entete, lignes, [&](std::int16_t n, WPARAM c) {
        caractere(n, static_cast<std::int32_t>(c));
    });
}

// The error box of the command dialog's Ok (a midpoint of an unknown segment).
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLaBoiteDuDialogueDeCommande) {
    tests::verifieHoteDansUneBoite(hote.hwnd(), x, "", dialogue(commandeMilieu, {"ZZD3", "I"}));
}

// The questions the command dialog's Ok asks while it defines the object:
// redefine an object named in the name field, give a command a key another
// command has.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLesQuestionsDuDialogueDeCommande) {
    tests::ExportsBoites y = x;
    y.ancien = entete + "A point libre dans l'espace\r\nB point libre dans l'espace\r\n"
                        "Objet libre A, param\xE8tres: 0, 0, 0\r\nObjet libre B, param\xE8tres: 1, 2, 0\r\n"
                        "I milieu du segment [AB]\r\ne (touche E) dessin en bloc de A B\r\n";
    tests::verifieHoteDansUneQuestion(hote.hwnd(), y, "red\xE9" "finir I", dialogue(commandeMilieu, {"AB", "I"}));
    tests::verifieHoteDansUneQuestion(hote.hwnd(), y, "grouper des commandes",
                                      dialogue(commandeDessinEnBloc, {"B", "E", "g"}));
}

// The question of the function-by-values window's Ok when its name is an
// existing function's.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLaQuestionDeLaFonctionParValeurs) {
    constexpr std::uint32_t commandeFonctionParValeurs = 128;
    tests::ExportsBoites y = x;
    y.ancien = entete + "g fonction d\xE9" "finie par valeurs (sans interpolation)\r\nValeurs pour g: (1,1) (2,4)\r\n";
    tests::verifieHoteDansUneQuestion(hote.hwnd(), y, "red\xE9" "finir g", [&](std::int16_t n) {
        tests::valideFonctionParValeurs(
            hote.hwnd(), "VXFenetreValFon", [&] { tests::commandeMenuVX(dll, n, commandeFonctionParValeurs); }, "g",
            "3 9");
    });
}

// Boxes and notices on paths that hold the figure across the host's code
// with no look of their own: the record the work holds stays until the
// host's call returns, so the work neither reaches freed memory nor writes
// into the figure the host put in the slot.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisUneBoiteOuUnAvisSansControlePropre) {
    constexpr WPARAM avisSaisie = 1048;
    const auto lignes = EXPORT_DE(dll, VXExecuteLigneFig);
    const auto traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    ASSERT_TRUE(lignes && traite);
    // A under the press (the world origin, at the centre of the drawing at
    // rotations 0), B driven by the keyboard.
    tests::ExportsBoites saisie = x;
    saisie.ancien = saisie.nouveau =
        entete + "Rotations de Rxyz: verticale: 0 horizontale: 0 frontale: 0\r\n"
                 "A point libre dans l'espace\r\n   Objet libre A, param\xE8tres: 0, 0, 0\r\n"
                 "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 0, 3, 0\r\n"
                 "Objet libre actif au clavier: B\r\n";
    const auto presseA = [&](std::int16_t n) {
        RECT c{};
        GetClientRect(hote.hwnd(), &c);
        FXMessageFigure m{WM_LBUTTONDOWN, MK_LBUTTON, static_cast<std::int16_t>((c.right - 1) / 2),
                          static_cast<std::int16_t>((c.bottom - 1) / 2), 0};
        traite(n, &m);
        m.message = WM_LBUTTONUP;
        m.wParam = 0;
        traite(n, &m);
    };
    const struct {
        const char* nom;
        const tests::ExportsBoites& exports;
        const char* marque;  // a box holding it; null for the grab notice
        std::function<void(std::int16_t)> appel;
    } cas[] = {
        // Two new names for the one name the host's line keeps (ZZ9 names nothing).
        {"the rename sentence's box", x, "listes", [&](std::int16_t n) { lignes(n, "Renommer ZZ9: C"); }},
        {"the grab notice of a press on a free point", saisie, nullptr, presseA},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.marque != nullptr) tests::verifieHoteDansUneBoite(hote.hwnd(), c.exports, c.marque, c.appel);
        else tests::verifieHoteDansUnAvis(hote.hwnd(), c.exports, avisSaisie, c.appel);
    }
}

}  // namespace
