// Fields appended to a command dialog's description.
#include "flatfig/modele/FXBase.h"

#include <gtest/gtest.h>

namespace flatfig {
namespace {

TEST(FXBase, ChampsAjoutesEtMarques) {
    TdialogueCommande d;
    EXPECT_TRUE(ajouteChampDialogue(d, 4023, 4, 0));
    EXPECT_TRUE(ajouteChampDialogue(d, 4048, 80, demandeExpression));
    marqueDernierChamp(d);
    ASSERT_EQ(d.nombreChamps, 2);
    const TchampDialogue& nom = d.champsDialogue[1];
    EXPECT_EQ(nom.phraseInvite, 4023);
    EXPECT_EQ(nom.longueurMax, 4);
    EXPECT_EQ(nom.genreDemande, 0);
    EXPECT_EQ(nom.expressionPermise, 0);
    EXPECT_EQ(nom.inviteACote, 1);
    const TchampDialogue& expression = d.champsDialogue[2];
    EXPECT_EQ(expression.genreDemande, demandeExpression);
    EXPECT_EQ(expression.expressionPermise, 1);
    EXPECT_EQ(expression.inviteACote, 0);
    EXPECT_EQ(d.champsDialogue[3].phraseInvite, 0);  // the list still ends after field 2
    // Texts already written (a redefinition) stay.
    d.champsDialogue[3].texteChamp = "A";
    EXPECT_TRUE(ajouteChampDialogue(d, 4025, 4, 0));
    EXPECT_EQ(d.champsDialogue[3].texteChamp.texte(), "A");
}

// Ten fields at most: the eleventh (a prototype with ten antecedents and its
// result) is refused and the second combo's slot is left alone.
TEST(FXBase, DixChampsAuPlus) {
    TdialogueCommande d;
    d.champsDialogue[nombreMaxChamps + 1].phraseInvite = 10047;
    for (int i = 1; i <= nombreMaxChamps; ++i) EXPECT_TRUE(ajouteChampDialogue(d, inviteParTexte, 4, 1)) << i;
    EXPECT_FALSE(ajouteChampDialogue(d, inviteParTexte, 4, demandeExpression));
    EXPECT_EQ(d.nombreChamps, nombreMaxChamps);
    EXPECT_EQ(d.champsDialogue[nombreMaxChamps + 1].phraseInvite, 10047);
    EXPECT_EQ(d.champsDialogue[nombreMaxChamps + 1].expressionPermise, 0);
    EXPECT_EQ(nombreMaxAntecedentsPrototype + 1, nombreMaxChamps);
    // Marking with no field marks nothing.
    TdialogueCommande vide;
    marqueDernierChamp(vide);
    EXPECT_EQ(vide.champsDialogue[0].inviteACote, 1);
}

}  // namespace
}  // namespace flatfig
