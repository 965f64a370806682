// The reminders chooser and the styles palette driven as a person would, with
// a plain window standing for the caller: the chooser's place beside it, its
// answers (Ok, double click, cancel) posted to it, the line "aucun", a
// second opening refused; the palette's pixels and its chooser of hidden
// objects; styles applied to the chosen objects with one undo step.
#include "flatfig/dialogues/FXchoixRappels.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "commun/Messages.h"
#include "flatfig/dialogues/FXfenetreStyle.h"
#include "flatfig/dialogues/FXserviceAnnexes.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "test/support/FenetreEspionne.h"
#include "test/support/FixturesFigures.h"
#include "test/support/HoteDll.h"
#include "test/support/PlaceFigure.h"
#include "test/support/TestFigureTexte.h"
#include "vcl/Gdi.h"

namespace flatfig {

using namespace commun;
namespace {

constexpr std::int32_t numeroEssai = 6;
constexpr TgenreDemande demandePoints = 54;

class ChoixRappels : public tests::TestFigureTexte {
protected:
    void SetUp() override {
        installe(tests::litFixture("petite-fr.txt"));
        f->numeroFigure = numeroEssai;
        f->fenetre.fenetreHote = f->fenetre.fenetreDessin = f->fenetre.fenetreHoteRacine = hote.hwnd();
        tests::pretePlace(numeroEssai, f.get());
        prendDemandesAnnexes();
        demarreFXfenMerDiffere();
        demarreFXserviceAnnexesDiffere();
        tests::pompeMessages();
    }
    void TearDown() override {
        arreteFXserviceAnnexes();
        arreteFXfenMer();
        tests::pompeMessages();
        tests::reprendPlace(numeroEssai);
    }
    static std::string ligne(HWND liste, int i) {
        char t[512] = {};
        SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
        return t;
    }
    static void presse(HWND fenetre, int id) {
        SendMessageA(GetDlgItem(fenetre, id), BM_CLICK, 0, 0);
        tests::pompeMessages();
    }
    std::vector<LPARAM> reponses() const {
        std::vector<LPARAM> r;
        for (const tests::MessageRecu& m : appelant.recus)
            if (m.message == messageReponseChoix) r.push_back(m.lParam);
        return r;
    }

