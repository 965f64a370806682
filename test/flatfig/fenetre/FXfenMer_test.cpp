#include "flatfig/fenetre/FXfenMer.h"

#include <gtest/gtest.h>

#include "test/support/PlaceFigure.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/fenetre/FXFenFig.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXposte.h"
#include "test/support/HoteDll.h"
#include "test/support/InterfaceEnregistreuse.h"

namespace flatfig {

using namespace commun;
namespace {

// The mother window over a shared record of the test, and figure 6 whose
// deferred lines are one comment: running them lowers lignesDiffereesEnAttente.
class FenetreMere : public ::testing::Test {
protected:
    void SetUp() override {
        precedent_ = tablePartagee();
        fixeTablePartagee(&partage_);
        demarreFXfenMerDiffere();
        ASSERT_NE(fenetreMere(), nullptr);
        ASSERT_EQ(partage_.fenetreMerePlan, fenetreMere()->handle());
        f_ = std::make_unique<TfigureFlatfig>();
        f_->numeroFigure = 6;
        f_->lignesConservees = "% au demarrage";
        f_->lignesDiffereesEnAttente = true;
        tests::pretePlace(6, f_.get());
    }
    void TearDown() override {
        tests::reprendPlace(6);
        arreteFXfenMer();
        EXPECT_EQ(partage_.fenetreMerePlan, nullptr);
        fixeTablePartagee(precedent_);
        prendDemandesAnnexes();
    }
    // The work as the library asks it: for figure 6 as the slot holds it now.
    static WPARAM serie(const TfigureFlatfig& f) { return serieTravailDiffere(identiteFigure(f).serie); }
    void envoie(std::uint16_t action) const {
        SendMessageA(partage_.fenetreMerePlan, messageTravailDiffere, serie(*f_), parametreTravailDiffere(6, action));
    }
    void demandeLignes() {
        PostMessageA(partage_.fenetreMerePlan, messageTravailDiffere, serie(*f_), parametreTravailDiffere(6, 1));
    }
    bool lignesLancees() const { return !f_->lignesDiffereesEnAttente; }
    bool tableVide() const {
        const auto& t = fenetreMere()->tableTimers;
        return std::all_of(t.begin(), t.end(), [](UINT_PTR id) { return id == 0; });
    }

    TtableDesVariablesPartagees partage_{};
    TtableDesVariablesPartagees* precedent_ = nullptr;
    std::unique_ptr<TfigureFlatfig> f_;
};

TEST_F(FenetreMere, LignesDiffereesApresLaPremierePeintureDeLHote) {
    tests::FenetreHote hote(200, 100);
    f_->fenetre.fenetreHote = f_->fenetre.fenetreDessin = hote.hwnd();
    const DWORD debut = GetTickCount();
    demandeLignes();
    // Ten ticks of 100 ms and more: the count holds while the host has not painted.
    EXPECT_FALSE(tests::pompeMessagesJusqua([&] { return lignesLancees(); }, 2000));
    EXPECT_EQ(fenetreMere()->comptesARebours[6], 1);
    f_->fenetre.peintParHote = true;
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return lignesLancees(); }, 3000));
    EXPECT_GE(GetTickCount() - debut, 2000u);
    EXPECT_TRUE(tableVide()) << "the timer ends with the lines";
}

TEST_F(FenetreMere, FigureSansHoteNAttendPas) {
    const DWORD debut = GetTickCount();
    demandeLignes();
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return lignesLancees(); }, 5000));
    // About one second: ten ticks, timers never early (allowance for the timer's granularity).
    EXPECT_GE(GetTickCount() - debut, 900u);
    EXPECT_TRUE(tableVide());
}

TEST_F(FenetreMere, FigureDetruiteEntretemps) {
    demandeLignes();
    tests::pompeMessages();
    EXPECT_FALSE(tableVide());
    tests::reprendPlace(6);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return tableVide(); }, 2000)) << "a tick ends its timer";
    // Work for a slot without figure, or an unknown action, starts nothing.
    SendMessageA(partage_.fenetreMerePlan, messageTravailDiffere, 0, parametreTravailDiffere(6, 1));
    tests::pretePlace(6, f_.get());
    envoie(3);
    EXPECT_TRUE(tableVide());
}

TEST_F(FenetreMere, TravailDUneFigureRemplaceeDansSonEmplacementAbandonne) {
    // Asked for figure 6; before the message comes, the host destroys it and
    // creates another in slot 6, with deferred lines of its own.
    auto nouvelle = std::make_unique<TfigureFlatfig>();
    nouvelle->numeroFigure = 6;
    nouvelle->lignesConservees = "% au demarrage";
    nouvelle->lignesDiffereesEnAttente = true;
    demandeLignes();
    tests::reprendPlace(6);
    tests::pretePlace(6, nouvelle.get());
    tests::pompeMessages();
    EXPECT_TRUE(tableVide()) << "dropped: the slot holds another figure than the one it was asked for";

    // A countdown under way whose figure is replaced ends at its next tick,
    // running the lines of neither.
    SendMessageA(partage_.fenetreMerePlan, messageTravailDiffere, serie(*nouvelle), parametreTravailDiffere(6, 1));
    EXPECT_FALSE(tableVide());
    tests::reprendPlace(6);
    tests::pretePlace(6, f_.get());
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return tableVide(); }, 2000));
    EXPECT_TRUE(f_->lignesDiffereesEnAttente);
    EXPECT_TRUE(nouvelle->lignesDiffereesEnAttente);

    // The same for the repaint until the host paints.
    tests::FenetreHote hote(200, 100);
    nouvelle->fenetre.fenetreHote = nouvelle->fenetre.fenetreDessin = hote.hwnd();
    f_->fenetre.fenetreHote = f_->fenetre.fenetreDessin = hote.hwnd();
    envoie(2);
    EXPECT_FALSE(tableVide());
    tests::reprendPlace(6);
    tests::pretePlace(6, nouvelle.get());
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return tableVide(); }, 2000));
    // No timer is left: what is already queued is all that can come.
    const std::size_t peintures = hote.nombre(WM_PAINT);
    tests::pompeMessages();
    EXPECT_EQ(hote.nombre(WM_PAINT), peintures) << "the new figure is not rendered";
    tests::reprendPlace(6);
    tests::pretePlace(6, f_.get());
}

