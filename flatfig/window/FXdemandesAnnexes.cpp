#include "flatfig/window/FXdemandesAnnexes.h"

#include <utility>

#include "commun/FXmessages.h"
#include "flatfig/window/FXfenMer.h"

namespace flatfig {

namespace {

std::vector<TdemandeAnnexe> demandes;
// A message is on its way to the mother window: the next requests join it.
bool messagePoste = false;
std::int32_t codeStyle = aucunStylePalette;

}  // namespace

bool demandeAnnexe(const TdemandeAnnexe& demande) {
    if (demandes.size() >= capaciteDemandesAnnexes) return false;
    demandes.push_back(demande);
    if (!messagePoste) {
        const TFenetreMereDLL* mere = fenetreMere();
        messagePoste = mere != nullptr && PostMessageA(mere->handle(), messageDemandesAnnexes, 0, 0) != 0;
    }
    return true;
}

std::vector<TdemandeAnnexe> prendDemandesAnnexes() {
    messagePoste = false;
    return std::exchange(demandes, {});
}

std::int32_t stylePalette() { return codeStyle; }
void fixeStylePalette(std::int32_t code) { codeStyle = code; }

}  // namespace flatfig
