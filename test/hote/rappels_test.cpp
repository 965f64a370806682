// The reminders window, the styles palette and the reminders chooser as a
// host sees them: FXAfficheRappels opens the list of the figure's objects
// inside the host window, scrolled to the created objects; command 88 opens
// the palette, a cell chosen and a click on an object restyles it with one
// undo step; the library unloads with each window open.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/FXmessages.h"
#include "test/support/HoteDll.h"

namespace {

const char* const figureRappels =
    "Figure Flatfig\r\nA point libre\r\nObjet libre A, param\xE8tres: -1, 0\r\n"
    "B point libre\r\nObjet libre B, param\xE8tres: 1, 0\r\nd droite (AB)\r\n";

// Enough objects that their list does not fit the host: it scrolls.
std::string figureLongue() {
    std::string t = figureRappels;
    for (int i = 0; i < 60; ++i) t += "P" + std::to_string(i) + " point libre\r\n";
    return t;
}

// The figure in a panel of the host's main window, as a host lays it out:
// the library's windows stand in the main window's client area.
class PanneauHote {
public:
    explicit PanneauHote(HWND principale) {
        RECT r{};
        GetClientRect(principale, &r);
        hwnd_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, r.right, r.bottom, principale, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    }
    ~PanneauHote() { DestroyWindow(hwnd_); }
    PanneauHote(const PanneauHote&) = delete;
    PanneauHote& operator=(const PanneauHote&) = delete;
    HWND hwnd() const { return hwnd_; }

private:
    HWND hwnd_ = nullptr;
};
constexpr std::uint32_t commandeAnnuler = 93, commandePalette = 88, commandePiloter = 77;
constexpr int idListeRappels = 1, idListeChoix = 4;

std::string ligne(HWND liste, int i) {
    std::string t(static_cast<std::size_t>(SendMessageA(liste, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, '\0');
    SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
    t.resize(t.size() - 1);
    return t;
}

class RappelsHote : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        texteFigure = EXPORT_DE(dll, FXTexteFigure);
        traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
        afficheRappels = EXPORT_DE(dll, FXAfficheRappels);
        ASSERT_TRUE(cree && detruit && texteFigure && traiteMessage && afficheRappels);
        n = cree(panneau.hwnd(), nullptr, texteFigure_.c_str(), "");
        ASSERT_GT(n, 0);
        tests::pompeMessages();
    }
    void TearDown() override {
        detruit(n);
        tests::pompeMessages();
    }
    std::uint8_t envoie(UINT message, std::uint32_t w, int x = 0, int y = 0) {
        flatfig::TMessageFigure m;
        m.message = message;
        m.wParam = w;
        m.x = static_cast<std::int16_t>(x);
        m.y = static_cast<std::int16_t>(y);
        return traiteMessage(n, flatfig::versHote(&m));
    }
    std::string texte() {
        std::string t(static_cast<std::size_t>(texteFigure(n, nullptr)) + 1, '\0');
        t.resize(static_cast<std::size_t>(texteFigure(n, t.data())));
        return t;
    }
    HWND attend(const char* classe) {
        HWND h = nullptr;
        tests::pompeMessagesJusqua([&] { return (h = tests::fenetreDeClasse(hote.hwnd(), classe)) != nullptr; }, 3000);
        return h;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote{640, 480};
    PanneauHote panneau{hote.hwnd()};
    std::string texteFigure_ = figureLongue();
    std::int16_t n = 0;
    decltype(EXPORT_DE(dll, FXCreeFigEtRenvoieNumero)) cree = nullptr;
    decltype(EXPORT_DE(dll, FXDetruitFigure)) detruit = nullptr;
    decltype(EXPORT_DE(dll, FXTexteFigure)) texteFigure = nullptr;
    decltype(EXPORT_DE(dll, traiteMessageFXParNumero)) traiteMessage = nullptr;
    decltype(EXPORT_DE(dll, FXAfficheRappels)) afficheRappels = nullptr;
};

TEST_F(RappelsHote, FenetreDesRappels) {
    afficheRappels(0xFFFF0000u);  // figure 0 in the low bits: nothing
    EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), "FXRappels"), nullptr);
    afficheRappels(static_cast<std::uint32_t>(n) | 0x12340000u);
    const HWND fenetre = tests::fenetreDeClasse(hote.hwnd(), "FXRappels");
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(GetAncestor(fenetre, GA_PARENT), hote.hwnd());
    RECT r{}, client{};
    GetWindowRect(fenetre, &r);
    MapWindowPoints(nullptr, hote.hwnd(), reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(hote.hwnd(), &client);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, client.right);
    EXPECT_LE(r.bottom, client.bottom - 25);

    const HWND liste = GetDlgItem(fenetre, idListeRappels);
    EXPECT_EQ(ligne(liste, 0).rfind("$r-----", 0), 0u) << ligne(liste, 0);
    const int haut = static_cast<int>(SendMessageA(liste, LB_GETTOPINDEX, 0, 0));
    EXPECT_GT(haut, 0);
    EXPECT_EQ(ligne(liste, haut), "$r----- OBJETS CR\xC9\xC9S -----") << "the created objects' heading on top";
    // Its close box closes it through the library's mother window.
    SendMessageA(fenetre, WM_CLOSE, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(fenetre); }, 2000));
}

