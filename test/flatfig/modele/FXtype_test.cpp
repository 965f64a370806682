/*
 * Checks how the records of a geometry figure are read back: object names and searches by name,
 * direction vectors, screen and curve-point conversions, dependency lists, state bits, figure
 * numbers and notices to the host window. Most tests build their figure through FigureTest, which
 * appends names, parents, values and formula bytes to pools shared by the whole figure, while each
 * object keeps only a start and a count. The order of the calls therefore fixes the object
 * numbers, on which name searches and dependencies rely. The two tests on figure slots lend a
 * figure to slot 3 instead and take it back before the figure is freed.
 */
#include "flatfig/modele/FXtype.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "test/support/InterfaceEnregistreuse.h"

#include "flatfig/modele/FXconstructions.h"
#include "commun/EnteteProgramme.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;
namespace {

using namespace constructions;
constexpr TnumeroConstruction pointDAbscisse = 8;   // "point d'abscisse x dans le repère": not free
constexpr TnumeroConstruction affichageTexte = 126;

// A small figure built by hand: the built-in objects are left empty, user
// objects are appended with their name slice, parents and values.
class FigureTest {
public:
    // Starting the count at the built-in objects makes the first appended object take the number
    // just after them.
    FigureTest() : f(std::make_unique<TfigureFlatfig>()) { f->nombreObjets = nombreObjetsPredefinis; }

    // Returns the new object's number, which later calls pass as a parent. The pools are filled
    // from index 1 and their counters hold the last index used: with parentsUtilises at 0, parents
    // {A, B} go to entries 1 and 2, premierParent is 1, and the next object starts at 3.
    int ajoute(TgenreObjet genre, TnumeroConstruction construction, const std::string& nom,
               std::initializer_list<int> parents = {}, std::initializer_list<double> valeurs = {}) {
        const int a = ++f->nombreObjets;
        TobjetFlatfig& o = f->objets[a];
        o.genre = genre;
        o.construction = construction;
        if (!nom.empty()) {
            // The position is counted from 1 and must be taken before the text is appended: in an
            // empty texteNoms, "A" gets position 1 and the following name position 2.
            o.positionNom = static_cast<std::uint16_t>(f->texteNoms.size() + 1);
            o.longueurNom = static_cast<std::uint8_t>(nom.size());
            f->texteNoms += nom;
        }
        // Set even when there are no parents. The start then designates the slot the next parent
        // will fill, so only the zero count says that the object has none.
        o.premierParent = static_cast<std::uint16_t>(f->parentsUtilises + 1);
        for (int p : parents) f->listeParents[++f->parentsUtilises] = static_cast<std::uint8_t>(p);
        o.nombreParents = static_cast<std::uint8_t>(parents.size());
        o.premiereValeur = static_cast<std::uint16_t>(f->valeursUtilisees + 1);
        for (double v : valeurs) f->valeurs[++f->valeursUtilisees] = v;
        o.nombreValeurs = static_cast<std::uint8_t>(valeurs.size());
        return a;
    }
    // Appends a compiled formula to object a whose program reads the given objects.
    void ajouteCode(int a, std::initializer_list<int> objetsLus) {
        TobjetFlatfig& o = f->objets[a];
        const int d = ++f->codesUtilises;
        // The object stores its first directory entry and a count, so its formulas must occupy
        // consecutive entries: add all those of one object before adding any for another.
        if (o.nombreCodes == 0) o.premierCode = static_cast<std::uint16_t>(d);
        ++o.nombreCodes;
        TentreeCode& e = f->repertoireCodes[d];
        e.debutProgramme = static_cast<std::uint16_t>(f->octetsCodeUtilises + 1);
        TenteteProgramme entete;
        for (int b : objetsLus) entete.objets[entete.nombreObjets++] = static_cast<std::uint8_t>(b);
        // The head is written directly into the shared byte pool, and a returned length of 0 is
        // treated as failure. ASSERT_NE leaves the function with a plain return, which is why this
        // helper has to be void.
        const std::size_t longueur = ecritEnteteProgramme(entete, std::span(f->octetsCode).subspan(e.debutProgramme));
        ASSERT_NE(longueur, 0u);
        f->octetsCodeUtilises = static_cast<std::uint16_t>(f->octetsCodeUtilises + longueur);
        f->octetsCode[++f->octetsCodeUtilises] = 1;  // one instruction byte after the head
        // octetsCodeUtilises is the index of the last byte written, hence the + 1. A head of 5
        // bytes starting at 1 ends at 5, the instruction goes to 6, and the length is 6 + 1 - 1 =
        // 6.
        e.longueurProgramme = static_cast<std::uint8_t>(f->octetsCodeUtilises + 1 - e.debutProgramme);
    }
    std::string nom(int a) const {
        ChaineCourte<80> n;
        nomObjet(*f, a, n);
        return n.texte();
    }

