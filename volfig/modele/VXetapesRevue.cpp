/*
 * A review walks through a list of object numbers fixed when it starts. commenceRevue must succeed
 * before changeEtapeRevue can move, and the drawing limit follows from the current step.
 */
#include "volfig/modele/VXetapesRevue.h"

#include <algorithm>

#include "volfig/modele/VXstyleObjet.h"

namespace volfig {

void listeEtapesRevue(const TfigureVolfig& f, TetapesObjets& etapes) {
    etapes.nombre = 0;
    const int dernier = std::min<int>(f.nombreObjets, nombreMaxObjets);
    for (int n = premierObjetUtilisateur; n <= dernier && etapes.nombre < etapes.objets.size(); ++n) {
        const TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        // Skipped objects get no step of their own, yet their numbers still fall under the drawing
        // limit.
        if (o.genre == TgenreObjet::commande || etatBit2(o)) continue;
        etapes.objets[etapes.nombre++] = static_cast<std::uint8_t>(n);
    }
}

bool commenceRevue(TfigureVolfig& f) {
    TetatFenetreVolfig& e = f.fenetre.etat;
    listeEtapesRevue(f, e.etapesObjets);
    if (e.etapesObjets.nombre == 0) return false;
    e.etapeCourante = 1;
    e.modeHistorique = 1;
    return true;
}

bool changeEtapeRevue(TfigureVolfig& f, int sens) {
    TetatFenetreVolfig& e = f.fenetre.etat;
    if (e.modeHistorique == 0) return false;
    // Steps run from 1 to nombre, and a move past either end changes nothing; a sens of 0 steps
    // back.
    if (sens > 0 ? e.etapeCourante >= e.etapesObjets.nombre : e.etapeCourante <= 1) return false;
    e.etapeCourante = static_cast<std::uint8_t>(e.etapeCourante + (sens > 0 ? 1 : -1));
    return true;
}

std::uint8_t objetEtapeRevue(const TfigureVolfig& f) {
    const TetatFenetreVolfig& e = f.fenetre.etat;
    if (e.modeHistorique == 0 || e.etapeCourante < 1 || e.etapeCourante > e.etapesObjets.nombre) return 0;
    return e.etapesObjets.objets[static_cast<std::size_t>(e.etapeCourante - 1)];
}

int dernierObjetDessine(const TfigureVolfig& f) {
    if (f.fenetre.etat.modeHistorique == 0) return f.nombreObjets;
    // The list is not rebuilt during the review: a step on object 15 gives 12 if only 12 objects
    // remain.
    return std::min<int>(objetEtapeRevue(f), f.nombreObjets);
}

}  // namespace volfig
