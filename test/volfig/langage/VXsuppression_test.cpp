// Deleting objects of space figures: a set goes with everything that
// depends on it, the objects above move down and every reference the
// record holds follows them, a protected dependant refuses the whole
// deletion, and a figure after a deletion is the figure its survivors'
// text makes.
#include "volfig/langage/VXsuppression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "commun/ObjetsSuivis.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "test/volfig/langage/FiguresLuesEssai.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using volfig::TfigureVolfig;

class SuppressionVX : public tests::FiguresTestsVX {
protected:
    static std::string ecris(const TfigureVolfig& f) {
        std::string t;
        EXPECT_EQ(volfig::ecritTexteFigure(f, t), 0);
        return t;
    }
    static commun::TensembleObjets ensemble(const TfigureVolfig& f, std::initializer_list<std::string_view> noms) {
        commun::TensembleObjets e;
        for (const std::string_view nom : noms) {
            const std::uint8_t n = numero(f, nom);
            EXPECT_NE(n, 0) << nom;
            e.set(n);
        }
        return e;
    }
    static std::vector<std::string> noms(const TfigureVolfig& f) {
        std::vector<std::string> r;
        for (int n = volfig::premierObjetUtilisateur; n <= f.nombreObjets; ++n)
            r.emplace_back(volfig::nomEcritObjet(f, static_cast<std::uint8_t>(n)).vue());
        return r;
    }
    // Two figures are the same figure: the same text, and the same values
    // and validity object by object.
    static void memeFigure(const TfigureVolfig& a, const TfigureVolfig& b) {
        EXPECT_EQ(ecris(a), ecris(b));
        ASSERT_EQ(a.nombreObjets, b.nombreObjets);
        ASSERT_EQ(a.valeursUtilisees, b.valeursUtilisees);
        for (int v = 1; v <= a.valeursUtilisees; ++v)
            EXPECT_NEAR(a.valeurs[v], b.valeurs[v], 1e-9 * (1 + std::abs(a.valeurs[v]))) << "value " << v;
        for (int n = 1; n <= a.nombreObjets; ++n) EXPECT_EQ(a.objets[n].indefini, b.objets[n].indefini) << n;
    }
};

// Deleting a point takes the segment on it and that segment's midpoint in
// the same pass; the objects that do not depend on it stay, with their
// values.
TEST_F(SuppressionVX, UnPointEmporteSonSegmentEtLeMilieu) {
    const std::string reste =
        "B point de coordonnées (1,2,3) dans le repère Rxyz\r\n"
        "C point de coordonnées (0,1,0) dans le repère Rxyz\r\n"
        "N milieu du segment [BC]\r\n";
    TfigureVolfig& f = lis("A point de coordonnées (4,0,2) dans le repère Rxyz\r\n" + reste +
                           "Segment [AB]\r\n"
                           "M milieu du segment [AB]\r\n");
    ASSERT_NE(numero(f, "[AB]"), 0);
    f.importationActive = 1;
    const std::string avant = ecris(f);
    ASSERT_TRUE(volfig::supprimeEnsembleObjets(f, ensemble(f, {"A"})));
    EXPECT_EQ(f.modifiee, 1);
    // The shared variables registered again under their new numbers, then
    // the repaint.
    using A = volfig::TactionFenetreVolfig;
    std::vector<A> demandes;
    for (const auto& d : f.fenetre.etat.demandesFenetre) demandes.push_back(d.action);
    EXPECT_EQ(demandes, (std::vector<A>{A::inscritVariables, A::redessineFigure}));
    f.importationActive = 0;
    EXPECT_EQ(noms(f), noms(lis(reste)));
    memeFigure(f, lis(reste));
    // The undo point was taken before the change.
    ASSERT_TRUE(volfig::annuleDerniereAction(f));
    EXPECT_EQ(ecris(f), avant);
}

