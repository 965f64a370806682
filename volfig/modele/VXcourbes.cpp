#include "volfig/modele/VXcourbes.h"

#include <array>
#include <cmath>

#include "commun/GardeFlottant.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXechantillons.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {
namespace {

using u8 = std::uint8_t;

constexpr TnumeroConstruction courbeParametree = 23;
constexpr double ecartMinimalBornes = 1e-10;

// Where a curve's point goes: origin + a i + b j + c k, or (a, b, c) itself.
struct TrepereCourbe {
    bool identite = true;
    Tvecteur o, i, j, k;
    Tvecteur image(double a, double b, double c) const {
        if (identite) return {a, b, c};
        return o + a * i + b * j + c * k;
    }
};

// The frame of a curve of a parameter: its first parent, object 1 (or none)
// standing for the identity.
TrepereCourbe repereParametre(const TfigureVolfig& f, u8 n) {
    const u8 r = parent1(f, n);
    TrepereCourbe repere;
    if (r <= 1) return repere;
    repere.identite = false;
    repere.o = vecteurValeurs(f, r, 1);
    repere.i = vecteurValeurs(f, r, 4);
    repere.j = vecteurValeurs(f, r, 7);
    repere.k = vecteurValeurs(f, r, 10);
    return repere;
}

// The plane of a curve Y = f(X): three points, or a plane object's frame as
// it holds it (its second parent byte 0). False for three aligned points,
// which span no plane to draw in.
bool reperePlan(const TfigureVolfig& f, u8 n, TrepereCourbe& repere) {
    repere.identite = false;
    repereDuPlanArgument(f, parent1(f, n), parent2(f, n), parent3(f, n), repere.o, repere.i, repere.j,
                         TrepereObjetPlan::tenu);
    return parent2(f, n) == 0 || !colineaires(repere.i, repere.j);
}

// The curve's point at parameter t from its prepared formulas.
class PointsCourbe {
public:
    PointsCourbe(const TfigureVolfig& f, u8 n, const TrepereCourbe& repere, bool parametree)
        : f_(f), n_(n), repere_(repere), parametree_(parametree) {
        const int premiere = f.objets[n].debutCodes + 3;
        for (int k = 0; k < (parametree ? 3 : 1); ++k) prepareContexteFormule(f, n, 5 + k, premiere + k, formules_[k]);
    }

    // False when a formula fails or the point leaves the figure's bounds.
    bool point(double t, Tvecteur& p) const {
        std::array<double, 3> v{};
        for (int k = 0; k < (parametree_ ? 3 : 1); ++k)
            if (!evalueExpression(f_, n_, formules_[static_cast<std::size_t>(k)], t, v[static_cast<std::size_t>(k)]))
                return false;
        p = parametree_ ? repere_.image(v[0], v[1], v[2]) : repere_.image(t, v[0], 0);
        return dansLesBornes(f_, p);
    }

private:
    const TfigureVolfig& f_;
    u8 n_;
    TrepereCourbe repere_;
    bool parametree_;
    std::array<TcontexteFormuleCourbe, 3> formules_{};
};

// The run state of a sampling: no point yet, one point without a known
// direction, or a direction known.
enum class Tsuite : u8 { aucune, unPoint, direction };

}  // namespace

void prepareContexteFormule(const TfigureVolfig& f, u8 n, int indexValeur, int entree,
                            TcontexteFormuleCourbe& contexte) {
    contexte = {};
    contexte.entree = entree;
    if (entree < 1 || entree > capaciteCodes) return;
    const TfigureVolfig::TentreeCode& e = f.codes[static_cast<std::size_t>(entree)];
    if (e.formuleConstante != 0) {
        contexte.valeur = valeur(f, n, indexValeur);
        return;
    }
    contexte.forme = TcontexteFormuleCourbe::Tforme::programme;
    // A formula made of its free variable alone has no instruction and
    // refers to no object: its value is the parameter.
    const std::size_t debut = e.debutInstructions;
    if (e.nombreInstructions >= 3 && debut >= 1 && debut + 2 < f.instructions.size()) {
        const int objets = f.instructions[debut + 1];
        const int variables = f.instructions[debut + 2];
        if (objets == 0 && variables >= 1 && e.nombreInstructions < objets + variables + 5)
            contexte.forme = TcontexteFormuleCourbe::Tforme::parametre;
    }
}

