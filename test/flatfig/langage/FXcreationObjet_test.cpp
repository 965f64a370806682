// Object creation from definition texts on a small figure: objects of several
// families placed and evaluated (values worked out by hand), redefinitions
// with the checks that refuse them, the 253rd object refused, and failed
// creations that leave the figure exactly as it was.
#include "flatfig/langage/FXcreationObjet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <memory>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXfrigo.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FigureEssai.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

constexpr double precision = 1e-12;

// Everything a creation may touch, to compare a figure before and after.
struct Etat {
    int nombreObjets;
    TmarquePools marque;
    std::vector<double> valeurs;
    std::string noms, codes;
    std::vector<std::pair<TnumeroConstruction, std::uint16_t>> entrees;  // construction, first value

    explicit Etat(const TfigureFlatfig& f)
        : nombreObjets(f.nombreObjets), marque(marquePools(f)),
          valeurs(f.valeurs.begin(), f.valeurs.begin() + f.valeursUtilisees + 1), noms(f.texteNoms),
          codes(f.texteCodes) {
        for (int a = 1; a <= f.nombreObjets; ++a)
            entrees.emplace_back(f.objets[a].construction, f.objets[a].premiereValeur);
    }
    bool operator==(const Etat& e) const {
        return nombreObjets == e.nombreObjets && marque.valeurs == e.marque.valeurs &&
               marque.parents == e.marque.parents && marque.cellules == e.marque.cellules &&
               marque.codes == e.marque.codes && marque.constantes == e.marque.constantes &&
               marque.octetsCode == e.marque.octetsCode && valeurs == e.valeurs && noms == e.noms &&
               codes == e.codes && entrees == e.entrees;
    }
};

class CreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        f = std::make_unique<TfigureFlatfig>();
        f->largeurDessin = 400;
        f->hauteurDessin = 400;
        initialiseFigureVide(*f);
        ASSERT_TRUE(cree(132, "A B C"));
        A = numero("A"), B = numero("B"), C = numero("C");
        place(A, 1, 2);
        place(B, 5, 2);
        place(C, 1, 6);
    }
    void TearDown() override { arreteBaseType(); }

    // A figure-text line: true when the object was made.
    bool cree(TnumeroConstruction c, const std::string& definition) {
        std::uint8_t reserve = 0, accepte = 0;
        Chaine10 nom;
        argumentMessage1.clear();
        ui.boites.clear();
        return creeObjetDepuisTexte(*f, definition, modeTexte, c, reserve, accepte, nom);
    }
    int fonctionsOccupees() const {
        int n = 0;
        if (f->tableFonctions)
            for (const auto& r : f->tableFonctions->fonctions) n += r ? 1 : 0;
        return n;
    }
    // The full request path, to read the error number met.
    TnumeroPhrase erreurDe(TnumeroConstruction c, const std::string& definition) {
        auto d = std::make_unique<TdemandeCreation>();
        d->depuisTexte = 1;
        d->mode = modeTexte;
        d->construction = c;
        d->definition = definition;
        argumentMessage1.clear();
        argumentMessage2.clear();
        creeObjetParFamille(*f, *d);
        return d->erreur;
    }
    int numero(const std::string& nom) { return chercheObjetParNomEcrit(*f, nom); }
    void place(int p, double x, double y) {
        f->valeurs[f->objets[p].premiereValeur] = x;
        f->valeurs[f->objets[p].premiereValeur + 1u] = y;
        for (int a = 9; a <= f->nombreObjets; ++a) calculeObjet(*f, a);
    }
    double v(const std::string& nom, int j) { return valeurN(*f, numero(nom), j); }

    std::unique_ptr<TfigureFlatfig> f;
    tests::InterfaceEnregistreuse ui;
    int A = 0, B = 0, C = 0;
};

