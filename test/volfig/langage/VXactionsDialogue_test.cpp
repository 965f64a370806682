// The command dialog of a space figure applied as its window applies it: the
// dialog's fields filled, the figure's current command set, then the action
// run. Checked: the figure's fields, the field at fault and the caret, the
// boxes shown, the window requests left, the temporary copies and the undo
// snapshots; a refused action leaves the figure as it was. Then the
// renaming and assignment sentences as a figure text runs them.
#include "volfig/langage/VXactionsDialogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commun/AppelsBibliotheque.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/LangueEssai.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXexecutionLigne.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXcopiesFigure.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using commun::TnumeroPhrase;
using volfig::TactionFenetreVolfig;
using volfig::TfigureVolfig;
using A = TactionFenetreVolfig;

// Every test starts from the same figure f, built from sentences. ouvre fills a dialog by hand,
// applique runs it, and the test then reads f, the dialog's caret, the boxes caught by ui and the
// undo count. applique empties the boxes before each run but not the window requests, so a test
// that compares the whole request list must know what earlier calls left there.
class ActionsDialogue : public tests::LangueFrancaiseVX {
protected:
    void SetUp() override {
        // The base class goes first: it installs the shared record and starts the French unit,
        // which the French sentences read below depend on.
        LangueFrancaiseVX::SetUp();
        // The undo store lives outside the figure, so snapshots of an earlier test are dropped
        // here; PrototypeDuDialogue counts from 0.
        volfig::videAnnulation();
        f = std::make_unique<TfigureVolfig>();
        volfig::initialiseFigureVide(*f);
        // A, B, C, D a tetrahedron T at the corners of the base frame, F on
        // (AB), I the midpoint of [AB], P the plane ABC, R the frame of
        // origin A and axes 2i, j, k, m a free real, Af a display, (AB) and
        // [AB] a line and a segment named by their points.
        for (const char* ligne : {
                 "A point libre dans l'espace", "B point libre dans l'espace", "C point libre dans l'espace",
                 "D point libre dans l'espace", "F point libre dans l'espace", "Objet libre A, paramètres: 0, 0, 0",
                 "Objet libre B, paramètres: 1, 0, 0", "Objet libre C, paramètres: 0, 1, 0",
                 "Objet libre D, paramètres: 0, 0, 1", "Objet libre F, paramètres: 2, 0, 0",
                 "T polyèdre convexe de sommets ABCD", "I milieu du segment [AB]", "P plan (ABC)",
                 "R repère (A,2*vec(i),vec(j),vec(k))", "m réel libre", "Objet libre m, paramètre: 1",
                 "Af affichage des coordonnées du point A (repère Rxyz) (2 décimales)", "Droite AB", "Segment AB"})
            ASSERT_EQ(volfig::executePhraseFigure(*f, commun::Chaine255(ligne), 1), 0) << ligne;
        // Building the figure may queue requests and mark it modified. Both are cleared so that a
        // test sees only what its own action leaves.
        f->fenetre.etat.demandesFenetre.clear();
        f->modifiee = 0;
        // The base class silenced the message boxes, which suited the building; from here on the
        // tests check the boxes, so they are let through again.
        commun::messagesSupprimes = false;
    }
    // The figure's dialog, undo states and tables go while the shared record is still installed;
    // the base class takes that record away last. f must hold a figure here, so a test that gives
    // it away has to bring it back.
    void TearDown() override {
        EXPECT_EQ(volfig::nombreCopiesFigure(), 0) << "every action drops or restores its copy";
        f->dialogue.reset();
        volfig::oublieEtatsFigure(*f);
        volfig::libereTablesFigure(*f);
        LangueFrancaiseVX::TearDown();
    }

    // The dialog of `commande` with its first combo and its fields, all
    // answered.
    volfig::TdialogueCommande& ouvre(std::uint16_t commande, char marque, std::string_view premier,
                                     const std::vector<std::string>& champs) {
        // A new dialog at each call, so no caret or used mark of an earlier action carries over.
        // The previous dialog is destroyed, and a reference that ouvre returned before is then
        // dangling.
        f->dialogue = std::make_unique<volfig::TdialogueCommande>();
        volfig::TdialogueCommande& dialogue_ = *f->dialogue;
        dialogue_.genreListe = marque;
        // Slot 0 is the leading combo; the typed fields start at slot 1, so champs[0] lands in
        // champsDialogue[1].
        dialogue_.champsDialogue[0].texteChamp = premier;
        for (std::size_t i = 0; i < champs.size(); ++i) {
            dialogue_.champsDialogue[i + 1].texteChamp = champs[i];
            // Only slots marked as used go into the definition text; TexteDeDefinition unmarks one
            // to show that it is skipped.
            dialogue_.champsUtilises[i + 1] = 1;
        }
        // The count leaves out the leading combo; a trailing combo sits at slot nombreChamps + 1.
        dialogue_.nombreChamps = static_cast<std::uint8_t>(champs.size());
        // appliqueDialogue receives the figure alone and finds the command to run here.
        f->commandeCourante = commande;
        return dialogue_;
    }
    // Runs one command as the dialog's window would and gives true when it is accepted. The
    // default mark '-' means that no leading combo adds an argument.
    bool applique(std::uint16_t commande, const std::vector<std::string>& champs, char marque = '-',
                  std::string_view premier = "") {
        ouvre(commande, marque, premier, champs);
        // Emptied before the run, so that exactly one box in the list means this action showed one
        // box.
        ui.boites.clear();
        return volfig::appliqueDialogue(*f);
    }

