// A host drives space figures with the mouse and the keyboard: the messages
// go in through the input exports and the dispatcher, the notices come back
// to the host window, and the values are read back from the figure text.
// Window pixels are computed here from the camera's formulas at rotations
// (0, 0, 0), where the screen's x follows the world's y and its y the
// world's -z.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "test/support/EcartImages.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHebergeeVX.h"
#include "test/volfig/hote/FigureHoteVX.h"

namespace {

constexpr std::uint32_t avisSaisie = 1048, avisSouris = 1032, avisClavier = 1033;

class InteractionVX : public tests::FigureHebergeeVX {
protected:
    void SetUp() override {
        FigureHebergeeVX::SetUp();
        ASSERT_TRUE(baisse && deplace && leve);
    }
    void presse(std::int16_t n, int x, int y, UINT message = WM_LBUTTONDOWN) {
        FXMessageFigure m{message, 0, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0};
        EXPECT_EQ(traite(n, &m), 1);
    }
    // The parameters written in the figure text for the free object.
    std::vector<double> parametres(std::int16_t n, const std::string& nom) {
        return tests::parametresLibresVX(dll, n, nom);
    }
    double angle(std::int16_t n, const char* nom) { return EXPORT_DE(dll, VXValeurScalaireDouble)(n, nom); }
    // The rest of the figure text's line after `debut`; empty when no line has it.
    std::string suiteDeLigne(std::int16_t n, const std::string& debut) {
        std::string texte(70000, '\0');
        texte.resize(static_cast<std::size_t>(EXPORT_DE(dll, VXTexteFigure)(n, texte.data())));
        const std::size_t p = texte.find(debut);
        if (p == std::string::npos) return {};
        return texte.substr(p + debut.size(), texte.find('\r', p) - p - debut.size());
    }
    void glisse(std::int16_t n, POINT de, POINT a) {
        presse(n, de.x, de.y);
        EXPECT_EQ(deplace(n, 0, 0, static_cast<float>(a.x), static_cast<float>(a.y)), 1);
        EXPECT_EQ(leve(n, 1, 0, static_cast<float>(a.x), static_cast<float>(a.y)), 1);
    }