    std::unique_ptr<TfigureFlatfig> f;
};

TEST(FXtypeNoms, NomsDesObjetsADeuxPointsEtCrochets) {
    FigureTest t;
    const int A = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "A", {}, {0, 0});
    const int B = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "B", {}, {3, 4});
    const int droite = t.ajoute(TgenreObjet::droite, droiteDeuxPoints, "", {A, B});
    const int demi = t.ajoute(TgenreObjet::demiDroite, demiDroiteDeuxPoints, "", {A, B});
    const int segment = t.ajoute(TgenreObjet::segment, segmentDeuxPoints, "", {A, B});
    const int vecteur = t.ajoute(TgenreObjet::vecteur, vecteurDefini, "u");
    // The line was added with an empty name, so "AB" can only come from its two parents, in their
    // order.
    EXPECT_EQ(t.nom(droite), "AB");
    ChaineCourte<80> n;
    const struct { int objet; const char* attendu; } cas[] = {
        {droite, "(AB)"}, {demi, "[AB)"}, {segment, "[AB]"}, {vecteur, "vec(u)"}, {A, "A"}};
    for (const auto& c : cas) {
        nomAvecCrochets(*t.f, c.objet, n);
        EXPECT_EQ(n.texte(), c.attendu);
    }
    // Zero and the number just past the last object give an empty name rather than a read outside
    // the figure's objects.
    EXPECT_EQ(t.nom(0), "");
    EXPECT_EQ(t.nom(t.f->nombreObjets + 1), "");
}

TEST(FXtypeNoms, RechercheParNomEcrit) {
    FigureTest t;
    const int A = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "A");
    const int B = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "B");
    const int demi = t.ajoute(TgenreObjet::demiDroite, demiDroiteDeuxPoints, "", {A, B});
    const int droite = t.ajoute(TgenreObjet::droite, droiteDeuxPoints, "", {A, B});
    // Two segments on the same points make the tie rules visible: the bracketed search must stop
    // at this one, the plain search must reach the next.
    const int segment = t.ajoute(TgenreObjet::segment, segmentDeuxPoints, "", {A, B});
    const int segment2 = t.ajoute(TgenreObjet::segment, segmentDeuxPoints, "", {A, B});
    const struct { const char* nom; int attendu; } cas[] = {
        {"[BA)", 0},          // a ray is read in one direction only
        {"(BA]", demi},       // ... which this form reverses
        {"[AB)", demi},
        {"(BA)", droite},     // a line and a segment in either direction
        {"[BA]", segment},    // bracketed: the lowest number wins
        {"BA", segment2},     // plain: the highest number, never the ray
        {"AB", segment2},
        {"A", A},
        {"(A)", 0},
    };
    for (const auto& c : cas) EXPECT_EQ(chercheObjetParNomEcrit(*t.f, c.nom), c.attendu) << c.nom;
}

TEST(FXtypeNoms, RechercheParNomEtGenre) {
    FigureTest t;
    t.ajoute(TgenreObjet::reel, reelLibre, "long1234567");
    const int second = t.ajoute(TgenreObjet::reel, reelLibre, "long1234567");
    // Added last under the same name, so a search that ignored the kind would return this point
    // instead of the second real.
    t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "long1234567");
    EXPECT_EQ(chercheObjetParNom(*t.f, "long1234567", TgenreObjet::reel), second) << "the higher number wins";
    // Both names begin with the ten characters "long123456"; what follows them differs and must
    // not matter.
    EXPECT_EQ(chercheObjetParNom(*t.f, "long123456XYZ", TgenreObjet::reel), second) << "only 10 characters count";
    EXPECT_EQ(chercheObjetParNom(*t.f, "long1234567", TgenreObjet::cercle), 0);
    EXPECT_EQ(chercheObjetParNom(*t.f, "Long1234567", TgenreObjet::reel), 0) << "case matters";
}