    // The index of the object written this way, 0 when the figure has none; tests use the 0 to
    // show that a name is gone.
    std::uint8_t n(std::string_view nom) const { return volfig::chercheObjetParNomEcrit(*f, nom); }
    // Values are counted from 1: for a point, k = 1, 2, 3 are its coordinates.
    double v(std::string_view nom, int k) const { return volfig::valeur(*f, n(nom), k); }
    // The kinds of the requests in the order they were queued, so comparing the whole list also
    // checks the order.
    std::vector<A> actions() const {
        std::vector<A> a;
        for (const auto& d : f->fenetre.etat.demandesFenetre) a.push_back(d.action);
        return a;
    }
    // Finds a request wherever it stands in the queue, even one left by an earlier call that the
    // test did not clear.
    bool demande(A a) const {
        const std::vector<A> toutes = actions();
        return std::find(toutes.begin(), toutes.end(), a) != toutes.end();
    }
    // The text of the error phrase shown, as the reporter fills it.
    static std::string texteDe(TnumeroPhrase p) { return volfig::texteErreur(p).texte(); }
    // The written text serves as a witness: taken before and after a refused action, it must be
    // the same.
    std::string texteFigure() const {
        std::string t;
        volfig::ecritTexteFigure(*f, t);
        return t;
    }

    // Held by pointer because one test hands the figure to the table of figures and takes it back.
    std::unique_ptr<TfigureVolfig> f;
    // The dialog the figure holds open.
    const volfig::TdialogueCommande& dialogue_() const { return *f->dialogue; }
    // Records the title and text of each box shown; its pendantBoite hook runs while a box is up,
    // which lets a test act as the host at that moment.
    tests::InterfaceEnregistreuse ui;
};

// ----------------------------------------------------- the definition text

TEST_F(ActionsDialogue, TexteDeDefinition) {
    struct Cas {
        char marque;
        const char* premier;
        std::vector<std::string> champs;
        std::vector<int> nonUtilises;
        const char* liste;  // trailing combo; null: none
        std::string attendu;
    };
    // The mark chooses the leading argument. With an empty combo '.' gives Rxyz, '/' gives Uxyz,
    // '1' gives 1, and '-' gives none. A filled combo replaces the default, and blanks around it
    // or around a field are trimmed: " R " with "A" makes "R;A".
    const std::vector<Cas> cas = {
        {'-', "", {" A ", "B"}, {}, nullptr, "A;B"},
        {'.', "", {"A", "1"}, {}, nullptr, "Rxyz;A;1"},
        {'/', "", {"2"}, {}, nullptr, "Uxyz;2"},
        {'1', "", {"x"}, {}, nullptr, "1;x"},
        {'.', " R ", {"A"}, {}, nullptr, "R;A"},
        {'-', "", {"A", "B", "C"}, {2}, nullptr, "A;C"},
        {'-', "", {"A"}, {}, "u", "A;u"},
        // A ";" typed in a field stays inside its argument.
        {'-', "", {"a;b", "c"}, {}, nullptr, "a\xFF" "b;c"},
        {'-', "", {}, {}, nullptr, ""},
    };
    for (const Cas& c : cas) {
        volfig::TdialogueCommande& d = ouvre(1, c.marque, c.premier, c.champs);
        // The numbers are slots, counted from 1: unmarking 2 among A, B, C drops B and leaves
        // "A;C".
        for (int i : c.nonUtilises) d.champsUtilises[static_cast<std::size_t>(i)] = 0;
        if (c.liste != nullptr) {
            d.listeFinale = 1;
            // The slot just after the typed fields: with the one field "A" in slot 1, the combo
            // "u" goes to slot 2 and the text is "A;u".
            d.champsDialogue[d.nombreChamps + 1u].texteChamp = c.liste;
        }
        // A fault left over on purpose, to show that building the text resets it.
        d.ligneEnFaute = 3;
        EXPECT_EQ(volfig::texteDefinitionDialogue(d), c.attendu) << c.marque << " " << c.premier;
        EXPECT_EQ(d.ligneEnFaute, 0);
        EXPECT_EQ(d.ligneArgumentCourante, c.marque == '-' ? 1 : 0);
    }
    // With a yes/no first field, the trailing combo is a yes/no too.
    volfig::TdialogueCommande& d = ouvre(1, '1', "", {"x"});
    d.listeFinale = d.listeFinaleVisible = 1;
    commun::Chaine255 unite;
    // The phrase may have no text in the catalogue in use. The expected result follows that: with
    // a text the combo reads as yes and gives 1, without one it gives 0.
    volfig::phraseDeNumero(4370, unite);
    d.champsDialogue[2].texteChamp = unite.vue();
    EXPECT_EQ(volfig::texteDefinitionDialogue(d), unite.empty() ? "1;x;0" : "1;x;1");
    d.champsDialogue[2].texteChamp = "autre";
    EXPECT_EQ(volfig::texteDefinitionDialogue(d), "1;x;0");
}

// ----------------------------------------------------------- the settings

