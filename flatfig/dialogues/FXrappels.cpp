/*
 * Opens the read-only window that lists a figure's objects as math text. afficheRappels checks the
 * figure and that there is something to list, then hands a factory to ouvreFenetreAnnexe, which
 * looks after the single instance. initialise reads the lines once, measures them, creates the
 * window and sizes it from the measures. From then on the list's measuring and drawing messages
 * are answered from mesures_, so the window shows the figure as it was when opened.
 */
#include "flatfig/dialogues/FXrappels.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "commun/GardeExport.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/dialogues/FXlibereAnnexe.h"
#include "flatfig/dialogues/FXlisteRappels.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/ecran/FXlignesRappels.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "vcl/FenetreRappels.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr TnumeroPhrase phraseObjetsFigure = 11163, phraseNonValide = 2471, phraseIndisponible = 2470,
                        phraseErreur = 11291;
constexpr TgenreDemande demandeNonInterdits = 81;
constexpr int largeurMin = 200;

// A phrase of the current language.
std::string phrase(TnumeroPhrase n) { return textePhraseDeNumero(n); }

class TFXrappels final : public vcl::FenetreRappels {
public:
    bool initialise(const TfigureFlatfig& f);

private:
    bool traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) override;

    // Item i belongs to list line i. It has to live as long as the window, since each drawing
    // message reads it.
    TlignesMesurees mesures_;
};

std::unique_ptr<TFXrappels>& instance() {
    static std::unique_ptr<TFXrappels> fenetre;
    return fenetre;
}

bool TFXrappels::initialise(const TfigureFlatfig& f) {
    const std::string titre = std::string(f.titre.vue()) + phrase(phraseObjetsFigure);
    const TlignesFigure lignes = lignesRappelsFigure(f);
    // Measured before the list asks the lines' heights.
    mesures_ = mesureLignesRappels(lignes.lignes, largeurMin);
    // Taken from the same lines in the same order as the measures, so that a line's number finds
    // its own item.
    std::vector<std::string> textes;
    textes.reserve(lignes.lignes.size());
    for (const TligneRappel& l : lignes.lignes) textes.push_back(l.texte);
    if (!creeRappels("FXRappels", titre.c_str(), phrase(phraseIndisponible), lignes.indisponible,
                     phrase(phraseNonValide), lignes.nonValide, textes))
        return false;
    attacheAFenetreHote(f.numeroFigure, handle());
    // Without a host the screen bounds the window.
    RECT limite{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    rectangleFenetreHote(f.numeroFigure, limite);
    // The size wanted is that of the measured lines, within the host's rectangle or the screen;
    // the window is then shown from the first created object's line.
    place(limite, {0, 0}, mesures_.largeur, mesures_.hauteur);
    montre(lignes.ligneObjetsCrees);
    return true;
}

bool TFXrappels::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    // Read-only: the selection is not shown.
    if (traiteListeRappels(message, l, mesures_.items, false, resultat)) return true;
    // What the list does not claim goes on to the base window, which handles the rest.
    return FenetreRappels::traite(message, w, l, resultat);
}

}  // namespace

void afficheRappels(std::int32_t numeroFigure) {
    if (!numeroFigureValide(numeroFigure)) return;
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    // Tested before the annex is asked for, so a figure with nothing to list leaves the annex slot
    // as it was.
    if (ensembleSelectionVide(*f, demandeNonInterdits)) {
        signaleAucunObjet(phraseErreur);
        return;
    }
    // The factory returns null when initialise fails, and the half-built window is destroyed with
    // its pointer. It captures f by reference, so it must run during this call.
    ouvreFenetreAnnexe(instance(), *f, annexeRappels, [&] {
        auto fenetre = std::make_unique<TFXrappels>();
        return fenetre->initialise(*f) ? std::move(fenetre) : nullptr;
    });
}

void fermeRappels() { libereFenetreAnnexe(instance()); }

void remontreRappels() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreRappels() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig

void FX_STDCALL FXAfficheRappels(std::uint32_t numeroFigure) {
    // The high half of the argument is dropped: 0x00050003 opens the window of figure 3. The work
    // runs inside appelGarde because the call comes from a host.
    commun::appelGarde([numeroFigure] { flatfig::afficheRappels(static_cast<std::int32_t>(numeroFigure & 0xFFFF)); });
}
