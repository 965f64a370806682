// The space engine's interface texts in its four languages: which numbers
// each table holds, and what every text must keep of the French one
// (placeholders, access keys, surrounding blanks, equal captions).
#include "volfig/catalogues/VXinterfaceAllemand.h"
#include "volfig/catalogues/VXinterfaceAnglais.h"
#include "volfig/catalogues/VXinterfaceFrancais.h"
#include "volfig/catalogues/VXinterfaceItalien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using commun::EntreePhrase;

// A table out of order or with a number twice does not compile.
static_assert(commun::construitIndexJusqua<5703>(volfig::interfaceFrancais)[5703] != 0);
static_assert(commun::construitIndexJusqua<5703>(volfig::interfaceAnglais)[5214] != 0);
static_assert(commun::construitIndexJusqua<5703>(volfig::interfaceAllemand)[5214] != 0);
static_assert(commun::construitIndexJusqua<5703>(volfig::interfaceItalien)[5214] != 0);

struct Plage {
    std::uint16_t premier, dernier;
};

// The numbers French holds, range by range.
constexpr Plage numerosFrancais[] = {
    // captions of menu commands
    {1, 10}, {15, 15}, {21, 32}, {35, 53}, {55, 67}, {71, 76}, {78, 92}, {94, 95}, {98, 98},
    {101, 105}, {111, 111}, {113, 114}, {116, 117}, {119, 119}, {125, 127}, {129, 129}, {131, 181},
    {183, 215}, {218, 219},
    // captions of submenus
    {231, 264},
    // dialog prompts
    {4126, 4135}, {4137, 4137}, {4139, 4151}, {4156, 4156}, {4159, 4159}, {4216, 4221},
    {4229, 4233}, {4249, 4249}, {4260, 4261}, {4267, 4268}, {4281, 4281}, {4299, 4299},
    {4306, 4306}, {4310, 4310}, {4337, 4348}, {4350, 4351}, {4364, 4370},
    // dialog titles
    {4508, 4509}, {4589, 4589}, {4632, 4651}, {4653, 4670}, {4672, 4676}, {4681, 4681},
    {4684, 4692}, {4694, 4694}, {4696, 4699}, {4701, 4714}, {4718, 4719},
    // construction names
    {5025, 5026}, {5132, 5135}, {5137, 5151}, {5153, 5170}, {5172, 5176}, {5181, 5181},
    {5184, 5192}, {5196, 5197}, {5201, 5214},
    // second construction names
    {5510, 5514}, {5529, 5529}, {5541, 5542}, {5554, 5554}, {5559, 5559}, {5604, 5604},
    {5631, 5631}, {5636, 5636}, {5640, 5640}, {5659, 5660}, {5670, 5670}, {5702, 5703},
};

// Count per range of the French table.
constexpr struct {
    Plage plage;
    std::size_t francais;
} comptesParPlage[] = {
    {{1, 219}, 180}, {{231, 264}, 34}, {{4126, 4370}, 67}, {{4508, 4719}, 77}, {{5025, 5214}, 70}, {{5510, 5703}, 19},
};

// Blanks at either end that a language's text has where the French one has none.
struct BlancsPropres {
    std::uint16_t numero;
    bool debut, fin;
};
constexpr BlancsPropres blancsAllemands[] = {
    {168, false, true},  {185, false, true},  {4351, true, false},
    {4668, false, true}, {4685, false, true}, {4709, false, true},
};

struct Langue {
    const char* nom;
    std::span<const EntreePhrase> table;
    bool secondsNoms;  // holds 5500 + n
    std::span<const BlancsPropres> blancs;
    std::span<const std::uint16_t> doublesBlancs;  // texts with two blanks in a row
    bool nomsEnMinuscules;  // construction names begin in lower case (German nouns keep their capital)
};

std::ostream& operator<<(std::ostream& os, const Langue& l) {
    return os << l.nom;
}

constexpr std::uint16_t doublesBlancsAnglais[] = {178};
constexpr std::uint16_t doublesBlancsItaliens[] = {2, 56, 191};

const Langue langues[] = {
    {"Francais", volfig::interfaceFrancais, true, {}, {}, true},
    {"Anglais", volfig::interfaceAnglais, false, {}, doublesBlancsAnglais, true},
    {"Allemand", volfig::interfaceAllemand, false, blancsAllemands, {}, false},
    {"Italien", volfig::interfaceItalien, false, {}, doublesBlancsItaliens, true},
};

std::map<std::uint16_t, std::string_view> enCarte(std::span<const EntreePhrase> table) {
    std::map<std::uint16_t, std::string_view> m;
    for (const EntreePhrase& e : table) m.emplace(e.numero, e.texte);
    return m;
}

const std::map<std::uint16_t, std::string_view>& francais() {
    static const auto m = enCarte(volfig::interfaceFrancais);
    return m;
}

