// Space figures as a host makes and ends them: the 64 slots of the outside
// windows and of the host windows, a figure file that does not load (told
// with 0x7F0, no box, the empty figure left), a figure destroyed twice, a
// figure made from a text, its host window painted at the creation when it
// is shown and when it is shown later otherwise, the deferred lines a second
// after the creation, the timers of a figure's own window, and
// create/destroy cycles that leave the process as they found it.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "test/support/HoteDll.h"
#include "test/support/ObjetsInterface.h"
#include "test/support/RepondeurBoites.h"

namespace {

constexpr UINT messageFichierRefuse = 0x7F0;
constexpr UINT_PTR timerHorloge = 271;

const char* const texteDeuxPoints =
    "Figure Volfig\r\nA point libre dans l'espace\r\nB point libre dans l'espace\r\n"
    "M milieu du segment [AB]\r\n";

// The process's shared record, as the plane library gives it.
commun::TtableDesVariablesPartagees* partageDe() {
    const HMODULE plan = GetModuleHandleA("flatfig.dll");
    auto table = plan != nullptr ? reinterpret_cast<decltype(&FXTableDesVariablesPartagees)>(reinterpret_cast<void*>(
                                       GetProcAddress(plan, "FXTableDesVariablesPartagees")))
                                 : nullptr;
    return table != nullptr ? commun::depuisHote(table()) : nullptr;
}

std::string contenu(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class FiguresVX : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dll.chargee());
        ASSERT_TRUE(cree && detruit && recree && externe && detruitMeme && sauve);
    }
    void TearDown() override {
        for (std::int16_t n = 1; n <= 64; ++n) {
            tests::RepondeurBoites r(IDOK);
            if (existe(n)) detruitMeme(n);
            if (hotes_[static_cast<std::size_t>(n)]) detruit(n);
        }
        for (const std::string& f : fichiers) std::remove(f.c_str());
        tests::pompeMessages();
    }
    std::int16_t nouvelle(const char* fichier, const char* texte, const char* options = "Nom=Essai") {
        const std::int16_t n = cree(hote.hwnd(), fichier, texte, options);
        if (n > 0) hotes_[static_cast<std::size_t>(n)] = true;
        return n;
    }
    void fin(std::int16_t n) {
        detruit(n);
        hotes_[static_cast<std::size_t>(n)] = false;
    }
    std::string fichier(const char* nom, const std::string& texte) {
        fichiers.push_back(tests::fichierTemporaire(nom, texte));
        return fichiers.back();
    }
    // The figure text as it is saved: a host's only way to read it back here.
    std::string texteDe(std::int16_t n) {
        const std::string chemin = fichier("relu.k3f", "");
        if (sauve(n, chemin.c_str()) != 0) return {};
        return contenu(chemin);
    }
    bool existe(std::int16_t n) { return !texteDe(n).empty(); }

    tests::BibliothequeChargee dll{"volfig.dll"};
    tests::FenetreHote hote;
    std::vector<std::string> fichiers;
    decltype(&VXCreeFigEtRenvoieNumero) cree = EXPORT_DE(dll, VXCreeFigEtRenvoieNumero);
    decltype(&VXDetruitFigure) detruit = EXPORT_DE(dll, VXDetruitFigure);
    decltype(&VXCreeFig) recree = EXPORT_DE(dll, VXCreeFig);
    decltype(&creeFigureVXPourFenetreExterne) externe = EXPORT_DE(dll, creeFigureVXPourFenetreExterne);
    decltype(&VXdetruitFigureMeme) detruitMeme = EXPORT_DE(dll, VXdetruitFigureMeme);
    decltype(&VXsauveFigure) sauve = EXPORT_DE(dll, VXsauveFigure);
    decltype(&repeintFigureVXparNumero) repeint = EXPORT_DE(dll, repeintFigureVXparNumero);

private:
    std::array<bool, 65> hotes_{};
};

