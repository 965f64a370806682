// Command dialogs applied to a figure: the definition built from the fields,
// the settings a dialog changes, renaming, placing free objects, and the
// rollback that leaves a figure whose change failed exactly as it was. The
// live sentences of renaming and placing run through the interpreter.
#include "flatfig/langage/FXappliqueDialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXsauvegardeFigure.h"
#include "test/support/FigureParLignes.h"

namespace flatfig {
namespace {

std::string phrase(TnumeroPhrase n) {
    Chaine255 texte;
    phraseDeNumero(n, texte);
    return texte.texte();
}

// The text a reported phrase shows with "#1" and "#2" filled.
std::string message(TnumeroPhrase n, const std::string& argument1, const std::string& argument2 = "") {
    Chaine255 modele, texte;
    phraseDeNumero(n, modele);
    const Chaine255 sauve1 = argumentMessage1, sauve2 = argumentMessage2;
    argumentMessage1 = argument1;
    argumentMessage2 = argument2;
    remplitArgumentsMessage(modele, texte);
    argumentMessage1 = sauve1;
    argumentMessage2 = sauve2;
    return texte.texte();
}

template <class T>
void ajouteOctets(std::string& s, const T& v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Every byte a change may touch: the counters, the whole pools, each field of
// the object entries and code entries, the texts, the used work cells, the
// function slots in use and the settings a dialog changes.
std::string empreinte(const TfigureFlatfig& f) {
    std::string s;
    for (auto c : {f.valeursUtilisees, f.cellulesUtilisees, f.parentsUtilises, f.codesUtilises,
                   f.constantesUtilisees, f.octetsCodeUtilises})
        ajouteOctets(s, c);
    ajouteOctets(s, f.nombreObjets);
    ajouteOctets(s, f.valeurs);
    ajouteOctets(s, f.constantes);
    ajouteOctets(s, f.listeParents);
    ajouteOctets(s, f.octetsCode);
    for (const TentreeCode& c : f.repertoireCodes)
        for (int v : {int(c.nombreConstantes), int(c.premiereConstante), int(c.longueurSource), int(c.debutSource),
                      int(c.longueurProgramme), int(c.debutProgramme), int(c.constante)})
            ajouteOctets(s, v);
    for (const TobjetFlatfig& o : f.objets) {
        for (int v : {int(o.genre), int(o.longueurNom), int(o.positionNom), int(o.nombreValeurs),
                      int(o.premiereValeur), int(o.nombreParents), int(o.premierParent), int(o.nombreCodes),
                      int(o.premierCode), int(o.nombreCellules), int(o.premiereCellule), int(o.construction),
                      int(o.objetDessinLie), int(o.uniteLongueur), int(o.objetAttache), int(o.etat),
                      int(o.style.motStyle), int(o.indefini), int(o.erreur), int(o.prototype), int(o.fonction)})
            ajouteOctets(s, v);
    }
    s += f.texteNoms + '\0' + f.texteCodes + '\0';
    for (int i = 1; i <= f.cellulesUtilisees; ++i) {
        ajouteOctets(s, f.tamponTravail[static_cast<std::size_t>(i)].x);
        ajouteOctets(s, f.tamponTravail[static_cast<std::size_t>(i)].y);
    }
    for (int k = 1; k <= nombreMaxFonctions; ++k) s += f.tableFonctions->fonctions[k] != nullptr ? '1' : '0';
    for (int v : {int(f.objetPiloteClavier), int(f.hauteurZoneAffichages), int(f.figureModifiee),
                  int(f.periodeHorloge), int(f.tailleEstLargeur), int(f.typeCopie)})
        ajouteOctets(s, v);
    ajouteOctets(s, f.tailleCopie);
    return s;
}

class AppliqueDialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreAnnulation();
        prochainMessageAffiche = 1;
        ASSERT_TRUE(t.cree(132, "A B C"));
        t.place("A", {1, 2});
        t.place("B", {3, 0});
        ASSERT_TRUE(t.cree(15, "[AB];I"));
        ASSERT_TRUE(t.cree(74, "k"));
        ASSERT_TRUE(t.cree(53, "2*k;x"));
        ASSERT_TRUE(t.cree(54, "t;t*t+k;g"));
        f.periodeHorloge = 100;
    }
    void TearDown() override {
        oublieEtatsFigure(f);
        desinscritVariablesFigure(f);
        libereSauvegardeFigure();
    }

