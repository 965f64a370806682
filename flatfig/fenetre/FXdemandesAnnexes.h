#pragma once
// What the window layer asks of the dialogs layer, as data: the queue of
// requests of the forms layer (vcl/DemandesAnnexes.h).
//
// What the dialogs layer leaves for the window layer is data too: the style
// code chosen in the styles palette, which a style click applies.
#include <cstdint>

#include "commun/BaseType.h"
#include "vcl/DemandesAnnexes.h"

namespace flatfig {

using namespace commun;
using vcl::capaciteDemandesAnnexes;
using vcl::demandeAnnexe;
using vcl::demandePourFigure;
using vcl::fixeDestinataireDemandes;
using vcl::prendDemandesAnnexes;
using vcl::sertDemandeAnnexeMaintenant;
using vcl::TdemandeAnnexe;
using vcl::TgenreDemandeAnnexe;
using vcl::TmomentFermeture;

// The styles palette's chosen style code; aucunStylePalette while none.
inline constexpr std::int32_t aucunStylePalette = -1;
std::int32_t stylePalette();
void fixeStylePalette(std::int32_t code);

}  // namespace flatfig
