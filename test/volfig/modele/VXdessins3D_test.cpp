/*
 * Checks the 3D drawing records and trace records kept for a figure's objects: which record a
 * numeric code creates, when lists refuse an entry, how freeing and copying treat null and filled
 * tables, and how a full trace wraps round. The create functions fill an owning reference, either
 * a local one or a numbered slot of a table, and the class-specific data sits in a std::variant
 * read through part or std::visit. The reuse test dirties a record, gives it back to its table and
 * makes another there; the helper that dirties and the one that expects defaults must be changed
 * together. The copy tests share a table filler and destroy the source before reading the copy.
 */
#include "volfig/modele/VXdessins3D.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXcopiesFigure.h"

namespace {

using namespace volfig;
using commun::TgenreObjet;

TEST(Dessins3D, ChaqueGenreRecoitLaClasseDeSaTable) {
    struct Cas {
        int code;
        TclasseDessin3D classe;
    };
    // Several codes share one class: 2, 3 and 4 all give a line, 25, 26 and 31 a polyhedron. The
    // class aucune marks codes for which no record is made, here 17, 28 and 0.
    const Cas cas[] = {
        {1, TclasseDessin3D::point},      {2, TclasseDessin3D::ligne},      {3, TclasseDessin3D::ligne},
        {4, TclasseDessin3D::ligne},      {5, TclasseDessin3D::polyligne},  {6, TclasseDessin3D::polyligne},
        {16, TclasseDessin3D::polyligne}, {25, TclasseDessin3D::polyedre},  {26, TclasseDessin3D::polyedre},
        {31, TclasseDessin3D::polyedre},  {27, TclasseDessin3D::sphere},    {29, TclasseDessin3D::cylindre},
        {30, TclasseDessin3D::cylindre},  {32, TclasseDessin3D::cylindre},  {33, TclasseDessin3D::calotte},
        {34, TclasseDessin3D::maillage},  {50, TclasseDessin3D::axeGradue}, {17, TclasseDessin3D::aucune},
        {28, TclasseDessin3D::aucune},    {0, TclasseDessin3D::aucune},
    };
    for (const Cas& c : cas) {
        // Declared inside the loop so that each code starts from a null reference; a reference
        // kept from the previous case would not be replaced, and the class check would see the old
        // record.
        PdessinObjet3D d;
        nouveauDessin3D(c.code, d);
        if (c.classe == TclasseDessin3D::aucune) {
            EXPECT_EQ(d, nullptr) << c.code;
            continue;
        }
        ASSERT_NE(d, nullptr) << c.code;
        EXPECT_EQ(d->classe, c.classe) << c.code;
        EXPECT_EQ(d->dansPlanIsole, 0);
    }
    // A reference already set is left as it is.
    PdessinObjet3D d;
    nouveauDessin3D(1, d);
    // The raw address is kept to prove that the second call, with a code of another class, neither
    // replaces the record nor converts it: asked for 5, it stays the point made for 1.
    TdessinObjet3D* avant = d.get();
    nouveauDessin3D(5, d);
    EXPECT_EQ(d.get(), avant);
    EXPECT_EQ(d->classe, TclasseDessin3D::point);
}

TEST(Dessins3D, LesListesRefusentAuDelaDeLeurCapacite) {
    PdessinObjet3D d;
    nouveauDessin3D(5, d);
    auto& poly = d->part<TdessinPolyligne3D>();
    // Each append must succeed right up to the limit, and ASSERT stops at the first refusal. The
    // size check after the refused append ties the limit to 1000 and shows that the refusal added
    // nothing.
    for (int i = 0; i < nombreMaxPointsListe; ++i) ASSERT_TRUE(poly.points.ajoute({0, {i, 0, 0}}));
    EXPECT_FALSE(poly.points.ajoute({}));
    EXPECT_EQ(poly.points.size(), 1000);
    PdessinObjet3D g;
    nouveauDessin3D(codeAxeGradue, g);
    auto& axe = g->part<TdessinAxeGradue3D>();
    // The graduation list has its own, smaller capacity: 50 entries are accepted and the 51st is
    // refused.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(axe.graduations.ajoute({}));
    EXPECT_FALSE(axe.graduations.ajoute({}));
}

TEST(Dessins3D, LiberationDeReferencesNullesSansEffet) {
    PdessinObjet3D d;
    // Each release function must accept a reference that was never filled and leave it null, so
    // callers need not test it first.
    libereDessin3D(d);
    EXPECT_EQ(d, nullptr);
    PtableDessins t;
    libereTableDessins(t);
    EXPECT_EQ(t, nullptr);
    PtraceObjet tr;
    libereTrace(tr);
    EXPECT_EQ(tr, nullptr);
    PtableTraces tt;
    libereTableTraces(tt);
    EXPECT_EQ(tt, nullptr);
    PtableDessins copie;
    // The source t is still null here, so copying it must leave the destination null too, not
    // create an empty table.
    copieTableDessins(t, copie);
    EXPECT_EQ(copie, nullptr);
}

// Every field of the record away from a new record's.
void salit(TdessinObjet3D& d) {
    // These values must differ from a new record's. If one matched its default, the reuse test
    // would pass even when that field was never reset.
    d.dansPlanIsole = 1;
    d.couleur = 0x123456;
    const TpointDessin3D q{1, {1, 2, 3}};
    // The generic lambda is instantiated once per alternative of the variant. The if constexpr
    // tests are needed because p.points, for one, does not exist in every alternative; a plain if
    // would not compile.
    std::visit(
        [&](auto& p) {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, TdessinPoint3D>) p.p = {1, 2, 3};
            if constexpr (std::is_same_v<P, TdessinLigne3D>) p.second = {1, 2, 3};
            if constexpr (std::is_same_v<P, TdessinPolyligne3D>) {
                p.points.ajoute(q);
                // Creates the optional hatch list, which is absent in a new record; the reused
                // record must have lost it.
                p.hachures.cree();
            }
            if constexpr (std::is_same_v<P, TdessinAxeGradue3D>) p.graduations.ajoute({1, 2, 3});
            if constexpr (std::is_same_v<P, TdessinPolyedre3D>) {
                p.polygoneSeul = 1;
                p.aretes.ajoute({1, 1, {1, 0, 0}, {0, 1, 0}});
                p.faces.ajoute({});
            }
            if constexpr (std::is_same_v<P, TdessinSphere3D>) {
                p.contour.nombrePas = 12;
                p.contour.cosinus.ajoute(1);
                p.contour.sinus.ajoute(1);
                p.latitudes.cree();
            }
            if constexpr (std::is_same_v<P, TdessinCylindre3D>) {
                p.baseDansPlanIsole = 1;
                p.base.ajoute(q);
                p.sommet.ajoute(q);
                p.hachures.cree();
                // Both flags are 1 in a new cylinder, so zero is the dirty value here, the reverse
                // of most fields.
                p.generatriceOtee = {0, 0};
            }
            if constexpr (std::is_same_v<P, TdessinCalotte3D>) {
                p.base.ajoute(q);
                p.contourVisible.ajoute(q);
                p.nombrePasBase = 5;
                p.contour.cosinus.ajoute(1);
                p.latitudes.cree();
            }
            if constexpr (std::is_same_v<P, TdessinMaillage3D>) {
                // Another field whose default is 1, so it is dirtied with 0.
                p.tousNoeudsGardes = 0;
                p.nu = 4;
                p.noeuds.ajoute({});
            }
        },
        d.contenu);
}

