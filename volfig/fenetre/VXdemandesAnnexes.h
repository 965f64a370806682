#pragma once
// What the space window layer asks of the space dialogs layer, as data: the
// dispatcher, the window requests and the mother window record each request
// (a command dialog, the redefinition dialog of the object chosen, closing or
// showing again the open annex window) and post one message to the space
// mother window; the dialogs layer, which watches that window, takes the
// queue when the message arrives and serves each request in order.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace volfig {

enum class TgenreDemandeAnnexeVX : std::uint8_t {
    dialogueCommande,  // argument: the command (301 the print dialog)
    redefinition,      // the open dialog laid out again for the figure's objetARedefinir
    fermeAnnexe,       // close annex window `fenetre` of kind `argument`
    remontreAnnexe,    // show annex window `fenetre` of kind `argument` again
};

struct TdemandeAnnexeVX {
    TgenreDemandeAnnexeVX genre = TgenreDemandeAnnexeVX::dialogueCommande;
    std::int32_t numeroFigure = 0;
    std::int32_t argument = 0;
    HWND fenetre = nullptr;
};

// Records a request (false when too many wait); the message goes to the
// space mother window once it exists.
bool demandeAnnexeVX(const TdemandeAnnexeVX& demande);
void fixeDestinataireDemandesVX(HWND fenetre);
std::vector<TdemandeAnnexeVX> prendDemandesAnnexesVX();

// The command dialog of `commande` for figure n, opened once the message
// loop runs (what a menu command, a host's "Dialog:" line or a key asks).
bool demandeDialogueCommande(std::int32_t numeroFigure, std::int32_t commande);
// The commands whose dialog opens from the figure's menu: those the command
// table describes, the prototype commands 1001..1050 and the print command.
bool commandeAvecDialogue(std::int32_t commande);

}  // namespace volfig
