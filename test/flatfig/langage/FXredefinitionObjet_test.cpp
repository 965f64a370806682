// Redefining an object through its dialog (command 91, then the object's own
// dialog filled with its parameters) and converting a dialog field into math
// text, with the conversions' errors.
#include "flatfig/langage/FXredefinitionObjet.h"

#include <gtest/gtest.h>

#include <string>

#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXappliqueDialogue.h"
#include "flatfig/langage/FXdialoguesCommandes.h"
#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/langage/FXtexFig.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/support/TexteEssai.h"

namespace flatfig {
namespace {

const char* const figureDeBase =
    "A point de coordonnées (1,2) dans le repère Vovi\r\n"
    "B point de coordonnées (5,2) dans le repère Vovi\r\n"
    "C point de coordonnées (1,6) dans le repère Vovi\r\n"
    "I milieu du segment [AB]\r\n"
    "J milieu du segment [IC]\r\n"
    "c cercle de centre A passant par B\r\n";

class RedefinitionObjetTest : public ::testing::Test {
protected:
    void SetUp() override { demarreAnnulation(); }
    void TearDown() override { oublieEtatsFigure(*f); }

    std::string texteFigure(const TfigureFlatfig& figure) const {
        std::string t;
        ecritTexteFigure(figure, t);
        return t;
    }
    static std::string champ(const TfigureFlatfig& figure, int i) {
        return figure.dialogueCommande->champsDialogue[static_cast<std::size_t>(i)].texteChamp.texte();
    }
    // Command 91 as the menu starts it, the name typed and validated; then
    // the dialog lays itself out again for the object's own command.
    bool choisit(const char* nom) {
        f->fenetre.etat.derniereCommande = commandeRedefinition;
        f->commandeCourante = commandeRedefinition;
        construitDialogueCommande(*f);
        f->dialogueCommande->champsDialogue[1].texteChamp = nom;
        // Keeping the name answers the question whether to redefine it.
        ui.reponses = {IDYES};
        if (!appliqueDialogue(*f)) return false;
        construitDialogueCommande(*f);
        return true;
    }

    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre langage;
    std::unique_ptr<TfigureFlatfig> f = tests::figureTexte();
};

// Through the fields or by the sentence: the same figure text; undo gives
// the figure back.
TEST_F(RedefinitionObjetTest, CommeLaPhraseAvecAnnulation) {
    ASSERT_EQ(tests::installeTexte(*f, figureDeBase), 0);
    const std::string avant = texteFigure(*f);
    ASSERT_TRUE(choisit("I"));
    EXPECT_EQ(f->commandeCourante, 15);
    const TdialogueCommande& d = *f->dialogueCommande;
    ASSERT_EQ(d.nombreChamps, 2);
    EXPECT_EQ(d.phraseLegende, 4515);
    EXPECT_EQ(d.champsDialogue[1].phraseInvite, 4024);
    EXPECT_EQ(champ(*f, 1), "AB");
    EXPECT_EQ(champ(*f, 2), "I");

    f->dialogueCommande->champsDialogue[1].texteChamp = "AC";
    ASSERT_TRUE(appliqueDialogue(*f)) << (ui.boites.empty() ? "" : ui.boites.back().texte);

    auto parPhrase = tests::figureTexte();
    ASSERT_EQ(tests::installeTexte(*parPhrase, figureDeBase), 0);
    ASSERT_EQ(executePhraseFigure(*parPhrase, Chaine255("I milieu du segment [AC]")), 0);
    EXPECT_EQ(texteFigure(*f), texteFigure(*parPhrase));
    EXPECT_NE(texteFigure(*f), avant);

    ASSERT_TRUE(annuleDerniereAction(*f));
    EXPECT_EQ(texteFigure(*f), avant);
}

// A refused redefinition leaves the figure as it was and blames the field.
TEST_F(RedefinitionObjetTest, RedefinitionRefusee) {
    ASSERT_EQ(tests::installeTexte(*f, figureDeBase), 0);
    const std::string avant = texteFigure(*f);
    ASSERT_TRUE(choisit("I"));
    f->dialogueCommande->champsDialogue[1].texteChamp = "IC";  // I from J's segment: a cycle
    EXPECT_FALSE(appliqueDialogue(*f));
    EXPECT_FALSE(ui.boites.empty());
    EXPECT_EQ(texteFigure(*f), avant);
    EXPECT_FALSE(choisit("zz"));
    EXPECT_EQ(f->commandeCourante, commandeRedefinition);
}

// The rich figure: a point in a user coordinate system, an angle measure, a
// circle through a point, and an object made by a prototype.
TEST_F(RedefinitionObjetTest, ParametresDansLesChamps) {
    ASSERT_EQ(tests::installeTexte(*f, tests::litFixture("familles-fr.txt")), 0);
    ASSERT_TRUE(choisit("W"));
    EXPECT_EQ(f->commandeCourante, 134);
    EXPECT_EQ(champ(*f, 0), "R;Vovi") << "the point's system first, then the others once";
    EXPECT_EQ(f->dialogueCommande->champsDialogue[0].phraseInvite, 10046);
    EXPECT_EQ(champ(*f, 1), "0.5");
    EXPECT_EQ(champ(*f, 2), "0.25");
    EXPECT_EQ(champ(*f, 3), "W");

    ASSERT_TRUE(choisit("ang"));
    EXPECT_EQ(f->commandeCourante, 50);
    Chaine255 degre, radian;
    phraseDeNumero(2413, degre);
    phraseDeNumero(2414, radian);
    EXPECT_EQ(champ(*f, 0), degre.texte() + ";" + radian.texte());
    EXPECT_EQ(champ(*f, 1), "BAC");
    EXPECT_EQ(champ(*f, 2), "ang");

    ASSERT_TRUE(choisit("K2"));
    const TdialogueCommande& p = *f->dialogueCommande;
    EXPECT_EQ(p.estPrototype, 1);
    EXPECT_EQ(p.numeroPrototype, 1);
    EXPECT_EQ(p.contexteAide, 119);
    ASSERT_EQ(p.nombreChamps, 3);
    EXPECT_EQ(champ(*f, 1), "A");
    EXPECT_EQ(champ(*f, 2), "C");
    EXPECT_EQ(champ(*f, 3), "K2");
    EXPECT_EQ(p.champsDialogue[3].longueurMax, 4);
    EXPECT_EQ(p.champsDialogue[1].texteInvite.texte(), "Premier point:");

    // Validating the prototype's dialog with another point redefines K2 as the sentence would.
    f->dialogueCommande->champsDialogue[2].texteChamp = "B";
    ASSERT_TRUE(appliqueDialogue(*f)) << (ui.boites.empty() ? "" : ui.boites.back().texte);
    auto parPhrase = tests::figureTexte();
    ASSERT_EQ(tests::installeTexte(*parPhrase, tests::litFixture("familles-fr.txt")), 0);
    ASSERT_EQ(executePhraseFigure(*parPhrase, Chaine255("K2 à mi-chemin de A et B")), 0);
    EXPECT_EQ(texteFigure(*f), texteFigure(*parPhrase));
}

// The figure text without the parameters of free objects (a free object
// redefined is placed anew, as a new one would be) and without the two
// settings a dialog remembers: the coordinate system it used last and the
// first free number it made, which the keyboard then drives.
std::string sansParametresLibres(const std::string& texte) {
    std::string r;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find("\r\n", debut);
        fin = fin == std::string::npos ? texte.size() : fin + 2;
        const std::string ligne = texte.substr(debut, fin - debut);
        const bool ignoree = ligne == "\r\n" || ligne.rfind("   Objet libre", 0) == 0 || ligne.rfind("Rep\xE8re par d\xE9" "faut", 0) == 0 ||
                             ligne.rfind("Objet libre actif au clavier", 0) == 0;
        if (!ignoree) r += ligne;
        debut = fin;
    }
    return r;
}

// The first line where two texts differ, for a readable failure.
std::string premiereDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t debut = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return a.substr(debut, a.find('\r', debut) - debut) + " / " + b.substr(debut, b.find('\r', debut) - debut);
}

