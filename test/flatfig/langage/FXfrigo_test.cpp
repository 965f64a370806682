// The empty figure, as a host or the figure writer sees it after a creation
// and after a reset of a figure that had objects and settings of its own.
#include "flatfig/langage/FXfrigo.h"

#include <gtest/gtest.h>

#include "flatfig/modele/FXvariablesPartagees.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flatfig/langage/FXmodele.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

using namespace commun;
namespace {

// Absolute tolerance for the scale and the origin. The window bounds are quotients such as 245.5 /
// 26.3 and are compared with the wider 1e-9.
constexpr double precision = 1e-12;

// The drawing size is set before the initialisation because the scale, origin and visible window
// are derived from it there. Passing 0 for both sides gives a figure without a drawing rectangle.
std::unique_ptr<TfigureFlatfig> figureVide(std::int32_t largeur, std::int32_t hauteur) {
    auto f = std::make_unique<TfigureFlatfig>();
    f->largeurDessin = largeur;
    f->hauteurDessin = hauteur;
    initialiseFigureVide(*f);
    return f;
}

// Copies the name out of an 80-character short string, so that it can be compared with literals
// and printed in failure messages.
std::string nom(const TfigureFlatfig& f, int a) {
    ChaineCourte<80> n;
    nomObjet(f, a, n);
    return n.texte();
}

// Everything the empty figure shows, whatever the record held before.
void verifieFigureVide(const TfigureFlatfig& f) {
    // The eight built-in objects report 2+4+4+12+2+2+1+1 = 28 values but take 17 slots, because
    // several of them read the same slots.
    EXPECT_EQ(f.nombreObjets, 8);
    EXPECT_EQ(f.valeursUtilisees, 17);
    EXPECT_EQ(f.cellulesUtilisees, 0);
    EXPECT_EQ(f.parentsUtilises, 0);
    EXPECT_EQ(f.codesUtilises, 0);
    EXPECT_EQ(f.constantesUtilisees, 0);
    EXPECT_EQ(f.octetsCodeUtilises, 0);
    // Names overlap in this text: the eight of them count 19 characters and the text holds 16,
    // since "o" and "ox" can be read inside "Uoxy". Positions count from 1, so the first user name
    // starts at 17.
    EXPECT_EQ(f.texteNoms, "UoxyoyijVovitime");
    EXPECT_TRUE(f.texteCodes.empty());
    EXPECT_EQ(f.versionTexte, 2);
    EXPECT_TRUE(f.nomsPointsAffiches);
    EXPECT_TRUE(f.nomFigure.empty());

    // The current view and the stored initial view agree. The reset test moves the current one to
    // 35, 4 and -3 beforehand and leaves the initial one alone.
    EXPECT_EQ(f.zoom, 20);
    EXPECT_EQ(f.decalageX, 0);
    EXPECT_EQ(f.decalageY, 0);
    EXPECT_EQ(f.zoomInitial, 20);
    EXPECT_EQ(f.decalageXInitial, 0);
    EXPECT_EQ(f.decalageYInitial, 0);

    EXPECT_EQ(f.periodeHorloge, 100);
    EXPECT_EQ(f.tailleCopie, 0);
    EXPECT_TRUE(f.tailleEstLargeur);
    EXPECT_EQ(f.objetCadreImage, 0);
    EXPECT_EQ(f.typeCopie, 2);
    EXPECT_FALSE(f.cadreImageActif);
    EXPECT_EQ(f.cadreCopie, (std::array<double, 4>{0.1, 0.1, 0.9, 0.9}));

    // Object numbers, not quantities: 7 is Uoxy and 4 is Vovi in the table below.
    EXPECT_EQ(f.uniteLongueurParDefaut, 7);
    EXPECT_EQ(f.repereParDefaut, 4);
    EXPECT_FALSE(f.anglesEnDegres);
    EXPECT_TRUE(f.commandesAutorisees.all());
    EXPECT_TRUE(f.selectionTrace.none());
    EXPECT_TRUE(f.droitesDonneesDirigees.none());
    EXPECT_EQ(f.objetPiloteClavier, 0);
    EXPECT_EQ(f.dernierLibreBouge, 0);
    EXPECT_EQ(f.hauteurZoneAffichages, 0);

    EXPECT_FALSE(f.modeTrace);
    EXPECT_FALSE(f.modeTraceALaDemande);
    EXPECT_FALSE(f.figureModifiee);
    EXPECT_FALSE(f.cadrageInterdit);
    EXPECT_FALSE(f.demarrerGrosCaracteres);
    EXPECT_FALSE(f.traitsEpais);
    EXPECT_FALSE(f.annulationPossible);
    EXPECT_FALSE(f.retablissementPossible);
    EXPECT_FALSE(f.importationActive);
    EXPECT_TRUE(f.exportationAutorisee);
    EXPECT_FALSE(f.optionGrosCaracteresDonnee);
    EXPECT_FALSE(f.optionNonValidesDonnee);
    EXPECT_EQ(f.couleurFond, 0);
    EXPECT_FALSE(f.couleurFondDonnee);
    EXPECT_FALSE(f.prototypesHorsMenu);
    EXPECT_TRUE(f.texteCommentaire.empty());
    EXPECT_TRUE(f.lignesConservees.empty());
    EXPECT_NE(f.tamponTravail, nullptr);

    // Pool slots, 7..10 (the visible window) apart.
    const double attendues[18] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0};
    // Slot numbers start at 1, so attendues[0] is padding. Slots 7 to 10 follow the drawing size,
    // which differs between callers, and are checked in VueDuRectangleDeDessin.
    for (int i = 1; i <= 17; ++i)
        if (i < 7 || i > 10) {
            EXPECT_EQ(f.valeurs[i], attendues[i]) << "slot " << i;
        }

