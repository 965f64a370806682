#include "flatfig/modele/FXmobile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commun/InterfaceUtilisateur.h"
#include "flatfig/modele/FXcalculObjet.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXdetruitObjets.h"
#include "flatfig/modele/FXensembles.h"
#include "flatfig/modele/FXvariablesPartagees.h"
#include "flatfig/modele/FXtableFigures.h"

namespace flatfig {

using namespace commun;
namespace {

namespace k = constructions;

// Integer steps stay within what an integer coordinate can take.
constexpr double pasEntierMax = 1048320;  // 0xFFF00
// An integer variable refuses steps beyond this.
constexpr double pasVariableEntiereMax = 1e8;
// An integer variable's ends within this of an integer count as that integer.
constexpr double toleranceBorneEntiere = 1e-10;

TobjetFlatfig& objet(TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
const TobjetFlatfig& objet(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }

// Value j (1-based) of object a, to change in place.
double& valeur(TfigureFlatfig& f, int a, int j) {
    return f.valeurs[static_cast<std::size_t>(objet(f, a).premiereValeur + j - 1)];
}

// A number that names an object of the figure.
bool objetExiste(const TfigureFlatfig& f, int n) { return n >= 1 && n <= f.nombreObjets; }

// Rounding to the nearest integer, halves to the even neighbour.
double arrondi(double x) { return std::nearbyint(x); }

double pasEntier(double s) { return std::clamp(std::max(arrondi(s), 1.0), -pasEntierMax, pasEntierMax); }

// The width of the visible world window (Vovi's values 7 and 8).
double largeurFenetre(const TfigureFlatfig& f) { return valeur8(f, objetRepere) - valeur7(f, objetRepere); }

// s × W / d, or 0 for a carrier without length.
double parLongueur(double s, double w, double d) { return d > 0 ? s * w / d : 0; }

// The sweep of an arc in radians: counter-clockwise from its start.
double balayageArc(const TfigureFlatfig& f, int arc) {
    double degres = valeur5(f, arc) - valeur4(f, arc);
    if (degres < 0) degres += 360;
    return degres * std::numbers::pi / 180;
}

void fixeCarte(TfigureFlatfig& f, std::uint8_t haut, std::uint8_t bas, std::uint8_t droite, std::uint8_t gauche) {
    f.carteFleches[flecheHaut] = haut;
    f.carteFleches[flecheBas] = bas;
    f.carteFleches[flecheDroite] = droite;
    f.carteFleches[flecheGauche] = gauche;
}

// The map of a point driven along the vector (dx, dy): each arrow increases
// the parameter when it points along the vector's component.
void carteSelonVecteur(TfigureFlatfig& f, double dx, double dy) {
    const bool versDroite = dx > 0, versHaut = dy > 0;
    fixeCarte(f, versHaut ? augmentePremier : diminuePremier, versHaut ? diminuePremier : augmentePremier,
              versDroite ? augmentePremier : diminuePremier, versDroite ? diminuePremier : augmentePremier);
}

// A parameter bounded to [0, 1] (segment, arc, and a ray downwards): false
// when it stands at the end the step goes to.
bool pasBorne(double& t, double h, bool augmente, bool borneHaute) {
    if (augmente) {
        if (borneHaute && t == 1) return false;
        t += h;
        if (borneHaute) t = std::min(t, 1.0);
        return true;
    }
    if (t == 0) return false;
    t = std::max(t - h, 0.0);
    return true;
}

// Free point in a frame: each fraction moves by the step over the frame's
// dimension along it (width for the horizontal fraction, height for the
// vertical one), as the mouse does; a step that would leave the frame is not
// taken but the key counts as used. A flat frame gives no step: false.
bool pasDansCadre(TfigureFlatfig& f, int m, std::uint8_t action, double h) {
    const int cadre = parent1(f, m);
    const double largeur = std::fabs(valeur3(f, cadre) - valeur1(f, cadre));
    const double hauteur = std::fabs(valeur4(f, cadre) - valeur2(f, cadre));
    const bool vertical = action == augmentePremier || action == diminuePremier;
    const double dimension = vertical ? hauteur : largeur;
    if (!(dimension > 0) || !std::isfinite(h / dimension)) return false;
    const double fraction = h / dimension;
    double& v = valeur(f, m, vertical ? 4 : 3);
    const bool augmente = action == augmentePremier || action == augmenteSecond;
    if (augmente ? 1 - fraction > v : v > fraction) v += augmente ? fraction : -fraction;
    return true;
}

// Real variable in an interval: the position (value 4) moves by h, wrapping
// at the ends when the driving loops (status bit 4).
bool pasReelIntervalle(TfigureFlatfig& f, int m, bool augmente, double h) {
    const bool boucle = etatBit4(objet(f, m));
    double& position = valeur(f, m, 4);
    if (augmente) {
        if (!boucle && position == 1) return false;
        position += h;
        if (position > 1) position = boucle ? position - 1 : 1;
        return true;
    }
    if (!boucle && position == 0) return false;
    position -= h;
    if (position < 0) position = boucle && position < -toleranceBorneEntiere ? position + 1 : 0;
    return true;
}

// Integer variable in an interval: the position moves by h over the
// interval's length; a looped variable wraps over the integers of the
// interval, and refuses the step when it holds fewer than two.
bool pasEntierIntervalle(TfigureFlatfig& f, int m, bool augmente, double h) {
    const double a = valeur2(f, m), b = valeur3(f, m);
    const double longueur = std::fabs(b - a);
    if (std::fabs(h) > pasVariableEntiereMax || longueur == 0) return false;
    const bool boucle = etatBit4(objet(f, m));
    double& position = valeur(f, m, 4);
    const double avant = position;
    const double pas = augmente ? h : -h;
    if (!boucle && position == (augmente ? 1 : 0)) return false;
    position += pas / longueur;
    if (position >= 0 && position <= 1) return true;
    if (!boucle) {
        position = augmente ? 1 : 0;
        return true;
    }
    const double lo = std::min(a, b), hi = std::max(a, b);
    double premier = arrondi(lo), dernier = arrondi(hi);
    if (lo - toleranceBorneEntiere > premier) premier += 1;
    if (hi + toleranceBorneEntiere < dernier) dernier -= 1;
    const double nombre = std::max(dernier - premier + 1, 0.0);
    if (nombre < 2) {
        position = avant;
        return false;
    }
    // The position runs from value 2 to value 3, whichever is the greater.
    const double sens = b >= a ? 1 : -1;
    const double q = valeur1(f, m) + sens * pas - premier;
    const double v = premier + q - std::floor(q / nombre) * nombre;
    position = (v - a) / (b - a);
    return true;
}

// A point driven in the plane: up and down move its second coordinate,
// right and left its first.
bool pasPlan(double& x, double& y, std::uint8_t action, double h) {
    switch (action) {
        case augmentePremier: y += h; return true;
        case diminuePremier: y -= h; return true;
        case augmenteSecond: x += h; return true;
        case diminueSecond: x -= h; return true;
        default: return false;
    }
}

// The values of the mobile moved by one step of action `action`; false when
// the step is refused and nothing changed.
bool deplaceValeurs(TfigureFlatfig& f, int m, std::uint8_t action, double h) {
    const bool augmente = action == augmentePremier;
    switch (objet(f, m).construction) {
        case k::pointLibre: return pasPlan(valeur(f, m, 1), valeur(f, m, 2), action, h);
        case k::pointLibreCoordonneesEntieres: return pasPlan(valeur(f, m, 3), valeur(f, m, 4), action, h);
        case k::pointAbscisseEntiere:
        case k::pointLibreSurDroite:
        case k::pointLibreSurCercle: valeur(f, m, 3) += augmente ? h : -h; return true;
        case k::pointLibreSurSegment:
        case k::pointLibreSurArc: return pasBorne(valeur(f, m, 3), h, augmente, true);
        case k::pointLibreSurDemiDroite: return pasBorne(valeur(f, m, 3), h, augmente, false);
        case k::pointLibreDansCadre: return pasDansCadre(f, m, action, h);
        case k::reelLibreIntervalle: return pasReelIntervalle(f, m, augmente, h);
        case k::entierLibreIntervalle: return pasEntierIntervalle(f, m, augmente, h);
        case k::reelLibre:
        case k::entierLibre: valeur(f, m, 1) += augmente ? h : -h; return true;
        default: return false;
    }
}

// After a keyboard step of a free point stuck to a point S: the point goes
// onto S when S, recomputed, stays defined and on it; otherwise it keeps
// where the step took it. A point that was stuck to an S that became
// undefined goes back where it was and nothing is told.
void suitPointAttache(TfigureFlatfig& f, int m, double xAvant, double yAvant, bool colle) {
    const int s = objet(f, m).objetAttache;
    recalculeApresMobile(f);
    if (objet(f, s).indefini) {
        if (colle) {
            valeur(f, m, 1) = xAvant;
            valeur(f, m, 2) = yAvant;
            recalculeApresMobile(f);
            return;
        }
        demandeActionFenetre(f, TactionFenetreFigure::redessineVariables);
        signaleMouvementMobile(f, TcauseMouvement::pasClavier);
        return;
    }
    const double x = valeur1(f, m), y = valeur2(f, m);
    valeur(f, m, 1) = valeur1(f, s);
    valeur(f, m, 2) = valeur2(f, s);
    recalculeApresMobile(f);
    if (!objet(f, s).indefini && pointsConfondus(f, m, s)) {
        TensembleObjets ensemble;
        ensembleApresMouvement(f, ensemble);
        demandeRedessinEnsemble(f, TactionFenetreFigure::redessineEnsemble, ensemble);
    } else {
        valeur(f, m, 1) = x;
        valeur(f, m, 2) = y;
        recalculeApresMobile(f);
        demandeActionFenetre(f, TactionFenetreFigure::redessineVariables);
    }
    signaleMouvementMobile(f, TcauseMouvement::pasClavier);
}

}  // namespace

void choisitMobile(TfigureFlatfig& f, int n) {
    if (!objetExiste(f, n) || objet(f, n).indefini) return;
    f.objetPiloteClavier = static_cast<std::uint8_t>(n);
    calculeDependantsMobile(f);
    carteFlechesMobile(f);
}

void calculeDependantsMobile(TfigureFlatfig& f) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a) fixeBitsEtat(objet(f, a), etatSuitDeplacement, false);
    const int m = f.objetPiloteClavier;
    if (!objetExiste(f, m)) return;
    TensembleObjets dependants;
    dependants.set(static_cast<std::size_t>(m));
    fixeBitsEtat(objet(f, m), etatSuitDeplacement, true);
    for (int c = m + 1; c <= f.nombreObjets; ++c) {
        const TobjetFlatfig& o = objet(f, c);
        if (o.construction == k::lieu && o.prototype == 0 && parent2(f, c) == m) continue;
        TensembleObjets dependances;
        ensembleDependances(f, c, dependances);
        if ((dependances & dependants).none()) continue;
        dependants.set(static_cast<std::size_t>(c));
        fixeBitsEtat(objet(f, c), etatSuitDeplacement, true);
    }
}

