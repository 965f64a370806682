#include "flatfig/catalogues/FXchainesAllemand.h"
#include "flatfig/catalogues/FXchainesFrancais.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace flatfig {
namespace {

struct CasPhrase {
    std::uint32_t numero;  // 32 bits so that 65535 fits plainly
    const char* attendu;
};

// The German catalogue holds the French numbers less 2377 and the further
// construction names, and every other number 0..65535 reads as its default text.
TEST(FXchainesAllemand, MemesNumerosQueLeFrancaisSaufLesAbsents) {
    const std::set<std::uint16_t> absents = {2377, 5503, 5504, 5505, 5506, 5507, 5510, 5511,
                                             5513, 5529, 5543, 5554, 5559, 5631, 5633, 5641,
                                             5642, 5654, 5667, 5668, 5670, 5671};
    std::set<std::uint16_t> attendus;
    for (const EntreePhrase& e : tableFrancaise())
        if (!absents.count(e.numero))
            attendus.insert(e.numero);

    std::map<std::uint16_t, const char*> lignes;
    for (const EntreePhrase& e : tableAllemande())
        lignes[e.numero] = e.texte;
    EXPECT_EQ(tableAllemande().size(), 1769u);
    std::set<std::uint16_t> numeros;
    for (const auto& [n, texte] : lignes)
        numeros.insert(n);
    EXPECT_EQ(numeros, attendus);

    for (std::uint32_t n = 0; n <= 65535; ++n) {
        const char* texte = chaineAllemande(static_cast<std::uint16_t>(n));
        auto it = lignes.find(static_cast<std::uint16_t>(n));
        if (it == lignes.end())
            ASSERT_STREQ(texte, defautAllemand) << n;
        else
            ASSERT_EQ(texte, it->second) << n;
    }
}

TEST(FXchainesAllemand, CasLimites) {
    const CasPhrase cas[] = {
        {0, defautAllemand},
        {2252, defautAllemand},
        {2377, defautAllemand},
        {5503, defautAllemand},
        {5671, defautAllemand},
        {11453, defautAllemand},
        {65535, defautAllemand},
        {178, "Koordinatensystem V&ovi angezeigt (Shift R)"},
        {601, "FEHLER"},
        {2092, "#4 Gerade mit dem Koordinatensystem (#1,#2) Gradierungsschritt #3 (L\xE4ngenmass #5)"},
        {2129, "#3 (Taste #2) Spur von #1 behalten"},
        {2133, "#3 (Taste #2) Spur nach Wahl von #1 behalten"},
        {2132, "#4 (Taste #3) Zoom mit dem Zentrum #1, Faktor #2 "},
        {2212, "Ende der Figur"},
        {2232, "Figure Flatfig"},
        {2234, "Flatfig Figur (Deutsch)"},
        {2235, "Flatfig Figura (Italiano)"},
        {2236, "Figura Flatfig (Espa\xF1ol)"},
        {2292, "Existence d'un objet #1, #2"},
        {2390, "dunkelblau "},
        {2441, "Fl\xE4" "cheninhalt von "},
        {4015, "Der Parameter wird in den Erinnerungen \\~q;s:~q\\ geschrieben"},
        {4132, "Ausdruck f\xFCr den \"Radiusvektor\" \\~r;s:~r\\:"},
        {11005, ""},
        {11162, "RGB-Farbe("},
        {11422, "Wollen Sie die Figurdateien\r\nFlatfig (.k2f) und Volfig (.k3f)\r\n"
                "mit dieser Version von Flatfig-Volfig verkn\xFCpfen ?"},
    };
    for (const CasPhrase& c : cas)
        EXPECT_STREQ(chaineAllemande(static_cast<std::uint16_t>(c.numero)), c.attendu) << c.numero;
}

TEST(FXchainesAllemand, TextesEnOctetsWindows1252) {
    EXPECT_STREQ(chaineAllemande(19), "&H\xF6henschnittpunkt");
    for (const EntreePhrase& e : tableAllemande()) {
        const std::size_t longueur = std::strlen(e.texte);
        EXPECT_LE(longueur, 255u) << e.numero;  // a phrase fits a short string
        for (std::size_t i = 0; i < longueur; ++i) {
            const unsigned char c = static_cast<unsigned char>(e.texte[i]);
            EXPECT_FALSE(c >= 128 && c <= 159) << e.numero << " byte " << i;
            EXPECT_FALSE(c < 32 && c != '\r' && c != '\n') << e.numero << " byte " << i;
        }
    }
}

// The placeholders and line breaks of a phrase are what callers rely on: a
// template with other digits than the French one drops or scrambles an
// argument when a figure is written in German, and a message loses its "#1".
TEST(FXchainesAllemand, MemesMarquesQueLeFrancais) {
    auto marques = [](const char* texte) {
        std::multiset<char> chiffres;
        std::string sauts;
        for (const char* p = texte; *p; ++p) {
            if (*p == '#' && p[1] >= '1' && p[1] <= '9')
                chiffres.insert(p[1]);
            else if (*p == '\r' || *p == '\n')
                sauts += *p;
        }
        return std::make_pair(chiffres, sauts);
    };
    for (const EntreePhrase& e : tableAllemande())
        EXPECT_EQ(marques(e.texte), marques(chaineFrancaise(e.numero)))
            << e.numero << " " << e.texte << " | " << chaineFrancaise(e.numero);
}

// Two templates that read the same are only ever recognised as the lower
// number; each of these pairs builds the same construction or is a test sentence.
TEST(FXchainesAllemand, ModelesIdentiquesAttendusSeulement) {
    auto cle = [](const char* texte) {
        std::string k;
        for (const char* p = texte; *p; ++p) {
            if (*p == ' ')
                continue;
            k += (*p >= 'a' && *p <= 'z') ? static_cast<char>(*p - 'a' + 'A') : *p;
        }
        return k;
    };
    std::map<std::string, std::uint16_t> vus;
    std::set<std::pair<std::uint16_t, std::uint16_t>> paires;
    for (const EntreePhrase& e : tableAllemande()) {
        if (e.numero < 2000 || e.numero > 2377)
            continue;
        auto [it, nouveau] = vus.emplace(cle(e.texte), e.numero);
        if (!nouveau)
            paires.insert({it->second, e.numero});
    }
    const std::set<std::pair<std::uint16_t, std::uint16_t>> attendues = {
        {2006, 2292}, {2007, 2320}, {2044, 2374}, {2051, 2376}, {2362, 2375}};
    EXPECT_EQ(paires, attendues);
}

// Keywords are compared by key (a..z upper-cased, blanks and bytes above 127
// dropped); a repeated key would leave the higher keyword unreadable.
TEST(FXchainesAllemand, MotsClesDeClesDistinctes) {
    std::map<std::string, std::uint16_t> cles;
    for (std::uint16_t n = 2378; n <= 2469; ++n) {
        std::string k;
        for (const char* p = chaineAllemande(n); *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == ' ' || c > 127)
                continue;
            k += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
        }
        ASSERT_FALSE(k.empty()) << n;
        auto [it, nouveau] = cles.emplace(k, n);
        EXPECT_TRUE(nouveau) << n << " reads as " << it->second;
    }
    EXPECT_EQ(cles.at("GRN"), 2393);  // "grün" loses its ü
}

}  // namespace
}  // namespace flatfig
