// The host's text in a living space figure, without its window: which texts
// are directives, and lines run until the first refused one, with the
// objects whose point tables they changed recomputed with their dependants.
#include "volfig/langage/VXlignesHote.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::Tdirective;

// The header phrases of figure texts are read in the catalogues.
class LignesHoteVX : public tests::LangueFrancaiseVX {};

// A directive is the whole text or its leading keyword, never a word inside
// a sentence: a text object reading "English" must not switch the language.
TEST_F(LignesHoteVX, DirectiveSeulementEntiereOuEnTete) {
    const struct {
        const char* texte;
        Tdirective directive;
    } cas[] = {
        {"English", Tdirective::anglais},
        {"  Englisch\r\n", Tdirective::anglais},
        {"Anglais", Tdirective::anglais},
        {"Fran\xE7" "ais", Tdirective::francais},
        {"Franz\xF6sisch", Tdirective::francais},
        {"French", Tdirective::francais},
        {"Allemand", Tdirective::allemand},
        {"Deutsch", Tdirective::allemand},
        {"German", Tdirective::allemand},
        {"Activer la figure", Tdirective::activer},
        {"Affecter la propri\xE9t\xE9 TexteDeLaFigure", Tdirective::proprieteTexte},
        {"Affecter toutes les propri\xE9t\xE9s TexteDeLaFigure", Tdirective::toutesProprietes},
        {"BitMap=C:\\fond.bmp", Tdirective::image},
        {"\tImage=fond.jpg", Tdirective::image},
        {"BitMap=", Tdirective::image},
        {"Dialog: 2 - 1-1 -9", Tdirective::dialogue},
        {"Figure Volfig\r\nA point libre dans l'espace", Tdirective::texteFigure},
        {"  Volfig figure (English)\nA free point in space", Tdirective::texteFigure},
        // A header line alone is the text of the empty figure.
        {"Figure Volfig", Tdirective::texteFigure},
        {" Figure Volfig \r\n \r\n\t", Tdirective::texteFigure},
        {"Volfig figure (English)\n", Tdirective::texteFigure},
        // The plane library's short words are not the space library's.
        {"EN", Tdirective::aucune},
        {"DE", Tdirective::aucune},
        {"Italiano", Tdirective::aucune},
        // Sentences that hold a directive's words run as sentences.
        {"t affichage du texte: English", Tdirective::aucune},
        {"t affichage du texte: Figure Volfig\r\nA point libre dans l'espace", Tdirective::aucune},
        {"English\r\nA point libre dans l'espace", Tdirective::aucune},
        {"A point libre dans l'espace\r\nActiver la figure", Tdirective::aucune},
        {"t affichage du texte: BitMap=fond.bmp", Tdirective::aucune},
        {"t affichage du texte: Dialog: 2-1-1-9", Tdirective::aucune},
        {"Activer la figure 2", Tdirective::aucune},
        {"", Tdirective::aucune},
    };
    for (const auto& c : cas) EXPECT_EQ(volfig::directiveHote(c.texte), c.directive) << c.texte;
    EXPECT_EQ(volfig::directiveHote(nullptr), Tdirective::aucune);
}

TEST_F(LignesHoteVX, ArgumentDirective) {
    EXPECT_EQ(volfig::argumentDirective(" BitMap=C:\\fond.bmp \r\n").vue(), "C:\\fond.bmp");
    EXPECT_EQ(volfig::argumentDirective("Image=").vue(), "");
    EXPECT_EQ(volfig::argumentDirective("Dialog: 2 - 1").vue(), " 2 - 1");
    EXPECT_EQ(volfig::argumentDirective(("BitMap=" + std::string(300, 'x')).c_str()).size(), 255u);
    EXPECT_EQ(volfig::argumentDirective(nullptr).vue(), "");
}

class LignesHote : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        volfig::initialiseFigureVide(*f);
    }
    void TearDown() override {
        volfig::libereTablesFigure(*f);
        LangueFrancaiseVX::TearDown();
    }
    std::uint8_t objet(const char* nom) const { return volfig::chercheObjetParNomEcrit(*f, nom); }
    std::unique_ptr<volfig::TfigureVolfig> f = std::make_unique<volfig::TfigureVolfig>();
};

