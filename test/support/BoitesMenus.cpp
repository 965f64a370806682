/*
 * Runs the chooser's deletion until its refusal box shows, and lets the host act on the slot from
 * inside that box. A reference text is first read from an undisturbed figure of x.nouveau, then
 * one refusal passes without interference, then each intervention gets a figure of its own. The
 * answerer of the boxes must exist before Ok is sent, because the box opens and closes within that
 * call. Afterwards the slot's text is compared with the reference, and the notices received with
 * none.
 */
#include "test/support/BoitesMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "test/support/RepondeurBoites.h"

namespace tests {

namespace {

constexpr std::uint32_t commandeRepeter = 81, commandeSupprimer = 92, avisFigureModifiee = 1025;
constexpr int idChoixOk = 1, idListeChoix = 4;

// The export is given no buffer size, so the text must fit in 70000 characters. A negative answer
// counts as 0 and gives an empty string, the value the check expects of a destroyed figure's slot.
std::string texteDe(const ExportsBoites& x, std::int16_t n) {
    std::string t(70000, '\0');
    t.resize(static_cast<std::size_t>(std::max(x.texte(n, t.data()), 0)));
    return t;
}

// The deletion's chooser opened on figure n, every line chosen; null when
// it did not open.
HWND choixToutChoisi(HWND hote, const char* classeChoix,
                     const std::function<void(std::int16_t, std::uint32_t)>& commande, std::int16_t n) {
    commande(n, commandeSupprimer);
    pompeMessages();
    const HWND choix = fenetreDeClasse(hote, classeChoix);
    // Index -1 makes LB_SETSEL select every line at once, which works on a multiple-selection list
    // only.
    if (choix != nullptr) SendMessageA(GetDlgItem(choix, idListeChoix), LB_SETSEL, TRUE, -1);
    return choix;
}

// SendMessage returns once the chooser has handled the click, so a box shown by the deletion runs
// its whole loop inside this call.
void valide(HWND choix) {
    SendMessageA(choix, WM_COMMAND, MAKEWPARAM(idChoixOk, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(choix, idChoixOk)));
    pompeMessages();
}

}  // namespace

void verifieHoteDansLaSuppressionDuChoix(FenetreHote& hote, const ExportsBoites& x, const char* classeChoix,
                                         const std::function<void(std::int16_t, std::uint32_t)>& commande) {
    std::string reference;
    {
        const std::int16_t r = x.cree(hote.hwnd(), x.nouveau.c_str());
        reference = texteDe(x, r);
        x.detruit(r);
        pompeMessages();
    }
    // Once left alone: the plane library swallows the first error report
    // after its load.
    {
        const std::int16_t n = x.cree(hote.hwnd(), x.ancien.c_str());
        ASSERT_GT(n, 0);
        const HWND choix = choixToutChoisi(hote.hwnd(), classeChoix, commande, n);
        ASSERT_NE(choix, nullptr);
        RepondeurBoites r(IDOK, 4);
        valide(choix);
        x.detruit(n);
        pompeMessages();
    }
    enum class Intervention { detruit, recree, remplace };
    const struct {
        const char* nom;
        Intervention i;
    } cas[] = {{"destroys the figure", Intervention::detruit},
               {"destroys it and creates its own in the slot", Intervention::recree},
               {"makes the slot anew in place", Intervention::remplace}};
    for (const auto& [nom, i] : cas) {
        SCOPED_TRACE(std::string("from the refusal's box, the host ") + nom);
        const std::int16_t n = x.cree(hote.hwnd(), x.ancien.c_str());
        ASSERT_GT(n, 0);
        const HWND choix = choixToutChoisi(hote.hwnd(), classeChoix, commande, n);
        ASSERT_NE(choix, nullptr);
        bool intervenu = false;
        std::int16_t creee = -1;
        {
            RepondeurBoites r(IDOK, 4);
            r.avantReponse([&](HWND) {
                // Only the first box triggers the intervention. The flag is set before acting,
                // since destroying, creating and pumping can bring other boxes here.
                if (intervenu) return;
                intervenu = true;
                if (i == Intervention::remplace) x.creeSur(n, x.nouveau.c_str());
                else x.detruit(n);
                if (i == Intervention::recree) creee = x.cree(hote.hwnd(), x.nouveau.c_str());
                pompeMessages();
                // Cleared last, after the pump, so that notices caused by the host's own changes
                // are forgotten and only those sent once the deletion resumes are counted.
                hote.recus.clear();
            });
            valide(choix);
        }
        ASSERT_TRUE(intervenu) << "no refusal box showed";
        EXPECT_EQ(hote.nombre(WM_KEYUP, avisFigureModifiee), 0u) << "the host told of a change the slot never had";
        if (i == Intervention::detruit) {
            EXPECT_EQ(texteDe(x, n), "") << "the destroyed figure is back";
            continue;
        }
        // Only this case can land elsewhere: the creation picks its slot itself, whereas creeSur
        // is told which one to use.
        if (i == Intervention::recree) EXPECT_EQ(creee, n) << "the host's figure took another slot";
        EXPECT_EQ(texteDe(x, n), reference) << "the host's new figure was touched";
        commande(n, commandeRepeter);
        pompeMessages();
        EXPECT_EQ(fenetreDeClasse(hote.hwnd(), classeChoix), nullptr)
            << "the host's figure repeats the deletion it never ran";
        x.detruit(n);
        pompeMessages();
    }
}

}  // namespace tests