bool estLegende(std::uint16_t n) {
    return n <= 264;
}

std::multiset<std::string> marques(std::string_view s) {
    std::multiset<std::string> m;
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '#' && s[i + 1] >= '1' && s[i + 1] <= '9') m.insert(std::string(s.substr(i, 2)));
    return m;
}

std::size_t blancsEnTete(std::string_view s) {
    const std::size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? s.size() : i;
}
std::size_t blancsEnFin(std::string_view s) {
    const std::size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? s.size() : s.size() - 1 - i;
}

class InterfaceVolfig : public testing::TestWithParam<Langue> {};

TEST_P(InterfaceVolfig, NumerosDesPlages) {
    const Langue& l = GetParam();
    std::vector<std::uint16_t> attendus;
    for (const Plage& p : numerosFrancais)
        for (unsigned n = p.premier; n <= p.dernier; ++n)
            if (l.secondsNoms || n < 5500) attendus.push_back(static_cast<std::uint16_t>(n));
    std::vector<std::uint16_t> tenus;
    for (const EntreePhrase& e : l.table) tenus.push_back(e.numero);
    EXPECT_EQ(tenus, attendus);
    EXPECT_EQ(tenus.size(), l.secondsNoms ? 447u : 428u);
    for (const auto& c : comptesParPlage) {
        const auto dans = std::count_if(tenus.begin(), tenus.end(), [&](std::uint16_t n) {
            return n >= c.plage.premier && n <= c.plage.dernier;
        });
        const bool seconds = c.plage.premier >= 5500;
        EXPECT_EQ(static_cast<std::size_t>(dans), seconds && !l.secondsNoms ? 0 : c.francais)
            << c.plage.premier << ".." << c.plage.dernier;
    }
}

TEST_P(InterfaceVolfig, ChaqueTexteGardeCeQueDitLeFrancais) {
    const Langue& l = GetParam();
    std::map<std::uint16_t, BlancsPropres> propres;
    for (const BlancsPropres& b : l.blancs) propres[b.numero] = b;
    const std::set<std::uint16_t> doubles(l.doublesBlancs.begin(), l.doublesBlancs.end());
    for (const EntreePhrase& e : l.table) {
        SCOPED_TRACE(e.numero);
        const std::string_view t = e.texte;
        const std::string_view f = francais().at(e.numero);
        ASSERT_FALSE(t.empty());
        EXPECT_LE(t.size(), 255u);
        EXPECT_EQ(t.find('$'), std::string_view::npos);
        EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }));
        EXPECT_EQ(marques(t), marques(f));
        // One access key at most, on a character, and only in captions.
        const auto esperluettes = std::count(t.begin(), t.end(), '&');
        EXPECT_EQ(esperluettes, std::count(f.begin(), f.end(), '&'));
        EXPECT_LE(esperluettes, estLegende(e.numero) ? 1 : 0);
        if (const std::size_t a = t.find('&'); a != std::string_view::npos) {
            ASSERT_LT(a + 1, t.size());
            EXPECT_NE(t[a + 1], ' ');
        }
        const auto p = propres.find(e.numero);
        EXPECT_EQ(blancsEnTete(t), blancsEnTete(f) + (p != propres.end() && p->second.debut ? 1 : 0));
        EXPECT_EQ(blancsEnFin(t), blancsEnFin(f) + (p != propres.end() && p->second.fin ? 1 : 0));
        EXPECT_EQ(t.find("  ") != std::string_view::npos, doubles.count(e.numero) == 1);
    }
}

// Captions that French gives in the same words under two numbers (two
// submenus offering different constructions) stay alike in every language.
TEST_P(InterfaceVolfig, LegendesEgalesRestentEgales) {
    const auto t = enCarte(GetParam().table);
    constexpr std::uint16_t paires[][2] = {{5, 8},     {25, 39},   {26, 40},   {27, 41},   {28, 42},
                                           {104, 105}, {132, 133}, {134, 148}, {137, 159}, {155, 181}};
    for (const auto& p : paires) {
        EXPECT_EQ(francais().at(p[0]), francais().at(p[1])) << p[0];
        EXPECT_EQ(t.at(p[0]), t.at(p[1])) << p[0] << " " << p[1];
    }
    // And no other pair: each French caption pair that is equal is listed.
    for (const auto& [a, fa] : francais())
        for (const auto& [b, fb] : francais())
            if (a < b && estLegende(b) && fa == fb) {
                EXPECT_EQ(t.at(a), t.at(b)) << a << " " << b;
            }
}

// A property test's sentence names a construction by these words, so no two
// constructions may share a name in one language.
TEST_P(InterfaceVolfig, NomsDeConstructionsDistincts) {
    std::map<std::string_view, std::uint16_t> vus;
    for (const EntreePhrase& e : GetParam().table) {
        if (e.numero < 5000 || e.numero >= 5500) continue;
        const auto [it, nouveau] = vus.emplace(e.texte, e.numero);
        EXPECT_TRUE(nouveau) << e.numero << " and " << it->second << ": " << e.texte;
    }
}

