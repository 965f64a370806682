#include "volfig/modele/VXcalculPrototype.h"

#include <algorithm>
#include <array>
#include <vector>

#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXfonctions.h"
#include "volfig/modele/VXlieux.h"
#include "volfig/modele/VXmaillages.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXsolides.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using u8 = std::uint8_t;
using G = TgenreObjet;

constexpr TnumeroConstruction lieuPoint = 37;

// The prototypes being computed, innermost last. A prototype reached again
// while it runs (an inner figure holding an object of a slot that was freed
// and reused by a prototype calling it) is refused, not followed down the
// stack.
class PrototypeEnCours {
public:
    explicit PrototypeEnCours(const TprototypeFigure& p) : p_(&p) {
        admis_ = std::find(pile().begin(), pile().end(), p_) == pile().end();
        if (admis_) pile().push_back(p_);
    }
    ~PrototypeEnCours() {
        if (admis_) pile().pop_back();
    }
    PrototypeEnCours(const PrototypeEnCours&) = delete;
    PrototypeEnCours& operator=(const PrototypeEnCours&) = delete;
    bool admis() const { return admis_; }

private:
    static std::vector<const TprototypeFigure*>& pile() {
        static std::vector<const TprototypeFigure*> enCours;
        return enCours;
    }
    const TprototypeFigure* p_;
    bool admis_ = false;
};

// The locus-join switch for the inner figure's run: an inner point locus
// may skip its joining tests only when the locus made by the prototype has
// bit 11 of its style clear. Back to 1 on every way out.
class JonctionPourPrototype {
public:
    explicit JonctionPourPrototype(const TobjetVolfig& o) {
        if (o.construction == lieuPoint) interrupteurJonctionLieu = styleBit11(o.style) ? 0 : 1;
    }
    ~JonctionPourPrototype() { interrupteurJonctionLieu = 1; }
    JonctionPourPrototype(const JonctionPourPrototype&) = delete;
    JonctionPourPrototype& operator=(const JonctionPourPrototype&) = delete;
};

// Value k (from 1) of object b of g; false, nothing written, past b's values.
bool ecritValeurInterne(TfigureVolfig& g, u8 b, int k, double v) {
    const TobjetVolfig& o = g.objets[b];
    const std::size_t i = static_cast<std::size_t>(o.debutValeurs) + static_cast<std::size_t>(k) - 1;
    if (k < 1 || k > o.nombreValeurs || o.debutValeurs < 1 || i >= g.valeurs.size()) return false;
    g.valeurs[i] = v;
    return true;
}

// Values 1..nombre of a (in f) into b (in g), as many as both hold.
void copieValeurs(const TfigureVolfig& f, u8 a, TfigureVolfig& g, u8 b, int nombre) {
    const int n = std::min({nombre, static_cast<int>(f.objets[a].nombreValeurs), static_cast<int>(g.objets[b].nombreValeurs)});
    for (int k = 1; k <= n; ++k) ecritValeurInterne(g, b, k, valeur(f, a, k));
}

bool copieSolideObjet(const TfigureVolfig& f, u8 a, TfigureVolfig& g, u8 b) {
    const Tsolide* source = solideDePlace(f, f.objets[a].emplacementAnnexe);
    Tsolide* cible = solideDePlace(g, g.objets[b].emplacementAnnexe);
    return source != nullptr && cible != nullptr && copieSolide(*source, *cible);
}

bool copieMaillageObjet(TfigureVolfig& f, u8 a, TfigureVolfig& g, u8 b) {
    TtableMaillages* de = tableMaillages(f);
    TtableMaillages* vers = tableMaillages(g);
    const u8 s = f.objets[a].emplacementAnnexe;
    const u8 t = g.objets[b].emplacementAnnexe;
    if (de == nullptr || vers == nullptr || maillageDePlace(f, s) == nullptr || maillageDePlace(g, t) == nullptr)
        return false;
    if (de->places[s].index() != vers->places[t].index()) return false;
    copieMaillage(de->places[s], vers->places[t]);
    return true;
}

// The function record of a (in f) copied into the one of b (in g), in
// place: the records of g that call b keep their link.
bool copieFonctionObjet(const TfigureVolfig& f, u8 a, TfigureVolfig& g, u8 b) {
    const TfonctionNumerique* source = fonctionDeObjet(f, a);
    TfonctionNumerique* cible = fonctionDeObjet(g, b);
    if (source == nullptr || cible == nullptr) return false;
    copieFonctionDans(*source, *cible);
    return true;
}

