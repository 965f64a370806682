// What a person reaches by hand in a hosted space figure, as a host sees it:
// the direct-execution box (VXMouseDown's action 3, a Ctrl+Shift click on the
// figure's form) runs the line typed and, cancelled, runs nothing; the help
// ("?", F1, the menu's help item, F1 in the step-by-step review, the
// function-by-values window's help button and F1) reaches the system's help
// with its topic.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "test/support/HoteDll.h"
#include "test/support/ImportDetourne.h"
#include "test/support/RepondeurBoites.h"
#include "test/support/TouchesTenues.h"
#include "test/volfig/hote/FigureHebergeeVX.h"

namespace {

constexpr const char* classeForme = "FXFormeSansBord";
constexpr int idChampSaisie = 100;

std::string texteDe(HWND h) {
    std::string t(static_cast<std::size_t>(GetWindowTextLengthA(h)) + 1, '\0');
    t.resize(static_cast<std::size_t>(GetWindowTextA(h, t.data(), static_cast<int>(t.size()))));
    return t;
}

class ExecutionDirecteVX : public tests::FigureHebergeeVX {
protected:
    std::string phrase600() const {
        FXChaine255 t = tests::chaineHote("");
        EXPORT_DE(dll, VXPhraseDeNumero)(600, &t);
        return tests::texte(t);
    }
    bool valide(std::int16_t n, const char* nom) const { return EXPORT_DE(dll, VXObjetValide)(n, nom) == 1; }
};

// The line typed runs in the figure, repainted, and the host is told; by
// either road to the box.
TEST_F(ExecutionDirecteVX, LigneTapeeExecutee) {
    const std::int16_t n = figure("A point libre dans l'espace\r\n");
    ASSERT_NE(n, 0);
    const struct {
        const char* chemin;
        const char* nom;
        std::function<void()> ouvre;
    } chemins[] = {
        {"VXMouseDown, action 3", "B", [&] { EXPORT_DE(dll, VXMouseDown)(n, 1, 3, 10.0f, 10.0f); }},
        {"Ctrl+Shift click on the form", "C",
         [&] {
             EXPORT_DE(dll, VXExecuteLigneFigEtRedessine)(n, "Activer la figure");
             const HWND forme = FindWindowExA(hote.hwnd(), nullptr, classeForme, nullptr);
             ASSERT_NE(forme, nullptr) << "the figure is active over its host";
             {
                 const tests::TouchesTenues tenues{VK_SHIFT, VK_CONTROL};
                 SendMessageA(forme, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT | MK_CONTROL, MAKELPARAM(10, 10));
             }
             SendMessageA(forme, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
         }},
    };
    for (const auto& c : chemins) {
        SCOPED_TRACE(c.chemin);
        hote.recus.clear();
        tests::RepondeurBoites r(IDOK, std::string(c.nom) + " point libre dans l'espace");
        c.ouvre();
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titres(), std::vector<std::string>{"Execution directe"}) << "one box, no error after it";
        EXPECT_TRUE(valide(n, c.nom));
        EXPECT_EQ(hote.nombre(WM_KEYUP, 1025), 1u);
        EXPECT_EQ(hote.nombre(WM_KEYUP, 1088), 1u);
    }
    EXPECT_EQ(phrase600(), "Phrase incorrecte.");
}

// Cancelled, the box offering "Anglais" runs nothing: the language stays,
// the figure text is the same and the host hears nothing.
TEST_F(ExecutionDirecteVX, AnnuleeNeChangeRien) {
    const std::int16_t n = figure("A point libre dans l'espace\r\n");
    ASSERT_NE(n, 0);
    const std::string avant = tests::texteFigureVX(dll, n);
    tests::RepondeurBoites r(IDCANCEL);
    std::string offerte;
    r.avantReponse([&](HWND boite) { offerte = texteDe(GetDlgItem(boite, idChampSaisie)); });
    EXPORT_DE(dll, VXMouseDown)(n, 1, 3, 10.0f, 10.0f);
    ASSERT_TRUE(r.aRepondu());
    EXPECT_EQ(r.titre(), "Execution directe");
    EXPECT_NE(r.texteStatique().find("Ligne \xE0 ex\xE9" "cuter"), std::string::npos) << r.texteStatique();
    EXPECT_EQ(offerte, "Anglais");
    EXPECT_EQ(phrase600(), "Phrase incorrecte.");
    EXPECT_EQ(tests::texteFigureVX(dll, n), avant);
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u);
}

