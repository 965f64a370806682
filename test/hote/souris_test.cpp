// The mouse as a host drives it: the messages a host forwards
// (traiteMessageFXParNumero) press, move and release over a figure drawn in
// its window, and the result is read back through the exports (the figure
// text, the last free object moved, the active object, the notices the host
// window received).
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "commun/ConventionAppel.h"
#include "test/support/EcartImages.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/VuePlane.h"
#include "vcl/Gdi.h"

namespace {

std::string figure(const std::string& lignes) { return "Figure Flatfig\r\n" + lignes; }

// A, B on the x axis from -3 to 3 (the view shows -5 to 5 at least); M on
// the segment, x a free real driven by the keyboard.
const std::string texteSegment = figure(
    "A point libre\r\nObjet libre A, param\xE8tres: -3, 0\r\n"
    "B point libre\r\nObjet libre B, param\xE8tres: 3, 0\r\n"
    "s segment [AB]\r\nM point libre sur le segment s\r\nObjet libre M, param\xE8tre: 0.5\r\n"
    "x r\xE9" "el libre\r\nObjet libre x, param\xE8tre: 1\r\nObjet libre actif au clavier: x\r\n");

class Souris : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
        detruit = EXPORT_DE(dll, FXDetruitFigure);
        traite = EXPORT_DE(dll, traiteMessageFXParNumero);
        texteFigure = EXPORT_DE(dll, FXTexteFigure);
        dernierBouge = EXPORT_DE(dll, FXDernierLibreBouge);
        actif = EXPORT_DE(dll, FXNomLibreActif);
        lignes = EXPORT_DE(dll, FXExecuteLigneFigEtRedessine);
        ASSERT_TRUE(cree && detruit && traite && texteFigure && dernierBouge && actif && lignes);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        tests::pompeMessages();
    }
    std::int16_t nouvelle(const std::string& texte, tests::FenetreHote& fenetre) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::int16_t n = cree(fenetre.hwnd(), nullptr, texte.c_str(), "");
        EXPECT_EQ(r.nombreReponses(), 0) << (r.textes().empty() ? "" : r.textes()[0]);
        if (n != 0) vivantes.push_back(n);
        return n;
    }
    std::int16_t nouvelle(const std::string& texte) { return nouvelle(texte, hote); }

    void envoie(std::int16_t n, UINT message, int x, int y) {
        FXMessageFigure m{};
        m.message = message;
        m.x = static_cast<std::int16_t>(x);
        m.y = static_cast<std::int16_t>(y);
        EXPECT_EQ(traite(n, &m), 1);
    }
    // The real cursor on pixel (x, y) of the host window.
    void curseurSur(int x, int y) {
        POINT p{x, y};
        ClientToScreen(hote.hwnd(), &p);
        SetCursorPos(p.x, p.y);
    }
    // A press at `de`, moves through `par`, a release at the last.
    void glisse(std::int16_t n, POINT de, std::vector<POINT> par) {
        envoie(n, WM_LBUTTONDOWN, de.x, de.y);
        for (POINT p : par) envoie(n, WM_MOUSEMOVE, p.x, p.y);
        const POINT fin = par.empty() ? de : par.back();
        envoie(n, WM_LBUTTONUP, fin.x, fin.y);
    }

    // A press at p with Ctrl held: the info tip it opened, null when none
    // came in five attempts (the button is left down). The press reads the
    // keyboard's global state, which can lag behind the key sent or be
    // reset by a focus change, so a press is made only once Ctrl reads as
    // held: a press without it would act on the figure.
    HWND pressionAvecCtrl(std::int16_t n, POINT p) {
        auto ctrl = [](bool enfoncee) {
            INPUT e{};
            e.type = INPUT_KEYBOARD;
            e.ki.wVk = VK_CONTROL;
            e.ki.dwFlags = enfoncee ? 0 : KEYEVENTF_KEYUP;
            SendInput(1, &e, sizeof e);
            return tests::pompeMessagesJusqua(
                [&] { return ((GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0) == enfoncee; }, 2000);
        };
        HWND bulle = nullptr;
        for (int essai = 0; essai < 5 && bulle == nullptr; ++essai) {
            if (ctrl(true)) {
                envoie(n, WM_LBUTTONDOWN, p.x, p.y);
                bulle = tests::fenetreDuProgramme(nullptr, "InfoObj");
                if (bulle == nullptr) envoie(n, WM_LBUTTONUP, p.x, p.y);
            }
            ctrl(false);
        }
        return bulle;
    }
    std::string texte(std::int16_t n) {
        std::string t(static_cast<std::size_t>(texteFigure(n, nullptr)) + 1, '\0');
        t.resize(static_cast<std::size_t>(texteFigure(n, t.data())));
        return t;
    }
    // The rest of the line that follows `debut` in the figure text.
    std::string ligne(std::int16_t n, const std::string& debut) {
        const std::string t = texte(n);
        const std::size_t i = t.find(debut);
        if (i == std::string::npos) return "(absent)";
        const std::size_t j = i + debut.size();
        return t.substr(j, t.find('\r', j) - j);
    }
    std::string parametre(std::int16_t n, const std::string& nom) {
        return ligne(n, "Objet libre " + nom + ", param\xE8tre: ");
    }
    std::string nom(std::int16_t n, decltype(&FXDernierLibreBouge) lecture) {
        char tampon[256] = {};
        lecture(n, tampon);
        return tampon;
    }

    // The view as the figure text gives it back, in the host window.
    using Vue = tests::VuePlane;
    Vue vue(std::int16_t n) { return tests::vuePlane(texte(n), hote.hwnd()); }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote{421, 321};
    std::vector<std::int16_t> vivantes;
    decltype(&FXCreeFigEtRenvoieNumero) cree = nullptr;
    decltype(&FXDetruitFigure) detruit = nullptr;
    decltype(&traiteMessageFXParNumero) traite = nullptr;
    decltype(&FXTexteFigure) texteFigure = nullptr;
    decltype(&FXDernierLibreBouge) dernierBouge = nullptr;
    decltype(&FXNomLibreActif) actif = nullptr;
    decltype(&FXExecuteLigneFigEtRedessine) lignes = nullptr;
};

