/*
 * Moves one object of a figure, the mobile whose number is in objetClavier, by keyboard steps, and
 * exchanges values between figures through a shared table. A key code is turned into a step by
 * pasDuMobile and into new values by changeValeursMobile; then the dependants are recomputed and
 * redrawn, the host window is told, and the shared variables are published. Choosing a mobile sets
 * bit 9 in the state of the objects that follow it, and recalculeApresMobile relies on those marks
 * being up to date. Values coming from other figures enter through importeMouvement.
 */
#include "volfig/fenetre/VXmobile.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "commun/BaseType.h"
#include "commun/GardeExport.h"
#include "commun/Messages.h"
#include "volfig/langage/VXsuppression.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXdessins3D.h"
#include "volfig/modele/VXformulesConstruction.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/modele/VXvaleursObjets.h"
#include "volfig/fenetre/VXdemandesFenetre.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXredessin.h"

namespace volfig {

namespace {

constexpr TnumeroConstruction pointLibreEspace = 132;
constexpr TnumeroConstruction lieuPoint = 37;
// Base of the number sent to the host in wParam: the kind of movement is added to it.
constexpr std::uint32_t avisMouvement = 1032;
constexpr double epsilonEntier = 1e-10;

// Objects are numbered from 1, so an objetClavier or pointColle of 0 fails this test and counts as
// none.
bool objetDeLaFigure(const TfigureVolfig& f, int n) { return n >= 1 && n <= f.nombreObjets; }

const TobjetVolfig& objet(const TfigureVolfig& f, std::uint8_t n) { return f.objets[n]; }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double arrondi(double x) { return std::nearbyint(x); }

// The position of a point: its first three values.
std::array<double, 3> position(const TfigureVolfig& f, std::uint8_t n) {
    return {valeur1(f, n), valeur2(f, n), valeur3(f, n)};
}

void placeEn(TfigureVolfig& f, std::uint8_t n, const std::array<double, 3>& p) {
    // Values are numbered from 1 and the array from 0, hence k + 1.
    for (int k = 0; k < 3; ++k) ecritValeur(f, n, k + 1, p[static_cast<std::size_t>(k)]);
}

// A free integer in an interval wrapped round its integers: false when the
// interval holds fewer than two.
bool enrouleEntier(TfigureVolfig& f, std::uint8_t m, double pas, double longueur) {
    const double bas = std::min(valeur2(f, m), valeur3(f, m)), haut = std::max(valeur2(f, m), valeur3(f, m));
    // The tolerance keeps a bound that rounding has pushed just past an integer: 3.00000000000001
    // as lower bound still starts at 3.
    const double c = std::ceil(bas - epsilonEntier);
    const double n = std::floor(haut + epsilonEntier) - c + 1;
    if (n < 2) return false;
    const double k = valeur1(f, m) + pas - c;
    // The floor keeps the offset between 0 and n for negative k too. From 1 to 6, c is 1 and n is
    // 6: value 6 plus 1 gives k = 6, offset 0, integer 1; value 1 minus 1 gives k = -1, offset 5,
    // integer 6.
    const double entier = c + (k - n * std::floor(k / n));
    ecritValeur(f, m, 4, (entier - c) / longueur);
    return true;
}

// Moves the parameter t (value 4) of a point on a segment, ray or arc.
bool deplaceParametreBorne(TfigureVolfig& f, std::uint8_t m, double pas, bool augmente, bool demiDroite) {
    // Clamping writes exactly 0 or 1, which is what the equality tests recognise at the next key.
    // A ray has no upper end, so its parameter grows freely. At an end the move is refused, and
    // the caller then neither redraws nor signals.
    const double t = valeur4(f, m);
    if (augmente) {
        if (t == 1 && !demiDroite) return false;
        ecritValeur(f, m, 4, demiDroite ? t + pas : std::min(1.0, t + pas));
    } else {
        if (t == 0) return false;
        ecritValeur(f, m, 4, std::max(0.0, t - pas));
    }
    return true;
}

bool deplaceReelIntervalle(TfigureVolfig& f, std::uint8_t m, double pas, bool augmente) {
    // Bit 4 makes the interval a loop: with a step of 0.1, parameter 0.95 goes up to 0.05, and
    // 0.05 goes down to 0.95. Without it the parameter stops at 0 or 1.
    const bool boucle = etatBit4(objet(f, m));
    const double t = valeur4(f, m);
    if (augmente) {
        if (t == 1 && !boucle) return false;
        double u = t + pas;
        if (u > 1) u = boucle ? u - 1 : 1;
        ecritValeur(f, m, 4, u);
    } else {
        if (t == 0 && !boucle) return false;
        double u = t - pas;
        // A result a hair below 0 is taken as 0 and not wrapped: 0.3 less three times 0.1 leaves
        // about -3e-17, which would otherwise jump to the top of the interval.
        if (u < 0) u = boucle && u < -epsilonEntier ? u + 1 : 0;
        ecritValeur(f, m, 4, u);
    }
    return true;
}

bool deplaceEntierIntervalle(TfigureVolfig& f, std::uint8_t m, double pas, bool augmente) {
    const double longueur = std::fabs(valeur3(f, m) - valeur2(f, m));
    // The zero length is refused before the divisions below.
    if (std::fabs(pas) > 1e8 || longueur == 0) return false;
    const bool boucle = etatBit4(objet(f, m));
    const double t = valeur4(f, m);
    if (augmente) {
        if (t == 1 && !boucle) return false;
        // The step counts in units of the value, the parameter in fractions of the interval: from
        // 1 to 6 a step of 1 adds 0.2. Past an end, a looping interval restarts from the integer
        // in value 1 through enrouleEntier rather than from the parameter.
        const double u = t + pas / longueur;
        if (u <= 1) ecritValeur(f, m, 4, u);
        else if (!boucle) ecritValeur(f, m, 4, 1);
        else return enrouleEntier(f, m, pas, longueur);
    } else {
        if (t == 0 && !boucle) return false;
        const double u = t - pas / longueur;
        if (u >= 0) ecritValeur(f, m, 4, u);
        else if (!boucle) ecritValeur(f, m, 4, 0);
        else return enrouleEntier(f, m, -pas, longueur);
    }
    return true;
}

bool deplaceSurSphere(TfigureVolfig& f, std::uint8_t m, double pas, int code) {
    // Both angles are in degrees. Latitude stops at the poles, while longitude wraps.
    const double latitude = valeur5(f, m), longitude = valeur4(f, m);
    switch (code) {
        case 2:
            if (latitude == 90) return false;
            ecritValeur(f, m, 5, std::min(90.0, latitude + pas));
            return true;
        case 3:
            if (latitude == -90) return false;
            ecritValeur(f, m, 5, std::max(-90.0, latitude - pas));
            return true;
        case 4: {
            // At a pole every longitude is the same point, so the move is refused.
            if (std::fabs(latitude) == 90) return false;
            double l = longitude + pas;
            // Longitude stays above -180 and at most 180: 175 plus 10 becomes -175, and -175 less
            // 10 becomes 175.
            if (l > 180) l -= 360;
            ecritValeur(f, m, 4, l);
            return true;
        }
        case 5: {
            if (std::fabs(latitude) == 90) return false;
            double l = longitude - pas;
            if (l <= -180) l += 360;
            ecritValeur(f, m, 4, l);
            return true;
        }
        default: return false;
    }
}

// The values of the mobile changed by one move: false when refused.
bool changeValeursMobile(TfigureVolfig& f, std::uint8_t m, int code, double s) {
    // The sign serves the constructions with a single parameter. Those with several coordinates
    // choose their own value and sign below, and the sphere looks at the code itself.
    const bool augmente = code == 2 || code == 4 || code == 6;
    const double signe = augmente ? 1 : -1;
    switch (objet(f, m).construction) {
        case 1: case 5: case 6:
            ecritValeur(f, m, 4, valeur4(f, m) + signe * s);
            return true;
        case 74: case 75:
            ecritValeur(f, m, 1, valeur1(f, m) + signe * s);
            return true;
        case 2: case pointLibreEspace: case 148: case 189: {
            const TnumeroConstruction c = objet(f, m).construction;
            // The value moved by each code and the sign of its change:
            // Up/Down the third coordinate, Right/Left the second, the page
            // keys the first (Page Up backwards).
            const int premier = c == 2 ? 4 : c == pointLibreEspace ? 1 : 4;
            int k = 0;
            double sens = 0;
            if (c == 148 || c == 189) {
                // These two constructions have only two coordinates. The page keys change nothing
                // but still count as accepted.
                if (code == 6 || code == 7) return true;
                k = code == 2 || code == 3 ? premier + 1 : premier;
                sens = code == 2 || code == 4 ? 1 : -1;
            } else {
                switch (code) {
                    case 2: k = premier + 2; sens = 1; break;
                    case 3: k = premier + 2; sens = -1; break;
                    case 4: k = premier + 1; sens = 1; break;
                    case 5: k = premier + 1; sens = -1; break;
                    case 6: k = premier; sens = -1; break;
                    default: k = premier; sens = 1; break;
                }
            }
            ecritValeur(f, m, k, valeur(f, m, k) + sens * s);
            return true;
        }
        case 3: case 4: case 7:
            return deplaceParametreBorne(f, m, s, augmente, objet(f, m).construction == 4);
        case 45: return deplaceReelIntervalle(f, m, s, augmente);
        case 44: return deplaceEntierIntervalle(f, m, s, augmente);
        case 206: return deplaceSurSphere(f, m, s, code);
        default: return false;
    }
}

// One shared variable's value copied from the figure's object of that name
// into the shared record: true when it changed.
bool copieVersPartage(const TfigureVolfig& f, commun::TtableDesVariablesPartagees& partage, int k) {
    // Only the first value of the object is shared; a name the figure does not hold leaves the
    // shared slot as it was.
    const std::uint8_t n = chercheObjetParNomEcrit(f, partage.nomsPartages[static_cast<std::size_t>(k)].vue());
    if (n == 0 || objet(f, n).nombreValeurs == 0) return false;
    const bool indefini = objet(f, n).indefini != 0;
    const double v = valeur1(f, n);
    auto& valeur = partage.valeursPartagees[static_cast<std::size_t>(k)];
    auto& drapeau = partage.indefinisPartages[static_cast<std::size_t>(k)];
    // Two undefined states are equal whatever number the slot still holds, since the value is not
    // rewritten when the object is undefined.
    if (drapeau == indefini && (indefini || valeur == v)) return false;
    drapeau = indefini;
    if (!indefini) valeur = v;
    return true;
}

}  // namespace

void choisitMobile(TfigureVolfig& f, std::uint8_t n) {
    // An unknown or undefined object is ignored and the previous mobile stays chosen.
    if (!objetDeLaFigure(f, n) || objet(f, n).indefini != 0) return;
    f.objetClavier = n;
    calculeDependantsMobile(f);
}

// Must run again whenever the mobile or the dependences change, because recalculeApresMobile
// trusts bit 9. With no mobile the old marks are simply cleared.
void calculeDependantsMobile(TfigureVolfig& f) {
    for (int n = premierObjetUtilisateur; n <= f.nombreObjets; ++n)
        f.objets[static_cast<std::size_t>(n)].etat &= static_cast<std::uint16_t>(~(1u << 9));
    const std::uint8_t m = f.objetClavier;
    if (!objetDeLaFigure(f, m)) return;
    TensembleObjets marques;
    marques.set(m);
    // One ascending pass is enough as long as an object depends only on lower numbers: each parent
    // is decided before its dependants.
    for (int b = m + 1; b <= f.nombreObjets; ++b) {
        const auto o = static_cast<std::uint8_t>(b);
        // A locus without prototype whose second parent is the mobile stays unmarked although it
        // depends on the mobile.
        if (objet(f, o).construction == lieuPoint && objet(f, o).prototype == 0 && parent2(f, o) == m) continue;
        if ((ensembleDependances(f, o) & marques).any()) marques.set(o);
    }
    for (int n = 1; n <= f.nombreObjets; ++n)
        if (marques.test(static_cast<std::size_t>(n))) f.objets[static_cast<std::size_t>(n)].etat |= 1u << 9;
}

void recalculeApresMobile(TfigureVolfig& f) {
    const std::uint8_t m = f.objetClavier;
    if (!objetDeLaFigure(f, m)) return;
    // Ascending order computes parents before their dependants. Curves wait for the second pass,
    // because the convex that limits a curve may have a higher number than the curve.
    for (int n = m; n <= f.nombreObjets; ++n) {
        const auto o = static_cast<std::uint8_t>(n);
        if (etatBit9(objet(f, o)) && objet(f, o).genre != TgenreObjet::courbe) calculeObjet(f, o);
    }
    // This pass starts below the mobile on purpose: a curve created earlier, and itself unmarked,
    // must follow when its limiting convex is marked.
    for (int n = premierObjetDessine; n <= f.nombreObjets; ++n) {
        const auto o = static_cast<std::uint8_t>(n);
        if (objet(f, o).genre != TgenreObjet::courbe) continue;
        const std::uint8_t limite = objet(f, o).convexeLimitant;
        if (etatBit9(objet(f, o)) || (limite != 0 && etatBit9(objet(f, limite)))) calculeObjet(f, o);
    }
}

// The set to redraw after a move: the mobile and its dependants, completed for glued points. It is
// empty when there is no mobile.
TensembleObjets fermetureMobile(TfigureVolfig& f) {
    TensembleObjets s;
    const std::uint8_t m = f.objetClavier;
    if (!objetDeLaFigure(f, m)) return s;
    s.set(m);
    ajouteDependants(f, s);
    colleAuxPointsDeplaces(f, s, m);
    return s;
}

void signaleMouvementMobile(TfigureVolfig& f, int genre) {
    // SendMessageA returns only after the host has handled the message, and the host may close the
    // figure meanwhile. The watch must therefore exist before the call, and f is not used
    // afterwards if the figure is lost.
    const FigureSuivie suivie(f);
    if (!figureAutonome(f) && !enCreation(f))
        SendMessageA(f.fenetre.fenetreHote, WM_KEYUP, avisMouvement + static_cast<WPARAM>(genre), f.objetClavier);
    if (genre != mouvementSaisie && !suivie.perdue()) publieVariablesPartagees(f);
}

void publieVariablesPartagees(TfigureVolfig& f) {
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr || f.exportationPermise == 0 || !commun::existeListeInscrite(*partage)) return;
    bool change = false;
    const int nombre = std::min<int>(partage->nombrePartages, commun::capaciteTablePartagee);
    // The copy stands to the left of the || so that it runs for each variable; the other way
    // round, the first change would stop the copying. A single signal then covers all the changes.
    for (int k = 1; k <= nombre; ++k) change = copieVersPartage(f, *partage, k) || change;
    if (change) commun::signaleImportationsAintegrer(*partage, fenetreFigure(f));
}

