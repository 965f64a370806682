// The view of a space figure turned, turned towards a direction and walked
// through its history, on a figure without window (its back buffer is
// painted all the same): the history's bounds and answers, the turn about
// the axis towards the viewer that keeps the direction of view, the axis
// given in world coordinates, and the animated turn that ends facing the
// direction, its steps brought by ticks a clock period apart (on a clock
// the test moves), ended early, replaced, and stopped by other changes.
#include "volfig/fenetre/VXvue.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "commun/Messages.h"
#include "test/volfig/fenetre/FigureHebergeeEssai.h"
#include "test/volfig/fenetre/FigureSansFenetreEssai.h"
#include "volfig/fenetre/VXdispatcheur.h"
#include "volfig/modele/VXfigureVide.h"
#include "volfig/modele/VXprojection.h"

namespace {

class VueFigureVX : public tests::AvecFigureSansFenetreVX {
protected:
    VueFigureVX() : AvecFigureSansFenetreVX(60, 40) {}
    double versVue(double x, double y, double z) const {
        return f.directionVue[0] * x + f.directionVue[1] * y + f.directionVue[2] * z;
    }
};

// Without history nothing goes back or forth; one entry has nothing before
// it; 1,001 pushes keep 901, the first 100 gone; a push after going back
// is the last entry.
TEST_F(VueFigureVX, HistoriqueDesVues) {
    EXPECT_EQ(volfig::vuePrecedente(f), 0);
    EXPECT_EQ(volfig::vueSuivante(f), 0);
    volfig::empileVueHistorique(f);
    EXPECT_EQ(volfig::vuePrecedente(f), 0);
    for (int k = 1; k <= 1000; ++k) {
        f.rotations = {k * 1e-3, 0, 0};
        volfig::empileVueHistorique(f);
    }
    // 1,001 pushes: the first and the next 99 are gone.
    const volfig::ThistoriqueVues& h = *f.fenetre.historiqueVues;
    EXPECT_EQ(h.position, 901);
    EXPECT_EQ(h.derniereEntree, 901);
    EXPECT_DOUBLE_EQ(h.entrees[0][0], 100e-3);
    EXPECT_DOUBLE_EQ(h.entrees[900][0], 1000e-3);
    EXPECT_EQ(volfig::vueSuivante(f), 0);
    EXPECT_EQ(volfig::vuePrecedente(f), 1);
    EXPECT_EQ(volfig::vuePrecedente(f), 1);
    EXPECT_DOUBLE_EQ(f.rotations[0], 998e-3);
    f.rotations = {0.5, 0.25, 0};
    volfig::empileVueHistorique(f);
    EXPECT_EQ(h.position, 900);
    EXPECT_EQ(h.derniereEntree, 900);
    EXPECT_EQ(volfig::vueSuivante(f), 0);
    volfig::creeHistoriqueVues(f);
    EXPECT_EQ(volfig::vuePrecedente(f), 0);
    EXPECT_EQ(f.fenetre.historiqueVues->position, 0);
}

// From random rotations, a turn about the axis towards the viewer keeps the
// direction of view; from zero rotations the axis in world coordinates and
// in the view's frame are one.
TEST_F(VueFigureVX, ToursDansLePlanDeLEcranEtAxeDuMonde) {
    std::mt19937 hasard(20261216);
    std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
    for (int essai = 0; essai < 20; ++essai) {
        f.rotations = {angle(hasard), angle(hasard) / 2, angle(hasard)};
        volfig::calculeParametresPerspective(f);
        const auto avant = f.directionVue;
        volfig::tourneVue(f, 1, 0, 0, angle(hasard));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.directionVue[static_cast<std::size_t>(i)], avant[static_cast<std::size_t>(i)], 1e-12);
    }
    const double x = 0.3, y = -0.5, z = 0.8, theta = 0.7;
    f.rotations = {0, 0, 0};
    volfig::tourneVue(f, x, y, z, theta);
    const auto parVue = f.rotations;
    f.rotations = {0, 0, 0};
    EXPECT_TRUE(volfig::tourneVueAxe(f, x, y, z, theta));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.rotations[static_cast<std::size_t>(i)], parVue[static_cast<std::size_t>(i)], 1e-12);
    EXPECT_FALSE(volfig::tourneVueHistorique(f, 0, 0, 1, 0)) << "a zero angle does nothing";
}