// Past an end of its segment a dragged point stops exactly at that end. The
// host hears the grab
// (1048, the mobile before it) and then each step (1032); after the release
// the keyboard drives what it drove before.
TEST_F(Souris, GlisserJusquAuxBornes) {
    const std::int16_t n = nouvelle(texteSegment);
    ASSERT_NE(n, 0);
    const Vue v = vue(n);
    ASSERT_GT(v.echelle, 0);
    ASSERT_EQ(nom(n, actif), "x");
    hote.recus.clear();

    glisse(n, v.pixel(0, 0), {v.pixel(2, 0.2), v.pixel(4.5, 0)});
    EXPECT_EQ(parametre(n, "M"), "1");
    EXPECT_EQ(nom(n, dernierBouge), "M");
    EXPECT_EQ(nom(n, actif), "x") << "the mobile of before the drag";
    std::vector<WPARAM> avis;
    for (const tests::MessageRecu& r : hote.recus)
        if (r.message == WM_KEYUP) avis.push_back(r.wParam);
    ASSERT_GE(avis.size(), 2u);
    EXPECT_EQ(avis[0], 1048u) << "the grab first";
    EXPECT_EQ(avis[1], 1032u);

    glisse(n, v.pixel(3, 0), {v.pixel(-4.5, 0.5)});
    EXPECT_EQ(parametre(n, "M"), "0");
}

// A host's click (FXMouseDown) on a point of the inactive figure only
// activates the figure: nothing is grabbed (no notice 1048, the mobile kept)
// and the moves that follow drag nothing. The next press, which the
// figure's own form receives, grabs it.
TEST_F(Souris, CheminDeLHote) {
    const auto clic = EXPORT_DE(dll, FXMouseDown);
    ASSERT_TRUE(clic);
    const std::int16_t n = nouvelle(texteSegment);
    ASSERT_NE(n, 0);
    const Vue v = vue(n);
    const POINT m = v.pixel(0, 0), fin = v.pixel(4.5, 0);
    hote.recus.clear();
    clic(n, 1, 0, static_cast<float>(m.x), static_cast<float>(m.y));
    envoie(n, WM_MOUSEMOVE, fin.x, fin.y);
    envoie(n, WM_LBUTTONUP, fin.x, fin.y);
    EXPECT_EQ(nom(n, dernierBouge), "");
    EXPECT_EQ(nom(n, actif), "x");
    EXPECT_EQ(parametre(n, "M"), "0.5");
    for (const tests::MessageRecu& r : hote.recus) EXPECT_FALSE(r.message == WM_KEYUP && r.wParam == 1048u);
    glisse(n, m, {fin});
    EXPECT_EQ(nom(n, dernierBouge), "M");
    EXPECT_EQ(parametre(n, "M"), "1");
}

