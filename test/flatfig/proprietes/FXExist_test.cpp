// Object search by written names, on a small figure: the answer list follows
// object numbers, names are cut to 10 characters, malformed names that no
// object bears stop the search with error 3 and a box.
#include "flatfig/proprietes/FXExist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/TestFigureTexte.h"

namespace flatfig {
namespace {

// Objects 9.. : A, B, A123, B123, [AB], [A123B123], c, w, d (undefined: the
// line through two coinciding points).
const char* const figureRecherche =
    "Figure Flatfig\r\n"
    "A point libre\r\n"
    "B point libre\r\n"
    "A123 point libre\r\n"
    "B123 point libre\r\n"
    "Segment [AB]\r\n"
    "Segment [A123B123]\r\n"
    "c cercle de centre A passant par B\r\n"
    "vec(w) = vec(A,B)\r\n"
    "d droite (AB)\r\n";

class RechercheTest : public tests::TestFigureTexte {
protected:
    PdemandeRecherche cherche;

    void SetUp() override {
        installe(figureRecherche);
        if (HasFatalFailure()) return;
        creeRecherche(*f, cherche);
    }
    // The object numbers found for the names.
    std::vector<int> trouve(const std::string& noms) {
        cherche->Noms = noms;
        ChercheObj(*cherche);
        std::vector<int> v;
        for (int i = 0; i < cherche->nombreTrouves; ++i) v.push_back(cherche->trouves[static_cast<std::size_t>(i)].numero);
        return v;
    }
};

TEST_F(RechercheTest, ARequestStartsAsASearchForAnyObject) {
    EXPECT_EQ(cherche->figure, f.get());
    EXPECT_EQ(cherche->silencieux, 0);
    EXPECT_EQ(cherche->genre, 255);
    EXPECT_TRUE(cherche->codes.none());
    EXPECT_TRUE(cherche->Noms.empty() && cherche->Ante.empty() && cherche->Exp.empty());
    libereRecherche(cherche);
    EXPECT_EQ(cherche, nullptr);
}

TEST_F(RechercheTest, ResultsFollowObjectNumbersNotTheOrderOfTheNames) {
    const int A = numero("A"), B = numero("B"), s = numero("[AB]"), c = numero("c");
    EXPECT_EQ(trouve("c;B;[AB];A"), (std::vector<int>{A, B, s, c}));
    // A name given twice, and the two-point form read either way.
    EXPECT_EQ(trouve("B;B;[BA]"), (std::vector<int>{B, s}));
    EXPECT_EQ(cherche->erreur, 0);
    EXPECT_TRUE(ui.boites.empty());
}

TEST_F(RechercheTest, EachResultCarriesKindConstructionWrittenNameAndUndefinedFlag) {
    ASSERT_EQ(trouve("vec(w);d;[AB]"), (std::vector<int>{numero("[AB]"), numero("vec(w)"), numero("d")}));
    const TobjetTrouve& s = cherche->trouves[0];
    EXPECT_EQ(s.genre, 2);
    EXPECT_EQ(s.code, 34);
    EXPECT_EQ(s.nom.texte(), "[AB]");
    EXPECT_EQ(s.indefini, 0);
    EXPECT_EQ(cherche->trouves[1].nom.texte(), "vec(w)");
    EXPECT_EQ(cherche->trouves[1].genre, 14);
    // Entries past the count stay empty.
    EXPECT_EQ(cherche->trouves[3].numero, 255);
    EXPECT_EQ(cherche->trouves[3].code, 255);
    EXPECT_TRUE(cherche->trouves[3].nom.empty());
}

TEST_F(RechercheTest, AnUndefinedObjectIsFlagged) {
    // B on A: the line (AB) has no direction.
    const int A = numero("A"), B = numero("B");
    f->valeurs[f->objets[B].premiereValeur] = f->valeurs[f->objets[A].premiereValeur];
    f->valeurs[f->objets[B].premiereValeur + 1] = f->valeurs[f->objets[A].premiereValeur + 1];
    for (int a = 9; a <= f->nombreObjets; ++a) calculeObjet(*f, a);
    ASSERT_EQ(trouve("d"), std::vector<int>{numero("d")});
    EXPECT_EQ(cherche->trouves[0].indefini, 1);
}

TEST_F(RechercheTest, AnEmptyNameSelectsEveryObjectUpToTwenty) {
    ASSERT_EQ(f->nombreObjets, 17);
    std::vector<int> tous;
    for (int a = 1; a <= 17; ++a) tous.push_back(a);
    EXPECT_EQ(trouve(""), tous);
    EXPECT_EQ(cherche->trouves[0].nom.texte(), "o");  // the built-in objects are included
    // Past 20 matching objects, the 20 lowest numbers.
    std::string lignes;
    for (int i = 1; i <= 6; ++i) lignes += "Q" + std::to_string(i) + " point libre\r\n";
    f = tests::figureTexte();
    installe(std::string(figureRecherche) + lignes);
    creeRecherche(*f, cherche);
    ASSERT_EQ(f->nombreObjets, 23);
    tous.push_back(18), tous.push_back(19), tous.push_back(20);
    EXPECT_EQ(trouve("Q6;"), tous);
}

TEST_F(RechercheTest, NamesAreCutToTenCharacters) {
    EXPECT_EQ(trouve("[A123B123]xyz"), std::vector<int>{numero("[A123B123]")});
    EXPECT_EQ(cherche->erreur, 0);
}

TEST_F(RechercheTest, AWellFormedNameOfNoObjectSelectsNothing) {
    // A vector's bare name is not its written name.
    for (const char* nom : {"Z", "z9", "(ZW)", "[ZW)", "[ZW]", "Vec(t)", "w"}) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(trouve(nom).empty());
        EXPECT_EQ(cherche->erreur, 0);
    }
    EXPECT_TRUE(ui.boites.empty());
}

TEST_F(RechercheTest, AMalformedNameOfNoObjectStopsTheSearchWithABox) {
    for (const char* noms : {"A;2Z", "A B", "B,A", "(ZW]", "(Z)", "vec(", "c;[A9999B)"}) {
        SCOPED_TRACE(noms);
        ui.boites.clear();
        EXPECT_TRUE(trouve(noms).empty());
        EXPECT_EQ(cherche->erreur, 3);
        EXPECT_EQ(cherche->trouves[0].numero, 255);
        ASSERT_EQ(ui.boites.size(), 1u);
        EXPECT_EQ(ui.boites[0].titre, "Echec de la recherche par ChercheObj");
        EXPECT_EQ(ui.boites[0].texte,
                  "Liste Cherche^.Noms mal construite :\n\rCertains noms ne conviennent pas(/Genre cherch\xE9), "
                  "OU la liste comporte des blancs ou un mauvais s\xE9parateur.");
    }
    // Silent: the same error, no box. The next run starts from a cleared answer.
    ui.boites.clear();
    cherche->silencieux = 1;
    EXPECT_TRUE(trouve("A;2Z").empty());
    EXPECT_EQ(cherche->erreur, 3);
    EXPECT_TRUE(ui.boites.empty());
    EXPECT_EQ(trouve("A"), std::vector<int>{numero("A")});
    EXPECT_EQ(cherche->erreur, 0);
}

}  // namespace
}  // namespace flatfig
