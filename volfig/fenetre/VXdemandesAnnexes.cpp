/*
 * Queues the opening of a command's dialog under the figure's identity, and tells which commands
 * have one.
 */
#include "volfig/fenetre/VXdemandesAnnexes.h"

#include "volfig/langage/VXdialoguesCommandes.h"
#include "volfig/modele/VXtableFigures.h"
#include "vcl/DemandesAnnexes.h"

namespace volfig {

bool demandeDialogueCommande(const TfigureVolfig& f, std::int32_t commande) {
    return vcl::demandeAnnexe({vcl::TgenreDemandeAnnexe::dialogueCommande, identiteFigure(f), commande, nullptr});
}

// The prototype range is tested first; any other number needs a line in the command table.
bool commandeAvecDialogue(std::int32_t commande) {
    return (commande >= premiereCommandePrototypeVX && commande <= derniereCommandePrototypeVX) ||
           ligneDialogueCommande(commande) != nullptr;
}

}  // namespace volfig
