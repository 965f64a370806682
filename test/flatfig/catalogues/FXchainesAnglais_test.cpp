#include "flatfig/catalogues/FXchainesAnglais.h"
#include "flatfig/catalogues/FXchainesFrancais.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace flatfig {
namespace {

struct CasPhrase {
    std::uint32_t numero;  // 32 bits so that 65535 fits plainly
    const char* attendu;
};

// Construction names that only French and Italian hold.
constexpr std::uint16_t nomsFrancaisSeulement[] = {5503, 5504, 5505, 5506, 5507, 5510, 5511,
                                                   5513, 5529, 5543, 5554, 5559, 5631, 5633,
                                                   5641, 5642, 5654, 5667, 5668, 5670, 5671};

std::multiset<char> chiffresArguments(const char* texte) {
    std::multiset<char> chiffres;
    for (const char* p = texte; *p; ++p)
        if (p[0] == '#' && p[1] >= '1' && p[1] <= '9')
            chiffres.insert(p[1]);
    return chiffres;
}

// a..z upper-cased, blanks dropped, and with sansAccents the bytes above 127
// dropped too: the key under which the recognizer compares keywords.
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

// English holds the French numbers but 2377 and the 21 late construction
// names; every other number up to 65535 answers the default text.
TEST(FXchainesAnglais, NumerosDuFrancaisMoinsLesAbsents) {
    EXPECT_EQ(tableAnglaise().size(), 1769u);
    std::set<std::uint16_t> attendus;
    for (const EntreePhrase& e : tableFrancaise())
        attendus.insert(e.numero);
    attendus.erase(2377);
    for (std::uint16_t n : nomsFrancaisSeulement)
        attendus.erase(n);
    std::map<std::uint16_t, const char*> lignes;
    std::set<std::uint16_t> tenus;
    for (const EntreePhrase& e : tableAnglaise()) {
        lignes[e.numero] = e.texte;
        tenus.insert(e.numero);
    }
    EXPECT_EQ(tenus, attendus);
    for (std::uint32_t n = 0; n <= 65535; ++n) {
        const auto it = lignes.find(static_cast<std::uint16_t>(n));
        const char* texte = chaineAnglaise(static_cast<std::uint16_t>(n));
        if (it == lignes.end())
            ASSERT_STREQ(texte, defautAnglais) << n;
        else
            ASSERT_EQ(texte, it->second) << n;
    }
}

TEST(FXchainesAnglais, CasLimites) {
    const CasPhrase cas[] = {
        {0, defautAnglais},
        {2252, defautAnglais},
        {2377, defautAnglais},
        {5503, defautAnglais},
        {5671, defautAnglais},
        {11453, defautAnglais},
        {65535, defautAnglais},
        {1, "With integer a&bscissa"},
        {178, "Coordinate system &Vovi displayed (Shift+R)"},
        {2009, "#2 free point on segment #1"},
        {2197, "Forbidden change of framing "},
        {2212, "End of the figure"},
        {2216, "Comments"},
        {2232, "Figure Flatfig"},
        {2233, "Flatfig figure (English)"},
        {2235, "Flatfig Figura (Italiano)"},
        {2236, "Figura Flatfig (Espa\xF1ol)"},
        {2345, "Test: point #1 on #2"},
        {2347, "Test: parallelism of values of lines #1 and #2"},
        {2406, "45\xB0-hash"},
        {2441, "Area of "},
        {2472, " : Reminder of the objects"},
        {4015, "The parameter will be written \\~q;s:~q\\ in the reminders"},
        {4132, "Expression of the \"radius vector\" \\~r;s:~r\\:"},
        {11005, ""},
        {11162, "RGBColor("},
        {11187, ",en haut"},  // placement word the alert box reads in French only
        {11303, "  not  "},
        {11422, "Do you want to associate the figure files\r\nFlatfig (.k2f) and Volfig (.k3f)\r\n"
                "with this version of Flatfig-Volfig?"},
        {11452, "&Italian"},
    };
    for (const CasPhrase& c : cas)
        EXPECT_STREQ(chaineAnglaise(static_cast<std::uint16_t>(c.numero)), c.attendu) << c.numero;
    EXPECT_STREQ(defautAnglais, "phrase number not in the list");
}

// A translation keeps what callers rely on: the placeholders (a template whose
// digits differ from French drops or scrambles an argument when a figure is
// written in English), and outside the figure language the line breaks, the
// blanks at either end and an accelerator where French has one. Texts are
// single bytes of ISO 8859-1 and fit a short string.
TEST(FXchainesAnglais, TraductionGardeLaFormeDuFrancais) {
    auto blancs = [](const char* t) {
        const std::size_t n = std::strlen(t);
        std::size_t debut = 0, fin = 0;
        while (debut < n && t[debut] == ' ')
            ++debut;
        while (fin < n - debut && t[n - 1 - fin] == ' ')
            ++fin;
        return std::pair{debut, fin};
    };
    auto compte = [](const char* t, const char* motif) {
        std::size_t k = 0;
        for (const char* p = std::strstr(t, motif); p; p = std::strstr(p + 1, motif))
            ++k;
        return k;
    };
    for (const EntreePhrase& e : tableAnglaise()) {
        const char* francais = chaineFrancaise(e.numero);
        EXPECT_EQ(chiffresArguments(e.texte), chiffresArguments(francais)) << e.numero << " " << e.texte;
        const std::size_t longueur = std::strlen(e.texte);
        EXPECT_LE(longueur, 255u) << e.numero;
        for (std::size_t i = 0; i < longueur; ++i) {
            const unsigned char c = static_cast<unsigned char>(e.texte[i]);
            EXPECT_FALSE((c >= 128 && c <= 159) || (c < 32 && c != '\r' && c != '\n'))
                << e.numero << " byte " << i;
        }
        if (e.numero >= 2000 && e.numero <= 2469)
            continue;  // the figure language is taken as listed, blanks included
        EXPECT_EQ(compte(e.texte, "\r"), compte(francais, "\r")) << e.numero;
        EXPECT_EQ(compte(e.texte, "\r\n"), compte(francais, "\r\n")) << e.numero;
        EXPECT_EQ(blancs(e.texte), blancs(francais)) << e.numero << " '" << e.texte << "'";
        EXPECT_EQ(std::strchr(e.texte, '&') != nullptr, std::strchr(francais, '&') != nullptr)
            << e.numero << " " << e.texte;
    }
}

// Two templates that read alike can only ever be recognised as the lower
// number. Allowed: the two whose higher one is a test sentence, and two pairs
// that name the same construction.
TEST(FXchainesAnglais, ModelesIdentiquesAttendusSeulement) {
    std::map<std::string, std::uint16_t> vus;
    std::set<std::pair<std::uint16_t, std::uint16_t>> paires;
    for (const EntreePhrase& e : tableAnglaise()) {
        if (e.numero < 2000 || e.numero > 2377)
            continue;
        auto [it, nouveau] = vus.emplace(cle(e.texte, false), e.numero);
        if (!nouveau)
            paires.insert({it->second, e.numero});
    }
    const std::set<std::pair<std::uint16_t, std::uint16_t>> attendues = {
        {2006, 2292}, {2007, 2320}, {2051, 2376}, {2362, 2375}};
    EXPECT_EQ(paires, attendues);
}

// A repeated keyword key would leave the higher keyword unreadable.
TEST(FXchainesAnglais, MotsClesDeClesDistinctes) {
    std::map<std::string, std::uint16_t> cles;
    for (std::uint16_t n = 2378; n <= 2469; ++n) {
        const std::string k = cle(chaineAnglaise(n), true);
        ASSERT_FALSE(k.empty()) << n;
        auto [it, nouveau] = cles.emplace(k, n);
        EXPECT_TRUE(nouveau) << n << " reads as " << it->second;
    }
    EXPECT_EQ(cles.at("DARKGREY"), 2382);
    EXPECT_EQ(cles.at("45-HASH"), 2406);  // the degree sign drops out of the key
}

}  // namespace
}  // namespace flatfig