    // The press reads the keyboard's global state, which may lag behind the
    // key sent: it is made once Ctrl reads as held.
    static bool ctrl(bool enfoncee) {
        INPUT e{};
        e.type = INPUT_KEYBOARD;
        e.ki.wVk = VK_CONTROL;
        e.ki.dwFlags = enfoncee ? 0 : KEYEVENTF_KEYUP;
        SendInput(1, &e, sizeof e);
        return tests::pompeMessagesJusqua([&] { return ((GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) == enfoncee; },
                                          2000);
    }
    // The height of the tip a Ctrl press at p opened (0 for none), closed by the release.
    LONG hauteurBulle(std::int16_t n, POINT p) {
        LONG h = 0;
        if (ctrl(true)) {
            presse(n, p.x, p.y);
            if (HWND b = tests::fenetreDuProgramme(nullptr, "InfoObj"); b != nullptr) {
                RECT r{};
                GetWindowRect(b, &r);
                h = r.bottom - r.top;
            }
        }
        ctrl(false);
        leve(n, 1, 0, static_cast<float>(p.x), static_cast<float>(p.y));
        EXPECT_EQ(tests::fenetreDuProgramme(nullptr, "InfoObj"), nullptr) << "closed at the release";
        return h;
    }

    decltype(&VXMouseDown) baisse = EXPORT_DE(dll, VXMouseDown);
    decltype(&VXMouseMove) deplace = EXPORT_DE(dll, VXMouseMove);
    decltype(&VXMouseUp) leve = EXPORT_DE(dll, VXMouseUp);
};

const std::string pointA = "A point libre dans l'espace\r\n   Objet libre A, param\xE8tres: 0, 0, 0\r\n";

// The library's own hand cursors, loaded by name from its resources.
TEST_F(InteractionVX, CurseursDeLaBibliotheque) {
    for (const char* nom : {"main", "mainPincee", "mainTournante", "mainPlateTournante"}) {
        SCOPED_TRACE(nom);
        HANDLE c = LoadImageA(dll.module(), nom, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE);
        EXPECT_NE(c, nullptr);
        if (c != nullptr) DestroyCursor(static_cast<HCURSOR>(c));
    }
}

// A press less than 20 pixels from a free point grabs it (the host hears
// 1048 with the previous mobile), one at 20 pixels does not.
TEST_F(InteractionVX, SaisieAMoinsDeVingtPixels) {
    const std::int16_t n = figure(pointA);
    ASSERT_NE(n, 0);
    const POINT a = pixel(0, 0, 0);
    struct Cas {
        int dx, dy;
        bool saisi;
    };
    for (const Cas c : {Cas{19, 0, true}, Cas{0, -19, true}, Cas{20, 0, false}, Cas{12, 16, false}, Cas{11, 16, true}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        hote.recus.clear();
        presse(n, a.x + c.dx, a.y + c.dy);
        EXPECT_EQ(hote.nombre(WM_KEYUP, avisSaisie), c.saisi ? 1u : 0u);
        EXPECT_EQ(leve(n, 1, 0, static_cast<float>(a.x + c.dx), static_cast<float>(a.y + c.dy)), 1);
    }
    // Numbers of no figure answer 0 and do nothing.
    for (std::int32_t autre : {0, 65, n + 1}) {
        FXMessageFigure m{WM_LBUTTONDOWN, 0, 0, 0, 0};
        EXPECT_EQ(traite(autre, &m), 0);
        EXPECT_EQ(touche(autre, VK_UP), 0);
        EXPECT_EQ(deplace(autre, 0, 0, 1, 1), 0);
    }
    EXPECT_EQ(leve(n, 3, 0, 1, 1), 0) << "only buttons 1 and 2";
}

// Under an annex window of the figure other than the command dialog or the
// styles palette (here the reminders chooser of command 92 and the
// figure-text editor), a host's press only activates, which gives the
// activation to that window: the point under it is not grabbed and the
// moves that follow drag nothing.
TEST_F(InteractionVX, ClicDeLHoteSousUneFenetreAnnexe) {
    struct Cas {
        const char* classe;
        std::function<void(std::int16_t)> ouvre;
    };
    const Cas cas[] = {
        {"VXChoixRappels", [&](std::int16_t n) { tests::commandeMenuVX(dll, n, 92); }},
        {"VXEditeurFigure", [&](std::int16_t n) { EXPORT_DE(dll, VXAfficheEditeurFigure)(n); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.classe);
        const std::int16_t n = figure(pointA);
        ASSERT_NE(n, 0);
        c.ouvre(n);
        HWND annexe = nullptr;
        ASSERT_TRUE(tests::pompeMessagesJusqua(
            [&] { return (annexe = tests::fenetreDeClasse(hote.hwnd(), c.classe)) != nullptr; }, 3000));
        hote.recus.clear();
        const POINT a = pixel(0, 0, 0);
        baisse(n, 1, 0, static_cast<float>(a.x), static_cast<float>(a.y));
        deplace(n, 0, 0, static_cast<float>(a.x + 40), static_cast<float>(a.y));
        leve(n, 1, 0, static_cast<float>(a.x + 40), static_cast<float>(a.y));
        tests::pompeMessages();
        EXPECT_EQ(hote.nombre(WM_KEYUP, avisSaisie), 0u) << "nothing grabbed";
        EXPECT_EQ(parametres(n, "A"), (std::vector<double>{0, 0, 0}));
        EXPECT_TRUE(IsWindowVisible(annexe)) << "the annex window has the activation";
    }
}

// A free point in space dragged to a pixel lands where the inverse
// projection puts it: in the plane through it facing the viewer.
TEST_F(InteractionVX, PointLibreSousLeCurseur) {
    const std::int16_t n = figure("A point libre dans l'espace\r\n   Objet libre A, param\xE8tres: 0.3, 0.25, -0.5\r\n");
    ASSERT_NE(n, 0);
    const POINT a = pixel(0.3, 0.25, -0.5);
    presse(n, a.x, a.y);
    ASSERT_EQ(hote.nombre(WM_KEYUP, avisSaisie), 1u);
    // The closed hand while the point is held; the cursor sits on the point.
    const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
    EXPECT_NE(GetCursor(), fleche);
    POINT curseur{};
    GetCursorPos(&curseur);
    ScreenToClient(hote.hwnd(), &curseur);
    EXPECT_EQ(curseur.x, a.x);
    EXPECT_EQ(curseur.y, a.y);
    // A move onto the grab position changes nothing.
    EXPECT_EQ(deplace(n, 0, 0, static_cast<float>(a.x), static_cast<float>(a.y)), 1);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSouris), 0u);
    const int x = a.x + 37, y = a.y - 23;
    EXPECT_EQ(deplace(n, 0, 0, static_cast<float>(x), static_cast<float>(y)), 1);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSouris), 1u);
    leve(n, 1, 0, static_cast<float>(x), static_cast<float>(y));
    EXPECT_EQ(GetCursor(), fleche);
    const std::vector<double> p = parametres(n, "A");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0], 0.3, 1e-9);
    EXPECT_NEAR(p[1], (x - largeur * 0.5) / pixelsParUnite, 1e-6);
    EXPECT_NEAR(p[2], -(y - hauteur * 0.5) / pixelsParUnite, 1e-6);
}

// A point on a segment dragged past either end stops exactly at it.
TEST_F(InteractionVX, PointSurSegmentArreteAuxBouts) {
    const std::int16_t n = figure(pointA +
                                  "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 0, 2, 0\r\n"
                                  "s segment [AB]\r\nM point libre sur le segment s\r\n"
                                  "   Objet libre M, param\xE8tre: 0.5\r\n");
    ASSERT_NE(n, 0);
    const POINT m = pixel(0, 1, 0);
    presse(n, m.x, m.y);
    ASSERT_EQ(hote.nombre(WM_KEYUP, avisSaisie), 1u);
    const int loin = static_cast<int>(3 * pixelsParUnite);
    deplace(n, 0, 0, static_cast<float>(m.x + loin), static_cast<float>(m.y + 5));
    EXPECT_EQ(parametres(n, "M"), std::vector<double>{1});
    deplace(n, 0, 0, static_cast<float>(m.x - loin), static_cast<float>(m.y));
    EXPECT_EQ(parametres(n, "M"), std::vector<double>{0});
    leve(n, 1, 0, static_cast<float>(m.x - loin), static_cast<float>(m.y));
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSouris), 2u);
}