void actualiseVariablesPartagees() {
    commun::TtableDesVariablesPartagees* partage = commun::tablePartagee();
    if (partage == nullptr || !commun::existeListeInscrite(*partage) || partage->nombrePartages == 0) return;
    // The list being registered gathers the values: its own figure is left out.
    const int courant = partage->dernierInscrit;
    // A registration number out of range gives null, and then no figure is left out for its list.
    const commun::TlisteVariablesPartagees* enCours =
        courant >= 1 && courant <= commun::nombreEmplacementsListes ? partage->listesInscrites[static_cast<std::size_t>(courant)]
                                                                     : nullptr;
    const int nombre = std::min<int>(partage->nombrePartages, commun::capaciteTablePartagee);
    for (int n = 1; n <= nombreMaxFigures; ++n) {
        const TfigureVolfig* f = figureDeNumero(n);
        if (f == nullptr || f->exportationPermise == 0 || (enCours != nullptr && f->variablesPartagees.get() == enCours))
            continue;
        // When several figures hold an object of the same name, the highest figure number is
        // copied last and its value remains.
        for (int k = 1; k <= nombre; ++k)
            if (copieVersPartage(*f, *partage, k)) partage->valeursChangees = true;
    }
}

void importeMouvement(TfigureVolfig& f) {
    commun::TlisteVariablesPartagees* liste = f.variablesPartagees.get();
    if (liste == nullptr || liste->objetsModifies.none()) return;
    TensembleObjets importes;
    const int nombre = std::min<int>(liste->nombreListe, commun::capaciteListePartagee);
    for (int i = 1; i <= nombre; ++i) {
        const std::uint8_t a = liste->objetsListe[static_cast<std::size_t>(i)];
        // The list is not trusted to match the figure: numbers outside the user's objects are
        // skipped.
        if (!liste->objetsModifies.test(a) || a < premierObjetUtilisateur || a > f.nombreObjets) continue;
        TobjetVolfig& o = f.objets[a];
        // An undefined import keeps the object's old value and changes only its flag.
        o.indefini = liste->indefinisListe[static_cast<std::size_t>(i)] ? 1 : 0;
        if (o.indefini == 0) ecritValeur(f, a, 1, liste->valeursListe[static_cast<std::size_t>(i)]);
        importes.set(a);
    }
    // Without this reset the next call would apply the same values again.
    liste->objetsModifies.reset();
    metAjourDependants(f, importes);
}

