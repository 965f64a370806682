#pragma once
// The painter: a figure's drawing block and screen records turned into pixels
// on a device context (the back buffer, the trace bitmap or a picture). It
// owns the paint order, the pens and brushes chosen from each object's style,
// the clipping of every primitive to the current clip rectangle, the dotted
// lines drawn by hand, point marks, labels and graduations, the background,
// the band, the page frame, the keyboard step box and the host frame. It draws
// only from records and never evaluates an object.
//
// The figure routines draw into the figure's contexteDessin, which their
// caller sets for the paint (nothing is painted while it is null); the
// primitives take the context. Pens, brushes and label fonts come from the
// figure's own cache, attached to the context while the outermost paint
// lasts: they are kept from paint to paint and deleted with the figure's
// window record; when a paint ends the stock pen, brush and font are back in
// the context.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "flatfig/modele/FXdecoupe.h"
#include "flatfig/modele/FXtype.h"
#include "flatfig/ecran/FXdessinTypes.h"
#include "vcl/CacheGdi.h"
#include "vcl/Gdi.h"

namespace flatfig {

// The figure's cache of GDI objects, owned by its window record.
struct TcacheGdiFigure : vcl::CacheGdi {};

// Process-wide painter state: one paint at a time, each paint leaves it as it
// found it. Scaled mode and the monochrome switch are set around a picture's
// paint by the picture export, with the figure's peintureImage.
struct EtatPeintre {
    TrectanglePixels decoupe;       // current clip rectangle
    bool pointilleMain = false;     // the current pen asks for dashes drawn by hand
    bool estampage = false;         // a traced object is stamped: no labels
    bool modeEchelle = false;       // every coordinate multiplied by facteurEchelle
    double facteurEchelle = 1.0;
    std::int32_t largeurStylo = 1;  // width of the last solid pen, for dots
    COLORREF couleurStylo = 1;      // its colour, for one-pixel dots
    bool policeEtiquette = false;   // a label-bearing object in thick-lines mode
    bool monochrome = false;        // every object in colour 1
};
EtatPeintre& etatPeintre();

// A memory context holding a bitmap (a back buffer, a kept layer), kept from
// one paint or copy to the next: making and deleting one for each costs as
// much as a hundred lines drawn. The colours and background mode a paint
// changes can be put back as they were when it was made, so that each paint
// starts from a new context's (the painter selects its own pen, brush and
// font before drawing, and puts the stock ones back when it ends); the
// platform's SaveDC and RestoreDC would do it too, at the price of a new
// context.
class ContexteTampon {
public:
    explicit ContexteTampon(HBITMAP tampon);
    ~ContexteTampon();
    ContexteTampon(const ContexteTampon&) = delete;
    ContexteTampon& operator=(const ContexteTampon&) = delete;
    HDC dc() const { return dc_; }
    void remetEtatInitial();

private:
    HDC dc_;
    HGDIOBJ ancien_ = nullptr;
    COLORREF couleurTexte_ = 0, couleurFond_ = 0;
    int modeFond_ = 0;
};

// The kept context of a bitmap, made when there is none (or the last one was
// refused); null when the platform refuses one.
HDC contexteGarde(std::unique_ptr<ContexteTampon>& contexte, HBITMAP bitmap);

// The back buffer as it stood before the object of paint rank `rang` was
// painted, kept while one object is dragged: each step then paints only from
// that object on, over a copy of it. What the paint had set by then (the
// painter's state, the label font and the text colour) is kept with it.
struct TcoucheGardee {
    vcl::Bitmap bitmap;
    std::int32_t largeur = 0, hauteur = 0;
    std::unique_ptr<ContexteTampon> contexte;  // the bitmap's, made on first use
    std::int32_t rang = 0;  // 0: nothing kept
    // What the pixels before the cut depend on beyond the records.
    std::int32_t bandeau = 0;
    COLORREF fond = 0;
    bool videoInverse = false, traitsEpais = false, nomsPoints = false;
    EtatPeintre peintre;
    std::uint8_t taillePolice = 0, stylePolice = 0;
    COLORREF couleurTexte = 0;
};

// Paint ranks: the coordinate system 1, then the other objects that are not
// points in their order, then the points in theirs; 0 for a display, painted
// in the band before everything else.
std::int32_t rangPeinture(const TfigureFlatfig& f, int a);
inline constexpr std::int32_t rangSansChangement = INT32_MAX;

// The whole figure in paint order; nothing without a context or a block.
void peintFigure(TfigureFlatfig& f);
// The same pixels, for a back buffer: with premierRangChange the lowest paint
// rank of a record rebuilt since the previous paint (0 when anything else may
// have changed), the kept layer is used when its cut comes at or before that
// rank, and taken again at that rank otherwise; with premierRangChange 0 it is
// dropped.
void peintFigure(TfigureFlatfig& f, TcoucheGardee& couche, std::int32_t premierRangChange);
// One object's record with its colour, pen, brush and clip (labels skipped
// while stamping).
void peintObjet(TfigureFlatfig& f, int objet);
// The object's current record stamped into another context (the trace
// bitmap): painted there without its label, the figure's own context and the
// stamping switch as they were afterwards.
void estampeObjet(TfigureFlatfig& f, int objet, HDC dc);
// The traces: the trace bitmap copied, or, while it is rebuilt or for a
// picture at another scale, every history replayed (giving way to waiting
// keyboard and timer input once many stamps were made).
void peintTraces(TfigureFlatfig& f);
// Background colour and picture over the drawing rectangle, the context's
// background mode made opaque for what is stamped over it.
void peintFond(TfigureFlatfig& f);
// The double page frame.
void peintCadrePage(TfigureFlatfig& f);

// Inverse video (colour 1 and white swapped): the shared record's switch,
// which a host sets and each paint narrows to what it does while it runs.
bool videoInverse();
// Colours: the object's colour (colour 1 in monochrome), then colour 1 and
// white swapped in inverse video.
COLORREF couleurAffichee(COLORREF couleur);
COLORREF couleurObjet(const TstyleObjet& style);
// The background a paint shows: the figure's own colour when set, else
// colour 1 in inverse video, else the host's.
COLORREF couleurDuFond(const TfigureFlatfig& f);

// Pens and brushes, selected into the context of the paint under way (the
// drawing cache's).
void stylo(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur);
void styloCercle(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur);
void styloTrace(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur);
void styloPlein(const TfigureFlatfig& f, int largeur, COLORREF couleur);
void rendStylo(HDC dc);
// A fill in the colour, hatched by the line style; line style 7 fills with
// the background (couleurDuFond).
void brosse(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur);
void brosseVide(HDC dc);

// Primitives in pixels, clipped to the current clip rectangle (scaled first in
// scaled mode, except trait and traitPointille, which draw as given).
void trait(HDC dc, int x1, int y1, int x2, int y2);
void traitPointille(HDC dc, int x1, int y1, int x2, int y2);
void traitDecoupe(HDC dc, int x1, int y1, int x2, int y2);
void ellipseDecoupee(HDC dc, int gauche, int haut, int droite, int bas, bool rempli);
void arcDecoupe(HDC dc, int gauche, int haut, int droite, int bas, TpointEcran debut, TpointEcran fin, bool secteur);
void rectangleDecoupe(HDC dc, int x1, int y1, int x2, int y2, bool rempli);
// Vertices 1..nombre of the list (1-based, as the records keep them).
void polygoneDecoupe(HDC dc, int nombre, const TpointEcran* sommets, bool rempli, bool demiPlan, bool bordDessine,
                     COLORREF couleur);
void pointCourbe(HDC dc, int x, int y);
void pointIsole(HDC dc, int x, int y);
void marquePoint(const TfigureFlatfig& f, HDC dc, int x, int y, int forme, COLORREF couleur);
// A name (first character, or two when the second is a quote or an
// apostrophe, then the rest as a subscript) or a math text, in the text colour
// in force; the text is cut to 80 characters.
void ecritEtiquette(HDC dc, int x, int y, bool grand, bool estTexte, std::string_view texte);
// Moves a graduation label off its tick by the axis's direction class.
void decaleEtiquetteGraduation(std::string_view texte, int classe, int& x, int& y);

}  // namespace flatfig
