#include "flatfig/catalogues/FXchainesAllemand.h"
#include "flatfig/catalogues/FXchainesAnglais.h"
#include "flatfig/catalogues/FXchainesEspagnol.h"
#include "flatfig/catalogues/FXchainesFrancais.h"
#include "flatfig/catalogues/FXchainesItalien.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace flatfig {
namespace {

using PaireModeles = std::pair<std::uint16_t, std::uint16_t>;

struct CleMotCle {
    const char* cle;
    std::uint16_t numero;
};

// What each catalogue holds, measured against French, the reference language.
struct Catalogue {
    const char* nom;
    const char* (*chaine)(std::uint16_t);
    std::span<const EntreePhrase> (*table)();
    const char* defaut;
    std::size_t lignes;
    std::span<const std::uint16_t> absents;  // French numbers this catalogue lacks
    std::span<const std::uint16_t> seuls;    // when not empty: the only numbers it holds
    std::size_t modeles;                     // rows in 2000..2377
    std::size_t motsCles;                    // rows in 2378..2469
    std::span<const PaireModeles> pairesIdentiques;
    std::span<const CleMotCle> clesConnues;
};

std::ostream& operator<<(std::ostream& os, const Catalogue& c) {
    return os << c.nom;
}

constexpr std::uint16_t absentsItalien[] = {2377};
// 2377 and the further construction names that only French and Italian hold.
constexpr std::uint16_t absentsAnglaisAllemand[] = {2377, 5503, 5504, 5505, 5506, 5507, 5510, 5511,
                                                    5513, 5529, 5543, 5554, 5559, 5631, 5633, 5641,
                                                    5642, 5654, 5667, 5668, 5670, 5671};
// Spanish holds the header names alone, so a figure text still tells its
// language under Spanish.
constexpr std::uint16_t nomsDEnTeteEspagnols[] = {2232, 2233, 2234, 2236};

// Only the lower number of a pair is ever found from text: allowed are the two
// whose higher one is a test sentence, and pairs that build the same construction.
constexpr PaireModeles pairesFrancais[] = {{2006, 2292}, {2007, 2320}};
constexpr PaireModeles pairesAnglais[] = {{2006, 2292}, {2007, 2320}, {2051, 2376}, {2362, 2375}};
constexpr PaireModeles pairesAllemandItalien[] = {
    {2006, 2292}, {2007, 2320}, {2044, 2374}, {2051, 2376}, {2362, 2375}};

constexpr CleMotCle clesFrancais[] = {{"GRISFONC", 2382}};
constexpr CleMotCle clesAnglais[] = {
    {"DARKGREY", 2382},
    {"45-HASH", 2406},  // the degree sign drops out of the key
};
constexpr CleMotCle clesAllemand[] = {{"GRN", 2393}};  // "grün" loses its ü
constexpr CleMotCle clesItalien[] = {{"GRIGGIOSCURO", 2382}, {"/SISTEMADICOORDINATEDELLARETTA", 2424}};

enum Langue { francais, anglais, allemand, italien, espagnol };

constexpr Catalogue catalogues[] = {
    {"Francais", chaineFrancaise, tableFrancaise, defautFrancais, 1791, {}, {}, 377, 92,
     pairesFrancais, clesFrancais},
    {"Anglais", chaineAnglaise, tableAnglaise, defautAnglais, 1769, absentsAnglaisAllemand, {}, 376, 92,
     pairesAnglais, clesAnglais},
    {"Allemand", chaineAllemande, tableAllemande, defautAllemand, 1769, absentsAnglaisAllemand, {}, 376,
     92, pairesAllemandItalien, clesAllemand},
    {"Italien", chaineItalienne, tableItalienne, defautItalien, 1790, absentsItalien, {}, 376, 92,
     pairesAllemandItalien, clesItalien},
    // The header names are templates too: the first line of a figure text.
    {"Espagnol", chaineEspagnole, tableEspagnole, defautEspagnol, 4, {}, nomsDEnTeteEspagnols, 4, 0, {},
     {}},
};

bool estModele(std::uint16_t n) { return n >= 2000 && n <= 2377; }
bool estMotCle(std::uint16_t n) { return n >= 2378 && n <= 2469; }

std::multiset<char> chiffresArguments(const char* texte) {
    std::multiset<char> chiffres;
    for (const char* p = texte; *p; ++p)
        if (p[0] == '#' && p[1] >= '1' && p[1] <= '9')
            chiffres.insert(p[1]);
    return chiffres;
}

// The CR and LF bytes of a text in order: "\r" and "\r\n" breaks show differently.
std::string sautsDeLigne(const char* texte) {
    std::string sauts;
    for (const char* p = texte; *p; ++p)
        if (*p == '\r' || *p == '\n')
            sauts += *p;
    return sauts;
}

std::pair<std::size_t, std::size_t> blancsAuxBords(const char* t) {
    const std::size_t n = std::strlen(t);
    std::size_t debut = 0, fin = 0;
    while (debut < n && t[debut] == ' ')
        ++debut;
    while (fin < n - debut && t[n - 1 - fin] == ' ')
        ++fin;
    return {debut, fin};
}

// a..z upper-cased and blanks dropped: two templates equal under this key read
// alike. With sansAccents the bytes above 127 drop too: the key under which the
// recognizer compares keywords.
std::string cle(const char* texte, bool sansAccents) {
    std::string k;
    for (const char* p = texte; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || (sansAccents && c > 127))
            continue;
        k += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    }
    return k;
}

