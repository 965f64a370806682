/*
 * Paints a figure into its contexteDessin from the records of blocDessin: background, displays,
 * traces, axes, other objects by number, points, then the overlays. peintObjet sets the clip
 * rectangle, pen and brush for one record, and the clipped primitives read the clip and the scale
 * from the shared state etat, so they depend on what was set before them. A Peinture object keeps
 * the figure's GDI cache attached to the context for the length of a paint and may nest. Stamping
 * sends one object to another context, and a kept layer lets a repaint resume near the first
 * change.
 */
#include "flatfig/fenetre/FXDesFig.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "flatfig/formule/desText.h"
#include "commun/FXBasCal.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdessinsObjets.h"
#include "flatfig/langage/FXdescriptions.h"
#include "flatfig/fenetre/DesExpFenetre.h"
#include "flatfig/fenetre/FXbitmapTraces.h"
#include "flatfig/fenetre/desTextFenetre.h"
#include "commun/ValeurProvisoire.h"
#include "vcl/Decoupe.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr COLORREF blanc = 0xFFFFFF;
// Black is the value 1, not 0: couleurAffichee exchanges this exact value with white, so a colour
// of 0 would pass through it unchanged.
constexpr COLORREF noir = 1;
constexpr COLORREF bleuActif = 0xFF0000;
constexpr COLORREF cyanInactif = 0xFFFF00;
constexpr COLORREF jauneTextePas = 0x00FFFF;
constexpr COLORREF jauneBandeEtape = 0xC0FFFF;
constexpr std::size_t longueurMaxEtiquette = 80;

// One state for every figure painted. The pen functions that raise pointilleMain leave it raised;
// peintObjet and peintTraces lower it after each object, so that the next one starts with solid
// lines.
EtatPeintre etat;

// The paint in progress: the figure's cache, attached to the context painted
// into, and the text traceur whose fonts the labels share (drawing through
// that cache). A paint into another context while one is open (a stamp into
// the trace bitmap) puts the open one aside and takes it back at its end.
struct PeintureEnCours {
    vcl::CacheGdi* cache = nullptr;
    HDC dc = nullptr;
    int profondeur = 0;
    std::unique_ptr<TraceurGdi> traceur;
};
PeintureEnCours enCours;

void libereCacheGdi(TcacheGdiFigure* cache) { delete cache; }

// Opens and closes one paint of a figure into a context. A host's inverse
// video holds only for a figure on its own, never in a picture: while the
// figure paints (its whole picture, its background or a stamp into its trace
// bitmap), the shared switch says what the paint does, and it comes back as
// it was.
class Peinture {
public:
    // inverse_ is declared first and so restored last, after the destructor has given the context
    // back. A nested paint of the same figure computes the same value again.
    Peinture(TfigureFlatfig& f, HDC dc)
        : inverse_(interrupteurEchangeNoirBlanc(),
                   std::uint8_t{videoInverse() && !f.fenetre.peintureImage && f.fenetre.fenetreFiche == nullptr}) {
        // peintFigureDepuis opens a paint and then calls peintObjet for its objects into the same
        // context: the inner paints only count, so the cache keeps its selections and the traceur
        // its fonts from one object to the next.
        if (enCours.profondeur > 0 && enCours.dc == dc) {
            ++enCours.profondeur;
            imbriquee_ = true;
            return;
        }
        precedente_ = std::move(enCours);
        // A stamp of the same figure uses the same cache, which must leave the first context
        // before it is attached to the second.
        if (precedente_.cache != nullptr) precedente_.cache->detache();
        PossessionFenetre<TcacheGdiFigure>& possession = f.fenetre.cacheGdi;
        if (possession == nullptr)
            possession = PossessionFenetre<TcacheGdiFigure>(new TcacheGdiFigure, {libereCacheGdi});
        enCours = PeintureEnCours{possession.get(), dc, 1, nullptr};
        enCours.cache->attache(dc);
        enCours.traceur = std::make_unique<TraceurGdi>(dc, enCours.cache);
    }
    ~Peinture() {
        if (imbriquee_) {
            --enCours.profondeur;
            return;
        }
        // In this order: the traceur draws through the cache, so it goes before the cache is
        // detached; then the paint put aside comes back and its cache, possibly the same one, is
        // attached to its context again.
        enCours.traceur.reset();
        enCours.cache->detache();
        enCours = std::move(precedente_);
        if (enCours.cache != nullptr) enCours.cache->attache(enCours.dc);
    }
    Peinture(const Peinture&) = delete;
    Peinture& operator=(const Peinture&) = delete;

private:
    ValeurProvisoire<std::uint8_t> inverse_;
    bool imbriquee_ = false;
    PeintureEnCours precedente_;
};

// Stock objects asked of the platform once: they live as long as it does.
HGDIOBJ styloNoir() {
    static const HGDIOBJ stylo = GetStockObject(BLACK_PEN);
    return stylo;
}
HGDIOBJ styloNul() {
    static const HGDIOBJ stylo = GetStockObject(NULL_PEN);
    return stylo;
}
HGDIOBJ brosseCreuse() {
    static const HGDIOBJ brosse = GetStockObject(HOLLOW_BRUSH);
    return brosse;
}

// The cache of the paint in progress. Outside a paint, one attached to no
// context: its selections do nothing.
vcl::CacheGdi& cache() {
    static vcl::CacheGdi horsPeinture;
    return enCours.cache != nullptr ? *enCours.cache : horsPeinture;
}

// The formula and box writers select into the context themselves: what the
// cache knew of it no longer holds.
void contexteModifieAilleurs() { cache().oublieSelection(); }

// A traceur for the context: the paint's own when it draws into that
// context, else one made for the call.
class TraceurDe {
public:
    explicit TraceurDe(HDC dc) {
        if (enCours.traceur && enCours.traceur->dc() == dc) {
            t_ = enCours.traceur.get();
        } else {
            propre_ = std::make_unique<TraceurGdi>(dc);
            t_ = propre_.get();
        }
    }
    ~TraceurDe() {
        if (propre_) contexteModifieAilleurs();
    }
    TraceurDe(const TraceurDe&) = delete;
    TraceurDe& operator=(const TraceurDe&) = delete;
    Traceur& operator*() const { return *t_; }

private:
    Traceur* t_ = nullptr;
    std::unique_ptr<TraceurGdi> propre_;
};

std::int32_t arrondi(double x) { return arrondiPixel(x); }

// A coordinate in scaled mode.
int echelle(int v) { return etat.modeEchelle ? arrondi(v * etat.facteurEchelle) : v; }

TrectanglePixels rectanglePixels(const TrectangleEcran& r) { return {r.left, r.top, r.right, r.bottom}; }

bool strictementDedans(int x, int y) {
    const TrectanglePixels& r = etat.decoupe;
    return x > r.Left && x < r.Right && y > r.Top && y < r.Bottom;
}

bool traitsEpais(const TfigureFlatfig& f) { return f.traitsEpais; }
int multipleEpais(const TfigureFlatfig& f) { return traitsEpais(f) ? 2 : 1; }

// The colour goes to two places: the shared current colour, which ecritEtiquette reads when it
// writes, and the context through the cache.
void couleurTexte(HDC, COLORREF couleur) {
    fixeCouleurTexteCourante(couleur);
    cache().couleurTexte(couleur);
}

// Fills a rectangle, right and bottom edges included, with a solid colour.
void remplitRectangle(HDC dc, int gauche, int haut, int droite, int bas, COLORREF couleur) {
    const HBRUSH brosse = cache().selectionneBrosse(-1, couleur);
    const RECT r{gauche, haut, droite + 1, bas + 1};
    FillRect(dc, &r, brosse);
}

POINT pointGdi(TpointPixel p) { return POINT{p.x, p.y}; }

}  // namespace

EtatPeintre& etatPeintre() { return etat; }

ContexteTampon::ContexteTampon(HBITMAP tampon) : dc_(CreateCompatibleDC(nullptr)) {
    if (dc_ == nullptr) return;
    ancien_ = SelectObject(dc_, tampon);
    couleurTexte_ = GetTextColor(dc_);
    couleurFond_ = GetBkColor(dc_);
    modeFond_ = GetBkMode(dc_);
}

ContexteTampon::~ContexteTampon() {
    if (dc_ == nullptr) return;
    // GDI does not delete a bitmap while a context holds it, so the former one is selected back
    // before the context goes.
    if (ancien_ != nullptr && ancien_ != HGDI_ERROR) SelectObject(dc_, ancien_);
    DeleteDC(dc_);
}

