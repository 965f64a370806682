#include "volfig/fenetre/VXdemandesAnnexes.h"

#include "commun/Messages.h"
#include "volfig/langage/VXdialoguesCommandes.h"
#include "vcl/FileDemandes.h"

namespace volfig {

namespace {

constexpr std::size_t capaciteDemandes = 64;
vcl::FileDemandes<TdemandeAnnexeVX> demandes(commun::messageDemandesAnnexes, capaciteDemandes);

}  // namespace

bool demandeAnnexeVX(const TdemandeAnnexeVX& demande) { return demandes.ajoute(demande); }
void fixeDestinataireDemandesVX(HWND fenetre) { demandes.fixeDestinataire(fenetre); }
std::vector<TdemandeAnnexeVX> prendDemandesAnnexesVX() { return demandes.prend(); }

bool demandeDialogueCommande(std::int32_t numeroFigure, std::int32_t commande) {
    return demandeAnnexeVX({TgenreDemandeAnnexeVX::dialogueCommande, numeroFigure, commande, nullptr});
}

bool commandeAvecDialogue(std::int32_t commande) {
    return (commande >= premiereCommandePrototypeVX && commande <= derniereCommandePrototypeVX) ||
           ligneDialogueCommande(commande) != nullptr;
}

}  // namespace volfig
