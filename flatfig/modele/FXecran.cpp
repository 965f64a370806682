/*
 * Turns world coordinates into pixels and works out the area, width and size of a picture of the
 * figure, on screen or on a printed page. The functions are arithmetic on the figure record and
 * their arguments; prendLargeurCopieAjustee alone changes the figure. Pixel results pass through
 * one saturating conversion.
 */
#include "flatfig/modele/FXecran.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "commun/BornesReglages.h"
#include "commun/FXBasCal.h"

namespace flatfig {

using namespace commun;

namespace {

// Saturates instead of wrapping: a plain cast of 2^32 + 5 would give 5 and bring a far-off point
// back into the window.
std::int32_t pixel32(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }
std::int32_t arrondi(double v) { return pixel32(arrondiEntierLong(v)); }

}  // namespace

std::int32_t colonneEcran(const TfigureFlatfig& f, double x) { return pixel32(ecranX(f, x)); }
std::int32_t ligneEcran(const TfigureFlatfig& f, double y) { return pixel32(ecranY(f, y)); }

void calculeCadreCopie(const TfigureFlatfig& f, int& gauche, int& haut, int& largeur, int& hauteur) {
    const std::int32_t w = f.largeurDessin, h = f.hauteurDessin;
    std::int32_t droite = w, bas = h;
    gauche = haut = 0;
    // With w = 1000 and fractions 0.1 and 0.9, the left edge is 104 and the right edge 897, so the
    // width below is 794.
    if (f.fenetre.etat.imageLimiteeDoubleCadre) {
        // Inside the double line of the page frame.
        gauche = arrondi(w * f.cadreCopie[0]) + 4;
        haut = arrondi(h * f.cadreCopie[1]) + 4;
        droite = arrondi(w * f.cadreCopie[2]) - 3;
        bas = arrondi(h * f.cadreCopie[3]) - 3;
    } else if (const int zone = f.objetCadreImage; zone != 0 && zone <= f.nombreObjets) {
        // The zone's values are world coordinates in the order left, bottom, right, top.
        gauche = colonneEcran(f, valeur1(f, zone));
        bas = ligneEcran(f, valeur2(f, zone));
        droite = colonneEcran(f, valeur3(f, zone));
        haut = ligneEcran(f, valeur4(f, zone));
    }
    gauche = std::max(gauche, 0);
    haut = std::max(haut, 0);
    // Both edges belong to the area, hence the + 1. A zone wholly beyond the right edge can give a
    // width of zero or less.
    largeur = std::min(w, droite) - gauche + 1;
    hauteur = std::min(h, bas) - haut + 1;
}

double largeurCopieMillimetres(const TfigureFlatfig& f, int largeurCopie) {
    // At 10 mm per unit and 50 pixels per unit, 300 pixels give 60 mm; a zero scale must not reach
    // the division.
    if (f.tailleEstLargeur || f.echelle == 0) return f.tailleCopie;
    return largeurCopie * f.tailleCopie / f.echelle;
}

bool prendLargeurCopieAjustee(TfigureFlatfig& f, std::int32_t largeurMm) {
    if (!tailleReferenceAdmise(largeurMm)) return false;
    f.tailleCopie = largeurMm;
    f.tailleEstLargeur = true;
    return true;
}

TtailleImage tailleCopieAjustee(double largeurMm, std::int32_t largeur, std::int32_t hauteur) {
    constexpr double pointsParPouce = 96, millimetresParPouce = 25.4;
    if (largeur <= 0 || hauteur <= 0 || !std::isfinite(largeurMm) || largeurMm <= 0) return {};
    const std::int32_t w = arrondi(largeurMm / millimetresParPouce * pointsParPouce);
    // The height follows the rounded width: 254 mm give 960 pixels, so an 800 x 600 picture
    // becomes 960 x 720.
    return {w, arrondi(static_cast<double>(w) / largeur * hauteur)};
}

TrectangleImpression rectangleImpression(std::int32_t largeurPage, std::int32_t hauteurPage, double largeurPapierMm,
                                         double largeurImageMm, std::int32_t largeurImage,
                                         std::int32_t hauteurImage) {
    constexpr std::int32_t margeMax = 200;
    if (largeurPage <= 0 || hauteurPage <= 0 || largeurImage <= 0 || hauteurImage <= 0 ||
        !std::isfinite(largeurPapierMm) || largeurPapierMm <= 0 || !std::isfinite(largeurImageMm))
        return {};
    const std::int32_t a = arrondi(largeurPage * largeurImageMm / largeurPapierMm);
    const std::int32_t b = arrondi(static_cast<double>(hauteurImage) / largeurImage * a);
    // On a 2000-pixel page 200 mm wide, a 100 mm picture takes 1000 pixels; centring would leave
    // 500 on the left, cut to 200. A picture wider than the page gets a negative margin.
    const std::int32_t gauche = std::min((largeurPage - a) / 2, margeMax);
    const std::int32_t haut = std::min((hauteurPage - b) / 2, margeMax);
    return {gauche, haut, gauche + a, haut + b};
}

std::uint8_t objetEtapeHistorique(const TfigureFlatfig& f) {
    const TetatFenetreFigure& e = f.fenetre.etat;
    if (!e.modeHistorique || e.etapeHistorique < 1 || e.etapeHistorique > e.nombreEtapesHistorique) return 0;
    return e.etapesHistorique[e.etapeHistorique];
}

}  // namespace flatfig
