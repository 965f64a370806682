// The space catalogues and the phrase lookup: what each language holds, the
// texts whose blanks matter, the placeholders every language shares, and the
// lookup by language code with the filling of "#1", "#2"...
#include "volfig/catalogues/VXphrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "volfig/catalogues/VXChainesAnglais.h"
#include "volfig/catalogues/VXchainesAllemand.h"
#include "volfig/catalogues/VXchainesFrancais.h"
#include "volfig/catalogues/VXchainesItalien.h"

namespace {

using volfig::EntreePhrase;

struct Langue {
    const char* nom;
    commun::TcodeLangue code;
    std::span<const EntreePhrase> (*table)();
    const commun::CataloguePhrases* catalogue;
};

const Langue langues[] = {
    {"French", 1, volfig::tableFrancaise, &volfig::catalogueFrancais},
    {"English", 2, volfig::tableAnglaise, &volfig::catalogueAnglais},
    {"German", 3, volfig::tableAllemande, &volfig::catalogueAllemand},
    {"Italian", 4, volfig::tableItalienne, &volfig::catalogueItalien},
};

std::string texteDe(commun::TcodeLangue langue, commun::TnumeroPhrase n) {
    commun::Chaine255 t;
    volfig::phraseDeLangue(langue, n, t);
    return t.texte();
}

// The figure-text ranges every language holds alike: 2276, 2423 and 2519 are
// nobody's (the plane library answers them).
TEST(CataloguesVX, NombresTenusParPlage) {
    struct Plage {
        int premier, dernier, tenus;
    };
    const Plage plages[] = {{2000, 2446, 445}, {2447, 2540, 93}, {2541, 2553, 13}, {2257, 2260, 4}};
    for (const Langue& l : langues) {
        const auto table = l.table();
        for (const Plage& p : plages) {
            const auto n = std::count_if(table.begin(), table.end(), [&](const EntreePhrase& e) {
                return e.numero >= p.premier && e.numero <= p.dernier;
            });
            EXPECT_EQ(n, p.tenus) << l.nom << " " << p.premier << ".." << p.dernier;
        }
        for (int absent : {2276, 2423, 2519})
            EXPECT_EQ(commun::texteDuCatalogue(*l.catalogue, static_cast<commun::TnumeroPhrase>(absent)), nullptr)
                << l.nom << " " << absent;
    }
}

// Texts returned exactly, blanks at either end and doubled inside included.
// Each whole catalogue: French holds 998 numbers, the others 979, the same
// set; French alone holds 19 second construction names, and no catalogue
// holds a number French lacks. An interface text is found through the same
// lookup as a template.
TEST(CataloguesVX, CataloguesEntiers) {
    const std::set<int> seulementFrancais = {5510, 5511, 5512, 5513, 5514, 5529, 5541, 5542, 5554, 5559,
                                             5604, 5631, 5636, 5640, 5659, 5660, 5670, 5702, 5703};
    std::set<int> francais;
    for (const EntreePhrase& e : volfig::tableFrancaise()) francais.insert(e.numero);
    EXPECT_EQ(francais.size(), 998u);
    for (const Langue& l : langues) {
        if (l.code == 1) continue;
        std::set<int> nombres;
        for (const EntreePhrase& e : l.table()) nombres.insert(e.numero);
        EXPECT_EQ(nombres.size(), 979u) << l.nom;
        std::set<int> manquants;
        std::set_difference(francais.begin(), francais.end(), nombres.begin(), nombres.end(),
                            std::inserter(manquants, manquants.begin()));
        EXPECT_EQ(manquants, seulementFrancais) << l.nom;
        EXPECT_TRUE(std::includes(francais.begin(), francais.end(), nombres.begin(), nombres.end())) << l.nom;
    }
    EXPECT_EQ(texteDe(1, 132), "Dans l'&espace");
    EXPECT_EQ(texteDe(1, 5132), "point libre dans l'espace");
}

TEST(CataloguesVX, TextesExacts) {
    struct Cas {
        commun::TcodeLangue langue;
        commun::TnumeroPhrase numero;
        const char* texte;
    };
    const Cas cas[] = {
        {1, 2000, "#2 affichage du texte: #1"},
        {1, 2543, " : Rappel des objets"},
        {1, 2271, "Démarrer en exécutant  #1 fois les commandes #2"},
        {1, 2252, "Début de #1"},
        {1, 2253, "Fin de #1"},
        {1, 2430, "#1 unité de longueur donnée"},
        {1, 2446, "#1 unité de longueur donné"},
        {1, 2455, "rouge foncé"},
        {2, 2543, " : Reminder"},
        {2, 2074, "#5 line with coordinate system (#1,#2) graduation step #3 limited to  [#4]"},
        {2, 2430, "#1 given length unit"},
        {2, 2446, "#1 given length unit"},
        {2, 2421, "Objet dessinable #1, particularités: #2"},
        {2, 2535, "calotte sphérique"},
        {3, 2315, " #1 löschen"},
        {3, 2543, " : Liste der Objekte"},
        {3, 2195, "#1 freie ganze Zahl "},
        {3, 2459, "dunkelblau "},
        {3, 2121, "#3 Netz des Polyeders #1 (Eröffnungsfaktor  #2) (Längenmass #4)"},
        {3, 2430, "#1 gegebenes Längenmass"},
        {3, 2446, "#1 gegebenes Längenmass"},
        {4, 2302, "Eseguire #1 volte  i  comandi  #2"},
        {4, 2434, "#1 successione  data"},
        {4, 2368, "Teste #1 inférieur à #2"},
        // Header phrases: Italian differs in 2258 and 2260.
        {1, 2257, "Figure Volfig"}, {1, 2258, "Volfig figure (English)"},
        {2, 2259, "Volfig Figur (Deutsch)"}, {3, 2260, "Volfig Figura (Italiano)"},
        {4, 2257, "Figure Volfig"}, {4, 2258, "Volfig figura (English)"},
        {4, 2259, "Volfig Figur (Deutsch)"}, {4, 2260, "Figura Volfig (Italiano)"},
    };
    for (const Cas& c : cas) EXPECT_EQ(texteDe(c.langue, c.numero), c.texte) << c.langue << " " << c.numero;
}

// The test descriptions are French in every catalogue; every template carries
// the same placeholders in every language, each once; no text of these ranges
// holds a control character, a "$" or an access key, and none is empty.
// The rows of the figure-text language (2000..2553) of a catalogue; the
// interface texts have their own checks.
std::vector<EntreePhrase> lignesDuLangage(std::span<const EntreePhrase> table) {
    std::vector<EntreePhrase> lignes;
    std::copy_if(table.begin(), table.end(), std::back_inserter(lignes),
                 [](const EntreePhrase& e) { return e.numero >= 2000 && e.numero <= 2553; });
    return lignes;
}

TEST(CataloguesVX, CoherenceEntreLangues) {
    const auto francais = lignesDuLangage(volfig::tableFrancaise());
    const std::regex marque("#[0-9]");
    const auto marques = [&](const char* t) {
        std::multiset<std::string> m;
        const std::string s(t);
        for (auto it = std::sregex_iterator(s.begin(), s.end(), marque); it != std::sregex_iterator(); ++it)
            m.insert(it->str());
        return m;
    };
    for (const Langue& l : langues) {
        const auto table = lignesDuLangage(l.table());
        ASSERT_EQ(table.size(), francais.size()) << l.nom;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const EntreePhrase& e = table[i];
            SCOPED_TRACE(std::string(l.nom) + " " + std::to_string(e.numero));
            ASSERT_EQ(e.numero, francais[i].numero);
            const std::string t(e.texte);
            EXPECT_FALSE(t.empty());
            EXPECT_LE(t.size(), 255u);
            EXPECT_TRUE(std::none_of(t.begin(), t.end(), [](char c) {
                return static_cast<unsigned char>(c) < 32 || c == '$' || c == '&';
            }));
            const auto m = marques(e.texte);
            EXPECT_EQ(m, marques(francais[i].texte));
            EXPECT_EQ(std::set<std::string>(m.begin(), m.end()).size(), m.size());
            EXPECT_EQ(static_cast<std::size_t>(std::count(t.begin(), t.end(), '#')), m.size());
            if (e.numero >= 2322 && e.numero <= 2345) {
                EXPECT_STREQ(e.texte, francais[i].texte);
            }
        }
    }
}