class Catalogues : public ::testing::TestWithParam<Catalogue> {};

// The catalogue holds exactly its numbers, and every number 0..65535 answers
// either its own row or the default text.
TEST_P(Catalogues, NumerosTenusEtTexteParDefaut) {
    const Catalogue& c = GetParam();
    std::set<std::uint16_t> attendus;
    if (!c.seuls.empty()) {
        attendus.insert(c.seuls.begin(), c.seuls.end());
    } else {
        for (const EntreePhrase& e : tableFrancaise())
            attendus.insert(e.numero);
        for (std::uint16_t n : c.absents)
            EXPECT_EQ(attendus.erase(n), 1u) << n << " is no French number";
    }
    std::map<std::uint16_t, const char*> lignes;
    for (const EntreePhrase& e : c.table())
        EXPECT_TRUE(lignes.emplace(e.numero, e.texte).second) << e.numero << " held twice";
    EXPECT_EQ(c.table().size(), c.lignes);
    std::set<std::uint16_t> tenus;
    for (const auto& [n, texte] : lignes)
        tenus.insert(n);
    EXPECT_EQ(tenus, attendus);

    std::size_t propres = 0;
    for (std::uint32_t n = 0; n <= 65535; ++n) {
        const char* texte = c.chaine(static_cast<std::uint16_t>(n));
        const auto it = lignes.find(static_cast<std::uint16_t>(n));
        if (it == lignes.end()) {
            ASSERT_STREQ(texte, c.defaut) << n;
        } else {
            ASSERT_EQ(texte, it->second) << n;
            ++propres;
        }
    }
    EXPECT_EQ(propres, c.lignes);
}

// Texts are single bytes of ISO 8859-1 (no C1 control in 128..159, no control
// but line breaks) and fit a short string.
TEST_P(Catalogues, TextesEnOctetsWindows1252) {
    const Catalogue& c = GetParam();
    auto verifie = [](std::uint32_t numero, const char* texte) {
        const std::size_t longueur = std::strlen(texte);  // menu separators are empty
        EXPECT_LE(longueur, 255u) << numero;
        for (std::size_t i = 0; i < longueur; ++i) {
            const unsigned char b = static_cast<unsigned char>(texte[i]);
            EXPECT_FALSE(b >= 128 && b <= 159) << numero << " byte " << i;
            EXPECT_FALSE(b < 32 && b != '\r' && b != '\n') << numero << " byte " << i;
        }
    };
    verifie(0, c.defaut);
    for (const EntreePhrase& e : c.table())
        verifie(e.numero, e.texte);
}

