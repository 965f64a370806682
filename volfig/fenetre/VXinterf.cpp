#include "volfig/fenetre/VXinterf.h"

#include <windows.h>

#include <cstring>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "vcl/Fenetre.h"
#include "volfig/fenetre/VXdemandesAnnexes.h"
#include "volfig/fenetre/VXfenetreStyle.h"

std::int32_t FX_STDCALL VXNumeroVersion(char* tampon) {
    return commun::appelGarde(0, [&] {
        if (tampon != nullptr) std::memcpy(tampon, volfig::numeroVersion, sizeof volfig::numeroVersion);
        return static_cast<std::int32_t>(sizeof volfig::numeroVersion - 1);
    });
}

void FX_STDCALL CurseurVX() {
    commun::appelGarde([] {
        // The annex windows that keep the cursor: the command dialog, the
        // styles palette, the function-by-values window (the dialogs layer's,
        // kind 10 of the space engine). Each registers its kind in the shared
        // record while it is open.
        constexpr commun::TgenreAnnexe annexesGardantLeCurseur[] = {volfig::annexeDialogueVX,
                                                                    volfig::annexePaletteStylesVX,
                                                                    commun::annexeEspace + 10};
        if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
            for (commun::TgenreAnnexe genre : annexesGardantLeCurseur)
                if (partage->genreAnnexe == genre) return;
        static const HCURSOR fleche = LoadCursorA(vcl::instanceModule(), "VX");
        if (fleche != nullptr) SetCursor(fleche);
    });
}
