// A host that steps in from the loop of a box or question the plane library
// shows while a menu command, a click or an annex window works on a figure:
// it destroys the figure, destroys it and creates its own in the same slot,
// or makes the slot anew in place. The slot then holds nothing, or exactly
// the host's figure: nothing the command meant for the former figure lands
// in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "test/support/BoitesHote.h"
#include "test/support/BoitesMenus.h"
#include "test/support/ExportsHote.h"
#include "test/support/HoteDll.h"

namespace {

constexpr std::uint32_t commandeStyles = 88, commandePrototype = 95;

const std::string entete = "Figure Flatfig\r\n";

// A horizontal line through the middle of the window, in a colour of its own
// (outside the palette, so a colour click asks first).
std::string droiteColoree(const std::string& couleur) {
    return "A point de coordonn\xE9" "es (-9,0) dans le rep\xE8re Vovi\r\n"
           "B point de coordonn\xE9" "es (9,0) dans le rep\xE8re Vovi\r\n"
           "d droite (AB)\r\nDessin de d: couleur RVB(" + couleur + ")\r\n";
}

// A prototype's block, the image of a point by a point symmetry;
// `ligneEnPlus` goes among its sentences.
std::string blocSymetrie(const std::string& titre, const std::string& ligneEnPlus = "") {
    return "D\xE9" "but de [" + titre + "]\r\nP point donn\xE9\r\nO point donn\xE9\r\n" + ligneEnPlus +
           "S image de P par la sym\xE9trie de centre O\r\nDescription de l'interface\r\n"
           "S " + titre + " de P par rapport \xE0 O\r\nPoint:\r\nCentre:\r\nImage:\r\nFin de [" + titre + "]\r\n";
}

class BoitesMenusHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(table.complete() && traiteMessage);
    }

    tests::ExportsBoites exports(const std::string& ancien, const std::string& nouveau) {
        tests::ExportsBoites e = x;
        e.ancien = entete + ancien;
        e.nouveau = entete + nouveau;
        return e;
    }
    void envoie(std::int16_t n, std::uint32_t message, std::uint32_t w, int px = 0, int py = 0) {
        commun::TMessageFigure m;
        m.message = message;
        m.wParam = w;
        m.x = static_cast<std::int16_t>(px);
        m.y = static_cast<std::int16_t>(py);
        traiteMessage(n, commun::versHote(&m));
    }
    std::string texte(std::int16_t n) {
        std::string t(70000, '\0');
        t.resize(static_cast<std::size_t>(std::max(x.texte(n, t.data()), 0)));
        return t;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    const decltype(&traiteMessageFXParNumero) traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
    const tests::ExportsFigures table = tests::exportsFlatfig(dll);
    tests::ExportsBoites x{table, {}, {}};
};

// The styles palette's colour clicked on an object of a colour of its own:
// the question whether to replace it. From its loop the host takes the
// figure away; answered Yes, no colour lands in the host's figure, whose
// line has the same number.
TEST_F(BoitesMenusHote, QuestionDeLaPaletteDesStyles) {
    const tests::ExportsBoites e = exports(droiteColoree("10, 200, 30"), droiteColoree("20, 100, 220") + "n2 = 222\r\n");
    tests::verifieHoteDansUneBoite(
        hote.hwnd(), e, "",
        [&](std::int16_t n) {
            envoie(n, WM_COMMAND, commandeStyles);
            tests::pompeMessages();
            const HWND palette = tests::fenetreDeClasse(hote.hwnd(), "FXStyles");
            ASSERT_NE(palette, nullptr);
            // Cell 6, red.
            SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 28));
            // Down the middle of the figure until a click meets the line: the
            // figure then changed, or went.
            const std::string avant = texte(n);
            RECT client{};
            GetClientRect(hote.hwnd(), &client);
            for (int y = 2; y < client.bottom && texte(n) == avant; y += 4) {
                envoie(n, WM_LBUTTONDOWN, 0, client.right / 2, y);
                envoie(n, WM_LBUTTONUP, 0, client.right / 2, y);
                tests::pompeMessages();
            }
        },
        IDYES);
}

// A prototype block whose sentences hold a faulty line, in a text applied
// to a figure without prototypes: from the box quoting the line the host
// takes the figure away; its own figure keeps its prototype.
TEST_F(BoitesMenusHote, BoiteDUnBlocDePrototypeDansUnTexte) {
    const tests::ExportsBoites e = exports("a1 = 111\r\n", blocSymetrie("sym") + "n2 = 222\r\n");
    const std::string t =
        entete + "f4 = 444\r\n" + blocSymetrie("faux", std::string(tests::marqueFautive) + " n'est pas une phrase\r\n");
    tests::verifieHoteDansUneBoite(hote.hwnd(), e, tests::marqueFautive,
                                   [&](std::int16_t n) { e.remplace(n, t.c_str()); });
}

// The prototype dialog's Ok with a template that does not begin with the
// result's name: from the error box the host takes the figure away; its own
// figure keeps its prototype.
TEST_F(BoitesMenusHote, BoiteDuDialogueDePrototype) {
    const tests::ExportsBoites e = exports("P point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n"
                                           "O point de coordonn\xE9" "es (3,1) dans le rep\xE8re Vovi\r\n"
                                           "S image de P par la sym\xE9trie de centre O\r\n",
                                           blocSymetrie("sym") + "n2 = 222\r\n");
    tests::verifieHoteDansUneBoite(hote.hwnd(), e, "", [&](std::int16_t n) {
        tests::valideDialogueCommande(
            hote.hwnd(), "TFenDialog", [&] { envoie(n, WM_COMMAND, commandePrototype); }, {"pro", "P, O", "S", "ZZP8"});
    });
}

// The reminders chooser's Ok on a deletion that a protected dependant
// refuses: from the refusal's box the host takes the figure away.
TEST_F(BoitesMenusHote, BoiteDuChoixDesRappelsQuiSupprime) {
    const tests::ExportsBoites e = exports(droiteColoree("10, 200, 30") + "Objets prot\xE9g\xE9s: d\r\n", "n2 = 222\r\n");
    tests::verifieHoteDansLaSuppressionDuChoix(hote, e, "FXChoixRappels", [&](std::int16_t n, std::uint32_t c) {
        envoie(n, WM_COMMAND, c);
        tests::pompeMessages();
    });
}

}  // namespace
