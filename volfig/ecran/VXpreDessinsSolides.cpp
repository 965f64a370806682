#include "volfig/ecran/VXpreDessinsSolides.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "commun/FXBasCal.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

namespace {

using u8 = std::uint8_t;

constexpr double deuxPi = 2 * std::numbers::pi;
constexpr int nombreMaxLignesHachures = nombreMaxSegmentsHachures - 1;  // levels strictly inside the range
constexpr int nombreMinPasLatitude = 10;
constexpr int nombreMaxPasLatitude = nombreMaxPointsLatitude - 1;
constexpr double latitudesParUnite = 35;

// Steps of a round outline: round(500 × r × unit ratio).
int pasDuRayon(const TfigureVolfig& f, double rayon) { return commun::arrondiPixel(500 * rayon * f.rapportUnite); }

// Number of hatch lines across a width with spacing h (h already widened):
// trunc(width / h), one less when the last one would sit on the far side.
int nombreLignes(double largeur, double h) {
    if (!(largeur > 0) || !(h > 0)) return 0;
    int k = static_cast<int>(std::min(largeur / h, double(nombreMaxSegmentsHachures)));
    if (k * h >= largeur) --k;
    return std::clamp(k, 0, nombreMaxLignesHachures);
}

void ajouteSegment(const TfigureVolfig& f, u8 limitant, const Tvecteur& a, const Tvecteur& b, TlisteHachures& liste) {
    TsegmentDessin3D s;
    if (decoupeSegmentVue(f, limitant, a, b, s.premier, s.second)) liste.segments.ajoute(s);
}

// The edges of a polyhedron or a net into the record: false when there are
// more than it holds or an edge names no vertex of the solid.
template <class Solide>
bool aretesDessin(const TfigureVolfig& f, u8 limitant, const Solide& s, TdessinPolyedre3D& d) {
    if (s.nombreAretes > nombreMaxAretesDessin || s.nombreAretes > nombreMaxAretesSolide) return false;
    if (s.nombreSommets > nombreMaxSommetsSolide) return false;
    for (int i = 1; i <= s.nombreAretes; ++i) {
        const TareteSolide& a = s.aretes[static_cast<std::size_t>(i)];
        if (a.grand == 0 || a.petit == 0 || a.grand > s.nombreSommets || a.petit > s.nombreSommets) return false;
        TareteDessin3D arete;
        arete.rienNeReste = decoupeSegmentVue(f, limitant, s.sommets[a.grand], s.sommets[a.petit], arete.premier,
                                              arete.second)
                                ? 0
                                : 1;
        d.aretes.ajoute(arete);
    }
    return true;
}

// A filled face's ring of vertices, read from its list: false when a vertex
// number is not one of the solid's or the face is larger than any face.
template <class Solide>
bool sommetsFace(const Solide& s, const u8* liste, int nombre, std::array<Tvecteur, nombreMaxSommetsFace>& sommets) {
    if (nombre > nombreMaxSommetsFace) return false;
    for (int i = 0; i < nombre; ++i) {
        if (liste[i] == 0 || liste[i] > s.nombreSommets) return false;
        sommets[static_cast<std::size_t>(i)] = s.sommets[liste[i]];
    }
    return true;
}

// Each face 1..faces hatched into its own list (debut: where a face's
// vertex list starts); false when there are more faces than the record
// holds or a face names no vertex of the solid.
template <class Solide>
bool hachureFaces(const TfigureVolfig& f, const TobjetVolfig& o, const Solide& s, int faces, int debut,
                  TdessinPolyedre3D& dessin) {
    if (faces > nombreMaxFacesDessin || faces > nombreMaxFacesSolide) return false;
    std::array<Tvecteur, nombreMaxSommetsFace> sommets{};
    for (int j = 1; j <= faces; ++j) {
        const auto& face = s.faces[static_cast<std::size_t>(j)];
        if (!sommetsFace(s, face.sommets.data() + debut, face.nombreSommets, sommets)) return false;
        dessin.faces.ajoute({});
        hachureFace(f, o.convexeLimitant, o.style, sommets.data(), face.nombreSommets, normaleDePlan(face.plan),
                    dessin.faces.back());
    }
    return true;
}

// The hatching axis of a sphere or a cap by the line style field.
Tvecteur axeLatitudes(const TstyleObjet& style) {
    const double r = 1 / std::numbers::sqrt2;
    switch (commandeDuStyleTrait(style)) {
        case 41: return {0, 0, 1};
        case 42: return {0, 1, 0};
        case 44: return {0, r, r};
        default: return {0, -r, r};  // 43
    }
}

// The hatching of a disc of a round solid (centre, radius, its two circle
// vectors and the unit axis): as a filled circle's, but with the spacing
// widened to the diameter / 50.
void hachureDisqueRond(const TfigureVolfig& f, u8 limitant, const TstyleObjet& style, const Tvecteur& c, double r,
                       Tvecteur d1, Tvecteur d2, const Tvecteur& axe, TlisteHachures& liste) {
    if (!normaliseSiPossible(d1) || !normaliseSiPossible(d2)) return;
    const Tvecteur g = directionNiveaux(style, d1, d2);
    const Tvecteur w = produitVectoriel(axe, g);
    const double diametre = 2 * r;
    double h = f.pasFin;
    if (diametre / h > nombreMaxSegmentsHachures) h = diametre / nombreMaxSegmentsHachures;
    const int k = nombreLignes(diametre, h);
    for (int i = 1; i <= k; ++i) {
        const double t = i * h - r;
        const double corde = std::sqrt(std::max(0.0, r * r - t * t));
        ajouteSegment(f, limitant, c + t * g + corde * w, c + t * g - corde * w, liste);
    }
}

// A round outline sampled as a circle is: false when refused (0 or more
// than 10000 steps) or when more than 1000 samples are kept.
bool contourCercle(const TfigureVolfig& f, u8 limitant, const Tvecteur& c, const Tvecteur& a, const Tvecteur& b,
                   double r, int pasMin, TlistePoints3D& points) {
    int pas = pasDuRayon(f, r);
    if (pas > nombreMaxPasCercle || pas < pasMin) return false;
    pas = std::max(pas, nombreMinPasCercle);
    return echantillonneRond(f, limitant, c, a, b, deuxPi, pas, points);
}

}  // namespace

