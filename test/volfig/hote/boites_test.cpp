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

// The host applies its text to the figure, or undoes, from the boxes of a
// whole text applied to it (a suite of its own: the boxes take time).
class BoitesHoteVXEnPlace : public BoitesHoteVX {};
TEST_F(BoitesHoteVXEnPlace, TexteAppliqueOuAnnulationDepuisUneBoite) {
    tests::verifieChangementsEnPlaceDansLesBoites(hote.hwnd(), x);
}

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

// The box of a test line of the template of new figures, shown while a
// creation in the host's own window loads it.
TEST_F(BoitesHoteVX, FigureDetruiteOuCreeeDepuisLaBoiteDuModeleDUneCreationEnFenetrePropre) {
    tests::BibliothequeChargee plane{"flatfig.dll"};
    const auto installe = EXPORT_DE(plane, FXInstalleTexteFigureNouvelleEspace);
    const auto creePropre = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    const auto detruitPropre = EXPORT_DE(dll, VXdetruitFigureMeme);
    ASSERT_TRUE(installe && creePropre && detruitPropre);
    tests::FenetreHote propre;
    const std::string marque = "ZZC6";
    installe(("Figure Volfig\r\nm8 = 888\r\n" + marque + " n'est pas une phrase\r\n").c_str());
    tests::verifieHoteDansUneBoiteDeCreationPropre(
        hote.hwnd(), x, marque, [&] { return creePropre(propre.hwnd(), nullptr, RGB(255, 255, 255)); },
        [&](std::int32_t n) { detruitPropre(n); });
    installe("");
}

// The box of a rename sentence whose two lists differ, run as a host's line.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLaBoiteDUnRenommage) {
    const auto lignes = EXPORT_DE(dll, VXExecuteLigneFig);
    ASSERT_TRUE(lignes);
    tests::verifieHoteDansUneBoite(hote.hwnd(), x, "listes", [&](std::int16_t n) { lignes(n, "Renommer ZZ9: C"); });
}

// The grab notice (1048) of a press on a free point and the step notice
// (1032) of the move that follows, then the release.
TEST_F(BoitesHoteVX, FigureDetruiteOuRemplaceeDepuisLesAvisDuGlissement) {
    const auto traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    const auto actif = EXPORT_DE(dll, VXNomLibreActif);
    const auto modifiee = EXPORT_DE(dll, VXfigureModifiee);
    ASSERT_TRUE(traite && actif && modifiee);
    tests::ExportsBoites y = x;
    // Made from a file, the figures start unchanged: a changed flag that
    // reaches the host's figure shows.
    const auto fichier = [](const char* texte) { return tests::fichierTemporaire("glissement.k3f", texte); };
    y.cree = [&](HWND h, const char* texte) { return cree(h, fichier(texte).c_str(), nullptr, ""); };
    y.creeSur = [&](std::int16_t n, const char* texte) { creeSur(n, fichier(texte).c_str(), nullptr, ""); };
    // A at the world origin, drawn at the middle at rotations 0.
    y.ancien = y.nouveau = entete + "Rotations de Rxyz: verticale: 0 horizontale: 0 frontale: 0\r\n"
                                    "A point libre dans l'espace\r\nObjet libre A, param\xE8tres: 0, 0, 0\r\n"
                                    "B point libre dans l'espace\r\nObjet libre B, param\xE8tres: 0, 3, 0\r\n"
                                    "Objet libre actif au clavier: B\r\n";
    tests::verifieHoteDansLesAvisDuGlissement(
        hote.hwnd(), y, {1048, 1032},
        [&](std::int16_t n, UINT message, POINT p) {
            FXMessageFigure m{message, 0, static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
            traite(n, &m);
        },
        [&](std::int16_t n) {
            char nom[64] = {};
            actif(n, nom);
            return std::string(nom);
        },
        [&](std::int16_t n) { return static_cast<int>(modifiee(n)); });
}

// From the grab notice (1048) or the first step's (1032) of a drag of A,
// the host deletes A (and I, P, V with it): the drag stops with it, and the
// figure is the one the same deletion makes outside any drag.
TEST_F(BoitesHoteVX, SuppressionDuPointSaisiDepuisLesAvisDuGlissement) {
    const auto traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    const auto actif = EXPORT_DE(dll, VXNomLibreActif);
    const auto ligne = EXPORT_DE(dll, VXExecuteLigneFig);
    const auto ligneRedessine = EXPORT_DE(dll, VXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(traite && actif && ligne && ligneRedessine);
    // A at the world origin, drawn at the middle at rotations 0.
    const std::string texte = entete + "Rotations de Rxyz: verticale: 0 horizontale: 0 frontale: 0\r\n"
                                       "A point libre dans l'espace\r\nObjet libre A, param\xE8tres: 0, 0, 0\r\n"
                                       "B point libre dans l'espace\r\nObjet libre B, param\xE8tres: 0, 3, 0\r\n"
                                       "C point libre dans l'espace\r\nObjet libre C, param\xE8tres: 0, 1, 1\r\n"
                                       "I milieu du segment [AB]\r\nP plan (ABC)\r\n"
                                       "V (touche W) vue de face du plan P en 6 \xE9tape(s)\r\n"
                                       "Objet libre actif au clavier: B\r\n";
    tests::verifieSuppressionDansLesAvisDuGlissement(
        hote.hwnd(), x,
        {
            {"grab", 1048, texte, true},
            {"grab, no redraw", 1048, texte, false},
            {"step", 1032, texte, true},
            {"step, no redraw", 1032, texte, false},
        },
        [&](std::int16_t n, UINT message, POINT p) {
            FXMessageFigure m{message, message == WM_LBUTTONUP ? 0u : static_cast<std::uint32_t>(MK_LBUTTON),
                              static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
            traite(n, &m);
        },
        [&](std::int16_t n) {
            char nom[64] = {};
            actif(n, nom);
            return std::string(nom);
        },
        [&](std::int16_t n, const char* l, bool redessine) { (redessine ? ligneRedessine : ligne)(n, l); });
}

// The notices (1028) of the "all properties" directive: the host destroys
// or replaces a figure from the notice of another.
TEST_F(BoitesHoteVX, FigureDetruiteDepuisLAvisDeToutesLesProprietes) {
    const auto lignes = EXPORT_DE(dll, VXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(lignes);
    tests::verifieHoteDansLesAvisDeToutesLesProprietes(hote.hwnd(), x, lignes);
}

// The direct-execution box (VXMouseDown's action 3): the line typed goes to
// the figure the slot holds when the box closes, whichever it is.
TEST_F(BoitesHoteVX, LigneDeLExecutionDirecteAllantALaFigureQueTientLEmplacement) {
    const auto clic = EXPORT_DE(dll, VXMouseDown);
    ASSERT_TRUE(clic);
    tests::verifieExecutionDirecteDansLaFigureDeLHote(hote.hwnd(), x, "k7 = 777",
                                                      [&](std::int16_t n) { clic(n, 1, 3, 20.0f, 20.0f); });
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
