#pragma once
// The space window layer's requests for a command dialog, recorded in the
// library's queue of requests to the dialogs layer (vcl/DemandesAnnexes.h),
// and which menu commands have one.
#include <cstdint>

#include "commun/BaseType.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// Annex kind of the space command dialog.
inline constexpr commun::TgenreAnnexe annexeDialogueVX = commun::annexeEspace + 1;

// The command dialog of `commande` for the figure, opened once the message
// loop runs (what a menu command, a host's "Dialog:" line or a key asks).
bool demandeDialogueCommande(const TfigureVolfig& f, std::int32_t commande);
// The commands whose dialog opens from the figure's menu: those the command
// table describes, the prototype commands 1001..1050 and the print command.
bool commandeAvecDialogue(std::int32_t commande);

}  // namespace volfig