void ContexteTampon::remetEtatInitial() {
    if (dc_ == nullptr) return;
    if (GetTextColor(dc_) != couleurTexte_) SetTextColor(dc_, couleurTexte_);
    if (GetBkColor(dc_) != couleurFond_) SetBkColor(dc_, couleurFond_);
    if (modeFond_ != 0 && GetBkMode(dc_) != modeFond_) SetBkMode(dc_, modeFond_);
}

// The bitmap counts only when a context has to be made: one already there goes on with the bitmap
// it was given. Whoever replaces the bitmap must therefore reset contexte first, as the layer code
// in peintFigureDepuis does.
HDC contexteGarde(std::unique_ptr<ContexteTampon>& contexte, HBITMAP bitmap) {
    // A context the platform refused is asked for again at the next paint.
    if (contexte == nullptr || contexte->dc() == nullptr) contexte = std::make_unique<ContexteTampon>(bitmap);
    return contexte->dc();
}

// ---------------------------------------------------------------- colours

bool videoInverse() { return interrupteurEchangeNoirBlanc() != 0; }

COLORREF couleurAffichee(COLORREF couleur) {
    if (!videoInverse()) return couleur;
    if (couleur == noir) return blanc;
    if (couleur == blanc) return noir;
    return couleur;
}

// Monochrome comes before the exchange, so a monochrome object is painted black, or white in
// inverse video.
COLORREF couleurObjet(const TstyleObjet& style) {
    return couleurAffichee(etat.monochrome ? noir : couleurRGB(style));
}

// In order of precedence: the colour given to the figure, even in inverse video; black when black
// and white are exchanged; else the window's colour.
COLORREF couleurDuFond(const TfigureFlatfig& f) {
    if (f.couleurFondDonnee) return f.couleurFond;
    if (videoInverse()) return noir;
    return f.fenetre.couleurFenetre;
}

// ------------------------------------------------------- pens and brushes

void stylo(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur) {
    const int largeur = epaisseurDuTrait(style) * multipleEpais(f);
    // A dotted line keeps a solid pen: the flag makes trait cut it into dashes, and it stays
    // raised until the object's painter lowers it.
    if (traitEpaisSimple(style) == 2) etat.pointilleMain = true;
    cache().selectionneStylo(PS_SOLID, largeur, couleur);
}

// Circles and arcs are drawn by GDI in one call, which trait cannot cut into dashes, so here the
// dots come from the pen itself.
void styloCercle(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur) {
    const int largeur = epaisseurDuTrait(style) * multipleEpais(f);
    cache().selectionneStylo(traitEpaisSimple(style) == 2 ? PS_DOT : PS_SOLID, largeur, couleur);
}

// The pen of traces and axes. A dotted one is 1 pixel wide whatever the style and the thick-lines
// mode; the others get the width stylo would give.
void styloTrace(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur) {
    const bool pointille = traitEpaisSimple(style) == 2;
    if (pointille) etat.pointilleMain = true;
    cache().selectionneStylo(PS_SOLID, pointille ? 1 : epaisseurDuTrait(style) * multipleEpais(f), couleur);
}

// Also records width and colour in etat, because pointCourbe and pointIsole choose their way of
// drawing from them. In thick-lines mode a width of 3 is recorded and selected as 6.
void styloPlein(const TfigureFlatfig& f, int largeur, COLORREF couleur) {
    largeur *= multipleEpais(f);
    etat.largeurStylo = largeur;
    etat.couleurStylo = couleur;
    cache().selectionneStylo(PS_SOLID, largeur, couleur);
}

void rendStylo(HDC) { cache().selectionne(styloNoir(), OBJ_PEN); }

// Three fills: the background's colour, which makes the shape hide what lies under it; a pattern
// brush of the rank rangStyleTrait gives; else a plain brush, asked for with rank -1.
void brosse(const TfigureFlatfig& f, const TstyleObjet& style, COLORREF couleur) {
    if (styleTraitSept(style)) {
        // The background the paint shows, colour 1 once black and white are
        // exchanged: the host's colour there would fill a white block.
        cache().selectionneBrosse(-1, couleurDuFond(f));
    } else if (styleTraitDefini(style)) {
        cache().selectionneBrosse(rangStyleTrait(style), couleur);
    } else {
        cache().selectionneBrosse(-1, couleur);
    }
}

void brosseVide(HDC) { cache().selectionne(brosseCreuse(), OBJ_BRUSH); }

// ------------------------------------------------------------- primitives