// Every user object of the rich figure chosen by command 91 and validated
// with its own parameters, each combo at its first choice: the dialog stays
// within its bounds and the figure text comes back unchanged.
TEST_F(RedefinitionObjetTest, ChaqueObjetRedefiniParSesParametres) {
    const std::string familles = tests::litFixture("familles-fr.txt");
    ASSERT_EQ(tests::installeTexte(*f, familles), 0);
    const std::string avant = sansParametresLibres(texteFigure(*f));
    const int nombre = f->nombreObjets;
    for (int a = premierObjetUtilisateur; a <= nombre; ++a) {
        f = tests::figureTexte();
        ASSERT_EQ(tests::installeTexte(*f, familles), 0);
        Chaine80 nom;
        nomEcritObjet(*f, a, nom);
        SCOPED_TRACE(nom.texte());
        ui.boites.clear();
        ASSERT_TRUE(choisit(nom.texte().c_str()));
        TdialogueCommande& d = *f->dialogueCommande;
        ASSERT_LE(d.nombreChamps, nombreMaxChamps);
        for (int s : {0, d.nombreChamps + 1}) {
            TchampDialogue& c = d.champsDialogue[static_cast<std::size_t>(s)];
            const std::string liste = c.texteChamp.texte();
            if (c.phraseInvite != 0) c.texteChamp = liste.substr(0, liste.find(';'));
        }
        ui.reponses = {IDYES};
        EXPECT_TRUE(appliqueDialogue(*f)) << (ui.boites.empty() ? "" : ui.boites.back().texte);
        const std::string apres = sansParametresLibres(texteFigure(*f));
        EXPECT_TRUE(apres == avant) << premiereDifference(apres, avant);
        oublieEtatsFigure(*f);
    }
}