// A right drag turns the view unless view changes are forbidden (and no
// Ctrl or Shift is held).
TEST_F(InteractionVX, TourAuBoutonDroit) {
    for (const bool interdit : {true, false}) {
        SCOPED_TRACE(interdit);
        const std::int16_t n = figure(pointA + (interdit ? "Changement de vue interdit\r\n" : ""));
        ASSERT_NE(n, 0);
        presse(n, 100, 100, WM_RBUTTONDOWN);
        deplace(n, 0, 0, 160, 102);
        leve(n, 2, 0, 160, 102);
        const double h = angle(n, "rotHorizontale"), v = angle(n, "rotVerticale"), fr = angle(n, "rotFrontale");
        if (interdit) {
            EXPECT_EQ(h, 0);
            EXPECT_EQ(v, 0);
            EXPECT_EQ(fr, 0);
        } else {
            // A horizontal drag with a small wobble turns about the screen's
            // vertical axis only, by 3 (L / D)^1.3, D the window's diagonal.
            const double attendu = 3 * std::pow(std::hypot(60.0, 2.0) / std::hypot(largeur, hauteur), 1.3);
            EXPECT_NEAR(std::fabs(v), attendu, 1e-9);
            EXPECT_NEAR(h, 0, 1e-12);
            EXPECT_NEAR(fr, 0, 1e-12);
        }
    }
}

// Shift+Left turns the view about the screen's vertical axis by the
// keyboard rotation step (5 degrees); Shift+Right turns it back.
TEST_F(InteractionVX, MajGaucheTourneDeCinqDegres) {
    const std::int16_t n = figure(pointA);
    ASSERT_NE(n, 0);
    keybd_event(VK_SHIFT, 0, 0, 0);
    touche(n, VK_LEFT);
    const double v = angle(n, "rotVerticale"), h = angle(n, "rotHorizontale"), fr = angle(n, "rotFrontale");
    touche(n, VK_RIGHT);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_NEAR(std::fabs(v), 5 * std::numbers::pi / 180, 1e-12);
    EXPECT_NEAR(h, 0, 1e-12);
    EXPECT_NEAR(fr, 0, 1e-12);
    EXPECT_NEAR(angle(n, "rotVerticale"), 0, 1e-12);
}

// Keyboard moves of the mobile: a point on a segment stops at its end (the
// refused move tells the host nothing), a point on a sphere wraps its
// longitude and refuses to pass the pole, a looped integer wraps round.
TEST_F(InteractionVX, DeplacementsAuClavier) {
    const std::int16_t n = figure(
        pointA + "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 0, 2, 0\r\n"
                 "s segment [AB]\r\nM point libre sur le segment s\r\n   Objet libre M, param\xE8tre: 1\r\n"
                 "sp sph\xE8re de centre B et de rayon 2 (unit\xE9 de longueur Uxyz)\r\n"
                 "P point libre sur la sph\xE8re sp\r\n   Objet libre P, param\xE8tres: 175, 0\r\n"
                 "Pas de pilotage au clavier de P: 0.3490658503988659 (modifiable)\r\n"
                 "q entier libre de [0,3]\r\n   Objet libre q, param\xE8tre: 1\r\n"
                 "Pas de pilotage au clavier de q: 1 (modifiable)\r\nPilotage en boucle pour: q\r\n"
                 "Objet libre actif au clavier: M\r\n");
    ASSERT_NE(n, 0);
    // The segment.
    touche(n, VK_UP);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisClavier), 0u);
    EXPECT_EQ(parametres(n, "M"), std::vector<double>{1});
    touche(n, VK_DOWN);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisClavier), 1u);
    ASSERT_EQ(parametres(n, "M").size(), 1u);
    EXPECT_LT(parametres(n, "M")[0], 1);
    touche(n, VK_RIGHT);
    EXPECT_EQ(parametres(n, "M"), std::vector<double>{1});
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisClavier), 2u);

    // The sphere, by steps of 10 degrees given as a length on its radius 2:
    // 175 + 10 wraps to -175; the pole refuses Up, Right, Left.
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "Objet libre actif au clavier: P");
    touche(n, VK_RIGHT);
    std::vector<double> p = parametres(n, "P");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0], -175, 1e-9);
    for (int k = 0; k < 9; ++k) touche(n, VK_UP);
    EXPECT_NEAR(parametres(n, "P")[1], 90, 1e-9);
    hote.recus.clear();
    for (int t : {VK_UP, VK_RIGHT, VK_LEFT}) touche(n, t);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisClavier), 0u);
    const std::vector<double> auPole = parametres(n, "P");
    ASSERT_EQ(auPole.size(), 2u);
    EXPECT_NEAR(auPole[0], -175, 1e-9);
    EXPECT_NEAR(auPole[1], 90, 1e-9);
    touche(n, VK_DOWN);
    EXPECT_NEAR(parametres(n, "P")[1], 80, 1e-9);

    // The looped integer in [0, 3]: 1, 2, 3, then 0.
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "Objet libre actif au clavier: q");
    std::vector<double> valeurs;
    for (int k = 0; k < 3; ++k) {
        touche(n, VK_UP);
        valeurs.push_back(EXPORT_DE(dll, VXValeurScalaireDouble)(n, "q"));
    }
    EXPECT_EQ(valeurs, (std::vector<double>{2, 3, 0}));
}

// A figure importing its free real r (and d = 2r), driven from the keyboard
// by steps of 0.5.
const std::string reelPartage = "r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n"
                                "Pas de pilotage au clavier de r: 0.5 (modifiable)\r\n"
                                "d = 2*r\r\nImportation active\r\nObjet libre actif au clavier: r\r\n";

