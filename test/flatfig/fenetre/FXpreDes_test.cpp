// The drawing block of a figure without window: the transform's changes by
// the view commands, the band's bounds, resizing against a real
// window, and the back buffer's size after each paint (the layout itself is
// the screen layer's, FXmiseEnPage_test).
#include "flatfig/fenetre/FXpreDes.h"
#include "vcl/Attente.h"

#include <gtest/gtest.h>

#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/fenetre/FXDesFig.h"
#include "flatfig/fenetre/FXbitmapTraces.h"
#include "flatfig/fenetre/FXmodesTrace.h"
#include "flatfig/fenetre/FXtraces.h"
#include "test/support/FigureEvaluee.h"
#include "test/support/FigureParLignes.h"
#include "test/support/HoteDll.h"

namespace flatfig {
namespace {

class Bloc : public ::testing::Test {
protected:
    Bloc() {
        f().largeurDessin = 300;
        f().hauteurDessin = 200;
        calculeTransformationEcran(f());
        nouveauBlocDessin(f().fenetre.blocDessin);
        f().commandesAutorisees.set();
    }
    ~Bloc() override { libereBlocDessin(f().fenetre.blocDessin); }
    TfigureFlatfig& f() { return *t.f; }
    const TblocDessin& b() { return *f().fenetre.blocDessin; }

