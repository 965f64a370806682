/*
 * Computes the figure's screen layout in its drawing block, builds and releases the drawings held
 * there, and moves point labels, page frame sides, the band's lower limit and display boxes.
 * miseEnPageBloc sets the rectangles, and construitDessinsFigure runs it before it has the
 * drawings made. separeEtiquettes and placeBoiteAffichage change drawings that already exist, so
 * they have an effect only after such a pass. The functions that move something set figureModifiee
 * exactly when they return true.
 */
#include "flatfig/ecran/FXmiseEnPage.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "commun/BornesReglages.h"
#include "commun/FXBasCal.h"
#include "flatfig/formule/desText.h"
#include "flatfig/modele/FXecran.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdessinsObjets.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr int commandeSeparerNoms = 85;
constexpr int capaciteRectanglesOccupes = 250;

// The 64-bit rounding is clamped before the cast, so a huge product saturates at the int32 limits
// instead of wrapping.
std::int32_t arrondi(double v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(arrondiEntierLong(v), INT32_MIN, INT32_MAX));
}

bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }

// A picture copied at another width: the block's rectangles follow the
// scale, except the band's height, which stays in screen pixels.
void miseAEchelleBloc(const TfigureFlatfig& f, TblocDessin& b, double k) {
    if (k == 1) return;
    auto echelle = [k](std::int32_t& v) { v = arrondiPixel(v * k); };
    auto echelleRect = [&](TrectangleEcran& r) {
        echelle(r.left);
        echelle(r.top);
        echelle(r.right);
        echelle(r.bottom);
    };
    echelleRect(b.rectangleDessin);
    // An empty zone may still hold the rectangle of an earlier layout, so it is left unscaled.
    for (int a = premierObjetUtilisateur; a <= dernierObjetDessine; ++a)
        if (!b.zones[static_cast<std::size_t>(a)].vide) echelleRect(b.zones[static_cast<std::size_t>(a)].rectangle);
    echelle(b.rectangleBandeau.left);
    echelle(b.rectangleBandeau.top);
    echelle(b.rectangleBandeau.right);
    // This has to be read while top is still unscaled. A figure zone that starts just under the
    // band keeps its top, because the band's bottom is not scaled either: with a band of 40 and k
    // = 2, top stays 42 while a left of 10 becomes 20.
    const bool sousLeBandeau = f.hauteurZoneAffichages > 0 && b.zoneFigure.top == f.hauteurZoneAffichages + 2;
    echelle(b.zoneFigure.left);
    echelle(b.zoneFigure.right);
    echelle(b.zoneFigure.bottom);
    if (!sousLeBandeau) echelle(b.zoneFigure.top);
}

}  // namespace

// Narrows r to the double frame or, failing that, to the frame object objetCadreImage; the double
// frame wins when both are set. A side outside the drawing leaves the matching side of r as the
// caller gave it.
void limiteAuCadrePage(const TfigureFlatfig& f, TrectangleEcran& r) {
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin;
    if (f.fenetre.etat.imageLimiteeDoubleCadre) {
        const std::int32_t gauche = arrondi(w * f.cadreCopie[0]), droite = arrondi(w * f.cadreCopie[2]);
        const std::int32_t haut = arrondi(h * f.cadreCopie[1]), bas = arrondi(h * f.cadreCopie[3]);
        if (gauche > 0) r.left = gauche;
        if (droite < w) r.right = droite;
        if (haut > 0) r.top = haut;
        if (bas < r.bottom) r.bottom = bas;
        // The inset applies even to sides that were not replaced. With w = 800 and fractions 0.1
        // and 0.9, the columns 80 and 720 become 84 and 718.
        r.left += 4;
        r.top += 4;
        r.right -= 2;
        r.bottom -= 2;
        return;
    }
    const int zone = f.objetCadreImage;
    if (zone == 0 || zone > f.nombreObjets) return;
    // Values 1 and 3 give the left and right columns. Value 4 gives the top row and value 2 the
    // bottom one, since screen rows grow downwards. There is no inset in this case.
    const std::int32_t gauche = colonneEcran(f, valeur1(f, zone)), droite = colonneEcran(f, valeur3(f, zone));
    const std::int32_t haut = ligneEcran(f, valeur4(f, zone)), bas = ligneEcran(f, valeur2(f, zone));
    if (gauche > 0) r.left = gauche;
    if (droite < w) r.right = droite;
    if (haut > 0) r.top = haut;
    if (bas < r.bottom) r.bottom = bas;
}

