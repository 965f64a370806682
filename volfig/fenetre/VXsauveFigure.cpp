/*
 * Saves a space figure to a file, either under a name given by the host or through a save dialog
 * that calls the same routine. Both ways find the figure by its number and end in
 * sauveFigureSousNom, which builds the text, hands it to the plane library's writer and only then
 * changes the figure's path, name, caption and modified flag. Each export runs inside a guard with
 * its own fallback value: 1, an empty text or 0.
 */
#include "volfig/fenetre/VXsauveFigure.h"

#include <optional>
#include <string>
#include <string_view>

#include "commun/BaseType.h"
#include "commun/NomsFichiers.h"
#include "commun/GardeExport.h"
#include "vcl/DialogueOuvrir.h"
#include "volfig/langage/VXecritureFigure.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetresFigure.h"

namespace volfig {

namespace {

constexpr commun::TnumeroPhrase phraseFigureFlatfig = 11433;
constexpr commun::TnumeroPhrase phraseEnregistrerSous = 11006;

// The name chosen by the last VXsauveFigureSous, handed to the host.
std::string nomChoisi;

// A plane phrase without its "&"; empty without the plane library.
std::string phraseSansEtCommercial(commun::TnumeroPhrase numero) {
    commun::Chaine255 texte;
    if (exportsPlans().phraseSansEtCommercial != nullptr)
        exportsPlans().phraseSansEtCommercial(numero, commun::versHote(&texte));
    return texte.texte();
}

}  // namespace

std::uint8_t sauveFigureSousNom(TfigureVolfig& f, std::string_view nom) {
    const commun::Chaine255 nomFichier(nom);
    std::string texte;
    // The text is complete before the writer is called, so a figure that gives no text never
    // reaches the file. The figure's own fields are touched only after both tests have passed.
    if (ecritTexteFigure(f, texte) != 0 || exportsPlans().enregistreTexte == nullptr) return 1;
    if (exportsPlans().enregistreTexte(texte.c_str(), commun::versHote(&nomFichier)) != 1) return 1;
    if (figureAutonome(f))
        if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee())
            partage->dossierFigures = commun::dossierDuFichier(nomFichier.vue());
    f.cheminFichier = nomFichier;
    const std::string nomFigure = commun::nomFigureDuFichier(nomFichier.vue());
    f.nomFigure = nomFigure;
    f.legende = commun::Chaine80(nomFigure + " : ");
    f.modifiee = 0;
    return 0;
}

}  // namespace volfig

using namespace volfig;

std::int32_t FX_REGISTRE VXsauveFigure(std::int32_t numeroFigure, const char* nomFichier) {
    return commun::appelGarde(std::int32_t{1}, [&]() -> std::int32_t {
        TfigureVolfig* f = figureDeNumero(numeroFigure);
        if (f == nullptr || nomFichier == nullptr) return 1;
        // The name is cut to what a Chaine255 holds, so the path written to and the path kept in
        // the figure agree.
        return sauveFigureSousNom(*f, std::string_view(nomFichier).substr(0, commun::Chaine255::capacite));
    });
}

const char* FX_REGISTRE VXsauveFigureSous(std::int32_t numeroFigure, const FXChaine255* nomPropose) {
    return commun::appelGarde(static_cast<const char*>(""), [&]() -> const char* {
        nomChoisi.clear();
        const std::optional<std::string> nom = vcl::enregistreFigureSous(
            commun::vue(nomPropose), "k3f", phraseSansEtCommercial(phraseFigureFlatfig),
            phraseSansEtCommercial(phraseEnregistrerSous), [numeroFigure](const std::string& choisi) {
                // The figure is looked up when a name has been chosen, not before the dialog
                // opens, so no reference to it is held while the dialog runs.
                TfigureVolfig* f = figureDeNumero(numeroFigure);
                return f != nullptr && sauveFigureSousNom(*f, std::string_view(choisi).substr(0, 255)) == 0;
            });
        // After a cancel nomChoisi keeps the empty text set above, which is what the host then
        // reads.
        if (nom) nomChoisi = *nom;
        return nomChoisi.c_str();
    });
}

std::int32_t FX_REGISTRE VXfigureModifiee(std::int32_t numeroFigure) {
    return commun::appelGarde(std::int32_t{0}, [&]() -> std::int32_t {
        const TfigureVolfig* f = figureDeNumero(numeroFigure);
        return f != nullptr && f->modifiee != 0 ? 1 : 0;
    });
}