// Two figures importing a shared real: a keyboard move in one changes the
// value in the other once the move is imported.
TEST_F(InteractionVX, DeuxFiguresPartagentUnReel) {
    const std::int16_t a = figure(reelPartage), b = figure(reelPartage);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    touche(a, VK_UP);
    EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(a, "r"), 1.5);
    tests::pompeMessagesJusqua([&] { return EXPORT_DE(dll, VXValeurScalaireDouble)(b, "r") == 1.5; }, 2000);
    EXPORT_DE(dll, VXimporteMouvement)(b);
    EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(b, "r"), 1.5);
    EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(b, "d"), 3.0);
}

// The step keys: the first "+" shows the mobile's step, each further one
// while it is shown doubles it ("-" halves it); any other message takes the
// notice away, and the next "+" shows the step again unchanged.
TEST_F(InteractionVX, PasDuMobileAuClavier) {
    const std::int16_t n = figure("r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n"
                                  "Pas de pilotage au clavier de r: 0.5 (modifiable)\r\n"
                                  "Objet libre actif au clavier: r\r\n");
    ASSERT_NE(n, 0);
    const auto pas = [&] {
        std::string texte(70000, '\0');
        texte.resize(static_cast<std::size_t>(EXPORT_DE(dll, VXTexteFigure)(n, texte.data())));
        const std::size_t p = texte.find("Pas de pilotage au clavier de r: ");
        return p == std::string::npos ? -1.0 : std::stod(texte.substr(p + 33));
    };
    const auto presse = EXPORT_DE(dll, VXKeyPress);
    presse(n, '+');
    EXPECT_EQ(pas(), 0.5);
    presse(n, '+');
    EXPECT_EQ(pas(), 1.0);
    presse(n, '+');
    EXPECT_EQ(pas(), 2.0);
    presse(n, '-');
    EXPECT_EQ(pas(), 1.0);
    touche(n, VK_UP);
    EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(n, "r"), 2.0);
    presse(n, '+');
    EXPECT_EQ(pas(), 1.0);
}

// Ctrl+plus shows the keyboard rotation step ("5°"): blue writing on a
// yellow box at the top left of the figure's picture.
TEST_F(InteractionVX, NoticeDuPasDeRotation) {
    const std::int16_t n = figure(pointA);
    ASSERT_NE(n, 0);
    keybd_event(VK_CONTROL, 0, 0, 0);
    touche(n, VK_ADD);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    tests::ImageLue image(largeur, hauteur);
    EXPORT_DE(dll, repeintFigureVXparNumero)(n, image.dc());
    EXPECT_EQ(image.pixel(3, 2), RGB(255, 255, 0));
    int bleus = 0;
    for (int y = 2; y < 40; ++y)
        for (int x = 2; x < 60; ++x) {
            const COLORREF c = image.pixel(x, y);
            bleus += GetBValue(c) > 128 && GetRValue(c) < 100 && GetGValue(c) < 100;
        }
    EXPECT_GT(bleus, 5);
    EXPECT_EQ(image.pixel(largeur / 2, 2), RGB(255, 255, 255)) << "a box as wide as its text only";
}

// Timer ticks: 271 (or any id below it that no repetition owns) sets the
// time and tells the host (move kind 5) with the mobile, 0 when there is
// none; above 271 nothing; Escape with the clock running stops it.
TEST_F(InteractionVX, HorlogeEtEchap) {
    const std::int16_t n = figure(pointA + "Heure mise \xE0 jour toutes les 100 ms\r\n"
                                           "D\xE9marrer avec le temps actif\r\n");
    ASSERT_NE(n, 0);
    constexpr std::uint32_t avisHorloge = 1037;
    // The object the last notice of that kind named.
    const auto objetDe = [&](std::uint32_t avis) {
        LPARAM objet = -1;
        for (const tests::MessageRecu& m : hote.recus)
            if (m.message == WM_KEYUP && m.wParam == avis) objet = m.lParam;
        return objet;
    };
    for (const auto& [id, avis] : {std::pair{272u, 0u}, std::pair{271u, 1u}, std::pair{12u, 1u}}) {
        SCOPED_TRACE(id);
        hote.recus.clear();
        FXMessageFigure m{WM_TIMER, id, 0, 0, 0};
        EXPECT_EQ(traite(n, &m), 1);
        EXPECT_EQ(hote.nombre(WM_KEYUP, avisHorloge), avis);
        if (avis != 0) EXPECT_EQ(objetDe(avisHorloge), 0) << "no mobile";
    }
    // With A the mobile (as its keyboard move names it), the tick names A.
    EXPORT_DE(dll, VXExecuteLigneFig)(n, "Objet libre actif au clavier: A");
    hote.recus.clear();
    touche(n, VK_RIGHT);
    const LPARAM mobile = objetDe(avisClavier);
    ASSERT_GT(mobile, 3);
    FXMessageFigure tic{WM_TIMER, 271, 0, 0, 0};
    EXPECT_EQ(traite(n, &tic), 1);
    EXPECT_EQ(objetDe(avisHorloge), mobile);
    hote.recus.clear();
    tests::pompeMessagesJusqua([&] { return hote.nombre(WM_KEYUP, avisHorloge) >= 2; }, 3000);
    EXPECT_GE(hote.nombre(WM_KEYUP, avisHorloge), 2u) << "the clock runs on the figure's own window";
    EXPECT_EQ(touche(n, VK_ESCAPE), 1);
    tests::pompeMessagesJusqua([] { return false; }, 100);
    hote.recus.clear();
    tests::pompeMessagesJusqua([] { return false; }, 500);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisHorloge), 0u) << "Escape stopped the clock";
}