TEST_F(FiguresVX, SoixanteQuatreFiguresHorsFenetreNumeroteesDansLOrdre) {
    for (std::int32_t attendu = 1; attendu <= 64; ++attendu)
        ASSERT_EQ(externe(hote.hwnd(), nullptr, RGB(255, 255, 255)), attendu);
    EXPECT_EQ(externe(hote.hwnd(), nullptr, RGB(255, 255, 255)), 0);
    EXPECT_EQ(nouvelle(nullptr, nullptr), 0) << "no slot left for a host figure either";
    detruitMeme(5);
    EXPECT_FALSE(existe(5));
    EXPECT_TRUE(existe(4));
    EXPECT_TRUE(existe(6));
    EXPECT_EQ(externe(hote.hwnd(), nullptr, RGB(255, 255, 255)), 5);
    EXPECT_TRUE(existe(5));
    // Invalid numbers do nothing.
    for (std::int32_t n : {0, -1, 65, 70000}) detruitMeme(n);
    EXPECT_TRUE(existe(1));
    EXPECT_TRUE(existe(64));
}

TEST_F(FiguresVX, SoixanteQuatreFiguresHotesPuisZero) {
    for (std::int16_t attendu = 1; attendu <= 64; ++attendu) ASSERT_EQ(nouvelle(nullptr, nullptr), attendu);
    EXPECT_EQ(nouvelle(nullptr, nullptr), 0);
    EXPECT_EQ(externe(hote.hwnd(), nullptr, 0), 0);
    fin(17);
    EXPECT_FALSE(existe(17));
    EXPECT_EQ(nouvelle(nullptr, nullptr), 17);
}

// A figure in a caller's own window holds a slot without form: a host
// figure made next takes another slot and leaves it alive.
TEST_F(FiguresVX, FigureHoteNePrendPasLaPlaceDUneFigureHorsFenetre) {
    ASSERT_EQ(externe(hote.hwnd(), nullptr, 0), 1);
    const std::string avant = texteDe(1);
    ASSERT_FALSE(avant.empty());
    EXPECT_EQ(nouvelle(nullptr, texteDeuxPoints), 2);
    EXPECT_EQ(texteDe(1), avant);
    EXPECT_NE(texteDe(2), avant);
}

// A figure file that does not load leaves the empty figure and shows no
// box; one whose text fails posts 0x7F0 once to the window the figure draws
// into, as does one whose figure the writer would write back longer than a
// figure text (here the header and view lines it adds to a file of the
// longest length), so that the figure holds no path a save could write the
// empty figure to. A file not read (missing, or too long) has no text to
// offer: nothing is posted.
TEST_F(FiguresVX, FichierQuiNeSeChargePas) {
    const std::string entete = "Figure Volfig\r\n";
    std::string ligne7 = entete;
    for (const char* nom : {"A", "B", "C", "D", "E"}) ligne7 += std::string(nom) + " point libre dans l'espace\r\n";
    ligne7 += "ce n'est pas une phrase\r\nF point libre dans l'espace\r\n";
    const auto deLongueur = [&](std::size_t n) {
        std::string t = entete + "A point libre dans l'espace\r\nCommentaire\r\n";
        return t + std::string(n - t.size(), 'x');
    };
    const struct {
        const char* cas;
        std::string chemin;
        bool refuse, poste;
    } cas[] = {
        {"line 7 wrong", fichier("ligne7.k3f", ligne7), true, true},
        {"65536 characters", fichier("long.k3f", deLongueur(65536)), true, false},
        {"no such file", tests::cheminWindows("/nulle/part/absent.k3f"), true, false},
        {"65535 characters, written back longer", fichier("juste.k3f", deLongueur(65535)), true, true},
        {"60000 characters", fichier("court.k3f", deLongueur(60000)), false, false},
    };
    ASSERT_EQ(externe(hote.hwnd(), nullptr, RGB(255, 255, 255)), 1);
    const std::string vide = texteDe(1);
    detruitMeme(1);
    for (const auto& c : cas) {
        hote.recus.clear();
        tests::RepondeurBoites r(IDOK, 3);
        const std::int32_t n = externe(hote.hwnd(), c.chemin.c_str(), RGB(255, 255, 255));
        ASSERT_EQ(n, 1) << c.cas;
        tests::pompeMessages();
        EXPECT_EQ(hote.nombre(messageFichierRefuse), c.poste ? 1u : 0u) << c.cas;
        EXPECT_EQ(r.nombreReponses(), 0) << c.cas;
        if (c.refuse) {
            EXPECT_EQ(texteDe(1), vide) << c.cas;
        }
        detruitMeme(1);
        // The host's form figure is told alike, on its host window.
        hote.recus.clear();
        const std::int16_t h = nouvelle(c.chemin.c_str(), nullptr);
        ASSERT_EQ(h, 1) << c.cas;
        tests::pompeMessages();
        EXPECT_EQ(hote.nombre(messageFichierRefuse), c.poste ? 1u : 0u) << c.cas;
        EXPECT_EQ(r.nombreReponses(), 0) << c.cas;
        fin(h);
    }
}

