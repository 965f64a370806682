// What the host window of a space figure hears, notice by notice and in
// order, of each way the figure changes: the table both libraries share
// (AvisHote.h), then what the space library alone does: a command object
// VXExecuteCommande runs marks the figure modified, VXMouseDown's action 5
// sends 2048, and a style click marks the figure modified even when the
// object already had that style.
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
#include "test/volfig/hote/FigureHebergeeVX.h"

namespace {

std::string pointLibre(const char* nom, int x, int y, int z) {
    return std::string(nom) + " point libre dans l'espace\r\n   Objet libre " + nom + ", param\xE8tres: " +
           std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + "\r\n";
}

// The objects of the shared table (AvisHote.h); at the rotations (0, 0, 0)
// the screen's x follows the world's y and its y the world's -z.
const std::string lignesAvis =
    pointLibre("A", 0, -3, 0) + pointLibre("P", 0, 3, 3) + pointLibre("E", 0, -4, -3) + pointLibre("F", 0, 4, -3) +
    "d droite (EF)\r\n"
    "r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\nObjet libre actif au clavier: r\r\n"
    "b r\xE9" "el libre de [0,100]\r\n"
    "inc (touche V) valeur(s) de r+1 affect\xE9" "e(s) \xE0 r\r\n"
    "mem (touche K) position m\xE9moris\xE9" "e de r\r\nParam\xE8tres pour mem: 7\r\n"
    "al (touche Q) affectation al\xE9" "atoire de b\r\n";

class AvisHoteVX : public tests::FigureHebergeeVX {
protected:
    void SetUp() override {
        FigureHebergeeVX::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(imprimante.prete());
        f.x = tests::exportsVolfig(dll);
        ASSERT_TRUE(f.x.complete());
        ASSERT_TRUE(deplace && leve && executeCommande);
        f.n = figure(lignesAvis);
        ASSERT_NE(f.n, 0);
        tests::pompeMessages();
        // The page's printable size, as a host reads it before printing.
        const tests::BibliothequeChargee plan{"flatfig.dll"};
        EXPORT_DE(plan, FXmetAjourPrinter)();
        f.hote = hote.hwnd();
        f.texte = tests::texteDe(f.x, f.n);
        f.entete = "Figure Volfig\r\n";
        f.ligneA = "Objet libre A, param\xE8tres: 0, 1, 0";
        ASSERT_NO_FATAL_FAILURE(tests::prendExports(
            f, fichier, traite, EXPORT_DE(dll, VXsauveFigure), EXPORT_DE(dll, VXfigureModifiee),
            EXPORT_DE(dll, VXNomLibreActif), EXPORT_DE(dll, VXDernierLibreBouge), EXPORT_DE(dll, VXAffecteScalaire),
            EXPORT_DE(dll, VXMouseDown)));
        // The move and the release through the host's own exports.
        f.glisseA = [this] {
            const POINT de = pixel(0, 1, 0), a = pixel(0, 2, 1);
            f.message(WM_LBUTTONDOWN, MK_LBUTTON, de);
            deplace(f.n, 0, 0, static_cast<float>(a.x), static_cast<float>(a.y));
            leve(f.n, 1, 0, static_cast<float>(a.x), static_cast<float>(a.y));
        };
        f.surD = pixel(0, 0, -3);
        f.surP = pixel(0, 3, 3);
        f.surRien = pixel(0, -4, 4);
        f.classeDialogue = "TFenDialogVX";
        f.commandeDialogue = 5;  // a free point on a line
        f.champsDialogue = {"d", "M"};
        f.champsCoordonnees = {"A", "1", "2", "0"};
        f.classeStyles = "VXStyles";
        f.classeChoix = "VXChoixRappels";
        f.classeCommentaire = "VXEditeurCommentaire";
    }
    void TearDown() override {
        {
            const tests::RepondeurBoites r(IDYES, 4);
            FigureHebergeeVX::TearDown();
        }
        std::remove(fichier.c_str());
    }
    // The print command's dialog opens only with a printer.
    const tests::ImprimanteEssai imprimante;
    tests::FigureAvis f;
    const std::string fichier = tests::fichierTemporaire("avis-hote.k3f", "");
    decltype(&VXMouseMove) deplace = EXPORT_DE(dll, VXMouseMove);
    decltype(&VXMouseUp) leve = EXPORT_DE(dll, VXMouseUp);
    decltype(&VXExecuteCommande) executeCommande = EXPORT_DE(dll, VXExecuteCommande);
};

TEST_F(AvisHoteVX, CasCommuns) { tests::verifieAvis(hote, tests::casCommuns(f), f.ecoute); }

// The host destroys or replaces its figure while the form, which the styles
// window's close leaves without the activation, has a modified figure to
// tell of: the host hears nothing of the figure it took away.
TEST_F(AvisHoteVX, RienApresLaFigureOtee) { tests::verifieRienApresLaFigureOtee(hote, f); }

// What the space library alone does: a command object run by name marks
// the figure modified; VXMouseDown's action 5 tells the host 2048 once it
// has activated the figure; a style click marks the figure
// modified and tells the host 1025 alone even when the object already had
// that style. The dialogs of commands 68, 69 and 70 tell their move with
// the object they moved, which VXNomLibreActif names while the host
// handles the notice.
TEST_F(AvisHoteVX, CasDeLEspace) {
    const std::vector<tests::CasAvis> cas = {
        {"a command object run by VXExecuteCommande", [&] { executeCommande(f.n, "inc"); }, {1034}, true, "r", "r"},
        {"VXMouseDown's action 5", [&] { f.clicHote(5, f.surRien); }, {2048}, false},
        {"the figure's form loses the activation", [&] { tests::desactiveFigure(f); }, {}, false},
    };
    tests::verifieAvis(hote, cas, f.ecoute);
    tests::verifieAvis(hote, tests::casDifferents(f, {true, "r"}), f.ecoute);
}

}  // namespace
