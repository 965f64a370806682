/*
 * Checks the record the plane and space libraries share: who owns the one annex window, which
 * messages its requests send, and how the record itself is allocated, replaced and freed. No real
 * window is involved: made-up handles are used, and a recording interface files each message under
 * its handle, sent or posted. The annex's kind steers the requests, zero meaning none open and
 * values from annexeEspace up going to the space mother window instead of the plane one. The
 * record exists only between demarreBaseType and arreteBaseType, so each test works inside that
 * pair.
 */
#include "commun/BaseType.h"
#include "flatfig/modele/FXtablePartagee.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test/support/InterfaceEnregistreuse.h"

namespace commun {
namespace {

// One message as a window received it; poste tells a posted message from a sent one. The defaulted
// equality lets whole lists be compared, so an extra or missing message fails too.
struct Recu {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool poste;
    bool operator==(const Recu&) const = default;
};

class AnnexeTest : public ::testing::Test {
protected:
    // A window of the test: a handle the recorder files messages under.
    struct Fenetre {
        HWND h;
        const tests::InterfaceEnregistreuse* ui;
        HWND hwnd() const { return h; }
        // The list is rebuilt from the recorder at each call, so clearing ui.messages empties it
        // for all the windows at once.
        std::vector<Recu> recus() const {
            std::vector<Recu> r;
            for (const tests::MessageTransmis& m : ui->recusPar(h)) r.push_back({m.message, m.wParam, m.lParam, m.poste});
            return r;
        }
    };

    void SetUp() override {
        // The start-up comes first because it allocates the record; before it there is no table to
        // fetch.
        flatfig::demarreBaseType();
        partage = tablePartagee();
        partage->fenetreMerePlan = merePlan.hwnd();
        partage->fenetreMereEspace = mereEspace.hwnd();
    }
    void TearDown() override { flatfig::arreteBaseType(); }
    using Recus = std::vector<Recu>;