// Ctrl+M (character 13 without a Return key before it) posts command 91 to
// the figure's own window, never to the host's, for which 91 would be a
// command of its own; the Return key's character 13 is dropped.
TEST_F(InteractionVX, CtrlMVaALaFenetreDeLaFigure) {
    const std::int16_t n = figure(pointA);
    ASSERT_NE(n, 0);
    EXPECT_EQ(EXPORT_DE(dll, VXKeyPress)(n, 13), 1);
    EXPECT_EQ(touche(n, VK_RETURN), 1);
    EXPECT_EQ(EXPORT_DE(dll, VXKeyPress)(n, 13), 1);
    tests::pompeMessagesJusqua([] { return false; }, 200);
    EXPECT_EQ(hote.nombre(WM_COMMAND), 0u);
}

// A figure made anew keeps no registration of its former
// objects: a move shared afterwards changes nothing in it, whose object 14
// is now another real.
TEST_F(InteractionVX, TexteRemplaceSansInscriptionPerimee) {
    const std::int16_t a = figure(reelPartage), b = figure(reelPartage);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    for (const bool importe : {false, true}) {
        SCOPED_TRACE(importe);
        {
            tests::RepondeurBoites boite(IDYES, 3);
            EXPORT_DE(dll, VXCreeFig)(b, nullptr, (std::string("Figure Volfig\r\ns r\xE9" "el libre\r\n"
                                                            "   Objet libre s, param\xE8tre: 7\r\n"
                                                            "r r\xE9" "el libre\r\n   Objet libre r, param\xE8tre: 1\r\n") +
                                                (importe ? "Importation active\r\n" : ""))
                                                   .c_str(), "");
        }
        ASSERT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(b, "s"), 7.0);
        const double avant = EXPORT_DE(dll, VXValeurScalaireDouble)(a, "r");
        touche(a, VK_UP);
        ASSERT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(a, "r"), avant + 0.5);
        tests::pompeMessagesJusqua([] { return false; }, 300);
        EXPORT_DE(dll, VXimporteMouvement)(b);
        EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(b, "s"), 7.0);
        EXPECT_EQ(EXPORT_DE(dll, VXValeurScalaireDouble)(b, "r"), importe ? avant + 0.5 : 1.0);
    }
}

// The printing frame, shown by command 121, has its sides dragged: the top
// one down, the right one left, each to the cursor's row or column (the
// fractions of the window kept to two decimals).
TEST_F(InteractionVX, GlissementDesCotesDuCadre) {
    const std::int16_t n = figure(pointA);
    ASSERT_NE(n, 0);
    const std::string cadre = "Double cadre limitant l'image (impression ou copie) : ";
    FXMessageFigure commande{WM_COMMAND, 121, 0, 0, 0};
    EXPECT_EQ(traite(n, &commande), 1);
    const auto r = [](double v) { return static_cast<LONG>(std::lrint(v)); };
    glisse(n, {largeur / 2, r(hauteur * 0.1) + 1}, {largeur / 2, r(hauteur * 0.3)});
    glisse(n, {r(largeur * 0.9) - 1, hauteur / 3}, {r(largeur * 0.7), hauteur / 3});
    EXPECT_EQ(suiteDeLigne(n, cadre), "(0.1 , 0.3) >> (0.7 , 0.9) par rapport \xE0 la fen\xEAtre");
    // Hidden, the frame's sides no longer catch the press.
    EXPECT_EQ(traite(n, &commande), 1);
    glisse(n, {largeur / 2, r(hauteur * 0.3)}, {largeur / 2, r(hauteur * 0.5)});
    EXPECT_EQ(suiteDeLigne(n, cadre), "(0.1 , 0.3) >> (0.7 , 0.9) par rapport \xE0 la fen\xEAtre");
}

// In the text band, a display follows the cursor from where it was caught
// and keeps its new place; the band's lower edge follows the cursor's row.
TEST_F(InteractionVX, GlissementDUnAffichageEtDeLaBande) {
    const std::int16_t n = figure("Hauteur de la zone des affichages: 80\r\n"
                                  "x r\xE9" "el libre\r\n   Objet libre x, param\xE8" "tre: 2\r\n"
                                  "af affichage du scalaire x (3 d\xE9" "cimales)\r\n"
                                  "Position de l'affichage af: (5,10)\r\n");
    ASSERT_NE(n, 0);
    glisse(n, {8, 14}, {108, 17});
    EXPECT_EQ(suiteDeLigne(n, "Position de l'affichage af: "), "(105,13)");
    glisse(n, {largeur - 20, 81}, {largeur - 20, 130});
    EXPECT_EQ(suiteDeLigne(n, "Hauteur de la zone des affichages: "), "130");
    EXPECT_EQ(suiteDeLigne(n, "Position de l'affichage af: "), "(105,13)");
}

// Ctrl and a press show the info tip of the object under the cursor until
// the release; a protected object's tip has a second line; a press on
// nothing shows none and grabs nothing.
TEST_F(InteractionVX, BulleDInformationAvecCtrl) {
    const std::int16_t n = figure(pointA + "B point libre dans l'espace\r\n   Objet libre B, param\xE8tres: 0, 2, 0\r\n"
                                           "Objets prot\xE9g\xE9s: B\r\n");
    ASSERT_NE(n, 0);
    const auto bulle = [&](POINT p) { return hauteurBulle(n, p); };
    const LONG libre = bulle(pixel(0, 0, 0)), protege = bulle(pixel(0, 2, 0));
    EXPECT_GT(libre, 0);
    EXPECT_GT(protege, libre);
    EXPECT_EQ(bulle({5, 5}), 0);
    EXPECT_EQ(hote.nombre(WM_KEYUP, avisSaisie), 0u) << "Ctrl presses grab nothing";
}

