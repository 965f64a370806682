/*
 * Shows a painted area that may be larger than its window, through two scroll bars. The area's
 * size and the offset x_, y_ are the shared state: changes of size, scroll messages and direct
 * moves all pass through metAJourBarres, which gives them to the bars and reads back the offset
 * they accept. The next paint shifts its origin by that offset. cree comes first, as the rest
 * works on the window's handle.
 */
#include "vcl/BoiteDefilante.h"

#include <algorithm>
#include <utility>

namespace vcl {

namespace {

constexpr int pasLigne = 16;

}  // namespace

bool BoiteDefilante::cree(HWND parent, RECT r, COLORREF fond, std::function<void(HDC)> peint) {
    peint_ = std::move(peint);
    if (!FenetrePeinte::cree("FXBoiteDefilante", "", WS_POPUP | WS_BORDER | WS_HSCROLL | WS_VSCROLL, 0, fond,
                             [this](HDC dc) {
                                 // The painter draws in the area's own coordinates: with y_ at 32,
                                 // its row 32 lands on the window's top row.
                                 SetViewportOrgEx(dc, -x_, -y_, nullptr);
                                 if (peint_) peint_(dc);
                             }))
        return false;
    fixeParent(parent);
    MoveWindow(handle(), r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    return true;
}

void BoiteDefilante::fixeZone(int largeur, int hauteur) {
    largeur_ = std::max(largeur, 0);
    hauteur_ = std::max(hauteur, 0);
    metAJourBarres();
    InvalidateRect(handle(), nullptr, TRUE);
}

void BoiteDefilante::montre(bool visible) {
    if (visible)
        FenetrePeinte::montre(false);
    else
        cache();
}

void BoiteDefilante::defileVerticalementA(int y) {
    // Only the lower bound is applied here; the bar limits the upper one in metAJourBarres.
    y_ = std::max(y, 0);
    metAJourBarres();
    InvalidateRect(handle(), nullptr, TRUE);
}

void BoiteDefilante::metAJourBarres() {
    RECT client{};
    GetClientRect(handle(), &client);
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The range includes its last value, so a width of 300 runs from 0 to 299.
    si.nMax = largeur_ - 1;
    si.nPage = static_cast<UINT>(client.right);
    si.nPos = x_;
    SetScrollInfo(handle(), SB_HORZ, &si, TRUE);
    si.nMax = hauteur_ - 1;
    si.nPage = static_cast<UINT>(client.bottom);
    si.nPos = y_;
    SetScrollInfo(handle(), SB_VERT, &si, TRUE);
    // The bars keep their positions inside a smaller area.
    x_ = GetScrollPos(handle(), SB_HORZ);
    y_ = GetScrollPos(handle(), SB_VERT);
}

void BoiteDefilante::defile(int barre, int code) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(handle(), barre, &si);
    int pos = si.nPos;
    switch (code) {
        case SB_LINEUP: pos -= pasLigne; break;
        case SB_LINEDOWN: pos += pasLigne; break;
        case SB_PAGEUP: pos -= static_cast<int>(si.nPage); break;
        case SB_PAGEDOWN: pos += static_cast<int>(si.nPage); break;
        case SB_THUMBTRACK:
        // The 32-bit position comes from the bar, since the message itself carries only 16 bits.
        case SB_THUMBPOSITION: pos = si.nTrackPos; break;
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = si.nMax; break;
        default: return;
    }
    // With a height of 300 and a page of 100 the last position is 299 - 100 + 1 = 200. An area
    // smaller than the page would give a negative bound, which the inner max raises to 0.
    pos = std::clamp(pos, 0, std::max(0, si.nMax - static_cast<int>(si.nPage) + 1));
    (barre == SB_HORZ ? x_ : y_) = pos;
    metAJourBarres();
    InvalidateRect(handle(), nullptr, TRUE);
}

bool BoiteDefilante::traite(UINT message, WPARAM w, LPARAM l, LRESULT& resultat) {
    switch (message) {
        case WM_SIZE:
            // A larger window can lower the last position, so the offset is limited again.
            metAJourBarres();
            return false;
        case WM_HSCROLL:
        case WM_VSCROLL:
            defile(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(w));
            resultat = 0;
            return true;
        default:
            return FenetrePeinte::traite(message, w, l, resultat);
    }
}

}  // namespace vcl
