// Object references: names, points written together, lines, rays and segments
// by name or by two points, lists, sets and values, on a small fixture figure.
#include "flatfig/langage/FXreferencesObjets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flatfig/catalogues/FXerreurs.h"
#include "flatfig/langage/FXfrigo.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FigureEssai.h"

namespace flatfig {

using namespace commun;
namespace {

using G = TgenreObjet;
namespace k = constructions;

// The int members hold object numbers, used as indexes into f->objets, not pointers. SetUp builds
// a new figure for every test, so a line added or a key set by one test doesn't reach the next.
class ReferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        // This text outlives the figure, so it is emptied here; otherwise words left by an earlier
        // test could satisfy the search for "c (" in ObjetsParNom.
        argumentMessage1.clear();
        f = std::make_unique<TfigureFlatfig>();
        initialiseFigureVide(*f);
        A = tests::ajouteObjet(*f, G::point, "A", {0, 0}, k::pointLibre);
        B = tests::ajouteObjet(*f, G::point, "B", {1, 0}, k::pointLibre);
        Ap = tests::ajouteObjet(*f, G::point, "A'", {0, 1}, k::pointLibre);
        Bpp = tests::ajouteObjet(*f, G::point, "B\"", {1, 1}, k::pointLibre);
        nd = tests::ajouteObjet(*f, G::point, "N", {0, 0}, k::pointLibre);
        // N sits at the same place as A but is marked undefined: text mode still accepts it,
        // dialog mode answers 421. P plays the same part for forbidden access, with 584.
        f->objets[nd].indefini = true;
        pr = tests::ajouteObjet(*f, G::point, "P", {0, 0}, k::pointLibre);
        f->objets[pr].etat = etatAccesInterdit;
        c = tests::ajouteObjet(*f, G::cercle, "c", {0, 0, 1}, 20);
        ray = tests::ajouteObjet(*f, G::demiDroite, "", {}, k::demiDroiteDeuxPoints);
        f->objets[ray].nombreParents = 2;
        // The ray's two parents are entered by hand. premierParent must be taken before the
        // increments below: with parentsUtilises at 10 it becomes 11, then A goes to entry 11 and
        // B to entry 12. A comes first because the couple search on rays respects the order.
        f->objets[ray].premierParent = static_cast<std::uint16_t>(f->parentsUtilises + 1);
        f->listeParents[++f->parentsUtilises] = static_cast<std::uint8_t>(A);
        f->listeParents[++f->parentsUtilises] = static_cast<std::uint8_t>(B);
        x = tests::ajouteObjet(*f, G::reel, "x", {1}, k::reelLibre);
        // A real like x, but not of a free construction, so that the searches for free objects
        // have something to refuse with 588.
        s = tests::ajouteObjet(*f, G::reel, "s", {1}, 53);
        cmd = tests::ajouteObjet(*f, G::commande, "K1", {}, 76);
    }
    void TearDown() override { arreteBaseType(); }
    std::unique_ptr<TfigureFlatfig> f;
    int A, B, Ap, Bpp, nd, pr, c, ray, x, s, cmd;
};

TEST_F(ReferencesTest, ObjetsParNom) {
    struct Cas {
        std::string nom;
        G genre;
        std::uint8_t mode;
        int numero;  // -1: the next free number
        TnumeroPhrase erreur;
    };
    // A refusal can still return the object found: "c" asked for as a point gives c's number
    // together with 580, and P or N in dialog mode give theirs. An empty name returns 0, not the
    // next free number.
    const std::vector<Cas> cas = {
        {"A", G::point, modeTexte, A, 0},
        {" A ", G::point, modeTexte, A, 0},
        {"c", G::point, modeTexte, c, 580},
        {"Z", G::point, modeTexte, -1, 521},
        {"ABCDE", G::point, modeTexte, -1, 621},  // a new name too long: not 521
        {"", G::point, modeTexte, 0, 523},
        {"P", G::point, modeTexte, pr, 0},
        {"P", G::point, modeDialogue, pr, 584},
        {"N", G::point, modeTexte, nd, 0},
        {"N", G::point, modeDialogue, nd, 421},
    };
    for (const Cas& x0 : cas) {
        SCOPED_TRACE(x0.nom);
        TnumeroPhrase erreur = 0;
        const int n = chercheObjetArgument(*f, x0.genre, x0.nom, erreur, x0.mode);
        EXPECT_EQ(erreur, x0.erreur);
        if (x0.numero >= 0) EXPECT_EQ(n, x0.numero);
        else EXPECT_EQ(n, f->nombreObjets + 1);
    }
    // The search for "c" is run again because later cases of the table have gone through the same
    // function since, and the message must be the one of this failure.
    TnumeroPhrase erreur = 0;
    chercheObjetArgument(*f, G::point, "c", erreur, modeTexte);
    EXPECT_NE(argumentMessage1.vue().find("c ("), std::string_view::npos);  // the name with its kind
    // Families.
    erreur = 0;
    EXPECT_EQ(chercheVariableNumerique(*f, "x", modeTexte, erreur), x);
    EXPECT_EQ(erreur, 0);
    chercheVariableNumerique(*f, "A", modeTexte, erreur);
    EXPECT_EQ(erreur, 580);
    erreur = 0;
    EXPECT_EQ(chercheObjetLibre(*f, "x", modeTexte, erreur), x);
    chercheObjetLibre(*f, "s", modeTexte, erreur);
    EXPECT_EQ(erreur, 588);
}

