// The command dialog's fields of vector names, weighted points and lists
// turned into math-writing form, with their refusals.
#include "volfig/langage/VXchampsDefinition.h"

#include <gtest/gtest.h>

#include "test/volfig/langage/FigureNomsEssai.h"

namespace {

using Champs = tests::FigureNomsVX;

TEST_F(Champs, FormesMathematiques) {
    struct Cas {
        int sorte;  // 0 vector name, 1 weighted points, 2 names and expressions, 3 expressions
        const char* champ;
        commun::TnumeroPhrase erreur;
        const char* resultat;  // the field afterwards
    };
    const Cas cas[] = {
        {0, "vec(w)", 0, "\\vec(w);s:w\\"},
        {0, "w", 568, "w"},
        {0, "vec(AB)", 624, "vec(AB)"},
        {1, "(A,2) (B,m)", 0, " (\\A;s:A\\,\\2\\) (\\B;s:B\\,\\m;s:m\\)"},
        {1, "(A,2", 547, "(A,2"},
        {1, "", 523, ""},
        {1, "(Z,2)", 521, "(Z,2)"},
        {2, "A, 2*m", 0, " \\A;s:A\\ \\2*m;s:m\\"},
        {2, "", 523, ""},
        {3, "A, 2", 0, " \\A\\ \\2\\"},
    };
    for (const Cas& e : cas) {
        commun::Chaine255 champ(e.champ);
        commun::TnumeroPhrase erreur = 0;
        switch (e.sorte) {
            case 0: volfig::baliseNomVecteur(champ, 255, erreur); break;
            case 1: volfig::baliseListePointsPonderes(*f, champ, 255, erreur); break;
            case 2: volfig::baliseListeNomsEtExpressions(*f, champ, 255, erreur); break;
            default: volfig::normaliseListeExpressions(*f, champ, 255, erreur); break;
        }
        EXPECT_EQ(erreur, e.erreur) << e.champ;
        EXPECT_EQ(champ.vue(), e.resultat) << e.champ;
    }
    // The result is cut to the field's length.
    commun::Chaine255 champ("vec(w)");
    commun::TnumeroPhrase erreur = 0;
    volfig::baliseNomVecteur(champ, 6, erreur);
    EXPECT_EQ(champ.vue(), "\\vec(w");
}

}  // namespace