// A Ctrl press on the outline of a cylinder, a cone, a frustum or a
// spherical cap shows its info tip: a generator, a base circle, the cap's
// sphere outline and its base circle seen edge-on. At the rotations
// (0, 0, 0) the view runs along x, so each axis below is across it.
TEST_F(InteractionVX, BulleDesSolidesDeRevolutionEtDesCalottes) {
    // A free point, not drawn: only the solid can answer.
    const auto libre = [](const char* nom, int y, int z) {
        return std::string(nom) + " point libre dans l'espace\r\n   Objet libre " + nom + ", param\xE8tres: 0, " +
               std::to_string(y) + ", " + std::to_string(z) + "\r\nDessin de " + nom + ": non dessin\xE9\r\n";
    };
    struct Cas {
        const char* quoi;
        std::string texte;
        POINT sur;
    };
    const Cas cas[] = {
        {"cylinder, a generator", libre("A", -3, 0) + libre("B", 3, 0) +
             "c cylindre de rayon 1 et d'axe le segment [AB] (unit\xE9 de longueur Uxyz)\r\n", pixel(0, 1.5, 1)},
        {"cone, its base circle", libre("S", 0, 3) + libre("C", 0, -1) +
             "c c\xF4ne de sommet S et de base de centre C et de rayon 2 (unit\xE9 de longueur Uxyz)\r\n",
         pixel(0, -1.5, -1)},
        {"frustum, a generator", libre("A", 0, -2) + libre("B", 0, 2) +
             "c tronc de c\xF4ne de bases (A, 2) et (B, 1) (unit\xE9 de longueur Uxyz)\r\n", pixel(0, 1.5, 0)},
        {"cap, its sphere's outline", libre("O", 0, 0) + libre("H", 0, -3) +
             "s sph\xE8re de centre O et de rayon 2 (unit\xE9 de longueur Uxyz)\r\nDessin de s: non dessin\xE9\r\n"
             "c intersection de la sph\xE8re s et du demi-espace (oxy,H)\r\n", pixel(0, 0, -2)},
        {"cap, its base circle", libre("O", 0, 0) + libre("H", 0, -3) +
             "s sph\xE8re de centre O et de rayon 2 (unit\xE9 de longueur Uxyz)\r\nDessin de s: non dessin\xE9\r\n"
             "c intersection de la sph\xE8re s et du demi-espace (oxy,H)\r\n", pixel(0, 1, 0)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.quoi);
        const std::int16_t n = figure(k.texte);
        ASSERT_NE(n, 0);
        EXPECT_GT(hauteurBulle(n, k.sur), 0);
        EXPORT_DE(dll, VXDetruitFigure)(n);
        figures.pop_back();
    }
}

// The library's own arrow for a host's cursor over a space figure; while a
// space figure's styles palette is open the cursor stays as it is.
TEST_F(InteractionVX, CurseurVXDeLaBibliotheque) {
    const auto curseurVX = EXPORT_DE(dll, CurseurVX);
    ASSERT_NE(curseurVX, nullptr);
    const HCURSOR vx = LoadCursorA(dll.module(), "VX"), fleche = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(vx, nullptr);
    SetCursor(fleche);
    curseurVX();
    EXPECT_EQ(GetCursor(), vx);
    const HMODULE plane = GetModuleHandleA("flatfig.dll");
    const auto table = reinterpret_cast<decltype(&FXTableDesVariablesPartagees)>(
        reinterpret_cast<void*>(GetProcAddress(plane, "FXTableDesVariablesPartagees")));
    ASSERT_NE(table, nullptr);
    commun::TtableDesVariablesPartagees* partage = commun::depuisHote(table());
    const commun::TgenreAnnexe avant = partage->genreAnnexe;
    partage->genreAnnexe = 132;
    SetCursor(fleche);
    curseurVX();
    partage->genreAnnexe = avant;
    EXPECT_EQ(GetCursor(), fleche);
}

}  // namespace

