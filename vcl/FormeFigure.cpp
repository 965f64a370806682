/*
 * Turns the events of a figure's form into messages for the engine's dispatcher, and carries out
 * the form's activation and hiding. Each forwarded event is written into the single record
 * messageEnAttente, which envoieMessage then delivers; events without a position or parameter of
 * their own reuse what the record last held. activeSurHote, masque and desactivee share
 * changementEnCours, which keeps the form from reacting to losses of activation it causes itself.
 * desactivee does not hide the form but posts a message, which messageForme serves later.
 */
#include "vcl/FormeFigure.h"

#include "commun/BaseType.h"
#include "commun/baseProc.h"
#include "vcl/AvisPostes.h"

namespace vcl {

namespace {

// A white pixel around an active figure's picture.
constexpr int largeurBordForme = 1;

}  // namespace

HWND fenetreRacine(HWND fenetre) {
    if (fenetre == nullptr || IsWindow(fenetre) == FALSE) return nullptr;
    // GA_ROOT answers the window itself when it is already top-level, hence the comparison below.
    const HWND racine = GetAncestor(fenetre, GA_ROOT);
    return racine == fenetre ? nullptr : racine;
}

FormeFigure::FormeFigure(std::int32_t numero, HWND hote, std::string_view parametres, ReglesFormeFigure regles)
    : numeroFigure(numero),
      fenetreHoteForme(hote),
      parametresFenetre(parametres.substr(0, longueurMaxParametresForme)),
      regles_(regles) {}

bool FormeFigure::creeForme() { return cree("FXFen", RGB(255, 255, 255), largeurBordForme); }

// Coordinates are cut to 16 signed bits: -5 stays -5, but 70000 becomes 4464.
void FormeFigure::transmet(std::uint32_t message, std::uint32_t wParam, int x, int y) {
    messageEnAttente.message = message;
    messageEnAttente.wParam = wParam;
    messageEnAttente.x = static_cast<std::int16_t>(x);
    messageEnAttente.y = static_cast<std::int16_t>(y);
    envoieMessage();
}

void FormeFigure::sourisEnfoncee(Bouton bouton, EtatTouches etat, int x, int y) {
    if (bouton == Bouton::milieu) {
        if (regles_.boutonMilieuIgnore) return;
    } else {
        messageEnAttente.message = bouton == Bouton::gauche ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    }
    messageEnAttente.x = static_cast<std::int16_t>(x);
    messageEnAttente.y = static_cast<std::int16_t>(y);
    // Shift with Ctrl or Alt must be tested before Shift alone, which would otherwise catch them.
    // The position is already recorded, so a key pressed later carries it even when a shortcut
    // took the click.
    if (etat.majuscule && etat.controle) {
        executionDirecteFigure();
    } else if (etat.majuscule && etat.alt) {
        // The notice code travels where WM_KEYUP normally has its key, and the call returns only
        // once the host has handled it.
        SendMessageA(fenetreHoteForme, WM_KEYUP, commun::avisClicMajAlt, 0);
    } else if (etat.majuscule) {
        afficheMenuFigure();
    } else if (ignoreClicSuivant) {
        // One plain press is swallowed and the next goes through; presses with Shift leave the
        // flag set.
        ignoreClicSuivant = false;
    } else {
        transmet(messageEnAttente.message, messageEnAttente.wParam, x, y);
    }
}

// Modifiers and ignoreClicSuivant play no part here, so the dispatcher can receive a release whose
// press was swallowed or taken by a shortcut.
void FormeFigure::sourisRelachee(Bouton bouton, EtatTouches, int x, int y) {
    std::uint32_t message = messageEnAttente.message;
    if (bouton == Bouton::milieu) {
        if (regles_.boutonMilieuIgnore) return;
    } else {
        message = bouton == Bouton::gauche ? WM_LBUTTONUP : WM_RBUTTONUP;
    }
    transmet(message, messageEnAttente.wParam, x, y);
}

void FormeFigure::sourisDeplacee(bool gaucheOuDroit, int x, int y) {
    if (gaucheOuDroit && active()) transmet(WM_MOUSEMOVE, messageEnAttente.wParam, x, y);
}

void FormeFigure::doubleClic() {
    // Set before the menu call, so that it is already in force while that call runs.
    ignoreClicSuivant = true;
    afficheMenuFigure();
}

// With a mask of 0xFF, a code of 0x141 goes out as 0x41; the default mask changes nothing.
void FormeFigure::toucheEnfoncee(UINT touche) {
    transmet(WM_KEYDOWN, touche & regles_.masqueTouche, messageEnAttente.x, messageEnAttente.y);
}

void FormeFigure::toucheRelachee(UINT touche) {
    transmet(WM_KEYUP, touche & regles_.masqueTouche, messageEnAttente.x, messageEnAttente.y);
}

void FormeFigure::caractere(UINT code) {
    transmet(WM_CHAR, code & regles_.masqueCaractere, messageEnAttente.x, messageEnAttente.y);
}

// The early returns leave changementEnCours false, as does a form that is kept shown, so a later
// loss of activation is examined afresh.
void FormeFigure::desactivee() {
    if (changementEnCours) return;
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage != nullptr && partage->infoObjetOuverte) return;
    if (commun::boiteMessageOuverte) return;
    // Heard once the loop runs, before the hiding posted next, and only while
    // the slot still holds the figure activated: the loss of the activation
    // may come of the host destroying the figure or putting another in its
    // slot, or come late, after the host changed it whole from a notice.
    if (figureModifiee())
        posteAvisHote(handle(), commun::avisFigureModifiee, commun::serieTravailDiffere(serieActivee_));
    if (garderALaDesactivation()) return;
    PostMessageA(handle(), commun::messageDesactiveFigure, 0, 0);
    // Told once: the form may hear of the same loss twice (focus and activation).
    changementEnCours = true;
}