// Returns the step in the unit of the value that changeValeursMobile will change. Bit 4 tells how
// the stored step is meant, and its sense differs between constructions. Without a usable mobile
// the answer is 1.
double pasDuMobile(const TfigureVolfig& f) {
    const std::uint8_t m = f.objetClavier;
    if (!objetDeLaFigure(f, m) || objet(f, m).indefini != 0) return 1;
    const TobjetVolfig& o = objet(f, m);
    const bool bit4 = etatBit4(o);
    const std::uint8_t p = parent1(f, m);
    switch (o.construction) {
        // Steps between integers are rounded and never below 1: 0.4 gives 1 and 2.6 gives 3.
        case 1: case 44: return std::max(1.0, arrondi(valeur5(f, m)));
        case 2: return std::max(1.0, arrondi(valeur7(f, m)));
        // With bit 4 clear the step is a length, converted to a share of the distance between the
        // two parents: 2 on a segment of length 8 gives 0.25. In the next case bit 4 has the
        // opposite meaning.
        case 3: return bit4 ? valeur5(f, m) : valeur5(f, m) / distanceObjets(f, p, parent2(f, m));
        case 4: case 5: return bit4 ? valeur5(f, m) / distanceObjets(f, p, parent2(f, m)) : valeur5(f, m);
        // The result is an angle in radians: a length divided by the radius with bit 4, else a
        // fraction of a turn, so 0.25 gives a quarter turn.
        case 6: return bit4 ? valeur5(f, m) / valeur7(f, p) : valeur5(f, m) * 2 * std::numbers::pi;
        case 7: return bit4 ? valeur5(f, m) / (valeur11(f, p) * valeur7(f, p)) : valeur5(f, m);
        case 45: {
            const double l = std::fabs(valeur3(f, m) - valeur2(f, m));
            // An empty interval gives a step of 0 instead of a division by zero.
            return l == 0 ? 0 : valeur5(f, m) / l;
        }
        case 74: return valeur2(f, m);
        case 75: return arrondi(valeur2(f, m));
        case pointLibreEspace: return valeur4(f, m);
        case 148: case 189: return valeur6(f, m);
        // With bit 4 a length on the sphere becomes degrees: 1 on a radius of 2 gives about 28.65.
        case 206: return bit4 ? valeur6(f, m) / valeur4(f, p) * 180 / std::numbers::pi : valeur6(f, m);
        default: return 1;
    }
}

