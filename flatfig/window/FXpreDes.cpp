/*
 * Turns a figure's values into pixels on screen. A change of view or size updates the screen
 * transformation, then miseEnPageBloc lays out the rectangles, the builders make one record per
 * object, peintTampon paints the records into a back buffer and the window is invalidated;
 * copieTampon copies that buffer to a device context. The view, band, frame and label commands
 * change the figure and enter this chain at the earliest stage they affect. The drawing block
 * holds the rectangles, records and buffer, and much of the code does nothing when it is null.
 */
#include "flatfig/window/FXpreDes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "flatfig/formula/DesExp.h"
#include "flatfig/formula/desText.h"
#include "commun/FXBasCal.h"
#include "flatfig/model/FXcalculObjet.h"
#include "flatfig/model/FXstyleObjet.h"
#include "commun/GardeExport.h"
#include "flatfig/window/FXDesFig.h"
#include "flatfig/window/FXposte.h"
#include "flatfig/window/FXtraces.h"
#include "flatfig/window/FXdessinsObjets.h"
#include "commun/ValeurProvisoire.h"

namespace flatfig {

namespace {

constexpr int commandeNoms = 80;
constexpr int commandeSeparerNoms = 85;
constexpr int commandeRepere = 178;
constexpr int styleCacher = 40, styleMontrer = 41;
// The band and the page frame keep these margins, in pixels.
constexpr std::int32_t margeBandeau = 5, hauteurMinBandeau = 3;
constexpr std::int32_t largeurMinCadrePage = 10;
constexpr int capaciteRectanglesOccupes = 250;

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

RECT rectangle(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas) {
    return RECT{gauche, haut, droite, bas};
}

// Rounds in 64 bits and clamps before narrowing, so a coordinate far outside the screen saturates
// at the 32-bit limits instead of wrapping to the other side.
std::int32_t arrondi(double v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(arrondiEntierLong(v), INT32_MIN, INT32_MAX)); }

// Goes through the whole slot range rather than stopping at nombreObjets, so a record left by an
// object that no longer exists is freed too.
void libereDessins(TblocDessin& b) {
    for (int a = premierObjetDessine; a <= dernierObjetDessine; ++a) libereDessin(b.dessins[static_cast<std::size_t>(a)]);
}

// The drawing rectangle while a picture is painted: the page frame when it
// is set, else the page-zone object.
void limiteAuCadrePage(const TfigureFlatfig& f, RECT& r) {
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin;
    // cadreCopie holds left, top, right and bottom as fractions of the drawing size. With a width
    // of 800 and fractions 0.1 and 0.9, the edges are 80 and 720, then 84 and 718 after the inset
    // below.
    if (f.fenetre.etat.imageLimiteeDoubleCadre) {
        const std::int32_t gauche = arrondi(w * f.cadreCopie[0]), droite = arrondi(w * f.cadreCopie[2]);
        const std::int32_t haut = arrondi(h * f.cadreCopie[1]), bas = arrondi(h * f.cadreCopie[3]);
        if (gauche > 0) r.left = gauche;
        if (droite < w) r.right = droite;
        if (haut > 0) r.top = haut;
        if (bas < r.bottom) r.bottom = bas;
        r.left += 4;
        r.top += 4;
        r.right -= 2;
        r.bottom -= 2;
        return;
    }
    const int zone = f.objetCadreImage;
    // Zero means that no page-zone object is chosen; a number beyond the last object is ignored as
    // well, and the rectangle stays as it was.
    if (zone == 0 || zone > f.nombreObjets) return;
    const std::int32_t gauche = colonneEcran(f, valeur1(f, zone)), droite = colonneEcran(f, valeur3(f, zone));
    const std::int32_t haut = ligneEcran(f, valeur4(f, zone)), bas = ligneEcran(f, valeur2(f, zone));
    if (gauche > 0) r.left = gauche;
    if (droite < w) r.right = droite;
    if (haut > 0) r.top = haut;
    if (bas < r.bottom) r.bottom = bas;
}

// The intersection of two rectangles, possibly empty (left >= right or top >= bottom).
RECT coupe(const RECT& a, const RECT& b) {
    return rectangle(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom));
}