    tests::FenetreHote hote{800, 600};
    tests::FenetreEspionne appelant;
};

TEST_F(ChoixRappels, ModeReponse) {
    ouvreFenetreRappels(numeroEssai, appelant.hwnd(), 88, 600, demandePoints);
    const HWND choix = fenetreChoixRappels();
    ASSERT_NE(choix, nullptr);
    EXPECT_EQ(GetAncestor(choix, GA_PARENT), hote.hwnd()) << "inside the host's client area";
    RECT r{};
    GetWindowRect(choix, &r);
    POINT coin{r.left, r.top};
    ScreenToClient(hote.hwnd(), &coin);
    EXPECT_EQ(coin.x, 601);
    EXPECT_EQ(coin.y, 0);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(choix, idChoixAide))) << "no help beside a caller";
    const HWND liste = GetDlgItem(choix, idListeChoixRappels);
    EXPECT_EQ(SendMessageA(liste, LB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(objetsSelectionnables(*f, demandePoints, false).count()));

    // A second opening while one is open does nothing.
    ouvreFenetreRappels(numeroEssai, appelant.hwnd(), 88, 10, demandePoints);
    EXPECT_EQ(fenetreChoixRappels(), choix);

    // A double click answers 1007 and the chooser stays; Ok answers 1002 with
    // the chosen objects in objetsDesignes.
    SendMessageA(liste, LB_SETSEL, TRUE, 0);
    SendMessageA(choix, WM_COMMAND, MAKEWPARAM(idListeChoixRappels, LBN_DBLCLK), reinterpret_cast<LPARAM>(liste));
    tests::pompeMessages();
    EXPECT_EQ(reponses(), std::vector<LPARAM>{choixDoubleClic});
    EXPECT_EQ(fenetreChoixRappels(), choix);
    SendMessageA(liste, LB_SETSEL, TRUE, 1);
    presse(choix, idChoixOk);
    EXPECT_EQ(reponses(), (std::vector<LPARAM>{choixDoubleClic, choixAccepte}));
    EXPECT_EQ(f->fenetre.etat.objetsDesignes.count(), 2u);
    presse(choix, idChoixAnnuler);
    EXPECT_EQ(reponses().back(), choixAnnule);
    fermeFenetreRappels();
    EXPECT_FALSE(IsWindow(choix));
    EXPECT_EQ(fenetreChoixRappels(), nullptr);
}

TEST_F(ChoixRappels, AnnexePiloterClavier) {
    ASSERT_TRUE(demandeAnnexe({TgenreDemandeAnnexe::choixRappels, identiteFigure(*f), 77, nullptr}));
    tests::pompeMessages();
    const HWND choix = fenetreChoixRappels();
    ASSERT_NE(choix, nullptr);
    const HWND liste = GetDlgItem(choix, idListeChoixRappels);
    EXPECT_EQ(ligne(liste, 0), "aucun");
    EXPECT_EQ(SendMessageA(liste, LB_GETCURSEL, 0, 0), 0) << "no keyboard object: \"aucun\" chosen";
    EXPECT_EQ(tablePartagee()->genreAnnexe, annexeChoixRappels);
    char titre[128] = {};
    GetWindowTextA(choix, titre, sizeof titre);
    EXPECT_EQ(std::string(titre).find('&'), std::string::npos) << titre;

    // Choosing D drives it from the keyboard; the chooser closes.
    const int d = numero("D");
    ASSERT_EQ(ligne(liste, 1).rfind("\\D;", 0), 0u) << ligne(liste, 1);  // D's definition, as math text
    SendMessageA(liste, LB_SETCURSEL, 1, 0);
    presse(choix, idChoixOk);
    tests::pompeMessagesJusqua([&] { return !IsWindow(choix); }, 2000);
    EXPECT_FALSE(IsWindow(choix));
    EXPECT_EQ(f->objetPiloteClavier, d);
}

TEST_F(ChoixRappels, PaletteStyles) {
    ASSERT_TRUE(demandeAnnexe({TgenreDemandeAnnexe::paletteStyles, identiteFigure(*f), 0, nullptr}));
    tests::pompeMessages();
    const HWND palette = fenetreStyle();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(stylePalette(), 23) << "cell 43 chosen at opening";
    EXPECT_EQ(f->commandeCourante, 88);

    // The palette's own pixels: cell 0 white, cell 6 red, the preview of cell 43.
    vcl::ContexteMemoire image(128, 460);
    SendMessageA(palette, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(image.dc()), PRF_CLIENT);
    EXPECT_EQ(image.pixel(12, 10), RGB(255, 255, 255));
    EXPECT_EQ(image.pixel(12, 28), RGB(255, 0, 0));
    EXPECT_EQ(image.pixel(3, 21), RGB(255, 0, 0)) << "outlined in its own colour";

    // Cell 6, then cell 61 (drawn): the chooser of the hidden objects opens beside the palette.
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 28));
    EXPECT_EQ(stylePalette(), 4);
    EXPECT_EQ(fenetreChoixRappels(), nullptr) << "a colour opens nothing";
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 330));
    EXPECT_EQ(stylePalette(), 41);
    const HWND choix = fenetreChoixRappels();
    ASSERT_NE(choix, nullptr) << "the built-in system is hidden";
    EXPECT_TRUE(tablePartagee()->rappelsEnChoix);

    // Ok with the system chosen shows it, with one undo step; the palette closes the chooser.
    const int etats = nombreEtatsFigure(*f);
    SendMessageA(GetDlgItem(choix, idListeChoixRappels), LB_SETSEL, TRUE, 0);
    presse(choix, idChoixOk);
    tests::pompeMessagesJusqua([&] { return !IsWindow(choix); }, 2000);
    EXPECT_FALSE(IsWindow(choix));
    EXPECT_TRUE(objetVisible(f->objets[objetRepere].style));
    EXPECT_EQ(nombreEtatsFigure(*f), etats + 1);
    EXPECT_FALSE(tablePartagee()->rappelsEnChoix);

    // "R" opens the chooser for the code in force; a fill cell chosen then
    // lists the fillable objects in it.
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 190));
    EXPECT_EQ(stylePalette(), 23);
    presse(palette, idStyleRappels);
    const HWND pourRemplir = fenetreChoixRappels();
    ASSERT_NE(pourRemplir, nullptr);
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 265));
    EXPECT_EQ(stylePalette(), 31);
    EXPECT_EQ(fenetreChoixRappels(), pourRemplir) << "the same chooser, refreshed";
    EXPECT_EQ(SendMessageA(GetDlgItem(pourRemplir, idListeChoixRappels), LB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(objetsSelectionnables(*f, genreDemandeSelonStyle(31), false).count()));

    // "X" ends it, and the chooser beside it: no code left for a click.
    presse(palette, idStyleFermer);
    tests::pompeMessagesJusqua([&] { return !IsWindow(palette); }, 2000);
    EXPECT_FALSE(IsWindow(palette));
    EXPECT_FALSE(IsWindow(pourRemplir));
    EXPECT_EQ(stylePalette(), aucunStylePalette);
}

}  // namespace
}  // namespace flatfig