// ------------------------------------------------------------- hatching

void hachureFace(const TfigureVolfig& f, u8 limitant, const TstyleObjet& style, const Tvecteur* sommets,
                 int nombreSommets, const Tvecteur& normale, TlisteHachures& liste) {
    if (nombreSommets < 3 || nombreSommets > nombreMaxSommetsFace) return;
    Tvecteur d1 = sommets[1] - sommets[0];
    if (!normaliseSiPossible(d1)) return;
    const Tvecteur d2 = produitVectoriel(normale, d1);
    const Tvecteur g = directionNiveaux(style, d1, d2);
    std::array<double, nombreMaxSommetsFace> niveaux{};
    int bas = 0, haut = 0;
    for (int i = 0; i < nombreSommets; ++i) {
        niveaux[static_cast<std::size_t>(i)] = produitScalaire(g, sommets[i]);
        if (niveaux[static_cast<std::size_t>(i)] < niveaux[static_cast<std::size_t>(bas)]) bas = i;
        if (niveaux[static_cast<std::size_t>(i)] > niveaux[static_cast<std::size_t>(haut)]) haut = i;
    }
    const double base = niveaux[static_cast<std::size_t>(bas)];
    for (int i = 0; i < nombreSommets; ++i) niveaux[static_cast<std::size_t>(i)] -= base;
    const double etendue = niveaux[static_cast<std::size_t>(haut)];
    double h = f.pasFin;
    if (etendue / h > nombreMaxSegmentsHachures) h = etendue / nombreMaxSegmentsHachures;
    const int k = nombreLignes(etendue, h);
    // Two chains from the lowest vertex to the highest: backwards and forwards
    // round the ring. Each keeps the edge it reached, since levels only rise.
    struct Chaine {
        int sens, debut;  // edge from vertex debut to debut + sens
    };
    std::array<Chaine, 2> chaines{{{-1, bas}, {1, bas}}};
    auto suivant = [nombreSommets](int i, int sens) { return (i + sens + nombreSommets) % nombreSommets; };
    auto point = [&](Chaine& c, double niveau, Tvecteur& q) {
        for (int pas = 0; pas < nombreSommets; ++pas) {
            const int fin = suivant(c.debut, c.sens);
            if (niveaux[static_cast<std::size_t>(fin)] >= niveau) {
                const double n0 = niveaux[static_cast<std::size_t>(c.debut)];
                const double n1 = niveaux[static_cast<std::size_t>(fin)];
                const double t = n1 - n0 > 0 ? (niveau - n0) / (n1 - n0) : 0;
                q = sommets[c.debut] + t * (sommets[fin] - sommets[c.debut]);
                return true;
            }
            if (fin == haut) return false;
            c.debut = fin;
        }
        return false;
    };
    for (int j = 1; j <= k; ++j) {
        Tvecteur a, b;
        if (!point(chaines[0], j * h, a) || !point(chaines[1], j * h, b)) return;
        ajouteSegment(f, limitant, a, b, liste);
    }
}