namespace {

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
double scal(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 vect(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double longueur(V3 a) { return std::sqrt(scal(a, a)); }

std::string nombre(double v) {
    char t[40];
    std::snprintf(t, sizeof t, "%.6f", v);
    return t;
}

std::string pointFixe(const char* nom, V3 p) {
    return std::string(nom) + " point libre dans l'espace\r\n   Objet libre " + nom + ", param\xE8tres: " +
           nombre(p.x) + ", " + nombre(p.y) + ", " + nombre(p.z) + "\r\n";
}

}  // namespace

// Property: seeded random points on random planes, spheres and circles,
// dragged to a random pixel, stay on their object and land where the test
// puts them: the cursor's point in the plane of the grab (the plane itself,
// the circle's plane, the sphere's central plane facing the viewer), brought
// onto the object (onto the sphere on the side of the grab, onto the
// circle along its radius).
TEST_F(InteractionVX, ProprieteGlissementsSurPlansSpheresCercles) {
    std::mt19937 hasard(20261216);
    std::uniform_real_distribution<double> coordonnee(-3, 3), part(0.25, 0.75);
    const double cx = largeur * 0.5, cy = hauteur * 0.5;
    int essais = 0;
    for (int i = 0; i < 60; ++i) {
        const int genre = i % 3;  // 0 plane, 1 sphere, 2 circle
        const V3 a{coordonnee(hasard), coordonnee(hasard), coordonnee(hasard)};
        const V3 b{coordonnee(hasard), coordonnee(hasard), coordonnee(hasard)};
        const V3 c{coordonnee(hasard), coordonnee(hasard), coordonnee(hasard)};
        const double rayon = std::stod(nombre(1 + std::fabs(coordonnee(hasard)) / 2));
        const POINT cible{std::lrint(largeur * part(hasard)), std::lrint(hauteur * part(hasard))};
        // Read back as the figure wrote them.
        const V3 A{std::stod(nombre(a.x)), std::stod(nombre(a.y)), std::stod(nombre(a.z))};
        const V3 B{std::stod(nombre(b.x)), std::stod(nombre(b.y)), std::stod(nombre(b.z))};
        const V3 C{std::stod(nombre(c.x)), std::stod(nombre(c.y)), std::stod(nombre(c.z))};
        const V3 normale = vect(B - A, C - A);
        // Planes seen nearly edge-on slide on a line: not this property.
        if (genre != 1 && std::fabs(normale.x) < 0.3 * longueur(normale)) continue;
        std::string texte = pointFixe("A", a) + pointFixe("B", b) + pointFixe("C", c);
        if (genre == 0) texte += "Q plan (ABC)\r\nM point libre dans le plan Q\r\n";
        if (genre == 1)
            texte += "sp sph\xE8re de centre A et de rayon " + nombre(rayon) +
                     " (unit\xE9 de longueur Uxyz)\r\nM point libre sur la sph\xE8re sp\r\n";
        if (genre == 2) texte += "c cercle circonscrit au triangle ABC\r\nM point libre sur le cercle c\r\n";
        texte += "xM abscisse du point M (rep\xE8re Rxyz)\r\nyM ordonn\xE9" "e du point M (rep\xE8re Rxyz)\r\n"
                 "zM cote du point M (rep\xE8re Rxyz)\r\n";
        const std::int16_t n = figure(texte);
        ASSERT_NE(n, 0);
        const auto m = [&] {
            return V3{angle(n, "xM"), angle(n, "yM"), angle(n, "zM")};
        };
        const V3 avant = m();
        const POINT depart = pixel(avant.x, avant.y, avant.z);
        if (depart.x < 25 || depart.x > largeur - 25 || depart.y < 25 || depart.y > hauteur - 25 ||
            (depart.x == cible.x && depart.y == cible.y)) {
            EXPORT_DE(dll, VXDetruitFigure)(n);
            figures.pop_back();
            continue;
        }
        SCOPED_TRACE(testing::Message() << "trial " << i << " kind " << genre);
        presse(n, depart.x, depart.y);
        ASSERT_EQ(hote.nombre(WM_KEYUP, avisSaisie), 1u);
        deplace(n, 0, 0, static_cast<float>(cible.x), static_cast<float>(cible.y));
        leve(n, 1, 0, static_cast<float>(cible.x), static_cast<float>(cible.y));
        const V3 apres = m();
        // The cursor's point: y and z from the pixel, x from the plane.
        const double y = (cible.x - cx) / pixelsParUnite, z = -(cible.y - cy) / pixelsParUnite;
        V3 attendu;
        double surObjet = 0;
        if (genre == 1) {
            const double e = std::hypot(y - A.y, z - A.z);
            if (e > rayon) {
                attendu = A + (rayon / e) * (V3{A.x, y, z} - A);
            } else {
                const double h = std::sqrt(rayon * rayon - e * e);
                attendu = {A.x + (avant.x - A.x > -1e-6 ? h : -h), y, z};
            }
            surObjet = longueur(apres - A) - rayon;
        } else {
            const V3 p{A.x - (normale.y * (y - A.y) + normale.z * (z - A.z)) / normale.x, y, z};
            attendu = p;
            surObjet = scal(apres - A, normale) / longueur(normale);
            if (genre == 2) {
                // The circumcentre: in the plane, equally far from A, B, C.
                const V3 u = B - A, v = C - A, w = vect(u, v);
                const V3 centre = A + (1 / (2 * scal(w, w))) * (scal(u, u) * vect(v, w) + scal(v, v) * vect(w, u));
                const double r = longueur(A - centre);
                attendu = centre + (r / longueur(p - centre)) * (p - centre);
                EXPECT_NEAR(longueur(apres - centre), r, 1e-9 * (1 + r));
            }
        }
        const double echelle = 1 + longueur(attendu);
        EXPECT_NEAR(surObjet, 0, 1e-9 * echelle);
        EXPECT_NEAR(apres.x, attendu.x, 1e-9 * echelle);
        EXPECT_NEAR(apres.y, attendu.y, 1e-9 * echelle);
        EXPECT_NEAR(apres.z, attendu.z, 1e-9 * echelle);
        ++essais;
        EXPORT_DE(dll, VXDetruitFigure)(n);
        figures.pop_back();
        hote.recus.clear();
    }
    EXPECT_GT(essais, 20) << "too few trials ran";
}

// A point stuck to a point that is not drawn (its style hides it) is still
// tested against where that point projects: dragged while on it, it stays
// there and the host hears of the move; dragged from elsewhere, it goes
// onto it.
TEST_F(InteractionVX, PointColleAUnPointNonDessine) {
    for (const bool surA : {true, false}) {
        SCOPED_TRACE(surA ? "on A" : "apart");
        const V3 depart = surA ? V3{0, 0, 0} : V3{0, 1, 1};
        const std::int16_t n = figure(pointA + pointFixe("P", depart) +
                                      "Le point P doit coller au point A\r\nDessin de A: non dessin\xE9\r\n");
        ASSERT_NE(n, 0);
        const POINT p = pixel(depart.x, depart.y, depart.z);
        presse(n, p.x, p.y);
        ASSERT_EQ(hote.nombre(WM_KEYUP, avisSaisie), 1u);
        deplace(n, 0, 0, static_cast<float>(p.x + 37), static_cast<float>(p.y - 23));
        leve(n, 1, 0, static_cast<float>(p.x + 37), static_cast<float>(p.y - 23));
        EXPECT_EQ(hote.nombre(WM_KEYUP, avisSouris), 1u);
        EXPECT_EQ(parametres(n, "P"), (std::vector<double>{0, 0, 0}));
    }
}

// Property: seeded random figures on a grid of integer points, with an
// isolated plane through three of them in most, one of them the point M of
// integer coordinates, which is dragged from unit to unit (so that the
// moving plane meets other points of the grid, and leaves them): after each
// step the picture is the one a full redraw of the same figure gives (a
// second figure made from the same text and dragged alike, redrawn whole
// after each step).
TEST_F(InteractionVX, GlisserPeintCommeUneRepeintureEntiere) {
    const auto repeint = EXPORT_DE(dll, repeintFigureVXparNumero);
    const auto toutRedessiner = EXPORT_DE(dll, VXRedessineBrutal);
    ASSERT_TRUE(repeint && toutRedessiner);
    int plansIsoles = 0;
    for (std::uint32_t graine = 1; graine <= 16; ++graine) {
        SCOPED_TRACE("seed " + std::to_string(graine));
        std::mt19937 aleas(graine);
        std::uniform_int_distribution<int> grille(-2, 2);
        const auto entier = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(aleas); };
        std::vector<std::string> points;
        std::string texte;
        for (int i = entier(3, 5); i > 0; --i) {
            const std::string nom = "P" + std::to_string(points.size());
            texte += pointFixe(nom.c_str(), V3{double(grille(aleas)), double(grille(aleas)), double(grille(aleas))});
            points.push_back(nom);
        }
        const V3 m{double(grille(aleas)), double(grille(aleas)), double(grille(aleas))};
        texte += "M point libre \xE0 coordonn\xE9" "es enti\xE8res (rep\xE8re Rxyz)\r\n   Objet libre M, param\xE8tres: " +
                 nombre(m.x) + ", " + nombre(m.y) + ", " + nombre(m.z) + "\r\n";
        points.push_back("M");
        const auto un = [&] { return points[static_cast<std::size_t>(entier(0, int(points.size()) - 1))]; };
        std::vector<std::string> segments;
        for (int i = entier(3, 10); i > 0; --i) {
            const std::string nom = "o" + std::to_string(i), a = un(), b = un(), c = un();
            if (a == b || b == c || a == c) continue;
            switch (entier(0, 3)) {
                case 0:
                    texte += nom + " segment [" + a + b + "]\r\n";
                    segments.push_back(nom);
                    break;
                case 1:
                    if (segments.empty()) break;
                    texte += nom + " milieu du segment " + segments.back() + "\r\n";
                    points.push_back(nom);
                    break;
                case 2: texte += nom + " polygone convexe de sommets " + a + b + c + "\r\n"; break;
                default: texte += nom + " segment [" + a + b + "]\r\nDessin de " + nom + ": rouge, tiret\xE9\r\n"; break;
            }
        }
        if (entier(0, 3) != 0) {
            std::string a = un(), b = un();
            while (b == a) b = un();
            std::string c = "M";
            while (c == a || c == b) c = un();
            texte += "Plan " + a + b + c + " isol\xE9\r\n";
            ++plansIsoles;
        }
        if (entier(0, 1) != 0) texte += "Noms des points non affich\xE9s\r\n";
        // Unit steps on the screen (its x the world's y, its y the world's
        // -z), a few pixels off so that each rounds to its unit.
        std::vector<POINT> chemin;
        V3 q = m;
        for (int i = 0; i < 6; ++i) {
            q.y = std::clamp(q.y + entier(-1, 1), -3.0, 3.0);
            q.z = std::clamp(q.z + entier(-1, 1), -3.0, 3.0);
            const POINT cible = pixel(q.x, q.y, q.z);
            chemin.push_back({cible.x + entier(-4, 4), cible.y + entier(-4, 4)});
        }
        const auto glisseEtPeint = [&](bool redessinEntier) {
            tests::ImagesDesPas images;
            const std::int16_t n = figure(texte);
            if (n == 0) return images;
            const POINT de = pixel(m.x, m.y, m.z);
            presse(n, de.x, de.y);
            for (const POINT& c : chemin) {
                deplace(n, 0, 0, static_cast<float>(c.x), static_cast<float>(c.y));
                if (redessinEntier) toutRedessiner(n);
                tests::ImageLue image(largeur, hauteur);
                repeint(n, image.dc());
                std::vector<std::uint32_t> pixels;
                for (int y = 0; y < hauteur; ++y)
                    for (int x = 0; x < largeur; ++x) pixels.push_back(image.pixel(x, y));
                images.push_back(std::move(pixels));
            }
            leve(n, 1, 0, static_cast<float>(chemin.back().x), static_cast<float>(chemin.back().y));
            EXPORT_DE(dll, VXDetruitFigure)(n);
            figures.pop_back();
            return images;
        };
        const tests::ImagesDesPas gardees = glisseEtPeint(false), entieres = glisseEtPeint(true);
        tests::attendImagesEgales(gardees, entieres, chemin.size(), largeur, texte);
    }
    EXPECT_GE(plansIsoles, 8);
}