TEST_F(ActionsDialogue, PeriodeDuTemps) {
    struct Cas {
        const char* valeur;
        bool accepte;
    };
    // The bounds 50 and 60000 are both accepted and their neighbours 49 and 60001 refused. 100.5
    // fails for not being whole, and 1/0 has no value.
    for (const Cas& c : {Cas{"49", false}, Cas{"60001", false}, Cas{"100.5", false}, Cas{"1/0", false},
                         Cas{"50", true}, Cas{"60000", true}}) {
        // Put back before each case, so that a refusal is seen to keep 100 and an accepted value
        // is a real change.
        f->periodeTemps = 100;
        // Counted again for each case, because an accepted one adds a snapshot.
        const int etats = volfig::nombreEtatsFigure(*f);
        EXPECT_EQ(applique(volfig::commandePeriodeTemps, {c.valeur}), c.accepte) << c.valeur;
        if (c.accepte) {
            EXPECT_EQ(f->periodeTemps, std::stoi(c.valeur));
            EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats + 1) << "an undo snapshot of the state before";
        } else {
            EXPECT_EQ(f->periodeTemps, 100) << c.valeur;
            ASSERT_EQ(ui.boites.size(), 1u) << c.valeur;
            EXPECT_EQ(ui.boites[0].texte, texteDe(608)) << c.valeur;
            // texteDe fills the phrase with the message arguments as they stand after the action,
            // so the text comparison above would agree with a wrong quotation too. This check pins
            // what was quoted.
            EXPECT_EQ(volfig::argumentMessage1.vue(), c.valeur);
            EXPECT_EQ(dialogue_().ligneCurseur, 1);
            EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats);
        }
    }
    // A running clock takes the new period at once.
    f->tempsActif = 1;
    // The accepted periods above may have left requests; the exact comparison below needs an empty
    // queue.
    f->fenetre.etat.demandesFenetre.clear();
    ASSERT_TRUE(applique(volfig::commandePeriodeTemps, {"200"}));
    EXPECT_EQ(actions(), std::vector<A>{A::demarreTemps});
}

TEST_F(ActionsDialogue, ProjectionOblique) {
    struct Cas {
        std::vector<std::string> champs;
        TnumeroPhrase erreur;
        int champ;
    };
    // Two zeros are refused as a pair, with a message of their own. Otherwise each parameter is
    // checked alone: 2.5 and -2.5 are out of range, while -2 is accepted further down.
    for (const Cas& c : {Cas{{"0", "0"}, 676, 1}, Cas{{"2.5", "0"}, 608, 1}, Cas{{"0.5", "-2.5"}, 608, 2},
                         Cas{{"0.5", "Zz"}, 608, 2}}) {
        EXPECT_FALSE(applique(volfig::commandeProjectionOblique, c.champs));
        ASSERT_EQ(ui.boites.size(), 1u);
        EXPECT_EQ(ui.boites[0].texte, texteDe(c.erreur)) << c.champs[0] << " " << c.champs[1];
        EXPECT_EQ(dialogue_().ligneCurseur, c.champ) << c.champs[0] << " " << c.champs[1];
        // Both parameters keep their starting values even when only the second is at fault: the
        // valid 0.5 of the first field must not have been stored.
        EXPECT_EQ(f->parametresObliques, (std::array<double, 2>{-0.3, -0.3}));
    }
    ASSERT_TRUE(applique(volfig::commandeProjectionOblique, {"0.5", "-2"}));
    EXPECT_EQ(f->parametresObliques, (std::array<double, 2>{0.5, -2}));
    EXPECT_TRUE(demande(A::redessineFigure));
}

// The picture settings take no copy and leave no undo snapshot: a figure
// importing shared variables is not withdrawn from the shared record.
TEST_F(ActionsDialogue, ReglagesImageSansCopieNiEtat) {
    // An empty list is enough: the figure counts as importing shared variables as soon as it holds
    // one.
    f->variablesPartagees = std::make_unique<commun::TlisteVariablesPartagees>();
    const int etats = volfig::nombreEtatsFigure(*f);
    ASSERT_TRUE(applique(volfig::commandeReglagesImage, {"25"}, '3', "autre"));
    EXPECT_EQ(f->tailleReferenceMm, 25);
    EXPECT_EQ(f->typeCopie, 1);
    EXPECT_EQ(f->modifiee, 1);
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats);
    EXPECT_TRUE(f->fenetre.etat.demandesFenetre.empty());
    f->modifiee = 0;
    EXPECT_FALSE(applique(volfig::commandeReglagesImage, {"901"}, '3', "autre"));
    EXPECT_EQ(f->tailleReferenceMm, 25);
    EXPECT_EQ(dialogue_().ligneCurseur, 1);
    EXPECT_EQ(f->modifiee, 0);
    // A command under a copy: withdrawn before, registered again after.
    ASSERT_TRUE(applique(volfig::commandePeriodeTemps, {"300"}));
    // The exact list also shows that the refused picture setting before it queued nothing.
    EXPECT_EQ(actions(), (std::vector<A>{A::desinscritVariables, A::inscritVariables}));
    f->variablesPartagees.reset();
}

