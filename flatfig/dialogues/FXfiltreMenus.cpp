/*
 * Lets the user edit the set of menu commands a figure allows, then writes the edited set back
 * into the figure. The window and its two lists come from vcl::FenetreFiltreMenus; the class here
 * describes the figure to it and receives the working set in valide. ouvreFiltreMenus registers
 * the annex first, builds the window next, and stores its kind, handle and instance once
 * initialise has succeeded. The window keeps the figure's number, not a pointer, and looks the
 * figure up again when it stores.
 */
#include "flatfig/dialogues/FXfiltreMenus.h"

#include <memory>
#include <string>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXlistesFiltre.h"
#include "flatfig/fenetre/FXcharge.h"
#include "flatfig/fenetre/FXfenMer.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXtypeFenetre.h"
#include "flatfig/fenetre/FxNumeroAide.h"
#include "flatfig/modele/FXarbreMenus.h"
#include "vcl/Annexe.h"
#include "vcl/FiltreMenus.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr std::uint16_t contexteAideFiltre = 114;
constexpr int hauteurParDefaut = 480;  // a figure without host window has no host rectangle

class TBoiteFiltreMenu final : public vcl::FenetreFiltreMenus {
public:
    explicit TBoiteFiltreMenu(std::int32_t numeroFigure) : numeroFigure_(numeroFigure) {}

    bool initialise(const TfigureFlatfig& f);
    std::int32_t numeroFigure() const { return numeroFigure_; }

private:
    void valide(const TensembleCommandes& travail) override;
    void aide() override { AppelAideFX32(handle(), HELP_CONTEXT, contexteAideFiltre); }
    void libere() override { fermeFiltreMenus(); }

    std::int32_t numeroFigure_;
};

std::unique_ptr<TBoiteFiltreMenu>& instance() {
    static std::unique_ptr<TBoiteFiltreMenu> boite;
    return boite;
}

bool TBoiteFiltreMenu::initialise(const TfigureFlatfig& f) {
    // Of this rectangle the bottom alone is used below; it stays 480 + 1 = 481 when
    // rectangleFenetreHote has nothing to write into it.
    RECT hote{0, 0, 0, hauteurParDefaut + 1};
    rectangleFenetreHote(numeroFigure_, hote);
    vcl::DescriptionFiltreMenus d = vcl::descriptionFiltreMenus("FXFiltreMenus", f.titre.vue(), phraseDeNumero, hote.bottom);
    // The fields below must be set before the description is moved into the base class: the
    // options to list, the commands allowed now, and the two functions that tell which commands a
    // submenu covers.
    d.options = optionsFiltreMenus();
    d.permises = f.commandesAutorisees;
    d.membres = ensembleDuSousMenu;
    d.estSousMenu = estSousMenu;
    if (!vcl::FenetreFiltreMenus::initialise(std::move(d))) return false;
    // The handle exists from here on, so attaching to the host and filling the lists have to
    // follow the base class's initialise.
    attacheAFenetreHote(numeroFigure_, handle());
    remplit();
    return true;
}

// The figure may have gone while the window stood open; nothing is stored then. Otherwise the
// order matters: the undo state is recorded while commandesAutorisees still holds the old set, and
// the menu is rebuilt last, when the new set is in place.
void TBoiteFiltreMenu::valide(const TensembleCommandes& travail) {
    TfigureFlatfig* f = figureDeNumero(numeroFigure_);
    if (f == nullptr) return;
    detruitMenuFigure(*f);
    memoriseEtatFigure(*f, *f);
    f->commandesAutorisees = travail;
    f->figureModifiee = true;
    miseAJourMenuFigure(*f);
}

}  // namespace

void ouvreFiltreMenus(std::int32_t numeroFigure) {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    std::unique_ptr<TBoiteFiltreMenu>& boite = instance();
    if (boite != nullptr && boite->numeroFigure() == numeroFigure) {
        boite->montre();
        return;
    }
    // A filter open for another figure is freed here, and the moves made in it are lost.
    fermeFiltreMenus();
    TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && !inscritAnnexe(*partage, fenetreFigure(*f), numeroFigure)) return;
    auto nouvelle = std::make_unique<TBoiteFiltreMenu>(numeroFigure);
    if (!nouvelle->initialise(*f)) return;
    // Without a shared table the window opens all the same, but it is not registered as an annex.
    if (partage != nullptr) {
        partage->genreAnnexe = annexeFiltreMenus;
        partage->fenetreAnnexe = nouvelle->handle();
    }
    boite = std::move(nouvelle);
}

void fermeFiltreMenus() { vcl::libereFenetreAnnexe(instance()); }

void remontreFiltreMenus() {
    if (instance() != nullptr) instance()->montre();
}

HWND fenetreFiltreMenus() { return instance() != nullptr ? instance()->handle() : nullptr; }

}  // namespace flatfig
