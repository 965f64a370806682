/*
 * Turns a figure's objects into drawing records, paints those into a back buffer kept in the
 * figure's drawing block, and copies that buffer to a window. A change goes through in that order:
 * the view or a setting is altered, the records are rebuilt, the buffer is repainted, then the
 * window is refreshed. Rebuilds and paints share one mark in the buffer, the lowest paint rank
 * changed since the last paint; rebuilding lowers it and painting resets it. Resizing and the view
 * commands are short sequences over these steps, and two exported functions reach them by figure
 * number.
 */
#include "flatfig/fenetre/FXpreDes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "flatfig/formule/DesExp.h"
#include "flatfig/formule/desText.h"
#include "flatfig/langage/FXlectureTexte.h"
#include "commun/FXBasCal.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/GardeExport.h"
#include "flatfig/fenetre/FXDesFig.h"
#include "flatfig/fenetre/FXbitmapTraces.h"
#include "flatfig/fenetre/FXtraces.h"
#include "flatfig/ecran/FXdessinsObjets.h"
#include "flatfig/ecran/FXmiseEnPage.h"
#include "commun/ValeurProvisoire.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;

namespace {

// This value and the next index commandesAutorisees, which the two toggles below test before
// changing anything.
constexpr int commandeNoms = 80;
constexpr int commandeRepere = 178;
constexpr int styleCacher = 40, styleMontrer = 41;

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

HDC contexteDe(TtamponDessin& t) { return contexteGarde(t.contexte, t.bitmap.get()); }

}  // namespace

void libereTampon(TtamponDessin* tampon) { delete tampon; }

// ---------------------------------------------------------- rebuild paths

double echelleImage() {
    // Outside modeEchelle the factor is 1.0, whatever facteurEchelle still holds.
    const EtatPeintre& peintre = etatPeintre();
    return peintre.modeEchelle ? peintre.facteurEchelle : 1.0;
}

