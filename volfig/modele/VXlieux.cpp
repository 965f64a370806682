/*
 * Sweeps one or two driver parameters through their range and records where a dependent point
 * goes, as a curve cut into runs or as a grid of mesh nodes. Dependencies followed up from the
 * point and down from the driver are intersected, so a sample recomputes just the objects on the
 * way between them. The sweeps write straight into the figure's own values, so the point must be
 * read right after each placement. At the end the saved parameters go back in and the same lists
 * are recomputed from them.
 */
#include "volfig/modele/VXlieux.h"

#include <cmath>
#include <numbers>

#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXechantillons.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

// With any value other than 1, calculeLieuPoint takes the tested path whatever the locus's style
// bit says.
std::uint8_t interrupteurJonctionLieu = 1;

namespace {

using u8 = std::uint8_t;

constexpr TnumeroConstruction pointLibreSurCercle = 6;
constexpr TnumeroConstruction entierLibre = 44;
constexpr int valeurParametre = 4;  // a driver's parameter is its fourth value

bool indefini(const TfigureVolfig& f, u8 a) { return f.objets[a].indefini != 0; }

// A driver can be moved: an object before the locus holding a parameter.
bool piloteValide(const TfigureVolfig& f, u8 d, u8 n) {
    // The range test comes first so that the object table is read at a valid driver number. The
    // value count guarantees that writing the parameter stays inside the driver's own values.
    return d >= 1 && d < n && !indefini(f, d) && f.objets[d].nombreValeurs >= valeurParametre;
}

std::size_t positionParametre(const TfigureVolfig& f, u8 d) {
    // Value numbers start at 1 and positions at 0: with debutValeurs 20, the fourth value is at
    // position 23.
    return static_cast<std::size_t>(f.objets[d].debutValeurs + valeurParametre - 1);
}

Tvecteur coordonnees(const TfigureVolfig& f, u8 a) { return {valeur1(f, a), valeur2(f, a), valeur3(f, a)}; }

// The objects in both sets after the driver: those between D and M.
TensembleObjets ascendants(const TfigureVolfig& f, u8 pilote, u8 point) {
    TensembleObjets ensemble;
    ensemble.set(point);
    // One downward pass is enough as long as dependencies have lower numbers than the object. The
    // driver and anything below it may enter the set but are not expanded: with driver 3, point 8
    // on 5 and 2, and 5 on 3, the result is 8, 5, 3 and 2.
    for (int k = point; k > pilote; --k)
        if (ensemble.test(static_cast<std::size_t>(k))) ensemble |= ensembleDependances(f, static_cast<u8>(k));
    return ensemble;
}

TensembleObjets descendants(const TfigureVolfig& f, u8 pilote, u8 point) {
    TensembleObjets ensemble;
    ensemble.set(pilote);
    // The upward pass mirrors this: an object joins as soon as one of its dependencies is already
    // in the set. The driver is in from the start, even if nothing follows it.
    for (int k = pilote + 1; k <= point; ++k)
        if ((ensembleDependances(f, static_cast<u8>(k)) & ensemble).any()) ensemble.set(static_cast<std::size_t>(k));
    return ensemble;
}

// A driver moved to parameter t, then what follows it.
struct Tbalayage {
    TfigureVolfig& f;
    RoutineCalcul recalcule;
    void place(u8 pilote, const std::vector<u8>& liste, double t) const {
        f.valeurs[positionParametre(f, pilote)] = t;
        // The driver must be recomputed from its new parameter before the objects that read its
        // other values.
        recalcule(f, pilote);
        for (u8 a : liste) recalcule(f, a);
    }
};

// The run state of a sweep: no point yet, one point without a known
// direction, or a direction known.
enum class Tsuite : u8 { aucune, unPoint, direction };

}  // namespace

void objetsEntrePiloteEtPoint(const TfigureVolfig& f, u8 pilote, u8 point, bool& independant, std::vector<u8>& liste) {
    liste.clear();
    const TensembleObjets haut = ascendants(f, pilote, point);
    // A point that is the driver itself counts as dependent, with an empty list; a point numbered
    // below the driver is independent.
    independant = !haut.test(pilote);
    if (independant) return;
    const TensembleObjets entre = haut & descendants(f, pilote, point);
    // The driver is left out because Tbalayage::place recomputes it separately. Increasing order
    // brings an object's dependencies up to date before the object.
    for (int k = pilote + 1; k <= point; ++k)
        if (entre.test(static_cast<std::size_t>(k))) liste.push_back(static_cast<u8>(k));
}

// ------------------------------------------------------------ point locus

