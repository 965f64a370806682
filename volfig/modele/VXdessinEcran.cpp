/*
 * Computes, in window pixels, what the painter of a space figure needs before it draws.
 * Screen-data records move between the object slots of a drawing block and its free list, so that
 * their storage serves again. The window size, the displays band and the double frame give the
 * drawing rectangle and its zones, and dragging the band or the frame writes back to the figure
 * and marks it modified. The rest is arithmetic without stored state on segments, dashes, names,
 * ticks and colours.
 */
#include "volfig/modele/VXdessinEcran.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "commun/BornesReglages.h"
#include "commun/FXBasCal.h"
#include "commun/RemiseANeuf.h"

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

using commun::TgenreObjet;

// The construction counts only for a line. A kind without a case of its own falls to the plain
// segment class, so a new kind that uses other fields of the record has to be added here.
TclasseDessin classeDessinPourGenre(TgenreObjet genre, TnumeroConstruction construction) {
    switch (genre) {
        case TgenreObjet::point: return TclasseDessin::point;
        case TgenreObjet::cercle:
        case TgenreObjet::arc:
        case TgenreObjet::courbe: return TclasseDessin::polyligne;
        case TgenreObjet::affichage: return TclasseDessin::affichage;
        case TgenreObjet::polyedreConvexe:
        case TgenreObjet::polygoneConvexe:
        case TgenreObjet::patronPolyedre: return TclasseDessin::polyedre;
        case TgenreObjet::sphere:
        case TgenreObjet::calotteSpherique: return TclasseDessin::sphere;
        case TgenreObjet::cylindre:
        case TgenreObjet::cone:
        case TgenreObjet::troncCone: return TclasseDessin::solideRond;
        case TgenreObjet::maillage: return TclasseDessin::maillage;
        case TgenreObjet::droite:
            return construction == construction::axe ? TclasseDessin::droiteGraduee : TclasseDessin::segment;
        default: return TclasseDessin::segment;
    }
}

// Copies member by member, so a new member of the block has to be added here to be carried over.
// The destination's back buffer, its GDI cache, its free records and the slots below 7 stay as
// they were. An empty source slot empties the destination's slot, and a record replaced there is
// destroyed, not put on the free list.
void copieBlocDessin(const TblocDessin& source, TblocDessin& destination) {
    destination.rectAffichages = source.rectAffichages;
    destination.rectFigure = source.rectFigure;
    destination.rectangleDessin = source.rectangleDessin;
    destination.texteEtape = source.texteEtape;
    destination.etapeLargeur = source.etapeLargeur;
    destination.etapeBas = source.etapeBas;
    destination.etapeHaut = source.etapeHaut;
    destination.etapeHauteur = source.etapeHauteur;
    destination.etapeSommet = source.etapeSommet;
    destination.etapeBordHaut = source.etapeBordHaut;
    destination.etapeBordBas = source.etapeBordBas;
    destination.tracesEcran = source.tracesEcran;
    for (std::size_t n = 7; n < source.dessinsObjets.size(); ++n)
        destination.dessinsObjets[n] =
            source.dessinsObjets[n] != nullptr ? std::make_unique<TdessinEcran>(*source.dessinsObjets[n]) : nullptr;
}

// Object records go to the free list, whereas trace records are destroyed.
void libereDessinsObjets(TblocDessin& bloc) {
    for (auto& d : bloc.dessinsObjets) rendsDessinEcran(bloc, d);
    for (auto& t : bloc.tracesEcran) t.clear();
}

void rendsDessinEcran(TblocDessin& bloc, std::unique_ptr<TdessinEcran>& dessin) {
    // The move leaves the slot null, which is how an object without screen data is recognised. A
    // null slot is skipped so that the free list holds no null pointer: nouveauDessinEcran
    // dereferences what it takes from there.
    if (dessin != nullptr) bloc.dessinsLibres.push_back(std::move(dessin));
}