    // The undo snapshots of the figure, oldest first.
    std::vector<std::string> instantanes() const {
        std::vector<std::string> r;
        for (int i = 1; i <= nombreEtats(); ++i)
            if (figureEtat(i) == &f) r.emplace_back(texteEtat(i));
        return r;
    }
    // Whether a snapshot's text holds that line.
    static bool contientLigne(const std::string& texte, const std::string& ligne) {
        return texte.find("\r\n" + ligne + "\r\n") != std::string::npos;
    }
    // The field the dialog blames (the one its window focuses), 0 for none.
    int champBlame() const { return f.dialogueCommande ? f.dialogueCommande->champEnErreur : 0; }

    // The dialog of a command as the dialog window leaves it on acceptance:
    // the leading combo's text, the fields, and the unit combo's when shown.
    TdialogueCommande& ouvre(std::uint16_t commande, char sorte, const std::vector<std::string>& champs,
                             const std::string& premier = "", const std::string& unite = "") {
        f.commandeCourante = commande;
        f.dialogueCommande = std::make_unique<TdialogueCommande>();
        TdialogueCommande& d = *f.dialogueCommande;
        d.sortePremiereListe = sorte;
        if (sorte != '-') {
            d.champsDialogue[0].longueurMax = 80;
            d.champsDialogue[0].texteChamp = premier;
        }
        for (const std::string& c : champs) {
            ajouteChampDialogue(d, 1, 80, 0);
            d.champsDialogue[d.nombreChamps].texteChamp = c;
        }
        if (!unite.empty()) {
            d.avecSecondeListe = d.secondeListeVisible = 1;
            d.champsDialogue[d.nombreChamps + 1u].longueurMax = 80;
            d.champsDialogue[d.nombreChamps + 1u].texteChamp = unite;
        }
        return d;
    }
    std::uint16_t ligne(const std::string& texte) { return executePhraseFigure(f, Chaine255(texte)); }
    std::string dernierMessage() const { return t.ui.boites.empty() ? "" : t.ui.boites.back().texte; }
    std::string nom(int a) const {
        Chaine80 n;
        nomAvecCrochets(f, a, n);
        return n.texte();
    }

