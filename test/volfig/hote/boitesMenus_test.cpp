// A host that steps in from the loop of a box or question the space library
// shows while a menu command, a click or an annex window works on a figure:
// it destroys the figure, destroys it and creates its own in the same slot,
// or makes the slot anew in place. The slot then holds nothing, or exactly
// the host's figure: nothing the command meant for the former figure lands
// in it.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "test/support/BoitesHote.h"
#include "test/support/BoitesMenus.h"
#include "test/support/ExportsHote.h"
#include "test/support/HoteDll.h"
#include "test/volfig/hote/FigureHebergeeVX.h"

namespace {

constexpr std::uint32_t commandeStyles = 88, commandePrototype = 95;

const std::string entete = "Figure Volfig\r\n";

std::string pointLibre(const std::string& nom, int y, int z) {
    return nom + " point libre dans l'espace\r\n   Objet libre " + nom + ", param\xE8tres: 0, " + std::to_string(y) +
           ", " + std::to_string(z) + "\r\n";
}

// A segment across the window at height 3, in a colour of its own (outside
// the palette, so a colour click asks first).
std::string segmentColore(const std::string& couleur) {
    return pointLibre("A", -4, 3) + pointLibre("B", 4, 3) + "s segment [AB]\r\nDessin de s: couleur RVB(" + couleur +
           ")\r\n";
}

// A prototype's block, the midpoint of two points; `ligneEnPlus` goes among
// its sentences.
std::string blocMilieu(const std::string& titre, const std::string& ligneEnPlus = "") {
    return "D\xE9" "but de [" + titre + "]\r\nA point donn\xE9\r\nB point donn\xE9\r\n" + ligneEnPlus +
           "M milieu du segment [AB]\r\nDescription de l'interface\r\nM " + titre + " de AB\r\n"
           "Ant\xE9" "c\xE9" "dent 1 (point):\r\nAnt\xE9" "c\xE9" "dent 2 (point):\r\nR\xE9sultat (point):\r\n"
           "Fin de [" + titre + "]\r\n";
}

class BoitesMenusVX : public tests::FigureHebergeeVX {
protected:
    void SetUp() override {
        tests::FigureHebergeeVX::SetUp();
        ASSERT_TRUE(table.complete());
    }

    // The exports the shared checks drive, with the figure the library works
    // on (ancien) and the host's own (nouveau).
    tests::ExportsBoites exports(const std::string& ancien, const std::string& nouveau) {
        tests::ExportsBoites e = x;
        e.ancien = entete + ancien;
        e.nouveau = entete + nouveau;
        return e;
    }
    void commande(std::int16_t n, std::uint32_t c) {
        FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
        traite(n, &m);
        tests::pompeMessages();
    }
    void presse(std::int16_t n, POINT p) {
        FXMessageFigure m{WM_LBUTTONDOWN, 0, static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
        traite(n, &m);
        FXMessageFigure l{WM_LBUTTONUP, 0, static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y), 0};
        traite(n, &l);
        tests::pompeMessages();
    }

    const tests::ExportsFigures table = tests::exportsVolfig(dll);
    tests::ExportsBoites x{table, {}, {}};
};

// The styles palette's colour clicked on an object of a colour of its own:
// the question whether to replace it. From its loop the host takes the
// figure away; answered Yes, no colour lands in the host's figure, whose
// segment has the same number.
TEST_F(BoitesMenusVX, QuestionDeLaPaletteDesStyles) {
    const tests::ExportsBoites e =
        exports(segmentColore("10, 200, 30"), segmentColore("20, 100, 220") + "n2 = 222\r\n");
    tests::verifieHoteDansUneBoite(
        hote.hwnd(), e, "",
        [&](std::int16_t n) {
            touche(n, VK_F7);
            commande(n, commandeStyles);
            const HWND palette = tests::fenetreDeClasse(hote.hwnd(), "VXStyles");
            ASSERT_NE(palette, nullptr);
            // Red: cell 6 of the palette.
            SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 29));
            tests::pompeMessages();
            presse(n, pixel(0, 2, 3));
        },
        IDYES);
}

// A prototype block whose sentences hold a faulty line, in a text applied
// to a figure without prototypes: from the box quoting the line the host
// takes the figure away; its own figure keeps its prototype.
TEST_F(BoitesMenusVX, BoiteDUnBlocDePrototypeDansUnTexte) {
    const tests::ExportsBoites e = exports("a1 = 111\r\n", blocMilieu("mil") + "n2 = 222\r\n");
    const std::string texte =
        entete + "f4 = 444\r\n" + blocMilieu("faux", std::string(tests::marqueFautive) + " n'est pas une phrase\r\n");
    tests::verifieHoteDansUneBoite(hote.hwnd(), e, tests::marqueFautive,
                                   [&](std::int16_t n) { e.remplace(n, texte.c_str()); });
}

// The prototype dialog's Ok with a template that does not begin with the
// result's name: from the error box the host takes the figure away; its own
// figure keeps its prototype.
TEST_F(BoitesMenusVX, BoiteDuDialogueDePrototype) {
    const tests::ExportsBoites e =
        exports("P point libre dans l'espace\r\nQ point libre dans l'espace\r\nM milieu du segment [PQ]\r\n",
                blocMilieu("mil") + "n2 = 222\r\n");
    tests::verifieHoteDansUneBoite(hote.hwnd(), e, "phrase mod", [&](std::int16_t n) {
        tests::valideDialogueCommande(
            hote.hwnd(), "TFenDialogVX", [&] { commande(n, commandePrototype); }, {"pro", "P, Q", "M", "ZZP8"});
    });
}

// The reminders chooser's Ok on a deletion that a protected dependant
// refuses: from the refusal's box the host takes the figure away.
TEST_F(BoitesMenusVX, BoiteDuChoixDesRappelsQuiSupprime) {
    const tests::ExportsBoites e = exports(pointLibre("A", -4, 3) + pointLibre("B", 4, 3) +
                                               "s segment [AB]\r\nObjets prot\xE9g\xE9s: s\r\n",
                                           "n2 = 222\r\nv = 2*n2\r\n");
    tests::verifieHoteDansLaSuppressionDuChoix(hote, e, "VXChoixRappels",
                                               [&](std::int16_t n, std::uint32_t c) { commande(n, c); });
}

}  // namespace