std::unique_ptr<TdessinEcran> nouveauDessinEcran(TblocDessin& bloc) {
    if (bloc.dessinsLibres.empty()) return std::make_unique<TdessinEcran>();
    std::unique_ptr<TdessinEcran> d = std::move(bloc.dessinsLibres.back());
    bloc.dessinsLibres.pop_back();
    // The members named here are the vectors of the record. A vector added to TdessinEcran belongs
    // in this list too if its storage is to be kept.
    commun::remetANeufGardantListes(*d, &TdessinEcran::graduations, &TdessinEcran::graduationsCachees,
                                    &TdessinEcran::positions, &TdessinEcran::contourSommet, &TdessinEcran::face,
                                    &TdessinEcran::paralleles, &TdessinEcran::aretes, &TdessinEcran::aretesSupprimees,
                                    &TdessinEcran::listesFaces);
    return d;
}

// Red is the lowest byte and the top byte is ignored: 0x00FF8040 gives red 64, green 128, blue
// 255.
void fixeCouleurStyle(TstyleObjet& s, std::uint32_t couleur) {
    s.rouge = static_cast<std::uint8_t>(couleur & 0xFF);
    s.vert = static_cast<std::uint8_t>((couleur >> 8) & 0xFF);
    s.bleu = static_cast<std::uint8_t>((couleur >> 16) & 0xFF);
}

bool figureADesDessins(const TfigureVolfig& f, const TblocDessin& bloc) {
    for (int n = 7; n <= f.nombreObjets; ++n)
        if (bloc.dessinsObjets[static_cast<std::size_t>(n)] != nullptr) return true;
    return false;
}

bool figureAAffichageVisible(const TfigureVolfig& f) {
    for (int n = 7; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (o.genre == TgenreObjet::affichage && objetVisible(o.style)) return true;
    }
    return false;
}

