/*
 * Drains one message number from the figure's drawing window, one removal per call, until the
 * interface reports none left.
 */
#include "volfig/modele/VXmessagesFigure.h"

#include "commun/InterfaceUtilisateur.h"

namespace volfig {

void videMessagesEnAttente(const TfigureVolfig& f, UINT message) {
    commun::InterfaceUtilisateur* ui = commun::interfaceUtilisateur();
    if (ui == nullptr || f.fenetre.fenetreDessin == nullptr) return;
    while (ui->retireMessageEnAttente(f.fenetre.fenetreDessin, message)) {
    }
}

}  // namespace volfig
