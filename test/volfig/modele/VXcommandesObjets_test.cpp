// The command objects' work on the record: the next free name, random
// parameters within their bounds, and the iterative creation with its
// bounds and its substitution.
#include "volfig/modele/VXcommandesObjets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "commun/baseProc.h"
#include "test/volfig/langage/FiguresLuesEssai.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace {

using tests::FiguresTestsVX;
using volfig::TfigureVolfig;

class CommandesObjetsVX : public FiguresTestsVX {
protected:
    static commun::TrenumerotationObjets identite() {
        commun::TrenumerotationObjets n{};
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = static_cast<std::uint8_t>(i);
        return n;
    }
    bool reproduit(TfigureVolfig& f, const char* commande) {
        commun::TrenumerotationObjets n{};
        return volfig::reproduitObjets(f, numero(f, commande), n);
    }
};

TEST_F(CommandesObjetsVX, NomLibreSuivant) {
    TfigureVolfig& f = lis("A point libre dans l'espace\r\nA1 point libre dans l'espace\r\n"
                           "P3 point libre dans l'espace\r\nvec(u) = vec(A,A1)\r\n");
    struct Cas {
        const char* nom;
        bool vecteur;
        const char* attendu;
    };
    for (const Cas c : {Cas{"A", false, "A2"}, Cas{"P3", false, "P4"}, Cas{"B", false, "B1"}, Cas{"u", true, "u1"},
                        Cas{"u", false, "u1"}, Cas{"ABCDEFGHIJ", false, "ABCDEFGHI1"}, Cas{"Q99", false, "Q99"}}) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(volfig::nomLibreSuivant(f, c.nom, c.vecteur).texte(), c.attendu);
    }
}

// Random parameters stay within their objects' bounds: an interval's
// integer, a real of an interval, longitude and latitude on a sphere; an
// integer of [2, 2] gets 0; bounds beyond 30000 stop the command before it
// writes anything.
TEST_F(CommandesObjetsVX, ParametresAleatoiresDansLeursBornes) {
    commun::fixeGraineHasard(54);
    TfigureVolfig& f = lis("nb entier libre de [-3,3]\r\nr r\xE9" "el libre de [2,5]\r\nd entier libre de [2,2]\r\n"
                           "O point libre dans l'espace\r\nsp sph\xE8re de centre O et de rayon 2 (unit\xE9 de longueur Uxyz)\r\n"
                           "M point libre sur la sph\xE8re sp\r\n"
                           "al (touche A) affectation al\xE9" "atoire de nb, r, d, M\r\n");
    const std::uint8_t k = numero(f, "nb"), r = numero(f, "r"), d = numero(f, "d"), m = numero(f, "M");
    const std::uint8_t al = numero(f, "al");
    std::set<double> entiers;
    for (int essai = 0; essai < 200; ++essai) {
        volfig::TensembleObjets s;
        ASSERT_TRUE(volfig::tireParametresAleatoires(f, al, s));
        EXPECT_EQ(s.count(), 4u);
        const double tk = volfig::valeur4(f, k);
        // h / 6 for an integer h of 0..6.
        EXPECT_NEAR(tk * 6, std::round(tk * 6), 1e-12);
        EXPECT_GE(tk, 0);
        EXPECT_LE(tk, 1);
        entiers.insert(std::round(tk * 6));
        EXPECT_GE(volfig::valeur4(f, r), 0);
        EXPECT_LT(volfig::valeur4(f, r), 1);
        EXPECT_EQ(volfig::valeur4(f, d), 0);
        EXPECT_GE(volfig::valeur4(f, m), -180);
        EXPECT_LE(volfig::valeur4(f, m), 180);
        EXPECT_GE(volfig::valeur5(f, m), -90);
        EXPECT_LE(volfig::valeur5(f, m), 90);
    }
    EXPECT_EQ(entiers.size(), 7u) << "every integer of [-3, 3] drawn";

    TfigureVolfig& g = lis("r r\xE9" "el libre de [2,5]\r\ng2 entier libre de [-40000,3]\r\n"
                           "al (touche A) affectation al\xE9" "atoire de r, g2\r\n");
    const double avant = volfig::valeur4(g, numero(g, "r"));
    volfig::TensembleObjets s;
    EXPECT_FALSE(volfig::tireParametresAleatoires(g, numero(g, "al"), s));
    EXPECT_EQ(volfig::valeur4(g, numero(g, "r")), avant);
}

// Copying P3 with A replaced by P3 makes P4 from P3 and B; the next run
// makes P5 from P4: the command's lists name the new generation.
TEST_F(CommandesObjetsVX, IterationRemplaceParLaNouvelleGeneration) {
    TfigureVolfig& f = lis(point("A", 0, 0, 0) + point("B", 8, 0, 0) + "P3 milieu du segment [AB]\r\n" +
                           "it (touche I) it\xE9ration: P3 en rempla\xE7" "ant A respectivement par P3\r\n");
    const int avant = f.nombreObjets;
    commun::TrenumerotationObjets n{};
    const std::uint8_t it = numero(f, "it");
    EXPECT_EQ(f.objets[it].debutCellules, 1) << "the length of the first list, kept from the text";
    ASSERT_TRUE(volfig::reproduitObjets(f, it, n));
    EXPECT_EQ(f.nombreObjets, avant + 1);
    const std::uint8_t p4 = numero(f, "P4");
    ASSERT_NE(p4, 0);
    EXPECT_DOUBLE_EQ(volfig::valeur1(f, p4), 6);
    EXPECT_EQ(volfig::parent1(f, p4), numero(f, "P3"));
    // The command came after its new parents; the map says where it went.
    EXPECT_EQ(n[it], numero(f, "it"));
    EXPECT_GT(numero(f, "it"), p4);
    ASSERT_TRUE(reproduit(f, "it"));
    const std::uint8_t p5 = numero(f, "P5");
    ASSERT_NE(p5, 0);
    EXPECT_DOUBLE_EQ(volfig::valeur1(f, p5), 7);
    EXPECT_EQ(volfig::parent1(f, p5), p4);
}