// What a figure's sentences ask of its window (here the view history's
// command) goes to the figure's own form, never to the host window, whether
// the text comes from a file or from the host.
TEST_F(FiguresVX, DemandesDeLaFigureSurSaPropreFenetre) {
    const std::string texte = "Figure Volfig\r\nA point libre dans l'espace\r\nHistorique\r\n";
    const std::string chemin = fichier("historique.k3f", texte);
    ASSERT_EQ(nouvelle(chemin.c_str(), nullptr), 1);
    ASSERT_EQ(nouvelle(nullptr, texte.c_str()), 2);
    tests::pompeMessages();
    EXPECT_EQ(hote.nombre(WM_COMMAND), 0u);
    EXPECT_NE(texteDe(1).find("A point libre"), std::string::npos);
}

TEST_F(FiguresVX, DetruireDeuxFoisMontreLaBoiteUneFois) {
    const std::int16_t n = nouvelle(nullptr, texteDeuxPoints);
    const std::int16_t autre = nouvelle(nullptr, nullptr);
    ASSERT_EQ(n, 1);
    ASSERT_EQ(autre, 2);
    const std::string texteAutre = texteDe(autre);
    tests::RepondeurBoites r(IDOK, 3);
    detruit(n);
    EXPECT_EQ(r.nombreReponses(), 0);
    EXPECT_FALSE(existe(n));
    detruit(n);
    ASSERT_EQ(r.nombreReponses(), 1);
    EXPECT_EQ(r.titres()[0], "Erreur: figure d\xE9j\xE0 d\xE9truite");
    EXPECT_NE(r.textes()[0].find('1'), std::string::npos);
    EXPECT_EQ(texteDe(autre), texteAutre);
    // Numbers out of range are no slot at all: nothing is shown.
    for (std::int16_t faux : {0, -4, 65}) detruit(faux);
    EXPECT_EQ(r.nombreReponses(), 1);
    fin(autre);
    // The slot is free for the next figure.
    EXPECT_EQ(nouvelle(nullptr, nullptr), 1);
}

// The figure text given at creation is installed (the frame is then left as
// the text says); without text nor file the frame Rxyz is shown.
TEST_F(FiguresVX, FigureCreeeAvecUnTexte) {
    const std::int16_t n = nouvelle(nullptr, texteDeuxPoints);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u) << "no notice while the figure is being created";
    const std::string texte = texteDe(n);
    for (const char* ligne : {"A point libre dans l'espace", "B point libre dans l'espace", "M milieu du segment [AB]"})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << " in\n" << texte;
    const std::int16_t vide = nouvelle(nullptr, nullptr);
    ASSERT_EQ(vide, 2);
    EXPECT_EQ(texteDe(vide).find("point libre"), std::string::npos);
    // A text that does not run leaves the empty figure, told in boxes.
    tests::RepondeurBoites r(IDOK, 3);
    const std::int16_t faux = nouvelle(nullptr, "Figure Volfig\r\nce n'est pas une phrase\r\n");
    ASSERT_EQ(faux, 3);
    EXPECT_GE(r.nombreReponses(), 1);
    EXPECT_EQ(texteDe(faux).find("phrase"), std::string::npos);
    // VXCreeFig makes figure 1 anew from another text behind the same form.
    recree(n, nullptr, "Figure Volfig\r\nC point libre dans l'espace\r\n", "Nom=Autre");
    const std::string refait = texteDe(n);
    EXPECT_NE(refait.find("C point libre"), std::string::npos);
    EXPECT_EQ(refait.find("M milieu"), std::string::npos);
    // A slot without form is not made anew.
    recree(40, nullptr, texteDeuxPoints, "");
    EXPECT_FALSE(existe(40));
}

