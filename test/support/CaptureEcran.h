#pragma once
// What a window shows on the screen, read as its user sees it: the window and
// its children painted, the message loop run until the window system has put
// the result on the screen, then the pixels copied from the screen's own
// context. Not a back buffer and not a window asked to print itself: a window
// that paints no background shows there whatever lies under it (the figure,
// the black of a fresh screen), as it does to the user. And whether the
// texts a window shows (its caption, a list view's headings) are drawn whole.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test/support/ImageLue.h"
#include "test/support/LectureStable.h"

namespace tests {

// The test programs run side by side on one display, and most open their
// windows at the screen's origin: a screen capture must look at a window
// that no other program's covers. This moves a top-level window towards the
// lower right part of the screen (as far as it fits there), above every
// window that is not topmost.
inline constexpr POINT coinCapture{600, 520};
void metAuPremierPlan(HWND fenetre, POINT coin = coinCapture);

class CaptureEcran;

// Paints the window and its children now (frame, background, client), then
// runs the loop until the screen shows over its client area what the window
// painted there: two reads of the screen in a row are the same and agree
// with the window's own copy of its client area wherever the window is seen
// (a window raised above the others is raised again meanwhile, should
// another have come over it); and the window painted anew once more shows
// the same picture. The capture, when given, receives the last read. False
// when the deadline passed first.
bool peintEtAttend(HWND fenetre, CaptureEcran* capture = nullptr, DWORD delaiMs = delaiImageStableMs);

class CaptureEcran {
public:
    // The client area of the window once the screen shows it
    // (peintEtAttend); a test failure naming the window when the screen
    // did not show it in time. Pixel (0, 0) is the client's top left corner.
    static CaptureEcran clientDe(HWND fenetre);
    // A rectangle of the screen as it is now (screen coordinates).
    explicit CaptureEcran(const RECT& ecran);
    // A picture read before.
    explicit CaptureEcran(const ImageLue& image);

    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }
    // As a COLORREF (red in the low byte); CLR_INVALID outside.
    COLORREF pixel(int x, int y) const;
    // How many pixels of the zone (cut to the capture) have that colour.
    int nombre(COLORREF couleur, RECT zone) const;
    int nombre(COLORREF couleur) const { return nombre(couleur, {0, 0, largeur_, hauteur_}); }
    // The smallest rectangle of the zone holding every pixel that is not of
    // colour `fond`; empty (left >= right) when there is none.
    RECT encre(COLORREF fond, RECT zone) const;
    // The share (0..1) of the pixels outside the rectangles given (a
    // window's children) that have that colour; with `comptes`, how many
    // pixels were counted (0 when the rectangles cover everything).
    double proportion(COLORREF couleur, const std::vector<RECT>& exclues, int* comptes = nullptr) const;
    // Writes the capture as a 32-bit BMP file (to look at a failure).
    bool ecritBmp(const std::string& fichier) const;
    // Writes the capture as `nom`.bmp into the folder of the failure
    // pictures (dossierImagesEchec); the file's path, or a phrase telling
    // that it could not be written.
    std::string ecritImageEchec(const std::string& nom) const;

private:
    int largeur_ = 0, hauteur_ = 0;
    std::vector<COLORREF> pixels_;  // top-down
};

// The visible children of a window (direct ones) with their rectangles in
// its client coordinates.
struct EnfantVisible {
    HWND hwnd = nullptr;
    std::string classe, texte;
    RECT place{};
};
std::vector<EnfantVisible> enfantsVisibles(HWND fenetre);

// A text a window shows: its ink where it is drawn, and the ink of the same
// text drawn whole in the same font. A caption or a list view's heading cut
// to "..." covers less, or other, ink than the text drawn in full. The window
// is copied as the screen shows it (frame, caption and menu bar included).
struct EncresTexte {
    std::string texte;
    SIZE dessinee{}, entiere{};
};

// The caption of a top-level window, between the icon of its system menu
// and its buttons.
EncresTexte encresLegende(HWND fenetre);
// The heading of a list view's column, inside the edges of its item.
EncresTexte encresTitreColonne(HWND grille, int colonne);

// A table-of-values window as its user reads it: its grid (id 3) fills the
// client area, its caption ends with the phrase "Tableau de valeurs" and is
// drawn whole, and so is each heading of `titres`.
void verifieTableauLisible(HWND fenetre, const std::vector<std::string>& titres);

}  // namespace tests