    tests::AvecTablePartagee partage;
    tests::FigureParLignes t;
    TfigureFlatfig& f = *t.f;
};

TEST_F(AppliqueDialogueTest, DefinitionDesChamps) {
    struct Cas {
        char sorte;
        std::vector<std::string> champs;
        std::string premier, unite, attendu;
    };
    const std::string oui = phrase(10080), largeur = phrase(10082), nonBoucle = phrase(10088);
    const Cas cas[] = {
        {'-', {"A", "B;C"}, "", "", "A;B\xFF" "C"},
        {'.', {"x"}, "", "", "Vovi;x"},
        {'/', {"x"}, "", "", "Uoxy;x"},
        {'/', {"x"}, "U2", "", "U2;x"},
        {'.', {"x"}, "R", "cm", "R;x;cm"},
        {'1', {"5"}, oui, largeur, "1;5;1"},
        {'1', {"5"}, oui, nonBoucle, "1;5;1"},
        {'1', {"5"}, "Non", "autre", "0;5;0"},
        {'-', {}, "", "", ""},
    };
    for (const Cas& c : cas) {
        TdialogueCommande& d = ouvre(1, c.sorte, c.champs, c.premier, c.unite);
        d.champEnErreur = 3;
        EXPECT_EQ(definitionDuDialogue(f), c.attendu) << c.sorte << " " << c.attendu;
        EXPECT_EQ(d.premierChampArgument, c.sorte == '-' ? 1 : 0);
        EXPECT_EQ(d.champLu, d.premierChampArgument);
        EXPECT_EQ(d.champEnErreur, 0);
    }
}

// The clock period: a whole number of 50..60000; a refused one is rolled
// back and blames field 1. The clock's timer is the window's business.
TEST_F(AppliqueDialogueTest, PeriodeHorloge) {
    struct Cas {
        const char* texte;
        bool accepte;
        int periode;
    };
    const Cas cas[] = {
        {"49", false, 100},    {"60001", false, 100}, {"100.5", false, 100}, {"1/0", false, 100},
        {"60000", true, 60000}, {"100", true, 100},    {"25*2", true, 50},
    };
    f.fenetre.horlogeActive = true;
    for (const Cas& c : cas) {
        f.periodeHorloge = 100;
        demarreAnnulation();
        t.ui.boites.clear();
        ouvre(commandePeriodeHorloge, '-', {c.texte});
        EXPECT_EQ(appliqueDialogue(f), c.accepte) << c.texte;
        EXPECT_EQ(f.periodeHorloge, c.periode) << c.texte;
        EXPECT_TRUE(f.fenetre.horlogeActive);
        if (c.accepte) {
            EXPECT_TRUE(t.ui.boites.empty());
            EXPECT_EQ(instantanes().size(), 1u);
            EXPECT_EQ(champBlame(), 0);
            EXPECT_EQ(figureSauvegardee(), nullptr);
        } else {
            EXPECT_EQ(dernierMessage(), message(608, c.texte));
            EXPECT_TRUE(instantanes().empty());
            EXPECT_EQ(champBlame(), 1);
        }
    }
}

// Command 91 chooses a user object that may be changed; nothing is saved.
TEST_F(AppliqueDialogueTest, ChoixObjetARedefinir) {
    t.objet("C").etat |= etatAccesInterdit;
    t.objet("x").etat |= etatProtege | etatRappelLimite;
    struct Cas {
        const char* nom;
        TnumeroPhrase erreur;
    };
    const Cas cas[] = {{"o", 590}, {"Vovi", 590}, {"zz", 521}, {"C", 584}, {"x", 645}, {"g", 0}, {"[AB]", 521}};
    for (const Cas& c : cas) {
        t.ui.boites.clear();
        ouvre(commandeModifierObjet, '-', {c.nom});
        EXPECT_EQ(appliqueDialogue(f), c.erreur == 0) << c.nom;
        if (c.erreur != 0) {
            EXPECT_EQ(dernierMessage(), message(c.erreur, c.nom)) << c.nom;
            EXPECT_EQ(f.objetARedefinir, 0);
        } else {
            EXPECT_EQ(f.objetARedefinir, t.numero(c.nom));
        }
    }
    EXPECT_TRUE(instantanes().empty());
    EXPECT_EQ(f.objetParValeursARedefinir, 0);
}

// Three objects for two names: refused, the second field blamed, the figure
// byte for byte as before.
TEST_F(AppliqueDialogueTest, RenommerListesInegales) {
    const std::string avant = empreinte(f);
    ouvre(commandeRenommer, '-', {"A B C", "X Y"});
    EXPECT_FALSE(appliqueDialogue(f));
    EXPECT_EQ(dernierMessage(), message(586, ""));
    EXPECT_EQ(champBlame(), 2);
    EXPECT_EQ(empreinte(f), avant);

    // A name that breaks the name check (two objects named k) is rolled back too.
    t.ui.boites.clear();
    ouvre(commandeRenommer, '-', {"A", "k"});
    EXPECT_FALSE(appliqueDialogue(f));
    EXPECT_EQ(dernierMessage(), message(522, "k"));
    EXPECT_EQ(empreinte(f), avant);

    // Accepted, the change is marked and the state before it is pushed; a
    // point shown with a text of its own keeps that text under its new name.
    TobjetFlatfig& a = t.objet("A");
    a.positionNom = static_cast<std::uint16_t>(f.texteNoms.size() + 1);
    a.longueurNom = 9;
    f.texteNoms += "A Bonjour";
    ouvre(commandeRenommer, '-', {"A  B", " P Q"});
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(t.numero("P"), 9);
    EXPECT_EQ(t.numero("Q"), 10);
    Chaine80 texte;
    secondMotNomObjet(f, 9, texte);
    EXPECT_EQ(texte.texte(), "Bonjour");
    EXPECT_TRUE(f.figureModifiee);
    ASSERT_EQ(instantanes().size(), 1u);
    EXPECT_TRUE(contientLigne(instantanes()[0], "A point libre")) << "the state before the renaming";
    EXPECT_FALSE(contientLigne(instantanes()[0], "P point libre"));
}

// A segment named by its end points gets a name of its own; the slices of the
// names that followed move back and stay readable. Through the live sentence.
TEST_F(AppliqueDialogueTest, RenommerSegmentParSesExtremites) {
    ASSERT_TRUE(t.cree(34, "A,C"));
    const int segment = f.nombreObjets;
    ASSERT_TRUE(t.cree(53, "3;y"));
    ASSERT_EQ(nom(segment), "[AC]");
    EXPECT_EQ(ligne("Renommer [AC] k: s kk"), 0);
    EXPECT_EQ(f.objets[segment].construction, 182);
    EXPECT_EQ(nom(segment), "s");
    EXPECT_EQ(t.numero("kk"), t.numero("x") - 1);
    for (const char* n : {"A", "B", "C", "I", "x", "g", "y"}) EXPECT_NE(t.numero(n), 0) << n;
    EXPECT_EQ(t.numero("k"), 0);
    EXPECT_TRUE(f.figureModifiee);

    // Refused, the sentence hands its error back and leaves the figure as it was.
    const std::string avant = empreinte(f);
    EXPECT_EQ(ligne("Renommer A B: D"), 586);
    EXPECT_EQ(ligne("Renommer A: B"), 522);
    EXPECT_EQ(ligne("Renommer zz: D"), 521);
    EXPECT_EQ(empreinte(f), avant);
}

// Drawings limited to a frame: the frame, then drawable objects that are not displays.
TEST_F(AppliqueDialogueTest, DessinsLimitesAuCadre) {
    ASSERT_TRUE(t.cree(169, "AB;W"));
    ASSERT_TRUE(t.cree(59, "k;2;T"));
    const std::string avant = empreinte(f);
    struct Cas {
        std::vector<std::string> champs;
        TnumeroPhrase erreur;
        int champ;
    };
    const Cas cas[] = {{{"Q", "I"}, 521, 1}, {{"A", "I"}, 580, 1}, {{"W", "I T"}, 641, 2}};
    for (const Cas& c : cas) {
        t.ui.boites.clear();
        ouvre(commandeDessinsLimites, '-', c.champs);
        EXPECT_FALSE(appliqueDialogue(f)) << c.champs[1];
        EXPECT_EQ(champBlame(), c.champ) << c.champs[1];
        ASSERT_FALSE(t.ui.boites.empty());
        if (c.erreur == 641) {
            EXPECT_EQ(dernierMessage(), message(641, "T"));
        }
        EXPECT_EQ(empreinte(f), avant);
    }
    ouvre(commandeDessinsLimites, '-', {"W", "I, A"});
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(t.objet("I").objetDessinLie, t.numero("W"));
    EXPECT_EQ(t.objet("A").objetDessinLie, t.numero("W"));
    EXPECT_EQ(t.objet("B").objetDessinLie, 0);
    EXPECT_TRUE(f.figureModifiee);
}

// The print size against the page: a width or height that does not fit is
// refused under 632 and the previous settings come back; one that fits fills
// the shared record's copy settings.
TEST_F(AppliqueDialogueTest, TailleImpression) {
    TtableDesVariablesPartagees& p = *tablePartagee();
    p.largeurImprimable = 200;
    p.hauteurImprimable = 120;
    struct Cas {
        const char* taille;
        TnumeroPhrase erreur;
        const char* disponible;
    };
    const Cas cas[] = {{"300", 633, "200"}, {"150", 634, "120"}, {"0", 608, "0"}, {"500.5", 608, "500.5"}};
    for (const Cas& c : cas) {
        f.tailleCopie = 40;
        f.tailleEstLargeur = false;
        t.ui.boites.clear();
        ouvre(commandeImprimer, '.', {c.taille}, phrase(10082));
        EXPECT_FALSE(appliqueDialogue(f)) << c.taille;
        EXPECT_EQ(f.tailleCopie, 40);
        EXPECT_FALSE(f.tailleEstLargeur);
        EXPECT_EQ(champBlame(), 1);
        ASSERT_FALSE(t.ui.boites.empty());
        EXPECT_EQ(dernierMessage(), message(c.erreur, c.disponible)) << c.taille;
        if (c.erreur != 608) {
            EXPECT_EQ(t.ui.boites.back().titre, phrase(632));
        }
    }
    // 100 mm wide over the whole 400 x 400 drawing, whose area counts both
    // edges (401 pixels each way): 100 mm high, 102 dots per inch.
    f.figureModifiee = false;
    ouvre(commandeImprimer, '.', {"100"}, phrase(10082));
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(f.tailleCopie, 100);
    EXPECT_TRUE(f.tailleEstLargeur);
    EXPECT_TRUE(f.figureModifiee);
    EXPECT_EQ(p.largeurCopieMm, 100);
    EXPECT_EQ(p.largeurCopie, 401);
    EXPECT_EQ(p.hauteurCopie, 401);
    EXPECT_EQ(p.pointsParPouce, 102);
    // Measured by the unit: 10 units at the figure's scale.
    f.tailleEstLargeur = false;
    f.tailleCopie = 10;
    EXPECT_TRUE(verifieTailleCopie(f, 0, 0, 200, 100));
    EXPECT_NEAR(p.largeurCopieMm, 200 * 10 / f.echelle, 1e-9);
    EXPECT_TRUE(instantanes().empty());
}

// The adjusted copy: its type from the leading combo, the reference from the unit combo.
TEST_F(AppliqueDialogueTest, CopieAjustee) {
    f.cadreImageActif = true;
    f.objetCadreImage = 9;
    ouvre(commandeCopieAjustee, '.', {"25"}, phrase(10008), phrase(10082));
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(f.typeCopie, 3);
    EXPECT_TRUE(f.tailleEstLargeur);
    EXPECT_EQ(f.tailleCopie, 25);
    EXPECT_EQ(f.objetCadreImage, 0);
    ouvre(commandeCopieAjustee, '.', {"30"}, phrase(10007), "autre");
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(f.typeCopie, 2);
    EXPECT_FALSE(f.tailleEstLargeur);
    EXPECT_TRUE(instantanes().empty());
}

// A creation from a dialog whose object was made but whose name the figure
// cannot keep (a function t of the bound letter t): the figure, its functions
// and its shared-variable registration are exactly as before the dialog.
TEST_F(AppliqueDialogueTest, CreationEchoueeLaisseLaFigureIntacte) {
    TtableDesVariablesPartagees& partage = *tablePartagee();
    const auto inscrites = [&] {
        int n = 0;
        for (const TlisteVariablesPartagees* l : partage.listesInscrites) n += l != nullptr ? 1 : 0;
        return n;
    };
    f.importationActive = true;
    inscritVariablesFigure(f);
    ASSERT_TRUE(f.listeVariablesPartagees);
    const std::string avant = empreinte(f);

    ouvre(54, '-', {"t", "t*2", "t"});
    EXPECT_FALSE(appliqueDialogue(f));
    EXPECT_EQ(dernierMessage(), message(631, "t", "t"));
    EXPECT_EQ(empreinte(f), avant);
    EXPECT_EQ(t.numero("t"), 0);
    ASSERT_TRUE(f.listeVariablesPartagees) << "registered again after the rollback";
    EXPECT_EQ(partage.listesInscrites[static_cast<std::size_t>(f.listeVariablesPartagees->emplacement)],
              f.listeVariablesPartagees.get());
    EXPECT_EQ(inscrites(), 1);
    EXPECT_TRUE(instantanes().empty());
    std::uint8_t erreur = 0;
    double re = 0, im = 0;
    appelleFonctionUtilisateur(f, t.numero("g"), erreur, 3, 0, 0, re, im);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(re, 9 + t.v("k", 1));

    // A refused definition blames the field being read.
    t.ui.boites.clear();
    ouvre(54, '-', {"t", "t*", "h"});
    EXPECT_FALSE(appliqueDialogue(f));
    EXPECT_EQ(empreinte(f), avant);
    EXPECT_EQ(champBlame(), 2);

    // Made: the state before is pushed, the registration comes back, the
    // dialog's palette colour is the object's, and a free real becomes the
    // keyboard-driven object; the figure's shared values are published.
    f.couleurCourante = 4;
    f.exportationAutorisee = true;
    t.place("k", {6});
    ouvre(74, '-', {"w"});
    EXPECT_TRUE(appliqueDialogue(f));
    ASSERT_NE(t.numero("w"), 0);
    EXPECT_EQ(f.objetPiloteClavier, t.numero("w"));
    ASSERT_EQ(instantanes().size(), 1u);
    EXPECT_TRUE(contientLigne(instantanes()[0], "k réel libre"));
    EXPECT_EQ(instantanes()[0].find("\r\nw r"), std::string::npos) << "the state before the creation";
    EXPECT_EQ(inscrites(), 1);
    bool publie = false;
    for (int i = 1; i <= partage.nombrePartages; ++i)
        if (partage.nomsPartages[static_cast<std::size_t>(i)].vue() == "k")
            publie = partage.valeursPartagees[static_cast<std::size_t>(i)] == 6;
    EXPECT_TRUE(publie) << "k's new value is in the shared record";
    ouvre(132, '-', {"P"});
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(t.objet("P").style.rouge, 255);
}

// Placing a free object from a dialog: the object moves with its dependants,
// becomes the last moved, and the host is told; a refusal names the field.
TEST_F(AppliqueDialogueTest, PlacerObjetLibreDepuisDialogue) {
    f.fenetre.fenetreHote = tests::fenetreFictive(5);
    ouvre(commandeAffectePointSurPoint, '-', {"A", "B"});
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(t.v("A", 1), 3);
    EXPECT_EQ(t.v("I", 1), 3);
    EXPECT_EQ(f.dernierLibreBouge, t.numero("A"));
    EXPECT_TRUE(f.figureModifiee);
    const auto recus = t.ui.recusPar(f.fenetre.fenetreHote);
    ASSERT_FALSE(recus.empty());
    EXPECT_EQ(recus.back().message, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(recus.back().wParam, 1039u);

    ouvre(commandeAffectePointCoordonnees, '.', {"C", "2", "-1"});
    EXPECT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(t.v("C", 1), 2);
    EXPECT_EQ(t.v("C", 2), -1);

    struct Cas {
        std::uint16_t commande;
        std::vector<std::string> champs;
        TnumeroPhrase erreur;
        int champ;
    };
    t.objet("B").etat |= etatPilotageInterdit;
    const Cas cas[] = {
        {commandeAffecteVariable, {"x", "3"}, 588, 1},
        {commandeAffecteVariable, {"k", "1/0"}, 550, 2},
        {commandeAffectePointSurPoint, {"B", "A"}, 605, 1},
        {commandeAffectePointSurPoint, {"I", "A"}, 588, 1},
        {commandeAffectePointSurPoint, {"A", "Z"}, 521, 2},
    };
    const std::string avant = empreinte(f);
    for (const Cas& c : cas) {
        t.ui.boites.clear();
        ouvre(c.commande, '-', c.champs);
        EXPECT_FALSE(appliqueDialogue(f)) << c.champs[0];
        EXPECT_EQ(champBlame(), c.champ) << c.champs[0];
        EXPECT_EQ(dernierMessage(), message(c.erreur, c.champs[static_cast<std::size_t>(c.champ - 1)]));
        EXPECT_EQ(empreinte(f), avant);
    }
}

// A point stuck to the point a dialog places follows it there.
TEST_F(AppliqueDialogueTest, PointColleSuitLePointPlace) {
    t.place("C", {-4, 5});
    t.objet("C").objetAttache = static_cast<std::uint8_t>(t.numero("A"));
    ouvre(commandeAffectePointSurPoint, '-', {"A", "B"});
    ASSERT_TRUE(appliqueDialogue(f));
    EXPECT_EQ(t.v("A", 1), 3);
    EXPECT_EQ(t.v("C", 1), 3);
    EXPECT_EQ(t.v("C", 2), 0);
}

// The live sentences place free objects and report their errors.
TEST_F(AppliqueDialogueTest, PhrasesAffecter) {
    EXPECT_EQ(ligne("Affecter la variable numérique k, valeur: 2*3"), 0);
    EXPECT_EQ(t.v("k", 1), 6);
    EXPECT_EQ(t.v("x", 1), 12);
    EXPECT_EQ(ligne("Affecter le point libre A, valeur: B"), 0);
    EXPECT_EQ(t.v("A", 1), 3);
    EXPECT_EQ(t.v("A", 2), 0);
    EXPECT_EQ(t.v("I", 1), 3);
    EXPECT_EQ(ligne("Affecter le point libre C, coordonnées: (k/2,-1) dans le repère Vovi"), 0);
    EXPECT_EQ(t.v("C", 1), 3);
    EXPECT_EQ(t.v("C", 2), -1);
    EXPECT_FALSE(f.figureModifiee);
    EXPECT_EQ(f.dernierLibreBouge, 0);

    // Driving forbidden does not stop a sentence.
    t.objet("B").etat |= etatPilotageInterdit;
    EXPECT_EQ(ligne("Affecter le point libre B, valeur: C"), 0);
    EXPECT_EQ(t.v("B", 1), 3);

    // Each failing sentence reports its own error, with the name it is about.
    struct Cas {
        const char* phrase;
        TnumeroPhrase erreur;
        const char* argument;
    };
    const Cas cas[] = {
        {"Affecter la variable numérique x, valeur: 3", 588, "x"},
        {"Affecter le point libre I, valeur: A", 588, "I"},
        {"Affecter le point libre A, valeur: Z", 521, "Z"},
        {"Affecter le point libre A, coordonnées: (1,1) dans le repère A", 580, "A (point)"},
    };
    const std::string avant = empreinte(f);
    for (const Cas& c : cas) {
        t.ui.boites.clear();
        EXPECT_EQ(ligne(c.phrase), c.erreur) << c.phrase;
        EXPECT_EQ(t.ui.boites.size(), 1u) << c.phrase;
        EXPECT_EQ(dernierMessage(), message(c.erreur, c.argument)) << c.phrase;
    }
    EXPECT_EQ(empreinte(f), avant);

    // While a text is installed, live sentences do nothing.
    executionImmediate = false;
    EXPECT_EQ(ligne("Affecter la variable numérique k, valeur: 1"), 0);
    executionImmediate = true;
    EXPECT_EQ(t.v("k", 1), 6);
}

}  // namespace
}  // namespace flatfig
