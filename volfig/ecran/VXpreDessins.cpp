/*
 * Turns the computed values of a figure's objects into drawings in whole-number space coordinates,
 * cut to the visible range and to each object's limiting solid. The loops at the end choose the
 * objects; preDessineObjet gives back the old drawing, picks a builder by kind code and runs it
 * under a guard. Only a drawing built without fault enters the figure's table, so an object that
 * fails has none. The selective loops also reset solidesModifies, which opaque objects raise when
 * their drawing goes or comes, and prepare the traces afterwards.
 */
#include "volfig/ecran/VXpreDessins.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "commun/FXBasCal.h"
#include "commun/GardeFlottant.h"
#include "commun/Surcharges.h"
#include "volfig/ecran/VXpreDessinsSolides.h"
#include "volfig/ecran/VXtraces.h"
#include "volfig/modele/VXechantillons.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

namespace {

using G = TgenreObjet;
using u8 = std::uint8_t;

constexpr double deuxPi = 2 * std::numbers::pi;
// Below this an extent or a graduation step counts as null and is not divided by.
constexpr double ecartNul = 1e-10;

// Construction numbers this unit names.
constexpr TnumeroConstruction constructionAxeGradue = 71;
constexpr u8 objetRepere = 1;           // the frame: hiding it hides its origin and axes
constexpr u8 dernierObjetRepere = 10;   // the origin 7 and the axes 8..10

constexpr std::array<TnumeroConstruction, 32> constructionsOpaques = {
    35,  36,  135, 138, 146, 147, 150, 151, 155, 156, 172, 173, 174, 175, 176, 181,
    188, 197, 201, 207, 209, 210, 211, 212, 213, 227, 244, 245, 246, 247, 248, 249};

// Reads three consecutive values: premiere = 4 gives values 4, 5 and 6 as x, y and z.
Tvecteur vecteurValeurs(const TfigureVolfig& f, u8 n, int premiere) {
    return {valeur(f, n, premiere), valeur(f, n, premiere + 1), valeur(f, n, premiere + 2)};
}

double composante(const Tvecteur& v, int axe) { return axe == 0 ? v.x : axe == 1 ? v.y : v.z; }

bool fini(const Tvecteur& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A limiting solid of 0 means none, and then every point passes.
bool dansLimitant(const TfigureVolfig& f, u8 limitant, const Tvecteur& q) {
    return limitant == 0 || pointDansSolide(f, limitant, q.x, q.y, q.z);
}

// A builder by kind code, for the dispatch of preDessineObjet.
using Tconstructeur = bool (*)(const TfigureVolfig&, u8, TdessinObjet3D&);
struct TligneConstructeur {
    int code;
    Tconstructeur constructeur;
};
// Several kinds share a builder, which must tell them apart by the object itself. A code missing
// from this table has no builder, and construitGarde reports a failure for it.
constexpr std::array<TligneConstructeur, 17> constructeurs = {{
    {static_cast<int>(G::point), preDessinPoint},
    {static_cast<int>(G::segment), preDessinSegment},
    {static_cast<int>(G::droite), preDessinDroite},
    {static_cast<int>(G::demiDroite), preDessinDemiDroite},
    {static_cast<int>(G::cercle), preDessinCercle},
    {static_cast<int>(G::arc), preDessinArc},
    {static_cast<int>(G::courbe), preDessinCourbe},
    {static_cast<int>(G::maillage), preDessinMaillage},
    {codeAxeGradue, preDessinAxeGradue},
    {static_cast<int>(G::polyedreConvexe), preDessinPolyedre},
    {static_cast<int>(G::polygoneConvexe), preDessinPolyedre},
    {static_cast<int>(G::patronPolyedre), preDessinPatron},
    {static_cast<int>(G::sphere), preDessinSphere},
    {static_cast<int>(G::cylindre), preDessinCylindre},
    {static_cast<int>(G::cone), preDessinCylindre},
    {static_cast<int>(G::troncCone), preDessinCylindre},
    {static_cast<int>(G::calotteSpherique), preDessinCalotte},
}};

// The builder of the code, inside the guard: a floating-point fault (read
// from the status flags) or any run-time error makes it a failure.
bool construitGarde(TfigureVolfig& f, u8 n, int code, TdessinObjet3D& d) {
    Tconstructeur constructeur = nullptr;
    for (const auto& ligne : constructeurs)
        if (ligne.code == code) constructeur = ligne.constructeur;
    // Started before the builder and read after it, because a division by zero in floating point
    // throws nothing: the builder may return true with useless coordinates, and only the flags
    // reveal it.
    commun::SuiviFautes suivi;
    bool reussi = false;
    try {
        reussi = constructeur != nullptr && constructeur(f, n, d);
    } catch (...) {
        reussi = false;
    }
    const bool fautes = suivi.fautesFinales();
    return reussi && !fautes;
}

bool dessinable(const TobjetVolfig& o) {
    return genreObjetDansTable(o.construction) && o.genre != G::affichage;
}

}  // namespace

// Gives 0 when there is no limiting solid, when its number is past the last object, or when it is
// undefined. The object is then drawn whole instead of vanishing with its solid.
u8 limitantCalculable(const TfigureVolfig& f, u8 n) {
    const u8 l = f.objets[n].convexeLimitant;
    return l != 0 && l <= f.nombreObjets && f.objets[l].indefini == 0 ? l : 0;
}

TpointEntier enEntiers(const TfigureVolfig& f, const Tvecteur& p) {
    return {echelle(f, p.x), echelle(f, p.y), echelle(f, p.z)};
}

bool pointGarde(const TfigureVolfig& f, u8 limitant, const Tvecteur& q) {
    return pointDansVue(f, q) && dansLimitant(f, limitant, q);
}

// Samples centre + cos(t) u + sin(t) v at pas + 1 values of t, both ends included. For a full turn
// in 10 steps, samples 0 and 10 coincide and close the curve. pas must not be 0, as it divides.
// The result is false only when the list is full; a curve wholly outside gives true and no points.
template <int N>
bool echantillonneRond(const TfigureVolfig& f, u8 limitant, const Tvecteur& centre, const Tvecteur& u,
                       const Tvecteur& v, double angle, int pas, ListeBornee<TpointDessin3D, N>& points) {
    u8 nouveauMorceau = 1;
    points.reserve(pas + 1);
    for (int k = 0; k <= pas; ++k) {
        const double t = k * angle / pas;
        const Tvecteur q = centre + std::cos(t) * u + std::sin(t) * v;
        if (!pointGarde(f, limitant, q)) {
            // A rejected sample breaks the line: the next one kept starts a new piece, so no
            // stroke crosses the hidden part. The break falls on a sample, not on the exact
            // boundary.
            nouveauMorceau = 1;
            continue;
        }
        if (!points.ajoute({nouveauMorceau, enEntiers(f, q)})) return false;
        nouveauMorceau = 0;
    }
    return true;
}

// The template's body stands in this file, so each list size that another file uses needs its
// instantiation here to link.
template bool echantillonneRond(const TfigureVolfig&, u8, const Tvecteur&, const Tvecteur&, const Tvecteur&, double,
                                int, TlistePoints3D&);
template bool echantillonneRond(const TfigureVolfig&, u8, const Tvecteur&, const Tvecteur&, const Tvecteur&, double,
                                int, ListeBornee<TpointDessin3D, nombreMaxPointsLatitude>&);

// With perpendicular unit vectors, the factor 1/sqrt 2 keeps the diagonals unit too: (1,0,0) and
// (0,1,0) under style 43 give about (0.707, -0.707, 0). Callers rely on this length for their
// spacing.
Tvecteur directionNiveaux(const TstyleObjet& style, const Tvecteur& d1, const Tvecteur& d2) {
    switch (commandeDuStyleTrait(style)) {
        case 43: return (1 / std::numbers::sqrt2) * (d1 - d2);
        case 44: return (1 / std::numbers::sqrt2) * (d1 + d2);
        case 41: return d2;
        default: return d1;
    }
}

bool constructionOpaque(TnumeroConstruction c) {
    return std::find(constructionsOpaques.begin(), constructionsOpaques.end(), c) != constructionsOpaques.end();
}

bool pointDansVue(const TfigureVolfig& f, const Tvecteur& p) {
    return !horsLimitesVue(f, p.x) && !horsLimitesVue(f, p.y) && !horsLimitesVue(f, p.z);
}

// Gives 1, 2 or 3 for x, y or z, so callers subtract 1 to index a component. On ties, (1,1,0)
// gives 2 and (1,0,1) gives 1; a null vector gives 2.
int axeDominant(double dx, double dy, double dz) {
    const double ax = std::abs(dx), ay = std::abs(dy), az = std::abs(dz);
    if (ax > ay && ax >= az) return 1;
    if (ay >= ax && ay >= az) return 2;
    return 3;
}

// Cuts the segment to the view box one axis at a time, then by the limiting solid, and writes pa
// and pb only if something is left. The ends are copies and may be swapped on the way, so pa need
// not come from a. With bounds -10 and 10 and x from -20 to 20, a moves by 10/40 of the segment to
// -10, then b is set 20/30 of the rest along, at 10.
bool decoupeSegmentVue(const TfigureVolfig& f, u8 limitant, Tvecteur a, Tvecteur b, TpointEntier& pa,
                       TpointEntier& pb) {
    if (!fini(a) || !fini(b)) return false;
    if (!pointDansVue(f, a) || !pointDansVue(f, b)) {
        const double min = f.borneInferieure, max = f.borneSuperieure;
        for (int axe = 0; axe < 3; ++axe) {
            if (composante(a, axe) > composante(b, axe)) std::swap(a, b);
            // An end exactly on a bound does not count as inside: a segment that only touches the
            // face is dropped.
            if (composante(b, axe) <= min || composante(a, axe) >= max) return false;
            double ecart = composante(b, axe) - composante(a, axe);
            // The segment is almost flat along this axis and, after the test above, lies between
            // the bounds, so no cut is needed and the small divisor is avoided.
            if (ecart < ecartNul) continue;
            if (composante(a, axe) < min) a = a + ((min - composante(a, axe)) / ecart) * (b - a);
            // Measured again because a may have moved; the old extent would put b in the wrong
            // place.
            ecart = composante(b, axe) - composante(a, axe);
            if (ecart >= ecartNul && composante(b, axe) > max) b = a + ((max - composante(a, axe)) / ecart) * (b - a);
        }
    }
    // Takes the raw solid number and makes the same checks as limitantCalculable, so callers may
    // pass convexeLimitant unchecked.
    if (limitant != 0 && limitant <= f.nombreObjets && f.objets[limitant].indefini == 0) {
        bool rienNeReste = false;
        decoupeSegmentParSolide(f, limitant, a, b, rienNeReste);
        if (rienNeReste) return false;
    }
    pa = enEntiers(f, a);
    pb = enEntiers(f, b);
    return true;
}

// ------------------------------------------------------------ builders

bool preDessinPoint(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const Tvecteur p = vecteurValeurs(f, n, 1);
    if (!pointDansVue(f, p) || !dansLimitant(f, limitantCalculable(f, n), p)) return false;
    d.part<TdessinPoint3D>().p = enEntiers(f, p);
    return true;
}

bool preDessinSegment(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    Tvecteur a, b;
    // A segment through two points takes its ends from its parents; other constructions read both
    // from the segment's own values.
    if (f.objets[n].construction == construction::segmentDeuxPoints)
        coordonneesDeuxObjets(f, parent1(f, n), parent2(f, n), a, b);
    else
        coordonneesDeuxObjets(f, n, 0, a, b);
    auto& ligne = d.part<TdessinLigne3D>();
    return decoupeSegmentVue(f, f.objets[n].convexeLimitant, a, b, ligne.premier, ligne.second);
}

bool preDessinDroite(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const Tvecteur p = vecteurValeurs(f, n, 1), v = vecteurValeurs(f, n, 4);
    // The dominant axis gives the largest divisor, and the line moves no faster along the other
    // two. From the origin with direction (2,1,0) and bounds -10 and 10, t is 5 and -5 and the
    // ends are (10,5,0) and (-10,-5,0); decoupeSegmentVue then cuts what still sticks out.
    const int k = axeDominant(v.x, v.y, v.z) - 1;
    // A null direction divides by zero: the guard's flags make it a failure.
    const double t1 = (f.borneSuperieure - composante(p, k)) / composante(v, k);
    const double t2 = (f.borneInferieure - composante(p, k)) / composante(v, k);
    auto& ligne = d.part<TdessinLigne3D>();
    return decoupeSegmentVue(f, f.objets[n].convexeLimitant, p + t1 * v, p + t2 * v, ligne.premier, ligne.second);
}

bool preDessinDemiDroite(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const Tvecteur p = vecteurValeurs(f, n, 1), v = vecteurValeurs(f, n, 4);
    const int k = axeDominant(v.x, v.y, v.z) - 1;
    // The half-line runs one way only, so the sign of its direction picks the bound it heads for:
    // direction -2 along the axis aims at the lower one.
    const double borne = composante(v, k) > 0 ? f.borneSuperieure : f.borneInferieure;
    const Tvecteur bout = p + ((borne - composante(p, k)) / composante(v, k)) * v;
    auto& ligne = d.part<TdessinLigne3D>();
    return decoupeSegmentVue(f, f.objets[n].convexeLimitant, p, bout, ligne.premier, ligne.second);
}

bool preDessinAxeGradue(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const Tvecteur o = vecteurValeurs(f, n, 1), u = vecteurValeurs(f, n, 7);
    const double pas = valeur10(f, n);
    double bas = valeur11(f, n), haut = valeur12(f, n);
    // Their stored limits are replaced: a rapportUnite of 0.047 gives a span from -10 to 10 around
    // the origin.
    if (n >= 8 && n <= dernierObjetRepere) {  // the built-in axes span the visible window
        haut = 0.47 / f.rapportUnite;
        bas = -haut;
    }
    if (bas > haut) std::swap(bas, haut);
    auto& axe = d.part<TdessinAxeGradue3D>();
    if (!decoupeSegmentVue(f, f.objets[n].convexeLimitant, o + bas * u, o + haut * u, axe.premier, axe.second))
        return false;
    axe.graduations.clear();
    // The axis is still drawn, without graduations, when they are not wanted or the step is null,
    // not a number or too fine. From -10 to 10, a step of 0.5 makes 40 intervals and passes; 0.4
    // makes 50 and does not. The negated comparison is what catches a step that is not a number.
    if (!styleSansBit10(f.objets[n].style) || !(pas >= ecartNul) || (haut - bas) / pas > 49 || bas / pas < -32000)
        return true;
    const u8 limitant = limitantCalculable(f, n);
    // Graduations are whole multiples of the step, counted from the axis origin and not from its
    // lower end. Rounding may land below that end: for bas = 2.3 and a step of 1 it gives 2, and
    // the next line moves it to 3.
    double graduation = pas * commun::arrondiDemiPair(bas / pas);
    if (graduation < bas) graduation += pas;
    while (graduation <= haut && !axe.graduations.pleine()) {
        const Tvecteur q = o + graduation * u;
        if (pointDansVue(f, q) && dansLimitant(f, limitant, q)) axe.graduations.ajoute(enEntiers(f, q));
        graduation += pas;
    }
    return true;
}

// Fills the disc with parallel chords: they step along g and run along w, both in the disc's
// plane. The normal must have length 1, or the chords would not end on the circle. False means no
// chord was kept.
bool hachureDisque(const TfigureVolfig& f, u8 limitant, const TstyleObjet& style, const Tvecteur& c,
                   const Tvecteur& p, const Tvecteur& normale, double rayon, TlisteHachures& liste) {
    Tvecteur u = p - c, v = produitVectoriel(normale, p - c);
    normalise(u);
    normalise(v);
    const Tvecteur g = directionNiveaux(style, u, v);
    const Tvecteur w = produitVectoriel(normale, g);
    const double diametre = 2 * rayon;
    double h = f.pasFin;
    // Too many chords for the list: the step is widened to spread them over the whole disc instead
    // of leaving one side bare.
    if (diametre / h > nombreMaxSegmentsHachures) h = diametre / 49;
    int nombre = static_cast<int>(diametre / h);
    // The last chord would fall on the rim with no length. For a diameter of 10 and a step of 1,
    // 10 becomes 9, and t runs from -4 to 4.
    if (nombre * h >= diametre) --nombre;
    nombre = std::min(nombre, nombreMaxSegmentsHachures);
    if (nombre <= 0) return false;
    for (int i = 1; i <= nombre; ++i) {
        const double t = i * h - rayon;
        // Rounding can make the difference slightly negative near the rim; the root would then
        // raise a fault flag and the guard would reject the whole circle.
        const double corde = std::sqrt(std::max(0.0, rayon * rayon - t * t));
        TsegmentDessin3D s;
        if (decoupeSegmentVue(f, limitant, c + t * g + corde * w, c + t * g - corde * w, s.premier, s.second))
            liste.segments.ajoute(s);
    }
    return !liste.segments.empty();
}

bool preDessinCercle(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const Tvecteur c = vecteurValeurs(f, n, 1), normale = vecteurValeurs(f, n, 4), p = vecteurValeurs(f, n, 8);
    const double rayon = valeur7(f, n);
    // The number of steps follows the size on screen: radius 2 and rapportUnite 0.05 give 50.
    // Above the maximum the circle is not drawn at all, rather than drawn coarsely.
    int pas = commun::arrondiPixel(500 * rayon * f.rapportUnite);
    if (pas > nombreMaxPasCercle) return false;
    // Fewer steps than 10 are raised to 10, small circles included: the
    // lower bound of the drawing limits holds for every circle.
    pas = std::max(pas, nombreMinPasCercle);
    // u goes from the centre to a point of the circle, and v is u turned a quarter round the unit
    // normal; both have the radius as length, as echantillonneRond needs.
    const Tvecteur u = p - c, v = produitVectoriel(normale, u);
    const u8 limitant = limitantCalculable(f, n);
    auto& poly = d.part<TdessinPolyligne3D>();
    if (!echantillonneRond(f, limitant, c, u, v, deuxPi, pas, poly.points)) return false;
    if (!styleTraitSpecial(f.objets[n].style)) return true;
    // The hatching decides the result: if no chord is kept, the circle fails with it and its
    // outline is not drawn either.
    return hachureDisque(f, f.objets[n].convexeLimitant, f.objets[n].style, c, p, normale, rayon,
                         poly.hachures.cree());
}

bool preDessinArc(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const Tvecteur c = vecteurValeurs(f, n, 1), normale = vecteurValeurs(f, n, 4), s = vecteurValeurs(f, n, 8);
    const double rayon = valeur7(f, n), angle = valeur11(f, n);
    // The circle's count, scaled by the part of the turn covered: where a circle gets 50 steps, a
    // half turn gets 25. An arc that rounds to 0 steps is dropped, while one of 1 to 9 is raised
    // to the minimum.
    int pas = commun::arrondiPixel(rayon * 500 * f.rapportUnite * angle / deuxPi);
    if (pas > nombreMaxPasCercle || pas == 0) return false;
    pas = std::max(pas, nombreMinPasCercle);
    const Tvecteur u = s - c, v = produitVectoriel(normale, u);
    return echantillonneRond(f, limitantCalculable(f, n), c, u, v, angle, pas, d.part<TdessinPolyligne3D>().points);
}

bool preDessinCourbe(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const double nombre = commun::arrondiDemiPair(valeur2(f, n));
    // Written as a negation so that a count that is not a number is refused too, before the
    // conversion to int.
    if (!(nombre >= 0) || nombre > nombreMaxEchantillons) return false;
    const u8 limitant = limitantCalculable(f, n);
    auto& points = d.part<TdessinPolyligne3D>().points;
    bool precedentEcarte = true;  // the first kept sample starts a piece
    for (int k = 0; k < static_cast<int>(nombre); ++k) {
        const TpointEchantillon e = lisEchantillon(f, n, k);
        // Samples are stored already scaled to whole numbers. They are divided back only for the
        // test against the solid, and the stored integers go into the drawing unchanged.
        const Tvecteur q{e.x / f.echelleEntiere, e.y / f.echelleEntiere, e.z / f.echelleEntiere};
        if (!dansLimitant(f, limitant, q)) {
            precedentEcarte = true;
            continue;
        }
        // A piece starts where the sample says so, or after samples hidden by the solid; without
        // the second case a stroke would cross the gap.
        const u8 nouveauMorceau = e.debutTrait != 0 || precedentEcarte ? 1 : 0;
        if (!points.ajoute({nouveauMorceau, {e.x, e.y, e.z}})) return false;
        precedentEcarte = false;
    }
    return points.size() >= 2;
}

bool preDessinMaillage(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const TtableMaillages* table = tableMaillages(f);
    const u8 place = f.objets[n].emplacementAnnexe;
    // Place 0 means the object has no mesh, so valid places start at 1.
    if (table == nullptr || place == 0 || place > nombreMaxMaillages) return false;
    const TnoeudsMaillage* m = nullptr;
    bool echange = false;
    // Both mesh kinds are reached through their common node base. An empty place leaves m null and
    // the builder fails; only the second kind can have its directions exchanged.
    std::visit(surcharges{
                   [](std::monostate) {},
                   [&m](const std::unique_ptr<TmaillageGraphe>& g) { m = g.get(); },
                   [&m, &echange](const std::unique_ptr<TmaillageLieu>& l) {
                       m = l.get();
                       echange = l != nullptr && l->pilotesEchanges != 0;
                   },
               },
               table->places[place]);
    if (m == nullptr) return false;
    // Multiplied in 64 bits so that large counts cannot wrap and slip under the limit.
    const std::int64_t noeuds = static_cast<std::int64_t>(m->nu) * m->nv;
    if (m->nu < 0 || m->nv < 0 || noeuds > nombreMaxNoeudsDessin) return false;
    auto& maillage = d.part<TdessinMaillage3D>();
    maillage.rangeeSeule = m->ligne;
    maillage.directionsEchangees = echange ? 1 : 0;
    maillage.nu = m->nu;
    maillage.nv = m->nv;
    maillage.tousNoeudsGardes = 1;
    const u8 limitant = limitantCalculable(f, n);
    maillage.noeuds.reserve(static_cast<int>(noeuds));
    for (int k = 0; k < static_cast<int>(noeuds); ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        TnoeudDessin3D noeud;
        const Tvecteur q{m->x[i], m->y[i], m->z[i]};
        // A missing node still takes its place in the list, since a node's position in the grid
        // follows from its index. Undefined nodes leave tousNoeudsGardes at 1; only those cut off
        // by the solid clear it.
        if (m->indefinis[i] != 0) {
            noeud.absent = 1;
        } else if (!dansLimitant(f, limitant, q)) {
            noeud.absent = 1;
            maillage.tousNoeudsGardes = 0;
        } else {
            noeud.p = {commun::arrondiPixel(q.x * f.echelleEntiere), commun::arrondiPixel(q.y * f.echelleEntiere),
                       commun::arrondiPixel(q.z * f.echelleEntiere)};
        }
        maillage.noeuds.ajoute(noeud);
    }
    return true;
}

// ------------------------------------------------------------- the loops

void preDessineObjet(TfigureVolfig& f, u8 n) {
    // Rebuilds one object's drawing. The order matters: record the trace, give back the old
    // drawing, decide whether the object is to be drawn, then build and store the new one.
    if (n < premierObjetDessine || n > f.nombreObjets) return;
    TobjetVolfig& o = f.objets[n];
    if (!dessinable(o)) return;
    if (f.tableDessins == nullptr) creeTableDessins(f.tableDessins);
    PdessinObjet3D& reference = f.tableDessins->reference(n);
    const bool avait = reference != nullptr;
    // The trace takes the position as last drawn, before the rebuild; on
    // demand, each marked object is traced once.
    if ((f.modeTrace != 0 || f.traceALaDemande != 0) && avait && styleBit12(o.style)) {
        if (objetVisible(o.style)) ajoutePositionTrace(f, n);
        // Clearing the mark is what limits a trace on demand to one position. In trace mode alone
        // the mark stays, and each rebuild adds a position.
        if (f.traceALaDemande != 0) o.style.motStyle = static_cast<std::uint16_t>(o.style.motStyle & ~(1u << 12));
    }
    const bool opaqueTrace =
        constructionOpaque(o.construction) && f.filDeFer == 0 && styleTraitDefini(o.style) && f.planIsole == 0;
    // Losing an opaque drawing already changes what is hidden behind it, even if the object is not
    // drawn again below.
    if (opaqueTrace && avait) f.solidesModifies = 1;
    // Given back before the tests that follow, so that each early return leaves the object without
    // a drawing instead of with an outdated one.
    rendsDessin3D(*f.tableDessins, reference);
    if (o.indefini != 0 || !objetVisible(o.style)) return;
    if (n <= dernierObjetRepere && !objetVisible(f.objets[objetRepere].style)) return;
    // A graduated axis has the kind of a plain line; its construction number gives it a code, and
    // so a builder, of its own.
    const int code = o.genre == G::droite && o.construction == constructionAxeGradue ? codeAxeGradue
                                                                                      : static_cast<int>(o.genre);
    // A point of style 0 has no mark of its own and is kept only while point names are shown.
    if (o.genre == G::point && champPointStyle(o.style) == 0 && f.nomsPointsAffiches == 0) return;
    // Comes before the test of the style word and before couleurRGB, so that both read the style
    // as this call leaves it.
    calculeCouleurVariable(f, n);
    if ((o.style.motStyle & 1u) != 0) return;
    // Built apart from the table and moved in only on success, so a half-filled drawing is never
    // stored under the object.
    PdessinObjet3D neuf;
    nouveauDessin3D(code, neuf, *f.tableDessins);
    if (neuf == nullptr) return;
    const bool reussi = construitGarde(f, n, code, *neuf);
    if (opaqueTrace && reussi) f.solidesModifies = 1;
    if (!reussi) {
        rendsDessin3D(*f.tableDessins, neuf);
        return;
    }
    neuf->couleur = couleurRGB(o.style);
    reference = std::move(neuf);
    // Receives only the object's number, so the drawing must be in the table by now.
    if (f.planIsole != 0) marqueDessinPlanIsole(f, n);
}

void preDessineTout(TfigureVolfig& f) {
    // The counter is an int because a byte could not pass 255: with 255 objects the loop would
    // never end.
    for (int n = premierObjetDessine; n <= f.nombreObjets; ++n) preDessineObjet(f, static_cast<u8>(n));
}

namespace {

template <class Choisi>
void preDessineChoisis(TfigureVolfig& f, Choisi choisi) {
    // Cleared once per pass, before any object is rebuilt, so that afterwards it tells whether
    // this pass touched an opaque drawing.
    f.solidesModifies = 0;
    if (f.planIsole != 0) calculePlanIsole(f);
    for (int n = premierObjetDessine; n <= f.nombreObjets; ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        if (!dessinable(o)) continue;
        const u8 l = o.convexeLimitant;
        // An object is also rebuilt when its limiting solid is chosen: the solid's new shape cuts
        // it differently even if its own values did not change.
        if (choisi(static_cast<u8>(n)) || (l != 0 && l <= f.nombreObjets && choisi(l)))
            preDessineObjet(f, static_cast<u8>(n));
    }
    // Follows the loop because the rebuilds may add trace positions.
    prepareTraces(f);
}

}  // namespace

void preDessineModifies(TfigureVolfig& f) {
    // Chooses by bit 9 of each object's state, which is only read here and not cleared.
    preDessineChoisis(f, [&f](u8 a) { return etatBit9(f.objets[a]); });
}

void preDessineEnsemble(TfigureVolfig& f, const TensembleObjets& ensemble) {
    preDessineChoisis(f, [&ensemble](u8 a) { return ensemble.test(a); });
}

}  // namespace volfig