// Of two free points 2 pixels apart the higher-numbered is grabbed, even
// from nearer the other; a point on a segment whose ends are 8 pixels apart
// cannot be grabbed (its ends can).
TEST_F(Souris, QuelPointEstSaisi) {
    const std::int16_t n = nouvelle(figure("D point libre\r\nObjet libre D, param\xE8tres: 1, 1\r\n"
                                           "E point libre\r\nObjet libre E, param\xE8tres: 9, 9\r\n"));
    ASSERT_NE(n, 0);
    const Vue v = vue(n);
    const POINT d = v.pixel(1, 1);
    lignes(n, ("Objet libre E, param\xE8tres: " + std::to_string(1 + 2 / v.echelle) + ", 1").c_str());
    glisse(n, {d.x - 1, d.y}, {});
    EXPECT_EQ(nom(n, dernierBouge), "E");

    const double huit = 8 / v.echelle;
    const std::int16_t c = nouvelle(figure(
        "A point libre\r\nObjet libre A, param\xE8tres: 0, 0\r\nB point libre\r\nObjet libre B, param\xE8tres: " +
        std::to_string(huit) + ", 0\r\ns segment [AB]\r\nM point libre sur le segment s\r\n"
        "Objet libre M, param\xE8tre: 0.5\r\n"));
    ASSERT_NE(c, 0);
    const Vue w = vue(c);
    glisse(c, w.pixel(huit / 2, 0), {});
    EXPECT_NE(nom(c, dernierBouge), "M");
}

// The right button pans: a step of (+20, 0) whose real cursor is where the
// message says shifts the view by 20 pixels; a step whose cursor is
// elsewhere (a stale message) is dropped. In a trace mode nothing pans.
TEST_F(Souris, GlisserLaVue) {
    const std::int16_t n = nouvelle(texteSegment + "S\xE9" "lection pour trace: M\r\n");
    ASSERT_NE(n, 0);
    const Vue avant = vue(n);
    curseurSur(100, 100);
    envoie(n, WM_RBUTTONDOWN, 100, 100);
    curseurSur(120, 100);
    envoie(n, WM_MOUSEMOVE, 120, 100);
    const Vue apres = vue(n);
    EXPECT_NEAR(apres.origineX - avant.origineX, 20, 1e-3);
    EXPECT_NEAR(apres.origineY, avant.origineY, 1e-3);
    curseurSur(300, 250);
    envoie(n, WM_MOUSEMOVE, 140, 100);
    EXPECT_NEAR(vue(n).origineX, apres.origineX, 1e-6) << "the cursor is elsewhere: dropped";
    envoie(n, WM_RBUTTONUP, 140, 100);

    lignes(n, "Mode trace");
    curseurSur(100, 100);
    envoie(n, WM_RBUTTONDOWN, 100, 100);
    curseurSur(120, 100);
    envoie(n, WM_MOUSEMOVE, 120, 100);
    envoie(n, WM_RBUTTONUP, 120, 100);
    EXPECT_NEAR(vue(n).origineX, apres.origineX, 1e-6) << "no pan in a trace mode";
}

// With Ctrl held, a press shows the description of the object under the
// cursor in the info tip, at the press; the release closes it.
TEST_F(Souris, CtrlMontreLaDescription) {
    const std::int16_t n = nouvelle(texteSegment);
    ASSERT_NE(n, 0);
    const POINT a = vue(n).pixel(-3, 0);
    const HWND bulle = pressionAvecCtrl(n, a);
    ASSERT_NE(bulle, nullptr) << "no tip in five presses with Ctrl held";
    RECT r{};
    GetWindowRect(bulle, &r);
    POINT p = a;
    ClientToScreen(hote.hwnd(), &p);
    EXPECT_LE(std::abs(r.left - p.x) + std::abs(r.top - p.y), 40) << "not at the press";
    envoie(n, WM_LBUTTONUP, a.x, a.y);
    EXPECT_EQ(tests::fenetreDuProgramme(nullptr, "InfoObj"), nullptr);
}