namespace {

std::int32_t metAEchelle(std::int32_t v, const TcontexteZones& c) {
    return c.modeEchelle ? arrondiBorne(v * c.facteurEchelle) : v;
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t arrondi(double v) {
    // nearbyint's value without its library call, where it fits 32 bits.
    if (std::fabs(v) < 2147483647.0) return static_cast<std::int32_t>(commun::arrondiEntierLong(v));
    return static_cast<std::int32_t>(std::nearbyint(v));
}

}  // namespace

// Edges are inclusive and start at the full window size. With an 800 x 600 window, T = 60 and no
// option set, the displays zone is (0, 0, 800, 58), the figure zone (0, 62, 800, 600) and the
// returned area 801 x 601. The returned area is taken before scaling, so it stays in window pixels
// even when the block's rectangles are scaled.
TzonePeinte calculeZonesDessin(const TfigureVolfig& f, TblocDessin& bloc, const TcontexteZones& c) {
    const std::int32_t largeur = f.fenetre.largeurFenetre, hauteur = f.fenetre.hauteurFenetre;
    TrectangleEcran r{0, 0, largeur, hauteur};
    if (c.dansSaFiche) {
        r.droite -= 2;
        r.bas -= 2;
    }
    if (c.metafileCadre) {
        const std::int32_t x1 = arrondi(largeur * f.doubleCadre[0]), y1 = arrondi(hauteur * f.doubleCadre[1]);
        const std::int32_t x2 = arrondi(largeur * f.doubleCadre[2]), y2 = arrondi(hauteur * f.doubleCadre[3]);
        if (x1 > 0) r.gauche = x1;
        if (x2 < largeur) r.droite = x2;
        if (y1 > 0) r.haut = y1;
        if (y2 < r.bas) r.bas = y2;
    }
    TzonePeinte zone;
    zone.largeur = r.droite - r.gauche + 1;
    // In an 800 pixel window whose right edge was brought to 798, the width goes from 799 to 800.
    if (zone.largeur < largeur) ++zone.largeur;
    zone.hauteur = r.bas - r.haut + 1;
    zone.gauche = r.gauche;
    zone.haut = r.haut;

    const std::int32_t t = f.hauteurZoneAffichage;
    if (t > 0) bloc.rectAffichages = {r.gauche, r.haut, r.droite, std::min(t - 2, r.bas)};
    else bloc.rectAffichages = {};
    // Two pixels are left on each side of the line at height T. A band that ends at or above the
    // rectangle's top, as when the double frame starts lower, takes nothing from the figure zone.
    bloc.rectFigure = {r.gauche, (t > 0 && t > r.haut) ? t + 2 : r.haut, r.droite, r.bas};
    if (c.modeEchelle) {
        bloc.rectAffichages.gauche = metAEchelle(bloc.rectAffichages.gauche, c);
        bloc.rectAffichages.haut = metAEchelle(bloc.rectAffichages.haut, c);
        bloc.rectAffichages.droite = metAEchelle(bloc.rectAffichages.droite, c);
        bloc.rectFigure.gauche = metAEchelle(bloc.rectFigure.gauche, c);
        bloc.rectFigure.droite = metAEchelle(bloc.rectFigure.droite, c);
        bloc.rectFigure.bas = metAEchelle(bloc.rectFigure.bas, c);
        // The top is scaled only when it comes from the rectangle; one set from the band height
        // stays as computed.
        if (!(t > 0 && t > r.haut)) bloc.rectFigure.haut = metAEchelle(bloc.rectFigure.haut, c);
        // Scaled last, because the test on the band height just above needs the unscaled top.
        r = {metAEchelle(r.gauche, c), metAEchelle(r.haut, c), metAEchelle(r.droite, c), metAEchelle(r.bas, c)};
    }
    bloc.rectangleDessin = r;
    return zone;
}

// With a width of 800 and a frame from 0.25 to 0.75, the edges are 204 and 597, both included,
// hence a width of 394.
TzonePeinte calculeCadreCopie(const TfigureVolfig& f) {
    const std::int32_t largeur = f.fenetre.largeurFenetre, hauteur = f.fenetre.hauteurFenetre;
    TrectangleEcran r{0, 0, largeur, hauteur};
    if (f.doubleCadreAffiche != 0) {
        r.gauche = std::max(0, arrondi(largeur * f.doubleCadre[0]) + 4);
        r.haut = std::max(0, arrondi(hauteur * f.doubleCadre[1]) + 4);
        r.droite = std::min(largeur, arrondi(largeur * f.doubleCadre[2]) - 3);
        r.bas = std::min(hauteur, arrondi(hauteur * f.doubleCadre[3]) - 3);
    }
    return {r.droite - r.gauche + 1, r.bas - r.haut + 1, r.gauche, r.haut};
}

bool prendLargeurCopieAjustee(TfigureVolfig& f, std::int32_t largeurMm) {
    if (!commun::tailleReferenceAdmise(largeurMm)) return false;
    f.tailleReferenceMm = largeurMm;
    f.referenceLargeurImage = 1;
    return true;
}

bool placeHauteurZoneAffichages(TfigureVolfig& f, std::int32_t h) {
    const double borne = commun::borneHauteurZoneAffichages(h, f.fenetre.hauteurFenetre);
    if (borne < commun::hauteurMinZoneAffichages) return false;
    const auto hauteur = static_cast<std::int32_t>(borne);
    // A drag that ends on the present height must not mark the figure modified.
    if (hauteur == f.hauteurZoneAffichage) return false;
    f.hauteurZoneAffichage = hauteur;
    f.modifiee = 1;
    return true;
}

// The fractions are turned into pixels, one side is moved, and the result is turned back into
// fractions that are checked before anything is stored. A left side dragged to 203 in a window 800
// wide gives 0.25375, kept as 0.25, so the frame moves in steps of a hundredth and not of a pixel.
bool placeCoteDoubleCadre(TfigureVolfig& f, std::int32_t x, std::int32_t y, int cote) {
    const double W = f.fenetre.largeurFenetre, H = f.fenetre.hauteurFenetre;
    if (W <= 0 || H <= 0) return false;
    double x1 = W * f.doubleCadre[0], y1 = H * f.doubleCadre[1], x2 = W * f.doubleCadre[2], y2 = H * f.doubleCadre[3];
    const auto r = [](double v) { return std::nearbyint(v); };
    switch (cote) {
        // Only the coordinate across the side counts. The comparison is made on the rounded side,
        // so a cursor still on the side's own pixel changes nothing.
        case 1: if (r(y1) == y) return false; y1 = y; break;
        case 2: if (r(x1) == x) return false; x1 = x; break;
        case 3: if (r(y2) == y) return false; y2 = y; break;
        case 4: if (r(x2) == x) return false; x2 = x; break;
        default: return false;
    }
    // A side dragged past the opposite one takes its role: with sides at 200 and 600, the left one
    // dragged to 700 gives 600 to 700. This comes before the limits below, which treat the first
    // of each pair as the smaller.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 2.0);
    if (x2 > W) x2 = W - 2;
    y1 = std::max(y1, 2.0);
    if (y2 > H) y2 = H - 2;
    // In hundredths of the window, as the text writes the frame and reads it back.
    const auto fraction = [](double pixels, double taille) {
        return std::nearbyint(commun::borneCoteDoubleCadre(pixels / taille) * commun::divisionsDoubleCadreEspace) /
               commun::divisionsDoubleCadreEspace;
    };
    const std::array<double, 4> cadre = {fraction(x1, W), fraction(y1, H), fraction(x2, W), fraction(y2, H)};
    // What the text reader checks, on the values it reads.
    if ((cadre[2] - cadre[0]) * W < commun::tailleMinDoubleCadreEspace ||
        (cadre[3] - cadre[1]) * H < commun::tailleMinDoubleCadreEspace)
        return false;
    if (cadre == f.doubleCadre) return false;
    f.doubleCadre = cadre;
    f.modifiee = 1;
    return true;
}

// With edges 0 and 100 in both directions, the segment (-50, 50) to (150, 50) gives t0 = 50/200 =
// 0.25 and t1 = 150/200 = 0.75, so its ends become x = 0 and x = 100. The ends are written only
// after the four edges have passed, so a false result leaves them unchanged.
bool decoupeSegmentRectangle(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                             const TrectangleEcran& r) {
    if (!horsRectangle(r, x1, y1) && !horsRectangle(r, x2, y2)) return true;
    // Taken in double, since the difference of two 32-bit coordinates can overflow 32 bits.
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    double t0 = 0, t1 = 1;
    // Each edge as p·t <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {static_cast<double>(x1) - r.gauche, static_cast<double>(r.droite) - x1,
                         static_cast<double>(y1) - r.haut, static_cast<double>(r.bas) - y1};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this edge: it is wholly outside when q is negative,
        // otherwise the edge sets no limit. A segment reduced to a point is decided here for the
        // four edges.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        // A negative p means the line enters through this edge, a positive one that it leaves.
        // Entering after leaving means nothing is inside; equality, as at a corner just touched,
        // is kept.
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The second end is also computed from the first one's original position, which the next block
    // may overwrite.
    const std::int32_t ax = x1, ay = y1;
    if (t0 > 0) {
        x1 = std::clamp(arrondi(ax + t0 * dx), r.gauche, r.droite);
        y1 = std::clamp(arrondi(ay + t0 * dy), r.haut, r.bas);
    }
    if (t1 < 1) {
        x2 = std::clamp(arrondi(ax + t1 * dx), r.gauche, r.droite);
        y2 = std::clamp(arrondi(ay + t1 * dy), r.haut, r.bas);
    }
    return true;
}

