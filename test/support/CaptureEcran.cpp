#include "test/support/CaptureEcran.h"

#include <algorithm>
#include <cstdio>

#include "test/support/Encre.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"

namespace tests {

void metAuPremierPlan(HWND fenetre, POINT coin) {
    // Wholly on the screen: what lies beyond its edge is never painted.
    RECT r{};
    GetWindowRect(fenetre, &r);
    const int x = std::max(0, std::min<int>(coin.x, GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)));
    const int y = std::max(0, std::min<int>(coin.y, GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)));
    SetWindowPos(fenetre, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    pompeMessages();
}

void peintEtAttend(HWND fenetre) {
    RedrawWindow(fenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pompeMessages();
    // The window system copies what was painted to the screen on its own
    // time (under Wine, a window's surface is flushed from the loop): let
    // the loop run a little before the screen is read.
    pompeMessagesJusqua([] { return false; }, 150);
    GdiFlush();
}

CaptureEcran CaptureEcran::clientDe(HWND fenetre) {
    peintEtAttend(fenetre);
    RECT r{};
    GetClientRect(fenetre, &r);
    POINT coin{0, 0};
    ClientToScreen(fenetre, &coin);
    OffsetRect(&r, coin.x, coin.y);
    return CaptureEcran(r);
}

CaptureEcran::CaptureEcran(const RECT& ecran)
    : largeur_(std::max<int>(ecran.right - ecran.left, 0)), hauteur_(std::max<int>(ecran.bottom - ecran.top, 0)) {
    pixels_.assign(static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_), 0);
    if (largeur_ == 0 || hauteur_ == 0) return;
    const ImageLue lue(largeur_, hauteur_);
    const HDC ecranDc = GetDC(nullptr);
    BitBlt(lue.dc(), 0, 0, largeur_, hauteur_, ecranDc, ecran.left, ecran.top, SRCCOPY);
    ReleaseDC(nullptr, ecranDc);
    GdiFlush();
    auto p = pixels_.begin();
    for (int y = 0; y < hauteur_; ++y)
        for (int x = 0; x < largeur_; ++x) {
            const COLORREF c = lue.pixel(x, y);
            *p++ = (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
                   GetBValue(c);
        }
}

COLORREF CaptureEcran::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return CLR_INVALID;
    const std::uint32_t v = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) +
                                    static_cast<std::size_t>(x)];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int CaptureEcran::nombre(COLORREF couleur, RECT zone) const {
    int n = 0;
    for (int y = std::max<int>(zone.top, 0); y < std::min<int>(zone.bottom, hauteur_); ++y)
        for (int x = std::max<int>(zone.left, 0); x < std::min<int>(zone.right, largeur_); ++x)
            n += pixel(x, y) == couleur;
    return n;
}

RECT CaptureEcran::encre(COLORREF fond, RECT zone) const {
    return rectangleEncre(zone, largeur_, hauteur_, [&](int x, int y) { return pixel(x, y) != fond; });
}

double CaptureEcran::proportion(COLORREF couleur, const std::vector<RECT>& exclues, int* comptes) const {
    int total = 0, deCouleur = 0;
    for (int y = 0; y < hauteur_; ++y)
        for (int x = 0; x < largeur_; ++x) {
            const POINT p{x, y};
            if (std::any_of(exclues.begin(), exclues.end(), [&](const RECT& r) { return PtInRect(&r, p) != FALSE; }))
                continue;
            ++total;
            deCouleur += pixel(x, y) == couleur;
        }
    if (comptes != nullptr) *comptes = total;
    return total > 0 ? static_cast<double>(deCouleur) / total : 0.0;
}

bool CaptureEcran::ecritBmp(const std::string& fichier) const {
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = largeur_;
    info.biHeight = -hauteur_;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    BITMAPFILEHEADER tete{};
    tete.bfType = 0x4D42;
    tete.bfOffBits = sizeof tete + sizeof info;
    tete.bfSize = static_cast<DWORD>(tete.bfOffBits + pixels_.size() * 4);
    std::FILE* f = std::fopen(fichier.c_str(), "wb");
    if (f == nullptr) return false;
    bool ecrit = std::fwrite(&tete, sizeof tete, 1, f) == 1 && std::fwrite(&info, sizeof info, 1, f) == 1;
    if (!pixels_.empty()) ecrit = ecrit && std::fwrite(pixels_.data(), 4, pixels_.size(), f) == pixels_.size();
    return std::fclose(f) == 0 && ecrit;
}

namespace {

BOOL CALLBACK retiensEnfant(HWND h, LPARAM l) {
    auto* liste = reinterpret_cast<std::pair<HWND, std::vector<EnfantVisible>*>*>(l);
    if (GetParent(h) != liste->first || !IsWindowVisible(h)) return TRUE;
    EnfantVisible e;
    e.hwnd = h;
    char classe[128] = {};
    GetClassNameA(h, classe, sizeof classe);
    e.classe = classe;
    e.texte = texteFenetre(h);
    GetWindowRect(h, &e.place);
    MapWindowPoints(nullptr, liste->first, reinterpret_cast<POINT*>(&e.place), 2);
    liste->second->push_back(std::move(e));
    return TRUE;
}

}  // namespace

std::vector<EnfantVisible> enfantsVisibles(HWND fenetre) {
    std::vector<EnfantVisible> enfants;
    std::pair<HWND, std::vector<EnfantVisible>*> liste{fenetre, &enfants};
    EnumChildWindows(fenetre, retiensEnfant, reinterpret_cast<LPARAM>(&liste));
    return enfants;
}

}  // namespace tests