// After deleting object 20, object 25 is 24 in every reference the figure
// holds: parents, units of length, colour drivers, limiting convex,
// formulas, the trace selection and the default unit; and the figure is
// the one its remaining text makes.
TEST_F(SuppressionVX, LesReferencesSuiventLaRenumerotation) {
    const auto lignes = [](bool avecE) {
        return std::string(
                   "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"      // 14
                   "B point de coordonnées (3,0,0) dans le repère Rxyz\r\n"      // 15
                   "C point de coordonnées (0,3,0) dans le repère Rxyz\r\n"      // 16
                   "D point de coordonnées (0,0,3) dans le repère Rxyz\r\n"      // 17
                   "t réel libre de [0,1]\r\n"                                   // 18
                   "Objet libre t, paramètre: 0.25\r\n"
                   "vec(u) (1,1,0) (repère Rxyz)\r\n") +                               // 19
               (avecE ? "E point de coordonnées (5,5,5) dans le repère Rxyz\r\n" : "") +  // 20
               "F point de coordonnées (1,1,1) dans le repère Rxyz\r\n"           // 21 -> 20
               "r réel libre de [0,10]\r\n"                                       // 22 -> 21
               "Objet libre r, paramètre: 3.5\r\n"
               "U unité de longueur (vecteur unitaire vec(u))\r\n"                     // 23 -> 22
               "G point de coordonnées (1,0,1) dans le repère Rxyz\r\n"           // 24 -> 23
               "K polygone convexe de sommets ABC\r\n"                             // 25 -> 24
               "s sphère de centre F et de rayon r (unité de longueur U)\r\n"     // 26 -> 25
               "x = r+t\r\n"                                                      // 27 -> 26
               "H point libre dans le polygone K\r\n"                              // 28 -> 27
               "Objet libre H, paramètres: 0.2, 0.3\r\n"
               "S sphère de centre G et de rayon 2 (unité de longueur Uxyz)\r\n"  // 29 -> 28
               "P plan (FGD)\r\n"                                                 // 30 -> 29
               "Dessins limités au convexe K: S\r\n"
               "Sélection pour trace: H, K\r\n"
               "Unité de longueur par défaut: U\r\n";
    };
    // The colour sentence's keyword is a phrase of the plane library, which
    // the core alone does not hold: the drivers are given in the record,
    // one of them to a built-in plane, with the record's other references
    // that no sentence of this text sets.
    constexpr std::uint8_t oxy = 11;
    const auto colore = [](TfigureVolfig& g) {
        auto& style = g.objets[numero(g, "S")].style;
        style.objetRouge = numero(g, "r");
        style.objetVert = numero(g, "x");
        g.objets[oxy].style.objetBleu = numero(g, "x");
        g.dernierObjetDeplace = numero(g, "K");
        g.placementsAleatoires.set(numero(g, "H"));
    };
    TfigureVolfig& f = lis(lignes(true));
    colore(f);
    ASSERT_EQ(f.nombreObjets, 30);
    ASSERT_EQ(numero(f, "E"), 20);
    ASSERT_EQ(numero(f, "K"), 25);
    ASSERT_TRUE(volfig::supprimeEnsembleObjets(f, ensemble(f, {"E"})));

    ASSERT_EQ(f.nombreObjets, 29);
    EXPECT_EQ(numero(f, "K"), 24);
    const auto& H = f.objets[numero(f, "H")];
    EXPECT_EQ(volfig::parent(f, numero(f, "H"), 1), 24);
    EXPECT_EQ(f.objets[numero(f, "S")].convexeLimitant, 24);
    EXPECT_TRUE(f.selectionTrace.test(24));
    EXPECT_TRUE(f.selectionTrace.test(numero(f, "H")));
    EXPECT_EQ(f.selectionTrace.count(), 2u);
    EXPECT_EQ(f.uniteParDefaut, 22);
    EXPECT_EQ(f.objets[numero(f, "s")].uniteLongueur, 22);
    EXPECT_EQ(volfig::parent(f, numero(f, "s"), 1), 20);
    const auto& style = f.objets[numero(f, "S")].style;
    EXPECT_EQ(style.objetRouge, 21);
    EXPECT_EQ(style.objetVert, 26);
    EXPECT_EQ(f.objets[oxy].style.objetBleu, 26);
    EXPECT_EQ(f.dernierObjetDeplace, 24);
    EXPECT_EQ(f.placementsAleatoires, ensemble(f, {"H"}));
    EXPECT_EQ(volfig::ensembleDependances(f, numero(f, "x")), ensemble(f, {"r", "t"}));
    EXPECT_EQ(H.indefini, 0);
    TfigureVolfig& sansE = lis(lignes(false));
    colore(sansE);
    memeFigure(f, sansE);
}