bool FormeFigure::messageForme(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case WM_COMMAND:
            transmet(WM_COMMAND, static_cast<std::uint32_t>(w), static_cast<std::int16_t>(LOWORD(l)),
                     static_cast<std::int16_t>(HIWORD(l)));
            return true;
        case WM_TIMER:
            if (w == commun::timerSuiviHote)
                suitHote();
            else
                transmet(WM_TIMER, static_cast<std::uint32_t>(w), static_cast<std::int16_t>(LOWORD(l)),
                         static_cast<std::int16_t>(HIWORD(l)));
            return true;
        case commun::messageFigureImportations:
            importeMouvements();
            return true;
        case commun::messageActiveFigure:
            activeParMessage();
            return true;
        case commun::messageDesactiveFigure:
            masqueParMessage();
            return true;
        case messageAvisHote:
            // The serial is read now, at delivery, to be set against the one from the activation
            // that desactivee posted.
            relaieAvisHote(fenetreHoteForme, w, l, commun::serieTravailDiffere(serieFigure()));
            return true;
        default:
            return false;
    }
}

void FormeFigure::activeSurHote(HWND& fenetreHoteRacine, HWND& fenetreDessin) {
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        partage != nullptr && commun::annexeInscrite(*partage) && partage->proprietaireAnnexe == handle()) {
        commun::demandeAffichageAnnexe(*partage, handle());
        return;
    }
    // Held until the end, because placing and showing the form can move the activation and
    // desactivee would then post a hiding.
    changementEnCours = true;
    serieActivee_ = serieFigure();
    const HWND hote = fenetreHoteForme;
    if (fenetreHoteRacine == nullptr && hote != nullptr) fenetreHoteRacine = fenetreRacine(hote);
    GetWindowRect(hote, &rectangleHote);
    // Has to come before the refresh below, which is to draw into the form and no longer into the
    // host.
    fenetreDessin = handle();
    poseSur(hote, rectangleHote.right - rectangleHote.left, rectangleHote.bottom - rectangleHote.top);
    ignoreClicSuivant = false;
    montre();
    rafraichitFigureActivee();
    apresActivation();
    changementEnCours = false;
}

void FormeFigure::masque() {
    // Set before hiding, since hiding an active form makes it lose the activation and desactivee
    // would post another hiding.
    changementEnCours = true;
    cache();
}

}  // namespace vcl
