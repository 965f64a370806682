/*
 * Checks the menu tree: the dashed paths that name its commands and submenus, the command sets
 * behind each submenu, and the flat menu plan built from a set of allowed commands. Paths are
 * checked first, since the later tests use them to forbid and allow whole branches. Fixed tables
 * pin known codes, while random sets check general rules against the union of all submenus. The
 * random generators have constant seeds, so a failing run can be repeated exactly.
 */
#include "flatfig/modele/FXarbreMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "test/support/EnsembleDe.h"

namespace flatfig {
namespace {

using tests::ensembleDe;

// Every bit is set, including codes that have no place in the tree, so results must be masked with
// commandesDeLArbre() before they are compared with what the menu holds.
TensembleCommandes tout() { return TensembleCommandes().set(); }

// Every plain command the tree holds.
TensembleCommandes commandesDeLArbre() {
    TensembleCommandes s;
    for (int c = premierSousMenu; c <= dernierSousMenu; ++c) s |= ensembleDuSousMenu(c);
    return s;
}

// One code and its expected path; an empty path means that the tree does not hold the code.
struct LigneChemin {
    int code;
    const char* chemin;
};

TEST(CheminsMenu, TableDesCheminsEtRetour) {
    const LigneChemin table[] = {
        {1, "2-1-1-9"}, {10, "2-1-3"},  {22, "2-11-12"}, {172, "2-11-10"}, {107, "5-9-1"}, {121, "6-8"},
        {232, "2"},     {240, "2-1-1"}, {8, "2-1-2-2"},  {52, "2-4-5-13"},  {231, "6"},    {95, "5-13"},
        {169, "2-9"},   {216, "2-4-7-2"},
        // Not in the tree.
        {119, ""}, {0, ""}, {191, ""}, {215, ""}, {218, ""}, {230, ""}, {262, ""}, {302, ""}, {-1, ""},
    };
    for (const LigneChemin& l : table) {
        EXPECT_EQ(cheminMenuDeCommande(l.code), l.chemin) << l.code;
        // The way back is skipped for an empty path: it gives 0, not the code, for example for
        // 119.
        if (*l.chemin != '\0') EXPECT_EQ(commandeDeCheminMenu(l.chemin), l.code) << l.chemin;
    }
    // A path that stops early names the submenu itself: 107 is at 5-9-1, so 5-9 is its parent,
    // 254.
    EXPECT_EQ(commandeDeCheminMenu("5-9"), 254);
    // Every path names its code back and fits its 10 characters.
    for (int c = 0; c <= 300; ++c) {
        const std::string chemin = cheminMenuDeCommande(c);
        EXPECT_LE(chemin.size(), longueurMaxCheminMenu) << c;
        if (!chemin.empty()) EXPECT_EQ(commandeDeCheminMenu(chemin), c) << chemin;
    }
    // The match is exact: no trailing dash, no spaces, no position past the end. Submenu 2-1-1 has
    // nine commands, so 2-1-1-10 names nothing.
    for (const char* inconnu : {"", "9-9", "2-", "2-1-1-10", " 2-1-3", "2-1-3 ", "1", "7"})
        EXPECT_EQ(commandeDeCheminMenu(inconnu), 0) << inconnu;
}

TEST(CheminsMenu, ClesEtOrdreDuMenu) {
    // Each number of the path becomes one character, 10 giving A, 11 giving B and 13 giving D.
    // Plain string comparison then follows the menu order; on the raw text, 2-11 would sort before
    // 2-9.
    EXPECT_EQ(cleCheminMenu("2-11-10"), "2BA");
    EXPECT_EQ(cleCheminMenu("2-4-5-13"), "245D");
    EXPECT_EQ(cleCheminMenu("2-1-1-9"), "2119");

    const std::vector<int> ordre = commandesEnOrdreDeMenu();
    ASSERT_GE(ordre.size(), 5u);
    EXPECT_EQ((std::vector<int>(ordre.begin(), ordre.begin() + 5)), (std::vector<int>{232, 236, 240, 132, 2}));
    EXPECT_EQ(ordre.back(), 121);
    // Each code with a path once, keys strictly increasing (parents first).
    int avecChemin = 0;
    // Strictly increasing keys rule out duplicates, so an equal count means that no code with a
    // path is missing.
    for (int c = 1; c <= plusGrandCodeOption; ++c) avecChemin += cheminMenuDeCommande(c).empty() ? 0 : 1;
    EXPECT_EQ(static_cast<int>(ordre.size()), avecChemin);
    for (std::size_t i = 1; i < ordre.size(); ++i)
        EXPECT_LT(cleCheminMenu(cheminMenuDeCommande(ordre[i - 1])), cleCheminMenu(cheminMenuDeCommande(ordre[i])))
            << ordre[i - 1] << " before " << ordre[i];
}

TEST(CheminsMenu, EnsemblesDesSousMenus) {
    EXPECT_EQ(ensembleDuSousMenu(240), ensembleDe({1, 2, 3, 4, 5, 6, 7, 132, 133}));
    TensembleCommandes creer;
    for (int c = 1; c <= 67; ++c) creer.set(c);
    for (int c : {71, 72, 73, 74, 75, 76, 101, 102, 103, 104, 105, 113, 216, 217}) creer.set(c);
    for (int c = 125; c <= 177; ++c) creer.set(c);
    for (int c = 180; c <= 190; ++c) creer.set(c);
    EXPECT_EQ(ensembleDuSousMenu(232), creer);
    EXPECT_EQ(ensembleDuSousMenu(254), ensembleDe({107, 108, 109, 110}));
    // A plain command gives the set holding just itself, so callers can treat commands and
    // submenus alike.
    EXPECT_EQ(ensembleDuSousMenu(5), ensembleDe({5}));
    for (int rien : {0, 119, 200, 230, 262, 302, 1001}) EXPECT_TRUE(ensembleDuSousMenu(rien).none()) << rien;
    // The five top submenus share nothing and hold every command of the tree.
    TensembleCommandes union_;
    for (int haut : {232, 233, 234, 235, 231}) {
        // Tested before the union grows, otherwise each submenu would overlap itself.
        EXPECT_TRUE((union_ & ensembleDuSousMenu(haut)).none()) << haut;
        union_ |= ensembleDuSousMenu(haut);
    }
    EXPECT_EQ(union_, commandesDeLArbre());
    // A submenu is permitted as soon as one command below it is, at every depth: 107 brings in
    // both 254 and its parent 235.
    EXPECT_EQ(sousMenusPermis(ensembleDe({107})), TensembleSousMenus().set(235).set(254));
    EXPECT_EQ(sousMenusPermis(ensembleDe({183})), TensembleSousMenus().set(232).set(261));
}

TEST(CheminsMenu, OptionsInterditesLesPlusCourtes) {
    EXPECT_TRUE(listeOptionsInterdites(tout()).empty());
    TensembleCommandes permises = tout() & ~ensembleDuSousMenu(240);
    permises.reset(8);
    // A fully forbidden submenu is named by its own code instead of its nine commands. Its parent
    // 236 is not named, because other commands below it, such as 10 at 2-1-3, remain allowed.
    EXPECT_EQ(listeOptionsInterdites(permises), (std::vector<int>{240, 8}));
    EXPECT_EQ(listeOptionsInterdites(TensembleCommandes()), (std::vector<int>{232, 233, 234, 235, 231}));

    // Random sets: the listed codes name exactly the forbidden commands, and
    // none is covered by another listed one.
    std::mt19937 alea(26);
    const TensembleCommandes arbre = commandesDeLArbre();
    for (int essai = 0; essai < 200; ++essai) {
        TensembleCommandes s = tout();
        const int trous = static_cast<int>(alea() % 40);
        for (int k = 0; k < trous; ++k) {
            const int c = static_cast<int>(alea() % 262);
            // A code outside the tree gives an empty set from ensembleDuSousMenu, so its own bit
            // is cleared instead. That adds forbidden codes which the list must leave out.
            s &= ~(estSousMenu(c) ? ensembleDuSousMenu(c) : ensembleDe({c}));
        }
        TensembleCommandes nommees;
        const std::vector<int> liste = listeOptionsInterdites(s);
        for (int c : liste) {
            EXPECT_TRUE((nommees & ensembleDuSousMenu(c)).none()) << c << " named twice";
            nommees |= ensembleDuSousMenu(c);
            EXPECT_TRUE((ensembleDuSousMenu(c) & s).none()) << c << " holds an allowed command";
        }
        // Masking with the tree drops the forbidden codes that have no path.
        EXPECT_EQ(nommees, arbre & ~s);
    }
}

TEST(CheminsMenu, InterdireEtAutoriserUnChemin) {
    TensembleCommandes s = tout();
    TnumeroPhrase erreur = 0;
    interditOptionMenu("2-1-1", s, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(s, tout() & ~ensembleDuSousMenu(240));
    interditOptionMenu("6-8", s, erreur);
    EXPECT_FALSE(s.test(121));
    autoriseOptionMenu("2", s, erreur);
    // Allowing 2 also restores 2-1-1 below it, forbidden earlier, but not 121, which lies under 6.
    EXPECT_EQ(s, tout() & ~ensembleDe({121}));
    const TensembleCommandes avant = s;
    for (bool autorise : {false, true}) {
        // Reset on each pass, so the error left by the first call cannot satisfy the check on the
        // second.
        erreur = 0;
        if (autorise)
            autoriseOptionMenu("9-9", s, erreur);
        else
            interditOptionMenu("9-9", s, erreur);
        EXPECT_EQ(erreur, erreurCheminMenu);
        EXPECT_EQ(s, avant);
    }
}

struct Attendue {
    int niveau;
    TgenreEntreeMenu genre;
    int code;
};
constexpr TgenreEntreeMenu cmd = TgenreEntreeMenu::commande, sm = TgenreEntreeMenu::sousMenu,
                           sep = TgenreEntreeMenu::separateur;

void exigePlan(const std::vector<TentreePlanMenu>& plan, const std::vector<Attendue>& attendu, const char* cas) {
    // A size mismatch leaves this helper before any index goes out of range, but the calling test
    // carries on.
    ASSERT_EQ(plan.size(), attendu.size()) << cas;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        EXPECT_EQ(plan[i].niveau, attendu[i].niveau) << cas << " entry " << i;
        EXPECT_EQ(plan[i].genre, attendu[i].genre) << cas << " entry " << i;
        EXPECT_EQ(plan[i].code, attendu[i].code) << cas << " entry " << i;
    }
}

TEST(PlanMenu, EntreesEtSeparateurs) {
    // A single command brings all its parent submenus, one level deeper each, and entry 302 closes
    // the menu at level 0.
    exigePlan(planMenu(ensembleDe({1}), {}),
              {{0, sm, 232}, {1, sm, 236}, {2, sm, 240}, {3, cmd, 1}, {0, cmd, 302}}, "only 1");
    exigePlan(planMenu(ensembleDe({29, 25}), {}),
              {{0, sm, 232}, {1, sm, 236}, {2, sm, 243}, {3, cmd, 29}, {3, sep, 0}, {3, cmd, 25}, {0, cmd, 302}},
              "29 and 25");
    exigePlan(planMenu(ensembleDe({25, 24}), {}),
              {{0, sm, 232}, {1, sm, 236}, {2, sm, 243}, {3, cmd, 25}, {3, sep, 0}, {3, cmd, 24}, {0, cmd, 302}},
              "25 and 24");
    EXPECT_TRUE(planMenu(TensembleCommandes(), {}).empty());
    // The prototypes' submenu stands under Créer, apart from its commands,
    // titles cut to 45 characters; without a command of Créer it has no
    // parent, and the menu is "Aide" alone.
    const std::string titre(60, 'x');
    // Prototype numbers appear in the plan as 1000 plus the number, so 3 and 7 give 1003 and 1007.
    const std::vector<TprototypeMenu> prototypes{{3, titre}, {7, "court"}};
    exigePlan(planMenu(TensembleCommandes(), prototypes), {{0, cmd, 302}}, "prototypes alone");
    const auto plan = planMenu(ensembleDe({1}), prototypes);
    exigePlan(plan,
              {{0, sm, 232}, {1, sm, 236}, {2, sm, 240}, {3, cmd, 1}, {1, sep, 0}, {1, sm, 119}, {2, cmd, 1003},
               {2, cmd, 1007}, {0, cmd, 302}},
              "1 and prototypes");
    // Checked again here because a failure inside exigePlan does not stop this test, and the
    // titles are read by index.
    ASSERT_EQ(plan.size(), 9u);
    EXPECT_EQ(plan[6].titre, titre.substr(0, 45));
    EXPECT_EQ(plan[7].titre, "court");
}

// Random sets: no submenu starts or ends with a separator, no two follow,
// and every allowed command of the tree is in the menu.
TEST(PlanMenu, SeparateursBienPlacesSurDesEnsemblesAuHasard) {
    std::mt19937 alea(2272);
    for (int essai = 0; essai < 300; ++essai) {
        TensembleCommandes s;
        const int nombre = static_cast<int>(alea() % 60);
        for (int k = 0; k < nombre; ++k) s.set(alea() % 256);
        // The first run allows everything, the fullest menu possible.
        if (essai == 0) s.set();
        const auto plan = planMenu(s, {});
        TensembleCommandes presentes;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const TentreePlanMenu& e = plan[i];
            // The bound keeps out entry 302, which closes the menu without belonging to the set
            // passed in.
            if (e.genre == TgenreEntreeMenu::commande && e.code < 256) presentes.set(e.code);
            if (e.genre != TgenreEntreeMenu::separateur) continue;
            // The previous entry of the same level, deeper entries between.
            std::size_t k = i;
            while (k > 0 && plan[k - 1].niveau > e.niveau) --k;
            ASSERT_GT(k, 0u);
            const TentreePlanMenu& avant = plan[k - 1];
            // A shallower entry here means that the separator opens its submenu. Skipping deeper
            // entries lets a preceding submenu count as one neighbour, whatever it contains.
            EXPECT_TRUE(avant.niveau == e.niveau && avant.genre != TgenreEntreeMenu::separateur)
                << "separator first in its submenu or after another, entry " << i;
            // The next entry of the same level follows, deeper entries between.
            std::size_t j = i + 1;
            while (j < plan.size() && plan[j].niveau > e.niveau) ++j;
            EXPECT_TRUE(j < plan.size() && plan[j].niveau == e.niveau) << "separator last in its submenu, entry " << i;
        }
        TensembleCommandes attendues = s & commandesDeLArbre();
        if (!plan.empty()) attendues.set(0, false);
        // Equality works both ways: no allowed command of the tree is lost and no forbidden one
        // appears.
        EXPECT_EQ(presentes, attendues);
    }
}

}  // namespace
}  // namespace flatfig
