#include "volfig/fenetre/VXvue.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "commun/FXBasCal.h"
#include "commun/baseProc.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcalculVectoriel.h"
#include "volfig/modele/VXpartiesCachees.h"
#include "volfig/modele/VXprojection.h"
#include "volfig/modele/VXtableFigures.h"
#include "volfig/fenetre/VXecranObjets.h"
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
    void dort(std::uint32_t millisecondes) override { Sleep(millisecondes); }
};

// Waits until the time of day is more than `periode` seconds after
// `depuis`, or earlier than it (midnight passed); answers the time read
// last. The clock reads whole milliseconds: sleeping one past what is left
// ends the wait at the next reading.
double attendApres(HorlogeTour& horloge, double depuis, double periode) {
    for (;;) {
        const double t = horloge.heure();
        if (t > depuis + periode || t < depuis) return t;
        horloge.dort(static_cast<std::uint32_t>(std::floor((depuis + periode - t) * 1000)) + 1);
    }
}

}  // namespace

HorlogeTour& horlogeSysteme() {
    static HorlogeWindows horloge;
    return horloge;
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
    const int n = std::max(1, etapes);
    const double pas = commun::arcCosinus(c) / n;
    const double periode = f.periodeTemps / 1000.0;
    double finPause = 0;
    for (int k = 0; k < n; ++k) {
        tourneVueAxe(f, axe.x, axe.y, axe.z, pas);
        finPause = k == 0 ? horloge.heure() : attendApres(horloge, finPause, periode);
    }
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
