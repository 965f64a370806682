/*
 * Reads what the screen really shows of a window and measures it. A window is repainted until the
 * screen agrees with its own surface wherever it is visible, twice in a row with the same picture;
 * the result becomes an array of colours, row by row from the top, on which the counts, ink
 * rectangles and bitmap files work. The later functions list a window's visible children and
 * compare the ink of captions and column titles with that of the same text drawn whole, so that a
 * cut title shows as a narrower one.
 */
#include "test/support/CaptureEcran.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

#include "test/support/CheminsEssai.h"
#include "test/support/Encre.h"
#include "test/support/HoteDll.h"
#include "test/support/ImageLue.h"

namespace tests {

void metAuPremierPlan(HWND fenetre, POINT coin) {
    // Wholly on the screen: what lies beyond its edge is never painted.
    RECT r{};
    GetWindowRect(fenetre, &r);
    // The minimum is taken first, so a window larger than the screen ends at 0 and keeps its top
    // left corner visible. With a screen 1920 wide and a window 400 wide, an asked x of 1800
    // becomes 1520, and -50 becomes 0.
    const int x = std::max(0, std::min<int>(coin.x, GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)));
    const int y = std::max(0, std::min<int>(coin.y, GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)));
    SetWindowPos(fenetre, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    pompeMessages();
}