// Wait state shared by debutAttente, finAttente and enAttente. Inside arrangeEtiquettes the same
// name is a local lambda that hides this flag.
bool occupe = false;
HCURSOR curseurAvantAttente = nullptr;

bool seRencontrent(const RECT& a, const RECT& b) {
    // Strict comparisons: rectangles that merely share an edge do not meet, so columns 10 to 20
    // and 20 to 30 count as free of each other.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A memory context holding the back buffer for the owner's lifetime.
class ContexteTampon {
public:
    explicit ContexteTampon(HBITMAP tampon) : dc_(CreateCompatibleDC(nullptr)) {
        if (dc_ != nullptr) ancien_ = SelectObject(dc_, tampon);
    }
    ~ContexteTampon() {
        if (dc_ == nullptr) return;
        // GDI allows a bitmap in one memory context at a time and will not delete one that is
        // still selected, so the former bitmap goes back before the context is deleted.
        if (ancien_ != nullptr && ancien_ != HGDI_ERROR) SelectObject(dc_, ancien_);
        DeleteDC(dc_);
    }
    ContexteTampon(const ContexteTampon&) = delete;
    ContexteTampon& operator=(const ContexteTampon&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ ancien_ = nullptr;
};

}  // namespace

PossessionFenetre<TblocDessin> possedeBlocDessin(std::unique_ptr<TblocDessin> bloc) {
    return PossessionFenetre<TblocDessin>(bloc.release(), {[](TblocDessin* b) { delete b; }});
}

void nouveauBlocDessin(PossessionFenetre<TblocDessin>& bloc) {
    bloc = possedeBlocDessin(std::make_unique<TblocDessin>());
}

void libereBlocDessin(PossessionFenetre<TblocDessin>& bloc) { bloc.reset(); }


// ------------------------------------------------------------------ layout

namespace {

// A metafile picture copied at another width: the block's rectangles follow
// the scale, except the band's height, which stays in screen pixels.
void miseAEchelleBloc(const TfigureFlatfig& f, TblocDessin& b) {
    const EtatPeintre& peintre = etatPeintre();
    if (!peintre.modeEchelle) return;
    const double k = peintre.facteurEchelle;
    auto echelle = [k](LONG& v) { v = arrondiPixel(v * k); };
    auto echelleRect = [&](RECT& r) {
        echelle(r.left);
        echelle(r.top);
        echelle(r.right);
        echelle(r.bottom);
    };
    echelleRect(b.rectangleDessin);
    // The rectangle of an empty zone is left over from an earlier layout and has no meaning, hence
    // the test before scaling.
    for (int a = premierObjetUtilisateur; a <= dernierObjetDessine; ++a)
        if (!b.zones[static_cast<std::size_t>(a)].vide) echelleRect(b.zones[static_cast<std::size_t>(a)].rectangle);
    echelle(b.rectangleBandeau.left);
    echelle(b.rectangleBandeau.top);
    echelle(b.rectangleBandeau.right);
    // Decided before the top is scaled, while it is still in screen pixels. With a band of 30 the
    // figure starts at 32 and stays at 32 at any factor, because the band's height does not scale;
    // a top set by the page frame does scale.
    const bool sousLeBandeau = f.hauteurZoneAffichages > 0 && b.zoneFigure.top == f.hauteurZoneAffichages + 2;
    echelle(b.zoneFigure.left);
    echelle(b.zoneFigure.right);
    echelle(b.zoneFigure.bottom);
    if (!sousLeBandeau) echelle(b.zoneFigure.top);
}

}  // namespace

void miseEnPageBloc(TfigureFlatfig& f) {
    if (f.fenetre.blocDessin == nullptr) return;
    TblocDessin& b = *f.fenetre.blocDessin;
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin, bandeau = f.hauteurZoneAffichages;
    b.rectangleDessin = rectangle(0, 0, w, h);
    b.rectangleFenetre = b.rectangleDessin;
    // Room for the two-pixel frame that shows a hosted figure active.
    if (f.fenetre.fenetreHote != nullptr && f.fenetre.fenetreDessin != f.fenetre.fenetreHote) b.rectangleDessin = rectangle(1, 1, w - 2, h - 2);
    if (f.fenetre.peintureImage) limiteAuCadrePage(f, b.rectangleDessin);
    const RECT& d = b.rectangleDessin;
    // The band ends two pixels above its nominal height and the figure starts two below: for a
    // band of 30, the band stops at 28 and the figure begins at 32.
    if (bandeau > 0) b.rectangleBandeau = rectangle(d.left, d.top, d.right, std::min<std::int32_t>(bandeau - 2, d.bottom));
    b.zoneFigure = d;
    // A page frame that already starts at or below the band's height keeps its own top.
    if (bandeau > 0 && d.top < bandeau) b.zoneFigure.top = bandeau + 2;
    for (int a = premierObjetUtilisateur; a <= dernierObjetDessine; ++a) {
        TzoneCadre& z = b.zones[static_cast<std::size_t>(a)];
        // Each zone starts out empty, including those past the last object, and becomes usable
        // only when a defined frame object leaves a non-empty part inside the figure zone. A frame
        // scrolled out of view therefore stays marked empty.
        z.vide = true;
        if (a > f.nombreObjets) continue;
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        if (o.genre != TgenreObjet::cadre || o.indefini) continue;
        RECT r = rectangle(colonneEcran(f, valeur1(f, a)), ligneEcran(f, valeur4(f, a)), colonneEcran(f, valeur3(f, a)),
                           ligneEcran(f, valeur2(f, a)));
        r.top = std::max<std::int32_t>(r.top, bandeau > 0 ? bandeau + 2 : 2);
        r = coupe(r, b.zoneFigure);
        if (r.left >= r.right || r.top >= r.bottom) continue;
        z.rectangle = r;
        z.vide = false;
    }
    miseAEchelleBloc(f, b);
}

// ---------------------------------------------------------- rebuild paths

void construitDessinsFigure(TfigureFlatfig& f) {
    if (f.fenetre.blocDessin == nullptr) return;
    // The layout comes before the builders, so that they never run against the rectangles of a
    // former size or band height.
    miseEnPageBloc(f);
    construitDessinObjet(f, objetRepere);
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) construitDessinObjet(f, a);
}

