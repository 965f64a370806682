/*
 * Holds the low-level drawing shared by a figure's painting: pens, fonts, clipped and scaled
 * lines, point marks and names, all working on the single state peintre() returns. A
 * PeintureAttachee ties the figure's GDI cache to the current context, and later calls record the
 * pen or font wanted, selecting it as late as possible. Thin lines may wait in a queue drawn by
 * one call, so whatever changes the pen or draws directly must first empty it with
 * traceTraitsEnAttente. Code that alters the context by other means must tell the painter, or a
 * needed selection would be skipped as already done.
 */
#include "volfig/fenetre/VXprimitivesDessin.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "commun/BaseType.h"
#include "commun/ChaineCourte.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXpeintre.h"

namespace volfig {

// One state for the whole program, built at the first call; a nested paint therefore has to save
// and restore what it changes.
TetatPeintre& peintre() {
    static TetatPeintre etat;
    return etat;
}

bool echangeNoirBlanc() { return commun::interrupteurEchangeNoirBlanc() != 0; }

// Made at the first request and owned by the figure's window data; the reference is good until
// libereBlocDessin.
TblocDessin& blocDessin(TfigureVolfig& f) {
    if (f.fenetre.blocDessin == nullptr)
        f.fenetre.blocDessin = PossessionFenetre<TblocDessin>(
            new TblocDessin, commun::LibereBlocFenetre<TblocDessin>{[](TblocDessin* b) {
                // The context first, then the bitmap it held (freed with the block).
                if (b->dcImage != nullptr) DeleteDC(b->dcImage);
                delete b;
            }});
    return *f.fenetre.blocDessin;
}

void libereBlocDessin(TfigureVolfig& f) { f.fenetre.blocDessin.reset(); }

namespace {

const TecritureMath& math() { return exportsPlans().math; }

// Rounds by the current floating-point mode, by default halves to the even neighbour: 2.5 gives 2
// and 3.5 gives 4.
std::int32_t arrondi(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

bool dessineDansSaFiche(const TfigureVolfig& f) {
    return f.fenetre.fenetreHote != nullptr && f.fenetre.fenetreDessin != nullptr &&
           f.fenetre.fenetreDessin == f.fenetre.fenetreFiche;
}

// Records the pen wanted and leaves the selection to prendPlume, so a pen nothing is drawn with
// costs nothing. Waiting lines are drawn before the record changes, since they belong to the
// previous pen.
void selectionnePlume(int style, int largeur, COLORREF couleur) {
    TetatPeintre& e = peintre();
    if (e.plume.style != style || e.plume.largeur != largeur || e.plume.couleur != couleur) {
        traceTraitsEnAttente();
        e.plume.style = style;
        e.plume.largeur = largeur;
        e.plume.couleur = couleur;
        e.plumeEnPlace = false;
        // A pen the platform refused leaves the black one-pixel pen in place.
        e.plumeFine = style == PS_SOLID && largeur <= 1;
    }
    // A metafile records each selection where it was asked, as it always did.
    if (e.metafileEnCours) prendPlume();
}

// No pen asked yet in this paint: the context holds what it holds.
void oubliePlume() {
    // Style -1 equals no style asked for, so the next request always counts as a change. Until
    // then plumeEnPlace keeps prendPlume from selecting this empty record, and plumeFine keeps
    // lines out of the queue.
    TetatPeintre& e = peintre();
    e.plume.style = -1;
    e.plumeEnPlace = true;
    e.plumeFine = false;
}

void libereCacheGdi(TcacheGdiFigure* cache) { delete cache; }

TcacheGdiFigure& cacheGdi(TfigureVolfig& f) {
    PossessionFenetre<TcacheGdiFigure>& possession = blocDessin(f).cacheGdi;
    // The deleter travels with the pointer, so the cache is freed by whatever releases the drawing
    // block.
    if (possession == nullptr) possession = PossessionFenetre<TcacheGdiFigure>(new TcacheGdiFigure, {libereCacheGdi});
    return *possession;
}

// Stock objects asked of the platform once: they live as long as it does.
HGDIOBJ brosseCreuse() {
    static const HGDIOBJ brosse = GetStockObject(HOLLOW_BRUSH);
    return brosse;
}

// Widens a stored name to the longer string type handed to the math functions.
commun::Chaine255 chaine255(const commun::Chaine80& t) {
    commun::Chaine255 c;
    c = t.vue();
    return c;
}

}  // namespace

void calculeZonesDessin(TfigureVolfig& f) {
    TetatPeintre& e = peintre();
    const TcontexteZones c{.dansSaFiche = dessineDansSaFiche(f),
                           .metafileCadre = e.metafileEnCours && f.doubleCadreAffiche != 0,
                           .modeEchelle = e.modeEchelle,
                           .facteurEchelle = e.facteurEchelle};
    e.zone = volfig::calculeZonesDessin(f, blocDessin(f), c);
}

// The frame goes to the painter and, when the shared table exists, to its copy there, so both hold
// the same four values.
void ecritCadreCopie(const TfigureVolfig& f) {
    const TzonePeinte cadre = volfig::calculeCadreCopie(f);
    peintre().zone = cadre;
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee()) {
        partage->gaucheCopie = cadre.gauche;
        partage->hautCopie = cadre.haut;
        partage->largeurCopie = cadre.largeur;
        partage->hauteurCopie = cadre.hauteur;
    }
}

// The painter's context must be set before this is built, as it is the one attached. Waiting lines
// go out while the former cache is still attached; that cache is then detached and remembered,
// which lets one paint run inside another.
PeintureAttachee::PeintureAttachee(TfigureVolfig& f) : avant_(peintre().cache) {
    TetatPeintre& e = peintre();
    traceTraitsEnAttente();
    oubliePlume();
    if (avant_ != nullptr) avant_->detache();
    e.cache = &cacheGdi(f);
    // Only the painter selects into the back buffer's context: it holds
    // what the last paint left.
    e.cache->attache(e.dc, e.dc == blocDessin(f).dcImage);
}

// Undoes the constructor in reverse: the last lines are drawn with this cache's pen before it is
// detached, then the outer cache, if there was one, is attached again.
PeintureAttachee::~PeintureAttachee() {
    TetatPeintre& e = peintre();
    traceTraitsEnAttente();
    oubliePlume();
    e.cache->detache();
    e.cache = avant_;
    if (avant_ != nullptr) avant_->attache(e.dc);
}

void fondTransparent(TfigureVolfig& f) {
    TetatPeintre& e = peintre();
    // Skips the call when this context is already known to be transparent.
    if (e.dc == nullptr || e.cache == nullptr || e.cache->contexteTransparent == e.dc) return;
    SetBkMode(e.dc, TRANSPARENT);
    // Only the back buffer's context is known to stay so: another context
    // (a metafile's) may be made later with the same handle.
    e.cache->contexteTransparent = e.dc == blocDessin(f).dcImage ? e.dc : nullptr;
}

void remplitRectangle(HDC dc, const RECT& r, COLORREF couleur) {
    TetatPeintre& e = peintre();
    if (e.cache == nullptr) return;
    // Lines asked before the fill must be drawn before it, or they would appear on top of it.
    traceTraitsEnAttente();
    if (const HBRUSH brosse = e.cache->brosse(-1, couleur); brosse != nullptr) FillRect(dc, &r, brosse);
}

void prendBrosseCreuse() {
    if (TcacheGdiFigure* c = peintre().cache) c->selectionne(brosseCreuse(), OBJ_BRUSH);
}

// After a foreign change, a pen already asked for is marked as not in place, so prendPlume selects
// it again. With none asked, the context's pen is unknown and lines must not be grouped as thin.
void contexteModifieAilleurs() {
    TetatPeintre& e = peintre();
    if (e.plume.style >= 0) e.plumeEnPlace = false;
    else e.plumeFine = false;
    if (TcacheGdiFigure* c = e.cache) c->oublieSelection();
}

// Only the font selection is forgotten here; pen and brush remain valid, so the next line needs no
// new selection.
void policeModifieeAilleurs() {
    if (TcacheGdiFigure* c = peintre().cache) c->oublie(OBJ_FONT);
}

// ------------------------------------------------------------------ pens

void choisitPlumeStyle(const TfigureVolfig& f, const TstyleObjet& s, COLORREF couleur) {
    int largeur = epaisseurDuTrait(s);
    // Large characters go with strokes twice as thick: a width of 3 becomes 6.
    if (f.grandsCaracteres != 0) largeur *= 2;
    selectionnePlume(traitEpaisSimple(s) ? PS_DASH : PS_SOLID, largeur, couleur);
}

void choisitPlume(const TfigureVolfig& f, int largeur, COLORREF couleur) {
    selectionnePlume(PS_SOLID, f.grandsCaracteres != 0 ? 2 * largeur : largeur, couleur);
}

void choisitPlumePointillee(COLORREF couleur) {
    // At scale the dashes are cut by tracePointilleManuel and drawn as separate lines with the pen
    // already chosen, so no dotted pen is wanted.
    if (peintre().modeEchelle) return;
    selectionnePlume(PS_DOT, 1, couleur);
}

void choisitPlumeFixe(int largeur, COLORREF couleur) { selectionnePlume(PS_SOLID, largeur, couleur); }

// Makes the recorded pen the context's own, once per change. It must run before anything is drawn
// with the pen, and before plumeFine is read, because it clears that flag when there is no context
// or cache.
void prendPlume() {
    TetatPeintre& e = peintre();
    if (e.plumeEnPlace) return;
    e.plumeEnPlace = true;
    if (e.dc == nullptr || e.cache == nullptr) {
        e.plumeFine = false;
        return;
    }
    e.cache->selectionneStylo(e.plume.style, e.plume.largeur, e.plume.couleur);
}

namespace {

// A negative size means no font was asked and leaves everything as it is. The pair last set is
// remembered, so asking again for the same font does not reach the math functions.
void metFonte(int taille, int type) {
    TetatPeintre& e = peintre();
    if (taille < 0 || (e.tailleFonte == taille && e.typeFonte == type)) return;
    if (math().setFontTailleEtType != nullptr)
        math().setFontTailleEtType(static_cast<std::uint8_t>(taille), static_cast<std::uint8_t>(type));
    e.tailleFonte = taille;
    e.typeFonte = type;
}

}  // namespace

// While writing is deferred only the wish is kept; ecritureEnPlace, or the end of the deferral,
// sets the font.
void fixeFonte(int taille, int type) {
    TetatPeintre& e = peintre();
    e.tailleVoulue = taille;
    e.typeVoulu = type;
    if (!e.ecritureDifferee) metFonte(taille, type);
}

void fonteChangeeAilleurs() {
    TetatPeintre& e = peintre();
    // The wanted font is kept, so the next ecritureEnPlace of a deferred paint sets it again.
    // oublieFonte drops the wish too, and then nothing is set until fixeFonte is called.
    e.tailleFonte = e.typeFonte = -1;
}

void oublieFonte() {
    TetatPeintre& e = peintre();
    e.tailleFonte = e.typeFonte = e.tailleVoulue = e.typeVoulu = -1;
}

// Must come before any text is written or cells are measured. In a deferred paint the first call
// also turns off the math functions' setSaveDCautorise switch, and the end of the deferral turns
// it back on; outside one, fixeFonte has already set the font.
void ecritureEnPlace() {
    TetatPeintre& e = peintre();
    if (!e.ecritureDifferee) return;
    if (!e.sauvegardeCoupee && math().setSaveDCautorise != nullptr) math().setSaveDCautorise(0);
    e.sauvegardeCoupee = true;
    metFonte(e.tailleVoulue, e.typeVoulu);
}

EcriturePlaneDifferee::EcriturePlaneDifferee() {
    TetatPeintre& e = peintre();
    e.ecritureDifferee = true;
    e.sauvegardeCoupee = false;
}

EcriturePlaneDifferee::~EcriturePlaneDifferee() {
    TetatPeintre& e = peintre();
    e.ecritureDifferee = false;
    // The last font asked for is set even if nothing was written with it, so the math functions
    // end up where an undeferred paint would leave them.
    metFonte(e.tailleVoulue, e.typeVoulu);
    if (e.sauvegardeCoupee && math().setSaveDCautorise != nullptr) math().setSaveDCautorise(1);
    e.sauvegardeCoupee = false;
}

void fixeCouleurTexte(COLORREF couleur) {
    TetatPeintre& e = peintre();
    // A colour equal to the recorded one is not sent again; couleurTexteFixee must be cleared when
    // other code changes the colour.
    if (e.couleurTexteFixee && e.couleurTexte == couleur) return;
    if (math().setTexteCoul != nullptr && e.dc != nullptr) math().setTexteCoul(e.dc, couleur);
    e.couleurTexte = couleur;
    e.couleurTexteFixee = true;
}

// ----------------------------------------------------------------- lines

std::int32_t metAEchelle(std::int32_t v) {
    const TetatPeintre& e = peintre();
    if (!e.modeEchelle) return v;
    // At a factor of 2.5, 10 becomes 25; the result is held between -1048320 and 1048320.
    return std::clamp(arrondi(v * e.facteurEchelle), -1048320, 1048320);
}

void pixelPosition(const TpositionEcran& p, std::int32_t& x, std::int32_t& y) {
    const TetatPeintre& e = peintre();
    // At scale the position itself is multiplied, not the pixel that pixelX or pixelY gives, so
    // the factor does not enlarge a rounding already made.
    if (e.modeEchelle) {
        x = std::clamp(arrondi(positionX(p) * e.facteurEchelle), -1048320, 1048320);
        y = std::clamp(arrondi(positionY(p) * e.facteurEchelle), -1048320, 1048320);
    } else {
        x = pixelX(p);
        y = pixelY(p);
    }
}

TraitsGroupes::TraitsGroupes() : avant_(peintre().traits.actif) {
    TetatPeintre& e = peintre();
    // Lines are grouped only on a real context and outside a metafile, where each is recorded as
    // it is asked. The former state is kept so that groups can be nested.
    e.traits.actif = e.dc != nullptr && !e.metafileEnCours;
}

TraitsGroupes::~TraitsGroupes() {
    // Inside a wider group the lines keep waiting for its end.
    if (!avant_) traceTraitsEnAttente();
    peintre().traits.actif = avant_;
}

// longueurs holds the number of points of each polyline and points holds them end to end, so the
// counts always add up to the points. Both are emptied together.
void traceTraitsEnAttente() {
    TetatPeintre& e = peintre();
    TtraitsEnAttente& t = e.traits;
    if (t.longueurs.empty()) return;
    PolyPolyline(e.dc, t.points.data(), t.longueurs.data(), static_cast<DWORD>(t.longueurs.size()));
    t.points.clear();
    t.longueurs.clear();
}

// Draws at once or queues the line. A line starting where the last one ended extends its polyline:
// (0,0)-(5,0) then (5,0)-(5,5) leave three points and the count 3; a following (9,9)-(9,12) starts
// a new polyline with the count 2.
void traceLigne(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    TetatPeintre& e = peintre();
    TtraitsEnAttente& t = e.traits;
    prendPlume();
    // A line of no length is drawn as it stands: what a platform does with
    // one inside a polyline need not be what it does with the pair.
    if (!t.actif || !e.plumeFine || dc != e.dc || (x1 == x2 && y1 == y2)) {
        // The queue goes first, so this line keeps its place in the drawing order.
        traceTraitsEnAttente();
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
        return;
    }
    if (t.longueurs.empty() || t.points.back().x != x1 || t.points.back().y != y1) {
        t.points.push_back(POINT{x1, y1});
        t.longueurs.push_back(1);
    }
    t.points.push_back(POINT{x2, y2});
    ++t.longueurs.back();
}

void traceSegment(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // A line inside the rectangle, as most are, is drawn as it stands.
    const TrectangleEcran& r = peintre().rectDecoupe;
    // A line with an end outside is cut to the rectangle first, and dropped when the cut reports
    // nothing to draw.
    if ((!horsRectangle(r, x1, y1) && !horsRectangle(r, x2, y2)) || decoupeSegmentRectangle(x1, y1, x2, y2, r))
        traceLigne(dc, x1, y1, x2, y2);
}

void traceSegmentEchelle(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    traceSegment(dc, metAEchelle(x1), metAEchelle(y1), metAEchelle(x2), metAEchelle(y2));
}

void traceHorizontaleEchelle(HDC dc, std::int32_t x1, std::int32_t x2, std::int32_t y) {
    // Only the x values are scaled; y must already be in the target's pixels.
    traceSegment(dc, metAEchelle(x1), y, metAEchelle(x2), y);
}

void traceSegmentEntrePositions(HDC dc, const TpositionEcran& a, const TpositionEcran& b) {
    std::int32_t x1, y1, x2, y2;
    pixelPosition(a, x1, y1);
    pixelPosition(b, x2, y2);
    traceSegment(dc, x1, y1, x2, y2);
}

namespace {

template <class Trace>
void parcourtMorceaux(const TsegmentEcran& s, bool caches, Trace trace) {
    // Piece k runs from point k-1 to point k, so n pieces need n+1 points; the count is held to
    // what the array can supply.
    const int n = std::min<int>(s.nombreMorceaux, static_cast<int>(s.x.size()) - 1);
    for (int k = 1; k <= n; ++k)
        if (morceauCache(s, k) == caches)
            trace(s.x[static_cast<std::size_t>(k - 1)], s.y[static_cast<std::size_t>(k - 1)],
                  s.x[static_cast<std::size_t>(k)], s.y[static_cast<std::size_t>(k)]);
}

}  // namespace

void traceMorceauxVisibles(HDC dc, const TsegmentEcran& s) {
    parcourtMorceaux(s, false, [dc](auto x1, auto y1, auto x2, auto y2) { traceSegmentEchelle(dc, x1, y1, x2, y2); });
}

void traceMorceauxCaches(HDC dc, const TsegmentEcran& s) {
    const bool manuel = peintre().modeEchelle;
    // tracePointilleManuel scales the ends itself, so they are passed unscaled; in the other
    // branch the scale is off and they are already pixels.
    parcourtMorceaux(s, true, [dc, manuel](auto x1, auto y1, auto x2, auto y2) {
        if (manuel) tracePointilleManuel(dc, x1, y1, x2, y2);
        else traceSegment(dc, x1, y1, x2, y2);
    });
}

void tracePointilleManuel(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    x1 = metAEchelle(x1);
    y1 = metAEchelle(y1);
    x2 = metAEchelle(x2);
    y2 = metAEchelle(y2);
    // Clipping comes before the dashes are made, so none are computed for the part outside.
    if (!decoupeSegmentRectangle(x1, y1, x2, y2, peintre().rectDecoupe)) return;
    for (const auto& t : tiretsPointilles(x1, y1, x2, y2)) traceLigne(dc, t[0], t[1], t[2], t[3]);
}

// The visible pieces use the pen the caller has chosen. The search for a hidden piece avoids
// changing to a dotted pen for nothing; when one is found outside scale mode, that dotted pen
// stays chosen on return.
void traceSegmentsObjet(const TfigureVolfig& f, const TsegmentEcran& s, COLORREF couleur) {
    HDC dc = peintre().dc;
    traceMorceauxVisibles(dc, s);
    if (f.partiesCacheesPointillees != 0) {
        bool aucunCache = true;
        for (int k = 1; k <= s.nombreMorceaux && aucunCache; ++k) aucunCache = !morceauCache(s, k);
        if (aucunCache) return;
        choisitPlumePointillee(couleur);
        traceMorceauxCaches(dc, s);
    }
}

// ---------------------------------------------------------------- points

void tracePoint(HDC dc, std::int32_t x, std::int32_t y) {
    x = metAEchelle(x);
    y = metAEchelle(y);
    if (horsRectangle(peintre().rectDecoupe, x, y)) return;
    // Both ends are the same, so the size of the mark comes entirely from the pen the caller has
    // chosen.
    traceLigne(dc, x, y, x, y);
}

void tracePointEpais(const TfigureVolfig& f, HDC dc, std::int32_t x, std::int32_t y, int largeur, COLORREF couleur) {
    // A width of 1 asks for a pen of 3, or of 6 with large characters, since choisitPlume doubles
    // it.
    choisitPlume(f, largeur + 2, couleur);
    tracePoint(dc, x, y);
}

// A hidden point gets its single pixel only; a visible one is also framed by one or two squares,
// left hollow so the centre pixel keeps its colour.
void marquePoint(HDC dc, const TpositionEcran& p, COLORREF couleur) {
    std::int32_t x, y;
    pixelPosition(p, x, y);
    if (horsRectangle(peintre().rectDecoupe, x, y)) return;
    traceTraitsEnAttente();
    SetPixel(dc, x, y, couleur);
    if (positionCachee(p)) return;
    prendBrosseCreuse();
    prendPlume();
    // Rectangle leaves out its right and bottom edges: for x = 10 this one covers columns 9 to 11,
    // and the larger one 8 to 12.
    Rectangle(dc, x - 1, y - 1, x + 2, y + 2);
    if (peintre().tailleMarque > 2) Rectangle(dc, x - 2, y - 2, x + 3, y + 3);
}

// ----------------------------------------------------------------- names

namespace {

// The math-writing font of a measure, also outside a paint (the font the
// painter recorded as set is then forgotten).
void policeDeMesure(int taille, int type) {
    // During a paint the request goes through the painter, which keeps its record true and forces
    // the font in place before the measure.
    if (peintre().dc != nullptr) {
        fixeFonte(taille, type);
        ecritureEnPlace();
    } else if (math().setFontTailleEtType != nullptr) {
        math().setFontTailleEtType(static_cast<std::uint8_t>(taille), static_cast<std::uint8_t>(type));
        oublieFonte();
    }
}

// The font a math-text name is written in (size, type).
std::pair<std::uint8_t, std::uint8_t> policeNomMath(bool grand) {
    if (!peintre().nomsEnGrand) return {0, 0};
    return {static_cast<std::uint8_t>(grand ? 4 : 3), 2};
}

// The measures of a math text in the figure's font (cells of 8 x 15), as
// the plane library gives them: downwards from the text's first row, its
// top (0, or above it for a tall formula) and its bottom.
struct MesureMath {
    std::int32_t largeur = 0, dessus = 0, dessous = 0;
};
MesureMath mesureEnPoliceFigure(const commun::Chaine80& texte) {
    policeDeMesure(0, 0);
    MesureMath m;
    std::uint8_t resultat = 0;
    const commun::Chaine255 t = chaine255(texte);
    // Without the measuring function all three values stay at 0.
    if (math().encombrementExpG != nullptr)
        math().encombrementExpG(commun::versHote(&t), &m.dessus, &m.dessous, FX_PILE(&m.largeur, &resultat));
    return m;
}

}  // namespace

void tailleNomPoint(const TfigureVolfig& f, const TdessinEcran& point, std::int32_t& w, std::int32_t& h) {
    // Each name is measured in the font it is written in, not in whatever
    // font the last paint or another figure left set: otherwise a name moves
    // between the first paint and the next ones. A plain name is written in
    // the painter's font for points.
    if (!point.texteMath) {
        const bool grands = f.grandsCaracteres != 0;
        policeDeMesure(grands ? 3 : 0, grands ? 2 : 0);
        const int l = math().larg != nullptr ? math().larg() : 8;
        // Cells of 8 x 16 stand in when the math functions can't give theirs.
        const int hc = math().haut != nullptr ? math().haut() : 16;
        mesureNomPoint(point.texte, l, hc, w, h);
        return;
    }
    // A math-text name is measured in the figure's font, larger with the
    // large characters (their cells against its 8 x 15).
    const MesureMath m = mesureEnPoliceFigure(point.texte);
    w = m.largeur;
    h = m.dessous - m.dessus;
    if (f.grandsCaracteres != 0) {
        const bool grand = styleBit13(point.style);
        // Multiplying before dividing keeps the integer precision: a name 80 wide and 15 high
        // becomes 140 x 18, or 260 x 45 when styleBit13 is set.
        w = w * (grand ? 26 : 14) / 8;
        h = h * (grand ? 45 : 18) / 15;
    }
}

void mesureAffichage(const TfigureVolfig& f, TdessinEcran& affichage) {
    // With large characters the display is written in the large font, whose
    // cells are 26 x 45.
    MesureMath m = mesureEnPoliceFigure(affichage.texte);
    if (f.grandsCaracteres != 0) {
        // A display measured 40 wide with a bottom of 15 becomes 130 wide with a bottom of 45.
        m.largeur = m.largeur * 26 / 8;
        m.dessus = m.dessus * 45 / 15;
        m.dessous = m.dessous * 45 / 15;
    }
    affichage.largeur = m.largeur;
    // The top can be negative, so the height may exceed the bottom; dessous is kept apart for that
    // reason.
    affichage.hauteur = m.dessous - m.dessus;
    affichage.dessous = m.dessous;
}

void dessineNomPoint(HDC dc, std::int32_t x, std::int32_t y, bool math_, bool grand, const commun::Chaine80& texte) {
    const TecritureMath& m = math();
    if (m.larg == nullptr) return;
    traceTraitsEnAttente();
    if (math_) {
        // The math text is placed in cells of the font it is written in.
        const auto [taille, type] = policeNomMath(grand);
        fixeFonte(taille, type);
        ecritureEnPlace();
        const double l = m.larg(), h = m.haut();
        const commun::Chaine255 t = chaine255(texte);
        // The position is given in cells: x = 80 in cells 10 wide is 8.
        m.vxExpform(dc, commun::versHote(&t), taille, FX_PILE(x / l, y / h, type, m.couleurTexte()));
        contexteModifieAilleurs();
        return;
    }
    // A plain name takes the font last asked for by the caller; only math names choose their own
    // above.
    ecritureEnPlace();
    const double l = m.larg(), h = m.haut();
    const std::string_view v = texte.vue();
    // The head is one letter, with its prime or double prime if there is one: A12 splits into A
    // and 12, A'1 into A' and 1. An empty name gives an empty head.
    const std::size_t tete = v.size() >= 2 && (v[1] == '\'' || v[1] == '"') ? 2 : std::min<std::size_t>(1, v.size());
    commun::Chaine255 debut;
    debut = v.substr(0, tete);
    m.emessG(dc, commun::versHote(&debut), FX_PILE(x, y));
    if (v.size() > tete) {
        commun::Chaine255 indice;
        indice = v.substr(tete);
        // The index stands one character right of the letter, under a prime
        // when there is one, as the name's measure counts it.
        m.emessG(dc, commun::versHote(&indice), FX_PILE(x + l, y + h / 2));
    }
    policeModifieeAilleurs();
}

void ecritNomA(HDC dc, std::int32_t x, std::int32_t y, bool math_, bool grand, const commun::Chaine80& texte) {
    x = metAEchelle(x);
    y = metAEchelle(y);
    // The test is on the name's corner alone, so a name starting outside is dropped even if part
    // of it would reach inside.
    if (horsRectangle(peintre().rectDecoupe, x, y)) return;
    dessineNomPoint(dc, x, y, math_, grand, texte);
}

void ecritNomDecale(HDC dc, std::int32_t px, std::int32_t py, std::int32_t xNom, std::int32_t yNom, bool math_,
                    bool grand, const commun::Chaine80& texte) {
    const std::int32_t sx = metAEchelle(px), sy = metAEchelle(py);
    if (horsRectangle(peintre().rectDecoupe, sx, sy)) return;
    // The point is scaled but the name's distance from it is not: at a factor of 2, a point at 100
    // with its name at 110 gives 200 and 210. The name is dropped when its point lies outside.
    dessineNomPoint(dc, sx + xNom - px, sy + yNom - py, math_, grand, texte);
}

void ecritTexte(HDC dc, const commun::Chaine80& texte, std::int32_t x, std::int32_t y) {
    if (math().emessG == nullptr) return;
    traceTraitsEnAttente();
    ecritureEnPlace();
    const commun::Chaine255 t = chaine255(texte);
    math().emessG(dc, commun::versHote(&t), FX_PILE(x, y));
    policeModifieeAilleurs();
}

void placeNomPoint(const TfigureVolfig& f, TdessinEcran& point) {
    std::int32_t w = 0, h = 0;
    tailleNomPoint(f, point, w, h);
    coinNomPoint(point.style, point.x, point.y, w, h, f.fenetre.largeurFenetre, f.fenetre.hauteurFenetre,
                 point.xNom, point.yNom);
}

// Goes through the user's points in order, trying to place each name clear of those already
// placed. Up to four corners around the point are considered, and the figure is repainted at the
// end from the new positions.
bool repartitNomsPoints(TfigureVolfig& f) {
    constexpr int commandeSeparerNoms = 85;
    if (!f.commandesAutorisees.test(commandeSeparerNoms)) return false;
    if (f.nomsPointsAffiches == 0 || f.modeTrace != 0 || f.traceALaDemande != 0) return false;
    TblocDessin& bloc = blocDessin(f);
    std::vector<TrectangleEcran> places;
    places.reserve(250);
    const auto libre = [&](const TrectangleEcran& r) {
        // The comparisons are strict, so names that merely share an edge do not overlap.
        for (const TrectangleEcran& p : places)
            if (r.gauche < p.droite && p.gauche < r.droite && r.haut < p.bas && p.haut < r.bas) return false;
        return true;
    };
    bool reponse = false;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        TdessinEcran* d = bloc.dessinsObjets[static_cast<std::size_t>(n)].get();
        if (d == nullptr || d->classe != TclasseDessin::point || !styleSansBit11(d->style)) continue;
        // True as soon as one name has been considered, even if it ends up where it was.
        reponse = true;
        f.modifiee = 1;
        std::int32_t w = 0, h = 0;
        tailleNomPoint(f, *d, w, h);
        const std::int32_t px = d->x, py = d->y;
        std::int32_t x = d->xNom, y = d->yNom;
        const auto essai = [&](std::int32_t cx, std::int32_t cy) {
            const TrectangleEcran r{cx, cy, cx + w, cy + h};
            if (!libre(r)) return false;
            places.push_back(r);
            x = cx;
            y = cy;
            return true;
        };
        // The other side of the point vertically: for py = 100 and h = 16, a name at 80 goes to
        // 102 and one at 104 goes to 82.
        const std::int32_t yRetourne = py > y ? py + 2 : py - h - 2;
        const std::int32_t xRetourne = px > x ? px + 2 : px - w - 3;
        // The present place comes first, so a name that disturbs nothing stays put; then one flip
        // at a time. The double flip is accepted without a test, so overlaps can remain in a
        // crowded figure, but its place is still recorded for the names that follow.
        if (!essai(x, y) && !essai(x, yRetourne) && !essai(xRetourne, y)) {
            places.push_back({xRetourne, yRetourne, xRetourne + w, yRetourne + h});
            x = xRetourne;
            y = yRetourne;
        }
        d->xNom = x;
        d->yNom = y;
    }
    rafraichitFigure(f);
    return reponse;
}

}  // namespace volfig
