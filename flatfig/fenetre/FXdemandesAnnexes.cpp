#include "flatfig/fenetre/FXdemandesAnnexes.h"

#include "commun/Messages.h"
#include "vcl/FileDemandes.h"

namespace flatfig {

using namespace commun;

namespace {

vcl::FileDemandes<TdemandeAnnexe> demandes(messageDemandesAnnexes, capaciteDemandesAnnexes);
std::int32_t codeStyle = aucunStylePalette;

}  // namespace

bool demandeAnnexe(const TdemandeAnnexe& demande) { return demandes.ajoute(demande); }
void fixeDestinataireDemandes(HWND fenetre) { demandes.fixeDestinataire(fenetre); }
std::vector<TdemandeAnnexe> prendDemandesAnnexes() { return demandes.prend(); }

std::int32_t stylePalette() { return codeStyle; }
void fixeStylePalette(std::int32_t code) { codeStyle = code; }

}  // namespace flatfig