void recalculeApresMobile(TfigureFlatfig& f) {
    for (int a = std::max<int>(f.objetPiloteClavier, 1); a <= f.nombreObjets; ++a)
        if (etatBit9(objet(f, a))) calculeObjet(f, a);
}

void carteFlechesMobile(TfigureFlatfig& f) {
    const int m = f.objetPiloteClavier;
    if (!objetExiste(f, m) || objet(f, m).indefini) return;
    double dx = 0, dy = 0;
    switch (objet(f, m).construction) {
        case k::pointLibreCoordonneesEntieres:
        case k::pointLibre:
        case k::pointLibreDansCadre:
            fixeCarte(f, augmentePremier, diminuePremier, augmenteSecond, diminueSecond);
            return;
        case k::pointLibreSurCercle:
        case k::entierLibreIntervalle:
        case k::reelLibreIntervalle:
        case k::reelLibre:
        case k::entierLibre:
            fixeCarte(f, augmentePremier, diminuePremier, augmentePremier, diminuePremier);
            return;
        case k::pointAbscisseEntiere:
        case k::pointLibreSurSegment:
        case k::pointLibreSurDemiDroite:
        case k::pointLibreSurDroite:
            vecteurEntreObjets(f, parent1(f, m), parent2(f, m), dx, dy);
            carteSelonVecteur(f, dx, dy);
            return;
        case k::pointLibreSurArc: {
            const int arc = parent1(f, m);
            vecteurEntreObjets(f, parent1(f, arc), parent2(f, arc), dx, dy);
            carteSelonVecteur(f, dx, dy);
            return;
        }
        default: return;
    }
}