// Objects of several families, and the values evaluation gives them.
TEST_F(CreationTest, FamillesEvaluees) {
    EXPECT_EQ(f->nombreObjets, 11);
    ASSERT_TRUE(cree(15, "[AB];I"));
    ASSERT_TRUE(cree(147, "A;B;c"));
    ASSERT_TRUE(cree(30, "A,C"));
    ASSERT_TRUE(cree(53, "2*3+1;x"));
    ASSERT_TRUE(cree(53, "x*2-1;y"));
    ASSERT_TRUE(cree(11, "AB;c;M N"));
    ASSERT_TRUE(cree(26, "A;B,C;P,Q"));
    ASSERT_TRUE(cree(126, "Bonjour;T"));
    ASSERT_TRUE(cree(54, "t;t*t+x;g"));
    ASSERT_TRUE(cree(11, "2;AB;c;K"));

    struct Cas {
        std::string nom;
        std::vector<double> valeurs;
    };
    const std::vector<Cas> cas = {
        {"I", {3, 2}},           // midpoint of (1,2) and (5,2)
        {"c", {1, 2, 4}},        // centre A, through B: radius 4
        {"(AC)", {1, 2, 0, 1}},  // through A, unit direction towards C
        {"x", {7}},
        {"y", {13}},
        {"P", {-3, 2}},  // B reflected in A
        {"Q", {1, -2}},  // C reflected in A
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        ASSERT_NE(numero(x.nom), 0);
        EXPECT_FALSE(f->objets[numero(x.nom)].indefini);
        for (std::size_t j = 0; j < x.valeurs.size(); ++j) EXPECT_NEAR(v(x.nom, static_cast<int>(j) + 1), x.valeurs[j], precision);
    }
    // Line AB meets the circle at (5,2) and (-3,2): the first name takes the
    // point chosen by bit 4, the second the other one.
    const int M = numero("M"), N = numero("N");
    EXPECT_TRUE((f->objets[M].etat & etatModeAlternatif) != 0);
    EXPECT_TRUE((f->objets[N].etat & etatModeAlternatif) == 0);
    EXPECT_NEAR(std::abs(v("M", 1) - v("N", 1)), 8, precision);
    EXPECT_NEAR(v("M", 1) + v("N", 1), 2, precision);
    EXPECT_NEAR(v("M", 2), 2, precision);
    // A leading "2" asks for the other point alone.
    EXPECT_TRUE((f->objets[numero("K")].etat & etatModeAlternatif) == 0);
    EXPECT_NEAR(v("K", 1), v("N", 1), precision);
    // A function gets a record of its own.
    EXPECT_NE(f->objets[numero("g")].fonction, 0);
    EXPECT_EQ(fonctionsOccupees(), 1);
    // The first display gives the displays zone its height.
    EXPECT_EQ(f->hauteurZoneAffichages, 20);
    int affichages = 0;
    for (int a = 9; a <= f->nombreObjets; ++a) affichages += f->objets[a].genre == TgenreObjet::affichage ? 1 : 0;
    EXPECT_EQ(affichages, 1);
}

// Where a display is placed: the one that opens the band at its top left;
// later new ones at a random column along its top, so that two figures made
// from one text place them apart; a redefined one where it was.
TEST_F(CreationTest, PlaceDesAffichages) {
    ASSERT_TRUE(cree(126, "Bonjour;T"));
    EXPECT_EQ(v("T", 1), 2);
    EXPECT_EQ(v("T", 2), 1);
    ASSERT_GT(f->hauteurZoneAffichages, 0);
    std::vector<double> colonnes;
    for (int i = 0; i < 8; ++i) {
        const std::string nom = "T" + std::to_string(i);
        ASSERT_TRUE(cree(126, "Salut;" + nom));
        SCOPED_TRACE(nom);
        const double x = v(nom, 1);
        EXPECT_EQ(x, std::round(x));
        EXPECT_GE(x, 2);
        EXPECT_LE(x, f->largeurDessin - 99);
        EXPECT_EQ(v(nom, 2), 1);
        colonnes.push_back(x);
    }
    EXPECT_NE(*std::min_element(colonnes.begin(), colonnes.end()), *std::max_element(colonnes.begin(), colonnes.end()));
    f->valeurs[f->objets[numero("T3")].premiereValeur] = 123;
    f->valeurs[f->objets[numero("T3")].premiereValeur + 1u] = 4;
    const int nombre = f->nombreObjets;
    ASSERT_TRUE(cree(126, "Autre texte;T3"));
    EXPECT_EQ(f->nombreObjets, nombre);
    EXPECT_EQ(v("T3", 1), 123);
    EXPECT_EQ(v("T3", 2), 4);
}

// A polygon keeps its vertices as parents, one work cell each, and the
// evaluation writes each vertex's pixel position into its cell.
TEST_F(CreationTest, PolygoneGardeSesSommets) {
    ASSERT_TRUE(cree(155, "ACB;P"));
    const TobjetFlatfig& p = f->objets[numero("P")];
    ASSERT_EQ(p.nombreParents, 3);
    EXPECT_EQ(p.nombreCellules, 3);
    const int sommets[] = {A, C, B};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f->listeParents[p.premierParent + static_cast<std::size_t>(i)], sommets[i]);
        const TpointCourbe& cellule = f->tamponTravail[p.premiereCellule + static_cast<std::size_t>(i)];
        EXPECT_EQ(cellule.x, ecranX(*f, valeur1(*f, sommets[i])));
        EXPECT_EQ(cellule.y, ecranY(*f, valeur2(*f, sommets[i])));
    }
}

// A definition whose object is undefined still succeeds from a text line.
TEST_F(CreationTest, AvertissementDepuisTexte) {
    ASSERT_TRUE(cree(10, "(AB);(AB);M"));
    EXPECT_TRUE(f->objets[numero("M")].indefini);
    EXPECT_TRUE(ui.boites.empty());
}