    // nom is the bare stored name and nomEcrit the form used in sentences; they differ for the two
    // vectors, "i" against "vec(i)". A NaN among the values holds a place that is counted but not
    // compared.
    struct Predefini {
        int numero;
        const char* nom;
        const char* nomEcrit;
        TgenreObjet genre;
        TnumeroConstruction construction;
        std::vector<double> valeurs;  // values 1..n, the window of Vovi left out
        std::uint16_t etat;
    };
    const Predefini predefinis[] = {
        {1, "o", "o", TgenreObjet::point, 134, {0, 0}, etatProtege},
        {2, "ox", "ox", TgenreObjet::droite, 71, {0, 0, 1, 0}, etatProtege},
        {3, "oy", "oy", TgenreObjet::droite, 71, {0, 0, 0, 1}, etatProtege},
        {4, "Vovi", "Vovi", TgenreObjet::repere, 55, {0, 0, 1, 0, 0, 1, NAN, NAN, NAN, NAN, 1, 1}, 0},
        {5, "i", "vec(i)", TgenreObjet::vecteur, 57, {1, 0}, etatProtege},
        {6, "j", "vec(j)", TgenreObjet::vecteur, 57, {0, 1}, etatProtege},
        {7, "Uoxy", "Uoxy", TgenreObjet::uniteLongueur, 56, {1}, etatProtege},
        {8, "time", "time", TgenreObjet::reel, 74, {0}, etatProtege},
    };
    for (const Predefini& p : predefinis) {
        const TobjetFlatfig& o = f.objets[p.numero];
        EXPECT_EQ(nom(f, p.numero), p.nom);
        // Both searches have to lead back to the same number: first by the written form alone,
        // then by the bare name with its genre.
        EXPECT_EQ(chercheObjetParNomEcrit(f, p.nomEcrit), p.numero) << p.nomEcrit;
        EXPECT_EQ(chercheObjetParNom(f, p.nom, p.genre), p.numero) << p.nom;
        EXPECT_EQ(o.genre, p.genre) << p.nom;
        EXPECT_EQ(o.construction, p.construction) << p.nom;
        EXPECT_EQ(o.etat, p.etat) << p.nom;
        EXPECT_EQ(o.nombreValeurs, p.valeurs.size()) << p.nom;
        // The vector counts from 0 and valeurN from 1, hence the + 1. Vovi's four NaN entries are
        // its values 7 to 10; they still count in its nombreValeurs of 12.
        for (std::size_t j = 0; j < p.valeurs.size(); ++j)
            if (!std::isnan(p.valeurs[j])) {
                EXPECT_EQ(valeurN(f, p.numero, static_cast<int>(j) + 1), p.valeurs[j]) << p.nom << " value " << j + 1;
            }
        // Built-in objects depend on nothing, so no parent, formula or cell may be attached. The
        // reset test first gives ox a parent, time a length unit and o error 450, so a field left
        // behind shows up here.
        EXPECT_EQ(o.nombreParents, 0) << p.nom;
        EXPECT_EQ(o.nombreCodes, 0) << p.nom;
        EXPECT_EQ(o.nombreCellules, 0) << p.nom;
        EXPECT_EQ(o.uniteLongueur, 0) << p.nom;
        EXPECT_EQ(o.objetDessinLie, 0) << p.nom;
        EXPECT_EQ(o.prototype, 0) << p.nom;
        EXPECT_EQ(o.fonction, 0) << p.nom;
        EXPECT_FALSE(o.indefini) << p.nom;
        EXPECT_EQ(o.erreur, 0) << p.nom;
        if (p.numero != 4) {
            EXPECT_EQ(o.style.motStyle, 0) << p.nom;
            EXPECT_TRUE(objetVisible(o.style)) << p.nom;
        }
    }
    // Vovi: hidden, in colour 4, drives nothing; the only unprotected built-in object.
    const TstyleObjet& s = f.objets[4].style;
    EXPECT_EQ(s.motStyle, styleCache);
    EXPECT_FALSE(objetVisible(s));
    EXPECT_EQ(couleurRGB(s), couleurDeNumero(4));
    EXPECT_EQ(s.piloteRouge + s.piloteVert + s.piloteBleu, 0);
    EXPECT_FALSE(s.estCourbe);
    // Record 0 lies outside the numbered objects, 0 being the number a failed name search returns.
    // It still has a fixed state of its own.
    EXPECT_EQ(f.objets[0].etat, 2);
}