// A caption's shortcut hint names the same key in every language: function
// keys, Ctrl and the zoom keys as they stand, a Shift hint ("maj N") with the
// language's word for Shift and the same letter.
TEST_P(InterfaceVolfig, RaccourcisGardes) {
    const auto t = enCarte(GetParam().table);
    std::size_t raccourcis = 0;
    for (const auto& [n, f] : francais()) {
        if (!estLegende(n) || f.back() != ')') continue;
        const std::string_view indice = f.substr(f.rfind('(') + 1, f.size() - f.rfind('(') - 2);
        const bool touche = indice.front() == 'F' || indice.starts_with("Ctrl") || indice.starts_with("CTRL") ||
                            indice == ">" || indice == "<";
        const bool majuscule = indice.starts_with("maj ");
        if (!touche && !majuscule) continue;
        ++raccourcis;
        const std::string_view texte = t.at(n);
        ASSERT_EQ(texte.back(), ')') << n;
        const std::string_view traduit = texte.substr(texte.rfind('(') + 1, texte.size() - texte.rfind('(') - 2);
        if (touche) {
            EXPECT_EQ(traduit, indice) << n;
        } else {
            EXPECT_GT(traduit.size(), 2u) << n;
            EXPECT_EQ(traduit.back(), indice.back()) << n;
        }
    }
    EXPECT_EQ(raccourcis, 15u);
}

// Titles head a dialog; names stand inside a sentence.
TEST_P(InterfaceVolfig, MajusculesDesTitresEtDesNoms) {
    for (const EntreePhrase& e : GetParam().table) {
        const char c = e.texte[0];
        const bool estMajuscule = c >= 'A' && c <= 'Z';
        if (e.numero >= 4500 && e.numero < 5000) {
            EXPECT_TRUE(estMajuscule) << e.numero;
        } else if (e.numero >= 5000 && GetParam().nomsEnMinuscules) {
            EXPECT_FALSE(estMajuscule) << e.numero;
        }
    }
}

TEST_P(InterfaceVolfig, LegendesSansToucheDAcces) {
    const auto t = enCarte(GetParam().table);
    for (const std::uint16_t n : {139, 161, 192}) EXPECT_EQ(t.at(n).find('&'), std::string_view::npos) << n;
    std::size_t avecTouche = 0;
    for (const auto& [n, texte] : t)
        if (estLegende(n) && texte.find('&') != std::string_view::npos) ++avecTouche;
    EXPECT_EQ(avecTouche, 211u);
}

INSTANTIATE_TEST_SUITE_P(Langues, InterfaceVolfig, testing::ValuesIn(langues));

// The French rows of one construction, and the bytes of the built texts
// (Windows-1252 single bytes, whatever the source file's encoding).
TEST(InterfaceVolfigFrancais, TextesDuCatalogue) {
    const auto& f = francais();
    EXPECT_EQ(f.at(132), "Dans l'&espace");
    EXPECT_EQ(f.at(4632), "Point libre dans l'espace");
    EXPECT_EQ(f.at(5132), "point libre dans l'espace");
    EXPECT_EQ(f.at(1), "A a&bscisse enti\xE8re");
    EXPECT_EQ(f.at(5203), "intersection droite-sph\xE8re (2\xB0 point)");
    EXPECT_EQ(f.at(5703), "intersection droite-sph\xE8re 1 point");
    EXPECT_EQ(f.at(5202), "intersection droite-sph\xE8re (2 points)");
    EXPECT_EQ(f.at(5702), "intersection droite-sph\xE8re 2 points");
    EXPECT_EQ(f.at(4131), " Cote:");
    EXPECT_EQ(f.at(4370), "unit\xE9 de longueur Uxyz");
}

TEST(InterfaceVolfigTraductions, LignesDonnees) {
    struct Ligne {
        std::span<const EntreePhrase> table;
        std::uint16_t numero;
        const char* texte;
    };
    const Ligne lignes[] = {
        {volfig::interfaceAnglais, 178, "D&isplay Rxyz coordinate system  (maj R)"},
        {volfig::interfaceAnglais, 5132, "free point in space"},
        {volfig::interfaceAllemand, 91, "&Ver\xE4ndern/verdoppeln (Ctrl M)"},
        {volfig::interfaceAllemand, 177, "&Urspr\xFCngliche Ansicht(CTRL-F1)"},
        {volfig::interfaceItalien, 4221, "Coefficiente di apertura (0 \xE0 1):"},
        {volfig::interfaceItalien, 81, "Ripe&tere(Ctrl B)"},
    };
    for (const Ligne& l : lignes) EXPECT_EQ(enCarte(l.table).at(l.numero), l.texte) << l.numero;
}

}  // namespace
