// The view of a space figure turned, turned towards a direction and walked
// through its history, on a figure without window (its back buffer is
// painted all the same): the history's bounds and answers, the turn about
// the axis towards the viewer that keeps the direction of view, the axis
// given in world coordinates, and the animated turn that ends facing the
// direction, its steps spaced by the clock period (on a recording clock).
#include "volfig/fenetre/VXvue.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "test/volfig/fenetre/FigureSansFenetreEssai.h"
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

// A clock that moves only while the turn sleeps on it, wrapping at
// midnight; it records each sleep with the rotations the figure has then.
// A wait that never ends runs into the guard, which sends the time to
// infinity.
class HorlogeEnregistreuse final : public volfig::HorlogeTour {
public:
    HorlogeEnregistreuse(const volfig::TfigureVolfig& f, double depart) : temps(depart), f_(f) {}
    double heure() override { return temps; }
    void dort(std::uint32_t millisecondes) override {
        pauses.push_back({f_.rotations, millisecondes});
        temps = pauses.size() > 10000 ? HUGE_VAL : std::fmod(temps + millisecondes / 1000.0, 86400);
    }
    struct Pause {
        std::array<double, 3> rotations;
        std::uint32_t millisecondes;
    };
    // The pauses grouped by the view they followed, each with its length.
    std::vector<Pause> parEtape() const {
        std::vector<Pause> r;
        for (const Pause& p : pauses) {
            if (r.empty() || r.back().rotations != p.rotations) r.push_back({p.rotations, 0});
            r.back().millisecondes += p.millisecondes;
        }
        return r;
    }

    double temps;
    std::vector<Pause> pauses;

private:
    const volfig::TfigureVolfig& f_;
};

// The animated turn ends with the direction, or its opposite when it points
// away, facing the viewer. After each step but the first it waits for the
// clock period since the previous pause ended: 40 steps at 100 ms take
// 39 pauses of a period each, the last step's included. A direction
// already facing turns nothing and waits for nothing, nor does one step.
TEST_F(VueFigureVX, TourAnimeVersUneDirection) {
    struct Cas {
        double x, y, z;
        int etapes;
        std::uint16_t periode;
    };
    for (const Cas c : {Cas{0, 0, 1, 40, 100}, Cas{1, 1, 0, 3, 60000}, Cas{-1, 0.2, -0.4, 1, 100}}) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        f.periodeTemps = c.periode;
        f.rotations = {-20 * std::numbers::pi / 180, 25 * std::numbers::pi / 180, 0};
        volfig::calculeParametresPerspective(f);
        HorlogeEnregistreuse horloge(f, 3600);
        volfig::tourneVueVersDirection(f, c.etapes, c.x, c.y, c.z, horloge);
        const double n = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
        EXPECT_NEAR(std::fabs(versVue(c.x, c.y, c.z) / n), 1, 1e-9);
        // One pause per step but the first, each of one period to the
        // clock's millisecond.
        const std::vector<HorlogeEnregistreuse::Pause> parEtape = horloge.parEtape();
        ASSERT_EQ(parEtape.size(), static_cast<std::size_t>(c.etapes - 1));
        for (const HorlogeEnregistreuse::Pause& p : parEtape) {
            EXPECT_GT(p.millisecondes, c.periode);
            EXPECT_LE(p.millisecondes, c.periode + 2u);
        }
        if (!parEtape.empty()) EXPECT_EQ(parEtape.back().rotations, f.rotations) << "the last step is followed by a pause";
        EXPECT_GE(horloge.temps - 3600, (c.etapes - 1) * c.periode / 1000.0);
        EXPECT_LE(horloge.temps - 3600, (c.etapes - 1) * (c.periode + 2) / 1000.0);
    }
    // Already facing, or facing away: nothing turns, nothing waits.
    const auto r = f.rotations;
    HorlogeEnregistreuse horloge(f, 3600);
    volfig::tourneVueVersDirection(f, 10, -f.directionVue[0], -f.directionVue[1], -f.directionVue[2], horloge);
    EXPECT_EQ(f.rotations, r);
    EXPECT_TRUE(horloge.pauses.empty());
}

// A pause over midnight ends when the time of day goes back; the next one
// counts from there: a turn of 3 steps at 1 s started 0.1 s before
// midnight waits twice, and is done 1.9 s after midnight.
TEST_F(VueFigureVX, TourAnimePassantMinuit) {
    f.periodeTemps = 1000;
    HorlogeEnregistreuse horloge(f, 86399.9);
    volfig::tourneVueVersDirection(f, 3, 0, 0, 1, horloge);
    EXPECT_EQ(horloge.parEtape().size(), 2u);
    EXPECT_GT(horloge.temps, 1.9);
    EXPECT_LE(horloge.temps, 1.904);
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
