/*
 * Translates the figure's modes (trace, trace on demand, history) and display settings into sets
 * of greyed, allowed and checked menu commands. The pop-up menu gets a set of commands to grey,
 * while the two host records start from the figure's allowed commands and have some taken away.
 * Rules are applied in sequence, and a later one may reverse an earlier one.
 */
#include "flatfig/modele/FXetatMenus.h"

#include <initializer_list>

#include "flatfig/modele/FXarbreMenus.h"
#include "flatfig/modele/FXstyleObjet.h"

namespace flatfig {

namespace {

TensembleCommandes ensemble(std::initializer_list<int> codes) {
    TensembleCommandes s;
    for (int c : codes) s.set(static_cast<std::size_t>(c));
    return s;
}

void marque(TensembleCommandes& s, int code, bool oui) { s.set(static_cast<std::size_t>(code), oui); }

bool repereVisible(const TfigureFlatfig& f) { return objetVisible(f.objets[objetRepere].style); }
// Either trace mode counts here; rules that tell the two apart test the fields directly.
bool enModeTrace(const TfigureFlatfig& f) { return f.modeTrace || f.modeTraceALaDemande; }
bool historique(const TfigureFlatfig& f) { return f.fenetre.etat.modeHistorique; }

// Both records: the trace mode takes 83 away, the trace on demand 82.
void retireModesTrace(const TfigureFlatfig& f, TensembleCommandes& permises) {
    if (f.modeTrace) permises.reset(83);
    if (f.modeTraceALaDemande) permises.reset(82);
}

}  // namespace

TetatMenus etatMenusFigure(const TfigureFlatfig& f) {
    TetatMenus e;
    if (enModeTrace(f) || historique(f)) {
        e.grisees = ensemble({81, 84, 98, 106, 107, 108, 109, 110, 111, 114, 116, 118, 120, 122, 179, 232, 235});
        for (int c = 86; c <= 95; ++c) marque(e.grisees, c, true);
    }
    // The active mode's command is checked and the other mode's greyed. With the history mode on
    // as well, the block below greys both.
    if (f.modeTrace) {
        marque(e.cochees, 82, true);
        marque(e.grisees, 83, true);
    }
    if (f.modeTraceALaDemande) {
        marque(e.cochees, 83, true);
        marque(e.grisees, 82, true);
    }
    // Must follow the common block, which greys 94 (within 86..95) and 235: the history mode makes
    // these two available again, while a trace mode alone leaves them greyed.
    if (historique(f)) {
        e.grisees |= ensemble({82, 83, 254});
        marque(e.grisees, 94, false);
        marque(e.grisees, 235, false);
    }
    marque(e.cochees, 99, f.fenetre.horlogeActive);
    marque(e.cochees, 94, historique(f));
    marque(e.cochees, 112, f.importationActive);
    marque(e.cochees, 121, f.fenetre.etat.imageLimiteeDoubleCadre);
    marque(e.cochees, 178, repereVisible(f));
    marque(e.cochees, 117, f.traitsEpais);
    marque(e.cochees, 80, f.nomsPointsAffiches);
    return e;
}

void remplitEtatMenusHote(const TfigureFlatfig& f, TetatMenusHote& record) {
    // The whole submenus 232 and 235 are taken, so a command added to either is withdrawn in these
    // modes without a change here.
    const TensembleCommandes creer = ensembleDuSousMenu(232), divers = ensembleDuSousMenu(235);
    TensembleCommandes permises = f.commandesAutorisees;
    if (enModeTrace(f)) permises &= ~(ensemble({84, 86, 87, 93, 106, 118, 120, 122, 179}) | creer | divers);
    // 94 is joined after the removal, so it is allowed in the history mode even when the figure's
    // allowed commands lack it.
    if (historique(f))
        permises = ensemble({94}) | (permises & ~(ensemble({84, 93, 106, 118, 120, 122}) | creer | divers));
    retireModesTrace(f, permises);

    TensembleCommandes cochees;
    marque(cochees, 178, repereVisible(f));
    marque(cochees, 82, f.modeTrace);
    marque(cochees, 83, f.modeTraceALaDemande);
    marque(cochees, 94, historique(f));
    marque(cochees, 99, f.fenetre.horlogeActive);
    marque(cochees, 112, f.importationActive);
    marque(cochees, 121, f.fenetre.etat.imageLimiteeDoubleCadre);
    marque(cochees, 117, f.traitsEpais);
    marque(cochees, 80, f.nomsPointsAffiches);

    ecritEtatMenusHote(record, enModeTrace(f), historique(f) ? 1 : 0, permises, cochees, prototypesDuMenu(f));
}

// Works like the menu record with shorter lists. Here the history mode also takes away 82 and 83,
// which remplitEtatMenusHote does not list, and 94, 112 and 80 get no check.
void remplitEtatBoutonsHote(const TfigureFlatfig& f, TetatBoutonsHote& record) {
    TensembleCommandes permises = f.commandesAutorisees;
    if (enModeTrace(f)) permises &= ~ensemble({81, 86, 87, 88, 91});
    if (historique(f)) permises &= ~ensemble({81, 82, 83, 88, 91});
    retireModesTrace(f, permises);

    TensembleCommandes cochees;
    marque(cochees, 178, repereVisible(f));
    marque(cochees, 82, f.modeTrace);
    marque(cochees, 83, f.modeTraceALaDemande);
    marque(cochees, 121, f.fenetre.etat.imageLimiteeDoubleCadre);
    marque(cochees, 117, f.traitsEpais);
    marque(cochees, 99, f.fenetre.horlogeActive);

    ecritEtatBoutonsHote(record, enModeTrace(f), permises, cochees);
}

}  // namespace flatfig
