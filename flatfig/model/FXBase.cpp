/*
 * Fills a command dialog's edit slots in order, leaving slot 0 to the first combo.
 */
#include "flatfig/model/FXBase.h"

namespace flatfig {

bool ajouteChampDialogue(TdialogueCommande& dialogue, TnumeroPhrase invite, std::uint8_t longueur,
                         TgenreDemande genreDemande) {
    // With ten fields taken, the increment below would reach slot 11, which belongs to the second
    // combo.
    if (dialogue.nombreChamps >= nombreMaxChamps) return false;
    TchampDialogue& champ = dialogue.champsDialogue[++dialogue.nombreChamps];
    champ.phraseInvite = invite;
    champ.longueurMax = longueur;
    champ.genreDemande = genreDemande;
    if (genreDemande == demandeExpression) champ.expressionPermise = 1;
    return true;
}

void marqueDernierChamp(TdialogueCommande& dialogue) {
    if (dialogue.nombreChamps == 0) return;
    dialogue.champsDialogue[dialogue.nombreChamps].inviteACote = 0;
}

}  // namespace flatfig
