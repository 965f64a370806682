// The space library's exports of values, texts and host lines, called on
// figures put into the table of figures as the creation puts them: values
// and view angles by name, the two sentinel values bit for bit, free reals
// set, names and texts copied into the host's buffer, query sentences, host
// lines with their box, recomputation and notices, and the directives.
#include <gtest/gtest.h>

#include <windows.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "commun/baseProc.h"
#include "test/support/HoteDll.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/fenetre/BibliothequePlaneEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXexportsTextes.h"
#include "volfig/fenetre/VXexportsValeurs.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "vcl/DemandesAnnexes.h"

namespace {

using volfig::TfigureVolfig;

constexpr std::int16_t numero = 3;
constexpr std::int16_t numeroAutre = 7;

// The notices a host window received, in order (the wParam of each WM_KEYUP).
std::vector<WPARAM> avis(const tests::FenetreHote& fenetre) {
    std::vector<WPARAM> w;
    for (const tests::MessageRecu& m : fenetre.recus)
        if (m.message == WM_KEYUP) w.push_back(m.wParam);
    return w;
}

constexpr const char* texteFigure =
    "r r\xE9" "el libre\r\n"
    "n entier libre\r\n"
    "d = 2*r\r\n"
    "u = sqrt(r)\r\n"
    "A point libre dans l'espace\r\n";

// The plane library loaded and its shared record read as the space library's
// start-up reads them, French current; figure 3 from the text above in a
// host window, figure 7 empty in another.
class ExportsHoteVX : public tests::AvecBibliothequePlaneVX {
protected:
    void SetUp() override {
        AvecBibliothequePlaneVX::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(volfig::importeExportsPlans(plane_.module()), "");
        for (auto* f : {figure.get(), autre.get()}) volfig::initialiseFigureVide(*f);
        ASSERT_EQ(volfig::executeTexteFigure(*figure, texteFigure, 1), 0);
        figure->fenetre.fenetreHote = hote.hwnd();
        autre->fenetre.fenetreHote = hoteAutre.hwnd();
        volfig::tableDesFigures[numero].reset(figure.get());
        volfig::tableDesFigures[numeroAutre].reset(autre.get());
    }
    void TearDown() override {
        (void)volfig::tableDesFigures[numero].release();
        (void)volfig::tableDesFigures[numeroAutre].release();
        for (auto* f : {figure.get(), autre.get()}) volfig::libereTablesFigure(*f);
        volfig::oublieExportsPlans();
        AvecBibliothequePlaneVX::TearDown();
    }
    std::uint8_t objet(const char* nom) const { return volfig::chercheObjetParNomEcrit(*figure, nom); }
    std::string texteEcrit() const {
        std::string t;
        EXPECT_EQ(volfig::ecritTexteFigure(*figure, t), 0);
        return t;
    }

    tests::FenetreHote hote, hoteAutre;
    std::unique_ptr<TfigureVolfig> figure = std::make_unique<TfigureVolfig>();
    std::unique_ptr<TfigureVolfig> autre = std::make_unique<TfigureVolfig>();
};

TEST_F(ExportsHoteVX, ValeursEtAngles) {
    ASSERT_EQ(VXAffecteScalaire(numero, "r", 1.5), 0);
    EXPECT_EQ(VXValeurScalaireDouble(numero, "r"), 1.5);
    EXPECT_EQ(VXValeurScalaireDouble(numero, "d"), 3.0);
    EXPECT_EQ(figure->modifiee, 1);
    // The angles of a new figure's view, by their exact names only.
    EXPECT_DOUBLE_EQ(VXValeurScalaireDouble(numero, "rotHorizontale"), 25 * std::numbers::pi / 180);
    EXPECT_DOUBLE_EQ(VXValeurScalaireDouble(numero, "rotVerticale"), -20 * std::numbers::pi / 180);
    EXPECT_EQ(VXValeurScalaireDouble(numero, "rotFrontale"), 0.0);
    figure->rotations = {0.1, 0.2, 0.3};
    EXPECT_EQ(VXValeurScalaireDouble(numero, "rotFrontale"), 0.3);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(VXValeurScalaireDouble(numero, "rothorizontale")), 0x400372242D213AA1u);
}