// With Ctrl held, the object described is one the open command dialog's
// current field asks for: while the dialog of a point on a circle is open,
// a press on a point of the circle describes the circle, not the point. The
// tip's size tells which description it shows.
TEST_F(Souris, CtrlDecritCeQueDemandeLeDialogue) {
    const std::int16_t n = nouvelle(figure("A point de coordonn\xE9" "es (0,0) dans le rep\xE8" "re Vovi\r\n"
                                           "B point de coordonn\xE9" "es (3,0) dans le rep\xE8" "re Vovi\r\n"
                                           "c cercle de centre A passant par B\r\n"));
    ASSERT_NE(n, 0);
    const Vue v = vue(n);
    const POINT b = v.pixel(3, 0), surCercle = v.pixel(0, 3);
    const auto taille = [&](POINT p) {
        SIZE s{0, 0};
        if (const HWND bulle = pressionAvecCtrl(n, p)) {
            RECT r{};
            GetWindowRect(bulle, &r);
            s = {r.right - r.left, r.bottom - r.top};
        }
        envoie(n, WM_LBUTTONUP, p.x, p.y);
        return s;
    };
    const SIZE point = taille(b), cercle = taille(surCercle);
    ASSERT_GT(point.cx, 0);
    ASSERT_GT(cercle.cx, 0);
    ASSERT_NE(point.cx, cercle.cx) << "the two descriptions cannot be told apart";

    FXMessageFigure m{};
    m.message = WM_COMMAND;
    m.wParam = 6;  // a free point on a circle: its first field asks for a circle
    EXPECT_EQ(traite(n, &m), 1);
    HWND dialogue = nullptr;
    // The dialog's current field is the one with the focus: wait for it too.
    tests::pompeMessagesJusqua(
        [&] {
            return (dialogue = tests::fenetreDuProgramme("TFenDialog", nullptr)) != nullptr &&
                   IsWindowVisible(dialogue) && IsChild(dialogue, GetFocus());
        },
        3000);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(taille(b).cx, cercle.cx) << "the point was described";
    SendMessageA(GetDlgItem(dialogue, 14), BM_CLICK, 0, 0);  // Annuler
    tests::pompeMessages();
}

// Two figures sharing a variable: dragging M in the first changes its k,
// which is posted to the second (0x81A); the second's k follows once its
// messages are handled.
TEST_F(Souris, VariablePartageeSuitLeGlissement) {
    const auto valeur = EXPORT_DE(dll, FXValeurScalaireDouble);
    ASSERT_TRUE(valeur);
    const std::int16_t a = nouvelle(texteSegment + "k = dist(A,M)\r\n");
    tests::FenetreHote hote2{421, 321};
    const std::int16_t b =
        nouvelle(figure("k r\xE9" "el libre\r\nObjet libre k, param\xE8" "tre: 1\r\nImportation active\r\n"), hote2);
    ASSERT_TRUE(a != 0 && b != 0);
    tests::pompeMessages();
    ASSERT_NEAR(valeur(a, "k"), 3, 1e-9);
    const Vue v = vue(a);
    glisse(a, v.pixel(0, 0), {v.pixel(1.5, 0)});
    const double k = valeur(a, "k");
    EXPECT_GT(k, 4);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return valeur(b, "k") == k; }, 2000)) << valeur(b, "k");
}

