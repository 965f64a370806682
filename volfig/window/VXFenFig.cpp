/*
 * Runs one borderless window per figure number, laid over the host's window while the figure is
 * active. Input reaching a form goes through the overrides of TVXFen, and what they forward is
 * recorded by transmet in messageEnAttente, whose last values also serve later events. The free
 * functions at the end own the table of forms and switch a figure between drawing in its form and
 * drawing in the host window. Losing the focus posts a message that comes back through
 * messageForme to desactiveFigure, while the timer leads to suitHote. The flag
 * cacheeOuEnActivation ties these paths together, so that showing or hiding a form does not set
 * off a second hiding.
 */
#include "volfig/window/VXFenFig.h"

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "vcl/Gdi.h"
#include "volfig/model/VXcoutures.h"
#include "volfig/model/VXtableFigures.h"
#include "volfig/window/VXdemandesFenetre.h"
#include "volfig/window/VXfenetresFigure.h"
#include "volfig/window/VXtailleFenetre.h"

namespace volfig {

// Never destroyed, as the table of figures: a form the host did not destroy
// stays until the process ends.
std::array<std::unique_ptr<TVXFen>, nombreMaxFigures + 1>& tableDesFenetresFigures =
    *new std::array<std::unique_ptr<TVXFen>, nombreMaxFigures + 1>{};

namespace {

// A white pixel around an active figure's picture.
constexpr int largeurBordForme = 1;

constexpr const char* uniteDispatcher = "space message dispatcher";
constexpr const char* uniteMenuSurgissant = "space pop-up menu";
constexpr const char* uniteExecutionDirecte = "space text execution for hosts";

// Slot 0 exists in the table but is refused here, so a number must pass this test before it
// indexes the table.
bool numeroDeForme(std::int32_t numero) { return numero >= 1 && numero <= nombreMaxFigures; }

// Compares all four edges, so a host that moved without changing size counts as different.
bool memeRectangle(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// The options are copied into the form's own string, so the caller's buffer may go away
// afterwards; 300 characters keep the first 255.
TVXFen::TVXFen(std::int32_t numero, HWND hote, std::string_view options)
    : numeroFigure(numero), optionsFenetre(options.substr(0, longueurMaxOptionsFenetre)), fenetreHoteForme(hote) {}

// Coordinates are cut to 16 signed bits, so 40000 is stored as -25536. The record is filled even
// when the figure number is not valid.
void TVXFen::transmet(std::uint32_t message, std::uint32_t wParam, int x, int y) {
    messageEnAttente.message = message;
    messageEnAttente.wParam = wParam;
    messageEnAttente.x = static_cast<std::int16_t>(x);
    messageEnAttente.y = static_cast<std::int16_t>(y);
    if (numeroFigureValide(numeroFigure)) signaleCoutureVideVX(uniteDispatcher, "traiteMessageVXParNumero");
}

void TVXFen::sourisEnfoncee(vcl::Bouton bouton, vcl::EtatTouches etat, int x, int y) {
    // Another button leaves the recorded message number as it was.
    if (bouton != vcl::Bouton::milieu)
        messageEnAttente.message = bouton == vcl::Bouton::gauche ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    // Stored before the modifier keys are looked at, because the key handlers reuse this position:
    // even a click that is not forwarded moves the point reported with the next key.
    messageEnAttente.x = static_cast<std::int16_t>(x);
    messageEnAttente.y = static_cast<std::int16_t>(y);
    // The order of the tests matters: Shift alone must come after the two pairs, and
    // Shift+Ctrl+Alt ends in this first branch.
    if (etat.majuscule && etat.controle) {
        signaleCoutureVideVX(uniteExecutionDirecte, "executionDirecte");
    } else if (etat.majuscule && etat.alt) {
        // Sent, not posted: the host has handled the notice before this handler returns.
        SendMessageA(fenetreHoteForme, WM_KEYUP, flatfig::avisClicMajAlt, 0);
    } else if (etat.majuscule) {
        signaleCoutureVideVX(uniteMenuSurgissant, "VXAfficheMenu");
    } else if (ignoreClicSuivant) {
        // Only a press without Shift uses up the flag; a Shift click in between leaves it set for
        // the next one.
        ignoreClicSuivant = false;
    } else {
        transmet(messageEnAttente.message, messageEnAttente.wParam, x, y);
    }
}

// The release is forwarded even when its press was swallowed after a double click. The middle
// button has no number of its own here and goes out under the last one recorded.
void TVXFen::sourisRelachee(vcl::Bouton bouton, vcl::EtatTouches, int x, int y) {
    std::uint32_t message = messageEnAttente.message;
    if (bouton != vcl::Bouton::milieu) message = bouton == vcl::Bouton::gauche ? WM_LBUTTONUP : WM_RBUTTONUP;
    transmet(message, messageEnAttente.wParam, x, y);
}

void TVXFen::sourisDeplacee(bool gaucheOuDroit, int x, int y) {
    if (gaucheOuDroit && active()) transmet(WM_MOUSEMOVE, messageEnAttente.wParam, x, y);
}

void TVXFen::doubleClic() {
    ignoreClicSuivant = true;
    signaleCoutureVideVX(uniteMenuSurgissant, "VXAfficheMenu");
}

// Keys carry no position, so the last recorded one goes with them.
void TVXFen::toucheEnfoncee(UINT touche) {
    transmet(WM_KEYDOWN, touche & 0xFFFF, messageEnAttente.x, messageEnAttente.y);
}

void TVXFen::toucheRelachee(UINT touche) { transmet(WM_KEYUP, touche & 0xFFFF, messageEnAttente.x, messageEnAttente.y); }

void TVXFen::caractere(UINT code) { transmet(WM_CHAR, code & 0xFF, messageEnAttente.x, messageEnAttente.y); }

void TVXFen::peint(HDC dc) {
    // Until the figure's picture is drawn, its background colour.
    const TfigureVolfig* f = figureDeNumero(numeroFigure);
    if (f == nullptr) return;
    RECT client{};
    GetClientRect(handle(), &client);
    const vcl::Brosse fond(CreateSolidBrush(f->fenetre.couleurFenetre));
    FillRect(dc, &client, fond.get());
}

// The tests before the first post leave everything untouched, so a loss of focus caused by the
// form's own hiding, an open object information or a message box neither notifies the host nor
// hides the figure.
void TVXFen::desactivee() {
    if (cacheeOuEnActivation) return;
    const flatfig::TtableDesVariablesPartagees* partage = flatfig::tablePartagee();
    if (partage != nullptr && partage->infoObjetOuverte) return;
    if (flatfig::boiteMessageOuverte) return;
    if (const TfigureVolfig* f = figureDeNumero(numeroFigure); f != nullptr && f->modifiee != 0)
        PostMessageA(fenetreHoteForme, WM_KEYUP, flatfig::avisFigureModifiee, 0);
    if (partage != nullptr && partage->suiviActivation) {
        // The next figure activated posts the hiding.
        InvalidateRect(handle(), nullptr, FALSE);
        return;
    }
    // Posted so that the hiding runs from messageForme, after the current deactivation has been
    // dealt with.
    PostMessageA(handle(), flatfig::messageDesactiveFigure, 0, 0);
    // Told once: the form may hear of the same loss twice (focus and activation).
    cacheeOuEnActivation = true;
}

void TVXFen::suitHote() {
    GetWindowRect(fenetreHoteForme, &rectangleHoteCourant);
    if (memeRectangle(rectangleHoteCourant, rectangleHote)) return;
    if (visible()) {
        // rectangleHote keeps its old value on purpose of the next tick: if the host goes from
        // left 100 to 120, this tick hides the form, and the next one, finding it hidden and the
        // rectangles still different, stores 120 and refits the figure.
        desactiveFigure(numeroFigure);
        return;
    }
    rectangleHote = rectangleHoteCourant;
    if (TfigureVolfig* f = figureDeNumero(numeroFigure)) ajusteFigureAFenetre(*f);
}

// False leaves the message to the caller. The 16-bit halves of l are sign-extended, so 0xFFFF
// becomes -1.
bool TVXFen::messageForme(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case WM_COMMAND:
            transmet(WM_COMMAND, static_cast<std::uint32_t>(w), static_cast<std::int16_t>(LOWORD(l)),
                     static_cast<std::int16_t>(HIWORD(l)));
            return true;
        case WM_TIMER:
            if (w == flatfig::timerSuiviHote)
                suitHote();
            else
                transmet(WM_TIMER, static_cast<std::uint32_t>(w), static_cast<std::int16_t>(LOWORD(l)),
                         static_cast<std::int16_t>(HIWORD(l)));
            return true;
        case flatfig::messageFigureImportations:
            if (numeroFigureValide(numeroFigure)) signaleCoutureVideVX("space keyboard moves", "VXimporteMouvement");
            return true;
        case flatfig::messageActiveFigure:
            activeFigure(numeroFigure);
            return true;
        case flatfig::messageDesactiveFigure:
            desactiveFigure(numeroFigure);
            return true;
        default:
            return false;
    }
}

// With slots 1, 2 and 4 filled it returns 3, so a freed number is used again. Nothing is reserved
// until creeFormeFigure fills the slot.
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
    if (!forme->cree("FXFen", RGB(255, 255, 255), largeurBordForme)) return nullptr;
    // Filed only once the window exists: during cree formeFigure still returns null for this
    // number, and a failure destroys the form and leaves the slot empty. The table owns it, so the
    // returned pointer lasts until libereFormeFigure.
    emplacement = std::move(forme);
    return emplacement.get();
}

void libereFormeFigure(std::int32_t numero) {
    if (!numeroDeForme(numero)) return;
    auto& emplacement = tableDesFenetresFigures[static_cast<std::size_t>(numero)];
    if (emplacement == nullptr) return;
    emplacement->tueMinuterie(flatfig::timerSuiviHote);
    // The shared record must not hand a later activation a window that is gone.
    if (flatfig::TtableDesVariablesPartagees* partage = flatfig::tablePartagee();
        partage != nullptr && partage->derniereFigureActive == emplacement->handle())
        partage->derniereFigureActive = nullptr;
    // Last, because stopping the timer and comparing the shared handle both need the form alive.
    emplacement.reset();
}

TVXFen* formeFigure(std::int32_t numero) {
    return numeroDeForme(numero) ? tableDesFenetresFigures[static_cast<std::size_t>(numero)].get() : nullptr;
}

void activeFigure(std::int32_t numero) {
    TVXFen* forme = formeFigure(numero);
    TfigureVolfig* f = figureDeNumero(numero);
    if (forme == nullptr || f == nullptr) return;
    flatfig::TtableDesVariablesPartagees* partage = flatfig::tablePartagee();
    if (partage != nullptr && flatfig::annexeInscrite(*partage) && partage->proprietaireAnnexe == forme->handle()) {
        flatfig::demandeAffichageAnnexe(*partage, forme->handle());
        return;
    }
    // Raised before the form is placed and shown, so that a deactivation arriving during these
    // steps is ignored by desactivee.
    forme->cacheeOuEnActivation = true;
    const HWND hote = forme->fenetreHoteForme;
    if (f->fenetre.fenetreHoteRacine == nullptr && hote != nullptr) f->fenetre.fenetreHoteRacine = fenetreRacine(hote);
    // This fresh reading gives the size below and the reference for suitHote; with a stale one the
    // next tick would hide the form just shown.
    GetWindowRect(hote, &forme->rectangleHote);
    // Set before the refresh, which must find the form as the drawing window.
    f->fenetre.fenetreDessin = forme->handle();
    // Edges become sizes: left 100 and right 500 give a width of 400.
    forme->poseSur(hote, forme->rectangleHote.right - forme->rectangleHote.left,
                   forme->rectangleHote.bottom - forme->rectangleHote.top);
    forme->ignoreClicSuivant = false;
    forme->montre();
    rafraichitFenetreFigure(*f);
    // Activated again (its host moved or changed size), a figure that is the
    // active one already must not be told to hide.
    if (partage != nullptr && partage->derniereFigureActive != forme->handle())
        flatfig::changeFigureActive(*partage, forme->handle());
    // From here on a loss of focus counts again.
    forme->cacheeOuEnActivation = false;
}

void desactiveFigure(std::int32_t numero) {
    TVXFen* forme = formeFigure(numero);
    if (forme == nullptr) return;
    // Stays set after the return, until activeFigure clears it.
    forme->cacheeOuEnActivation = true;
    // A figure that no longer exists skips this step, but its form is still hidden.
    if (TfigureVolfig* f = figureDeNumero(numero)) f->fenetre.fenetreDessin = f->fenetre.fenetreHote;
    forme->cache();
}

}  // namespace volfig