bool contourRond(const TfigureVolfig& f, double rayon, TcontourRond3D& contour) {
    int pas = pasDuRayon(f, rayon);
    if (pas > nombreMaxPasSphere || pas <= 0) return false;
    pas = std::clamp(pas, nombreMinPasCercle, nombreMaxPasContour);
    contour.nombrePas = static_cast<std::uint16_t>(pas);
    contour.cosinus.clear();
    contour.sinus.clear();
    for (int k = 0; k <= pas; ++k) {
        contour.cosinus.ajoute(rayon * std::cos(deuxPi * k / pas));
        contour.sinus.ajoute(rayon * std::sin(deuxPi * k / pas));
    }
    return true;
}

void latitudesSphere(const TfigureVolfig& f, u8 limitant, const TstyleObjet& style, const Tvecteur& centre,
                     double rayon, TblocLatitudes& bloc) {
    const Tvecteur e = axeLatitudes(style);
    const Tvecteur x{1, 0, 0};
    const Tvecteur u2 = produitVectoriel(e, x);
    const int l = std::clamp(commun::arrondiPixel(rayon * f.rapportUnite * latitudesParUnite), 1, nombreMaxLatitudes);
    bloc.nombreLatitudes = static_cast<std::uint16_t>(l);
    for (int j = -l; j <= l; ++j) {
        const double phi = j * (std::numbers::pi / 2) / (l + 1);
        const double rho = rayon * std::cos(phi);
        const Tvecteur cj = centre + (rayon * std::sin(phi)) * e;
        const int m = std::clamp(pasDuRayon(f, rho), nombreMinPasLatitude, nombreMaxPasLatitude);
        auto& liste = bloc.liste(j);
        liste.clear();
        // cos and sin exchanged against the circles: the samples start on u2.
        echantillonneRond(f, limitant, cj, rho * u2, rho * x, deuxPi, m, liste);
    }
}

// ------------------------------------------------------------- builders

bool preDessinPolyedre(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const TsolidePolyedre* s = solideDeObjet<TsolidePolyedre>(f, n);
    if (s == nullptr) return false;
    const TobjetVolfig& o = f.objets[n];
    auto& dessin = d.part<TdessinPolyedre3D>();
    dessin.polygoneSeul = s->polygone;
    if (!aretesDessin(f, o.convexeLimitant, *s, dessin)) return false;
    if (!styleTraitSpecial(o.style)) return true;
    // A polygon's list starts at 0; its one face is hatched.
    return hachureFaces(f, o, *s, s->polygone != 0 ? 1 : s->nombreFaces, 0, dessin);
}

