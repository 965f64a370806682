// The reminders window, the styles palette and the reminders chooser as a
// host sees them: FXAfficheRappels opens the list of the figure's objects
// inside the host window, scrolled to the created objects; command 88 opens
// the palette, a cell chosen and a click on an object restyles it with one
// undo step; the library unloads with each window open.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/Messages.h"
#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"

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

constexpr std::uint32_t commandeAnnuler = 93, commandePalette = 88, commandePiloter = 77, commandeSupprimer = 92,
                        commandeCopieRappels = 106, commandeDeproteger = 111;
constexpr int idListeRappels = 1, idChoixOk = 1, idChoixAnnuler = 2, idListeChoix = 4, idStyleRappels = 1,
              idStyleFermer = 3;
constexpr const char* classeChoix = "FXChoixRappels";

std::string ligne(HWND liste, int i) { return tests::ligneListe(liste, i); }

class RappelsHote : public tests::FigureHote {
protected:
    RappelsHote() : FigureHote(figureLongue()) {}
    void SetUp() override {
        FigureHote::SetUp();
        if (HasFatalFailure()) return;
        afficheRappels = EXPORT_DE(dll, FXAfficheRappels);
        ASSERT_TRUE(afficheRappels);
    }
    HWND fenetreFigure() const override { return panneau.hwnd(); }

    tests::PanneauHote panneau{hote.hwnd()};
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
    // The length unit's line names the frame whole, its formula's ";s:" list kept in it.
    const int unite = tests::ligneDeObjet(liste, "Uoxy");
    ASSERT_GE(unite, 0);
    EXPECT_EQ(ligne(liste, unite), "\\Uoxy;s:Uoxy\\ unit\xE9 de longueur li\xE9" "e au rep\xE8re \\Vovi;s:Vovi\\");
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


// With the styles window open, a host's press of any button brings it back;
// a middle press picks nothing (the figure is not restyled).
TEST_F(RappelsHote, ClicDuMilieuRameneLaPalette) {
    const auto souris = EXPORT_DE(dll, FXMouseDown);
    ASSERT_TRUE(souris);
    EXPECT_EQ(envoie(WM_COMMAND, commandePalette), 1);
    const HWND palette = attend("FXStyles");
    ASSERT_NE(palette, nullptr);
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 28));  // cell 6, red
    const std::string avant = texte();
    ShowWindow(palette, SW_HIDE);
    RECT client{};
    GetClientRect(panneau.hwnd(), &client);
    souris(n, 3, 0, static_cast<float>(client.right / 2), static_cast<float>(client.bottom / 2));
    tests::pompeMessages();
    EXPECT_TRUE(IsWindowVisible(palette));
    EXPECT_EQ(texte(), avant);
}

// The palette opens on its cell 43 without taking its code: until a cell is
// chosen, "R" applies the figure's own style code, here the red chosen in
// the palette's previous opening.
TEST_F(RappelsHote, RAvantToutChoixGardeLeStyleDeLaFigure) {
    EXPECT_EQ(envoie(WM_COMMAND, commandePalette), 1);
    HWND palette = attend("FXStyles");
    ASSERT_NE(palette, nullptr);
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 28));  // cell 6, red
    SendMessageA(GetDlgItem(palette, idStyleFermer), BM_CLICK, 0, 0);
    ASSERT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(palette); }, 2000));

    EXPECT_EQ(envoie(WM_COMMAND, commandePalette), 1);
    palette = attend("FXStyles");
    ASSERT_NE(palette, nullptr);
    SendMessageA(GetDlgItem(palette, idStyleRappels), BM_CLICK, 0, 0);
    const HWND choix = attend(classeChoix);
    ASSERT_NE(choix, nullptr);
    const HWND liste = GetDlgItem(choix, idListeChoix);
    const int a = tests::ligneDeObjet(liste, "A");
    ASSERT_GE(a, 0) << "a colour applies to points";
    SendMessageA(liste, LB_SETSEL, TRUE, a);
    SendMessageA(GetDlgItem(choix, idChoixOk), BM_CLICK, 0, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(choix); }, 2000));
    EXPECT_NE(texte().find("Objet dessinable A, particularit\xE9s: rouge"), std::string::npos) << texte();
}


class ChoixRappelsHote : public RappelsHote {};

