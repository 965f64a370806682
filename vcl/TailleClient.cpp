#include "vcl/TailleClient.h"

#include <string>

#include "vcl/Gdi.h"

namespace vcl {

namespace {

SIZE tailleExterieure(HWND fenetre) {
    RECT r{};
    GetWindowRect(fenetre, &r);
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

SIZE donneTailleClient(HWND fenetre, int largeur, int hauteur) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_STYLE));
    const auto etendu = static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_EXSTYLE));
    RECT cadre{0, 0, largeur, hauteur};
    AdjustWindowRectEx(&cadre, style, GetMenu(fenetre) != nullptr, etendu);
    constexpr UINT sansBouger = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(fenetre, nullptr, 0, 0, cadre.right - cadre.left, cadre.bottom - cadre.top, sansBouger);
    // The menu bar's rows are laid out for the width just set; the width
    // stays, so one correction of the height is enough.
    RECT client{};
    GetClientRect(fenetre, &client);
    const SIZE exterieur = tailleExterieure(fenetre);
    const int manque = hauteur - (client.bottom - client.top);
    if (manque != 0) SetWindowPos(fenetre, nullptr, 0, 0, exterieur.cx, exterieur.cy + manque, sansBouger);
    return tailleExterieure(fenetre);
}

int largeurClientPourLegende(HWND fenetre) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_STYLE));
    const auto etendu = static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_EXSTYLE));
    std::string legende(static_cast<std::size_t>(GetWindowTextLengthA(fenetre)) + 1, '\0');
    legende.resize(static_cast<std::size_t>(GetWindowTextA(fenetre, legende.data(), static_cast<int>(legende.size()))));
    NONCLIENTMETRICSA metriques{};
    metriques.cbSize = sizeof metriques;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metriques, &metriques, 0);
    const Police police(CreateFontIndirectA(&metriques.lfCaptionFont));
    const HDC dc = GetDC(fenetre);
    SIZE texte{};
    {
        const Selection s(dc, police.get());
        GetTextExtentPoint32A(dc, legende.c_str(), static_cast<int>(legende.size()), &texte);
    }
    ReleaseDC(fenetre, dc);
    // The caption's buttons: close, and minimise and maximise together when
    // either is asked for; the icon of the system menu at the left. Each
    // button takes a caption button's width; a few pixels more stand around
    // the text.
    const int bouton = metriques.iCaptionWidth;
    int boutons = (style & WS_SYSMENU) != 0 ? 1 : 0;
    if ((style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0) boutons += 2;
    const bool icone = (style & WS_SYSMENU) != 0 && (etendu & (WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME)) == 0;
    constexpr int marges = 16;
    return texte.cx + (boutons + (icone ? 1 : 0)) * bouton + marges;
}

}  // namespace vcl
