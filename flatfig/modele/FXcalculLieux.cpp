#include "flatfig/modele/FXcalculLieux.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <numbers>

#include "flatfig/modele/FXprototype.h"
#include "commun/FXBasCal.h"
#include "flatfig/modele/FXconstr.h"
#include "flatfig/modele/FXfonction.h"
#include "flatfig/modele/FXsauvegardeFigure.h"
#include "flatfig/modele/FXstyleObjet.h"
#include "commun/GardeFlottant.h"
#include "commun/ValeurProvisoire.h"

namespace flatfig {

using namespace commun;

std::uint8_t continuiteLieuPermise = 1;

void demarreFXcalculLieux() { continuiteLieuPermise = 1; }

namespace {

using G = TgenreObjet;
namespace c = constructions;

inline constexpr int nombreMinPointsLieu = 2;
inline constexpr int nombreMaxPointsLieu = 1500;
// Below this length two sampled points are one: no direction between them.
inline constexpr double longueurNulle = 1e-10;
// Two steps continue one stroke when their directions differ by less than
// about 18 degrees.
inline constexpr double cosinusContinuite = 0.95;

// ------------------------------------------------------------------ loci

// The sampling of one locus: the pilot's parameter slot, the list it
// recomputes, and the stroke being drawn.
class Echantillonnage {
public:
    Echantillonnage(TfigureFlatfig& f, int n, int pilote, int point, const std::array<std::uint8_t, 256>& liste,
                    int nombre, bool analyse, double pas)
        : f_(f), n_(n), pilote_(pilote), point_(point), liste_(liste), nombre_(nombre), analyse_(analyse),
          entier_(f.objets[pilote].construction == c::entierLibreIntervalle), pas_(pas) {
        const TobjetFlatfig& o = f.objets[n];
        if (f.tamponTravail && o.premiereCellule >= 1)
            capacite_ = std::clamp(capaciteCellules - static_cast<int>(o.premiereCellule) + 1, 0,
                                   static_cast<int>(o.nombreCellules));
    }

    // The pilot's parameter: the relative position in the interval of a
    // number, the parameter on a segment or arc, the angle on a circle.
    double& parametre() {
        const TobjetFlatfig& p = f_.objets[pilote_];
        const int rang = p.genre == G::reel ? 4 : 3;
        return f_.valeurs[static_cast<std::size_t>(p.premiereValeur) + rang - 1];
    }

    // The pilot at v and the list recomputed: the traced point, or false when
    // it is undefined there.
    bool placePiloteEtCalcule(double v, double& x, double& y) {
        parametre() = v;
        {
            // The pilot's own faults make the pilot undefined, not the locus.
            const GardeFautes garde;
            calculeObjetParConstruction(f_, pilote_);
            TobjetFlatfig& p = f_.objets[pilote_];
            if (!p.indefini && fauteLevee()) {
                p.indefini = true;
                if (p.erreur == 0) p.erreur = raisons::calculImpossible;
            }
        }
        for (int i = 0; i < nombre_; ++i) calculeObjet(f_, liste_[static_cast<std::size_t>(i)]);
        if (f_.objets[point_].indefini) return false;
        x = valeur1(f_, point_);
        y = valeur2(f_, point_);
        return true;
    }

    void echantillonLieu(double v) {
        double qx, qy;
        if (!placePiloteEtCalcule(v, qx, qy)) {
            etat_ = 0;
            return;
        }
        if (analyse_) {
            if (etat_ == 0) {
                etat_ = 1;
            } else if (entier_) {
                etat_ = 2;
            } else if (etat_ == 1) {
                testeDemiPas(v, qx, qy);
            } else {
                double dx = qx - px_, dy = qy - py_;
                const double longueur = std::hypot(dx, dy);
                if (longueur < longueurNulle) {
                    etat_ = 1;
                    return;
                }
                dx /= longueur;
                dy /= longueur;
                if (ex_ * dx + ey_ * dy > cosinusContinuite) etat_ = 2;
                else testeDemiPas(v, qx, qy);
                ex_ = dx;
                ey_ = dy;
            }
        }
        ajoutePointLieu(qx, qy, stockes_ == 0 || etat_ == 1);
    }