// Objects with records in the side tables (polygons, solids, meshes,
// functions) go with their records; the records of the survivors stay
// theirs, and the figure is the one its survivors' text makes.
TEST_F(SuppressionVX, TablesAnnexes) {
    const auto lignes = [](bool tout) {
        const auto si = [tout](const char* ligne) { return tout ? std::string(ligne) : std::string(); };
        return std::string(
                   "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
                   "B point de coordonnées (3,0,0) dans le repère Rxyz\r\n"
                   "C point de coordonnées (0,3,0) dans le repère Rxyz\r\n") +
               si("K polygone convexe de sommets ABC\r\n"
                  "H point libre dans le polygone K\r\n"
                  "Objet libre H, paramètres: 0.2, 0.3\r\n") +
               "r réel libre de [0,10]\r\n"
               "Objet libre r, paramètre: 2.5\r\n" +
               si("f fonction: x|->r*x^2+1\r\n"
                  "s sphère de centre H et de rayon f(1) (unité de longueur Uxyz)\r\n") +
               "g fonction: (x,y)|->x*y+r\r\n"
               "G graphe de g sur [0,1] x [0,2] (3 x 5 points, repère Rxyz)\r\n"
               "Q polygone convexe de sommets ABC\r\n"
               "L point libre dans le polygone Q\r\n"
               "Objet libre L, paramètres: 0.1, 0.6\r\n"
               "S sphère de centre L et de rayon r (unité de longueur Uxyz)\r\n"
               "v fonction définie par valeurs (avec interpolation)\r\n"
               "Valeurs pour v: (0,0) (1,2.5) (3,5)\r\n";
    };
    TfigureVolfig& f = lis(lignes(true));
    ASSERT_NE(numero(f, "s"), 0);
    ASSERT_TRUE(volfig::supprimeEnsembleObjets(f, ensemble(f, {"K", "f"})));
    memeFigure(f, lis(lignes(false)));
}

// A protected object that would go refuses the whole deletion with 557,
// naming the object asked for: nothing changes, in the figure or in the
// caller's set, and no undo point is taken.
TEST_F(SuppressionVX, UnDependantProtegeRefuseTout) {
    for (const char* protection : {"Objets protégés: M\r\n", "Protéger M sauf d'une redéfinition\r\n"}) {
        TfigureVolfig& f = lis(std::string("A point de coordonnées (4,0,2) dans le repère Rxyz\r\n"
                                           "B point de coordonnées (1,2,3) dans le repère Rxyz\r\n"
                                           "Segment [AB]\r\n"
                                           "M milieu du segment [AB]\r\n") +
                               protection);
        const std::string avant = ecris(f);
        const int objets = f.nombreObjets;
        const commun::TensembleObjets demande = ensemble(f, {"A"});
        commun::TensembleObjets e = demande;
        tests::InterfaceEnregistreuse ui;
        commun::messagesSupprimes = false;
        EXPECT_FALSE(volfig::supprimeEnsembleObjets(f, e)) << protection;
        EXPECT_FALSE(volfig::etendSuppression(f, e));
        commun::messagesSupprimes = true;
        EXPECT_EQ(e, demande);
        EXPECT_EQ(f.nombreObjets, objets);
        EXPECT_EQ(ecris(f), avant);
        EXPECT_EQ(volfig::nombreEtatsFigure(f), 0);
        EXPECT_TRUE(f.fenetre.etat.demandesFenetre.empty());
        ASSERT_EQ(ui.boites.size(), 2u);
        EXPECT_EQ(volfig::argumentMessage1.vue(), "A") << "the object asked for, not the segment";
        EXPECT_EQ(ui.boites[0].texte, volfig::texteErreur(volfig::erreurSuppressionObjetProtege).texte());
    }
}

