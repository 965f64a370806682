/*
 * Checks a scoped guard that gives a variable a value for the length of a block and, when the
 * block is left, puts back what it found at construction, whatever was written in between. Normal
 * exit, an exception and nested guards are tried in turn.
 */
#include "commun/ValeurProvisoire.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ValeurProvisoire, RendLaValeurPrecedenteEnSortieNormale) {
    bool drapeau = false;
    {
        const ValeurProvisoire provisoire(drapeau, true);
        EXPECT_TRUE(drapeau);
    }
    EXPECT_FALSE(drapeau);

    // Setting the value the variable already holds still restores it.
    int nombre = 7;
    {
        const ValeurProvisoire provisoire(nombre, 7);
        nombre = 9;  // changed meanwhile: the previous value wins
    }
    EXPECT_EQ(nombre, 7);
}

TEST(ValeurProvisoire, RendLaValeurPrecedenteSurUneException) {
    std::string argument = "avant";
    try {
        // The guard is local to the try block, so unwinding destroys it, and restores the text,
        // before the handler is entered.
        const ValeurProvisoire provisoire(argument, std::string("pendant"));
        EXPECT_EQ(argument, "pendant");
        throw std::runtime_error("interrompu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(argument, "avant");
}

TEST(ValeurProvisoire, LesPorteursImbriquesRendentChacunCeQuIlsOntTrouve) {
    int niveau = 0;
    {
        const ValeurProvisoire exterieur(niveau, 1);
        {
            const ValeurProvisoire interieur(niveau, 2);
            EXPECT_EQ(niveau, 2);
        }
        EXPECT_EQ(niveau, 1) << "the inner owner gives back the outer one's value";
    }
    EXPECT_EQ(niveau, 0);
}

}  // namespace
