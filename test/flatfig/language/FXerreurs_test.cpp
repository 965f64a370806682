// Error reports and the command-grouping question. Boxes are answered with
// RepondeurBoites; a report that must show nothing is checked by the answerer
// never having found a box.
#include "flatfig/language/FXerreurs.h"

#include <gtest/gtest.h>

#include <string>

#include "flatfig/model/BaseType.h"
#include "flatfig/model/baseProc.h"
#include "test/support/RepondeurBoites.h"

namespace flatfig {
namespace {

using tests::RepondeurBoites;

constexpr TnumeroPhrase objetNonLibre = 588;  // "L'objet #1 n'est pas libre."

// Every test of this fixture starts with the reporter freshly started, so prochainMessageAffiche
// is 0 and the next report will be swallowed. A test that needs a visible box must first set the
// flag to 1 or spend one report.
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
        // Starting the reporter again puts its flag back to 0 for whatever runs next in the
        // process. It is done before arreteBaseType, so the base types are up here just as they
        // are in SetUp.
        demarreFXerreurs();
        arreteBaseType();
    }
};

// A "2" after "#" picks the second argument; any other character, or the end of the text, picks
// the first. The character after "#" is consumed in every case, so "##2" gives "A" for the two
// signs and then a plain "2".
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
        // The arguments are set again on each turn, so a filling that changed them would go
        // unnoticed without this check.
        EXPECT_EQ(argumentMessage1.texte(), c.arg1) << "the filling must leave the arguments alone";
    }
    // This is a plain TEST with no TearDown, so the shared arguments have to be emptied by hand.
    argumentMessage1.clear();
    argumentMessage2.clear();
}

TEST(ErreursRemplissage, MessageCoupeA255Caracteres) {
    argumentMessage1 = std::string(200, 'a');
    argumentMessage2 = std::string(200, 'b');
    Chaine255 message;
    remplitArgumentsMessage(Chaine255("<#1|#2>"), message);
    // "<", 200 letters and "|" take 202 places, which leaves 255 - 202 = 53 for the second
    // argument. Its other 147 letters and the closing ">" are dropped.
    EXPECT_EQ(message.texte(), "<" + std::string(200, 'a') + "|" + std::string(53, 'b'));
    argumentMessage1.clear();
    argumentMessage2.clear();
}

TEST_F(ErreursTest, LePremierRapportApresChargementEstAvale) {
    EXPECT_EQ(prochainMessageAffiche, 0);
    argumentMessage1 = "A";
    {
        // Each answerer lives in its own block, so aRepondu speaks of one report only.
        RepondeurBoites r(IDOK);
        afficheErreurParNumero(objetNonLibre);
        EXPECT_FALSE(r.aRepondu()) << "the first report after loading must show nothing";
    }
    EXPECT_EQ(prochainMessageAffiche, 1);
    {
        RepondeurBoites r(IDOK);
        afficheErreurParNumero(objetNonLibre);
        EXPECT_TRUE(r.aRepondu());
    }
    EXPECT_EQ(prochainMessageAffiche, 1);
    EXPECT_EQ(argumentMessage1.texte(), "A") << "the reporter never clears the arguments";
}

TEST_F(ErreursTest, BoiteSansProprietaireSousLaPhrase601) {
    prochainMessageAffiche = 1;
    argumentMessage1 = "A";
    {
        RepondeurBoites r(IDOK);
        bool ouverteDurant = false;
        // The dummy non-null value makes the later nullptr check meaningful: it passes only if the
        // callback ran and found no owner.
        HWND proprietaire = reinterpret_cast<HWND>(1);
        r.avantReponse([&](HWND boite) {
            // The flag has to be read while the box is up, since it is false again once the report
            // returns.
            ouverteDurant = boiteMessageOuverte;
            proprietaire = GetWindow(boite, GW_OWNER);
        });
        // The window handed over by the caller is not used.
        afficheErreurParNumero(GetDesktopWindow(), objetNonLibre);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "ERREUR");
        EXPECT_NE(r.texteStatique().find("L'objet A n'est pas libre."), std::string::npos) << r.texteStatique();
        EXPECT_TRUE(ouverteDurant);
        EXPECT_EQ(proprietaire, nullptr);
        EXPECT_FALSE(boiteMessageOuverte);
    }
    {
        // Phrase 560 quotes #2 before #1; the language of the shared record is used.
        tablePartagee()->langue = 2;
        // The first argument is still "A" from the block above, because reporting does not clear
        // it.
        argumentMessage2 = "B";
        RepondeurBoites r(IDOK);
        afficheErreurParNumero(560);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "ERROR");
        const std::string& t = r.texteStatique();
        const std::size_t b = t.find(" B "), a = t.find(" A.");
        EXPECT_NE(b, std::string::npos) << t;
        // npos is the largest position, so a missing " A." would satisfy the order check below; it
        // needs its own test.
        EXPECT_NE(a, std::string::npos) << t;
        EXPECT_LT(b, a) << t;
    }
    {
        // A number without text shows the catalogue's default text.
        tablePartagee()->langue = 1;
        RepondeurBoites r(IDOK);
        afficheErreurParNumero(9999);
        ASSERT_TRUE(r.aRepondu());
        EXPECT_NE(r.texteStatique().find("numero de phrase non pr"), std::string::npos) << r.texteStatique();
    }
}