TEST_F(ActionsDialogue, TailleImpression) {
    // partage_ is the shared record the base class installed, so setting the printable area here
    // is what the check reads.
    partage_.largeurImprimable = 100;
    partage_.hauteurImprimable = 100;
    // With 1 the reference size is the width of the whole picture in millimetres; with 0 it is the
    // millimetres given to one unit. Here 150 mm exceeds the 100 printable.
    f->referenceLargeurImage = 1;
    f->tailleReferenceMm = 150;
    EXPECT_FALSE(volfig::verifieTailleImpression(*f));
    ASSERT_EQ(ui.boites.size(), 1u);
    // Set after the check, only to build the expected text: the box must have quoted the printable
    // width.
    volfig::argumentMessage1 = "100";
    EXPECT_EQ(ui.boites[0].texte, texteDe(633));
    commun::Chaine255 titre;
    volfig::phraseDeNumero(632, titre);
    EXPECT_EQ(ui.boites[0].titre, titre.vue());

    // 90 mm wide: the window's height ratio gives 48 mm.
    f->tailleReferenceMm = 90;
    // The width of 90 mm now fits, so the refusal can come only from the height, 48 mm against 40.
    partage_.hauteurImprimable = 40;
    ui.boites.clear();
    EXPECT_FALSE(volfig::verifieTailleImpression(*f));
    ASSERT_EQ(ui.boites.size(), 1u);
    volfig::argumentMessage1 = "40";
    EXPECT_EQ(ui.boites[0].texte, texteDe(634));

    partage_.hauteurImprimable = 100;
    EXPECT_TRUE(volfig::verifieTailleImpression(*f));
    EXPECT_EQ(partage_.largeurCopieMm, 90);
    EXPECT_EQ(partage_.largeurCopie, f->fenetre.largeurFenetre);
    EXPECT_EQ(partage_.hauteurCopie, f->fenetre.hauteurFenetre);
    // Pixels divided by inches, at 25.4 mm an inch. A window 491 pixels wide, the 49.1 units of 10
    // pixels used below, printed on 90 mm or 3.543 inches gives 138.6, rounded to 139.
    EXPECT_EQ(partage_.pointsParPouce, std::lround(f->fenetre.largeurFenetre / (90 / 25.4)));

    // Measured by the unit of a figure without a view: no width, nothing fits.
    f->referenceLargeurImage = 0;
    // Without pixels per unit the width in units would be a division by zero; the check has to
    // refuse before it writes to the shared record.
    f->pixelsParUnite = 0;
    ui.boites.clear();
    EXPECT_FALSE(volfig::verifieTailleImpression(*f));
    EXPECT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(partage_.largeurCopieMm, 90) << "no width that is no number in the shared record";
    // Back to the width of the picture, so that the refused scale below has an old setting, 90 mm
    // and 1, to return to.
    f->referenceLargeurImage = 1;

    // Measured by the unit: 10 pixels a unit make a picture of 49.1 units.
    f->pixelsParUnite = 10;
    ui.boites.clear();
    // 3 mm a unit would make 49.1 * 3 = 147.3 mm, more than the 100 printable. The 2 mm tried next
    // make 98.2 mm, which fits.
    EXPECT_FALSE(applique(volfig::commandeEchelleImpression, {"3"}, '4', "unité"));
    EXPECT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(f->tailleReferenceMm, 90) << "the old scale comes back";
    EXPECT_EQ(f->referenceLargeurImage, 1);
    EXPECT_EQ(dialogue_().ligneCurseur, 1);
    // Taken after the refusal; the last check shows that even an accepted print scale adds no undo
    // snapshot.
    const int etats = volfig::nombreEtatsFigure(*f);
    ASSERT_TRUE(applique(volfig::commandeEchelleImpression, {"2"}, '4', "unité"));
    EXPECT_EQ(f->tailleReferenceMm, 2);
    EXPECT_EQ(f->referenceLargeurImage, 0);
    EXPECT_NEAR(partage_.largeurCopieMm, 98.2, 1e-9);
    EXPECT_EQ(actions(), std::vector<A>{A::remplitImageImpression});
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats);
}

// --------------------------------------------------- creation and renaming

TEST_F(ActionsDialogue, CreationRefuseeLaisseLaFigure) {
    const std::string texte = texteFigure();
    // A copy of the whole record, because the written text does not show the counters of used
    // values, parents and codes.
    const TfigureVolfig avant = *f;
    const int etats = volfig::nombreEtatsFigure(*f);
    // Construction 26: the image of a point by the symmetry of a centre.
    EXPECT_FALSE(applique(26, {"A", "Zz", "J"}));
    EXPECT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(texteFigure(), texte);
    EXPECT_EQ(f->nombreObjets, avant.nombreObjets);
    // An object begun and then dropped must give back the room it took, so the counters are
    // compared as well as the objects.
    EXPECT_EQ(f->valeursUtilisees, avant.valeursUtilisees);
    EXPECT_EQ(f->parentsUtilises, avant.parentsUtilises);
    EXPECT_EQ(f->codesUtilises, avant.codesUtilises);
    EXPECT_EQ(f->texteNoms, avant.texteNoms);
    EXPECT_TRUE(std::equal(f->valeurs.begin(), f->valeurs.end(), avant.valeurs.begin()));
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats);

    ASSERT_TRUE(applique(26, {"A", "B", "J"}));
    // The first field is the centre and the second the point: with A at 0 and B at 1, J is at 2*0
    // - 1 = -1. The refused call above therefore named an unknown point, not an unknown centre.
    EXPECT_DOUBLE_EQ(v("J", 1), -1);
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats + 1);
    // The snapshot is the state before: undoing removes J.
    EXPECT_TRUE(volfig::annuleDerniereAction(*f));
    EXPECT_EQ(n("J"), 0);
}