TEST_F(ReferencesTest, PointsEcritsEnsemble) {
    struct Cas {
        std::string texte;
        int premier, second;
        TnumeroPhrase erreur;
    };
    // Digits and marks belong to the letter before them: "AB1" is A then the unknown B1, hence 521
    // with A already returned, while "A1B2C3" fails at its first name. In "AB+" both points are
    // read before the stray sign gives 517.
    const std::vector<Cas> cas = {
        {"AB", A, B, 0},
        {"A B", A, B, 0},
        {"A'B\"", Ap, Bpp, 0},
        {"A", A, 0, 523},  // the second, empty name
        {"AB1", A, 0, 521},
        {"A1B2C3", 0, 0, 521},
        {"AB+", A, B, 517},
        {"1A", 0, 0, 517},
    };
    for (const Cas& x0 : cas) {
        SCOPED_TRACE(x0.texte);
        TnumeroPhrase erreur = 0;
        int p = 0, q = 0;
        lisDeuxPoints(*f, x0.texte, modeTexte, erreur, p, q);
        EXPECT_EQ(erreur, x0.erreur);
        if (x0.premier != 0) EXPECT_EQ(p, x0.premier);
        // The second point is compared only when no error is expected, so the B given for "AB+" is
        // not checked.
        if (x0.erreur == 0) EXPECT_EQ(q, x0.second);
    }
    TnumeroPhrase erreur = 0;
    int p = 0, q = 0, r = 0;
    // Both names are found here; the error comes from their being the same point.
    lisDeuxPointsDistincts(*f, "AA", modeTexte, erreur, p, q);
    EXPECT_EQ(erreur, 525);
    erreur = 0;
    lisTroisPoints(*f, "(A,B,A')", modeTexte, erreur, p, q, r);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(r, Ap);
    // The repeated points are the first and the third, so comparing neighbours alone would miss
    // them.
    lisTroisPointsDistincts(*f, "ABA", modeTexte, erreur, p, q, r);
    EXPECT_EQ(erreur, 525);
    erreur = 0;
    // An angle whose last two points coincide has its own error, 535, not the 525 of the
    // distinct-points readers.
    lisAngleTroisPoints(*f, "ABB", modeTexte, erreur, p, q, r);
    EXPECT_EQ(erreur, 535);
}

TEST_F(ReferencesTest, DroitesDemiDroitesSegments) {
    TnumeroPhrase erreur = 0;
    int p = 0, q = 0;
    chercheDemiDroite(*f, "ox", modeDialogue, erreur, p, q);
    EXPECT_EQ(p, objetAxeX);
    chercheDemiDroite(*f, "[OX)", modeTexte, erreur, p, q);  // capitals: through the name search
    EXPECT_EQ(erreur, 521);  // O is no point of the figure
    erreur = 0;
    // The figure holds no segment object, yet this is no error: the two end points come back in p
    // and q.
    chercheSegment(*f, "[A'B\"]", modeTexte, erreur, false, p, q);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(p, Ap);
    EXPECT_EQ(q, Bpp);
    chercheDroite(*f, "(AB)", modeTexte, erreur, p, q);
    EXPECT_EQ(p, A);
    EXPECT_EQ(q, B);
    // A named line that is undefined.
    const int d = tests::ajouteObjet(*f, G::droite, "d", {}, 39);
    // A line found by its name comes back alone in p. The call before left B in q, so the zero
    // expected below shows that q is reset.
    f->objets[d].indefini = true;
    chercheDroite(*f, "d", modeTexte, erreur, p, q);
    EXPECT_EQ(erreur, 421);
    EXPECT_EQ(p, d);
    EXPECT_EQ(q, 0);
    // Rays keep their order, lines and segments do not.
    EXPECT_EQ(chercheCoupleExistant(*f, k::demiDroiteDeuxPoints, A, B), ray);
    // A couple that isn't found gives the next free number, counted here with d included.
    EXPECT_EQ(chercheCoupleExistant(*f, k::demiDroiteDeuxPoints, B, A), f->nombreObjets + 1);
    // Kinds of written forms: two points between brackets need no segment.
    EXPECT_EQ(genreObjetParNom(*f, "[AB]"), G::segment);
    EXPECT_EQ(genreObjetParNom(*f, "(AB)"), G::droite);
    EXPECT_EQ(genreObjetParNom(*f, "[AB)"), G::demiDroite);
    EXPECT_EQ(genreObjetParNom(*f, "c"), G::cercle);
    // One unknown point is enough to leave the whole written form without a kind.
    EXPECT_EQ(genreObjetParNom(*f, "[AZ]"), G::aucun);
}