void trait(HDC dc, int x1, int y1, int x2, int y2) {
    if (etat.pointilleMain) {
        traitPointille(dc, x1, y1, x2, y2);
        return;
    }
    // LineTo stops before its end pixel. In a closed outline the next side begins on that pixel,
    // so the corners are still drawn.
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// Dashes 3 pixels long every 9 pixels, the same on screen and in pictures
// whatever the pen's width (the platform's dotted pens are one pixel wide).
void traitPointille(HDC dc, int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double longueur = std::hypot(dx, dy);
    // Shorter than one dash: drawn whole. This also keeps a length of 0 out of the divisions
    // below.
    if (longueur < 3) {
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
        return;
    }
    const int tiretX = arrondi(3 * dx / longueur), tiretY = arrondi(3 * dy / longueur);
    const double pas = 9 / longueur, tiret = 3 / longueur;
    double t = 0;
    // t runs from 0 to 1 along the segment. Over a horizontal 20 pixels pas is 0.45 and tiret
    // 0.15: dashes start at 0 and 9, then t = 0.9 leaves the loop and the last dash goes from 18
    // to 20. Over 24 pixels the third dash starts at 18, t ends above 1 and the line finishes on a
    // gap.
    for (; t + tiret < 1; t += pas) {
        const int x = x1 + arrondi(t * dx), y = y1 + arrondi(t * dy);
        MoveToEx(dc, x, y, nullptr);
        LineTo(dc, x + tiretX, y + tiretY);
    }
    // The last dash, shorter than the others, ends on the end point.
    if (t < 1) {
        MoveToEx(dc, x1 + arrondi(t * dx), y1 + arrondi(t * dy), nullptr);
        LineTo(dc, x2, y2);
    }
}

namespace {

// A segment whose coordinates are already those of the context.
void traitDecoupePixels(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // The ends are cut to the clip in place before drawing, so a dashed line starts its dashes
    // again from the point where it enters the clip.
    if (decoupeSegmentCodes(x1, y1, x2, y2, etat.decoupe) == decoupeRien) return;
    trait(dc, x1, y1, x2, y2);
}

}  // namespace

// For coordinates in drawing units. Those already in context pixels go to traitDecoupePixels, or
// they would be scaled twice.
void traitDecoupe(HDC dc, int x1, int y1, int x2, int y2) {
    traitDecoupePixels(dc, echelle(x1), echelle(y1), echelle(x2), echelle(y2));
}

namespace {

// The clipped circle or arc: the visible arcs with the pen; for a filled
// shape, first the chords of the visible arcs and the visible interior
// (even-odd) without outline, and for a sector its visible radii as lines.
void peintCercleDecoupe(HDC dc, TdecoupeCercle& d, bool secteur) {
    decoupeCercle(d);
    if (d.invisible) return;
    // Wholly inside the clip, GDI draws fill and outline in one call. Pie adds the radii that Arc
    // leaves out, which sets a filled arc apart from an open one.
    if (d.entier) {
        if (!d.estArc) {
            Ellipse(dc, d.x1, d.y1, d.x2, d.y2);
        } else if (secteur) {
            Pie(dc, d.x1, d.y1, d.x2, d.y2, d.pointDebut.x, d.pointDebut.y, d.pointFin.x, d.pointFin.y);
        } else {
            Arc(dc, d.x1, d.y1, d.x2, d.y2, d.pointDebut.x, d.pointDebut.y, d.pointFin.x, d.pointFin.y);
        }
        return;
    }
    if (d.rempli) {
        // Without a pen, because chords and polygon have sides that are not part of the circle,
        // such as those along the clip. The selection bypasses the cache, so the pen found here
        // must be put back for the cache to remain right.
        const HGDIOBJ styloAvant = SelectObject(dc, styloNul());
        for (int i = 0; i < d.nombreArcs; ++i) {
            const TarcVisible& a = d.arcs[static_cast<std::size_t>(i)];
            Chord(dc, d.x1, d.y1, d.x2, d.y2, a.debut.x, a.debut.y, a.fin.x, a.fin.y);
        }
        if (d.nombrePointsPolygone > 2) {
            std::array<POINT, capacitePointsPolygone> points{};
            for (int i = 0; i < d.nombrePointsPolygone; ++i)
                points[static_cast<std::size_t>(i)] = pointGdi(d.pointsPolygone[static_cast<std::size_t>(i)]);
            const int modeAvant = SetPolyFillMode(dc, ALTERNATE);
            Polygon(dc, points.data(), d.nombrePointsPolygone);
            SetPolyFillMode(dc, modeAvant);
        }
        SelectObject(dc, styloAvant);
        if (d.estArc) {
            for (const TrayonVisible* r : {&d.rayonDebut, &d.rayonFin})
                if (r->visible) trait(dc, r->interieur.x, r->interieur.y, r->exterieur.x, r->exterieur.y);
        }
    }
    // The outline comes last, over the fill, one call for each visible arc; a part cut away leaves
    // no line along the clip.
    for (int i = 0; i < d.nombreArcs; ++i) {
        const TarcVisible& a = d.arcs[static_cast<std::size_t>(i)];
        Arc(dc, d.x1, d.y1, d.x2, d.y2, a.debut.x, a.debut.y, a.fin.x, a.fin.y);
    }
}

}  // namespace

namespace {

// The circle of that box, scaled, against the current clip.
TdecoupeCercle cercleADecouper(int gauche, int haut, int droite, int bas, bool rempli) {
    TdecoupeCercle d;
    d.rectangle = etat.decoupe;
    d.x1 = echelle(gauche);
    d.y1 = echelle(haut);
    d.x2 = echelle(droite);
    d.y2 = echelle(bas);
    d.rempli = rempli;
    return d;
}

}  // namespace

void ellipseDecoupee(HDC dc, int gauche, int haut, int droite, int bas, bool rempli) {
    TdecoupeCercle d = cercleADecouper(gauche, haut, droite, bas, rempli);
    peintCercleDecoupe(dc, d, false);
}

void arcDecoupe(HDC dc, int gauche, int haut, int droite, int bas, TpointEcran debut, TpointEcran fin, bool secteur) {
    TdecoupeCercle d = cercleADecouper(gauche, haut, droite, bas, secteur);
    d.estArc = true;
    d.pointDebut = {echelle(debut.x), echelle(debut.y)};
    d.pointFin = {echelle(fin.x), echelle(fin.y)};
    peintCercleDecoupe(dc, d, secteur);
}

void rectangleDecoupe(HDC dc, int x1, int y1, int x2, int y2, bool rempli) {
    if (rempli) {
        const TrectanglePixels& c = etat.decoupe;
        // The corners may come in either order and are bounded by the clip: with a clip from 0 to
        // 100, x from 120 to 40 fills 40 to 100, and FillRect gets 101 as its excluded right edge.
        const int gauche = std::max(std::min(echelle(x1), echelle(x2)), static_cast<int>(c.Left));
        const int droite = std::min(std::max(echelle(x1), echelle(x2)), static_cast<int>(c.Right));
        const int haut = std::max(std::min(echelle(y1), echelle(y2)), static_cast<int>(c.Top));
        const int bas = std::min(std::max(echelle(y1), echelle(y2)), static_cast<int>(c.Bottom));
        if (gauche <= droite && haut <= bas) {
            const RECT r{gauche, haut, droite + 1, bas + 1};
            FillRect(dc, &r, cache().brosseCourante());
        }
    }
    // The sides are clipped one by one, so a side outside the clip is left out instead of being
    // moved to its edge.
    traitDecoupe(dc, x1, y1, x2, y1);
    traitDecoupe(dc, x2, y1, x2, y2);
    traitDecoupe(dc, x2, y2, x1, y2);
    traitDecoupe(dc, x1, y2, x1, y1);
}

void polygoneDecoupe(HDC dc, int nombre, const TpointEcran* sommets, bool rempli, bool demiPlan, bool bordDessine,
                     COLORREF couleur) {
    nombre = std::clamp(nombre, 0, capaciteSommetsPolygone);
    if (nombre == 0) return;
    const bool contour = !demiPlan || bordDessine;
    const auto dessineContour = [&] {
        if (!contour) return;
        for (int k = 1; k <= nombre; ++k) {
            const TpointEcran& a = sommets[k];
            // Vertices count from 1 and the last joins the first: with 4 of them, k = 4 draws from
            // 4 to 1.
            const TpointEcran& b = sommets[k == nombre ? 1 : k + 1];
            traitDecoupe(dc, a.x, a.y, b.x, b.y);
        }
    };
    if (!rempli) {
        dessineContour();
        return;
    }
    std::array<TpointPixel, capaciteSommetsPolygone> entree{};
    for (int k = 1; k <= nombre; ++k)
        entree[static_cast<std::size_t>(k - 1)] = {echelle(sommets[k].x), echelle(sommets[k].y)};
    TpolygoneDecoupe sortie{};
    int nombreSortie = 0;
    const int resultat = decoupePolygone(nombre, entree.data(), sortie, nombreSortie, etat.decoupe);
    if (resultat == decoupeRien) return;
    std::array<POINT, capaciteSortiePolygone> points{};
    const int n = resultat == decoupeEntier ? nombre : std::min(nombreSortie, capaciteSortiePolygone);
    for (int i = 0; i < n; ++i)
        points[static_cast<std::size_t>(i)] =
            pointGdi(resultat == decoupeEntier ? entree[static_cast<std::size_t>(i)] : sortie[static_cast<std::size_t>(i)]);
    if (resultat == decoupeEntier) {
        // A whole half-plane sets its own pen here: 2 pixels wide with a border, none without.
        // Other polygons keep the pen their caller chose.
        if (demiPlan) {
            if (bordDessine) {
                cache().selectionneStylo(PS_SOLID, 2, couleur);
            } else {
                cache().selectionne(styloNul(), OBJ_PEN);
            }
        }
        Polygon(dc, points.data(), n);
        return;
    }
    // A cut polygon gets sides along the clip that must not show: it is filled without a pen, then
    // the original sides are drawn one by one through the clip with a pen selected again, 2 pixels
    // wide for a half-plane and 1 otherwise.
    const HGDIOBJ styloAvant = SelectObject(dc, styloNul());
    Polygon(dc, points.data(), n);
    SelectObject(dc, styloAvant);
    cache().selectionneStylo(PS_SOLID, demiPlan ? 2 : 1, couleur);
    dessineContour();
}

// x and y are context pixels, already scaled, and the centre alone is tested against the clip.
// styloPlein must have run before, since the width it recorded decides between a single pixel and
// a line of no length, which a wide pen shows as a round spot.
void pointCourbe(HDC dc, int x, int y) {
    if (!strictementDedans(x, y)) return;
    if (etat.largeurStylo <= 1) {
        SetPixel(dc, x, y, etat.couleurStylo);
    } else {
        MoveToEx(dc, x, y, nullptr);
        LineTo(dc, x, y);
    }
}

void pointIsole(HDC dc, int x, int y) {
    if (!strictementDedans(x, y)) return;
    SetPixel(dc, x, y, etat.couleurStylo);
    const auto carre = [dc, x, y](int r) {
        const POINT p[] = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}, {x - r, y - r}};
        Polyline(dc, p, 5);
    };
    // The ring of 3 by 3 pixels around the centre; a recorded width over 2 adds the ring of 5 by
    // 5.
    carre(1);
    if (etat.largeurStylo > 2) carre(2);
}

// The pen is 2 wider than the mark's number: 1 gives 3 pixels, or 6 in thick-lines mode.
void marquePoint(const TfigureFlatfig& f, HDC dc, int x, int y, int forme, COLORREF couleur) {
    styloPlein(f, forme + 2, couleur);
    pointCourbe(dc, x, y);
}

// ------------------------------------------------------------------ labels

