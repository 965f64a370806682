// Malformed figure texts installed into a figure: each stops at the line
// that is wrong, with that line's error reported (its phrase through the
// error reporter, then the line itself under "Phrase incorrecte."), keeps
// what the lines before it did, and never crashes, hangs or writes out of
// bounds (the native run has the sanitizers). Inputs the interpreter's fuzz
// target found are kept here as regression rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flatfig/langage/FXexeTex.h"
#include "flatfig/langage/FXmodele.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/modele/FXtype.h"
#include "test/support/FixturesFigures.h"
#include "test/support/TexteEssai.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {
namespace {

const std::string entete = "Figure Flatfig\r\n";
const std::string pointsAB =
    "A point de coordonnées (1,2) dans le repère Vovi\r\n"
    "B point de coordonnées (5,2) dans le repère Vovi\r\n";

// Bytes 1..255 but CR, LF and the blank, in a fixed scrambled order, on one
// line that starts with "#" (a first "%" would make it a comment).
std::string octetsEnVrac(std::size_t longueur) {
    std::string s = "#";
    unsigned x = 12345;
    while (s.size() < longueur) {
        x = x * 1103515245u + 12345u;
        const auto c = static_cast<char>((x >> 16) & 0xFF);
        if (c != 0 && c != '\r' && c != '\n' && c != ' ') s += c;
    }
    return s;
}

std::string lignesNumeriques(int nombre) {
    std::string s;
    for (int k = 1; k <= nombre; ++k) s += "x" + std::to_string(k) + " = " + std::to_string(k) + "\r\n";
    return s;
}

struct CasMalforme {
    const char* nom;
    std::string texte;
    int ligneFautive;
    // The boxes shown, in order: the error under "ERREUR" (none when empty),
    // then the line under "Phrase incorrecte." (none when empty). Not checked
    // for a line too long to be read, whose box is the implementer's choice.
    std::string ligneMontree;
    std::string erreur;
    int objetsGardes;  // user objects left from the lines before
    bool boitesVerifiees = true;
};

std::string octetsUnA255() {
    std::string s;
    for (int c = 1; c <= 255; ++c) s += static_cast<char>(c);
    return s;
}

std::vector<CasMalforme> cas() {
    const std::string vrac = octetsEnVrac(200);
    return {
        {"octets en vrac", entete + pointsAB + vrac + "\r\nC point libre", 4, vrac, "", 2},
        // The first line of it runs from byte 1 to the tab before LF.
        {"octets 1 à 255", entete + pointsAB + octetsUnA255(), 4, octetsUnA255().substr(0, 9), "", 2},
        {"ligne de 300 caractères", entete + pointsAB + "x = 1" + std::string(293, ' ') + "+1\r\n", 4, "", "", 2,
         false},
        {"crochet ouvert", entete + pointsAB + "I milieu du segment [AB\r\n", 4, "I milieu du segment [AB", "", 2},
        {"objet utilisé avant d'exister", entete + "I milieu du segment [AB]\r\n" + pointsAB, 2,
         "I milieu du segment [AB]", "Le nom A est inconnu.", 0},
        {"253e objet", entete + lignesNumeriques(245), 246, "x245 = 245", "Structure saturée", 244},
        // More than 10 characters before "=" match no sentence; 5 break the name rule.
        {"nom de 11 caractères", entete + "abcdefghijk = 1\r\n", 2, "abcdefghijk = 1", "", 0},
        {"nom de 5 caractères", entete + "abcd = 1\r\nabcde = 1\r\n", 3, "abcde = 1",
         "Le nom d'un objet ne doit pas\rdépasser 4 caractères.", 1},
        {"prototype sans sa fin",
         entete + pointsAB +
             "Début de [T]\r\nP point donné\r\nQ point donné\r\nM milieu du segment [PQ]\r\n"
             "Description de l'interface\r\nM centre de P et Q\r\n",
         4, "", "Il manque la ligne de fin\rde définition du prototype.", 2},
    };
}

class MalformesTest : public ::testing::Test {
protected:
    tests::InterfaceEnregistreuse ui;
    tests::LangageDemarre demarrage;
};

TEST_F(MalformesTest, ArretALaLigneFautiveAvecSonErreur) {
    for (const CasMalforme& c : cas()) {
        SCOPED_TRACE(c.nom);
        auto f = tests::figureTexte();
        ui.boites.clear();
        EXPECT_EQ(tests::installeTexte(*f, c.texte), c.ligneFautive);
        EXPECT_EQ(f->nombreObjets - nombreObjetsPredefinis, c.objetsGardes);
        EXPECT_TRUE(f->lignesConservees.empty());
        EXPECT_FALSE(f->lignesDiffereesEnAttente);
        EXPECT_EQ(prototypeDeFigure(*f, 1), nullptr) << "a failed block leaves no prototype";

        if (!c.boitesVerifiees) continue;
        std::vector<std::pair<std::string, std::string>> attendues, montrees;
        if (!c.erreur.empty()) attendues.emplace_back(textePhraseDeLangue(1, 601), c.erreur);
        if (!c.ligneMontree.empty()) attendues.emplace_back("Phrase incorrecte.", c.ligneMontree);
        for (const tests::BoiteMontree& b : ui.boites) montrees.emplace_back(b.titre, b.texte);
        EXPECT_EQ(montrees, attendues);
    }
}

// Comment lines kept with the figure past the 19,999 characters a fixed work
// buffer would hold, then an object. Within 65,536 characters written back
// the text installs; beyond, the figure could not be written back and the
// text is refused as a whole, with "Fichier trop grand.".
TEST_F(MalformesTest, TextesDeCommentairesLongs) {
    for (const std::size_t longueur : {std::size_t{60000}, std::size_t{70000}}) {
        SCOPED_TRACE(longueur);
        std::string texte = entete, gardees;
        int lignes = 1;
        for (int k = 0; gardees.size() < longueur; ++k, ++lignes) {
            const std::string ligne = "% ligne gard\xE9" "e " + std::to_string(k) + std::string(60, '-');
            texte += ligne + "\r\n";
            gardees += "\r\n" + ligne;
        }
        texte += pointsAB;
        auto f = tests::figureTexte();
        ui.boites.clear();
        const bool ecrivable = longueur < 65000;
        if (ecrivable) {
            EXPECT_EQ(tests::installeTexte(*f, texte), 0);
            EXPECT_EQ(f->nombreObjets - nombreObjetsPredefinis, 2);
            EXPECT_EQ(f->lignesConservees, gardees);
            EXPECT_TRUE(ui.boites.empty());
            EXPECT_EQ(verifieTexteFigure(texte.c_str()), 0);
        } else {
            EXPECT_GE(tests::installeTexte(*f, texte), lignes) << "the text's last line";
            ASSERT_EQ(ui.boites.size(), 1u);
            EXPECT_EQ(ui.boites[0].texte, "Fichier trop grand.");
            // A text tried is cut to 65,536 characters, inside a comment line:
            // written back with its header and end, it is still too long.
            EXPECT_NE(verifieTexteFigure(texte.c_str()), 0);
        }
    }
}

}  // namespace
}  // namespace flatfig