TEST_F(RappelsHote, ClicDeStyleAvecUneAnnulation) {
    const std::string avant = texte();
    EXPECT_EQ(envoie(WM_COMMAND, commandePalette), 1);
    const HWND palette = attend("FXStyles");
    ASSERT_NE(palette, nullptr);
    // Cell 6, red.
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 28));
    // Down the middle of the figure until a click meets the line.
    RECT client{};
    GetClientRect(panneau.hwnd(), &client);
    for (int y = 2; y < client.bottom && texte() == avant; y += 4) {
        envoie(WM_LBUTTONDOWN, 0, client.right / 2, y);
        envoie(WM_LBUTTONUP, 0, client.right / 2, y);
        tests::pompeMessages();
    }
    const std::string apres = texte();
    ASSERT_NE(apres, avant) << "no click restyled the line";
    EXPECT_NE(apres.find("d droite (AB)"), std::string::npos);
    EXPECT_TRUE(IsWindow(palette)) << "the palette stays";
    EXPECT_EQ(envoie(WM_COMMAND, commandeAnnuler), 1);
    EXPECT_EQ(texte(), avant) << "one undo step takes the click back";
}

// The library unloads with each of its windows open.
TEST(RappelsChargement, DechargeAvecChaqueFenetre) {
    tests::FenetreHote hote;
    for (const char* classe : {"FXRappels", "FXStyles", "FXChoixRappels"}) {
        HWND fenetre = nullptr;
        {
            tests::BibliothequeChargee dll("flatfig.dll");
            ASSERT_TRUE(dll.chargee()) << classe;
            const auto cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
            const auto detruit = EXPORT_DE(dll, FXDetruitFigure);
            const auto traiteMessage = EXPORT_DE(dll, traiteMessageFXParNumero);
            const auto afficheRappels = EXPORT_DE(dll, FXAfficheRappels);
            ASSERT_TRUE(cree && detruit && traiteMessage && afficheRappels);
            const std::int16_t n = cree(hote.hwnd(), nullptr, figureRappels, "");
            ASSERT_GT(n, 0);
            if (std::string(classe) == "FXRappels") {
                afficheRappels(static_cast<std::uint32_t>(n));
            } else {
                flatfig::TMessageFigure m;
                m.message = WM_COMMAND;
                m.wParam = std::string(classe) == "FXStyles" ? commandePalette : commandePiloter;
                traiteMessage(n, flatfig::versHote(&m));
            }
            ASSERT_TRUE(tests::pompeMessagesJusqua(
                [&] { return (fenetre = tests::fenetreDeClasse(hote.hwnd(), classe)) != nullptr; }, 3000))
                << classe;
            detruit(n);
        }
        EXPECT_FALSE(IsWindow(fenetre)) << classe << " goes with the library";
        tests::pompeMessages();
    }
}

}  // namespace