// Two objects to copy with 249 objects held would pass 250: nothing done;
// one fewer object and the copy is made. Trace mode forbids it.
TEST_F(CommandesObjetsVX, IterationBorneeA250Objets) {
    std::string lignes = point("A", 0, 0, 0) + point("B", 8, 0, 0) + "C milieu du segment [AB]\r\n" +
                         "D milieu du segment [AC]\r\n";
    for (int i = 0; i < 231; ++i) lignes += "x" + std::to_string(i) + " r\xE9" "el libre\r\n";
    TfigureVolfig& f = lis(lignes + "it (touche I) it\xE9ration: C, D en rempla\xE7" "ant A respectivement par D\r\n");
    ASSERT_EQ(f.nombreObjets, 249);
    const TfigureVolfig avant = f;
    EXPECT_FALSE(reproduit(f, "it"));
    EXPECT_EQ(f.nombreObjets, 249);
    EXPECT_EQ(f.valeursUtilisees, avant.valeursUtilisees);
    EXPECT_EQ(f.parentsUtilises, avant.parentsUtilises);
    EXPECT_EQ(f.texteNoms, avant.texteNoms);

    TfigureVolfig& g = lis(point("A", 0, 0, 0) + point("B", 8, 0, 0) + "C milieu du segment [AB]\r\n" +
                           "D milieu du segment [AC]\r\n" +
                           "it (touche I) it\xE9ration: C, D en rempla\xE7" "ant A respectivement par D\r\n");
    g.modeTrace = 1;
    EXPECT_FALSE(reproduit(g, "it"));
    g.modeTrace = 0;
    ASSERT_TRUE(reproduit(g, "it"));
    // C1 from D and B, D1 from D and C1.
    EXPECT_DOUBLE_EQ(volfig::valeur1(g, numero(g, "C1")), 5);
    EXPECT_DOUBLE_EQ(volfig::valeur1(g, numero(g, "D1")), 3.5);
}

// A copied solid gets a record of its own, computed from its copied
// vertices; the original's record stays as it was.
TEST_F(CommandesObjetsVX, IterationDonneSonSolideALaCopie) {
    TfigureVolfig& f = lis(point("A", 0, 0, 0) + point("B", 4, 0, 0) + point("C", 0, 4, 0) + point("D", 0, 0, 4) +
                           "E milieu du segment [AB]\r\nT poly\xE8" "dre convexe de sommets EBCD\r\n" +
                           "it (touche I) it\xE9ration: E, T en rempla\xE7" "ant A respectivement par E\r\n");
    const std::uint8_t t = numero(f, "T");
    const std::uint8_t libres = volfig::nombrePlacesSolidesLibres(*volfig::tableSolides(f));
    ASSERT_TRUE(reproduit(f, "it"));
    const std::uint8_t t1 = numero(f, "T1");
    ASSERT_NE(t1, 0);
    EXPECT_NE(f.objets[t1].emplacementAnnexe, 0);
    EXPECT_NE(f.objets[t1].emplacementAnnexe, f.objets[t].emplacementAnnexe);
    EXPECT_EQ(volfig::nombrePlacesSolidesLibres(*volfig::tableSolides(f)), libres - 1);
    EXPECT_EQ(f.objets[t1].indefini, 0);
    EXPECT_EQ(volfig::parent1(f, t1), numero(f, "E1"));
    EXPECT_DOUBLE_EQ(volfig::valeur1(f, numero(f, "E1")), 3);
}

// A copied function gets a record of its own; its formula reads the
// replacement.
TEST_F(CommandesObjetsVX, IterationDonneSaFonctionALaCopie) {
    TfigureVolfig& f = lis("a r\xE9" "el libre\r\nb = a+1\r\ng fonction: t|->b*t\r\nc = g(2)\r\n"
                           "it (touche I) it\xE9ration: b, g, c en rempla\xE7" "ant a respectivement par b\r\n");
    ASSERT_TRUE(reproduit(f, "it"));
    const std::uint8_t g = numero(f, "g"), g1 = numero(f, "g1"), c1 = numero(f, "c1");
    ASSERT_NE(g1, 0);
    ASSERT_NE(c1, 0);
    EXPECT_NE(f.objets[g1].emplacementFonction, 0);
    EXPECT_NE(f.objets[g1].emplacementFonction, f.objets[g].emplacementFonction);
    // c = g(2) = 2 (a + 1), c1 = g1(2) = 2 (a + 2).
    const double a = volfig::valeur1(f, numero(f, "a"));
    EXPECT_DOUBLE_EQ(volfig::valeur1(f, numero(f, "c")), 2 * (a + 1));
    EXPECT_DOUBLE_EQ(volfig::valeur1(f, c1), 2 * (a + 2));
}

TEST_F(CommandesObjetsVX, CommandesDUneTouche) {
    TfigureVolfig& f = lis("A point libre dans l'espace\r\nq1 (touche Q) quitter un mode trace\r\n"
                           "z (touche Z) quitter un mode trace\r\nq2 (touche Q) quitter un mode trace\r\n");
    EXPECT_EQ(volfig::commandesDeTouche(f, 'Q'), (std::vector<std::uint8_t>{numero(f, "q1"), numero(f, "q2")}));
    EXPECT_TRUE(volfig::commandesDeTouche(f, 'W').empty());
}

}  // namespace