// The two sentinels bit for bit: an undefined real, and a name of no real.
TEST_F(ExportsHoteVX, SentinellesBitABit) {
    ASSERT_EQ(VXAffecteScalaire(numero, "r", -1), 0);
    ASSERT_NE(figure->objets[objet("u")].indefini, 0);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(VXValeurScalaireDouble(numero, "u")), 0x3FF6E1FF4D716277u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(VXValeurScalaireDouble(numero, "zz")), 0x400372242D213AA1u);
    // A point is no real.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(VXValeurScalaireDouble(numero, "A")), 0x400372242D213AA1u);
    EXPECT_EQ(VXObjetValide(numero, "u"), 0);
    EXPECT_EQ(VXObjetValide(numero, "r"), 1);
    EXPECT_EQ(VXObjetValide(numero, "A"), 1);
    EXPECT_EQ(VXObjetValide(numero, "zz"), 0);
}

// Only a free real takes a value, and only a finite one: the figure text
// could not write back any other.
TEST_F(ExportsHoteVX, AffectationRefusee) {
    ASSERT_EQ(VXAffecteScalaire(numero, "r", 2), 0);
    const double n = VXValeurScalaireDouble(numero, "n");
    figure->modifiee = 0;
    const std::string avant = texteEcrit();
    VXAffecteScalaire(numero, "n", n + 5);
    VXAffecteScalaire(numero, "d", 8);
    VXAffecteScalaire(numero, "r", std::nan(""));
    VXAffecteScalaire(numero, "r", INFINITY);
    VXAffecteScalaire(numero, "zz", 1);
    VXAffecteScalaire(numero, nullptr, 1);
    EXPECT_EQ(VXValeurScalaireDouble(numero, "n"), n);
    EXPECT_EQ(VXValeurScalaireDouble(numero, "r"), 2);
    EXPECT_EQ(texteEcrit(), avant);
    EXPECT_EQ(figure->modifiee, 0);
}

TEST_F(ExportsHoteVX, NomsDesObjetsLibres) {
    char tampon[100];
    std::memset(tampon, 'x', sizeof tampon);
    EXPECT_EQ(VXNomLibreActif(numero, tampon), 0);
    EXPECT_STREQ(tampon, "");
    figure->objetClavier = objet("A");
    figure->dernierObjetDeplace = objet("r");
    EXPECT_EQ(VXNomLibreActif(numero, tampon), 1);
    EXPECT_STREQ(tampon, "A");
    EXPECT_EQ(VXDernierLibreBouge(numero, tampon), 1);
    EXPECT_STREQ(tampon, "r");
    EXPECT_EQ(VXNomLibreActif(numero, nullptr), 1);
}

// The whole text, the same as the writer's, copied or only measured.
TEST_F(ExportsHoteVX, TexteDeLaFigure) {
    const std::string attendu = texteEcrit();
    std::string tampon(70000, 'x');
    EXPECT_EQ(VXTexteFigure(numero, tampon.data()), static_cast<std::int32_t>(attendu.size()));
    EXPECT_EQ(std::string(tampon.c_str()), attendu);
    EXPECT_EQ(VXTexteFigure(numero, nullptr), static_cast<std::int32_t>(attendu.size()));
}

TEST_F(ExportsHoteVX, PhrasesDeRequete) {
    figure->dernierObjetDeplace = objet("r");
    std::string tampon(70000, 'x');
    EXPECT_EQ(VXfournitTexte(numero, "Nom du dernier objet libre boug\xE9", tampon.data()), 1);
    EXPECT_STREQ(tampon.c_str(), "r");
    EXPECT_EQ(VXfournitTexte(numero, "Texte de la figure", tampon.data()),
              static_cast<std::int32_t>(texteEcrit().size()));
    EXPECT_EQ(std::string(tampon.c_str()), texteEcrit());
    // A sentence that is no query, or no sentence: 0, the buffer emptied, the
    // figure unchanged and out of the query mode.
    EXPECT_EQ(VXfournitTexte(numero, "B point libre dans l'espace", tampon.data()), 0);
    EXPECT_STREQ(tampon.c_str(), "");
    EXPECT_EQ(objet("B"), 0);
    EXPECT_EQ(VXfournitTexte(numero, "n'importe quoi", tampon.data()), 0);
    EXPECT_EQ(figure->modeRequete, 0);
    EXPECT_EQ(figure->fenetre.etat.tamponRequete, nullptr);
    EXPECT_EQ(VXfournitTexte(numero, "Texte de la figure", nullptr), 0);
}

