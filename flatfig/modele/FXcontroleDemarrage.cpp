/*
 * Looks up the user interface and the shared record through their accessors and returns a name for
 * each null one, interface first.
 */
#include "flatfig/modele/FXcontroleDemarrage.h"

#include "commun/BaseType.h"
#include "commun/InterfaceUtilisateur.h"

namespace flatfig {

using namespace commun;

std::vector<std::string> manquesAuDemarrage() {
    std::vector<std::string> manques;
    if (interfaceUtilisateur() == nullptr) manques.emplace_back("interfaceUtilisateur");
    if (tablePartagee() == nullptr) manques.emplace_back("tablePartagee");
    return manques;
}

}  // namespace flatfig
