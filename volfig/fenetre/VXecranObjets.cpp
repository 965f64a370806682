#include "volfig/fenetre/VXecranObjets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/ecran/VXtraces.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXmasquesCalotte.h"
#include "volfig/modele/VXmesuresConstruction.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXpatrons.h"
#include "volfig/modele/VXsolidesRonds.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace volfig {

namespace {

using commun::Chaine255;
using commun::Chaine80;

// Constructions drawn while a plane is isolated, when their record lies in it.
constexpr bool dansPlanIsoleSiPossible(int c) {
    constexpr std::pair<int, int> plages[] = {
        {1, 21},    {23, 37},   {71, 71},   {105, 105}, {125, 125}, {130, 142}, {144, 144}, {146, 148},
        {150, 151}, {153, 153}, {155, 156}, {161, 162}, {173, 176}, {181, 182}, {184, 184}, {188, 189},
        {192, 192}, {197, 197}, {201, 203}, {206, 207}, {209, 213}, {218, 219}, {227, 227}, {244, 249},
    };
    for (const auto& [a, b] : plages)
        if (c >= a && c <= b) return true;
    return false;
}

constexpr TnumeroConstruction constructionTexte = 126;

// The math-text names of parents premier..dernier of object a, side by side;
// an empty slot (a line, segment or plane given by its own name fills the
// first slot only) adds nothing.
std::string nomsParents(const TfigureVolfig& f, std::uint8_t a, int premier, int dernier) {
    std::string noms;
    for (int k = premier; k <= dernier && k <= f.objets[a].nombreParents; ++k)
        if (const std::uint8_t p = parent(f, a, k); p != 0) noms += texteMathNom(f, p).texte();
    return noms;
}

TpositionEcran projette(const TfigureVolfig& f, const TpointEntier& p, bool plumeLevee) {
    TpositionEcran position;
    fixePosition(position, plumeLevee, projeteX(f, p), projeteY(f, p));
    return position;
}

// Hidden parts exist when the figure is not a wire frame and some opaque
// solid is listed; then every position gets the hidden test.
bool partiesCachees(const TfigureVolfig& f) { return f.filDeFer == 0 && nombreSolidesOpaques(f) > 0; }

// The positions of a polyline: each point with its own new-piece flag as
// pen-up; with hidden parts, a hidden point, one after a hidden point (the
// first counts as one) and one starting a piece lift the pen. The solid at
// list position sauf (0: none) does not hide: a solid's own outline.
template <class Points>
void projettePolyligne(const TfigureVolfig& f, const Points& points, std::vector<TpositionEcran>& positions,
                       int sauf = 0) {
    positions.clear();
    positions.reserve(static_cast<std::size_t>(std::size(points)));
    const bool masques = partiesCachees(f);
    bool precedentCache = true;
    for (const TpointDessin3D& p : points) {
        const bool cache = masques && pointCacheSaufSolide(f, sauf, p.p);
        const bool leve = p.nouveauMorceau != 0 || (masques && (cache || precedentCache));
        TpositionEcran position = projette(f, p.p, leve);
        if (masques) fixePositionCachee(position, cache);
        positions.push_back(position);
        precedentCache = cache;
    }
}

void copieBloc(const TblocSegmentsEcran& bloc, TlisteSegments& liste) {
    liste.assign(bloc.segments.begin(), bloc.segments.end());
}

bool prepareDessinPoint(TfigureVolfig& f, int n, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinPoint3D* p = d3.partSi<TdessinPoint3D>();
    if (p == nullptr) return false;
    d.x = projeteX(f, p->p);
    d.y = projeteY(f, p->p);
    if (horsFenetre(f, d.x, d.y)) return false;
    // A hidden point disappears unless hidden parts are shown dotted.
    if (f.filDeFer == 0 && f.partiesCacheesPointillees == 0 && pointCacheParSolides(f, p->p)) return false;
    const auto a = static_cast<std::uint8_t>(n);
    const Chaine80 second = secondMotNomObjet(f, a);
    d.texteMath = !second.empty();
    d.texte = d.texteMath ? second : nomObjet(f, a);
    if (d.texteMath && d.texte.vue().find("val(") != std::string_view::npos) {
        Chaine255 t;
        t = d.texte.vue();
        bool echec = false;
        remplaceValDansTexte(f, t, 80, echec);
        if (echec) return false;
        d.texte = t.vue();
    }
    if (styleSansBit11(d.style) && f.nomsPointsAffiches != 0) placeNomPoint(f, d);
    return true;
}

bool prepareDessinSegment(TfigureVolfig& f, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinLigne3D* l = d3.partSi<TdessinLigne3D>();
    if (l == nullptr) return false;
    prepareSegmentMasque(f, l->premier, l->second, d.segment);
    return true;
}

bool prepareDessinCourbe(TfigureVolfig& f, int n, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinPolyligne3D* c = d3.partSi<TdessinPolyligne3D>();
    if (c == nullptr) return false;
    projettePolyligne(f, c->points, d.positions);
    d.face.clear();
    // A filled circle: the hatch lines of its disc, cut by the other solids.
    if (c->hachures) {
        TblocSegmentsEcran bloc;
        prepareFaceCourbeMasquee(f, static_cast<std::uint8_t>(n), *c->hachures, bloc);
        copieBloc(bloc, d.face);
    }
    return true;
}

bool prepareDessinMaillage(TfigureVolfig& f, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinMaillage3D* m = d3.partSi<TdessinMaillage3D>();
    if (m == nullptr) return false;
    d.drapeauxMaillage = {m->directionsEchangees, m->rangeeSeule, m->tousNoeudsGardes};
    d.lignes = static_cast<std::uint16_t>(m->nv);
    d.colonnes = static_cast<std::uint16_t>(m->nu);
    d.positions.assign(static_cast<std::size_t>(m->noeuds.size()), TpositionEcran{});
    const bool masques = partiesCachees(f);
    for (int k = 0; k < m->noeuds.size(); ++k) {
        const TnoeudDessin3D& nd = m->noeuds[k];
        TpositionEcran& p = d.positions[static_cast<std::size_t>(k)];
        fixePositionDefinie(p, nd.absent != 0, nd.absent != 0 ? 0 : projeteX(f, nd.p),
                            nd.absent != 0 ? 0 : projeteY(f, nd.p));
        if (masques && nd.absent == 0) fixePositionCachee(p, pointCacheParSolides(f, nd.p));
    }
    return true;
}

bool prepareDessinAxeGradue(TfigureVolfig& f, int n, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinAxeGradue3D* a = d3.partSi<TdessinAxeGradue3D>();
    if (a == nullptr) return false;
    prepareSegmentMasque(f, a->premier, a->second, d.segment);
    d.graduations.clear();
    d.graduationsCachees.clear();
    const bool masques = partiesCachees(f);
    for (const TpointEntier& g : a->graduations) {
        d.graduations.push_back({projeteX(f, g), projeteY(f, g)});
        d.graduationsCachees.push_back(masques && pointCacheParSolides(f, g) ? 1 : 0);
    }
    if (n < 8 || n > 10) {
        d.lettre = ' ';
        return true;
    }
    d.lettre = "xyz"[n - 8];
    d.lettreVisible = !(masques && pointCacheParSolides(f, a->second));
    const std::int32_t ex = projeteX(f, a->second), ey = projeteY(f, a->second);
    Chaine80 lettre;
    lettre = std::string_view(&d.lettre, 1);
    TdessinEcran mesure;
    mesure.texte = lettre;
    std::int32_t w = 0, h = 0;
    tailleNomPoint(f, mesure, w, h);
    d.xLettre = ex > f.fenetre.largeurFenetre / 2 ? ex + 2 : ex - w - 2;
    d.yLettre = ey > f.fenetre.hauteurFenetre / 2 ? ey + 2 : ey - h - 2;
    // The painter keeps the letter inside the figure area next to the end.
    d.x = ex;
    d.y = ey;
    d.largeur = w;
    d.hauteur = h;
    return true;
}

// Polyhedra, polygons and nets: one segment record per edge of the record,
// an edge suppressed when clipping left nothing of it (or, with the plane
// isolated, when it is not in that plane), and the hatch lines of the faces
// outlined.
bool prepareDessinPolyedre(TfigureVolfig& f, int n, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinPolyedre3D* p = d3.partSi<TdessinPolyedre3D>();
    if (p == nullptr) return false;
    const auto a = static_cast<std::uint8_t>(n);
    const bool patron = f.objets[a].genre == TgenreObjet::patronPolyedre;
    // A solid not listed among the opaque ones has no per-view data yet:
    // which of its faces are seen decides which are outlined.
    if (positionOpaque(f, a) == 0) {
        if (auto* s = solideDeObjet<TsolidePolyedre>(f, a)) prepareFacesPolyedre(*s, f);
        if (auto* s = solideDeObjet<TsolidePatron>(f, a)) prepareFacesPatron(*s, f);
    }
    auto masque = std::make_unique<TaretesMasquees>();
    if (patron) prepareAretesPatronMasquees(f, a, *p, *masque);
    else prepareAretesPolyedreMasquees(f, a, *p, *masque);
    d.aretes.assign(masque->aretes.begin(), masque->aretes.end());
    d.aretesSupprimees.assign(d.aretes.size(), 0);
    for (int j = 0; j < p->aretes.size() && j < static_cast<int>(d.aretes.size()); ++j) {
        const TareteDessin3D& arete = p->aretes[j];
        if (arete.rienNeReste != 0 || (f.planIsole != 0 && arete.dansPlanIsole == 0))
            d.aretesSupprimees[static_cast<std::size_t>(j)] = 1;
    }
    d.listesFaces.clear();
    for (const TblocSegmentsEcran& bloc : masque->faces) {
        if (bloc.segments.empty()) continue;
        copieBloc(bloc, d.listesFaces.emplace_back());
    }
    return true;
}

// The outline of a sphere of that centre (or a cap's sphere) as the 3D
// record's steps round it, in the plane across the screen's normal (the
// direction the projection flattens, which the oblique skew tilts away from
// the view: the great circle across it is the silhouette), cut to the view
// cube, to the limiting solid of object a and to what garde keeps; a point
// after a cut starts a piece. False when more than a list holds.
template <class Garde>
bool contourSphere(const TfigureVolfig& f, std::uint8_t a, const Tvecteur& centre, const TcontourRond3D& c,
                   Garde garde, std::vector<TpointDessin3D>& contour) {
    const Tvecteur normale = normaleEcran(f);
    const Tvecteur u = vecteurOrthogonal(normale);
    const Tvecteur v = produitVectoriel(u, normale);
    const std::uint8_t limitant = limitantCalculable(f, a);
    const int nombre = std::min({static_cast<int>(c.nombrePas), c.cosinus.size() - 1, c.sinus.size() - 1});
    contour.reserve(static_cast<std::size_t>(std::max(nombre + 1, 0)));
    bool precedentOte = false;
    for (int k = 0; k <= nombre; ++k) {
        const Tvecteur q = centre + c.cosinus[k] * u + c.sinus[k] * v;
        if (!pointGarde(f, limitant, q) || !garde(q)) {
            precedentOte = true;
            continue;
        }
        if (static_cast<int>(contour.size()) >= nombreMaxPointsListe) return false;
        contour.push_back({static_cast<std::uint8_t>(precedentOte ? 1 : 0), enEntiers(f, q)});
        precedentOte = false;
    }
    return true;
}

// The latitude circles of a filled sphere or cap (object a), when its style
// fills it outside wire frame, each point with its hidden bit, as many as
// the screen record holds.
void ajouteParalleles(const TfigureVolfig& f, std::uint8_t a, const TblocLatitudes* latitudes, TdessinEcran& d) {
    d.paralleles.clear();
    if (!styleTraitSpecial(d.style) || f.filDeFer != 0 || latitudes == nullptr) return;
    std::vector<std::vector<TpositionEcran>> paralleles;
    prepareParallelesSphereMasques(f, a, *latitudes, paralleles);
    for (const auto& ligne : paralleles)
        for (const TpositionEcran& p : ligne)
            if (static_cast<int>(d.paralleles.size()) < capaciteParalleles) d.paralleles.push_back(p);
}

// Spheres: their outline and, filled, their latitude circles on the
// viewer's side of their centre. Its own outline, on the edge of its
// shadow, is not cut by the sphere.
bool prepareDessinSphere(TfigureVolfig& f, int n, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinSphere3D* s3 = d3.partSi<TdessinSphere3D>();
    const auto a = static_cast<std::uint8_t>(n);
    const TsolideSphere* sphere = solideDeObjet<TsolideSphere>(f, a);
    if (s3 == nullptr || sphere == nullptr) return false;
    std::vector<TpointDessin3D> contour;
    if (!contourSphere(f, a, sphere->centre, s3->contour, [](const Tvecteur&) { return true; }, contour)) return false;
    projettePolyligne(f, contour, d.positions, positionOpaque(f, a));
    ajouteParalleles(f, a, s3->latitudes ? &*s3->latitudes : nullptr, d);
    return true;
}

// The two outline generators of a round solid cut to the view cube and the
// limiting solid, into its drawing record; none with a plane isolated.
void decoupeGeneratrices(const TfigureVolfig& f, std::uint8_t a, const TsolideRond& s, TdessinCylindre3D& c) {
    c.generatriceOtee = {1, 1};
    std::array<Tvecteur, 2> premiers{}, seconds{};
    if (f.planIsole != 0 || !generatricesContour(s, normaleEcran(f), premiers, seconds)) return;
    for (std::size_t k = 0; k < premiers.size(); ++k)
        if (decoupeSegmentVue(f, f.objets[a].convexeLimitant, premiers[k], seconds[k], c.premiersBouts[k],
                              c.secondsBouts[k]))
            c.generatriceOtee[k] = 0;
}

// Spherical caps: their sphere's outline where it bounds the cap (on the cap's
// side of the base plane), kept in the 3D record, the base circle as the
// second outline and the latitude circles of a filled cap on what it shows.
// A listed cap hides its own back, the base circle's part behind the dome
// included. With the plane isolated only the base circle is drawn.
bool prepareDessinCalotte(TfigureVolfig& f, int n, TdessinEcran& d) {
    TdessinObjet3D* d3 = f.tableDessins != nullptr ? f.tableDessins->dessin(n) : nullptr;
    TdessinCalotte3D* c3 = d3 != nullptr ? d3->partSi<TdessinCalotte3D>() : nullptr;
    const auto a = static_cast<std::uint8_t>(n);
    TsolideCalotte* s = solideDeObjet<TsolideCalotte>(f, a);
    if (c3 == nullptr || s == nullptr) return false;
    if (positionOpaque(f, a) == 0) prepareCalotteVue(*s, f);
    projettePolyligne(f, c3->base, d.contourSommet);
    c3->contourVisible.clear();
    d.positions.clear();
    d.paralleles.clear();
    if (f.planIsole != 0) return true;
    std::vector<TpointDessin3D> contour;
    const auto surCalotte = [s](const Tvecteur& q) { return s->sansBase != 0 || valeurPlan(s->planBase, q) <= 1e-6; };
    if (!contourSphere(f, a, s->centre, c3->contour, surCalotte, contour)) return false;
    for (const TpointDessin3D& p : contour) c3->contourVisible.ajoute(p);
    // As the sphere's, its outline is not cut by the cap itself.
    projettePolyligne(f, c3->contourVisible, d.positions, positionOpaque(f, a));
    ajouteParalleles(f, a, c3->latitudes ? &*c3->latitudes : nullptr, d);
    return true;
}

// Cylinders, cones and frustums: the two base outlines, the outline
// generators and the hatch lines of the discs and the lateral surface.
bool prepareDessinSolideRond(TfigureVolfig& f, int n, TdessinObjet3D& d3, TdessinEcran& d) {
    TdessinCylindre3D* c = d3.partSi<TdessinCylindre3D>();
    const auto a = static_cast<std::uint8_t>(n);
    TsolideRond* s = solideDeObjet<TsolideRond>(f, a);
    if (c == nullptr || s == nullptr) return false;
    // The data that depend on the view, unless the listing prepared them.
    if (positionOpaque(f, a) == 0) prepareSolideRond(*s, f);
    decoupeGeneratrices(f, a, *s, *c);
    auto masque = std::make_unique<TsolideRondMasque>();
    prepareSolideRondMasque(f, a, *c, *masque);
    d.positions = std::move(masque->base);
    d.contourSommet = std::move(masque->sommet);
    d.aretes.assign(masque->generatrices.begin(), masque->generatrices.end());
    d.aretesSupprimees.assign(d.aretes.size(), 0);
    for (std::size_t k = 0; k < d.aretes.size() && k < c->generatriceOtee.size(); ++k)
        d.aretesSupprimees[k] = c->generatriceOtee[k];
    d.listesFaces.clear();
    for (const TblocSegmentsEcran* bloc : {&masque->disqueBase, &masque->disqueSommet, &masque->laterale})
        copieBloc(*bloc, d.listesFaces.emplace_back());
    return true;
}

bool prepareDessinAffichage(TfigureVolfig& f, int n, TdessinEcran& d) {
    const auto a = static_cast<std::uint8_t>(n);
    const TobjetVolfig& o = f.objets[a];
    d.x = static_cast<std::int32_t>(std::nearbyint(valeur1(f, a)));
    d.y = static_cast<std::int32_t>(std::nearbyint(valeur2(f, a)));
    const int decimales = o.construction == constructionTexte ? 0 : static_cast<int>(std::nearbyint(valeur3(f, a)));
    const auto nombre = [&](double v) -> std::string {
        if (o.indefini != 0) return " *";
        return reelEnTexteDecimales(decimales, v).texte();
    };
    std::string texte;
    switch (o.construction) {
        case 59:
            texte = texteMathNom(f, parent1(f, a)).texte() + ":" + nombre(valeur1(f, parent1(f, a)));
            break;
        case 60:
            texte = texteMathNom(f, parent2(f, a)).texte();
            if (!sansObjetCategorie7(f)) texte += "/" + texteMathNom(f, parent1(f, a)).texte();
            texte += ":";
            texte += o.indefini != 0 ? " *"
                                     : "(" + nombre(valeur4(f, a)) + "," + nombre(valeur5(f, a)) + "," +
                                           nombre(valeur6(f, a)) + ")";
            break;
        case 113: {
            // The segment's two ends (or the segment given by its name), then
            // the unit of its length.
            texte = nomsParents(f, a, 1, 2);
            if (!tousObjets10Valides(f) && o.uniteLongueur != 0) texte += "/" + texteMathNom(f, o.uniteLongueur).texte();
            texte += ":" + nombre(valeur4(f, a));
            break;
        }
        case constructionTexte: {
            Chaine255 t;
            t = secondMotNomObjet(f, a).vue();
            bool echec = false;
            remplaceValDansTexte(f, t, 80, echec);
            if (echec) return false;
            texte = t.texte();
            break;
        }
        case 170: {
            // The plane's three points (or the plane given by its name), then
            // the frame.
            texte = nomsParents(f, a, 2, 4);
            if (!sansObjetCategorie7(f)) texte += "/" + texteMathNom(f, parent1(f, a)).texte();
            texte += ":";
            texte += o.indefini != 0 ? " *" : texteEquationPlan(f, a).texte();
            break;
        }
        default: texte = o.indefini != 0 ? " *" : ""; break;
    }
    d.texte = std::string_view(texte).substr(0, 80);
    mesureAffichage(f, d);
    d.x = std::max(1, std::min(d.x, f.fenetre.largeurFenetre - 50));
    // A band taller than the window (read in a larger drawing) keeps its
    // displays inside the window.
    d.y = std::max(2, std::min(d.y, std::min(f.hauteurZoneAffichage, f.fenetre.hauteurFenetre) - 14));
    return true;
}

// One trace item's screen data from its 3D snapshot or position.
TdessinEcran itemTrace(const TstyleObjet& style, std::uint32_t couleur, std::uint8_t dansPlanIsole) {
    TdessinEcran d;
    d.style = style;
    fixeCouleurStyle(d.style, couleur);
    d.dansPlanIsole = dansPlanIsole != 0;
    return d;
}

void projetteItem(TfigureVolfig& f, const TtraceObjet& t, int k, TdessinEcran& d) {
    std::visit(
        [&](const auto& liste) {
            using L = std::decay_t<decltype(liste)>;
            if constexpr (std::is_same_v<L, std::vector<TpositionTracePoint>>) {
                const TpositionTracePoint& p = liste[static_cast<std::size_t>(k)];
                d = itemTrace(d.style, p.couleur, p.dansPlanIsole);
                d.classe = TclasseDessin::point;
                d.x = projeteX(f, p.p);
                d.y = projeteY(f, p.p);
                d.cache = f.filDeFer == 0 && f.partiesCacheesPointillees == 0 && pointCacheParSolides(f, p.p);
            } else if constexpr (std::is_same_v<L, std::vector<TpositionTraceLigne>>) {
                const TpositionTraceLigne& l = liste[static_cast<std::size_t>(k)];
                d = itemTrace(d.style, l.couleur, l.dansPlanIsole);
                d.classe = TclasseDessin::segment;
                prepareSegmentMasque(f, l.premier, l.second, d.segment);
            } else if constexpr (std::is_same_v<L, std::vector<TinstantaneDessin>>) {
                const TinstantaneDessin& i = liste[static_cast<std::size_t>(k)];
                d = itemTrace(d.style, i.couleur, i.dansPlanIsole);
                if (f.planIsole != 0 && i.dansPlanIsole == 0) {
                    d.classe = TclasseDessin::polyligne;  // outside the isolated plane: nothing
                } else if (i.dessin.partSi<TdessinMaillage3D>() != nullptr) {
                    d.classe = TclasseDessin::maillage;
                    prepareDessinMaillage(f, i.dessin, d);
                } else {
                    d.classe = TclasseDessin::polyligne;
                    prepareDessinCourbe(f, 0, i.dessin, d);
                }
            } else if constexpr (std::is_same_v<L, std::vector<TinstantanePolyedre>>) {
                const TinstantanePolyedre& i = liste[static_cast<std::size_t>(k)];
                d = itemTrace(d.style, i.couleur, i.dansPlanIsole);
                d.classe = TclasseDessin::polyedre;
                ListeBornee<TsegmentEcran, nombreMaxAretesDessin> aretes;
                prepareAretesTraceMasquees(f, i, aretes);
                d.aretes.assign(aretes.begin(), aretes.end());
                for (const TareteDessin3D& a : i.aretes)
                    d.aretesSupprimees.push_back(
                        a.rienNeReste != 0 || (f.planIsole != 0 && a.dansPlanIsole == 0) ? 1 : 0);
            }
        },
        t.entrees);
}

bool visible(const TfigureVolfig& f, const TobjetVolfig& o) {
    if (o.genre == TgenreObjet::point)
        return styleBit12(o.style) ||
               (objetVisible(o.style) && (f.nomsPointsAffiches != 0 || champPointStyleNonNul(o.style)));
    return objetVisible(o.style);
}

}  // namespace