bool evalueExpression(const TfigureVolfig& f, u8 n, const TcontexteFormuleCourbe& contexte, double t,
                      double& resultat) {
    switch (contexte.forme) {
        case TcontexteFormuleCourbe::Tforme::constante: resultat = contexte.valeur; break;
        case TcontexteFormuleCourbe::Tforme::parametre: resultat = t; break;
        case TcontexteFormuleCourbe::Tforme::programme: {
            std::array<double, 3> r{};
            bool calcule = false;
            bool faute = false;
            {
                // A fault at one parameter only makes that sample invalid.
                commun::SuiviFautes suivi;
                const double variables[1] = {t};
                calcule = evalueFormuleObjet(f, n, contexte.entree, variables, r);
                faute = suivi.fautesFinales();
            }
            if (!calcule || faute) return false;
            resultat = r[0];
            break;
        }
    }
    return std::isfinite(resultat);
}

void calculeCourbe(TfigureVolfig& f, u8 n) {
    const TobjetVolfig& o = f.objets[n];
    if (!objetVisible(o.style)) return;
    constexpr std::array<std::array<int, 2>, 3> formulesVersValeurs{{{1, 3}, {2, 4}, {3, 1}}};
    for (const auto& [k, v] : formulesVersValeurs) {
        valeurFormuleObjet(f, n, k, v);
        if (o.indefini != 0) return;
    }
    echantillonneCourbe(f, n);
}

void echantillonneCourbe(TfigureVolfig& f, u8 n) {
    const TobjetVolfig& o = f.objets[n];
    const bool parametree = o.construction == courbeParametree;
    int nombre = 0;
    if (!nombreEchantillonsValide(f, n, valeur1(f, n), nombre)) {
        rendIndefini(f, n, phraseNombrePointsCourbe);
        return;
    }
    const double t0 = valeur3(f, n);
    const double t1 = valeur4(f, n);
    if (!(std::fabs(t1 - t0) >= ecartMinimalBornes)) {
        rendIndefini(f, n, phraseBornesIncorrectes);
        return;
    }
    if (o.nombreCodes < (parametree ? 6 : 4)) {
        rendIndefini(f, n, phraseCalculImpossible);
        return;
    }
    TrepereCourbe repere;
    if (parametree) {
        repere = repereParametre(f, n);
    } else if (!reperePlan(f, n, repere)) {
        rendIndefini(f, n, phrasePointsAlignes);
        return;
    }
    const PointsCourbe courbe(f, n, repere, parametree);
    const double pas = (t1 - t0) / (nombre - 1);

    // A sample whose chord turns sharply from the previous direction is
    // joined only when the curve evaluated halfway runs straight between them.
    Tvecteur precedent, direction;
    double tPrecedent = t0;
    const auto testMilieu = [&](double t, const Tvecteur& p) {
        Tvecteur milieu;
        if (!courbe.point((tPrecedent + t) / 2, milieu)) return Tsuite::unPoint;
        Tvecteur h1 = milieu - precedent;
        Tvecteur h2 = p - milieu;
        const bool n1 = normaliseSiPossible(h1);
        const bool n2 = normaliseSiPossible(h2);
        if (n2) direction = h2;
        return !n1 || !n2 || directionsProches(h1, h2) ? Tsuite::direction : Tsuite::unPoint;
    };

    Tsuite suite = Tsuite::aucune;
    int ranges = 0;
    for (int k = 0; k < nombre; ++k) {
        const double t = t0 + k * pas;
        Tvecteur p;
        if (!courbe.point(t, p)) {
            suite = Tsuite::aucune;
            continue;
        }
        switch (suite) {
            case Tsuite::aucune: suite = Tsuite::unPoint; break;
            case Tsuite::unPoint: suite = testMilieu(t, p); break;
            case Tsuite::direction: {
                Tvecteur nouvelle = p - precedent;
                if (!normaliseSiPossible(nouvelle)) break;  // the same point: joined
                if (directionsProches(nouvelle, direction)) direction = nouvelle;
                else suite = testMilieu(t, p);
                break;
            }
        }
        rangeEchantillon(f, n, ranges++, suite == Tsuite::unPoint ? 1 : 0, p);
        precedent = p;
        tPrecedent = t;
    }
    ecritValeurs(f, n, 2, {static_cast<double>(ranges)});
    if (ranges == 0) rendIndefini(f, n, 0);
}

}  // namespace volfig
