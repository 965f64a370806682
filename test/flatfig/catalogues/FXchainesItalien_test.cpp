#include "flatfig/catalogues/FXchainesItalien.h"
#include "flatfig/catalogues/FXchainesFrancais.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace flatfig {
namespace {

struct CasPhrase {
    std::uint32_t numero;  // 32 bits so that 65535 and the values above the last phrase fit plainly
    const char* attendu;
};

bool estModele(std::uint16_t n) { return n >= 2000 && n <= 2377; }

std::multiset<char> chiffresArguments(const char* texte) {
    std::multiset<char> chiffres;
    for (const char* p = texte; *p; ++p)
        if (p[0] == '#' && p[1] >= '1' && p[1] <= '9')
            chiffres.insert(p[1]);
    return chiffres;
}

// Upper-cased a..z, blanks dropped: two templates equal under this key read alike.
std::string cleSansBlancs(const char* texte, bool sansAccents) {
    std::string k;
    for (const char* p = texte; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || (sansAccents && c > 127))
            continue;
        k += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    }
    return k;
}

// Italian holds every French number but 2377; every other number, up to
// 65535, answers the default text.
TEST(FXchainesItalien, MemesNumerosQueLeFrancaisSauf2377) {
    EXPECT_EQ(tableItalienne().size(), 1790u);
    std::set<std::uint16_t> attendus;
    for (const EntreePhrase& e : tableFrancaise())
        if (e.numero != 2377)
            attendus.insert(e.numero);
    std::map<std::uint16_t, const char*> lignes;
    for (const EntreePhrase& e : tableItalienne())
        lignes[e.numero] = e.texte;
    std::set<std::uint16_t> tenus;
    for (const auto& [n, texte] : lignes)
        tenus.insert(n);
    EXPECT_EQ(tenus, attendus);
    for (std::uint32_t n = 0; n <= 65535; ++n) {
        const auto it = lignes.find(static_cast<std::uint16_t>(n));
        const char* texte = chaineItalienne(static_cast<std::uint16_t>(n));
        if (it == lignes.end())
            ASSERT_STREQ(texte, defautItalien) << n;
        else
            ASSERT_EQ(texte, it->second) << n;
    }
}

TEST(FXchainesItalien, CasLimites) {
    const CasPhrase cas[] = {
        {0, defautItalien},
        {2252, defautItalien},
        {2377, defautItalien},
        {11453, defautItalien},
        {65535, defautItalien},
        {178, "Sistema di coordinate V&ovi visualizzato (maj R)"},
        {600, "Frase non corretta."},
        {2016, "#4 punto sul cerchio #2, angolo /ox: #3 (#1) (unità di lunghezza #5)"},
        {2177, "#4 (#2,#3) (sistema di coordinate #1) (unità di lunghezza #5)"},
        {2232, "Figure Flatfig"},
        {2233, "Flatfig figure (English)"},
        {2234, "Flatfig Figur (Deutsch)"},
        {2235, "Figura Flatfig (Italiano)"},
        {2236, "Figura Flatfig (Español)"},
        {2403, "riempito col colore del bordo"},
        {2411, "riempito col colore di fondo"},
        {2441, "Area di"},
        {2472, " : Riassunto degli oggetti"},
        {4015, "Il parametro sarà scritto \\~q;s:~q\\ nei riassunti"},
        {4132, "Espressione del \"raggio vettore\" \\~r;s:~r\\:"},
        {5503, "punto libero su segmento"},
        {6000, "FLATFIG\rDISEGNO\rPASSIVO"},
        {11303, "  non  "},
        {11422, "Volete associare i file delle figure\r\nFlatfig (.k2f) e Volfig (.k3f)\r\n"
                "a questa versione di Flatfig-Volfig?"},
        {11452, "It&aliano"},
    };
    for (const CasPhrase& c : cas)
        EXPECT_STREQ(chaineItalienne(static_cast<std::uint16_t>(c.numero)), c.attendu) << c.numero;
    EXPECT_STREQ(defautItalien, defautFrancais);
}