bool preDessinPatron(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const TsolidePatron* s = solideDeObjet<TsolidePatron>(f, n);
    if (s == nullptr) return false;
    const TobjetVolfig& o = f.objets[n];
    auto& dessin = d.part<TdessinPolyedre3D>();
    if (!aretesDessin(f, o.convexeLimitant, *s, dessin)) return false;
    if (!styleTraitSpecial(o.style)) return true;
    // A net face's list is 1-based.
    return hachureFaces(f, o, *s, s->nombreFaces, 1, dessin);
}

bool preDessinSphere(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const TsolideSphere* s = solideDeObjet<TsolideSphere>(f, n);
    if (s == nullptr) return false;
    auto& dessin = d.part<TdessinSphere3D>();
    if (!contourRond(f, s->rayon, dessin.contour)) return false;
    const TobjetVolfig& o = f.objets[n];
    if (styleTraitSpecial(o.style))
        latitudesSphere(f, limitantCalculable(f, n), o.style, s->centre, s->rayon, dessin.latitudes.cree());
    return true;
}

bool preDessinCylindre(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const TsolideRond* s = solideDeObjet<TsolideRond>(f, n);
    if (s == nullptr) return false;
    const TobjetVolfig& o = f.objets[n];
    const u8 limitant = limitantCalculable(f, n);
    auto& dessin = d.part<TdessinCylindre3D>();
    const Tvecteur a1 = s->r1 * s->b1, b1 = s->r1 * s->b2, a2 = s->r2 * s->b1, b2 = s->r2 * s->b2;
    if (!contourCercle(f, limitant, s->centre1, a1, b1, s->r1, 1, dessin.base)) return false;
    // A cone's apex has no outline.
    if (s->cone == 0 && !contourCercle(f, limitant, s->centre2, a2, b2, s->r2, 1, dessin.sommet)) return false;
    if (!styleTraitSpecial(o.style)) return true;
    auto& bloc = dessin.hachures.cree();
    const u8 limitantSegments = o.convexeLimitant;
    hachureDisqueRond(f, limitantSegments, o.style, s->centre1, s->r1, a1, b1, s->u, bloc.disqueBase);
    const int g = std::clamp(commun::arrondiPixel(deuxPi * s->r1 / f.pasFin), nombreMinGeneratrices,
                             nombreMaxGeneratrices);
    for (int k = 1; k <= g; ++k) {
        const double t = deuxPi * k / g;
        ajouteSegment(f, limitantSegments, s->centre1 + std::cos(t) * a1 + std::sin(t) * b1,
                      s->centre2 + std::cos(t) * a2 + std::sin(t) * b2, bloc.generatrices);
    }
    if (s->cone == 0)
        hachureDisqueRond(f, limitantSegments, o.style, s->centre2, s->r2, a2, b2, s->u, bloc.disqueSommet);
    return true;
}

bool remplitDessinCalotte(const TfigureVolfig& f, u8 limitant, const TstyleObjet& style, const TcalotteDessin& c,
                          TdessinCalotte3D& d) {
    if (!c.sansBase) {
        if (!contourCercle(f, limitant, c.centreBase, c.a, c.b, c.rayonBase, 2, d.base)) return false;
        d.nombrePasBase = static_cast<std::uint16_t>(std::max(pasDuRayon(f, c.rayonBase), nombreMinPasCercle));
    }
    if (!contourRond(f, c.rayonSphere, d.contour)) return false;
    if (styleTraitSpecial(style)) latitudesSphere(f, limitant, style, c.centre, c.rayonSphere, d.latitudes.cree());
    return true;
}

bool preDessinCalotte(const TfigureVolfig& f, u8 n, TdessinObjet3D& d) {
    const TsolideCalotte* s = solideDeObjet<TsolideCalotte>(f, n);
    if (s == nullptr) return false;
    const TobjetVolfig& o = f.objets[n];
    const TcalotteDessin c{s->centre, s->centreBase, s->a, s->b, s->rayon, s->rayonBase, s->sansBase != 0};
    return remplitDessinCalotte(f, limitantCalculable(f, n), o.style, c, d.part<TdessinCalotte3D>());
}

}  // namespace volfig