double pasClavierMobile(const TfigureFlatfig& f) {
    const int m = f.objetPiloteClavier;
    if (!objetExiste(f, m) || objet(f, m).indefini || objet(f, m).nombreValeurs == 0) return 1;
    const TobjetFlatfig& o = objet(f, m);
    const double s = valeurN(f, m, o.nombreValeurs);
    const bool autreUnite = etatBit4(o);
    const double w = largeurFenetre(f);
    const int a = parent1(f, m);
    switch (o.construction) {
        case k::pointAbscisseEntiere:
        case k::pointLibreCoordonneesEntieres:
        case k::entierLibreIntervalle: return pasEntier(s);
        case k::pointLibreSurSegment: return autreUnite ? parLongueur(s, w, distanceObjets(f, a, parent2(f, m))) : s;
        case k::pointLibreSurDemiDroite:
        case k::pointLibreSurDroite: return autreUnite ? s : parLongueur(s, w, distanceObjets(f, a, parent2(f, m)));
        case k::pointLibreSurCercle: return autreUnite ? parLongueur(s, w, valeur3(f, a)) : s * 2 * std::numbers::pi;
        case k::pointLibreSurArc: {
            if (!autreUnite) return s;
            const double diviseur = 2 * valeur3(f, a) * balayageArc(f, a) / w;
            return diviseur != 0 && std::isfinite(diviseur) ? s / diviseur : 0;
        }
        case k::reelLibreIntervalle: {
            const double longueur = std::fabs(valeur3(f, m) - valeur2(f, m));
            return longueur > 0 ? s / longueur : 0;
        }
        case k::reelLibre: return s;
        case k::entierLibre: return arrondi(s);
        case k::pointLibre:
        case k::pointLibreDansCadre: return autreUnite ? s : s * w;
        default: return 1;
    }
}

