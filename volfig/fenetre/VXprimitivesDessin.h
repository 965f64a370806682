#pragma once
// The drawing primitives of a space figure on the device context a paint
// draws into: the painter's state for one paint, the figure's pens and
// brushes kept from one paint to the next (each made once, selected only
// when the one asked is not the one in place), lines clipped to the current object's
// rectangle, hidden pieces dotted, point marks and dots, names of points
// measured, placed, spread apart and written through the plane library's
// math writing, and the scaled output of metafile copies.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "vcl/CacheGdi.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXtype.h"

namespace volfig {

// The pens and brushes of a figure's paints, kept in its drawing block from
// one paint to the next, with the back buffer's context once it was made
// transparent (it stays so: the writers that change the mode put it back).
struct TcacheGdiFigure : vcl::CacheGdi {
    HDC contexteTransparent = nullptr;
};

// The lines of one object waiting to be drawn together (TraitsGroupes):
// runs of points, each run a polyline.
struct TtraitsEnAttente {
    bool actif = false;
    std::vector<POINT> points;
    std::vector<DWORD> longueurs;  // points of each run
};

// One set for all figures: a paint runs on the user-interface thread, one
// at a time.
struct TetatPeintre {
    HDC dc = nullptr;  // dcDessin: the context of the paint in progress
    bool modeEchelle = false;
    double facteurEchelle = 1.0;
    TzonePeinte zone;
    TrectangleEcran rectDecoupe;
    int tailleMarque = 1;
    bool nomsEnGrand = false;
    bool metafileEnCours = false;
    bool enNoir = false;
    // The figure painted is in the hidden mode (not a wire frame, some opaque
    // solid listed), settled at the paint's start.
    bool modeCache = false;
    TdessinEcran* dessinEnCours = nullptr;
    // The figure's pens and brushes, attached to dc for the paint.
    TcacheGdiFigure* cache = nullptr;
    // The pen asked last, selected only once something is drawn with it (a
    // point's marker pen and the next object's line pen would otherwise each
    // be selected for nothing); style -1 when none was asked.
    struct {
        int style = -1, largeur = 0;
        COLORREF couleur = 0;
    } plume;
    bool plumeEnPlace = true;  // plume is the context's pen
    bool plumeFine = false;    // plume is solid and one pixel wide
    TtraitsEnAttente traits;
    // The math font and text colour last set, so that a run of objects of
    // one style sets them once (-1: not known).
    int tailleFonte = -1, typeFonte = -1;
    // While a figure is painted (EcriturePlaneDifferee), the font last asked,
    // set only before the plane library writes or measures, and at the
    // paint's end; and whether the plane library was told not to save the
    // context around its writes.
    bool ecritureDifferee = false;
    int tailleVoulue = -1, typeVoulu = -1;
    bool sauvegardeCoupee = false;
    COLORREF couleurTexte = 0;
    bool couleurTexteFixee = false;
};
TetatPeintre& peintre();
// Black and white exchanged: the shared record's switch, which a host sets
// and each paint holds at what it does while it runs; false without record.
bool echangeNoirBlanc();

// The figure's drawing block, made empty when it has none.
TblocDessin& blocDessin(TfigureVolfig& f);
// Frees the block with its screen data and back buffer.
void libereBlocDessin(TfigureVolfig& f);
// The zones of the figure for the current mode (hosted in its form,
// metafile, scale).
void calculeZonesDessin(TfigureVolfig& f);

// The area to export into the painter's state and the shared record's
// export rectangle.
void ecritCadreCopie(const TfigureVolfig& f);

// One paint of the figure into the painter's context (peintre().dc): the
// figure's kept pens and brushes attached to it for the paint's length, and
// the stock objects back in place of theirs at its end.
class PeintureAttachee {
public:
    explicit PeintureAttachee(TfigureVolfig& f);
    ~PeintureAttachee();
    PeintureAttachee(const PeintureAttachee&) = delete;
    PeintureAttachee& operator=(const PeintureAttachee&) = delete;

private:
    TcacheGdiFigure* avant_;
};

// The context transparent for text, set once on the back buffer's context.
void fondTransparent(TfigureVolfig& f);
// The rectangle filled with a solid brush of the colour, kept.
void remplitRectangle(HDC dc, const RECT& r, COLORREF couleur);
// The hollow brush selected (outlines of rectangles).
void prendBrosseCreuse();
// The plane library's writing selected into the context: what the painter
// knew to be selected no longer holds.
void contexteModifieAilleurs();
// The same after a plain text of the plane library, which selects a font
// and gives the system font back, and nothing else.
void policeModifieeAilleurs();

// ------------------------------------------------------------------ pens

// Width epaisseurDuTrait (doubled with large characters); dashed for the
// thin-dash style, else solid.
void choisitPlumeStyle(const TfigureVolfig& f, const TstyleObjet& s, COLORREF couleur);
void choisitPlume(const TfigureVolfig& f, int largeur, COLORREF couleur);
// A dotted pen of width 1; nothing in scaled mode.
void choisitPlumePointillee(COLORREF couleur);
// A solid pen of that width whatever the characters' size.
void choisitPlumeFixe(int largeur, COLORREF couleur);
// The pen asked last selected, before drawing with it straight into the
// context (the primitives below do it themselves).
void prendPlume();
// The math font by size and style, set only when it changes; while a paint
// defers the plane library's settings, only noted.
void fixeFonte(int taille, int type);
// The font set and noted as not known (something else may have set it).
void oublieFonte();
// The plane library's writing left a font of its own: the one asked next
// is set again, even when it is the one asked last.
void fonteChangeeAilleurs();
// The plane library ready to write into the paint's context or to measure:
// the font last asked set, and, the first time in a paint, its saving of the
// context around each write turned off (the painter owns the context). Every
// call of the plane library's writing and measures in a paint comes after it.
void ecritureEnPlace();

// For one paint of a figure, the plane library's font and context saving set
// only when it writes or measures: a paint that writes no text leaves them
// alone. At its end the font last asked is set, as it would have been at
// once, and the saving is turned back on when it was turned off.
class EcriturePlaneDifferee {
public:
    EcriturePlaneDifferee();
    ~EcriturePlaneDifferee();
    EcriturePlaneDifferee(const EcriturePlaneDifferee&) = delete;
    EcriturePlaneDifferee& operator=(const EcriturePlaneDifferee&) = delete;
};
// The text colour of the math writing and of the context.
void fixeCouleurTexte(COLORREF couleur);

// ----------------------------------------------------------------- lines

// While one lives, the lines drawn with a solid one-pixel pen into the
// paint's own context (not a metafile's) wait and go out together as one
// PolyPolyline, each run of lines joined end to end as one of its
// polylines, when anything else is drawn or another pen selected, and at the
// end of the outermost group (one inside another leaves them waiting). A
// one-pixel solid line leaves out its last pixel, and the next line of a
// run starts on it, so the pixels are those of the MoveTo/LineTo pairs, for
// a fraction of the calls; each polyline of a PolyPolyline is drawn as a
// Polyline of its own. Wide pens (whose joins differ) and styled ones (whose
// pattern might not restart alike) keep the pairs. The primitives below
// draw what waits before drawing anything else; code drawing straight into
// the context calls traceTraitsEnAttente first.
class TraitsGroupes {
public:
    TraitsGroupes();
    ~TraitsGroupes();
    TraitsGroupes(const TraitsGroupes&) = delete;
    TraitsGroupes& operator=(const TraitsGroupes&) = delete;

private:
    bool avant_;
};
void traceTraitsEnAttente();

std::int32_t metAEchelle(std::int32_t v);
void pixelPosition(const TpositionEcran& p, std::int32_t& x, std::int32_t& y);
void traceLigne(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// Clipped to rectDecoupe.
void traceSegment(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void traceSegmentEchelle(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void traceHorizontaleEchelle(HDC dc, std::int32_t x1, std::int32_t x2, std::int32_t y);
void traceSegmentEntrePositions(HDC dc, const TpositionEcran& a, const TpositionEcran& b);
void traceMorceauxVisibles(HDC dc, const TsegmentEcran& s);
void traceMorceauxCaches(HDC dc, const TsegmentEcran& s);
void tracePointilleManuel(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// Visible pieces; the hidden ones with a dotted pen when hidden parts are
// shown dotted.
void traceSegmentsObjet(const TfigureVolfig& f, const TsegmentEcran& s, COLORREF couleur);

// ---------------------------------------------------------------- points

void tracePoint(HDC dc, std::int32_t x, std::int32_t y);
// A dot with a solid pen of width + 2.
void tracePointEpais(const TfigureVolfig& f, HDC dc, std::int32_t x, std::int32_t y, int largeur, COLORREF couleur);
// The pixel of the position; for a visible one a 2 × 2 outline round it,
// and a 4 × 4 one when tailleMarque > 2.
void marquePoint(HDC dc, const TpositionEcran& p, COLORREF couleur);

// ----------------------------------------------------------------- names

// A plain name by the cells of the font it is written in (the figure's,
// or the large characters'); a math-text name by its measures.
void tailleNomPoint(const TfigureVolfig& f, const TdessinEcran& point, std::int32_t& w, std::int32_t& h);
void dessineNomPoint(HDC dc, std::int32_t x, std::int32_t y, bool math, bool grand, const commun::Chaine80& texte);
void ecritNomA(HDC dc, std::int32_t x, std::int32_t y, bool math, bool grand, const commun::Chaine80& texte);
void ecritNomDecale(HDC dc, std::int32_t px, std::int32_t py, std::int32_t xNom, std::int32_t yNom, bool math,
                    bool grand, const commun::Chaine80& texte);
void ecritTexte(HDC dc, const commun::Chaine80& texte, std::int32_t x, std::int32_t y);
// The width, height and height below the first row of a display record's
// text, in the font it is written in.
void mesureAffichage(const TfigureVolfig& f, TdessinEcran& affichage);
// The name corner of a point record by its style's placement bits.
void placeNomPoint(const TfigureVolfig& f, TdessinEcran& point);

// Moves the names of points so that they do not overlap (menu command 85,
// when allowed): false when point names are not shown or a trace mode is
// on; else each shown name keeps the first free corner of its own, flipped
// vertically, flipped horizontally, or both (taken anyway), and the figure
// is repainted.
bool repartitNomsPoints(TfigureVolfig& f);

}  // namespace volfig
