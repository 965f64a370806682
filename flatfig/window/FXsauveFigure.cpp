/*
 * Writes a figure to disk as text and gives the host the calls to save it, to save it under a
 * chosen name and to ask whether it has changed. Both save calls go through sauveFigure, which
 * finds the figure by number, writes the file and only then changes the figure's names, title and
 * modified flag. A failed save therefore leaves the figure's own state as it was.
 */
#include "flatfig/window/FXsauveFigure.h"

#include <optional>
#include <string>
#include <string_view>

#include "flatfig/language/FXtexFig.h"
#include "flatfig/catalogues/FxNumero.h"
#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "flatfig/window/FXcharge.h"
#include "flatfig/window/FXservicesTexte.h"
#include "vcl/DialogueOuvrir.h"

namespace flatfig {

namespace {

constexpr TnumeroPhrase phraseFigureFlatfig = 11433;
constexpr TnumeroPhrase phraseEnregistrerSous = 11006;

// The name chosen by the last FXsauveFigureSous, handed to the host.
std::string nomChoisi;

// The file's own name: without drive (up to the first ":"), folders (up to the
// last "\") and extension (from the last "." of what is left, so dots in
// folder names do not count).
std::string nomFigureDuFichier(std::string_view nomFichier) {
    // The three cuts must run in this order: "C:\a.b\cercle.v2.k2f" loses the drive, then the
    // folders, leaving "cercle.v2.k2f", and the last dot then gives "cercle.v2".
    std::string_view nom = nomFichier;
    if (const std::size_t deuxPoints = nom.find(':'); deuxPoints != std::string_view::npos)
        nom.remove_prefix(deuxPoints + 1);
    if (const std::size_t barre = nom.rfind('\\'); barre != std::string_view::npos) nom.remove_prefix(barre + 1);
    if (const std::size_t point = nom.rfind('.'); point != std::string_view::npos) nom = nom.substr(0, point);
    return std::string(nom);
}

}  // namespace

// Answers 0 on success and 1 on failure. The whole text is built in memory first, so a figure that
// cannot be written out never reaches the file.
std::uint8_t sauveFigureDansFichier(const Chaine255& nomFichier, const TfigureFlatfig& f) {
    std::string texte;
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
    // The length is tested before the Chaine255 is built, so a name too long for it is refused.
    if (f == nullptr || nom.empty() || nom.size() > Chaine255::capacite) return 1;
    const Chaine255 nomFichier(nom);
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

// The answer points into nomChoisi, so it holds only until the next call, which clears that
// string. An empty text means an unknown figure or a cancelled dialogue.
const char* FX_REGISTRE FXsauveFigureSous(std::int16_t numeroFigure, const FXChaine255* nomPropose) {
    return appelGarde(static_cast<const char*>(""), [&]() -> const char* {
        nomChoisi.clear();
        if (figureDeNumero(numeroFigure) == nullptr) return nomChoisi.c_str();
        const std::string_view propose = vue(nomPropose);
        Chaine255 figure, enregistrer;
        phraseSansEtCommercial(phraseFigureFlatfig, figure);
        phraseSansEtCommercial(phraseEnregistrerSous, enregistrer);
        vcl::DialogueEnregistrer dialogue;
        dialogue.fixeConfirmeEcrasement(true);
        dialogue.fixeExtensionParDefaut("k2f");
        dialogue.fixeFiltre(std::string(figure.vue()) + " (*.k2f)|*.k2f");
        dialogue.fixeTitre(std::string(propose) + " : " + std::string(enregistrer.vue()));
        dialogue.fixeNomInitial(propose);
        // A failed save opens the dialogue again with the name just tried; only a successful save
        // or a cancel leaves the loop.
        for (;;) {
            const std::optional<std::string> nom = dialogue.execute();
            if (!nom) return nomChoisi.c_str();
            if (sauveFigure(numeroFigure, *nom) == 0) {
                nomChoisi = *nom;
                return nomChoisi.c_str();
            }
            dialogue.fixeNomInitial(*nom);
        }
    });
}

bool FX_REGISTRE FXfigureModifiee(std::int16_t numeroFigure) {
    return appelGarde(false, [&] {
        const TfigureFlatfig* f = figureDeNumero(numeroFigure);
        return f != nullptr && f->figureModifiee;
    });
}
