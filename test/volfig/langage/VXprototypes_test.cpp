// Prototypes of space figures: blocks read from a figure text into the
// owner's table (template, argument map, given objects, result, prompts,
// help), the errors of a block, calls that create objects made by a
// prototype and their sentences, blocks written back and read again in the
// four languages, undo after a call, and a prototype made from the dialog.
#include "volfig/langage/VXprototypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commun/ValeurProvisoire.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXcreationObjet.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXlangue.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/langage/VXverificationsCreation.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::Chaine255;
using volfig::TfigureVolfig;
using volfig::TprototypeFigure;

// A block building the midpoint M of two given points A and B.
const std::string blocMilieu =
    "Début de [milieu]\r\n"
    "A point donné\r\n"
    "B point donné\r\n"
    "M milieu du segment [AB]\r\n"
    "Description de l'interface\r\n"
    "M milieu de AB\r\n"
    "Antécédent 1 (point):\r\n"
    "Antécédent 2 (point):\r\n"
    "Résultat (point):\r\n"
    "Le milieu de deux points\r\n"
    "Fin de [milieu]\r\n";

const std::string pointsPQ =
    "P point libre dans l'espace\r\n"
    "   Objet libre P, paramètres: 1, 2, 3\r\n"
    "Q point libre dans l'espace\r\n"
    "   Objet libre Q, paramètres: 3, -2, 5\r\n";

class PrototypesVX : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        LangueFrancaiseVX::SetUp();
        f = nouvelle();
    }
    void TearDown() override {
        for (auto& g : figures) volfig::libereTablesFigure(*g);
        LangueFrancaiseVX::TearDown();
    }
    TfigureVolfig* nouvelle() {
        figures.push_back(std::make_unique<TfigureVolfig>());
        volfig::initialiseFigureVide(*figures.back());
        return figures.back().get();
    }
    std::uint16_t ligne(TfigureVolfig& g, std::string_view texte) {
        return volfig::executePhraseFigure(g, Chaine255(texte), 1);
    }
    static std::string ecris(const TfigureVolfig& g) {
        std::string t;
        EXPECT_EQ(volfig::ecritTexteFigure(g, t), 0);
        return t;
    }
    // The error of reading the block alone into a fresh record.
    static volfig::TnumeroPhrase erreurDuBloc(TfigureVolfig& g, const std::string& bloc) {
        TprototypeFigure p;
        p.proprietaireFigure = &g;
        std::size_t position = 0;
        volfig::TnumeroPhrase erreur = 0;
        bool aSignaler = false;
        int ligneAtteinte = 0;
        const bool lu = volfig::lisPrototype(p, bloc, position, erreur, aSignaler, 1, ligneAtteinte);
        if (p.figureInterne != nullptr) volfig::libereTablesFigure(*p.figureInterne);
        return lu ? 0 : erreur;
    }
    std::uint8_t objet(const TfigureVolfig& g, const char* nom) { return volfig::chercheObjetParNomEcrit(g, nom); }
    std::string phrase(const TfigureVolfig& g, const char* nom) {
        Chaine255 t;
        volfig::texteDefinitionObjetSansSaut(g, objet(g, nom), t);
        return t.texte();
    }

    std::vector<std::unique_ptr<TfigureVolfig>> figures;
    TfigureVolfig* f = nullptr;
};

