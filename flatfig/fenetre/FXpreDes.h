#pragma once
// The drawing block of a figure kept in step with its record: the rebuild
// paths, the back buffer and its copy to a window, resizing and the view
// commands. The transform itself is model arithmetic
// (calculeTransformationEcran, FXtype.h); the layout of the block and the
// records are the screen layer's (FXmiseEnPage, FXdessinsObjets), which this
// unit drives with the painter's scale and the trace bitmap's stamping.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "commun/ConventionAppel.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "flatfig/ecran/FXdessinsObjets.h"
#include "flatfig/ecran/FXmiseEnPage.h"
#include "flatfig/fenetre/FXDesFig.h"
#include "flatfig/modele/FXtype.h"
#include "vcl/Gdi.h"

namespace flatfig {

// The back buffer a drawing block holds: the figure painted at the drawing size.
struct TtamponDessin {
    vcl::Bitmap bitmap;
    std::int32_t largeur = 0, hauteur = 0;
    // The bitmap's context, made on first use; dropped before the bitmap is
    // replaced or selected into another context (a bitmap can be selected
    // into one context only).
    std::unique_ptr<ContexteTampon> contexte;
    // The lowest paint rank of a record rebuilt since the last paint (0 when
    // the whole block may have changed), and the layer kept during a drag.
    std::int32_t premierRangChange = 0;
    TcoucheGardee couche;
};

// While one lives, the figure's back-buffer paints are steps of a drag: the
// back buffer painted up to the first record rebuilt is kept from one step to
// the next, and each step paints only from there. Every other paint drops it.
class PasDeGlissement {
public:
    PasDeGlissement();
    ~PasDeGlissement();
    PasDeGlissement(const PasDeGlissement&) = delete;
    PasDeGlissement& operator=(const PasDeGlissement&) = delete;

private:
    bool avant_;
};
// The kept layer dropped (a drag starts).
void oublieCoucheGardee(TfigureFlatfig& f);

// The screen layer's layout and rebuilds at the scale of the picture being
// painted (1 on screen), traced objects stamped into the trace bitmap.
double echelleImage();
void miseEnPageBloc(TfigureFlatfig& f);
void construitDessinObjet(TfigureFlatfig& f, int a);
void construitDessinsFigure(TfigureFlatfig& f);
// Outside trace modes every record is dropped first; then all are built and
// the figure repainted. The standard call after any change of the figure.
void recalculeEtRepeint(TfigureFlatfig& f);
// In a trace mode the records are rebuilt over the old ones (each rebuild
// stamps a trace); otherwise recalculeEtRepeint.
void repeintSelonMode(TfigureFlatfig& f);
// The transform, the objects that follow the window, and a full rebuild.
void recalculeVue(TfigureFlatfig& f);

// The figure painted into its back buffer, made or resized to the drawing size.
void peintTampon(TfigureFlatfig& f);
// peintTampon, then the window the figure draws into, when it is visible, is
// invalidated (no erasing) and updated at once. While a figure is created and has no back
// buffer yet, the paint waits for the first copy.
void rafraichitFigure(TfigureFlatfig& f);
// The back buffer (painted first when there is none) copied into dc, its
// top-left corner at (x, y).
void copieTampon(TfigureFlatfig& f, HDC dc, int x = 0, int y = 0);

// The size of a figure's drawing, in pixels (a new figure's until its window
// gives it its own).
struct TtailleDessin {
    std::int32_t largeur = largeurFigureDefaut;
    std::int32_t hauteur = hauteurFigureDefaut;
};
// The drawing held by a client area: all of it for a figure in its own
// window, one pixel less each way for a hosted one (its form keeps a border).
TtailleDessin tailleDessinDuClient(const RECT& client, bool hebergee);
// The drawing size a figure takes in that window: its client area, one pixel
// less each way when the window is a host's (hebergee); the default size for
// no window or an empty client area.
TtailleDessin tailleDessinDansFenetre(HWND fenetre, bool hebergee);

// Reads the client size of the window the figure draws into (of the host
// window for a hosted figure, one pixel less each way); true when it changed,
// the transform and the window-bound objects then recomputed.
bool metAjourTailleFenetre(TfigureFlatfig& f);
// After a resize: a bitmap of the new size with the background and every
// stored trace replayed; the block stays marked as rebuilding (the resize
// path clears the mark at its end).
void refaitBitmapTraces(TfigureFlatfig& f);
// The resize path: new size, traces rescaled in a trace mode, full rebuild.
void fenetreRedimensionnee(TfigureFlatfig& f);

// View commands. Panning and zooming answer false, changing nothing, in a
// trace mode or when reframing is forbidden; dx, dy are in base units.
bool decaleVue(TfigureFlatfig& f, double dx, double dy);
bool zoomeVue(TfigureFlatfig& f, double facteur);
void vueInitiale(TfigureFlatfig& f);
// Switches that answer false when their command is not allowed.
bool basculeNoms(TfigureFlatfig& f);
bool basculeRepere(TfigureFlatfig& f);
void basculeTraitsEpais(TfigureFlatfig& f);
// Band height, kept between 3 and the drawing height - 5.
void fixeHauteurBandeau(TfigureFlatfig& f, std::int32_t hauteur);
// Moves one side (1 top, 2 left, 3 bottom, 4 right; other: none) of the page
// frame to x or y, in pixels of the drawing.
void deplaceBordCadre(TfigureFlatfig& f, std::int32_t x, std::int32_t y, std::uint8_t cote);
// Moves a display's box within the band.
void deplaceBoiteTexte(TfigureFlatfig& f, std::uint8_t objet, std::int32_t x, std::int32_t y);
// Moves point labels off each other and off the origin's "o" (separeEtiquettes)
// and repaints; true when some label was considered.
bool arrangeEtiquettes(TfigureFlatfig& f);

}  // namespace flatfig

extern "C" {
// Register convention. A number of no figure does nothing.
// Repaints the back buffer and the window of the figure.
void FX_REGISTRE FXmetAjourFenetre(std::int32_t numeroFigure);
// Copies the finished back buffer into dc (the host's paint handler).
void FX_REGISTRE repeintFigureFXparNumero(std::int32_t numeroFigure, HDC dc);
}