// Dragged behind the origin of its ray, a point stops at the origin; dragged
// forward, it goes past B (a ray has no end). Its parameter counts units of
// the ray's own frame from A, so N starts at (-2.5, 0).
TEST_F(Souris, GlisserSurUneDemiDroite) {
    const std::int16_t n = nouvelle(figure(
        "A point libre\r\nObjet libre A, param\xE8tres: -3, 0\r\n"
        "B point libre\r\nObjet libre B, param\xE8tres: 3, 0\r\n"
        "r demi-droite d'origine A passant par B\r\nN point libre sur la demi-droite r\r\n"
        "Objet libre N, param\xE8tre: 0.5\r\n"));
    ASSERT_NE(n, 0);
    const Vue v = vue(n);
    glisse(n, v.pixel(-2.5, 0), {v.pixel(-2, 0.3), v.pixel(-4.5, 0)});
    EXPECT_EQ(nom(n, dernierBouge), "N");
    EXPECT_EQ(parametre(n, "N"), "0") << "behind the origin: at the origin";
    glisse(n, v.pixel(-3, 0), {v.pixel(-1, 0), v.pixel(4.5, 0)});
    EXPECT_NEAR(std::atof(parametre(n, "N").c_str()), 7.5, 0.05) << "past B";
}

// A seeded random figure for the drag below: free points, fixed points and
// objects built on them (segments, lines, midpoints, circles, arcs, filled
// and hatched polygons, some red or dashed), and displays in the band
// (coordinates, lengths, equations, texts with and without values). A display
// made without a place gets a random one, so each is given its place: the
// two figures made from the text then hold the same band.
std::string figureAleatoire(std::mt19937& aleas, std::vector<std::pair<double, double>>& libres) {
    std::uniform_real_distribution<double> x(-4.5, 4.5), y(-3.5, 3.5);
    std::string t;
    std::vector<std::string> points, segments, droites;
    const auto nombre = [](double v) {
        char n[32];
        std::snprintf(n, sizeof n, "%.2f", v);
        return std::string(n);
    };
    const int nombreLibres = std::uniform_int_distribution<int>(1, 4)(aleas);
    for (int i = 0; i < nombreLibres; ++i) {
        const double a = x(aleas), b = y(aleas);
        libres.emplace_back(std::stod(nombre(a)), std::stod(nombre(b)));
        const std::string n = "L" + std::to_string(i);
        t += n + " point libre\r\nObjet libre " + n + ", param\xE8tres: " + nombre(a) + ", " + nombre(b) + "\r\n";
        points.push_back(n);
    }
    const int objets = std::uniform_int_distribution<int>(5, 40)(aleas);
    for (int i = 0; i < objets; ++i) {
        const auto un = [&] { return points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(aleas)]; };
        const std::string n = "o" + std::to_string(i);
        const std::string a = un(), b = un(), c = un();
        const int genre = std::uniform_int_distribution<int>(0, 8)(aleas);
        if (genre == 0 || points.size() < 3) {
            t += n + " point de coordonn\xE9" "es (" + nombre(x(aleas)) + "," + nombre(y(aleas)) + ") dans le rep\xE8re Vovi\r\n";
            points.push_back(n);
            continue;
        }
        if ((a == b || b == c || a == c) && genre != 8) continue;
        switch (genre) {
            case 1:
                t += n + " segment [" + a + b + "]\r\n";
                segments.push_back(n);
                break;
            case 2:
                t += n + " droite (" + a + b + ")\r\n";
                droites.push_back(n);
                break;
            case 3:
                t += n + " milieu du segment [" + a + b + "]\r\n";
                points.push_back(n);
                break;
            case 4: t += n + " cercle de centre " + a + " passant par " + b + "\r\n"; break;
            case 5: t += n + " polygone " + a + b + c + "\r\nDessin de " + n + ": rouge, hachures crois\xE9" "es\r\n"; break;
            case 6: t += n + " arc d'origine " + b + " et d'extr\xE9mit\xE9 " + c + " sur un cercle de centre " + a + "\r\n"; break;
            case 7: t += n + " segment [" + a + b + "]\r\nDessin de " + n + ": rouge, tiret\xE9\r\n"; break;
            default: t += n + " cercle de centre " + a + " passant par " + b + "\r\nDessin de " + n + ": tiret\xE9\r\n"; break;
        }
    }
    const int affichages = std::uniform_int_distribution<int>(0, 4)(aleas);
    for (int i = 0; i < affichages; ++i) {
        const auto parmi = [&](const std::vector<std::string>& v) {
            return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(aleas)];
        };
        const std::string n = "af" + std::to_string(i), unite = " (unit\xE9 de longueur Uoxy)";
        const std::string decimales = " (" + std::to_string(std::uniform_int_distribution<int>(0, 3)(aleas)) + " d\xE9" "cimales)";
        const int genre = std::uniform_int_distribution<int>(0, 4)(aleas);
        if (genre == 1 && !segments.empty()) {
            t += n + " affichage de la longueur du segment " + parmi(segments) + unite + decimales + "\r\n";
        } else if (genre == 2 && !segments.empty()) {
            const std::string k = "k" + std::to_string(i);
            t += k + " longueur du segment " + parmi(segments) + unite + "\r\n";
            t += n + " affichage du texte: " + k + " vaut val(" + k + ",2) ici\r\n";
        } else if (genre == 3 && !droites.empty()) {
            t += n + " affichage d'une \xE9quation de la droite " + parmi(droites) + " (rep\xE8re Vovi)" + decimales + "\r\n";
        } else if (genre == 4) {
            t += n + " affichage du texte: Bonjour\r\n";
        } else {
            t += n + " affichage des coordonn\xE9" "es du point " + parmi(points) + " (rep\xE8re Vovi)" + decimales + "\r\n";
        }
        t += "Position de l'affichage " + n + ": (" + std::to_string(std::uniform_int_distribution<int>(2, 300)(aleas)) +
             "," + std::to_string(std::uniform_int_distribution<int>(1, 6)(aleas)) + ")\r\n";
    }
    return figure(t);
}

