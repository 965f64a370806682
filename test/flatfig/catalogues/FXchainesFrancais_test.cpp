#include "flatfig/catalogues/FXchainesFrancais.h"
#include "flatfig/catalogues/FXchainesEspagnol.h"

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

TEST(FXchainesFrancais, NombreDeLignes) {
    EXPECT_EQ(tableFrancaise().size(), 1791u);
    EXPECT_EQ(tableEspagnole().size(), 4u);
}

// Every number 0..65535 answers either its own row or the default text, and
// exactly the numbers of the table have a text of their own.
TEST(FXchainesFrancais, ChaqueNumeroRepondSaLigneOuLeTexteParDefaut) {
    std::map<std::uint16_t, const char*> lignes;
    for (const EntreePhrase& e : tableFrancaise())
        lignes[e.numero] = e.texte;
    std::size_t propres = 0;
    for (std::uint32_t n = 0; n <= 65535; ++n) {
        const char* texte = chaineFrancaise(static_cast<std::uint16_t>(n));
        auto it = lignes.find(static_cast<std::uint16_t>(n));
        if (it == lignes.end()) {
            ASSERT_STREQ(texte, defautFrancais) << n;
        } else {
            ASSERT_EQ(texte, it->second) << n;
            ++propres;
        }
    }
    EXPECT_EQ(propres, 1791u);
}

TEST(FXchainesFrancais, CasLimites) {
    const CasPhrase cas[] = {
        {0, defautFrancais},
        {2252, defautFrancais},
        {65535, defautFrancais},
        {11453, defautFrancais},
        {191, defautFrancais},
        {1, "A a&bscisse entière"},
        {178, "Repère V&ovi affiché (maj R)"},
        {600, "Phrase incorrecte."},
        {601, "ERREUR"},
        {2022, "#2 milieu du segment #1"},
        {2212, "Fin de la figure"},
        {2232, "Figure Flatfig"},
        {2235, "Flatfig Figura (Italiano)"},
        {2236, "Figura Flatfig (Español)"},
        {2377, "Dessin de #1: #2"},
        {2441, "Aire de "},
        {5503, "point libre sur segment"},
        {6000, "FLATFIG\rDESSIN\rPASSIF"},
        {4015, "Le paramètre sera écrit \\~q;s:~q\\ dans les rappels"},
        {4132, "Expression du \"rayon-vecteur\" \\~r;s:~r\\:"},
        {11403, "Vue en \"fil de fer\""},
        {11422, "Voulez-vous associer les fichiers figures\r\nFlatfig (.k2f) et Volfig (.k3f)\r\n"
                "à cette version de Flatfig-Volfig ?"},
        {11452, "&Italien"},
    };
    for (const CasPhrase& c : cas)
        EXPECT_STREQ(chaineFrancaise(static_cast<std::uint16_t>(c.numero)), c.attendu) << c.numero;
}

TEST(FXchainesFrancais, TextesEnOctetsWindows1252) {
    // Accented letters are single bytes of ISO 8859-1, not UTF-8 pairs.
    EXPECT_STREQ(chaineFrancaise(1), "A a&bscisse enti\xE8re");
    EXPECT_EQ(std::strlen(defautFrancais), 41u);
    for (const EntreePhrase& e : tableFrancaise()) {
        const std::size_t longueur = std::strlen(e.texte);  // menu separators are empty
        EXPECT_LE(longueur, 255u) << e.numero;  // a phrase fits a short string
        for (std::size_t i = 0; i < longueur; ++i) {
            const unsigned char c = static_cast<unsigned char>(e.texte[i]);
            EXPECT_FALSE(c >= 128 && c <= 159) << e.numero << " byte " << i;
            EXPECT_FALSE(c < 32 && c != '\r' && c != '\n') << e.numero << " byte " << i;
        }
    }
}

// A template's placeholders are "#" and one digit, numbered 1..k without a gap
// and each used once, or the writer and the recognizer lose an argument.
TEST(FXchainesFrancais, ModelesNumerotesSansTrou) {
    std::size_t modeles = 0;
    for (const EntreePhrase& e : tableFrancaise()) {
        if (e.numero < 2000 || e.numero > 2377)
            continue;
        ++modeles;
        std::multiset<int> chiffres;
        for (const char* p = e.texte; *p; ++p) {
            if (*p != '#')
                continue;
            ASSERT_TRUE(p[1] >= '1' && p[1] <= '9') << e.numero << " " << e.texte;
            chiffres.insert(p[1] - '0');
        }
        for (std::size_t k = 1; k <= chiffres.size(); ++k)
            EXPECT_EQ(chiffres.count(static_cast<int>(k)), 1u) << e.numero << " " << e.texte;
    }
    EXPECT_EQ(modeles, 377u);  // 2000..2377 without 2252
}

// Two templates that read the same can only ever be recognised as the lower
// number; only the two pairs whose higher one is a test sentence are meant.
TEST(FXchainesFrancais, ModelesIdentiquesAttendusSeulement) {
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
    for (const EntreePhrase& e : tableFrancaise()) {
        if (e.numero < 2000 || e.numero > 2377)
            continue;
        auto [it, nouveau] = vus.emplace(cle(e.texte), e.numero);
        if (!nouveau)
            paires.insert({it->second, e.numero});
    }
    const std::set<std::pair<std::uint16_t, std::uint16_t>> attendues = {{2006, 2292}, {2007, 2320}};
    EXPECT_EQ(paires, attendues);
}

// Keywords are compared by key (a..z upper-cased, blanks and bytes above 127
// dropped); a repeated key would leave the higher keyword unreadable.
TEST(FXchainesFrancais, MotsClesDeClesDistinctes) {
    std::map<std::string, std::uint16_t> cles;
    for (std::uint16_t n = 2378; n <= 2469; ++n) {
        std::string k;
        for (const char* p = chaineFrancaise(n); *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == ' ' || c > 127)
                continue;
            k += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
        }
        ASSERT_FALSE(k.empty()) << n;
        auto [it, nouveau] = cles.emplace(k, n);
        EXPECT_TRUE(nouveau) << n << " reads as " << it->second;
    }
    EXPECT_EQ(cles.at("GRISFONC"), 2382);
}

TEST(FXchainesEspagnol, SeulementLesNomsDEnTete) {
    EXPECT_STREQ(defautEspagnol, defautFrancais);
    for (std::uint16_t n : {2232, 2233, 2234, 2236})
        EXPECT_STREQ(chaineEspagnole(n), chaineFrancaise(n)) << n;
    const CasPhrase cas[] = {
        {2232, "Figure Flatfig"},
        {2236, "Figura Flatfig (Espa\xF1ol)"},
        {0, defautEspagnol},
        {600, defautEspagnol},
        {2000, defautEspagnol},
        {2235, defautEspagnol},
        {2252, defautEspagnol},
        {2377, defautEspagnol},
        {5503, defautEspagnol},
        {65535, defautEspagnol},
    };
    for (const CasPhrase& c : cas)
        EXPECT_STREQ(chaineEspagnole(static_cast<std::uint16_t>(c.numero)), c.attendu) << c.numero;
}

}  // namespace
}  // namespace flatfig
