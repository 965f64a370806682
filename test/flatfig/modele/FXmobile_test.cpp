// The mobile: its dependants, its keyboard steps by construction with their
// limits, loops and refusals, the stick-to rule and the host's notice.
#include "flatfig/modele/FXmobile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXobjet.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {
namespace {

const char* const figureMobiles =
    "Figure Flatfig\r\n"
    "A point libre\r\n"
    "Objet libre A, paramètres: 0, 0\r\n"
    "B point libre\r\n"
    "Objet libre B, paramètres: 4, 2\r\n"
    "s segment [AB]\r\n"
    "M point libre sur le segment s\r\n"
    "I milieu du segment [AM]\r\n"
    "C point libre\r\n"
    "Objet libre C, paramètres: -3, 5\r\n"
    "E point libre\r\n"
    "Objet libre E, paramètres: 3, -1\r\n"
    "d droite (BA)\r\n"
    "P point libre sur la droite d\r\n"
    "K cadre de diagonale [AB]\r\n"
    "Q point libre dans le cadre K\r\n"
    "F point libre\r\n"
    "Objet libre F, paramètres: 4, 0\r\n"
    "K2 cadre de diagonale [AF]\r\n"
    "Q2 point libre dans le cadre K2\r\n"
    "x réel libre de [0 10]\r\n"
    "n entier libre de [3 3]\r\n"
    "k entier libre de [0 4]\r\n"
    "u réel libre\r\n";

class Mobile : public tests::TestFigureTexte {
protected:
    void SetUp() override { installe(figureMobiles); }
    TobjetFlatfig& o(const char* nom) { return f->objets[static_cast<std::size_t>(numero(nom))]; }
    double& v(const char* nom, int j) { return f->valeurs[static_cast<std::size_t>(o(nom).premiereValeur + j - 1)]; }
    double& pas(const char* nom) { return v(nom, o(nom).nombreValeurs); }
    void recalcule() {
        TensembleObjets tous;
        for (int a = premierObjetUtilisateur; a <= f->nombreObjets; ++a) tous.set(static_cast<std::size_t>(a));
        recalculeEnsemble(*f, tous);
    }
    std::vector<std::string> marques() {
        std::vector<std::string> noms;
        for (int a = premierObjetUtilisateur; a <= f->nombreObjets; ++a)
            if (etatBit9(f->objets[static_cast<std::size_t>(a)])) {
                ChaineCourte<80> nom;
                nomEcritObjet(*f, a, nom);
                noms.push_back(nom.texte());
            }
        return noms;
    }
    HWND hote = reinterpret_cast<HWND>(0x4321);
};

// The mobile and what depends on it carry bit 9, nothing else; an undefined
// object does not become the mobile.
TEST_F(Mobile, DependantsMarques) {
    choisitMobile(*f, numero("M"));
    EXPECT_EQ(f->objetPiloteClavier, numero("M"));
    EXPECT_EQ(marques(), (std::vector<std::string>{"M", "I"}));
    choisitMobile(*f, numero("A"));
    EXPECT_EQ(marques(), (std::vector<std::string>{"A", "s", "M", "I", "d", "P", "K", "Q", "K2", "Q2"}));

    o("C").indefini = true;
    choisitMobile(*f, numero("C"));
    EXPECT_EQ(f->objetPiloteClavier, numero("A"));
    choisitMobile(*f, 250);
    EXPECT_EQ(f->objetPiloteClavier, numero("A"));

    // Recomputing after the mobile moves its dependants only.
    choisitMobile(*f, numero("M"));
    v("M", 3) = 0.5;
    recalculeApresMobile(*f);
    EXPECT_DOUBLE_EQ(v("M", 1), 2);
    EXPECT_DOUBLE_EQ(v("I", 1), 1);
    EXPECT_DOUBLE_EQ(v("I", 2), 0.5);
}

// One keyboard step for each shape of free object: the answer, the parameter
// after it, and the notice a host gets for an accepted step.
TEST_F(Mobile, PasClavier) {
    f->fenetre.fenetreHote = hote;
    struct Cas {
        const char* mobile;
        int valeur;           // the parameter the step changes
        double avant, pasObjet;
        bool boucle;
        std::uint8_t fleche;
        bool accepte;
        double apres;
    } cas[] = {
        // A point on a segment stops at its ends; at an end the step away is refused.
        {"M", 3, 0.95, 0.1, false, flecheDroite, true, 1},
        {"M", 3, 1, 0.1, false, flecheDroite, false, 1},
        {"M", 3, 1, 0.1, false, flecheGauche, true, 0.9},
        {"M", 3, 0, 0.1, false, flecheGauche, false, 0},
        // (BA) goes down to the left: right and up decrease the parameter.
        // (bit 4 set: the step counts in multiples of the carrying vector).
        {"P", 3, 0.5, 0.25, true, flecheDroite, true, 0.25},
        {"P", 3, 0.5, 0.25, true, flecheHaut, true, 0.25},
        {"P", 3, 0.5, 0.25, true, flecheGauche, true, 0.75},
        // A looped real variable wraps: 0.95 + 0.1 of [0 10] gives 0.05.
        {"x", 4, 0.95, 1, true, flecheHaut, true, 0.05},
        {"x", 4, 0.95, 1, false, flecheHaut, true, 1},
        {"x", 4, 1, 1, false, flecheHaut, false, 1},
        {"x", 4, 0.02, 1, true, flecheBas, true, 0.92},
        // A looped integer variable over [3 3] has no step to take.
        {"n", 4, 0, 1, true, flecheHaut, false, 0},
        // [0 4] looped: 4 + 1 wraps to 0, 0 - 2 to 3.
        {"k", 4, 1, 1, true, flecheHaut, true, 0},
        {"k", 4, 0, 2, true, flecheBas, true, 0.75},
        {"k", 4, 1, 1, false, flecheHaut, false, 1},
        {"u", 1, 2, 0.5, false, flecheGauche, true, 1.5},
        // A free point: up and down move y, right and left x; bit 4 set, the
        // step is in world units.
        {"C", 2, 5, 0.5, true, flecheBas, true, 4.5},
        {"C", 1, -3, 0.5, true, flecheDroite, true, -2.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mobile) + " " + std::to_string(c.fleche) + " from " + std::to_string(c.avant));
        TobjetFlatfig& m = o(c.mobile);
        fixeBitsEtat(m, etatModeAlternatif, c.boucle);
        v(c.mobile, c.valeur) = c.avant;
        pas(c.mobile) = c.pasObjet;
        recalcule();
        choisitMobile(*f, numero(c.mobile));
        ui.messages.clear();
        EXPECT_EQ(deplaceMobileClavier(*f, c.fleche), c.accepte);
        EXPECT_NEAR(v(c.mobile, c.valeur), c.apres, 1e-12);
        const std::vector<tests::MessageTransmis> avis =
            c.accepte ? std::vector<tests::MessageTransmis>{{hote, WM_KEYUP, 1033, numero(c.mobile), false}}
                      : std::vector<tests::MessageTransmis>{};
        EXPECT_EQ(ui.recusPar(hote), avis);
        if (c.accepte) {
            EXPECT_EQ(f->dernierLibreBouge, numero(c.mobile));
        }
    }
}

