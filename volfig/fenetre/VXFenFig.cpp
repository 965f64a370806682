#include "volfig/fenetre/VXFenFig.h"

#include "commun/AppelsBibliotheque.h"
#include "commun/BaseType.h"
#include "vcl/Gdi.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXdispatcheur.h"
#include "volfig/fenetre/VXexportsTextes.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXmenuFigure.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXredessin.h"

namespace volfig {

// Never destroyed, as the table of figures: a form the host did not destroy
// stays until the process ends.
std::array<std::unique_ptr<TVXFen>, nombreMaxFigures + 1>& tableDesFenetresFigures =
    *new std::array<std::unique_ptr<TVXFen>, nombreMaxFigures + 1>{};

namespace {

constexpr vcl::ReglesFormeFigure reglesEspace{
    .boutonMilieuIgnore = false, .masqueTouche = 0xFFFFu, .masqueCaractere = 0xFFu};

bool numeroDeForme(std::int32_t numero) { return numero >= 1 && numero <= nombreMaxFigures; }

bool memeRectangle(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TVXFen::TVXFen(std::int32_t numero, HWND hote, std::string_view options)
    : vcl::FormeFigure(numero, hote, options, reglesEspace) {}

void TVXFen::envoieMessage() {
    if (TfigureVolfig* f = figureDeNumero(numeroFigure)) traiteMessageFigure(*f, messageEnAttente);
}

void TVXFen::executionDirecteFigure() { executionDirecte(numeroFigure); }

void TVXFen::afficheMenuFigure() { volfig::afficheMenuFigure(numeroFigure); }

bool TVXFen::figureModifiee() const {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    return f != nullptr && f->modifiee != 0;
}

std::uint64_t TVXFen::serieFigure() const {
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    return f != nullptr ? identiteFigure(*f).serie : 0;
}

void TVXFen::importeMouvements() {
    VXimporteMouvement(numeroFigure);
}

void TVXFen::activeParMessage() { activeFigure(numeroFigure); }

void TVXFen::masqueParMessage() { desactiveFigure(numeroFigure); }

void TVXFen::rafraichitFigureActivee() {
    if (TfigureVolfig* f = figureDeNumero(numeroFigure)) rafraichitFigure(*f);
}

void TVXFen::apresActivation() {
    // Activated again (its host moved or changed size), a figure that is the
    // active one already must not be told to hide.
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        partage != nullptr && partage->derniereFigureActive != handle())
        commun::changeFigureActive(*partage, handle());
}

bool TVXFen::garderALaDesactivation() {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr || !partage->suiviActivation) return false;
    // The next figure activated posts the hiding.
    InvalidateRect(handle(), nullptr, FALSE);
    return true;
}

void TVXFen::peint(HDC dc) {
    if (TfigureVolfig* f = figureDeNumero(numeroFigure)) copieImageDans(*f, dc);
}

void TVXFen::suitHote() {
    GetWindowRect(fenetreHoteForme, &rectangleHoteCourant);
    if (memeRectangle(rectangleHoteCourant, rectangleHote)) return;
    if (visible()) {
        desactiveFigure(numeroFigure);
        return;
    }
    rectangleHote = rectangleHoteCourant;
    if (TfigureVolfig* f = figureDeNumero(numeroFigure)) fenetreRedimensionnee(*f);
}

std::int32_t premiereFormeLibre() {
    for (std::int32_t n = 1; n <= nombreMaxFigures; ++n)
        if (tableDesFenetresFigures[static_cast<std::size_t>(n)] == nullptr) return n;
    return 0;
}

TVXFen* creeFormeFigure(std::int32_t numero, HWND hote, std::string_view options) {
    if (!numeroDeForme(numero)) return nullptr;
    auto& emplacement = tableDesFenetresFigures[static_cast<std::size_t>(numero)];
    if (emplacement != nullptr) return nullptr;
    auto forme = std::make_unique<TVXFen>(numero, hote, options);
    if (!forme->creeForme()) return nullptr;
    emplacement = std::move(forme);
    return emplacement.get();
}

void libereFormeFigure(std::int32_t numero) {
    if (!numeroDeForme(numero)) return;
    auto& emplacement = tableDesFenetresFigures[static_cast<std::size_t>(numero)];
    if (emplacement == nullptr) return;
    emplacement->tueMinuterie(commun::timerSuiviHote);
    // The shared record must not hand a later activation a window that is gone.
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        partage != nullptr && partage->derniereFigureActive == emplacement->handle())
        partage->derniereFigureActive = nullptr;
    // The window goes now; the form, whose code may be the one running (a
    // click whose box let the host destroy the figure), once that returns.
    emplacement->detruitFenetre();
    commun::libereApresAppels(std::move(emplacement));
}

TVXFen* formeFigure(std::int32_t numero) {
    return numeroDeForme(numero) ? tableDesFenetresFigures[static_cast<std::size_t>(numero)].get() : nullptr;
}

void activeFigure(std::int32_t numero) {
    TVXFen* forme = formeFigure(numero);
    TfigureVolfig* f = figureDeNumero(numero);
    if (forme == nullptr || f == nullptr) return;
    forme->activeSurHote(f->fenetre.fenetreHoteRacine, f->fenetre.fenetreDessin);
}

void desactiveFigure(std::int32_t numero) {
    TVXFen* forme = formeFigure(numero);
    if (forme == nullptr) return;
    TfigureVolfig* f = figureDeNumero(numero);
    if (f != nullptr) f->fenetre.fenetreDessin = f->fenetre.fenetreHote;
    forme->masque();
    // Drawn into the host window again: its frame tells it inactive.
    if (f != nullptr) rafraichitFigure(*f);
}

}  // namespace volfig