// The deletion refuses what it cannot undo, and an empty set.
TEST_F(SuppressionVX, SansPointDAnnulationRienNeChange) {
    TfigureVolfig& f = lis("A point de coordonnées (4,0,2) dans le repère Rxyz\r\n");
    EXPECT_FALSE(volfig::supprimeEnsembleObjets(f, {}));
    f.commentaire.assign(volfig::tailleBlocEtat, 'x');  // the text no longer fits a snapshot
    EXPECT_FALSE(volfig::supprimeEnsembleObjets(f, ensemble(f, {"A"})));
    EXPECT_NE(numero(f, "A"), 0);
    EXPECT_EQ(f.modifiee, 0);
}

// Numbers that work holds across the host's code follow the deletion as
// the record's own references do: gone with their object or its
// dependants, shifted above it, unchanged below it, none stays none.
TEST_F(SuppressionVX, NombresSuivisSuiventLaSuppression) {
    TfigureVolfig& f = lis(
        "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
        "B point de coordonnées (0,3,0) dans le repère Rxyz\r\n"
        "I milieu du segment [AB]\r\n"
        "C point de coordonnées (0,1,1) dans le repère Rxyz\r\n"
        "J milieu du segment [BC]\r\n"
        "D point de coordonnées (2,1,1) dans le repère Rxyz\r\n");
    const struct {
        const char* nom;  // nullptr: follows nothing
        bool part;
    } cas[] = {{"Rxyz", false}, {"A", false}, {"B", true}, {"I", true},
               {"C", false},    {"J", true},  {"D", false}, {nullptr, false}};
    std::vector<commun::ObjetSuivi> suivis;
    for (const auto& c : cas) {
        const std::uint8_t n = c.nom != nullptr ? numero(f, c.nom) : 0;
        if (c.nom != nullptr) ASSERT_NE(n, 0) << c.nom;
        suivis.emplace_back(f, n);
    }
    const std::uint8_t dAvant = suivis[6].numero();
    ASSERT_TRUE(volfig::supprimeEnsembleObjets(f, ensemble(f, {"B"})));
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].nom != nullptr ? cas[i].nom : "none");
        EXPECT_EQ(suivis[i].parti(), cas[i].part);
        EXPECT_EQ(suivis[i].numero(), cas[i].part || cas[i].nom == nullptr ? 0 : numero(f, cas[i].nom));
    }
    EXPECT_EQ(suivis[6].numero(), dAvant - 3);
}