void calculeLieuPoint(TfigureVolfig& f, u8 n, RoutineCalcul recalcule) {
    const TobjetVolfig& o = f.objets[n];
    if (!objetVisible(o.style)) return;
    const u8 m = parent1(f, n);
    const u8 d = parent2(f, n);
    if (!piloteValide(f, d, n)) {
        rendIndefini(f, n, phrasePiloteNonValide);
        return;
    }
    // Starting from true sends an invalid traced point number to the same failure as an
    // independent one.
    bool independant = true;
    std::vector<u8> liste;
    if (m >= 1 && m < n) objetsEntrePiloteEtPoint(f, d, m, independant, liste);
    if (independant) {
        rendIndefini(f, n, phraseLieuIndependant);
        return;
    }
    const double v = valeurFormuleObjet(f, n, 1, 1);
    // o is a reference, so it shows a failure flagged by the formula's evaluation just above; that
    // phrase is kept.
    if (o.indefini != 0) return;
    int nombre = 0;
    if (!nombreEchantillonsValide(f, n, v, nombre)) {
        rendIndefini(f, n, phraseNombrePointsLieu);
        return;
    }
    const bool sansTest = !styleBit11(o.style) && interrupteurJonctionLieu == 1;
    const bool entier = f.objets[d].construction == entierLibre;
    // Both ends of the range are sampled: 5 samples give t = 0, 0.25, 0.5, 0.75 and 1, or steps of
    // pi/2 up to 2 pi on a circle.
    const double h = (f.objets[d].construction == pointLibreSurCercle ? 2 * std::numbers::pi : 1.0) / (nombre - 1);

    const Tbalayage balayage{f, recalcule};
    const double sauve = f.valeurs[positionParametre(f, d)];
    // The previous flag is saved rather than assumed to be 0, so a sweep started inside another
    // one leaves the outer one's flag as it was.
    const std::uint8_t balayageAvant = f.balayageLieu;
    f.balayageLieu = 1;
    // The traced point at parameter t, when defined and within the bounds.
    const auto point = [&](double t, Tvecteur& p) {
        balayage.place(d, liste, t);
        if (indefini(f, m)) return false;
        p = coordonnees(f, m);
        return dansLesBornes(f, p);
    };
    Tvecteur precedent, direction;
    // Joined through a sharp turn only when the point halfway runs straight.
    const auto testMilieu = [&](double t, const Tvecteur& p) {
        Tvecteur milieu;
        // This leaves the figure at the halfway parameter. That does no harm, since p has already
        // been read and the next sample places the driver again.
        if (!point(t - h / 2, milieu)) return Tsuite::unPoint;
        Tvecteur h1 = milieu - precedent;
        Tvecteur h2 = p - milieu;
        if (!normaliseSiPossible(h1) || !normaliseSiPossible(h2) || !directionsProches(h1, h2)) return Tsuite::unPoint;
        direction = h2;
        return Tsuite::direction;
    };

    Tsuite suite = Tsuite::aucune;
    int ranges = 0;
    for (int k = 0; k < nombre; ++k) {
        const double t = k * h;
        Tvecteur p;
        if (!point(t, p)) {
            // After a gap the next point starts a run without looking at precedent, which is out
            // of date by then.
            suite = Tsuite::aucune;
            continue;
        }
        bool range = true;
        if (sansTest) {
            // Joined without test, but never across a gap.
            suite = suite == Tsuite::aucune ? Tsuite::unPoint : Tsuite::direction;
        } else {
            switch (suite) {
                case Tsuite::aucune: suite = Tsuite::unPoint; break;
                case Tsuite::unPoint: suite = entier ? Tsuite::direction : testMilieu(t, p); break;
                case Tsuite::direction: {
                    // A free integer driver skips the direction tests: consecutive defined points
                    // are joined.
                    if (entier) break;
                    Tvecteur nouvelle = p - precedent;
                    if (!normaliseSiPossible(nouvelle)) {
                        // The point did not move: dropped, and the run broken.
                        suite = Tsuite::unPoint;
                        range = false;
                    } else if (directionsProches(nouvelle, direction)) {
                        direction = nouvelle;
                    } else {
                        suite = testMilieu(t, p);
                    }
                    break;
                }
            }
        }
        if (!range) continue;
        // Ranks advance with stored points, not samples: if the third of 5 samples is undefined,
        // the others get ranks 0 to 3 and rank 2 starts a new run.
        rangeEchantillon(f, n, ranges++, suite == Tsuite::unPoint ? 1 : 0, p);
        // A dropped point does not get here, so the next chord is still measured from the last
        // stored one.
        precedent = p;
    }

    // The driver and its list are recomputed from the saved parameter while balayageLieu is still
    // 1.
    balayage.place(d, liste, sauve);
    f.balayageLieu = balayageAvant;
    ecritValeurs(f, n, 2, {static_cast<double>(ranges)});
    if (ranges == 0) rendIndefini(f, n, phraseCourbeSansPoint);
}

// ---------------------------------------------------------- surface locus

namespace {

void rangeListe(const TensembleObjets& ensemble, std::array<u8, capaciteListeLieu>& liste, u8& longueur,
                std::vector<u8>& copie) {
    longueur = 0;
    copie.clear();
    // Both copies stop at the same capacity, so the record's list and the vector match entry for
    // entry.
    for (int k = 1; k <= nombreMaxObjets && longueur < capaciteListeLieu; ++k)
        if (ensemble.test(static_cast<std::size_t>(k))) {
            liste[longueur++] = static_cast<u8>(k);
            copie.push_back(static_cast<u8>(k));
        }
}

}  // namespace

