#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

namespace {
InterfaceUtilisateur* interfaceInstallee = nullptr;
}

InterfaceUtilisateur* interfaceUtilisateur() { return interfaceInstallee; }

InterfaceUtilisateur* installeInterfaceUtilisateur(InterfaceUtilisateur* ui) {
    InterfaceUtilisateur* avant = interfaceInstallee;
    interfaceInstallee = ui;
    return avant;
}

void ecritJournal(std::string_view ligne) {
    if (interfaceInstallee != nullptr) interfaceInstallee->journal(ligne);
}

}  // namespace flatfig