TEST_F(ActionsDialogue, Renommer) {
    // Gives A a second word in its name, to check later that renaming the point keeps it.
    ASSERT_EQ(volfig::executePhraseFigure(*f, commun::Chaine255("A la place de A, afficher: sommet"), 1), 0);
    const std::string noms = f->texteNoms;
    // Two names to replace and one new name: the counts differ, and the caret goes to the second
    // field, that of the new names.
    EXPECT_FALSE(applique(volfig::commandeRenommer, {"A B", "X"}));
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, texteDe(586));
    EXPECT_EQ(dialogue_().ligneCurseur, 2);
    EXPECT_EQ(f->texteNoms, noms);
    EXPECT_EQ(volfig::nomObjet(*f, n("A")).vue(), "A");

    // A name already taken: the whole renaming is refused.
    EXPECT_FALSE(applique(volfig::commandeRenommer, {"A", "B"}));
    EXPECT_EQ(f->texteNoms, noms);
    EXPECT_EQ(volfig::nomObjet(*f, n("B")).vue(), "B");
    EXPECT_FALSE(applique(volfig::commandeRenommer, {"[AB] A", "s K"})) << "a segment named by its points";

    // A names text with no room for the longer name: refused as a whole.
    const std::size_t longueur = f->texteNoms.size();
    // Padded with blanks up to its capacity, so the two extra letters of Bb and Cc have nowhere to
    // go.
    f->texteNoms.resize(volfig::capaciteNoms, ' ');
    ui.boites.clear();
    EXPECT_EQ(volfig::renommeObjetsSecurise(*f, 1, "B C;Bb Cc"), 519);
    EXPECT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(volfig::nomObjet(*f, n("B")).vue(), "B");
    EXPECT_EQ(f->texteNoms.size(), static_cast<std::size_t>(volfig::capaciteNoms));
    // Cutting the padding off is enough to get the old names text back, because the refusal left
    // its beginning untouched.
    f->texteNoms.resize(longueur);

    // The indices are taken before the renaming, as they stay with their objects while the names
    // they were found by disappear.
    const std::uint8_t a = n("A"), droite = n("(AB)"), segment = n("[AB]");
    std::vector<std::string> avant;
    // Object k is kept at place k - 1, since objects are counted from 1.
    for (int k = 1; k <= f->nombreObjets; ++k) avant.push_back(volfig::nomObjet(*f, static_cast<std::uint8_t>(k)).texte());
    // Names are paired in order, A with K and (AB) with d; the run of blanks between the new names
    // counts as one separator.
    ASSERT_TRUE(applique(volfig::commandeRenommer, {"A (AB)", "K    d"}));
    EXPECT_EQ(volfig::nomObjet(*f, a).vue(), "K");
    EXPECT_EQ(volfig::secondMotNomObjet(*f, a).vue(), "sommet") << "a point keeps its label";
    EXPECT_EQ(volfig::nomObjet(*f, droite).vue(), "d");
    EXPECT_EQ(f->objets[droite].construction, 125) << "the line has a name of its own";
    // The slices after the old ones moved down: every other name reads as before.
    for (int k = 1; k <= f->nombreObjets; ++k)
        if (k != a && k != droite && k != segment)
            EXPECT_EQ(volfig::nomObjet(*f, static_cast<std::uint8_t>(k)).vue(), avant[static_cast<std::size_t>(k - 1)]);
    // Nobody renamed the segment: its name is made from those of its end points, so it follows A
    // to K. That is why the loop above leaves it out.
    EXPECT_EQ(volfig::nomObjet(*f, segment).vue(), "KB") << "named by its points";
    EXPECT_EQ(f->modifiee, 1);
    EXPECT_TRUE(demande(A::publieVariables));
    EXPECT_TRUE(demande(A::redessineFigure));
    // The written figure reads back the same.
    const std::string texte = texteFigure();
    // A second figure outside the fixture, which therefore has to free its own tables at the end
    // of the test.
    TfigureVolfig g;
    volfig::initialiseFigureVide(g);
    EXPECT_EQ(volfig::executeTexteFigure(g, texte, 1), 0);
    EXPECT_EQ(volfig::nomObjet(g, volfig::chercheObjetParNomEcrit(g, "K")).vue(), "K");
    volfig::libereTablesFigure(g);
}

TEST_F(ActionsDialogue, RenommageDontLaBoiteLaisseLHoteRemplacerLaFigure) {
    // From the box of a renaming refused (two names for one object), the host
    // destroys the figure and creates one of its own in the slot, as the
    // exports do it: the record the renaming holds stays until the call
    // returns, its rollback lands there, and the host's figure keeps what it
    // was given. Under the sanitizers a record freed at once stops the test.
    constexpr int numero = 9;
    // The table owns the figure from here and f is empty; tenue stays a plain reference to the
    // record.
    TfigureVolfig& tenue = *volfig::placeFigure(numero, std::move(f));
    const std::string nomsTenue = tenue.texteNoms;
    auto hote = std::make_unique<TfigureVolfig>();
    volfig::initialiseFigureVide(*hote);
    // Noted before the host's figure is handed over, for comparison once the renaming has
    // returned.
    const std::string nomsHote = hote->texteNoms;
    const int objetsHote = hote->nombreObjets;
    TfigureVolfig* placee = nullptr;
    ui.pendantBoite = [&](const tests::BoiteMontree&) {
        // hote is moved out at the first box; a second box would otherwise replace the new figure
        // with nothing.
        if (placee != nullptr) return;
        // Empties the slot but leaves the record alive until the library calls in progress are
        // over, because the renaming below still writes to it.
        commun::libereApresAppels(std::move(volfig::tableDesFigures[numero]));
        placee = volfig::placeFigure(numero, std::move(hote));
    };
    {
        // Marks a library call in progress for the length of this block. tenue can be read only
        // inside it: once the block ends, the replaced record may be freed.
        const commun::AppelBibliotheque appel;
        // The semicolon separates the old names from the new: two against one, which opens the box
        // and so runs the hook.
        EXPECT_EQ(volfig::renommeObjetsSecurise(tenue, 1, "A B;C"), volfig::erreurNombresDifferents);
        EXPECT_EQ(tenue.texteNoms, nomsTenue) << "rolled back into the record it held";
    }
    ASSERT_NE(placee, nullptr) << "the box showed";
    EXPECT_EQ(volfig::figureDeNumero(numero), placee);
    EXPECT_EQ(placee->texteNoms, nomsHote);
    EXPECT_EQ(placee->nombreObjets, objetsHote);

    // The hook refers to local variables of this test, while ui outlives them.
    ui.pendantBoite = nullptr;
    f = std::move(volfig::tableDesFigures[numero]);  // the fixture's end frees it
}