// Lines whose writing read back as another text: a prompt and a point's
// display text cut to 80 characters on a blank. A figure made from a
// figure's text writes that text again.
TEST_F(FiguresVX, TexteEcritReluTelQuel) {
    const std::string invite = std::string(70, 'x') + "123456789", affiche = std::string(77, 'y');
    const std::string source = "Figure Volfig\r\nD\xE9" "but de [milieu]\r\nA point donn\xE9\r\nB point donn\xE9\r\n"
                               "M milieu du segment [AB]\r\nDescription de l'interface\r\nM milieu de AB\r\n" +
                               invite + " et la suite\r\nPoint 2:\r\nMilieu:\r\nFin de [milieu]\r\n"
                               "P point libre dans l'espace\r\nA la place de P, afficher: " + affiche + "  suite\r\n";
    const std::int16_t n = nouvelle(nullptr, source.c_str());
    ASSERT_GT(n, 0);
    const std::string premier = texteDe(n);
    EXPECT_NE(premier.find("\r\n" + invite + "\r\nPoint 2:"), std::string::npos) << premier;
    EXPECT_NE(premier.find("afficher: " + affiche + "\r\n"), std::string::npos) << premier;
    const std::int16_t copie = nouvelle(nullptr, premier.c_str());
    ASSERT_GT(copie, 0);
    EXPECT_EQ(texteDe(copie), premier);
}

// A host window shown during the creation is painted before the creation
// returns; one hidden then gets no paint until it is shown, and is painted
// then.
TEST_F(FiguresVX, FenetreHotePeinteSiElleEstMontree) {
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "shown" : "hidden");
        ShowWindow(hote.hwnd(), visible ? SW_SHOWNOACTIVATE : SW_HIDE);
        tests::pompeMessages();
        hote.recus.clear();
        const std::int16_t n = nouvelle(nullptr, texteDeuxPoints);
        ASSERT_NE(n, 0);
        EXPECT_EQ(hote.nombre(WM_PAINT) > 0, visible);
        if (!visible) {
            ShowWindow(hote.hwnd(), SW_SHOWNOACTIVATE);
            ASSERT_TRUE(tests::pompeMessagesJusqua([&] { return hote.nombre(WM_PAINT) > 0; }, 2000));
        }
        fin(n);
    }
}

