// Fields appended to a space command dialog's description, up to its last
// slot, which the trailing combo keeps.
#include "volfig/modele/VXdialogueCommande.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogueVolfig, ChampsAjoutesJusquALaListeFinale) {
    volfig::TdialogueCommande d;
    d.champsDialogue[commun::nombreMaxChamps + 1].phraseInvite = 10047;  // "Unité de longueur:"
    ASSERT_TRUE(volfig::ajouteChampDialogue(d, 4126, 4, 97));
    ASSERT_TRUE(volfig::ajouteChampDialogue(d, 4127, 80, commun::demandeExpression));
    volfig::marqueDernierChamp(d);
    EXPECT_EQ(d.nombreChamps, 2);
    EXPECT_EQ(d.champsDialogue[1].phraseInvite, 4126);
    EXPECT_EQ(d.champsDialogue[1].longueurMax, 4);
    EXPECT_EQ(d.champsDialogue[1].genreDemande, 97);
    EXPECT_EQ(d.champsDialogue[1].expressionPermise, 0);
    EXPECT_EQ(d.champsDialogue[1].inviteACote, 1);
    EXPECT_EQ(d.champsDialogue[2].expressionPermise, 1);  // kind 98
    EXPECT_EQ(d.champsDialogue[2].inviteACote, 0);        // marked: prompt above
    EXPECT_EQ(d.champsDialogue[0].phraseInvite, 0);       // the first combo's line untouched
    // Ten fields in all; the eleventh would take the trailing combo's line
    // and a twelfth would run past the record.
    for (int i = 3; i <= commun::nombreMaxChamps; ++i) EXPECT_TRUE(volfig::ajouteChampDialogue(d, 4130, 8, 0)) << i;
    EXPECT_FALSE(volfig::ajouteChampDialogue(d, 4131, 8, commun::demandeExpression));
    EXPECT_FALSE(volfig::ajouteChampDialogue(d, 4131, 8, 0));
    EXPECT_EQ(d.nombreChamps, commun::nombreMaxChamps);
    EXPECT_EQ(d.champsDialogue[commun::nombreMaxChamps + 1].phraseInvite, 10047);
    EXPECT_EQ(d.champsDialogue[commun::nombreMaxChamps + 1].expressionPermise, 0);
}

}  // namespace