// What the library handed to the system's help.
struct AideDemandee {
    int appels = 0;
    HWND fenetre = nullptr;
    std::string fichier;
    UINT commande = 0;
    ULONG_PTR donnee = 0;
} aideDemandee;

BOOL WINAPI aideEnregistree(HWND fenetre, LPCSTR fichier, UINT commande, ULONG_PTR donnee) {
    aideDemandee = {aideDemandee.appels + 1, fenetre, fichier != nullptr ? fichier : "", commande, donnee};
    return TRUE;
}

// The help in English goes through WinHelp, taken from the library's
// imports and recorded instead of opening a viewer; French again at the end.
class AideFigureVX : public tests::FigureHebergeeVX {
protected:
    void SetUp() override {
        FigureHebergeeVX::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(detour.actif()) << "WinHelpA not among the library's imports";
        aideDemandee = {};
    }
    void TearDown() override {
        EXPORT_DE(dll, VXappliqueLangue)(1);
        FigureHebergeeVX::TearDown();
    }
    // The one help request since the last one, as (window, command, topic).
    void attendAide(HWND fenetre, UINT commande, ULONG_PTR donnee) {
        EXPECT_EQ(aideDemandee.appels, 1);
        EXPECT_EQ(aideDemandee.fenetre, fenetre);
        EXPECT_EQ(aideDemandee.fichier, "VolfigEN.HLP");
        EXPECT_EQ(aideDemandee.commande, commande);
        EXPECT_EQ(aideDemandee.donnee, donnee);
        aideDemandee = {};
    }

    tests::ImportDetourne detour{GetModuleHandleA("volfig.dll"), "user32.dll", "WinHelpA",
                                 reinterpret_cast<void*>(aideEnregistree)};
};

TEST_F(AideFigureVX, ContenuRevueEtFonctionParValeurs) {
    const std::int16_t n = figure("A point libre dans l'espace\r\nB point libre dans l'espace\r\n");
    ASSERT_NE(n, 0);
    // A French figure text makes French current: English is chosen after it.
    EXPORT_DE(dll, VXappliqueLangue)(2);
    EXPECT_EQ(EXPORT_DE(dll, VXKeyPress)(n, '?'), 1);
    attendAide(hote.hwnd(), HELP_CONTENTS, 0);
    EXPECT_EQ(touche(n, VK_F1), 1);
    attendAide(hote.hwnd(), HELP_CONTENTS, 0);

    const auto commande = [&](std::uint32_t c) {
        FXMessageFigure m{WM_COMMAND, c, 0, 0, 0};
        EXPECT_EQ(traite(n, &m), 1);
    };
    // The menu's help item, and its command 305 that acts as F1.
    commande(302);
    attendAide(hote.hwnd(), HELP_CONTENTS, 0);
    commande(305);
    attendAide(hote.hwnd(), HELP_CONTENTS, 0);

    // In the step-by-step review F1 (and 305) opens the review's topic, the
    // menu's help item still the contents.
    commande(94);
    EXPECT_EQ(touche(n, VK_F1), 1);
    attendAide(hote.hwnd(), HELP_CONTEXT, 94);
    commande(305);
    attendAide(hote.hwnd(), HELP_CONTEXT, 94);
    commande(302);
    attendAide(hote.hwnd(), HELP_CONTENTS, 0);
    EXPECT_EQ(touche(n, VK_ESCAPE), 1);
    EXPECT_EQ(touche(n, VK_F1), 1);
    attendAide(hote.hwnd(), HELP_CONTENTS, 0);

    // The function-by-values window: its help button and F1 in its fields.
    commande(128);
    HWND fenetre = nullptr;
    tests::pompeMessagesJusqua([&] { return (fenetre = tests::fenetreDeClasse(hote.hwnd(), "VXFenetreValFon")) != nullptr; },
                               3000);
    ASSERT_NE(fenetre, nullptr);
    constexpr int idNom = 101, idCouple = 102, idAnnuler = 106, idAide = 107;
    SendMessageA(GetDlgItem(fenetre, idAide), BM_CLICK, 0, 0);
    attendAide(fenetre, HELP_CONTEXT, 128);
    for (int champ : {idNom, idCouple}) {
        SendMessageA(GetDlgItem(fenetre, champ), WM_KEYDOWN, VK_F1, 0);
        attendAide(fenetre, HELP_CONTEXT, 128);
    }
    SendMessageA(GetDlgItem(fenetre, idAnnuler), BM_CLICK, 0, 0);
    tests::pompeMessages();
}

}  // namespace