    // Declared ahead of the windows that keep its address, so it outlives them.
    tests::InterfaceEnregistreuse ui;
    // Borrowed: the library owns the record, and the pointer is dead once TearDown has run.
    TtableDesVariablesPartagees* partage = nullptr;
    Fenetre merePlan{tests::fenetreFictive(1), &ui}, mereEspace{tests::fenetreFictive(2), &ui},
        figure1{tests::fenetreFictive(3), &ui}, figure2{tests::fenetreFictive(4), &ui},
        annexe{tests::fenetreFictive(5), &ui}, autre{tests::fenetreFictive(6), &ui};
};

// The answer of inscritAnnexe tells the caller whether to create the annex: true for a new
// registration, false when the same figure already has it open and it is merely shown again.
TEST_F(AnnexeTest, MemeFigureDeuxFoisRemontreSansRecreer) {
    EXPECT_FALSE(annexeInscrite(*partage));
    EXPECT_TRUE(inscritAnnexe(*partage, figure1.hwnd(), 1));
    EXPECT_EQ(partage->proprietaireAnnexe, figure1.hwnd());
    EXPECT_EQ(partage->figureAnnexe, 1);
    // The test plays the annex's creator here, filling in the kind and the window that mark it as
    // open.
    partage->genreAnnexe = 3;
    partage->fenetreAnnexe = annexe.hwnd();
    EXPECT_FALSE(inscritAnnexe(*partage, figure1.hwnd(), 1));
    EXPECT_EQ(merePlan.recus(), (Recus{{messageMontreAnnexe, 0, 0, false}}));
    EXPECT_TRUE(mereEspace.recus().empty());
}

TEST_F(AnnexeTest, AutreFigureFermeDAbordLAnnexeOuverte) {
    for (TgenreAnnexe genre : {TgenreAnnexe{6}, TgenreAnnexe{6 + annexeEspace}}) {
        // In the second round figure 2 still owns the annex from the first. Setting the kind to
        // zero lets figure 1 register as if none were open, and the clearing below drops the
        // earlier round's messages.
        partage->genreAnnexe = 0;
        inscritAnnexe(*partage, figure1.hwnd(), 1);
        ui.messages.clear();
        partage->genreAnnexe = genre;
        EXPECT_TRUE(inscritAnnexe(*partage, figure2.hwnd(), 2));
        // The same threshold as in the library: 6 goes to the plane mother window, 6 +
        // annexeEspace to the space one, and the other window must hear nothing.
        const Fenetre& attendue = genre >= annexeEspace ? mereEspace : merePlan;
        const Fenetre& intacte = genre >= annexeEspace ? merePlan : mereEspace;
        EXPECT_EQ(attendue.recus(), (Recus{{messageFermeAnnexe, 0, 0, false}})) << int(genre);
        EXPECT_TRUE(intacte.recus().empty());
        EXPECT_EQ(partage->proprietaireAnnexe, figure2.hwnd());
        EXPECT_EQ(partage->figureAnnexe, 2);
    }
}

TEST_F(AnnexeTest, DemandesDeFermeture) {
    inscritAnnexe(*partage, figure1.hwnd(), 1);
    partage->genreAnnexe = 9;
    partage->fenetreAnnexe = annexe.hwnd();

    demandeFermetureAnnexe(*partage, autre.hwnd());
    EXPECT_TRUE(merePlan.recus().empty()) << "a third window is ignored";

    // The annex's request carries wParam 1 and is posted, so it does not wait for the mother
    // window to act. The recorder closes nothing, so the annex still counts as open for the
    // owner's request below.
    demandeFermetureAnnexe(*partage, annexe.hwnd());
    EXPECT_EQ(merePlan.recus(), (Recus{{messageFermeAnnexe, 1, 0, true}})) << "the annex window's own request is posted";

    ui.messages.clear();
    demandeFermetureAnnexe(*partage, figure1.hwnd());
    EXPECT_EQ(merePlan.recus(), (Recus{{messageFermeAnnexe, 0, 0, false}})) << "the owner's request is sent";

    ui.messages.clear();
    // Owner and window handle stay in the record; the zero kind alone must be enough to silence
    // both requests.
    partage->genreAnnexe = 0;
    demandeFermetureAnnexe(*partage, annexe.hwnd());
    demandeFermetureAnnexe(*partage, figure1.hwnd());
    EXPECT_TRUE(merePlan.recus().empty()) << "with no annex open, a stale handle's request does nothing";
}

// A space annex without a space mother window has nobody to notify. The new figure is registered
// all the same, and the plane window must not receive the messages in its place.
TEST_F(AnnexeTest, MoteurEspaceAbsentRienNePart) {
    partage->fenetreMereEspace = nullptr;
    inscritAnnexe(*partage, figure1.hwnd(), 1);
    partage->genreAnnexe = 4 + annexeEspace;
    EXPECT_TRUE(inscritAnnexe(*partage, figure2.hwnd(), 2));
    demandeAffichageAnnexe(*partage, figure2.hwnd());
    demandeFermetureAnnexe(*partage, figure2.hwnd());
    EXPECT_TRUE(merePlan.recus().empty());
}

TEST_F(AnnexeTest, ListesEtSuiviActivation) {
    EXPECT_FALSE(existeListeInscrite(*partage));
    TlisteVariablesPartagees liste{};
    // A slot well inside the array, so a search that looked at the first one alone would fail. It
    // is emptied again below, since the list is a local of this test.
    partage->listesInscrites[100] = &liste;
    EXPECT_TRUE(existeListeInscrite(*partage));
    partage->listesInscrites[100] = nullptr;

    changeFigureActive(*partage, figure1.hwnd());
    EXPECT_EQ(partage->derniereFigureActive, nullptr) << "no hand-over while it is off";
    partage->suiviActivation = true;
    // No figure was noted while the hand-over was off, so this call has none to deactivate; the
    // next one then posts the message to figure 1.
    changeFigureActive(*partage, figure1.hwnd());
    changeFigureActive(*partage, figure2.hwnd());
    EXPECT_EQ(figure1.recus(), (Recus{{messageDesactiveFigure, 0, 0, true}}));
    EXPECT_EQ(partage->derniereFigureActive, figure2.hwnd());
}

TEST_F(AnnexeTest, SansInterfaceRienNePartNiNeCasse) {
    installeInterfaceUtilisateur(nullptr);
    inscritAnnexe(*partage, figure1.hwnd(), 1);
    partage->genreAnnexe = 2;
    demandeFermetureAnnexe(*partage, figure1.hwnd());
    // The recorder is put back before its list is read, and before the fixture is taken down.
    installeInterfaceUtilisateur(&ui);
    EXPECT_TRUE(ui.messages.empty());
}

// One owner: the start-up allocates the record and points the units at it;
// a record of the caller's can be read in its place, and the shut-down frees
// the owner's whatever the units read.
TEST(TablePartageeProprietaire, LeProprietaireEtLePointeurSontDistincts) {
    flatfig::demarreBaseType();
    TtableDesVariablesPartagees* proprietaire = tablePartagee();
    ASSERT_NE(proprietaire, nullptr);
    EXPECT_EQ(proprietaire->langue, 1);
    auto autre = std::make_unique<TtableDesVariablesPartagees>();
    // The readers are switched to a record the test owns; the exported function must follow the
    // same pointer as tablePartagee.
    fixeTablePartagee(autre.get());
    EXPECT_EQ(tablePartagee(), autre.get());
    EXPECT_EQ(depuisHote(FXTableDesVariablesPartagees()), autre.get());
    fixeTablePartagee(proprietaire);
    flatfig::arreteBaseType();
    EXPECT_EQ(tablePartagee(), nullptr);
    EXPECT_EQ(FXTableDesVariablesPartagees(), nullptr);
}

// A host may write any byte to the black-and-white exchange, straight into
// the record at the field's offset: 0 is off, any other value on. What the
// painters read through the switch is that, and reading leaves the byte as
// the host wrote it.
TEST(TablePartageeProprietaire, EchangeNoirBlancToutOctet) {
    flatfig::demarreBaseType();
    auto* octet = reinterpret_cast<unsigned char*>(FXTableDesVariablesPartagees()) +
                  offsetof(TtableDesVariablesPartagees, echangeNoirBlanc);
    EXPECT_EQ(*octet, 0) << "off at load";
    // 0x80 and 0xFF have the top bit set, and 2 lacks the lowest one, so testing a single bit or
    // the sign would fail. The final 0 shows that the switch goes off again after being on.
    const struct {
        unsigned char ecrit;
        bool actif;
    } cas[] = {{1, true}, {2, true}, {0x80, true}, {0xFF, true}, {0, false}};
    for (const auto& c : cas) {
        std::memcpy(octet, &c.ecrit, 1);
        EXPECT_EQ(interrupteurEchangeNoirBlanc() != 0, c.actif) << int(c.ecrit);
        // The byte must not be normalised to 1 by the reading.
        EXPECT_EQ(*octet, c.ecrit) << int(c.ecrit);
    }
    flatfig::arreteBaseType();
}

// The texts either library may free: replaced and freed through the matched
// pair, never with delete[] (the sanitizers of the native build check it).
TEST(TablePartageeProprietaire, TextesPartages) {
    flatfig::demarreBaseType();
    TtableDesVariablesPartagees& p = *tablePartagee();
    remplaceTextePartage(p.texteFigureNouvellePlan, "Figure Flatfig\r\n");
    ASSERT_NE(p.texteFigureNouvellePlan, nullptr);
    EXPECT_STREQ(p.texteFigureNouvellePlan, "Figure Flatfig\r\n");
    remplaceTextePartage(p.texteFigureNouvellePlan, "");
    EXPECT_STREQ(p.texteFigureNouvellePlan, "");
    // 70000 characters do not fit a 16-bit length (65535 at most), so a size cut to 16 bits would
    // show here.
    remplaceTextePartage(p.texteFigureNouvelleEspace, std::string(70000, 'x'));
    EXPECT_EQ(std::string(p.texteFigureNouvelleEspace).size(), 70000u);
    flatfig::arreteBaseType();  // frees both
}

}  // namespace
}  // namespace commun