// A translation keeps what callers rely on: the placeholders (a template whose
// digits differ from French drops or scrambles an argument when a figure is
// written in that language) and the line breaks; outside the figure language,
// also the blanks at either end and an accelerator where French has one.
TEST_P(Catalogues, TraductionGardeLaFormeDuFrancais) {
    const Catalogue& c = GetParam();
    for (const EntreePhrase& e : c.table()) {
        const char* fr = chaineFrancaise(e.numero);
        EXPECT_EQ(chiffresArguments(e.texte), chiffresArguments(fr)) << e.numero << " " << e.texte;
        EXPECT_EQ(sautsDeLigne(e.texte), sautsDeLigne(fr)) << e.numero;
        if (estModele(e.numero) || estMotCle(e.numero))
            continue;  // the figure language is taken as listed, blanks included
        EXPECT_EQ(blancsAuxBords(e.texte), blancsAuxBords(fr)) << e.numero << " '" << e.texte << "'";
        EXPECT_EQ(std::strchr(e.texte, '&') != nullptr, std::strchr(fr, '&') != nullptr)
            << e.numero << " " << e.texte;
    }
}

// A template's placeholders are "#" and one digit, numbered 1..k without a gap
// and each used once, or the writer and the recognizer lose an argument.
TEST_P(Catalogues, ModelesNumerotesSansTrou) {
    const Catalogue& c = GetParam();
    std::size_t modeles = 0;
    for (const EntreePhrase& e : c.table()) {
        if (!estModele(e.numero))
            continue;
        ++modeles;
        std::multiset<int> chiffres;
        for (const char* p = e.texte; *p; ++p) {
            if (*p != '#')
                continue;
            EXPECT_TRUE(p[1] >= '1' && p[1] <= '9') << e.numero << " " << e.texte;
            chiffres.insert(p[1] - '0');
        }
        for (std::size_t k = 1; k <= chiffres.size(); ++k)
            EXPECT_EQ(chiffres.count(static_cast<int>(k)), 1u) << e.numero << " " << e.texte;
    }
    EXPECT_EQ(modeles, c.modeles);
}

// Templates are tried in increasing number, so of two that read alike the
// higher one is never found from text.
TEST_P(Catalogues, ModelesIdentiquesAttendusSeulement) {
    const Catalogue& c = GetParam();
    std::map<std::string, std::uint16_t> vus;
    std::set<PaireModeles> paires;
    for (const EntreePhrase& e : c.table()) {
        if (!estModele(e.numero))
            continue;
        auto [it, nouveau] = vus.emplace(cle(e.texte, false), e.numero);
        if (!nouveau)
            paires.insert({it->second, e.numero});
    }
    const std::set<PaireModeles> attendues(c.pairesIdentiques.begin(), c.pairesIdentiques.end());
    EXPECT_EQ(paires, attendues);
}