// The settings that name a deleted object: the default unit goes to 0 (not
// Uxyz), the front and isolated planes are cleared whole, the keyboard
// object too, and the display zone closes with the last display.
TEST_F(SuppressionVX, ReglagesQuiNommentUnObjetSupprime) {
    TfigureVolfig& f = lis(
        "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
        "B point de coordonnées (3,0,0) dans le repère Rxyz\r\n"
        "C point de coordonnées (0,3,0) dans le repère Rxyz\r\n"
        "vec(u) (1,1,0) (repère Rxyz)\r\n"
        "U unité de longueur (vecteur unitaire vec(u))\r\n"
        "r réel libre de [0,10]\r\n"
        "T affichage du texte: bonjour\r\n"
        "Unité de longueur par défaut: U\r\n"
        "Plan de face par défaut: ABC en 10 étapes\r\n"
        "Plan ABC isolé par défaut\r\n"
        "Objet libre actif au clavier: r\r\n");
    ASSERT_NE(f.hauteurZoneAffichage, 0);
    ASSERT_EQ(f.uniteParDefaut, numero(f, "U"));
    ASSERT_EQ(f.planFrontal[0], numero(f, "A"));
    ASSERT_EQ(f.planIsoleObjets[1], numero(f, "B"));
    ASSERT_EQ(f.objetClavier, numero(f, "r"));
    f.planIsole = 1;

    volfig::supprimeEnsembleObjetsDirect(f, ensemble(f, {"T", "U"}));
    EXPECT_EQ(f.uniteParDefaut, 0);
    EXPECT_EQ(f.hauteurZoneAffichage, 0);
    EXPECT_EQ(f.objetClavier, numero(f, "r"));
    EXPECT_EQ(f.planIsoleObjets[1], numero(f, "B"));

    volfig::supprimeEnsembleObjetsDirect(f, ensemble(f, {"B", "r"}));
    EXPECT_EQ(f.planFrontal, (std::array<std::uint8_t, 3>{}));
    EXPECT_EQ(f.planIsoleObjets, (std::array<std::uint8_t, 3>{}));
    EXPECT_EQ(f.planIsole, 0);
    EXPECT_EQ(f.objetClavier, 0);
    EXPECT_EQ(noms(f), (std::vector<std::string>{"A", "C", "vec(u)"}));
    ASSERT_FALSE(f.fenetre.etat.demandesFenetre.empty());
    EXPECT_EQ(f.fenetre.etat.demandesFenetre.back().action, volfig::TactionFenetreVolfig::miseAJourMenus);
}

// Unprotecting ends both protections; protecting sets the plain one.
TEST_F(SuppressionVX, ProtectionDUnEnsemble) {
    TfigureVolfig& f = lis(
        "A point de coordonnées (0,0,0) dans le repère Rxyz\r\n"
        "B point de coordonnées (3,0,0) dans le repère Rxyz\r\n"
        "Protéger A sauf d'une redéfinition\r\n");
    const std::uint8_t A = numero(f, "A"), B = numero(f, "B");
    ASSERT_TRUE(volfig::etatBit6(f.objets[A]));
    EXPECT_FALSE(volfig::changeAttributEnsembleObjets(f, {}, true));
    ASSERT_TRUE(volfig::changeAttributEnsembleObjets(f, ensemble(f, {"A"}), false));
    EXPECT_FALSE(volfig::etatBit6(f.objets[A]));
    EXPECT_FALSE(volfig::etatBit1(f.objets[A]));
    EXPECT_EQ(f.modifiee, 1);
    EXPECT_EQ(volfig::nombreEtatsFigure(f), 1);
    ASSERT_TRUE(volfig::changeAttributEnsembleObjets(f, ensemble(f, {"A", "B"}), true));
    EXPECT_TRUE(volfig::etatBit1(f.objets[A]));
    EXPECT_TRUE(volfig::etatBit1(f.objets[B]));
}

// The sentence deletes without asking about protection, and a name it does
// not know changes nothing.
TEST_F(SuppressionVX, PhraseSupprimer) {
    const std::string debut =
        "B point de coordonnées (1,2,3) dans le repère Rxyz\r\n"
        "C point de coordonnées (0,1,0) dans le repère Rxyz\r\n";
    TfigureVolfig& f = lis("A point de coordonnées (4,0,2) dans le repère Rxyz\r\n" + debut +
                           "Segment [AB]\r\n"
                           "M milieu du segment [AB]\r\n"
                           "Objets protégés: M\r\n"
                           "Supprimer A, X\r\n");
    memeFigure(f, lis(debut));
    TfigureVolfig& g = lis(debut + "Supprimer X\r\n");
    memeFigure(g, lis(debut));
}