TEST_F(PrototypesVX, BlocLuPuisAppele) {
    ASSERT_EQ(volfig::executeTexteFigure(*f, "Figure Volfig\r\n" + blocMilieu + pointsPQ, 1), 0);
    const TprototypeFigure* p = volfig::prototypeDeNumero(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->titre.vue(), "milieu");
    EXPECT_EQ(p->enDefinition, 0);
    EXPECT_EQ(p->nombreDonnes, 2);
    EXPECT_EQ(p->genresDonnes[0], static_cast<std::uint8_t>(commun::TgenreObjet::point));
    EXPECT_EQ(p->premierObjetCree, volfig::nombreObjetsDeBase + 3);
    EXPECT_EQ(p->phraseModele.vue(), "M milieu de AB");
    EXPECT_EQ(p->phraseNumerotee.vue(), "#1 milieu de #2");
    // The result's marker (given count + 1), then A and B in one group.
    EXPECT_EQ(p->carteArguments.vue(), std::string("\x03;\x01\x02"));
    EXPECT_EQ(p->lignesInterface[0].vue(), "Antécédent 1 (point):");
    EXPECT_EQ(p->lignesInterface[2].vue(), "Résultat (point):");
    ASSERT_NE(p->aide, nullptr);
    EXPECT_STREQ(p->aide, "Le milieu de deux points");
    EXPECT_EQ(p->classeResultat, 3);
    EXPECT_TRUE(p->objetsInterface.test(14) && p->objetsInterface.test(15) && p->objetsInterface.test(16));
    // The figure itself holds only P and Q.
    EXPECT_EQ(f->nombreObjets, volfig::nombreObjetsDeBase + 2);

    ASSERT_EQ(ligne(*f, "N milieu de PQ"), 0);
    const std::uint8_t n = objet(*f, "N");
    ASSERT_NE(n, 0);
    const volfig::TobjetVolfig& o = f->objets[n];
    EXPECT_EQ(o.prototype, 1);
    EXPECT_EQ(o.construction, p->constructionResultat);
    EXPECT_EQ(o.genre, commun::TgenreObjet::point);
    // P fills parent slot 1 and Q slot 2, as the given objects' argument
    // numbers say.
    ASSERT_EQ(o.nombreParents, 2);
    EXPECT_EQ(p->argumentsDonnes[0], 1);
    EXPECT_EQ(p->argumentsDonnes[1], 2);
    EXPECT_EQ(volfig::parent(*f, n, 1), objet(*f, "P"));
    EXPECT_EQ(volfig::parent(*f, n, 2), objet(*f, "Q"));
    EXPECT_EQ(phrase(*f, "N"), "N milieu de PQ");
    // Computed through the prototype's inner figure: the midpoint of
    // P(1, 2, 3) and Q(3, -2, 5).
    EXPECT_EQ(o.indefini, 0);
    const double milieu[] = {2, 0, 4};
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(volfig::valeur(*f, n, k), milieu[k - 1], 1e-12) << k;
    // Points written apart are matched too; the same name twice is refused.
    EXPECT_EQ(ligne(*f, "K milieu de QP"), 0);
    EXPECT_EQ(phrase(*f, "K"), "K milieu de QP");
}

TEST_F(PrototypesVX, ErreursDUnBloc) {
    const auto bloc = [](std::string corps, const std::string& modele, const std::string& invites) {
        return "Début de [t]\r\n" + corps + "Description de l'interface\r\n" + modele + "\r\n" + invites + "Fin de [t]";
    };
    const std::string deuxPoints = "A point donné\r\nB point donné\r\n";
    const std::string troisInvites = "a\r\nb\r\nr\r\n";
    std::string long_ = deuxPoints;
    while (long_.size() < 5000) long_ += "% " + std::string(70, 'x') + "\r\n";
    struct Cas {
        std::string texte;
        volfig::TnumeroPhrase erreur;
    };
    const Cas cas[] = {
        {bloc(deuxPoints + "M milieu du segment [AB]\r\n", "M milieu de AB", troisInvites), 0},
        {"Début de t\r\nFin de t", 696},
        {"Début de [t\r\nFin de [t]", 696},
        {"Début de [t]\r\nA point donné\r\nFin de [u]", 697},
        {bloc(long_ + "M milieu du segment [AB]\r\n", "M milieu de AB", troisInvites), 698},
        {"Début de [t]\r\nA point donné\r\nFin de [t]", 702},
        {bloc(deuxPoints, "A truc", "a\r\nb\r\n"), 699},
        {bloc("A point donné\r\nM milieu du segment [Ao]\r\nB point donné\r\n", "M milieu de AB", troisInvites), 700},
        {bloc(deuxPoints + "M milieu du segment [AB]\r\n", "le milieu M de AB", troisInvites), 706},
        {bloc(deuxPoints + "M milieu du segment [AB]\r\n", "MAB", troisInvites), 706},
        {bloc(deuxPoints + "M milieu du segment [AB]\r\n", "M milieu de A", troisInvites), 708},
        {bloc(deuxPoints + "M milieu du segment [AB]\r\n", "M milieu de vec(A", troisInvites), 704},
        {bloc(deuxPoints + "M milieu du segment [AB]\r\n", "M milieu de AB", "a\r\nb\r\n"), 714},
        {bloc("x variable muette\r\ny variable muette\r\nz variable muette\r\nt variable muette\r\n"
              "f fonction: (x,y,z)|->x+y+z+t\r\n",
              "f", "r\r\n"),
         713},
    };
    for (const Cas& c : cas) EXPECT_EQ(erreurDuBloc(*f, c.texte), c.erreur) << c.texte;
}

