/*
 * Keeps the single box in which a figure's allowed commands are edited, and applies the result.
 * ouvreFiltreMenus shows the box again or replaces it, initialise fills its description from the
 * figure, and valide writes the working set back when the base window calls it. The box holds the
 * figure's number, not a pointer, and owns itself through instance().
 */
#include "volfig/fenetre/VXfiltreMenus.h"

#include <memory>
#include <string>
#include <utility>

#include "commun/ChaineCourte.h"
#include "vcl/Annexe.h"
#include "vcl/FiltreMenus.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXlangueFenetre.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/langage/VXannulation.h"
#include "volfig/modele/VXarbreMenus.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXvue.h"

namespace volfig {

namespace {

constexpr std::uint16_t contexteAideFiltre = 114;
constexpr int hauteurParDefaut = 480;  // a figure without host window has no host rectangle

// The host's window the annex windows of the figure belong to.
HWND racineHote(const TfigureVolfig& f) {
    // The top-level window may not be known yet, in which case the direct host window stands in;
    // null when there is neither.
    return f.fenetre.fenetreHoteRacine != nullptr ? f.fenetre.fenetreHoteRacine : f.fenetre.fenetreHote;
}

class TBoiteFiltreMenuVX final : public vcl::FenetreFiltreMenus {
public:
    explicit TBoiteFiltreMenuVX(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(const TfigureVolfig& f);
    std::int32_t numeroFigure() const { return numeroFigure_; }

private:
    void valide(const TensembleCommandes& travail) override;
    void aide() override { AppelAideVX32(handle(), HELP_CONTEXT, contexteAideFiltre); }
    // instance() owns the box, so closing goes through the function that empties it. This object
    // is freed there and must not be used afterwards.
    void libere() override { fermeFiltreMenus(); }

    std::int32_t numeroFigure_;
};

std::unique_ptr<TBoiteFiltreMenuVX>& instance() {
    static std::unique_ptr<TBoiteFiltreMenuVX> boite;
    return boite;
}

bool TBoiteFiltreMenuVX::initialise(const TfigureVolfig& f) {
    // Only the bottom is used, as the height available: 481 when there is no host window, else the
    // host's client height.
    RECT hote{0, 0, 0, hauteurParDefaut + 1};
    if (const HWND racine = racineHote(f); racine != nullptr) GetClientRect(racine, &hote);
    vcl::DescriptionFiltreMenus d = vcl::descriptionFiltreMenus("VXFiltreMenus", f.legende.vue(), phraseDeNumero, hote.bottom);
    // The description must be complete here, since it is moved into the base window just below.
    d.options = optionsFiltreMenus();
    d.permises = f.commandesAutorisees;
    d.membres = ensembleDuSousMenu;
    d.estSousMenu = estSousMenuVX;
    if (!vcl::FenetreFiltreMenus::initialise(std::move(d))) return false;
    // A child of the host's window; a figure without host window has none.
    SetParent(handle(), figureAutonome(f) ? nullptr : racineHote(f));
    remplit();
    return true;
}

// The order is the point: the snapshot is taken before the new set is stored, so that undo brings
// the former commands back, and the menu is refreshed last, from the new set.
void TBoiteFiltreMenuVX::valide(const TensembleCommandes& travail) {
    TfigureVolfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    detruitMenuFigure(*f);
    // The view's animated turn under way first ends at its target, as for
    // a click: the undo snapshot holds the view the turn was bringing.
    termineTourAnime(*f);
    memoriseEtatFigure(*f, *f);
    f->commandesAutorisees = travail;
    f->modifiee = 1;
    miseAJourMenuFigure(*f);
}

}  // namespace

void ouvreFiltreMenus(std::int32_t numeroFigure) {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage != nullptr && !commun::inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    // A reference to the owner itself, so it stays good across fermeFiltreMenus, which leaves it
    // null.
    std::unique_ptr<TBoiteFiltreMenuVX>& boite = instance();
    // Only a box of the same figure is shown again, with the edits in it; one of another figure is
    // closed without storing them.
    if (boite != nullptr && boite->numeroFigure() == numeroFigure) {
        remontreFiltreMenus();
        return;
    }
    fermeFiltreMenus();
    auto nouvelle = std::make_unique<TBoiteFiltreMenuVX>(numeroFigure);
    if (!nouvelle->initialise(*f)) return;
    // Published only after success, so the record does not receive the handle of a box that failed
    // to open.
    if (partage != nullptr) {
        partage->genreAnnexe = annexeFiltreMenusVX;
        partage->fenetreAnnexe = nouvelle->handle();
    }
    boite = std::move(nouvelle);
}

void fermeFiltreMenus() { vcl::libereFenetreAnnexe(instance()); }

void remontreFiltreMenus() {
    if (instance() == nullptr) return;
    instance()->montre();
    SetFocus(instance()->handle());
}

HWND fenetreFiltreMenus() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace volfig
