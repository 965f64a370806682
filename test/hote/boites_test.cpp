// A host that steps in from the loop of a box the plane library shows while
// it applies a figure text: it destroys the figure, puts another in its slot,
// or applies another figure's text there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "test/support/BoitesHote.h"
#include "test/support/HoteDll.h"

namespace {

constexpr std::uint32_t commandeAnnuler = 93, commandeMilieu = 15, commandeDessinEnBloc = 62;

class BoitesHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && creeSur && x.detruit && x.remplace && x.texte && ouvre && traiteMessage);
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    const decltype(&FXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
    const decltype(&FXCreeFig) creeSur = EXPORT_DE(dll, FXCreeFig);
    const decltype(&FXAfficheEditeurFigure) ouvre = EXPORT_DE(dll, FXAfficheEditeurFigure);
    const decltype(&traiteMessageFXParNumero) traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
    const std::string entete = "Figure Flatfig\r\n";
    // Menu command c given to figure n: the dispatcher's answer.
    int commande(std::int16_t n, std::uint32_t c) const {
        commun::TMessageFigure m;
        m.message = WM_COMMAND;
        m.wParam = c;
        return static_cast<int>(traiteMessage(n, commun::versHote(&m)));
    }
    // The command dialog of menu command c, its fields typed and Ok pressed.
    std::function<void(std::int16_t)> dialogue(std::uint32_t c, std::vector<std::string> champs) const {
        return [this, c, champs](std::int16_t n) {
            tests::valideDialogueCommande(hote.hwnd(), "TFenDialog", [&] { commande(n, c); }, champs);
        };
    }
    tests::ExportsBoites x{
        [this](HWND h, const char* texte) { return cree(h, nullptr, texte, ""); },
        [this](std::int16_t n, const char* texte) { creeSur(n, nullptr, texte, ""); },
        EXPORT_DE(dll, FXDetruitFigure),
        EXPORT_DE(dll, FXExecuterTexte),
        EXPORT_DE(dll, FXTexteFigure),
        [this](std::int16_t n) { ouvre(n); },
        "FXEditeurFigure",
        [this](std::int16_t n) { return commande(n, commandeAnnuler); },
        entete + "a1 = 111\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n",
        entete + "n2 = 222\r\nP point de coordonn\xE9" "es (3,4) dans le rep\xE8re Vovi\r\n",
        entete + "e3 = 333\r\nU point de coordonn\xE9" "es (2,2) dans le rep\xE8re Vovi\r\n",
        entete + "f4 = 444\r\n" + tests::marqueFautive + " n'est pas une phrase\r\n"};
};

TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisUneBoite) { tests::verifieHoteDansLesBoites(hote.hwnd(), x); }

// The host applies its text to the figure, or undoes, from the boxes of a
// whole text applied to it (a suite of its own: the boxes take time).
class BoitesHoteEnPlace : public BoitesHote {};
TEST_F(BoitesHoteEnPlace, TexteAppliqueOuAnnulationDepuisUneBoite) {
    tests::verifieChangementsEnPlaceDansLesBoites(hote.hwnd(), x);
}

TEST_F(BoitesHote, TexteDUneAutreFigureAppliqueDepuisUneBoite) {
    tests::verifieTexteImbriqueDansUneBoite(hote.hwnd(), x);
}

// The box of a test line that names an unknown word, with lines after it,
// in a text applied and in the host's lines.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLaBoiteDUneLigneDeTest) {
    const std::string marque = "ZZT9", ligneTest = "Existence de A de genre " + marque;
    const std::string texte = entete + "t5 = 555\r\n" + ligneTest +
                              "\r\nu6 = 666\r\nV point de coordonn\xE9" "es (7,7) dans le rep\xE8re Vovi\r\n";
    {
        SCOPED_TRACE("FXExecuterTexte");
        tests::verifieHoteDansUneBoite(hote.hwnd(), x, marque, [&](std::int16_t n) { x.remplace(n, texte.c_str()); });
    }
    {
        SCOPED_TRACE("FXExecuteLigneFig");
        const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
        ASSERT_TRUE(lignes);
        const std::string suite = ligneTest + "\r\nu6 = 666\r\nv7 = 777";
        tests::verifieHoteDansUneBoite(hote.hwnd(), x, marque, [&](std::int16_t n) { lignes(n, suite.c_str()); });
    }
}