// A block with a dummy variable defines a function of it: its template's
// first word stands for the result, and a call creates a function made by
// the prototype, which formulas call.
TEST_F(PrototypesVX, FonctionDeVariableMuette) {
    const std::string texte = "Figure Volfig\r\n"
                              "Début de [carré]\r\n"
                              "x variable muette\r\n"
                              "a réel libre de [0,10]\r\n"
                              "   Objet libre a, paramètre: 2\r\n"
                              "y = a*x^2\r\n"
                              "Description de l'interface\r\n"
                              "y carré\r\n"
                              "Résultat:\r\n"
                              "Fin de [carré]\r\n"
                              "g carré\r\n"
                              "r = g(3)\r\n";
    ASSERT_EQ(volfig::executeTexteFigure(*f, texte, 1), 0);
    const TprototypeFigure* p = volfig::prototypeDeNumero(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nombreDonnes, 0);
    EXPECT_EQ(p->nombreMuettes, 1);
    EXPECT_EQ(p->constructionResultat, 240);
    EXPECT_EQ(p->genreResultat, static_cast<std::uint8_t>(commun::TgenreObjet::fonction));
    EXPECT_EQ(p->classeResultat, 0);
    EXPECT_EQ(p->carteArguments.vue(), std::string("\x01"));
    // y varies with the dummy x and is recomputed at each call; a does not.
    const int x = volfig::nombreObjetsDeBase + 1, a = x + 1, y = x + 2;
    EXPECT_TRUE(p->objetsVariables.test(x) && p->objetsVariables.test(y) && !p->objetsVariables.test(a));
    EXPECT_TRUE(p->objetsRecalcules.test(y) && !p->objetsRecalcules.test(x));
    EXPECT_TRUE(p->objetsConstants.test(a) && !p->objetsConstants.test(x));
    EXPECT_EQ(p->premierRecalcule, y);
    const std::uint8_t g = objet(*f, "g");
    ASSERT_NE(g, 0);
    EXPECT_EQ(f->objets[g].genre, commun::TgenreObjet::fonction);
    EXPECT_EQ(phrase(*f, "g"), "g carré");
    EXPECT_NEAR(volfig::valeur(*f, objet(*f, "r"), 1), 18, 1e-12);
}

