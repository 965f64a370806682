#pragma once
// The plane library's exports the space library calls for the shared
// variables of its figures, for writing text files and for the plane's
// phrases, found by name in the loaded flatfig.dll at
// start-up. Without them the space library does not start.
#include <windows.h>

#include <cstdint>
#include <string>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/ConventionAppel.h"

namespace volfig {

// Writes the zero-ended text to the named file (created or replaced): 1 when
// written; the plane library shows its own message for a read-only file.
using TenregistreTexte = std::uint8_t(FX_REGISTRE*)(const char* texte, const FXChaine255* nomFichier);
// A plane phrase of the current language without its "&".
using TphraseSansEtCommercial = void(FX_REGISTRE*)(std::uint16_t numero, FXChaine255* texte);

// Keeps a copy of the text as the text of every new space figure.
using TinstalleTexteFigureNouvelle = void(FX_REGISTRE*)(const char* texte);

struct TexportsPlans {
    decltype(&::inscription) inscrit = nullptr;
    decltype(&::desinscription) desinscrit = nullptr;
    TenregistreTexte enregistreTexte = nullptr;
    TphraseSansEtCommercial phraseSansEtCommercial = nullptr;
    TinstalleTexteFigureNouvelle installeTexteFigureNouvelle = nullptr;
    // The shared version marker back to its default.
    decltype(&::setVersionCompriseFX0VX0Defaut) versionParDefaut = nullptr;
};

// Looks the exports up in the module; answers the names it did not find,
// ", "-separated, empty when all were found (and then installed for
// exportsPlans()). Nothing is installed when one is missing.
std::string importeExportsPlans(HMODULE bibliothequePlane);
// The installed exports (null members before the import and after
// oublieExportsPlans).
const TexportsPlans& exportsPlans();
void oublieExportsPlans();

}  // namespace volfig
