// What a hostile host does to a figure through the exports, and the figure
// survives: values the figure text could not hold are refused when they are
// set (a copy width too), the band and double frame dragged to the window's
// edges stay within what the text reads back, texts and files that could not
// be written back are refused at load with the figure kept, an empty text is
// no figure, an overlong start folder does not hang the open dialog, and a
// huge picture is cut to a page.
#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "test/support/ExportsHote.h"
#include "test/support/HoteDll.h"
#include "test/support/ReglagesRelusHote.h"
#include "test/support/RepondeurBoites.h"

namespace {

constexpr double valeurAbsente = 2.430733063294;

class Pertes : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && detruit && valeur && affecte && executeTexte && texteFigure && lignes);
    }
    void TearDown() override {
        for (std::int16_t n : vivantes) detruit(n);
        for (const std::string& f : fichiers) std::remove(f.c_str());
        tests::pompeMessages();
    }
    // A figure made from a text or a file; the boxes of a refusal are answered.
    std::int16_t nouvelle(const char* fichier, const char* texte) {
        tests::RepondeurBoites r(IDOK, 5);
        const std::int16_t n = cree(hote.hwnd(), fichier, texte, "Nom=Essai");
        if (n != 0) vivantes.push_back(n);
        return n;
    }
    // The figure text as a host reads it: length first, then the text.
    std::string texteDe(std::int16_t n) {
        const std::int32_t longueur = texteFigure(n, nullptr);
        if (longueur <= 0) return {};
        std::string t(static_cast<std::size_t>(longueur) + 1, '\0');
        EXPECT_EQ(texteFigure(n, t.data()), longueur);
        t.resize(static_cast<std::size_t>(longueur));
        return t;
    }

    tests::BibliothequeChargee dll{"flatfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::int16_t> vivantes;
    std::vector<std::string> fichiers;
    decltype(&FXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, FXCreeFigEtRenvoieNumero);
    decltype(&FXDetruitFigure) detruit = EXPORT_DE(dll, FXDetruitFigure);
    decltype(&FXValeurScalaireDouble) valeur = EXPORT_DE(dll, FXValeurScalaireDouble);
    decltype(&FXAffecteScalaire) affecte = EXPORT_DE(dll, FXAffecteScalaire);
    decltype(&FXExecuterTexte) executeTexte = EXPORT_DE(dll, FXExecuterTexte);
    decltype(&FXTexteFigure) texteFigure = EXPORT_DE(dll, FXTexteFigure);
    decltype(&FXExecuteLigneFig) lignes = EXPORT_DE(dll, FXExecuteLigneFig);
};

const char* const texteReel = "Figure Flatfig\r\nr r\xE9" "el libre\r\nObjet libre r, param\xE8tre: 3\r\nu = r+1\r\n";

// Every value assigned, by the export or by a sentence, is either refused (the
// value stays 3) or written so that the text reads back to the same double.
TEST_F(Pertes, ValeursAffecteesRelues) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double valeur;
        bool gardee;
    } cas[] = {
        {std::numeric_limits<double>::quiet_NaN(), false},
        {inf, false},
        {-inf, false},
        {1e79, true},
        {-9.99999999999999e78, true},
        {-1e79, false},
        {1e80, false},
        {-1e80, false},
        {1e223, false},
        {1e256, false},
        {1e308, false},
        {std::numeric_limits<double>::max(), false},
        {0.1, true},
        {-123456789.125, true},
    };
    for (const auto& c : cas) {
        const std::int16_t n = nouvelle(nullptr, texteReel);
        ASSERT_NE(n, 0);
        EXPECT_EQ(affecte(n, "r", c.valeur), 0);
        const double attendue = c.gardee ? c.valeur : 3.0;
        EXPECT_EQ(valeur(n, "r"), attendue) << c.valeur;
        const std::string texte = texteDe(n);
        ASSERT_FALSE(texte.empty()) << c.valeur << ": the figure text is lost";
        const std::int16_t relue = nouvelle(nullptr, texte.c_str());
        ASSERT_NE(relue, 0);
        // 0.1 is written with 11 decimals: it reads back as the same double.
        EXPECT_EQ(valeur(relue, "r"), attendue) << c.valeur << " read back from\n" << texte;
        EXPECT_EQ(texteDe(relue), texte) << c.valeur;
        detruit(relue);
        detruit(n);
        vivantes.clear();
    }
}