// The second line is wrong: the first stays in effect, the third never runs,
// the refused line is handed back for the box.
TEST_F(LignesHote, ArretALaPremiereLigneRefusee) {
    const tests::InterfaceEnregistreuse ui;
    const volfig::TresultatLignesHote r = volfig::executeLignesHote(
        *f, "A point libre dans l'espace\r\nn'importe quoi\r\nB point libre dans l'espace");
    EXPECT_TRUE(r.arret);
    EXPECT_EQ(r.reponse, 600);
    EXPECT_EQ(r.ligne.vue(), "n'importe quoi");
    EXPECT_NE(objet("A"), 0);
    EXPECT_EQ(objet("B"), 0);
    EXPECT_EQ(f->executionDirecte, 0);
    EXPECT_TRUE(f->objetsExecutionDirecte.none());
}

// "Commentaire" (99) lets the next lines run; "Description de l'interface"
// (644) is above the warnings and stops the run.
TEST_F(LignesHote, SignauxDuLangage) {
    volfig::TresultatLignesHote r = volfig::executeLignesHote(*f, "Commentaire\r\nA point libre dans l'espace");
    EXPECT_FALSE(r.arret);
    EXPECT_NE(objet("A"), 0);
    r = volfig::executeLignesHote(*f, "Description de l'interface\r\nB point libre dans l'espace");
    EXPECT_TRUE(r.arret);
    EXPECT_EQ(r.reponse, volfig::signalDescriptionInterface);
    EXPECT_EQ(objet("B"), 0);
}

// Comment lines and the part after "%" are left out, blanks around a line
// too; the host's text is not written.
TEST_F(LignesHote, CommentairesEtBlancs) {
    const std::string texte = "% B point libre dans l'espace\r\n\t  A point libre dans l'espace \t% B\n\n   \r\n";
    const std::string avant = texte;
    const volfig::TresultatLignesHote r = volfig::executeLignesHote(*f, texte.c_str());
    EXPECT_FALSE(r.arret);
    EXPECT_NE(objet("A"), 0);
    EXPECT_EQ(objet("B"), 0);
    EXPECT_EQ(texte, avant);
}

// New points of a function defined by values: the function and what depends
// on it are recomputed once the lines have run, and the marks emptied. The
// host-lines flag is up while they run: a coordinate may then be a formula.
TEST_F(LignesHote, RecalculeLesTablesChangees) {
    ASSERT_EQ(volfig::executeTexteFigure(*f,
                                         "v fonction d\xE9" "finie par valeurs (sans interpolation)\r\n"
                                         "Valeurs pour v: (1,2) (3,4)\r\n"
                                         "y = v(1)\r\n",
                                         1),
              0);
    const std::uint8_t y = objet("y");
    ASSERT_NE(y, 0);
    EXPECT_EQ(volfig::valeur1(*f, y), 2);
    const volfig::TresultatLignesHote r = volfig::executeLignesHote(*f, "Valeurs pour v: (1,3+4)");
    EXPECT_FALSE(r.arret);
    EXPECT_EQ(volfig::valeur1(*f, y), 7);
    EXPECT_TRUE(f->objetsExecutionDirecte.none());
    EXPECT_EQ(f->executionDirecte, 0);
}

// A sequence redefined by a host line: its dependants take the new terms,
// a term asked at an index written near an integer included.
TEST_F(LignesHote, SuiteRedefinieEtSesDependants) {
    ASSERT_EQ(volfig::executeTexteFigure(*f,
                                         "u suite d\xE9" "finie \xE0 partir de 0 par u(n)=2*u(n-1)+1 et le premier terme 1\r\n"
                                         "d3 = u(2.0000001)\r\n"
                                         "d5 = u(5)\r\n",
                                         1),
              0);
    const std::uint8_t d3 = objet("d3"), d5 = objet("d5");
    ASSERT_NE(d3, 0);
    EXPECT_EQ(f->objets[d3].indefini, 0);
    EXPECT_EQ(volfig::valeur1(*f, d3), 7);
    const volfig::TresultatLignesHote r = volfig::executeLignesHote(
        *f, "u suite d\xE9" "finie \xE0 partir de 0 par u(n)=2*u(n-1)+1 et le premier terme 2");
    EXPECT_FALSE(r.arret) << r.reponse;
    EXPECT_EQ(f->objets[d5].indefini, 0);
    EXPECT_EQ(volfig::valeur1(*f, d5), 95);
    EXPECT_EQ(f->objets[d3].indefini, 0);
    EXPECT_EQ(volfig::valeur1(*f, d3), 11);
    // Their formulas are their own still.
    commun::Chaine255 phrase;
    volfig::texteDefinitionObjetSansSaut(*f, d3, phrase);
    EXPECT_EQ(phrase.vue(), "d3 = u(2.0000001)");
}

}  // namespace
