// The view of space figures as a host drives it, and their pictures as a
// host exports them. The view: keys and menu commands through the
// dispatcher turn, zoom and walk the history; the angles come back through
// VXValeurScalaireDouble, the zoom through the figure text and the pixels
// of a segment; the animated turn returns to the host at once and goes on
// from its message loop, ends at a click, and stops with the figure. The
// pictures: a JPEG decoded here with libjpeg against the back buffer, an
// EMF played back into a bitmap, the clipboard's formats.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

#include "test/support/FigureHote.h"
#include "test/support/HoteDll.h"
#include "test/support/RepondeurBoites.h"
#include "test/volfig/hote/FigureHoteVX.h"
#include "commun/BaseType.h"
#include "vcl/Gdi.h"

namespace {

constexpr COLORREF blanc = RGB(255, 255, 255);
constexpr double degre = std::numbers::pi / 180;

// The picture read through a white 32-bit memory bitmap: red, green, blue
// of a pixel, 0..255 each.
using Image32 = vcl::ContexteMemoire;

std::array<int, 3> rvb(const Image32& image, int x, int y) {
    const COLORREF v = image.pixel(x, y);
    return {GetRValue(v), GetGValue(v), GetBValue(v)};
}

bool sombre(const Image32& image, int x, int y) {
    const auto c = rvb(image, x, y);
    return c[0] + c[1] + c[2] < 3 * 128;
}

// A JPEG file decoded with libjpeg into rows of red, green, blue bytes;
// empty when it is not a JPEG libjpeg reads.
struct JpegLu {
    int largeur = 0, hauteur = 0;
    std::vector<unsigned char> octets;
};

struct ErreurJpeg {
    jpeg_error_mgr mgr;
    bool echec = false;
};

JpegLu litJpeg(const std::string& nom) {
    JpegLu lu;
    std::FILE* fichier = std::fopen(nom.c_str(), "rb");
    if (fichier == nullptr) return lu;
    jpeg_decompress_struct d{};
    ErreurJpeg erreur;
    d.err = jpeg_std_error(&erreur.mgr);
    // A broken file ends the read quietly: the test sees an empty picture.
    erreur.mgr.error_exit = [](j_common_ptr c) {
        reinterpret_cast<ErreurJpeg*>(c->err)->echec = true;
        throw 0;
    };
    try {
        jpeg_create_decompress(&d);
        jpeg_stdio_src(&d, fichier);
        jpeg_read_header(&d, TRUE);
        d.out_color_space = JCS_RGB;
        jpeg_start_decompress(&d);
        lu.largeur = static_cast<int>(d.output_width);
        lu.hauteur = static_cast<int>(d.output_height);
        lu.octets.resize(static_cast<std::size_t>(lu.largeur) * lu.hauteur * 3);
        while (d.output_scanline < d.output_height) {
            JSAMPROW ligne = lu.octets.data() + static_cast<std::size_t>(d.output_scanline) * lu.largeur * 3;
            jpeg_read_scanlines(&d, &ligne, 1);
        }
        jpeg_finish_decompress(&d);
    } catch (int) {
        lu = {};
    }
    jpeg_destroy_decompress(&d);
    std::fclose(fichier);
    return lu;
}

bool existe(const std::string& nom) {
    std::FILE* f = std::fopen(nom.c_str(), "rb");
    if (f != nullptr) std::fclose(f);
    return f != nullptr;
}

std::string temporaire(const char* nom) {
    char dossier[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dossier);
    return std::string(dossier) + nom;
}

std::string pointLibre(const char* nom, double x, double y, double z) {
    char t[160];
    std::snprintf(t, sizeof t, "%s point libre dans l'espace\r\n   Objet libre %s, param\xE8tres: %g, %g, %g\r\n", nom,
                  nom, x, y, z);
    return t;
}

// Figures of the test in windows of their own of an exact size.
class FigureEnFenetre : public testing::Test {
protected:
    static constexpr int largeur = 400, hauteur = 300;

    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(plan.chargee());
        ASSERT_TRUE(externe && detruitMeme && executeTexte && traite && touche && valeur && texteFigure && repeint);
    }
    void TearDown() override {
        for (std::int32_t n : figures) detruitMeme(n);
        tests::pompeMessages();
    }
    // A figure of that text (its boxes answered, each a failure).
    std::int16_t figure(const std::string& texte) {
        fenetres.push_back(std::make_unique<tests::FenetreExacte>(largeur, hauteur));
        const std::int32_t n = externe(fenetres.back()->hwnd(), nullptr, blanc);
        if (n == 0) return 0;
        figures.push_back(n);
        tests::RepondeurBoites boite(IDOK, 5);
        executeTexte(static_cast<std::int16_t>(n), ("Figure Volfig\r\n" + texte).c_str());
        for (const std::string& t : boite.textes()) ADD_FAILURE() << t;
        return static_cast<std::int16_t>(n);
    }
    void commande(std::int16_t n, WPARAM code) {
        FXMessageFigure m{WM_COMMAND, static_cast<std::uint32_t>(code), 0, 0, 0};
        EXPECT_EQ(traite(n, &m), 1);
    }
    void caractere(std::int16_t n, char c) {
        FXMessageFigure m{WM_CHAR, static_cast<std::uint32_t>(static_cast<unsigned char>(c)), 0, 0, 0};
        EXPECT_EQ(traite(n, &m), 1);
    }
    std::array<double, 3> angles(std::int16_t n) {
        return {valeur(n, "rotVerticale"), valeur(n, "rotHorizontale"), valeur(n, "rotFrontale")};
    }
    std::string texte(std::int16_t n) {
        std::string t(70000, '\0');
        t.resize(static_cast<std::size_t>(texteFigure(n, t.data())));
        return t;
    }
    // The figure's picture as its host's paint handler copies it.
    std::unique_ptr<Image32> tampon(std::int16_t n) {
        auto image = std::make_unique<Image32>(largeur, hauteur);
        repeint(n, image->dc());
        return image;
    }
    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::BibliothequeChargee plan{"flatfig.dll"};
    std::vector<std::unique_ptr<tests::FenetreExacte>> fenetres;
    std::vector<std::int32_t> figures;
    decltype(&creeFigureVXPourFenetreExterne) externe = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    decltype(&VXdetruitFigureMeme) detruitMeme = EXPORT_DE(dll, VXdetruitFigureMeme);
    decltype(&VXExecuterTexte) executeTexte = EXPORT_DE(dll, VXExecuterTexte);
    decltype(&traiteMessageVXParNumero) traite = EXPORT_DE(dll, traiteMessageVXParNumero);
    decltype(&VXKeyDown) touche = EXPORT_DE(dll, VXKeyDown);
    decltype(&VXValeurScalaireDouble) valeur = EXPORT_DE(dll, VXValeurScalaireDouble);
    decltype(&VXTexteFigure) texteFigure = EXPORT_DE(dll, VXTexteFigure);
    decltype(&repeintFigureVXparNumero) repeint = EXPORT_DE(dll, repeintFigureVXparNumero);
};

