// Template texts of new figures as a host installs them through flatfig.dll:
// a file is read, tried in a scratch figure in the language of its header,
// and kept only when every line installs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ConventionAppel.h"
#include "test/support/HoteDll.h"

namespace {

class ModeleHote : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& n : fichiers_) std::remove(n.c_str());
    }
    commun::Chaine255 fichier(const char* nom, const std::string& contenu) {
        const std::string chemin = tests::fichierTemporaire(nom, contenu);
        fichiers_.push_back(chemin);
        return commun::Chaine255(chemin);
    }

private:
    std::vector<std::string> fichiers_;
};

TEST_F(ModeleHote, ModeleLuDansLaLangueDeSonEnTete) {
    tests::BibliothequeChargee flatfig("flatfig.dll");
    ASSERT_TRUE(flatfig.chargee());
    auto partage = commun::depuisHote(EXPORT_DE(flatfig, FXTableDesVariablesPartagees)());
    auto installe = EXPORT_DE(flatfig, FXInstalleTexteFigureNouvelle);
    auto change = EXPORT_DE(flatfig, FXVXChangeLangue);
    ASSERT_TRUE(partage && installe && change);

    const std::string italien =
        "Figura Flatfig (Italiano)\r\nNumero di versione: 2\r\n"
        "A punto di coordinate (1,2) nel sistema di coordinate Vovi\r\n"
        "B punto di coordinate (5,-4) nel sistema di coordinate Vovi\r\n"
        "I punto mezzo del segmento [AB]\r\nFine della figura";
    const std::string francais =
        "Figure Flatfig\r\nNuméro de version: 2\r\nk = 2\r\n"
        "t affichage du texte: Fin de la figure ici\r\nk2 = k+1\r\nCommentaire\r\nUne note.";
    const struct {
        const char* nom;
        std::string texte;
        const char* langue;
        bool garde;
    } cas[] = {
        // An Italian file opens while French or English is current.
        {"flatfig_modele_it.k2f", italien, "FR", true},
        {"flatfig_modele_it.k2f", italien, "EN", true},
        {"flatfig_modele_fr.k2f", francais, "EN", true},
        // Each line matters: a wrong one refuses the file.
        {"flatfig_modele_faux.k2f", "Figure Flatfig\r\nk = 2\r\nligne fausse\r\nCommentaire\r\nx", "FR", false},
        {"flatfig_modele_faux.k2f", "Figure Flatfig\r\nk = 2\r\nk3 = k4+1", "FR", false},
    };
    for (const auto& c : cas) {
        change(c.langue);
        const commun::Chaine255 nom = fichier(c.nom, c.texte);
        const std::string avant = partage->texteFigureNouvellePlan != nullptr ? partage->texteFigureNouvellePlan : "";
        EXPECT_EQ(installe(commun::versHote(&nom)), c.garde) << c.texte << " under " << c.langue;
        ASSERT_NE(partage->texteFigureNouvellePlan, nullptr);
        EXPECT_EQ(std::string(partage->texteFigureNouvellePlan), c.garde ? c.texte : avant) << c.texte;
        EXPECT_EQ(partage->langue, c.langue[0] == 'F' ? 1 : 2) << "the current language is back";
    }
    change("FR");
}

}  // namespace
