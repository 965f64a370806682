/*
 * Picks a figure's object from a window point by comparing pixel distances with the screen records
 * in the figure's drawing block, so an object without a record cannot be picked. The short
 * overload works out the request kind and hands over to the full one, which gets the admitted set
 * from objetsSelectionnables and tries one family of kinds after another. Each family gives its
 * best candidate under the pick radius, and a running best decides between families, so their
 * order matters. The pick radius is the one value kept between calls.
 */
#include "volfig/fenetre/VXobjetProche.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "commun/BaseType.h"
#include "volfig/modele/VXdialogueCommande.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/fenetre/VXdemandesAnnexes.h"
#include "volfig/fenetre/VXfenetreStyle.h"
#include "volfig/fenetre/VXfenetresFigure.h"

namespace volfig {

namespace {

using G = TgenreObjet;
constexpr int premierObjetTrace = 7;
// Given when no piece could be measured; it is meant to exceed the pick radius, so that such an
// object fails the radius test.
constexpr double aucuneDistance = 1000;

// An x beyond 10000 either way gives a flat 10000, far outside the radius, instead of a real
// distance.
double distanceEntiere(double x1, double y1, double x2, double y2) {
    if (std::fabs(x1) > 10000 || std::fabs(x2) > 10000) return 10000;
    return std::hypot(x1 - x2, y1 - y2);
}

const TdessinEcran* ecran(const TfigureVolfig& f, int n) {
    if (f.fenetre.blocDessin == nullptr || n < 1 || n > nombreMaxObjets) return nullptr;
    return f.fenetre.blocDessin->dessinsObjets[static_cast<std::size_t>(n)].get();
}

// In this case the painter leaves hidden parts out, so they must not attract the pick either.
bool cacheesExclues(const TfigureVolfig& f) { return f.filDeFer == 0 && f.partiesCacheesPointillees == 0; }

// The node list rule: the pieces between consecutive positions (a pen-up
// position by itself), the hidden ones skipped when excluded.
bool mesureListe(const TfigureVolfig& f, const std::vector<TpositionEcran>& l, double px, double py, double& courante) {
    // A piece needs two positions; the first one is measured just as the start of the piece that
    // follows it.
    if (l.size() < 2) return false;
    bool pris = false;
    for (std::size_t i = 1; i < l.size(); ++i) {
        const TpositionEcran& p = l[i];
        if (positionCachee(p) && cacheesExclues(f)) continue;
        const double d = positionPlumeLevee(p)
                             ? distanceEntiere(px, py, pixelX(p), pixelY(p))
                             : distanceSegmentEcran(px, py, pixelX(l[i - 1]), pixelY(l[i - 1]), pixelX(p), pixelY(p));
        // courante is both the limit to beat and the result: it is lowered by a nearer piece and
        // left alone otherwise, and true means it was lowered.
        if (d < courante) {
            courante = d;
            pris = true;
        }
    }
    return pris;
}

// Object 0 stands for no candidate, and its distance then means nothing.
struct Candidat {
    std::uint8_t objet = 0;
    double distance = 0;
};

}  // namespace

std::int32_t rayonDeSaisie() {
    // A desktop 1920 pixels wide gives 57.6, rounded to 58. A later change of resolution is not
    // seen, since the static is set once.
    static const std::int32_t rayon = [] {
        RECT r{};
        GetClientRect(GetDesktopWindow(), &r);
        return static_cast<std::int32_t>(std::nearbyint(0.03 * (r.right - r.left)));
    }();
    return rayon;
}

double distanceSegmentEcran(double px, double py, double x1, double y1, double x2, double y2) {
    const double ux = x2 - x1, uy = y2 - y1;
    // Without this test a segment reduced to a point would reach the division below with a zero
    // length.
    if (ux == 0 && uy == 0) return distanceEntiere(px, py, x1, y1);
    // The signs of the two dot products tell whether the point projects before the first end or
    // past the second, where the nearer end is measured. For (0, 0)-(10, 0), the point (13, 4)
    // gives 30 at the second test, hence 5 from (10, 0); the point (4, 3) passes both and the
    // cross product gives 30 / 10 = 3.
    if ((px - x1) * ux + (py - y1) * uy < 0) return distanceEntiere(px, py, x1, y1);
    if ((px - x2) * ux + (py - y2) * uy > 0) return distanceEntiere(px, py, x2, y2);
    const double l = std::hypot(ux, uy);
    return std::fabs((px - x1) * uy - (py - y1) * ux) / l;
}

double distanceTraceLigne(const TfigureVolfig& f, const TsegmentEcran& s, double px, double py) {
    double d = aucuneDistance;
    const bool avecCaches = !cacheesExclues(f);
    // Piece k joins points k - 1 and k, so the loop stops at the end of the points even if the
    // piece count is larger.
    for (int k = 1; k <= s.nombreMorceaux && k < static_cast<int>(s.x.size()); ++k) {
        if (morceauCache(s, k) && !avecCaches) continue;
        const auto a = static_cast<std::size_t>(k - 1), b = static_cast<std::size_t>(k);
        d = std::min(d, distanceSegmentEcran(px, py, s.x[a], s.y[a], s.x[b], s.y[b]));
    }
    return d;
}

std::uint8_t objetLePlusProche(const TfigureVolfig& f, std::int32_t x, std::int32_t y, TgenreDemande genre) {
    commun::TensembleObjets eligibles;
    objetsSelectionnables(f, genre, true, eligibles);
    const double rayon = rayonDeSaisie();
    const auto eligible = [&](int n, G g) {
        return eligibles.test(static_cast<std::size_t>(n)) && f.objets[static_cast<std::size_t>(n)].genre == g &&
               ecran(f, n) != nullptr;
    };
    // The text band: only the displays under the point.
    if (f.hauteurZoneAffichage > 0 && y < f.hauteurZoneAffichage) {
        // Scanned from the last number down, so that where two boxes overlap the one painted later
        // wins. A miss answers 0 without trying the figure's other objects.
        for (int n = f.nombreObjets; n >= premierObjetUtilisateur; --n) {
            if (!eligible(n, G::affichage)) continue;
            const TdessinEcran& d = *ecran(f, n);
            if (d.x < x && x < d.x + d.largeur && d.y < y && y < d.y + d.hauteur) return static_cast<std::uint8_t>(n);
        }
        return 0;
    }
    // One family: the eligible object of its kinds nearest under the radius,
    // in object order (a tie keeps the lower number).
    const auto famille = [&](int depuis, std::initializer_list<G> genres, auto distance, bool partagee) {
        Candidat c;
        double courante = rayon;
        for (int n = depuis; n <= f.nombreObjets; ++n) {
            if (std::none_of(genres.begin(), genres.end(), [&](G g) { return eligible(n, g); })) continue;
            // In a shared family the measure starts from the best distance so far, so a farther
            // object reports nothing; otherwise each object starts afresh from the radius.
            double d = partagee ? courante : rayon;
            if (!distance(*ecran(f, n), d)) continue;
            if (d < rayon && (c.objet == 0 || d < c.distance)) {
                c = {static_cast<std::uint8_t>(n), d};
                courante = d;
                // A shared family ends at the first object this close, even if a later one is
                // nearer still: with a radius of 58, below 3.625 pixels.
                if (partagee && courante < rayon / 16) return c;
            }
        }
        return c;
    };
    const auto trace = [&](const TdessinEcran& d, double& r) {
        r = distanceTraceLigne(f, d.segment, x, y);
        return true;
    };
    const auto aretes = [&](const TdessinEcran& d, double& r) {
        r = aucuneDistance;
        // An edge beyond the end of the suppression flags counts as kept. Edges alone are
        // measured, so a point deep inside a face may pick nothing.
        for (std::size_t k = 0; k < d.aretes.size(); ++k)
            if (k >= d.aretesSupprimees.size() || d.aretesSupprimees[k] == 0)
                r = std::min(r, distanceTraceLigne(f, d.aretes[k], x, y));
        return true;
    };
    const auto liste = [&](const TdessinEcran& d, double& r) { return mesureListe(f, d.positions, x, y, r); };
    // A cap's two outlines: its sphere's and its base circle.
    const auto deuxListes = [&](const TdessinEcran& d, double& r) {
        const bool contour = mesureListe(f, d.positions, x, y, r);
        // The second outline is measured before contour is looked at; the other way round, a hit
        // on the first would skip it.
        return mesureListe(f, d.contourSommet, x, y, r) || contour;
    };
    // Cylinders, cones, frustums: the two silhouette generators not
    // suppressed, then the two base outlines.
    const auto revolution = [&](const TdessinEcran& d, double& r) {
        bool pris = false;
        for (std::size_t k = 0; k < d.aretes.size() && k < 2; ++k) {
            if (k < d.aretesSupprimees.size() && d.aretesSupprimees[k] != 0) continue;
            const double e = distanceTraceLigne(f, d.aretes[k], x, y);
            if (e < r) {
                r = e;
                pris = true;
            }
        }
        return deuxListes(d, r) || pris;
    };
    // Nodes alone are measured, not the lines joining them.
    const auto maillage = [&](const TdessinEcran& d, double& r) {
        bool pris = false;
        for (const TpositionEcran& p : d.positions) {
            if (!positionDefinie(p) || (positionCachee(p) && cacheesExclues(f))) continue;
            const double e = distanceEntiere(x, y, pixelX(p), pixelY(p));
            if (e < r) {
                r = e;
                pris = true;
            }
        }
        return pris;
    };
    std::uint8_t reponse = 0;
    // Twice the radius lets the first candidate through, since any candidate is already under the
    // radius.
    double meilleur = 2 * rayon;
    // Points first: one close enough ends the pick.
    const Candidat point = famille(premierObjetTrace, {G::point}, [&](const TdessinEcran& d, double& r) {
        r = distanceEntiere(x, y, d.x, d.y);
        return true;
    }, false);
    if (point.objet != 0) {
        reponse = point.objet;
        // The point's distance is shrunk to favour it: at 20 pixels it counts as 8, and with the
        // 0.95 below another object must come under 7.6 to replace it.
        meilleur = 0.4 * point.distance;
        if (point.distance < rayon / 4) return reponse;
    }
    // A newcomer must beat the best by more than 5 %. True ends the search on a very close
    // candidate, even when the earlier answer was kept because the gain was too small.
    const auto essaie = [&](const Candidat& c) {
        if (c.objet == 0) return false;
        if (0.95 * meilleur > c.distance) {
            reponse = c.objet;
            meilleur = c.distance;
        }
        return c.distance < rayon / 16;
    };
    // One kind at a time, so a segment close enough ends the pick before half-lines and lines are
    // tried.
    for (G g : {G::segment, G::demiDroite, G::droite})
        if (essaie(famille(premierObjetTrace, {g}, trace, false))) return reponse;
    for (G g : {G::polygoneConvexe, G::polyedreConvexe, G::patronPolyedre})
        if (essaie(famille(premierObjetUtilisateur, {g}, aretes, false))) return reponse;
    for (G g : {G::arc, G::cercle, G::courbe})
        if (essaie(famille(premierObjetUtilisateur, {g}, liste, true))) return reponse;
    if (essaie(famille(premierObjetUtilisateur, {G::calotteSpherique}, deuxListes, true))) return reponse;
    if (essaie(famille(premierObjetUtilisateur, {G::sphere}, liste, true))) return reponse;
    if (essaie(famille(premierObjetUtilisateur, {G::cylindre, G::cone, G::troncCone}, revolution, true)))
        return reponse;
    if (essaie(famille(premierObjetUtilisateur, {G::maillage}, maillage, true))) return reponse;
    return reponse;
}

std::uint8_t objetLePlusProche(const TfigureVolfig& f, std::int32_t x, std::int32_t y) {
    TgenreDemande genre = 17;
    const commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    // An annex window counts when this figure's window owns it; one opened for another figure
    // leaves the kind at 17.
    if (partage != nullptr && commun::annexeInscrite(*partage) && partage->proprietaireAnnexe == fenetreFigure(f)) {
        if (partage->genreAnnexe == annexePaletteStylesVX) {
            genre = genreDemandeSelonStyle(f.styleCourant);
        } else if (partage->genreAnnexe == annexeDialogueVX && f.dialogue != nullptr) {
            // The field the command dialog waits on.
            const TdialogueCommande& d = *f.dialogue;
            // Fields are numbered from 1, and the line is checked against both the field count and
            // the array's capacity before it is used as an index.
            if (d.ligneCourante >= 1 && d.ligneCourante <= d.nombreChamps &&
                d.ligneCourante < commun::nombreEmplacementsChamps)
                genre = d.champsDialogue[d.ligneCourante].genreDemande;
        }
    }
    return objetLePlusProche(f, x, y, genre);
}

}  // namespace volfig