// ------------------------------------------------------------- the view

class VueVX : public FigureEnFenetre {
protected:
    // The key pressed with Shift held, that many times.
    void avecMaj(std::int16_t n, std::uint32_t code, int fois = 1) {
        keybd_event(VK_SHIFT, 0, 0, 0);
        for (int k = 0; k < fois; ++k) touche(n, static_cast<std::int32_t>(code));
        keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    }
    // The unit's share of the window's smaller side, as the figure text
    // writes it.
    double rapportUnite(std::int16_t n) {
        const std::string t = texte(n);
        const std::string debut = "Uxyz par rapport \xE0 la petite dimension de la fen\xEAtre: ";
        const std::size_t p = t.find(debut);
        if (p == std::string::npos) return 0;
        return std::strtod(t.c_str() + p + debut.size(), nullptr);
    }
    // The rightmost dark pixel of the rows round the window's middle.
    int bordDroit(std::int16_t n) {
        const auto image = tampon(n);
        for (int x = largeur - 1; x >= 0; --x)
            for (int y = hauteur / 2 - 3; y <= hauteur / 2 + 3; ++y)
                if (sombre(*image, x, y)) return x;
        return -1;
    }
};

void attendAngles(const std::array<double, 3>& attendu, const std::array<double, 3>& lu) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(lu[static_cast<std::size_t>(i)], attendu[static_cast<std::size_t>(i)], 1e-12) << i;
}