TEST_F(ActionsDialogue, ObjetAModifier) {
    struct Cas {
        const char* nom;
        TnumeroPhrase erreur;
    };
    // Bits set directly to reach two refusals: bit 2 on C gives 584, bits 1 and 7 together on D
    // give 645.
    volfig::fixeBitsEtat(f->objets[n("C")], 1u << 2, true);
    volfig::fixeBitsEtat(f->objets[n("D")], (1u << 1) | (1u << 7), true);
    for (const Cas& c : {Cas{"Zz", 521}, Cas{"Rxyz", 590}, Cas{"C", 584}, Cas{"D", 645}}) {
        EXPECT_FALSE(applique(volfig::commandeModifierObjet, {c.nom}));
        ASSERT_EQ(ui.boites.size(), 1u) << c.nom;
        EXPECT_EQ(ui.boites[0].texte, texteDe(c.erreur)) << c.nom;
    }
    const int etats = volfig::nombreEtatsFigure(*f);
    ASSERT_TRUE(applique(volfig::commandeModifierObjet, {"I"}));
    // A single request in the queue also shows that the four refusals left none.
    ASSERT_EQ(f->fenetre.etat.demandesFenetre.size(), 1u);
    EXPECT_EQ(f->fenetre.etat.demandesFenetre[0].action, A::objetAModifier);
    EXPECT_EQ(f->fenetre.etat.demandesFenetre[0].objets, std::vector<std::uint8_t>{n("I")});
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats) << "nothing changed, nothing to undo";
}

TEST_F(ActionsDialogue, PrototypeDuDialogue) {
    // An empty title (523): the figure is given back with no table and no
    // undo point.
    const std::string avant = texteFigure();
    // The fields are, in order, the title, the given objects, the results and the sentences that
    // build them; only the blank title is wrong here.
    EXPECT_FALSE(applique(volfig::commandePrototype, {" ", "A, B", "I", "I milieu de AB"}));
    EXPECT_EQ(f->tablePrototypes, nullptr);
    EXPECT_EQ(texteFigure(), avant);
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), 0);

    ASSERT_TRUE(applique(volfig::commandePrototype, {"mil", "A, B", "I", "I milieu de AB"}));
    const volfig::TprototypeFigure* p = volfig::prototypeDeNumero(*f, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nombreDonnes, 2);
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), 1);
}

// ---------------------------------------------------- convex, planes, view

TEST_F(ActionsDialogue, DessinsLimitesAuConvexe) {
    struct Cas {
        std::vector<std::string> champs;
        TnumeroPhrase erreur;
        int champ;
    };
    // The first field names the limiting solid, the second the objects to limit. A is no solid. In
    // "B Af" the display is refused after the valid B, which must then come out unlimited too.
    for (const Cas& c : {Cas{{"A", "B"}, 672, 1}, Cas{{"Zz", "B"}, 521, 1}, Cas{{"T", "B Af"}, 641, 2},
                         Cas{{"T", "B Zz"}, 521, 2}}) {
        EXPECT_FALSE(applique(volfig::commandeDessinsLimites, c.champs));
        ASSERT_EQ(ui.boites.size(), 1u);
        EXPECT_EQ(ui.boites[0].texte, texteDe(c.erreur)) << c.champs[0] << ";" << c.champs[1];
        EXPECT_EQ(dialogue_().ligneCurseur, c.champ);
        EXPECT_EQ(f->objets[n("B")].convexeLimitant, 0) << "nothing of a refused action remains";
    }
    const int etats = volfig::nombreEtatsFigure(*f);
    ASSERT_TRUE(applique(volfig::commandeDessinsLimites, {"T", "B (AB)"}));
    EXPECT_EQ(f->objets[n("B")].convexeLimitant, n("T"));
    EXPECT_EQ(f->objets[n("(AB)")].convexeLimitant, n("T"));
    EXPECT_EQ(f->modifiee, 1);
    EXPECT_TRUE(demande(A::redessineFigure));
    EXPECT_EQ(volfig::nombreEtatsFigure(*f), etats + 1);
}

TEST_F(ActionsDialogue, PlanIsole) {
    // A, B and F all lie on the x axis, at 0, 1 and 2, so they define no plane.
    EXPECT_FALSE(applique(volfig::commandeIsolePlan, {"ABF"}));
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].texte, texteDe(478));
    EXPECT_EQ(f->planIsole, 0);

    // Stale flags, and an opaque entry just below, set by hand so that the accepted command is
    // seen to clear them.
    f->planIsoleIndefini = f->planIsoleModifie = 1;
    ASSERT_NE(volfig::tableSolides(*f), nullptr);
    volfig::tableSolides(*f)->listeOpaques[0] = 1;
    ASSERT_TRUE(applique(volfig::commandeIsolePlan, {"P"}, '1', "Non"));
    EXPECT_EQ(f->planIsole, 1);
    EXPECT_EQ(f->planIsoleIndefini + f->planIsoleModifie, 0);
    EXPECT_EQ(volfig::tableSolides(*f)->listeOpaques[0], 0) << "nothing hides anything";
    EXPECT_EQ(f->planFrontalFace, 0);
    EXPECT_EQ(f->planIsoleObjets[0], n("P"));
    // P is the plane z = 0, with normal (0, 0, 1) or its opposite; the absolute value accepts both
    // signs.
    EXPECT_NEAR(std::fabs(f->equationPlanIsole[2]), 1, 1e-12);
    EXPECT_NEAR(f->equationPlanIsole[3], 0, 1e-12);
    EXPECT_EQ(actions(), (std::vector<A>{A::prepareTraces, A::reconstruitDessins, A::miseAJourMenus}));

    // An empty yes/no field keeps the plane facing: the view turns at once.
    f->fenetre.etat.demandesFenetre.clear();
    // The empty combo reads as 1, as in the '1' case of TexteDeDefinition.
    ASSERT_TRUE(applique(volfig::commandeIsolePlan, {"BCD"}, '1', ""));
    EXPECT_EQ(f->planFrontalFace, 1);
    // B, C and D lie on x + y + z = 1. With a normal of length 1 the constant is 1/√3 up to its
    // sign, and squaring it gives 1/3 for either sign.
    EXPECT_NEAR(f->equationPlanIsole[3] * f->equationPlanIsole[3], 1.0 / 3, 1e-12);
    EXPECT_EQ(f->constantePlanIsoleEchelle, f->equationPlanIsole[3] * f->echelleEntiere);
    EXPECT_EQ(actions(),
              (std::vector<A>{A::prepareTraces, A::tourneVueVersDirection, A::empileVueHistorique, A::miseAJourMenus}));
    EXPECT_EQ(f->fenetre.etat.demandesFenetre[1].fois, 1);
}