bool genreSolideSeul(G genre) {
    return genre == G::polyedreConvexe || genre == G::polygoneConvexe || genre == G::cylindre || genre == G::cone ||
           genre == G::troncCone;
}

// The walk of the object's arguments: its parent bytes in order, its
// formulas in order, and its values after the result's r.
class Arguments {
public:
    Arguments(TfigureVolfig& f, u8 n, int r) : f_(f), n_(n), valeur_(r) {}
    // The next parent byte; 0 past the object's parents.
    u8 parentSuivant() {
        const TobjetVolfig& o = f_.objets[n_];
        return position_ <= o.nombreParents ? parent(f_, n_, position_++) : 0;
    }
    // The next formula evaluated into the object's next `largeur` values;
    // false when it fails (the object then undefined with 425) or the
    // object has no room for them.
    bool formuleSuivante(int largeur, std::array<double, 3>& resultat) {
        TobjetVolfig& o = f_.objets[n_];
        const int v = valeur_ + 1;
        valeur_ += largeur;
        ++formule_;
        if (valeur_ > o.nombreValeurs) {
            rendIndefini(f_, n_, phraseCalculImpossible);
            return false;
        }
        valeurFormuleObjet(f_, n_, formule_, v);
        if (o.indefini != 0) return false;
        for (int j = 0; j < largeur; ++j) resultat[static_cast<std::size_t>(j)] = valeur(f_, n_, v + j);
        return true;
    }

private:
    TfigureVolfig& f_;
    u8 n_;
    int position_ = 1;
    int formule_ = 0;
    int valeur_;
};

// An argument that is an object of f before n.
bool objetArgument(const TfigureVolfig& f, u8 n, u8 a) { return a >= 1 && a < n && a <= f.nombreObjets; }

// Given object b of the inner figure g receives its argument. False when
// the object made by the prototype is then undefined (the phrase written,
// or none for a direction or plane that cannot be taken).
bool transmetDonnee(TfigureVolfig& f, u8 n, Arguments& arguments, TfigureVolfig& g, u8 b) {
    const G genre = g.objets[b].genre;
    const auto refuse = [&] {
        rendIndefini(f, n, phraseCalculImpossible);
        return false;
    };
    const auto valeursDe = [&](int nombre) {
        const u8 a = arguments.parentSuivant();
        if (!objetArgument(f, n, a)) return refuse();
        copieValeurs(f, a, g, b, nombre);
        return true;
    };
    switch (genre) {
        case G::point: return valeursDe(3);
        case G::segment: {
            const u8 a = arguments.parentSuivant();
            const u8 c = arguments.parentSuivant();
            if (!objetArgument(f, n, a) || (c != 0 && !objetArgument(f, n, c))) return refuse();
            Tvecteur p, q;
            coordonneesDeuxObjets(f, a, c, p, q);
            const double coordonnees[6] = {p.x, p.y, p.z, q.x, q.y, q.z};
            for (int k = 0; k < 6; ++k) ecritValeurInterne(g, b, k + 1, coordonnees[k]);
            return true;
        }
        case G::droite:
        case G::demiDroite: {
            const u8 a = arguments.parentSuivant();
            const u8 c = arguments.parentSuivant();
            if (!objetArgument(f, n, a) || (c != 0 && !objetArgument(f, n, c))) return refuse();
            copieValeurs(f, a, g, b, 9);
            Tvecteur u;
            u8 indefini = 0;
            vecteurUnitaire(f, a, c, u, indefini);
            if (indefini != 0) {
                f.objets[n].indefini = 1;
                return false;
            }
            ecritValeurInterne(g, b, 4, u.x);
            ecritValeurInterne(g, b, 5, u.y);
            ecritValeurInterne(g, b, 6, u.z);
            return true;
        }
        case G::cercle:
        case G::sphere: {
            const u8 a = arguments.parentSuivant();
            if (!objetArgument(f, n, a)) return refuse();
            copieValeurs(f, a, g, b, genre == G::cercle ? 10 : 4);
            return copieSolideObjet(f, a, g, b) || refuse();
        }
        case G::arc: return valeursDe(11);
        case G::repere:
        case G::transformation: return valeursDe(12);
        case G::uniteLongueur: return valeursDe(1);
        case G::reel:
        case G::vecteur: {
            const int largeur = genre == G::reel ? 1 : 3;
            std::array<double, 3> v{};
            if (!arguments.formuleSuivante(largeur, v)) return false;
            for (int k = 0; k < largeur; ++k) ecritValeurInterne(g, b, k + 1, v[static_cast<std::size_t>(k)]);
            return true;
        }
        case G::fonction:
        case G::suite:
        case G::fonction2Variables:
        case G::fonction3Variables: {
            const u8 a = arguments.parentSuivant();
            if (!objetArgument(f, n, a)) return refuse();
            return copieFonctionObjet(f, a, g, b) || refuse();
        }
        case G::plan: {
            const u8 a = arguments.parentSuivant();
            const u8 c = arguments.parentSuivant();
            const u8 d = arguments.parentSuivant();
            if (!objetArgument(f, n, a) || (c != 0 && !objetArgument(f, n, c)) || (d != 0 && !objetArgument(f, n, d)))
                return refuse();
            copieValeurs(f, a, g, b, 13);
            Tplan plan;
            u8 indefini = 0;
            equationDuPlan(f, a, c, d, plan, indefini);
            if (indefini != 0) {
                f.objets[n].indefini = 1;
                return false;
            }
            const double coefficients[4] = {plan.a, plan.b, plan.c, plan.d};
            for (int k = 0; k < 4; ++k) ecritValeurInterne(g, b, k + 1, coefficients[k]);
            return true;
        }
        default:
            if (!genreSolideSeul(genre)) return true;
            {
                const u8 a = arguments.parentSuivant();
                if (!objetArgument(f, n, a)) return refuse();
                return copieSolideObjet(f, a, g, b) || refuse();
            }
    }
}

