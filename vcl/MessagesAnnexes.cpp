/*
 * Sorts the window messages of the palettes and choosers and calls the matching action supplied by
 * the engine. Both dispatchers set the result to 0 first, then answer true when the message is
 * dealt with and false when the caller must carry on with it. A click's effects come back as
 * invalidated rectangles, which the next WM_PAINT redraws.
 */
#include "vcl/MessagesAnnexes.h"

#include <algorithm>

#include "commun/BaseType.h"
#include "commun/Messages.h"
#include "vcl/Controles.h"

namespace vcl {

namespace {

// The close box: false (the close goes on) while the engine closes its annexes.
bool caseDeFermeture(const std::function<void()>& ferme) {
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    // Without a shared record, no general closing is assumed and the action runs.
    if (partage != nullptr && partage->fermetureAnnexeEnCours) return false;
    ferme();
    return true;
}

RECT versRect(const commun::TrectangleStyle& r) { return {r.gauche, r.haut, r.droite, r.bas}; }

// Under the cells, the titles and the buttons: the button-face colour.
void peintFondPalette(HWND fenetre, HDC dc) {
    RECT r{};
    GetClientRect(fenetre, &r);
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

bool traiteMessagePalette(HWND fenetre, UINT message, WPARAM w, LPARAM l, const TactionsPalette& a,
                          LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        // The palette is painted entirely by hand, its background with it, in
        // the paint itself: the bar and the preview box are invalidated
        // without erasing, and an erase apart would only flicker.
        case WM_ERASEBKGND: resultat = 1; return true;
        // The context is clipped to the invalidated region, so redrawing everything changes only
        // that part on screen. EndPaint must follow BeginPaint on every path.
        case WM_PAINT: {
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(fenetre, &ps);
            peintFondPalette(fenetre, dc);
            a.dessine(dc);
            EndPaint(fenetre, &ps);
            return true;
        }
        // Here the caller supplies the context in `w`, so there is no BeginPaint and no update
        // region.
        case WM_PRINTCLIENT:
            peintFondPalette(fenetre, reinterpret_cast<HDC>(w));
            a.dessine(reinterpret_cast<HDC>(w));
            return true;
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (!a.tousBoutons) return false;
            [[fallthrough]];
        // The cast to short keeps the sign: a low word of 0xFFFF is x = -1, not 65535.
        case WM_LBUTTONDOWN: a.clic(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))); return true;
        case WM_COMMAND:
            if (HIWORD(w) != BN_CLICKED) return false;
            switch (LOWORD(w)) {
                case idPaletteRappel: a.rappel(); return true;
                case idPaletteAide: a.aide(); return true;
                case idPaletteFermer: a.ferme(); return true;
                default: return false;
            }
        case commun::messageReponseChoix:
            // A double click leaves the chooser open for more.
            if (l != commun::choixDoubleClic) a.choixTermine();
            return true;
        case WM_CLOSE: return caseDeFermeture(a.ferme);
        default: return false;
    }
}

// The two flags are independent, so one click may invalidate both rectangles.
void invalideApresClic(HWND fenetre, const commun::TeffetClicPalette& effet, const commun::TrectangleStyle& barre,
                       const commun::TrectangleStyle& apercu) {
    if (effet.couleurChangee) {
        const RECT r = versRect(barre);
        InvalidateRect(fenetre, &r, FALSE);
    }
    if (effet.celluleChangee) {
        const RECT r = versRect(apercu);
        InvalidateRect(fenetre, &r, FALSE);
    }
}

bool traiteMessageChoix(UINT message, WPARAM w, LPARAM l, HWND liste, int hautListe, const TactionsChoix& a,
                        LRESULT& resultat) {
    resultat = 0;
    switch (message) {
        case WM_COMMAND:
            // Tested before the BN_CLICKED filter, which would turn the list's double click away.
            if (LOWORD(w) == idChoixListe && HIWORD(w) == LBN_DBLCLK) {
                a.accepte(true);
                return true;
            }
            if (HIWORD(w) != BN_CLICKED) return false;
            switch (LOWORD(w)) {
                case idChoixOk: a.accepte(false); return true;
                case idChoixAnnuler: a.annule(); return true;
                case idChoixAide: a.aide(); return true;
                default: return false;
            }
        case messageToucheControle:
        case WM_KEYDOWN: {
            // Esc and F4 cancel and give 1. For another key, messageToucheControle is still
            // answered, with 0, while WM_KEYDOWN is left to the caller.
            const bool annule = w == VK_ESCAPE || w == VK_F4;
            if (annule) a.annule();
            resultat = annule ? 1 : 0;
            return annule || message == messageToucheControle;
        }
        case WM_SIZE:
            // A client area of 200 by 150 with `hautListe` at 30 gives a list of 198 by 118. The
            // lower bound of 0 keeps a tiny or minimised window from giving negative sizes.
            MoveWindow(liste, 0, hautListe, std::max(LOWORD(l) - 2, 0), std::max(HIWORD(l) - hautListe - 2, 0), TRUE);
            return true;
        case WM_CLOSE: return caseDeFermeture(a.annule);
        default: return false;
    }
}

}  // namespace vcl
