/*
 * Keeps one window per figure number and carries its events to the figure. Mouse, key, command and
 * timer events are packed into the form's single pending message and handed on by transmet, unless
 * a key combination or a double click leads elsewhere. tableDesFenetresFigures owns the forms from
 * creeFormeFigure to libereFormeFigure. In between, activeFigure lays a form over its host and
 * masqueFormeFigure hides it, with changementEnCours keeping desactivee quiet during the change.
 */
#include "flatfig/window/FXFenFig.h"

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "flatfig/window/baseProcFenetre.h"
#include "flatfig/model/FXmobile.h"
#include "flatfig/window/FXactionsFenetre.h"
#include "flatfig/window/FXmenuFigure.h"
#include "flatfig/window/FXexeclig.h"
#include "flatfig/window/FXposte.h"
#include "flatfig/window/FXpreDes.h"

namespace flatfig {

// Indexed by figure number from 1, so slot 0 stays empty; an empty slot means the figure has no
// form.
std::array<std::unique_ptr<TFXFen>, nombreMaxFigures + 1> tableDesFenetresFigures;

namespace {

bool formeValide(std::int32_t numero) { return numero >= 1 && numero <= nombreMaxFigures; }

constexpr std::size_t longueurMaxParametres = 255;
// A white pixel around an active figure's picture.
constexpr int largeurBordForme = 1;

}  // namespace

TFXFen::TFXFen(std::int32_t numero, HWND hote, std::string_view parametres)
    : numeroFigure(numero),
      fenetreHoteForme(hote),
      parametresFenetre(parametres.substr(0, longueurMaxParametres)) {}

// Fills the pending message even when no figure has the number, since later key events reuse its
// position and mouse events its wParam. The figure is looked up again on each call.
void TFXFen::transmet(std::uint32_t message, std::uint32_t wParam, int x, int y) {
    messageEnAttente.message = message;
    messageEnAttente.wParam = wParam;
    messageEnAttente.x = static_cast<std::int16_t>(x);
    messageEnAttente.y = static_cast<std::int16_t>(y);
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) traiteMessageFigure(*f, messageEnAttente);
}

void TFXFen::sourisEnfoncee(vcl::Bouton bouton, vcl::EtatTouches etat, int x, int y) {
    // Only the left and right buttons mean something to a figure: a middle
    // press must not replay the previous event's message.
    if (bouton == vcl::Bouton::milieu) return;
    messageEnAttente.message = bouton == vcl::Bouton::gauche ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    messageEnAttente.x = static_cast<std::int16_t>(x);
    messageEnAttente.y = static_cast<std::int16_t>(y);
    // The combinations with Shift come before Shift alone, which would otherwise take them. The
    // position is already recorded by then, though only the last branch sends the press to the
    // figure.
    if (etat.majuscule && etat.controle) {
        executionDirecte(numeroFigure);
    } else if (etat.majuscule && etat.alt) {
        SendMessageA(fenetreHoteForme, WM_KEYUP, avisClicMajAlt, 0);
    } else if (etat.majuscule) {
        afficheMenuFigure(numeroFigure);
    } else if (ignoreClicSuivant) {
        // One plain press is swallowed after a double click; a press with Shift leaves the flag
        // set.
        ignoreClicSuivant = false;
    } else {
        transmet(messageEnAttente.message, messageEnAttente.wParam, x, y);
    }
}

void TFXFen::sourisRelachee(vcl::Bouton bouton, vcl::EtatTouches, int x, int y) {
    if (bouton == vcl::Bouton::milieu) return;
    transmet(bouton == vcl::Bouton::gauche ? WM_LBUTTONUP : WM_RBUTTONUP, messageEnAttente.wParam, x, y);
}

void TFXFen::sourisDeplacee(bool gaucheOuDroit, int x, int y) {
    if (gaucheOuDroit && active()) transmet(WM_MOUSEMOVE, messageEnAttente.wParam, x, y);
}

void TFXFen::doubleClic() {
    ignoreClicSuivant = true;
    afficheMenuFigure(numeroFigure);
}

void TFXFen::toucheEnfoncee(UINT touche) { transmet(WM_KEYDOWN, touche, messageEnAttente.x, messageEnAttente.y); }

void TFXFen::toucheRelachee(UINT touche) { transmet(WM_KEYUP, touche, messageEnAttente.x, messageEnAttente.y); }

void TFXFen::caractere(UINT code) { transmet(WM_CHAR, code, messageEnAttente.x, messageEnAttente.y); }

void TFXFen::peint(HDC dc) {
    if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) copieTampon(*f, dc);
}