void ecritEtiquette(HDC dc, int x, int y, bool grand, bool estTexte, std::string_view texte) {
    texte = texte.substr(0, std::min(texte.size(), longueurMaxEtiquette));
    if (texte.empty()) return;
    if (estTexte) {
        std::uint8_t taille = 0, style = 0;
        if (etat.policeEtiquette) {
            taille = tailleEtiquetteEpaisse(grand);
            style = styleEtiquetteEpaisse;
        }
        appliqueTailleEtType(taille, style);
        COLORREF couleurFormule = couleurTexteCourante(), couleurTexte = couleurFormule;
        std::uint8_t styleFormule = style, styleTexte = style;
        // expFormTexte takes cells, so the pixels are divided by the cell of the font just
        // applied; applying it later would place the text by the measures of another font.
        expFormTexte(dc, texte, couleurFormule, static_cast<double>(x) / largeurCellule(),
                     static_cast<double>(y) / hauteurCellule(), couleurTexte, styleFormule, styleTexte, taille);
        contexteModifieAilleurs();
        return;
    }
    // A name's head is its first character with a prime or double prime after it, the rest a
    // subscript: "A'12" writes "A'" at (x, y) and "12" one cell to the right and half a cell
    // lower.
    const std::size_t tete = texte.size() >= 2 && (texte[1] == '"' || texte[1] == '\'') ? 2 : 1;
    TraceurDe t(dc);
    (*t).couleurTexte(couleurTexteCourante());
    emessG(*t, texte.substr(0, tete), x, y);
    if (texte.size() > tete)
        emessG(*t, texte.substr(tete), x + largeurCellule(), y + hauteurCellule() / 2.0);
}