void calculeLieuSurfaceDans(TfigureVolfig& f, u8 n, TmaillageLieu& m, RoutineCalcul recalcule) {
    const TobjetVolfig& o = f.objets[n];
    m.pilotesEchanges = 0;
    u8 p1 = parent1(f, n);
    u8 p2 = parent2(f, n);
    const u8 point = parent3(f, n);
    if (!piloteValide(f, p1, n) || !piloteValide(f, p2, n)) {
        rendIndefini(f, n, phrasePiloteNonValide);
        return;
    }
    const double v1 = valeurFormuleObjet(f, n, 1, 1);
    if (o.indefini != 0) return;
    const double v2 = valeurFormuleObjet(f, n, 2, 2);
    if (o.indefini != 0) return;
    std::int32_t nu = 0, nv = 0;
    if (!tailleGrilleMaillage(v1, nu) || !tailleGrilleMaillage(v2, nv) || !grilleMaillageValide(nu, nv)) {
        rendIndefini(f, n, phraseNombrePointsLieu);
        return;
    }
    // The lower-numbered driver goes to the outer loop, as the second may depend on the first.
    // Sizes move with their drivers: drivers 9 and 4 with sizes 20 and 30 become 4 with nu = 30
    // and 9 with nv = 20.
    if (p2 < p1) {
        std::swap(p1, p2);
        std::swap(nu, nv);
        m.pilotesEchanges = 1;
    }
    m.nu = nu;
    m.nv = nv;
    m.ligne = nu == 1 || nv == 1 ? 1 : 0;
    m.pilote1 = p1;
    m.pilote2 = p2;
    m.point = point;

    // S2: what follows the second driver and leads to the point; S1: what
    // follows the first one only. Each list begins with its driver.
    if (point < 1 || point >= n) {
        rendIndefini(f, n, phraseLieuIndependant);
        return;
    }
    m.ascendants = ascendants(f, p1, point);
    if (!m.ascendants.test(p1) || !m.ascendants.test(p2)) {
        rendIndefini(f, n, phraseLieuIndependant);
        return;
    }
    m.ensemble2 = m.ascendants & descendants(f, p2, point);
    m.descendants = descendants(f, p1, point);
    // Objects that also depend on the second driver belong to the inner list alone. What remains
    // does not change along a row and is recomputed once per row.
    m.ensemble1 = m.ascendants & m.descendants & ~m.ensemble2;
    m.brouillon.reset();
    std::vector<u8> liste1, liste2;
    rangeListe(m.ensemble1, m.liste1, m.longueurListe1, liste1);
    rangeListe(m.ensemble2, m.liste2, m.longueurListe2, liste2);

    const auto pas = [&](u8 pilote, std::int32_t taille) {
        const double tour = f.objets[pilote].construction == pointLibreSurCercle ? 2 * std::numbers::pi : 1.0;
        // A single sample would divide by zero; its index is 0, so the parameter is 0 whatever the
        // step.
        return taille == 1 ? tour : tour / (taille - 1);
    };
    m.pas1 = pas(p1, nu);
    m.pas2 = pas(p2, nv);
    m.positionParametre1 = static_cast<std::uint16_t>(positionParametre(f, p1));
    m.positionParametre2 = static_cast<std::uint16_t>(positionParametre(f, p2));
    m.positionX = f.objets[point].debutValeurs;
    m.positionY = static_cast<std::uint16_t>(m.positionX + 1);
    m.positionZ = static_cast<std::uint16_t>(m.positionX + 2);
    m.parametreSauve1 = f.valeurs[m.positionParametre1];
    m.parametreSauve2 = f.valeurs[m.positionParametre2];

    // Each driver is placed, then its list recomputed in increasing order
    // (the list begins with the driver itself).
    const auto place = [&](std::size_t position, const std::vector<u8>& liste, double t) {
        f.valeurs[position] = t;
        for (u8 a : liste) recalcule(f, a);
    };
    const std::uint8_t balayageAvant = f.balayageLieu;
    f.balayageLieu = 1;
    m.compteurPoints = 1;
    for (int i = 0; i < nu; ++i) {
        place(m.positionParametre1, liste1, i * m.pas1);
        for (int j = 0; j < nv; ++j) {
            place(m.positionParametre2, liste2, j * m.pas2);
            // Nodes are numbered from 1 with the second driver running fastest: with nv = 4, i = 2
            // and j = 1 give node 10.
            rangeCoordonneesNoeud(m, m.compteurPoints, indefini(f, point), coordonnees(f, point));
            ++m.compteurPoints;
        }
    }
    // The first list goes back before the second, whose objects may read it.
    place(m.positionParametre1, liste1, m.parametreSauve1);
    place(m.positionParametre2, liste2, m.parametreSauve2);
    f.balayageLieu = balayageAvant;
}

void calculeLieuSurface(TfigureVolfig& f, u8 n) {
    TmaillageLieu* m = lieuDePlace(f, f.objets[n].emplacementAnnexe);
    if (m == nullptr) return rendIndefini(f, n, phraseCalculImpossible);
    calculeLieuSurfaceDans(f, n, *m);
}

}  // namespace volfig
