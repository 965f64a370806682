// Selection requests on the empty figure and on a small fixture: what each
// kind of rule admits, the access filter and its two exceptions, the extra
// line pieces of the hit test, and the tables of commands and style codes.
#include "flatfig/modele/FXdemandesSelection.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "test/support/EnsembleDe.h"
#include "test/support/FigureEvaluee.h"

namespace flatfig {
namespace {

using tests::ensembleDe;

// The table gives the exact set each request must return when only the built-in objects exist, so
// a rule that lets in one built-in too many fails here as surely as one that misses one.
TEST(DemandesSelection, FigureVide) {
    tests::FigureEvaluee t;
    // Requests 58, 91 and 17 must return this object all the same, so their rows show that being
    // hidden does not exclude it. If it started visible, they would no longer prove that.
    ASSERT_FALSE(objetVisible(t.f->objets[objetRepere].style));  // the built-in system starts hidden
    const struct {
        TgenreDemande demande;
        TensembleObjets attendu;
    } cas[] = {
        {19, {}},
        {58, ensembleDe({objetRepere})},
        {1, ensembleDe({objetOrigine})},
        {16, {}},
        {91, ensembleDe({objetRepere})},
        {97, {}},
        {17, ensembleDe({objetRepere})},
    };
    for (const auto& c : cas) EXPECT_EQ(objetsSelectionnables(*t.f, c.demande, false), c.attendu) << c.demande;
    // The emptiness test must agree with the sets above: rows 19 and 97 are empty, row 58 holds
    // one object.
    EXPECT_TRUE(ensembleSelectionVide(*t.f, 19));
    EXPECT_TRUE(ensembleSelectionVide(*t.f, 97));
    EXPECT_FALSE(ensembleSelectionVide(*t.f, 58));
}

// Each test builds its own instance, because some of them change the state of the objects
// afterwards.
class Fixture {
public:
    Fixture() {
        a = t.point(0, 0);
        b = t.point(1, 0);
        interdit = t.objet(constructions::pointLibre, {}, {2, 0}, etatAccesInterdit);
        protege = t.objet(constructions::pointLibre, {}, {3, 0}, etatProtege);
        segment = t.objet(34, {a, b});
        demiDroite = t.objet(33, {a, b});
        droite = t.objet(30, {a, b});
        // A segment given by its values instead of the points a and b. Request 12 when designating
        // takes segment but not this one, and request 20 takes this one but not segment.
        autreSegment = t.donne(TgenreObjet::segment, {0, 0, 1, 1});
    }
    tests::FigureEvaluee t;
    // Object numbers in t.f, used both as indexes into objets and as bit positions in the expected
    // sets.
    int a, b, interdit, protege, segment, demiDroite, droite, autreSegment;
};

TEST(DemandesSelection, FiltreDAcces) {
    Fixture x;
    // A reference, not a copy: the change made to a further down is seen by the last call through
    // f.
    const TfigureFlatfig& f = *x.t.f;
    for (TgenreDemande d : {0, 1, 2, 81, 150, 65535}) {
        EXPECT_FALSE(objetsSelectionnables(f, d, false).test(static_cast<std::size_t>(x.interdit))) << d;
    }
    EXPECT_TRUE(objetsSelectionnables(f, 1, false).test(static_cast<std::size_t>(x.a)));
    // The two exceptions differ: 17 lets the forbidden object in, while 82 returns nothing else.
    EXPECT_TRUE(objetsSelectionnables(f, 17, false).test(static_cast<std::size_t>(x.interdit)));
    EXPECT_EQ(objetsSelectionnables(f, 82, false), ensembleDe({x.interdit}));
    // Request 0 and the kinds without a row take every number, past the object count too.
    for (TgenreDemande d : {0, 2, 150}) {
        TensembleObjets attendu;
        attendu.set();
        attendu.reset(0);
        // The access filter still applies when a request has no rule of its own, so this bit is
        // cleared from the full set.
        attendu.reset(static_cast<std::size_t>(x.interdit));
        EXPECT_EQ(objetsSelectionnables(f, d, false), attendu) << d;
    }
    // Undefined: out of request 17.
    x.t.f->objets[static_cast<std::size_t>(x.a)].indefini = true;
    EXPECT_FALSE(objetsSelectionnables(f, 17, false).test(static_cast<std::size_t>(x.a)));
}

// Request 12 appears twice to isolate the flag: designating adds segment and demiDroite to the
// same seven objects, and still leaves autreSegment out.
TEST(DemandesSelection, ReglesSurLaFixture) {
    Fixture x;
    const TfigureFlatfig& f = *x.t.f;
    const struct {
        TgenreDemande demande;
        bool modeDesignation;
        TensembleObjets attendu;
    } cas[] = {
        {12, false, ensembleDe({objetOrigine, objetAxeX, objetAxeY, x.a, x.b, x.protege, x.droite})},
        {12, true, ensembleDe({objetOrigine, objetAxeX, objetAxeY, x.a, x.b, x.protege, x.droite, x.segment, x.demiDroite})},
        {10, true, ensembleDe({objetOrigine, x.a, x.b, x.protege, x.segment, x.autreSegment})},
        {20, false, ensembleDe({x.a, x.b, x.droite, x.autreSegment})},
        {19, false, ensembleDe({x.a, x.b, x.segment, x.demiDroite, x.droite, x.autreSegment})},
        {54, false, ensembleDe({x.a, x.b})},  // the origin is a point, but the range starts at 2
        {77, false, ensembleDe({x.protege})},
        {73, false, ensembleDe({x.a, x.b, x.protege})},
        {103, false, ensembleDe({x.a, x.b, x.protege})},
        {82, false, ensembleDe({x.interdit})},
        {100, false, {}},
    };
    for (const auto& c : cas) {
        // The suffix tells the two rows of request 12 apart in a failure message.
        EXPECT_EQ(objetsSelectionnables(f, c.demande, c.modeDesignation), c.attendu)
            << c.demande << (c.modeDesignation ? " designating" : "");
    }
    // Forbidden to drive: out of 73, into 79.
    fixeBitsEtat(x.t.f->objets[static_cast<std::size_t>(x.b)], etatPilotageInterdit, true);
    // The table above had b in 73, so the state bit alone moves it out.
    EXPECT_FALSE(objetsSelectionnables(f, 73, false).test(static_cast<std::size_t>(x.b)));
    EXPECT_EQ(objetsSelectionnables(f, 79, false), ensembleDe({x.b}));
}

// Ranges are checked at their ends: styles 16 and 21 both give 54, then 22 gives 1 and 23 starts
// the next range. Entries without a case of their own, negative ones included, fall back to 81 for
// commands and 51 for styles.
TEST(DemandesSelection, CommandesEtStyles) {
    const struct {
        std::int32_t entree;
        TgenreDemande demande;
    } commandes[] = {{77, 75}, {84, 18}, {92, 19}, {96, 102}, {97, 101}, {98, 78}, {107, 80}, {108, 79},
                     {109, 82}, {111, 77}, {116, 96}, {106, 81}, {110, 81}, {114, 81}, {0, 81}, {-1, 81}},
      styles[] = {{15, 51}, {16, 54}, {21, 54}, {22, 1}, {23, 52}, {26, 52}, {27, 95}, {29, 95}, {30, 58},
                  {31, 65}, {39, 65}, {40, 16}, {41, 91}, {42, 51}, {0, 51}, {101, 51}, {120, 51}, {-5, 51}};
    for (const auto& c : commandes) EXPECT_EQ(genreDemandeSelonCommande(c.entree), c.demande) << c.entree;
    for (const auto& s : styles) EXPECT_EQ(genreDemandeSelonStyle(s.entree), s.demande) << s.entree;
}

}  // namespace
}  // namespace flatfig