// The record is as a new one of its class is.
void verifieNeuf(const TdessinObjet3D& d) {
    EXPECT_EQ(d.dansPlanIsole, 0);
    EXPECT_EQ(d.couleur, 0u);
    // Looks at whichever alternative the record holds, so it passes for a clean record of the
    // wrong class; the caller has to compare the class and the variant index itself.
    std::visit(
        [](const auto& p) {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, TdessinPoint3D>) EXPECT_EQ(p.p.x, 0);
            if constexpr (std::is_same_v<P, TdessinLigne3D>) EXPECT_EQ(p.second.x, 0);
            if constexpr (std::is_same_v<P, TdessinPolyligne3D>) {
                EXPECT_TRUE(p.points.empty());
                EXPECT_FALSE(p.hachures);
            }
            if constexpr (std::is_same_v<P, TdessinAxeGradue3D>) EXPECT_TRUE(p.graduations.empty());
            if constexpr (std::is_same_v<P, TdessinPolyedre3D>) {
                EXPECT_EQ(p.polygoneSeul, 0);
                EXPECT_TRUE(p.aretes.empty());
                EXPECT_TRUE(p.faces.empty());
            }
            if constexpr (std::is_same_v<P, TdessinSphere3D>) {
                EXPECT_EQ(p.contour.nombrePas, 0);
                EXPECT_TRUE(p.contour.cosinus.empty());
                EXPECT_TRUE(p.contour.sinus.empty());
                EXPECT_FALSE(p.latitudes);
            }
            if constexpr (std::is_same_v<P, TdessinCylindre3D>) {
                EXPECT_EQ(p.baseDansPlanIsole, 0);
                EXPECT_TRUE(p.base.empty());
                EXPECT_TRUE(p.sommet.empty());
                EXPECT_FALSE(p.hachures);
                // The parentheses keep the commas of the array type and of its initialiser from
                // being read as extra macro arguments.
                EXPECT_EQ(p.generatriceOtee, (std::array<std::uint8_t, 2>{1, 1}));
            }
            if constexpr (std::is_same_v<P, TdessinCalotte3D>) {
                EXPECT_TRUE(p.base.empty());
                EXPECT_TRUE(p.contourVisible.empty());
                EXPECT_EQ(p.nombrePasBase, 0);
                EXPECT_TRUE(p.contour.cosinus.empty());
                EXPECT_FALSE(p.latitudes);
            }
            if constexpr (std::is_same_v<P, TdessinMaillage3D>) {
                EXPECT_EQ(p.tousNoeudsGardes, 1);
                EXPECT_EQ(p.nu, 0);
                EXPECT_TRUE(p.noeuds.empty());
            }
        },
        d.contenu);
}