// A code that has no catalogue of its own (0, the plane library's Spanish 5,
// anything else) reads French: a lookup never leaves a stale text behind.
TEST(PhrasesVX, LangueHorsPlageLitLeFrancais) {
    for (commun::TcodeLangue code : {0, 5, 6, 255, 65535}) {
        commun::Chaine255 t("texte d'avant");
        volfig::phraseDeLangue(code, 2057, t);
        EXPECT_EQ(t.texte(), "Droite #1") << code;
    }
    EXPECT_EQ(texteDe(2, 2057), "Line #1");
}

TEST(PhrasesVX, SansRecordLangueFrancaise) {
    commun::TtableDesVariablesPartagees* avant = commun::tablePartagee();
    commun::fixeTablePartagee(nullptr);
    EXPECT_EQ(volfig::langueCouranteVX(), 1);
    commun::Chaine255 t;
    volfig::phraseDeNumero(2252, t);
    EXPECT_EQ(t.texte(), "Début de #1");
    commun::fixeTablePartagee(avant);
}

TEST(PhrasesVX, MarquesRemplies) {
    commun::TtableDesVariablesPartagees partage{};
    commun::TtableDesVariablesPartagees* avant = commun::tablePartagee();
    commun::fixeTablePartagee(&partage);
    partage.langue = 1;
    // Arguments go to their markers' numbers, not to the order of the text.
    EXPECT_EQ(volfig::phraseAvecArguments(2000, "Bonjour;A"), "A affichage du texte: Bonjour");
    // The last marker takes the rest, ";" included; a "#" inside stays.
    EXPECT_EQ(volfig::phraseAvecArguments(2000, "x;y;z"), "y;z affichage du texte: x");
    EXPECT_EQ(volfig::phraseAvecArguments(2056, "[#1B]"), "Segment [#1B]");
    // The byte 255 stands for ";" inside an argument.
    EXPECT_EQ(volfig::phraseAvecArguments(2252, "a\xFF" "b"), "Début de a;b");
    partage.langue = 2;
    commun::Chaine255 ligne;
    volfig::ligneAvecArguments(2056, "[AB]", 3, ligne);
    EXPECT_EQ(ligne.texte(), "\r\n   Segment [AB]");
    volfig::ligneAvecArguments(2056, std::string(300, 'x'), 0, ligne);
    EXPECT_EQ(ligne.size(), 255u);
    char tampon[256];
    volfig::phraseDeNumeroPChar(2543, tampon);
    EXPECT_STREQ(tampon, " : Reminder");
    volfig::phraseDeNumeroPChar(2543, nullptr);
    commun::fixeTablePartagee(avant);
}

}  // namespace