TEST_F(Pertes, ParametresDonnesParPhraseBornes) {
    const struct {
        const char* ligne;
        double attendue;
    } cas[] = {
        {"Objet libre r, param\xE8tre: 10^79", 1e79},
        {"Objet libre r, param\xE8tre: 10^81", 3},
        {"Objet libre r, param\xE8tre: 10^300*10^300", 3},
        {"Objet libre r, param\xE8tre: -(10^200)", 3},
    };
    for (const auto& c : cas) {
        const std::int16_t n = nouvelle(nullptr, texteReel);
        ASSERT_NE(n, 0);
        {
            tests::RepondeurBoites r(IDOK, 3);
            lignes(n, c.ligne);
        }
        EXPECT_NEAR(valeur(n, "r"), c.attendue, c.attendue * 1e-12) << c.ligne;
        EXPECT_FALSE(texteDe(n).empty()) << c.ligne;
        detruit(n);
        vivantes.clear();
    }
}

// A text of that many bytes, a figure with k = 2 and a comment filling the
// rest, in the very form the writer gives it: it reads back to itself.
std::string texteDeLongueur(const std::string& ecrit, std::size_t longueur) {
    const std::string commentaire = "Commentaire\r\n";
    const std::size_t p = ecrit.find(commentaire);
    if (p == std::string::npos) return {};
    std::string t = ecrit.substr(0, p + commentaire.size());
    const std::string fin = ecrit.substr(p + commentaire.size());  // empty comment, then the end line
    t += std::string(longueur - t.size() - fin.size(), 'x');
    t += fin;
    return t;
}

TEST_F(Pertes, TextesEtFichiersQuiNePeuventEtreReecritsRefuses) {
    const std::int16_t modele = nouvelle(nullptr, "Figure Flatfig\r\nk = 2\r\n");
    ASSERT_NE(modele, 0);
    const std::string ecrit = texteDe(modele);
    ASSERT_FALSE(ecrit.empty());
    const struct {
        std::size_t longueur;
        bool finLF;  // line ends as LF: the writer's CR LF make the text longer
        bool accepte;
    } cas[] = {
        {65535, false, true}, {65536, false, true}, {65537, false, false},
        {65536, true, false}, {1000000, false, false},
    };
    for (const auto& c : cas) {
        std::string texte = texteDeLongueur(ecrit, c.longueur);
        if (c.finLF) texte = tests::finsDeLigneLF(texte, c.longueur);
        ASSERT_EQ(texte.size(), c.longueur);
        const std::string message = std::to_string(c.longueur) + (c.finLF ? " bytes with LF" : " bytes");

        // By file name: refused, the figure is empty and readable.
        fichiers.push_back(tests::fichierTemporaire("flatfig_pertes.k2f", texte));
        const std::int16_t parFichier = nouvelle(fichiers.back().c_str(), nullptr);
        ASSERT_NE(parFichier, 0);
        EXPECT_EQ(valeur(parFichier, "k"), c.accepte ? 2.0 : valeurAbsente) << message;
        const std::string relu = texteDe(parFichier);
        EXPECT_FALSE(relu.empty()) << message << ": the figure text is lost";
        if (c.accepte && !c.finLF) {
            EXPECT_EQ(relu, texte) << message;
        }

        // By text, at creation and replacing a living figure: kept as it was.
        const std::int16_t parTexte = nouvelle(nullptr, texte.c_str());
        ASSERT_NE(parTexte, 0);
        EXPECT_EQ(valeur(parTexte, "k"), c.accepte ? 2.0 : valeurAbsente) << message;
        EXPECT_FALSE(texteDe(parTexte).empty()) << message;

        const std::int16_t vivante = nouvelle(nullptr, "Figure Flatfig\r\nk = 5\r\n");
        const std::string avant = texteDe(vivante);
        {
            tests::RepondeurBoites r(IDOK, 5);
            executeTexte(vivante, texte.c_str());
            EXPECT_EQ(r.aRepondu(), !c.accepte) << message << ": a refusal says so";
        }
        EXPECT_EQ(valeur(vivante, "k"), c.accepte ? 2.0 : 5.0) << message;
        if (!c.accepte) {
            EXPECT_EQ(texteDe(vivante), avant) << message;
        }
        for (std::int16_t n : {parFichier, parTexte, vivante}) detruit(n);
        vivantes = {modele};
    }
}

TEST_F(Pertes, TexteVideRefuseLaFigureGardee) {
    const std::int16_t n = nouvelle(nullptr, "Figure Flatfig\r\nk = 2\r\n");
    ASSERT_NE(n, 0);
    const std::string avant = texteDe(n);
    for (const char* vide : {"", "  \r\n\t\r\n"}) {
        tests::RepondeurBoites r(IDOK, 3);
        executeTexte(n, vide);
        EXPECT_TRUE(r.aRepondu()) << "refused as any text that is not a figure";
        EXPECT_EQ(valeur(n, "k"), 2.0);
        EXPECT_EQ(texteDe(n), avant);
    }
    executeTexte(n, nullptr);
    EXPECT_EQ(valeur(n, "k"), 2.0);
}