// From (0, 0) to (40, 0), n is 10, then 9, and the parts 2, 4, 6 and 8 carry dashes, the first
// from x = 5 to x = 8. An odd n leaves the first and last parts blank, so a dash does not touch
// the visible pieces on either side. A zero length still gives one dash, with both ends on the
// point.
std::vector<std::array<std::int32_t, 4>> tiretsPointilles(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    int n = arrondi(std::hypot(dx, dy) / 4);
    if (n < 3) n = 3;
    if (n % 2 == 0) --n;
    std::vector<std::array<std::int32_t, 4>> tirets;
    for (int k = 2; k <= n - 1; k += 2) {
        const double debut = (k - 1 + 0.1) / n, fin = (k - 1 + 0.8) / n;
        tirets.push_back({arrondi(x1 + debut * dx), arrondi(y1 + debut * dy), arrondi(x1 + fin * dx),
                          arrondi(y1 + fin * dy)});
    }
    return tirets;
}

namespace {

bool estPrime(char c) { return c == '\'' || c == '"'; }

}  // namespace

// With cells of 8 x 16: A measures 8 x 16, A' 16 x 16, A1 16 x 24 and A'1 also 16 x 24, the prime
// and the index sharing a column. The second character is read only once the name is known to have
// two.
void mesureNomPoint(const commun::Chaine80& nom, int l, int h, std::int32_t& largeur, std::int32_t& hauteur) {
    const int n = std::min<int>(static_cast<int>(nom.size()), 10);
    largeur = n * l;
    if (n > 2 && estPrime(nom.vue()[1])) largeur -= l;
    hauteur = h;
    if (n > 2 || (n == 2 && !estPrime(nom.vue()[1]))) hauteur += h / 2;
}

