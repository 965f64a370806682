// The dependency order of space figures: objects moved behind what they
// depend on with every reference following them, cycles refused with the
// figure untouched, and a seeded sweep over random dependency graphs.
#include "volfig/modele/VXordreObjets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "test/volfig/modele/FigureCodesEssai.h"

namespace volfig {
namespace {

using tests::ajouteFormules;
using tests::nomDe;
using tests::nomsEnOrdre;
using tests::nomsEnsemble;
using tests::toutesReferences;
constexpr TnumeroConstruction calcul = 53;

// Objects n14, n15, ... up to object `dernier`, each with one value.
std::unique_ptr<TfigureVolfig> figureNumerotee(int dernier) {
    auto f = tests::figureVideVolfig();
    for (int a = premierObjetUtilisateur; a <= dernier; ++a)
        tests::ajoute(*f, TgenreObjet::reel, calcul, "n" + std::to_string(a), {a + 0.25});
    return f;
}

// The figure's own references, by name.
std::vector<std::string> referencesFigure(const TfigureVolfig& f) {
    std::vector<std::string> r;
    for (const TensembleObjets* e : {&f.selectionTrace, &f.placementsAleatoires, &f.objetsExecutionDirecte,
                                     &f.directionsAlternees, &f.libresAvecValeurs}) {
        for (const std::string& n : nomsEnsemble(f, *e)) r.push_back(n);
        r.push_back("|");
    }
    for (int k : {f.objetClavier, f.dernierObjetDeplace, f.uniteParDefaut, f.repereParDefaut})
        r.push_back(nomDe(f, k));
    for (int k : f.planFrontal) r.push_back(nomDe(f, k));
    for (int k : f.planIsoleObjets) r.push_back(nomDe(f, k));
    return r;
}

// What a failed reorder must leave as it was.
struct Cliche {
    std::vector<std::string> ordre, figure;
    std::map<std::string, tests::References> objets;
    std::array<std::uint8_t, capaciteParents + 1> parents;
    std::array<std::uint8_t, capaciteInstructions + 1> instructions;
    bool operator==(const Cliche&) const = default;
};
Cliche cliche(const TfigureVolfig& f) {
    return {nomsEnOrdre(f), referencesFigure(f), toutesReferences(f), f.parents, f.instructions};
}

TEST(VXordreObjets, RenumerotationDUneReference) {
    struct Cas {
        int r, a, b, attendu;
    };
    for (const Cas& c : {Cas{0, 14, 20, 0}, Cas{14, 14, 20, 20}, Cas{15, 14, 20, 14}, Cas{20, 14, 20, 19},
                         Cas{21, 14, 20, 21}, Cas{13, 14, 20, 13}, Cas{20, 20, 14, 14}, Cas{14, 20, 14, 15},
                         Cas{19, 20, 14, 20}, Cas{21, 20, 14, 21}, Cas{0, 20, 14, 0}, Cas{17, 17, 17, 17}})
        EXPECT_EQ(renumeroteReference(static_cast<std::uint8_t>(c.r), c.a, c.b), c.attendu)
            << c.r << " " << c.a << "->" << c.b;
}

// Object 14 redefined from object 20: at the end the old 20 stands at 14,
// the old 14 at 15 and the old 15..19 at 16..20, and every reference the
// record holds names the same objects as before.
TEST(VXordreObjets, ObjetRedefiniAPartirDUnObjetPosterieur) {
    auto f = figureNumerotee(21);
    TobjetVolfig& o21 = f->objets[21];
    o21.uniteLongueur = 17;
    o21.convexeLimitant = 16;
    o21.style.objetRouge = 17;
    o21.style.objetVert = 18;
    o21.pointColle = 14;
    ajouteFormules(*f, 21, {{14, 19}});
    f->objets[21].nombreParents = 2;
    f->objets[21].debutParents = static_cast<std::uint16_t>(f->parentsUtilises + 1);
    f->parents[++f->parentsUtilises] = 15;
    f->parents[++f->parentsUtilises] = 20;
    for (int k : {15, 20, 7}) f->selectionTrace.set(k);
    f->directionsAlternees.set(16);
    f->libresAvecValeurs.set(14);
    f->placementsAleatoires.set(19);
    f->objetsExecutionDirecte.set(20);
    f->uniteParDefaut = 17;
    f->repereParDefaut = 18;
    f->objetClavier = 19;
    f->dernierObjetDeplace = 14;
    f->planFrontal = {14, 16, 20};
    f->planIsoleObjets = {15, 0, 0};
    ajouteFormules(*f, 14, {{20}});
    const auto objets = toutesReferences(*f);
    const auto figure = referencesFigure(*f);

    TnumeroPhrase erreur = 0;
    commun::Chaine255 argument1, argument2;
    reordonneObjets(*f, erreur, argument1, argument2);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(nomsEnOrdre(*f), (std::vector<std::string>{"n20", "n14", "n15", "n16", "n17", "n18", "n19", "n21"}));
    EXPECT_EQ(toutesReferences(*f), objets);
    EXPECT_EQ(referencesFigure(*f), figure);
    EXPECT_TRUE(tests::enOrdre(*f));
    // Built-in references stay.
    EXPECT_TRUE(f->selectionTrace.test(7));
    // A figure in order is left alone, the error word untouched.
    const Cliche apres = cliche(*f);
    erreur = 5;
    reordonneObjets(*f, erreur, argument1, argument2);
    EXPECT_EQ(erreur, 5);
    EXPECT_EQ(cliche(*f), apres);
}

TEST(VXordreObjets, PeutDeplacer) {
    auto f = figureNumerotee(18);
    ajouteFormules(*f, 16, {{14}});
    ajouteFormules(*f, 17, {{18}});
    struct Cas {
        int a, b;
        bool attendu;
    };
    for (const Cas& c : {Cas{14, 15, true}, Cas{14, 16, false}, Cas{15, 18, true}, Cas{16, 14, false},
                         Cas{16, 15, true}, Cas{17, 18, true}, Cas{18, 17, true}, Cas{17, 14, true},
                         Cas{18, 14, true}, Cas{17, 19, false}, Cas{13, 15, false}})
        EXPECT_EQ(peutDeplacer(*f, c.a, c.b), c.attendu) << c.a << "->" << c.b;
}

// Cycles: through one object 546, through two or more 520, and the figure
// exactly as it was, even where moves would have been made before the cycle
// shows.
TEST(VXordreObjets, CyclesRefusesFigureInchangee) {
    struct Cas {
        const char* titre;
        std::vector<std::pair<int, int>> liens;  // (object, object it reads)
        TnumeroPhrase erreur;
        std::string argument1, argument2;
    };
    const Cas cas[] = {
        {"lui-meme", {{15, 15}}, 546, "n15", ""},
        {"l'un l'autre", {{15, 17}, {17, 15}}, 520, "n17", "n15"},
        {"apres un deplacement", {{14, 17}, {16, 14}, {17, 16}}, 520, "n17", "n14"},
        {"lui-meme apres un conflit", {{14, 16}, {18, 18}}, 546, "n18", ""},
    };
    for (const Cas& c : cas) {
        auto f = figureNumerotee(19);
        std::map<int, std::vector<int>> lus;
        for (const auto& [objet, lu] : c.liens) lus[objet].push_back(lu);
        for (const auto& [objet, liste] : lus) ajouteFormules(*f, objet, {liste});
        f->selectionTrace.set(17);
        f->uniteParDefaut = 15;
        const Cliche avant = cliche(*f);
        TnumeroPhrase erreur = 0;
        commun::Chaine255 argument1, argument2;
        reordonneObjets(*f, erreur, argument1, argument2);
        EXPECT_EQ(erreur, c.erreur) << c.titre;
        EXPECT_EQ(argument1.vue(), c.argument1) << c.titre;
        EXPECT_EQ(argument2.vue(), c.argument2) << c.titre;
        EXPECT_EQ(cliche(*f), avant) << c.titre;
    }
    // Once a stopping error is set, nothing is done.
    auto f = figureNumerotee(16);
    ajouteFormules(*f, 14, {{16}});
    const Cliche avant = cliche(*f);
    TnumeroPhrase erreur = 530;
    commun::Chaine255 argument1, argument2;
    reordonneObjets(*f, erreur, argument1, argument2);
    EXPECT_EQ(erreur, 530);
    EXPECT_EQ(cliche(*f), avant);
}

// Random dependency graphs: objects listed in a random order, each reading
// objects of lower rank through its parents, its formulas and its unit of
// length. The reorder puts parents first and keeps every reference; a link
// added against the ranks makes a cycle, refused with the figure unchanged.
TEST(VXordreObjets, ProprieteGraphesAleatoires) {
    std::mt19937 hasard(20261215);
    const auto entier = [&hasard](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
    for (int essai = 0; essai < 80; ++essai) {
        const int n = 2 + entier(essai < 70 ? 40 : nombreMaxObjets - premierObjetUtilisateur);
        std::vector<int> rang(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) rang[i] = i;
        std::shuffle(rang.begin(), rang.end(), hasard);
        const auto numero = [](int i) { return premierObjetUtilisateur + i; };
        std::vector<std::vector<int>> liens(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (rang[j] < rang[i] && entier(n) < 3) liens[i].push_back(numero(j));
        const int cycle = essai % 4;  // 1: through two objects, 2: through one
        if (cycle == 1) {
            const int bas = static_cast<int>(std::find(rang.begin(), rang.end(), 0) - rang.begin());
            const int haut = static_cast<int>(std::find(rang.begin(), rang.end(), n - 1) - rang.begin());
            liens[bas].push_back(numero(haut));
            liens[haut].push_back(numero(bas));
        } else if (cycle == 2) {
            // On the first object, so it is found before any other conflict.
            liens[0].push_back(numero(0));
        }

        auto f = tests::figureVideVolfig();
        for (int i = 0; i < n; ++i) {
            // A third of the links as parents, a third in formulas, one as the unit.
            std::vector<std::uint8_t> parents;
            for (std::size_t k = 0; k < liens[i].size(); k += 3) parents.push_back(static_cast<std::uint8_t>(liens[i][k]));
            tests::ajoute(*f, TgenreObjet::reel, calcul, "o" + std::to_string(i), {static_cast<double>(i)}, parents);
        }
        for (int i = 0; i < n; ++i) {
            // The formula reading every link 1, 4, 7..., then one formula for
            // each of the links 5, 8, ...; link 2 is the unit of length.
            std::vector<std::vector<int>> formules(1);
            for (std::size_t k = 1; k < liens[i].size(); k += 3) formules[0].push_back(liens[i][k]);
            for (std::size_t k = 5; k < liens[i].size(); k += 3) formules.push_back({liens[i][k]});
            if (!formules[0].empty()) ajouteFormules(*f, numero(i), formules);
            if (liens[i].size() > 2) f->objets[numero(i)].uniteLongueur = static_cast<std::uint8_t>(liens[i][2]);
        }
        f->selectionTrace.set(static_cast<std::size_t>(numero(entier(n))));
        f->objetClavier = static_cast<std::uint8_t>(numero(entier(n)));

        const Cliche avant = cliche(*f);
        TnumeroPhrase erreur = 0;
        commun::Chaine255 argument1, argument2;
        reordonneObjets(*f, erreur, argument1, argument2);
        if (cycle == 1 || cycle == 2) {
            EXPECT_EQ(erreur, cycle == 1 ? 520 : 546) << essai;
            EXPECT_EQ(cliche(*f), avant) << essai;
            continue;
        }
        EXPECT_EQ(erreur, 0) << essai;
        EXPECT_TRUE(tests::enOrdre(*f)) << essai;
        const Cliche apres = cliche(*f);
        EXPECT_EQ(apres.objets, avant.objets) << essai;
        EXPECT_EQ(apres.figure, avant.figure) << essai;
        auto triees = apres.ordre, attendues = avant.ordre;
        std::sort(triees.begin(), triees.end());
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(triees, attendues) << essai;
    }
}

}  // namespace
}  // namespace volfig