TEST_F(ActionsDialogue, VueDeFace) {
    struct Cas {
        std::vector<std::string> champs;
        TnumeroPhrase erreur;
        int champ;
    };
    // The refusals cover three points in line, a step count too large or null, and two points
    // where a plane needs three.
    for (const Cas& c : {Cas{{"ABF", "5"}, 478, 1}, Cas{{"P", "80"}, 608, 2}, Cas{{"P", "0"}, 608, 2},
                         Cas{{"AB", "5"}, 674, 1}}) {
        EXPECT_FALSE(applique(volfig::commandeVueDeFace, c.champs));
        ASSERT_EQ(ui.boites.size(), 1u);
        EXPECT_EQ(ui.boites[0].texte, texteDe(c.erreur)) << c.champs[0];
        EXPECT_EQ(dialogue_().ligneCurseur, c.champ) << c.champs[0];
        // The message quotes the field at fault; champ counts from 1 as the dialog's lines do,
        // hence the - 1.
        EXPECT_EQ(volfig::argumentMessage1.vue(), c.champs[static_cast<std::size_t>(c.champ - 1)]);
    }
    ASSERT_TRUE(applique(volfig::commandeVueDeFace, {"P", "5"}));
    EXPECT_EQ(f->planFrontal[0], n("P"));
    EXPECT_EQ(f->pasPlanFrontal, 5);
    EXPECT_FALSE(demande(A::tourneVueVersDirection)) << "the dialog does not turn the view itself";

    // The view turns to the plane's normal on the viewer's side.
    for (const double vue : {1.0, -1.0}) {
        // A direction slightly off the normal of P, once from each side. Of the two normals (0, 0,
        // 1) and (0, 0, -1), the view must take the one on the side it already looks from.
        f->directionVue = {0, 0.1, vue};
        f->fenetre.etat.demandesFenetre.clear();
        volfig::metPlanDeFace(*f);
        ASSERT_EQ(actions(), (std::vector<A>{A::tourneVueVersDirection, A::empileVueHistorique}));
        // The number of steps comes from the 5 stored by the accepted dialog above.
        EXPECT_EQ(f->fenetre.etat.demandesFenetre[0].fois, 5);
        EXPECT_EQ(f->fenetre.etat.demandesFenetre[0].direction, (std::array<double, 3>{0, 0, vue}));
    }
    // Outside the dialog the view turns as soon as the plane is set.
    f->fenetre.etat.demandesFenetre.clear();
    std::uint8_t champ = 0;
    ASSERT_TRUE(volfig::vueDeFaceSurPlan(*f, 1, "ABD;2", champ));
    // at() makes the test fail cleanly if no request was queued, where [] would read past the end.
    EXPECT_EQ(f->fenetre.etat.demandesFenetre.at(0).fois, 2);
}

// ----------------------------------------------------- free objects placed