    int stockes() const { return stockes_; }

private:
    // Whether the curve goes on smoothly through the middle of the step from
    // the previous point P to Q: the step continues the stroke when P, R, Q
    // turn by less than the continuity angle at R.
    void testeDemiPas(double v, double qx, double qy) {
        double rx, ry;
        etat_ = 1;
        if (!placePiloteEtCalcule(v - pas_ / 2, rx, ry)) return;
        const double ax = rx - px_, ay = ry - py_, bx = qx - rx, by = qy - ry;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (la < longueurNulle || lb < longueurNulle) return;
        if ((ax * bx + ay * by) / (la * lb) <= cosinusContinuite) return;
        etat_ = 2;
        ex_ = bx / lb;
        ey_ = by / lb;
    }

    void ajoutePointLieu(double x, double y, bool rupture) {
        px_ = x;
        py_ = y;
        if (stockes_ >= capacite_) return;
        TpointCourbe& cellule = f_.tamponTravail[static_cast<std::size_t>(f_.objets[n_].premiereCellule) + stockes_];
        stockePointCourbe(cellule, f_.origineX + f_.echelle * x, f_.origineY - f_.echelle * y, rupture);
        ++stockes_;
    }

    TfigureFlatfig& f_;
    int n_, pilote_, point_;
    const std::array<std::uint8_t, 256>& liste_;
    int nombre_;
    bool analyse_, entier_;
    double pas_;
    int capacite_ = 0;
    int stockes_ = 0;
    int etat_ = 0;  // 0 no stroke, 1 a stroke just started, 2 the stroke goes on
    double px_ = 0, py_ = 0, ex_ = 0, ey_ = 0;
};

// ------------------------------------------------ objects made by prototypes

// Values between the figure and the private figure, within both pools.
void copieValeurs(const TfigureFlatfig& source, int debutSource, TfigureFlatfig& cible, int debutCible, int nombre) {
    if (debutSource < 1 || debutCible < 1 || nombre <= 0) return;
    nombre = std::min({nombre, capaciteValeurs - debutSource + 1, capaciteValeurs - debutCible + 1});
    if (nombre <= 0) return;
    std::copy_n(source.valeurs.begin() + debutSource, nombre, cible.valeurs.begin() + debutCible);
}

void copieValeursVersPrototype(const TfigureFlatfig& f, int debut, TfigureFlatfig& privee, int debutPrive, int nombre) {
    copieValeurs(f, debut, privee, debutPrive, nombre);
}

void copieValeursDuPrototype(const TfigureFlatfig& privee, int debutPrive, TfigureFlatfig& f, int debut, int nombre) {
    copieValeurs(privee, debutPrive, f, debut, nombre);
}

// Values k.. of a given object of the private figure (first value slot
// `debut`, `place` values), as far as its slice goes.
void ecritDansPrivee(TfigureFlatfig& privee, int debut, int place, int k, std::initializer_list<double> valeurs) {
    for (const double v : valeurs) {
        if (k > place || debut + k - 1 > capaciteValeurs) return;
        privee.valeurs[static_cast<std::size_t>(debut + k - 1)] = v;
        ++k;
    }
}

// The given function object of the private figure runs the caller's record,
// which it does not own.
void donneFonctionAuPrototype(TfigureFlatfig& privee, int donne, TfonctionNumerique* fonction) {
    pretteFonction(privee, privee.objets[static_cast<std::size_t>(donne)].fonction, fonction);
}

// A result that depends on dummy variables: n's function record runs a copy
// of the private figure at other arguments.
void lieFonctionDuPrototype(TfigureFlatfig& f, int n, const TprototypeFigure& p) {
    const TfigureFlatfig& privee = *p.figure;
    const int dernier = privee.nombreObjets;
    TfonctionNumerique* r = fonctionDeObjet(f, n);
    if (r == nullptr) {
        rendIndefini(f, n, raisons::calculImpossible);
        return;
    }
    r->genre = TgenreFonction::prototype;
    r->nombreArguments = p.nombreVariablesMuettes;
    for (int i = 1; i <= p.nombreVariablesMuettes && i <= nombreMaxVariablesMuettes; ++i)
        r->valeursArguments[static_cast<std::size_t>(i - 1)] =
            privee.objets[p.variablesMuettes[static_cast<std::size_t>(i)]].premiereValeur;
    r->objetsARecalculer = p.objetsARecalculer;
    r->premierObjetARecalculer = p.premierARecalculer;
    r->valeurResultat = privee.objets[static_cast<std::size_t>(dernier)].premiereValeur;
    // The objects the result needs apart from the dummies hold at every call.
    for (int a = nombreObjetsPredefinis + 1; a <= dernier; ++a)
        if (p.autresObjetsNecessaires.test(static_cast<std::size_t>(a)) && privee.objets[static_cast<std::size_t>(a)].indefini) {
            rendIndefini(f, n, raisons::antecedentNonValide);
            return;
        }
    copieFigurePourFonction(privee, r->figurePrivee);
}

// Any other result: n takes the produced object's validity, function record,
// values and cells.
void reprendResultat(TfigureFlatfig& f, int n, const TprototypeFigure& p) {
    const TfigureFlatfig& privee = *p.figure;
    const int dernier = privee.nombreObjets;
    const TobjetFlatfig& produit = privee.objets[static_cast<std::size_t>(dernier)];
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
    o.indefini = produit.indefini;
    if (o.indefini) {
        o.erreur = produit.erreur;
        return;
    }
    if (genreAFonction(o.genre)) {
        const TfonctionNumerique* r = fonctionDeObjet(privee, dernier);
        if (r == nullptr || o.fonction < 1 || o.fonction > nombreMaxFonctions || !f.tableFonctions) {
            rendIndefini(f, n, raisons::calculImpossible);
            return;
        }
        f.tableFonctions->pretees[o.fonction] = nullptr;
        f.tableFonctions->fonctions[o.fonction] = copieFonction(*r);
    }
    copieValeursDuPrototype(privee, produit.premiereValeur, f, o.premiereValeur,
                            std::min<int>({p.nombreValeursResultat, o.nombreValeurs, produit.nombreValeurs}));
    const int cellules = std::min<int>(o.nombreCellules, produit.nombreCellules);
    if (cellules > 0 && f.tamponTravail && privee.tamponTravail && o.premiereCellule >= 1 && produit.premiereCellule >= 1 &&
        o.premiereCellule + cellules - 1 <= capaciteCellules && produit.premiereCellule + cellules - 1 <= capaciteCellules)
        std::copy_n(privee.tamponTravail.get() + produit.premiereCellule, cellules,
                    f.tamponTravail.get() + o.premiereCellule);
}

// The arguments of n into the given objects 9..8 + g of the private figure,
// by their kind: objects from n's next parents, numbers, vectors and complex
// numbers from n's next formulas, whose values follow the result's in n.
// False when n became undefined.
bool copieArguments(TfigureFlatfig& f, int n, const TprototypeFigure& p, TfigureFlatfig& privee) {
    int parent = 1, expression = 1, valeur = p.nombreValeursResultat + 1;
    auto suivant = [&]() { return static_cast<int>(parentNumero(f, n, parent++)); };
    for (int j = 1; j <= p.nombreDonnees; ++j) {
        const int donne = objetDonnePrototype(j);
        const TobjetFlatfig& d = privee.objets[static_cast<std::size_t>(donne)];
        const int debut = d.premiereValeur, place = d.nombreValeurs;
        auto copieObjet = [&](int a, int nombre) {
            copieValeursVersPrototype(f, f.objets[static_cast<std::size_t>(a)].premiereValeur, privee, debut,
                                      std::min(nombre, place));
        };
        auto copieExpression = [&](int nombre) {
            double v;
            if (!evalueExpression(f, n, expression++, valeur, v)) return false;
            copieValeursVersPrototype(f, f.objets[static_cast<std::size_t>(n)].premiereValeur + valeur - 1, privee,
                                      debut, std::min(nombre, place));
            valeur += nombre;
            return true;
        };
        const G genre = p.genresDonnees[static_cast<std::size_t>(j)];
        if (genreAFonction(genre)) {
            donneFonctionAuPrototype(privee, donne, fonctionDeObjet(f, suivant()));
            continue;
        }
        switch (genre) {
            case G::point: copieObjet(suivant(), 2); break;
            case G::uniteLongueur: copieObjet(suivant(), 1); break;
            case G::cercle: copieObjet(suivant(), 3); break;
            case G::arc: copieObjet(suivant(), 9); break;
            case G::repere: copieObjet(suivant(), 10); break;
            case G::transformation: copieObjet(suivant(), 6); break;
            case G::segment: {
                const int a = suivant(), b = suivant();
                double xa, ya, xb, yb;
                coordonneesDeuxObjets(f, a, b, xa, ya, xb, yb);
                ecritDansPrivee(privee, debut, place, 1, {xa, ya, xb, yb});
                break;
            }
            case G::droite:
            case G::demiDroite: {
                const int a = suivant(), b = suivant();
                copieObjet(a, 6);
                double dx, dy;
                bool degenere = false;
                vecteurUnitaire(f, a, b, dx, dy, degenere);
                if (degenere) {
                    f.objets[static_cast<std::size_t>(n)].indefini = true;
                    return false;
                }
                ecritDansPrivee(privee, debut, place, 3, {dx, dy});
                break;
            }
            case G::reel:
                if (!copieExpression(1)) return false;
                break;
            case G::vecteur:
            case G::complexe:
                if (!copieExpression(2)) return false;
                break;
            default: break;
        }
    }
    return true;
}

// The view of the figure, for a produced object drawn in pixels.
void copieVue(const TfigureFlatfig& f, TfigureFlatfig& privee) {
    privee.zoom = f.zoom;
    privee.decalageX = f.decalageX;
    privee.decalageY = f.decalageY;
    privee.origineX = f.origineX;
    privee.origineY = f.origineY;
    privee.echelle = f.echelle;
    privee.uniteBase = f.uniteBase;
    privee.largeurDessin = f.largeurDessin;
    privee.hauteurDessin = f.hauteurDessin;
    // Vovi's visible window, values 7..10.
    constexpr int premiereFenetre = 7, valeursFenetre = 4;
    copieValeurs(f, f.objets[objetRepere].premiereValeur + premiereFenetre - 1, privee,
                 privee.objets[objetRepere].premiereValeur + premiereFenetre - 1, valeursFenetre);
}

}  // namespace

void objetsEntrePiloteEtPoint(const TfigureFlatfig& f, int p, int m, std::array<std::uint8_t, 256>& liste,
                              int& nombre, bool& independant) {
    nombre = 0;
    independant = false;
    TensembleObjets ascendants, dependances;
    ascendants.set(static_cast<std::size_t>(m));
    for (int a = m; a > p; --a) {
        if (!ascendants.test(static_cast<std::size_t>(a))) continue;
        ensembleDependances(f, a, dependances);
        ascendants |= dependances;
    }
    if (!ascendants.test(static_cast<std::size_t>(p))) {
        independant = true;
        return;
    }
    TensembleObjets descendants;
    descendants.set(static_cast<std::size_t>(p));
    for (int a = p + 1; a <= m; ++a) {
        ensembleDependances(f, a, dependances);
        if ((dependances & descendants).any()) descendants.set(static_cast<std::size_t>(a));
    }
    for (int a = p + 1; a <= m; ++a)
        if (ascendants.test(static_cast<std::size_t>(a)) && descendants.test(static_cast<std::size_t>(a)))
            liste[static_cast<std::size_t>(nombre++)] = static_cast<std::uint8_t>(a);
}

void calculeLieu(TfigureFlatfig& f, int n) {
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
    if ((o.style.motStyle & styleCache) != 0) return;
    const int point = parent1(f, n), pilote = parent2(f, n);
    if (pilote < 1 || pilote >= n || point < 1 || point >= n || f.objets[static_cast<std::size_t>(pilote)].indefini ||
        !objetPeutEtrePilote(f.objets[static_cast<std::size_t>(pilote)])) {
        rendIndefini(f, n, raisons::piloteNonValide);
        return;
    }
    std::array<std::uint8_t, 256> liste{};
    int nombre = 0;
    bool independant = false;
    objetsEntrePiloteEtPoint(f, pilote, point, liste, nombre, independant);
    if (independant) {
        rendIndefini(f, n, raisons::pointIndependantDuPilote);
        return;
    }
    double echantillons;
    if (!evalueExpression(f, n, 1, 1, echantillons)) return;
    if (echantillons != std::floor(echantillons) || echantillons < nombreMinPointsLieu ||
        echantillons > nombreMaxPointsLieu) {
        rendIndefini(f, n, raisons::nombrePointsLieuIncorrect);
        return;
    }
    const int total = static_cast<int>(echantillons);
    const bool analyse = (o.style.motStyle & stylePointsLies) != 0 || continuiteLieuPermise == 0;
    const double etendue = f.objets[static_cast<std::size_t>(pilote)].construction == c::pointLibreSurCercle
                               ? 2 * std::numbers::pi
                               : 1.0;
    const double pas = etendue / (total - 1);
    Echantillonnage e(f, n, pilote, point, liste, nombre, analyse, pas);
    const double sauve = e.parametre();
    for (int k = 0; k < total; ++k) e.echantillonLieu(k * pas);
    double x, y;
    e.placePiloteEtCalcule(sauve, x, y);
    if (!ecritValeursObjet(f, n, 2, {static_cast<double>(e.stockes())})) return;
    if (e.stockes() == 0) rendIndefini(f, n, raisons::courbeSansPoint);
}

void calculeObjetPrototype(TfigureFlatfig& f, int n) {
    propageNonValidite(f, n);
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
    if (o.indefini) return;
    TprototypeFigure* p = prototypeDeFigure(f, o.prototype);
    if (p == nullptr || p->figure == nullptr || p->enConstruction ||
        p->figure->nombreObjets <= nombreObjetsPredefinis + p->nombreDonnees) {
        rendIndefini(f, n, raisons::nonPrecisee);
        return;
    }
    TfigureFlatfig& privee = *p->figure;
    const int dernier = privee.nombreObjets;
    const TobjetFlatfig& produit = privee.objets[static_cast<std::size_t>(dernier)];
    const bool lieALaVue = objetLieALaVue(produit);
    if (lieALaVue) copieVue(f, privee);
    {
        // A locus made by the prototype joins its points as the calling
        // object's style says, for this evaluation only.
        const bool lieu = lieALaVue && produit.construction == c::lieu;
        const ValeurProvisoire continuite(
            continuiteLieuPermise,
            lieu ? ((o.style.motStyle & stylePointsLies) == 0 ? 1 : 0) : continuiteLieuPermise);
        if (!copieArguments(f, n, *p, privee)) return;
        for (int j = 1; j <= p->nombreDonnees; ++j)
            privee.objets[static_cast<std::size_t>(objetDonnePrototype(j))].indefini = false;
        for (int a = objetDonnePrototype(p->nombreDonnees) + 1; a <= dernier; ++a) calculeObjet(privee, a);
    }
    if (p->couleurDernierPilotee) {
        calculeCouleurVariable(privee, dernier);
        const bool indefinie = (produit.style.motStyle & styleCouleurIndefinie) != 0;
        o.style.motStyle = static_cast<std::uint16_t>(indefinie ? o.style.motStyle | styleCouleurIndefinie
                                                                : o.style.motStyle & ~styleCouleurIndefinie);
        if (!indefinie) {
            o.style.rouge = produit.style.rouge;
            o.style.vert = produit.style.vert;
            o.style.bleu = produit.style.bleu;
        }
    }
    if (p->nombreVariablesMuettes > 0) lieFonctionDuPrototype(f, n, *p);
    else reprendResultat(f, n, *p);
}

void calculeCouleurVariable(TfigureFlatfig& f, int n) {
    TobjetFlatfig& o = f.objets[static_cast<std::size_t>(n)];
    TstyleObjet& s = o.style;
    if (o.prototype != 0) {
        const TprototypeFigure* p = prototypeDeFigure(f, o.prototype);
        if (p != nullptr && p->couleurDernierPilotee) return;
    }
    // Cleared first: a fixed colour that replaced a driven one whose driver
    // was out of range must not leave the object hidden.
    s.motStyle = static_cast<std::uint16_t>(s.motStyle & ~styleCouleurIndefinie);
    if (s.piloteRouge == 0 && s.piloteVert == 0 && s.piloteBleu == 0) return;
    const std::pair<std::uint8_t, std::uint8_t*> composantes[] = {
        {s.piloteRouge, &s.rouge}, {s.piloteVert, &s.vert}, {s.piloteBleu, &s.bleu}};
    for (const auto& [pilote, octet] : composantes) {
        if (pilote == 0) continue;
        const double v = pilote <= f.nombreObjets ? valeur1(f, pilote) : 0.0;
        if (pilote > f.nombreObjets || f.objets[pilote].indefini || !(v >= -0.1 && v <= 255.1)) {
            s.motStyle = static_cast<std::uint16_t>(s.motStyle | styleCouleurIndefinie);
            return;
        }
        *octet = static_cast<std::uint8_t>(std::clamp<std::int64_t>(arrondiEntierLong(v), 0, 255));
    }
}

}  // namespace flatfig