Chaine80 texteMathNom(const TfigureVolfig& f, std::uint8_t n) {
    const Chaine80 nom = nomEcritObjet(f, n);
    std::string t;
    if (f.objets[n].genre == TgenreObjet::vecteur || n == 2 || n == 3) t = "\\" + nom.texte() + "\\";
    else t = "\\" + nom.texte() + ";s:" + nom.texte() + "\\";
    Chaine80 c;
    c = t;
    return c;
}

void prepareDessinObjet(TfigureVolfig& f, int n) {
    if (n < premierObjetDessine || n > nombreMaxObjets) return;
    TblocDessin& bloc = blocDessin(f);
    auto& entree = bloc.dessinsObjets[static_cast<std::size_t>(n)];
    TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
    if (!genreObjetDansTable(o.construction)) return;
    const bool affichage = o.genre == TgenreObjet::affichage;
    if (o.indefini != 0 && !affichage) {
        rendsDessinEcran(bloc, entree);
        return;
    }
    if (!visible(f, o)) {
        rendsDessinEcran(bloc, entree);
        return;
    }
    TdessinObjet3D* d3 = f.tableDessins != nullptr ? f.tableDessins->dessin(n) : nullptr;
    if (d3 == nullptr && !affichage) {
        rendsDessinEcran(bloc, entree);
        return;
    }
    if (f.planIsole != 0 && !affichage) {
        if (f.planIsoleIndefini != 0 || !dansPlanIsoleSiPossible(o.construction) || d3->dansPlanIsole == 0) {
            rendsDessinEcran(bloc, entree);
            return;
        }
    }
    if (affichage) {
        calculeCouleurVariable(f, static_cast<std::uint8_t>(n));
        if (styleOctetBit0(o.style)) {
            rendsDessinEcran(bloc, entree);
            return;
        }
    }
    auto d = nouveauDessinEcran(bloc);
    d->style = o.style;
    d->classe = classeDessinPourGenre(o.genre, o.construction);
    bool fait = false;
    switch (d->classe) {
        case TclasseDessin::point: fait = prepareDessinPoint(f, n, *d3, *d); break;
        case TclasseDessin::segment: fait = prepareDessinSegment(f, *d3, *d); break;
        case TclasseDessin::polyligne: fait = prepareDessinCourbe(f, n, *d3, *d); break;
        case TclasseDessin::affichage: fait = prepareDessinAffichage(f, n, *d); break;
        case TclasseDessin::droiteGraduee: fait = prepareDessinAxeGradue(f, n, *d3, *d); break;
        case TclasseDessin::maillage: fait = prepareDessinMaillage(f, *d3, *d); break;
        case TclasseDessin::polyedre: fait = prepareDessinPolyedre(f, n, *d3, *d); break;
        case TclasseDessin::sphere:
            fait = o.genre == TgenreObjet::calotteSpherique ? prepareDessinCalotte(f, n, *d)
                                                            : prepareDessinSphere(f, n, *d3, *d);
            break;
        case TclasseDessin::solideRond: fait = prepareDessinSolideRond(f, n, *d3, *d); break;
        case TclasseDessin::aucune: break;
    }
    rendsDessinEcran(bloc, entree);
    if (fait) entree = std::move(d);
    else rendsDessinEcran(bloc, d);
}