// Moves (x, y) from the graduation to the top-left corner of its text. With cells of 8 by 16, "10"
// is 16 wide: at (100, 50) class 1 gives (82, 50), to the left; class 2 gives (92, 52), centred
// below; class 3 gives (82, 34), above left. Classes 5 and 6 go below, to the right and to the
// left; an unknown class leaves the point alone.
void decaleEtiquetteGraduation(std::string_view texte, int classe, int& x, int& y) {
    const int w = static_cast<int>(texte.size()) * largeurCellule();
    const int h = hauteurCellule();
    switch (classe) {
        case 1:
        case 4:
            x -= w + 2;
            break;
        case 2:
            y += 2;
            x -= w / 2;
            break;
        case 3:
            x -= w + 2;
            y -= h;
            break;
        case 5:
            y += 2;
            break;
        case 6:
            x -= w;
            y += 2;
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------ records

namespace {

// The 2- to 4-pixel mark of a graduation: to the right for the classes of
// vertical and steep axes, else upwards.
void marqueGraduation(HDC dc, int classe, int x, int y, int longueur) {
    if (classe == 1 || classe == 3 || classe == 4) {
        traitDecoupePixels(dc, x, y, x + longueur, y);
    } else {
        traitDecoupePixels(dc, x, y, x, y - longueur);
    }
}

// A graduation's number with its top-left corner at (x, y), skipped when
// that corner is not strictly inside the clip rectangle, as names are: the
// clip of a frame or a graduated line ends above the displays band, and a
// number written there would lie over the displays.
void ecritEtiquetteGraduation(HDC dc, std::string_view texte, int x, int y, COLORREF couleur) {
    if (!strictementDedans(x, y)) return;
    TraceurDe t(dc);
    (*t).couleurTexte(couleur);
    emessG(*t, texte, x, y);
}

void peintPoint(TfigureFlatfig& f, const TdessinPoint& p, HDC dc, COLORREF couleur) {
    const int forme = champPointStyle(p.style);
    if (forme != 0) marquePoint(f, dc, echelle(p.c1), echelle(p.c2), forme, couleur);
    if (!styleSansBit11(p.style) || !f.nomsPointsAffiches || etat.estampage) return;
    // A name is text alone: the mark's pen may stay.
    couleurTexte(dc, couleur);
    brosseVide(dc);
    int x = p.c3, y = p.c4;
    // The point follows the scale but the gap to its name does not: at factor 2, a point at (100,
    // 100) with its name at (106, 90) puts the name at (206, 190).
    if (etat.modeEchelle) {
        x = echelle(p.c1) + (p.c3 - p.c1);
        y = echelle(p.c2) + (p.c4 - p.c2);
    }
    if (!strictementDedans(x, y)) return;
    ecritEtiquette(dc, x, y, styleBit13(p.style), p.etiquetteEstTexte, p.etiquette.vue());
}

using Techantillons = std::array<TpointCourbe, capaciteEchantillonsCourbe + 1>;

// Samples 1..nombre of a curve (a record or a stamp of its history): dots
// when they are not joined, else pieces, a sample alone in its piece marked
// by a small square.
void peintCourbe(const TfigureFlatfig& f, HDC dc, const TstyleObjet& style, int nombre, const Techantillons& e,
                 COLORREF couleur) {
    const int largeur = epaisseurDuTrait(style) + 1;
    nombre = std::clamp(nombre, 0, capaciteEchantillonsCourbe);
    if (styleSansBit11Bis(style)) {
        styloPlein(f, largeur, couleur);
        for (int k = 1; k <= nombre; ++k) pointCourbe(dc, echelle(e[k].x), echelle(e[k].y));
        return;
    }
    // The width of the joined pieces' marks is the style's, not doubled in
    // thick-lines mode: a thin curve's isolated samples get one square.
    etat.largeurStylo = largeur;
    etat.couleurStylo = couleur;
    // In scaled mode the sub-pixel fractions count.
    const auto x = [&](int k) {
        return etat.modeEchelle ? arrondi(positionX(e[k]) * etat.facteurEchelle) : static_cast<int>(e[k].x);
    };
    const auto y = [&](int k) {
        return etat.modeEchelle ? arrondi(positionY(e[k]) * etat.facteurEchelle) : static_cast<int>(e[k].y);
    };
    // Bit 0 marks a sample that begins a piece. Such a sample is alone when the next one begins a
    // piece too, or when it is the last: with pieces beginning at 1, 4 and 5 out of 5 samples, 1
    // to 3 are joined and 4 and 5 are marked as isolated.
    for (int k = 2; k <= nombre; ++k) {
        if (styleBit0(e[k])) {
            if (styleBit0(e[k - 1])) pointIsole(dc, x(k - 1), y(k - 1));
            if (k == nombre) pointIsole(dc, x(k), y(k));
        } else {
            traitDecoupePixels(dc, x(k - 1), y(k - 1), x(k), y(k));
        }
    }
}

// The column follows the scale but the row does not, because the band keeps its height in screen
// pixels in a picture.
void peintAffichage(const TdessinAffichage& a, HDC dc, COLORREF couleur) {
    couleurTexte(dc, couleur);
    brosseVide(dc);
    rendStylo(dc);
    // Displays take the large label font in thick-lines mode.
    ecritEtiquette(dc, echelle(a.c1), a.c2 - a.hautTexte, true, true, a.texte.vue());
}

void peintRepere(TfigureFlatfig& f, const TdessinRepere& r, HDC dc, COLORREF couleur, bool nomsAxes) {
    couleurTexte(dc, couleur);
    styloTrace(f, r.style, couleur);
    const bool quadrillage = styleBit11(r.style);
    const int nombreY = std::min<int>(r.nombreTicksY, capaciteTicks);
    const int nombreX = std::min<int>(r.nombreTicksX, capaciteTicks);
    if (nombreX != 0 || nombreY != 0) {
        const auto ticks = [&](const auto& positions, int nombre, TpointEcran v) {
            for (int k = 1; k <= nombre; ++k) {
                const TpointEcran p = positions[static_cast<std::size_t>(k)];
                if (!f.fenetre.peintureImage || quadrillage) {
                    traitDecoupe(dc, p.x, p.y, p.x + v.x, p.y + v.y);
                } else {
                    // A picture without grid: short ticks keep their screen length.
                    const int x = echelle(p.x), y = echelle(p.y);
                    traitDecoupePixels(dc, x, y, x + v.x, y + v.y);
                }
            }
        };
        const bool pointilleAvant = etat.pointilleMain;
        // Dotted by hand on screen, and in a picture only as a grid.
        etat.pointilleMain = !f.fenetre.peintureImage || quadrillage;
        ticks(r.ticksY, nombreY, r.vecteurTickY);
        ticks(r.ticksX, nombreX, r.vecteurTickX);
        etat.pointilleMain = pointilleAvant;
    }
    traitDecoupe(dc, r.c1, r.c2, r.c3, r.c4);
    traitDecoupe(dc, r.debutAxeY.x, r.debutAxeY.y, r.finAxeY.x, r.finAxeY.y);
    const int cw = largeurCellule(), ch = hauteurCellule();
    const int bandeau = f.hauteurZoneAffichages;
    if (nomsAxes) {
        TraceurDe t(dc);
        (*t).couleurTexte(couleur);
        const auto nom = [&](const char* texte, int x, int y, int dxImage, int dyImage) {
            if (f.fenetre.peintureImage) {
                x = echelle(x) + dxImage;
                y = echelle(y) + dyImage;
            }
            if (strictementDedans(x, y)) emessG(*t, texte, x, y);
        };
        if (f.fenetre.peintureImage) {
            // In a picture the names sit at the scaled points with small
            // offsets of their own, not a cell to the left.
            nom("x", r.c3, r.c4, -3, 1);
            nom("y", r.finAxeY.x, r.finAxeY.y, -1, bandeau + 2);
            nom("o", r.debutAxeY.x, r.c2, -3, 1);
        } else {
            nom("x", r.c3 - cw - 3, r.c4 + 1, 0, 0);
            nom("y", r.finAxeY.x - cw - 1, r.finAxeY.y + bandeau + 3, 0, 0);
            nom("o", r.debutAxeY.x - cw - 1, r.c2 + 1, 0, 0);
        }
    }
    if (!styleBit13(r.style)) return;
    const int nombreEtiquettes = std::min<int>(r.nombreEtiquettes, capaciteEtiquettesRepere);
    for (int k = 1; k <= nombreEtiquettes; ++k) {
        const TetiquetteGraduation& e = r.etiquettes[static_cast<std::size_t>(k)];
        const std::string_view texte = e.texte.vue();
        int dx = 0, dy = 0;
        // From (0, 0) the function gives the bare offset, which is needed apart from the position
        // because it is not scaled below.
        decaleEtiquetteGraduation(texte, e.classe, dx, dy);
        int x = e.position.x + dx, y = e.position.y + dy;
        // Against the border, class 1 labels line up at x = 2 and class 2 labels along the bottom:
        // a drawing 400 high with cells 16 high gives y = 383.
        if (r.modeBordure) {
            if (e.classe == 1 && r.etiquettesYAGauche) x = 2;
            if (e.classe == 2 && r.etiquettesXEnBas) y = f.hauteurDessin - ch - 1;
        }
        if (etat.modeEchelle) {
            x = echelle(e.position.x) + (x - e.position.x);
            y = echelle(e.position.y) + (y - e.position.y);
        }
        ecritEtiquetteGraduation(dc, texte, x, y, couleur);
        const bool pointilleAvant = etat.pointilleMain;
        etat.pointilleMain = false;
        marqueGraduation(dc, e.classe, echelle(e.position.x), echelle(e.position.y), 2);
        etat.pointilleMain = pointilleAvant;
    }
}

void peintDroiteGraduee(TfigureFlatfig& f, const TdessinDroiteGraduee& d, HDC dc, COLORREF couleur) {
    traitDecoupe(dc, d.c1, d.c2, d.c3, d.c4);
    // The line itself may be dashed by hand; its short marks and their labels come after with the
    // flag lowered, and the flag is put back at the end.
    const bool pointilleAvant = etat.pointilleMain;
    etat.pointilleMain = false;
    if (styleSansBit10(d.style)) {
        const int nombre = std::min<int>(d.nombreTicks, capaciteTicks);
        for (int k = 1; k <= nombre; ++k) {
            const TpointEcran p = d.ticks[static_cast<std::size_t>(k)];
            marqueGraduation(dc, d.classe, echelle(p.x), echelle(p.y), f.fenetre.peintureImage ? 2 : 4);
        }
    }
    couleurTexte(dc, couleur);
    if (styleBit13(d.style)) {
        const int nombre = std::min<int>(d.nombreEtiquettes, capaciteEtiquettesDroite);
        for (int k = 1; k <= nombre; ++k) {
            const std::string_view texte = d.textesEtiquettes[static_cast<std::size_t>(k)].vue();
            const TpointEcran p = d.positionsEtiquettes[static_cast<std::size_t>(k)];
            int x = echelle(p.x), y = echelle(p.y);
            decaleEtiquetteGraduation(texte, d.classe, x, y);
            ecritEtiquetteGraduation(dc, texte, x, y, couleur);
            marqueGraduation(dc, d.classe, echelle(p.x), echelle(p.y), f.fenetre.peintureImage ? 3 : 4);
        }
    }
    etat.pointilleMain = pointilleAvant;
}

}  // namespace

// Paints one record; an object that has none, or a number outside the drawn range, is passed over.
// The look comes from the record, the genre and border bit from the object, so the record must
// have been built for the object as it now is.
void peintObjet(TfigureFlatfig& f, int objet) {
    const HDC dc = f.fenetre.contexteDessin;
    if (dc == nullptr || f.fenetre.blocDessin == nullptr || objet < premierObjetDessine || objet > dernierObjetDessine) return;
    TblocDessin& bloc = *f.fenetre.blocDessin;
    const TdessinObjet* d = bloc.dessins[static_cast<std::size_t>(objet)].get();
    if (d == nullptr) return;
    const Peinture peinture(f, dc);
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(objet)];
    const COLORREF couleur = couleurObjet(d->style);
    couleurTexte(dc, couleur);

    // Clip in three cases: the zone of the frame the object is tied to, the band for a display,
    // the figure area for the rest. With an empty frame zone the object is not drawn, and the
    // return comes before pen, brush and font are touched.
    if (d->objetCadre != 0) {
        const TzoneCadre& zone = bloc.zones[d->objetCadre];
        if (zone.vide) return;
        etat.decoupe = rectanglePixels(zone.rectangle);
    } else if (d->type == TtypeDessin::affichage) {
        etat.decoupe = rectanglePixels(bloc.rectangleBandeau);
    } else {
        etat.decoupe = rectanglePixels(bloc.zoneFigure);
    }

    // A marked point draws only with its mark's pen (and its label is
    // text): the object's own pen would be selected for nothing, and a run
    // of points then keeps one mark pen selected.
    const bool marqueSeule = d->type == TtypeDessin::point && champPointStyle(d->style) != 0;
    if (o.genre == TgenreObjet::cercle || o.genre == TgenreObjet::arc) {
        styloCercle(f, d->style, couleur);
    } else if (!marqueSeule) {
        stylo(f, d->style, couleur);
    }
    if (styleBit13(d->style)) {
        brosse(f, d->style, couleur);
    } else {
        brosseVide(dc);
    }

    const std::uint8_t tailleAvant = tailleDePolice(), styleAvant = styleDePolice();
    const bool porteEtiquette = d->type == TtypeDessin::point || d->type == TtypeDessin::repere ||
                                d->type == TtypeDessin::affichage || d->type == TtypeDessin::droiteGraduee;
    // In thick-lines mode the objects with labels get a font of their own. The size and style
    // found above are put back after the drawing, so the change ends with the object.
    const bool changePolice = traitsEpais(f) && porteEtiquette;
    if (changePolice) {
        etat.policeEtiquette = true;
        const bool grand = d->type == TtypeDessin::affichage ||
                           (d->type == TtypeDessin::point && styleBit13(d->style));
        appliqueTailleEtType(tailleEtiquetteEpaisse(grand), styleEtiquetteEpaisse);
    }

    const bool rempli = styleBit13(d->style);
    // The type tells which structure the record really is, and the static casts rely on it without
    // a check.
    switch (d->type) {
        case TtypeDessin::point:
            peintPoint(f, static_cast<const TdessinPoint&>(*d), dc, couleur);
            break;
        case TtypeDessin::trait:
            traitDecoupe(dc, d->c1, d->c2, d->c3, d->c4);
            break;
        case TtypeDessin::ellipse:
            ellipseDecoupee(dc, d->c1, d->c2, d->c3, d->c4, rempli);
            break;
        case TtypeDessin::courbe: {
            const auto& c = static_cast<const TdessinCourbe&>(*d);
            peintCourbe(f, dc, c.style, c.nombre, c.echantillons, couleur);
            break;
        }
        case TtypeDessin::rectangle:
            rectangleDecoupe(dc, d->c1, d->c2, d->c3, d->c4, rempli);
            break;
        case TtypeDessin::repere:
            peintRepere(f, static_cast<const TdessinRepere&>(*d), dc, couleur, objet == objetRepere);
            break;
        case TtypeDessin::polygone: {
            const auto& p = static_cast<const TdessinPolygone&>(*d);
            polygoneDecoupe(dc, p.nombre, p.sommets.data(), rempli, o.genre == TgenreObjet::demiPlan, etatBit3(o),
                            couleur);
            break;
        }
        case TtypeDessin::arc: {
            const auto& a = static_cast<const TdessinArc&>(*d);
            arcDecoupe(dc, a.c1, a.c2, a.c3, a.c4, a.debut, a.fin, rempli);
            break;
        }
        case TtypeDessin::affichage:
            peintAffichage(static_cast<const TdessinAffichage&>(*d), dc, couleur);
            break;
        case TtypeDessin::droiteGraduee:
            peintDroiteGraduee(f, static_cast<const TdessinDroiteGraduee&>(*d), dc, couleur);
            break;
        case TtypeDessin::aucun:
            break;
    }

    if (changePolice) {
        etat.policeEtiquette = false;
        appliqueTailleEtType(tailleAvant, styleAvant);
    }
    // The pen and brush stay: the next object selects its own, and the end
    // of the paint puts the stock ones back.
    etat.pointilleMain = false;
}

// Lends dc to the figure as its drawing context for one object. When a paint into another context
// is open, peintObjet puts it aside and takes it back; the estampage flag keeps point names out.
// Both values return to what they were at the end of the scope.
void estampeObjet(TfigureFlatfig& f, int objet, HDC dc) {
    const ValeurProvisoire cible(f.fenetre.contexteDessin, dc);
    const ValeurProvisoire estampage(etat.estampage, true);
    peintObjet(f, objet);
}

// ------------------------------------------------------------- background

namespace {

// The background picture stretched into the window keeping its aspect
// (nothing without one).
void peintImageFond(TfigureFlatfig& f, HDC dc) {
    if (f.fenetre.bitmapFond == nullptr) return;
    BITMAP image{};
    if (GetObject(f.fenetre.bitmapFond.get(), sizeof image, &image) == 0 || image.bmWidth <= 0 || image.bmHeight <= 0) return;
    const int W = f.largeurDessin, H = f.hauteurDessin, pw = image.bmWidth, ph = image.bmHeight;
    if (W <= 0 || H <= 0) return;
    // Source rectangle of the picture and destination in the window, the
    // picture keeping its aspect, centred.
    int sx = 0, sy = 0, sw = pw, sh = ph, dx = 0, dy = 0, dw = W, dh = H;
    // Portrait window. A portrait picture takes the full width: 200 by 300 in 300 by 600 is shown
    // 450 high, 75 from the top. If that would be too high the picture is cropped instead: 200 by
    // 500 would need 750, so 400 of its rows from row 50 fill the window.
    if (W < H) {
        if (pw < ph) {
            const int b = arrondi(static_cast<double>(ph) * W / pw);
            if (b > H) {
                sh = arrondi(static_cast<double>(pw) * H / W);
                sy = arrondi((ph - sh) / 2.0);
            } else {
                dh = b;
                dy = arrondi((H - b) / 2.0);
            }
        } else {
            // A picture at least as wide as high, in a portrait window: its central square, as
            // wide as the window, centred in the height. From 400 by 200 the columns 100 to 299
            // are taken, shown 300 by 300 in a 300 by 600 window at y = 150.
            sx = arrondi((pw - ph) / 2.0);
            sw = ph;
            dh = W;
            dy = arrondi((H - W) / 2.0);
        }
    } else if (pw < ph) {
        sy = arrondi((ph - pw) / 2.0);
        sh = pw;
        dw = H;
        dx = arrondi((W - H) / 2.0);
    } else {
        // Here the height is full: 400 by 300 in 600 by 300 is shown 400 wide at x = 100, while
        // 900 by 300 would overflow and loses 150 columns on either side.
        const int c = arrondi(static_cast<double>(pw) * H / ph);
        if (c > W) {
            sw = arrondi(static_cast<double>(ph) * W / H);
            sx = arrondi((pw - sw) / 2.0);
        } else {
            dw = c;
            dx = arrondi((W - c) / 2.0);
        }
    }
    const vcl::ContexteBitmap source(dc, f.fenetre.bitmapFond.get());
    if (source.dc() == nullptr) return;
    // COLORONCOLOR drops surplus rows and columns instead of combining them, which suits a colour
    // picture; the mode found is put back.
    const int modeAvant = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dx, dy, dw, dh, source.dc(), sx, sy, sw, sh, SRCCOPY);
    SetStretchBltMode(dc, modeAvant);
}

// The background colour and picture; the context's background mode is left
// as it was (neither a fill nor a stretched copy uses it).
void peintFondSeul(TfigureFlatfig& f) {
    const HDC dc = f.fenetre.contexteDessin;
    if (dc == nullptr || f.fenetre.blocDessin == nullptr) return;
    const Peinture peinture(f, dc);
    const TrectangleEcran& r = f.fenetre.blocDessin->rectangleDessin;
    remplitRectangle(dc, r.left, r.top, r.right, r.bottom, couleurDuFond(f));
    peintImageFond(f, dc);
}

}  // namespace