// A given line the block uses with its frame must be a line with a frame
// when the prototype is called.
TEST_F(PrototypesVX, DroiteDonneeAvecRepere) {
    const std::string texte = "Figure Volfig\r\n"
                              "Début de [sur]\r\n"
                              "d droite donnée\r\n"
                              "M point d'abscisse 2 dans le repère d\r\n"
                              "Description de l'interface\r\n"
                              "M sur d\r\n"
                              "l\r\n"
                              "r\r\n"
                              "Fin de [sur]\r\n" +
                              pointsPQ + "g droite (PQ)\r\n";
    ASSERT_EQ(volfig::executeTexteFigure(*f, texte, 1), 0);
    const TprototypeFigure* p = volfig::prototypeDeNumero(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->directionsAlternees.test(volfig::nombreObjetsDeBase + 1));
    EXPECT_EQ(ligne(*f, "K sur g"), 547);  // a line without a frame
    EXPECT_EQ(objet(*f, "K"), 0);
    // Two points give the line and its frame.
    ASSERT_EQ(ligne(*f, "L sur (PQ)"), 0);
    EXPECT_EQ(volfig::parent(*f, objet(*f, "L"), 2), objet(*f, "Q"));
    ASSERT_EQ(ligne(*f, "N sur ox"), 0);
    EXPECT_EQ(volfig::parent(*f, objet(*f, "N"), 1), objet(*f, "ox"));
    EXPECT_EQ(phrase(*f, "N"), "N sur ox");

    // A user line with its frame that an object made by the prototype uses
    // with that frame must keep its frame: 527 names the line and the
    // object; g, which nothing uses with a frame, is free to change.
    const std::uint8_t h =
        tests::ajoute(*f, commun::TgenreObjet::droite, 71, "h", {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0});
    ASSERT_EQ(ligne(*f, "K sur h"), 0);
    EXPECT_EQ(volfig::verifieDroitesAvecRepere(*f, h), 527);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "h");
    EXPECT_EQ(volfig::argumentMessage2.vue(), "K");
    EXPECT_EQ(volfig::verifieDroitesAvecRepere(*f, objet(*f, "g")), 0);
}

// The closing line is the first later line holding the bracketed title:
// other titles mentioned in between do not end the block.
TEST_F(PrototypesVX, FinDuBlocParSonTitre) {
    const std::string texte = "Figure Volfig\r\n"
                              "Début de [milieu]\r\n"
                              "A point donné\r\n"
                              "B point donné\r\n"
                              "M milieu du segment [AB]\r\n"
                              "Description de l'interface\r\n"
                              "M milieu de AB\r\n"
                              "a [autre]:\r\n"
                              "b\r\n"
                              "r\r\n"
                              "voir Début de [autre] et Fin de [autre chose]\r\n"
                              "Fin de [milieu]\r\n" +
                              pointsPQ + "N milieu de PQ\r\n";
    ASSERT_EQ(volfig::executeTexteFigure(*f, texte, 1), 0);
    const TprototypeFigure* p = volfig::prototypeDeNumero(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lignesInterface[0].vue(), "a [autre]:");
    EXPECT_STREQ(p->aide, "voir Début de [autre] et Fin de [autre chose]");
    EXPECT_NE(objet(*f, "N"), 0);
}

// The prompts are checked against the closing line of the language the
// block is read in: an English block whose third prompt is missing (its
// closing line would be taken for it) is refused; so is a prompt holding the
// closing line of another language.
TEST_F(PrototypesVX, InviteManquanteDansLaLangueDuTexte) {
    std::string texte = "Beginning of [mid]\r\n"
                        "A given point\r\n"
                        "B given point\r\n"
                        "M midpoint of segment [AB]\r\n"
                        "Interface description\r\n"
                        "M mid AB\r\n"
                        "a\r\n"
                        "b\r\n"
                        "End of [mid]";
    volfig::appliqueLangueEspace(2);
    EXPECT_EQ(erreurDuBloc(*f, texte), volfig::erreurInviteManquante);
    texte.insert(texte.find("End of"), "r\r\n");
    EXPECT_EQ(erreurDuBloc(*f, texte), 0);
    // A prompt holding another language's closing line would read back as
    // that closing line once the block is written in that language.
    texte.replace(texte.find("\r\nr\r\n"), 5, "\r\nFin de [r\r\n");
    EXPECT_EQ(erreurDuBloc(*f, texte), volfig::erreurInviteManquante);
    volfig::appliqueLangueEspace(1);
}

// A failing line of a block stops the text at that line, and the table made
// for the block is freed again.
TEST_F(PrototypesVX, LigneFautiveDansUnBloc) {
    const std::string texte = "Figure Volfig\r\n"
                              "Début de [t]\r\n"
                              "A point donné\r\n"
                              "n'importe quoi\r\n"
                              "Description de l'interface\r\n"
                              "A\r\n"
                              "Fin de [t]\r\n";
    EXPECT_EQ(volfig::executeTexteFigure(*f, texte, 1), 4);
    EXPECT_EQ(f->tablePrototypes, nullptr);
}