// A clock whose time moves only when the test hands over the tick the turn
// asked for, wrapping at midnight; it records the ticks asked and the
// cancellations, and can stand for a figure without window (no tick comes).
class HorlogeEssai final : public volfig::HorlogeTour {
public:
    explicit HorlogeEssai(double depart) : temps(depart) {}
    double heure() override { return temps; }
    bool programme(HWND, std::uint32_t millisecondes) override {
        if (!avecFenetre) return false;
        demandes.push_back(millisecondes);
        return true;
    }
    void annule(HWND fenetre) override { annulees.push_back(fenetre); }
    void avance(double millisecondes) { temps = std::fmod(temps + millisecondes / 1000.0, 86400); }

    double temps;
    bool avecFenetre = true;
    std::vector<std::uint32_t> demandes;
    std::vector<HWND> annulees;
};

// Each tick of a turn, as the figure's window would bring it when asked:
// the time of each step and the angle the direction of view turned by.
struct PasDuTour {
    double heure;
    double angle;
};
std::vector<PasDuTour> tickJusquAuBout(volfig::TfigureVolfig& f, HorlogeEssai& horloge) {
    std::vector<PasDuTour> pas;
    for (int garde = 0; volfig::tourAnimeEnCours(f) && garde < 100000; ++garde) {
        const auto avant = f.directionVue;
        horloge.avance(horloge.demandes.back());
        volfig::poursuitTourAnime(f);
        double c = 0;
        for (std::size_t i = 0; i < 3; ++i) c += avant[i] * f.directionVue[i];
        if (f.directionVue != avant) pas.push_back({horloge.temps, std::acos(std::clamp(c, -1.0, 1.0))});
    }
    return pas;
}

class TourAnimeVX : public VueFigureVX {
protected:
    void SetUp() override {
        VueFigureVX::SetUp();
        vueDeDepart();
    }
    // Seen from slightly above, at an angle.
    void vueDeDepart() {
        f.rotations = {-20 * std::numbers::pi / 180, 25 * std::numbers::pi / 180, 0};
        volfig::calculeParametresPerspective(f);
    }
    int positionHistorique() const { return f.fenetre.historiqueVues ? f.fenetre.historiqueVues->position : 0; }
    // What the figure's destruction does to a turn left running.
    void TearDown() override {
        f.fenetre.etat.tourAnime.reset();
        VueFigureVX::TearDown();
    }
    double angleVers(double x, double y, double z) const {
        return std::acos(std::clamp(std::fabs(versVue(x, y, z)) / std::sqrt(x * x + y * y + z * z), 0.0, 1.0));
    }
    HorlogeEssai horloge{3600};
};