// A record made in the storage of one taken off an object, of the same
// class or another, is a new record of its own class.
TEST(Dessins3D, UnDessinReprisEstCommeNeuf) {
    // One code for each drawing class, so the two loops try every ordered pair of classes,
    // including each class followed by itself.
    const int codes[] = {1, 2, 5, 25, 27, 29, 33, 34, codeAxeGradue};
    for (int avant : codes)
        for (int code : codes) {
            // A new table for each pair, so the record given back below is the only one it can
            // have to offer for reuse.
            TtableDessins table;
            nouveauDessin3D(avant, table.reference(9));
            salit(*table.dessin(9));
            // Must be taken before the record is given back, since the slot is null afterwards. It
            // is then used only as an address to compare, never dereferenced.
            const TdessinObjet3D* rendu = table.dessin(9);
            rendsDessin3D(table, table.reference(9));
            EXPECT_EQ(table.dessin(9), nullptr);
            // The two-argument form makes neuf without the table, as the reference for a new
            // record; the form with the table may draw on the storage given back.
            PdessinObjet3D neuf, repris;
            nouveauDessin3D(code, neuf);
            nouveauDessin3D(code, repris, table);
            ASSERT_NE(repris, nullptr);
            // The storage is reused by a record of the same class only.
            EXPECT_EQ(repris.get() == rendu, classeDessinDeCode(avant) == classeDessinDeCode(code))
                << avant << " " << code;
            EXPECT_EQ(repris->classe, neuf->classe);
            EXPECT_EQ(repris->contenu.index(), neuf->contenu.index());
            // The checks in verifieNeuf report their own lines, so the pair of codes has to be
            // added to their messages from here.
            SCOPED_TRACE(std::to_string(avant) + " then " + std::to_string(code));
            verifieNeuf(*repris);
        }
}

// A filled circle's record with its hatch list, a polyhedron with face lists.
void remplisTable(PtableDessins& t) {
    // The table must exist before its slots can be reached. Slots 7, 20 and 255 are filled and the
    // others stay null, which the copy must reproduce.
    creeTableDessins(t);
    nouveauDessin3D(5, t->reference(20));
    auto& poly = t->dessin(20)->part<TdessinPolyligne3D>();
    poly.points.ajoute({1, {1, 2, 3}});
    // The call to cree returns the new list itself, so its first segment can be added in the same
    // statement.
    poly.hachures.cree().segments.ajoute({{1, 1, 1}, {2, 2, 2}});
    nouveauDessin3D(25, t->reference(255));
    auto& polyedre = t->dessin(255)->part<TdessinPolyedre3D>();
    polyedre.aretes.ajoute({0, 0, {1, 0, 0}, {0, 1, 0}});
    polyedre.faces.ajoute({});
    nouveauDessin3D(27, t->reference(7));
    t->dessin(7)->part<TdessinSphere3D>().latitudes.cree().nombreLatitudes = 3;
}

TEST(Dessins3D, UneTableCopieeNePartageAucuneListe) {
    PtableDessins source;
    remplisTable(source);
    PtableDessins copie;
    copieTableDessins(source, copie);
    ASSERT_NE(copie, nullptr);
    for (int n : {7, 20, 255}) {
        ASSERT_NE(copie->dessin(n), nullptr) << n;
        EXPECT_NE(copie->dessin(n), source->dessin(n)) << n;
    }
    EXPECT_EQ(copie->dessin(8), nullptr);
    // The reference a dies with the source table below, so the address comparisons come first; b
    // points into the copy and stays valid until that table is made anew.
    const auto& a = source->dessin(20)->part<TdessinPolyligne3D>();
    const auto& b = copie->dessin(20)->part<TdessinPolyligne3D>();
    EXPECT_NE(a.hachures.get(), b.hachures.get());
    EXPECT_NE(source->dessin(7)->part<TdessinSphere3D>().latitudes.get(),
              copie->dessin(7)->part<TdessinSphere3D>().latitudes.get());
    // Freeing the source leaves the copy whole (the sanitizer sees any sharing).
    libereTableDessins(source);
    // The expected values come from remplisTable: the point {1, 2, 3} has z = 3, and the hatch
    // segment ends at {2, 2, 2}.
    EXPECT_EQ(b.points[0].p.z, 3);
    EXPECT_EQ(b.hachures->segments[0].second.y, 2);
    EXPECT_EQ(copie->dessin(7)->part<TdessinSphere3D>().latitudes->nombreLatitudes, 3);
    EXPECT_EQ(copie->dessin(255)->part<TdessinPolyedre3D>().aretes[0].second.y, 1);
    // A table made anew over a filled one is empty.
    creeTableDessins(copie);
    EXPECT_EQ(copie->dessin(20), nullptr);
}