TEST_F(RedefinitionObjetTest, ConversionDesChamps) {
    ASSERT_EQ(tests::installeTexte(*f, figureDeBase + std::string("k réel libre\r\n")), 0);
    const std::string avant = texteFigure(*f);
    struct Cas {
        int commande;
        std::vector<std::string> champs;
        int courant;
        TnumeroPhrase erreur;  // 0: converted; 1: any error of the math-text builders
    };
    const Cas cas[] = {
        {53, {"2*k+1", "x"}, 1, 0},
        {53, {"   ", "x"}, 1, 0},  // empty: nothing converted, nothing shown
        {53, {"2*+", "x"}, 1, 1},
        {54, {"t", "t*t+k"}, 2, 0},
        {54, {"", "t*t"}, 2, erreurVariableMuetteManquante},
        {23, {"", "cos(t)", "sin(t)"}, 2, erreurVariableMuetteManquante},
        {23, {"t", "cos(t)", "sin(t)", "0 2*pi"}, 4, 0},
        {102, {"0", "1", "2*u(n-1)", ""}, 3, erreurNomSuiteManquant},
        {102, {"0", "1", "2*u(n-1)", "n"}, 3, erreurNomSuiteInvalide},
        {102, {"0", "1", "2*u(n-1)", "7"}, 3, erreurNomSuiteInvalide},
        {102, {"0", "1", "2*u(n-1)", "u"}, 3, 0},
        {216, {"x", "x", "x*x"}, 3, erreurVariablesMuettesEgales},
        {216, {"x", "", "x*x"}, 3, erreurVariableMuetteManquante},
        {216, {"x", "y", "x*y"}, 3, 0},
        {217, {"x", "y", "x", "x*y"}, 4, erreurVariablesMuettesEgales},
        {57, {"vec(i)", "vec(u)"}, 2, 0},
        {57, {"vec(i)", "u"}, 2, 1},
        {21, {"(A,2) (B,1)", "G"}, 1, 0},
        {21, {"A,2", "G"}, 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " field " << c.courant);
        f->commandeCourante = c.commande;
        f->fenetre.etat.derniereCommande = 0;
        construitDialogueCommande(*f);
        TdialogueCommande& d = *f->dialogueCommande;
        for (std::size_t i = 0; i < c.champs.size(); ++i) d.champsDialogue[i + 1].texteChamp = c.champs[i];
        d.champCourant = static_cast<std::uint8_t>(c.courant);
        ui.boites.clear();
        const std::string texteChamp = champ(*f, c.courant);
        const bool vide = texteChamp.find_first_not_of(' ') == std::string::npos;
        const bool converti = convertitChampCourant(*f);
        EXPECT_EQ(converti, c.erreur == 0 && !vide) << (ui.boites.empty() ? "" : ui.boites.back().texte);
        EXPECT_EQ(champ(*f, c.courant), texteChamp) << "the field itself is never rewritten";
        if (converti) {
            EXPECT_TRUE(ui.boites.empty());
            EXPECT_NE(d.texteConverti.vue().find('\\'), std::string_view::npos) << d.texteConverti.texte();
        } else if (vide) {
            EXPECT_TRUE(ui.boites.empty());
        } else {
            ASSERT_EQ(ui.boites.size(), 1u);
            if (c.erreur > 1) {
                Chaine255 attendu;
                phraseDeNumero(c.erreur, attendu);
                EXPECT_NE(ui.boites.back().texte.find(attendu.texte().substr(0, 12)), std::string::npos)
                    << ui.boites.back().texte;
            }
        }
    }
    EXPECT_EQ(texteFigure(*f), avant);
}

}  // namespace
}  // namespace flatfig