void recalculeEtRepeint(TfigureFlatfig& f) {
    // Outside trace mode the old records are dropped first; in trace mode they are kept and handed
    // to the rebuild as they stand.
    if (!enModeTrace(f) && f.fenetre.blocDessin != nullptr) libereDessins(*f.fenetre.blocDessin);
    construitDessinsFigure(f);
    rafraichitFigure(f);
}

void repeintSelonMode(TfigureFlatfig& f) {
    if (!enModeTrace(f)) {
        recalculeEtRepeint(f);
        return;
    }
    construitDessinsFigure(f);
    rafraichitFigure(f);
}

void recalculeVue(TfigureFlatfig& f) {
    // The order matters: objects that depend on the window are computed from the new
    // transformation, and the records are built from the values of those objects.
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
    recalculeEtRepeint(f);
}

bool figureADesDessins(const TfigureFlatfig& f) {
    if (f.fenetre.blocDessin == nullptr) return false;
    for (int a = premierObjetDessine; a <= f.nombreObjets; ++a)
        if (f.fenetre.blocDessin->dessins[static_cast<std::size_t>(a)] != nullptr) return true;
    return false;
}

// ------------------------------------------------------------ back buffer

void peintTampon(TfigureFlatfig& f) {
    if (f.fenetre.blocDessin == nullptr || f.largeurDessin <= 0 || f.hauteurDessin <= 0) return;
    TblocDessin& b = *f.fenetre.blocDessin;
    // The buffer is kept from one paint to the next and made again only when the drawing size
    // changes. If creation fails, the stored size becomes 0 and the next paint tries again.
    if (!b.tampon || b.largeurTampon != f.largeurDessin || b.hauteurTampon != f.hauteurDessin) {
        b.tampon = vcl::Bitmap(vcl::creeBitmap32(f.largeurDessin, f.hauteurDessin));
        b.largeurTampon = b.tampon ? f.largeurDessin : 0;
        b.hauteurTampon = b.tampon ? f.hauteurDessin : 0;
    }
    if (!b.tampon) return;
    const ContexteTampon contexte(b.tampon.get());
    if (contexte.dc() == nullptr) return;
    // Aims the painter at the memory context for the rest of this scope. Being declared after
    // contexte, this object is destroyed first, while the context still exists.
    const ValeurProvisoire cible(f.fenetre.contexteDessin, contexte.dc());
    // The painter selects its own pens and fonts into a context nobody else
    // holds: saving and restoring its state around each formula is wasted.
    const bool sauver = autoriseSaveDC();
    fixeAutoriseSaveDC(false);
    peintFigure(f);
    fixeAutoriseSaveDC(sauver);
}