// In a checking mode the same warning asks; No refuses (518) and the object
// and its slices are gone, Yes keeps it undefined with the warning accepted.
TEST_F(CreationTest, AvertissementRefuseEnDialogue) {
    ASSERT_TRUE(cree(132, "D"));
    place(numero("D"), 5, 6);
    f->creationObjetsNonValides = true;
    const Etat avant(*f);
    for (const int reponse : {IDNO, IDYES}) {
        ui.boites.clear();
        ui.reponses = {reponse};
        auto d = std::make_unique<TdemandeCreation>();
        d->mode = modeDialogue;
        d->construction = 10;
        d->definition = "(AB);(CD);M";
        creeObjetParFamille(*f, *d);
        EXPECT_EQ(ui.boites.size(), 1u);
        if (reponse == IDNO) {
            EXPECT_EQ(d->erreur, 518);
            EXPECT_TRUE(Etat(*f) == avant);
        } else {
            EXPECT_EQ(d->erreur, 0);
            EXPECT_EQ(d->avertissementAccepte, 0);  // the question cleared the warning
            ASSERT_NE(numero("M"), 0);
            EXPECT_TRUE(f->objets[numero("M")].indefini);
            EXPECT_EQ(f->objets[numero("M")].erreur, 429);
        }
    }
}

// Redefinitions: the object keeps its name and everything after it follows.
TEST_F(CreationTest, Redefinition) {
    ASSERT_TRUE(cree(53, "2;x"));
    ASSERT_TRUE(cree(53, "x*x;y"));
    ASSERT_TRUE(cree(147, "A;B;c"));
    const int nombre = f->nombreObjets;
    ASSERT_TRUE(cree(53, "5;x"));
    EXPECT_EQ(f->nombreObjets, nombre);
    EXPECT_NEAR(v("y", 1), 25, precision);
    // A free point redefined as a midpoint; the circle follows its centre.
    ASSERT_TRUE(cree(15, "[BC];A"));
    EXPECT_NEAR(v("A", 1), 3, precision);
    EXPECT_NEAR(v("A", 2), 4, precision);
    EXPECT_NEAR(v("c", 3), std::hypot(2, 2), precision);
    // An object redefined from a later one moves after it, and what used it follows.
    ASSERT_TRUE(cree(53, "3;w"));
    ASSERT_TRUE(cree(53, "w*2;x"));
    EXPECT_GT(numero("x"), numero("w"));
    EXPECT_GT(numero("y"), numero("x"));
    EXPECT_NEAR(v("y", 1), 36, precision);
}

// Redefinitions refused, each leaving the figure exactly as it was.
TEST_F(CreationTest, RedefinitionsRefusees) {
    ASSERT_TRUE(cree(53, "2;x"));
    ASSERT_TRUE(cree(53, "x+1;y"));
    ASSERT_TRUE(cree(65, "A;C;K;aff"));
    ASSERT_EQ(erreurDe(71, "A;vec(i);1;d"), 0) << argumentMessage1.texte();
    ASSERT_EQ(erreurDe(8, "d;2;P"), 0) << argumentMessage1.texte();
    struct Cas {
        TnumeroConstruction construction;
        std::string definition;
        TnumeroPhrase erreur;
        std::string argument1;
    };
    const std::vector<Cas> cas = {
        {53, "x+1;x", 546, "x"},      // built from itself
        {53, "y*2;x", 520, "y"},      // x and y each from the other
        {15, "[BC];A", 530, "A"},     // the assignment needs A free
        {125, "(BC);d", 527, "d"},    // P needs a graduated line
        {53, "1/;x", 0, ""},          // the analysis refuses it
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.definition);
        const Etat avant(*f);
        const TnumeroPhrase e = erreurDe(x.construction, x.definition);
        if (x.erreur != 0) {
            EXPECT_EQ(e, x.erreur);
            EXPECT_EQ(argumentMessage1.texte(), x.argument1);
        } else {
            EXPECT_TRUE(erreurArret(e));
        }
        EXPECT_TRUE(Etat(*f) == avant);
        EXPECT_NEAR(v("y", 1), 3, precision);
    }
}

// The same pair of end points twice: the first segment is made, the second refused.
TEST_F(CreationTest, CoupleEnDouble) {
    const int nombre = f->nombreObjets;
    EXPECT_EQ(erreurDe(34, "A,B B,A"), 543);
    EXPECT_EQ(f->nombreObjets, nombre + 1);
    EXPECT_EQ(argumentMessage1.texte(), "[BA]");
}

// Images listed in pairs: lists of different lengths are refused.
TEST_F(CreationTest, ListesInegales) {
    const Etat avant(*f);
    EXPECT_EQ(erreurDe(26, "A;B,C;P"), 586);
    EXPECT_TRUE(Etat(*f) == avant);
}