void peintFond(TfigureFlatfig& f) {
    const HDC dc = f.fenetre.contexteDessin;
    if (dc == nullptr || f.fenetre.blocDessin == nullptr) return;
    // What is stamped over this background next (hatched brushes, dotted
    // pens) fills its gaps.
    SetBkMode(dc, OPAQUE);
    peintFondSeul(f);
}

// cadreCopie holds left, top, right and bottom as fractions of the drawing: 0.05 of a width of 800
// gives 40, and the inner line stands at 42. The caller must have set pen and clip, as the
// rectangles are drawn with what is in force.
void peintCadrePage(TfigureFlatfig& f) {
    const HDC dc = f.fenetre.contexteDessin;
    if (dc == nullptr) return;
    const double W = f.largeurDessin, H = f.hauteurDessin;
    const int gauche = arrondi(W * f.cadreCopie[0]), haut = arrondi(H * f.cadreCopie[1]);
    const int droite = arrondi(W * f.cadreCopie[2]), bas = arrondi(H * f.cadreCopie[3]);
    rectangleDecoupe(dc, gauche, haut, droite, bas, false);
    rectangleDecoupe(dc, gauche + 2, haut + 2, droite - 2, bas - 2, false);
}

// ------------------------------------------------------------------ traces

namespace {

// True when keyboard or timer input waits for the window (or there is no
// window): a long replay then gives way.
bool entreeEnAttente(HWND fenetre) {
    if (fenetre == nullptr) return true;
    MSG m;
    return PeekMessageA(&m, fenetre, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) ||
           PeekMessageA(&m, fenetre, WM_TIMER, WM_TIMER, PM_NOREMOVE);
}

// The stamps of one object's history, replayed with the pen and brush chosen.
void rejoueTrace(TfigureFlatfig& f, HDC dc, const TobjetFlatfig& o, const TtraceObjet& trace, COLORREF couleur) {
    const bool rempli = styleBit13(o.style);
    // Stamps count from 1. The style is the object's present one, so the whole history takes a new
    // colour or width at the next replay.
    const int n = std::clamp(trace.nombre, 0, trace.capacite);
    switch (o.genre) {
        case TgenreObjet::point: {
            const auto& t = static_cast<const TtracePoint&>(trace);
            for (int s = 1; s <= n; ++s) {
                styloPlein(f, champPointStyle(o.style), couleur);
                pointCourbe(dc, echelle(t.x[s]), echelle(t.y[s]));
                rendStylo(dc);
            }
            break;
        }
        case TgenreObjet::segment:
        case TgenreObjet::droite:
        case TgenreObjet::demiDroite:
        case TgenreObjet::cercle:
        case TgenreObjet::rectangle:
        case TgenreObjet::cadre: {
            const auto& c = static_cast<const TtraceQuatre&>(trace).c;
            for (int s = 1; s <= n; ++s) {
                if (o.genre == TgenreObjet::cercle) {
                    ellipseDecoupee(dc, c[0][s], c[1][s], c[2][s], c[3][s], rempli);
                } else if (o.genre == TgenreObjet::rectangle || o.genre == TgenreObjet::cadre) {
                    rectangleDecoupe(dc, c[0][s], c[1][s], c[2][s], c[3][s], rempli);
                } else {
                    traitDecoupe(dc, c[0][s], c[1][s], c[2][s], c[3][s]);
                }
            }
            break;
        }
        case TgenreObjet::arc: {
            const auto& c = static_cast<const TtraceArc&>(trace).c;
            for (int s = 1; s <= n; ++s)
                arcDecoupe(dc, c[0][s], c[1][s], c[2][s], c[3][s], {c[4][s], c[5][s]}, {c[6][s], c[7][s]}, rempli);
            break;
        }
        case TgenreObjet::polygone:
        case TgenreObjet::demiPlan: {
            const auto& t = static_cast<const TtracePolygone&>(trace);
            std::array<TpointEcran, capaciteSommetsPolygone + 1> sommets{};
            for (int s = 1; s <= n; ++s) {
                const int nombre = std::min<int>(t.nombres[s], capaciteSommetsPolygone);
                for (int k = 1; k <= nombre; ++k) sommets[k] = {t.x[k][s], t.y[k][s]};
                polygoneDecoupe(dc, nombre, sommets.data(), rempli, o.genre == TgenreObjet::demiPlan, etatBit3(o),
                                couleur);
            }
            break;
        }
        case TgenreObjet::courbe: {
            const auto& t = static_cast<const TtraceCourbe&>(trace);
            for (int s = 1; s <= n; ++s)
                if (const TcopieCourbe* copie = t.copies[s].get())
                    peintCourbe(f, dc, o.style, copie->nombre, copie->echantillons, couleur);
            break;
        }
        default:
            break;
    }
}

}  // namespace