TEST_F(ErreursTest, LeSilenceDesMessagesConsommeQuandMemeLeDrapeau) {
    messagesSupprimes = true;
    // One answerer covers both calls. The first report moves the flag from 0 to 1 although nothing
    // is shown; the second finds it at 1, so only messagesSupprimes holds it back.
    RepondeurBoites r(IDOK);
    prochainMessageAffiche = 0;
    afficheErreurParNumero(objetNonLibre);
    EXPECT_EQ(prochainMessageAffiche, 1);
    afficheErreurParNumero(objetNonLibre);
    EXPECT_EQ(prochainMessageAffiche, 1);
    EXPECT_FALSE(r.aRepondu());
    EXPECT_FALSE(boiteMessageOuverte);
}

TEST_F(ErreursTest, ChargementEchoueAvaleUnSeulRapport) {
    // As the figure-file loader does: clear the flag, the failed installation
    // reports once (swallowed), and the next error is shown again.
    prochainMessageAffiche = 0;
    {
        RepondeurBoites r(IDOK);
        afficheErreurParNumero(objetNonLibre);
        EXPECT_FALSE(r.aRepondu());
    }
    {
        RepondeurBoites r(IDOK);
        // Nothing touches the flag between the two blocks: the swallowed report itself raised it
        // to 1, which lets this one through.
        afficheErreurParNumero(objetNonLibre);
        EXPECT_TRUE(r.aRepondu());
    }
}

TEST_F(ErreursTest, QuestionDeGroupementOuiNon) {
    struct Cas {
        int bouton;
        bool silence;
        bool attendu;
    };
    // Not silenced by the messages switch: the definition compiler needs the answer.
    const Cas cas[] = {{IDYES, false, true}, {IDNO, false, false}, {IDYES, true, true}, {IDNO, true, false}};
    // The first question is asked with prochainMessageAffiche still at 0 from SetUp and must
    // appear all the same: the swallowing of the first report does not apply to questions.
    for (const Cas& c : cas) {
        messagesSupprimes = c.silence;
        RepondeurBoites r(c.bouton);
        bool ouverteDurant = false, ouiNonSeulement = false;
        HWND proprietaire = reinterpret_cast<HWND>(1);
        r.avantReponse([&](HWND boite) {
            ouverteDurant = boiteMessageOuverte;
            proprietaire = GetWindow(boite, GW_OWNER);
            const HWND annuler = GetDlgItem(boite, IDCANCEL);
            // IsWindowVisible is false for a null handle, so a missing Yes or No button fails
            // here. Cancel may be absent or merely hidden.
            ouiNonSeulement = IsWindowVisible(GetDlgItem(boite, IDYES)) && IsWindowVisible(GetDlgItem(boite, IDNO)) &&
                              (annuler == nullptr || !IsWindowVisible(annuler));
        });
        EXPECT_EQ(confirmeGroupementCommandes(), c.attendu);
        // Without a box there is no title or text to compare, so the test stops here.
        ASSERT_TRUE(r.aRepondu());
        EXPECT_EQ(r.titre(), "Attention !");
        EXPECT_NE(r.texteStatique().find("grouper des commandes?"), std::string::npos) << r.texteStatique();
        EXPECT_TRUE(ouverteDurant);
        EXPECT_TRUE(ouiNonSeulement);
        EXPECT_EQ(proprietaire, nullptr);
        EXPECT_FALSE(boiteMessageOuverte);
    }
}

TEST_F(ErreursTest, LaQuestionRendLeFocus) {
    // EDIT is a system window class, so a window able to take the focus exists without registering
    // a class.
    HWND fenetre = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(fenetre, nullptr);
    SetForegroundWindow(fenetre);
    SetFocus(fenetre);
    if (GetFocus() != fenetre) {
        // GTEST_SKIP returns from the test at once, so the window must be destroyed first.
        DestroyWindow(fenetre);
        GTEST_SKIP() << "the display gives the test window no focus";
    }
    RepondeurBoites r(IDNO);
    EXPECT_FALSE(confirmeGroupementCommandes());
    EXPECT_TRUE(r.aRepondu());
    // The same window must hold the focus after the box has closed, so it is destroyed only after
    // this check.
    EXPECT_EQ(GetFocus(), fenetre);
    DestroyWindow(fenetre);
}

}  // namespace
}  // namespace flatfig
