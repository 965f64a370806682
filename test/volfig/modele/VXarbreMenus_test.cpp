// The command codes and the menu tree of a space figure: paths both ways,
// menu order, member sets, the forbidding and allowing of paths, the plan of
// the menu with its separators, the greyed and checked items and the host's
// records.
#include "volfig/modele/VXarbreMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "test/volfig/modele/FigureVolfigEssai.h"
#include "volfig/modele/VXstyleObjet.h"

namespace {

using commun::TensembleCommandes;
using commun::TnumeroPhrase;
using commun::TentreePlanMenu;
using commun::TgenreEntreeMenu;

TensembleCommandes tout() { return TensembleCommandes().set(); }

std::vector<int> nombresDuChemin(const std::string& chemin) {
    std::vector<int> n;
    std::size_t debut = 0;
    while (debut <= chemin.size()) {
        const std::size_t tiret = std::min(chemin.find('-', debut), chemin.size());
        n.push_back(std::stoi(chemin.substr(debut, tiret - debut)));
        debut = tiret + 1;
    }
    return n;
}

TEST(ArbreMenusVX, CheminsDesCodes) {
    struct Cas {
        int code;
        const char* chemin;
    };
    const Cas cas[] = {
        {232, "2"},         {1, "2-1-1-9"},       {206, "2-1-1-11"},   {192, "2-1-11-12"}, {136, "2-1-11-10"},
        {218, "2-2-8-2"},   {191, "2-3-9"},       {43, "2-4-10"},      {208, "2-5-5-15"},  {129, "2-5-11"},
        {249, "2-9"},       {213, "2-9-1-7"},     {175, "2-9-6"},      {126, "2-10-5"},    {263, "2-11-10"},
        {145, "2-11-10-4"}, {196, "2-11-14"},     {233, "3"},          {68, "3-5"},        {112, "3-10"},
        {199, "4-14"},      {109, "5-9-4"},       {98, "5-10"},        {95, "5-13"},       {121, "6-8"},
        {194, "7-10"},      {227, ""},            {119, ""},           {302, ""},          {207, ""},
        {0, ""},            {1001, ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::cheminMenuDeCommande(c.code), c.chemin) << c.code;
    // Every path gives its code back; 251 codes have one.
    int avecChemin = 0;
    for (int c = 1; c <= 290; ++c) {
        const std::string chemin = volfig::cheminMenuDeCommande(c);
        if (chemin.empty()) continue;
        ++avecChemin;
        EXPECT_EQ(volfig::commandeDeCheminMenu(chemin), c) << chemin;
        EXPECT_TRUE(volfig::estCommandeVX(c) || volfig::estSousMenuVX(c)) << c;
    }
    EXPECT_EQ(avecChemin, 251);
}

TEST(ArbreMenusVX, CommandesDesChemins) {
    struct Cas {
        std::string chemin;
        int code;
    };
    const Cas cas[] = {
        {"2-1-1-9", 1}, {"2", 232},   {"7", 262},   {"2-1-12", 0}, {"8", 0},  {"1", 0},
        {"2-1-1-9 ", 0}, {" 2", 0},   {"", 119},    {"2--1", 0},   {"02", 0},
        // Cut to 80 characters before the comparison.
        {"2-1-1-9" + std::string(80, ' '), 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(volfig::commandeDeCheminMenu(c.chemin), c.code) << "[" << c.chemin << "]";
}

// Menu order is the depth-first order of the tree: the paths' numbers
// compared one by one, a submenu before its members.
TEST(ArbreMenusVX, OrdreDeMenu) {
    const std::vector<int> ordre = volfig::commandesEnOrdreDeMenu();
    ASSERT_EQ(ordre.size(), 251u);
    EXPECT_EQ((std::vector<int>(ordre.begin(), ordre.begin() + 4)), (std::vector<int>{232, 236, 240, 132}));
    for (std::size_t i = 1; i < ordre.size(); ++i)
        EXPECT_LT(nombresDuChemin(volfig::cheminMenuDeCommande(ordre[i - 1])),
                  nombresDuChemin(volfig::cheminMenuDeCommande(ordre[i])))
            << ordre[i - 1] << " " << ordre[i];
    EXPECT_EQ(commun::cleCheminMenu("2-1-11-10"), "21BA");
    EXPECT_EQ(commun::cleCheminMenu("2-5-5-15"), "255F");
}

TEST(ArbreMenusVX, EnsemblesDesSousMenus) {
    const TensembleCommandes piloter = volfig::ensembleDuSousMenu(233), divers = volfig::ensembleDuSousMenu(235);
    for (int c : {68, 69, 70}) {
        EXPECT_FALSE(piloter.test(c)) << c;
        EXPECT_TRUE(divers.test(c)) << c;
    }
    EXPECT_EQ(piloter.count(), 7u);
    for (int c = 244; c <= 248; ++c) EXPECT_TRUE(volfig::ensembleDuSousMenu(249).test(c)) << c;
    EXPECT_TRUE(volfig::ensembleDuSousMenu(232).test(227));
    EXPECT_TRUE(volfig::ensembleDuSousMenu(247).test(227));
    EXPECT_EQ(volfig::ensembleDuSousMenu(227), TensembleCommandes().set(227));
    EXPECT_EQ(volfig::ensembleDuSousMenu(15), TensembleCommandes().set(15));
    for (int c : {0, 119, 207, 220, 230, 265, 302, 1001}) EXPECT_TRUE(volfig::ensembleDuSousMenu(c).none()) << c;
    // Each item of a command under submenus 240..264 but 233's neighbours
    // belongs to its parent's set (the sets are data; this checks the typing).
    for (int c : {132, 148, 5, 4, 3, 6, 7, 2, 1, 189, 206}) EXPECT_TRUE(volfig::ensembleDuSousMenu(240).test(c)) << c;
}

TEST(ArbreMenusVX, InterdireEtAutoriserDesChemins) {
    TensembleCommandes s = tout();
    TnumeroPhrase erreur = 5;
    volfig::interditOptionMenu("2-9", s, erreur);
    EXPECT_EQ(erreur, 5) << "a known path leaves the error word";
    EXPECT_EQ(s, tout() & ~volfig::ensembleDuSousMenu(249));
    for (int c = 244; c <= 248; ++c) EXPECT_FALSE(s.test(c)) << c;
    EXPECT_TRUE(s.test(249)) << "the submenu's own code is no member";
    volfig::autoriseOptionMenu("2-9", s, erreur);
    EXPECT_EQ(s, tout());
    volfig::interditOptionMenu("2-1-1-9", s, erreur);
    EXPECT_EQ(s, tout().reset(1));
    const TensembleCommandes avant = s;
    erreur = 0;
    volfig::interditOptionMenu("2-1-12", s, erreur);
    EXPECT_EQ(erreur, 611);
    EXPECT_EQ(s, avant);
    erreur = 0;
    volfig::autoriseOptionMenu("", s, erreur);
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(s, avant);
}

TEST(ArbreMenusVX, OptionsInterdites) {
    struct Cas {
        std::vector<const char*> interdits;
        std::vector<int> liste;
    };
    const Cas cas[] = {
        {{}, {}},
        {{"2-1-1-9"}, {1}},
        {{"5-9"}, {254}},
        {{"5-9-1", "5-9-2", "5-9-3", "5-9-4"}, {254}},
        {{"2-9"}, {249}},
        // 68..70 stand under 233 but are 235's: forbidding 233 lists 233 alone.
        {{"3", "6-8", "2-1-1-9"}, {1, 233, 121}},
        {{"2"}, {232}},
    };
    for (const Cas& c : cas) {
        TensembleCommandes s = tout();
        TnumeroPhrase erreur = 0;
        for (const char* chemin : c.interdits) volfig::interditOptionMenu(chemin, s, erreur);
        ASSERT_EQ(erreur, 0);
        EXPECT_EQ(volfig::listeOptionsInterdites(s), c.liste) << c.interdits.size();
    }
}

// The plan's entries rebuilt as paths, for the tree's shape.
std::vector<std::pair<int, std::string>> cheminsDuPlan(const std::vector<TentreePlanMenu>& plan) {
    std::vector<std::pair<int, std::string>> chemins;
    std::vector<int> rangs(5, 0);
    rangs[0] = 1;
    for (const TentreePlanMenu& e : plan) {
        for (std::size_t l = e.niveau + 1u; l < rangs.size(); ++l) rangs[l] = 0;
        if (e.genre == TgenreEntreeMenu::separateur || e.code == 119) continue;
        ++rangs[e.niveau];
        std::string chemin;
        for (std::size_t l = 0; l <= e.niveau; ++l) chemin += (l > 0 ? "-" : "") + std::to_string(rangs[l]);
        chemins.emplace_back(e.code, chemin);
    }
    return chemins;
}

// No separator opens or ends a menu or follows another.
void verifieSeparateurs(const std::vector<TentreePlanMenu>& plan) {
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].genre != TgenreEntreeMenu::separateur) continue;
        const std::uint8_t n = plan[i].niveau;
        ASSERT_GT(i, 0u);
        EXPECT_GE(plan[i - 1].niveau, n) << "a separator first in its menu at " << i;
        EXPECT_FALSE(plan[i - 1].niveau == n && plan[i - 1].genre == TgenreEntreeMenu::separateur) << i;
        std::size_t j = i + 1;
        while (j < plan.size() && plan[j].niveau > n) ++j;
        ASSERT_LT(j, plan.size()) << "a separator last at " << i;
        EXPECT_EQ(plan[j].niveau, n) << "a separator last in its menu at " << i;
        EXPECT_NE(plan[j].genre, TgenreEntreeMenu::separateur) << i;
    }
}

TEST(ArbreMenusVX, PlanAvecToutesLesCommandes) {
    auto f = tests::figureVideVolfig();
    const std::vector<TentreePlanMenu> plan = volfig::planMenuFigure(*f);
    ASSERT_FALSE(plan.empty());
    const auto chemins = cheminsDuPlan(plan);
    // Every entry but the help item stands at its path; the help ends the root.
    ASSERT_EQ(chemins.size(), 252u);
    for (std::size_t i = 0; i + 1 < chemins.size(); ++i)
        EXPECT_EQ(volfig::cheminMenuDeCommande(chemins[i].first), chemins[i].second) << chemins[i].first;
    EXPECT_EQ(plan.back().code, 302);
    EXPECT_EQ(plan.back().niveau, 0);
    verifieSeparateurs(plan);
    int separateurs = 0;
    for (const TentreePlanMenu& e : plan) separateurs += e.genre == TgenreEntreeMenu::separateur;
    EXPECT_EQ(separateurs, 40) << "the two around the absent prototypes submenu make one";
}

TEST(ArbreMenusVX, PlanRestreint) {
    auto f = tests::figureVideVolfig();
    const auto racines = [&] {
        std::vector<int> r;
        for (const TentreePlanMenu& e : volfig::planMenuFigure(*f))
            if (e.niveau == 0) r.push_back(e.code);
        return r;
    };
    // Only 68..70 among the commands of "Piloter" and "Divers": an empty
    // "Divers", no "Piloter".
    f->commandesAutorisees &= ~(volfig::ensembleDuSousMenu(233) | volfig::ensembleDuSousMenu(235));
    f->commandesAutorisees |= volfig::ensembleDuSousMenu(68) | volfig::ensembleDuSousMenu(69) | volfig::ensembleDuSousMenu(70);
    EXPECT_EQ(racines(), (std::vector<int>{232, 234, 235, 231, 262, 302}));
    const auto plan = volfig::planMenuFigure(*f);
    for (std::size_t i = 0; i + 1 < plan.size(); ++i) {
        if (plan[i].code == 235 && plan[i].niveau == 0) EXPECT_EQ(plan[i + 1].niveau, 0) << "Divers is empty";
    }
    // "Solide" and its polyhedron submenu are created for 244 alone.
    f->commandesAutorisees.reset();
    f->commandesAutorisees.set(244);
    std::vector<std::pair<int, int>> entrees;
    for (const TentreePlanMenu& e : volfig::planMenuFigure(*f)) entrees.emplace_back(e.niveau, e.code);
    EXPECT_EQ(entrees, (std::vector<std::pair<int, int>>{{0, 232}, {1, 249}, {2, 257}, {0, 302}}));
    // Nothing allowed, no prototype: no menu.
    f->commandesAutorisees.reset();
    EXPECT_TRUE(volfig::planMenuFigure(*f).empty());
    // Random sets never give a badly placed separator.
    std::srand(55);
    for (int essai = 0; essai < 200; ++essai) {
        for (int c = 0; c < 256; ++c) f->commandesAutorisees.set(c, std::rand() % 4 == 0);
        verifieSeparateurs(volfig::planMenuFigure(*f));
    }
}

TEST(ArbreMenusVX, GriseesEtCocheesEnModeTrace) {
    auto f = tests::figureVideVolfig();
    f->modeTrace = 1;
    const volfig::TetatMenuFigure e = volfig::etatMenuFigure(*f, false);
    for (int c : {232, 235, 84, 86, 87, 93, 106, 118, 120, 122, 83}) EXPECT_TRUE(e.grisees.test(c)) << c;
    EXPECT_TRUE(e.cochees.test(82));
    EXPECT_FALSE(e.cochees.test(83));
    EXPECT_FALSE(e.grisees.test(82));
    f->modeTrace = 0;
    f->filDeFer = 1;
    f->partiesCacheesPointillees = 1;
    const volfig::TetatMenuFigure fil = volfig::etatMenuFigure(*f, true);
    EXPECT_TRUE(fil.grisees.test(215) && fil.cochees.test(215) && fil.cochees.test(183));
    for (int c : {106, 123, 124}) EXPECT_TRUE(fil.grisees.test(c)) << "read-only " << c;
    EXPECT_FALSE(fil.grisees.test(232));
}

// A set read back from 32 bytes of a record.
TensembleCommandes lit(const std::uint8_t* octets) {
    TensembleCommandes s;
    for (int n = 0; n < 256; ++n) s.set(n, (octets[n / 8] >> (n % 8)) & 1);
    return s;
}

TEST(ArbreMenusVX, EnregistrementsDeLHote) {
    auto f = tests::figureVideVolfig();
    const bool rxyz = volfig::objetVisible(f->objets[1].style);
    commun::TetatBoutonsHote boutons;
    boutons.fill(0xAA);
    volfig::remplitEtatBoutonsHote(*f, boutons);
    EXPECT_EQ(boutons[0], 0);
    EXPECT_EQ(lit(&boutons[1]), tout());
    EXPECT_EQ(lit(&boutons[33]), rxyz ? TensembleCommandes().set(178) : TensembleCommandes());

    commun::TetatMenusHote menus;
    menus.fill(0xAA);
    f->commandesAutorisees.reset(94);
    f->fenetre.etat.modeHistorique = 1;
    volfig::remplitEtatMenusHote(*f, menus);
    EXPECT_EQ(menus[1], 1);
    EXPECT_TRUE(lit(&menus[2]).test(94)) << "review keeps 94 in the menus";
    EXPECT_FALSE(lit(&menus[2]).test(1)) << "and takes the creation commands";
    EXPECT_TRUE(lit(&menus[34]).test(94));
    EXPECT_EQ(menus[66], 0);
    EXPECT_EQ(menus[67], 0xAA) << "prototype entries past the count are left";
    std::uint32_t mille = 0;
    std::memcpy(&mille, &menus[892], 4);
    EXPECT_EQ(mille, 1000u);
    volfig::remplitEtatBoutonsHote(*f, boutons);
    EXPECT_FALSE(lit(&boutons[1]).test(94)) << "the buttons keep the figure's set";

    f->fenetre.etat.modeHistorique = 0;
    f->filDeFer = 1;
    f->partiesCacheesPointillees = 1;
    volfig::remplitEtatBoutonsHote(*f, boutons);
    EXPECT_FALSE(lit(&boutons[1]).test(215));
    EXPECT_TRUE(lit(&boutons[33]).test(215));
}

// The copy commands are refused in read-only mode and when not allowed,
// whatever asks for them; the other commands are not concerned.
TEST(ArbreMenusVX, CopiesRefusees) {
    auto f = tests::figureVideVolfig();
    for (int c : {106, 123, 124}) {
        EXPECT_FALSE(volfig::copieRefusee(*f, c, false)) << c;
        EXPECT_TRUE(volfig::copieRefusee(*f, c, true)) << c;
    }
    f->commandesAutorisees.reset(123);
    EXPECT_TRUE(volfig::copieRefusee(*f, 123, false));
    EXPECT_FALSE(volfig::copieRefusee(*f, 124, false));
    f->commandesAutorisees.reset(117);
    EXPECT_FALSE(volfig::copieRefusee(*f, 117, true));
}

// The menu filter's two lists for a working set: every option allowed at
// first; one command moved makes its submenus partly allowed, in both
// lists between "( " and " )"; moving a partly allowed submenu back allows
// all its members.
TEST(ArbreMenusVX, ListesDuFiltre) {
    std::vector<commun::ToptionFiltre> options;
    for (int c : volfig::commandesEnOrdreDeMenu())
        options.push_back(commun::optionFiltre(c, volfig::cheminMenuDeCommande(c), "&L" + std::to_string(c)));
    ASSERT_EQ(options.size(), 251u);
    EXPECT_EQ(options[0].texte, "2 L232");
    EXPECT_EQ(options[3].texte, "2-1-1-1 L132");
    TensembleCommandes travail = tout();
    commun::TlistesFiltre l = volfig::listesFiltreMenus(options, travail);
    EXPECT_EQ(l.autorises.codes, volfig::commandesEnOrdreDeMenu());
    EXPECT_TRUE(l.interdits.codes.empty());
    EXPECT_EQ(l.autorises.textes[0], "       2 L232");

    travail &= ~volfig::commandesDesChoix({1});
    l = volfig::listesFiltreMenus(options, travail);
    EXPECT_EQ(l.interdits.codes, (std::vector<int>{232, 236, 240, 1}));
    EXPECT_EQ(l.interdits.textes[2], "       ( 2-1-1 L240 )");
    EXPECT_EQ(l.interdits.textes[3], "2-1-1-9 L1");
    EXPECT_EQ(std::count(l.autorises.codes.begin(), l.autorises.codes.end(), 240), 1);
    EXPECT_EQ(std::count(l.autorises.codes.begin(), l.autorises.codes.end(), 1), 0);

    travail |= volfig::commandesDesChoix({232});
    EXPECT_EQ(travail, tout()) << "232 holds 1";
    travail &= ~volfig::commandesDesChoix({249, 68});
    l = volfig::listesFiltreMenus(options, travail);
    // 249's members are all forbidden: it stands in the forbidden list only.
    EXPECT_EQ(std::count(l.autorises.codes.begin(), l.autorises.codes.end(), 249), 0);
    EXPECT_EQ(std::count(l.interdits.codes.begin(), l.interdits.codes.end(), 249), 1);
    // 68 stands under 233 but is 235's: 233 stays wholly allowed.
    EXPECT_EQ(std::count(l.interdits.codes.begin(), l.interdits.codes.end(), 233), 0);
    EXPECT_EQ(std::count(l.interdits.codes.begin(), l.interdits.codes.end(), 235), 1);
}

// Seeded random sets made as the filter and the option lines make them
// (paths forbidden and allowed in turn): the forbidden options written for a
// set, forbidden again on a full set, give back every command that has a
// menu item and the same shown submenus, so the reloaded figure has the
// same menu.
TEST(ArbreMenusVX, ProprieteOptionsEcritesPuisRelues) {
    const std::vector<int> codes = volfig::commandesEnOrdreDeMenu();
    std::srand(5501);
    for (int essai = 0; essai < 300; ++essai) {
        TensembleCommandes s = tout();
        TnumeroPhrase erreur = 0;
        for (int k = std::rand() % 12; k > 0; --k) {
            const std::string chemin = volfig::cheminMenuDeCommande(codes[static_cast<std::size_t>(std::rand()) % codes.size()]);
            if (std::rand() % 3 == 0)
                volfig::autoriseOptionMenu(chemin, s, erreur);
            else
                volfig::interditOptionMenu(chemin, s, erreur);
        }
        ASSERT_EQ(erreur, 0);
        TensembleCommandes relu = tout();
        for (int c : volfig::listeOptionsInterdites(s)) volfig::interditOptionMenu(volfig::cheminMenuDeCommande(c), relu, erreur);
        ASSERT_EQ(erreur, 0);
        for (int c : codes)
            if (volfig::estCommandeVX(c)) ASSERT_EQ(relu.test(c), s.test(c)) << "essai " << essai << ", code " << c;
        EXPECT_EQ(volfig::sousMenusNonVides(relu), volfig::sousMenusNonVides(s)) << "essai " << essai;
    }
}

}  // namespace