// The driven colour of the inner result passed on to the object.
void copieCouleurResultat(TfigureVolfig& g, u8 d, TobjetVolfig& o) {
    calculeCouleurVariable(g, d);
    const TstyleObjet& s = g.objets[d].style;
    const bool indefinie = (s.motStyle & 1u) != 0;
    fixeStyleBit0(o.style, indefinie);
    if (indefinie) return;
    o.style.rouge = s.rouge;
    o.style.vert = s.vert;
    o.style.bleu = s.bleu;
}

// A prototype with dummy variables: the object's function record gets what
// its calls need and a private copy of the inner figure.
void prepareFonctionPrototype(TfigureVolfig& f, u8 n, const TprototypeFigure& p, TfigureVolfig& g) {
    TobjetVolfig& o = f.objets[n];
    TfonctionNumerique* r = fonctionDeObjet(f, n);
    const u8 d = g.nombreObjets;
    if (r == nullptr || r->genre != TgenreFonction::prototype || p.nombreMuettes > maxVariablesMuettes ||
        g.objets[d].nombreValeurs < 1) {
        rendIndefini(f, n, phraseCalculImpossible);
        return;
    }
    r->nombreMuettes = p.nombreMuettes;
    r->placesMuettes = {};
    for (int k = 0; k < p.nombreMuettes; ++k) {
        const u8 muette = p.objetsMuets[static_cast<std::size_t>(k)];
        if (muette < premierObjetUtilisateur || muette > d || g.objets[muette].nombreValeurs < 1) {
            rendIndefini(f, n, phraseCalculImpossible);
            return;
        }
        r->placesMuettes[static_cast<std::size_t>(k)] = g.objets[muette].debutValeurs;
    }
    r->objetsRecalcules = p.objetsRecalcules;
    r->premierRecalcule = p.premierRecalcule;
    r->placeResultat = g.objets[d].debutValeurs;
    // What does not vary is computed once, here: a failure of it makes the
    // function fail whatever its arguments.
    o.indefini = 0;
    for (int a = premierObjetUtilisateur; a <= d; ++a)
        if (p.objetsConstants.test(static_cast<std::size_t>(a)) && g.objets[a].indefini != 0) {
            rendIndefini(f, n, g.objets[a].phraseErreur);
            break;
        }
    r->figurePrivee.copieDe(g);
}

