// What the host window of a plane figure hears, notice by notice and in
// order, of each way the figure changes: the table both libraries share
// (AvisHote.h), then what the plane library alone does: FXExecuteCommande
// leaves the modified flag, FXMouseDown's action 5 only activates, a style
// click that gives a locus a line width changes the figure without a
// notice, and a style click tells the host even when it restyles nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "test/support/AvisHote.h"
#include "test/support/HoteDll.h"
#include "test/support/ImprimanteEssai.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/VuePlane.h"

namespace {

// The objects of the shared table (AvisHote.h), and the locus l of J, the
// midpoint of [MK], M running on the segment g: a line at y = 3 from x = -1
// to 1.
const std::string texteAvis =
    "Figure Flatfig\r\n"
    "Position de Vovi: Xmin: -5, Xmax: 5, Ymax: 5\r\n"
    "A point libre\r\nObjet libre A, param\xE8tres: -3, 0\r\n"
    "P point libre\r\nObjet libre P, param\xE8tres: 3, 3\r\n"
    "E point de coordonn\xE9" "es (-4,-3) dans le rep\xE8re Vovi\r\n"
    "F point de coordonn\xE9" "es (4,-3) dans le rep\xE8re Vovi\r\n"
    "d droite (EF)\r\n"
    "r r\xE9" "el libre\r\nObjet libre r, param\xE8tre: 1\r\nObjet libre actif au clavier: r\r\n"
    "b r\xE9" "el libre de [0,100]\r\n"
    "inc (touche V) valeur(s) de r+1 affect\xE9" "e(s) \xE0 r\r\n"
    "mem (touche K) position m\xE9moris\xE9" "e de r\r\nParam\xE8tres pour mem: 7\r\n"
    "al (touche Q) affectation al\xE9" "atoire de b\r\n"
    "G point de coordonn\xE9" "es (-2,2) dans le rep\xE8re Vovi\r\n"
    "H point de coordonn\xE9" "es (2,2) dans le rep\xE8re Vovi\r\n"
    "K point de coordonn\xE9" "es (0,4) dans le rep\xE8re Vovi\r\n"
    "g segment [GH]\r\nM point libre sur le segment g\r\nObjet libre M, param\xE8tre: 0.5\r\n"
    "J milieu du segment [MK]\r\nl lieu du point J, pilote M (20 points)\r\n";

class AvisHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(imprimante.prete());
        f.x = tests::exportsFlatfig(dll);
        ASSERT_TRUE(f.x.complete());
        ASSERT_TRUE(traite && executeCommande);
        {
            tests::RepondeurBoites r(IDOK, 3);
            f.n = f.x.cree(hote.hwnd(), nullptr, texteAvis.c_str());
            ASSERT_EQ(r.nombreReponses(), 0) << r.texteStatique();
        }
        ASSERT_NE(f.n, 0);
        tests::pompeMessages();
        // The page's printable size, as a host reads it before printing.
        EXPORT_DE(dll, FXmetAjourPrinter)();
        vue = tests::vuePlane(tests::texteDe(f.x, f.n), hote.hwnd());
        ASSERT_GT(vue.echelle, 0);
        f.hote = hote.hwnd();
        f.texte = texteAvis;
        f.entete = "Figure Flatfig\r\n";
        f.ligneA = "Objet libre A, param\xE8tres: -2, 1";
        ASSERT_NO_FATAL_FAILURE(tests::prendExports(
            f, fichier, traite, EXPORT_DE(dll, FXsauveFigure), EXPORT_DE(dll, FXfigureModifiee),
            EXPORT_DE(dll, FXNomLibreActif), EXPORT_DE(dll, FXDernierLibreBouge), EXPORT_DE(dll, FXAffecteScalaire),
            EXPORT_DE(dll, FXMouseDown)));
        f.glisseA = [this] {
            f.message(WM_LBUTTONDOWN, MK_LBUTTON, vue.pixel(-2, 1));
            f.message(WM_MOUSEMOVE, MK_LBUTTON, vue.pixel(-1, 1.5));
            f.message(WM_LBUTTONUP, 0, vue.pixel(-1, 1.5));
        };
        f.surD = vue.pixel(0, -3);
        f.surP = vue.pixel(3, 3);
        f.surRien = vue.pixel(-4, 4);
        f.classeDialogue = "TFenDialog";
        f.commandeDialogue = 15;  // the midpoint
        f.champsDialogue = {"EF", "I"};
        f.champsCoordonnees = {"A", "1", "2"};
        f.classeStyles = "FXStyles";
        f.classeChoix = "FXChoixRappels";
        f.classeCommentaire = "FXEditeurCommentaire";
    }
    void TearDown() override {
        const tests::RepondeurBoites r(IDYES, 4);
        if (f.n != 0) f.x.detruit(f.n);
        tests::pompeMessages();
        std::remove(fichier.c_str());
    }
    // The print command's dialog opens only with a printer.
    const tests::ImprimanteEssai imprimante;
    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    tests::FigureAvis f;
    tests::VuePlane vue;
    const std::string fichier = tests::fichierTemporaire("avis-hote.k2f", "");
    decltype(&traiteMessageFXParNumero) traite = EXPORT_DE(dll, traiteMessageFXParNumero);
    decltype(&FXExecuteCommande) executeCommande = EXPORT_DE(dll, FXExecuteCommande);
};

