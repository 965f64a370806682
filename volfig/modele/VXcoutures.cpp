/*
 * Forwards a missing entry and its owner to the shared journal under "volfig".
 */
#include "volfig/modele/VXcoutures.h"

#include "commun/InterfaceUtilisateur.h"

namespace volfig {

void signaleCoutureVideVX(std::string_view proprietaire, std::string_view entree) {
    commun::journalCoutureVide("volfig", proprietaire, entree);
}

}  // namespace volfig
