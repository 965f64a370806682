#pragma once
// What a host hears of each way its figure changes, checked row by row on a
// table of either library: the notices (WM_KEYUP codes in order), the
// modified flag, the last free object moved, and the mobile a move notice
// carries, named by the library while the host handles that notice.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "test/support/ActionAuPremierAvis.h"
#include "test/support/HoteDll.h"

namespace tests {

struct CasAvis {
    const char* quoi;
    std::function<void()> action;
    std::vector<WPARAM> avis;  // the WM_KEYUP codes, in order
    const char* dernier;       // the last free object moved after it (null: not checked)
    const char* nomDuMobile;   // the mobile named in the handler of the last move notice
};

// The library's side of one figure: save it (the modified flag cleared:
// true when it was), whether it is modified, the names of its mobile and of
// its last free object moved.
struct FigureEcoutee {
    std::function<bool()> sauve;
    std::function<bool()> modifiee;
    std::function<std::string()> nomDuMobile;
    std::function<std::string()> dernierBouge;
};

// Each row from a saved figure. A row whose notices begin with 1025 is a
// change told as such; any other marks the figure modified without it, and
// a move notice carries a number other than 0. The grab (1048) carries the
// mobile the keyboard step before it carried; the steps of the drag carry
// another, the dragged point.
inline void verifieAvis(FenetreHote& hote, const std::vector<CasAvis>& cas, const FigureEcoutee& figure) {
    constexpr WPARAM modifiee = 1025, pasClavier = 1033, saisie = 1048;
    LPARAM mobileAvant = -1;
    for (const CasAvis& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(figure.sauve());
        ASSERT_FALSE(figure.modifiee());
        hote.recus.clear();
        std::string nomEntendu;
        {
            const ActionAuPremierAvis a(hote.hwnd(), c.avis.empty() ? 0 : c.avis.back(),
                                        [&] { nomEntendu = figure.nomDuMobile(); });
            c.action();
        }
        std::vector<WPARAM> avis;
        std::vector<LPARAM> parametres;
        for (const MessageRecu& r : hote.recus)
            if (r.message == WM_KEYUP) {
                avis.push_back(r.wParam);
                parametres.push_back(r.lParam);
            }
        EXPECT_EQ(avis, c.avis);
        if (c.dernier != nullptr) {
            EXPECT_EQ(figure.dernierBouge(), c.dernier);
        }
        if (!c.avis.empty() && c.avis.front() == modifiee) continue;
        EXPECT_TRUE(figure.modifiee()) << "modified without 1025";
        if (c.avis.empty() || avis.size() != c.avis.size()) continue;
        EXPECT_EQ(nomEntendu, c.nomDuMobile);
        EXPECT_NE(parametres.back(), 0);
        if (c.avis.front() == pasClavier) mobileAvant = parametres.front();
        if (c.avis.front() == saisie) {
            EXPECT_EQ(parametres.front(), mobileAvant) << "the grab: the mobile before the drag";
            EXPECT_NE(parametres.back(), mobileAvant) << "a step: the dragged point";
        }
    }
}

}  // namespace tests
