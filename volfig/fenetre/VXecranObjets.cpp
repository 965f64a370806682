#include "volfig/fenetre/VXecranObjets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXcoutures.h"
#include "volfig/modele/VXdessinEcran.h"
#include "volfig/ecran/VXpreDessins.h"
#include "volfig/ecran/VXtraces.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXmesuresConstruction.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXexportsPlans.h"
#include "volfig/fenetre/VXprimitivesDessin.h"

namespace volfig {

namespace {

using commun::Chaine255;
using commun::Chaine80;

constexpr const char* uniteSolides = "space solids drawing";

// Constructions drawn while a plane is isolated, when their record lies in it.
constexpr bool dansPlanIsoleSiPossible(int c) {
    constexpr std::pair<int, int> plages[] = {
        {1, 21},    {23, 37},   {71, 71},   {105, 105}, {125, 125}, {130, 142}, {144, 144}, {146, 148},
        {150, 151}, {153, 153}, {155, 156}, {161, 162}, {173, 176}, {181, 182}, {184, 184}, {188, 189},
        {192, 192}, {197, 197}, {201, 203}, {206, 206}, {209, 213}, {218, 219}, {227, 227}, {244, 249},
    };
    for (const auto& [a, b] : plages)
        if (c >= a && c <= b) return true;
    return false;
}

constexpr TnumeroConstruction constructionTexte = 126;

TpositionEcran projette(const TfigureVolfig& f, const TpointEntier& p, bool plumeLevee) {
    TpositionEcran position;
    fixePosition(position, plumeLevee, projeteX(f, p), projeteY(f, p));
    return position;
}

// Without opaque solids nothing is hidden: a segment record holds the two
// projected ends as one visible piece.
void prepareSegment(const TfigureVolfig& f, const TpointEntier& a, const TpointEntier& b, TsegmentEcran& s) {
    s = {};
    s.x[0] = projeteX(f, a);
    s.y[0] = projeteY(f, a);
    s.x[1] = projeteX(f, b);
    s.y[1] = projeteY(f, b);
    s.nombre = 2;
}

bool prepareDessinPoint(TfigureVolfig& f, int n, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinPoint3D* p = d3.partSi<TdessinPoint3D>();
    if (p == nullptr) return false;
    d.x = projeteX(f, p->p);
    d.y = projeteY(f, p->p);
    if (horsFenetre(f, d.x, d.y)) return false;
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
    prepareSegment(f, l->premier, l->second, d.segment);
    return true;
}

bool prepareDessinCourbe(TfigureVolfig& f, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinPolyligne3D* c = d3.partSi<TdessinPolyligne3D>();
    if (c == nullptr) return false;
    d.positions.clear();
    d.positions.reserve(static_cast<std::size_t>(c->points.size()));
    for (const TpointDessin3D& p : c->points) d.positions.push_back(projette(f, p.p, p.nouveauMorceau != 0));
    return true;
}

bool prepareDessinMaillage(TfigureVolfig& f, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinMaillage3D* m = d3.partSi<TdessinMaillage3D>();
    if (m == nullptr) return false;
    d.drapeauxMaillage = {m->directionsEchangees, m->rangeeSeule, m->tousNoeudsGardes};
    d.lignes = static_cast<std::uint16_t>(m->nv);
    d.colonnes = static_cast<std::uint16_t>(m->nu);
    d.positions.assign(static_cast<std::size_t>(m->noeuds.size()), TpositionEcran{});
    for (int k = 0; k < m->noeuds.size(); ++k) {
        const TnoeudDessin3D& nd = m->noeuds[k];
        TpositionEcran& p = d.positions[static_cast<std::size_t>(k)];
        fixePositionDefinie(p, nd.absent != 0, nd.absent != 0 ? 0 : projeteX(f, nd.p),
                            nd.absent != 0 ? 0 : projeteY(f, nd.p));
    }
    return true;
}

bool prepareDessinAxeGradue(TfigureVolfig& f, int n, const TdessinObjet3D& d3, TdessinEcran& d) {
    const TdessinAxeGradue3D* a = d3.partSi<TdessinAxeGradue3D>();
    if (a == nullptr) return false;
    prepareSegment(f, a->premier, a->second, d.segment);
    d.graduations.clear();
    d.graduationsCachees.clear();
    for (const TpointEntier& g : a->graduations) {
        d.graduations.push_back({projeteX(f, g), projeteY(f, g)});
        d.graduationsCachees.push_back(0);
    }
    if (n < 8 || n > 10) {
        d.lettre = ' ';
        return true;
    }
    d.lettre = "xyz"[n - 8];
    d.lettreVisible = true;
    const std::int32_t ex = d.segment.x[1], ey = d.segment.y[1];
    Chaine80 lettre;
    lettre = std::string_view(&d.lettre, 1);
    TdessinEcran mesure;
    mesure.texte = lettre;
    std::int32_t w = 0, h = 0;
    tailleNomPoint(f, mesure, w, h);
    d.xLettre = ex > f.fenetre.largeurFenetre / 2 ? ex + 2 : ex - w - 2;
    d.yLettre = ey > f.fenetre.hauteurFenetre / 2 ? ey + 2 : ey - h - 2;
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
            const std::uint8_t s = parent2(f, a);
            texte = texteMathNom(f, parent1(f, s)).texte() + texteMathNom(f, parent2(f, s)).texte();
            if (!tousObjets10Valides(f)) texte += "/" + texteMathNom(f, parent1(f, a)).texte();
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
            const std::uint8_t plan = parent2(f, a);
            for (int k = 1; k <= f.objets[plan].nombreParents; ++k)
                texte += texteMathNom(f, parent(f, plan, k)).texte();
            if (!sansObjetCategorie7(f)) texte += "/" + texteMathNom(f, parent1(f, a)).texte();
            texte += ":";
            texte += o.indefini != 0 ? " *" : texteEquationPlan(f, a).texte();
            break;
        }
        default: texte = o.indefini != 0 ? " *" : ""; break;
    }
    d.texte = std::string_view(texte).substr(0, 80);
    std::int32_t dessus = 0, dessous = 0, largeur = 0;
    std::uint8_t resultat = 0;
    Chaine255 t;
    t = d.texte.vue();
    if (const auto mesure = exportsPlans().math.encombrementExpG; mesure != nullptr) {
        fixeFonte(4, 2);
        mesure(commun::versHote(&t), &dessus, &dessous, FX_PILE(&largeur, &resultat));
    }
    if (f.grandsCaracteres != 0) {
        largeur = largeur * 26 / 8;
        dessus = dessus * 45 / 15;
        dessous = dessous * 45 / 15;
    }
    d.largeur = largeur;
    // The plane library measures downwards from the text's first row: its
    // top (0, or above it for a tall formula) and its bottom; the box's
    // height is the distance between them.
    d.hauteur = dessous - dessus;
    d.dessous = dessous;
    d.x = std::max(1, std::min(d.x, f.fenetre.largeurFenetre - 50));
    d.y = std::max(2, std::min(d.y, f.hauteurZoneAffichage - 14));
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
            } else if constexpr (std::is_same_v<L, std::vector<TpositionTraceLigne>>) {
                const TpositionTraceLigne& l = liste[static_cast<std::size_t>(k)];
                d = itemTrace(d.style, l.couleur, l.dansPlanIsole);
                d.classe = TclasseDessin::segment;
                prepareSegment(f, l.premier, l.second, d.segment);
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
                    prepareDessinCourbe(f, i.dessin, d);
                }
            } else if constexpr (std::is_same_v<L, std::vector<TinstantanePolyedre>>) {
                const TinstantanePolyedre& i = liste[static_cast<std::size_t>(k)];
                d = itemTrace(d.style, i.couleur, i.dansPlanIsole);
                d.classe = TclasseDessin::polyedre;
                for (const TareteDessin3D& a : i.aretes) {
                    TsegmentEcran s;
                    prepareSegment(f, a.premier, a.second, s);
                    d.aretes.push_back(s);
                    d.aretesSupprimees.push_back(
                        a.rienNeReste != 0 || (f.planIsole != 0 && a.dansPlanIsole == 0) ? 1 : 0);
                }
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
        entree.reset();
        return;
    }
    if (!visible(f, o)) {
        entree.reset();
        return;
    }
    const TdessinObjet3D* d3 = f.tableDessins != nullptr ? f.tableDessins->dessin(n) : nullptr;
    if (d3 == nullptr && !affichage) {
        entree.reset();
        return;
    }
    if (f.planIsole != 0 && !affichage) {
        if (f.planIsoleIndefini != 0 || !dansPlanIsoleSiPossible(o.construction) || d3->dansPlanIsole == 0) {
            entree.reset();
            return;
        }
    }
    if (affichage) {
        calculeCouleurVariable(f, static_cast<std::uint8_t>(n));
        if (styleOctetBit0(o.style)) {
            entree.reset();
            return;
        }
    }
    auto d = std::make_unique<TdessinEcran>();
    d->style = o.style;
    d->classe = classeDessinPourGenre(o.genre, o.construction);
    bool fait = false;
    switch (d->classe) {
        case TclasseDessin::point: fait = prepareDessinPoint(f, n, *d3, *d); break;
        case TclasseDessin::segment: fait = prepareDessinSegment(f, *d3, *d); break;
        case TclasseDessin::polyligne: fait = prepareDessinCourbe(f, *d3, *d); break;
        case TclasseDessin::affichage: fait = prepareDessinAffichage(f, n, *d); break;
        case TclasseDessin::droiteGraduee: fait = prepareDessinAxeGradue(f, n, *d3, *d); break;
        case TclasseDessin::maillage: fait = prepareDessinMaillage(f, *d3, *d); break;
        case TclasseDessin::polyedre:
        case TclasseDessin::sphere:
        case TclasseDessin::solideRond:
        case TclasseDessin::aucune:
            // Solids need the hidden parts of the opaque solids.
            signaleCoutureVideVX(uniteSolides, "prepareDessinSolide");
            break;
    }
    if (fait) entree = std::move(d);
    else entree.reset();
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
        prepareTraces(f);
        construitDessinsFigure(f);
    } catch (...) {
        // The drawing data stays as far as it got.
    }
}

}  // namespace volfig