// A translation keeps what callers rely on: the placeholders (a template
// whose digits differ from French drops or scrambles an argument when written
// in Italian), the line breaks, the blanks at either end, and an accelerator
// where the French caption has one.
TEST(FXchainesItalien, TraductionGardeLaFormeDuFrancais) {
    auto blancs = [](const char* t) {
        const std::size_t n = std::strlen(t);
        std::size_t debut = 0, fin = 0;
        while (debut < n && t[debut] == ' ')
            ++debut;
        while (fin < n - debut && t[n - 1 - fin] == ' ')
            ++fin;
        return std::pair{debut, fin};
    };
    auto compte = [](const char* t, char c) {
        std::size_t k = 0;
        for (const char* p = t; *p; ++p)
            k += (*p == c);
        return k;
    };
    for (const EntreePhrase& e : tableItalienne()) {
        const char* francais = chaineFrancaise(e.numero);
        EXPECT_EQ(chiffresArguments(e.texte), chiffresArguments(francais)) << e.numero << " " << e.texte;
        if (estModele(e.numero) || (e.numero >= 2378 && e.numero <= 2469))
            continue;  // figure language: listed texts, kept as they are
        EXPECT_EQ(compte(e.texte, '\r'), compte(francais, '\r')) << e.numero;
        EXPECT_EQ(compte(e.texte, '\n'), compte(francais, '\n')) << e.numero;
        EXPECT_EQ(blancs(e.texte), blancs(francais)) << e.numero;
        EXPECT_EQ(compte(e.texte, '&') > 0, compte(francais, '&') > 0) << e.numero;
    }
}

TEST(FXchainesItalien, TextesEnOctetsWindows1252) {
    EXPECT_STREQ(chaineItalienne(56), "&Unit\xE0 di lunghezza");
    for (const EntreePhrase& e : tableItalienne()) {
        const std::size_t longueur = std::strlen(e.texte);
        EXPECT_LE(longueur, 255u) << e.numero;
        for (std::size_t i = 0; i < longueur; ++i) {
            const unsigned char c = static_cast<unsigned char>(e.texte[i]);
            EXPECT_FALSE(c >= 128 && c <= 159) << e.numero << " byte " << i;
            EXPECT_FALSE(c < 32 && c != '\r' && c != '\n') << e.numero << " byte " << i;
        }
    }
}

// Templates that read alike are only ever recognised as the lower number; the
// pairs allowed are the test sentences 2292 and 2320 and the three old
// spellings 2374..2376, which lead to the same construction as their pair.
TEST(FXchainesItalien, ModelesIdentiquesAttendusSeulement) {
    std::map<std::string, std::uint16_t> vus;
    std::set<std::pair<std::uint16_t, std::uint16_t>> paires;
    for (const EntreePhrase& e : tableItalienne()) {
        if (!estModele(e.numero))
            continue;
        auto [it, nouveau] = vus.emplace(cleSansBlancs(e.texte, false), e.numero);
        if (!nouveau)
            paires.insert({it->second, e.numero});
    }
    const std::set<std::pair<std::uint16_t, std::uint16_t>> attendues = {
        {2006, 2292}, {2007, 2320}, {2044, 2374}, {2051, 2376}, {2362, 2375}};
    EXPECT_EQ(paires, attendues);
}

// A repeated key would leave the higher keyword unreadable: a style written
// with it would read back as the other one.
TEST(FXchainesItalien, MotsClesDeClesDistinctes) {
    std::map<std::string, std::uint16_t> cles;
    for (std::uint16_t n = 2378; n <= 2469; ++n) {
        const std::string k = cleSansBlancs(chaineItalienne(n), true);
        ASSERT_FALSE(k.empty()) << n;
        auto [it, nouveau] = cles.emplace(k, n);
        EXPECT_TRUE(nouveau) << n << " reads as " << it->second;
    }
    EXPECT_EQ(cles.at("GRIGGIOSCURO"), 2382);
    EXPECT_EQ(cles.at("/SISTEMADICOORDINATEDELLARETTA"), 2424);
}

}  // namespace
}  // namespace flatfig