void projetteTraces(TfigureVolfig& f) {
    TblocDessin& bloc = blocDessin(f);
    for (int n = premierObjetDessine; n <= nombreMaxObjets; ++n) {
        auto& items = bloc.tracesEcran[static_cast<std::size_t>(n)];
        const TtraceObjet* t = f.tableTraces != nullptr ? f.tableTraces->trace(n) : nullptr;
        items.clear();
        if (t == nullptr) continue;
        items.resize(static_cast<std::size_t>(t->nombreEntrees));
        for (int k = 0; k < t->nombreEntrees; ++k) {
            items[static_cast<std::size_t>(k)].style = f.objets[static_cast<std::size_t>(n)].style;
            projetteItem(f, *t, k, items[static_cast<std::size_t>(k)]);
        }
    }
}

void projetteDerniereTrace(TfigureVolfig& f) {
    if (f.tableTraces == nullptr) return;
    TblocDessin& bloc = blocDessin(f);
    for (int n = premierObjetDessine; n <= nombreMaxObjets; ++n) {
        TtraceObjet* t = f.tableTraces->trace(n);
        if (t == nullptr || t->misAJour == 0 || t->entreeCourante == 0) continue;
        auto& items = bloc.tracesEcran[static_cast<std::size_t>(n)];
        items.resize(static_cast<std::size_t>(t->nombreEntrees));
        const int k = t->entreeCourante - 1;
        items[static_cast<std::size_t>(k)].style = f.objets[static_cast<std::size_t>(n)].style;
        projetteItem(f, *t, k, items[static_cast<std::size_t>(k)]);
        t->misAJour = 0;
    }
}

void construitDessinsFigure(TfigureVolfig& f) {
    calculeZonesDessin(f);
    if (f.tableTraces != nullptr) projetteTraces(f);
    for (int n = premierObjetDessine; n <= f.nombreObjets; ++n) prepareDessinObjet(f, n);
}

void recalculeFigureEtDessins(TfigureVolfig& f) {
    try {
        preDessineTout(f);
        prepareSolidesMasquants(f);
        prepareTraces(f);
        construitDessinsFigure(f);
    } catch (...) {
        // The drawing data stays as far as it got.
    }
}

}  // namespace volfig
