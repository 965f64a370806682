#include "vcl/DemandesAnnexes.h"

#include <utility>

#include "commun/Messages.h"
#include "vcl/Fenetre.h"

namespace vcl {

namespace {

std::vector<TdemandeAnnexe> demandes;
// A message is on its way to the mother window: the next requests join it.
bool messagePoste = false;
HWND destinataire = nullptr;

}  // namespace

bool demandeAnnexe(const TdemandeAnnexe& demande) {
    if (demandes.size() >= capaciteDemandesAnnexes) return false;
    demandes.push_back(demande);
    if (!messagePoste)
        messagePoste =
            destinataire != nullptr && PostMessageA(destinataire, commun::messageDemandesAnnexes, 0, 0) != 0;
    return true;
}

bool sertDemandeAnnexeMaintenant(const TdemandeAnnexe& demande) {
    // Inside the window's own handler its close waits for the message loop.
    if (fenetreEnTraitement(demande.fenetre)) return demandeAnnexe(demande);
    if (destinataire == nullptr) return false;
    SendMessageA(destinataire, commun::messageDemandesAnnexes, demandeAnnexeImmediate,
                 reinterpret_cast<LPARAM>(&demande));
    return true;
}

void fixeDestinataireDemandes(HWND fenetre) { destinataire = fenetre; }

std::vector<TdemandeAnnexe> prendDemandesAnnexes() {
    messagePoste = false;
    return std::exchange(demandes, {});
}

}  // namespace vcl
