#include "flatfig/ecran/FXdesignation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "flatfig/ecran/FXdessinTypes.h"

namespace flatfig {

using namespace commun;

namespace {

constexpr double indefini = std::numeric_limits<double>::quiet_NaN();
constexpr TnumeroConstruction segmentDeuxPoints = 34;

// What every distance reads: the figure, its block, the cursor in pixels and
// in world units, the tolerance.
struct Tcurseur {
    const TfigureFlatfig& f;
    const TblocDessin& bloc;
    double x, y;  // pixels
    double X, Y;  // world
    double tolerance;
    // Pixels per world unit, as a length: a mirrored view (negative scale)
    // still measures positive distances.
    double echelle;
};

// Value j (1-based) of object a, or not-a-number when the object has fewer
// values or the value lies outside the pool: such an object is never near.
double valeur(const TfigureFlatfig& f, int a, int j) {
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    const std::size_t i = static_cast<std::size_t>(o.premiereValeur) + static_cast<std::size_t>(j) - 1;
    if (j < 1 || j > o.nombreValeurs || o.premiereValeur == 0 || i >= f.valeurs.size()) return indefini;
    return f.valeurs[i];
}

// Parent k (1-based) of object a; 0 when it has fewer.
int parent(const TfigureFlatfig& f, int a, int k) {
    const TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
    const std::size_t i = static_cast<std::size_t>(o.premierParent) + static_cast<std::size_t>(k) - 1;
    if (k > o.nombreParents || o.premierParent == 0 || i >= f.listeParents.size()) return 0;
    return f.listeParents[i];
}

// World to pixel, each coordinate rounded as the painter rounds it.
double pixelX(const TfigureFlatfig& f, double x) { return static_cast<double>(ecranX(f, x)); }
double pixelY(const TfigureFlatfig& f, double y) { return static_cast<double>(ecranY(f, y)); }

std::int32_t bornePixel(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Pixel distance from the cursor to the point of world coordinates (x, y).
double distanceAuPoint(const Tcurseur& c, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return indefini;
    return distanceEntiere(static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y),
                           bornePixel(ecranX(c.f, x)), bornePixel(ecranY(c.f, y)));
}

// Pixel distance to the segment between two world points, each end rounded.
double distanceSegmentMonde(const Tcurseur& c, double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return indefini;
    return distanceSegmentEcran(c.x, c.y, pixelX(c.f, x1), pixelY(c.f, y1), pixelX(c.f, x2), pixelY(c.f, y2));
}

double distancePoint(const Tcurseur& c, int a) { return distanceAuPoint(c, valeur(c.f, a, 1), valeur(c.f, a, 2)); }

double distanceSegment(const Tcurseur& c, int a) {
    const TfigureFlatfig& f = c.f;
    if (f.objets[static_cast<std::size_t>(a)].construction == segmentDeuxPoints) {
        const int p = parent(f, a, 1), q = parent(f, a, 2);
        return distanceSegmentMonde(c, valeur(f, p, 1), valeur(f, p, 2), valeur(f, q, 1), valeur(f, q, 2));
    }
    return distanceSegmentMonde(c, valeur(f, a, 1), valeur(f, a, 2), valeur(f, a, 3), valeur(f, a, 4));
}

// Distance from the cursor to the line through (ox, oy) of unit direction
// (ux, uy), in pixels.
// A direction that is not a unit vector is normalised first; one without
// length measures nothing.
double distanceDroiteMonde(const Tcurseur& c, double ox, double oy, double ux, double uy) {
    if (!normaliseVecteurSur(ux, uy)) return indefini;
    return distancePointDroite(c.X, c.Y, ox, oy, ux, uy) * c.echelle;
}

double distanceDemiDroite(const Tcurseur& c, int a) {
    const double ox = valeur(c.f, a, 1), oy = valeur(c.f, a, 2);
    const double ux = valeur(c.f, a, 3), uy = valeur(c.f, a, 4);
    if ((c.X - ox) * ux + (c.Y - oy) * uy > 0) return distanceDroiteMonde(c, ox, oy, ux, uy);
    return distanceAuPoint(c, ox, oy);
}

double distanceDroite(const Tcurseur& c, int a) {
    return distanceDroiteMonde(c, valeur(c.f, a, 1), valeur(c.f, a, 2), valeur(c.f, a, 3), valeur(c.f, a, 4));
}

// Whether the angle a (degrees, 0..360) lies on the arc from s to e; an arc
// whose end angle is below its start passes 0 degrees.
bool angleSurArc(double a, double s, double e) {
    if (s == e) return true;
    if (s < e) return s <= a && a <= e;
    return a <= e || a >= s;
}

double distanceArc(const Tcurseur& c, int a) {
    const TfigureFlatfig& f = c.f;
    const double cx = valeur(f, a, 1), cy = valeur(f, a, 2), r = valeur(f, a, 3);
    double dx = c.X - cx, dy = c.Y - cy;
    const double eloignement = std::hypot(dx, dy);
    // A cursor on the centre has no angle: the arc is as far as the tolerance.
    if (!normaliseVecteurSur(dx, dy)) return c.tolerance;
    if (angleSurArc(angleEnDegres(dx, dy), valeur(f, a, 4), valeur(f, a, 5))) {
        return std::abs(r - eloignement) * c.echelle;
    }
    const int p = parent(f, a, 1), q = parent(f, a, 2);
    const double dp = distanceAuPoint(c, valeur(f, p, 1), valeur(f, p, 2));
    const double dq = distanceAuPoint(c, valeur(f, q, 1), valeur(f, q, 2));
    // An end that cannot be placed does not count; both unplaced: never near.
    if (std::isnan(dp)) return dq;
    if (std::isnan(dq)) return dp;
    return std::min(dp, dq);
}

double distanceCercle(const Tcurseur& c, int a) {
    const double cx = valeur(c.f, a, 1), cy = valeur(c.f, a, 2), r = valeur(c.f, a, 3);
    return std::abs(r - std::hypot(c.X - cx, c.Y - cy)) * c.echelle;
}

double distanceBoite(const Tcurseur& c, int a) {
    const double x1 = valeur(c.f, a, 1), y1 = valeur(c.f, a, 2), x2 = valeur(c.f, a, 3), y2 = valeur(c.f, a, 4);
    return std::min({distanceSegmentMonde(c, x1, y1, x2, y1), distanceSegmentMonde(c, x2, y1, x2, y2),
                     distanceSegmentMonde(c, x2, y2, x1, y2), distanceSegmentMonde(c, x1, y2, x1, y1)},
                    [](double u, double v) { return u < v || std::isnan(v); });
}

double distancePolygone(const Tcurseur& c, int a) {
    const auto* p = dessinDeType<TdessinPolygone>(c.bloc.dessins[static_cast<std::size_t>(a)].get());
    if (p == nullptr || p->nombre == 0) return indefini;
    const int n = std::min<int>(p->nombre, capaciteSommetsPolygone);
    double d = indefini;
    for (int k = 1; k <= n; ++k) {
        const TpointEcran& s = p->sommets[static_cast<std::size_t>(k)];
        const TpointEcran& t = p->sommets[static_cast<std::size_t>(k == n ? 1 : k + 1)];
        const double dk = distanceSegmentEcran(c.x, c.y, s.x, s.y, t.x, t.y);
        if (!(d <= dk)) d = dk;
    }
    return d;
}

double distanceCourbe(const Tcurseur& c, int a) {
    const auto* courbe = dessinDeType<TdessinCourbe>(c.bloc.dessins[static_cast<std::size_t>(a)].get());
    if (courbe == nullptr) return indefini;
    const bool lies = styleBit11(c.f.objets[static_cast<std::size_t>(a)].style);
    const int n = std::min<int>(courbe->nombre, capaciteEchantillonsCourbe);
    double d = indefini;
    for (int k = 1; k <= n; ++k) {
        const TpointCourbe& e = courbe->echantillons[static_cast<std::size_t>(k)];
        double dk;
        if (k == 1 || styleBit0(e) || !lies) {
            dk = std::hypot(c.x - e.x, c.y - e.y);
        } else {
            const TpointCourbe& avant = courbe->echantillons[static_cast<std::size_t>(k - 1)];
            dk = distanceSegmentEcran(c.x, c.y, avant.x, avant.y, e.x, e.y);
        }
        if (!(d <= dk)) d = dk;
    }
    return d;
}

double distanceRepere(const Tcurseur& c, int a) {
    const TfigureFlatfig& f = c.f;
    const double ox = valeur(f, a, 1), oy = valeur(f, a, 2);
    // An axis without a direction cannot be near.
    const double du = distanceDroiteMonde(c, ox, oy, valeur(f, a, 3), valeur(f, a, 4));
    const double dv = distanceDroiteMonde(c, ox, oy, valeur(f, a, 5), valeur(f, a, 6));
    if (std::isnan(du)) return dv;
    if (std::isnan(dv)) return du;
    return std::min(du, dv);
}

// The families in the order they are weighed; the point family comes first.
struct Tfamille {
    std::array<TgenreObjet, 2> genres;
    int premier;  // first object number examined
    double (*distance)(const Tcurseur&, int);
    bool arretDansFamille;  // stop examining once an object lowered the best below T/16
};
constexpr TgenreObjet sans = TgenreObjet::aucun;
constexpr std::array<Tfamille, 10> familles{{
    {{TgenreObjet::point, sans}, 1, distancePoint, false},
    {{TgenreObjet::segment, sans}, nombreObjetsPredefinis + 1, distanceSegment, false},
    {{TgenreObjet::demiDroite, sans}, nombreObjetsPredefinis + 1, distanceDemiDroite, false},
    {{TgenreObjet::droite, sans}, 1, distanceDroite, false},
    {{TgenreObjet::arc, sans}, nombreObjetsPredefinis + 1, distanceArc, false},
    {{TgenreObjet::cercle, sans}, nombreObjetsPredefinis + 1, distanceCercle, false},
    {{TgenreObjet::rectangle, TgenreObjet::cadre}, nombreObjetsPredefinis + 1, distanceBoite, false},
    {{TgenreObjet::polygone, sans}, nombreObjetsPredefinis + 1, distancePolygone, false},
    {{TgenreObjet::courbe, sans}, nombreObjetsPredefinis + 1, distanceCourbe, true},
    {{TgenreObjet::repere, sans}, 1, distanceRepere, false},
}};

struct Tretenu {
    int objet = 0;
    double distance = 0;
};

// The nearest member of the family strictly within the tolerance, the lower
// number on a tie; objet 0 when none.
Tretenu plusProche(const Tcurseur& c, const TensembleObjets& membres, int n, const Tfamille& famille) {
    Tretenu r{0, c.tolerance};
    for (int a = famille.premier; a <= n; ++a) {
        const TgenreObjet g = c.f.objets[static_cast<std::size_t>(a)].genre;
        if (!membres.test(static_cast<std::size_t>(a)) || g == sans) continue;
        if (g != famille.genres[0] && g != famille.genres[1]) continue;
        const double d = famille.distance(c, a);
        if (d < r.distance) {
            r = {a, d};
            if (famille.arretDansFamille && d < c.tolerance / 16) break;
        }
    }
    return r;
}

// The frame test: no frame, or a cursor strictly inside the frame's box.
bool dansCadre(const TfigureFlatfig& f, int cadre, double X, double Y) {
    if (cadre == 0) return true;
    return valeur(f, cadre, 1) < X && X < valeur(f, cadre, 3) && valeur(f, cadre, 2) < Y && Y < valeur(f, cadre, 4);
}

bool dessine(const TblocDessin& b, int a) { return b.dessins[static_cast<std::size_t>(a)] != nullptr; }

Tcurseur curseur(const TfigureFlatfig& f, const TblocDessin& b, std::int16_t x, std::int16_t y, std::int32_t tolerance) {
    return {f, b, double(x), double(y), abscisseEcran(f, x), ordonneeEcran(f, y), double(tolerance), std::abs(f.echelle)};
}

}  // namespace

double distanceDesignation(const TfigureFlatfig& f, int a, std::int16_t x, std::int16_t y, std::int32_t tolerance) {
    const TblocDessin* bloc = f.fenetre.blocDessin.get();
    if (bloc == nullptr || a < 1 || a >= nombreEntreesObjets) return indefini;
    const TgenreObjet g = f.objets[static_cast<std::size_t>(a)].genre;
    for (const Tfamille& famille : familles) {
        if (g != sans && (g == famille.genres[0] || g == famille.genres[1])) {
            return famille.distance(curseur(f, *bloc, x, y, tolerance), a);
        }
    }
    return indefini;
}

TgenreAnnexe annexeDeLaFigure(const TfigureFlatfig& f) {
    const TtableDesVariablesPartagees* partage = tablePartagee();
    // The owner an annex window registers is the figure's window
    // (fenetreFigure): for a hosted figure its form, which is not the window
    // it draws into while the form stays hidden.
    const HWND fenetre = fenetreFigure(f);
    if (partage == nullptr || !annexeInscrite(*partage) || fenetre == nullptr || partage->proprietaireAnnexe != fenetre)
        return 0;
    return partage->genreAnnexe;
}

TgenreDemande demandeDesignation(const TfigureFlatfig& f, std::int32_t codeStyle) {
    const TgenreAnnexe annexe = annexeDeLaFigure(f);
    if (annexe == annexeDialogueCommande) {
        const TdialogueCommande* d = f.dialogueCommande.get();
        // A dialog without its description, or a current field out of the
        // slots, asks for nothing in particular.
        if (d == nullptr || d->champCourant >= d->champsDialogue.size()) return demandeDesignationLibre;
        return d->champsDialogue[d->champCourant].genreDemande;
    }
    if (annexe == annexePaletteStyles) return genreDemandeSelonStyle(codeStyle);
    return demandeDesignationLibre;
}

std::uint8_t objetSousCurseur(const TfigureFlatfig& f, std::int16_t x, std::int16_t y, TgenreDemande demande) {
    return objetSousCurseurParmi(f, x, y, objetsSelectionnables(f, demande, true), toleranceSelection());
}

namespace {
// One desktop for the process: its width does not change the pick tolerance
// of a running library.
std::int32_t toleranceProcessus = 0;
}  // namespace

void fixeToleranceSelection(std::int32_t tolerance) { toleranceProcessus = tolerance; }
std::int32_t toleranceSelection() { return toleranceProcessus; }

std::int32_t toleranceDeLargeurBureau(std::int32_t largeurBureau) {
    return largeurBureau > 0 ? arrondiPixel(largeurBureau * 0.03) : 0;
}

double distanceSegmentEcran(double px, double py, double ax, double ay, double bx, double by) {
    const double ux = bx - ax, uy = by - ay;
    if (ux == 0 && uy == 0) return std::hypot(px - ax, py - ay);
    if ((px - ax) * ux + (py - ay) * uy < 0) return std::hypot(px - ax, py - ay);
    if ((px - bx) * ux + (py - by) * uy > 0) return std::hypot(px - bx, py - by);
    const double longueur = std::hypot(ux, uy);
    return std::abs((px - ax) * uy - (py - ay) * ux) / longueur;
}

std::uint8_t objetSousCurseurParmi(const TfigureFlatfig& f, std::int16_t x, std::int16_t y,
                                   const TensembleObjets& eligibles, std::int32_t tolerance) {
    const TblocDessin* bloc = f.fenetre.blocDessin.get();
    if (bloc == nullptr) return 0;
    const int n = f.nombreObjets;
    const Tcurseur c = curseur(f, *bloc, x, y, tolerance);

    // What can be seen: the origin and the axes go with the built-in
    // coordinate system; every other object needs its record and its frame.
    TensembleObjets membres = eligibles;
    membres.reset(0);
    const bool repereVisible =
        dessine(*bloc, objetRepere) && dansCadre(f, f.objets[objetRepere].objetDessinLie, c.X, c.Y);
    for (int a = objetOrigine; a <= objetAxeY; ++a) {
        if (!repereVisible) membres.reset(static_cast<std::size_t>(a));
    }
    for (int a = objetRepere; a < nombreEntreesObjets; ++a) {
        if (a > n || !dessine(*bloc, a) || !dansCadre(f, f.objets[static_cast<std::size_t>(a)].objetDessinLie, c.X, c.Y)) {
            membres.reset(static_cast<std::size_t>(a));
        }
    }

    // In the band only the displays answer, by their boxes, borders excluded.
    if (f.hauteurZoneAffichages > 0 && y < f.hauteurZoneAffichages) {
        for (int a = n; a > nombreObjetsPredefinis; --a) {
            if (!membres.test(static_cast<std::size_t>(a)) || f.objets[static_cast<std::size_t>(a)].genre != TgenreObjet::affichage) continue;
            const auto* boite = dessinDeType<TdessinAffichage>(bloc->dessins[static_cast<std::size_t>(a)].get());
            if (boite == nullptr) continue;
            if (boite->c1 < x && double(x) < double(boite->c1) + boite->c3 && boite->c2 < y &&
                double(y) < double(boite->c2) + boite->c4) {
                return static_cast<std::uint8_t>(a);
            }
        }
        return 0;
    }

    int reponse = 0;
    double meilleur = 2.0 * tolerance;
    const Tretenu point = plusProche(c, membres, n, familles[0]);
    if (point.objet != 0) {
        reponse = point.objet;
        // A point keeps the answer against anything but a much nearer object.
        meilleur = 0.4 * point.distance;
        if (point.distance < tolerance / 4.0) return static_cast<std::uint8_t>(reponse);
    }
    for (std::size_t k = 1; k < familles.size(); ++k) {
        const Tretenu r = plusProche(c, membres, n, familles[k]);
        if (r.objet == 0) continue;
        if (0.95 * meilleur > r.distance) {
            reponse = r.objet;
            meilleur = r.distance;
        }
        if (r.distance < tolerance / 16.0) return static_cast<std::uint8_t>(reponse);
    }
    if (reponse != 0) return static_cast<std::uint8_t>(reponse);

    // Nothing near: the highest-numbered half-plane that holds the cursor.
    for (int a = n; a > nombreObjetsPredefinis; --a) {
        if (!membres.test(static_cast<std::size_t>(a)) || f.objets[static_cast<std::size_t>(a)].genre != TgenreObjet::demiPlan) continue;
        const double px = valeur(f, a, 1), py = valeur(f, a, 2), ux = valeur(f, a, 3), uy = valeur(f, a, 4);
        if ((c.X - px) * uy - (c.Y - py) * ux < 0) return static_cast<std::uint8_t>(a);
    }
    return 0;
}

}  // namespace flatfig