// Seeded random figures: a random set deleted, the figure is the one the
// text of the survivors makes, and the text written after the deletion
// reads back as itself.
TEST_F(SuppressionVX, FiguresAleatoiresCommeLeTexteDesSurvivants) {
    struct Ligne {
        std::string texte;
        std::set<int> dependances;  // earlier lines
    };
    for (unsigned graine = 1; graine <= 25; ++graine) {
        std::mt19937 alea(graine);
        const auto tire = [&](int n) { return static_cast<int>(alea() % static_cast<unsigned>(n)); };
        std::vector<Ligne> lignes;
        std::vector<int> points, reels;
        // One capital letter each: lower-case letters name built-in objects.
        const auto nom = [](int k) { return std::string(1, static_cast<char>('A' + k)); };
        const int nombre = 8 + tire(17);
        for (int k = 0; k < nombre; ++k) {
            const int genre = points.size() < 3 ? 0 : tire(6);
            Ligne l;
            const std::string n = nom(k);
            if (genre == 0) {
                l.texte = n + " point de coordonnées (" + std::to_string(tire(9)) + "," + std::to_string(tire(9)) +
                          "," + std::to_string(tire(9)) + ") dans le repère Rxyz";
                points.push_back(k);
            } else if (genre == 1) {
                l.texte = n + " réel libre de [0," + std::to_string(1 + tire(9)) + "]\r\nObjet libre " + n +
                          ", paramètre: 0." + std::to_string(1 + tire(9));
                reels.push_back(k);
            } else if (genre == 2) {
                const int a = points[tire(static_cast<int>(points.size()))];
                const int b = points[tire(static_cast<int>(points.size()))];
                l.texte = n + " image de " + nom(a) + " par l'homothétie de centre " + nom(b) + " et de rapport 0.5";
                l.dependances = {a, b};
                points.push_back(k);
            } else if (genre == 3 && !reels.empty()) {
                const int r = reels[tire(static_cast<int>(reels.size()))];
                const int c = points[tire(static_cast<int>(points.size()))];
                l.texte = n + " sphère de centre " + nom(c) + " et de rayon " + nom(r) + " (unité de longueur Uxyz)";
                l.dependances = {r, c};
            } else if (genre == 4 && !reels.empty()) {
                const int r = reels[tire(static_cast<int>(reels.size()))];
                l.texte = n + " = 2*" + nom(r) + "+1";
                l.dependances = {r};
                reels.push_back(k);
            } else {
                const int taille = static_cast<int>(points.size());
                const int i = tire(taille);
                const int a = points[i], b = points[(i + 1 + tire(taille - 1)) % taille];
                l.texte = n + " milieu du segment [" + nom(a) + nom(b) + "]";
                l.dependances = {a, b};
                points.push_back(k);
            }
            lignes.push_back(l);
        }
        std::set<int> supprimes;
        for (int k = 0; k < nombre; ++k)
            if (tire(4) == 0) supprimes.insert(k);
        // The lines that go: those asked for and every line that reads one.
        std::vector<bool> part(static_cast<std::size_t>(nombre));
        for (int k = 0; k < nombre; ++k) {
            part[k] = supprimes.count(k) != 0;
            for (int d : lignes[k].dependances) part[k] = part[k] || part[d];
        }
        std::string tout, survivants;
        for (int k = 0; k < nombre; ++k) {
            tout += lignes[k].texte + "\r\n";
            if (!part[k]) survivants += lignes[k].texte + "\r\n";
        }
        SCOPED_TRACE(tout);
        TfigureVolfig& f = lis(tout);
        commun::TensembleObjets e;
        for (int k : supprimes) e.set(numero(f, nom(k)));
        const bool vide = supprimes.empty();
        EXPECT_EQ(volfig::supprimeEnsembleObjets(f, e), !vide);
        memeFigure(f, lis(survivants));
        const std::string ecrit = ecris(f);
        TfigureVolfig& relue = lis(ecrit.substr(ecrit.find("\r\n") + 2));
        memeFigure(relue, f);
    }
}

}  // namespace