TEST_F(ExportsHoteVX, PhraseDeNumero) {
    const FXChaine255 vide = tests::chaineHote("");
    FXChaine255 chaine = vide;
    VXPhraseDeNumero(600, &chaine);
    EXPECT_EQ(tests::texte(chaine), "Phrase incorrecte.");
    commun::Chaine255 plane;
    volfig::phraseDeNumero(11112, plane);
    VXPhraseDeNumero(11112, &chaine);
    EXPECT_EQ(tests::texte(chaine), plane.texte());
    VXPhraseDeNumero(600, nullptr);
}

// A number of no living figure gets the neutral answer of each export.
TEST_F(ExportsHoteVX, NumerosSansFigure) {
    for (std::int16_t n : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{5}, std::int16_t{65}, std::int16_t{-32768}}) {
        SCOPED_TRACE(n);
        char tampon[100] = "x";
        EXPECT_EQ(std::bit_cast<std::uint64_t>(VXValeurScalaireDouble(n, "r")), 0x400372242D213AA1u);
        EXPECT_EQ(VXAffecteScalaire(n, "r", 1), 0);
        EXPECT_EQ(VXObjetValide(n, "r"), 0);
        EXPECT_EQ(VXNomLibreActif(n, tampon), 0);
        EXPECT_STREQ(tampon, "");
        tampon[0] = 'x';
        EXPECT_EQ(VXDernierLibreBouge(n, tampon), 0);
        EXPECT_STREQ(tampon, "");
        tampon[0] = 'x';
        EXPECT_EQ(VXTexteFigure(n, tampon), 0);
        EXPECT_STREQ(tampon, "");
        EXPECT_EQ(VXfournitTexte(n, "Texte de la figure", tampon), 0);
        VXExecuteLigneFig(n, "B point libre dans l'espace");
        VXExecuteLigneFigEtRedessine(n, "Affecter la propri\xE9t\xE9 TexteDeLaFigure");
    }
    EXPECT_EQ(objet("B"), 0);
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u);
}

// Lines that all run: the host told twice (sent), no box; what they asked of
// the window carried out.
TEST_F(ExportsHoteVX, LignesExecutees) {
    VXExecuteLigneFig(numero, "B point libre dans l'espace\r\nC point libre dans l'espace");
    EXPECT_NE(objet("B"), 0);
    EXPECT_NE(objet("C"), 0);
    EXPECT_EQ(avis(hote), (std::vector<WPARAM>{commun::avisFigureModifiee, commun::avisSecondAvis}));
    EXPECT_TRUE(figure->fenetre.etat.demandesFenetre.empty());
    VXExecuteLigneFigEtRedessine(numero, "D point libre dans l'espace");
    EXPECT_NE(objet("D"), 0);
    EXPECT_EQ(hote.nombre(WM_KEYUP, commun::avisFigureModifiee), 2u);
    EXPECT_TRUE(figure->fenetre.etat.demandesFenetre.empty());
}

// The second of three lines is wrong: the first stays, the third never runs,
// the box shows the line under "Phrase incorrecte.", the host is not told.
TEST_F(ExportsHoteVX, LigneRefuseeArreteSansAvis) {
    tests::InterfaceEnregistreuse ui;
    commun::messagesSupprimes = false;
    VXExecuteLigneFigEtRedessine(numero, "B point libre dans l'espace\r\nn'importe quoi\r\nC point libre dans l'espace");
    commun::messagesSupprimes = true;
    EXPECT_NE(objet("B"), 0);
    EXPECT_EQ(objet("C"), 0);
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, "n'importe quoi");
    EXPECT_EQ(ui.boites[0].titre, "Phrase incorrecte.");
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u);
}

