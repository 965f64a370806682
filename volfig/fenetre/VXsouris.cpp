/*
 * Turns mouse presses, moves and releases into drags of free points, of the screen layout or of
 * the view. A press creates one TetatGlisse owned by the figure; moves work from it, and
 * termineGlissement destroys it and gives back the capture and the former mobile. For a point,
 * prepareContrainte stores the geometry of its support at the press, valeursDuCurseur turns the
 * cursor into parameters, and appliqueMouvement writes them, recomputes and redraws. Host notices
 * may remove the figure or the object, so both are checked after them. A left click may instead
 * show an info tip or answer the palette or command dialog.
 */
#include "volfig/fenetre/VXsouris.h"

#include <windows.h>

#include "commun/BaseType.h"
#include "vcl/Fenetre.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "commun/ObjetsSuivis.h"
#include "commun/baseProc.h"

#include "volfig/ecran/VXpreDessins.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXpositionsLibres.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXselectionObjets.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXdemandesAnnexes.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXfenetreStyle.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXmobile.h"
#include "volfig/fenetre/VXobjetProche.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXredessin.h"
#include "volfig/fenetre/VXvue.h"

namespace volfig {

// The drag state: what the press grabbed and what each move needs to turn
// the cursor into the grabbed object's values.
struct TetatGlisse {
    // The reference pixel: the last cursor position handled while the view turns or pans, and the
    // pixel of the point itself when a point is grabbed.
    std::int32_t ancreX = 0, ancreY = 0;
    // The left release ends only a drag marked operationGauche, so it cannot stop a turn or pan
    // started with the right button.
    bool operationDroite = false, operationGauche = false;
    std::int32_t curseurX = 0, curseurY = 0;
    // The grabbed free object (or display), and the mobile of before the
    // press, given back at the release. The host may delete objects from the
    // drag's notices or between its messages: both follow the renumbering.
    commun::ObjetSuivi objet;
    commun::ObjetSuivi mobileSauve;
    Tvecteur pointEspace, origine, u, v;
    // Both arrays hold parameters as parametresLibres lays them out. A move whose nouvelles equal
    // precedentes is dropped without any recomputation.
    std::array<double, 3> nouvelles{}, precedentes{};
    double tauxX = 0, tauxY = 0;
    double rayon = 0, etendueArc = 0;
    // For a point on a line, pixel = echelle * parameter + origineEcran along the chosen screen
    // axis; the two bounds keep the parameter inside the view.
    double echelle = 0, origineEcran = 0;
    double borneBasse = -1e10, borneHaute = 1e10;
    bool axeHorizontal = false;
    Tvecteur normale;
    double constante = 0;
    // Set when the support plane is seen edge on: the point then slides along the line pointLigne,
    // directionLigne instead of over the plane.
    bool modeLigne = false;
    Tvecteur pointLigne, directionLigne;
    bool coteSphere = false;
    bool bande = false, cadre = false, affichage = false;
    int coteCadre = 0;
    // The distance from the display's corner to the cursor at the press, subtracted at each move
    // so that the display does not jump under the cursor.
    std::int32_t decalageX = 0, decalageY = 0;
    bool tourne = false, panoramique = false, saisi = false;
    // The library's cursors, owned by the state.
    HCURSOR mainTournante = nullptr, main = nullptr, mainPincee = nullptr, mainPlateTournante = nullptr;
};

namespace {

constexpr TnumeroConstruction pointLibreEspace = 132;
constexpr int rayonSaisiePoint = 20;
// The element of the locked-key set that locks the view's right-button drags.
constexpr std::size_t toucheVueBloquee = 227;

Tvecteur vecteur(const std::array<double, 3>& a) { return {a[0], a[1], a[2]}; }
constexpr double scalaire(const Tvecteur& a, const Tvecteur& b) { return produitScalaire(a, b); }
constexpr Tvecteur fois(const Tvecteur& a, double k) { return k * a; }
constexpr Tvecteur vectoriel(const Tvecteur& a, const Tvecteur& b) { return produitVectoriel(a, b); }
Tvecteur positionObjet(const TfigureVolfig& f, std::uint8_t n) { return {valeur1(f, n), valeur2(f, n), valeur3(f, n)}; }

// The view is a cube: each coordinate is tested by itself against the same two bounds, and a point
// on a face counts as inside.
bool dansVue(const TfigureVolfig& f, const Tvecteur& p) {
    for (double c : {p.x, p.y, p.z})
        if (c < f.borneInferieure || c > f.borneSuperieure) return false;
    return true;
}

// The window pixel of a drawn point; false when it has no screen data.
bool pixelPoint(const TfigureVolfig& f, int n, std::int32_t& x, std::int32_t& y) {
    if (f.fenetre.blocDessin == nullptr || n < 1 || n > nombreMaxObjets) return false;
    const TdessinEcran* d = f.fenetre.blocDessin->dessinsObjets[static_cast<std::size_t>(n)].get();
    if (d == nullptr || d->classe != TclasseDessin::point) return false;
    x = d->x;
    y = d->y;
    return true;
}

double distancePixels(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return std::hypot(static_cast<double>(x1 - x2), static_cast<double>(y1 - y2));
}

bool prochesEnPixels(const TfigureVolfig& f, std::uint8_t a, std::uint8_t b, double limite) {
    std::int32_t xa = 0, ya = 0, xb = 0, yb = 0;
    return pixelPoint(f, a, xa, ya) && pixelPoint(f, b, xb, yb) && distancePixels(xa, ya, xb, yb) < limite;
}

// The free point under the cursor: 0 when none.
std::uint8_t pointLibreSousCurseur(const TfigureVolfig& f, std::int32_t x, std::int32_t y) {
    std::uint8_t choisi = 0;
    std::int32_t cx = 0, cy = 0;
    double meilleure = rayonSaisiePoint;
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n) {
        const auto o = static_cast<std::uint8_t>(n);
        const TobjetVolfig& e = f.objets[o];
        std::int32_t px = 0, py = 0;
        // A point without screen data cannot be grabbed, since the search works on drawn pixels
        // and not on positions in space.
        if (!objetLibre(e) || objetDeplacableBloque(e) || !pixelPoint(f, o, px, py)) continue;
        const double d = distancePixels(px, py, x, y);
        if (d >= rayonSaisiePoint) continue;
        // A point of construction 3 is passed over when its two parents are drawn less than 10
        // pixels apart: its whole range would then fit in a few pixels. The same test follows for
        // construction 7, on two parents of its arc.
        if (e.construction == 3 && prochesEnPixels(f, parent1(f, o), parent2(f, o), 10)) continue;
        if (e.construction == 7) {
            const std::uint8_t arc = parent1(f, o);
            if (prochesEnPixels(f, parent3(f, arc), parent4(f, arc), 10)) continue;
        }
        // A later point drawn within 4 pixels of the one already chosen replaces it even when it
        // is farther from the cursor, so of two nearly superposed points the higher number wins.
        // With point 8 at 3 pixels and point 12 at 5 pixels, 2 pixels apart from each other, 12 is
        // taken.
        if ((choisi != 0 && distancePixels(px, py, cx, cy) < 4) || d < meilleure) {
            choisi = o;
            cx = px;
            cy = py;
            meilleure = d;
        }
    }
    return choisi;
}

// The plane through p facing the viewer, in the form normale . x + constante = 0. It gives the
// cursor a depth when the object's own support does not fix one.
void planParLaVue(const TfigureVolfig& f, TetatGlisse& g, const Tvecteur& p) {
    g.normale = vecteur(f.directionProfondeur);
    g.constante = -scalaire(g.normale, p);
}

// Below 0.01 the plane's normal is almost at right angles to the view direction, and a small
// cursor move would send the point very far. The cross product gives the line lying in the plane
// and parallel to the screen. It must be taken before planParLaVue, which overwrites the normal.
void modeLigneSiDeProfil(const TfigureVolfig& f, TetatGlisse& g, std::uint8_t n) {
    const Tvecteur ecran = vecteur(f.directionProfondeur);
    if (std::fabs(scalaire(ecran, g.normale)) >= 0.01) return;
    g.modeLigne = true;
    g.pointLigne = positionObjet(f, n);
    Tvecteur d = vectoriel(ecran, g.normale);
    const double l = norme(d);
    g.directionLigne = l > 0 ? fois(d, 1 / l) : d;
    planParLaVue(f, g, g.pointLigne);
}

// The constraint of the grabbed object made ready: false when unusable.
bool prepareContrainte(const TfigureVolfig& f, TetatGlisse& g, std::uint8_t n) {
    const TobjetVolfig& o = f.objets[n];
    const std::uint8_t p = parent1(f, n);
    const Tvecteur cx = vecteur(f.premiereLigneProjection), cy = vecteur(f.secondeLigneProjection);
    switch (o.construction) {
        case 1: case 3: case 4: case 5: {
            // The direction u is kept at its own length, so the parameter counts multiples of u.
            // That is why valeursDuCurseur can round it for construction 1 and clamp it to 0 and 1
            // for construction 3.
            g.origine = positionObjet(f, p);
            Tvecteur u;
            vecteurEntreObjets(f, p, parent2(f, n), u);
            g.u = u;
            g.tauxX = scalaire(cx, u);
            g.tauxY = scalaire(cy, u);
            // A line seen end on projects to a single pixel, so no cursor move could tell one
            // parameter from another.
            if (std::fabs(g.tauxX) <= 1e-10 && std::fabs(g.tauxY) <= 1e-10) return false;
            g.borneBasse = -1e10;
            g.borneHaute = 1e10;
            const double o3[3] = {g.origine.x, g.origine.y, g.origine.z}, u3[3] = {u.x, u.y, u.z};
            for (int k = 0; k < 3; ++k) {
                // A coordinate that hardly varies along the line sets no limit, and dividing by it
                // would give a meaningless one.
                if (std::fabs(u3[k]) <= 1e-6) continue;
                // The parameters at which the line meets the two faces, drawn in by a thousandth
                // to stay strictly inside. With bounds -10 and 10, an origin coordinate of 1 and a
                // direction of 2, a is (-9.99 - 1) / 2 = -5.495 and b is (9.99 - 1) / 2 = 4.495. A
                // negative direction exchanges them, and the tightest interval of the three axes
                // is kept.
                double a = (0.999 * f.borneInferieure - o3[k]) / u3[k], b = (0.999 * f.borneSuperieure - o3[k]) / u3[k];
                if (u3[k] < 0) std::swap(a, b);
                g.borneBasse = std::max(g.borneBasse, a);
                g.borneHaute = std::min(g.borneHaute, b);
            }
            // Only one screen coordinate is read during the drag: the one that varies more along
            // the line, which also keeps the divisor in parametreLigne away from zero.
            g.axeHorizontal = std::fabs(g.tauxX) > std::fabs(g.tauxY);
            g.echelle = (g.axeHorizontal ? g.tauxX : g.tauxY) * f.echelleEntiere;
            g.origineEcran = g.axeHorizontal ? scalaire(g.origine, cx) * f.echelleEntiere + f.centreEcranX
                                             : scalaire(g.origine, cy) * f.echelleEntiere + f.centreEcranY;
            return true;
        }
        case 2: case pointLibreEspace:
            // The point moves in the plane facing the viewer at its present depth; a drag never
            // brings it nearer or takes it farther.
            planParLaVue(f, g, positionObjet(f, n));
            return true;
        case 6: case 7: {
            const Tvecteur normale{valeur4(f, p), valeur5(f, p), valeur6(f, p)};
            // A circle seen edge on is refused outright: the cursor can no longer be brought back
            // to its plane, and no line mode replaces it here.
            if (std::fabs(scalaire(vecteur(f.directionProfondeur), normale)) <= 0.01) return false;
            g.origine = positionObjet(f, p);
            g.normale = normale;
            g.constante = -scalaire(normale, g.origine);
            // u points from the centre to the reference point held in values 8 to 10, where the
            // angle is zero. With v at right angles to it in the plane, the signs of the two
            // scalar products place the cursor around the circle.
            Tvecteur u = Tvecteur{valeur8(f, p), valeur9(f, p), valeur10(f, p)} - g.origine;
            const double l = norme(u);
            if (l <= 1e-10) return false;
            g.u = fois(u, 1 / l);
            g.v = vectoriel(normale, g.u);
            g.rayon = valeur7(f, p);
            g.etendueArc = valeur11(f, p);
            return true;
        }
        case 148: {
            Tplan plan;
            std::uint8_t indefini = 0;
            equationDuPlan(f, p, parent2(f, n), parent3(f, n), plan, indefini);
            // An undefined plane refuses the grab, and the press goes on to try the frame, the
            // band and the displays.
            if (indefini != 0) return false;
            g.normale = normaleDePlan(plan);
            g.constante = plan.d;
            modeLigneSiDeProfil(f, g, n);
            return true;
        }
        case 189: {
            // The polygon's frame is found through the object's own slot number, where 0 means no
            // slot; the number is checked before it serves as an index.
            if (f.tablePolygones == nullptr || o.emplacementAnnexe == 0 || o.emplacementAnnexe > nombreMaxPolygones)
                return false;
            const TcadrePolygone* c = f.tablePolygones->places[o.emplacementAnnexe].get();
            if (c == nullptr) return false;
            g.normale = normaleDePlan(c->plan);
            g.constante = c->plan.d;
            modeLigneSiDeProfil(f, g, n);
            return true;
        }
        case 206: {
            g.origine = positionObjet(f, p);
            g.rayon = valeur4(f, p);
            planParLaVue(f, g, g.origine);
            // The side of the sphere is settled once, at the press. Each cursor position matches
            // two points of the sphere, one in front and one behind, and this flag keeps the drag
            // on the same one.
            g.coteSphere = scalaire(g.normale, positionObjet(f, n)) + g.constante > -1e-6;
            return true;
        }
        default: return false;
    }
}

// The cursor turned back into the point of space of the constraint's plane.
bool projectionInverse(const TfigureVolfig& f, TetatGlisse& g, Tvecteur& p) {
    const Tvecteur a = fois(vecteur(f.premiereLigneProjection), f.echelleEntiere);
    const Tvecteur b = fois(vecteur(f.secondeLigneProjection), f.echelleEntiere);
    const Tvecteur& c = g.normale;
    // The three equations solved for p: a . p and b . p give the cursor's offsets from the screen
    // centre, and c . p = -constante puts p in the plane.
    const double s[3] = {g.curseurX - f.centreEcranX, g.curseurY - f.centreEcranY, -g.constante};
    const double det = scalaire(a, vectoriel(b, c));
    // A determinant near zero means the plane contains the view direction, so the cursor fixes no
    // single point in it.
    if (std::fabs(det) <= 1e-10) return false;
    // Cramer's rule, columns x, y, z replaced in turn by the right side.
    const Tvecteur bc = vectoriel(b, c), ca = vectoriel(c, a), ab = vectoriel(a, b);
    p = fois(fois(bc, s[0]) + fois(ca, s[1]) + fois(ab, s[2]), 1 / det);
    if (f.objets[g.objet.numero()].construction == 206) {
        Tvecteur w = p - g.origine;
        const double e = norme(w);
        // Outside the sphere's outline the point is pulled back onto it. Inside, it is pushed
        // along the depth direction until it meets the surface: with a radius of 5 and a distance
        // of 3 from the centre, h is sqrt(25 - 9) = 4.
        if (e > g.rayon) {
            p = g.origine + fois(w, g.rayon / e);
        } else if (e < g.rayon) {
            const double h = std::sqrt(g.rayon * g.rayon - e * e);
            p = p + fois(vecteur(f.directionProfondeur), g.coteSphere ? h : -h);
        }
    }
    if (!dansVue(f, p)) return false;
    // The plane used in this mode is the one facing the viewer, so the result still has to be
    // dropped at right angles onto the line of the real support.
    if (g.modeLigne) p = g.pointLigne + fois(g.directionLigne, scalaire(p - g.pointLigne, g.directionLigne));
    return true;
}

double parametreLigne(const TetatGlisse& g) {
    // With a scale of 50 and an origin at pixel 300, a cursor at 325 gives the parameter 0.5. The
    // clamp stops the point at the edge of the view instead of refusing the move.
    const double t = ((g.axeHorizontal ? g.curseurX : g.curseurY) - g.origineEcran) / g.echelle;
    return std::min(g.borneHaute, std::max(g.borneBasse, t));
}

// The new values of the grabbed object from the cursor: false when the step
// gives no usable position.
bool valeursDuCurseur(TfigureVolfig& f, TetatGlisse& g) {
    const std::uint8_t n = g.objet.numero();
    const TnumeroConstruction c = f.objets[n].construction;
    // Starting from the former values leaves the unused components equal, so the caller's
    // comparison sees only a real change.
    g.nouvelles = g.precedentes;
    switch (c) {
        case 1: g.nouvelles[0] = std::nearbyint(parametreLigne(g)); return true;
        case 3: g.nouvelles[0] = std::min(1.0, std::max(0.0, parametreLigne(g))); return true;
        case 4: g.nouvelles[0] = std::max(0.0, parametreLigne(g)); return true;
        case 5: g.nouvelles[0] = parametreLigne(g); return true;
        default: break;
    }
    // The constructions on a line have returned by now; the others need the cursor as a point of
    // space first.
    Tvecteur p;
    if (!projectionInverse(f, g, p)) return false;
    g.pointEspace = p;
    switch (c) {
        case 2: {
            const std::uint8_t r = parent1(f, n);
            double a = 0, b = 0, d = 0;
            // The move is expressed in the coordinates of parent r, then rounded to whole numbers.
            // Rounding may carry the point away from the cursor, so its image is tested against
            // the view bounds again.
            if (!antecedentParTransformation(f, r, p - positionObjet(f, r), a, b, d)) return false;
            a = std::nearbyint(a);
            b = std::nearbyint(b);
            d = std::nearbyint(d);
            if (!dansVue(f, imagePointParObjet(f, r, a, b, d))) return false;
            g.nouvelles = {a, b, d};
            return true;
        }
        case 6: case 7: {
            Tvecteur w = p - g.origine;
            const double l = norme(w);
            // At the centre itself the cursor has no direction, hence no angle.
            if (l < 1e-10) return false;
            w = fois(w, 1 / l);
            // projectionInverse tested the point under the cursor; the point really placed lies on
            // the circle at the same angle and may fall outside the view when the other does not.
            if (!dansVue(f, g.origine + fois(w, g.rayon))) return false;
            // Rounding can bring the product slightly past 1 or -1, where acos has no value. acos
            // gives only the angle's size; the side of v gives its sign.
            double theta = std::acos(std::max(-1.0, std::min(1.0, scalaire(g.u, w))));
            const bool negatif = scalaire(g.v, w) < 0;
            if (c == 6) {
                g.nouvelles[0] = negatif ? -theta : theta;
                return true;
            }
            // Arcs count their angle from 0 to a full turn, unlike construction 6, which keeps a
            // signed angle.
            if (negatif) theta = 2 * std::numbers::pi - theta;
            // Past the end of the arc the nearer end is taken, the limit being the middle of the
            // gap. For an arc of 90 degrees the gap's middle is at 225: a cursor at 200 gives 1
            // and one at 300 gives 0. On the arc the value is the fraction covered, so 45 degrees
            // give 0.5.
            if (theta > g.etendueArc)
                g.nouvelles[0] = theta < g.etendueArc / 2 + std::numbers::pi ? 1 : 0;
            else
                g.nouvelles[0] = g.etendueArc != 0 ? theta / g.etendueArc : 0;
            return true;
        }
        case pointLibreEspace: g.nouvelles = {p.x, p.y, p.z}; return true;
        case 148: case 206: {
            TnumeroPhrase erreur = 0;
            double t1 = 0, t2 = 0, t3 = 0;
            // The point found in the plane is turned into the support's own parameters. Only t1
            // and t2 are kept, matching the two values parametresLibres announces for these
            // constructions.
            positionSurObjet(f, n, p.x, p.y, p.z, erreur, t1, t2, t3);
            if (erreur != 0) return false;
            g.nouvelles[0] = t1;
            g.nouvelles[1] = t2;
            return true;
        }
        case 189: {
            double u = 0, v = 0;
            if (!coordonneesDansPolygone(f, n, p, u, v)) return false;
            g.nouvelles[0] = u;
            g.nouvelles[1] = v;
            return true;
        }
        default: return false;
    }
}

// The first value number of the grabbed object's parameters and their count.
std::array<int, 2> parametresLibres(TnumeroConstruction c) {
    // Values 1 to 3 hold an object's position. A point bound to a support therefore keeps its
    // parameters from value 4 on, while a free point of space has its coordinates themselves as
    // parameters. The default count of 0 makes reading and writing do nothing.
    switch (c) {
        case 1: case 3: case 4: case 5: case 6: case 7: return {4, 1};
        case 148: case 189: case 206: return {4, 2};
        case 2: return {4, 3};
        case pointLibreEspace: return {1, 3};
        default: return {4, 0};
    }
}

void lisValeurs(const TfigureVolfig& f, std::uint8_t n, std::array<double, 3>& v) {
    const auto [premier, nombre] = parametresLibres(f.objets[n].construction);
    for (int k = 0; k < nombre; ++k) v[static_cast<std::size_t>(k)] = valeur(f, n, premier + k);
}

void ecrisValeurs(TfigureVolfig& f, std::uint8_t n, const std::array<double, 3>& v) {
    const auto [premier, nombre] = parametresLibres(f.objets[n].construction);
    for (int k = 0; k < nombre; ++k) ecritValeur(f, n, premier + k, v[static_cast<std::size_t>(k)]);
}

// The upper limit is the bottom of the display band and not the top of the window, so a point
// cannot be dragged over the displays.
bool horsZone(const TfigureVolfig& f, std::int32_t x, std::int32_t y) {
    return x < 2 || x > f.fenetre.largeurFenetre - 2 || y < f.hauteurZoneAffichage + 2 ||
           y > f.fenetre.hauteurFenetre - 2;
}

// The window pixel a point projects to, from its position and the camera:
// false outside the view bounds or the drawing area less its margin.
// Whether the point is drawn (hidden, outside the isolated plane or its
// limiting solid) does not matter.
bool projectionDansZone(const TfigureVolfig& f, std::uint8_t n, std::int32_t& x, std::int32_t& y) {
    const Tvecteur p = positionObjet(f, n);
    if (!dansVue(f, p)) return false;
    const TpointEntier e = enEntiers(f, p);
    x = projeteX(f, e);
    y = projeteY(f, e);
    return !horsZone(f, x, y);
}

// Writes the new values and recomputes what depends on them. A free point of space glued to
// another point b is first moved to the cursor, then tried on b's position. It stays there only if
// the two still coincide after recomputing, since b may itself depend on the moved point.
void appliqueMouvement(TfigureVolfig& f, TetatGlisse& g) {
    const std::uint8_t n = g.objet.numero();
    const std::uint8_t b = f.objets[n].pointColle;
    const bool colle = f.objets[n].construction == pointLibreEspace && b != 0 && b <= f.nombreObjets;
    const Tvecteur avant = positionObjet(f, n);
    // Read before anything is written: it tells whether the point was already sitting on b, which
    // decides what happens when b cannot be reached.
    const bool confondu = colle && f.objets[b].indefini == 0 && pointsConfondus(f, n, b);
    ecrisValeurs(f, n, g.nouvelles);
    if (colle) {
        recalculeApresMobile(f);
        std::int32_t bx = 0, by = 0;
        const bool visible = f.objets[b].indefini == 0 && projectionDansZone(f, b, bx, by);
        if (!visible) {
            // The point was resting on b, and b is now undefined or out of the zone: the former
            // position comes back, with no redraw, no notice and precedentes untouched.
            if (confondu) {
                ecrisValeurs(f, n, {avant.x, avant.y, avant.z});
                recalculeApresMobile(f);
                return;
            }
            redessineObjetsModifies(f);
        } else {
            // b's position is read after the recomputation made with the cursor's values, so the
            // point goes where b is now and not where it was before this step.
            ecrisValeurs(f, n, {valeur1(f, b), valeur2(f, b), valeur3(f, b)});
            recalculeApresMobile(f);
            if (f.objets[b].indefini == 0 && pointsConfondus(f, n, b)) {
                // The anchor follows the glued position, so a later move message at that same
                // pixel is ignored.
                g.ancreX = bx;
                g.ancreY = by;
                redessineMouvement(f, fermetureMobile(f));
            } else {
                // Landing on b made b move away or become undefined, so the glue cannot hold and
                // the cursor's position is restored.
                ecrisValeurs(f, n, g.nouvelles);
                recalculeApresMobile(f);
                redessineObjetsModifies(f);
            }
        }
    } else {
        recalculeApresMobile(f);
        redessineObjetsModifies(f);
    }
    // The values are read back from the figure because gluing may have replaced those computed
    // from the cursor. The notice goes last, as its handler may delete the object or the figure.
    lisValeurs(f, n, g.precedentes);
    signaleMouvementMobile(f, mouvementSouris);
}

HWND fenetreDessin(const TfigureVolfig& f) { return f.fenetre.fenetreDessin; }

HCURSOR chargeCurseur(const char* nom) {
    return static_cast<HCURSOR>(LoadImageA(vcl::instanceModule(), nom, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
}

void montre(HCURSOR curseur) {
    if (curseur != nullptr) SetCursor(curseur);
}

// Replaces any former state by a new one, records the present mobile so that the release can
// restore it, and captures the mouse so that moves outside the window still arrive. The deleter
// destroys the cursors with the state, whichever way the drag ends.
TetatGlisse& creeEtat(TfigureVolfig& f) {
    f.fenetre.etat.etatGlisse = PossessionFenetre<TetatGlisse>(
        new TetatGlisse, commun::LibereBlocFenetre<TetatGlisse>{[](TetatGlisse* g) {
            for (HCURSOR c : {g->mainTournante, g->main, g->mainPincee, g->mainPlateTournante})
                if (c != nullptr) DestroyCursor(c);
            delete g;
        }});
    TetatGlisse& g = *f.fenetre.etat.etatGlisse;
    g.mainTournante = chargeCurseur("mainTournante");
    g.main = chargeCurseur("main");
    g.mainPincee = chargeCurseur("mainPincee");
    g.mainPlateTournante = chargeCurseur("mainPlateTournante");
    g.mobileSauve = commun::ObjetSuivi(f, f.objetClavier);
    if (HWND w = fenetreDessin(f); w != nullptr) SetCapture(w);
    return g;
}

// The host deleted the object the drag moves (from a notice, or between two
// of the drag's messages).
bool objetSaisiParti(const TfigureVolfig& f) {
    const TetatGlisse* g = f.fenetre.etat.etatGlisse.get();
    // Only drags of a point or of a display hold an object; without this test a drag of the view,
    // the band or the frame might be taken for one whose object has gone.
    return g != nullptr && (g->saisi || g->affichage) && g->objet.parti();
}

bool saisitPointLibre(TfigureVolfig& f, TetatGlisse& g, std::int32_t x, std::int32_t y) {
    std::uint8_t n = pointLibreSousCurseur(f, x, y);
    if (n == 0) return false;
    g.objet = commun::ObjetSuivi(f, n);
    // A refusal leaves saisi false, so the object already noted in the state plays no part in the
    // attempts that follow.
    if (!prepareContrainte(f, g, n)) return false;
    montre(g.mainPincee);
    // Set before the notice is sent: objetSaisiParti looks at this flag to recognise that the
    // handler deleted the point.
    g.saisi = true;
    g.operationGauche = true;
    f.dernierObjetDeplace = n;
    // The notice's handler may destroy the figure or put another in its
    // slot: the drag state went with the former figure, and neither its
    // mobile nor its capture reaches the new one. It may delete the point:
    // the drag ends there, and no other object takes its number's place.
    const FigureSuivie suivie(f);
    // Kept aside because f may stand for another figure after the notice, while the capture to
    // release belongs to this window.
    const HWND fenetre = fenetreDessin(f);
    signaleMouvementMobile(f, mouvementSaisie);
    if (suivie.perdue()) {
        if (fenetre != nullptr && GetCapture() == fenetre) ReleaseCapture();
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        // True although nothing is grabbed any more: false would make the caller go on using a
        // state already destroyed.
        return true;
    }
    if (objetSaisiParti(f)) {
        termineGlissement(f);
        return true;
    }
    // Read again from the tracked object, since deletions made by the notice's handler may have
    // renumbered it.
    n = g.objet.numero();
    choisitMobile(f, n);
    pixelPoint(f, n, g.ancreX, g.ancreY);
    if (HWND w = fenetreDessin(f); w != nullptr) {
        // The cursor is moved onto the point's exact pixel, so the drag starts without a jump. The
        // move message this causes falls on the anchor and changes nothing.
        POINT ecran{g.ancreX, g.ancreY};
        ClientToScreen(w, &ecran);
        SetCursorPos(ecran.x, ecran.y);
    }
    lisValeurs(f, n, g.precedentes);
    return true;
}

bool saisitCadre(TfigureVolfig& f, TetatGlisse& g, std::int32_t x, std::int32_t y) {
    if (f.doubleCadreAffiche == 0) return false;
    const double w = f.fenetre.largeurFenetre, h = f.fenetre.hauteurFenetre;
    const auto r = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    // The frame is stored as fractions of the window: with a width of 800 and a left side of 0.25,
    // gauche is 200.
    const std::int32_t gauche = r(w * f.doubleCadre[0]), haut = r(h * f.doubleCadre[1]);
    const std::int32_t droite = r(w * f.doubleCadre[2]), bas = r(h * f.doubleCadre[3]);
    const bool dansX = gauche - 2 < x && x < droite + 2, dansY = haut - 2 < y && y < bas + 2;
    int cote = 0;
    // Sides are 1 top, 2 left, 3 bottom and 4 right, each caught from 2 pixels outside to 4 pixels
    // inside. Top and bottom are tested first, so a corner moves a horizontal side.
    if (haut - 2 <= y && y <= haut + 4 && dansX) cote = 1;
    else if (bas - 4 <= y && y <= bas + 2 && dansX) cote = 3;
    else if (gauche - 2 <= x && x <= gauche + 4 && dansY) cote = 2;
    else if (droite - 4 <= x && x <= droite + 2 && dansY) cote = 4;
    if (cote == 0) return false;
    g.cadre = true;
    g.coteCadre = cote;
    g.operationGauche = true;
    SetCursor(LoadCursorA(nullptr, cote == 1 || cote == 3 ? IDC_SIZENS : IDC_SIZEWE));
    return true;
}

bool saisitBande(TfigureVolfig& f, TetatGlisse& g, std::int32_t y) {
    const std::int32_t h = f.hauteurZoneAffichage;
    // A height of 0 means that there is no band to grab, even when the cursor is at the top of the
    // window.
    if (h == 0 || y < h - 2 || y > h + 2) return false;
    g.bande = true;
    g.operationGauche = true;
    SetCursor(LoadCursorA(nullptr, IDC_SIZENS));
    return true;
}

bool saisitAffichage(TfigureVolfig& f, TetatGlisse& g, std::int32_t x, std::int32_t y) {
    if (f.fenetre.blocDessin == nullptr) return false;
    // From the last object down, so that where displays overlap the one with the highest number is
    // taken.
    for (int n = f.nombreObjets; n >= premierObjetUtilisateur; --n) {
        if (f.objets[static_cast<std::size_t>(n)].genre != TgenreObjet::affichage) continue;
        const TdessinEcran* d = f.fenetre.blocDessin->dessinsObjets[static_cast<std::size_t>(n)].get();
        if (d == nullptr || d->classe != TclasseDessin::affichage) continue;
        if (d->x < x && x < d->x + d->largeur && d->y < y && y < d->y + d->hauteur) {
            g.affichage = true;
            g.objet = commun::ObjetSuivi(f, static_cast<std::uint8_t>(n));
            g.decalageX = x - d->x;
            g.decalageY = y - d->y;
            g.operationGauche = true;
            return true;
        }
    }
    return false;
}

// One step of turning the view with the right button.
void tourneAvecSouris(TfigureVolfig& f, TetatGlisse& g) {
    double angle = 0;
    Tvecteur axe;
    // Facing a frontal plane, the view turns about the first axis alone, by the angle the cursor
    // describes around the screen centre. The sign of the cross product gives the direction.
    if (f.planFrontalFace != 0) {
        const double x0 = g.ancreX - f.centreEcranX, y0 = g.ancreY - f.centreEcranY;
        const double x1 = g.curseurX - f.centreEcranX, y1 = g.curseurY - f.centreEcranY;
        const double l0 = std::hypot(x0, y0), l1 = std::hypot(x1, y1);
        // Less than one pixel from the centre the cursor has no usable direction, and the
        // divisions below need both lengths to be non-zero.
        if (l0 < 1 || l1 < 1) return;
        const double c = (x0 * x1 + y0 * y1) / (l0 * l1);
        angle = std::acos(std::max(-1.0, std::min(1.0, c)));
        if (angle < 0.01) angle /= 10;
        axe = {(x0 * y1 - y0 * x1) / (l0 * l1) > 0 ? -1.0 : 1.0, 0, 0};
    } else {
        const double dx = g.curseurX - g.ancreX, dy = g.curseurY - g.ancreY;
        const double l = std::hypot(dx, dy);
        if (l < 1) return;
        const double diagonale = std::hypot(static_cast<double>(f.fenetre.largeurFenetre),
                                            static_cast<double>(f.fenetre.hauteurFenetre));
        // The angle depends on the move's length relative to the window, and the exponent above 1
        // makes short moves gentler. In a window of 800 by 600, whose diagonal is 1000, a move of
        // 100 pixels gives 3 * 0.1^1.3, about 0.15.
        angle = 3 * std::pow(l / diagonale, 1.3);
        const double X = dx / l, Y = dy / l;
        // A move more than five times longer one way than the other counts as purely vertical or
        // horizontal, so a slightly slanted hand motion turns about one axis only. The tests for 0
        // come first to keep the divisions valid.
        if (X == 0 || std::fabs(Y / X) > 5) axe = {0, Y > 0 ? 1.0 : -1.0, 0};
        else if (Y == 0 || std::fabs(X / Y) > 5) axe = {0, 0, X > 0 ? 1.0 : -1.0};
        else axe = {0, Y, X};
    }
    tourneVue(f, axe.x, axe.y, axe.z, angle);
    // Moves that queued up meanwhile: the repaint waits for the cursor to
    // catch up with the last one.
    POINT reel{};
    if (HWND w = f.fenetre.fenetreDessin; w != nullptr && GetCursorPos(&reel) != FALSE &&
                                          ScreenToClient(w, &reel) != FALSE &&
                                          distancePixels(reel.x, reel.y, g.curseurX, g.curseurY) > 20)
        return;
    rafraichitFigure(f);
    empileVueHistorique(f);
    g.ancreX = g.curseurX;
    g.ancreY = g.curseurY;
    propageVue(f);
}

// Windows sets the top bit while the key is down, which makes the value negative. The low bit
// alone gives 1 and is not taken for a key held.
bool toucheEnfoncee(int touche) { return GetAsyncKeyState(touche) > 255 || GetAsyncKeyState(touche) < 0; }

// ------------------------------------------------ clicks that name an object

POINT versEcran(const TfigureVolfig& f, std::int32_t x, std::int32_t y) {
    POINT p{x, y};
    if (HWND w = fenetreDessin(f); w != nullptr) ClientToScreen(w, &p);
    return p;
}

// The text of the info tip: the description and the object's protection, or
// only that its access is forbidden.
std::string texteBulle(const TfigureVolfig& f, std::uint8_t n) {
    const TobjetVolfig& o = f.objets[n];
    const auto phrase = [](TnumeroPhrase numero) {
        Chaine255 t;
        phraseDeNumero(numero, t);
        return std::string(t.vue());
    };
    if (etatBit2(o)) return "$r" + phrase(11313);
    std::string texte;
    texteDescriptionObjet(f, n, texte);
    if (texte.size() > 255) texte.resize(255);
    // Later states replace earlier ones: the last that holds is shown.
    TnumeroPhrase etat = 0;
    // With bits 1 and 3 both set the phrase is 11316, with bit 1 alone 11315; bit 7 replaces
    // either, and bit 6 replaces them all.
    if (etatBit3(o)) etat = 11314;
    if (etatBit1(o)) etat = etatBit3(o) ? 11316 : 11315;
    if (etatBit7(o)) etat = 11317;
    if (etatBit6(o)) etat = 11318;
    if (etat != 0) texte += "\r$r" + phrase(etat);
    return texte;
}

void afficheBulle(const TfigureVolfig& f, const commun::TMessageFigure& m) {
    const std::uint8_t n = objetLePlusProche(f, m.x, m.y);
    const auto affiche = exportsPlans().afficheInfoObj;
    if (n == 0 || affiche == nullptr) return;
    const POINT p = versEcran(f, m.x, m.y);
    Chaine255 texte;
    texte = texteBulle(f, n);
    affiche(p.x, p.y, commun::versHote(&texte));
}

bool codeCouleur(int code) { return code < 16 || (code >= 101 && code <= 120); }

// The palette's code (the figure's current style code, which every click on
// the palette sets) applied to the object under the cursor.
void clicStyle(TfigureVolfig& f, commun::TtableDesVariablesPartagees& partage, const commun::TMessageFigure& m) {
    HWND fenetre = fenetreFigure(f);
    const int code = f.styleCourant;
    // The style code narrows the search to the genre that style can apply to, so an unsuitable
    // object nearer the cursor does not take the click.
    const std::uint8_t n = objetLePlusProche(f, m.x, m.y, genreDemandeSelonStyle(code));
    if (n != 0 && !etatBit1(f.objets[n])) {
        TobjetVolfig& o = f.objets[n];
        bool accepte = true;
        // The question is asked only when a colour code would replace a colour that is not
        // standard; other codes are applied at once.
        if (codeCouleur(code) && !couleurStandard(o.style)) {
            commun::demandeAffichageAnnexe(partage, fenetre);
            Chaine255 texte, titre;
            phraseDeNumero(11165, texte);
            phraseDeNumero(11308, titre);
            const FigureSuivie suivie(f);
            accepte = commun::questionAvecStyle(texte, titre, MB_YESNO | MB_TASKMODAL) == IDYES;
            // The figure may have gone while the question was open; neither f nor o can be used
            // after that.
            if (suivie.perdue()) return;
        }
        if (accepte) {
            appliqueCommandeStyle(o.style, code);
            f.modifiee = 1;
            // For a curve these three codes call for its data to be computed again, which must
            // happen before the redraw that shows them.
            if (o.genre == TgenreObjet::courbe && (code == 23 || code == 24 || code == 46)) calculeObjet(f, n);
            recalculeEtRedessineFigure(f);
            previentHote(f.numeroFigure, false);
        }
    }
    // Also reached when the click found no object or the user refused, so the palette is called
    // back in each of these cases.
    commun::demandeAffichageAnnexe(partage, fenetre);
}

// The object under the cursor handed to the command dialog's current field.
void designePourDialogue(TfigureVolfig& f, commun::TtableDesVariablesPartagees& partage,
                         const commun::TMessageFigure& m) {
    // The choice is emptied first, so a click on nothing leaves no former object selected and
    // posts no answer.
    f.objetsChoisis.reset();
    if (const std::uint8_t n = objetLePlusProche(f, m.x, m.y); n != 0) f.objetsChoisis.set(n);
    commun::demandeAffichageAnnexe(partage, fenetreFigure(f));
    // Posted and not sent: the dialog handles its answer after this click has been dealt with.
    if (f.objetsChoisis.any() && partage.fenetreAnnexe != nullptr)
        PostMessageA(partage.fenetreAnnexe, commun::messageReponseChoix, 0, commun::choixAccepte);
}

}  // namespace

bool glissementEnCours(const TfigureVolfig& f) { return f.fenetre.etat.etatGlisse != nullptr; }

void enfonceBoutonGauche(TfigureVolfig& f, const commun::TMessageFigure& m) {
    // One drag at a time: a press of the other button during a drag is ignored, otherwise creeEtat
    // would replace the state in use.
    if (glissementEnCours(f)) return;
    if (toucheEnfoncee(VK_CONTROL)) {
        afficheBulle(f, m);
        return;
    }
    // A click answering the styles palette or the command dialog open on
    // this figure.
    if (commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
        partage != nullptr && commun::annexeInscrite(*partage) && partage->proprietaireAnnexe == fenetreFigure(f)) {
        if (partage->genreAnnexe == annexePaletteStylesVX) {
            clicStyle(f, *partage, m);
            return;
        }
        if (partage->genreAnnexe == annexeDialogueVX) {
            designePourDialogue(f, *partage, m);
            return;
        }
    }
    // The state must exist before the attempts, which fill it in. They run in order and stop at
    // the first success: point, frame, band, display. If none succeeds the state is destroyed at
    // once.
    TetatGlisse& g = creeEtat(f);
    g.curseurX = m.x;
    g.curseurY = m.y;
    if (saisitPointLibre(f, g, m.x, m.y) || saisitCadre(f, g, m.x, m.y) || saisitBande(f, g, m.y) ||
        saisitAffichage(f, g, m.x, m.y))
        return;
    termineGlissement(f);
}

void relacheBoutonGauche(TfigureVolfig& f, const commun::TMessageFigure&) {
    // Before the test on the state, because the info tip is shown without any drag being created.
    if (const auto ferme = exportsPlans().fermeInfoObj; ferme != nullptr) ferme();
    TetatGlisse* g = f.fenetre.etat.etatGlisse.get();
    if (g == nullptr || !g->operationGauche) return;
    if (const std::uint8_t a = g->objet.numero(); g->affichage && a != 0 && f.fenetre.blocDessin != nullptr) {
        if (const TdessinEcran* d = f.fenetre.blocDessin->dessinsObjets[a].get()) {
            // During the drag only the screen data follow the cursor here; the final position goes
            // into the display's values 1 and 2 at the release, before the state is destroyed.
            ecritValeur(f, a, 1, d->x);
            ecritValeur(f, a, 2, d->y);
        }
    }
    termineGlissement(f);
}

void enfonceBoutonDroit(TfigureVolfig& f, const commun::TMessageFigure& m) {
    if (glissementEnCours(f)) return;
    TetatGlisse& g = creeEtat(f);
    const bool ctrl = toucheEnfoncee(VK_CONTROL), shift = toucheEnfoncee(VK_SHIFT);
    // The locked key and cadrageInterdit forbid both gestures, while changementVuePermis at 0
    // forbids only turning: with Ctrl or Shift held the view can still be panned.
    if (f.touchesBloquees.test(toucheVueBloquee) || f.cadrageInterdit != 0 ||
        (f.changementVuePermis == 0 && !ctrl && !shift)) {
        termineGlissement(f);
        return;
    }
    g.panoramique = ctrl || shift;
    g.tourne = !g.panoramique;
    g.operationDroite = true;
    g.ancreX = static_cast<std::uint16_t>(m.x);
    g.ancreY = static_cast<std::uint16_t>(m.y);
    montre(g.panoramique ? g.main : f.planFrontalFace != 0 ? g.mainPlateTournante : g.mainTournante);
}

void deplaceSouris(TfigureVolfig& f, const commun::TMessageFigure& m) {
    TetatGlisse* etat = f.fenetre.etat.etatGlisse.get();
    if (etat == nullptr) return;
    // Tested before the cursor is used: the host may have deleted the object since the last
    // message, and its number must not be read as that of another.
    if (objetSaisiParti(f)) {
        termineGlissement(f);
        return;
    }
    // A step's notice (1032) runs the host's code, which may take the
    // figure away: the flag below is then not the new figure's.
    const FigureSuivie suivie(f);
    TetatGlisse& g = *etat;
    g.curseurX = m.x;
    g.curseurY = m.y;
    if (g.tourne) {
        tourneAvecSouris(f, g);
    } else if (g.panoramique) {
        const std::int32_t dx = g.curseurX - g.ancreX, dy = g.curseurY - g.ancreY;
        // The anchor advances at each move, so deplaceVue receives only the distance covered since
        // the last message.
        g.ancreX = g.curseurX;
        g.ancreY = g.curseurY;
        deplaceVue(f, dx, dy);
    } else if (g.operationGauche) {
        if (g.affichage) {
            deplaceAffichage(f, g.objet.numero(), g.curseurX - g.decalageX, g.curseurY - g.decalageY);
        } else if (g.bande) {
            fixeHauteurAffichages(f, g.curseurY);
        } else if (g.cadre) {
            // The tests run from left to right: valeursDuCurseur is called only for a cursor that
            // has left the anchor and lies in the drawing zone, and nothing is applied unless it
            // found a new position.
            redimensionneDoubleCadre(f, g.curseurX, g.curseurY, g.coteCadre);
        } else if (g.saisi && !(g.curseurX == g.ancreX && g.curseurY == g.ancreY) &&
                   !horsZone(f, g.curseurX, g.curseurY) && valeursDuCurseur(f, g) && g.nouvelles != g.precedentes) {
            appliqueMouvement(f, g);
        }
    }
    if (suivie.perdue()) return;
    f.modifiee = 1;
    // Deleted from the step's notice: the drag ends there, as at the release.
    if (objetSaisiParti(f)) termineGlissement(f);
}

// Ends whatever drag is under way and does nothing without one, so callers need not check. The
// former mobile is read from the state first, because the state is destroyed at the end.
void termineGlissement(TfigureVolfig& f) {
    TetatGlisse* g = f.fenetre.etat.etatGlisse.get();
    if (g == nullptr) return;
    f.objetClavier = g->mobileSauve.numero();
    // The dependants are computed for the drag's mobile, so the list has to be rebuilt for the one
    // just restored.
    if (f.objetClavier != 0) calculeDependantsMobile(f);
    // The capture is released only if this window still holds it, so that another window's capture
    // is not taken away.
    if (HWND w = fenetreDessin(f); w != nullptr && GetCapture() == w) ReleaseCapture();
    // The arrow back before the state's cursors are destroyed.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    f.fenetre.etat.etatGlisse.reset();
}

}  // namespace volfig
