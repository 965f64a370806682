#include "volfig/fenetre/VXvue.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "commun/FXBasCal.h"
#include "commun/baseProc.h"
#include "commun/Messages.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXecranObjets.h"
#include "volfig/fenetre/VXfenetresFigure.h"
#include "volfig/fenetre/VXpeintre.h"
#include "volfig/fenetre/VXredessin.h"

namespace volfig {

namespace {

// The direction counts as facing the viewer above this cosine.
constexpr double cosinusDeFace = 0.999999;

ThistoriqueVues& historique(TfigureVolfig& f) {
    if (f.fenetre.historiqueVues == nullptr) creeHistoriqueVues(f);
    return *f.fenetre.historiqueVues;
}

void appliqueEntree(TfigureVolfig& f, const ThistoriqueVues& h) {
    const std::array<double, 3> r = h.entrees[static_cast<std::size_t>(h.position - 1)];
    fixeAnglesVueEtPropage(f, r[0], r[1], r[2]);
}

class HorlogeWindows final : public HorlogeTour {
public:
    double heure() override { return commun::heureEnSecondes(); }
    bool programme(HWND fenetre, std::uint32_t millisecondes) override {
        return fenetre != nullptr && SetTimer(fenetre, commun::timerTourAnime, millisecondes, nullptr) != 0;
    }
    void annule(HWND fenetre) override {
        if (fenetre != nullptr) KillTimer(fenetre, commun::timerTourAnime);
    }
};

}  // namespace

// An animated turn under way: the steps left, each about the same world
// axis, and the end of the last pause. The view it left after its last step
// tells whether anything else turned it since.
struct TtourAnime {
    HorlogeTour* horloge = nullptr;
    HWND fenetre = nullptr;
    Tvecteur axe{};
    double pas = 0;
    int restantes = 0;
    double periode = 0;
    double finPause = 0;
    std::array<double, 3> rotations{};
    bool empileALaFin = false;
};

namespace {

void libereTour(TtourAnime* t) {
    t->horloge->annule(t->fenetre);
    delete t;
}

// The turn's record dropped (its tick cancelled), the view pushed into the
// history when that was asked meanwhile.
void finitTour(TfigureVolfig& f) {
    const bool empile = f.fenetre.etat.tourAnime->empileALaFin;
    f.fenetre.etat.tourAnime.reset();
    if (empile) empileVueHistorique(f);
}

bool vueIntacte(const TfigureVolfig& f, const TtourAnime& t) { return f.rotations == t.rotations; }

// The view turned by `fois` steps.
void faitPas(TfigureVolfig& f, TtourAnime& t, int fois) {
    tourneVueAxe(f, t.axe.x, t.axe.y, t.axe.z, t.pas * fois);
    t.restantes -= fois;
    t.rotations = f.rotations;
}

// A pause begun at `depuis` is over once the time of day is more than the
// period after it, or earlier than it (midnight passed).
bool pauseFinie(double depuis, double periode, double t) { return t > depuis + periode || t < depuis; }

// Milliseconds until that pause is over, read at `t`: the clock reads whole
// milliseconds, so what is left is a whole number of them (rounded, not cut,
// for the seconds' binary fractions), and one past it ends the pause.
std::uint32_t resteDePause(double depuis, double periode, double t) {
    if (pauseFinie(depuis, periode, t)) return 0;
    return static_cast<std::uint32_t>(std::lround((depuis + periode - t) * 1000)) + 1;
}

// The tick after the step just made asked for the end of its pause, read
// after the step: its repaint counts in the pause, as it did when a loop
// waited. A step already late comes at that tick, never at once.
void attendPause(TfigureVolfig& f, TtourAnime& t) {
    if (!t.horloge->programme(t.fenetre, resteDePause(t.finPause, t.periode, t.horloge->heure()))) termineTourAnime(f);
}

}  // namespace

HorlogeTour& horlogeSysteme() {
    static HorlogeWindows horloge;
    return horloge;
}

bool tourAnimeEnCours(const TfigureVolfig& f) { return f.fenetre.etat.tourAnime != nullptr; }

void termineTourAnime(TfigureVolfig& f) {
    TtourAnime* t = f.fenetre.etat.tourAnime.get();
    if (t == nullptr) return;
    if (vueIntacte(f, *t) && t->restantes > 0) faitPas(f, *t, t->restantes);
    finitTour(f);
}

void poursuitTourAnime(TfigureVolfig& f) {
    TtourAnime* t = f.fenetre.etat.tourAnime.get();
    if (t == nullptr) return;
    if (!vueIntacte(f, *t) || t->restantes <= 0) {
        finitTour(f);
        return;
    }
    const double maintenant = t->horloge->heure();
    if (!pauseFinie(t->finPause, t->periode, maintenant)) {
        attendPause(f, *t);
        return;
    }
    t->finPause = maintenant;
    faitPas(f, *t, 1);
    if (t->restantes == 0) finitTour(f);
    else attendPause(f, *t);
}

void empileVueApresTour(TfigureVolfig& f) {
    if (TtourAnime* t = f.fenetre.etat.tourAnime.get()) t->empileALaFin = true;
    else empileVueHistorique(f);
}

void recalculeVue(TfigureVolfig& f) {
    calculeParametresPerspective(f);
    recalculeObjetsLiesALaVue(f);
    recalculeEtRedessineFigure(f);
}

void reconstruitVue(TfigureVolfig& f) {
    calculeParametresPerspective(f);
    prepareSolidesMasquants(f);
    construitDessinsFigure(f);
}

void fixeAnglesVue(TfigureVolfig& f, double verticale, double horizontale, double frontale) {
    f.rotations = {verticale, horizontale, frontale};
    reconstruitVue(f);
    rafraichitFigure(f);
    f.modifiee = 1;
}

void propageVue(const TfigureVolfig& f) {
    if (f.rotationsExportees == 0) return;
    const std::array<double, 3> r = f.rotations;
    for (int n = 1; n <= nombreMaxFigures; ++n) {
        if (n == f.numeroFigure) continue;
        TfigureVolfig* autre = figureDeNumero(n);
        if (autre != nullptr && autre != &f && autre->rotationsImportees != 0) fixeAnglesVue(*autre, r[0], r[1], r[2]);
    }
}

void fixeAnglesVueEtPropage(TfigureVolfig& f, double verticale, double horizontale, double frontale) {
    fixeAnglesVue(f, verticale, horizontale, frontale);
    propageVue(f);
}

void fixeAnglesEtEmpile(TfigureVolfig& f, double verticale, double horizontale, double frontale) {
    fixeAnglesVueEtPropage(f, verticale, horizontale, frontale);
    empileVueHistorique(f);
}

void tourneVue(TfigureVolfig& f, double x, double y, double z, double angle) {
    Tvecteur axe{x, y, z};
    if (normaliseSiPossible(axe) && std::isfinite(angle))
        tourneAngles(f.rotations[0], f.rotations[1], f.rotations[2], axe, angle);
    reconstruitVue(f);
}

bool tourneVueEtRedessine(TfigureVolfig& f, double x, double y, double z, double angle) {
    tourneVue(f, x, y, z, angle);
    rafraichitFigure(f);
    f.modifiee = 1;
    propageVue(f);
    return true;
}

bool tourneVueHistorique(TfigureVolfig& f, double x, double y, double z, double angle) {
    if (angle == 0) return false;
    tourneVueEtRedessine(f, x, y, z, angle);
    empileVueHistorique(f);
    return true;
}

bool tourneVueAxe(TfigureVolfig& f, double a1, double a2, double a3, double angle) {
    Tvecteur m1, m2, m3;
    matriceDeRotation(f.rotations[0], f.rotations[1], f.rotations[2], m1, m2, m3);
    return tourneVueEtRedessine(f, a1 * m1.x + a2 * m2.x + a3 * m3.x, a1 * m1.y + a2 * m2.y + a3 * m3.y,
                                a1 * m1.z + a2 * m2.z + a3 * m3.z, angle);
}

void tourneVueVersDirection(TfigureVolfig& f, int etapes, double x, double y, double z, HorlogeTour& horloge) {
    termineTourAnime(f);
    Tvecteur d{x, y, z};
    if (!normaliseSiPossible(d)) return;
    const Tvecteur vue{f.directionVue[0], f.directionVue[1], f.directionVue[2]};
    double c = produitScalaire(vue, d);
    if (c < 0) {
        d = -1.0 * d;
        c = -c;
    }
    if (c > cosinusDeFace) {
        tourneVueAxe(f, 1, 0, 0, 0);
        return;
    }
    Tvecteur axe = produitVectoriel(d, vue);
    if (!normaliseSiPossible(axe)) return;
    TtourAnime* t = new TtourAnime;
    t->horloge = &horloge;
    t->fenetre = fenetreFigure(f);
    t->axe = axe;
    t->restantes = std::max(1, etapes);
    t->pas = commun::arcCosinus(c) / t->restantes;
    t->periode = f.periodeTemps / 1000.0;
    t->rotations = f.rotations;
    f.fenetre.etat.tourAnime = PossessionFenetre<TtourAnime>(t, commun::LibereBlocFenetre<TtourAnime>{libereTour});
    faitPas(f, *t, 1);
    // The first step is followed by no pause: the second is made now, and
    // the pause after it counts from here.
    t->finPause = horloge.heure();
    if (t->restantes > 0) faitPas(f, *t, 1);
    if (t->restantes == 0) finitTour(f);
    else attendPause(f, *t);
}

bool deplaceVue(TfigureVolfig& f, double dx, double dy) {
    if (f.cadrageInterdit != 0 || f.fenetre.largeurFenetre <= 0 || f.fenetre.hauteurFenetre <= 0) return false;
    const double x = f.positionX + dx / f.fenetre.largeurFenetre, y = f.positionY + dy / f.fenetre.hauteurFenetre;
    if (!(x >= 0 && x <= 1 && y >= 0 && y <= 1)) return false;
    f.positionX = x;
    f.positionY = y;
    reconstruitVue(f);
    rafraichitFigure(f);
    f.modifiee = 1;
    return true;
}

bool zoomVue(TfigureVolfig& f, double facteur) {
    if (f.modeTrace != 0 || f.traceALaDemande != 0 || f.cadrageInterdit != 0) return false;
    const double rapport = f.rapportUnite * facteur;
    if (!(facteur > 0) || !std::isfinite(rapport) || !(rapport > 0)) return false;
    f.rapportUnite = rapport;
    recalculeVue(f);
    f.modifiee = 1;
    return true;
}

void creeHistoriqueVues(TfigureVolfig& f) {
    f.fenetre.historiqueVues = PossessionFenetre<ThistoriqueVues>(
        new ThistoriqueVues, commun::LibereBlocFenetre<ThistoriqueVues>{[](ThistoriqueVues* h) { delete h; }});
}

void empileVueHistorique(TfigureVolfig& f) {
    ThistoriqueVues& h = historique(f);
    if (h.position >= capaciteHistoriqueVues) {
        std::copy(h.entrees.begin() + entreesOubliees, h.entrees.end(), h.entrees.begin());
        h.position = capaciteHistoriqueVues - entreesOubliees;
    }
    ++h.position;
    h.derniereEntree = h.position;
    h.entrees[static_cast<std::size_t>(h.position - 1)] = f.rotations;
}

int vuePrecedente(TfigureVolfig& f) {
    ThistoriqueVues* h = f.fenetre.historiqueVues.get();
    if (h == nullptr || h->position <= 1) return 0;
    --h->position;
    appliqueEntree(f, *h);
    return 1;
}

int vueSuivante(TfigureVolfig& f) {
    ThistoriqueVues* h = f.fenetre.historiqueVues.get();
    if (h == nullptr || h->position >= h->derniereEntree) return 0;
    ++h->position;
    appliqueEntree(f, *h);
    return 1;
}

}  // namespace volfig
