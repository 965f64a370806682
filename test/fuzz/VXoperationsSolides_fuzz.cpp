// Fuzz target of the questions asked of a solid record (point inside,
// segment clipping, area, volume, perimeter, what it hides in a view), of
// the net built on it and of a free point's frame in it, on records read raw from the input, as a damaged or foreign record would come: the first byte chooses
// the kind, the next ones its counts, vertex lists, planes and points (a
// byte -128 is followed by the eight bytes of any double, not-a-number and
// infinities included; other bytes are small grid values). The record is
// asked alone and through an object of a figure whose slot byte is read
// too. Nothing may fault or read outside the record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "volfig/modele/VXmasquesCalotte.h"
#include "volfig/modele/VXmasquesSphereDisque.h"
#include "volfig/modele/VXoperationsSolides.h"
#include "volfig/modele/VXpatrons.h"
#include "volfig/modele/VXpointsPolygone.h"
#include "volfig/modele/VXsolidesRonds.h"

namespace {

class Lecteur {
public:
    Lecteur(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    std::uint8_t octet() { return k_ < n_ ? d_[k_++] : 0; }
    double reel() {
        const auto b = static_cast<std::int8_t>(octet());
        if (b != -128) return b / 8.0;
        double x = 0;
        std::uint8_t brut[sizeof x];
        for (auto& o : brut) o = octet();
        std::memcpy(&x, brut, sizeof x);
        return x;
    }
    volfig::Tvecteur vecteur() {
        const double x = reel(), y = reel();
        return {x, y, reel()};
    }
    volfig::Tplan plan() {
        const double a = reel(), b = reel(), c = reel();
        return {a, b, c, reel()};
    }

private:
    const std::uint8_t* d_;
    std::size_t n_, k_ = 0;
};

template <class Face>
void remplitFaces(Lecteur& l, std::array<Face, volfig::nombreMaxFacesSolide + 1>& faces) {
    const int nombre = l.octet() % 8;
    for (int k = 0; k < nombre; ++k) {
        Face& face = faces[l.octet() % faces.size()];
        face.nombreSommets = l.octet();
        for (auto& s : face.sommets) s = l.octet() % 12;  // mostly valid vertex numbers
        face.sommets[l.octet() % face.sommets.size()] = l.octet();
        face.plan = l.plan();
    }
}

void remplit(Lecteur& l, volfig::Tsolide& s) {
    switch (l.octet() % 6) {
    case 0: {
        auto& p = s.emplace<volfig::TsolidePolyedre>();
        p.polygone = l.octet() & 1;
        p.nombreSommets = l.octet();
        p.nombreFaces = l.octet();
        for (int k = 1; k <= 12; ++k) p.sommets[k] = l.vecteur();
        remplitFaces(l, p.faces);
        p.centre = l.vecteur();
        break;
    }
    case 1: {
        auto& p = s.emplace<volfig::TsolideSphere>();
        p.centre = l.vecteur();
        p.rayon = l.reel();
        break;
    }
    case 2: {
        auto& p = s.emplace<volfig::TsolideDisque>();
        p.centre = l.vecteur();
        p.plan = l.plan();
        p.rayon = l.reel();
        break;
    }
    case 3: {
        auto& p = s.emplace<volfig::TsolidePatron>();
        p.nombreSommets = l.octet();
        p.nombreFaces = l.octet();
        for (int k = 1; k <= 12; ++k) p.sommets[k] = l.vecteur();
        remplitFaces(l, p.faces);
        break;
    }
    case 4: {
        auto& p = s.emplace<volfig::TsolideRond>();
        const volfig::Tvecteur c1 = l.vecteur(), c2 = l.vecteur();
        const double r1 = l.reel();
        if (volfig::construitSolideRond(c1, r1, c2, l.reel(), p) == 0 && (l.octet() & 1) == 0) break;
        // Or fields as they come, inconsistent with each other.
        p.cone = l.octet() & 1;
        p.cylindre = l.octet() & 1;
        p.hauteur = l.reel();
        p.hauteurSommet = l.reel();
        p.r1 = l.reel();
        p.r1Carre = l.reel();
        p.cosAlphaCarre = l.reel();
        p.u = l.vecteur();
        p.sommet = l.vecteur();
        break;
    }
    default: {
        auto& p = s.emplace<volfig::TsolideCalotte>();
        p.centre = l.vecteur();
        p.rayon = l.reel();
        p.planBase = l.plan();
        p.rayonBase = l.reel();
        p.sansBase = l.octet() & 1;
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    Lecteur l(donnees, taille);
    auto s = std::make_unique<volfig::Tsolide>();
    remplit(l, *s);
    volfig::Tvecteur p = l.vecteur(), q = l.vecteur();
    bool rien = false;
    (void)volfig::pointDansSolide(*s, p);
    (void)volfig::aireSolide(*s);
    (void)volfig::volumeSolide(*s);
    if (auto* polyedre = std::get_if<volfig::TsolidePolyedre>(s.get())) {
        (void)volfig::perimetrePolygone(*polyedre);
        (void)volfig::aireFace(*polyedre, l.octet());
        // A net of it: the record's face tree is checked before it is followed.
        auto patron = std::make_unique<volfig::TsolidePatron>();
        (void)volfig::construitPatron(*polyedre, (l.octet() % 5) / 4.0, *patron);
    }
    volfig::decoupeSegmentParSolide(*s, p, q, rien);

    // What it hides in a view read from the input.
    static const auto vue = std::make_unique<volfig::TfigureVolfig>();
    const volfig::Tvecteur direction = l.vecteur();
    vue->directionProfondeur = {direction.x, direction.y, direction.z};
    vue->echelleEntiere = l.reel();
    const volfig::TpointEntier entier{static_cast<std::int8_t>(l.octet()) * 64, static_cast<std::int8_t>(l.octet()) * 64,
                                      static_cast<std::int8_t>(l.octet()) * 64};
    double tmin = 0, tmax = 0;
    if (auto* sphere = std::get_if<volfig::TsolideSphere>(s.get())) {
        volfig::prepareSphereVue(*sphere, *vue);
        (void)volfig::pointCacheParSphere(*sphere, entier);
        (void)volfig::cacheSegmentParSphere(*sphere, p, q, tmin, tmax);
    } else if (auto* disque = std::get_if<volfig::TsolideDisque>(s.get())) {
        volfig::prepareDisqueVue(*disque, *vue);
        (void)volfig::pointCacheParDisque(*disque, entier);
        (void)volfig::cacheSegmentParDisque(*disque, p, q, tmin, tmax);
    } else if (auto* calotte = std::get_if<volfig::TsolideCalotte>(s.get())) {
        volfig::prepareCalotteVue(*calotte, *vue);
        (void)volfig::pointCacheParCalotte(*calotte, entier);
        (void)volfig::cacheSegmentParCalotte(*calotte, p, q, tmin, tmax);
    } else if (auto* patron = std::get_if<volfig::TsolidePatron>(s.get())) {
        patron->ferme = l.octet() & 1;
        patron->nombreAretes = l.octet();
        volfig::prepareFacesPatron(*patron, *vue);
    }

    // Through an object of a figure: the record in slot 1, the object's
    // slot byte and its first parent read from the input. The figure also
    // holds a polygon object on slot 1 with a free point in it, whose frame
    // is built from whatever the slot holds.
    struct Figure {
        std::unique_ptr<volfig::TfigureVolfig> f = std::make_unique<volfig::TfigureVolfig>();
        std::uint8_t point = 0;
        Figure() {
            volfig::placeObjetsDeBase(*f);
            volfig::creeTableSolides(*f);
            volfig::creeTablePolygones(*f);
            commun::TnumeroPhrase erreur = 0;
            const auto polygone =
                volfig::ajouteObjet(*f, {commun::TgenreObjet::polygoneConvexe, 135, "", {}, {}}, erreur);
            f->objets[polygone].emplacementAnnexe = 1;
            point = volfig::ajouteObjet(
                *f, {commun::TgenreObjet::point, volfig::pointLibreDansPolygone, "", {0, 0, 0, 0.2, 0.3}, {polygone}},
                erreur);
            f->objets[point].emplacementAnnexe = volfig::creePolygonePourObjet(*f, volfig::pointLibreDansPolygone);
        }
        ~Figure() {
            volfig::libereTablePolygones(*f);
            volfig::libereTableSolides(*f);
        }
    };
    static Figure figure;
    volfig::TfigureVolfig* f = figure.f.get();
    auto* table = volfig::tableSolides(*f);
    table->places[1] = std::move(s);
    const std::uint8_t objet = l.octet() % (f->nombreObjets + 1);
    const auto sauve = f->objets[objet];
    f->objets[objet].emplacementAnnexe = l.octet();
    f->objets[objet].debutParents = l.octet();
    f->objets[objet].nombreParents = 1;
    (void)volfig::pointDansSolide(*f, objet, p.x, p.y, p.z);
    (void)volfig::aireSolide(*f, objet);
    (void)volfig::volumeSolide(*f, objet);
    volfig::decoupeSegmentParSolide(*f, objet, p, q, rien);
    f->objets[objet] = sauve;
    f->placementAleatoire = l.octet() & 1;
    f->placementsAleatoires.set(figure.point);
    volfig::placePointPolygone(*f, figure.point);
    double u = 0, v = 0;
    (void)volfig::coordonneesDansPolygone(*f, figure.point, p, u, v);
    table->places[1].reset();
    return 0;
}