// The turn ends with the direction, or its opposite when it points away,
// facing the viewer, in n equal steps of the angle between them. The call
// makes the first two (the first is followed by no pause) and returns; each
// further step comes from a tick, once the clock period has passed since
// the previous one, to the clock's millisecond. One or two steps leave no
// turn under way, nor does a direction already facing, which turns nothing.
TEST_F(TourAnimeVX, PasEgauxEspacesDUnePeriode) {
    struct Cas {
        double x, y, z;
        int etapes;
        std::uint16_t periode;
    };
    for (const Cas c : {Cas{0, 0, 1, 40, 100}, Cas{1, 1, 0, 3, 60000}, Cas{-1, 0.2, -0.4, 2, 100},
                        Cas{0.3, -1, 0.5, 1, 50}, Cas{0, 1, 0, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z << ", " << c.etapes << " steps");
        vueDeDepart();
        f.periodeTemps = c.periode;
        horloge = HorlogeEssai(3600);
        const int n = std::max(1, c.etapes);
        const double pas = angleVers(c.x, c.y, c.z) / n;
        const auto depart = f.directionVue;
        volfig::tourneVueVersDirection(f, c.etapes, c.x, c.y, c.z, horloge);
        double deja = 0;
        for (std::size_t i = 0; i < 3; ++i) deja += depart[i] * f.directionVue[i];
        EXPECT_NEAR(std::acos(std::clamp(deja, -1.0, 1.0)), pas * std::min(n, 2), 1e-9) << "the first two steps at once";
        EXPECT_EQ(volfig::tourAnimeEnCours(f), n > 2);
        const std::vector<PasDuTour> suite = tickJusquAuBout(f, horloge);
        ASSERT_EQ(suite.size(), static_cast<std::size_t>(std::max(0, n - 2)));
        for (std::size_t k = 0; k < suite.size(); ++k) {
            EXPECT_NEAR(suite[k].angle, pas, 1e-9) << k;
            const double attendu = 3600 + (k + 1) * c.periode / 1000.0;
            EXPECT_GT(suite[k].heure, attendu - 1e-9) << k;
            EXPECT_LE(suite[k].heure, attendu + (k + 1) * 0.002) << k;
        }
        EXPECT_NEAR(angleVers(c.x, c.y, c.z), 0, 1e-7);
        EXPECT_FALSE(volfig::tourAnimeEnCours(f));
        EXPECT_EQ(horloge.annulees.size(), 1u) << "the tick cancelled";
    }
    // Already facing, or facing away: nothing turns, nothing is asked.
    const auto r = f.rotations;
    horloge = HorlogeEssai(3600);
    volfig::tourneVueVersDirection(f, 10, -f.directionVue[0], -f.directionVue[1], -f.directionVue[2], horloge);
    EXPECT_EQ(f.rotations, r);
    EXPECT_FALSE(volfig::tourAnimeEnCours(f));
    EXPECT_TRUE(horloge.demandes.empty());
}

// A tick that comes before the pause is over makes no step and asks again
// for the rest of it; a pause over midnight ends when the time of day goes
// back, and the next counts from there: 4 steps at 1 s started 0.1 s before
// midnight end 1.9 s after it.
TEST_F(TourAnimeVX, TickEnAvanceEtMinuit) {
    f.periodeTemps = 1000;
    volfig::tourneVueVersDirection(f, 5, 0, 0, 1, horloge);
    ASSERT_EQ(horloge.demandes.size(), 1u);
    EXPECT_EQ(horloge.demandes[0], 1001u);
    const auto r = f.rotations;
    horloge.avance(400);
    volfig::poursuitTourAnime(f);
    EXPECT_EQ(f.rotations, r) << "too early: no step";
    EXPECT_EQ(horloge.demandes.back(), 601u);
    EXPECT_EQ(tickJusquAuBout(f, horloge).size(), 3u);

    vueDeDepart();
    horloge = HorlogeEssai(86399.9);
    volfig::tourneVueVersDirection(f, 4, 0, 0, 1, horloge);
    const std::vector<PasDuTour> suite = tickJusquAuBout(f, horloge);
    ASSERT_EQ(suite.size(), 2u);
    EXPECT_LT(suite[0].heure, 1) << "the day changed: that pause is over";
    EXPECT_GT(suite[1].heure, suite[0].heure + 1);
    EXPECT_GT(horloge.temps, 1.9);
    EXPECT_LE(horloge.temps, 1.904);
}

// Ended on demand, the turn makes what is left as one step and faces the
// direction; a second turn ends the first at its target, then turns from
// there (towards a direction at a right angle: steps of pi/2n). Without a
// window to tick, the turn ends at its target at once. The tick is
// cancelled each time.
TEST_F(TourAnimeVX, FinAuButEtSecondTour) {
    volfig::tourneVueVersDirection(f, 10, 0, 0, 1, horloge);
    horloge.avance(horloge.demandes.back());
    volfig::poursuitTourAnime(f);
    ASSERT_TRUE(volfig::tourAnimeEnCours(f));
    volfig::termineTourAnime(f);
    EXPECT_FALSE(volfig::tourAnimeEnCours(f));
    EXPECT_NEAR(angleVers(0, 0, 1), 0, 1e-7);
    EXPECT_EQ(horloge.annulees.size(), 1u);

    volfig::tourneVueVersDirection(f, 10, 1, 1, 0, horloge);
    ASSERT_TRUE(volfig::tourAnimeEnCours(f));
    volfig::tourneVueVersDirection(f, 4, 0, 0, 1, horloge);
    EXPECT_EQ(horloge.annulees.size(), 2u);
    const std::vector<PasDuTour> suite = tickJusquAuBout(f, horloge);
    ASSERT_EQ(suite.size(), 2u);
    for (const PasDuTour& p : suite) EXPECT_NEAR(p.angle, std::numbers::pi / 8, 1e-9);
    EXPECT_NEAR(angleVers(0, 0, 1), 0, 1e-7);

    horloge.avecFenetre = false;
    volfig::tourneVueVersDirection(f, 30, 1, 0, 0, horloge);
    EXPECT_FALSE(volfig::tourAnimeEnCours(f));
    EXPECT_NEAR(angleVers(1, 0, 0), 0, 1e-7);
}

// The history push asked with the turn waits for its end and keeps the
// view it ends on; without a turn it is made at once. A view that something
// else changed during the turn stops it there, pushed as it stands; a
// figure read again drops the turn and its push.
TEST_F(TourAnimeVX, HistoriqueEtVueChangeeAilleurs) {
    const int avant = positionHistorique();
    volfig::tourneVueVersDirection(f, 6, 0, 1, 0, horloge);
    volfig::empileVueApresTour(f);
    EXPECT_EQ(positionHistorique(), avant) << "not before the end of the turn";
    tickJusquAuBout(f, horloge);
    ASSERT_EQ(positionHistorique(), avant + 1);
    EXPECT_EQ(f.fenetre.historiqueVues->entrees[static_cast<std::size_t>(avant)], f.rotations);
    volfig::empileVueApresTour(f);
    EXPECT_EQ(positionHistorique(), avant + 2);

    volfig::tourneVueVersDirection(f, 6, 1, 0, 0, horloge);
    volfig::empileVueApresTour(f);
    volfig::fixeAnglesVue(f, 0.5, 0.25, 0);
    horloge.avance(horloge.demandes.back());
    volfig::poursuitTourAnime(f);
    EXPECT_FALSE(volfig::tourAnimeEnCours(f));
    EXPECT_EQ(f.rotations, (std::array<double, 3>{0.5, 0.25, 0}));
    EXPECT_EQ(positionHistorique(), avant + 3);
    EXPECT_EQ(horloge.annulees.size(), 2u);

    volfig::tourneVueVersDirection(f, 6, 0, 0, 1, horloge);
    volfig::empileVueApresTour(f);
    volfig::reinitialiseFigure(f);
    EXPECT_FALSE(volfig::tourAnimeEnCours(f));
    EXPECT_EQ(horloge.annulees.size(), 3u) << "its tick cancelled";
    EXPECT_EQ(positionHistorique(), avant + 3);
}

// The origin moves by whole pixels of the drawing area and never leaves
// it; the zoom is refused in either trace mode, with framing forbidden and
// for a factor that is no positive number, and doubles the pixels a unit
// otherwise.
TEST_F(VueFigureVX, DeplacementEtZoomRefuses) {
    f.positionX = 0.99;
    volfig::calculeParametresPerspective(f);
    const double centre = f.centreEcranX;
    EXPECT_FALSE(volfig::deplaceVue(f, 0.02 * 60, 0)) << "x fraction 1.01";
    EXPECT_DOUBLE_EQ(f.positionX, 0.99);
    EXPECT_TRUE(volfig::deplaceVue(f, -6, 4));
    EXPECT_NEAR(f.centreEcranX, centre - 6, 1e-9);
    EXPECT_NEAR(f.positionY, 0.6, 1e-12);
    f.cadrageInterdit = 1;
    EXPECT_FALSE(volfig::deplaceVue(f, 1, 0));
    EXPECT_FALSE(volfig::zoomVue(f, 2));
    f.cadrageInterdit = 0;
    const double pixels = f.pixelsParUnite;
    f.modeTrace = 1;
    EXPECT_FALSE(volfig::zoomVue(f, 2));
    f.modeTrace = 0;
    f.traceALaDemande = 1;
    EXPECT_FALSE(volfig::zoomVue(f, 2));
    f.traceALaDemande = 0;
    for (const double facteur : {0.0, -2.0, std::nan(""), HUGE_VAL}) EXPECT_FALSE(volfig::zoomVue(f, facteur)) << facteur;
    EXPECT_EQ(f.pixelsParUnite, pixels);
    EXPECT_TRUE(volfig::zoomVue(f, 2));
    EXPECT_DOUBLE_EQ(f.pixelsParUnite, 2 * pixels);
    EXPECT_DOUBLE_EQ(f.rapportUnite, 0.2);
}

}  // namespace

