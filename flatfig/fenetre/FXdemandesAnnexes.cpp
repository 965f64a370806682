#include "flatfig/fenetre/FXdemandesAnnexes.h"

#include <utility>

#include "commun/Messages.h"

namespace flatfig {

using namespace commun;

namespace {

std::vector<TdemandeAnnexe> demandes;
// A message is on its way to the mother window: the next requests join it.
bool messagePoste = false;
std::int32_t codeStyle = aucunStylePalette;
HWND destinataire = nullptr;

}  // namespace

bool demandeAnnexe(const TdemandeAnnexe& demande) {
    if (demandes.size() >= capaciteDemandesAnnexes) return false;
    demandes.push_back(demande);
    if (!messagePoste)
        messagePoste = destinataire != nullptr && PostMessageA(destinataire, messageDemandesAnnexes, 0, 0) != 0;
    return true;
}

void fixeDestinataireDemandes(HWND fenetre) { destinataire = fenetre; }

std::vector<TdemandeAnnexe> prendDemandesAnnexes() {
    messagePoste = false;
    return std::exchange(demandes, {});
}

std::int32_t stylePalette() { return codeStyle; }
void fixeStylePalette(std::int32_t code) { codeStyle = code; }

}  // namespace flatfig