void peintTraces(TfigureFlatfig& f) {
    const HDC dc = f.fenetre.contexteDessin;
    TblocTraces* t = f.fenetre.blocTraces.get();
    if (dc == nullptr || t == nullptr || f.fenetre.blocDessin == nullptr) return;
    const Peinture peinture(f, dc);
    const int W = f.largeurDessin, H = f.hauteurDessin, B = f.hauteurZoneAffichages;
    // Outside a reconstruction and a scaled picture, the kept bitmap is copied in one go.
    // Otherwise the stored stamps are replayed from their coordinates, which follow the scale.
    if (!t->enReconstruction && (!f.fenetre.peintureImage || etat.facteurEchelle == 1.0)) {
        const HDC bitmap = contexteTraces(f);
        if (bitmap == nullptr) return;
        // SRCCOPY replaces what is there, so with a band the copy starts under it and leaves the
        // displays already painted: for B = 30 and H = 400, rows 31 to 399.
        if (B != 0) {
            BitBlt(dc, 0, B + 1, W, H - B - 1, bitmap, 0, B + 1, SRCCOPY);
        } else {
            BitBlt(dc, 0, 0, W, H, bitmap, 0, 0, SRCCOPY);
        }
        return;
    }
    // From 500 to 600 on the counter the replay is left out when input waits. Above 600 it runs
    // regardless and the counter goes back to 501, into the range that gives way.
    if (t->compteurEmpreintes >= 500 && t->compteurEmpreintes <= 600 && entreeEnAttente(f.fenetre.fenetreDessin)) return;
    if (t->compteurEmpreintes > 600) t->compteurEmpreintes = 501;
    const TblocDessin& bloc = *f.fenetre.blocDessin;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        const TtraceObjet* trace = t->traces[static_cast<std::size_t>(a)].get();
        if (trace == nullptr) continue;
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        const COLORREF couleur = couleurObjet(o.style);
        couleurTexte(dc, couleur);
        const TzoneCadre* zone = o.objetDessinLie != 0 ? &bloc.zones[o.objetDessinLie] : nullptr;
        // An object's stamps are cut to the zone of its frame; without a frame, or with an empty
        // zone, to the figure area.
        etat.decoupe = rectanglePixels(zone != nullptr && !zone->vide ? zone->rectangle : bloc.zoneFigure);
        if (o.genre != TgenreObjet::affichage) styloTrace(f, o.style, couleur);
        if (styleBit13(o.style)) {
            brosse(f, o.style, couleur);
        } else {
            brosseVide(dc);
        }
        rejoueTrace(f, dc, o, *trace, couleur);
        etat.pointilleMain = false;
    }
    rendStylo(dc);
    brosseVide(dc);
}

// -------------------------------------------------------------- the figure

namespace {

// Step-by-step mode: the description of the current step's object in a light
// yellow band along the bottom.
void peintBandeEtape(TfigureFlatfig& f, HDC dc) {
    TblocDessin& bloc = *f.fenetre.blocDessin;
    const int W = f.largeurDessin, H = f.hauteurDessin;
    bloc.texteEtape.clear();
    texteDescriptionObjet(f, objetEtapeHistorique(f), bloc.texteEtape);
    const std::uint8_t taille = traitsEpais(f) ? 3 : 0;
    // The font must be set before the measure, because nouvelItemChaineMath measures in the font
    // in force and the drawing below uses the same size.
    appliqueTailleEtType(taille, traitsEpais(f) ? 2 : 0);
    const TItemChaineMath mesure = nouvelItemChaineMath(bloc.texteEtape);
    bloc.largeurTexteEtape = mesure.largeur;
    bloc.dessusTexteEtape = mesure.dessus;
    bloc.dessousTexteEtape = mesure.dessous;
    // 4 pixels above and below the text. With a top of -2 and a bottom of 18 the band is 28 high;
    // in a drawing 400 high it starts at 372 and the text is placed at 378, its upper edge at 376.
    bloc.hauteurBandeEtape = mesure.dessous - mesure.dessus + 8;
    bloc.hautBandeEtape = H - bloc.hauteurBandeEtape;
    bloc.basBandeEtape = H;
    const int haut = bloc.hautBandeEtape;
    cache().selectionneBrosse(-1, jauneBandeEtape);
    const RECT bande{0, haut, W + 1, H};
    FillRect(dc, &bande, cache().brosseCourante());
    cache().selectionneStylo(PS_SOLID, 1, couleurAffichee(noir));
    MoveToEx(dc, 0, haut, nullptr);
    LineTo(dc, W, haut);
    rendStylo(dc);
    COLORREF couleurFormule = bleuActif, couleurTexte = bleuActif;
    std::uint8_t styleFormule = 2, styleTexte = 0;
    expFormTexte(dc, bloc.texteEtape, couleurFormule, 4.0 / largeurCellule(),
                 static_cast<double>(haut + 4 - mesure.dessus) / hauteurCellule(), couleurTexte, styleFormule,
                 styleTexte, taille);
    contexteModifieAilleurs();
}

}  // namespace


// The place of an object in the order of peintFigureDepuis: axes first, then other objects by
// number, then points. A line numbered 12 has rank 13; the lowest point rank still exceeds the
// highest of the others, 1 + dernierObjetDessine. Displays have 0, being painted with the
// background. A change to the order of the loops there must be made here too, or a resumed paint
// would skip or repeat objects.
std::int32_t rangPeinture(const TfigureFlatfig& f, int a) {
    if (a == objetRepere) return 1;
    if (a < premierObjetDessine || a > dernierObjetDessine) return 0;
    switch (f.objets[static_cast<std::size_t>(a)].genre) {
        case TgenreObjet::affichage:
            return 0;
        case TgenreObjet::point:
            return 2 + dernierObjetDessine + a;
        default:
            return 1 + a;
    }
}

namespace {

// Whether the kept layer still stands for what comes before its cut.
bool coucheValide(const TfigureFlatfig& f, const TcoucheGardee& c) {
    // What is compared here is what garde stored. A further setting that alters the picture would
    // have to be stored there and compared here, or an outdated layer would be shown.
    return c.rang > 0 && c.bitmap && c.largeur == f.largeurDessin && c.hauteur == f.hauteurDessin &&
           c.bandeau == f.hauteurZoneAffichages && c.fond == couleurDuFond(f) && c.videoInverse == videoInverse() &&
           c.traitsEpais == f.traitsEpais && c.nomsPoints == f.nomsPointsAffiches;
}

// The kept layer can stand for this figure's paint at all: a plain screen
// paint of every object, with no traces under them.
bool coucheAdmise(const TfigureFlatfig& f) {
    return !f.fenetre.peintureImage && !etat.modeEchelle && f.fenetre.blocTraces == nullptr &&
           !f.fenetre.etat.modeHistorique;
}

}  // namespace

