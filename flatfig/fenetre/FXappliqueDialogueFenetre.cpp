#include "flatfig/fenetre/FXappliqueDialogueFenetre.h"

#include "flatfig/langage/FXappliqueDialogue.h"
#include "flatfig/modele/FXBase.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXdemandesAnnexes.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXimages.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

bool appliqueDialogueFenetre(TfigureFlatfig& f) {
    const std::uint16_t commande = f.commandeCourante;
    const std::uint16_t periode = f.periodeHorloge;
    const FigureSuivie suivie(f);
    const bool applique = appliqueDialogue(f);
    // A figure the host took away from a box of the command is left alone.
    if (suivie.perdue()) return false;
    appliqueActionsFenetre(f);
    if (!applique) {
        if (f.dialogueCommande) {
            const TdialogueCommande& dialogue = *f.dialogueCommande;
            // The field stays in the dialog record; its window, in the
            // dialogs layer, gives it the focus.
            if (dialogue.champEnErreur != 0 && dialogue.champEnErreur <= dialogue.nombreChamps)
                demandeAnnexe({TgenreDemandeAnnexe::focaliseChamp, identiteFigure(f), dialogue.champEnErreur, nullptr});
        }
        return false;
    }
    switch (commande) {
        case commandeAffecteVariable:
        case commandeAffectePointSurPoint:
        case commandeAffectePointCoordonnees:
        case commandeRenommer:
            repeintSelonMode(f);
            break;
        case commandeDessinsLimites:
            recalculeEtRepeint(f);
            break;
        case commandePeriodeHorloge:
            if (f.periodeHorloge != periode) regleHorlogeFigure(f);
            break;
        case commandeImprimer:
            remplitImageImpression(f);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace flatfig