bool multipliePasMobile(TfigureFlatfig& f, double facteur) {
    const int m = f.objetPiloteClavier;
    if (!objetExiste(f, m) || etatBit5(objet(f, m)) || objet(f, m).nombreValeurs == 0) return false;
    const TobjetFlatfig& o = objet(f, m);
    double& pas = valeur(f, m, o.nombreValeurs);
    double nouveau = pas * facteur;
    switch (o.construction) {
        case k::pointAbscisseEntiere:
        case k::pointLibreCoordonneesEntieres:
        case k::entierLibreIntervalle:
        case k::entierLibre: nouveau = std::max(arrondi(nouveau), 1.0); break;
        default: break;
    }
    // A step the figure text could not write back is refused.
    if (!std::isfinite(nouveau)) return false;
    f.figureModifiee = true;
    const bool change = nouveau != pas;
    pas = nouveau;
    return change;
}

bool deplaceMobileClavier(TfigureFlatfig& f, std::uint8_t fleche) {
    const int m = f.objetPiloteClavier;
    if (!objetExiste(f, m) || objet(f, m).indefini || fleche < flecheHaut || fleche > flecheGauche) return false;
    carteFlechesMobile(f);
    const std::uint8_t action = f.carteFleches[fleche];
    const double h = pasClavierMobile(f);
    const TobjetFlatfig& o = objet(f, m);
    const int s = o.construction == k::pointLibre ? o.objetAttache : 0;
    const bool attache = objetExiste(f, s);
    const double xAvant = attache ? valeur1(f, m) : 0, yAvant = attache ? valeur2(f, m) : 0;
    const bool colle = attache && !objet(f, s).indefini && pointsConfondus(f, m, s);
    if (!deplaceValeurs(f, m, action, h)) return false;
    if (attache) {
        suitPointAttache(f, m, xAvant, yAvant, colle);
        return true;
    }
    TensembleObjets mobile;
    mobile.set(static_cast<std::size_t>(m));
    demandeRedessinEnsemble(f, TactionFenetreFigure::redessineDependants, recalculeEnsemble(f, mobile));
    f.figureModifiee = true;
    f.dernierLibreBouge = static_cast<std::uint8_t>(m);
    signaleMouvementMobile(f, TcauseMouvement::pasClavier);
    return true;
}

void ensembleApresMouvement(TfigureFlatfig& f, TensembleObjets& ensemble) {
    ensemble.reset();
    const int m = f.objetPiloteClavier;
    if (!objetExiste(f, m)) return;
    ensemble.set(static_cast<std::size_t>(m));
    ajouteDependants(f, ensemble);
    colleAuxPoints(f, ensemble, m);
}

void signaleMouvementMobile(TfigureFlatfig& f, TcauseMouvement cause) {
    const FigureSuivie suivie(f);
    if (f.fenetre.fenetreHote != nullptr)
        if (InterfaceUtilisateur* ui = interfaceUtilisateur())
            ui->envoieMessage(f.fenetre.fenetreHote, WM_KEYUP, avisMouvement(cause),
                              static_cast<LPARAM>(f.objetPiloteClavier));
    if (cause != TcauseMouvement::saisieSouris && !suivie.perdue()) publieVariablesPartagees(f);
}

void appliqueMouvementImporte(TfigureFlatfig& f) {
    TensembleObjets recalcules;
    integreValeursImportees(f, recalcules);
    demandeRedessinEnsemble(f, TactionFenetreFigure::redessineDependants, recalcules);
}

}  // namespace flatfig
