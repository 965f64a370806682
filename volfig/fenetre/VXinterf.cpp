#include "volfig/fenetre/VXinterf.h"

#include <windows.h>

#include <cstring>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "vcl/Fenetre.h"

std::int32_t FX_STDCALL VXNumeroVersion(char* tampon) {
    return commun::appelGarde(0, [&] {
        if (tampon != nullptr) std::memcpy(tampon, volfig::numeroVersion, sizeof volfig::numeroVersion);
        return static_cast<std::int32_t>(sizeof volfig::numeroVersion - 1);
    });
}

void FX_STDCALL CurseurVX() {
    commun::appelGarde([] {
        // The annex windows that keep the cursor: the command dialog, the
        // styles palette, the function-by-values window. Each registers its
        // kind in the shared record while it is open.
        constexpr commun::TgenreAnnexe annexesGardantLeCurseur[] = {129, 132, 138};
        if (const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee(); partage != nullptr)
            for (commun::TgenreAnnexe genre : annexesGardantLeCurseur)
                if (partage->genreAnnexe == genre) return;
        static const HCURSOR fleche = LoadCursorA(vcl::instanceModule(), "VX");
        if (fleche != nullptr) SetCursor(fleche);
    });
}
