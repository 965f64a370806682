/*
 * Each figure form turns the events of its window into calls on a figure record. A form keeps only
 * its figure's number and looks the record up again at each event, so an event that comes when the
 * figure has gone does nothing or answers false or 0. The free functions at the end own the forms
 * through one table indexed by figure number: creation fills a slot, and activation and hiding
 * need it filled.
 */
#include "flatfig/fenetre/FXFenFig.h"

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "flatfig/modele/FXmobile.h"
#include "flatfig/fenetre/FXactionsFenetre.h"
#include "flatfig/fenetre/FXexeclig.h"
#include "flatfig/fenetre/FXmenuFigure.h"
#include "flatfig/fenetre/FXposte.h"
#include "flatfig/fenetre/FXpreDes.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

std::array<std::unique_ptr<TFXFen>, nombreMaxFigures + 1> tableDesFenetresFigures;

namespace {

// Slot 0 exists in the table but is refused here, so a figure number can index the table directly:
// 1 and nombreMaxFigures pass, 0 and nombreMaxFigures + 1 do not.
bool formeValide(std::int32_t numero) { return numero >= 1 && numero <= nombreMaxFigures; }

}  // namespace

TFXFen::TFXFen(std::int32_t numero, HWND hote, std::string_view parametres)
    : vcl::FormeFigure(numero, hote, parametres, vcl::ReglesFormeFigure{}) {}

void TFXFen::envoieMessage() {
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) traiteMessageFigure(*f, messageEnAttente);
}

void TFXFen::executionDirecteFigure() { executionDirecte(numeroFigure); }

void TFXFen::afficheMenuFigure() { flatfig::afficheMenuFigure(numeroFigure); }

bool TFXFen::figureModifiee() const {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    return f != nullptr && f->figureModifiee;
}

std::uint64_t TFXFen::serieFigure() const {
    const TfigureFlatfig* f = figureDeNumero(numeroFigure);
    return f != nullptr ? identiteFigure(*f).serie : 0;
}

// The imported move can leave window actions pending on the figure, so they are applied straight
// after it.
void TFXFen::importeMouvements() {
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) {
        appliqueMouvementImporte(*f);
        appliqueActionsFenetre(*f);
    }
}

void TFXFen::activeParMessage() { activeFigure(numeroFigure); }

void TFXFen::masqueParMessage() { masqueFormeFigure(numeroFigure); }

void TFXFen::rafraichitFigureActivee() {
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) rafraichitFigure(*f);
}

void TFXFen::peint(HDC dc) {
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) copieTampon(*f, dc);
}

TFXFen* creeFormeFigure(std::int32_t numero, HWND hote, std::string_view parametres) {
    if (!formeValide(numero)) return nullptr;
    auto& emplacement = tableDesFenetresFigures[static_cast<std::size_t>(numero)];
    if (emplacement != nullptr) return nullptr;
    auto forme = std::make_unique<TFXFen>(numero, hote, parametres);
    // The slot is filled only at the end. A refused window therefore leaves it empty, the local
    // pointer frees the form, and formeFigure answers null for this number while the window is
    // being made.
    if (!forme->creeForme()) return nullptr;
    forme->fixeMinuterie(timerSuiviHote, periodeSuiviHote);
    emplacement = std::move(forme);
    return emplacement.get();
}

void libereFormeFigure(std::int32_t numero) {
    if (!formeValide(numero)) return;
    auto& emplacement = tableDesFenetresFigures[static_cast<std::size_t>(numero)];
    if (emplacement == nullptr) return;
    emplacement->tueMinuterie(timerSuiviHote);
    // The window goes now; the form, whose code may be the one running (a
    // click whose box let the host destroy the figure), once that returns.
    emplacement->detruitFenetre();
    commun::libereApresAppels(std::move(emplacement));
}

TFXFen* formeFigure(std::int32_t numero) {
    return formeValide(numero) ? tableDesFenetresFigures[static_cast<std::size_t>(numero)].get() : nullptr;
}

void activeFigure(std::int32_t numero) {
    TFXFen* forme = formeFigure(numero);
    TfigureFlatfig* f = figureDeNumero(numero);
    if (forme == nullptr || f == nullptr) return;
    forme->activeSurHote(f->fenetre.fenetreHoteRacine, f->fenetre.fenetreDessin);
}

void masqueFormeFigure(std::int32_t numero) {
    TFXFen* forme = formeFigure(numero);
    if (forme == nullptr) return;
    // The drawing window goes back to the host before the form is hidden, so whatever runs during
    // the hiding already reads the host window. The form is hidden even when the figure record is
    // gone.
    if (TfigureFlatfig* f = figureDeNumero(numero)) f->fenetre.fenetreDessin = f->fenetre.fenetreHote;
    forme->masque();
}

}  // namespace flatfig