void TFXFen::desactivee() {
    // The hiding is posted to the form itself, so it happens later, when messageForme receives
    // messageDesactiveFigure and calls masqueFormeFigure. These three checks drop the event
    // altogether. After them the host is told first if the figure has been modified.
    if (changementEnCours) return;
    const TtableDesVariablesPartagees* partage = tablePartagee();
    if (partage != nullptr && partage->infoObjetOuverte) return;
    if (boiteMessageOuverte) return;
    if (const TfigureFlatfig* f = figureDeNumero(numeroFigure); f != nullptr && f->figureModifiee)
        PostMessageA(fenetreHoteForme, WM_KEYUP, avisFigureModifiee, 0);
    PostMessageA(handle(), messageDesactiveFigure, 0, 0);
    // Told once: the form may hear of the same loss twice (focus and activation).
    changementEnCours = true;
}

bool TFXFen::messageForme(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case WM_COMMAND:
            transmet(WM_COMMAND, static_cast<std::uint32_t>(w), static_cast<std::int16_t>(LOWORD(l)),
                     static_cast<std::int16_t>(HIWORD(l)));
            return true;
        case WM_TIMER:
            // The host-following timer is kept from the figure but still counts as handled.
            if (w != timerSuiviHote)
                transmet(WM_TIMER, static_cast<std::uint32_t>(w), static_cast<std::int16_t>(LOWORD(l)),
                         static_cast<std::int16_t>(HIWORD(l)));
            return true;
        case messageFigureImportations:
            if (TfigureFlatfig* f = figureDeNumero(numeroFigure)) {
                appliqueMouvementImporte(*f);
                appliqueActionsFenetre(*f);
            }
            return true;
        case messageActiveFigure:
            activeFigure(numeroFigure);
            return true;
        case messageDesactiveFigure:
            masqueFormeFigure(numeroFigure);
            return true;
        default:
            return false;
    }
}

// Returns null for a number out of range, a slot already taken or a window that could not be made.
// The slot is filled last, so a failed creation leaves it empty. The pointer is borrowed: the
// table keeps ownership.
TFXFen* creeFormeFigure(std::int32_t numero, HWND hote, std::string_view parametres) {
    if (!formeValide(numero)) return nullptr;
    auto& emplacement = tableDesFenetresFigures[static_cast<std::size_t>(numero)];
    if (emplacement != nullptr) return nullptr;
    auto forme = std::make_unique<TFXFen>(numero, hote, parametres);
    if (!forme->cree("FXFen", RGB(255, 255, 255), largeurBordForme)) return nullptr;
    forme->fixeMinuterie(timerSuiviHote, periodeSuiviHote);
    emplacement = std::move(forme);
    return emplacement.get();
}

void libereFormeFigure(std::int32_t numero) {
    if (!formeValide(numero)) return;
    auto& emplacement = tableDesFenetresFigures[static_cast<std::size_t>(numero)];
    if (emplacement == nullptr) return;
    emplacement->tueMinuterie(timerSuiviHote);
    emplacement.reset();
}

TFXFen* formeFigure(std::int32_t numero) {
    return formeValide(numero) ? tableDesFenetresFigures[static_cast<std::size_t>(numero)].get() : nullptr;
}

void activeFigure(std::int32_t numero) {
    TFXFen* forme = formeFigure(numero);
    TfigureFlatfig* f = figureDeNumero(numero);
    if (forme == nullptr || f == nullptr) return;
    // If this form owns the annex registered in the shared table, the annex is asked to show and
    // the form is not laid out.
    if (TtableDesVariablesPartagees* partage = tablePartagee();
        partage != nullptr && annexeInscrite(*partage) && partage->proprietaireAnnexe == forme->handle()) {
        demandeAffichageAnnexe(*partage, forme->handle());
        return;
    }
    HWND hote = forme->fenetreHoteForme;
    if (f->fenetre.fenetreHoteRacine == nullptr && hote != nullptr) f->fenetre.fenetreHoteRacine = fenetreRacine(hote);
    // Set while the form is placed and shown, so that a loss of focus caused by these steps does
    // not make desactivee post a hiding.
    forme->changementEnCours = true;
    GetWindowRect(hote, &forme->rectangleHote);
    f->fenetre.fenetreDessin = forme->handle();
    // The size comes from the host's screen rectangle: edges at 100 and 500 give a width of 400.
    forme->poseSur(hote, forme->rectangleHote.right - forme->rectangleHote.left,
                   forme->rectangleHote.bottom - forme->rectangleHote.top);
    forme->ignoreClicSuivant = false;
    forme->montre();
    rafraichitFigure(*f);
    forme->changementEnCours = false;
}

void masqueFormeFigure(std::int32_t numero) {
    TFXFen* forme = formeFigure(numero);
    if (forme == nullptr) return;
    // Drawing goes back to the host's window before the form disappears. A missing figure does not
    // prevent the hiding.
    if (TfigureFlatfig* f = figureDeNumero(numero)) f->fenetre.fenetreDessin = f->fenetre.fenetreHote;
    // Left true until the next activeFigure lays the form out, so the hidden form posts nothing
    // more.
    forme->changementEnCours = true;
    forme->cache();
}

}  // namespace flatfig
