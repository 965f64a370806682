// The common recognizer run on a second engine's tables: the space engine's
// ranges (templates 2000..2446 with 2276 skipped, tests 2322..2420, keywords
// 2447..2540), its free-text templates, its 150-character patterns and its
// four language blocks, over a small catalogue of test texts. The plane's own
// tables are exercised through flatfig/catalogues/FXreconnaissance.
#include "commun/Reconnaissance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commun/ValeurProvisoire.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace commun {
namespace {

const std::string longueDeX(150, 'X');

// Test texts by (language, number); language 4 differs from French in 2010,
// 2020 and 2021 (where its order is right), and a language without texts of
// its own reads French.
const std::map<std::pair<TcodeLangue, TnumeroPhrase>, std::string>& textes() {
    static const std::map<std::pair<TcodeLangue, TnumeroPhrase>, std::string> t = {
        {{1, 2000}, "#2 affichage du texte: #1"},
        {{1, 2010}, "#1 point de coordonnees #2"},
        {{4, 2010}, "#1 punto di coordinate #2"},
        {{1, 2020}, "#1 sommet #2"},
        {{1, 2021}, "#1 sommet libre #2"},
        {{4, 2020}, "#1 apice #2"},
        {{4, 2021}, "#1 vertice libero #2"},
        {{1, 2100}, "#1 grand #2 " + longueDeX},  // the cut leaves the tail of X's
        {{1, 2101}, "#1 " + longueDeX + " #2"},   // the cut takes the final placeholder
        {{1, 2276}, "Exportation autorisee"},     // the plane's text, that of 2300
        {{1, 2300}, "Exportation autorisee"},
        {{1, 2301}, "Teste existence #1"},        // before the test range
        {{1, 2331}, "Note: #1"},                  // free text in the plane, not here
        {{1, 2363}, "Commentaire: #1"},
        {{1, 2400}, "Teste alignement #1"},
        {{1, 2446}, "Fin de la figure"},
        {{1, 2455}, "rouge fonc\xE9"},
        {{1, 2460}, "trait#2"},
        {{1, 2470}, std::string(80, 'K')},
        {{1, 2540}, "vert"},
        {{4, 2540}, "verde"},
        {{1, 2541}, "hors"},  // past the keyword range
    };
    return t;
}

std::vector<TcodeLangue> languesLues;

void texteEssai(TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte) {
    languesLues.push_back(langue);
    const auto& t = textes();
    auto it = t.find({langue, numero});
    if (it == t.end()) it = t.find({1, numero});
    texte = it == t.end() ? std::string_view{} : std::string_view(it->second);
}

constexpr TnumeroPhrase exclusEspace[] = {2276};
constexpr PlageModeles libresEspace[] = {{2000, 2002}, {2363, 2366}, {2405, 2406}};

constexpr DescriptionReconnaissance espace = {
    .modeles = {2000, 2446},
    .modelesTest = {2322, 2420},
    .exclus = exclusEspace,
    .argumentsLibres = libresEspace,
    .motsCles = {2447, 2540},
    .longueurModele = 150,
    .nombreLangues = 4,
    .longueurMaxCle = 80,
    .cleSansCaractereApresDiese = true,
    .texte = texteEssai,
};

// The same texts under the plane's rules, to show what the description changes.
constexpr PlageModeles libresPlan[] = {{2000, 2002}, {2286, 2286}, {2289, 2289}, {2331, 2339}};
constexpr DescriptionReconnaissance plan = {
    .modeles = {2000, 2446},
    .modelesTest = {2290, 2355},
    .exclus = {},
    .argumentsLibres = libresPlan,
    .motsCles = {2447, 2540},
    .longueurModele = 255,
    .nombreLangues = 5,
    .longueurMaxCle = 79,
    .cleSansCaractereApresDiese = false,
    .texte = texteEssai,
};

TreconnaissanceLigne reconnait(const CacheModeles& cache, std::string_view texte) {
    TreconnaissanceLigne ligne;
    ligne.ligne = texte;
    initialiseLigneAnalyse(ligne);
    cache.reconnait(ligne);
    return ligne;
}

struct CasLigne {
    std::string ligne;
    TnumeroPhrase espace;  // 0: refused with 600
    TnumeroPhrase plan;
};

TEST(ReconnaissanceCommune, LesTablesDeLaDescriptionDecident) {
    CacheModeles cacheEspace(espace), cachePlan(plan);
    cacheEspace.charge(1);
    cachePlan.charge(1);
    const CasLigne cas[] = {
        {"A affichage du texte: Bonjour (", 2000, 2000},
        // 2276 holds 2300's text: the scan skips it.
        {"Exportation autorisee", 2300, 2276},
        // Test lines try the test range alone, which differs.
        {"Teste existence A", 0, 2301},
        {"Teste alignement d", 2400, 0},
        // Lone brackets are allowed in the description's free-text templates only.
        {"Note: (x", 0, 2331},
        {"Commentaire: (x", 2363, 0},
        {"Commentaire: x", 2363, 2363},
        // Cut to 150 characters, 2101 loses its final placeholder.
        {"A " + longueDeX + " B", 0, 2101},
        {"A " + longueDeX.substr(0, 147), 2101, 0},
        {"Fin de la figure", 2446, 2446},
    };
    for (const CasLigne& c : cas) {
        SCOPED_TRACE(c.ligne);
        for (const auto& [cache, attendu] : {std::pair{&cacheEspace, c.espace}, std::pair{&cachePlan, c.plan}}) {
            const TreconnaissanceLigne r = reconnait(*cache, c.ligne);
            if (attendu == 0) {
                EXPECT_EQ(r.erreur, phraseIncorrecte) << "found " << r.numeroPhrase;
            } else {
                EXPECT_EQ(r.erreur, 0);
                EXPECT_EQ(r.numeroPhrase, attendu);
            }
        }
    }
    // The cut template keeps only its leading argument; the slots follow the digits.
    const TreconnaissanceLigne r = reconnait(cacheEspace, "A affichage du texte: Bonjour");
    EXPECT_EQ(r.arguments[2].texte(), "A");
    EXPECT_EQ(r.arguments[1].texte(), "Bonjour");
    EXPECT_EQ(cacheEspace.modele(2101)->nombreArgumentsModele, 1);
    EXPECT_EQ(cachePlan.modele(2101)->nombreArgumentsModele, 2);
    EXPECT_LE(cacheEspace.modele(2100)->texteModele.size(), 150u);
    EXPECT_EQ(cacheEspace.modele(1999), nullptr);
    EXPECT_EQ(cacheEspace.modele(2447), nullptr);
}

TEST(ReconnaissanceCommune, BlocsDesLanguesDecrites) {
    CacheModeles cache(espace);
    EXPECT_FALSE(cache.aUnBlocCourant());
    EXPECT_EQ(reconnait(cache, "A point de coordonnees 1").erreur, phraseIncorrecte);  // no block: nothing matches
    languesLues.clear();
    cache.charge(4);
    EXPECT_EQ(reconnait(cache, "A punto di coordinate 1").numeroPhrase, 2010);
    EXPECT_EQ(reconnait(cache, "A point de coordonnees 1").erreur, phraseIncorrecte);
    // Code 5 has no block among four languages: French, built once.
    cache.charge(5);
    EXPECT_EQ(reconnait(cache, "A point de coordonnees 1").numeroPhrase, 2010);
    cache.charge(0);
    cache.charge(1);
    for (TcodeLangue l : languesLues) EXPECT_TRUE(l == 1 || l == 4) << l;
    EXPECT_EQ(languesLues.size(), 2u * 447u);
    // Under the plane's five blocks, code 5 has its own (reading French here).
    CacheModeles cachePlan(plan);
    languesLues.clear();
    cachePlan.charge(5);
    ASSERT_FALSE(languesLues.empty());
    EXPECT_EQ(languesLues.front(), 5);
}

TEST(ReconnaissanceCommune, OrdreVerifieDansLaPlageDecrite) {
    tests::InterfaceEnregistreuse ui;
    const ValeurProvisoire montrees(messagesSupprimes, false);
    CacheModeles cache(espace);
    cache.charge(1);
    // "#1 sommet #2" (2020) would take the lines of "#1 sommet libre #2" (2021).
    const auto paires = cache.malOrdonnes();
    EXPECT_NE(std::find(paires.begin(), paires.end(), std::pair<TnumeroPhrase, TnumeroPhrase>{2020, 2021}),
              paires.end());
    for (const auto& [j, i] : paires) {
        EXPECT_GE(j, 2000);
        EXPECT_LE(i, 2446);
    }
    EXPECT_EQ(cache.verifieOrdre(), static_cast<int>(paires.size()));
    ASSERT_EQ(ui.boites.size(), paires.size());
    EXPECT_EQ(ui.boites.front().titre, "Ordre incorrect " + std::to_string(paires.front().first) + " " +
                                           std::to_string(paires.front().second));
    // The pairs are found once per block and kept with it: each language
    // answers its own, the boxes come again at every check, and freed blocks
    // take their pairs with them.
    CacheModeles italien(espace);
    italien.charge(4);
    const auto pairesItaliennes = italien.malOrdonnes();
    ASSERT_NE(pairesItaliennes, paires);
    cache.charge(4);
    EXPECT_EQ(cache.malOrdonnes(), pairesItaliennes);
    cache.charge(1);
    EXPECT_EQ(cache.malOrdonnes(), paires);
    EXPECT_EQ(cache.verifieOrdre(), static_cast<int>(paires.size()));
    EXPECT_EQ(ui.boites.size(), 2 * paires.size());
    cache.libere();
    EXPECT_TRUE(cache.malOrdonnes().empty());
    cache.charge(4);
    EXPECT_EQ(cache.malOrdonnes(), pairesItaliennes);
}

TEST(ReconnaissanceCommune, MotsClesDeLaPlageDecrite) {
    std::array<std::uint16_t, 94> table{};
    creeAtomesMotsCles(espace, 1, table);
    const auto numero = [&](std::string_view mot) {
        Chaine255 reste(mot);
        Chaine80 element;
        TnumeroPhrase n = 99;
        separeArgument(espace, table, reste, 255, element, n);
        return n;
    };
    EXPECT_EQ(numero("Rouge fonc\xE9"), 2455);
    EXPECT_EQ(numero("ROUGE FONC\xE9"), 2455);
    EXPECT_EQ(numero("rougefonc"), 2455);
    EXPECT_EQ(numero("rouge fonce"), 0);
    EXPECT_EQ(numero("vert"), 2540);  // the range's last keyword
    EXPECT_EQ(numero("hors"), 0);     // past the range: never registered
    // The character after "#" leaves the key here, not under the plane's rule.
    EXPECT_EQ(numero("trait#7"), 2460);
    Chaine255 cle;
    cleDeMotCle(plan, "trait#2", cle);
    EXPECT_EQ(cle.texte(), "TRAIT#2");
    // A key of 80 characters is a keyword here, not under the plane's limit of 79.
    EXPECT_EQ(numero(std::string(80, 'k')), 2470);
    cleDeMotCle(espace, std::string(80, 'k'), cle);
    EXPECT_EQ(numeroMotCle(plan, table, cle), 0);
    // The language's own keywords replace the others.
    creeAtomesMotsCles(espace, 4, table);
    EXPECT_EQ(numero("verde"), 2540);
    EXPECT_EQ(numero("vert"), 0);
    // A table shorter than the range is filled and read within its size.
    std::array<std::uint16_t, 9> courte{};
    creeAtomesMotsCles(espace, 1, courte);
    cleDeMotCle(espace, "rouge fonc\xE9", cle);
    EXPECT_EQ(numeroMotCle(espace, courte, cle), 2455);
    cleDeMotCle(espace, "vert", cle);
    EXPECT_EQ(numeroMotCle(espace, courte, cle), 0);
    libereAtomesMotsCles(courte);
    libereAtomesMotsCles(table);
}

}  // namespace
}  // namespace commun