// Shift+Left turns by the keyboard step and pushes the view; F11 and F12
// walk the history back and forth; a push after going back drops the later
// views; the first view (the figure's own) is the oldest, with nothing
// before it.
TEST_F(VueVX, HistoriqueAvantArriere) {
    const std::int16_t n = figure(pointLibre("A", 0, 0, 0) + "Pas de rotation au clavier en degr\xE9s: 10\r\n");
    ASSERT_NE(n, 0);
    const std::array<double, 3> depart = angles(n);
    attendAngles({-20 * degre, 25 * degre, 0}, depart);
    touche(n, VK_F7);
    std::vector<std::array<double, 3>> vues{angles(n)};
    attendAngles({0, 0, 0}, vues[0]);
    for (int k = 1; k <= 3; ++k) {
        avecMaj(n, VK_LEFT);
        vues.push_back(angles(n));
        EXPECT_NEAR(std::fabs(vues.back()[0]), 10 * k * degre, 1e-9);
    }
    touche(n, VK_F11);
    attendAngles(vues[2], angles(n));
    touche(n, VK_F11);
    attendAngles(vues[1], angles(n));
    touche(n, VK_F12);
    attendAngles(vues[2], angles(n));
    touche(n, VK_F11);
    attendAngles(vues[1], angles(n));

    // A turn about the screen's horizontal axis from there is now the last view.
    avecMaj(n, VK_UP);
    const std::array<double, 3> nouvelle = angles(n);
    EXPECT_GT(std::fabs(nouvelle[1]), 5 * degre);
    touche(n, VK_F12);
    attendAngles(nouvelle, angles(n));
    for (const auto& attendu : {vues[1], vues[0], depart, depart}) {
        touche(n, VK_F11);
        attendAngles(attendu, angles(n));
    }
}

// 1,001 pushes in a row keep the newest 901 views of them: the first 100
// go. Walking back reaches the view pushed 101st, and nothing before it.
TEST_F(VueVX, MilleEtUnEmpilements) {
    const std::int16_t n = figure(pointLibre("A", 0, 0, 0) + "Pas de rotation au clavier en degr\xE9s: 0.1\r\n");
    ASSERT_NE(n, 0);
    // Back to the figure's first view, then (0, 0, 0): the history holds
    // exactly these two.
    for (int k = 0; k < 3; ++k) touche(n, VK_F11);
    touche(n, VK_F7);
    avecMaj(n, VK_LEFT, 1001);
    EXPECT_NEAR(std::fabs(angles(n)[0]), 1001 * 0.1 * degre, 1e-9);
    // Pushed: the first view, (0, 0, 0), then turn k as push k + 2.
    for (int k = 0; k < 902; ++k) touche(n, VK_F11);
    EXPECT_NEAR(std::fabs(angles(n)[0]), 99 * 0.1 * degre, 1e-9) << "the oldest view kept is the 101st pushed";
    touche(n, VK_F11);
    EXPECT_NEAR(std::fabs(angles(n)[0]), 99 * 0.1 * degre, 1e-9) << "nothing before it";
    touche(n, VK_F12);
    EXPECT_NEAR(std::fabs(angles(n)[0]), 100 * 0.1 * degre, 1e-9);
}

