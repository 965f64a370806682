#include "volfig/fenetre/VXdemandesAnnexes.h"

#include "volfig/langage/VXdialoguesCommandes.h"
#include "vcl/DemandesAnnexes.h"

namespace volfig {

bool demandeDialogueCommande(std::int32_t numeroFigure, std::int32_t commande) {
    return vcl::demandeAnnexe({vcl::TgenreDemandeAnnexe::dialogueCommande, numeroFigure, commande, nullptr});
}

bool commandeAvecDialogue(std::int32_t commande) {
    return (commande >= premiereCommandePrototypeVX && commande <= derniereCommandePrototypeVX) ||
           ligneDialogueCommande(commande) != nullptr;
}

}  // namespace volfig