// The figures are locals of the test bodies, so they are destroyed before TearDown stops the base
// library.
class FrigoTest : public ::testing::Test {
protected:
    void SetUp() override { demarreBaseType(); }
    void TearDown() override { arreteBaseType(); }
};

// Window colour, clock, background image and host window are checked here rather than in
// verifieFigureVide, because a reset keeps whatever they hold.
TEST_F(FrigoTest, FigureNeuve) {
    auto f = figureVide(400, 300);
    verifieFigureVide(*f);
    // An ordinary figure points to itself here; a prototype's private figure points to the figure
    // that holds the prototype.
    EXPECT_EQ(f->figureDesPrototypes, f.get());
    EXPECT_EQ(f->fenetre.couleurFenetre, RGB(255, 255, 255));
    EXPECT_FALSE(f->fenetre.horlogeActive);
    EXPECT_FALSE(f->modeQuestion);
    EXPECT_TRUE(f->imageFond.empty());
    EXPECT_EQ(f->fenetre.fenetreHote, nullptr);
    EXPECT_TRUE(f->creationObjetsNonValides) << "the shared record's default is true";
}

// Traced for 491 x 263: the smaller side gives uniteBase 263 / 200 = 1.315 and the scale at zoom
// 20 is 26.3 pixels per unit, so 263 pixels span 10 units and half the width is 245.5 / 26.3,
// about 9.33 units.
TEST_F(FrigoTest, VueDuRectangleDeDessin) {
    struct Cas {
        std::int32_t largeur, hauteur;
        double uniteBase, echelle, gauche, droite, bas, haut;
    };
    // The smaller side always spans 10 figure units, centred on the origin.
    const Cas cas[] = {
        {400, 300, 1.5, 30, -20.0 / 3, 20.0 / 3, -5, 5},
        {300, 400, 1.5, 30, -5, 5, -20.0 / 3, 20.0 / 3},
        {491, 263, 1.315, 26.3, -245.5 / 26.3, 245.5 / 26.3, -5, 5},
    };
    for (const Cas& c : cas) {
        auto f = figureVide(c.largeur, c.hauteur);
        EXPECT_NEAR(f->uniteBase, c.uniteBase, precision);
        EXPECT_NEAR(f->echelle, c.echelle, precision);
        // Dividing by 2.0 keeps the half pixel of an odd side: 491 gives 245.5.
        EXPECT_NEAR(f->origineX, c.largeur / 2.0, precision);
        EXPECT_NEAR(f->origineY, c.hauteur / 2.0, precision);
        // Values 7 to 10 of Vovi are left, right, bottom and top, in that order. The bottom is the
        // negative bound, so ordinates grow upwards.
        EXPECT_NEAR(valeur7(*f, 4), c.gauche, 1e-9) << c.largeur << "x" << c.hauteur;
        EXPECT_NEAR(valeur8(*f, 4), c.droite, 1e-9);
        EXPECT_NEAR(valeurN(*f, 4, 9), c.bas, 1e-9);
        EXPECT_NEAR(valeurN(*f, 4, 10), c.haut, 1e-9);
    }
}

