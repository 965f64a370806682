/*
 * Takes waiting messages of one kind off a figure's drawing window until the interface reports
 * none left.
 */
#include "volfig/model/VXmessagesFigure.h"

#include "commun/InterfaceUtilisateur.h"

namespace volfig {

void videMessagesEnAttente(const TfigureVolfig& f, UINT message) {
    flatfig::InterfaceUtilisateur* ui = flatfig::interfaceUtilisateur();
    if (ui == nullptr || f.fenetreDessin == nullptr) return;
    while (ui->retireMessageEnAttente(f.fenetreDessin, message)) {
    }
}

}  // namespace volfig