// The box of a test line of the template of new figures (its test lines
// pass the template's check), shown while a creation loads it.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLaBoiteDuModeleDesFiguresNouvelles) {
    const auto installe = EXPORT_DE(dll, FXInstalleTexteFigureNouvelle);
    ASSERT_TRUE(installe);
    const std::string marque = "ZZC5";
    const commun::Chaine255 modele(tests::fichierTemporaire(
        "modele-boite.fig", entete + "m8 = 888\r\nExistence de A de genre " + marque + "\r\nq9 = 999\r\n"));
    ASSERT_TRUE(installe(commun::versHote(&modele)));
    tests::verifieHoteDansUneBoiteDeCreation(hote.hwnd(), x, marque);
    const commun::Chaine255 vide(tests::fichierTemporaire("modele-vide.fig", entete));
    EXPECT_TRUE(installe(commun::versHote(&vide)));
}

// The notice of an assignment command.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLAvisDUneCommande) {
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFig);
    ASSERT_TRUE(lignes);
    tests::verifieHoteDansLesAvisDesCommandes(hote.hwnd(), x, entete, lignes, [&](std::int16_t n, WPARAM c) {
        commun::TMessageFigure m;
        m.message = WM_CHAR;
        m.wParam = c;
        traiteMessage(n, commun::versHote(&m));
    });
}

// The boxes a creation in the host's own window shows while it loads: a
// test line of the template of new figures, the background picture of its
// file that cannot be read.
TEST_F(BoitesHote, FigureDetruiteOuCreeeDepuisUneBoiteDUneCreationEnFenetrePropre) {
    const auto creePropre = EXPORT_DE(dll, creeFigureFXPourFenetreExterne);
    const auto detruitPropre = EXPORT_DE(dll, FXdetruitFigureMeme);
    const auto installe = EXPORT_DE(dll, FXInstalleTexteFigureNouvelle);
    ASSERT_TRUE(creePropre && detruitPropre && installe);
    tests::FenetreHote propre;
    const auto detruit = [&](std::int32_t n) { detruitPropre(n); };
    {
        SCOPED_TRACE("a test line of the template of new figures");
        const std::string marque = "ZZC6";
        const commun::Chaine255 modele(tests::fichierTemporaire(
            "modele-propre.fig", entete + "m8 = 888\r\nExistence de A de genre " + marque + "\r\nq9 = 999\r\n"));
        ASSERT_TRUE(installe(commun::versHote(&modele)));
        tests::verifieHoteDansUneBoiteDeCreationPropre(
            hote.hwnd(), x, marque, [&] { return creePropre(propre.hwnd(), nullptr, RGB(255, 255, 255)); }, detruit);
        const commun::Chaine255 vide(tests::fichierTemporaire("modele-vide.fig", entete));
        EXPECT_TRUE(installe(commun::versHote(&vide)));
    }
    {
        SCOPED_TRACE("the background picture that cannot be read");
        const std::string fichier = tests::fichierTemporaire("imageillisible.k2f", x.ancien);
        tests::fichierTemporaire("imageillisible.jpg", "no JPEG picture\r\n");
        tests::verifieHoteDansUneBoiteDeCreationPropre(
            hote.hwnd(), x, "imageillisible",
            [&] { return creePropre(propre.hwnd(), fichier.c_str(), RGB(255, 255, 255)); }, detruit);
    }
}

// The grab notice (1048) of a press on a free point and the step notice
// (1032) of the moves that follow, then the release.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLAvisDeLaSaisie) {
    const auto actif = EXPORT_DE(dll, FXNomLibreActif);
    const auto modifiee = EXPORT_DE(dll, FXfigureModifiee);
    ASSERT_TRUE(actif && modifiee);
    tests::ExportsBoites y = x;
    // A at the world origin, which this view puts at the middle of the drawing.
    y.ancien = y.nouveau = entete + "Position de Vovi: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
                                    "A point libre\r\nObjet libre A, param\xE8tres: 0, 0\r\n"
                                    "B point libre\r\nObjet libre B, param\xE8tres: 3, 0\r\n"
                                    "Objet libre actif au clavier: B\r\n";
    tests::verifieHoteDansLesAvisDuGlissement(
        hote.hwnd(), y, {1048, 1032},
        [&](std::int16_t n, UINT message, POINT p) {
            commun::TMessageFigure m;
            m.message = message;
            m.wParam = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
            m.x = static_cast<std::int16_t>(p.x);
            m.y = static_cast<std::int16_t>(p.y);
            traiteMessage(n, commun::versHote(&m));
        },
        [&](std::int16_t n) {
            char nom[64] = {};
            actif(n, nom);
            return std::string(nom);
        },
        [&](std::int16_t n) { return modifiee(n) ? 1 : 0; });
}

