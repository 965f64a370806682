/*
 * Turns a figure into its text, writes that to disk, and only then gives the figure its new file
 * name, title and unmodified state. The plain save and the save dialog both go through
 * sauveFigure, which finds the figure by number and calls sauveFigureDansFichier for the writing.
 * The dialog's chosen name is kept in nomChoisi, so the pointer handed to the host outlives the
 * call.
 */
#include "flatfig/fenetre/FXsauveFigure.h"

#include <optional>
#include <string>
#include <string_view>

#include "flatfig/langage/FXtexFig.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "commun/NomsFichiers.h"
#include "commun/GardeExport.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXservicesTexte.h"
#include "vcl/DialogueOuvrir.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseFigureFlatfig = 11433;
constexpr TnumeroPhrase phraseEnregistrerSous = 11006;

// The name chosen by the last FXsauveFigureSous, handed to the host.
std::string nomChoisi;

}  // namespace

std::uint8_t sauveFigureDansFichier(const Chaine255& nomFichier, const TfigureFlatfig& f) {
    std::string texte;
    // The whole text is built in memory before the file is opened, so a refused text leaves an
    // existing file as it was.
    if (!ecritTexteFigure(f, texte)) return 1;
    if (!enregistreTexte(texte.c_str(), nomFichier.vue())) return 1;
    if (figureAutonome(f))
        if (TtableDesVariablesPartagees* partage = tablePartagee())
            partage->dossierFigures = dossierDuFichier(nomFichier.vue());
    return 0;
}

}  // namespace flatfig

using namespace flatfig;

namespace {

std::uint8_t sauveFigure(std::int16_t numeroFigure, std::string_view nom) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure);
    // The length is tested before the copy into Chaine255, so the name written to is the one asked
    // for.
    if (f == nullptr || nom.empty() || nom.size() > Chaine255::capacite) return 1;
    const Chaine255 nomFichier(nom);
    // The figure is touched only after the write succeeded; a failed save keeps its old name and
    // its modified flag.
    if (sauveFigureDansFichier(nomFichier, *f) != 0) return 1;
    f->nomFichier = nomFichier;
    const std::string nomFigure = nomFigureDuFichier(nom);
    f->nomFigure = nomFigure;
    f->titre = nomFigure + " : ";
    f->figureModifiee = false;
    return 0;
}

}  // namespace

std::uint8_t FX_REGISTRE FXsauveFigure(std::int16_t numeroFigure, const char* nomFichier) {
    return appelGarde(std::uint8_t{1}, [&] {
        return nomFichier == nullptr ? std::uint8_t{1} : sauveFigure(numeroFigure, nomFichier);
    });
}

const char* FX_REGISTRE FXsauveFigureSous(std::int16_t numeroFigure, const FXChaine255* nomPropose) {
    return appelGarde(static_cast<const char*>(""), [&]() -> const char* {
        // Cleared before anything can return, so a failed or cancelled call doesn't hand back the
        // name of an earlier save.
        nomChoisi.clear();
        if (figureDeNumero(numeroFigure) == nullptr) return nomChoisi.c_str();
        const std::string_view propose = vue(nomPropose);
        Chaine255 figure, enregistrer;
        phraseSansEtCommercial(phraseFigureFlatfig, figure);
        phraseSansEtCommercial(phraseEnregistrerSous, enregistrer);
        // The save runs inside the dialog's callback, so a name returned here is one already
        // written.
        const std::optional<std::string> nom = vcl::enregistreFigureSous(
            propose, "k2f", figure.vue(), enregistrer.vue(),
            [numeroFigure](const std::string& choisi) { return sauveFigure(numeroFigure, choisi) == 0; });
        if (nom) nomChoisi = *nom;
        return nomChoisi.c_str();
    });
}

bool FX_REGISTRE FXfigureModifiee(std::int16_t numeroFigure) {
    return appelGarde(false, [&] {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        return f != nullptr && f->figureModifiee;
    });
}