// A prototype without dummy variables: the inner result copied into the object.
void copieResultat(TfigureVolfig& f, u8 n, TfigureVolfig& g) {
    TobjetVolfig& o = f.objets[n];
    const u8 d = g.nombreObjets;
    const TobjetVolfig& resultat = g.objets[d];
    o.indefini = resultat.indefini;
    if (o.indefini != 0) {
        o.phraseErreur = resultat.phraseErreur;
        return;
    }
    if (genreAFonction(o.genre) && !copieFonctionObjet(g, d, f, n)) {
        rendIndefini(f, n, phraseCalculImpossible);
        return;
    }
    copieValeurs(g, d, f, n, resultat.nombreValeurs);
    if (o.nombreCellules != 0) {
        const std::size_t w = std::min(o.nombreCellules, resultat.nombreCellules);
        const std::size_t de = resultat.debutCellules;
        const std::size_t vers = o.debutCellules;
        if (w > 0 && de >= 1 && vers >= 1 && de + w <= g.cellules.size() && vers + w <= f.cellules.size())
            std::copy_n(g.cellules.begin() + static_cast<std::ptrdiff_t>(de), w,
                        f.cellules.begin() + static_cast<std::ptrdiff_t>(vers));
    }
    // The inner result's side record, when it has one, is the object's too.
    bool copie = true;
    if (resultat.emplacementAnnexe != 0 && resultat.genre == G::maillage) copie = copieMaillageObjet(g, d, f, n);
    else if (resultat.emplacementAnnexe != 0 && genreSolideDeObjet(resultat.genre) != TgenreSolide::aucun)
        copie = copieSolideObjet(g, d, f, n);
    if (!copie) rendIndefini(f, n, phraseCalculImpossible);
}

}  // namespace

void calculeObjetPrototype(TfigureVolfig& f, u8 n) {
    TobjetVolfig& o = f.objets[n];
    controleAntecedents(f, n);
    if (o.indefini != 0) return;  // 421 written
    TprototypeFigure* p = prototypeDeNumero(f, o.prototype);
    TfigureVolfig* interne = p != nullptr ? p->figureInterne.get() : nullptr;
    const int nombreDonnes = p != nullptr ? p->nombreDonnes : 0;
    if (p == nullptr || p->enDefinition != 0 || interne == nullptr || nombreDonnes > maxObjetsDonnes ||
        interne->nombreObjets < premierObjetUtilisateur + nombreDonnes) {
        rendIndefini(f, n, phraseCalculImpossible);
        return;
    }
    const PrototypeEnCours enCours(*p);
    if (!enCours.admis()) {
        rendIndefini(f, n, phraseCalculImpossible);
        return;
    }
    TfigureVolfig& g = *interne;
    // Curves inside are sampled for the view of the figure that shows them.
    g.borneInferieure = f.borneInferieure;
    g.borneSuperieure = f.borneSuperieure;
    g.echelleEntiere = f.echelleEntiere;
    const u8 d = g.nombreObjets;
    {
        const JonctionPourPrototype jonction(o);
        Arguments arguments(f, n, p->nombreMuettes > 0 ? 0 : g.objets[d].nombreValeurs);
        for (int i = 0; i < nombreDonnes; ++i)
            if (!transmetDonnee(f, n, arguments, g, static_cast<u8>(premierObjetUtilisateur + i))) return;
        for (int i = 0; i < nombreDonnes; ++i) g.objets[premierObjetUtilisateur + i].indefini = 0;
        for (int k = std::max<int>(p->premierObjetCree, premierObjetUtilisateur + nombreDonnes); k <= d; ++k)
            calculeObjet(g, static_cast<u8>(k));
    }
    if (p->couleurResultatPilotee != 0) copieCouleurResultat(g, d, o);
    if (p->nombreMuettes > 0) prepareFonctionPrototype(f, n, *p, g);
    else copieResultat(f, n, g);
}

void valeurFonctionPrototype(TfonctionNumerique& r, std::uint8_t& erreur, double& resultat, double x, double y,
                             double z) {
    TfigureVolfig* g = r.figurePrivee.get();
    const auto dansLesValeurs = [](std::uint16_t i) { return i >= 1 && i <= capaciteValeurs; };
    if (g == nullptr || r.nombreMuettes < 1 || r.nombreMuettes > 3 || !dansLesValeurs(r.placeResultat) ||
        g->nombreObjets < premierObjetUtilisateur) {
        erreur = 1;
        return;
    }
    const double arguments[3] = {x, y, z};
    for (int k = 0; k < r.nombreMuettes; ++k) {
        const std::uint16_t i = r.placesMuettes[static_cast<std::size_t>(k)];
        if (!dansLesValeurs(i)) {
            erreur = 1;
            return;
        }
        g->valeurs[i] = arguments[k];
    }
    for (int a = std::max<int>(r.premierRecalcule, premierObjetUtilisateur); a <= g->nombreObjets; ++a)
        if (r.objetsRecalcules.test(static_cast<std::size_t>(a))) calculeObjet(*g, static_cast<u8>(a));
    if (g->objets[g->nombreObjets].indefini != 0) {
        erreur = 1;
        return;
    }
    resultat = g->valeurs[r.placeResultat];
}

}  // namespace volfig