TEST_F(ReferencesTest, Listes) {
    TnumeroPhrase erreur = 0;
    TlisteObjets liste;
    // A comma with a blank, or two blanks, count as a single separator, and the list keeps the
    // order of the text.
    lisListeObjets(*f, "A, B  c", modeTexte, erreur, liste);
    EXPECT_EQ(liste, (TlisteObjets{static_cast<std::uint8_t>(A), static_cast<std::uint8_t>(B),
                                   static_cast<std::uint8_t>(c)}));
    lisListeObjets(*f, "A B A", modeTexte, erreur, liste);
    EXPECT_EQ(erreur, 639);
    erreur = 0;
    lisListeObjets(*f, "A Q B", modeTexte, erreur, liste);
    EXPECT_EQ(erreur, 521);
    // In tolerant execution the unknown Q is skipped without an error and reading goes on to B,
    // leaving two objects. The flag is put back afterwards so that the next lists are read
    // strictly.
    f->executionTolerante = true;
    erreur = 0;
    lisListeObjets(*f, "A Q B", modeTexte, erreur, liste);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(liste.size(), 2u);
    f->executionTolerante = false;
    lisListeObjetsLibres(*f, "x s", modeTexte, erreur, liste);
    EXPECT_EQ(erreur, 588);
    erreur = 0;
    lisListeCommandes(*f, "K1 x", modeTexte, erreur, liste);
    EXPECT_EQ(erreur, 580);
    erreur = 0;
    std::string points;
    // Names run together need no separator. The 41 copies of A give 517, not the 639 that a
    // repeated object gives in lisListeObjets.
    for (int i = 0; i < 41; ++i) points += "A";
    lisListePoints(*f, points, modeTexte, erreur, liste);
    EXPECT_EQ(erreur, 517);
    erreur = 0;
    std::vector<double> valeurs;
    // Each value may be a formula: x is 1 in this figure, so "x+1" gives 2. Equal values are
    // accepted, unlike repeated objects.
    lisListeValeurs(*f, "1 2,x+1", G::reel, erreur, valeurs);
    EXPECT_EQ(valeurs, (std::vector<double>{1, 2, 2}));
    std::string quarante1;
    for (int i = 0; i < 41; ++i) quarante1 += "1 ";
    lisListeValeurs(*f, quarante1, G::reel, erreur, valeurs);
    EXPECT_EQ(erreur, 619);
    // This reader has no error argument, so names it can't use are dropped: of A, Z, o and c only
    // A and c remain.
    const TensembleObjets e = lisEnsembleObjets(*f, "A Z o c");
    EXPECT_TRUE(e.test(static_cast<std::size_t>(A)));
    EXPECT_TRUE(e.test(static_cast<std::size_t>(c)));
    EXPECT_EQ(e.count(), 2u);  // unknown and built-in names ignored
}

TEST_F(ReferencesTest, Touches) {
    // The last argument names an object to leave out of the search, so that a command keeping its
    // own key does not clash with itself; with 0 K1 is counted.
    fixeToucheObjet(f->objets[cmd], 'K');
    EXPECT_TRUE(toucheDejaUtilisee(*f, 'K', 0));
    EXPECT_FALSE(toucheDejaUtilisee(*f, 'K', cmd));
    EXPECT_FALSE(toucheDejaUtilisee(*f, 'J', 0));
    // 255 is not treated as a key in use, even though K1 now holds it.
    fixeToucheObjet(f->objets[cmd], 255);
    EXPECT_FALSE(toucheDejaUtilisee(*f, 255, 0));
}

}  // namespace
}  // namespace flatfig