namespace {

// Shared by all figures. While it is true, peintTampon passes the real change mark to the painter;
// otherwise it passes 0, which counts the whole paint as changed.
bool pasDeGlissement = false;

// What was rebuilt since the last paint: from paint rank `rang` on.
void changeDepuis(TfigureFlatfig& f, std::int32_t rang) {
    if (f.fenetre.blocDessin == nullptr || f.fenetre.blocDessin->tampon == nullptr) return;
    std::int32_t& premier = f.fenetre.blocDessin->tampon->premierRangChange;
    // The mark only goes down between paints: after ranks 7, 3 and 5 it stands at 3, so no earlier
    // change is lost.
    premier = std::min(premier, rang);
}

bool memesRectangles(const TrectangleEcran& a, const TrectangleEcran& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The block's layout: the drawing, band and figure rectangles and the frame zones.
struct Disposition {
    TrectangleEcran dessin, bandeau, figure;
    decltype(TblocDessin::zones) zones;

    explicit Disposition(const TblocDessin& b)
        : dessin(b.rectangleDessin), bandeau(b.rectangleBandeau), figure(b.zoneFigure), zones(b.zones) {}
    // Two empty zones count as equal even if their rectangles differ, since those rectangles are
    // then not compared.
    bool memeQue(const TblocDessin& b) const {
        if (!memesRectangles(dessin, b.rectangleDessin) || !memesRectangles(bandeau, b.rectangleBandeau) ||
            !memesRectangles(figure, b.zoneFigure))
            return false;
        for (std::size_t i = 0; i < zones.size(); ++i)
            if (zones[i].vide != b.zones[i].vide || (!zones[i].vide && !memesRectangles(zones[i].rectangle, b.zones[i].rectangle)))
                return false;
        return true;
    }
};

}  // namespace

// Keeps the former value so that guards can nest: when an inner one ends, the flag stays true
// until the outer one ends too.
PasDeGlissement::PasDeGlissement() : avant_(pasDeGlissement) { pasDeGlissement = true; }
PasDeGlissement::~PasDeGlissement() { pasDeGlissement = avant_; }

void miseEnPageBloc(TfigureFlatfig& f) {
    TblocDessin* b = f.fenetre.blocDessin.get();
    // A layout that moved anything changes the whole paint.
    if (b == nullptr || b->tampon == nullptr || b->tampon->premierRangChange <= 0) {
        // With no buffer, or with the mark already at 0, comparing layouts could add nothing, so
        // the copy is skipped.
        miseEnPageBloc(f, echelleImage());
        return;
    }
    // Must be copied before the call below, which lays out the same block in place.
    const Disposition avant(*b);
    miseEnPageBloc(f, echelleImage());
    if (!avant.memeQue(*b)) changeDepuis(f, 0);
}

// Puts the kept layer's rank back to 0 in the buffer; nothing is freed or repainted here, and
// without a buffer there is nothing to do.
void oublieCoucheGardee(TfigureFlatfig& f) {
    if (f.fenetre.blocDessin != nullptr && f.fenetre.blocDessin->tampon != nullptr)
        f.fenetre.blocDessin->tampon->couche.rang = 0;
}

// Marks the change from this object's own paint rank, so objects painted before it can stay
// unmarked.
void construitDessinObjet(TfigureFlatfig& f, int a) {
    changeDepuis(f, rangPeinture(f, a));
    construitDessinObjet(f, a, estampeurTraces());
}

void construitDessinsFigure(TfigureFlatfig& f) {
    changeDepuis(f, 0);
    construitDessinsFigure(f, echelleImage(), estampeurTraces());
}

// Outside trace mode the old drawings are freed before the rebuild; in trace mode they are left in
// place for it.
void recalculeEtRepeint(TfigureFlatfig& f) {
    changeDepuis(f, 0);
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

// The order matters: objects that depend on the window are recalculated with the new screen
// transformation, and the records are then built from the recalculated objects.
void recalculeVue(TfigureFlatfig& f) {
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
    recalculeEtRepeint(f);
}

// ------------------------------------------------------------ back buffer

void peintTampon(TfigureFlatfig& f) {
    if (f.fenetre.blocDessin == nullptr || f.largeurDessin <= 0 || f.hauteurDessin <= 0) return;
    PossessionFenetre<TtamponDessin>& t = f.fenetre.blocDessin->tampon;
    if (t == nullptr) t = PossessionFenetre<TtamponDessin>(new TtamponDessin, {libereTampon});
    // A buffer of the wrong size is replaced, not stretched. The context goes first because it was
    // obtained for the old bitmap, and GDI does not delete a bitmap still selected into a context.
    if (!t->bitmap || t->largeur != f.largeurDessin || t->hauteur != f.hauteurDessin) {
        t->contexte.reset();
        t->bitmap = vcl::Bitmap(vcl::creeBitmap32(f.largeurDessin, f.hauteurDessin));
        // If creation failed the stored size is 0 by 0, and the missing bitmap makes the next
        // paint try again.
        t->largeur = t->bitmap ? f.largeurDessin : 0;
        t->hauteur = t->bitmap ? f.hauteurDessin : 0;
    }
    if (!t->bitmap) return;
    const HDC dc = contexteDe(*t);
    if (dc == nullptr) return;
    // The context is kept from one paint to the next, so what the last paint left selected is
    // cleared first.
    t->contexte->remetEtatInitial();
    const ValeurProvisoire cible(f.fenetre.contexteDessin, dc);
    // The painter selects its own pens and fonts into a context nobody else
    // holds: saving and restoring its state around each formula is wasted.
    const bool sauver = autoriseSaveDC();
    fixeAutoriseSaveDC(false);
    peintFigure(f, t->couche, pasDeGlissement ? t->premierRangChange : 0);
    // Reset only after painting, since the call above reads the mark.
    t->premierRangChange = rangSansChangement;
    fixeAutoriseSaveDC(sauver);
}

void rafraichitFigure(TfigureFlatfig& f) {
    // A figure being created has no back buffer yet, and no one can see it
    // before a paint copies it: that copy paints it (copieTampon), from the
    // same records, instead of a paint here that a later one would replace.
    const bool premierePeintureDifferee =
        enCreation(f) && (f.fenetre.blocDessin == nullptr || f.fenetre.blocDessin->tampon == nullptr);
    if (!premierePeintureDifferee) peintTampon(f);
    // A window that is not visible (itself or an ancestor hidden) gets no
    // paint: showing it later paints all of it from the back buffer.
    if (f.fenetre.fenetreDessin == nullptr || !IsWindowVisible(f.fenetre.fenetreDessin)) return;
    // FALSE leaves the background unerased: the copied buffer covers it, and erasing would
    // flicker. UpdateWindow then has the paint done at once instead of waiting in the message
    // queue.
    InvalidateRect(f.fenetre.fenetreDessin, nullptr, FALSE);
    UpdateWindow(f.fenetre.fenetreDessin);
}

void copieTampon(TfigureFlatfig& f, HDC dc, int x, int y) {
    if (f.fenetre.blocDessin == nullptr || dc == nullptr) return;
    // A reference to the block's own pointer, so a buffer created by peintTampon is seen by the
    // second test. That test still fails when the drawing has no size or the bitmap could not be
    // made.
    const PossessionFenetre<TtamponDessin>& t = f.fenetre.blocDessin->tampon;
    if (t == nullptr || !t->bitmap) peintTampon(f);
    if (t == nullptr || !t->bitmap) return;
    if (const HDC source = contexteDe(*t)) BitBlt(dc, x, y, t->largeur, t->hauteur, source, 0, 0, SRCCOPY);
}

// ----------------------------------------------------------------- resize

TtailleDessin tailleDessinDuClient(const RECT& client, bool hebergee) {
    // A hosted figure gives up one pixel each way: a client area of 400 by 300 yields 399 by 299.
    const std::int32_t retrait = hebergee ? 1 : 0;
    return {client.right - client.left - retrait, client.bottom - client.top - retrait};
}

// Answers 0 by 0 for a null window, a failed query or a size that is not positive in both
// directions, never a half-valid size.
TtailleDessin tailleDessinDansFenetre(HWND fenetre, bool hebergee) {
    RECT client{};
    if (fenetre == nullptr || GetClientRect(fenetre, &client) == FALSE) return {};
    const TtailleDessin taille = tailleDessinDuClient(client, hebergee);
    return taille.largeur > 0 && taille.hauteur > 0 ? taille : TtailleDessin{};
}

// True only when a new, non-empty size was adopted. The previous size and base unit are recorded
// before that test, so after an unchanged or empty size the previous and current sizes are equal.
bool metAjourTailleFenetre(TfigureFlatfig& f) {
    if (f.fenetre.fenetreDessin == nullptr) return false;
    GetClientRect(figureAutonome(f) ? f.fenetre.fenetreDessin : f.fenetre.fenetreHote, &f.fenetre.rectangleClient);
    const TtailleDessin taille = tailleDessinDuClient(f.fenetre.rectangleClient, !figureAutonome(f));
    const std::int32_t w = taille.largeur, h = taille.hauteur;
    f.fenetre.largeurPrecedente = f.largeurDessin;
    f.fenetre.hauteurPrecedente = f.hauteurDessin;
    f.fenetre.uniteBasePrecedente = f.uniteBase;
    if (w <= 0 || h <= 0 || (w == f.largeurDessin && h == f.hauteurDessin)) return false;
    // A smaller window cuts nothing the objects hold: an undo reads its
    // snapshot in the drawing they were placed for.
    commun::suitTailleDessin(dessinFigure, f, {w, h});
    f.largeurDessin = w;
    f.hauteurDessin = h;
    calculeTransformationEcran(f);
    recalculeObjetsDependantDeLaFenetre(f);
    return true;
}

// Repaints the background and the traces into a new bitmap by making its context the figure's
// drawing target for this call. enReconstruction is left set on return; fenetreRedimensionnee
// clears it after the final repaint.
void refaitBitmapTraces(TfigureFlatfig& f) {
    if (f.fenetre.blocTraces == nullptr) return;
    TblocTraces& b = *f.fenetre.blocTraces;
    b.bitmap.reset();
    refaitBitmap(b, f);
    b.enReconstruction = true;
    const ValeurProvisoire cible(f.fenetre.contexteDessin, contexteTraces(f));
    miseEnPageBloc(f);
    peintFond(f);
    peintTraces(f);
}

void fenetreRedimensionnee(TfigureFlatfig& f) {
    metAjourTailleFenetre(f);
    const bool changee = f.largeurDessin != f.fenetre.largeurPrecedente || f.hauteurDessin != f.fenetre.hauteurPrecedente;
    if (changee && enModeTrace(f) && f.fenetre.blocTraces != nullptr) {
        reechelonneTraces(f);
        refaitBitmapTraces(f);
    }
    recalculeEtRepeint(f);
    if (f.fenetre.blocTraces != nullptr) f.fenetre.blocTraces->enReconstruction = false;
}

// ---------------------------------------------------------- view commands

bool decaleVue(TfigureFlatfig& f, double dx, double dy) {
    // Refused in trace mode or while framing is forbidden; false means that nothing was changed.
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
    // With zoom 2, shift 30 and factor 1.5, zoom becomes 3 and shift 45; the ratio of shift to
    // zoom stays 15.
    f.decalageX *= facteur;
    f.decalageY *= facteur;
    recalculeVue(f);
    f.figureModifiee = true;
    return true;
}

// Unlike shifting and zooming, this is not refused in trace mode; only cadrageInterdit stops it.
void vueInitiale(TfigureFlatfig& f) {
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
    if (!f.commandesAutorisees.test(commandeRepere) || etatBit1(repere)) return false;
    // The style command is chosen from the current state: 40 when the object is visible, 41 when
    // it is not.
    appliqueCommandeStyle(repere.style, objetVisible(repere.style) ? styleCacher : styleMontrer);
    f.figureModifiee = true;
    repeintSelonMode(f);
    return true;
}

void basculeTraitsEpais(TfigureFlatfig& f) {
    f.traitsEpais = !f.traitsEpais;
    recalculeEtRepeint(f);
}

void fixeHauteurBandeau(TfigureFlatfig& f, std::int32_t hauteur) {
    // Bounded by the height: a band taller than the window would hide the figure.
    if (placeHauteurBandeau(f, hauteur)) recalculeEtRepeint(f);
}

void deplaceBordCadre(TfigureFlatfig& f, std::int32_t x, std::int32_t y, std::uint8_t cote) {
    if (placeBordCadrePage(f, x, y, cote)) recalculeEtRepeint(f);
}

// A moved box needs only a repaint; the drawing records are not rebuilt.
void deplaceBoiteTexte(TfigureFlatfig& f, std::uint8_t objet, std::int32_t x, std::int32_t y) {
    if (placeBoiteAffichage(f, objet, x, y)) rafraichitFigure(f);
}

bool arrangeEtiquettes(TfigureFlatfig& f) {
    if (!separeEtiquettes(f)) return false;
    rafraichitFigure(f);
    return true;
}

}  // namespace flatfig

using namespace flatfig;

void FX_REGISTRE FXmetAjourFenetre(std::int32_t numeroFigure) {
    appelGarde([&] {
        // The number is checked before it indexes the table, so an invalid one does nothing.
        if (numeroFigureValide(numeroFigure)) rafraichitFigure(*tableDesFigures[static_cast<std::size_t>(numeroFigure)]);
    });
}

// Copies the existing buffer into the caller's context, painting it first only when it has no
// bitmap yet.
void FX_REGISTRE repeintFigureFXparNumero(std::int32_t numeroFigure, HDC dc) {
    appelGarde([&] {
        if (numeroFigureValide(numeroFigure)) copieTampon(*tableDesFigures[static_cast<std::size_t>(numeroFigure)], dc);
    });
}