TEST(FXtypeNoms, SecondMot) {
    FigureTest t;
    const int A = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "A");
    // The whole text is stored as the name slice. The name proper ends at the first space, and the
    // rest is what secondMotNomObjet returns.
    const int M = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "M milieu de AB");
    const int d = t.ajoute(TgenreObjet::affichage, affichageTexte, "aff un texte");
    const int r = t.ajoute(TgenreObjet::reel, reelLibre, "x y");
    ChaineCourte<80> s;
    secondMotNomObjet(*t.f, A, s);
    EXPECT_EQ(s.texte(), "");
    secondMotNomObjet(*t.f, M, s);
    EXPECT_EQ(s.texte(), "milieu de AB");
    EXPECT_EQ(t.nom(M), "M");
    secondMotNomObjet(*t.f, d, s);
    EXPECT_EQ(s.texte(), "un texte");
    // The buffer still holds "un texte" from the call before, so the empty result also shows that
    // it is cleared when there is no second text.
    secondMotNomObjet(*t.f, r, s);
    EXPECT_EQ(s.texte(), "") << "only points and displays have a second text";
}

TEST(FXtypeDirections, VecteursSelonLeGenre) {
    FigureTest t;
    const int A = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "A", {}, {1, 2});
    const int B = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "B", {}, {4, 6});
    // For a segment the vector is the difference of the stored ends: (4 - 1, 6 - 2) = (3, 4), the
    // same as from A to B.
    const int seg = t.ajoute(TgenreObjet::segment, segmentDeuxPoints, "", {A, B}, {1, 2, 4, 6});
    // The expected direction (1, 0) is the last pair of values; the 9s would show up if another
    // pair were read.
    const int dir = t.ajoute(TgenreObjet::droite, droiteMunieDuRepere, "d", {}, {0, 0, 9, 9, 1, 0});
    const int donnee = t.ajoute(TgenreObjet::droite, droiteDonnee, "g", {}, {0, 0, 2, 0, 0, 3});
    const struct { int a, b; double dx, dy; } cas[] = {
        {A, B, 3, 4}, {seg, 0, 3, 4}, {dir, 0, 1, 0}, {donnee, 0, 2, 0}};
    for (const auto& c : cas) {
        double dx = 0, dy = 0;
        vecteurEntreObjets(*t.f, c.a, c.b, dx, dy);
        EXPECT_DOUBLE_EQ(dx, c.dx);
        EXPECT_DOUBLE_EQ(dy, c.dy);
    }
    // The flag is kept in the figure, by object number, not in the object. Once set, the same line
    // gives dy = 3, its sixth value, where it gave 0 before.
    t.f->droitesDonneesDirigees.set(static_cast<std::size_t>(donnee));
    double dx = 0, dy = 0;
    vecteurEntreObjets(*t.f, donnee, 0, dx, dy);
    EXPECT_DOUBLE_EQ(dy, 3);
    EXPECT_DOUBLE_EQ(distanceObjets(*t.f, A, B), 5);

    // Starts as true so that the check below proves the call wrote it. The vector (3, 4) has
    // length 5, which gives dx = 3 / 5 = 0.6.
    bool degenere = true;
    vecteurUnitaire(*t.f, A, B, dx, dy, degenere);
    EXPECT_FALSE(degenere);
    EXPECT_NEAR(dx, 0.6, 1e-15);
    // Doubles near 1 are about 2.2e-16 apart, so subtracting 1 again does not give exactly 5e-11;
    // the 1e-15 tolerance below absorbs that.
    const int C = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "C", {}, {1 + 5e-11, 2});
    vecteurUnitaire(*t.f, A, C, dx, dy, degenere);
    EXPECT_TRUE(degenere) << "shorter than 1e-10 is null";
    EXPECT_NEAR(dx, 5e-11, 1e-15) << "left undivided";
}