TEST_F(FrigoTest, SansRectangleLaFenetreVisibleEstVide) {
    // A prototype's private figure has no drawing rectangle: no infinities.
    auto f = figureVide(0, 0);
    // Dividing half a side by this scale would be 0 / 0, so the four bounds must be stored as
    // plain zeros. A NaN would fail the comparison, being equal to nothing.
    EXPECT_EQ(f->echelle, 0);
    for (int j = 7; j <= 10; ++j) EXPECT_EQ(valeurN(*f, 4, j), 0) << "value " << j;
    verifieFigureVide(*f);
}

// Writes go straight to the value pool and are read back through the objects, which shows who
// reads the same slots. Giving one of these objects a private copy would break the link.
TEST_F(FrigoTest, LesObjetsPredefinisPartagentLeursValeurs) {
    auto f = figureVide(400, 300);
    f->valeurs[1] = 3;  // the origin
    f->valeurs[2] = -2;
    // oy, object 3, is left out: its expected values 0, 0, 0, 1 stand in slots 13 to 16, apart
    // from the origin in slots 1 and 2.
    for (int a : {1, 2, 4}) {
        EXPECT_EQ(valeur1(*f, a), 3) << nom(*f, a);
        EXPECT_EQ(valeur2(*f, a), -2) << nom(*f, a);
    }
    f->valeurs[3] = 2;  // first axis vector and length unit
    EXPECT_EQ(valeur1(*f, 5), 2);
    EXPECT_EQ(valeur1(*f, 7), 2);
    EXPECT_EQ(valeur3(*f, 4), 2);
    double dx = 0, dy = 0;
    // With 0 as the second object the call gives the direction of the line itself. That of ox
    // follows slot 3 to 2, while that of oy stays at (0, 1).
    vecteurEntreObjets(*f, 2, 0, dx, dy);
    EXPECT_EQ(dx, 2);
    vecteurEntreObjets(*f, 3, 0, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 1);
}

TEST_F(FrigoTest, LeDefautDesObjetsNonValidesVientDuRecordPartage) {
    // The default lives in a record outside the figure, so creation and reset each have to read it
    // anew.
    tablePartagee()->nonValidesParDefaut = false;
    auto f = figureVide(400, 300);
    EXPECT_FALSE(f->creationObjetsNonValides);
    tablePartagee()->nonValidesParDefaut = true;
    // Set to false so that the true found afterwards must come from the reset. The shared default
    // is back at true as well, the value FigureNeuve expects.
    f->creationObjetsNonValides = false;
    reinitialiseFigure(*f);
    EXPECT_TRUE(f->creationObjetsNonValides);
}