// A repeated keyword key would leave the higher keyword unreadable: a style
// written with it would read back as the other one.
TEST_P(Catalogues, MotsClesDeClesDistinctes) {
    const Catalogue& c = GetParam();
    std::map<std::string, std::uint16_t> cles;
    std::size_t motsCles = 0;
    for (const EntreePhrase& e : c.table()) {
        if (!estMotCle(e.numero))
            continue;
        ++motsCles;
        const std::string k = cle(e.texte, true);
        ASSERT_FALSE(k.empty()) << e.numero;
        auto [it, nouveau] = cles.emplace(k, e.numero);
        EXPECT_TRUE(nouveau) << e.numero << " reads as " << it->second;
    }
    EXPECT_EQ(motsCles, c.motsCles);
    for (const CleMotCle& connue : c.clesConnues) {
        const auto it = cles.find(connue.cle);
        ASSERT_NE(it, cles.end()) << connue.cle;
        EXPECT_EQ(it->second, connue.numero) << connue.cle;
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, Catalogues, ::testing::ValuesIn(catalogues),
                         [](const ::testing::TestParamInfo<Catalogue>& info) {
                             return std::string(info.param.nom);
                         });

struct CasPhrase {
    Langue langue;
    std::uint32_t numero;  // 32 bits so that 65535 fits plainly
    const char* attendu;
};

// Texts callers depend on, including the mended ones (178, EN 2347, DE 2092
// and 2133, IT 2016, 2177 and 2403), the header names, the markup of 4015 and
// 4132, and numbers that only some catalogues hold.
constexpr CasPhrase cas[] = {
    {francais, 0, "numero de phrase non pr\xE9sent sur la liste"},
    {francais, 191, defautFrancais},
    {francais, 2252, defautFrancais},
    {francais, 11453, defautFrancais},
    {francais, 65535, defautFrancais},
    {francais, 1, "A a&bscisse enti\xE8re"},
    {francais, 178, "Repère V&ovi affiché (maj R)"},
    {francais, 600, "Phrase incorrecte."},
    {francais, 601, "ERREUR"},
    {francais, 2022, "#2 milieu du segment #1"},
    {francais, 2212, "Fin de la figure"},
    {francais, 2232, "Figure Flatfig"},
    {francais, 2233, "Flatfig figure (English)"},
    {francais, 2234, "Flatfig Figur (Deutsch)"},
    {francais, 2235, "Flatfig Figura (Italiano)"},
    {francais, 2236, "Figura Flatfig (Espa\xF1ol)"},
    {francais, 2377, "Dessin de #1: #2"},
    {francais, 2441, "Aire de "},
    {francais, 4015, "Le paramètre sera écrit \\~q;s:~q\\ dans les rappels"},
    {francais, 4132, "Expression du \"rayon-vecteur\" \\~r;s:~r\\:"},
    {francais, 5503, "point libre sur segment"},
    {francais, 6000, "FLATFIG\rDESSIN\rPASSIF"},
    {francais, 11403, "Vue en \"fil de fer\""},
    {francais, 11422, "Voulez-vous associer les fichiers figures\r\nFlatfig (.k2f) et Volfig (.k3f)\r\n"
                      "à cette version de Flatfig-Volfig ?"},
    {francais, 11452, "&Italien"},

    {anglais, 0, "phrase number not in the list"},
    {anglais, 2252, defautAnglais},
    {anglais, 2377, defautAnglais},
    {anglais, 5503, defautAnglais},
    {anglais, 5671, defautAnglais},
    {anglais, 11453, defautAnglais},
    {anglais, 65535, defautAnglais},
    {anglais, 1, "With integer a&bscissa"},
    {anglais, 178, "Coordinate system &Vovi displayed (Shift+R)"},
    {anglais, 2009, "#2 free point on segment #1"},
    {anglais, 2197, "Forbidden change of framing "},
    {anglais, 2212, "End of the figure"},
    {anglais, 2216, "Comments"},
    {anglais, 2232, "Figure Flatfig"},
    {anglais, 2233, "Flatfig figure (English)"},
    {anglais, 2234, "Flatfig Figur (Deutsch)"},
    {anglais, 2235, "Flatfig Figura (Italiano)"},
    {anglais, 2236, "Figura Flatfig (Espa\xF1ol)"},
    {anglais, 2345, "Test: point #1 on #2"},
    {anglais, 2347, "Test: parallelism of values of lines #1 and #2"},
    {anglais, 2406, "45\xB0-hash"},
    {anglais, 2441, "Area of "},
    {anglais, 2472, " : Object reminders"},
    {anglais, 4015, "The parameter will be written \\~q;s:~q\\ in the reminders"},
    {anglais, 4132, "Expression of the \"radius vector\" \\~r;s:~r\\:"},
    {anglais, 11005, ""},
    {anglais, 11162, "RGBColor("},
    {anglais, 11187, ",en haut"},  // placement word the alert box reads in French only
    {anglais, 11303, "  not  "},
    {anglais, 11422, "Do you want to associate the figure files\r\nFlatfig (.k2f) and Volfig (.k3f)\r\n"
                     "with this version of Flatfig-Volfig?"},
    {anglais, 11452, "&Italian"},

    {allemand, 0, "Satznummer nicht in der Liste"},
    {allemand, 2252, defautAllemand},
    {allemand, 2377, defautAllemand},
    {allemand, 5503, defautAllemand},
    {allemand, 5671, defautAllemand},
    {allemand, 11453, defautAllemand},
    {allemand, 65535, defautAllemand},
    {allemand, 19, "&H\xF6henschnittpunkt"},
    {allemand, 178, "Koordinatensystem V&ovi angezeigt (Shift R)"},
    {allemand, 601, "FEHLER"},
    {allemand, 2092, "#4 Gerade mit dem Koordinatensystem (#1,#2) Gradierungsschritt #3 (L\xE4ngenmass #5)"},
    {allemand, 2129, "#3 (Taste #2) Spur von #1 behalten"},
    {allemand, 2132, "#4 (Taste #3) Zoom mit dem Zentrum #1, Faktor #2 "},
    {allemand, 2133, "#3 (Taste #2) Spur nach Wahl von #1 behalten"},
    {allemand, 2212, "Ende der Figur"},
    {allemand, 2232, "Figure Flatfig"},
    {allemand, 2233, "Flatfig figure (English)"},
    {allemand, 2234, "Flatfig Figur (Deutsch)"},
    {allemand, 2235, "Flatfig Figura (Italiano)"},
    {allemand, 2236, "Figura Flatfig (Espa\xF1ol)"},
    {allemand, 2292, "Existence d'un objet #1, #2"},
    {allemand, 2390, "dunkelblau "},
    {allemand, 2441, "Fl\xE4" "cheninhalt von "},
    {allemand, 11059, "Flatfig Figur (Deutsch)"},  // inserted as the header line
    {allemand, 4015, "Der Parameter wird in den Erinnerungen \\~q;s:~q\\ geschrieben"},
    {allemand, 4132, "Ausdruck f\xFCr den \"Radiusvektor\" \\~r;s:~r\\:"},
    {allemand, 11005, ""},
    {allemand, 11162, "RGB-Farbe("},
    {allemand, 11422, "Wollen Sie die Figurdateien\r\nFlatfig (.k2f) und Volfig (.k3f)\r\n"
                      "mit dieser Version von Flatfig-Volfig verkn\xFCpfen ?"},

    {italien, 0, "numero de phrase non pr\xE9sent sur la liste"},
    {italien, 2252, defautItalien},
    {italien, 11059, "Figura Flatfig (Italiano)"},  // inserted as the header line: the Italian header
    {italien, 2377, defautItalien},
    {italien, 11453, defautItalien},
    {italien, 65535, defautItalien},
    {italien, 56, "&Unit\xE0 di lunghezza"},
    {italien, 178, "Sistema di coordinate V&ovi visualizzato (Maiusc R)"},
    {italien, 600, "Frase non corretta."},
    {italien, 2016, "#4 punto sul cerchio #2, angolo /ox: #3 (#1) (unità di lunghezza #5)"},
    {italien, 2177, "#4 (#2,#3) (sistema di coordinate #1) (unità di lunghezza #5)"},
    {italien, 2232, "Figure Flatfig"},
    {italien, 2233, "Flatfig figure (English)"},
    {italien, 2234, "Flatfig Figur (Deutsch)"},
    {italien, 2235, "Figura Flatfig (Italiano)"},
    {italien, 2236, "Figura Flatfig (Español)"},
    {italien, 2403, "riempito col colore del bordo"},
    {italien, 2411, "riempito col colore di fondo"},
    {italien, 2441, "Area di"},
    {italien, 2472, " : Riassunto degli oggetti"},
    {italien, 4015, "Il parametro sarà scritto \\~q;s:~q\\ nei riassunti"},
    {italien, 4132, "Espressione del \"raggio vettore\" \\~r;s:~r\\:"},
    {italien, 5503, "punto libero su segmento"},
    {italien, 6000, "FLATFIG\rDISEGNO\rPASSIVO"},
    {italien, 11303, "  non  "},
    {italien, 11422, "Volete associare i file delle figure\r\nFlatfig (.k2f) e Volfig (.k3f)\r\n"
                     "a questa versione di Flatfig-Volfig?"},
    {italien, 11452, "It&aliano"},

    // Spanish: the French header names, and the French default for all else.
    {espagnol, 0, "numero de phrase non pr\xE9sent sur la liste"},
    {espagnol, 2232, "Figure Flatfig"},
    {espagnol, 2233, "Flatfig figure (English)"},
    {espagnol, 2234, "Flatfig Figur (Deutsch)"},
    {espagnol, 2236, "Figura Flatfig (Espa\xF1ol)"},
    {espagnol, 600, defautEspagnol},
    {espagnol, 2000, defautEspagnol},
    {espagnol, 2235, defautEspagnol},
    {espagnol, 2252, defautEspagnol},
    {espagnol, 2377, defautEspagnol},
    {espagnol, 5503, defautEspagnol},
    {espagnol, 65535, defautEspagnol},
};

TEST(CataloguesTextes, Attendus) {
    for (const CasPhrase& c : cas) {
        const Catalogue& catalogue = catalogues[c.langue];
        EXPECT_STREQ(catalogue.chaine(static_cast<std::uint16_t>(c.numero)), c.attendu)
            << catalogue.nom << " " << c.numero;
    }
}

// The menu items of the Shift shortcuts name the key the figure window acts on
// (Shift+N names, Shift+S labels, Shift+T clock, Shift+R coordinate system),
// with the Shift key as the language calls it.
TEST(CataloguesTextes, RaccourcisMajuscule) {
    struct Touche {
        Langue langue;
        const char* majuscule;
    };
    constexpr Touche touches[] = {{francais, "maj "}, {anglais, "Shift+"}, {allemand, "Shift "}, {italien, "Maiusc "}};
    constexpr std::pair<std::uint16_t, char> commandes[] = {{80, 'N'}, {85, 'S'}, {99, 'T'}, {178, 'R'}};
    for (const Touche& t : touches) {
        for (const auto& [numero, lettre] : commandes) {
            const std::string texte = catalogues[t.langue].chaine(numero);
            const std::string fin = std::string("(") + t.majuscule + lettre + ")";
            EXPECT_TRUE(texte.ends_with(fin)) << catalogues[t.langue].nom << " " << numero << " " << texte;
        }
    }
}

// English and German put no blank between a word and its colon (the French
// typography); a text that begins with " : " follows a title and keeps it.
TEST(CataloguesTextes, PasDeBlancAvantDeuxPoints) {
    for (const Langue langue : {anglais, allemand}) {
        for (const EntreePhrase& e : catalogues[langue].table()) {
            if (estModele(e.numero) || estMotCle(e.numero))
                continue;  // the figure language is taken as listed
            const std::string_view t(e.texte);
            for (std::size_t i = t.find(" :"); i != std::string_view::npos; i = t.find(" :", i + 1)) {
                const unsigned char avant = i == 0 ? ' ' : static_cast<unsigned char>(t[i - 1]);
                const bool lettreOuChiffre = std::isalnum(avant) || avant >= 0xC0;
                EXPECT_FALSE(lettreOuChiffre) << catalogues[langue].nom << " " << e.numero << " " << e.texte;
            }
        }
    }
}

}  // namespace
}  // namespace flatfig