namespace {

RECT clientALEcran(HWND fenetre) {
    RECT r{};
    GetClientRect(fenetre, &r);
    // The rectangle is mapped as two points, its corners, from client to screen coordinates.
    MapWindowPoints(fenetre, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Which pixels of the client area (given in screen coordinates) the screen
// shows of the window itself: neither under another window, nor cut away by
// a parent or the screen's edge.
std::vector<bool> partieVisible(HWND fenetre, const RECT& ecran) {
    const int largeur = ecran.right - ecran.left, hauteur = ecran.bottom - ecran.top;
    // One flag per client pixel, row by row. All start hidden, so a region that is empty or can't
    // be read leaves nothing visible, and concordent then refuses the picture.
    std::vector<bool> visible(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur), false);
    // Its children's places included: they are seen as part of it.
    const HDC dc = GetDCEx(fenetre, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    // GetRandomRgn fills a region that already exists; it answers 1 only when it has put one
    // there.
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    // SYSRGN: the visible region of the context, in screen coordinates.
    if (GetRandomRgn(dc, region, SYSRGN) == 1) {
        // The first call, without a buffer, gives the size needed; the second fills it.
        std::vector<char> donnees(GetRegionData(region, 0, nullptr));
        auto* rd = reinterpret_cast<RGNDATA*>(donnees.data());
        if (!donnees.empty() && GetRegionData(region, static_cast<DWORD>(donnees.size()), rd) != 0) {
            // Each rectangle is cut to the client area, then shifted to its origin. With a client
            // area at (100, 50) and 200 wide, the screen pixel (103, 52) sets flag 2 * 200 + 3 =
            // 403.
            const auto* rects = reinterpret_cast<const RECT*>(rd->Buffer);
            for (DWORD i = 0; i < rd->rdh.nCount; ++i)
                for (LONG y = std::max(rects[i].top, ecran.top); y < std::min(rects[i].bottom, ecran.bottom); ++y)
                    for (LONG x = std::max(rects[i].left, ecran.left); x < std::min(rects[i].right, ecran.right); ++x)
                        visible[static_cast<std::size_t>(y - ecran.top) * static_cast<std::size_t>(largeur) +
                                static_cast<std::size_t>(x - ecran.left)] = true;
        }
    }
    DeleteObject(region);
    ReleaseDC(fenetre, dc);
    return visible;
}

// Whether two pictures of the client area agree wherever the window is
// seen, and it is seen somewhere.
bool concordent(const ImageLue& ecran, const ImageLue& propre, const std::vector<bool>& visible) {
    // GDI may still hold drawing calls in its batch; they must be done before pixels are read.
    GdiFlush();
    bool vue = false;
    std::size_t i = 0;
    for (int y = 0; y < ecran.hauteur(); ++y)
        for (int x = 0; x < ecran.largeur(); ++x, ++i) {
            if (!visible[i]) continue;
            vue = true;
            if (ecran.pixel(x, y) != propre.pixel(x, y)) return false;
        }
    // A window with no visible pixel has proved nothing, so it does not count as agreeing.
    return vue;
}

void litEcran(HDC dc, const RECT& ecran) {
    const HDC ecranDc = GetDC(nullptr);
    BitBlt(dc, 0, 0, ecran.right - ecran.left, ecran.bottom - ecran.top, ecranDc, ecran.left, ecran.top, SRCCOPY);
    ReleaseDC(nullptr, ecranDc);
}

}  // namespace

bool peintEtAttend(HWND fenetre, CaptureEcran* capture, DWORD delaiMs) {
    // The place is read once for the whole wait: the window must neither move nor change size
    // until the function returns.
    const RECT ecran = clientALEcran(fenetre);
    const int largeur = std::max<int>(ecran.right - ecran.left, 0), hauteur = std::max<int>(ecran.bottom - ecran.top, 0);
    ImageLue lue(largeur, hauteur), propre(largeur, hauteur), precedente(largeur, hauteur);
    const HWND racine = GetAncestor(fenetre, GA_ROOT);
    // Only a window already topmost is raised again after a mismatch; any other keeps its place in
    // the stacking order.
    const bool auPremierPlan = (GetWindowLongPtrA(racine, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    const auto arrivee = [&](const ImageLue& image) {
        // What the window painted, from its own surface, wherever the
        // screen shows the window.
        const HDC dc = GetDC(fenetre);
        BitBlt(propre.dc(), 0, 0, largeur, hauteur, dc, 0, 0, SRCCOPY);
        ReleaseDC(fenetre, dc);
        if (concordent(image, propre, partieVisible(fenetre, ecran))) return true;
        if (auPremierPlan) SetWindowPos(racine, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return false;
    };
    // The screen may hold still on a paint not yet finished (under the
    // emulated 32-bit Wine it once showed a dialog's background without its
    // controls, the same on its surface): what it shows counts once a whole
    // new paint puts the same picture there again.
    const ULONGLONG fin = GetTickCount64() + delaiMs;
    bool arrive = false, premier = true;
    for (;;) {
        RedrawWindow(fenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // All rounds share one deadline. With a delay of 5000 ms and a first round that took 1200,
        // the second may wait 3800 at most. Testing against the end first keeps the unsigned
        // subtraction from wrapping.
        const ULONGLONG maintenant = GetTickCount64();
        const bool lu = maintenant < fin && litQuandStable(
                                                lue, [&](HDC dc) { litEcran(dc, ecran); }, arrivee, Boucle::toute,
                                                static_cast<DWORD>(fin - maintenant));
        if (!lu) break;
        // The first round has no earlier picture to compare with, so success takes at least two
        // full paints.
        if (!premier && lue.differences(precedente) == 0) {
            arrive = true;
            break;
        }
        premier = false;
        BitBlt(precedente.dc(), 0, 0, largeur, hauteur, lue.dc(), 0, 0, SRCCOPY);
    }
    // Filled on failure too, with the last picture read, which clientDe needs for its report.
    if (capture != nullptr) *capture = CaptureEcran(lue);
    return arrive;
}

CaptureEcran CaptureEcran::clientDe(HWND fenetre) {
    // An empty rectangle gives a capture of size 0 without reading the screen; peintEtAttend
    // replaces it.
    CaptureEcran capture(RECT{});
    if (!peintEtAttend(fenetre, &capture)) {
        char classe[128] = {};
        GetClassNameA(fenetre, classe, sizeof classe);
        ADD_FAILURE() << "the screen did not show what the " << nomFenetre(fenetre) << " painted within "
                      << delaiImageStableMs / 1000
                      << " s; what it showed: " << capture.ecritImageEchec(std::string("pas-a-l-ecran-") + classe);
    }
    return capture;
}

// An inverted rectangle counts as empty: its negative sizes become 0 and the screen is not read.
CaptureEcran::CaptureEcran(const RECT& ecran)
    : largeur_(std::max<int>(ecran.right - ecran.left, 0)), hauteur_(std::max<int>(ecran.bottom - ecran.top, 0)) {
    pixels_.assign(static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_), 0);
    if (largeur_ == 0 || hauteur_ == 0) return;
    const ImageLue lue(largeur_, hauteur_);
    litEcran(lue.dc(), ecran);
    *this = CaptureEcran(lue);
}

CaptureEcran::CaptureEcran(const ImageLue& image) : largeur_(image.largeur()), hauteur_(image.hauteur()) {
    GdiFlush();
    pixels_.reserve(static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_));
    for (int y = 0; y < hauteur_; ++y)
        for (int x = 0; x < largeur_; ++x) pixels_.push_back(image.pixel(x, y));
}

// Outside the picture the answer is CLR_INVALID, which equals no pixel's colour.
COLORREF CaptureEcran::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return CLR_INVALID;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(x)];
}

// The zone is cut to the picture, its right and bottom edges excluded: columns -3 to 5 of a
// picture 4 wide count columns 0 to 3.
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

// A pixel lying in several excluded rectangles is still left out once. In a 10 by 10 picture with
// a 10 by 2 band excluded, 20 matching pixels out of 80 give 0.25. With everything excluded the
// answer is 0, and `comptes` lets the caller tell that case apart.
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
    // A negative height declares the rows stored from the top down, the order of pixels_.
    info.biHeight = -hauteur_;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    BITMAPFILEHEADER tete{};
    tete.bfType = 0x4D42;
    tete.bfOffBits = sizeof tete + sizeof info;
    // At 32 bits a row needs no padding, so the size is the headers plus four bytes per pixel: 54
    // + 24 = 78 for a 2 by 3 picture.
    tete.bfSize = static_cast<DWORD>(tete.bfOffBits + pixels_.size() * 4);
    std::FILE* f = std::fopen(fichier.c_str(), "wb");
    if (f == nullptr) return false;
    bool ecrit = std::fwrite(&tete, sizeof tete, 1, f) == 1 && std::fwrite(&info, sizeof info, 1, f) == 1;
    // A COLORREF has red in its lowest byte, a 32-bit BI_RGB pixel has blue there, hence the
    // conversion before writing.
    std::vector<DWORD> rangees(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), rangees.begin(), vcl::motDIB);
    if (!rangees.empty()) ecrit = ecrit && std::fwrite(rangees.data(), 4, rangees.size(), f) == rangees.size();
    // fclose comes first in the condition so that the file is closed even after a failed write;
    // its own failure, such as a last flush refused, counts too.
    return std::fclose(f) == 0 && ecrit;
}