void rafraichitFigure(TfigureFlatfig& f) {
    // The buffer is painted before the window is invalidated, because UpdateWindow sends WM_PAINT
    // at once. Passing FALSE skips the background erase, which would flicker. A figure without a
    // drawing window still gets its buffer refreshed.
    peintTampon(f);
    if (f.fenetre.fenetreDessin == nullptr) return;
    InvalidateRect(f.fenetre.fenetreDessin, nullptr, FALSE);
    UpdateWindow(f.fenetre.fenetreDessin);
}

void copieTampon(TfigureFlatfig& f, HDC dc, int x, int y) {
    if (f.fenetre.blocDessin == nullptr || dc == nullptr) return;
    // Paints only when there is no buffer yet. An existing one is copied as it is, so a change
    // made since the last rafraichitFigure does not show.
    if (!f.fenetre.blocDessin->tampon) peintTampon(f);
    const TblocDessin& b = *f.fenetre.blocDessin;
    if (!b.tampon) return;
    const ContexteTampon contexte(b.tampon.get());
    if (contexte.dc() != nullptr) BitBlt(dc, x, y, b.largeurTampon, b.hauteurTampon, contexte.dc(), 0, 0, SRCCOPY);
}

// ----------------------------------------------------------------- resize

bool metAjourTailleFenetre(TfigureFlatfig& f) {
    if (f.fenetre.fenetreDessin == nullptr) return false;
    // A figure with its own window is measured on it; a hosted one is measured on the host, less
    // one pixel each way, so a client area of 801 by 601 gives a drawing of 800 by 600.
    GetClientRect(figureAutonome(f) ? f.fenetre.fenetreDessin : f.fenetre.fenetreHote, &f.fenetre.rectangleClient);
    const std::int32_t retrait = figureAutonome(f) ? 0 : 1;
    const std::int32_t w = f.fenetre.rectangleClient.right - f.fenetre.rectangleClient.left - retrait;
    const std::int32_t h = f.fenetre.rectangleClient.bottom - f.fenetre.rectangleClient.top - retrait;
    // Saved before the early return, so that an unchanged size leaves previous and current equal;
    // fenetreRedimensionnee relies on comparing the two.
    f.fenetre.largeurPrecedente = f.largeurDessin;
    f.fenetre.hauteurPrecedente = f.hauteurDessin;
    f.fenetre.uniteBasePrecedente = f.uniteBase;
    // An empty client area, as when the window is minimised, keeps the last usable size and
    // transformation.
    if (w <= 0 || h <= 0 || (w == f.largeurDessin && h == f.hauteurDessin)) return false;
    f.largeurDessin = w;
    f.hauteurDessin = h;
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
    return true;
}

void fenetreRedimensionnee(TfigureFlatfig& f) {
    metAjourTailleFenetre(f);
    const bool changee = f.largeurDessin != f.fenetre.largeurPrecedente || f.hauteurDessin != f.fenetre.hauteurPrecedente;
    // Traces are rescaled from the former size to the new one before their bitmap is made again,
    // which is needed only if the size really changed. The repaint below happens in either case.
    if (changee && enModeTrace(f) && f.fenetre.blocTraces != nullptr) {
        reechelonneTraces(f);
        refaitBitmapTraces(f);
    }
    recalculeEtRepeint(f);
    if (f.fenetre.blocTraces != nullptr) f.fenetre.blocTraces->enReconstruction = false;
}