// The open dialog runs in a thread of its own, answered there; the test
// waits for it a bounded time instead of hanging with it.
struct AppelDialogue {
    decltype(&RenvoieNomFichier) renvoie;
    std::string dossier;
    int resultat = -1;
    bool repondu = false;
};

DWORD WINAPI appelleDialogue(LPVOID p) {
    auto* a = static_cast<AppelDialogue*>(p);
    tests::RepondeurBoites r(IDCANCEL);
    std::vector<char> tampon(MAX_PATH, '#');
    a->resultat = a->renvoie(a->dossier.c_str(), "Images|*.bmp", tampon.data());
    a->repondu = r.aRepondu();
    return 0;
}

TEST_F(Pertes, DossierDeDepartTropLongNeBloquePasLeDialogue) {
    const auto renvoie = EXPORT_DE(dll, RenvoieNomFichier);
    ASSERT_TRUE(renvoie);
    for (std::size_t longueur : {std::size_t{300}, std::size_t{65535}}) {
        AppelDialogue a{renvoie, "C:\\" + std::string(longueur - 3, 'a')};
        HANDLE fil = CreateThread(nullptr, 0, appelleDialogue, &a, 0, nullptr);
        ASSERT_NE(fil, nullptr);
        const DWORD attente = WaitForSingleObject(fil, 60000);
        EXPECT_EQ(attente, WAIT_OBJECT_0) << longueur << ": the open dialog never returned";
        if (attente != WAIT_OBJECT_0) {
            TerminateThread(fil, 1);
            CloseHandle(fil);
            return;
        }
        CloseHandle(fil);
        EXPECT_EQ(a.resultat, 0) << longueur;
        EXPECT_TRUE(a.repondu) << longueur << ": the dialog was shown, in its default folder";
    }
}

TEST_F(Pertes, ImageGeanteBorneeAUnePage) {
    const auto dessine = EXPORT_DE(dll, FXDessineFigureEnTexte);
    ASSERT_TRUE(dessine);
    HDC ecran = GetDC(nullptr);
    HDC memoire = CreateCompatibleDC(ecran);
    HBITMAP image = CreateCompatibleBitmap(ecran, 16, 16);
    ReleaseDC(nullptr, ecran);
    HGDIOBJ ancienne = SelectObject(memoire, image);
    const COLORREF marque = RGB(1, 2, 3);
    SetPixel(memoire, 5, 5, marque);
    // The resident high-water mark of the process: the uncut picture of
    // 32,767 x 32,767 pixels took 4.2 GB, the one cut to a page's 7,200 x
    // 7,200 takes about 200 MB.
    const auto pointeMemoire = [] {
        PROCESS_MEMORY_COUNTERS compteurs{};
        compteurs.cb = sizeof compteurs;
        GetProcessMemoryInfo(GetCurrentProcess(), &compteurs, sizeof compteurs);
        return static_cast<double>(compteurs.PeakWorkingSetSize);
    };
    const double pointeAvant = pointeMemoire();
    const auto debut = std::chrono::steady_clock::now();
    dessine(memoire, 32767, 32767, "Figure Flatfig\r\nA point de coordonn\xE9" "es (1,2) dans le rep\xE8re Vovi\r\n");
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    EXPECT_LT(pointeMemoire() - pointeAvant, 1e9) << "bytes more at the peak";
    // Measured: 1 to 2 s alone under either Wine (the uncut picture: 13 to
    // 21 s); the bound leaves room for a loaded machine.
    EXPECT_LT(secondes, 60.0);
    EXPECT_NE(GetPixel(memoire, 5, 5), marque) << "the figure is still drawn";
    SelectObject(memoire, ancienne);
    DeleteObject(image);
    DeleteDC(memoire);
}

// The width of an adjusted copy, and the displays band and double frame
// dragged to the window's edges, leave a text that reads back the same.
TEST_F(Pertes, LargeurDeCopieAjusteeRelue) {
    const auto copieAjustee = EXPORT_DE(dll, FXCopierDessinAjuste);
    ASSERT_TRUE(copieAjustee);
    tests::verifieLargeursCopieRelues(tests::exportsFlatfig(dll), hote.hwnd(), copieAjustee, texteReel);
}

TEST_F(Pertes, BandeauEtDoubleCadreTiresRelus) {
    const auto traite = EXPORT_DE(dll, traiteMessageFXParNumero);
    ASSERT_TRUE(traite);
    tests::verifieTiragesRelus(tests::exportsFlatfig(dll), hote.hwnd(), [&](std::int16_t n, FXMessageFigure& m) { traite(n, &m); },
                               "Figure Flatfig");
}

}  // namespace