TEST(FXtypeVue, EcranEtPointsDeCourbe) {
    FigureTest t;
    t.f->echelle = 20;
    t.f->origineX = 100;
    t.f->origineY = 50;
    // With 20 pixels per unit, x gives 100 + 20 * 1.5 = 130. The screen's y axis points down, so y
    // gives 50 - 20 * 1.5 = 20.
    EXPECT_EQ(ecranX(*t.f, 1.5), 130);
    EXPECT_EQ(ecranY(*t.f, 1.5), 20);
    // Converting a double beyond the integer's range is undefined in C++, so huge results are held
    // at 9e18, just inside 64 bits. For y the sign is reversed.
    EXPECT_EQ(ecranX(*t.f, 1e300), 9000000000000000000LL);
    EXPECT_EQ(ecranY(*t.f, 1e300), -9000000000000000000LL);
    EXPECT_DOUBLE_EQ(abscisseEcran(*t.f, 130), 1.5);
    EXPECT_DOUBLE_EQ(ordonneeEcran(*t.f, 20), 1.5);

    // Small positions read back as the middle of their eighth of a pixel: 12.3 lies between 12.25
    // and 12.375 and gives 12.3125, and -3.7 gives -3.6875. Large ones are stored more coarsely,
    // 40000.3 losing its fraction, and -2e7 is held at a limit.
    const struct { double x; double lu; } cas[] = {
        {12.3, 12.3125}, {12.0, 12.0625}, {-3.7, -3.6875}, {40000.3, 40000 - 0.4375}, {-2e7, -1048320 - 0.4375}};
    for (const auto& c : cas) {
        TpointCourbe p;
        stockePointCourbe(p, c.x, c.x, false);
        EXPECT_DOUBLE_EQ(positionX(p), c.lu) << c.x;
        EXPECT_DOUBLE_EQ(positionY(p), c.lu) << c.x;
        EXPECT_FALSE(styleBit0(p));
    }
    TpointCourbe rupture;
    stockePointCourbe(rupture, 1, 1, true);
    EXPECT_TRUE(styleBit0(rupture));
}

TEST(FXtypeDependances, ParentsUniteEtCodes) {
    FigureTest t;
    const int u = t.ajoute(TgenreObjet::uniteLongueur, uniteLongueurVecteur, "U", {}, {2});
    const int A = t.ajoute(TgenreObjet::point, pointAbscisseEntiere, "A");
    const int x = t.ajoute(TgenreObjet::reel, reelLibre, "x");
    const int B = t.ajoute(TgenreObjet::point, pointDAbscisse, "B", {A});
    t.f->objets[B].uniteLongueur = static_cast<std::uint8_t>(u);
    // The 0 names no object and must be skipped: the list below has three entries, not four.
    t.ajouteCode(B, {x, 0});
    int n = -1;
    std::array<std::uint8_t, 256> liste{};
    listeDependances(*t.f, B, n, liste);
    ASSERT_EQ(n, 3);
    // The order is part of the result: the unit of length first, then the parents, then the
    // objects read by formulas.
    EXPECT_EQ(liste[0], u);
    EXPECT_EQ(liste[1], A);
    EXPECT_EQ(liste[2], x);
    listeDependances(*t.f, A, n, liste);
    EXPECT_EQ(n, 0);
    EXPECT_DOUBLE_EQ(valeurUniteLongueur(*t.f, B), 2);
    // An object with no unit of its own counts in units of 1, so callers can multiply without
    // testing for one.
    EXPECT_DOUBLE_EQ(valeurUniteLongueur(*t.f, A), 1);

    // A free real whose last formula reads itself does not depend on itself.
    const int libre = t.ajoute(TgenreObjet::reel, reelLibre, "y");
    // Reads itself and x, so the test can tell leaving out the self-reference from leaving out the
    // whole formula.
    t.ajouteCode(libre, {libre, x});
    TensembleObjets e;
    ensembleDependances(*t.f, libre, e);
    EXPECT_FALSE(e.test(static_cast<std::size_t>(libre)));
    EXPECT_TRUE(e.test(static_cast<std::size_t>(x)));
    // A reference to a later object is never listed.
    const int C = t.ajoute(TgenreObjet::point, pointDAbscisse, "C");
    t.ajouteCode(C, {C + 5});
    listeDependances(*t.f, C, n, liste);
    EXPECT_EQ(n, 0);
}