// Fields are first given values that an empty figure does not have, then the figure is reset in
// place. What must go is checked mainly by verifieFigureVide, what must stay by the comparisons
// after it.
TEST_F(FrigoTest, ReinitialiserUneFigureVecueRendLaFigureVide) {
    auto f = figureVide(400, 300);
    // What a life leaves behind: two user objects, moved built-ins, settings.
    TfigureFlatfig& g = *f;
    // Counters, pools and records are written directly and need not agree with one another: object
    // 10 is counted, but its record is left as it was.
    g.nombreObjets = 10;
    g.texteNoms += "AB";
    g.objets[9].genre = TgenreObjet::point;
    g.objets[9].positionNom = 17;
    g.objets[9].longueurNom = 1;
    g.valeursUtilisees = 25;
    g.cellulesUtilisees = 40;
    g.parentsUtilises = 3;
    g.codesUtilises = 2;
    g.constantesUtilisees = 4;
    g.octetsCodeUtilises = 30;
    g.texteCodes = "x+1";
    // The values 101 to 117 also cover the window slots 7 to 10, so the reset has to compute the
    // window again: 5 is expected below where 110 was put.
    for (int i = 1; i <= 17; ++i) g.valeurs[i] = 100 + i;
    g.objets[1].etat = 0;
    g.objets[1].indefini = true;
    g.objets[1].erreur = 450;
    g.objets[2].nombreParents = 1;
    // The two styles are the reverse of the empty figure's: Vovi becomes visible and the vector i
    // hidden.
    g.objets[4].style.motStyle = 0;
    g.objets[5].style.motStyle = styleCache;
    g.objets[8].uniteLongueur = 7;
    g.zoom = 35;
    g.decalageX = 4;
    g.decalageY = -3;
    g.versionTexte = 1;
    g.nomsPointsAffiches = false;
    g.nomFigure = "essai";
    g.periodeHorloge = 500;
    g.tailleCopie = 12;
    g.typeCopie = 1;
    g.cadreCopie = {0, 0, 1, 1};
    g.uniteLongueurParDefaut = 9;
    g.repereParDefaut = 10;
    g.anglesEnDegres = true;
    // One cleared bit is enough to show a missed reset, since all() is expected afterwards.
    g.commandesAutorisees.reset(40);
    g.selectionTrace.set(9);
    g.droitesDonneesDirigees.set(10);
    g.objetPiloteClavier = 9;
    g.dernierLibreBouge = 9;
    g.hauteurZoneAffichages = 60;
    g.modeTrace = g.figureModifiee = g.cadrageInterdit = g.annulationPossible = g.retablissementPossible = true;
    g.importationActive = true;
    g.exportationAutorisee = false;
    g.optionNonValidesDonnee = true;
    g.demarrerGrosCaracteres = g.optionGrosCaracteresDonnee = g.traitsEpais = true;
    g.couleurFond = 5;
    g.couleurFondDonnee = true;
    g.prototypesHorsMenu = true;
    g.texteCommentaire = "commentaire";
    g.lignesConservees = "ligne";
    // The reset empties etat but keeps the handles beside it in fenetre, so replacing fenetre as a
    // whole would lose them.
    g.fenetre.etat.modeHistorique = true;
    g.fenetre.etat.nombreEtapesHistorique = 1;
    g.fenetre.etat.etapesHistorique[1] = 9;
    g.fenetre.etat.etapeHistorique = 1;
    g.fenetre.etat.pasAffiche = true;
    g.fenetre.etat.objetsDesignes.set(9);
    // What the reset keeps.
    const HWND hote = reinterpret_cast<HWND>(0x1234), fiche = reinterpret_cast<HWND>(0x5678);
    g.numeroFigure = 7;
    // The handles are arbitrary numbers used for their identity; no window stands behind them.
    g.fenetre.fenetreHote = hote;
    g.fenetre.fenetreDessin = fiche;
    g.fenetre.fenetreFiche = fiche;
    g.fenetre.fenetreHoteRacine = hote;
    g.nomFichier = "C:\\figures\\essai.k2f";
    g.titre = "Essai";
    g.imageFond = "fond.jpg";
    g.fenetre.couleurFenetre = RGB(10, 20, 30);
    g.fenetre.horlogeActive = true;
    // Lent: an owner without deleter frees nothing.
    TblocDessin* const bloc = reinterpret_cast<TblocDessin*>(&g);
    g.fenetre.blocDessin = PossessionFenetre<TblocDessin>(bloc, {});
    const TpointCourbe* ancienTampon = g.tamponTravail.get();
    ASSERT_NE(ancienTampon, nullptr);
    // Marks a cell near the start and the last one. The buffer has capaciteCellules + 1 cells, so
    // index capaciteCellules is valid and the check after the reset has to reach it.
    g.tamponTravail[5].x = 9;
    g.tamponTravail[capaciteCellules].code = 1;

    reinitialiseFigure(g);

    verifieFigureVide(g);
    ASSERT_NE(g.tamponTravail, nullptr);
    const auto vierge = [](const TpointCourbe& c) { return c.code == 0 && c.x == 0 && c.y == 0; };
    EXPECT_TRUE(std::all_of(g.tamponTravail.get(), g.tamponTravail.get() + capaciteCellules + 1, vierge))
        << "the work cells are as new";
    EXPECT_EQ(chercheObjetParNomEcrit(g, "A"), 0) << "no user object may survive";
    // The drawing size of 400 x 300 survives too: the scale of 30 and the top bound of 5 are
    // derived from it.
    EXPECT_NEAR(g.echelle, 30, precision);
    EXPECT_NEAR(valeurN(g, 4, 10), 5, 1e-9);
    EXPECT_EQ(g.numeroFigure, 7);
    EXPECT_EQ(g.fenetre.fenetreHote, hote);
    EXPECT_EQ(g.fenetre.fenetreDessin, fiche);
    EXPECT_EQ(g.fenetre.fenetreFiche, fiche);
    EXPECT_EQ(g.fenetre.fenetreHoteRacine, hote);
    EXPECT_EQ(g.fenetre.blocDessin.get(), bloc);
    EXPECT_FALSE(g.fenetre.etat.modeHistorique) << "the old figure's window state goes";
    EXPECT_EQ(g.fenetre.etat.nombreEtapesHistorique, 0);
    EXPECT_EQ(g.fenetre.etat.etapeHistorique, 0);
    EXPECT_FALSE(g.fenetre.etat.pasAffiche);
    EXPECT_TRUE(g.fenetre.etat.objetsDesignes.none());
    EXPECT_EQ(g.nomFichier.texte(), "C:\\figures\\essai.k2f");
    EXPECT_EQ(g.titre.texte(), "Essai");
    EXPECT_EQ(g.imageFond.texte(), "fond.jpg");
    EXPECT_EQ(g.fenetre.couleurFenetre, RGB(10, 20, 30));
    EXPECT_TRUE(g.fenetre.horlogeActive) << "the clock is restored by the caller, not stopped here";
    EXPECT_EQ(g.figureDesPrototypes, f.get());
}

