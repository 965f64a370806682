/*
 * Keeps one pointer to the installed interface, which it never frees: whoever installs an
 * interface must keep it alive until it is replaced, and can later put back the one the install
 * call returned. Journal lines are dropped while the pointer is null.
 */
#include "commun/InterfaceUtilisateur.h"

#include <string>

namespace commun {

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

void journalCoutureVide(std::string_view bibliotheque, std::string_view proprietaire, std::string_view entree) {
    std::string ligne(bibliotheque);
    ligne += ": ";
    ligne += entree;
    ligne += " not available (";
    ligne += proprietaire;
    ligne += " absent)";
    ecritJournal(ligne);
}

}  // namespace commun