// From the grab notice (1048) or the first step's (1032) of a drag of A,
// the host deletes A: the drag stops with it, and the figure is the one the
// same deletion makes outside any drag. A is followed by B (A's dependant c
// goes too), by a free real (del-next), or is the last object (del-last).
TEST_F(BoitesHote, SuppressionDuPointSaisiDepuisLesAvisDuGlissement) {
    const auto actif = EXPORT_DE(dll, FXNomLibreActif);
    const auto ligne = EXPORT_DE(dll, FXExecuteLigneFig);
    const auto ligneRedessine = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(actif && ligne && ligneRedessine);
    const std::string vue = entete + "Position de Vovi: Xmin: -5, Xmax: 5, Ymax: 5\r\n";
    const std::string a = "A point libre\r\nObjet libre A, param\xE8tres: 0, 0\r\n";
    const std::string b = "B point libre\r\nObjet libre B, param\xE8tres: 3, 0\r\n";
    const std::string reel = "x r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 0\r\n";
    const std::string clavier = "Objet libre actif au clavier: B\r\n";
    const std::string suivi = vue + a + b + "c cercle de centre A passant par B\r\n" + reel +
                              "inc (touche V) valeur(s) de x+1 affect\xE9" "e(s) \xE0 x\r\n" + clavier;
    const std::string suivant = vue + a + reel + b + clavier, dernier = vue + b + reel + a + clavier;
    tests::verifieSuppressionDansLesAvisDuGlissement(
        hote.hwnd(), x,
        {
            {"grab, A then B", 1048, suivi, true},
            {"grab, A then B, no redraw", 1048, suivi, false},
            {"grab, A last", 1048, dernier, true},
            {"step, A then B", 1032, suivi, true},
            {"step, A then B, no redraw", 1032, suivi, false},
            {"step, A then a free real", 1032, suivant, true},
        },
        [&](std::int16_t n, UINT message, POINT p) {
            commun::TMessageFigure m;
            m.message = message;
            m.wParam = message == WM_LBUTTONUP ? 0 : MK_LBUTTON;
            m.x = static_cast<std::int16_t>(p.x);
            m.y = static_cast<std::int16_t>(p.y);
            traiteMessage(n, commun::versHote(&m));
        },
        [&](std::int16_t n) {
            char nom[64] = {};
            actif(n, nom);
            return std::string(nom);
        },
        [&](std::int16_t n, const char* l, bool redessine) { (redessine ? ligneRedessine : ligne)(n, l); });
}

// The notice (1034) of the first of a figure's start-up lines: the lines
// after it are the former figure's.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLAvisDUneLigneDeDemarrage) {
    const auto repeint = EXPORT_DE(dll, FXRepeintFigure);
    ASSERT_TRUE(repeint);
    constexpr WPARAM avisAffectation = 1034;
    tests::ExportsBoites y = x;
    const std::string reel = entete + "x r\xE9" "el libre\r\nObjet libre x, param\xE8tre: ";
    const std::string inc = "inc (touche V) valeur(s) de x+1 affect\xE9" "e(s) \xE0 x\r\n";
    const std::string demarre =
        "D\xE9marrer en ex\xE9" "cutant 1 fois la ou les commandes associ\xE9" "es \xE0 la touche V\r\n";
    y.ancien = reel + "0\r\n" + inc + demarre + demarre;
    y.nouveau = reel + "100\r\n" + inc;
    tests::verifieHoteDansUnAvis(hote.hwnd(), y, avisAffectation, [&](std::int16_t n) {
        // The start-up lines wait for the host's first paint of the figure.
        const std::size_t avant = hote.nombre(WM_KEYUP, avisAffectation);
        const HDC dc = GetDC(hote.hwnd());
        repeint(n, dc);
        ReleaseDC(hote.hwnd(), dc);
        tests::pompeMessagesJusqua([&] { return hote.nombre(WM_KEYUP, avisAffectation) > avant; }, 5000);
    });
}

// The notices (1028) of the "all properties" directive: the host destroys
// or replaces a figure from the notice of another.
TEST_F(BoitesHote, FigureDetruiteDepuisLAvisDeToutesLesProprietes) {
    const auto lignes = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
    ASSERT_TRUE(lignes);
    tests::verifieHoteDansLesAvisDeToutesLesProprietes(hote.hwnd(), x, lignes);
}

// The direct-execution box (FXMouseDown's action 3): the line typed goes to
// the figure the slot holds when the box closes, whichever it is.
TEST_F(BoitesHote, LigneDeLExecutionDirecteAllantALaFigureQueTientLEmplacement) {
    const auto clic = EXPORT_DE(dll, FXMouseDown);
    ASSERT_TRUE(clic);
    tests::verifieExecutionDirecteDansLaFigureDeLHote(hote.hwnd(), x, "k7 = 777",
                                                      [&](std::int16_t n) { clic(n, 1, 3, 20.0f, 20.0f); });
}