// The notices that ask hosts to read the figure text again: this figure's
// host, or every host in slot order; nothing is run.
TEST_F(ExportsHoteVX, DirectivesDuTexteDeLaFigure) {
    const std::string avant = texteEcrit();
    VXExecuteLigneFigEtRedessine(numero, "Affecter la propri\xE9t\xE9 TexteDeLaFigure");
    EXPECT_EQ(avis(hote), std::vector<WPARAM>{commun::avisTexteFigure});
    EXPECT_TRUE(avis(hoteAutre).empty());
    hote.recus.clear();
    VXExecuteLigneFigEtRedessine(numeroAutre, " Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure\r\n");
    EXPECT_EQ(avis(hote), std::vector<WPARAM>{commun::avisTexteFigure});
    EXPECT_EQ(avis(hoteAutre), std::vector<WPARAM>{commun::avisTexteFigure});
    EXPECT_EQ(texteEcrit(), avant);
}

// The language words switch both libraries; a sentence that holds one, here
// a text display's content, runs as a sentence and switches nothing.
TEST_F(ExportsHoteVX, DirectiveDeLangueSeulementEntiere) {
    VXExecuteLigneFigEtRedessine(numero, "t affichage du texte: English");
    EXPECT_EQ(volfig::langueCouranteVX(), 1);
    VXExecuteLigneFigEtRedessine(numero, "English");
    EXPECT_EQ(volfig::langueCouranteVX(), 2);
    EXPECT_EQ(partage_->langue, 2);
    EXPECT_EQ(avis(hote), (std::vector<WPARAM>{commun::avisFigureModifiee, commun::avisSecondAvis}))
        << "only the sentence told the host";
    VXExecuteLigneFigEtRedessine(numero, "Deutsch");
    EXPECT_EQ(volfig::langueCouranteVX(), 3);
    VXExecuteLigneFigEtRedessine(numero, "French");
    EXPECT_EQ(volfig::langueCouranteVX(), 1);
}

// "Dialog:" and a menu path with blanks anywhere in it asks for the dialog of
// that path's command; a path that names no item asks nothing and changes
// nothing.
TEST_F(ExportsHoteVX, DirectiveDialogueCheminAvecBlancs) {
    figure->numeroFigure = numero;
    (void)vcl::prendDemandesAnnexes();
    const std::string avant = texteEcrit();
    VXExecuteLigneFigEtRedessine(numero, "Dialog: 2 - 1 -1- 9");
    const std::vector<vcl::TdemandeAnnexe> demandes = vcl::prendDemandesAnnexes();
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].genre, vcl::TgenreDemandeAnnexe::dialogueCommande);
    EXPECT_EQ(demandes[0].argument, 1);
    EXPECT_EQ(demandes[0].figure.numero, numero);
    EXPECT_EQ(demandes[0].figure.serie, volfig::identiteFigure(*figure).serie);
    VXExecuteLigneFigEtRedessine(numero, "Dialog: 9-9-9-9");
    EXPECT_TRUE(vcl::prendDemandesAnnexes().empty());
    EXPECT_EQ(texteEcrit(), avant);
    EXPECT_EQ(hote.nombre(WM_KEYUP), 0u);
}

// A picture directive without a file name forgets the picture's name and
// runs the text as a line (here refused: no sentence reads so).
TEST_F(ExportsHoteVX, ImageSansNom) {
    tests::InterfaceEnregistreuse ui;
    figure->fichierImageFond = "C:\\fond.bmp";
    commun::messagesSupprimes = false;
    VXExecuteLigneFigEtRedessine(numero, "BitMap=");
    commun::messagesSupprimes = true;
    EXPECT_TRUE(figure->fichierImageFond.empty());
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, "BitMap=");
}

}  // namespace