std::string CaptureEcran::ecritImageEchec(const std::string& nom) const {
    const std::string dossier = dossierImagesEchec();
    // The result is ignored because the call also fails when the folder exists. It creates one
    // level only, so the parent folder must be there.
    CreateDirectoryA(cheminWindows(dossier).c_str(), nullptr);
    const std::string fichier = dossier + "/" + nom + ".bmp";
    return ecritBmp(cheminWindows(fichier)) ? fichier : "(" + fichier + " could not be written)";
}

namespace {

BOOL CALLBACK retiensEnfant(HWND h, LPARAM l) {
    auto* liste = reinterpret_cast<std::pair<HWND, std::vector<EnfantVisible>*>*>(l);
    // EnumChildWindows also visits the children's own children; only direct, visible ones are
    // kept. Returning TRUE carries the enumeration on.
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
    // This pair can live on the stack, as the enumeration ends before EnumChildWindows returns.
    std::pair<HWND, std::vector<EnfantVisible>*> liste{fenetre, &enfants};
    EnumChildWindows(fenetre, retiensEnfant, reinterpret_cast<LPARAM>(&liste));
    return enfants;
}

namespace {

// The system's caption font.
vcl::Police policeLegende() {
    NONCLIENTMETRICSA metriques{};
    metriques.cbSize = sizeof metriques;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metriques, &metriques, 0);
    return vcl::Police(CreateFontIndirectA(&metriques.lfCaptionFont));
}

}  // namespace