// ---------------------------------------------------------- view commands

bool decaleVue(TfigureFlatfig& f, double dx, double dy) {
    // Shifting and zooming are refused in trace mode, where existing traces belong to the current
    // view, and when framing is locked; the answer false means that nothing changed.
    if (enModeTrace(f) || f.cadrageInterdit) return false;
    f.decalageX += dx;
    f.decalageY += dy;
    recalculeVue(f);
    f.figureModifiee = true;
    return true;
}

bool zoomeVue(TfigureFlatfig& f, double facteur) {
    if (enModeTrace(f) || f.cadrageInterdit) return false;
    // The shift is in base units: scaling it with the zoom keeps the window
    // centre's world point in place.
    f.zoom *= facteur;
    // With zoom 1, a shift of 50 and a factor of 2, the zoom becomes 2 and the shift 100.
    f.decalageX *= facteur;
    f.decalageY *= facteur;
    recalculeVue(f);
    f.figureModifiee = true;
    return true;
}

void vueInitiale(TfigureFlatfig& f) {
    // Unlike decaleVue and zoomeVue, this is also accepted in trace mode; only the framing lock
    // stops it.
    if (f.cadrageInterdit) return;
    f.zoom = f.zoomInitial;
    f.decalageX = f.decalageXInitial;
    f.decalageY = f.decalageYInitial;
    recalculeVue(f);
    f.figureModifiee = true;
}

bool basculeNoms(TfigureFlatfig& f) {
    if (!f.commandesAutorisees.test(commandeNoms)) return false;
    f.nomsPointsAffiches = !f.nomsPointsAffiches;
    repeintSelonMode(f);
    f.figureModifiee = true;
    return true;
}

bool basculeRepere(TfigureFlatfig& f) {
    TobjetFlatfig& repere = f.objets[objetRepere];
    // Refused when the command is not authorised or when the axes object carries the state bit 1.
    // Otherwise visibility is flipped through the ordinary style commands, so it lives in the
    // object's style.
    if (!f.commandesAutorisees.test(commandeRepere) || etatBit1(repere)) return false;
    appliqueCommandeStyle(repere.style, objetVisible(repere.style) ? styleCacher : styleMontrer);
    f.figureModifiee = true;
    repeintSelonMode(f);
    return true;
}

// Leaves figureModifiee untouched, unlike the other display toggles: thick lines do not count as a
// change to the figure.
void basculeTraitsEpais(TfigureFlatfig& f) {
    f.traitsEpais = !f.traitsEpais;
    recalculeEtRepeint(f);
}

// The minimum is applied last and so wins in a very low window: with a height of 6, a request for
// 20 is cut to 1 and then raised to 3.
void fixeHauteurBandeau(TfigureFlatfig& f, std::int32_t hauteur) {
    // Bounded by the height: a band taller than the window would hide the figure.
    hauteur = std::max(std::min(hauteur, f.hauteurDessin - margeBandeau), hauteurMinBandeau);
    if (hauteur == f.hauteurZoneAffichages) return;
    f.hauteurZoneAffichages = hauteur;
    f.figureModifiee = true;
    recalculeEtRepeint(f);
}

