// The space engine's error reports and questions as the user sees them,
// through the recording interface: the one-shot silence of the figure
// loader, the arguments filled in, the key-grouping question's answers.
#include "volfig/modele/VXerreurs.h"

#include <gtest/gtest.h>

#include "commun/baseProc.h"
#include "test/support/InterfaceEnregistreuse.h"
#include "volfig/catalogues/VXphrases.h"

namespace {

// 2252 "Début de #1" (any phrase may be reported).
TEST(ErreursVX, SilenceDUnSeulRapport) {
    tests::InterfaceEnregistreuse ui;
    volfig::argumentMessage1 = "M";
    volfig::afficherErreurs = false;
    volfig::afficheErreurParNumero(2252);
    EXPECT_TRUE(ui.boites.empty());
    EXPECT_TRUE(volfig::afficherErreurs);
    volfig::afficheErreurParNumero(2252);
    volfig::afficheErreurParNumero(2253);
    ASSERT_EQ(ui.boites.size(), 2u);
    commun::Chaine255 titre;
    volfig::phraseDeNumero(volfig::phraseTitreErreurVX, titre);
    EXPECT_EQ(ui.boites[0].titre, titre.texte());
    EXPECT_EQ(ui.boites[0].texte, "Début de M");
    EXPECT_EQ(ui.boites[1].texte, volfig::texteErreur(2253).texte());
}

TEST(ErreursVX, GroupementDeTouches) {
    tests::InterfaceEnregistreuse ui;
    // Asked even while messages are switched off.
    commun::messagesSupprimes = true;
    ui.reponses = {IDYES, IDNO};
    EXPECT_TRUE(volfig::confirmeGroupementTouche());
    EXPECT_FALSE(volfig::confirmeGroupementTouche());
    commun::messagesSupprimes = false;
    ASSERT_EQ(ui.boites.size(), 2u);
    commun::Chaine255 texte, titre;
    volfig::phraseDeNumeroMultiligne(volfig::phraseGroupementTouche, texte);
    volfig::phraseDeNumero(volfig::phraseAttention, titre);
    EXPECT_EQ(ui.boites[0].texte, texte.texte());
    EXPECT_EQ(ui.boites[0].titre, titre.texte());
    EXPECT_EQ(ui.boites[0].drapeaux & (MB_YESNO | MB_TASKMODAL), MB_YESNO | MB_TASKMODAL);
    EXPECT_TRUE(ui.boites[0].rendFocus);
}

}  // namespace