// A figure that exports its rotations carries the two that import them
// along (an empty slot between them is skipped); turning an importer moves
// nobody else; going back in the exporter's history, or a host's line of
// rotations, moves them all.
TEST_F(VueVX, LesImportateursSuivent) {
    const std::string a = pointLibre("A", 0, 0, 0);
    const std::int16_t exportatrice = figure(a + "Exportation des rotations de Rxyz active\r\n"
                                                 "v (touche V) vue m\xE9moris\xE9" "e\r\nParam\xE8tres pour v: 0.1, 0.2, 0.3\r\n");
    const std::int16_t partie = figure(a);
    const std::int16_t b = figure(a + "Importation des rotations de Rxyz active\r\n");
    const std::int16_t c = figure(a + "Importation des rotations de Rxyz active\r\n");
    ASSERT_TRUE(exportatrice != 0 && partie != 0 && b != 0 && c != 0);
    detruitMeme(partie);
    std::erase(figures, partie);

    touche(exportatrice, VK_F7);
    attendAngles({0, 0, 0}, angles(b));
    attendAngles({0, 0, 0}, angles(c));
    avecMaj(exportatrice, VK_LEFT);
    const std::array<double, 3> tournee = angles(exportatrice);
    EXPECT_NEAR(std::fabs(tournee[0]), 5 * degre, 1e-12);
    EXPECT_EQ(angles(b), tournee);
    EXPECT_EQ(angles(c), tournee);

    avecMaj(b, VK_UP);
    EXPECT_NE(angles(b), tournee);
    EXPECT_EQ(angles(exportatrice), tournee) << "an importer passes nothing back";
    EXPECT_EQ(angles(c), tournee);

    touche(exportatrice, VK_F11);
    attendAngles({0, 0, 0}, angles(exportatrice));
    attendAngles({0, 0, 0}, angles(b));
    attendAngles({0, 0, 0}, angles(c));

    // The rotations a host's line gives the exporter reach them too.
    EXPORT_DE(dll, VXExecuteLigneFigEtRedessine)(exportatrice,
                                                 "Rotations de Rxyz: verticale: 10 horizontale: 20 frontale: 30");
    attendAngles({10 * degre, 20 * degre, 30 * degre}, angles(exportatrice));
    attendAngles({10 * degre, 20 * degre, 30 * degre}, angles(b));
    attendAngles({10 * degre, 20 * degre, 30 * degre}, angles(c));

    // And so do the ones its remembered-view command gives it.
    EXPORT_DE(dll, VXExecuteCommande)(exportatrice, "v");
    attendAngles({0.1, 0.2, 0.3}, angles(exportatrice));
    attendAngles({0.1, 0.2, 0.3}, angles(b));
}

// ">" and "<" zoom by 1.05 and back: fourteen steps nearly double the unit's
// share of the window and the length of a segment on the screen; as many
// back restore both. Menu command 86 zooms once. With framing changes
// forbidden nothing changes.
TEST_F(VueVX, ZoomDeLaVue) {
    const std::string segment = pointLibre("A", 0, 0, 0) + pointLibre("B", 0, 2, 0) + "s segment [AB]\r\n";
    const std::int16_t n = figure(segment);
    ASSERT_NE(n, 0);
    touche(n, VK_F7);
    const int x0 = bordDroit(n);
    // Two units at 30 pixels a unit to the right of the middle, and B's mark.
    EXPECT_GE(x0, largeur / 2 + 60);
    EXPECT_LE(x0, largeur / 2 + 64);
    EXPECT_DOUBLE_EQ(rapportUnite(n), 0.1);
    for (int k = 0; k < 14; ++k) caractere(n, '>');
    const double facteur = std::pow(1.05, 14);
    EXPECT_NEAR(rapportUnite(n), 0.1 * facteur, 1e-10) << "written with 11 digits";
    EXPECT_NEAR(bordDroit(n) - x0, 60 * (facteur - 1), 2);
    for (int k = 0; k < 14; ++k) caractere(n, '<');
    EXPECT_NEAR(rapportUnite(n), 0.1, 1e-10);
    EXPECT_EQ(bordDroit(n), x0);
    commande(n, 86);
    EXPECT_NEAR(rapportUnite(n), 0.105, 1e-10);

    const std::int16_t fixe = figure(segment + "Changement de cadrage interdit\r\n");
    ASSERT_NE(fixe, 0);
    const int avant = bordDroit(fixe);
    caractere(fixe, '>');
    commande(fixe, 86);
    EXPECT_DOUBLE_EQ(rapportUnite(fixe), 0.1);
    EXPECT_EQ(bordDroit(fixe), avant);
}