EncresTexte encresLegende(HWND fenetre) {
    EncresTexte e;
    // One more character leaves room for the terminating zero; the second resize cuts the string
    // to what was really copied.
    e.texte.resize(static_cast<std::size_t>(GetWindowTextLengthA(fenetre)) + 1);
    e.texte.resize(static_cast<std::size_t>(GetWindowTextA(fenetre, e.texte.data(), static_cast<int>(e.texte.size()))));
    RECT w{}, c{};
    GetWindowRect(fenetre, &w);
    GetClientRect(fenetre, &c);
    MapWindowPoints(fenetre, nullptr, reinterpret_cast<POINT*>(&c), 2);
    const vcl::ContexteMemoire copie(w.right - w.left, w.bottom - w.top);
    copieFenetrePeinte(fenetre, copie, PartieFenetre::entiere);
    // The frame is as wide at the top as at the left.
    const int cadre = c.left - w.left, bouton = GetSystemMetrics(SM_CXSIZE);
    const auto style = static_cast<DWORD>(GetWindowLongPtrA(fenetre, GWL_STYLE));
    // With either the minimize or the maximize box the system draws both beside the close button,
    // hence three places; otherwise there is only the close button.
    const int boutons = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0 ? 3 : 1;
    // The band leaves out the icon's place at the left and the buttons at the right. For a window
    // 400 wide, a frame of 4, three buttons of 18 and a caption height of 19, it spans columns 22
    // to 340 and rows 5 to 21.
    const RECT bande{cadre + bouton, cadre + 1, copie.largeur() - cadre - boutons * bouton - 2,
                     cadre + GetSystemMetrics(SM_CYCAPTION) - 2};
    e.dessinee = taille(encreSurFond(copie, bande, cadre + 1));
    e.entiere = encreTexte(policeLegende().get(), e.texte);
    return e;
}

EncresTexte encresTitreColonne(HWND grille, int colonne) {
    EncresTexte e;
    const HWND entete = reinterpret_cast<HWND>(SendMessageA(grille, LVM_GETHEADER, 0, 0));
    char texte[256] = {};
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = texte;
    item.cchTextMax = sizeof texte;
    SendMessageA(entete, HDM_GETITEMA, static_cast<WPARAM>(colonne), reinterpret_cast<LPARAM>(&item));
    e.texte = texte;
    RECT r{};
    SendMessageA(entete, HDM_GETITEMRECT, static_cast<WPARAM>(colonne), reinterpret_cast<LPARAM>(&r));
    const SIZE t = tailleClient(entete);
    // The copy has the header's client coordinates, so the item's rectangle applies to it
    // unchanged.
    const vcl::ContexteMemoire copie(t.cx, t.cy);
    copieFenetrePeinte(entete, copie);
    // Two pixels are taken off each side to keep the item's borders out of the measured ink.
    e.dessinee = taille(encreSurFond(copie, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, r.top + 2));
    // The reference is drawn in the header's own font, without which the two sizes could not be
    // compared.
    e.entiere = encreTexte(reinterpret_cast<HFONT>(SendMessageA(entete, WM_GETFONT, 0, 0)), e.texte);
    return e;
}

void verifieTableauLisible(HWND fenetre, const std::vector<std::string>& titres) {
    const SIZE client = tailleClient(fenetre);
    const HWND grille = GetDlgItem(fenetre, 3);
    RECT g{};
    GetWindowRect(grille, &g);
    // The grid's outer size, borders included, is compared with the parent's client size.
    EXPECT_EQ(g.right - g.left, client.cx) << "the grid fills the client area";
    EXPECT_EQ(g.bottom - g.top, client.cy);
    const EncresTexte legende = encresLegende(fenetre);
    EXPECT_NE(legende.texte.find(": Tableau de valeurs"), std::string::npos) << legende.texte;
    EXPECT_NEAR(legende.dessinee.cx, legende.entiere.cx, 1) << "the caption drawn whole";
    // `titres` follows the column order; one pixel of difference is allowed between the drawn
    // title and the whole one.
    for (std::size_t c = 0; c < titres.size(); ++c) {
        const EncresTexte titre = encresTitreColonne(grille, static_cast<int>(c));
        EXPECT_EQ(titre.texte, titres[c]);
        EXPECT_NEAR(titre.dessinee.cx, titre.entiere.cx, 1) << titres[c];
        EXPECT_NEAR(titre.dessinee.cy, titre.entiere.cy, 1) << titres[c];
    }
}

}  // namespace tests