TEST(Dessins3D, UneFigureCopieeGardeSesPropresDessinsEtTraces) {
    auto f = tests::figureVideVolfig();
    remplisTable(f->tableDessins);
    creeTableTraces(f->tableTraces);
    nouvelleTrace(5, f->tableTraces->reference(20));
    TtraceObjet& t = *f->tableTraces->trace(20);
    // Gives the trace one stored entry directly, without advancing the ring, so the copy has
    // something to carry. std::get throws if the trace for code 5 holds another kind of entries.
    std::get<std::vector<TinstantaneDessin>>(t.entrees).resize(1);
    auto copie = copieCompleteFigure(*f);
    ASSERT_NE(copie->tableDessins, nullptr);
    ASSERT_NE(copie->tableTraces, nullptr);
    EXPECT_NE(copie->tableDessins->dessin(20), f->tableDessins->dessin(20));
    EXPECT_NE(copie->tableTraces->trace(20), f->tableTraces->trace(20));
    // Destroys the source figure with its tables, and with them the record t refers to; from here
    // on only the copy may be read.
    f.reset();
    EXPECT_EQ(copie->tableDessins->dessin(20)->part<TdessinPolyligne3D>().points[0].p.y, 2);
    EXPECT_EQ(std::get<std::vector<TinstantaneDessin>>(copie->tableTraces->trace(20)->entrees).size(), 1u);
}

TEST(Traces, ChaqueGenreRecoitSaClasseEtSaCapacite) {
    struct Cas {
        int genre;
        TclasseTrace classe;
        int capacite;
    };
    // Codes 27 and 31 get a drawing record but no trace, so the two tables of codes are not
    // interchangeable. The capacity depends on the class, from 5000 for points down to 20 for
    // meshes.
    const Cas cas[] = {
        {1, TclasseTrace::point, 5000},      {2, TclasseTrace::ligne, 800},      {3, TclasseTrace::ligne, 800},
        {4, TclasseTrace::ligne, 800},       {5, TclasseTrace::polyligne, 100},  {6, TclasseTrace::polyligne, 100},
        {16, TclasseTrace::polyligne, 100},  {25, TclasseTrace::polyedre, 100},  {26, TclasseTrace::polyedre, 100},
        {34, TclasseTrace::maillage, 20},    {27, TclasseTrace::aucune, 0},      {31, TclasseTrace::aucune, 0},
    };
    for (const Cas& c : cas) {
        PtraceObjet t;
        nouvelleTrace(c.genre, t);
        if (c.classe == TclasseTrace::aucune) {
            EXPECT_EQ(t, nullptr) << c.genre;
            continue;
        }
        ASSERT_NE(t, nullptr) << c.genre;
        EXPECT_EQ(t->classe, c.classe);
        EXPECT_EQ(t->capacite(), c.capacite);
        EXPECT_EQ(t->nombreEntrees, 0);
        EXPECT_EQ(t->entreeCourante, 0);
    }
}

TEST(Traces, LAnneauTourneUneFoisPlein) {
    PtraceObjet t;
    // Code 34 has the smallest capacity in the table above, 20, so the ring fills after few calls.
    nouvelleTrace(34, t);
    // The call returns the index of the entry to write: 0 for the first, 19 for the twentieth.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(t->avanceEntree(), i);
    EXPECT_EQ(t->nombreEntrees, 20);
    EXPECT_EQ(t->avanceEntree(), 0);  // the 21st overwrites the first
    EXPECT_EQ(t->avanceEntree(), 1);
    // Once full, the count stays at the capacity while the index wraps, and the vector below does
    // not grow past 20 either.
    EXPECT_EQ(t->nombreEntrees, 20);
    EXPECT_EQ(std::get<std::vector<TinstantaneDessin>>(t->entrees).size(), 20u);
}

}  // namespace
