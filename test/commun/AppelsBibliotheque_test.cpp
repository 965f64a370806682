#include "commun/AppelsBibliotheque.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commun/GardeExport.h"

namespace commun {
namespace {

// A record that says, in a journal the test keeps, when it goes and what
// its last step saw of it.
struct Enregistrement {
    std::vector<std::string>* journal;
    std::string nom;
    int valeur = 0;
    ~Enregistrement() { journal->push_back("freed " + nom); }
};

std::unique_ptr<Enregistrement> enregistrement(std::vector<std::string>& journal, const char* nom) {
    auto e = std::make_unique<Enregistrement>();
    e->journal = &journal;
    e->nom = nom;
    return e;
}

TEST(AppelsBibliotheque, HorsDUnAppelCeQuiEstConfieVaAussitot) {
    std::vector<std::string> journal;
    EXPECT_FALSE(appelEnCours());
    libereApresAppels(enregistrement(journal, "a"),
                      [&](const Enregistrement& e) { journal.push_back("end " + e.nom); });
    EXPECT_EQ(journal, (std::vector<std::string>{"end a", "freed a"}));
    libereApresAppels(std::unique_ptr<Enregistrement>{});  // nothing to keep
    EXPECT_EQ(journal.size(), 2u);
}

TEST(AppelsBibliotheque, CeQuiEstConfieDurantDesAppelsImbriquesVaAuRetourDuPlusExterieur) {
    std::vector<std::string> journal;
    {
        const AppelBibliotheque exterieur;
        auto a = enregistrement(journal, "a");
        Enregistrement& tenu = *a;  // what the outer call's work still holds
        {
            const AppelBibliotheque interieur;
            EXPECT_TRUE(appelEnCours());
            libereApresAppels(std::move(a), [&](const Enregistrement& e) {
                journal.push_back("end " + e.nom + " " + std::to_string(e.valeur));
            });
        }
        EXPECT_TRUE(journal.empty()) << "the inner call's return frees nothing";
        // The work goes on with the record it held: under the sanitizers a
        // freed record would stop the test here.
        tenu.valeur = 7;
        EXPECT_EQ(tenu.nom, "a");
    }
    EXPECT_FALSE(appelEnCours());
    EXPECT_EQ(journal, (std::vector<std::string>{"end a 7", "freed a"}));
}

TEST(AppelsBibliotheque, CeQueLibereUneLiberationVaAuMemeRetour) {
    // Freeing a record may enter the library again and hand over more (a
    // window going with it): that goes at the same return, after it.
    std::vector<std::string> journal;
    {
        const AppelBibliotheque appel;
        libereApresAppels(enregistrement(journal, "a"), [&](const Enregistrement&) {
            const AppelBibliotheque rappel;
            libereApresAppels(enregistrement(journal, "b"));
            EXPECT_EQ(journal.size(), 0u) << "not while the first goes";
        });
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"freed a", "freed b"}));
}

TEST(AppelsBibliotheque, LeGardeDUnExportCompteUnAppel) {
    std::vector<std::string> journal;
    const int reponse = appelGarde(0, [&] {
        EXPECT_TRUE(appelEnCours());
        auto a = enregistrement(journal, "a");
        Enregistrement& tenu = *a;
        libereApresAppels(std::move(a));
        tenu.valeur = 1;
        return static_cast<int>(journal.size());
    });
    EXPECT_EQ(reponse, 0) << "kept until the export returned";
    EXPECT_EQ(journal, (std::vector<std::string>{"freed a"}));

    // An export left by an exception frees as well.
    appelGarde([&] {
        libereApresAppels(enregistrement(journal, "b"));
        throw 1;
    });
    EXPECT_EQ(journal.back(), "freed b");
    EXPECT_FALSE(appelEnCours());
}

}  // namespace
}  // namespace commun