// The error box of the command dialog's Ok (a midpoint of an unknown segment).
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLaBoiteDuDialogueDeCommande) {
    tests::verifieHoteDansUneBoite(hote.hwnd(), x, "", dialogue(commandeMilieu, {"ZZD3", "I"}));
}

// The questions the command dialog's Ok asks while it defines the object:
// redefine an object named in the name field, give a command a key another
// command has.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLesQuestionsDuDialogueDeCommande) {
    tests::ExportsBoites y = x;
    y.ancien = entete + "A point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
                        "B point de coordonn\xE9" "es (5,2) dans le rep\xE8re Vovi\r\n"
                        "I milieu du segment [AB]\r\ne (touche E) dessin en bloc de A B\r\n";
    tests::verifieHoteDansUneQuestion(hote.hwnd(), y, "red\xE9" "finir I", dialogue(commandeMilieu, {"AB", "I"}));
    tests::verifieHoteDansUneQuestion(hote.hwnd(), y, "grouper des commandes",
                                      dialogue(commandeDessinEnBloc, {"B", "E", "g"}));
}

// The question of the function-by-values window's Ok when its name is an
// existing function's.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisLaQuestionDeLaFonctionParValeurs) {
    constexpr std::uint32_t commandeFonctionParValeurs = 128;
    tests::ExportsBoites y = x;
    y.ancien = entete + "g fonction d\xE9" "finie par valeurs (sans interpolation)\r\nValeurs pour g: (1,1) (2,4)\r\n";
    tests::verifieHoteDansUneQuestion(hote.hwnd(), y, "red\xE9" "finir g", [&](std::int16_t n) {
        tests::valideFonctionParValeurs(
            hote.hwnd(), "FXFenetreValFon", [&] { commande(n, commandeFonctionParValeurs); }, "g", "3 9");
    });
}

// The notice of a path that holds the figure across the host's code with no
// look of its own: the record the work holds stays until the host's call
// returns, so the work neither reaches freed memory nor writes into the
// figure the host put in the slot.
TEST_F(BoitesHote, FigureDetruiteOuRemplaceeDepuisUnAvisSansControlePropre) {
    constexpr WPARAM avisSaisie = 1048;
    // A under the press, B driven by the keyboard.
    tests::ExportsBoites saisie = x;
    saisie.ancien = saisie.nouveau = entete + "A point libre\r\n   Objet libre A, param\xE8tres: 0, 0\r\n"
                                              "B point libre\r\n   Objet libre B, param\xE8tres: 3, 0\r\n"
                                              "Objet libre actif au clavier: B\r\n";
    // A's pixel: the origin of Vovi in the view the figure's text gives back,
    // its unit fitted to the smaller side of the drawing.
    const auto pixelA = [&](std::int16_t n) {
        std::string texte(70000, '\0');
        texte.resize(static_cast<std::size_t>(x.texte(n, texte.data())));
        const std::size_t p = texte.find("Position de Vovi: Xmin: ");
        double gauche = 0, droite = 1, haut = 0;
        if (p != std::string::npos)
            std::sscanf(texte.c_str() + p + 24, "%lf, Xmax: %lf, Ymax: %lf", &gauche, &droite, &haut);
        RECT c{};
        GetClientRect(hote.hwnd(), &c);
        const double l = c.right - 1, h = c.bottom - 1;
        const double echelle = std::min(l, h) / (droite - gauche);
        const double ox = l > h ? l / 2 - (gauche + droite) / 2 * echelle : -gauche * echelle;
        const double oy = l > h ? haut * echelle : (haut - (droite - gauche) / 2) * echelle + h / 2;
        return POINT{std::lrint(ox), std::lrint(oy)};
    };
    const auto presseA = [&](std::int16_t n) {
        const POINT a = pixelA(n);
        commun::TMessageFigure m;
        m.message = WM_LBUTTONDOWN;
        m.wParam = MK_LBUTTON;
        m.x = static_cast<std::int16_t>(a.x);
        m.y = static_cast<std::int16_t>(a.y);
        traiteMessage(n, commun::versHote(&m));
        m.message = WM_LBUTTONUP;
        m.wParam = 0;
        traiteMessage(n, commun::versHote(&m));
    };
    tests::verifieHoteDansUnAvis(hote.hwnd(), saisie, avisSaisie, presseA);
}

}  // namespace
