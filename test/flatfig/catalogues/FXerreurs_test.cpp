// Error reports and the command-grouping question. Boxes go to the recorder
// of the user interface; a report that must show nothing leaves it empty.
#include "flatfig/catalogues/FXerreurs.h"

#include <gtest/gtest.h>

#include <string>

#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"
#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

constexpr TnumeroPhrase objetNonLibre = 588;  // "L'objet #1 n'est pas libre."

class ErreursTest : public ::testing::Test {
protected:
    void SetUp() override {
        demarreBaseType();
        demarreFXerreurs();
        messagesSupprimes = false;
        boiteMessageOuverte = false;
    }
    void TearDown() override {
        messagesSupprimes = false;
        boiteMessageOuverte = false;
        demarreFXerreurs();
        arreteBaseType();
    }
    tests::InterfaceEnregistreuse ui;
};

TEST(ErreursRemplissage, ArgumentsSelonLeCaractereQuiSuitLeDiese) {
    struct Cas {
        const char* modele;
        const char* arg1;
        const char* arg2;
        const char* attendu;
    };
    const Cas cas[] = {
        {"L'objet #1 n'est pas libre.", "A", "B", "L'objet A n'est pas libre."},
        {"#2 avant #1", "A", "B", "B avant A"},
        {"fin #", "A", "B", "fin A"},
        {"# seul", "A", "B", "Aseul"},  // the blank after "#" is consumed
        {"#3 et #x", "A", "B", "A et A"},
        {"##2", "A", "B", "A2"},           // the second "#" is eaten by the first
        {"#1#2#1", "A", "B", "ABA"},
        {"sans marque", "A", "B", "sans marque"},
        {"vide: #1.", "", "B", "vide: ."},
        {"#1", "#2", "B", "#2"},           // an argument is not filled again
        {"", "A", "B", ""},
    };
    for (const Cas& c : cas) {
        argumentMessage1 = c.arg1;
        argumentMessage2 = c.arg2;
        Chaine255 message;
        remplitArgumentsMessage(Chaine255(c.modele), message);
        EXPECT_EQ(message.texte(), c.attendu) << "modele " << c.modele;
        EXPECT_EQ(argumentMessage1.texte(), c.arg1) << "the filling must leave the arguments alone";
    }
    argumentMessage1.clear();
    argumentMessage2.clear();
}

TEST(ErreursRemplissage, MessageCoupeA255Caracteres) {
    argumentMessage1 = std::string(200, 'a');
    argumentMessage2 = std::string(200, 'b');
    Chaine255 message;
    remplitArgumentsMessage(Chaine255("<#1|#2>"), message);
    EXPECT_EQ(message.texte(), "<" + std::string(200, 'a') + "|" + std::string(53, 'b'));
    argumentMessage1.clear();
    argumentMessage2.clear();
}

TEST_F(ErreursTest, LePremierRapportApresChargementEstAvale) {
    EXPECT_EQ(prochainMessageAffiche, 0);
    argumentMessage1 = "A";
    afficheErreurParNumero(objetNonLibre);
    EXPECT_TRUE(ui.boites.empty()) << "the first report after loading must show nothing";
    EXPECT_EQ(prochainMessageAffiche, 1);
    afficheErreurParNumero(objetNonLibre);
    EXPECT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(prochainMessageAffiche, 1);
    EXPECT_EQ(argumentMessage1.texte(), "A") << "the reporter never clears the arguments";
}

TEST_F(ErreursTest, BoiteSousLaPhrase601) {
    prochainMessageAffiche = 1;
    argumentMessage1 = "A";
    // The window handed over by the caller is not used.
    afficheErreurParNumero(tests::fenetreFictive(3), objetNonLibre);
    ASSERT_EQ(ui.boites.size(), 1u);
    EXPECT_EQ(ui.boites[0].titre, "ERREUR");
    EXPECT_EQ(ui.boites[0].texte, "L'objet A n'est pas libre.");
    EXPECT_EQ(ui.boites[0].drapeaux, MB_OK);
    EXPECT_TRUE(ui.boites[0].boiteOuverteDurant);
    EXPECT_FALSE(boiteMessageOuverte);

    // Phrase 560 quotes #2 before #1; the language of the shared record is used.
    tablePartagee()->langue = 2;
    argumentMessage2 = "B";
    afficheErreurParNumero(560);
    ASSERT_EQ(ui.boites.size(), 2u);
    EXPECT_EQ(ui.boites[1].titre, "ERROR");
    const std::string& t = ui.boites[1].texte;
    const std::size_t b = t.find(" B "), a = t.find(" A.");
    EXPECT_NE(b, std::string::npos) << t;
    EXPECT_NE(a, std::string::npos) << t;
    EXPECT_LT(b, a) << t;

    // A number without text shows the catalogue's default text.
    tablePartagee()->langue = 1;
    afficheErreurParNumero(9999);
    ASSERT_EQ(ui.boites.size(), 3u);
    EXPECT_NE(ui.boites[2].texte.find("numero de phrase non pr"), std::string::npos) << ui.boites[2].texte;
}

TEST_F(ErreursTest, LeSilenceDesMessagesConsommeQuandMemeLeDrapeau) {
    messagesSupprimes = true;
    prochainMessageAffiche = 0;
    afficheErreurParNumero(objetNonLibre);
    EXPECT_EQ(prochainMessageAffiche, 1);
    afficheErreurParNumero(objetNonLibre);
    EXPECT_EQ(prochainMessageAffiche, 1);
    EXPECT_TRUE(ui.boites.empty());
    EXPECT_FALSE(boiteMessageOuverte);
}

TEST_F(ErreursTest, ChargementEchoueAvaleUnSeulRapport) {
    // As the figure-file loader does: clear the flag, the failed installation
    // reports once (swallowed), and the next error is shown again.
    prochainMessageAffiche = 0;
    afficheErreurParNumero(objetNonLibre);
    EXPECT_TRUE(ui.boites.empty());
    afficheErreurParNumero(objetNonLibre);
    EXPECT_EQ(ui.boites.size(), 1u);
}

TEST_F(ErreursTest, QuestionDeGroupementOuiNon) {
    struct Cas {
        int bouton;
        bool silence;
        bool attendu;
    };
    // Not silenced by the messages switch: the definition compiler needs the answer.
    const Cas cas[] = {{IDYES, false, true}, {IDNO, false, false}, {IDYES, true, true}, {IDNO, true, false}};
    for (const Cas& c : cas) {
        messagesSupprimes = c.silence;
        ui.boites.clear();
        ui.reponses = {c.bouton};
        EXPECT_EQ(confirmeGroupementCommandes(), c.attendu);
        ASSERT_EQ(ui.boites.size(), 1u);
        const tests::BoiteMontree& b = ui.boites[0];
        EXPECT_EQ(b.titre, "Attention !");
        EXPECT_NE(b.texte.find("grouper des commandes?"), std::string::npos) << b.texte;
        EXPECT_EQ(b.drapeaux, MB_YESNO) << "Yes and No only";
        EXPECT_TRUE(b.rendFocus);
        EXPECT_TRUE(b.boiteOuverteDurant);
        EXPECT_FALSE(boiteMessageOuverte);
    }
}

}  // namespace
}  // namespace flatfig