bool deplaceMobileAuClavier(TfigureVolfig& f, int code) {
    const std::uint8_t m = f.objetClavier;
    if (!objetDeLaFigure(f, m) || objet(f, m).indefini != 0 || code < 2 || code > 7) return false;
    const double s = pasDuMobile(f);
    const std::uint8_t b = objet(f, m).pointColle;
    // A free space point may be glued to another point b, which may itself depend on the mobile.
    // The move is first tried freely, then the mobile is put on b's new position and kept there
    // only if both still coincide after recomputing.
    const bool colle = objet(f, m).construction == pointLibreEspace && objetDeLaFigure(f, b);
    const std::array<double, 3> avant = position(f, m);
    const bool confondu = colle && objet(f, b).indefini == 0 && pointsConfondus(f, m, b);
    if (!changeValeursMobile(f, m, code, s)) return false;
    if (colle) {
        recalculeApresMobile(f);
        if (objet(f, b).indefini != 0) {
            // The move would make the point it was sitting on undefined, so it is undone. The key
            // still counts as handled, with no redraw and no signal.
            if (confondu) {
                placeEn(f, m, avant);
                recalculeApresMobile(f);
                return true;
            }
            redessineObjetsModifies(f);
        } else {
            const std::array<double, 3> nouvelle = position(f, m);
            // Suppose b is the projection of the mobile on the plane z = 0. From (1, 2, 0), Up by
            // 0.5 gives (1, 2, 0.5); b is computed at (1, 2, 0), the mobile is placed there, and
            // it stays since they coincide.
            placeEn(f, m, position(f, b));
            recalculeApresMobile(f);
            if (objet(f, b).indefini == 0 && pointsConfondus(f, m, b)) {
                redessineMouvement(f, fermetureMobile(f));
            } else {
                // Placing the mobile on b moved b away or made it undefined, so the free position
                // is restored and its dependants are computed once more.
                placeEn(f, m, nouvelle);
                recalculeApresMobile(f);
                redessineObjetsModifies(f);
            }
        }
    } else {
        TensembleObjets s1;
        s1.set(m);
        metAjourDependants(f, s1);
        f.modifiee = 1;
        f.dernierObjetDeplace = m;
    }
    // Comes last because the host may close the figure while handling the message; nothing touches
    // f after it.
    signaleMouvementMobile(f, mouvementClavier);
    return true;
}

