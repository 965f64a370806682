/*
 * Reads the named file, checks its text and only then hands it to the plane library's entry; any
 * earlier failure answers 0 without that call.
 */
#include "volfig/fenetre/VXtexteFigureNouvelle.h"

#include <vector>

#include "commun/GardeExport.h"
#include "commun/baseProc.h"
#include "volfig/langage/VXtexteFigure.h"
#include "volfig/fenetre/VXexportsPlans.h"

namespace {

// A figure file's text with its zero: 65,535 characters at most.
constexpr int tailleTamponFichier = 65537;

}  // namespace

std::uint8_t FX_REGISTRE VXInstalleTexteFigureNouvelle(const FXChaine255* nomFichier) {
    return commun::appelGarde(std::uint8_t{0}, [&]() -> std::uint8_t {
        const volfig::TexportsPlans& plans = volfig::exportsPlans();
        if (nomFichier == nullptr || plans.installeTexteFigureNouvelle == nullptr) return 0;
        std::vector<char> texte(tailleTamponFichier, '\0');
        const commun::Chaine255& nom = *commun::depuisHote(nomFichier);
        // True means the read failed. Offering 65,536 of the 65,537 zeroed bytes keeps a last zero
        // to end the text.
        if (commun::litFichierTexte(nom, texte.data(), tailleTamponFichier - 1)) return 0;
        if (volfig::verifieTexteFigure(texte.data()) != 0) return 0;
        // The buffer is freed on return, so this pointer is good only during the call.
        plans.installeTexteFigureNouvelle(texte.data());
        return 1;
    });
}