TEST_F(PrototypesVX, AllerRetourEnQuatreLangues) {
    const std::string texte = "Figure Volfig\r\n" + blocMilieu + pointsPQ + "N milieu de PQ\r\n" + "Fin de la figure\r\n";
    ASSERT_EQ(volfig::executeTexteFigure(*f, texte, 2), 0);
    for (const commun::TcodeLangue langue : {1, 2, 3, 4}) {
        volfig::appliqueLangueEspace(langue);
        const std::string t1 = ecris(*f);
        volfig::appliqueLangueEspace(1);
        TfigureVolfig* premiere = nouvelle();
        ASSERT_EQ(volfig::executeTexteFigure(*premiere, t1, 2), 0) << t1;
        volfig::appliqueLangueEspace(langue);
        const std::string t2 = ecris(*premiere);
        volfig::appliqueLangueEspace(1);
        EXPECT_EQ(t2, t1) << "language " << int{langue};
        EXPECT_NE(t1.find("N milieu de PQ"), std::string::npos) << t1;
        ASSERT_NE(volfig::prototypeDeNumero(*premiere, 1), nullptr);
        EXPECT_STREQ(volfig::prototypeDeNumero(*premiere, 1)->aide, "Le milieu de deux points");
    }
}

// A prompt longer than the record holds is cut to 80 characters, without
// the blanks and tabs the cut leaves at its end: the figure's text then
// reads back into the same text.
TEST_F(PrototypesVX, InviteLongueCoupee) {
    const std::string x70(70, 'x');
    const struct {
        std::string invite, gardee;
    } cas[] = {
        {x70 + "123456789 et la suite", x70 + "123456789"},        // a blank 80th
        {x70 + "12345678\t et la suite", x70 + "12345678"},        // a tab 79th, a blank 80th
        {x70 + "1234567890 et la suite", x70 + "1234567890"},      // cut before a blank
        {x70 + "12345 7   ", x70 + "12345 7"},                     // short, its end blanks dropped
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.gardee);
        std::string bloc = blocMilieu;
        bloc.replace(bloc.find("Antécédent 1 (point):"), std::string("Antécédent 1 (point):").size(), c.invite);
        TfigureVolfig* lue = nouvelle();
        ASSERT_EQ(volfig::executeTexteFigure(*lue, "Figure Volfig\r\n" + bloc + pointsPQ, 2), 0);
        ASSERT_NE(volfig::prototypeDeNumero(*lue, 1), nullptr);
        EXPECT_EQ(volfig::prototypeDeNumero(*lue, 1)->lignesInterface[0].vue(), c.gardee);
        const std::string t1 = ecris(*lue);
        EXPECT_NE(t1.find("\r\n" + c.gardee + "\r\n"), std::string::npos) << t1;
        TfigureVolfig* relue = nouvelle();
        ASSERT_EQ(volfig::executeTexteFigure(*relue, t1, 2), 0) << t1;
        EXPECT_EQ(ecris(*relue), t1);
    }
}