// Menu command 193 switches the oblique projection on and off, the view
// redrawn without turning: a point off the screen's plane moves on the
// screen, the angles stay.
TEST_F(VueVX, ProjectionObliqueBasculee) {
    const std::int16_t n = figure(pointLibre("A", 3, 0, 0));
    ASSERT_NE(n, 0);
    touche(n, VK_F7);
    const std::array<double, 3> vue = angles(n);
    const int droit = bordDroit(n);
    commande(n, 193);
    EXPECT_NE(texte(n).find("Projection oblique"), std::string::npos);
    attendAngles(vue, angles(n));
    EXPECT_NE(bordDroit(n), droit) << "A, 3 units towards the viewer, is drawn aside";
    commande(n, 193);
    EXPECT_EQ(texte(n).find("Projection oblique"), std::string::npos);
    EXPECT_EQ(bordDroit(n), droit);
}

// A hosted figure (its form takes the figure's ticks) with a command that
// shows the plane y = z from the front in 6 steps (its normal is no axis,
// where the angles read back would not be unique), its clock at 50 ms.
const std::string figurePlanDeFace = pointLibre("A", 0, 0, 0) + pointLibre("B", 1, 0, 0) + pointLibre("C", 0, 1, 1) +
                                     "P plan (ABC)\r\n"
                                     "V (touche W) vue de face du plan P en 6 \xE9tape(s)\r\n"
                                     "Heure mise \xE0 jour toutes les 50 ms\r\n";

// The id volfig.h gives the turn's timer.
constexpr UINT_PTR timerTourAnime = 273;

class TourAnimeVX : public tests::FigureUniqueVX {
protected:
    TourAnimeVX() : FigureUniqueVX(figurePlanDeFace) {}
    std::array<double, 3> angles(std::int16_t figure) {
        const auto valeur = EXPORT_DE(dll, VXValeurScalaireDouble);
        return {valeur(figure, "rotVerticale"), valeur(figure, "rotHorizontale"), valeur(figure, "rotFrontale")};
    }
    static bool proches(const std::array<double, 3>& a, const std::array<double, 3>& b) {
        for (std::size_t i = 0; i < 3; ++i)
            if (std::fabs(a[i] - b[i]) > 1e-9) return false;
        return true;
    }
    void clic(std::int16_t figure) {
        for (const UINT m : {UINT{WM_LBUTTONDOWN}, UINT{WM_LBUTTONUP}}) {
            FXMessageFigure message{m, 0, 2, 2, 0};
            EXPORT_DE(dll, traiteMessageVXParNumero)(figure, &message);
        }
    }
    decltype(&VXExecuteCommande) commande = EXPORT_DE(dll, VXExecuteCommande);
};

// The command returns with two steps of six made, the host's thread free;
// a click on a second figure ends its own turn at the target at once, where
// the command turns nothing more; the host's message loop brings the first
// figure's remaining steps to the same view.
TEST_F(TourAnimeVX, RendLaMainPuisLaBoucleDeLHoteTourne) {
    const std::int16_t autre = tests::figureHoteVX(dll, hote.hwnd(), figurePlanDeFace, figures);
    ASSERT_NE(autre, 0);
    const std::array<double, 3> depart = angles(n);
    commande(n, "V");
    const std::array<double, 3> pendant = angles(n);
    EXPECT_FALSE(proches(pendant, depart));

    commande(autre, "V");
    clic(autre);
    const std::array<double, 3> cible = angles(autre);
    EXPECT_FALSE(proches(pendant, cible)) << "the turn is not over when the command returns";
    commande(autre, "V");
    EXPECT_TRUE(proches(angles(autre), cible)) << "the click left the view facing the plane";

    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return proches(angles(n), cible); }, 5000));
}

// Destroying the figure during a turn kills the turn's timer on its form,
// which stays.
TEST_F(TourAnimeVX, DetruireLaFigureArreteLeTour) {
    const HWND forme = tests::fenetreDeClasse(hote.hwnd(), "FXFormeSansBord");
    ASSERT_NE(forme, nullptr);
    const std::array<double, 3> depart = angles(n);
    commande(n, "V");
    ASSERT_FALSE(proches(angles(n), depart));
    EXPORT_DE(dll, VXdetruitFigureMeme)(n);
    EXPECT_TRUE(IsWindow(forme));
    EXPECT_EQ(KillTimer(forme, timerTourAnime), FALSE) << "no timer left on the form";
    tests::pompeMessages();
}