// The 253rd object is refused with 519, and failing again and again gives
// back every slice each attempt appended: the pools stay as they were.
TEST_F(CreationTest, Saturation) {
    for (int i = f->nombreObjets + 1; i <= dernierObjetUtilisateur; ++i)
        ASSERT_TRUE(cree(53, "1+2;r" + std::to_string(i))) << i;
    ASSERT_EQ(f->nombreObjets, dernierObjetUtilisateur);
    const Etat avant(*f);
    const int fonctions = fonctionsOccupees();
    for (int essai = 0; essai < 150; ++essai) {
        ASSERT_EQ(erreurDe(53, "1+2;s"), 519);
        ASSERT_EQ(erreurDe(147, "A;B;s"), 519);
        ASSERT_EQ(erreurDe(54, "t;t*t+2;g"), 519);
    }
    EXPECT_TRUE(Etat(*f) == avant);
    EXPECT_EQ(fonctionsOccupees(), fonctions);
    // A redefinition still works at the limit.
    ASSERT_TRUE(cree(53, "4;r12"));
    EXPECT_NEAR(v("r12", 1), 4, precision);
}

// Keyboard-driving parameters of a free real: the step replaces its step
// formula and becomes its last value; the looping and fixed-step bits follow.
TEST_F(CreationTest, ParametresPilotage) {
    ASSERT_TRUE(cree(45, "0 10;r"));
    const int r = numero("r");
    struct Cas {
        std::string definition;
        TnumeroPhrase erreur;
        double pas;
        bool boucle, fixe;
    };
    const std::vector<Cas> cas = {
        {"0;0.5;0", 0, 0.5, true, true},
        {"1;2;1", 0, 2, false, false},
        {"1;a+1;1", 521, 2, false, false},  // unknown name: nothing changes
        {"0;-1", 592, 2, false, false},     // a step must be positive
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.definition);
        auto d = std::make_unique<TdemandeCreation>();
        d->construction = 115;
        d->numeroObjet = static_cast<std::uint8_t>(r);
        d->definition = x.definition;
        creeObjetParFamille(*f, *d);
        EXPECT_EQ(d->erreur, x.erreur);
        const TobjetFlatfig& o = f->objets[r];
        EXPECT_NEAR(valeurN(*f, r, o.nombreValeurs), x.pas, precision);
        EXPECT_EQ((o.etat & etatModeAlternatif) != 0, x.boucle);
        EXPECT_EQ((o.etat & etatNonModifiable) != 0, x.fixe);
    }
}

// The name check over a whole figure, first problem first.
TEST_F(CreationTest, VerificationDesNoms) {
    EXPECT_EQ(verifieNomsObjets(*f), 0);
    ASSERT_TRUE(cree(101, "0;u(n)=2*n;u"));
    ASSERT_TRUE(cree(53, "2;x"));
    EXPECT_EQ(verifieNomsObjets(*f), 0);
    tests::ajouteObjet(*f, TgenreObjet::reel, "x", {1}, 53);
    EXPECT_EQ(verifieNomsObjets(*f), 522);
    EXPECT_EQ(argumentMessage1.texte(), "x");
    f->nombreObjets = static_cast<std::uint8_t>(f->nombreObjets - 1);
    tests::ajouteObjet(*f, TgenreObjet::reel, "u1", {1}, 53);
    EXPECT_EQ(verifieNomsObjets(*f), 560);
    EXPECT_EQ(argumentMessage1.texte(), "u");
    EXPECT_EQ(argumentMessage2.texte(), "u1");
}

// Reporting a warning: a figure that allows invalid objects asks (No refuses
// with 518, Yes keeps the object); one that forbids them says so and refuses.
TEST_F(CreationTest, SignalementAvertissement) {
    struct Cas {
        bool permis;
        int reponse;
        TnumeroPhrase attendu;
        std::size_t boites;
    };
    const std::vector<Cas> cas = {{true, IDYES, 0, 1}, {true, IDNO, 518, 1}, {false, IDOK, 518, 1}};
    Chaine80 nom;
    nom = "M";
    for (const Cas& x : cas) {
        ui.boites.clear();
        ui.reponses = {x.reponse};
        TnumeroPhrase e = 429;
        signaleProblemeCreation(e, nom, x.permis);
        EXPECT_EQ(e, x.attendu);
        EXPECT_EQ(ui.boites.size(), x.boites);
    }
    // Switched off, nothing is shown and the warning stays.
    avertissementsAffiches = false;
    ui.boites.clear();
    TnumeroPhrase e = 429;
    signaleProblemeCreation(e, nom, true);
    avertissementsAffiches = true;
    EXPECT_EQ(e, 429);
    EXPECT_TRUE(ui.boites.empty());
}

}  // namespace
}  // namespace flatfig