// Moves one edge of the page frame to the mouse position: cote 1 is the top, 2 the left, 3 the
// bottom and 4 the right. The stored fractions become pixels, one edge is replaced, the result is
// put in order and bounded, then turned back into fractions.
void deplaceBordCadre(TfigureFlatfig& f, std::int32_t x, std::int32_t y, std::uint8_t cote) {
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin;
    if (w <= 0 || h <= 0) return;
    std::int32_t gauche = arrondi(w * f.cadreCopie[0]), haut = arrondi(h * f.cadreCopie[1]);
    std::int32_t droite = arrondi(w * f.cadreCopie[2]), bas = arrondi(h * f.cadreCopie[3]);
    switch (cote) {
        case 1:
            if (y == haut) return;
            haut = y;
            break;
        case 2:
            if (x == gauche) return;
            gauche = x;
            break;
        case 3:
            if (y == bas) return;
            bas = y;
            break;
        case 4:
            if (x == droite) return;
            droite = x;
            break;
        default:
            break;
    }
    // An edge dragged past its opposite trades places with it: left moved to 500 with right at 300
    // gives a frame from 300 to 500.
    if (gauche > droite) std::swap(gauche, droite);
    if (haut > bas) std::swap(haut, bas);
    gauche = std::max(gauche, 2);
    haut = std::max(haut, 2);
    if (droite > w) droite = w - 2;
    if (bas > h) bas = h - 2;
    // A frame narrower or lower than 10 pixels is refused, and the stored one stays.
    if (droite - gauche < largeurMinCadrePage || bas - haut < largeurMinCadrePage) return;
    // Fractions are kept to three decimals. In a width of 800, column 101 is stored as 0.126 and
    // reads back as 101; in a width above 1000 an edge can come back a pixel away.
    auto millieme = [](double v) { return std::nearbyint(v * 1000) / 1000; };
    f.cadreCopie = {millieme(static_cast<double>(gauche) / w), millieme(static_cast<double>(haut) / h),
                    millieme(static_cast<double>(droite) / w), millieme(static_cast<double>(bas) / h)};
    f.figureModifiee = true;
    recalculeEtRepeint(f);
}

void deplaceBoiteTexte(TfigureFlatfig& f, std::uint8_t objet, std::int32_t x, std::int32_t y) {
    if (f.fenetre.blocDessin == nullptr || objet < premierObjetUtilisateur || objet > f.nombreObjets) return;
    auto* boite = dessinDeType<TdessinAffichage>(f.fenetre.blocDessin->dessins[objet].get());
    if (boite == nullptr) return;
    // c3 and c4 are the box's width and height, so the whole box stays inside the band: in a width
    // of 800, a box of 120 goes no further right than 680. If the box is larger than the room, the
    // lower limits 2 and 1 win.
    x = std::max(std::min(x, f.largeurDessin - boite->c3), 2);
    y = std::max(std::min(y, f.hauteurZoneAffichages - boite->c4), 1);
    if (x == boite->c1 && y == boite->c2) return;
    boite->c1 = x;
    boite->c2 = y;
    // The display's place is its first two values, which its next rebuild reads.
    const std::size_t v = f.objets[objet].premiereValeur;
    f.valeurs[v] = x;
    f.valeurs[v + 1] = y;
    f.figureModifiee = true;
    // The record already holds the new place, so a repaint is enough and no rebuild is needed.
    rafraichitFigure(f);
}