void coinNomPoint(const TstyleObjet& s, std::int32_t px, std::int32_t py, std::int32_t w, std::int32_t h,
                  std::int32_t largeurFenetre, std::int32_t hauteurFenetre, std::int32_t& x, std::int32_t& y) {
    // When opposite bits are both set, above wins over below and left over right.
    const bool dessus = styleOctetBit4(s), dessous = styleOctetBit5(s);
    const bool gauche = styleOctetBit6(s), droite = styleOctetBit7(s);
    if (dessus || dessous) {
        if (gauche) x = px - w - 2;
        else if (droite) x = px + 2;
        else x = px - w / 2;
        // A name straight above, below or beside the point stands 4 pixels off; a diagonal one
        // stands 2 pixels off in each direction.
        if (dessus) y = (gauche || droite) ? py - h - 2 : py - h - 4;
        else y = (gauche || droite) ? py + 2 : py + 4;
    } else if (gauche || droite) {
        x = gauche ? px - w - 4 : px + 4;
        y = py - h / 2;
    } else {
        // No placement bit: a point at (600, 100) in an 800 x 600 window gets its name to the
        // right and above.
        x = px > largeurFenetre / 2 ? px + 2 : px - w - 2;
        y = py > hauteurFenetre / 2 ? py + 2 : py - h - 2;
    }
}

// With the top at 0, a letter placed at y = -6 is brought to y = 0.
void retientLettreAxe(const TrectangleEcran& r, std::int32_t ex, std::int32_t ey, std::int32_t w, std::int32_t h,
                      std::int32_t& x, std::int32_t& y) {
    if (horsRectangle(r, ex, ey)) return;
    // A rectangle narrower than the letter keeps its left or top edge.
    x = std::max(r.gauche, std::min(x, r.droite - w));
    y = std::max(r.haut, std::min(y, r.bas - h));
}

std::array<std::int32_t, 2> demiGraduation(const TsegmentEcran& ligne) {
    // Index of the last bound, limited to the array. With no piece it is 0, both differences are
    // zero and the tick comes out vertical.
    const std::size_t n = std::min<std::size_t>(ligne.nombreMorceaux, ligne.x.size() - 1);
    const std::int64_t dx = std::int64_t{ligne.x[n]} - ligne.x[0], dy = std::int64_t{ligne.y[n]} - ligne.y[0];
    // The comparison is strict, so a line at exactly 45 degrees gets a vertical tick.
    const bool raide = (dx < 0 ? -dx : dx) < (dy < 0 ? -dy : dy);
    return raide ? std::array<std::int32_t, 2>{2, 0} : std::array<std::int32_t, 2>{0, 2};
}

// Black is recognised only as 1: a colour of 0 comes back unchanged. Exchanging twice gives the
// first colour again.
COLORREF couleurEchangee(COLORREF couleur, bool echange) {
    if (!echange) return couleur;
    if (couleur == 1) return RGB(255, 255, 255);
    if (couleur == RGB(255, 255, 255)) return 1;
    return couleur;
}

}  // namespace volfig
