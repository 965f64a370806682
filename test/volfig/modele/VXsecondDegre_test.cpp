// Equations a x² + 2 b x + c at every size of coefficients: the roots of
// one equation multiplied through by factors from 1e-300 to 1e300 (where
// b² alone overflows or underflows) are those of the equation itself, the
// ranges where it is negative too, and the discriminant is never NaN.
#include "volfig/modele/VXsecondDegre.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using namespace volfig;

TEST(SecondDegre, RacinesATouteEchelle) {
    constexpr double infini = std::numeric_limits<double>::infinity();
    struct Cas {
        double a, b, c;
        int nombre;  // roots
        double x1, x2;
    };
    const Cas cas[] = {
        {1, -1.5, 2, 2, 1, 2},         // (x − 1)(x − 2)
        {-1, 1.5, -2, 2, 1, 2},        // the same, negative outside the roots
        {0, 1, -2, 1, 1, 0},           // 2 x − 2: its linear root
        {1, -1, 1, 2, 1, 1},           // a double root
        {1, 0, 1, 0, 0, 0},            // no root
    };
    for (const Cas& c : cas)
        for (const double facteur : {1.0, 1e-300, 1e-200, 1e-160, 1e160, 1e200, 1e300, std::ldexp(1.0, 700)}) {
            SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.c << " times " << facteur);
            const double a = c.a * facteur, b = c.b * facteur, k = c.c * facteur;
            EXPECT_FALSE(std::isnan(discriminantReduit(a, b, k)));
            std::array<double, 2> x{};
            ASSERT_EQ(racinesSecondDegre(a, b, k, 0, x), c.nombre);
            for (int i = 0; i < c.nombre; ++i)
                EXPECT_NEAR(x[static_cast<std::size_t>(i)], i == 0 ? c.x1 : c.x2, 1e-12);
            double x1 = 0, x2 = 0;
            EXPECT_EQ(deuxRacines(a, b, k, 0, x1, x2), c.nombre == 2 && c.a != 0);
            const TzoneNegative z = zoneNegative(a, b, k);
            if (c.nombre == 0) {
                EXPECT_EQ(z.nombre, 0);
            } else if (c.a > 0) {
                ASSERT_EQ(z.nombre, 1);
                EXPECT_NEAR(z.debut[0], c.x1, 1e-12);
                EXPECT_NEAR(z.fin[0], c.x2, 1e-12);
            } else if (c.a < 0) {
                ASSERT_EQ(z.nombre, 2);
                EXPECT_EQ(z.debut[0], -infini);
                EXPECT_NEAR(z.fin[0], c.x1, 1e-12);
                EXPECT_NEAR(z.debut[1], c.x2, 1e-12);
                EXPECT_EQ(z.fin[1], infini);
            } else {
                ASSERT_EQ(z.nombre, 1);
                EXPECT_EQ(z.debut[0], -infini);
                EXPECT_NEAR(z.fin[0], c.x1, 1e-12);
            }
        }
}

// The threshold on the discriminant (here 1/4) applies to the equation as
// given: multiplied with the coefficients' square, it keeps its verdict,
// also where the coefficients must be scaled down or up.
TEST(SecondDegre, SeuilDuDiscriminant) {
    for (const int exposant : {0, -510, 510}) {
        const double facteur = std::ldexp(1.0, exposant), carre = std::ldexp(1.0, 2 * exposant);
        std::array<double, 2> x{};
        EXPECT_EQ(racinesSecondDegre(facteur, -1.5 * facteur, 2 * facteur, 0.2 * carre, x), 2) << exposant;
        EXPECT_EQ(racinesSecondDegre(facteur, -1.5 * facteur, 2 * facteur, 0.3 * carre, x), 0) << exposant;
    }
}

}  // namespace