// Rectangles that do not meet give a result with left >= right or top >= bottom; the caller has to
// test for it.
TrectangleEcran intersection(const TrectangleEcran& a, const TrectangleEcran& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The comparisons are strict, so rectangles that merely share an edge do not meet: one ending at
// column 10 and one starting there are both free.
bool seRencontrent(const TrectangleEcran& a, const TrectangleEcran& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void miseEnPageBloc(TfigureFlatfig& f, double echelleImage) {
    if (f.fenetre.blocDessin == nullptr) return;
    TblocDessin& b = *f.fenetre.blocDessin;
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin, bandeau = f.hauteurZoneAffichages;
    b.rectangleDessin = {0, 0, w, h};
    b.rectangleFenetre = b.rectangleDessin;
    // Room for the two-pixel frame that shows a hosted figure active.
    if (f.fenetre.fenetreHote != nullptr && f.fenetre.fenetreDessin != f.fenetre.fenetreHote) b.rectangleDessin = {1, 1, w - 2, h - 2};
    if (f.fenetre.peintureImage) limiteAuCadrePage(f, b.rectangleDessin);
    const TrectangleEcran& d = b.rectangleDessin;
    // Two pixels are left on either side of the band's line: for a band of 40, the band's
    // rectangle ends at 38 and the figure zone starts at 42.
    if (bandeau > 0) b.rectangleBandeau = {d.left, d.top, d.right, std::min<std::int32_t>(bandeau - 2, d.bottom)};
    b.zoneFigure = d;
    if (bandeau > 0 && d.top < bandeau) b.zoneFigure.top = bandeau + 2;
    for (int a = premierObjetUtilisateur; a <= dernierObjetDessine; ++a) {
        TzoneCadre& z = b.zones[static_cast<std::size_t>(a)];
        // Marked empty first, so that every early exit below leaves it so, and so that slots above
        // the current object count lose the zone of an earlier layout.
        z.vide = true;
        if (a > f.nombreObjets) continue;
        const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        if (o.genre != TgenreObjet::cadre || o.indefini) continue;
        TrectangleEcran r{colonneEcran(f, valeur1(f, a)), ligneEcran(f, valeur4(f, a)), colonneEcran(f, valeur3(f, a)),
                          ligneEcran(f, valeur2(f, a))};
        r.top = std::max<std::int32_t>(r.top, bandeau > 0 ? bandeau + 2 : 2);
        r = intersection(r, b.zoneFigure);
        if (r.left >= r.right || r.top >= r.bottom) continue;
        z.rectangle = r;
        z.vide = false;
    }
    // Scaling comes last because everything above is computed in unscaled screen pixels.
    miseAEchelleBloc(f, b, echelleImage);
}

void construitDessinsFigure(TfigureFlatfig& f, double echelleImage, Testampeur& estampeur) {
    if (f.fenetre.blocDessin == nullptr) return;
    miseEnPageBloc(f, echelleImage);
    construitDessinObjet(f, objetRepere, estampeur);
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) construitDessinObjet(f, a, estampeur);
}

void libereDessins(TblocDessin& b) {
    // Runs to the last slot and not to an object count, so a drawing left above the current count
    // is given back too.
    for (int a = premierObjetDessine; a <= dernierObjetDessine; ++a) rendsDessin(b, b.dessins[static_cast<std::size_t>(a)]);
}

bool figureADesDessins(const TfigureFlatfig& f) {
    if (f.fenetre.blocDessin == nullptr) return false;
    for (int a = premierObjetDessine; a <= f.nombreObjets; ++a)
        if (f.fenetre.blocDessin->dessins[static_cast<std::size_t>(a)] != nullptr) return true;
    return false;
}

// A greedy pass in increasing object number: each label takes the first free place among its
// candidates, and labels already placed are not moved again. The result tells whether a point was
// handled, even if its label stayed where it was.
bool separeEtiquettes(TfigureFlatfig& f) {
    if (!f.commandesAutorisees.test(commandeSeparerNoms)) return false;
    if (!f.nomsPointsAffiches || enModeTrace(f) || f.fenetre.blocDessin == nullptr) return false;
    TblocDessin& b = *f.fenetre.blocDessin;
    std::array<TrectangleEcran, capaciteRectanglesOccupes> occupes{};
    int nombre = 0;
    auto occupe = [&](const TrectangleEcran& r) {
        if (nombre < capaciteRectanglesOccupes) occupes[static_cast<std::size_t>(nombre++)] = r;
    };
    auto libre = [&](const TrectangleEcran& r) {
        for (int k = 0; k < nombre; ++k)
            if (seRencontrent(r, occupes[static_cast<std::size_t>(k)])) return false;
        return true;
    };
    if (b.dessins[objetRepere] != nullptr) {
        std::int32_t w = 0, h = 0;
        appliqueTailleEtType(0, 0);
        tailleNom("o", w, h);
        // The origin's "o" sits to the lower left of the origin: with the origin at column 400 and
        // a width of 7, it takes columns 392 to 399.
        const std::int32_t gauche = colonneEcran(f, valeur1(f, objetRepere)) - w - 1;
        const std::int32_t haut = ligneEcran(f, valeur2(f, objetRepere)) + 1;
        occupe({gauche, haut, gauche + w, haut + h});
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
        // Mirrors the label across the point (c1, c2). With the point at row 100 and a height of
        // 12, a label above it goes to row 102, and one below it goes to row 86, so that it ends
        // two pixels above the point.
        const std::int32_t ligneRetournee = p->c4 < p->c2 ? p->c2 + 2 : p->c2 - h - 2;
        const std::int32_t colonneRetournee = p->c3 < p->c1 ? p->c1 + 2 : p->c1 - w - 3;
        // The current place comes first, so a label that overlaps nothing stays put; then the row
        // alone is flipped, then the column alone.
        const std::array<TpointEcran, 3> candidats = {TpointEcran{p->c3, p->c4}, TpointEcran{p->c3, ligneRetournee},
                                                      TpointEcran{colonneRetournee, p->c4}};
        bool place = false;
        for (const TpointEcran& c : candidats) {
            const TrectangleEcran r{c.x, c.y, c.x + w, c.y + h};
            if (!libre(r)) continue;
            p->c3 = c.x;
            p->c4 = c.y;
            occupe(r);
            place = true;
            break;
        }
        // With no candidate free, the label goes to the diagonally opposite place without a test,
        // and may overlap. It is recorded all the same, so that later labels avoid it.
        if (!place) {
            p->c3 = colonneRetournee;
            p->c4 = ligneRetournee;
            occupe({p->c3, p->c4, p->c3 + w, p->c4 + h});
        }
    }
    return repondu;
}

bool placeBordCadrePage(TfigureFlatfig& f, std::int32_t x, std::int32_t y, std::uint8_t cote) {
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin;
    if (w <= 0 || h <= 0) return false;
    std::int32_t gauche = arrondi(w * f.cadreCopie[0]), haut = arrondi(h * f.cadreCopie[1]);
    std::int32_t droite = arrondi(w * f.cadreCopie[2]), bas = arrondi(h * f.cadreCopie[3]);
    switch (cote) {
        case 1:
            if (y == haut) return false;
            haut = y;
            break;
        case 2:
            if (x == gauche) return false;
            gauche = x;
            break;
        case 3:
            if (y == bas) return false;
            bas = y;
            break;
        case 4:
            if (x == droite) return false;
            droite = x;
            break;
        default:
            break;
    }
    // A side dragged past the opposite one turns the frame over: with left 100 and right 300,
    // moving left to 350 gives 300..350.
    if (gauche > droite) std::swap(gauche, droite);
    if (haut > bas) std::swap(haut, bas);
    gauche = std::max(gauche, 2);
    haut = std::max(haut, 2);
    if (droite > w) droite = w - 2;
    if (bas > h) bas = h - 2;
    // In thousandths of the drawing, inside what the text reader takes back.
    const auto millieme = [](std::int32_t pixels, std::int32_t taille) {
        return std::nearbyint(borneCoteDoubleCadre(static_cast<double>(pixels) / taille) * divisionsDoubleCadrePlan) /
               divisionsDoubleCadrePlan;
    };
    const std::array<double, 4> cadre = {millieme(gauche, w), millieme(haut, h), millieme(droite, w), millieme(bas, h)};
    // In whole pixels: fractions in thousandths carry no exact pixel count.
    const auto pixels = [](double fraction, std::int32_t taille) { return arrondi(fraction * taille); };
    // The size is tested on the rounded fractions, the ones that would be stored. A refusal leaves
    // the old frame whole, since cadreCopie is written only after the last test.
    if (pixels(cadre[2] - cadre[0], w) < tailleMinDoubleCadreTirePlan ||
        pixels(cadre[3] - cadre[1], h) < tailleMinDoubleCadreTirePlan)
        return false;
    // Neighbouring pixels can round to the same thousandth: on a drawing 1600 wide, columns 321
    // and 322 both give 0.201, and such a move counts as no change.
    if (cadre == f.cadreCopie) return false;
    f.cadreCopie = cadre;
    f.figureModifiee = true;
    return true;
}

bool placeHauteurBandeau(TfigureFlatfig& f, std::int32_t h) {
    const double borne = borneHauteurZoneAffichages(h, f.hauteurDessin);
    // A height still under the minimum after bounding is refused, not raised to it.
    if (borne < hauteurMinZoneAffichages) return false;
    const auto hauteur = static_cast<std::int32_t>(borne);
    if (hauteur == f.hauteurZoneAffichages) return false;
    f.hauteurZoneAffichages = hauteur;
    f.figureModifiee = true;
    return true;
}

bool placeBoiteAffichage(TfigureFlatfig& f, std::uint8_t objet, std::int32_t x, std::int32_t y) {
    if (f.fenetre.blocDessin == nullptr || objet < premierObjetUtilisateur || objet > f.nombreObjets) return false;
    auto* boite = dessinDeType<TdessinAffichage>(f.fenetre.blocDessin->dessins[objet].get());
    if (boite == nullptr) return false;
    // The outer max wins when the box is too large: a box 320 wide in a drawing of 300 gives an
    // upper limit of -20, and x becomes 2. Vertically, a box 15 high in a band of 40 stays between
    // 1 and 25.
    x = std::max(std::min(x, f.largeurDessin - boite->c3), 2);
    y = std::max(std::min(y, f.hauteurZoneAffichages - boite->c4), 1);
    // Compared after clamping, so pushing a box further against an edge does not mark the figure
    // modified.
    if (x == boite->c1 && y == boite->c2) return false;
    // The drawing record and the object's values change together, so the box keeps its place both
    // now and after a rebuild.
    boite->c1 = x;
    boite->c2 = y;
    // The display's place is its first two values, which its next rebuild reads.
    const std::size_t v = f.objets[objet].premiereValeur;
    f.valeurs[v] = x;
    f.valeurs[v + 1] = y;
    f.figureModifiee = true;
    return true;
}

}  // namespace flatfig
