// The common undo store on a second engine's description and figure record:
// a small test figure whose text is its whole state, the space engine's store
// (30 snapshots of 65,536 bytes) and smaller ones, to show that capacity,
// block size and eviction follow the description. The plane's own store is
// exercised through flatfig/langage/FXfrigo.
#include "commun/PileAnnulation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace commun {
namespace {

struct FigureEssai {
    std::string texte;
    TtailleLecture taille;  // the drawing its text is read at
    bool annulable = false;
    bool retablissable = false;
};

constexpr DescriptionAnnulation<FigureEssai> espace = {30, 65536, &FigureEssai::annulable,
                                                       &FigureEssai::retablissable};

DescriptionAnnulation<FigureEssai> petite(int capacite, std::size_t tailleBloc = 64) {
    return {capacite, tailleBloc, &FigureEssai::annulable, &FigureEssai::retablissable};
}

// Five figures in table slots 1..5, and a sixth outside the table (a scratch copy).
struct Figures {
    std::array<FigureEssai, 6> f;
    std::array<FigureEssai*, 5> table{&f[0], &f[1], &f[2], &f[3], &f[4]};
};

// A change of the figure, with its undo point, as an engine makes one.
bool change(PileAnnulation<FigureEssai>& pile, Figures& t, FigureEssai& g, const std::string& nouveau) {
    const bool pris = pile.empile(g, g.texte, true, t.table, g.taille);
    g.annulable = pris || pile.nombreEtatsFigure(g) > 0;
    g.texte = nouveau;
    return pris;
}

auto ecritCourant(FigureEssai& g) {
    return [&g](std::string& s, TtailleLecture& taille) {
        s = g.texte;
        taille = g.taille;
        return true;
    };
}
auto restaure(FigureEssai& g) {
    return [&g](const std::string& s, TtailleLecture taille) {
        g.texte = s;
        g.taille = taille;
    };
}

bool annule(PileAnnulation<FigureEssai>& pile, Figures& t, FigureEssai& g) {
    return pile.annule(g, t.table, ecritCourant(g), restaure(g));
}

bool refait(PileAnnulation<FigureEssai>& pile, Figures& t, FigureEssai& g) {
    return pile.refait(g, t.table, ecritCourant(g), restaure(g));
}

TEST(PileAnnulationCommune, RegleDEvictionSelonLaCapacite) {
    struct Cas {
        const char* nom;
        int capacite;
        std::array<int, 6> nombres;  // snapshots of figures 0..5 before the push (5 is outside the table)
        int pour;                    // the figure that pushes
        int perdant;                 // the figure that loses its oldest; -1: nobody (the store had room)
    };
    const Cas cas[] = {
        {"another figure holding 7 loses", 30, {7, 23, 0, 0, 0, 0}, 1, 0},
        {"others at most 6, the pusher at 9: the pusher", 30, {6, 9, 6, 6, 3, 0}, 1, 1},
        {"the pusher at 8, another at 3: the other", 11, {3, 8, 0, 0, 0, 0}, 1, 0},
        {"equal counts: the lower slot", 10, {4, 2, 4, 0, 0, 0}, 1, 0},
        {"nobody else holds any: the pusher", 4, {0, 4, 0, 0, 0, 0}, 1, 1},
        {"only a scratch copy holds any: its oldest", 3, {0, 0, 0, 0, 0, 3}, 1, 5},
        {"room left: nobody", 31, {7, 23, 0, 0, 0, 0}, 1, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto d = petite(c.capacite);
        PileAnnulation<FigureEssai> pile(c.capacite == 30 ? espace : d);
        Figures t;
        for (std::size_t k = 0; k < t.f.size(); ++k)
            for (int n = 0; n < c.nombres[k]; ++n)
                ASSERT_TRUE(pile.empile(t.f[k], std::to_string(k) + "." + std::to_string(n), false, t.table));
        FigureEssai& pousseuse = t.f[static_cast<std::size_t>(c.pour)];
        ASSERT_TRUE(pile.empile(pousseuse, "nouveau", false, t.table));
        for (std::size_t k = 0; k < t.f.size(); ++k) {
            const int attendu = c.nombres[k] + (static_cast<int>(k) == c.pour) - (static_cast<int>(k) == c.perdant);
            EXPECT_EQ(pile.nombreEtatsFigure(t.f[k]), attendu) << "figure " << k;
        }
        EXPECT_EQ(pile.nombre(), std::min(c.capacite, 1 + [&] {
                                      int s = 0;
                                      for (int n : c.nombres) s += n;
                                      return s;
                                  }()));
        // The loser's oldest went: its first remaining snapshot is its second.
        if (c.perdant >= 0 && c.nombres[static_cast<std::size_t>(c.perdant)] > 1) {
            const FigureEssai* perdant = &t.f[static_cast<std::size_t>(c.perdant)];
            for (int i = 1; i <= pile.nombre(); ++i)
                if (pile.figure(i) == perdant) {
                    EXPECT_EQ(std::string(pile.texte(i)), std::to_string(c.perdant) + ".1");
                    break;
                }
        }
    }
}

TEST(PileAnnulationCommune, CapaciteEtBlocDeLaDescription) {
    const auto d = petite(5, 8);
    PileAnnulation<FigureEssai> pile(d);
    Figures t;
    FigureEssai& a = t.f[0];
    // Six changes of the only figure: the five most recent stay.
    for (int n = 1; n <= 6; ++n) change(pile, t, a, "v" + std::to_string(n));
    ASSERT_EQ(pile.nombre(), 5);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(std::string(pile.texte(i)), "v" + std::to_string(i));
    // A text and its zero must fit a block of 8 bytes.
    EXPECT_TRUE(pile.empile(a, "1234567", false, t.table));
    EXPECT_EQ(std::string(pile.texte(pile.nombre())), "1234567");
    const int avant = pile.nombre();
    EXPECT_FALSE(pile.empile(a, "12345678", false, t.table));
    EXPECT_EQ(pile.nombre(), avant);
    EXPECT_EQ(pile.texte(0), nullptr);
    EXPECT_EQ(pile.texte(avant + 1), nullptr);
    pile.retire(0);
    pile.retire(avant + 1);
    EXPECT_EQ(pile.nombre(), avant);
}

TEST(PileAnnulationCommune, AnnulerRetablirEtOublier) {
    PileAnnulation<FigureEssai> pile(espace);
    Figures t;
    FigureEssai& a = t.f[0];
    FigureEssai& b = t.f[1];
    // Both figures start empty: "" is their first state.
    change(pile, t, a, "a2");
    change(pile, t, b, "b2");
    change(pile, t, a, "a3");

    ASSERT_TRUE(annule(pile, t, a));
    EXPECT_EQ(a.texte, "a2");
    EXPECT_TRUE(a.retablissable);
    EXPECT_TRUE(a.annulable);
    ASSERT_TRUE(refait(pile, t, a));
    EXPECT_EQ(a.texte, "a3");
    EXPECT_FALSE(a.retablissable);
    EXPECT_FALSE(refait(pile, t, a));

    // An action after an undo drops the redo snapshot.
    ASSERT_TRUE(annule(pile, t, a));
    change(pile, t, a, "a4");
    EXPECT_FALSE(a.retablissable);
    EXPECT_FALSE(refait(pile, t, a));
    EXPECT_EQ(a.texte, "a4");

    // Undo all the way down, then once more: nothing left.
    ASSERT_TRUE(annule(pile, t, a));
    EXPECT_EQ(a.texte, "a2");
    ASSERT_TRUE(annule(pile, t, a));
    EXPECT_EQ(a.texte, "");
    EXPECT_FALSE(annule(pile, t, a));
    EXPECT_FALSE(a.annulable);
    EXPECT_EQ(a.texte, "");
    // The other figure's snapshot is untouched; forgetting a figure takes only its own.
    EXPECT_EQ(pile.nombreEtatsFigure(b), 1);
    pile.oublieFigure(b);
    EXPECT_EQ(pile.nombreEtatsFigure(b), 0);
    EXPECT_EQ(pile.nombre(), pile.nombreEtatsFigure(a));
}

// Each snapshot comes back with the drawing it was pushed with, the other
// side of an undo with the figure's drawing at the undo, whatever the figure
// holds meanwhile.
TEST(PileAnnulationCommune, LeDessinSuitSonInstantane) {
    PileAnnulation<FigureEssai> pile(espace);
    Figures t;
    FigureEssai& a = t.f[0];
    a.taille = {1000, 700};
    change(pile, t, a, "a2");
    EXPECT_EQ(pile.taille(1), (TtailleLecture{1000, 700}));
    a.taille = {300, 150};
    ASSERT_TRUE(annule(pile, t, a));
    EXPECT_EQ(a.texte, "");
    EXPECT_EQ(a.taille, (TtailleLecture{1000, 700}));
    a.taille = {10, 10};
    ASSERT_TRUE(refait(pile, t, a));
    EXPECT_EQ(a.texte, "a2");
    EXPECT_EQ(a.taille, (TtailleLecture{300, 150}));
    EXPECT_EQ(pile.taille(2), TtailleLecture{}) << "no snapshot 2";
}

TEST(PileAnnulationCommune, AnnulerDansUnePilePleineGardeLEtatRestaure) {
    // A full store of capacity 2: the other side pushed by the undo must not
    // evict the snapshot being restored.
    const auto d = petite(2);
    PileAnnulation<FigureEssai> pile(d);
    Figures t;
    FigureEssai& a = t.f[0];
    change(pile, t, a, "a2");
    change(pile, t, a, "a3");
    ASSERT_EQ(pile.nombre(), 2);
    ASSERT_TRUE(annule(pile, t, a));
    EXPECT_EQ(a.texte, "a2");
    ASSERT_TRUE(refait(pile, t, a));
    EXPECT_EQ(a.texte, "a3");
}

}  // namespace
}  // namespace commun