    tests::FigureEvaluee t;
};

TEST_F(Bloc, TransformationDeLaFenetreVide) {
    EXPECT_DOUBLE_EQ(f().uniteBase, 1);
    EXPECT_DOUBLE_EQ(f().echelle, 20);
    EXPECT_EQ(colonneEcran(f(), -5), 50);
    EXPECT_EQ(colonneEcran(f(), 5), 250);
    EXPECT_EQ(ligneEcran(f(), 0), 100);
    EXPECT_EQ(colonneEcran(f(), 2.5), 200);
    EXPECT_EQ(ligneEcran(f(), 1), 80);
    EXPECT_DOUBLE_EQ(valeurN(f(), objetRepere, 7), -7.5);
    EXPECT_DOUBLE_EQ(valeurN(f(), objetRepere, 10), 5);
}

TEST_F(Bloc, ZoomEtDecalage) {
    f().decalageX = 10;
    calculeTransformationEcran(f());
    const double centreX = abscisseEcran(f(), 150), centreY = ordonneeEcran(f(), 100);
    ASSERT_TRUE(zoomeVue(f(), 2));
    EXPECT_DOUBLE_EQ(abscisseEcran(f(), 150), centreX) << "the centre's world point stays put";
    EXPECT_DOUBLE_EQ(ordonneeEcran(f(), 100), centreY);
    ASSERT_TRUE(zoomeVue(f(), 0.5));
    EXPECT_EQ(f().zoom, 20);
    EXPECT_EQ(f().decalageX, 10);
    EXPECT_TRUE(f().figureModifiee);
    ASSERT_TRUE(decaleVue(f(), -10, 5));
    EXPECT_EQ(colonneEcran(f(), 0), 150);
    EXPECT_EQ(ligneEcran(f(), 0), 105);

    // Refused in a trace mode or with reframing forbidden; the initial view
    // is refused only by the latter.
    f().modeTraceALaDemande = true;
    EXPECT_FALSE(zoomeVue(f(), 2));
    EXPECT_FALSE(decaleVue(f(), 1, 1));
    f().zoomInitial = 40;
    vueInitiale(f());
    EXPECT_EQ(f().zoom, 40);
    f().modeTraceALaDemande = false;
    f().cadrageInterdit = true;
    EXPECT_FALSE(zoomeVue(f(), 2));
    f().zoomInitial = 20;
    vueInitiale(f());
    EXPECT_EQ(f().zoom, 40);
}

TEST_F(Bloc, HauteurDuBandeauBornee) {
    // A wide, low window: the band stops 10 pixels above the bottom, not 5
    // pixels short of the width, and is 4 pixels high at least: what the
    // text reader takes back.
    f().largeurDessin = 400;
    f().hauteurDessin = 100;
    const struct {
        std::int32_t demande, obtenu;
    } cas[] = {{300, 90}, {91, 90}, {90, 90}, {40, 40}, {4, 4}, {3, 4}, {-7, 4}};
    for (const auto& c : cas) {
        fixeHauteurBandeau(f(), c.demande);
        EXPECT_EQ(f().hauteurZoneAffichages, c.obtenu) << c.demande;
    }
    // A drawing too low for a band the text keeps: the band stays.
    f().hauteurDessin = 13;
    fixeHauteurBandeau(f(), 20);
    EXPECT_EQ(f().hauteurZoneAffichages, 4);
}

TEST_F(Bloc, BasculesEtEtiquettesRefusees) {
    const int a = t.point(1, 1);
    f().texteNoms = "A";
    f().objets[a].positionNom = 1;
    f().objets[a].longueurNom = 1;
    f().nomsPointsAffiches = false;
    EXPECT_FALSE(arrangeEtiquettes(f())) << "names hidden";
    ASSERT_TRUE(basculeNoms(f()));
    EXPECT_TRUE(f().nomsPointsAffiches);
    EXPECT_TRUE(arrangeEtiquettes(f()));
    f().modeTrace = true;
    EXPECT_FALSE(arrangeEtiquettes(f())) << "trace mode";
    f().modeTrace = false;
    f().commandesAutorisees.reset(80);
    EXPECT_FALSE(basculeNoms(f()));
    EXPECT_TRUE(f().nomsPointsAffiches);

    const bool visible = objetVisible(f().objets[objetRepere].style);
    ASSERT_TRUE(basculeRepere(f()));
    EXPECT_NE(objetVisible(f().objets[objetRepere].style), visible);
    f().objets[objetRepere].etat |= etatProtege;
    EXPECT_FALSE(basculeRepere(f()));
}

TEST_F(Bloc, RecalculEnModeTraceGardeLesDessinsPourLesEmpreintes) {
    // In a trace mode every full rebuild stamps the traced point's old
    // record; outside, the records are dropped first and nothing is stamped.
    const int a = t.point(1, 1);
    appliqueCommandeStyle(f().objets[a].style, 17);
    f().objets[a].style.motStyle |= styleTrace;
    TblocTraces traces;
    f().fenetre.blocTraces = PossessionFenetre<TblocTraces>(&traces, {});  // lent
    recalculeEtRepeint(f());
    f().modeTrace = true;
    recalculeEtRepeint(f());
    repeintSelonMode(f());
    EXPECT_EQ(traces.compteurEmpreintes, 2);
    f().modeTrace = false;
    recalculeEtRepeint(f());
    repeintSelonMode(f());
    EXPECT_EQ(traces.compteurEmpreintes, 2);
    f().fenetre.blocTraces = nullptr;
}

TEST_F(Bloc, TamponALaTailleDuDessin) {
    peintTampon(f());
    ASSERT_NE(b().tampon, nullptr);
    EXPECT_EQ(b().tampon->largeur, 300);
    EXPECT_EQ(b().tampon->hauteur, 200);
    f().largeurDessin = 120;
    f().hauteurDessin = 90;
    peintTampon(f());
    EXPECT_EQ(b().tampon->largeur, 120);
    EXPECT_EQ(b().tampon->hauteur, 90);
    EXPECT_EQ(f().fenetre.contexteDessin, nullptr);
}

TEST_F(Bloc, TailleLueDeLaFenetre) {
    tests::FenetreHote hote(260, 180);
    RECT client{};
    GetClientRect(hote.hwnd(), &client);
    // Autonomous: the client size; hosted: one pixel less each way.
    f().fenetre.fenetreDessin = hote.hwnd();
    ASSERT_TRUE(metAjourTailleFenetre(f()));
    EXPECT_EQ(f().largeurDessin, client.right);
    EXPECT_EQ(f().fenetre.largeurPrecedente, 300);
    EXPECT_FALSE(metAjourTailleFenetre(f())) << "same size";
    f().fenetre.fenetreHote = hote.hwnd();
    ASSERT_TRUE(metAjourTailleFenetre(f()));
    EXPECT_EQ(f().largeurDessin, client.right - 1);
    EXPECT_EQ(f().hauteurDessin, client.bottom - 1);
    EXPECT_FALSE(metAjourTailleFenetre(f()));
    f().fenetre.fenetreHote = f().fenetre.fenetreDessin = nullptr;
    EXPECT_FALSE(metAjourTailleFenetre(f())) << "no window";
}

TEST(Attente, CaptureEtClicsOubliesALaFin) {
    tests::FenetreHote fenetre(200, 100), autre(200, 100);
    vcl::debutAttente(fenetre.hwnd());
    EXPECT_TRUE(vcl::attenteEnCours());
    EXPECT_EQ(GetCapture(), fenetre.hwnd());
    vcl::debutAttente(autre.hwnd());  // already busy: nothing
    EXPECT_EQ(GetCapture(), fenetre.hwnd());
    PostMessageA(fenetre.hwnd(), WM_LBUTTONDOWN, 0, 0);
    PostMessageA(fenetre.hwnd(), WM_KEYDOWN, 'A', 0);
    vcl::finAttente(fenetre.hwnd());
    EXPECT_FALSE(vcl::attenteEnCours());
    EXPECT_EQ(GetCapture(), nullptr);
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, fenetre.hwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) << "the click is dropped";
    EXPECT_TRUE(PeekMessageA(&m, fenetre.hwnd(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) << "the key stays";
    vcl::finAttente(fenetre.hwnd());
    vcl::debutAttente(nullptr);
    EXPECT_FALSE(vcl::attenteEnCours());
}

// After a resize the trace bitmap is made again at the new size (the
// histories' arithmetic is the screen layer's, FXempreintes_test), the block
// marked as rebuilding until the resize path ends.
TEST(ModesTrace, BitmapRemadeAtTheNewSize) {
    tests::FigureParLignes t;
    ASSERT_TRUE(t.cree(132, "A"));
    t.f->selectionTrace.set(t.numero("A"));
    nouveauBlocDessin(t.f->fenetre.blocDessin);
    entreModeTrace(*t.f);
    ASSERT_NE(t.f->fenetre.blocTraces, nullptr);
    auto point = nouvelleTrace(TgenreObjet::point);
    point->nombre = 1;
    t.f->fenetre.blocTraces->traces[static_cast<std::size_t>(t.numero("A"))] = std::move(point);
    t.f->largeurDessin = 600;
    t.f->hauteurDessin = 300;
    refaitBitmapTraces(*t.f);
    const TblocTraces& bloc = *t.f->fenetre.blocTraces;
    EXPECT_TRUE(bloc.enReconstruction);
    EXPECT_NE(bloc.traces[static_cast<std::size_t>(t.numero("A"))], nullptr) << "the histories stay";
    ASSERT_NE(bloc.bitmap, nullptr);
    BITMAP info{};
    ASSERT_EQ(GetObject(bloc.bitmap->bitmap, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 600);
    EXPECT_EQ(info.bmHeight, 300);
    EXPECT_EQ(GetCurrentObject(bloc.bitmap->dc, OBJ_BITMAP), bloc.bitmap->bitmap);
    libereBlocTraces(*t.f);
    libereBlocDessin(t.f->fenetre.blocDessin);
}

}  // namespace
}  // namespace flatfig