// The Ok of an annex window that stores an undo snapshot (the command
// dialog, the function by values, the reminders chooser's deletion, the
// menu filter) first ends a turn under way at its target, as a click does:
// undo then gives back the view the turn was bringing, not one of its
// steps.
TEST_F(TourAnimeVX, LOkDUneAnnexeFinitLeTourAvantSonInstantane) {
    commande(n, "V");
    clic(n);
    const std::array<double, 3> cible = angles(n);
    const auto presse = [](HWND fenetre, int id) { SendMessageA(GetDlgItem(fenetre, id), BM_CLICK, 0, 0); };
    const struct {
        const char* nom;
        std::uint32_t menu;
        const char* classe;
        std::function<void(HWND)> ok;
    } cas[] = {
        {"the command dialog's Ok", 15, "TFenDialogVX",
         [&](HWND d) {
             SetWindowTextA(GetDlgItem(d, 1), "AB");
             SetWindowTextA(GetDlgItem(d, 2), "I");
             presse(d, 15);
         }},
        {"the function-by-values window's Ok", 128, "VXFenetreValFon",
         [&](HWND w) {
             SetWindowTextA(GetDlgItem(w, 101), "g");
             SetWindowTextA(GetDlgItem(w, 102), "1 1");
             presse(w, 104);
             SendMessageA(w, WM_COMMAND, 105, 0);
         }},
        {"the reminders chooser's deletion", 92, "VXChoixRappels",
         [&](HWND c) {
             SendMessageA(GetDlgItem(c, 4), LB_SETSEL, TRUE, -1);
             presse(c, 1);
         }},
        {"the menu filter's Ok", 114, "VXFiltreMenus",
         [&](HWND f) {
             ASSERT_TRUE(tests::choisitCheminMenu(GetDlgItem(f, 6), "6-8"));
             presse(f, 4);
             presse(f, 1);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::int16_t m = tests::figureHoteVX(dll, hote.hwnd(), figurePlanDeFace, figures);
        ASSERT_NE(m, 0);
        tests::commandeMenuVX(dll, m, c.menu);
        HWND annexe = nullptr;
        ASSERT_TRUE(tests::pompeMessagesJusqua(
            [&] { return (annexe = tests::fenetreDeClasse(hote.hwnd(), c.classe)) != nullptr && IsWindowVisible(annexe); },
            3000));
        commande(m, "V");
        ASSERT_FALSE(proches(angles(m), cible));
        {
            const tests::RepondeurBoites boites(IDOK, 3);
            c.ok(annexe);
        }
        const std::string apres = texte(m);
        tests::commandeMenuVX(dll, m, 93);
        EXPECT_NE(texte(m), apres) << "the Ok stored no undo step";
        EXPECT_TRUE(proches(angles(m), cible)) << "the snapshot holds a step of the turn";
        EXPORT_DE(dll, VXDetruitFigure)(m);
        tests::pompeMessages();
    }
}

// ------------------------------------------------------------ the pictures

class ImagesVX : public FigureEnFenetre {
protected:
    void SetUp() override {
        FigureEnFenetre::SetUp();
        ASSERT_TRUE(enregistre);
        const auto table = EXPORT_DE(plan, FXTableDesVariablesPartagees);
        ASSERT_TRUE(table);
        partage = commun::depuisHote(table());
        ASSERT_NE(partage, nullptr);
    }
    // Two crossing segments and a point: dark strokes on white.
    std::int16_t figureDessinee() {
        return figure(pointLibre("A", 0, -4, -3) + pointLibre("B", 0, 4, 3) + pointLibre("C", 0, -4, 3) +
                      pointLibre("D", 0, 4, -3) + "s segment [AB]\r\nt segment [CD]\r\n");
    }
    static void videPressePapiers() {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
    }
    // The size of the clipboard's bitmap; 0 x 0 without one.
    static SIZE bitmapPressePapiers() {
        SIZE taille{};
        if (!OpenClipboard(nullptr)) return taille;
        if (const auto b = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
            BITMAP info{};
            if (GetObjectA(b, sizeof info, &info) != 0) taille = {info.bmWidth, info.bmHeight};
        }
        CloseClipboard();
        return taille;
    }
    // Mean difference per channel between the buffer, from (x0, y0), and
    // the picture, over their common part; and how many dark pixels each
    // has there.
    struct Ecart {
        double moyen = 0;
        int sombresTampon = 0, sombresImage = 0;
    };
    template <class Pixel>
    Ecart compare(const Image32& buffer, int x0, int y0, int l, int h, Pixel pixel) {
        Ecart e;
        double somme = 0;
        int n = 0;
        for (int y = 0; y < h && y + y0 < hauteur; ++y)
            for (int x = 0; x < l && x + x0 < largeur; ++x) {
                const auto a = rvb(buffer, x + x0, y + y0);
                const std::array<int, 3> b = pixel(x, y);
                for (int k = 0; k < 3; ++k) somme += std::abs(a[static_cast<std::size_t>(k)] - b[static_cast<std::size_t>(k)]);
                n += 3;
                e.sombresTampon += a[0] + a[1] + a[2] < 3 * 128;
                e.sombresImage += b[0] + b[1] + b[2] < 3 * 128;
            }
        e.moyen = n > 0 ? somme / n : 1e9;
        return e;
    }

    decltype(&VXenregistreImageFigure) enregistre = EXPORT_DE(dll, VXenregistreImageFigure);
    commun::TtableDesVariablesPartagees* partage = nullptr;
};

// ".JPG" in any case writes a JPEG of the export area (the drawing area and
// one pixel, as the plane library's) that decodes to the back buffer's
// pixels but for the compression's small errors. Another ending, ".jpeg"
// included, a number of no figure and no name write nothing.
TEST_F(ImagesVX, JpegDuTampon) {
    const std::int16_t n = figureDessinee();
    ASSERT_NE(n, 0);
    for (const char* nom : {"volfig_vue_a.JPG", "volfig_vue_b.jpg"}) {
        SCOPED_TRACE(nom);
        const std::string chemin = temporaire(nom);
        std::remove(chemin.c_str());
        ASSERT_TRUE(enregistre(n, chemin.c_str()));
        EXPECT_EQ(partage->imageCopie, nullptr) << "the slot is emptied";
        const JpegLu lu = litJpeg(chemin);
        std::remove(chemin.c_str());
        ASSERT_EQ(lu.largeur, largeur + 1);
        ASSERT_EQ(lu.hauteur, hauteur + 1);
        const auto buffer = tampon(n);
        const Ecart e = compare(*buffer, 0, 0, largeur, hauteur, [&](int x, int y) {
            const unsigned char* p = &lu.octets[(static_cast<std::size_t>(y) * lu.largeur + x) * 3];
            return std::array<int, 3>{p[0], p[1], p[2]};
        });
        EXPECT_LT(e.moyen, 4);
        EXPECT_GT(e.sombresTampon, 400) << "two segments across the picture";
        EXPECT_NEAR(e.sombresImage, e.sombresTampon, e.sombresTampon / 5);
    }
    for (const char* nom : {"volfig_vue.jpeg", "volfig_vue.bmp", "jpg"}) {
        SCOPED_TRACE(nom);
        const std::string chemin = temporaire(nom);
        std::remove(chemin.c_str());
        EXPECT_FALSE(enregistre(n, chemin.c_str()));
        EXPECT_FALSE(existe(chemin));
    }
    const std::string chemin = temporaire("volfig_vue_c.jpg");
    EXPECT_FALSE(enregistre(70, chemin.c_str()));
    EXPECT_FALSE(enregistre(0, chemin.c_str()));
    EXPECT_FALSE(enregistre(n, nullptr));
    EXPECT_FALSE(existe(chemin));
}

// With the double frame shown (fractions 0.1 and 0.9 of 400 x 300) the EMF
// holds the inside of the frame, inset by 4 pixels left and top and 3
// right and bottom: a frame of 314 x 234 pixels of its device, whose
// picture played back is the back buffer's from (44, 34), without the
// frame's lines.
TEST_F(ImagesVX, EmfDuDoubleCadre) {
    const std::int16_t n = figureDessinee();
    ASSERT_NE(n, 0);
    commande(n, 121);
    const std::string chemin = temporaire("volfig_vue.Emf");
    std::remove(chemin.c_str());
    ASSERT_TRUE(enregistre(n, chemin.c_str()));
    EXPECT_EQ(partage->gaucheCopie, 44);
    EXPECT_EQ(partage->hautCopie, 34);
    const HENHMETAFILE meta = GetEnhMetaFileA(chemin.c_str());
    ASSERT_NE(meta, nullptr);
    ENHMETAHEADER entete{};
    ASSERT_NE(GetEnhMetaFileHeader(meta, sizeof entete, &entete), 0u);
    EXPECT_EQ(entete.dSignature, static_cast<DWORD>(ENHMETA_SIGNATURE));
    const double l = (entete.rclFrame.right - entete.rclFrame.left) * static_cast<double>(entete.szlDevice.cx) /
                     (entete.szlMillimeters.cx * 100.0);
    const double h = (entete.rclFrame.bottom - entete.rclFrame.top) * static_cast<double>(entete.szlDevice.cy) /
                     (entete.szlMillimeters.cy * 100.0);
    EXPECT_NEAR(l, 314, 1.5);
    EXPECT_NEAR(h, 234, 1.5);
    Image32 jouee(314, 234);
    const RECT cadre{0, 0, 314, 234};
    EXPECT_TRUE(PlayEnhMetaFile(jouee.dc(), meta, &cadre));
    DeleteEnhMetaFile(meta);
    std::remove(chemin.c_str());
    const auto buffer = tampon(n);
    const Ecart e = compare(*buffer, 44, 34, 314, 234, [&](int x, int y) { return rvb(jouee, x, y); });
    EXPECT_LT(e.moyen, 12);
    EXPECT_GT(e.sombresTampon, 300);
    EXPECT_NEAR(e.sombresImage, e.sombresTampon, e.sombresTampon / 5);
    // The frame's lines, drawn in the window at x = 40 and y = 30 and 270,
    // are not in the picture: its edges are white but where a segment
    // crosses them.
    int sombresBord = 0;
    for (int y = 0; y < 234; ++y) sombresBord += sombre(jouee, 0, y) + sombre(jouee, 313, y);
    EXPECT_LT(sombresBord, 12);
}

// The bitmap copies put a CF_BITMAP on the clipboard: VXCopierDessin and
// menu command 123 the export area as it stands, VXCopierDessinAjuste
// stretched to 100 mm at 96 dots per inch (378 pixels, and the one more
// the plane library's stretched copies have), that width becoming the
// figure's reference, as the picture's width.
TEST_F(ImagesVX, CopiesAuPressePapiers) {
    const std::int16_t n = figureDessinee();
    ASSERT_NE(n, 0);
    const auto copie = EXPORT_DE(dll, VXCopierDessin);
    const auto ajustee = EXPORT_DE(dll, VXCopierDessinAjuste);
    ASSERT_TRUE(copie && ajustee);
    videPressePapiers();
    copie(n);
    EXPECT_EQ(bitmapPressePapiers().cx, largeur + 1);
    EXPECT_EQ(bitmapPressePapiers().cy, hauteur + 1);
    videPressePapiers();
    commande(n, 123);
    EXPECT_EQ(bitmapPressePapiers().cx, largeur + 1);

    videPressePapiers();
    ajustee(n, 100);
    const SIZE taille = bitmapPressePapiers();
    EXPECT_EQ(taille.cx, 379);
    EXPECT_NEAR(taille.cy, 378.0 * (hauteur + 1) / (largeur + 1) + 1, 1);
    EXPECT_DOUBLE_EQ(partage->largeurCopieMm, 100);
    EXPECT_NE(texte(n).find("Unit\xE9 de r\xE9" "f\xE9rence : largeur de l'image \xE9gale \xE0 100 mm"), std::string::npos);

    // Numbers of no figure copy nothing.
    videPressePapiers();
    copie(70);
    ajustee(0, 100);
    EXPECT_EQ(bitmapPressePapiers().cx, 0);
}

}  // namespace