TEST_F(FenetreMere, RepeintJusquALaPeintureDeLHote) {
    // Without host window there is nothing to wait for.
    envoie(2);
    EXPECT_TRUE(tableVide());
    tests::FenetreHote hote(200, 100);
    f_->fenetre.fenetreHote = f_->fenetre.fenetreDessin = hote.hwnd();
    // Each render invalidates the host window and updates it: one WM_PAINT.
    const std::size_t avant = hote.nombre(WM_PAINT);
    envoie(2);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return hote.nombre(WM_PAINT) >= avant + 3; }, 2000))
        << "rendered at every tick";
    f_->fenetre.peintParHote = true;
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return tableVide(); }, 2000)) << "ends once painted";
    const std::size_t apres = hote.nombre(WM_PAINT);
    tests::pompeMessagesJusqua([] { return false; }, 300);
    EXPECT_EQ(hote.nombre(WM_PAINT), apres);
}

// The open annex window's kind and handle, as the requests for the dialogs
// layer name it.
std::vector<std::pair<TgenreDemandeAnnexe, std::int32_t>> demandesAnnexe(HWND fenetre) {
    std::vector<std::pair<TgenreDemandeAnnexe, std::int32_t>> vues;
    for (const TdemandeAnnexe& d : prendDemandesAnnexes()) {
        EXPECT_EQ(d.fenetre, fenetre);
        vues.emplace_back(d.genre, d.argument);
    }
    return vues;
}

TEST_F(FenetreMere, ProtocoleAnnexe) {
    using D = std::vector<std::pair<TgenreDemandeAnnexe, std::int32_t>>;
    prendDemandesAnnexes();
    const HWND mere = partage_.fenetreMerePlan, annexe = tests::fenetreFictive(3);
    SendMessageA(mere, messageMontreAnnexe, 0, 0);
    SendMessageA(mere, messageFermeAnnexe, 0, 0);
    EXPECT_EQ(demandesAnnexe(annexe), D{}) << "no annex window open";

    partage_.genreAnnexe = annexeStyle;
    partage_.figureAnnexe = 6;
    partage_.fenetreAnnexe = annexe;
    SendMessageA(mere, messageMontreAnnexe, 0, 0);
    EXPECT_EQ(demandesAnnexe(annexe), (D{{TgenreDemandeAnnexe::remontreAnnexe, annexeStyle}}));
    SendMessageA(mere, messageFermeAnnexe, 0, 0);
    EXPECT_EQ(demandesAnnexe(annexe), (D{{TgenreDemandeAnnexe::fermeAnnexe, annexeStyle}}));
    EXPECT_FALSE(partage_.fermetureAnnexeEnCours);
    EXPECT_EQ(partage_.genreAnnexe, 0);
    EXPECT_EQ(partage_.figureAnnexe, 6) << "the binding stays";

    // The annex window's own request (wParam 1) brings a hosted figure back.
    tests::FenetreHote hote(200, 100);
    f_->fenetre.fenetreHote = f_->fenetre.fenetreDessin = hote.hwnd();
    TFXFen* forme = creeFormeFigure(6, hote.hwnd(), "");
    ASSERT_NE(forme, nullptr);
    f_->fenetre.fenetreFiche = forme->handle();
    partage_.genreAnnexe = annexeStyle;
    PostMessageA(mere, messageFermeAnnexe, 1, 0);
    EXPECT_TRUE(tests::pompeMessagesJusqua([&] { return forme->visible(); }, 2000));
    EXPECT_EQ(demandesAnnexe(annexe), (D{{TgenreDemandeAnnexe::fermeAnnexe, annexeStyle}}));
    EXPECT_EQ(GetAncestor(forme->handle(), GA_PARENT), hote.hwnd());
    libereFormeFigure(6);
}

TEST(largeurCombo, LePlusLargeDesArticles) {
    const std::int32_t court = largeurComboTexte("a"), long_ = largeurComboTexte("un article bien plus long");
    EXPECT_GT(long_, court);
    EXPECT_EQ(largeurComboTexte("a;un article bien plus long;b"), long_);
    EXPECT_EQ(largeurComboTexte("un article bien plus long;a"), long_);
    EXPECT_EQ(largeurComboTexte(""), 1);
    const Chaine255 liste("a;un article bien plus long");
    EXPECT_EQ(largeurCombo(versHote(&liste)), long_);
    EXPECT_EQ(largeurCombo(nullptr), 1);
}

}  // namespace
}  // namespace flatfig