// Esc and F4 end the chooser without applying anything, whichever of its
// controls has the focus, or the window itself.
TEST_F(ChoixRappelsHote, EchapEtF4OuQueSoitLeFocus) {
    const std::string avant = texte();
    struct Cas {
        int controle;  // 0: the window itself
        WPARAM touche;
    };
    for (const Cas c : {Cas{idListeChoix, VK_ESCAPE}, Cas{idChoixOk, VK_ESCAPE}, Cas{idChoixAnnuler, VK_F4},
                        Cas{idListeChoix, VK_F4}, Cas{0, VK_ESCAPE}}) {
        EXPECT_EQ(envoie(WM_COMMAND, commandeSupprimer), 1);
        const HWND choix = attend(classeChoix);
        ASSERT_NE(choix, nullptr) << c.controle;
        const HWND liste = GetDlgItem(choix, idListeChoix);
        SendMessageA(liste, LB_SETSEL, TRUE, tests::ligneDeObjet(liste, "d"));
        const HWND cible = c.controle == 0 ? choix : GetDlgItem(choix, c.controle);
        SendMessageA(cible, WM_KEYDOWN, c.touche, 0);
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(choix); }, 2000))
            << "control " << c.controle << ", key " << c.touche;
        EXPECT_EQ(texte(), avant) << "nothing deleted";
    }
}

// Command 106 puts the chosen descriptions on the clipboard as one
// metafile picture, a line each; with nothing chosen Ok does nothing and
// the chooser stays.
TEST_F(ChoixRappelsHote, CopieDesRappelsEnImage) {
    const auto vide = [&] {
        ASSERT_TRUE(OpenClipboard(hote.hwnd()));
        EmptyClipboard();
        CloseClipboard();
    };
    // The picture's extent, in hundredths of a millimetre; zero when none.
    const auto taille = [&] {
        SIZE s{};
        if (!OpenClipboard(hote.hwnd())) return s;
        if (HANDLE bloc = GetClipboardData(CF_METAFILEPICT); bloc != nullptr) {
            if (const auto* image = static_cast<const METAFILEPICT*>(GlobalLock(bloc)); image != nullptr) {
                EXPECT_EQ(image->mm, MM_ANISOTROPIC);
                EXPECT_NE(image->hMF, nullptr);
                s = {image->xExt, image->yExt};
                GlobalUnlock(bloc);
            }
        }
        CloseClipboard();
        return s;
    };
    const auto copie = [&](std::initializer_list<const char*> noms) {
        EXPECT_EQ(envoie(WM_COMMAND, commandeCopieRappels), 1);
        const HWND choix = attend(classeChoix);
        EXPECT_NE(choix, nullptr);
        if (choix == nullptr) return SIZE{};
        const HWND liste = GetDlgItem(choix, idListeChoix);
        for (const char* nom : noms) {
            const int i = tests::ligneDeObjet(liste, nom);
            EXPECT_GE(i, 0) << nom;
            SendMessageA(liste, LB_SETSEL, TRUE, i);
        }
        SendMessageA(GetDlgItem(choix, idChoixOk), BM_CLICK, 0, 0);
        EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(choix); }, 2000)) << "ends after the copy";
        return taille();
    };

    vide();
    EXPECT_EQ(envoie(WM_COMMAND, commandeCopieRappels), 1);
    HWND choix = attend(classeChoix);
    ASSERT_NE(choix, nullptr);
    SendMessageA(GetDlgItem(choix, idChoixOk), BM_CLICK, 0, 0);
    tests::pompeMessages();
    EXPECT_TRUE(IsWindowVisible(choix)) << "nothing chosen: the chooser stays";
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_METAFILEPICT));
    SendMessageA(GetDlgItem(choix, idChoixAnnuler), BM_CLICK, 0, 0);
    ASSERT_TRUE(tests::pompeMessagesJusqua([&] { return !IsWindow(choix); }, 2000));

    vide();
    const SIZE une = copie({"A"});
    ASSERT_GT(une.cx, 0);
    ASSERT_GT(une.cy, 0);
    EXPECT_EQ(une.cx % 27, 0) << "27 hundredths of a millimetre a pixel";
    EXPECT_EQ(une.cy % 27, 0);
    vide();
    const SIZE trois = copie({"A", "B", "d"});
    EXPECT_GE(trois.cx, une.cx);
    EXPECT_GT(trois.cy, 2 * une.cy) << "three lines";
    EXPECT_LT(trois.cy, 4 * une.cy) << "three lines";
}

// A command with no object to act on says so and opens nothing.
TEST_F(ChoixRappelsHote, AucunObjetDisponible) {
    tests::RepondeurBoites r(IDOK);
    envoie(WM_COMMAND, commandeDeproteger);
    tests::pompeMessagesJusqua([&] { return r.aRepondu(); }, 2000);
    ASSERT_TRUE(r.aRepondu());
    EXPECT_EQ(r.texteStatique(), "Aucun objet disponible");
    EXPECT_EQ(r.titre(), "Erreur");
    tests::pompeMessages();
    EXPECT_EQ(tests::fenetreDeClasse(hote.hwnd(), classeChoix), nullptr);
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
                commun::TMessageFigure m;
                m.message = WM_COMMAND;
                m.wParam = std::string(classe) == "FXStyles" ? commandePalette : commandePiloter;
                traiteMessage(n, commun::versHote(&m));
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