// Random figures dragged by random points: after each step the back buffer,
// painted over the layer kept from the previous steps, holds the pixels of a
// full repaint of the same records (a second figure made from the same text
// and dragged alike, every step of which is followed by one, which also
// drops the layer).
TEST_F(Souris, GlisserPeintCommeUneRepeintureEntiere) {
    const auto repeint = EXPORT_DE(dll, repeintFigureFXparNumero);
    const auto repeintTout = EXPORT_DE(dll, FXmetAjourFenetre);
    ASSERT_TRUE(repeint && repeintTout);
    RECT client{};
    GetClientRect(hote.hwnd(), &client);
    for (std::uint32_t graine = 1; graine <= 12; ++graine) {
        SCOPED_TRACE("seed " + std::to_string(graine));
        std::mt19937 aleas(graine);
        std::vector<std::pair<double, double>> libres;
        const std::string texte = figureAleatoire(aleas, libres);
        const auto [px, py] = libres[std::uniform_int_distribution<std::size_t>(0, libres.size() - 1)(aleas)];
        std::vector<std::pair<double, double>> chemin;
        std::uniform_real_distribution<double> pas(-1.5, 1.5);
        for (int i = 0; i < 6; ++i) chemin.emplace_back(px + pas(aleas), py + pas(aleas));
        const auto glisseEtPeint = [&](bool repeintureEntiere) {
            tests::ImagesDesPas images;
            const std::int16_t n = nouvelle(texte);
            if (n == 0) return images;
            tests::pompeMessages();
            const Vue v = vue(n);
            const POINT de = v.pixel(px, py);
            envoie(n, WM_LBUTTONDOWN, de.x, de.y);
            for (const auto& [cx, cy] : chemin) {
                const POINT p = v.pixel(cx, cy);
                envoie(n, WM_MOUSEMOVE, p.x, p.y);
                if (repeintureEntiere) repeintTout(n);
                vcl::ContexteMemoire image(client.right, client.bottom);
                repeint(n, image.dc());
                std::vector<std::uint32_t> pixels;
                for (int yy = 0; yy < image.hauteur(); ++yy)
                    for (int xx = 0; xx < image.largeur(); ++xx) pixels.push_back(image.pixel(xx, yy));
                images.push_back(std::move(pixels));
            }
            envoie(n, WM_LBUTTONUP, de.x, de.y);
            detruit(n);
            vivantes.pop_back();
            tests::pompeMessages();
            return images;
        };
        const tests::ImagesDesPas gardees = glisseEtPeint(false), entieres = glisseEtPeint(true);
        tests::attendImagesEgales(gardees, entieres, chemin.size(), client.right, texte);
    }
}

}  // namespace