namespace {

// premierRangChange is the lowest rank changed since the layer was taken; 0 or less asks for a
// whole paint. With a layer, the paint resumes from it or takes a new one on the way.
void peintFigureDepuis(TfigureFlatfig& f, TcoucheGardee* couche, std::int32_t premierRangChange) {
    const HDC dc = f.fenetre.contexteDessin;
    if (dc == nullptr || f.fenetre.blocDessin == nullptr) return;
    TblocDessin& bloc = *f.fenetre.blocDessin;
    const Peinture peinture(f, dc);
    const int W = f.largeurDessin, H = f.hauteurDessin, B = f.hauteurZoneAffichages;
    etat.decoupe = rectanglePixels(bloc.rectangleDessin);

    // Step by step, the figure as it stood after the current step's object.
    const int n = f.fenetre.etat.modeHistorique ? objetEtapeHistorique(f) : f.nombreObjets;
    const auto genre = [&f](int a) { return f.objets[static_cast<std::size_t>(a)].genre; };
    const auto aDessin = [&bloc](int a) { return bloc.dessins[static_cast<std::size_t>(a)] != nullptr; };

    if (couche != nullptr && (premierRangChange <= 0 || !coucheAdmise(f))) {
        couche->rang = 0;
        couche = nullptr;
    }
    // The layer serves when nothing under its cut has changed. Taken at rank 13, it serves for a
    // change at 20; a change at 9 leads to a whole paint, which takes a new layer with its cut at
    // 9.
    const bool reprise = couche != nullptr && coucheValide(f, *couche) && couche->rang <= premierRangChange;
    // The rank before which the paint is kept, when it is taken in this paint.
    const std::int32_t coupe = couche != nullptr && !reprise ? premierRangChange : 0;
    if (couche != nullptr && !reprise) couche->rang = 0;
    const std::int32_t debut = reprise ? couche->rang : 0;

    if (reprise) {
        if (const HDC source = contexteGarde(couche->contexte, couche->bitmap.get()))
            BitBlt(dc, 0, 0, W, H, source, 0, 0, SRCCOPY);
        SetBkMode(dc, TRANSPARENT);
        // The painter's state, font and text colour go back to what they were at the cut, so the
        // objects after it are painted as in a whole paint.
        etat = couche->peintre;
        appliqueTailleEtType(couche->taillePolice, couche->stylePolice);
        fixeCouleurTexteCourante(couche->couleurTexte);
    } else {
        peintFondSeul(f);
        SetBkMode(dc, TRANSPARENT);
        appliqueTailleEtType(0, 0);
        if (B != 0) {
            etat.decoupe = rectanglePixels(bloc.rectangleDessin);
            for (int a = premierObjetUtilisateur; a <= n; ++a)
                if (genre(a) == TgenreObjet::affichage && aDessin(a)) peintObjet(f, a);
            rendStylo(dc);
            // What a display wrote below the band is covered again, with the
            // background the band shows: a figure's own colour is kept when
            // black and white are exchanged.
            const int droite = etat.modeEchelle ? echelle(W + 1) : W + 1;
            const int bas = etat.modeEchelle ? echelle(H + 1) : H + 1;
            remplitRectangle(dc, 0, B - 1, droite, bas, couleurDuFond(f));
            // The background picture lies under the band too: it is painted
            // again where the fill covered it.
            if (f.fenetre.bitmapFond != nullptr) {
                // peintImageFond covers the whole drawing, so the clip keeps it off the displays
                // above. The rectangle's right and bottom are excluded, hence the added 1.
                const vcl::DecoupeRectangle sousLeBandeau(dc, RECT{0, B - 1, droite + 1, bas + 1});
                peintImageFond(f, dc);
            }
        }
        // The traces come after the fill above, which would otherwise cover them.
        if (f.fenetre.blocTraces != nullptr) peintTraces(f);
    }

    // The layer taken once the paint reaches its cut, before that object.
    const auto garde = [&](std::int32_t rang) {
        // garde is called before each object with ranks that rise: the first one at or past the
        // cut takes the copy, which thus holds the lower ranks alone. Once the rank is set, later
        // calls return here.
        if (coupe <= 0 || couche->rang != 0 || rang < coupe) return;
        if (!couche->bitmap || couche->largeur != W || couche->hauteur != H) {
            // The old context still holds the old bitmap; dropped first, it frees that bitmap for
            // deletion and makes contexteGarde create a context for the new one.
            couche->contexte.reset();
            couche->bitmap = vcl::Bitmap(vcl::creeBitmap32(W, H));
            couche->largeur = W;
            couche->hauteur = H;
        }
        // Without a bitmap or a context the paint goes on and the rank stays 0, so the next paint
        // does not resume from it.
        if (!couche->bitmap) return;
        const HDC cible = contexteGarde(couche->contexte, couche->bitmap.get());
        if (cible == nullptr) return;
        BitBlt(cible, 0, 0, W, H, dc, 0, 0, SRCCOPY);
        // The cut is stored, not the rank reached: with a cut at 20 and the next object at 23, a
        // later change at 20 can still resume from this layer.
        couche->rang = coupe;
        couche->bandeau = B;
        couche->fond = couleurDuFond(f);
        couche->videoInverse = videoInverse();
        couche->traitsEpais = f.traitsEpais;
        couche->nomsPoints = f.nomsPointsAffiches;
        couche->peintre = etat;
        couche->taillePolice = tailleDePolice();
        couche->stylePolice = styleDePolice();
        couche->couleurTexte = couleurTexteCourante();
    };
    const auto peintAuRang = [&](int a) {
        const std::int32_t rang = rangPeinture(f, a);
        // Below the layer's cut the object is already in the copied picture. On a whole paint
        // debut is 0 and nothing is passed over here.
        if (rang < debut) return;
        garde(rang);
        peintObjet(f, a);
    };
    // Ranks must rise from call to call for the cut to fall in the right place, so these three
    // steps follow rangPeinture; points come last and stay visible over fills.
    if (aDessin(objetRepere)) peintAuRang(objetRepere);
    for (int a = premierObjetUtilisateur; a <= n; ++a)
        if (genre(a) != TgenreObjet::point && genre(a) != TgenreObjet::affichage && aDessin(a)) peintAuRang(a);
    for (int a = premierObjetUtilisateur; a <= n; ++a)
        if (genre(a) == TgenreObjet::point && aDessin(a)) peintAuRang(a);
    // When no object reached the cut, the layer is taken here, before the band's lines and the
    // overlays, which are drawn anew after a resumed layer too.
    garde(rangSansChangement);

    const COLORREF noirAffiche = couleurAffichee(noir);
    if (B > 0) {
        brosseVide(dc);
        etat.decoupe = rectanglePixels(bloc.rectangleDessin);
        cache().selectionneStylo(PS_SOLID, 1, noirAffiche);
        // The two lines stand on either side of row B: 29 and 31 for B = 30. Their y is not
        // scaled, as the band keeps its height, while their ends follow the width of the picture.
        for (int y : {B - 1, B + 1}) {
            MoveToEx(dc, echelle(0), y, nullptr);
            LineTo(dc, echelle(W), y);
        }
    }
    rendStylo(dc);
    brosseVide(dc);

    if (!f.fenetre.peintureImage && f.fenetre.etat.imageLimiteeDoubleCadre) {
        cache().selectionneStylo(PS_SOLID, 1, noirAffiche);
        peintCadrePage(f);
        rendStylo(dc);
    }

    f.fenetre.etat.pasAffiche = f.fenetre.etat.pasAAfficher;
    if (f.fenetre.etat.pasAffiche) {
        // Font first, since the box is measured in its cells: 5 characters of 8 pixels make it 50
        // wide, with 10 pixels to spare.
        appliqueTailleEtType(0, 0);
        const double largeur = static_cast<double>(f.fenetre.etat.textePas.vue().size()) * largeurCellule() + 10;
        emessStylePave(dc, f.fenetre.etat.textePas.vue(), jauneTextePas, 0, 0, largeur, hauteurCellule() + 10.0, noir, 2);
        contexteModifieAilleurs();
    }

    if (f.fenetre.etat.modeHistorique) peintBandeEtape(f, dc);

    if (f.fenetre.fenetreHote != nullptr) {
        const bool active = fenetreFigure(f) == f.fenetre.fenetreDessin;
        cache().selectionneStylo(PS_SOLID, 1, active ? bleuActif : cyanInactif);
        brosseVide(dc);
        // Rectangle leaves out its right and bottom limits, so the two calls share the top and
        // left lines and make the right and bottom edges 2 pixels thick.
        Rectangle(dc, 0, 0, W - 1, H - 1);
        Rectangle(dc, 0, 0, W, H);
    }

    rendStylo(dc);
    brosseVide(dc);
    etat.pointilleMain = false;
}

}  // namespace

void peintFigure(TfigureFlatfig& f) { peintFigureDepuis(f, nullptr, 0); }

// The layer belongs to the caller, who keeps it from one paint to the next and gives the lowest
// rangPeinture of what changed.
void peintFigure(TfigureFlatfig& f, TcoucheGardee& couche, std::int32_t premierRangChange) {
    peintFigureDepuis(f, &couche, premierRangChange);
}

}  // namespace flatfig