// Places the point labels greedily in object order: each takes the first free position among its
// present one, the one flipped vertically and the one flipped horizontally. Labels placed earlier
// are never moved again. The answer tells whether there was a label to consider, even if none
// moved.
bool arrangeEtiquettes(TfigureFlatfig& f) {
    if (!f.commandesAutorisees.test(commandeSeparerNoms)) return false;
    if (!f.nomsPointsAffiches || enModeTrace(f) || f.fenetre.blocDessin == nullptr) return false;
    TblocDessin& b = *f.fenetre.blocDessin;
    std::array<RECT, capaciteRectanglesOccupes> occupes{};
    int nombre = 0;
    auto occupe = [&](const RECT& r) {
        // Once the table is full, further rectangles are not recorded, so later labels may be laid
        // over them.
        if (nombre < capaciteRectanglesOccupes) occupes[static_cast<std::size_t>(nombre++)] = r;
    };
    auto libre = [&](const RECT& r) {
        for (int k = 0; k < nombre; ++k)
            if (seRencontrent(r, occupes[static_cast<std::size_t>(k)])) return false;
        return true;
    };
    // Reserves the place of the letter "o" at the lower left of the origin, so that no label is
    // put there while another position is free.
    if (b.dessins[objetRepere] != nullptr) {
        std::int32_t w = 0, h = 0;
        appliqueTailleEtType(0, 0);
        tailleNom("o", w, h);
        const std::int32_t gauche = colonneEcran(f, valeur1(f, objetRepere)) - w - 1;
        const std::int32_t haut = ligneEcran(f, valeur2(f, objetRepere)) + 1;
        occupe(rectangle(gauche, haut, gauche + w, haut + h));
    }
    bool repondu = false;
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) {
        auto* p = dessinDeType<TdessinPoint>(b.dessins[static_cast<std::size_t>(a)].get());
        if (p == nullptr || f.objets[static_cast<std::size_t>(a)].genre != TgenreObjet::point ||
            !styleSansBit11(p->style))
            continue;
        repondu = true;
        f.figureModifiee = true;
        std::int32_t w = 0, h = 0, dessus = 0;
        tailleEtiquette(f, *p, w, h, dessus);
        // Mirrors the label across its point. For a point at row 100 and a label 12 high, a label
        // above goes to row 102 and one below to row 86; for a point at column 200 and a width of
        // 20, a label on the right goes to column 177.
        const std::int32_t ligneRetournee = p->c4 < p->c2 ? p->c2 + 2 : p->c2 - h - 2;
        const std::int32_t colonneRetournee = p->c3 < p->c1 ? p->c1 + 2 : p->c1 - w - 3;
        const std::array<POINT, 3> candidats = {POINT{p->c3, p->c4}, POINT{p->c3, ligneRetournee},
                                                POINT{colonneRetournee, p->c4}};
        bool place = false;
        for (const POINT& c : candidats) {
            const RECT r = rectangle(c.x, c.y, c.x + w, c.y + h);
            if (!libre(r)) continue;
            p->c3 = c.x;
            p->c4 = c.y;
            occupe(r);
            place = true;
            break;
        }
        // When all three positions are taken, the label is flipped both ways without a test, and
        // its rectangle is still recorded for those that follow.
        if (!place) {
            p->c3 = colonneRetournee;
            p->c4 = ligneRetournee;
            occupe(rectangle(p->c3, p->c4, p->c3 + w, p->c4 + h));
        }
    }
    rafraichitFigure(f);
    return repondu;
}

void debutAttente(HWND fenetre) {
    // Waits are not counted: a second call while busy is ignored, which protects the saved cursor
    // from being replaced by the wait cursor, and the first finAttente ends the wait.
    if (occupe || fenetre == nullptr) return;
    curseurAvantAttente = SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    SetCapture(fenetre);
    occupe = true;
}

void finAttente(HWND fenetre) {
    if (!occupe) return;
    SetCursor(curseurAvantAttente != nullptr ? curseurAvantAttente
                                             : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    curseurAvantAttente = nullptr;
    if (fenetre != nullptr && IsWindow(fenetre)) {
        // Throws away the mouse messages queued for this window during the wait, so that impatient
        // clicks do not act on the figure afterwards.
        MSG m;
        while (PeekMessageA(&m, fenetre, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
        }
    }
    ReleaseCapture();
    occupe = false;
}

bool enAttente() { return occupe; }

void demarreFXpreDes() {
    occupe = false;
    curseurAvantAttente = nullptr;
}

}  // namespace flatfig

using namespace flatfig;

void FX_REGISTRE FXmetAjourFenetre(std::int32_t numeroFigure) {
    appelGarde([&] {
        // The number is checked before it is used as an index, so an invalid one does nothing.
        if (numeroFigureValide(numeroFigure)) rafraichitFigure(*tableDesFigures[static_cast<std::size_t>(numeroFigure)]);
    });
}

void FX_REGISTRE repeintFigureFXparNumero(std::int32_t numeroFigure, HDC dc) {
    appelGarde([&] {
        // Copies the buffer without rebuilding it; a host that has changed the figure calls
        // FXmetAjourFenetre to bring the buffer up to date.
        if (numeroFigureValide(numeroFigure)) copieTampon(*tableDesFigures[static_cast<std::size_t>(numeroFigure)], dc);
    });
}