namespace {

// A hosted figure whose turn runs on the test's clock: its window's
// messages reach the turn as the figure's form hands them over.
class TourAnimeHebergeVX : public tests::FigureHebergeeVX {
protected:
    void SetUp() override {
        FigureHebergeeVX::SetUp();
        if (HasFatalFailure()) return;
        nouvelleFigure(9, "A point libre dans l'espace\r\n");
    }
    void nouvelleFigure(std::int16_t numero, std::string_view texte) {
        FigureHebergeeVX::nouvelleFigure(numero, texte);
        ASSERT_FALSE(HasFatalFailure());
        f->rotations = {-20 * std::numbers::pi / 180, 25 * std::numbers::pi / 180, 0};
        volfig::calculeParametresPerspective(*f);
    }
    // A turn of ten steps towards z, two made.
    void demarre() {
        volfig::tourneVueVersDirection(*f, 10, 0, 0, 1, horloge);
        ASSERT_TRUE(volfig::tourAnimeEnCours(*f));
    }
    void message(UINT m, WPARAM w = 0) { volfig::traiteMessageFigure(*f, {m, static_cast<std::uint32_t>(w), 5, 5, 0}); }
    bool faceAZ() const { return std::fabs(std::fabs(f->directionVue[2]) - 1) < 1e-9; }
    HorlogeEssai horloge{3600};
};

// A click, a key, a character or a menu command ends the turn at its
// target before it acts; the mouse moving, a key or button let go and a
// tick before its time leave it running, untouched.
TEST_F(TourAnimeHebergeVX, ClicToucheOuCommandeFinissentLeTour) {
    struct Cas {
        UINT message;
        WPARAM w;
        bool finit;
    };
    for (const Cas c : {Cas{WM_LBUTTONDOWN, 0, true}, Cas{WM_RBUTTONDOWN, 0, true}, Cas{WM_KEYDOWN, 'Q', true},
                        Cas{WM_CHAR, 'q', true}, Cas{WM_COMMAND, 220, true}, Cas{WM_MOUSEMOVE, 0, false},
                        Cas{WM_KEYUP, 'Q', false}, Cas{WM_LBUTTONUP, 0, false},
                        Cas{WM_TIMER, commun::timerTourAnime, false}, Cas{WM_TIMER, commun::timerHorloge, false}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.message << " " << c.w);
        libereFigure();
        nouvelleFigure(9, "A point libre dans l'espace\r\n");
        demarre();
        const auto r = f->rotations;
        message(c.message, c.w);
        EXPECT_EQ(volfig::tourAnimeEnCours(*f), !c.finit);
        if (c.finit) EXPECT_TRUE(faceAZ());
        else EXPECT_EQ(f->rotations, r);
    }
}

// The turn's tick, and any other tick of the figure's window once the
// pause is over (the drain after a tick may take the turn's own), brings
// one step.
TEST_F(TourAnimeHebergeVX, LesTicksDeLaFenetreFontLesPas) {
    demarre();
    for (const UINT_PTR id : {UINT_PTR{commun::timerTourAnime}, UINT_PTR{commun::timerHorloge}, UINT_PTR{12}}) {
        const auto r = f->rotations;
        horloge.avance(horloge.demandes.back());
        message(WM_TIMER, id);
        EXPECT_NE(f->rotations, r) << id;
    }
    EXPECT_TRUE(volfig::tourAnimeEnCours(*f));
}

// The command then acts as usual: going back in the history, after the
// turn ended at its target and the view it ended on was pushed, shows the
// view before the turn; going forth shows the target again.
TEST_F(TourAnimeHebergeVX, LaCommandeAgitApresLaFin) {
    volfig::creeHistoriqueVues(*f);
    volfig::empileVueHistorique(*f);
    const auto avant = f->rotations;
    demarre();
    volfig::empileVueApresTour(*f);
    message(WM_COMMAND, 171);
    EXPECT_FALSE(volfig::tourAnimeEnCours(*f));
    EXPECT_EQ(f->rotations, avant);
    message(WM_COMMAND, 180);
    EXPECT_TRUE(faceAZ());
    EXPECT_EQ(f->fenetre.historiqueVues->derniereEntree, 2);
}

// The figure freed during a turn cancels its tick on the figure's window.
TEST_F(TourAnimeHebergeVX, FigureLibereeAnnuleLeTick) {
    demarre();
    libereFigure();
    ASSERT_EQ(horloge.annulees.size(), 1u);
    EXPECT_EQ(horloge.annulees[0], fiche.hwnd()) << "the hosted figure's window is its form";
}

}  // namespace
