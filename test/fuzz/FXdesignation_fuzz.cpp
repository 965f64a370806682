// Fuzz target of the hit test: the bytes describe a figure of hand-made
// objects (any kind, values that may be huge, infinite or not-a-number,
// parents, frame objects, drawing records with random vertices, samples and
// display boxes, sometimes a value range that runs off the pool), the band
// height, the request's set and kind, the tolerance and the cursor. The answer must be
// 0 or an existing object of the set that is drawn (or one of the origin and
// the axes), and every object's distance must be computed without a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "flatfig/langage/FXfrigo.h"
#include "flatfig/modele/FXdemandesSelection.h"
#include "flatfig/ecran/FXdesignation.h"
#include "flatfig/ecran/FXdessinTypes.h"

namespace {

using namespace flatfig;
using namespace commun;

class Lecteur {
public:
    Lecteur(const std::uint8_t* d, std::size_t n) : donnees(d), taille(n) {}
    bool fini() const { return position >= taille; }
    std::uint8_t octet() { return position < taille ? donnees[position++] : 0; }
    std::int16_t entier16() { return static_cast<std::int16_t>(octet() | (octet() << 8)); }
    // A value chosen among the degenerate ones, or a small real.
    double reel() {
        static constexpr double speciaux[] = {0, 1, -1, 0.25, 1e-12, 1e300, -1e300,
                                              std::numeric_limits<double>::infinity(),
                                              std::numeric_limits<double>::quiet_NaN(), -0.0};
        const std::uint8_t choix = octet();
        if (choix < 10) return speciaux[choix];
        return entier16() / 1000.0;
    }

private:
    const std::uint8_t* donnees;
    std::size_t taille;
    std::size_t position = 0;
};

constexpr TgenreObjet genres[] = {
    TgenreObjet::point, TgenreObjet::segment, TgenreObjet::droite, TgenreObjet::demiDroite,
    TgenreObjet::cercle, TgenreObjet::arc, TgenreObjet::repere, TgenreObjet::rectangle,
    TgenreObjet::polygone, TgenreObjet::courbe, TgenreObjet::affichage, TgenreObjet::cadre,
    TgenreObjet::demiPlan, TgenreObjet::reel, TgenreObjet::aucun};
constexpr int nombreGenres = sizeof(genres) / sizeof(genres[0]);

void remplitDessin(Lecteur& l, TdessinObjet& d) {
    d.c1 = l.entier16(), d.c2 = l.entier16(), d.c3 = l.entier16(), d.c4 = l.entier16();
    if (auto* p = dessinDeType<TdessinPolygone>(&d)) {
        p->nombre = static_cast<std::uint16_t>(l.octet() % (capaciteSommetsPolygone + 1));
        for (int k = 1; k <= p->nombre; ++k) p->sommets[static_cast<std::size_t>(k)] = {l.entier16(), l.entier16()};
    } else if (auto* c = dessinDeType<TdessinCourbe>(&d)) {
        c->nombre = static_cast<std::uint16_t>(l.octet() % 64);
        for (int k = 1; k <= c->nombre; ++k) c->echantillons[static_cast<std::size_t>(k)] = {l.octet(), l.entier16(), l.entier16()};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    Lecteur l(donnees, taille);
    auto figure = std::make_unique<TfigureFlatfig>();
    TfigureFlatfig& f = *figure;
    f.largeurDessin = 400;
    f.hauteurDessin = 400;
    initialiseFigureVide(f);
    f.zoom = l.octet() % 8 == 0 ? l.reel() : 20;
    calculeTransformationEcran(f);
    nouveauBlocDessin(f.fenetre.blocDessin);
    TblocDessin& bloc = *f.fenetre.blocDessin;
    f.hauteurZoneAffichages = l.octet() % 4 == 0 ? l.octet() : 0;
    const std::int32_t tolerance = l.octet();
    const std::int16_t x = l.entier16(), y = l.entier16();
    if (l.octet() % 2 == 0) bloc.dessins[objetRepere] = nouveauDessin(TtypeDessin::repere);

    while (!l.fini() && f.nombreObjets < nombreEntreesObjets - 1 && f.valeursUtilisees + 8 < capaciteValeurs) {
        const int a = ++f.nombreObjets;
        TobjetFlatfig& o = f.objets[static_cast<std::size_t>(a)];
        o = TobjetFlatfig{};
        o.genre = genres[l.octet() % nombreGenres];
        o.construction = l.octet() % 2 == 0 ? 34 : 0;
        o.style.motStyle = static_cast<std::uint16_t>(l.octet() << 8);
        o.objetDessinLie = l.octet() % 4 == 0 ? l.octet() : 0;
        o.nombreValeurs = static_cast<std::uint8_t>(l.octet() % 7);
        o.premiereValeur = static_cast<std::uint16_t>(f.valeursUtilisees + 1);
        for (int j = 0; j < o.nombreValeurs; ++j) f.valeurs[++f.valeursUtilisees] = l.reel();
        // Now and then a record whose values run past the pool.
        if (l.octet() == 255) o.premiereValeur = static_cast<std::uint16_t>(l.entier16());
        o.nombreParents = static_cast<std::uint8_t>(l.octet() % 3);
        o.premierParent = static_cast<std::uint16_t>(f.parentsUtilises + 1);
        for (int k = 0; k < o.nombreParents; ++k) f.listeParents[++f.parentsUtilises] = l.octet();
        static constexpr TtypeDessin types[] = {TtypeDessin::aucun, TtypeDessin::point, TtypeDessin::polygone,
                                                TtypeDessin::courbe, TtypeDessin::affichage};
        const TtypeDessin type = types[l.octet() % 5];
        if (type != TtypeDessin::aucun) {
            bloc.dessins[static_cast<std::size_t>(a)] = nouveauDessin(type);
            remplitDessin(l, *bloc.dessins[static_cast<std::size_t>(a)]);
        }
    }

    TensembleObjets eligibles;
    eligibles.set();
    for (int k = 0; k < 8; ++k) eligibles.reset(l.octet());

    const auto verifie = [&](int choisi, const TensembleObjets& admis) {
        if (choisi == 0) return;
        const bool existe = choisi <= f.nombreObjets && admis.test(static_cast<std::size_t>(choisi));
        const bool vu = choisi <= objetAxeY || bloc.dessins[static_cast<std::size_t>(choisi)] != nullptr;
        if (!existe || !vu) __builtin_trap();
    };
    verifie(objetSousCurseurParmi(f, x, y, eligibles, tolerance), eligibles);
    // The same click for a request kind, through the set that kind admits.
    const TgenreDemande demande = l.octet();
    fixeToleranceSelection(tolerance);
    verifie(objetSousCurseur(f, x, y, demande), objetsSelectionnables(f, demande, true));
    for (int a = 1; a <= f.nombreObjets; ++a) {
        const double d = distanceDesignation(f, a, x, y, tolerance);
        if (d < 0) __builtin_trap();
    }
    libereBlocDessin(f.fenetre.blocDessin);
    return 0;
}