// Activated (0x821, as the figure's own messages do), the form lies over the
// host window and shows the figure's background colour; VXSize lays it over
// the host's new size; invalid numbers change nothing.
TEST_F(FiguresVX, FormeActiveeSurLHoteASaCouleur) {
    const auto taille = EXPORT_DE(dll, VXSize);
    const auto couleur = EXPORT_DE(dll, VXChangeCouleurFondFigure);
    ASSERT_TRUE(taille && couleur);
    const std::int16_t n = nouvelle(nullptr, nullptr);
    ASSERT_EQ(n, 1);
    const HWND forme = tests::fenetreDeClasse(hote.hwnd(), "FXFormeSansBord");
    ASSERT_NE(forme, nullptr);
    EXPECT_FALSE(IsWindowVisible(forme)) << "hidden until the figure is activated";
    for (std::int16_t faux : {0, -1, 2, 65}) {
        taille(faux, 0);
        couleur(faux, RGB(255, 0, 0));
    }
    couleur(n, RGB(0, 0, 255));
    commun::TtableDesVariablesPartagees* partage = partageDe();
    ASSERT_NE(partage, nullptr);
    partage->suiviActivation = true;
    PostMessageA(forme, 0x821, 0, 0);
    tests::pompeMessages();
    EXPECT_EQ(partage->derniereFigureActive, forme);
    ASSERT_TRUE(IsWindowVisible(forme));
    EXPECT_EQ(GetParent(forme), hote.hwnd());
    const auto couvreHote = [&] {
        RECT h, f;
        GetWindowRect(hote.hwnd(), &h);
        GetWindowRect(forme, &f);
        return f.right - f.left == h.right - h.left && f.bottom - f.top == h.bottom - h.top;
    };
    EXPECT_TRUE(couvreHote());
    UpdateWindow(forme);
    RECT client;
    GetClientRect(forme, &client);
    HDC dc = GetDC(forme);
    const COLORREF centre = GetPixel(dc, client.right / 2, client.bottom / 2);
    ReleaseDC(forme, dc);
    EXPECT_EQ(centre, RGB(0, 0, 255)) << std::hex << centre;
    SetWindowPos(hote.hwnd(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    taille(n, 0);
    tests::pompeMessages();
    EXPECT_TRUE(IsWindowVisible(forme));
    EXPECT_TRUE(couvreHote());
    // Destroyed, the form is no longer the active figure window of the record.
    fin(n);
    EXPECT_EQ(partage->derniereFigureActive, nullptr);
    partage->suiviActivation = false;
}

HWND mereEspace() {
    const commun::TtableDesVariablesPartagees* partage = partageDe();
    return partage != nullptr ? partage->fenetreMereEspace : nullptr;
}

// A 2 x 2 picture of 24-bit pixels as a BMP file.
std::string imageBmp() {
    BITMAPFILEHEADER fichier{};
    BITMAPINFOHEADER entete{};
    const std::string pixels(16, '\x7F');  // two rows of 6 bytes, each padded to 8
    entete.biSize = sizeof entete;
    entete.biWidth = 2;
    entete.biHeight = 2;
    entete.biPlanes = 1;
    entete.biBitCount = 24;
    fichier.bfType = 0x4D42;
    fichier.bfOffBits = sizeof fichier + sizeof entete;
    fichier.bfSize = static_cast<DWORD>(fichier.bfOffBits + pixels.size());
    return std::string(reinterpret_cast<const char*>(&fichier), sizeof fichier) +
           std::string(reinterpret_cast<const char*>(&entete), sizeof entete) + pixels;
}

// A background picture the options name is loaded without a word; one that
// cannot be loaded is told in a box, and the figure is made all the same.
TEST_F(FiguresVX, ImageDeFondDesOptions) {
    const std::string image = fichier("fond.bmp", imageBmp());
    tests::RepondeurBoites r(IDOK, 3);
    EXPECT_EQ(nouvelle(nullptr, nullptr, ("Nom=Cube;BitMap=" + image).c_str()), 1);
    EXPECT_EQ(r.nombreReponses(), 0);
    const std::string absente = tests::cheminWindows("/nulle/part/fond.bmp");
    EXPECT_EQ(nouvelle(nullptr, nullptr, ("Nom=Cube;BitMap=" + absente).c_str()), 2);
    ASSERT_EQ(r.nombreReponses(), 1);
    EXPECT_EQ(r.titres()[0], "Erreur");
    EXPECT_NE(r.textes()[0].find("Chargement impossible"), std::string::npos) << r.textes()[0];
    EXPECT_NE(r.textes()[0].find("fond.bmp"), std::string::npos) << r.textes()[0];
    EXPECT_TRUE(existe(2));
}

// The space mother window applies the language 0x822 names, in both libraries.
TEST_F(FiguresVX, MereAppliqueLaLangue) {
    ASSERT_EQ(nouvelle(nullptr, nullptr), 1);  // the mother window is made at the first call
    const HWND mere = mereEspace();
    ASSERT_NE(mere, nullptr);
    const commun::TtableDesVariablesPartagees* partage = partageDe();
    SendMessageA(mere, 0x822, 0, 2);
    EXPECT_EQ(partage->langue, 2);
    SendMessageA(mere, 0x822, 0, 1);
    EXPECT_EQ(partage->langue, 1);
}

// Every WM_TIMER of the thread met while pumping, by window and id, with the
// time since the start.
struct TopTimer {
    HWND fenetre;
    UINT_PTR id;
    DWORD ms;
};
std::vector<TopTimer> pompeEtNoteTimers(DWORD dureeMs) {
    std::vector<TopTimer> tops;
    const DWORD debut = GetTickCount();
    while (GetTickCount() - debut < dureeMs) {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            if (m.message == WM_TIMER) tops.push_back({m.hwnd, m.wParam, GetTickCount() - debut});
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        Sleep(5);
    }
    return tops;
}

std::size_t compte(const std::vector<TopTimer>& tops, HWND fenetre, UINT_PTR id) {
    std::size_t n = 0;
    for (const TopTimer& t : tops) n += t.fenetre == fenetre && t.id == id;
    return n;
}

const char* const texteTempsActif =
    "Figure Volfig\r\nA point libre dans l'espace\r\nD\xE9marrer avec le temps actif\r\n";


// The start-up command of the text runs once, on the mother window's tenth
// 100 ms tick: the clock it starts ticks on the figure's form from then on,
// never before, and never on the host window.
TEST_F(FiguresVX, LignesDiffereesUneSecondeApresLaCreation) {
    const std::int16_t n = nouvelle(nullptr, texteTempsActif);
    ASSERT_EQ(n, 1);
    const HWND mere = mereEspace();
    ASSERT_NE(mere, nullptr);
    const HWND forme = tests::fenetreDeClasse(hote.hwnd(), "FXFormeSansBord");
    ASSERT_NE(forme, nullptr);
    const std::vector<TopTimer> tops = pompeEtNoteTimers(2000);
    const UINT_PTR compteARebours = static_cast<UINT_PTR>(n) * 65536 + 1;
    EXPECT_EQ(compte(tops, mere, compteARebours), 10u) << "ten ticks of the countdown, then its timer is gone";
    std::vector<DWORD> horloge;
    for (const TopTimer& t : tops)
        if (t.fenetre == forme && t.id == timerHorloge) horloge.push_back(t.ms);
    ASSERT_FALSE(horloge.empty()) << "the deferred line started the clock";
    EXPECT_GE(horloge.front(), 900u) << "not inside the creating call, about a second after it";
    EXPECT_EQ(hote.nombre(WM_TIMER), 0u) << "no timer of the figure runs on the host's window";
}

// VXdetruitFigureMeme stops the clock and the repetition timers on the
// figure's own window, the form, which stays.
TEST_F(FiguresVX, DetruitFigureMemeTueLesTimersDeSaFenetre) {
    const std::int16_t n = nouvelle(nullptr, texteTempsActif);
    ASSERT_EQ(n, 1);
    const HWND forme = tests::fenetreDeClasse(hote.hwnd(), "FXFormeSansBord");
    ASSERT_NE(forme, nullptr);
    ASSERT_GT(compte(pompeEtNoteTimers(1600), forme, timerHorloge), 0u);
    // Two repetition commands running, as their timers stand on the form.
    SetTimer(forme, 7, 50, nullptr);
    SetTimer(forme, 200, 50, nullptr);
    detruitMeme(n);
    EXPECT_FALSE(existe(n));
    const std::vector<TopTimer> apres = pompeEtNoteTimers(400);
    for (UINT_PTR id : {timerHorloge, UINT_PTR{7}, UINT_PTR{200}}) EXPECT_EQ(compte(apres, forme, id), 0u) << id;
    EXPECT_EQ(hote.nombre(WM_TIMER), 0u);
    EXPECT_TRUE(IsWindow(forme)) << "the form stays";
    tests::RepondeurBoites r(IDOK);
    fin(n);
    EXPECT_EQ(r.nombreReponses(), 0) << "its form is destroyed without the box of a destroyed figure";
    EXPECT_FALSE(IsWindow(forme));
}

// Bytes in use in every heap of the process, counted block by block.
std::size_t octetsDesTas() {
    std::vector<HANDLE> tas(GetProcessHeaps(0, nullptr) + 16);
    tas.resize(GetProcessHeaps(static_cast<DWORD>(tas.size()), tas.data()));
    std::size_t total = 0;
    for (HANDLE t : tas) {
        if (HeapLock(t) == FALSE) continue;
        PROCESS_HEAP_ENTRY e{};
        while (HeapWalk(t, &e) != FALSE)
            if ((e.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) total += e.cbData;
        HeapUnlock(t);
    }
    return total;
}

// The process's kernel handles, probed by value: GetProcessHandleCount
// answers 0 under Wine, where a test built on it would pass whatever leaks.
// Handles are multiples of 4 given from the lowest free one.
DWORD comptePoignees() {
    DWORD n = 0;
    for (std::uintptr_t h = 4; h < 0x10000; h += 4) {
        DWORD drapeaux = 0;
        n += GetHandleInformation(reinterpret_cast<HANDLE>(h), &drapeaux) != FALSE;
    }
    return n;
}

struct Mesure {
    std::size_t octets = 0;
    DWORD poignees = 0;
    tests::ObjetsInterface objets;
};

Mesure mesure() {
    tests::pompeMessages();
    Mesure m;
    m.octets = octetsDesTas();
    m.poignees = comptePoignees();
    m.objets = tests::compteObjetsInterface();
    return m;
}

// 200 figures made from a text, painted and copied as a host's paint
// handler does, and destroyed leave the heaps, the kernel handles and the
// windows and GDI objects where they were. The same measure sees a leak
// made on purpose: figures left alive and an event handle left open in some
// cycles, and pens never deleted.
TEST_F(FiguresVX, CyclesDeCreationEtDestructionNeLaissentRien) {
    ASSERT_TRUE(repeint);
    std::vector<HANDLE> fuites;
    std::vector<std::int16_t> gardees;
    HDC ecran = GetDC(nullptr);
    HDC copie = CreateCompatibleDC(ecran);
    HBITMAP image = CreateCompatibleBitmap(ecran, 64, 64);
    ReleaseDC(nullptr, ecran);
    const HGDIOBJ avantImage = SelectObject(copie, image);
    const auto cycle = [&](bool fuite) {
        const std::int16_t n = cree(hote.hwnd(), nullptr, texteDeuxPoints, "Nom=Cycle");
        if (n == 0) return false;
        repeint(n, copie);
        if (fuite) {
            gardees.push_back(n);
            fuites.push_back(CreateEventA(nullptr, FALSE, FALSE, nullptr));
        } else {
            detruit(n);
        }
        return true;
    };
    // What the library makes once for its life is not a leak.
    ASSERT_TRUE(cycle(false));
    ASSERT_TRUE(cycle(false));
    const Mesure avant = mesure();
    ASSERT_GT(avant.octets, 0u);
    ASSERT_GT(avant.poignees, 0u) << "the handle count is read";
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(cycle(false)) << i;
    const Mesure apres = mesure();
    EXPECT_LT(apres.octets, avant.octets + 64 * 1024) << "from " << avant.octets;
    EXPECT_EQ(apres.poignees, avant.poignees);
    EXPECT_EQ(apres.objets, avant.objets);

    // The measure catches a leak: ten figures kept among twenty cycles.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(cycle(i % 2 == 0)) << i;
    const Mesure fuite = mesure();
    EXPECT_GT(fuite.octets, apres.octets + 10 * 100 * 1024) << "ten figure records stay";
    EXPECT_EQ(fuite.poignees, apres.poignees + 10);
    EXPECT_EQ(fuite.objets.fenetres, apres.objets.fenetres + 10) << "ten forms stay";
    EXPECT_GE(fuite.objets.gdi, apres.objets.gdi + 10) << "ten back buffers stay";
    for (std::int16_t n : gardees) detruit(n);
    for (HANDLE h : fuites) CloseHandle(h);
    const Mesure rendu = mesure();
    EXPECT_LT(rendu.octets, apres.octets + 64 * 1024);
    EXPECT_EQ(rendu.objets, apres.objets);

    // The GDI probe sees pens that were not deleted.
    std::vector<HPEN> plumes;
    for (int i = 0; i < 5; ++i) plumes.push_back(CreatePen(PS_SOLID, 1, RGB(i, 0, 0)));
    EXPECT_EQ(tests::compteObjetsInterface().gdi, rendu.objets.gdi + 5);
    for (HPEN p : plumes) DeleteObject(p);
    SelectObject(copie, avantImage);
    DeleteObject(image);
    DeleteDC(copie);
}

}  // namespace
