// The common phrase lookup on a second engine's catalogues, shaped as the
// space engine's: four languages whose own numbers stay below 10001, any
// other code reading no catalogue (the text is left as it was), and every
// number a catalogue lacks read from another library through the engine's
// fallback. Also the filling of "#1", "#2"... and of a report's two texts.
#include "commun/FxNumeroCommun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/Erreurs.h"

namespace commun {
namespace {

constexpr std::uint16_t dernierEspace = 10000;

constexpr EntreePhrase francais[] = {{1, "Point"}, {2257, "Figure Volfig"}, {5510, "second nom"}};
constexpr EntreePhrase italien[] = {{1, "Punto"}, {2260, "Figura Volfig (Italiano)"}};
constexpr EntreePhrase vide[] = {{9999, "dernier"}};
constexpr auto indexFrancais = construitIndexJusqua<dernierEspace>(francais);
constexpr auto indexItalien = construitIndexJusqua<dernierEspace>(italien);
constexpr auto indexVide = construitIndexJusqua<dernierEspace>(vide);

constexpr CataloguePhrases catalogueFrancais{francais, indexFrancais, nullptr};
constexpr CataloguePhrases catalogueAnglais{vide, indexVide, nullptr};
constexpr CataloguePhrases catalogueItalien{italien, indexItalien, nullptr};

struct Repli {
    TcodeLangue langue;
    TnumeroPhrase numero;
};
std::vector<Repli> replis;

void texteDeLAutreBibliotheque(TcodeLangue langue, TnumeroPhrase numero, Chaine255& texte) {
    replis.push_back({langue, numero});
    texte = "autre " + std::to_string(langue) + " " + std::to_string(numero);
}

constexpr const CataloguePhrases* catalogues[] = {nullptr, &catalogueFrancais, &catalogueAnglais, nullptr,
                                                  &catalogueItalien};
constexpr DescriptionPhrases espace = {catalogues, 0, texteDeLAutreBibliotheque};

TEST(RecherchePhrases, CataloguesEtRepliDeLaDescription) {
    struct Cas {
        TcodeLangue langue;
        TnumeroPhrase numero;
        const char* attendu;  // null: the text left as it was
    };
    const Cas cas[] = {
        {1, 1, "Point"},
        {4, 1, "Punto"},
        {4, 2260, "Figura Volfig (Italiano)"},
        {1, 5510, "second nom"},
        {2, 9999, "dernier"},
        // Numbers a catalogue lacks, its own range or above it, come from the fallback.
        {4, 5510, "autre 4 5510"},
        {1, 10001, "autre 1 10001"},
        {2, 65535, "autre 2 65535"},
        {1, 0, "autre 1 0"},
        // A code without a catalogue reads nothing: no fallback either.
        {3, 1, nullptr},
        {5, 1, nullptr},
        {0, 1, nullptr},
        {65535, 1, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.langue) + " " + std::to_string(c.numero));
        replis.clear();
        Chaine255 texte("avant");
        EXPECT_EQ(phraseDeLangue(espace, c.langue, c.numero, texte), c.attendu != nullptr);
        EXPECT_EQ(texte.texte(), c.attendu != nullptr ? c.attendu : "avant");
        // The fallback is asked only for what the catalogue lacks.
        const bool repli = c.attendu != nullptr && std::string(c.attendu).starts_with("autre");
        EXPECT_EQ(replis.size(), repli ? 1u : 0u);
        EXPECT_EQ(texteDeLangue(espace, c.langue, c.numero) == nullptr, c.attendu == nullptr || repli);
    }
    // With a default language and a text for absent numbers, as the plane's.
    static constexpr CataloguePhrases avecDefaut{francais, indexFrancais, "absent"};
    static constexpr const CataloguePhrases* seul[] = {nullptr, &avecDefaut};
    constexpr DescriptionPhrases plan = {seul, 1, nullptr};
    EXPECT_EQ(langueLue(plan, 7), 1);
    EXPECT_STREQ(texteDeLangue(plan, 7, 1), "Point");
    EXPECT_STREQ(texteDeLangue(plan, 7, 2), "absent");
    EXPECT_EQ(langueLue(espace, 3), 0);
}

TEST(RemplitMarques, Cas) {
    struct Cas {
        const char* phrase;
        std::string arguments;
        const char* attendu;
    };
    const Cas cas[] = {
        {"#2 milieu du segment #1", "[AB];M", "M milieu du segment [AB]"},
        {"#2 milieu du segment #1", "[AB]", "#2 milieu du segment [AB]"},
        // The last remaining "#" takes all the rest, ";" included.
        {"Point #1", "a;b;c", "Point a;b;c"},
        // An argument's "#" is no placeholder; the byte 255 stands for ";".
        {"#1 et #2", "x#2;y", "x#2 et y"},
        {"#1 et #2", "a\xFF" "b;c", "a;b et c"},
        {"sans marque", "a;b", "sans marque"},
        {"#1#1", "z;w", "zz"},
        {"", "a", ""},
        {"#1", "", "#1"},
    };
    for (const Cas& c : cas) EXPECT_EQ(remplitMarques(c.phrase, c.arguments), c.attendu) << c.phrase;
    // Filled at full length: the result is as long as the texts make it.
    EXPECT_EQ(remplitMarques("#1", std::string(300, 'a')).size(), 300u);
}

TEST(RemplitArgumentsMessage, Cas) {
    struct Cas {
        const char* modele;
        const char* attendu;
    };
    const Cas cas[] = {
        {"L'objet #1 n'est pas libre.", "L'objet A n'est pas libre."},
        {"#2 avant #1", "B avant A"},
        {"fin #", "fin A"},
        {"#3 et ##", "A et A"},
        {"rien", "rien"},
    };
    for (const Cas& c : cas) {
        Chaine255 message;
        remplitArgumentsMessage(c.modele, "A", "B", message);
        EXPECT_EQ(message.texte(), c.attendu) << c.modele;
    }
    Chaine255 message;
    remplitArgumentsMessage("#1#1", std::string(200, 'x'), "", message);
    EXPECT_EQ(message.size(), 255u);
}

}  // namespace
}  // namespace commun