// Function table, prototypes and shared-variable list are put in place, then one reset must
// release them. Assertions cannot see freed memory, so they look at pointers, slots and numbering.
TEST_F(FrigoTest, LaRemiseAZeroLibereCeQueLaFigurePossede) {
    auto f = figureVide(400, 300);
    // A new, empty function table; one record is made in it to see it go.
    ASSERT_NE(f->tableFonctions, nullptr);
    // The numbers returned count from 1 within the table, so getting 1 again after the reset shows
    // that the table is new.
    EXPECT_EQ(creeFonctionPourObjet(*f, 54), 1);
    EXPECT_EQ(creeFonctionPourObjet(*f, 101), 2);

    // A table holding a prototype with its private figure, which owns its
    // own function table and work cells.
    creeTablePrototypes(*f);
    auto prototype = std::make_unique<TprototypeFigure>();
    prototype->figure = std::make_unique<TfigureFlatfig>();
    initialiseFigureVide(*prototype->figure);
    // This must follow the initialisation, which makes a figure point to itself.
    prototype->figure->figureDesPrototypes = f.get();
    // Ownership passes to the table here; the local pointer is null afterwards.
    f->prototypes->prototypes[1] = std::move(prototype);
    ASSERT_NE(prototypeDeFigure(*f, 1), nullptr);
    f->numeroFigure = 12;
    // A registered list of shared variables.
    TtableDesVariablesPartagees& partage = *tablePartagee();
    f->listeVariablesPartagees = std::make_unique<TlisteVariablesPartagees>();
    f->listeVariablesPartagees->nombreListe = 1;
    f->listeVariablesPartagees->nomsListe[1] = "k";
    // The shared table holds a plain pointer to a list that the figure owns, so freeing the list
    // without removing it there would leave the pointer dangling.
    ASSERT_TRUE(inscritListe(partage, f->listeVariablesPartagees.get()));
    // Copied now because the list, and this number with it, is gone after the reset.
    const std::int32_t emplacement = f->listeVariablesPartagees->emplacement;
    ASSERT_EQ(partage.listesInscrites[static_cast<std::size_t>(emplacement)], f->listeVariablesPartagees.get());
    reinitialiseFigure(*f);
    // The list is unregistered before it is freed: no slot keeps it.
    EXPECT_EQ(partage.listesInscrites[static_cast<std::size_t>(emplacement)], nullptr);
    EXPECT_FALSE(existeListeInscrite(partage));
    EXPECT_EQ(f->listeVariablesPartagees, nullptr);
    // The table goes with its prototypes (the sanitizers' leak check sees any left).
    EXPECT_EQ(f->prototypes, nullptr);
    EXPECT_EQ(prototypeDeFigure(*f, 1), nullptr);
    // The old records went with the old table (the sanitizers' leak check
    // sees any left): the first slot is free again.
    ASSERT_NE(f->tableFonctions, nullptr);
    EXPECT_EQ(creeFonctionPourObjet(*f, 102), 1);
}

}  // namespace
}  // namespace flatfig