// A point in a frame moves each fraction by the step over the frame's own
// dimension along it; a flat frame gives no step in the flat direction.
TEST_F(Mobile, PasDansCadre) {
    for (const char* q : {"Q", "Q2"}) {
        fixeBitsEtat(o(q), etatModeAlternatif, true);  // the step in world units
        pas(q) = 0.2;
        v(q, 3) = 0.5;
        v(q, 4) = 0.5;
    }
    recalcule();
    choisitMobile(*f, numero("Q"));
    EXPECT_TRUE(deplaceMobileClavier(*f, flecheDroite));
    EXPECT_NEAR(v("Q", 3), 0.55, 1e-12) << "0.2 over the width 4";
    EXPECT_TRUE(deplaceMobileClavier(*f, flecheHaut));
    EXPECT_NEAR(v("Q", 4), 0.6, 1e-12) << "0.2 over the height 2";
    EXPECT_NEAR(v("Q", 1), 2.2, 1e-12);
    EXPECT_NEAR(v("Q", 2), 1.2, 1e-12);

    choisitMobile(*f, numero("Q2"));
    EXPECT_FALSE(deplaceMobileClavier(*f, flecheHaut)) << "the frame has no height";
    EXPECT_EQ(v("Q2", 4), 0.5);
    EXPECT_TRUE(deplaceMobileClavier(*f, flecheGauche));
    EXPECT_NEAR(v("Q2", 3), 0.45, 1e-12);
}

// The step's unit and its doubling and halving.
TEST_F(Mobile, TailleDuPas) {
    EXPECT_EQ(pasClavierMobile(*f), 1) << "no mobile";
    EXPECT_FALSE(multipliePasMobile(*f, 2));
    choisitMobile(*f, numero("k"));
    pas("k") = 3;
    EXPECT_TRUE(multipliePasMobile(*f, 0.5));
    EXPECT_EQ(pas("k"), 2) << "1.5 rounded to the even neighbour";
    EXPECT_TRUE(multipliePasMobile(*f, 0.5));
    EXPECT_TRUE(multipliePasMobile(*f, 0.5) == false && pas("k") == 1) << "at least 1";
    choisitMobile(*f, numero("x"));
    pas("x") = 2.5;
    EXPECT_DOUBLE_EQ(pasClavierMobile(*f), 0.25) << "a fraction of [0 10]";
    fixeBitsEtat(o("x"), etatNonModifiable, true);
    EXPECT_FALSE(multipliePasMobile(*f, 2));
    EXPECT_EQ(pas("x"), 2.5);
}

// A point stuck to another follows it when the mobile moves that one.
TEST_F(Mobile, PointQuiColle) {
    o("E").objetAttache = static_cast<std::uint8_t>(numero("I"));
    choisitMobile(*f, numero("M"));
    TensembleObjets e;
    ensembleApresMouvement(*f, e);
    EXPECT_TRUE(e.test(static_cast<std::size_t>(numero("E"))));
    EXPECT_TRUE(e.test(static_cast<std::size_t>(numero("I"))));
    EXPECT_FALSE(e.test(static_cast<std::size_t>(numero("C"))));
    EXPECT_EQ(v("E", 1), v("I", 1));
    EXPECT_EQ(v("E", 2), v("I", 2));
}

}  // namespace
}  // namespace flatfig