TEST(FXtypeEtat, BitsEtTouche) {
    TobjetFlatfig o;
    fixeBitsEtat(o, etatProtegeSaufRedefinition | etatPilotageInterdit, true);
    EXPECT_TRUE(etatBit6(o));
    fixeBitsEtat(o, etatProtege, true);
    EXPECT_TRUE(etatBit1(o));
    EXPECT_FALSE(etatBit6(o)) << "changing the protection alone clears bit 6";
    EXPECT_TRUE(etatBit3(o));
    fixeBitsEtat(o, etatProtegeSaufRedefinition, true);
    // The mask joins two bits, so this is not a change of the protection alone and bit 6, set just
    // before, must survive.
    fixeBitsEtat(o, etatProtege | etatDegres, false);
    EXPECT_TRUE(etatBit6(o)) << "only the protection bit alone clears bit 6";
    fixeBitsEtat(o, etatModeAlternatif, true);
    // Three readings share bit 4, so setting it for one meaning changes the answer of the other
    // two as well.
    EXPECT_TRUE(secondePointIntersection(o) && etatBit4(o) && etatBit4Bis(o));

    // Each numbered reading is the bit of its number, and that bit alone.
    const struct {
        bool (*lit)(const TobjetFlatfig&);
        int bit;
    } lectures[] = {{etatBit0, 0}, {etatBit1, 1}, {etatBit2, 2}, {etatBit3, 3}, {etatBit4, 4}, {etatBit4Bis, 4},
                    {secondePointIntersection, 4}, {etatBit5, 5}, {etatBit6, 6}, {etatBit7, 7}, {etatBit9, 9}};
    // Eleven readings against sixteen single-bit states. Bits such as 8 or 15 belong to no reading
    // in the table, and every reading must be false on them.
    for (const auto& l : lectures)
        for (int b = 0; b < 16; ++b) {
            TobjetFlatfig seul;
            seul.etat = static_cast<std::uint16_t>(1u << b);
            EXPECT_EQ(l.lit(seul), b == l.bit) << "bit " << l.bit << " read on bit " << b;
        }
    TobjetFlatfig deux;
    deux.etat = etatProtege;
    EXPECT_TRUE(etatContient(deux, etatProtege));
    EXPECT_FALSE(etatContient(deux, etatProtege | etatDegres)) << "every bit of the mask";
    // All bits are set first so that any left over would show: storing 'K' must leave 0x004B,
    // which means the key replaces the whole style word.
    o.style.motStyle = 0xFFFF;
    fixeToucheObjet(o, 'K');
    EXPECT_EQ(toucheObjet(o), 'K');
    EXPECT_EQ(o.style.motStyle, 'K') << "zero-extended over the whole word";
}

TEST(FXtypeFigures, NumerosValides) {
    demarreFXtype();
    auto f = std::make_unique<TfigureFlatfig>();
    // The slot receives a plain pointer while the unique_ptr keeps ownership, so the slot has to
    // be taken back before the test ends.
    tests::pretePlace(3, f.get());
    // A number is valid only while a figure sits in its slot, so 2 and 4 are refused just like 0
    // and -1.
    for (int n : {0, 1, 2, 4, 64, 65, -1}) EXPECT_FALSE(numeroFigureValide(n)) << n;
    EXPECT_TRUE(numeroFigureValide(3));
    tests::reprendPlace(3);
}

// The host hears of a change through two WM_KEYUP notices, sent.
TEST(FXtypeFigures, PrevientHote) {
    demarreFXtype();
    tests::InterfaceEnregistreuse ui;
    auto f = std::make_unique<TfigureFlatfig>();
    tests::pretePlace(3, f.get());
    previentHote(3, true);  // no host window: nothing to tell
    EXPECT_TRUE(ui.messages.empty());
    const HWND hote = tests::fenetreFictive(9);
    f->fenetre.fenetreHote = hote;
    // With false only the first notice goes out; with true, as in the next call, the second notice
    // follows it.
    previentHote(3, false);
    previentHote(3, true);
    previentHote(4, true);  // no such figure
    // Silent while it is the figure being created, not while another one is.
    f->numeroFigure = 3;
    figureEnCreation = 3;
    previentHote(3, true);
    figureEnCreation = 5;
    previentHote(3, false);
    // This variable outlives the test: left at 3 or 5, it could affect the notices of later tests.
    figureEnCreation = 0;
    using M = tests::MessageTransmis;
    // The four entries are one from the first false call, two from the true call after it, and one
    // from the call made while figure 5 was being created. The calls for figure 4 and during the
    // creation of figure 3 add nothing.
    EXPECT_EQ(ui.messages, (std::vector<M>{{hote, WM_KEYUP, avisFigureModifiee, 0, false},
                                           {hote, WM_KEYUP, avisFigureModifiee, 0, false},
                                           {hote, WM_KEYUP, avisSecondAvis, 0, false},
                                           {hote, WM_KEYUP, avisFigureModifiee, 0, false}}));
    tests::reprendPlace(3);
}

}  // namespace
}  // namespace flatfig