bool changePasMobile(TfigureVolfig& f, double facteur) {
    const std::uint8_t m = f.objetClavier;
    if (!objetDeLaFigure(f, m) || etatBit5(objet(f, m)) || objet(f, m).nombreValeurs == 0) return false;
    // The step is the last value of the object, for instance value 4 of a free space point.
    const int k = objet(f, m).nombreValeurs;
    const double ancien = valeur(f, m, k);
    double nouveau = ancien * facteur;
    // The limits are tested before rounding. An integer step of 1 halved passes as 0.5, comes back
    // to 1 below, and the answer is false because nothing changed.
    if (std::fabs(nouveau) > 1e6 || std::fabs(nouveau) < 1e-6) return false;
    switch (objet(f, m).construction) {
        case 1: case 2: case 44: case 75: nouveau = std::max(1.0, arrondi(nouveau)); break;
        default: break;
    }
    ecritValeur(f, m, k, nouveau);
    return nouveau != ancien;
}

bool changePasRotation(TfigureVolfig& f, int code) {
    static constexpr std::array<double, 13> echelle{90, 45, 30, 10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.02, 0.01};
    const double pas = f.pasRotationClavier;
    // The tolerance absorbs rounding in the stored step and is far smaller than the gaps of the
    // scale. A step that is not on the scale restarts at 5.
    const auto rang = std::find_if(echelle.begin(), echelle.end(), [&](double v) { return std::fabs(pas - v) <= 1e-6; });
    if (rang == echelle.end()) {
        f.pasRotationClavier = 5;
    } else {
        const auto i = rang - echelle.begin();
        // The scale runs downwards, so code 246 goes to a larger step and any other code to a
        // finer one: from 5, to 10 or to 2. At either end the step stays as it is, and the answer
        // is still true.
        const auto j = code == 246 ? std::max<std::ptrdiff_t>(0, i - 1)
                                   : std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(echelle.size()) - 1, i + 1);
        f.pasRotationClavier = echelle[static_cast<std::size_t>(j)];
    }
    f.modifiee = 1;
    return true;
}

}  // namespace volfig

extern "C" void FX_REGISTRE VXimporteMouvement(std::int32_t numeroFigure) {
    commun::appelGarde([&] {
        // A number without a figure does nothing.
        if (volfig::TfigureVolfig* f = volfig::figureDeNumero(numeroFigure)) {
            volfig::importeMouvement(*f);
            volfig::appliqueDemandesFenetre(*f);
        }
    });
}