TEST_F(AvisHote, CasCommuns) { tests::verifieAvis(hote, tests::casCommuns(f), f.ecoute); }

// The host destroys or replaces its figure while the form, which the styles
// window's close leaves without the activation, has a modified figure to
// tell of: the host hears nothing of the figure it took away.
TEST_F(AvisHote, RienApresLaFigureOtee) { tests::verifieRienApresLaFigureOtee(hote, f); }

// What the plane library alone does. A command object the host runs by
// name moves its free object unheard by the modified flag (by its key it
// marks the figure modified). FXMouseDown's action 5 only activates. A
// style click that gives a locus a line width (23, 24) changes the figure
// and marks it modified without telling the host; any other style click on
// an object tells the host 1025 alone, even when the object already had
// that style and the figure is not modified. The dialogs of commands 68,
// 69 and 70 tell their move with the mobile (none here), as every move
// notice does.
TEST_F(AvisHote, CasDuPlan) {
    const POINT surLieu = vue.pixel(0, 3);
    HWND styles = nullptr;
    // A cell of the styles window, by a point in it.
    const auto cellule = [&](int x, int y) {
        SendMessageA(styles, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        tests::pompeMessages();
    };
    const std::vector<tests::CasAvis> cas = {
        {"a command object run by FXExecuteCommande, the figure left unmodified",
         [&] { executeCommande(f.n, "inc"); }, {1034}, false, "r", "r"},
        {"FXMouseDown's action 5 only activates the figure", [&] { f.clicHote(5, f.surRien); }, {}, false},
        {"the figure's form loses the activation", [&] { tests::desactiveFigure(f); }, {}, false},
        {"the locus given a line width of 4 by a style click",
         [&] {
             styles = tests::ouvreStylesRouge(f);
             ASSERT_NE(styles, nullptr);
             cellule(46, 191);  // cell 44: code 24
             tests::clicFigure(f, surLieu);
         },
         {}, true},
        {"a style click hiding the locus",
         [&] {
             cellule(30, 331);  // cell 60: code 40, not drawn
             tests::clicFigure(f, surLieu);
         },
         {1025}, true},
        {"the styles window closed", [&] { tests::fermeStyles(styles); }, {1025}, false},
    };
    tests::verifieAvis(hote, cas, f.ecoute);
    tests::verifieAvis(hote, tests::casDifferents(f, {false, ""}), f.ecoute);
}

}  // namespace