TEST_F(ActionsDialogue, ObjetsLibresPlaces) {
    ASSERT_TRUE(applique(volfig::commandeAffecteVariable, {"m", "3"}));
    EXPECT_EQ(v("m", 1), 3);
    EXPECT_EQ(f->modifiee, 1);
    EXPECT_EQ(f->dernierObjetDeplace, n("m"));
    ASSERT_FALSE(f->fenetre.etat.demandesFenetre.empty());
    // A reference into the request queue, to be used before the next action, which may add to the
    // queue and move its entries.
    const auto& signal = f->fenetre.etat.demandesFenetre.back();
    EXPECT_EQ(signal.action, A::signaleMouvement);
    // The signal tells the kinds of placing apart: 6 for a variable, 7 for a point put on another,
    // 8 for a point placed in a frame.
    EXPECT_EQ(signal.mouvement, 6);
    EXPECT_EQ(signal.objets, std::vector<std::uint8_t>{n("m")});

    ASSERT_TRUE(applique(volfig::commandeAffectePointSurPoint, {"A", "C"}));
    EXPECT_EQ((std::array{v("A", 1), v("A", 2), v("A", 3)}), (std::array{0.0, 1.0, 0.0}));
    EXPECT_EQ((std::array{v("I", 1), v("I", 2)}), (std::array{0.5, 0.5})) << "what depends on A follows it";
    EXPECT_EQ(f->fenetre.etat.demandesFenetre.back().mouvement, 7);

    // The frame R of origin A, now at C's place.
    ASSERT_TRUE(applique(volfig::commandeAffectePointDansRepere, {"F", "1", "2", "3"}, '.', "R"));
    // With the origin at (0, 1, 0) and the first axis doubled, the coordinates (1, 2, 3) lead to
    // (0 + 2, 1 + 2, 0 + 3) = (2, 3, 3).
    const volfig::Tvecteur attendu = volfig::imagePointParObjet(*f, n("R"), 1, 2, 3);
    EXPECT_EQ((std::array{v("F", 1), v("F", 2), v("F", 3)}), (std::array{attendu.x, attendu.y, attendu.z}));
    EXPECT_EQ(f->fenetre.etat.demandesFenetre.back().mouvement, 8);

    struct Cas {
        std::uint16_t commande;
        std::vector<std::string> champs;
        TnumeroPhrase erreur;
        int champ;
        const char* cite;
    };
    ASSERT_EQ(volfig::executePhraseFigure(*f, commun::Chaine255("Objets libres bloqués: D"), 1), 0);
    // An undefined point has no place to give.
    f->objets[n("C")].indefini = 1;
    for (const Cas& c : {Cas{volfig::commandeAffectePointSurPoint, {"I", "B"}, 588, 1, "I"},
                         Cas{volfig::commandeAffectePointSurPoint, {"D", "B"}, 605, 1, "D"},
                         Cas{volfig::commandeAffectePointSurPoint, {"B", "Zz"}, 521, 2, "Zz"},
                         Cas{volfig::commandeAffectePointSurPoint, {"B", "C"}, 589, 2, "C"},
                         Cas{volfig::commandeAffecteVariable, {"m", "1/0"}, 550, 2, "1/0"}}) {
        const std::string texte = texteFigure();
        EXPECT_FALSE(applique(c.commande, c.champs));
        ASSERT_EQ(ui.boites.size(), 1u) << c.champs[0];
        EXPECT_EQ(ui.boites[0].texte, texteDe(c.erreur)) << c.champs[0];
        EXPECT_EQ(dialogue_().ligneCurseur, c.champ) << c.champs[0];
        EXPECT_EQ(volfig::argumentMessage1.vue(), c.cite);
        EXPECT_EQ(texteFigure(), texte);
    }
}

// Malformed fields for every command: an answer, never a crash or an
// overrun, and a refusal leaves the figure's text as it was.
TEST_F(ActionsDialogue, ChampsMalFormes) {
    // No field at all, empty ones, texts of 80 characters, unbalanced brackets with a number too
    // large, and ten fields, which fill slots 1 to 10.
    const std::vector<std::vector<std::string>> champs = {
        {},
        {"", ""},
        {std::string(80, 'x'), std::string(80, ';')},
        {"(((", ")))", "1e999", "-"},
        {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
    };
    // With 3 marks and 5 sets of fields, these 14 commands make 210 runs on one figure. Those that
    // are accepted change it for the runs that follow.
    for (const std::uint16_t commande : {26, 68, 69, 70, 89, 90, 91, 95, 100, 124, 194, 198, 199, 301}) {
        for (const char marque : {'-', '.', '1'}) {
            for (const auto& c : champs) {
                // Taken again at each run for that reason: a refusal is compared with the figure
                // just before it, not with the first one.
                const std::string texte = texteFigure();
                if (!applique(commande, c, marque, marque == '-' ? "" : "R")) {
                    EXPECT_EQ(texteFigure(), texte) << commande << " " << marque << " " << c.size();
                }
                f->fenetre.etat.demandesFenetre.clear();
            }
        }
    }
}

// ------------------------------------------------ the sentences of a text

TEST_F(ActionsDialogue, PhrasesRenommerEtAffecter) {
    // Runs one sentence and gives its error number, 0 when it is accepted; no dialog and no caret
    // take part.
    const auto execute = [&](std::string_view ligne) {
        return volfig::executePhraseFigure(*f, commun::Chaine255(ligne), 1);
    };
    EXPECT_EQ(execute("Affecter la variable numérique m, valeur: 2*4"), 0);
    EXPECT_EQ(v("m", 1), 8);
    EXPECT_TRUE(demande(A::publieVariables));
    EXPECT_EQ(execute("Affecter le point libre A, valeur: D"), 0);
    // A has taken the place of D, (0, 0, 1).
    EXPECT_EQ(v("A", 3), 1);
    EXPECT_EQ(execute("Affecter le point libre F, coordonnées: (1,2,3) dans le repère R"), 0);
    // The origin of R moved with A to (0, 0, 1), so F is expected at (2, 2, 4), not where the
    // dialog test finds it.
    const volfig::Tvecteur attendu = volfig::imagePointParObjet(*f, n("R"), 1, 2, 3);
    EXPECT_EQ((std::array{v("F", 1), v("F", 2), v("F", 3)}), (std::array{attendu.x, attendu.y, attendu.z}));
    // Sentences do not check the lock, only that the object is free.
    EXPECT_EQ(execute("Objets libres bloqués: B"), 0);
    EXPECT_EQ(execute("Affecter le point libre B, valeur: C"), 0);
    EXPECT_EQ(execute("Affecter le point libre I, valeur: C"), 588);
    EXPECT_EQ(volfig::argumentMessage1.vue(), "I");

    EXPECT_EQ(execute("Renommer A: K"), 0);
    EXPECT_EQ(n("A"), 0);
    EXPECT_NE(n("K"), 0);
    EXPECT_EQ(f->modifiee, 1);
    // Taken after the accepted renaming: the two refusals below, two names for one and a name
    // already in use, must leave K in place.
    const std::string noms = f->texteNoms;
    EXPECT_EQ(execute("Renommer K B: L"), 586);
    EXPECT_EQ(f->texteNoms, noms);
    EXPECT_EQ(execute("Renommer K: B"), 522);
    EXPECT_EQ(f->texteNoms, noms);
}

}  // namespace