// A block writes back the value lines it was given, and no value line for
// a free object that had none.
TEST_F(PrototypesVX, ValeursDesObjetsLibresDuBloc) {
    const std::string bloc =
        "Début de [libres]\r\n"
        "A point donné\r\n"
        "Q point libre dans l'espace\r\n"
        "P point libre dans l'espace\r\n"
        "   Objet libre P, paramètres: 1, 2, 3\r\n"
        "M milieu du segment [AP]\r\n"
        "Description de l'interface\r\n"
        "M milieu de A et du point fixe\r\n"
        "Antécédent 1 (point):\r\n"
        "Résultat (point):\r\n"
        "Fin de [libres]\r\n";
    ASSERT_EQ(volfig::executeTexteFigure(*f, "Figure Volfig\r\n" + bloc, 2), 0);
    const std::string t = ecris(*f);
    EXPECT_NE(t.find("   Objet libre P, paramètres: 1, 2, 3\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("Objet libre Q"), std::string::npos) << t;
}

TEST_F(PrototypesVX, AnnulerUnAppel) {
    volfig::videAnnulation();
    ASSERT_EQ(volfig::executeTexteFigure(*f, "Figure Volfig\r\n" + blocMilieu + pointsPQ, 1), 0);
    const int avant = f->nombreObjets;
    ASSERT_TRUE(volfig::memoriseEtatFigure(*f, *f));
    ASSERT_EQ(ligne(*f, "N milieu de PQ"), 0);
    EXPECT_EQ(f->nombreObjets, avant + 1);
    ASSERT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(f->nombreObjets, avant);
    EXPECT_EQ(objet(*f, "N"), 0);
    // The prototype is read again with the figure and can still be called.
    ASSERT_NE(volfig::prototypeDeNumero(*f, 1), nullptr);
    EXPECT_EQ(ligne(*f, "N milieu de PQ"), 0);
    volfig::oublieEtatsFigure(*f);
}

TEST_F(PrototypesVX, PrototypeDuDialogue) {
    ASSERT_EQ(volfig::executeTexteFigure(*f,
                                         "Figure Volfig\r\n" + pointsPQ +
                                             "R point libre dans l'espace\r\n"
                                             "M milieu du segment [PQ]\r\n",
                                         1),
              0);
    f->dialogue = std::make_unique<volfig::TdialogueCommande>();
    volfig::TdialogueCommande& dialogue = *f->dialogue;
    const auto essaie = [&](const char* titre, const char* donnes, const char* resultat, const char* modele) {
        dialogue.champsDialogue[1].texteChamp = titre;
        dialogue.champsDialogue[2].texteChamp = donnes;
        dialogue.champsDialogue[3].texteChamp = resultat;
        dialogue.champsDialogue[4].texteChamp = modele;
        return volfig::definitPrototypeDialogue(*f);
    };
    EXPECT_FALSE(essaie("  ", "P, Q", "M", "M milieu de PQ"));
    EXPECT_EQ(dialogue.champEnEssai, 1);
    EXPECT_FALSE(essaie("a[b", "P, Q", "M", "M milieu de PQ"));
    EXPECT_EQ(dialogue.champEnEssai, 1);
    EXPECT_FALSE(essaie("mil", "P, Q, R", "M", "M milieu de PQR"));  // R is not used: 711
    EXPECT_EQ(dialogue.champEnEssai, 3);
    EXPECT_FALSE(essaie("mil", "P, Q", "P", "P milieu de PQ"));  // 712
    EXPECT_EQ(dialogue.champEnEssai, 3);
    EXPECT_FALSE(essaie("mil", "P, Q", "M", "milieu de PQ"));  // 706 from the reading
    EXPECT_EQ(f->tablePrototypes, nullptr);

    ASSERT_TRUE(essaie(" mil ", "P, Q", "M", "M milieu de PQ"));
    // The dialog closed, kept alive for the full-table case below.
    auto dialogueFerme = std::move(f->dialogue);
    const TprototypeFigure* p = volfig::prototypeDeNumero(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->titre.vue(), "mil");
    EXPECT_EQ(p->nombreDonnes, 2);
    // Default prompts: "Antécédent 1 (point):", "Résultat (point):" and the
    // help "Aide particulière non écrite." (the plane library's phrases).
    const auto texte = [](volfig::TnumeroPhrase n) {
        Chaine255 t;
        volfig::phraseDeNumero(n, t);
        return t.texte();
    };
    const std::string point = texte(volfig::phraseDeTypeObjet(commun::TgenreObjet::point));
    const auto sansBlancs = [](std::string t) { return t.substr(t.find_first_not_of(' ')); };
    EXPECT_EQ(p->lignesInterface[0].vue(), sansBlancs(texte(9932) + " 1 (" + point + "):"));
    EXPECT_EQ(p->lignesInterface[2].vue(), sansBlancs(texte(9934) + " (" + point + "):"));
    EXPECT_EQ(p->aide != nullptr, !texte(9933).empty());
    // The new sentence creates an object made by the prototype.
    ASSERT_EQ(ligne(*f, "N milieu de RP"), 0);
    EXPECT_EQ(f->objets[objet(*f, "N")].prototype, 1);
    EXPECT_EQ(phrase(*f, "N"), "N milieu de RP");

    // A full table is the error (519, one box) before any field is checked:
    // the empty title is not reached.
    for (int n = 2; n <= volfig::nombreMaxPrototypes; ++n)
        f->tablePrototypes->places[static_cast<std::size_t>(n)] = std::make_unique<TprototypeFigure>();
    f->dialogue = std::move(dialogueFerme);
    dialogue.champEnEssai = 0;
    tests::InterfaceEnregistreuse ui;
    const ValeurProvisoire montre(commun::messagesSupprimes, false);
    EXPECT_FALSE(essaie("  ", "P, Q", "M", "M milieu de PQ"));
    dialogueFerme = std::move(f->dialogue);
    EXPECT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(dialogue.champEnEssai, 0);
}

// A block that styles its result: the objects the prototype makes take that
// style, and their own style line leaves out what they took from it.
TEST_F(PrototypesVX, StyleDuResultat) {
    std::string bloc = blocMilieu;
    bloc.insert(bloc.find("Description"), "Dessin de M: rouge, marque épaisse\r\n");
    const std::string texte = "Figure Volfig\r\n" + bloc + pointsPQ + "N milieu de PQ\r\nK milieu de QP\r\n" +
                              "Dessin de K: vert\r\nFin de la figure\r\n";
    ASSERT_EQ(volfig::executeTexteFigure(*f, texte, 2), 0);
    const volfig::TprototypeFigure* p = volfig::prototypeDeNumero(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->styleResultatDonne, 1);
    EXPECT_EQ(p->couleurResultatPilotee, 0);
    const volfig::TstyleObjet& n = f->objets[objet(*f, "N")].style;
    EXPECT_EQ(n.rouge, 255);
    EXPECT_EQ(n.vert, 0);
    EXPECT_EQ(n.motStyle, p->figureInterne->objets[p->figureInterne->nombreObjets].style.motStyle);
    const std::string t1 = ecris(*f);
    EXPECT_NE(t1.find("Dessin de M: rouge"), std::string::npos) << t1;
    // N keeps the result's colour, written nowhere; its mark is written as
    // the sentence reads it, the style being reset first.
    EXPECT_NE(t1.find("Dessin de N: marque épaisse\r\n"), std::string::npos) << t1;
    EXPECT_NE(t1.find("Dessin de K: vert"), std::string::npos) << t1;
    TfigureVolfig* relue = nouvelle();
    ASSERT_EQ(volfig::executeTexteFigure(*relue, t1, 2), 0);
    EXPECT_EQ(ecris(*relue), t1);
    EXPECT_EQ(relue->objets[objet(*relue, "N")].style.rouge, 255);
}

// The command dialog of a prototype creates the object it produces from the
// given objects' names and the result's name.
TEST_F(PrototypesVX, CreationParLeDialogueDUnPrototype) {
    ASSERT_EQ(volfig::executeTexteFigure(*f, "Figure Volfig\r\n" + blocMilieu + pointsPQ, 1), 0);
    f->dialogue = std::make_unique<volfig::TdialogueCommande>();
    volfig::TdialogueCommande& dialogue = *f->dialogue;
    dialogue.selonPrototype = 1;
    dialogue.numeroPrototype = 1;
    EXPECT_TRUE(volfig::executeDemandeDialogue(*f, "P;Q;N"));
    dialogue.numeroPrototype = 2;  // no such prototype
    EXPECT_FALSE(volfig::executeDemandeDialogue(*f, "P;Q;K"));
    f->dialogue.reset();
    const std::uint8_t n = objet(*f, "N");
    ASSERT_NE(n, 0);
    EXPECT_EQ(f->objets[n].prototype, 1);
    EXPECT_EQ(phrase(*f, "N"), "N milieu de PQ");
    EXPECT_EQ(objet(*f, "K"), 0);
}

}  // namespace
